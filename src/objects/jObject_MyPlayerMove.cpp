// The local player's moves over the tile map: along the surface of its layer, through the air
// with the landing search and the walls, and the warp back when it falls out of the map.
#include <algorithm>
#include <cstdint>

#include "core/MapNumbers.h"
#include "net/CFieldServer.h"
#include "objects/PlayerMoves.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldSenders.h"
#include "ui/PreviewMode.h"
#include "world/MapCell.h"
#include "world/MapMath.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

// What the local player's walk and air move read of it.
struct LocalMoveRules {
    // A reference to the player; the rules object lives only for one move call and holds no state
    // of its own.
    jObject_MyPlayer& p;
    // A knocked back, hit or dead player moves against its facing: facing 1 gives -1, so it slides
    // backwards without turning. The preview's reverse flips once more, and both together cancel
    // out.
    int Direction() const {
        int d = p.GetDirection();
        if (p.GetKnockBack() != 0 || p.m_nHitState == 2 || p.m_bDead) d = -d;
        if (g_pPreview && g_pPreview->bReverse) d = -d;
        return d;
    }
    // Lists the actions and skill steps during which the body may travel along the ground. Actions
    // 15 and 16 are among them, so the knock-back slide moves the player. Action 14 with hit state
    // 1 is held still even when its skill step would allow walking.
    bool Walks() const {
        if (g_pPreview && g_pPreview->bRunning) return false;
        const int a = p.GetAction(), st = p.m_nSkillStep, id = p.m_nSkillID;
        const bool walks = a == 0 || a == 1 || a == 2 || a == 14 || a == 15 || a == 16 || a == 20 || st == 8 ||
                           st == 18 || st == 19 || st == 34 || (a == 11 && (st == 4 || st == 17 || st == 37)) ||
                           ((a == 12 || a == 23 || a == 29 || a == 30 || a == 31) && st == 17) ||
                           (a == 13 && id == 105 && st == 3) || (a == 23 && id == 106 && st == 7);
        return walks && !(a == 14 && p.m_nHitState == 1);
    }
    // The fall action needs a player free of knock-back, hit, death and skill, but the ride state
    // changes even during a knock-back. The slide's end can then see the fall and choose action 4.
    void OffGround() {
        if (p.GetKnockBack() == 0 && p.m_nHitState == 0 && p.m_bDead == 0 && p.m_nSkillStep == 0) p.ChangeAction(4);
        if (p.m_nRideState != 2 && p.m_bDead == 0 && p.m_nSkillStep == 0) p.m_nRideState = 1;
    }
    bool TurnAtLedge(double x, double y, float speed, int d) { return p.TurnAtLedge(x, y, speed, d); }
    void Move(double dx, double dy) { p.MoveWithBlockers(dx, dy); }
    void WallAhead(bool wall) { p.m_bWallStop = wall ? 1 : 0; }
    int JumpState() const { return p.m_nRideState; }
    // Picks the landing action from ride state and fall height. Ride state 2 gives 8 at any
    // height; in ride state 1 a height of 6 gives 2, 3 gives 1 and 0 gives 0. A player busy with a
    // skill, hit, knock-back or death keeps its action and frame.
    void Land(float h) {
        if (p.m_nSkillStep != 0 || p.m_nMotionState != 0 || p.m_nHitState != 0 || p.GetKnockBack() != 0 ||
            p.m_bDead != 0)
            return;
        const int rs = p.m_nRideState;
        const int land =
            rs == 2 || rs == 5 || (rs == 7 && p.m_cSpecialMode != 5) ? 8 : h > 5.0f ? 2 : h > 0.0f ? 1 : 0;
        if (!(p.m_nSkillID == 115 && h <= 0.0f)) p.SetAction(land);
        p.ResetFrame();
        p.ResetFrameDelay();
    }
};

}  // namespace

void jObject_MyPlayer::GroundMove() {
    LocalMoveRules rules{*this};
    playermove::GroundMove(*this, rules);
}

void jObject_MyPlayer::AirMove() {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map) return;
    // This skill step hangs in the air: the speed is zeroed and the fall is skipped.
    if (GetAction() == 12 && m_nSkillStep == 16) {
        SetSpeed(0.0f);
        return;
    }
    if (!m_bAirborne) return;
    LocalMoveRules rules{*this};
    playermove::AirMove(*this, rules, map);
}

// Only stages 4 to 9 of theme 31 are handled, by a warp to stage 3 of the same theme. False means
// nothing was sent and the globals are untouched.
bool jObject_MyPlayer::RequestFallOutWarp() {
    if (g_nTheme != 31 || g_nStage < 4 || g_nStage > 9) return false;
    g_WarpTheme = 31;
    g_WarpStage = 3;
    g_WarpX = 6214;
    g_WarpY = 1032;
    SendWarpRequest();
    return true;
}

// The target is read from the g_Warp globals, so they must be filled before the call. Each value
// is narrowed to 16 bits.
void jObject_MyPlayer::SendWarpRequest() {
    PKT_WARP_REQ r;
    r.Init();
    r.Set<int16_t>(12, static_cast<int16_t>(g_WarpTheme));
    r.Set<int16_t>(14, static_cast<int16_t>(g_WarpStage));
    r.Set<int16_t>(16, static_cast<int16_t>(g_WarpX));
    r.Set<int16_t>(18, static_cast<int16_t>(g_WarpY));
    r.Set<int32_t>(20, 0);
    r.Set<int32_t>(24, 1);
    g_FieldServer.SendWarpReq(r.Data());
}
