/*
 * Decides from an object's kind, pool, theme and stage whether it is left out of drawing. The
 * server index and the event phases are read from the globals g_MyCharSelect and g_EventPhases at
 * the moment of each call. Nothing is kept between calls, so an answer may change as soon as those
 * globals do.
 */
#include "world/ObjectPassRules.h"

#include "world/MapDrawInputs.h"
#include "scenes/MyCharSelect.h"

namespace {

struct KindRangeObjectPassRules {
    int32_t first, last;
};

constexpr KindRangeObjectPassRules kPool4EventKinds[] = {
    {3360201, 3360211}, {3360213, 3360217}, {3360301, 3360304}, {3360401, 3360417}};
constexpr KindRangeObjectPassRules kPool5EventKinds[] = {
    {3360207, 3360207}, {3360212, 3360215}, {3360301, 3360304}, {3360407, 3360408}};

template <size_t N>
bool InRanges(const KindRangeObjectPassRules (&ranges)[N], int32_t kind) {
    for (const KindRangeObjectPassRules& r : ranges)
        if (kind >= r.first && kind <= r.last) return true;
    return false;
}

bool PhaseIs(uint8_t phase, int lo, int hi) { return phase >= lo && phase <= hi; }

}  // namespace

bool IsServerKindShown(int32_t kind) {
    if (kind < 3790001 || kind > 3791000) return true;
    return g_MyCharSelect.GetServerIndex() == 5;
}

bool IsHiddenByEventRuleA(int pool, int32_t kind, int theme, int stage) {
    const bool listed = kind == 3380921 || ((pool == 1 || pool == 2) && kind == 3380931);
    if (!listed || theme != 42 || stage < 2 || stage > 4) return false;
    const EventPhases& e = g_EventPhases;
    return e.AnyPhaseIs(0) || e.AnyPhaseIs(4) || e.AnyFlagAbove0();
}

bool IsHiddenByEventRuleB(int pool, int32_t kind) {
    // One flag at 1 lifts the rule for both pools. Without it, kind 3360212 is hidden in pool 5
    // but not in pool 4, whose ranges jump from 3360211 to 3360213.
    if (g_EventPhases.AnyFlagIs(1)) return false;
    if (pool == 4) return InRanges(kPool4EventKinds, kind);
    if (pool == 5) return InRanges(kPool5EventKinds, kind);
    return false;
}

bool IsHiddenByEventRuleC(int32_t kind, int theme, int stage) {
    // No pool is passed in, so keeping this rule to pool 1 rests with the caller.
    if (kind != 3109007 || theme != 42 || stage < 1 || stage > 5) return false;
    const EventPhases& e = g_EventPhases;
    return PhaseIs(e.byLowerPhase, 1, 3) || PhaseIs(e.byUpperPhase, 1, 3) || e.AnyFlagIs(1);
}
