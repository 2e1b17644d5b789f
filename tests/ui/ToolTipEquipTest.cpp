// The equipment families of the item tooltip: graded equipment and the equipment family with
// its weapons, tickets, sets, counters and closing notices.
#include <gtest/gtest.h>

#include "ToolTipEquipFixture.h"

namespace {

using namespace equiptest;

// Puts item records in a fake table, loads it and checks the tooltip lines built for an item
// against exact texts and ARGB colours. Record fields such as level, price and base values come
// from the table, while quality, enhancement and counters are written into the single _ITEM_INFO.
// Tests that pass an ItemTipCall to Lines also read results back from it, such as the sell price
// and the flag that refuses a comparison. One test draws the box instead and counts its coloured
// pixels.
constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kOrange = 0xFFFF7200u, kGreen = 0xFF64FF64u,
                   kLabel = 0xFFB1A7FFu, kYellow = 0xFFFFFF00u, kLightRed = 0xFFFF3C3Cu;

// Each test first fills m_writer with its records and slotTable weights and then calls Load, so
// the tooltip code finds them when Lines or DrawInventoryItem runs.
class EquipTips : public EquipTipTest {
protected:
    // The reference is to the array's last element, the record just appended. Tests finish filling
    // it before they add the next one, so keep that order rather than holding references across
    // calls.
    ItemRec8010000& Add(int32_t id, const std::u16string& name = u"Gear") {
        m_writer.items.cat1.Append(fixture::MakeItem<ItemRec8010000>(id, name));
        return m_writer.items.cat1[m_writer.items.cat1.GetCount() - 1];
    }
    fixture::ItemFileWriter m_writer;
};

// A grade line is the letter, the level, a blank and the grade name, as in "A40 T1130143". The id
// alone picks letter, colour and name here, because all the records share level 40 and price 1000.
TEST_F(EquipTips, GradedItemsTakeTheirGradeColourAndNameAndAreNeverCompared) {
    struct Case {
        int32_t id;
        uint32_t colour;
        std::string line;
    } cases[] = {
        {7991013, 0xFF8333BFu, "A40 T1130143"},  {7991255, 0xFFE91F1Fu, "A40 T1130140"},
        {7991265, 0xFFE91F1Fu, "B40 T1130140"},  {17991011, 0xFF8BC44Du, "A40 T1130139"},
        {7992254, 0xFFE85E12u, "B40 T1130141"},  {7991017, 0xFF54B1FFu, "A40 "},
    };
    for (const Case& c : cases) {
        ItemRec8010000& r = Add(c.id, u"Ring");
        r.level = 40;
        r.classValue = 1000;
    }
    Load(m_writer);
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item.nItemID = c.id;
        const std::vector<Line> lines = Lines(call);
        ASSERT_EQ(lines.size(), 2u) << c.id;
        EXPECT_EQ(Joined(lines[0]), "Ring") << c.id;
        EXPECT_EQ(lines[0][0].colour, c.colour) << c.id;
        EXPECT_EQ(Joined(lines[1]), c.line) << c.id;
        EXPECT_EQ(lines[1][0].colour, kGreen) << c.id;
        EXPECT_TRUE(call.bCannotUse) << c.id;
        // A fifth of the record's price: 1000 / 5 = 200.
        EXPECT_EQ(call.nSellPrice, 200) << c.id;
    }
    // No record was added for 7991012, so there are no lines, yet the flag must still be set.
    // Setting it cannot depend on finding the record.
    ItemTipCall missing;
    missing.item.nItemID = 7991012;
    EXPECT_TRUE(Lines(missing).empty());
    EXPECT_TRUE(missing.bCannotUse) << "no record still refuses the comparison";
}

