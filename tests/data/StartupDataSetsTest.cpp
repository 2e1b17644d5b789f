/*
 * Builds small table files in a fixture directory, runs a loader on them and checks the rows that
 * land in global sets such as g_SocketTable. Those sets outlive a test, so a case ends by clearing
 * its set or by loading a missing file, which also empties it. The weapon accessory case differs:
 * its loader is given no path and reads a table object through a global pointer, so the working
 * directory and resource configuration have to be in place first. The text lookups are checked
 * without loading anything.
 */
#include "data/StartupDataSets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ResourceConfig.h"
#include "core/LocalePath.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

using fixture::EtbValue;
using fixture::EtbWriter;

namespace {
std::u16string P(const std::filesystem::path& p) { return p.u16string(); }
}

TEST(StartupDataSets, SocketRows) {
    EtbWriter w(fixture::EtbLetterColumns(15, 0));
    w.AddRow({EtbValue{int32_t{8700001}}, EtbValue{int32_t{3}}, EtbValue{int32_t{13}}, EtbValue{int32_t{40}},
              EtbValue{int32_t{7}}, EtbValue{int32_t{0}}, EtbValue{int32_t{-1}}});
    // Only two of the fifteen columns get a cell here; the short row still counts as a row and
    // keeps its b of 1.
    w.AddRow({EtbValue{int32_t{8700002}}, EtbValue{int32_t{1}}});
    fixture::FixtureDir dir("sets");
    ASSERT_TRUE(LoadSocketTable(P(dir.Write("sockettable.etb", w.Packed())).c_str()));
    ASSERT_EQ(g_SocketTable.GetCount(), 2);
    const SocketRow& r = g_SocketTable[0];
    EXPECT_EQ(r.a, 8700001);
    EXPECT_EQ(r.c, 13);
    EXPECT_EQ(r.d, 40);
    EXPECT_TRUE(r.flags[0]);  // a cell of 7 is a set flag
    EXPECT_FALSE(r.flags[1]);
    // The cell is -1: a flag is set by a nonzero value, not just a positive one.
    EXPECT_TRUE(r.flags[2]);
    EXPECT_EQ(g_SocketTable[1].b, 1);
    // A second run replaces the rows; a missing file leaves the set empty.
    ASSERT_TRUE(LoadSocketTable(P(dir.Path() / "none.etb").c_str()));
    EXPECT_EQ(g_SocketTable.GetCount(), 0);
}

TEST(StartupDataSets, SelectBoxRows) {
    EtbWriter w(fixture::EtbLetterColumns(11, 0));
    // Apart from the 99, 77 and 88 in columns d, g and i, which no expectation reads, a cell's
    // value is its column's position, so a field filled from a neighbouring column shows up as a
    // wrong number.
    w.AddRow({EtbValue{int32_t{1}}, EtbValue{int32_t{2}}, EtbValue{int32_t{3}}, EtbValue{int32_t{99}},
              EtbValue{int32_t{5}}, EtbValue{int32_t{6}}, EtbValue{int32_t{77}}, EtbValue{int32_t{8}},
              EtbValue{int32_t{88}}, EtbValue{int32_t{10}}, EtbValue{int32_t{11}}});
    fixture::FixtureDir dir("sets");
    ASSERT_TRUE(LoadSelectBoxTable(P(dir.Write("Selectbox.etb", w.Plain())).c_str()));
    ASSERT_EQ(g_SelectBoxTable.GetCount(), 1);
    const SelectBoxRow& r = g_SelectBoxTable[0];
    EXPECT_EQ(r.a, 1);
    EXPECT_EQ(r.c, 3);
    EXPECT_TRUE(r.e);
    EXPECT_EQ(r.f, 6);
    EXPECT_EQ(r.h, 8);
    EXPECT_EQ(r.j, 10);
    EXPECT_EQ(r.k, 11);
    g_SelectBoxTable.Clear();
}

