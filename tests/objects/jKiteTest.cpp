// The player's kite and name plate.
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "core/ScreenSize.h"
#include "objects/jKite.h"
#include "objects/jNamePlate.h"
#include "support/ScopedCwd.h"

namespace {

// Place hangs the kite 220 pixels left of the owner or 24 pixels right, on the side behind the
// facing unless there is no room there. At x 200 facing -1, the left spot would be -20, so the
// kite goes right to 224.
TEST(Kite, PlaceChoosesTheSideWithRoom) {
    ASSERT_EQ(GetScreenWidth(), 1024);
    struct Case {
        int x, facing;
        bool left;
        int drawX;
    };
    // The near misses pin the limits. 220 - 220 = 0 is already too little room on the left, so the
    // kite goes right. On the other side 804 + 220 = 1024 reaches the screen width and sends it
    // left, while 803 + 220 = 1023 still fits.
    const Case cases[] = {{500, -1, true, 280}, {500, 1, false, 524}, {200, -1, false, 224},
                          {220, -1, false, 244}, {900, 1, true, 680},  {804, 1, true, 584},
                          {803, 1, false, 827}};
    for (const Case& c : cases) {
        jKite k;
        k.Place(c.x, 400, c.facing);
        EXPECT_EQ(k.m_bLeft, c.left) << c.x << " " << c.facing;
        EXPECT_EQ(k.m_nX, c.drawX) << c.x << " " << c.facing;
        EXPECT_EQ(k.m_nY, 400 - 307);
    }
}

// Pushes add up and are then held at a limit for each axis, 120 across and 200 down.
TEST(Kite, WindPushesUntilTheLimitAndSettleSwingsBack) {
    jKite k;
    const int xs[] = {30, 60, 90, 120, 120};
    for (int want : xs) {
        k.Wind(30, 0);
        EXPECT_EQ(k.m_nWindX, want);
    }
    // Seven pushes of 50 would come to 350; the wind stops at 200.
    for (int i = 0; i < 7; ++i) k.Wind(0, 50);
    EXPECT_EQ(k.m_nWindY, 200);
    k.m_nWindX = 7;
    k.m_nWindY = 6;
    // Settle takes 2 off each axis and does not overshoot zero, so an odd wind comes to rest at 1
    // and an even one at 0.
    const int sx[] = {5, 3, 1, 1, 1};
    const int sy[] = {4, 2, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        k.Settle();
        EXPECT_EQ(k.m_nWindX, sx[i]) << i;
        EXPECT_EQ(k.m_nWindY, sy[i]) << i;
    }
}

// The anchor, not the drawn position, decides whether the wind is felt. One position lies past
// each screen edge, and both pushes must leave the wind at zero.
TEST(Kite, WindOutsideTheScreenDoesNothing) {
    jKite k;
    k.m_nAnchorX = -5;
    k.Wind(30, 30);
    EXPECT_EQ(k.m_nWindX, 0);
    k.m_nAnchorX = GetScreenWidth() + 1;
    k.Wind(30, 30);
    EXPECT_EQ(k.m_nWindY, 0);
}

// On the left the anchor is 500 - 220 = 280 and the drawn x adds the wind, 290. On the right the
// anchor is 500 + 220 = 720, yet the kite is drawn at 500 + 24 = 524 with no sideways wind added.
TEST(Kite, LeftKiteFollowsTheWindRightKiteStaysBesideTheOwner) {
    jKite k;
    k.m_bLeft = true;
    k.m_nWindX = 10;
    k.m_nWindY = -4;
    k.UpdatePosition(500, 400);
    EXPECT_EQ(k.m_nAnchorX, 280);
    EXPECT_EQ(k.m_nX, 290);
    EXPECT_EQ(k.m_nAnchorY, 93);
    EXPECT_EQ(k.m_nY, 89);
    k.m_bLeft = false;
    k.UpdatePosition(500, 400);
    EXPECT_EQ(k.m_nAnchorX, 720);
    EXPECT_EQ(k.m_nX, 524);
}

TEST(Kite, WireStretchFollowsTheWind) {
    struct Case {
        bool left;
        int windX, windY;
        float sx, sy;
    };
    // With a 100 x 250 wire, wind 20 across changes the x scale by 20 / 100 = 0.2, shrinking it on
    // the left and stretching it on the right. The y scale is 0.9 - windY / 250, so -50 gives 1.1
    // and 50 gives 0.7.
    const Case cases[] = {{true, 20, 0, 0.8f, 0.9f},   {false, 20, 0, 1.2f, 0.9f}, {true, -20, 0, 1.2f, 0.9f},
                          {false, -20, 0, 0.8f, 0.9f}, {true, 0, -50, 1.0f, 1.1f}, {false, 0, 50, 1.0f, 0.7f}};
    for (const Case& c : cases) {
        jKite k;
        k.m_pWireSprite = objfix::MakeSprite({objfix::Solid16(100, 250, 0x801F)}).release();
        k.m_bLeft = c.left;
        k.m_nWindX = c.windX;
        k.m_nWindY = c.windY;
        k.UpdatePosition(500, 400);
        EXPECT_FLOAT_EQ(k.m_fScaleX, c.sx) << c.left << " " << c.windX;
        EXPECT_FLOAT_EQ(k.m_fScaleY, c.sy) << c.windY;
    }
}

TEST(Kite, WireWithoutAUsableImageLeavesTheScales) {
    // One image has no width and the other no height, either of which would be a zero divisor for
    // the stretch.
    const std::vector<fixture::ImageRecord> wires[] = {{objfix::Solid16(0, 250, 0)}, {objfix::Solid16(100, 0, 0)}};
    for (const auto& w : wires) {
        jKite k;
        k.m_pWireSprite = objfix::MakeSprite(w).release();
        k.m_nWindX = 20;
        k.m_nWindY = 20;
        k.UpdatePosition(500, 400);
        EXPECT_EQ(k.m_fScaleX, 1.0f);
        EXPECT_EQ(k.m_fScaleY, 0.8f);
        // The wind still moves the kite when the scales are skipped.
        EXPECT_EQ(k.m_nY, 400 - 307 + 20);
    }
    // A wire frame with no image at all.
    std::vector<fixture::FrameRecord> bare(1);
    MediaFile file(fixture::WriteSprite("w", "w", bare), u"w.spr");
    jKite k;
    k.m_pWireSprite = new jSprite;
    // The read has to succeed here, because a sprite that failed to load could also leave the
    // scale at 1.0 and hide what is being tested.
    ASSERT_TRUE(k.m_pWireSprite->Read(file, false));
    k.m_nWindX = 20;
    k.UpdatePosition(500, 400);
    EXPECT_EQ(k.m_fScaleX, 1.0f);
}

TEST(Kite, LoadTakesTheKiteOfItsKindAndReleasesOnFailure) {
    fixture::ScopedCwd cwd("kite");
    // The two kites differ in frame count, so the count tells which file Init picked.
    cwd.Dir().Write("kite_wire.spr", fixture::SimpleSprite(1));
    cwd.Dir().Write("Shield_kite_1.spr", fixture::SimpleSprite(3));
    cwd.Dir().Write("Shield_kite_2.spr", fixture::SimpleSprite(2));
    struct Case {
        int kind;
        bool ok;
        int frames;
    };
    // Kind 7 gets the same three-frame kite as kind 1. Kind 3 has no file and fails, and the wire
    // must then be gone too although its own file exists.
    const Case cases[] = {{7, true, 3}, {1, true, 3}, {2, true, 2}, {3, false, 0}};
    for (const Case& c : cases) {
        jKite k;
        EXPECT_EQ(k.Init(500, 400, -1, c.kind), c.ok) << c.kind;
        if (c.ok) {
            ASSERT_NE(k.m_pKiteSprite, nullptr);
            EXPECT_EQ(k.m_pKiteSprite->GetFrameCount(), c.frames);
            EXPECT_NE(k.m_pWireSprite, nullptr);
            EXPECT_TRUE(k.m_bLeft);
            EXPECT_EQ(k.m_nX, 280);
        } else {
            EXPECT_EQ(k.m_pKiteSprite, nullptr);
            EXPECT_EQ(k.m_pWireSprite, nullptr);
        }
    }
}

TEST(Kite, ReleaseClearsEveryMember) {
    jKite k;
    k.m_pWireSprite = new jSprite;
    k.m_bActive = k.m_bLeft = true;
    k.m_fScaleX = 3.0f;
    // The leftovers are positive, so they cannot cancel out in the sum checked below.
    k.m_nWindX = k.m_nWindY = k.m_nSpare1 = k.m_nSpare2 = 9;
    k.m_nAnchorX = k.m_nX = 4;
    k.Release();
    EXPECT_EQ(k.m_pWireSprite, nullptr);
    EXPECT_FALSE(k.m_bActive || k.m_bLeft);
    EXPECT_EQ(k.m_fScaleX, 1.0f);
    // The resting y scale is 0.8, not 1.
    EXPECT_EQ(k.m_fScaleY, 0.8f);
    EXPECT_EQ(k.m_nWindX + k.m_nWindY + k.m_nSpare1 + k.m_nSpare2 + k.m_nAnchorX + k.m_nX, 0);
}

// --- name plate -------------------------------------------------------------------------------

TEST(NamePlate, SwapsAfterTheIdleTicksAndTheSlide) {
    jNamePlate p;
    for (int t = 1; t <= 320; ++t) p.Update();
    EXPECT_EQ(p.m_nPlateIdle, 320u);
    EXPECT_FALSE(p.m_bPlateShowBoth);
    // Update 321 both leaves the idle state and makes the first slide step of 0.25.
    p.Update();  // the slide starts
    EXPECT_TRUE(p.m_bPlateShowBoth);
    EXPECT_EQ(p.m_nPlateIdle, 0u);
    EXPECT_FLOAT_EQ(p.m_fPlateScroll, 0.25f);
    // Sixty steps of 0.25 make 15, the distance between the two text lines in SetPos. The update
    // after that ends the slide and swaps the names.
    for (int t = 2; t <= 60; ++t) p.Update();
    EXPECT_FLOAT_EQ(p.m_fPlateScroll, 15.0f);
    EXPECT_FALSE(p.m_bPlateNameTurn);
    p.Update();
    EXPECT_TRUE(p.m_bPlateNameTurn);
    EXPECT_FALSE(p.m_bPlateShowBoth);
    EXPECT_EQ(p.m_fPlateScroll, 0.0f);
    // The tick that ends the slide still counts as sliding: the next cycle is as long.
    EXPECT_EQ(p.m_nPlateIdle, 0u);
    // 320 idle updates and 60 slide steps leave the swap pending; one more update makes it.
    for (int t = 0; t < 320 + 60; ++t) p.Update();
    EXPECT_TRUE(p.m_bPlateNameTurn);
    p.Update();
    EXPECT_FALSE(p.m_bPlateNameTurn);
}

TEST(NamePlate, TextsSwapTheirLines) {
    jNamePlate p;
    p.SetPos(100, 40);
    EXPECT_EQ(p.m_ptNameText.x, 100);
    EXPECT_EQ(p.m_ptGuildText.x, 100);
    EXPECT_EQ(p.m_ptNameText.y, 40);
    EXPECT_EQ(p.m_ptGuildText.y, 55);
    // The turn exchanges the two heights, 40 and 55, and leaves x alone.
    p.m_bPlateNameTurn = true;
    p.SetPos(100, 40);
    EXPECT_EQ(p.m_ptNameText.y, 55);
    EXPECT_EQ(p.m_ptGuildText.y, 40);
}

TEST(NamePlate, GuildTagColourByIndex) {
    struct Case {
        int i;
        uint32_t c;
    };
    // Indexes 0 and 1 have their own colours; the others tried, -1 included, share one fallback.
    const Case cases[] = {{0, 0xFF96FA96}, {1, 0xFFFA9696}, {2, 0xFFFAFA96}, {5, 0xFFFAFA96}, {-1, 0xFFFAFA96}};
    for (const Case& c : cases) {
        jNamePlate p;
        p.SetColorByIndex(c.i);
        EXPECT_EQ(p.m_dwGuildTagColour, c.c) << c.i;
    }
}

}  // namespace
