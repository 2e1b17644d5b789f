// The skill-learning window's list: the open tab's skills that the player's level, jobs and
// classes allow and that the tab's skill list does not hold, by required level, each row
// "[%s%3d  %s]" with a copy of its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "stage/MyStage.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/GuiHarness.h"
#include "support/ScopedTextTables.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/CGUIListControl.h"
#include "ui/LearnSkillRowValue.h"

namespace {

struct Skill {
    int32_t id;
    uint8_t level, tab;
    uint16_t classMask, secondMask;
    std::string name;
};

class LearnSkillList : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        previous = g_pLearnSkillTbl;
        strings.emplace(std::vector<std::pair<int32_t, std::string>>{{1015556, "Lv"}}, std::vector<fixture::ChatBuffRow>{});
        d = MakeDialog(30032, 0, 0, 250, 300);
        d->AddListControl(30035, 14, 34, 216, 150, 1, nullptr, 0, 0, &list);
        ASSERT_NE(list, nullptr);
        ResetPlayer();
        g_MyInfoState.m_byLevel = 30;
    }
    void TearDown() override {
        g_pLearnSkillTbl = previous;
        delete table;
        ClearLearnSkillRows();
        strings.reset();
        ResetPlayer();
        GuiHarness::TearDown();
    }
    // The level, jobs, job flags and learned skills the list reads, and the window's tab.
    static void ResetPlayer() {
        MyInfoState& s = g_MyInfoState;
        s.m_byLevel = 0;
        s.m_cJob1 = 0;
        s.m_cJob2 = -1;
        std::fill(std::begin(s.m_abJobFlags), std::end(s.m_abJobFlags), 0);
        s.ClearSkillLists();
        g_MyStage.m_nLearnSkillTab = 2;
    }
    void Skills(const std::vector<Skill>& skills) {
        g_pLearnSkillTbl = previous;
        delete table;
        table = nullptr;
        // id, level, tab mask, class and second-class masks, three spare bytes, five texts (the
        // name first), four spare bytes: 37 bytes.
        fixture::TblWriter w({{5, "nID"}, {1, "byLevel"}, {1, "byTab"}, {3, "wClass"}, {3, "wClass2"}, {1, "a"},
                              {1, "b"}, {1, "c"}, {7, "szName"}, {7, "t1"}, {7, "t2"}, {7, "t3"}, {7, "t4"},
                              {1, "d"}, {1, "e"}, {1, "f"}, {1, "g"}});
        for (const Skill& k : skills)
            w.Row({int64_t{k.id}, int64_t{k.level}, int64_t{k.tab}, int64_t{k.classMask}, int64_t{k.secondMask},
                   int64_t{0}, int64_t{0}, int64_t{0}, k.name});
        dir.Write("zKorea/Chart/tb_LearnSkill.tbl", w.Bytes());
        fixture::LoadFromFixtureFolder(dir.Path(), [this] {
            table = new LearnSkillTbl;
            ASSERT_TRUE(table->Load());
        });
        g_pLearnSkillTbl = table;
    }
    std::vector<std::u16string> Rows() const {
        std::vector<std::u16string> out;
        for (int i = 0; i < list->GetSize(); ++i) out.push_back(list->GetItem(i)->vecText[0]);
        return out;
    }

    std::optional<fixture::ScopedTextTables> strings;
    fixture::FixtureDir dir{"learnskill"};
    LearnSkillTbl* table = nullptr;
    LearnSkillTbl* previous = nullptr;
    CGUIDialog* d = nullptr;
    CGUIListControl* list = nullptr;
};

}  // namespace

