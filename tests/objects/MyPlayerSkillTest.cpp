// The local player's skills: the wind-up's choice of the skill action, the two skill-effect
// spawners, the skill actions 11-13, 17, 18 and 21-31 and the knock-back actions, run step by
// step on a floor of our grid writer with the effects read back from the world's effect pool.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "data/M000011Tbl.h"
#include "support/ListedSkills.h"
#include "game/MyInfoState.h"
#include "objects/MyPlayerFixture.h"
#include "objects/MyPlayerPeers.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "stage/StagePlayerValues.h"
#include "stage/MyStage.h"
#include "support/ScrambledFileWriter.h"
#include "ui/PreviewMode.h"
#include "world/jProject.h"

using mpfix::kStandY;

namespace {

// Frames run from 0 to 5, so the last one is kFrames - 1; the tests set frames up to 4 directly
// and rely on there being that many.
constexpr int kFrames = 6;

// The fixture's player with six frames of four ticks in every action.
class MyPlayerSkill : public mpfix::MyPlayerWorld {
protected:
    MyPlayerSkill() : MyPlayerWorld(kFrames, 4) {}
    // The record table, equipment, skill lists, character state and preview pointer are globals
    // that outlive the fixture, and each one left set would change the next test's branches.
    ~MyPlayerSkill() override {
        g_M000011Tbl = M000011Tbl();
        for (_ITEM_INFO& item : g_MyInfoState.m_aEquip) item.nItemID = 0;
        g_MyInfoState.ClearSkillLists();
        g_MyInfoState.m_byCharState = 0;
        g_MyInfoState.m_nCharStateTime = 0;
        g_pPreview = nullptr;
        g_bCombatPose = 0;
        g_MyStage.m_bPlayerCombat = false;
    }
    // The skill record as the skill execution leaves it, in the action given.
    void Use(int action, int id, int step, int effect = 0, int effect2 = 0, int count = 1, int level = 1) {
        // ChangeAction restarts the motion, so it comes first, and a test that needs a certain
        // frame calls At after Use and not before.
        p->ChangeAction(action);
        p->m_nSkillID = id;
        p->m_nSkillStep = step;
        p->m_sSkillEffectKind = static_cast<int16_t>(effect);
        p->m_sSkillTargetEffectKind = static_cast<int16_t>(effect2);
        p->m_chSkillTargetCount = static_cast<uint8_t>(count);
        p->m_chSkillLevel = static_cast<int8_t>(level);
        // The effects that carry the player's own damage are checked against this number.
        p->m_nAttackDamage = 321;
        p->m_bSliding = 0;
        // Slide, acceleration and speed from an earlier case would move the player or choose
        // another ending, so they are cleared each time.
        p->m_fAccel = p->m_fSpeed = 0.0f;
    }
    void At(int frame, int delay) {
        p->SetFrame(frame);
        p->SetFrameDelay(delay);
    }
    // The motion counts as over at the last frame with delay 0. One tick earlier, at (5, 1), the
    // routines still wait.
    void AtMotionEnd() { At(kFrames - 1, 0); }
    void ClearPool() {
        // Resetting each effect takes it out of what Pool returns, so the next case counts from
        // zero.
        for (jObject_Effect* e : Pool()) e->Reset();
    }
    // A skill record whose row r holds value(r, level) at every level.
    void Record(int id, int rows, float (*value)(int row, int level)) {
        SkillDataRec rec;
        rec.id = id;
        // Comes back as m_byHitExtra on effects that take their hit extra from the record.
        rec.byHitExtra = 9;
        rec.effects.resize(rows);
        // Levels count from 1 and the array from 0, so level 1 is stored at values[0].
        for (int r = 0; r < rows; ++r)
            for (int l = 0; l < kSkillLevels; ++l) rec.effects[r].values[l] = value(r, l + 1);
        const auto bytes = fixture::SkillDataFile({rec});
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
};

// --- the wind-up -----------------------------------------------------------------------------

TEST_F(MyPlayerSkill, ABasicAttackPlaysTheActionOfTheWeaponRange) {
    struct Case {
        int weapon, action;
    };
    // The cases sit on the edges: 7930011 to 7939999 play action 29, while 7930010, one below,
    // falls back to 13. 8040000 to 8049999 and 18040000 to 18049999 play 11, and 8050000 is again
    // 13.
    const Case cases[] = {{7930011, 29}, {7939999, 29}, {7930010, 13}, {8040000, 11},
                          {8049999, 11}, {8050000, 13}, {18040000, 11}, {18049999, 11}};
    for (const Case& c : cases) {
        g_MyInfoState.m_aEquip[0].nItemID = c.weapon;
        Use(10, 8, 3);
        AtMotionEnd();
        p->ProcessSkillWindUp();
        EXPECT_EQ(p->GetAction(), c.action) << c.weapon;
    }
    // The Musa form reads the Musa weapon's slot.
    g_MyInfoState.m_aEquip[0].nItemID = 7930011;
    // Slot 0 still holds a weapon that would give action 29, so the 11 below can come only from
    // slot 17.
    g_MyInfoState.m_aEquip[17].nItemID = 8040000;
    p->m_bMusaForm = 1;
    Use(10, 9, 3);
    AtMotionEnd();
    p->ProcessSkillWindUp();
    EXPECT_EQ(p->GetAction(), 11);
}

TEST_F(MyPlayerSkill, TheStepPicksTheActionAndSeedsItsFrameHolds) {
    struct Case {
        int step, skill, effect, action, hold, holdValue;
    };
    // Columns: step, skill and effect going in, then the action, the hold slot and its value
    // coming out. A step can share its action and differ in the hold: step 2 gives slot 4 a hold
    // of 14 with effect 1233 and 10 with 1245. Step 21 even changes the slot with the skill.
    const Case cases[] = {
        {1, 0, 1251, 11, 4, 14},  {1, 31110, 1251, 11, 4, 0}, {2, 0, 1233, 12, 4, 14}, {2, 0, 1245, 12, 4, 10},
        {3, 0, 1282, 13, 3, 20},  {4, 0, 0, 12, 0, 0},        {6, 0, 1310, 22, 2, 4},  {6, 0, 1238, 22, 2, 20},
        {6, 0, 2511, 22, 2, 40},  {7, 32110, 0, 23, 4, 5},    {8, 0, 0, 12, 0, 0},     {9, 0, 0, 11, 0, 0},
        {10, 0, 0, 12, 0, 0},     {11, 0, 0, 27, 0, 0},       {14, 0, 0, 12, 0, 0},    {20, 0, 0, 30, 0, 0},
        {21, 32504, 0, 29, 2, 20}, {21, 31504, 0, 29, 0, 12}, {22, 32502, 0, 31, 1, 20}, {22, 0, 0, 31, 1, 0},
        {24, 0, 0, 11, 0, 0},     {26, 0, 0, 11, 0, 0},       {28, 0, 0, 16, 0, 0},    {34, 0, 0, 11, 0, 0},
        {35, 0, 0, 22, 0, 0},     {36, 0, 0, 23, 0, 0},       {40, 0, 0, 11, 0, 0},    {0, 0, 0, 13, 0, 0},
        {37, 0, 0, 13, 0, 0},     {41, 0, 0, 13, 0, 0},
    };
    for (const Case& c : cases) {
        Use(10, c.skill, c.step, c.effect);
        AtMotionEnd();
        p->ProcessSkillWindUp();
        EXPECT_EQ(p->GetAction(), c.action) << "step " << c.step << " skill " << c.skill;
        // The rows expecting 0 matter too. The first row leaves 14 in slot 4 and the second
        // expects 0 there, so starting an action has to clear the old holds.
        EXPECT_EQ(p->m_anFrameHold[c.hold], c.holdValue) << "step " << c.step << " skill " << c.skill;
    }
}

TEST_F(MyPlayerSkill, TheWindUpWaitsForItsMotionAndAServerStatus) {
    Use(10, 0, 9);
    // One tick short of the end: the step is counted in m_nActionSteps but the action stays.
    At(kFrames - 1, 1);
    p->ProcessSkillWindUp();
    EXPECT_EQ(p->GetAction(), 10);
    EXPECT_EQ(p->m_nActionSteps, 1);
    // A set status mark keeps the player in the wind-up even at its end. Once it is 0 the same
    // position leads on to action 11.
    p->m_cStatusMark = 1;
    AtMotionEnd();
    p->ProcessSkillWindUp();
    EXPECT_EQ(p->GetAction(), 10);
    p->m_cStatusMark = 0;
    p->ProcessSkillWindUp();
    EXPECT_EQ(p->GetAction(), 11);
}

TEST_F(MyPlayerSkill, TheChargedSkillGoesByItsHold) {
    // Hold 10: never leaves the wind-up and makes nothing.
    Use(10, 10111, 1, 1300);
    p->m_nHoldTime = 10;
    for (int i = 0; i < 5; ++i) {
        AtMotionEnd();
        p->ProcessSkillWindUp();
    }
    EXPECT_EQ(p->GetAction(), 10);
    EXPECT_TRUE(Pool().empty());
    // Hold 15: the charge effect once, turned right, and the wind-up stays.
    p->SetDirection(-1);
    p->m_nHoldTime = 15;
    // Run twice on purpose. The first call makes the effect and zeroes the effect kind, and that
    // zero keeps the second call from making another.
    p->ProcessSkillWindUp();
    p->ProcessSkillWindUp();
    ASSERT_EQ(Pool(1300).size(), 1u);
    EXPECT_EQ(Pool(1300)[0]->GetDirection(), 1);
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
    EXPECT_EQ(p->GetAction(), 10);
    // Hold 0: effect 1325 and action 11.
    p->m_nHoldTime = 0;
    // Releasing the hold works although the effect kind was zeroed above, because effect 1325 does
    // not come from that field.
    p->ProcessSkillWindUp();
    EXPECT_EQ(Pool(1325).size(), 1u);
    EXPECT_EQ(p->GetAction(), 11);
}

TEST_F(MyPlayerSkill, Step18Of33507TakesEffect1879AndStep19StaysOnTheLastFrame) {
    Use(10, 33507, 18, 1300);
    AtMotionEnd();
    p->ProcessSkillWindUp();
    // The 1300 that came with the skill is replaced for this pair of skill and step; another skill
    // at step 18 keeps its own.
    EXPECT_EQ(p->m_sSkillEffectKind, 1879);
    EXPECT_EQ(p->GetAction(), 11);
    Use(10, 0, 19);
    AtMotionEnd();
    // Repeated calls must not run past the last frame or start the motion over: step 19 waits
    // there for something else to end it.
    for (int i = 0; i < 3; ++i) p->ProcessSkillWindUp();
    EXPECT_EQ(p->GetAction(), 10);
    EXPECT_EQ(p->GetFrame(), kFrames - 1);
}

TEST_F(MyPlayerSkill, ARidingPlayerWithoutAStepWindsUpAgain) {
    p->m_bRiding = true;
    Use(10, 0, 0);
    AtMotionEnd();
    p->ProcessSkillWindUp();
    // Step 0 ends in action 13 on foot, as the table above shows. Riding restarts action 10 at
    // frame 0 instead.
    EXPECT_EQ(p->GetAction(), 10);
    EXPECT_EQ(p->GetFrame(), 0);
}

TEST_F(MyPlayerSkill, TheSkillRunNeedsARecordAndALevelBelowForty) {
    // Each row holds its own number, so a result tells which row was read. The level term adds 0
    // and only uses the parameter.
    Record(20001, 4, [](int row, int level) { return row * 1.0f + level * 0.0f; });
    struct Case {
        int id, level;
        bool runs;
    };
    // Levels 1 and 39 are the edges that run; 0 and 40 do not, and 20002 has no record at all.
    const Case cases[] = {{20001, 1, true}, {20001, 39, true}, {20001, 40, false}, {20001, 0, false},
                          {20002, 5, false}};
    for (const Case& c : cases) {
        ClearPool();
        Use(10, c.id, 15, 1300, 0, 1, c.level);
        AtMotionEnd();
        p->ProcessSkillWindUp();
        if (c.runs) {
            EXPECT_EQ(p->GetAction(), 2) << c.level;
            // The speed is row 3 plus a base of 2, so 3 + 2 = 5. The length left to run is row 2
            // times 50, so 100.
            EXPECT_FLOAT_EQ(p->m_fSpeed, 3.0f + 2.0f);
            EXPECT_FLOAT_EQ(p->m_fSkillRunLeft, 2.0f * 50.0f);
            ASSERT_EQ(Pool(1300).size(), 1u);
            // The effect carries 1, not the 321 that Use gave the player.
            EXPECT_EQ(Pool(1300)[0]->m_nAttack, 1);
        } else {
            EXPECT_EQ(p->GetAction(), 10) << c.id << " " << c.level;
            // A refused run drops the skill id but leaves action 10, so the next step goes on
            // without a skill and not into a half-started run.
            EXPECT_EQ(p->m_nSkillID, 0);
            EXPECT_TRUE(Pool().empty());
        }
    }
}

// A run speed of the skill file far outside any map (or no number) must not reach the move code's
// whole-pixel steps as it is: there it would overflow an int or loop for ever.
TEST_F(MyPlayerSkill, TheSkillRunSpeedOfTheFileIsHeldToTheBound) {
    struct Case {
        float row3, speed;
    };
    // The bound holds the sum, not the row alone: 98 + 2 is exactly 100, 97 + 2 passes as 99, and
    // the huge values stop at 100 or -100 by their sign.
    const Case cases[] = {{1.5e16f, 100.0f}, {-1.0e9f, -100.0f}, {98.0f, 100.0f}, {97.0f, 99.0f},
                          // a value that is no number is read as 0: the run's base speed alone
                          {std::numeric_limits<float>::infinity(), 2.0f}};
    for (const Case& c : cases) {
        // Static because Record takes a plain function pointer; the captureless lambda below can
        // still read it, and it is set anew for each case.
        static float row3;
        row3 = c.row3;
        // The old record has the same id, so the table is emptied before the next one is loaded.
        g_M000011Tbl = M000011Tbl();
        Record(20001, 4, [](int row, int) { return row == 3 ? row3 : 1.0f; });
        Use(10, 20001, 15, 1300);
        AtMotionEnd();
        p->ProcessSkillWindUp();
        EXPECT_EQ(p->GetAction(), 2) << c.row3;
        EXPECT_FLOAT_EQ(p->m_fSpeed, c.speed) << c.row3;
        // A step of the run with the held speed ends, at a finite place.
        p->RunActionRoutine(p->GetAction());
        p->GroundMove();
        EXPECT_TRUE(std::isfinite(p->m_dX.Get())) << c.row3;
    }
}

TEST_F(MyPlayerSkill, TheStepsThatReadARecordEndTheSkillWithoutOne) {
    for (int id : {33105, 33409}) {
        // Each skill is paired with the step at which it reads its record: 33105 with 23, 33409
        // with 12.
        Use(10, id, id == 33105 ? 23 : 12, 1300);
        AtMotionEnd();
        p->ProcessSkillWindUp();
        EXPECT_EQ(p->GetAction(), 10) << id;
        EXPECT_EQ(p->m_nSkillID, 0) << id;
        EXPECT_TRUE(Pool().empty());
        // The next update finds no step: the closing motion.
        p->ProcessSkillWindUp();
        EXPECT_EQ(p->GetAction(), 13) << id;
    }
    Record(33105, 3, [](int row, int level) { return row == 2 ? 3.9f + level * 0.0f : 0.0f; });
    Use(10, 33105, 23, 1300, 0, 1, 2);
    p->m_fSkillValue = 1.5f;
    AtMotionEnd();
    p->ProcessSkillWindUp();
    EXPECT_EQ(p->GetAction(), 4);
    ASSERT_EQ(Pool(1300).size(), 1u);
    const jObject_Effect* e = Pool(1300)[0];
    // 150 is 50 times 3, the whole part of row 2's 3.9; unrounded it would be 195.
    EXPECT_EQ(e->m_nParam1, 150);
    EXPECT_FLOAT_EQ(e->m_fSpeed, 20.0f);
    // The extra hit value comes from the player's m_fSkillValue, while the kind of the extra below
    // comes from the record's byHitExtra.
    EXPECT_FLOAT_EQ(e->m_fHitExtraValue, 1.5f);
    EXPECT_EQ(e->m_byHitExtra, 9);
    EXPECT_DOUBLE_EQ(e->GetY(), kStandY - 30);
}

TEST_F(MyPlayerSkill, ALevelOutsideTheRecordsValuesEndsTheSkill) {
    Record(33105, 3, [](int, int) { return 2.0f; });
    // The values start at level 1, so 0 and -3 would index before the array and 41 behind it. The
    // record itself exists, which leaves the level as the only reason to end the skill.
    for (int level : {0, 41, -3}) {
        Use(10, 33105, 23, 1300, 0, 1, level);
        AtMotionEnd();
        p->ProcessSkillWindUp();
        EXPECT_EQ(p->GetAction(), 10) << level;
        EXPECT_EQ(p->m_nSkillID, 0) << level;
        EXPECT_TRUE(Pool().empty());
    }
}

TEST_F(MyPlayerSkill, TheLeapsOfStep13TakeThePlayerUp) {
    Use(10, 13409, 13, 1300, 1301, 2);
    AtMotionEnd();
    p->ProcessSkillWindUp();
    EXPECT_EQ(p->GetAction(), 26);
    EXPECT_EQ(p->m_bGravity, 0);
    EXPECT_EQ(p->m_bAirborne, 1);
    EXPECT_EQ(p->m_nRideState, 1);
    ASSERT_EQ(Pool(1301).size(), 1u);
    // The count sets the distance: 2 times 50 ahead of x 500 is 600, and the same 100 stands in
    // m_nParam1.
    EXPECT_DOUBLE_EQ(Pool(1301)[0]->GetX(), 600);
    EXPECT_EQ(Pool(1301)[0]->m_nParam1, 100);
    // Both kinds are zeroed once used, so later steps of the leap cannot spawn them again.
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
    EXPECT_EQ(p->m_sSkillTargetEffectKind, 0);
    ASSERT_EQ(p->m_AttachedEffects.size(), 1u);
    EXPECT_EQ(p->m_AttachedEffects[0]->m_nKind, 1813);
    // 32401 dashes past its distance 170 pixels up and strikes the ground below.
    p->m_bGravity = 1;
    Use(10, 32401, 13, 1300, 0, 1);
    p->m_asSkillTargetId[0] = 65;
    AtMotionEnd();
    p->ProcessSkillWindUp();
    EXPECT_EQ(p->GetAction(), 25);
    EXPECT_DOUBLE_EQ(p->GetX(), 600);
    EXPECT_DOUBLE_EQ(p->GetY(), kStandY - 170);
    EXPECT_FLOAT_EQ(p->m_fLandY, static_cast<float>(kStandY - 30));
    ASSERT_EQ(Pool(1300).size(), 1u);
    // The strike effect stands at ground height although the player is already 170 pixels above
    // it.
    EXPECT_DOUBLE_EQ(Pool(1300)[0]->GetY(), kStandY);
    EXPECT_FLOAT_EQ(Pool(1300)[0]->GetScale(), 2.0f);
    // Another skill stays in the wind-up.
    Use(10, 500, 13);
    AtMotionEnd();
    p->ProcessSkillWindUp();
    EXPECT_EQ(p->GetAction(), 10);
}

TEST_F(MyPlayerSkill, TheRushWithoutAMapKeepsTheWindUp) {
    // Without a map the rush cannot look for its end point, so it leaves everything as it is and
    // can be tried again.
    world->m_pMap = nullptr;
    Use(10, 0, 5);
    // For this step entry 0 is a distance and not an id: 40 takes the player from x 500 to 540.
    p->m_asSkillTargetId[0] = 40;
    AtMotionEnd();
    p->ProcessSkillWindUp();
    EXPECT_EQ(p->GetAction(), 10);
    world->m_pMap = &grid.map;
    // The motion still stands at its end, so the same call succeeds as soon as the map is back.
    p->ProcessSkillWindUp();
    EXPECT_EQ(p->GetAction(), 13);
    EXPECT_DOUBLE_EQ(p->GetX(), 540);
}

// --- the spawners ------------------------------------------------------------------------------

TEST_F(MyPlayerSkill, TheSpawnersTimeAndSpeedByTheCount) {
    struct Case {
        int skill, count;
        int timer;
        float speed, speedAt;
    };
    // The timer is 50 for each target after the first: count 1 gives 0, 2 gives 50 and 4 gives
    // 150. Skill 100 has no speed with one target and 20 with more, while 32504 and 53103 have a
    // fixed speed of their own. The last column is the second spawner's speed.
    const Case cases[] = {{100, 1, 0, 0.0f, 0.0f},  {100, 2, 50, 20.0f, 32.0f}, {100, 4, 150, 20.0f, 32.0f},
                          {32504, 1, 0, 3.0f, 0.0f}, {32504, 3, 100, 3.0f, 32.0f}, {53103, 1, 0, 10.0f, 0.0f},
                          {53103, 2, 50, 10.0f, 32.0f}};
    for (const Case& c : cases) {
        ClearPool();
        Use(11, c.skill, 0, 0, 1300, c.count, 3);
        p->m_cSkillAttr = 6;
        // Target kind 0 with id -1 means no target. The 0 after the position selects the player's
        // own skill and effect kind, here 1300 from m_sSkillTargetEffectKind.
        jObject_Effect* e = p->SpawnSkillEffect(0, -1, 120, 130, 0, 0, 0, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_nKind, 1300);
        EXPECT_EQ(e->m_nParam1, c.timer) << c.skill << " " << c.count;
        EXPECT_EQ(e->m_nParam2, c.timer);
        EXPECT_FLOAT_EQ(e->m_fSpeed, c.speed) << c.skill << " " << c.count;
        EXPECT_DOUBLE_EQ(e->GetX(), 120);
        // The first spawner passes on the player's skill attribute; the second, checked below,
        // sets 1 whatever the player has.
        EXPECT_EQ(e->m_byAttribute, 6);
        EXPECT_EQ(e->m_nSkillId, c.skill);
        EXPECT_EQ(e->m_bySkillLevel, 3);
        EXPECT_EQ(e->m_nAttack, 321);
        jObject_Effect* f = p->SpawnSkillEffectAt(2, 400, 300, 10, 20);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->m_nParam1, c.timer);
        EXPECT_FLOAT_EQ(f->m_fSpeed, c.speedAt);
        EXPECT_EQ(f->m_byAttribute, 1);
        EXPECT_EQ(f->m_byTargetKind, 2);
        // The second spawner stores an aim point instead of a target id.
        EXPECT_FLOAT_EQ(f->m_fTargetX, 400.0f);
        EXPECT_FLOAT_EQ(f->m_fTargetY, 300.0f);
    }
}

TEST_F(MyPlayerSkill, TheCompanionFollowsTheSkillAndTheStyle) {
    struct Case {
        int skill, effect;
        uint8_t style;
        int companion;  // 0 none
    };
    // Without a special skill the companion is 2539 plus the style for the styles tested here, so
    // 3 gives 2542; styles 0 and 9 give 2031. Some effect kinds, such as 1111, 1134 and 1320,
    // bring none, and 1225 suppresses even the companion that 10203 otherwise has.
    const Case cases[] = {{0, 1300, 3, 2542},   {0, 1300, 1, 2540},  {0, 1300, 5, 2544},   {0, 1300, 0, 2031},
                          {0, 1300, 9, 2031},   {0, 1111, 3, 0},     {0, 1134, 3, 0},      {13207, 1300, 2, 2541},
                          {10203, 1300, 0, 2032}, {10204, 1300, 0, 2034}, {10511, 1300, 0, 1336}, {13509, 1300, 0, 1818},
                          {10203, 1225, 0, 0},  {0, 1320, 3, 0},     {777, 1300, 3, 0}};
    for (const Case& c : cases) {
        ClearPool();
        Use(11, c.skill, 0, 0, c.effect);
        p->m_cEffectStyle = c.style;
        jObject_Effect* e = p->SpawnSkillEffect(0, -1, 100, 100, 0, 0, 0, 0);
        ASSERT_NE(e, nullptr);
        if (c.companion == 0) {
            EXPECT_EQ(e->m_pChild, nullptr) << c.skill << " " << c.effect;
        } else {
            ASSERT_NE(e->m_pChild, nullptr) << c.skill << " " << c.effect;
            EXPECT_EQ(e->m_pChild->m_nKind, c.companion) << c.skill << " " << c.effect;
        }
        if ((c.effect >= 1222 && c.effect <= 1227) || (c.effect >= 1319 && c.effect <= 1321)) {
            // These kinds also overwrite the player's skill id with -1, the value that stops
            // ProcessAction. A caller that still needs the id has to read it before the spawn.
            EXPECT_EQ(p->m_nSkillID, -1);
        }
    }
    // With a given kind only 13207 and 14107 bring the style's companion.
    Use(11, 500, 0, 0, 1300);
    p->m_cEffectStyle = 2;
    // The 1 after the position switches to the values given: skill 14107, kind 1400 and parameter
    // 7 win over the player's 500 and 1300.
    jObject_Effect* e = p->SpawnSkillEffect(0, -1, 100, 100, 1, 14107, 1400, 7);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_nKind, 1400);
    ASSERT_NE(e->m_pChild, nullptr);
    // The style still comes from the player: 2 gives 2541.
    EXPECT_EQ(e->m_pChild->m_nKind, 2541);
    EXPECT_EQ(e->GetParameter(), 7);
    EXPECT_EQ(p->SpawnSkillEffect(0, -1, 100, 100, 1, 13000, 1400, 7)->m_pChild, nullptr);
    // 32504's companion stands 50 pixels to the right.
    Use(11, 32504, 0, 0, 1300);
    e = p->SpawnSkillEffect(0, -1, 100, 100, 0, 0, 0, 0);
    ASSERT_NE(e->m_pChild, nullptr);
    EXPECT_EQ(e->m_pChild->m_nKind, 2537);
    EXPECT_DOUBLE_EQ(e->m_pChild->GetX(), 150);
}

