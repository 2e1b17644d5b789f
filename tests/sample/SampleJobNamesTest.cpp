// The character list names each character's job from the job table, and the chat adds a game
// tip drawn by id from 1 to the tip table's count: the sample charts name every job a character
// of the sample can have and hold a tip for every id the draw can pick.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/LocalePath.h"
#include "core/ResourceConfig.h"
#include "data/DataLookups.h"
#include "game/MyInfoState.h"
#include "scenes/CharSelectScreenRules.h"
#include "support/SampleTables.h"
#include "support/ScopedCwd.h"
#include "tables/TblClasses.h"
#include "ui/GameChecks.h"

namespace {

class SampleChartNames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture::WriteSampleTables(m_cwd.Path() / "zKorea" / "Chart"));
        g_nNation = 0;
        m_cfg.CheckResourcePaths();
        g_pResourceCfg = &m_cfg;
    }
    void TearDown() override {
        g_pJobGrowthTbl = m_previousTbl;
        g_pResourceCfg = m_previousCfg;
        g_nNation = m_nation;
    }
    fixture::ScopedCwd m_cwd{"samplejobs"};
    CResourceCfg m_cfg{u"./Config/Resource.cfg"};
    const int m_nation = g_nNation;
    CResourceCfg* const m_previousCfg = g_pResourceCfg;
    JobGrowthTbl* const m_previousTbl = g_pJobGrowthTbl;
};

TEST_F(SampleChartNames, EveryJobOfTheCharacterListHasItsName) {
    JobGrowthTbl table;
    g_pJobGrowthTbl = &table;
    for (int job = 0; job < kJobCount; ++job) {
        const JobRow& row = GetJobRow(job);
        std::u16string name;
        // A first job: the entry's job bytes hold the code and nothing after it.
        GetJobName(name, row.code, 0, 0, 0);
        EXPECT_FALSE(name.empty()) << row.preview;
        EXPECT_NE(name, u"NonData") << row.preview;
    }
}

// The status window names the first job by the character's faction (of neither, or either).
TEST_F(SampleChartNames, TheStatusWindowNamesEveryFirstJobInEachFaction) {
    JobGrowthTbl table;
    g_pJobGrowthTbl = &table;
    const int8_t faction = g_MyInfoState.m_cFaction;
    for (int8_t f : {int8_t{-1}, int8_t{0}, int8_t{1}}) {
        g_MyInfoState.m_cFaction = f;
        for (int job = 0; job < kJobCount; ++job) {
            const JobRow& row = GetJobRow(job);
            char16_t name[64] = {};
            FormatJobName(name, std::size(name), static_cast<int8_t>(row.code), 0, 0, 0, 0);
            EXPECT_NE(std::u16string(name), u"") << row.preview << " in faction " << int{f};
            EXPECT_NE(std::u16string(name), u"NonData") << row.preview << " in faction " << int{f};
        }
    }
    g_MyInfoState.m_cFaction = faction;
}

TEST_F(SampleChartNames, EveryIdTheTipDrawCanPickHasATip) {
    GameTipTbl table;
    const std::u16string drawn = table.String();
    EXPECT_NE(drawn, g_szTblNonData);
    EXPECT_FALSE(drawn.empty());
    ASSERT_GT(table.Count(), 0);
    for (int id = 1; id <= table.Count(); ++id) EXPECT_NE(table.Find(id), nullptr) << id;
}

}  // namespace
