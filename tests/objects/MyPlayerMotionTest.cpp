// The local player in motion: the per-action routines, the action change, the moves over a
// tile map of our grid writer, the barriers, the hit checks, the layers, the dust patterns and
// the request records the action code starts from.
#include <gtest/gtest.h>

#include <cstring>

#include "core/ResourceConfig.h"
#include "core/LocalePath.h"
#include "media/misc/CSystemMsg.h"
#include "features/CTeamMatch.h"
#include "features/yut/CYutNori.h"
#include "game/MyInfoState.h"
#include "game/MyPlayerSkillUse.h"
#include "net/PacketSeq.h"
#include "objects/MyPlayerFixture.h"
#include "objects/StepDust.h"
#include "objects/jObject_Monster.h"
#include "platform/Clock.h"
#include "protocol/FieldStates.h"
#include "protocol/FieldSenders.h"
#include "stage/StagePlayerValues.h"
#include "support/FixtureDir.h"
#include "support/GridFileWriter.h"
#include "support/ScopedTextTables.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"
#include "world/MapWeather.h"

using mpfix::kStandY;
using mpfix::MyPlayerWorld;

namespace {

// Copies the bytes out with memcpy, so an offset that is not aligned for T is no problem. Nothing
// checks the length here: the caller must keep o plus the size of T inside the record.
template <typename T>
T At(const uint8_t* r, size_t o) {
    T v{};
    std::memcpy(&v, r + o, sizeof v);
    return v;
}

// The fixture's floor with other cells laid over it (a later cell of the same place wins).
class MyPlayerMotion : public MyPlayerWorld {
protected:
    // The globals these tests change go back to zero here and not at the end of each test, because
    // the destructor also runs when an ASSERT leaves a test early. A test that changes another
    // global, such as g_nTheme, has to put it back itself.
    ~MyPlayerMotion() override {
        g_bCombatPose = 0;
        g_nPvpMode = g_nPvpPhase = 0;
        g_YutNori.m_nBoardState = 0;
        g_YutNori.m_bBoardActive = 0;
        g_MyInfoState.m_bHidden = false;
        g_bSkipNextUseCount = 0;
        g_bSkillSyncPending = 0;
        g_cDustEventA = g_cDustEventB = 0;
        g_nWeather = 0;
    }
    // Builds the grid anew from the plain floor on each call, so cells laid by an earlier call are
    // gone and an empty list brings the bare floor back. The ASSERT leaves only this helper; the
    // calling test would go on after a failed load.
    void Cells(std::vector<fixture::GridCellSpec> extra) {
        std::vector<fixture::GridCellSpec> cells = mpfix::Floor();
        std::vector<fixture::GridCellSpec> kept;
        for (const auto& c : cells) {
            bool replaced = false;
            // Layer, column and row alone decide whether a floor cell gives way. The floor cell is
            // dropped and not just followed by the new one, so the writer never gets a floor cell
            // and an extra cell for the same place.
            for (const auto& e : extra) replaced |= e.layer == c.layer && e.column == c.column && e.row == c.row;
            if (!replaced) kept.push_back(c);
        }
        kept.insert(kept.end(), extra.begin(), extra.end());
        const auto bytes = fixture::WriteGridFile(32, 20, kept);
        ASSERT_TRUE(grid.grid.LoadFromMemory(bytes.data(), bytes.size()));
        grid.map.SetMapData(&grid.grid);
    }
    // Starts the air move from each point of the box and checks where it lands against the
    // search point by point; the number of starts checked.
    int CheckLandingSearch(double x0, double x1, double dx, double y0, double y1, double dy) {
        int checked = 0;
        for (double x = x0; x <= x1; x += dx) {
            for (double y = y0; y <= y1; y += dy) {
                for (int layer : {1, 2}) {
                    // The start is rounded to tenths before the reference search and the player
                    // use it, so that both begin at the same point. Unrounded, a step of 7.3 or
                    // 4.9 would add up to values on which the two could disagree at a pixel's
                    // border.
                    const double sx = RoundTenth(x), sy = RoundTenth(y);
                    // The step across and the step down. They are also the bounds of the reference
                    // loops below, so changing one of them means changing the 12 or the 25 there.
                    const float h = 12.0f, v = 25.0f;
                    // The reference: every point of the search in its order.
                    int wantN = -1, wantK = -1, wantLayer = layer;
                    // The columns run from the farthest back to the start and the drops from the
                    // nearest down; the first hit ends both loops. With ground at 12 across and 9
                    // down and also at 11 across and 2 down, the first is taken, although its drop
                    // is longer.
                    for (int n = 12; n >= 0 && wantN < 0; --n)
                        for (int k = 0; k <= 25 && wantN < 0; ++k) {
                            // Ground is looked for one pixel below the feet, hence the + 1: a hit
                            // at k means the player stands at sy + k, on top of the surface.
                            const bool on1 = grid.map.IsOnGround(1, sx + n, sy + k + 1) != 0;
                            const bool on2 = grid.map.IsOnGround(2, sx + n, sy + k + 1) != 0;
                            if (!on1 && !on2) continue;
                            wantN = n, wantK = k;
                            // The other layer wins when it has ground at the found point, even if
                            // the player's own layer has ground there too. A start on layer 1 over
                            // a point with both surfaces therefore ends on layer 2, and one on
                            // layer 2 ends on layer 1.
                            if (layer == 1 && on2) wantLayer = 2;
                            else if (layer == 2 && on1) wantLayer = 1;
                        }
                    // Starts with no surface in reach, or with ground already under the feet, do
                    // not go through the search, so they are neither checked nor counted.
                    if (wantN < 0 || grid.map.IsOnGround(layer, sx, sy + 1)) continue;
                    if (grid.map.GetTileAttr(layer, int(sx), int(sy + 1)) != -1 && sy >= 0 &&
                        grid.map.GetTileAttr(layer, int(sx), int(sy + 1)) != 2)
                        continue;  // hanging on an edge: another branch
                    // The whole state is set again for each start, since the landing before it has
                    // changed the action, the layer and the position. m_fSpeed takes the step
                    // across and SetSpeed the step down.
                    p->ChangeAction(4);
                    p->m_byLayer = static_cast<uint8_t>(layer);
                    p->m_bAirborne = 1;
                    p->m_nRideState = 1;
                    p->m_fSpeed = h;
                    p->SetSpeed(v);
                    p->SetPos(sx, sy);
                    p->AirMove();
                    // The player's position is kept in tenths, so the expected sum is rounded the
                    // same way before the exact comparison.
                    EXPECT_DOUBLE_EQ(p->GetX(), RoundTenth(sx + wantN)) << sx << " " << sy << " " << layer;
                    EXPECT_DOUBLE_EQ(p->GetY(), RoundTenth(sy + wantK)) << sx << " " << sy << " " << layer;
                    EXPECT_EQ(p->m_byLayer, wantLayer) << sx << " " << sy << " " << layer;
                    ++checked;
                }
            }
        }
        return checked;
    }
    // Makes a cell of one height. The list of single pixel columns stays empty; a test that wants
    // a slope fills it afterwards with pairs of pixel and height.
    static fixture::GridCellSpec Cell(int layer, int column, int row, int attr, int height = -1) {
        fixture::GridCellSpec c;
        c.layer = layer, c.column = column, c.row = row, c.attr = attr, c.height = height;
        return c;
    }
};

}  // namespace

// --- request records ---------------------------------------------------------------------------

