// Job line 5 through the execution: what each strike row hands the player's action, the job
// tests, the jump and action rules, the property inventory of 53202 and 53203, the stance
// bonus, the shots and their bonus tables, the searches (nearest, wide, row-2, dash, mixed,
// slot order), the stances of place 4, the toggles of place 1, the ids without a case, and a
// strike's key press reaching the loopback field server as request 118.
#include <gtest/gtest.h>

#include "SkillStrikeFixture.h"
#include "support/ItemPropertyHolder.h"
#include "ui/QuickSlotEntry.h"

namespace {

using skillrec::Record;
using skillstrike::kNoParam;
using skillstrike::Rows;


// The tests share global state: the player, the skill lists, the quick slots and the field server.
// Execute returns false for a refused use, but also for a toggle that has started, so the toggle
// tests need further checks.
class SkillJob5 : public skillstrike::SkillStrikeTest {
protected:
    // These are the texts the tests look for with HasLine: 1015436 to 1015439 for the toggles,
    // 1082015 and 1080042 for the property inventory.
    SkillJob5() : SkillStrikeTest({1015436, 1015437, 1015438, 1015439, 1082015, 1080042}) {}
    void SetUp() override {
        SkillStrikeTest::SetUp();
        // Set after the base SetUp, so that nothing done there can overwrite the slot.
        g_MyInfoState.m_aEquip[0].nItemID = 8040005;  // a gun: the shots spend ammunition
    }
    void TearDown() override {
        // A failed ASSERT leaves the test body at once and skips the resets written there, but
        // TearDown still runs. Without these lines a stance or mode left on would make later tests
        // refuse their skills.
        me.m_Server.abAura[0] = me.m_Server.abAura[1] = 0;
        me.m_cSpecialMode = 0;
        // The slots are global, and the key press test puts an entry into the first one.
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& slot : row) slot.Reset();
        SkillStrikeTest::TearDown();
    }
    // The record with row 2 r2 in place of 2.7.
    static SkillDataRec Reach(int id, float r2) {
        // The position in the list is the row number. Row 1 stays at 150, so a changed reach
        // leaves the damage as it is.
        return Record(id, {{5, 0.0f}, {5, 150.0f}, {5, r2}, {5, 3.5f}, {5, 4.2f}, {5, 200.7f}});
    }
    // Copies the six target entries, so that one comparison covers the order, the count and the
    // unused entries at -1.
    std::vector<int> Targets() const { return std::vector<int>(me.m_asSkillTargetId, me.m_asSkillTargetId + 6); }
    // Pads the expected ids with -1 to six entries to match Targets(): List({51, 53}) becomes 51,
    // 53, -1, -1, -1, -1, and an empty list means that no target was found.
    static std::vector<int> List(std::initializer_list<int> ids) {
        std::vector<int> out(ids);
        out.resize(6, -1);
        return out;
    }
};

