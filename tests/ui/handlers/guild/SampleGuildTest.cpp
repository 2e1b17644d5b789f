// The local messenger server's sample guild with the client: the messenger login makes the
// player master of the Lanterns, the member and join-request pages list the guild's people, a
// join answer reaches the server's log, the information tab shows the guild's notice and the
// purchase log pages through its twelve entries; the drawn lists checked in the back buffer.
#include "SampleGuildSession.h"

#include <cstring>
#include <functional>
#include <memory>

#include "game/MyInfoState.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "support/GameListFixture.h"
#include "support/GuildBenefitsTable.h"
#include "support/PumpMessages.h"
#include "support/SampleGuild.h"
#include "support/SampleMessenger.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/community/GuildPages.h"
#include "ui/handlers/guild/GuildBenefitPurchase.h"

namespace {

// Runs the client's guild window against two sample servers, both served by ServeUntil and both
// logging into m_lines. After the login a test opens a page through its button, waits for the rows
// or text to arrive, and compares the controls' contents. Where drawing matters it renders a frame
// and counts pixels with RowInk or Ink.
class SampleGuild : public fixture::SampleGuildSession {
protected:
    void SetUp() override {
        SampleGuildSession::SetUp();
        // The member list fills the minimap's guild list beside the window's.
        BuildMinimapDialogs();
        // Empties the guild state before the servers are made, so that the waits in the tests
        // cannot be met by values left from an earlier test.
        Reset();
        // The stage entry clears the guild war; the program starts in the war state.
        m_nWarBefore = g_MyInfoState.m_nGuildWarState;
        g_MyInfoState.m_nGuildWarState = 0;
        m_guild = std::make_unique<fixture::SampleGuildServer>(messenger, "Alder");
        m_messenger = std::make_unique<fixture::SampleMessengerServer>(messenger, "Alder");
    }
    void TearDown() override {
        m_guild.reset();
        m_messenger.reset();
        // The war state lies outside what Reset clears, so the value saved in SetUp is put back by
        // hand.
        g_MyInfoState.m_nGuildWarState = m_nWarBefore;
        Reset();
        SampleGuildSession::TearDown();
    }
    // Adds the purchase log to what ResetGuild empties: its page number and its entries are
    // globals of their own and would otherwise carry over to the next test.
    static void Reset() {
        ResetGuild();
        g_nGuildBenefitLogPage = 0;
        std::memset(g_GuildBenefitLog, 0, sizeof g_GuildBenefitLog);
    }
    // Pumps while both sample servers answer and log, until the condition holds.
    bool ServeUntil(const std::function<bool()>& done) {
        return fixture::PumpMessagesUntil(
            [&] {
                // Lines are gathered before the condition is tested, so a condition on m_lines
                // sees what this pass logged.
                for (const std::string& line : m_guild->Serve()) m_lines.push_back(line);
                for (const std::string& line : m_messenger->Serve()) m_lines.push_back(line);
                return done();
            },
            3000);
    }
    // Gives null both for a missing control and for one of another type, so the tests assert on
    // the result before using it.
    static CGUIListControl* ListOf(CGUIDialog& d, int id) {
        return dynamic_cast<CGUIListControl*>(d.GetControl(id, GUI_CONTROL_LISTCONTROL));
    }
    // One text per row, in row order. A column the row does not have throws from at(), while an
    // index into the returned vector is unchecked, so wait for the expected number of rows first.
    static std::vector<std::u16string> Column(CGUIListControl* list, size_t column) {
        std::vector<std::u16string> out;
        for (int i = 0; i < list->GetSize(); ++i) out.push_back(list->GetItem(i)->vecText.at(column));
        return out;
    }
    // Pixels of a colour within a row of a drawn list.
    int RowInk(const CGUIListControl* list, int row, uint32_t rgb) const {
        const uint16_t want = fixture::Rgb565(rgb);
        const int top = list->m_rcText.top + row * list->m_nItemHeight;
        int n = 0;
        for (int y = top; y < top + list->m_nItemHeight; ++y)
            for (int x = list->m_rcText.left; x < list->m_rcText.right; ++x) n += Px(x, y) == want;
        return n;
    }
    // Pixels of a colour within a rectangle of the screen.
    int Ink(int x0, int y0, int w, int h, uint32_t rgb) const {
        // The right and lower edges are exclusive: a width of 10 from x0 covers x0 to x0 + 9.
        const uint16_t want = fixture::Rgb565(rgb);
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += Px(x, y) == want;
        return n;
    }

    std::unique_ptr<fixture::SampleGuildServer> m_guild;
    std::unique_ptr<fixture::SampleMessengerServer> m_messenger;
    std::vector<std::string> m_lines;
    int32_t m_nWarBefore = 0;
    // The texts are made from their ids, so a test gets the expected string by passing the same id
    // to NumberedText.
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1051032, 1051077, 1112026, 1051104, 1051109, 1150096, 1150097,
                                                              1150031, 1010046}),
                                      {}};
};

