// The local player in the device's back buffer: the draw passes around the body, the skill
// marks, the hidden special weapons, the hat rule, the aura and its pulse, the weapon glow,
// the arrow and the run effect; the composite form with its origin, clipping and afterimages;
// the afterimage trail's bookkeeping.
#include "RemotePlayerFixture.h"

#include "game/MyInfoState.h"
#include "objects/CompositeImage.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/StagePlayerValues.h"
#include "support/SolidSprite.h"

namespace {
using namespace rpfix;

// These are back buffer colours in R5G6B5, while the sprites and the composite image use A1R5G5B5,
// so the same colour often has two values in this test.
constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kBlack = 0, kCyan = 0x07FF, kWhite16 = 0xFFFF;
const RECT kView{0, 0, 96, 64};

// Effect sprites of their own colours (A1R5G5B5): the marks and the run effect.
uint16_t EffectPixel(int32_t id) {
    // The top bit makes a pixel opaque. Yellow is 0xFFE0 in both formats, but magenta 0xFC1F reads
    // back from the screen as 0xF81F.
    switch (id) {
    case 2521: return 0xFFE0;  // yellow
    case 2525: return 0xFC1F;  // magenta
    default: return 0x83E0;    // green
    }
}

class MyPlayerDraw : public RemotePlayer {
protected:
    void SetUp() override {
        RemotePlayer::SetUp();
        std::vector<int32_t> ids = kNormalIds;
        for (int32_t id : {2267, 2521, 2525, 2748}) ids.push_back(id);
        // The remote players' pack in this slot gives way to the larger one.
        g_pSpritePackList->GetPack(41)->DeleteEntries();
        InstallPack(u"./data/OBJ/effect/normal1", "data/OBJ/effect/normal1", ids, 41, EffectPixel, 3);
        m_device->SetTextureFilter(1);
        me.m_bActive = me.m_bShow = true;
        me.SetSprite(set[fixture::kBody].sprite.get());
        me.m_pMotion = set[fixture::kBody].motion.get();
        me.ChangeAction(0);
        me.SetPos(40, 40);
        me.m_byLayer = 1;
        me.m_bGravity = 0;
        Clear();
    }
    void TearDown() override {
        // Tests point these globals at sprites and rings they own as locals, so the pointers must
        // not outlive the test.
        g_pArrowSprite = nullptr;
        g_apFootDecoration[0] = g_apFootDecoration[1] = g_apFootDecoration[2] = g_apFootDecoration[3] = nullptr;
        g_MyInfoState.m_aEquip[20].Clear();
        g_MyInfoState.m_cJob1 = 0;
        RemotePlayer::TearDown();
    }
    void Clear() { m_device->Clear(0, 1.0f); }
    // Gives the player one solid piece of the set. The body is already in place from SetUp, and a
    // part without a case is ignored.
    void Set(int part) {
        jSprite* s = set[part].sprite.get();
        jMotion* m = set[part].motion.get();
        switch (part) {
        case fixture::kDress: me.SetAvatarDress(s, m); break;
        case fixture::kMantle: me.SetAvatarMantle(s, m); break;
        case fixture::kHair: me.SetAvatarHair(s, m); break;
        case fixture::kAccessory: me.SetAvatarHairAccessory(s, m); break;
        case fixture::kWeapon: me.SetAvatarWeapon(s, m, true); break;
        default: break;
        }
    }
    // Both corners are inclusive. Points outside the buffer count as empty, so a window may hang
    // over the edge.
    bool AnyIn(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (x >= 0 && y >= 0 && x < kW && y < kH && Px(x, y) != kBlack) return true;
        return false;
    }
    // The device counts draws from its creation, so a test must take the difference of two
    // readings.
    uint64_t Draws() { return m_device->GetDevice()->DrawCount(); }
    int Red(uint16_t px) { return px >> 11; }

