// A monster's draw in the device's back buffer: its attached effects follow it first, then its
// frame is drawn centred, mirrored by its facing, and culled off the screen.
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "media/DisplayTestDevice.h"
#include "objects/jObject_Monster.h"

namespace {

// 4 x 2 image in A1R5G5B5: red, green, blue, transparent / white, black, yellow, cyan; the same
// colours in the R5G6B5 back buffer over black.
const std::vector<uint16_t> kPixels = {0xFC00, 0x83E0, 0x801F, 0x7C1F, 0xFFFF, 0x8000, 0xFFE0, 0x83FF};
constexpr uint16_t R = 0xF800, G = 0x07E0, B = 0x001F, Wt = 0xFFFF, K = 0x0000, C = 0x07FF;

class MonsterDraw : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        sprite = objfix::MakeSprite({fixture::Image16(1, 4, 2, kPixels)}, true);
        m_device->SetTextureFilter(1);
        m_device->Clear(0, 1.0f);
        m.SetSprite(sprite.get());
        m.m_pMotion = motion.get();
        m.SetAction(0);
        m.m_bActive = m.m_bShow = true;
    }
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotion> motion = objfix::MakeMotion({{"a", {objfix::LayerFrame(1, 0)}}});
    const RECT view{0, 0, 800, 600};
    jObject_Monster m;
};

}  // namespace

TEST_F(MonsterDraw, DrawsCentredAndPlacesItsAttachedEffects) {
    m.SetPos(20, 10);
    m.m_pAttached = new jObject_Effect();
    m.SetAttached2(new jObject_Effect());
    m.Draw(view, 0);
    EXPECT_EQ(Px(18, 9), R);
    EXPECT_EQ(Px(19, 9), G);
    EXPECT_EQ(Px(20, 9), B);
    EXPECT_EQ(Px(18, 10), Wt);
    EXPECT_EQ(Px(21, 10), C);
    EXPECT_EQ(Px(17, 9), K);
    EXPECT_DOUBLE_EQ(m.m_pAttached->GetX(), 20.0);
    EXPECT_DOUBLE_EQ(m.GetAttached2()->GetY(), 10.0);
}

TEST_F(MonsterDraw, FacingLeftMirrorsAndOffTheScreenNothingIsDrawn) {
    m.SetPos(20, 10);
    m.SetDirection(-1);
    m.Draw(view, 0);
    EXPECT_EQ(Px(21, 9), R);
    EXPECT_EQ(Px(19, 9), B);
    m_device->Clear(0, 1.0f);
    m.SetDirection(1);
    m.SetPos(-2, 10);  // hw = 2: wholly left of the screen
    m.Draw(view, 0);
    EXPECT_EQ(Px(0, 10), K);
    m.SetPos(-1, 10);
    m.Draw(view, 0);
    EXPECT_EQ(Px(0, 10), C);
}
