// The walking keys of the stage's keyboard: both directions or none stop the player; a walk
// closes the windows that walking closes, turns the player and sets its walk speed by map,
// mount, walking skill, form and slow flags.
#include <cstdint>

#include "core/MapNumbers.h"
#include "features/CTutorial.h"
#include "features/CWedding.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/CSeanceAlbum.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/input/cInputLayer.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/StageKeyLocks.h"
#include "ui/CGUIListControl.h"
#include "ui/CWindowMode.h"
#include "ui/ItemWindowPanels.h"
#include "ui/NpcDialog.h"
#include "ui/PreviewMap.h"

namespace {

constexpr int kWalkLeft = 0xCB, kWalkRight = 0xCD, kWalkUp = 0xC8, kWalkDown = 0xD0;

bool WalkKeyDown(int key) { return g_pInputLayer && g_pInputLayer->IsKeyDown(key); }
bool WalkPadDown(int direction) { return g_pInputLayer && g_pInputLayer->IsJoyDirection(direction); }

bool WalkArrowPressed() {
    const cInputLayer* in = g_pInputLayer;
    return in && (in->IsKeyPressed(kWalkLeft) || in->IsKeyPressed(kWalkRight) || in->IsKeyPressed(kWalkUp) ||
                  in->IsKeyPressed(kWalkDown));
}

constexpr int kWalkRewardButton = 16014;

void WalkHide(int dialog) {
    if (CGUIDialog* d = FindGameDialog(dialog); d && d->IsVisible()) d->SetVisible(false);
}

// A list of the dialog loses its selection, whichever kind of list it is.
void WalkDeselect(int dialog, int list) {
    CGUIDialog* d = FindGameDialog(dialog);
    CGUIControl* c = d ? d->FindControl(list) : nullptr;
    if (auto* box = dynamic_cast<CGUIListBox*>(c)) box->m_nSelected = -1;
    else if (auto* control = dynamic_cast<CGUIListControl*>(c)) control->m_nSelected = -1;
}

bool WalkSlowForm(uint8_t form) { return form == 8 || form == 12 || form == 28; }

}  // namespace

void MyStage::CloseWalkingWindows() {
    // 27000, 27010 and 24000 each take the window 33000 shown over them along.
    for (int dialog : {27000, 27010, 24000}) {
        if (!IsDialogShown(dialog)) continue;
        WalkHide(33000);
        WalkHide(dialog);
        if (dialog == 27000) WalkDeselect(27000, 27004);
    }
    // Dialog 27006 goes with the clean-up Escape gives it (its lists, the chat's scroll).
    if (IsDialogShown(27006)) CleanUpClosedDialog(27006);
    WalkHide(27006);
    WalkHide(40000);
    if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
    g_SeanceAlbum.Show(false);
    if (CGUIButton* reward = g_NpcDialog.GetButton(kWalkRewardButton)) reward->m_bPressed = false;
    for (int dialog : {16010, 14961}) WalkHide(dialog);
    for (auto [dialog, list] : {std::pair{70344, 70348}, std::pair{70366, 70370}, std::pair{70378, 70382}}) {
        WalkHide(dialog);
        WalkDeselect(dialog, list);
    }
    if (!m_bWarehouseLock) {
        WalkHide(70385);
        m_nPendingWarehouseIndex = -1;
    }
    CloseWalkingItemWindow();
}

// The item service window 800000 closes with its mode, unless an item is still on its way or one
// of its companion panels is up.
void MyStage::CloseWalkingItemWindow() {
    CWindowMode* active = nullptr;
    for (CWindowMode* mode : g_WindowModeList)
        if (mode && mode->m_bOpen) active = mode;
    if (!active || g_abPendingState[0] == 1 || IsItemWindowCompanionShown()) return;
    if (CGUIDialog* window = FindGameDialog(800000)) {
        for (int slot = 800001; slot <= 800007; ++slot)
            if (CGUISlot* s = window->GetSlot(slot)) s->SetSlot(-1, -1, -1);
        if (CGUIComboBox* combo = window->GetComboBox(800017)) combo->RemoveAllItems();
    }
    WalkHide(70891);
    WalkHide(800018);
    WalkHide(800000);
    active->m_bOpen = 0;
    g_MyInfoState.ResetSessionState();
}

