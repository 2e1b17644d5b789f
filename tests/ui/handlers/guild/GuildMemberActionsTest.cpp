// The guild window's row buttons clicked on the built window: the rank popup and its OK, the
// expel rule by rank titles, the removal and war questions and the join answers, each refusal
// in its order and each request read at the loopback messenger server byte for byte.
#include "GuildHandlersSession.h"

#include <cstring>
#include <string>

#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "scenes/MyCharSelect.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/KeptNameAnswers.h"
#include "ui/handlers/guild/GuildMemberActions.h"

#include <algorithm>
#include <array>

namespace {

using fixture::Bytes;

// The tests drive game-wide globals that outlive a single test, so the class puts them in a
// neutral state both before and after a test. A test then sets just the values its case needs, and
// a global left out of Reset would carry over into the next test.
class GuildMemberActions : public fixture::GuildHandlersSession {
protected:
    // The session's own set-up runs first, so Reset works on what it has built. The guild window's
    // corner at (50, 40) is the base of the positions expected later, such as the rank popup at
    // (150, 140).
    void SetUp() override {
        GuildHandlersSession::SetUp();
        Reset();
        g_Dialog14714.SetLocation(50, 40);
    }
    void TearDown() override {
        Reset();
        GuildHandlersSession::TearDown();
    }
    // The neutral state is a player outside any guild: grade 0 is an ordinary member, guild id -1
    // means no guild and rank selection -1 means no rank chosen. The rank popup is hidden because
    // its button toggles it, so one left open would be closed by the next test's first click.
    static void Reset() {
        g_nMemberGrade = 0;
        g_GuildValues.nGuildId = -1;
        g_GuildValues.nValue = 0;
        g_MyInfoState.m_nGuildWarState = 0;
        g_GuildWarValues.Reset();
        g_nCastleWarState = 0;
        g_MessengerServer.Community().m_nGradeSel = -1;
        g_AskedNames = AskedNames();
        g_MyCharSelect.SetChannelIndex(0);
        g_Dialog14476.SetVisible(false);
    }
    // Sends the state as a 32-bit value at byte 8 of a 16-byte record, then pumps messages until
    // the global shows it. The wait ends at once if the global already holds that value, so call
    // it with a state that differs from the current one. A failed ASSERT here leaves just this
    // helper, not the calling test.
    void CastleStateArrives(int32_t state) {
        fixture::PeerBytes record = fixture::MessengerRecord(3502, 16);
        std::memcpy(record.data() + 8, &state, 4);
        ASSERT_TRUE(messenger.SendRecord(record));
        ASSERT_TRUE(fixture::PumpMessagesUntil([state] { return g_nCastleWarState == state; }, 3000));
    }
    // Builds the expected request: the opcode in bytes 0 and 1, the name from byte 2 and zeros up
    // to the given size. The copy has no bound of its own, so a name must be shorter than size - 2
    // to keep a terminating zero.
    static Bytes NameRecord(uint16_t opcode, size_t size, const char* name) {
        Bytes b(size, 0);
        Put16(b, 0, opcode);
        std::memcpy(b.data() + 2, name, std::strlen(name));
        return b;
    }
    // The sentences the handlers look up by id, kept short so that a box or notice can be compared
    // exactly. The first three are rank titles, which the expel rule compares with the text in the
    // member row. A %s takes the name of the selected member or guild.
    fixture::ScopedTextTables texts{{{1051032, "Master"},
                                     {1051077, "Vice"},
                                     {1112026, "Officer"},
                                     {1051045, "Only the master changes ranks."},
                                     {1010201, "Choose a row."},
                                     {1010012, "New rank for %s"},
                                     {1010183, "Choose a rank."},
                                     {1061024, "Not during a war."},
                                     {1060028, "Not while the war is pending."},
                                     {1051015, "Not that rank."},
                                     {1051046, "Only the master removes."},
                                     {1051059, "Choose a guild."},
                                     {1051004, "Remove %s?"},
                                     {1051080, "No guild war here."},
                                     {1061061, "A war is being set up."},
                                     {1051044, "Only officers declare."},
                                     {1061063, "Already at war."},
                                     {1061019, "The war has allies."},
                                     {1061037, "Not on this channel."},
                                     {1051062, "Your guild's standing is too low."},
                                     {1061002, "Declare war on %s?"},
                                     {1051009, "Officers accept."},
                                     {1051008, "Officers reject."},
                                     {1065129, "Not on channel 6."},
                                     {1061047, "Not during the war."}},
                                    {}};
};

TEST_F(GuildMemberActions, TheRankPopupIsTheMastersAndItsOkSendsTheChosenRank) {
    // The last argument is the selected row, and -1 selects none. With nothing selected, the grade
    // 9 click still gets the master's refusal, which shows that the grade is tested ahead of the
    // selection.
    Rows(14099, {{u"Member", u"40", u"Birch", u"on"}}, -1);
    CGUIButton* change = Place(g_Dialog14714, 14432, 163, 346);
    g_nMemberGrade = 9;
    ClickOn(change);
    ExpectBox(1051045);
    EXPECT_FALSE(g_Dialog14476.IsVisible());

    g_nMemberGrade = 10;
    ClickOn(change);
    // A missing selection is reported as a notice line, while the missing right above opens a
    // message box.
    EXPECT_GE(NoticeSlot(u"Choose a row."), 0);
    EXPECT_FALSE(g_Dialog14476.IsVisible());

    Rows(14099, {{u"Member", u"40", u"Birch", u"on"}}, 0);
    ClickOn(change);
    ASSERT_TRUE(g_Dialog14476.IsVisible());
    // The popup stands at the guild window's corner plus 100 each way: 50 + 100 = 150 and 40 + 100
    // = 140.
    EXPECT_EQ(g_Dialog14476.m_x, 150);
    EXPECT_EQ(g_Dialog14476.m_y, 140);
    CGUIStatic* title = g_Dialog14476.GetStatic(14477);
    CGUIStatic* name = g_Dialog14476.GetStatic(14478);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::u16string(title->GetText()), u"New rank for Birch");
    EXPECT_EQ(std::u16string(name->GetText()), u"Birch");
    // No rank is checked when the popup opens, so OK has nothing to send until the player picks
    // one.
    for (int id : {14479, 14480, 14481}) {
        CGUIRadioButton* r = g_Dialog14476.GetRadioButton(id);
        ASSERT_NE(r, nullptr) << id;
        EXPECT_FALSE(r->GetChecked()) << id;
    }
    ClickOn(change);
    EXPECT_FALSE(g_Dialog14476.IsVisible()) << "a second click closes the popup";

