// The event objects that a field-server message places on the map and the zone objects of some
// stages: their life is a countdown of the local player state, and they show the opacity that
// state raises for them while it runs.
#include "game/MyInfoState.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectShortKinds.h"
#include "stage/MyStageEffects.h"

namespace {

using namespace effstep;

// Which countdowns keep a kind alive (the zone objects have two; -1 none) and its opacity entry.
struct EventObjectRow {
    int32_t kind;
    bool zone;  // countdowns of m_anZoneObjectTime, else of m_anPlacedObjectTime
    int8_t time, time2;
    int8_t alpha;
};

constexpr EventObjectRow kRowsEventObjects[] = {
    {2605, false, 0, -1, 0}, {2606, false, 1, -1, 1}, {2607, false, 2, -1, 2}, {2608, false, 4, -1, 4},
    {2609, false, 3, -1, 3}, {2739, true, 0, 2, 5},   {2740, true, 1, 3, 6},
};

constexpr float kFade = -8.0f;
constexpr float kGrow = 0.001f;

bool Runs(const jValue<int>* times, int i) { return i >= 0 && times[i].Get() > 0; }

}  // namespace

void StepTimedObject(jObject_Effect& e, bool countdownRuns, float alpha) {
    e.m_bFlag4 = true;
    if (countdownRuns) {
        e.m_fAlpha = alpha;
        // Its countdown always runs out, so an object standing still meanwhile is no stuck one.
        e.m_nUnchangedSteps = 0;
        return;
    }
    FadeOut(e, kFade);
    GrowBy(e, kGrow);
}

void RunEventObject(EffectStep& step) {
    jObject_Effect& e = *step.e;
    for (const EventObjectRow& r : kRowsEventObjects) {
        if (r.kind != e.m_nKind) continue;
        const jValue<int>* times = r.zone ? g_MyInfoState.m_anZoneObjectTime : g_MyInfoState.m_anPlacedObjectTime;
        e.SetSpeed(20.0f);
        StepTimedObject(e, Runs(times, r.time) || Runs(times, r.time2), g_afEventObjectAlpha[r.alpha]);
        return;
    }
}
