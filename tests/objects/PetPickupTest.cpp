// A collecting pet (mode 0) picks up items of the real item pool: the pick-up request reaches a
// loopback field server through the real send path; a full bag shows its notice instead.
#include <cstring>

#include "media/misc/CSystemMsg.h"
#include "core/MapNumbers.h"
#include "net/InitNetwork.h"
#include "net/CFieldServer.h"
#include "objects/PetMovementFixture.h"
#include "objects/jObject_Item.h"
#include "support/FieldPeer.h"
#include "tables/StringTbl.h"

namespace {

constexpr int32_t kHawk = 9210022;

int RequestId(const std::vector<uint8_t>& packet) { return packet.size() < 4 ? -1 : packet[2] | packet[3] << 8; }

template <typename T>
T At(const std::vector<uint8_t>& p, size_t offset) {
    T v{};
    if (offset + sizeof(T) <= p.size()) std::memcpy(&v, p.data() + offset, sizeof(T));
    return v;
}

class PetPickup : public petmove::PetWorld {
protected:
    PetPickup() : PetWorld(100, 40, {}) {}
    void SetUp() override {
        PetWorld::SetUp();
        g_nTheme = g_nStage = 0;
        g_FieldServer.m_Sent.clear();
        ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), peer.PortText().c_str()), 1);
        ASSERT_TRUE(peer.WaitClients(1, 2000));
        fixture::StartFieldCounter();  // as a connection start leaves it
        me.SetPos(1000, 600);
        pet = MakePet(kHawk, 2, &me, 1000, 560);
        pet->m_cMode.Set(0);
    }
    void TearDown() override {
        g_FieldServer.Close();
        g_FieldServer.SetConnected(0);
        g_nTheme = g_nStage = 0;
        PetWorld::TearDown();
    }
    jObject_Item* Drop(int32_t id, int32_t key, double x, double y) {
        jObject_Item* item = world.project->GetFreeItem();
        item->m_bActive = item->m_bShow = true;
        item->m_nKind = id;
        item->m_nServerId = key;
        item->SetPos(x, y);
        return item;
    }
    fixture::LoopbackFieldPeer peer;
    jObject_PET* pet = nullptr;
};

}  // namespace

TEST_F(PetPickup, ItemsOfTheFarRangeArePickedUpFromFiveTimesTheReach) {
    // Reach 30: the far-range item 100 aside is taken at once; the ordinary one is not.
    jObject_Item* far = Drop(9900005, 77, 1100, 560);
    Frame(pet);
    // The pick-up request follows the position answer (967).
    ASSERT_TRUE(peer.WaitRequests(2, 2000));
    auto got = peer.Requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(RequestId(got[0].packet), 967);
    got.erase(got.begin());
    EXPECT_TRUE(got[0].wrapped);
    ASSERT_EQ(got[0].packet.size(), 24u);
    EXPECT_EQ(RequestId(got[0].packet), 76);
    EXPECT_EQ(At<int32_t>(got[0].packet, 12), 77);
    EXPECT_EQ(At<int32_t>(got[0].packet, 16), 9900005);
    EXPECT_EQ(got[0].packet[20], 1);
    EXPECT_TRUE(far->m_bFlag);  // claimed
    EXPECT_EQ(pet->m_cGoalKind, 0);
}

TEST_F(PetPickup, AnOrdinaryItemBeyondTheReachIsApproachedFirst) {
    jObject_Item* item = Drop(9800001, 78, 1100, 560);
    Frame(pet);
    EXPECT_EQ(pet->m_cGoalKind, 4);
    EXPECT_EQ(pet->m_nGoalId, 78);
    // The frame's own send step told the peers of the new goal and cleared the item mark.
    EXPECT_EQ(pet->m_cSentGoalKind, 4);
    EXPECT_EQ(pet->m_nSentGoalId, 78);
    EXPECT_EQ(pet->m_bToItem, 0);
    EXPECT_EQ(pet->GetDirection(), 1);
    EXPECT_FALSE(item->m_bFlag);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    Frames(pet, 40);
    // The pick-up request follows the position answer (967).
    ASSERT_TRUE(peer.WaitRequests(2, 2000));
    auto got = peer.Requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(RequestId(got[0].packet), 967);
    got.erase(got.begin());
    EXPECT_EQ(RequestId(got[0].packet), 76);
    EXPECT_EQ(At<int32_t>(got[0].packet, 16), 9800001);
    EXPECT_TRUE(item->m_bFlag);
}

TEST_F(PetPickup, AFullBagShowsItsNoticeAndSendsNothing) {
    // Every usable slot of the equipment page holds something.
    for (int i = 0; i < 24; ++i) g_MyInfoState.m_aInven[0][i].nItemID = 8010002;
    const int before = g_SystemMsg.m_nCount;
    jObject_Item* item = Drop(8010001, 79, 1010, 560);
    Frame(pet);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_TRUE(item->m_bFlag);
    ASSERT_GT(g_SystemMsg.m_nCount, 0);
    // The newest line: text 1016034 in (255, 50, 50) for 1600 ms.
    int newest = -1;
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i] && g_SystemMsg.GetLife(i) == 1600) newest = i;
    ASSERT_GE(newest, 0) << before;
    EXPECT_EQ(std::u16string(g_SystemMsg.GetText(newest)), std::u16string(GetStringText(1016034)));
    EXPECT_EQ(g_SystemMsg.m_anRed[newest], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[newest], 50);
    EXPECT_EQ(g_SystemMsg.m_anBlue[newest], 50);
}

TEST_F(PetPickup, OnRestrictedMapsOnlyRestingItemsAreRequested) {
    g_nTheme = 35;
    jObject_Item* spinning = Drop(9800001, 80, 1010, 560);
    spinning->ChangeAction(0);
    Frame(pet);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_TRUE(spinning->m_bFlag);  // claimed all the same
}

TEST_F(PetPickup, AnItemThatSomeoneIsPickingUpIsLeftAlone) {
    jObject_Item* item = Drop(9800001, 81, 1010, 560);
    item->SetCountdown(400);
    Frame(pet);
    EXPECT_TRUE(item->m_bFlag);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_EQ(pet->m_cGoalKind, 0);
}

TEST_F(PetPickup, HeldPetsCollectNothing) {
    g_bPetModeLocked = 1;
    jObject_Item* item = Drop(9900005, 82, 1010, 560);
    Frames(pet, 5);
    EXPECT_FALSE(item->m_bFlag);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    g_bPetModeLocked = 0;
}
