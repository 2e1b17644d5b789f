// The buff, skill-state and toggle bars: where each icon lands, the times kept beside the icons,
// the bounds of the time arrays, and the flags and active levels some ids switch.
#include <vector>

#include "IconBarsFixture.h"
#include "gui/CGUICheckBox.h"
#include "support/LearnedSkills.h"

namespace {

// Adds and removes icons on the buff, skill-state and toggle bars through the stage, then reads
// the dialogs back to check order, ids, positions and widths. Icons turns a dialog into a plain
// list in control order, which is also the order of the columns in the time arrays. An add puts
// the icon at the end and a remove closes the gap, so ids and times belong to a place on the bar
// and not to a skill. The tests also follow the side effects on the player's flags, the active
// skill levels and the toggle icons' alpha, which are global or fixture state and are set up
// before use.
class IconBars : public barsfix::IconBarsTest {
protected:
    void SetUp() override {
        IconBarsTest::SetUp();
        // The check box takes index 0 of the toggle bar, so the icons there start at index 1.
        toggle.Dialog().AddCheckBox(18610, 0, -3, nullptr, 0, true, false);
        // Starts from 0, so that a 255 or 100 seen later must have been written by the stage.
        for (int& a : g_anToggleIconAlpha) a = 0;
    }
    void ResetFlags() { g_MyInfoState.m_bDetectMonsters = g_MyInfoState.m_bDetectMonstersMaster = me.m_bGuardBuff = 0; }
    struct Icon {
        int id, value, x, y;
    };
    // Copies the values out, so a list taken before a change stays as it was and has to be fetched
    // again afterwards. A control that is not a slot, such as the check box, gets the value -1.
    static std::vector<Icon> Icons(CGUIDialog& d) {
        std::vector<Icon> out;
        for (int i = 0; i < d.GetControlCount(); ++i) {
            CGUIControl* c = d.GetControlAt(i);
            const int value = c->GetType() == GUI_CONTROL_SLOT ? static_cast<CGUISlot*>(c)->m_nShownId : -1;
            out.push_back({c->m_nID, value, c->GetX(), c->GetY()});
        }
        return out;
    }
    // Row 0 holds the time that is counted down, row 1 the time the icon started with; the column
    // is the icon's place on the bar. Returning a reference lets a test write into the real array.
    int32_t (&BuffTimes())[2][27] { return g_MyInfoState.m_anBuffIcon; }
    int32_t (&StateTimes())[2][10] { return g_MyInfoState.m_anSkillStateIcon; }
};

}  // namespace

TEST_F(IconBars, BuffIconsFillRowsOfTwelveLeftwardsAndUpwards) {
    for (int i = 0; i < 25; ++i) stage->AddBuffIcon(1000 + i, 10);
    const auto icons = Icons(buffs.Dialog());
    ASSERT_EQ(icons.size(), 25u);
    struct Case {
        int index, x, y;
    };
    // Icon 11 ends the first row at x = 4 - 352 = -348; icon 12 starts again at x = 4, one row of
    // 32 higher. Icon 24 opens the third row at y = 32 - 64 = -32.
    for (const Case c : {Case{0, 4, 32}, Case{11, 4 - 32 * 11, 32}, Case{12, 4, 0}, Case{23, 4 - 32 * 11, 0},
                         Case{24, 4, -32}}) {
        EXPECT_EQ(icons[c.index].id, 18622 + c.index) << c.index;
        EXPECT_EQ(icons[c.index].value, 1000 + c.index) << c.index;
        EXPECT_EQ(icons[c.index].x, c.x) << c.index;
        EXPECT_EQ(icons[c.index].y, c.y) << c.index;
    }
    // The width grows by 24 per icon although the icons stand 32 apart and wrap into rows.
    EXPECT_EQ(buffs.Dialog().m_width, 24 * 25);
}

