// The FateWar notice: once its delay runs out, laid out for the local player's faction and
// level group and shown in the middle of the screen.
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/FateWarPending.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "objects/jObject_MyPlayer.h"
#include "scenes/MyCharSelect.h"
#include "stage/HudKeysPending.h"
#include "stage/MyStage.h"

namespace {

constexpr int kFateWarNotice = 70635;
constexpr int kFullGroup = 25;

// Levels 40-70, 71-100, 101-130 and 131-194; -1 outside them.
int FateWarLevelGroup(int level) {
    if (level >= 40 && level <= 70) return 0;
    if (level >= 71 && level <= 100) return 1;
    if (level >= 101 && level <= 130) return 2;
    if (level >= 131 && level <= 194) return 3;
    return -1;
}

void ShowControl(CGUIDialog* d, int id, bool shown) {
    if (CGUIControl* c = d->FindControl(id)) c->SetVisible(shown);
}
void SetControlState(CGUIDialog* d, int id, int state) {
    if (CGUIControl* c = d->FindControl(id)) c->m_nState = state;
}

}  // namespace

void MyStage::UpdateFateWarNotice() {
    NoteStep("UpdateFateWarNotice");
    FateWarNoticePending& n = g_FateWarNotice;
    if (!n.bPending) return;
    if (n.nDelay > 0 && --n.nDelay > 0) return;
    // The delay is out: whatever follows, the notice is not tried again.
    n.bPending = 0;
    CGUIDialog* notice = FindGameDialog(kFateWarNotice);
    if (!notice || notice->IsVisible() || g_nTheme == 64 || !m_pMyPlayer) return;
    const int faction = m_pMyPlayer->m_byFaction, group = FateWarLevelGroup(m_pMyPlayer->m_byLevel);
    // Faction 255 (none), or a level outside the groups, shows nothing; so does a full group.
    if (faction > 2 || group < 0 || n.anGroupCount[faction][group] >= kFullGroup) return;
    static constexpr int kFactionState[3] = {0, 2, 4};
    SetControlState(notice, 70636, faction == 2 && n.bSecondFlag ? 5 : kFactionState[faction]);
    SetControlState(notice, 70637, 0);
    ShowControl(notice, 70637, true);
    ShowControl(notice, 70638, true);
    ShowControl(notice, 70641, true);
    const bool channel5 = g_MyCharSelect.GetChannelIndex() == 5;
    ShowControl(notice, 70639, !channel5);
    ShowControl(notice, 70640, channel5);
    if (g_FateWar.GetState() == (channel5 ? 1 : 10)) {
        SetControlState(notice, 70637, 1);
        ShowControl(notice, 70638, false);
    }
    notice->SetLocation((GetScreenWidth() - notice->m_width) / 2, GetScreenHeight() / 2 - notice->m_height + 100);
    notice->SetVisible(true);
    CGUIDialog::ClearFocus();
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    notice->UpdateRects();
}