TEST(MyPlayerRecords, TheRequestRecordsCarryTheirDefaultsAndTheSequence) {
    // A value other than zero, so that records which take the sequence number can be told from
    // record 323, which is expected to carry 0 in its place.
    g_PacketSeq = 0x1234;
    struct Field {
        size_t offset;
        int width;  // 1, 2 or 4 bytes, read signed
        int32_t value;
    };
    struct Case {
        uint16_t id;
        uint32_t size;
        uint32_t seq;
        std::vector<Field> fields;
    };
    const Case cases[] = {
        {41, 44, 0x1234, {{12, 4, 0}, {16, 1, 1}, {32, 1, 0}, {36, 4, -1}, {40, 2, -1}}},
        {42, 40, 0x1234, {{12, 4, 0}, {16, 1, 0}, {36, 2, 0}}},
        {43, 60, 0x1234, {{16, 2, 0}, {18, 2, -1}, {20, 2, -1}, {22, 2, 0}, {28, 4, 0}, {36, 4, 0}, {52, 2, 0}, {56, 4, -1}}},
        {46, 72, 0x1234, {{16, 2, 0}, {20, 2, -1}, {22, 2, -1}, {24, 2, 0}, {36, 4, 0}, {44, 4, 1}, {48, 2, -1},
                          {58, 2, -1}, {60, 4, -1}, {64, 4, 0}, {68, 4, -1}}},
        {47, 20, 0x1234, {{12, 4, 0}, {16, 1, 0}}},
        {49, 92, 0x1234, {{16, 2, -1}, {18, 2, -1}, {20, 4, 0}, {28, 2, 0}, {42, 2, 0}, {56, 4, 1}, {60, 4, -1},
                          {64, 4, 0}, {68, 4, 0}, {72, 4, -1}, {76, 4, -1}, {80, 2, -1}, {84, 4, 0}, {88, 4, -1}}},
        {323, 20, 0, {{12, 4, -1}, {16, 4, -1}}},
    };
    for (const Case& c : cases) {
        // The buffer starts as 0xAA bytes, so a field that InitRecord does not write cannot pass
        // for a default of 0, 1 or -1: a byte left alone reads as -86.
        std::vector<uint8_t> r(c.size, 0xAA);
        ASSERT_TRUE(InitRecord(c.id, r.data(), r.size())) << c.id;
        EXPECT_EQ(At<uint16_t>(r.data(), 0), 0x0105) << c.id;
        EXPECT_EQ(At<uint16_t>(r.data(), 2), c.id);
        EXPECT_EQ(At<uint16_t>(r.data(), 4), c.size);
        // The fourth header word is the sum of the three before it. For record 41 with its 44
        // bytes that is 261 + 41 + 44 = 346.
        EXPECT_EQ(At<uint16_t>(r.data(), 6), 0x0105 + c.id + c.size);
        EXPECT_EQ(At<uint32_t>(r.data(), 8), c.seq) << c.id;
        for (const Field& f : c.fields) {
            // The width picks a signed type, so that a stored 0xFF or 0xFFFF widens to the -1 of
            // the table and not to 255 or 65535.
            const int32_t v = f.width == 1 ? At<int8_t>(r.data(), f.offset)
                              : f.width == 2 ? At<int16_t>(r.data(), f.offset)
                                             : At<int32_t>(r.data(), f.offset);
            EXPECT_EQ(v, f.value) << c.id << " at " << f.offset;
        }
    }
    g_PacketSeq = 0;
}

TEST(MyPlayerWeapons, WeaponTypesFollowTheInclusiveRanges) {
    // The pairs sit on the borders of the ranges: 18039605 still has type 11 and 18039606 has
    // none, while 8010000 lies just before the first item of type 1. An item outside the ranges,
    // zero and negative numbers included, gives -1.
    const std::pair<int, int> cases[] = {{18039605, 11}, {18039606, -1}, {8010000, -1}, {8010001, 1},
                                         {8019999, 1},   {8070000, -1},  {8070001, 7},  {17959999, 22},
                                         {18089605, 12}, {18089606, -1}, {0, -1},       {-5, -1}};
    for (const auto& [item, type] : cases) EXPECT_EQ(GetWeaponType(item), type) << item;
    // The check takes no argument and reads the item in the first equipment slot of the player
    // state. That is why the slot is written before each call and emptied after the loop.
    for (const auto& [item, charged] : std::vector<std::pair<int, bool>>{
             {8030001, true}, {8049999, true}, {18030011, true}, {18049999, true}, {8010001, false}, {0, false}}) {
        g_MyInfoState.m_aEquip[0].nItemID = item;
        EXPECT_EQ(IsChargeWeaponEquipped(), charged) << item;
    }
    g_MyInfoState.m_aEquip[0].nItemID = 0;
    // The border lies between 8090020, still refused, and 8090021, the first one accepted here.
    EXPECT_FALSE(jObject_MyPlayer::IsRegularWeaponItem(8090011));
    EXPECT_FALSE(jObject_MyPlayer::IsRegularWeaponItem(8090020));
    EXPECT_TRUE(jObject_MyPlayer::IsRegularWeaponItem(8090021));
}

// --- the per-action routines -------------------------------------------------------------------

TEST_F(MyPlayerMotion, WalkingAtExactlyZeroStandsAndAHairAboveWalksOn) {
    // The stop compares with exactly zero and has no tolerance: 0.05 is still a walk. The action
    // mark is cleared and the loop flag set in both cases, so neither depends on whether the walk
    // ends.
    for (float speed : {0.0f, 0.05f}) {
        p->ChangeAction(1);
        p->m_bActionMark = 1;
        p->m_fSpeed = speed;
        p->WalkStep();
        EXPECT_EQ(p->GetAction(), speed == 0.0f ? 0 : 1) << speed;
        EXPECT_EQ(p->m_bActionMark, 0);
        EXPECT_TRUE(p->IsLoop());
    }
}

TEST_F(MyPlayerMotion, ThePoseEndsOnlyPastTenSecondsAndRidingOnlyClearsTheFlag) {
    // The clock is read once for all cases, while PoseStep runs a little later. The ages of 9000
    // and 10200 keep clear of the limit of 10000, so a slow run does not tip the first case over
    // it.
    const uint32_t now = plat::clock::Ms();
    struct Case {
        uint32_t since;
        bool riding;
        int action;
        uint8_t flag;
    };
    // Past the limit the flag falls in both cases, but the player leaves action 9 only when not
    // riding. The third case shows this: the flag goes to 0 and the action stays 9.
    const Case cases[] = {{9000, false, 9, 1}, {10200, false, 0, 0}, {10200, true, 9, 0}};
    for (const Case& c : cases) {
        p->ChangeAction(9);
        p->m_dwCombatTime = now - c.since;
        p->m_bRiding = c.riding;
        p->m_nActionSteps = 5;
        g_bCombatPose = 1;
        p->PoseStep();
        EXPECT_EQ(p->GetAction(), c.action) << c.since << " " << c.riding;
        EXPECT_EQ(g_bCombatPose, c.flag);
        EXPECT_EQ(p->m_nActionSteps, 0);
    }
}

TEST_F(MyPlayerMotion, ADeadSlideAndAKiteSlideStopInTwoSteps) {
    p->ChangeAction(20);
    p->m_bDead = 1;
    p->m_bSliding = 1;
    // A slide loses 0.3 a step. From 0.5 the first step leaves a speed of 0.2 and the slide goes
    // on; the second would pass below zero, so the speed becomes exactly 0 and the slide ends.
    p->m_fAccel = 0.5f;
    p->BrakeStep();
    EXPECT_FLOAT_EQ(p->m_fSpeed, 0.2f);
    EXPECT_EQ(p->m_bSliding, 1);
    p->BrakeStep();
    EXPECT_EQ(p->m_fSpeed, 0.0f);
    EXPECT_EQ(p->m_bSliding, 0);
    EXPECT_FALSE(p->IsLoop());
    // The kite: a dodge recorded in the air stays 2; on the ground it becomes the guard 1.
    for (int air : {0, 1}) {
        // The slide has to be started again for the second round, because the first one has used
        // it up. The hit state is looked at after both steps, since it may change only on the step
        // that ends the slide.
        p->ChangeAction(14);
        p->m_bSliding = 1;
        p->m_fAccel = 0.5f;
        p->m_nHitState = 2;
        p->m_nRideState = air;
        p->KiteStep();
        EXPECT_FLOAT_EQ(p->m_fSpeed, 0.2f);
        EXPECT_EQ(p->m_nHitState, 2);
        p->KiteStep();
        EXPECT_EQ(p->m_fSpeed, 0.0f);
        EXPECT_EQ(p->m_nHitState, air == 0 ? 1 : 2) << air;
    }
}

TEST_F(MyPlayerMotion, ASkillRunEndsOnTheStepItsDistanceIsUsedUp) {
    p->ChangeAction(2);
    p->m_nSkillStep = 15;
    // Each step takes the speed off the distance left: 10, 6, 2, then -2. At 2 the run still goes
    // on, so it ends on the third step and has covered 12, a little more than it was given.
    p->m_fSkillRunLeft = 10.0f;
    p->m_fSpeed = 4.0f;
    p->RunStep();
    p->RunStep();
    EXPECT_EQ(p->GetAction(), 2);
    EXPECT_FLOAT_EQ(p->m_fSkillRunLeft, 2.0f);
    p->RunStep();
    EXPECT_EQ(p->GetAction(), 13);
    EXPECT_FLOAT_EQ(p->m_fSkillRunLeft, -2.0f);
    // At speed 0 a skill run neither ends nor stands.
    p->ChangeAction(2);
    p->m_fSkillRunLeft = -1.0f;
    p->m_fSpeed = 0.0f;
    p->RunStep();
    EXPECT_EQ(p->GetAction(), 2);
    // An ordinary run stands at exactly 0.
    p->m_nSkillStep = 0;
    p->RunStep();
    EXPECT_EQ(p->GetAction(), 0);
}

