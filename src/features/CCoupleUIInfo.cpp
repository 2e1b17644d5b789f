// The couple's page, the lover window and the players' couple marks.
#include <algorithm>
#include <cstring>
#include <ctime>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "features/CCoupleUI.h"
#include "features/CWedding.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIStatic.h"
#include "gui/CGUIIMEEditBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/ByteReader.h"
#include "stage/MyStage.h"
#include "stage/MyStageTargets.h"
#include "stage/PickedPlayer.h"
#include "tables/StringTbl.h"
#include "ui/GameChecks.h"
#include "ui/GameDialogs.h"

namespace {

// Returns false when the time cannot be converted, which the two date functions turn into an empty
// text.
bool LocalTimeCouple(int32_t seconds, std::tm* out) {
    const std::time_t t = seconds;
    return localtime_r(&t, out) != nullptr;
}

void SetStaticCouple(CGUIDialog& d, int id, const std::u16string& text) {
    if (CGUIStatic* s = d.GetStatic(id)) s->SetText(text.c_str());
}

std::u16string NumberCouple(int64_t v) { return FormatSafe(u"%d", {v}); }

// The offsets in `at` must be listed in the order SetCoupleLooks expects. They are not checked
// here, so the caller has to make sure that the record is long enough.
void SetLooksOfRecordCouple(jObject_Player& p, const uint8_t* r, const int (&at)[CCoupleUI::kLooks]) {
    uint8_t v[CCoupleUI::kLooks];
    for (int i = 0; i < CCoupleUI::kLooks; ++i) v[i] = r[at[i]];
    SetCoupleLooks(p, v);
}

// Reads twelve 32-bit ids in a row, 48 bytes: 44 to 91 in the couple record and 40 to 87 in the
// partner record.
void WornOfRecordCouple(const uint8_t* r, int size, int at, int32_t (&worn)[CCoupleUI::kWornIds]) {
    for (int i = 0; i < CCoupleUI::kWornIds; ++i) worn[i] = vd::ValueAt<int32_t>(r, size, at + 4 * i);
}

}  // namespace

std::u16string CoupleDate(int32_t seconds) {
    std::tm tm{};
    if (!LocalTimeCouple(seconds, &tm)) return {};
    // tm_year counts from 1900, so taking off 100 gives the two-digit year: 2024 is stored as 124
    // and shown as 24. tm_mon starts at 0 and needs the 1 added.
    return FormatSafe(u"%.2d-%.2d-%.2d", {int64_t{tm.tm_year - 100}, int64_t{tm.tm_mon + 1}, int64_t{tm.tm_mday}});
}

std::u16string CoupleDateTime(int32_t seconds) {
    std::tm tm{};
    if (!LocalTimeCouple(seconds, &tm)) return {};
    return FormatSafe(u"%.2d-%.2d-%.2d %.2d:%.2d", {int64_t{tm.tm_year - 100}, int64_t{tm.tm_mon + 1},
                                                    int64_t{tm.tm_mday}, int64_t{tm.tm_hour}, int64_t{tm.tm_min}});
}

