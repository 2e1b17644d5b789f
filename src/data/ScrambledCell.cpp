#include "data/ScrambledCell.h"

#include <cstring>

#include "platform/Crt.h"

void ReadCell(vd::ByteReader& r, uint16_t (&cell)[kCellUnits], uint16_t pad) {
    std::memset(cell, 0, sizeof cell);
    const size_t have = r.Remaining() < kCellBytes ? r.Remaining() : kCellBytes;
    if (have) r.ReadBytes(cell, have);
    for (size_t i = (have + 1) / 2; i < kCellUnits; ++i) cell[i] = pad;
}

namespace {
// The plain text of a skill-file cell into out, terminated; its length. A unit that
// unscrambles to zero ends the text, as it does in a zero-terminated cell. The numbers of a
// skill file are read through here by the thousand, so no string is made for them.
size_t UnscrambleSkillCell(const uint16_t (&cell)[kCellUnits], char16_t (&out)[kCellTextUnits + 1]) {
    size_t n = 0;
    while (n < kCellTextUnits && cell[n] != kSkillCellMarker) {
        const auto c = static_cast<char16_t>(cell[n] ^ kSkillCellScramble);
        if (c == 0) break;
        out[n++] = c;
    }
    out[n] = 0;
    return n;
}

// The next skill-file cell of r, as plain text in out. A whole cell is unscrambled where it
// lies: only the units before the marker or the zero are read, which is all that ReadCell's
// copy would give the unscrambling.
void WholeSkillCellText(const uint8_t* at, char16_t (&out)[kCellTextUnits + 1]) {
    size_t n = 0;
    for (; n < kCellTextUnits; ++n) {
        const auto unit = static_cast<uint16_t>(at[2 * n] | at[2 * n + 1] << 8);
        if (unit == kSkillCellMarker || unit == kSkillCellScramble) break;
        out[n] = static_cast<char16_t>(unit ^ kSkillCellScramble);
    }
    out[n] = 0;
}
void ReadSkillCell(vd::ByteReader& r, char16_t (&out)[kCellTextUnits + 1]) {
    if (r.Remaining() >= kCellBytes) {
        WholeSkillCellText(r.Cursor(), out);
        r.Skip(kCellBytes);
        return;
    }
    uint16_t cell[kCellUnits];
    ReadCell(r, cell, kSkillCellMarker);
    UnscrambleSkillCell(cell, out);
}

// A whole skill-file cell's text, read where it lies, as a plain decimal: a sign, digits, a
// point and digits, and then the text's end (the marker, a unit that unscrambles to zero, or
// the 31st unit). Its digits are counted as the runtime's short-decimal conversion counts
// them: leading zeros are not digits of the integer m.
struct ScrambledCellDecimal {
    bool neg = false, any = false, point = false;
    uint64_t m = 0;
    int digits = 0, after = 0;
};
[[gnu::always_inline]] inline bool ScrambledCellPlainDecimal(const uint8_t* at, ScrambledCellDecimal& d) {
    size_t i = 0;
    auto unit = [at](size_t k) -> int {
        if (k >= kCellTextUnits) return -1;
        const auto u = static_cast<uint16_t>(at[2 * k] | at[2 * k + 1] << 8);
        if (u == kSkillCellMarker || u == kSkillCellScramble) return -1;
        return u ^ kSkillCellScramble;
    };
    int c = unit(0);
    d.neg = c == '-';
    if (c == '+' || c == '-') c = unit(++i);
    for (; c >= '0' && c <= '9'; c = unit(++i), d.any = true)
        if (d.m || c != '0') d.m = d.m * 10 + static_cast<uint64_t>(c - '0'), ++d.digits;
    if (c == '.') {
        d.point = true;
        for (c = unit(++i); c >= '0' && c <= '9'; c = unit(++i), ++d.after, d.any = true)
            if (d.m || c != '0') d.m = d.m * 10 + static_cast<uint64_t>(c - '0'), ++d.digits;
    }
    return c == -1 && d.any;
}

// Exact doubles, as the runtime's short-decimal conversion divides by.
constexpr double kScrambledCellTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A whole cell whose text is one to four digits and nothing else, its number in *v: the most
// common cell of a skill file (levels' values are small whole numbers). Read from the cell's
// first eight bytes at once, with one test a unit, where the plain-decimal reading goes through
// its sign, digit, point and end cases unit by unit. False for any other text.
[[gnu::always_inline]] inline bool ScrambledCellSmallWhole(const uint8_t* at, int32_t* v) {
    uint64_t w;
    std::memcpy(&w, at, sizeof w);
    auto unit = [w](int k) { return static_cast<uint16_t>(w >> (16 * k)); };
    auto ends = [](uint16_t u) { return u == kSkillCellMarker || u == kSkillCellScramble; };
    auto digit = [](uint16_t u) { return static_cast<uint32_t>(u ^ kSkillCellScramble) - uint32_t{'0'}; };
    const uint32_t d0 = digit(unit(0));
    if (d0 > 9) return false;
    if (ends(unit(1))) return *v = static_cast<int32_t>(d0), true;
    const uint32_t d1 = digit(unit(1));
    if (d1 > 9) return false;
    if (ends(unit(2))) return *v = static_cast<int32_t>(d0 * 10 + d1), true;
    const uint32_t d2 = digit(unit(2));
    if (d2 > 9) return false;
    if (ends(unit(3))) return *v = static_cast<int32_t>(d0 * 100 + d1 * 10 + d2), true;
    const uint32_t d3 = digit(unit(3));
    if (d3 > 9 || !ends(static_cast<uint16_t>(at[8] | at[9] << 8))) return false;
    *v = static_cast<int32_t>(d0 * 1000 + d1 * 100 + d2 * 10 + d3);
    return true;
}
}  // namespace

