/*
 * Runs a trade from the question to its end, driven by the server's records. OnTradeQuestion or
 * the local player's own request leaves a pending partner in g_nTradePartner; OnTradeAnswer then
 * drops it, opens the trade window or swaps its button. While the window is open, the
 * confirmation, readiness and contents records update its lines, the state bytes and both offers.
 * The three endings meet in CloseTradeWindow, which resets the partner and the lists, so whatever
 * still needs them has to run before it.
 */
#include "protocol/TradeMessages.h"

#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "data/ItemInfo.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CInfinityDungeon.h"
#include "features/CTeamMatch.h"
#include "features/ScreenshotRecord.h"
#include "features/TradePreviewPanel.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIScrollBar.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/PackLookup.h"
#include "media/device/SafeFormat.h"
#include "media/device/jD3DDevice.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CUserData.h"
#include "net/PacketRecords.h"
#include "net/PeerTable.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/CGembleSystem.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/NoticeResults.h"
#include "protocol/PlayerStateSteps.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "ui/QuickSlotEntry.h"
#include "world/jProject.h"

int32_t g_nTradePartner = -1;
int32_t SelectedPlayerIndex = 0;
jObject_Player* g_pTradePreviewPlayer = nullptr;

namespace trademsg {

constexpr int kTradeWindow = 25000, kTradeList = 25010, kInventoryWindow = 11000, kItemInfoWindow = 36000;
constexpr int kItemWorkWindow = 800000, kShopWindow = 15000;
constexpr uint32_t kConfirmedColour = 0xFF00FFFFu, kReadyColour = 0xFFFF00FFu, kOpenColour = 0xFFFF0000u;
constexpr int kAskBox = 37501, kAskYes = 37002, kAnswerSteps = 400;

void RedLine(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 255, 0, 0, 1600); }

