// The skill execution of the local player: the frame's entry refusals, weapon fit, damage
// rolls and developer lines, the basic skills and job line 3's plain strikes and self casts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SkillRecords.h"
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "support/BuffBarHolder.h"
#include "support/StageActionFixture.h"
#include "support/StageRulesSkills.h"

namespace {

using skillrec::Record;
using stageaction::StageActionTest;

// The two developer texts carry a %d so that the tests can read the roll and the damage from the
// line. The others are only told apart by number, as "t160007".
std::vector<std::pair<int32_t, std::string>> Texts() {
    std::vector<std::pair<int32_t, std::string>> t = {{1015435, "roll %d"}, {1015441, "damage %d"}};
    for (int id : {160007, 1065057, 1090103, 1082015, 1081008}) t.emplace_back(id, "t" + std::to_string(id));
    return t;
}

// A test builds one skill record, lets Execute carry it out, and then reads the outcome from the
// player, the stage and the lines shown. SetUp makes the player able to strike, so a refusal comes
// from what the test itself changed.
class SkillExecution : public StageActionTest {
protected:
    SkillExecution() : StageActionTest(Texts()) {}
    void SetUp() override {
        StageActionTest::SetUp();
        g_MyInfoState.m_cJob2 = 0;
        g_MyInfoState.m_nGuildWarState = 0;  // no guild war: no player combat outside the arenas
        // With minimum and maximum equal the random roll has one possible result, which lets the
        // tests name exact damage. The pair below does the same for the magic roll.
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = 1000;  // every roll 1000
        g_MyInfoState.m_lField22 = g_MyInfoState.m_lField23 = 1000;
        g_MyInfoState.m_aEquip[0].nItemID = 8010001;
        g_nAccountGrade = 1;
        g_bDevMsg.Set(true);
    }
    void TearDown() override {
        g_nAccountGrade = 0;
        g_bDevMsg.Set(false);
        // Each Execute loads its record into this global table; an empty one takes it out again.
        g_M000011Tbl = M000011Tbl();
        stage->m_bPlayerCombat = false;
        StageActionTest::TearDown();
    }
    // Learns the record's skill in list 1 at the level and carries it out.
    bool Execute(const SkillDataRec& rec, int level = 1, int cooldown = 0) {
        // Loading comes first because the record handed to ExecuteSkill is looked up in the table
        // just filled.
        skillrec::Load({rec});
        // A fresh record each time, so that no cooldown or switched-on toggle carries over from
        // the last call. A test that needs the old state calls ExecuteSkill directly.
        skill = _SKILL_INFO();
        skill.nSkillID = rec.id;
        skill.cLevel = static_cast<int8_t>(level);
        skill.nCoolTime = cooldown;
        return stage->ExecuteSkill(&skill, g_M000011Tbl.Find(rec.id), 1, 0, 0);
    }
    // The developer lines shown, as their texts.
    std::vector<std::u16string> DevLines() {
        std::vector<std::u16string> out;
        // Searching backwards from position 0 matches only at the start, so a line with the mark
        // further inside is left out.
        for (const stageaction::Line& l : Lines())
            if (l.text.rfind(u"[GM]", 0) == 0) out.push_back(l.text);
        return out;
    }
    // A strike leaves its step running, and the next one would be refused for that. This returns
    // the player to rest between two calls.
    void Free() {
        me.m_nMotionState = me.m_nSpellState = me.m_nRideState = me.m_nHitState = 0;
        me.SetKnockBack(0);
    }
    _SKILL_INFO skill;
};

TEST_F(SkillExecution, EntryRefusalsShowNoDeveloperLine) {
    const SkillDataRec rec = Record(1002, {{5, 0.0f}, {5, 100.0f}});
    // One obstacle per round. All three are undone at the end of the round, so the next refusal
    // has a single cause and the last call finds none.
    for (const char* what : {"no map", "condition 35", "lock state 1"}) {
        ClearLines();
        const std::string w = what;
        if (w == "no map") project->m_pMap = nullptr;
        if (w == "condition 35") me.m_chCondition = 35;
        if (w == "lock state 1") me.m_nLockState = 1;
        EXPECT_FALSE(Execute(rec)) << what;
        EXPECT_TRUE(Lines().empty()) << what;
        EXPECT_EQ(me.m_nMotionState, 0) << what;
        project->m_pMap = &map;
        me.m_chCondition = 0;
        me.m_nLockState = 0;
    }
    EXPECT_TRUE(Execute(rec));
    // A roll of 1000 with a row of 100 percent gives 1000 in both lines, and the roll is shown
    // before the damage.
    EXPECT_EQ(DevLines(), (std::vector<std::u16string>{u"[GM]roll 1000[개발자]", u"[GM]damage 1000[개발자]"}));
}

TEST_F(SkillExecution, TheWeaponKindsFitTheirRanges) {
    // The items sit on the edges of the ranges. Kind 1 takes 8010001, 8020000 and 8029999, while
    // 8020000 itself belongs to neither kind 2 nor kind 3; 8010000 and 8030000 fit nothing.
    struct Case {
        int32_t item;
        std::vector<int> kinds;  // the kinds of 1-12 it fits
    } cases[] = {
        {8020000, {1}}, {8080000, {10}}, {8010000, {}}, {8030000, {}}, {8070000, {}},
        {8010001, {1, 2}}, {8029999, {1, 3}}, {8040000, {4, 6}}, {8089999, {10, 12}},
    };
    for (const Case& c : cases)
        for (int kind = 1; kind <= 12; ++kind) {
            const bool fits = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
            EXPECT_EQ(SkillWeaponFits(kind, c.item), fits) << c.item << " kind " << kind;
        }
    // Kinds with two ranges, and kinds outside 0-33 which test kind 0's range.
    EXPECT_TRUE(SkillWeaponFits(16, 18045000));
    EXPECT_TRUE(SkillWeaponFits(28, 17940000));
    EXPECT_FALSE(SkillWeaponFits(29, 17940000));
    // Kinds 40 and -3 both fall back to the range of kind 0, which holds 7930000 and leaves out
    // 8090000.
    EXPECT_TRUE(SkillWeaponFits(40, 7930000));
    EXPECT_FALSE(SkillWeaponFits(-3, 8090000));
}

TEST_F(SkillExecution, OnlyTheSecondWeaponFittingLendsItsIdAndAWeaponIsNeededUnlessKind0) {
    // Slot 0 is the main weapon and slot 21 the second. Emptying the first leaves the second to
    // satisfy kind 5, the last argument of Record.
    g_MyInfoState.m_aEquip[0].nItemID = 0;
    g_MyInfoState.m_aEquip[21].nItemID = 8030001;
    EXPECT_TRUE(Execute(Record(1002, {{5, 0.0f}, {5, 100.0f}}, 5)));
    EXPECT_EQ(me.m_nWeaponLookId, 8030001);
    Free();
    // A look id that is set takes the place of the item's own number as the look of the weapon.
    g_MyInfoState.m_aEquip[21].anState11[4] = 18000123;  // its look id
    EXPECT_TRUE(Execute(Record(1002, {{5, 0.0f}, {5, 100.0f}}, 5)));
    EXPECT_EQ(me.m_nWeaponLookId, 18000123);
    Free();
    // With both slots empty kind 5 is refused, while kind 0 asks for no weapon.
    g_MyInfoState.m_aEquip[21].nItemID = 0;
    EXPECT_FALSE(Execute(Record(1002, {{5, 0.0f}, {5, 100.0f}}, 5)));
    EXPECT_TRUE(Execute(Record(1002, {{5, 0.0f}, {5, 100.0f}}, 0)));
}

TEST_F(SkillExecution, WhileAStepRunsTheRollsAreSkippedAndTheStrikeRefused) {
    me.m_nMotionState = 4;
    EXPECT_FALSE(Execute(Record(1002, {{5, 0.0f}, {5, 100.0f}})));
    // Reading the front of an empty list is undefined, so the test stops here if no line came. The
    // roll shows 0 although SetUp fixed it at 1000.
    ASSERT_FALSE(DevLines().empty());
    EXPECT_EQ(DevLines().front(), u"[GM]roll 0[개발자]");
}

TEST_F(SkillExecution, DamageIsTheRollTimesTheRowInSinglePrecisionTruncated) {
    // By hand 1000 at 115 percent is 1150; single precision falls just short and the cut gives
    // 1149. The cut goes towards zero, so 151.5 becomes 151 and -151.5 becomes -151. Doubling
    // 2000000000 is held at the largest int.
    struct Case {
        int roll;
        float row;
        int damage;
    } cases[] = {{1000, 115.0f, 1149}, {101, 150.0f, 151}, {100, 150.0f, 150}, {-101, 150.0f, -151},
                 {2000000000, 200.0f, 2147483647}, {0, 1e30f, 0}};
    for (const Case& c : cases) EXPECT_EQ(SkillCall::Scaled(c.roll, c.row), c.damage) << c.roll << " " << c.row;
}

TEST_F(SkillExecution, ARowValueBecomesAWholeNumberInsideTheIntRange) {
    // Converting a double outside the int range, or a NaN, to int is undefined in C++. So large
    // values are held at the ends of the range and NaN becomes 0.
    struct Case {
        double v;
        int whole;
    } cases[] = {{3.9, 3}, {-3.9, -3}, {1e30, 2147483647}, {-1e30, -2147483647 - 1}, {0.0 / 0.0, 0}};
    for (const Case& c : cases) EXPECT_EQ(WholeOf(c.v), c.whole) << c.v;
    // A reach row far past any byte still gives a strike, its reach the low byte of the clamp.
    ASSERT_TRUE(Execute(Record(1002, {{5, 0.0f}, {5, 100.0f}, {5, 1e30f}})));
    // The reach 1e30 is held at 2147483647, or 0x7FFFFFFF, and its low byte is 255.
    EXPECT_EQ(me.m_byRangeStep, 255);
}

TEST_F(SkillExecution, UnknownIdsHaveNoCase) {
    for (int32_t id : {0, -5, 2, 5, 50, 104, 91012, 31412, 40000, 1004}) {
        // With the player at rest and a fitting weapon in hand, the id is the one thing left that
        // can cause the refusal.
        Free();
        EXPECT_FALSE(Execute(Record(id, {{5, 0.0f}, {5, 100.0f}}))) << id;
        EXPECT_EQ(me.m_nMotionState, 0) << id;
    }
}

TEST_F(SkillExecution, TheBasicMeleeAndRangedAttacks) {
    // Row 1 scales the roll, 1000 at 150 percent being 1500, and row 2 is the reach, cut from 3.9
    // to 3. The damage is kept both on the player and on the stage.
    ASSERT_TRUE(Execute(Record(1002, {{5, 0.0f}, {5, 150.0f}, {5, 3.9f}})));
    EXPECT_EQ(me.m_nMotionState, 1);
    EXPECT_EQ(me.m_sSkillEffectKind, 1543);
    EXPECT_EQ(me.m_sSkillTargetEffectKind, 0);
    EXPECT_EQ(me.m_byRangeStep, 3);
    EXPECT_EQ(me.GetAttackDamage(), 1500);
    EXPECT_EQ(stage->m_nSkillDamage, 1500);
    EXPECT_EQ(me.m_nSkillID, 1002);
    EXPECT_EQ(me.m_chSkillSpawnMode, 1);
    EXPECT_EQ(me.m_chSkillTargetCount, 3);

    // The ranged attack with only the second weapon fitting takes its projectile and spends nothing.
    g_MyInfoState.m_cAmmoPage = 3;
    g_MyInfoState.m_cAmmoSlot = 0;
    // The ammunition page counts from 1, so page 3 is m_aInven[2]. This is a reference into the
    // inventory, so the count read later is the live one.
    _ITEM_INFO& ammo = g_MyInfoState.m_aInven[2][0];
    ammo.nItemID = 8880011;
    ammo.sCount = 5;
    Free();
    g_MyInfoState.m_aEquip[0].nItemID = 0;
    g_MyInfoState.m_aEquip[21].nItemID = 8040005;
    const SkillDataRec ranged = Record(1003, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}, {5, 0.0f}, {5, 7.5f}}, 6);
    ASSERT_TRUE(Execute(ranged));
    EXPECT_EQ(me.m_sSkillEffectKind, 2614);
    EXPECT_EQ(me.m_sSkillTargetEffectKind, 1545);
    // Row 4 goes over as it is, without being cut to a whole number.
    EXPECT_EQ(me.m_fSkillValue, 7.5f);
    EXPECT_EQ(ammo.sCount, 5);
    // With the main weapon fitting one bullet is spent.
    Free();
    g_MyInfoState.m_aEquip[0].nItemID = 8040005;
    ASSERT_TRUE(Execute(ranged));
    EXPECT_EQ(ammo.sCount, 4);
    // Empties the inventory slot itself through the reference, and the -1 below withdraws the
    // choice of ammunition.
    ammo = _ITEM_INFO();
    g_MyInfoState.m_cAmmoSlot = -1;
    // With neither weapon fitting a kind-0 ranged attack has nothing to shoot.
    Free();
    g_MyInfoState.m_aEquip[21].nItemID = 0;
    // This item lies outside the range of kind 0, so the main hand does not fit either.
    g_MyInfoState.m_aEquip[0].nItemID = 8090000;
    EXPECT_FALSE(Execute(Record(1003, {{5, 0.0f}, {5, 100.0f}, {5, 2.0f}})));
    // Another job's attack is refused.
    Free();
    SkillDataRec other = Record(1002, {{5, 0.0f}, {5, 100.0f}});
    other.b1 = 2;
    EXPECT_FALSE(Execute(other));
}