TEST_F(SkillJob5, EachStrikeRowHandsItsValuesToTheAction) {
    // Physical 1000, magic 2000, row 1 150 %; the shots fire kind 1125 (1101 in mode 1, which
    // adds 2); row 2 2.7, row 3 3.5, row 4 4.2, row 5 200.7.
    const Handed cases[] = {
        {51102, 1500, 2, 2588, 1710, 2, 3.5f},      {51103, 1500, 2, 1744, 0, 7, 3.5f},
        {51105, 1500, 2, 0, 1856, 1, 3.5f},         {51202, 1502, 2, 2590, 1720, 2, kNoParam},
        {51203, 1500, 2, 1747, 0, 18, 3.5f},        {51205, 1500, 2, 1858, 0, 1, 3.5f},
        {51302, 3000, 2, 2596, 0, 6, 200.7f},       {51303, 3000, 2, 2622, 1748, 2, 4.2f},
        {51305, 3000, 2, 0, 1861, 1, 3.5f},         {51402, 1500, 2, 2591, 1724, 2, kNoParam},
        {51403, 1500, 2, 0, 0, 16, 3.5f},           {51405, 1500, 2, 1863, 0, 40, 3.5f},
        {51502, 1500, 2, 2593, 1727, 21, kNoParam}, {51503, 1500, 2, 1745, 1746, 22, 4.2f},
        {51505, 1500, 2, 2661, 1866, 1, 3.5f},      {51602, 1500, 2, 2653, 0, 1, 3.5f},
        {51603, 1500, 3, 0, 2654, 1, 2.7f},         {51605, 1500, 2, 0, 1868, 1, 3.5f},
        {52102, 1500, 2, 2589, 1715, 2, kNoParam},  {52103, 1500, 2, 1750, 0, 7, 3.5f},
        {52105, 1500, 2, 0, 1857, 1, 3.5f},         {52202, 1502, 2, 2598, 1721, 2, kNoParam},
        {52203, 1500, 2, 1739, 0, 1, 3.5f},         {52205, 1500, 2, 0, 1860, 1, 3.5f},
        {52302, 3000, 2, 2597, 0, 6, 200.7f},       {52303, 3000, 2, 2620, 1737, 1, 4.2f},
        {52305, 3000, 2, 0, 1862, 1, 3.5f},         {52402, 1500, 2, 2592, 1725, 1, kNoParam},
        {52403, 1500, 2, 1751, 0, 12, 3.5f},        {52405, 1500, 2, 0, 1865, 1, 3.5f},
        {52502, 1500, 2, 2594, 1732, 21, kNoParam}, {52503, 1500, 2, 1742, 0, 22, 3.5f},
        {52505, 1500, 2, 2662, 1867, 1, 3.5f},      {52602, 1500, 2, 2655, 0, 1, 3.5f},
        {52603, 1500, 3, 2656, 1849, 1, 2.7f},      {52605, 1500, 2, 0, 1869, 1, 3.5f},
        {53102, 1500, 2, 1931, 0, 1, kNoParam},     {53103, 1500, 2, 2680, 0, 2, 3.5f},
        {53105, 1500, 3, 1933, 0, 2, 2.7f},         {53202, 1500, 2, 1771, 0, 1, 3.5f},
        {53203, 1500, 2, 1773, 0, 1, 3.5f},         {53205, 1500, 2, 0, 1870, 1, 3.5f},
        {53302, 3000, 2, 2758, 1797, kCast, 200.7f}, {53303, 3000, 2, 1798, 0, kCast, 200.7f},
        {53305, 3000, 2, 2663, 1871, 1, 3.5f},      {53402, 1500, 2, 0, 0, 31, kNoParam},
        {53403, 1500, 2, 2688, 0, 1, 4.2f},         {53405, 1500, 1, 2689, 0, 12, kNoParam},
        {53502, 1510, 2, 2670, 0, 12, 4.2f},        {53503, 1500, 2, 1886, 0, 2, 3.5f},
        {53505, 1500, 2, 2669, 0, 31, 4.2f},
    };
    for (const Handed& c : cases) {
        // Loaded again for every row, because a shot before it may have used some up.
        Ammunition(8880351);
        ExpectHanded(c, Rows(c.id));
    }
}

// A refusal alone would not show which code was compared, so several rows also get a wrong value
// in a code they must ignore: 51102 fails on m_cField04 but passes with a changed m_cJob2, and
// 53102 does the reverse.
TEST_F(SkillJob5, EachRowTestsItsOwnJobCode) {
    struct Case {
        int id;
        int8_t* field;
        int8_t value;
        bool done;
    } cases[] = {
        {51102, &g_MyInfoState.m_cField04, 3, false}, {51102, &g_MyInfoState.m_cJob2, 3, true},
        {53102, &g_MyInfoState.m_cJob2, 3, false},    {53102, &g_MyInfoState.m_cField04, 3, true},
        {53505, &g_MyInfoState.m_cJob2, 3, false},    {51105, &g_MyInfoState.m_cJob1, 2, false},
        {51105, &g_MyInfoState.m_cField04, 3, true},  {53402, &g_MyInfoState.m_cField04, 3, false},
    };
    for (const auto& c : cases) {
        // The pointer leads straight into the global player state, so the old value must go back
        // before the next case. The check between is an EXPECT, which lets the restore run after a
        // failure too.
        const int8_t kept = *c.field;
        *c.field = c.value;
        EXPECT_EQ(Execute(Rows(c.id)), c.done) << c.id;
        *c.field = kept;
    }
}

