// The game-master commands of the chat line and "//nq": lines typed into box 20001 and sent
// with Enter through the queue; what reaches the connections is read byte for byte, the
// switches and the notices of the system-message lists after each line.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/MapNumbers.h"
#include <vector>

#include "features/CKBQuiz.h"
#include "features/CWorldMap.h"
#include "media/misc/CSystemMsg.h"
#include "EditBoxFixture.h"
#include "core/CSystemReport.h"
#include "core/TextUtil.h"
#include "platform/FileSystem.h"
#include "gui/CGUIListBox.h"
#include "core/MapNumbers.h"
#include "features/CWorldMap.h"
#include "ui/handlers/quests/JournalGroups.h"
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIRadioButton.h"
#include "stage/MyStage.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "net/CUdpClient.h"
#include "objects/jObject_MyPlayer.h"
#include "gui/ChatFlood.h"
#include "ui/ChatLine.h"
#include "support/ChatTextProbe.h"
#include "support/ScopedTextTables.h"
#include "net/CUserData.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "platform/Clock.h"
#include "protocol/LoginState.h"
#include "protocol/RequestResults.h"
#include "support/MessageBoxProbe.h"
#include "support/RecordImage.h"
#include "support/ScopedCwd.h"
#include "support/ScopedCodePage.h"
#include "ui/events/windows/MenuBar.h"

using EditBoxHarness = fixture::GameEditBoxHarness;
using fixture::RecordImage;

namespace {

using Bytes = std::vector<uint8_t>;

// The lines of the second system-message list, oldest first.
std::vector<std::u16string> SystemMsg2Texts() {
    std::vector<std::u16string> out;
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg2.m_abUsed[i]) out.push_back(g_SystemMsg2.GetText(i));
    return out;
}

// Gives the bytes a line has in the code page. The tests compare them with sent records and print
// them in failure messages; the buffer's size bounds the conversion.
std::string Narrow(const char16_t* wide, int codePage) {
    char out[256];
    WideToAnsi(out, wide, codePage, sizeof out);
    return out;
}