// The notice box (kind 31102) at the bottom centre with a text of one name.
void NamedNotice(int textId, int32_t index) {
    ShowMessageBox(FormatFilled(msgr::Text(textId), {PeerName(index)}), 31102, 0, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

bool Shown(int dialogId) {
    const CGUIDialog* d = FindGameDialog(dialogId);
    return d && d->IsVisible();
}

// A window that is missing or already hidden is left untouched, its focus flag included.
void HideIfShown(int dialogId) {
    if (CGUIDialog* d = FindGameDialog(dialogId); d && d->IsVisible()) {
        d->m_bFocus = false;
        d->SetVisible(false);
    }
}

void TopmostFocusIn() {
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusIn();
}

// Null when the window or its list is missing, so callers test the result. Asking GetControl for
// the list box type is what the cast relies on.
CGUIListBox* TradeList() {
    CGUIDialog* trade = FindGameDialog(kTradeWindow);
    return trade ? static_cast<CGUIListBox*>(trade->GetControl(kTradeList, GUI_CONTROL_LISTBOX)) : nullptr;
}

void TradeLine(const std::u16string& text, uint32_t colour) {
    CGUIListBox* list = TradeList();
    if (!list) return;
    list->AddText(text.c_str(), colour, 0);
    // The rects take in the new line before the bar scrolls to the end, which keeps the latest
    // line in view.
    list->UpdateRects();
    list->m_ScrollBar.ScrollToEnd();
}

// The windows whose being shown keeps a trade question away.
bool QuestionWindowShown() {
    for (int id : {37780, 37792, 37801, 15302})
        if (Shown(id)) return true;
    return false;
}

// The interaction windows during which a trade cannot be asked for: the personal shop and
// the item-work window.
bool InteractionWindowOpen() { return Shown(kShopWindow) || Shown(kItemWorkWindow); }

// The trade preview built from the remote player the local player last asked by name.
void BuildPreview() {
    // Cleared first, so a return before the player is found leaves no pointer from an earlier
    // trade.
    g_pTradePreviewPlayer = nullptr;
    if (SelectedPlayerIndex < 0 || !g_pProject) return;
    jObject_Player* found = nullptr;
    // The player is matched by server id, not by the slot number i, because the project's slots
    // are searched one by one.
    for (int i = 0; i < jProject::kPlayers && !found; ++i)
        if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_nServerId == SelectedPlayerIndex) found = p;
    if (!found) return;
    g_abDialog36000Record.fill(0);
    HideIfShown(kItemInfoWindow);
    HideIfShown(71327);
    g_pTradePreviewPlayer = found;
    jObject_Player* preview = TradePreviewPanel::PreviewObject();
    if (!preview) return;
    // The preview object is reset before it is filled, so the look of an earlier player does not
    // carry over. The sprite and motion come from the item in the body slot; the other worn items
    // follow in DressPlayer.
    preview->Reset();
    const int32_t avatar = found->m_anWorn[PlayerRecordFields::kWornBody];
    preview->SetSprite(GetAvatarSprite(avatar));
    preview->m_pMotion = GetAvatarMotion(avatar);
    preview->m_szName = found->m_szName;
    preview->m_nKind = 1001;
    preview->m_bActive = true;
    preview->m_bFlag2 = true;
    preview->m_byJob = found->m_byJob;
    preview->m_byAttribute66 = found->m_byAttribute66;
    preview->m_byAttribute67 = found->m_byAttribute67;
    preview->m_byAttribute69 = found->m_byAttribute69;
    preview->m_byAttribute71 = found->m_byAttribute71;
    preview->m_byAttribute72 = found->m_byAttribute72;
    preview->m_byAttribute73 = found->m_byAttribute73;
    preview->SetLoop(true);
    preview->SetAction(0);
    preview->SetFrame(0);
    preview->SetPos(100.0, 100.0);
    MyStage::WornItemSet worn{};
    for (int i = 0; i < MyStage::kWornItems; ++i) worn[static_cast<size_t>(i)] = found->m_anWorn[i];
    g_MyStage.DressPlayer(preview, worn);
}

// The partner's index sits at byte 12, behind the 12-byte header, and fills the 16-byte record to
// its end.
void SendPartnerRequest(uint16_t id, int32_t partner) {
    uint8_t r[16];
    InitRecord(id, r, sizeof r);
    std::memcpy(r + 12, &partner, 4);
    g_FieldServer.Send(r, sizeof r);
}

// Starts the trade for a positive answer. Lists and lines of an earlier trade are emptied before
// the window is filled, and the opening lines are added only after that, or they would be wiped
// with the old ones.
void OpenTrade(int32_t partner) {
    // The inventory beside the trade window, the trade state and its list from the start.
    for (int& v : g_MyInfoState.m_anDialogValue) v = -1;
    if (CGUIDialog* inventory = FindGameDialog(kInventoryWindow)) {
        inventory->SetVisible(true);
        // Places the inventory's right edge at x = 316 whatever its width: a width of 266 gives x
        // = 50. The trade window itself starts at x = 300.
        inventory->SetLocation(316 - inventory->m_width, 150);
        inventory->UpdateRects();
    }
    g_MyInfoState.ClearItemLists();
    if (CGUIListBox* list = TradeList()) list->RemoveAllItems();
    TopmostFocusIn();

    if (CGUIDialog* trade = FindGameDialog(kTradeWindow)) {
        trade->RemoveTempControls();
        // The window opens with the ready button 25007; an answer of 2 later replaces it with
        // 25008 in OnTradeAnswer.
        trade->AddButton(25007, 77, 249, DialogSprite(u"btn_TradeReady.spr"), 0, false);
        if (CGUIStatic* mine = trade->GetStatic(25001)) mine->SetText(g_pMyPlayer ? g_pMyPlayer->m_szName.c_str() : u"");
        if (CGUIStatic* theirs = trade->GetStatic(25002)) theirs->SetText(PeerName(partner).c_str());
        trade->SetVisible(true);
        trade->SetLocation(300, 150);
        trade->UpdateRects();
    }
    g_nTradePartner = partner;

    BuildPreview();
    SendPartnerRequest(533, partner);
    TradePreviewPanel::SetPreview(g_pTradePreviewPlayer);
    SendPartnerRequest(566, partner);

    TradeLine(msgr::Text(1042015), kOpenColour);
    TradeLine(msgr::Text(1010144), kOpenColour);
    TradeLine(u"------------------------------", kOpenColour);
    // Both state bytes start at 1. OnTradeConfirmed raises the second one, the partner's, to 2.
    g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 1;

    // OnTradeQuestion refuses while this window is shown, but an answer to our own request can
    // arrive with it open, so its session is reset and the window put away here.
    if (Shown(kItemWorkWindow)) {
        g_MyInfoState.ResetSessionState();
        HideIfShown(kItemWorkWindow);
    }
}

// Every non-empty line of a list box of a game dialog, each followed by a line feed.
std::u16string ListLines(int dialogId, int listId) {
    std::u16string out;
    CGUIDialog* d = FindGameDialog(dialogId);
    auto* list = d ? static_cast<CGUIListBox*>(d->GetControl(listId, GUI_CONTROL_LISTBOX)) : nullptr;
    if (!list) return out;
    for (int i = 0; i < list->m_Items.GetSize(); ++i)
        if (const ListBoxItem* item = list->m_Items[i]; item && item->strText[0]) {
            out += item->strText;
            out += u'\n';
        }
    return out;
}

// The completed trade's screenshot with the chat and the trade lines beside it.
void SaveTradeScreenshot() {
    if (!g_pD3DDevice) return;
    const std::u16string chat = ListLines(20000, 20002), trade = ListLines(kTradeWindow, kTradeList);
    std::u16string file;
    g_pD3DDevice->GetFrontBufferData(GetStringText(100010), GetScreenWidth(), GetScreenHeight(), 1, u"", &file);
    if (!file.empty()) WriteScreenshotRecord(file, chat, trade);
}

// Limits the clearing to three id ranges. Page and index alone do not tell what an entry holds, so
// an entry with another id, such as a skill at the same numbers, has to stay.
bool ClearableQuickSlotId(int32_t id) {
    return (id >= 8800000 && id <= 8909999) || (id >= 1100000 && id <= 1199999) || (id >= 7810000 && id <= 7909999);
}

// Compares each valid position with the whole table and does not stop at a match, so an item
// placed in two quick slots is cleared from both. A position with a negative page or slot is
// skipped, and a null table does nothing.
void ClearTable(QuickSlotEntry (*table)[kQuickSlotsPerRow], const REC_CELL16* positions, int count, uint8_t flag) {
    if (!table) return;
    for (int n = 0; n < count; ++n) {
        const REC_CELL16& at = positions[n];
        if (at.sPage < 0 || at.sSlot < 0) continue;
        for (int row = 0; row < kQuickSlotRows; ++row)
            for (int col = 0; col < kQuickSlotsPerRow; ++col) {
                QuickSlotEntry& e = table[row][col];
                if (e.nPage != at.sPage || e.nIndex != at.sSlot || !ClearableQuickSlotId(e.nID)) continue;
                // Tells the server that this cell is now empty: row and column name the cell, and
                // -1 stands in the id, page and index fields. The flag says which of the two
                // quick-slot sets is meant.
                PKT_CS_168 r;
                r.Init();
                r.Set<int16_t>(12, static_cast<int16_t>(row));
                r.Set<int16_t>(14, static_cast<int16_t>(col));
                r.Set<int32_t>(16, -1);
                r.Set<int16_t>(20, -1);
                r.Set<int16_t>(22, -1);
                r.Set<uint8_t>(24, flag);
                g_FieldServer.Send(r.Data(), PKT_CS_168::kSize);
                e.Reset();
            }
    }
}

}  // namespace trademsg

