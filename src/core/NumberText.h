#pragma once
// Number texts for display.
#include <cstddef>
#include <cstdint>

// Decimal text of value with ',' between groups of three digits from the right
// ("9,223,372,036,854,775,807"). A negative value keeps its sign in front of the grouped
// digits. Cut to fit when the buffer is shorter than 27 units; always terminated.
void FormatThousands(int64_t value, char16_t* out, size_t cap);
template <size_t N>
void FormatThousands(int64_t value, char16_t (&out)[N]) {
    FormatThousands(value, out, N);
}
