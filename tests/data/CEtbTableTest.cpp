#include "data/CEtbTable.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/ByteReader.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"

using fixture::EtbValue;
using fixture::EtbWriter;

namespace {

bool LoadBytes(CEtbTable& t, const std::vector<uint8_t>& b) { return t.LoadFromMemory(b.data(), b.size()); }

EtbWriter IntTextTable() {
    EtbWriter w({{u"A", 0}, {u"B", 2}});
    w.AddRow({EtbValue{int32_t{10}}, EtbValue{std::u16string(u"first")}});
    w.AddRow({EtbValue{int32_t{-20}}, EtbValue{std::u16string(u"second")}});
    return w;
}

// Raw body with two columns "A" (int) and "B" (text), one row whose text cell is given raw.
std::vector<uint8_t> RawTextBody(const std::vector<uint16_t>& textUnits) {
    vd::ByteWriter w;
    w.I32(1).U32(0).I32(1).I32(2);
    for (auto name : {u"A", u"B"}) {
        w.U8(0).U16(name[0]).U16(0x0A).I32(name[0] == u'A' ? 0 : 2).I32(0).I32(0).F32(0).F32(0).U16(0);
    }
    w.I32(5);
    for (uint16_t u : textUnits) w.U16(u);
    return w.Take();
}

}  // namespace

class EtbBothForms : public ::testing::TestWithParam<bool> {
protected:
    std::vector<uint8_t> Image(const EtbWriter& w) const { return GetParam() ? w.Packed() : w.Plain(); }
};

TEST_P(EtbBothForms, RowAndColumnLookups) {
    CEtbTable t;
    ASSERT_TRUE(LoadBytes(t, Image(IntTextTable())));
    EXPECT_EQ(t.GetFileType(), GetParam() ? 2 : 1);
    EXPECT_EQ(t.GetRowCount(), 2);
    EXPECT_EQ(t.GetInt(1, 0, u"A"), -20);
    EXPECT_EQ(std::u16string(t.GetString(1, 0, u"B")), u"second");
    EXPECT_EQ(std::u16string(t.GetString(0, 0, u"B")), u"first");
    EXPECT_EQ(t.GetInt(0, 0, u"A"), 10);
}

TEST_P(EtbBothForms, FloatsAndMultipleLines) {
    EtbWriter w({{u"A", 0}, {u"B", 1}}, 3);
    w.AddRow({EtbValue{int32_t{1}}, EtbValue{1.5f}, EtbValue{int32_t{2}}, EtbValue{2.5f}, EtbValue{int32_t{3}}, EtbValue{-3.25f}});
    w.AddRow({EtbValue{int32_t{4}}, EtbValue{4.5f}});
    CEtbTable t;
    ASSERT_TRUE(LoadBytes(t, Image(w)));
    EXPECT_EQ(t.GetLinesPerRow(), 3);
    EXPECT_EQ(t.GetInt(0, 2, u"A"), 3);
    EXPECT_FLOAT_EQ(t.GetFloat(0, 2, u"B"), -3.25f);
    EXPECT_EQ(t.GetInt(1, 0, u"A"), 4);
    EXPECT_FLOAT_EQ(t.GetFloat(1, 0, u"B"), 4.5f);
    EXPECT_EQ(t.GetInt(1, 1, u"A"), 0);
}

TEST_P(EtbBothForms, ManyRowsWithTwoLetterColumns) {
    auto cols = fixture::EtbLetterColumns(30, 0);
    EXPECT_EQ(cols[26].name, u"AA");
    EtbWriter w(cols);
    for (int r = 0; r < 500; ++r) {
        std::vector<EtbValue> cells;
        for (int c = 0; c < 30; ++c) cells.emplace_back(int32_t{r * 100 + c});
        w.AddRow(cells);
    }
    CEtbTable t;
    ASSERT_TRUE(LoadBytes(t, Image(w)));
    EXPECT_EQ(t.GetInt(499, 0, u"AD"), 49929);
    EXPECT_EQ(t.GetInt(250, 0, u"Z"), 25025);
}

