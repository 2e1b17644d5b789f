/*
 * Checks the tables that lead from a monster, seance item, pet, doll or shop NPC number to its
 * model path. The fixture builds the global tables once, and the tests then only read them.
 * Lookups come in two forms, one giving the row's index or -1, the other the row itself or null.
 * Unfilled rows carry number 0 and an empty path, which is why a lookup of 0 can succeed.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ModelPathTables.h"
#include "core/MonsterModelTable.h"

namespace {

class ModelTables : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Without these calls the lookups would have no
    // rows to find.
    static void SetUpTestSuite() {
        InitMonsterModelTable();
        BuildSeanceModelTable();
        BuildPetModelTable();
        BuildDollModelTable();
        BuildShopNpcModelTable();
    }
};

// A missing kind gives <null>, which keeps it apart from an entry that exists but has an empty
// path.
std::u16string MonsterPath(int32_t kind) {
    const MonsterModelEntry* e = FindMonsterModel(kind);
    return e ? std::u16string(e->szPath) : u"<null>";
}
std::u16string RowPath(const ModelPathRow* r) { return r ? r->path : u"<null>"; }

// Counts the rows in use; the spare ones have id 0.
int Listed(const std::vector<ModelPathRow>& t) {
    int n = 0;
    for (const ModelPathRow& r : t) n += r.id != 0;
    return n;
}

}  // namespace

TEST_F(ModelTables, MonsterLookups) {
    struct Case {
        int32_t kind;
        std::u16string path;
    };
    const Case cases[] = {
        {1018511, u"./Data/OBJ/Monster/M018505"},  // an explicit file of another kind
        {1000702, u"./Data/OBJ/Monster/M000702"},  // first of four rows of the kind
        {1000201, u"./Data/OBJ/Monster/M000201"},  // the later "as M000202" row is never found
        {1000101, u"./Data/OBJ/Monster/M000101"},  // row 0
        {1090047, u"./Data/OBJ/Monster/m090047"},  // last row, lower-case file
        {1015201, u"./Data/OBJ/Monster/m015201"},
        {1005801, u"./Data/OBJ/Monster/M005801"},
        {1099601, u"./Data/OBJ/Monster/M099601"},
        {1234567, u"<null>"},
        {1000102, u"<null>"},
    };
    for (const Case& c : cases) EXPECT_EQ(MonsterPath(c.kind), c.path) << c.kind;
}

TEST_F(ModelTables, MonsterTableHas405RowsThenEmptyEntries) {
    int filled = 0;
    // With 405 rows filled, the last used index is 404 and the first empty entry is 405, as the
    // checks below expect.
    for (const MonsterModelEntry& e : g_MonsterModelTable) filled += e.nKind != 0;
    EXPECT_EQ(filled, 405);
    EXPECT_EQ(g_MonsterModelTable[404].nKind, 1090047);
    // Kind 0 finds the first unfilled entry, whose path is empty.
    EXPECT_EQ(FindMonsterModel(0), &g_MonsterModelTable[405]);
    EXPECT_EQ(MonsterPath(0), u"");
}

TEST_F(ModelTables, RowCountsAndPrefixes) {
    struct Case {
        const std::vector<ModelPathRow>* table;
        size_t rows;
        int listed;
        std::u16string prefix;
    };
    const Case cases[] = {
        {&g_SeanceModelPaths, 30, 18, u"\\Data\\OBJ\\Seance\\"},
        {&g_DollModelPaths, 250, 206, u"\\Data\\OBJ\\PET\\"},
        {&g_PetModelPaths, 200, 152, u"\\Data\\OBJ\\PET\\"},
        {&g_ShopNpcModelPaths, 30, 29, u"/Data/OBJ/SHOPNPC/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.table->size(), c.rows) << c.rows;
        EXPECT_EQ(Listed(*c.table), c.listed) << c.rows;
        // The listed rows must stand together at the front: with 18 listed, rows 0 to 17 are
        // checked. A search backwards from position 0 can match only at the start, so a result of
        // 0 means the path begins with the prefix.
        for (int i = 0; i < c.listed; ++i) EXPECT_EQ((*c.table)[i].path.rfind(c.prefix, 0), 0u) << i;
        EXPECT_TRUE(c.table->back().path.empty());
    }
}

TEST_F(ModelTables, DollLookups) {
    // The second argument picks between a doll's two models: 0 and 5 give the first, 6 gives the
    // second.
    EXPECT_EQ(RowPath(FindDollModel(9231011, 5)), u"\\Data\\OBJ\\PET\\jdoll_011_1");
    EXPECT_EQ(RowPath(FindDollModel(9231011, 6)), u"\\Data\\OBJ\\PET\\jdoll_011_2");
    EXPECT_EQ(GetDollModelIndex(9232071, 6), 97);
    EXPECT_EQ(RowPath(FindDollModel(9232071, 6)), u"\\Data\\OBJ\\PET\\Ydoll_071_2");
    EXPECT_EQ(RowPath(FindDollModel(9232044, 0)), u"\\Data\\OBJ\\PET\\Ydoll_034_1");  // two names given
    // The last doll's rows lie beyond the world's 200 doll slots.
    EXPECT_EQ(GetDollModelIndex(9231124, 0), 200);
    // Index 205 is the last of the 206 listed rows. A caller that uses the index for a world slot
    // has to allow for values from 200 up.
    EXPECT_EQ(GetDollModelIndex(9231126, 6), 205);
    EXPECT_EQ(GetDollModelIndex(9239999, 6), -1);
    EXPECT_EQ(FindDollModel(9239999, 0), nullptr);
}

TEST_F(ModelTables, PetLookups) {
    // With 7 as the second argument, a third argument of 2 gives the pet's own row, while 1 moves
    // on to the next row.
    EXPECT_EQ(RowPath(FindPetModel(9212011, 7, 2)), u"\\Data\\OBJ\\PET\\pet_201_1");
    // The second-model step does not check that the next row is the same pet.
    EXPECT_EQ(RowPath(FindPetModel(9212011, 7, 1)), u"\\Data\\OBJ\\PET\\pet_202_1");
    // For this pet 6 selects the second model and 5 still the first, the same step as for dolls.
    EXPECT_EQ(RowPath(FindPetModel(9210011, 6, 0)), u"\\Data\\OBJ\\PET\\pet_001_2");
    EXPECT_EQ(RowPath(FindPetModel(9210011, 5, 0)), u"\\Data\\OBJ\\PET\\pet_001_1");
    // The last of the 152 listed rows, so the step to a second model still ends inside the listed
    // part.
    EXPECT_EQ(GetPetModelIndex(9210136, 6, 0), 151);
    EXPECT_EQ(GetPetModelIndex(9210035, 1, 0), -1);
}

TEST_F(ModelTables, SeanceAndShopLookups) {
    EXPECT_EQ(GetSeanceModelIndex(6820004), 11);
    // The file number does not follow from the id: 6810008 leads to wp_002, so the path has to
    // come from the table.
    EXPECT_EQ(RowPath(FindSeanceModel(6810008)), u"\\Data\\OBJ\\Seance\\wp_002");
    EXPECT_EQ(RowPath(FindSeanceModel(6830002)), u"\\Data\\OBJ\\Seance\\mg_002");
    EXPECT_EQ(GetSeanceModelIndex(6830003), -1);
    EXPECT_EQ(FindShopNpcModel(8996209), nullptr);
    EXPECT_EQ(RowPath(FindShopNpcModel(8996299)), u"/Data/OBJ/SHOPNPC/shopnpc_a009");
    EXPECT_EQ(RowPath(FindShopNpcModel(8996310)), u"/Data/OBJ/SHOPNPC/shopnpc_m011");
    // Id 0 matches the first empty row.
    EXPECT_EQ(RowPath(FindShopNpcModel(0)), u"");
}
