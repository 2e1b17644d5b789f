// What monsters, effects and handlers ask the local player: whether it can be hit, the damage
// share of another player's effect, the wall-slam distance, the special mode, the balloon's
// text style and the Musa aura of the current frame's boxes.
#include <algorithm>
#include <cmath>

#include "features/CTeamMatch.h"
#include "features/yut/CYutNori.h"
#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/BalloonTextStyle.h"
#include "media/device/jSpriteFrame.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "core/PlayerIndex.h"
#include "platform/Crt.h"
#include "stage/StagePlayerValues.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Linear scan over a short list; an empty list matches nothing and gives false.
bool OneOfMyPlayerChecks(int v, std::initializer_list<int> ids) {
    for (int i : ids)
        if (i == v) return true;
    return false;
}

}  // namespace

// Two separate rule lists follow, and the strict one is not simply the other plus more. Skill 115
// and the hide state block only the non-strict form, while riding, the kite flag, the board games,
// an open shop and duel mode block only the strict one. A true answer from one form therefore says
// nothing certain about the other.
bool jObject_MyPlayer::IsHittable(bool strict) {
    const int skill = m_nSkillID;
    const int action = GetAction();
    const bool yut = g_YutNori.m_nBoardState != 0 || g_YutNori.m_bBoardActive != 0;
    const bool stealthed = (skill == 31304 || skill == 32304) && IsStealth();
    // These three tests hold for both forms, so they come before the split.
    if (g_MyInfoState.m_nHP <= 0 || m_nProtectSteps > 0 || m_bDead == 1) return false;
    if (!strict) {
        if (GetCountdown() != 0) return false;
        // A hide state protects only outside player fights. With m_cHideState 1 and g_nPvpMode 2
        // the player goes on to the remaining tests; with no match map, mode 0 and phase 0 it
        // returns false here.
        if (m_cHideState != 0 && !(g_nPvpMode == 2 || CTeamMatch::IsMatchMap(1) || g_nPvpPhase >= 2)) return false;
        if (m_bSliding || m_cSpecialMode == 3) return false;
        if (skill == 32201 || stealthed) return false;
        if (g_MyInfoState.m_bHidden || action == 25 || action == 26) return false;
        if (OneOfMyPlayerChecks(skill, {10308, 11308, 115, 10509, 11509, 33105, 13511, 14511})) return false;
        // Only -1 passes; 0 already counts as a state and blocks the hit.
        if (m_nMusaState != -1) return false;
        if (OneOfMyPlayerChecks(skill, {13108, 53505, 13309, 14309}) || yut) return false;
        return skill != 14108 && skill != 53402;
    }
    // In the strict form a guard mode above 0 lifts the countdown's protection, which the
    // non-strict form never does.
    if (GetCountdown() != 0 && m_cGuardMode <= 0) return false;
    if (m_bSliding || m_bRiding || m_cSpecialMode == 3) return false;
    if (skill == 32201 || stealthed) return false;
    if (g_MyInfoState.m_bHidden || m_byKiteFlag == 1 || action == 25 || action == 26) return false;
    if (m_cBoardGameA != -1 || m_cBoardGameB != -1) return false;
    if (OneOfMyPlayerChecks(skill, {10308, 11308, 10509, 11509, 33105, 13511, 14511})) return false;
    // No shop has been opened since the player was made while the kind is still -1, the way the
    // sign's drawing reads it too: only a kind other than 0 and -1 is an open shop.
    const bool shopOpen = m_nShopKind != 0 && m_nShopKind != -1;
    if (shopOpen || m_bDuelMode || m_nMusaState != -1) return false;
    if (OneOfMyPlayerChecks(skill, {13108, 53505, 13309, 14309}) || yut) return false;
    return skill != 14108 && skill != 53402;
}

