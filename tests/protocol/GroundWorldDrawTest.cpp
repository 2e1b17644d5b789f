// The sample monster (66) and ground item (79) as the loopback field server sends them, drawn
// into the device's back buffer at the places the handlers gave them: the monster snapped onto
// the floor, the item where it was sent.
#include "GroundFixture.h"

#include "media/device/jD3DDevice.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_Monster.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"

namespace {

constexpr uint32_t kMonsterRgb = 0xFF0000, kItemRgb = 0x0000FF;

class GroundWorldDraw : public groundfix::GroundSession {
protected:
    std::vector<fixture::SolidArt> Icons() override { return {{fixture::SampleGroundItem().itemId, kItemRgb, 8, 8}}; }
    std::vector<fixture::SolidArt> Monsters() override { return {{fixture::SampleMonster().kind, kMonsterRgb, 16, 16}}; }
    // Whether a pixel within 12 of the screen point passes the test.
    template <typename Test>
    bool Near(int x, int y, Test test) {
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx) {
                uint16_t v = 0;
                if (display.Pixel(x + dx, y + dy, &v) && test(v)) return true;
            }
        return false;
    }
    // The monster's solid red reaches the back buffer through its tint: red only.
    static bool MonsterRed(uint16_t v) { return (v & 0xF800) != 0 && (v & 0x07FF) == 0; }
    static bool ItemBlue(uint16_t v) { return v == fixture::Rgb565(kItemRgb); }
    // The device comes first (the art's pictures are read into textures as they load), as large
    // as the screen the map's view spans.
    fixture::TestDisplay display{1024, 768};
};

TEST_F(GroundWorldDraw, TheSampleMonsterAndItemStandAtTheirPlaces) {
    ASSERT_TRUE(display.Ready());
    Deliver({Packet(66, fixture::MonsterAllCreateBody({fixture::SampleMonster()})),
             Packet(79, fixture::GroundItemListBody({fixture::SampleGroundItem()}))});
    jObject_Monster* m = project().GetMonster(0);
    jObject_Item* item = project().GetItem(0);
    ASSERT_TRUE(m->m_bActive && item->m_bActive);
    // The floor's surface is at 639: the monster sent at 640 stands one above it.
    const int monsterX = fixture::SampleMonster().x;
    EXPECT_EQ(m->GetX(), monsterX);
    EXPECT_EQ(m->GetY(), 638.0);
    EXPECT_EQ(item->GetX(), 960.0);
    EXPECT_EQ(item->GetY(), 630.0);
    // As the fade-in ends.
    m->m_fAlpha = 255.0f;
    m->m_bFading = false;
    // A map larger than the screen, so that the camera stands where it is put.
    world->map.SetBounds({0, 0, 2048, 1536});
    world->map.SetCameraPos(100, 300);
    const RECT view = world->map.GetViewRect();
    display.Device().Clear(0, 1.0f);
    m->Draw(view, 0xFFFFFFFF);
    item->Draw(view, 0xFFFFFFFF);
    // Each solid picture is centred on its object's place.
    const int ox = view.left, oy = view.top;
    EXPECT_TRUE(Near(monsterX - ox, 638 - oy, MonsterRed));
    EXPECT_TRUE(Near(960 - ox, 630 - oy, ItemBlue));
    EXPECT_FALSE(Near(monsterX - ox, 638 - oy - 60, MonsterRed)) << "nothing above the monster";
    EXPECT_FALSE(Near(monsterX - ox, 638 - oy, ItemBlue));
    EXPECT_FALSE(Near(1100 - ox, 638 - oy, MonsterRed)) << "nor beside them";
}

}  // namespace
