#pragma once
// Small services that other subsystems call.
#include <cstddef>

// Writes src with '\' turned into '/' into dst, which the caller has zeroed. At most
// capacity - 1 characters are written, so the zero after them stays.
void NormalizePath(const char16_t* src, char16_t* dst, size_t capacity = 128);
