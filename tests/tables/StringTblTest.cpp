/*
 * Writes small tb_string.tbl files and checks what StringTbl answers from them: texts by id, texts
 * by key, the show flag and the narrow copy. SetUp writes a default file before the test body
 * runs, since the constructor does the loading, and a test that needs another file must replace it
 * before creating g_pStringTbl. Message boxes raised on the way are recorded and read back through
 * Boxes().
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TblTestEnv.h"
#include "support/SampleTables.h"
#include "tables/StringTbl.h"

using fixture::TblWriter;

namespace {

struct StringRow {
    int id;
    int show;
    std::string text;
    std::string key;
};

// The cells must follow the order of StringTblColumns(), and the int64_t casts pick the integer
// form of a cell.
std::vector<uint8_t> StringFile(const std::vector<StringRow>& rows) {
    TblWriter w(fixture::StringTblColumns());
    for (const auto& r : rows) w.Row({int64_t{r.id}, int64_t{r.show}, r.text, r.key});
    return w.Bytes();
}

class StringTblTest : public TblTest {
protected:
    void SetUp() override {
        TblTest::SetUp();
        // Ids are out of order on purpose: KEY_A belongs to 30 and, later in the file, to 10, so
        // file order and id order give different answers for it.
        Write("tb_string.tbl", StringFile({{100010, 0, "Vardelune", "TITLE"},
                                           {20, -1, "shown \xEC\x95\x88", "KEY_B"},
                                           {30, 0xFF, "", "KEY_A"},
                                           {10, 2, "ten", "KEY_A"}}));
    }
    void TearDown() override {
        // The table goes before the base teardown, and the null keeps the next test from seeing a
        // dead table.
        delete g_pStringTbl;
        g_pStringTbl = nullptr;
        TblTest::TearDown();
    }
};

}  // namespace

TEST_F(StringTblTest, LoadsInItsConstructor) {
    g_pStringTbl = new StringTbl;
    EXPECT_TRUE(g_pStringTbl->IsLoaded());
    EXPECT_EQ(std::u16string(g_pStringTbl->String(100010)), u"Vardelune");
    EXPECT_EQ(std::u16string(g_pStringTbl->String(20)), u"shown \uC548");
}

TEST_F(StringTblTest, MissingIdGivesTheSameNonData) {
    g_pStringTbl = new StringTbl;
    for (int id : {12345, 0, -1}) {
        const char16_t* a = g_pStringTbl->String(id);
        EXPECT_EQ(std::u16string(a), u"NonData");
        // Pointers are compared, not texts: misses share one "NonData" text, here for 12345 and
        // 12346, 0 and 1, -1 and 0.
        EXPECT_EQ(a, g_pStringTbl->String(id + 1));
    }
    EXPECT_EQ(g_pStringTbl->String(10), g_pStringTbl->String(10));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(StringTblTest, EmptyTextIsNotNonData) {
    g_pStringTbl = new StringTbl;
    EXPECT_EQ(std::u16string(g_pStringTbl->String(30)), u"");
}

TEST_F(StringTblTest, IsShowIsSignExtended) {
    g_pStringTbl = new StringTbl;
    // 0xFF and -1 are the same stored byte, and both read as -1.
    EXPECT_EQ(TB_STRING::IsShow(30), -1);
    EXPECT_EQ(TB_STRING::IsShow(20), -1);
    EXPECT_EQ(TB_STRING::IsShow(10), 2);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(TB_STRING::IsShow(99), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, u"TB_STRING::IsShow BLANK [nID : 99]");
    EXPECT_EQ(Boxes()[0].caption, u"Table Error");
}

TEST_F(StringTblTest, StringAConvertsOrShowsOneBox) {
    g_pStringTbl = new StringTbl;
    char buf[256] = "old";
    EXPECT_EQ(g_pStringTbl->StringA(10, buf), buf);
    EXPECT_STREQ(buf, "ten");
    std::strcpy(buf, "old");
    // On a miss the result does not point at the buffer, which keeps its old content.
    const char* r = g_pStringTbl->StringA(77, buf);
    EXPECT_STREQ(r, "NonData");
    EXPECT_STREQ(buf, "old");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, u"[tb_string.tbl] Id Not Found[77]");
    EXPECT_EQ(Boxes()[0].caption, u"Table Error");
}

TEST_F(StringTblTest, StringAStaysInsideTheBuffer) {
    Write("tb_string.tbl", StringFile({{1, 0, std::string(600, 'x'), "LONG"}}));
    g_pStringTbl = new StringTbl;
    char small[8];
    g_pStringTbl->StringA(1, small, sizeof small);
    EXPECT_STREQ(small, "xxxxxxx");
    char buf[300];
    std::memset(buf, 'z', sizeof buf);
    g_pStringTbl->StringA(1, buf, sizeof buf);
    // With 300 bytes offered, a 600-letter text still stops at 255 letters; the terminator takes
    // buf[255], so buf[256] keeps its fill.
    EXPECT_EQ(std::strlen(buf), 255u);
    EXPECT_EQ(buf[256], 'z');
}

TEST_F(StringTblTest, FindByKeyIsExactAndInKeyOrder) {
    g_pStringTbl = new StringTbl;
    EXPECT_EQ(std::u16string(g_pStringTbl->FindByKey(u"KEY_A")), u"ten");  // id 10 before 30
    EXPECT_EQ(std::u16string(g_pStringTbl->FindByKey(u"KEY_B")), u"shown \uC548");
    EXPECT_EQ(std::u16string(g_pStringTbl->FindByKey(u"key_b")), u"NonData");
    EXPECT_EQ(std::u16string(g_pStringTbl->FindByKey(u"KEY")), u"NonData");
}

TEST_F(StringTblTest, MissingFileBehavesAsMissingIds) {
    Remove("tb_string.tbl");
    g_pStringTbl = new StringTbl;
    EXPECT_TRUE(IsQuitRequested());
    size_t boxes = Boxes().size();
    EXPECT_EQ(boxes, 2u);  // the path and the current folder, once
    // Fifty failed lookups add no box to the two from construction.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(std::u16string(g_pStringTbl->String(100010)), u"NonData");
    EXPECT_EQ(Boxes().size(), boxes);
    EXPECT_EQ(std::u16string(g_pStringTbl->FindByKey(u"TITLE")), u"NonData");
    // The table is retried at each access; once the file is there it loads.
    Write("tb_string.tbl", StringFile({{100010, 0, "Vardelune", "TITLE"}}));
    EXPECT_EQ(std::u16string(g_pStringTbl->String(100010)), u"Vardelune");
}
