// The lines of the 7200000, 7520000 and 7530001 wearables.
#include <gtest/gtest.h>

#include "ToolTipLookFixture.h"

namespace {

using namespace looktest;

// Checks three families of wearables whose values are changed by bytes stored in the item:
// counters, an upgrade step and bonus values. Each test adds records to its family's list, loads
// the writer, sets item bytes by offset with PutByte and compares the resulting lines. Joined text
// is enough for content and order; pieces are compared where the split or colour matters. Some
// results also depend on the shared slot table or the hovered slot, which are set before the lines
// are read.
constexpr uint32_t kCounterColour = 0xFFC80032u;

class CounterTips : public LookTipTest {
protected:
    // The lines after the title and level line of a 7520000 item without a description.
    std::vector<std::string> Body7520000(const _ITEM_INFO& item) {
        const std::vector<std::string> all = Texts(item);
        // With two lines or fewer there is no body, and begin() + 2 could pass the end, so an
        // empty list is returned.
        return all.size() > 2 ? std::vector<std::string>(all.begin() + 2, all.end()) : std::vector<std::string>{};
    }
};

// ---- 7520000 ----

TEST_F(CounterTips, Item7520000StatsAndWeightedCounters) {
    // The counter total appears only while the base value a is 0: with 15 the same counter leaves
    // just "15". A weight of 0 for the first counter gives no line, nor does a third counter on
    // its own. The last value is limit minus used and may go below zero, as 3 - 5 = -2.
    struct Case {
        int a, b, pct, limit, used;
        int counters[5];
        int e;  // the weight of the first counter in the slot table's column
        std::vector<std::string> lines;
    } cases[] = {
        {0, 0, 0, 0, 0, {1, 0, 2, 0, 0}, 1, {"T1015077| 360"}},
        {0, 0, 0, 0, 0, {1, -3, 2, 0, 1}, 1, {"T1015077| 380"}},
        {0, 0, 0, 0, 0, {0, 0, 2, 0, 0}, 1, {}},
        {0, 0, 0, 0, 0, {1, 0, 0, 0, 0}, 0, {}},
        {15, 0, 0, 0, 0, {1, 0, 0, 0, 0}, 1, {"T1015077|15"}},
        {15, 0, 0, 0, 0, {0, 0, 0, 0, 0}, 0, {"T1015077|15"}},
        {0, 9, 7, 0, 0, {0, 0, 0, 0, 0}, 0, {"T1015008|9", "T1015330|+7 %"}},
        {0, 0, 0, 3, 5, {0, 0, 0, 0, 0}, 0, {"T1080022| -2"}},
    };
    int32_t id = 7520001;
    for (const Case& c : cases) {
        ItemRec7520000& r = Add(m_writer.items.cat23, id++, u"Belt");
        r.w2[5] = static_cast<uint16_t>(c.a);
        r.w2[6] = static_cast<uint16_t>(c.b);
        r.w2[7] = static_cast<uint16_t>(c.pct);
        r.b3 = static_cast<uint8_t>(c.limit);
    }
    id = 7520001;
    for (const Case& c : cases) {
        // The weight belongs to the loaded data and not to one item, so every row needs its own
        // Load.
        m_writer.slotTable[4][2] = c.e;
        Load(m_writer);
        _ITEM_INFO item = Item(id++);
        // The counters sit in bytes 5 to 9; byte 4 holds the used count that is taken from the
        // limit.
        for (int i = 0; i < 5; ++i) PutByte(item, 5 + i, c.counters[i]);
        PutByte(item, 4, c.used);
        EXPECT_EQ(Body7520000(item), c.lines) << item.nItemID;
    }
    // The last row left the weight at 0, which would hide the total checked below.
    m_writer.slotTable[4][2] = 1;
    Load(m_writer);
    _ITEM_INFO item = Item(7520001);
    PutByte(item, 5, 1);
    PutByte(item, 7, 2);
    const std::vector<Line> lines = Lines(item);
    ExpectPieces(lines,
                 {{Title("Belt")}, {LabelPiece(220006), Body(" 0")}, {LabelPiece(1015077), Body(" 360", kRed)}},
                 "weighted");
}

TEST_F(CounterTips, Item7520000HeadBonusValuesAndFlags) {
    ItemRec7520000& r = Add(m_writer.items.cat23, 7520001, u"Belt");
    r.b1 = 100;
    r.classValue = 1000;
    fixture::SetText(r.description, u"Worn");
    // A requirement of 101 is expected in red, while the 100 of the first record keeps the normal
    // colour.
    Add(m_writer.items.cat23, 7520002, u"Belt").b1 = 101;
    Load(m_writer);
    g_MyInfoState.m_cSex = 2;
    ItemTipCall call;
    call.item = Item(7520001);
    PutByte(call.item, 15, 4);
    // Starts as true so that the later check shows a found record clears it.
    call.bCannotUse = true;
    ExpectPieces(Lines(call),
                 {{Title("Belt")},
                  {Body("Worn", kGreen)},
                  {LabelPiece(220006), Body(" 100")},
                  {LabelPiece(1015096, kYellow), Body("4"), Body(" ")}},
                 "7520001");
    EXPECT_EQ(call.nSellPrice, 200);
    EXPECT_FALSE(call.bCannotUse);
    EXPECT_EQ(Lines(Item(7520002))[1][1].colour, kRed) << "a level above the player's";
    ItemTipCall missing;
    missing.item = Item(7529999);
    // Both fields get values other than the expected results of a found record, so finding them
    // unchanged shows that a missing record leaves the call alone.
    missing.bCannotUse = true;
    missing.nSellPrice = 5;
    EXPECT_TRUE(Lines(missing).empty());
    EXPECT_TRUE(missing.bCannotUse);
    EXPECT_EQ(missing.nSellPrice, 5);
}

// ---- 7200000 ----

TEST_F(CounterTips, Item7200000MainValueWithTheUpgradeStep) {
    // One step is worth 28 on a main value of 100, so 2 gives 156 with a red +56, and -1 gives 72
    // with no second piece. A main value of 0 has no line, whatever the step.
    struct Case {
        int main, step;
        std::vector<Piece> line;  // empty: no main value line
    } cases[] = {
        {100, 2, {LabelPiece(220035), Body("156"), Body(" +56", kRed)}},
        {100, 0, {LabelPiece(220035), Body("100")}},
        {100, -1, {LabelPiece(220035), Body("72")}},
        {0, 2, {}},
    };
    int32_t id = 7200001;
    for (const Case& c : cases) Add(m_writer.items.cat25, id++, u"Ring").w2 = static_cast<uint16_t>(c.main);
    Load(m_writer);
    id = 7200001;
    for (const Case& c : cases) {
        _ITEM_INFO item = Item(id++);
        PutByte(item, 14, c.step);
        const std::vector<Line> lines = Lines(item);
        ASSERT_GE(lines.size(), 3u);
        // With no line of its own to compare, the row searches all the lines, since index 2 may
        // hold something else.
        if (c.line.empty()) {
            EXPECT_EQ(FindLine(lines, "T220035"), nullptr);
            continue;
        }
        ExpectPieces({lines[2]}, {c.line}, std::to_string(c.main) + "/" + std::to_string(c.step));
    }
}

TEST_F(CounterTips, Item7200000StatOrderFormattedValuesAndSlotCounter) {
    ItemRec7200000& r = Add(m_writer.items.cat25, 7200001, u"Ring");
    // Every word gets a different number, so the output shows which word feeds which line. The
    // display order is not the index order: the 5 follows the 7.
    for (int i = 0; i < 8; ++i) r.w4[i] = static_cast<uint16_t>(i + 1);
    // A zero word is left out, which is why no 3 appears among the expected lines.
    r.w4[2] = 0;
    // A negative value must keep its sign, giving "D-5".
    r.extraValue = -5;
    r.b1[0] = 100;
    r.b1[1] = 9;
    fixture::SetText(r.description, u"Old");
    Load(m_writer);
    g_MyInfoState.m_nSlot22Count = 12;
    const std::vector<std::string> head = {
        "Ring",        "T220006| 100", "T1015096|1", "T1015094|2", "T1015070|4", "T1015077|6", "T1015008|7",
        "T1015095|5",  "T1015330|8",   "T1015571|D-5", "E9",       "Old",        "T1015573",
    };
    // Slots 21 and 23 lie on either side of 22, the one slot here that adds the count line "N12".
    for (int slot : {21, 22, 23}) {
        // The hovered slot has to be set before Lines runs, because the count line depends on it.
        g_HoverInfo.Set(3, slot, 11000);
        std::vector<std::string> want = head;
        if (slot == 22) want.push_back("N12");
        const std::vector<Line> lines = Lines(Item(7200001));
        EXPECT_EQ(JoinedLines(lines), want) << "slot " << slot;
        if (slot == 22) EXPECT_EQ(lines.back()[0].colour, kCounterColour);
        EXPECT_EQ(lines[0][0].colour, kName);
    }
}

// ---- 7530001 ----

TEST_F(CounterTips, Item7530001StatsRaisedByCountersAndBonusValues) {
    // Bytes 5 and 6 raise stats 0 and 1 one for one, while bytes 19 and 20 count ten each, so 3
    // gives +30. Zero bases differ: stat 1 shows the raise itself in red, stat 5 shows "0" and the
    // raise, and stat 6 shows nothing. A negative raise does not lower a base.
    struct Case {
        int stat;        // 0-7
        int value;
        int offset, raise;
        std::vector<Piece> line;  // empty: none
    } cases[] = {
        {0, 30, 5, 2, {LabelPiece(1015096), Body("30"), Body(" +2", kRed)}},
        {0, 30, 5, -2, {LabelPiece(1015096), Body("30")}},
        {1, 0, 6, 4, {LabelPiece(1015094, kRed), Body("4", kRed)}},
        {1, 0, 6, -4, {}},
        {5, 0, 19, 3, {LabelPiece(1015077), Body("0"), Body(" +30", kRed)}},
        {5, 8, 19, 0, {LabelPiece(1015077), Body("8")}},
        {6, 0, 20, 3, {}},
        {6, 5, 20, 3, {LabelPiece(1015008), Body("5"), Body(" +30", kRed)}},
        {4, 6, 19, 0, {LabelPiece(1015095), Body("6")}},
        {7, 2, 20, 0, {LabelPiece(1015330), Body("2")}},
    };
    int32_t id = 7530001;
    for (const Case& c : cases) {
        ItemRec7530001& r = Add(m_writer.items.cat27, id++, u"Charm");
        r.w5[c.stat] = static_cast<uint16_t>(c.value);
        fixture::SetText(r.description, u"End");
    }
    Load(m_writer);
    id = 7530001;
    for (const Case& c : cases) {
        _ITEM_INFO item = Item(id++);
        PutByte(item, c.offset, c.raise);
        const std::vector<Line> lines = Lines(item);
        const std::string what = "stat " + std::to_string(c.stat) + " raise " + std::to_string(c.raise);
        // Title, level and description make three lines; a visible stat adds a fourth, at index 2.
        ASSERT_EQ(lines.size(), c.line.empty() ? 3u : 4u) << what;
        if (!c.line.empty()) ExpectPieces({lines[2]}, {c.line}, what);
        EXPECT_EQ(Joined(lines.back()), "End") << "the description is last";
    }
}

TEST_F(CounterTips, Item7530001HeadValuesAndLimit) {
    ItemRec7530001& r = Add(m_writer.items.cat27, 7530001, u"Charm");
    r.b1 = 100;
    r.b4[0] = 3;
    r.w3[0] = 11;
    r.w3[1] = 12;
    r.b4[1] = 4;
    // A fifth of 4 rounds down to 0, so the item has no sell price.
    r.classValue = 4;
    Load(m_writer);
    ItemTipCall call;
    call.item = Item(7530001);
    // Byte 4 is the used count: the limit of 4 minus 6 gives -2.
    PutByte(call.item, 4, 6);
    call.bCannotUse = true;
    EXPECT_EQ(JoinedLines(Lines(call)), (std::vector<std::string>{"Charm", "T220006| 100", "T1015022| 3",
                                                                  "T1015031|11", "T1015026|12", "T1080022| -2"}));
    EXPECT_EQ(call.nSellPrice, 0);
    EXPECT_FALSE(call.bCannotUse);
}

// ---- back buffer ----

TEST_F(CounterTips, CounterBoxesShowTheirColours) {
    Add(m_writer.items.cat23, 7520001, u"Belt");
    Add(m_writer.items.cat25, 7200001, u"Ring").w2 = 100;
    Add(m_writer.items.cat27, 7530001, u"Charm").w5[0] = 30;
    // The belt has no base value, so its red text is the counter total and needs this weight above
    // 0.
    m_writer.slotTable[4][2] = 1;
    Load(m_writer);
    _ITEM_INFO belt = Item(7520001), ring = Item(7200001), charm = Item(7530001);
    PutByte(belt, 5, 1);
    PutByte(ring, 14, 2);
    PutByte(charm, 5, 2);
    for (const _ITEM_INFO& item : {belt, ring, charm}) {
        DrawInventoryItem(item);
        EXPECT_GT(BoxPixels(0x54B1FF), 0) << item.nItemID;
        EXPECT_GT(BoxPixels(0xFF0000), 0) << item.nItemID << " the raise";
    }
    // The same charm record without its counter byte must draw no red, which ties the red pixels
    // above to the raise.
    DrawInventoryItem(Item(7530001));
    EXPECT_EQ(BoxPixels(0xFF0000), 0) << "no counter, no raise";
}

}  // namespace
