// The item-use answers that test before they send: the relation item, the world map's move item
// and the find-item action.
#include "ui/events/services/ItemUseAnswers.h"

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "protocol/FieldSenders.h"
#include "stage/MyStage.h"
#include "ui/GameLookups.h"
#include "ui/ItemUseState.h"
#include "ui/InvenGridState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/services/ItemUseAnswersPending.h"

namespace {

constexpr int32_t kRelationItem = 8892001, kFindItem = 8841019;

// The Duder Avoruv Eva maps: themes 301-310, stages 0-3.
bool OnDuderMap() { return g_nTheme >= 301 && g_nTheme <= 310 && g_nStage >= 0 && g_nStage <= 3; }

const _ITEM_INFO* RememberedItem() {
    const int page = g_nUsePage, slot = g_ItemUseRemembered.nCell;
    if (page < 1 || page > MyInfoState::kInvenPages || slot < 0 || slot >= MyInfoState::kInvenSlots) return nullptr;
    return &g_MyInfoState.m_aInven[page - 1][slot];
}

}  // namespace

void UseRelationItem() {
    const ItemUseAnswersPending& p = g_ItemUseAnswersPending;
    if (OnDuderMap()) return RefuseBox(1065207);
    if (p.nRelationMode == 0 || p.nRelationMode == 1) return RefuseBox(1041065);
    const _ITEM_INFO* item = RememberedItem();
    const bool usable = item && (item->nItemID == kRelationItem ? p.nRelationCount > 0 : item->sCount >= 1);
    if (!usable) return RefuseBox(1010069);
    SendItemUse(g_nUsePage, g_ItemUseRemembered.nCell);
}

void SendWorldMapMove(CGUIControl*& control) {
    MyStage& s = g_MyStage;
    const int theme = s.m_nMapItemTheme, stage = s.m_nMapItemStage;
    if ((theme == 23 && stage == 17) || (theme == 35 && (stage == 2 || stage == 3))) {
        CloseControlDialog(control);
        return RefuseBox(1073124);
    }
    SendFieldRequest(919, {{12, 4, theme}, {16, 4, stage}});
    s.m_nMapItemId = s.m_nMapItemTheme = s.m_nMapItemStage = -1;
    if (control && control->m_pDialog) control->m_pDialog->m_nUserValue = 0;
    HideControlDialog(control);
}

void SendFindItemUse() {
    int last = -1;
    for (int slot = 0; slot < MyInfoState::kInvenSlots; ++slot)
        if (g_MyInfoState.m_aInven[2][slot].nItemID == kFindItem) last = slot;
    if (last < 0) return;
    SendFieldRequest(780, {{12, 1, g_ItemUseAnswersPending.byFindItemPage}, {13, 1, g_ItemUseRemembered.nCell}, {14, 1, last}});
}
