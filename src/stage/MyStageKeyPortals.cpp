// The down key of the stage's keyboard: portals and warps, guarding, the hop down through a
// platform and the castle-war position report.
#include <cstdint>

#include "core/MapNumbers.h"
#include "features/CTutorial.h"
#include "core/PlayerIndex.h"
#include "core/SceneState.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/input/cInputLayer.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "world/jProject.h"
#include "stage/MyStagePortalState.h"

namespace {

// Gives the down key one meaning per press: a portal first, then the hop through a platform, then
// guarding. ProcessDownKey runs after the climbing section, so a climbing player does not reach
// it. While the key is held it looks for a portal, hops or raises the guard; once it is released
// it lowers the guard. The castle-war report comes last and is sent only if neither a portal nor a
// hop used the press.
constexpr int kDownKeyUp = 0xC8, kDownKeyDown = 0xD0;
constexpr int kDownPadUp = 0, kDownPadDown = 1;
constexpr int kDownHopAction = 11;
constexpr float kDownHopSpeed = -10.0f;
constexpr int kDownHopJumpState = 3;
constexpr int kDownGuideStage = 90, kDownGuideState = 26;
constexpr int kDownCastleBoardState = 10;

bool DownKeyDown(int key) { return g_pInputLayer && g_pInputLayer->IsKeyDown(key); }
bool DownKeyPressed(int key) { return g_pInputLayer && g_pInputLayer->IsKeyPressed(key); }
bool DownPad(int direction) { return g_pInputLayer && g_pInputLayer->IsJoyDirection(direction); }
bool DownPadPressed(int direction) { return g_pInputLayer && g_pInputLayer->IsJoyDirectionPressed(direction); }
void DownHideDialog(int id) {
    if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(false);
}

}  // namespace

bool MyStage::ProcessDownKey(jObject_MyPlayer* player) {
    if (!player || !g_pProject) return false;
    jObject_MyPlayer& p = *player;
    // Forms 4 and 12 turn the keys round: Up is the down key there.
    const bool reversed = m_KeyGame.byForm == 4 || m_KeyGame.byForm == 12;
    const int key = reversed ? kDownKeyUp : kDownKeyDown;
    const int pad = reversed ? kDownPadUp : kDownPadDown;
    // A tutorial lock counts as a released key, so it also takes the branch that lowers a raised
    // guard.
    const bool frozen = TutorialKeysLocked(kTutorialMoveKeys);
    const bool held = !frozen && (DownKeyDown(key) || DownPad(pad));
    bool taken = false, hopped = false;
    if (held) {
        // Counts the steps in which the key is held, not the presses.
        if (g_nStage == kDownGuideStage && m_nEventRoomState == kDownGuideState) ++m_nGuideCounter;
        // A portal answers Down itself (or the pad held down), whatever the form.
        if ((DownKeyPressed(kDownKeyDown) || DownPad(kDownPadDown)) && !m_bChangingStage && g_nScreenAlpha == 0) {
            g_bBlackoutPose = 0;
            // A pending mount request ends the whole step: no portal scan, no report and no
            // walking section.
            if (g_bMountRequestPending) return true;
            if (IsDialogShown(27000)) DownHideDialog(27000);
            // Dialog 27006 goes with the clean-up Escape gives it, which takes 27000 along.
            if (IsDialogShown(27006)) {
                CleanUpClosedDialog(27006);
                // The clean-up empties the lists and hides 27000 but leaves 27006 itself visible,
                // so it is hidden here.
                DownHideDialog(27006);
                DownHideDialog(27000);
            }
            taken = ScanPortals(p);
        }
        const bool free = IsMyPlayerFree(p) && m_NpcKeyPlayer.nStateValue != 3;
        if (!taken && free) {
            // The hop needs action 11 held and a fresh press of the down key; holding both longer
            // does not repeat it.
            if (g_pInputLayer && g_pInputLayer->IsActionDown(kDownHopAction) &&
                (DownKeyPressed(key) || DownPadPressed(pad))) {
                p.SetSpeed(kDownHopSpeed);
                p.SetJumpState(kDownHopJumpState);
                hopped = true;
            } else if (m_KeyPlayer.bMounted || g_MyInfoState.m_aEquip[0].nItemID > 0) {
                // Guarding needs a mount or an item in equipment slot 0. It is set again in each
                // step the key stays held.
                m_KeyPlayer.nDefence = 1;
            }
        }
    } else {
        const int action = p.GetAction();
        // The hold is cleared first so that the guard can fall in the same step. In action 0 with
        // both set, both end at 0; in action 5 the hold stays and keeps the guard up.
        if ((action == 0 || action == 9) && m_NpcKeyPlayer.bDefenceHold) {
            m_NpcKeyPlayer.bDefenceHold = 0;
            m_NpcKeyPlayer.fDefenceValue = 0.0f;
        }
        if (m_KeyPlayer.nDefence && !m_NpcKeyPlayer.bDefenceHold) m_KeyPlayer.nDefence = 0;
    }
    // Only the player the event board tracks reports, standing still, and once per press of Down
    // itself.
    if (m_nCastleWarState >= 2 && m_EventBoardA.GetTrackedId() == g_nMyPlayerIndex &&
        m_EventBoardA.m_nState == kDownCastleBoardState && !m_bTimedBarActive && !taken && !hopped &&
        DownKeyPressed(kDownKeyDown) && p.m_fSpeed == 0.0f) {
        PKT_CASTLE_POS_REQ report;
        report.Init();
        // A double takes eight bytes, so X at offset 12 ends where Y begins at 20.
        report.Set<double>(12, p.GetX());
        report.Set<double>(20, p.GetY());
        g_FieldServer.Send(report.Data(), PKT_CASTLE_POS_REQ::kSize);
    }
    // Even a portal or a hop lets the jump and walk section run after it.
    return false;
}
