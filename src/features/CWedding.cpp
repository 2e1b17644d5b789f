// The wedding object's values, its field-server messages, its requests and its update step.
#include "features/CWedding.h"

#include <cstring>
#include <ctime>
#include <string>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/QuitFlag.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CCoupleUI.h"
#include "features/CEventCeremonyPanel.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/ByteReader.h"
#include "platform/Crt.h"
#include "protocol/CBossClock.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

// Turns the field server's wedding records into stored names, gifts, ceremony steps and two
// display players, builds the requests that go back, and counts the ending banner down. The card,
// money, ceremony, date and couple handlers return while g_pWedding is null, so they need the
// object that RecreateWedding makes. What they store stays in its members until a dialog event,
// the drawing or Update reads it. The couple lives outside the object in two globals: OnCoupleMsg
// replaces both players, and OnCeremonyMsg later dresses and places them.
CWedding* g_pWedding = nullptr;
jObject_Player* g_pCoupleMan = nullptr;
jObject_Player* g_pCoupleWoman = nullptr;

namespace {

bool MapLoaded() { return g_pProject && g_pProject->GetMap(); }

// Without a local player the role is 0, which neither of the couple has: OnCoupleMsg gives the man
// 1 and the woman 2.
int MyWeddingRole() { return g_pMyPlayer ? g_pMyPlayer->m_nWeddingRole : 0; }

// A name field of exactly 20 bytes in the client code page, never read past its end.
std::u16string FieldName(const uint8_t* record, int size, int at) {
    // One byte longer than the field and zeroed, so a name that fills all 20 bytes still ends in a
    // terminator. A field that would run past the record gives an empty name.
    char narrow[CWedding::kNameBytes + 1] = {};
    if (record && at >= 0 && at + CWedding::kNameBytes <= size) std::memcpy(narrow, record + at, CWedding::kNameBytes);
    char16_t wide[CWedding::kNameBytes + 1] = {};
    AnsiToWide(wide, narrow, g_nCodePage, CWedding::kNameBytes + 1);
    return wide;
}

// At most 19 bytes of a 20-byte name, cut on a character and terminated.
void CopyEntryName(char (&out)[CWedding::kNameBytes], const uint8_t* field) {
    const char* in = reinterpret_cast<const char*>(field);
    const size_t n = strnlen(in, CWedding::kNameBytes - 1);
    // The length is at most 19 here, and the cut can only shorten it, so the zeroed last byte of
    // the entry stays as the terminator.
    const size_t kept = CutOnCharBoundary(in, n, n, g_nCodePage);
    std::memset(out, 0, sizeof out);
    std::memcpy(out, in, kept);
}

void RedLine(int text) { g_SystemMsg.AddMsg(GetStringText(text), 255, 50, 50, 1600); }

template <typename Record>
Record FreshRecord() {
    Record r;
    r.Init();
    return r;
}

// The look words of a display player's dressing, in the dressing's order, from a base offset.
constexpr int kCoupleWornWords[MyStage::kWornItems] = {0, 4, 8, 12, 16, 24, 28, 32, 20, 36, 44};

// Builds one half of the couple from a block of 32-bit words that starts at base. OnCoupleMsg
// passes 56 and 104 for the man, 108 and 156 for the woman, so the avatar look is 48 bytes into
// either block. The caller owns the returned object.
jObject_Player* NewDisplayPlayer(const uint8_t* r, int size, int nameAt, int base, int lookAt, int8_t facing) {
    auto* p = new jObject_Player();
    p->Reset();
    const int32_t look = vd::ValueAt<int32_t>(r, size, lookAt);
    p->SetSprite(GetAvatarSprite(look));
    p->m_pMotion = GetAvatarMotion(look);
    p->m_szName = FieldName(r, size, nameAt).c_str();
    p->SetDirection(facing);
    p->m_nKind = 1003;
    p->m_bShow = true;
    p->SetLoop(false);
    p->ChangeAction(0);
    p->SetFrame(0);
    p->SetPos(100.0, 100.0);
    MyStage::WornItemSet worn{};
    // The offsets are in bytes and not in rising order: for the man, slot 5 reads 56 + 24 = 80
    // while slot 8 reads 56 + 20 = 76.
    for (int k = 0; k < MyStage::kWornItems; ++k) worn[k] = vd::ValueAt<int32_t>(r, size, base + kCoupleWornWords[k]);
    g_MyStage.DressPlayer(p, worn);
    return p;
}

}  // namespace

CWedding::CWedding() : m_CardDlg(kCardDialog), m_GetCardDlg(kGetCardDialog), m_MoneyListDlg(kMoneyListDialog) {}

