// The discount of the cash prices: the lowest percentage a held coupon grants, applied in 64
// bits with the quotient truncated.
#include <gtest/gtest.h>

#include <set>

#include "core/CashDiscount.h"

namespace {

std::set<int> g_held;
// Stands in for the coupon lookup. It reads g_held at each call, so a test can change the set
// without setting the source again.
bool Held(int percent) { return g_held.count(percent) != 0; }

class CashDiscount : public ::testing::Test {
protected:
    void SetUp() override {
        g_held.clear();
        SetCashCouponSource(Held);
    }
    // The source is shared by the whole process, so it is taken out again after each test.
    void TearDown() override {
        g_held.clear();
        SetCashCouponSource(nullptr);
    }
};

TEST_F(CashDiscount, TheLowestHeldPercentageWins) {
    const struct {
        std::set<int> held;
        int percent;
    } cases[] = {
        {{}, 100}, {{95}, 95}, {{95, 85}, 85}, {{90, 70, 75}, 70}, {{80, 75}, 75}, {{90, 80, 70, 75, 85, 95}, 70},
        {{60}, 100},  // not a coupon's percentage
    };
    for (const auto& c : cases) {
        g_held = c.held;
        EXPECT_EQ(GetCashDiscountPercent(), c.percent) << c.held.size();
    }
    SetCashCouponSource(nullptr);
    EXPECT_EQ(GetCashDiscountPercent(), 100) << "no source: no coupon";
}

TEST_F(CashDiscount, ThePriceIsTakenInSixtyFourBitsAndTruncated) {
    EXPECT_EQ(ApplyCashDiscount(99), 99) << "100 leaves the price";
    g_held = {90};
    // 99 * 90 = 8910, and divided by 100 that is 89.1, so the fraction is dropped.
    EXPECT_EQ(ApplyCashDiscount(99), 89);
    // The product is 193273528230, far beyond 32 bits, although the result after dividing by 100
    // fits again.
    EXPECT_EQ(ApplyCashDiscount(2147483647), 1932735282) << "no 32-bit overflow before the division";
    EXPECT_EQ(ApplyCashDiscount(0), 0);
}

}  // namespace