// Builds a small chat window, dialog 20000 with list 20002 and box 20001, and drives it with keys.
// Say enters one line, and the helpers then read what reached the field server, the messenger
// connection and the two system-message lists.
class ChatCommands : public EditBoxHarness {
protected:
    void SetUp() override {
        EditBoxHarness::SetUp();
        ResetState();
        g_nMyPlayerIndex = 7;
        // Game records carry the sequence number, so it is fixed here for tests that compare whole
        // records, and set back to 1 at the end.
        g_PacketSeq = 0x11223344u;
        SetGrade(1);
        g_pMyPlayer = &m_me;
        MakeOtherDialogs();  // the chat window stays the topmost one, which the keys reach
        m_chat = MakeDialog(20000, 0, 500, 400, 200);
        ASSERT_TRUE(m_chat->AddListBox(20002, 10, 10, 380, 100, nullptr, 0));
        m_line = AddBox(m_chat, 20001, nullptr, 100, 360, 10, 120, 380);
    }
    void TearDown() override {
        ResetState();
        g_PacketSeq = 1;
        // The player is a member of the fixture and dies with it, so the global pointer must not
        // outlast the test.
        g_pMyPlayer = nullptr;
        EditBoxHarness::TearDown();
    }
    // Runs inside SetUp before the chat dialog is made, so m_chat and m_line are still null when
    // an override is called.
    virtual void MakeOtherDialogs() {}
    // The switches, the message lists and the route are globals, so a line said in one test would
    // show in the next. It is static and touches no dialog, which lets a test call it between
    // cases.
    static void ResetState() {
        g_bPvpRelay = 0;
        g_nLaunchMode = 0;
        g_bKeepInfoMenu = 0;
        g_MyStage.ResetRoute();
        g_MyStage.m_vecAreaLink.clear();
        for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg2.m_abUsed[i] = 0;
        g_SystemMsg2.m_nCount = 0;
        g_nTheme = g_nStage = 0;
        g_ChatFlood = ChatFloodState{};
        g_nChatMode = 0;
        g_bEffectHide = g_bWeaponPropertySuccess = g_bArmorPropertySuccess = false;
        g_bPropertySuccessAll = g_bPacketDataSave = g_bSkillUseSend = false;
        g_bUdpOverTcp = false;
        g_SystemMsg = CSystemMsg();
        g_SystemMsg2 = CSystemMsg();
    }
    // Enters a line and sends it with Enter. ASCII text goes in character by character as typed
    // input; a line with any character from 0x80 up, such as the Korean commands, is set whole.
    void Say(const char16_t* text) {
        plat::clock::AdvanceVirtual(1000);
        // With the chat input closed the old focus is dropped first, so that the box receives it
        // anew for each line.
        if (g_nChatInputActive == 0) CGUIDialog::ClearFocus();
        Focus(m_line);
        bool ascii = true;
        for (const char16_t* p = text; *p; ++p) ascii &= *p < 0x80;
        if (ascii) {
            for (const char16_t* p = text; *p; ++p) Char(*p);
        } else {
            m_line->SetText(text);
        }
        KeyDown(13);
    }
    // Empties both connections, the field server's and the messenger's, so the next check counts
    // just the records of the lines that follow.
    static void ClearSent() {
        g_FieldServer.m_Sent.clear();
        fixture::MessengerRecords().clear();
    }
    static std::vector<uint16_t> FieldIds() {
        std::vector<uint16_t> ids;
        // Bytes 2 and 3 hold the packet's number, low byte first: 0x17 and 0x03 would give 0x0317,
        // which is 791.
        for (const Bytes& b : g_FieldServer.m_Sent) ids.push_back(static_cast<uint16_t>(b[2] | b[3] << 8));
        return ids;
    }
    // The text of field packet 16 at index, its size and terminator checked.
    static std::string Command16(size_t index = 0) {
        // A missing or malformed record comes back as a marker text, so the comparison in the test
        // fails with a readable value instead of reading past the data.
        if (index >= g_FieldServer.m_Sent.size()) return "<none>";
        const Bytes& b = g_FieldServer.m_Sent[index];
        // The record is 12 bytes of header and 60 of text, 72 in all. Byte 71 must be zero, which
        // keeps the string read below inside the record.
        if (b.size() != 72 || b[2] != 16 || b[3] != 0 || b[4] != 72 || b[71] != 0) return "<bad record>";
        return reinterpret_cast<const char*>(b.data() + 12);
    }
    // The newest line of a system-message list with its colour, or "" when it has none.
    static std::u16string Newest(const CSystemMsg& list, int* r = nullptr, int* g = nullptr, int* b = nullptr,
                                 int* life = nullptr) {
        int best = -1;
        // The line with the most life left counts as the newest, and between equal lives the later
        // slot wins, as when two lines were added with no frame between them.
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (list.m_abUsed[i] && (best < 0 || list.m_anLife[i] >= list.m_anLife[best])) best = i;
        // With no line in use the colour and life arguments keep what the caller put in them.
        if (best < 0) return u"";
        if (r) *r = list.m_anRed[best];
        if (g) *g = list.m_anGreen[best];
        if (b) *b = list.m_anBlue[best];
        if (life) *life = list.m_anLife[best];
        return list.m_aszText[best];
    }
    // Empties the list after reading it, so the next call cannot find an old notice when a command
    // gave none.
    static std::u16string TakeNotice() {
        std::u16string t = Newest(g_SystemMsg2);
        g_SystemMsg2 = CSystemMsg();
        return t;
    }

    CGUIDialog* m_chat = nullptr;
    CGUIIMEEditBox* m_line = nullptr;
    jObject_MyPlayer m_me;  // the chat line reads a line only while the local player exists
};

