// The integrated event window: the page table's shown rows place their buttons one under another
// and the open row's panel shows at its spot; the day-count reward page (941) fills its slots and
// its claim button by the milestones; the list page (957) lists the entries that hold an item; the
// value page (852) keeps its value; the calendar marks the days the list page calls claimed; the donation page's gauge is read back from the back buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "ui/events/minigames/Attendance.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/jD3DDevice.h"
#include "platform/Clock.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameListRecords.h"
#include "stage/MyStage.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/GuiHarness.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace {

// Builds the event window as a bare dialog with hidden controls, loads small page and reward
// tables through the real loaders, hands g_MyStage raw message bytes, and reads the outcome from
// the controls or the drawn pixels. A row with value 1 in the page table is the open page, and
// several handlers act differently depending on it, so a test calls Table before it applies a
// message. Reward tests also need RewardPage and Rewards beforehand. The stage, the table pointer
// and the page flags are shared by all tests, so the fixture sets them at the start and puts them
// back at the end.
struct PageRow {
    int32_t button, value;
    uint8_t shown;
};

// Owns the two tables it loads, while g_MyStage and g_pInterGrationEventUIInfoTbl only borrow
// them. The pointer found at the start is kept in previous and restored.
class EventWindowLayout : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        previous = g_pInterGrationEventUIInfoTbl;
        ClearPageAskedFlags();
        g_MyStage.m_nEventValuePage = 0;
        d = MakeDialog(73001, 0, 0, 600, 400);
        // The buttons start hidden at y 120, a height that the layout doesn't give to any row in
        // these tests, so a button still at 120 was left alone.
        for (int id : {73003, 73004, 73005, 73012, 73014, 73015, 73922, 71736}) {
            CGUIButton* b = nullptr;
            d->AddButton(id, 14, 120, nullptr, 0, true, &b);
            b->SetVisible(false);
        }
        for (int id : {73901, 73902, 73903, 73904, 73905, 73907, 73921, 73923, 73924}) {
            d->AddStatic(id, 0, 0, nullptr, 0, true);
            d->FindControl(id)->SetVisible(false);
        }
        d->SetVisible(false);
    }
    void TearDown() override {
        // The stage's pointer is cleared before the table behind it is deleted. The page table
        // further down follows the same order: first the old pointer goes back, then the delete.
        // Tests that loaded no table delete null, which does nothing.
        g_MyStage.m_pDayRewardTbl = nullptr;
        delete rewards;
        g_MyStage.m_nDayRewardEvent = g_MyStage.m_nDayRewardDays = g_MyStage.m_nDayRewardLast = 0;
        g_MyStage.m_bDayRewardActive = 0;
        g_nCheckedDays = 0;
        g_GameListSprites.pDayCheck = nullptr;
        g_MyStage.m_fEventGauge = 0.0;
        g_MyStage.m_nEventCount = 0;
        g_MyStage.m_nEventGaugeItem = 0;
        strings.reset();
        g_pInterGrationEventUIInfoTbl = previous;
        delete table;
        ClearPageAskedFlags();
        g_MyStage.m_nEventValuePage = 0;
        GuiHarness::TearDown();
    }
    // Writes the rows as a table file and loads it, so the order and the types of the columns must
    // match what InterGrationEventUIInfoTbl reads. It overwrites the table pointer without freeing
    // it; a test that calls it again has to delete the earlier table first, as the value page's
    // loop does.
    void Table(const std::vector<PageRow>& rows) {
        fixture::TblWriter w({{5, "nID"}, {5, "nValue"}, {1, "byShown"}});
        for (const PageRow& r : rows) w.Row({int64_t{r.button}, int64_t{r.value}, int64_t{r.shown}});
        dir.Write("zKorea/Chart/tb_IntergrationEventUiInfo.tbl", w.Bytes());
        fixture::LoadFromFixtureFolder(dir.Path(), [this] {
            table = new InterGrationEventUIInfoTbl;
            ASSERT_TRUE(table->Load());
        });
        g_pInterGrationEventUIInfoTbl = table;
    }
    bool Shown(int id) { return d->FindControl(id)->GetVisible(); }
    int Y(int id) { return d->FindControl(id)->m_y; }
    // The value is at byte 12 and the flag at byte 16 of a 20-byte message; the first 12 bytes
    // stay zero.
    static std::vector<uint8_t> ValuePage(int32_t value, int32_t flag) {
        std::vector<uint8_t> r(20, 0);
        std::memcpy(r.data() + 12, &value, 4);
        std::memcpy(r.data() + 16, &flag, 4);
        return r;
    }

    // The reward rows: event number, milestone, item and count.
    struct RewardRow {
        int16_t event, milestone;
        int32_t item;
        uint8_t count;
    };
    void Rewards(const std::vector<RewardRow>& rows) {
        std::vector<fixture::TblColumn> cols = {{5, "nID"}, {3, "sEvent"}, {3, "sDay"}, {5, "nItem"}, {1, "byCount"}};
        // Eleven more byte columns fill up the record after the five that carry values; Row is
        // given only those five.
        for (int i = 0; i < 11; ++i) cols.push_back({1, "pad" + std::to_string(i)});
        fixture::TblWriter w(cols);
        // Ids are numbered from 1 in the order of the list, so the later of two rows for the same
        // milestone also has the higher id.
        int id = 1;
        for (const RewardRow& r : rows)
            w.Row({int64_t{id++}, int64_t{r.event}, int64_t{r.milestone}, int64_t{r.item}, int64_t{r.count}});
        dir.Write("zKorea/Chart/tb_ComeBackItem.tbl", w.Bytes());
        fixture::LoadFromFixtureFolder(dir.Path(), [this] {
            rewards = new ComebackItemTbl;
            ASSERT_TRUE(rewards->Load());
        });
        g_MyStage.m_pDayRewardTbl = rewards;
    }
    // The reward page's controls: the seven slots, the claim button and the date.
    void RewardPage() {
        for (int i = 0; i < 7; ++i) {
            d->AddSlot(71108 + i, 0, 0, 0, 32, 32, true);
            // A slot shows -1 until a reward is written to it, so an untouched slot and an emptied
            // one look the same to the tests.
            d->GetSlot(71108 + i)->SetSlot(-1, -1, -1);
        }
        CGUIButton* b = nullptr;
        d->AddButton(71106, 0, 0, nullptr, 0, true, &b);
        d->AddStatic(71149, 0, 0, nullptr, 0, true);
        // The text is there to be replaced: a test can then tell a cleared date from one that was
        // not touched.
        d->GetStatic(71149)->SetText(u"old date");
    }
    // Four 32-bit numbers follow 12 zero bytes: the event number at 12, the days reached at 16,
    // the last milestone claimed at 20 and the end time at 24.
    static std::vector<uint8_t> DayReward(int32_t event, int32_t days, int32_t last, int32_t end) {
        std::vector<uint8_t> r(28, 0);
        for (auto [at, v] : {std::pair{12, event}, {16, days}, {20, last}, {24, end}}) std::memcpy(r.data() + at, &v, 4);
        return r;
    }
    std::u16string Text(int id) { return d->GetStatic(id)->GetText(); }

    // Stays empty unless a test needs formatted text. TearDown resets it, so the string tables are
    // gone before the base fixture is taken down.
    std::optional<fixture::ScopedTextTables> strings;
    ComebackItemTbl* rewards = nullptr;
    fixture::FixtureDir dir{"eventwindow"};
    InterGrationEventUIInfoTbl* table = nullptr;
    InterGrationEventUIInfoTbl* previous = nullptr;
    CGUIDialog* d = nullptr;
};

}  // namespace

