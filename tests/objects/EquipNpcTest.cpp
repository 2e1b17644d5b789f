// The equipment NPC: its update step (chat, blink, the gravity test that never moves it, the
// bounds), the part layers and their packs, and its passes drawn into the back buffer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ObjectFixture.h"
#include "core/FrameCounter.h"
#include "media/DisplayTestDevice.h"
#include "objects/jObject_EquipNPC.h"
#include "platform/Crt.h"
#include "world/WorldFixture.h"

using objfix::LayerFrame;

namespace {

// Checks the NPC in two fixtures: EquipNpcStep runs Update and the setters without a device and
// reads the fields back, while EquipNpcDraw dresses the NPC in solid colours, calls Draw and reads
// pixels of the back buffer. Motions and sprites are handed over as raw pointers, so the fixtures
// own them and must keep them alive as long as the NPC uses them. OneFrame builds a single action
// holding two equal frames, so a step test can see the frame index move from 0 to 1 once the delay
// has run out.
std::unique_ptr<jMotion> OneFrame(int16_t delay = 1) { return objfix::MakeMotion({{"a", {LayerFrame(delay, 0), LayerFrame(delay, 0)}}}); }

class EquipNpcStep : public ::testing::Test {
protected:
    void SetUp() override {
        npc.m_pMotion = motion.get();
        npc.m_bActive = true;
        npc.m_bShow = true;
        // A fixed seed makes the random blinks the same on every run, so the bounds on their
        // number cannot fail by chance.
        plat::Srand(9);
    }
    // The world tests point this global at maps that live on their own stack, so no pointer may
    // outlast them.
    void TearDown() override { g_pProject = nullptr; }
    // Declared before the NPC, so it is destroyed after it and the raw pointer in m_pMotion stays
    // good to the end.
    std::unique_ptr<jMotion> motion = OneFrame(2);
    jObject_EquipNPC npc;
};

TEST_F(EquipNpcStep, TheChatLineFadesInAndGoesAfterItsTime) {
    npc.SetChatLine(u"Fine wares");
    for (int i = 0; i < 10; ++i) npc.Update();
    EXPECT_EQ(npc.m_fChatAlpha, 1.0f);
    // Brings the total to 251 steps. The time then reads -1 with the text still there; the 252nd
    // step erases the text and sets the time back to 0.
    for (int i = 10; i < 251; ++i) npc.Update();
    EXPECT_EQ(npc.m_nChatTime, -1);
    EXPECT_NE(npc.m_szChat[0], 0);
    npc.Update();
    EXPECT_EQ(npc.m_szChat[0], 0);
    EXPECT_EQ(npc.m_nChatTime, 0);
}

TEST_F(EquipNpcStep, TheEyesCloseForFourStepsAtRandom) {
    int blinks = 0, closed = 0;
    for (int i = 0; i < 15000; ++i) {
        const int before = npc.m_nBlink;
        npc.Update();
        // A blink starts at 4 and counts down. Accepting 1 as well as 0 for the step before also
        // counts a blink that starts in the very step the last one ends.
        if (npc.m_nBlink == 4 && before <= 1) ++blinks;
        if (npc.m_nBlink > 0) ++closed;
        ASSERT_GE(npc.m_nBlink, 0);
        ASSERT_LE(npc.m_nBlink, 4);
    }
    EXPECT_GT(blinks, 50);  // about one step in 150
    EXPECT_LT(blinks, 200);
    // A whole blink is closed for four steps (4, 3, 2, 1). Asking for three per blink leaves room
    // for one cut off by the end of the loop.
    EXPECT_GE(closed, blinks * 3);
}

TEST_F(EquipNpcStep, TheFrameStepLeavesTheCountdownsAlone) {
    npc.SetCountdown(5);
    npc.m_nCountdown2 = 5;
    npc.Update();
    npc.Update();
    EXPECT_EQ(npc.m_nCountdown, 5);
    EXPECT_EQ(npc.m_nCountdown2, 5);
    // The motion's delay is 2, so two updates move it from frame 0 to frame 1. This proves that
    // Update did run while both countdowns stood still.
    EXPECT_EQ(npc.m_nFrame, 1);
    jObject_EquipNPC bare;
    // An NPC without a motion, and never made active, has nothing to step, and Update reports that
    // with false.
    EXPECT_FALSE(bare.Update());
}

TEST_F(EquipNpcStep, GravityIsTestedButNeverMovesIt) {
    // A grid with no cells filled in gives the NPC no ground to find, so the fall state stays on.
    worldfix::GridMap m(20, 10, {});
    worldfix::CurrentProject world(&m.map);
    npc.m_bFlag4 = true;
    npc.m_byLayer = 1;
    npc.SetPos(100, 100);
    npc.m_nMoveState = 3;
    for (int i = 0; i < 3; ++i) npc.Update();
    EXPECT_DOUBLE_EQ(npc.GetY(), 100.0);
    EXPECT_TRUE(npc.m_bFlag5);
    // Three steps have built up the fall speed although Y is still 100: the speed is kept for the
    // test against the ground and is not added to the position.
    EXPECT_NEAR(npc.m_fMaxSpeed, 4.2f, 1e-5f);
    EXPECT_EQ(npc.m_nMoveState, 3);
    // Out of the bottom: back at the top; the sides hold it.
    npc.SetPos(5, 315);
    npc.Update();
    EXPECT_DOUBLE_EQ(npc.GetY(), 0.0);
    // Both side results are the last pixel of a 16-pixel column: 5 lies in 0 to 15 and gives 15,
    // and 20 below lies in 16 to 31 and gives 31.
    EXPECT_DOUBLE_EQ(npc.GetX(), 15.0);
    npc.SetPos(20, -4);
    npc.Update();
    EXPECT_DOUBLE_EQ(npc.GetX(), 31.0);
    g_pProject = nullptr;
    EXPECT_FALSE(npc.StepWorld());
}

TEST_F(EquipNpcStep, GroundUnderItEndsTheFall) {
    fixture::GridCellSpec floor;
    floor.column = 3;
    floor.row = 3;
    floor.attr = 1;
    floor.height = 10;
    worldfix::GridMap m(20, 10, {floor});
    worldfix::CurrentProject world(&m.map);
    npc.m_bFlag4 = true;
    npc.m_byLayer = 1;
    // Column 3 and row 3 start at 96 with 32-pixel cells, and the height of 10 puts the surface at
    // 106. From 105 a speed of 5 reaches 110, past the surface, so this one step must end the
    // fall.
    npc.SetPos(100, 105);  // the surface is at 106
    npc.m_nMoveState = 3;
    npc.m_fMaxSpeed = 5.0f;
    npc.Update();
    EXPECT_FALSE(npc.m_bFlag5);
    EXPECT_EQ(npc.m_fMaxSpeed, 0.0f);
    EXPECT_EQ(npc.m_nMoveState, 0);
}

TEST_F(EquipNpcStep, PacksFindTheirLayers) {
    // Two packs may share a layer, as 49 and 50 share the dress. Numbers between or outside the
    // known packs, such as 61 or -1, must give null and not a neighbouring layer.
    const struct {
        int pack;
        jMotionInstance* layer;
    } cases[] = {{48, &npc.m_Weapon}, {49, &npc.m_Dress},  {50, &npc.m_Dress},     {51, &npc.m_Dress2},
                 {53, &npc.m_Dress2}, {54, &npc.m_Mantle}, {55, &npc.m_Hair},      {56, &npc.m_Hair},
                 {57, &npc.m_Face},   {58, &npc.m_Face2},  {59, &npc.m_Eye},       {60, &npc.m_HairAcc},
                 {63, &npc.m_WeaponAcc}, {47, nullptr},    {61, nullptr},          {62, nullptr},
                 {64, nullptr},       {-1, nullptr}};
    for (const auto& c : cases) EXPECT_EQ(npc.GetLayerByPack(c.pack), c.layer) << c.pack;
}

TEST_F(EquipNpcStep, ALayerFollowsTheBodyOnlyWhileShown) {
    auto part = OneFrame();
    npc.SetPos(40.04, 50.0);
    npc.SetDirection(-1);
    npc.SetScale(1.5f);
    npc.SetMantle(nullptr, part.get());
    EXPECT_EQ(npc.m_Mantle.m_bShown, 1);
    // The layer does not take over the fraction: 40.04 on the body becomes 40.0 here.
    EXPECT_DOUBLE_EQ(npc.m_Mantle.m_dX, 40.0);
    EXPECT_EQ(npc.m_Mantle.m_cDirection, -1);
    EXPECT_EQ(npc.m_Mantle.m_fScale, 1.5f);
    // The flag counts at the moment a layer is set. The face set while the NPC is hidden stays
    // unshown and is left at 0, while the mantle set earlier keeps its own flag and still follows
    // to 80.
    npc.m_bShow = false;
    npc.SetFace(nullptr, part.get());
    EXPECT_EQ(npc.m_Face.m_bShown, 0);
    npc.SetPos(80, 50);
    npc.Update();
    EXPECT_DOUBLE_EQ(npc.m_Mantle.m_dX, 80.0);
    EXPECT_DOUBLE_EQ(npc.m_Face.m_dX, 0.0);
    npc.m_Extra.m_nItemId = 77;
    npc.Reset();
    EXPECT_EQ(npc.m_Mantle.m_pMotion, nullptr);
    EXPECT_EQ(npc.m_Extra.m_nItemId, 77);  // the twelfth layer is not touched
}

// --- drawing ---------------------------------------------------------------------------------

// R5G6B5 colours of the back buffer for the A1R5G5B5 pieces below.
constexpr uint16_t kBlack = 0x0000;

// One colour as written into a sprite and as read back. Red 0xFC00 is the alpha bit plus 31
// shifted by 10 and returns as 31 shifted by 11, 0xF800. Green grows from five bits to six, so 31
// comes back as 63.
struct Piece {
    uint16_t argb1555;
    uint16_t rgb565;
};
constexpr Piece kBody{0xFFFF, 0xFFFF};        // white 4 x 4
constexpr Piece kPart{0xFC00, 0xF800};        // red 2 x 2
constexpr Piece kSecond{0x83E0, 0x07E0};      // green 2 x 2
constexpr Piece kBlinkPart{0x801F, 0x001F};   // blue: the eye's second part

// Puts the body at 48, 32 and its parts at known offsets, so that one pixel tells whether a part
// was drawn, and its colour tells which one.
class EquipNpcDraw : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        m_device->SetTextureFilter(1);
        m_device->Clear(0, 1.0f);
        body = objfix::MakeSprite({objfix::Solid16(4, 4, kBody.argb1555)}, true);
        // Image 0 is red and image 1 blue; PartMotion gives the second to the closed eyes.
        part = objfix::MakeSprite({objfix::Solid16(2, 2, kPart.argb1555), objfix::Solid16(2, 2, kBlinkPart.argb1555)}, true);
        second = objfix::MakeSprite({objfix::Solid16(2, 2, kSecond.argb1555)}, true);
        wide = objfix::MakeSprite({objfix::Solid16(4, 2, kPart.argb1555)}, true);
        npc.SetSprite(body.get());
        npc.m_pMotion = bodyMotion.get();
        npc.m_bActive = npc.m_bShow = true;
        npc.SetPos(48, 32);
        // The mantle's spin reads this global counter, so a value left by another test would turn
        // it.
        g_nFrameCount = 0;
    }
    void TearDown() override {
        g_nFrameCount = 0;
        DisplayTest::TearDown();
    }
    // A layer playing one frame of the given pass code, 10 pixels right of the body (or at dx).
    jMotion* PartMotion(int16_t pass, int16_t dx = 10) {
        jMotionFrame f = fixture::Frame(1, 0, dx, 0, pass);
        // The pass 99 given below matches no layer's pass, yet the closed-eyes test does see this
        // part, so the eye does not choose it by that number.
        f.sSprite1 = 1;  // the eyes' closed part, at the same place
        f.sX1 = dx;
        f.sPass1 = 99;   // never drawn by the passes
        motions.push_back(objfix::MakeMotion({{"a", {f}}}));
        return motions.back().get();
    }
    // The item id matters beyond the picture: it decides whether the hair layer covers its
    // accessory and whether a mantle spins.
    void Wear(EquipLayer l, jSprite* s, jMotion* m, int item = 1) {
        npc.SetLayer(l, s, m);
        npc.Layer(l).m_nItemId = item;
    }

    std::unique_ptr<jSprite> body, part, second, wide;
    std::unique_ptr<jMotion> bodyMotion = objfix::MakeMotion({{"a", {LayerFrame(1, 0)}}});
    // Holds every motion made during a test, since the layers keep raw pointers. Growing the
    // vector moves the owners, not the motions themselves.
    std::vector<std::unique_ptr<jMotion>> motions;
    jObject_EquipNPC npc;
    // The view starts at 0, 0, so world positions and back buffer pixels have the same numbers.
    const RECT view{0, 0, DisplayTest::kW, DisplayTest::kH};
};

