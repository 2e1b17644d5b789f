#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "TblTestEnv.h"
#include "support/SampleTables.h"
#include "tables/SkillTbl.h"
#include "tables/TblClasses.h"

using fixture::TblColumn;
using fixture::TblWriter;

namespace {

std::vector<TblColumn> GrowthColumns() {
    std::vector<TblColumn> cols = {{5, "nID"}, {7, "szName"}, {7, "szSecond"}, {1, "c"}, {1, "f"}, {1, "s"}};
    for (int i = 0; i < 4; ++i) cols.push_back({5, "pad"});
    return cols;
}

// The template with its release step open to the test, counting loads.
class ProbeTbl : public CTblChart<TB_JOBGROWTH, TblMap<TB_JOBGROWTH>> {
public:
    ProbeTbl() : CTblChart(u"tb_JobGrowth.tbl", kTblKeyColumn) {}
    bool Load() override {
        ++loads;
        return LoadTbl();
    }
    using CTblChart::ReleaseTexts;
    int loads = 0;
};

uint32_t HandleAt(const void* rec, size_t off) {
    uint32_t h;
    std::memcpy(&h, static_cast<const uint8_t*>(rec) + off, 4);
    return h;
}

}  // namespace

TEST_F(TblTest, ReleasingTextsFreesEachOnceAndClearsTheFields) {
    TblWriter w(GrowthColumns());
    for (int i = 0; i < 3; ++i) w.Row({int64_t{i}, "a" + std::to_string(i), "b" + std::to_string(i)});
    Write("tb_JobGrowth.tbl", w.Bytes());
    ProbeTbl t;
    ASSERT_TRUE(t.LoadTbl());
    EXPECT_EQ(t.LiveTexts(), 6u);
    t.ReleaseTexts({4, 8});
    EXPECT_EQ(t.LiveTexts(), 0u);
    for (const auto& e : t.Index()) {
        EXPECT_EQ(HandleAt(e.second, 4), 0u);
        EXPECT_EQ(HandleAt(e.second, 8), 0u);
    }
    t.ReleaseTexts({4, 8});  // a second pass finds nothing to free
    EXPECT_EQ(t.LiveTexts(), 0u);
    EXPECT_EQ(t.loads, 0);
}

TEST_F(TblTest, ReleasingTextsOfAnUnloadedTableLoadsItFirst) {
    TblWriter w(GrowthColumns());
    w.Row({int64_t{1}, std::string("a"), std::string("b")});
    Write("tb_JobGrowth.tbl", w.Bytes());
    ProbeTbl t;
    t.ReleaseTexts({4, 8});
    EXPECT_EQ(t.loads, 1);
    EXPECT_TRUE(t.IsLoaded());
    EXPECT_EQ(t.LiveTexts(), 0u);
}

TEST_F(TblTest, DestroyingAnUnloadedTableWithTextsReadsItsFile) {
    { JobGrowthTbl t; }
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, u"LinkFail - ./zKorea/Chart/tb_JobGrowth.tbl");
    EXPECT_TRUE(IsQuitRequested());
}

TEST_F(TblTest, DestroyingAnUnloadedTableWithoutTextsReadsNothing) {
    { ThemeTbl t; }
    { ComebackItemTbl t; }
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(IsQuitRequested());
}

