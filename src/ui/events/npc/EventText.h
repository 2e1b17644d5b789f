#pragma once
// The event information texts: a string-table pattern filled with a text and a number with
// decimals. Only the first "%s" and the first "%f" (flags, width and precision allowed) take
// the arguments; every other directive is copied as it stands.
#include <string>

std::u16string FormatEventText(const std::u16string& pattern, const std::u16string& label, double value);