INSTANTIATE_TEST_SUITE_P(PlainAndPacked, EtbBothForms, ::testing::Values(false, true));

TEST(EtbTable, FreshTableIsEmpty) {
    CEtbTable t;
    EXPECT_EQ(t.GetFileType(), 0);
    EXPECT_EQ(t.GetRowCount(), 0);
    EXPECT_EQ(t.GetLinesPerRow(), 1);
    EXPECT_EQ(t.GetInt(0, 0, u"A"), 0);
    EXPECT_EQ(std::u16string(t.GetString(0, 0, u"A")), u"");
}

TEST(EtbTable, TextTerminators) {
    struct Case { const char* what; std::vector<uint16_t> units; std::u16string expect; };
    const Case cases[] = {
        {"CR LF", {'a', 'b', 'c', 0x0D, 0x0A}, u"abc"},
        {"zero unit", {'a', 'b', 'c', 0x00}, u"abc"},
        {"LF", {'a', 'b', 'c', 0x0A}, u"abc"},
        {"CR inside", {'a', 0x0D, 'b', 0x0A}, u"ab"},
        {"empty", {0x0A}, u""},
        {"byte-order mark kept", {0xFEFF, 'x', 0x0A}, u"\uFEFFx"},
    };
    for (const auto& c : cases) {
        auto body = RawTextBody(c.units);
        std::vector<uint8_t> file = {1, 0, 0, 0};
        file.insert(file.end(), body.begin(), body.end());
        CEtbTable t;
        ASSERT_TRUE(LoadBytes(t, file)) << c.what;
        EXPECT_EQ(std::u16string(t.GetString(0, 0, u"B")), c.expect) << c.what;
        EXPECT_EQ(t.GetInt(0, 0, u"A"), 5) << c.what;
    }
}

TEST(EtbTable, TextLimitIs511Units) {
    std::vector<uint16_t> ok(511, 'x');
    ok.push_back(0x0A);
    std::vector<uint16_t> tooLong(512, 'x');
    tooLong.push_back(0x0A);
    for (auto [units, expect] : {std::pair{ok, true}, std::pair{tooLong, false}}) {
        auto body = RawTextBody(units);
        std::vector<uint8_t> file = {1, 0, 0, 0};
        file.insert(file.end(), body.begin(), body.end());
        CEtbTable t;
        EXPECT_EQ(LoadBytes(t, file), expect);
        if (expect) { EXPECT_EQ(std::u16string(t.GetString(0, 0, u"B")).size(), 511u); }
        else EXPECT_EQ(t.GetRowCount(), 0);
    }
}

