// The inventory window's rate line over the guild window and the guild's name in its faction's
// colour, read back from the device's back buffer; the cell marker is asked for.
#include <gtest/gtest.h>

#include <cstring>

#include "game/MyInfoState.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "ui/StaticRenderHud.h"
#include "ui/StaticRenderInvenExtras.h"
#include "GuildReplies.h"
#include "StaticRenderFixture.h"

namespace {

// Checks the two lines that control 11200 draws near its origin: a rate taken from the player's
// text field, and the guild's name. Both tests first open game dialog 14714, and the name test
// also joins a guild through GuildServer. The player pointer and the guild replies are shared
// state, so TearDown resets them again.
class GuildRate : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        fixture::ResetMyInfoState();
        guildreplies::Reset();
        g_pMyPlayer = &m_me;
    }
    void TearDown() override {
        guildreplies::Reset();
        g_pMyPlayer = nullptr;
        fixture::ResetMyInfoState();
        StaticRenderFixture::TearDown();
    }
    static uint16_t Rgb565(uint32_t rgb) {
        // Keeps the top 5, 6 and 5 bits of red, green and blue: 0x32FF32 becomes 6, 63, 6 and so
        // 0x37E6.
        return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
    }
    // The width of what is lit in rows [top, bottom) that is not black.
    int LitWidth(int top, int bottom) {
        // The starting values lie outside the screen, so the first lit pixel replaces both; right
        // still at -1 means that nothing was lit, and the width is 0.
        int left = 1 << 20, right = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 1024; ++x)
                if (At(x, y) != 0) left = std::min(left, x), right = std::max(right, x);
        return right < 0 ? 0 : right - left + 1;
    }
    fixture::ScopedTextTables m_texts{{{1015030, "rate %d"}}, {}};
    jObject_MyPlayer m_me;
};

TEST_F(GuildRate, TheLineShowsAHundredLessTheFieldsFirstTwoDigitsWhileTheGuildWindowIsUp) {
    fixture::ScopedGameDialog guild(14714, 0, 0);
    CGUIStatic* s = Add(11200, 100, 100);  // origin (200, 200): the line at (152, 182)
    // Eight bytes are the three characters and the ending zero. The line takes 37 from 375 and
    // shows 100 - 37 = 63.
    std::memcpy(m_me.m_szRateText, u"375", 8);
    Draw(*s);
    const int w = LitWidth(170, 200);
    EXPECT_NEAR(w, g_pFontManager->GetTextWidth(u"rate 63"), 2) << "the first two digits of 375";
    EXPECT_EQ(Count(Rgb565(0x32FF32)).inside, 0) << "no guild name, no name line";

    guild->SetVisible(false);
    Draw(*s);
    EXPECT_EQ(LitWidth(0, 768), 0) << "nothing while the guild window is hidden";
}

TEST_F(GuildRate, TheGuildNameIsCentredInItsFactionsColour) {
    fixture::ScopedGameDialog guild(14714, 0, 0);
    CGUIStatic* s = Add(11200, 100, 100);
    guildreplies::GuildServer server;
    ASSERT_TRUE(server.Ready());
    ASSERT_TRUE(server.JoinGuild("Wolves"));
    struct Case {
        int8_t faction;
        uint32_t rgb;
    } const cases[] = {{0, 0x32FF32}, {1, 0xF79C2A}};
    for (const Case& c : cases) {
        g_MyInfoState.m_cFaction = c.faction;
        Draw(*s);
        const Lit name = Count(Rgb565(c.rgb));
        ASSERT_GT(name.inside, 0) << int{c.faction};
        // The name is centred 25 pixels right of the origin's x 200, whatever its width.
        EXPECT_NEAR((name.left + name.right) / 2.0, 200 + 25, 2.0);
        EXPECT_GE(name.top, 200 + 121);
    }
}

}  // namespace
