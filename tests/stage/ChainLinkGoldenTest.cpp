// One fixed-step run of a chain link in the real pool: the link rides on the walking player it
// struck, drawn there into the real device's back buffer every pass, and as its animation ends
// that player launches the next link from where it stands, drawn there too.
#include "VolleyFixture.h"

using volleyfix::kMe;

namespace {

using ChainLinkGolden = volleyfix::Volleys;

}  // namespace

TEST_F(ChainLinkGolden, TheLinkRidesItsHolderAndTheNextLinkLeavesFromIt) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    // The next link takes a 4-pixel frame from the effect pack, centred on its place.
    stayfix::WithEffectPack pack({1722}, 39);
    ASSERT_TRUE(pack.ok);
    fixture::EffectArt drawn = fixture::UniformEffectArt({3}, 3, 8, 0xFC00, true);
    jObject_Player* holder = Remote(1, 20, 600, 300, 1);
    Remote(2, 30, 900, 300);  // the player the chain goes on to
    g_nLinkTargetA = 30;

    // The link in slot 1, so that the next one, made into slot 0, first moves on the pass after.
    jObject_Effect* keep = Fresh(999, 0, 0, kMe, &drawn);
    jObject_Effect* link = Fresh(2596, 0, 0, 20, &drawn);
    keep->m_bActive = false;
    link->m_byTargetKind = 1;
    link->SetTargetId(20);
    link->SetSkill(25960, 4);
    link->m_byHitCount = 2;
    ASSERT_EQ(link, project->GetEffect(1));

    const int left = 500, top = 200;
    for (int pass = 1; pass <= 5; ++pass) {
        holder->SetPos(600 + 4 * pass, 300 - pass);
        holder->SetDirection(pass % 2 ? 1 : -1);
        stage->UpdateObjects();
        ASSERT_TRUE(link->m_bActive) << pass;
        EXPECT_EQ(link->GetDirection(), holder->GetDirection()) << pass;
        const auto [x, y] = screen.Draw(*link, left, top);
        EXPECT_EQ(x, 600 + 4 * pass - left) << pass;
        EXPECT_EQ(y, 300 - pass - top) << pass;
        EXPECT_EQ(LiveOfKind(1722), 0) << pass;
    }
    // Its last frame shows on the sixth pass: the holder launches toward the link's target.
    holder->SetPos(630, 290);
    stage->UpdateObjects();
    EXPECT_FALSE(link->m_bActive);
    EXPECT_EQ(g_nLinkTargetA, -1);
    jObject_Effect* next = FirstOfKind(1722);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, project->GetEffect(0));
    EXPECT_EQ(next->m_nServerId, 20);
    EXPECT_EQ(next->m_byTargetKind, 1);
    EXPECT_EQ(next->m_nTargetId, 20);
    EXPECT_EQ(next->m_nSkillId, 25960);
    EXPECT_EQ(next->m_bySkillLevel, 4);
    EXPECT_EQ(next->m_byHitCount, 2);
    EXPECT_EQ(next->m_fSpeed, 25.0f);
    EXPECT_EQ(next->GetDirection(), holder->GetDirection());
    EXPECT_EQ(holder->m_sSkillTargetEffectKind, 1722);
    const auto [x, y] = screen.Draw(*next, left, top);
    EXPECT_EQ(x, 630 - left);
    EXPECT_EQ(y, 290 - top);
}