TEST_F(ChatCommands, SwitchesFlipWithTheirNoticeAndSendNothing) {
    struct Case {
        const char16_t* line;
        bool* sw;
        const char16_t* head;
    } cases[] = {
        {u"//wpsuc", &g_bWeaponPropertySuccess, u"WeaponPropertySuccess - "},
        {u"//apsuc", &g_bArmorPropertySuccess, u"ArmorPropertySuccess - "},
        {u"//udpsendtcp", &g_bUdpOverTcp, u"UDP Packet Send TCP - "},
        {u"//packetdatasave", &g_bPacketDataSave, u"UDP/TCP Rcv/Send Packet Save - "},
        {u"//effecthide", &g_bEffectHide, u"이펙트를 가리기 "},
        {u"x//wpsucx", &g_bWeaponPropertySuccess, u"WeaponPropertySuccess - "},  // not a "//" line
        {u"//wpsuc2", &g_bWeaponPropertySuccess, u"WeaponPropertySuccess - "},  // contains
    };
    for (const Case& c : cases) {
        ResetState();
        ClearSent();
        // The line that does not begin with a slash is ordinary chat: it leaves as packet 23 and
        // the switch stays off, although the command word is in it.
        const bool plain = c.line[0] != u'/';
        Say(c.line);
        if (plain) {
            EXPECT_FALSE(*c.sw);
            EXPECT_EQ(FieldIds(), std::vector<uint16_t>{23});
            continue;
        }
        EXPECT_TRUE(*c.sw) << Narrow(c.line, 949);
        EXPECT_EQ(TakeNotice(), std::u16string(c.head) + u"On");
        // The same line again turns the switch back, so each command is checked in both
        // directions.
        Say(c.line);
        EXPECT_FALSE(*c.sw) << Narrow(c.line, 949);
        EXPECT_EQ(TakeNotice(), std::u16string(c.head) + u"Off");
        EXPECT_TRUE(g_FieldServer.m_Sent.empty()) << Narrow(c.line, 949);
        EXPECT_TRUE(fixture::MessengerRecords().empty());
    }
}

TEST_F(ChatCommands, PropertySuccessAllSetsBothSwitchesToItsOwnValue) {
    Say(u"//wpsuc");
    // The weapon switch is already on and the armor switch off. Both end on, so the command copies
    // its own new value and does not flip each of them.
    Say(u"//psucall");
    EXPECT_TRUE(g_bPropertySuccessAll);
    EXPECT_TRUE(g_bWeaponPropertySuccess);
    EXPECT_TRUE(g_bArmorPropertySuccess);
    EXPECT_EQ(TakeNotice(), u"PropertySuccessAll - On");
    // This turns the armor switch off while the common one is still on. The next command turns the
    // common one off and takes both with it, where a flip would have turned armor on again.
    Say(u"//apsuc");
    Say(u"//psucall");
    EXPECT_FALSE(g_bPropertySuccessAll);
    EXPECT_FALSE(g_bWeaponPropertySuccess);
    EXPECT_FALSE(g_bArmorPropertySuccess);
    EXPECT_EQ(TakeNotice(), u"PropertySuccessAll - Off");
}

TEST_F(ChatCommands, ChecksShowAStateWithoutChangingIt) {
    int r = 0, g = 0, b = 0, life = 0;
    Say(u"//udpcheck");
    EXPECT_EQ(Newest(g_SystemMsg2, &r, &g, &b, &life), u"UDP Packet Send TCP - Off");
    // A sum of 765 means that all three parts are at 255, so the notice is white.
    EXPECT_EQ(r + g + b, 3 * 255);
    EXPECT_GT(life, 990);
    EXPECT_FALSE(g_bUdpOverTcp);
    g_bUdpOverTcp = true;
    Say(u"//udpcheck");
    EXPECT_EQ(TakeNotice(), u"UDP Packet Send TCP - On");
    EXPECT_TRUE(g_bUdpOverTcp);

    // The check answers by repeating the line, and just when the state it names is the present
    // one. Asking for "on" while the switch is off shows nothing. The last case shows that the
    // word need only be contained in the line.
    struct Case {
        bool syncOn;
        const char16_t* line;
        const char16_t* shown;
    } cases[] = {
        {true, u"//syncon", u"//syncon"},   {false, u"//syncon", u""},    {false, u"//syncoff", u"//syncoff"},
        {true, u"//syncoff", u""},          {true, u"//syncon2", u"//syncon2"},
    };
    for (const Case& c : cases) {
        // The field server's relay switches (message 918) keep the sync switch in byte 14.
        PKT_SC_918 relay;
        relay.Init();
        // Byte 13 gets the present value of g_bUdpOverTcp, so that byte 14 alone differs between
        // the cases.
        relay.Set<uint8_t>(13, g_bUdpOverTcp ? 1 : 0);
        relay.Set<uint8_t>(14, c.syncOn ? 1 : 0);
        OnRelaySwitches(relay);
        ClearSent();
        Say(c.line);
        EXPECT_EQ(TakeNotice(), c.shown) << Narrow(c.line, 949) << c.syncOn;
        EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    }
    EXPECT_TRUE(fixture::MessengerRecords().empty());
}

