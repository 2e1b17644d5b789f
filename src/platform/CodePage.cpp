/*
 * Converts text between Windows code pages and UTF-16. ToWide and ToMb resolve the ANSI alias,
 * then send UTF-8 to a hand-written coder and other pages to a Table, which Get builds through
 * iconv on first use and keeps for the life of the process. The internal converters share one
 * convention: a cap of 0 counts without writing, and a negative result means the output did not
 * fit, which the public functions turn into 0. The string forms convert twice, once to size the
 * result and once to fill it.
 */
#include "platform/CodePage.h"

#include <iconv.h>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace plat::text {

namespace {

// Byte value for a wide character that a page cannot hold, and the wide character for a
// byte sequence the page does not define.
constexpr char kDefaultNarrow = '?';
constexpr uint16_t kUnmapped = 0;  // in encode tables; U+0000 is handled on its own

// Filled by Build and handed out as const afterwards, so threads read it without a lock. The
// vectors are indexed directly by a 16-bit value and need their full 65536 entries; pair stays
// empty on single-byte pages.
struct Table {
    int cp = 0;
    bool dbcs = false;
    char16_t defaultWide = u'?';
    std::array<bool, 256> lead{};
    std::array<char16_t, 256> single{};
    std::vector<char16_t> pair;    // lead << 8 | trail -> unit, 0 = undefined
    std::vector<uint16_t> encode;  // unit -> byte, or lead << 8 | trail for a pair
};

// Also serves as the list of supported table pages. kPages must hold the same numbers, or
// IsSupportedCodePage accepts a page for which Get has no slot.
const char* IconvName(int cp) {
    switch (cp) {
        case 874: return "CP874";
        case 932: return "CP932";
        case 936: return "CP936";
        case 949: return "CP949";
        case 950: return "CP950";
        case 1250: return "CP1250";
        case 1251: return "CP1251";
        case 1252: return "CP1252";
        case 1253: return "CP1253";
        case 1254: return "CP1254";
        case 1255: return "CP1255";
        case 1256: return "CP1256";
        case 1257: return "CP1257";
        case 1258: return "CP1258";
        default: return nullptr;
    }
}

bool IsDbcsPage(int cp) { return cp == 932 || cp == 936 || cp == 949 || cp == 950; }

// Has a meaning only for the double-byte pages, so callers test IsDbcsPage first. Page 932 has a
// gap at 0xA0-0xDF, where bytes are characters of their own.
bool LeadRange(int cp, int b) {
    if (cp == 932) return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    return b >= 0x81 && b <= 0xFE;
}

// Decodes bytes as one unit; false when iconv gives anything else. The flush matters for
// pages that hold a base letter back to compose it with a following mark.
bool DecodeOne(iconv_t cd, const uint8_t* in, size_t n, char16_t& out) {
    // Puts the descriptor back in its initial state, since an earlier sequence that failed may
    // have left something pending.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char16_t buf[4];
    char* ip = reinterpret_cast<char*>(const_cast<uint8_t*>(in));
    char* op = reinterpret_cast<char*>(buf);
    size_t il = n, ol = sizeof buf;
    // An invalid or incomplete sequence makes iconv return -1, so a lead byte without its trail
    // byte is refused here.
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) return false;
    if (iconv(cd, nullptr, nullptr, &op, &ol) == static_cast<size_t>(-1)) return false;
    // Exactly one UTF-16 unit is two bytes. A surrogate pair or a base letter plus mark gives four
    // and is refused, because a table entry holds a single unit.
    if (sizeof buf - ol != 2) return false;
    out = buf[0];
    return true;
}

