/*
 * Turns short byte strings into base-36 text and back. Packing reads four bytes as a little-endian
 * word, adds the offset, permutes the bits and writes seven digits; unpacking undoes these steps
 * in reverse order, so both sides need the same offset. Each direction clears and refills its own
 * static buffer, so a result must be used or copied before the next call in that direction.
 */
#include "ui/PackText.h"

#include <cstring>

namespace {

constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The packing permutation and its inverse, shared with the login server.
constexpr uint8_t kPackTable[32] = {24, 2, 26, 10, 30, 21, 1, 8, 4, 16, 0, 3, 5, 22, 23, 14,
                                    17, 12, 25, 7, 11, 29, 31, 15, 20, 28, 18, 6, 13, 19, 27, 9};
constexpr uint8_t kUnpackTable[32] = {10, 6, 1, 11, 8, 12, 27, 19, 7, 31, 3, 20, 17, 28, 15, 23,
                                      9, 16, 26, 29, 24, 5, 13, 14, 0, 18, 2, 30, 25, 21, 4, 22};

constexpr bool IsInverse() {
    for (int p = 0; p < 32; ++p)
        if (kUnpackTable[kPackTable[p]] != p) return false;
    return true;
}
// Checked at compile time: bit 0 packs to bit 24, and kUnpackTable[24] is 0 again. A change to one
// table needs the matching change to the other.
static_assert(IsInverse(), "the unpacking table must undo the packing table");

char g_szPacked[kPackedTextBytes];
int32_t g_anUnpacked[kUnpackedWords];

}  // namespace

void DecodeBase36Group(const char* text, uint32_t* value) {
    uint32_t v = 0, scale = 1;
    for (size_t i = 0; i < kPackedGroupChars; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const uint32_t digit = (c >= '0' && c <= '9') ? c - '0' : static_cast<uint32_t>(c) - 55u;
        // Unsigned arithmetic wraps, so a group above 32 bits is reduced modulo 2^32 rather than
        // rejected.
        v += digit * scale;
        scale *= 36u;
    }
    *value = v;
}

void EncodeBase36Group(uint32_t value, char* text) {
    for (size_t i = 0; i < kPackedGroupChars; ++i) {
        text[i] = kDigits[value % 36u];
        value /= 36u;
    }
    // This eighth byte falls on the next group's first character, so PackText must write its
    // groups in ascending order.
    text[kPackedGroupChars] = 0;
}

uint32_t ScrambleBits(uint32_t value, int table) {
    const uint8_t* t = table == 0 ? kUnpackTable : kPackTable;
    uint32_t out = 0;
    for (int p = 0; p < 32; ++p)
        if (value & (1u << p)) out |= 1u << t[p];
    return out;
}

const char* PackText(const char* text, int32_t offset) {
    std::memset(g_szPacked, 0, sizeof g_szPacked);
    if (!text) return g_szPacked;
    size_t length = 0;
    while (length < kPackedMaxGroups * 4 && text[length]) ++length;
    for (size_t i = 0; 4 * i < length; ++i) {
        uint32_t word = 0;
        for (size_t b = 0; b < 4 && 4 * i + b < length; ++b)
            word |= static_cast<uint32_t>(static_cast<unsigned char>(text[4 * i + b])) << (8 * b);
        // With offset 0, "A" is word 65, bits 0 and 6; they move to bits 24 and 1, giving
        // 16777218, written "UDLZ900".
        const uint32_t v = ScrambleBits(word + static_cast<uint32_t>(offset), 1);
        EncodeBase36Group(v, g_szPacked + kPackedGroupChars * i);
    }
    return g_szPacked;
}

const int32_t* UnpackText(const char* packed, int32_t offset) {
    std::memset(g_anUnpacked, 0, sizeof g_anUnpacked);
    if (!packed) return g_anUnpacked;
    const size_t length = ::strnlen(packed, kUnpackedMaxGroups * kPackedGroupChars);
    for (size_t i = 0; kPackedGroupChars * i < length; ++i) {
        char group[kPackedGroupChars];
        // Filling with '0' first makes a short last group decode as if its missing high digits
        // were zero.
        std::memset(group, '0', sizeof group);
        const size_t start = kPackedGroupChars * i;
        const size_t n = length - start < kPackedGroupChars ? length - start : kPackedGroupChars;
        std::memcpy(group, packed + start, n);
        uint32_t v = 0;
        DecodeBase36Group(group, &v);
        g_anUnpacked[i] = static_cast<int32_t>(ScrambleBits(v, 0) - static_cast<uint32_t>(offset));
    }
    return g_anUnpacked;
}
