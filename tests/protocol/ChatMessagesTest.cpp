// The server's texts end to end through the loopback field server: system notices by type and
// the warp command of type 6 (the request sent back), announcements into the message box and the
// notice box with their keywords and the messenger reconnect, and players' chat lines with their
// drops, masking, balloons, windows and logs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ChatPartyFixture.h"
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/WordFilter.h"
#include "features/CNoticeBox.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "net/CUserData.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/ChatLog.h"
#include "protocol/ChatMessages.h"
#include "protocol/TradeMessages.h"
#include "stage/StageKeyLocks.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "support/NoticeBoxArt.h"
#include "support/ScopedCodePage.h"
#include "support/ChatWindowHolder.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedCwd.h"
#include "support/ServerTextMessages.h"
#include "ui/CGUIListControl.h"

namespace {

using chatfix::Body;
using chatfix::Bytes;
using chatfix::kMe;
using chatfix::Lines;

// Server index of the second speaker. It differs from kMe (7), so the tests can tell another
// player's line from our own.
constexpr int32_t kOther = 21;

// Offsets count from the start of the packet and Body takes off the 12 header bytes: the index
// lands at byte 0 of the body, the kind at 4, the name at 8 and the text at 28. No terminator is
// written; the zero-filled body supplies it. A name must stay under 20 bytes or it runs into the
// text, and the text has 200 bytes (240 - 40) before it would leave the buffer, which Text does
// not check.
Body Chat(int32_t index, int32_t kind, const std::string& name, const std::string& text) {
    return Body(228).Put<int32_t>(12, index).Put<int32_t>(16, kind).Text(20, name).Text(40, text);
}

// Works on globals that outlive a test (notice box, Flash flag, box countdown, account grade,
// messenger flag), so they are put back on both sides or at the end. The string table rows given
// to the base are the source of the expected texts below: change a row and the matching cases
// change with it.
class ServerNotices : public chatfix::ChatPartyTest {
protected:
    ServerNotices()
        : ChatPartyTest({{1065267, "Airship"},       {1065242, "Info one"},          {1072012, "Quiet Please"},
                         {1051065, "[reconnect]"},   {1022203, "%s reached level %s"}, {1022204, "Max: %s"},
                         {1140388, "King%s"},        {1140389, "King of %s"},         {140004, "the hill"},
                         {1065136, "%s beat %s"},    {1146347, "%s%s%s%s%s"},         {1065240, "Training time"}}) {}
    void SetUp() override {
        ChatPartyTest::SetUp();
        fixture::ResetNoticeBox(true);
        g_MyStage.m_bFlashPlaying = 0;
        g_nMsgBoxAutoCountdown = -1;
    }
    // Runs even when an ASSERT ends a test early, so a grade or a connected messenger set by the
    // reconnect test cannot leak into the next one. The base goes last because it takes down the
    // string table and the session.
    void TearDown() override {
        fixture::ResetNoticeBox(true);
        g_MyStage.m_bFlashPlaying = 0;
        g_nMsgBoxAutoCountdown = -1;
        g_nAccountGrade = 0;
        g_MessengerServer.SetConnected(0);
        ChatPartyTest::TearDown();
    }
};

// Sends one notice per case and looks for it with its exact colour and a life of 1800. Percent
// signs must come through untouched, which shows that the text is not used as a format. "quiet
// please" differs from its table row only in case and must show nothing.
TEST_F(ServerNotices, SystemNoticesGoToTheSecondListByType) {
    struct Case {
        uint8_t type;
        std::string text;
        std::u16string shown;  // empty: nothing
        int r, g, b;
    } const cases[] = {
        {1, "!@TRAININGINFO5@!", u"Airship", 255, 255, 255},    {1, "!@TRAININGAIRSHIP@!", u"Airship", 255, 255, 255},
        {1, "!@TRAININGINFO1@!", u"Info one", 255, 255, 255},   {1, "Plain 50% text", u"Plain 50% text", 255, 255, 255},
        {1, "quiet please", u"", 0, 0, 0},                      {4, "Green %s", u"Green %s", 50, 255, 50},
        {5, "Also green", u"Also green", 50, 255, 50},          {100, "Yellow", u"Yellow", 255, 255, 0},
        {7, "Unknown type", u"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh list for each case, so the count of 1 below can come from this packet alone.
        g_SystemMsg2 = CSystemMsg();
        ASSERT_TRUE(SendAll({fixture::SystemNoticePacket(c.type, c.text)}));
        if (c.shown.empty()) {
            // With no text expected, every slot has to be free; a line in an unexpected colour or
            // with another text would fail here too.
            for (int i = 0; i < CSystemMsg::kLines; ++i) EXPECT_FALSE(g_SystemMsg2.m_abUsed[i]);
        } else {
            EXPECT_EQ(Lines(g_SystemMsg2, c.shown, c.r, c.g, c.b, 1800), 1);
        }
    }
    // Nothing of type 1 while a Flash movie plays.
    g_SystemMsg2 = CSystemMsg();
    // The same keyword gave "Airship" in the first case, so the flag is the one thing that can
    // hold it back.
    g_MyStage.m_bFlashPlaying = 1;
    ASSERT_TRUE(SendAll({fixture::SystemNoticePacket(1, "!@TRAININGINFO5@!")}));
    EXPECT_EQ(Lines(g_SystemMsg2, u"Airship", 255, 255, 255, 1800), 0);
}

// The refused notices cover three numbers, a letter inside a number, five numbers, 99999 (too
// large for the 16-bit fields read below) and format characters. The last one is well formed.
TEST_F(ServerNotices, AWarpNoticeSendsAWarpRequestOnlyForFourNumbers) {
    // The refused ones go first: only the last notice's request reaches the server.
    ASSERT_TRUE(SendAll({fixture::SystemNoticePacket(6, "10 21 300"),
                         fixture::SystemNoticePacket(6, "10 21 3x0 500"),
                         fixture::SystemNoticePacket(6, "10 21 300 500 7"),
                         fixture::SystemNoticePacket(6, "10 21 99999 500"),
                         fixture::SystemNoticePacket(6, "%n %n %n %n"),
                         fixture::SystemNoticePacket(6, "10 21 300 500")}));
    const auto warps = Received(133);
    ASSERT_EQ(warps.size(), 1u);
    const std::vector<uint8_t>& w = warps[0];
    // 28 bytes are the 12-byte header and a 16-byte body; the four numbers fill its first 8 bytes.
    ASSERT_EQ(w.size(), 28u);
    // Joins two bytes, low one first: 300 arrives as 0x2C 0x01, and 44 | 1 << 8 gives 300 again.
    auto i16 = [&](size_t at) { return static_cast<int16_t>(w[at] | w[at + 1] << 8); };
    EXPECT_EQ(i16(12), 10);
    EXPECT_EQ(i16(14), 21);
    EXPECT_EQ(i16(16), 300);
    EXPECT_EQ(i16(18), 500);
}

// Type 5 opens the message box and starts its countdown at 600; types 4 and 3 append to the notice
// box. The notices pile up through the test, so the sizes checked are running totals, while the
// text colour belongs to the whole box and follows the latest notice.
TEST_F(ServerNotices, AnnouncementsGoToTheBoxOrTheNoticeBoxAsTheyCame) {
    ASSERT_TRUE(SendAll({fixture::AnnouncementPacket(5, "Server closes at 100% %s %n")}));
    EXPECT_TRUE(fixture::MessageBoxShows(31103));
    EXPECT_EQ(fixture::MessageBoxText(), u"Server closes at 100% %s %n");
    EXPECT_EQ(g_nMsgBoxAutoCountdown, 600);

    ASSERT_TRUE(SendAll({fixture::AnnouncementPacket(4, "Event at 50% %d")}));
    EXPECT_TRUE(g_NoticeBox.IsActive());
    ASSERT_EQ(g_NoticeBox.m_Notices.size(), 1u);
    EXPECT_EQ(g_NoticeBox.m_Notices[0], u"Event at 50% %d");
    EXPECT_EQ(g_NoticeBox.m_dwTextColor, 0xFFFFFF14u);

    ASSERT_TRUE(SendAll({fixture::AnnouncementPacket(3, "A plain long announcement %s")}));
    ASSERT_EQ(g_NoticeBox.m_Notices.size(), 2u);
    EXPECT_EQ(g_NoticeBox.m_Notices[1], u"A plain long announcement %s");
    // 0x32 is 50, so the low three bytes are 50, 255, 50, the same green as system notices of
    // types 4 and 5.
    EXPECT_EQ(g_NoticeBox.m_dwTextColor, 0xFF32FF32u);

    // Another type: nothing.
    ASSERT_TRUE(SendAll({fixture::AnnouncementPacket(2, "Nothing")}));
    EXPECT_EQ(g_NoticeBox.m_Notices.size(), 2u);
}

// Fields are split at commas and put into the table's text, not always in the order sent. The duel
// text takes the second field first, and the experience text swaps the second and fourth, so
// 1,2,3,4,5 reads 14325. MaxLevel2 has one slot and takes the whole rest with its commas dropped:
// "A,n,n" becomes "Ann". MobKing1 has no field, so its %s comes out empty.
TEST_F(ServerNotices, AnnouncementKeywordsTakeTheirFieldsInTheirOrder) {
    struct Case {
        std::u16string text, shown;
    } const cases[] = {
        {u"!@MaxLevel1@!,Ann,250", u"Ann reached level 250"},
        {u"!@MaxLevel2@!,A,n,n", u"Max: Ann"},
        {u"!@MobKing1@!", u"King"},
        {u"!@MobKing2@!", u"King of the hill"},
        {u"!@DuelTournament1@!,First,Second", u"Second beat First"},
        {u"!@ExpEvent1@!,1,2,3,4,5", u"14325"},
        {u"!@TRAININGTIME@!", u"Training time"},
        {u"!@MaxLevel1@!", u"!@MaxLevel1@!"},  // the keyword is its comma too
        {u"short %s", u"short %s"},            // under 12 characters: as it came
        {u"100% done, %s %n", u"100% done, %s %n"},
    };
    // Copying the UTF-16 text into a narrow string for the failure message works because these
    // texts are plain ASCII.
    for (const Case& c : cases) EXPECT_EQ(ExpandAnnouncementKeywords(c.text), c.shown) << std::string(c.text.begin(), c.text.end());
    // Through the connection the expanded text reaches the notice box.
    ASSERT_TRUE(SendAll({fixture::AnnouncementPacket(3, "!@MaxLevel1@!,Ann,250")}));
    ASSERT_EQ(g_NoticeBox.m_Notices.size(), 1u);
    EXPECT_EQ(g_NoticeBox.m_Notices[0], u"Ann reached level 250");
}

// The text holds the "[reconnect]" marker from the string table. Whatever the grade, it must stay
// out of the notice box; grades 2 and 3 get a red line in the first system list, grades 0 and 4
// get nothing.
TEST_F(ServerNotices, TheReconnectTextNeverReachesTheNoticeBox) {
    struct Case {
        uint8_t type;
        int grade;
        bool told;
    } const cases[] = {{4, 2, true}, {3, 3, true}, {4, 0, false}, {3, 4, false}};
    // Sets the flag without a real connection, which is what makes the expected answer "Already
    // Conecting".
    g_MessengerServer.SetConnected(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " grade " + std::to_string(c.grade));
        g_SystemMsg = CSystemMsg();
        g_nAccountGrade = c.grade;
        ASSERT_TRUE(SendAll({fixture::AnnouncementPacket(c.type, "Messenger [reconnect] now")}));
        EXPECT_TRUE(g_NoticeBox.m_Notices.empty());
        EXPECT_EQ(Lines(g_SystemMsg, u"GM_Already Conecting", 255, 0, 0, 1600), c.told ? 1 : 0);
    }
}

// Sets up two speakers, the chat window, a block list and a trade list, and a working directory
// for the log files. The speakers and dialogs are handed to globals as plain pointers, so TearDown
// has to take them back before the members are destroyed.
class ChatLines : public chatfix::ChatPartyTest {
protected:
    ChatLines() : ChatPartyTest({}) {}
    void SetUp() override {
        ChatPartyTest::SetUp();
        // The log files are opened by a path relative to the working directory, and File() reads
        // them back from this folder.
        std::filesystem::create_directories(cwd.Path() / "UserData");
        ClearFilterWords();
        SetChatFilterWord(0, "darn");
        BuildChatFilterList();
        me.m_bActive = true;
        me.m_nServerId = kMe;
        // A name full of path characters on purpose: the log file names are built from it.
        me.m_szName = u"Me/..:Name";
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        // Slot 3 carries server index 21, so code that took the packet's index for a slot would
        // miss this player and its balloon.
        other = project->GetPlayer(3);
        other->m_bActive = true;
        other->m_nServerId = kOther;
        g_UserData[kOther].Reset();
        // 14 bytes are the six UTF-16 characters and their terminator.
        std::memcpy(g_UserData[kOther].m_wszName, u"Talker", 14);
        ASSERT_TRUE(community.AddListControl(71416, 0, 0, 100, 100, 1, nullptr, 0, 0));
        ASSERT_TRUE(community.AddListControl(71423, 0, 0, 100, 100, 1, nullptr, 0, 0));
        ASSERT_TRUE(trade.AddListBox(25010, 25, 280, 278, 60, nullptr, 0));
        g_GUIManager.m_Dialogs.Add(&community);
        g_GUIManager.m_Dialogs.Add(&trade);
        // Trade talk is off until a test names a partner, and nothing is written to the saved chat
        // until g_bChatSave is set.
        g_nTradePartner = -1;
        g_bChatSave = 0;
        // A map on which other players are heard; the silenced ones are tried in the first test.
        g_nTheme = 3, g_nStage = 1;
    }
    void TearDown() override {
        // The logs keep their files open between lines, so they are closed while the test's
        // directory still exists.
        g_ChatSaveLog.Close();
        g_TradeChatLog.Close();
        // Walks backwards because removing an entry moves the later ones down; going forward would
        // skip one.
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs[i] == &community || g_GUIManager.m_Dialogs[i] == &trade) g_GUIManager.m_Dialogs.Remove(i);
        g_nTradePartner = -1;
        g_bChatSave = 0;
        // A test points this at a local object, which is gone by now if an ASSERT ended that test
        // early.
        g_pVLKeeper = nullptr;
        g_nTheme = g_nStage = 0;
        ClearFilterWords();
        // Rebuilt after the words are cleared, as in SetUp, so "darn" is not masked in later
        // tests.
        BuildChatFilterList();
        g_UserData[kOther].Reset();
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        ChatPartyTest::TearDown();
    }
    // The chat window's lines, each with the mode it was added in.
    std::vector<std::u16string> Log(int mode = 0) const {
        std::vector<std::u16string> out;
        for (const auto& l : chat.Lines())
            if (l.filter == mode) out.push_back(l.text);
        return out;
    }
    CGUIListBox* Trade() { return static_cast<CGUIListBox*>(trade.GetControl(25010, GUI_CONTROL_LISTBOX)); }
    // Returns the raw bytes, so the comparisons also cover the \r\n line ends and the encoding.
    std::string File(const std::string& name) const {
        const auto bytes = fixture::ReadAll(cwd.Path() / "UserData" / name);
        return std::string(bytes.begin(), bytes.end());
    }
    static bool Has(const std::vector<std::u16string>& lines, const std::u16string& line) {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }

    // The filter compares in the client's code page; the texts here are kept to the one the
    // client starts with, whatever an earlier test chose.
    fixture::ScopedCodePage codePage{936};
    fixture::ScopedCwd cwd;
    fixture::ChatWindowHolder chat;
    jObject_MyPlayer me;
    jObject_Player* other = nullptr;
    CGUIDialog community{71300}, trade{25000};
};

// Pairs silenced maps with a neighbour that is not: 1-96 against 1-97, 64-91 against 64-92, 99-2
// against 99-3. Our own lines pass on maps where the other speaker is dropped.
TEST_F(ChatLines, OthersAreSilencedOnTheEventMapsButNotOurselves) {
    struct Case {
        int theme, stage;
        int32_t speaker;
        bool shown;
    } const cases[] = {
        {1, 91, kOther, false}, {1, 96, kOther, false}, {64, 91, kOther, false}, {99, 1, kOther, false},
        {99, 2, kOther, false}, {1, 97, kOther, true},  {64, 92, kOther, true},  {99, 3, kOther, true},
        {1, 91, kMe, true},     {99, 2, kMe, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.theme) + "-" + std::to_string(c.stage) + " by " + std::to_string(c.speaker));
        g_nTheme = c.theme, g_nStage = c.stage;
        // The chat window is not emptied between cases, so a running number keeps an earlier line
        // from satisfying a later check.
        const std::string text = "hello " + std::to_string(++n);
        ASSERT_TRUE(Send(23, Chat(c.speaker, 0, "Talker", text)));
        EXPECT_EQ(Has(Log(), u"Talker : " + std::u16string(text.begin(), text.end())), c.shown);
    }
}