TEST_F(MyPlayerMotion, JumpsTurnAtTheTopUnlessTransformed) {
    struct Case {
        int action;
        float v;
        int8_t mode;
        int expected;
    };
    // m_fMaxSpeed holds the vertical speed here, negative while rising. Actions 3 and 6 turn into
    // 4 and 7 as soon as it reaches 0, action 24 into 25 only once it is above 0, and special mode
    // 3 keeps action 3 even at the top.
    const Case cases[] = {{3, -1.0f, 0, 3}, {3, 0.0f, 0, 4}, {3, 0.0f, 3, 3}, {6, -0.5f, 0, 6}, {6, 0.0f, 0, 7},
                          {24, 0.0f, 0, 24}, {24, 0.5f, 0, 25}};
    for (const Case& c : cases) {
        p->ChangeAction(c.action);
        p->m_fMaxSpeed = c.v;
        p->m_cSpecialMode = c.mode;
        p->RunActionRoutine(c.action);
        EXPECT_EQ(p->GetAction(), c.expected) << c.action << " " << c.v;
    }
}

TEST_F(MyPlayerMotion, TheSecondJumpTrailNeedsARiseFasterThanFifteen) {
    p->m_cStepDust = 1;  // a dust kind with a trail
    // The limit itself draws no trail: -15.0 leaves the random generator alone and -15.1 does not.
    for (float v : {-15.0f, -15.1f}) {
        p->ChangeAction(6);
        p->m_fMaxSpeed = v;
        plat::Srand(9);
        // The first number drawn after seed 9. Drawing it moves the generator on, so the seed is
        // set once more below; otherwise the comparison after the step would fail even when no
        // trail is drawn.
        const int untouched = [] {
            plat::Srand(9);
            return plat::Rand();
        }();
        plat::Srand(9);
        p->JumpRiseStep();
        // The trail draws its random numbers; without it the generator is where it was.
        EXPECT_EQ(plat::Rand() == untouched, v == -15.0f) << v;
    }
}

TEST_F(MyPlayerMotion, TheTakeOffTurnsOnlyWhenItsLastFrameHasRunOut) {
    p->ChangeAction(5);
    p->JumpTakeOffStep();
    EXPECT_EQ(p->GetAction(), 5);
    // The last frame alone is not enough. With frame 1 showing and a delay of 1 left the take-off
    // goes on; it turns into the rise only once that delay is 0.
    p->SetFrame(1);
    p->SetFrameDelay(1);
    p->JumpTakeOffStep();
    EXPECT_EQ(p->GetAction(), 5);
    p->SetFrameDelay(0);
    p->JumpTakeOffStep();
    EXPECT_EQ(p->GetAction(), 6);
}

TEST_F(MyPlayerMotion, TheChannelledPoseClearsTheSlideEveryStepAndHoldsItsFrameAtABoardGame) {
    p->ChangeAction(19);
    p->SetFrame(1);
    // With both board game cells set the step puts frame 1 back to 0. The slide set below is
    // dropped by the same step together with its speed, and the step counter still moves from 0 to
    // 1.
    p->m_cBoardGameA = p->m_cBoardGameB = 1;
    p->m_bSliding = 1;
    p->m_fAccel = 3.0f;
    p->ChannelStep();
    EXPECT_EQ(p->GetFrame(), 0);
    EXPECT_EQ(p->m_bSliding, 0);
    EXPECT_EQ(p->m_fAccel, 0.0f);
    EXPECT_EQ(p->m_nActionSteps, 1);
}

// --- the action change and the follow-on action -------------------------------------------------

TEST_F(MyPlayerMotion, ChangingActionClearsTheHoldsEvenForTheSameActionAndTheKnockBackLeaving15Or16) {
    struct Case {
        int from, to, knockBack;
        uint8_t skillMotionLeft;
    };
    // Leaving 15 or 16 clears the knock-back, even from 15 to 15, while leaving 14 keeps the 7.
    // Leaving 10 or 19 marks that a skill motion was left, again also for 19 to 19.
    const Case cases[] = {{15, 15, 0, 0}, {16, 0, 0, 0}, {14, 0, 7, 0}, {10, 3, 7, 1}, {19, 19, 7, 1}, {0, 0, 7, 0}};
    for (const Case& c : cases) {
        // This change is itself one away from the previous case's last action and may set the
        // mark: after the case 19 to 19 it leaves 19. The mark, the holds and the knock-back are
        // therefore set after it, so that only the change under test shows.
        p->ChangeAction(c.from);
        p->m_bSkillMotionLeft = 0;
        for (int& h : p->m_anFrameHold) h = 3;
        p->SetKnockBack(7);
        p->SetFrame(1);
        p->SetFrameDelay(1);
        p->ChangeAction(c.to);
        for (int h : p->m_anFrameHold) EXPECT_EQ(h, 0) << c.from;
        EXPECT_EQ(p->GetKnockBack(), c.knockBack) << c.from << " -> " << c.to;
        EXPECT_EQ(p->m_bSkillMotionLeft, c.skillMotionLeft) << c.from;
        EXPECT_EQ(p->GetAction(), c.to);
        EXPECT_EQ(p->GetFrame(), 0);
        EXPECT_EQ(p->GetFrameDelay(), 4);
    }
}

TEST_F(MyPlayerMotion, ChangingActionBringsTheLayersInLineAndGivesTheFirstWindUpOf32201TwoSteps) {
    // The dress and weapon layers need a motion of their own before the change, so that there is
    // something for it to bring to action 10 and to the player's direction.
    p->SetAvatarDress(nullptr, motion.get());
    p->SetAvatarWeapon(nullptr, motion.get(), true);
    p->m_nSkillID = 32201;
    p->SetDirection(-1);
    p->ChangeAction(10);
    EXPECT_EQ(p->GetFrameDelay(), 2);
    EXPECT_EQ(p->m_AvatarDress.m_nAction, 10);
    EXPECT_EQ(p->m_AvatarDress.m_cDirection, -1);
    EXPECT_EQ(p->m_AvatarWeapon.m_nAction, 10);
    // The shorter delay depends on the skill at the moment of the change: the same action 10
    // started without the skill gets the motion's usual delay of 4 again.
    p->m_nSkillID = 0;
    p->ChangeAction(10);
    EXPECT_EQ(p->GetFrameDelay(), 4);
}

TEST_F(MyPlayerMotion, ResumingAfterASkillWalksRunsOrKeepsByTheSpeed) {
    struct Case {
        float speed;
        uint8_t musa, blocked;
        int expected;
    };
    // A speed of 5 resumes the walk and 9.5 the run; from 10 on the action stays as it was. In the
    // Musa form the run reaches further: 11.0 still runs and 11.1 keeps the action. Speed 0 or a
    // block state ends in the pose, action 9, whatever the speed was.
    const Case cases[] = {{5.0f, 0, 0, 1}, {9.5f, 0, 0, 2}, {10.0f, 0, 0, 13}, {11.0f, 1, 0, 2},
                          {11.1f, 1, 0, 13}, {0.0f, 0, 0, 9}, {3.0f, 0, 1, 9}};
    for (const Case& c : cases) {
        p->ChangeAction(13);
        p->m_fSpeed = c.speed;
        p->m_bMusaForm = c.musa;
        p->m_cBlockState = c.blocked;
        p->m_dwCombatTime = 0;
        p->ResumeAfterSkill();
        EXPECT_EQ(p->GetAction(), c.expected) << c.speed << " " << int(c.musa);
        // Going into the pose also stops the player and stamps the combat time, which was set to 0
        // above so that a new stamp can be seen. PoseStep measures its ten seconds from that
        // stamp.
        if (c.expected == 9) {
            EXPECT_EQ(p->m_fSpeed, 0.0f);
            EXPECT_NE(p->m_dwCombatTime, 0u);
        }
    }
    p->m_bMusaForm = 0;
}

// --- the skill frame ---------------------------------------------------------------------------

TEST_F(MyPlayerMotion, AThousandAndOneRollsBringTheUseCountBackToZero) {
    // Each call of SetAttackDamage counts one use. The count reaches 1000 and the next call brings
    // it to 0, not to 1001; the count kept for the skill in the player state goes back with it.
    p->m_nSkillUseCount = 0;
    p->m_nSkillID = 13108;
    for (int i = 0; i < 1000; ++i) p->SetAttackDamage(5);
    EXPECT_EQ(p->GetSkillUseCount(), 1000);
    p->SetAttackDamage(5);
    EXPECT_EQ(p->GetSkillUseCount(), 0);
    EXPECT_EQ(g_MyInfoState.GetSkillUseCount(13108), 0);
    // The flag leaves out exactly one count and is used up by it. The damage of 9 is still taken
    // over, but the use count stays 0 where it would have become 1.
    g_bSkipNextUseCount = 1;
    p->SetAttackDamage(9);
    EXPECT_EQ(p->GetSkillUseCount(), 0);
    EXPECT_EQ(p->GetAttackDamage(), 9);
    EXPECT_EQ(g_bSkipNextUseCount, 0);
}

