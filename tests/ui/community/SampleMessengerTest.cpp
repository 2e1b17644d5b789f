// The local messenger server's sample community with the client: the friend page lists the
// sample friends, a room made through the options dialog is joined and shows its owner, and a
// letter reaches the server once the field server knows its recipient; the room's new settings are
// taken for a limit a room allows and refused for another.
#include "CommunitySession.h"
#include "stage/MyStage.h"
#include "support/SampleMessenger.h"

namespace {

using fixture::Bytes;

class SampleMessenger : public fixture::CommunitySession {
protected:
    // Pumps while the server answers what has arrived, until the condition holds.
    bool ServeUntil(fixture::SampleMessengerServer& server, const std::function<bool()>& done) {
        return fixture::PumpMessagesUntil(
            [&] {
                for (const std::string& line : server.Serve()) m_lines.push_back(line);
                return done();
            },
            3000);
    }
    std::vector<std::string> m_lines;
};

TEST_F(SampleMessenger, TheFriendPageListsTheSampleFriends) {
    fixture::SampleMessengerServer server(messenger, "Alder");
    CGUIDialog* window = Window(71300, 0, 0, 500, 400);
    CGUIListControl* friends = ListOf(window, 71312, 4, false);
    ListOf(Window(28013, 0, 420, 200, 100), 28014, 2, true);
    g_MyStage.ShowCommunityPage(window, 0, false);
    ASSERT_TRUE(ServeUntil(server, [&] { return friends->GetSize() == 3; }));
    std::vector<std::u16string> names;
    for (int i = 0; i < 3; ++i) names.push_back(friends->GetItem(i)->vecText.at(1));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Brisk", u"Corvin", u"Dalia"}));
}

TEST_F(SampleMessenger, ARoomMadeInTheOptionsIsJoinedAndShowsItsOwner) {
    fixture::SampleMessengerServer server(messenger, "Alder");
    CGUIDialog* room = Window(71542, 0, 0, 700, 400);
    room->SetVisible(false);
    CGUIListControl* members = ListOf(room, 71503, 4, false);
    CGUIDialog* options = Window(71490, 0, 0, 400, 300);
    StaticOf(options, 71492, u"10");
    Box(options, 71493, u"", 10, 150);
    Box(options, 71536, u"Den", 10, 180);
    g_bChatRoomCreateMode = true;
    ClickOn(ButtonOf(options, 71496, 60, 10));
    ASSERT_TRUE(ServeUntil(server, [&] { return room->IsVisible() && members->GetSize() == 1; }));
    EXPECT_EQ(members->GetItem(0)->vecText.at(1), u"Alder");
    EXPECT_EQ(g_MessengerServer.Community().m_RoomNumber, 1);
    EXPECT_EQ(std::string(g_ChatRoom.szTitle), "Den");
    ASSERT_FALSE(m_lines.empty());
    EXPECT_EQ(m_lines.front(), "chat room made: 1");
}

TEST_F(SampleMessenger, TheRoomsNewSettingsAreTakenForALimitFromTwoToTenAndRefusedOtherwise) {
    fixture::ScopedTextTables texts{fixture::NumberedTexts({1043024, 1043025}), {}};
    ASSERT_TRUE(texts.Loaded());
    fixture::SampleMessengerServer server(messenger, "Alder");
    CGUIDialog* options = Window(71490, 0, 0, 400, 300);
    StaticOf(options, 71492, u"6");
    Box(options, 71493, u"", 10, 150);
    Box(options, 71536, u"Den", 10, 180);
    g_bChatRoomCreateMode = false;
    // The dialog's OK for the current room, then a request whose limit no room has.
    Bytes tooMany = Record(3216, 76);
    Put32(tooMany, 4, 11);
    const struct {
        const char* what;
        std::function<void()> send;
        int text;
    } asked[] = {
        {"the dialog's limit of 6", [&] { ClickOn(ButtonOf(options, 71496, 60, 10)); }, 1043025},
        {"a limit of 11", [&] { g_MessengerServer.SendRecord(tooMany.data(), 76); }, 1043024},
    };
    for (const auto& a : asked) {
        g_MessageBoxDialog.SetVisible(false);
        a.send();
        EXPECT_TRUE(ServeUntil(server, [&] { return BoxSays(31102, a.text); })) << a.what;
    }
}

TEST_F(SampleMessenger, ALetterReachesTheServerAfterItsRecipientIsKnown) {
    fixture::SampleMessengerServer server(messenger, "Alder");
    CGUIDialog* window = Window(71300, 0, 0, 500, 400);
    Box(window, 71345, u"Brisk");
    Box(window, 71346, u"see you", 10, 180);
    ClickOn(ButtonOf(window, 71343));
    ASSERT_EQ(SentIds(631).size(), 1u);
    ASSERT_TRUE(peer.SendMessage(Request(632, 16, 0, {{12, 1}}, 1)));
    ASSERT_TRUE(ServeUntil(server, [&] { return !m_lines.empty(); }));
    EXPECT_EQ(m_lines.back(), "letter received for Brisk");
}

}  // namespace
