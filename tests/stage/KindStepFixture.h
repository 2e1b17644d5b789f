#pragma once
// The staying-effects world with what the shot, launcher and follow-up tests add: an effect in
// a freshly reset slot, the live effects of a kind in slot order, and actions given by their
// frames' durations.
#include <vector>

#include "StayingEffectFixture.h"

namespace kindfix {

using efffix::kMe;

inline std::vector<fixture::EffectFrameSpec> Durations(std::initializer_list<int16_t> list) {
    std::vector<fixture::EffectFrameSpec> out;
    for (int16_t d : list) out.push_back({d, 0});
    return out;
}

class KindSteps : public stayfix::StayingEffects {
protected:
    // The fixture's spawn keeps what a freed slot held; this one resets the slot first.
    jObject_Effect* Fresh(int kind, double x, double y, int owner, fixture::EffectArt* a) {
        if (jObject_Effect* f = project->GetFreeEffect()) f->Reset();
        return Spawn(kind, x, y, owner, a);
    }
    std::vector<jObject_Effect*> AllOfKind(int kind) {
        std::vector<jObject_Effect*> out;
        for (jObject_Effect& e : project->m_Effects)
            if (e.m_bActive && e.m_nKind == kind) out.push_back(&e);
        return out;
    }
};

}  // namespace kindfix