TEST_F(MyPlayerSkill, ABasicAttackGetsItsStepByteAndNoCompanion) {
    struct Case {
        int kind;
        uint8_t step;
    };
    // The step byte is the distance from 1470, so 1473 gives 3. Kinds just outside 1470 to 1475
    // get 255, which keeps them apart from step 0.
    const Case cases[] = {{1470, 0}, {1473, 3}, {1475, 5}, {1476, 255}, {1469, 255}};
    for (const Case& c : cases) {
        Use(11, 8, 0, 0, c.kind);
        // A style that would otherwise bring companion 2542; for basic attack 8 it has no effect.
        p->m_cEffectStyle = 3;
        jObject_Effect* e = p->SpawnSkillEffect(0, -1, 100, 100, 0, 0, 0, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_byBasicStep, c.step) << c.kind;
        EXPECT_EQ(e->m_pChild, nullptr);
    }
}

TEST_F(MyPlayerSkill, ATargetTurnsTheEffectAndItsCompanionRight) {
    p->SetDirection(-1);
    Use(11, 0, 0, 0, 1300);
    jObject_Effect* e = p->SpawnSkillEffect(2, 5, 100, 100, 0, 0, 0, 0);
    ASSERT_NE(e, nullptr);
    // The player faces left, so the 1 here comes from having a target and not from the player.
    EXPECT_EQ(e->GetDirection(), 1);
    EXPECT_EQ(e->m_byTargetKind, 2);
    EXPECT_EQ(e->m_nTargetId, 5);
    ASSERT_NE(e->m_pChild, nullptr);
    EXPECT_EQ(e->m_pChild->GetDirection(), 1);
    // Without a target both face the player's way.
    e = p->SpawnSkillEffect(0, -1, 100, 100, 0, 0, 0, 0);
    EXPECT_EQ(e->GetDirection(), -1);
    EXPECT_EQ(e->m_pChild->GetDirection(), -1);
    // The second spawner turns every kind right but 1644.
    EXPECT_EQ(p->SpawnSkillEffectAt(0, 0, 0, 0, 0)->GetDirection(), 1);
    p->m_sSkillTargetEffectKind = 1644;
    // Kind 1644 keeps the player's own direction, so the -1 set at the top shows through.
    EXPECT_EQ(p->SpawnSkillEffectAt(0, 0, 0, 0, 0)->GetDirection(), -1);
}

