#include <algorithm>
#include <gtest/gtest.h>

#include "TblTestEnv.h"
#include "support/SampleTables.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"

using fixture::TblColumn;
using fixture::TblWriter;

namespace {

std::vector<TblColumn> TipColumns() { return {{5, "nID"}, {7, "szTip"}}; }

std::vector<uint8_t> TipFile(const std::vector<std::pair<int, std::string>>& rows, const std::string& lang = "CN") {
    TblWriter w(TipColumns());
    w.Lang(lang);
    for (const auto& [id, text] : rows) w.Row({int64_t{id}, text});
    return w.Bytes();
}

std::u16string Tip(GameTipTbl& t, int id) {
    const TB_GAMETIP* r = t.Find(id);
    const char16_t* s = r ? t.Text(r->szTip) : nullptr;
    return s ? s : u"<none>";
}

}  // namespace

TEST_F(TblTest, LoadsAFileAndFindsByKey) {
    Write("tb_GameTip.tbl", TipFile({{1, "first"}, {2, "second"}}));
    GameTipTbl t;
    EXPECT_FALSE(t.IsLoaded());
    EXPECT_TRUE(t.Load());
    EXPECT_TRUE(t.IsLoaded());
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(Tip(t, 1), u"first");
    EXPECT_EQ(Tip(t, 2), u"second");
    EXPECT_EQ(t.Find(1), t.Find(1));
    EXPECT_EQ(t.Find(3), nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(IsQuitRequested());
}

TEST_F(TblTest, TheChartFolderFollowsTheNation) {
    g_nNation = 2;
    CResourceCfg china(u"./Config/Resource.cfg");
    china.CheckResourcePaths();
    g_pResourceCfg = &china;
    m_dir.Write("zChina/Chart/tb_GameTip.tbl", TipFile({{1, "china"}}));
    GameTipTbl t;
    EXPECT_TRUE(t.Load());
    EXPECT_EQ(Tip(t, 1), u"china");
    g_pResourceCfg = &m_cfg;
    g_nNation = 0;
}

TEST_F(TblTest, LoadedTableTouchesNoFile) {
    Write("tb_GameTip.tbl", TipFile({{1, "a"}}));
    GameTipTbl t;
    ASSERT_TRUE(t.LoadTbl());
    Remove("tb_GameTip.tbl");
    EXPECT_TRUE(t.LoadTbl());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TblTest, LookupLoadsOnFirstUse) {
    Write("tb_GameTip.tbl", TipFile({{5, "five"}}));
    GameTipTbl t;
    EXPECT_EQ(Tip(t, 5), u"five");
    EXPECT_TRUE(t.IsLoaded());
}

TEST_F(TblTest, ZeroRecordsLoads) {
    Write("tb_GameTip.tbl", TipFile({}));
    GameTipTbl t;
    EXPECT_TRUE(t.Load());
    EXPECT_TRUE(t.IsLoaded());
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.DataSize(), 4096u);
    std::vector<int> keys = {9};
    t.CollectKeys(keys);
    EXPECT_EQ(keys, std::vector<int>{9});
}

TEST_F(TblTest, MissingFileShowsPathAndFolderAndQuits) {
    GameTipTbl t;
    EXPECT_FALSE(t.Load());
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, u"LinkFail - ././zKorea/Chart/tb_GameTip.tbl");
    EXPECT_EQ(Boxes()[0].caption, u"ERROR");
    EXPECT_EQ(Boxes()[1].caption, u"CurDir");
    EXPECT_FALSE(Boxes()[1].text.empty());
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_FALSE(t.IsLoaded());
}

TEST_F(TblTest, SizeMismatchNamesBothSizesAndQuits) {
    Write("tb_GameTip.tbl", TblWriter({{5, "nID"}, {7, "szTip"}, {1, "extra"}}).Bytes());
    GameTipTbl t;
    EXPECT_FALSE(t.Load());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, u"Table Size Mismatch [tb_GameTip.tbl] -  Code Size = 8, Data Size = 9");
    EXPECT_EQ(Boxes()[0].caption, u"ERROR");
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_FALSE(t.IsLoaded());
}