TEST_F(ChatLines, BlockedSpeakersAndEmptyOrLongMessagesAreDropped) {
    CGUIListControl* blockB = static_cast<CGUIListControl*>(community.GetControl(71423, GUI_CONTROL_LISTCONTROL));
    // The entry is in capitals while the speaker is "Talker": the block has to ignore case.
    blockB->AddItem(u"TALKER", 0xFFFFFFFF, 0, 0);
    ASSERT_TRUE(Send(23, Chat(kOther, 0, "Talker", "blocked line")));
    EXPECT_FALSE(Has(Log(), u"Talker : blocked line"));
    // Emptied again, or the length checks below would pass for the wrong reason.
    blockB->RemoveAllItems();

    // Up to 100 bytes are taken (the saved chat shows which), 0 and 101 are not.
    g_bChatSave = 1;
    const std::string exactly100(100, 'a'), over100(101, 'b');
    ASSERT_TRUE(SendAll({fixture::GamePacket(23, Chat(kOther, 0, "Talker", "").bytes),
                         fixture::GamePacket(23, Chat(kOther, 0, "Talker", over100).bytes),
                         fixture::GamePacket(23, Chat(kOther, 0, "Talker", exactly100).bytes)}));
    // The file holds exactly one line, so the empty and the 101-byte message were dropped before
    // saving. With "Talker : " in front the kept line has 9 + 100 = 109 characters, which matters
    // for the next two checks.
    EXPECT_EQ(File("Me_.._Name - ChatSvae.txt"), "Talker : " + exactly100 + "\r\n");
    // Its line of more than 100 characters stops there: no balloon, no chat window line.
    EXPECT_EQ(std::u16string(other->m_szBalloon.c_str()), u"");
    EXPECT_TRUE(Log().empty());
    // A line of 100 characters is shown.
    ASSERT_TRUE(Send(23, Chat(kOther, 0, "T", std::string(96, 'c'))));
    // "T : " is 4 characters, and with the 96 letters the line is exactly 100, the longest that is
    // still shown.
    EXPECT_EQ(Log(), std::vector<std::u16string>{u"T : " + std::u16string(96, u'c')});
}