TEST_F(MyPlayerSkill, KindsOutsideTheSkillRangesSpawnNothing) {
    // The valid ranges are 1001 to 2000 and 10000 to 10999, ends included. Outside them both
    // spawners return null, so a caller has to check before it writes to the effect.
    for (int kind : {0, 1000, 2001, 9999, 11000}) {
        Use(11, 0, 0, 0, kind);
        EXPECT_EQ(p->SpawnSkillEffect(0, -1, 100, 100, 0, 0, 0, 0), nullptr) << kind;
        EXPECT_EQ(p->SpawnSkillEffectAt(0, 0, 0, 0, 0), nullptr) << kind;
    }
    for (int kind : {1001, 2000, 10000, 10999}) {
        Use(11, 0, 0, 0, kind);
        EXPECT_NE(p->SpawnSkillEffect(0, -1, 100, 100, 0, 0, 0, 0), nullptr) << kind;
    }
    EXPECT_TRUE(Pool(2001).empty());
}

TEST_F(MyPlayerSkill, TheUseCountGoesIntoTheSecondCell) {
    Use(11, 0, 0, 0, 1300);
    p->m_nSkillUseCount = 41;
    jObject_Effect* e = p->SpawnSkillEffect(0, -1, 100, 100, 0, 0, 0, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetParameter(), 41);
    // The second cell stays at -1 until SetSkillUseCount fills it, and that call leaves the first
    // cell alone.
    EXPECT_EQ(e->GetParameter2(), -1);
    e->SetSkillUseCount(42);
    EXPECT_EQ(e->GetParameter2(), 42);
    EXPECT_EQ(e->GetParameter(), 41);
}