TEST(StartupDataSets, SpendCoolRowsFirstMatchAndCutName) {
    auto cols = fixture::EtbLetterColumns(4, 0);
    // The first column holds text in this table, so its type has to differ from that of the three
    // integer columns.
    cols[0].type = 2;
    EtbWriter w(cols);
    w.AddRow({EtbValue{std::u16string(u"Potion")}, EtbValue{int32_t{8800010}}, EtbValue{int32_t{30}}, EtbValue{int32_t{2}}});
    // The key repeats the first row's with 90 in place of 30, so the lookup below shows which
    // duplicate wins. The 200-character name is longer than the 127 characters the row keeps.
    w.AddRow({EtbValue{std::u16string(200, u'n')}, EtbValue{int32_t{8800010}}, EtbValue{int32_t{90}}, EtbValue{int32_t{3}}});
    fixture::FixtureDir dir("sets");
    ASSERT_TRUE(LoadSpendCoolTable(P(dir.Write("spendcool.etb", w.Plain())).c_str()));
    ASSERT_EQ(g_SpendCoolTable.GetCount(), 2);
    EXPECT_EQ(FindSpendCool(8800010)->length, 30);
    EXPECT_EQ(std::u16string(FindSpendCool(8800010)->name), u"Potion");
    // Read by index because a lookup by key stops at the first row and does not reach this
    // duplicate.
    EXPECT_EQ(std::u16string(g_SpendCoolTable[1].name), std::u16string(127, u'n'));
    EXPECT_EQ(FindSpendCool(8800011), nullptr);
    ASSERT_TRUE(LoadSpendCoolTable(P(dir.Path() / "missing.etb").c_str()));
    EXPECT_EQ(g_SpendCoolTable.GetCount(), 0);
    EXPECT_EQ(FindSpendCool(8800010), nullptr);
}

// With a count of 0, index 0 is already past the end and -1 lies before the start; both give empty
// text instead of failing.
TEST(StartupDataSets, TheThreeTextLookupsFindNothing) {
    EXPECT_EQ(GetTripleTextCount(), 0);
    EXPECT_EQ(GetTripleTextA(0), u"");
    EXPECT_EQ(GetTripleTextBIfA(0, u"a"), u"");
    EXPECT_EQ(GetTripleTextCIfB(-1, u"a"), u"");
    EXPECT_EQ(FindTripleTextA(1), u"");
    EXPECT_EQ(FindTripleTextB(0), u"");
}

TEST(StartupDataSets, WeaponAccListCopiesAndDeletesTheTable) {
    fixture::ScopedCwd cwd("wacc");
    const fixture::FixtureDir& dir = cwd.Dir();
    std::vector<fixture::TblColumn> cols = {{5, "nID"}, {7, "szText"}};
    for (int i = 0; i < 12; ++i) cols.push_back({1, "by" + std::to_string(i)});
    fixture::TblWriter w(cols);
    // The row with key 20 is written ahead of key 10, so finding 10 first in the list proves the
    // order comes from the key and not from the file.
    std::vector<fixture::TblCell> r2 = {int64_t{20}, std::string("b")};
    std::vector<fixture::TblCell> r1 = {int64_t{10}, std::string("a")};
    for (int i = 0; i < 12; ++i) {
        r2.push_back(int64_t{i % 2});
        // Row 10 gets a 3 in its last flag column and 0 elsewhere, which checks both the twelfth
        // flag and that values other than 1 count as set.
        r1.push_back(int64_t{i == 11 ? 3 : 0});
    }
    w.Row(r2).Row(r1);
    dir.Write("zKorea/Chart/tb_WeaponAcc.tbl", w.Bytes());
    g_nNation = 0;
    CResourceCfg cfg(kResourceCfgPath);
    cfg.CheckResourcePaths();
    CResourceCfg* saved = g_pResourceCfg;
    g_pResourceCfg = &cfg;
    g_pWeaponAccTbl = new WeaponAccTbl;
    ASSERT_TRUE(LoadWeaponAccList());
    g_pResourceCfg = saved;
    // The loader uses the table up, so the test has nothing to delete and the checks below read
    // the list's own copies.
    EXPECT_EQ(g_pWeaponAccTbl, nullptr);
    ASSERT_EQ(g_WeaponAccList.GetCount(), 2);
    EXPECT_EQ(g_WeaponAccList[0].id, 10);  // key order
    EXPECT_TRUE(g_WeaponAccList[0].flags[11]);
    EXPECT_FALSE(g_WeaponAccList[0].flags[0]);
    EXPECT_EQ(g_WeaponAccList[1].id, 20);
    EXPECT_TRUE(g_WeaponAccList[1].flags[1]);
    EXPECT_FALSE(g_WeaponAccList[1].flags[2]);
    g_WeaponAccList.Clear();
}