TEST_F(SkillExecution, Skills4And7TakeTheBetterRollTiesGoingToMagic) {
    // Rows 1 and 2 are the physical and the magic percent. Rolls of 1000 and 900 give 1100
    // physical against 1080 magic, while equal rolls of 1000 give the magic 1200.
    struct Case {
        int32_t id;
        int phys, magic;
        int damage, effect;
    } cases[] = {{4, 1000, 900, 1100, 1201}, {7, 900, 1000, 1200, 1999}, {4, 1000, 1000, 1200, 1201}};
    for (const Case& c : cases) {
        Free();
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = c.phys;
        g_MyInfoState.m_lField22 = g_MyInfoState.m_lField23 = c.magic;
        ASSERT_TRUE(Execute(Record(c.id, {{5, 0.0f}, {5, 110.0f}, {5, 120.0f}, {5, 2.0f}}))) << c.id;
        EXPECT_EQ(stage->m_nSkillDamage, c.damage) << c.id << " " << c.phys << " " << c.magic;
        EXPECT_EQ(me.m_sSkillEffectKind, c.effect) << c.id;
        EXPECT_EQ(me.m_nSpellState, 1) << c.id;
        EXPECT_EQ(me.m_byRangeStep, 2) << c.id;
    }
}

TEST_F(SkillExecution, AChargeReleaseSpendsTheMarksEvenWhenTheFreeCheckRefuses) {
    CGUIDialog marks(70820);
    for (int i = 0; i < 3; ++i) marks.AddStatic(70823 + i, 0, 0, nullptr, 0, false);
    // The manager holds a pointer to this local dialog, so it has to be removed before the test
    // returns.
    g_GUIManager.m_Dialogs.Add(&marks);
    auto shown = [&] {
        int n = 0;
        for (int i = 0; i < 3; ++i) n += marks.GetStatic(70823 + i)->GetVisible();
        return n;
    };
    const SkillDataRec rec = Record(9, {{5, 150.0f}, {5, 120.0f}, {5, 2.0f}, {5, 0.0f}, {5, 6.0f}});
    // The two effect kinds follow the charges: 3 charges give 1903 and 1906, 1 charge 1901 and
    // 1904. In the last case a running step refuses the strike, yet the three marks are gone.
    struct Case {
        int charges;
        int busy;
        bool done;
        int first, second;
    } cases[] = {{3, 0, true, 1903, 1906}, {1, 0, true, 1901, 1904}, {3, 4, false, 0, 0}};
    for (const Case& c : cases) {
        Free();
        me.m_sSkillEffectKind = me.m_sSkillTargetEffectKind = 0;
        for (int i = 0; i < 3; ++i) marks.GetStatic(70823 + i)->SetVisible(true);
        g_MyInfoState.m_nPipCount = c.charges;
        g_MyInfoState.m_nFrameCountdown2 = 0;
        int cap = 0;
        _SKILL_INFO* l = g_MyInfoState.SkillList(1, &cap);
        l[0].nSkillID = 9, l[0].cLevel = 1;
        me.m_nMotionState = c.busy;
        EXPECT_EQ(Execute(rec), c.done) << c.charges << " " << c.busy;
        EXPECT_EQ(shown(), 3 - c.charges) << c.charges << " " << c.busy;
        EXPECT_EQ(me.m_sSkillEffectKind, c.first);
        EXPECT_EQ(me.m_sSkillTargetEffectKind, c.second);
        if (c.done) {
            // The 1500 comes from row 0 at 150 percent; row 1 at 120 would have given 1200.
            EXPECT_EQ(stage->m_nSkillDamage, 1500) << "the physical roll with row 0";
            EXPECT_EQ(me.m_fSkillValue, 6.0f);
        }
    }
    // Without charges: the notice.
    Free();
    ClearLines();
    g_MyInfoState.m_nPipCount = 0;
    g_MyInfoState.m_nFrameCountdown2 = 0;
    EXPECT_FALSE(Execute(rec));
    EXPECT_TRUE(HasLine(160007, 255, 0, 0, 1500));
    g_GUIManager.m_Dialogs.Remove(g_GUIManager.m_Dialogs.IndexOf(&marks));
}