// --- action 11 -----------------------------------------------------------------------------------

TEST_F(MyPlayerSkill, TheSlideOf33505RunsDownAndLandsAtFifteen) {
    Use(11, 33505, 0);
    // The routine acts at exact pairs of frame and delay, so the test sets each pair by hand: (4,
    // 1) starts the slide, (4, 3) runs one step of it.
    At(4, 1);
    p->ProcessAction11();
    EXPECT_FLOAT_EQ(p->m_fAccel, 59.5f);
    EXPECT_EQ(p->m_bSliding, 1);
    EXPECT_EQ(p->m_cHideState, 3);
    // Starting the slide moves nothing yet; the first movement comes with the next call.
    EXPECT_DOUBLE_EQ(p->GetX(), 500);
    At(4, 3);
    p->ProcessAction11();
    // The slide runs at 54.5; the map's ground step takes at most 31 pixels in one step.
    EXPECT_DOUBLE_EQ(p->GetX(), 531);
    // One step takes 5 before the move and 0.5 after it: 59.5, 54.5, 54.0.
    EXPECT_FLOAT_EQ(p->m_fAccel, 54.0f);
    float before = p->m_fAccel;
    // Twenty rounds are more than enough: at 5.5 a step, as in the first one, the slide falls from
    // 54 to 15.5 and the next step lands. The limit keeps a slide that never lands from hanging
    // the test.
    for (int i = 0; i < 20 && p->GetAction() == 11; ++i) {
        At(4, 3);
        before = p->m_fAccel;
        p->ProcessAction11();
    }
    EXPECT_EQ(p->GetAction(), 8);
    EXPECT_GT(before, 15.0f);
    // The landing test looks at the value after the 5 is taken off, so the last slide started
    // above 15 and ended at or below it.
    EXPECT_LE(before - 5.0f, 15.0f);
    EXPECT_EQ(p->m_cHideState, 0);
}

TEST_F(MyPlayerSkill, TheDashGroupSpawnsItsEffectOnlyForItsOwnSkills) {
    // Row 3 is the speed of a slide step and row 4 its starting strength, which loses 0.5 at once:
    // 40 gives the 39.5 checked below.
    Record(33410, 5, [](int row, int level) { return row == 3 ? 6.0f : row == 4 ? 40.0f + level * 0.0f : 0.0f; });
    struct Case {
        int skill, kind;
    };
    // A kind of 0 means that the skill shares the dash but makes no effect.
    const Case cases[] = {{31210, 1490}, {32210, 1491}, {51602, 1846}, {52602, 1848}, {33505, 0}, {33410, 0}};
    for (const Case& c : cases) {
        ClearPool();
        Use(11, c.skill, 0);
        p->m_bSliding = 0;
        At(3, 4);
        p->ProcessAction11();
        if (c.kind == 0) {
            EXPECT_TRUE(Pool().empty()) << c.skill;
        } else {
            ASSERT_EQ(Pool(c.kind).size(), 1u) << c.skill;
            EXPECT_EQ(Pool(c.kind)[0]->m_nState, 2);
        }
    }
    // 33410 starts its slide from its record at (1, 3).
    Use(11, 33410, 0);
    At(1, 3);
    p->ProcessAction11();
    EXPECT_EQ(p->m_bSliding, 1);
    EXPECT_FLOAT_EQ(p->m_fAccel, 39.5f);
}

TEST_F(MyPlayerSkill, ARecordSpeedPastTheMapMovesNothing) {
    Record(33103, 5, [](int row, int) { return row == 3 ? 1e30f : row == 4 ? 60.0f : 0.0f; });
    Use(11, 33103, 0);
    At(2, 1);
    p->ProcessAction11();
    ASSERT_EQ(p->m_bSliding, 1);
    At(2, 3);
    p->ProcessAction11();
    // A step of 1e30 is dropped whole, not cut to the 31 pixels that the slide of 33505 gets, so
    // the player stays at 500.
    EXPECT_DOUBLE_EQ(p->GetX(), 500);
    // Within the map the record's speed is the step.
    Record(33410, 5, [](int row, int) { return row == 3 ? 6.0f : row == 4 ? 60.0f : 0.0f; });
    Use(11, 33410, 0);
    At(1, 3);
    p->ProcessAction11();
    At(2, 3);
    p->ProcessAction11();
    // The first call only starts the slide; the second moves by row 3, so 500 + 6.
    EXPECT_DOUBLE_EQ(p->GetX(), 506);
}

TEST_F(MyPlayerSkill, TheVolleyConvertsEachTargetEntry) {
    Use(11, 13203, 0, 0, 0, 3);
    // Kind 4 marks a mixed list in which each entry says for itself what it names.
    p->m_chSkillTargetKind = 4;
    const int16_t targets[4] = {10005, 5, -1, 0};
    for (int i = 0; i < 4; ++i) p->m_asSkillTargetId[i] = targets[i];
    At(2, 1);
    p->ProcessAction11();
    struct Want {
        int kind;
        uint8_t targetKind;
        int16_t index;
    };
    // An entry from 10000 up becomes kind 2 with 10000 taken off: 10005 is (2, 5). Smaller ones
    // become kind 1 with the number kept, so 5 is (1, 5) and 0 is (1, 0). The empty -1 passes
    // through with kind 4 unchanged. The n-th entry gets effect 1580 + n.
    const Want want[] = {{1580, 2, 5}, {1581, 1, 5}, {1582, 4, -1}, {1583, 1, 0}};
    for (const Want& w : want) {
        ASSERT_EQ(Pool(w.kind).size(), 1u) << w.kind;
        const jObject_Effect* e = Pool(w.kind)[0];
        EXPECT_EQ(e->m_byTargetKind, w.targetKind) << w.kind;
        EXPECT_EQ(e->m_nTargetId, w.index) << w.kind;
        // (3 - 1) times 50, the timer of the spawners. All four entries are served although the
        // count is 3.
        EXPECT_EQ(e->m_nParam1, 100);
        EXPECT_FLOAT_EQ(e->m_fSpeed, 0.0f);  // no record
    }
}

TEST_F(MyPlayerSkill, Skill32201PastItsFirstFrameLaunchesWithASlide) {
    Use(11, 32201, 0);
    At(2, 3);
    p->ProcessAction11();
    // Past its first frame the skill gives way to action 27 at once, already sliding.
    EXPECT_EQ(p->GetAction(), 27);
    EXPECT_EQ(p->m_bSliding, 1);
    EXPECT_FLOAT_EQ(p->m_fAccel, 5.0f);
    // At frame 1 it dashes 20 pixels and charges above the head.
    Use(11, 32201, 0, 0, 0, 2);
    At(1, 1);
    p->ProcessAction11();
    EXPECT_DOUBLE_EQ(p->GetX(), 520);
    // The routine leaves the dash's 20 pixels in entry 0, using it again as a distance and not as
    // a target.
    EXPECT_EQ(p->m_asSkillTargetId[0], 20);
    ASSERT_EQ(Pool(1246).size(), 1u);
    EXPECT_EQ(Pool(1246)[0]->m_nParam1, 50);
    EXPECT_DOUBLE_EQ(Pool(1246)[0]->GetY(), kStandY - 90);
}