TEST_F(TblTest, FileOfAnotherRecordTypeFailsTheSizeCheck) {
    // A string-table file read as the filter table.
    Write("tb_FilterChat.tbl", fixture::StringTblFile({{1, "x"}}));
    FilterTbl t(u"tb_FilterChat.tbl");
    EXPECT_FALSE(t.Load());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, u"Table Size Mismatch [tb_FilterChat.tbl] -  Code Size = 8, Data Size = 13");
}

TEST_F(TblTest, OtherLanguageFailsWithoutQuitAndRetries) {
    Write("tb_GameTip.tbl", TipFile({{1, "a"}}, "KR"));
    GameTipTbl t;
    EXPECT_FALSE(t.Load());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, u"././zKorea/Chart/tb_GameTip.tbl is invalid Game Lang[header.Lang=KR]");
    EXPECT_EQ(Boxes()[0].caption, u" Table load fail");
    EXPECT_FALSE(IsQuitRequested());

    // The next access tries again; the box is not shown a second time.
    EXPECT_EQ(t.Find(1), nullptr);
    EXPECT_EQ(Boxes().size(), 1u);

    // Once the file is right, the next access loads it.
    Write("tb_GameTip.tbl", TipFile({{1, "a"}}));
    EXPECT_EQ(Tip(t, 1), u"a");
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(TblTest, DuplicateKeyInAMapTableQuits) {
    Write("tb_GameTip.tbl", TipFile({{4, "a"}, {9, "b"}, {4, "c"}}));
    GameTipTbl t;
    EXPECT_FALSE(t.Load());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, u"tb_GameTip.tbl Table Duplication Error[ID: 4]");
    EXPECT_EQ(Boxes()[0].caption, u"ERROR");
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_FALSE(t.IsLoaded());
    // The records before the repeat stay; the repeated key is in the key list.
    EXPECT_EQ(t.Keys(), (std::vector<int>{4, 9, 4}));
    EXPECT_EQ(t.Index().size(), 2u);
}

TEST_F(TblTest, KeysInAnyOrderAreIndexedAndARepeatStopsTheLoad) {
    struct Case {
        std::vector<int> ids;
        bool loads;
        std::vector<int> keys;  // the key list after the load
        size_t indexed;
    } cases[] = {
        {{1, 2, 3, 4}, true, {1, 2, 3, 4}, 4},
        {{9, 7, 5, 3}, true, {9, 7, 5, 3}, 4},
        {{5, 1, 9, 3, 7}, true, {5, 1, 9, 3, 7}, 5},
        {{4, 9, 4, 12}, false, {4, 9, 4}, 2},
        {{4, 9, 9, 12}, false, {4, 9, 9}, 2},
        {{8, 2, 5, 2, 1}, false, {8, 2, 5, 2}, 3},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, std::string>> rows;
        for (int id : c.ids) rows.push_back({id, "t" + std::to_string(id)});
        Write("tb_GameTip.tbl", TipFile(rows));
        GameTipTbl t;
        EXPECT_EQ(t.Load(), c.loads) << ::testing::PrintToString(c.ids);
        EXPECT_EQ(t.Keys(), c.keys) << ::testing::PrintToString(c.ids);
        EXPECT_EQ(t.Index().size(), c.indexed) << ::testing::PrintToString(c.ids);
        std::vector<int> sorted;
        for (const auto& e : t.Index()) sorted.push_back(e.first);
        EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
        if (c.loads)
            for (int id : c.ids) {
                const std::string want = "t" + std::to_string(id);
                EXPECT_EQ(Tip(t, id), std::u16string(want.begin(), want.end()));
            }
    }
}

TEST_F(TblTest, RetryAfterADuplicateStartsFromEmpty) {
    Write("tb_GameTip.tbl", TipFile({{4, "a"}, {4, "c"}}));
    GameTipTbl t;
    EXPECT_FALSE(t.Load());
    Write("tb_GameTip.tbl", TipFile({{4, "a"}, {5, "c"}}));
    EXPECT_TRUE(t.Load());
    EXPECT_EQ(t.Keys(), (std::vector<int>{4, 5}));
    EXPECT_EQ(Tip(t, 5), u"c");
}