// Three jump rules show here. 53202, 51203 and 51403 refuse jump 1; 51102 accepts 1 but refuses 2;
// 51105 and 52605 accept even 2. The actions vary by row as well: 51102 refuses 25 while 51103
// allows it, 53403 refuses 26 while 53402 allows it, and 8 stops 51403 and 52403 but not 51402.
TEST_F(SkillJob5, TheJumpRuleAndTheActionsOfEachRow) {
    struct Case {
        int id, jump, action;
        bool done;
    } cases[] = {
        {53202, -1, 0, true},  {53202, 1, 0, false}, {53203, 0, 0, true},   {51203, 1, 0, false},
        {51102, 1, 0, true},   {51102, 2, 0, false}, {51105, 2, 0, true},   {52605, 2, 0, true},
        {51102, 0, 25, false}, {52103, 0, 26, false}, {51103, 0, 25, true}, {53105, 0, 25, false},
        {53403, 0, 26, false}, {53402, 0, 26, true}, {51403, 0, 8, false},  {52403, 0, 8, false},
        {51402, 0, 8, true},   {51403, 1, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExecuteIn(Rows(c.id), c.jump, c.action), c.done)
            << c.id << " jump " << c.jump << " action " << c.action;
    }
}

TEST_F(SkillJob5, ThePropertyInventoryRefuses53202And53203WithItsNotices) {
    ItemPropertyHolder property(1000);
    struct Case {
        bool combining, extracting;
        int text;
    } cases[] = {{true, false, 1082015}, {false, true, 1080042}};
    // Both flags are written in each round, so exactly one is on and the notice can be traced to
    // it. 53205 runs under the same flag and must still succeed.
    for (const auto& c : cases) {
        property.object.m_bCombining = c.combining;
        property.object.m_bExtracting = c.extracting;
        for (int id : {53202, 53203}) {
            // Without this the notice left by 53202 would also satisfy the check for 53203.
            ClearLines();
            EXPECT_FALSE(Execute(Rows(id))) << id;
            EXPECT_TRUE(HasLine(c.text, 0, 255, 0, 1000)) << id;
        }
        // The other strikes of the line do not look at it.
        EXPECT_TRUE(Execute(Rows(53205)));
    }
}

// The stance's 20 is added to the percentage of row 1, not applied to the finished damage: 1000 x
// (150 + 20) % = 1700, where a factor on top would give 1800. 53503 and 51102 stay at 1500 with
// the stance on.
TEST_F(SkillJob5, TheStanceBonusJoinsThe534Strikes) {
    const SkillDataRec stance = LearnStance(20.0f);
    struct Case {
        int id;
        bool on;
        int damage;
    } cases[] = {{53402, true, 1700}, {53402, false, 1500}, {53403, true, 1700}, {53405, true, 1700},
                 {53503, true, 1500}, {51102, true, 1500}};
    for (const auto& c : cases) {
        // Written for every case, off as well as on, because the state outlasts a single use.
        if (g_pMyPlayer) g_pMyPlayer->m_bySkill33403State = static_cast<uint8_t>(c.on);
        ASSERT_TRUE(Execute(Rows(c.id), {stance})) << c.id;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id << (c.on ? " on" : " off");
    }
}

