// TODO(platform): replaced by the code-page service.
#include "platform/TextPending.h"

namespace plat::text {

bool IsLeadByte(int codePage, uint8_t b) {
    switch (codePage) {
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950: return b >= 0x81 && b <= 0xFE;
    // Other code pages are treated as single-byte.
    default: return false;
    }
}

int ToMb(int codePage, const char16_t* src, int srcLen, char* dst, int dstCap) {
    if (dstCap <= 0) return 0;
    int n = 0;
    for (int i = 0; src && (srcLen < 0 ? src[i] != 0 : i < srcLen); ++i) {
        // One slot stays reserved for the NUL, so text that does not fit is cut.
        if (n + 1 >= dstCap) break;
        // Thai U+0E01 to U+0E5B map in order onto bytes 0xA1 to 0xFB; U+0E10, for example, becomes
        // 0xB0.
        char16_t c = src[i];
        if (c < 0x80) dst[n++] = static_cast<char>(c);
        else if (codePage == 874 && c >= 0x0E01 && c <= 0x0E5B) dst[n++] = static_cast<char>(c - 0x0E01 + 0xA1);
        else dst[n++] = '?';
    }
    dst[n] = 0;
    return n;
}

int ToWide(int codePage, const char* src, int srcLen, char16_t* dst, int dstCap) {
    if (dstCap <= 0) return 0;
    int n = 0;
    for (int i = 0; src && (srcLen < 0 ? src[i] != 0 : i < srcLen); ++i) {
        if (n + 1 >= dstCap) break;
        uint8_t b = static_cast<uint8_t>(src[i]);
        if (b < 0x80) dst[n++] = b;
        else if (codePage == 874 && b >= 0xA1 && b <= 0xFB) dst[n++] = static_cast<char16_t>(b - 0xA1 + 0x0E01);
        else {
            // A lead byte takes its trail byte along, so the pair yields one '?'. At the end of
            // the text it stands alone, which keeps the index from stepping over the NUL or the
            // given length.
            if (IsLeadByte(codePage, b) && (srcLen < 0 ? src[i + 1] != 0 : i + 1 < srcLen)) ++i;
            dst[n++] = u'?';
        }
    }
    dst[n] = 0;
    return n;
}

// Folds ASCII letters only and compares bytes as unsigned, so bytes from 0x80 sort after ASCII.
// With equal prefixes the length decides: "abc" against "ABCD" gives -1.
int IcmpA(std::string_view a, std::string_view b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        int x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        if (x != y) return x - y;
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

}  // namespace plat::text