TEST_F(ChatCommands, RecordsOfTheCommandsThatSend) {
    Say(u"//APR");
    Say(u"//apr");  // "equal" ignores case
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 2u);
    // The record is a bare header of 12 bytes with the number 470 and no text, and both spellings
    // give the same bytes.
    for (const Bytes& b : g_FieldServer.m_Sent) EXPECT_EQ(b, RecordImage(12).GameHeader(470, 12, 0).bytes);

    ClearSent();
    Say(u"//PQT check 1");
    EXPECT_EQ(Command16(), "//PQT check 1");

    ClearSent();
    // The two lines mean "refuse whispers" and "allow whispers". They go to the messenger
    // connection as record 3630, with 1 for refusing and 0 for allowing.
    Say(u"//귓말거부");
    Say(u"//귓말허가");
    ASSERT_EQ(fixture::MessengerRecords().size(), 2u);
    EXPECT_EQ(fixture::MessengerRecords()[0], RecordImage(8).U16(0, 3630).U32(4, 1).bytes);
    EXPECT_EQ(fixture::MessengerRecords()[1], RecordImage(8).U16(0, 3630).U32(4, 0).bytes);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

TEST_F(ChatCommands, OtherDoubleSlashLinesAreForwardedAndDigitOneGoesToTheSelectedMap) {
    // With a map under the mouse, a line whose first character after the slashes is 1 becomes a
    // jump to theme 3, stage 77, and the rest of the line is lost. "//21" has its 1 in second
    // place and goes out as typed, as does "//1" with no map.
    struct Case {
        const char16_t* line;
        bool selected;
        const char* sent;
    } cases[] = {
        {u"//zzz 1 2", false, "//zzz 1 2"}, {u"//1", false, "//1"},     {u"//1", true, "//gogo 3 77"},
        {u"//12 x", true, "//gogo 3 77"},   {u"//21", true, "//21"},    {u"//nq", false, "//nq"},
    };
    // The record under the mouse in the world map's region view names the map.
    _WORLDMAP_INFO hovered;
    hovered.m_nTheme = 3;
    hovered.m_nStage = 77;
    for (const Case& c : cases) {
        ClearSent();
        g_WorldMap.m_pHover = c.selected ? &hovered : nullptr;
        Say(c.line);
        ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u) << Narrow(c.line, 949);
        EXPECT_EQ(Command16(), c.sent) << Narrow(c.line, 949);
        EXPECT_EQ(g_nChatInputActive, 0);
    }
    // The record is local to this test, so the world map must let go of it before the test
    // returns.
    g_WorldMap.m_pHover = nullptr;
}

TEST_F(ChatCommands, TheLongestLineIsCutToSixtyBytesOnACharacterBoundary) {
    std::u16string korean = u"//";
    korean.append(49, u'가');  // 100 bytes in code page 949
    Say(korean.c_str());
    // The text field has 60 bytes with its terminator, so 59 can be used. The slashes and 28
    // characters of two bytes take 58; a 29th would need byte 60, so it is dropped whole and not
    // split.
    EXPECT_EQ(Command16(), Narrow((u"//" + std::u16string(28, u'가')).c_str(), 949));  // 58 bytes

    ClearSent();
    const std::u16string ascii = u"//" + std::u16string(97, u'a');
    Say(ascii.c_str());
    EXPECT_EQ(Command16(), "//" + std::string(57, 'a'));  // 59 bytes and the terminator
}