// The dialog is 600 by 400, so half its size is 300 and 200, and y loses 50 more. The buttons that
// are taken stand 42 pixels apart: 74, 116, 158. A skipped row leaves no gap, which is why 73014
// follows directly after 73004. Value 13 is still laid out, while 14 and -1 are not.
TEST_F(EventWindowLayout, TheWindowIsCentredFiftyUpAndTheShownRowsButtonsStack) {
    Table({{73003, 0, 1}, {73004, 1, 1}, {73005, 0, 0}, {73012, 14, 1}, {73014, 13, 1}, {73015, -1, 1}});
    g_MyStage.LayoutEventWindow();
    EXPECT_TRUE(d->IsVisible());
    EXPECT_EQ(d->m_x, GetScreenWidth() / 2 - 300);
    EXPECT_EQ(d->m_y, GetScreenHeight() / 2 - 200 - 50);
    // In id order: 73003, 73004 and 73014 are taken; 73005 is not shown, 73012 and 73015 are
    // out of the values laid out.
    const struct {
        int id;
        bool shown;
        int y;
        bool lit;
    } cases[] = {{73003, true, 74, false},  {73004, true, 116, true},  {73014, true, 158, false},
                 {73005, false, 120, false}, {73012, false, 120, false}, {73015, false, 120, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Shown(c.id), c.shown);
        EXPECT_EQ(Y(c.id), c.y);
        // The button of the open row, 73004 with value 1, is marked by holding its mouse-over
        // state.
        EXPECT_EQ(d->GetButton(c.id)->m_bMouseOver, c.lit);
    }
    // The open row's panel at its place; the donation page's extras stay for its own row.
    EXPECT_TRUE(Shown(73902));
    EXPECT_EQ(d->FindControl(73902)->m_x, 161);
    EXPECT_EQ(Y(73902), 47);
    for (int id : {73901, 73903, 73904, 73921, 73922, 73923, 73924}) EXPECT_FALSE(Shown(id)) << id;
}