TEST_F(SkillExecution, AToggleStartsItselfSends118AndReportsFalse) {
    // The start is sent as a request, which LastRequest can read back only over a connection.
    Connect();
    const SkillDataRec rec = Record(3, {{5, 0.0f}, {5, 0.0f}, {5, 5.0f}});
    me.SetPos(1000, 60);
    // Execute answers false whether or not the toggle starts, so the skill record has to tell the
    // two apart. At y 60 it stays off, at y 61 it goes on.
    EXPECT_FALSE(Execute(rec));
    EXPECT_FALSE(skill.bValue3) << "y 60 is outside";
    me.SetPos(1000, 61);
    EXPECT_FALSE(Execute(rec));
    EXPECT_TRUE(skill.bValue3);
    EXPECT_EQ(skill.nCoolTime, 80);
    EXPECT_EQ(skill.nBuffTime, 200);
    EXPECT_EQ(me.m_nSpellState, 3);
    const auto r = LastRequest(1, 118, 32, 0x0102);
    EXPECT_EQ(r[12], 1);
    EXPECT_EQ(r[13], 0);
    // Already on: nothing more.
    me.m_nSpellState = 0;
    // The cooldown is cleared so that being on is the one reason left to refuse. Execute would
    // build a new record that is off, hence the direct call.
    skill.nCoolTime = 0;
    EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(3), 1, 0, 0));
    EXPECT_EQ(me.m_nSpellState, 0);
    // In condition 2 the notice.
    skill.bValue3 = false;
    me.m_chCondition = 2;
    EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(3), 1, 0, 0));
    EXPECT_TRUE(HasLine(1090103, 0, 255, 0, 1000));
    me.m_chCondition = 0;
}

