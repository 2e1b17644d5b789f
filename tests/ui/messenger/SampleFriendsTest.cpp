// The local messenger server's friend list with the client: a friend asked for by the chat line's
// word joins the list the friend page's next opening shows, and a friend removed from the page
// leaves it, each with its box; a friend already listed, a name nobody has, a character who says
// no and a removal of a name not listed are refused with their own boxes; a request of another
// size or without a name goes unanswered.
#include "MessengerActionsSession.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/MyInfoState.h"
#include "support/SampleFriends.h"
#include "support/SampleFriendsTexts.h"
#include "ui/handlers/messenger/FriendActions.h"

namespace {

class SampleFriends : public fixture::MessengerActionsSession {
protected:
    void SetUp() override {
        MessengerActionsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        friends = ListOf(window, 71312, 4, false);
        ListOf(Window(28013, 0, 420, 200, 100), 28014, 2, true);
    }
    // The friend page's list once the server has answered its opening, a row standing in for
    // the old list until then.
    std::vector<std::u16string> ListedFriends(fixture::SampleFriendsServer& server) {
        friends->RemoveAllItems();
        AddRow(friends, {u"", u"Stale"});
        g_MessengerServer.SendReq3600();
        std::vector<std::u16string> names;
        EXPECT_TRUE(ServeUntil(server, [&] {
            return friends->GetSize() == 0 || friends->GetItem(0)->vecText.at(1) != u"Stale";
        })) << "the friend list is not answered";
        for (int i = 0; i < friends->GetSize(); ++i) names.push_back(friends->GetItem(i)->vecText.at(1));
        std::sort(names.begin(), names.end());
        return names;
    }
    static void AskFriend(const std::u16string& name) { g_MyInfoState.RunChatCommand((u"/friend " + name).c_str()); }
    void CheckFriend(const std::u16string& name) {
        for (int i = 0; i < friends->GetSize(); ++i)
            friends->GetItem(i)->bSelected = friends->GetItem(i)->vecText.at(1) == name;
    }
    // The boxes by number, the chat line's word as the sample has it.
    static std::vector<std::pair<int32_t, std::string>> Texts() {
        std::vector<std::pair<int32_t, std::string>> texts =
            fixture::NumberedTexts({1044031, 1044037, 1044038, 1044016, 1044036});
        for (const auto& t : fixture::SampleFriendsTexts())
            if (t.first == 1015904) texts.push_back(t);
        return texts;
    }
    CGUIListControl* friends = nullptr;
    fixture::ScopedTextTables m_texts{Texts(), {}};
};

TEST_F(SampleFriends, AFriendAskedForJoinsTheListAndARemovedOneLeavesIt) {
    fixture::SampleFriendsServer server(messenger);
    ASSERT_EQ(ListedFriends(server), (std::vector<std::u16string>{u"Brisk", u"Corvin", u"Dalia"}));

    ASSERT_TRUE(Answered(server, [] { AskFriend(u"Wren"); }, 1044031)) << "the request is not answered";
    EXPECT_EQ(ListedFriends(server), (std::vector<std::u16string>{u"Brisk", u"Corvin", u"Dalia", u"Wren"}));

    CheckFriend(u"Corvin");
    ASSERT_TRUE(Answered(server, [] { DeleteCheckedFriend(); }, 1044031)) << "the removal is not answered";
    EXPECT_TRUE(Logged("friend removal of Corvin answered with 0"));
    EXPECT_EQ(ListedFriends(server), (std::vector<std::u16string>{u"Brisk", u"Dalia", u"Wren"}));
}

TEST_F(SampleFriends, AListedFriendANameNobodyHasARefusalAndAnUnlistedRemovalAreRefused) {
    fixture::SampleFriendsServer server(messenger);
    struct Refusal {
        const char* what;
        std::function<void()> act;
        int text;
    };
    const Refusal refusals[] = {
        {"a friend already listed", [] { AskFriend(u"Brisk"); }, 1044016},
        {"a name nobody has", [] { AskFriend(u"Rook"); }, 1044037},
        {"a friend who is away", [] { AskFriend(u"Dalia"); }, 1044016},
        {"a character who says no", [] { AskFriend(u"Mira"); }, 1044038},
        {"a removal of a name not listed",
         [] { g_MessengerServer.SendRecord(NameRecord(3606, "Rook").data(), 22); }, 1044037},
    };
    for (const Refusal& r : refusals) EXPECT_TRUE(Answered(server, r.act, r.text)) << r.what;
    EXPECT_EQ(ListedFriends(server), (std::vector<std::u16string>{u"Brisk", u"Corvin", u"Dalia"}))
        << "a refusal changed the list";
}

TEST_F(SampleFriends, ARequestOfAnotherSizeOrWithoutANameIsNotAnswered) {
    fixture::SampleFriendsServer server(messenger);
    struct Odd {
        fixture::Bytes record;
        const char* logged;
    };
    const Odd odd[] = {
        {NameRecord(3602, "Wren", 24), "friend request refused: no name in 24 bytes"},
        {NameRecord(3602, ""), "friend request refused: no name in 22 bytes"},
        {NameRecord(3606, "Brisk", 21), "friend removal refused: no name in 21 bytes"},
        {Record(3600, 4), "friend list request refused: 4 bytes"},
    };
    g_MessageBoxDialog.SetVisible(false);
    for (const Odd& o : odd) {
        g_MessengerServer.SendRecord(o.record.data(), static_cast<int>(o.record.size()));
        ASSERT_TRUE(ServeUntil(server, [&] { return Logged(o.logged); })) << o.logged;
    }
    // The list asked for after them comes first: none of them was answered with a box.
    EXPECT_EQ(ListedFriends(server), (std::vector<std::u16string>{u"Brisk", u"Corvin", u"Dalia"}));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

}  // namespace
