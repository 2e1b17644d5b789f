#pragma once
// Small services that other subsystems call.
#include <cstddef>

// False (after the refusal message) when a kind-47 buff item in slot 0-71 of inventory
// page 3 is weaker than or as strong as a buff of that kind already shown.
bool CanUseBuffItem(int slot);
// Writes src with '\' turned into '/' into dst, which the caller has zeroed. At most
// capacity - 1 characters are written, so the zero after them stays.
void NormalizePath(const char16_t* src, char16_t* dst, size_t capacity = 128);