TEST_F(SkillExecution, Skills1And114SwitchTheirFirstActiveBarSlotAndAreNeverCarriedOut) {
    fixture::BuffBarHolder bar(18609);
    // The shown ids are laid out from 18610 upwards: in {0, 7, 1, 114} skill 1 stands on 18612.
    // Slots run from 18611 to 18616, so the eighth entry, on 18617, is out of reach.
    struct Case {
        const char* what;
        int32_t id;
        std::initializer_list<int> shown;  // from the check box 18610 on
        int switched;                      // the control whose display value flips; 0 none
    } cases[] = {
        {"1 in the second slot", 1, {0, 7, 1, 114}, 18612},
        {"114 in the third slot", 114, {0, 7, 1, 114}, 18613},
        {"the first of two slots", 1, {0, 1, 5, 1}, 18611},
        {"the last slot", 114, {0, 2, 3, 4, 5, 6, 114}, 18616},
        {"only past the last slot", 1, {0, 2, 3, 4, 5, 6, 7, 1}, 0},
        {"only on the check box", 1, {1, 7}, 0},
        {"not shown", 114, {0, 7, 1}, 0},
    };
    for (const Case& c : cases) {
        bar.Show(c.shown);
        const SkillDataRec rec = Record(c.id, {});
        skillrec::Load({rec});
        _SKILL_INFO& one = fixture::SkillAt(0, 0, 1, 1, false);
        // A value that is neither 0 nor 255, so that a switched slot stands out and an untouched
        // one is seen to be untouched.
        for (int& a : g_anToggleIconAlpha) a = 100;
        // No checks at all: a cooldown and a running step do not hold the switch back.
        skill = _SKILL_INFO();
        skill.nSkillID = c.id;
        skill.cLevel = 1;
        skill.nCoolTime = 9;
        me.m_nMotionState = 4;
        EXPECT_FALSE(stage->ExecuteSkill(&skill, g_M000011Tbl.Find(c.id), 1, 0, 0)) << c.what;
        for (int control = 18611; control <= 18616; ++control)
            EXPECT_EQ(g_anToggleIconAlpha[control - 18610], control == c.switched ? 255 : 100)
                << c.what << " control " << control;
        // Skill 1's own record follows its switch.
        EXPECT_EQ(one.bValue3, c.id == 1 && c.switched != 0) << c.what;
        EXPECT_EQ(me.m_nMotionState, 4) << c.what;
        EXPECT_FALSE(stage->m_bSkillDone) << c.what;
    }
    for (int& a : g_anToggleIconAlpha) a = 0;
}