// The bonus depends on the strike as well as on the ammunition. The same 8880051 gives 1502 with
// 51202, 1511 with 53103 and a plain 1500 with 51502 and 53502.
TEST_F(SkillJob5, TheShotsAddTheBonusOfTheirTable) {
    // 1000 x 150 % = 1500. The mode-1 shots fire the unlimited ammunition (kind 50, +50) when
    // page 3 holds it, else kind 1101 (+2); 53103's table gives kind 1105 11 and 1111 nothing;
    // 51502 never adds; 53502 adds the bonus by kind (1125: 10).
    struct Case {
        int id;
        int32_t ammo;
        int damage;
    } cases[] = {
        {51202, 8880201, 1550}, {51202, 8880051, 1502}, {52202, 8880231, 1550}, {53103, 8880051, 1511},
        {53103, 8880211, 1500}, {51502, 8880051, 1500}, {51502, 8880351, 1500}, {52503, 8880441, 1500},
        {53502, 8880351, 1510}, {53502, 8880051, 1500},
    };
    for (const auto& c : cases) {
        Ammunition(c.ammo);
        ASSERT_TRUE(Execute(Rows(c.id))) << c.id << " " << c.ammo;
        EXPECT_EQ(me.GetAttackDamage(), c.damage) << c.id << " " << c.ammo;
    }
    // No projectile: the mode-0 shots are refused.
    for (int id : {51502, 51503, 53103, 53502}) {
        // This item does not count as a projectile. The refusal must come before the action
        // begins, which is why the motion state is checked along with the result.
        Ammunition(8880012);
        EXPECT_FALSE(Execute(Rows(id))) << id;
        EXPECT_EQ(me.m_nMotionState, 0) << id;
    }
}

// The monsters' slots differ from their order by distance, so the search kinds give different
// lists: slot order starts with 53 at 120 pixels, nearest first with 51 at 40. The limits are 2 x
// 50 = 100, which takes 51 alone, 2.7 x 50 = 135, which adds 53, and 2 x 100 = 200, which adds 52
// at 180. 54 at 400 lies outside every reach and must not appear.
TEST_F(SkillJob5, TheSearchesTakeTheirTargetsInReach) {
    // Row 2 2.7: the reach byte 2 (100 pixels), value row 2 x 50 = 135 pixels.
    struct Case {
        int id;
        std::vector<int> targets;
    } cases[] = {
        {51303, List({51})},       // nearest first within the reach byte x 50
        {51302, List({51, 53})},   // nearest first within row 2 x 50
        {51605, List({51, 53, 52})},  // nearest first within the reach byte x 100
        {51202, List({53})},       // the farthest within row 2 x 50
        {53103, List({53})},       // one target, the farthest
        {53402, List({53, 51, 51})},  // slot order, the last repeated up to the count
        {51602, List({})},         // no search
    };
    // Ammunition and monsters are set up afresh, so a case does not depend on what the strike
    // before it did to them.
    for (const auto& c : cases) {
        Ammunition(8880351);
        Monster(0, 53, 120);
        Monster(1, 51, 40);
        Monster(2, 52, 180);
        Monster(3, 54, 400);
        ASSERT_TRUE(Execute(Rows(c.id))) << c.id;
        EXPECT_EQ(Targets(), c.targets) << c.id;
    }
}

// The same distance of 180 is tried with both kinds of target: it is inside 2 x 100 for the
// monster and outside 2 x 50 for the player, who is found only after moving to 80.
TEST_F(SkillJob5, TheWideSearchReachesMonstersTwiceAsFarAsPlayers) {
    // Row 2 2: monsters within 200 pixels, players within 100.
    stage->m_bPlayerCombat = true;
    Monster(0, 61, 180);
    ASSERT_TRUE(Execute(Reach(51605, 2.0f)));
    EXPECT_EQ(Targets(), List({61}));
    // The monster has to go first, or it would be found again and hide that the player is out of
    // reach.
    project->GetMonster(0)->Reset();
    Player(0, 71, 180);
    ASSERT_TRUE(Execute(Reach(51605, 2.0f)));
    EXPECT_EQ(Targets(), List({}));
    Player(0, 71, 80);
    ASSERT_TRUE(Execute(Reach(51605, 2.0f)));
    EXPECT_EQ(me.m_chSkillTargetKind, 1) << "a player found";
    EXPECT_NE(me.m_asSkillTargetId[0], -1);
}