TEST_F(ChatCommands, ContinuingCommandsActAndAreStillForwarded) {
    Say(u"//mottime 5");
    // These commands take effect here and still go to the server, unlike the switches, which send
    // nothing. The number may be negative and the word may be in either case.
    EXPECT_EQ(m_me.m_nMotionTimeTest, 5);
    Say(u"//MOTFM -9");
    EXPECT_EQ(m_me.m_nMotionFrameTest, -9);
    Say(u"//mottime x");  // no number: the value stands
    EXPECT_EQ(m_me.m_nMotionTimeTest, 5);
    Say(u"//뻥튀기 3");
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 4u);
    EXPECT_EQ(Command16(0), "//mottime 5");
    EXPECT_EQ(Command16(1), "//MOTFM -9");
    EXPECT_EQ(Command16(2), "//mottime x");
    EXPECT_EQ(Command16(3), Narrow(u"//뻥튀기 3", 949));
}

TEST_F(ChatCommands, TheRouteGuideCommandSetsTheTargetWithinItsNameAndSearches) {
    fixture::ScopedTextTables tables({{1100049, "arrived"}, {1100070, "no route"}}, {});
    ASSERT_TRUE(tables.Loaded());
    MyStage& st = g_MyStage;
    // One map without exits: a target there is reached, any other has no route.
    st.m_vecAreaLink.assign(1, _AREA_LINK{});
    // The player stands on the one map in the list, so the first target is reached without a step.
    st.m_vecAreaLink[0].nTheme = 3, st.m_vecAreaLink[0].nStage = 7;
    g_nTheme = 3, g_nStage = 7;
    Say(u"//어디 3 7 300 Town");
    EXPECT_EQ(st.m_nRouteTheme, 3);
    EXPECT_EQ(st.m_nRouteStage, 7);
    EXPECT_EQ(st.m_byRouteValue, 44);  // the low byte of 300
    EXPECT_EQ(std::u16string(st.m_szRouteNpc), u"Town");
    EXPECT_TRUE(st.m_bRouteGuide) << "arrived, but the NPC is still to be found";
    EXPECT_EQ(SystemMsg2Texts(), std::vector<std::u16string>{u"arrived"});
    EXPECT_EQ(Command16(), Narrow(u"//어디 3 7 300 Town", 949));

    // The name is cut to 31 characters. The target 4, 8 is not in the list of maps, so the search
    // that follows finds no route.
    const std::u16string longName(40, u'n');
    Say((u"//어디 4 8 1 " + longName).c_str());
    EXPECT_EQ(std::u16string(st.m_szRouteNpc), std::u16string(31, u'n'));
    EXPECT_EQ(SystemMsg2Texts().size(), 2u);
    EXPECT_EQ(SystemMsg2Texts().back(), u"no route") << "searched: no way from here";

    // A theme of -1 turns the guidance off. The stage still holds the 8 of the line before,
    // because no new target is stored.
    Say(u"//어디 -1");
    EXPECT_FALSE(st.m_bRouteGuide);
    EXPECT_EQ(SystemMsg2Texts().size(), 2u) << "no search once guidance is off";
    EXPECT_EQ(st.m_nRouteStage, 8);
}

TEST_F(ChatCommands, TheDumpCommandWritesTheReportAndSaysSo) {
    // The report is written into the current folder, so the test works in one of its own.
    fixture::ScopedCwd cwd("vddmp");
    fixture::ResetMessageBox();
    Say(u"//dmpsend");
    // Every section is gathered afresh and the dated report lands in the working folder.
    const std::vector<std::u16string>& sections = g_SystemReport.Sections();
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections.front(), u"CPU");
    EXPECT_EQ(sections.back(), u"PROCESSOR");
    const std::u16string file = g_SystemReport.FileName();
    ASSERT_EQ(file.rfind(u"CHINA_Performance_", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(cwd.Path() / plat::fs::PathToUtf8(file)));
    g_SystemReport.Clear();
    int r = 0, g = 0, b = 0;
    EXPECT_EQ(Newest(g_SystemMsg, &r, &g, &b), u"[GM] Send Dmp");
    // Full red with no green or blue. This notice goes to the first message list, and the same
    // words appear in a message box.
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g + b, 0);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"[GM] Send Dmp");
    EXPECT_EQ(Command16(), "//dmpsend");
}

