// The inventory pages' lookups and rules: records by place, the move requirement check, the
// pet-item check, the overlay of a slot and the effect item kind.
#include <gtest/gtest.h>

#include <memory>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "net/PacketRecords.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"
#include "support/ItemFileWriter.h"
#include "support/ItemTraitRecords.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"

namespace {

using fixture::MakeItem;

// The item data the cases read: requirement records of several tables and the pet items.
void LoadItems() {
    fixture::ItemFileWriter w;
    auto female = MakeItem<ItemRec8010000>(8010001);
    female.sexLimit = 2;
    w.items.cat1.Append(female);
    w.items.cat1.Append(MakeItem<ItemRec8010000>(8010002));  // no requirement
    auto jobbed = MakeItem<ItemRec8010000>(8010003);
    jobbed.b1 = 2;  // job 2 only
    w.items.cat1.Append(jobbed);
    auto high = MakeItem<ItemRec8010000>(8010004);
    high.level = 50;
    high.sexLimit = 2;  // two failed tests
    w.items.cat1.Append(high);
    auto club = MakeItem<ItemRec8010000>(8000001);
    club.level = 50;
    w.items.cat1.Append(club);
    auto ring = MakeItem<ItemRec8410000>(8410001);
    ring.sexLimit = 2;
    ring.level = 99;  // a sex-only table: the level is not tested
    w.items.cat7.Append(ring);
    auto stone = MakeItem<ItemRec7530001>(7530001);
    stone.b1 = 60;  // minimum level
    w.items.cat27.Append(stone);
    auto cloak = MakeItem<ItemRec7410000>(7410100);
    cloak.b1[0] = 2;
    w.items.cat24.Append(cloak);
    // Pet items: consume kind in classCode, use flag in b4.
    auto food = MakeItem<ItemRec8800000>(7810001);
    food.classCode = 1;
    food.b4 = 1;
    w.items.cat18.Append(food);
    auto toy = MakeItem<ItemRec8800000>(7810002);
    toy.b4 = 1;
    w.items.cat18.Append(toy);
    auto grow = MakeItem<ItemRec8800000>(7849001);
    grow.b4 = 1;
    w.items.cat18.Append(grow);
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
}

// Pets of the equipment's pet slot: 9210010 of kind byte 0 with full values 100 x level,
// 9210020 of kind byte 2.
void LoadPets() {
    static bool loaded = false;
    if (loaded) return;
    auto cols = fixture::EtbLetterColumns(26, 0);
    cols[1].type = 2;
    fixture::EtbWriter w(cols, 10);
    w.AddNamedRow({{u"A", int32_t{9210010}}, {u"B", std::u16string(u"pup")}, {u"C", int32_t{0}}});
    w.AddNamedRow({{u"A", int32_t{9210020}}, {u"B", std::u16string(u"imp")}, {u"C", int32_t{2}}});
    for (int line = 0; line < 10; ++line) w.Set(0, line, u"J", int32_t{100 * (line + 1)});
    static fixture::FixtureDir dir("itemrules");
    ASSERT_TRUE(g_ItemManager.LoadPets(dir.Write("Pet.etb", w.Plain()).u16string().c_str()));
    loaded = true;
}

class InventoryRules : public ::testing::Test {
protected:
    void SetUp() override {
        s = std::make_unique<MyInfoState>();
        s->m_bLoaded = true;
        s->m_cSex = 1;
        s->m_cJob1 = 1;
        s->m_byLevel = 40;
        fixture::ResetMessageBox();
        LoadItems();
        LoadPets();
    }
    void TearDown() override {
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        fixture::ResetMessageBox();
    }
    bool Move(int fromPage, int fromSlot, int toPage, int toSlot) {
        PKT_ITEM_MOVE m;
        m.Init();
        m.Set<uint8_t>(12, static_cast<uint8_t>(fromPage));
        m.Set<uint8_t>(13, static_cast<uint8_t>(fromSlot));
        m.Set<uint8_t>(14, static_cast<uint8_t>(toPage));
        m.Set<uint8_t>(15, static_cast<uint8_t>(toSlot));
        return s->CanMoveItems(m);
    }
    _ITEM_INFO& Item(int page, int slot) { return page == 0 ? s->m_aEquip[slot] : s->m_aInven[page - 1][slot]; }
    std::unique_ptr<MyInfoState> s;
};

TEST_F(InventoryRules, GetItemAnswersEmptyRecordsOutsideThePages) {
    s->m_aEquip[24].nItemID = 8010002;
    s->m_aInven[0][71].nItemID = 8010001;
    struct Case {
        unsigned page, slot;
        int32_t id;
    } cases[] = {{0, 24, 8010002}, {0, 25, 0}, {1, 71, 8010001}, {1, 72, 0}, {6, 0, 0}, {0xFFFFFFFFu, 0, 0}};
    for (const Case& c : cases) {
        _ITEM_INFO out;
        out.nItemID = 77;
        EXPECT_EQ(s->GetItem(&out, c.page, c.slot)->nItemID, c.id) << c.page << "/" << c.slot;
    }
    s->m_bLoaded = false;
    _ITEM_INFO out;
    EXPECT_EQ(s->GetItem(&out, 0, 24)->nItemID, 0);
}

TEST_F(InventoryRules, FindShopItemTakesTheFirstSaleRecordOfTheId) {
    s->m_aShopItem[3].nItemID = 8010002;
    s->m_aShopItem[3].sCount = 3;
    s->m_aShopItem[7].nItemID = 8010002;
    s->m_aShopItem[7].sCount = 9;
    _ITEM_INFO out;
    EXPECT_EQ(s->FindShopItem(&out, 8010002)->sCount, 3);
    EXPECT_EQ(s->FindShopItem(&out, 8010001)->nItemID, 0);
}

TEST_F(InventoryRules, TheEffectItemKindFollowsTheFirstHeldItemOfItsOrder) {
    struct Case {
        std::vector<int32_t> page4;
        int32_t equip;
        int kind;
    } cases[] = {{{8990081, 8990078}, 0, 1}, {{8990079}, 0, 2}, {{8990081}, 8210011, 3},
                 {{}, 8210011, 4},           {{}, 0, 0}};
    for (const Case& c : cases) {
        for (auto& it : s->m_aInven[3]) it.Clear();
        for (size_t i = 0; i < c.page4.size(); ++i) s->m_aInven[3][i].nItemID = c.page4[i];
        s->m_aEquip[7].nItemID = c.equip;
        EXPECT_EQ(s->GetEffectItemKind(), c.kind) << c.kind;
    }
}

TEST_F(InventoryRules, TheSlotOverlayPrefersTheRecordStateOverTheMark) {
    // The class kinds of the item data: 2 for 8010001, 1 for 8010002.
    fixture::LoadItemTraits({{.id = 8010001, .kind = 2}, {.id = 8010002, .kind = 1}});
    struct Case {
        int32_t id;
        int16_t state;
        int overlay;
    } cases[] = {{8010001, 1, 26}, {8010001, 2, 28}, {8010002, 2, 29}, {8010002, 0, 14}, {8010003, 0, 0}};
    for (const Case& c : cases) {
        s->m_aInven[0][4].nItemID = c.id;
        s->m_aInven[0][4].sState5 = c.state;
        EXPECT_EQ(s->GetSlotOverlay(1, 4), c.overlay) << c.id << "/" << c.state;
    }
    EXPECT_EQ(s->GetSlotOverlay(-1, 4), 0);
}

TEST_F(InventoryRules, AMoveFailsOnAnyRequirementOfEitherItem) {
    struct Case {
        int32_t source, target;
        bool ok;
    } cases[] = {
        {8010001, 0, false},        // sex 2 for a character of sex 1
        {8010002, 0, true},         // no requirement
        {0, 8010001, false},        // the target is tested as well
        {8010003, 8010002, false},  // job 2 for a job-1 character
        {8010004, 0, false},        // level and sex
        {8410001, 0, false},        // sex-only table
        {7991011, 0, false},        // refused at once on the equipment page
        {8000001, 0, true},         // page 0 does not test 8000001-8009999
        {9220011, 0, true},         // the pet group is not tested for a page-0 source
    };
    for (const Case& c : cases) {
        Item(0, 3).nItemID = c.source;
        Item(0, 4).nItemID = c.target;
        EXPECT_EQ(Move(0, 3, 0, 4), c.ok) << c.source << " -> " << c.target;
    }
    s->m_cSex = 2;
    Item(0, 3).nItemID = 8010001;
    Item(0, 4).nItemID = 0;
    EXPECT_TRUE(Move(0, 3, 0, 4));
}

TEST_F(InventoryRules, EachPageTestsItsOwnRanges) {
    struct Case {
        int fromPage;
        int32_t source;
        int toPage;
        int32_t target;
        bool ok;
    } cases[] = {
        {1, 8000001, 0, 0, false},        // page 1 tests 8000001-8009999 (level 50)
        {1, 7991011, 0, 0, false},        // refused as a page-1 source
        {2, 7991011, 0, 0, true},         // not on page 2
        {2, 8520000, 0, 0, false},        // refused as a page-2 source
        {0, 0, 2, 8520000, false},        // one failure as a page-2 target
        {1, 9220011, 0, 0, false},        // the hatchable pets refuse a page-1 source
        {0, 0, 0, 9220011, false},        // and a page-0 target
        {5, 9220011, 0, 8010001, true},   // a page-5 source passes whatever the target
        {0, 0, 5, 9220011, false},        // and refuses as a page-5 target
        {5, 7810001, 0, 0, false},        // another page-5 item fails as a source
        {0, 0, 5, 7810001, true},         // but not as a target
        {3, 8010002, 0, 0, false},        // pages 3 and 4 take no part in moves
        {0, 0, 4, 8010002, false},
    };
    for (const Case& c : cases) {
        Item(c.fromPage, 2).nItemID = c.source;
        Item(c.toPage, 6).nItemID = c.target;
        EXPECT_EQ(Move(c.fromPage, 2, c.toPage, 6), c.ok)
            << c.fromPage << ":" << c.source << " -> " << c.toPage << ":" << c.target;
        Item(c.fromPage, 2).Clear();
        Item(c.toPage, 6).Clear();
    }
}

TEST_F(InventoryRules, ThePreviewAndExtraPlacesTestOnlyTheirTables) {
    s->m_anPreviewItem[2] = 7410100;  // sex 2: tested on page 13
    EXPECT_FALSE(Move(13, 2, 0, 0));
    s->m_anPreviewItem[2] = 8010001;  // the main table is not tested there
    EXPECT_TRUE(Move(13, 2, 0, 0));
    s->m_aItemExtra4[1].nItemID = 7530001;  // level 60 for a level-40 character
    EXPECT_FALSE(Move(15, 1, 0, 0));
    s->m_byLevel = 60;
    EXPECT_TRUE(Move(15, 1, 0, 0));
    // Places past each list are refused rather than read.
    EXPECT_FALSE(Move(13, 8, 0, 0));
    EXPECT_FALSE(Move(15, 4, 0, 0));
    EXPECT_FALSE(Move(0, 25, 0, 0));
    EXPECT_FALSE(Move(1, 72, 0, 0));
    EXPECT_FALSE(Move(0, 0, 7, 0));
}

TEST_F(InventoryRules, TheMoveLockRefusesEveryMove) {
    EXPECT_TRUE(Move(0, 0, 0, 1));
    s->m_bItemMoveLock = 1;
    EXPECT_FALSE(Move(0, 0, 0, 1));
}

TEST_F(InventoryRules, PetItemsNeedTheirPetAndRoomInItsValue) {
    fixture::ScopedTextTables texts{{{1073045, "no pet"}, {1113052, "pet is full"}, {1073073, "not this pet"}}, {}};
    EXPECT_FALSE(s->CanUsePetItem(7810099));  // no record
    EXPECT_FALSE(s->CanUsePetItem(7849001));
    EXPECT_EQ(fixture::MessageBoxText(), u"no pet");
    // A consumable needs a pet; a toy only its use flag.
    EXPECT_FALSE(s->CanUsePetItem(7810001));
    EXPECT_TRUE(s->CanUsePetItem(7810002));
    // Ids of 7841001-7909998 ask the pet of slot 15, the others the pet of slot 10.
    s->m_aEquip[10].nItemID = 9210010;
    EXPECT_FALSE(s->CanUsePetItem(7849001));
    s->m_aEquip[15].nItemID = 9210010;
    EXPECT_TRUE(s->CanUsePetItem(7849001));
    // Level 3: full value 300, refused from half of it.
    s->m_PetInfo.m_byPetLevel = 3;
    struct Case {
        int32_t value;
        bool ok;
    } cases[] = {{149, true}, {150, false}, {0, true}};
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        s->m_PetInfo.m_nPetValue3 = c.value;
        EXPECT_EQ(s->CanUsePetItem(7810001), c.ok) << c.value;
        EXPECT_EQ(fixture::MessageBoxText(), c.ok ? u"" : u"pet is full") << c.value;
    }
    // A level outside the pet's ten lines has no full value to compare with.
    s->m_PetInfo.m_byPetLevel = 11;
    s->m_PetInfo.m_nPetValue3 = 100000;
    EXPECT_TRUE(s->CanUsePetItem(7810001));
    // A pet of kind byte 2 refuses other items.
    s->m_aEquip[10].nItemID = 9210020;
    EXPECT_FALSE(s->CanUsePetItem(7810002));
    EXPECT_EQ(fixture::MessageBoxText(), u"not this pet");
}

}  // namespace
