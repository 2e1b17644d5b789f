// The item results end to end through the loopback field server: items received (135), the
// storage (170, 171), pick-up and receive results (217), fishing (225), collecting (306), the
// item-work window's results (308-330) and the code dialog's reply (355): what the player is
// shown and hears, and what the client keeps.
#include "ItemMessagesFixture.h"

#include <cstring>

#include "data/CItemManager.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIButton.h"
#include "net/CFieldServer.h"
#include "protocol/CBossClock.h"
#include "support/ItemFileWriter.h"
#include "ui/NpcDialog.h"

namespace {

using namespace itemfix;

// Builds a small item file in memory and loads it into the global item manager, so that the
// expected lines can carry names. Ids left out of it, such as 6800002 and 8800999, serve the tests
// as items without a name. A failed assertion leaves only this function, but as SetUp is the
// caller, GoogleTest then skips the test body and still runs TearDown.
void LoadNames() {
    fixture::ItemFileWriter w;
    w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800005, u"Potion"));
    w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800006, u"Bread"));
    w.items.cat2.Append(fixture::MakeItem<ItemRec6800000>(6800001, u"Card"));
    w.items.cat14.Append(fixture::MakeItem<ItemRec8910000>(8910005, u"Scroll"));
    w.items.cat14.Append(fixture::MakeItem<ItemRec8910000>(9610005, u"Rune"));
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
}
// Loads a file without items over the tables of LoadNames. g_ItemManager is global and outlives
// the test, so names left in it would reach whichever test runs next. The result of the load is
// not checked.
void UnloadNames() {
    const auto empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

class ItemResults : public ItemMessagesTest {
protected:
    // Every id that a test of this class passes to T is in this list, including those reached
    // through a case table, such as the box ids of the fishing test. A new expectation through T
    // needs its id added here.
    ItemResults()
        : ItemMessagesTest({110021, 1012086, 1081001, 1140324, 1140325, 1140326, 1140327, 1140328, 1064138, 1064139,
                            1120002, 1120003, 1080106, 1080107, 300001, 300000, 1080137, 1073011, 1080118, 1080031,
                            1080117, 1080018, 1010111, 1074167, 1074230, 1074284, 1074169, 1042009, 1120020,
                            1120023, 1120022, 1120042, 1074112}) {}
    void SetUp() override {
        ItemMessagesTest::SetUp();
        LoadNames();
        // Zero entries filter no item: the catch test writes an item id into entry 0 to silence
        // that item, and the other tests count on nothing being filtered.
        std::memset(g_MyInfoState.m_anField150, 0, sizeof g_MyInfoState.m_anField150);
    }
    // Undoes the global state in the reverse order of SetUp, the base fixture last. Control 49418
    // is added by a single test, so it is looked up before it is removed; the dialog is global and
    // would otherwise keep the button for the next test.
    void TearDown() override {
        UnloadNames();
        g_BossClock.m_nDuration = 0;
        if (g_NpcDialog.FindControl(49418)) g_NpcDialog.RemoveControl(49418);
        ItemMessagesTest::TearDown();
    }
};

// The buffer starts zeroed and holds 64 characters, so a short text is terminated even if only its
// letters are written; the returned string ends at the first zero.
std::u16string EditText(const CGUIIMEEditBox* e) {
    char16_t out[64] = {};
    e->GetText(out, 64);
    return out;
}

// Body takes its size and then fields as offset, width and value. The offsets count from the start
// of the packet, whose first 12 bytes are the header, so 12 bytes of body cover offsets 12 to 23.
// Bytes 14 and 15 lie between kind and value and belong to no field.
Bytes Result217(uint8_t result, uint8_t kind, int32_t value, int32_t item) {
    return Body(12, {{12, 1, result}, {13, 1, kind}, {16, 4, value}, {20, 4, item}});
}

}  // namespace

TEST_F(ItemResults, AReceivedItemAddsAnOrangeLineNamedFromItsTable) {
    struct Case {
        int32_t id, count;
        std::vector<Line> lines;
    };
    // Id 0 and a negative id add no line at all, whatever the count. An unknown card still prints
    // with an empty name, which is why "got  x2" has two blanks in a row: the one before the name
    // and the one after it.
    const Case cases[] = {
        {0, 3, {}},
        {-5, 3, {}},
        {8800005, 3, {{u"got Potion x3", 255, 175, 0, 1600}}},
        {6800001, 1, {{u"got Card x1", 255, 175, 0, 1600}}},
        // A card the card table does not know still gets its line, without a name.
        {6800002, 2, {{u"got  x2", 255, 175, 0, 1600}}},
        {6999999, 4, {{u"got  x4", 255, 175, 0, 1600}}},
    };
    for (const Case& c : cases) {
        Reset();
        Deliver(135, Body(8, {{12, 4, c.id}, {16, 4, c.count}}));
        EXPECT_EQ(MainLines(), c.lines) << c.id;
    }
}

