// Fragments thrown along the diagonals by a bursting effect: each drifts by its kind's offset
// while its action plays once.
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffects.h"

namespace {

// Drift per update of kinds 1546-1553; the second set's x is along the fragment's facing.
struct Drift {
    int8_t dx, dy;
    bool alongFacing;
};
constexpr Drift kDrifts[8] = {{25, 25, false}, {25, -25, false}, {-25, 25, false}, {-25, -25, false},
                              {30, 30, true},  {30, 30, true},   {30, -30, true},  {30, -30, true}};

}  // namespace

void RunFragment(EffectStep& step) {
    jObject_Effect& e = *step.e;
    if (e.m_nKind < 1546 || e.m_nKind > 1553) return;
    effstep::StopLooping(e);
    effstep::FreeAtLastFrame(e);
    const Drift& r = kDrifts[e.m_nKind - 1546];
    const int d = r.alongFacing && e.GetDirection() != 1 ? -1 : 1;
    if (e.GetFrameDelay() > 0) e.SetPos(e.GetX() + r.dx * d, e.GetY() + r.dy);
}
