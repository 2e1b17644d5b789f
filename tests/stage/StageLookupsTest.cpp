// The stage's lookups by id with their filters and the fixed map, item and buff rules.
#include <ctime>

#include "StageFixture.h"
#include "support/QuestHelperDialogs.h"
#include "ui/InterfaceHiding.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/minigame/CMiniGame.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"
#include "game/MyInfoState.h"
#include "support/GuildWarNames.h"

using stagefix::StageTest;

namespace {

constexpr int kId = 4711;

// Seconds of a local calendar time, as the item stamps are written.
int64_t LocalStamp(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    // Noon keeps the stamp well inside its date, and the -1 below leaves it to mktime to work out
    // whether daylight saving applies.
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t));
}

}  // namespace

// Each case spoils one property of a clean slot and asks three times: all filters pass before the
// damage, the matching bit alone rejects the slot after it, and the other four bits together still
// accept it. For state 1 these flags are 31, 4 and 27, which ties each bit to exactly one
// property.
TEST_F(StageTest, FindPlayerAppliesEachFilterBitToTheSlot) {
    jObject_MyPlayer me;
    me.m_nServerId = 9;
    stage->m_pMyPlayer = &me;
    struct Case {
        const char* what;
        void (*spoil)(jObject_Player&);
        int bit;
    };
    const Case cases[] = {
        {"not in use", [](jObject_Player& p) { p.m_bActive = false; }, 1},
        {"hidden", [](jObject_Player& p) { p.m_bShow = false; }, 2},
        {"state 1", [](jObject_Player& p) { p.m_nState = 1; }, 4},
        {"countdown running", [](jObject_Player& p) { p.m_nCountdown = 1; }, 8},
        {"further flag clear", [](jObject_Player& p) { p.m_bFlag2 = false; }, 16},
    };
    for (const Case& c : cases) {
        jObject_Player* p = project->GetPlayer(3);
        // Slot 3 serves every case, so it is reset and filled in again; otherwise the damage of
        // one row would fail the next.
        p->Reset();
        p->m_nServerId = kId;
        p->m_bActive = p->m_bShow = true;
        p->m_bFlag2 = true;
        EXPECT_EQ(stage->FindPlayer(kId, 31), p) << c.what;
        c.spoil(*p);
        EXPECT_EQ(stage->FindPlayer(kId, c.bit), nullptr) << c.what;
        EXPECT_EQ(stage->FindPlayer(kId, 31 & ~c.bit), p) << c.what;
    }
    // The local player is not in the slots: its own id finds it, whatever the filters.
    g_nMyPlayerIndex = 9;
    me.m_bActive = false;
    EXPECT_EQ(stage->FindPlayer(9, 1), &me);
    EXPECT_EQ(stage->FindPlayer(10, 0), nullptr);
    // Without a map nothing is found.
    project->m_pMap = nullptr;
    // The same id 9 found the local player a moment ago, so the missing map is what stops the
    // search, even for the local player.
    EXPECT_EQ(stage->FindPlayer(9, 0), nullptr);
    project->m_pMap = &map;
}

// Bit 16 demands an alpha of at least 255 and bit 8 turns away kinds 4 and 5; each works only when
// its bit is set. Flags 15 leave out bit 16, so alpha 254.5 passes, and flags 23 (16 + 4 + 2 + 1)
// leave out bit 8, so kind 4 passes.
TEST_F(StageTest, FindMonsterSkipsKinds4And5AndMonstersStillFadingIn) {
    jObject_Monster* m = project->GetMonster(59);
    m->Reset();
    m->m_nServerId = kId;
    m->m_bActive = m->m_bShow = true;
    struct Case {
        float alpha;
        uint8_t type;
        int flags;
        bool found;
    };
    const Case cases[] = {
        {254.5f, 0, 16, false}, {255.0f, 0, 16, true}, {300.0f, 0, 16, true}, {254.5f, 0, 15, true},
        {255.0f, 4, 8, false},  {255.0f, 5, 8, false}, {255.0f, 3, 8, true},  {255.0f, 4, 23, true},
    };
    for (const Case& c : cases) {
        m->m_fAlpha = c.alpha;
        m->m_nType = c.type;
        EXPECT_EQ(stage->FindMonster(kId, c.flags) == m, c.found) << c.alpha << " type " << int(c.type);
    }
    // State 1 is refused under bit 4, as for players. The next lookup uses no filter, so its null
    // can only come from the unmatched id.
    m->m_nState = 1;
    EXPECT_EQ(stage->FindMonster(kId, 4), nullptr);
    EXPECT_EQ(stage->FindMonster(kId + 1, 0), nullptr);
}

