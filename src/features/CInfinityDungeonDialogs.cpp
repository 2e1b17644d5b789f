// The dungeon's NPC button, its enter and end ranking windows, the token window with its two paid
// options, and the older seven-row ranking lists.
#include "features/CInfinityDungeon.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/CLog.h"
#include "game/MyInfoState.h"
#include "game/NpcDialogButtons.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/jSprite.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "ui/GameLookups.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

constexpr int kNpcDialogDungeon = 40000;
constexpr int kEnterList = 71710, kEndList = 71722, kEnterFirstStatic = 71702, kEndFirstStatic = 71714;
constexpr int kTokenText = 71732;
// Offsets in the ranking reply: two summaries of 32 bytes at 16 and 48, then the list records from
// 80. All share one layout: rank at 0, a 20-byte name at 4, floor at 24, time at 28.
constexpr int kRecordBytes = 32, kFirstSummary = 16, kSecondSummary = 48, kFirstRecord = 80;
constexpr uint32_t kWhiteDungeonList = 0xFFFFFFFFu;

// Returns 0 outside the record, which the reply handler reads as "no rank", so a short message
// shows up as empty rows.
int32_t IntAtDungeonReply(const uint8_t* record, int size, int offset) {
    int32_t v = 0;
    if (record && offset >= 0 && offset + 4 <= size) std::memcpy(&v, record + offset, 4);
    return v;
}

