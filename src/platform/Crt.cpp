/*
 * Gives game code the number parsing, random sequence and string functions of the Windows C
 * runtime, whatever the host library does. The narrow and wide variants of parsing and caseless
 * comparison are thin wrappers over shared templates, so both character types follow the same
 * rules. Only the random state is kept between calls that callers can influence, and it belongs to
 * the calling thread.
 */
#include "platform/Crt.h"

#include <locale.h>
#include <stdlib.h>

#include <climits>
#include <string>

namespace plat {

namespace {
// A new thread starts at 1 whatever other threads have seeded, so its first Rand without Srand
// gives 41.
thread_local uint32_t t_randState = 1;

template <typename Ch>
bool IsBlank(Ch c) { return c == ' ' || (c >= 9 && c <= 13); }

template <typename Ch>
int64_t ParseInt(const Ch* s, int64_t lo, int64_t hi) {
    if (!s) return 0;
    while (IsBlank(*s)) ++s;
    bool neg = false;
    if (*s == '+' || *s == '-') neg = *s++ == '-';
    // Accumulate as a negative number so the lowest value fits.
    int64_t v = 0;
    // Once set, the remaining digits are skipped without arithmetic, and the sign picks the limit.
    bool clamped = false;
    for (; *s >= '0' && *s <= '9'; ++s) {
        int d = static_cast<int>(*s - '0');
        if (!clamped) {
            // Tests before multiplying, since signed overflow is undefined. The division rounds
            // toward zero: after 922337203685477580 a digit 8 still fits and gives INT64_MIN,
            // while a 9 clamps.
            if (v < (INT64_MIN + d) / 10) clamped = true;
            else v = v * 10 - d;
        }
    }
    if (clamped) return neg ? lo : hi;
    if (neg) return v < lo ? lo : v;
    // Must come before the negation: it catches INT64_MIN, which has no positive counterpart. For
    // Wtoi, "2147483648" stops at 2147483647.
    if (v < -hi) return hi;
    return -v;
}

// Exact powers of ten of a double: every one up to 1e22 is.
constexpr double kCrtExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A plain decimal (sign, digits, point, digits; no exponent) whose digits make an integer m
// below 2^53 with at most 22 after the point is m / 10^k: both are exact doubles and the
// division rounds once, to nearest, which is strtod's result. Loaded tables hold thousands of
// such numbers. False where the text needs the full conversion.
template <typename Ch>
bool ParseShortDecimal(const Ch* s, double* out) {
    const bool neg = *s == '-';
    if (*s == '+' || *s == '-') ++s;
    uint64_t m = 0;
    int digits = 0, after = 0;
    bool any = false;
    // Leading zeros do not count as digits: "0.00012" gives m = 12, digits = 2 and after = 5,
    // hence 12 / 1e5.
    for (; *s >= '0' && *s <= '9'; ++s, any = true)
        if (m || *s != '0') m = m * 10 + static_cast<uint64_t>(*s - '0'), ++digits;
    if (*s == '.') {
        for (++s; *s >= '0' && *s <= '9'; ++s, ++after, any = true)
            if (m || *s != '0') m = m * 10 + static_cast<uint64_t>(*s - '0'), ++digits;
    }
    // m may wrap while a long run is read, but such text has more than 16 digits and is refused
    // here.
    if (!any || digits > 16 || after > 22 || m >= (uint64_t{1} << 53)) return false;
    if (*s == 'e' || *s == 'E' || *s == 'd' || *s == 'D') return false;
    // The sign is applied to the double, so "-0" gives negative zero.
    const double v = static_cast<double>(m) / kCrtExactTens[after];
    *out = neg ? -v : v;
    return true;
}

template <typename Ch>
double ParseDouble(const Ch* s) {
    if (!s) return 0.0;
    while (IsBlank(*s)) ++s;
    if (double fast; ParseShortDecimal(s, &fast)) return fast;
    // Rebuilds only the accepted grammar in ASCII, so strtod_l never sees forms such as "inf",
    // "nan" or hexadecimal that it would otherwise read.
    std::string t;
    if (*s == '+' || *s == '-') t += static_cast<char>(*s++);
    bool digits = false;
    for (; *s >= '0' && *s <= '9'; ++s, digits = true) t += static_cast<char>(*s);
    if (*s == '.') {
        t += '.';
        for (++s; *s >= '0' && *s <= '9'; ++s, digits = true) t += static_cast<char>(*s);
    }
    if (!digits) return 0.0;
    if (*s == 'e' || *s == 'E' || *s == 'd' || *s == 'D') {
        const Ch* e = s + 1;
        std::string ex = "e";
        if (*e == '+' || *e == '-') ex += static_cast<char>(*e++);
        bool expDigits = false;
        for (; *e >= '0' && *e <= '9'; ++e, expDigits = true) ex += static_cast<char>(*e);
        // The exponent is added only if it has digits: "5e+" reads as 5. A 'd' has become 'e' by
        // now, so "1d3" is 1000.
        if (expDigits) t += ex;
    }
    // Created once and kept, so a decimal comma in the process locale has no effect.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(t.c_str(), nullptr, c);
}

template <typename Ch>
int Lower(Ch c) {
    // Goes through the unsigned type so that a narrow byte of 0x80 or above compares as a positive
    // value.
    int v = static_cast<int>(static_cast<std::make_unsigned_t<Ch>>(c));
    return (v >= 'A' && v <= 'Z') ? v + 32 : v;
}

template <typename Ch>
int ICmpN(const Ch* a, const Ch* b, size_t n) {
    // Null equals null and sorts before a string, even an empty one.
    if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
    for (size_t i = 0; i < n; ++i) {
        int x = Lower(a[i]), y = Lower(b[i]);
        // Equal characters that are both 0 end the comparison, which is why SIZE_MAX can serve as
        // "no limit".
        if (x != y || x == 0) return x - y;
    }
    return 0;
}
}  // namespace

int Rand() {
    t_randState = t_randState * 214013u + 2531011u;
    return static_cast<int>((t_randState >> 16) & 0x7FFF);
}

void Srand(uint32_t seed) { t_randState = seed; }

int Wtoi(const char16_t* s) { return static_cast<int>(ParseInt(s, INT_MIN, INT_MAX)); }
int Atoi(const char* s) { return static_cast<int>(ParseInt(s, INT_MIN, INT_MAX)); }
int64_t Wtoi64(const char16_t* s) { return ParseInt(s, INT64_MIN, INT64_MAX); }
int64_t Atoi64(const char* s) { return ParseInt(s, INT64_MIN, INT64_MAX); }
double Wtof(const char16_t* s) { return ParseDouble(s); }
double Atof(const char* s) { return ParseDouble(s); }

int WcsIcmp(const char16_t* a, const char16_t* b) { return ICmpN(a, b, SIZE_MAX); }
int StrIcmp(const char* a, const char* b) { return ICmpN(a, b, SIZE_MAX); }
int WcsNIcmp(const char16_t* a, const char16_t* b, size_t n) { return ICmpN(a, b, n); }
int StrNIcmp(const char* a, const char* b, size_t n) { return ICmpN(a, b, n); }

size_t WcsLen(const char16_t* s) { return s ? std::char_traits<char16_t>::length(s) : 0; }

// Unlike the caseless forms it does not test for null, so both pointers must be valid when n is
// not 0. Order is by unsigned unit value.
int WcsNCmp(const char16_t* a, const char16_t* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i] || a[i] == 0) return static_cast<int>(a[i]) - static_cast<int>(b[i]);
    }
    return 0;
}
int WcsCmp(const char16_t* a, const char16_t* b) { return WcsNCmp(a, b, SIZE_MAX); }

