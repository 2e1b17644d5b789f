// The helper tips from a helpsay.etb of our writer: each block's conditions, the show-once rule
// by the last shown id, the list walks that show, stop or hide as they meet the named skills,
// the item conditions of the inventory pages, the tips setting and the empty record.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "data/PetData.h"
#include "game/MyInfoState.h"
#include "stage/HelperTips.h"
#include "stage/MyStage.h"
#include "support/FixtureDir.h"
#include "support/HelpSayWriter.h"
#include "support/MyInfoStateReset.h"

namespace {

using fixture::HelpTip;
// The letters are the columns of a tip row, A = 0 up to P = 15, and index both HelpTip::v and
// HelpSayRow::values, so their order must not change.
enum { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P };

// Shown() accepts only row 5, so a match on one of the five rows before it fails a test. kSkill in
// K or M makes the next cell a skill id; kItem in K, M or O makes it an item id.
constexpr int kRow = 5, kClass = 3, kSkill = 9, kItem = 4;

class HelperTips : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is global and outlives a test, so a row left by an earlier one could match
        // here.
        for (HelpSayRow& r : g_HelpSayTable) r = HelpSayRow{};
        fixture::ResetMyInfoState();
        g_MyInfoState.m_byLevel = 10;
        g_MyInfoState.m_cJob1 = kClass;
        g_MyInfoState.m_cJob2 = 1;
        g_MyInfoState.m_cField04 = 0;
        g_bHelperOn = 1;
        g_nHelperHint = -1;
        // The rule 8 cases name this map in H and I: theme 2, stage 5 matches, stage 6 does not.
        g_nTheme = 2, g_nStage = 5;
        stage = std::make_unique<MyStage>();
    }
    void TearDown() override {
        for (HelpSayRow& r : g_HelpSayTable) r = HelpSayRow{};
        fixture::ResetMyInfoState();
        g_bHelperOn = 1;
        g_nHelperHint = -1;
        g_nTheme = g_nStage = 0;
    }
    // The tip as row kRow of the file, the rows before it empty; read as the start-up reads it.
    void Load(const HelpTip& tip) {
        std::vector<HelpTip> rows(kRow);
        // Clears A, C and D to P; B keeps the value HelpTip gives it.
        for (HelpTip& r : rows) r.v[0] = 0, r.v[2] = 0, std::fill(r.v + 3, r.v + 16, 0);
        rows.push_back(tip);
        // The manager may end with this call, because the rows land in the global table that
        // CheckHelperTips reads later.
        CItemManager items;
        ASSERT_TRUE(items.LoadHelpSay(dir.Write("helpsay.etb", fixture::WriteHelpSay(rows)).u16string().c_str()));
        // Proves the tip sits at index kRow. A failed ASSERT leaves only Load, not the calling
        // test, which then runs on with whatever the table holds.
        ASSERT_EQ(g_HelpSayTable[kRow].values[A], tip.v[A]);
    }
    // Writes the ids to the front of the list in the given order, which matters because the walks
    // stop or show by the entry they meet first. Entries after the last id keep their old values,
    // and the ids must fit the list's capacity.
    static void Learn(int list, std::initializer_list<int> ids) {
        int capacity = 0;
        _SKILL_INFO* entries = g_MyInfoState.SkillList(list, &capacity);
        int i = 0;
        for (int id : ids) entries[i++].nSkillID = id;
    }
    // A fresh call: the helper hidden and nothing current.
    void Check() {
        // Only the stage's own state is reset. g_nHelperHint stays as it was, so a second Check()
        // in a test still meets the show-once rule; tests that want a fresh tip set it to -1
        // themselves.
        stage->m_bHelperTipShown = 0;
        stage->m_nHelperTip = -1;
        stage->m_nHelperTipFrames = 0;
        stage->CheckHelperTips();
    }
    bool Shown() const { return stage->m_bHelperTipShown == 1 && stage->m_nHelperTip == kRow; }

    fixture::FixtureDir dir{"helpsay"};
    std::unique_ptr<MyStage> stage;
};

