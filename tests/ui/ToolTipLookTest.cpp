// The lines of hair, skin, eyes and item 9800006.
#include <gtest/gtest.h>

#include "ToolTipLookFixture.h"

namespace {

using namespace looktest;

// Checks the lines, sell price and use flag of the ids from 9000001 to 9110002 used here and of
// item 9800006. Records go into m_writer first and Load hands them to the game's tables, after
// which Lines composes a tooltip without drawing or DrawInventoryItem takes the whole way to the
// screen. Lines reports price and use flag through the ItemTipCall, while the drawn way leaves the
// flag in g_ToolTip.
class LookTips : public LookTipTest {};

TEST_F(LookTips, TitleColourAndSellPriceByFamily) {
    struct Case {
        int32_t id;
        int sex;
        uint32_t price;
        uint32_t colour;
        // The expected sell price is a fifth of the price, rounded down: 99 gives 19, 5 gives 1
        // and 4 gives 0.
        int32_t sell;
    } cases[] = {
        {9010001, 0, 1000, kName, 200}, {9010002, 1, 4, kName, 0},     {9010003, 2, 99, kRed, 19},
        {9000001, 0, 1000, kName, 200}, {9000098, 2, 5, kRed, 1},      {9110001, 0, 99, kName, 19},
        {9110002, 2, 1000, kRed, 200},  {9209999, 1, 100000, kName, 20000},
    };
    for (const Case& c : cases) {
        // The higher bound has to be tested first, because 9110001 also passes the 9010000 test
        // and would land in cat17.
        CGrowArray<ItemRec9010000>& array = c.id >= 9110000 ? m_writer.items.cat16
                                            : c.id >= 9010000 ? m_writer.items.cat17
                                                              : m_writer.items.cat26;
        ItemRec9010000& r = Add(array, c.id, u"Look");
        // Limits 0 and 1 keep the usual title colour and limit 2 turns it red, so the test player
        // counts as the sex of limit 1.
        r.sexLimit = static_cast<uint8_t>(c.sex);
        r.classValue = static_cast<int32_t>(c.price);
    }
    Load(m_writer);
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item = Item(c.id);
        const std::vector<Line> lines = Lines(call);
        ExpectPieces(lines, {{Title("Look", c.colour)}}, std::to_string(c.id));
        EXPECT_EQ(call.nSellPrice, c.sell) << c.id;
    }
}

TEST_F(LookTips, UseFlagOfTheLooks) {
    Add(m_writer.items.cat17, 9010001);
    Add(m_writer.items.cat16, 9110001).sexLimit = 2;
    Load(m_writer);
    struct Case {
        int32_t id;
        uint8_t compare;
        bool before;
        bool after;
        // No record is added for 9000099 and 9110002, so they expect zero lines; the flag result
        // still has to hold for them.
        size_t lines;
    } cases[] = {
        // Hair, skin without a record and 9800006 mark the main box; a comparison keeps the flag.
        {9010001, 0, false, true, 1}, {9010001, 1, false, false, 1}, {9000099, 0, false, true, 0},
        {9000099, 1, false, false, 0}, {9800006, 0, false, true, 1},  {9800006, 1, false, false, 1},
        // Eyes leave it as it was, even for the other sex.
        {9110001, 0, false, false, 1}, {9110001, 0, true, true, 1},  {9110002, 0, true, true, 0},
    };
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item = Item(c.id);
        call.compare = c.compare;
        // Both flags start from the same value, so a change in the call's copy can be told apart
        // from a write to the main box.
        call.bCannotUse = c.before;
        g_ToolTip.m_bCannotUse = c.before;
        EXPECT_EQ(Lines(call).size(), c.lines) << c.id;
        EXPECT_EQ(call.bCannotUse, c.after) << c.id << " compare " << int(c.compare);
        EXPECT_EQ(g_ToolTip.m_bCannotUse, c.before) << "the comparison call never writes the main box's flag";
    }
}

TEST_F(LookTips, Item9800006IsOneGreenLine) {
    Load(m_writer);
    ItemTipCall call;
    call.item = Item(9800006);
    // A price of 7 is set beforehand because a zero would hide a tooltip that resets the price.
    call.nSellPrice = 7;
    ExpectPieces(Lines(call), {{Body("T1046018", kGreen)}}, "9800006");
    EXPECT_EQ(call.nSellPrice, 7) << "no price of its own";
}

// Here the use flag must reach g_ToolTip itself, which the calls through Lines leave alone.
TEST_F(LookTips, SkinRecordAndWholeBoxThroughSetItem) {
    Add(m_writer.items.cat26, 9000005, u"Tan").classValue = 50;
    Load(m_writer);
    DrawInventoryItem(Item(9000005));
    EXPECT_TRUE(g_ToolTip.m_bCannotUse);
    EXPECT_GT(g_ToolTip.m_nBoxHeight, 0);
}

// ---- back buffer ----

TEST_F(LookTips, LookBoxesShowTheirColours) {
    Add(m_writer.items.cat17, 9010001);
    Add(m_writer.items.cat16, 9110001).sexLimit = 2;
    Load(m_writer);
    struct Case {
        int32_t id;
        uint32_t shown, absent;
    } cases[] = {
        {9010001, 0x54B1FF, 0xFF0000},
        {9110001, 0xFF0000, 0x54B1FF},
        {9800006, 0x64FF64, 0xFF0000},
    };
    // Each box must hold its own colour and none of the other one, so the eyes of limit 2 fail if
    // their title is drawn in the usual blue. The values are the piece colours without their alpha
    // byte.
    for (const Case& c : cases) {
        DrawInventoryItem(Item(c.id));
        EXPECT_GT(BoxPixels(c.shown), 0) << c.id;
        EXPECT_EQ(BoxPixels(c.absent), 0) << c.id;
    }
}

}  // namespace