TEST_F(MyPlayerMotion, ADashOfThreeHopsMovesSixtySixtyAndNinetyFive) {
    p->ChangeAction(4);
    p->m_nSkillID = 13108;
    p->m_nSkillStep = 31;
    // Each call makes one hop and takes one off this count; the step stays 31 all the while, even
    // on the last hop. Only the call that finds the count at 0 moves on to step 13, and it does
    // not move the player.
    p->m_chSkillTargetCount = 3;
    p->m_chSkillTargetKind = 4;
    p->m_asSkillTargetId[0] = 100;
    p->SetPos(100, kStandY);
    // The hops across and up, where a negative y goes up. From x = 100 the player reaches 160, 220
    // and then 315.
    const double moves[3][2] = {{60, -32}, {60, -32}, {95, 0}};
    double x = 100, y = kStandY;
    for (int i = 0; i < 3; ++i) {
        p->ProcessDashSkill();
        EXPECT_DOUBLE_EQ(p->GetX(), x + moves[i][0]) << i;
        if (i < 2) {
            EXPECT_DOUBLE_EQ(p->GetY(), y + moves[i][1]) << i;
        }
        // The position is read back after each hop, so the table holds single hops and not sums,
        // and a rounding in one hop does not spoil the check of the next.
        x = p->GetX(), y = p->GetY();
        EXPECT_EQ(p->m_nSkillStep, 31);
    }
    EXPECT_EQ(p->m_chSkillTargetCount, 0);
    p->ProcessDashSkill();
    EXPECT_EQ(p->m_nSkillStep, 13);
    EXPECT_EQ(p->m_fSpeed, 0.0f);
    EXPECT_DOUBLE_EQ(p->GetX(), x);
}

TEST_F(MyPlayerMotion, BackStepStrikesOfASkillWithoutARecordEndTheSkill) {
    p->ChangeAction(4);
    p->m_nSkillID = 10509;  // no skill data loaded
    p->m_nSkillStep = 23;
    p->m_chSkillTargetCount = 3;
    p->m_fSpeed = 4.0f;
    p->ProcessDashSkill();
    // Without a record the skill is ended at once although three strikes were left: the pose, no
    // skill, level 1 and no speed.
    EXPECT_EQ(p->GetAction(), 9);
    EXPECT_EQ(p->m_nSkillID, 0);
    EXPECT_EQ(p->m_chSkillLevel, 1);
    EXPECT_EQ(p->m_fSpeed, 0.0f);
    // Skill 33105 strikes 12 pixels back without a record.
    p->ChangeAction(4);
    // This skill brings its own distance, so it does not end here: one strike moves the player
    // from 500 to 488, sets a countdown of 6 and uses up the single strike.
    p->m_nSkillID = 33105;
    p->m_nSkillStep = 23;
    p->m_chSkillTargetCount = 1;
    p->SetPos(500, kStandY);
    p->ProcessDashSkill();
    EXPECT_DOUBLE_EQ(p->GetX(), 488);
    EXPECT_EQ(p->GetCountdown(), 6);
    EXPECT_EQ(p->m_chSkillTargetCount, 0);
}

TEST_F(MyPlayerMotion, TheAirAttackLandsOnceFallingButNeverWhileRiding) {
    p->ChangeAction(28);
    p->m_nSkillID = 31103;
    // Still rising, so the attack goes on. At a vertical speed of exactly 0 the player counts as
    // falling, and from there only riding holds the landing back.
    p->m_fMaxSpeed = -2.0f;
    p->ProcessAirAttack();
    EXPECT_EQ(p->GetAction(), 28);
    p->m_fMaxSpeed = 0.0f;
    p->m_bRiding = true;
    p->ProcessAirAttack();
    EXPECT_EQ(p->GetAction(), 28);
    p->m_bRiding = false;
    p->m_fSpeed = 6.0f;
    p->ProcessAirAttack();
    EXPECT_EQ(p->GetAction(), 7);
    // Ride state 5 is entered and its sent copy is set at the same time, so the two do not differ
    // afterwards. The player is still in the air: the ground comes later in AirMove, which turns
    // state 5 into action 8.
    EXPECT_EQ(p->m_nRideState, 5);
    EXPECT_EQ(p->m_nSentRideState, 5);
    EXPECT_EQ(p->m_fSpeed, 0.0f);
    EXPECT_EQ(p->m_bAirborne, 1);
    EXPECT_EQ(p->m_nSkillID, 0);  // the skill is over
}

TEST_F(MyPlayerMotion, TheTakeOffLaunchesByStepAtTheMotionEnd) {
    struct Case {
        int step;
        float v;
        uint8_t sliding;
        float accel;
    };
    // Step 10 gives a plain launch; 16 and 17 add a slide of 10, and 16 also rises faster. Step 3
    // has no launch of its own: the action still turns into 28, but no speed is given.
    const Case cases[] = {{10, -13.0f, 0, 0.0f}, {16, -16.0f, 1, 10.0f}, {17, -13.0f, 1, 10.0f}, {3, 0.0f, 0, 0.0f}};
    for (const Case& c : cases) {
        p->ChangeAction(27);
        p->m_nSkillStep = c.step;
        p->m_fMaxSpeed = 0.0f;
        p->m_fAccel = 0.0f;
        p->ProcessJumpLaunch();
        EXPECT_EQ(p->GetAction(), 27);  // frame 0 of 2: not yet
        p->SetFrame(1);
        p->SetFrameDelay(0);
        p->ProcessJumpLaunch();
        EXPECT_EQ(p->GetAction(), 28) << c.step;
        EXPECT_EQ(p->m_fMaxSpeed, c.v);
        EXPECT_EQ(p->m_bSliding, c.sliding);
        EXPECT_EQ(p->m_fAccel, c.accel);
        // The slide is cleared for the next case, because the routine starts one but does not end
        // one: without this, step 3 would find the slide of step 17 still set.
        p->m_bSliding = 0;
    }
}

// --- the moves over the tile map -------------------------------------------------------------------

TEST_F(MyPlayerMotion, AWallCellAheadStopsTheWalkOnlyWhenTheStepLeavesTheCell) {
    // Cells are 32 pixels wide, so the wall of attribute 4 in column 16 begins at x = 512, just
    // past both starting points.
    Cells({Cell(1, 16, 10, 4, 16)});
    struct Case {
        double x;
        bool stops;
    };
    // Column 28 of cell 15 plus 6 leaves the cell into the wall; column 20 stays inside.
    for (const Case& c : {Case{508, true}, Case{500, false}}) {
        p->ChangeAction(1);
        p->SetPos(c.x, kStandY);
        p->m_fSpeed = 5.0f;
        p->GroundMove();
        EXPECT_EQ(p->m_bWallStop, c.stops ? 1 : 0) << c.x;
        EXPECT_DOUBLE_EQ(p->GetX(), c.stops ? c.x : c.x + 5) << c.x;
    }
}

TEST_F(MyPlayerMotion, WalkingOffALedgeFallsAndSteepSlopesRunAtEightyFivePercent) {
    fixture::GridCellSpec slope = Cell(1, 16, 10, 1);
    // The first half of the cell rises one pixel with each pixel walked, from height value 16 to
    // 1, and the second half is level. The walk from 510 takes its step onto the steep half.
    for (int px = 0; px < 32; ++px) slope.columns.push_back({px, px < 16 ? 16 - px : 0});
    std::vector<fixture::GridCellSpec> cells = {slope};
    // From column 20 on, that is from x = 640, the floor is taken away, so that the later start at
    // 660 has nothing under it.
    for (int col = 20; col < 32; ++col) cells.push_back(Cell(1, col, 10, -1));
    Cells(cells);
    p->ChangeAction(1);
    p->SetPos(510, kStandY);
    p->m_fSpeed = 5.0f;
    p->GroundMove();
    EXPECT_DOUBLE_EQ(p->GetX(), 514.3);  // 5 x 0.85 = 4.25, rounded to 4.3
    EXPECT_LT(p->GetY(), kStandY);
    // Off the floor's end: the fall motion and the air state 1.
    p->SetPos(660, kStandY);
    p->GroundMove();
    EXPECT_EQ(p->GetAction(), 4);
    EXPECT_EQ(p->m_nRideState, 1);
    // Hit or knocked back, the fall motion waits but the air state still starts.
    p->ChangeAction(1);
    // The ride state is put back so that its start can be seen a second time. The knock-back is
    // set after the action change, as a change away from 15 or 16 would clear it.
    p->m_nRideState = 0;
    p->SetKnockBack(3);
    p->GroundMove();
    EXPECT_EQ(p->GetAction(), 1);
    EXPECT_EQ(p->m_nRideState, 1);
}

