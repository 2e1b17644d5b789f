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
void ReadSkillCell(vd::ByteReader& r, char16_t (&out)[kCellTextUnits + 1]) {
    if (r.Remaining() >= kCellBytes) {
        const uint8_t* at = r.Cursor();
        size_t n = 0;
        for (; n < kCellTextUnits; ++n) {
            const auto unit = static_cast<uint16_t>(at[2 * n] | at[2 * n + 1] << 8);
            if (unit == kSkillCellMarker || unit == kSkillCellScramble) break;
            out[n] = static_cast<char16_t>(unit ^ kSkillCellScramble);
        }
        out[n] = 0;
        r.Skip(kCellBytes);
        return;
    }
    uint16_t cell[kCellUnits];
    ReadCell(r, cell, kSkillCellMarker);
    UnscrambleSkillCell(cell, out);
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

int32_t ReadSkillInt(vd::ByteReader& r) {
    char16_t text[kCellTextUnits + 1];
    ReadSkillCell(r, text);
    return plat::Wtoi(text);
}

float ReadSkillFloat(vd::ByteReader& r) {
    char16_t text[kCellTextUnits + 1];
    ReadSkillCell(r, text);
    return static_cast<float>(plat::Wtof(text));
}

std::u16string ReadEmoticonText(vd::ByteReader& r) {
    uint16_t cell[kCellUnits];
    ReadCell(r, cell, 0);
    return UnscrambleEmoticonCell(cell);
}

int32_t ReadEmoticonInt(vd::ByteReader& r) { return plat::Wtoi(ReadEmoticonText(r).c_str()); }