TEST_F(ChatLines, MessagesAreUtf8MaskedAndNeverAFormat) {
    // A filter word masks the message in its normalised form (the blanks dropped); more than
    // seven digits in it: every digit is masked.
    ASSERT_TRUE(Send(23, Chat(kOther, 0, "Talker", "caf\xC3\xA9 darn 100% %s 123456789")));
    // Without blanks the message reads "cafédarn100%%s123456789". Its 12 digits are over the limit
    // of seven, so "darn" and "100" make the first seven stars and the last nine digits the other
    // nine. The two bytes C3 A9 come out as one é.
    EXPECT_TRUE(Has(Log(), u"Talker : café*******%%s*********"));
    EXPECT_EQ(std::u16string(other->m_szBalloon.c_str()), u"café*******%%s*********");
    // Six digits and no filter word: blanks, digits and percent signs all stay as typed.
    ASSERT_TRUE(Send(23, Chat(kOther, 0, "Talker", "50% %n %d 1234")));
    EXPECT_TRUE(Has(Log(), u"Talker : 50% %n %d 1234"));
    // A new balloon starts with 240 ticks and at scale 0.
    EXPECT_EQ(other->m_nBalloonTicks, 240);
    EXPECT_FLOAT_EQ(other->m_fBalloonScale, 0.0f);
}