TEST_F(MyPlayerSkill, TheChainOfActionElevenByStep) {
    struct Case {
        int skill, step;
        int action;
        float slide;
        int effect;
    };
    // The 33507 row shares step 18 with the row before it but slides at 12.5 instead of 2 and sets
    // effect 1879, so the skill is checked along with the step. An effect of 0 means that the row
    // does not check it.
    const Case cases[] = {{0, 9, 12, 16.0f, 1261}, {0, 17, 12, 7.0f, 0}, {0, 18, 12, 2.0f, 0},
                          {33507, 18, 12, 12.5f, 1879}, {0, 24, 31, 2.0f, 0}, {0, 40, 13, 0.0f, 0}};
    for (const Case& c : cases) {
        Use(11, c.skill, c.step);
        p->m_fAccel = 0.0f;
        AtMotionEnd();
        p->ProcessAction11();
        EXPECT_EQ(p->GetAction(), c.action) << c.step;
        EXPECT_FLOAT_EQ(p->m_fAccel, c.slide) << c.step;
        if (c.effect) { EXPECT_EQ(p->m_sSkillEffectKind, c.effect); }
    }
    // Read after the last row: step 40 closes the chain by setting the step to -1.
    EXPECT_EQ(p->m_nSkillStep, -1);
    // Step 18 of another skill moves on to step 19; 24 sets the second effect 1423.
    Use(11, 0, 18);
    AtMotionEnd();
    p->ProcessAction11();
    EXPECT_EQ(p->m_nSkillStep, 19);
    // The copy meant for the peers moves with the step.
    EXPECT_EQ(p->m_nSentSkillStep, 19);
    // Any other step ends the skill.
    Use(11, 500, 3);
    AtMotionEnd();
    p->ProcessAction11();
    EXPECT_EQ(p->GetAction(), 9);
    EXPECT_EQ(p->m_nSkillID, 0);
}

TEST_F(MyPlayerSkill, Skill33111RestartsUntilItsAttributeReachesThree) {
    Use(11, 33111, 0, 1300);
    p->m_cSkillAttr = 1;
    At(2, 3);
    p->ProcessAction11();
    // Each pass adds one to the attribute and starts the motion over, with the effect kind used up
    // on the first. Starting at 1 the passes give 2 and then 3, and at 3 the motion may run to its
    // end.
    EXPECT_EQ(p->GetFrame(), 0);
    EXPECT_EQ(p->m_cSkillAttr, 2);
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
    At(2, 3);
    p->ProcessAction11();
    EXPECT_EQ(p->m_cSkillAttr, 3);
    AtMotionEnd();
    p->ProcessAction11();
    EXPECT_EQ(p->GetAction(), 9);  // the step rows: the skill ends
}

// --- action 12 -----------------------------------------------------------------------------------

TEST_F(MyPlayerSkill, TheEndOfActionTwelveHoldsLoopsOrChains) {
    Use(12, 500, 0);
    // Pose hold 3 keeps the last frame and the skill for as long as it is set; 1 sends the player
    // back to the wind-up, action 10.
    p->m_cPoseHold = 3;
    AtMotionEnd();
    p->ProcessAction12();
    EXPECT_EQ(p->GetAction(), 12);
    EXPECT_EQ(p->GetFrame(), kFrames - 1);
    EXPECT_EQ(p->m_nSkillID, 500);
    p->m_cPoseHold = 1;
    p->ProcessAction12();
    EXPECT_EQ(p->GetAction(), 10);
    p->m_cPoseHold = 0;
    Use(12, 500, 0);
    // With no pose hold the loop flag comes next: the motion restarts and the step table is not
    // reached.
    p->m_cLoopMotion = 1;
    AtMotionEnd();
    p->ProcessAction12();
    EXPECT_TRUE(p->IsLoop());
    EXPECT_EQ(p->GetAction(), 12);
    EXPECT_EQ(p->GetFrame(), 0);
    p->m_cLoopMotion = 0;
    struct Case {
        int step, action, nextStep;
    };
    // Action 23 and the step 19 row keep their step. Steps 26 and 27 go back to action 11 and move
    // on, to 27 and 30, so the second visit takes another branch.
    const Case cases[] = {{14, 23, 14}, {17, 23, 17}, {19, 11, 19}, {26, 11, 27}, {27, 11, 30}};
    for (const Case& c : cases) {
        Use(12, 500, c.step);
        AtMotionEnd();
        p->ProcessAction12();
        EXPECT_EQ(p->GetAction(), c.action) << c.step;
        EXPECT_EQ(p->m_nSkillStep, c.nextStep) << c.step;
    }
}

TEST_F(MyPlayerSkill, TheEndAtStep16FallsAndABlockStateStandsStill) {
    Use(12, 500, 16);
    p->m_fSpeed = 6.0f;
    AtMotionEnd();
    p->ProcessAction12();
    EXPECT_EQ(p->GetAction(), 7);
    // Step 16 ends in the air: the player is marked airborne with ride state 5 in both the current
    // and the sent copy, and the speed is dropped so that it falls straight.
    EXPECT_EQ(p->m_bAirborne, 1);
    EXPECT_EQ(p->m_nRideState, 5);
    EXPECT_EQ(p->m_nSentRideState, 5);
    EXPECT_EQ(p->m_fSpeed, 0.0f);
    EXPECT_EQ(p->m_nSkillStep, 0);
    EXPECT_EQ(p->m_nSkillID, 0);
    // A walking speed with block state 39 still ends in the stance.
    Use(12, 500, 3);
    p->m_fSpeed = 4.0f;
    // The speed of 4 would end the skill in a walk, as the last part shows with block state 0.
    // Block state 39 wins over it and zeroes the speed.
    p->m_cBlockState = 39;
    AtMotionEnd();
    p->ProcessAction12();
    EXPECT_EQ(p->GetAction(), 9);
    EXPECT_EQ(p->m_fSpeed, 0.0f);
    p->m_cBlockState = 0;
    Use(12, 500, 3);
    p->m_fSpeed = 4.0f;
    AtMotionEnd();
    p->ProcessAction12();
    EXPECT_EQ(p->GetAction(), 1);
}

TEST_F(MyPlayerSkill, Step4OfActionTwelveReturnsToElevenWithItsSlide) {
    Use(12, 10609, 4, 0, 1300);
    At(1, 1);
    p->ProcessAction12();
    EXPECT_EQ(p->GetAction(), 11);
    EXPECT_EQ(p->m_sSkillTargetEffectKind, 0);
    for (bool listed : {false, true}) {
        g_MyInfoState.ClearSkillLists();
        // Putting 13106 in the player's skill list is the only difference between the two rounds;
        // it changes the next effect from 1205 to 1559 and the slide from 17 to 18.
        if (listed) fixture::ListSkill(3, 0, 13106, 1, 1);
        Use(12, 13106, 4);
        At(3, 2);
        p->ProcessAction12();
        // One tick before the change of action the strength is set to 30; the change then replaces
        // it.
        EXPECT_FLOAT_EQ(p->m_fAccel, 30.0f);
        At(3, 1);
        p->ProcessAction12();
        EXPECT_EQ(p->GetAction(), 11);
        EXPECT_EQ(p->m_bSliding, 1);
        EXPECT_EQ(p->m_sSkillEffectKind, listed ? 1559 : 1205);
        EXPECT_FLOAT_EQ(p->m_fAccel, listed ? 18.0f : 17.0f);
        ASSERT_EQ(p->m_AttachedEffects.size(), 1u);
        EXPECT_EQ(p->m_AttachedEffects[0]->m_nKind, 2713);
        // The player keeps attached effects across actions, so without this the second round would
        // find two.
        p->ClearAttachedEffects();
    }
}

