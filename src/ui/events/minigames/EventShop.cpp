/*
 * Handles the buttons of the event exchange shops, the dungeon entry window with its ranking
 * pages, the quiz and several small prompts. OnEventShopEvent first looks the id up in
 * kEventShops; a match goes through TradeEventShopItem to RunExchange, and the rest goes through
 * the switch. Two more shops have functions of their own with a fixed row inside. Prompts depend
 * on the cell remembered in g_ItemUseRemembered, which has to be sent before it is reset.
 */
#include "ui/events/minigames/EventShop.h"

#include <string>

#include "features/CInfinityDungeon.h"
#include "features/CKBQuiz.h"
#include "features/CVLMSoulPanel.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "protocol/PartyTable.h"
#include "stage/MyStage.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/ItemUseState.h"
#include "ui/GuiUtilities.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/services/CombineExpand.h"
#include "ui/events/services/ExchangeShop.h"
#include "ui/handlers/items/ItemPanelStart.h"

namespace {

constexpr int kEntryDialog = 71081, kRankPageStatic = 71086;
constexpr int32_t kEntryTicket = 8990163;
constexpr int kTokenPage = 4;
constexpr int kFirstRankPage = 1, kLastRankPage = 7;

bool InShopRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Fills the place of the per-item target in the row of shop 71638, which also carries
// SeventhShopTarget to choose by list cell instead.
ExchangeTarget NoRoomTest(int32_t) { return {}; }

// The shop 71637 puts the two left cells of its first two rows and the right cell of its first
// row on page 2, everything else on page 1.
ExchangeTarget SeventhShopTarget(const ExchangeCell& c) {
    // Cell 1 of row 0 gives page 2, while cell 1 of row 1 gives page 1.
    const bool second = (c.cell == 0 && (c.row == 0 || c.row == 1)) || (c.cell == 1 && c.row == 0);
    ExchangeTarget t = ExchangePage(second ? 2 : 1, 1015561, second ? 2 : 1);
    t.fullNotice = true;
    return t;
}

// Ties a trade button to the row RunExchange works from.
struct EventShop {
    int tradeId, exitId;
    ExchangeShopRow row;
    bool needsRow;  // the list's current row must be 0 or more
};

// A row added here has its trade button routed by the lookup alone, but its exit button still
// needs a case in OnEventShopEvent. The targets that set anyRoom or fullNotice build on
// ExchangePage and change that one field.
const EventShop kEventShops[] = {
    {71601, 71602, {71604, 8990207, kTokenPage, 0, 1140414, 0, false, [](int32_t) { return ExchangePage(1, 110022, 1); }}, false},
    {71620, 71621, {71623, 8999061, kTokenPage, 0, 1140414, 0, false, [](int32_t) {
                        ExchangeTarget t = ExchangePage(0, 110022, 1);
                        t.anyRoom = true;
                        return t;
                    }}, false},
    {71638, 71639, {71641, 8980243, kTokenPage, 0, 1140414, 0, false, NoRoomTest, nullptr, SeventhShopTarget}, true},
    {71666, 71667, {71664, 8980259, kTokenPage, 4300129, 1140480, 0, false, [](int32_t) { return ExchangePage(1, 110024, 1); }}, false},
    {71671, 71672, {71674, 8980260, kTokenPage, 0, 1140414, 0, false, [](int32_t) {
                        ExchangeTarget t = ExchangePage(1, 1015561, 1);
                        t.fullNotice = true;
                        return t;
                    }}, false},
};

const EventShop* ShopOfTrade(int id) {
    for (const EventShop& s : kEventShops)
        if (s.tradeId == id) return &s;
    return nullptr;
}

CGUIDialog* DialogOf(const CGUIControl* c) { return c ? c->m_pDialog : nullptr; }

// The page the ranking static shows (0 when it shows no page number).
int ShownRankPage(CGUIStatic* s) {
    if (!s) return 0;
    const char16_t* t = s->GetText();
    // Only a single digit counts: "7" gives 7, while "12" and an empty text give 0. The empty text
    // fails on its terminator, before t[1] is read.
    if (!t || t[0] < u'0' || t[0] > u'9' || t[1] != 0) return 0;
    return t[0] - u'0';
}

}  // namespace

