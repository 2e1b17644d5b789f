// The ranking event window's reward side and the events window's donation count, clicked
// through the dispatcher: the lists filled from the ranking-event table by kind in key order
// (never twice), the request the opening sends at the loopback field server, the reward list
// drawn in the back buffer, and the quantity dialog the donation button opens.
#include "ItemHandlersSession.h"

#include <filesystem>

#include "game/EventDonationTotal.h"
#include "gui/CGUIButton.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/RankingEventTable.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/handlers/items/EventDonation.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/handlers/items/EventRewards.h"

namespace {

using items_test::Bytes;
using items_test::T;

using RewardRow = fixture::RankingRewardRow;
using fixture::RankingEventTable;

// The fixture builds a ranking window with its tabs, radios and three lists. The tests load reward
// rows, drive the handlers through the dispatcher or by direct call, then read back the lists, the
// visible controls and the view number. The reward table, donation total and view are globals, so
// TearDown has to clear them.
class EventRewards : public items_test::ItemHandlersSession {
protected:
    void SetUp() override {
        ItemHandlersSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        LoadItems({{8800401, 0, 0}, {8800402, 0, 0}, {8800403, 0, 0}});
        window = Window(71624, 0, 0, 500, 400);
        rewardTab = ButtonOf(window, 71625, 10, 10);
        ButtonOf(window, 71626, 60, 10);
        // The radios stand 20 pixels apart, from x 300 for 71627 to 360 for 71630. 71629 alone
        // starts checked, so finding 71627 checked later proves that the handler selected it.
        for (int id : {71627, 71628, 71629, 71630}) RadioOf(window, id, 1, 300 + 20 * (id - 71627), 300, id == 71629);
        for (int id : {71632, 71633, 71634}) {
            CGUIListBoxMCol* l = nullptr;
            EXPECT_TRUE(window->AddListBoxMCol(id, 20, 60, 200, 24, 6, &l));
            lists[id - 71632] = l;
        }
        window->UpdateRects();
        // Starting on 1 makes the 0 expected after an opening a real change rather than a
        // leftover.
        g_nEventRewardView = 1;
    }
    void TearDown() override {
        // The global owns the table. Deleting null does nothing, so a test that loaded no rows
        // passes here too, and nulling the pointer afterwards keeps the next load from deleting
        // the same table twice.
        delete g_pRankingEventTbl;
        g_pRankingEventTbl = nullptr;
        g_fDonationTotal = 0.0f;
        g_nEventRewardView = 0;
        ItemHandlersSession::TearDown();
    }
    // Writes the rows to a table file in the fixture folder and loads it into a fresh global
    // table. Each call replaces the earlier table, so a test may call it again, but lists already
    // filled change only when a handler refills them.
    void LoadRewards(const std::vector<RewardRow>& rows) {
        fixture::WriteAll(m_dir.Path() / "zKorea" / "Chart" / "tb_RankingEvent.tbl", RankingEventTable(rows));
        fixture::LoadFromFixtureFolder(m_dir.Path(), [] {
            delete g_pRankingEventTbl;
            g_pRankingEventTbl = new RankingEventTbl;
            g_pRankingEventTbl->Load();
        });
        // A failed assertion leaves this helper only; the calling test runs on with whatever table
        // there is.
        ASSERT_TRUE(g_pRankingEventTbl && g_pRankingEventTbl->IsLoaded());
    }
    // The item ids of a reward list, in order.
    std::vector<int32_t> Items(int listId) {
        // The id must be 71632, 71633 or 71634, since the difference indexes the array directly:
        // 71633 gives lists[1]. The loop stops at the first index without an entry, so an empty
        // list gives an empty vector.
        std::vector<int32_t> out;
        CGUIListBoxMCol* l = lists[listId - 71632];
        for (int i = 0; l->GetList4Item(i); ++i) out.push_back(l->GetList4Item(i)->nItemID);
        return out;
    }
    bool Shown(int id) { return window->FindControl(id)->GetVisible(); }
    bool Checked(int id) { return window->GetRadioButton(id)->GetChecked(); }
    void Press(int id) {
        CGUIControl* c = window->FindControl(id);
        // Calls the dispatcher directly with the control, so the button's position and what covers
        // it play no part.
        OnGUIEvent(EVENT_BUTTON_CLICKED, id, c);
    }
    fixture::ScopedTextTables m_texts{travel_test::TextRows({1140503, 1140506}), {}};
    fixture::FixtureDir m_dir{"rankingevent"};
    CGUIDialog* window = nullptr;
    CGUIButton* rewardTab = nullptr;
    CGUIListBoxMCol* lists[3] = {};
};

TEST_F(EventRewards, OpeningStartsOnThePointRewardsAndAsksForTheRanking) {
    // A row is key, kind, item and count, given out of key order on purpose. Kind 100 has keys 3
    // and 1, so the point list must read 8800401, then 8800403; key 2 is of kind 200 and must stay
    // out of it.
    LoadRewards({{3, 100, 8800403, 2}, {1, 100, 8800401, 5}, {2, 200, 8800402, 1}});
    // Showing the other view first and hiding the window gives the opening something to undo: it
    // must empty list 71633 and return to view 0.
    ShowRankingRewards();
    window->SetVisible(false);
    Mark();
    OpenEventRankingWindow();
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(g_nEventRewardView, 0);
    EXPECT_EQ(Items(71632), (std::vector<int32_t>{8800401, 8800403})) << "kind 100 in key order";
    EXPECT_TRUE(Items(71633).empty());
    EXPECT_TRUE(Shown(71632));
    for (int id : {71633, 71634, 71629, 71630}) EXPECT_FALSE(Shown(id)) << id;
    EXPECT_TRUE(Shown(71626));
    EXPECT_TRUE(Checked(71627));
    EXPECT_FALSE(Checked(71628));
    const std::u16string text = lists[0]->GetList4Item(0)->pText;
    EXPECT_EQ(text, std::u16string(g_ItemManager.GetName(8800401)) + u" X 5") << "the item's name and its count";
    const auto sent = SentIds(837);
    ASSERT_EQ(sent.size(), 1u);
    // The request is a bare 12-byte header with sequence 0 and no body.
    EXPECT_EQ(sent[0], Header(837, 12, 0));
}

TEST_F(EventRewards, SwitchingBetweenTheTabsNeverRepeatsAnEntry) {
    LoadRewards({{1, 100, 8800401, 5}, {2, 200, 8800402, 1}, {4, 200, 8800403, 3}});
    OpenEventRankingWindow();
    // Going round three times would expose a list that is appended to instead of refilled: 71633
    // would hold four entries in the second round instead of two.
    for (int round = 0; round < 3; ++round) {
        Press(71628);
        EXPECT_EQ(g_nEventRewardView, 1);
        EXPECT_EQ(Items(71633), (std::vector<int32_t>{8800402, 8800403})) << round;
        EXPECT_TRUE(Items(71632).empty()) << round;
        EXPECT_FALSE(Shown(71632));
        EXPECT_TRUE(Checked(71628));
        EXPECT_FALSE(Checked(71627));
        Press(71627);
        EXPECT_EQ(g_nEventRewardView, 0);
        EXPECT_EQ(Items(71632), (std::vector<int32_t>{8800401})) << round;
        EXPECT_TRUE(Items(71633).empty()) << round;
        // The point view is already showing here, so this checks that refilling the same list does
        // not double its one entry.
        Press(71625);
        EXPECT_EQ(Items(71632), (std::vector<int32_t>{8800401})) << round;
        EXPECT_FALSE(Shown(71634));
        EXPECT_TRUE(Checked(71627));
    }
}

TEST_F(EventRewards, TheRewardEntriesAreDrawnInTheirList) {
    auto area = [&](const CGUIListBoxMCol* l) {
        // A frame is drawn first so that the pixels match the current list. The right and bottom
        // edges are exclusive.
        RenderFrame();
        std::vector<uint16_t> px;
        for (int y = l->m_rcBoundingBox.top; y < l->m_rcBoundingBox.bottom; ++y)
            for (int x = l->m_rcBoundingBox.left; x < l->m_rcBoundingBox.right; ++x) px.push_back(Px(x, y));
        return px;
    };
    // With a kind 200 row alone the point list stays empty, which gives the background to compare
    // with. The second capture follows the same opening, so the drawn entry is what should differ.
    LoadRewards({{1, 200, 8800401, 5}});
    OpenEventRankingWindow();
    const std::vector<uint16_t> empty = area(lists[0]);
    LoadRewards({{1, 100, 8800401, 5}});
    OpenEventRankingWindow();
    EXPECT_NE(area(lists[0]), empty) << "the point reward is drawn";
}

TEST_F(EventRewards, ATableWithoutRankingRewardsLeavesThatListEmpty) {
    LoadRewards({{1, 100, 8800401, 5}});
    OpenEventRankingWindow();
    ShowRankingRewards();
    EXPECT_TRUE(Items(71633).empty());
    EXPECT_TRUE(Shown(71633));
}

TEST_F(EventRewards, TheDonationIsRefusedAtAFullTotalAndOtherwiseOpensTheCountDialog) {
    // The odd size shows the rounding in the expected position: 501 / 2 is 250, so the dialog
    // lands at x 420, and 301 / 2 puts it at y 150.
    CGUIDialog* events = Window(73001, 0, 0, 501, 301);
    CGUIButton* donate = ButtonOf(events, 73922, 20, 250);
    CGUIDialog* count = MakeDialog(33000, 0, 0, 200, 100);
    CGUIStatic* prompt = nullptr;
    ASSERT_TRUE(count->AddStatic(33001, 10, 10, nullptr, 0, true, &prompt));
    CGUIButton* ok = ButtonOf(count, 33003, 10, 60);
    CGUIIMEEditBox* amount = EditOf(count, 33002, 10, 30);
    count->SetVisible(false);
    // The limit itself is refused: 300 gives the box and leaves the dialog hidden, while 299.9
    // still opens it.
    g_fDonationTotal = 300.0f;
    ClickOn(donate);
    EXPECT_EQ(BoxText(), T(1140506));
    EXPECT_FALSE(count->IsVisible());
    fixture::ResetMessageBox();
    g_fDonationTotal = 299.9f;
    ClickOn(donate);
    ASSERT_TRUE(count->IsVisible());
    EXPECT_EQ(ok->m_nKeptValue, 16);
    EXPECT_EQ(std::u16string(prompt->GetText()), T(1140503));
    EXPECT_EQ(amount->m_nByteLimit, 4);
    EXPECT_EQ(amount->m_nWidthLimit, 32);
    char16_t typed[8] = {};
    amount->GetText(typed);
    EXPECT_EQ(std::u16string(typed), u"1");
    EXPECT_EQ(count->m_x, 501 / 2 + 170);
    EXPECT_EQ(count->m_y, 301 / 2);
    EXPECT_TRUE(count->m_bFocus);
}

}  // namespace