using namespace trademsg;

bool IsPlayerOnMyMap(int32_t index) {
    // The bounds check comes first because the index is used directly on the channel table.
    if (index < 0 || index >= kUserDataCount) return false;
    const CUserData& u = g_UserData[index];
    return u.m_nTheme == g_nTheme && u.m_nStage == g_nStage;
}

bool GambleRefusesQuestion(int textId) {
    if (!IsGambleShown()) return false;
    g_SystemMsg.AddMsg(FormatFilled(msgr::Text(textId), {msgr::Text(1140301)}), 255, 0, 0, 1600);
    // A wheel that is still running stays on screen; an idle one is hidden and reset. The question
    // is refused in both cases.
    if (g_pGembleSystem && !IsGambleRunning()) {
        g_pGembleSystem->Dialog().SetVisible(false);
        g_pGembleSystem->Reset();
    }
    return true;
}

// The wire entry and the item record place their fields differently, so the fields are copied one
// by one. Clearing the record first leaves everything the moves do not cover in its cleared state
// instead of holding an earlier item's data.
void CopyTradeEntry(const uint8_t* e, _ITEM_INFO& out) {
    out.Clear();
    auto* r = reinterpret_cast<uint8_t*>(&out);
    struct Move {
        uint8_t from, to, bytes;
    };
    // Each move is source offset, target offset and byte count: {8, 5, 10} copies entry bytes 8-17
    // to record bytes 5-14. The name is not in the table because its length varies.
    static constexpr Move kMoves[] = {{0, 0, 4},    {4, 36, 2},   {6, 40, 2},   {8, 5, 10},   {18, 4, 1},
                                      {20, 44, 4},  {24, 38, 1},  {28, 48, 4},  {32, 74, 1},  {36, 76, 4},
                                      {40, 15, 20}, {60, 52, 2},  {64, 84, 4},  {68, 80, 4},  {72, 128, 4},
                                      {76, 132, 4}, {80, 136, 4}, {84, 140, 4}, {88, 144, 4}, {112, 176, 4}};
    for (const Move& m : kMoves) std::memcpy(r + m.to, e + m.from, m.bytes);
    // The name is cut at its field: at most 19 characters and the terminator.
    const void* end = std::memchr(e + 92, 0, 20);
    // The search covers the name's 20 bytes. A five-letter name gives n = 5 and a terminator at
    // 157; a name without a terminator is cut to 19, which puts the terminator at 171, still below
    // the last moved field at 176.
    const size_t n = end ? static_cast<size_t>(static_cast<const uint8_t*>(end) - (e + 92)) : 19;
    std::memcpy(r + 152, e + 92, n);
    r[152 + n] = 0;
}

