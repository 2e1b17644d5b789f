// The lines of hats, dresses and second dresses.
#include <gtest/gtest.h>

#include "ToolTipEquipFixture.h"

namespace {

using namespace equiptest;

constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kOrange = 0xFFFF7200u, kGreen = 0xFF64FF64u,
                   kYellow = 0xFFFFFF00u, kName = 0xFF54B1FFu, kLightRed = 0xFFFF3C3Cu;

// Hats, dresses and second dresses live in separate tables of the writer, cat8, cat3 and cat4.
// Each helper returns the record just appended, to be filled in before Load.
class WearTips : public EquipTipTest {
protected:
    ItemRec8610000& Hat(int32_t id, const std::u16string& name = u"Hat") {
        m_writer.items.cat8.Append(fixture::MakeItem<ItemRec8610000>(id, name));
        return m_writer.items.cat8[m_writer.items.cat8.GetCount() - 1];
    }
    ItemRec8110000& Dress(int32_t id, const std::u16string& name = u"Robe") {
        m_writer.items.cat3.Append(fixture::MakeItem<ItemRec8110000>(id, name));
        return m_writer.items.cat3[m_writer.items.cat3.GetCount() - 1];
    }
    ItemRec9510000& Second(int32_t id, const std::u16string& name = u"Coat") {
        m_writer.items.cat4.Append(fixture::MakeItem<ItemRec9510000>(id, name));
        return m_writer.items.cat4[m_writer.items.cat4.GetCount() - 1];
    }
    fixture::ItemFileWriter m_writer;
};

// ---- hats ----

TEST_F(WearTips, HatValuesCarryTheirBonusInOneLine) {
    // A positive bonus switches to text T151020, which gives the sum and then the bonus again: 7
    // and 2 read +9 and + 2. A bonus of 0 or less falls back to T1015076 with the plain value, so
    // -2 takes nothing off the 10. If both are 0 there is no line.
    struct Case {
        int a, bonus;
        std::string line;  // "" for none
    } cases[] = {{0, 3, "T151020 +3 |+ 3|"}, {10, 0, "T1015076 +10"}, {10, -2, "T1015076 +10"}, {0, 0, ""},
                 {7, 2, "T151020 +9 |+ 2|"}};
    int32_t id = 8610001;
    // Ids run in case order; the loop after Load counts up from the same first id to find each
    // record again.
    for (const Case& c : cases) Hat(id++).w1[5] = static_cast<uint16_t>(c.a);
    Load(m_writer);
    id = 8610001;
    for (const Case& c : cases) {
        _ITEM_INFO item;
        item.nItemID = id++;
        PutByte(item, 19, c.bonus);
        const std::vector<Line> lines = Lines(item);
        if (c.line.empty()) {
            // These hats queue no level line, so their first value line has index 1, where the
            // dresses and wears have a level line in between.
            EXPECT_EQ(lines.size(), 1u) << "title only";
            continue;
        }
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(Joined(lines[1]), c.line) << c.a << " " << c.bonus;
        EXPECT_EQ(lines[1][0].colour, kWhite);
        // The plain text is one piece, so a second piece is looked at only where a positive bonus
        // makes one.
        if (c.bonus > 0) EXPECT_EQ(lines[1][1].colour, kRed) << "the bonus span";
    }
}

TEST_F(WearTips, HatBonusValuesPairUpAndTheFourthEndsItsLine) {
    // Zero and negative values take no place in a pair: {0, 5, 0, 6} puts the second and fourth
    // values on one line. A third value left alone gets a closing space piece, while the fourth
    // closes its line without one. The padding around each number is part of the expected text.
    struct Case {
        int v[4];
        std::vector<std::string> lines;
    } cases[] = {
        {{1, 2, 3, 0}, {"T1015096| 1  |T1015013| 2  ", "T1015094| 3  | "}},
        {{0, 0, 0, 4}, {"T1015070| 4  "}},
        {{0, 5, 0, 6}, {"T1015013| 5  |T1015070| 6  "}},
        {{1, 2, 3, 4}, {"T1015096| 1  |T1015013| 2  ", "T1015094| 3  |T1015070| 4  "}},
        {{-1, -5, 0, 0}, {}},
    };
    Hat(8610001);
    Load(m_writer);
    for (const Case& c : cases) {
        _ITEM_INFO item;
        item.nItemID = 8610001;
        for (int i = 0; i < 4; ++i) PutByte(item, 15 + i, c.v[i]);
        const std::vector<std::string> got = JoinedLines(Lines(item));
        // Only the title comes before the bonus lines here, hence begin() + 1.
        EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.end()), c.lines) << c.v[0] << c.v[1] << c.v[2] << c.v[3];
    }
}