TEST_F(LearnSkillList, TheTabsSkillsAreListedByLevelWithTheirRecords) {
    Skills({{101, 20, 0x78, 1, 1, "Strike"}, {102, 5, 0x78, 1, 1, "Jab"}, {103, 12, 0x78, 1, 1, "Kick"},
            {104, 31, 0x78, 1, 1, "Too high"}, {105, 30, 0x78, 1, 1, "Just"}});
    // The first job flag lets the job mask (9) meet the tab mask.
    g_MyInfoState.m_abJobFlags[0] = 1;
    EXPECT_EQ(g_MyStage.FillLearnSkillList(), 4);
    EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"[Lv  5  Jab]", u"[Lv 12  Kick]", u"[Lv 20  Strike]",
                                                   u"[Lv 30  Just]"}));
    const TB_LEARNSKILL* first = FindLearnSkillRow(list->GetItem(0)->pData);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nID, 102);
    EXPECT_EQ(list->GetItem(0)->dwColor, 0xFFFFFFFFu);
    EXPECT_TRUE(list->GetVisible());
    // A second fill replaces the rows.
    EXPECT_EQ(g_MyStage.FillLearnSkillList(), 4);
}

TEST_F(LearnSkillList, EachTabTakesItsOwnMask) {
    Skills({{201, 1, 0x78, 1, 1, "Two"}, {202, 1, 0x60, 1, 1, "Three"}, {203, 1, 0x40, 1, 1, "Four"},
            {204, 1, 0x79, 1, 1, "Other"}});
    // The job mask must share a bit with the tab mask: the fourth job flag gives 64.
    g_MyInfoState.m_abJobFlags[3] = 1;
    const struct {
        int tab;
        std::u16string row;
    } cases[] = {{2, u"[Lv  1  Two]"}, {3, u"[Lv  1  Three]"}, {4, u"[Lv  1  Four]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        g_MyStage.m_nLearnSkillTab = c.tab;
        g_MyStage.FillLearnSkillList();
        EXPECT_EQ(Rows(), (std::vector<std::u16string>{c.row}));
    }
    g_MyStage.m_nLearnSkillTab = 5;
    EXPECT_EQ(g_MyStage.FillLearnSkillList(), 0);
}

TEST_F(LearnSkillList, TheJobMaskGrowsWithTheClassesAndJobFlags) {
    MyInfoState& s = g_MyInfoState;
    const struct {
        int8_t job1, job2;
        uint8_t flags[4];
        int mask;
    } cases[] = {{0, -1, {0, 0, 0, 0}, 1},  {2, -1, {0, 0, 0, 0}, 3},  {0, 1, {0, 0, 0, 0}, 5},
                 {2, 1, {0, 0, 0, 0}, 7},   {0, -1, {1, 0, 0, 0}, 9},  {2, 1, {1, 1, 1, 1}, 127},
                 {0, -1, {0, 0, 1, 0}, 33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.job1} << " " << int{c.job2});
        s.m_cJob1 = c.job1;
        s.m_cJob2 = c.job2;
        std::copy(std::begin(c.flags), std::end(c.flags), s.m_abJobFlags);
        EXPECT_EQ(g_MyStage.LearnSkillJobMask(), c.mask);
    }
}

TEST_F(LearnSkillList, TheClassMasksAndTheTabsSkillListDecide) {
    MyInfoState& s = g_MyInfoState;
    s.m_cJob1 = 2;
    s.m_cJob2 = 1;
    // Job mask 7 shares bit 3 (8) with none: a flag brings 0x78 in.
    s.m_abJobFlags[0] = 1;
    Skills({{301, 1, 0x78, 0x4, 0x4, "Both bits"},   {302, 1, 0x78, 0x1, 0x4, "Wrong class"},
            {303, 1, 0x78, 0x4, 0x2, "Wrong second"}, {304, 1, 0x78, 0x4, 0x4, "Known"}});
    int capacity = 0;
    _SKILL_INFO* known = s.SkillList(2, &capacity);
    ASSERT_NE(known, nullptr);
    known[capacity - 1].nSkillID = 304;
    g_MyStage.FillLearnSkillList();
    EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"[Lv  1  Both bits]"}));
    // Without a second class the second-class mask's bit 0 counts.
    s.m_cJob2 = -1;
    s.m_abJobFlags[0] = 1;
    Skills({{311, 1, 0x78, 0x4, 0x1, "No second"}, {312, 1, 0x78, 0x4, 0x2, "Needs second"}});
    g_MyStage.FillLearnSkillList();
    EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"[Lv  1  No second]"}));
}