// Lays the given cells over the defaults of fixture::Tip. The 77 is the id that g_nHelperHint
// holds once the tip has been shown.
HelpTip With(std::initializer_list<std::pair<int, int>> cells) {
    HelpTip t = fixture::Tip(77, u"a tip");
    for (const auto& [column, value] : cells) t.v[column] = value;
    return t;
}

TEST_F(HelperTips, ALevelExactTipShowsOnceAtItsLevel) {
    Load(With({{C, 10}, {E, 1}}));
    Check();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(stage->m_nHelperTipFrames, 1200);
    EXPECT_EQ(g_nHelperHint, 77);
    Check();
    EXPECT_FALSE(Shown()) << "shown once by the last shown id";
    // Switched on again (the last shown id forgotten) it shows once more; another level never.
    g_nHelperHint = -1;
    // One level above C = 10 is enough to fail, although the tip is fresh again: this rule
    // compares for equality, not for a minimum.
    g_MyInfoState.m_byLevel = 11;
    Check();
    EXPECT_FALSE(Shown());
    g_MyInfoState.m_byLevel = 10;
    // Level and hint would now let the tip show, so the switch alone holds it back. The blocked
    // call must not record the tip either, or the last Check() below would find it already shown.
    g_bHelperOn = 0;
    Check();
    EXPECT_FALSE(Shown()) << "tips off";
    g_bHelperOn = 1;
    Check();
    EXPECT_TRUE(Shown());
}