TEST_F(SkillExecution, Request113Sends98AndReportsFalse) {
    Connect();
    g_MyInfoState.m_cFaction = 0;
    // The request needs a full gauge, 10 of 10; the 9 of 10 further down gives the notice instead.
    g_MyInfoState.m_sGauge = g_MyInfoState.m_sGaugeMax = 10;
    EXPECT_FALSE(Execute(Record(113, {})));
    const auto r = LastRequest(1, 98, 16, 0x0102);
    // The low byte comes first in both numbers: 0x62 0x00 is request 98 and 0x10 0x00 its length
    // of 16 bytes. The last four bytes, checked next, are zero.
    EXPECT_EQ(std::vector<uint8_t>(r.begin(), r.begin() + 8),
              (std::vector<uint8_t>{0x05, 0x01, 0x62, 0x00, 0x10, 0x00, 0x77, 0x01}));
    EXPECT_EQ(std::vector<uint8_t>(r.begin() + 12, r.end()), std::vector<uint8_t>(4, 0));
    EXPECT_EQ(me.m_nSpellState, 2);
    EXPECT_EQ(DevLines().size(), 1u) << "only the roll's line: the case ends before the closing line";
    // A gauge not full: the notice.
    Free();
    g_MyInfoState.m_sGauge = 9;
    EXPECT_FALSE(Execute(Record(113, {})));
    EXPECT_TRUE(HasLine(1081008, 255, 50, 50, 1800));
}

