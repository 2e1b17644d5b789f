// The chat adds a game tip now and then, drawn by id from 1 to the table's count: the sample
// charts hold a tip for every id the draw can pick, so no tip line reads the missing-row text.
#include <gtest/gtest.h>

#include <string>

#include "core/LocalePath.h"
#include "core/ResourceConfig.h"
#include "support/SampleTables.h"
#include "support/ScopedCwd.h"
#include "tables/TblClasses.h"

namespace {

class SampleGameTips : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture::WriteSampleTables(m_cwd.Path() / "zKorea" / "Chart"));
        g_nNation = 0;
        m_cfg.CheckResourcePaths();
        g_pResourceCfg = &m_cfg;
    }
    void TearDown() override {
        g_pResourceCfg = m_previousCfg;
        g_nNation = m_nation;
    }
    fixture::ScopedCwd m_cwd{"samplegametips"};
    CResourceCfg m_cfg{u"./Config/Resource.cfg"};
    const int m_nation = g_nNation;
    CResourceCfg* const m_previousCfg = g_pResourceCfg;
};

TEST_F(SampleGameTips, EveryIdTheDrawCanPickHasATip) {
    GameTipTbl table;
    const std::u16string drawn = table.String();
    EXPECT_NE(drawn, g_szTblNonData);
    EXPECT_FALSE(drawn.empty());
    ASSERT_GT(table.Count(), 0);
    for (int id = 1; id <= table.Count(); ++id) EXPECT_NE(table.Find(id), nullptr) << id;
}

}  // namespace
