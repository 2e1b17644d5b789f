/*
 * Expands printf-style patterns into a fixed UTF-16 buffer in two passes. Matches first checks the
 * directives against the arguments; only then does Format parse the pattern again and write, so it
 * can take arguments without checking them. Numbers go through snprintf with a narrow spec rebuilt
 * from the parsed directive, while texts and characters are padded by hand. A pattern that fails
 * the check is copied unchanged and reported through LogMismatch, whose list of hashes is shared
 * by all callers under g_LoggedLock.
 */
#include "media/device/FormatFixed.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "core/CLog.h"

namespace {

// These caps bound what snprintf writes to the digits buffer: the longest %f of a double has 309
// whole digits, and with a sign, a point and 64 decimals that makes 375 characters, well under
// 1024.
constexpr int kMaxWidth = FixedText::kCapacity;
constexpr int kMaxPrecision = 64;

struct Directive {
    size_t end = 0;  // index just past the conversion character
    bool left = false, plus = false, space = false, zero = false, alt = false;
    int width = -1, precision = -1;
    bool wide = false;  // a 64-bit length (ll, I64, j, z, t)
    char16_t conv = 0;
};

bool IsWholeConv(char16_t c) {
    return c == u'd' || c == u'i' || c == u'u' || c == u'x' || c == u'X' || c == u'o' || c == u'c';
}
bool IsRealConv(char16_t c) {
    return c == u'f' || c == u'F' || c == u'e' || c == u'E' || c == u'g' || c == u'G';
}
bool IsTextConv(char16_t c) { return c == u's' || c == u'S'; }

// Reads the directive that starts at pattern[i] == '%' (not "%%"); false when it is not one
// this formatter knows (a '*' width, an unknown conversion, the pattern's end).
bool ParseDirective(std::u16string_view p, size_t i, Directive& d) {
    size_t j = i + 1;
    // Flags may come in any order and repeat. A 0 here is taken as a flag, so in "%05d" the zero
    // sets d.zero and 5 becomes the width.
    for (; j < p.size(); ++j) {
        const char16_t c = p[j];
        if (c == u'-') d.left = true;
        else if (c == u'+') d.plus = true;
        else if (c == u' ') d.space = true;
        else if (c == u'0') d.zero = true;
        else if (c == u'#') d.alt = true;
        else break;
    }
    auto number = [&](int cap) {
        int v = 0;
        while (j < p.size() && p[j] >= u'0' && p[j] <= u'9') {
            // Clamping at each digit keeps v * 10 within int however long the digit run is;
            // "%99999d" gives width 512.
            v = std::min(cap, v * 10 + (p[j] - u'0'));
            ++j;
        }
        return v;
    };
    if (j < p.size() && p[j] >= u'1' && p[j] <= u'9') d.width = number(kMaxWidth);
    if (j < p.size() && p[j] == u'.') {
        ++j;
        // A point with no digits after it means precision 0, as in printf; -1 stays for no point
        // at all.
        d.precision = number(kMaxPrecision);
    }
    // Length modifiers: the 64-bit ones matter, the others only say "an int".
    if (p.substr(j, 3) == u"I64") {
        d.wide = true;
        j += 3;
    } else if (p.substr(j, 3) == u"I32") {
        j += 3;
    } else if (p.substr(j, 2) == u"ll") {
        d.wide = true;
        j += 2;
    } else if (p.substr(j, 2) == u"hh") {
        j += 2;
    } else if (j < p.size() && (p[j] == u'j' || p[j] == u'z' || p[j] == u't')) {
        d.wide = true;
        ++j;
    } else if (j < p.size() && (p[j] == u'h' || p[j] == u'l' || p[j] == u'L' || p[j] == u'I')) {
        ++j;
    }
    // The pattern ended before a conversion character, as in "50%".
    if (j >= p.size()) return false;
    d.conv = p[j];
    d.end = j + 1;
    return IsWholeConv(d.conv) || IsRealConv(d.conv) || IsTextConv(d.conv);
}

bool Fits(const Directive& d, const FixedArg& a) {
    if (IsWholeConv(d.conv)) return a.kind == FixedArg::Kind::Whole;
    if (IsRealConv(d.conv)) return a.kind == FixedArg::Kind::Real;
    return a.kind == FixedArg::Kind::Text;
}

// Whether every directive has an argument of its kind and every argument is used.
bool Matches(std::u16string_view p, std::initializer_list<FixedArg> args) {
    const FixedArg* next = args.begin();
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != u'%') continue;
        if (i + 1 < p.size() && p[i + 1] == u'%') {
            ++i;
            continue;
        }
        Directive d;
        if (!ParseDirective(p, i, d)) return false;
        if (next == args.end() || !Fits(d, *next)) return false;
        ++next;
        // The loop's own ++i then lands on the character after the directive.
        i = d.end - 1;
    }
    return next == args.end();
}

// The narrow printf spec of a number directive, into `spec` (at most 24 bytes used).
void NarrowSpec(const Directive& d, const char* length, char conv, char* spec, size_t room) {
    char flags[8];
    int n = 0;
    if (d.left) flags[n++] = '-';
    if (d.plus) flags[n++] = '+';
    if (d.space) flags[n++] = ' ';
    if (d.zero) flags[n++] = '0';
    if (d.alt) flags[n++] = '#';
    flags[n] = 0;
    // Room for any int, though the parse bounds both (the compiler cannot see that).
    char width[16] = "", precision[16] = "";
    if (d.width >= 0) std::snprintf(width, sizeof width, "%d", d.width);
    if (d.precision >= 0) std::snprintf(precision, sizeof precision, ".%d", d.precision);
    std::snprintf(spec, room, "%%%s%s%s%s%c", flags, width, precision, length, conv);
}

