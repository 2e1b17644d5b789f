// The lines of the durable items, the pet equipment and the fourth-tab items.
#include <gtest/gtest.h>

#include "ToolTipLookFixture.h"
#include "media/text/FontSlots.h"

namespace {

using namespace looktest;

// The colour of the T1015310 note, which differs from the green of the descriptions.
constexpr uint32_t kNoteGreen = 0xFF3CFF3Cu;

// Records are added to the writer, Load makes them known to the item tables, and the lines are
// then read from the font queue. A change to the writer has no effect on the lines until Load is
// called again.
class RangeTips : public LookTipTest {
protected:
    // Returns the new record so that a test can set further fields, which it must do before Load.
    // A maximum of 0 means the item shows neither a percentage nor a gauge.
    ItemRec8510000& Durable(int32_t id, uint32_t maximum, const std::u16string& description = u"") {
        ItemRec8510000& r = Add(m_writer.items.cat15, id, u"Lamp");
        r.d1[0] = maximum;
        fixture::SetText(r.description, description);
        return r;
    }
    // The gauge pieces of the queue (queued without text), counted before the queue is read.
    int QueuedGauges(const _ITEM_INFO& item) {
        // Pieces left from an earlier call would be counted too, so the queue is emptied before
        // and after.
        DropQueue();
        ItemTipCall call;
        call.item = item;
        AddItemFamilyLines(call);
        int n = 0;
        // A gauge piece has no text item, so a null pItem marks it; each comparison adds 0 or 1.
        for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) n += g_pFontManager->GetQueued(i).pItem == nullptr;
        DropQueue();
        return n;
    }
};

// ---- 8510000 ----

TEST_F(RangeTips, DurableCountsDurabilityAndNotes) {
    struct Case {
        int32_t id;
        uint32_t maximum;
        int16_t current;
        std::vector<std::string> lines;
        int gauges;
    } cases[] = {
        {8510011, 0, 0, {"Lamp", "T1015022| 10"}, 0},
        {8510101, 0, 0, {"Lamp", "T1015022| 1"}, 0},
        {8530011, 40, 37, {"Lamp", "T1015022| 10", "T1015010| 92%", "T1074272", "T1015310"}, 2},
        {8530101, 0, 5, {"Lamp", "T1015022| 1", "T1074272"}, 0},
        {8520005, 40, 40, {"Lamp", "T1015010| 100%", "T1074272", "T1015310"}, 2},
        {8520006, 0, 40, {"Lamp", "T1074272"}, 0},
        // No count for an id outside the series; a negative durability counts as none.
        {8510012, 40, -5, {"Lamp", "T1015010| 0%"}, 2},
        {8540000, 40, 0, {"Lamp", "T1015010| 0%"}, 2},
    };
    for (const Case& c : cases) Durable(c.id, c.maximum);
    Load(m_writer);
    for (const Case& c : cases) {
        _ITEM_INFO item = Item(c.id);
        // In spite of its name the field holds the durability left, not a percentage.
        item.sPercent = c.current;
        EXPECT_EQ(Texts(item), c.lines) << c.id;
        EXPECT_EQ(QueuedGauges(item), c.gauges) << c.id;
    }
}

TEST_F(RangeTips, DurablePiecesAndFlags) {
    // The price of 1000 leads to a selling price of 200, one fifth.
    Durable(8530011, 40, u"Burns").classValue = 1000;
    // The limit of 2 excludes this player, which turns the title red.
    Durable(8510021, 0).sexLimit = 2;
    Load(m_writer);
    ItemTipCall call;
    call.item = Item(8530011);
    // 20 of 40 gives the 50% in the third line.
    call.item.sPercent = 20;
    ExpectPieces(Lines(call),
                 {{Title("Lamp")},
                  {LabelPiece(1015022), Body(" 10")},
                  {LabelPiece(1015010), Body(" 50%")},
                  {Body("Burns", kGreen)},
                  {{"T1074272", kLightRed, kCentred, 1.0f}},
                  {Body("T1015310", kNoteGreen)}},
                 "8530011");
    EXPECT_EQ(call.nSellPrice, 200);
    EXPECT_TRUE(call.bCannotUse);
    ItemTipCall compare;
    compare.item = Item(8510021);
    compare.compare = 1;
    // The shared flag starts out false, so the check below shows that a comparison call for this
    // item sets neither flag.
    g_ToolTip.m_bCannotUse = false;
    const std::vector<Line> lines = Lines(compare);
    EXPECT_EQ(lines[0][0].colour, kRed);
    EXPECT_FALSE(compare.bCannotUse);
    EXPECT_FALSE(g_ToolTip.m_bCannotUse);
    ItemTipCall missing;
    // No record was added for this id, so there are no lines and the call's flag keeps its value.
    missing.item = Item(8510031);
    EXPECT_TRUE(Lines(missing).empty());
    EXPECT_FALSE(missing.bCannotUse) << "no record leaves the flag";
}

// ---- 9220011 ----

