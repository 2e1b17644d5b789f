// The item-use answers that test before they send: the relation item, the world map's move item,
// the find-item action, the equipment grade and pair checks and the use of a quantity.
#include "ui/events/services/ItemUseAnswers.h"

#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIInvenListBox.h"
#include "platform/Crt.h"
#include "game/MyInfoState.h"
#include "protocol/FieldSenders.h"
#include "stage/MyStage.h"
#include "ui/GameLookups.h"
#include "ui/ItemUseState.h"
#include "ui/InvenGridState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/CommonUI.h"

namespace {

constexpr int32_t kRelationItem = 8892001, kFindItem = 8841019;
// The page the find-item action remembers: page 3, where the request finds its item; without
// it there, nothing is sent.
constexpr uint8_t kFindItemPage = 3;

// The Duder Avoruv Eva maps: themes 301-310, stages 0-3.
bool OnDuderMap() { return g_nTheme >= 301 && g_nTheme <= 310 && g_nStage >= 0 && g_nStage <= 3; }

const _ITEM_INFO* RememberedItem() {
    const int page = g_nUsePage, slot = g_ItemUseRemembered.nCell;
    // Page and slot come from separate globals, so both are checked before they index the
    // inventory; callers must handle null.
    if (page < 1 || page > MyInfoState::kInvenPages || slot < 0 || slot >= MyInfoState::kInvenSlots) return nullptr;
    return &g_MyInfoState.m_aInven[page - 1][slot];
}

constexpr int kGradeSlot = 16, kPairSlot = 17;

// The item at the remembered target slot of the inventory's selected tab (3 or 4); 0 for none.
int32_t TargetItemOfTab() {
    const CGUIInvenListBox* grid = FindInvenGrid();
    // The tab index counts from 0: index 2 becomes tab 3, which reads m_aInven[2]. Without a grid
    // the tab is 0 and the result is 0.
    const int tab = grid ? grid->GetTabIndex() + 1 : 0;
    const int slot = g_ItemUseRemembered.nCell;
    if ((tab != 3 && tab != 4) || slot < 0 || slot >= MyInfoState::kInvenSlots) return 0;
    return g_MyInfoState.m_aInven[tab - 1][slot].nItemID;
}

int ItemUseGrade(int32_t item) {
    // These three ids do not follow the last-digit rule: 8990158 would give 8 but counts as 5.
    // Another id such as 8990153 gives 3.
    if (item == 8990158 || item == 8990160) return 5;
    if (item == 8990159) return 6;
    return item % 10;
}

// The count held at an inventory page (1-5) and slot; 0 for a place outside the pages.
int ItemUseAnswersChecksHeldCount(int page, int slot) {
    if (page < 1 || page > MyInfoState::kInvenPages || slot < 0 || slot >= MyInfoState::kInvenSlots) return 0;
    const _ITEM_INFO& r = g_MyInfoState.m_aInven[page - 1][slot];
    // A slot without an item counts as 0 whatever its count field holds.
    return r.nItemID > 0 ? r.sCount : 0;
}

}  // namespace

// An empty equipment slot 16 or no target item is refused first. With no stored upgrade the item
// is used at once, without a question.
void CheckEquipGrade() {
    const int32_t item = TargetItemOfTab();
    if (g_MyInfoState.m_aEquip[kGradeSlot].nItemID <= 0 || item <= 0) return RefuseBox(1072035);
    const int32_t stored = g_MyInfoState.m_nStoredUpgrade;
    if (stored == 0) return SendItemUse(g_nUsePage, g_ItemUseRemembered.nCell);
    int storedGrade = stored % 10;
    // Grade 7 ranks as 5: a stored value ending in 7 meets item 8990158, also 5, as equal.
    if (storedGrade == 7) storedGrade = 5;
    const int itemGrade = ItemUseGrade(item);
    // A lower stored grade and an equal one lead to different questions with the same answer kind
    // 38057; a higher stored grade is refused.
    if (storedGrade < itemGrade) AskBox(1073075, 38057);
    else if (storedGrade == itemGrade) AskBox(1072034, 38057);
    else RefuseBox(1072022);
}