// Fills the table in a fixed order: single bytes, then pairs, then the encoder's choices, then
// leftover pairs. Later steps read lead and pair and rely on them being complete. Returns null
// when iconv does not offer the page.
std::unique_ptr<Table> Build(int cp) {
    auto t = std::make_unique<Table>();
    t->cp = cp;
    t->dbcs = IsDbcsPage(cp);
    t->defaultWide = cp == 932 ? u'\u30FB' : u'?';
    t->encode.assign(65536, kUnmapped);
    iconv_t dec = iconv_open("UTF-16LE", IconvName(cp));
    if (dec == reinterpret_cast<iconv_t>(-1)) return nullptr;
    for (int b = 0; b < 256; ++b) {
        if (t->dbcs && LeadRange(cp, b)) {
            t->lead[b] = true;
            t->single[b] = t->defaultWide;
            continue;
        }
        uint8_t byte = static_cast<uint8_t>(b);
        char16_t u;
        // ASCII bytes map to themselves without asking iconv, so 0x5C is a backslash on each page.
        if (b < 0x80) {
            u = static_cast<char16_t>(b);
        } else if (!DecodeOne(dec, &byte, 1, u)) {
            // Undefined bytes of the 0x80-0x9F row are the C1 controls on Windows.
            u = (!t->dbcs && b < 0xA0) ? static_cast<char16_t>(b) : t->defaultWide;
            // A byte that merely stands for the default character stays out of encode; otherwise
            // that character could be written back as an undefined byte.
            if (u == t->defaultWide) {
                t->single[b] = u;
                continue;
            }
        }
        t->single[b] = u;
        // Where several bytes decode to one character, the lowest byte is kept.
        if (t->encode[u] == kUnmapped) t->encode[u] = static_cast<uint16_t>(b);
    }
    if (t->dbcs) {
        t->pair.assign(65536, 0);
        for (int l = 0; l < 256; ++l) {
            if (!t->lead[l]) continue;
            // Trail byte 0 is left out because it ends a string; TableToWide treats it the same
            // way. The bytes 0x81 0x40 land at index 0x8140.
            for (int tr = 1; tr < 256; ++tr) {
                uint8_t two[2] = {static_cast<uint8_t>(l), static_cast<uint8_t>(tr)};
                char16_t u;
                if (DecodeOne(dec, two, 2, u)) t->pair[(l << 8) | tr] = u;
            }
        }
        // The encoder's own choice wins where several byte pairs decode to one character.
        iconv_t enc = iconv_open(IconvName(cp), "UTF-16LE");
        if (enc == reinterpret_cast<iconv_t>(-1)) {
            iconv_close(dec);
            return nullptr;
        }
        // Starts above ASCII so that the identity mapping made earlier stays in place. Surrogates
        // are skipped because half a pair is no character.
        for (uint32_t u = 0x80; u < 0x10000; ++u) {
            if (u >= 0xD800 && u <= 0xDFFF) continue;
            iconv(enc, nullptr, nullptr, nullptr, nullptr);
            char16_t in = static_cast<char16_t>(u);
            uint8_t out[8];
            char* ip = reinterpret_cast<char*>(&in);
            char* op = reinterpret_cast<char*>(out);
            size_t il = 2, ol = sizeof out;
            if (iconv(enc, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) continue;
            size_t n = sizeof out - ol;
            uint16_t code = 0;
            // A two-byte answer counts only if it decodes back to the same unit, which drops
            // approximations. A one-byte answer must not be a lead byte, since a reader would join
            // it with the byte that follows.
            if (n == 1 && !t->lead[out[0]])
                code = out[0];
            else if (n == 2 && t->lead[out[0]] && t->pair[(out[0] << 8) | out[1]] == u)
                code = static_cast<uint16_t>((out[0] << 8) | out[1]);
            // Replaces what the single-byte loop entered; with no acceptable code the earlier
            // entry stays.
            if (code) t->encode[u] = code;
        }
        // Pairs the encoder does not produce still convert back to their first pair.
        for (int code = 0; code < 65536; ++code)
            if (char16_t u = t->pair[code]; u && t->encode[u] == kUnmapped) t->encode[u] = static_cast<uint16_t>(code);
        iconv_close(enc);
    }
    iconv_close(dec);
    return t;
}

constexpr int kPages[] = {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
constexpr size_t kPageCount = sizeof kPages / sizeof kPages[0];

// One slot per entry of kPages, at the same index. The once_flag lets pages be built independently
// of each other.
struct Slot {
    std::once_flag once;
    std::unique_ptr<Table> table;
};
std::array<Slot, kPageCount> g_slots;
std::atomic<int> g_ansiCp{1252};

// Resolves the alias once at the start of a call, so a concurrent SetAnsiCodePage cannot change
// the page halfway through a conversion.
int Canonical(int cp) { return cp == kCpAnsi ? g_ansiCp.load(std::memory_order_relaxed) : cp; }

const Table* Get(int cp) {
    for (size_t i = 0; i < kPageCount; ++i) {
        if (kPages[i] == cp) {
            Slot& s = g_slots[i];
            // Threads that arrive during the first build wait for it. A null result is kept too,
            // so a page iconv lacks is not tried again.
            std::call_once(s.once, [&] { s.table = Build(cp); });
            return s.table.get();
        }
    }
    return nullptr;
}

// ---- UTF-8 with the system's rules: ill-formed input gives U+FFFD per maximal subpart ----

int Utf8ToWide(const uint8_t* s, size_t n, char16_t* dst, int cap) {
    int count = 0;
    bool overflow = false;
    // With cap 0 it only counts. Once the buffer is full it sets overflow and leaves count at the
    // units written.
    auto put = [&](char16_t u) {
        if (cap > 0) {
            if (count >= cap) {
                overflow = true;
                return;
            }
            dst[count] = u;
        }
        ++count;
    };
    size_t i = 0;
    while (i < n && !overflow) {
        uint8_t b = s[i];
        if (b < 0x80) {
            put(b);
            ++i;
            continue;
        }
        int need;
        uint32_t c;
        // Bounds for the first continuation byte only. E0 and F0 raise the lower one to refuse
        // overlong forms, ED lowers the upper one to refuse surrogates, and F4 lowers it to stop
        // at U+10FFFF.
        uint8_t lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) { need = 1; c = b & 0x1F; }
        else if (b >= 0xE0 && b <= 0xEF) {
            need = 2; c = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3; c = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            put(u'\uFFFD');
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool bad = false;
        for (int k = 0; k < need; ++k, ++j) {
            uint8_t x = j < n ? s[j] : 0;
            if (j >= n || x < lo || x > hi) {
                bad = true;
                break;
            }
            c = (c << 6) | (x & 0x3F);
            lo = 0x80;
            hi = 0xBF;
        }
        if (bad) {
            put(u'\uFFFD');
            // Resumes at the byte that broke the sequence, not after it, because it may start a
            // character: E2 82 41 gives U+FFFD and then 'A'.
            i = j;
            continue;
        }
        i = j;
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 here, whose upper bits 0x3D give D83D and whose lower ten bits
            // 0x200 give DE00.
            c -= 0x10000;
            char16_t h = static_cast<char16_t>(0xD800 + (c >> 10));
            char16_t l = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
            // Checks room for both halves first, so a pair is written whole or not at all.
            if (cap > 0 && count + 2 > cap) {
                overflow = true;
                break;
            }
            put(h);
            put(l);
        } else {
            put(static_cast<char16_t>(c));
        }
    }
    // The extra -1 keeps an overflow with nothing written (-1) apart from a count of 0.
    return overflow ? -count - 1 : count;
}

// A high surrogate followed by a low one is joined into one code point and takes four bytes. A
// surrogate on its own becomes U+FFFD, written as EF BF BD.
int WideToUtf8(const char16_t* s, size_t n, char* dst, int cap) {
    int count = 0;
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        uint8_t buf[4];
        int len;
        if (c < 0x80) { buf[0] = static_cast<uint8_t>(c); len = 1; }
        else if (c < 0x800) { buf[0] = static_cast<uint8_t>(0xC0 | (c >> 6)); buf[1] = static_cast<uint8_t>(0x80 | (c & 0x3F)); len = 2; }
        else if (c < 0x10000) {
            buf[0] = static_cast<uint8_t>(0xE0 | (c >> 12)); buf[1] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
            buf[2] = static_cast<uint8_t>(0x80 | (c & 0x3F)); len = 3;
        } else {
            buf[0] = static_cast<uint8_t>(0xF0 | (c >> 18)); buf[1] = static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F));
            buf[2] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)); buf[3] = static_cast<uint8_t>(0x80 | (c & 0x3F)); len = 4;
        }
        if (cap > 0) {
            // Tests the full length before writing, so a character is not cut at the end of the
            // buffer.
            if (count + len > cap) return -count - 1;
            for (int k = 0; k < len; ++k) dst[count + k] = static_cast<char>(buf[k]);
        }
        count += len;
    }
    return count;
}