std::u16string UnscrambleCell(const uint16_t (&cell)[kCellUnits]) {
    char16_t text[kCellTextUnits + 1];
    const size_t n = UnscrambleSkillCell(cell, text);
    return std::u16string(text, n);
}

std::u16string UnscrambleEmoticonCell(const uint16_t (&cell)[kCellUnits]) {
    size_t n = 0;
    while (n < kCellTextUnits && cell[n] != 0) ++n;
    std::u16string s(n, u'\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char16_t>(cell[i] ^ kEmoticonCellScramble);
    const size_t zero = s.find(u'\0');
    if (zero != std::u16string::npos) s.resize(zero);
    return s;
}

std::u16string ReadSkillText(vd::ByteReader& r) {
    char16_t text[kCellTextUnits + 1];
    ReadSkillCell(r, text);
    return text;
}

void ReadSkillText(vd::ByteReader& r, char16_t (&out)[kCellTextUnits + 1]) { ReadSkillCell(r, out); }

namespace {
// The integer of a whole cell: one of at most nine digits is its integer, as the runtime reads
// it; any other text goes through the runtime.
[[gnu::always_inline]] inline int32_t WholeSkillCellInt(const uint8_t* at) {
    if (int32_t small; ScrambledCellSmallWhole(at, &small)) return small;
    if (ScrambledCellDecimal d; ScrambledCellPlainDecimal(at, d) && !d.point && d.digits <= 9) {
        const auto v = static_cast<int32_t>(d.m);
        return d.neg ? -v : v;
    }
    char16_t text[kCellTextUnits + 1];
    WholeSkillCellText(at, text);
    return plat::Wtoi(text);
}
}  // namespace

int32_t ReadSkillInt(vd::ByteReader& r) {
    if (r.Remaining() >= kCellBytes) {
        const int32_t v = WholeSkillCellInt(r.Cursor());
        r.Skip(kCellBytes);
        return v;
    }
    char16_t text[kCellTextUnits + 1];
    ReadSkillCell(r, text);
    return plat::Wtoi(text);
}

namespace {
// The value of a whole cell. One whose digits make an integer below 2^53, at most 22 after the
// point, is that integer over a power of ten, one rounding, as the runtime converts it; any
// other text goes through the runtime.
[[gnu::always_inline]] inline float WholeSkillCellFloat(const uint8_t* at) {
    if (int32_t small; ScrambledCellSmallWhole(at, &small)) return static_cast<float>(small);
    if (ScrambledCellDecimal d; ScrambledCellPlainDecimal(at, d) && d.digits <= 16 && d.after <= 22 &&
                                d.m < (uint64_t{1} << 53)) {
        // Over 10^0 the integer is its own quotient: no division is needed for it.
        const double whole = static_cast<double>(d.m);
        const double v = d.after == 0 ? whole : whole / kScrambledCellTens[d.after];
        return static_cast<float>(d.neg ? -v : v);
    }
    char16_t text[kCellTextUnits + 1];
    WholeSkillCellText(at, text);
    return static_cast<float>(plat::Wtof(text));
}

inline float ScrambledCellFloat(vd::ByteReader& r) {
    if (r.Remaining() >= kCellBytes) {
        const float v = WholeSkillCellFloat(r.Cursor());
        r.Skip(kCellBytes);
        return v;
    }
    char16_t text[kCellTextUnits + 1];
    ReadSkillCell(r, text);
    return static_cast<float>(plat::Wtof(text));
}

// n cells of r into out: the whole cells through a cursor of their own (whole(at)) and the
// reader moved past them once, as a row of forty cells stored and loaded the reader again at
// each cell, a chain of memory round trips longer than the cells' own work; a cut cell and
// those after it read one at a time (cut(r)).
template <class T, class Whole, class Cut>
[[gnu::always_inline]] inline void ReadSkillCellRun(vd::ByteReader& r, T* out, size_t n, Whole whole, Cut cut) {
    const size_t held = n < r.Remaining() / kCellBytes ? n : r.Remaining() / kCellBytes;
    const uint8_t* at = r.Cursor();
    for (size_t i = 0; i < held; ++i, at += kCellBytes) out[i] = whole(at);
    r.Skip(held * kCellBytes);
    for (size_t i = held; i < n; ++i) out[i] = cut(r);
}
}  // namespace

float ReadSkillFloat(vd::ByteReader& r) { return ScrambledCellFloat(r); }

void ReadSkillFloats(vd::ByteReader& r, float* out, size_t n) {
    ReadSkillCellRun(
        r, out, n, [](const uint8_t* at) { return WholeSkillCellFloat(at); },
        [](vd::ByteReader& c) { return ScrambledCellFloat(c); });
}

void ReadSkillInts(vd::ByteReader& r, int32_t* out, size_t n) {
    ReadSkillCellRun(
        r, out, n, [](const uint8_t* at) { return WholeSkillCellInt(at); }, [](vd::ByteReader& c) { return ReadSkillInt(c); });
}

std::u16string ReadEmoticonText(vd::ByteReader& r) {
    uint16_t cell[kCellUnits];
    ReadCell(r, cell, 0);
    return UnscrambleEmoticonCell(cell);
}

int32_t ReadEmoticonInt(vd::ByteReader& r) { return plat::Wtoi(ReadEmoticonText(r).c_str()); }
