// The element relation of a hit: which relation record a pair of elements and levels looks up,
// the damage percent it applies and the relation it leaves for the hit reaction.
#include <gtest/gtest.h>

#include <climits>

#include "core/LocalePath.h"
#include "core/ResourceConfig.h"
#include "game/SkillElementRules.h"
#include "support/ScopedCwd.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace {

class ElementRelation : public ::testing::Test {
protected:
    void SetUp() override {
        // Records (key, type, difference, damage percent): the rows the cases name, each with
        // a damage percent of its own so that the damage tells which row was taken.
        fixture::TblWriter w(fixture::TblLayout(32, 4, {}));
        const int64_t rows[][4] = {{1, 1, 2, 150}, {2, 2, 2, 60}, {3, 1, 0, 100}, {4, 2, 0, 90},
                                   {5, 1, 0, 999}, {6, 1, 3, 2000000000}};
        for (const auto& r : rows) w.Row({r[0], r[1], r[2], r[3], int64_t{100}, int64_t{100}, int64_t{0}, int64_t{0}});
        cwd.Dir().Write("zKorea/Chart/tb_EquipElementRelation.tbl", w.Bytes());
        g_nNation = 0;
        cfg.CheckResourcePaths();
        g_pResourceCfg = &cfg;
        ASSERT_TRUE(table.Load());
        g_pEquipelEmentrelationTbl = &table;
        g_nAttrEdge = g_nAttrEdge2 = 7;
    }
    void TearDown() override {
        g_pEquipelEmentrelationTbl = nullptr;
        g_pResourceCfg = nullptr;
        g_nAttrEdge = g_nAttrEdge2 = 0;
    }
    fixture::ScopedCwd cwd{"elements"};
    CResourceCfg cfg{u"./Config/Resource.cfg"};
    EquipelEmentrelationTbl table;
};

TEST_F(ElementRelation, ThePairChoosesTheRecordAndTheEdges) {
    struct Case {
        int a, la, d, ld;
        int damage, edge, edge2;
    } cases[] = {
        {1, 5, 4, 3, 150, 1, 2},  // advantage, 2
        {4, 3, 1, 5, 60, 2, 1},   // disadvantage, 2
        {1, 5, 3, 5, 100, 0, 0},  // no relation: advantage type, 0 (the first record in key order)
        {0, 0, 2, 1, 90, 0, 0},   // no attacker element on element 2: disadvantage type, 0
        {1, 1, 4, 0, 100, 0, 0},  // a defender without level: neither
        {6, 3, 2, 1, 100, 0, 0},  // an element above 5: neither
        {1, 9, 4, 1, 100, 0, 0},  // advantage, 8 has no record: unchanged, edges cleared
    };
    for (const Case& c : cases) {
        g_nAttrEdge = g_nAttrEdge2 = 7;
        EXPECT_EQ(CalcAttributeDamage(100, c.a, c.la, c.d, c.ld), c.damage) << c.a << "/" << c.la << " on " << c.d
                                                                            << "/" << c.ld;
        EXPECT_EQ(g_nAttrEdge, c.edge) << c.a << " on " << c.d;
        EXPECT_EQ(g_nAttrEdge2, c.edge2) << c.a << " on " << c.d;
    }
}

TEST_F(ElementRelation, NoElementOnEitherSideAndNonPositiveDamageStayAsTheyAre) {
    EXPECT_EQ(CalcAttributeDamage(100, 0, 0, 0, 0), 100);
    EXPECT_EQ(g_nAttrEdge, 0) << "cleared";
    g_nAttrEdge = 7;
    EXPECT_EQ(CalcAttributeDamage(0, 1, 5, 4, 3), 0);
    EXPECT_EQ(CalcAttributeDamage(-5, 1, 5, 4, 3), -5);
    EXPECT_EQ(g_nAttrEdge, 7) << "untouched";
}

TEST_F(ElementRelation, ALargePercentIsHeldInTheIntRange) {
    // 3000 x 2000000000 % would wrap in 32 bits.
    EXPECT_EQ(CalcAttributeDamage(3000, 1, 4, 4, 1), INT_MAX);
    EXPECT_EQ(CalcAttributeDamage(1, 1, 4, 4, 1), 20000000);
}

TEST(ElementCycle, EachElementBeatsExactlyOne) {
    const int beats[6] = {0, 4, 1, 5, 3, 2};
    for (int a = 0; a <= 6; ++a)
        for (int d = 0; d <= 6; ++d) EXPECT_EQ(ElementBeats(a, d), a >= 1 && a <= 5 && beats[a] == d) << a << " " << d;
}

}  // namespace
