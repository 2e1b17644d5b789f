// Another player's strike motion (action 13), the skill motions 17, 18, 21, 22, 26 and 30 and
// the pose of action 19: the pushes, dashes and character effects of the skill its owner
// started, the particles of a charging or working pose, and the end with the skill-state clear.
#include <cmath>

#include "media/sound/EffectSound.h"
#include "data/M000011Tbl.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/PlayerMoves.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"

namespace {

// Each handler advances one action of another player by testing the frame number together with the
// frame delay, so a push, an effect or a sound belongs to one point of the motion. The skill id
// picks the branch, and m_bSliding marks a slide that carries on from call to call. A motion ends
// through ClearSkillState, through ClearSkillMotion paired with SettleAfterAction, or by changing
// to another action. The skill fields must stay intact until whatever reads them at the end has
// run, since the clearing resets the id, level, targets and effect kinds.
int RPlayerActionPose() { return plat::Rand(); }

// The last frame alone is not enough: with a delay of 1 left the motion still counts as running,
// and it ends once the delay drops below 1.
bool MotionEndPlayerActionPose(jObject& o) { return o.IsLastFrame() && o.GetFrameDelay() < 1; }

bool AtPlayerActionPose(jObject& o, int frame, int left) { return o.GetFrame() == frame && o.GetFrameDelay() == left; }

bool OneOfPlayerActionPose(int v, std::initializer_list<int> ids) {
    for (int id : ids)
        if (v == id) return true;
    return false;
}

// The pose particles' effect of a skill (0 none) and whether they rise around the body (the
// plain pose) or over a wider band on layer 0.
int PoseEffect(int id, bool musa, bool* plain) {
    *plain = false;
    // The plain pose is id 103 in the musa form and id 3 otherwise, so id 3 in the musa form falls
    // through to 0.
    if (id == (musa ? 103 : 3)) {
        *plain = true;
        return 2203;
    }
    if (musa) return id == 108 ? 2521 : 0;
    if (OneOfPlayerActionPose(id, {23104, 23204, 23304, 23404, 23504})) return 2525;
    if (OneOfPlayerActionPose(id, {51101, 51201, 51301, 51401, 51501, 51601})) return 2748;
    if (OneOfPlayerActionPose(id, {52101, 52201, 52301, 52401, 52501, 52601})) return 2749;
    if (OneOfPlayerActionPose(id, {53101, 53201, 53301, 53401, 53501})) return 2755;
    // This has to stay behind the lists above: 23104 also ends in 4 and lies in the range, but has
    // already returned 2525. An id such as 21304 gives 2521 here, and 21305 gives 0.
    if (id >= 20004 && id <= 29994 && id % 10 == 4) return 2521;
    return 0;
}

}  // namespace

// The character effect of a kind at the player, turned to its facing, with its skill.
static jObject_Effect* SkillCharEffect(jObject_Player& p, int kind, int8_t facing) {
    // Creation can yield null, which is passed on to the caller. The direction set afterwards is
    // the player's own, whatever facing was given for the creation.
    jObject_Effect* e = g_MyStage.CreateCharEffect(p.m_nServerId, kind, static_cast<int>(p.GetX()),
                                                   static_cast<int>(p.GetY()), facing, p.m_byLayer, 0, 1);
    if (!e) return nullptr;
    e->SetSkill(p.m_nSkillID, static_cast<uint8_t>(p.m_chSkillLevel));
    e->SetDirection(p.GetDirection());
    return e;
}