constexpr size_t kLoggedPatterns = 128;
std::mutex g_LoggedLock;
uint64_t g_aLogged[kLoggedPatterns];
size_t g_nLogged = 0;
bool g_bLogFull = false;

// Patterns are remembered by this 64-bit value alone, so no text is stored and two that collide
// count as one.
uint64_t Hash(std::u16string_view p) {
    uint64_t h = 1469598103934665603ull;
    for (char16_t c : p) h = (h ^ c) * 1099511628211ull;
    return h;
}

void LogMismatch(std::u16string_view p) {
    const uint64_t h = Hash(p);
    {
        std::lock_guard<std::mutex> lock(g_LoggedLock);
        // Known patterns return before the full check, so the closing message is written once, by
        // the first new pattern after 128 are stored.
        if (std::find(g_aLogged, g_aLogged + g_nLogged, h) != g_aLogged + g_nLogged) return;
        if (g_nLogged == kLoggedPatterns) {
            if (g_bLogFull) return;
            g_bLogFull = true;
            g_Log.Write("text formats: more mismatched patterns, no longer logged");
            return;
        }
        g_aLogged[g_nLogged++] = h;
    }
    // The lock is released before the log is written. At most 120 characters are shown, with those
    // outside printable ASCII as '?'.
    char shown[121];
    size_t n = 0;
    for (; n < p.size() && n + 1 < sizeof shown; ++n) shown[n] = p[n] >= 0x20 && p[n] < 0x7f ? char(p[n]) : '?';
    shown[n] = 0;
    g_Log.Write("text format does not match its arguments, shown as it is: \"%s\"", shown);
}

}  // namespace

bool FixedText::Put(char16_t c) {
    if (m_nLength >= kCapacity) return false;
    m_sz[m_nLength++] = c;
    m_sz[m_nLength] = 0;
    return true;
}

void FixedText::Append(std::u16string_view text) {
    // m_nLength never exceeds kCapacity, so the remaining room is not negative and the NUL has its
    // slot at kCapacity.
    const size_t n = std::min(text.size(), static_cast<size_t>(kCapacity - m_nLength));
    std::copy_n(text.data(), n, m_sz + m_nLength);
    m_nLength += static_cast<int>(n);
    m_sz[m_nLength] = 0;
}

void FixedText::Assign(std::u16string_view text) {
    Clear();
    Append(text);
}

bool FixedText::Format(std::u16string_view p, std::initializer_list<FixedArg> args) {
    Clear();
    if (!Matches(p, args)) {
        LogMismatch(p);
        Append(p);
        return false;
    }
    const FixedArg* next = args.begin();
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != u'%') {
            if (!Put(p[i])) break;
            continue;
        }
        if (i + 1 < p.size() && p[i + 1] == u'%') {
            if (!Put(u'%')) break;
            ++i;
            continue;
        }
        Directive d;
        // Matches accepted this pattern, so the parse succeeds and next still points at a matching
        // argument.
        ParseDirective(p, i, d);
        const FixedArg& a = *next++;
        i = d.end - 1;
        if (IsTextConv(d.conv) || d.conv == u'c') {
            // Declared outside the conditional because t may view it until Append has copied it.
            char16_t one = static_cast<char16_t>(a.whole);
            std::u16string_view t = d.conv == u'c' ? std::u16string_view(&one, 1) : a.text;
            // The precision cuts a text, and the width is applied to what remains: "%5.2s" with
            // "abc" gives three spaces and "ab".
            if (d.conv != u'c' && d.precision >= 0) t = t.substr(0, static_cast<size_t>(d.precision));
            const int pad = std::max(0, d.width - static_cast<int>(t.size()));
            if (!d.left)
                for (int k = 0; k < pad; ++k) Put(u' ');
            Append(t);
            if (d.left)
                for (int k = 0; k < pad; ++k) Put(u' ');
            continue;
        }
        char spec[32], digits[1024];
        const char conv = static_cast<char>(d.conv);
        if (IsRealConv(d.conv)) {
            NarrowSpec(d, "", conv, spec, sizeof spec);
            std::snprintf(digits, sizeof digits, spec, a.real);
        } else if (conv == 'd' || conv == 'i') {
            // Without a 64-bit length the text reads an int, as the client passes one.
            const long long v = d.wide ? a.whole : static_cast<int32_t>(static_cast<uint32_t>(a.whole));
            // An argument of 4294967295 prints as -1 under %d and in full under %lld; the ll here
            // matches the long long that is passed.
            NarrowSpec(d, "ll", conv, spec, sizeof spec);
            std::snprintf(digits, sizeof digits, spec, v);
        } else {
            // -1 under %u becomes 4294967295, not the 64-bit 18446744073709551615.
            const unsigned long long v = d.wide ? static_cast<unsigned long long>(a.whole)
                                                : static_cast<uint32_t>(a.whole);
            NarrowSpec(d, "ll", conv, spec, sizeof spec);
            std::snprintf(digits, sizeof digits, spec, v);
        }
        for (const char* c = digits; *c; ++c) Put(static_cast<char16_t>(static_cast<unsigned char>(*c)));
    }
    return true;
}

void ResetFormatFixedLogForTest() {
    // The stored hashes need no clearing, since only the first g_nLogged are searched.
    std::lock_guard<std::mutex> lock(g_LoggedLock);
    g_nLogged = 0;
    g_bLogFull = false;
}
