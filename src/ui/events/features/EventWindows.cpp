/*
 * Turns the buttons of several small event windows into field requests. OnEventWindowEvent picks a
 * handler by control id; the handler reads its window's row or typed text, checks it against the
 * items or money in g_MyInfoState, and then either sends one request or shows a refusal. The look
 * change works differently: its state lives on between events in g_LookChangeSaved, and
 * CloseLookChange dresses the player from it again.
 */
#include "features/oxquiz/COXQuiz.h"
#include "protocol/CGembleSystem.h"
#include "ui/events/features/EventWindows.h"
#include "ui/handlers/growth/ItemLookHandIns.h"

#include <initializer_list>

#include "core/CLog.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "gui/CGUIInvenListBox.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/ItemUseTrade.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/SharedHandlerOps.h"
#include "ui/events/WarpAnswers.h"
#include "ui/GameLookups.h"
#include "ui/handlers/npc/ListRowRadios.h"

LookChangeSaved g_LookChangeSaved;

namespace {

constexpr uint16_t kRecycleReq = 762, kEventRewardReq = 334, kEventReward2Req = 392, kEventChoiceReq = 467,
                   kNpcDonationRequest = 517;

void ShowEventControl(CGUIDialog& d, int id, bool shown) {
    if (CGUIControl* c = d.FindControl(id)) c->SetVisible(shown);
}
bool EventControlShown(CGUIDialog& d, int id) {
    const CGUIControl* c = d.FindControl(id);
    return c && c->m_bVisible;
}

// The first ticked row of a list control among the first rows, -1 when none.
int FirstTickedEventRow(CGUIDialog& d, int listId, int rows) {
    auto* list = static_cast<CGUIListControl*>(d.GetControl(listId, GUI_CONTROL_LISTCONTROL));
    if (!list) return -1;
    // A row without an item is passed over and does not end the search.
    for (int r = 0; r < rows; ++r)
        if (const ListCtrlItem* item = list->GetItem(r); item && item->bSelected) return r;
    return -1;
}

// The first slot of a page holding an item (-1 none), the count of that slot in `count`.
int FirstTokenSlot(int page, int32_t item, int& count) {
    count = 0;
    // Pages count from 1 here and from 0 in m_aInven, so page 3 reads m_aInven[2]. A page out of
    // range answers -1 with a count of 0.
    if (page < 1 || page > MyInfoState::kInvenPages) return -1;
    for (int s = 0; s < MyInfoState::kInvenSlots; ++s) {
        const auto& slot = g_MyInfoState.m_aInven[page - 1][s];
        if (slot.nItemID == item) {
            // Read as an unsigned 16-bit value, so a stack of 40000 is not taken for a negative
            // number.
            count = static_cast<uint16_t>(slot.sCount);
            return s;
        }
    }
    return -1;
}

bool TokenRoomOn(int page) { return FindEmptyInvenSlot(page) >= 0; }

int ChoiceScriptNpc() {
    int id = 0;
    // Without a script state the id stays 0, and SendEventChoice sends that 0.
    if (!g_pLuaState) return id;
    LuaDispatcher call(g_pLuaState, "getNPCid", 1);
    call.PopInt(id);
    return id;
}

// The recycle row's value when it can be made: it has materials and the last is at hand.
bool RecycleRowValue(const RecipeListEntry* row, int32_t& value) {
    if (!row) return false;
    // Ends on the highest of the nine places that holds a material, and that place's bEnough alone
    // decides. With ids in places 0, 1 and 3, last becomes 3. A row without materials keeps -1 and
    // is turned down before bEnough is read.
    int last = -1;
    for (int m = 0; m < 9; ++m)
        if (row->nMaterialId[m] > 0) last = m;
    if (last < 0 || !row->bEnough[last]) return false;
    value = static_cast<int32_t>(row->adwHeader[0]);
    return true;
}

void HideEventWindowOf(CGUIControl*& control) {
    if (control && control->m_pDialog && control->m_pDialog->IsVisible()) HideControlDialog(control);
}

CGUIIMEEditBox* NpcDonationBox() { return g_Dialog70476.GetIMEEditBox(70481); }

// 70483: the donation window in front of the NPC, its controls made anew. The pictures of its
// own controls are named nowhere, so they have none; the close button is the dialogs' usual one.
void OpenDonationWindow() {
    if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
    CGUIDialog& d = g_Dialog70476;
    if (!d.IsVisible()) {
        d.m_bFocus = false;
        d.SetVisible(true);
    }
    // The old controls go before the same ids are added again, so pressing the button twice does
    // not stack duplicates.
    d.RemoveTempControls();
    d.AddStatic(70477, 15, 303, nullptr, 0, false);
    d.AddStatic(70478, 18, 47, nullptr, 0, false);
    d.AddIMEEditBox(70481, nullptr, 9, 81, 82, 292, 100, 15, false);
    // Placed from the window's width, so it keeps its distance of 30 from the right edge.
    d.AddButton(1, d.m_width - 30, 7, DialogSprite(u"btn_CloseDialog.spr"), 0, false);
    d.AddButton(70479, 60, 346, nullptr, 0, false);
    d.AddButton(70480, 142, 346, nullptr, 0, false);
    d.UpdateRects();
}

}  // namespace