// Branches are tried in order on a copy of the skill id, so a later test still sees the id this
// call began with even after a ChangeAction. Slide movement comes before the code that starts a
// slide, so a slide started here first moves on the next call.
void jObject_Player::HandleAction13() {
    const int id = m_nSkillID;
    if (id == 33402 && m_bSliding) {
        // The slide loses 0.4 a call and stays within 0 to 25: a stored 30 gives 25, the next call
        // 24.6, and a stored 0.3 gives 0.
        const float v = std::min(25.0f, std::max(0.0f, m_fAccel - 0.4f));
        m_fSpeed = v;
        m_fAccel = RoundTenth(v);
        // The slide walks like the walk step, kept 25 pixels inside the map's edges; a fast one
        // tests every cell column on its way for walls.
        if (jMap* map = playermove::CurrentMap()) {
            const int d = GetDirection();
            const double x = GetX(), y = GetY(), tx = x + v * d;
            const RECT& b = map->GetBounds();
            const int layer = m_byLayer;
            // The step is dropped, not shortened, when its target leaves the margin or there is no
            // ground under the feet. On a map 1000 wide, targets from 25 to 975 pass.
            if (tx >= 25 && tx <= (b.right - b.left) - 25 && map->IsOnGround(layer, x, y + 1)) {
                bool wall = false;
                if (v >= 32.0f) {
                    for (int c = static_cast<int>(x) / 32; !wall && c != static_cast<int>(tx) / 32 + d; c += d)
                        wall = playermove::Wall(map->GetTileAttr(layer, c * 32 + 16, static_cast<int>(y - 1)));
                } else if (playermove::LeavesCell(x, (v + 1) * d)) {
                    // The probe looks one pixel beyond the step, in the row above the feet: from x
                    // 100 at speed 10 facing left it reads x 89, which is already in the next cell
                    // column.
                    wall = playermove::Wall(map->GetTileAttr(layer, static_cast<int>(x + (v + 1) * d),
                                                             static_cast<int>(y - 1)));
                }
                if (!wall) {
                    const MapStep s = map->GetGroundStep(layer, x, y + 1, v, static_cast<int8_t>(d));
                    MoveBlocked(s.dx, s.dy);
                }
            }
        }
    } else if (m_bSliding) {
        SlideDecay(0.3f);
    }
    if (OneOfPlayerActionPose(id, {1002, 10211, 11211, 13209, 14209}) && AtPlayerActionPose(*this, 2, 3)) {
        SkillCharEffect(*this, 2613, 1);
        // The push goes against the facing and grows with the range step: 3 gives 150.
        DashStep(m_byRangeStep * 50, -GetDirection());
    }
    if (id == 33402 && AtPlayerActionPose(*this, 1, 1) && g_M000011Tbl.Find(id)) {
        // The slide speed comes from the skill file; the slide step caps it at 25 anyway, but a
        // value that is not a number would stay one.
        const float v = SkillRowValue(id, 6, m_chSkillLevel);
        m_bSliding = 1;
        m_fAccel = std::isfinite(v) ? v : 0.0f;
    }
    if ((id == 53202 || id == 53203) && AtPlayerActionPose(*this, 1, 1)) {
        SkillCharEffect(*this, 2628, GetDirection());
        DashStep(m_byRangeStep * 50, -GetDirection());
    }
    if (id == 33208) {
        SkillCharEffect(*this, 2627, GetDirection());
        if (AtPlayerActionPose(*this, 2, 3)) {
            // This dash goes along the facing, unlike the pushes above, and hands the motion over
            // to action 27.
            DashStep(m_byRangeStep * 80, GetDirection());
            ChangeAction(27);
        }
    }
    // Skill 106 ends in the stance, not in a state clear. The time stamped here is what
    // HandleAction9 measures its 10000 ms from.
    if (id == 106 && m_nMotionState == 7 && MotionEndPlayerActionPose(*this)) {
        m_fSpeed = 0.0f;
        ChangeAction(9);
        m_dwStanceTime = plat::clock::Ms();
    }
    if (id == 32604) m_sSkillEffectKind = 0;
    // Replacing 2648 by 1835 closes this branch. With the kind left alone, ChangeAction would be
    // called again each time frame 1 is reached.
    if (id == 31607 && m_sSkillEffectKind == 2648 && AtPlayerActionPose(*this, 1, 1)) {
        ChangeAction(13);
        m_sSkillEffectKind = 1835;
    }
    // The action is read afresh because a branch above may have moved on to 27 or 9, and clearing
    // then would wipe the skill state under the new action.
    if (GetAction() == 13 && MotionEndPlayerActionPose(*this)) {
        if (id == 33402) m_fSpeed = 0.0f;
        ClearSkillState(true);
    }
}

// What actions 17 and 18 clear at their end besides the settle.
static void ClearSkillMotion(jObject_Player& p) {
    p.m_nRushHold = 0;
    // Only the low byte survives: 0x1234 becomes 0x0034.
    p.m_sSkillAux = static_cast<int16_t>(p.m_sSkillAux & 0x00FF);
    // The target slots are reset to -1, not 0, and the level below goes back to 1, not 0.
    std::fill(std::begin(p.m_asSkillTargetId), std::end(p.m_asSkillTargetId), int16_t{-1});
    p.m_chSkillTargetCount = 0;
    p.m_nSkillID = 0;
    p.m_chSkillLevel = 1;
    p.m_sSkillEffectKind = 0;
    p.m_sSkillTargetEffectKind = 0;
}

