// The pet-item slots move the held item at once: the move request reaches the loopback field
// server byte for byte through the real framing and cipher; a ridden pet keeps it back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "objects/WorldObjects.h"
#include "support/FieldSessionTest.h"
#include "support/ItemFileWriter.h"
#include "support/ItemPageMessages.h"
#include "support/MapWorld.h"
#include "support/MyInfoStateReset.h"
#include "support/OwnPetRide.h"
#include "support/PumpMessages.h"
#include "support/SampleInventory.h"
#include "support/SampleItemUse.h"
#include "support/ScopedGameDialog.h"
#include "ui/GuiGameRules.h"
#include "ui/SlotMouseFeatureDrops.h"
#include "world/jProject.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SlotDropSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        RegisterGuiGameHooks();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_HeldItem.Reset();
        g_bPetSlotMovePending = 0;
        g_SystemMsg = CSystemMsg();
        fixture::ItemFileWriter w;
        ItemRec8800000 food = fixture::MakeItem<ItemRec8800000>(8800301);
        food.d1 = 59;
        w.items.cat11.Append(food);
        w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800302));
        const Bytes bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        m_world = std::make_unique<fixture::MapWorld>(4, 4, std::vector<fixture::GridCellSpec>{});
        g_pProject->GetPet(0)->m_nKind = 9210011;
        Start();
    }
    void TearDown() override {
        const Bytes none = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(none.data(), none.size());
        g_HeldItem.Reset();
        g_bPetSlotMovePending = 0;
        m_world.reset();
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    static CGUISlot* AddSlot(fixture::ScopedGameDialog& d, int id) {
        CGUISlot* s = nullptr;
        EXPECT_TRUE(d->AddSlot(id, 10, 10, 0, 34, 34, true, &s));
        s->SetSlot(-1, -1, -1);
        return s;
    }
    static void Drop(CGUISlot* s, int32_t id, int page, int slot) {
        g_HeldItem.Set(id, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
        s->HandleMouse(513, 15, 15, 0, 0);
    }
    // The move request the peer received: header id 108, 20 bytes, source and target places.
    static void ExpectMove(const Bytes& b, int srcPage, int srcSlot, int dstPage, int dstSlot) {
        ASSERT_EQ(b.size(), 20u);
        EXPECT_EQ(b[2] | b[3] << 8, 108);
        EXPECT_EQ(b[4] | b[5] << 8, 20);
        const Bytes body(b.begin() + 12, b.end());
        EXPECT_EQ(body, (Bytes{static_cast<uint8_t>(srcPage), static_cast<uint8_t>(srcSlot), static_cast<uint8_t>(dstPage),
                               static_cast<uint8_t>(dstSlot), 0, 0, 0, 0}));
    }
    std::unique_ptr<fixture::MapWorld> m_world;
};

TEST_F(SlotDropSession, APetItemMovesToThePetAtOnceUnlessThePetIsRidden) {
    fixture::ScopedGameDialog pets(18500, 100, 100);
    CGUISlot* slot = AddSlot(pets, 18511);
    g_MyInfoState.m_aInven[4][6].nItemID = 9220011;

    // Ridden: a white notice, nothing sent, the item still in the hand.
    fixture::RideOwnPet(true);
    Drop(slot, 9220011, 5, 6);
    EXPECT_EQ(g_HeldItem.nItemID, 9220011);
    EXPECT_EQ(g_SystemMsg.m_anRed[CSystemMsg::kLines - 1], 255);
    EXPECT_EQ(g_SystemMsg.m_anBlue[CSystemMsg::kLines - 1], 255);
    EXPECT_EQ(g_SystemMsg.m_anLife[CSystemMsg::kLines - 1], 1000);
    EXPECT_TRUE(RequestsSinceLast().empty()) << "nothing is sent while riding";
    EXPECT_EQ(g_bPetSlotMovePending, 0);

    fixture::RideOwnPet(false);
    Drop(slot, 9220011, 5, 6);
    const std::vector<Bytes> sent = RequestsSinceLast();
    ASSERT_EQ(sent.size(), 1u);
    ExpectMove(sent[0], 5, 6, 88, 0);
    EXPECT_EQ(g_bPetSlotMovePending, 1);
    EXPECT_EQ(g_HeldItem.nItemID, 0) << "the hand is zeroed";
    EXPECT_EQ(g_HeldItem.nPage, 0);

    // A sealed pet item is refused with its own notice and sends nothing.
    g_MyInfoState.m_aInven[4][7].nItemID = 9220011;
    g_MyInfoState.m_aInven[4][7].byFlag = 1;
    Drop(slot, 9220011, 5, 7);
    EXPECT_EQ(g_SystemMsg.m_anGreen[CSystemMsg::kLines - 1], 100);
    EXPECT_TRUE(RequestsSinceLast().empty());
}

TEST_F(SlotDropSession, ACompanionFoodGoesToPageTwelveAndOnlyOfItsKind) {
    fixture::ScopedGameDialog food(18669, 100, 100);
    CGUISlot* slot = AddSlot(food, 18670);
    g_MyInfoState.m_aInven[2][3].nItemID = 8800302;
    Drop(slot, 8800302, 3, 3);
    EXPECT_TRUE(RequestsSinceLast().empty()) << "an item of another type";
    g_MyInfoState.m_aInven[2][4].nItemID = 8800301;
    Drop(slot, 8800301, 3, 4);
    const std::vector<Bytes> sent = RequestsSinceLast();
    ASSERT_EQ(sent.size(), 1u);
    ExpectMove(sent[0], 3, 4, 12, 0);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    // The slot is a pick-up source once it shows the item.
    slot->SetSlot(8800301, 12, 0);
    g_HeldItem.Reset();
    slot->HandleMouse(513, 15, 15, 0, 0);
    EXPECT_EQ(g_HeldItem.nItemID, 8800301);
    EXPECT_EQ(g_HeldItem.nPage, 12);
    EXPECT_EQ(g_HeldItem.nSlot, 0);
}

// The local field server answers both pet-slot moves with the page the item left.
TEST_F(SlotDropSession, TheSampleServerAnswersThePetSlotMovesWithThePageTheItemLeft) {
    fixture::SampleItemPage page3{};
    page3[0] = {8820001, 20};
    page3[1] = {8800301, 1};
    fixture::SampleInventoryServer server(page3);
    server.Page5()[6] = {9220011, 1};
    server.Page5()[8] = {9220012, 1};
    fixture::ScopedGameDialog pets(18500, 100, 100);
    CGUISlot* petSlot = AddSlot(pets, 18511);
    g_MyInfoState.m_aInven[4][6].nItemID = 9220011;
    g_MyInfoState.m_aInven[4][8].nItemID = 9220012;
    fixture::RideOwnPet(false);
    Drop(petSlot, 9220011, 5, 6);
    ASSERT_EQ(RequestsSinceLast().size(), 1u);
    EXPECT_EQ(server.AnswerPetMoves(peer), 1);
    EXPECT_EQ(server.AnswerPetMoves(peer), 0) << "each move is answered once";
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aInven[4][6].nItemID == 0; }, 3000));
    EXPECT_EQ(g_MyInfoState.m_aInven[4][8].nItemID, 9220012) << "the rest of the pet page stays";

    // The companion food leaves page 3; the potions stay.
    fixture::ScopedGameDialog food(18669, 100, 100);
    CGUISlot* foodSlot = AddSlot(food, 18670);
    server.AnswerMoves(peer);
    g_MyInfoState.m_aInven[2][0].nItemID = 8820001;
    g_MyInfoState.m_aInven[2][1].nItemID = 8800301;
    Drop(foodSlot, 8800301, 3, 1);
    ASSERT_EQ(RequestsSinceLast().size(), 1u);
    EXPECT_EQ(server.AnswerMoves(peer), 0) << "not a move inside page 3";
    EXPECT_EQ(server.AnswerPetMoves(peer), 1);
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aInven[2][1].nItemID == 0; }, 3000));
    EXPECT_EQ(page3[1].id, 0);
    EXPECT_EQ(g_MyInfoState.m_aInven[2][0].nItemID, 8820001) << "the potions stay";
    EXPECT_EQ(g_MyInfoState.m_aInven[2][0].sCount, 20);

    // A move of a cell the server holds nothing in is not answered.
    g_MyInfoState.m_aInven[4][9].nItemID = 9220011;
    Drop(petSlot, 9220011, 5, 9);
    ASSERT_EQ(RequestsSinceLast().size(), 1u);
    EXPECT_EQ(server.AnswerPetMoves(peer), 0);
}

