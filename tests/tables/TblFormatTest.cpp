/*
 * Checks the lowest layer of table reading: column sizes, text decoding, the parser that turns
 * file bytes into fixed-size records, and the store that holds the texts. TblParse gets the whole
 * file and the record size the code expects, and fills a TblImage with record bytes, keys in file
 * order and the texts, which records refer to by handle. Most tests build a file with TblWriter
 * and then patch, cut or extend its bytes to reach cases the writer would not produce. Failures
 * are told apart by error code: language tag, size mismatch or truncation.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/TblWriter.h"
#include "tables/CTblChart.h"
#include "tables/TblText.h"

using fixture::TblCell;
using fixture::TblColumn;
using fixture::TblWriter;

TEST(TblColumnSize, EveryCode) {
    struct Case {
        int32_t code;
        int size;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 4}, {6, 4}, {7, 4}, {8, 4},
                 {9, 8}, {10, 8}, {11, -1}, {12, 4}, {13, -1}, {-1, -1}, {INT32_MIN, -1}};
    for (const auto& c : cases) EXPECT_EQ(TblColumnSize(c.code), c.size) << "code " << c.code;
}

TEST(TblDecodeText, RoundTripsWriterText) {
    std::vector<uint8_t> stored = TblWriter::StoredText("Hello");
    ASSERT_EQ(stored.size(), 7u);
    // The length word is two bytes, low byte first, and counts only the text: 7 stored bytes are 2
    // plus 5.
    EXPECT_EQ(stored[0] | stored[1] << 8, 5);
    std::vector<uint8_t> buf(stored.begin() + 2, stored.end());
    // The stored text has no terminator; this zero lies outside the 5 decoded bytes and ends the
    // string for the comparison.
    buf.push_back(0);
    EXPECT_EQ(TblDecodeText(buf.data(), 5), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(buf.data()), "Hello");
}

TEST(TblDecodeText, NothingToDecode) {
    uint8_t zeroFirst[] = {0, 0x41, 0x42, 0};
    EXPECT_EQ(TblDecodeText(nullptr, 3), 0);
    EXPECT_EQ(TblDecodeText(zeroFirst, 0), 0);
    // A first stored byte of zero means there is no text: the result is 0 and the bytes after it
    // stay scrambled.
    EXPECT_EQ(TblDecodeText(zeroFirst, 3), 0);
    EXPECT_EQ(zeroFirst[1], 0x41);  // unchanged
}

TEST(TblDecodeText, ReversalStopsAtAnEmbeddedZero) {
    // Plain "ab\0cd" stored reversed: "dc\0ba"; after unscrambling the text ends at the zero.
    std::string plain("ab\0cd", 5);
    std::vector<uint8_t> stored = TblWriter::StoredText(plain);
    std::vector<uint8_t> buf(stored.begin() + 2, stored.end());
    buf.push_back(0);
    // Only the part before the zero, "dc", is reversed, giving "cd"; the "ab" stored after it is
    // lost.
    TblDecodeText(buf.data(), 5);
    EXPECT_STREQ(reinterpret_cast<const char*>(buf.data()), "cd");
}

namespace {

// A small record: int32 key, text, int8.
#pragma pack(push, 1)
struct Rec9 {
    int32_t nID;
    TblText sz;
    int8_t by;
};
#pragma pack(pop)
static_assert(sizeof(Rec9) == 9);

std::vector<TblColumn> Rec9Columns() { return {{5, "nID"}, {7, "szName"}, {1, "by"}}; }

// off is the byte offset within a record. The handle is copied out with memcpy because 9-byte
// records leave it unaligned, then looked up in the image's own text store.
std::u16string TextOf(const TblImage& img, size_t i, size_t off) {
    TblText t;
    std::memcpy(&t, img.pData.get() + i * 9 + off, 4);
    const char16_t* p = img.pTexts ? img.pTexts->Get(t.h) : nullptr;
    return p ? std::u16string(p) : std::u16string(u"<null>");
}

}  // namespace

TEST(TblParse, ReadsRecordsColumnByColumn) {
    auto bytes = TblWriter(Rec9Columns())
                     .Row({int64_t{7}, std::string("seven"), int64_t{-2}})
                     .Row({int64_t{3}, std::string("\xED\x95\x9C"), int64_t{5}})
                     .Bytes();
    TblImage img;
    TblParseResult r = TblParse(bytes.data(), bytes.size(), 9, img);
    ASSERT_EQ(r.err, TblParseError::None);
    ASSERT_EQ(img.nCount, 2);
    // Keys are kept in file order; the parser does not sort them.
    EXPECT_EQ(img.vecKey, (std::vector<int32_t>{7, 3}));
    EXPECT_EQ(TextOf(img, 0, 4), u"seven");
    EXPECT_EQ(TextOf(img, 1, 4), u"\uD55C");
    EXPECT_EQ(static_cast<int8_t>(img.pData[8]), -2);
    // Two records need only 18 bytes, but the data size is counted in pages of 4096.
    EXPECT_EQ(img.nDataSize, 4096u);
}

TEST(TblParse, EmptyTextsAreEmptyNotMissing) {
    // Length 0, and a stored text whose first byte is zero: both read as an empty text,
    // and the reader still moves past all stored bytes.
    TblWriter w(Rec9Columns());
    w.Row({int64_t{1}, std::string(), int64_t{1}});
    auto bytes = w.Bytes();
    // Append a record by hand whose stored text is 3 bytes starting with zero.
    const uint8_t rec[] = {2, 0, 0, 0, 3, 0, 0, 0x11, 0x22, 9};
    bytes.insert(bytes.end(), rec, rec + sizeof rec);
    // The writer counted one row, so the count must be raised or the parser would stop before the
    // added record. It sits at offset 48 in a file with these three columns.
    std::memcpy(bytes.data() + 36 + 12, "\x02\x00\x00\x00", 4);  // record count 2
    TblImage img;
    ASSERT_EQ(TblParse(bytes.data(), bytes.size(), 9, img).err, TblParseError::None);
    ASSERT_EQ(img.nCount, 2);
    EXPECT_EQ(TextOf(img, 0, 4), u"");
    EXPECT_EQ(TextOf(img, 1, 4), u"");
    // The 9 is read correctly only if the parser skipped all three stored bytes, although the text
    // itself is empty.
    EXPECT_EQ(img.pData[9 + 8], 9);
}

// Stored texts written byte by byte: scrambled with 0x5A and reversed; the text ends where a
// byte unscrambles to zero, a first stored byte of zero gives an empty text, and the bytes
// are UTF-8 (an invalid one reads as U+FFFD).
TEST(TblParse, StoredTextsReadBack) {
    auto s = [](std::initializer_list<int> plainReversed) {
        std::vector<uint8_t> b;
        // Plain values are scrambled here; an entry from 0x100 up is stored as it is. So 0 is
        // stored as 0x5A and unscrambles to zero, while 0x100 puts a real zero byte in the file.
        // As a first byte both give an empty text, by different routes.
        for (int c : plainReversed) b.push_back(static_cast<uint8_t>(c >= 0x100 ? c - 0x100 : c ^ 0x5A));
        return b;
    };
    struct Case {
        std::vector<uint8_t> stored;  // an entry of 0x100 + b is stored as b, unscrambled
        std::u16string text;
    };
    const std::vector<Case> cases = {
        {s({'c', 'b', 'a'}), u"abc"},
        {s({'x', 0, 'y'}), u"x"},
        {s({0xA9, 0xC3}), u"\u00E9"},
        {s({0xA9, 0xC3, 'z'}), u"z\u00E9"},
        {s({0xA9, 0xC3, 0, 'q'}), u"\u00E9"},
        {s({0x100, 'a'}), u""},
        {s({0, 'a'}), u""},
        {s({0xFF}), u"\uFFFD"},
        {s({}), u""},
        {s({'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'a', 'b', 'c', 'd', 'e', 'f', 'g'}), u"gfedcba0987654321"},
    };
    // The writer only supplies the header with the right count; the records are appended by hand
    // below.
    auto bytes = TblWriter(Rec9Columns()).DeclaredCount(static_cast<int32_t>(cases.size())).Bytes();
    for (size_t i = 0; i < cases.size(); ++i) {
        const uint8_t head[] = {static_cast<uint8_t>(i), 0, 0, 0, static_cast<uint8_t>(cases[i].stored.size()), 0};
        bytes.insert(bytes.end(), head, head + sizeof head);
        bytes.insert(bytes.end(), cases[i].stored.begin(), cases[i].stored.end());
        bytes.push_back(static_cast<uint8_t>(100 + i));
    }
    TblImage img;
    ASSERT_EQ(TblParse(bytes.data(), bytes.size(), 9, img).err, TblParseError::None);
    ASSERT_EQ(img.nCount, static_cast<int32_t>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(TextOf(img, i, 4), cases[i].text) << i;
        EXPECT_EQ(img.vecKey[i], static_cast<int32_t>(i));
        // The byte after each text differs per record, so a parser that lost its place in a text
        // of any length would show up here.
        EXPECT_EQ(img.pData[i * 9 + 8], 100 + i) << i;
    }
}

TEST(TblParse, SmallKeysAreZeroExtended) {
    struct Case {
        int32_t code;
        int64_t stored;
        int32_t key;
    } cases[] = {{1, 0xFF, 255}, {2, 0x80, 128}, {3, 0xFFFF, 65535}, {4, 0x8001, 0x8001}, {5, -5, -5}};
    for (const auto& c : cases) {
        int size = TblColumnSize(c.code);
        std::vector<TblColumn> cols = {{c.code, "nID"}};
        // Pads the record to 4 bytes: a one-byte key gets three pad columns, a two-byte key two, a
        // four-byte key none.
        for (int s = size; s < 4; ++s) cols.push_back({1, "pad"});
        auto bytes = TblWriter(cols).Row({c.stored}).Bytes();
        TblImage img;
        ASSERT_EQ(TblParse(bytes.data(), bytes.size(), 4, img).err, TblParseError::None);
        ASSERT_EQ(img.vecKey.size(), 1u);
        EXPECT_EQ(img.vecKey[0], c.key) << "code " << c.code;
    }
}

TEST(TblParse, EmptyColumnsTakeNoBytes) {
    // The row still has a cell for each empty column, but the sum stays 4 + 0 + 4 + 0 + 1 = 9 and
    // neither the record nor the file gets a byte for it.
    auto bytes = TblWriter({{5, "nID"}, {0, "none"}, {7, "sz"}, {0, "none"}, {1, "by"}})
                     .Row({int64_t{4}, int64_t{0}, std::string("x"), int64_t{0}, int64_t{6}})
                     .Bytes();
    TblImage img;
    ASSERT_EQ(TblParse(bytes.data(), bytes.size(), 9, img).err, TblParseError::None);
    EXPECT_EQ(TextOf(img, 0, 4), u"x");
    EXPECT_EQ(img.pData[8], 6);
}

TEST(TblParse, ZeroRecordsIsAValidEmptyTable) {
    auto bytes = TblWriter(Rec9Columns()).Bytes();
    TblImage img;
    ASSERT_EQ(TblParse(bytes.data(), bytes.size(), 9, img).err, TblParseError::None);
    EXPECT_EQ(img.nCount, 0);
    EXPECT_TRUE(img.vecKey.empty());
    EXPECT_EQ(img.nDataSize, 4096u);
    // No text store is made when there is no record, so code reading texts must allow for a null
    // pTexts.
    EXPECT_EQ(img.pTexts, nullptr);
}

TEST(TblParse, NegativeCountHasNoRecords) {
    auto bytes = TblWriter(Rec9Columns()).DeclaredCount(-3).Bytes();
    TblImage img;
    ASSERT_EQ(TblParse(bytes.data(), bytes.size(), 9, img).err, TblParseError::None);
    EXPECT_EQ(img.nCount, 0);
    EXPECT_EQ(img.nDataSize, 4096u);
}

TEST(TblParse, ExactPageOfRecordsGetsASparePage) {
    std::vector<TblColumn> cols = {{5, "nID"}, {5, "a"}, {5, "b"}, {5, "c"}};  // 16 bytes
    TblWriter w(cols);
    for (int i = 0; i < 256; ++i) w.Row({int64_t{i}});
    auto bytes = w.Bytes();
    TblImage img;
    ASSERT_EQ(TblParse(bytes.data(), bytes.size(), 16, img).err, TblParseError::None);
    // 256 records of 16 bytes fill 4096 exactly, and a further page is still added. The size is
    // the page count rounded down plus one, which is also why an empty table has 4096.
    EXPECT_EQ(img.nDataSize, 8192u);
}

TEST(TblParse, LanguageTag) {
    struct Case {
        std::string tag;
        // Only exactly "CN" passes; a longer tag that starts with it, or another case, does not.
        bool ok;
    } cases[] = {{"CN", true}, {"KR", false}, {"CNX", false}, {"", false}, {"cn", false},
                 {std::string(24, 'C'), false}};
    for (const auto& c : cases) {
        auto bytes = TblWriter(Rec9Columns()).Lang(c.tag).Bytes();
        TblImage img;
        TblParseResult r = TblParse(bytes.data(), bytes.size(), 9, img);
        EXPECT_EQ(r.err == TblParseError::None, c.ok) << c.tag;
        if (!c.ok) {
            // The refused tag comes back in full, so the caller can name it.
            EXPECT_EQ(r.lang, c.tag);
        }
    }
}

TEST(TblParse, FileShorterThanHeaderHasEmptyTag) {
    const uint8_t bytes[10] = {1, 2, 3, 4, 5, 6, 7, 8};
    TblImage img;
    TblParseResult r = TblParse(bytes, sizeof bytes, 9, img);
    // Ten bytes cannot hold the tag field, so the tag is reported as empty instead of being read
    // from the bytes that are there.
    EXPECT_EQ(r.err, TblParseError::Lang);
    EXPECT_EQ(r.lang, "");
}

TEST(TblParse, ColumnSumMustMatchRecordSize) {
    struct Case {
        std::vector<TblColumn> cols;
        int64_t sum;
    } cases[] = {
        {{{5, "nID"}, {7, "sz"}, {1, "a"}, {1, "b"}}, 10},
        {{{5, "nID"}, {7, "sz"}}, 8},
        {{{5, "nID"}, {7, "sz"}, {11, "nosize"}, {2, "x"}, {2, "y"}}, 9},  // a code without size
    };
    for (const auto& c : cases) {
        auto bytes = TblWriter(c.cols).Bytes();
        TblImage img;
        TblParseResult r = TblParse(bytes.data(), bytes.size(), 9, img);
        EXPECT_EQ(r.err, TblParseError::SizeMismatch);
        EXPECT_EQ(r.columnSum, c.sum);
    }
}

TEST(TblParse, NoColumnsMatchesNothing) {
    for (int32_t n : {0, -1}) {
        std::vector<uint8_t> bytes = TblWriter({}).Bytes();
        // Offset 32 holds the column count. With 0 or -1 no column is read, the sum stays 0 and
        // cannot match 9.
        std::memcpy(bytes.data() + 32, &n, 4);
        TblImage img;
        TblParseResult r = TblParse(bytes.data(), bytes.size(), 9, img);
        EXPECT_EQ(r.err, TblParseError::SizeMismatch);
        EXPECT_EQ(r.columnSum, 0);
    }
}

TEST(TblParse, TruncatedOrInflatedFilesAreRefused) {
    auto good = TblWriter(Rec9Columns())
                    .Row({int64_t{1}, std::string("one"), int64_t{1}})
                    .Row({int64_t{2}, std::string("two"), int64_t{2}})
                    .Bytes();
    // Every cut inside the declared content is refused, never read past.
    for (size_t cut = 32; cut < good.size(); ++cut) {
        std::vector<uint8_t> bytes(good.begin(), good.begin() + cut);
        TblImage img;
        EXPECT_EQ(TblParse(bytes.data(), bytes.size(), 9, img).err, TblParseError::Truncated) << "cut " << cut;
        // A refused file must leave no half-filled record data behind.
        EXPECT_EQ(img.pData, nullptr);
    }
    struct Patch {
        size_t offset;
        int32_t value;
    } patches[] = {
        {32, 0x7FFFFFFF},  // column count far beyond the file
        {48, 3},           // one record more than written
        {48, 0x7FFFFFFF},  // a record count that would need gigabytes
    };
    for (const auto& p : patches) {
        auto bytes = good;
        std::memcpy(bytes.data() + p.offset, &p.value, 4);
        TblImage img;
        EXPECT_EQ(TblParse(bytes.data(), bytes.size(), 9, img).err, TblParseError::Truncated) << p.offset;
    }
    // A text length beyond the end.
    auto bytes = good;
    // The last record ends with a 2-byte length, 3 text bytes and the int8, so the sixth byte from
    // the end is the low byte of the length: 3 becomes 255.
    bytes[bytes.size() - 6] = 0xFF;
    TblImage img;
    EXPECT_EQ(TblParse(bytes.data(), bytes.size(), 9, img).err, TblParseError::Truncated);
}

TEST(TblParse, LongColumnNamesAreSkipped) {
    // A 300-letter name is more than a one-byte length can count; a wrong skip would shift
    // everything read after it.
    auto bytes = TblWriter({{5, std::string(300, 'n')}, {7, "sz"}, {1, "b"}})
                     .Row({int64_t{1}, std::string("x"), int64_t{1}})
                     .Bytes();
    TblImage img;
    ASSERT_EQ(TblParse(bytes.data(), bytes.size(), 9, img).err, TblParseError::None);
    EXPECT_EQ(img.vecKey, std::vector<int32_t>{1});
}

TEST(TblText, LetterClass) {
    struct Case {
        // The edges of both ranges are tested with their neighbours: A to Z give 1, a to z give 2.
        // Letters outside ASCII give 0.
        unsigned code;
        int cls;
    } cases[] = {{64, 0}, {65, 1}, {90, 1}, {91, 0}, {96, 0}, {97, 2}, {122, 2}, {123, 0}, {0xC0, 0}, {0xAC00, 0}};
    for (const auto& c : cases) EXPECT_EQ(GetLetterClass(c.code), c.cls) << c.code;
}

TEST(TblText, ToLowerAsciiOnly) {
    char16_t a[] = u"Dialog_Main.SPR";
    ToLowerAsciiW(a);
    EXPECT_EQ(std::u16string(a), u"dialog_main.spr");
    // Accented capitals and Hangul stay as they are; only the ASCII A changes.
    char16_t b[] = u"\uD55C\u00C9A\u00C0z";
    ToLowerAsciiW(b);
    EXPECT_EQ(std::u16string(b), u"\uD55C\u00C9a\u00C0z");
    ToLowerAsciiW(nullptr);
}

TEST(TblParse, NoBytesAtAll) {
    TblImage img;
    TblParseResult r = TblParse(nullptr, 0, 9, img);
    EXPECT_EQ(r.err, TblParseError::Lang);
    EXPECT_EQ(r.lang, "");
}

// The store keeps every text where it was put, reserved or not, until it is released.
TEST(TblTextStore, TextsStayInPlaceAcrossBlocks) {
    CTblTextStore store;
    store.Reserve(12, 3);  // room for "abc", "" and "defgh" with their terminators, and a little more
    // With terminators these take 4, 1 and 6 units, 11 of the 12 reserved.
    std::vector<uint32_t> handles = {store.Add(u"abc"), store.Add(u""), store.AddUtf8("defgh")};
    std::vector<const char16_t*> where;
    for (uint32_t h : handles) where.push_back(store.Get(h));
    // Past the reservation: texts go to further blocks, long ones to blocks of their own.
    const std::u16string longText(5000, u'x');
    handles.push_back(store.Add(longText));
    handles.push_back(store.AddUtf8("\xE2\x82\xAC!"));  // three bytes, one unit
    // Addresses are compared because Get hands out pointers into the store; moving texts to grow
    // it would leave them dangling.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(store.Get(handles[i]), where[i]);
    const char16_t* expect[] = {u"abc", u"", u"defgh", longText.c_str(), u"\u20AC!"};
    for (size_t i = 0; i < handles.size(); ++i) EXPECT_EQ(std::u16string(store.Get(handles[i])), expect[i]) << i;
    EXPECT_EQ(store.Live(), 5u);
    store.Release(handles[2]);
    // Releasing twice must count once: Live() goes from 5 to 4, not 3, and the other texts stay
    // readable.
    store.Release(handles[2]);
    EXPECT_EQ(store.Get(handles[2]), nullptr);
    EXPECT_EQ(std::u16string(store.Get(handles[3])), longText);
    EXPECT_EQ(store.Live(), 4u);
    // Handle 0 and a handle that was not given out both read as null.
    EXPECT_EQ(store.Get(0), nullptr);
    EXPECT_EQ(store.Get(99), nullptr);
}