TEST_F(ChatCommands, TheSkillUseSwitchFlipsOnlyInLaunchModeOne) {
    int r = 0, g = 0, b = 0;
    // In launch mode 0 neither the switch nor the notice list changes, yet the line is forwarded:
    // the three lines of this test make three packets 16.
    Say(u"//스킬유즈");
    EXPECT_FALSE(g_bSkillUseSend);
    EXPECT_EQ(Newest(g_SystemMsg), u"");
    g_nLaunchMode = 1;
    Say(u"//스킬유즈");
    EXPECT_TRUE(g_bSkillUseSend);
    EXPECT_EQ(Newest(g_SystemMsg, &r, &g, &b), u"[GM]서버에 스킬유즈 보내고 클라에선 귀력체크 함.");
    // The notice for turning the switch on is pure green; the one for turning it off has red at
    // full.
    EXPECT_EQ(r + b, 0);
    EXPECT_EQ(g, 255);
    // The list is emptied so that the next line read is sure to be the notice for switching off.
    g_SystemMsg = CSystemMsg();
    Say(u"//스킬유즈");
    EXPECT_FALSE(g_bSkillUseSend);
    EXPECT_EQ(Newest(g_SystemMsg, &r, &g, &b), u"[GM]서버에 스킬유즈 않보내고 클라에선 귀력체크 않함.");
    EXPECT_EQ(r, 255);
    EXPECT_EQ(FieldIds(), (std::vector<uint16_t>{16, 16, 16}));
}

TEST_F(ChatCommands, GradesOtherThanOneAndTwoGetNoCommand) {
    // The word shows the chat information text once the line reaches the player commands.
    fixture::ScopedTextTables tables({{1015918, "//wpsuc"}, {100300, "how to chat"}}, {});
    fixture::ChatTextProbe info(100300);
    for (int grade : {0, 3}) {
        SetGrade(grade);
        // The probe's count keeps growing through the loop, so each grade is measured against the
        // count before its own line.
        const int before = info.Count();
        Say(u"//wpsuc");
        EXPECT_FALSE(g_bWeaponPropertySuccess) << grade;
        EXPECT_EQ(info.Count() - before, 1) << grade;
        EXPECT_TRUE(g_FieldServer.m_Sent.empty()) << grade;
    }
}

TEST_F(ChatCommands, TheQuizQuestionCommandOpensItsEntry) {
    CKBQuiz quiz;
    g_pKBQuiz = &quiz;
    Say(u"//keybattlequestion");
    EXPECT_TRUE(quiz.IsQuestionWindowShown());
    EXPECT_NE(quiz.m_QuestionWindow.GetIMEEditBox(71117), nullptr);
    EXPECT_EQ(Command16(), "//keybattlequestion");
    EXPECT_EQ(Text(m_line), u"");
    // The window is hidden by hand first; otherwise it would still be up from grade 1 and the
    // refusals below could not be seen.
    quiz.m_QuestionWindow.SetVisible(false);
    // Grade 3 reaches the command but may not put questions; grade 0 not even the command.
    for (int grade : {3, 0}) {
        SetGrade(grade);
        Say(u"//keybattlequestion");
        EXPECT_FALSE(quiz.IsQuestionWindowShown()) << grade;
    }
    // The quiz is a local object, so the global pointer is cleared before it goes.
    g_pKBQuiz = nullptr;
}

