#pragma once
// Wide texts of the shell in their narrow form and back, through the client code page.
#include <string>
#include <vector>

#include "core/TextUtil.h"

// Converted into a buffer of capacity bytes: a longer text is cut on a character boundary.
inline std::string NarrowText(const std::u16string& text, int capacity = 256) {
    std::vector<char> buf(static_cast<size_t>(capacity), '\0');
    WideToAnsi(buf.data(), text.c_str(), g_nCodePage, capacity);
    return std::string(buf.data());
}
