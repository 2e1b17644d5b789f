// The messenger window's pages as its tabs build them on the built window: each page's own
// buttons and tabs stand once, at their places and with their pictures, however often its tab
// is clicked and after another page; nothing of another page stays behind; only the page's own
// list shows.
#include "CommunityPagesSession.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "stage/MyStage.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

// Compares the messenger window, after each click on a tab, with tables that give a page's
// controls by id, place and picture. The fixture gives each picture file a width of its own, so a
// control's width tells which picture it took. ClickTab sends the tab's event, and ExpectPage then
// checks three things: the page's own controls stand once, those of the other pages in the table
// do not show, and no foreign list is visible. The tests differ in the path by which a page is
// reached: repeated clicks, another page, or the menu closing and reopening the window.
struct PagePicture {
    int id, x, y;
    const char16_t* file;  // null: a control without a picture (a static, an edit box)
};

// The lists are kept apart from the controls because they are checked for visibility only, not for
// place or picture. The name is used only in failure messages.
struct MessengerPage {
    const char* name;
    int tab;
    std::vector<PagePicture> controls;
    std::vector<int> lists;  // the page's own lists
};

// The table is a static that is built once, so its pages keep their addresses from call to call;
// the test that pairs pages relies on this to skip a page paired with itself. The friends page
// must stay first, since the menu test takes it from the front.
const std::vector<MessengerPage>& MessengerTabPages() {
    static const std::vector<MessengerPage> pages = {
        {"friends",
         71301,
         {{71310, 90, 346, u"btn_whisper.spr"},
          {71311, 162, 346, u"btn_msg_fridel.spr"},
          {71328, 235, 346, u"btn_msg_fricall_croom.spr"},
          {71417, 310, 346, u"btn_block_ok.spr"},
          {71313, 10, 330, u"btn_exchange_flist.spr"},
          {71316, 25, 63, u"radio_sort_1a.spr"},
          {71317, 110, 63, u"radio_sort_1b.spr"},
          {71318, 230, 63, u"radio_sort_1c.spr"},
          {71319, 356, 63, u"radio_sort_1d.spr"},
          {71329, 0, 0, nullptr}},
         {71312}},
        {"party",
         71302,
         {{71339, 94, 346, u"btn_PartyAdd.spr"},
          {71340, 163, 346, u"btn_Partycomison.spr"},
          {71336, 236, 346, u"btn_partyPurge.spr"},
          {71337, 305, 346, u"btn_PartyAway.spr"}},
         {71338}},
        {"letters",
         71303,
         {{71341, 17, 57, u"radio_mes_2a.spr"},
          {71342, 101, 57, u"radio_mes_2b.spr"},
          {71353, 185, 57, u"radio_mes_2c.spr"},
          {71345, 99, 94, nullptr},
          {71346, 39, 115, nullptr},
          {71343, 163, 346, u"btn_msg_Send.spr"},
          {71344, 236, 346, u"btn_msg_Cancel.spr"}},
         {}},
        {"blocked",
         71304,
         {{71418, 164, 346, u"btn_block_ok.spr"}, {71419, 235, 346, u"btn_block_cancle.spr"}},
         {71416, 71423}},
        {"mentor",
         71306,
         {{71559, 26, 154, u"radio_follower.spr"},
          {71566, 80, 154, u"radio_graduate.spr"},
          {71568, 126, 346, u"btn_FollowerInvite.spr"},
          {71573, 199, 346, u"btn_FollowerKickOut.spr"},
          {71576, 272, 346, u"btn_FollowerLeave.spr"},
          {71551, 210, 70, nullptr},
          {71555, 367, 64, nullptr}},
         {71560}},
        {"rooms",
         71308,
         {{71486, 411, 58, u"btn_RefreshList.spr"},
          {71485, 224, 346, u"btn_Search.spr"},
          {71487, 307, 346, u"btn_CreateRoom.spr"},
          {71488, 379, 346, u"btn_JoinRoom.spr"},
          {71484, 87, 347, nullptr}},
         {71483}},
    };
    return pages;
}