TEST_F(MyPlayerMotion, AWalkOnLayerTwoPassesToLayerOneWhereLayerOneHasGround) {
    std::vector<fixture::GridCellSpec> cells;
    // A floor of layer 2 at the same row and height as that of layer 1, so the player at x = 500
    // in column 15 has ground on both. The walk moves it to 503 as usual and only the layer
    // changes.
    for (int col = 10; col < 20; ++col) cells.push_back(Cell(2, col, 10, 1, 16));
    Cells(cells);
    p->ChangeAction(1);
    p->m_byLayer = 2;
    p->m_fSpeed = 3.0f;
    p->GroundMove();
    EXPECT_DOUBLE_EQ(p->GetX(), 503);
    EXPECT_EQ(p->m_byLayer, 1);
}

TEST_F(MyPlayerMotion, LandingPicksItsActionWithoutTheActionChange) {
    struct Case {
        int ride;
        int8_t mode;
        float speed;
        int skill, expected;
    };
    // Ride states 2, 5 and 7 land in action 8 whatever the speed, except state 7 in special mode
    // 5, which goes by the speed as state 1 does: 6 runs, 3 walks, 0 stands. Skill 115 keeps the
    // jump action.
    const Case cases[] = {{2, 0, 9, 0, 8}, {5, 0, 0, 0, 8}, {7, 0, 0, 0, 8}, {7, 5, 6, 0, 2},
                          {1, 0, 6, 0, 2}, {1, 0, 3, 0, 1}, {1, 0, 0, 0, 0}, {1, 0, 0, 115, 3}};
    for (const Case& c : cases) {
        p->ChangeAction(3);
        p->SetFrame(1);
        // ChangeAction would set this hold to 0. That it is still 5 after the landing shows that
        // the landing writes the action and the frame directly, so a hold placed before it goes
        // on.
        p->m_anFrameHold[1] = 5;
        p->m_bAirborne = 1;
        p->m_fMaxSpeed = 4.0f;
        p->m_nRideState = c.ride;
        p->m_cSpecialMode = c.mode;
        p->m_fSpeed = c.speed;
        p->m_nSkillID = c.skill;
        p->SetPos(500, kStandY);
        p->AirMove();
        EXPECT_EQ(p->GetAction(), c.expected) << c.ride << " " << int(c.mode) << " " << c.speed;
        EXPECT_EQ(p->GetFrame(), 0);
        EXPECT_EQ(p->m_anFrameHold[1], 5);  // not an action change
    }
}

TEST_F(MyPlayerMotion, AFallingPlayerFindsTheFloorWithinItsStep) {
    p->ChangeAction(4);
    p->m_bAirborne = 1;
    // Ten pixels above the floor with a fall of 30 a step: without the search the step would end
    // 20 pixels below the surface.
    p->SetPos(500, kStandY - 10);
    p->m_fMaxSpeed = 30.0f;
    p->m_fSpeed = 2.0f;
    p->AirMove();
    // The farthest column with a surface first: two pixels on, ten down.
    EXPECT_DOUBLE_EQ(p->GetX(), 502);
    EXPECT_DOUBLE_EQ(p->GetY(), kStandY);
}

TEST_F(MyPlayerMotion, TheLandingSearchTakesTheFarthestColumnThenTheNearestDropOnEitherLayer) {
    // A ledge of layer 2 over part of the floor and a slope, so that both layers and uneven
    // surfaces are met; each start is checked against the search point by point.
    fixture::GridCellSpec slope = Cell(1, 17, 9, 1);
    for (int px = 0; px < 32; ++px) slope.columns.push_back({px, 31 - px});
    std::vector<fixture::GridCellSpec> cells = {slope};
    // The ledge covers x from 384 to 511 and the slope from 544 to 575. The starts run from 370 to
    // 600, so they come from both sides of each and from the plain floor between and beyond them.
    for (int col = 12; col < 16; ++col) cells.push_back(Cell(2, col, 8, 1, 20));
    Cells(cells);
    // The count guards against an empty check: the helper passes over starts that do not reach the
    // search, and without a lower limit the test would also pass if it passed over all of them.
    EXPECT_GT(CheckLandingSearch(370, 600, 7.3, -20, 330, 4.9), 100);
}

TEST_F(MyPlayerMotion, ALandingSearchFromAboveTheMapFindsASurfaceOnItsTopRow) {
    // Rows above the map read as its top row for the last pixel before it, as the point by
    // point search rounds them.
    Cells({Cell(1, 20, 0, 1, 0), Cell(2, 21, 0, 1, 3)});
    // The starts cover the two raised cells, which lie between x = 640 and 703. The fine step of
    // 0.3 in y gives many fractions just above and below 0, where rounding decides which row is
    // read.
    EXPECT_GT(CheckLandingSearch(628, 690, 1.7, -30, 2, 0.3), 100);
}

TEST_F(MyPlayerMotion, ACeilingEightyPixelsAboveStopsTheRise) {
    for (bool ceiling : {true, false}) {
        // The cell of attribute 5 lies in column 15, right above the player at x = 500. The second
        // round lays no cells, which takes the ceiling away again and shows that the same rise
        // then goes on by 5.
        Cells(ceiling ? std::vector<fixture::GridCellSpec>{Cell(1, 15, 7, 5)} : std::vector<fixture::GridCellSpec>{});
        p->ChangeAction(3);
        p->m_bAirborne = 1;
        p->SetPos(500, kStandY);
        p->m_fSpeed = 0.0f;
        p->m_fMaxSpeed = -5.0f;
        p->AirMove();
        EXPECT_EQ(p->m_fMaxSpeed, ceiling ? 0.0f : -5.0f) << ceiling;
        EXPECT_DOUBLE_EQ(p->GetY(), ceiling ? kStandY : kStandY - 5);
    }
}

TEST_F(MyPlayerMotion, TheFallOutWarpAsksOnlyOnThemeThirtyOneStagesFourToNine) {
    const std::pair<int, int> maps[] = {{31, 3}, {31, 4}, {31, 9}, {31, 10}, {30, 5}};
    for (const auto& [theme, stage] : maps) {
        // The list of sent messages is emptied for each map, so that the count below belongs to
        // this map alone.
        g_FieldServer.m_Sent.clear();
        g_nTheme = theme;
        g_nStage = stage;
        const bool asks = theme == 31 && stage >= 4 && stage <= 9;
        EXPECT_EQ(p->RequestFallOutWarp(), asks) << theme << " " << stage;
        ASSERT_EQ(Sent(133).size(), asks ? 1u : 0u);
        if (!asks) continue;
        const auto r = Sent(133)[0];
        ASSERT_EQ(r.size(), 28u);
        // The target is the same for each stage that asks: theme 31, stage 3, followed by the
        // place on it. These fields start at offset 12, right behind the header.
        EXPECT_EQ(At<int16_t>(r, 12), 31);
        EXPECT_EQ(At<int16_t>(r, 14), 3);
        EXPECT_EQ(At<int16_t>(r, 16), 6214);
        EXPECT_EQ(At<int16_t>(r, 18), 1032);
        EXPECT_EQ(At<int32_t>(r, 20), 0);
        EXPECT_EQ(At<int32_t>(r, 24), 1);
        // The warp request resets the target cells it was built from.
        EXPECT_EQ(g_WarpX, -1);
    }
    g_WarpTheme = g_WarpStage = g_WarpX = g_WarpY = 0;
}

TEST_F(MyPlayerMotion, TheLedgeTurnTakesTheArmedFlagAtTheFirstGap) {
    // Column 16 begins at x = 512 and has no ground. From 510 a step of 4 reaches 514, inside the
    // gap; from 500 it reaches 504, still over the floor. The y is given one pixel below the feet,
    // where the ground is read.
    Cells({Cell(1, 16, 10, -1)});
    p->m_fSpeed = 4.0f;
    p->m_bSliding = 1;
    EXPECT_FALSE(p->TurnAtLedge(510, kStandY + 1, 4.0f, 1));  // not armed
    p->m_bTurnAtLedge = 1;
    // A call that finds ground leaves the flag armed, as the next one shows by turning. The turn
    // itself uses it up, so a later gap needs it armed again.
    EXPECT_FALSE(p->TurnAtLedge(500, kStandY + 1, 4.0f, 1));  // ground ahead
    EXPECT_TRUE(p->TurnAtLedge(510, kStandY + 1, 4.0f, 1));
    EXPECT_EQ(p->GetDirection(), -1);
    EXPECT_EQ(p->m_fSpeed, 0.0f);
    EXPECT_EQ(p->m_bSliding, 0);
    EXPECT_EQ(p->m_bTurnAtLedge, 0);
}

// --- barriers ------------------------------------------------------------------------------------