TEST_F(EquipNpcDraw, EachLayerShowsInItsOwnPassesOnly) {
    // Each row marked false uses a pass that another layer does draw in, such as the face's 5 on
    // the eye, so it fails if layers are drawn in each other's passes.
    const struct {
        EquipLayer layer;
        int16_t pass;
        bool drawn;
    } cases[] = {
        {EquipLayer::Mantle, -10, true}, {EquipLayer::Mantle, -4, true},  {EquipLayer::Mantle, 8, true},
        {EquipLayer::Mantle, 16, true},  {EquipLayer::Mantle, 12, false}, {EquipLayer::Face2, -9, true},
        {EquipLayer::Face2, 4, true},    {EquipLayer::Face2, 7, true},    {EquipLayer::Face2, 5, false},
        {EquipLayer::Hair, -8, true},    {EquipLayer::Hair, 10, true},    {EquipLayer::Hair, 12, true},
        {EquipLayer::Hair, 4, false},    {EquipLayer::Weapon, -6, true},  {EquipLayer::Weapon, -2, true},
        {EquipLayer::Weapon, 14, true},  {EquipLayer::Weapon, 10, false}, {EquipLayer::Face, 5, true},
        {EquipLayer::Face, 4, false},    {EquipLayer::Dress, 6, true},    {EquipLayer::Dress, 5, false},
        {EquipLayer::Dress2, 6, true},   {EquipLayer::Eye, 2, true},      {EquipLayer::Eye, 5, false},
        {EquipLayer::HairAcc, 15, true}, {EquipLayer::HairAcc, 14, false}, {EquipLayer::WeaponAcc, 14, true},
        {EquipLayer::Spare, 6, false},   {EquipLayer::Spare, -10, false},
    };
    for (const auto& c : cases) {
        m_device->Clear(0, 1.0f);
        // Without this the layer of the previous case would still be worn and could paint the
        // pixel being checked.
        for (int i = 0; i < jObject_EquipNPC::kDressedLayers; ++i) npc.ClearLayer(static_cast<EquipLayer>(i));
        Wear(c.layer, part.get(), PartMotion(c.pass));
        npc.Draw(view, 0xFFFFFFFF);
        EXPECT_EQ(Px(48, 32), kBody.rgb565) << int(c.layer) << " pass " << c.pass;
        EXPECT_EQ(Px(58, 32), c.drawn ? kPart.rgb565 : kBlack) << int(c.layer) << " pass " << c.pass;
    }
}