// The letter page's three sub-pages, reached by its own tabs.
const std::vector<MessengerPage>& LetterSubPages() {
    // Sub-pages may share a control: 71351 stands on both the received and the sent page, and at
    // the same place. ExpectPage allows for this by leaving out the ids a page has itself.
    static const std::vector<MessengerPage> pages = {
        {"write",
         71341,
         {{71345, 99, 94, nullptr}, {71346, 39, 115, nullptr}, {71343, 163, 346, u"btn_msg_Send.spr"},
          {71344, 236, 346, u"btn_msg_Cancel.spr"}},
         {}},
        {"received",
         71342,
         {{71351, 30, 150, nullptr},
          {71347, 65, 346, u"btn_SelectAll.spr"},
          {71348, 179, 346, u"btn_msg_del.spr"},
          {71354, 293, 346, u"btn_msg_answer.spr"}},
         {71349}},
        {"sent", 71353, {{71351, 30, 150, nullptr}}, {71355}},
    };
    return pages;
}

// Every list in the two tables has to be named here, or it is not checked. 71402 and 71567 belong
// to no page in the tables, so they must be hidden on all of them.
constexpr int kPageLists[] = {71312, 71338, 71349, 71355, 71402, 71416, 71423, 71483, 71560, 71567};

class MessengerPages : public fixture::CommunityPagesSession {
protected:
    void SetUp() override {
        CommunityPagesSession::SetUp();
        window = FindGameDialog(71300);
        ASSERT_NE(window, nullptr);
        // The lists and controls are checked for being shown, so the tests start with the window
        // open.
        window->SetVisible(true);
        // Each picture its own width, so that a control shows which picture it took.
        std::map<std::u16string, int> widths;
        // Both tables are gone through before the first click, because a control takes its size
        // from its picture when it is built.
        for (const auto* table : {&MessengerTabPages(), &LetterSubPages()})
            for (const MessengerPage& p : *table)
                for (const PagePicture& c : p.controls) {
                    // Controls without a picture are passed over, and a file met again keeps its
                    // first width. For example btn_block_ok.spr serves both 71417 and 71418, and
                    // both must come out equally wide.
                    if (!c.file || widths.count(c.file)) continue;
                    // The size is read before the new entry is added, so the first file gets 30,
                    // the second 31 and so on, with no width given twice.
                    const int w = 30 + static_cast<int>(widths.size());
                    widths[c.file] = w;
                    jSprite* slot = DialogSprite(c.file);
                    ASSERT_NE(slot, nullptr) << std::string(c.file, c.file + std::char_traits<char16_t>::length(c.file));
                    // The slot points into the table of pictures, so subtracting the table's start
                    // gives its index. The null check above has to come first. Both frames have
                    // the same width, so it does not matter which one sizes the control.
                    FillGUISprite(static_cast<int>(slot - g_GUISprites), {{w, 20, 0x808080}, {w, 20, 0x909090}});
                }
        m_widths = widths;
    }
    void TearDown() override {
        // This flag is global and would otherwise stay set for the next test.
        g_MyStage.m_bCommunityWindowOpen = 0;
        CommunityPagesSession::TearDown();
    }

