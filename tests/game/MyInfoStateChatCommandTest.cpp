// The chat line's commands end to end: each line runs through the local player state and what
// it asks for reaches the loopback field and messenger servers byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/PartyTable.h"
#include "SmallFeatureSession.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/WhisperOfMonsterMaps.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "support/TestDisplay.h"
#include "ui/CChatWindow.h"
#include "ui/CGUIListControl.h"
#include "gui/CGUIIMEEditBox.h"
#include "support/ScopedGameDialog.h"
#include "ui/ChatCommandUi.h"
#include "ui/events/community/PartyOptions.h"
#include "ui/ChatLine.h"

namespace {

using smallfix::Bytes;

// A messenger record: the opcode in two bytes, low byte first, then the name, then zeros. The
// default 22 bytes leave 20 for the name, so 19 characters and a terminator. The length is not
// checked, so the name must fit in size - 2.
Bytes Name(uint16_t opcode, const std::string& name, size_t size = 22) {
    Bytes b(size, 0);
    b[0] = static_cast<uint8_t>(opcode), b[1] = static_cast<uint8_t>(opcode >> 8);
    std::memcpy(b.data() + 2, name.data(), name.size());
    return b;
}
void PutI32(Bytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }
// Record 3204 holds -1 at 4, the count at 8, the word at 12 and the name at 16. The word has 4
// bytes, enough for 3 characters and a terminator.
Bytes Group(const std::string& name, int32_t count, const std::string& word) {
    Bytes b(80, 0);
    b[0] = 3204 & 0xFF, b[1] = 3204 >> 8;
    PutI32(b, 4, -1);
    PutI32(b, 8, count);
    std::memcpy(b.data() + 12, word.data(), word.size());
    std::memcpy(b.data() + 16, name.data(), name.size());
    return b;
}
// The room list asked for without a search text, as the community window's room page opens.
Bytes RoomList() {
    // Everything after the opcode stays zero, which stands for the empty search.
    Bytes b(136, 0);
    b[0] = 3214 & 0xFF, b[1] = 3214 >> 8;
    return b;
}
// The text follows the 22 bytes of opcode and name and has the remaining 200 bytes.
Bytes TextToName(const std::string& name, const std::string& utf8) {
    Bytes b = Name(3632, name, 222);
    std::memcpy(b.data() + 22, utf8.data(), utf8.size());
    return b;
}
// Serves only the failure messages, so a character outside ASCII may become '?'.
std::string Utf8(const char16_t* s) {
    std::string out;
    for (; *s; ++s) out += static_cast<char>(*s < 0x80 ? *s : '?');
    return out;
}

class ChatCommands : public smallfix::SmallFeatureSession {
protected:
    void SetUp() override {
        SmallFeatureSession::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this test the
        // setup would go on with a session that is not there.
        if (HasFatalFailure()) return;
        fixture::ResetMyInfoState();
        // Two characters and the terminator, at 2 bytes each, make 6.
        std::memcpy(g_MyInfoState.m_szName, u"Me", 6);
        // The index 7 comes back in the shout's body and in the party table.
        g_nMyPlayerIndex = 7;
        g_pChatWindow = &chat;
        g_ChatCommandUi = ChatCommandUi{};
        g_bPartyMenuShown = false;
        g_MyStage.m_pMyPlayer = &escaper;
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
        // One check box for each chat mode from 0 to 4, so mode k has the id 22101 + k.
        for (int k = 0; k < 5; ++k) ASSERT_TRUE(g_ChatFilterDialog.AddCheckBox(22101 + k, 10 * k, 0, nullptr, 0, true, false));
        // List 20002 is the log that the mode switches show or hide, and static 22009 shows the
        // name of mode 3.
        ASSERT_TRUE(g_ChatDialog.AddListBox(20002, 0, 0, 100, 60, nullptr, 0));
        ASSERT_TRUE(g_ChatDialog.AddStatic(22009, 0, 70, nullptr, 0, true));
        g_ChatDialog.FindControl(20002)->SetVisible(true);
        g_nChatMode = 0;
    }
    void TearDown() override {
        g_ChatFilterDialog.RemoveAllControls();
        g_ChatDialog.RemoveAllControls();
        g_nChatMode = 0;
        // The window is a member of the fixture, so the global must not keep its address.
        g_pChatWindow = nullptr;
        g_szWhisperTarget.clear();
        g_nTheme = g_nStage = 0;
        // The event object is global and one test sets it running, so it is released, set up again
        // and put in state 0.
        g_GtEvent.Release();
        g_GtEvent.Init();
        g_GtEvent.m_nState = 0;
        g_PvpLeague.m_bActive = 0;
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        (void)Escaped();
        // The countdown has been ended just before, while the stage still had the player it stops.
        g_MyStage.m_pMyPlayer = nullptr;
        fixture::ResetMessageBox();
        fixture::ResetMyInfoState();
        SmallFeatureSession::TearDown();
    }
    // Whether an escape countdown runs; it is ended, so that the next start shows again.
    static bool Escaped() {
        const bool running = g_MyStage.m_bEscape;
        g_MyStage.FinishEscape();
        return running;
    }
    // The stage's local player, whom the countdown stops.
    jObject_MyPlayer escaper;
    // The chat window the information text goes to.
    CChatWindow chat;
    // Counts the lines in the chat history that equal text 100300, the one /info shows.
    int InfoTexts() const {
        int n = 0;
        for (const CChatWindow::ChatLine& l : chat.m_History) n += std::u16string(l.text) == u"how to chat";
        return n;
    }
    // Runs one line and returns what reached the field and messenger servers because of it.
    Sent Run(const char16_t* line) {
        return SentBy([line] { g_MyInfoState.RunChatCommand(line); });
    }
    bool Checked(int mode) { return g_ChatFilterDialog.GetCheckBox(22101 + mode)->GetChecked(); }
    std::u16string Target() { return g_ChatDialog.GetStatic(22009)->GetText(); }