TEST_F(WearTips, HatStatsAndNotes) {
    // This hat and the next have the same stat, so the note T1020027 on 8699001 can come only from
    // its id.
    ItemRec8610000& a = Hat(8699002);
    a.w1[2] = 6;
    ItemRec8610000& b = Hat(8699001);
    b.w1[2] = 6;
    ItemRec8610000& c = Hat(8699105);
    c.w1[2] = 1;
    // The two stats are written differently: w1[0] gives " 2" as a plain number, w1[2] gives "+1"
    // with a sign.
    c.w1[0] = 2;
    Hat(8650238);
    Hat(8650239);
    Hat(8610662);
    ItemRec8610000& sex = Hat(8610002);
    sex.sexLimit = 2;
    Load(m_writer);
    auto lines = [this](int32_t id, int highlight = 0) {
        _ITEM_INFO item;
        item.nItemID = id;
        PutByte(item, 34, highlight);
        return JoinedLines(Lines(item));
    };
    EXPECT_EQ(lines(8699002), (std::vector<std::string>{"Hat", "T1015013|+6"}));
    EXPECT_EQ(lines(8699001), (std::vector<std::string>{"Hat", "T1015013|+6", "T1020027"}));
    EXPECT_EQ(lines(8699105), (std::vector<std::string>{"Hat", "T1015096| 2", "T1015013|+1", "T1020029"}));
    EXPECT_EQ(lines(8650238), (std::vector<std::string>{"Hat"})) << "a gap of the note list";
    EXPECT_EQ(lines(8650239), (std::vector<std::string>{"Hat", "T1015289"}));
    EXPECT_EQ(lines(8610662), (std::vector<std::string>{"Hat", "T1140037"}));
    ItemTipCall call;
    call.item.nItemID = 8610002;
    EXPECT_EQ(Lines(call)[0][0].colour, kRed);
    // For hats the sex mismatch blocks use as well as turning the title red.
    EXPECT_TRUE(call.bCannotUse);
    call.item.abyState3[19] = 1;
    EXPECT_EQ(Lines(call)[0][0].colour, kYellow) << "the highlight flag wins";
    // A fresh call, because bCannotUse is already true in the one above and could not show that a
    // highlight alone leaves it false.
    ItemTipCall plain;
    plain.item.nItemID = 8699002;
    plain.item.abyState3[19] = 1;
    EXPECT_EQ(Lines(plain)[0][0].colour, kYellow);
    EXPECT_FALSE(plain.bCannotUse);
}

// ---- dresses ----