TEST_F(IconBars, ARepeatedBuffMovesToTheEndWithTheNewTimeAsBothTimes) {
    stage->AddBuffIcon(5, 100);
    stage->AddBuffIcon(6, 200);
    stage->AddBuffIcon(5, 300);
    const auto icons = Icons(buffs.Dialog());
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].value, 6);
    EXPECT_EQ(icons[0].id, 18622);
    EXPECT_EQ(icons[1].value, 5);
    EXPECT_EQ(icons[1].id, 18623);
    // Buff 6 has moved down to the first place and brought its 200 along in both rows; the first
    // time of buff 5, 100, is gone.
    EXPECT_EQ(BuffTimes()[0][0], 200);
    EXPECT_EQ(BuffTimes()[1][0], 200);
    EXPECT_EQ(BuffTimes()[0][1], 300);
    EXPECT_EQ(BuffTimes()[1][1], 300);
    EXPECT_EQ(buffs.Dialog().m_width, 48);
}

TEST_F(IconBars, RemovingTheFirstOfThreeShiftsTheOthersWithTheirTimes) {
    stage->AddBuffIcon(7, 10);
    stage->AddBuffIcon(8, 20);
    stage->AddBuffIcon(9, 30);
    // Makes the two rows differ, so the shift has to carry each by itself: 15 and 20 must both
    // arrive in column 0.
    BuffTimes()[0][1] = 15;  // counted down meanwhile
    stage->RemoveBuffIcon(7);
    const auto icons = Icons(buffs.Dialog());
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].id, 18622);
    EXPECT_EQ(icons[0].value, 8);
    EXPECT_EQ(icons[1].id, 18623);
    EXPECT_EQ(icons[1].value, 9);
    EXPECT_EQ(BuffTimes()[0][0], 15);
    EXPECT_EQ(BuffTimes()[1][0], 20);
    EXPECT_EQ(BuffTimes()[0][1], 30);
    EXPECT_EQ(BuffTimes()[1][1], 30);
    EXPECT_EQ(buffs.Dialog().m_width, 48);
    stage->RemoveBuffIcon(4242);  // not shown: only laid out again
    EXPECT_EQ(Icons(buffs.Dialog()).size(), 2u);
}

TEST_F(IconBars, AFullBarRefusesANewIdButStillTakesARepeatedOne) {
    for (int i = 0; i < 27; ++i) stage->AddBuffIcon(2000 + i, i + 1);
    // All 27 columns are taken, and a 28th icon would need a time column past the end of the
    // array, so the add must change nothing.
    stage->AddBuffIcon(3000, 99);
    auto icons = Icons(buffs.Dialog());
    ASSERT_EQ(icons.size(), 27u);
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(icons[i].value, 2000 + i) << i;
        EXPECT_EQ(BuffTimes()[0][i], i + 1) << i;
    }
    // The old icon of this id goes first, which frees a place, so a full bar still accepts it. It
    // returns as the last icon, and the time 2 of id 2001 moves into column 0.
    stage->AddBuffIcon(2000, 500);
    icons = Icons(buffs.Dialog());
    ASSERT_EQ(icons.size(), 27u);
    EXPECT_EQ(icons[26].value, 2000);
    EXPECT_EQ(icons[26].id, 18622 + 26);
    EXPECT_EQ(BuffTimes()[0][26], 500);
    EXPECT_EQ(BuffTimes()[0][0], 2);

    for (int i = 0; i < 10; ++i) stage->AddSkillStateIcon(4000 + i, i + 1);
    // The skill-state bar has 10 columns and refuses the eleventh id in the same way.
    stage->AddSkillStateIcon(4010, 77);
    const auto st = Icons(states.Dialog());
    ASSERT_EQ(st.size(), 10u);
    EXPECT_EQ(st[9].value, 4009);
    EXPECT_EQ(StateTimes()[0][9], 10);
}

