// The service fees by kind: the known kinds and the kinds just outside them.
#include <gtest/gtest.h>

#include "core/ItemFees.h"

TEST(ItemFees, LevelSquareFeeIsTwiceLevelSquaredTimesTheKindFactor) {
    const int64_t factor[] = {50, 100, 150, 250, 500};
    for (int k = 0; k < 5; ++k) {
        int64_t out = 0;
        GetLevelSquareFee(k, 7, out);
        EXPECT_EQ(out, 2 * 49 * factor[k]) << k;
    }
    // Kind 1 at level 100: 2 x 100 x 100 x 100.
    int64_t out = 0;
    GetLevelSquareFee(1, 100, out);
    EXPECT_EQ(out, 2000000);
    // A level of 255 does not overflow 32 bits into a wrong fee.
    GetLevelSquareFee(4, 255, out);
    EXPECT_EQ(out, int64_t{2} * 255 * 255 * 500);
    for (int k : {-1, 5, 9}) {
        out = 777;
        GetLevelSquareFee(k, 7, out);
        EXPECT_EQ(out, 0) << k;  // no service, not a doubled leftover
    }
}

TEST(ItemFees, StepFeesByKindAndUnknownKindsLeaveTheValue) {
    const int64_t a[] = {50000, 100000, 200000, 500000, 1000000, 2000000};
    const int64_t b[] = {5000, 20000, 40000, 70000, 150000, 300000};
    int64_t out = 0;
    for (int k = 0; k < 6; ++k) {
        GetStepFeeA(k, out);
        EXPECT_EQ(out, a[k]) << k;
        GetStepFeeB(k, out);
        EXPECT_EQ(out, b[k]) << k;
    }
    out = 31;
    GetStepFeeA(6, out);
    GetStepFeeB(-1, out);
    GetStepFeeA(-1, out);
    GetStepFeeB(6, out);
    EXPECT_EQ(out, 31);
}
