// The lines of consumables: sell prices, effect lines by kind, the charge gauge and the
// gift-pocket flag.
#include <gtest/gtest.h>

#include <cstring>

#include "ToolTipFamilyFixture.h"
#include "ui/ToolTipConsumable.h"

namespace {

using namespace familytest;

// Checks consumables' lines, sell prices, gift-pocket flag and charge gauge against tables of
// records and expected text. Consumable writes one record into cat11, with the effect kind, its
// value, a duration and a price; the tests load the writer and then read lines for a hovered page
// and slot. Which charge is shown depends on that page and slot, so the first test hovers outside
// the inventory and a later one varies the place. The last two tests check the percentage alone
// and the drawn box.
class ConsumableTips : public FamilyTipTest {
protected:
    void SetUp() override {
        FamilyTipTest::SetUp();
        UseTexts({1015018, 1015016, 1015017, 1073135, 1073136, 1015320, 1015319, 1015040, 1015313, 1015314, 1015316,
                  1074203, 1074193},
                 {{1090036, "L0 %d"}, {1090010, "L5 %d"}, {1022065, "Heal %d for %d min"}, {1090138, "Once %d"},
                  {1090139, "Each %d for %d"}, {1074064, "Gain %d"}, {1015041, "Left %d"}});
    }
    ItemRec8800000& Consumable(int32_t id, int kind, int32_t v, float seconds = 0.0f, int32_t price = 0) {
        ItemRec8800000 r = fixture::MakeItem<ItemRec8800000>(id, u"Potion");
        r.d1 = static_cast<uint32_t>(kind);
        r.baseValue = v;
        // The float's 32 bits are copied into d2 unchanged; a numeric cast would store a different
        // pattern.
        std::memcpy(&r.d2, &seconds, sizeof seconds);
        r.classValue = price;
        fixture::SetText(r.description, u"Drink");
        m_writer.items.cat11.Append(r);
        return m_writer.items.cat11[m_writer.items.cat11.GetCount() - 1];
    }
};

TEST_F(ConsumableTips, EffectLinesByKind) {
    // Durations are given in seconds and shown in whole minutes, rounded down: 179 gives 2 and 600
    // gives 10. Kind 11 with no duration uses the "Once" text instead. Some ids override their
    // kind: 8890102 has the same data as 8800106 and shows no effect line, and 8843027 shows no
    // charge.
    struct Case {
        int32_t id;
        int kind;
        // The meaning of v follows the kind: 30 healed for kind 5, a choice of text for kinds 4
        // and 15, and a capacity for kind 59, where a charge of 50 out of 200 reads 25%.
        int32_t v;
        float seconds;
        int32_t charge;
        std::vector<std::string> lines;
    } cases[] = {
        {8800101, 4, 0, 0, 0, {"Potion", "L0 0", "Drink"}},
        {8800102, 4, 5, 0, 0, {"Potion", "L5 5", "Drink"}},
        {8800103, 4, 6, 0, 0, {"Potion", "Drink"}},
        {8800104, 5, 30, 179.0f, 0, {"Potion", "Heal 30 for 2 min", "Drink"}},
        {8800105, 11, 7, 0.0f, 0, {"Potion", "Once 7", "Drink"}},
        {8800106, 11, 7, 600.0f, 0, {"Potion", "Each 7 for 10", "Drink"}},
        {8890102, 11, 7, 600.0f, 0, {"Potion", "Drink"}},
        {8800107, 15, 1, 0, 0, {"Potion", "T1074203", "Drink"}},
        {8800108, 15, 11, 0, 0, {"Potion", "T1074193", "Drink"}},
        {8800109, 15, 12, 0, 0, {"Potion", "Drink"}},
        {8860111, 15, 1, 0, 0, {"Potion", "T1015040|T1074203", "Drink"}},
        {8800110, 16, 0, 0, 0, {"Potion", "Drink"}},
        {8800111, 16, 4, 0, 0, {"Potion", "Gain 4", "Drink"}},
        {8892011, 17, 0, 0, 0, {"Potion", "T1015313|T1015314", "T1015316| +2% ", "Drink"}},
        {8800112, 17, 0, 0, 0, {"Potion", "Drink"}},
        {8800113, 21, 200, 0, 50, {"Potion", "T1015018 |50", "Drink"}},
        {8800114, 22, 200, 0, 12345, {"Potion", "T1015016 |12,345", "Drink"}},
        {8800115, 29, 200, 0, 7, {"Potion", "T1015017 |7", "Drink"}},
        {8843027, 29, 200, 0, 7, {"Potion", "Drink"}},
        {8800116, 59, 200, 0, 50, {"Potion", "T1073135 |25% ", "T1073136 |200", "Drink"}},
        {8846701, 3, 120, 0, 0, {"Potion", "T1015320", "Drink"}},
        {8846702, 3, 100, 0, 0, {"Potion", "T1015319", "Drink"}},
        {8800117, 99, 1, 0, 0, {"Potion", "Drink"}},
    };
    for (const Case& c : cases) Consumable(c.id, c.kind, c.v, c.seconds);
    Load(m_writer);
    for (const Case& c : cases) {
        _ITEM_INFO item = Item(c.id);
        item.nState4 = c.charge;
        // Hovered outside the inventory pages: the record's charge.
        EXPECT_EQ(JoinedLines(LinesAt(item, 10, 0)), c.lines) << c.id;
    }
    // Record 8860111 of kind 16 outside the cash shop shows its charge, even with v 0.
    ItemRec8800000& pocketRec = m_writer.items.cat11[10];
    // Index 10 is the table's eleventh row. A row inserted above it would shift the record, and
    // this assert stops the test before the wrong one is edited.
    ASSERT_EQ(pocketRec.id, 8860111);
    pocketRec.d1 = 16;
    pocketRec.baseValue = 0;
    // The edits above changed only the writer, so it has to be loaded again.
    Load(m_writer);
    _ITEM_INFO pocket = Item(8860111);
    pocket.nState4 = 9;
    // The item's own 9 appears on page 3, while page 23 and the open shop both drop the line.
    EXPECT_EQ(JoinedLines(LinesAt(pocket, 3, 2)), (std::vector<std::string>{"Potion", "Left 9", "Drink"}));
    EXPECT_EQ(JoinedLines(LinesAt(pocket, 23, 2)), (std::vector<std::string>{"Potion", "Drink"}));
    EXPECT_EQ(JoinedLines(LinesAt(pocket, 3, 2, true)), (std::vector<std::string>{"Potion", "Drink"}));
}

TEST_F(ConsumableTips, SellPricesTitleColourAndGiftPocket) {
    // The usual price is a fifth of classValue, rounded down: 5000 gives 1000 and 7 gives 1. Two
    // ids differ with the same 5000: 8880131 sells for 100 and 8880011 for 0. A sexLimit of 2
    // turns the title red, and use code 17009 sets the gift-pocket flag.
    struct Case {
        int32_t id;
        int32_t price;
        int sex;
        uint32_t useCode;
        int32_t sell;
        uint32_t title;
        bool pocket;
    } cases[] = {
        {8880131, 5000, 0, 0, 100, kName, false}, {8880011, 5000, 0, 0, 0, kName, false},
        {8880191, 5000, 0, 0, 1000, kName, false}, {8800201, 7, 2, 0, 1, kRed, false},
        {8800202, 7, 1, 17009, 1, kName, true},
    };
    for (const Case& c : cases) {
        // Kind 99 has no effect line, so the rows differ only in price, sex and use code.
        ItemRec8800000& r = Consumable(c.id, 99, 0, 0, c.price);
        r.sexLimit = static_cast<uint8_t>(c.sex);
        r.d3 = c.useCode;
    }
    Load(m_writer);
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item = Item(c.id);
        // Lines fills the call's price and flags as it runs, so they can be checked only
        // afterwards.
        const std::vector<Line> lines = Lines(call);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(call.nSellPrice, c.sell) << c.id;
        EXPECT_EQ(lines[0][0].colour, c.title) << c.id;
        EXPECT_EQ(call.bGiftPocket, c.pocket) << c.id;
        EXPECT_TRUE(call.bCannotUse);
    }
}

