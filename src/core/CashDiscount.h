#pragma once
// The discount cash prices are charged at. The coupons that grant one are items of the player's
// inventory, which the game knows: it registers the question "is a coupon of this percentage
// held?" here, and every price of the cash purchases asks through it.
#include <cstdint>

// True when a held coupon grants the percentage (90, 80, 70, 75, 85 or 95).
using CashCouponHeld = bool (*)(int percent);
// The game's answer; null (the start) means no coupon is held.
void SetCashCouponSource(CashCouponHeld source);

// 100, or the lowest percentage a held coupon grants.
int GetCashDiscountPercent();
// price × the percentage / 100, the product in 64 bits and the quotient truncated.
int64_t ApplyCashDiscount(int64_t price);
