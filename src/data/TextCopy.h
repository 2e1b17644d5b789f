#pragma once
// Bounded copies of wide text into fixed fields: at most capacity - 1 units, never ending on
// the first half of a surrogate pair, always zero-terminated.
#include <cstddef>

inline size_t CopyFixedText(char16_t* dst, size_t capacity, const char16_t* src) {
    if (!dst || capacity == 0) return 0;
    size_t n = 0;
    if (src) {
        while (n + 1 < capacity && src[n] != 0) ++n;
        if (n > 0 && src[n] != 0 && src[n - 1] >= 0xD800 && src[n - 1] <= 0xDBFF) --n;
        for (size_t i = 0; i < n; ++i) dst[i] = src[i];
    }
    for (size_t i = n; i < capacity; ++i) dst[i] = 0;
    return n;
}

template <size_t N>
size_t CopyFixedText(char16_t (&dst)[N], const char16_t* src) {
    return CopyFixedText(dst, N, src);
}