// After DeleteWedding this is the second FreeResources on the object. The first one left the
// pointers null, so the repeated deletes do nothing.
CWedding::~CWedding() { FreeResources(); }

void CWedding::InitAll() {
    Init();
    BuildDialogs();
}

// Sets the starting values only. The hall state, the couple flag, the couple number and the card
// sender's id are not touched here.
void CWedding::Init() {
    m_nLoverEndTimer = 0;
    m_nCeremonyStep = 0;
    m_nMoneyTotal = 0;
    m_nLoverEndAlpha = kBannerAlpha;
    delete m_pParticles;
    m_pParticles = nullptr;
    std::memset(m_abTabSelected, 0, sizeof m_abTabSelected);
    m_abTabSelected[0] = 1;
    std::memset(m_szCardName, 0, sizeof m_szCardName);
    std::memset(m_aszCardLine, 0, sizeof m_aszCardLine);
    std::memset(m_aMoneyList, 0, sizeof m_aMoneyList);
    std::memset(m_anCoupleLook, 0, sizeof m_anCoupleLook);
}

// Init has to come first, because it sets the banner alpha to 200 and selects the first tab, and
// Reset then puts both back to zero.
void CWedding::Reset() {
    Init();
    m_bCoupleFlag = 0;
    m_nLoverEndAlpha = 0;
    std::memset(m_abTabSelected, 0, sizeof m_abTabSelected);
    g_BossClock.m_bActive = 0;
    g_BossClock.Free();
}

void CWedding::Release() {
    FreeResources();
    Reset();
}

// The global is set before InitAll, and the old object is gone before the new one registers its
// dialogs with the GUI manager.
void RecreateWedding() {
    DeleteWedding();
    g_pWedding = new CWedding;
    g_pWedding->InitAll();
}

void DeleteWedding() {
    if (!g_pWedding) return;
    g_pWedding->Release();
    delete g_pWedding;
    g_pWedding = nullptr;
}

void CWedding::OnStageChange(int theme) {
    CWedding* w = g_pWedding;
    // State 2 means the hall has been left. Returning early in that state lets later map changes
    // leave g_BossClock alone, and Init and Reset do not bring the state back.
    if (!w || theme == 101 || w->m_nHallState == 2) return;
    w->m_nHallState = 2;
    g_BossClock.m_bActive = 0;
    g_BossClock.Free();
}

// --- the field server's messages ---

