// What a player picks up, end to end: the loopback field server sends a picked item's group
// (726), which moves one of the player's two attached objects, and an instantly picked item
// (725), which flies to its picker with the pick-up effect and plays the item's skill.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "StageMessageFixture.h"
#include "objects/jObject_Effect.h"
#include "media/PackLookup.h"
#include "objects/jObject_Item.h"
#include "stage/MyStage.h"
#include "core/AccountGrade.h"
#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "support/ItemFileWriter.h"
#include "support/ScrambledFileWriter.h"

namespace {

using namespace statefix;

// Sends pickup messages 726 and 725 and follows them to the player's two attached objects, to the
// instant items lying in the project and to the effects in the pool. Tests place their own objects
// with Attach and Lying and build the bodies with Group and Pickup. Reset frees and clears all of
// that around each test, and the tests with several cases also call it between them. The item and
// skill tables are loaded by one test and emptied in TearDown.
class StagePickupMessages : public StageMessageTest {
protected:
    StagePickupMessages() : StageMessageTest({{1074022, "picked %s"}}) {}
    void Reset() override {
        g_MyStage.m_bStageHold = 0;
        g_nAccountGrade = 0;
        ClearPool();
        for (jObject_Effect** e : {&me.m_pSummonEffect, &me.m_pBackEffect, &Slot(2).m_pSummonEffect,
                                   &Slot(2).m_pBackEffect}) {
            // The players' objects come from Attach or are null, and deleting null does nothing.
            // The pointer must be nulled afterwards, since Reset runs several times on the same
            // players.
            delete *e;
            *e = nullptr;
        }
        me.m_Server = PlayerServerValues{};
        Slot(2).m_Server = PlayerServerValues{};
        me.ClearAttachedEffects();
        Slot(2).ClearAttachedEffects();
        for (int i = 0; i < jProject::kInstantlyItems; ++i) project->GetInstantlyItem(i)->m_bActive = false;
    }
    // Reset leaves both global tables alone, so that cases can share them; they are emptied here.
    // Loading a file without items takes the test's items out of the manager.
    void TearDown() override {
        g_M000011Tbl = M000011Tbl();
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        StageMessageTest::TearDown();
    }
    // Kind-45 items of the 8,800,000 range carrying a skill id and level, and a skill-effect
    // table that holds only record 9001.
    static void LoadItemSkills(const std::vector<std::pair<int32_t, int32_t>>& itemSkills) {
        fixture::ItemFileWriter w;
        for (auto [item, skill] : itemSkills) {
            auto r = fixture::MakeItem<ItemRec8800000>(item);
            r.sexLimit = 45;
            r.d1 = static_cast<uint32_t>(skill);
            const float level = 3.0f;
            // The level is stored as the bit pattern of the float 3.0, not converted to the
            // integer 3. The effects played later report it as level 3.
            std::memcpy(&r.baseValue, &level, sizeof level);
            w.items.cat11.Append(r);
        }
        const auto items = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(items.data(), items.size()));
        SkillDataRec rec;
        rec.id = 9001;
        rec.effects.emplace_back();
        const auto table = fixture::SkillDataFile({rec});
        g_M000011Tbl = M000011Tbl();
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(table.data(), table.size()));
    }
    // Two attached objects in their first action, active.
    template <typename P>
    static void Attach(P& p) {
        // The old pointers are overwritten without being freed, so both must be null here. Call
        // Reset first when a player may already hold objects.
        for (jObject_Effect** e : {&p.m_pSummonEffect, &p.m_pBackEffect}) {
            *e = new jObject_Effect();
            (*e)->m_bActive = true;
            (*e)->m_pMotion = GetEffectMotion(2001);
        }
    }
    static Bytes Group(int32_t id, int32_t item) { return Body(8, {{12, 4, id}, {16, 4, item}}); }
    // The picker is at 12, the server id of the lying item at 16, the item number at 20 and the
    // flag at 28. The body of 20 covers bytes 12 to 31.
    static Bytes Pickup(int32_t id, int32_t instant, int32_t item, uint8_t flag) {
        return Body(20, {{12, 4, id}, {16, 4, instant}, {20, 4, item}, {24, 2, 3}, {26, 2, 4}, {28, 1, flag}});
    }
    // An instant item lying at (500, 300) with its server id.
    jObject_Instantly_Item& Lying(int slot, int32_t serverId) {
        jObject_Instantly_Item& i = *project->GetInstantlyItem(slot);
        i.m_bActive = true;
        i.m_bShow = true;
        i.m_nServerId = serverId;
        i.SetPos(500.0, 300.0);
        i.m_bFading = false;
        i.m_nOwnerId = -1;
        i.m_pMotion = GetEffectMotion(2001);
        i.SetAction(0);
        return i;
    }
};

}  // namespace