TEST_F(IconBars, DetectionBuffsSetTheMasterFlagFromLevelTwenty) {
    struct Case {
        int id, level;
        bool inTwelfth;
        uint8_t detect, master;
    };
    // Level 20 is the lowest that sets the master flag, as the pair 19 and 20 shows. Id 10508 sets
    // only the detection flag, even at level 40.
    const Case cases[] = {{13504, 19, false, 1, 0}, {13504, 20, false, 1, 1}, {14505, 25, false, 1, 1},
                          {13505, 20, true, 1, 1},  {13505, 19, true, 1, 0},  {10508, 40, false, 1, 0}};
    for (const Case& c : cases) {
        ResetFlags();
        // Empties the learned skills first, so a level from the case before cannot decide this
        // one.
        fixture::SetLearnedSkills({});
        if (c.inTwelfth) {
            // Row index 11 is the twelfth skill list; the entry is written by hand at a chosen
            // place in it, and the loaded flag is then set here too.
            _SKILL_INFO& e = g_MyInfoState.m_aSkillList[MyInfoState::kSkillListRows[11].nOffset + 4];
            e.nSkillID = c.id;
            e.cLevel = static_cast<int8_t>(c.level);
            g_MyInfoState.m_bLoaded = true;
        } else {
            fixture::SetLearnedSkills({{c.id, c.level}});
        }
        stage->AddBuffIcon(c.id, 100);
        EXPECT_EQ(g_MyInfoState.m_bDetectMonsters, c.detect) << c.id << " " << c.level;
        EXPECT_EQ(g_MyInfoState.m_bDetectMonstersMaster, c.master) << c.id << " " << c.level;
        stage->RemoveBuffIcon(c.id);
        EXPECT_EQ(g_MyInfoState.m_bDetectMonsters, 0) << c.id;
        EXPECT_EQ(g_MyInfoState.m_bDetectMonstersMaster, 0) << c.id;
    }
}

TEST_F(IconBars, TheGuardBuffFollowsItsTime) {
    stage->AddBuffIcon(10311, 50);
    EXPECT_EQ(me.m_bGuardBuff, 1);
    // Adding the buff again with time 0 works on the flag like a removal, without RemoveBuffIcon
    // being called.
    stage->AddBuffIcon(10311, 0);
    EXPECT_EQ(me.m_bGuardBuff, 0) << "time 0 clears the flag";
    stage->AddBuffIcon(14310, 1);
    EXPECT_EQ(me.m_bGuardBuff, 1);
    stage->RemoveBuffIcon(14310);
    EXPECT_EQ(me.m_bGuardBuff, 0);
}

TEST_F(IconBars, WithoutALocalPlayerOnlyTheSenseBuffsRemovalTouchesAFlag) {
    stage->m_pMyPlayer = nullptr;
    stage->AddBuffIcon(13504, 10);
    stage->AddBuffIcon(10311, 10);
    EXPECT_EQ(g_MyInfoState.m_bDetectMonsters, 0);
    EXPECT_EQ(me.m_bGuardBuff, 0);
    // All flags are raised by hand, so a removal that wrongly cleared one would show.
    g_MyInfoState.m_bDetectMonsters = g_MyInfoState.m_bDetectMonstersMaster = me.m_bGuardBuff = 1;
    stage->RemoveBuffIcon(13504);
    stage->RemoveBuffIcon(10311);
    EXPECT_EQ(g_MyInfoState.m_bDetectMonsters, 1);
    EXPECT_EQ(g_MyInfoState.m_bDetectMonstersMaster, 1);
    EXPECT_EQ(me.m_bGuardBuff, 1);
    // This id clears the detection flag even with no local player, unlike the two removals before
    // it.
    stage->RemoveBuffIcon(11508);
    EXPECT_EQ(g_MyInfoState.m_bDetectMonsters, 0);
}

TEST_F(IconBars, SkillStateIconsSitOneWidthFurtherRightAfterARemove) {
    fixture::SetLearnedSkills({{21102, 7}});
    stage->AddSkillStateIcon(21102, 40);
    auto icons = Icons(states.Dialog());
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].id, 32101);
    EXPECT_EQ(icons[0].x, 0);
    EXPECT_EQ(StateTimes()[0][0], 40);
    EXPECT_EQ(StateTimes()[1][0], 40);
    EXPECT_EQ(g_MyInfoState.GetSkillActiveLevel(21102), 7) << "a learned skill starts";
    stage->AddSkillStateIcon(21105, 60);
    EXPECT_EQ(Icons(states.Dialog())[1].x, 32);
    stage->RemoveSkillStateIcon(21102);
    icons = Icons(states.Dialog());
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].id, 32101);
    EXPECT_EQ(icons[0].value, 21105);
    // The remaining icon is first on the bar, where an add would place it at x = 0; the layout
    // after a remove puts it at 32 instead.
    EXPECT_EQ(icons[0].x, 32);
    EXPECT_EQ(StateTimes()[0][0], 60);
    EXPECT_EQ(states.Dialog().m_width, 24);
    EXPECT_EQ(g_MyInfoState.GetSkillActiveLevel(21102), 0) << "and ends with its icon";
}

