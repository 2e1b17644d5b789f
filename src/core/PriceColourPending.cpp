// TODO(core): replaced by the core services' price colour.
#include "core/PriceColourPending.h"

uint32_t GetPriceColour(uint32_t low, int32_t high) {
    // The words are joined unsigned, so the low one is not sign-extended; a high word with its top
    // bit set makes the amount negative.
    const int64_t p = static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | low);
    if (p < 0 || p == 10000000000LL) return 0xFFFFFFFFu;
    if (p < 10000) return 0xFFFFFFFFu;
    if (p < 100000) return 0xFF1EF6FFu;
    if (p < 1000000) return 0xFFFFEA1Eu;
    if (p < 10000000) return 0xFF30FF1Eu;
    if (p < 100000000) return 0xFFFF8686u;
    if (p < 10000000000LL) return 0xFFFA3232u;
    // Only amounts above 10,000,000,000 get here.
    return 0xFFFF00FFu;
}
