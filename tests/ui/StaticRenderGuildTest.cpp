// The guild window's pages: the guild and alliance values the messenger's guild replies bring
// and the guild name by faction, read back from the device's back buffer.
#include <gtest/gtest.h>

#include <cstring>

#include "game/MyInfoState.h"
#include "media/text/jFontManager.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "ui/StaticRenderSkillMoney.h"
#include "GuildReplies.h"
#include "StaticRenderFixture.h"

namespace {

// The guild, alliance and player values are globals that outlive a test, so they are reset on both
// sides of each one; otherwise a name left by one test would fill a page that the next expects to
// be empty.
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
        guildreplies::Reset();
    }
    static uint16_t Text565(uint32_t rgb) {
        return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
    }
    // Draw clears the buffer to black, which reads back as 0, so this counts the ink of every
    // colour and not just one.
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
    // Any faction other than 0 and 1 is expected to be white, a negative one included.
    EXPECT_EQ(GuildNameColour(-1), 0xFFFFFFFFu);
}

TEST_F(GuildStatics, TheGuildPageDrawsNothingAtAllWithoutAName) {
    // A member list and a record without a guild: nothing on the page.
    guildreplies::GuildServer server;
    ASSERT_TRUE(server.Ready());
    guildreplies::MemberLists lists;
    // The condition given to Send looks at the global which the reply fills. With three members
    // and a master in place, the empty page below can only come from the missing guild name.
    ASSERT_TRUE(server.Send(guildreplies::Members({"Ada", "Bo", "Cy"}), [] { return g_GuildInfo.nMembers == 3; }));
    ASSERT_TRUE(server.Send(guildreplies::GuildRecord("Ada", {}), [] { return g_GuildInfo.szMaster[0] == 'A'; }));
    CGUIStatic* s = Add(14423, 0, 0);
    Draw(*s);
    EXPECT_EQ(Any(), 0);
    ASSERT_TRUE(server.JoinGuild("Wolves"));
    g_MyInfoState.m_cFaction = 0;
    Draw(*s);
    const fixture::StaticRenderFixture::Lit name = Count(Text565(0x32FF32));
    ASSERT_GT(name.inside, 0);
    // Both edges are inclusive, hence the + 1. The font's text width counts one column more than
    // is lit, hence the - 1.
    EXPECT_EQ(name.right - name.left + 1, g_pFontManager->GetTextWidth(u"Wolves") - 1);
    EXPECT_NEAR((name.left + name.right) / 2, 100 + 77, 2);
}

TEST_F(GuildStatics, OnlyTheValuesTheRepliesBringShowAndNoNumberStandsForTheRest) {
    // The directory, member list and record of a guild: its name, master and member count show.
    // No reply brings its level, capacity or the page's other numbers, so none of their places
    // shows a number (a "0 / 0" capacity beside three members would be a wrong one).
    CGUIStatic* s = Add(14423, 0, 0);
    guildreplies::GuildServer server;
    ASSERT_TRUE(server.Ready());
    guildreplies::MemberLists lists;
    ASSERT_TRUE(server.JoinGuild("Wolves", "Ada"));
    ASSERT_TRUE(server.Send(guildreplies::Members({"Ada", "Bo", "Cy"}), [] { return g_GuildInfo.nMembers == 3; }));
    g_MyInfoState.m_cFaction = 2;
    Draw(*s);
    const int h = g_pFontManager->GetFontHeight();
    // Takes a place relative to the dialog and counts ink of any colour in a box around it, from
    // two rows above the text to two below: (188, 226) with half 20 covers columns 268 to 308 and
    // starts at row 324.
    auto inkAround = [&](int cx, int cy, int half) {
        int n = 0;
        for (int y = 100 + cy - 2; y < 100 + cy + h + 2; ++y)
            for (int x = 100 + cx - half; x <= 100 + cx + half; ++x) n += At(x, y) != 0;
        return n;
    };
    EXPECT_GT(inkAround(188, 226, 20), 0) << "the member count";
    EXPECT_GT(inkAround(77, 303, 30), 0) << "the master";
    // The places above and below the member count, at 187 and 265, lie 39 rows from its 226, so
    // with a small font its digits do not reach into their boxes.
    const struct {
        const char* what;
        int x, y;
    } empty[] = {
        {"the level", 188, 187},       {"the capacity", 188, 148},       {"the further number", 188, 265},
        {"the third text", 188, 108},  {"the used capacity", 378, 111},  {"the used capacity again", 378, 131},
        {"value 1", 379, 183},         {"value 2", 379, 203},            {"value 3", 379, 223},
        {"value 4", 379, 243},         {"value 5", 379, 263},
    };
    for (const auto& e : empty) EXPECT_EQ(inkAround(e.x, e.y, 24), 0) << e.what << " shows a number no reply brought";
    // Searches the whole buffer, so a coloured number drawn away from the places listed above is
    // found as well.
    for (uint32_t rgb : {0xFF3232u, 0x64FF64u, 0x6464FFu, 0xFF6464u, 0xFFFF64u})
        EXPECT_EQ(Count(Text565(rgb)).inside, 0) << std::hex << rgb;
}