TEST_F(SkillExecution, TheProtectionInPlayerCombatOnlyOnTheArenas) {
    struct Case {
        int theme, stage;
        bool combat, done;
    } cases[] = {{110, 68, true, true}, {110, 69, true, false}, {10, 63, true, true}, {2, 1, false, true}};
    for (const Case& c : cases) {
        Free();
        ClearLines();
        // The previous round may have left the protection on, which would refuse this one for
        // another reason.
        g_MyInfoState.m_bProtected = false;
        g_nTheme = c.theme, g_nStage = c.stage;
        stage->m_bPlayerCombat = c.combat;
        EXPECT_EQ(Execute(Record(1001, {})), c.done) << c.theme << "/" << c.stage;
        EXPECT_EQ(g_MyInfoState.m_bProtected, c.done);
        EXPECT_EQ(HasLine(1065057, 0, 255, 0, 1000), !c.done) << c.theme << "/" << c.stage;
    }
    // The last round left the protection on, and that alone refuses a second cast.
    EXPECT_FALSE(Execute(Record(1001, {}))) << "already protected";
    g_nAccountGrade = 0;
    g_MyInfoState.m_bProtected = false;
    EXPECT_FALSE(Execute(Record(1001, {}))) << "grade 0";
}

TEST_F(SkillExecution, JobLine3StrikesAndCasts) {
    const SkillDataRec strike = Record(31101, {{5, 0.0f}, {5, 150.0f}, {5, 3.9f}});
    EXPECT_FALSE(Execute(strike, 1, 1)) << "cooldown 1";
    ASSERT_TRUE(Execute(strike, 1, 0));
    EXPECT_EQ(me.m_byRangeStep, 3);
    EXPECT_EQ(me.m_nMotionState, 2);
    EXPECT_EQ(me.m_sSkillEffectKind, 1236);
    // Row 2 serves twice: cut to 3 as the reach and whole as 3.9 in the skill value.
    EXPECT_EQ(me.m_fSkillValue, 3.9f);
    EXPECT_EQ(me.GetAttackDamage(), 1500);
    // The second job must match.
    Free();
    g_MyInfoState.m_cJob2 = 4;
    EXPECT_FALSE(Execute(strike));
    g_MyInfoState.m_cJob2 = 0;
    // 31104 needs the player still; 31103 is refused only in jump kind 2.
    struct Case {
        int32_t id;
        int jump;
        bool done;
    } jumps[] = {{31104, 0, true}, {31104, 1, false}, {31104, 2, false}, {31103, 1, true}, {31103, 3, true},
                 {31103, 2, false}};
    for (const Case& c : jumps) {
        Free();
        // Set after Free, which clears this state.
        me.m_nRideState = c.jump;
        EXPECT_EQ(Execute(Record(c.id, {{5, 0.0f}, {5, 100.0f}, {5, 1.0f}, {5, 1.0f}})), c.done)
            << c.id << " jump " << c.jump;
    }
    // A self cast: the cast step, no damage handed over.
    Free();
    // A marker: a strike would replace it with 1000, so the 7 found afterwards shows that the cast
    // hands over no damage.
    me.SetAttackDamage(7);
    ASSERT_TRUE(Execute(Record(31105, {{5, 0.0f}, {5, 100.0f}})));
    EXPECT_EQ(me.m_nSpellState, 2);
    EXPECT_EQ(me.m_nMotionState, 0);
    EXPECT_EQ(me.m_sSkillEffectKind, 2507);
    EXPECT_EQ(me.m_chSkillSpawnMode, 2);
    EXPECT_EQ(me.GetAttackDamage(), 7);
}

}  // namespace
