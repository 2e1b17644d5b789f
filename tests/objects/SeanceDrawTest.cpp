// The Seance's draw into the back buffer: its frame in its alpha, the trail images behind it
// only outside action 0, each in its own alpha, and the cull by half its scaled image.
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "media/DisplayTestDevice.h"
#include "objects/jObject_Seance.h"

namespace {

class SeanceDraw : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        m_device->SetTextureFilter(1);
        m_device->Clear(0, 1.0f);
        // The 4 by 4 white image is centred on the position: at (60, 20) it covers x 58 to 61 and
        // y 18 to 21.
        sprite = objfix::MakeSprite({objfix::Solid16(4, 4, 0xFFFF)}, true);
        s.SetSprite(sprite.get());
        s.m_pMotion = motion.get();
        s.m_bActive = s.m_bShow = true;
        s.SetPos(60, 20);
        s.SetAlpha(255.0f);
        s.m_fAppearScale = 1.0f;
        s.m_dwColor = 0xFFFFFFFF;
        s.m_bTrail = 1;
        // Each entry starts with x, y and alpha. The alphas 180, 0 and 255 give a faded, an
        // invisible and a solid image at places that do not overlap.
        s.m_aTrail[0] = {40, 20, 180, 10};
        s.m_aTrail[1] = {20, 20, 0, 10};
        s.m_aTrail[2] = {10, 40, 255, 10};
    }
    bool Lit(int x, int y) { return Px(x, y) != 0; }
    const RECT view{0, 0, kW, kH};
    // Sprite and motion are declared before the Seance, so they are destroyed after it and its
    // bare pointers stay valid for its whole life.
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotion> motion =
        objfix::MakeMotion({{"idle", {objfix::LayerFrame(1, 0)}}, {"move", {objfix::LayerFrame(1, 0)}}});
    jObject_Seance s;
};

TEST_F(SeanceDraw, InActionZeroOnlyTheSeanceItselfIsDrawn) {
    s.DrawSeance(view);
    EXPECT_EQ(Px(58, 18), 0xFFFF);
    EXPECT_EQ(Px(61, 21), 0xFFFF);
    EXPECT_EQ(Px(57, 18), 0);
    EXPECT_FALSE(Lit(39, 19)) << "no trail while idle";
    EXPECT_FALSE(Lit(10, 40));
}

TEST_F(SeanceDraw, OutsideActionZeroTheTrailImagesShowInTheirAlpha) {
    s.ChangeAction(1);
    s.DrawSeance(view);
    EXPECT_EQ(Px(59, 19), 0xFFFF);
    const uint16_t faded = Px(39, 19);
    EXPECT_NE(faded, 0) << "image 0 at alpha 180";
    EXPECT_NE(faded, 0xFFFF);
    EXPECT_FALSE(Lit(19, 19)) << "image 1 at alpha 0";
    EXPECT_EQ(Px(9, 39), 0xFFFF) << "image 2 at alpha 255";
    // Without the trail flag no image is drawn, whatever the action.
    m_device->Clear(0, 1.0f);
    // The buffer was cleared first because the earlier trail pixels would otherwise still be
    // there.
    s.m_bTrail = 0;
    s.DrawSeance(view);
    EXPECT_FALSE(Lit(39, 19));
    EXPECT_TRUE(Lit(59, 19));
}

TEST_F(SeanceDraw, TheSeanceIsDrawnInItsOwnAlpha) {
    s.SetAlpha(100.0f);
    s.DrawSeance(view);
    const uint16_t v = Px(59, 19);
    EXPECT_NE(v, 0);
    EXPECT_NE(v, 0xFFFF);
    m_device->Clear(0, 1.0f);
    s.SetAlpha(0.0f);
    s.DrawSeance(view);
    EXPECT_FALSE(Lit(59, 19));
}

TEST_F(SeanceDraw, TheViewOriginMovesSeanceAndTrailAlike) {
    s.ChangeAction(1);
    s.DrawSeance(RECT{10, 5, 10 + kW, 5 + kH});
    // With the view at (10, 5), the pixel at (59, 19) moves to (49, 14), and trail image 0 moves
    // from (39, 19) to (29, 14).
    EXPECT_EQ(Px(49, 14), 0xFFFF);
    EXPECT_NE(Px(29, 14), 0);
    EXPECT_FALSE(Lit(39, 19));
}

TEST_F(SeanceDraw, OnlySeancesWithinHalfTheirImageOfTheScreenAreDrawn) {
    const uint64_t start = m_device->GetDevice()->DrawCount();
    // With the trail off, one more draw call can come from nothing but the Seance itself.
    s.m_bTrail = 0;
    // Half the image is 2 pixels: at x = -2 it covers -4 to -1 and is skipped, at x = -1 its last
    // column reaches 0 and it is drawn.
    s.SetPos(-2.0, 20);
    s.DrawSeance(view);
    EXPECT_EQ(m_device->GetDevice()->DrawCount(), start);
    s.SetPos(-1.0, 20);
    s.DrawSeance(view);
    EXPECT_EQ(m_device->GetDevice()->DrawCount(), start + 1);
}

}  // namespace
