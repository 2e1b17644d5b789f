#include "ui/events/features/IndunEntry.h"

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "ui/DungeonWindow.h"
#include "ui/GameDialogs.h"
#include "ui/GuiHandlers2Pending.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/LeavingSequences.h"

int g_nIndunSelectedEntry = 0;
int32_t g_nIndunItem1 = -1, g_nIndunItem2 = -1;
IndunPick g_IndunPick;

namespace {

constexpr int kClose = 37900, kFirstCategory = 37901, kLastCategory = 37904;
constexpr int kFirstPage = 37905, kLastPage = 37909;
constexpr int kFirstText = 37910, kTexts = 5;
constexpr int kEntrySlot = 37915, kSecondSlot = 37916;
constexpr int kWarpStage = 37917, kEnter = 37918;
constexpr int kFirstEntry = 38100, kLastEntry = 38131, kDeadEntry = 38124;
constexpr int kTradeRefusal = 1042022;

void ShowInSlot(int id, int32_t item) {
    if (auto* s = static_cast<CGUISlot*>(g_Dialog37899.GetControl(id, GUI_CONTROL_SLOT))) s->SetSlot(item, -1, -1);
}

// What a warp or an entry leaves behind: the first category, the pick and the items cleared,
// the dialog put away.
void ResetAfterLeaving() {
    SelectHellTab(kFirstCategory);
    g_IndunPick = {};
    g_nIndunItem1 = g_nIndunItem2 = -1;
    g_pControlMouseOver = nullptr;
    if (g_Dialog37899.IsVisible()) g_Dialog37899.SetVisible(false);
}

}  // namespace

void ShowIndunEntry(int entryId) {
    g_MyStage.SetIndunEntry(entryId);
    if (!g_pIndunUiInfo) return;
    const TB_INDUNUIINFO* rec = g_pIndunUiInfo->FindByControl(entryId);
    if (!rec) return;
    for (int i = 0; i < kTexts; ++i)
        if (auto* s = static_cast<CGUIStatic*>(g_Dialog37899.GetControl(kFirstText + i, GUI_CONTROL_STATIC)))
            if (const char16_t* t = g_pIndunUiInfo->Text(rec->aszText15[i])) s->SetText(t);
            else s->SetText(u"");
    g_nIndunItem1 = g_nIndunItem2 = -1;
    if (rec->nEntryItem == -1) return;
    g_nIndunItem1 = rec->nEntryItem;
    ShowInSlot(kEntrySlot, g_nIndunItem1);
    if (rec->nSecondItem == -1) return;
    g_nIndunItem2 = rec->nSecondItem;
    ShowInSlot(kSecondSlot, g_nIndunItem2);
}

void OnIndunEntryEvent(int, int id, CGUIControl*& control) {
    if (id == kClose) return CloseIndunDialog();
    if (id >= kFirstCategory && id <= kLastCategory) return SelectHellTab(id);
    if (id >= kFirstPage && id <= kLastPage) return SelectHellPage(id - (kFirstPage - 1));
    if (id >= kFirstEntry && id <= kLastEntry) {
        if (id == kDeadEntry) return;
        ShowIndunEntry(id);
        g_nIndunSelectedEntry = id;
        return;
    }
    if (id == kWarpStage) {
        WarpIndunStage();
        ResetAfterLeaving();
        HideControlDialog(control);
        return;
    }
    if (id != kEnter) return;
    if (g_nTradeState != 0) return RefuseBox(kTradeRefusal);
    EnterIndun();
    ResetAfterLeaving();
    HideDialogIfShown(40000);
    HideControlDialog(control);
}
