#include "data/ScrambledCell.h"

#include <cstring>

#include "platform/Crt.h"

void ReadCell(vd::ByteReader& r, uint16_t (&cell)[kCellUnits], uint16_t pad) {
    std::memset(cell, 0, sizeof cell);
    const size_t have = r.Remaining() < kCellBytes ? r.Remaining() : kCellBytes;
    if (have) r.ReadBytes(cell, have);
    for (size_t i = (have + 1) / 2; i < kCellUnits; ++i) cell[i] = pad;
}

std::u16string UnscrambleCell(const uint16_t (&cell)[kCellUnits]) {
    size_t n = 0;
    while (n < kCellUnits && cell[n] != kSkillCellMarker) ++n;
    if (n > kCellTextUnits) n = kCellTextUnits;
    std::u16string s(n, u'\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char16_t>(cell[i] ^ kSkillCellScramble);
    // A unit that unscrambles to zero ends the text, as it does in a zero-terminated cell.
    const size_t zero = s.find(u'\0');
    if (zero != std::u16string::npos) s.resize(zero);
    return s;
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
    uint16_t cell[kCellUnits];
    ReadCell(r, cell, kSkillCellMarker);
    return UnscrambleCell(cell);
}

int32_t ReadSkillInt(vd::ByteReader& r) { return plat::Wtoi(ReadSkillText(r).c_str()); }

float ReadSkillFloat(vd::ByteReader& r) { return static_cast<float>(plat::Wtof(ReadSkillText(r).c_str())); }

std::u16string ReadEmoticonText(vd::ByteReader& r) {
    uint16_t cell[kCellUnits];
    ReadCell(r, cell, 0);
    return UnscrambleEmoticonCell(cell);
}

int32_t ReadEmoticonInt(vd::ByteReader& r) { return plat::Wtoi(ReadEmoticonText(r).c_str()); }
