// The ranking window's list: rows by their place and colour, the own guild's row only with a
// guild name, and names that fill their field, read back from the device's back buffer.
#include <gtest/gtest.h>

#include <cstring>

#include "media/text/jFontManager.h"
#include "protocol/NoticeResults.h"
#include "ui/StaticRenderRanking.h"
#include "GuildReplies.h"
#include "StaticRenderFixture.h"

namespace {

class RankingStatic : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        g_abDialog15300Record.fill(0);
        guildreplies::Reset();
    }
    void TearDown() override {
        g_abDialog15300Record.fill(0);
        guildreplies::Reset();
        StaticRenderFixture::TearDown();
    }
    static uint16_t Rgb565(uint32_t rgb) {
        return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
    }
    static void Row(int k, const char* name, int32_t value) {
        std::memcpy(g_abDialog15300Record.data() + kRankingNames + k * kRankingNameBytes, name,
                    std::min<size_t>(std::strlen(name), kRankingNameBytes));
        std::memcpy(g_abDialog15300Record.data() + kRankingValues + 4 * k, &value, 4);
    }
    // The rows (dialog y 100 on) that hold a pixel of the colour.
    std::vector<int> LitRows(uint16_t colour) {
        std::vector<int> rows;
        for (int y = 0; y < 768; ++y)
            if (CountRow(colour, y)) rows.push_back(y);
        return rows;
    }
};

TEST_F(RankingStatic, TheTitleTopAndFurtherRowsStandAtTheirPlacesInTheirColours) {
    Row(0, "Guild", 0);
    Row(1, "Alpha", 900);
    Row(2, "Beta", 800);
    for (int k = 3; k < 10; ++k) Row(k, "Gamma", 100 - k);
    CGUIStatic* s = Add(15301, 0, 0);
    Draw(*s);
    const int h = g_pFontManager->GetFontHeight();
    const std::vector<int> title = LitRows(Rgb565(0xFF6464));
    ASSERT_FALSE(title.empty());
    EXPECT_GE(title.front(), 100);
    EXPECT_LT(title.back(), 100 + h + 2);
    const std::vector<int> top = LitRows(Rgb565(0x5196FF));
    ASSERT_FALSE(top.empty());
    EXPECT_GE(top.front(), 123);
    EXPECT_LT(top.back(), 146 + h + 2);
    const std::vector<int> further = LitRows(0xFFFF);
    ASSERT_FALSE(further.empty());
    EXPECT_GE(further.front(), 169);
    EXPECT_LT(further.back(), 69 + 23 * 6 + 100 + h + 2) << "no own-guild row without a guild name";
    // Names are centred on the origin, values 82 pixels to the right of it.
    const Lit lit = Count(Rgb565(0x5196FF));
    EXPECT_NEAR((lit.left + lit.right) / 2.0, 100 + (g_pFontManager->GetTextWidthA("900") / 2.0 + 82 -
                                                    g_pFontManager->GetTextWidthA("Alpha") / 2.0) / 2.0, 3.0);
}

TEST_F(RankingStatic, TheOwnGuildRowNeedsAGuildNameAndAFullNameStaysInItsField) {
    char full[21] = {};
    std::memset(full, 'W', 20);
    Row(0, full, 0);
    Row(1, "next", 7);
    int32_t own = 4321;
    std::memcpy(g_abDialog15300Record.data() + kRankingOwnValue, &own, 4);
    guildreplies::GuildServer server;
    ASSERT_TRUE(server.Ready());
    ASSERT_TRUE(server.JoinGuild("Mine"));
    CGUIStatic* s = Add(15301, 0, 0);
    Draw(*s);
    const std::vector<int> white = LitRows(0xFFFF);
    ASSERT_FALSE(white.empty());
    EXPECT_GE(white.back(), 362) << "the own guild's row";
    EXPECT_LT(white.back(), 362 + g_pFontManager->GetFontHeight() + 2);
    // A status without a guild takes the name away.
    ASSERT_TRUE(server.Send(guildreplies::Status(-1, -1), [] { return g_GuildValues.nGuildId == -1; }));
    ASSERT_EQ(g_GuildInfo.szName[0], 0);
    Draw(*s);
    EXPECT_LT(LitRows(0xFFFF).back(), 362) << "no guild name, no own row";
    // The title's name is exactly its twenty letters, centred on the origin.
    int left = 1 << 20, right = -1;
    const uint16_t red = Rgb565(0xFF6464);
    for (int y = 100; y < 122; ++y)
        for (int x = 0; x < 170; ++x)
            if (At(x, y) == red) left = std::min(left, x), right = std::max(right, x);
    EXPECT_NEAR(right - left + 1, g_pFontManager->GetTextWidthA(full), 1) << "the next field is not read";
}

}  // namespace
