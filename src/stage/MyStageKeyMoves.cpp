// The movement keys of the stage's keyboard: the blocked states of section 12 (the vehicle's
// arrows, the shop and gathering states, the locks), the toggle-skill cancel of a movement key,
// and the climbing direction.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "features/CTraGrEvent.h"
#include "features/minigame/CMiniGame.h"
#include "gui/CGUIIMEEditBox.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/GatheringMessages.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

// Decides whether the player's state leaves the movement keys free, and turns the player while
// climbing. ProcessBlockedStateKeys is the last early section of ProcessKeyInput, so its true also
// keeps the NPC, action and walking sections from running. ProcessClimbKeys comes later, between
// the action keys and the down key, and keeps the latter from a climbing player. The key constants
// are keyboard scan codes; the helpers report nothing pressed while there is no input layer.
constexpr int kMovesUp = 0xC8, kMovesDown = 0xD0, kMovesLeft = 0xCB, kMovesRight = 0xCD;

bool MovesDown(int key) { return g_pInputLayer && g_pInputLayer->IsKeyDown(key); }

bool MovesArrowPressed() {
    const cInputLayer* in = g_pInputLayer;
    return in && (in->IsKeyPressed(kMovesUp) || in->IsKeyPressed(kMovesDown) || in->IsKeyPressed(kMovesLeft) ||
                  in->IsKeyPressed(kMovesRight));
}

bool MovesPadPressed() {
    const cInputLayer* in = g_pInputLayer;
    if (!in) return false;
    for (int d = 0; d < cInputLayer::kDirections; ++d)
        if (in->IsJoyDirectionPressed(d)) return true;
    return false;
}

bool MovesActionPressed(std::initializer_list<int> actions) {
    if (!g_pInputLayer) return false;
    for (int a : actions)
        if (g_pInputLayer->IsActionPressed(a)) return true;
    return false;
}

void MovesRoseLine(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 255, 50, 50, 1600); }

// A state in which no arrow may move the player: an arrow gives its line, the mount key the
// common refusal, and the call ends.
bool MovesHeldState(int textId) {
    // Both tests run, so an arrow and the mount key pressed together give two lines. The state
    // blocks even when neither is pressed.
    if (MovesArrowPressed()) MovesRoseLine(textId);
    if (MovesActionPressed({12})) MovesRoseLine(1010179);
    return true;
}

}  // namespace

bool MyStage::IsChannelledSkill(int skillId) {
    static constexpr int kChannelled[] = {3,     21104, 21204, 21304, 21404, 21504, 21604, 22104, 22204,
                                          22304, 22404, 22504, 22604, 23104, 23204, 23304, 23404, 23504,
                                          51101, 51201, 51301, 51401, 51501, 51601, 52101, 52201, 52301,
                                          52401, 52501, 52601, 53101, 53201, 53301, 53401, 53501};
    // The table is searched from the start, so its order does not matter; an id outside it is not
    // channelled.
    return std::find(std::begin(kChannelled), std::end(kChannelled), skillId) != std::end(kChannelled);
}

bool MyStage::ProcessBlockedStateKeys(jObject_MyPlayer* player) {
    if (!player) return true;
    jObject_MyPlayer& p = *player;
    if (m_bPetBusy || m_bChatActive || g_bEditFocus) return true;
    if (m_KeyPlayer.bVehicle == 1) {
        // Index 0 is the horizontal axis and index 1 the vertical one. With Up and Right held the
        // pair is 2, -2; releasing Up alone leaves it so, and only releasing all four arrows
        // zeroes both.
        const bool up = MovesDown(kMovesUp), down = MovesDown(kMovesDown);
        const bool left = MovesDown(kMovesLeft), right = MovesDown(kMovesRight);
        // A released arrow keeps its value while another is still held.
        if (up) m_KeyPlayer.anVehicleAxis[1] = -2;
        // Down is written after Up and Right after Left, so the later one wins when opposite
        // arrows are held.
        if (down) m_KeyPlayer.anVehicleAxis[1] = 2;
        if (left) m_KeyPlayer.anVehicleAxis[0] = -2;
        if (right) m_KeyPlayer.anVehicleAxis[0] = 2;
        if (!up && !down && !left && !right) m_KeyPlayer.anVehicleAxis[0] = m_KeyPlayer.anVehicleAxis[1] = 0;
        return true;
    }
    if (m_KeyGame.nShopState == 2) return MovesHeldState(1040012);
    if (g_byFishingStage > 0) return MovesHeldState(1120018);
    if (g_byCollectState > 0) return MovesHeldState(1120051);
    // Unlike the held states above, this phase ends the step only when one of the listed inputs is
    // pressed; Left, Right or Down as keys go on to the checks below.
    if (g_MiniGame.m_nMode == 1 && g_MiniGame.m_nPhase == 1 &&
        (MovesActionPressed({14, 15, 16, 17, 18, 19, 10, 12, 63, 64, 13, 65, 11, 9}) ||
         (g_pInputLayer && (g_pInputLayer->IsKeyPressed(kMovesUp) || g_pInputLayer->IsJoyDirectionPressed(0))))) {
        MovesRoseLine(1030030);
        return true;
    }
    if (IsTraGrGameMap() && g_pTraGrEvent && (g_pTraGrEvent->GetState() == 2 || g_pTraGrEvent->GetState() == 3) &&
        g_pTraGrEvent->bBlocking)
        return true;
    // One link byte other than 255 is enough to block here, whereas the entry checks want both set
    // and dialog 29223 shown.
    if (m_KeyPlayer.byLock || p.GetActivity(0) > 0 || p.GetActivity(1) > 0 ||
        m_abyLinkBytes[0] != 255 || m_abyLinkBytes[1] != 255 || p.m_bDead > 0)
        return true;
    const bool arrow = MovesArrowPressed();
    // The toggle skills are cancelled before the return value is worked out, so an arrow that is
    // then swallowed has still cancelled them.
    if (arrow || MovesPadPressed() || MovesActionPressed({14, 15, 16, 17, 18, 19, 10, 12, 11})) CancelToggleSkills(0);
    // Only arrow keys are swallowed during a channelled skill; a pad direction cancels the toggles
    // but lets the later sections run.
    return arrow && IsChannelledSkill(p.m_nSkillID);
}

bool MyStage::ProcessClimbKeys(jObject_MyPlayer* player) {
    if (!player) return true;
    jObject_MyPlayer& p = *player;
    // Neither on a rope nor climbing: the later sections get the keys. From here on each path
    // returns true, so the down key and walking stay out.
    if (!m_KeyPlayer.bRope && !m_KeyPlayer.abClimb[0] && !m_KeyPlayer.abClimb[1]) return false;
    const int action = p.GetAction();
    // In these states the facing is left alone, but the step still ends.
    if (action == 5 || action == 8 || p.m_nBusyValue != 0 || p.m_nActionPhase != 0 || m_KeyPlayer.nDefence != 0)
        return true;
    const cInputLayer* in = g_pInputLayer;
    if (!in) return true;
    // Left is asked first and wins when both directions are held.
    if (in->IsKeyDown(kMovesLeft) || in->IsJoyDirection(2)) p.SetDirection(-1);
    else if (in->IsKeyDown(kMovesRight) || in->IsJoyDirection(3)) p.SetDirection(1);
    return true;
}