TEST_F(ItemResults, AStoragePageReplacesItsFortyRecordsAndTheMoneyIsSixtyFourBits) {
    // The page is laid out as page number at 12, forty records of 184 bytes from 16, and the page
    // value behind them: 16 + 40 * 184 = 7376, plus 4 bytes makes 7380. Taking off the 12 header
    // bytes gives the size of the body.
    Bytes page(7380 - 12, 0);
    // Takes packet offsets like Body does and subtracts the header itself. It writes into the page
    // in place, so whatever is not overwritten stays for the later deliveries in this test.
    auto put = [&](size_t at, int32_t v) { std::memcpy(&page[at - 12], &v, 4); };
    put(12, 3);
    put(16 + 184 * 0, 8800005);
    put(16 + 184 * 39, 8800006);
    put(7376, 77);
    g_MyInfoState.m_aStorage[3][1].nItemID = 1234;  // a record the page replaces with an empty one
    Deliver(170, page, true);
    EXPECT_EQ(g_MyInfoState.m_aStorage[3][0].nItemID, 8800005);
    EXPECT_EQ(g_MyInfoState.m_aStorage[3][1].nItemID, 0);
    EXPECT_EQ(g_MyInfoState.m_aStorage[3][39].nItemID, 8800006);
    EXPECT_EQ(g_anStoragePageValue[3], 77);
    EXPECT_EQ(g_anStorageTabExpiry[3], 77) << "the page value is the tab's time";
    EXPECT_EQ(g_anStorageTabExpiry[0], -1) << "another tab keeps its own";
    // Page numbers outside 0-4 change nothing.
    for (int32_t bad : {5, -1}) {
        // Record 0 now holds 8800006, so a page written in spite of its number would show: page 3
        // must still have 8800005 from the first delivery, and page 4, the last valid one, must
        // still be empty.
        put(12, bad);
        put(16, 8800006);
        Deliver(170, page, true);
        EXPECT_EQ(g_MyInfoState.m_aStorage[3][0].nItemID, 8800005) << bad;
        EXPECT_EQ(g_MyInfoState.m_aStorage[4][0].nItemID, 0) << bad;
    }
    // The fifth page has no tab: its value changes no tab's time.
    put(12, 4);
    put(7376, 55);
    Deliver(170, page, true);
    EXPECT_EQ(g_anStoragePageValue[4], 55);
    EXPECT_EQ(g_anStorageTabExpiry[3], 77);
    // Cut to 32 bits this amount would arrive as 1215752191, a believable sum, so only the
    // comparison with the full value shows that both halves were read.
    const int64_t money = 99999999999;  // above 32 bits
    Deliver(171, Body(8, {{12, 8, money}}));
    EXPECT_EQ(g_MyInfoState.m_i64StoreMoney, money);
}

// A page's time opens its tab to deposits and withdrawals: for good (-1) or until a date; a page
// without one (0) is closed. The first tab is open whatever its page says.
TEST_F(ItemResults, AStoragePagesTimeOpensOrClosesItsTab) {
    struct Case {
        int32_t page, time, unlocked;
    };
    // Only zero closes a tab: 5 opens tab 1 just as 2000000000 opens tab 2, so the time is not
    // weighed against a clock here. Tabs 2 and 3 are also tried with 0, and page 0 with 0 stays
    // open.
    const Case cases[] = {{1, -1, 1}, {2, 2000000000, 1}, {3, 0, 0}, {2, 0, 0}, {1, 5, 1}, {0, 0, 1}};
    Bytes body(7380 - 12, 0);
    auto put = [&](size_t at, int32_t v) { std::memcpy(&body[at - 12], &v, 4); };
    for (const Case& c : cases) {
        // Tabs 1 to 3 start at the opposite of the expected value, so a match proves that the
        // message wrote it. Tab 0 is left out of the loop: it has to be open before and after its
        // own page arrives.
        for (int t = 1; t < 4; ++t) g_MyInfoState.m_anStorageUnlocked[t] = 1 - c.unlocked;
        put(12, c.page);
        put(7376, c.time);
        Deliver(170, body, true);
        EXPECT_EQ(g_MyInfoState.m_anStorageUnlocked[c.page], c.unlocked) << c.page << " " << c.time;
        for (int t = 1; t < 4; ++t)
            if (t != c.page) EXPECT_EQ(g_MyInfoState.m_anStorageUnlocked[t], 1 - c.unlocked) << "tab " << t << " keeps its own";
    }
}