// g_QuickSlots holds the set in use, and the other set lies in a different table depending on the
// form. With the alternate set on, the active table is sent with flag 1 and the backup with 0;
// otherwise the active one goes with 0 and the second table with 1. The flag thus follows the set,
// not the table.
void ClearQuickSlotsOfPositions(const REC_CELL16* positions, int count) {
    const bool changed = g_MyInfoState.m_bAltSkillSet != 0;
    ClearTable(g_QuickSlots, positions, count, changed ? 1 : 0);
    if (changed)
        ClearTable(g_QuickSlotsBackup, positions, count, 0);
    else
        ClearTable(g_QuickSlotsSecond, positions, count, 1);
}

// Shared by the cancelled, failed and completed endings, which differ in the notice text. It copes
// with a missing window and still resets the state.
void CloseTradeWindow(int noticeText) {
    if (CGUIDialog* trade = FindGameDialog(kTradeWindow)) {
        trade->m_bFocus = false;
        trade->SetVisible(false);
    }
    TradePreviewPanel::SetPreview(nullptr);
    g_pTradePreviewPlayer = nullptr;
    // The notice needs the partner's index for the name, so it has to come before the reset to -1
    // below.
    NamedNotice(noticeText, g_nTradePartner);
    HideIfShown(kItemInfoWindow);
    if (g_MyInfoState.m_byField152 != 0xFF) g_MyInfoState.m_byField152 = 0xFF;
    g_nTradePartner = -1;
    g_MyInfoState.ClearItemLists();
    if (CGUIListBox* list = TradeList()) list->RemoveAllItems();
}

void OnTradeQuestion(const PKT_146& record) {
    const int32_t requester = record.Get<int32_t>(12);
    // A bad index, another question on screen, an unloaded map or a player on a different map
    // drops the question silently. The checks after these explain the refusal with a system
    // message.
    if (requester < 0 || QuestionWindowShown()) return;
    if (!pstate::MapLoaded() || !IsPlayerOnMyMap(requester)) return;
    const int mode = g_MyStage.m_nStageModeValue;
    if (mode == 1 || mode == 2 || g_CommunityValues.bPageFlagA || g_CommunityValues.bPageFlagB) return RedLine(1042010);
    if (CTeamMatch::IsMatchMap(1)) return RedLine(1063032);
    if (CChaosWar::IsWarMap(g_nTheme, g_nStage)) return RedLine(1065197);
    if (CInfinityDungeon::IsDungeonMap(g_nTheme, g_nStage)) return RedLine(1074285);
    if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage)) {
        g_SystemMsg.AddMsg(GetStringText(1065207), 255, 255, 255, 1000);
        return;
    }
    if (g_MyStage.m_bDuel || g_bDuelRunning || InteractionWindowOpen()) return RedLine(1042010);
    // Comes last among the checks because it can also put the gamble wheel away; a question
    // refused for another reason leaves the wheel alone.
    if (GambleRefusesQuestion(1140084)) return;
    ShowMessageBox(FormatFilled(msgr::Text(1042001), {PeerName(requester)}), kAskBox, 0, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    g_nMsgBoxAutoCountdown = kAnswerSteps;
    // The yes button carries the requester's index, so the click handler can tell whom the answer
    // is for.
    if (CGUIControl* yes = g_MessageBoxDialog.FindControl(kAskYes)) yes->m_nExtraValue = requester;
    // The partner is set while the question is still open, since OnTradeAnswer ignores an answer
    // when no partner is pending.
    g_nTradePartner = requester;
}