    ClickOn(change);
    ASSERT_TRUE(g_Dialog14476.IsVisible());
    // The rank selection is still -1 from Reset, so OK asks for a rank instead of sending.
    PressAdded(g_Dialog14476, 14482);
    ExpectBox(1010183);

    // The button toggles the popup. That a single click shows it again proves that the refused OK
    // had closed it.
    ClickOn(change);
    ASSERT_TRUE(g_Dialog14476.IsVisible());
    // The choice is written straight into the messenger data that OK reads, in place of a click on
    // a radio button, and after the popup has opened.
    g_MessengerServer.Community().m_nGradeSel = 9;
    PressAdded(g_Dialog14476, 14482);
    const auto sent = MessengerSent(3122, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The 28 bytes are the opcode at 0, the name from 2 padded with zeros up to 23, and the chosen
    // rank as a 32-bit value at 24.
    Bytes expected = NameRecord(3122, 28, "Birch");
    Put32(expected, 24, 9);
    EXPECT_EQ(sent[0], expected);
}

// The popup drawn at the guild window's corner + (100, 100): its title at (34, 14) and the
// member's name at (20, 82) in white, each glyph of the test font 5 pixels wide in a 6-pixel
// step (a space 3) and 12 tall; nothing of it before it opens.
TEST_F(GuildMemberActions, TheRankPopupIsDrawnAHundredPixelsIntoTheGuildWindow) {
    Rows(14099, {{u"Member", u"40", u"Birch", u"on"}}, 0);
    g_nMemberGrade = 10;
    CGUIButton* change = Place(g_Dialog14714, 14432, 163, 346);
    // White pixels of a band of rows: their count and the leftmost and rightmost column.
    const auto white = [&](int y0, int y1) {
        // The row y1 is not part of the band. Starting left at kW and right at -1 lets the first
        // white pixel set both, and a band without white gives {0, kW, -1}.
        int n = 0, left = kW, right = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kW; ++x)
                if (Px(x, y) == fixture::Rgb565(0xFFFFFF)) ++n, left = std::min(left, x), right = std::max(right, x);
        return std::array<int, 3>{n, left, right};
    };
    // The guild window itself is left undrawn, so that only the popup's pixels are counted.
    g_Dialog14714.SetVisible(false);
    // This first frame is the baseline. White already in rows 140 to 259 would spoil the counts
    // below.
    RenderFrame();
    EXPECT_EQ(white(140, 260)[0], 0) << "no popup yet";
    // The guild window comes back just for the click on its button and is hidden again before the
    // next frame. The popup stays up without it.
    g_Dialog14714.SetVisible(true);
    ClickOn(change);
    ASSERT_TRUE(g_Dialog14476.IsVisible());
    g_Dialog14714.SetVisible(false);
    RenderFrame();
    // "New rank for Birch": 15 letters and 3 spaces from x 50 + 100 + 34.
    EXPECT_EQ(white(140 + 14 - 4, 140 + 14 + 14), (std::array<int, 3>{15 * 5 * 12, 184, 184 + 15 * 6 + 3 * 3 - 2}));
    // "Birch" from x 50 + 100 + 20.
    EXPECT_EQ(white(140 + 82 - 4, 140 + 82 + 14), (std::array<int, 3>{5 * 5 * 12, 170, 170 + 5 * 6 - 2}));
    // The title has 15 drawn letters and the name 5, each of 5 by 12 = 60 white pixels, so 20
    // letters give 1200. One pixel more would mean that another part of the popup draws in white.
    EXPECT_EQ(white(140, 260)[0], 20 * 5 * 12) << "nothing else of the popup in white";
    g_Dialog14714.SetVisible(true);
}