TEST_F(ItemResults, PickupResultsShowTheirNoticesAndPlayThePickupSound) {
    struct Case {
        uint8_t result, kind;
        int32_t value, item;
        std::u16string box;  // empty: no box
        bool sound;
        int32_t presentation;
    };
    // Under result 1 the kind picks the notice: kind 1 prints the value, kind 4 prints item and
    // value together, and kind 9 opens a presentation in place of a box. The sound belongs to
    // result 1 alone; result 55 with kind 9 opens its presentation silently, and with kind 8 it
    // does nothing.
    const Case cases[] = {
        {0, 1, 0, 0, T(110021), false, 0},
        {1, 1, 25, 0, u"value 25", true, 0},
        {1, 2, 0, 0, T(1012086), true, 0},
        {1, 3, 0, 0, T(1081001), true, 0},
        {1, 9, 0, 0, u"", true, 4300001},
        {1, 4, 7, 8800006, u"got Bread x7", true, 0},
        {55, 9, 0, 0, u"", false, 4300113},
        {55, 8, 0, 0, u"", false, 0},
    };
    for (const Case& c : cases) {
        Reset();
        Deliver(217, Result217(c.result, c.kind, c.value, c.item));
        // A label for failure messages that tells the cases apart: result 55 with kind 9 prints as
        // 5509, result 1 with kind 4 as 104.
        const int line = c.result * 100 + c.kind;
        if (c.box.empty()) {
            EXPECT_FALSE(fixture::MessageBoxShown()) << line;
        } else {
            EXPECT_TRUE(fixture::MessageBoxShows(31102)) << line;
            EXPECT_EQ(fixture::MessageBoxText(), c.box) << line;
        }
        EXPECT_EQ(Played(405), c.sound) << line;
        EXPECT_EQ(g_EventCeremonyPanel.m_nKind, c.presentation) << line;
        EXPECT_EQ(g_EventCeremonyPanel.m_Dialog.IsVisible(), c.presentation != 0) << line;
        // The two presentations keep separate flags and timers. A message starts one pair at 240
        // and must leave the other at zero, and a message without a presentation leaves both at
        // zero.
        const StageItemEvents& s = g_MyStage.m_ItemEvents;
        EXPECT_EQ(s.bPresentA, c.presentation == 4300001 ? 1 : 0) << line;
        EXPECT_EQ(s.nPresentTimerA, c.presentation == 4300001 ? 240 : 0) << line;
        EXPECT_EQ(s.bPresentB, c.presentation == 4300113 ? 1 : 0) << line;
        EXPECT_EQ(s.nPresentTimerB, c.presentation == 4300113 ? 240 : 0) << line;
    }
}

TEST_F(ItemResults, ResultSeventySevenPutsTheItemInTheResultSlot) {
    CGUIDialog& w = ItemWindow();
    // Fills the five input slots with different third values, 1 to 5, so that none of them can be
    // mistaken for the 12 expected in the result slot.
    for (int id = 800001; id <= 800005; ++id) w.GetSlot(id)->SetSlot(8800005, 4, id - 800000);
    // The kind byte does not select a case here: its 12 comes back as the third value of slot
    // 800006, next to the item id from the message. The five input slots must be emptied in the
    // same step.
    Deliver(217, Result217(77, 12, 0, 8800006));
    ExpectSlot(w, 800006, 8800006, 4, 12);
    for (int id = 800001; id <= 800005; ++id) ExpectSlot(w, id, -1, -1, -1);
    EXPECT_TRUE(Played(405));
}