TEST_F(WearTips, DressTitlesCarryTheirTierTagAndLockedOnesAreRed) {
    // The tag is the enhancement level with a plus sign. Its colour goes by tier: white at 3,
    // green at 4, red at 12 and 15. Level 0 has no tag, so its colour entry is never compared.
    struct Case {
        int32_t id;
        int level;
        std::string plus;        // "" for no tag
        uint32_t colour;
    } cases[] = {{8110001, 3, "+3", 0xFFFFFFFFu}, {8110002, 4, "+4", 0xFF008000u}, {8110003, 12, "+12", 0xFFFF0000u},
                 {8110004, 15, "+15", 0xFFFF0000u}, {8110005, 0, "", 0}};
    for (const Case& c : cases) Dress(c.id);
    Dress(8110007);
    Load(m_writer);
    for (const Case& c : cases) {
        _ITEM_INFO item;
        item.nItemID = c.id;
        // Three 32-bit item fields are set by offset in the dress tests: 136 is the quality, 140
        // the enhancement level and 144 the enhancement limit.
        Put32(item, 140, c.level);
        const Line title = Lines(item)[0];
        if (c.plus.empty()) {
            EXPECT_EQ(Joined(title), "Robe");
            continue;
        }
        ASSERT_GE(title.size(), 2u);
        EXPECT_EQ(title[1].text, c.plus);
        EXPECT_EQ(title[1].colour, c.colour) << c.level;
    }
    ItemTipCall locked;
    locked.item.nItemID = 8110007;
    // Kind 2 at level 3 lies inside the ranges that give a prefix in the next test, so its absence
    // here comes from the lock.
    locked.item.abyState3[15] = 2;  // a property: never a prefix on a locked dress
    locked.item.abyState3[16] = 3;
    // The value 101 locks this dress, yet 8110031 keeps its normal title colour at 150 in the last
    // test, so the lock is not simply any quality above 100.
    Put32(locked.item, 136, 101);
    const std::vector<Line> lines = Lines(locked);
    EXPECT_EQ(Joined(lines[0]), "Robe");
    EXPECT_EQ(lines[0][0].colour, kRed);
    // FindLine gives nullptr when no line matches, so the pointer is checked before it is used.
    ASSERT_NE(FindLine(lines, "T1073094"), nullptr);
    EXPECT_EQ(FindLine(lines, "T1073094")->at(0).colour, kLightRed);
    EXPECT_TRUE(locked.bCannotUse);
    EXPECT_TRUE(locked.bExcessQuality);
}

TEST_F(WearTips, OnlyAPropertyOfKind1To5AndLevel1To10PrefixesTheTitle) {
    Dress(8110001);
    Load(m_writer);
    // Both ranges are tried at their ends and just outside: kinds 0 and 6 and levels 0 and 11 give
    // no prefix, and neither does 255, the largest value the bytes can hold.
    struct Case {
        int kind, level;
        bool prefixed;
    } cases[] = {{1, 1, true}, {5, 10, true}, {3, 0, false}, {0, 4, false}, {6, 4, false}, {2, 11, false},
                 {255, 255, false}};
    for (const Case& c : cases) {
        _ITEM_INFO item;
        item.nItemID = 8110001;
        item.abyState3[15] = static_cast<uint8_t>(c.kind);
        item.abyState3[16] = static_cast<uint8_t>(c.level);
        const std::vector<Line> lines = Lines(item);
        ASSERT_FALSE(lines.empty()) << c.kind << "/" << c.level << ": the title is never lost";
        const std::string title = Joined(lines[0]);
        // The name must end the title with or without a prefix. The size test comes first because
        // size() - 4 would wrap round for a shorter string.
        EXPECT_EQ(title.size() >= 4 && title.compare(title.size() - 4, 4, "Robe") == 0, true) << title;
        // The property painter draws its title smaller, after the prefix.
        EXPECT_EQ(lines[0][0].scale == 0.7f, c.prefixed) << c.kind << "/" << c.level;
        // An unprefixed title is exactly the name, and a prefixed one must have text in front of
        // it.
        EXPECT_EQ(title == "Robe", !c.prefixed) << c.kind << "/" << c.level;
    }
}

TEST_F(WearTips, DressDefenceLimitAndBonusLines) {
    // At quality 150 the defence 41 reads 61, the extra 20 being half of 41 cut to a whole number;
    // at 100 or below there is no extra part. With limit 0 the count left goes by level: 160 gives
    // 10, 161 gives 11 and 181 gives 12. A limit of its own takes over and loses the enhancements
    // made: 15 - 4 = 11.
    struct Case {
        int level;
        int32_t quality, limit, enhancement;
        std::string defence, left;
    } cases[] = {
        {160, 150, 0, 0, "T220035|61|+20", "Left 10"},
        {161, 100, 0, 0, "T220035|41", "Left 11"},
        {181, 0, 0, 0, "T220035|41", "Left 12"},
        {100, 100, 15, 4, "T220035|41", "Left 11"},
    };
    int32_t id = 8110011;
    for (const Case& c : cases) {
        ItemRec8110000& r = Dress(id++);
        r.level = static_cast<uint8_t>(c.level);
        r.w2[0] = 41;
        // The slot count, expected on the T1015088 line; the next test adds the grade to it.
        r.b4 = 3;
        r.w2[2] = 7;
    }
    Load(m_writer);
    id = 8110011;
    for (const Case& c : cases) {
        _ITEM_INFO item;
        item.nItemID = id++;
        Put32(item, 136, c.quality);
        Put32(item, 144, c.limit);
        Put32(item, 140, c.enhancement);
        item.abyState3[0] = 5;  // a bonus value, hidden at grade 0
        const std::vector<Line> lines = Lines(item);
        ASSERT_NE(FindLine(lines, "T220035"), nullptr);
        EXPECT_EQ(Joined(*FindLine(lines, "T220035")), c.defence) << c.quality;
        // Above 100 the last piece is the quality part. At 100 or below it is the defence value
        // itself, so the colour is not checked.
        if (c.quality > 100) EXPECT_EQ(FindLine(lines, "T220035")->back().colour, kOrange);
        EXPECT_EQ(Joined(*FindLine(lines, "Left")), c.left) << c.level;
        EXPECT_EQ(Joined(*FindLine(lines, "T1015088")), "T1015088| 3");
        EXPECT_EQ(Joined(*FindLine(lines, "T1015094")), "T1015094|+7");
        EXPECT_EQ(FindLine(lines, "T1015096"), nullptr) << "grade 0 hides the bonus values";
    }
}

