// TODO(core): replaced by the code-page tables of the core text utilities.
#include "core/TextPending.h"

std::u16string AnsiToWidePending(const char* text, size_t length) {
    std::u16string out;
    // Stops at length or at the first zero byte, whichever comes first. The unsigned cast prevents
    // sign extension: byte 0xE9 becomes U+00E9, not U+FFE9.
    for (size_t i = 0; i < length && text[i]; ++i) out.push_back(static_cast<unsigned char>(text[i]));
    return out;
}

std::string WideToUtf8Pending(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        // Only a high surrogate directly followed by a low one is joined; a lone one falls through
        // to the three-byte form.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600; the extra step of i skips the
            // low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 63)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 63)));
            out.push_back(static_cast<char>(0x80 | (c & 63)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 63)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 63)));
            out.push_back(static_cast<char>(0x80 | (c & 63)));
        }
    }
    return out;
}

std::u16string Utf8ToWidePending(const std::string& text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        uint32_t c = b;
        int extra = 0;
        // The lead byte keeps its payload bits and sets how many bytes follow. A byte from 0x80 to
        // 0xBF in this place has none and becomes a unit of its own value.
        if (b >= 0xF0) c = b & 7, extra = 3;
        else if (b >= 0xE0) c = b & 15, extra = 2;
        else if (b >= 0xC0) c = b & 31, extra = 1;
        ++i;
        // A sequence cut off by the end of the text yields the bits gathered so far.
        for (int k = 0; k < extra && i < text.size(); ++k, ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 63);
        if (c >= 0x10000) {
            // The reverse of the joining above: U+1F600 leaves 0xF600, which splits into 0x3D and
            // 0x200, so D83D DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}
