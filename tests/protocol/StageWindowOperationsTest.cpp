// The stage's window operations: the messenger's chat-room window opening in its wide form, its
// room notice logged once, and the friends marked for invitation asked in through the loopback
// messenger server; the beginner guide windows by level, map and line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MessengerFixture.h"
#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListControl.h"

namespace nettest {
namespace {

using fixture::LoopbackMessengerPeer;
using fixture::PeerBytes;

// Exercises two stage operations on dialogs built inside the tests. The chat-room fixture connects
// a loopback messenger peer and registers a room and a community dialog with the global manager,
// so that a toggle acts on them and its requests can be read back at the peer. The guide fixture
// sets level, map and player globals and calls the stage directly, with no server. Both hand the
// manager pointers to their own members, so their TearDown empties it before those members are
// destroyed.
constexpr uint32_t kNoticeColour = 0xFF32FF32;

// Expected bytes of one invitation. Toggle returns whole requests, so a list of these can be
// compared with its result directly, order included.
PeerBytes Invitation(const std::string& name) { return NameRecord(3206, name); }

// Member order matters: the art is declared before the room, so the room, which holds a raw
// pointer to the art's sprite, is destroyed first.
class ChatRoomWindow : public MessengerTest {
protected:
    void SetUp() override {
        MessengerTest::SetUp();
        ASSERT_TRUE(ConnectTo(peer));
        // Takes in the two requests that follow connecting, so that they do not land among those a
        // test attributes to its toggle.
        ASSERT_TRUE(peer.WaitRequests(2, 5000));
        room.m_pBackgroundSprite = art.sprite.get();  // 64 pixels wide
        // Any start width but the expected one serves. Opening must give 64 + 322 = 386 from the
        // sprite; a width grown from this 88 would be 410 and fail.
        room.m_width = 88;
        ASSERT_TRUE(room.AddListBox(71545, 5, 28, 333, 256, nullptr, 0));
        ASSERT_TRUE(room.AddStatic(71500, 34, 0, nullptr, 0, true));
        ASSERT_TRUE(room.AddButton(71499, 64, 0, nullptr, 0, true));
        ASSERT_TRUE(room.AddStatic(71502, 466, 38, nullptr, 0, true));
        ASSERT_TRUE(room.AddListControl(71503, 353, 125, 284, 225, 4, nullptr, 0, 0));
        // Hidden here so that the first test can tell that opening shows them.
        for (int id : {71502, 71503}) room.FindControl(id)->SetVisible(false);
        log = static_cast<CGUIListBox*>(room.GetControl(71545, GUI_CONTROL_LISTBOX));
        ASSERT_NE(log, nullptr);
        ASSERT_TRUE(community.AddListControl(71312, 28, 83, 404, 240, 4, nullptr, 0, 0));
        friends = static_cast<CGUIListControl*>(community.GetControl(71312, GUI_CONTROL_LISTCONTROL));
        ASSERT_NE(friends, nullptr);
        // Open from the start, since the invitation test checks both that it stays open and that
        // it closes.
        community.SetVisible(true);
        g_GUIManager.m_Dialogs.Add(&community);
        g_GUIManager.m_Dialogs.Add(&room);
        // The flag is program-wide; left set, it would make a plain toggle send invitations.
        g_CommunityValues.bFriendInvitesPending = false;
    }
    void TearDown() override {
        // Must come before the fixture is destroyed, because the manager holds the addresses of
        // its dialogs.
        g_GUIManager.m_Dialogs.RemoveAll();
        g_CommunityValues.bFriendInvitesPending = false;
        MessengerTest::TearDown();
    }
    // The requests the toggle sends.
    std::vector<PeerBytes> Toggle() {
        return SentBy(peer, [] { g_MyStage.ToggleMessengerChatWindow(); });
    }
    // Counts a line only when text and colour both match, so the same words in another colour are
    // not taken for the notice.
    int NoticeLines() const {
        int n = 0;
        for (int i = 0; i < log->GetSize(); ++i)
            if (std::u16string(log->GetItem(i)->strText) == u"Welcome to the room." &&
                log->GetItem(i)->dwColor == kNoticeColour)
                ++n;
        return n;
    }