// The first number on a stat line is the total, and the parts that follow are already in it: 20 +
// 9 + 20 = 49 for the first value and 40 + 9 + 20 = 69 for the second.
TEST_F(EquipTips, AWeaponShowsItsEnhancementAndQualityInTheirColours) {
    ItemRec8010000& r = Add(8060001, u"Blade");
    r.w2[0] = 20;
    r.w2[1] = 40;
    r.b1 = 2;
    m_writer.slotTable[9][0] = 9;  // the first counter weighs 9: an enhancement bonus of 9
    Load(m_writer);
    _ITEM_INFO item;
    item.nItemID = 8060001;
    // One step of the first counter times its weight of 9 gives the red +9.
    item.abyState2[0] = 1;
    // 136 is the byte offset of the quality, where 100 adds nothing. At 150 both lines gain 20,
    // which is half of the second value 40, not half of the first value 20.
    Put32(item, 136, 150);
    // 140 is the offset of the enhancement. It only supplies the +7 in the title here; the stat
    // bonus of 9 comes from the counter.
    Put32(item, 140, 7);
    const std::vector<Line> lines = Lines(item);
    ASSERT_GE(lines.size(), 4u);
    const Line& title = lines[0];
    ASSERT_GE(title.size(), 2u) << Joined(title);
    EXPECT_EQ(title[0].text, "Blade");
    EXPECT_EQ(title[1].text, "+7");
    EXPECT_EQ(title[1].colour, 0xFF0000FFu) << "the +7 in the colour of enhancements 6-7";
    const Line* a = FindLine(lines, "T1015003");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Joined(*a), "T1015003|49| +9|+20");
    EXPECT_EQ((*a)[1].colour, kWhite);
    EXPECT_EQ((*a)[2].colour, kRed);
    EXPECT_EQ((*a)[3].colour, kOrange);
    const Line* b = FindLine(lines, "T1015026");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Joined(*b), "T1015026|69| +9|+20") << "a job requirement raises the second value too";
}

// The cases sit on the tier edges: white up to 3, green for 4 and 5, blue from 6, yellow for 8 and
// 9, purple for 10 and 11, and red from 12 on. The 40 shows that the last tier has no upper end.
TEST_F(EquipTips, EnhancementsColourTheirPlusByTier) {
    Add(8010001, u"Mail");
    Load(m_writer);
    struct Case {
        int32_t n;
        uint32_t colour;
    } cases[] = {{1, 0xFFFFFFFFu}, {3, 0xFFFFFFFFu}, {4, 0xFF008000u}, {5, 0xFF008000u}, {6, 0xFF0000FFu},
                 {8, 0xFFFFFF00u}, {9, 0xFFFFFF00u}, {10, 0xFF800080u}, {11, 0xFF800080u}, {12, 0xFFFF0000u},
                 {40, 0xFFFF0000u}};
    for (const Case& c : cases) {
        _ITEM_INFO item;
        item.nItemID = 8010001;
        Put32(item, 140, c.n);
        const std::vector<Line> lines = Lines(item);
        ASSERT_GE(lines[0].size(), 2u) << c.n;
        EXPECT_EQ(lines[0][1].text, "+" + std::to_string(c.n));
        EXPECT_EQ(lines[0][1].colour, c.colour) << c.n;
    }
    // An enhancement of 0 must add no piece at all, so the joined title is the bare name.
    _ITEM_INFO plain;
    plain.nItemID = 8010001;
    EXPECT_EQ(Joined(Lines(plain)[0]), "Mail") << "no enhancement, no plus";
}

