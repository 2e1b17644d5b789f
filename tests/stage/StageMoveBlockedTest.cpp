// The blocked states before the dialogue navigation: the vehicle's arrows, the shop and gathering
// states, the locks, the toggle-skill cancel of a movement key and the channelled skills; the
// climbing direction; and the early pet-ride key and the action section's riding and hold rules.
#include <gtest/gtest.h>

#include "objects/jObject_Item.h"

#include "gui/CGUIIMEEditBox.h"
#include "protocol/GatheringMessages.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordGlobals.h"
#include "support/OwnPetRide.h"
#include "support/MyInfoStateReset.h"
#include "support/StageActionFixture.h"
#include "support/StageRulesSkills.h"

namespace {

using namespace stageaction;

class StageMoveBlocked : public StageActionTest {
protected:
    StageMoveBlocked() : StageActionTest({1040012, 1010179, 1120018, 1120051, 1100166, 1073064, 1020054, 1113087}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        g_MyStage.ResetListControlFields();
        g_bEditFocus = false;
        // Four running toggles: each cancel of the first running one stops one more of them.
        toggles = {&fixture::SkillAt(0, 5, 3, 3, true), &fixture::SkillAt(2, 0, 21104, 3, true),
                   &fixture::SkillAt(2, 1, 21204, 3, true), &fixture::SkillAt(2, 2, 21304, 3, true)};
    }
    void TearDown() override {
        g_byFishingStage = g_byCollectState = 0;
        g_MyStage.ResetListControlFields();
        g_bMyPetFused = 0;
        g_bEditFocus = false;
        fixture::ResetMyInfoState();
        StageActionTest::TearDown();
    }
    bool Blocked() { return stage->ProcessBlockedStateKeys(&me); }
    int Cancels() const {
        int stopped = 0;
        for (const _SKILL_INFO* s : toggles) stopped += s->bValue3 ? 0 : 1;
        return stopped;
    }
    std::vector<_SKILL_INFO*> toggles;
};

TEST_F(StageMoveBlocked, TheVehicleTakesTheArrowsUntilAllAreReleased) {
    stage->m_KeyPlayer.bVehicle = 1;
    int* axis = stage->m_KeyPlayer.anVehicleAxis;
    Hold({kUp, kLeft});
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(axis[0], -2);
    EXPECT_EQ(axis[1], -2);
    // Up released, Left still held: the vertical value stays.
    Hold({kLeft});
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(axis[1], -2);
    Hold({kRight, kDown});
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(axis[0], 2);
    EXPECT_EQ(axis[1], 2);
    Hold({});
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(axis[0], 0);
    EXPECT_EQ(axis[1], 0);
}

TEST_F(StageMoveBlocked, TheShopAndGatheringStatesRefuseArrowsAndTheMountKey) {
    struct Case {
        int shop, gather1, gather2, text;
    } cases[] = {{2, 0, 0, 1040012}, {0, 1, 0, 1120018}, {0, 0, 3, 1120051}};
    for (const Case& c : cases) {
        stage->m_KeyGame.nShopState = c.shop;
        g_byFishingStage = static_cast<uint8_t>(c.gather1);
        g_byCollectState = static_cast<uint8_t>(c.gather2);
        ClearLines();
        Press({kLeft, kLeftShift});
        EXPECT_TRUE(Blocked()) << c.text;
        EXPECT_TRUE(HasLine(c.text, 255, 50, 50, 1600)) << c.text;
        EXPECT_TRUE(HasLine(1010179, 255, 50, 50, 1600)) << c.text;
        // Held keys give nothing more, but the call still ends.
        ClearLines();
        Hold({kLeft, kLeftShift});
        EXPECT_TRUE(Blocked()) << c.text;
        EXPECT_TRUE(Lines().empty()) << c.text;
    }
    stage->m_KeyGame.nShopState = 1;
    g_byCollectState = 0;
    EXPECT_FALSE(Blocked());
}

TEST_F(StageMoveBlocked, TheLocksAndTheChatEndTheCall) {
    struct Case {
        const char* name;
        void (*set)(MyStage&, jObject_MyPlayer&);
    } cases[] = {
        {"chat", [](MyStage& st, jObject_MyPlayer&) { st.m_bChatActive = 1; }},
        {"edit focus", [](MyStage&, jObject_MyPlayer&) { g_bEditFocus = true; }},
        {"pet busy", [](MyStage& st, jObject_MyPlayer&) { st.m_bPetBusy = 1; }},
        {"lock byte", [](MyStage& st, jObject_MyPlayer&) { st.m_KeyPlayer.byLock = 1; }},
        {"activity", [](MyStage&, jObject_MyPlayer& me) { me.m_chMiningMode = 2; }},
        {"link byte", [](MyStage& st, jObject_MyPlayer&) { st.m_abyLinkBytes[1] = 4; }},
        {"dead", [](MyStage&, jObject_MyPlayer& me) { me.m_bDead = 1; }},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.set(*stage, me);
        Press({kLeft});
        EXPECT_TRUE(Blocked()) << c.name;
        EXPECT_EQ(Cancels(), 0) << c.name;
    }
}

TEST_F(StageMoveBlocked, AMovementKeyCancelsTheFirstToggleSkill) {
    Press({kLeft});
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Cancels(), 1);  // the first running toggle only
    // Held: no new press, no cancel.
    Hold({kLeft});
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Cancels(), 1);
    // The rest key and the pick-up key cancel as well; the attack key does not.
    Press({kGrave});
    Blocked();
    Press({kLeftCtrl});
    Blocked();
    Press({kSpace});
    Blocked();
    EXPECT_EQ(Cancels(), 3);
}

