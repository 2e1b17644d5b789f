// Inventory room by item id, the stores' clears, and the item rules and small records of the
// local player state.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "ui/events/windows/OptionsDialog.h"

namespace {

// Checks the inventory and small record rules of MyInfoState by writing straight into its public
// arrays and then calling one method. Page numbers in the calls count from 1 while m_aInven counts
// from 0, so page 3 is m_aInven[2]; in the slot lookup, page 0 means the worn equipment. Every
// test gets a new state, but the team match mode, option values, field server and packet sequence
// are globals, which TearDown puts back.
class ItemRules : public ::testing::Test {
protected:
    void SetUp() override {
        s = std::make_unique<MyInfoState>();
        s->m_bLoaded = true;
    }
    void TearDown() override {
        g_nTeamMatchMode = 0;
        g_OptionsWindowValues = OptionsWindowValues{};
        g_FieldServer.ResetForTest();
        g_PacketSeq = 1;
    }
    // Fills the 24 usable slots of a page (no extensions) with stacks of one item.
    void FillPage(int page, int32_t id, int16_t count = 1) {
        // Filling all the usable slots leaves no empty one, so room can only come from a stack or
        // from a slot the test then empties.
        for (int i = 0; i < 24; ++i) {
            s->m_aInven[page - 1][i].nItemID = id;
            s->m_aInven[page - 1][i].sCount = count;
        }
    }
    std::unique_ptr<MyInfoState> s;
};

TEST_F(ItemRules, AnAmmunitionStackOnPage3TakesUpToAThousand) {
    FillPage(3, 8800001);
    s->m_aInven[2][5].nItemID = 8880011;
    // 999 + 1 reaches 1000 and fits, while 999 + 2 would be 1001 and no other slot is free.
    s->m_aInven[2][5].sCount = 999;
    EXPECT_TRUE(s->CanAddItem(8880011, 1));
    EXPECT_FALSE(s->CanAddItem(8880011, 2));
    // An empty slot beyond the usable 24 does not count.
    s->m_aInven[2][30].nItemID = 0;
    EXPECT_FALSE(s->CanAddItem(8880011, 2));
    // Index 23 is the last of the 24 usable slots, so an item that no longer fits the stack can go
    // here.
    s->m_aInven[2][23].nItemID = 0;
    EXPECT_TRUE(s->CanAddItem(8880011, 2));
}

TEST_F(ItemRules, OtherStacksStopAtAHundredAndPages1And2DoNotStack) {
    FillPage(4, 8910001, 100);
    EXPECT_FALSE(s->CanAddItem(8910001, 1));
    // 99 + 1 = 100 still fits; 99 + 2 = 101 does not.
    s->m_aInven[3][1].sCount = 99;
    EXPECT_TRUE(s->CanAddItem(8910001, 1));
    EXPECT_FALSE(s->CanAddItem(8910001, 2));
    s->m_aInven[3][1].sCount = 100;
    s->m_aInven[3][2].nItemID = 0;  // an empty slot after a full stack of the same id
    // The search must go on past the full stack of the same id in slot 1 to reach the empty slot
    // 2.
    EXPECT_TRUE(s->CanAddItem(8910001, 5));
    FillPage(3, 8800001, 100);
    s->m_aInven[2][0].sCount = 99;
    EXPECT_TRUE(s->CanAddItem(8800001, 1));  // page 3 but not ammunition: 100
    EXPECT_FALSE(s->CanAddItem(8800001, 2));
    FillPage(1, 8010001);
    // The page holds stacks of this very item with a count of 1, and still there is no room,
    // because items of page 1 take a slot each.
    EXPECT_FALSE(s->CanAddItem(8010001, 1));
    s->m_aInven[0][17].nItemID = -1;  // negative ids are empty slots
    EXPECT_TRUE(s->CanAddItem(8010001, 1));
    FillPage(2, 7510001);
    EXPECT_FALSE(s->CanAddItem(7530500, 1));
    FillPage(5, 7810001, 100);
    EXPECT_FALSE(s->CanAddItem(7810001, 1));
}

TEST_F(ItemRules, IdsWithoutAPageAreTrueOrFalseWhateverTheRoom) {
    // Every page is full, so a true result below cannot come from a free slot.
    for (int p = 1; p <= 5; ++p) FillPage(p, 1);
    struct Case {
        int32_t id;
        bool ok;
    } cases[] = {{9800000, true}, {9809999, true}, {9900000, true}, {9909999, true}, {9810000, false},
                 {5000000, false}, {0, false},      {-1, false}};
    // The rows test both ends of the accepted ranges 9800000 to 9809999 and 9900000 to 9909999,
    // and 9810000, the first id past the lower one.
    for (const Case& c : cases) EXPECT_EQ(s->CanAddItem(c.id, 1), c.ok) << c.id;
}

TEST_F(ItemRules, TheStoresClearTheirFieldsAndLeaveTheShopSource) {
    // Each field first gets a value that differs from its cleared one, so that a clear that was
    // left out shows.
    s->m_abyModeFlag[0] = 1;
    s->m_anField157[1] = 5;
    s->m_byField152 = 3;
    s->m_aItemListA[11].nItemID = 9;
    s->m_aItemListB[0].sCount = 4;
    s->m_aswSlotPairA[3] = {2, 7};
    s->m_aShopSourceCell[0] = {1, 1};
    s->m_aItem200[199].nItemID = 6;
    s->ClearItemLists();
    EXPECT_EQ(s->m_abyModeFlag[0], 0);
    EXPECT_EQ(s->m_anField157[1], 0);
    // The cleared value here is 0xFF, not 0.
    EXPECT_EQ(s->m_byField152, 0xFF);
    EXPECT_EQ(s->m_aItemListA[11].nItemID, 0);
    EXPECT_EQ(s->m_aItemListB[0].sCount, 0);
    // Cleared cells hold -1, since 0 is a usable index for a slot.
    EXPECT_EQ(s->m_aswSlotPairA[3].sPage, -1);
    EXPECT_EQ(s->m_aswSlotPairA[3].sSlot, -1);
    EXPECT_EQ(s->m_aShopSourceCell[0].sPage, 1);
    // ClearItemLists leaves this array alone; it has its own clear, called next.
    EXPECT_EQ(s->m_aItem200[199].nItemID, 6);
    s->ClearItem200();
    EXPECT_EQ(s->m_aItem200[199].nItemID, 0);
}

TEST_F(ItemRules, PetItemsFollowThePetInSlot15) {
    struct Case {
        int32_t pet, item;
        bool ok;
    } cases[] = {
        {9232145, 7841091, true}, {9232145, 7842091, false}, {9232121, 7842091, true}, {9232164, 7841101, true},
        {9232162, 7841101, false}, {9231126, 7841121, true}, {9231127, 7841121, false}, {0, 7841011, false},
    };
    for (const Case& c : cases) {
        // The state is shared by all rows, so each row overwrites the pet of the row before. With
        // id 0 in the slot the item is refused.
        s->m_aEquip[15].nItemID = c.pet;
        EXPECT_EQ(s->IsItemForPet(c.item), c.ok) << c.pet << " " << c.item;
    }
}

TEST_F(ItemRules, ExchangeRatesOfTheTableHaveMinimumTen) {
    struct Case {
        int32_t id, amount;
    } cases[] = {{8970013, 10}, {8810012, 100}, {8820062, 5}, {8920011, 40}, {8920921, 1}, {8970004, 15},
                 {8970012, 5},  {8970014, 0},   {8810013, 0}};
    for (const Case& c : cases) {
        const MyInfoState::ExchangeRate r = s->GetExchangeRate(c.id);
        // An id outside the table gives a record of zeros. The last two rows use ids directly
        // after listed ones, 8970014 and 8810013, so a match by range would show.
        EXPECT_EQ(r.nMinimum, c.amount ? 10 : 0) << c.id;
        EXPECT_EQ(r.nAmount, c.amount) << c.id;
        EXPECT_EQ(r.nTotal, 0) << c.id;
    }
}

TEST_F(ItemRules, ReloadingNamesTheFirstMatchingAmmunitionOfPage3) {
    g_FieldServer.ResetForTest();
    s->m_aEquip[0].nItemID = 9300011;
    // This slot comes earlier but its id is one off the ammunition looked for, so the request must
    // name slot 5.
    s->m_aInven[2][2].nItemID = 8880212;
    s->m_aInven[2][5].nItemID = 8880211;
    s->ReloadAmmunition();
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    const auto& req = g_FieldServer.m_Sent.back();
    ASSERT_EQ(req.size(), 16u);
    uint16_t id;
    // The message number lies at byte 2; the page and slot follow at bytes 12 and 13, with the
    // page counted from 1.
    std::memcpy(&id, req.data() + 2, 2);
    EXPECT_EQ(id, 109);
    EXPECT_EQ(req[12], 3);
    EXPECT_EQ(req[13], 5);
    s->m_aEquip[0].nItemID = 1;  // no weapon of the table
    s->ReloadAmmunition();
    s->m_aEquip[0].nItemID = 9300031;  // no 8880221 on the page
    s->ReloadAmmunition();
    // Still the one request from above: neither of the last two calls sent anything.
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 1u);
}

