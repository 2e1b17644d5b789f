// The local messenger server's guild cards and alliance list, with the client: the friend
// menu's guild entry opens the card of the friend's guild, whose withdraw button is answered;
// a card is found by a guild's name or by one of its players; the alliance list opens with the
// sample alliance, and its view button shows the alliance's guilds. Requests of another size,
// or naming nothing the server knows, get no answer and one log line.
#include "SampleGuildSession.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "game/MyInfoState.h"
#include "protocol/MessengerRecords.h"
#include "stage/MyStage.h"
#include "support/SampleFriends.h"
#include "support/SampleGuildDirectory.h"
#include "support/SampleGuildDirectoryTexts.h"
#include "support/SampleGuildTexts.h"
#include "support/SampleMessenger.h"
#include "support/ScopedTextTables.h"
#include "ui/GameDialogs.h"
#include "ui/events/community/PlayerMenu.h"
#include "ui/handlers/messenger/FriendActions.h"

namespace {

// ScopedTextTables is given one list of texts here, so the directory's texts are appended behind
// the guild's.
std::vector<std::pair<int32_t, std::string>> GuildDirectoryTestTexts() {
    std::vector<std::pair<int32_t, std::string>> texts = fixture::SampleGuildTexts();
    for (auto& t : fixture::SampleGuildDirectoryTexts()) texts.push_back(std::move(t));
    return texts;
}

// The state these tests touch is global, so SetUp and TearDown both clear it. A test logs in,
// sends a request through the client and waits in ServeUntil, which lets the sample servers answer
// and gathers their log lines in m_lines. The assertions then read the answer from the client's
// globals and dialogs, and from m_lines what the server made of the request.
class SampleGuildDirectory : public fixture::SampleGuildSession {
protected:
    // The base set-up comes first because the servers are built on its messenger, and the state is
    // emptied before they exist. A failed assertion here skips the test body but not TearDown,
    // which copes with servers that were not made: resetting an empty unique_ptr does nothing.
    void SetUp() override {
        SampleGuildSession::SetUp();
        BuildMinimapDialogs();
        BuildExchangeWarDialogs();
        ASSERT_TRUE(m_texts.Loaded());
        ResetGuild();
        g_AllianceInfo.Clear();
        g_bGuildInfoRequested = 0;
        // The size of the literal counts its terminator, six char16_t or 12 bytes, so the copied
        // name is ended whatever stood there. It must be the name the two servers are given below.
        std::memcpy(g_MyInfoState.m_szName, u"Alder", sizeof u"Alder");
        // Records go out only on a map.
        g_nTheme = 2, g_nStage = 1;
        m_guild = std::make_unique<fixture::SampleGuildServer>(messenger, "Alder");
        m_directory = std::make_unique<fixture::SampleGuildDirectoryServer>(messenger, "Alder");
    }
    void TearDown() override {
        // Released in the reverse order of their making and ahead of the base TearDown, since both
        // were given the fixture's messenger.
        m_directory.reset();
        m_guild.reset();
        std::memset(g_MyInfoState.m_szName, 0, sizeof g_MyInfoState.m_szName);
        g_nTheme = g_nStage = 0;
        g_AllianceInfo.Clear();
        g_bGuildInfoRequested = 0;
        g_Dialog14464.SetVisible(false);
        g_Dialog14966.SetVisible(false);
        g_Dialog14969.SetVisible(false);
        ResetGuild();
        SampleGuildSession::TearDown();
    }
    // Serving happens inside the pump's condition: a pass first collects the log lines and then
    // tests `done`, which can therefore see a line written in that same pass. m_guild is not
    // served here, so its lines do not reach m_lines; m_friends is served once a test has made it.
    bool ServeUntil(const std::function<bool()>& done) {
        return fixture::PumpMessagesUntil(
            [&] {
                for (const std::string& line : m_directory->Serve()) m_lines.push_back(line);
                if (m_friends)
                    for (const std::string& line : m_friends->Serve()) m_lines.push_back(line);
                return done();
            },
            3000);
    }
    // Compares whole lines, not parts of them. m_lines is not emptied during a test, so a line
    // from an earlier step still counts.
    bool Logged(const std::string& line) const { return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end(); }
    // The length is capped at 20 because a name filling the field would leave no room for a
    // terminator.
    static std::string CardGuild() { return std::string(g_AllianceInfo.szName, strnlen(g_AllianceInfo.szName, 20)); }
    // A missing control reads as empty text, the same as a control without text.
    static std::u16string StaticOf(CGUIDialog& d, int id) {
        CGUIStatic* s = d.GetStatic(id);
        return s ? std::u16string(s->GetText()) : u"";
    }
    // The name field starts at offset 2 and is 20 long, which makes up the 22 bytes of the record.
    // The record is sent directly, without the client function that the friend menu uses.
    static void AskCard(const char* name) {
        fixture::PeerBytes r = fixture::MessengerRecord(3114, 22);
        fixture::PutTextAt(r, 2, 20, name);
        g_MessengerServer.SendRecord(r.data(), static_cast<int>(r.size()));
    }

