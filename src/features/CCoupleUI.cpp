/*
 * Runs the couple feature's windows and the exchange with the field server behind them. A bind
 * request goes out as record 522, its acknowledgement opens the applicant or the respondent
 * window, and the respondent's answer leaves as 524. The bind result then either starts the
 * ceremony, which Update counts down and Render draws, or reports why there is none. Divorce
 * follows a shorter path: the window shows a fee, AskDivorce checks it again and sends 526. The
 * handlers share the partner name, the request state and a set of countdown members, and Init has
 * to build the windows before they are shown.
 */
#include "features/CCoupleUI.h"

#include <algorithm>
#include <cstring>

#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CItemProperty.h"
#include "features/CWedding.h"
#include "features/OverlayDialogs.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/ByteReader.h"
#include "platform/Crt.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/GuiUtilities.h"
#include "ui/InvenGridState.h"

CCoupleUI g_CoupleUI;

namespace {

constexpr int kRequestCouple = 70489, kRequestCancelCouple = 70490, kNameEditCouple = 70491;
constexpr int kApplicantNameCouple = 70493, kApplicantPartnerCouple = 70494, kApplicantCloseCouple = 70495;
constexpr int kRespondentNameCouple = 70497, kRespondentPartnerCouple = 70498, kAcceptCouple = 70499, kRefuseCouple = 70500;
constexpr int kDivorceCouple = 70502, kDivorceCancelCouple = 70503, kDivorceFeeCouple = 70504, kLoverCloseCouple = 70510;
constexpr int kClickEventCouple = 257;
// Byte offsets into the couple record: a single byte at 112 and a 32-bit value at 120.
constexpr int kChannelAtCouple = 112, kDaysAtCouple = 120;

// The order must follow the Sprite enum, because LoadSprites fills m_apSprite by index and the
// windows pick their pictures by enum name.
const char16_t* const kSpriteFilesCouple[CCoupleUI::kSprites] = {
    u"Couple_LoverBindUi.spr",        u"Couple_LoverDivorce.spr",        u"Couple_LoverBind_appLiCant_UI.spr",
    u"Couple_LoverBind_Respondent_UI.spr", u"Couple_LoverBind_Respondent_BTN.spr", u"Btn_Msg_Divorce.spr",
    u"Couple_LoverMsgEnd.spr",        u"Couple_Shodow.spr",              u"Couple_LoverInfo.spr",
    u"Staic_couplechange.spr",        u"btn_CoupleMove.spr"};

void RedCouple(int text) { g_SystemMsg.AddMsg(GetStringText(text), 255, 50, 50, 1600); }
void GreenCouple(const std::u16string& text) { g_SystemMsg.AddMsg(text, 50, 255, 50, 1600); }
void BoxCouple(int text, int kind) { ShowMessageBox(GetStringText(text), kind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

// Names go into colour-tag markup: a '{' of their own must not open a tag.
std::u16string MarkupSafeCouple(std::u16string name) {
    std::replace(name.begin(), name.end(), u'{', u'(');
    return name;
}

// Only prepares the record through InitRecord. The caller then writes its fields from offset 12 on
// and passes the bytes to g_FieldServer.Send itself.
void SendRecordCouple(uint16_t id, uint8_t* bytes, size_t size) {
    InitRecord(id, bytes, size);
}

struct TextRowCouple {
    int result, text;
};
// A code that is not in the table gives 0, which the callers take as "show nothing", so 0 cannot
// serve as a text number in a row.
int TextOfCouple(const TextRowCouple* rows, size_t n, int result) {
    for (size_t i = 0; i < n; ++i)
        if (rows[i].result == result) return rows[i].text;
    return 0;
}

}  // namespace

int64_t CCoupleUI::DivorceFee(int option) {
    switch (option) {
    case 1: return 20000000;
    case 2: return 1000000;
    case 3: return 5000000;
    default: return 0;
    }
}

// The option selects the fee and the kind is what goes to the server. Channel byte 0 with 45 days
// gives option 2; status 2 makes that kind 2 and status 3 makes it kind 5. A non-zero channel byte
// gives option 3 only when it equals channelIndex + 1, since the byte counts from 1 and the index
// from 0. *option is filled in even when the status makes the kind 0.
int CoupleDivorceKind(const uint8_t* record, int status, int channelIndex, int* option) {
    const int channel = vd::ValueAt<uint8_t>(record, CCoupleUI::kCoupleRecordBytes, kChannelAtCouple);
    const int32_t days = vd::ValueAt<int32_t>(record, CCoupleUI::kCoupleRecordBytes, kDaysAtCouple);
    int opt = 0;
    if (channel != 0) opt = channel == channelIndex + 1 ? 3 : 0;
    else opt = days > 30 ? 2 : 1;
    if (option) *option = opt;
    if (opt == 0 || (status != 2 && status != 3)) return 0;
    const int base = opt == 3 ? 3 : opt == 2 ? 2 : 1;
    return status == 2 ? base : base + 3;
}

std::u16string CoupleFieldName(const uint8_t* r, int size, int at) {
    // The whole 20-byte field must lie inside the record: offset 16 needs at least 36 bytes,
    // otherwise the name comes back empty.
    if (!r || at < 0 || at + CCoupleUI::kNameBytes > size) return {};
    // The field is read with an explicit bound: a name without its NUL stops at the field's end.
    char narrow[CCoupleUI::kNameBytes + 1] = {};
    std::memcpy(narrow, r + at, CCoupleUI::kNameBytes);
    char16_t wide[CCoupleUI::kNameBytes + 1] = {};
    AnsiToWide(wide, narrow, g_nCodePage, CCoupleUI::kNameBytes + 1);
    // The last element is set to NUL whatever the conversion wrote, because the return value is
    // built by reading up to a NUL.
    wide[CCoupleUI::kNameBytes] = 0;
    return wide;
}

CCoupleUI::CCoupleUI() { PrepareRecords(); }

CCoupleUI::~CCoupleUI() {
    Release();
}

void CCoupleUI::PrepareRecords() {
    std::memset(m_abCoupleRecord, 0, sizeof m_abCoupleRecord);
    std::memset(m_abPartnerRecord, 0, sizeof m_abPartnerRecord);
    InitHeaderOnlyRecord(531, m_abCoupleRecord, sizeof m_abCoupleRecord);
    InitHeaderOnlyRecord(540, m_abPartnerRecord, sizeof m_abPartnerRecord);
    // Zero is itself a valid kind in the table OnCoupleInfo looks byte 40 up in, so the empty
    // record carries 255 there, which has a row of its own.
    m_abCoupleRecord[40] = 255;
    m_abCoupleRecord[41] = 255;
}

// Release comes before Create so that a repeated Init frees the earlier sprites and takes the
// windows off the overlay list before they are loaded and appended again.
void CCoupleUI::Init() {
    m_nRequestState = m_nCoupleStatus = 0;
    m_szPartnerName[0] = 0;
    Release();
    m_nDivorceOption = 0;
    m_nBannerAlpha = 255;
    // For the countdowns -1 means idle. Zero would not do, because Update takes 0 as the moment a
    // countdown ends and acts on it.
    m_nRequestSlot = m_nAnswerTimer = m_nCeremonyCounter = m_nParticleLife = m_nCooldown = m_nSelectedMark = -1;
    Create();
    CreatePreviews();
}

void CCoupleUI::LoadSprites() {
    for (int i = 0; i < kSprites; ++i) LoadSpriteByName(m_apSprite[i], kSpriteFilesCouple[i]);
}

// Gives the five windows their common setup from one table, adds the controls each one needs, and
// last appends them to the overlay list. The sprites must be loaded first, as the window sizes are
// taken from the background frames.
void CCoupleUI::Create() {
    LoadSprites();
    const struct {
        CGUIDialog* d;
        int back;
        int caption;
    } windows[] = {{&m_BindRequest, BindBack, 20},   {&m_Applicant, ApplicantBack, 0},
                   {&m_Respondent, RespondentBack, 0}, {&m_Divorce, DivorceBack, 20},
                   {&m_LoverInfo, InfoBack, 20}};
    for (const auto& w : windows) {
        // Clearing the controls first keeps a second call from adding every button and text twice.
        w.d->RemoveAllControls();
        w.d->SetCallback(OnEvent);
        w.d->m_pBackgroundSprite = m_apSprite[w.back];
        w.d->SetSize(OverlayFrameWidth(m_apSprite[w.back], 0), OverlayFrameHeight(m_apSprite[w.back], 0));
        w.d->m_nCaptionHeight = static_cast<int16_t>(w.caption);
        w.d->SetVisible(false);
    }
    m_BindRequest.AddButton(kRequestCouple, 42, 317, nullptr, 0, true);
    m_BindRequest.AddButton(kRequestCancelCouple, 106, 317, nullptr, 0, true);
    m_Applicant.AddStatic(kApplicantNameCouple, 104, 51, nullptr, 0, true);
    m_Applicant.AddStatic(kApplicantPartnerCouple, 100, 200, nullptr, 0, true);
    CGUIButton* b = nullptr;
    // The close button stays hidden but must exist: Update runs the applicant's countdown only
    // while it finds this control, and sends the closing click through it.
    if (m_Applicant.AddButton(kApplicantCloseCouple, 77, 279, nullptr, 0, true, &b) && b) b->SetVisible(false);
    m_Respondent.AddStatic(kRespondentNameCouple, 104, 51, nullptr, 0, true);
    m_Respondent.AddStatic(kRespondentPartnerCouple, 100, 200, nullptr, 0, true);
    m_Respondent.AddButton(kAcceptCouple, 44, 279, m_apSprite[RespondentButton], 0, true);
    m_Respondent.AddButton(kRefuseCouple, 108, 279, nullptr, 0, true);
    m_Divorce.AddStatic(kDivorceFeeCouple, 100, 282, nullptr, 0, true);
    // The divorce window names no pictures of its own for its two buttons: they take the shared
    // confirm and cancel buttons, as a question box does, so that both can be seen and pressed.
    m_Divorce.AddButton(kDivorceCouple, 42, 317, GetGUISprite(GUI_SPRITE_BTN_OK), 0, true);
    m_Divorce.AddButton(kDivorceCancelCouple, 108, 319, GetGUISprite(GUI_SPRITE_BTN_CANCEL), 0, true);
    m_LoverInfo.AddStatic(70509, 100, 170, nullptr, 0, true);
    m_LoverInfo.AddButton(kLoverCloseCouple, 403, 7, nullptr, 0, true);
    for (const auto& w : windows) {
        AppendOverlayDialog(*w.d);
        w.d->UpdateRects();
    }
}

// Puts the counters and states back to idle without touching the windows, sprites, records or
// partner name; Init is the call that rebuilds those windows.
void CCoupleUI::Reset() {
    m_nCoupleStatus = m_nRequestState = m_nDivorceOption = 0;
    m_nBannerAlpha = 255;
    m_nRequestSlot = m_nAnswerTimer = m_nCeremonyCounter = m_nParticleLife = m_nCooldown = m_nSelectedMark = -1;
}

void CCoupleUI::Recenter() {
    // The lover window is left out because ShowLoverInfo gives it a fixed place beside
    // g_Dialog36000.
    for (CGUIDialog* d : {&m_BindRequest, &m_Divorce, &m_Applicant, &m_Respondent}) {
        d->CenterOnScreen(0, 0);
        d->UpdateRects();
    }
}

// Undoes Create and may be called repeatedly, since each pointer is set to null after its delete.
// The windows let go of their controls and backgrounds first, because those refer to the sprites
// deleted in the next loop.
void CCoupleUI::Release() {
    for (CGUIDialog* d : {&m_BindRequest, &m_Divorce, &m_Applicant, &m_Respondent, &m_LoverInfo}) {
        RemoveOverlayDialog(*d);
        d->RemoveAllControls();
        d->m_pBackgroundSprite = nullptr;
    }
    for (jSprite*& s : m_apSprite) {
        delete s;
        s = nullptr;
    }
    delete m_pParticles;
    m_pParticles = nullptr;
    DeletePreviews();
}

void CCoupleUI::Close(CGUIDialog& d) {
    d.OnFocusOut();
    d.SetVisible(false);
    d.RemoveTempControls();
}

// Shared opening steps of the request, applicant, respondent and divorce windows: the current top
// dialog is closed, the window is shown in the centre, and focus moves over to it.
void CCoupleUI::Present(CGUIDialog& d, bool cancelDrag) {
    CloseTopDialog();
    CGUIDialog::ClearFocus();
    if (cancelDrag) MyStage::CancelMouseDrags();
    // The topmost window is read before d is shown, as afterwards d itself could be the answer and
    // the window losing focus would be missed.
    CGUIDialog* top = g_GUIManager.Topmost();
    d.SetVisible(true);
    d.CenterOnScreen(0, 0);
    d.UpdateRects();
    if (top && top != &d) top->OnFocusOut();
    d.OnFocusIn();
}

void CCoupleUI::ShowBindRequest() {
    Present(m_BindRequest, false);
    CGUIIMEEditBox* e = nullptr;
    // The name box is created on the first showing and not in Create. The lookup keeps a later
    // showing from adding a second one, and the lookup after it serves both cases.
    if (!m_BindRequest.GetIMEEditBox(kNameEditCouple))
        m_BindRequest.AddIMEEditBox(kNameEditCouple, u"", 16, 144, 50, 277, 115, 16, false, &e);
    if ((e = m_BindRequest.GetIMEEditBox(kNameEditCouple))) {
        e->m_bHasFocus = true;
        m_BindRequest.RequestFocus(e);
    }
    m_BindRequest.UpdateRects();
}

void CCoupleUI::SetNameStatics(CGUIDialog& d, int localId, int partnerId) {
    const std::u16string local = MarkupSafeCouple(g_MyInfoState.m_szName);
    if (CGUIStatic* s = d.GetStatic(localId)) s->SetText(FormatSafe(u"{0xFFFEBEF1}%s{END}", {local}).c_str());
    if (CGUIStatic* s = d.GetStatic(partnerId))
        s->SetText(FormatSafe(u"{0xFF76FFF4}  \"%s\"  {END}", {MarkupSafeCouple(m_szPartnerName)}).c_str());
    // Filling in the names also starts the answer countdown for both windows. It runs 400 steps,
    // and as Update counts 40 steps to a second, that is ten seconds.
    m_nAnswerTimer = kAnswerSteps;
}

void CCoupleUI::ShowApplicant() {
    Present(m_Applicant, true);
    SetNameStatics(m_Applicant, kApplicantNameCouple, kApplicantPartnerCouple);
}

void CCoupleUI::ShowRespondent() {
    // While g_bPropertyBusy is set the window stays closed and the countdown is not started.
    if (g_bPropertyBusy) return;
    Present(m_Respondent, true);
    SetNameStatics(m_Respondent, kRespondentNameCouple, kRespondentPartnerCouple);
}

// Works out the option from the couple record, the status and the current channel, then remembers
// it so that AskDivorce can compare the fee shown here with the one that applies at the click.
void CCoupleUI::ShowDivorce() {
    Present(m_Divorce, true);
    int option = 0;
    CoupleDivorceKind(m_abCoupleRecord, m_nCoupleStatus, g_MyCharSelect.GetChannelIndex(), &option);
    if (option != 0) {
        m_nDivorceOption = option;
        // Indexed by option. The amounts repeat those in DivorceFee, so a change to one must be
        // made in the other.
        static const char16_t* const kFees[4] = {u"", u"20,000,000", u"1,000,000", u"5,000,000"};
        if (CGUIStatic* s = m_Divorce.GetStatic(kDivorceFeeCouple)) s->SetText(kFees[option]);
    }
    m_Divorce.m_nBackgroundFrame = m_nCoupleStatus == 3 ? 1 : 0;
}

void CCoupleUI::SendBindRequest() {
    // OnBindResult starts this wait with 2400 steps, one minute at 40 steps a second.
    if (m_nCooldown > 0) {
        RedCouple(1041059);
        return;
    }
    CGUIIMEEditBox* e = m_BindRequest.GetIMEEditBox(kNameEditCouple);
    // Room for 16 characters and the NUL. The zero fill also leaves the name empty when there is
    // no edit box, so the next check covers that case.
    char16_t name[17] = {};
    if (e) e->GetText(name);
    if (name[0] == 0) {
        RedCouple(1044015);
        return;
    }
    // A double-byte name of 16 characters can take 32 bytes: it is cut on a character boundary
    // so that the field keeps its NUL.
    char narrow[64] = {};
    WideToAnsi(narrow, name, g_nCodePage, sizeof narrow);
    // At most 19 of the field's 20 bytes are used. Nine double-byte characters take 18 bytes and
    // fit; a tenth would be split, so it is dropped.
    const size_t n = CutOnCharBoundary(narrow, std::strlen(narrow), kNameBytes - 1, g_nCodePage);
    // The record holds the page at 12, the slot at 16 and the name from 20 to 39. The name is
    // copied without a NUL, which the zero fill supplies.
    uint8_t r[40] = {};
    SendRecordCouple(522, r, sizeof r);
    const int32_t page = g_nUsePage, slot = m_nRequestSlot;
    std::memcpy(r + 12, &page, 4);
    std::memcpy(r + 16, &slot, 4);
    std::memcpy(r + 20, narrow, n);
    g_FieldServer.Send(r, sizeof r);
    if (e) e->Clear();
    Close(m_BindRequest);
}

// Sends the divorce request once the player's money covers the fee on display and the fee has not
// risen since the window opened. A refused check shows its box and leaves the window open.
void CCoupleUI::AskDivorce() {
    const int64_t fee = DivorceFee(m_nDivorceOption);
    if (g_MyInfoState.m_i64Money < fee) {
        BoxCouple(1080138, 31102);
        return;
    }
    int option = 0;
    const int kind = CoupleDivorceKind(m_abCoupleRecord, m_nCoupleStatus, g_MyCharSelect.GetChannelIndex(), &option);
    // The option is worked out anew because the record or the channel may have changed. If the
    // window showed 1,000,000 and option 1 now applies, the fee would be 20,000,000, so the player
    // gets a box and nothing is sent. A lower fee passes.
    if (option != 0 && DivorceFee(option) > fee) {
        BoxCouple(option == 3 ? 1071012 : option == 2 ? 1071010 : 1071011, 31102);
        return;
    }
    // A non-zero channel byte with option 0 means that the player is on a different channel from
    // the one in the record.
    if (m_abCoupleRecord[kChannelAtCouple] != 0 && option == 0) {
        BoxCouple(1150094, 31102);
        return;
    }
    // The kind (and so the fee) is the client's choice; the server checks it against the couple.
    uint8_t r[16] = {};
    SendRecordCouple(526, r, sizeof r);
    const int16_t k = static_cast<int16_t>(kind);
    std::memcpy(r + 12, &k, 2);
    g_FieldServer.Send(r, sizeof r);
    Close(m_Divorce);
}

// One static callback serves all five windows, so it works on g_CoupleUI. The control id alone
// decides what happens; the event code is not looked at.
void CCoupleUI::OnEvent(int event, int controlId, CGUIControl* control) {
    (void)event;
    CCoupleUI& c = g_CoupleUI;
    // Byte 12 carries 1 for accept and 0 for refuse. The window closes at once, and what follows
    // depends on the record that reaches OnBindResult.
    auto answer = [&](uint8_t yes) {
        uint8_t r[16] = {};
        SendRecordCouple(524, r, sizeof r);
        r[12] = yes;
        g_FieldServer.Send(r, sizeof r);
        c.Close(c.m_Respondent);
    };
    switch (controlId) {
    case kRequestCouple: c.SendBindRequest(); return;
    case kRequestCancelCouple: c.Close(c.m_BindRequest); return;
    case kDivorceCancelCouple: c.Close(c.m_Divorce); return;
    case kLoverCloseCouple: c.Close(c.m_LoverInfo); return;
    case kApplicantCloseCouple:
        c.Close(c.m_Applicant);
        // Update also arrives here when the time runs out, by sending this button's click; -1 puts
        // the countdown to rest.
        c.m_nAnswerTimer = -1;
        return;
    case kAcceptCouple: answer(1); return;
    case kRefuseCouple: answer(0); return;
    case kDivorceCouple: c.AskDivorce(); return;
    default:
        if (control && control->GetDialog() && control->GetDialog()->IsVisible()) control->GetDialog()->UpdateRects();
        return;
    }
}

// A negative result is a refusal with its own text. Result 1 opens the waiting window of the
// player who asked, and 2 opens the accept or refuse window of the partner.
void CCoupleUI::OnBindRequestAck(const uint8_t* record, int size) {
    static const TextRowCouple kTexts[] = {{-1, 1010155}, {-2, 110021},   {-3, 1010151},  {-4, 1041079},  {-5, 1041069},
                                     {-6, 1041058}, {-7, 1041025},  {-8, 1010099},  {-9, 1041007},  {-10, 1100052},
                                     {-11, 1100052}, {-12, 1041086}, {-13, 1041034}, {-14, 1041032}, {-15, 1010095},
                                     {-16, 1010095}, {-17, 1041031}};
    const int32_t result = vd::ValueAt<int32_t>(record, size, 12);
    if (result < 0) {
        if (const int t = TextOfCouple(kTexts, std::size(kTexts), result)) RedCouple(t);
        return;
    }
    const std::u16string name = CoupleFieldName(record, size, 16);
    // The name is stored before a window opens because SetNameStatics reads it. Clearing all 21
    // elements removes the tail of a longer earlier name and keeps the last one as NUL.
    std::fill(std::begin(m_szPartnerName), std::end(m_szPartnerName), u'\0');
    std::copy_n(name.begin(), std::min<size_t>(name.size(), kNameBytes), m_szPartnerName);
    if (result == 1) {
        ShowApplicant();
        m_nRequestState = 1;
    } else if (result == 2) {
        ShowRespondent();
    }
}

void CCoupleUI::OnBindResult(const uint8_t* record, int size) {
    static const TextRowCouple kTexts[] = {{-1, 1010154}, {-2, 1041079},  {-3, 1041020},  {-4, 1010155},  {-5, 1041024},
                                     {-6, 1010100}, {-7, 1041007},  {-8, 1100052},  {-9, 1100052},  {-10, 1041085},
                                     {-11, 1041033}, {-12, 1041029}, {-13, 1041063}, {-14, 1041061}, {-15, 1041060}};
    // Any result ends the wait, so the countdown stops before the result is read and no timeout
    // message can follow.
    m_nAnswerTimer = -1;
    const int32_t result = vd::ValueAt<int32_t>(record, size, 12);
    if (result == 1) {
        if (m_Applicant.IsVisible()) m_Applicant.SetVisible(false);
        // Petals of an earlier ceremony may still be falling, so their manager is deleted before
        // the new one takes its place.
        delete m_pParticles;
        m_pParticles = new CParticleManager;
        m_pParticles->Start();
        // Petals are emitted for 400 steps but the particles live for 1000, which leaves the last
        // ones about 600 steps to fall after the banner has gone.
        m_nCeremonyCounter = kCeremonySteps;
        m_nParticleLife = kParticleSteps;
        m_nRequestState = 2;
    } else if (result == 2) {
        if (m_Applicant.IsVisible()) m_Applicant.SetVisible(false);
        RedCouple(1065061);
        m_nCooldown = kCooldownSteps;
        m_nRequestState = 0;
    } else {
        m_nRequestState = 0;
        if (const int t = TextOfCouple(kTexts, std::size(kTexts), result)) RedCouple(t);
    }
}

// The kind decides how the code is read, because the two tables give the same number different
// texts: -1 is 1041080 for a fee kind and 1010184 for a channel kind. Code 0 opens a box for kinds
// 3 and 6 and shows nothing for the others.
void CCoupleUI::OnDivorceResult(const uint8_t* record, int size) {
    static const TextRowCouple kFeeKinds[] = {{-1, 1041080}, {-2, 1041078}, {-3, 1062010}, {-4, 1062010},
                                        {-5, 1010184}, {-6, 1010184}, {-7, 1071016}};
    static const TextRowCouple kChannelKinds[] = {{-1, 1010184}, {-2, 1010184}, {-3, 1010098},  {-4, 1041078},
                                            {-5, 1010095}, {-6, 1010094}, {-7, 1041080},  {-8, 1041078},
                                            {-9, 1062010}, {-10, 1062010}, {-11, 1071016}, {-12, 1041011}};
    const int32_t kind = vd::ValueAt<int32_t>(record, size, 12), code = vd::ValueAt<int32_t>(record, size, 16);
    if (kind == 1 || kind == 2 || kind == 4 || kind == 5) {
        if (const int t = TextOfCouple(kFeeKinds, std::size(kFeeKinds), code)) RedCouple(t);
    } else if (kind == 3 || kind == 6) {
        if (code == 0) BoxCouple(1041067, 70505);
        else if (const int t = TextOfCouple(kChannelKinds, std::size(kChannelKinds), code)) RedCouple(t);
    }
}

void CCoupleUI::OnCoupleNotice(const uint8_t* record, int size) {
    const std::u16string name = CoupleFieldName(record, size, 12);
    if (name.empty()) return;
    const uint16_t kind = vd::ValueAt<uint16_t>(record, size, 32);
    // The notice has a text for kinds 2 and 3; other kinds are dropped without a message.
    const int text = kind == 2 ? 1041005 : kind == 3 ? 1041003 : 0;
    if (text) g_SystemMsg.AddMsg(FormatSafe(GetStringText(text), {name}), 255, 255, 255, 1600);
}

void CCoupleUI::EmitPetals() {
    if (m_pParticles) AddLoverEndPetals(*m_pParticles);
}

// Advances everything by one step. The countdowns are lowered before they are tested, so a timer
// set to 400 is first seen as 399, and its 0 is handled once because the handler then sets -1.
void CCoupleUI::Update() {
    for (int* t : {&m_nCooldown, &m_nAnswerTimer, &m_nParticleLife})
        if (*t > 0) --*t;
    if (m_Applicant.IsVisible() && m_Applicant.FindControl(kApplicantCloseCouple)) {
        const int t = m_nAnswerTimer;
        // The last three seconds are announced: 120, 80 and 40 steps divided by 40 give 3, 2 and
        // 1.
        if (t == 120 || t == 80 || t == 40) GreenCouple(FormatSafe(GetStringText(1030009), {int64_t{t / 40}}));
        if (t == 0) {
            m_Applicant.SendEvent(kClickEventCouple, true, m_Applicant.FindControl(kApplicantCloseCouple));
            GreenCouple(GetStringText(1030014));
            m_nAnswerTimer = -1;
        }
    }
    // This window shares m_nAnswerTimer with the applicant window. When the time is up it is just
    // hidden, and no answer record is sent from here.
    if (m_Respondent.IsVisible()) {
        const int t = m_nAnswerTimer;
        if (t == 120) GreenCouple(GetStringText(1140329));
        if (t == 80) GreenCouple(GetStringText(1140330));
        if (t == 40) GreenCouple(GetStringText(1140331));
        if (t == 0) {
            m_Respondent.SetVisible(false);
            GreenCouple(GetStringText(1030014));
            m_nAnswerTimer = -1;
        }
    }
    if (m_nRequestState == 2) {
        if (m_nCeremonyCounter > 0) {
            if (m_pParticles) EmitPetals();
            --m_nCeremonyCounter;
            // The banner begins to fade once the counter drops below 240. Those 240 steps take the
            // alpha from 255 down to 15, and the end of the ceremony sets it to 0.
            if (m_nCeremonyCounter < 240 && m_nBannerAlpha > 0) --m_nBannerAlpha;
        }
        if (m_nCeremonyCounter <= 0) {
            m_nRequestState = 0;
            m_nBannerAlpha = 0;
        }
    }
    // This comes well after the ceremony has ended, so the alpha can go back to 255 here, ready
    // for the next banner.
    if (m_nParticleLife == 0) {
        delete m_pParticles;
        m_pParticles = nullptr;
        m_nParticleLife = -1;
        m_nBannerAlpha = 255;
    } else if (m_nParticleLife > 0 && m_pParticles) {
        m_pParticles->Update(GetScreenWidth(), GetScreenHeight());
    }
    UpdatePreviews();
}

void CCoupleUI::Render() {
    // The petals are drawn ahead of the state check because they outlast the ceremony and its
    // banner.
    if (m_nParticleLife > 0 && m_pParticles) m_pParticles->Render(RECT{0, 0, 0, 0}, 0, 255, 255, 255, 0, 0);
    if (m_nRequestState != 2 || m_nCeremonyCounter <= 0) return;
    const int W = GetScreenWidth(), a = std::clamp(m_nBannerAlpha, 0, 255);
    // The banner's strip is held to alpha 200 (0xC8) while its other frames use the full value. At
    // 255 the strip gets 200 and they get 255; at 150 both get 150.
    const uint32_t c = a > 200 ? 0xC8FFFFFFu : static_cast<uint32_t>(a) << 24 | 0xFFFFFFu;
    const uint32_t plain = static_cast<uint32_t>(a) << 24 | 0xFFFFFFu;
    if (jSprite* s = m_apSprite[Banner]) {
        // The middle piece is stretched to leave room for the two end pieces. On a screen 1024
        // wide it is 967 wide around 511, so it ends near 995, where frame 5 begins.
        s->DrawStretchCenter(4, W / 2 - 1, 200, W - 57, 126, 1, c);
        s->DrawEx(3, 0, 137, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
        s->DrawEx(5, W - 29, 137, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
        s->DrawEx(0, W / 2 - 200, 140, 1, 1.0f, 0.0f, plain, 0.0f, 0.0f);
        s->DrawEx(1, W / 2 - 200, 240, 1, 1.0f, 0.0f, plain, 0.0f, 0.0f);
        s->DrawEx(2, W / 2 + 120, 240, 1, 1.0f, 0.0f, plain, 0.0f, 0.0f);
    }
    const int sex = g_MyInfoState.m_cSex;
    if ((sex != 1 && sex != 2) || !g_pFontManager) return;
    // The name of the player with sex 1 goes on the left whichever of the two is the local player,
    // so a couple with sexes 1 and 2 sees the same order on both screens.
    const char16_t* left = sex == 1 ? g_MyInfoState.m_szName : m_szPartnerName;
    const char16_t* right = sex == 1 ? m_szPartnerName : g_MyInfoState.m_szName;
    SelectFontSlot(2);
    // The names run 15 below the banner's alpha, so they reach 0 just as the fade arrives at 15;
    // the clamp keeps the value from going negative.
    const int ta = std::max(a - 15, 0);
    const uint32_t tc = static_cast<uint32_t>(ta) << 24 | 0xFFFFFFu;
    g_pFontManager->DrawText(W / 2 - 142, 220, left, 0x11001, 1.0f, tc, ta, 0xFF000000u);
    g_pFontManager->DrawText(W / 2 + 175, 220, right, 0x11001, 1.0f, tc, ta, 0xFF000000u);
}