    jObject_MyPlayer me;
};

TEST_F(MyPlayerDraw, FrontPassesOverTheBodyOverTheBackPasses) {
    Set(fixture::kDress);
    Set(fixture::kMantle);
    me.Draw(kView, 0xFFFFFFFF);
    // The pieces are squares of different sizes around (40, 40): the dress is the smallest and the
    // mantle the largest. Drawn from back to front, each one shows at a corner the smaller ones do
    // not cover; in another order the mantle would hide the rest.
    EXPECT_EQ(Px(40, 40), kGreen) << "dress, pass 6, in front";
    EXPECT_EQ(Px(37, 37), kRed) << "body";
    EXPECT_EQ(Px(35, 35), kBlue) << "mantle, pass -10, behind";
    EXPECT_EQ(Px(33, 33), kBlack);
}

TEST_F(MyPlayerDraw, NothingIsDrawnOffTheScreenAndTheLungeIsPutBack) {
    me.SetPos(3000, 40);
    me.Draw(kView, 0xFFFFFFFF);
    EXPECT_FALSE(AnyIn(0, 0, kW - 1, kH - 1));
    // The lunge of skill 31406 moves the drawing back 10 pixels on frame 3 and restores x.
    me.SetPos(40, 40);
    me.m_nSkillID = 31406;
    me.SetAction(12);
    me.SetFrame(3);
    me.Draw(kView, 0xFFFFFFFF);
    // The draw shifts the object's own x, so without the restoring step the player would move 10
    // pixels further with every frame drawn.
    EXPECT_DOUBLE_EQ(me.GetX(), 40.0);
    EXPECT_EQ(Px(32, 40), kRed) << "the body 10 pixels back: 26-33";
    EXPECT_EQ(Px(35, 40), kBlack);
}

TEST_F(MyPlayerDraw, SkillMarksOfTheChannelledPose) {
    me.SetAction(19);
    struct Case {
        int skill;
        int marks;
        // The corner is at (40 - 40, 40 + 5) = (0, 45), and the test reads one pixel inside it, at
        // (1, 46).
        uint16_t top;  // the colour at the marks' corner (draw point - 40, + 5)
    } cases[] = {{0, 0, kBlack}, {24104, 1, 0xFFE0}, {23204, 2, 0xF81F}};
    uint64_t base = 0;
    for (const Case& c : cases) {
        Clear();
        me.m_nSkillID = c.skill;
        const uint64_t before = Draws();
        me.Draw(kView, 0xFFFFFFFF);
        const uint64_t n = Draws() - before;
        // Skill 0 must stay first in the table, because its draw count is the baseline to which
        // the other cases add their marks.
        if (c.skill == 0) base = n;
        EXPECT_EQ(n, base + c.marks) << c.skill;
        // Skill 23204 draws two marks in the same place, and the magenta of entry 2525 is the one
        // on top.
        EXPECT_EQ(Px(1, 46), c.top) << c.skill;
    }
    // Out of action 19 there are no marks.
    me.ChangeAction(0);
    me.m_nSkillID = 23204;
    Clear();
    me.Draw(kView, 0xFFFFFFFF);
    EXPECT_EQ(Px(1, 46), kBlack);
}

TEST_F(MyPlayerDraw, SpecialWeaponsHideInTheChannelledPoseUnlessItHolds) {
    Set(fixture::kWeapon);
    me.m_AvatarWeapon.m_nItemId = 8090011;
    // The weapon is hidden when three things meet: action 19, a special item number and no pose
    // hold. The cases below lift the hold condition first and then the item number.
    me.SetAction(19);
    me.SetFrame(0);
    me.Draw(kView, 0xFFFFFFFF);
    EXPECT_NE(Px(40, 44), kWhite16) << "hidden";
    me.m_cPoseHold = 1;
    Clear();
    me.Draw(kView, 0xFFFFFFFF);
    EXPECT_EQ(Px(40, 44), kWhite16) << "the pose holds: shown";
    me.m_cPoseHold = 0;
    me.m_AvatarWeapon.m_nItemId = 8010001;
    Clear();
    me.Draw(kView, 0xFFFFFFFF);
    EXPECT_EQ(Px(40, 44), kWhite16) << "a regular weapon always shows";
}

TEST_F(MyPlayerDraw, AHatHidesTheHairAccessory) {
    Set(fixture::kAccessory);
    Set(fixture::kHair);
    me.m_AvatarHair.m_nItemId = 9010001;
    me.Draw(kView, 0xFFFFFFFF);
    EXPECT_EQ(Px(40, 40), kCyan) << "accessory, pass 15";
    Clear();
    // The rule goes by the item number in the hair slot. The accessory stays attached and is
    // merely left out of the drawing.
    me.m_AvatarHair.m_nItemId = 8610001;
    me.Draw(kView, 0xFFFFFFFF);
    EXPECT_NE(Px(40, 40), kCyan);
}

TEST_F(MyPlayerDraw, TheAuraRingPulsesByAnIntegerQuotient) {
    auto ring = std::make_unique<jObject>();
    fixture::AvatarPiece art = fixture::MakeAvatarPiece({20, 2, 0xFFE0, 0}, true);
    ring->SetSprite(art.sprite.get());
    g_apFootDecoration[0] = ring.get();
    // -1 means no aura. Draw accepts 0 and above, whereas the composite form further down needs at
    // least 1.
    me.m_cAuraA = -1;
    me.Draw(kView, 0xFFFFFFFF);
    EXPECT_NE(Px(31, 35), 0xFFE0) << "no aura at all";
    // (t < 57 ? t : 112 - t) / 56 x 16: 0 at t 55 (20 wide, 30-49), 16 at t 56 (36 wide, 22-57).
    me.m_cAuraA = 0;
    // The quotient is cut to a whole number before it is multiplied by 16, so t = 56 alone gives 1
    // and a wider ring. At 57 it is 55 / 56 = 0 and at 112 it is 0 / 56 = 0. The ring therefore
    // jumps for one step instead of swelling.
    struct Case {
        uint8_t t;
        int left, right;
    } cases[] = {{55, 30, 49}, {56, 22, 57}, {57, 30, 49}, {112, 30, 49}};
    for (const Case& c : cases) {
        Clear();
        me.m_chFootPulse = c.t;
        me.Draw(kView, 0xFFFFFFFF);
        EXPECT_EQ(Px(c.left, 35), 0xFFE0) << int(c.t);
        EXPECT_EQ(Px(c.right, 35), 0xFFE0) << int(c.t);
        // The pixels just outside must differ, which fixes the width exactly: 20 for 30 to 49, 36
        // for 22 to 57.
        EXPECT_NE(Px(c.left - 1, 35), 0xFFE0) << int(c.t);
        EXPECT_NE(Px(c.right + 1, 35), 0xFFE0) << int(c.t);
    }
    // The composite form wants the first ring's value above 0.
    Clear();
    me.m_chFootPulse = 0;
    me.DrawComposite(kView, 0xFFFFFFFF, false);
    EXPECT_NE(Px(31, 35), 0xFFE0);
    me.m_cAuraA = 1;
    me.DrawComposite(kView, 0xFFFFFFFF, false);
    EXPECT_EQ(Px(31, 35), 0xFFE0);
}

TEST_F(MyPlayerDraw, WeaponGlowByChargingSkill) {
    Set(fixture::kWeapon);
    me.SetAction(11);
    me.SetFrame(0);
    struct Case {
        int skill, g;
        uint32_t colour;
    } cases[] = {{31101, 4, 0xFFB4B4B4}, {31107, 13, 0xFF121212}, {31207, 4, 0xFFB45A5A},
                 {31207, 15, 0xFF000000}, {31301, 3, 0xFF242424}, {31308, 1, 0xFF000000}};
    for (const Case& c : cases) {
        me.m_nSkillID = c.skill;
        // The charge level is read from the hold value of the current frame, so the action and
        // frame must be set before it is written.
        me.m_anFrameHold[me.GetFrame()] = c.g;
        me.ApplyWeaponGlow();
        // The weapon, its accessory and the second weapon take the same colour. For 31207 at level
        // 4 that is red 180 with green and blue at 90.
        for (jMotionInstance* l : {&me.m_AvatarWeapon, &me.m_AvatarWeaponAcc, &me.m_AvatarWeapon2}) {
            EXPECT_EQ(l->m_dwColor, c.colour) << c.skill << " " << c.g;
            EXPECT_EQ(l->m_bAddLight, 1);
        }
        // ApplyWeaponGlow and EndWeaponGlow work as a pair: without the second, additive light
        // would stay on for later draws.
        me.EndWeaponGlow();
        EXPECT_EQ(me.m_AvatarWeapon.m_bAddLight, 0);
    }
    // Other skills, a level of 0 and other actions leave the layers alone.
    me.m_AvatarWeapon.m_dwColor = 0xFFFFFFFF;
    me.m_nSkillID = 31102;
    me.ApplyWeaponGlow();
    EXPECT_EQ(me.m_AvatarWeapon.m_dwColor, 0xFFFFFFFFu);
    me.m_nSkillID = 31101;
    me.m_anFrameHold[me.GetFrame()] = 0;
    me.ApplyWeaponGlow();
    EXPECT_EQ(me.m_AvatarWeapon.m_bAddLight, 0);
    me.SetAction(14);
    me.SetFrame(0);
    // Skill and level are valid again here, so action 14 is the one reason left for no glow.
    me.m_nSkillID = 31101;
    me.m_anFrameHold[me.GetFrame()] = 4;
    me.ApplyWeaponGlow();
    EXPECT_EQ(me.m_AvatarWeapon.m_bAddLight, 0);
}

TEST_F(MyPlayerDraw, ArrowFrameFromTheCostumeOrTheAttackKind) {
    // The filler is a dark blue no case expects, so a wrong frame index shows up as a wrong
    // colour.
    std::vector<fixture::SolidFrame> frames(142, {2, 2, 0x000080});
    frames[141] = {2, 2, 0xFF0000};
    frames[140] = {2, 2, 0x00FF00};
    frames[7] = {2, 2, 0x0000FF};
    auto arrow = fixture::MakeSolidSprite(frames);
    ASSERT_NE(arrow, nullptr);
    g_pArrowSprite = arrow.get();
    me.SetAction(29);
    me.SetFrame(0);
    // The arrow appears from frame 1 here; the end of the test goes back to frame 0 and finds
    // none.
    me.SetFrame(1);
    // Job 1 takes the second kind of each costume: 7418033 gives 10213, 7410189 10215; without a
    // costume the attack's own kind decides.
    struct Case {
        int costume;
        uint32_t rgb;
    } cases[] = {{7418033, 0xFF0000}, {7410189, 0x00FF00}, {0, 0x0000FF}};
    g_MyInfoState.m_cJob1 = 1;
    // Without a costume the frame is the kind less 1121, so 1121 + 7 picks frame 7, the blue one.
    // As the colours show, 10213 leads to frame 141 and 10215 to frame 140.
    me.m_nAttackEffectKind = 1121 + 7;
    for (const Case& c : cases) {
        Clear();
        g_MyInfoState.m_aEquip[20].nItemID = c.costume;
        me.Draw(kView, 0xFFFFFFFF);
        // Centred at (x + 20, y - 34) = (60, 6).
        EXPECT_EQ(Px(60, 6), fixture::Rgb565(c.rgb)) << c.costume;
    }
    me.SetFrame(0);
    Clear();
    me.Draw(kView, 0xFFFFFFFF);
    EXPECT_EQ(Px(60, 6), kBlack) << "frame 0 shows no arrow";
}

TEST_F(MyPlayerDraw, TheRunEffectTakesItsFrameFromTheStep) {
    me.SetPos(70, 40);
    me.m_bRunEffect = 1;
    // Steps 4-7 show frame 1 at (x - 42, y - 33); 8-11 frame 2 at (x - 62, y - 34).
    me.m_nRunEffectStep = 5;
    me.DrawRunEffect(kView);
    // With the player at (70, 40) frame 1 belongs at (28, 7), and the window allows one pixel
    // around it.
    EXPECT_TRUE(AnyIn(27, 6, 29, 8));
    EXPECT_FALSE(AnyIn(41, 4, 45, 8));
    Clear();
    me.m_nRunEffectStep = 20;  // 20 mod 12 = 8
    me.DrawRunEffect(kView);
    // The step counts on past one cycle, so it is reduced by 12 and then divided by 4: 20 becomes
    // 8, frame 2, at (70 - 62, 40 - 34) = (8, 6).
    EXPECT_TRUE(AnyIn(7, 5, 9, 7));
    Clear();
    // The run effect is still switched on here, and m_bMusaForm alone suppresses it.
    me.m_bMusaForm = 1;
    me.DrawRunEffect(kView);
    EXPECT_FALSE(AnyIn(0, 0, kW - 1, kH - 1));
}

TEST_F(MyPlayerDraw, TheCompositeHoldsThePlayerAtItsAnchor) {
    Set(fixture::kDress);
    Set(fixture::kMantle);
    me.DrawComposite(kView, 0xFFFFFFFF, false);
    // The pointer is read again after the second draw, which relies on the shared image keeping
    // the same pixel buffer.
    const uint16_t* c = CompositeImage::Shared().Pixels();
    // The image is 256 pixels wide and the player's point is at column 128, row 216. The later
    // samples lie 3 and 5 pixels up and left of it, matching (37, 37) and (35, 35) on the screen.
    EXPECT_EQ(c[216 * 256 + 128], 0x83E0) << "the dress at the anchor";
    EXPECT_EQ(c[213 * 256 + 125], 0xFC00) << "the body";
    EXPECT_EQ(c[211 * 256 + 123], 0x801F) << "the mantle";
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(Px(40, 40), kGreen);
    EXPECT_EQ(Px(37, 37), kRed);
    EXPECT_EQ(Px(35, 35), kBlue);
    me.ClearAvatarDress();
    me.DrawComposite(kView, 0xFFFFFFFF, false);
    // If the image were not emptied first, the dress of the previous draw would still cover the
    // body here.
    EXPECT_EQ(c[216 * 256 + 128], 0xFC00) << "cleared for every draw";
}

TEST_F(MyPlayerDraw, TheCompositeCopyIsClippedToTheImage) {
    fixture::AvatarPiece big = fixture::MakeAvatarPiece({300, 300, 0xFC00, 0}, true);
    me.SetSprite(big.sprite.get());
    me.m_pMotion = big.motion.get();
    me.DrawComposite(kView, 0xFFFFFFFF, false);
    const uint16_t* c = CompositeImage::Shared().Pixels();
    // A 300 pixel square around the anchor runs from column 128 - 150 = -22 to 277 and from row
    // 216 - 150 = 66 to 365. Everything outside 0 to 255 must be cut off, or the copy would write
    // beyond the image. Row 66 is thus its first row and row 65 stays empty.
    EXPECT_EQ(c[66 * 256 + 0], 0xFC00);
    EXPECT_EQ(c[65 * 256 + 0], 0);
    EXPECT_EQ(c[255 * 256 + 255], 0xFC00);
}

TEST_F(MyPlayerDraw, SixAfterimagesBeforeThePlayerTheOldestFaintest) {
    // Six points 8 pixels apart to the left, entry 5 the oldest with the lowest alpha.
    for (int i = 0; i < 6; ++i) me.m_Trail[i] = {static_cast<int32_t>(88 - 8 * i), 12, static_cast<uint8_t>(220 - 30 * i), 5};
    me.m_dwColor = 0xFFFFFFFF;
    me.DrawComposite(kView, 0xFFFFFFFF, true);
    // Red has five bits and cannot exceed 31, so 99 lets the first afterimage pass.
    int last = 99;
    for (int i = 0; i < 6; ++i) {
        // The body is 8 pixels wide and the points are 8 apart, so a sample sees one afterimage on
        // black and its red follows the alpha, from 220 down to 70.
        const int r = Red(Px(88 - 8 * i, 12));
        EXPECT_GT(r, 0) << i;
        EXPECT_LT(r, last) << i;
        last = r;
    }
    EXPECT_EQ(Px(40, 40), kRed) << "the player over them, opaque";
    Clear();
    me.DrawComposite(kView, 0xFFFFFFFF, false);
    EXPECT_EQ(Px(88, 12), kBlack) << "no afterimages without the flag";
}

TEST_F(MyPlayerDraw, TheTrailFadesAndRefreshesOnA25StepCycle) {
    std::vector<int> alphas;
    for (int step = 0; step < 25; ++step) {
        me.SetPos(40 + step, 40);
        me.UpdateTrail();
        // The alpha is noted after every update because entry 0 is overwritten once per cycle and
        // its fade cannot be recovered at the end.
        alphas.push_back(me.m_Trail[0].alpha);
    }
    // Entry 0 is taken at step 3 (x 43), then fades 220, 215, 209, 202, ...
    EXPECT_EQ(alphas[2], 0);
    // The amount taken off grows by 1 each time: 5, 6, then 7.
    EXPECT_EQ(alphas[3], 220);
    EXPECT_EQ(alphas[4], 215);
    EXPECT_EQ(alphas[5], 209);
    EXPECT_EQ(alphas[6], 202);
    EXPECT_EQ(me.m_Trail[0].x, 43);
    // Entry 5 is the last one taken, at step 23, so by the end of step 24 it has faded once, by 5.
    EXPECT_EQ(me.m_Trail[5].x, 40 + 23);
    EXPECT_EQ(me.m_Trail[5].alpha, 220 - 5);
    EXPECT_EQ(me.m_nTrailCount, 0) << "after step 24 the count wraps";
    // An entry whose alpha is not above its step keeps both.
    me.m_Trail[1] = {0, 0, 20, 20};
    me.UpdateTrail();
    EXPECT_EQ(me.m_Trail[1].alpha, 20);
    EXPECT_EQ(me.m_Trail[1].step, 20);
}

}  // namespace
