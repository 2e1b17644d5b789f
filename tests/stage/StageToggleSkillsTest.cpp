// Toggle skills: the transformation flag's suspension with its icon swaps, the cancel of running
// toggles one by one or all at once, and the second icon bar's slot toggle.
#include <algorithm>
#include <tuple>
#include <vector>

#include "IconBarsFixture.h"
#include "support/StageRulesSkills.h"

using fixture::SkillAt;

namespace {

// Places skill records with SkillAt, runs one of the stage's toggle calls and reads back what
// changed: the running flag bValue3, the icons in the bars and, for the cancel, the player's hit
// fields. The suspension and the cancel both depend on m_bAltSkillSet, so a test sets that flag
// before the call. SetUp loads the table records of the skills used and selects theme 2, so the
// theme 0 behaviour appears only where a test asks for it. Much of this state is global, which is
// why tests begin from known values and TearDown clears the icon display values.
class ToggleSkills : public barsfix::IconBarsTest {
protected:
    void SetUp() override {
        IconBarsTest::SetUp();
        g_nTheme = 2, g_nStage = 1;
        ASSERT_TRUE(fixture::LoadSkillKinds({{1, 4}, {3, 5}, {21103, 6}, {21104, 7}, {21204, 7}, {40001, 8},
                                             {114, 9}, {103, 10}, {108, 11}, {51101, 12}}));
    }
    void TearDown() override {
        for (int& a : g_anToggleIconAlpha) a = 0;
        IconBarsTest::TearDown();
    }
    // Controls are looked up by id, 18610 for the first and one more for each next one. The ids
    // are sorted, so a comparison says which icons are in the bar and not where they stand.
    std::vector<int> ToggleIcons() {
        std::vector<int> ids;
        for (int i = 0; i < toggle.Dialog().GetControlCount(); ++i)
            if (const CGUISlot* s = toggle.Dialog().GetSlot(18610 + i)) ids.push_back(s->m_nShownId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(ToggleSkills, TheTransformationFlagSwapsTheSuspendedToggles) {
    _SKILL_INFO& stance = SkillAt(2, 0, 21103, 3, true);
    _SKILL_INFO& guard = SkillAt(4, 1, 40001, 2, true);
    _SKILL_INFO& one = SkillAt(0, 2, 1, 5, true);
    // 114 starts stopped because it runs the other way round: setting the flag starts it and
    // clearing the flag stops it.
    _SKILL_INFO& formed = SkillAt(6, 3, 114, 1, false);
    _SKILL_INFO& other = SkillAt(2, 4, 22222, 1, true);  // no toggle of a family
    for (int id : {21103, 40001, 1}) stage->AddIconBar2Icon(id);
    buffs.Show({21103});
    // Both the bar and its icon are hidden first, so the visibility checks below can pass only if
    // the suspension showed them again.
    buffs.Dialog().SetVisible(false);
    buffs.Dialog().GetControlAt(0)->SetVisible(false);

    g_MyInfoState.m_bAltSkillSet = 1;
    stage->ApplyToggleSuspension();
    EXPECT_FALSE(stance.bValue3);
    EXPECT_FALSE(guard.bValue3);
    EXPECT_FALSE(one.bValue3);
    EXPECT_TRUE(formed.bValue3);
    EXPECT_TRUE(other.bValue3);
    EXPECT_EQ(stage->m_bSkillOneOn, 0);
    EXPECT_EQ(ToggleIcons(), (std::vector<int>{114}));
    // The buff bar is shown again with every icon.
    EXPECT_TRUE(buffs.Dialog().IsVisible());
    EXPECT_TRUE(buffs.Dialog().GetControlAt(0)->GetVisible());

    // Nothing in the test restarts the three records in between, so their running flags and icons
    // come back through this second call alone.
    g_MyInfoState.m_bAltSkillSet = 0;
    stage->ApplyToggleSuspension();
    EXPECT_TRUE(stance.bValue3);
    EXPECT_TRUE(guard.bValue3);
    EXPECT_TRUE(one.bValue3);
    EXPECT_FALSE(formed.bValue3);
    EXPECT_EQ(stage->m_bSkillOneOn, 1);
    EXPECT_EQ(ToggleIcons(), (std::vector<int>{1, 21103, 40001}));
}

TEST_F(ToggleSkills, TheCancelStopsTheFirstRunningToggleOrAllOfThem) {
    struct Case {
        const char* what;
        bool transformed, all;
        // (list, index, id) of the records, all running; which stay running afterwards.
        std::vector<std::tuple<int, int, int>> records;
        std::vector<bool> running;
    };
    // With 21104 and 21204 both running, a plain cancel stops the one at index 0 and leaves the
    // other, while a cancel of all stops both. Priority does not follow the order in which a row
    // places its records: skill 3 goes before a stance in list 2, and that stance before 51101 in
    // list 11. In the transformed form skill 3 keeps running even when all are cancelled.
    const Case cases[] = {
        {"two stances, the first only", false, false, {{2, 0, 21104}, {2, 1, 21204}}, {false, true}},
        {"two stances, all", false, true, {{2, 0, 21104}, {2, 1, 21204}}, {false, false}},
        {"skill 3 comes before the stances", false, false, {{2, 0, 21104}, {0, 5, 3}}, {true, false}},
        {"then the stances before the forms", false, false, {{11, 0, 51101}, {2, 3, 21104}}, {true, false}},
        {"the first family's stance is no cancel's", false, true, {{2, 0, 21103}}, {true}},
        {"transformed: 103 and 108 of list 6", true, false, {{6, 2, 108}, {6, 1, 103}, {0, 0, 3}}, {true, false, true}},
        {"transformed, all", true, true, {{6, 2, 108}, {6, 1, 103}, {0, 0, 3}}, {false, false, true}},
    };
    for (const Case& c : cases) {
        // The reset comes before the flag and the records of the row, so no case builds on the one
        // before it.
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bAltSkillSet = c.transformed ? 1 : 0;
        std::vector<_SKILL_INFO*> recs;
        for (const auto& [list, index, id] : c.records) {
            recs.push_back(&SkillAt(list, index, id, 3, true));
            // A value other than 0 makes it visible that stopping a toggle also clears this field.
            recs.back()->nValue7 = 9;
        }
        stage->CancelToggleSkills(c.all);
        for (size_t i = 0; i < recs.size(); ++i) {
            EXPECT_EQ(recs[i]->bValue3, c.running[i]) << c.what << " record " << i;
            if (!c.running[i]) { EXPECT_EQ(recs[i]->nValue7, 0) << c.what << " record " << i; }
        }
    }
}

// Both stances stop, but SetUp loads a table record for 21104 only. The removal of icons depends
// on that record, so the buff icon of 21304 outlives its toggle.
TEST_F(ToggleSkills, AStoppedToggleLosesItsIconsUnlessItHasNoTableRecord) {
    SkillAt(2, 0, 21104, 3, true);
    _SKILL_INFO& bare = SkillAt(2, 1, 21304, 3, true);  // a stance without a table record
    buffs.Show({21104});
    states.Show({21104});
    stage->AddBuffIcon(21304, 100);
    stage->CancelToggleSkills(true);
    EXPECT_FALSE(buffs.Shows(21104));
    EXPECT_FALSE(states.Shows(21104));
    EXPECT_FALSE(bare.bValue3);
    EXPECT_TRUE(buffs.Shows(21304));
}

TEST_F(ToggleSkills, TheCancelNeedsAMapAndEndsARunningGuardOnTheme0) {
    _SKILL_INFO& stance = SkillAt(2, 0, 21104, 3, true);
    // Without a map the cancel leaves even a running stance alone. The map is put back for the
    // second half, which needs the cancel to do its work.
    project->m_pMap = nullptr;
    stage->CancelToggleSkills(true);
    EXPECT_TRUE(stance.bValue3);
    project->m_pMap = &map;

    g_nTheme = 0;
    // The stance is stopped by hand, so the cancel finds no toggle and the change in the hit
    // fields can only come from the theme 0 rule.
    stance.bValue3 = false;
    me.m_nHitState = 3;
    me.SetAttackDamage(40);
    me.m_nHitDamage = 12;
    // Starts at 0 because ending the guard sets it to 1, while the other three fields go to 0.
    me.m_bHitAttackFlag = 0;
    stage->CancelToggleSkills(false);
    EXPECT_EQ(me.m_nHitState, 0);
    EXPECT_EQ(me.GetAttackDamage(), 0);
    EXPECT_EQ(me.m_nHitDamage, 0);
    EXPECT_EQ(me.m_bHitAttackFlag, 1);
    // Elsewhere the guard stays while no toggle stops.
    g_nTheme = 2;
    me.m_nHitState = 3;
    stage->CancelToggleSkills(false);
    EXPECT_EQ(me.m_nHitState, 3);
}

TEST_F(ToggleSkills, ASecondBarSlotFlipsItsToggleAndItsDisplayValue) {
    _SKILL_INFO& stance = SkillAt(2, 0, 21103, 3, false);
    _SKILL_INFO& guard = SkillAt(4, 0, 40001, 3, true);
    // The position in this list is the control's offset from 18610: 18611 holds 21103, 18612 holds
    // 40001, and 18616 and 18617 hold 21103 again.
    toggle.Show({0, 21103, 40001, 21103, 21103, 21103, 21103, 21103});
    struct Case {
        int control;
        int before, after;
    };
    // Control 18611 turns 100 into 255 and 255 back into 100. Control 18616 turns 7 into 100, and
    // 18617 stays at 100 where 18611 would have gone to 255.
    const Case cases[] = {{18611, 100, 255}, {18611, 255, 100}, {18616, 7, 100}, {18617, 100, 100}};
    for (const Case& c : cases) {
        const int index = c.control - 18610;
        g_anToggleIconAlpha[index] = c.before;
        stage->UseIconBar2Toggle(c.control);
        EXPECT_EQ(g_anToggleIconAlpha[index], c.after) << c.control << " from " << c.before;
    }
    // Four uses of 21103: back where it started.
    EXPECT_FALSE(stance.bValue3);
    stage->UseIconBar2Toggle(18612);
    EXPECT_FALSE(guard.bValue3);
    // A control the bar lacks changes nothing.
    stage->UseIconBar2Toggle(18630);
    EXPECT_FALSE(guard.bValue3);
}

TEST_F(ToggleSkills, TheSelectedSkillFlipsOnlyWhenItsSlotWasArmedForIt) {
    _SKILL_INFO& selected = SkillAt(0, 3, 3, 4, false);
    // Both values are set so that the unarmed use can be seen to clear them although it does not
    // flip the skill.
    selected.nBuffTime = 30;
    selected.nValue7 = 8;
    g_MyInfoState.m_nCurrentSkillID = 3;
    toggle.Show({0, 3});
    stage->m_bToggleArmed = 0;
    stage->UseIconBar2Toggle(18611);
    EXPECT_EQ(stage->m_bToggleSameSkill, 0);
    EXPECT_FALSE(selected.bValue3);
    EXPECT_EQ(selected.nBuffTime, 0);
    EXPECT_EQ(selected.nValue7, 0);
    // Once armed, the same use marks the skill as the selected one, flips it and clears the
    // arming, so a further flip needs the slot armed again.
    stage->m_bToggleArmed = 1;
    stage->UseIconBar2Toggle(18611);
    EXPECT_EQ(stage->m_bToggleSameSkill, 1);
    EXPECT_TRUE(selected.bValue3);
    EXPECT_EQ(stage->m_bToggleArmed, 0);
    // Without a local player the flip does nothing.
    stage->m_pMyPlayer = nullptr;
    // Armed again, so the missing player is the one thing that can hold the flip back.
    stage->m_bToggleArmed = 1;
    stage->UseIconBar2Toggle(18611);
    EXPECT_TRUE(selected.bValue3);
}

}  // namespace