float MyStage::ComputeWalkSpeed(const jObject_MyPlayer& player, float current) {
    // A skill that holds the pace moves the player at the fixed speed, whatever the map and form.
    if (m_bFixedSpeed) return m_fReportValue = 9.5f;
    const bool mounted = m_KeyPlayer.bMounted != 0;
    const float base = g_MyInfoState.GetMoveSpeed();
    if (g_nTheme == 0) return m_bRunMode ? 9.0f : base;
    if (m_bCashShopOpen) return 7.0f;
    const bool slowForm = WalkSlowForm(m_KeyPlayer.bySlowForm);
    if (IsWhisperOfMonsterField(g_nTheme, g_nStage)) {
        if (slowForm) return ((mounted ? 9.0f : 7.0f) + 2.0f) * 0.5f;
        return mounted ? 11.0f : 9.5f;
    }
    const _SKILL_INFO* skill = g_MyInfoState.FindSkill(mounted ? 101 : 1);
    if (skill && (skill->nSkillID <= 0 || (!mounted && !skill->bValue3))) skill = nullptr;
    const float level = skill ? static_cast<float>(skill->cLevel) : 0.0f;
    const float bonus = !mounted && g_MyInfoState.HasDecorationItem() ? 0.5f : 0.0f;
    const bool slowFlag = m_KeyPlayer.abSlow[0] || m_KeyPlayer.abSlow[1] || m_KeyPlayer.abSlow[2];
    float v = current;
    if (slowForm && mounted) {
        if (skill) v = ((level - 1.0f) * 0.5f + 9.0f) * 0.5f;
    } else if (slowForm) {
        if (skill) {
            v = ((level - 1.0f) * 0.5f + 7.0f) * 0.5f + bonus;
            if (slowFlag) v *= 0.5f;
        } else {
            v = base * (slowFlag ? 0.25f : 0.5f);
        }
    } else if (slowFlag) {
        v = base;
    } else if (mounted) {
        if (skill) v = (level - 1.0f) * 0.5f + 9.0f;
    } else {
        v = skill ? (level - 1.0f) * 0.5f + 7.0f + bonus : base;
        // The tutorial hears which way the player walks: event 2 to the right, 1 to the left.
        if (IsPreviewMap() && g_pTutorial) g_pTutorial->SetEvent(player.m_chDirection == 1 ? 2 : 1, 1);
    }
    m_fReportValue = v;
    return v;
}

bool MyStage::WeddingWindowShown() const { return g_pWedding && g_pWedding->m_CardDlg.IsVisible(); }

int MyStage::MyWeddingValue() { return g_pMyPlayer ? g_pMyPlayer->m_nWeddingRole : 0; }

bool MyStage::ProcessWalkKeys(jObject_MyPlayer& p) {
    const bool left = WalkKeyDown(kWalkLeft), right = WalkKeyDown(kWalkRight);
    const bool padLeft = WalkPadDown(2), padRight = WalkPadDown(3);
    if ((left && right) || (padLeft && padRight) || (!left && !right && !padLeft && !padRight)) {
        p.m_fSpeed = 0.0f;
        return false;
    }
    CloseWalkingWindows();
    if (WeddingWindowShown() && (p.m_nWeddingRole == 1 || p.m_nWeddingRole == 2) && WalkArrowPressed())
        return true;
    if (m_nTimedSceneCount > 0 && m_byTimedSceneKind) return true;
    const int action = p.GetAction();
    if (action == 5 || action == 8 || p.m_nBusyValue != 0 || p.m_nActionPhase != 0 || m_KeyPlayer.nDefence != 0 ||
        p.m_nSkillID == 115)
        return false;
    const bool reversed = m_KeyGame.byForm == 4 || m_KeyGame.byForm == 12;
    const int8_t facing = left || padLeft ? -1 : 1;
    p.SetDirection(reversed ? static_cast<int8_t>(-facing) : facing);
    p.m_fSpeed = ComputeWalkSpeed(p, p.m_fSpeed);
    return false;
}