// Takes over the couple record and fills the couple's page from it. A record that is too short is
// ignored and the earlier one stays. The fields are read from the stored copy, whose size is
// fixed, and ShowDivorce and AskDivorce later use that same copy.
void CCoupleUI::OnCoupleInfo(const uint8_t* record, int size) {
    if (!record || size < kCoupleRecordBytes) return;
    std::memcpy(m_abCoupleRecord, record, kCoupleRecordBytes);
    const uint8_t* r = m_abCoupleRecord;
    // Statuses above 3 are treated as 3, the highest one CoupleDivorceKind knows.
    m_nCoupleStatus = std::min<int>(r[12], 3);
    const std::u16string name = CoupleFieldName(r, kCoupleRecordBytes, 13);
    std::fill(std::begin(m_szPartnerName), std::end(m_szPartnerName), u'\0');
    std::copy_n(name.begin(), std::min<size_t>(name.size(), kNameBytes), m_szPartnerName);
    CGUIDialog& d = g_Dialog71300;
    if (m_pInfoPreview) {
        // The preview is reset before the new looks are set, so nothing of the partner shown
        // before remains.
        m_pInfoPreview->Reset();
        SetLooksOfRecordCouple(*m_pInfoPreview, r, {34, 36, 37, 38, 39, 40, 41});
    }
    SetStaticCouple(d, 71431, name);
    int32_t worn[kWornIds];
    WornOfRecordCouple(r, kCoupleRecordBytes, 44, worn);
    DressInfoPreview(m_szPartnerName, worn);
    SetStaticCouple(d, 71436, CoupleFieldName(r, kCoupleRecordBytes, 92));
    static const struct {
        int kind, text;
    } kKinds[] = {{255, 10178}, {0, 1021101}, {1, 1021102}, {2, 1021103}};
    // Stays empty when byte 40 matches no row, which blanks the static and removes the text of an
    // earlier record.
    std::u16string kindText;
    for (const auto& k : kKinds)
        if (k.kind == r[40]) kindText = GetStringText(k.text);
    SetStaticCouple(d, 71435, kindText);
    char16_t job[64] = {};
    FormatJobName(job, std::size(job), static_cast<int8_t>(r[36]), static_cast<int8_t>(r[37]), static_cast<int8_t>(r[38]),
                  static_cast<int8_t>(r[39]), 0);
    SetStaticCouple(d, 71434, job);
    SetStaticCouple(d, 71433, NumberCouple(vd::ValueAt<int16_t>(r, kCoupleRecordBytes, 34)));
    SetStaticCouple(d, 71443, CoupleDate(vd::ValueAt<int32_t>(r, kCoupleRecordBytes, 148)));
    const int32_t number = vd::ValueAt<int32_t>(r, kCoupleRecordBytes, 116);
    SetStaticCouple(d, 71432, NumberCouple(number));
    if (g_pWedding) g_pWedding->m_nCoupleNumber = number;
    SetStaticCouple(d, 71438, CoupleDateTime(vd::ValueAt<int32_t>(r, kCoupleRecordBytes, 124)));
    // Byte 112 is the channel number. When it is set, the page shows that number beside a fixed
    // text; when it is 0, it shows the date and time at offset 128 with text 1150031 in the
    // number's place.
    if (r[112] != 0) {
        SetStaticCouple(d, 71437, GetStringText(1041070));
        SetStaticCouple(d, 71439, NumberCouple(r[112]));
    } else {
        SetStaticCouple(d, 71437, CoupleDateTime(vd::ValueAt<int32_t>(r, kCoupleRecordBytes, 128)));
        SetStaticCouple(d, 71439, GetStringText(1150031));
    }
    if (g_pWedding) g_pWedding->m_bCoupleFlag = r[112] != 0 ? 1 : 0;
    ReplaceAvatars(m_apInfoAvatar, r, kCoupleRecordBytes, 136);
}

void CCoupleUI::OnLoverInfo(const uint8_t* record, int size) {
    // The old record is wiped before the size check, so a short record leaves zeros behind and not
    // the details of the partner shown before.
    std::memset(m_abPartnerRecord, 0, sizeof m_abPartnerRecord);
    if (!record || size < kPartnerRecordBytes) return;
    std::memcpy(m_abPartnerRecord, record, kPartnerRecordBytes);
    const uint8_t* r = m_abPartnerRecord;
    const std::u16string name = CoupleFieldName(r, kPartnerRecordBytes, 12);
    if (m_pPartnerPreview) {
        m_pPartnerPreview->Reset();
        m_pPartnerPreview->m_szName = name.c_str();
        SetLooksOfRecordCouple(*m_pPartnerPreview, r, {32, 34, 35, 36, 37, 38, 39});
    }
    int32_t worn[kWornIds];
    WornOfRecordCouple(r, kPartnerRecordBytes, 40, worn);
    DressPartnerPreview(name.c_str(), worn);
    ReplaceAvatars(m_apLoverAvatar, r, kPartnerRecordBytes, 92);
    // The window opens last, once the preview, the worn items and the avatars belong to the new
    // record.
    ShowLoverInfo();
}

void CCoupleUI::ShowLoverInfo() {
    CGUIDialog::ClearFocus();
    m_LoverInfo.SetVisible(true);
    // The two windows stand side by side. g_Dialog36000 goes to x 230 and this one to its width
    // plus 229: with a width of 200 that is 429, one pixel over the neighbour's right edge at 430.
    m_LoverInfo.SetLocation(g_Dialog36000.m_width + 229, 218);
    g_Dialog36000.SetLocation(230, 200);
    m_LoverInfo.UpdateRects();
    g_Dialog36000.UpdateRects();
    m_LoverInfo.OnFocusIn();
}

// Prepares the letter in g_Dialog71300 whether or not that window is open, and leaves it hidden.
// The recipient is m_szPartnerName, so the couple record or a bind acknowledgement must have
// supplied the name earlier.
void CCoupleUI::WriteDateLetter(const std::u16string& text, bool send) {
    CGUIDialog& d = g_Dialog71300;
    // Each answer writes into the letter's boxes; adding them again on every answer would pile
    // up controls in the hidden window.
    CGUIIMEEditBox* e = d.GetIMEEditBox(71345);
    if (e) e->SetText(m_szPartnerName);
    else d.AddIMEEditBox(71345, m_szPartnerName, 13, 117, 198, 86, 191, 81, false, &e);
    if (e) {
        e->m_bHasFocus = true;
        d.RequestFocus(e);
    }
    e = d.GetIMEEditBox(71346);
    if (e) e->SetText(text.c_str());
    else d.AddIMEEditBox(71346, text.c_str(), 180, 1620, 140, 110, 165, 360, false, &e);
    if (e) {
        e->m_bMultiLine = true;
        e->m_cLineStep = 16;
    }
    CGUIButton* button = d.GetButton(71343);
    // As with the boxes, the button is added only when it is missing, and `button` then points to
    // the new one.
    if (!button) d.AddButton(71343, 163, 346, nullptr, 0, false, &button);
    // The click is sent after both boxes have their text, so that whatever handles it finds the
    // letter complete.
    if (send && button) d.SendEvent(EVENT_BUTTON_CLICKED, true, button);
    if (CGUIControl* radio = d.FindControl(71307)) radio->SetVisible(false);
    if (d.IsVisible()) d.SetVisible(false);
}