TEST_F(EquipNpcDraw, SecondDressAndWeaponAccessoryReplaceTheirPartners) {
    // The dress and the weapon are both placed at 58, so a single black pixel there shows that
    // neither was drawn. Their replacements stand apart at 38 and 68.
    Wear(EquipLayer::Dress, part.get(), PartMotion(6, 10));
    Wear(EquipLayer::Dress2, second.get(), PartMotion(6, -10));
    Wear(EquipLayer::Weapon, part.get(), PartMotion(-2, 10), 8010001);
    Wear(EquipLayer::WeaponAcc, second.get(), PartMotion(-2, 20));
    npc.Draw(view, 0xFFFFFFFF);
    EXPECT_EQ(Px(38, 32), kSecond.rgb565);
    EXPECT_EQ(Px(58, 32), kBlack);  // neither the dress nor the weapon
    EXPECT_EQ(Px(68, 32), kSecond.rgb565);
}

TEST_F(EquipNpcDraw, AHatCoversTheHairAccessory) {
    // Both items sit in the hair layer and only the id differs: 9010001 leaves the accessory
    // visible, 8610001 hides it.
    for (const int hair : {9010001, 8610001}) {
        m_device->Clear(0, 1.0f);
        Wear(EquipLayer::Hair, second.get(), PartMotion(10, -10), hair);
        Wear(EquipLayer::HairAcc, part.get(), PartMotion(15, 10));
        npc.Draw(view, 0xFFFFFFFF);
        EXPECT_EQ(Px(38, 32), kSecond.rgb565) << hair;
        EXPECT_EQ(Px(58, 32), hair == 8610001 ? kBlack : kPart.rgb565) << hair;
    }
}

