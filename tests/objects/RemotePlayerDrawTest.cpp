// Another player in the device's back buffer: the draw passes around the body, culling, the
// weapon glow of a charging skill, the hat rule, the under-foot decorations, the arrow frames,
// and the composite path with its origin, translucency and trail.
#include "RemotePlayerFixture.h"

#include "objects/jObject_Player.h"
#include "stage/StagePlayerValues.h"

namespace {
using namespace rpfix;
using fixture::kAvatarLooks;

// Back buffer pixels have five bits of red, six of green and five of blue, so cyan is the green
// and blue bits together: 0x07E0 | 0x001F = 0x07FF.
constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kBlack = 0, kCyan = 0x07FF;
const RECT kView{0, 0, 96, 64};

// Draws one player into a cleared back buffer and reads single pixels back. The body stands at
// (40, 40), so test points are given as offsets from there.
class RemotePlayerDraw : public RemotePlayer {
protected:
    void SetUp() override {
        RemotePlayer::SetUp();
        m_device->SetTextureFilter(1);
        m_device->Clear(0, 1.0f);
    }
    void Dress() { p.SetAvatarDress(set[fixture::kDress].sprite.get(), set[fixture::kDress].motion.get()); }
    void Mantle() { p.SetAvatarMantle(set[fixture::kMantle].sprite.get(), set[fixture::kMantle].motion.get()); }
    void Clear() { m_device->Clear(0, 1.0f); }
    // The top five bits, 0 to 31; pure red 0xF800 gives 31.
    int Red(uint16_t px) { return px >> 11; }
};

// Takes the place of an under-foot decoration and counts its Draw calls without touching a pixel.
struct CountingObject : jObject {
    int draws = 0;
    void Draw(const RECT&, uint32_t) override { ++draws; }
};

TEST_F(RemotePlayerDraw, FrontLayersOverTheBodyOverTheLayersBehind) {
    Dress();
    Mantle();
    // The points read below move outwards from the centre, past the edge of one piece and onto the
    // next larger one. A mantle drawn in front would turn (37, 37) blue.
    p.DrawCharacter(kView, 0xFFFFFFFF, 1.0f, 0);
    EXPECT_EQ(Px(40, 40), kGreen) << "dress, pass 6, in front";
    EXPECT_EQ(Px(37, 37), kRed) << "body";
    EXPECT_EQ(Px(35, 35), kBlue) << "mantle, pass -10, behind";
    EXPECT_EQ(Px(33, 33), kBlack);
    EXPECT_FLOAT_EQ(p.GetScale(), 1.0f);
}

TEST_F(RemotePlayerDraw, APreviewScaleStaysOnTheBody) {
    p.DrawCharacter(kView, 0xFFFFFFFF, 4.0f, 1);
    EXPECT_FLOAT_EQ(p.GetScale(), 4.0f);
    // At scale 1 the body reaches 4 pixels to the left, at scale 4 it reaches 16, to column 24;
    // column 25 is just inside.
    EXPECT_EQ(Px(40 - 15, 40), kRed) << "16 pixels either side at scale 4";
    p.DrawCharacter(kView, 0xFFFFFFFF, 1.0f, 0);
    EXPECT_FLOAT_EQ(p.GetScale(), 1.0f);
}

TEST_F(RemotePlayerDraw, CullingHappensOnlyWithoutRotation) {
    // The effect serves as a probe: its position is only set once the draw has got past the
    // culling, so an X still at 0 means the draw stopped early.
    p.m_pBackEffect = NewEffect(172);
    p.SetPos(3000, 40);
    p.DrawCharacter(kView, 0xFFFFFFFF, 1.0f, 0);
    EXPECT_DOUBLE_EQ(p.m_pBackEffect->GetX(), 0.0) << "culled before the attached objects are placed";
    p.SetAngle(30.0f);
    p.DrawCharacter(kView, 0xFFFFFFFF, 1.0f, 0);
    EXPECT_DOUBLE_EQ(p.m_pBackEffect->GetX(), 3000.0) << "a turned player is not culled";
}

TEST_F(RemotePlayerDraw, AChargingSkillAddsItsGlowToTheWeaponLayersAndModulatesAfter) {
    // A dark weapon: modulated by the glow colour it is nearly black, added it is mid grey.
    fixture::AvatarLook dark = kAvatarLooks[fixture::kWeapon];
    // Read as one alpha bit and three times five colour bits, this is 1 of 31 in each colour. The
    // glow's 0x78 is about 14.6 of 31: added, the red comes to just over 15; multiplied, it stays
    // below 1.
    dark.pixel = 0x8421;
    fixture::AvatarPiece weapon = fixture::MakeAvatarPiece(dark, true);
    p.SetAvatarWeapon(weapon.sprite.get(), weapon.motion.get(), true);
    p.m_nSkillID = 31101;
    p.ChangeAction(11);
    // The hold value is looked up by the current frame, so it has to be written after ChangeAction
    // has chosen that frame.
    p.m_anFrameHold[p.GetFrame()] = 5;  // b = 240 - 24 x 5 = 0x78
    p.BeginWeaponGlow();
    for (jMotionInstance* l : {&p.m_AvatarWeapon, &p.m_AvatarWeapon2, &p.m_AvatarWeaponAcc}) {
        EXPECT_EQ(l->m_dwColor, 0xFF787878u);
        EXPECT_EQ(l->m_bAddLight, 1);
    }
    p.m_AvatarWeapon.DrawLayers(&kView, 14, 0xFFFFFFFF, 0.0f);
    EXPECT_GE(Red(Px(40, 40)), 15) << "texture + factor";
    p.EndWeaponGlow();
    EXPECT_EQ(p.m_AvatarWeapon.m_bAddLight, 0);
    Clear();
    p.m_AvatarWeapon.DrawLayers(&kView, 14, 0xFFFFFFFF, 0.0f);
    EXPECT_LE(Red(Px(40, 40)), 1) << "texture x factor once the glow ended";
    // Through the whole draw: the weapon slot at pass 14 glows, the colour is given back.
    Clear();
    // Back to white, so that the brightness below can only come from a glow that DrawCharacter
    // begins itself; white times the dark texture would give about 1.
    p.m_AvatarWeapon.m_dwColor = 0xFFFFFFFF;
    p.DrawCharacter(kView, 0xFFFFFFFF, 1.0f, 0);
    EXPECT_GE(Red(Px(40, 40)), 15);
    EXPECT_EQ(p.m_AvatarWeapon.m_bAddLight, 0);
    // Skill 31301 with a glow value of 1 gives b = 0 but still sets the add flags.
    p.m_nSkillID = 31301;
    p.m_anFrameHold[p.GetFrame()] = 1;
    p.BeginWeaponGlow();
    // This skill has a formula of its own: that of 31101 would give 240 - 24 x 1 = 216 here, not
    // 0.
    EXPECT_EQ(p.m_AvatarWeapon.m_dwColor, 0xFF000000u);
    EXPECT_EQ(p.m_AvatarWeaponAcc.m_bAddLight, 1);
    p.EndWeaponGlow();
}

TEST_F(RemotePlayerDraw, AHatHidesTheHairAccessory) {
    p.SetAvatarHairAccessory(set[fixture::kAccessory].sprite.get(), set[fixture::kAccessory].motion.get());
    p.SetAvatarHair(set[fixture::kHair].sprite.get(), set[fixture::kHair].motion.get());
    // The item id in the hair slot decides, not the art: both draws use the same sprites, and only
    // 8610001 hides the accessory.
    p.m_AvatarHair.m_nItemId = 9010001;
    p.DrawCharacter(kView, 0xFFFFFFFF, 1.0f, 0);
    EXPECT_EQ(Px(40, 40), kCyan) << "accessory, pass 15";
    Clear();
    p.m_AvatarHair.m_nItemId = 8610001;
    p.DrawCharacter(kView, 0xFFFFFFFF, 1.0f, 0);
    EXPECT_NE(Px(40, 40), kCyan);
}

TEST_F(RemotePlayerDraw, TheFirstUnderFootDecorationThatAppliesIsDrawn) {
    CountingObject aura2, aura;
    auto ring = std::make_unique<jObject>();
    fixture::AvatarPiece ringArt = fixture::MakeAvatarPiece({20, 2, 0xFFE0, 0}, true);
    ring->SetSprite(ringArt.sprite.get());
    g_apFootDecoration[0] = ring.get();
    g_apFootDecoration[2] = &aura;
    g_apFootDecoration[3] = &aura2;
    p.m_chFootAura2 = 1;
    // For the ring 0 is a value that applies, while -1 switches the second aura off. Both apply in
    // the first draw, and the aura wins.
    p.m_chFootRing = 0;
    p.DrawCharacter(kView, 0xFFFFFFFF, 1.0f, 0);
    EXPECT_EQ(aura2.draws, 1);
    EXPECT_EQ(aura.draws, 0);
    EXPECT_NE(Px(48, 35), 0xFFE0) << "no ring";
    p.m_chFootAura2 = -1;
    Clear();
    p.DrawCharacter(kView, 0xFFFFFFFF, 1.0f, 0);
    EXPECT_EQ(aura2.draws, 1);
    // The ring: 20 wide at pulse 0, centred 5 pixels above the draw point.
    EXPECT_EQ(Px(31, 35), 0xFFE0);
    // Twenty columns centred on 40 are 30 to 49, so 31 and 48 lie inside and 51 outside.
    EXPECT_EQ(Px(48, 35), 0xFFE0);
    EXPECT_NE(Px(51, 35), 0xFFE0);
    // The slots are globals pointing at objects local to this test, so they are emptied before
    // those go out of scope.
    g_apFootDecoration[0] = g_apFootDecoration[2] = g_apFootDecoration[3] = nullptr;
}

TEST_F(RemotePlayerDraw, ArrowFramesByArrowKind) {
    struct Case {
        int32_t kind;
        int frame;
        bool far;
    } cases[] = {{1160, 14, false},  {1162, 16, false},  {1166, 17, false},  {1180, 24, false},
                 {1182, 25, true},   {1184, 26, false},  {1186, 27, false},  {1196, 27, false},
                 {1194, 31, false},  {1200, 33, false},  {10001, 34, false}, {10003, 35, false},
                 {10213, 141, false}, {10215, 140, false}, {10327, 197, false}, {10002, 1500 - 1121, false},
                 {1167, 1500 - 1121, false}, {0, 1500 - 1121, false}};
    for (const Case& c : cases) {
        // Reset for each kind, so that the true from 1182 cannot carry over into the next case.
        bool far = false;
        EXPECT_EQ(ArrowFrameOf(c.kind, 1500, &far), c.frame) << c.kind;
        EXPECT_EQ(far, c.far) << c.kind;
    }
}

TEST_F(RemotePlayerDraw, TheCompositeHoldsTheCharacterAtItsOriginAndIsDrawnThere) {
    Dress();
    Mantle();
    p.DrawTranslucent(kView, 0xFFFFFFFF, 0);
    const uint16_t* c = CompositePixels();
    // The image is 256 pixels wide with the player's position at column 128, row 216. The offsets
    // of 3 and 5 pixels match the screen points below, and a set top bit marks a drawn pixel.
    EXPECT_EQ(c[216 * 256 + 128], 0x83E0) << "the dress at the origin";
    EXPECT_EQ(c[213 * 256 + 125], 0xFC00) << "the body";
    EXPECT_EQ(c[211 * 256 + 123], 0x801F) << "the mantle";
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(Px(40, 40), kGreen);
    EXPECT_EQ(Px(37, 37), kRed);
    EXPECT_EQ(Px(35, 35), kBlue);
    // Cleared for every draw: without the dress the origin shows the body.
    p.ClearAvatarDress();
    p.DrawTranslucent(kView, 0xFFFFFFFF, 0);
    EXPECT_EQ(c[216 * 256 + 128], 0xFC00);
}

TEST_F(RemotePlayerDraw, TheCompositeFadesAsAWholeAndDrawsTheTrail) {
    p.DrawTranslucent(kView, 0x80FFFFFF, 0);
    const int r = Red(Px(40, 40));
    // Alpha 0x80 leaves about half of 31, near 15.6; the bounds leave room for rounding.
    EXPECT_GT(r, 10);
    EXPECT_LT(r, 22);
    Clear();
    // The entry stands at (15, 40), clear of the body, so its red can be told from the player's
    // own. Alpha 220 of 255 gives about 26 of 31.
    p.m_Trail[0] = {15, 40, 220, 5, 0};
    p.DrawTranslucent(kView, 0xFFFFFFFF, 1);
    EXPECT_GT(Red(Px(15, 40)), 20) << "the trail entry at alpha 220";
    EXPECT_EQ(Px(40, 40), kRed);
    Clear();
    p.DrawTranslucent(kView, 0xFFFFFFFF, 0);
    EXPECT_EQ(Px(15, 40), kBlack) << "no trail without the flag";
}

TEST_F(RemotePlayerDraw, CompositeBlitsClipToTheImage) {
    fixture::AvatarPiece big = fixture::MakeAvatarPiece({300, 300, 0xFC00, 0}, true);
    p.SetSprite(big.sprite.get());
    p.m_pMotion = big.motion.get();
    p.DrawTranslucent(kView, 0xFFFFFFFF, 0);
    const uint16_t* c = CompositePixels();
    // 300 x 300 centred at (128, 216): columns -22..277 and rows 66..365, cut to the image.
    EXPECT_EQ(c[66 * 256 + 0], 0xFC00);
    EXPECT_EQ(c[65 * 256 + 0], 0);
    EXPECT_EQ(c[255 * 256 + 255], 0xFC00);
}

}  // namespace
