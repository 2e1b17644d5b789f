// The menu buttons 29058-29075 draw the key cap of the action each opens, right-aligned at the
// button's x + 34 and 22 below its top.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/CGUIButton.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// Cap i is (4 + i % 7) x 6 pixels of its own colour.
uint32_t CapRgb(int i) { return 0x080000u * (1 + i % 31) + 0x000400u * (1 + i / 31) + 0x18u; }
// Widths run from 4 to 10 pixels, so neighbouring caps differ in width as well as colour.
int CapWidth(int i) { return 4 + i % 7; }

class MenuKeyCaps : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        std::vector<fixture::SolidFrame> frames;
        for (int i = 0; i < 69; ++i) frames.push_back({CapWidth(i), 6, CapRgb(i)});
        caps = fixture::MakeSolidSprite(frames);
        ASSERT_NE(caps, nullptr);
        g_KeyConfig.m_pShortcutSprite = caps.get();
    }
    void TearDown() override {
        // The global only borrows the sprite that caps owns, so it is cleared before the fixture
        // destroys it. The key bindings are global too and would reach the next test.
        g_KeyConfig.m_pShortcutSprite = nullptr;
        g_KeyConfig.ResetKeyboardPages();
    }
    // Draws one button's cap on a black screen and returns a single pixel, so 0 means that nothing
    // was drawn there. With the button placed at (100, 50), the cap's right edge is at 134 and its
    // top at 72.
    uint16_t DrawAndRead(int id, int x, int y) {
        CGUIButton b;
        b.m_nID = id;
        display.Device().Clear(0xFF000000u, 1.0f);
        display.Device().BeginScene();
        DrawMenuKeyCap(b, 100, 50);
        display.Device().EndScene();
        uint16_t p = 0;
        display.Pixel(x, y, &p);
        return p;
    }
    fixture::TestDisplay display{300, 200};
    std::unique_ptr<jSprite> caps;
};

TEST_F(MenuKeyCaps, EachButtonShowsTheCapOfItsAction) {
    // Every action of the row on its own key: action a on key index 2a % 69 (distinct keys).
    const int actions[18] = {0, 1, 4, 3, -1, 5, 46, 6, 7, 61, 8, 65, 42, 41, -1, -1, -1, -1};
    for (int i = 0; i < 18; ++i)
        if (actions[i] >= 0) g_KeyConfig.m_aKeyboardPage[(2 * actions[i]) % 69].nAction = actions[i];
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(29058 + i);
        if (actions[i] < 0) {
            // Eleven columns left of the edge cover even the widest cap, 10 pixels.
            for (int dx = 0; dx < 11; ++dx) EXPECT_EQ(DrawAndRead(29058 + i, 134 - 1 - dx, 72), 0) << "no action, no cap";
            continue;
        }
        const int cap = (2 * actions[i]) % 69, w = CapWidth(cap);
        EXPECT_EQ(DrawAndRead(29058 + i, 134 - w, 72), fixture::Rgb565(CapRgb(cap))) << "the cap's left edge";
        // The cap is 6 high, so y 77 is its bottom line, and x 133 is its last column. Together
        // with the black pixels checked on both sides this fixes the width: cap 0 covers x 130 to
        // 133.
        EXPECT_EQ(DrawAndRead(29058 + i, 134 - 1, 77), fixture::Rgb565(CapRgb(cap))) << "right edge at x + 34";
        EXPECT_EQ(DrawAndRead(29058 + i, 134, 72), 0);
        EXPECT_EQ(DrawAndRead(29058 + i, 134 - w - 1, 72), 0);
    }
}

TEST_F(MenuKeyCaps, NoCapWithoutAKeyTheSpriteOrAMenuId) {
    EXPECT_EQ(DrawAndRead(29058, 133, 72), 0) << "action 0 has no key";
    // Key 10 has a cap 7 pixels wide, covering x 127 to 133, so the pixel read is inside it.
    g_KeyConfig.m_aKeyboardPage[10].nAction = 0;
    EXPECT_EQ(DrawAndRead(29058, 133, 72), fixture::Rgb565(CapRgb(10)));
    // 29057 and 29076 lie directly outside the range of menu ids on either side.
    EXPECT_EQ(DrawAndRead(29057, 133, 72), 0) << "not a menu entry";
    EXPECT_EQ(DrawAndRead(29076, 133, 72), 0);
    // Key 10 is still bound to action 0, so the missing sprite is the only reason for no cap.
    g_KeyConfig.m_pShortcutSprite = nullptr;
    EXPECT_EQ(DrawAndRead(29058, 133, 72), 0) << "the sprite is not loaded";
}

}  // namespace