// With the 20 pixels ahead, the reach byte gives 20 + 3 x 50 = 170, so the monster at 160 is hit.
// In player combat the limit falls to 20 + 135 = 155 and the same monster is missed, while one at
// 120 is still found.
TEST_F(SkillJob5, InPlayerCombatTheNearestSearchReachesRow2Times50) {
    // Row 3 the reach byte of 52603 (3.5: 150 pixels), row 2 2.7: 135 pixels in player combat;
    // the boxes begin 20 pixels ahead.
    Monster(0, 81, 160);
    ASSERT_TRUE(Execute(Rows(52603)));
    EXPECT_EQ(Targets(), List({81})) << "outside player combat the reach byte";
    // This theme and stage make IsPvPAllowed true. The assertion below confirms it, since the
    // expected miss would otherwise say nothing about the player combat rule.
    g_nTheme = 10, g_nStage = 25;
    ASSERT_TRUE(stage->IsPvPAllowed(nullptr));
    ASSERT_TRUE(Execute(Rows(52603)));
    EXPECT_EQ(me.m_asSkillTargetId[0], -1) << "160 lies beyond 20 + 135";
    Monster(0, 81, 120);
    ASSERT_TRUE(Execute(Rows(52603)));
    EXPECT_NE(me.m_asSkillTargetId[0], -1);
}

// For this dash entry 0 holds a number for the movement, not a monster id: the monster 91 at 200
// pixels leaves 80, not 91. Code that reads the entry as an id would take the preset 100 for a
// target. The limit is 20 + 220 = 240, so 200 is found and 260 is not.
TEST_F(SkillJob5, TheDash220PresetsEntry0AndTheNearestTargetLeavesItsDistance) {
    ASSERT_TRUE(Execute(Rows(51203)));
    EXPECT_EQ(me.m_asSkillTargetId[0], 100) << "nothing found";
    Monster(0, 91, 200);
    ASSERT_TRUE(Execute(Rows(51203)));
    EXPECT_EQ(me.m_asSkillTargetId[0], 80);
    Monster(0, 91, 260);
    ASSERT_TRUE(Execute(Rows(51203)));
    EXPECT_EQ(me.m_asSkillTargetId[0], 100) << "beyond 20 + 220 pixels";
}

TEST_F(SkillJob5, ThePlace4StancesCastAndRefuseWhileStanceBIsOn) {
    for (int id : {51104, 52604, 53504}) ExpectStance(id, 2660);
    me.m_Server.abAura[0] = 1;
    EXPECT_TRUE(Execute(Rows(51304))) << "stance A does not matter";
    me.m_Server.abAura[0] = 0;
    me.m_Server.abAura[1] = 1;
    EXPECT_FALSE(Execute(Rows(51304)));
    me.m_Server.abAura[1] = 0;
    SkillDataRec other = Rows(53404);
    other.b1 = 2;
    EXPECT_FALSE(Execute(other)) << "another job";
}