void jObject_Player::HandleAction17() {
    const int id = m_nSkillID;
    if ((id == 10306 || id == 11306) && AtPlayerActionPose(*this, 0, 3)) {
        if (g_pParticleManager)
            g_pParticleManager->AddEffect(1015, GetEffectSprite(2038), GetEffectMotion(2038), 0,
                                          static_cast<float>(RoundTenth(GetX())), static_cast<float>(RoundTenth(GetY())),
                                          1, 0.0f, m_byLayer, false, 0, 0.0f, 0.0f, GetAngle(), 0.7f, GetDirection(),
                                          false);
        jMap* map = playermove::CurrentMap();
        if (map && IsInView(map->GetViewRect())) {
            // The sound is heard from the local player's position, or from this player's own when
            // there is no local player.
            jObject* at = g_pMyPlayer ? static_cast<jObject*>(g_pMyPlayer) : this;
            PlayEffectSoundAt(119, u"sound/Skill_Effect/Skill_D_4.wav", static_cast<float>(at->GetX()),
                              static_cast<float>(at->GetY()), static_cast<float>(GetX()), static_cast<float>(GetY()));
        }
    }
    if (!MotionEndPlayerActionPose(*this)) return;
    // A block-effect skill holds its finished motion until the countdown reaches zero. Nothing is
    // cleared before this return, so the next call can test again.
    if (CVardelune_Musa::IsBlockEffectKind(id) && m_nSkillCountdown != 0) return;
    // Clearing comes first, so SettleAfterAction runs with skill id 0. HandleAction18 uses the
    // reverse order and settles with the id still set.
    ClearSkillMotion(*this);
    SettleAfterAction();
}

void jObject_Player::HandleAction18() {
    if (!MotionEndPlayerActionPose(*this)) return;
    const int id = m_nSkillID;
    // The effect takes its kind from m_sSkillEffectKind, which ClearSkillMotion zeroes, so it must
    // be created before the clear. The move state is set to 1 even if no effect comes back.
    if (OneOfPlayerActionPose(id, {115, 10308, 11308, 13309, 14309})) {
        if (jObject_Effect* e = g_MyStage.CreateCharEffect(m_nServerId, m_sSkillEffectKind, static_cast<int>(GetX()),
                                                           static_cast<int>(GetY()), 1, m_byLayer, 0, 1))
            e->ChangeAction(1);
        m_chMoveState = 1;
    }
    SettleAfterAction();
    ClearSkillMotion(*this);
    m_byRangeStep = 0;
}

void jObject_Player::HandleAction19() {
    // While fishing, or with both pose values different from -1, the motion is held on frame 0 and
    // no particles are made.
    if (m_chFishingState > 0 || (m_chPoseA != -1 && m_chPoseB != -1)) {
        if (GetFrame() != 0) SetFrame(0);
    } else if (GetFrameDelay() == 1) {
        bool plain = false;
        const int effect = PoseEffect(m_nSkillID, m_bMusaForm != 0, &plain);
        if (effect != 0 && g_pParticleManager) {
            // One draw in four is rare and takes an action from 0 to 3, the others one from 4 to
            // 6. The plain pose stays on action 0 and changes the resource instead: 2203 when
            // rare, else 2224.
            const bool rare = RPlayerActionPose() % 4 == 0;
            const int action = plain ? 0 : rare ? RPlayerActionPose() % 4 : 4 + RPlayerActionPose() % 3;
            const int resource = plain && !rare ? 2224 : effect;
            // The plain pose spreads x from -20 to 19 around the player, the others from -40 to
            // 39. Both start up to 49 pixels above its position.
            const float x = static_cast<float>(GetX()) + (plain ? -20 + RPlayerActionPose() % 40 : -40 + RPlayerActionPose() % 80);
            const float y = static_cast<float>(GetY()) - RPlayerActionPose() % 50;
            g_pParticleManager->AddEffect(1010, GetEffectSprite(resource), GetEffectMotion(resource), action, x, y, 1,
                                          -1.0f, plain ? m_byLayer : 0, false, 0, 0.0f, rare ? 0.5f : 2.0f, 0.0f,
                                          1.0f, 1, false);
        }
    }
    // Run on each call, so a slide or knock-back left from an earlier action cannot carry on into
    // the pose.
    m_bSliding = 0;
    m_fAccel = 0.0f;
    m_nKnockBack = 0;
}

void jObject_Player::HandleAction21() {
    if (MotionEndPlayerActionPose(*this)) ClearSkillState(true);
}

void jObject_Player::HandleAction22() {
    // The return also covers the call in which the slide stops, so the end of the motion is tested
    // on the next call at the earliest.
    if (m_bSliding) {
        SlideDecay(0.5f);
        return;
    }
    if (!MotionEndPlayerActionPose(*this)) return;
    // Motion state 35 chains into action 12 and keeps the skill state, because the skill id still
    // selects the effect kind for that action.
    if (m_nMotionState == 35) {
        ChangeAction(12);
        if (m_nSkillID == 31604) m_sSkillEffectKind = 1833;
        if (m_nSkillID == 32607) m_sSkillEffectKind = 1844;
    } else {
        ClearSkillState(true);
    }
}

void jObject_Player::HandleAction26() {
    if (!MotionEndPlayerActionPose(*this)) return;
    ClearSkillState(true);
    if (!m_bGravity) m_bGravity = 1;
}

void jObject_Player::HandleAction30() {
    // Follows the same order as HandleAction22, without the chain into another action.
    if (m_bSliding) {
        SlideDecay(0.5f);
        return;
    }
    if (MotionEndPlayerActionPose(*this)) ClearSkillState(true);
}