class MyPlayerBarrier : public MyPlayerMotion {
protected:
    MyPlayerBarrier()
        : sprite(objfix::MakeSprite({objfix::Solid16(40, 40, 0x7C00)})),
          mmotion(objfix::MakeMotion({{"stand", {objfix::LayerFrame(4, 0)}}})) {}
    jObject_Monster* Barrier(int slot, int kind, double x) {
        jObject_Monster* m = world.project->GetMonster(slot);
        // The tests use one slot for several monsters in a row, so what the last one left is wiped
        // first. The Reset has to come before the settings below, or it would undo them.
        m->Reset();
        m->m_bActive = true;
        m->m_nKind = kind;
        m->m_nHP = 10;
        m->SetSprite(sprite.get());
        m->m_pMotion = mmotion.get();
        m->ChangeAction(0);
        m->SetPos(x, kStandY);
        return m;
    }
    // The fixture owns the image and the motion, and the monsters are handed plain pointers to
    // them. They are members and not locals of Barrier because the monsters are used after that
    // call returns.
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotion> mmotion;
};

TEST_F(MyPlayerBarrier, EachBarrierKindUndoesACrossingOfItsEdge) {
    // A 40-pixel image: the edges lie 32 pixels either side of the monster.
    for (int kind : {1060009, 1060010, 1060016, 1060030, 1000033}) {
        Barrier(3, kind, 600);
        // With the monster at 600 the edges are 568 and 632. The move from 560 to 570 crosses the
        // left one and the later move from 640 to 631 the right one; each goes back to where it
        // began.
        p->SetPrevPos(560, kStandY);
        p->SetPos(570, kStandY);
        p->BlockAtBarriers();
        EXPECT_DOUBLE_EQ(p->GetX(), 560) << kind;
        p->SetPrevPos(640, kStandY);
        p->SetPos(631, kStandY);
        p->BlockAtBarriers();
        EXPECT_DOUBLE_EQ(p->GetX(), 640) << kind;
        // Standing inside the edges is no crossing.
        p->SetPrevPos(590, kStandY);
        p->SetPos(595, kStandY);
        p->BlockAtBarriers();
        EXPECT_DOUBLE_EQ(p->GetX(), 595) << kind;
    }
    // Another kind, a dead barrier and a free slot block nothing.
    for (int variant = 0; variant < 3; ++variant) {
        // The same crossing as above, with one condition changed at a time: the kind, the HP, or
        // the active flag. Each of them alone is enough to let the player through to 570.
        jObject_Monster* m = Barrier(3, variant == 0 ? 1060011 : 1060009, 600);
        if (variant == 1) m->m_nHP = 0;
        if (variant == 2) m->m_bActive = false;
        p->SetPrevPos(560, kStandY);
        p->SetPos(570, kStandY);
        p->BlockAtBarriers();
        EXPECT_DOUBLE_EQ(p->GetX(), 570) << variant;
    }
}

TEST_F(MyPlayerBarrier, AfterABlinkTheCrossingGoesBackWholeAndSaysSo) {
    // The message is looked up by its number in the text tables, so the test brings a table with
    // this one text for as long as the object lives.
    fixture::ScopedTextTables texts({{1090084, "no way through"}}, {});
    ASSERT_TRUE(texts.Loaded());
    g_SystemMsg = CSystemMsg{};
    Barrier(0, 1060009, 600);
    // The mark stands for the blink. With it set the player gets its whole previous position back,
    // the height included, and the mark is cleared by the same call.
    p->m_bActionMark = 1;
    p->SetPrevPos(560, kStandY - 40);
    p->SetPos(575, kStandY);
    p->BlockAtBarriers();
    EXPECT_DOUBLE_EQ(p->GetX(), 560);
    EXPECT_DOUBLE_EQ(p->GetY(), kStandY - 40);
    EXPECT_EQ(p->m_bActionMark, 0);
    ASSERT_GE(g_SystemMsg.m_nCount, 1);
    const int last = g_SystemMsg.m_nCount - 1;
    EXPECT_EQ(std::u16string(g_SystemMsg.m_aszText[last]), u"no way through");
    EXPECT_EQ(g_SystemMsg.m_anRed[last], 250);
    EXPECT_EQ(g_SystemMsg.m_anGreen[last], 50);
    EXPECT_EQ(g_SystemMsg.m_anBlue[last], 50);
    EXPECT_EQ(g_SystemMsg.m_anLife[last], 1000);
    g_SystemMsg = CSystemMsg{};
}

// --- hit checks ----------------------------------------------------------------------------------

TEST_F(MyPlayerMotion, TheTwoHitChecksRefuseWhatEachOfThemLooksAt) {
    struct Case {
        const char* what;
        void (*set)(jObject_MyPlayer&);
        bool lenient, strict;
    };
    // The check called with false is the lenient one, with true the strict one, but neither covers
    // the other. Skill 115, hiding and a countdown on guard stop the lenient check alone; an open
    // shop, riding and a board game stop the strict one alone.
    const Case cases[] = {
        {"nothing", [](jObject_MyPlayer&) {}, true, true},
        {"skill 115", [](jObject_MyPlayer& p) { p.m_nSkillID = 115; }, false, true},
        {"an open shop", [](jObject_MyPlayer& p) { p.m_nShopKind = 200; }, true, false},
        {"action 25", [](jObject_MyPlayer& p) { p.ChangeAction(25); }, false, false},
        {"action 26", [](jObject_MyPlayer& p) { p.ChangeAction(26); }, false, false},
        {"a slide", [](jObject_MyPlayer& p) { p.m_bSliding = 1; }, false, false},
        {"hidden", [](jObject_MyPlayer& p) { p.m_cHideState = 2; }, false, true},
        {"riding", [](jObject_MyPlayer& p) { p.m_bRiding = true; }, true, false},
        {"a countdown", [](jObject_MyPlayer& p) { p.SetCountdown(5); }, false, false},
        {"a countdown on guard", [](jObject_MyPlayer& p) { p.SetCountdown(5), p.m_cGuardMode = 1; }, false, true},
        {"protection", [](jObject_MyPlayer& p) { p.m_nProtectSteps = 1; }, false, false},
        {"the Musa sequence", [](jObject_MyPlayer& p) { p.m_nMusaState = 1; }, false, false},
        {"a board game", [](jObject_MyPlayer& p) { p.m_cBoardGameA = 1; }, true, false},
        {"stealth of 31304", [](jObject_MyPlayer& p) { p.m_nSkillID = 31304, p.SetStealth(1); }, false, false},
        {"stealth of another skill", [](jObject_MyPlayer& p) { p.m_nSkillID = 31305, p.SetStealth(1); }, true, true},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset player, so nothing of the case before it remains. Its own
        // change comes last, after the reset and the standing action, which could otherwise undo
        // it.
        p->Reset();
        p->m_pMotion = motion.get();
        p->ChangeAction(0);
        p->m_nShopKind = 0;
        c.set(*p);
        EXPECT_EQ(p->IsHittable(false), c.lenient) << c.what;
        EXPECT_EQ(p->IsHittable(true), c.strict) << c.what;
    }
    // A hidden player can be hit by the lenient check while player combat is on.
    p->Reset();
    p->m_pMotion = motion.get();
    p->m_cHideState = 1;
    const int theme = g_nTheme, stage = g_nStage;
    // Two separate ways to have player combat on: the map, and the phase. The map is put back
    // before the phase is set, so that the second check rests on the phase alone.
    g_nTheme = 10, g_nStage = 21;
    EXPECT_TRUE(p->IsHittable(false));
    g_nTheme = theme, g_nStage = stage;
    g_nPvpPhase = 2;
    EXPECT_TRUE(p->IsHittable(false));
}

TEST_F(MyPlayerMotion, DamageFromAnotherPlayersEffectIsScaledByItsWeapon) {
    // The effects are told apart by server id alone: the local player's, that of the character in
    // slot 4, and one that no character set up here carries.
    jObject_Effect own, theirs, stranger;
    own.m_nServerId = g_nMyPlayerIndex;
    theirs.m_nServerId = 900;
    stranger.m_nServerId = 901;
    jObject_Player* other = world.project->GetPlayer(4);
    other->m_nServerId = 900;
    struct Case {
        int weapon;
        int expected;
    };
    for (const Case& c : {Case{8070001, 19}, Case{8030001, 20}, Case{8050000, 21}, Case{8010001, 22}, Case{0, 22}}) {
        other->m_AvatarWeapon.m_nItemId = c.weapon;
        // The damage is changed in place, so it starts at 100 for each weapon and the result reads
        // as a percentage: 19 to 21 for the three special weapon ranges, 22 for another weapon or
        // none.
        int damage = 100;
        p->ScaleDamageByAttacker(&theirs, damage);
        EXPECT_EQ(damage, c.expected) << c.weapon;
    }
    int damage = 100;
    p->ScaleDamageByAttacker(&own, damage);
    EXPECT_EQ(damage, 22);
    damage = 100;
    // The owner of this effect is not found among the players, so there is no weapon to go by and
    // the damage passes unscaled, at its full 100.
    p->ScaleDamageByAttacker(&stranger, damage);
    EXPECT_EQ(damage, 100);
}