TEST_F(ItemResults, EventResultsWriteTheEventFlagsBannerAndClock) {
    StageItemEvents& s = g_MyStage.m_ItemEvents;
    struct Case {
        uint8_t kind;
        uint8_t flagA, flagB;
        int32_t counter;
        std::u16string banner;
        uint8_t timerFlag;
    };
    // Both flags are preset to 1, so a 0 in flagA or flagB means that the kind cleared it. Kind 12
    // leaves the two flags alone but still clears the timer flag, which of these kinds only 7 has
    // set afterwards. Kinds 3 and 5 start the counter at 320, while the kinds with a banner leave
    // it at 0.
    const Case cases[] = {
        {1, 0, 0, 0, T(1140324), 0}, {2, 0, 0, 0, T(1140325), 0}, {3, 0, 1, 320, u"", 0},
        {5, 0, 1, 320, u"", 0},      {7, 0, 1, 0, u"", 1},         {9, 1, 0, 0, T(1140326), 0},
        {11, 1, 0, 0, T(1140328), 0}, {12, 1, 1, 0, u"", 0},
    };
    for (const Case& c : cases) {
        Reset();
        s.bEventFlagA = s.bEventFlagB = 1;
        s.bEventTimerFlag = 1;
        g_BossClock.m_nDuration = 0;
        // The same 66 and 30 go out with every kind, to show that only the timed ones use them.
        // There 66 becomes the event value, and the item field carries seconds instead of an item:
        // 30 becomes 30000 for the boss clock.
        Deliver(217, Result217(101, c.kind, 66, 30));
        EXPECT_EQ(s.bEventFlagA, c.flagA) << int(c.kind);
        EXPECT_EQ(s.bEventFlagB, c.flagB) << int(c.kind);
        EXPECT_EQ(s.nEventCounter, c.counter) << int(c.kind);
        EXPECT_EQ(std::u16string(Seq2().m_szSeq2Text), c.banner) << int(c.kind);
        EXPECT_EQ(Seq2().m_nSeq2Step, c.banner.empty() ? 0 : 2) << int(c.kind);
        EXPECT_EQ(s.bEventTimerFlag, c.timerFlag) << int(c.kind);
        const bool timed = c.kind >= 6 && c.kind <= 8;
        EXPECT_EQ(s.nEventValue, timed ? 66 : 0) << int(c.kind);
        EXPECT_EQ(g_BossClock.m_nDuration, timed ? CBossClock::Duration(30000) : 0) << int(c.kind);
        EXPECT_EQ(Played(405), timed) << int(c.kind);
    }
}

TEST_F(ItemResults, TheSwitchResultShowsAndHidesTheNpcDialogsButton) {
    CGUIButton* button = nullptr;
    ASSERT_TRUE(g_NpcDialog.AddTextButton(49418, 0, 0, u"b", false, &button));
    // Hidden first, so that the visible button after kind 1 is the work of the message. Kind 2
    // then has to take back both the button and the flag, with a banner text of its own.
    button->SetVisible(false);
    Deliver(217, Result217(102, 1, 0, 0));
    EXPECT_TRUE(button->GetVisible());
    EXPECT_EQ(g_MyStage.m_ItemEvents.bSwitchFlag, 1);
    EXPECT_EQ(std::u16string(Seq2().m_szSeq2Text), T(1064138));
    EXPECT_EQ(Seq2().m_nSeq2Step, 2);
    Deliver(217, Result217(102, 2, 0, 0));
    EXPECT_FALSE(button->GetVisible());
    EXPECT_EQ(g_MyStage.m_ItemEvents.bSwitchFlag, 0);
    EXPECT_EQ(std::u16string(Seq2().m_szSeq2Text), T(1064139));
}

TEST_F(ItemResults, TheItemWorkResultsShowTheirLinesAndMoveTheResult) {
    struct Case {
        uint16_t id;
        int32_t result;
        Line line;
    };
    // Green lines report success and red ones failure, but the results are read differently per
    // message. For 310 a result of 4 counts as success. For 318 both 0 and 2 are failures with
    // their own texts, and other values, even -3, are successes. For 313 the success line carries
    // the name of the item at offset 16.
    const Case cases[] = {
        {308, 1, {T(1120002), 50, 255, 50, 1000}},  {308, 0, {T(1120003), 255, 0, 0, 1000}},
        {310, 4, {T(1080106), 50, 255, 50, 1000}},  {310, 0, {T(1080107), 255, 0, 0, 1000}},
        {318, 0, {T(1080118), 255, 0, 0, 1000}},    {318, 2, {T(1080031), 255, 0, 0, 1000}},
        {318, 1, {T(1080117), 50, 255, 50, 1000}},  {318, -3, {T(1080117), 50, 255, 50, 1000}},
        {313, 0, {T(1073011), 255, 0, 0, 1000}},    {313, 1, {u"named Scroll", 50, 255, 50, 1000}},
    };
    for (const Case& c : cases) {
        Reset();
        Deliver(c.id, Body(8, {{12, 4, c.result}, {16, 4, 8910005}}));
        EXPECT_EQ(MainLines(), std::vector<Line>{c.line}) << c.id << " " << c.result;
    }
    // The names of 313 come from the scroll table's two ranges only.
    for (const auto& [id, name] : {std::pair{9610005, u"named Rune"}, std::pair{8800005, u"named "}}) {
        Reset();
        // 8800005 has a name in the loaded tables, "Potion", yet the line ends after "named "
        // because 313 does not look in the table that holds it.
        Deliver(313, Body(8, {{12, 4, 1}, {16, 4, id}}));
        EXPECT_EQ(MainLines(), (std::vector<Line>{{name, 50, 255, 50, 1000}})) << id;
    }
}