// Adds the quest window 15335 with its tree and tabs, and the notice 29100 that gives way to it.
// The tests say "//nq" and look at the visibility of both and at the quests in the tree's category
// for the checked tab.
class QuestWindowCommand : public ChatCommands {
protected:
    void MakeOtherDialogs() override {
        m_notice = MakeDialog(29100, 600, 0, 100, 50);
        m_window = MakeDialog(15335, 600, 100, 360, 420);
        // The notice starts visible and the window hidden, so the first "//nq" is an opening.
        m_window->SetVisible(false);
        ASSERT_TRUE(m_window->AddListBoxTree(15352, 17, 69, 319, 22, 15, &m_tree));
        for (int id : {15341, 15342, 15344, 15345, 15346, 15347, 15348}) {
            CGUIStatic* s = nullptr;
            ASSERT_TRUE(m_window->AddStatic(id, 10, 10, nullptr, 0, true, &s));
            // The old text makes a cleared detail field differ from one that was left alone.
            s->SetText(u"old");
        }
        // The window's four tabs, sizeless so that they take no presses.
        for (int id : {15337, 15338, 15339, 15340})
            ASSERT_TRUE(m_window->AddRadioButton(id, 1, 0, 0, nullptr, 0, true, false));
    }
    void CheckTab(int id) {
        // Exactly one tab is left checked, and that tab decides which category the command fills.
        for (int t : {15337, 15338, 15339, 15340}) m_window->GetRadioButton(t)->SetChecked(t == id);
    }
    void SetUp() override {
        // The base set-up comes first because it calls MakeOtherDialogs, which creates the tabs
        // that CheckTab uses.
        ChatCommands::SetUp();
        CheckTab(15337);
        g_MyInfoState.m_QuestData.clear();
        // State 1 belongs to the first tab and state 2 to the finished one. Quests 194 to 196 have
        // state 1 as well but are expected to be left out, with 100 and 197 as the quests around
        // them.
        for (const auto& [id, state] : {std::pair{100, 1}, {194, 1}, {195, 1}, {196, 1}, {197, 1}, {200, 2}, {300, 0}}) {
            QUESTDATA& q = g_MyInfoState.m_QuestData[id];
            q.idx = static_cast<uint32_t>(id);
            q.state = static_cast<uint8_t>(state);
        }
        // Three region names: the journal's groups are the header and one group per name.
        m_savedRegions = g_WorldMapRegionNames;
        g_WorldMapRegionNames = {u"North", u"South", u"East"};
    }
    void TearDown() override {
        // The region names are a global list, so the saved ones are put back for the tests that
        // follow.
        g_WorldMapRegionNames = m_savedRegions;
        g_MyInfoState.m_QuestData.clear();
        ChatCommands::TearDown();
    }
    std::vector<std::u16string> m_savedRegions;
    std::u16string StaticText(int id) { return m_window->GetStatic(id)->GetText(); }
    // The quests of a category's top level; its fixed category nodes (quest 0) are counted apart.
    std::vector<int> TreeQuests(int category) {
        std::vector<int> ids;
        for (const auto& n : m_tree->m_aCategory[category])
            if (n->nQuestId != 0) ids.push_back(n->nQuestId);
        return ids;
    }
    // Counts the nodes without a quest. Three region names and the header make four of them in a
    // filled category.
    int CategoryNodes(int category) {
        int n = 0;
        for (const auto& node : m_tree->m_aCategory[category]) n += node->nQuestId == 0;
        return n;
    }
    CGUIDialog* m_notice = nullptr;
    CGUIDialog* m_window = nullptr;
    CGUIListBoxTree* m_tree = nullptr;
};

TEST_F(QuestWindowCommand, OpensTheWindowWithTheQuestsOfTheCheckedTab) {
    Say(u"//nq");
    EXPECT_TRUE(m_window->IsVisible());
    EXPECT_FALSE(m_notice->IsVisible());
    EXPECT_EQ(TreeQuests(1), (std::vector<int>{100, 197}));
    EXPECT_TRUE(TreeQuests(2).empty());
    // The row count covers the two quests and leaves out the category's four group nodes.
    EXPECT_EQ(m_tree->GetRowCount(), 2);
    for (int id : {15341, 15342, 15344, 15348}) EXPECT_EQ(StaticText(id), u"") << id;
    // The checked tab's journal groups were built: the header first.
    const QuestTreeNode* header = m_tree->FindNodeByKey(1, g_nJournalHeaderGroup);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->nQuestId, 0);
    EXPECT_EQ(Command16(), "//nq");  // a game master's line is forwarded first
    EXPECT_EQ(g_nChatInputActive, 0);

    // The second time it closes; opening again adds no quest twice.
    Say(u"//nq");
    EXPECT_FALSE(m_window->IsVisible());
    EXPECT_TRUE(m_notice->IsVisible());
    Say(u"//nq");
    EXPECT_EQ(TreeQuests(1), (std::vector<int>{100, 197}));
    EXPECT_EQ(CategoryNodes(1), 4) << "the group nodes of the tab are added once";
}

