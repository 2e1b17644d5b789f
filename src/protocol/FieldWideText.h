#pragma once
// A multibyte text field of a received record as wide text: at most the field's bytes are read
// (a text without its terminator ends at the field's end).
#include <cstdint>
#include <string>
#include <vector>

#include "stage/PlayerAppearanceRules.h"

inline std::u16string FieldWideText(const uint8_t* record, int offset, int bytes) {
    std::vector<char16_t> wide(static_cast<size_t>(bytes) + 1, u'\0');
    FieldTextToWide(wide.data(), bytes + 1, reinterpret_cast<const char*>(record + offset), static_cast<size_t>(bytes));
    return std::u16string(wide.data());
}