    fixture::ScopedTextTables texts{{{1043042, "Welcome to the room."}}, {}};
    LoopbackMessengerPeer peer;
    fixture::EffectArt art = fixture::UniformEffectArt({1}, 1);
    CGUIDialog room{71542};
    CGUIDialog community{71300};
    // Both pointers belong to controls inside the dialogs above; they are looked up in SetUp and
    // not freed here.
    CGUIListBox* log = nullptr;
    CGUIListControl* friends = nullptr;
};

}  // namespace

TEST_F(ChatRoomWindow, OpeningShowsTheMemberListInTheWideFormAndLogsTheNoticeOnce) {
    // No invitations are pending, so opening the room sends nothing.
    EXPECT_TRUE(Toggle().empty());
    EXPECT_TRUE(room.IsVisible());
    EXPECT_TRUE(room.FindControl(71502)->m_bVisible);
    EXPECT_TRUE(room.FindControl(71503)->m_bVisible);
    // The two title controls start at 34 and 64, so these positions can only come from the toggle.
    EXPECT_EQ(room.FindControl(71500)->m_x, 332);
    EXPECT_EQ(room.FindControl(71499)->m_x, 643);
    EXPECT_EQ(room.m_width, 64 + 322);
    EXPECT_EQ(NoticeLines(), 1);
    // Closed and opened again: the notice stands among the log's first lines and is not repeated.
    Toggle();
    EXPECT_FALSE(room.IsVisible());
    Toggle();
    EXPECT_EQ(NoticeLines(), 1);
}

// The search for an earlier notice covers indexes 0 to 3. With five lines and the notice at 3 it
// is found and the count stays 1; with six lines and the notice at 4 it is out of reach, so a
// second one is logged and the count is 2.
TEST_F(ChatRoomWindow, TheNoticeIsRepeatedOnlyWhenItIsNotAmongTheFirstFourLines) {
    struct Case {
        int linesBefore;   // other lines in the log before the notice
        int noticeAt;      // where an earlier notice stands (-1: none)
        int notices;       // notices afterwards
    } cases[] = {{0, -1, 1}, {1, -1, 1}, {3, -1, 1}, {5, 2, 1}, {5, 3, 1}, {6, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.linesBefore << " lines, notice at " << c.noticeAt);
        log->RemoveAllItems();
        // An index of -1 matches no i, so those cases get only filler lines, "line a", "line b"
        // and so on, none equal to the notice.
        for (int i = 0; i < c.linesBefore; ++i)
            if (i == c.noticeAt)
                log->AddItem(u"Welcome to the room.", kNoticeColour, 0);
            else
                log->AddItem((u"line " + std::u16string(1, static_cast<char16_t>(u'a' + i))).c_str(), 0xFFFFFFFF, 0);
        // The previous case left the room open, and a toggle would then close it instead of
        // opening it.
        room.SetVisible(false);
        Toggle();
        EXPECT_EQ(NoticeLines(), c.notices);
    }
}

TEST_F(ChatRoomWindow, TheMarkedFriendsAreAskedInAndTheCommunityWindowCloses) {
    for (const char16_t* name : {u"Ann", u"Bob", u"Cid"}) friends->AddItem(name, 0xFFFFFFFF, 0, 0);
    // Marks the first and the last and leaves Bob between them, so the sender has to skip an
    // unmarked row and keep the list's order.
    friends->GetItem(0)->bSelected = true;
    friends->GetItem(2)->bSelected = true;
    // Without invitations pending the marks stay.
    EXPECT_TRUE(Toggle().empty());
    EXPECT_TRUE(friends->GetItem(0)->bSelected);
    EXPECT_TRUE(community.IsVisible());
    g_CommunityValues.bFriendInvitesPending = true;
    // The first toggle opened the room, so this one finds it open; the invitations go out all the
    // same.
    EXPECT_EQ(Toggle(), (std::vector<PeerBytes>{Invitation("Ann"), Invitation("Cid")}));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(friends->GetItem(i)->bSelected) << i;
    // Dropping the flag with the marks keeps the next toggle from inviting the same friends again.
    EXPECT_FALSE(g_CommunityValues.bFriendInvitesPending);
    EXPECT_FALSE(community.IsVisible());
}

namespace {

class BeginnerGuides : public ::testing::Test {
protected:
    void SetUp() override {
        // The last one added is on top, so the unrelated dialog starts above both guides.
        for (CGUIDialog* d : {&skills, &character, &other}) g_GUIManager.m_Dialogs.Add(d);
        for (int id = 10026; id <= 10029; ++id) ASSERT_TRUE(character.AddStatic(id, 16, 235, nullptr, 0, true));
        g_MyStage.m_pMyPlayer = &me;
        g_nTheme = 2, g_nStage = 1;
    }
    void TearDown() override {
        g_GUIManager.m_Dialogs.RemoveAll();
        g_MyStage.m_pMyPlayer = nullptr;
        g_MyStage.m_bGuideRequest = 0;
        g_MyInfoState.m_byLevel = 0;
        g_nTheme = g_nStage = 0;
    }
    CGUIDialog skills{MyStage::kFirstGuideWindow};
    CGUIDialog character{MyStage::kSecondGuideWindow};
    CGUIDialog other{77};  // drawn on top until the character window comes
    jObject_MyPlayer me;
};

}  // namespace

// Levels 3 to 10 get the guides, both ends included: 2 and 11 get none. Map 1/96 is shut out while
// 1/95 is not, so theme and stage are tested together. The m_bMusaForm flag holds back the first
// window but not the second.
TEST_F(BeginnerGuides, ABeginnerOffTheTutorialMapGetsBothWindows) {
    struct Case {
        int level;
        int theme, stage;
        bool secondLine;
        bool first, second;
    } cases[] = {{3, 2, 1, false, true, true},  {10, 2, 1, false, true, true}, {2, 2, 1, false, false, false},
                 {11, 2, 1, false, false, false}, {5, 1, 96, false, false, false}, {5, 1, 95, false, true, true},
                 {5, 2, 1, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " map " << c.theme << "/" << c.stage);
        for (CGUIDialog* d : {&skills, &character}) d->SetVisible(false);
        // Shown again for each case, so that finding them hidden afterwards is the work of this
        // call.
        for (int id = 10026; id <= 10029; ++id) character.FindControl(id)->SetVisible(true);
        // A case that opened the character window left it on top; rebuilding the list puts the
        // other dialog back there.
        g_GUIManager.m_Dialogs.RemoveAll();
        for (CGUIDialog* d : {&skills, &character, &other}) g_GUIManager.m_Dialogs.Add(d);
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        g_nTheme = c.theme, g_nStage = c.stage;
        me.m_bMusaForm = c.secondLine;
        g_MyStage.m_bGuideRequest = 1;
        g_MyStage.OpenBeginnerGuides();
        // The request is used up even when level or map opens nothing, so it does not linger until
        // the player qualifies.
        EXPECT_EQ(g_MyStage.m_bGuideRequest, 0);
        EXPECT_EQ(skills.IsVisible(), c.first);
        EXPECT_EQ(character.IsVisible(), c.second);
        if (c.first) { EXPECT_EQ(skills.m_x, 204); }
        if (c.second) {
            EXPECT_EQ(character.m_x, 0);
            EXPECT_EQ(character.m_y, 50);
            EXPECT_EQ(g_GUIManager.Topmost(), &character);
            for (int id = 10026; id <= 10029; ++id) EXPECT_FALSE(character.FindControl(id)->m_bVisible) << id;
        }
    }
}

}  // namespace nettest