void CCoupleUI::OnCoupleDateResult(const uint8_t* record, int size) {
    const int32_t kind = vd::ValueAt<int32_t>(record, size, 12);
    auto red = [](int text) { g_SystemMsg.AddMsg(GetStringText(text), 255, 50, 50, 1600); };
    switch (kind) {
    case 1: {
        const std::u16string when = CoupleDateTime(vd::ValueAt<int32_t>(record, size, 16));
        // Only kind 1 carries a time, at offset 16. The letter is written with it but not sent, as
        // `send` is false.
        WriteDateLetter(FormatSafe(GetStringText(1041097), {when}), false);
        red(1041081);
        break;
    }
    case 2: red(1041030); break;
    case -1: red(1010184); break;
    case -2: red(1010126); break;
    default: break;
    }
}

void CCoupleUI::OnSelectedCoupleMark(const uint8_t* record, int size) {
    const int32_t id = vd::ValueAt<int32_t>(record, size, 12);
    // The player may have picked someone else before the answer came, so the mark is kept only if
    // its id is still that of the picked player.
    if (id >= 0 && g_PickedPlayer.bValid && id == g_PickedPlayer.nObjectId)
        m_nSelectedMark = vd::ValueAt<int32_t>(record, size, 16);
}

namespace {
void SetCoupleMarkCouple(int32_t id, uint8_t mark) {
    // Without a loaded world there are no player objects to mark, so the mark is dropped.
    if (!stagetargets::TargetWorldLoaded()) return;
    // The local player's own id marks the local player; any other id a remote player in use.
    if (jObject_MyPlayer* me = g_MyStage.m_pMyPlayer; me && id == g_nMyPlayerIndex) {
        me->m_byCoupleMark = mark;
        return;
    }
    jObject* o = g_MyStage.FindPlayer(id, 1);
    // An id with no matching player is ignored, and the local player is excluded because only its
    // own index may mark it.
    if (o && o != g_MyStage.m_pMyPlayer) static_cast<jObject_Player*>(o)->m_byCoupleMark = mark;
}
}  // namespace

void CCoupleUI::OnPlayerCoupleMark(const uint8_t* record, int size) {
    // The id takes bytes 12 to 15 and the mark is byte 16, which is read directly, so at least 17
    // bytes are needed.
    if (size < 17) return;
    SetCoupleMarkCouple(vd::ValueAt<int32_t>(record, size, 12), record[16]);
}

void CCoupleUI::OnPlayerCoupleMarks(const uint8_t* record, int size) {
    constexpr int kFirst = 16, kEntry = 8;
    const int32_t count = vd::ValueAt<int32_t>(record, size, 12);
    // The count comes from the server: it is held to the list's 200 entries and to what arrived.
    const int fit = size > kFirst ? (size - kFirst) / kEntry : 0;
    // A record of 40 bytes has room for (40 - 16) / 8 = 3 entries, so a count of 5 becomes 3. A
    // negative count becomes 0 and the loop does not run.
    const int n = std::clamp<int32_t>(count, 0, std::min(kMaxMarks, fit));
    if (n != count) g_Log.Write("couple mark list: count %d held to %d", count, n);
    for (int i = 0; i < n; ++i) {
        const uint8_t* e = record + kFirst + kEntry * i;
        // Each 8-byte entry has the id in its first four bytes and the mark in the fifth; the
        // other three are not read.
        SetCoupleMarkCouple(vd::ValueAt<int32_t>(e, kEntry, 0), e[4]);
    }
}

void CCoupleUI::OnLoverInfoFail(const uint8_t* record, int size) {
    // A value above zero is no failure and changes nothing. Zero or less shows the message, clears
    // the stored partner and hides the window.
    if (vd::ValueAt<int16_t>(record, size, 12) > 0) return;
    g_SystemMsg.AddMsg(GetStringText(1041066), 255, 50, 50, 1600);
    std::memset(m_abPartnerRecord, 0, sizeof m_abPartnerRecord);
    if (m_LoverInfo.IsVisible()) m_LoverInfo.SetVisible(false);
}