TEST_F(StagePickupMessages, AGroupMovesTheFirstOrSecondAttachedObjectOfEitherPlayer) {
    const struct {
        int32_t id, item;
        int first, second;  // the actions afterwards; -1 unchanged
    } cases[] = {{kMe, 8899100, 2, -1},    {kMe, 8899130, 2, -1},    {kOther, 8899115, 2, -1},
                 {kMe, 8899501, -1, 1},    {kOther, 8899510, -1, 1}, {kMe, 8899131, -1, -1},
                 {kMe, 8899099, -1, -1},   {kMe, 8899500, -1, -1},   {kOther, 8899511, -1, -1},
                 {kThird + 50, 8899100, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.item);
        // Frees the objects of the case before, which Attach would otherwise overwrite.
        Reset();
        Attach(me);
        Attach(Slot(2));
        // Nonzero markers, so that clearing the carried item can be told from leaving it alone.
        me.m_Server.byCarriedItem = Slot(2).m_Server.byCarriedItem = 9;
        me.m_Server.wCarriedItem = Slot(2).m_Server.wCarriedItem = 900;
        for (jObject* o : {static_cast<jObject*>(me.m_pSummonEffect), static_cast<jObject*>(me.m_pBackEffect),
                           static_cast<jObject*>(Slot(2).m_pSummonEffect), static_cast<jObject*>(Slot(2).m_pBackEffect)})
            o->SetAction(0);
        ASSERT_TRUE(Send(726, Group(c.id, c.item)));
        // The unknown player of the last case also falls to the Slot(2) side, where nothing may
        // have changed.
        const bool mine = c.id == kMe;
        jObject* first = mine ? me.m_pSummonEffect : Slot(2).m_pSummonEffect;
        jObject* second = mine ? me.m_pBackEffect : Slot(2).m_pBackEffect;
        const PlayerServerValues& v = mine ? me.m_Server : Slot(2).m_Server;
        // Each object was put on action 0 just before the message, so "unchanged" is checked as 0.
        EXPECT_EQ(first->GetAction(), c.first < 0 ? 0 : c.first);
        EXPECT_EQ(second->GetAction(), c.second < 0 ? 0 : c.second);
        // The second group lets the carried item go.
        EXPECT_EQ(v.byCarriedItem, c.second == 1 ? 0 : 9);
        EXPECT_EQ(v.wCarriedItem, c.second == 1 ? 0 : 900);
    }
}

TEST_F(StagePickupMessages, AGroupLeavesAnAbsentOrIdleAttachedObjectAndTheCarriedItem) {
    Attach(me);
    // With the second object inactive, a number from its range changes neither the action nor the
    // carried item: the 9 is released only when the object can move.
    me.m_pBackEffect->m_bActive = false;
    me.m_Server.byCarriedItem = 9;
    ASSERT_TRUE(Send(726, Group(kMe, 8899505)));
    EXPECT_EQ(me.m_pBackEffect->GetAction(), 0);
    EXPECT_EQ(me.m_Server.byCarriedItem, 9);
    delete me.m_pSummonEffect;
    // Nulled by hand, or Reset would delete the same object again. The message must then cope with
    // the missing object and not create one.
    me.m_pSummonEffect = nullptr;
    ASSERT_TRUE(Send(726, Group(kMe, 8899100), true));
    EXPECT_EQ(me.m_pSummonEffect, nullptr);
}

TEST_F(StagePickupMessages, AnInstantItemFliesUpToItsPickerWithThePickupEffect) {
    jObject_Instantly_Item& item = Lying(3, 4401);
    // A second item with another server id lies in the next slot, to show that the message picks
    // by id.
    Lying(4, 4402);
    ASSERT_TRUE(Send(725, Pickup(kOther, 4401, 8800001, 0)));
    EXPECT_EQ(item.m_nOwnerId, kOther);
    EXPECT_FALSE(item.m_bShow);
    EXPECT_EQ(item.GetAction(), 2);
    EXPECT_FLOAT_EQ(item.m_fSpeed, 2.0f);
    EXPECT_FLOAT_EQ(item.m_fFadeStep, -6.0f);
    EXPECT_TRUE(item.m_bFading);
    EXPECT_TRUE(project->GetInstantlyItem(4)->m_bShow) << "only the item of that id";
    jObject_Effect* e = Attached(Slot(2), 2737);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_nParam1, 0);
    EXPECT_EQ(e->m_nParam2, 0);
    EXPECT_EQ(Slot(2).m_Server.nLastItem, 8800001);
    EXPECT_EQ(Attached(me, 2737), nullptr);
}