TEST_F(GuildStatics, TheReplyValuesShowOnThePage) {
    // The member count of the member list and the master of the record.
    CGUIStatic* s = Add(14423, 0, 0);
    guildreplies::GuildServer server;
    ASSERT_TRUE(server.Ready());
    guildreplies::MemberLists lists;
    ASSERT_TRUE(server.JoinGuild("Wolves", "Ada"));
    // Six entries, one without a name: five members.
    ASSERT_TRUE(server.Send(guildreplies::Members({"Ada", "Bo", "Cy", "Di", "", "Ed"}), [] { return g_GuildInfo.nMembers == 5; }));
    g_MyInfoState.m_cFaction = 2;
    Draw(*s);
    // Origin (100, 100): the master "Ada" centred on (ox + 77, oy + 303), the member count on (ox + 188, oy + 226).
    const int h = g_pFontManager->GetFontHeight();
    // Unlike inkAround above, this takes screen coordinates, so callers add the 100 themselves. It
    // measures only white pixels and gives 0 when there are none; a text wider than the box would
    // be cut, so half must be chosen larger than half the text.
    auto litWidth = [&](int cx, int cy, int half) {
        int left = 1 << 20, right = -1;
        for (int y = cy - 2; y < cy + h + 2; ++y)
            for (int x = cx - half; x <= cx + half; ++x)
                if (At(x, y) == kWhite565) left = std::min(left, x), right = std::max(right, x);
        return right < 0 ? 0 : right - left + 1;
    };
    EXPECT_EQ(litWidth(100 + 77, 100 + 303, 40), g_pFontManager->GetTextWidth(u"Ada") - 1);
    // The second list has to replace the first: adding to it would give 17 and the condition would
    // not hold. Two digits also make the width differ from that of the earlier 5.
    ASSERT_TRUE(server.Send(guildreplies::Members({"Ada", "Bo", "Cy", "Di", "Ed", "Fy", "Gu", "Hal", "Io", "Jo", "Ky", "Lu"}),
                            [] { return g_GuildInfo.nMembers == 12; }));
    Draw(*s);
    EXPECT_EQ(litWidth(100 + 188, 100 + 226, 30), g_pFontManager->GetTextWidth(u"12") - 1);
}

TEST_F(GuildStatics, AFullNameFieldIsReadUpToItsEnd) {
    guildreplies::GuildServer server;
    ASSERT_TRUE(server.Ready());
    // Twenty letters fill the name field and leave no room for a closing zero, so the reader has
    // to stop at the field's size. A shorter name would not test this.
    ASSERT_TRUE(server.JoinGuild(std::string(20, 'W')));
    ASSERT_EQ(GuildNameText(), std::u16string(20, u'W'));
    CGUIStatic* s = Add(14920, 200, 100);
    g_MyInfoState.m_cFaction = 1;
    Draw(*s);
    EXPECT_GT(Count(Text565(0xF79C2A)).inside, 0);
}

TEST_F(GuildStatics, TheAlliancePageNeedsTheOtherGuildsName) {
    fixture::ScopedTextTables texts({{1021102, "Allied"}, {10178, "Other"}}, {});
    ASSERT_TRUE(texts.Loaded());
    guildreplies::GuildServer server;
    ASSERT_TRUE(server.Ready());
    CGUIStatic* s = Add(14465, 100, 0);
    // This card has no name, so its arrival is recognised by the number 9. The page must stay
    // empty although a value is there.
    ASSERT_TRUE(server.Send(guildreplies::Card(1, {9}, "", {}), [] { return g_AllianceInfo.anNumber[0] == 9; }));
    Draw(*s);
    EXPECT_EQ(Any(), 0);
    ASSERT_TRUE(server.Send(guildreplies::Card(1, {9, 8, 7, 6, 5}, "Hawks", {"Ada", "north", "east"}),
                            [] { return g_AllianceInfo.szName[0] != 0; }));
    EXPECT_EQ(g_AllianceInfo.anNumber[4], 5);
    // Builds the string from exactly four characters, so the comparison does not depend on a
    // closing zero and says nothing about what follows them.
    EXPECT_EQ(std::string(g_AllianceInfo.aszText[2], 4), "east");
    Draw(*s);
    EXPECT_GT(Count(kWhite565).inside, 0);
    // The name "Hawks" centred on (ox + 13, oy + 2): origin (200, 100).
    int left = 1 << 20, right = -1;
    // The name's centre is at x 213, and the narrow box keeps white text elsewhere on the page out
    // of the measurement. If nothing white is found, the starting limits give a large negative
    // width and the check fails.
    for (int y = 100; y < 100 + g_pFontManager->GetFontHeight() + 2; ++y)
        for (int x = 150; x < 260; ++x)
            if (At(x, y) == kWhite565) left = std::min(left, x), right = std::max(right, x);
    EXPECT_EQ(right - left + 1, g_pFontManager->GetTextWidth(u"Hawks") - 1);
}

TEST_F(GuildStatics, TheMarkPlacesDrawNothingWithoutAnImage) {
    g_MyInfoState.m_cFaction = 0;
    guildreplies::GuildServer server;
    ASSERT_TRUE(server.Ready());
    ASSERT_TRUE(server.JoinGuild("Wolves"));
    // The guild has a name and the faction is set, so an empty buffer is not explained by a
    // missing guild. Removing the controls first leaves one static per pass.
    for (int id : {14484, 14485}) {
        m_dialog.RemoveAllControls();
        Draw(*Add(id, 0, 0));
        EXPECT_EQ(Any(), 0) << id;
    }
}

}  // namespace