TEST_F(GuildMemberActions, AnOfficerExpelsOnlyLowerRanksAndNobodyDuringAWar) {
    CGUIButton* expel = Place(g_Dialog14714, 14433, 236, 346);
    g_nMemberGrade = 9;
    Rows(14099, {{u"Member", u"40", u"Ash", u"on"}}, 0);
    // The selected row is a plain member, whom a grade 9 officer may expel, so the refusal can
    // come from the war state alone.
    g_MyInfoState.m_nGuildWarState = 1;
    ClickOn(expel);
    EXPECT_GE(NoticeSlot(u"Not during a war."), 0);
    g_MyInfoState.m_nGuildWarState = 0;
    // The castle war's state, which the messenger's castle record (3502) brings on channel index 5.
    g_MyCharSelect.SetChannelIndex(5);
    CastleStateArrives(2);
    ClickOn(expel);
    EXPECT_GE(NoticeSlot(u"Not while the war is pending."), 0);
    // The state goes back to 0 by a second record, sent while the channel index is still 5. The
    // channel is changed after that.
    CastleStateArrives(0);
    g_MyCharSelect.SetChannelIndex(0);
    EXPECT_TRUE(messenger.RequestsOf(3124).empty());

    // A row is refused when its title is the Master or the Vice text in any letter case: "vice" is
    // refused though the table holds "Vice". Other titles go through, including an empty one and
    // one the table does not know.
    const struct {
        const char16_t* title;
        const char* name;
        bool sent;
    } kRows[] = {{u"Master", "Oak", false}, {u"vice", "Elm", false}, {u"OFFICER", "Fir", true},
                 {u"Member", "Yew", true},  {u"", "Box", true},      {u"Guest", "Ivy", true}};
    // The loopback server keeps the requests of the earlier rows, so the expected count grows with
    // each accepted row and the newest request is the last in the list.
    size_t expectedSent = 0;
    for (const auto& r : kRows) {
        // The name is widened character by character, which is correct because the names are plain
        // ASCII.
        const std::string narrow = r.name;
        Rows(14099, {{r.title, u"40", std::u16string(narrow.begin(), narrow.end()), u"on"}}, 0);
        ClickOn(expel);
        if (!r.sent) {
            ExpectBox(1051015);
            continue;
        }
        ++expectedSent;
        const auto sent = MessengerSent(3124, expectedSent);
        ASSERT_EQ(sent.size(), expectedSent) << r.name;
        EXPECT_EQ(sent.back(), NameRecord(3124, 22, r.name)) << r.name;
    }
    // A name longer than the 20-byte field keeps 19 bytes and its terminator.
    Rows(14099, {{u"Member", u"40", u"ABCDEFGHIJKLMNOPQRSTUVWXY", u"on"}}, 0);
    // The 22-byte record is the opcode and a 20-byte name field. Of the 25 letters, A to S fill 19
    // bytes and the last byte stays 0.
    ClickOn(expel);
    const auto cut = MessengerSent(3124, expectedSent + 1);
    ASSERT_EQ(cut.size(), expectedSent + 1);
    EXPECT_EQ(cut.back(), NameRecord(3124, 22, "ABCDEFGHIJKLMNOPQRS"));
    // An ordinary member's click does nothing at all.
    g_nMemberGrade = 0;
    // The row is still selected and no war is on, so the silence comes from grade 0: no box opens.
    ClickOn(expel);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(GuildMemberActions, TheRemovalAndWarQuestionsKeepTheGuildTheyAreAbout) {
    CGUIButton* remove = Place(g_Dialog14714, 14447, 100, 346);
    CGUIButton* war = Place(g_Dialog14714, 14444, 200, 346);
    // Both buttons take their guild from the list 14102. It has a row here but no selection, so
    // the grade 9 refusal below also shows that the grade is tested before the selection.
    Rows(14100, {}, -1);
    Rows(14102, {{u"Ravens", u"12"}}, -1);
    g_nMemberGrade = 9;
    ClickOn(remove);
    ExpectBox(1051046);
    g_nMemberGrade = 10;
    ClickOn(remove);
    EXPECT_GE(NoticeSlot(u"Choose a guild."), 0);
    Rows(14102, {{u"Ravens", u"12"}}, 0);
    ClickOn(remove);
    EXPECT_TRUE(fixture::MessageBoxShows(37585));
    EXPECT_EQ(fixture::MessageBoxText(), u"Remove Ravens?");
    // The name is copied out of the list when the question opens, so the answer does not depend on
    // the row staying selected. Both questions use this one field, which is why it is emptied
    // before the war part.
    EXPECT_EQ(std::u16string(g_AskedNames.szNamed3160), u"Ravens");
    fixture::ResetMessageBox();

    // The war chain, each refusal in its order.
    g_AskedNames = AskedNames();
    // Grade 8 is one below what declaring needs. It stays through the next two refusals, so the
    // missing guild and the war being set up are shown to be tested ahead of the grade.
    g_nMemberGrade = 8;
    ClickOn(war);
    ExpectBox(1051080);  // no guild
    g_GuildValues.nGuildId = 7;
    g_GuildWarValues.bWarBusy = 1;
    ClickOn(war);
    ExpectBox(1061061);
    g_GuildWarValues.bWarBusy = 0;
    ClickOn(war);
    ExpectBox(1051044);
    g_nMemberGrade = 9;
    // Any of the states 1 to 3 blocks a new declaration. In state 3 a companion count above 0
    // changes the text to the one about allies.
    const struct {
        int state, companions, text;
    } kStates[] = {{3, 0, 1061063}, {3, 1, 1061019}, {1, 0, 1061063}, {2, 0, 1061063}};
    for (const auto& s : kStates) {
        g_MyInfoState.m_nGuildWarState = s.state;
        g_GuildWarValues.nCompanionCount = s.companions;
        ClickOn(war);
        ExpectBox(s.text);
    }
    g_MyInfoState.m_nGuildWarState = 0;
    ClickOn(war);
    ExpectBox(1061037);  // only channel index 5 outside service mode
    g_MyCharSelect.SetChannelIndex(5);
    // The boundary of the standing: -11 is refused and -10 is the lowest value that passes.
    g_GuildValues.nValue = -11;
    ClickOn(war);
    ExpectBox(1051062);
    g_GuildValues.nValue = -10;
    ClickOn(war);
    EXPECT_TRUE(fixture::MessageBoxShows(37587));
    EXPECT_EQ(fixture::MessageBoxText(), u"Declare war on Ravens?");
    EXPECT_EQ(std::u16string(g_AskedNames.szNamed3160), u"Ravens");
}

TEST_F(GuildMemberActions, AcceptingIsRefusedOnTheWarChannelOrInWarStateTwoRejectingIsNot) {
    CGUIButton* accept = Place(g_Dialog14714, 14452, 100, 346);
    CGUIButton* reject = Place(g_Dialog14714, 14453, 200, 346);
    Rows(14101, {{u"30", u"Mage", u"Lark"}}, 0);
    // At grade 0 both buttons refuse, each with its own text. Grade 8 below is enough for both.
    ClickOn(accept);
    ExpectBox(1051009);
    ClickOn(reject);
    ExpectBox(1051008);
    g_nMemberGrade = 8;
    g_MyCharSelect.SetChannelIndex(5);
    ClickOn(accept);
    ExpectBox(1065129);
    g_MyCharSelect.SetChannelIndex(0);
    g_MyInfoState.m_nGuildWarState = 2;
    ClickOn(accept);
    ExpectBox(1061047);
    // The war state is still 2 here, the state that has just stopped the accept, and the rejection
    // is sent all the same.
    ClickOn(reject);
    auto sent = MessengerSent(3134, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], NameRecord(3134, 24, "Lark")) << "reject: answer byte 0";
    g_MyInfoState.m_nGuildWarState = 0;
    ClickOn(accept);
    // The count of 2 includes the rejection sent before, so the accept is the second entry. The
    // two records differ in byte 22 alone, right after the 20-byte name: 0 rejects and 1 accepts.
    sent = MessengerSent(3134, 2);
    ASSERT_EQ(sent.size(), 2u);
    Bytes expected = NameRecord(3134, 24, "Lark");
    expected[22] = 1;
    EXPECT_EQ(sent[1], expected);
}

}  // namespace