// Text cells read as a unit at a time reads them (the rule: units up to LF or a zero unit, CR
// dropped, refused past 511 kept units or at the end of the bytes): texts of random units
// about the 511-unit limit, with many CRs, ended, unended and cut at an odd byte, each the
// last cell of a table or followed by more.
TEST(EtbTable, TextCellsReadAsTheUnitAtATimeRule) {
    auto unitRule = [](const std::vector<uint8_t>& b, size_t at, std::u16string& out) {
        out.clear();
        for (; at + 2 <= b.size(); at += 2) {
            const auto u = static_cast<uint16_t>(b[at] | b[at + 1] << 8);
            if (u == 0x0A || u == 0) return true;
            if (u == 0x0D) continue;
            if (out.size() >= 511) return false;
            out.push_back(static_cast<char16_t>(u));
        }
        return false;
    };
    uint32_t seed = 0xE7B0u;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    const size_t lengths[] = {0, 1, 2, 7, 8, 100, 509, 510, 511, 512, 513, 600, 1030};
    const uint16_t units[] = {0x0D, 'x', 0xFEFF, 0x0A0D, 0x0D0A, 0x00FF, 0xFF00};
    for (int round = 0; round < 60; ++round)
        for (const size_t len : lengths) {
            std::vector<uint16_t> text;
            // No CR, or one unit in crEvery a CR on average.
            const size_t crEvery = next() % 5;
            for (size_t i = 0; i < len; ++i)
                text.push_back(crEvery && next() % crEvery == 0 ? 0x0D : units[1 + next() % (sizeof units / sizeof units[0] - 1)]);
            const int ending = static_cast<int>(next() % 4);
            if (ending == 1) text.push_back(0x0A);
            if (ending == 2) text.push_back(0);
            if (ending == 3) text.insert(text.end(), {0x0A, 'y', 'z', 0x0A});
            std::vector<uint8_t> file = {1, 0, 0, 0};
            const auto body = RawTextBody(text);
            file.insert(file.end(), body.begin(), body.end());
            // The text cell starts after the type word, the counts, the two columns and the
            // integer cell; a cut at an odd byte leaves half a unit.
            const size_t textAt = 4 + body.size() - 2 * text.size();
            if (!text.empty() && next() % 3 == 0) file.pop_back();
            std::u16string expect;
            const bool ok = unitRule(file, textAt, expect);
            SCOPED_TRACE(testing::Message() << "round " << round << " length " << len << " ending " << ending);
            CEtbTable t;
            ASSERT_EQ(LoadBytes(t, file), ok);
            if (ok) ASSERT_EQ(std::u16string(t.GetString(0, 0, u"B")), expect);
            else ASSERT_EQ(t.GetRowCount(), 0);
        }
}

TEST(EtbTable, UnknownColumnNameReadsColumnZero) {
    CEtbTable t;
    ASSERT_TRUE(LoadBytes(t, IntTextTable().Plain()));
    EXPECT_EQ(t.GetInt(1, 0, u"ZZ"), -20);
    EXPECT_EQ(t.GetInt(1, 0, nullptr), -20);
    EXPECT_EQ(t.GetInt(1, 0, u"a"), -20);  // names are case-sensitive
}

TEST(EtbTable, NoDataColumnConsumesNothingAndReadsZero) {
    EtbWriter w({{u"A", 0}, {u"B", 3}, {u"C", 2}});
    w.AddRow({EtbValue{int32_t{7}}, EtbValue{int32_t{99}}, EtbValue{std::u16string(u"t")}});
    CEtbTable t;
    ASSERT_TRUE(LoadBytes(t, w.Plain()));
    EXPECT_EQ(t.GetInt(0, 0, u"A"), 7);
    EXPECT_EQ(t.GetInt(0, 0, u"B"), 0);
    EXPECT_EQ(std::u16string(t.GetString(0, 0, u"C")), u"t");
}

TEST(EtbTable, UnknownFileTypeLoadsFalseAndEmpty) {
    for (int32_t type : {0, 3, -1}) {
        auto file = IntTextTable().Plain();
        std::memcpy(file.data(), &type, 4);
        CEtbTable t;
        EXPECT_FALSE(LoadBytes(t, file)) << type;
        EXPECT_EQ(t.GetRowCount(), 0);
        EXPECT_EQ(t.Columns().size(), 0u);
    }
}

TEST(EtbTable, GettersBoundsCheck) {
    CEtbTable t;
    ASSERT_TRUE(LoadBytes(t, IntTextTable().Plain()));
    struct Case { int row, line; };
    for (auto c : {Case{-1, 0}, Case{2, 0}, Case{0, 1}, Case{0, -1}, Case{1000000, 0}}) {
        EXPECT_EQ(t.GetInt(c.row, c.line, u"A"), 0);
        EXPECT_EQ(t.GetFloat(c.row, c.line, u"A"), 0.0f);
        EXPECT_EQ(std::u16string(t.GetString(c.row, c.line, u"B")), u"");
    }
}

