/*
 * Steps over one displayed character, with rules of its own for code pages 874 and 1258.
 */
#include "net/NextCharCP.h"

#include <cstdint>

#include "platform/CodePage.h"

namespace {
bool IsThaiConsonant(uint8_t b) { return b >= 0xA1 && b <= 0xCE; }
bool IsThaiMark(uint8_t b) { return b == 0xD1 || (b >= 0xD3 && b <= 0xDA) || (b >= 0xE7 && b <= 0xEE); }
bool IsVietTone(uint8_t b) { return b == 0xCC || b == 0xD2 || b == 0xDE || b == 0xEC || b == 0xF2; }
}  // namespace

const char* NextCharCP(int codePage, const char* p, unsigned flags) {
    if (!p) return p;
    // The terminator is never stepped over.
    if (*p == 0) return p;
    const auto* s = reinterpret_cast<const uint8_t*>(p);
    if (codePage == 874) {
        // Marks join only a consonant: A1 D1 E8 41 steps three bytes to 41, while a leading mark
        // is a step by itself.
        const uint8_t first = *s++;
        if (IsThaiConsonant(first))
            while (*s && IsThaiMark(*s)) ++s;
        return reinterpret_cast<const char*>(s);
    }
    if (codePage == 1258) {
        // Here any first byte, not just a letter, takes the tone bytes after it.
        ++s;
        while (*s && IsVietTone(*s)) ++s;
        return reinterpret_cast<const char*>(s);
    }
    (void)flags;
    return plat::text::CharNext(codePage, p);
}