TEST_F(RangeTips, PetEquipmentTextAndValues) {
    struct Case {
        int v[3];
        std::vector<std::string> values;
    } cases[] = {
        {{0, 0, 0}, {}},
        {{5, 0, 7}, {"T1015003|5", "T1015076|7"}},
        {{0, 9, 0}, {"T1015036|9"}},
    };
    // The records get consecutive ids from here, and the second loop counts through them again in
    // the same order.
    int32_t id = 9220011;
    for (const Case& c : cases) {
        ItemRec9220011& r = Add(m_writer.items.cat20, id++, u"Collar");
        for (int i = 0; i < 3; ++i) r.w2[i] = static_cast<uint16_t>(c.v[i]);
        fixture::SetText(r.description, u"Soft");
        r.classValue = 99;
    }
    Load(m_writer);
    id = 9220011;
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item = Item(id++);
        const std::vector<Line> lines = Lines(call);
        std::vector<std::string> want = {"Collar", "T1015039|Soft"};
        want.insert(want.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(JoinedLines(lines), want) << call.item.nItemID;
        EXPECT_EQ(lines[1][1].colour, kWhite);
        // 99 / 5 is 19.8, cut to 19.
        EXPECT_EQ(call.nSellPrice, 19);
        EXPECT_TRUE(call.bCannotUse);
    }
    struct Flag {
        int32_t id;
        uint8_t compare;
        bool after;
    } flags[] = {{9229990, 0, true}, {9229990, 1, false}, {9220011, 1, false}};
    // An ordinary call sets the flag even for 9229990, which has no record. A comparison call
    // leaves it alone, with or without a record.
    for (const Flag& f : flags) {
        ItemTipCall call;
        call.item = Item(f.id);
        call.compare = f.compare;
        Lines(call);
        EXPECT_EQ(call.bCannotUse, f.after) << f.id << " " << int(f.compare);
    }
}

// ---- 8910000 ----

TEST_F(RangeTips, FourthTabPriceExpiryAndQuestCount) {
    for (int32_t id : {8910001, 8990111, 8980097}) {
        ItemRec8910000& r = Add(m_writer.items.cat14, id, u"Scroll");
        r.classValue = 1000;
        fixture::SetText(r.description, u"Old words");
    }
    Load(m_writer);
    g_MyInfoState.m_nQuest861Count = 4;
    struct Case {
        int32_t id;
        int32_t expiry;
        std::vector<std::vector<Piece>> lines;
        int32_t sell;
    } cases[] = {
        {8910001, 0, {{Title("Scroll")}, {Body("Old words", kGreen)}}, 1000},
        {8910001, 5, {{Title("ScrollT1130128")}, {Body("Old words", kGreen)}}, 1000},
        {8990111, 0, {{Title("Scroll")}, {Body("Old words", kGreen)}}, 0},
        {8980097, 0, {{Title("Scroll")}, {Body("Old words", kGreen)}, {Body("Q4", kYellow)}}, 1000},
    };
    // The width depends on the selected font, so the slot must be chosen before the expected title
    // is measured.
    SelectFontSlot(5);
    const int titleWidth = g_pFontManager->GetTextWidth(u"ScrollT1130128");
    ASSERT_GT(titleWidth, 0);
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item = Item(c.id);
        call.item.nDate = c.expiry;
        // The box width is read before drawing the box puts it back.
        DropQueue();
        // A known starting width shows whether the call changed it: it stays 150 without an expiry
        // and becomes titleWidth with one.
        g_pFontManager->SetBoxWidth(150);
        AddItemFamilyLines(call);
        EXPECT_EQ(g_pFontManager->GetBoxWidth(), c.expiry > 0 ? titleWidth : 150) << c.id;
        ExpectPieces(QueuedLines(), c.lines, std::to_string(c.id));
        DropQueue();
        EXPECT_EQ(call.nSellPrice, c.sell) << c.id;
        EXPECT_TRUE(call.bCannotUse);
    }
    // A description wider than the measured title wraps at the title's width: into more rows.
    ItemTipCall longer;
    longer.item = Item(8910001);
    // Index 0 is 8910001, the first record added above. The second Load is needed to bring the
    // longer text into the tables.
    fixture::SetText(m_writer.items.cat14[0].description, u"Old words of the long road, read at the gate of the town");
    Load(m_writer);
    size_t rows[2] = {};
    // The loop value serves both as the index into rows and, times 5, as the expiry: 0 or 5.
    for (int expiry : {0, 1}) {
        longer.item.nDate = expiry * 5;
        DropQueue();
        // At 1000 the text has plenty of room without an expiry. With one, the title's width takes
        // over and the text must break into at least two more rows.
        g_pFontManager->SetBoxWidth(1000);
        AddItemFamilyLines(longer);
        rows[expiry] = QueuedLines().size();
        DropQueue();
    }
    EXPECT_GT(rows[1], rows[0] + 1);
    for (uint8_t compare : {0, 1}) {
        g_ToolTip.m_bCannotUse = false;
        ItemTipCall call;
        call.item = Item(8910009);
        call.compare = compare;
        EXPECT_TRUE(Lines(call).empty());
        // The flag that gets set depends on the call: the shared one in a comparison, the call's
        // own otherwise.
        EXPECT_TRUE(compare ? g_ToolTip.m_bCannotUse : call.bCannotUse) << "also without a record, in either call";
    }
}

// ---- back buffer ----

TEST_F(RangeTips, RangeBoxesShowTheirColours) {
    Durable(8520005, 40, u"Burns");
    Add(m_writer.items.cat20, 9220011, u"Collar");
    ItemRec8910000& scroll = Add(m_writer.items.cat14, 8980097, u"Scroll");
    fixture::SetText(scroll.description, u"Old words");
    Load(m_writer);
    struct Case {
        int32_t id;
        uint32_t shown, absent;
    } cases[] = {
        {8520005, 0xFF3C3C, 0xFFFF00},
        {9220011, 0x54B1FF, 0x64FF64},
        {8980097, 0xFFFF00, 0xFF3C3C},
    };
    for (const Case& c : cases) {
        _ITEM_INFO item = Item(c.id);
        // Half of the durable's 40. Its red note T1074272 appears whatever the durability is.
        item.sPercent = 20;
        DrawInventoryItem(item);
        EXPECT_GT(BoxPixels(c.shown), 0) << c.id;
        EXPECT_EQ(BoxPixels(c.absent), 0) << c.id;
    }
}

}  // namespace