TEST_F(EquipNpcDraw, BehindPassesGoUnderTheBodyAndFrontPassesOver) {
    // An offset of 0 lays the part over the body's middle, so the pixel there shows whichever was
    // drawn last.
    Wear(EquipLayer::Mantle, part.get(), PartMotion(-10, 0));
    npc.Draw(view, 0xFFFFFFFF);
    EXPECT_EQ(Px(48, 32), kBody.rgb565);
    m_device->Clear(0, 1.0f);
    Wear(EquipLayer::Mantle, part.get(), PartMotion(8, 0));
    npc.Draw(view, 0xFFFFFFFF);
    EXPECT_EQ(Px(48, 32), kPart.rgb565);
}

TEST_F(EquipNpcDraw, OnlyTheHairsPassTwelveTakesTheSceneTint) {
    const uint32_t tint = 0xFF000000;  // black: a tinted piece vanishes into the background
    // Black at pass 12 means tinted and not skipped, because the layer table above already shows
    // the hair drawn in that pass.
    for (const int16_t pass : {12, 10}) {
        m_device->Clear(0, 1.0f);
        Wear(EquipLayer::Hair, part.get(), PartMotion(pass));
        npc.Draw(view, tint);
        EXPECT_EQ(Px(58, 32), pass == 12 ? kBlack : kPart.rgb565) << pass;
        EXPECT_EQ(Px(48, 32), kBody.rgb565) << pass;  // the body keeps its own colour
    }
}

