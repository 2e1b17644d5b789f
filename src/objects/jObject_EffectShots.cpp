// Shots that fly to an end point and vanish or burst there, spending a distance budget on
// the way, and waves that roll forward in the direction they face.
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"

namespace {

using namespace effstep;

// Flies shots to a stored end point and rolls waves ahead, with one routine per behaviour chosen
// by the effect's kind in RunFlyToPoint. Timer() holds the distance left, and for most shots
// reaching 0 ends the flight, by freeing the effect or by starting a burst action. The bursting
// shots share one routine driven by the rows of kBursts, in which action 0 is the flight and the
// row's action is the burst.
int TruncEffectShots(double v) { return static_cast<int>(v); }

// The shots that burst at their end point.
struct BurstRow {
    int32_t kind;
    // The action that shows the burst. BurstingShot switches to it and later recognises the burst
    // by it, so it must not be 0, the action of the flight.
    int action;
    int slot;
    const char16_t* path;
    float scale;
};
constexpr BurstRow kBursts[] = {
    {1297, 2, 503, u"sound/ETC/fire_explosion.wav", 2.0f},
    {1331, 1, 151, u"sound/Skill_Effect/Skill_D_10_2.wav", 1.0f},
    {1812, 1, 151, u"sound/Skill_Effect/Skill_D_10_2.wav", 1.0f},
    {1904, 1, 151, u"sound/Skill_Effect/skill_d_10_2.wav", 1.0f},
    {1905, 1, 151, u"sound/Skill_Effect/skill_d_10_2.wav", 1.0f},
    {1906, 1, 151, u"sound/Skill_Effect/skill_d_10_2.wav", 1.0f},
};

// Null means the kind does not burst, and RunFlyToPoint goes on to its other routines.
const BurstRow* BurstOf(int32_t kind) {
    for (const BurstRow& r : kBursts)
        if (r.kind == kind) return &r;
    return nullptr;
}

// Untargeted shots end on a step that moved nothing, targeted ones on a step cut short.
void FlyToEnd(jObject_Effect& e) {
    if (flight::IsUntargeted(e))
        FlyToward(e, e.m_fTargetX, e.m_fTargetY, 32);
    else
        FlyToTarget(e, e.m_fTargetX, e.m_fTargetY, 32);
}

void FadingShot(jObject_Effect& e) {
    KeepLooping(e);
    const float moved = e.MoveToward(TruncEffectShots(e.m_fTargetX), TruncEffectShots(e.m_fTargetY), 32);
    // A step that moves nothing ends the shot even with distance left, since Timer() would never
    // fall any further.
    if (moved == 0.0f) {
        Free(e);
        return;
    }
    e.Timer() = TruncEffectShots(static_cast<float>(e.Timer()) - moved);
    // Tests the value just reduced: 160 less a step of 15.5 is 144, so the fade begins in the same
    // update.
    if (e.Timer() < 150) FadeOut(e, -20.0f);
    FreeWhenTimerOut(e);
}

void TurningShot(jObject_Effect& e) {
    KeepLooping(e);
    // Untargeted shots and kind 1250 keep the angle and facing they already have.
    if (!flight::IsUntargeted(e) && e.m_nKind != 1250) flight::TurnAndFace(e, e.GetAngleTo(e.m_fTargetX, e.m_fTargetY));
    FlyToEnd(e);
    if (e.Timer() == 0) Free(e);
    if (e.Timer() <= 100) FadeOut(e, -20.0f);
}

void BurstingShot(MyStage& stage, jObject_Effect& e, const BurstRow& row) {
    const int action = e.GetAction();
    if (action == 0) {
        KeepLooping(e);
        FlyToEnd(e);
        // The sound and scale of the burst start with the next update, because action still holds
        // the value read on entry.
        if (e.Timer() == 0) e.ChangeAction(row.action);
    } else if (action == row.action) {
        StopLooping(e);
        if (AtFrameTick(e, 0, 1)) flight::PlayOwnedSound(stage, e, row.slot, row.path);
        e.SetScale(row.scale);
        FreeAtLastFrame(e);
    } else if (action == 1) {
        // Only kind 1297 can get here, because in the other rows action 1 is the burst itself.
        // This ending has no sound and sets no scale.
        StopLooping(e);
        FreeAtLastFrame(e);
    }
}

void WaveAtOwnersHeight(MyStage& stage, jObject_Effect& e) {
    FreeWhenInvisible(e);
    if (e.Timer() > 0) FlyToward(e, e.GetX() + 200.0 * e.GetDirection(), e.GetY(), 32);
    // The flight changes x; the height is then taken from the owner, so the wave follows the owner
    // up and down. Without an owner it keeps its own height.
    if (jObject* owner = FindOwner(stage, e)) e.SetPos(e.GetX(), owner->GetY());
}

void WaveWithSecondAction(jObject_Effect& e) {
    if (e.GetAction() == 0) {
        const bool spent = e.Timer() == 0;
        if (e.Timer() > 0) FlyToward(e, e.GetX() + 20.0 * e.GetDirection(), e.GetY(), 32);
        // A wave that starts with no distance changes action at once, without taking a step.
        if (spent || e.Timer() == 0) e.ChangeAction(1);
    } else if (e.GetAction() == 1) {
        FreeAtLastFrame(e);
    }
}

void SparkToPoint(jObject_Effect& e) {
    KeepLooping(e);
    const float tx = e.m_fTargetX, ty = e.m_fTargetY;
    // The angle is taken from the exact target, while the move below aims at its whole-number
    // part: 120.7 is flown to as 120.
    e.SetAngle(e.GetAngleTo(tx, ty) - 90.0f);
    if (!e.MoveTowardScaled(TruncEffectShots(tx), TruncEffectShots(ty), 1.0f)) return;
    Free(e);
    flight::AddEffectParticle(1015, 2037, 0, e.GetX(), e.GetY(), 1, 0.0f, e, 0.0f, 0.0f, e.GetAngle(), 0.7f, false);
}

}  // namespace

void RunFlyToPoint(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const int32_t kind = e.m_nKind;
    // The table is asked first, so a kind added to kBursts bursts even if a branch below names it
    // too.
    if (const BurstRow* row = BurstOf(kind)) {
        BurstingShot(*step.stage, e, *row);
    } else if (kind == 1234) {
        FadingShot(e);
    } else if (kind == 1203) {
        WaveAtOwnersHeight(*step.stage, e);
    } else if (kind == 1864) {
        WaveWithSecondAction(e);
    } else if (kind == 1218) {
        SparkToPoint(e);
    } else {
        TurningShot(e);  // 1222-1227, 1250, 1287
    }
}
