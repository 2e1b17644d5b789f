// The ground pet's action handlers: idle variants, running with its dust, the death slide and the
// jump, with the sounds of the ground family.
#include "core/MapNumbers.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/jMotion.h"
#include "objects/PetKinds.h"
#include "objects/jObject_PET.h"
#include "platform/Crt.h"
#include "stage/PetHold.h"

namespace {

bool IsLargeT(const jObject_PET& p) { return FindGroundPetKind(p.m_nKind) == PetKind::T && IsLargePet(p.m_cLevel.Get()); }

// True at the end of the motion's last frame, so the loop counters below go up once per loop.
bool AtLoopEnd(jObject& o) { return o.IsLastFrame() && o.GetFrameDelay() <= 1; }

}  // namespace

int PetDustEffect(int theme, int groundClass) {
    // The ground class outranks the theme: class 3 gives 2233 even in theme 9, which with class 0
    // gives 2230.
    switch (groundClass) {
    case 1:
    case 2: return 2223;
    case 3:
    case 4: return 2233;
    default: break;  // class 0, and a class the stage does not know, go by the theme
    }
    switch (theme) {
    case 9: return 2230;
    case 8: return 2222;
    case 2:
    case 4: return 2220;
    case 5: return 2221;
    default: return 2201;
    }
}

void jObject_PET::RunGroundPetAction() {
    // A locked mode outside theme 77 skips the frame events as well as the action; GroundAirStep
    // and the other motion steps still run.
    if (g_bPetModeLocked == 1 && g_nTheme != 77) return;
    // Read once, so when a handler changes the action, the new one's handler first runs in the
    // next frame.
    const int action = GetAction();
    switch (action) {
    case 0: GroundPetIdle(); break;
    case 1:
        SetLoop(true);
        if (AtLoopEnd(*this)) {
            // n is the count before this loop, so counting from 0, n > 4 holds from the sixth loop
            // on. While the owner is in action 19 the pet stays here, unless it is a large T.
            const int n = m_nLoopCount++;
            if (IsLargeT(*this) || (GetOwnerAction() != 19 && n > 4 && plat::Rand() % 2 == 0)) ChangeAction(0);
        }
        RunGroundPetSounds(*this);
        break;
    case 2:
        SetLoop(true);
        if (AtLoopEnd(*this)) {
            if (m_cBehaviour != 2) {
                ChangeAction(0);
            } else {
                const int n = m_nLoopCount++;
                if (IsLargeT(*this) || n > 4) ChangeAction(0);
            }
        }
        RunGroundPetSounds(*this);
        break;
    case 3:
    case 5:
    case 6:
    case 7: RunAttackAction(); break;
    case 11: FlyingPetIdle2(); break;
    case 4:
    case 10: GroundPetRun(); break;
    case 8: {
        SetLoop(false);
        SlideStep();
        RunGroundPetSounds(*this);
        break;
    }
    case 9: GroundPetJump(); break;
    case 12:
        SetLoop(FindGroundPetKind(m_nKind) != PetKind::M02);
        // The count goes up before the test, so counting from 0 the third loop end can wake the
        // pet; while the owner is inactive or down, each later loop end tests again.
        if (AtLoopEnd(*this) && ++m_nLoopCount2 > 2 && m_pOwner && m_pOwner->m_bActive && !petowner::IsDown(m_pOwner))
            ChangeAction(0);
        RunGroundPetSounds(*this);
        break;
    default: break;
    }
    RunFrameEvent(true);
}

void jObject_PET::GroundPetIdle() {
    // Patience depends on the class: counting from 0, class 3 changes at its fourth loop, class 2
    // at its eleventh, and the others from the forty-first with an even chance, if neither riding
    // nor carrying.
    SetLoop(true);
    if (AtLoopEnd(*this)) {
        const int n = m_nLoopCount++;
        bool change = false;
        if (m_cBehaviour == 3)
            change = n >= 3;
        else if (m_cBehaviour == 2)
            change = n >= 10;
        else
            change = !m_bRide.Get() && !m_bCarry.Get() && n >= 40 && plat::Rand() % 2 == 0;
        if (change) ChangeAction(plat::Rand() % 2 + 1);
    }
    // A resting owner (action 19) makes every known ground kind growl after thirty loops.
    if (GetAction() == 0 && GetOwnerAction() == 19 && m_nLoopCount > 29 && FindGroundPetKind(m_nKind) != PetKind::None)
        ChangeAction(1);
    RunGroundPetSounds(*this);
}

void jObject_PET::GroundPetRun() {
    SetLoop(true);
    RunGroundPetSounds(*this);
    if (GetFrameDelay() != 1 || g_nTheme == 101 || (g_nTheme == 12 && g_nStage == 2) || g_bPetModeLocked == 1 ||
        !g_pParticleManager)
        return;
    const int effect = PetDustEffect(g_nTheme, g_nGroundClass);
    static constexpr int kKinds[] = {1008, 1013, 1014};
    // Two or three puffs 8-13 pixels behind the feet and up to 3 above them.
    const int count = 2 + plat::Rand() % 2;
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(GetX()) - static_cast<float>(m_nDirection * (8 + plat::Rand() % 6));
        const float y = static_cast<float>(GetY()) - static_cast<float>(plat::Rand() % 4);
        g_pParticleManager->AddEffect(kKinds[plat::Rand() % 3], GetEffectSprite(effect), GetEffectMotion(effect), 0, x,
                                      y, 1, 0.0f, m_byLayer, false, 0, 0.0f, 0.0f, 0.0f, 1.0f, m_nDirection, false);
    }
}

void jObject_PET::GroundPetJump() {
    // GroundLandingCheck clears m_bInAir after the action has run, so the idle starts one frame
    // after the landing. Looping is turned on again because both kinds of jump switch it off.
    if (!m_bInAir) {
        SetLoop(true);
        ChangeAction(0);
        return;
    }
    RunGroundPetSounds(*this);
}
