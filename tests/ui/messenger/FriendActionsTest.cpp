// The messenger's friend actions clicked: the check marks decide what whisper, delete and
// block do; unblocking walks both block lists; the friend menu's entries read the friend data
// only for rows it holds; the add-friend button refuses a full list and a listed name.
#include "MessengerActionsSession.h"
#include "platform/Crt.h"
#include "core/CharacterName.h"
#include "core/MapNumbers.h"
#include "net/CUserData.h"
#include "protocol/COmokGame.h"
#include "scenes/MyCharSelect.h"
#include "ui/ChatLine.h"
#include "ui/GameDialogs.h"

namespace {

using fixture::Bytes;

// Gives each test a two-column friend list, number then name, that allows several marks. A row's
// bSelected is its check mark, m_nSelected is the highlighted row, and g_MyStage.m_sMarkedRow is
// the row the friend menu acts on. Keep the three apart, since the handlers tested here read
// different ones.
class FriendActions : public fixture::MessengerActionsSession {
protected:
    void SetUp() override {
        MessengerActionsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        friends = ListOf(window, 71312, 2, true, 10, 40, 300, 100);
        friends->m_dwStyle = CGUIListControl::kMultiSelection;
    }
    // The whisper target, chat mode, selected player and user table are globals, so a value left
    // by one test would change the next. The whole user table is reset, whichever entry a test
    // filled.
    void TearDown() override {
        g_szWhisperTarget.clear();
        g_nChatMode = 0;
        g_nSelectedPlayerId = -1;
        for (CUserData& u : g_UserData) u.Reset();
        MessengerActionsSession::TearDown();
    }
    // Static because it runs in the initialiser of m_texts, before the fixture is fully built. Id
    // 1015905 needs the real word "/invite" and not a numbered text, as the party request goes out
    // as a chat command made with that word.
    static std::vector<std::pair<int32_t, std::string>> Texts() {
        auto t = fixture::NumberedTexts({1043032, 1043033, 1044033, 1044034, 1044014, 1090128, 1022088, 1022087,
                                         1044018, 1150094, 1051069, 1044032, 1044021, 1065207});
        t.push_back({1015905, "/invite"});
        return t;
    }
    CGUIListControl* friends = nullptr;
    fixture::ScopedTextTables m_texts{Texts(), {}};
};

TEST_F(FriendActions, WhisperFollowsTheCheckMarksNotTheHighlightedRow) {
    AddRow(friends, {u"1", u"Abel"});
    AddRow(friends, {u"2", u"Bram"});
    // Highlights Abel without checking him. If whisper read the highlight, it would take Abel as
    // its target and show no refusal.
    friends->m_nSelected = 0;
    CGUIButton* whisper = ButtonOf(window, 71310, 90, 346);
    ClickOn(whisper);
    EXPECT_TRUE(BoxSays(31102, 1043033)) << "a highlighted row is not a checked one";

    friends->GetItem(0)->bSelected = friends->GetItem(1)->bSelected = true;
    g_MessageBoxDialog.SetVisible(false);
    ClickOn(whisper);
    EXPECT_TRUE(BoxSays(31102, 1043032));
    EXPECT_FALSE(friends->GetItem(0)->bSelected || friends->GetItem(1)->bSelected) << "two marks are cleared";

    g_MessageBoxDialog.SetVisible(false);
    // The highlight still rests on Abel while Bram has the mark, so the target "Bram" settles
    // which of the two is used.
    friends->GetItem(1)->bSelected = true;
    ClickOn(whisper);
    EXPECT_EQ(g_szWhisperTarget, u"Bram");
    EXPECT_EQ(g_nChatMode, 3);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(FriendActions, DeleteSendsTheOneCheckedNameAndRefusesNoneOrTwo) {
    AddRow(friends, {u"1", u"Abel"});
    AddRow(friends, {u"2", u"Bram"});
    CGUIButton* del = ButtonOf(window, 71311, 162, 346);
    ClickOn(del);
    EXPECT_TRUE(BoxSays(31102, 1044034));
    friends->GetItem(0)->bSelected = friends->GetItem(1)->bSelected = true;
    g_MessageBoxDialog.SetVisible(false);
    ClickOn(del);
    EXPECT_TRUE(BoxSays(31102, 1044033));
    EXPECT_FALSE(friends->GetItem(0)->bSelected || friends->GetItem(1)->bSelected)
        << "the refused marks are cleared, so that a later delete does not act on them";
    // Neither refusal, for no mark or for two, may have sent a delete record. This is checked
    // before the valid delete, which adds the single expected one.
    EXPECT_TRUE(RecordsSettled(3606).empty());

    friends->GetItem(1)->bSelected = true;
    g_MessageBoxDialog.SetVisible(false);
    ClickOn(del);
    const std::vector<Bytes> sent = Records(3606, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], NameRecord(3606, "Bram"));
}

TEST_F(FriendActions, BlockingIsRefusedOnlyWhenBothBlockListsAreFull) {
    CGUIListControl* blockA = ListOf(window, 71416, 1, false);
    CGUIListControl* blockB = ListOf(window, 71423, 1, false);
    // Ten rows, a0 to a9, fill the first block list while the second stays empty. The refusal that
    // follows is therefore about the missing friends and not about space.
    for (int i = 0; i < 10; ++i) AddRow(blockA, {u"a" + std::u16string(1, char16_t(u'0' + i))});
    // The confirm button of the block question closes its own box.
    ClickOn(ButtonOf(Window(99001, 320, 0, 100, 60), 71425, 10, 10));
    EXPECT_TRUE(BoxSays(31102, 1022088)) << "one full list still allows; an empty friend list is refused";

    // Abel and Cara are added checked with Bram unchecked between them, so the two records must
    // skip the middle row and keep the list's order.
    AddRow(friends, {u"1", u"Abel"}, true);
    AddRow(friends, {u"2", u"Bram"});
    AddRow(friends, {u"3", u"Cara"}, true);
    BlockCheckedFriends();
    const std::vector<Bytes> sent = Records(3052, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], NameRecord(3052, "Abel"));
    EXPECT_EQ(sent[1], NameRecord(3052, "Cara"));