TEST_F(ConsumableTips, TheLiveChargeIsReadOnlyFromTheInventoryPages) {
    Consumable(8800301, 21, 200);
    Consumable(8800302, 29, 200);
    Consumable(8843021, 29, 200);
    Load(m_writer);
    for (int32_t id : {8800301, 8800302}) {
        _ITEM_INFO live = Item(id);
        live.nState4 = 150;
        // Both ids go into the same two slots, so 8800302 is what stays there. The rows for
        // 8800301 still expect 150, which means the charge is read by slot and not matched by id.
        g_MyInfoState.m_aInven[2][0] = live;
        g_MyInfoState.m_aInven[2][4] = live;
    }
    // Page 3 reads m_aInven[2]. Pages 6, 23 and 999 and slot 72 fall back to the 20 of the hovered
    // item. 8843021 on page 27 shows 200, its record's baseValue, instead of either charge.
    struct Case {
        int32_t id;
        int page, slot;
        std::string line;
    } cases[] = {
        {8800301, 3, 0, "T1015018 |150"},  {8800301, 3, 4, "T1015018 |150"}, {8800302, 3, 4, "T1015017 |150"},
        // Kind 29 at slot 0 keeps the record's charge.
        {8800302, 3, 0, "T1015017 |20"},   {8800301, 6, 4, "T1015018 |20"},  {8800301, 23, 4, "T1015018 |20"},
        {8800301, 999, 4, "T1015018 |20"}, {8800301, 3, 72, "T1015018 |20"}, {8843021, 27, 1, "T1015017 |200"},
    };
    for (const Case& c : cases) {
        _ITEM_INFO shown = Item(c.id);
        shown.nState4 = 20;
        const std::vector<Line> lines = LinesAt(shown, c.page, c.slot);
        ASSERT_EQ(lines.size(), 3u) << c.id << " " << c.page;
        EXPECT_EQ(Joined(lines[1]), c.line) << c.id << " page " << c.page << " slot " << c.slot;
    }
}

