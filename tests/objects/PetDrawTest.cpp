// The pet drawn into the device's back buffer: the large griffins lifted by 40 pixels, the
// facing forced by its kind, the accessory overlay following the pet in its own pass.
#include <gtest/gtest.h>

#include <vector>

#include "ObjectFixture.h"
#include "media/DisplayTestDevice.h"
#include "objects/jObject_PET.h"

namespace {
using objfix::LayerFrame;

// 4 x 2 image in A1R5G5B5: red, green, blue, transparent / white, black, yellow, cyan.
const std::vector<uint16_t> kPixels = {0xFC00, 0x83E0, 0x801F, 0x7C1F, 0xFFFF, 0x8000, 0xFFE0, 0x83FF};
constexpr uint16_t R = 0xF800, G = 0x07E0, B = 0x001F, K = 0x0000, Wt = 0xFFFF;

class PetDraw : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        sprite = objfix::MakeSprite({fixture::Image16(1, 4, 2, kPixels), objfix::Solid16(2, 2, 0xFFFF)}, true);
        m_device->SetTextureFilter(1);
        m_device->Clear(0, 1.0f);
        pet.SetSprite(sprite.get());
        pet.m_pMotion = motion.get();
        pet.m_bActive = pet.m_bShow = true;
        pet.ChangeAction(0);
        pet.SetPos(40, 50);
    }
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotion> motion = objfix::MakeMotion({{"a", {LayerFrame(3, 0)}}});
    // The accessory shows sprite frame 1 (2 x 2 white) on layer 0, drawn in pass 0.
    std::unique_ptr<jMotion> accessory = objfix::MakeMotion({{"a", {LayerFrame(3, 1)}}});
    const RECT view{0, 0, kW, kH};
    jObject_PET pet;
};

}  // namespace

TEST_F(PetDraw, LargeGriffinsAreDrawnFortyPixelsHigher) {
    struct Case {
        int32_t kind;
        int level;
        int top;  // the first row of the image
    } cases[] = {
        {9210124, 6, 9}, {9210124, 5, 49}, {9210121, 10, 9}, {9210127, 6, 9},
        {9210128, 6, 49}, {9210120, 6, 49}, {9210031, 6, 49},
    };
    for (const Case& c : cases) {
        m_device->Clear(0, 1.0f);
        pet.m_nKind = c.kind;
        pet.m_cLevel.Set(static_cast<uint8_t>(c.level));
        pet.DrawPet(view, 0, 0);
        EXPECT_EQ(Px(38, c.top), R) << c.kind << " level " << c.level;
        EXPECT_EQ(Px(39, c.top), G) << c.kind << " level " << c.level;
        EXPECT_EQ(Px(38, c.top + 1), Wt) << c.kind << " level " << c.level;
        EXPECT_EQ(Px(38, c.top - 1), K) << c.kind << " level " << c.level;
        EXPECT_EQ(Px(38, c.top + 2), K) << c.kind << " level " << c.level;
    }
}

TEST_F(PetDraw, ItsOwnKindForcesFacingRight) {
    pet.m_nKind = 9210031;
    pet.SetDirection(-1);
    pet.DrawPet(view, 0, 0);
    EXPECT_EQ(Px(38, 49), K);  // mirrored: transparent first
    EXPECT_EQ(Px(41, 49), R);
    m_device->Clear(0, 1.0f);
    pet.DrawPet(view, 0, 9210031);
    EXPECT_EQ(Px(38, 49), R);
    EXPECT_EQ(Px(40, 49), B);
    m_device->Clear(0, 1.0f);
    pet.DrawPet(view, 0, 9210032);  // another kind leaves the facing alone
    EXPECT_EQ(Px(41, 49), R);
}

TEST_F(PetDraw, APetOffTheScreenDrawsNothing) {
    pet.m_nKind = 9210031;
    pet.SetPos(-3, 50);  // more than the half width off the left edge
    pet.DrawPet(view, 0, 0);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Px(x, 49), K) << x;
    pet.SetPos(1, 50);
    pet.DrawPet(view, 0, 0);
    EXPECT_EQ(Px(0, 49), G);
}

TEST_F(PetDraw, TheAccessoryFollowsThePetInItsPass) {
    pet.m_nKind = 9210031;
    pet.SetOverlay(sprite.get(), accessory.get());
    pet.SetPos(30, 20);
    pet.DrawPet(view, 1, 0);
    EXPECT_EQ(Px(28, 19), R);  // the pet itself
    EXPECT_EQ(Px(29, 19), G);  // no accessory in pass 1
    EXPECT_EQ(pet.m_Overlay.m_dX, 30.0);
    m_device->Clear(0, 1.0f);
    pet.SetPos(60, 40);
    pet.DrawPet(view, 0, 0);
    EXPECT_EQ(pet.m_Overlay.m_dX, 60.0);
    EXPECT_EQ(pet.m_Overlay.m_dY, 40.0);
    // Pass 0 carries the accessory's white square over the pet's middle.
    EXPECT_EQ(Px(59, 39), Wt);
    EXPECT_EQ(Px(60, 40), Wt);
    EXPECT_EQ(Px(58, 39), R);
    // A hidden overlay is left where it was.
    pet.m_Overlay.m_bShown = 0;
    pet.SetPos(70, 40);
    pet.DrawPet(view, 0, 0);
    EXPECT_EQ(pet.m_Overlay.m_dX, 60.0);
}