    // The command words come from this table and not from the code, so the tests choose their own.
    // "/unknown" is deliberately absent, and "/xc" works without an entry.
    fixture::ScopedTextTables texts{{{1015901, "/escape"}, {1015903, "/group"},  {1015904, "/friend"}, {1015905, "/invite"},
                                     {1015906, "/leave"},  {1015907, "/guild"},  {1015908, "/party"},  {1015909, "/ally"},
                                     {1015910, "/all"},    {1015911, "/every"},  {1015912, "/w"},      {1015913, "/r"},
                                     {1015914, "/find"},   {1015915, "/shout"},  {1015918, "/info"},   {1015921, "/none"},
                                     {1015922, "/propose"}, {1044040, "that is you"}, {1050953, "not yet"},
                                     {1010148, "not yourself"}, {1050044, "no self invite"}, {1030041, "filtered"},
                                     {1010141, "not on this map"}, {100300, "how to chat"},
                                     {160100, "type a name"}},
                                    {}};
};

// Command words match in either case, extra spaces are skipped and further words are ignored. The
// own name is also compared without case, so "me" is refused for the player "Me".
TEST_F(ChatCommands, NameCommandsSendTheirRequestsOrRefuseTheOwnName) {
    struct Case {
        const char16_t* line;
        // The proposal depends on this value: with 1 it is sent, with 0 the answer is "not yet".
        int8_t field04;
        std::vector<Bytes> messenger;
        const char16_t* box;
        // The proposal's name kept for the answer that takes it on.
        const char16_t* kept = u"";
    } cases[] = {
        {u"/friend Bob", 0, {Name(3602, "Bob")}, u""},
        {u"/FRIEND   Bob extra", 0, {Name(3602, "Bob")}, u""},
        {u"/friend ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, {Name(3602, "ABCDEFGHIJKLMNOPQRS")}, u""},  // cut to its field
        {u"/friend me", 0, {}, u"that is you"},
        {u"/propose Ann", 1, {Name(3919, "Ann")}, u"", u"Ann"},
        {u"/propose Ann", 0, {}, u"not yet"},
        {u"/propose Me", 2, {}, u"not yourself"},
        {u"/none Bob", 0, {}, u""},
        {u"/unknown Bob", 0, {}, u""},
    };
    // A reference to the array keeps its length of 20, which std::begin and std::end need.
    char16_t (&kept)[20] = g_MessengerServer.Community().m_szLast3919Target;
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        // The name of an earlier proposal would otherwise count as kept in the cases after it.
        std::fill(std::begin(kept), std::end(kept), u'\0');
        g_MyInfoState.m_cField04 = c.field04;
        const Sent s = Run(c.line);
        EXPECT_EQ(s.messenger, c.messenger) << Utf8(c.line);
        EXPECT_TRUE(s.field.empty()) << Utf8(c.line);
        // No box and an empty text are treated alike, so u"" in a case means that nothing was
        // shown.
        EXPECT_EQ(fixture::MessageBoxShown() ? fixture::MessageBoxText() : u"", c.box) << Utf8(c.line);
        EXPECT_EQ(std::u16string(kept), c.kept) << Utf8(c.line);
    }
    // The messenger object is global and outlives this test.
    std::fill(std::begin(kept), std::end(kept), u'\0');
}

TEST_F(ChatCommands, ThePartyCommandsSendFieldRequests155And159) {
    Sent s = Run(u"/invite Bob");
    ASSERT_EQ(s.field.size(), 1u);
    // The invitation's body is -1 in the first 4 bytes and then 20 bytes for the name.
    Bytes body(24, 0);
    PutI32(body, 0, -1);
    std::memcpy(body.data() + 4, "Bob", 3);
    EXPECT_EQ(s.field[0], FieldRequest(155, body, s.field[0]));

    EXPECT_TRUE(Run(u"/invite me").field.empty());
    EXPECT_EQ(fixture::MessageBoxText(), u"no self invite");
    // While the league is active neither an invitation nor a leave is sent.
    g_PvpLeague.m_bActive = 1;
    EXPECT_TRUE(Run(u"/invite Bob").field.empty());
    EXPECT_TRUE(Run(u"/leave").field.empty());
    g_PvpLeague.m_bActive = 0;

    g_MyInfoState.m_abyOpenFlag[0] = 1;
    // The first entry is the player's own index 7 and the second another member. Both must be gone
    // after leaving.
    g_PartyTable.m_aEntries[0].nIndex = 7;
    g_PartyTable.m_aEntries[1].nIndex = 21;
    fixture::ScopedGameDialog menu(50407, 0, 0);
    // The control inside the menu is made visible by itself, because hiding the dialog alone would
    // not satisfy the check on it.
    ASSERT_TRUE(menu->AddStatic(50408, 0, 0, nullptr, 0, true));
    menu->FindControl(50408)->SetVisible(true);
    g_bPartyMenuShown = true;
    s = Run(u"/leave");
    ASSERT_EQ(s.field.size(), 1u);
    // Leaving has no body: the request carries only its header.
    EXPECT_EQ(s.field[0], FieldRequest(159, {}, s.field[0]));
    EXPECT_EQ(g_MyInfoState.m_abyOpenFlag[0], 0);
    // An index of -1 marks a free entry.
    for (const PartyEntry& e : g_PartyTable.m_aEntries) EXPECT_EQ(e.nIndex, -1) << "the party table is empty";
    EXPECT_FALSE(menu->IsVisible()) << "the party member menu is hidden";
    EXPECT_FALSE(menu->FindControl(50408)->GetVisible());
    EXPECT_FALSE(g_bPartyMenuShown);
}

// The count is held between 1 and 10 and is 4 when left out: 25 becomes 10, -3 becomes 1 and 7
// stays.
TEST_F(ChatCommands, TheGroupCommandBoundsItsCountAndSends80Bytes) {
    struct Case {
        const char16_t* line;
        std::vector<Bytes> messenger;
        int opens;
    } cases[] = {
        {u"/group Crew 25 abc", {Group("Crew", 10, "abc")}, 0},
        {u"/group Crew", {Group("Crew", 4, "")}, 0},
        {u"/group Crew 7 abcdef", {Group("Crew", 7, "abc")}, 0},  // the word keeps 3 characters
        {u"/group Crew -3 x", {Group("Crew", 1, "x")}, 0},
        {u"/group", {RoomList()}, 1},  // no name: the community window opens on its room list
    };
    g_nTheme = 1;  // the messenger sends built records only on a map
    fixture::ScopedGameDialog community(71300, 0, 0);
    for (const Case& c : cases) {
        // The window is closed and its page reset for each case, so a page opened earlier cannot
        // pass for a new one.
        community->SetVisible(false);
        community->m_nUserValue = 0;
        EXPECT_EQ(Run(c.line).messenger, c.messenger) << Utf8(c.line);
        // The community window opens on its room list (page 14).
        EXPECT_EQ(community->IsVisible(), c.opens == 1) << Utf8(c.line);
        EXPECT_EQ(community->m_nUserValue, c.opens == 1 ? 14 : 0) << Utf8(c.line);
    }
    // While this flag is set even a complete command sends nothing.
    g_ChatCommandUi.bDialogFlagB = true;
    EXPECT_TRUE(Run(u"/group Crew 3 a").messenger.empty());
}

TEST_F(ChatCommands, AModeThreeCommandSwitchesTheModeShowsTheNameAndSendsOnlyWithText) {
    // A name without a text only prepares the mode: the tab, the label and the stored name change,
    // and nothing is sent.
    Sent s = Run(u"/w Bob");
    EXPECT_TRUE(s.messenger.empty());
    EXPECT_EQ(g_nChatMode, 3);
    EXPECT_EQ(Target(), u"Bob");
    EXPECT_EQ(g_szWhisperTarget, u"Bob");
    // Exactly one tab is checked, so the one of the former mode has to be cleared.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Checked(k), k == 3) << k;

    // The rest of the line after both words is the text; repeats of either word drop out.
    s = Run(u"/r Bob hello there");
    EXPECT_EQ(s.messenger, (std::vector<Bytes>{TextToName("Bob", "hello there")}));
    // The accumulator is compared whole: a word repeated at its start drops out, one after
    // other text stays.
    s = Run(u"/r Bob Bob hi");
    EXPECT_EQ(s.messenger, (std::vector<Bytes>{TextToName("Bob", "hi")}));
    s = Run(u"/r Bob hi Bob");
    EXPECT_EQ(s.messenger, (std::vector<Bytes>{TextToName("Bob", "hi Bob")}));
    s = Run(u"/w Bob caf\u00E9");
    // One character becomes the two bytes C3 A9, so the length sent is counted in bytes.
    EXPECT_EQ(s.messenger, (std::vector<Bytes>{TextToName("Bob", "caf\xC3\xA9")}));  // the text in UTF-8

    // A mode other than 3 is set first, so a switch made without a name would show.
    g_nChatMode = 1;
    EXPECT_TRUE(Run(u"/w").messenger.empty());
    EXPECT_EQ(g_nChatMode, 1);  // no name: nothing
}

TEST_F(ChatCommands, TheModeThreeNameShowsAsMuchAsFits76Pixels) {
    fixture::TestDisplay display(320, 240);  // the test font: 6 pixels a character
    ASSERT_TRUE(display.Ready());
    (void)Run(u"/w ABCDEFGHIJKLMNOP");
    EXPECT_EQ(Target(), u"ABCDEFGHIJKL");  // 72 pixels; a thirteenth would make 78
    EXPECT_EQ(g_szWhisperTarget, u"ABCDEFGHIJKLMNOP");  // the name is kept whole
    (void)Run(u"/w Bob");
    // A short name replaces the cut one completely, with nothing of it left behind.
    EXPECT_EQ(Target(), u"Bob");
}

TEST_F(ChatCommands, ModeSwitchesCheckTheirTabAndShowOrHideTheLog) {
    struct Case {
        const char16_t* line;
        int8_t mode;
        // A bit for each tab: 1u << 2 is tab 2 alone, and 0x1F is all five. "/all" and "/every"
        // both end in mode 0 and differ only in the tabs.
        unsigned checked;
        bool log;
    } cases[] = {
        {u"/guild", 2, 1u << 2, false}, {u"/party", 1, 1u << 1, false}, {u"/ally", 4, 1u << 4, false},
        {u"/all", 0, 1u << 0, true},    {u"/every", 0, 0x1Fu, true},
    };
    for (const Case& c : cases) {
        // Each case starts from mode 3 with a name on the label, so both the switch and the
        // clearing of the label can be seen.
        g_nChatMode = 3;
        g_ChatDialog.GetStatic(22009)->SetText(u"Bob");
        (void)Run(c.line);
        EXPECT_EQ(g_nChatMode, c.mode) << Utf8(c.line);
        // The shift binds tighter than the &, so bit k is picked out: for "/guild" the mask is 4,
        // and only k = 2 gives 1.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(Checked(k), (c.checked >> k & 1) != 0) << Utf8(c.line) << " " << k;
        EXPECT_EQ(g_ChatDialog.FindControl(20002)->GetVisible(), c.log) << Utf8(c.line);
        EXPECT_EQ(Target(), u"") << Utf8(c.line);
    }
    // This holds because "/every" was the last case run.
    EXPECT_TRUE(g_ChatCommandUi.bChatShowAll);
    // Without its tab a switch changes nothing.
    g_ChatFilterDialog.RemoveAllControls();
    g_nChatMode = 3;
    (void)Run(u"/guild");
    EXPECT_EQ(g_nChatMode, 3);
}

TEST_F(ChatCommands, TheShoutSendsTheWholeLineUnlessItsFirstArgumentHas20Characters) {
    Sent s = Run(u"/shout hello all");
    ASSERT_EQ(s.field.size(), 1u);
    // 228 bytes: the player's index at 0, the value 6 at 4 and the text from 28 on, which leaves
    // 200 bytes for it.
    Bytes body(228, 0);
    PutI32(body, 0, 7);
    PutI32(body, 4, 6);
    // The command word is sent as part of the text: "/shout hello all" has 16 characters.
    std::memcpy(body.data() + 28, "/shout hello all", 16);
    EXPECT_EQ(s.field[0], FieldRequest(23, body, s.field[0]));
    // Only the first argument is measured, and 20 characters would leave no room for a terminator
    // in a field of 20.
    EXPECT_TRUE(Run(u"/shout ABCDEFGHIJKLMNOPQRST x").field.empty());   // 20 characters
    EXPECT_EQ(Run(u"/shout ABCDEFGHIJKLMNOPQRS x").field.size(), 1u);  // 19
}

TEST_F(ChatCommands, TheEscapeStartsOnFootOnlyAndNeverOnLeagueMaps) {
    // On foot: the countdown starts and the ride switch reports the pet state with 0.
    Sent s = Run(u"/xc");
    // Escaped also ends the countdown, so the next command has to start one of its own.
    EXPECT_TRUE(Escaped());
    ASSERT_EQ(s.field.size(), 1u);
    Bytes zero(4, 0);
    EXPECT_EQ(s.field[0], FieldRequest(314, zero, s.field[0]));
    (void)Run(u"/escape now");
    EXPECT_TRUE(Escaped());
    (void)Run(u"/\u314C\u314A");
    // The two letters just run, U+314C and U+314A, are what the X and C keys type on the standard
    // Korean layout. The short command thus works with either input mode.
    EXPECT_TRUE(Escaped());

    // Riding, or while a pet request waits: nothing.
    jObject_MyPlayer me;
    me.m_bRiding = true;
    g_pMyPlayer = &me;
    EXPECT_TRUE(Run(u"/xc").field.empty());
    // The player is taken away again so that the next check rests on the waiting request alone.
    g_pMyPlayer = nullptr;
    g_MyInfoState.m_nPetRequestWait = 5;
    EXPECT_TRUE(Run(u"/XC").field.empty());
    g_MyInfoState.m_nPetRequestWait = 0;
    // Neither of the two lines before asked this, so the one check covers both.
    EXPECT_FALSE(Escaped());

    // A league arena or waiting map, theme 102 or a running event: no command at all.
    g_nTheme = 105, g_nStage = 15;
    EXPECT_TRUE(Run(u"/XC").field.empty());
    // On an arena stage neither the request nor the countdown may appear.
    EXPECT_FALSE(Escaped());
    g_nTheme = 105, g_nStage = 10;  // not an arena stage
    // The same theme with another stage lets the command through, so the theme alone does not
    // decide.
    EXPECT_EQ(Run(u"/XC").field.size(), 1u);
    EXPECT_TRUE(Escaped());
    g_nTheme = 105, g_nStage = 2;  // a waiting map
    EXPECT_TRUE(Run(u"/XC").field.empty());
    g_nTheme = g_nStage = 0;
    g_nTheme = 102;
    (void)Run(u"/xc");
    g_nTheme = 0;
    g_GtEvent.m_nState = 1;
    // A running event stops other commands too, not only the escape.
    EXPECT_TRUE(Run(u"/friend Bob").messenger.empty());
    // No check was made after the run on theme 102, so this covers that one as well as the event.
    EXPECT_FALSE(Escaped());
}

TEST_F(ChatCommands, TheEventMapsRefuseAllButTheInformationWords) {
    g_nTheme = 103, g_nStage = 2;
    Sent s = Run(u"/friend Bob");
    EXPECT_TRUE(s.messenger.empty());
    bool shown = false;
    // The refusal may land in any line of the system message, so all are searched. Text and colour
    // must match in the same used line.
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        shown = shown || (g_SystemMsg.m_abUsed[i] && std::u16string(g_SystemMsg.m_aszText[i]) == u"not on this map" &&
                          g_SystemMsg.m_anRed[i] == 255 && g_SystemMsg.m_anGreen[i] == 0);
    EXPECT_TRUE(shown);
    (void)Run(u"/info");
    // The information command passes the map test that refused "/friend".
    EXPECT_EQ(InfoTexts(), 1);
    // No countdown runs yet, so the one found next was started by "/xc".
    EXPECT_FALSE(Escaped());
    (void)Run(u"/xc");  // escape comes before the map test
    EXPECT_TRUE(Escaped());
}

TEST_F(ChatCommands, TheSearchKeepsTheNameAndOpensItsWindow) {
    fixture::ScopedGameDialog search(24337, 0, 0);
    search->SetVisible(false);
    CGUIIMEEditBox* edit = nullptr;
    // The old text in the box and the old entry in the list are there to be replaced, which shows
    // that the window is really set up anew.
    ASSERT_TRUE(search->AddIMEEditBox(24339, u"old", 200, 2000, 0, 0, 100, 16, true, &edit));
    ASSERT_TRUE(search->AddListControl(24342, 0, 20, 100, 80, 2, nullptr, 0, 0));
    auto* list = static_cast<CGUIListControl*>(search->GetControl(24342, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(list, nullptr);
    list->AddItem(u"an old find", 0xFFFFFFFF, 0, 0);
    (void)Run(u"/find Somebody");
    EXPECT_EQ(g_ChatCommandUi.szSearchText, u"Somebody");
    // The search window is shown afresh: its box preset, its old results gone.
    EXPECT_TRUE(search->IsVisible());
    char16_t shown[32] = {};
    edit->GetText(shown);
    // The box gets the prompt of text 160100 and not the name searched for, which is kept
    // separately in szSearchText.
    EXPECT_EQ(std::u16string(shown), u"type a name");
    EXPECT_EQ(list->GetSize(), 0);
}

}  // namespace