// The stacking counts the rows taken and not the button ids, so 73014 as the only row stands at
// 74, the first position.
TEST_F(EventWindowLayout, TheOpenDonationRowShowsItsPanelWithItsCountsAndButton) {
    Table({{73014, 1, 1}});
    g_MyStage.LayoutEventWindow();
    for (int id : {73904, 73921, 73922, 73923, 73924}) EXPECT_TRUE(Shown(id)) << id;
    EXPECT_EQ(Y(73014), 74);
}

// The page counts as open through its table row or through g_bSPAttendPageAsked. Either one keeps
// the value, but only the row shows panel 73903. A flag other than 0 hides the button: 1 and 2
// both do. When neither opens the page, the 55 is dropped and the value stays 0.
TEST_F(EventWindowLayout, TheValuePageKeepsItsValueAndShowsItsButtonUnlessFlagged) {
    const struct {
        bool openRow, openFlag;
        int32_t flag;
        int32_t value;  // kept afterwards
        bool button, panel;
    } cases[] = {{true, false, 0, 55, true, true},  {true, false, 1, 55, false, true},
                 {false, true, 0, 55, true, false}, {false, true, 2, 55, false, false},
                 {false, false, 0, 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.openRow << c.openFlag << c.flag);
        Table({{73003, 0, 1}, {73005, c.openRow ? 1 : 0, 1}});
        g_MyStage.m_nEventValuePage = 0;
        g_bSPAttendPageAsked = c.openFlag;
        // A case that showed these would otherwise pass its visible state on to the next one, and
        // an expected false could not be trusted to come from the call.
        for (int id : {71736, 73903}) d->FindControl(id)->SetVisible(false);
        g_MyStage.ApplyEventValuePage(ValuePage(55, c.flag).data());
        EXPECT_EQ(g_MyStage.m_nEventValuePage, c.value);
        EXPECT_EQ(Shown(71736), c.button);
        EXPECT_EQ(Shown(73903), c.panel);
        if (c.panel) EXPECT_EQ(Y(73903), 47);
        // Each pass loads its own table, so this one is released here, after the global stops
        // pointing to it. Setting table to null keeps TearDown from deleting it twice.
        g_pInterGrationEventUIInfoTbl = previous;
        delete table;
        table = nullptr;
    }
}

