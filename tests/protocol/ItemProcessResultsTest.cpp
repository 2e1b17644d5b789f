// The item-processing window's answers end to end through the loopback field server (410, 466,
// 492, 569, 571): the result text, the result item in its slot, the input slots emptied and the
// waiting request forgotten, and the inventory's tab selected by a click of its radio button.
#include "ItemMessagesFixture.h"

#include <vector>

#include "gui/CGUIRadioButton.h"

namespace {

using namespace itemfix;

// The dialog callback is a plain function with no place for test state, so the clicks it hears are
// collected in this global list as pairs of event and control id. SetUp and TearDown empty it, and
// the table tests empty it again before each case, so that a comparison sees the clicks of one
// answer.
std::vector<std::pair<int, int>> g_InventoryEvents;
void RecordInventoryEvent(int event, int controlId, CGUIControl*) { g_InventoryEvents.push_back({event, controlId}); }

class ItemProcessResults : public ItemMessagesTest {
protected:
    // Each id listed here gets the text "T<id>", which the expectations build again with T(id). A
    // new expected text needs its id added here, or the table will not hold it.
    ItemProcessResults()
        : ItemMessagesTest({1070007, 1070008, 1070009, 300001, 300042, 1080135, 1080136, 1010111, 1074485, 1010153,
                            1010061, 1074099, 1010150, 110021, 1080138, 1010127, 1010109, 1080122, 1080123, 1080108,
                            1120005, 1080058, 1080139, 1080057}) {}
    void SetUp() override {
        ItemMessagesTest::SetUp();
        g_InventoryEvents.clear();
    }
    void TearDown() override {
        g_InventoryEvents.clear();
        ItemMessagesTest::TearDown();
    }
    // The inventory window with its two tab radios, the first selected.
    CGUIDialog& Inventory(bool visible = true) {
        CGUIDialog& d = Dialog(11000, visible);
        EXPECT_TRUE(d.AddRadioButton(11001, 1, 0, 0, nullptr, 0, true, true));
        EXPECT_TRUE(d.AddRadioButton(11002, 1, 30, 0, nullptr, 0, true, false));
        d.SetCallback(RecordInventoryEvent);
        return d;
    }
    // Each entry is offset, width and value. Offsets count from the start of the packet, whose
    // header takes 12 bytes, so the 12-byte body spans offsets 12 to 23.
    static Bytes Result(int32_t result, int32_t item, int32_t slot) {
        return Body(12, {{12, 4, result}, {16, 4, item}, {20, 4, slot}});
    }
};

using Events = std::vector<std::pair<int, int>>;

}  // namespace

TEST_F(ItemProcessResults, ModeFiveHundredEightMovesTheItemNowAtItsPlace) {
    CGUIDialog& w = ItemWindow();
    OpenMode(500008);
    // Page 1 of a slot is row 0 of the inventory array. Slot 800002 below points at page 1, index
    // 6 but still shows 8010005, so finding 8010009 in slot 800003 proves that the id is read from
    // the inventory and not copied from the slot.
    g_MyInfoState.m_aInven[0][6].nItemID = 8010009;  // the processed item now lies there
    struct Case {
        int32_t result;
        Line line;
    };
    const Case cases[] = {{1, {T(1070008), 50, 255, 50, 1000}},
                          {0, {T(1070009), 255, 0, 0, 1000}},
                          {7, {T(1070007), 50, 255, 50, 1000}}};
    for (const Case& c : cases) {
        // Reset replaces the whole pending-request record, so it must run before the waiting flag
        // and request values are set.
        Reset();
        w.GetSlot(800001)->SetSlot(8010001, 1, 2);
        w.GetSlot(800002)->SetSlot(8010005, 1, 6);
        w.GetSlot(800003)->SetSlot(-1, -1, -1);
        g_NpcServicePending.bWait500008 = 1;
        g_NpcServicePending.anRequest[0] = 4;
        Deliver(410, Body(4, {{12, 4, c.result}}));
        EXPECT_EQ(MainLines(), std::vector<Line>{c.line}) << c.result;
        ExpectSlot(w, 800003, 8010009, 1, 6);
        ExpectSlot(w, 800001, -1, -1, -1);
        ExpectSlot(w, 800002, -1, -1, -1);
        EXPECT_EQ(StaticText(w, 800009), T(300001));
        EXPECT_EQ(StaticText(w, 800013), T(300042));
        EXPECT_EQ(g_NpcServicePending.bWait500008, 0);
        EXPECT_EQ(g_NpcServicePending.anRequest[0], 0);
    }
    // An item of another tab is not looked up; no waiting request, or another mode, leaves the
    // slots and still shows the text.
    w.GetSlot(800002)->SetSlot(6800001, 2, 6);
    w.GetSlot(800003)->SetSlot(-1, -1, -1);
    g_NpcServicePending.bWait500008 = 1;
    Deliver(410, Body(4, {{12, 4, 1}}));
    ExpectSlot(w, 800003, -1, -1, -1);
    // One condition fails in each round: first the mode is right but no request waits, then a
    // request waits but mode 500009 is open. Slot 800001 must keep its item both times.
    for (const bool wait : {false, true}) {
        Reset();
        OpenMode(wait ? 500009 : 500008);
        w.GetSlot(800001)->SetSlot(8010001, 1, 2);
        g_NpcServicePending.bWait500008 = wait ? 1 : 0;
        Deliver(410, Body(4, {{12, 4, 1}}));
        ExpectSlot(w, 800001, 8010001, 1, 2);
        EXPECT_EQ(MainLines().size(), 1u);
    }
}

