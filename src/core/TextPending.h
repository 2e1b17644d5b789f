#pragma once
// TODO(core): stand-ins for the code-page conversions (AnsiToWide with g_nCodePage) until
// the core text utilities land. Bytes map one to one (Latin-1); UTF-8 for file names.
#include <cstddef>
#include <string>

std::u16string AnsiToWidePending(const char* text, size_t length);
std::string WideToUtf8Pending(const std::u16string& text);
std::u16string Utf8ToWidePending(const std::string& text);
