// The lines of the 7810000-7909999 items: expiry titles, value lines, the charge gauge and the
// pet holders' pet, level and progress.
#include <gtest/gtest.h>

#include "ToolTipFamilyFixture.h"
#include "media/text/FontSlots.h"

namespace {

using namespace familytest;

// Checks the tooltip lines of these items by building records, loading them and comparing the
// queued text with expected tables. SetUp registers the texts and two pets, Record adds an item
// record to the writer, and Holder packs up to two pets into an item's state fields. A record
// takes effect through Load, so each test adds its records first. In the expected lines "T" and a
// number is a text without a pattern, and "|" parts two pieces of one line.
class ChargedTips : public FamilyTipTest {
protected:
    void SetUp() override {
        FamilyTipTest::SetUp();
        UseTexts({1130128, 1015022, 1015018},
                 {{1015052, "Holds %s"}, {1015056, "Keeps %s"}, {1015024, "Lv %d"}, {1015051, "Grown %.1f"},
                  {1015055, "Kept %.1f"}, {1015073, "Value %d"}});
        // The pet's experience per level: 100, 200, ..., 1000.
        fixture::PetRow pet;
        pet.id = 9210011;
        pet.name = u"Rex";
        for (int l = 0; l < 10; ++l) pet.j[l] = 100 * (l + 1);
        // The copy is taken after the loop has filled j, so both pets share one experience table;
        // taken earlier, the second would have no steps.
        fixture::PetRow other = pet;
        other.id = 9210021;
        other.name = u"Toy";
        ASSERT_TRUE(fixture::LoadPetRows({pet, other}));
    }
    // The kind goes into d1 and v into baseValue. The returned reference is to the element stored
    // in cat18, not to the local r, so later edits reach the writer.
    ItemRec8800000& Record(int32_t id, int kind, int32_t v, const std::u16string& name = u"Holder") {
        ItemRec8800000 r = fixture::MakeItem<ItemRec8800000>(id, name);
        r.d1 = static_cast<uint32_t>(kind);
        r.baseValue = v;
        fixture::SetText(r.description, u"Box");
        m_writer.items.cat18.Append(r);
        return m_writer.items.cat18[m_writer.items.cat18.GetCount() - 1];
    }
    // The first pet uses anState8[1], byState7 and anState8[2], the second anState9[2], byLevel
    // and anState9[3]. Levels are cut to one byte. With pet2 left at 0 the lines describe the
    // first pet.
    static _ITEM_INFO Holder(int32_t id, int32_t pet, int level, int32_t exp, int32_t pet2 = 0, int level2 = 0,
                             int32_t exp2 = 0) {
        _ITEM_INFO item = Item(id);
        item.anState8[1] = pet;
        item.byState7 = static_cast<uint8_t>(level);
        item.anState8[2] = exp;
        item.anState9[2] = pet2;
        item.byLevel = static_cast<uint8_t>(level2);
        item.anState9[3] = exp2;
        return item;
    }
};

TEST_F(ChargedTips, HoldersNameTheirPetWithLevelAndProgress) {
    // Both records are of kind 5, yet one expects "Holds" and "Grown" and the other "Keeps" and
    // "Kept", so the id picks the wording.
    Record(7830031, 5, 0);
    Record(7849011, 5, 0);
    Load(m_writer);
    // For level 2 with 150, 100 lies below the level, leaving 50 of 200, or 25.0. The second pet's
    // 25 of 100 is 25.0 as well, so only name and level tell the two apart. An open shop drops the
    // progress line but keeps the level.
    struct Case {
        _ITEM_INFO item;
        bool shop;
        std::vector<std::string> lines;
    } cases[] = {
        // Level 3 after 100 + 200: 150 of the level's 300.
        {Holder(7830031, 9210011, 3, 450), false, {"Holder", "Holds Rex", "T1015022 3", "Grown 50.0", "Box"}},
        {Holder(7830031, 9210011, 3, 450), true, {"Holder", "Holds Rex", "T1015022 3", "Box"}},
        {Holder(7849011, 9210011, 2, 150), false, {"Holder", "Keeps Rex", "Lv 2", "Kept 25.0", "Box"}},
        {Holder(7849011, 9210011, 2, 150, 9210021, 1, 25), false, {"Holder", "Keeps Toy", "Lv 1", "Kept 25.0", "Box"}},
        {Holder(7849011, 9210011, 2, 150, 9210021, 1, 25), true, {"Holder", "Keeps Toy", "Lv 1", "Box"}},
        // A level outside the ten has no table entry: no gauge and no progress.
        {Holder(7830031, 9210011, 12, 450), false, {"Holder", "Holds Rex", "T1015022 12", "Box"}},
        {Holder(7830031, 9210011, 0, 450), false, {"Holder", "Holds Rex", "T1015022 0", "Box"}},
        // A held pet without a record: the title only.
        {Holder(7830031, 9219991, 3, 450), false, {"Holder"}},
    };
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item = c.item;
        call.bCashShopOpen = c.shop;
        const std::vector<Line> lines = LinesAt(call, 5, 3);
        EXPECT_EQ(JoinedLines(lines), c.lines) << c.item.nItemID << " shop " << c.shop;
        EXPECT_TRUE(call.bCannotUse);
    }
    // The progress itself: 180 of level 3's 300 after the 300 below it.
    EXPECT_FLOAT_EQ(PetLevelProgress(*g_ItemManager.FindItem9210000(9210011), 3, 480), 60.0f);
    // Level 0 has no entry in the table, so the same 480 gives 0.
    EXPECT_FLOAT_EQ(PetLevelProgress(*g_ItemManager.FindItem9210000(9210011), 0, 480), 0.0f);
}

