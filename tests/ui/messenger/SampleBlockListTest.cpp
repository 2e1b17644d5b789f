// The local messenger server's block list with the client: a friend blocked from the friend
// page joins the block list and the box says so, the block-list page's opening lists what the
// server keeps, an unblock takes the name off; a name blocked twice, unblocked while not on the
// list or blocked with the list full is refused with its own box.
#include "MessengerActionsSession.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/PumpMessages.h"
#include "support/SampleBlockList.h"
#include "ui/handlers/messenger/FriendActions.h"

namespace {

class SampleBlockList : public fixture::MessengerActionsSession {
protected:
    void SetUp() override {
        MessengerActionsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        friends = ListOf(window, 71312, 2, true, 10, 40, 300, 100);
        friends->m_dwStyle = CGUIListControl::kMultiSelection;
        blocked = ListOf(window, 71416, 1, true, 10, 150, 150, 100);
        more = ListOf(window, 71423, 1, true, 200, 150, 150, 100);
    }
    static std::vector<std::pair<int32_t, std::string>> Texts() {
        return fixture::NumberedTexts({160200, 1044043, 1044044, 1044045, 1044046});
    }
    void BlockFriend(const std::u16string& name) {
        friends->RemoveAllItems();
        AddRow(friends, {u"7", name}, true);
        BlockCheckedFriends();
    }
    static std::vector<std::u16string> Names(CGUIListControl* list) {
        std::vector<std::u16string> out;
        for (int i = 0; i < list->GetSize(); ++i) out.push_back(list->GetItem(i)->vecText.at(0));
        return out;
    }
    CGUIListControl* friends = nullptr;
    CGUIListControl* blocked = nullptr;
    CGUIListControl* more = nullptr;
    fixture::ScopedTextTables m_texts{Texts(), {}};
};

TEST_F(SampleBlockList, ABlockedFriendIsListedKeptForThePageAndTakenOffByAnUnblock) {
    fixture::SampleBlockListServer server(messenger);
    ASSERT_TRUE(Answered(server, [&] { BlockFriend(u"Brisk"); }, 160200)) << "the block is not answered";
    EXPECT_EQ(Names(blocked), std::vector<std::u16string>{u"Brisk"});

    // The page's opening asks for the list: the server's names replace what the lists held.
    blocked->RemoveAllItems();
    AddRow(more, {u"Stale"});
    g_MessengerServer.SendRecord(Record(3050, 2).data(), 2);
    ASSERT_TRUE(ServeUntil(server, [&] { return blocked->GetSize() == 1 && more->GetSize() == 0; }));
    EXPECT_EQ(Names(blocked), std::vector<std::u16string>{u"Brisk"});

    blocked->GetItem(0)->bSelected = true;
    ASSERT_TRUE(Answered(server, [] { UnblockCheckedNames(); }, 1044045)) << "the unblock is not answered";
    EXPECT_EQ(blocked->GetSize(), 0);
    g_MessengerServer.SendRecord(Record(3050, 2).data(), 2);
    ASSERT_TRUE(ServeUntil(server, [&] {
        return std::find(m_served.begin(), m_served.end(), "block list sent: 0 names") != m_served.end();
    }));
}

TEST_F(SampleBlockList, ANameTwiceANameNotListedAndAFullListAreRefused) {
    fixture::SampleBlockListServer server(messenger);
    ASSERT_TRUE(Answered(server, [&] { BlockFriend(u"Corvin"); }, 160200));
    struct Refusal {
        const char* what;
        std::function<void()> act;
        int text;
    };
    const Refusal refusals[] = {
        {"a name already listed", [&] { BlockFriend(u"Corvin"); }, 1044043},
        {"a name not listed", [&] {
             g_MessengerServer.SendRecord(NameRecord(3054, "Dalia").data(), 22);
         }, 1044046},
    };
    for (const Refusal& r : refusals) EXPECT_TRUE(Answered(server, r.act, r.text)) << r.what;
    EXPECT_EQ(Names(blocked), std::vector<std::u16string>{u"Corvin"}) << "a refusal changed the list";

    // The server keeps 30 names, as its list's record holds (sent as records: the client's own
    // lists hold 20 and refuse the rest themselves).
    for (size_t i = 1; i < fixture::kBlockListRoom; ++i)
        g_MessengerServer.SendRecord(NameRecord(3052, "Name" + std::to_string(i)).data(), 22);
    ASSERT_TRUE(ServeUntil(server, [&] {
        return std::find(m_served.begin(), m_served.end(), "block of Name29 answered with 0") != m_served.end();
    })) << m_served.size() << " lines, the last: " << (m_served.empty() ? "" : m_served.back());
    EXPECT_TRUE(Answered(server, [] { g_MessengerServer.SendRecord(NameRecord(3052, "Wren").data(), 22); }, 1044044))
        << "a full list";
}

}  // namespace