TEST_F(ItemRules, SlotLookupKeepsToEachPage) {
    s->m_aEquip[24].nItemID = 77;
    // The same id is worn and carried, so only the page argument decides which slot is found.
    s->m_aInven[0][25].nItemID = 77;  // page 1
    s->m_aInven[4][71].nItemID = 78;  // page 5, the last slot
    EXPECT_EQ(s->FindItemSlot(77, 0), 24);
    EXPECT_EQ(s->FindItemSlot(77, 1), 25);
    EXPECT_EQ(s->FindItemSlot(78, 5), 71);
    EXPECT_EQ(s->FindItemSlot(78, 4), -1);
    // Pages outside 0 to 5 give -1, the same answer as an id that is not there.
    EXPECT_EQ(s->FindItemSlot(78, 6), -1);
    EXPECT_EQ(s->FindItemSlot(77, -1), -1);
    // An id only on page 1 is not on page 0.
    s->m_aInven[0][0].nItemID = 79;
    EXPECT_EQ(s->FindItemSlot(79, 0), -1);
}

TEST_F(ItemRules, SmallRecordsAndAccessors) {
    // The delay is stored as given, while the tick count starts at 160, which is also the return
    // value.
    EXPECT_EQ(s->SetPendingQuestDelay(3), 160);
    EXPECT_EQ(s->m_nPendingQuestDelay, 3);
    EXPECT_EQ(s->m_nPendingQuestTicks, 160);
    s->m_nPendingQuestID = 12;
    EXPECT_EQ(s->ClearPendingQuest(), 0);
    EXPECT_EQ(s->m_nPendingQuestID, 0);
    EXPECT_EQ(s->m_nPendingQuestTicks, 0);

    for (int32_t& v : s->m_anField150) v = -1;
    // The list is full of -1, yet -1 is not found: it marks an empty entry. 0 is an ordinary id,
    // as the next check shows.
    EXPECT_FALSE(s->IsInIdList(-1));
    s->m_anField150[9] = 0;
    EXPECT_TRUE(s->IsInIdList(0));

    s->SetPendValue05(0x123456789ABCDEF0LL);
    // The low half goes to index 1 and the high half to index 2. The cast is needed because
    // 0x9ABCDEF0 has its top bit set and reads as a negative int32_t.
    EXPECT_EQ(static_cast<uint32_t>(s->m_anPendValue05[1]), 0x9ABCDEF0u);
    EXPECT_EQ(s->m_anPendValue05[2], 0x12345678);

    s->SetField186(3);
    // The mode is not the value passed in: 3 gives 2, and 0 gives 0.
    EXPECT_EQ(g_nTeamMatchMode, 2);
    s->SetField186(0);
    EXPECT_EQ(g_nTeamMatchMode, 0);

    s->SetPetRequestWait(2);
    EXPECT_TRUE(s->IsPetRequestWaiting());
    s->SetPetRequestWait(0);
    EXPECT_FALSE(s->IsPetRequestWaiting());
    s->SetPetRequestPending(1);
    EXPECT_EQ(s->GetPetRequestPending(), 1);
}