// The page is open and the flag is 0, so without the movie the value 55 would be kept and the
// button shown. The message leaves nothing behind, not even after the playing flag is cleared.
TEST_F(EventWindowLayout, TheValuePageWaitsWhileAFlashMoviePlays) {
    Table({{73005, 1, 1}});
    g_MyStage.m_bFlashPlaying = 1;
    g_MyStage.ApplyEventValuePage(ValuePage(55, 0).data());
    g_MyStage.m_bFlashPlaying = 0;
    EXPECT_EQ(g_MyStage.m_nEventValuePage, 0);
    EXPECT_FALSE(Shown(71736));
}

// The state names event 4, so the row of event 5 is ignored and the slot for milestone 2 stays
// empty. Milestone 4 has no slot, so its item appears nowhere. Of the two rows for milestone 3 the
// second wins with item 8800133 and count 5. The reward for 30 is shown although only 6 days are
// reached.
TEST_F(EventWindowLayout, TheRewardPageFillsTheMilestonesSlotsTheLastRowOfEachWinning) {
    RewardPage();
    Rewards({{4, 1, 8800101, 2}, {4, 3, 8800103, 1}, {4, 3, 8800133, 5}, {5, 2, 8800502, 9}, {4, 30, 8800130, 1},
             {4, 4, 8800104, 1}});
    Table({{73004, 1, 1}});
    g_MyStage.ApplyDayRewardState(DayReward(4, 6, 3, 0).data());
    const struct {
        int slot, item, count;
    } cases[] = {{71108, 8800101, 2}, {71109, -1, -1},     {71110, 8800133, 5}, {71111, -1, -1},
                 {71112, -1, -1},     {71113, -1, -1},     {71114, 8800130, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(d->GetSlot(c.slot)->m_nShownId, c.item);
        EXPECT_EQ(d->GetSlot(c.slot)->m_nCount, c.count);
    }
    EXPECT_EQ(g_MyStage.m_nDayRewardDays, 6);
    EXPECT_EQ(g_MyStage.m_nDayRewardLast, 3);
    EXPECT_EQ(g_MyStage.m_bDayRewardActive, 1);
}

// The step is looked up from the last claim: after 3 comes 5, so 4 days hide the button and 5 show
// it; after 7 comes 15, so 14 is too few. A last claim of 4, which is no milestone, also moves on
// to a later one, and after 30 nothing is left to claim.
TEST_F(EventWindowLayout, TheClaimButtonShowsWhenTheNextMilestoneIsReached) {
    RewardPage();
    // The only row belongs to event 9 while the messages name event 4, so the button's state here
    // does not depend on there being a reward to show.
    Rewards({{9, 1, 8800901, 1}});
    Table({{73004, 1, 1}});
    const struct {
        int32_t days, last;
        bool shown;
    } cases[] = {{4, 3, false}, {5, 3, true},  {30, 15, true}, {40, 30, false}, {2, 1, true},
                 {1, 0, true},  {9, 4, true},  {3, 3, false},  {14, 7, false},  {15, 7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.days << " " << c.last);
        // Made visible before each message, so a case that expects false proves that the call hid
        // it.
        d->FindControl(71106)->SetVisible(true);
        g_MyStage.ApplyDayRewardState(DayReward(4, c.days, c.last, 0).data());
        EXPECT_EQ(Shown(71106), c.shown);
    }
}

TEST_F(EventWindowLayout, TheEndDateIsWrittenOrAnEndOfZeroStopsBeforeTheButton) {
    strings.emplace(std::vector<std::pair<int32_t, std::string>>{{1140428, "until %d.%d.%d"}},
                    std::vector<fixture::ChatBuffRow>{});
    RewardPage();
    Rewards({{9, 1, 8800901, 1}});
    Table({{73004, 1, 1}});
    // The open page with an end of 0: the date is cleared and button 73004 is left as it was.
    d->FindControl(73004)->SetVisible(false);
    g_MyStage.ApplyDayRewardState(DayReward(4, 2, 1, 0).data());
    EXPECT_EQ(Text(71149), u"");
    EXPECT_FALSE(Shown(73004));
    const int32_t end = 1800000000;
    // The expected date goes through the same local-time conversion, so the test gives the same
    // result in any time zone. The numbers are joined without leading zeros, as %d prints them.
    const plat::clock::LocalTime t = plat::clock::ToLocal(end);
    const std::string want = "until " + std::to_string(t.year) + "." + std::to_string(t.month) + "." + std::to_string(t.day);
    g_MyStage.ApplyDayRewardState(DayReward(4, 2, 1, end).data());
    EXPECT_EQ(Text(71149), std::u16string(want.begin(), want.end()));
    EXPECT_TRUE(Shown(73004));
}

TEST_F(EventWindowLayout, AnEventNumberOfZeroEmptiesThePageAndHidesItsButton) {
    RewardPage();
    Rewards({{4, 1, 8800101, 2}});
    // Not open: only the button follows the event number.
    Table({{73004, 0, 1}});
    d->FindControl(73004)->SetVisible(true);
    // Event 0 hides button 73004 even though the page is not open, and event 4 shows it again. The
    // open state is a separate matter and stays 0.
    g_MyStage.ApplyDayRewardState(DayReward(0, 5, 3, 0).data());
    EXPECT_FALSE(Shown(73004));
    EXPECT_EQ(d->GetSlot(71108)->m_nShownId, -1);
    g_MyStage.ApplyDayRewardState(DayReward(4, 5, 3, 0).data());
    EXPECT_TRUE(Shown(73004));
    EXPECT_EQ(g_MyStage.m_bDayRewardActive, 0) << "the page was not open";
    // Opened by its button: the event's end clears the counts and the open flag.
    g_bComebackPageAsked = true;
    // Set to a value other than 0 so that the clearing can be seen. The end time below is not 0
    // either, which keeps the early stop for a zero end out of this case.
    g_MyStage.m_nDayRewardDays = 5;
    g_MyStage.ApplyDayRewardState(DayReward(0, 5, 3, 1800000000).data());
    EXPECT_EQ(g_MyStage.m_nDayRewardDays, 0);
    EXPECT_FALSE(g_bComebackPageAsked);
    EXPECT_FALSE(Shown(73004));
}

TEST_F(EventWindowLayout, TheListPageListsTheEntriesThatHoldAnItem) {
    CGUIListBoxMCol* list = nullptr;
    ASSERT_TRUE(d->AddListBoxMCol(71682, 161, 47, 482, 100, 5, &list));
    // Kept controls survive a fill. The list must be marked like this, or it could go the same way
    // as 73990, which is added without the keep mark.
    list->m_bKeep = true;
    list->SetVisible(false);
    // A control the page added for itself goes with the next fill.
    d->AddStatic(73990, 0, 0, nullptr, 0, false);
    Table({{73003, 1, 1}});
    // 12 bytes come first, then 28 entries of 52 bytes up to byte 1468, then the 4-byte page
    // value: 1472 in all.
    std::vector<uint8_t> r(1472, 0);
    auto put = [&r](int at, int32_t v) { std::memcpy(r.data() + at, &v, 4); };
    // The first entry, one in the middle and the last. Entry 27 starts at 12 + 52 * 27 = 1416, so
    // a wrong entry size would show up there most clearly.
    for (int i : {0, 5, 27}) {
        put(12 + 52 * i, 100 + i);           // the day
        put(12 + 52 * i + 4, 8800000 + i);   // the first item
        put(12 + 52 * i + 16, 3);            // its count
        put(12 + 52 * i + 44, 600);          // the second duration
    }
    // Entries 9 and 10 carry an item of 0 and of -5. Neither may be listed, so an entry needs a
    // positive item.
    put(12 + 52 * 9 + 4, 0);
    put(12 + 52 * 10 + 4, -5);
    put(1468, 77);
    g_MyStage.ApplyEventListPage(r.data());
    ASSERT_EQ(list->m_List7.GetSize(), 3);
    const int want[] = {0, 5, 27};
    for (int k = 0; k < 3; ++k) {
        // The list is packed: its positions 0, 1 and 2 hold entries 0, 5 and 27, with nothing kept
        // for the gaps.
        const CalendarDayEntry* e = list->GetList7Item(k);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->sDay, 100 + want[k]);
        EXPECT_EQ(e->nItemA, 8800000 + want[k]);
        EXPECT_EQ(e->nCountA, 3);
        EXPECT_EQ(e->nDurationB, 600);
    }
    EXPECT_EQ(g_nCheckedDays, 77) << "the page value is the claimed days";
    EXPECT_EQ(list->m_nSelected, 0);
    EXPECT_EQ(d->FindControl(73990), nullptr);
    EXPECT_TRUE(list->GetVisible());
    EXPECT_TRUE(d->IsVisible());
    // A second message refills the list rather than adding to it.
    g_MyStage.ApplyEventListPage(r.data());
    EXPECT_EQ(list->m_List7.GetSize(), 3);
}