TEST_F(EquipNpcDraw, ClosedEyesShowTheSecondPart) {
    Wear(EquipLayer::Eye, part.get(), PartMotion(2));
    npc.Draw(view, 0xFFFFFFFF);
    EXPECT_EQ(Px(58, 32), kPart.rgb565);
    npc.m_nBlink = 3;
    // No clear is needed between the draws: the second part lies at the same place and paints over
    // the red one.
    npc.Draw(view, 0xFFFFFFFF);
    EXPECT_EQ(Px(58, 32), kBlinkPart.rgb565);
}

TEST_F(EquipNpcDraw, ASpinningMantleTurnsWithTheStepCounterInThreePasses) {
    // A 4 x 2 mantle turned by 90 degrees stands 2 x 4.
    const struct {
        int16_t pass;
        int item;
        int frameCount;
        bool turned;
    } cases[] = {{-10, 8493501, 89, true}, {-4, 8493501, 89, true},   {8, 8493501, 89, true},
                 {16, 8493501, 89, false}, {-10, 8410001, 89, false}, {-10, 8493501, 359, false}};
    // A frame count of 89 gives 89 % 360 + 1 = 90 degrees. Pass 16 and item 8410001 stay level at
    // that same count, so the turn depends on both the pass and the item.
    for (const auto& c : cases) {
        m_device->Clear(0, 1.0f);
        g_nFrameCount = c.frameCount;  // 359 % 360 + 1: a whole turn
        Wear(EquipLayer::Mantle, wide.get(), PartMotion(c.pass, 20), c.item);
        npc.Draw(view, 0xFFFFFFFF);
        const std::string what = "pass " + std::to_string(c.pass) + " item " + std::to_string(c.item);
        // Level, the mantle covers x 66 to 69 and y 31 to 32; turned, x 67 to 68 and y 30 to 33.
        // Each of the two pixels is therefore covered in only one of the positions.
        EXPECT_EQ(Px(66, 32), c.turned ? kBlack : kPart.rgb565) << what;
        EXPECT_EQ(Px(68, 30), c.turned ? kPart.rgb565 : kBlack) << what;
    }
}

TEST_F(EquipNpcDraw, NothingIsDrawnFarOffTheScreen) {
    Wear(EquipLayer::Mantle, part.get(), PartMotion(8, 0));
    uint64_t before = m_device->GetDevice()->DrawCount();
    npc.Draw(RECT{-5000, 0, -5000 + DisplayTest::kW, DisplayTest::kH}, 0xFFFFFFFF);
    EXPECT_EQ(m_device->GetDevice()->DrawCount(), before);
    // The same NPC in the normal view must raise the count, or the unchanged count above would
    // prove nothing.
    npc.Draw(view, 0xFFFFFFFF);
    EXPECT_GT(m_device->GetDevice()->DrawCount(), before);
}

}  // namespace
