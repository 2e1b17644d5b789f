/*
 * Finds the local player's own pet, puts it into follow mode and shows or hides the pet and toy
 * windows. The control event handler picks the action by control id. Both call paths go through
 * the same ownership check, so a pet that is inactive or belongs to someone else is left alone.
 */
#include "ui/events/windows/PetBar.h"

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "stage/MyStage.h"
#include "stage/PetHold.h"
#include "ui/GameDialogs.h"
#include "ui/handlers/growth/PetModes.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/windows/WindowsKit.h"
#include "world/jProject.h"

namespace {

constexpr int kFollow = 1;

// Below the HUD's two status bars: the character's (18000) and the pet's (18400).
void ToggleUnderStatusBars(CGUIDialog& window) {
    if (window.IsVisible()) {
        window.SetVisible(false);
    } else {
        // The position is worked out at each showing from the current bar heights: bars of 90 and
        // 40 put the window at y 130.
        window.SetLocation(0, GameWindow(18000).m_height + GameWindow(18400).m_height);
        window.SetVisible(true);
    }
    window.UpdateRects();
}

void ClearHover(CGUIControl* control) {
    if (control) control->m_bMouseOver = false;
}

}  // namespace

jObject_PET* OwnPet() {
    // Without a project, an active pet or a player object the result is null, so callers need just
    // one test.
    jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr;
    if (!pet || !pet->m_bActive || !g_pMyPlayer) return nullptr;
    return pet->m_nOwnerId == g_pMyPlayer->m_nServerId ? pet : nullptr;
}

void TogglePetWindow() { ToggleUnderStatusBars(GameWindow(18500)); }
void ToggleToyWindow() { ToggleUnderStatusBars(GameWindow(19300)); }

void CallPetFromBar() {
    jObject_PET* pet = OwnPet();
    if (!pet) return;
    pet->SetMode(kFollow);
    g_MyStage.WritePetStateDebug(1);
}

void CallPetFromWindow() {
    // The lock is tested before the pet, so the notice appears even when the player has no pet
    // out.
    if (g_bPetModeLocked == 1) return NoticeLine(1020054, 255, 0, 0, 1000);
    jObject_PET* pet = g_MyInfoState.m_bLoaded ? OwnPet() : nullptr;
    if (!pet) return;
    pet->SetMode(kFollow);
    ShowPetModeButton(18402, kFollow);
    g_MyStage.WritePetStateDebug(2);
}

void OnPetBarEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 18401: TogglePetWindow(); return;
    case 18411:
        CallPetFromBar();
        // The hover mark is taken off even when no pet answered the call.
        ClearHover(control);
        return;
    case 18514: CallPetFromWindow(); return;
    case 19201: ToggleToyWindow(); return;
    default: return;
    }
}
