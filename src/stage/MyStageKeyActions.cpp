// The action keys of the stage's keyboard: the pet-ride key of the early section, and the
// action section in its order (riding, form blocks, rest, mount, seance, pick-up, hold, buff
// bars, attack and tools).
#include <cstdint>

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CInfinityDungeon.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordGlobals.h"
#include "tables/StringTbl.h"

namespace {

// Turns key presses into a pet ride or an action of the local player, or refuses them with a red
// system message. ProcessKeyInput runs ProcessPetRideKey among its early sections and
// ProcessActionKeys after the NPC dialogue and the quick slots. In both, true ends the key
// handling of this step and false lets the next section run. The checks stand in order of
// precedence, so the first match decides which line the player reads.
bool ActionsPressed(int action) { return g_pInputLayer && g_pInputLayer->IsActionPressed(action); }

// Returns true so that a refusal can show its line and end the step in one return statement.
bool ActionsRedLine(int textId) {
    g_SystemMsg.AddMsg(GetStringText(textId), 255, 0, 0, 1600);
    return true;
}

// The forms and actions in which the action keys do nothing.
bool ActionsBlockedForm(int form, const jObject_MyPlayer& p) {
    if (form == 1 || form == 5 || form == 18 || form == 26 || form == 35 || form == 39) return true;
    const int action = const_cast<jObject_MyPlayer&>(p).GetAction();
    // Action 2 blocks only at skill step 15; at step 14 the keys still act.
    return action == 15 || action == 16 || action == 20 || (action == 2 && p.m_nSkillStep == 15);
}

}  // namespace

bool MyStage::ProcessPetRideKey(jObject_MyPlayer*) {
    if (!ActionsPressed(60) || m_bChatActive || g_bEditFocus) return false;
    // Action 9 or Space pressed in the same step wins over the ride key and swallows it without a
    // message.
    if (ActionsPressed(9) || (g_pInputLayer && g_pInputLayer->IsKeyPressed(0x39))) return true;
    if (ActionsPressed(12)) return ActionsRedLine(1010179);
    if (g_nTheme == 102) return ActionsRedLine(1100166);
    if ((g_nTheme == 100 && ((g_nStage >= 1 && g_nStage <= 4) || g_nStage == 101)) || g_nTheme == 104)
        return ActionsRedLine(1073064);
    if (g_bMyPetFused) return ActionsRedLine(1020054);
    if (CTeamMatch::IsMatchMap(1)) return ActionsRedLine(1074412);
    if (CChaosWar::IsWarMap(g_nTheme, g_nStage)) return ActionsRedLine(1065197);
    if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage)) return ActionsRedLine(1065207);
    if (CInfinityDungeon::IsDungeonMap()) return ActionsRedLine(1074285);
    TogglePetRide();
    return false;
}

bool MyStage::ProcessActionKeys(jObject_MyPlayer* player) {
    if (!player) return true;
    jObject_MyPlayer& p = *player;
    // On a pet only picking up remains; the mount key gets its refusal line.
    if (g_MyStage.IsRidingPet()) {
        PickUpNearbyItem();
        if (ActionsPressed(12)) g_SystemMsg.AddMsg(GetStringText(1010179), 255, 50, 50, 1600);
        return true;
    }
    if (ActionsBlockedForm(m_KeyGame.byForm, p)) return true;
    if (ProcessRestKey(p)) return true;
    if (ProcessMountKey(p)) return true;
    ProcessSeanceKeys(p);
    ProcessPickUpKey(p);
    // Tested after rest, mount, seance and pick-up, so those keep their turn during a hold, while
    // buff bars and attack do not.
    if (m_KeyPlayer.byHold > 0) {
        p.m_fSpeed = 0.0f;
        return true;
    }
    if (ActionsPressed(66)) ToggleBuffBars();
    ProcessAttackKey(p);
    return false;
}
