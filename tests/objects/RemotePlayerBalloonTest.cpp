// The mood balloon of another player: one line for a short text, wrapped at 92 pixels for a
// long one, its pieces placed around the text in the back buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "world/WorldDrawSprites.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "objects/jObject_Player.h"
#include "platform/GfxDevice.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

uint16_t Px(int x, int y) {
    const plat::gfx::Surface& s = *g_pD3DDevice->GetDevice()->BackBuffer();
    uint16_t v;
    std::memcpy(&v, s.Row(y) + 2 * x, 2);
    return v;
}

TEST(RemotePlayerBalloon, AShortTextIsOneLineAndALongOneWrapsAtNinetyTwoPixels) {
    fixture::TestDisplay display(240, 200);
    ASSERT_TRUE(display.Ready());
    // The test font: 6 pixels a character, 12 tall. "abc" is 18 pixels; 20 characters are 120.
    fixture::ScopedTextTables texts({{1111041, "abc"}, {1111042, "abcdefghijklmnopqrst"}}, {});
    ASSERT_TRUE(texts.Loaded());
    std::vector<fixture::SolidFrame> frames(15, {4, 4, 0x0000FF});
    auto balloon = fixture::MakeSolidSprite(frames);
    ASSERT_NE(balloon, nullptr);
    jSprite* saved = g_pBalloonSprite;
    g_pBalloonSprite = balloon.get();
    const uint16_t blue = fixture::Rgb565(0x0000FF);
    jObject_Player p;
    const int x = 120, y = 150;
    struct Case {
        int mood;
        int cornerX, cornerY;  // frame 5, the top-left piece: (L - 25, T - 70)
    } cases[] = {{0, x - 9 - 25, y - 70}, {1, x - 46 - 25, y - 12 - 70}};
    for (const Case& c : cases) {
        display.Device().Clear(0, 1.0f);
        p.m_nMoodText = c.mood;
        p.DrawMoodBalloon(x, y);
        EXPECT_EQ(Px(c.cornerX + 1, c.cornerY + 1), blue) << c.mood;
        EXPECT_EQ(Px(c.cornerX - 1, c.cornerY - 1), 0) << c.mood;
        // The tail (frame 12) sits at (x - 22, y - 53) whatever the text.
        EXPECT_EQ(Px(x - 21, y - 52), blue) << c.mood;
    }
    g_pBalloonSprite = saved;
}

}  // namespace
