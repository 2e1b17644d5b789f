// Another player's skill start (action 10): nothing before the end of the start motion, then
// the follow-up that the motion state picks, with its effects, slides, dashes and frame holds.
#include "objects/RemoteSkillFixture.h"

using rmfix::kStandY;

namespace {

// Start leaves the player where HandleAction10 has to decide, so a test sets the remaining fields
// by hand and a single call shows the outcome. The table loops call it repeatedly on the same
// player, which gives every row a fresh message whatever follow-up the previous row reached.
class RemoteSkillStart : public rsfix::RemoteSkill {
protected:
    // The start motion at its end with the message's fields.
    void Start(int id, int state, int main = 0, int second = 0, int level = 1) {
        Skill(10, id, state, main, second, level);
        p->SetLoop(false);
        AtMotionEnd();
    }
};

TEST_F(RemoteSkillStart, NothingHappensBeforeTheEndOfTheStartMotionOrWhileFishing) {
    Skill(10, 0, 4);
    // The last frame with a delay of 1 is still one step short of the end, so the call must leave
    // action 10 alone.
    At(rsfix::kFrames - 1, 1);
    p->HandleAction10();
    EXPECT_EQ(p->GetAction(), 10);
    Start(0, 4);
    // Fishing postpones the follow-up without using up the message: once the flag is cleared, the
    // same fields take state 4 to action 12 with no new Start.
    p->m_chFishingState = 1;
    p->HandleAction10();
    EXPECT_EQ(p->GetAction(), 10);
    p->m_chFishingState = 0;
    p->HandleAction10();
    EXPECT_EQ(p->GetAction(), 12);
}

TEST_F(RemoteSkillStart, TheMotionStatePicksTheFollowUp) {
    // An expected 10 means the player stays in the start motion, as for state 19 and for both
    // skills listed with state 13. The skill matters in some states: state 18 gives 11 for 33507
    // but 12 for 500. Values such as -5, 41 and 45 end in 13, the same as state 0.
    struct Case {
        int state, skill, next;
    } cases[] = {
        {1, 31110, 11}, {1, 500, 11},  {2, 0, 12},     {3, 500, 13},   {4, 0, 12},     {10, 0, 12},
        {14, 0, 12},    {6, 0, 22},    {7, 500, 23},   {8, 0, 12},     {9, 0, 11},     {17, 0, 11},
        {24, 0, 11},    {26, 0, 11},   {27, 0, 11},    {29, 0, 11},    {30, 0, 11},    {34, 0, 11},
        {40, 0, 11},    {11, 0, 27},   {16, 0, 27},    {12, 0, 21},    {18, 33507, 11}, {18, 500, 12},
        {19, 0, 10},    {20, 0, 30},   {21, 0, 29},    {22, 0, 31},    {23, 0, 4},     {25, 0, 16},
        {31, 0, 4},     {32, 0, 12},   {33, 0, 29},    {35, 0, 22},    {36, 0, 23},    {0, 0, 13},
        {28, 0, 13},    {37, 0, 13},   {39, 0, 13},    {-5, 0, 13},    {41, 0, 13},    {45, 0, 13},
        {13, 500, 10},  {13, 32106, 10},
    };
    for (const Case& c : cases) {
        Start(c.skill, c.state);
        p->HandleAction10();
        EXPECT_EQ(p->GetAction(), c.next) << c.state << " " << c.skill;
    }
    // The default restarts the start motion while a charge runs.
    Start(0, 0);
    // State 0 gave 13 in the table above. With the charge it gives 10, and the check for frame 0
    // tells a restarted motion from one left standing on its last frame.
    p->m_bCharging = 1;
    p->HandleAction10();
    EXPECT_EQ(p->GetAction(), 10);
    EXPECT_EQ(p->GetFrame(), 0);
}

TEST_F(RemoteSkillStart, BasicAttacksFollowTheWeaponOnceTheCountdownRunsOut) {
    // The rows sit on the edges of the weapon ranges: 7930011 to 7939999 gives 29, while 7930010
    // and 7940000 fall to 13. 8040000 to 8049999 gives 11, and so does 18040000, which is
    // 10,000,000 higher; 18050000 is past that range and gives 13.
    struct Case {
        int weapon;
        bool musa;
        int next;
    } cases[] = {{7939999, false, 29}, {7930011, false, 29}, {7930010, false, 13}, {7940000, false, 13},
                 {8040000, false, 11}, {8049999, false, 11}, {18040000, false, 11}, {18050000, false, 13},
                 {7935000, true, 29}};
    for (int skill : {8, 9, 10})
        for (const Case& c : cases) {
            Start(skill, 3);
            // With a countdown left the attack would stay in action 10, so it is set to 0 after
            // Start to reach the weapon choice.
            p->m_nSkillCountdown = 0;
            p->m_bMusaForm = c.musa;
            // In Musa form the Musa weapon part counts, not the worn weapon.
            p->m_AvatarWeapon.m_nItemId = c.musa ? 8040000 : c.weapon;
            // The slot that should be ignored holds 8040000, which would give 11. In the last row
            // 7935000 in part 5 must therefore give 29 despite the worn weapon.
            p->m_MusaPart[5].m_nItemId = c.musa ? c.weapon : 8040000;
            p->HandleAction10();
            EXPECT_EQ(p->GetAction(), c.next) << skill << " " << c.weapon;
        }
    p->m_bMusaForm = 0;
}

TEST_F(RemoteSkillStart, ABasicAttackMakesItsMainEffectAtCountFiveAndWaitsOtherwise) {
    for (int count : {5, 3}) {
        // Without this, the effect made at count 5 would still be found in the pass for count 3.
        ClearPool();
        Start(9, 3, 1400);
        p->m_nSkillCountdown = count;
        p->SetDirection(-1);
        p->HandleAction10();
        EXPECT_EQ(p->GetAction(), 10);
        jObject_Effect* e = One(1400);
        if (count != 5) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetScale(), 1.5f);
        // The player faces -1 here, yet the effect gets direction 1: this effect does not copy the
        // player's direction.
        EXPECT_EQ(e->GetDirection(), 1);
        EXPECT_EQ(e->m_nTargetId, -1);
    }
}

