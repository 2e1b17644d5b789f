// The messenger chat line's room commands end to end: the local player state reads the command
// word and the name, and the requests reach the loopback messenger server through the real
// framing and cipher.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MessengerFixture.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "protocol/CMessengerServer.h"
#include "support/ScopedTextTables.h"

namespace nettest {
namespace {

using fixture::LoopbackMessengerPeer;
using fixture::PeerBytes;

class MessengerChatCommand : public MessengerTest {
protected:
    void SetUp() override {
        MessengerTest::SetUp();
        g_MyInfoState.m_byField143 = 0;
        MyInfoState::s_wChatRoomSelection = 0;
        ASSERT_TRUE(ConnectTo(peer));
        ASSERT_TRUE(peer.WaitRequests(2, 5000));
    }
    void TearDown() override {
        g_GUIManager.m_Dialogs.RemoveAll();
        g_MyInfoState.m_byField143 = 0;
        MyInfoState::s_wChatRoomSelection = 0;
        MessengerTest::TearDown();
    }
    // What one chat line sends.
    std::vector<PeerBytes> Run(const char16_t* line) {
        return SentBy(peer, [line] { g_MyInfoState.RunMessengerChatCommand(line); });
    }

    fixture::ScopedTextTables texts{{{1015916, "/invite"}, {1015917, "/kick"}, {1015920, "/leave"}}, {}};
    LoopbackMessengerPeer peer;
};

TEST_F(MessengerChatCommand, EachCommandWordSendsItsRequestWithTheName) {
    struct Case {
        const char16_t* line;
        uint8_t owner;  // m_byField143
        std::vector<PeerBytes> sent;
    };
    const Case cases[] = {
        {u"/invite Bob", 0, {NameRecord(3206, "Bob")}},
        // The word is compared ignoring case; blanks between are skipped; only one name is read.
        {u"/INVITE \t Bob Ann", 0, {NameRecord(3206, "Bob")}},
        // A name longer than its field is cut to 19 bytes and its terminator.
        {u"/invite ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, {NameRecord(3206, "ABCDEFGHIJKLMNOPQRS")}},
        {u"/kick Bob", 1, {NameRecord(3220, "Bob")}},
        {u"/kick Bob", 0, {}},
        {u"/kick Bob", 2, {}},
        {u"/leave", 0, {PeerBytes{0x88, 0x0C}}},
        {u"/Leave now", 1, {PeerBytes{0x88, 0x0C}}},
        {u"/invited Bob", 0, {}},
        {u"invite Bob", 0, {}},
        {u"", 0, {}},
    };
    for (const Case& c : cases) {
        g_MyInfoState.m_byField143 = c.owner;
        EXPECT_EQ(Run(c.line), c.sent) << std::string(c.line, c.line + std::char_traits<char16_t>::length(c.line));
    }
}

TEST_F(MessengerChatCommand, LeavingClosesAnOpenRoomWindowAndEmptiesItsLog) {
    auto room = std::make_unique<CGUIDialog>(71542);
    ASSERT_TRUE(room->AddListBox(71545, 10, 10, 300, 200, nullptr, 0));
    auto* log = static_cast<CGUIListBox*>(room->GetControl(71545, GUI_CONTROL_LISTBOX));
    ASSERT_NE(log, nullptr);
    log->AddItem(u"hello", 0xFFFFFFFFu, 0);
    log->AddItem(u"there", 0xFFFFFFFFu, 0);
    room->SetVisible(true);
    g_GUIManager.m_Dialogs.Add(room.get());
    MyInfoState::s_wChatRoomSelection = 3;

    // Another word leaves the window as it is.
    EXPECT_TRUE(Run(u"/invite Bob").size() == 1);
    EXPECT_TRUE(room->IsVisible());
    EXPECT_EQ(log->GetSize(), 2);
    EXPECT_EQ(MyInfoState::s_wChatRoomSelection, 3);

    EXPECT_EQ(Run(u"/leave"), (std::vector<PeerBytes>{PeerBytes{0x88, 0x0C}}));
    EXPECT_FALSE(room->IsVisible());
    EXPECT_EQ(log->GetSize(), 0);
    EXPECT_EQ(MyInfoState::s_wChatRoomSelection, 0);

    // A hidden window is left alone: its log and the selection stay.
    log->AddItem(u"again", 0xFFFFFFFFu, 0);
    MyInfoState::s_wChatRoomSelection = 4;
    EXPECT_EQ(Run(u"/leave"), (std::vector<PeerBytes>{PeerBytes{0x88, 0x0C}}));
    EXPECT_EQ(log->GetSize(), 1);
    EXPECT_EQ(MyInfoState::s_wChatRoomSelection, 4);
}

}  // namespace
}  // namespace nettest