int TableToWide(const Table& t, const uint8_t* s, size_t n, char16_t* dst, int cap) {
    int count = 0;
    for (size_t i = 0; i < n; ++i) {
        uint8_t b = s[i];
        char16_t u;
        if (t.dbcs && t.lead[b]) {
            // A trail byte is consumed even when the pair is undefined, giving one default
            // character for two bytes. A NUL is not consumed: 0x81 0x00 gives the default
            // character and then the terminator.
            if (i + 1 < n && s[i + 1] != 0) {
                u = t.pair[(b << 8) | s[i + 1]];
                if (!u) u = t.defaultWide;
                ++i;
            } else {
                u = t.defaultWide;  // a lead byte without its trail byte
            }
        } else {
            u = t.single[b];
        }
        if (cap > 0) {
            if (count >= cap) return -count - 1;
            dst[count] = u;
        }
        ++count;
    }
    return count;
}

int TableToMb(const Table& t, const char16_t* s, size_t n, char* dst, int cap) {
    int count = 0;
    for (size_t i = 0; i < n; ++i) {
        char16_t u = s[i];
        uint16_t code;
        // U+0000 needs its own case because its code equals kUnmapped and would come out as '?'.
        if (u == 0) {
            code = 0;
        } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            code = static_cast<uint8_t>(kDefaultNarrow);  // one default character per pair
            ++i;
        } else {
            code = t.encode[u];
            if (code == kUnmapped) code = static_cast<uint8_t>(kDefaultNarrow);
        }
        // Lead bytes are 0x81 or higher, so a pair's code is above 0xFF and the value alone tells
        // the length.
        int len = code > 0xFF ? 2 : 1;
        if (cap > 0) {
            if (count + len > cap) return -count - 1;
            if (len == 2) {
                dst[count] = static_cast<char>(code >> 8);
                dst[count + 1] = static_cast<char>(code & 0xFF);
            } else {
                dst[count] = static_cast<char>(code);
            }
        }
        count += len;
    }
    return count;
}

}  // namespace