TEST_F(TblTest, ReleaseDataKeepsTheKeys) {
    TblWriter w(GrowthColumns());
    for (int i : {3, 1, 2}) w.Row({int64_t{i}, std::string("a"), std::string("b")});
    Write("tb_JobGrowth.tbl", w.Bytes());
    ProbeTbl t;
    ASSERT_TRUE(t.LoadTbl());
    t.ReleaseData();
    EXPECT_EQ(t.Count(), 0);
    EXPECT_FALSE(t.HasRecordArray());
    EXPECT_FALSE(t.HasTextStore());
    EXPECT_TRUE(t.Index().empty());
    EXPECT_EQ(t.Keys(), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(t.IsLoaded());
}

TEST_F(TblTest, ATableThatNeverLoadedReleasesCleanly) {
    ProbeTbl t;
    EXPECT_FALSE(t.LoadTbl());
    t.ReleaseData();
    EXPECT_FALSE(t.HasRecordArray());
    EXPECT_FALSE(t.HasTextStore());
}

TEST_F(TblTest, MultimapDestructionVisitsEveryRecordOfAKey) {
    auto cols = fixture::TblLayout(25, 4, {8, 12, 16, 20});
    TblWriter w(cols);
    for (int i = 0; i < 3; ++i) w.Row(fixture::TblGeneratedRow(cols, 5, "m", i));
    Write("tb_Map.tbl", w.Bytes());
    class ProbeMap : public CTblChart<TB_MAP, TblMultiMap<TB_MAP>> {
    public:
        ProbeMap() : CTblChart(u"tb_Map.tbl", kTblKeyColumn) {}
        bool Load() override { return LoadTbl(); }
        using CTblChart::ReleaseTexts;
    } t;
    ASSERT_TRUE(t.Load());
    EXPECT_EQ(t.LiveTexts(), 12u);
    t.ReleaseTexts({8, 12, 16, 20});
    EXPECT_EQ(t.LiveTexts(), 0u);
}

// Skill level index.
namespace {

std::vector<TblColumn> SkillLevelColumns() {
    std::vector<TblColumn> cols = {{5, "nID"}, {5, "v4"}, {2, "v8"}};
    for (int i = 0; i < 5; ++i) cols.push_back({5, "v"});
    for (int i = 0; i < 7; ++i) {
        cols.push_back({2, "kind"});
        cols.push_back({5, "value"});
    }
    return cols;
}

std::vector<fixture::TblCell> SkillLevelRow(int id, int8_t v8, std::vector<std::pair<int, int>> slots) {
    std::vector<fixture::TblCell> row = {int64_t{id}, int64_t{40}, int64_t{v8}};
    for (int i = 0; i < 5; ++i) row.emplace_back(int64_t{100 + i});
    for (auto [k, v] : slots) {
        row.emplace_back(int64_t{k});
        row.emplace_back(int64_t{v});
    }
    return row;
}

}  // namespace

TEST_F(TblTest, SkillLevelLoadFillsTheSkillIndex) {
    TblWriter w(SkillLevelColumns());
    w.Row(SkillLevelRow(2, -1, {}));
    w.Row(SkillLevelRow(1, 3, {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}, {7, 70}}));
    w.Row(SkillLevelRow(3, 0, {{3, 33}, {0, 44}, {5, 55}}));
    Write("tb_SkillLevel.tbl", w.Bytes());
    SkillTbl skills;
    g_pSkillTbl = &skills;
    SkillLevelTbl levels;
    ASSERT_TRUE(levels.Load());
    ASSERT_EQ(skills.m_mapLevel.size(), 3u);
    const auto& one = *skills.m_mapLevel.at(1);
    EXPECT_EQ(one.nValue1, 40);
    EXPECT_EQ(one.nValue2, 3);
    EXPECT_EQ(one.anValue[4], 104);
    ASSERT_EQ(one.vecLevel.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(one.vecLevel[i].byKind, i + 1);
        int v = one.vecLevel[i].nValue;
        EXPECT_EQ(v, (i + 1) * 10);
    }
    EXPECT_EQ(skills.m_mapLevel.at(2)->nValue2, -1);
    EXPECT_TRUE(skills.m_mapLevel.at(2)->vecLevel.empty());
    ASSERT_EQ(skills.m_mapLevel.at(3)->vecLevel.size(), 1u);
    EXPECT_EQ(skills.m_mapLevel.at(3)->vecLevel[0].byKind, 3);
    EXPECT_TRUE(levels.Load());  // already loaded: nothing rebuilt
    EXPECT_EQ(skills.m_mapLevel.size(), 3u);
    g_pSkillTbl = nullptr;
}

TEST_F(TblTest, SkillLevelLoadFailureBuildsNothing) {
    SkillTbl skills;
    g_pSkillTbl = &skills;
    {
        SkillLevelTbl levels;
        EXPECT_FALSE(levels.Load());
    }
    EXPECT_TRUE(skills.m_mapLevel.empty());
    g_pSkillTbl = nullptr;
    SkillLevelTbl orphan;  // no skill table to fill
    Write("tb_SkillLevel.tbl", TblWriter(SkillLevelColumns()).Row(SkillLevelRow(1, 0, {})).Bytes());
    EXPECT_TRUE(orphan.Load());
}