TEST_F(ItemRules, EachOfTheFourRecordsTakesItsOwnStateByte) {
    PKT_SC_982 r;
    r.Init();
    for (int n = 0; n < 4; ++n) {
        // The message holds four arrays one after another, not four records: ids from byte 12, one
        // state byte each from 28, ten bytes each from 32 and twenty each from 72. For n = 2 these
        // start at 20, 30, 52 and 112.
        r.Set<int32_t>(12 + 4 * n, 8010001 + n);
        r.Set<uint8_t>(28 + n, static_cast<uint8_t>(10 + n));
        for (int k = 0; k < 10; ++k) r.Set<uint8_t>(32 + 10 * n + k, static_cast<uint8_t>(n * 16 + k));
        for (int k = 0; k < 20; ++k) r.Set<uint8_t>(72 + 20 * n + k, static_cast<uint8_t>(200 + n));
    }
    // An old count that must be gone afterwards, since each record is replaced as a whole.
    s->m_aItemExtra4[2].sCount = 9;
    s->SetItem4Records(r);
    for (int n = 0; n < 4; ++n) {
        const _ITEM_INFO& it = s->m_aItemExtra4[n];
        EXPECT_EQ(it.nItemID, 8010001 + n);
        EXPECT_EQ(it.byState1, 10 + n);
        EXPECT_EQ(it.abyState2[9], n * 16 + 9);
        EXPECT_EQ(it.abyState3[19], 200 + n);
        EXPECT_EQ(it.sCount, 0);
    }
}

TEST_F(ItemRules, PreviewItemsTakeTheValuesTheMessageHolds) {
    s->m_anPreviewItem[7] = 5;
    PKT_SC_968 r;
    r.Init();
    // Seven values from byte 12 end at byte 40, so the eighth preview item has no value in the
    // message and must become 0 in place of the old 5.
    for (int i = 0; i < 7; ++i) r.Set<int32_t>(12 + 4 * i, 100 + i);
    s->SetPreviewItems(r);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s->m_anPreviewItem[i], 100 + i);
    EXPECT_EQ(s->m_anPreviewItem[7], 0);  // past the message's 40 bytes
}

}  // namespace