// The last digit decides, with one exception: 8100006 stays unlocked although it ends in six,
// while 8100008 in the same range is locked.
TEST_F(EquipTips, IdsEndingInSixOrEightAreLockedButNotTheSixCounterItems) {
    struct Case {
        int32_t id;
        bool locked;
    } cases[] = {{8010006, true}, {8010008, true}, {8010007, false}, {8100006, false}, {8100001, false},
                 {8100008, true}, {8000016, true}};
    for (const Case& c : cases) Add(c.id, u"Lock");
    Load(m_writer);
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item.nItemID = c.id;
        // A quality above 100 lets the same call also check that a locked item still sets
        // bExcessQuality.
        Put32(call.item, 136, 120);
        const std::vector<Line> lines = Lines(call);
        EXPECT_EQ(lines[0][0].colour == kRed, c.locked) << c.id;
        // The red title and the closing notice must come and go together, so both are compared
        // with the same flag for every id.
        const bool noted = FindLine(lines, "T1073094") != nullptr;
        EXPECT_EQ(noted, c.locked) << c.id;
        if (c.locked) {
            EXPECT_EQ(FindLine(lines, "T1073094")->at(0).colour, kLightRed);
            EXPECT_EQ(FindLine(lines, "T1073094")->at(0).flags, 0x11000u);
            EXPECT_TRUE(call.bCannotUse) << c.id;
            EXPECT_TRUE(call.bExcessQuality) << c.id;
        }
    }
}

// Levels 101 and 100 stand on either side of the fixture character's limit: 100 still passes and
// 101 turns red and refuses the comparison.
TEST_F(EquipTips, JobAndLevelRequirementsTurnRedWhenTheyAreMissed) {
    ItemRec8010000& a = Add(8050001, u"Bow");
    // The job value also selects the stat lines. With 3 only the second value, 22, is shown, while
    // the staff, which sets no job, shows the first value, 11.
    a.b1 = 3;
    a.w2[0] = 11;
    a.w2[1] = 22;
    a.level = 101;
    ItemRec8010000& b = Add(8050011, u"Staff");
    b.w2[0] = 11;
    b.w2[1] = 22;
    b.level = 100;
    ItemRec8010000& set = Add(8000051, u"Set");
    // A job value that would matter on a weapon. A set must ignore it, showing T1015270 in place
    // of a job and leaving the comparison allowed.
    set.b1 = 9;
    Load(m_writer);
    ItemTipCall bow;
    bow.item.nItemID = 8050001;
    std::vector<Line> lines = Lines(bow);
    EXPECT_EQ(FindLine(lines, "T1015003"), nullptr) << "job 3 shows only the second value";
    ASSERT_NE(FindLine(lines, "T1015026"), nullptr);
    EXPECT_EQ(Joined(*FindLine(lines, "T1015026")), "T1015026|22");
    // The blank at the end is part of the label, and back() is the requirement's value, the piece
    // that carries the red or white.
    ASSERT_NE(FindLine(lines, "T1015071 "), nullptr);
    EXPECT_EQ(FindLine(lines, "T1015071 ")->back().colour, kRed);
    EXPECT_EQ(FindLine(lines, "T220006 ")->back().colour, kRed);
    EXPECT_EQ(Joined(*FindLine(lines, "T220006 ")), "T220006 |101");
    EXPECT_TRUE(bow.bCannotUse);

    ItemTipCall staff;
    staff.item.nItemID = 8050011;
    lines = Lines(staff);
    ASSERT_NE(FindLine(lines, "T1015003"), nullptr);
    EXPECT_EQ(Joined(*FindLine(lines, "T1015003")), "T1015003|11");
    EXPECT_EQ(FindLine(lines, "T1015071 ")->back().colour, kWhite);
    EXPECT_EQ(FindLine(lines, "T220006 ")->back().colour, kWhite);
    EXPECT_FALSE(staff.bCannotUse);

    ItemTipCall sets;
    sets.item.nItemID = 8000051;
    lines = Lines(sets);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(Joined(lines[1]), "T1015270") << "sets name no job";
    EXPECT_EQ(lines[1][0].colour, 0xFFFFF200u);
    EXPECT_FALSE(sets.bCannotUse);
}

