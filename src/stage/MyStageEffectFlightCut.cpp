// Shots that fly along their facing until the distance in their timer is spent, and effects
// that end as their last frame comes up (before it is ever drawn).
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffects.h"

void RunFlightOrCut(EffectStep& step) {
    jObject_Effect& e = *step.e;
    switch (e.m_nKind) {
    case 1555:
    case 1557:
    case 1565:
    case 1572:
    case 1784:
        // The point stays 200 ahead, so the move never snaps onto it; a negative timer neither
        // flies nor ends.
        if (e.Timer() > 0) effstep::FlyToward(e, e.GetX() + 200.0 * e.GetDirection(), e.GetY(), 32);
        if (e.Timer() == 0) effstep::FreeOnLastFrame(e);
        break;
    default: effstep::FreeOnLastFrame(e); break;
    }
}
