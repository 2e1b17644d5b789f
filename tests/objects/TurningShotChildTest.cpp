// The object attached to a turning projectile goes once its animation has played, whether the
// effect's update plays it looping (any kind) or leaves its loop flag alone (the fixed kind).
#include <gtest/gtest.h>

#include "objects/jObject_Effect.h"
#include "objects/jObject_EffectFlights.h"
#include "stage/MyStageEffects.h"
#include "support/EffectArt.h"

namespace {

TEST(TurningShotChild, TheChildGoesOnTheUpdateItsLastFrameHasPlayed) {
    // Action 0: the child's three frames of two updates each; action 2: the projectile's long
    // closing frame, so that only the child ends here.
    const fixture::EffectArt art = fixture::MakeEffectArt({{{2}, {2}, {2}}, {{1}}, {{100}}});
    struct Case {
        const char* name;
        int childKind;
    };
    for (const Case& c : {Case{"looping child", 2000}, Case{"fixed child", kFixedChildKind}}) {
        SCOPED_TRACE(c.name);
        jObject_Effect e;
        e.Reset();
        fixture::Dress(e, art);
        e.m_nKind = 1228;
        e.jObject::SetAction(2);
        e.ResetFrameDelay();
        e.m_bActive = true;
        auto* child = new jObject_Effect;
        fixture::Dress(*child, art);
        child->ResetFrameDelay();
        child->SetLoop(true);
        child->m_bActive = true;
        child->m_nKind = c.childKind;
        e.m_pChild = child;
        EffectStep step{nullptr, &e, 0.0};
        int released = 0;
        for (int u = 1; u <= 30 && !released; ++u) {
            e.Update();
            RunTurningTrail(step);
            if (!e.m_pChild) released = u;
        }
        EXPECT_EQ(released, 6);  // three frames of two updates
        EXPECT_TRUE(e.m_bActive);
    }
}

}  // namespace