// Answers from the list of names, without building a table.
bool IsSupportedCodePage(int cp) {
    cp = Canonical(cp);
    return cp == kCpUtf8 || IconvName(cp) != nullptr;
}

int ToWide(int cp, const char* src, int srcLen, char16_t* dst, int dstCap) {
    cp = Canonical(cp);
    if (!src || srcLen == 0 || srcLen < -1 || dstCap < 0 || (dstCap > 0 && !dst)) return 0;
    // With -1 the terminator is converted and counted: "ab" gives 3. With an explicit length, no
    // terminator is added.
    size_t n = srcLen == -1 ? std::char_traits<char>::length(src) + 1 : static_cast<size_t>(srcLen);
    const auto* s = reinterpret_cast<const uint8_t*>(src);
    int r;
    if (cp == kCpUtf8) {
        r = Utf8ToWide(s, n, dst, dstCap);
    } else {
        const Table* t = Get(cp);
        if (!t) return 0;
        r = TableToWide(*t, s, n, dst, dstCap);
    }
    return r < 0 ? 0 : r;
}

int ToMb(int cp, const char16_t* src, int srcLen, char* dst, int dstCap) {
    cp = Canonical(cp);
    if (!src || srcLen == 0 || srcLen < -1 || dstCap < 0 || (dstCap > 0 && !dst)) return 0;
    size_t n = srcLen == -1 ? std::char_traits<char16_t>::length(src) + 1 : static_cast<size_t>(srcLen);
    int r;
    if (cp == kCpUtf8) {
        r = WideToUtf8(src, n, dst, dstCap);
    } else {
        const Table* t = Get(cp);
        if (!t) return 0;
        r = TableToMb(*t, src, n, dst, dstCap);
    }
    // An overflow becomes 0, while the characters that did fit remain in dst.
    return r < 0 ? 0 : r;
}

std::u16string ToWideString(int cp, std::string_view src) {
    if (src.empty()) return {};
    // The length is passed explicitly, so embedded NULs are converted like other characters. An
    // unsupported page gives n = 0 and an empty string.
    int n = ToWide(cp, src.data(), static_cast<int>(src.size()), nullptr, 0);
    std::u16string out(static_cast<size_t>(n), u'\0');
    if (n) ToWide(cp, src.data(), static_cast<int>(src.size()), out.data(), n);
    return out;
}

std::string ToMbString(int cp, std::u16string_view src) {
    if (src.empty()) return {};
    int n = ToMb(cp, src.data(), static_cast<int>(src.size()), nullptr, 0);
    std::string out(static_cast<size_t>(n), '\0');
    if (n) ToMb(cp, src.data(), static_cast<int>(src.size()), out.data(), n);
    return out;
}

// Works from the fixed ranges, so it does not trigger a table build.
bool IsLeadByte(int cp, uint8_t b) {
    cp = Canonical(cp);
    return IsDbcsPage(cp) && LeadRange(cp, b);
}

const char* CharNext(int cp, const char* p) {
    if (!p || *p == 0) return p;
    // A lead byte right before the terminator counts as one byte, so the step lands on the
    // terminator. UTF-8 has no lead bytes in this sense and advances byte by byte.
    if (IsLeadByte(cp, static_cast<uint8_t>(*p)) && p[1] != 0) return p + 2;
    return p + 1;
}

int CodePageOfCharset(int charset) {
    switch (charset) {
        case 128: return 932;
        case 129: return 949;
        case 134: return 936;
        case 136: return 950;
        case 161: return 1253;
        case 162: return 1254;
        case 163: return 1258;
        case 177: return 1255;
        case 178: return 1256;
        case 186: return 1257;
        case 222: return 874;
        case 238: return 1250;
        default: return 1252;
    }
}

void SetAnsiCodePage(int cp) {
    // The alias cannot stand for itself, because Canonical resolves it only once. A refused page
    // leaves the current one in place.
    if (cp != kCpAnsi && IsSupportedCodePage(cp)) g_ansiCp.store(cp, std::memory_order_relaxed);
}
int AnsiCodePage() { return g_ansiCp.load(std::memory_order_relaxed); }

}  // namespace plat::text
