// The local messenger server's chat room invitations with the client: a character invited from
// the room's name entry who comes in joins the room's member list; one who says no, is away, is
// nobody or is in the room already is named in the answer's box and the list stays; an
// invitation from outside a room, of another size or without a name goes unanswered.
#include "MessengerActionsSession.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/CGUIIMEEditBox.h"
#include "support/SampleAnswerTexts.h"
#include "support/SampleMessenger.h"

namespace {

using fixture::Bytes;

class SampleRoomInvite : public fixture::MessengerActionsSession {
protected:
    void SetUp() override {
        MessengerActionsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        room = Window(71542, 0, 420, 300, 150);
        room->SetVisible(false);
        members = ListOf(room, 71503, 4, true, 10, 10, 280, 100);
        prompt = Window(71543, 200, 100, 200, 100);
        prompt->SetVisible(false);
        StaticOf(prompt, 71334, u"");
        Box(prompt, 71335, u"", 10, 30);
        ButtonOf(prompt, 71332, 10, 60);
        m_server = std::make_unique<fixture::SampleMessengerServer>(messenger, "Alder");
    }
    void TearDown() override {
        m_server.reset();
        MessengerActionsSession::TearDown();
    }
    bool Serve(const std::function<bool()>& done) { return ServeUntil(*m_server, done); }
    // A room of that limit made through 3204, once its member list has come.
    void MakeRoom(int32_t limit = 4) {
        Bytes made = Record(3204, 80);
        Put32(made, 4, -1);
        Put32(made, 8, limit);
        PutText(made, 16, "Den");
        g_MessengerServer.SendRecord(made.data(), 80);
        ASSERT_TRUE(Serve([&] { return Members() == std::vector<std::u16string>{u"Alder"}; }));
    }
    // The name entry opened from the room, the name typed and its button pressed.
    void Invite(const std::u16string& name) {
        OnChatRoomInviteAsk();
        ASSERT_TRUE(prompt->IsVisible());
        prompt->GetIMEEditBox(71335)->SetText(name.c_str());
        OnChatRoomInvite();
    }
    std::vector<std::u16string> Members() const {
        std::vector<std::u16string> names;
        for (int i = 0; i < members->GetSize(); ++i) names.push_back(members->GetItem(i)->vecText.at(1));
        return names;
    }
    // The sample's texts of the answers, and the member rows' level word.
    static std::vector<std::pair<int32_t, std::string>> Texts() {
        std::vector<std::pair<int32_t, std::string>> texts = fixture::NumberedTexts({1044029});
        for (const auto& t : fixture::SampleAnswerTexts())
            if (t.first == 1043009 || t.first == 1044053) texts.push_back(t);
        return texts;
    }
    fixture::ScopedTextTables m_texts{Texts(), {}};
    std::unique_ptr<fixture::SampleMessengerServer> m_server;
    CGUIDialog* room = nullptr;
    CGUIListControl* members = nullptr;
    CGUIDialog* prompt = nullptr;
};

TEST_F(SampleRoomInvite, ACharacterWhoComesInJoinsTheMemberList) {
    MakeRoom();
    Invite(u"Brisk");
    ASSERT_TRUE(Serve([&] { return members->GetSize() == 2; })) << "the room's members are not sent";
    EXPECT_EQ(Members(), (std::vector<std::u16string>{u"Alder", u"Brisk"}));
    EXPECT_EQ(members->GetItem(1)->vecText.at(0), u"Lv 7");
    EXPECT_TRUE(Logged("chat room invitation of Brisk answered: came in"));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(SampleRoomInvite, ARefusalNamesTheCharacterAndLeavesTheList) {
    MakeRoom();
    Invite(u"Brisk");
    ASSERT_TRUE(Serve([&] { return members->GetSize() == 2; }));
    const struct {
        std::u16string name;
        const char* logged;
    } refusals[] = {
        {u"Corvin", "chat room invitation of Corvin answered: said no"},
        {u"Dalia", "chat room invitation of Dalia answered: nobody online"},
        {u"Rook", "chat room invitation of Rook answered: nobody online"},
        {u"Brisk", "chat room invitation of Brisk answered: already in the room"},
    };
    for (const auto& r : refusals) {
        g_MessageBoxDialog.SetVisible(false);
        Invite(r.name);
        EXPECT_TRUE(Serve([&] {
            return fixture::MessageBoxShows(31102) && fixture::MessageBoxText() == r.name + u" said no.";
        })) << r.logged;
        EXPECT_TRUE(Logged(r.logged));
    }
    EXPECT_EQ(Members(), (std::vector<std::u16string>{u"Alder", u"Brisk"}));
}

TEST_F(SampleRoomInvite, AFullRoomTakesNoOneMore) {
    MakeRoom(2);
    Invite(u"Brisk");
    ASSERT_TRUE(Serve([&] { return members->GetSize() == 2; }));
    Invite(u"Wren");
    EXPECT_TRUE(Serve([&] { return fixture::MessageBoxShows(31102); }));
    EXPECT_EQ(fixture::MessageBoxText(), u"Wren said no.");
    EXPECT_TRUE(Logged("chat room invitation of Wren answered: the room is full"));
}

TEST_F(SampleRoomInvite, AnInvitationOutsideARoomOfAnotherSizeOrWithoutANameIsNotAnswered) {
    const struct {
        Bytes record;
        const char* logged;
    } odd[] = {
        {NameRecord(3206, "Brisk"), "chat room invitation of Brisk refused: not in a room"},
        {NameRecord(3206, "Brisk", 24), "chat room invitation refused: no name in 24 bytes"},
        {NameRecord(3206, ""), "chat room invitation refused: no name in 22 bytes"},
    };
    g_MessageBoxDialog.SetVisible(false);
    for (const auto& o : odd) {
        g_MessengerServer.SendRecord(o.record.data(), static_cast<int>(o.record.size()));
        ASSERT_TRUE(Serve([&] { return Logged(o.logged); })) << o.logged;
    }
    // The room made after them lists its owner alone: none of them was answered.
    MakeRoom();
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

}  // namespace
