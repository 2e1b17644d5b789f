/*
 * Writes small pet, pet-say and help-say sheets to a scratch directory, loads them through
 * CItemManager and checks the resulting records. Pets and say texts belong to the manager, so a
 * fresh one starts empty, while help rows go into the process-wide g_HelpSayTable, which the help
 * test clears before and after use. In pet and say sheets a record may span ten lines, and the
 * line a cell stands on decides which element of the record it fills.
 */
#include <gtest/gtest.h>

#include "data/CItemManager.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"

using fixture::EtbValue;
using fixture::EtbWriter;

namespace {

// Callers take c_str() of the returned temporary inside the load call itself; it lives until that
// full expression ends, so the pointer must not be kept.
std::u16string Path(const std::filesystem::path& p) { return p.u16string(); }

// Columns A to M hold texts except B, and a record has ten lines. C to M are eleven situations,
// each with a list for the upper and one for the lower lines.
EtbWriter PetSayWriter() {
    auto cols = fixture::EtbLetterColumns(13, 2);
    cols[1].type = 0;  // B: say number
    return EtbWriter(cols, 10);
}

}  // namespace

TEST(PetData, PetRowFields) {
    auto cols = fixture::EtbLetterColumns(26, 0);
    cols[1].type = 2;
    EtbWriter w(cols, 10);
    w.AddNamedRow({{u"A", int32_t{9210015}}, {u"B", std::u16string(u"Rabbit")}, {u"C", int32_t{0x1FF}},
                   {u"D", int32_t{4}}, {u"H", int32_t{2}}, {u"V", int32_t{250}}, {u"W", int32_t{-7}}, {u"Z", int32_t{1}}});
    w.Set(0, 9, u"J", int32_t{99});
    w.Set(0, 9, u"U", int32_t{0x12345});
    w.Set(0, 3, u"V", int32_t{-50});
    fixture::FixtureDir dir("pet");
    CItemManager m;
    ASSERT_TRUE(m.LoadPets(Path(dir.Write("Pet.etb", w.Packed())).c_str()));
    const PetItemRec* p = m.FindItem9210000(9210015);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::u16string(p->name), u"Rabbit");
    EXPECT_EQ(p->kind, 1);
    EXPECT_EQ(p->c, 0xFF);  // truncated to the field's width
    // U is the ninth column counting from M, hence mu[8]; 0x12345 is cut to 16 bits and leaves
    // 0x2345.
    EXPECT_EQ(p->d, 4);
    EXPECT_EQ(p->one, 1);
    EXPECT_EQ(p->classCode, 2);
    EXPECT_EQ(p->classValue, 0);
    EXPECT_EQ(p->classFlag, 0);
    // V is stored in hundredths: 250 becomes 2.5 and -50 becomes -0.5.
    EXPECT_FLOAT_EQ(p->lines[0].v, 2.5f);
    EXPECT_FLOAT_EQ(p->lines[3].v, -0.5f);
    EXPECT_EQ(p->lines[9].j, 99);
    EXPECT_EQ(p->lines[9].mu[8], 0x2345);
    EXPECT_EQ(p->w, -7);
    EXPECT_EQ(p->closingFlag, 1);
    EXPECT_EQ(p->petTime[0], 0);
}

TEST(PetData, LongPetNameIsCutToThirtyUnits) {
    // The sheet ends at column B, so this also shows that a pet sheet without the later columns
    // loads.
    auto cols = fixture::EtbLetterColumns(2, 0);
    cols[1].type = 2;
    EtbWriter w(cols);
    w.AddRow({EtbValue{int32_t{9210001}}, EtbValue{std::u16string(40, u'n')}});
    fixture::FixtureDir dir("pet");
    CItemManager m;
    ASSERT_TRUE(m.LoadPets(Path(dir.Write("Pet.etb", w.Plain())).c_str()));
    EXPECT_EQ(std::u16string(m.FindItem9210000(9210001)->name), std::u16string(30, u'n'));
}

TEST(PetData, MissingFilesAndNullPathsFail) {
    fixture::FixtureDir dir("pet");
    const auto missing = Path(dir.Path() / "none.etb");
    CItemManager m;
    EXPECT_FALSE(m.LoadPets(missing.c_str()));
    EXPECT_FALSE(m.LoadPetSay(missing.c_str()));
    EXPECT_FALSE(m.LoadHelpSay(missing.c_str()));
    EXPECT_FALSE(m.LoadPets(nullptr));
    EXPECT_FALSE(m.LoadPetSay(nullptr));
    EXPECT_FALSE(m.LoadHelpSay(nullptr));
}