TEST(EtbTable, StringOfNonTextColumnIsEmptyAndIntOfTextIsZero) {
    CEtbTable t;
    ASSERT_TRUE(LoadBytes(t, IntTextTable().Plain()));
    EXPECT_EQ(std::u16string(t.GetString(0, 0, u"A")), u"");
    EXPECT_EQ(t.GetInt(0, 0, u"B"), 0);
}

TEST(EtbTable, LaterDuplicateColumnNameWins) {
    EtbWriter w({{u"A", 0}, {u"A", 0}});
    w.AddRow({EtbValue{int32_t{1}}, EtbValue{int32_t{2}}});
    CEtbTable t;
    ASSERT_TRUE(LoadBytes(t, w.Plain()));
    EXPECT_EQ(t.GetInt(0, 0, u"A"), 2);
}

TEST(EtbTable, ClearKeepsCounts) {
    CEtbTable t;
    ASSERT_TRUE(LoadBytes(t, IntTextTable().Plain()));
    t.Clear();
    EXPECT_EQ(t.GetRowCount(), 2);
    EXPECT_EQ(t.GetInt(1, 0, u"A"), 0);
    EXPECT_EQ(std::u16string(t.GetString(1, 0, u"B")), u"");
}

TEST(EtbTable, TruncatedBodiesAreRefused) {
    const auto full = IntTextTable().Plain();
    for (size_t cut : {size_t(0), size_t(3), size_t(10), size_t(20), full.size() / 2, full.size() - 1}) {
        std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<long>(cut));
        CEtbTable t;
        EXPECT_FALSE(LoadBytes(t, part)) << cut;
        EXPECT_EQ(t.GetRowCount(), 0) << cut;
    }
}

TEST(EtbTable, ImpossibleCountsAreRefusedWithoutHugeAllocation) {
    struct Case { const char* what; int32_t rows, lines, cols; };
    const Case cases[] = {
        {"rows", 0x7FFFFFFF, 1, 1},
        {"lines", 1, 0x7FFFFFFF, 1},
        {"columns", 1, 1, 0x7FFFFFFF},
        {"negative rows", -1, 1, 1},
        {"negative lines", 1, -5, 1},
        {"rows with no columns", 0x7FFFFFFF, 1, 0},
    };
    for (const auto& c : cases) {
        vd::ByteWriter w;
        w.I32(1).I32(c.rows).U32(0).I32(c.lines).I32(c.cols);
        if (c.cols == 1) w.U8(0).U16('A').U16(0x0A).I32(0).I32(0).I32(0).F32(0).F32(0).U16(0);
        w.I32(42);
        CEtbTable t;
        EXPECT_FALSE(LoadBytes(t, w.Bytes())) << c.what;
        EXPECT_EQ(t.GetRowCount(), 0) << c.what;
    }
}

TEST(EtbTable, PackedWithBadCheckWordIsRefused) {
    auto file = IntTextTable().Packed();
    file[20] ^= 0x01;
    CEtbTable t;
    EXPECT_FALSE(LoadBytes(t, file));
    EXPECT_EQ(t.GetRowCount(), 0);
}

TEST(EtbTable, PackedShorterThanHeaderIsRefused) {
    const auto file = IntTextTable().Packed();
    for (size_t n : {size_t(4), size_t(12), size_t(16), size_t(19)}) {
        CEtbTable t;
        EXPECT_FALSE(LoadBytes(t, std::vector<uint8_t>(file.begin(), file.begin() + static_cast<long>(n)))) << n;
    }
}

TEST(EtbTable, PackedWithWrongUnpackedSizeIsRefused) {
    for (uint32_t delta : {1u, 0xFFFFFFFFu}) {
        auto file = IntTextTable().Packed();
        uint32_t size;
        std::memcpy(&size, file.data() + 12, 4);
        size += delta;
        std::memcpy(file.data() + 12, &size, 4);
        CEtbTable t;
        EXPECT_FALSE(LoadBytes(t, file)) << delta;
    }
    auto file = IntTextTable().Packed();
    const uint32_t huge = 0xFFFFFFF0u;
    std::memcpy(file.data() + 12, &huge, 4);
    CEtbTable t;
    EXPECT_FALSE(LoadBytes(t, file));
}

