// Effects that use their actions as stages: a flash on the owner in one action, then a longer
// stage that hovers, circles, sweeps, flies off or comes back, with its own countdown and
// fade. The creator picks the first action and fills the stage values.
#include "core/CLog.h"
#include "media/device/AngleTables.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"

namespace {

using namespace effstep;

struct OwnerPlace {
    double x = 0, y = 0;
    int8_t dir = 1;
    int action = -1;  // -1: no owner was found
    bool Found() const { return action >= 0; }
};

OwnerPlace PlaceOf(MyStage& stage, jObject_Effect& e) {
    OwnerPlace o;
    stage.GetOwnerPlace(&e, &o.x, &o.y, &o.dir, &o.action);
    return o;
}

int TruncStaged(double v) { return static_cast<int>(v); }
// Brings an angle into 0-359 for the tables. In C++ % keeps the sign, hence the added 360: -30
// becomes 330, and 495 becomes 135.
int Degrees(int a) { return ((a % 360) + 360) % 360; }
float Cos(int a) { return g_CosTable[Degrees(a)]; }
float Sin(int a) { return g_SinTable[Degrees(a)]; }

// The flash of the first stage: held on the owner, freed with its animation.
void FlashOnOwner(jObject_Effect& e, const OwnerPlace& o) {
    StopLooping(e);
    FreeAtLastFrame(e);
    e.SetPos(o.x, o.y);
}

// The flash in action 0; true in action 1, the stage that loops.
bool InSecondStage(jObject_Effect& e, const OwnerPlace& o) {
    const int a = e.GetAction();
    if (a == 0) FlashOnOwner(e, o);
    if (a != 1) return false;
    KeepLooping(e);
    return true;
}

// Ten less a step, never below 0; true when the count is spent by this step.
bool CountDownBy10(jObject_Effect& e) {
    // A count already at 0 gives false, so the end is reported only once: 15 goes to 5 with false,
    // then to 0 with true, then stays there with false.
    if (e.Timer() <= 0) return false;
    e.Timer() = TruncStaged(e.Timer() - 10.0);
    if (e.Timer() > 0) return false;
    e.Timer() = 0;
    return true;
}

void Run1305(jObject_Effect& e, const OwnerPlace& o) {
    StopLooping(e);
    const int a = e.GetAction();
    if (a == 0) {
        e.SetPos(o.x, o.y);
        FreeAtLastFrame(e);
    } else if (a == 1) {
        // Timer counts waiting updates: with 3 the effect stays put for three and moves in the
        // fourth. The speed then grows by 0.5 before each step.
        if (e.Timer() > 0) {
            --e.Timer();
            return;
        }
        e.m_fSpeed += 0.5f;
        if (e.StepToTarget()) e.ChangeAction(2);
    } else if (a == 2) {
        FreeAtLastFrame(e);
    }
}

void Run1309(jObject_Effect& e, const OwnerPlace& o) {
    const int a = e.GetAction();
    if (a == 0) {
        FlashOnOwner(e, o);
    } else if (a == 1) {
        KeepLooping(e);
        // The loop lasts while the owner's action is 2. A missing owner counts as action 0, which
        // ends the effect too.
        if ((o.Found() ? o.action : 0) != 2) Free(e);
        e.SetPos(o.x, o.y);
    }
}

void Run1311(jObject_Effect& e, const OwnerPlace& o) {
    const int a = e.GetAction();
    if (a == 1) {
        FlashOnOwner(e, o);
        return;
    }
    if (a != 0) return;
    KeepLooping(e);
    // Only the x distance counts. At 50 or more the effect stands still while fading in: from 0,
    // seventeen updates of 15 reach 255, and the seventeenth already moves. Nearer, it loses 40 an
    // update while moving; arrival, not opacity 0, ends it.
    const double dx = e.GetX() - e.m_fTargetX;
    if (dx < 50.0 && dx > -50.0) {
        const float alpha = e.GetAlpha() - 40.0f;
        e.m_fAlpha = alpha > 0.0f ? alpha : 0.0f;
    } else {
        e.m_fAlpha = e.GetAlpha() + 15.0f;
        if (e.GetAlpha() < 255.0f) return;  // it moves once fully shown
        e.m_fAlpha = 255.0f;
    }
    if (e.StepToTarget()) Free(e);
}

void Run1310(jObject_Effect& e, const OwnerPlace& o) {
    const int8_t od = o.Found() ? o.dir : int8_t(1);
    const int a = e.GetAction();
    if (e.m_pChild) {
        // Action 1 starts with Timer at 180, so the child is switched off in the 41st update of
        // that stage.
        if (a == 1 && e.Timer() <= 140) e.m_pChild->m_bActive = false;
        e.m_pChild->SetPos(o.x + 10 * od, o.y);
    }
    if (a == 0) {
        StopLooping(e);
        if (e.IsLastFrame() && e.GetFrameDelay() <= 0) {
            e.Timer() = 180;
            e.ChangeAction(1);
        }
        e.SetPos(o.x - 7 * od, o.y - 90);
    } else if (a == 1) {
        KeepLooping(e);
        // Follows the owner for the first four updates of the stage, at 180 to 177, and then stays
        // where it was left.
        if (e.Timer() > 176) e.SetPos(o.x - 7 * od, o.y - 90);
        // Timer goes on falling below 0, so after 180 updates each further one fades by 12.5.
        if (--e.Timer() >= 0) return;
        e.m_fAlpha = e.GetAlpha() - 12.5f;
        if (e.m_pChild) static_cast<jObject_Effect*>(e.m_pChild)->m_fAlpha = e.GetAlpha();
        if (e.GetAlpha() <= 0.0f) Free(e);
    }
}

// One countdown runs through all three actions. From 320, two updates reach 300 and start action
// 1, fifteen more reach 150 and start action 2, and another fifteen reach 0 and free the effect.
void Run1796(jObject_Effect& e) {
    const int a = e.GetAction();
    if (a == 0) {
        CountDownBy10(e);
        if (e.Timer() <= 300) e.ChangeAction(1);
    } else if (a == 1) {
        CountDownBy10(e);
        if (e.Timer() <= 150) e.ChangeAction(2);
    } else if (a == 2) {
        if (e.Timer() <= 0)
            FreeWhenTimerOut(e);
        else if (CountDownBy10(e))
            Free(e);
    }
}

// The start angles of the half circle by the creator's index 0-3.
constexpr int kHalfCircleStart[4] = {225, 495, 405, 315};

void Run1308(jObject_Effect& e, const OwnerPlace& o) {
    if (!InSecondStage(e, o)) return;
    // Timer holds the creator's index here, not a countdown. It is checked first because it
    // indexes a table of four.
    const int index = e.Timer();
    if (index < 0 || index > 3) {
        g_Log.Write("ProcessEffect: kind 1308 with start index %d, freed", index);
        Free(e);
        return;
    }
    const int start = kHalfCircleStart[index];
    const float r = e.m_fSpeed;
    // Sets the centre so that the circle passes 25 above the owner's point at the start angle,
    // with m_fSpeed as the radius. The last SetPos adds the radius back at the current angle.
    e.SetPos(o.x - Cos(start) * r, o.y - 25 + Sin(start) * r);
    const double x = e.GetX(), y = e.GetY();
    bool over = false;
    if (e.GetDirection() == 1) {
        // The angle must stay unwrapped, as it is compared with start itself: beginning at 225 and
        // facing 1, it ends at 45 after 18 steps.
        e.m_nMoveAngle -= 10;
        over = e.m_nMoveAngle <= start - 180;
    } else {
        e.m_nMoveAngle += 10;
        over = e.m_nMoveAngle >= start + 180;
    }
    if (over)
        Free(e);
    else
        e.SetPos(x + Cos(e.m_nMoveAngle) * r, y - Sin(e.m_nMoveAngle) * r);
}

void Run1307(jObject_Effect& e, const OwnerPlace& o) {
    if (!InSecondStage(e, o)) return;
    // Timer holds the phase: 1 flies to the owner, 2 also fades out, and other values fade in.
    int& phase = e.Timer();
    if (phase != 1 && phase != 2) {
        e.m_fAlpha = e.GetAlpha() + 15.0f;
        if (e.GetAlpha() >= 255.0f) phase = 1;
        return;
    }
    e.m_fSpeed += 1.5f;
    const float moved = e.MoveToward(o.x, o.y, 32);
    // A move more than 5 short of the speed counts as arrival: at speed 20 a move of 12 starts the
    // fade, one of 16 doesn't.
    if (e.m_fSpeed - 5.0f > moved) phase = 2;
    if (phase != 2) return;
    e.m_fAlpha = e.GetAlpha() - 30.0f;
    if (e.GetAlpha() < 0.0f) Free(e);
}

void Run1303(jObject_Effect& e, const OwnerPlace& o) {
    if (!InSecondStage(e, o)) return;
    const int8_t ed = e.GetDirection();
    // Both facings stop at the same direction, since 450 is 90 plus a full turn. From 270 either
    // takes twelve steps of 15.
    const bool sweep = (ed == 1 && e.m_nMoveAngle > 90) || (ed == -1 && e.m_nMoveAngle < 450);
    if (sweep) {
        // StepAlongAngle starts from this anchor each time, so its steps don't add up.
        e.SetPos(o.x - 8 * o.dir, o.y - 51);
        e.m_nMoveAngle += ed == 1 ? -15 : 15;
        e.StepAlongAngle();
    }
    e.StepToTarget();
    // The fade waits until the target flag is off, even when the sweep is over.
    if (e.m_bHasTarget) return;
    e.m_fAlpha = e.GetAlpha() - 30.0f;
    if (e.GetAlpha() < 0.0f) Free(e);
}

}  // namespace

void RunStaged(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const OwnerPlace o = PlaceOf(*step.stage, e);
    switch (e.m_nKind) {
    case 1303: Run1303(e, o); break;
    case 1305: Run1305(e, o); break;
    case 1307: Run1307(e, o); break;
    case 1308: Run1308(e, o); break;
    case 1309: Run1309(e, o); break;
    case 1310:
    case 1313: Run1310(e, o); break;
    case 1311: Run1311(e, o); break;
    case 1796: Run1796(e); break;
    default: break;
    }
}