// The local servers keep one fifth page: the move server answers a collar put on the pet from
// the page the entry filled, which the item-use server keeps, and sends that page whole, so the
// page's other items keep their names and values.
TEST_F(SlotDropSession, TheLocalServersPutTheEntrysCollarOnThePetFromTheirSharedFifthPage) {
    fixture::SampleItemUseServer itemUse;
    fixture::SampleInventoryServer server(itemUse.Page3(), &itemUse.AmmoSlot(), &itemUse);
    ASSERT_EQ(itemUse.Page(5, fixture::kSamplePetCollarSlot).id, fixture::kSamplePetCollar);
    ASSERT_TRUE(fixture::SendSampleItemPages(peer));
    ASSERT_TRUE(fixture::PumpMessagesUntil(
        [] { return g_MyInfoState.m_aInven[4][fixture::kSamplePetCollarSlot].nItemID == fixture::kSamplePetCollar; }, 3000));
    int named = -1;
    for (int s = 0; s < 72 && named < 0; ++s)
        if (s != fixture::kSamplePetCollarSlot && g_MyInfoState.m_aInven[4][s].abyState6[0] != 0) named = s;
    ASSERT_GE(named, 0) << "a named item on the fifth page";
    const _ITEM_INFO before = g_MyInfoState.m_aInven[4][named];

    fixture::ScopedGameDialog pets(18500, 100, 100);
    CGUISlot* petSlot = AddSlot(pets, 18511);
    fixture::RideOwnPet(false);
    Drop(petSlot, fixture::kSamplePetCollar, 5, fixture::kSamplePetCollarSlot);
    ASSERT_EQ(RequestsSinceLast().size(), 1u);
    EXPECT_EQ(server.AnswerPetMoves(peer), 1) << "the collar is on the page the server keeps";
    ASSERT_TRUE(fixture::PumpMessagesUntil(
        [] { return g_MyInfoState.m_aInven[4][fixture::kSamplePetCollarSlot].nItemID == 0; }, 3000));
    EXPECT_EQ(itemUse.Page(5, fixture::kSamplePetCollarSlot).id, 0) << "gone from the server's page too";
    const _ITEM_INFO& after = g_MyInfoState.m_aInven[4][named];
    EXPECT_EQ(after.nItemID, before.nItemID);
    EXPECT_EQ(after.sCount, before.sCount);
    EXPECT_EQ(std::memcmp(after.abyState6, before.abyState6, sizeof before.abyState6), 0) << "its name";
    EXPECT_EQ(std::memcmp(after.anState8, before.anState8, sizeof before.anState8), 0) << "its values";

    // Once on the pet it is not on the page any more: a second try is not answered.
    g_MyInfoState.m_aInven[4][fixture::kSamplePetCollarSlot].nItemID = fixture::kSamplePetCollar;
    Drop(petSlot, fixture::kSamplePetCollar, 5, fixture::kSamplePetCollarSlot);
    ASSERT_EQ(RequestsSinceLast().size(), 1u);
    EXPECT_EQ(server.AnswerPetMoves(peer), 0);
}

}  // namespace
