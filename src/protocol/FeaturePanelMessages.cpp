/*
 * Turns field messages into panel contents. Some records go unchanged to the panel that owns them,
 * while the time ranking and the map event are decoded here. Ranking times pass through
 * RankingTimeText, whose pattern comes from the string table and is therefore checked before it
 * reaches snprintf. The map event is kept in g_MapEvent, which each message updates in part or in
 * full.
 */
#include "protocol/FeaturePanelMessages.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/CLog.h"
#include "core/ResourceConfig.h"
#include "core/TextUtil.h"
#include "features/CGiftDoll.h"
#include "features/CTenEntryWindow.h"
#include "features/CashShop.h"
#include "features/MonsterDictionary.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "platform/Clock.h"
#include "protocol/FieldWideText.h"
#include "protocol/MessengerReplyKit.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"

MapEventState g_MapEvent;

namespace panelmsg {

// A field that does not lie wholly inside the record reads as 0, so callers need no length checks
// of their own.
int32_t IntAt(const uint8_t* record, int size, int offset) {
    int32_t v = 0;
    if (offset >= 0 && offset + 4 <= size) std::memcpy(&v, record + offset, 4);
    return v;
}

// Turns a missing text into an empty one, since a string must not be built from null.
std::u16string TableText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

// The digits from i, at most two (more: false).
bool SkipDigits(const std::string& p, size_t& i) {
    // No digits at all also count as valid, because width and precision are optional.
    const size_t from = i;
    while (i < p.size() && p[i] >= '0' && p[i] <= '9') ++i;
    return i - from <= 2;
}

// One directive of a printf pattern from '%': its length and conversion character, or 0 (a
// width or precision of more than two digits included).
size_t Directive(const std::string& p, size_t at, char& conversion) {
    // Reads flags, width, precision and one conversion character: "%05.2f" gives length 6 and 'f'.
    // Length modifiers are not skipped, so "%ld" yields 'l', which the caller then rejects.
    size_t i = at + 1;
    while (i < p.size() && p[i] != 0 && std::strchr("-+ 0#", p[i])) ++i;
    if (!SkipDigits(p, i)) return 0;
    if (i < p.size() && p[i] == '.') {
        ++i;
        if (!SkipDigits(p, i)) return 0;
    }
    if (i >= p.size()) return 0;
    conversion = p[i];
    return i + 1 - at;
}

}  // namespace panelmsg

std::u16string FormatTwoIntsAndDouble(const std::u16string& pattern, int a, int b, double c) {
    char narrow[512] = {};
    // The pattern is narrowed because the check and snprintf both work on char; the result is
    // widened again with the same code page.
    WideToAnsi(narrow, pattern.c_str(), g_nCodePage, sizeof narrow);
    const std::string p = narrow;
    // The directives must be, in order, two integers and one floating value, and nothing else
    // (a literal %% aside).
    static constexpr const char* kWanted[3] = {"di", "di", "fFeEgG"};
    int seen = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != '%') continue;
        if (i + 1 < p.size() && p[i + 1] == '%') {
            ++i;
            continue;
        }
        char conversion = 0;
        const size_t n = panelmsg::Directive(p, i, conversion);
        // The order of the tests matters: seen is checked before it indexes kWanted, and a zero
        // conversion is ruled out because strchr would find it at the terminator. A directive of
        // the wrong type must not reach snprintf, where it would be undefined behaviour.
        if (n == 0 || seen >= 3 || conversion == 0 || !std::strchr(kWanted[seen], conversion)) return pattern;
        ++seen;
        // Moves to the directive's last character; the loop's own step then passes it.
        i += n - 1;
    }
    // Too few directives also return the pattern unfilled.
    if (seen != 3) return pattern;
    char out[512] = {};
    std::snprintf(out, sizeof out, p.c_str(), a, b, c);
    std::vector<char16_t> wide(sizeof out + 1, u'\0');
    AnsiToWide(wide.data(), out, g_nCodePage, static_cast<int>(wide.size()));
    return wide.data();
}

std::u16string RankingTimeText(int32_t t) {
    // A minute is 2400 steps and a second 40, so one step is 2.5 hundredths. For t = 5013 this
    // gives 2 minutes and 5 seconds, and the 13 steps left over give 32.5 hundredths. Anything
    // below 40 steps yields an empty text.
    const int32_t minutes = t / 2400, seconds = (t / 40) % 60;
    if (minutes == 0 && seconds == 0) return u"";
    const double hundredths = (t % 2400 - seconds * 40) * 2.5;
    return FormatTwoIntsAndDouble(panelmsg::TableText(1140323), minutes, seconds, hundredths);
}

void OnMonsterCollection(const uint8_t* record, int size) {
    const char16_t* folder = g_pResourceCfg ? g_pResourceCfg->GetTableFolder() : u".";
    g_MonsterDictionary.OnRegistrationList(FormatFilled(u"%s\\%s", {std::u16string(folder), u"mob.mdd"}), record, size);
}

void OnMonsterEntryState(const uint8_t* record, int size) {
    // A zero at offset 12, or a record too short to hold it, only shows a message and leaves the
    // dictionary untouched.
    if (panelmsg::IntAt(record, size, 12) == 0) {
        g_SystemMsg.AddMsg(panelmsg::TableText(1031005), 200, 100, 100, 1000);
        return;
    }
    g_MonsterDictionary.OnPieceRegistered(record, size);
}