TEST_F(ItemProcessResults, WithoutALoadedMapTheAnswersDoNothing) {
    CGUIDialog& w = ItemWindow();
    OpenMode(500015);
    g_NpcServicePending.bWait500015 = 1;
    w.GetSlot(800004)->SetSlot(-1, -1, -1);
    // The counter message that Deliver waits for still gets through without a map, so each answer
    // has been handled by the time the checks run. The map is put back before them.
    project->m_pMap = nullptr;
    for (uint16_t id : {410, 466, 569, 571}) Deliver(id, Result(0, 8010005, 3));
    project->m_pMap = &map;
    EXPECT_TRUE(MainLines().empty());
    ExpectSlot(w, 800004, -1, -1, -1);
    // The open mode and the waiting flag are those that 571 needs, so a flag still at 1 shows that
    // the missing map stopped it.
    EXPECT_EQ(g_NpcServicePending.bWait500015, 1);
}

TEST_F(ItemProcessResults, TheSecondWindowsAnswerSelectsTheTabAndFillsItsResultSlot) {
    CGUIDialog& inv = Inventory();
    CGUIDialog& w = Dialog(70385);
    for (int id = 70393; id <= 70396; ++id) ASSERT_TRUE(w.AddSlot(id, 0, 0, 0, 34, 34, true));
    struct Case {
        int32_t result;
        uint8_t tab;
        std::vector<Line> lines;
        Events events;
    };
    const Case cases[] = {
        {1, 2, {{T(1080136), 255, 50, 50, 1600}}, {{257, 11002}}},
        {0, 1, {{T(1080135), 255, 50, 50, 1600}}, {}},  // tab 1 is selected already
        {3, 3, {}, {}},                                 // tab 3 selects no tab
    };
    for (const Case& c : cases) {
        Reset();
        g_InventoryEvents.clear();
        ResetSound();
        w.GetSlot(70393)->SetSlot(8010001, 1, 1);
        g_NpcServicePending.bWait70385 = 1;
        g_NpcServicePending.nCompanion70385 = 9;
        // This message packs its place into two single bytes, the tab at 20 and the index at 21,
        // where Result writes one four-byte slot number at 20.
        Deliver(466, Body(12, {{12, 4, c.result}, {16, 4, 6800001}, {20, 1, c.tab}, {21, 1, 17}}));
        EXPECT_EQ(MainLines(), c.lines) << c.result;
        EXPECT_EQ(g_InventoryEvents, c.events) << c.result;
        EXPECT_EQ(Played(401), !c.events.empty()) << c.result;
        ExpectSlot(w, 70396, 6800001, c.tab, 17);
        ExpectSlot(w, 70393, -1, -1, -1);
        EXPECT_EQ(g_NpcServicePending.bWait70385, 0);
        EXPECT_EQ(g_NpcServicePending.nCompanion70385, 0);
        // Result 0 keeps the result item with its inventory tab.
        const int32_t kept[4] = {1, 6800001, 2, 17};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(g_NpcServicePending.anResult70385[i], c.result == 0 ? kept[i] : 0) << i;
    }
    // A hidden inventory takes no click.
    inv.m_bVisible = false;
    g_InventoryEvents.clear();
    Deliver(466, Body(12, {{12, 4, 1}, {16, 4, 6800001}, {20, 1, 2}, {21, 1, 17}}));
    EXPECT_TRUE(g_InventoryEvents.empty());
}

TEST_F(ItemProcessResults, ARefusalClosesTheWindowUnlessItsFlagIsSet) {
    CGUIDialog& w = ItemWindow();
    struct Case {
        uint8_t flag, reason;
        int box;
        bool closes;
    };
    // Flag 1 leaves window and slots alone and shows no box, even with reason 2, which has a text
    // under flag 0. Reason 5 has no text, yet the window still closes and its slot is emptied.
    const Case cases[] = {{1, 2, 0, false}, {0, 1, 1010111, true}, {0, 2, 1074485, true},
                          {0, 3, 1010153, true}, {0, 4, 1010061, true}, {0, 5, 0, true}};
    for (const Case& c : cases) {
        Reset();
        // A closing case hides the window and Reset does not show it again, so each round must do
        // so itself.
        w.m_bVisible = true;
        w.GetSlot(800001)->SetSlot(8010001, 1, 2);
        Deliver(492, Body(4, {{12, 1, c.flag}, {13, 1, c.reason}}));
        EXPECT_EQ(!w.IsVisible(), c.closes) << int(c.reason);
        if (c.box) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102)) << int(c.reason);
            EXPECT_EQ(fixture::MessageBoxText(), T(c.box)) << int(c.reason);
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown()) << int(c.reason);
        }
        ExpectSlot(w, 800001, c.closes ? -1 : 8010001, c.closes ? -1 : 1, c.closes ? -1 : 2);
    }
}