TEST_F(ItemResults, AnUpgradeAnswerMovesThePendingItemIntoTheResultSlot) {
    CGUIDialog& w = ItemWindow();
    RegisterWindowModes(false);
    // The two modes differ in the captions only: 500009 puts the three texts back to their
    // defaults, 500010 leaves them as they were. The slots and the pending record are treated
    // alike in both.
    for (int mode : {500009, 500010}) {
        OpenMode(mode);
        w.GetSlot(800001)->SetSlot(8800005, 3, 1);
        w.GetSlot(800002)->SetSlot(8800006, 3, 9);
        for (int id : {800009, 800010, 800013}) w.GetStatic(id)->SetText(u"kept");
        g_NpcServicePending.bUpgrade = 1;
        g_NpcServicePending.anValue[0] = 5;
        // A result of 0 is the failure line, yet the item still moves. Its id comes from the
        // message, 8800007, while the other two values, 3 and 9, are those that slot 800002 held;
        // both input slots end up empty.
        Deliver(310, Body(8, {{12, 4, 0}, {16, 4, 8800007}}));
        ExpectSlot(w, 800003, 8800007, 3, 9);
        ExpectSlot(w, 800001, -1, -1, -1);
        ExpectSlot(w, 800002, -1, -1, -1);
        const bool reset = mode != 500010;
        EXPECT_EQ(StaticText(w, 800009), reset ? T(300001) : u"kept") << mode;
        EXPECT_EQ(StaticText(w, 800010), reset ? T(300000) : u"kept") << mode;
        EXPECT_EQ(StaticText(w, 800013), reset ? T(1080137) : u"kept") << mode;
        EXPECT_EQ(g_NpcServicePending.bUpgrade, 0);
        EXPECT_EQ(g_NpcServicePending.anValue[0], 0);
    }
    // Without a pending upgrade only the line changes; a success empties slot 800002 anyway.
    w.GetSlot(800002)->SetSlot(8800006, 3, 9);
    // Empties the result slot that the loop filled, since otherwise a leftover 8800007 would look
    // like a move made without a pending upgrade.
    w.GetSlot(800003)->SetSlot(-1, -1, -1);
    Deliver(310, Body(8, {{12, 4, 1}, {16, 4, 8800007}}));
    ExpectSlot(w, 800003, -1, -1, -1);
    ExpectSlot(w, 800002, -1, -1, -1);
}

TEST_F(ItemResults, ACombinationAnswerTakesOverTheSecondSlot) {
    CGUIDialog& w = ItemWindow();
    // The option index decides over caption 800013 alone: -1, no option chosen, restores its
    // default text, while 2 keeps what it shows. Slots and caption 800009 change either way.
    for (int32_t option : {-1, 2}) {
        w.GetSlot(800002)->SetSlot(8800006, 3, 9);
        w.GetStatic(800013)->SetText(u"kept");
        g_NpcServicePending.bCombination = 1;
        g_NpcServicePending.nOptionIndex = option;
        // Message 318 names no item, so the result slot has to take the complete contents of slot
        // 800002: 8800006, 3 and 9.
        Deliver(318, Body(4, {{12, 4, 1}}));
        ExpectSlot(w, 800003, 8800006, 3, 9);
        ExpectSlot(w, 800002, -1, -1, -1);
        EXPECT_EQ(StaticText(w, 800009), T(300001));
        EXPECT_EQ(StaticText(w, 800013), option == -1 ? T(1080018) : u"kept");
        EXPECT_EQ(g_NpcServicePending.bCombination, 0);
    }
    // A hidden window keeps its slots.
    w.m_bVisible = false;
    // The request stays pending as well as the slots: an answer that finds the window hidden is
    // not used up.
    g_NpcServicePending.bCombination = 1;
    w.GetSlot(800002)->SetSlot(8800005, 3, 2);
    Deliver(318, Body(4, {{12, 4, 1}}));
    ExpectSlot(w, 800002, 8800005, 3, 2);
    EXPECT_EQ(g_NpcServicePending.bCombination, 1);
}