// damage is changed in place and cut toward zero. A null effect leaves it as it was, and so does
// another player's effect when no project exists or no player slot carries the owner's id.
void jObject_MyPlayer::ScaleDamageByAttacker(jObject_Effect* effect, int& damage) {
    if (!effect) return;
    const int owner = effect->m_nServerId;
    if (owner == g_nMyPlayerIndex) damage = static_cast<int>(damage * 0.22f);
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // The first slot with the owner's id ends the search, so a second slot with the same id
        // could not scale the damage again.
        if (!p || p->m_nServerId != owner) continue;
        // The share follows the weapon the attacker wears now, not when the effect was made. A
        // damage of 1005 becomes 190 for type 7 (0.19) and 221 for a type in none of the lists
        // (0.22).
        const int t = GetWeaponType(p->m_AvatarWeapon.m_nItemId);
        float f = 0.22f;
        if (OneOfMyPlayerChecks(t, {2, 3, 10, 11}))
            f = 0.2f;
        else if (OneOfMyPlayerChecks(t, {5, 6, 8, 12, 13, 14}))
            f = 0.21f;
        else if (t == 7 || t == 15)
            f = 0.19f;
        damage = static_cast<int>(damage * f);
        return;
    }
}

// Only the horizontal distance counts, and the bound is exclusive: 99.9 away is near, 100 is not.
bool jObject_MyPlayer::IsNearWallSlam() { return std::fabs(GetX() - m_nWallSlamX) < 100.0; }

void jObject_MyPlayer::SetSpecialMode(int8_t mode) {
    // The burst is spawned on each call with mode 1 or 5, even if that mode is already set, and
    // before the member takes the new value.
    if (mode == 1) SpawnBoxParticles(0, 10, 2.4f);
    if (mode == 5) SpawnBoxParticles(0, 15, 3.0f);
    m_cSpecialMode = mode;
}

bool jObject_MyPlayer::SetBalloonTextStyle() {
    return FindBalloonTextStyle(m_nBalloonItem, m_cBalloonSize, m_dwBalloonTextColor, m_nBalloonTextValue);
}

void jObject_MyPlayer::EmitMusaAura() {
    // The manager is made and started on the first call and kept for later ones, even if that call
    // then returns without emitting.
    if (!m_pMusaParticles) {
        m_pMusaParticles = new CParticleManager;
        m_pMusaParticles->Start();
    }
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    jSpriteFrame* frame = GetFrameSprite();
    RECT screen;
    if (!map || !frame || !GetScreenRect(map->GetViewRect(), &screen)) return;
    const int8_t dir = GetDirection();
    const int cx = static_cast<int>(map->GetCameraX()), cy = static_cast<int>(map->GetCameraY());
    // Adding the camera turns a screen point into a map point, and adding these negated
    // coordinates leaves an offset from the player. Screen 400, camera 1000 and player 1390 give
    // 10.
    const int rx = static_cast<int>(-GetX()), ry = static_cast<int>(-GetY());
    for (size_t i = 0; i < frame->m_BodyBoxes.size(); ++i) {
        const jBox b = frame->GetBox(static_cast<int>(i), GetScale(), dir);
        // Only a box empty in both directions is skipped. One that is flat in a single direction
        // goes on, and its zero size is raised to 1 below because the remainder by zero is
        // undefined.
        if (b.left == b.right && b.top == b.bottom) continue;
        const int edge = dir == -1 ? screen.right : screen.left;
        const int X1 = b.left + edge, X2 = b.right + edge, Y1 = b.top + screen.top, Y2 = b.bottom + screen.top;
        int w = X2 - X1, h = Y2 - Y1;
        if (w == 0) w = 1;
        if (h == 0) h = 1;
        int px = X1 + cx + plat::Rand() % w;
        int py = Y1 + cy + plat::Rand() % h;
        px += rx;
        py += ry;
        // About one box in four emits per call. The position's two random numbers are drawn before
        // this test, so they are used up either way.
        if (plat::Rand() % 4 == 0)
            m_pMusaParticles->AddEffect(1010, GetEffectSprite(2257), GetEffectMotion(2257), 0, static_cast<float>(px),
                                        static_cast<float>(py + 5), 1, -1.5f, 0, false, 0, 0.0f, 1.0f, 0.0f, 1.0f, 1,
                                        true);
    }
}