    // Sends the click event straight to the dispatcher instead of moving the mouse, so a tab works
    // whatever covers it. The ASSERT ends only this helper, not the test that called it.
    void ClickTab(int id) {
        CGUIControl* tab = window->FindControl(id);
        ASSERT_NE(tab, nullptr) << id;
        OnGUIEvent(EVENT_BUTTON_CLICKED, id, tab);
    }
    // Goes through all controls by index, because a search by id returns one control and would not
    // reveal a second with the same id.
    int Count(int id) const {
        int n = 0;
        for (int i = 0; i < window->GetControlCount(); ++i)
            if (window->GetControlAt(i) && window->GetControlAt(i)->m_nID == id) ++n;
        return n;
    }
    // The page as it must stand: its controls once, each at its place with its picture; no
    // control that only the other pages of `pages` make shown; no list but its own shown.
    void ExpectPage(const MessengerPage& page, const std::vector<MessengerPage>& pages, const std::string& when) {
        std::set<int> own;
        for (const PagePicture& c : page.controls) {
            // Collected before the other pages are looked at, so that an id used by two pages is
            // not taken for a leftover.
            own.insert(c.id);
            const std::string what = std::string(page.name) + " " + std::to_string(c.id) + " " + when;
            EXPECT_EQ(Count(c.id), 1) << what << " stands once";
            const CGUIControl* made = window->FindControl(c.id);
            // The count above has already reported a missing control; the rest would read through
            // a null pointer.
            if (!made) continue;
            EXPECT_EQ(made->m_x, c.x) << what;
            EXPECT_EQ(made->m_y, c.y) << what;
            if (c.file) {
                // The width can be looked up without a check, as SetUp entered the files of both
                // tables. Comparing it proves that the control was sized by the picture, and the
                // next check that it also points to it.
                EXPECT_EQ(made->m_width, m_widths.at(c.file)) << what << " has its picture";
                EXPECT_EQ(made->m_pSprite, DialogSprite(c.file)) << what;
            }
            EXPECT_FALSE(made->m_bKeep) << what << " is the page's own";
        }
        // The page itself is among these too, but its ids are all in own and drop out.
        for (const MessengerPage& other : pages)
            for (const PagePicture& c : other.controls)
                if (!own.count(c.id)) {
                    // The menu's opening makes the mentor page's buttons once, hidden.
                    const CGUIControl* left = window->FindControl(c.id);
                    EXPECT_TRUE(!left || !left->GetVisible())
                        << other.name << "'s " << c.id << " shows on the " << page.name << " page " << when;
                }
        for (int list : kPageLists) {
            const CGUIControl* l = window->FindControl(list);
            if (!l) continue;
            if (std::find(page.lists.begin(), page.lists.end(), list) != page.lists.end())
                EXPECT_TRUE(l->GetVisible()) << page.name << "'s list " << when;
            else
                EXPECT_FALSE(l->GetVisible()) << "list " << list << " on the " << page.name << " page " << when;
        }
    }

    CGUIDialog* window = nullptr;
    std::map<std::u16string, int> m_widths;
};

TEST_F(MessengerPages, EachTabClickedOnceTwiceAndThreeTimesBuildsItsPageOnce) {
    for (const MessengerPage& page : MessengerTabPages()) {
        // The clicks add up on the same window, so the checks after the second and third catch a
        // control that is built again on top of the first.
        for (int clicks = 1; clicks <= 3; ++clicks) {
            ClickTab(page.tab);
            ExpectPage(page, MessengerTabPages(), "after " + std::to_string(clicks) + " clicks");
        }
    }
}

TEST_F(MessengerPages, APageReachedAgainThroughAnotherStandsAsTheFirstTime) {
    // Six pages give 30 ordered pairs. In each, the other page is checked after this one and this
    // one again on the way back, so a leftover is seen in both directions.
    for (const MessengerPage& page : MessengerTabPages())
        for (const MessengerPage& other : MessengerTabPages()) {
            if (&other == &page) continue;
            ClickTab(page.tab);
            ClickTab(other.tab);
            ExpectPage(other, MessengerTabPages(), std::string("after the ") + page.name + " page");
            ClickTab(page.tab);
            ExpectPage(page, MessengerTabPages(), std::string("back from the ") + other.name + " page");
        }
}