    // Friends are listed but none is marked, which gives a different text from the empty list
    // above.
    for (int i = 0; i < 3; ++i) friends->GetItem(i)->bSelected = false;
    g_MessageBoxDialog.SetVisible(false);
    BlockCheckedFriends();
    EXPECT_TRUE(BoxSays(31102, 1022087));

    // Now both lists hold ten. Abel is checked and could be blocked otherwise, so the refusal
    // comes from the full lists, and the record count stays at the two sent earlier.
    for (int i = 0; i < 10; ++i) AddRow(blockB, {u"b" + std::u16string(1, char16_t(u'0' + i))});
    friends->GetItem(0)->bSelected = true;
    BlockCheckedFriends();
    EXPECT_TRUE(BoxSays(31102, 1090128));
    EXPECT_EQ(RecordsSettled(3052).size(), 2u);
}

TEST_F(FriendActions, UnblockingSendsEveryCheckedNameOfTheFirstListThenTheSecond) {
    CGUIListControl* blockA = ListOf(window, 71416, 1, true, 10, 40, 150, 100);
    CGUIListControl* blockB = ListOf(window, 71423, 1, true, 200, 40, 150, 100);
    // The second list is filled first, so the expected order, Bob before Zed, follows the lists
    // and not the time the rows were added. Ann has no mark and must not appear.
    AddRow(blockB, {u"Zed"}, true);
    AddRow(blockA, {u"Ann"});
    AddRow(blockA, {u"Bob"}, true);
    ClickOn(ButtonOf(window, 71419, 10, 300));
    const std::vector<Bytes> sent = Records(3054, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], NameRecord(3054, "Bob"));
    EXPECT_EQ(sent[1], NameRecord(3054, "Zed"));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(FriendActions, TheFriendMenuReadsTheFriendDataOfItsRowOnly) {
    AddRow(friends, {u"17", u"Abel"});
    AddRow(friends, {u"", u"Bram"});
    // Entry i belongs to row i of the friend list. Here -1 marks Abel as away and 2 puts Bram on a
    // channel, so the two rows take different branches.
    g_CommunityValues.anFriendChannel[0] = -1;
    g_CommunityValues.anFriendChannel[1] = 2;
    CGUIDialog* menu = Window(71322, 320, 0, 100, 100);
    g_MyStage.m_sMarkedRow = 0;
    ClickOn(ButtonOf(menu, 71323, 10, 10));
    EXPECT_TRUE(BoxSays(31102, 1044018)) << "a friend away has no equipment to show";
    // The menu closes even though the request was refused.
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_TRUE(RecordsSettled(3010).empty());

    // A stale 5, so that the 0 checked below must have been written by the request. Bram's number
    // column is empty, unlike Abel's "17".
    g_nFriendInfoNumber = 5;
    g_MyStage.m_sMarkedRow = 1;
    RequestFriendEquipInfo();
    const std::vector<Bytes> sent = Records(3010, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], NameRecord(3010, "Bram"));
    EXPECT_EQ(g_nFriendInfoNumber, 0) << "an empty number column counts as 0";

    // Rows past the 50 entries of friend data are refused and nothing is sent.
    for (int i = 2; i < 60; ++i) AddRow(friends, {u"9", u"F" + std::u16string(1, char16_t(u'a' + i % 26))});
    g_MyStage.m_sMarkedRow = 55;
    RequestFriendEquipInfo();
    RequestFriendGuildInfo();
    EXPECT_EQ(RecordsSettled(3010).size(), 1u);
    EXPECT_TRUE(RecordsSettled(3114).empty());
}