TEST_F(SampleGuild, TheLoginMakesThePlayerMasterOfTheLanterns) {
    ASSERT_TRUE(LogIn());
    // LogIn waits for the guild id alone, and nothing is pumped after it, so the grade, alliance
    // and role must be in place by the time the id is. ResetGuild left the grade at -1 and the
    // role at 0, so 10 and 1 can come from the login alone.
    EXPECT_EQ(g_GuildValues.nGrade, 10);
    EXPECT_EQ(g_nMemberGrade, 10) << "the guild buttons read the grade the status gave";
    EXPECT_EQ(g_GuildValues.nAllianceId, fixture::kSampleAllianceId);
    EXPECT_EQ(g_GuildValues.nRole, 1) << "the Lanterns lead their alliance";
    const MessengerCommunityData& d = g_MessengerServer.Community();
    EXPECT_EQ(d.FindGuildName(fixture::kSampleGuildId), u"Lanterns");
    EXPECT_EQ(d.FindGuildMaster(fixture::kSampleGuildId), u"Alder");
    EXPECT_EQ(d.FindGuildIdByName(u"Ravens"), 12);
    EXPECT_TRUE(d.m_bGuildStatus);
}

TEST_F(SampleGuild, TheMemberPageListsTheGuildOnlineInWhiteAndAwayInGrey) {
    ASSERT_TRUE(LogIn());
    ClickOn(Place(g_Dialog14714, 14430, 100, 350));
    CGUIListControl* members = ListOf(g_Dialog14714, 14099);
    ASSERT_NE(members, nullptr);
    ASSERT_TRUE(ServeUntil([&] { return members->GetSize() == 4; }));
    EXPECT_EQ(Column(members, 2), (std::vector<std::u16string>{u"Alder", u"Brisk", u"Corvin", u"Dalia"}));
    EXPECT_EQ(Column(members, 0),
              (std::vector<std::u16string>{fixture::NumberedText(1051032), fixture::NumberedText(1051077),
                                           fixture::NumberedText(1112026), fixture::NumberedText(1051104)}));
    EXPECT_EQ(Column(members, 1), (std::vector<std::u16string>{u"30", u"7", u"23", u"15"}));
    // The last column holds a number for the first three members and a text for Dalia, the one who
    // is away; the drawn colours below follow the same split.
    EXPECT_EQ(Column(members, 3), (std::vector<std::u16string>{u"1", u"1", u"2", fixture::NumberedText(1150097)}));
    ASSERT_TRUE(members->GetVisible());
    // The pixel counts read the drawn frame, so it has to be rendered after the rows have arrived.
    RenderFrame();
    for (int row = 0; row < 3; ++row) EXPECT_GT(RowInk(members, row, 0xFFFFFF), 0) << row;
    EXPECT_GT(RowInk(members, 3, 0x969696), 0) << "the member away in grey";
    EXPECT_EQ(RowInk(members, 3, 0xFFFFFF), 0);
    EXPECT_EQ(RowInk(members, 4, 0xFFFFFF), 0) << "nothing below the four members";
}

TEST_F(SampleGuild, TheJoinRequestsAreListedAndAnAcceptedOneReachesTheServer) {
    ASSERT_TRUE(LogIn());
    ClickOn(Place(g_Dialog14714, 14450, 200, 350));
    CGUIListControl* asking = ListOf(g_Dialog14714, 14101);
    ASSERT_NE(asking, nullptr);
    ASSERT_TRUE(ServeUntil([&] { return asking->GetSize() == 2; }));
    EXPECT_EQ(Column(asking, 2), (std::vector<std::u16string>{u"Elwin", u"Fenna"}));
    EXPECT_EQ(Column(asking, 0), (std::vector<std::u16string>{u"11", u"9"}));
    // The officers hear how many are waiting.
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    fixture::ResetMessageBox();
    // Fenna's row chosen with the mouse.
    Click(asking->m_rcText.left + 20, asking->m_rcText.top + asking->m_nItemHeight + asking->m_nItemHeight / 2);
    PressAdded(g_Dialog14714, 14452);
    // Listing the requests logs nothing, so the first line to appear belongs to the accepted
    // request. The comparison covers the whole vector, so a second line would fail it too.
    ASSERT_TRUE(ServeUntil([&] { return !m_lines.empty(); }));
    EXPECT_EQ(m_lines, std::vector<std::string>{"guild join accepted: Fenna"});
}

TEST_F(SampleGuild, ARejectedJoinRequestReachesTheServerWhichSaysItIsAnswered) {
    ASSERT_TRUE(LogIn());
    ClickOn(Place(g_Dialog14714, 14450, 200, 350));
    CGUIListControl* asking = ListOf(g_Dialog14714, 14101);
    ASSERT_NE(asking, nullptr);
    ASSERT_TRUE(ServeUntil([&] { return asking->GetSize() == 2; }));
    // The notice of waiting requests uses box 31102, and so does the answer awaited below. Left
    // open, it would meet that half of the condition before the server had answered.
    fixture::ResetMessageBox();
    // Elwin's row chosen with the mouse, then Reject.
    Click(asking->m_rcText.left + 20, asking->m_rcText.top + asking->m_nItemHeight / 2);
    PressAdded(g_Dialog14714, 14453);
    // Waits for both the server's line and the client's box, as the line is written when the
    // request is served and the box needs the answer to travel back.
    ASSERT_TRUE(ServeUntil([&] { return !m_lines.empty() && fixture::MessageBoxShows(31102); }));
    EXPECT_EQ(m_lines, std::vector<std::string>{"guild join refused: Elwin"});
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1051109)) << "the server's answer is told";
}