void SendRecycle() {
    CGUIDialog& d = g_Dialog70755;
    CGUIComboBox* view = d.GetComboBox(70760);
    auto* list = static_cast<CGUIListBox*>(d.GetControl(70759, GUI_CONTROL_LISTBOX));
    const RecipeListEntry* row = nullptr;
    if (list) {
        // The combo box tells which view is shown: selection 0, or no combo box at all, reads the
        // second list, and any other selection reads the third.
        if (view && view->m_nSelected != 0) row = list->GetList3Item(list->GetSelectedIndex3(-1));
        else row = list->GetList2Item(list->GetSelectedIndex2(-1));
    }
    int32_t value = 0;
    // A missing list leaves the row null, which ends in the same refusal box as a row that lacks
    // its material.
    if (!RecycleRowValue(row, value)) return RefuseBox(1080101);
    SendFieldRequest(kRecycleReq, {{12, 4, value}});
}

void SendEventReward() {
    // Both tables run in step with the six rows of the list: row 3 needs ten of 8980038 and asks
    // for 9519026. A new row needs an entry in each table and a higher row count in the call
    // below.
    static constexpr int32_t kRewards[6] = {9519021, 9519023, 9519025, 9519026, 9519022, 9519024};
    static constexpr int32_t kRowTokens[6] = {8980038, 8980037, 8980039, 8980038, 8980037, 8980040};
    CGUIDialog& d = g_Dialog24100;
    const int row = FirstTickedEventRow(d, 70307, 6);
    // Undoes the display of an earlier shortage before checking again, so 70310 is back on screen
    // only if this press fails too.
    ShowEventControl(d, 70310, false);
    if (!EventControlShown(d, 70309)) ShowEventControl(d, 70309, true);
    // The test of row has to stand before kRowTokens[row]: with nothing ticked the chain stops
    // there and the table is not read at -1.
    const bool enough = CountItemInPage(8980034, 4) >= 1 && CountItemInPage(8980035, 4) >= 50 &&
                        CountItemInPage(8980036, 4) >= 1 && row >= 0 && CountItemInPage(kRowTokens[row], 4) >= 10;
    if (!enough) {
        ShowEventControl(d, 70309, false);
        ShowEventControl(d, 70310, true);
        return;
    }
    SendFieldRequest(kEventRewardReq, {{12, 4, kRewards[row]}});
}

void SendEventReward2() {
    static constexpr int kCosts[7] = {10, 30, 50, 100, 200, 300, 400};
    CGUIDialog& d = g_Dialog24100c;
    const int row = FirstTickedEventRow(d, 24122, 7);
    if (row < 0) return;
    int count = 0;
    // The request names a single slot, so the cost is held against that stack alone. If the first
    // stack has 30 and a later one 40, row 2 with its cost of 50 is refused.
    const int slot = FirstTokenSlot(3, 8890065, count);
    // The row decides which page must have an empty slot: page 2 for rows 2, 3 and 5, page 4 for
    // row 6, page 3 for the others.
    const int roomPage = (row == 2 || row == 3 || row == 5) ? 2 : row == 6 ? 4 : 3;
    if (slot < 0 || count < kCosts[row] || !TokenRoomOn(roomPage)) {
        ShowEventControl(d, 24197, false);
        ShowEventControl(d, 24198, true);
        return;
    }
    // Sends the cost and not the row number, then the slot and the page searched above: row 4 with
    // its tokens in slot 7 gives 200, 7 and 3.
    SendFieldRequest(kEventReward2Req, {{12, 4, kCosts[row]}, {16, 4, slot}, {20, 4, 3}});
}

