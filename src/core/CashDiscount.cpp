#include "core/CashDiscount.h"

namespace {

// The percentages the coupons grant, in the order they are asked about.
constexpr int kCouponPercents[] = {90, 80, 70, 75, 85, 95};
CashCouponHeld g_pCouponSource = nullptr;

}  // namespace

void SetCashCouponSource(CashCouponHeld source) { g_pCouponSource = source; }

int GetCashDiscountPercent() {
    int percent = 100;
    if (!g_pCouponSource) return percent;
    for (int p : kCouponPercents)
        if (p < percent && g_pCouponSource(p)) percent = p;
    return percent;
}

int64_t ApplyCashDiscount(int64_t price) { return price * GetCashDiscountPercent() / 100; }
