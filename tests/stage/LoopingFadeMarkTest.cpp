// Kind 2629 played looping: its animation starts over on the update that plays its last
// frame, and that update is the one that frees it once it has faded out.
#include "StayingEffectFixture.h"

using stayfix::kMe;

namespace {
class LoopingFadeMark : public stayfix::StayingEffects {};
}  // namespace

TEST_F(LoopingFadeMark, Kind2629LoopingEndsAtTheFirstStartOverOnceInvisible) {
    // Four frames of one update: the animation starts over on updates 4, 8, ... 28.
    jObject_Effect* e = Spawn(2629, 0, 0, kMe, &quick);
    e->SetLoop(true);
    e->Timer() = 12;
    // The alpha is 0 or less from update 27 (255 - 10 x 26); a start-over before that keeps it.
    EXPECT_EQ(Run(e, 24), 24);
    EXPECT_TRUE(e->m_bActive);
    EXPECT_EQ(e->m_fAlpha, 25.0f);
    EXPECT_EQ(Run(e, 60), 4) << "freed on update 28";
    EXPECT_EQ(e->m_fAlpha, -15.0f);
}