TEST(EtbTable, PackedKeyPartComesFromTheFile) {
    const auto a = IntTextTable().Packed(1, 2);
    const auto b = IntTextTable().Packed(3, 4);
    EXPECT_NE(std::vector<uint8_t>(a.begin() + 16, a.end()), std::vector<uint8_t>(b.begin() + 16, b.end()));
    CEtbTable ta, tb;
    ASSERT_TRUE(LoadBytes(ta, a));
    ASSERT_TRUE(LoadBytes(tb, b));
    EXPECT_EQ(tb.GetInt(1, 0, u"A"), -20);
}

TEST(EtbTable, LoadsFromFileAndMissingFileIsFalse) {
    fixture::FixtureDir dir("etb");
    const auto path = dir.Write("t.etb", IntTextTable().Packed());
    CEtbTable t;
    ASSERT_TRUE(t.Load(path.u16string()));
    EXPECT_EQ(t.GetInt(0, 0, u"A"), 10);
    CEtbTable missing;
    EXPECT_FALSE(missing.Load((dir.Path() / "none.etb").u16string()));
}

// A column asked for by a name of one ASCII unit is found through the letter table, any other
// name through the name index; either gives the last column of that name, and a name the table
// lacks reads column 0, as the name index alone did. Each name is asked for on every row, for a
// table with repeated, non-ASCII, empty and longer names, and again after loading another table.
TEST(EtbColumnNames, EveryNameFindsTheLastColumnOfThatName) {
    const std::vector<fixture::EtbColumnSpec> specs = {
        {u"A", 0}, {u"B", 0}, {u"A", 0}, {u"\u00C9", 0}, {u"", 0}, {u"AB", 0}, {u"z", 0}, {u"~", 0}, {u"\u0100", 0},
    };
    EtbWriter w(specs);
    for (int row = 0; row < 4; ++row) {
        std::vector<EtbValue> cells;
        for (size_t c = 0; c < specs.size(); ++c) cells.push_back(EtbValue{int32_t(row * 100 + int(c))});
        w.AddRow(cells);
    }
    const std::u16string asked[] = {u"A", u"B", u"\u00C9", u"", u"AB", u"z", u"~", u"\u0100", u"C", u"Z", u"ABC", u"a",
                                    u"\u007F", u"\u0080"};
    CEtbTable t;
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(LoadBytes(t, pass ? w.Packed() : w.Plain()));
        for (const std::u16string& name : asked) {
            int want = 0;
            for (size_t c = 0; c < specs.size(); ++c)
                if (specs[c].name == name) want = static_cast<int>(c);
            for (int row = 0; row < 4; ++row)
                EXPECT_EQ(t.GetInt(row, 0, name.c_str()), row * 100 + want) << "pass " << pass << ", row " << row;
        }
        EXPECT_EQ(t.GetInt(0, 0, nullptr), 0);
        // Another table's names do not linger.
        EtbWriter other({{u"Q", 0}});
        other.AddRow({EtbValue{int32_t{7}}});
        ASSERT_TRUE(LoadBytes(t, other.Plain()));
        EXPECT_EQ(t.GetInt(0, 0, u"A"), 7) << "no column A: column 0";
        EXPECT_EQ(t.GetInt(0, 0, u"Q"), 7);
    }
}

