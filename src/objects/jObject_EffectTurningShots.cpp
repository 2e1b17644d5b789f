// Projectiles in three actions: a launch (kind 1293 held in front of its owner while it
// aims), a flight to the stored end point turning toward it and leaving paired sparks, and a
// closing animation.
#include <cmath>

#include "media/CParticleManager.h"
#include "media/device/jSpriteFrame.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "platform/Crt.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

enum class Trail : uint8_t { None, Sparks, ScaleOnly };

struct TurningRow {
    int32_t kind;
    float launchSpeed;
    Trail trail;
    float trailScale;
};
constexpr TurningRow kEffectTurningShotsRows[] = {
    {1228, 15.0f, Trail::Sparks, 1.0f},   {1229, 15.0f, Trail::Sparks, 1.0f}, {1343, 15.0f, Trail::Sparks, 1.0f},
    {1286, 50.0f, Trail::ScaleOnly, 2.0f}, {1293, 15.0f, Trail::None, 1.0f},  {1296, 5.0f, Trail::None, 1.0f},
};
constexpr TurningRow kNoRow = {0, 15.0f, Trail::None, 1.0f};

// Kind 1293 is held in front of its owner and aims; it never turns toward its end point.
constexpr int32_t kHeldKind = 1293;
// Kind 1296's flight also ends at the last frame of its flight animation.
constexpr int32_t kShortFlightKind = 1296;

const TurningRow& RowOfEffectTurningShots(int32_t kind) {
    for (const TurningRow& r : kEffectTurningShotsRows)
        if (r.kind == kind) return r;
    return kNoRow;
}

void TurnToEnd(jObject_Effect& e) { flight::TurnAndFace(e, e.GetAngleTo(e.m_fTargetX, e.m_fTargetY)); }

void SparkPair(jObject_Effect& e, int w, float a) {
    const float s = static_cast<float>(w / 2) + 3.0f * e.m_fSpeed;
    const float A = e.GetDirection() == 1 ? s : -s;
    const float B = static_cast<float>(plat::Rand() % 20);
    const float t = a * flight::kDegToRad, c = std::cos(t), sn = std::sin(t);
    const float ox = A * c + B * sn, oy = -A * sn + B * c;
    if (!g_pParticleManager) return;
    g_pParticleManager->AddEffect(1033, e.GetSprite(), e.m_pMotion, 1, static_cast<float>(e.GetX() + ox),
                                  static_cast<float>(e.GetY() - oy), 2, 0.5f, e.GetMapLayer(), false, 0,
                                  -20.0f * sn, 20.0f * c, a, 0.5f, e.GetDirection(), false);
}

void Launch(MyStage& stage, jObject_Effect& e, const TurningRow& row) {
    StopLooping(e);
    if (e.IsLastFrame() && e.GetFrameDelay() <= 0) {
        e.m_fSpeed = row.launchSpeed;
        e.ChangeAction(1);
    }
    if (e.m_nKind == kHeldKind) {
        if (e.GetFrame() == 8 && e.GetFrameDelay() == 1) {
            e.m_fSpeed = 15.0f;
            e.ChangeAction(1);
        } else if (e.GetAction() == 0) {
            double ox = 0, oy = 0;
            int8_t od = 0;
            stage.GetOwnerPlace(&e, &ox, &oy, &od);
            e.SetPos(ox + 18.0 * e.GetDirection(), oy - 52.0);
            // The world's aim writes the next point; it is this flight's end point, and stays
            // as it was when there is nothing to aim at.
            e.m_fNextX = e.m_fTargetX;
            e.m_fNextY = e.m_fTargetY;
            g_pProject->AimAtTarget(static_cast<float>(ox), static_cast<float>(oy), 100.0f, 35.0f, od, &e, 500.0f);
            e.m_fTargetX = e.m_fNextX;
            e.m_fTargetY = e.m_fNextY;
        }
    }
    if (!flight::IsUntargeted(e) && e.m_nKind != kHeldKind) TurnToEnd(e);
}

void Flight(jObject_Effect& e, const TurningRow& row) {
    if (e.m_nKind == kShortFlightKind) {
        StopLooping(e);
        if (e.IsLastFrame() && e.GetFrameDelay() <= 0) {
            Free(e);
            return;
        }
    } else {
        KeepLooping(e);
    }
    float a = 0.0f;
    if (flight::IsUntargeted(e)) {
        FlyToward(e, e.m_fTargetX, e.m_fTargetY, 32);
    } else {
        if (e.m_nKind != kHeldKind) {
            TurnToEnd(e);
            a = e.GetAngle();
        }
        FlyToTarget(e, e.m_fTargetX, e.m_fTargetY, 32);
    }
    if (e.Timer() == 0) Free(e);
    if (row.trail != Trail::None) {
        RECT r{};
        if (jSpriteFrame* f = e.GetFrameSprite(); f && f->GetSizeRect(&r)) {
            e.SetScale(row.trailScale);
            if (row.trail == Trail::Sparks) {
                if (e.m_nLife % 6 == 0) SparkPair(e, r.right - r.left, a);
                ++e.m_nLife;
            }
        }
    }
    if (e.Timer() <= 200) FadeOut(e, -20.0f);
}

}  // namespace

void RunTurningTrail(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const TurningRow& row = RowOfEffectTurningShots(e.m_nKind);
    if (jObject* c = e.m_pChild) {
        // The effect's update plays an attached child looping, so its animation may end by
        // starting over: either way, once its last frame has played it goes.
        const bool played = c->HasPlayedLastFrame();
        if (c->IsLoop()) c->SetLoop(false);
        if (played) e.ReleaseChild();
    }
    switch (e.GetAction()) {
    case 0: Launch(*step.stage, e, row); break;
    case 1: Flight(e, row); break;
    case 2:
        StopLooping(e);
        FreeAtLastFrame(e);
        break;
    default: break;
    }
}