void CWedding::OnResultMsg(const uint8_t* record, int size) {
    if (!record) return;
    const int32_t code = vd::ValueAt<int32_t>(record, size, 12);
    if (code == 0) {
        g_MyStage.CancelToggleSkills(false);
        return;
    }
    static constexpr int kTexts[9] = {1041008, 1041057, 1041076, 1041084, 1041064, 1022019, 1041023, 1041062, 1010020};
    if (code < 1 || code > 9) return;
    const char16_t* t = GetStringText(kTexts[code - 1]);
    ShowMessageBox(t ? t : u"", 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

void CWedding::OnMsg651(const uint8_t*, int) {}

void CWedding::OnCardMsg(const uint8_t* record, int size) {
    CWedding* w = g_pWedding;
    if (!w || !record || !MapLoaded() || !g_pMyPlayer) return;
    const int role = MyWeddingRole();
    // The card is for guests outside the hall: the couple's roles 1 and 2 and players already in
    // theme 101 do not get the dialog.
    if (role == 1 || role == 2 || g_nTheme == 101) return;
    w->m_nCardSenderId = vd::ValueAt<int32_t>(record, size, 12);
    for (int k = 0; k < 2; ++k) {
        const std::u16string name = FieldName(record, size, 16 + 20 * k);
        std::memset(w->m_szCardName[k], 0, sizeof w->m_szCardName[k]);
        // A converted name can be 20 units long. Copying at most 19 into the zeroed array keeps
        // its last unit as the terminator.
        name.copy(w->m_szCardName[k], kNameBytes - 1);
    }
    w->m_GetCardDlg.SetVisible(true);
}

void CWedding::OnMoneyListMsg(const uint8_t* record, int size) {
    CWedding* w = g_pWedding;
    if (!w || !record) return;
    constexpr int kFirst = 12, kEntryBytes = 48;
    // All 54 entries must be present, 12 + 54 * 48 = 2604 bytes, before any is read. A shorter
    // record changes neither the list nor the total.
    if (size < kFirst + kListedEntries * kEntryBytes) {
        g_Log.Write("wedding money list of %d bytes: its 54 entries need %d, dropped", size,
                    kFirst + kListedEntries * kEntryBytes);
        return;
    }
    for (int i = 0; i < kListedEntries; ++i) {
        const uint8_t* e = record + kFirst + kEntryBytes * i;
        MoneyEntry& m = w->m_aMoneyList[i];
        // The range test subtracts from the limit instead of adding first, since signed overflow
        // is undefined. With the total 5 below INT64_MAX, an amount of 10 exceeds the remaining 5
        // and the total stops at INT64_MAX.
        const int64_t amount = vd::ValueAt<int64_t>(e, kEntryBytes, 40);
        // A sum that would leave the 64-bit range stays at its end.
        if (amount > 0 && w->m_nMoneyTotal > INT64_MAX - amount) w->m_nMoneyTotal = INT64_MAX;
        else if (amount < 0 && w->m_nMoneyTotal < INT64_MIN - amount) w->m_nMoneyTotal = INT64_MIN;
        else w->m_nMoneyTotal += amount;
        CopyEntryName(m.szFirst, e);
        CopyEntryName(m.szSecond, e + kNameBytes);
        m.nAmount = amount;
    }
    w->SortMoneyList();
    // Sorting has put the largest amount first, so entry 0 alone tells whether there is a gift to
    // show.
    if (w->m_aMoneyList[0].nAmount > 0 && w->m_aMoneyList[0].szFirst[0]) w->m_MoneyListDlg.SetVisible(true);
}

// Sorts by falling amount with neighbour swaps, so 5, 9, 0 becomes 9, 5, 0 and empty entries fall
// behind the gifts. Equal amounts keep their order because the comparison is strict. The last six
// of the 60 entries take no part.
void CWedding::SortMoneyList() {
    for (int pass = 0; pass < kListedEntries - 1; ++pass)
        for (int i = 0; i + 1 < kListedEntries; ++i)
            if (m_aMoneyList[i].nAmount < m_aMoneyList[i + 1].nAmount) std::swap(m_aMoneyList[i], m_aMoneyList[i + 1]);
}

void CWedding::OnCeremonyMsg(const uint8_t* record, int size) {
    CWedding* w = g_pWedding;
    if (!w || !record) return;
    const int32_t kind = vd::ValueAt<int32_t>(record, size, 12);
    if (kind == 1) {
        // The panel gets its result before the couple is checked, so it moves on even when the two
        // players do not exist. Kind 1 leaves m_nCeremonyStep as it was.
        g_EventCeremonyPanel.SetResult(1);
        if (!g_pCoupleMan || !g_pCoupleWoman) {
            if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3)
                g_SystemMsg.AddMsg(GetStringText(1041039), 255, 50, 50, 1800);
            return;
        }
        // Both players start at the same point, 100 pixels from the right edge of the screen,
        // facing the same way.
        const double x = GetScreenWidth() - 100;
        jObject_Player* couple[2] = {g_pCoupleMan, g_pCoupleWoman};
        for (int k = 0; k < 2; ++k) {
            couple[k]->SetDirection(-1);
            couple[k]->SetPos(x, 600.0);
            const int32_t* l = w->m_anCoupleLook[k];
            g_MyStage.DressPlayer(couple[k], MyStage::WornItemSet{0, l[1], l[2], l[3], l[4], l[8], l[5], l[6], l[7], l[9], l[11]});
        }
        return;
    }
    if (kind < 2 || kind > 5) return;
    g_EventCeremonyPanel.SetResult(kind);
    w->m_nCeremonyStep = kind;
}

void CWedding::OnDateMsg(const uint8_t* record, int size) {
    if (!g_pWedding || !record) return;
    const int32_t kind = vd::ValueAt<int32_t>(record, size, 12);
    switch (kind) {
        case 1: {
            const time_t when = static_cast<time_t>(vd::ValueAt<int32_t>(record, size, 16));
            std::tm tm{};
            std::u16string text;
            // tm_year counts from 1900 and tm_mon from 0, so March 2009 is passed as 9 and 3. The
            // hour and day follow the client's own time zone. If the conversion fails, the letter
            // is written with an empty text.
            if (localtime_r(&when, &tm))
                text = FormatSafe(GetStringText(1041006), {int64_t{tm.tm_year - 100}, int64_t{tm.tm_mon + 1},
                                                           int64_t{tm.tm_mday}, int64_t{tm.tm_hour},
                                                           int64_t{tm.tm_min}});
            if (text.size() > 1024) text.resize(1024);
            g_CoupleUI.WriteDateLetter(text, true);
            RedLine(1041081);
            return;
        }
        case 2: RedLine(1041030); return;
        case -1: RedLine(1010184); return;
        case -2: RedLine(1010126); return;
        default: return;
    }
}

void CWedding::OnCoupleMsg(const uint8_t* record, int size) {
    if (!g_pWedding || !record) return;
    // The globals own the players, so each old one is deleted when a new record arrives. The
    // woman's name at 33 follows the man's 20-byte field at 13.
    delete g_pCoupleMan;
    g_pCoupleMan = NewDisplayPlayer(record, size, 13, 56, 104, 1);
    delete g_pCoupleWoman;
    g_pCoupleWoman = NewDisplayPlayer(record, size, 33, 108, 156, -1);
    g_pCoupleMan->m_nWeddingRole = 1;
    g_pCoupleWoman->m_nWeddingRole = 2;
}

// --- the requests ---

void CWedding::SendEndRequest(uint8_t kind) {
    auto r = FreshRecord<PKT_660>();
    r.Set<uint8_t>(12, kind);
    g_FieldServer.Send(r.Data(), PKT_660::kSize);
}

void CWedding::SendCardRequest() {
    auto r = FreshRecord<PKT_WEDDING_CARD_REQ>();
    r.Set<int32_t>(12, MyWeddingRole());
    for (int k = 0; k < kCardLines; ++k) {
        // Converted whole, then cut on a character to fit its field with the terminator.
        char16_t wide[kNameBytes + 1] = {};
        // The extra zeroed unit terminates the line even if all 20 of its units are in use.
        std::memcpy(wide, m_aszCardLine[k], sizeof m_aszCardLine[k]);
        char narrow[4 * kNameBytes + 4] = {};
        WideToAnsi(narrow, wide, g_nCodePage, sizeof narrow);
        // With two-byte characters a limit of 19 bytes would split the tenth, so 18 bytes, nine
        // characters, are kept.
        const size_t kept = CutOnCharBoundary(narrow, strnlen(narrow, sizeof narrow), kNameBytes - 1, g_nCodePage);
        std::memcpy(r.Data() + 16 + kNameBytes * k, narrow, kept);
    }
    // The first slot holding the card item is sent, or -1 when there is none; the request goes out
    // in both cases. Its offset 116 is where the five 20-byte lines from 16 end.
    int32_t slot = -1;
    for (int i = 0; i < MyInfoState::kInvenSlots; ++i)
        if (g_MyInfoState.m_aInven[2][i].nItemID == kCardItem) {
            slot = i;
            break;
        }
    r.Set<int32_t>(116, slot);
    g_FieldServer.Send(r.Data(), PKT_WEDDING_CARD_REQ::kSize);
}

void CWedding::SendCardAcceptRequest() {
    auto r = FreshRecord<PKT_WEDDING_CARD_ACCEPT_REQ>();
    r.Set<int32_t>(12, m_nCardSenderId);
    g_FieldServer.Send(r.Data(), PKT_WEDDING_CARD_ACCEPT_REQ::kSize);
}

void CWedding::SendGiftRequest(int32_t senderId, int32_t amount) {
    auto r = FreshRecord<PKT_655>();
    r.Set<int32_t>(12, senderId);
    r.Set<int32_t>(16, amount);
    g_FieldServer.Send(r.Data(), PKT_655::kSize);
}

void CWedding::SendMoneyRequest() {
    auto r = FreshRecord<PKT_WEDDING_MONEY_REQ>();
    const int role = MyWeddingRole();
    // A player outside the couple asks with role 0.
    r.Set<int32_t>(12, role == 1 || role == 2 ? role : 0);
    // The server reads the role only: the record's last word is not sent, though the header
    // counts it.
    g_FieldServer.Send(r.Data(), 16);
}

// --- the update step ---

void CWedding::Update() {
    if (!MapLoaded()) return;
    if (m_nLoverEndTimer > 0) {
        --m_nLoverEndTimer;
        // The fade is matched to the countdown. With alpha at 200, the step that takes the timer
        // to 199 makes it 199, and the step that reaches 0 makes it 0, so the banner vanishes as
        // it ends.
        if (m_nLoverEndTimer < 200 && m_nLoverEndAlpha > 0) --m_nLoverEndAlpha;
        // Reached once per countdown, because the outer test skips a timer that is already 0. The
        // end request is therefore not repeated on later steps.
        if (m_nLoverEndTimer == 0) {
            m_nMoneyTotal = 0;
            SendEndRequest(2);
        }
        AddLoverEndParticles();
        if (m_pParticles) m_pParticles->Update(GetScreenWidth(), GetScreenHeight());
    }
    if (g_nTheme == 101 && g_nStage == 4 && !IsQuitRequested()) AddHallPetals();
}
