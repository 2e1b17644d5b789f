// Straight flights that carry their remaining distance: each update they move toward a point
// ahead of themselves (or along their stored direction), spend what they moved, and end by a
// fade, a burst or a free when it is spent.
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/ObjectCollision.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

int TruncEffectStraightFlights(double v) { return static_cast<int>(v); }

enum class Form : uint8_t {
    FadeWhenSpent,      // fly ahead while the distance lasts, fade as it is spent
    WaitThenFade,       // the same after a wait in action 0
    CountDown,          // fly ahead in action 0, counting down, until the animation ends
    FreeWhenSpent,      // fly to a point kept ahead, freed when spent
    BurstWhenSpent,     // the same in action 0, then a burst in action 1
    TouchThenBurst,     // as BurstWhenSpent, bursting also on touching another player
    WaitThenFly,        // count the wait down, then fly until spent
    SkillSpeedFactor,   // the skill's value row 5 scales the speed; bursts when spent
};

struct StraightRow {
    int32_t first, last;
    Form form;
    double ahead;
    float fade;
};
constexpr StraightRow kRows[] = {
    {1482, 1485, Form::FadeWhenSpent, 200.0, -15.0f}, {1492, 1493, Form::SkillSpeedFactor, 200.0, 0.0f},
    {1496, 1497, Form::WaitThenFade, 200.0, -20.0f},  {1545, 1545, Form::WaitThenFly, 200.0, 0.0f},
    {1810, 1810, Form::WaitThenFly, 200.0, 0.0f},     {1875, 1875, Form::TouchThenBurst, 100.0, 0.0f},
    {1882, 1882, Form::BurstWhenSpent, 20.0, 0.0f},   {1885, 1885, Form::FreeWhenSpent, 250.0, 0.0f},
    {1911, 1911, Form::FreeWhenSpent, 20.0, 0.0f},    {1925, 1925, Form::BurstWhenSpent, 20.0, 0.0f},
    {1932, 1932, Form::FreeWhenSpent, 20.0, 0.0f},    {1962, 1964, Form::CountDown, 200.0, 0.0f},
};

const StraightRow* RowOfEffectStraightFlights(int32_t kind) {
    for (const StraightRow& r : kRows)
        if (kind >= r.first && kind <= r.last) return &r;
    return nullptr;
}

double Ahead(jObject_Effect& e, double n) { return e.GetX() + n * e.GetDirection(); }

// FlyToward a point n ahead, kept in the target point.
void FlyKeptAhead(jObject_Effect& e, double n) {
    e.m_fTargetX = static_cast<float>(Ahead(e, n));
    e.m_fTargetY = static_cast<float>(e.GetY());
    FlyToward(e, e.m_fTargetX, e.m_fTargetY, 32);
}

// Untargeted effects (and 1925 on a monster) always fly; the others hold while their distance
// is negative and end at once on a distance of 0.
enum class Gate : uint8_t { Fly, Hold, End };
Gate GateOf(jObject_Effect& e) {
    if (flight::IsUntargeted(e) || (e.m_nKind == 1925 && e.m_byTargetKind == 2)) return Gate::Fly;
    if (e.Timer() < 0) return Gate::Hold;
    return e.Timer() == 0 ? Gate::End : Gate::Fly;
}

// Along the stored direction when targeted, else toward a point 200 ahead at up to 500.
float MoveForward(jObject_Effect& e) {
    if (e.m_byTargetKind == 0) return e.MoveToward(Ahead(e, 200.0), e.GetY(), 500);
    return e.StepAlongDirection();
}

void FadeWhenSpent(jObject_Effect& e, const StraightRow& r) {
    if (e.Timer() == 0) return;
    FlyToward(e, Ahead(e, r.ahead), e.GetY(), 32);
    if (e.Timer() == 0) FadeOut(e, r.fade);
}

void TouchPlayers(jObject_Effect& e) {
    if (e.m_nTargetId < 0) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && TestBodyOverlap(g_pProject, &e, p)) e.ChangeAction(1);
    }
}

void BurstEffectStraightFlights(jObject_Effect& e, const StraightRow& r) {
    KeepLooping(e);
    if (e.GetAction() == 1) {
        FreeOnLastFrame(e);
        return;
    }
    if (e.GetAction() != 0) return;
    const Gate g = GateOf(e);
    if (g == Gate::Hold) return;
    if (g == Gate::Fly) {
        if (r.form == Form::TouchThenBurst) {
            e.m_fTargetX = static_cast<float>(Ahead(e, r.ahead));
            e.m_fTargetY = static_cast<float>(e.GetY());
            TouchPlayers(e);
            FlyToward(e, e.m_fTargetX, e.m_fTargetY, 32);
        } else {
            FlyKeptAhead(e, r.ahead);
        }
    }
    if (e.Timer() == 0) e.ChangeAction(1);
}

void FreeWhenSpent(jObject_Effect& e, const StraightRow& r) {
    // 1885 neither loops nor looks at a target.
    const Gate g = e.m_nKind == 1885 ? Gate::Fly : GateOf(e);
    if (e.m_nKind != 1885) KeepLooping(e);
    if (g == Gate::Hold) return;
    if (g == Gate::Fly) FlyKeptAhead(e, r.ahead);
    if (e.Timer() == 0) Free(e);
}

void WaitThenFly(jObject_Effect& e) {
    KeepLooping(e);
    if (e.GetAction() == 0) {
        if (--e.m_nLife <= 0) e.ChangeAction(1);
        return;
    }
    if (e.GetAction() != 1) return;
    if (e.Timer() != 0) e.Timer() = TruncEffectStraightFlights(static_cast<float>(e.Timer()) - MoveForward(e));
    FreeWhenTimerOut(e);
}

void SkillSpeedFactor(jObject_Effect& e) {
    KeepLooping(e);
    if (e.Timer() != 0) {
        const float k = SkillRowValue(e.m_nSkillId, 5, e.m_bySkillLevel);
        const float moved = MoveForward(e);
        e.m_fSpeed = k * e.m_fSpeed;
        e.Timer() = TruncEffectStraightFlights(static_cast<float>(e.Timer()) - moved);
        if (e.Timer() <= 0) e.Timer() = 0;
    }
    BurstWhenSpent(e);
}

}  // namespace

void RunSpendDistance(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const StraightRow* r = RowOfEffectStraightFlights(e.m_nKind);
    if (!r) return;
    switch (r->form) {
    case Form::FadeWhenSpent: FadeWhenSpent(e, *r); break;
    case Form::WaitThenFade:
        if (e.GetAction() == 0)
            WaitThenAction1(e);
        else if (e.GetAction() == 1)
            FadeWhenSpent(e, *r);
        break;
    case Form::CountDown:
        if (e.GetAction() == 0) {
            e.Timer() -= TruncEffectStraightFlights(e.MoveToward(Ahead(e, r->ahead), e.GetY(), 32));
            FreeOnLastFrame(e);
        }
        break;
    case Form::FreeWhenSpent: FreeWhenSpent(e, *r); break;
    case Form::BurstWhenSpent:
    case Form::TouchThenBurst: BurstEffectStraightFlights(e, *r); break;
    case Form::WaitThenFly: WaitThenFly(e); break;
    case Form::SkillSpeedFactor: SkillSpeedFactor(e); break;
    }
}
