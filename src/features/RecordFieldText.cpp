/*
 * Decodes one fixed-width text field: its bytes are copied out, cut at the first NUL and converted
 * to wide text.
 */
#include "features/RecordFieldText.h"

#include <cstring>

#include "core/TextUtil.h"

std::u16string RecordFieldText(const uint8_t* r, int size, int at, int bytes, int maxChars) {
    if (!r || at < 0 || bytes <= 0 || maxChars <= 0 || at + bytes > size) return {};
    // The copy supplies a terminator when the field is full.
    std::string narrow(reinterpret_cast<const char*>(r + at), static_cast<size_t>(bytes));
    narrow.resize(std::strlen(narrow.c_str()));
    std::u16string wide(static_cast<size_t>(maxChars) + 1, u'\0');
    AnsiToWide(wide.data(), narrow.c_str(), g_nCodePage, maxChars + 1);
    wide.resize(std::char_traits<char16_t>::length(wide.c_str()));
    return wide;
}