TEST_F(WearTips, GradedDressesShowTheirBonusValuesAndSellFor100) {
    ItemRec8110000& r = Dress(8110021);
    // A fifth, as the wears sell for, would be 1000. The grade makes the price a flat 100.
    r.classValue = 5000;
    r.b4 = 2;
    r.sexLimit = 0;
    Load(m_writer);
    ItemTipCall call;
    call.item.nItemID = 8110021;
    call.item.abyState3[8] = 2;   // grade
    call.item.abyState3[0] = 5;   // bonus value 1
    call.item.abyState3[5] = 3;   // bonus value 6
    call.item.abyState3[14] = 4;  // the dress's extra bonus value
    // A player sex of 2 would clash with a limit of 1; the record's limit of 0 must leave the
    // title colour and bCannotUse alone.
    g_MyInfoState.m_cSex = 2;
    const std::vector<Line> lines = Lines(call);
    EXPECT_EQ(lines[0][0].colour, call.titleColour) << "sex 0 never restricts";
    // With grade 2 the value hidden in the test before appears, on an open line closed by a space
    // piece.
    EXPECT_EQ(Joined(*FindLine(lines, "T1015096")), "T1015096| 5  | ");
    EXPECT_EQ(Joined(*FindLine(lines, "T1015005")), "T1015005| 3 ");
    EXPECT_EQ(Joined(*FindLine(lines, "T1015294")), "T1015294|4");
    EXPECT_EQ(FindLine(lines, "T1015294")->at(1).colour, kRed);
    EXPECT_EQ(Joined(*FindLine(lines, "T1015088")), "T1015088| 4") << "slots + grade";
    EXPECT_EQ(call.nSellPrice, 100);
    EXPECT_FALSE(call.bCannotUse);
}

// ---- second dresses ----

TEST_F(WearTips, SecondDressDefenceTakesTheExtraValueOnlyWithTheHighlight) {
    // The counted defence is 20 plus the extra value plus the counter's bonus, but only what the
    // extra has beyond the cap joins the red part. In the last case 20 + 9 + 3 = 32, and the red
    // part is (9 - 5) + 3 = 7.
    struct Case {
        int highlight, extra, counter;
        std::string line;
    } cases[] = {
        {0, 9, 0, "T220035| 20"},           // the extra value changes nothing without the flag
        {0, 9, 1, "T220035| 23| +3"},       // only the bonus adds red
        {1, 4, 0, "T220035| 24"},           // within the gap: counted, no red part
        {1, 4, 1, "T220035| 27| +3"},       // within the gap: the bonus alone is red
        {1, 9, 1, "T220035| 32| +7"},       // past the gap of 5: d 4 + E 3
    };
    ItemRec9510000& r = Second(9510001);
    r.w2[0] = 20;
    r.d4[0] = 25;  // the defence cap: a gap of 5
    m_writer.slotTable[9][1] = 3;
    Load(m_writer);
    for (const Case& c : cases) {
        _ITEM_INFO item;
        item.nItemID = 9510001;
        PutByte(item, 34, c.highlight);
        PutByte(item, 29, c.extra);
        PutByte(item, 5, c.counter);
        const std::vector<Line> lines = Lines(item);
        ASSERT_NE(FindLine(lines, "T220035"), nullptr);
        EXPECT_EQ(Joined(*FindLine(lines, "T220035")), c.line) << c.highlight << " " << c.extra << " " << c.counter;
        // The third piece exists only when something is shown in red, so the size decides whether
        // there is a colour to check.
        if (FindLine(lines, "T220035")->size() == 3) EXPECT_EQ(FindLine(lines, "T220035")->at(2).colour, kRed);
    }
}