// A column found once by its name reads, in every row and line, what the name reads: the last
// column of that name, column 0 for a name the table lacks; rows, lines and columns out of range
// read 0 and the empty text, as does every column of a table that failed to load.
TEST(EtbColumnNames, ColumnsFoundOnceReadWhatTheirNamesRead) {
    const std::vector<fixture::EtbColumnSpec> specs = {
        {u"A", 0}, {u"B", 2}, {u"A", 0}, {u"\u00C9", 2}, {u"AB", 0}, {u"z", 0}, {u"\u0100", 2}, {u"C", 1},
    };
    EtbWriter w(specs, 3);
    for (int row = 0; row < 5; ++row) {
        std::vector<EtbValue> cells;
        for (int line = 0; line < 3; ++line)
            for (size_t c = 0; c < specs.size(); ++c) {
                const int v = row * 1000 + line * 100 + int(c);
                if (specs[c].type == 2) cells.push_back(EtbValue{u"t" + std::u16string(1, char16_t(u'a' + v % 26))});
                else if (specs[c].type == 1) cells.push_back(EtbValue{float(v)});
                else cells.push_back(EtbValue{int32_t(v)});
            }
        w.AddRow(cells);
    }
    const std::u16string asked[] = {u"A", u"B", u"\u00C9", u"AB", u"z", u"\u0100", u"C", u"Q", u"ABC", u"a", u""};
    CEtbTable t;
    for (int pass = 0; pass < 3; ++pass) {
        const bool loaded = LoadBytes(t, pass == 0 ? w.Plain() : pass == 1 ? w.Packed() : std::vector<uint8_t>{9});
        ASSERT_EQ(loaded, pass < 2);
        for (const std::u16string& name : asked) {
            int want = 0;
            for (size_t c = 0; c < specs.size(); ++c)
                if (specs[c].name == name) want = static_cast<int>(c);
            const int column = t.ColumnOf(name.c_str());
            if (loaded) EXPECT_EQ(column, want) << "pass " << pass;
            for (int row = -1; row <= 5; ++row)
                for (int line = -1; line <= 3; ++line) {
                    SCOPED_TRACE(testing::Message() << "pass " << pass << ", row " << row << ", line " << line);
                    EXPECT_EQ(t.GetIntAt(row, line, column), t.GetInt(row, line, name.c_str()));
                    EXPECT_EQ(std::u16string(t.GetStringAt(row, line, column)),
                              std::u16string(t.GetString(row, line, name.c_str())));
                    const bool inside = loaded && row >= 0 && row < 5 && line >= 0 && line < 3;
                    const int v = row * 1000 + line * 100 + want;
                    if (inside && specs[want].type == 0) EXPECT_EQ(t.GetIntAt(row, line, column), v);
                    if (inside && specs[want].type == 2)
                        EXPECT_EQ(std::u16string(t.GetStringAt(row, line, column)),
                                  u"t" + std::u16string(1, char16_t(u'a' + v % 26)));
                    if (!inside) EXPECT_EQ(t.GetIntAt(row, line, column), 0);
                }
        }
        for (const int column : {-1, static_cast<int>(specs.size()), 1000}) {
            EXPECT_EQ(t.GetIntAt(0, 0, column), 0) << column;
            EXPECT_EQ(std::u16string(t.GetStringAt(0, 0, column)), u"") << column;
        }
    }
}

namespace {
// Every cell of two loaded tables, by row, line and column: ints and texts as the getters give
// them, with the counts.
void ExpectSameCells(const CEtbTable& got, const CEtbTable& want, const std::string& what) {
    ASSERT_EQ(got.GetRowCount(), want.GetRowCount()) << what;
    ASSERT_EQ(got.GetLinesPerRow(), want.GetLinesPerRow()) << what;
    ASSERT_EQ(got.GetColumnCount(), want.GetColumnCount()) << what;
    for (int row = 0; row < want.GetRowCount(); ++row)
        for (int line = 0; line < want.GetLinesPerRow(); ++line)
            for (int col = 0; col < want.GetColumnCount(); ++col) {
                ASSERT_EQ(got.GetIntAt(row, line, col), want.GetIntAt(row, line, col)) << what << " " << row << "/" << line << "/" << col;
                ASSERT_EQ(std::u16string(got.GetStringAt(row, line, col)), std::u16string(want.GetStringAt(row, line, col)))
                    << what << " " << row << "/" << line << "/" << col;
            }
}
}  // namespace

