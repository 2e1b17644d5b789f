// The lines of ids 8310000-8409999 with the bonus-value lines they share, and of mantles.
#include <gtest/gtest.h>

#include "ToolTipEquipFixture.h"

namespace {

using namespace equiptest;

// Colours are ARGB with full alpha. The pixel checks at the end of the file name the same colours
// without the alpha byte, so kName 0xFF54B1FF is looked for there as 0x54B1FF.
constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kGreen = 0xFF64FF64u, kYellow = 0xFFFFFF00u,
                   kName = 0xFF54B1FFu;

// Each helper appends a record to the writer's table and hands back the stored element, so a test
// can set its fields in place. Fields must be set before Load(m_writer), which takes the tables as
// they then stand.
class BonusTips : public EquipTipTest {
protected:
    ItemRec8310000& Wear(int32_t id, const std::u16string& name = u"Wear") {
        m_writer.items.cat6.Append(fixture::MakeItem<ItemRec8310000>(id, name));
        return m_writer.items.cat6[m_writer.items.cat6.GetCount() - 1];
    }
    ItemRec8410000& Mantle(int32_t id, const std::u16string& name = u"Mantle") {
        m_writer.items.cat7.Append(fixture::MakeItem<ItemRec8410000>(id, name));
        return m_writer.items.cat7[m_writer.items.cat7.GetCount() - 1];
    }
    fixture::ItemFileWriter m_writer;
};

TEST_F(BonusTips, BonusValuesArePairedAndAnOpenLineEndsWithOneSpace) {
    // The values go in as signed bytes and zero or negative ones are skipped. {1, 2, 3, 0} fills a
    // first line with 1 and 2, then leaves 3 alone on a second line, which is closed by a
    // single-space piece. A fourth value ends its line itself, so {0, 0, 0, 7} gets no such piece.
    struct Case {
        int v[4];
        std::vector<std::string> lines;
        bool endPiece;
    } cases[] = {
        {{0, 5, 0, 0}, {"T1015013|5| "}, true},
        {{1, 2, 3, 4}, {"T1015096|1|T1015013|2", "T1015094|3|T1015070|4"}, false},
        {{1, 2, 3, 0}, {"T1015096|1|T1015013|2", "T1015094|3| "}, true},
        {{0, 0, 0, 7}, {"T1015070|7"}, false},
        {{-3, -1, -128, 0}, {}, false},
        {{0, 0, 9, -2}, {"T1015094|9| "}, true},
    };
    Wear(8310001);
    Load(m_writer);
    for (const Case& c : cases) {
        _ITEM_INFO item;
        item.nItemID = 8310001;
        // Byte 15 is where abyState3 begins: offset 15 + i here and abyState3[i] in the mantle
        // test reach the same bonus value.
        for (int i = 0; i < 4; ++i) PutByte(item, 15 + i, c.v[i]);
        const std::vector<Line> lines = Lines(item);
        // Title and level (the empty description queues nothing), then the bonus lines.
        ASSERT_GE(lines.size(), 2u);
        const std::vector<std::string> got = JoinedLines(lines);
        // The iterator range skips title and level, which is why the size is asserted to be at
        // least two first.
        EXPECT_EQ(std::vector<std::string>(got.begin() + 2, got.end()), c.lines)
            << c.v[0] << " " << c.v[1] << " " << c.v[2] << " " << c.v[3];
        for (size_t i = 2; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i][0].colour, kYellow);
            EXPECT_EQ(lines[i][1].colour, kWhite);
        }
        if (c.endPiece) {
            EXPECT_EQ(lines.back().back().text, " ");
            EXPECT_EQ(lines.back().back().colour, kWhite);
            EXPECT_EQ(lines.back().back().flags, 0x10000u);
        }
    }
}

TEST_F(BonusTips, StatsFiveAndSixAddTheBonusTimesTheirFactor) {
    // The counter is worth 40 a step for stat 5 and 25 for stat 6: 3 gives 120 and 75, 2 gives 80
    // and 50. With a stat of 0 the bonus stands as the line's sole value; otherwise it follows as
    // a separate "+" piece. With both at 0 the line is left out.
    struct Case {
        int stat5, stat6, counter;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 0, 3, {"T1015077| 120", "T1015008| 75"}},
        {12, 0, 3, {"T1015077| 12| +120", "T1015008| 75"}},
        {0, 4, 2, {"T1015077| 80", "T1015008| 4| +50"}},
        {0, 0, 0, {}},
        {5, 6, 0, {"T1015077| 5", "T1015008| 6"}},
    };
    int32_t id = 8310011;
    for (const Case& c : cases) {
        ItemRec8310000& r = Wear(id++);
        r.w1[5] = static_cast<uint16_t>(c.stat5);
        r.w1[6] = static_cast<uint16_t>(c.stat6);
    }
    m_writer.slotTable[4][2] = 1;  // E is the first counter
    Load(m_writer);
    // Restarts at the first id so that each case meets the record written for it; both loops must
    // walk the cases in the same order.
    id = 8310011;
    for (const Case& c : cases) {
        _ITEM_INFO item;
        item.nItemID = id++;
        PutByte(item, 5, c.counter);
        const std::vector<Line> lines = Lines(item);
        const std::vector<std::string> got = JoinedLines(lines);
        EXPECT_EQ(std::vector<std::string>(got.begin() + 2, got.end()), c.lines) << c.stat5 << " " << c.counter;
        // The last piece is the bonus whenever the counter is not 0, even on a line whose own stat
        // is 0, so checking back() covers both line shapes.
        for (size_t i = 2; i < lines.size(); ++i)
            if (c.counter) EXPECT_EQ(lines[i].back().colour, kRed) << "the bonus part";
            else EXPECT_EQ(lines[i].back().colour, kWhite);
    }
}