TEST_F(StageMoveBlocked, AnArrowDuringAChannelledSkillCancelsAndEndsTheCall) {
    for (int skill : {3, 21104, 52601, 53501}) {
        me.m_nSkillID = skill;
        Press({kRight});
        EXPECT_TRUE(Blocked()) << skill;
    }
    EXPECT_EQ(Cancels(), 4);
    me.m_nSkillID = 21105;
    Press({kRight});
    EXPECT_FALSE(Blocked());
    // The pick-up key cancels but does not end the call.
    me.m_nSkillID = 3;
    Press({kLeftCtrl});
    EXPECT_FALSE(Blocked());
}

TEST_F(StageMoveBlocked, ClimbingTurnsThePlayerOnlyWhenFree) {
    Hold({kLeft});
    EXPECT_FALSE(stage->ProcessClimbKeys(&me));
    stage->m_KeyPlayer.bRope = 1;
    me.SetDirection(1);
    EXPECT_TRUE(stage->ProcessClimbKeys(&me));
    EXPECT_EQ(me.GetDirection(), -1);
    Hold({kRight});
    EXPECT_TRUE(stage->ProcessClimbKeys(&me));
    EXPECT_EQ(me.GetDirection(), 1);
    stage->m_KeyPlayer.bRope = 0;
    stage->m_KeyPlayer.abClimb[1] = 1;
    me.m_nBusyValue = 1;
    Hold({kLeft});
    EXPECT_TRUE(stage->ProcessClimbKeys(&me));
    EXPECT_EQ(me.GetDirection(), 1);
}

TEST_F(StageMoveBlocked, ThePetRideKeyRefusesOnItsMaps) {
    // Action 60 has no default key: bind F9 (0x43) to it.
    input->m_anActionMap[0x43] = 60;
    struct Case {
        int theme, stage;
        bool fused;
        int text;  // 0: the ride toggles
    } cases[] = {{102, 1, false, 1100166}, {100, 3, false, 1073064}, {100, 101, false, 1073064},
                 {104, 9, false, 1073064}, {2, 1, true, 1020054},    {2, 1, false, 0}};
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        g_bMyPetFused = c.fused;
        ClearLines();
        Press({0x43});
        const bool ended = stage->ProcessPetRideKey(&me);
        EXPECT_EQ(ended, c.text != 0) << c.theme;
        if (c.text) { EXPECT_TRUE(HasLine(c.text, 255, 0, 0, 1600)) << c.theme; }
        // Past the refusals the riding item is looked for: there is none.
        EXPECT_EQ(HasLine(1113087, 255, 255, 255, 1000), c.text == 0) << c.theme;
    }
    // Space in the same step ends the call without a ride.
    Press({0x43, kSpace});
    EXPECT_TRUE(stage->ProcessPetRideKey(&me));
    Press({0x43, kLeftShift});
    EXPECT_TRUE(stage->ProcessPetRideKey(&me));
    EXPECT_TRUE(HasLine(1010179, 255, 0, 0, 1600));
}

TEST_F(StageMoveBlocked, RidingAPetHandsTheActionKeysToTheRideKeys) {
    fixture::RideOwnPet(true);
    // The pick-up key held beside: the item under the rider is asked for from the pet's back.
    jObject_Item* item = project->GetFreeItem();
    item->m_bActive = item->m_bShow = true;
    item->m_nKind = 9900001, item->m_nServerId = 12;
    item->SetPos(me.GetX(), me.GetY());
    me.m_bActive = true;
    Press({kLeftShift, kLeftCtrl});
    EXPECT_TRUE(stage->ProcessActionKeys(&me));
    ASSERT_EQ(Sent(76).size(), 1u);
    EXPECT_EQ(At<uint8_t>(Sent(76)[0], 20), 1) << "the riding flag";
    item->m_bActive = false;
    EXPECT_TRUE(HasLine(1010179, 255, 50, 50, 1600));
    EXPECT_TRUE(Sent(608).empty());
    fixture::RideOwnPet(false);
    // A hold stops walking and ends the section.
    stage->m_KeyPlayer.byHold = 1;
    me.m_fSpeed = 5.0f;
    Hold({});
    EXPECT_TRUE(stage->ProcessActionKeys(&me));
    EXPECT_EQ(me.m_fSpeed, 0.0f);
}

}  // namespace