// The line shows the limit minus the enhancement. An item limit other than 0 wins over the level:
// 15 - 4 = 11, and 1 - 4 = -3 is shown as it is, not cut off at 0. With a limit of 0 the level
// sets it: 15 at level 160, so 15 - 5 = 10, and 16 at 161 and 170. It does not simply rise with
// the level: it is 11 at 180 and 15 at 181.
TEST_F(EquipTips, TheRemainingEnhancementsFollowTheLimitOrTheLevel) {
    struct Case {
        int level;
        int32_t limit, enhancement;
        std::string line;
    } cases[] = {{160, 0, 5, "Left 10"}, {161, 0, 5, "Left 11"}, {170, 0, 5, "Left 11"}, {180, 0, 0, "Left 11"},
                 {181, 0, 3, "Left 12"}, {100, 15, 4, "Left 11"}, {100, 1, 4, "Left -3"}, {29, 0, 0, ""}};
    // The level belongs to the record, so every case needs its own id. Both loops count up from
    // the same start and must walk the cases in the same order to stay matched.
    int32_t id = 8010011;
    for (const Case& c : cases) Add(id++, u"Mail").level = static_cast<uint8_t>(c.level);
    Load(m_writer);
    id = 8010011;
    for (const Case& c : cases) {
        _ITEM_INFO item;
        item.nItemID = id++;
        Put32(item, 140, c.enhancement);
        // 144 is the offset of the item's own limit; 0 means it has none and the level decides.
        Put32(item, 144, c.limit);
        const std::vector<Line> lines = Lines(item);
        const Line* left = FindLine(lines, "Left");
        if (c.line.empty()) {
            EXPECT_EQ(left, nullptr) << "level 29 is not enhanceable";
            continue;
        }
        ASSERT_NE(left, nullptr) << c.level;
        EXPECT_EQ(Joined(*left), c.line) << c.level << " " << c.limit;
        EXPECT_EQ((*left)[0].colour, kOrange);
    }
}

// All cases use quality 150, so a first value of 30 becomes 45. What changes between the ranges is
// the label, whether a second line follows and whether the added part is shown separately.
TEST_F(EquipTips, StatLinesOfEachSubFamily) {
    struct Case {
        int32_t id;
        int v1, v2;
        std::vector<std::string> lines;
    } cases[] = {
        {8010001, 30, 7, {"T1015003|45 "}},
        {8005001, 30, 7, {"T1015077|45 "}},
        {8000101, 30, 0, {"T1015271|45 ", "T1015272|15 "}},
        {8000201, 30, 20, {"T1015271|45 ", "T1015272|30 "}},
        {7920001, 30, 7, {"T1015003|45 |+15", "T1015036|7 "}},
    };
    for (const Case& c : cases) {
        ItemRec8010000& r = Add(c.id, u"Piece");
        r.w2[0] = static_cast<uint16_t>(c.v1);
        r.w2[1] = static_cast<uint16_t>(c.v2);
    }
    Load(m_writer);
    for (const Case& c : cases) {
        _ITEM_INFO item;
        item.nItemID = c.id;
        Put32(item, 136, 150);
        const std::vector<Line> lines = Lines(item);
        for (const std::string& want : c.lines) {
            // The text before the first bar is the label. Searching by it alone makes a wrong
            // number fail in the comparison below, with both texts printed, instead of as a line
            // not found.
            const Line* l = FindLine(lines, want.substr(0, want.find('|')));
            ASSERT_NE(l, nullptr) << c.id << " " << want;
            EXPECT_EQ(Joined(*l), want) << c.id;
        }
    }
}