TEST_F(WearTips, SecondDressSlotsJobAndNotes) {
    ItemRec9510000& r = Second(9518072);
    // These fields feed the slot line: b5 is the 4 base slots, d4[1] the 5 they may reach,
    // abyState3[8] the grade 3 and byState1 the one slot used. The grade's share is first lowered
    // by the gap of one, then by the used slot.
    r.b5 = 4;
    r.d4[1] = 5;
    r.b1 = 7;
    Second(9518073);
    Load(m_writer);
    _ITEM_INFO item;
    item.nItemID = 9518072;
    item.abyState3[8] = 3;  // grade: no title colour on second dresses
    item.byState1 = 1;
    ItemTipCall call;
    // The item goes into a call object because the cash shop flag belongs to the call, and the
    // same item is shown again with it set.
    call.item = item;
    std::vector<Line> lines = Lines(call);
    EXPECT_EQ(lines[0][0].colour, kName);
    ASSERT_NE(FindLine(lines, "T1015071"), nullptr);
    EXPECT_EQ(FindLine(lines, "T1015071")->back().colour, kRed) << "job 7 is not the player's";
    // 4 slots - 1 used; t = 3 - (5 - 4) - 1 = 1.
    EXPECT_EQ(Joined(*FindLine(lines, "T1015088")), "T1015088| 3| +1");
    EXPECT_NE(FindLine(lines, "T1015289"), nullptr);
    call.bCashShopOpen = true;
    lines = Lines(call);
    EXPECT_EQ(FindLine(lines, "T1015071"), nullptr) << "no job line in the cash shop";
    // The level line stays, so the cash shop drops the job line and not the whole block of limits.
    EXPECT_NE(FindLine(lines, "T220006"), nullptr);
    _ITEM_INFO other;
    other.nItemID = 9518073;
    lines = Lines(other);
    EXPECT_EQ(FindLine(lines, "T1015289"), nullptr);
    EXPECT_EQ(Joined(*FindLine(lines, "T1015088")), "T1015088| 0") << "nothing used, no grade: plain";
}

// ---- back buffer ----

TEST_F(WearTips, HatDressAndSecondDressBoxesShowTheirColours) {
    // With the stat at 0 the bonus of 3 still makes a line, which gives the red span to look for.
    Hat(8610001).w1[5] = 0;
    ItemRec8110000& d = Dress(8110031);
    d.w2[0] = 41;
    Second(9510002).w2[0] = 10;
    Load(m_writer);
    _ITEM_INFO hat;
    hat.nItemID = 8610001;
    PutByte(hat, 19, 3);
    PutByte(hat, 34, 1);
    DrawInventoryItem(hat);
    EXPECT_GT(BoxPixels(0xFFFF00), 0) << "the highlighted title";
    EXPECT_GT(BoxPixels(0xFF0000), 0) << "the red bonus span";

    _ITEM_INFO dress;
    dress.nItemID = 8110031;
    // Quality 150 adds the orange part after the defence, as in the 41 to 61 case above.
    Put32(dress, 136, 150);
    DrawInventoryItem(dress);
    EXPECT_GT(BoxPixels(0x54B1FF), 0) << "the title";
    EXPECT_GT(BoxPixels(0xFF7200), 0) << "the quality part";

    _ITEM_INFO second;
    second.nItemID = 9510002;
    DrawInventoryItem(second);
    EXPECT_GT(BoxPixels(0x54B1FF), 0);
    // A second dress without quality has no orange, and the dress drawn just before must have left
    // none behind.
    EXPECT_EQ(BoxPixels(0xFF7200), 0);
}

}  // namespace