TEST_F(MyPlayerSkill, TheProjectilesOf11406AimAheadByTheCount) {
    struct Case {
        int count, frame, delay, kind;
        float speed;
        double ahead;
    };
    // The aim point lies 50 plus 100 per count ahead for kind 1941, so 1 gives 150 and 3 gives
    // 350. For kind 1942 it is 50 plus 50 per count, so 1 gives 100 and 2 gives 150.
    const Case cases[] = {{1, 1, 3, 1941, 21.0f, 150}, {3, 1, 3, 1941, 21.0f, 350}, {1, 3, 4, 1942, 18.0f, 100},
                          {2, 4, 1, 1942, 15.0f, 150}};
    for (const Case& c : cases) {
        // Both directions are run because start, aim and direction vector must all mirror.
        for (int8_t dir : {int8_t(1), int8_t(-1)}) {
            ClearPool();
            Use(12, 11406, 0, 0, 0, c.count);
            p->SetDirection(dir);
            p->m_chSkillTargetKind = 2;
            p->m_asSkillTargetId[0] = 10003;
            At(c.frame, c.delay);
            p->ProcessAction12();
            ASSERT_EQ(Pool(c.kind).size(), 1u);
            const jObject_Effect* e = Pool(c.kind)[0];
            EXPECT_FLOAT_EQ(e->m_fTargetX, static_cast<float>(500 + dir * c.ahead)) << c.count;
            EXPECT_FLOAT_EQ(e->m_fSpeed, c.speed);
            EXPECT_DOUBLE_EQ(e->GetX(), 500 + 30 * dir);
            EXPECT_DOUBLE_EQ(e->GetY(), kStandY - 50);
            // The distance is counted from the muzzle, 30 pixels ahead of the player: 150 leaves
            // 120.
            EXPECT_EQ(e->m_nParam1, static_cast<int>(c.ahead - 30));
            // The vector has length 1. The shot starts 50 pixels up and aims 120 on, so 120 /
            // sqrt(120 * 120 + 2500) = 120 / 130, about 0.92. The 2500 is 50 squared.
            EXPECT_FLOAT_EQ(e->m_fDirX, static_cast<float>(dir) * (c.ahead - 30) /
                                            std::sqrt((c.ahead - 30) * (c.ahead - 30) + 2500.0f));
            EXPECT_EQ(e->m_byTargetKind, 2);
            // 10003 is brought down to 3 here too, as in the volley.
            EXPECT_EQ(e->m_nTargetId, 3);
        }
    }
}

// --- actions 13, 17 and 18 ------------------------------------------------------------------------