TEST_F(ItemResults, ResultOneOf330ClosesTheItemWorkWindow) {
    CGUIDialog& w = ItemWindow();
    w.GetSlot(800001)->SetSlot(8800005, 3, 1);
    // Result 2 is sent first to show that an answer other than 1 leaves the window open and raises
    // no box.
    Deliver(330, Body(4, {{12, 4, 2}}));
    EXPECT_TRUE(w.IsVisible());
    EXPECT_FALSE(fixture::MessageBoxShown());
    Deliver(330, Body(4, {{12, 4, 1}}));
    EXPECT_FALSE(w.IsVisible());
    ExpectSlot(w, 800001, -1, -1, -1);
    EXPECT_EQ(fixture::MessageBoxText(), T(1010111));
}

TEST_F(ItemResults, TheCodeDialogReplySetsItsStateAndClearsTheCode) {
    CGUIDialog& d = Dialog(36018);
    CGUIIMEEditBox* edits[2] = {};
    // The two edit boxes get ids 36019 and 36021, the step being two.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(d.AddIMEEditBox(36019 + 2 * i, u"", 20, 85, 42, 90, 85, 13, false, &edits[i]));
    }
    struct Case {
        int32_t result;
        int box;  // 0: none
        std::u16string text;
        int32_t state;
    };
    // Only result 0 leaves the state at 0; the others set -1, even the unknown 9, which shows no
    // box. Result 1 uses box 36027 and not the common 31102.
    const Case cases[] = {
        {0, 31102, T(1074167), 0},  {1, 36027, T(1074230), -1}, {2, 31102, T(1074284), -1},
        {3, 31102, T(1074169), -1}, {4, 31102, T(1042009), -1}, {9, 0, u"", -1},
    };
    for (const Case& c : cases) {
        Reset();
        // 7 is neither of the two expected states, so both 0 and -1 prove a write.
        g_MyStage.m_ItemEvents.nCodeDialogState = 7;
        std::u16string code = u"ABCD";
        std::copy(code.begin(), code.end(), g_MyStage.m_ItemEvents.szCode);
        for (CGUIIMEEditBox* e : edits) e->SetText(u"typed");
        Deliver(355, Body(4, {{12, 4, c.result}}));
        EXPECT_EQ(g_MyStage.m_ItemEvents.nCodeDialogState, c.state) << c.result;
        if (c.box) {
            EXPECT_TRUE(fixture::MessageBoxShows(c.box)) << c.result;
            EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.result;
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown()) << c.result;
        }
        // Only result 2 wipes the stored code and both edit boxes; the other answers leave the
        // typed text in place.
        const bool cleared = c.result == 2;
        EXPECT_EQ(g_MyStage.m_ItemEvents.szCode[0], cleared ? u'\0' : u'A') << c.result;
        for (CGUIIMEEditBox* e : edits) EXPECT_EQ(EditText(e), cleared ? u"" : u"typed") << c.result;
    }
}

namespace {

// The meaning of value depends on the stage: for stage 3 it is the caught item, for stage 0 the
// reason why the line came in.
Bytes Fishing(int32_t index, int32_t value, uint8_t stage) {
    return Body(12, {{12, 4, index}, {16, 4, value}, {20, 1, stage}});
}
Bytes Collect(int32_t index, int32_t value) { return Body(8, {{12, 4, index}, {16, 4, value}}); }

}  // namespace

// The local player bites, misses and catches; a catch is announced unless it is filtered, and
// its sound plays only for a named item.
TEST_F(ItemResults, TheLocalPlayerFishesThroughBiteMissAndCatch) {
    Deliver(225, Fishing(statefix::kMe, 8800005, 2));  // a catch before any bite: nothing
    EXPECT_EQ(me.m_nFishingBite, 0);
    EXPECT_EQ(me.m_chFishingNextState, 0);
    // The global stage follows the message even though the player, who has no bite yet, ignores
    // it.
    EXPECT_EQ(g_byFishingStage, 2);
    Deliver(225, Fishing(statefix::kMe, 0, 1));
    EXPECT_EQ(me.m_chFishingState, 1);
    // The roll is random within 1 to 3, so only its range can be checked.
    EXPECT_GE(me.m_chFishingRoll, 1);
    EXPECT_LE(me.m_chFishingRoll, 3);
    EXPECT_FLOAT_EQ(me.m_fBobberOffset, -30.0f);
    EXPECT_EQ(me.GetAction(), 12);
    EXPECT_TRUE(Played(479));
    Deliver(225, Fishing(statefix::kMe, 0, 2));
    EXPECT_EQ(me.m_chFishingNextState, 2);
    EXPECT_EQ(me.m_nFishingWait, 280);
    EXPECT_EQ(me.GetAction(), 10);
    EXPECT_EQ(MainLines(), (std::vector<Line>{{T(1120022), 255, 0, 0, 1600}}));
    EXPECT_TRUE(Played(481));
    struct Catch {
        int32_t item;
        bool filtered, announced;
    };
    // The three catches differ in one condition each: 8800005 has a name and is not filtered,
    // 8800006 has a name but is filtered, 8800999 has no name. Each of them is still stored as the
    // bite and starts the wait of 280; only line and sound depend on the condition.
    for (const Catch c : {Catch{8800005, false, true}, Catch{8800006, true, false}, Catch{8800999, false, false}}) {
        Reset();
        g_MyInfoState.m_anField150[0] = c.filtered ? c.item : 0;
        Deliver(225, Fishing(statefix::kMe, c.item, 3));
        EXPECT_EQ(me.m_nFishingBite, c.item);
        EXPECT_EQ(me.m_chFishingNextState, 3);
        EXPECT_EQ(me.m_nFishingWait, 280);
        EXPECT_EQ(me.GetAction(), 10);
        EXPECT_EQ(MainLines().size(), c.announced ? 1u : 0u) << c.item;
        EXPECT_EQ(Played(480), c.announced) << c.item;
    }
}

