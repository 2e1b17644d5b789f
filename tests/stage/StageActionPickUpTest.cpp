// The pick-up key: the first object in reach is taken (instant items before items), the reach
// bounds are inclusive, the thrown items reach five times as far, a running countdown warns once,
// a client-only drop is settled locally, and the requests reach the loopback field server.
#include <gtest/gtest.h>

#include "core/AccountGrade.h"
#include "features/CTutorial.h"
#include "objects/jObject_Item.h"
#include "stage/PlayerRecordGlobals.h"
#include "support/StageActionFixture.h"

namespace {

using namespace stageaction;

class StageActionPickUp : public StageActionTest {
protected:
    StageActionPickUp() : StageActionTest({1074046, 1074234, 1016034}) {}
    void TearDown() override {
        g_bMyPetFused = 0;
        StageActionTest::TearDown();
    }
    // A ground object of the pool, active and shown at (x, y).
    template <typename T>
    static T* Place(T* item, int32_t id, int32_t key, double x, double y) {
        item->m_bActive = item->m_bShow = true;
        item->m_nKind = id;
        item->m_nServerId = key;
        item->SetPos(x, y);
        return item;
    }
    jObject_Item* Drop(int32_t id, int32_t key, double x, double y) {
        return Place(project->GetFreeItem(), id, key, x, y);
    }
    jObject_Instantly_Item* DropInstant(int32_t id, int32_t key, double x, double y) {
        return Place(project->GetFreeInstantlyItem(), id, key, x, y);
    }
    void PickUpKey() {
        Press({kLeftCtrl});
        stage->ProcessPickUpKey(me);
    }
    // The pick-up requests (76) that left, with the position answer before each left out.
    std::vector<std::vector<uint8_t>> PickUps() const { return Sent(76); }
};

TEST_F(StageActionPickUp, OnThePreviewMapTheEventIsToldWhatWasPickedUp) {
    CTutorial preview;
    g_pTutorial = &preview;
    g_nTheme = 1, g_nStage = 93;
    // A thrown item goes to the server and tells the event the fixed value.
    jObject_Item* thrown = Drop(9900005, 60, me.GetX() + 10, me.GetY());
    PickUpKey();
    EXPECT_EQ(PickUps().size(), 1u);
    EXPECT_EQ(preview.GetEvent(5), 8820011);
    thrown->m_bActive = false;
    // Any other item is settled locally there, and the event is told its id.
    g_FieldServer.m_Sent.clear();
    Drop(8010001, 61, me.GetX() - 10, me.GetY());
    PickUpKey();
    EXPECT_TRUE(PickUps().empty());
    EXPECT_EQ(preview.GetEvent(5), 8010001);
    g_pTutorial = nullptr;
}

TEST_F(StageActionPickUp, OffThePreviewMapTheEventHearsNothing) {
    CTutorial preview;
    g_pTutorial = &preview;
    Drop(8010001, 62, me.GetX(), me.GetY());
    PickUpKey();
    EXPECT_EQ(PickUps().size(), 1u);
    EXPECT_EQ(preview.GetEvent(5), 0);
    g_pTutorial = nullptr;
}

TEST_F(StageActionPickUp, TheReachBoundsAreInclusive) {
    struct Case {
        int32_t id;
        double dx, dy;
        bool taken;
    } cases[] = {
        {8010001, 100, 0, true},   {8010001, 101, 0, false}, {8010001, -100, 100, true},
        {8010001, 0, -101, false}, {9900005, 400, 0, true},  {9900005, 500, -500, true},
        {9900005, 501, 0, false},  {9909998, 0, 500, true},  {9909999, 150, 0, false},
    };
    for (const Case& c : cases) {
        g_FieldServer.m_Sent.clear();
        jObject_Item* item = Drop(c.id, 40, me.GetX() + c.dx, me.GetY() + c.dy);
        PickUpKey();
        EXPECT_EQ(PickUps().size(), c.taken ? 1u : 0u) << c.id << " " << c.dx << " " << c.dy;
        item->m_bActive = false;
    }
}

TEST_F(StageActionPickUp, OnePressTakesOnlyTheFirstObjectInstantItemsFirst) {
    Connect(0x0708);
    Drop(8010001, 41, 1010, 600);
    DropInstant(8899001, 0x1234, 990, 590);
    PickUpKey();
    EXPECT_TRUE(PickUps().empty());
    const std::vector<uint8_t> r = LastRequest(1, 724, 24, 0);  // sequence word 0
    ASSERT_EQ(r.size(), 24u);
    EXPECT_EQ(At<int32_t>(r, 12), 8899001);
    EXPECT_EQ(r[16], 0x34);  // the key's low byte
    EXPECT_EQ(At<int16_t>(r, 18), 1000);
    EXPECT_EQ(At<int16_t>(r, 20), 590);  // the player's y - 10
}

TEST_F(StageActionPickUp, TheRequestCarriesTheDropKeyTheItemAndNoRidingFlag) {
    Connect(0x0910);
    Drop(8010001, 0x51, 1040, 620);
    PickUpKey();
    // The pick-up follows the position answer.
    const std::vector<uint8_t> r = LastRequest(2, 76, 24, 0x0910);
    ASSERT_EQ(r.size(), 24u);
    EXPECT_EQ(At<int32_t>(r, 12), 0x51);
    EXPECT_EQ(At<int32_t>(r, 16), 8010001);
    EXPECT_EQ(r[20], 0);
}

TEST_F(StageActionPickUp, ARunningCountdownWarnsOnceAndTheNextTryGoesAhead) {
    jObject_Item* item = Drop(8010001, 42, 1000, 600);
    item->SetCountdown(300);
    PickUpKey();
    EXPECT_TRUE(PickUps().empty());
    EXPECT_TRUE(HasLine(1074234, 255, 255, 50, 1600));
    ClearLines();
    PickUpKey();
    EXPECT_EQ(PickUps().size(), 1u);
    EXPECT_TRUE(Lines().empty());
    // An instant item warns with its own line.
    jObject_Instantly_Item* instant = DropInstant(8899002, 43, 1000, 600);
    instant->SetCountdown(10);
    PickUpKey();
    EXPECT_TRUE(HasLine(1074046, 255, 255, 50, 1600));
    EXPECT_TRUE(Sent(724).empty());
}

TEST_F(StageActionPickUp, ANegativeDropKeyIsSettledLocally) {
    jObject_Item* item = Drop(8010001, -5, 1000, 600);
    PickUpKey();
    EXPECT_TRUE(PickUps().empty());
    // The local picked message took the item from the ground toward the player.
    EXPECT_EQ(item->m_nOwnerId, 7);
    EXPECT_FALSE(item->m_bShow);
    jObject_Item* thrown = Drop(9900003, -6, 1000, 600);
    PickUpKey();
    EXPECT_TRUE(PickUps().empty());
    EXPECT_EQ(thrown->m_nOwnerId, 7);
}

TEST_F(StageActionPickUp, AFullBagRefusesWithItsLine) {
    // Every usable slot of the equipment page holds something.
    for (int i = 0; i < 24; ++i) g_MyInfoState.m_aInven[0][i].nItemID = 8010002;
    jObject_Item* item = Drop(8010001, 44, 1000, 600);
    PickUpKey();
    EXPECT_TRUE(PickUps().empty());
    EXPECT_TRUE(HasLine(1016034, 255, 50, 50, 1600));
    // The refusal took the object: the scan ended there.
    Drop(8010004, 48, 1000, 600);
    ClearLines();
    PickUpKey();
    EXPECT_TRUE(PickUps().empty());
    EXPECT_TRUE(HasLine(1016034, 255, 50, 50, 1600));
    EXPECT_TRUE(item->m_bActive);
}

TEST_F(StageActionPickUp, TheFusedPetTakesItemsWithoutTheKeyUnlessTheyRefuse) {
    g_bMyPetFused = 1;
    jObject_Item* refusing = Drop(8010001, 45, 1000, 600);
    Hold({});
    stage->ProcessPickUpKey(me);
    EXPECT_TRUE(PickUps().empty());
    refusing->m_bActive = false;
    jObject_Item* automatic = Drop(8010001, 46, 1000, 600);
    automatic->m_bDroppedForMe = true;
    stage->ProcessPickUpKey(me);
    ASSERT_EQ(PickUps().size(), 1u);
    EXPECT_EQ(At<int32_t>(PickUps()[0], 12), 46);
}

TEST_F(StageActionPickUp, OnATownMapOnlyLandedObjectsAreTaken) {
    g_nTheme = 1, g_nStage = 2;
    jObject_Item* item = Drop(8010001, 47, 1000, 600);
    item->m_nAction = 0;
    PickUpKey();
    EXPECT_TRUE(PickUps().empty());
    item->m_nAction = 1;
    PickUpKey();
    EXPECT_EQ(PickUps().size(), 1u);
}

TEST_F(StageActionPickUp, TheSealItemsWaitWhileAnEventBoardIsInState13) {
    jObject_Item* seal = Drop(8990079, 49, 1000, 600);
    stage->m_EventBoardB.m_nState = 13;
    g_nAccountGrade = 2;
    PickUpKey();
    g_nAccountGrade = 0;
    EXPECT_TRUE(PickUps().empty());
    bool gmLine = false;
    for (const Line& l : Lines()) gmLine |= l.text == u"[GM]아이템을 먹을 수 없습니다" && l.b == 50 && l.life == 1600;
    EXPECT_TRUE(gmLine);
    // The scan goes on past the seal item.
    Drop(8010001, 50, 1000, 600);
    ClearLines();
    PickUpKey();
    ASSERT_EQ(PickUps().size(), 1u);
    EXPECT_EQ(At<int32_t>(PickUps()[0], 12), 50);
    EXPECT_TRUE(Lines().empty());  // a player account sees no line
    stage->m_EventBoardB.m_nState = 0;
    g_FieldServer.m_Sent.clear();
    PickUpKey();
    ASSERT_EQ(PickUps().size(), 1u);
    EXPECT_EQ(At<int32_t>(PickUps()[0], 12), seal->m_nServerId);
}

}  // namespace