TEST_F(MyPlayerSkill, Skill33208HoldsTheCountdownAndMarksEveryStepUntilItLaunches) {
    Use(13, 33208, 0, 0, 0, 1);
    for (int i = 0; i < 3; ++i) {
        At(1, 2);
        // Zeroed before each call, so the 40 has to be set by this very step and not left from the
        // last one.
        p->SetCountdown(0);
        p->ProcessAction13();
        EXPECT_EQ(p->GetCountdown(), 40);
        // The frame and delay are the same each time, and still a new marker appears with each
        // call.
        EXPECT_EQ(Pool(2627).size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(p->GetAction(), 13);
    }
    At(2, 3);
    p->ProcessAction13();
    EXPECT_EQ(p->GetAction(), 27);
    // The launch carries the player 80 pixels ahead of 500.
    EXPECT_DOUBLE_EQ(p->GetX(), 580);
}

TEST_F(MyPlayerSkill, TheSlideOf33402NeverPassesTwentyFive) {
    Record(33402, 7, [](int row, int level) { return row == 6 ? 60.0f + level * 0.0f : 0.0f; });
    Use(13, 33402, 0);
    At(1, 1);
    p->ProcessAction13();
    EXPECT_EQ(p->m_bSliding, 1);
    // The start value of row 6, 60, is taken as it is; the limit of 25 applies from the first
    // sliding step on.
    EXPECT_FLOAT_EQ(p->m_fAccel, 60.0f);
    // Far more steps than the slide lasts, so the loop also shows that the strength stops at 0
    // instead of turning negative.
    for (int i = 0; i < 200; ++i) {
        At(2, 3);
        p->ProcessAction13();
        ASSERT_LE(p->m_fSpeed, 25.0f);
        ASSERT_LE(p->m_fAccel, 25.0f);
    }
    EXPECT_EQ(p->m_fAccel, 0.0f);
    // The slide flag is left set at strength 0; the end of the motion is what finishes the skill.
    EXPECT_EQ(p->m_bSliding, 1);  // it does not clear itself
    AtMotionEnd();
    p->ProcessAction13();
    EXPECT_EQ(p->GetAction(), 9);
    EXPECT_EQ(p->m_nSkillID, 0);
}

TEST_F(MyPlayerSkill, AMusaSkillHoldsActionSeventeenWhileItsHoldRuns) {
    Use(17, 2015, 4, 1300, 1301);
    // While the hold time runs, the end of the motion changes nothing. At 0 the same position ends
    // the skill.
    p->m_nHoldTime = 10;
    AtMotionEnd();
    p->ProcessAction17();
    EXPECT_EQ(p->GetAction(), 17);
    EXPECT_EQ(p->m_nSkillID, 2015);
    p->m_nHoldTime = 0;
    p->m_cSyncDirByte = 3;
    p->ProcessAction17();
    EXPECT_EQ(p->GetAction(), 9);
    EXPECT_EQ(p->m_nSkillID, 0);
    EXPECT_EQ(p->m_cSyncDirByte, 0);
    EXPECT_EQ(p->m_nSkillStep, 4);  // left as it was
}

TEST_F(MyPlayerSkill, Blink115OnAWhisperOfMonsterFieldLandsOnItsPoint) {
    g_nTheme = 103;
    g_nStage = 12;
    struct Case {
        int count;
        double x, y;
    };
    // On this map the count picks a fixed landing point. Count 5 has none, so the player stays at
    // (500, kStandY), but the skill still ends and clears its count.
    const Case cases[] = {{0, 375, 668}, {2, 296, 2250}, {4, 1714, 2555}, {5, 500, kStandY}};
    for (const Case& c : cases) {
        Use(18, 115, 0, 2400, 0, c.count);
        // The blink before has moved the player, and the case without a point depends on where it
        // starts.
        p->SetPos(500, kStandY);
        p->SetDirection(-1);
        AtMotionEnd();
        p->ProcessAction18();
        EXPECT_DOUBLE_EQ(p->GetX(), c.x) << c.count;
        EXPECT_DOUBLE_EQ(p->GetY(), c.y) << c.count;
        EXPECT_EQ(p->GetDirection(), -1);
        EXPECT_EQ(p->m_bActionMark, 1);
        EXPECT_EQ(p->m_nSkillID, 0);
        EXPECT_EQ(p->m_chSkillTargetCount, 0);
    }
}

TEST_F(MyPlayerSkill, Blink115PastAMonsterTurnsThePlayerRound) {
    jObject_Monster* m = world->GetMonster(0);
    ASSERT_NE(m, nullptr);
    // The monster has to be active, shown and alive to count as a target for the blink.
    m->m_bActive = m->m_bShow = true;
    m->m_nHP = 10;
    m->m_nServerId = 12;
    m->SetPos(560, kStandY);
    // Out of a guild war, where the blink may aim at monsters.
    const int warState = g_MyInfoState.m_nGuildWarState;
    g_MyInfoState.m_nGuildWarState = 0;
    Use(18, 115, 0, 2400, 0, 4);
    AtMotionEnd();
    p->ProcessAction18();
    g_MyInfoState.m_nGuildWarState = warState;
    EXPECT_EQ(p->GetDirection(), -1);
    // The blink goes beyond the monster at 560, which is why the player has to turn round to face
    // it.
    EXPECT_GT(p->GetX(), 560 + 100);  // 160 past the distance to the target
    EXPECT_EQ(Pool(2400).size(), 1u);
}

TEST_F(MyPlayerSkill, ARandomBlinkWithoutACountStaysAndStillEnds) {
    for (int count : {0, 1, 3}) {
        Use(18, 10308, 0, 2400, 0, count);
        p->SetPos(500, kStandY);
        AtMotionEnd();
        p->ProcessAction18();
        const double moved = p->GetX() - 500;
        if (count == 0) {
            EXPECT_DOUBLE_EQ(moved, 0);
        } else {
            // The distance is random: between 25 and just under 50 pixels for each count, so 3
            // gives 75 to below 150. Only the range can be checked.
            EXPECT_GE(moved, 25 * count);
            EXPECT_LT(moved, 50 * count);
        }
        EXPECT_EQ(p->GetAction(), 9);
        EXPECT_EQ(p->m_nSkillID, 0);
        EXPECT_EQ(p->m_bActionMark, 1);
    }
}

// --- the knock-back ------------------------------------------------------------------------------

TEST_F(MyPlayerSkill, AKnockBackSlidesDownByThreeTenthsAndRecovers) {
    p->ChangeAction(15);
    p->SetKnockBack(5);
    p->m_bSliding = 1;
    p->m_fAccel = 1.0f;
    p->ProcessAction15();
    // Each step takes 0.3 off the strength and uses the rest as the speed: 0.7, 0.4, 0.1. The
    // fourth step falls to 0 or below and recovers.
    EXPECT_FLOAT_EQ(p->m_fSpeed, 0.7f);
    EXPECT_FLOAT_EQ(p->m_fAccel, 0.7f);
    EXPECT_EQ(p->GetAction(), 15);
    p->ProcessAction15();
    p->ProcessAction15();
    EXPECT_EQ(p->GetAction(), 15);
    p->ProcessAction15();
    EXPECT_EQ(p->GetAction(), 9);
    EXPECT_EQ(p->GetKnockBack(), 0);
    // The sent copy is cleared along with the knock-back itself.
    EXPECT_EQ(p->GetSentKnockBack(), 0);
    EXPECT_EQ(p->m_bSliding, 0);
}

TEST_F(MyPlayerSkill, AnArmedLedgeSlamsWhenTheSlideEndsFarFromTheWall) {
    for (int action : {15, 16}) {
        p->ChangeAction(action);
        p->SetDirection(1);
        p->SetKnockBack(5);
        p->m_bSliding = 1;
        p->m_fAccel = 0.2f;
        p->m_bTurnAtLedge = 1;
        // The slide of 0.2 is used up in one step, so the slam here comes from the slide ending
        // and not from reaching a wall at 5000.
        p->m_nWallSlamX = 5000;
        action == 15 ? p->ProcessAction15() : p->ProcessAction16();
        EXPECT_EQ(p->m_cBlockState, 39) << action;
        EXPECT_EQ(p->m_sBlockTime, 40);
        EXPECT_EQ(p->GetDirection(), -1);
        EXPECT_EQ(p->m_bTurnAtLedge, 0);
        ASSERT_NE(p->m_pBackEffect, nullptr);
        EXPECT_EQ(p->m_pBackEffect->m_nKind, 2916);
        // Both actions block the player, but only action 16 also writes the state and its time of
        // 40 into the character info. Action 15 runs first, so the zeros are not leftovers.
        EXPECT_EQ(g_MyInfoState.m_byCharState, action == 16 ? 39 : 0);
        EXPECT_EQ(g_MyInfoState.m_nCharStateTime, action == 16 ? 40 : 0);
        EXPECT_EQ(p->GetAction(), 9);
        // A block state left set would meet the next round before its own slam.
        p->m_cBlockState = 0;
    }
    // Near the wall the slam fires while the slide still runs.
    p->ChangeAction(15);
    p->SetKnockBack(5);
    p->m_bSliding = 1;
    p->m_fAccel = 8.0f;
    p->m_bTurnAtLedge = 1;
    // About 60 pixels ahead: near enough to slam although a strength of 8 would slide on for many
    // steps.
    p->m_nWallSlamX = 560;
    p->ProcessAction15();
    EXPECT_EQ(p->m_cBlockState, 39);
    EXPECT_EQ(p->m_fSpeed, 0.0f);
}

TEST_F(MyPlayerSkill, AnArmedCounterStrikesOnceAndEndsInTheStance) {
    Use(15, 500, 0, 1300, 1301, 1, 2);
    p->SetKnockBack(5);
    p->m_bSliding = 1;
    p->m_fAccel = 0.3f;
    p->m_fSpeed = 7.0f;
    // The mode in m_cParticleSpeed is the index into the ready flags, so flag 1 and mode 1 have to
    // agree; the other tests pair 2 with 2.
    p->m_bCounterReady[1] = 1;
    p->m_bCounterPending = 1;
    p->m_cParticleSpeed = 1;
    p->ProcessAction15();
    ASSERT_EQ(Pool(1300).size(), 1u);
    EXPECT_DOUBLE_EQ(Pool(1300)[0]->GetX(), 600);
    EXPECT_FLOAT_EQ(Pool(1300)[0]->GetScale(), 2.0f);
    // Clearing the pending flag is what makes the strike happen once.
    EXPECT_EQ(p->m_bCounterPending, 0);
    // A speed of 7 was left on the player, yet the counter ends in action 9 and not in a walk.
    EXPECT_EQ(p->GetAction(), 9);
    EXPECT_EQ(p->m_nSkillID, 0);
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
}

TEST_F(MyPlayerSkill, TheModeTwoCounterReadsOneLevelUpAndTheTopLevelItself) {
    // Row 2 holds ten times the level, so the value shows which level was read.
    Record(500, 3, [](int row, int level) { return row == 2 ? level * 10.0f : 0.0f; });
    for (int level : {3, 40}) {
        ClearPool();
        Use(16, 500, 0, 1300, 0, 1, level);
        p->m_bCounterReady[2] = 1;
        p->m_bCounterPending = 1;
        p->m_cParticleSpeed = 2;
        p->SetKnockBack(5);
        p->m_bSliding = 1;
        p->m_fAccel = 5.0f;
        p->ProcessAction16();
        ASSERT_EQ(Pool(1300).size(), 1u);
        // Level 3 reads the value of level 4, 40. Level 40 has none above it and reads its own,
        // 400, which keeps the index inside the record.
        EXPECT_FLOAT_EQ(Pool(1300)[0]->m_fHitExtraValue, level == 40 ? 400.0f : 40.0f);
        EXPECT_EQ(Pool(1300)[0]->m_byHitExtra, 9);
        EXPECT_FLOAT_EQ(Pool(1300)[0]->GetScale(), 1.5f);
    }
}

TEST_F(MyPlayerSkill, TheGuardModesChangeHowAKnockBackEnds) {
    // Guard 2 with no knock-back on the ground: only the slide ends.
    Use(15, 500, 3, 1300);
    p->m_cGuardMode = 2;
    p->m_bSliding = 1;
    // Guard 2 looks at the vertical speed: at 0 the action stays 15 and only slide and skill end.
    // The positive value below means falling and leads to action 4.
    p->m_fMaxSpeed = 0.0f;
    p->ProcessAction15();
    EXPECT_EQ(p->GetAction(), 15);
    EXPECT_EQ(p->m_bSliding, 0);
    EXPECT_EQ(p->m_nSkillID, 0);
    // Falling: the full recovery, and the fall.
    Use(15, 500, 3, 1300);
    p->m_fMaxSpeed = 2.0f;
    p->m_nRideState = 1;
    p->ProcessAction15();
    EXPECT_EQ(p->GetAction(), 4);
    // Guard 3 keeps the knock-back when the slide is over.
    Use(15, 500, 3, 1300);
    p->m_cGuardMode = 3;
    p->SetKnockBack(4);
    // The slide is over already, which would normally recover; guard 3 keeps action 15 and the
    // knock-back of 4, and ends the skill all the same.
    p->m_bSliding = 0;
    p->ProcessAction15();
    EXPECT_EQ(p->GetAction(), 15);
    EXPECT_EQ(p->GetKnockBack(), 4);
    EXPECT_EQ(p->m_nSkillID, 0);
}

TEST_F(MyPlayerSkill, TheGuardSkillsHoldActionSixteenWhileTheirCounterRuns) {
    for (int id : {31506, 32506}) {
        Use(10, id, 25);
        AtMotionEnd();
        p->ProcessSkillWindUp();
        ASSERT_EQ(p->GetAction(), 16);
        // The wind-up puts the length of the guard into hold slot 0. Action 16 reads it without
        // lowering it, so the test sets it to 0 by hand.
        EXPECT_EQ(p->m_anFrameHold[0], 15);
        for (int i = 0; i < 3; ++i) p->ProcessAction16();
        EXPECT_EQ(p->GetAction(), 16);
        EXPECT_EQ(p->m_nSkillID, id);
        p->m_anFrameHold[0] = 0;
        p->ProcessAction16();
        EXPECT_EQ(p->GetAction(), 9);
        EXPECT_EQ(p->m_nSkillID, 0);
    }
    // At step 23 the back-step skills stay too.
    Use(16, 13511, 23);
    p->ProcessAction16();
    EXPECT_EQ(p->GetAction(), 16);
}

TEST_F(MyPlayerSkill, ThePreviewFreezesActionSixteen) {
    PreviewMode preview;
    preview.bRunning = true;
    // The pointer refers to a local. The fixture's destructor sets it back to null once the test
    // is over.
    g_pPreview = &preview;
    Use(16, 500, 0, 1300);
    p->SetKnockBack(5);
    p->m_bCounterReady[0] = 1;
    p->m_bCounterPending = 1;
    p->m_bSliding = 1;
    p->m_fAccel = 0.2f;
    p->ProcessAction16();
    EXPECT_EQ(p->GetAction(), 16);
    EXPECT_EQ(p->GetKnockBack(), 5);
    EXPECT_EQ(p->m_bCounterPending, 1);
    EXPECT_TRUE(Pool().empty());
    // While the preview runs, the routine returns before the slide, the counter and the
    // knock-back, so each keeps its value.
    EXPECT_FLOAT_EQ(p->m_fAccel, 0.2f);
    // With the preview's slide on, the slide runs out into the stance.
    preview.bSlide = true;
    p->ProcessAction16();
    EXPECT_EQ(p->GetAction(), 9);
    EXPECT_EQ(p->m_bSliding, 0);
}

// --- actions 21 to 31 ------------------------------------------------------------------------------

TEST_F(MyPlayerSkill, Action22AtStep35ChainsToTwelve) {
    struct Case {
        int skill, action, effect;
    };
    // Only 31604 and 32607 change the effect on the way; another skill chains with the 1300 it
    // came with.
    const Case cases[] = {{31604, 12, 1833}, {32607, 12, 1844}, {500, 12, 1300}};
    for (const Case& c : cases) {
        Use(22, c.skill, 35, 1300);
        AtMotionEnd();
        p->ProcessAction22();
        EXPECT_EQ(p->GetAction(), c.action);
        EXPECT_EQ(p->m_sSkillEffectKind, c.effect);
        EXPECT_EQ(p->m_nSkillID, c.skill);
    }
    // One step lower the same skill does not chain but ends.
    Use(22, 31604, 34, 1300);
    AtMotionEnd();
    p->ProcessAction22();
    EXPECT_EQ(p->GetAction(), 9);
    EXPECT_EQ(p->m_nSkillID, 0);
}

TEST_F(MyPlayerSkill, TheLeapOf33209MarksEveryStepOfTheLandingUntilItLands) {
    Use(25, 33209, 0, 1300);
    // A ride state other than 0 means still in the air, and the markers go on with each call until
    // it is 0.
    p->m_nRideState = 1;
    for (int i = 0; i < 3; ++i) {
        At(1, 3);
        p->ProcessAction25();
        EXPECT_EQ(Pool(2757).size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(Pool(2757).back()->m_byTravel, 1);
        EXPECT_FLOAT_EQ(Pool(2757).back()->m_fTravel, -10.0f);
    }
    // The motion starts over in the air.
    AtMotionEnd();
    p->ProcessAction25();
    EXPECT_EQ(p->GetAction(), 25);
    // The motion is shorter than the flight, so its end restarts action 25 instead of landing.
    EXPECT_EQ(p->GetFrame(), 0);
    p->m_nRideState = 0;
    // Landing goes by the ride state alone: no frame is set before this call, and the strike
    // effect is made and its kind used up.
    p->ProcessAction25();
    EXPECT_EQ(p->GetAction(), 26);
    EXPECT_EQ(Pool(1300).size(), 1u);
    EXPECT_EQ(p->m_sSkillEffectKind, 0);
}

TEST_F(MyPlayerSkill, TheDashSkillsKeepTheirIdForTheTraceOfActionTwentySix) {
    Use(25, 13108, 0, 0, 0, 1, 7);
    p->m_nRideState = 0;
    p->ProcessAction25();
    EXPECT_EQ(p->GetAction(), 26);
    // The landing ends the skill and clears the id, so skill and level are first copied to these
    // two values, where action 26 can still find them.
    EXPECT_EQ(p->m_nActionValue1, 13108);
    EXPECT_EQ(p->m_nActionValue2, 7);
    EXPECT_EQ(p->m_nSkillID, 0);
    AtMotionEnd();
    p->ProcessAction26();
    EXPECT_EQ(p->GetAction(), 9);
    EXPECT_EQ(p->m_bSettled, 1);
}

TEST_F(MyPlayerSkill, TheHeldShotsFireOnTheirHolds) {
    struct Case {
        int action, skill, frame;
        std::vector<int> holds;
    };
    // The shots fall on certain values of the frame's hold. 32502 fires at 19, 10 and 1, 32504 at
    // 19 and 1; the 20 that the wind-up sets fires nothing itself, so the first shot comes one
    // step later.
    const Case cases[] = {{31, 32502, 1, {19, 10, 1}}, {29, 32504, 2, {19, 1}}};
    for (const Case& c : cases) {
        ClearPool();
        Use(c.action, c.skill, 0, 0, 1300);
        std::vector<int> fired;
        for (int hold = 20; hold >= 0; --hold) {
            p->SetFrame(c.frame);
            p->SetFrameDelay(3);
            p->m_anFrameHold[c.frame] = hold;
            // Comparing the pool before and after each call records just the hold values that made
            // an effect.
            const size_t before = Pool(1300).size();
            c.action == 31 ? p->ProcessAction31() : p->ProcessAction29();
            if (Pool(1300).size() > before) fired.push_back(hold);
        }
        EXPECT_EQ(fired, c.holds) << c.skill;
    }
    // A monster target entry is converted for the shot.
    ClearPool();
    Use(31, 32502, 0, 0, 1300);
    p->m_chSkillTargetKind = 4;
    p->m_asSkillTargetId[0] = 10007;
    p->m_anFrameHold[1] = 19;
    p->SetFrame(1);
    p->ProcessAction31();
    ASSERT_EQ(Pool(1300).size(), 1u);
    // Under kind 4 the entry 10007 is taken apart into kind 2 and index 7.
    EXPECT_EQ(Pool(1300)[0]->m_byTargetKind, 2);
    EXPECT_EQ(Pool(1300)[0]->m_nTargetId, 7);
    EXPECT_DOUBLE_EQ(Pool(1300)[0]->GetX(), 540);
    EXPECT_DOUBLE_EQ(Pool(1300)[0]->GetY(), kStandY - 35);
}

TEST_F(MyPlayerSkill, TheFanOf31510StandsAboveThePlayerWithItsRanges) {
    Use(29, 31510, 0, 2300, 2301, 3);
    p->m_chSkillTargetKind = 2;
    p->m_asSkillTargetId[0] = 4;
    // The gap in the list: the second shot has no target of its own and falls back to entry 0, so
    // it aims at 4.
    p->m_asSkillTargetId[1] = -1;
    p->m_asSkillTargetId[2] = 6;
    At(1, 1);
    p->ProcessAction29();
    ASSERT_EQ(Pool(2300).size(), 1u);
    // Three targets give (3 - 1) times 50, while the fan's shots below carry small numbers of
    // their own.
    EXPECT_EQ(Pool(2300)[0]->m_nParam1, 100);
    const std::vector<jObject_Effect*> fan = Pool(2301);
    ASSERT_EQ(fan.size(), 3u);
    // The shots stand 30 pixels apart, the first highest and the last level with the player.
    const double above[3] = {60, 30, 0};
    const int ranges[3] = {7, 0, 13};
    const int16_t targets[3] = {4, 4, 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(fan[i]->GetY(), kStandY - above[i]) << i;
        EXPECT_DOUBLE_EQ(fan[i]->GetX(), 545);
        EXPECT_EQ(fan[i]->m_nParam1, ranges[i]);
        EXPECT_EQ(fan[i]->m_nParam2, ranges[i]);
        EXPECT_EQ(fan[i]->m_nTargetId, targets[i]);
        EXPECT_EQ(fan[i]->m_byTargetKind, 2);
    }
}

TEST_F(MyPlayerSkill, Skill31504WithCountOneGetsNoRangeAndNoSpeed) {
    struct Case {
        int count, effect2;
        int range;
        float speed;
    };
    // The range is again (count - 1) times 50. The speed of 20 appears only with more than one
    // target and no second effect: count 3 has one and gets 0.
    const Case cases[] = {{1, 0, 0, 0.0f}, {2, 0, 50, 20.0f}, {3, 1400, 100, 0.0f}};
    for (const Case& c : cases) {
        ClearPool();
        Use(29, 31504, 0, 1300, c.effect2, c.count);
        // The wind-up seeds this hold with 12, so 11 is the value after one step.
        p->m_anFrameHold[0] = 11;
        p->ProcessAction29();
        ASSERT_EQ(Pool(1300).size(), 1u) << c.count;
        EXPECT_EQ(Pool(1300)[0]->m_nParam1, c.range);
        EXPECT_FLOAT_EQ(Pool(1300)[0]->m_fSpeed, c.speed);
        EXPECT_EQ(p->m_sSkillEffectKind, 0);
        if (c.effect2) {
            ASSERT_EQ(Pool(c.effect2).size(), 1u);
            const jObject_Effect* f = Pool(c.effect2)[0];
            EXPECT_EQ(f->m_nParam1, 0);
            // No target to follow: 65 x count ahead less 300, 14 up.
            EXPECT_DOUBLE_EQ(f->GetX(), 500 + 65 * c.count - 300);
            EXPECT_DOUBLE_EQ(f->GetY(), kStandY - 14);
            EXPECT_FLOAT_EQ(f->m_fTargetY, static_cast<float>(kStandY));
        }
    }
}

TEST_F(MyPlayerSkill, ThePlainSkillActionsEndTheSkillOnTheirLastFrame) {
    using Routine = void (jObject_MyPlayer::*)();
    struct Case {
        int action;
        Routine run;
    };
    const Case cases[] = {{21, &jObject_MyPlayer::ProcessAction21}, {23, &jObject_MyPlayer::ProcessAction23},
                          {30, &jObject_MyPlayer::ProcessAction30}, {31, &jObject_MyPlayer::ProcessAction31},
                          {29, &jObject_MyPlayer::ProcessAction29}};
    for (const Case& c : cases) {
        Use(c.action, 500, 3, 1300);
        // One tick short of the end nothing may change; the second call, with the delay at 0, ends
        // the skill.
        At(kFrames - 1, 1);
        (p.get()->*c.run)();
        EXPECT_EQ(p->GetAction(), c.action);
        AtMotionEnd();
        (p.get()->*c.run)();
        EXPECT_EQ(p->GetAction(), 9) << c.action;
        EXPECT_EQ(p->m_nSkillID, 0) << c.action;
    }
    // Action 23 chains by step.
    Use(23, 500, 17);
    AtMotionEnd();
    p->ProcessAction23();
    EXPECT_EQ(p->GetAction(), 27);
    Use(23, 500, 36);
    AtMotionEnd();
    p->ProcessAction23();
    EXPECT_EQ(p->GetAction(), 13);
}

// The landing strike tells the peers where the player stands.
class MyPlayerSkillOnPeers : public mpfix::MyPlayerOnPeers {};

TEST_F(MyPlayerSkillOnPeers, TheLandingStrikeSendsTheMoveMessage) {
    p->ChangeAction(25);
    p->m_nSkillID = 32601;
    p->m_sSkillEffectKind = 1300;
    // Ride state 0 makes the routine land in this call and strike at once.
    p->m_nRideState = 0;
    p->ProcessAction25();
    EXPECT_EQ(p->GetAction(), 26);
    const auto got = ServerGot();
    ASSERT_EQ(got.size(), 1u);
    // Id 39 with 48 bytes is the movement message, sent here by the strike itself without a call
    // to SendMoveSync in the test.
    EXPECT_EQ(mpfix::IdOf(got[0]), 39);
    EXPECT_EQ(got[0].size(), 48u);
}

}  // namespace
