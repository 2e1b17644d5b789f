// What a few skill projectiles do after each flight step: a particle trail, hit sparks, a
// ring of four follow-ups launched from a burst, and fixes of the sprite's angle and facing.
#include <cmath>

#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "media/device/jSpriteFrame.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "platform/Crt.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

// Adds particles, launches follow-up effects and corrects the sprite for a few projectile kinds
// once their flight step is done. RunSkillProjectileAfterSteps passes the effect through two
// switches on its kind: the first runs the trail, the sparks or a ring, the second sets angle,
// facing and fade. Both rings wait for the single animation tick that AtRingTick accepts, then
// copy the burst's attack, skill and position to each follow-up that was created. The trail also
// depends on Timer(): at 150 and below the sprite fades, and at 100 and below no more particles
// are added, so from 150 down to 101 both happen.
void Trail1254(jObject_Effect& e) {
    if (e.Timer() <= 150) FadeOut(e, -20.0f);
    if (e.Timer() <= 100 || !e.GetFrameSprite()) return;
    e.SetScale(1.0f);
    const float d = e.GetDirection(), a = e.GetAngle(), t = a * flight::kDegToRad;
    const float ox = d * std::cos(t), oy = d * std::sin(t);
    flight::AddEffectParticle(1033, 2908, 1, e.GetX() + ox, e.GetY() + oy, 2, 1.0f, e, -40.0f * std::sin(t),
                              40.0f * std::cos(t), a, 1.0f, false);
    ++e.m_nLife;
}

void Sparks1276(jObject_Effect& e) {
    if (!e.m_bActive || !e.m_bShow) return;
    jSpriteFrame* f = e.GetFrameSprite();
    RECT r{};
    if (!f || !f->GetSizeRect(&r)) return;
    e.SetScale(1.0f);
    // Only the upper third of the height is kept for the vertical spread: a frame 90 high gives h3
    // = 30, so a spark starts 0 to 29 below the effect's y.
    const int w = r.right - r.left, h3 = (r.bottom - r.top) / 3;
    // A frame narrower than a pixel or lower than three has no place for a spark.
    if (w < 1 || h3 < 1) return;
    const int d = e.GetDirection();
    // Multiplying by the facing puts the spark behind the position: with w = 30 at x = 100, facing
    // right gives 71 to 100 and facing left gives 100 to 129.
    const int rx = static_cast<int>(e.GetX() - d * (plat::Rand() % w));
    const int ry = static_cast<int>(e.GetY() + plat::Rand() % h3);
    flight::AddEffectParticle(1043, 2237, 9, rx, ry, 1, -2.0f, e, 0.0f, 1.0f, 0.0f, 2.0f, true);
}

// Matches one pair of frame and delay inside action 1. A wider test would launch another four
// follow-ups on each update it matched.
bool AtRingTick(jObject_Effect& e) { return e.GetAction() == 1 && e.GetFrame() == 1 && e.GetFrameDelay() == 1; }

// Each corner makes its own follow-up. The local player's burst goes through CreateMySkillEffect
// while that player is active; otherwise the owner is looked up and the hit values are copied from
// it by hand. With no owner, or when creation fails, that corner is skipped and the loop goes on.
void Ring1820(MyStage& stage, jObject_Effect& e) {
    // The four diagonals: a burst at (300, 200) sends its follow-ups toward (380, 280), (380,
    // 120), (220, 280) and (220, 120).
    static constexpr int kOffsets[4][2] = {{80, 80}, {80, -80}, {-80, 80}, {-80, -80}};
    for (const auto& o : kOffsets) {
        jObject_Effect* f = nullptr;
        if (e.m_nServerId == g_nMyPlayerIndex && stage.m_pMyPlayer && stage.m_pMyPlayer->m_bActive) {
            f = stage.CreateMySkillEffect(stage.m_pMyPlayer, 1821, 0, 1, 0, 0);
        } else if (jObject_Player* p = jProject::FindPlayerOf(&e)) {
            f = stage.CreatePlayerSkillEffect(p, 1821, 0, 1);
            if (f) {
                if (const SkillDataRec* rec = g_M000011Tbl.Find(1820)) f->m_byHitExtra = rec->byHitExtra;
                f->m_fHitExtraValue = p->m_fCastHitValue;
                f->SetSkill(p->m_nCastSkillId, p->m_byCastSkillLevel);
            }
        }
        if (!f) continue;
        const double x = e.GetX(), y = e.GetY();
        f->SetTarget(static_cast<float>(x + o[0]), static_cast<float>(y + o[1]), 0.0f);
        f->m_bFade = 0;
        f->m_fFadeStep = 0.0f;
        f->m_nAttack = e.m_nAttack;
        f->m_byTargetKind = 0;
        f->m_byHitCount = 1;
        f->Timer() = 80;
        f->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
        f->SetLoop(false);
        f->SetPos(x, y);
        f->m_fSpeed = 32.0f;
    }
}

void Ring1663(MyStage& stage, jObject_Effect& e) {
    // Four consecutive kinds follow from here: 1663 casts 1546 to 1549, and 1667 casts 1550 to
    // 1553.
    const int first = e.m_nKind == 1663 ? 1546 : 1550;
    for (int i = 0; i < 4; ++i) {
        jObject_Effect* f = CastFollowUpSkillEffect(stage, e, first + i, g_pMyPlayer, 0);
        if (!f) continue;
        // These two kinds occur only in the ring of 1667, at i = 1 and i = 3, so the ring of 1663
        // keeps the facings it was created with.
        if (f->m_nKind == 1551 || f->m_nKind == 1553) f->SetDirection(static_cast<int8_t>(-f->GetDirection()));
        f->m_nAttack = e.m_nAttack;
        f->m_byHitCount = 1;
        f->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
        f->SetLoop(false);
        f->SetPos(e.GetX(), e.GetY());
    }
}

}  // namespace

void RunSkillProjectileAfterSteps(EffectStep& step) {
    MyStage& stage = *step.stage;
    jObject_Effect& e = *step.e;
    switch (e.m_nKind) {
    case 1254: Trail1254(e); break;
    case 1276: Sparks1276(e); break;
    case 1820:
        if (AtRingTick(e)) Ring1820(stage, e);
        break;
    case 1663:
    case 1667:
        if (AtRingTick(e)) Ring1663(stage, e);
        break;
    default: break;
    }
    // Has to come after the first switch: Trail1254 reads the angle and facing that case 1254
    // resets here. In the other order each trail particle would get angle 0 and the velocity (0,
    // 40).
    switch (e.m_nKind) {
    case 1283: e.SetAngle(0.0f); break;
    case 1254:
    case 1256:
        e.SetAngle(0.0f);
        e.SetDirection(1);
        break;
    case 1273:
        e.SetAngle(0.0f);
        // An assignment, not a sum, so repeating it on each step below 200 leaves the fade step at
        // -15.
        if (e.Timer() < 200) e.m_fFadeStep = -15.0f;
        break;
    default: break;
    }
}