TEST_F(TblTest, TruncatedFileIsRefusedWithItsBoxOnce) {
    auto bytes = TipFile({{1, "alpha"}, {2, "beta"}});
    bytes.resize(bytes.size() - 3);
    Write("tb_GameTip.tbl", bytes);
    GameTipTbl t;
    EXPECT_FALSE(t.Load());
    ASSERT_EQ(Boxes().size(), 1u);
    std::string size = std::to_string(bytes.size());
    EXPECT_EQ(Boxes()[0].text,
              u"Table Data Error [tb_GameTip.tbl] - File Size = " + std::u16string(size.begin(), size.end()));
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_EQ(t.Find(1), nullptr);
    EXPECT_FALSE(t.Load());
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(t.Index().empty());
}

TEST_F(TblTest, MultimapKeepsFileOrderWithinAKey) {
    // (theme, stage) in file order: (5,1) (3,1) (5,2) (5,1).
    TblWriter w(fixture::TblLayout(25, 4, {8, 12, 16, 20}));
    const int rows[][2] = {{5, 1}, {3, 1}, {5, 2}, {5, 1}};
    for (int i = 0; i < 4; ++i)
        w.Row({int64_t{rows[i][0]}, int64_t{rows[i][1]}, "name" + std::to_string(i), std::string("b"),
               std::string("c"), std::string("d"), int64_t{0}});
    Write("tb_Map.tbl", w.Bytes());
    MapTbl t;
    ASSERT_TRUE(t.Load());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(t.Keys(), (std::vector<int>{5, 3, 5, 5}));
    std::vector<std::u16string> order;
    for (const auto& e : t.Index()) order.push_back(t.Text(e.second->szName));
    EXPECT_EQ(order, (std::vector<std::u16string>{u"name1", u"name0", u"name2", u"name3"}));
    EXPECT_EQ(std::u16string(t.GetMapName(5, 1)), u"name0");
    EXPECT_EQ(std::u16string(t.GetMapName(5, 2)), u"name2");
    EXPECT_EQ(std::u16string(t.GetMapName(4, 1)), u"NonData");
    std::vector<int> keys;
    t.CollectKeys(keys);
    EXPECT_EQ(keys, (std::vector<int>{3, 5, 5, 5}));
}

TEST_F(TblTest, MultimapWithOneKeyLoadsEveryRecord) {
    TblWriter w(fixture::TblLayout(7, 2, {}));
    for (int i = 0; i < 5; ++i) w.Row({int64_t{7}, int64_t{0}, int64_t{100 + i}});
    Write("tb_SetEquipItem.tbl", w.Bytes());
    SetequipitemTbl t;
    ASSERT_TRUE(t.Load());
    EXPECT_EQ(t.Count(), 5);
    EXPECT_EQ(t.Index().size(), 5u);
    EXPECT_EQ(t.CountItems(7), 5);
}

TEST_F(TblTest, TwoFilterTablesAreSeparateObjects) {
    TblWriter chat(fixture::FilterTblColumns());
    chat.Row({int64_t{1}, std::string("chatword")});
    TblWriter name(fixture::FilterTblColumns());
    name.Row({int64_t{1}, std::string("nameword")});
    Write("tb_FilterChat.tbl", chat.Bytes());
    Write("tb_FilterName.tbl", name.Bytes());
    FilterTbl a(u"tb_FilterChat.tbl");
    FilterTbl b(u"tb_FilterName.tbl");
    ASSERT_TRUE(a.Load());
    ASSERT_TRUE(b.Load());
    EXPECT_EQ(std::u16string(a.Text(a.Find(1)->szWord)), u"chatword");
    EXPECT_EQ(std::u16string(b.Text(b.Find(1)->szWord)), u"nameword");
}

TEST_F(TblTest, FileAndFolderNamesAreFoundWithoutLetterCase) {
    m_dir.Write("ZKOREA/chart/TB_GAMETIP.TBL", TipFile({{1, "upper"}}));
    std::filesystem::remove_all(m_dir.Path() / "zKorea");
    GameTipTbl t;
    EXPECT_TRUE(t.Load());
    EXPECT_EQ(Tip(t, 1), u"upper");
}

