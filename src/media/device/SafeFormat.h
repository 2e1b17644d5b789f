#pragma once
// printf-style formatting of a pattern that comes from data (the string table): each
// directive takes the next argument only when its type fits (%d %i %u %x %X %c take a
// number, %s %S a text); any other directive, a missing argument or a mismatch is copied
// out literally, so a pattern can never read arguments that were not given.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

using FormatArg = std::variant<int64_t, std::u16string>;

std::u16string FormatSafe(const std::u16string& pattern, const std::vector<FormatArg>& args);

// The same, but a directive whose argument is missing or of the other type takes its default
// (0 for a number, the empty text for a text), as a text from data expects its arguments.
std::u16string FormatFilled(const std::u16string& pattern, const std::vector<FormatArg>& args);