void CheckItemPair() {
    const int job = g_MyInfoState.m_cJob1;
    const auto matches = [job](int slot) {
        const int32_t id = g_MyInfoState.m_aEquip[slot].nItemID;
        // The item must be known to the item manager before its job is compared, so an empty slot
        // does not match.
        return g_ItemManager.FindItem(id) != nullptr && GetItemJob(id) == job;
    };
    // A match in slot 17 refuses outright. Slot 16 then decides only which text the question
    // shows.
    if (matches(kPairSlot)) return RefuseBox(1073128);
    AskBox(matches(kGradeSlot) ? 1073129 : 1073119, 70902);
}

void UseItemWithQuantity() {
    // Zeroed so that a missing edit box leaves an empty text, which ends as quantity 1 below.
    char16_t text[16] = {};
    if (CGUIIMEEditBox* edit = g_InputBoxDialog2.GetIMEEditBox(33002)) edit->GetText(text);
    int16_t quantity = static_cast<int16_t>(plat::Wtoi(text));
    if (quantity == 0) quantity = 1;
    PendingQuantityAction& action = g_PendingQuantityAction;
    // With 5 held, 6 is refused and 5 is sent. A refusal leaves the action pending, so the player
    // can enter another quantity.
    if (ItemUseAnswersChecksHeldCount(action.byPage, action.bySlot) < quantity) return RefuseBox(1042044);
    // Copied out first, because the action is cleared before the request is built from these
    // values.
    const int32_t value = action.nValue;
    const uint8_t page = action.byPage, slot = action.bySlot;
    action.nValue = -1;
    // Page 255 lies outside the inventory, so the held count becomes 0 and a repeated answer is
    // refused instead of sent twice.
    action.byPage = action.bySlot = 255;
    SendFieldRequest(35, {{12, 4, value}, {16, 1, page}, {17, 1, slot}, {18, 2, quantity}});
}

void UseRelationItem() {
    const RelationValues& p = kRelationValues;
    // The refusals run in a fixed order, map, mode, then item, so the player sees the first reason
    // that applies.
    if (OnDuderMap()) return RefuseBox(1065207);
    if (p.nMode == 0 || p.nMode == 1) return RefuseBox(1041065);
    const _ITEM_INFO* item = RememberedItem();
    // The relation item is judged by the relation count, not by its stack; another item needs at
    // least one in the slot.
    const bool usable = item && (item->nItemID == kRelationItem ? p.nCount > 0 : item->sCount >= 1);
    if (!usable) return RefuseBox(1010069);
    SendItemUse(g_nUsePage, g_ItemUseRemembered.nCell);
}

void SendWorldMapMove(CGUIControl*& control) {
    MyStage& s = g_MyStage;
    const int theme = s.m_nMapItemTheme, stage = s.m_nMapItemStage;
    // The closed maps are theme 23 stage 17 and theme 35 stages 2 and 3. This path keeps the
    // remembered target, while a sent move clears it.
    if ((theme == 23 && stage == 17) || (theme == 35 && (stage == 2 || stage == 3))) {
        CloseControlDialog(control);
        return RefuseBox(1073124);
    }
    SendFieldRequest(919, {{12, 4, theme}, {16, 4, stage}});
    // Cleared after sending, so the same target is not used for a later move.
    s.m_nMapItemId = s.m_nMapItemTheme = s.m_nMapItemStage = -1;
    // Done before the dialog is hidden, while control still leads to it.
    if (control && control->m_pDialog) control->m_pDialog->m_nUserValue = 0;
    HideControlDialog(control);
}

void SendFindItemUse() {
    int last = -1;
    // No early exit, so the last match wins: with the item in slots 4 and 9, slot 9 is sent.
    for (int slot = 0; slot < MyInfoState::kInvenSlots; ++slot)
        if (g_MyInfoState.m_aInven[2][slot].nItemID == kFindItem) last = slot;
    if (last < 0) return;
    // Two slots go out: the remembered one at byte 13 and the find item's own at byte 14.
    SendFieldRequest(780, {{12, 1, kFindItemPage}, {13, 1, g_ItemUseRemembered.nCell}, {14, 1, last}});
}