TEST_F(RemoteSkillStart, TheCountdownSkillMakesItsMainEffectOnceAtFifteenAnd1325AtZero) {
    Start(10111, 1, 1400);
    p->m_nSkillCountdown = 20;
    int mains = 0;
    // The update lowers the countdown each frame; the start motion stays on its last frame.
    for (int i = 0; i < 30 && p->GetAction() == 10; ++i) {
        p->Update();
        if (p->m_nSkillCountdown > 0) { EXPECT_EQ(p->GetAction(), 10); }
        mains = Count(1400);
    }
    EXPECT_EQ(mains, 1);
    // The message's effect kind is back to 0 after the effect was made, so it cannot be made again
    // from the same field.
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
    ASSERT_NE(One(1325), nullptr);
    EXPECT_EQ(One(1325)->GetScale(), 1.0f);
    EXPECT_EQ(p->GetAction(), 11);
    EXPECT_EQ(p->m_nSkillCountdown, 0);
}

TEST_F(RemoteSkillStart, StateFifteenNeedsARecordAndALevelBelowForty) {
    // Each value of the record equals its row number whatever the level, so levels 1 and 39 must
    // give the same speed and run length.
    Record(700, 4, [](int row, int level) { return row * 1.0f + level * 0.0f; });
    // Levels 1 and 39 are the accepted ends, 0 and 40 their refused neighbours. Skill 701 has a
    // valid level but no record, so the record check is seen on its own.
    struct Case {
        int skill, level;
        bool runs;
    } cases[] = {{700, 1, true}, {700, 39, true}, {700, 40, false}, {700, 0, false}, {701, 5, false}};
    for (const Case& c : cases) {
        // Charging must not change the first call, neither when the run starts nor when it is
        // refused; it shows up in the second call after a refusal.
        for (bool charging : {false, true}) {
            ClearPool();
            Start(c.skill, 15, 1400, 0, c.level);
            p->m_bCharging = charging;
            p->HandleAction10();
            if (c.runs) {
                EXPECT_EQ(p->GetAction(), 2);
                EXPECT_FLOAT_EQ(p->m_fSpeed, 5.0f);
                EXPECT_FLOAT_EQ(p->m_fSkillRunLength, 100.0f);
                ASSERT_NE(One(1400), nullptr);
                EXPECT_EQ(One(1400)->m_nAttack, 1);
                EXPECT_EQ(One(1400)->GetAction(), 1);
                continue;
            }
            // Cleared without a change; the cleared state then picks 13, or 10 while charging.
            EXPECT_EQ(p->GetAction(), 10) << c.skill << " " << c.level;
            EXPECT_EQ(p->m_nSkillID, 0);
            EXPECT_EQ(p->m_nMotionState, 0);
            EXPECT_EQ(Count(1400), 0);
            p->HandleAction10();
            EXPECT_EQ(p->GetAction(), charging ? 10 : 13);
        }
    }
}

TEST_F(RemoteSkillStart, FollowUpsHoldFramesOfTheNextMotion) {
    // Each row names a frame of the next motion and the hold expected there. In state 6 the main
    // effect sets the length (1310 gives 4, 1238 gives 20, 2509 gives 40), while in state 21 the
    // skill picks the frame too. The last row is one below 1251 and expects 0 at frame 4, where
    // earlier rows left holds, so old holds must not carry over.
    struct Case {
        int state, skill, main, frame, hold;
    } cases[] = {{1, 500, 1251, 4, 14}, {2, 0, 1233, 4, 14}, {2, 0, 1245, 4, 10}, {3, 500, 1282, 3, 20},
                 {3, 105, 1295, 3, 20}, {6, 0, 1310, 2, 4},  {6, 0, 1313, 2, 4},  {6, 0, 1238, 2, 20},
                 {6, 0, 2509, 2, 40},   {6, 0, 2511, 2, 40}, {7, 31110, 0, 4, 5},  {21, 32504, 0, 2, 20},
                 {21, 31504, 0, 0, 12}, {22, 32502, 0, 1, 20}, {25, 0, 0, 0, 15}, {1, 500, 1250, 4, 0}};
    for (const Case& c : cases) {
        Start(c.skill, c.state, c.main);
        p->HandleAction10();
        EXPECT_EQ(p->m_anFrameHold[c.frame], c.hold) << c.state << " " << c.skill << " " << c.main;
    }
}

