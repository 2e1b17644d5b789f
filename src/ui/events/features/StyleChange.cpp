/*
 * Handles the buttons of the gender, hair and eye dialogs. The arrows step a preview held by
 * g_MyStage, and nothing is requested until a start button sends it and hides the dialog. The
 * gender dialog opens only after a chain of state and map checks. Hair and eye changes share one
 * request, told apart by g_nStyleKind, which must be set along with the item slot before the start
 * button is pressed.
 */
#include "ui/events/features/StyleChange.h"

#include <initializer_list>

#include "core/MapNumbers.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CInfinityDungeon.h"
#include "game/MyInfoState.h"
#include "stage/MyStage.h"
#include "stage/MyStageQuickSlotState.h"
#include "ui/GuiUtilities.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/LeavingSequences.h"
#include "ui/handlers/travel/FeatureEntries.h"
#include "protocol/GatheringMessages.h"

uint8_t g_nStyleKind = 0;
uint8_t g_nStyleItemSlot = 255;

namespace {

constexpr int kGenderDialog = 37780, kHairDialog = 37792, kEyeDialog = 37801;

// Both stage bounds are included: with {10, 15}, 21, 28 theme 15 stage 28 matches, stage 29 does
// not.
bool OnThemeStages(std::initializer_list<int> themes, int first, int last) {
    for (int t : themes)
        if (g_nTheme == t && g_nStage >= first && g_nStage <= last) return true;
    return false;
}

// The first refusal of the gender change that holds, in their order; 0 when none does.
int GenderChangeRefusal() {
    const MyInfoState& c = g_MyInfoState;
    const int t = g_nTheme, s = g_nStage;
    if (c.m_bWornItemFlagged) return 1073095;
    // Here the listed maps are the ones that allow the change; everywhere else it ends at this
    // text, before the later tests are reached.
    if (!MyInfoState::IsListedMap()) return 210006;
    const int war = g_MyInfoState.m_nGuildWarState;
    if (war == 1 || war == 2) return 1061025;
    if (OnThemeStages({10, 15}, 21, 28)) return 1063021;
    if (CChaosWar::IsWarMap(t, s)) return 1065197;
    if (CChaosServerWar::IsWarMap(t, s) || CChaosServerWar::IsWarLobby(t, s)) return 1065207;
    if (CInfinityDungeon::IsDungeonMap(t, s)) return 1074285;
    // A count of 1 still passes; the refusal starts at 2.
    if (c.m_nPartyStateCount >= 2) return 1060030;
    if (c.m_bWarEventFlag) return 1065055;
    if (c.m_anInteractionState[0] == 2 || c.m_anInteractionState[1] == 2) return 1040007;
    if (g_MyInfoState.m_abyModeFlag[0] > 0) return 210013;
    if (g_byFishingStage > 0) return 1120017;
    if (g_byCollectState > 0) return 1120048;
    return 0;
}

void ShowGameDialog(int id) {
    if (CGUIDialog* d = FindGameDialog(id)) {
        d->SetVisible(true);
        d->UpdateRects();
    }
}

}  // namespace

void OpenGenderChange() {
    // Closed before the checks, so it is gone whether a refusal or the gender dialog follows.
    CloseTopDialog();
    if (const int refusal = GenderChangeRefusal()) return RefuseBox(refusal);
    // The preview is reset before the dialog shows, so steps from an earlier visit do not carry
    // over.
    g_MyStage.ResetGenderPreview();
    ShowGameDialog(kGenderDialog);
}

void ApplyGenderChange() {
    g_MyStage.SendGenderChange();
    HideDialogIfShown(kGenderDialog);
}

void SendStyleChange() {
    // Each field is offset, size and value: kind at 12, slot at 13, two zero bytes at 14, and the
    // previewed style in the four bytes from 16.
    SendFieldRequest(kStyleChangeRequest,
                     {{12, 1, g_nStyleKind}, {13, 1, g_nStyleItemSlot}, {14, 2, 0}, {16, 4, g_MyStage.m_LookPreview.nStyle}});
    // Whichever was open: neither stays up after its start button.
    HideDialogIfShown(kEyeDialog);
    HideDialogIfShown(kHairDialog);
}

void OnStyleChangeEvent(int, int controlId, CGUIControl*& control) {
    MyStage& st = g_MyStage;
    switch (controlId) {
    case 37773: return st.SendFollowRequest();
    case 37779:
        CloseControlDialog(control);
        return OpenGenderChange();
    case 37782: return st.StepGenderEye(-1);
    case 37783: return st.StepGenderEye(1);
    case 37784: return st.StepGenderHair(-1);
    case 37785: return st.StepGenderHair(1);
    case 37786: return st.StepGenderLadder(-1);
    case 37787: return st.StepGenderLadder(1);
    case 37789: return ApplyGenderChange();
    case 37794: return st.StepHairStyle(-1);
    case 37795: return st.StepHairStyle(1);
    // The hair and eye start buttons need no telling apart here, as the kind travels in the
    // request.
    case 37797:
    case 37806: return SendStyleChange();
    case 37800:
    case 37809:
        CloseControlDialog(control);
        return OnCharacterOptionOpen(controlId);
    case 37803: return st.StepEyeStyle(-1);
    case 37804: return st.StepEyeStyle(1);
    default: return;
    }
}