void OnTimeRanking(const PKT_SC_450& r) {
    constexpr int kDialog = 49079, kList = 49080, kButton = 49081;
    // Ten names of 20 bytes fill offsets 12 to 211, so the times start at 212. Entry 3, counted
    // from 0, has its name at 72 and its time at 224.
    constexpr int kNames = 12, kNameBytes = 20, kTimes = 212, kEntries = 10;
    if (CGUIDialog* npc = FindGameDialog(40000); npc && npc->IsVisible()) npc->SetVisible(false);
    CGUIListControl* list = msgr::List(kDialog, kList);
    if (list) list->RemoveAllItems();
    for (int i = 0; i < kEntries; ++i) {
        const std::u16string name = FieldWideText(r.Data(), kNames + kNameBytes * i, kNameBytes);
        const std::u16string time = RankingTimeText(r.Get<int32_t>(kTimes + 4 * i));
        if (!list) continue;
        // The new row is the last one (the add answers only success or failure).
        if (list->AddItem(name.c_str(), 0xFFFFFFFF, 0, 0) < 0) continue;
        if (!time.empty()) list->SetItemText(list->GetSize() - 1, 1, time.c_str());
    }
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    CGUIDialog* d = FindGameDialog(kDialog);
    // The rows are already refilled at this point, so an open dialog shows the new ranking without
    // being laid out again.
    if (!d || d->IsVisible()) return;
    d->SetVisible(true);
    d->m_bFocus = true;
    d->UpdateRects();
    d->RemoveTempControls();
    if (list) list->SetVisible(true);
    d->AddButton(kButton, 99, 341, nullptr, 0, false);
    d->UpdateRects();
}

// One record serves several receivers: the gift doll, the ten-entry window, the cash shop and its
// event window. Each that may be missing is tested separately, so one absence does not keep the
// record from the others.
void OnCashEventList(const uint8_t* record, int size) {
    if (CGiftDoll* doll = g_MyStage.m_pGiftDoll) doll->OnGiftList(record, size);
    g_TenEntryWindow.OnGiftList(record, size);
    if (CashShop* shop = GetCashShop()) shop->OnGiftList(record, size > 0 ? static_cast<size_t>(size) : 0);
    CashShop::EventWindow* w = CashShop::s_pEventWindow;
    if (!w) return;
    const size_t take = static_cast<size_t>(size) < sizeof w->abRecord ? static_cast<size_t>(size) : sizeof w->abRecord;
    std::memcpy(w->abRecord, record, take);
    // The count is rebuilt from the ten integers at offsets 12 to 48, counting those that are not
    // 0. Gaps between entries therefore do not matter.
    w->nCount = 0;
    for (int i = 0; i < 10; ++i)
        if (panelmsg::IntAt(record, size, 12 + 4 * i) != 0) ++w->nCount;
}

void OnVLKeeperBoard(const PKT_SC_552& r) { g_MyStage.ApplyVLKeeperBoard(r); }

int16_t MapEventDarkness(int16_t raw) {
    // The integer division drops the last digit first: raw 509 becomes 50, then about 127.5, and
    // is stored as 127. Raw values from -9 to 9 give 0.
    const double dark = static_cast<double>(raw / 10) * 2.55;
    // Drawn as an alpha: what lies outside 0-255 is held at its end.
    if (dark <= 0.0) return 0;
    if (dark >= 255.0) return 255;
    return static_cast<int16_t>(dark);
}

void OnMapEvent(const PKT_SC_505& r) {
    MapEventState& m = g_MapEvent;
    const int8_t mode = r.Get<int8_t>(12);
    const int16_t kind = r.Get<int16_t>(14);
    if (mode == 1 || mode == 2) {
        // Modes 1 and 2 only raise a gate flag, A for mode 1 and B for mode 2, and only for kinds
        // 1 and 3. Banner, darkness and display values stay as they were.
        if (kind == 1 || kind == 3) (mode == 1 ? m.bGateA : m.bGateB) = 1;
        return;
    }
    if (mode != 0) return;
    const plat::clock::LocalTime t = plat::clock::ToLocal(r.Get<int32_t>(20));
    // The date is built for every kind, though only the banner of kind 3 uses it.
    const std::u16string date = FormatFilled(panelmsg::TableText(1074015),
                                             {int64_t{t.month}, int64_t{t.day}, int64_t{t.hour}, int64_t{t.minute},
                                              int64_t{t.second}});
    m.nRaw = r.Get<int16_t>(16);
    m.nDarkness = MapEventDarkness(m.nRaw);
    m.nExtra = r.Get<int32_t>(24);
    m.szBanner[0] = 0;
    std::u16string banner;
    switch (kind) {
        case 1:
            banner = panelmsg::TableText(1140363);
            m.bGateA = 1;
            // Only kind 1 sets the first display value; the other kinds leave it at its last value
            // and set just the second.
            m.anDisplay[0] = 400, m.anDisplay[1] = 240;
            break;
        case 2:
            banner = panelmsg::TableText(1140364);
            m.bGateA = 0;
            m.anDisplay[1] = 240;
            break;
        case 3:
            banner = FormatFilled(panelmsg::TableText(1140365), {date});
            m.bGateA = 1;
            m.anDisplay[1] = 240;
            break;
        default:
            // Other kinds lower gate A and leave the banner empty. A kind of 0 or less also keeps
            // both display values.
            m.bGateA = 0;
            if (kind > 0) m.anDisplay[1] = 240;
            break;
    }
    // At most 255 characters are copied, which leaves the last of the 256 places for the
    // terminator.
    const size_t n = banner.size() < 255 ? banner.size() : 255;
    std::memcpy(m.szBanner, banner.data(), n * sizeof(char16_t));
    m.szBanner[n] = 0;
}