TEST_F(IconBars, TheToggleBarKeepsItsCheckBoxFirstAndDimsTheSelectedSkillWhileOff) {
    fixture::SetLearnedSkills({{1, 3}});
    int cap = 0;
    _SKILL_INFO* list0 = g_MyInfoState.SkillList(0, &cap);
    list0[0].nSkillID = 1;
    list0[0].cLevel = 3;
    // For the selected skill this field is the on/off state that picks the alpha of its icon: 100
    // while false, 255 while true.
    list0[0].bValue3 = false;
    g_MyInfoState.m_nCurrentSkillID = 1;
    stage->AddIconBar2Icon(31001);
    stage->AddIconBar2Icon(1);
    auto icons = Icons(toggle.Dialog());
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0].id, 18610);
    EXPECT_EQ(icons[0].x, 2);
    EXPECT_TRUE(static_cast<CGUICheckBox*>(toggle.Dialog().GetControlAt(0))->GetChecked());
    EXPECT_EQ(stage->m_bShowHelper, 1);
    EXPECT_EQ(icons[1].id, 18611);
    // An icon at index i sits at 5 - 32 * i, so the bar grows to the left: -27 for the first and
    // -59 for the second.
    EXPECT_EQ(icons[1].x, 5 - 32);
    EXPECT_EQ(icons[2].id, 18612);
    EXPECT_EQ(icons[2].x, 5 - 64);
    // Here the width counts 32 per control, check box included: 3 * 32 = 96.
    EXPECT_EQ(toggle.Dialog().m_width, 96);
    EXPECT_EQ(g_anToggleIconAlpha[1], 255);
    EXPECT_EQ(g_anToggleIconAlpha[2], 100) << "the selected skill is off";
    list0[0].bValue3 = true;
    // Adding 31001 again moves it behind skill 1 and works out the alphas anew, which is how the
    // changed on/off state reaches the icon.
    stage->AddIconBar2Icon(31001);
    icons = Icons(toggle.Dialog());
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[1].value, 1);
    EXPECT_EQ(icons[2].value, 31001);
    EXPECT_EQ(g_anToggleIconAlpha[1], 255) << "on again";

    // The adds left this at 1; it is cleared so that a remove setting it again would be noticed.
    stage->m_bShowHelper = 0;
    stage->RemoveIconBar2Icon(1);
    icons = Icons(toggle.Dialog());
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[1].id, 18611);
    EXPECT_EQ(icons[1].value, 31001);
    EXPECT_EQ(icons[1].x, 5 - 32);
    EXPECT_EQ(toggle.Dialog().m_width, 64);
    EXPECT_EQ(stage->m_bShowHelper, 0) << "a remove leaves the helper alone";
}

TEST_F(IconBars, HasBuffIconNeedsATableRecordAndLooksAtTheToggleAndBuffBarsOnly) {
    stage->AddBuffIcon(555, 10);
    // The icon is on the bar, but the id has no skill record, and that alone makes the answer
    // false.
    EXPECT_FALSE(stage->HasBuffIcon(555)) << "shown, but not a skill of the table";
    buffs.Show({31105});
    EXPECT_TRUE(stage->HasBuffIcon(31105));
    EXPECT_FALSE(stage->HasBuffIcon(31106));
    stage->AddIconBar2Icon(33107);
    states.Show({31206});  // gives 31206 a record, on the skill-state bar
    buffs.Show({33107});
    // Show has given 33107 its record; emptying the buff bar then leaves the toggle bar as the
    // only place where it can be found.
    buffs.Dialog().RemoveAllControls();
    EXPECT_TRUE(stage->HasBuffIcon(33107)) << "on the toggle bar";
    EXPECT_FALSE(stage->HasBuffIcon(31206)) << "the skill-state bar is not searched";
}