// Looks for each line under the mode equal to its kind and in the speaker's balloon. Kind 0
// reaches both places, 2 the window alone, 3 the balloon alone; 1 and 4 reach neither.
TEST_F(ChatLines, EachKindReachesItsOwnPlaces) {
    struct Case {
        int32_t kind, speaker;
        bool inLog, balloon;
    } const cases[] = {
        {0, kOther, true, true}, {1, kOther, false, false}, {2, kOther, true, false},
        {3, kOther, false, true}, {3, kMe, false, true},    {4, kOther, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " by " + std::to_string(c.speaker));
        // Both balloons are emptied first, so a text left by an earlier case is not taken for this
        // one.
        other->m_szBalloon = u"";
        me.m_szBalloon[0] = 0;
        const std::string text = "kind line " + std::to_string(++n);
        const std::u16string wide(text.begin(), text.end());
        ASSERT_TRUE(Send(23, Chat(c.speaker, c.kind, "Talker", text)));
        EXPECT_EQ(Has(Log(c.kind), u"Talker : " + wide), c.inLog);
        const std::u16string balloon = c.speaker == kMe ? std::u16string(me.m_szBalloon) : other->m_szBalloon.c_str();
        EXPECT_EQ(balloon == wide, c.balloon);
    }
    EXPECT_EQ(Trade()->GetSize(), 0) << "no trade partner, no trade talk";
}

