/*
 * Builds skill data and skill count files in memory, loads them through M000011Tbl and
 * SkillCountTable, and compares the results with known values or with a slower reference reading.
 * Numbers and names are stored in cells of 32 scrambled 16-bit units, which the text ends early
 * with a marker or a unit that unscrambles to zero. The tests climb from single cells to rows of
 * cells, whole records and enciphered files read block by block. The fast readers must match the
 * plain ones in value, reader position and refusal, also on input cut short.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "data/CFileCipher.h"
#include "data/CountCheck.h"
#include "data/M000011Tbl.h"
#include "data/ScrambledCell.h"
#include "data/SkillCountTable.h"
#include "platform/Crt.h"
#include "support/FixtureDir.h"
#include "support/ScrambledFileWriter.h"

namespace {

// Makes a record whose set fields mostly differ from each other, so that two swapped fields show
// up. b4, t4 and t6 keep their defaults.
SkillDataRec Skill(int32_t id, const std::u16string& name, int effects) {
    SkillDataRec r;
    r.b1 = 3;
    r.v2 = -40;
    r.v3 = 123456;
    r.id = id;
    // Stops at 31 units so that the last unit of the 32-unit field stays zero and ends the name.
    for (size_t i = 0; i < name.size() && i < 31; ++i) r.name[i] = name[i];
    r.byHitExtra = 1;
    r.byHitCount = 200;
    r.f9 = 1.25f;
    r.v10 = 9;
    r.b11 = 2;
    for (int e = 0; e < effects; ++e) {
        SkillEffect fx;
        fx.kind = static_cast<uint16_t>(12 + e);
        // Steps of one half are exact in a float. Effect 1 at the last of the 40 levels holds 40 *
        // 0.5 + 1 = 21.
        for (int l = 0; l < kSkillLevels; ++l) fx.values[l] = static_cast<float>(l + 1) * 0.5f + static_cast<float>(e);
        r.effects.push_back(fx);
    }
    const char16_t desc[] = u"Strikes twice.";
    // sizeof counts the terminating zero, so the copied text is ended.
    std::memcpy(r.description, desc, sizeof desc);
    r.t1 = true;
    r.t2 = 5;
    r.t3 = -6;
    r.t5 = 7;
    r.t7 = 255;
    return r;
}

// Gives exactly one cell, 64 bytes: units past the 32nd are dropped and a short list is filled up
// with zero units.
std::vector<uint8_t> CellBytes(const std::vector<uint16_t>& units) {
    vd::ByteWriter w;
    for (size_t i = 0; i < kCellUnits; ++i) w.U16(i < units.size() ? units[i] : 0);
    return w.Take();
}

}  // namespace

TEST(SkillData, RecordsRoundTripPlainAndEnciphered) {
    const std::vector<SkillDataRec> recs = {Skill(1001, u"Slash", 0), Skill(1002, u"Double Strike", 2)};
    const auto plain = fixture::SkillDataFile(recs);
    // The loader has to tell the two forms apart by itself, as the file name is the same for both.
    for (bool enciphered : {false, true}) {
        fixture::FixtureDir dir("skill");
        const auto path = dir.Write("M000011.spr", enciphered ? fixture::Encipher(plain, 4) : plain);
        M000011Tbl t;
        ASSERT_TRUE(t.Load(path.u16string().c_str())) << enciphered;
        ASSERT_EQ(t.Records().GetCount(), 2);
        const SkillDataRec* a = t.Find(1001);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->effects.empty());
        const SkillDataRec* b = t.Find(1002);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(std::u16string(b->name), u"Double Strike");
        EXPECT_EQ(b->b1, 3);
        EXPECT_EQ(b->v2, -40);
        EXPECT_EQ(b->v3, 123456);
        EXPECT_EQ(b->byHitCount, 200);
        EXPECT_FLOAT_EQ(b->f9, 1.25f);
        ASSERT_EQ(b->effects.size(), 2u);
        EXPECT_EQ(b->effects[0].kind, 12);
        EXPECT_EQ(b->effects[1].kind, 13);
        EXPECT_FLOAT_EQ(b->effects[1].values[39], 21.0f);
        EXPECT_EQ(std::u16string(b->description), u"Strikes twice.");
        EXPECT_TRUE(b->t1);
        EXPECT_EQ(b->t3, -6);
        EXPECT_FALSE(b->t4);
        EXPECT_EQ(b->t7, 255);
        // Neither form may leave an FCTemp behind in the working directory.
        EXPECT_FALSE(std::filesystem::exists("FCTemp"));
    }
}

// Ids may repeat in a file, and the earlier record wins. Zero, negative and unknown ids give null.
TEST(SkillData, FindRules) {
    M000011Tbl t;
    const auto bytes = fixture::SkillDataFile({Skill(5, u"first", 0), Skill(5, u"second", 1)});
    ASSERT_TRUE(t.LoadBytes(bytes.data(), bytes.size()));
    EXPECT_EQ(std::u16string(t.Find(5)->name), u"first");
    EXPECT_EQ(t.Find(0), nullptr);
    EXPECT_EQ(t.Find(-5), nullptr);
    EXPECT_EQ(t.Find(6), nullptr);
}

TEST(SkillData, CellRules) {
    struct Case { const char* what; std::vector<uint16_t> units; std::u16string text; };
    const uint16_t m = kSkillCellMarker, x = kSkillCellScramble;
    // All 32 units are digits and nothing ends the text; the reading keeps 31 of them.
    std::vector<uint16_t> noMarker(32, static_cast<uint16_t>('7' ^ x));
    const Case cases[] = {
        {"marker first", {m, 'a'}, u""},
        {"digits", {uint16_t('4' ^ x), uint16_t('2' ^ x), m}, u"42"},
        {"no marker keeps 31 units", noMarker, std::u16string(31, u'7')},
    };
    for (const auto& c : cases) {
        const auto cell = CellBytes(c.units);
        vd::ByteReader r(cell);
        EXPECT_EQ(ReadSkillText(r), c.text) << c.what;
    }
    const auto empty = CellBytes({m});
    vd::ByteReader r(empty);
    EXPECT_EQ(ReadSkillInt(r), 0);
    // A reader with no bytes gives 0, the same as an empty cell.
    vd::ByteReader past(nullptr, 0);
    EXPECT_EQ(ReadSkillInt(past), 0);
}

// A whole cell is unscrambled where it lies; a cell cut by the end of the data is copied first
// and padded. Both give the text of ReadCell's copy unscrambled, and leave the reader where
// ReadCell does, for cells with the marker, a unit that unscrambles to zero, neither, and
// every length of cut.
TEST(SkillData, CellsReadInPlaceGiveTheTextOfTheCopiedCell) {
    const uint16_t m = kSkillCellMarker, x = kSkillCellScramble;
    auto units = [&](const char16_t* text) {
        std::vector<uint16_t> u;
        for (const char16_t* p = text; *p; ++p) u.push_back(static_cast<uint16_t>(*p ^ x));
        return u;
    };
    // Covers ends in the middle as well: the cell with '1', a unit that unscrambles to zero, then
    // '2' must read as "1", and the one with '9', the marker, then '8' as "9".
    std::vector<std::vector<uint16_t>> cells = {
        units(u"12.5"), units(u"-3"), {}, {m}, {x}, {uint16_t('1' ^ x), x, uint16_t('2' ^ x)},
        {uint16_t('9' ^ x), m, uint16_t('8' ^ x)}, std::vector<uint16_t>(32, uint16_t('7' ^ x)),
        std::vector<uint16_t>(31, uint16_t('5' ^ x)), {0, 0, m}, {0xFFFE, 0x005B, 0xA55A, m},
    };
    // Puts filler behind the marker, which must not reach the text.
    cells.back().resize(32, 0x1234);
    for (size_t c = 0; c < cells.size(); ++c) {
        std::vector<uint8_t> bytes(kCellBytes * 2, 0);
        for (size_t i = 0; i < kCellUnits; ++i) {
            const uint16_t u = i < cells[c].size() ? cells[c][i] : m;
            bytes[2 * i] = static_cast<uint8_t>(u), bytes[2 * i + 1] = static_cast<uint8_t>(u >> 8);
        }
        // A second copy of the cell follows, so that reading on after the first cell is tested
        // too.
        for (size_t i = 0; i < kCellBytes; ++i) bytes[kCellBytes + i] = bytes[i];
        // At 64 bytes the first cell is whole and the second has nothing; at 65 the second has
        // half a unit. Every cut on either side of these is tried as well.
        for (size_t size = 0; size <= bytes.size(); ++size) {
            SCOPED_TRACE(testing::Message() << "cell " << c << ", " << size << " bytes");
            vd::ByteReader copied(bytes.data(), size), inPlace(bytes.data(), size);
            // The second read starts where the first stopped, so a wrong position after a cut cell
            // would also spoil the next text.
            for (int k = 0; k < 2; ++k) {
                uint16_t cell[kCellUnits];
                ReadCell(copied, cell, kSkillCellMarker);
                ASSERT_EQ(ReadSkillText(inPlace), UnscrambleCell(cell));
                ASSERT_EQ(inPlace.Remaining(), copied.Remaining());
            }
        }
    }
}

// Numbers read where the cell lies are those of the runtime's conversion of the cell's text,
// bit for bit: limit cases of the plain-decimal reading (digit counts, 2^53, places after the
// point, signs, a point alone, the text's three ends), the small whole numbers of one to five
// digits and the texts that start as one, and 20,000 generated cells of digits,
// points, signs, blanks, exponents and other letters.
TEST(SkillData, NumberCellsReadInPlaceAreTheRuntimesConversionOfTheirText) {
    const uint16_t m = kSkillCellMarker, x = kSkillCellScramble;
    // Puts the chosen end unit after the text and fills the rest with scrambled nines, so a reader
    // that runs past the end picks up digits and gives a wrong number. A text of 32 units leaves
    // no room for an end.
    auto cellOf = [&](const std::u16string& text, uint16_t end) {
        std::vector<uint16_t> u;
        for (char16_t c : text) u.push_back(static_cast<uint16_t>(c ^ x));
        if (u.size() < kCellUnits) u.push_back(end);
        while (u.size() < kCellUnits) u.push_back(static_cast<uint16_t>('9' ^ x));
        u.resize(kCellUnits);
        return u;
    };
    std::vector<std::vector<uint16_t>> cells;
    // Values at the edges of the quick reading. 9007199254740992 is 2^53, past which a double can
    // no longer hold every whole number; 16777217 is 2^24 + 1, which a float has to round; '/' and
    // ':' are the characters just below '0' and just above '9'.
    const std::u16string limits[] = {
        u"0", u"-0", u"+0", u"-", u"+", u".", u"-.", u".5", u"5.", u"0.1", u"0.3", u"-2.5", u"123456789",
        u"1234567890", u"-123456789", u"-2147483648", u"2147483647", u"2147483648", u"999999999", u"0000000001234",
        u"1234567890123456", u"12345678901234567", u"9007199254740991", u"9007199254740992", u"0.9007199254740993",
        u"1.0000000000000000000001", u"0.0000000000000000000001", u"0.00000000000000000000001", u"3.4028235e38",
        u"1e5", u"1E5", u"2d3", u" 7", u"7 ", u"\t8", u"1.5abc", u"abc", u"--1", u"+-1", u"1.2.3", u"16777217",
        u"0.1000000000000000055511151231257827", std::u16string(31, u'1'), std::u16string(31, u'0'),
        u"0." + std::u16string(29, u'0'), u"-" + std::u16string(30, u'9'),
        u"7", u"42", u"999", u"1000", u"9999", u"10000", u"0000", u"0007", u"00000", u"12a", u"1a", u"123.",
        u"1234.5", u"+7", u"-42", u"9/", u"9:",
    };
    // With the digit as its end unit the text does not stop there: "7" goes on as 7, 5 and then
    // nines to the end of the cell.
    for (const auto& t : limits)
        for (const uint16_t end : {m, x, uint16_t('5' ^ x)}) cells.push_back(cellOf(t, end));
    uint32_t seed = 0xC0FFEEu;
    // Returns the state without its low eight bits, because the low bits of such a generator
    // repeat after short periods.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    const char16_t alphabet[] = u"0123456789012345678901234567890123456789..-+e ";
    for (int i = 0; i < 20000; ++i) {
        std::u16string t;
        const size_t len = next() % 33;
        // The size less one leaves out the string's terminating zero. 40 of the 46 characters are
        // digits, so many texts are real numbers.
        for (size_t k = 0; k < len; ++k) t += alphabet[next() % (sizeof alphabet / 2 - 1)];
        const uint16_t ends[] = {m, x, uint16_t(next())};
        cells.push_back(cellOf(t, ends[next() % 3]));
    }
    for (const auto& units : cells) {
        std::vector<uint8_t> bytes = CellBytes(units);
        // One byte is left behind the cell, so a reader that takes too much shows up in Remaining.
        bytes.push_back(0x11);
        vd::ByteReader old(bytes), now(bytes);
        uint16_t cell[kCellUnits];
        ReadCell(old, cell, kSkillCellMarker);
        const std::u16string text = UnscrambleCell(cell);
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        // The runtime converts to double and the result is then narrowed. Rounding directly from
        // text to float could differ in the last bit.
        const float expected = static_cast<float>(plat::Wtof(text.c_str()));
        const float got = ReadSkillFloat(now);
        // Compared as bits because == would accept 0 for -0.
        uint32_t a, b;
        std::memcpy(&a, &expected, 4);
        std::memcpy(&b, &got, 4);
        ASSERT_EQ(b, a);
        ASSERT_EQ(now.Remaining(), old.Remaining());
        vd::ByteReader asInt(bytes);
        // The same cell read as an integer must also follow the runtime, including for texts
        // beyond the int32 range such as 2147483648.
        ASSERT_EQ(ReadSkillInt(asInt), plat::Wtoi(text.c_str()));
        ASSERT_EQ(asInt.Remaining(), old.Remaining());
    }
}

// A row of number cells read at once, as values and as integers, gives, bit for bit, what
// reading them one at a time gives, and leaves the reader where they leave it: rows of plain decimals, other texts and
// the three ends, whole and cut at any byte, asked for fewer, as many and more cells than
// the bytes hold.
TEST(SkillData, NumberRowsReadAtOnceAreTheCellsReadOneByOne) {
    uint32_t seed = 0x5EEDu;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    const char16_t alphabet[] = u"0123456789012345678901234567890123456789..-+e x";
    const uint16_t ends[] = {kSkillCellMarker, kSkillCellScramble, 0x1234};
    for (int row = 0; row < 300; ++row) {
        std::vector<uint16_t> units;
        const size_t cells = 1 + next() % 44;
        for (size_t c = 0; c < cells; ++c) {
            std::u16string t;
            const size_t len = next() % 3 == 0 ? next() % 32 : next() % 6;
            for (size_t k = 0; k < len; ++k) t += alphabet[next() % (sizeof alphabet / 2 - 1)];
            for (char16_t ch : t) units.push_back(static_cast<uint16_t>(ch ^ kSkillCellScramble));
            if (units.size() % kCellUnits) units.push_back(ends[next() % 3]);
            while (units.size() % kCellUnits) units.push_back(static_cast<uint16_t>(next()));
        }
        const std::vector<uint8_t> bytes = CellBytes(units);
        const size_t cuts[] = {bytes.size(), bytes.size() - 1, bytes.size() - kCellBytes, next() % bytes.size(), 0};
        for (const size_t cut : cuts)
            for (const size_t n : {size_t{0}, size_t{1}, cells - 1, cells, cells + 2}) {
                SCOPED_TRACE(testing::Message() << "row " << row << " cut " << cut << " n " << n);
                vd::ByteReader one(bytes.data(), cut), all(bytes.data(), cut);
                // The output starts at -1 rather than 0, so a cell that the row reading skipped
                // does not pass for one that read as zero.
                std::vector<float> expect(n), got(n, -1.0f);
                for (float& v : expect) v = ReadSkillFloat(one);
                ReadSkillFloats(all, got.data(), n);
                for (size_t i = 0; i < n; ++i) {
                    uint32_t a, b;
                    std::memcpy(&a, &expect[i], 4);
                    std::memcpy(&b, &got[i], 4);
                    ASSERT_EQ(b, a) << "cell " << i;
                }
                ASSERT_EQ(all.Remaining(), one.Remaining());
                // The failure state has to match too, since a caller may go on using the reader
                // after the row.
                ASSERT_EQ(all.Failed(), one.Failed());
                vd::ByteReader oneInt(bytes.data(), cut), allInts(bytes.data(), cut);
                std::vector<int32_t> expectInts(n), gotInts(n, -1);
                for (int32_t& v : expectInts) v = ReadSkillInt(oneInt);
                ReadSkillInts(allInts, gotInts.data(), n);
                ASSERT_EQ(gotInts, expectInts);
                ASSERT_EQ(allInts.Remaining(), oneInt.Remaining());
                ASSERT_EQ(allInts.Failed(), oneInt.Failed());
            }
    }
}

TEST(SkillData, DescriptionWithoutZeroKeeps127Units) {
    auto rec = Skill(7, u"x", 0);
    // Fills all 128 units, leaving no zero in the field. The loader has to give up the last unit
    // to end the text.
    for (auto& u : rec.description) u = u'd';
    const auto bytes = fixture::SkillDataFile({rec});
    M000011Tbl t;
    ASSERT_TRUE(t.LoadBytes(bytes.data(), bytes.size()));
    EXPECT_EQ(std::u16string(t.Find(7)->description), std::u16string(127, u'd'));
}

TEST(SkillData, ShortFileLeavesZerosAndImpossibleCountsFail) {
    auto bytes = fixture::SkillDataFile({Skill(9, u"cut", 1)});
    bytes.resize(64 * 6);  // count and the first five cells
    M000011Tbl t;
    // The count of 1 is accepted although 320 of the record's 1472 bytes are there: a record cut
    // by the end of the file is kept, with zeros for what is missing.
    ASSERT_TRUE(t.LoadBytes(bytes.data(), bytes.size()));
    ASSERT_EQ(t.Records().GetCount(), 1);
    // The id is the record's fifth cell and so the last one present; the name would be the sixth.
    EXPECT_EQ(t.Records()[0].id, 9);
    EXPECT_EQ(t.Records()[0].name[0], 0);
    EXPECT_TRUE(t.Records()[0].effects.empty());

    for (int64_t count : {int64_t{5}, int64_t{2147483647}}) {
        vd::ByteWriter w;
        fixture::PutSkillInt(w, count);
        // Puts a false count before the bytes of one record without effects: 12 cells, 256 bytes
        // of description and 7 cells make 1472. Five records would need 7360 bytes, so the load is
        // refused and nothing is added.
        w.Bytes(fixture::SkillDataFile({Skill(9, u"x", 0)}).data() + 64, 1472);
        M000011Tbl u;
        EXPECT_FALSE(u.LoadBytes(w.Bytes().data(), w.Size())) << count;
        EXPECT_EQ(u.Records().GetCount(), 0);
    }
    // An effect count far beyond the file.
    auto rec = Skill(9, u"x", 0);
    auto file = fixture::SkillDataFile({rec});
    vd::ByteWriter effects;
    fixture::PutSkillInt(effects, 100000);
    // Cell 0 is the file's count, so the effect count, twelfth in the record, starts at byte 768.
    std::memcpy(file.data() + 64 * 12, effects.Bytes().data(), 64);
    M000011Tbl v;
    EXPECT_FALSE(v.LoadBytes(file.data(), file.size()));
}

TEST(SkillData, LoaderAppendsAndMissingFileFails) {
    fixture::FixtureDir dir("skill");
    M000011Tbl t;
    // A failed load leaves the table usable: the same object takes two files afterwards.
    EXPECT_FALSE(t.Load((dir.Path() / "none").u16string().c_str()));
    EXPECT_FALSE(t.Load(nullptr));
    const auto a = fixture::SkillDataFile({Skill(1, u"a", 0)});
    const auto b = fixture::SkillDataFile({Skill(2, u"b", 0)});
    ASSERT_TRUE(t.LoadBytes(a.data(), a.size()));
    ASSERT_TRUE(t.LoadBytes(b.data(), b.size()));
    EXPECT_EQ(t.Records().GetCount(), 2);
}

// A first load moves its records into the table whole; later loads append. Either way the
// table holds what appending each record to it would leave: the same records, count and
// capacity (its growth steps), whatever it held before.
TEST(SkillData, LoadsLeaveTheRecordsAndCapacityOfAppending) {
    for (const int held : {0, 1, 3, 5}) {
        for (const int count : {0, 1, 2, 3, 4, 7, 8, 100}) {
            std::vector<SkillDataRec> first, second;
            for (int i = 0; i < held; ++i) first.push_back(Skill(500 + i, u"h", i % 3));
            for (int i = 0; i < count; ++i) second.push_back(Skill(1000 + i, u"n", i % 4));
            CGrowArray<SkillDataRec> expected;
            // The reference array grows by single appends, which fixes both the order and the
            // capacity to expect.
            for (const auto& r : first) expected.Append(r);
            for (const auto& r : second) expected.Append(r);
            M000011Tbl t;
            // With nothing held, the load below is the table's first and takes the moving road;
            // otherwise it has to append to what is there.
            if (held > 0) {
                const auto a = fixture::SkillDataFile(first);
                ASSERT_TRUE(t.LoadBytes(a.data(), a.size()));
            }
            const auto b = fixture::SkillDataFile(second);
            ASSERT_TRUE(t.LoadBytes(b.data(), b.size()));
            SCOPED_TRACE(testing::Message() << "held " << held << ", loaded " << count);
            ASSERT_EQ(t.Records().GetCount(), expected.GetCount());
            // Moving in an array of exactly the right size would hold the same records but differ
            // here.
            EXPECT_EQ(t.Records().GetCapacity(), expected.GetCapacity());
            for (int i = 0; i < expected.GetCount(); ++i) {
                const SkillDataRec& got = t.Records()[i];
                EXPECT_EQ(got.id, expected[i].id);
                ASSERT_EQ(got.effects.size(), expected[i].effects.size());
                for (size_t e = 0; e < got.effects.size(); ++e) {
                    EXPECT_EQ(got.effects[e].kind, expected[i].effects[e].kind);
                    EXPECT_EQ(std::memcmp(got.effects[e].values, expected[i].effects[e].values,
                                          sizeof got.effects[e].values), 0);
                }
                EXPECT_EQ(std::u16string(got.description), std::u16string(expected[i].description));
            }
        }
    }
}

TEST(SkillData, EncipheredWithWrongKindIsRefused) {
    fixture::FixtureDir dir("skill");
    // The content and the cipher are intact; the kind given to Encipher, 2 instead of 4, is the
    // reason for the refusal.
    const auto path = dir.Write("M000011.spr", fixture::Encipher(fixture::SkillDataFile({Skill(1, u"a", 0)}), 2));
    M000011Tbl t;
    EXPECT_FALSE(t.Load(path.u16string().c_str()));
}

TEST(SkillCount, LoadAndFind) {
    fixture::FixtureDir dir("cnt");
    const auto path = dir.Write("skillcnt.cnt", fixture::SkillCountFile({{1001, 3}, {1002, -1}, {1001, 9}}));
    SkillCountTable t;
    ASSERT_TRUE(t.Load(path.u16string().c_str()));
    // The table keeps the repeated pair, but Find returns the earlier one, so 1001 gives 3 and not
    // 9.
    ASSERT_EQ(t.Pairs().GetCount(), 3);
    EXPECT_EQ(t.Find(1001)->count, 3);
    EXPECT_EQ(t.Find(1002)->count, -1);
    EXPECT_EQ(t.Find(0), nullptr);
    EXPECT_EQ(t.Find(1003), nullptr);
    EXPECT_FALSE(t.Load((dir.Path() / "none").u16string().c_str()));
    vd::ByteWriter w;
    // A count cell with no pairs behind it: the million it claims cannot fit and must be refused.
    fixture::PutSkillInt(w, 1000000);
    SkillCountTable u;
    EXPECT_FALSE(u.LoadBytes(w.Bytes().data(), w.Size()));
}

namespace {
// Every field of two skill records, bit for bit.
void ExpectSameSkillRecord(const SkillDataRec& a, const SkillDataRec& b) {
    EXPECT_EQ(a.b1, b.b1);
    EXPECT_EQ(a.v2, b.v2);
    EXPECT_EQ(a.v3, b.v3);
    EXPECT_EQ(a.b4, b.b4);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(std::memcmp(a.name, b.name, sizeof a.name), 0);
    EXPECT_EQ(a.byHitExtra, b.byHitExtra);
    EXPECT_EQ(a.byHitCount, b.byHitCount);
    // Compares bits, so that 0 and -0 differ and two equal NaN patterns match.
    EXPECT_EQ(std::memcmp(&a.f9, &b.f9, sizeof a.f9), 0);
    EXPECT_EQ(a.v10, b.v10);
    EXPECT_EQ(a.b11, b.b11);
    // Ends this helper when the lengths differ, before the loop would index past the shorter list.
    // The calling test goes on.
    ASSERT_EQ(a.effects.size(), b.effects.size());
    for (size_t e = 0; e < a.effects.size(); ++e) {
        EXPECT_EQ(a.effects[e].kind, b.effects[e].kind);
        EXPECT_EQ(std::memcmp(a.effects[e].values, b.effects[e].values, sizeof a.effects[e].values), 0);
    }
    EXPECT_EQ(std::memcmp(a.description, b.description, sizeof a.description), 0);
    EXPECT_EQ(a.t1, b.t1);
    EXPECT_EQ(a.t2, b.t2);
    EXPECT_EQ(a.t3, b.t3);
    EXPECT_EQ(a.t4, b.t4);
    EXPECT_EQ(a.t5, b.t5);
    EXPECT_EQ(a.t6, b.t6);
    EXPECT_EQ(a.t7, b.t7);
}
}  // namespace

// A whole enciphered skill file is read a block at a time, each block's records right after it
// is deciphered: it loads what the bytes of its content load, record for record, count and
// capacity, or is refused where they are, over files of one block and of many, cut contents
// (the last record short, or the count more than the file holds) and a damaged byte.
TEST(SkillData, StreamedFilesLoadWhatTheirContentLoads) {
    struct Case {
        int records, maxEffects;
        size_t cut;  // bytes taken from the content's end
        bool damage;
    };
    // The last case takes 3000 bytes from at least 3008 (the count cell and two records of 1472 or
    // more), so the cut may reach into the count cell itself.
    const Case cases[] = {{0, 0, 0, false},  {1, 0, 0, false},   {3, 2, 0, false},    {10, 3, 0, false},
                          {40, 20, 0, false}, {100, 10, 0, false}, {100, 10, 1, false}, {100, 10, 300, false},
                          {7, 25, 5000, false}, {60, 12, 0, true}, {2, 1, 3000, false}};
    fixture::FixtureDir dir("skillstream");
    uint32_t seed = 168;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " records, cut " << c.cut << (c.damage ? ", damaged" : ""));
        std::vector<SkillDataRec> recs;
        for (int i = 0; i < c.records; ++i) {
            SkillDataRec r = Skill(2000 + i, u"s" + std::u16string(1, char16_t(u'a' + i % 26)),
                                   c.maxEffects ? static_cast<int>(next() % (c.maxEffects + 1)) : 0);
            r.v2 = static_cast<int32_t>(next() % 2000000) - 1000000;
            // Whole 64ths are exact in a float. The effect values below need not be, since both
            // tables read the same content.
            r.f9 = static_cast<float>(static_cast<int32_t>(next() % 100000) - 50000) / 64.0f;
            for (auto& fx : r.effects)
                for (float& v : fx.values) v = static_cast<float>(next() % 1000000) / 1000.0f;
            recs.push_back(r);
        }
        auto content = fixture::SkillDataFile(recs);
        // The min keeps the subtraction from wrapping below zero when the cut is longer than the
        // content.
        content.resize(content.size() - std::min(c.cut, content.size()));
        auto image = fixture::Encipher(content, M000011Tbl::kFileKind);
        // Damages the enciphered image, not the content, so the fault has to be found while the
        // blocks are being read.
        if (c.damage) image[image.size() / 2] ^= 0x01;
        const auto path = dir.Write("M000011.spr", image);
        M000011Tbl streamed, whole;
        // For the damaged file this table is never loaded. The streamed one must then report
        // failure and have the count and capacity of a fresh table, even if earlier blocks had
        // already given records.
        const bool wholeLoaded = !c.damage && whole.LoadBytes(content.data(), content.size());
        ASSERT_EQ(streamed.Load(path.u16string().c_str()), wholeLoaded);
        ASSERT_EQ(streamed.Records().GetCount(), whole.Records().GetCount());
        EXPECT_EQ(streamed.Records().GetCapacity(), whole.Records().GetCapacity());
        for (int i = 0; i < whole.Records().GetCount(); ++i) ExpectSameSkillRecord(streamed.Records()[i], whole.Records()[i]);
    }
}

namespace {

// The skill records as reading them a cell at a time, the texts copied out of a cleared buffer,
// reads them: false for a file the reading refuses.
bool SkillRecordsCellByCell(const std::vector<uint8_t>& bytes, std::vector<SkillDataRec>& out) {
    // A record without effects: 12 cells up to the effect count, 7 after the description and 256
    // bytes of description, 1472 in all.
    constexpr size_t kMinRecord = 19 * kCellBytes + 256;
    // An effect is a kind and one value per level: 41 cells, or 2624 bytes.
    constexpr size_t kEffect = (1 + kSkillLevels) * kCellBytes;
    out.clear();
    DataFileMemory in(bytes.data(), bytes.size());
    vd::ByteReader r = in.Next(kCellBytes);
    const int32_t count = ReadSkillInt(r);
    // Has to come before the resize, so that an absurd count is refused instead of being
    // allocated.
    if (!CountFitsBytes(count, in.Remaining(), kMinRecord)) return false;
    out.resize(static_cast<size_t>(std::max(count, 0)));
    for (SkillDataRec& rec : out) {
        // The leading cells have a fixed size and end with the effect count, which is needed to
        // know how much to ask for next.
        r = in.Next(12 * kCellBytes);
        rec.b1 = static_cast<uint8_t>(ReadSkillInt(r));
        rec.v2 = ReadSkillInt(r);
        rec.v3 = ReadSkillInt(r);
        rec.b4 = static_cast<uint8_t>(ReadSkillInt(r));
        rec.id = ReadSkillInt(r);
        plat::WcsCopy(rec.name, 32, ReadSkillText(r).c_str());
        rec.byHitExtra = static_cast<uint8_t>(ReadSkillInt(r));
        rec.byHitCount = static_cast<uint8_t>(ReadSkillInt(r));
        rec.f9 = ReadSkillFloat(r);
        rec.v10 = ReadSkillInt(r);
        rec.b11 = static_cast<uint8_t>(ReadSkillInt(r));
        const int32_t effects = ReadSkillInt(r);
        if (!CountFitsBytes(effects, in.Remaining(), kEffect)) return false;
        // Asks for the rest of the record at once: with one effect 2624 + 256 + 448 = 3328 bytes.
        // Near the end of the file the reader may hold fewer, and the reads then give zeros.
        r = in.Next(static_cast<size_t>(effects) * kEffect + 256 + 7 * kCellBytes);
        rec.effects.resize(static_cast<size_t>(effects));
        for (SkillEffect& fx : rec.effects) {
            fx.kind = static_cast<uint16_t>(ReadSkillInt(r));
            for (float& v : fx.values) v = ReadSkillFloat(r);
        }
        // Cleared first, so a description cut by the end of the file is followed by zeros.
        char16_t description[128] = {};
        const size_t have = std::min<size_t>(r.Remaining(), 256);
        if (have) r.ReadBytes(description, have);
        // Ends a field that came without a zero, leaving 127 units, before the copy looks for the
        // end.
        description[127] = 0;
        plat::WcsCopy(rec.description, 128, description);
        rec.t1 = ReadSkillInt(r) != 0;
        rec.t2 = ReadSkillInt(r);
        rec.t3 = ReadSkillInt(r);
        rec.t4 = ReadSkillInt(r) != 0;
        rec.t5 = static_cast<uint8_t>(ReadSkillInt(r));
        rec.t6 = static_cast<uint8_t>(ReadSkillInt(r));
        rec.t7 = static_cast<uint8_t>(ReadSkillInt(r));
    }
    return true;
}

}  // namespace

// The skill records read through runs of number cells, the name and description read into
// their fields, are the records that reading a cell at a time and copying the texts out gives:
// files of records with and without effects, names of 31 units, descriptions of every length
// to a whole field without a zero, number cells that go through the runtime, and every file
// cut at any byte of its last record (and at a spread of bytes before it), whether the loading
// takes or refuses it.
TEST(SkillData, RecordsReadThroughCellRunsAreTheCellByCellReading) {
    std::vector<SkillDataRec> recs;
    recs.push_back(Skill(11, u"", 0));
    recs.push_back(Skill(12, std::u16string(31, u'n'), 2));
    recs.push_back(Skill(13, u"Third", 1));
    // No zero anywhere in the field, the longest description there can be.
    for (auto& u : recs[1].description) u = u'd';
    // The text starts with a zero but the old letters stay behind it. They must not show up in the
    // loaded field, which is compared whole.
    recs[2].description[0] = 0;
    recs[0].v2 = -2147483647;
    recs[0].f9 = -0.0625f;
    recs[2].t2 = 1000000000;
    const auto file = fixture::SkillDataFile(recs);
    // Cells of texts that the small-number and plain-decimal roads leave to the runtime.
    std::vector<std::vector<uint8_t>> files = {file, file};
    {
        vd::ByteWriter w;
        fixture::PutSkillCell(w, u"12.5");
        // Cell 2 of the file is v2 of the first record, an integer field that now holds a fraction
        // and reads as 12.
        std::memcpy(files[1].data() + 64 * 2, w.Bytes().data(), 64);
        vd::ByteWriter v;
        fixture::PutSkillCell(v, u" -17x");
        // The third cell from the end is t5 of the last record. The blank is skipped and the x
        // ends the number, so -17 is stored in a byte as 239.
        std::memcpy(files[1].data() + files[1].size() - 64 * 3, v.Bytes().data(), 64);
    }
    // The last record has one effect, so it takes 1472 + 2624 = 4096 bytes.
    const size_t lastRecord = 19 * kCellBytes + 256 + 1 * (1 + kSkillLevels) * kCellBytes;
    for (const auto& whole : files) {
        std::vector<size_t> cuts;
        // A step of 61 against cells of 64 bytes makes the cuts fall at changing places within a
        // cell.
        for (size_t keep = 0; keep + lastRecord < whole.size(); keep += 61) cuts.push_back(keep);
        // Goes up to and including the full size, so the uncut file is checked as well.
        for (size_t keep = whole.size() - lastRecord; keep <= whole.size(); ++keep) cuts.push_back(keep);
        for (const size_t keep : cuts) {
            SCOPED_TRACE(testing::Message() << "cut to " << keep << " of " << whole.size());
            const std::vector<uint8_t> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep));
            std::vector<SkillDataRec> want;
            const bool wantLoaded = SkillRecordsCellByCell(bytes, want);
            M000011Tbl t;
            ASSERT_EQ(t.LoadBytes(bytes.data(), bytes.size()), wantLoaded);
            // A refused file must leave no records behind, not even those read before the cut. The
            // reference may have filled some by then, so its list is not compared.
            if (!wantLoaded) {
                EXPECT_EQ(t.Records().GetCount(), 0);
                continue;
            }
            ASSERT_EQ(t.Records().GetCount(), static_cast<int32_t>(want.size()));
            for (size_t i = 0; i < want.size(); ++i) ExpectSameSkillRecord(t.Records()[static_cast<int32_t>(i)], want[i]);
        }
    }
}