TEST_F(MyPlayerMotion, AWallSlamIsNearOnlyBelowAHundredPixels) {
    p->m_nWallSlamX = 400;
    // The distance counts to both sides and the limit itself is out: 499.9 and 300.1 are both 99.9
    // away from 400 and near, 500.0 is exactly 100 away and not.
    p->SetPos(499.9, kStandY);
    EXPECT_TRUE(p->IsNearWallSlam());
    p->SetPos(500.0, kStandY);
    EXPECT_FALSE(p->IsNearWallSlam());
    p->SetPos(300.1, kStandY);
    EXPECT_TRUE(p->IsNearWallSlam());
}

TEST_F(MyPlayerMotion, EverySpecialModeIsStoredAndTheShopSignIsCutToItsSize) {
    for (int8_t mode : {1, 3, 5, 6, -2}) {
        p->SetSpecialMode(mode);
        EXPECT_EQ(p->m_cSpecialMode, mode);
    }
    // Longer than the sign can hold: of the 40 characters 31 are kept, and the terminator follows
    // them.
    const std::u16string title(40, u'x');
    p->SetShopSign(title.c_str(), 201);
    EXPECT_EQ(std::u16string(p->m_szShopSign), std::u16string(31, u'x'));
    EXPECT_EQ(p->m_nShopKind, 201);
    p->SetShopSign(u"", 0);
    EXPECT_EQ(p->m_szShopSign[0], 0);
    EXPECT_EQ(p->m_nShopKind, 0);
}

TEST_F(MyPlayerMotion, TheLinkedEffectOf32201IsFreedAndForgotten) {
    // These effects live on the stack. Freeing one means clearing its active flag, as for a slot
    // of a pool, and the player's pointer does not own it. For a skill other than 32201 the flag
    // stays and just the pointer is dropped.
    jObject_Effect charge, other;
    charge.m_bActive = other.m_bActive = true;
    charge.m_nSkillId = 32201;
    p->m_pLinkedEffect = &charge;
    p->ReleaseLinkedEffect();
    EXPECT_FALSE(charge.m_bActive);
    EXPECT_EQ(p->m_pLinkedEffect, nullptr);
    p->m_pLinkedEffect = &other;
    p->ReleaseLinkedEffect();
    EXPECT_TRUE(other.m_bActive);
    EXPECT_EQ(p->m_pLinkedEffect, nullptr);
}

TEST_F(MyPlayerMotion, TheWorldObjectAccessorsReadTheirCells) {
    p->m_bEventBody = true;
    p->m_nPoseState = 3;
    p->m_nModeValue = 6;
    // The action kind has no cell of its own: the setter writes the skill step, the value that the
    // dash, run and launch routines branch on.
    p->SetActionKind(37);
    EXPECT_TRUE(p->IsEventBody());
    EXPECT_EQ(p->GetPoseState(), 3);
    EXPECT_EQ(p->GetModeValue(), 6);
    EXPECT_EQ(p->m_nSkillStep, 37);
    p->Reset();
    EXPECT_FALSE(p->IsEventBody());
    EXPECT_EQ(p->GetModeValue(), 0);
    EXPECT_EQ(p->m_nSkillStep, 0);
}

// --- layers --------------------------------------------------------------------------------------

TEST_F(MyPlayerMotion, TheLayerOfAnAvatarPack) {
    // Several packs share a layer, as 49 and 50 do for the dress, and 61, 62 and 64 have none. The
    // last entry is 48 with a higher bit set: that bit does not count, so it still gives the
    // weapon.
    const std::pair<int, jMotionInstance*> cases[] = {
        {48, &p->m_AvatarWeapon}, {49, &p->m_AvatarDress}, {50, &p->m_AvatarDress}, {51, &p->m_AvatarDress2},
        {53, &p->m_AvatarDress2}, {54, &p->m_AvatarMantle}, {55, &p->m_AvatarHair},  {56, &p->m_AvatarHair},
        {57, &p->m_AvatarFace},   {58, &p->m_AvatarFace2},  {59, &p->m_AvatarEye},   {60, &p->m_AvatarHairAccessory},
        {63, &p->m_AvatarWeaponAcc}, {61, nullptr},         {62, nullptr},           {64, nullptr},
        {0x10030, &p->m_AvatarWeapon}};
    for (const auto& [pack, layer] : cases) EXPECT_EQ(p->GetAvatarLayerByPack(pack), layer) << pack;
}

TEST_F(MyPlayerMotion, AMantleWithFewerFramesFallsBackToFrameZero) {
    // The mantle's action 1 has four frames; the body shows frame 6 of eight in both actions.
    std::vector<objfix::ActionSpec> mantle = mpfix::Actions(8, 4);
    mantle[1].frames.resize(4);
    auto bodyMotion = objfix::MakeMotion(mpfix::Actions(8, 4)), mantleMotion = objfix::MakeMotion(mantle);
    p->m_pMotion = bodyMotion.get();
    p->ChangeAction(0);
    p->SetFrame(6);
    // Setting the mantle syncs it at once: it shows the body's frame 6 without a further call.
    p->SetAvatarMantle(nullptr, mantleMotion.get());
    EXPECT_EQ(p->m_AvatarMantle.m_nFrame, 6);
    p->SetAction(1);  // no sync on the way
    p->SetFrame(6);
    p->SyncAvatarMantle();
    EXPECT_EQ(p->m_AvatarMantle.m_nAction, 1);
    // Frame 6 does not exist in an action of four frames, so the mantle shows frame 0 and not its
    // last frame. Frame 3 below is within the four and is copied as it is.
    EXPECT_EQ(p->m_AvatarMantle.m_nFrame, 0);
    p->SetFrame(3);
    p->SyncAvatarMantle();
    EXPECT_EQ(p->m_AvatarMantle.m_nFrame, 3);
    EXPECT_EQ(p->m_AvatarMantle.m_dwColor, 0xFFFFFFFFu);
    // bodyMotion dies with this test body, so the player gets the fixture's motion back before its
    // pointer would be left hanging.
    p->m_pMotion = motion.get();
}

TEST_F(MyPlayerMotion, HairAccessoriesOfTheAnimatedRangeStepEveryTwentySyncs) {
    auto acc = objfix::MakeMotion(mpfix::Actions(3, 4));
    p->SetAvatarHairAccessory(nullptr, acc.get());
    p->m_AvatarHairAccessory.m_nItemId = 7300150;
    // The accessory runs on a frame and a tick of its own. Both start at 0 so that the frame
    // changes fall on known syncs.
    p->m_nHairAccFrame = p->m_nHairAccTick = 0;
    p->SetFrame(1);
    std::vector<int> shown;
    for (int i = 1; i <= 81; ++i) {
        p->SyncAvatarHairAccessory();
        // Looks at the first sync of each group of twenty: 1, 21, 41, 61 and 81. The three frames
        // of the motion make that 0, 1, 2, 0, 1.
        if (i % 20 == 1) shown.push_back(p->m_AvatarHairAccessory.m_nFrame);
    }
    // Whatever the body shows: 0, 1, 2, then the wrap to 0 past the last frame.
    EXPECT_EQ(shown, std::vector<int>({0, 1, 2, 0, 1}));
    // The item above the range copies the body's frame.
    p->m_AvatarHairAccessory.m_nItemId = 7300164;
    p->SyncAvatarHairAccessory();
    EXPECT_EQ(p->m_AvatarHairAccessory.m_nFrame, 1);
    // Item 7300141 stays unmirrored while the player faces left.
    p->m_AvatarHairAccessory.m_nItemId = 7300141;
    p->SetDirection(-1);
    p->SyncAvatarHairAccessory();
    EXPECT_EQ(p->m_AvatarHairAccessory.m_cDirection, 1);
    p->m_AvatarHairAccessory.m_nItemId = 7300142;
    p->SyncAvatarHairAccessory();
    EXPECT_EQ(p->m_AvatarHairAccessory.m_cDirection, -1);
}

TEST_F(MyPlayerMotion, SettingTheWeaponWithoutAClearKeepsItsCountersButEmptiesItsParticles) {
    p->SetAvatarWeapon(nullptr, motion.get(), true);
    p->m_AvatarWeapon.m_nFrameTicks = 9;
    p->m_AvatarWeapon.m_nItemId = 8010001;
    // The last argument asks for a clear. With false the item number survives the change of
    // motion; with true, as below, it goes back to 0 and has to be set again.
    p->SetAvatarWeapon(nullptr, motion.get(), false);
    EXPECT_EQ(p->m_AvatarWeapon.m_nItemId, 8010001);
    ASSERT_NE(p->m_AvatarWeapon.GetParticles(), nullptr);
    p->SetAvatarWeapon(nullptr, motion.get(), true);
    EXPECT_EQ(p->m_AvatarWeapon.m_nItemId, 0);
}