// The result is false whether a toggle is refused or started, so bValue3 and the request 118 tell
// the two apart. 53301 shows other texts than 51101 and 52401 for the same two refusals.
TEST_F(SkillJob5, TheTogglesRefuseInModeKind1AndOtherwiseStartThemselves) {
    struct Case {
        int id, modeText, conditionText;
    } cases[] = {{51101, 1015436, 1015438}, {52401, 1015436, 1015438}, {53301, 1015437, 1015439}};
    for (const auto& c : cases) {
        me.m_cSpecialMode = 1;
        ClearLines();
        EXPECT_FALSE(Execute(Rows(c.id))) << c.id;
        EXPECT_TRUE(HasLine(c.modeText, 255, 50, 50, 1000)) << c.id;
        EXPECT_FALSE(skill.bValue3) << c.id;
        // The mode goes back to 0 before the condition is set, so that the second notice can come
        // only from the condition.
        me.m_cSpecialMode = 0;
        me.m_chCondition = 9;
        ClearLines();
        EXPECT_FALSE(Execute(Rows(c.id))) << c.id;
        EXPECT_TRUE(HasLine(c.conditionText, 0, 255, 0, 1000)) << c.id;
        me.m_chCondition = 0;
    }
    // Started: the duration comes from row 1 (150 x 40), for 53101, 53301, 53401 and 53501 from
    // row 2 (2.7 x 40 = 108); the toggle sends its own 118 and reports false.
    struct Run {
        int id, duration;
    } runs[] = {{51101, 150 * 40}, {52601, 150 * 40}, {53201, 150 * 40}, {53101, 108}, {53501, 108}};
    for (const auto& r : runs) {
        // Emptied for each toggle, so that the count of one 118 belongs to this id alone.
        g_FieldServer.m_Sent.clear();
        EXPECT_FALSE(Execute(Rows(r.id))) << r.id;
        EXPECT_TRUE(skill.bValue3) << r.id;
        EXPECT_EQ(skill.nBuffTime, r.duration) << r.id;
        EXPECT_EQ(Sent(118).size(), 1u) << r.id;
    }
}

// The ids without a case lie just outside the valid ranges: place 0 in 51100 and 53300, place 6 in
// 51106 and 53306, block 7 in 51701. The 53 group stops one block earlier than the others, so
// 53601 has no case although 52601 can be executed.
TEST_F(SkillJob5, OnlyThePlacesAndRowsOfTheLineHaveACase) {
    for (int32_t id : {51101, 51104, 51102, 51605, 53501, 53504, 53505, 52603, 53405})
        EXPECT_NE(FindSkillCase(id), nullptr) << id;
    for (int32_t id : {51100, 51106, 51701, 53601, 53604, 54104, 51804, 52904, 50101, 54101, 53300, 53306})
        EXPECT_EQ(FindSkillCase(id), nullptr) << id;
}

// Unlike the other tests this one does not call Execute. The key press runs through
// ProcessQuickSlotKeys, which has to find the learned entry, start the strike, send the request
// and begin the cooldown.
TEST_F(SkillJob5, AStrikesQuickSlotKeyReachesTheFieldServerAs118) {
    // 51602 learned in list 3, entry 0, on the first quick slot (key Z).
    skillrec::Load({Rows(51602)});
    int cap = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(3, &cap);
    // Entry 0 is written next, so the list must have room for it.
    ASSERT_GT(cap, 0);
    list[0] = _SKILL_INFO();
    list[0].nSkillID = 51602;
    list[0].cLevel = 1;
    g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
    g_MyInfoState.m_aEquip[1].nItemID = 8110001;
    // The slot holds the skill id, the list and the entry, and must agree with what was stored in
    // list[0] above. The request repeats the list and the entry in its bytes 12 and 13.
    g_QuickSlots[0][0] = QuickSlotEntry{51602, 3, 0};
    Connect();
    Free();
    Press({0x2C});
    stage->ProcessQuickSlotKeys(&me);
    EXPECT_EQ(me.m_nSkillID, 51602);
    EXPECT_EQ(me.m_nMotionState, 1);
    EXPECT_EQ(me.m_sSkillEffectKind, 2653);
    EXPECT_EQ(me.GetAttackDamage(), 1500);
    const auto r = LastRequest(1, 118, 32, 0x0102);
    // An empty result must end the test here, because the lines below index into the bytes.
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[12], 3) << "the list";
    EXPECT_EQ(r[13], 0) << "the entry";
    EXPECT_EQ(r[14], 1) << "the level";
    EXPECT_EQ(r[15], 3) << "the record's target count";
    EXPECT_GT(list[0].nCoolTime, 0) << "the cooldown runs";
    // The skill list is global, so the learned skill and its running cooldown are removed for the
    // tests that follow.
    list[0] = _SKILL_INFO();
}

}  // namespace
