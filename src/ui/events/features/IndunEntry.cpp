/*
 * Sorts the clicks of dialog 37899 by control id. Closing, categories and pages go straight to the
 * hell window's functions, while an entry click fills the texts and item slots from the entry's
 * table record and then becomes the selected entry. The warp and enter buttons act first and reset
 * the dialog's state afterwards.
 */
#include "ui/events/features/IndunEntry.h"

#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "ui/DungeonWindow.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/LeavingSequences.h"
#include "ui/handlers/auction/HellWindow.h"

int g_nIndunSelectedEntry = 0;
int32_t g_nIndunItem1 = -1, g_nIndunItem2 = -1;
IndunPick g_IndunPick;

namespace {

constexpr int kIndunClose = 37900, kIndunFirstCategory = 37901, kIndunLastCategory = 37904;
constexpr int kIndunFirstPage = 37905, kIndunLastPage = 37909;
constexpr int kIndunFirstText = 37910, kIndunTexts = 5;
constexpr int kIndunEntrySlot = 37915, kIndunSecondSlot = 37916;
constexpr int kIndunWarpStage = 37917, kIndunEnter = 37918;
constexpr int kIndunFirstEntry = 38100, kIndunLastEntry = 38131, kIndunDeadEntry = 38124;
constexpr int kIndunTradeRefusal = 1042022;

void ShowIndunSlot(int id, int32_t item) {
    if (auto* s = static_cast<CGUISlot*>(g_Dialog37899.GetControl(id, GUI_CONTROL_SLOT))) s->SetSlot(item, -1, -1);
}

// What a warp or an entry leaves behind: the first category, the pick and the items cleared,
// the dialog put away.
void ResetIndunAfterLeaving() {
    SelectHellTab(kIndunFirstCategory);
    g_IndunPick = {};
    g_nIndunItem1 = g_nIndunItem2 = -1;
    // The hover pointer is dropped before the dialog is hidden, so it does not go on naming one of
    // its controls.
    g_pControlMouseOver = nullptr;
    if (g_Dialog37899.IsVisible()) g_Dialog37899.SetVisible(false);
}

}  // namespace

void ShowIndunEntry(int entryId) {
    g_MyStage.SetIndunEntry(entryId);
    if (!g_pIndunUiInfo) return;
    const TB_INDUNUIINFO* rec = g_pIndunUiInfo->FindByControl(entryId);
    if (!rec) return;
    for (int i = 0; i < kIndunTexts; ++i)
        if (auto* s = static_cast<CGUIStatic*>(g_Dialog37899.GetControl(kIndunFirstText + i, GUI_CONTROL_STATIC))) {
            // A text the table lacks blanks its line, so the last entry's wording does not stay.
            const char16_t* t = g_pIndunUiInfo->Text(rec->aszText15[i]);
            s->SetText(t ? t : u"");
        }
    // A slot the entry does not fill is emptied: it would show the last entry's item.
    g_nIndunItem1 = g_nIndunItem2 = -1;
    ShowIndunSlot(kIndunEntrySlot, -1);
    ShowIndunSlot(kIndunSecondSlot, -1);
    // The second item counts only behind a first one: a record with -1 and then an item shows two
    // empty slots.
    if (rec->nEntryItem == -1) return;
    g_nIndunItem1 = rec->nEntryItem;
    ShowIndunSlot(kIndunEntrySlot, g_nIndunItem1);
    if (rec->nSecondItem == -1) return;
    g_nIndunItem2 = rec->nSecondItem;
    ShowIndunSlot(kIndunSecondSlot, g_nIndunItem2);
}

void OnIndunEntryEvent(int, int id, CGUIControl*& control) {
    if (id == kIndunClose) return CloseHellWindow();
    if (id >= kIndunFirstCategory && id <= kIndunLastCategory) return SelectHellTab(id);
    // Turns the ids into pages 1 to 5: 37907 - 37904 gives page 3.
    if (id >= kIndunFirstPage && id <= kIndunLastPage) return SelectHellPage(id - (kIndunFirstPage - 1));
    if (id >= kIndunFirstEntry && id <= kIndunLastEntry) {
        // This id lies inside the entry range but changes neither the shown texts nor the
        // selection.
        if (id == kIndunDeadEntry) return;
        ShowIndunEntry(id);
        g_nIndunSelectedEntry = id;
        return;
    }
    if (id == kIndunWarpStage) {
        WarpHellStage();
        ResetIndunAfterLeaving();
        HideControlDialog(control);
        return;
    }
    if (id != kIndunEnter) return;
    // Returning here skips the reset too, so the dialog stays open with its pick and items.
    if (g_MyInfoState.m_abyModeFlag[0] != 0) return RefuseBox(kIndunTradeRefusal);
    EnterHellDungeon();
    ResetIndunAfterLeaving();
    HideDialogIfShown(40000);
    HideControlDialog(control);
}