// The menu's messenger button closes the window on any page and opens it on the friends page;
// every tab then builds its page again.
TEST_F(MessengerPages, TheMenuButtonOpensOnTheFriendsPageFromWhicheverPageItClosedOn) {
    const MessengerPage& friends = MessengerTabPages().front();
    for (const MessengerPage& page : MessengerTabPages()) {
        ClickTab(page.tab);
        // The same event toggles the window: the first one closes it and the second opens it. The
        // menu button is named by its id alone, with no control passed.
        OnGUIEvent(EVENT_BUTTON_CLICKED, 29104, nullptr);
        ASSERT_FALSE(window->IsVisible()) << page.name;
        OnGUIEvent(EVENT_BUTTON_CLICKED, 29104, nullptr);
        ASSERT_TRUE(window->IsVisible()) << page.name;
        ExpectPage(friends, MessengerTabPages(), std::string("opened after the ") + page.name + " page");
        // Going back to the page the window was closed on shows that the reopening left nothing
        // that would be built twice.
        ClickTab(page.tab);
        ExpectPage(page, MessengerTabPages(), "after the menu's opening");
    }
}

TEST_F(MessengerPages, TheLetterTabsKeepTheirOwnTabsAndBuildTheirPageOnce) {
    // The three sub-page tabs are themselves controls of the letters page, so that page has to be
    // opened before they can be found.
    ClickTab(71303);
    for (const MessengerPage& sub : LetterSubPages())
        for (const MessengerPage& other : LetterSubPages()) {
            for (int clicks = 1; clicks <= 2; ++clicks) {
                ClickTab(sub.tab);
                ExpectPage(sub, LetterSubPages(), std::to_string(clicks) + " clicks");
            }
            ClickTab(other.tab);
            ClickTab(sub.tab);
            ExpectPage(sub, LetterSubPages(), std::string("back from ") + other.name);
            // The tabs are not in the sub-page table, so ExpectPage does not count them and they
            // are counted here.
            for (int id : {71341, 71342, 71353}) EXPECT_EQ(Count(id), 1) << id << " on " << sub.name;
        }
}

// The mentor page's list holds at most five followers, as the kept master list (3924) names
// them: full, the invite button hides; the friends page empties it.
TEST_F(MessengerPages, TheMentorListIsCountedAndTheFriendsPageEmptiesIt) {
    auto* followers = static_cast<CGUIListControl*>(window->GetControl(71560, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(followers, nullptr);
    uint8_t* kept = g_MessengerServer.Community().m_InfoRecord;
    // Zeroes the kept record when the test ends, also after a failed ASSERT, so that no follower
    // is left for a later test. The size is taken from the member, since the pointer held here no
    // longer knows it.
    struct Forgotten {
        uint8_t* record;
        ~Forgotten() { std::memset(record, 0, sizeof g_MessengerServer.Community().m_InfoRecord); }
    } forgotten{kept};
    // Five is the limit, so 4 is the last count at which the invite button still shows.
    const struct {
        int rows;
        bool invite;
    } cases[] = {{0, true}, {4, true}, {5, false}};
    for (const auto& c : cases) {
        // Each case starts from an empty record; the zeros also end the names that are copied in
        // without a terminator.
        std::memset(kept, 0, sizeof g_MessengerServer.Community().m_InfoRecord);
        std::memcpy(kept + 2, "Master", 6);
        for (int i = 0; i < c.rows; ++i) {
            const std::string name = "Follower" + std::to_string(i + 1);
            // Follower entries are 41 bytes apart from byte 35 on, so the fifth, with i = 4,
            // starts at 199.
            std::memcpy(kept + 35 + 41 * i, name.data(), name.size());
        }
        ClickTab(71306);
        // The list has to be emptied before it is filled again. If rows were added to those
        // already there, the last case would count 0 + 4 + 5 = 9 instead of 5.
        EXPECT_EQ(followers->GetSize(), c.rows);
        ASSERT_NE(window->FindControl(71568), nullptr);
        EXPECT_EQ(window->FindControl(71568)->GetVisible(), c.invite) << c.rows << " followers";
    }
    ClickTab(71301);
    EXPECT_EQ(followers->GetSize(), 0);
    EXPECT_FALSE(followers->GetVisible());
}

}  // namespace