TEST_F(QuestWindowCommand, TheFinishedTabAndTheEmptyTab) {
    CheckTab(15338);
    Say(u"//nq");
    EXPECT_EQ(TreeQuests(2), std::vector<int>{200});
    EXPECT_TRUE(TreeQuests(1).empty());
    Say(u"//nq");
    CheckTab(15340);
    // The earlier openings may have cleared this field, so it is given its old text again before
    // the empty tab is opened.
    m_window->GetStatic(15344)->SetText(u"old");
    Say(u"//nq");
    EXPECT_TRUE(m_window->IsVisible());
    EXPECT_TRUE(TreeQuests(3).empty());
    EXPECT_EQ(CategoryNodes(3), 4);
    EXPECT_EQ(StaticText(15344), u"old");  // no quest row added, the details stay
}

TEST_F(QuestWindowCommand, GradeThreeTogglesAfterTheSlashCommandAndPlayersNever) {
    fixture::ScopedTextTables tables({{1015918, "//nq"}, {100300, "how to chat"}}, {});
    fixture::ChatTextProbe info(100300);
    // Grade 3 has no game-master commands, so nothing is forwarded. The line first serves as a
    // player command, which shows the text, and then toggles the window.
    SetGrade(3);
    const int before = info.Count();
    Say(u"//nq");
    EXPECT_EQ(info.Count() - before, 1);
    EXPECT_TRUE(m_window->IsVisible());
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    SetGrade(0);
    Say(u"//nq");
    // For grade 0 the window stays as grade 3 left it, open; a toggle would have closed it.
    EXPECT_TRUE(m_window->IsVisible());
    Say(u"//nq2");  // only the exact line toggles
    SetGrade(1);
    // Grade 1 could close the window with the exact line, so the trailing blank alone is what
    // keeps it open.
    Say(u"//nq ");
    EXPECT_TRUE(m_window->IsVisible());
}

TEST_F(QuestWindowCommand, InAPreviewItIsRefusedWithTheInputOpen) {
    // The preview's dialog up on a preview map, behind the chat line so that it keeps the input.
    MakeDialog(100101, 0, 0, 20, 20, 0x202020, true);
    // The refusal is tested with both in place, the preview dialog and the map of theme 64, stage
    // 91. The map is set back right after the line.
    g_nTheme = 64, g_nStage = 91;
    Say(u"//nq");
    g_nTheme = 0, g_nStage = 0;
    EXPECT_FALSE(m_window->IsVisible());
    EXPECT_EQ(g_nChatInputActive, 1);
    // The line was forwarded before the refusal, so the server receives it even though the window
    // stays closed.
    EXPECT_EQ(Command16(), "//nq");
}

TEST_F(QuestWindowCommand, TheNoticeSkipFlagIsUsedOnce) {
    g_bKeepInfoMenu = 1;
    Say(u"//nq");
    EXPECT_TRUE(m_notice->IsVisible());
    EXPECT_EQ(g_bKeepInfoMenu, 0);
    Say(u"//nq");
    // The notice is flipped on its own and does not follow the window. The flag skipped the first
    // flip and left it visible, so closing the window now hides it, the reverse of the usual
    // order.
    EXPECT_FALSE(m_notice->IsVisible());
}

TEST_F(QuestWindowCommand, OnATraGrMapTheCommandStillPasses) {
    const int theme = g_nTheme;
    g_nTheme = 106;  // the TraGr event's maps
    Say(u"//nq");
    // The theme is set back before the check, so a failure there does not leave the event map in
    // place.
    g_nTheme = theme;
    EXPECT_TRUE(m_window->IsVisible());
}

}  // namespace