const char16_t* WcsChr(const char16_t* s, char16_t c) {
    for (;; ++s) {
        // Tested before the end, so searching for 0 finds the terminator.
        if (*s == c) return s;
        if (*s == 0) return nullptr;
    }
}

const char16_t* WcsRChr(const char16_t* s, char16_t c) {
    const char16_t* found = nullptr;
    for (;; ++s) {
        if (*s == c) found = s;
        if (*s == 0) return found;
    }
}

const char16_t* WcsStr(const char16_t* s, const char16_t* find) {
    size_t n = WcsLen(find);
    // An empty or null search text matches at the start.
    if (n == 0) return s;
    for (; *s; ++s)
        if (WcsNCmp(s, find, n) == 0) return s;
    return nullptr;
}

size_t WcsCopy(char16_t* dst, size_t cap, const char16_t* src) {
    if (!dst || cap == 0) return 0;
    size_t i = 0;
    if (src) {
        for (; i + 1 < cap && src[i]; ++i) dst[i] = src[i];
        // Runs only when text was cut. With room for two units, 'a' D83D DE00 would end in half a
        // pair, so i steps back and "a" remains.
        if (i > 0 && src[i] && dst[i - 1] >= 0xD800 && dst[i - 1] <= 0xDBFF) --i;
    }
    dst[i] = 0;
    return i;
}

size_t StrCopy(char* dst, size_t cap, const char* src) {
    if (!dst || cap == 0) return 0;
    size_t i = 0;
    if (src)
        for (; i + 1 < cap && src[i]; ++i) dst[i] = src[i];
    dst[i] = 0;
    return i;
}

}  // namespace plat