// Rows with several conditions set show which rule wins. Map 10/63 is allowed although guild war,
// board and castle state are all set, so the arena comes first; on 2/1 guild war state 2 allows
// the fight even with a board of kind 13. In that war a null or empty name passes, while a given
// name must be on the enemy list.
TEST_F(StageTest, PvPRulesDecideInTheirOrder) {
    struct Case {
        const char* what;
        int theme, stage, warState, boardKind, castle;
        const char16_t* name;
        bool allowed;
    };
    const Case cases[] = {
        {"arena", 10, 63, 2, 13, 2, nullptr, true},
        {"arena edge", 10, 28, 0, -1, 0, nullptr, true},
        {"theme 110 arena", 110, 65, 0, -1, 0, nullptr, true},
        {"theme 15 arena", 15, 21, 0, -1, 0, nullptr, true},
        {"no rule", 10, 62, 0, -1, 0, nullptr, false},
        {"guild war on a kind-1 map", 1, 41, 2, -1, 0, nullptr, false},
        {"guild war, no name", 2, 1, 2, -1, 0, nullptr, true},
        {"guild war, empty name", 2, 1, 2, -1, 0, u"", true},
        {"guild war, not an enemy", 2, 1, 2, -1, 0, u"Nobody", false},
        {"guild war, the enemy", 2, 1, 2, -1, 0, u"Rival", true},
        {"guild war beats the board", 2, 1, 2, 13, 0, nullptr, true},
        {"board of kind 13", 2, 1, 0, 13, 2, nullptr, false},
        {"castle war", 2, 1, 0, -1, 2, nullptr, false},
        {"castle war off the castle", 10, 31, 0, -1, 3, nullptr, true},
        {"castle state 1", 10, 31, 0, -1, 1, nullptr, false},
    };
    fixture::SetGuildWarEnemies({"Rival"});
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        g_MyInfoState.m_nGuildWarState = c.warState;
        // Written anew for every row, -1 included, so that no board or castle state carries over
        // from the row before.
        stage->m_anEventBoardKind[1] = c.boardKind;
        stage->m_nCastleWarState = c.castle;
        EXPECT_EQ(stage->IsPvPAllowed(c.name), c.allowed) << c.what;
    }
    fixture::SetGuildWarEnemies({});
    g_MyInfoState.m_nGuildWarState = 0;
}

// Map 105/12 refuses a fight until one of two events opens it. The first does so with loaded set,
// state 4, the start banner done and match value 0; changing only the match value to -1 closes it
// again.
TEST_F(StageTest, PvPOnTheEventFieldsFollowsTheirStates) {
    g_nTheme = 105, g_nStage = 12;
    EXPECT_FALSE(stage->IsPvPAllowed(nullptr));
    g_GtEvent.m_bLoaded = 1, g_GtEvent.m_nState = 4, g_GtEvent.m_bStartBannerDone = 1, g_GtEvent.m_nMatchValue = 0;
    EXPECT_TRUE(stage->IsPvPAllowed(nullptr));
    g_GtEvent.m_nMatchValue = -1;
    EXPECT_FALSE(stage->IsPvPAllowed(nullptr));
    // The first event is switched off before the mini game is set, so the last answer comes from
    // mode 1 in phase 0.
    g_GtEvent.m_bLoaded = 0, g_GtEvent.m_nState = 0, g_GtEvent.m_bStartBannerDone = 0;
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 0;
    EXPECT_TRUE(stage->IsPvPAllowed(nullptr));
    g_MiniGame.Reset();
}