TEST_F(ItemProcessResults, ModeFiveHundredFourteenShowsTheResultTexts) {
    CGUIDialog& w = ItemWindow();
    Inventory();
    OpenMode(500014);
    struct Case {
        int32_t result;
        std::vector<Line> lines;
        std::u16string first, second;
    };
    // Results 0 to -3 differ only in the system line. Result 1 fills the "item %s" text with an
    // empty name, which leaves "item ". Result 4 comes right after it and expects both statics
    // empty, so the earlier texts must have been cleared.
    const Case cases[] = {
        {0, {{T(1074099), 255, 50, 50, 1600}}, T(1010127), u""},
        {-1, {{T(1010150), 255, 50, 50, 1600}}, T(1010127), u""},
        {-2, {{T(110021), 255, 50, 50, 1600}}, T(1010127), u""},
        {-3, {{T(1080138), 255, 50, 50, 1600}}, T(1010127), u""},
        {1, {}, T(1010109), u"item "},
        {4, {}, u"", u""},
    };
    for (const Case& c : cases) {
        Reset();
        // These three start at values opposite to the ones expected afterwards, so each check
        // proves that the answer wrote the field.
        g_NpcServicePending.bDone500014 = 0;
        g_NpcServicePending.nCounter500014 = 5;
        g_NpcServicePending.bRequestWait = 1;
        Deliver(569, Result(c.result, 8010005, 9));
        EXPECT_EQ(MainLines(), c.lines) << c.result;
        ExpectSlot(w, 800001, 8010005, 1, 9);
        EXPECT_EQ(StaticText(w, 800009), c.first) << c.result;
        EXPECT_EQ(StaticText(w, 800013), c.second) << c.result;
        EXPECT_EQ(g_NpcServicePending.bDone500014, 1);
        EXPECT_EQ(g_NpcServicePending.nCounter500014, 0);
        EXPECT_EQ(g_NpcServicePending.bRequestWait, 0);
    }
}

TEST_F(ItemProcessResults, ModeFiveHundredFifteenFillsTheFourthSlotWhateverTheResult) {
    CGUIDialog& w = ItemWindow();
    CGUIDialog& inv = Inventory();
    // The second tab is selected: every answer clicks the first.
    OpenMode(500015);
    struct Case {
        int32_t result;
        int text;  // 0: no line
    };
    const Case cases[] = {{0, 1080123}, {1, 1080122}, {-1, 1080108}, {-2, 1120005}, {-3, 1080058},
                          {-4, 1080139}, {-5, 1080057}, {5, 0}, {-6, 0}};
    for (const Case& c : cases) {
        Reset();
        g_InventoryEvents.clear();
        // The previous answer moved the selection to the first tab, so the second is selected
        // again for every case; otherwise there would be no click to record. This call itself adds
        // nothing to the event list.
        inv.GetRadioButton(11002)->SetCheckedInternal(true, true, false);
        for (int id = 800001; id <= 800003; ++id) w.GetSlot(id)->SetSlot(8010001, 1, id - 800000);
        w.GetSlot(800004)->SetSlot(-1, -1, -1);
        g_NpcServicePending.bWait500015 = 1;
        g_NpcServicePending.anCompanion500015[3] = 2;
        Deliver(571, Result(c.result, 8010005, 11));
        // Results 5 and -6 have no text and expect an empty list of lines, but the click, the
        // filled fourth slot and the cleared request are still checked for them.
        const std::vector<Line> want =
            c.text ? std::vector<Line>{{T(c.text), 255, 50, 50, 1600}} : std::vector<Line>{};
        EXPECT_EQ(MainLines(), want) << c.result;
        EXPECT_EQ(g_InventoryEvents, (Events{{257, 11001}})) << c.result;
        ExpectSlot(w, 800004, 8010005, 1, 11);
        for (int id = 800001; id <= 800003; ++id) ExpectSlot(w, id, -1, -1, -1);
        EXPECT_EQ(g_NpcServicePending.bWait500015, 0);
        EXPECT_EQ(g_NpcServicePending.anCompanion500015[3], 0);
    }
    // Without a waiting request the slots stay.
    w.GetSlot(800001)->SetSlot(8010001, 1, 1);
    // The last case left the waiting flag at 0. Result 5 filled the fourth slot in the loop, but
    // here that slot keeps item 8010005 at index 11 and ignores 8010006 at 12, so the missing
    // request makes the difference.
    Deliver(571, Result(5, 8010006, 12));
    ExpectSlot(w, 800001, 8010001, 1, 1);
    ExpectSlot(w, 800004, 8010005, 1, 11);
}