    std::unique_ptr<fixture::SampleGuildServer> m_guild;
    std::unique_ptr<fixture::SampleGuildDirectoryServer> m_directory;
    std::unique_ptr<fixture::SampleFriendsServer> m_friends;
    std::vector<std::string> m_lines;
    fixture::ScopedTextTables m_texts{GuildDirectoryTestTexts(), {}};
};

TEST_F(SampleGuildDirectory, TheFriendMenusGuildEntryOpensTheCardOfTheFriendsGuild) {
    ASSERT_TRUE(LogIn());
    m_friends = std::make_unique<fixture::SampleFriendsServer>(messenger);
    auto* friends = dynamic_cast<CGUIListControl*>(g_Dialog71300.GetControl(71312, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(friends, nullptr);
    g_MessengerServer.SendReq3600();
    ASSERT_TRUE(ServeUntil([&] { return friends->GetSize() == 3; })) << "the friend list is not answered";
    // The row is looked up by name, so the test does not depend on the order of the list; -1 stays
    // if Corvin is absent and the assertion below stops the test.
    int corvin = -1;
    for (int i = 0; i < friends->GetSize(); ++i)
        if (friends->GetItem(i)->vecText.at(1) == u"Corvin") corvin = i;
    ASSERT_GE(corvin, 0);
    EXPECT_EQ(friends->GetItem(corvin)->vecText.at(2), u"Ravens") << "the friend's row names no guild";

    // RequestFriendGuildInfo takes no argument: the friend is handed over through the stage's
    // marked row, which has to be set before the call.
    g_MyStage.m_sMarkedRow = static_cast<int16_t>(corvin);
    RequestFriendGuildInfo();
    ASSERT_TRUE(ServeUntil([] { return g_Dialog14464.IsVisible(); })) << "the card does not open";
    EXPECT_EQ(CardGuild(), "Ravens");
    EXPECT_EQ(std::string(g_AllianceInfo.aszText[0]), "Corvin") << "the card's master";
    EXPECT_TRUE(Logged("guild card of Ravens for Corvin"));

    // The card's withdraw button: the player has asked to join no guild.
    fixture::ResetMessageBox();
    PressAdded(g_Dialog14464, 14467);
    ASSERT_TRUE(ServeUntil([] { return g_MessageBoxDialog.IsVisible(); })) << "the withdrawal is not answered";
    EXPECT_EQ(fixture::MessageBoxText(), Txt(1051103));
    EXPECT_TRUE(Logged("join withdrawal answered with 1"));
    fixture::ResetMessageBox();
}

TEST_F(SampleGuildDirectory, ACardIsFoundByItsGuildsNameOrByAPlayerInIt) {
    ASSERT_TRUE(LogIn());
    const struct {
        const char* asked;
        const char* guild;
    } cases[] = {{"Ravens", "Ravens"}, {"Brisk", "Lanterns"}, {"Alder", "Lanterns"}, {"Lanterns", "Lanterns"}, {"Corvin", "Ravens"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        // Without this the wait below could pass on the previous card. Brisk, Alder and Lanterns
        // all expect the same guild in a row, so a lost answer for Alder would go unnoticed.
        g_AllianceInfo.Clear();
        AskCard(c.asked);
        ASSERT_TRUE(ServeUntil([] { return g_AllianceInfo.szName[0] != 0; })) << "no card";
        EXPECT_EQ(CardGuild(), c.guild);
    }
    // Cards that nobody asked to see only refresh the hidden card.
    EXPECT_FALSE(g_Dialog14464.IsVisible());
}

TEST_F(SampleGuildDirectory, TheAllianceListOpensWithTheSampleAllianceAndShowsItsGuilds) {
    ASSERT_TRUE(LogIn());
    // Asked from an NPC's talk, which stays open: the list comes in front of it.
    CGUIDialog* talk = MakeDialog(29991, 300, 200, 400, 300);
    // Focus is given to the talk first, so that its loss, checked below, shows that the list took
    // it.
    talk->m_bFocus = true;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 14906, Place(*talk, 14906, 100, 250));
    auto* list = dynamic_cast<CGUIListControl*>(g_Dialog14966.GetControl(14967, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(ServeUntil([&] { return g_Dialog14966.IsVisible() && list->GetSize() == 1; })) << "the list does not open";
    EXPECT_EQ(list->GetItem(0)->vecText.at(0), u"East Road");
    EXPECT_EQ(list->GetItem(0)->vecText.at(1), u"Lanterns");
    EXPECT_TRUE(g_Dialog14966.m_bFocus) << "the list opens behind the talk";
    EXPECT_FALSE(talk->m_bFocus);

    // The view button needs a chosen row; the list holds one, so index 0 is East Road.
    list->m_nSelected = 0;
    PressAdded(g_Dialog14966, 14968);
    // Waits for the first name as well as the window, since the texts are compared right after
    // without further pumping. The controls go in pairs, guild then master: 14970 and 14971 for
    // the Lanterns, 14972 and 14973 for the Ravens.
    ASSERT_TRUE(ServeUntil([] { return g_Dialog14969.IsVisible() && !StaticOf(g_Dialog14969, 14970).empty(); }))
        << "the alliance's guilds are not shown";
    EXPECT_TRUE(g_Dialog14969.m_bFocus) << "the alliance opens behind the list";
    EXPECT_EQ(StaticOf(g_Dialog14969, 14970), u"Lanterns");
    EXPECT_EQ(StaticOf(g_Dialog14969, 14971), u"Alder");
    EXPECT_EQ(StaticOf(g_Dialog14969, 14972), u"Ravens");
    EXPECT_EQ(StaticOf(g_Dialog14969, 14973), u"Corvin");
    EXPECT_EQ(StaticOf(g_Dialog14969, 14974), u"") << "a third guild";
}

TEST_F(SampleGuildDirectory, ARequestOfAnotherSizeOrNamingNothingKnownGetsNoAnswerAndOneLine) {
    ASSERT_TRUE(LogIn());
    struct Case {
        uint16_t opcode;
        size_t size;
        const char* name;   // written at 2 when set
        int32_t value;      // written at 4 when not 0
        const char* line;
    };
    // Each row breaks one thing. Ravens is a known name, so 24 bytes can be refused for the size
    // alone, while 99 comes in a record of accepted size and fails on the lookup. The lines all
    // differ, so no case can pass on the line of an earlier one.
    const Case cases[] = {
        {3114, 22, "Nobody", 0, "guild card refused: no guild of \"Nobody\""},
        {3114, 22, nullptr, 0, "guild card refused: no guild of \"\""},
        {3114, 24, "Ravens", 0, "guild card request refused: 24 bytes"},
        {3132, 4, nullptr, 0, "join withdrawal request refused: 4 bytes"},
        {3304, 8, nullptr, 0, "alliance list request refused: 8 bytes"},
        {3306, 2, nullptr, 0, "alliance guilds request refused: 2 bytes"},
        {3306, 8, nullptr, 99, "alliance guilds refused: no alliance 99"},
    };
    for (const Case& c : cases) {
        fixture::PeerBytes r = fixture::MessengerRecord(c.opcode, c.size);
        if (c.name) fixture::PutTextAt(r, 2, 20, c.name);
        // Fills bytes 4 to 7, so a case that sets a value needs a size of at least 8; the 2-byte
        // case leaves it 0 and nothing is written past its end.
        if (c.value) std::memcpy(r.data() + 4, &c.value, 4);
        g_MessengerServer.SendRecord(r.data(), static_cast<int>(r.size()));
        EXPECT_TRUE(ServeUntil([&] { return Logged(c.line); })) << c.line;
    }
    // A request the server answers after them shows that none of them was answered.
    g_MessengerServer.SendBareRequest(MSG_REQ_BARE{3132});
    EXPECT_TRUE(ServeUntil([] { return g_MessageBoxDialog.IsVisible(); }));
    fixture::ResetMessageBox();
    EXPECT_FALSE(g_Dialog14966.IsVisible() || g_Dialog14969.IsVisible()) << "a refused list was answered";
    EXPECT_EQ(g_AllianceInfo.szName[0], 0) << "a refused card was answered";
    // The one match is the withdrawal just sent. A served card logs no "answered", which is why
    // the card is checked through g_AllianceInfo above.
    EXPECT_EQ(std::count_if(m_lines.begin(), m_lines.end(), [](const std::string& l) { return l.find("answered") != std::string::npos; }), 1);
}

}  // namespace