TEST_F(ChargedTips, ValueLinesChargesAndMissingRecords) {
    Record(7810001, 0, 42, u"Seal");
    Record(7810002, 2, 200, u"Lamp");
    Record(7810003, 7, 1, u"Odd");
    Load(m_writer);
    _ITEM_INFO live = Item(7810002);
    // The live copies hold 150 and the hovered item 20, so the number in the line tells which one
    // was read.
    live.nState4 = 150;
    g_MyInfoState.m_aInven[4][4] = live;
    g_MyInfoState.m_aInven[4][0] = live;
    // Slot 0 also holds a live copy but expects 20, so that slot is not read. Page 2 shows 150
    // although only m_aInven[4] was filled. An id without a record gives no lines, but bCannotUse
    // is still expected to be set.
    struct Case {
        int32_t id;
        int page, slot;
        bool shop;
        std::vector<std::string> lines;
    } cases[] = {
        {7810001, 5, 4, false, {"Seal", "Value 42", "Box"}},
        {7810002, 5, 4, false, {"Lamp", "T1015018 |150", "Box"}},
        {7810002, 2, 4, false, {"Lamp", "T1015018 |150", "Box"}},
        {7810002, 5, 0, false, {"Lamp", "T1015018 |20", "Box"}},
        {7810002, 6, 4, false, {"Lamp", "T1015018 |20", "Box"}},
        {7810002, 23, 4, false, {"Lamp", "T1015018 |20", "Box"}},
        {7810002, 5, 4, true, {"Lamp", "Box"}},
        {7810003, 5, 4, false, {"Odd", "Box"}},
        {7909999, 5, 4, false, {}},
    };
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item = Item(c.id);
        call.item.nState4 = 20;
        call.bCashShopOpen = c.shop;
        EXPECT_EQ(JoinedLines(LinesAt(call, c.page, c.slot)), c.lines) << c.id << " page " << c.page;
        EXPECT_TRUE(call.bCannotUse) << c.id;
    }
}

TEST_F(ChargedTips, AnExpiringItemsBoxIsAsWideAsItsTitle) {
    Record(7810001, 0, 1, u"Seal");
    Load(m_writer);
    _ITEM_INFO item = Item(7810001);
    item.nDate = 1000;
    ItemTipCall call;
    call.item = item;
    DropQueue();
    // 150 is a starting width that the expiring title has to replace.
    g_pFontManager->SetBoxWidth(150);
    AddItemFamilyLines(call);
    // Text is measured in the selected font, so the slot must be chosen before GetTextWidth.
    SelectFontSlot(5);
    const int width = g_pFontManager->GetTextWidth(u"SealT1130128");
    EXPECT_EQ(g_pFontManager->GetBoxWidth(), width);
    const std::vector<Line> lines = QueuedLines();
    DropQueue();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Joined(lines[0]), "SealT1130128");
    item.nDate = 0;
    // The call holds its own copy of the item, so the cleared date has to be assigned again.
    call.item = item;
    // Without this reset the width left by the expiring title would carry over into the second
    // check.
    g_pFontManager->SetBoxWidth(150);
    AddItemFamilyLines(call);
    EXPECT_EQ(g_pFontManager->GetBoxWidth(), 150) << "no expiry, no width of its own";
    EXPECT_EQ(Joined(QueuedLines()[0]), "Seal");
    DropQueue();
}

TEST_F(ChargedTips, TheHolderBoxShowsItsPetInTheBackBuffer) {
    Record(7830031, 5, 0);
    Load(m_writer);
    DrawInventoryItem(Holder(7830031, 9210011, 3, 450));
    // Each part has its own colour, and any count above 0 passes, so the test does not depend on
    // glyph shapes.
    EXPECT_GT(BoxPixels(0x54B1FF), 0) << "the title";
    EXPECT_GT(BoxPixels(0xFFFFFF), 0) << "the pet lines";
    EXPECT_GT(BoxPixels(0x64FF64), 0) << "the description";
}

}  // namespace