TEST_F(StagePickupMessages, AnInstantItemThatNoneHoldsEndsTheMessageButFlagOneOnlyShowsTheEffect) {
    jObject_Instantly_Item& item = Lying(3, 4401);
    // No item has the id 4499, so with flag 0 the message stops before the effect and before the
    // last item is noted.
    ASSERT_TRUE(Send(725, Pickup(kMe, 4499, 8800001, 0)));
    EXPECT_EQ(Attached(me, 2737), nullptr);
    EXPECT_EQ(me.m_Server.nLastItem, 0);
    // Item 4401 does lie there this time, so its staying shown and without an owner is the work of
    // flag 1.
    ASSERT_TRUE(Send(725, Pickup(kMe, 4401, 8800002, 1), true));
    EXPECT_NE(Attached(me, 2737), nullptr);
    EXPECT_EQ(me.m_Server.nLastItem, 8800002);
    EXPECT_TRUE(item.m_bShow) << "flag 1 moves no item";
    EXPECT_EQ(item.m_nOwnerId, -1);
}

TEST_F(StagePickupMessages, AnInstantItemIsIgnoredWhileTheStageHoldsThePlayerOrForAnUnknownPlayer) {
    jObject_Instantly_Item& item = Lying(3, 4401);
    g_MyStage.m_bStageHold = 1;
    ASSERT_TRUE(Send(725, Pickup(kMe, 4401, 8800001, 0)));
    EXPECT_TRUE(item.m_bShow);
    EXPECT_EQ(Attached(me, 2737), nullptr);
    // Released again, so that the unknown picker is the one reason left for ignoring the next
    // message.
    g_MyStage.m_bStageHold = 0;
    ASSERT_TRUE(Send(725, Pickup(kThird + 50, 4401, 8800001, 0), true));
    EXPECT_TRUE(item.m_bShow);
    EXPECT_EQ(item.m_nOwnerId, -1);
}

TEST_F(StagePickupMessages, AKindFortyFiveItemPlaysItsSkillOnThePicker) {
    // Both items carry a skill, but the table holds only 9001, so the 9777 of 8800012 cannot be
    // found.
    LoadItemSkills({{8800011, 9001}, {8800012, 9777}});
    // The picker stands away from the item at (500, 300), so the coordinates checked below show
    // that the effects start at the player.
    Slot(2).SetPos(420.0, 260.0);
    Lying(3, 4401);
    ASSERT_TRUE(Send(725, Pickup(kOther, 4401, 8800011, 0)));
    const std::vector<jObject_Effect*> pair = PoolOfKind(400);
    ASSERT_EQ(pair.size(), 2u) << "the table record's pair at the picker";
    for (jObject_Effect* e : pair) {
        EXPECT_EQ(e->m_nServerId, kOther);
        EXPECT_EQ(e->GetX(), 420.0);
        EXPECT_EQ(e->GetY(), 260.0);
        EXPECT_EQ(e->m_nSkillId, 9001);
        EXPECT_EQ(e->m_bySkillLevel, 3) << "the level of the item record";
    }
    // A skill the table lacks is told to a game master only; an item of another kind plays nothing.
    const struct {
        int32_t item;
        int grade;
        // 8800012 fails its skill lookup and is told at grade 2 but not at grade 0. 8800001 is not
        // among the items loaded above, and even grade 2 hears nothing of it.
        bool told;
    } cases[] = {{8800012, 2, true}, {8800012, 0, false}, {8800001, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Reset();
        // Set after Reset, which puts the grade back to 0.
        g_nAccountGrade = c.grade;
        // Reset has switched the lying items off, so flag 1 is used: it needs no item with the id
        // 4401.
        ASSERT_TRUE(Send(725, Pickup(kOther, 4401, c.item, 1), true));
        EXPECT_EQ(fixture::MessageBoxShown(), c.told);
        if (c.told) { EXPECT_EQ(fixture::MessageBoxText(), u"Not Exist in Table"); }
        EXPECT_TRUE(PoolOfKind(400).empty());
        // Reset does not cover the message box, so a box shown in the first case would still count
        // as shown in the second.
        fixture::ResetMessageBox();
    }
}