TEST_F(FriendActions, GuildInformationNeedsAGuildAndIsNeverAskedOnTheTutorialTheme) {
    AddRow(friends, {u"1", u"Abel"});
    // -1 stands for no guild and is answered with a message, while the tutorial theme below sends
    // nothing even for a friend with a guild.
    g_CommunityValues.anFriendGuild[0] = -1;
    g_MyStage.m_sMarkedRow = 0;
    RequestFriendGuildInfo();
    EXPECT_TRUE(BoxSays(31102, 1051069));
    g_CommunityValues.anFriendGuild[0] = 40;
    g_nTheme = 101;
    RequestFriendGuildInfo();
    EXPECT_TRUE(RecordsSettled(3114).empty());
    // Only the theme changes between the two calls, so the record sent now shows that theme 101
    // was what held the first one back.
    g_nTheme = 2;
    RequestFriendGuildInfo();
    const std::vector<Bytes> sent = Records(3114, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], NameRecord(3114, "Abel"));
}

TEST_F(FriendActions, APartyRequestIsRefusedOnlyForAPositiveOtherChannel) {
    AddRow(friends, {u"1", u"Abel"});
    g_MyStage.m_sMarkedRow = 0;
    const int own = g_MyCharSelect.GetChannelIndex();
    // Built from the current channel so that it differs from it wherever the test runs.
    g_CommunityValues.anFriendChannel[0] = own + 3;
    InviteFriendToParty();
    EXPECT_TRUE(BoxSays(31102, 1150094));
    EXPECT_TRUE(SentIds(155).empty());

    // Both values differ from a usual channel number yet must not be refused, so a plain test for
    // "not my channel" would be wrong.
    struct Case {
        int32_t channel;
        const char* why;
    } cases[] = {{0, "channel 0"}, {-1, "away"}};
    // Sent messages add up over the loop, so the count must be 1 after the first case and 2 after
    // the second, and back() is the one just sent.
    size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g_MessageBoxDialog.SetVisible(false);
        g_CommunityValues.anFriendChannel[0] = c.channel;
        InviteFriendToParty();
        EXPECT_FALSE(fixture::MessageBoxShows(31102));
        // The chat command of the party word invites the friend by name.
        const std::vector<Bytes> sent = SentIds(155);
        ASSERT_EQ(sent.size(), ++expected);
        // Must hold before the next line, which reads a terminated string from offset 16 and would
        // leave a shorter record.
        ASSERT_EQ(sent.back().size(), 36u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent.back().data() + 16)), "Abel");
    }
}

TEST_F(FriendActions, AddingAFriendRefusesAFullListAndAListedName) {
    AddRow(friends, {u"1", u"abel"});
    // Matches the theme and stage given to the other player below, as the request depends on both
    // being in the same place.
    g_nTheme = 2, g_nStage = 1;
    // The id is the index into the user table, so entry 7 is the one to fill.
    g_nSelectedPlayerId = 7;
    CUserData& other = g_UserData[7];
    plat::WcsCopy(other.m_wszName, kPeerNameChars, u"Abel");
    other.m_nTheme = 2, other.m_nStage = 1;
    g_Dialog36000.SetVisible(false);
    AddViewedPlayerAsFriend(nullptr);
    EXPECT_TRUE(BoxSays(31102, 1044021)) << "names compare without case";

    // A name not in the list, so the duplicate check no longer applies and the stage alone decides
    // the next call.
    plat::WcsCopy(other.m_wszName, kPeerNameChars, u"Cara");
    other.m_nStage = 2;
    g_MessageBoxDialog.SetVisible(false);
    AddViewedPlayerAsFriend(nullptr);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << "a player on another stage is passed over";

    other.m_nStage = 1;
    AddViewedPlayerAsFriend(nullptr);
    // A count of one also covers the call made while the player stood on another stage: that one
    // sent nothing either.
    const std::vector<Bytes> sent = Records(3602, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], NameRecord(3602, "Cara"));

    // Adds 99 rows to the one already there, making exactly 100. Cara is not among them, so the
    // refusal is for the full list and not for a listed name.
    for (int i = 1; i < 100; ++i) AddRow(friends, {u"1", u"x"});
    AddViewedPlayerAsFriend(nullptr);
    EXPECT_TRUE(BoxSays(31102, 1044032)) << "100 rows are full, though the friend data keeps 50";
    EXPECT_EQ(RecordsSettled(3602).size(), 1u);

    g_nSelectedPlayerId = 2000;
    g_MessageBoxDialog.SetVisible(false);
    AddViewedPlayerAsFriend(nullptr);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << "an id outside the table is dropped";
}

}  // namespace