TEST_F(ConsumableTips, TheGaugeFillIsKeptWithinTheBox) {
    // The percentage is rounded down, so 1 of 3 gives 33, and it is held between 0 and 100. A zero
    // or negative capacity gives 0 instead of a division. The largest 32-bit charge over 1 must
    // still give 100, although multiplying it by 100 does not fit in 32 bits.
    struct Case {
        int32_t charge, capacity;
        int percent;
    } cases[] = {{0, 200, 0}, {50, 200, 25}, {200, 200, 100}, {400, 200, 100}, {-5, 200, 0},
                 {5, 0, 0},   {5, -3, 0},    {2147483647, 1, 100}, {1, 3, 33}};
    for (const Case& c : cases) EXPECT_EQ(ChargePercent(c.charge, c.capacity), c.percent) << c.charge << "/" << c.capacity;
}

TEST_F(ConsumableTips, TheConsumableBoxShowsTitleChargeAndDescription) {
    Consumable(8800401, 22, 100);
    Load(m_writer);
    _ITEM_INFO item = Item(8800401);
    item.nState4 = 30;
    DrawInventoryItem(item);
    EXPECT_GT(BoxPixels(0x54B1FF), 0) << "the title";
    // The label has a colour of its own, so its pixels show that the charge line was drawn and not
    // just the title and description.
    EXPECT_GT(BoxPixels(0xB1A7FF), 0) << "the label";
    EXPECT_GT(BoxPixels(0x64FF64), 0) << "the description";
}

}  // namespace
