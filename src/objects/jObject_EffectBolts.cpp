// Skill bolts: they wait, then fly straight ahead without a target or home on a player or a
// monster, and burst when the distance is spent or the target is reached.
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"

namespace {

using namespace effstep;

int TruncEffectBolts(double v) { return static_cast<int>(v); }

struct BoltRow {
    int32_t first, last;
    bool speedFactor;  // the speed is multiplied by the acceleration after every flight step
    bool cap500;       // an untargeted flight flies at most 500
};
constexpr BoltRow kBolts[] = {
    {1494, 1495, true, false},
    {1533, 1534, false, true},
    {1782, 1783, false, false},
};
constexpr BoltRow kNoBolt = {0, 0, false, false};

const BoltRow& RowOf(int32_t kind) {
    for (const BoltRow& r : kBolts)
        if (kind >= r.first && kind <= r.last) return r;
    return kNoBolt;
}

void AfterFlightStep(jObject_Effect& e, const BoltRow& row) {
    if (row.speedFactor) e.m_fSpeed = e.m_fSpeed * e.m_fAccel;
}

void FlyStraight(jObject_Effect& e, const BoltRow& row, bool cap) {
    const float moved = e.MoveToward(e.GetX() + 200.0 * e.GetDirection(), e.GetY(), 500);
    if (cap && e.Timer() > 500) e.Timer() = 500;
    e.Timer() = TruncEffectBolts(static_cast<float>(e.Timer()) - moved);
    if (e.Timer() <= 0 || moved == 0.0f) e.Timer() = 0;
    AfterFlightStep(e, row);
}

void CloseWhenSpent(jObject_Effect& e) {
    if (e.Timer() > 0) return;
    e.Timer() = 0;
    BurstWhenSpent(e);
}

void FlyOnTarget(MyStage& stage, jObject_Effect& e, const BoltRow& row) {
    const flight::Target t = flight::FindTarget(stage, e);
    if (!t.object) {
        if (e.m_byTargetKind != 4) {
            CloseWhenSpent(e);
            return;
        }
        // Neither a player nor a monster of that id: on ahead like an untargeted bolt.
        if (e.Timer() > 0) FlyStraight(e, row, false);
        CloseWhenSpent(e);
        return;
    }
    const double tx = t.object->GetX(), ty = t.object->GetY();
    if (e.Timer() > 0) {
        e.FaceToward(tx, ty - 35.0);
        flight::FlyByCase(e, tx + 17.0 * t.object->GetDirection(), ty - 35.0, 500, t.targetCase);
        AfterFlightStep(e, row);
        if (e.Timer() > 0) return;
    }
    e.Timer() = 0;
    if (e.GetAction() == 0)
        e.ChangeAction(1);
    else
        FreeOnLastFrame(e);
    e.SetPos(tx, e.GetY());
    CloseWhenSpent(e);
}

}  // namespace

void RunHomingBolt(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const BoltRow& row = RowOf(e.m_nKind);
    KeepLooping(e);
    if (flight::IsUntargeted(e)) {
        if (e.Timer() == 0) {
            BurstWhenSpent(e);
            return;
        }
        if (e.m_nLife > 0) {
            --e.m_nLife;
            return;
        }
        FlyStraight(e, row, row.cap500);
        if (e.Timer() == 0) BurstWhenSpent(e);
        return;
    }
    if (e.m_nLife > 0) {
        --e.m_nLife;
        return;
    }
    FlyOnTarget(*step.stage, e, row);
}