TEST_F(SampleGuild, TheInformationTabShowsTheGuildsNoticeFromTheServer) {
    ASSERT_TRUE(LogIn());
    // The tab as the window's radio row holds it.
    CGUIButton* tab = Place(g_Dialog14714, 14410, 20, 350);
    ClickOn(tab);
    CGUIStatic* notice = g_Dialog14714.GetStatic(14413);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(ServeUntil([&] { return std::u16string(notice->GetText()) == u"Meet at the tavern at dusk."; }));
    EXPECT_EQ(g_nGuildPage, 1);
    RenderFrame();
    // At (40, 100) of the window, one line in white: 22 glyphs of the test font, 5 pixels wide
    // in a 6-pixel step and 12 tall, and 5 spaces of 3.
    const int x = g_Dialog14714.m_x + 40, y = g_Dialog14714.m_y + 100;
    // 22 * 5 * 12 is 1320 white pixels, so the glyphs must be solid and whole. The band of 18 rows
    // starts 4 above the line to leave room around the 12 of a glyph.
    EXPECT_EQ(Ink(x, y - 4, 210, 18, 0xFFFFFF), 22 * 5 * 12);
    EXPECT_EQ(Ink(x - 10, y - 4, 10, 18, 0xFFFFFF), 0) << "nothing left of the notice";
    // The line is 22 * 6 + 5 * 3 = 147 wide including the gap after the last glyph. That glyph
    // covers offsets 141 to 145, so 144 is inside it and the check for emptiness starts at 146.
    EXPECT_GT(Px(x + 22 * 6 + 5 * 3 - 3, y + 4), 0) << "the last glyph ends where the line does";
    EXPECT_EQ(Ink(x + 22 * 6 + 5 * 3 - 1, y - 4, 40, 18, 0xFFFFFF), 0) << "nothing right of it";
    EXPECT_EQ(Ink(x, y + 14, 210, 30, 0xFFFFFF), 0) << "one line of text";
}

TEST_F(SampleGuild, ThePurchaseLogShowsTenEntriesAPageAndPagesOnToTheLastTwo) {
    // The table of benefits is loaded before the log is asked for and stays until the test ends,
    // as the rows show names such as "Guild grade 1".
    fixture::ScopedGuildBenefits table(fixture::SampleGuildBenefitRows());
    ASSERT_TRUE(table.Loaded());
    ASSERT_TRUE(LogIn());
    CGUIListControl* log = ListOf(g_Dialog71173, 71174);
    ASSERT_NE(log, nullptr);
    PressAdded(g_Dialog71151, 71172);
    // The indexes 0 to 9 used below rely on this wait for ten rows.
    ASSERT_TRUE(ServeUntil([&] { return log->GetSize() == 10; }));
    EXPECT_TRUE(g_Dialog71173.IsVisible());
    EXPECT_EQ(g_nGuildBenefitLogPage, 0);
    EXPECT_EQ(Column(log, 0)[0], u"Brisk");
    EXPECT_EQ(Column(log, 0)[1], u"Corvin");
    EXPECT_EQ(Column(log, 2)[0], u"Guild grade 1");
    EXPECT_EQ(Column(log, 3)[0], u"2,000");
    EXPECT_EQ(Column(log, 2)[9], u"Guild grade 10");
    EXPECT_EQ(Column(log, 3)[9], u"20,000");
    RenderFrame();
    for (int row = 0; row < 10; ++row) EXPECT_GT(RowInk(log, row, 0xFFFFFF), 0) << row;

    // The size is checked straight after the call, with no pumping, so the second page has to come
    // from entries the client already holds: twelve less the ten of page 0 leaves two.
    PageGuildBenefitLog(1);
    ASSERT_EQ(log->GetSize(), 2);
    EXPECT_EQ(g_nGuildBenefitLogPage, 1);
    EXPECT_EQ(Column(log, 2), (std::vector<std::u16string>{u"Members 1", u"Members 2"}));
    EXPECT_EQ(Column(log, 3), (std::vector<std::u16string>{u"3,000", u"6,000"}));
    // Row 2 had white text on the first page, so without a new frame the check for an empty third
    // row would read the old pixels and fail.
    RenderFrame();
    EXPECT_GT(RowInk(log, 0, 0xFFFFFF), 0);
    EXPECT_GT(RowInk(log, 1, 0xFFFFFF), 0);
    EXPECT_EQ(RowInk(log, 2, 0xFFFFFF), 0) << "the second page holds two entries";
}

}  // namespace