TEST_F(RemoteSkillStart, SlidesStartWithTheirFollowUps) {
    struct Case {
        int state, skill;
        float slide;
    } cases[] = {{3, 105, 3.0f}, {7, 106, 3.0f}, {17, 0, 5.0f}, {26, 0, 5.0f}, {9, 0, 0.0f}, {25, 0, 5.0f}};
    // State 9 leads to action 11 just as 17 and 26 do, but without a slide, and it follows a
    // sliding row, so the old slide has to be gone. State 25 must remain the last row because the
    // check after the loop reads the state it leaves.
    for (const Case& c : cases) {
        Start(c.skill, c.state);
        p->HandleAction10();
        EXPECT_EQ(p->m_bSliding, c.slide > 0 ? 1 : 0) << c.state;
        EXPECT_EQ(p->m_fAccel, c.slide) << c.state;
    }
    // State 25 also drops the motion state.
    EXPECT_EQ(p->m_nMotionState, 0);
}

TEST_F(RemoteSkillStart, TheDashOfStateFiveNeedsAMap) {
    Start(500, 5);
    p->m_asSkillTargetId[0] = 60;
    p->m_fSpeed = 3.0f;
    p->HandleAction10();
    EXPECT_EQ(p->GetAction(), 13);
    EXPECT_EQ(p->GetX(), 560);
    // The speed of 3 set above must not survive the dash.
    EXPECT_EQ(p->m_fSpeed, 0.0f);
    EXPECT_EQ(Blocks(), 1);  // the start burst
    // Skill 33204 bursts nothing; without a map the player stays.
    Start(33204, 5);
    world.project->m_pMap = nullptr;
    p->HandleAction10();
    EXPECT_EQ(p->GetAction(), 10);
    EXPECT_EQ(p->GetX(), 560);
    EXPECT_EQ(Blocks(), 1);
    world.project->m_pMap = &grid.map;
}

TEST_F(RemoteSkillStart, StatesThirtyTwoAndThirtyThreeMakeBothEffectsAhead) {
    for (int state : {32, 33}) {
        ClearPool();
        Start(0, state, 2568, 1400);
        p->SetDirection(-1);
        p->HandleAction10();
        jObject_Effect* c = One(2568);
        jObject_Effect* s = One(1400);
        ASSERT_NE(c, nullptr);
        ASSERT_NE(s, nullptr);
        for (jObject_Effect* e : {c, s}) {
            // Facing -1 puts both effects at 440, which is 60 to the left of 500. Unlike the basic
            // attack's effect, they take over the player's direction.
            EXPECT_EQ(e->GetX(), 440);
            EXPECT_EQ(e->GetY(), kStandY);
            EXPECT_EQ(e->GetDirection(), -1);
            EXPECT_EQ(e->m_nTargetId, -1);
        }
        EXPECT_EQ(p->m_sSkillEffectKind, 0);
        EXPECT_EQ(p->m_sSkillTargetEffectKind, 0);
        EXPECT_EQ(p->GetAction(), state == 33 ? 29 : 12);
    }
}

TEST_F(RemoteSkillStart, TheJumpSkillsLeaveTheGroundOrWaitForAMap) {
    // 32401: the dash lifts it 170 and its landing line lies 140 below.
    Start(32401, 13, 1400);
    p->m_asSkillTargetId[0] = 25;
    p->HandleAction10();
    EXPECT_EQ(p->GetAction(), 25);
    EXPECT_EQ(p->m_nJumpState, 1);
    EXPECT_EQ(p->m_bAirborne, 1);
    EXPECT_EQ(p->GetX(), 560);
    EXPECT_NEAR(p->GetY(), kStandY - 170, 1.0);
    EXPECT_FLOAT_EQ(p->m_fLandY, static_cast<float>(p->GetY() + 140));
    ASSERT_NE(One(1400), nullptr);
    EXPECT_EQ(One(1400)->GetScale(), 2.0f);
    EXPECT_EQ(One(1400)->GetY(), p->GetY() + 170);
    // 53505 needs the map; without one it stays in the start motion.
    p->SetPos(500, kStandY);
    world.project->m_pMap = nullptr;
    Start(53505, 13);
    p->m_bDashMark = 1;
    p->HandleAction10();
    EXPECT_EQ(p->GetAction(), 10);
    EXPECT_EQ(p->m_bDashMark, 1);
    world.project->m_pMap = &grid.map;
    // No new Start is needed: the failed call kept the message and the dash mark, and the same
    // skill jumps as soon as the map is back.
    p->HandleAction10();
    EXPECT_EQ(p->GetAction(), 25);
    EXPECT_EQ(p->m_bDashMark, 0);
}

}  // namespace