// The list page's value is the number of days already claimed: the calendar marks that many
// days, week by week above the rows, and never more than its 28.
TEST_F(EventWindowLayout, TheCalendarMarksTheDaysTheListPageCallsClaimed) {
    // Wide enough that a mark past the fourth week would still fall on the screen.
    d->SetSize(1000, 400);
    CGUIListBoxMCol* list = nullptr;
    ASSERT_TRUE(d->AddListBoxMCol(71682, 161, 47, 482, 100, 5, &list));
    list->m_bKeep = true;
    // A small sprite in a single colour, so one pixel is enough to tell whether a mark was drawn.
    g_GameListSprites.pDayCheck = Sprite({{6, 6, 0xFFFF00}});
    Table({{73003, 1, 1}});
    std::vector<uint8_t> r(1472, 0);
    auto put = [&r](int at, int32_t v) { std::memcpy(r.data() + at, &v, 4); };
    // All 28 entries hold an item, so the list has four full weeks and the rows end where the
    // position formula expects them.
    for (int i = 0; i < 28; ++i) {
        put(12 + 52 * i, i + 1);
        put(12 + 52 * i + 4, 8800000 + i);
    }
    // Mark k's top-left: week v = k / 7, x = L + 10 + 97 (k - 7v), y = the rows' end + -210, -120,
    // -28 or +63; the rows end three item heights down after four weeks.
    auto marked = [&](int k) {
        static constexpr int kE[4] = {-210, -120, -28, 63};
        // Day 9 falls in week 1 at column 2, so x is 10 + 97 * 2 = 204 from the left edge of the
        // list and y is 300 - 120 = 180 below its top. A mark for 28 has no week of its own; it is
        // looked for one column past the seventh of the last week, at 10 + 97 * 7 = 689.
        const int v = k < 28 ? k / 7 : 3;
        const int x = list->m_rcText.left + 10 + 97 * (k - 7 * v), y = list->m_rcText.top + 3 * 100 + kE[v];
        // Reads one pixel inside the mark's corner and compares it in the 16-bit form in which the
        // screen is read back.
        return Px(x + 1, y + 1) == fixture::Rgb565(0xFFFF00);
    };
    const struct {
        int32_t claimed;
        std::vector<int> marked, bare;
    } cases[] = {{0, {}, {0}}, {3, {0, 2}, {3}}, {9, {7, 8}, {9}}, {28, {21, 27}, {}}, {29, {27}, {28}}};
    for (const auto& c : cases) {
        // Only the page value changes between cases; the entries stay in the buffer. The marks
        // appear in the next frame, so the frame is rendered before any pixel is read.
        put(1468, c.claimed);
        g_MyStage.ApplyEventListPage(r.data());
        ASSERT_EQ(list->m_List7.GetSize(), 28);
        RenderFrame();
        for (int k : c.marked) EXPECT_TRUE(marked(k)) << c.claimed << " claimed, day " << k;
        for (int k : c.bare) EXPECT_FALSE(marked(k)) << c.claimed << " claimed, day " << k;
    }
}