// The second line takes the counter bonus twice. One step of weight 4 gives 0 + 4 + 2 = 6 on the
// first line and 5 + 8 + 4 = 17 on the second, where 2 and 4 are the halves of 4 and 8 at quality
// 150.
TEST_F(EquipTips, The7920000ItemsShowTheBonusAndItsDoubleWithTheirQualityParts) {
    ItemRec8010000& r = Add(7920001, u"Wing");
    r.w2[0] = 0;
    r.w2[1] = 5;
    m_writer.slotTable[9][0] = 4;
    Load(m_writer);
    _ITEM_INFO item;
    item.nItemID = 7920001;
    item.abyState2[0] = 1;
    Put32(item, 136, 150);
    const std::vector<Line> lines = Lines(item);
    // No quality part of a zero first value: the bonus's own half again.
    ASSERT_NE(FindLine(lines, "T1015003"), nullptr);
    EXPECT_EQ(Joined(*FindLine(lines, "T1015003")), "T1015003|6 |+4|+2");
    EXPECT_EQ(FindLine(lines, "T1015003")->at(2).colour, kRed);
    EXPECT_EQ(FindLine(lines, "T1015003")->at(3).colour, kOrange);
    ASSERT_NE(FindLine(lines, "T1015036"), nullptr);
    EXPECT_EQ(Joined(*FindLine(lines, "T1015036")), "T1015036|17 |+8|+4");
}

// The count comes from the item when it is not 0. Otherwise an open cash shop gives some ids a
// fixed count, such as 500 for 8090013, and the rest use the record's 3, as 8090017 does even in
// the shop.
TEST_F(EquipTips, TicketsShowTheirCountAndDescriptionAndLeaveTheTableAlone) {
    struct Case {
        int32_t id;
        int count;
        bool shop;
        std::string countLine;
        std::string description;
    } cases[] = {
        {8090011, 0, false, "T1015040|3", "T1074256"},
        {8090013, 0, true, "T1015040|500", "T1120001"},
        {8090013, 0, false, "T1015040|3", "T1120001"},
        {8090161, 7, true, "T1015040|7", "T1074124"},
        {8090182, 0, true, "T1015040|2000", "T1074228"},
        {8090192, 0, true, "T1015040|800", "T1015273"},
        {8090017, 0, true, "T1015040|3", ""},
    };
    for (int32_t id : {8090011, 8090013, 8090161, 8090182, 8090192, 8090017}) Add(id, u"Ticket").w2[0] = 3;
    Load(m_writer);
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item.nItemID = c.id;
        call.item.sPercent = static_cast<int16_t>(c.count);
        call.bCashShopOpen = c.shop;
        const std::vector<Line> lines = Lines(call);
        const Line* count = FindLine(lines, "T1015040");
        ASSERT_NE(count, nullptr) << c.id;
        EXPECT_EQ(Joined(*count), c.countLine) << c.id << (c.shop ? " shop" : "");
        // FindLine returns a pointer into lines, so the subtraction gives the index of the count
        // line. The vector must outlive the pointer.
        const size_t at = static_cast<size_t>(count - lines.data());
        // The description is recognised by its green colour on the very next line, and the bounds
        // check covers a ticket whose count line is the last.
        const bool described = at + 1 < lines.size() && lines[at + 1][0].colour == kGreen;
        EXPECT_EQ(described, !c.description.empty()) << c.id;
        if (described) EXPECT_EQ(Joined(lines[at + 1]), c.description) << c.id;
        EXPECT_EQ(FindLine(lines, "T1015088"), nullptr) << "no upgrade lines on a ticket";
        EXPECT_EQ(g_ItemManager.FindItem(c.id)->w2[0], 3) << "the table keeps its value";
    }
}

