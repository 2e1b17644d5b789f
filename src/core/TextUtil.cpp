/*
 * Converts text between UTF-16 and code-page bytes, and splits, trims, reverses, formats, colours
 * and scrambles text and amounts in buffers the caller owns. Both conversions first try the whole
 * text in one platform call and, when that fails, go character by character, measuring each before
 * writing it. NarrowCharLen supplies the byte steps for that loop and for CutOnCharBoundary. The
 * code page comes in as an argument and is not taken from g_nCodePage here. Functions that take an
 * output capacity count the terminator in it.
 */
#include "core/TextUtil.h"

#include <cstring>
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/MessagePump.h"

// The code page of the built-in character set (134, GB2312); start-up recomputes it with the set.
constinit int g_nCodePage = 936;

namespace {
bool IsBlankOrTab(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Byte length of the narrow character at s[i] in the code page.
size_t NarrowCharLen(const char* s, size_t i, size_t len, int codePage) {
    auto b = static_cast<uint8_t>(s[i]);
    if (codePage == kCodePageUtf8) {
        // The lead byte announces n bytes, but only the continuation bytes really present are
        // counted, so E4 B8 followed by 41 has length 2. The result is at least 1, which keeps the
        // callers' loops moving.
        size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        size_t k = 1;
        while (k < n && i + k < len && (static_cast<uint8_t>(s[i + k]) & 0xC0) == 0x80) ++k;
        return k;
    }
    // A lead byte at the end of the text or before a zero counts alone, so a pair cannot run past
    // len or swallow the terminator.
    if (plat::text::IsLeadByte(codePage, b) && i + 1 < len && s[i + 1] != 0) return 2;
    return 1;
}
}  // namespace

size_t CutOnCharBoundary(const char* s, size_t len, size_t maxBytes, int codePage) {
    if (!s) return 0;
    if (len <= maxBytes) return len;
    size_t i = 0;
    while (i < len) {
        size_t n = NarrowCharLen(s, i, len, codePage);
        // With two-byte characters and maxBytes 3, the first ends at 2 and the second would end at
        // 4, so the cut falls at 2.
        if (i + n > maxBytes) break;
        i += n;
    }
    return i;
}

char16_t* AnsiToWide(char16_t* wideOut, const char* narrowIn, int codePage, int wideCapacity) {
    if (!wideOut || wideCapacity <= 0) return wideOut;
    if (!narrowIn) {
        wideOut[0] = 0;
        return wideOut;
    }
    if (plat::text::ToWide(codePage, narrowIn, -1, wideOut, wideCapacity) > 0) return wideOut;
    // Did not fit, or the code page is unknown: keep the whole characters that fit.
    size_t len = std::char_traits<char>::length(narrowIn);
    int used = 0;
    size_t i = 0;
    while (i < len) {
        size_t n = NarrowCharLen(narrowIn, i, len, codePage);
        // With no output buffer the call only measures, so the write below happens once the room
        // is known.
        int units = plat::text::ToWide(codePage, narrowIn + i, static_cast<int>(n), nullptr, 0);
        // One unit is held back for the terminator. A character that cannot be measured also ends
        // the text here.
        if (units <= 0 || used + units > wideCapacity - 1) break;
        plat::text::ToWide(codePage, narrowIn + i, static_cast<int>(n), wideOut + used, units);
        used += units;
        i += n;
    }
    wideOut[used] = 0;
    return wideOut;
}

char* WideToAnsi(char* narrowOut, const char16_t* wideIn, int codePage, int narrowCapacity) {
    if (!narrowOut || narrowCapacity <= 0) return narrowOut;
    if (!wideIn) {
        narrowOut[0] = 0;
        return narrowOut;
    }
    if (plat::text::ToMb(codePage, wideIn, -1, narrowOut, narrowCapacity) > 0) return narrowOut;
    size_t len = std::char_traits<char16_t>::length(wideIn);
    int used = 0;
    size_t i = 0;
    while (i < len) {
        // Both halves of a surrogate pair go into one call, since neither half is a character by
        // itself.
        int n = (IsHighSurrogate(wideIn[i]) && i + 1 < len && IsLowSurrogate(wideIn[i + 1])) ? 2 : 1;
        int bytes = plat::text::ToMb(codePage, wideIn + i, n, nullptr, 0);
        // The byte held back here means the clearing below covers at least one byte, which
        // terminates the text.
        if (bytes <= 0 || used + bytes > narrowCapacity - 1) break;
        plat::text::ToMb(codePage, wideIn + i, n, narrowOut + used, bytes);
        used += bytes;
        i += static_cast<size_t>(n);
    }
    // The whole conversion that did not fit may have written past the cut: the rest of the
    // buffer is cleared, so that a fixed field carries nothing after its text.
    std::memset(narrowOut + used, 0, static_cast<size_t>(narrowCapacity - used));
    return narrowOut;
}

int PumpMessages() { return plat::RunMessagePumpHook(); }

int GetWord(const char16_t* text, char16_t* wordOut, size_t cap, int n) {
    if (!wordOut || cap == 0) return 0;
    wordOut[0] = 0;
    if (!text || n < 1) return 0;
    size_t i = 0;
    while (IsBlankOrTab(text[i])) ++i;
    // Leading blanks are passed over for the count but not for this start: in " ab cd" word 1 is
    // empty and word 2 is "cd".
    size_t start = 0;  // the first word starts at the very beginning of the line
    int count = 1;
    while (text[i] && count < n) {
        if (IsBlankOrTab(text[i])) {
            while (IsBlankOrTab(text[i])) ++i;
            // Blanks at the end of the line also open a word, an empty one, so asking for it
            // returns 0 as well.
            ++count;
            start = i;
        } else {
            ++i;
        }
    }
    if (count < n) return 0;
    size_t len = 0;
    while (text[start + len] && !IsBlankOrTab(text[start + len]) && len + 1 < cap) {
        wordOut[len] = text[start + len];
        ++len;
    }
    wordOut[len] = 0;
    return static_cast<int>(len);
}

int TrimText(char16_t* text) {
    if (!text || !text[0]) return 0;
    size_t lead = 0;
    while (text[lead] == u' ') ++lead;
    size_t len = std::char_traits<char16_t>::length(text);
    while (len > lead && (text[len - 1] == u' ' || text[len - 1] == u'\t' || text[len - 1] == u'\n')) --len;
    // A text of blanks alone has lead equal to len here and becomes empty.
    size_t out = len - lead;
    // The ranges may overlap; a forward copy is right because the target lies before the source.
    if (lead) std::copy(text + lead, text + len, text);
    text[out] = 0;
    return static_cast<int>(out);
}

bool StripQuotesW(char16_t* text) {
    if (!text) return false;
    size_t o = 0;
    // The write index never passes the read index, so no unit is overwritten before it is read.
    for (size_t i = 0; text[i]; ++i)
        if (text[i] != u'\'' && text[i] != u'\uFFFD') text[o++] = text[i];
    text[o] = 0;
    return false;
}

int ToUpperW(char16_t* text) {
    if (!text) return 0;
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] >= u'a' && text[n] <= u'z') text[n] = static_cast<char16_t>(text[n] - 32);
    return n;
}