// The see-through (flag 0) and pulsing (flag 1) avatar items of a list of our own, loaded into
// g_pTgaAvatarlist for the life of the object.
class ScopedTgaAvatars {
public:
    // The order matters. The resource paths are settled from the usual working directory, where
    // the configuration's relative name is looked up; the directory changes only for the load of
    // the table. The configuration is a local object, so the global pointer to it is put back
    // before the constructor ends.
    explicit ScopedTgaAvatars(const std::vector<std::pair<int, int>>& items) {
        fixture::TblWriter w({{3, "nID"}, {1, "b"}, {5, "item"}, {1, "flag"}});
        int id = 1;
        for (const auto& [item, flag] : items) w.Row({int64_t{id++}, int64_t{0}, int64_t{item}, int64_t{flag}});
        m_dir.Write("zKorea/Chart/tb_TgaAvatarList.tbl", w.Bytes());
        const std::filesystem::path cwd = std::filesystem::current_path();
        CResourceCfg* const previous = g_pResourceCfg;
        CResourceCfg cfg(u"./Config/Resource.cfg");
        const int nation = g_nNation;
        g_nNation = 0;
        cfg.CheckResourcePaths();
        g_pResourceCfg = &cfg;
        std::filesystem::current_path(m_dir.Path());
        m_list.Load();
        std::filesystem::current_path(cwd);
        g_pResourceCfg = previous;
        g_nNation = nation;
        g_pTgaAvatarlist = &m_list;
    }
    // The pointer is cleared before the list it points to is destroyed. It is set to null and not
    // to an earlier list, so two of these objects must not overlap.
    ~ScopedTgaAvatars() { g_pTgaAvatarlist = nullptr; }

private:
    fixture::FixtureDir m_dir{"tga"};
    TgaAvatarlist m_list;
};

TEST_F(MyPlayerMotion, SeeThroughItemsOfAHiddenPlayerAreTranslucentAndFlaggedAccessoriesPulse) {
    ScopedTgaAvatars tga({{8610001, 0}, {7300050, 1}});
    ASSERT_TRUE(FindTgaAvatar(8610001));
    p->SetAvatarHair(nullptr, motion.get());
    struct Case {
        int item;
        int8_t hide;
        uint32_t colour;
    };
    // The see-through colour needs both conditions: the item is in the list and the player is
    // hidden. It is white with an alpha of 0x64, that is 100 of 255; the other two cases stay
    // opaque.
    for (const Case& c : {Case{8610001, 1, 0x64FFFFFF}, Case{8610002, 1, 0xFFFFFFFF}, Case{8610001, 0, 0xFFFFFFFF}}) {
        p->m_AvatarHair.m_nItemId = c.item;
        p->m_cHideState = c.hide;
        p->SyncAvatarHair();
        EXPECT_EQ(p->m_AvatarHair.m_dwColor, c.colour) << c.item << " " << int(c.hide);
    }
    // A hidden weapon layer still takes its colour; the dress keeps the colour of its clear.
    p->m_cHideState = 1;
    p->m_AvatarWeapon.m_nItemId = 8610001;
    p->m_AvatarWeapon.m_bShown = 0;
    p->SyncAvatarWeapon();
    EXPECT_EQ(p->m_AvatarWeapon.m_dwColor, 0x64FFFFFFu);
    p->SetAvatarDress(nullptr, motion.get());
    p->m_AvatarDress.m_nItemId = 8610001;
    p->SyncAvatarDress();
    EXPECT_EQ(p->m_AvatarDress.m_dwColor, 0xFFFFFFFFu);
    p->m_cHideState = 0;
    p->SetAvatarHairAccessory(nullptr, motion.get());
    p->m_AvatarHairAccessory.m_nItemId = 7300050;
    // For an item with flag 1 the pulse value becomes the alpha: 180 is 0xB4. The player is no
    // longer hidden here, so the pulse does not depend on hiding.
    p->m_nPulse = 180;
    p->SyncAvatarHairAccessory();
    EXPECT_EQ(p->m_AvatarHairAccessory.m_dwColor, 0xB4FFFFFFu);
}

// --- step dust -----------------------------------------------------------------------------------

TEST(StepDust, TheEffectOfEachDustKindForRunTakeOffAndTrail) {
    struct Case {
        int dust;
        int run, takeOff, trail;
    };
    // An effect of 0 means that nothing is raised, as for the kinds 17 and -1. Kinds 1 and 6 use
    // one effect for all three uses, 3, 8 and 15 leave no trail, and 16 has no take-off.
    const Case cases[] = {{16, 2268, 0, 2268}, {3, 2236, 2236, 0},     {8, 2259, 2259, 0},
                          {15, 2266, 2266, 0}, {1, 2234, 2234, 2234},  {6, 2248, 2248, 2248},
                          {0, 2201, 2202, 0},  {17, 0, 0, 0},          {-1, 0, 0, 0}};
    // Kind 0 is the one whose effect here depends on the theme, the weather and the event cells,
    // so these are fixed before the table is checked.
    g_nTheme = 3;
    g_nWeather = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(stepdust::RunEffect(c.dust), c.run) << c.dust;
        EXPECT_EQ(stepdust::TakeOffEffect(c.dust), c.takeOff) << c.dust;
        EXPECT_EQ(stepdust::TrailEffect(c.dust), c.trail) << c.dust;
    }
    g_cDustEventB = 1;
    EXPECT_EQ(stepdust::RunEffect(0), 2243);
    EXPECT_EQ(stepdust::TrailEffect(0), 2243);
    // Each event cell is cleared before the next one is set, so that each answer comes from one
    // cell alone. The weather cases below also need both at 0.
    g_cDustEventB = 0;
    g_cDustEventA = 2;
    EXPECT_EQ(stepdust::RunEffect(0), 2235);
    EXPECT_EQ(stepdust::TakeOffEffect(0), 2235);
    g_cDustEventA = 0;
    // The weather's dust; with weather 7 only themes 42 and 43 raise any.
    const std::tuple<int, int, int> weather[] = {{0, 9, 2230}, {0, 44, 2220}, {0, 5, 2221}, {1, 3, 2223},
                                                 {6, 3, 2233}, {7, 3, 0},     {7, 42, 2201}, {9, 3, 0}};
    for (const auto& [w, theme, id] : weather) {
        g_nWeather = w;
        g_nTheme = theme;
        EXPECT_EQ(stepdust::RunEffect(0), id) << w << " " << theme;
    }
    // These tests have no fixture to clean up after them, so the globals are put back by hand.
    g_nWeather = 0;
    g_nTheme = 0;
}

TEST(StepDust, ThePlainDustOfALeftFacingPlayerLiesToItsRight) {
    for (int dir : {1, -1}) {
        // The same seed for both directions, so that the two runs draw the same random offsets and
        // differ by the direction alone.
        plat::Srand(3);
        stepdust::Blocks b;
        stepdust::Run(2201, dir, 500.0f, 300.0f, b);
        ASSERT_EQ(b.n, 3);
        for (int i = 0; i < 3; ++i) {
            // Multiplying by the direction turns both cases into one: a negative result lies
            // behind the player. Block 2 must be 35 to 45 pixels back, so between 455 and 465
            // facing right and between 535 and 545 facing left.
            const float off = (b.b[i].x - 500.0f) * dir;  // the offset toward the back
            EXPECT_LE(off, -(15.0f + 10 * i)) << dir << " " << i;
            EXPECT_GT(off, -(25.0f + 10 * i)) << dir << " " << i;
            EXPECT_EQ(b.b[i].direction, dir);
            EXPECT_EQ(b.b[i].kind, 1008);
            EXPECT_EQ(b.b[i].action, i);
        }
    }
    // Kind 16 runs with 2268 but its take-off raises nothing.
    stepdust::Blocks none;
    stepdust::TakeOff(stepdust::TakeOffEffect(16), 1, 500, 300, none);
    EXPECT_EQ(none.n, 0);
    stepdust::Blocks many;
    stepdust::TakeOff(2248, 1, 500, 300, many);
    // The caller's block list has to hold at least this many entries, the larger of the two
    // take-offs counted here.
    EXPECT_EQ(many.n, 40);
    stepdust::Blocks sparks;
    stepdust::TakeOff(2234, 1, 500, 300, sparks);
    EXPECT_EQ(sparks.n, 24);
}

TEST_F(MyPlayerMotion, DroppingThePendingActionFreesThePlayerAndStandsIt) {
    // Values that differ from those expected afterwards, so that each cell shows it was written:
    // both selections go to 255 and the busy value to 0.
    p->m_nSlotSel1 = 3, p->m_nSlotSel2 = 14;
    p->m_nBusyValue = 2;
    // Action 9 is set first so that the return to standing is a real change and not just the
    // starting state.
    ASSERT_TRUE(p->SetAction(9));
    p->ResetPendingAction();
    EXPECT_EQ(p->m_nSlotSel1, 255);
    EXPECT_EQ(p->m_nSlotSel2, 255);
    EXPECT_EQ(p->m_nBusyValue, 0);
    EXPECT_EQ(p->GetAction(), 0);
}
