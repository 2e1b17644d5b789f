/*
 * Checks the emoticon word table, which loads four lists from one byte image and searches them by
 * text or by id. Most tests start from Loaded(), whose words are chosen to clash: a repeated id,
 * mixed case and an empty keyword. Lists are searched in order, so an earlier list wins. A refused
 * load must leave the previous lists in place, while a valid empty image replaces them.
 */
#include "data/CEmoticonWordTable.h"

#include <gtest/gtest.h>

#include "support/FixtureDir.h"
#include "support/ScrambledFileWriter.h"

namespace {

EmoticonWord Word(int32_t id, const std::u16string& kw) {
    EmoticonWord w;
    w.id = id;
    // Copies at most 30 units; longer keywords are cut.
    for (size_t i = 0; i < kw.size() && i < 30; ++i) w.keyword[i] = kw[i];
    // Gives each record a value that can be recomputed from its id, such as 3 for 6110002.
    w.value1 = id % 7;
    return w;
}

CEmoticonWordTable Loaded() {
    std::vector<EmoticonWord> lists[4] = {
        {Word(6110001, u"smile"), Word(6110002, u"wink")},
        {Word(6120001, u"cry"), Word(6140003, u"yawn")},
        {Word(6130001, u"LaUgH"), Word(6130002, u"")},
        {Word(6140003, u"sleep")},
    };
    const auto bytes = fixture::EmoticonFile(lists);
    CEmoticonWordTable t;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. The image dies on return, so the table must not point into it.
    EXPECT_TRUE(t.LoadBytes(bytes.data(), bytes.size()));
    return t;
}

}  // namespace

TEST(EmoticonWords, LoadsFourListsInFileOrder) {
    const auto t = Loaded();
    EXPECT_EQ(t.List(0).GetCount(), 2);
    EXPECT_EQ(t.List(3).GetCount(), 1);
    EXPECT_EQ(std::u16string(t.List(2)[0].keyword), u"LaUgH");
    EXPECT_EQ(t.List(0)[1].value1, 6110002 % 7);
}

TEST(EmoticonWords, FindInText) {
    const auto t = Loaded();
    // An id of 0 stands for no match. The empty keyword in the third list would be found in any
    // text, so "nothing here" also proves it is skipped; "sm" shows that a text which is only part
    // of a keyword does not match.
    struct Case { const char16_t* text; int32_t id; };
    const Case cases[] = {
        {u"well I laugh now", 6130001},  // list 3, middle of the line, other case
        {u"cry then smile", 6110001},    // list 1 wins over an earlier list-2 keyword
        {u"SMILE", 6110001},
        {u"nothing here", 0},
        {u"", 0},
        {u"sm", 0},
    };
    for (const auto& c : cases) {
        const EmoticonWord* w = t.FindInText(c.text);
        EXPECT_EQ(w ? w->id : 0, c.id);
    }
    EXPECT_EQ(t.FindInText(nullptr), nullptr);
}

TEST(EmoticonWords, FindByIdAndIsTextFree) {
    const auto t = Loaded();
    EXPECT_EQ(std::u16string(t.FindById(6140003)->keyword), u"yawn");  // list 2 before list 4
    EXPECT_EQ(t.FindById(0), nullptr);
    EXPECT_EQ(t.FindById(-1), nullptr);
    EXPECT_EQ(t.FindById(6150000), nullptr);
    // Here the whole text is compared, ignoring case, so "smiles" is free although FindInText
    // would find "smile" in it.
    EXPECT_FALSE(t.IsTextFree(u"Smile"));
    EXPECT_FALSE(t.IsTextFree(u"laugh"));
    EXPECT_TRUE(t.IsTextFree(u"smiles"));
    EXPECT_TRUE(t.IsTextFree(u"a smile"));
    // Free even though the third list holds an empty keyword.
    EXPECT_TRUE(t.IsTextFree(u""));
    EXPECT_TRUE(t.IsTextFree(nullptr));
}

TEST(EmoticonWords, EmptyAndBrokenFiles) {
    std::vector<EmoticonWord> none[4];
    const auto empty = fixture::EmoticonFile(none);
    // Starts filled, so the zero counts below prove that loading replaces old words.
    CEmoticonWordTable t = Loaded();
    ASSERT_TRUE(t.LoadBytes(empty.data(), empty.size()));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t.List(k).GetCount(), 0);
    // Reads past the end give zero counts.
    CEmoticonWordTable u;
    EXPECT_TRUE(u.LoadBytes(nullptr, 0));
    // A count the file cannot hold is refused and the lists stay as they were.
    CEmoticonWordTable v = Loaded();
    vd::ByteWriter big;
    // The count is written as text digits, with no records behind it.
    std::u16string digits = u"99999";
    fixture::PutEmoticonCell(big, digits);
    EXPECT_FALSE(v.LoadBytes(big.Bytes().data(), big.Size()));
    EXPECT_EQ(v.List(0).GetCount(), 2);
}

TEST(EmoticonWords, LoadFromFile) {
    fixture::FixtureDir dir("emo");
    std::vector<EmoticonWord> lists[4] = {{Word(6110001, u"hi")}, {}, {}, {}};
    const auto path = dir.Write("M000012.spr", fixture::EmoticonFile(lists));
    CEmoticonWordTable t;
    // ASSERT, because the lookup below dereferences its result without a null check.
    ASSERT_TRUE(t.Load(path.u16string().c_str()));
    EXPECT_EQ(t.FindInText(u"oh hi")->id, 6110001);
    EXPECT_FALSE(t.Load((dir.Path() / "none").u16string().c_str()));
    EXPECT_FALSE(t.Load(nullptr));
    // The word from the first load outlives both failed ones.
    EXPECT_EQ(t.List(0).GetCount(), 1);
}