// With a partner set, kind 4 from either side goes to the trade list and its log. In the file name
// "Me/..:Name" becomes "Me_.._Name": the slash and the colon are replaced and the dots stay.
TEST_F(ChatLines, TradeTalkGoesToTheTradeListAndItsLogUnderASafeName) {
    g_nTradePartner = kOther;
    ASSERT_TRUE(Send(23, Chat(kOther, 4, "Talker", "price?")));
    ASSERT_EQ(Trade()->GetSize(), 1);
    EXPECT_EQ(std::u16string(Trade()->GetItem(0)->strText), u"Talker : price?");
    ASSERT_TRUE(Send(23, Chat(kMe, 4, "Me", "ten")));
    // The local name's separators and reserved characters became underscores.
    EXPECT_EQ(File("Me_.._Name - tcs.gso"), "Talker : price?\r\nMe : ten\r\n");
    // Nothing may be written outside UserData through the "/.." in the name.
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() / "Name - tcs.gso"));
    // Nine reserved characters, one underscore for each.
    EXPECT_EQ(g_TradeChatLog.PathFor(u"a\\b/c:d*e?f\"g<h>i|j"), u"UserData/a_b_c_d_e_f_g_h_i_j - tcs.gso");
}

// The first line is sent with saving off and must be missing from the file. Kind 1 is saved
// although it never shows in the chat window, so saving does not depend on display.
TEST_F(ChatLines, SavedChatIsLoggedWhileSavingIsOnWithTheSameBytesEachTime) {
    ASSERT_TRUE(Send(23, Chat(kOther, 0, "Talker", "not saved")));
    g_bChatSave = 1;
    ASSERT_TRUE(SendAll({fixture::GamePacket(23, Chat(kOther, 0, "Talker", "one").bytes),
                         fixture::GamePacket(23, Chat(kOther, 1, "Talker", "two").bytes)}));
    // The file stays open between lines; closed and opened again, it goes on at its end.
    g_ChatSaveLog.Close();
    ASSERT_TRUE(Send(23, Chat(kOther, 5, "Talker", "three")));
    EXPECT_EQ(File("Me_.._Name - ChatSvae.txt"), "Talker : one\r\nTalker : two\r\nTalker : three\r\n");
}

TEST_F(ChatLines, KeeperTalkGoesOnlyToTheGameWindow) {
    // Declared before the global points at it; the pointer is cleared right after the send, ahead
    // of the ASSERT that could leave the test and destroy the object.
    CVLKeeper game;
    ASSERT_TRUE(game.m_DuelDialog.AddListBox(29283, 0, 0, 200, 100, nullptr, 0));
    ASSERT_TRUE(Send(23, Chat(kOther, 5, "Talker", "no game yet")));
    EXPECT_FALSE(Has(Log(), u"Talker : no game yet"));
    g_pVLKeeper = &game;
    ASSERT_TRUE(Send(23, Chat(kOther, 5, "Talker", "your move")));
    g_pVLKeeper = nullptr;
    // One line, not two: the talk sent before the game existed was dropped rather than kept for
    // later.
    ASSERT_EQ(game.DuelList()->GetSize(), 1);
    EXPECT_EQ(std::u16string(game.DuelList()->GetItem(0)->strText), u"Talker : your move");
    EXPECT_FALSE(Has(Log(), u"Talker : your move"));
    EXPECT_EQ(std::u16string(other->m_szBalloon.c_str()), u"");
}

}  // namespace
