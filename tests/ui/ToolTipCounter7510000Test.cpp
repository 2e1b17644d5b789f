// The lines of the 7510000 wearables: values raised by the record's enhancement kind.
#include <gtest/gtest.h>

#include "ToolTipLookFixture.h"

namespace {

using namespace looktest;

// Checks how enhancement counters and bonus bytes raise the values of these wearables. Rec writes
// a record with its kind and two base values, WithCounters places the counters in the item's
// bytes, and BodyPieces returns what follows the title and level line. The expected numbers fit a
// sum in which the five counters weigh 5, 4, 3, 2 and 1, multiplied by a step that depends on the
// kind or id. Ordinary ids ignore negative counters, while the special ids subtract them.
class Counter7510000Tips : public LookTipTest {
protected:
    // Record words 4-7 hold K2, K3, K1 and K4.
    ItemRec7510000& Rec(int32_t id, int kind, int k1 = 0, int k4 = 0) {
        ItemRec7510000& r = Add(m_writer.items.cat19, id, u"Band");
        r.weightIndex = static_cast<uint8_t>(kind);
        r.w2[6] = static_cast<uint16_t>(k1);
        r.w2[7] = static_cast<uint16_t>(k4);
        return r;
    }
    // The lines after the title and level line (the records have no description).
    std::vector<std::vector<Piece>> BodyPieces(const _ITEM_INFO& item) {
        std::vector<Line> lines = Lines(item);
        std::vector<std::vector<Piece>> out;
        // Starting at 2 relies on the record having no description, which would add a line before
        // the level.
        for (size_t i = 2; i < lines.size(); ++i) out.push_back(lines[i]);
        return out;
    }
    // Counters fill the bytes from offset 5, so five of them end at 9. A negative one is stored as
    // its low byte, -2 as 0xFE.
    static _ITEM_INFO WithCounters(int32_t id, std::initializer_list<int> counters) {
        _ITEM_INFO item = Item(id);
        int i = 0;
        for (int c : counters) PutByte(item, 5 + i++, c);
        return item;
    }
};

TEST_F(Counter7510000Tips, RaisedLinesOfOrdinaryIds) {
    // Kind 1 adds 8 per point: a first counter of 2 is 10 points, or +80. In the row with -2 only
    // the last counter's single point counts, giving +8. Kind 4 adds 0.5 per point, so a third
    // counter of 1 gives +1.5, and kind 2 adds 3, so 5 points give +15. With a base value the
    // raise moves to a line of its own.
    struct Case {
        int kind, k1, k4;
        std::initializer_list<int> counters;
        std::vector<std::vector<Piece>> lines;
    } cases[] = {
        {1, 0, 0, {2, 0, 0, 0, 0}, {{LabelPiece(220035), Body(" +80", kRed)}}},
        {1, 15, 0, {2, 0, 0, 0, 0}, {{LabelPiece(220035), Body(" 15")}, {Body(" +80", kRed)}}},
        {4, 0, 0, {0, 0, 1, 0, 0}, {{LabelPiece(1015095), Body(" +1.5", kRed)}}},
        {4, 0, 9, {0, 0, 0, 0, 0}, {{LabelPiece(1015095), Body(" 9")}}},
        {0, 15, 9, {2, 1, 0, 0, 0}, {{LabelPiece(220035), Body(" 15")}, {LabelPiece(1015095), Body(" 9")}}},
        {1, 0, 0, {-2, 0, 0, 0, 1}, {{LabelPiece(220035), Body(" +8", kRed)}}},
        {9, 0, 0, {1, 0, 0, 0, 0}, {}},
        {2, 0, 0, {1, 0, 0, 0, 0}, {{LabelPiece(1015031), Body(" +15", kRed)}}},
    };
    int32_t id = 7510001;
    for (const Case& c : cases) Rec(id++, c.kind, c.k1, c.k4);
    Load(m_writer);
    // The ids restart so that each row meets the record made for it in the first loop.
    id = 7510001;
    for (const Case& c : cases) {
        const std::string what = "kind " + std::to_string(c.kind) + " k1 " + std::to_string(c.k1);
        ExpectPieces(BodyPieces(WithCounters(id++, c.counters)), c.lines, what);
    }
}

TEST_F(Counter7510000Tips, BaseValuesWithTheirBonusBytes) {
    // Byte 11 adds 3 per point, so 2 gives +6. A negative bonus shows nothing and does not lower
    // the base of 10.
    struct Case {
        int base;
        int bonus;
        std::vector<std::vector<Piece>> lines;
    } cases[] = {
        {0, 2, {{LabelPiece(1015096), Body(" +6", kRed)}}},
        {10, 2, {{LabelPiece(1015096), Body(" 10")}, {Body(" +6", kRed)}}},
        {10, -2, {{LabelPiece(1015096), Body(" 10")}}},
        {0, -2, {}},
    };
    int32_t id = 7510001;
    for (const Case& c : cases) Rec(id++, 0).w2[0] = static_cast<uint16_t>(c.base);
    Load(m_writer);
    id = 7510001;
    for (const Case& c : cases) {
        _ITEM_INFO item = Item(id++);
        PutByte(item, 11, c.bonus);
        ExpectPieces(BodyPieces(item), c.lines, std::to_string(c.base) + "+" + std::to_string(c.bonus));
    }
}

TEST_F(Counter7510000Tips, SpecialIdsShowTheSignedCounterSum) {
    // 7511051 shows 200 per point: counters 1 and 1 make 5 + 4 = 9, or 1800. 7511052 and 7511063
    // show 15 per point and 7511054 shows 240. 7511064 has no sum line even with 36 points.
    struct Case {
        int32_t id;
        std::initializer_list<int> counters;
        std::vector<std::string> lines;
    } cases[] = {
        {7511051, {1, 1, 0, 0, 0}, {"T1074496| 1800"}},
        {7511065, {1, 0, 0, 0, 0}, {"T1074496| 1000"}},
        {7511052, {0, 0, 0, 0, 2}, {"T1015032| 30"}},
        {7511063, {0, 0, 0, 1, 0}, {"T1015027| 30"}},
        {7511054, {0, 0, 0, 0, 1}, {"T1065126| 240"}},
        {7511064, {3, 3, 3, 0, 0}, {}},
        // A negative counter lowers the sum: 5 - 4 = 1, and 0 or below shows nothing.
        {7511051, {1, -1, 0, 0, 0}, {"T1074496| 200"}},
        {7511051, {1, -2, 0, 0, 0}, {}},
    };
    for (int32_t id : {7511051, 7511065, 7511052, 7511063, 7511054, 7511064}) Rec(id, 5);
    Load(m_writer);
    for (const Case& c : cases) {
        const std::vector<std::string> all = JoinedLines(Lines(WithCounters(c.id, c.counters)));
        // begin() + 2 is valid only if the title and level lines are there.
        ASSERT_GE(all.size(), 2u) << c.id;
        EXPECT_EQ(std::vector<std::string>(all.begin() + 2, all.end()), c.lines) << c.id;
    }
}

TEST_F(Counter7510000Tips, SpecialIdsRaiseK1AndK4OnlyForTheirKinds) {
    Rec(7511061, 9);
    Rec(7511062, 1);
    Rec(7511108, 10);
    Rec(7511071, 4);
    Load(m_writer);
    _ITEM_INFO nine = WithCounters(7511061, {1, 0, 0, 0, 0});
    // Byte 12 raises the 220035 value separately from the counters, here by 400 for 2, while the
    // first counter's 5 points give the +10.
    PutByte(nine, 12, 2);
    ExpectPieces(BodyPieces(nine),
                 {{LabelPiece(1015094), Body(" +10", kRed)}, {LabelPiece(220035), Body(" +400", kRed)}}, "kind 9");
    // A second counter of 1 is 4 points, which feed both lines: 15 each make 60, and kind 1's 8
    // each make +32.
    ExpectPieces(BodyPieces(WithCounters(7511062, {0, 1, 0, 0, 0})),
                 {{LabelPiece(1015032), Body(" 60")}, {LabelPiece(220035), Body(" +32", kRed)}}, "kind 1");
    // Three single points at 0.5 each give +1.5, the same step that kind 4 has on ordinary ids.
    ExpectPieces(BodyPieces(WithCounters(7511108, {0, 0, 0, 0, 3})), {{LabelPiece(1015095), Body(" +1.5", kRed)}},
                 "kind 10");
    ExpectPieces(BodyPieces(WithCounters(7511071, {0, 0, 0, 0, 1})), {{LabelPiece(1015032), Body(" 15")}},
                 "kind 4 raises nothing on a special id");
}

TEST_F(Counter7510000Tips, HeadLaterValuesLimitAndBonusValues) {
    ItemRec7510000& r = Rec(7510001, 0);
    r.b1 = 100;
    r.w2[8] = 5;
    r.w2[9] = 6;
    r.b3 = 2;
    r.classValue = 1000;
    // The description comes before the level line, so this test compares the whole list instead of
    // using BodyPieces.
    fixture::SetText(r.description, u"Band of old");
    Load(m_writer);
    ItemTipCall call;
    call.item = Item(7510001);
    PutByte(call.item, 16, 3);
    // Set beforehand, so that the check below proves the call clears it.
    call.bCannotUse = true;
    ExpectPieces(Lines(call),
                 {{Title("Band")},
                  {Body("Band of old", kGreen)},
                  {LabelPiece(220006), Body(" 100")},
                  {LabelPiece(1015077), Body(" 5")},
                  {LabelPiece(1015008), Body(" 6")},
                  {LabelPiece(1080022), Body(" 2")},
                  {LabelPiece(1015013, kYellow), Body("3"), Body(" ")}},
                 "7510001");
    EXPECT_FALSE(call.bCannotUse);
    // A fifth of the classValue of 1000.
    EXPECT_EQ(call.nSellPrice, 200);
}

// ---- back buffer ----

TEST_F(Counter7510000Tips, BoxesShowTheRaise) {
    // Both items get the same counters and differ only in kind, so red pixels in the first box
    // alone come from the raise.
    Rec(7510001, 1);
    Rec(7510002, 0);
    Load(m_writer);
    struct Case {
        int32_t id;
        bool red;
    } cases[] = {{7510001, true}, {7510002, false}};
    for (const Case& c : cases) {
        DrawInventoryItem(WithCounters(c.id, {2, 0, 0, 0, 0}));
        EXPECT_GT(BoxPixels(0x54B1FF), 0) << c.id;
        EXPECT_EQ(BoxPixels(0xFF0000) > 0, c.red) << c.id;
    }
}

}  // namespace