TEST_F(ItemResults, PullingTheLineInResetsTheFishingAndShowsItsReason) {
    struct Case {
        int32_t value;
        int box;  // text id, 0 none
    };
    for (const Case c : {Case{-1, 1120020}, Case{-2, 1120023}, Case{-3, 110021}, Case{7, 0}}) {
        Reset();
        // Every field starts away from zero, so the zeros below prove a reset. Value 7 gives no
        // reason but resets just the same.
        me.m_chFishingState = 2, me.m_chFishingRoll = 3, me.m_fBobberOffset = -12.0f;
        me.m_nFishingBite = 8800005, me.m_nFishingWait = 100;
        Deliver(225, Fishing(statefix::kMe, c.value, 0));
        EXPECT_EQ(me.m_chFishingState, 0);
        EXPECT_EQ(me.m_chFishingRoll, 0);
        EXPECT_FLOAT_EQ(me.m_fBobberOffset, 0.0f);
        EXPECT_EQ(me.m_nFishingBite, 0);
        EXPECT_EQ(me.m_nFishingWait, 0);
        EXPECT_EQ(me.GetAction(), 0);
        if (c.box) {
            EXPECT_EQ(fixture::MessageBoxText(), T(c.box)) << c.value;
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown()) << c.value;
        }
    }
    // The local player out of use takes nothing.
    me.m_bActive = false;
    // The loop has left the state at 0, and an active player would go to 1 on this bite.
    Deliver(225, Fishing(statefix::kMe, 0, 1));
    EXPECT_EQ(me.m_chFishingState, 0);
    me.m_bActive = true;
}

// Another player: only the first slot of its index fishes, silently, its sounds at its place.
TEST_F(ItemResults, AnotherPlayersFishingChangesItsFirstSlotOnly) {
    // Slots 2 and 5 both carry the index kOther, which makes it visible that the search stops at
    // the first match.
    Deliver(225, Fishing(statefix::kOther, 0, 1));
    EXPECT_EQ(Slot(2).m_byActivity, 1);
    EXPECT_GE(Slot(2).m_chFishingRoll, 1);
    EXPECT_FLOAT_EQ(Slot(2).m_fBobberOffset, -30.0f);
    EXPECT_EQ(Slot(5).m_byActivity, 0);
    EXPECT_EQ(Slot(5).m_chFishingRoll, 0);
    EXPECT_TRUE(Played(479));
    Deliver(225, Fishing(statefix::kOther, 0, 2));
    EXPECT_EQ(Slot(2).m_byResumeActivity, 2);
    EXPECT_EQ(Slot(2).m_nShowItemTime, 280);
    EXPECT_TRUE(MainLines().empty());
    Deliver(225, Fishing(statefix::kOther, 8800005, 3));
    EXPECT_EQ(Slot(2).m_nShowItemID, 8800005);
    EXPECT_TRUE(MainLines().empty()) << "another's catch is not announced";
    EXPECT_TRUE(Played(480));
    EXPECT_EQ(g_byFishingStage, 0) << "the HUD's copy is the local player's";
}