// The kind picks the rule. Kind 1 accepts 1/41 but not 1/44; kind 2 refuses 10/31 and 10/37 yet
// accepts 10/38; kind 3 refuses 11/31 and 11/47 but accepts 11/40 between them. Kind 4 refuses
// 1/41, which kind 1 accepts.
TEST(StageMapRules, CheckMapRuleByKind) {
    struct Case {
        int kind, theme, stage;
        bool result;
    };
    const Case cases[] = {
        {1, 1, 41, true},  {1, 1, 44, false}, {1, 1, 50, true},   {1, 1, 90, true},  {1, 10, 60, true},
        {1, 10, 64, false}, {1, 12, 2, true}, {1, 16, 40, true},  {1, 2, 41, false}, {2, 10, 31, false},
        {2, 10, 37, false}, {2, 10, 38, true}, {2, 1, 1, true},   {3, 11, 31, false}, {3, 11, 40, true},
        {3, 11, 47, false}, {3, 12, 31, true}, {4, 1, 41, false}, {0, 10, 31, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyStage::CheckMapRule(c.kind, c.theme, c.stage), c.result) << c.kind << " " << c.theme << "/" << c.stage;
}

TEST(StageMapRules, DungeonThemesAreOneThousandToTwoThousand) {
    const int savedTheme = g_nTheme;
    struct Case {
        int theme;
        bool dungeon;
    };
    for (const Case& c : {Case{999, false}, Case{1000, true}, Case{2000, true}, Case{2001, false}})
        EXPECT_EQ(IsDungeonTheme(c.theme), c.dungeon) << c.theme;
    // A theme of 0 or below stands for the current one: with 1500 current, 0 and -3 count as a
    // dungeon; with 5 current, 0 does not.
    g_nTheme = 1500;
    EXPECT_TRUE(IsDungeonTheme(0));
    EXPECT_TRUE(IsDungeonTheme(-3));
    g_nTheme = 5;
    EXPECT_FALSE(IsDungeonTheme(0));
    g_nTheme = savedTheme;
}

TEST(StageMapRules, BuffUpkeepStopsOnTheListedMaps) {
    const int savedTheme = g_nTheme, savedStage = g_nStage;
    struct Case {
        int theme, stage;
        bool upkeep;
    };
    // Rows sit on both sides of an edge: theme 3 has no upkeep at stages 70 and 74 but keeps it at
    // 69 and 75, and theme 61 keeps it at 30 and loses it at 31.
    const Case cases[] = {
        {3, 69, true},  {3, 70, false}, {3, 74, false}, {3, 75, true},  {61, 30, true},  {61, 31, false},
        {61, 49, false}, {61, 1, false}, {61, 2, true}, {1, 7, false},  {57, 0, false},  {100, 1, false},
        {1101, 2, false}, {45, 1, true}, {45, 2, false}, {14, 0, false}, {14, 1, true},  {4, 3, false},
        {2, 1, true},   {51, 19, false}, {51, 18, true}, {77, 7, false}, {99, 5, true},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        EXPECT_EQ(MyStage::IsBuffUpkeepMap(), c.upkeep) << c.theme << "/" << c.stage;
    }
    g_nTheme = savedTheme, g_nStage = savedStage;
}

// The results fit a difference of day numbers in a 365-day year, with 365 added when it goes
// negative: 31 December to 1 January is 1 - 365 + 365 = 1. Whole years drop out, so 4 March 2025
// to 5 March 2026 is also 1. A stamp of -1 gives -1.
TEST(StageMapRules, ItemAgeCountsDaysOfTheYearOnly) {
    struct Case {
        int64_t stamp, now;
        int days;
    };
    const Case cases[] = {
        {LocalStamp(2025, 12, 31), LocalStamp(2026, 1, 1), 1},
        {LocalStamp(2025, 3, 4), LocalStamp(2026, 3, 5), 1},
        {LocalStamp(2026, 3, 5), LocalStamp(2026, 3, 5), 0},
        {LocalStamp(2026, 1, 1), LocalStamp(2026, 12, 31), 364},
        {LocalStamp(2024, 2, 28), LocalStamp(2024, 3, 1), 1},  // no leap day
        {-1, LocalStamp(2026, 3, 5), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(MyStage::DaysElapsedBetween(c.stamp, c.now), c.days) << c.stamp;
}

// Mode 0 shows the panel and mode 1 hides it, except on stages 11 to 20 of theme 105, where the
// call leaves it as it was. So 105/11 stays hidden in mode 0 and 105/20 stays shown in mode 1,
// while 105/10 and 105/21 follow the mode.
TEST_F(StageTest, TheHudPanelIsRestoredEverywhereButOnTheLeagueArena) {
    fixture::ScopedQuestHelper helper;
    helper.Add();
    struct Case {
        int theme, stage, mode;
        bool before, after;
    } cases[] = {
        {1, 1, 0, false, true}, {1, 1, 1, true, false}, {105, 10, 0, false, true}, {105, 11, 0, false, false},
        {105, 20, 1, true, true}, {105, 21, 1, true, false},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        helper.Show(c.before);
        stage->RestoreHudPanel(c.mode);
        EXPECT_EQ(stage->IsHudPanelShown(), c.after) << c.theme << "/" << c.stage << " mode " << c.mode;
    }
    // The folded form counts as shown too.
    helper.Show(false);
    helper.folded.SetVisible(true);
    EXPECT_TRUE(stage->IsHudPanelShown());
    g_bInterfaceHidden = false;
    g_nTheme = g_nStage = 0;
}

TEST_F(StageTest, GetItemDaysElapsedRemembersTheSlotAndHasNoStampWithoutTheState) {
    EXPECT_EQ(stage->GetItemDaysElapsed(17), -1);
    // The slot is stored although the call returned -1, so remembering it does not depend on
    // finding a stamp.
    EXPECT_EQ(stage->m_nDateItemSlot, 17);
}

// The first text has its own bands for 30 and more, 20 to 29, 10 to 19, 7 to 9, 4 to 6, 2 to 3, 1
// and 0 days; the second no longer divides below 10. At 9 days the pair is 1140143 and 1140512.
TEST(StageMapRules, ItemAgeNoticesPickTheirTextByDays) {
    struct Case {
        int days, first, second;
    };
    const Case cases[] = {
        {30, 1074049, 1140515}, {400, 1074049, 1140515}, {29, 1074133, 1140514}, {20, 1074133, 1140514},
        {19, 1074048, 1140513}, {10, 1074048, 1140513},  {9, 1140143, 1140512},  {7, 1140143, 1140512},
        {6, 1140142, 1140512},  {4, 1140142, 1140512},   {3, 1140141, 1140512},  {2, 1140141, 1140512},
        {1, 1140144, 1140512},  {0, 1140140, 1140512},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MyStage::ItemAgeNoticeText(c.days), c.first) << c.days;
        EXPECT_EQ(MyStage::ItemAgeNoticeText2(c.days), c.second) << c.days;
    }
}

TEST(StageMapRules, ItemAndBuffListsAndSmallTables) {
    struct IdCase {
        int id;
        bool listed;
    };
    // Listed ids are the restricted ones: IsUnrestrictedItem is false for them.
    for (const IdCase& c : {IdCase{7911002, true}, IdCase{8000101, true}, IdCase{8000201, true},
                            IdCase{8002001, true}, IdCase{8000150, false}, IdCase{8002101, false},
                            IdCase{8011002, true}, IdCase{8081002, true}, IdCase{8091002, false},
                            IdCase{8111004, true}, IdCase{8111005, false}, IdCase{18061002, true},
                            IdCase{18071002, false}, IdCase{18131004, true}, IdCase{1, false}})
        EXPECT_EQ(MyStage::IsUnrestrictedItem(c.id), !c.listed) << c.id;
    for (const IdCase& c : {IdCase{10107, true}, IdCase{10108, false}, IdCase{10110, true}, IdCase{13603, true},
                            IdCase{13604, true}, IdCase{13605, false}, IdCase{33510, true}, IdCase{33511, false}})
        EXPECT_EQ(MyStage::IsCancellableBuff(c.id), c.listed) << c.id;
    struct StepCase {
        int kind, step;
    };
    for (const StepCase& c : {StepCase{1121, 1}, StepCase{1128, 23}, StepCase{1134, 60}, StepCase{1155, 60},
                              StepCase{1154, 33}, StepCase{1120, 0}, StepCase{1156, 0}})
        EXPECT_EQ(MyStage::GetKindCounterStep(c.kind), c.step) << c.kind;
    // Here step holds the expected index. Durations 4 and 31 yield 0, the same as duration 1, so
    // the result alone cannot tell a miss from the first entry.
    for (const StepCase& c : {StepCase{1, 0}, StepCase{2, 1}, StepCase{5, 3}, StepCase{30, 6}, StepCase{4, 0},
                              StepCase{31, 0}})
        EXPECT_EQ(MyStage::FindDurationIndex(c.kind), c.step) << c.kind;
    EXPECT_FALSE(MyStage::IsIdIn100To8999(99));
    EXPECT_TRUE(MyStage::IsIdIn100To8999(100));
    EXPECT_TRUE(MyStage::IsIdIn100To8999(8999));
    EXPECT_FALSE(MyStage::IsIdIn100To8999(9000));
}

TEST_F(StageTest, RemovePlayerEffectsEndsOnlyTheEffectsOfAKnownPlayer) {
    jObject_Player* p = project->GetPlayer(7);
    p->Reset();
    p->m_nServerId = kId;
    // Puts a live effect into the slot and ties it to its owner through the server id, by which
    // the removal picks effects.
    auto live = [&](int slot, int owner) {
        jObject_Effect* e = project->GetEffect(slot);
        e->Reset();
        e->m_bActive = true;
        e->m_nServerId = owner;
        return e;
    };
    jObject_Effect* mine = live(0, kId);
    jObject_Effect* other = live(1, kId + 1);
    jObject_Effect* stray = live(2, 555);
    stage->RemovePlayerEffects(555);  // no player has that id
    EXPECT_TRUE(stray->m_bActive);
    stage->RemovePlayerEffects(kId);
    EXPECT_FALSE(mine->m_bActive);
    EXPECT_TRUE(other->m_bActive);
    // A shadow's id counts as well.
    jObject_PlayerShadow* s = project->m_Shadows.Get(3);
    // The same call did nothing earlier; giving shadow slot 3 the id 555 is what makes that id
    // known.
    s->m_nServerId = 555;
    stage->RemovePlayerEffects(555);
    EXPECT_FALSE(stray->m_bActive);
}