// A packed table, deciphered and unpacked into buffers that are not cleared first, holds every
// cell its plain body holds; its stream damaged at any of a spread of bytes, or cut, it is
// refused as a whole. Tables of no rows, of texts from empty to the longest, of many lines and
// of the pet table's shape, loaded one after another so that each buffer may lie where an
// earlier one's bytes still are.
TEST(EtbTable, PackedTablesLoadWhatTheirPlainBodyLoads) {
    std::vector<std::pair<std::string, EtbWriter>> tables;
    tables.emplace_back("no rows", EtbWriter({{u"A", 0}, {u"B", 2}}));
    {
        EtbWriter w({{u"A", 0}, {u"B", 2}, {u"C", 1}});
        for (const size_t units : {size_t(0), size_t(1), size_t(7), size_t(8), size_t(255), size_t(510), size_t(511)})
            w.AddRow({EtbValue{int32_t(units)}, EtbValue{std::u16string(units, u'x')}, EtbValue{0.25f * float(units)}});
        tables.emplace_back("texts", std::move(w));
    }
    {
        auto cols = fixture::EtbLetterColumns(26, 0);
        cols[1].type = 2;
        EtbWriter w(cols, 10);
        for (int i = 0; i < 60; ++i)
            w.AddNamedRow({{u"A", int32_t{9210001 + i}}, {u"B", std::u16string(static_cast<size_t>(i % 9), u'p')},
                           {u"V", int32_t{-i}}});
        tables.emplace_back("pet shape", std::move(w));
    }
    tables.emplace_back("two rows", IntTextTable());
    for (int round = 0; round < 2; ++round)
        for (const auto& [what, writer] : tables) {
            CEtbTable plain, packed;
            ASSERT_TRUE(LoadBytes(plain, writer.Plain())) << what;
            const auto file = writer.Packed();
            ASSERT_TRUE(LoadBytes(packed, file)) << what;
            EXPECT_EQ(packed.GetFileType(), 2) << what;
            ExpectSameCells(packed, plain, what);
            // The 16-byte header and the unpacked size are covered elsewhere; the stream and
            // its check word follow them.
            for (size_t at = 16; at < file.size(); at += 1 + file.size() / 23) {
                auto damaged = file;
                damaged[at] ^= 0x40;
                CEtbTable t;
                EXPECT_FALSE(LoadBytes(t, damaged)) << what << " byte " << at;
                EXPECT_EQ(t.GetRowCount(), 0) << what << " byte " << at;
            }
            for (const size_t keep : {size_t(20), file.size() / 2, file.size() - 4, file.size() - 1}) {
                CEtbTable t;
                EXPECT_FALSE(LoadBytes(t, std::vector<uint8_t>(file.begin(), file.begin() + static_cast<long>(keep))))
                    << what << " cut to " << keep;
                EXPECT_EQ(t.GetRowCount(), 0) << what << " cut to " << keep;
            }
        }
}