// The description may be a text alone or the record's name with a text after it, as in "Set
// T1062007" for 8000101. Ids marked "-" must have no green line after the upgrade lines.
TEST_F(EquipTips, SetDescriptionsAndTheSellPrice) {
    struct Case {
        int32_t id;
        std::string description;  // "-" for none
    } cases[] = {{8000011, "T1074131"}, {8001601, "T1015601"}, {8001901, "-"}, {8000101, "Set T1062007"},
                 {8000301, "Set T1112025"}, {8000051, "-"}, {8004998, "-"}};
    for (const Case& c : cases) Add(c.id, u"Set").classValue = 1000;
    Load(m_writer);
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item.nItemID = c.id;
        const std::vector<Line> lines = Lines(call);
        const Line* second = FindLine(lines, "T1015272");
        ASSERT_NE(second, nullptr) << c.id;
        const size_t at = static_cast<size_t>(second - lines.data()) + 1;
        // After the stat lines come the upgrade slots; the description follows the upgrade lines.
        const Line* upgrade = FindLine(lines, "T1015088");
        ASSERT_NE(upgrade, nullptr);
        size_t after = static_cast<size_t>(upgrade - lines.data()) + 1;
        while (after < lines.size() && Joined(lines[after]).rfind("Left", 0) == 0) ++after;
        const bool described = after < lines.size() && lines[after][0].colour == kGreen;
        EXPECT_EQ(described, c.description != "-") << c.id;
        if (described) EXPECT_EQ(Joined(lines[after]), c.description) << c.id;
        EXPECT_GT(at, 0u);
        EXPECT_EQ(call.nSellPrice, 200) << "a fifth of the price at grade 0";
        // Byte 8 of abyState3 is the grade. Any price taken from the record would give 200 again,
        // so 100 shows that the grade replaces the calculation.
        ItemTipCall graded;
        graded.item.nItemID = c.id;
        graded.item.abyState3[8] = 2;
        Lines(graded);
        EXPECT_EQ(graded.nSellPrice, 100) << "graded items sell for 100";
    }
}

// A first value of 10 is shown as 110. The w4 entries of the record and the abyState3 bytes of the
// item each produce lines of their own, and both kinds can carry the same label.
TEST_F(EquipTips, TopItemsShowTheBonus100AndGradedOnesTheirBonusValues) {
    ItemRec8010000& r = Add(8010255, u"Top");
    r.w2[0] = 10;
    r.w4[0] = 4;
    r.w4[6] = 6;
    r.b6 = 5;
    Load(m_writer);
    _ITEM_INFO item;
    item.nItemID = 8010255;
    item.byState1 = 2;
    item.abyState3[8] = 1;                              // grade 1
    item.abyState3[0] = 3;                              // bonus value 1
    // As a signed byte 0xFE is -2. The exact text of the pair line below leaves no room for a
    // piece from it.
    item.abyState3[2] = 0xFE;                           // bonus value 3, negative: none
    item.abyState3[3] = 9;                              // bonus value 4
    item.abyState3[4] = 5;                              // bonus value 5
    item.abyState3[13] = 2;                             // the extra bonus value
    const std::vector<Line> lines = Lines(item);
    ASSERT_NE(FindLine(lines, "T1015003"), nullptr);
    EXPECT_EQ(Joined(*FindLine(lines, "T1015003")), "T1015003|110 ");
    // The bare label and its number one blank apart, as the dresses' upgrade slots are.
    EXPECT_EQ(Joined(*FindLine(lines, "T1015088")), "T1015088| 4") << "5 slots - 2 used + grade 1";
    EXPECT_EQ(Joined(*FindLine(lines, "T1015096| 4")), "T1015096| 4");
    EXPECT_EQ(Joined(*FindLine(lines, "T1015008")), "T1015008| 6");
    // Bonus values 1 and 4 on one line: the fourth ends it.
    const Line* pair = FindLine(lines, "T1015096| 3  ");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(Joined(*pair), "T1015096| 3  |T1015070| 9  ");
    EXPECT_EQ((*pair)[0].colour, kYellow);
    EXPECT_EQ((*pair)[1].colour, kWhite);
    EXPECT_EQ(Joined(*FindLine(lines, "T151020")), "T151020| 5 ");
    EXPECT_EQ(Joined(*FindLine(lines, "T1015276")), "T1015276| 2");
    EXPECT_EQ(FindLine(lines, "T1015276")->at(1).colour, kRed);
}