std::u16string DecimalDungeon(int64_t v) {
    const std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

// The control type passed to GetControl is what justifies the cast.
CGUIListControl* ListOfDungeon(CGUIDialog* d, int id) {
    return d ? static_cast<CGUIListControl*>(d->GetControl(id, GUI_CONTROL_LISTCONTROL)) : nullptr;
}

void SetStaticText(CGUIDialog& d, int id, const std::u16string& text) {
    if (CGUIStatic* s = d.GetStatic(id)) s->SetText(text.c_str());
}

// A window on a GUI sprite of its number: size from its frame 0, caption 20, centred, hidden.
CDialogBuild StartDungeonWindow(CGUIDialog& d, int id, int background) {
    // Clearing the controls first lets a window be built again without doubling them. The
    // background must be set before Size, which measures it.
    CDialogBuild b(d, id, nullptr);
    d.RemoveAllControls();
    d.m_pBackgroundSprite = GetGUISprite(background);
    b.Size(SpriteFrameW(d.m_pBackgroundSprite, 0), SpriteFrameH(d.m_pBackgroundSprite, 0));
    b.Caption(20);
    b.Center();
    b.Show(false);
    return b;
}

// The two rows of statics and the ranking list of a ranking window.
void AddRankingControls(CDialogBuild& b, int firstStatic, const int (&topY)[4], int list, int columns) {
    // Both rows share these columns. Ids firstStatic to +3 form the upper row and +4 to +7 the
    // lower, an order ShowSummaryRow and OnRankingReply rely on.
    const int xs[4] = {53, 140, 250, 355};
    for (int i = 0; i < 4; ++i) b.Static(firstStatic + i, xs[i], topY[i]);
    for (int i = 0; i < 4; ++i) b.Static(firstStatic + 4 + i, xs[i], 102);
    b.ListControl(list, 55, 162, 410, 238, columns);
    b.ListLook(list, 16, -1, 1, 25, -1, 20);
    b.Columns(list, {100, 100, 100, 120});
    // The list stays hidden until OnRankingReply has filled it.
    b.Hide(list);
}

void DungeonMessage(int text) { ShowMessageBox(GetStringText(text), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

// One summary row: the rank cell (fixed text or the record's rank), name, floor (never below 0)
// and time.
void ShowSummaryRow(CGUIDialog& d, int firstStatic, const uint8_t* record, int size, int at, const char16_t* rank) {
    const int32_t floor = IntAtDungeonReply(record, size, at + 24);
    SetStaticText(d, firstStatic, rank ? std::u16string(rank) : DecimalDungeon(IntAtDungeonReply(record, size, at)));
    // The name is read only if all of its 20 bytes, at + 4 up to at + 24, lie inside the record.
    SetStaticText(d, firstStatic + 1, at + 24 <= size ? DungeonFieldName(record + at + 4, 20) : u"");
    SetStaticText(d, firstStatic + 2, DecimalDungeon(floor < 0 ? 0 : floor));
    SetStaticText(d, firstStatic + 3, DungeonClockText(IntAtDungeonReply(record, size, at + 28)));
}

}  // namespace

// A click on this button comes back through OnInfinityDungeonEvent as 71700 and sends the ranking
// request.
int INFINITY_DUNGEON_1P(lua_State* L) { return AddNpcDialogButton(L, 71700, GetStringText(1032264)); }

void CInfinityDungeon::BuildDialogs() {
    BuildEnterRankDialog();
    BuildUseCashDialog();
    BuildEndRankDialog();
}

void CInfinityDungeon::BuildEnterRankDialog() {
    CDialogBuild b = StartDungeonWindow(m_EnterRankWindow, 905, 905);
    AddRankingControls(b, kEnterFirstStatic, {64, 64, 64, 64}, kEnterList, 4);
    b.ButtonOn(71711, 169, b.H - 44, GetGUISprite(900));
    b.ButtonOn(71712, b.W - 28, 11, GetGUISprite(248));
    b.Finish(false);
}

void CInfinityDungeon::BuildUseCashDialog() {
    CDialogBuild b = StartDungeonWindow(m_UseCashWindow, 71725, 909);
    // Two on/off pairs, one row each: 910 and 911 for the first option, 912 and 913 for the
    // second.
    const struct {
        int id, x, y;
    } boxes[] = {{910, 144, 75}, {911, 194, 75}, {912, 144, 108}, {913, 194, 108}};
    for (const auto& c : boxes) m_UseCashWindow.AddCheckBox(c.id, c.x, c.y, GetGUISprite(66), 0, true, false);
    b.Static(kTokenText, 170, 140);
    b.ButtonOn(71730, 74, 191, GetGUISprite(914));
    b.ButtonOn(71731, 147, 191, GetGUISprite(915));
    b.Finish(false);
}

void CInfinityDungeon::BuildEndRankDialog() {
    CDialogBuild b = StartDungeonWindow(m_EndRankWindow, 71713, 907);
    AddRankingControls(b, kEndFirstStatic, {64, 64, 62, 62}, kEndList, 5);
    b.ButtonOn(71724, 169, b.H - 44, GetGUISprite(908));
    b.ButtonOn(71723, b.W - 28, 11, GetGUISprite(248));
    b.Finish(false);
}

void CInfinityDungeon::ReleaseDialogs() {
    for (CGUIDialog* d : {&m_EnterRankWindow, &m_EndRankWindow, &m_UseCashWindow}) d->RemoveAllControls();
}

// The request carries nothing beyond what InitRecord writes. The answer arrives separately in
// OnRankingReply, which opens the window.
void CInfinityDungeon::RequestRanking() {
    uint8_t r[12];
    if (InitRecord(844, r, sizeof r)) g_FieldServer.Send(r, sizeof r);
}

void CInfinityDungeon::OnRankingReply(const uint8_t* record, int size) {
    if (CGUIDialog* npc = FindGameDialog(kNpcDialogDungeon)) npc->SetVisible(false);
    // A record too short to hold the kind also reads as 0 and is treated as the enter ranking.
    const bool enter = IntAtDungeonReply(record, size, 12) == 0;
    if (enter) {
        // Kept for OpenUseCash, which decides from them whether to offer the first option. The end
        // ranking leaves them untouched.
        m_nBestTime = IntAtDungeonReply(record, size, kFirstSummary + 28);
        m_nBestFloor = IntAtDungeonReply(record, size, kFirstSummary + 24);
    }
    CGUIDialog& target = enter ? m_EnterRankWindow : m_EndRankWindow;
    const int first = enter ? kEnterFirstStatic : kEndFirstStatic;
    ShowSummaryRow(target, first, record, size, kFirstSummary, u"-");
    // Rank 0 marks an absent second summary, so its whole row shows dashes.
    if (IntAtDungeonReply(record, size, kSecondSummary) == 0) {
        for (int i = 0; i < 4; ++i) SetStaticText(target, first + 4 + i, u"-");
    } else {
        ShowSummaryRow(target, first + 4, record, size, kSecondSummary, nullptr);
    }
    CGUIListControl* list = ListOfDungeon(&target, enter ? kEnterList : kEndList);
    // A missing list costs only the rows; the summaries are already set and the window still
    // opens.
    if (!list) {
        g_Log.Write("dungeon ranking %d: the window has no list, the rows are left out", enter ? 0 : 1);
    } else {
        list->RemoveAllItems();
        for (int i = 0; i < kRecordRows; ++i) {
            const int at = kFirstRecord + kRecordBytes * i;
            // Only complete records are read. With 176 bytes three fit, since the fourth would
            // need 208; the list also ends early at the first rank of 0.
            if (at + kRecordBytes > size) break;
            const int32_t rank = IntAtDungeonReply(record, size, at);
            if (rank == 0) break;
            const int32_t row = list->AddItem(DecimalDungeon(rank).c_str(), kWhiteDungeonList, 0, 0);
            if (row < 0) break;
            const int index = list->GetSize() - 1;
            list->SetItemText(index, 1, DungeonFieldName(record + at + 4, 20).c_str());
            list->SetItemText(index, 2, DecimalDungeon(IntAtDungeonReply(record, size, at + 24)).c_str());
            list->SetItemText(index, 3, DungeonClockText(IntAtDungeonReply(record, size, at + 28)).c_str());
        }
    }
    // Both ranking windows are hidden first, so that only the one this reply belongs to ends up
    // visible.
    for (CGUIDialog* d : {&m_EnterRankWindow, &m_EndRankWindow}) {
        d->UpdateRects();
        d->SetVisible(false);
    }
    if (list) {
        list->UpdateRects();
        list->SetVisible(true);
    }
    target.CenterOnScreen(0, 0);
    target.UpdateRects();
    target.SetVisible(true);
}

void CInfinityDungeon::OpenUseCash() {
    // Switching both options off first discards the choice of an earlier visit and refreshes the
    // token text before the window appears.
    CheckOption1Off();
    CheckOption2Off();
    // The first option needs a best floor below 50 and a recorded time: floor 30 with time 900
    // qualifies, floor 50 does not. Before any enter ranking both values are -1, so its boxes stay
    // hidden.
    const bool offered = m_nBestFloor < 50 && m_nBestTime > 0;
    for (int id : {910, 911})
        if (CGUICheckBox* c = m_UseCashWindow.GetCheckBox(id)) c->SetVisible(offered);
    m_UseCashWindow.UpdateRects();
    if (m_EnterRankWindow.IsVisible()) m_EnterRankWindow.SetVisible(false);
    // A window that is already open keeps its place; it is centred only when it is newly shown.
    if (!m_UseCashWindow.IsVisible()) {
        m_UseCashWindow.CenterOnScreen(0, 0);
        m_UseCashWindow.UpdateRects();
        m_UseCashWindow.SetVisible(true);
    }
}

// Serves all four option handlers, the second option's included, as the test that the token window
// has been built.
bool CInfinityDungeon::BothOption1Boxes() {
    return m_UseCashWindow.GetCheckBox(910) && m_UseCashWindow.GetCheckBox(911);
}

namespace {
// Makes two independent check boxes act as one switch: exactly one of them ends up checked, even
// if the user clicked the one already set.
void SetPair(CGUIDialog& d, int on, int off, bool first) {
    if (CGUICheckBox* c = d.GetCheckBox(on)) c->SetChecked(first);
    if (CGUICheckBox* c = d.GetCheckBox(off)) c->SetChecked(!first);
}
}  // namespace

// The four handlers return 0 and change nothing while the window is not built; otherwise they set
// the boxes, store the option and return the 1 of UpdateTokenCount.
int CInfinityDungeon::CheckOption1On() {
    if (!BothOption1Boxes()) return 0;
    SetPair(m_UseCashWindow, 910, 911, true);
    m_byOption1 = 1;
    return UpdateTokenCount();
}
int CInfinityDungeon::CheckOption1Off() {
    if (!BothOption1Boxes()) return 0;
    SetPair(m_UseCashWindow, 910, 911, false);
    m_byOption1 = 0;
    return UpdateTokenCount();
}
int CInfinityDungeon::CheckOption2On() {
    if (!BothOption1Boxes()) return 0;
    SetPair(m_UseCashWindow, 912, 913, true);
    m_byOption2 = 1;
    return UpdateTokenCount();
}
int CInfinityDungeon::CheckOption2Off() {
    if (!BothOption1Boxes()) return 0;
    SetPair(m_UseCashWindow, 912, 913, false);
    m_byOption2 = 0;
    return UpdateTokenCount();
}

namespace {
// The slots of inventory page 4 the tab really has.
int TokenPageSlots() {
    // Limits the count to 0 through kInvenSlots, because callers use it to index the fixed
    // inventory page.
    const int n = GetInvenSlotCount(CInfinityDungeon::kTokenPage);
    return n < 0 ? 0 : (n > MyInfoState::kInvenSlots ? MyInfoState::kInvenSlots : n);
}
}  // namespace

int CInfinityDungeon::UpdateTokenCount() {
    // Each option switched on costs one token. With both on and stacks of 3 and 5 in the bag, the
    // text reads "2 / 8".
    m_nTokensNeeded = (m_byOption1 != 0) + (m_byOption2 != 0);
    m_nTokensOwned = 0;
    // Pages are numbered from 1 and the array from 0, so page 4 is index 3.
    const _ITEM_INFO* page = g_MyInfoState.m_aInven[kTokenPage - 1];
    for (int s = 0; s < TokenPageSlots(); ++s)
        if (page[s].nItemID == kTokenItem) m_nTokensOwned += page[s].sCount;
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", m_nTokensNeeded, m_nTokensOwned);
    SetStaticText(m_UseCashWindow, kTokenText, std::u16string(text, text + std::strlen(text)));
    return 1;
}

// Checks the entry item first, then the tokens, and each failure shows its message and leaves the
// window open. With both options off no token is needed, but the entry item still is.
void CInfinityDungeon::ConfirmUseCash() {
    const _ITEM_INFO* page = g_MyInfoState.m_aInven[kTokenPage - 1];
    bool entry = false;
    for (int s = 0; s < TokenPageSlots() && !entry; ++s) entry = page[s].nItemID == kEntryItem;
    if (!entry) return DungeonMessage(1073077);
    // Counts again because the inventory may have changed since the window opened or an option was
    // last clicked.
    UpdateTokenCount();
    if (m_nTokensNeeded > m_nTokensOwned) return DungeonMessage(1064204);
    uint8_t r[16];
    if (!InitRecord(846, r, sizeof r)) return;
    // The two option flags are the only fields set here. No item is removed from the inventory on
    // this side.
    r[12] = m_byOption1;
    r[13] = m_byOption2;
    g_FieldServer.Send(r, sizeof r);
    m_UseCashWindow.SetVisible(false);
}

void CInfinityDungeonBase::BuildRankListDialogs() {
    const struct {
        CGUIDialog* d;
        int id, background, list, close;
    } windows[] = {{&m_RankPageWindow, 71081, 899, 71082, 71087}, {&m_RankEndWindow, 71088, 904, 71089, 71090}};
    // Both windows share one layout and differ in ids and background; only 71081 gets the three
    // extra buttons and the text that starts at "1".
    for (const auto& w : windows) {
        CDialogBuild b(*w.d, w.id, nullptr);
        w.d->RemoveAllControls();
        w.d->m_pBackgroundSprite = GetGUISprite(w.background);
        b.Size(SpriteFrameW(w.d->m_pBackgroundSprite, 0), SpriteFrameH(w.d->m_pBackgroundSprite, 0));
        b.At(250, 150);
        b.Caption(20);
        b.Show(false);
        b.ListControl(w.list, 39, 69, 500, 380, 7);
        b.ListLook(w.list, 16, -1, 10, 55, -1, 20);
        b.Hide(w.list);
        b.ButtonOn(w.close, b.W - 28, 11, GetGUISprite(248));
        if (w.id == 71081) {
            b.ButtonOn(71083, 236, b.H - 44, GetGUISprite(900));
            b.ButtonOn(71084, 270, 459, GetGUISprite(902));
            b.ButtonOn(71085, 335, 459, GetGUISprite(903));
            b.Static(71086, 290, 458);
            b.SetText(71086, u"1");
        }
        b.Finish(false);
    }
}

namespace {
// Copies the seven entries of 821 or 822 into the buffer and the list's rows; false (logged)
// while the window or its list does not exist.
bool FillRankList(int windowId, int listId, const uint8_t* record, int size, ListCtrlRankEntry* buffer, bool first) {
    CGUIDialog* window = FindGameDialog(windowId);
    CGUIListControl* list = ListOfDungeon(window, listId);
    if (!list) {
        g_Log.Write("dungeon rank list %d was never built: the message is dropped", listId);
        return false;
    }
    constexpr int kRows = CInfinityDungeonBase::kListRows, kBytes = CInfinityDungeonBase::kListEntryBytes;
    // Entries are copied as raw bytes from the message, so the struct must keep exactly the size
    // of a transmitted entry.
    static_assert(sizeof(ListCtrlRankEntry) == kBytes);
    // The rank entries and the list's rows are cleared separately; both must be empty before the
    // seven new entries go in.
    if (first) list->ClearRankA();
    else list->ClearRankB();
    list->RemoveAllItems();
    for (int i = 0; i < kRows; ++i) {
        // Blanking the entry first means one missing from a short message becomes an empty row
        // instead of keeping old data. All seven need 12 + 136 * 7 = 964 bytes; with 700, five are
        // copied and two stay blank.
        buffer[i] = ListCtrlRankEntry{};
        if (12 + kBytes * (i + 1) <= size) std::memcpy(&buffer[i], record + 12 + kBytes * i, kBytes);
        if (first) list->AddRankEntryA(buffer[i]);
        else list->AddRankEntryB(buffer[i]);
    }
    list->SetVisible(true);
    list->UpdateRects();
    window->SetVisible(true);
    window->UpdateRects();
    return true;
}
}  // namespace

bool CInfinityDungeonBase::OnRankListPage(const uint8_t* record, int size) {
    // The buffer has room for 50 entries, but each message rewrites just the first seven.
    return FillRankList(71081, 71082, record, size, m_aFirstList, true);
}

bool CInfinityDungeonBase::OnRankListEnd(const uint8_t* record, int size) {
    return FillRankList(71088, 71089, record, size, m_aSecondList, false);
}

void CInfinityDungeonBase::DrawRankHighlight() {
    // Rows run from 0 to 6; the initial -1 means no row is highlighted.
    if (!m_pHighlight || m_nHighlightedRow < 0 || m_nHighlightedRow > kListRows - 1) return;
    const CGUIDialog* d = FindGameDialog(71088);
    if (!d) return;
    // The position is taken from the window on each draw, so the marker follows it when it moves.
    // The step of 55 is the one given to ListLook for this list: row 3 lies 71 + 165 = 236 below
    // the window's top.
    m_pHighlight->Draw(0, d->m_x + 23, d->m_y + 71 + 55 * m_nHighlightedRow);
}

void OnInfinityDungeonEvent(int event, int controlId, CGUIControl*& control) {
    CInfinityDungeon& d = g_InfinityDungeon;
    // The check boxes react to whatever event arrives and return here, ahead of the click test
    // that applies to the buttons.
    switch (controlId) {
    case 910: d.CheckOption1On(); return;
    case 911: d.CheckOption1Off(); return;
    case 912: d.CheckOption2On(); return;
    case 913: d.CheckOption2Off(); return;
    default: break;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
    case 71700: d.RequestRanking(); break;
    case 71711: d.OpenUseCash(); break;
    case 71730: d.ConfirmUseCash(); break;
    default: break;
    }
}
