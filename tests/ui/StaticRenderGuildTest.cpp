// The guild window's pages: the guild and alliance values and the guild name by faction, read
// back from the device's back buffer.
#include <gtest/gtest.h>

#include <cstring>

#include "game/MyInfoState.h"
#include "media/text/jFontManager.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "ui/GuildStatePending.h"
#include "ui/StaticRenderSkillMoney.h"
#include "StaticRenderFixture.h"

namespace {

class GuildStatics : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        StaticRenderFixture::TearDown();
    }
    static void Reset() {
        fixture::ResetMyInfoState();
        g_GuildInfo.Clear();
        g_AllianceInfo.Clear();
        for (int32_t& v : g_GuildExtraValues) v = 0;
        g_pGuildMarkImage = g_pNewGuildMarkImage = nullptr;
    }
    static uint16_t Text565(uint32_t rgb) {
        return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
    }
    int Any() {
        int n = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) n += At(x, y) != 0;
        return n;
    }
};

TEST(GuildNameColour, GreenOrangeOrWhiteByFaction) {
    EXPECT_EQ(GuildNameColour(0), 0xFF32FF32u);
    EXPECT_EQ(GuildNameColour(1), 0xFFF79C2Au);
    EXPECT_EQ(GuildNameColour(2), 0xFFFFFFFFu);
    EXPECT_EQ(GuildNameColour(-1), 0xFFFFFFFFu);
}

TEST_F(GuildStatics, TheGuildPageDrawsNothingAtAllWithoutAName) {
    g_GuildInfo.nLevel = 3, g_GuildInfo.nMembers = 12, g_GuildInfo.nCapacityUsed = 40;
    g_GuildExtraValues[0] = 7;
    CGUIStatic* s = Add(14423, 0, 0);
    Draw(*s);
    EXPECT_EQ(Any(), 0);
    std::strcpy(g_GuildInfo.szName, "Wolves");
    g_MyInfoState.m_cFaction = 0;
    Draw(*s);
    const fixture::StaticRenderFixture::Lit name = Count(Text565(0x32FF32));
    ASSERT_GT(name.inside, 0);
    EXPECT_EQ(name.right - name.left + 1, g_pFontManager->GetTextWidth(u"Wolves") - 1);
    EXPECT_NEAR((name.left + name.right) / 2, 100 + 77, 2);
    EXPECT_GT(Count(Text565(0xFF3232)).inside, 0) << "the used capacity again in red";
    EXPECT_GT(Count(Text565(0x64FF64)).inside, 0) << "the first extra value";
}

TEST_F(GuildStatics, TheExtraValuesShowTheirLowByteSigned) {
    std::strcpy(g_GuildInfo.szName, "Wolves");
    CGUIStatic* s = Add(14423, 0, 0);
    struct Case {
        int32_t value;
        const char16_t* shown;
    } const cases[] = {{5, u"5"}, {0x1FF, u"-1"}, {300, u"44"}, {-128, u"-128"}};
    for (const Case& c : cases) {
        g_GuildExtraValues[1] = c.value;
        Draw(*s);
        const fixture::StaticRenderFixture::Lit lit = Count(Text565(0x6464FF));
        EXPECT_EQ(lit.right - lit.left + 1, g_pFontManager->GetTextWidth(c.shown) - 1) << c.value;
    }
}

TEST_F(GuildStatics, AFullNameFieldIsReadUpToItsEnd) {
    std::memset(g_GuildInfo.szName, 'W', sizeof g_GuildInfo.szName);
    CGUIStatic* s = Add(14920, 200, 100);
    g_MyInfoState.m_cFaction = 1;
    Draw(*s);
    EXPECT_GT(Count(Text565(0xF79C2A)).inside, 0);
}

TEST_F(GuildStatics, TheAlliancePageNeedsTheOtherGuildsName) {
    fixture::ScopedTextTables texts({{1021102, "Allied"}, {10178, "Other"}}, {});
    ASSERT_TRUE(texts.Loaded());
    g_AllianceInfo.nRelation = 1;
    g_AllianceInfo.anNumber[0] = 9;
    CGUIStatic* s = Add(14465, 100, 0);
    Draw(*s);
    EXPECT_EQ(Any(), 0);
    std::strcpy(g_AllianceInfo.szName, "Hawks");
    Draw(*s);
    EXPECT_GT(Count(kWhite565).inside, 0);
}

TEST_F(GuildStatics, TheMarkPlacesDrawNothingWithoutAnImage) {
    g_MyInfoState.m_cFaction = 0;
    std::strcpy(g_GuildInfo.szName, "Wolves");
    for (int id : {14484, 14485}) {
        m_dialog.RemoveAllControls();
        Draw(*Add(id, 0, 0));
        EXPECT_EQ(Any(), 0) << id;
    }
}

}  // namespace