void ToUpperA(char* text) {
    if (!text) return;
    for (; *text; ++text)
        if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 32);
}

void ReverseTextW(const char16_t* source, char16_t* target, size_t cap) {
    if (!target || cap == 0) return;
    size_t len = source ? std::char_traits<char16_t>::length(source) : 0;
    size_t n = std::min(len, cap - 1);
    // Copying starts at the source's end, so a cut keeps its last units: "abcd" with cap 3 gives
    // "dc". The two buffers must not overlap.
    for (size_t i = 0; i < n; ++i) target[i] = source[len - 1 - i];
    target[n] = 0;
}

bool IsDigitsW(const char16_t* text) {
    if (!text || !text[0]) return false;
    for (; *text; ++text)
        if (*text < u'0' || *text > u'9') return false;
    return true;
}

bool IsDigitsA(const char* text) {
    if (!text || !text[0]) return false;
    for (; *text; ++text)
        if (*text < '0' || *text > '9') return false;
    return true;
}

void FormatWithInts(char16_t* out, size_t cap, const char16_t* fmt, const int* args, int count) {
    if (!out || cap == 0) return;
    if (!fmt) {
        out[0] = 0;
        return;
    }
    int needed = 0;
    // Eight is the number of argument slots passed to the formatter below.
    bool ok = count >= 0 && count <= 8;
    for (const char16_t* p = fmt; *p && ok; ++p) {
        if (*p != u'%') continue;
        ++p;
        if (*p == u'%') continue;
        while (*p == u'-' || *p == u'+' || *p == u' ' || *p == u'#' || *p == u'0') ++p;
        while (*p >= u'0' && *p <= u'9') ++p;
        if (*p == u'.') {
            ++p;
            while (*p >= u'0' && *p <= u'9') ++p;
        }
        // A single h or l is accepted. A doubled one leaves its second letter for the test below,
        // which refuses it, so "%lld" is copied unformatted.
        if (*p == u'h') ++p;
        else if (*p == u'l' && p[1] != u'l') ++p;
        // A conversion letter outside this set is refused, and so is a "*" width, which would take
        // an argument of its own.
        if (*p == u'd' || *p == u'i' || *p == u'u' || *p == u'x' || *p == u'X' || *p == u'o') ++needed;
        else ok = false;
        // A format ending inside a conversion stops here; the loop's own step would move p past
        // the terminator.
        if (!*p) break;
    }
    // Surplus arguments are allowed, missing ones are not: "%d of %d" with a count of 1 is copied
    // as it stands.
    if (!ok || needed > count) {
        size_t i = 0;
        for (; fmt[i] && i + 1 < cap; ++i) out[i] = fmt[i];
        out[i] = 0;
        return;
    }
    int a[8] = {};
    for (int i = 0; i < count; ++i) a[i] = args[i];
    plat::FormatW(out, cap, fmt, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
}

void FormatAmountWithUnits(double amount, char16_t unit1, char16_t unit2, char16_t* out, size_t cap) {
    if (!out || cap == 0) return;
    // The largest finite double has 309 digits before the point, so the buffer holds it whole.
    char digits[400];
    // The sign is left out here because it would upset the digit grouping; it is added after the
    // loop.
    std::snprintf(digits, sizeof digits, "%.0f", amount < 0 ? -amount : amount);
    size_t n = std::char_traits<char>::length(digits);
    // Built lowest digit first, as on the reversed digit string.
    std::u16string rev;
    for (size_t j = 0; j < n; ++j) {
        // The second position is 9 because it counts the first unit: 123456789 with units a and b
        // becomes 1b2345a6789. A unit is added only when a higher digit follows, so 1234 gets
        // none.
        if (rev.size() == 4 && unit1) rev += unit1;
        else if (rev.size() == 9 && unit2) rev += unit2;
        rev += static_cast<char16_t>(digits[n - 1 - j]);
    }
    if (amount < 0) rev += u'-';
    size_t o = 0;
    for (size_t i = rev.size(); i-- > 0 && o + 1 < cap;) out[o++] = rev[i];
    out[o] = 0;
}

uint32_t GetPriceColor(int64_t amount) {
    if (amount < 10000) return 0xFFFFFFFFu;
    if (amount < 100000) return 0xFF1EF6FFu;
    if (amount < 1000000) return 0xFFFFEA1Eu;
    if (amount < 10000000) return 0xFF30FF1Eu;
    if (amount < 100000000) return 0xFFFF8686u;
    // This step spans two decimal orders, from 100,000,000 up to just below 10,000,000,000.
    if (amount < 10000000000LL) return 0xFFFA3232u;
    return 0xFFFF00FFu;
}

uint32_t GetPriceColour(uint32_t low, int32_t high) {
    // The low word is unsigned and cannot disturb the high one: high 2 and low 1410065408 make
    // 10,000,000,000. A negative high word gives a negative amount, drawn white.
    const int64_t p = static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | low);
    if (p == 10000000000LL) return 0xFFFFFFFFu;
    return GetPriceColor(p);
}

void ShowSystemError(uint32_t code) {
    std::u16string text = plat::dialog::SystemErrorText(code);
    if (text.empty()) return;
    plat::dialog::MessageBox(text, u"Error", plat::dialog::kMbIconInformation);
}

int DescrambleText(uint8_t* bytes, int length) {
    if (!bytes || length <= 0) return 0;
    // Bytes 1A 1B become 40 41 here and 41 40 after the reversal.
    for (int i = 0; i < length; ++i) bytes[i] ^= kTextScrambleKey;
    std::reverse(bytes, bytes + length);
    return 1;
}

// Each byte meets the same key, so the order of the two steps does not affect the result.
int ScrambleText(uint8_t* bytes, int length) {
    if (!bytes || length <= 0) return 0;
    std::reverse(bytes, bytes + length);
    for (int i = 0; i < length; ++i) bytes[i] ^= kTextScrambleKey;
    return 1;
}