// Each counter is multiplied by its own factor: 2 x 30 = 60, 1 x 3 = 3 and 3 x 15 = 45.
TEST_F(EquipTips, CounterItemsMultiplyTheirCountersAndAreNeverCompared) {
    Add(8100003, u"Charm");
    Add(8100009, u"Charm");
    Load(m_writer);
    ItemTipCall call;
    call.item.nItemID = 8100003;
    call.item.byState1 = 4;
    call.item.abyState2[0] = 2;  // counter 1: x30
    call.item.abyState2[4] = 1;  // counter 5: x3
    call.item.abyState2[7] = 3;  // counter 8: x15
    std::vector<Line> lines = Lines(call);
    // Here T1015088 shows byState1 itself, the 4 upgrades used, unlike the top items, where used
    // upgrades are subtracted from the slots.
    EXPECT_EQ(Joined(*FindLine(lines, "T1015088")), "T1015088| 4") << "the upgrades used";
    EXPECT_EQ(FindLine(lines, "T1015003"), nullptr);
    ASSERT_NE(FindLine(lines, "T151001"), nullptr);
    EXPECT_EQ(Joined(*FindLine(lines, "T151001")), "T151001: 60");
    EXPECT_EQ(Joined(*FindLine(lines, "T1130155")), "T1130155: 3");
    EXPECT_EQ(Joined(*FindLine(lines, "T1180004")), "T1180004: 45");
    EXPECT_EQ(FindLine(lines, "T151001")->at(0).colour, 0xFFFFF200u);
    EXPECT_TRUE(call.bCannotUse);
    // 8100009 has no factors of its own, so its second counter of 5 is printed unmultiplied.
    ItemTipCall past;
    past.item.nItemID = 8100009;
    past.item.abyState2[1] = 5;
    lines = Lines(past);
    EXPECT_EQ(Joined(*FindLine(lines, "T151000")), "T151000: 5") << "past the table the counter as it is";
}

// A low level alone does not bring the notice: 8010001 at level 10 has none. Of the two wings, the
// one at level 10 has it and the one at level 180 does not.
TEST_F(EquipTips, OrdinaryItemsOfTheListAndLowLevelWingsCarryTheShopNotice) {
    struct Case {
        int32_t id;
        int level;
        bool notice;
    } cases[] = {{8011002, 100, true}, {8021002, 180, false}, {7920005, 10, true}, {7920015, 180, false},
                 {8010001, 10, false}, {8000101, 50, true}};
    for (const Case& c : cases) Add(c.id, u"Plain").level = static_cast<uint8_t>(c.level);
    Load(m_writer);
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item.nItemID = c.id;
        const std::vector<Line> lines = Lines(call);
        EXPECT_EQ(FindLine(lines, "T1080030") != nullptr, c.notice) << c.id;
    }
}

// Goes through the real drawing, so it catches a piece that is built with the right colour but
// does not reach the screen. BoxPixels takes the colour without alpha, hence 0x54B1FF and not
// 0xFF54B1FF.
TEST_F(EquipTips, AWeaponsBoxShowsItsPartsInTheBackBuffer) {
    ItemRec8010000& r = Add(8060001, u"Blade");
    r.w2[0] = 20;
    r.w2[1] = 40;
    r.b1 = 2;
    m_writer.slotTable[9][0] = 9;
    Load(m_writer);
    _ITEM_INFO item;
    item.nItemID = 8060001;
    item.abyState2[0] = 1;
    Put32(item, 136, 150);
    DrawInventoryItem(item);
    EXPECT_GT(BoxPixels(0x54B1FF), 0) << "the title";
    EXPECT_GT(BoxPixels(0xFF0000), 0) << "the enhancement bonus";
    EXPECT_GT(BoxPixels(0xFF7200), 0) << "the quality bonus";
    EXPECT_GT(BoxPixels(0xB1A7FF), 0) << "the labels";
}

}  // namespace