TEST_F(BonusTips, TitleLevelLimitAndTheThreeLinesOf8390001) {
    ItemRec8310000& r = Wear(8390001);
    r.sexLimit = 2;
    // One above the player's level of 100, so the number turns red; the second record sits exactly
    // on the limit and stays white.
    r.level = 101;
    // Shown less byState1: 5 - 7 gives the expected -2, so the difference is not held at 0.
    r.b3 = 5;
    r.w1[0] = 3;
    r.w1[4] = 99;  // the word that is not shown
    // An exact fifth would be 200000000. As a float 0.2 is about 0.20000000298, so the product is
    // about 200000002.98 and is cut to 200000002. Working in integers or with a double 0.2 would
    // miss the expected price.
    r.classValue = 1000000000;
    fixture::SetText(r.description, u"Soft");
    ItemRec8310000& same = Wear(8310002);
    same.sexLimit = 1;
    same.level = 100;
    Load(m_writer);
    ItemTipCall call;
    call.item.nItemID = 8390001;
    call.item.byState1 = 7;
    const std::vector<Line> lines = Lines(call);
    EXPECT_EQ(JoinedLines(lines), (std::vector<std::string>{"Wear", "Soft", "T220006| 101", "T1015096| 3",
                                                             "T1080022| -2", "T1010023", "T1010025", "T1010027"}));
    EXPECT_EQ(lines[0][0].colour, kRed);
    EXPECT_EQ(lines[1][0].colour, kGreen);
    EXPECT_EQ(lines[2][1].colour, kRed);
    EXPECT_EQ(lines[7][0].colour, kGreen);
    EXPECT_EQ(call.nSellPrice, 200000002) << "the single-precision fifth";
    // For this item group a sex mismatch or a level too high changes colours but does not set the
    // flag, unlike the hats, where the sex mismatch does.
    EXPECT_FALSE(call.bCannotUse);
    ItemTipCall other;
    other.item.nItemID = 8310002;
    const std::vector<Line> plain = Lines(other);
    ASSERT_EQ(JoinedLines(plain), (std::vector<std::string>{"Wear", "T220006| 100"})) << "an empty description queues nothing";
    EXPECT_EQ(plain[0][0].colour, kName);
    EXPECT_EQ(plain[1][1].colour, kWhite) << "the player's own level";
}

TEST_F(BonusTips, MantleTitlesStatsAndNotes) {
    ItemRec8410000& m = Mantle(8497001);
    m.sexLimit = 2;
    m.level = 30;
    m.w1[5] = 7;   // stat 5, a percentage
    m.w1[4] = 50;  // not shown
    m.w1[6] = 51;  // not shown
    m.w1[8] = 2;   // stat 7
    // This id and the three around it pin the edges of the note T1015289: 8497001 and 8497166 have
    // it, 8497000 and 8497167 do not.
    Mantle(8497166);
    Mantle(8497000);
    Mantle(8497167);
    Load(m_writer);
    ItemTipCall call;
    call.item.nItemID = 8497001;
    call.item.abyState3[19] = 1;
    // The fourth bonus value, which comes out as the line T1015070|4.
    call.item.abyState3[3] = 4;
    std::vector<Line> lines = Lines(call);
    EXPECT_EQ(JoinedLines(lines), (std::vector<std::string>{"Mantle", "T220006| 30", "T1015095| 7 %", "T1015008| 2",
                                                             "T1015070|4", "T1015289"}));
    EXPECT_EQ(lines[0][0].colour, kYellow) << "the highlight beats the sex mismatch";
    EXPECT_EQ(lines.back()[0].colour, kGreen);
    EXPECT_FALSE(call.bCannotUse);
    // The same call is drawn again with just the highlight off, so the red title can come from
    // nothing but the sex limit.
    call.item.abyState3[19] = 0;
    EXPECT_EQ(Lines(call)[0][0].colour, kRed);
    for (int32_t id : {8497166, 8497000, 8497167}) {
        _ITEM_INFO item;
        item.nItemID = id;
        const std::vector<std::string> got = JoinedLines(Lines(item));
        const bool noted = id == 8497166;
        EXPECT_EQ(got, noted ? (std::vector<std::string>{"Mantle", "T220006| 0", "T1015289"})
                             : (std::vector<std::string>{"Mantle", "T220006| 0"}))
            << id;
    }
}

TEST_F(BonusTips, TheWearAndMantleBoxesShowTheirColours) {
    ItemRec8310000& r = Wear(8310003);
    // With stat 5 at 0 the counter's bonus is the value on that line, and it is drawn in red.
    r.w1[5] = 0;
    fixture::SetText(r.description, u"Soft");
    Mantle(8410001).sexLimit = 2;
    m_writer.slotTable[4][2] = 1;
    Load(m_writer);
    _ITEM_INFO wear;
    wear.nItemID = 8310003;
    PutByte(wear, 5, 3);
    PutByte(wear, 16, 5);
    DrawInventoryItem(wear);
    EXPECT_GT(BoxPixels(0x54B1FF), 0) << "the title";
    EXPECT_GT(BoxPixels(0xFF0000), 0) << "the red factor value";
    EXPECT_GT(BoxPixels(0xFFFF00), 0) << "the bonus label";
    _ITEM_INFO mantle;
    mantle.nItemID = 8410001;
    DrawInventoryItem(mantle);
    EXPECT_GT(BoxPixels(0xFF0000), 0) << "the title of another sex";
    // Also shows that the title of the item drawn before is no longer counted in the box.
    EXPECT_EQ(BoxPixels(0x54B1FF), 0);
}

}  // namespace