void EnterInfinityDungeon() {
    // A player without a party may enter; within a party only the leader may.
    if (PartyTable::InParty() && !g_PartyTable.LeaderIsMe()) return RefuseBox(1050031);
    const int usable = GetInvenSlotCount(kTokenPage);
    int total = 0, last = -1;
    for (int s = 0; s < usable && s < MyInfoState::kInvenSlots; ++s) {
        const auto& slot = g_MyInfoState.m_aInven[kTokenPage - 1][s];
        if (slot.nItemID != kEntryTicket) continue;
        // Counts are summed over all stacks, but the request names one slot, the last that holds a
        // ticket: 3 in slot 2 and 5 in slot 9 give a total of 8 and slot 9.
        total += static_cast<uint16_t>(slot.sCount);
        last = s;
    }
    // A total above 0 also means that last was set, so the -1 it starts with is not sent.
    if (total == 0) return RefuseBox(1073077);
    SendFieldRequest(817, {{12, 1, last}});
    HideDialogIfShown(kEntryDialog);
}

void StepInfinityRankPage(int step) {
    CGUIDialog* d = FindGameDialog(kEntryDialog);
    CGUIStatic* s = d ? d->GetStatic(kRankPageStatic) : nullptr;
    const int page = ShownRankPage(s);
    // Page 0, meaning no readable number, stops here. From page 6 a step of +1 asks for 7; from
    // page 7 it does nothing.
    if (page < kFirstRankPage || page > kLastRankPage) return;
    const int next = page + step;
    if (next < kFirstRankPage || next > kLastRankPage) return;
    SendFieldRequest(820, {{12, 4, next}});
    // The static changes at once, without waiting for the list, and is the only record of the
    // current page, which the next step reads back. One character is enough because the last page
    // is 7.
    const char16_t text[2] = {static_cast<char16_t>(u'0' + next), 0};
    s->SetText(text);
}

void ExchangeEventShopItem3(CGUIControl* button) {
    static constexpr ExchangeShopRow shop{71077, 8980220, kTokenPage, 4300143, 1140414, 0, false, [](int32_t r) {
                                              // The target follows the item received: 8800859 goes
                                              // by page 3, 8980217 to 8980219 by page 4, and
                                              // others get a default target.
                                              if (r == 8800859) return ExchangePage(3, 110022, 3);
                                              if (InShopRange(r, 8980217, 8980219)) return ExchangePage(4, 110026, 4);
                                              return ExchangeTarget{};
                                          }};
    RunExchange(shop, DialogOf(button), button, shop.token);
}

void ExchangeEventShopItem4(CGUIControl* button) {
    static constexpr ExchangeShopRow shop{
        71092, 8990165, kTokenPage, 0, 1140414, 0, false, [](int32_t) { return ExchangePage(3, 110022, 3); },
        [](int32_t npc) { return npc == 4314024 || npc == 4314025 || npc == 4314026 || npc == 4314027 || npc == 4314034; }};
    RunExchange(shop, DialogOf(button), button, shop.token);
}

void TradeEventShopItem(int tradeId, CGUIControl* button) {
    const EventShop* shop = ShopOfTrade(tradeId);
    CGUIDialog* d = DialogOf(button);
    if (!shop || !d) return;
    // For such a shop, a missing list or a negative m_nSelected ends the trade before RunExchange
    // is reached.
    if (shop->needsRow) {
        CGUIControl* list = d->GetControl(shop->row.listId, GUI_CONTROL_LISTBOX_MCOL);
        if (!list || static_cast<CGUIListBoxMCol*>(list)->m_nSelected < 0) return;
    }
    RunExchange(shop->row, d, button, shop->row.token);
}

