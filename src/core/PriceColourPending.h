#pragma once
// TODO(core): the core services' price colour; the shop lists call it by this name.
#include <cstdint>

// The colour of a price by its amount (low and high 32-bit words).
uint32_t GetPriceColour(uint32_t low, int32_t high);