TEST_F(ItemResults, TheLocalPlayerCollectsOnlyTheItemsOfTheCollectingRanges) {
    Deliver(306, Collect(statefix::kMe, 8920100));  // not collecting yet: nothing
    EXPECT_EQ(me.m_nMiningTarget, 0);
    Deliver(306, Collect(statefix::kMe, 1));
    EXPECT_EQ(me.m_chMiningMode, 1);
    EXPECT_EQ(me.m_bMiningDone, 1);
    EXPECT_EQ(me.GetAction(), 12);
    EXPECT_EQ(g_byCollectState, 1);
    // The ids lie right beside the accepted ones: 8920010 and 8920922 enclose the range 8920011 to
    // 8920921, and 8980043 is one below 8980044. A limit that is off by one fails here or in the
    // next loop.
    for (int32_t ignored : {6, 8920010, 8920922, 8980043}) {
        Deliver(306, Collect(statefix::kMe, ignored));
        EXPECT_EQ(me.m_nMiningTarget, 0) << ignored;
    }
    // Level 3 is the first that sets m_bMiningQuiet; at level 2 it stays 0.
    for (const auto& [level, heavy] : {std::pair{2, 0}, std::pair{3, 1}}) {
        me.m_byLevel = static_cast<uint8_t>(level);
        for (int32_t item : {8920011, 8920921, 8980044}) {
            // Without this the target and the 40 strikes of the previous item would satisfy the
            // checks of the next.
            me.m_nMiningTarget = 0, me.m_nMiningStrikes = 0;
            Deliver(306, Collect(statefix::kMe, item));
            EXPECT_EQ(me.m_nMiningTarget, item);
            EXPECT_EQ(me.m_nMiningStrikes, 40);
            EXPECT_EQ(me.m_bMiningQuiet, heavy) << level;
        }
    }
    Deliver(306, Collect(statefix::kMe, -2));
    Deliver(306, Collect(statefix::kMe, 4));
    // The whole list is compared, and nothing was reset since the start of the test, so this also
    // shows that the start and the accepted items wrote no line. Neither -2 nor 4 ends the
    // collecting, unlike 5 and -1 below.
    EXPECT_EQ(MainLines(), (std::vector<Line>{{T(1120042), 255, 0, 0, 1000}, {T(110021), 255, 0, 0, 1000}}));
    EXPECT_EQ(me.m_chMiningMode, 1);
    Deliver(306, Collect(statefix::kMe, 5));
    EXPECT_EQ(fixture::MessageBoxText(), T(1074112));
    EXPECT_EQ(me.m_chMiningMode, 0);
    EXPECT_EQ(me.m_bMiningDone, 0);
    EXPECT_EQ(g_byCollectState, 0);
    Deliver(306, Collect(statefix::kMe, 1));
    Deliver(306, Collect(statefix::kMe, -1));
    EXPECT_EQ(me.m_chMiningMode, 0);
    EXPECT_EQ(me.GetAction(), 0);
    EXPECT_EQ(g_byCollectState, 0);
}

// Every slot of another player's index follows; its stop leaves the stage at 0xFF.
TEST_F(ItemResults, AnotherPlayersCollectingChangesEverySlotOfItsIndex) {
    Deliver(306, Collect(statefix::kOther, 1));
    for (int slot : {2, 5}) {
        EXPECT_EQ(Slot(slot).m_chMiningMode, 1) << slot;
        EXPECT_EQ(Slot(slot).m_bMiningHeld, 1) << slot;
        EXPECT_EQ(Slot(slot).GetAction(), 12) << slot;
    }
    EXPECT_EQ(Slot(8).m_chMiningMode, 0);
    Deliver(306, Collect(statefix::kOther, 8980044));  // the local player's extra item only
    EXPECT_EQ(Slot(2).m_nMiningTarget, 0);
    Deliver(306, Collect(statefix::kOther, 8920500));
    for (int slot : {2, 5}) {
        EXPECT_EQ(Slot(slot).m_nMiningTarget, 8920500) << slot;
        // For another player the 40 goes into m_nMiningRepeat, where the local player uses
        // m_nMiningStrikes.
        EXPECT_EQ(Slot(slot).m_nMiningRepeat, 40) << slot;
    }
    Deliver(306, Collect(statefix::kOther, 4));
    EXPECT_EQ(Slot(2).m_chMiningMode, 1);
    Deliver(306, Collect(statefix::kOther, -1));
    for (int slot : {2, 5}) {
        // The stopped mode reads as -1 here because the field is signed, while the local player's
        // stop gives 0.
        EXPECT_EQ(Slot(slot).m_chMiningMode, -1) << slot;
        EXPECT_EQ(Slot(slot).m_bMiningHeld, 0) << slot;
        EXPECT_EQ(Slot(slot).GetAction(), 0) << slot;
    }
    EXPECT_EQ(g_byCollectState, 0);
    EXPECT_TRUE(MainLines().empty());
}