void SendEventChoice(int failureStatic) {
    static constexpr int kCosts[7] = {40, 25, 15, 15, 25, 20, 20};
    CGUIDialog& d = g_Dialog24100c;
    const int npc = ChoiceScriptNpc();
    const int ticked = FirstTickedEventRow(d, 70401, 7);
    const int row = ticked < 0 ? 0 : ticked;
    const int cost = ticked < 0 ? 0 : kCosts[ticked];
    // Unlike in SendEventReward2 the stacks are added up, so two stacks of 15 cover a cost of 25.
    // The slot that goes out is the last one holding the token.
    int total = 0, last = -1;
    for (int s = 0; s < MyInfoState::kInvenSlots; ++s) {
        const auto& slot = g_MyInfoState.m_aInven[2][s];
        if (slot.nItemID != 8890102) continue;
        total += static_cast<uint16_t>(slot.sCount);
        last = s;
    }
    if (total < cost) {
        // Removed before it is added, so repeated shortages leave one static 70408 and not a pile
        // of them.
        d.RemoveControl(70408);
        d.AddStatic(70408, 30, 186, nullptr, 0, false);
        ShowEventControl(d, failureStatic, false);
        return;
    }
    SendFieldRequest(kEventChoiceReq, {{12, 4, last < 0 ? -1 : 3}, {16, 4, last}, {20, 4, row}, {24, 4, npc}});
}

void SendDonation() {
    CGUIIMEEditBox* box = NpcDonationBox();
    // Room for 40 characters and the terminator. Without the box the text stays empty and reads as
    // 0, which falls to the minimum check.
    char16_t text[41] = {};
    if (box) box->GetText(text, 41);
    const int32_t amount = plat::Wtoi(text);
    // Money is tested before the minimum: a player with 300 who types 500 gets 1071016, while one
    // with 3000 gets 1140041.
    if (g_MyInfoState.m_i64Money < amount) {
        RefuseBox(1071016);
    } else if (amount < 1000) {
        RefuseBox(1140041);
    } else {
        SendFieldRequest(kNpcDonationRequest, {{12, 4, amount}});
    }
    // Emptied after a refusal as well, so the next amount is typed afresh.
    if (box) box->SetText(u"");
}

void CloseLookChange() {
    CGUIDialog& d = g_Dialog70928;
    if (!d.IsVisible()) return;
    d.SetVisible(false);
    if (CGUISlot* s = d.GetSlot(70933)) s->SetSlot(-1, -1, -1);
    if (CGUIStatic* s = d.GetStatic(70934)) s->SetText(u"");
    if (CGUIInvenListBox* grid = d.GetInvenListBox(70931)) grid->m_nSelected = -1;
    for (int& id : g_anPreviewGridIds) id = 0;
    g_nPreviewGridCount = 0;
    // The window is emptied in any case, but dressing needs both a saved look and a player.
    // Leaving here without a player keeps bSaved set, so the saved look is not lost.
    if (!g_LookChangeSaved.bSaved || !g_pMyPlayer) return;
    MyStage::WornItemSet worn{};
    // The loop runs to kWornItems and indexes anValue with it, so kWornItems must not exceed
    // LookChangeSaved::kValues.
    for (int i = 0; i < MyStage::kWornItems; ++i) worn[static_cast<size_t>(i)] = g_LookChangeSaved.anValue[i];
    g_MyStage.DressMyPlayer(g_pMyPlayer, worn);
    // The next opening previews from the look worn then.
    g_LookChangeSaved.bSaved = false;
}

void OnEventWindowEvent(int, int id, CGUIControl*& control) {
    switch (id) {
    case 70756: return SendRecycle();
    case 70324:
    case 70360: return HideEventWindowOf(control);
    case 70326: return ShowEventControl(g_Dialog24100, 70310, true);
    case 70362: return ShowEventControl(g_Dialog24100b, 70354, true);
    case 70325: return SendEventReward();
    case 70363: return SendEventReward2();
    case 70402: return SendEventChoice(70399);
    case 70518: return SendEventChoice(70520);
    case 70403:
    case 70519: CloseControlDialog(control); return;
    case 70929: return ApplyLookChange();
    case 70930: return CloseLookChange();
    case 70482:
        if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
        SendWarpTo(42, 4, 1955, 1340, 0, 1);
        return;
    case 70483: return OpenDonationWindow();
    case 70479: return SendDonation();
    case 70480:
        if (CGUIIMEEditBox* box = NpcDonationBox()) box->SetText(u"");
        g_Dialog70476.SetVisible(false);
        return;
    case CGembleSystem::kStartId:
        if (g_pGembleSystem) g_pGembleSystem->SendStart();
        return;
    case CGembleSystem::kCloseId:
        if (g_pGembleSystem) g_pGembleSystem->Reset();
        return;
    case 70453:
        if (g_pOXQuiz) g_pOXQuiz->SendQuestionO();
        return;
    case 70454:
        if (g_pOXQuiz) g_pOXQuiz->SendQuestionX();
        return;
    // Three runs of four radio ids share this branch; a radio outside them does nothing until its
    // id is added here.
    default:
        if ((id >= 70311 && id <= 70314) || (id >= 70355 && id <= 70358) || (id >= 70404 && id <= 70407))
            SelectListRowByRadio(id);
        return;
    }
}
