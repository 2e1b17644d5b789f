// The gift doll that walks up to the player on every field comes in a figure of its own in the
// sample folder: the client's own set-up of the doll finds its picture and motion, the motion
// holds the step it walks in and the one it gives the gift in, and drawn as the doll is drawn it
// shows its lilac dress and none of the elder's green robe, whose figure it once borrowed.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/ModelPathTables.h"
#include "features/CGiftDoll.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject_PET.h"
#include "platform/FileSystem.h"
#include "support/SampleGiftDollArt.h"
#include "support/SampleScenery.h"
#include "support/ScopedCwd.h"
#include "support/TestDisplay.h"

namespace {

constexpr int kGiftDollDrawSide = 96;

class SampleGiftDollFigure : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(fixture::WriteSampleScenery(cwd.Path()));
        plat::fs::InvalidateCache();
        BuildDollModelTable();
        doll.Create(CGiftDoll::kIconItem, CGiftDoll::kDollItem);
    }
    void TearDown() override { plat::fs::InvalidateCache(); }
    // How many pixels of the square the doll's frame n is drawn in, centred, come out near rgb.
    int DrawnNear(int n, uint32_t rgb) {
        const uint16_t want = display.Shown(rgb);
        display.Device().Clear(0xFF000000u, 1.0f);
        doll.m_pDollSprite->DrawCenterEx(n, kGiftDollDrawSide / 2, kGiftDollDrawSide / 2, -1, 1.0f, 0.0f, 0xFFFFFFFFu, 0, 0);
        int count = 0;
        for (int y = 0; y < kGiftDollDrawSide; ++y)
            for (int x = 0; x < kGiftDollDrawSide; ++x) {
                uint16_t v = 0;
                if (display.Pixel(x, y, &v) && fixture::ShownNear(v, want)) ++count;
            }
        return count;
    }
    fixture::TestDisplay display{kGiftDollDrawSide, kGiftDollDrawSide};
    fixture::ScopedCwd cwd{"samplegiftdollfigure"};
    CGiftDoll doll;
};

TEST_F(SampleGiftDollFigure, TheDollFindsAPictureAndAMotionWithItsWalkAndItsGiving) {
    ASSERT_NE(doll.m_pDollSprite, nullptr);
    ASSERT_NE(doll.m_pDollMotion, nullptr);
    ASSERT_NE(doll.m_pDoll, nullptr);
    EXPECT_EQ(doll.m_pDoll->m_pMotion, doll.m_pDollMotion);
    // Action 0 while it walks up and away, action 1 while it waits with the gift dropped.
    for (int action : {0, 1}) EXPECT_GT(doll.m_pDollMotion->GetFrameCount(action), 0) << "action " << action;
}

TEST_F(SampleGiftDollFigure, EachOfItsFramesShowsItsOwnDressAndNoneOfTheEldersRobe) {
    ASSERT_NE(doll.m_pDollSprite, nullptr);
    const int frames = doll.m_pDollSprite->GetFrameCount();
    EXPECT_GE(frames, 3) << "its two steps and the gift held up";
    for (int n = 0; n < frames; ++n) {
        SCOPED_TRACE(n);
        EXPECT_GT(DrawnNear(n, fixture::kSampleGiftDollDressRgb), 60);
        EXPECT_GT(DrawnNear(n, fixture::kSampleGiftDollHairRgb), 20);
        EXPECT_EQ(DrawnNear(n, fixture::kSampleElderRobeRgb), 0);
    }
}

}  // namespace