TEST(PetData, PetSayEntriesAndLists) {
    auto w = PetSayWriter();
    w.AddNamedRow({{u"B", int32_t{0}}, {u"C", std::u16string(u"hello")}});
    w.AddNamedRow({{u"B", int32_t{4}}});
    w.Set(1, 7, u"E", std::u16string(u"later"));
    w.Set(1, 4, u"M", std::u16string(u"last situation"));
    // A repeated say number adds to the lists of its entry, in row order, instead of replacing
    // them.
    w.AddNamedRow({{u"B", int32_t{0}}, {u"C", std::u16string(u"again")}});
    w.AddNamedRow({{u"B", int32_t{-3}}, {u"C", std::u16string(u"skipped")}});
    fixture::FixtureDir dir("petsay");
    CItemManager m;
    ASSERT_TRUE(m.LoadPetSay(Path(dir.Write("PetSay.etb", w.Plain())).c_str()));
    // The highest say number is 4, so there are entries 0 to 4; the unused numbers 1 to 3 exist
    // with empty lists.
    ASSERT_EQ(m.PetSay().GetCount(), 5);
    for (int e = 1; e <= 3; ++e)
        for (int l = 0; l < kPetSayLists; ++l) EXPECT_EQ(m.PetSay()[e].lists[l].GetCount(), 0);
    const auto& zero = m.PetSay()[0].lists[0];
    ASSERT_EQ(zero.GetCount(), 2);
    EXPECT_EQ(zero[0], u"hello");
    EXPECT_EQ(zero[1], u"again");
    ASSERT_EQ(m.PetSay()[4].lists[5].GetCount(), 1);
    EXPECT_EQ(m.PetSay()[4].lists[5][0], u"later");
    EXPECT_EQ(m.PetSay()[4].lists[20][0], u"last situation");
    ASSERT_NE(m.GetPetSay(4, 2, 1, 0), nullptr);
    // The list holds one text, so the random pick can have one outcome and the check is stable.
    EXPECT_EQ(*m.GetPetSay(4, 2, 1, 99), u"later");  // outside the list: a random index of it
    // Null is the answer for an entry past the end, for an empty list and for a situation past the
    // eleventh.
    EXPECT_EQ(m.GetPetSay(5, 0, 0, 0), nullptr);
    EXPECT_EQ(m.GetPetSay(1, 0, 0, 0), nullptr);
    EXPECT_EQ(m.GetPetSay(0, 11, 0, 0), nullptr);
}

TEST(PetData, PetSayKeepsEarlierEntriesOnSecondLoad) {
    fixture::FixtureDir dir("petsay");
    auto a = PetSayWriter();
    a.AddNamedRow({{u"B", int32_t{2}}, {u"D", std::u16string(u"first")}});
    auto b = PetSayWriter();
    b.AddNamedRow({{u"B", int32_t{0}}, {u"D", std::u16string(u"second")}});
    CItemManager m;
    ASSERT_TRUE(m.LoadPetSay(Path(dir.Write("a.etb", a.Plain())).c_str()));
    ASSERT_TRUE(m.LoadPetSay(Path(dir.Write("b.etb", b.Plain())).c_str()));
    // The second file's highest number is 0, yet the array must not shrink to one entry: entry 2
    // and its text stay.
    EXPECT_EQ(m.PetSay().GetCount(), 3);
    EXPECT_EQ(m.PetSay()[2].lists[2][0], u"first");
    EXPECT_EQ(m.PetSay()[0].lists[2][0], u"second");
}

TEST(PetData, PetSayWithImpossibleSayNumberIsRefused) {
    auto w = PetSayWriter();
    // Holding this entry would take one more than an int32 can count, so the load has to refuse it
    // before growing the array.
    w.AddNamedRow({{u"B", int32_t{0x7FFFFFFF}}});
    fixture::FixtureDir dir("petsay");
    CItemManager m;
    EXPECT_FALSE(m.LoadPetSay(Path(dir.Write("PetSay.etb", w.Plain())).c_str()));
    EXPECT_EQ(m.PetSay().GetCount(), 0);
}

TEST(PetData, HelpSayFillsAtMost150Rows) {
    auto cols = fixture::EtbLetterColumns(17, 0);
    cols[16].type = 2;
    EtbWriter w(cols);
    for (int r = 0; r < 200; ++r) {
        std::vector<EtbValue> cells;
        // Each number names its place: row 149, column 15 holds 2399, so a shifted row or column
        // would show.
        for (int c = 0; c < 16; ++c) cells.emplace_back(int32_t{r * 16 + c});
        cells.emplace_back(std::u16string(u"tip ") + char16_t(u'0' + r % 10));
        w.AddRow(cells);
    }
    fixture::FixtureDir dir("help");
    // The table outlives the test, so rows left by other loads are cleared first.
    for (auto& row : g_HelpSayTable) row = HelpSayRow{};
    CItemManager m;
    ASSERT_TRUE(m.LoadHelpSay(Path(dir.Write("helpsay.etb", w.Plain())).c_str()));
    EXPECT_EQ(g_HelpSayTable[149].values[15], 149 * 16 + 15);
    EXPECT_EQ(std::u16string(g_HelpSayTable[149].text), u"tip 9");
    EXPECT_EQ(g_HelpSayTable[0].values[0], 0);
    EXPECT_EQ(g_HelpSayTable[0].values[1], 1);

    EtbWriter small(cols);
    small.AddRow({EtbValue{int32_t{-1}}});
    ASSERT_TRUE(m.LoadHelpSay(Path(dir.Write("small.etb", small.Plain())).c_str()));
    EXPECT_EQ(g_HelpSayTable[0].values[0], -1);
    EXPECT_EQ(g_HelpSayTable[1].values[1], 17);  // rows the file does not fill keep their content
    for (auto& row : g_HelpSayTable) row = HelpSayRow{};
}
