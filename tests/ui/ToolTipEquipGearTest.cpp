// The lines of the 8210000-8309999 gear: stats with the enhancement and enchant parts, the
// counter sum of the special ids, the bonus values and the upgrade slots.
#include <gtest/gtest.h>

#include "ToolTipEquipFixture.h"

namespace {

using namespace equiptest;

constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kGreen = 0xFF64FF64u;

class GearTips : public EquipTipTest {
protected:
    ItemRec8210000& Add(int32_t id, const std::u16string& name = u"Gear") {
        m_writer.items.cat5.Append(fixture::MakeItem<ItemRec8210000>(id, name));
        return m_writer.items.cat5[m_writer.items.cat5.GetCount() - 1];
    }
    fixture::ItemFileWriter m_writer;
};

TEST_F(GearTips, EnchantBytesAddTheirFactorsInRed) {
    ItemRec8210000& r = Add(8210001, u"Belt");
    r.w1[7] = 30;  // stat 8
    r.w1[4] = 5;   // stat 5
    r.w1[6] = 0;   // stat 7: only its bonus
    r.w1[5] = 9;   // stat 6 with a negative byte
    r.level = 50;
    r.classValue = 500;
    fixture::SetText(r.description, u"Warm");
    Load(m_writer);
    _ITEM_INFO item;
    item.nItemID = 8210001;
    PutByte(item, 14, 2);     // F: stat 8, x28
    PutByte(item, 12, 1);     // C: stat 5, x14
    PutByte(item, 13, 3);     // D: stat 7, x14
    PutByte(item, 11, 0xFF);  // A: -1, none
    ItemTipCall call;
    call.item = item;
    const std::vector<Line> lines = Lines(call);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Joined(lines[0]), "Belt");
    EXPECT_EQ(lines[0][0].colour, 0xFF54B1FFu);
    EXPECT_EQ(Joined(lines[1]), "Warm");
    EXPECT_EQ(lines[1][0].colour, kGreen);
    EXPECT_EQ(Joined(lines[2]), "T220006| 50");
    const std::vector<std::string> want = {"T1015031| 42", "T1015026| 5| +14", "T220035|86| +56", "T1015095| 9"};
    const std::vector<std::string> got = JoinedLines(lines);
    ASSERT_GE(got.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(got.begin() + 3, got.begin() + 7), want) << "stats 7, 5, 8, 6 in this order";
    EXPECT_EQ(FindLine(lines, "T1015031")->at(1).colour, kRed);
    EXPECT_EQ(FindLine(lines, "T220035")->at(2).colour, kRed);
    EXPECT_EQ(FindLine(lines, "T1015095")->at(1).colour, kWhite);
    EXPECT_EQ(call.nSellPrice, 100);
    EXPECT_FALSE(call.bCannotUse);
}

TEST_F(GearTips, ZeroStatsOfTheSpecialIdsShowTheBonusOrTheCounterSum) {
    struct Case {
        int32_t id;
        int counters[5];
        std::string line;  // "" for none
    } cases[] = {
        {8211051, {0, 1, 0, 0, 0}, "T1015096| 4"},   // the sum, not the bonus
        {8211051, {0, 0, 0, 0, 0}, ""},              // a sum of 0 hides it (and no bonus)
        {8211051, {1, 0, 0, 0, -9}, ""},             // a negative counter lowers the sum below 1
        {8211011, {0, 1, 0, 0, 0}, "T1015096| 4"},   // the bonus E of the set (the weight of counter 2 is 4)
        {8211105, {1, 0, 0, 0, 0}, "T1015094| 5"},   // stat 2's sum ids
        {8211090, {0, 1, 0, 0, 0}, ""},              // outside every set
    };
    for (int32_t id : {8211051, 8211011, 8211105, 8211090}) Add(id);
    m_writer.slotTable[4][2] = 1;  // counter 1
    m_writer.slotTable[3][2] = 4;  // counter 2
    Load(m_writer);
    for (const Case& c : cases) {
        _ITEM_INFO item;
        item.nItemID = c.id;
        for (int i = 0; i < 5; ++i) PutByte(item, 5 + i, c.counters[i]);
        const std::vector<Line> lines = Lines(item);
        const Line* stat = nullptr;
        for (const char* label : {"T1015096", "T1015094"})
            if (!stat) stat = FindLine(lines, label);
        if (c.line.empty()) {
            EXPECT_EQ(stat, nullptr) << c.id << " " << c.counters[0];
            continue;
        }
        ASSERT_NE(stat, nullptr) << c.id;
        EXPECT_EQ(Joined(*stat), c.line) << c.id;
        EXPECT_EQ(stat->back().colour, kRed) << c.id;
    }
}

TEST_F(GearTips, ASexMismatchReddensTheTitleButAllowsTheComparison) {
    ItemRec8210000& r = Add(8210002, u"Cape");
    r.sexLimit = 2;
    r.b3 = 6;
    Load(m_writer);
    ItemTipCall call;
    call.item.nItemID = 8210002;
    call.item.byState1 = 2;
    call.item.abyState3[1] = 4;
    const std::vector<Line> lines = Lines(call);
    EXPECT_EQ(lines[0][0].colour, kRed);
    EXPECT_FALSE(call.bCannotUse);
    EXPECT_EQ(Joined(*FindLine(lines, "T1015013")), "T1015013|4| ") << "one bonus value, closed by a space";
    EXPECT_EQ(Joined(lines.back()), "T1080022| 4");
}

TEST_F(GearTips, TheGearBoxShowsItsRedBonusInTheBackBuffer) {
    ItemRec8210000& r = Add(8210001, u"Belt");
    r.w1[7] = 30;
    fixture::SetText(r.description, u"Warm");
    Load(m_writer);
    _ITEM_INFO item;
    item.nItemID = 8210001;
    PutByte(item, 14, 2);
    DrawInventoryItem(item);
    EXPECT_GT(BoxPixels(0x54B1FF), 0) << "the title";
    EXPECT_GT(BoxPixels(0xFF0000), 0) << "the enchant part";
    EXPECT_GT(BoxPixels(0x64FF64), 0) << "the description line";
}

}  // namespace