TEST_F(HelperTips, TheBlocksTestTheirConditions) {
    struct Case {
        const char* what;
        HelpTip tip;
        // A plain function pointer, so the lambdas capture nothing and can change only globals,
        // which is where the player's state lives.
        void (*player)();
        bool shown;
    } cases[] = {
        {"rule 1: any class", With({{C, 10}, {E, 1}}), [] {}, true},
        {"rule 1: another job step", With({{C, 10}, {E, 2}}), [] {}, false},
        {"rule 2: the class", With({{C, 10}, {D, kClass}, {E, 1}}), [] {}, true},
        {"rule 2: another class", With({{C, 10}, {D, kClass + 1}, {E, 1}}), [] {}, false},
        {"rule 1 needs G to be -1", With({{C, 10}, {E, 1}, {G, 0}}), [] {}, false},
        {"rule 3 without skill conditions", With({{C, 10}, {D, kClass}, {E, 1}, {J, 0}}), [] {}, true},
        {"rule 3 above level 40: the pair of list 2", With({{B, 0}, {C, 50}, {D, kClass}, {E, 1}, {J, 0}, {K, kSkill}, {L, 600}}),
         [] {
             // Level and skill are both needed: the next case has level 50 without skill 600 and
             // stays hidden. Skill 600 is the second entry here, so the search has to go past the
             // first.
             g_MyInfoState.m_byLevel = 50;
             Learn(2, {5, 600});
         },
         true},
        {"rule 3 above level 40, L not learned", With({{C, 50}, {D, kClass}, {E, 1}, {J, 0}, {K, kSkill}, {L, 600}}),
         [] { g_MyInfoState.m_byLevel = 50; }, false},
        {"rule 4: the third job byte set", With({{C, 10}, {E, 1}, {F, 1}, {J, 0}}), [] { g_MyInfoState.m_cField04 = 2; }, true},
        {"rule 4: no third job", With({{C, 10}, {E, 1}, {F, 1}, {J, 0}}), [] {}, false},
        {"rule 5: the class and the third job", With({{C, 10}, {D, kClass}, {E, 1}, {F, 1}, {J, 0}}),
         [] { g_MyInfoState.m_cField04 = 1; }, true},
        {"rule 6: K not 9, M -1", With({{C, 10}, {D, kClass}, {E, 2}, {J, 0}}), [] {}, true},
        {"rule 6: walk-once stops at L first", With({{C, 10}, {D, kClass}, {E, 2}, {J, 0}, {K, kSkill}, {L, 300}}),
         [] { Learn(1, {300}); }, false},
        {"rule 6: walk-once shows on another entry", With({{C, 10}, {D, kClass}, {E, 2}, {J, 0}, {K, kSkill}, {L, 300}}),
         [] { Learn(1, {12, 300}); }, true},
        {"rule 6: walk-stop keeps what it showed", With({{C, 10}, {D, kClass}, {E, 2}, {J, 0}, {K, kSkill}, {L, 300}, {M, kSkill}, {N, 301}}),
         [] { Learn(1, {12, 300}); }, true},
        {"rule 7: a first or second job step", With({{C, 10}, {D, kClass}, {E, 3}, {J, 0}}), [] { g_MyInfoState.m_cJob2 = 0; }, true},
        {"rule 7: the third step is past it", With({{C, 10}, {D, kClass}, {E, 3}, {J, 0}}), [] { g_MyInfoState.m_cJob2 = 2; }, false},
        {"rule 8: on its map at any level up to C", With({{B, 1}, {C, 30}, {E, 1}, {H, 2}, {I, 5}}), [] {}, true},
        {"rule 8: another map", With({{B, 1}, {C, 30}, {E, 1}, {H, 2}, {I, 6}}), [] {}, false},
        {"rule 8: above its level", With({{B, 1}, {C, 9}, {E, 1}, {H, 2}, {I, 5}}), [] {}, false},
        {"rule 9: three items on page 4",
         With({{B, 1}, {C, 30}, {E, 1}, {J, 0}, {K, kItem}, {L, 501}, {M, kItem}, {N, 502}, {O, kItem}, {P, 503}}),
         [] {
             // Page 4 is index 3. The items lie in slots 0, 7 and 71 in another order than L, N
             // and P name them, so each has to be searched for over the page.
             g_MyInfoState.m_aInven[3][0].nItemID = 503;
             g_MyInfoState.m_aInven[3][7].nItemID = 501;
             g_MyInfoState.m_aInven[3][71].nItemID = 502;
         },
         true},
        {"rule 9: one missing",
         With({{B, 1}, {C, 30}, {E, 1}, {J, 0}, {K, kItem}, {L, 501}, {M, kItem}, {N, 502}, {O, kItem}, {P, 503}}),
         [] {
             g_MyInfoState.m_aInven[3][7].nItemID = 501;
             g_MyInfoState.m_aInven[3][71].nItemID = 502;
         },
         false},
        {"rule 9: the items on another page",
         With({{B, 1}, {C, 30}, {E, 1}, {J, 0}, {K, kItem}, {L, 501}, {M, kItem}, {N, 501}, {O, kItem}, {P, 501}}),
         [] { g_MyInfoState.m_aInven[0][0].nItemID = 501; }, false},
        {"rule 11: none of the skills learned", With({{B, 1}, {C, 30}, {D, kClass}, {E, 2}, {J, 0}, {K, kSkill}, {L, 40}, {M, kSkill}, {N, 41}}),
         [] { Learn(2, {7}); }, true},
        {"rule 11: L learned first", With({{B, 1}, {C, 30}, {D, kClass}, {E, 2}, {J, 0}, {K, kSkill}, {L, 40}, {M, kSkill}, {N, 41}}),
         [] { Learn(2, {40}); }, false},
        {"rule 12: the third step's tip", With({{B, 1}, {C, 30}, {D, kClass}, {E, 3}, {J, 0}, {K, kSkill}, {L, 40}, {M, kSkill}, {N, 41}}),
         [] { Learn(2, {7}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::ResetMyInfoState();
        // The reset above wipes what SetUp chose, so the default player is set again before
        // player() changes parts of it.
        g_MyInfoState.m_byLevel = 10, g_MyInfoState.m_cJob1 = kClass, g_MyInfoState.m_cJob2 = 1, g_MyInfoState.m_cField04 = 0;
        // Every case uses id 77; without this the first tip shown would silence the later ones
        // that obey the show-once rule.
        g_nHelperHint = -1;
        c.player();
        Load(c.tip);
        Check();
        EXPECT_EQ(Shown(), c.shown);
        // A tip that stays hidden in these cases must also leave the hint at -1, which catches one
        // that was shown and then hidden again.
        EXPECT_EQ(g_nHelperHint, c.shown ? 77 : -1);
    }
}

TEST_F(HelperTips, TheWalksHideWhenTheyMeetTheNamedSkill) {
    // Both named skills are set, L = 500 and N = 501, so each list below decides which of them the
    // walk meets.
    const HelpTip rule3 = With({{C, 30}, {D, kClass}, {E, 1}, {J, 0}, {K, kSkill}, {L, 500}, {M, kSkill}, {N, 501}});
    g_MyInfoState.m_byLevel = 30;
    Load(rule3);
    // Skill L learned: the walk shows for the entries before it, then hides the helper.
    Learn(1, {11, 12, 500});
    Check();
    // Entries 11 and 12 show the tip and record 77, then 500 hides the helper. The hint therefore
    // says shown although nothing is visible at the end.
    EXPECT_EQ(stage->m_bHelperTipShown, 0);
    EXPECT_EQ(g_nHelperHint, 77) << "shown on the way";
    // Without L or N every entry shows it again.
    g_MyInfoState.ClearSkillLists();
    // The hint is still 77 from the walk before, so this also shows that the rule's plain entries
    // ignore the show-once test.
    Check();
    EXPECT_TRUE(Shown());
    // N stops the walk only while the tip is fresh; once shown, it is one more entry.
    Learn(1, {501});
    Check();
    EXPECT_TRUE(Shown());
    // With the tip fresh again, the same list ends the other way: 501 is met first and hides the
    // helper before any entry could record 77.
    g_nHelperHint = -1;
    Check();
    EXPECT_EQ(stage->m_bHelperTipShown, 0);
    EXPECT_EQ(g_nHelperHint, -1) << "hidden at the first entry";
}

TEST_F(HelperTips, TheItemTipOfPageOneShowsEvenWhenShownBefore) {
    Load(With({{B, 1}, {C, 30}, {E, 2}, {J, 1}, {K, kItem}, {L, 601}, {M, kItem}, {N, 602}}));
    g_MyInfoState.m_aInven[0][10].nItemID = 601;
    // Pretends the tip was already shown, so that only a path without the show-once test can still
    // show it.
    g_nHelperHint = 77;
    Check();
    EXPECT_TRUE(Shown()) << "item L shows without the show-once test";
    // Overwrites the same slot, so item L is gone and only N is left to match.
    g_MyInfoState.m_aInven[0][10].nItemID = 602;
    Check();
    EXPECT_FALSE(Shown()) << "item N only while fresh";
    g_nHelperHint = -1;
    Check();
    EXPECT_TRUE(Shown());
}

TEST_F(HelperTips, BothSkillsInOneEntryHideTheTipOnce) {
    Load(With({{B, 1}, {C, 30}, {D, kClass}, {E, 1}, {J, 0}, {K, kSkill}, {L, 700}, {M, kSkill}, {N, 700}}));
    Learn(1, {700});
    // Entry 700 equals both L and N. The fresh tip is recorded as 77 and hidden in the same call,
    // so the player sees nothing yet.
    Check();
    EXPECT_EQ(stage->m_bHelperTipShown, 0);
    EXPECT_EQ(g_nHelperHint, 77);
    // Once recorded the entry no longer stops the walk, which shows for every entry.
    Check();
    EXPECT_TRUE(Shown());
}

TEST_F(HelperTips, AnEmptyTableNeverMatches) {
    // Zeroes the player and the map, so that cells holding 0 would compare equal; an empty row
    // must be passed over even then.
    g_MyInfoState.m_byLevel = 0, g_MyInfoState.m_cJob1 = 0, g_MyInfoState.m_cJob2 = 0;
    g_nTheme = g_nStage = 0;
    Check();
    EXPECT_EQ(stage->m_bHelperTipShown, 0);
    EXPECT_EQ(stage->m_nHelperTip, -1);
    EXPECT_EQ(g_nHelperHint, -1);
}

}  // namespace