// A result below 1 is a refusal, 1 opens the trade and 2 swaps the ready button for the OK button;
// other values change nothing. An answering player who is invalid or no longer on this map clears
// the pending partner without a notice.
void OnTradeAnswer(const PKT_147& record) {
    if (g_nTradePartner < 0 || !g_pMyPlayer) return;
    const int32_t result = record.Get<int32_t>(12), answering = record.Get<int32_t>(16);
    if (answering < 0 || !IsPlayerOnMyMap(answering)) {
        g_nTradePartner = -1;
        return;
    }
    if (result < 1) {
        NamedNotice(1042004, answering);
        g_nTradePartner = -1;
        if (g_nMessageBoxKind == kAskBox && g_MessageBoxDialog.IsVisible()) g_MessageBoxDialog.SetVisible(false);
        // Puts the dialog values back to -1, the same start OpenTrade gives them.
        for (int& v : g_MyInfoState.m_anDialogValue) v = -1;
        return;
    }
    if (result == 2) {
        if (CGUIDialog* trade = FindGameDialog(kTradeWindow)) {
            trade->RemoveControl(25007);
            trade->AddButton(25008, 137, 249, DialogSprite(u"btn_TradeOk.spr"), 0, false);
            trade->UpdateRects();
        }
        return;
    }
    if (result == 1) OpenTrade(answering);
}

void OnTradeConfirmed(const PKT_148&) {
    TradeLine(FormatFilled(msgr::Text(1042002), {PeerName(g_nTradePartner)}), kConfirmedColour);
    g_MyInfoState.m_abyModeFlag[1] = 2;
}

// Only adds a line to the trade list; unlike the confirmation, it leaves the state bytes as they
// are.
void OnTradeReady(const PKT_149&) {
    TradeLine(FormatFilled(msgr::Text(1042003), {PeerName(g_nTradePartner)}), kReadyColour);
}

void OnTradeCancelled(const PKT_150&) { CloseTradeWindow(1042004); }
void OnTradeFailed(const PKT_TRADE_FAILED&) { CloseTradeWindow(1042020); }

// The order matters: the screenshot needs the lines of the trade list, and the quick slots are
// cleared by the positions the local player put up. Both steps therefore come before
// CloseTradeWindow, which resets the trade's lists.
void OnTradeCompleted(const PKT_TRADE_DONE&) {
    if (CGUIDialog* trade = FindGameDialog(kTradeWindow)) {
        trade->m_bFocus = false;
        trade->SetVisible(false);
    }
    SaveTradeScreenshot();
    ClearQuickSlotsOfPositions(g_MyInfoState.m_aswSlotPairA, kTradeEntries);
    CloseTradeWindow(1042046);
}

void OnTradeContents(const PKT_SC_154& record) {
    const int32_t a = record.Get<int32_t>(12), b = record.Get<int32_t>(16);
    // Exactly one side must be the local player. The two comparisons are equal when neither or
    // both sides match, and such a record is dropped.
    if (a < 0 || b < 0 || (a == g_nMyPlayerIndex) == (b == g_nMyPlayerIndex)) return;
    // The record orders its sides as a and b, while the stored state puts the local player first.
    // With a = 7, b = 9 and our index 9, the value at 24 goes to element 0 and the one at 20 to
    // element 1.
    const bool mineIsA = a == g_nMyPlayerIndex;
    g_MyInfoState.m_anField157[0] = record.Get<int32_t>(mineIsA ? 20 : 24);
    g_MyInfoState.m_anField157[1] = record.Get<int32_t>(mineIsA ? 24 : 20);
    const uint8_t* data = record.Data();
    for (int i = 0; i < kTradeEntries; ++i) {
        const uint8_t* sideA = data + 28 + kTradeEntryBytes * i;
        // Side b starts right after side a's twelve entries of 116 bytes: 28 + 12 * 116 = 1420.
        const uint8_t* sideB = data + 1420 + kTradeEntryBytes * i;
        // List A receives the local player's offer and list B the partner's. All twelve entries
        // are rewritten each time, so nothing of an earlier offer remains.
        CopyTradeEntry(mineIsA ? sideA : sideB, g_MyInfoState.m_aItemListA[i]);
        CopyTradeEntry(mineIsA ? sideB : sideA, g_MyInfoState.m_aItemListB[i]);
    }
}
