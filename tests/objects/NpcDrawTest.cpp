// The plain NPC's draw into the back buffer: centred on its draw point in its own colour,
// culled by half its scaled texture.
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "media/DisplayTestDevice.h"
#include "objects/jObject_NPC.h"

namespace {

class NpcDraw : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        m_device->SetTextureFilter(1);
        m_device->Clear(0, 1.0f);
        sprite = objfix::MakeSprite({objfix::Solid16(4, 4, 0xFFFF)}, true);  // textures on this device
        npc.SetSprite(sprite.get());
        npc.m_pMotion = motion.get();
        npc.m_bActive = npc.m_bShow = true;
        npc.SetPos(30, 20);
    }
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotion> motion = objfix::MakeMotion({{"idle", {objfix::LayerFrame(1, 0)}}});
    jObject_NPC npc;
};

TEST_F(NpcDraw, TheFrameIsCentredInTheNpcsOwnColour) {
    npc.m_dwColor = 0xFF000000 | 0x00FF00;  // green only
    npc.Draw(RECT{0, 0, kW, kH}, 0xFF0000FF);  // the colour argument is not used
    EXPECT_EQ(Px(28, 18), 0x07E0);
    EXPECT_EQ(Px(31, 21), 0x07E0);
    EXPECT_EQ(Px(27, 18), 0);
    EXPECT_EQ(Px(32, 21), 0);
    m_device->Clear(0, 1.0f);
    npc.Draw(RECT{10, 5, 10 + kW, 5 + kH}, 0);
    EXPECT_EQ(Px(18, 13), 0x07E0);
}

TEST_F(NpcDraw, OnlyNpcsWithinHalfTheirTextureOfTheScreenAreDrawn) {
    const uint64_t start = m_device->GetDevice()->DrawCount();
    npc.SetPos(-2.0, 20);  // -hw < x fails at x = -2 for a half width of 2
    npc.Draw(RECT{0, 0, kW, kH}, 0);
    EXPECT_EQ(m_device->GetDevice()->DrawCount(), start);
    npc.SetPos(-1.0, 20);
    npc.Draw(RECT{0, 0, kW, kH}, 0);
    EXPECT_EQ(m_device->GetDevice()->DrawCount(), start + 1);
    npc.SetScale(2.0f);  // half of 4, doubled
    npc.SetPos(-3.0, 20);
    npc.Draw(RECT{0, 0, kW, kH}, 0);
    EXPECT_EQ(m_device->GetDevice()->DrawCount(), start + 2);
}

}  // namespace
