#include "core/ItemFees.h"

void GetLevelSquareFee(int kind, int level, int64_t& out) {
    constexpr int64_t kFactor[] = {50, 100, 150, 250, 500};
    // Outside kinds 0-4 there is no service, so no fee (not a doubled leftover value).
    out = (kind >= 0 && kind < 5) ? 2 * (int64_t(level) * level * kFactor[kind]) : 0;
}

void GetStepFeeA(int kind, int64_t& out) {
    constexpr int64_t kFee[] = {50000, 100000, 200000, 500000, 1000000, 2000000};
    if (kind >= 0 && kind < 6) out = kFee[kind];
}

void GetStepFeeB(int kind, int64_t& out) {
    constexpr int64_t kFee[] = {5000, 20000, 40000, 70000, 150000, 300000};
    if (kind >= 0 && kind < 6) out = kFee[kind];
}