void StopModeRequest() {
    // Request 832 goes out only while the quiz has its ranking shown; the quiz's state and that
    // mark are both set to 0 first.
    if (!g_pKBQuiz || !g_pKBQuiz->GetRankingShown()) return;
    g_pKBQuiz->SetState(0);
    g_pKBQuiz->SetRankingShown(0);
    SendFieldRequest(832, {{12, 4, 0}});
}

void CloseSlotDialog75041() {
    CGUIDialog& d = g_Dialog75041;
    if (!d.IsVisible()) return;
    // The slots are cleared while the dialog is still visible; a dialog already hidden is left as
    // it is.
    ClearSlotDialog75041();
    d.SetVisible(false);
}

namespace {

// Hides the box the control sits in and drops its temporary controls, as its confirm does.
void PutBoxAway(CGUIControl*& control) {
    CGUIDialog* d = DialogOf(control);
    if (!d) return;
    d->m_bFocus = false;
    d->SetVisible(false);
    // This has to come before RemoveTempControls, since the hovered control may be one of those
    // removed. For the same reason control is set to null at the end, and being a reference it
    // clears the caller's pointer too.
    if (g_pControlMouseOver && g_pControlMouseOver->m_pDialog == d) g_pControlMouseOver = nullptr;
    d->RemoveTempControls();
    control = nullptr;
}

}  // namespace

void OnEventShopEvent(int, int controlId, CGUIControl*& control) {
    // Trade ids have no case in the switch below, so this lookup is their only way in.
    if (ShopOfTrade(controlId)) return TradeEventShopItem(controlId, control);
    switch (controlId) {
    case 16040:
        // The inventory's prompt keeps the slot it asked about with the item use.
        SendFieldRequest(633, {{12, 1, g_ItemUseRemembered.nCell}});
        // Reset only after the request has taken the cell.
        g_ItemUseRemembered.nCell = 0;
        PutBoxAway(control);
        break;
    case 18046:
        if (control && control->m_pDialog) {
            SendFieldRequest(612, {{12, 1, 255}, {13, 1, g_ItemUseRemembered.nCell}});
            // The soul list the server answers with opens the soul panel on the new soul.
            g_VLMSoulPanel.m_bJustGained = 1;
            PutBoxAway(control);
        }
        // The hover is dropped even when there was no control and nothing was sent, whereas
        // PutBoxAway drops it only for its own dialog.
        g_pControlMouseOver = nullptr;
        break;
    case 71079: ExchangeEventShopItem3(control); break;
    case 71094: ExchangeEventShopItem4(control); break;
    case 71080: case 71095: case 71602: case 71621: case 71639: case 71667: case 71672: LeaveExchangeShop(control); break;
    case 71083: EnterInfinityDungeon(); break;
    case 71084: StepInfinityRankPage(-1); break;
    case 71085: StepInfinityRankPage(+1); break;
    case 71097: {
        HideControlDialog(control);
        // A mode of 0 means that the active window has no item panel to start, so the prompt just
        // closes.
        if (const int mode = ItemPanelModeOf(GetActiveWindowMode())) ConfirmItemPanelStart(mode);
        break;
    }
    case 71104: HideControlDialog(control); break;
    case 71116:
        if (g_pKBQuiz) g_pKBQuiz->SendQuestion();
        break;
    case 71121:
        if (g_pKBQuiz) g_pKBQuiz->SendAnswer();
        break;
    case 71147:
        // The question is closed first, and it closes even when StopModeRequest finds no ranking
        // to stop.
        CloseControlDialog(control);
        StopModeRequest();
        break;
    case 71148: CloseControlDialog(control); break;
    case 71301:
        // The messenger window's first tab: the friend page.
        if (control && control->m_pDialog) g_MyStage.ShowCommunityPage(control->m_pDialog, 0, false);
        break;
    case 71240:
        // The hover state has to be cleared first, because PutBoxAway sets control to null.
        if (control) control->m_bMouseOver = false;
        PutBoxAway(control);
        break;
    default: break;  // 71145, 71162, 71163: the click sound alone
    }
}