TEST_F(EventWindowLayout, TheGaugeBarIsItsShareOf550PixelsAndItsLabelCountsInThreeStages) {
    strings.emplace(std::vector<std::pair<int32_t, std::string>>{{1140505, "%s|%s"}}, std::vector<fixture::ChatBuffRow>{});
    FillGUISprite(MyStage::kEventGaugeSprite, {{8, 6, 0xFF0000}});
    // The label must be visible beforehand, or the case that expects it hidden would prove
    // nothing.
    for (int id : {73921, 73923, 73924}) d->FindControl(id)->SetVisible(true);
    const uint16_t red = 0xF800;
    // The dialog is at (0, 0), 600 x 400: the bar starts at x 25, y 360.
    const struct {
        double t;
        int length;
        const char16_t* label;
        int labelX;
        bool labelShown;
    } cases[] = {{0.0, 0, u"0.00%", 190, true},       {50.0, 91, u"50.00%", 190, true},
                 {100.0, 183, u"100.00%", 190, true}, {100.5, 184, u"0.50%", 380, true},
                 {200.0, 366, u"100.00%", 380, true}, {250.25, 458, u"50.25%", 560, true},
                 {300.0, 550, nullptr, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        g_MyStage.m_fEventGauge = c.t;
        // Cleared to black before each drawing, so a pixel past the end of the bar reads 0 and a
        // longer bar from an earlier case can't remain.
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        g_MyStage.DrawEventGauge();
        m_device->EndScene();
        if (c.length > 0) {
            EXPECT_EQ(Px(25, 360), red);
            // The last pixel of the bar is at 25 + length - 1, and its bottom row is 365, since
            // the sprite is 6 high and starts at 360. The checks below look one pixel further each
            // way and expect black.
            EXPECT_EQ(Px(25 + c.length - 1, 365), red);
        }
        EXPECT_EQ(Px(25 + c.length, 360), 0) << "the bar ends at its length";
        EXPECT_EQ(Px(25, 366), 0) << "the bar is the sprite's height";
        EXPECT_EQ(Shown(73923), c.labelShown);
        // The case at 300 has a null label, so its text and position must not be compared.
        if (!c.labelShown) continue;
        EXPECT_EQ(Text(73923), c.label);
        EXPECT_EQ(d->FindControl(73923)->m_x, c.labelX);
        EXPECT_EQ(Y(73923), 385);
    }
}

// The count is split at 10000: 1234567 becomes 123 and 4567. For 42 the first part is 0 and the
// second is written without leading zeros. Both parts are strings in the format, so each is turned
// into text before it is inserted. The donated sum reads 0, as this test sets up no donated items.
TEST_F(EventWindowLayout, TheGaugesCountsAreTheDonatedItemsSumAndTheCountInTwoParts) {
    strings.emplace(std::vector<std::pair<int32_t, std::string>>{{1140505, "%s|%s"}}, std::vector<fixture::ChatBuffRow>{});
    for (int id : {73921, 73923, 73924}) d->FindControl(id)->SetVisible(true);
    g_MyStage.m_nEventCount = 1234567;
    g_MyStage.DrawEventGauge();
    EXPECT_EQ(Text(73924), u"123|4567");
    EXPECT_EQ(Text(73921), u"0");
    g_MyStage.m_nEventCount = 42;
    g_MyStage.DrawEventGauge();
    EXPECT_EQ(Text(73924), u"0|42");
}
