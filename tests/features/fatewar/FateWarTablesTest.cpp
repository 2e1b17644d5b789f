// The war's tables and predicates: the kill table of 1000 by player id, the 100 punished
// players, the war-map and battle tests, the level bands and the kill tiers.
#include <memory>

#include "FateWarFixture.h"
#include "objects/jObject.h"
#include "world/jProject.h"

namespace fatewartables {

using namespace fatewarfix;

// Calls the war object directly, with no messages or windows, and checks its two player tables and
// its predicates at their limits. The table tests read the raw entries as well as the lookups,
// because which entry is reused or left free shows only there. The predicates take their input
// from arguments or from the global channel, theme and stage, so the war is reset before and after
// each test.
class FateWarTables : public ::testing::Test {
protected:
    void SetUp() override { ResetFateWar(); }
    void TearDown() override {
        ResetFateWar();
        // The project is destroyed with the fixture, after TearDown, so the global must let go of
        // it here. A project that some other code installed is left in place.
        if (g_pProject == project.get()) g_pProject = nullptr;
    }
    // Stays null unless a test makes one; the punished players' test needs the time before it
    // exists.
    std::unique_ptr<jProject> project;
};

TEST_F(FateWarTables, KillCountsAreKeptByIdAndTheTableNeverGrowsBeyondAThousand) {
    CFateWar& f = g_FateWar;
    EXPECT_EQ(f.GetKillCount(5), 0) << "an unlisted player has 0";
    f.SetKillCount(0, 5, 12);
    f.SetKillCount(0, 5, 13);  // the same id overwrites its count
    EXPECT_EQ(f.GetKillCount(5), 13);
    EXPECT_EQ(f.m_KillTable[0].nId, 5);
    // An id of -1 marks a free entry, so this shows that the second call for player 5 did not take
    // another one.
    EXPECT_EQ(f.m_KillTable[1].nId, -1);
    // Player 5 holds entry 0, so these 999 ids fill entries 1 to 999 in order: 1000 goes to entry
    // 1, 1006 to 7 and 1998 to 999. The hint of -1 does no harm while an entry is free.
    for (int id = 1000; id < 1999; ++id) f.SetKillCount(-1, id, id);
    ASSERT_EQ(f.m_KillTable[999].nId, 1998) << "the table is now full";
    EXPECT_EQ(f.GetKillCount(1500), 1500);
    // A new player with a slot hint inside 0-999 takes that entry over.
    f.SetKillCount(7, 4000, 44);
    EXPECT_EQ(f.m_KillTable[7].nId, 4000);
    EXPECT_EQ(f.GetKillCount(4000), 44);
    EXPECT_EQ(f.GetKillCount(1006), 0) << "the player it replaced is gone";
    // Outside 0-999 the update is dropped.
    for (int hint : {-1, 1000}) {
        // The hints lie just outside the table on each side. They make the ids 4999 and 6000,
        // neither of which is listed yet.
        f.SetKillCount(hint, 5000 + hint, 1);
        EXPECT_EQ(f.GetKillCount(5000 + hint), 0) << hint;
    }
    // The own count is kept apart from the table: it is set without an id and works even though
    // the table is full.
    f.SetMyKillCount(21);
    EXPECT_EQ(f.GetMyKillCount(), 21);
    f.Reset();
    EXPECT_EQ(f.GetKillCount(4000), 0);
    EXPECT_EQ(f.GetMyKillCount(), 0);
    EXPECT_EQ(f.m_KillTable[7].nId, -1);
}

TEST_F(FateWarTables, PunishedPlayersNeedTheMarkerAndStopAtAHundred) {
    CFateWar& f = g_FateWar;
    jObject_MyPlayer me;
    jObject marker;
    // The project, the player and the marker are all absent here, and the same call is accepted
    // once the three are set.
    f.OnPunishTargetMsg(1, 9);
    EXPECT_EQ(f.m_PunishTargets[0], -1) << "without a project, a player and the marker nothing is kept";
    project = std::make_unique<jProject>();
    g_pProject = project.get();
    g_pMyPlayer = &me;
    f.m_pPunishObj = &marker;
    f.OnPunishTargetMsg(1, 9);
    EXPECT_EQ(f.m_PunishTargets[0], 9);
    EXPECT_TRUE(marker.m_bShow) << "adding shows the marker";
    f.OnPunishTargetMsg(1, 9);
    EXPECT_EQ(f.m_PunishTargets[1], -1) << "a listed player is kept once";
    // Adding 9 twice must leave one entry. A second copy would survive this removal and be found
    // by the loop over the whole table.
    f.OnPunishTargetMsg(0, 9);
    for (int32_t t : f.m_PunishTargets) EXPECT_EQ(t, -1) << "so that one removal ends it";
    f.OnPunishTargetMsg(1, 9);
    // Player 9 is in entry 0, so id 100 goes to entry 1 and 198 to entry 99, which fills the
    // hundred. By the same count 149 sits in entry 50, where it is removed further down.
    for (int id = 100; id < 199; ++id) f.OnPunishTargetMsg(1, id);
    ASSERT_EQ(f.m_PunishTargets[99], 198);
    f.OnPunishTargetMsg(1, 555);  // the 101st
    for (int32_t t : f.m_PunishTargets) EXPECT_NE(t, 555);
    f.OnPunishTargetMsg(0, 777);  // not listed
    EXPECT_EQ(f.m_PunishTargets[0], 9);
    EXPECT_EQ(f.m_PunishTargets[99], 198);
    f.OnPunishTargetMsg(2, 149);  // any value but 1 removes
    EXPECT_EQ(f.m_PunishTargets[50], -1);
    f.OnPunishTargetMsg(1, 555);
    // The later entries were not moved up to close the gap, otherwise the free entry would be at
    // the end and not at 50.
    EXPECT_EQ(f.m_PunishTargets[50], 555) << "the first free entry";
    f.ClearPunishTargets();
    EXPECT_FALSE(marker.m_bShow);
    for (int32_t t : f.m_PunishTargets) EXPECT_EQ(t, -1);
}

TEST_F(FateWarTables, TheBattleNeedsStateOneChannelFiveAndAWarMap) {
    // The three answers build on each other: a war map is theme 10 or 15 with stage 21 to 28, the
    // zone also needs state 1, and the battle also needs channel 5. State 1 on channel 3 at 15/22
    // is therefore a zone without a battle, and state 3 at 10/22 is only a map.
    struct Case {
        int state, channel, theme, stage;
        bool map, zone, battle;
    } const cases[] = {
        {1, 5, 10, 21, true, true, true},     {1, 5, 10, 28, true, true, true},  {1, 5, 15, 24, true, true, true},
        {1, 5, 10, 20, false, false, false},  {1, 5, 15, 29, false, false, false}, {1, 5, 11, 22, false, false, false},
        {1, 15, 10, 22, true, true, false},   {1, 3, 15, 22, true, true, false},  {3, 5, 10, 22, true, false, false},
        {0, 5, 10, 22, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.channel << " " << c.theme << "/" << c.stage);
        g_FateWar.SetState(c.state);
        g_MyCharSelect.SetChannelIndex(c.channel);
        g_nTheme = c.theme, g_nStage = c.stage;
        EXPECT_EQ(CFateWar::IsFateWarMap(c.theme, c.stage), c.map);
        EXPECT_EQ(g_FateWar.IsWarZoneActive(), c.zone);
        EXPECT_EQ(g_FateWar.IsWarBattle(), c.battle);
    }
}

TEST_F(FateWarTables, LevelBandsAndKillTiers) {
    // Both ends of each band are listed: 40-70, 71-100, 101-130 and 131-194 give 0 to 3, and a
    // level outside them gives -1.
    const int bands[][2] = {{39, -1}, {40, 0}, {70, 0}, {71, 1}, {100, 1}, {101, 2},
                            {130, 2}, {131, 3}, {194, 3}, {195, -1}, {0, -1}};
    for (const auto& b : bands) EXPECT_EQ(CFateWar::LevelBand(b[0]), b[1]) << b[0];
    // Each pair of neighbours straddles a lower bound, such as 79 giving 2 and 80 giving 3.
    // Negative counts fall to 0 and everything from 5000 on stays at 10.
    const int tiers[][2] = {{-3, 0},   {0, 0},    {9, 0},     {10, 1},    {39, 1},     {40, 2},   {79, 2},
                            {80, 3},   {149, 3},  {150, 4},   {249, 4},   {250, 5},    {399, 5},  {400, 6},
                            {599, 6},  {600, 7},  {999, 7},   {1000, 8},  {1999, 8},   {2000, 9}, {4999, 9},
                            {5000, 10}, {70000, 10}};
    for (const auto& t : tiers) EXPECT_EQ(CFateWar::KillIconCount(t[0]), t[1]) << t[0];
    EXPECT_TRUE(CFateWar::IsExcludedMap(64, 3));
    EXPECT_TRUE(CFateWar::IsExcludedMap(1, 96));
    // Differs from the map above only in its second number, so theme 1 is not excluded as a whole.
    EXPECT_FALSE(CFateWar::IsExcludedMap(1, 95));
}

}  // namespace fatewartables