// A plain table's cells as written: every int, float and text (CR dropped) in its row, line and
// column, and nothing from a no-data column; the same body cut at any byte of its cells is
// refused whole, also by a table that held cells before, and bytes after the last cell are left
// unread. Tables of one line and of ten, with a no-data column between the data columns.
TEST(EtbTable, CellsCutAtAnyByteAreRefusedWholeAndWholeBodiesReadTheirValues) {
    struct Shape { const char* what; std::vector<fixture::EtbColumnSpec> columns; int32_t lines; int rows; };
    const Shape shapes[] = {
        {"int, text, float", {{u"A", 0}, {u"B", 2}, {u"C", 1}}, 1, 4},
        {"no-data column between", {{u"A", 1}, {u"N", 7}, {u"B", 2}, {u"C", 0}}, 3, 3},
        {"ten lines", {{u"A", 0}, {u"B", 2}, {u"V", 0}}, 10, 2},
        {"texts only", {{u"T", 2}, {u"U", 2}}, 2, 2},
    };
    // The value of a cell; texts of 0 to 4 units, some with a CR that the reading drops.
    auto value = [](int row, int line, int col) { return row * 1000 + line * 37 + col * 5 - 60; };
    auto text = [&](int row, int line, int col) {
        const int v = value(row, line, col);
        std::u16string s(static_cast<size_t>((v % 5 + 5) % 5), char16_t(u'a' + (v % 26 + 26) % 26));
        if (v % 3 == 0) s.insert(s.begin(), u'\r');
        return s;
    };
    for (const Shape& shape : shapes) {
        EtbWriter w(shape.columns, shape.lines);
        for (int row = 0; row < shape.rows; ++row) {
            std::vector<EtbValue> cells;
            for (int line = 0; line < shape.lines; ++line)
                for (int col = 0; col < static_cast<int>(shape.columns.size()); ++col) {
                    const int32_t type = shape.columns[static_cast<size_t>(col)].type;
                    if (type == 1) cells.emplace_back(float(value(row, line, col)) / 8.0f);
                    else if (type == 2) cells.emplace_back(text(row, line, col));
                    else cells.emplace_back(int32_t{value(row, line, col)});
                }
            w.AddRow(cells);
        }
        const auto whole = w.Plain();
        auto expectWritten = [&](const CEtbTable& t, const std::string& how) {
            ASSERT_EQ(t.GetRowCount(), shape.rows) << shape.what << how;
            for (int row = 0; row < shape.rows; ++row)
                for (int line = 0; line < shape.lines; ++line)
                    for (int col = 0; col < static_cast<int>(shape.columns.size()); ++col) {
                        SCOPED_TRACE(testing::Message() << shape.what << how << " " << row << "/" << line << "/" << col);
                        const int32_t type = shape.columns[static_cast<size_t>(col)].type;
                        const auto name = shape.columns[static_cast<size_t>(col)].name;
                        if (type == 0) EXPECT_EQ(t.GetIntAt(row, line, col), value(row, line, col));
                        if (type == 1) EXPECT_EQ(t.GetFloat(row, line, name.c_str()), float(value(row, line, col)) / 8.0f);
                        if (type == 2) {
                            auto want = text(row, line, col);
                            std::erase(want, u'\r');
                            EXPECT_EQ(std::u16string(t.GetStringAt(row, line, col)), want);
                            EXPECT_EQ(t.GetIntAt(row, line, col), 0);
                        }
                        if (type > 2) {
                            EXPECT_EQ(t.GetIntAt(row, line, col), 0);
                            EXPECT_EQ(std::u16string(t.GetStringAt(row, line, col)), u"");
                        }
                    }
        };
        CEtbTable t;
        ASSERT_TRUE(LoadBytes(t, whole)) << shape.what;
        expectWritten(t, "");
        auto longer = whole;
        longer.insert(longer.end(), {0x41, 0x00, 0x0A});
        CEtbTable t2;
        ASSERT_TRUE(LoadBytes(t2, longer)) << shape.what;
        expectWritten(t2, " with bytes after it");
        // The cells start after the counts and column definitions; a cut anywhere before the
        // last cell's end refuses the table, which then reads nothing.
        const size_t cellsStart = [&] {
            EtbWriter empty(shape.columns, shape.lines);
            return empty.Plain().size();
        }();
        for (size_t keep = cellsStart; keep < whole.size(); ++keep) {
            ASSERT_TRUE(LoadBytes(t, whole)) << shape.what;
            EXPECT_FALSE(t.LoadFromMemory(whole.data(), keep)) << shape.what << " cut to " << keep;
            EXPECT_EQ(t.GetRowCount(), 0) << shape.what << " cut to " << keep;
            EXPECT_EQ(t.GetIntAt(0, 0, 0), 0) << shape.what << " cut to " << keep;
            EXPECT_EQ(std::u16string(t.GetStringAt(0, 0, 1)), u"") << shape.what << " cut to " << keep;
        }
    }
}
