/*
 * Checks the packing of text into base-36 digits, from single steps up to the full round trip.
 * Packing takes the text in 32-bit words, adds an offset, permutes the bits and writes seven
 * digits per word; unpacking runs the same steps backwards. Both sides must therefore use the same
 * offset and the same bit permutation. The later tests cover the limits: wrapping offsets, cut or
 * null texts, and the largest number of words handled.
 */
#include "ui/PackText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

TEST(PackTextTest, EncodeWritesSevenDigitsLeastSignificantFirst) {
    const struct {
        uint32_t value;
        const char* digits;
    } cases[] = {
        {0, "0000000"},
        {35, "Z000000"},
        {36, "0100000"},
        {36u * 36u * 36u * 36u * 36u * 36u, "0000001"},
        {0xFFFFFFFFu, "3Z141Z1"},  // 4294967295 = 1Z141Z3 in base 36, reversed
    };
    for (const auto& c : cases) {
        char text[9];
        // Fills the buffer with a visible character, so the terminator at index 7 must have been
        // written and index 8 must have been left alone.
        std::memset(text, 'x', sizeof text);
        EncodeBase36Group(c.value, text);
        EXPECT_STREQ(text, c.digits) << c.value;
        EXPECT_EQ(text[7], '\0');
        EXPECT_EQ(text[8], 'x') << "writes exactly 8 bytes";
    }
}

// 'A' is 65 and counts as 10, and 'Z' is 90 and counts as 35. A lower-case 'a' gives 97 - 55 = 42,
// more than a base-36 digit can hold, and is still accepted.
TEST(PackTextTest, DecodeCountsLettersAsTheirCodeMinus55) {
    const struct {
        const char* text;
        uint32_t value;
    } cases[] = {
        {"1000000", 1},
        {"0000001", 2176782336u},  // 36^6
        {"Z000000", 35},
        {"3Z141Z1", 0xFFFFFFFFu},
        {"a000000", 97 - 55},  // nothing is refused
    };
    for (const auto& c : cases) {
        // Starts from a non-zero value to show that decoding replaces the result and does not add
        // to it.
        uint32_t v = 12345;
        DecodeBase36Group(c.text, &v);
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(PackTextTest, ScrambleMovesEachBitToItsOwnPlaceAndUnscrambleUndoesIt) {
    std::set<uint32_t> targets;
    for (int p = 0; p < 32; ++p) {
        const uint32_t moved = ScrambleBits(1u << p, 1);
        // Clearing the lowest set bit leaves zero for a single bit, but also for zero itself,
        // hence the separate check that follows.
        ASSERT_EQ(moved & (moved - 1), 0u) << "one bit stays one bit: " << p;
        ASSERT_NE(moved, 0u);
        targets.insert(moved);
        EXPECT_EQ(ScrambleBits(moved, 0), 1u << p) << p;
    }
    EXPECT_EQ(targets.size(), 32u) << "a permutation of the 32 positions";
    EXPECT_EQ(ScrambleBits(0, 1), 0u);
    EXPECT_EQ(ScrambleBits(0xFFFFFFFFu, 7), 0xFFFFFFFFu) << "any non-zero table choice packs";
    for (uint32_t v : {0x12345678u, 0x80000001u, 0xDEADBEEFu}) EXPECT_EQ(ScrambleBits(ScrambleBits(v, 1), 0), v);
}

TEST(PackTextTest, SevenCharactersPerStartedWordOfFour) {
    const struct {
        size_t bytes;
        size_t chars;
    } cases[] = {{0, 0}, {1, 7}, {4, 7}, {5, 14}, {8, 14}, {9, 21}, {12, 21}, {144, 252}, {200, 252}};
    for (const auto& c : cases) {
        const std::string text(c.bytes, 'k');
        const std::string packed = PackText(text.c_str(), 4711);
        EXPECT_EQ(packed.size(), c.chars) << c.bytes << " bytes";
        EXPECT_EQ(packed.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    }
}

TEST(PackTextTest, UnpackingWithTheSameOffsetGivesBackTheWords) {
    // A 5-character text in a zeroed buffer: the second word holds the fifth character and
    // the three zero bytes after it.
    char buffer[20] = "ABCDE";
    for (int32_t offset : {0, 1000, 9999, -1, -32768, 0x7FFFFFFF}) {
        const std::string packed = PackText(buffer, offset);
        ASSERT_EQ(packed.size(), 14u);
        const int32_t* words = UnpackText(packed.c_str(), offset);
        EXPECT_EQ(std::memcmp(words, buffer, 8), 0) << offset;
        EXPECT_EQ(words[2], 0) << "the word after the last stays zero";
        // Flipping the lowest bit moves the offset by just one, the smallest possible mismatch.
        const int32_t* other = UnpackText(packed.c_str(), offset ^ 1);
        EXPECT_NE(std::memcmp(other, buffer, 8), 0) << "another offset gives other bytes";
    }
}

TEST(PackTextTest, OffsetWrapsAround32Bits) {
    // 0xFFFFFFFF + 1 wraps to 0, whose scramble is 0: seven zero digits.
    const char text[8] = {'\xFF', '\xFF', '\xFF', '\xFF', 0, 0, 0, 0};
    EXPECT_STREQ(PackText(text, 1), "0000000");
    const int32_t* words = UnpackText("0000000", 1);
    EXPECT_EQ(static_cast<uint32_t>(words[0]), 0xFFFFFFFFu);
}

TEST(PackTextTest, BytesAfterTheTerminatorAreNotRead) {
    // The last word of "ABCDE" counts only the 'E': whatever follows the terminator.
    char clean[12] = "ABCDE";
    char dirty[12] = "ABCDE";
    // Leaves the terminator at index 5 and dirties the rest. Bytes 6 and 7 share the last word
    // with the 'E', so they would change the digits if they were read.
    std::memset(dirty + 6, 0x5A, 6);
    const std::string a = PackText(clean, 77);
    EXPECT_EQ(PackText(dirty, 77), a);
}

TEST(PackTextTest, UnpackReadsNothingPastTheText) {
    // A text that ends inside a group: the missing characters count as the digit 0.
    const std::string packed = PackText("WXYZ", 5);
    const std::string cut = packed.substr(0, 4);
    const int32_t* words = UnpackText(cut.c_str(), 5);
    const int32_t* full = UnpackText((cut + "000").c_str(), 5);
    EXPECT_EQ(words[0], full[0]);
    EXPECT_EQ(UnpackText("", 3)[0], 0);
    // A null pointer behaves like an empty text in both directions.
    EXPECT_EQ(UnpackText(nullptr, 3)[0], 0);
    EXPECT_STREQ(PackText(nullptr, 3), "");
}

TEST(PackTextTest, UnpackStopsAfter255Groups) {
    // 300 groups are 45 more than are unpacked. With offset 0, each resulting word is simply the
    // unscrambled value of "1111111", and index 254 is the 255th and last one.
    const std::string longText(300 * 7, '1');
    const int32_t* words = UnpackText(longText.c_str(), 0);
    uint32_t one = 0;
    DecodeBase36Group("1111111", &one);
    const int32_t expected = static_cast<int32_t>(ScrambleBits(one, 0));
    EXPECT_EQ(words[254], expected);
    EXPECT_EQ(words[255], 0) << "the word after the last group ends the text";
}

}  // namespace
