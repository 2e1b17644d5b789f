#include <gtest/gtest.h>

#include <thread>

#include "platform/Crt.h"

// The first values of the runtime's generator for seed 1 and seed 42 are fixed; the
// particle and effect code relies on reproducing them exactly.
TEST(CrtRand, SequenceMatchesRuntimeForKnownSeeds) {
    plat::Srand(1);
    EXPECT_EQ(plat::Rand(), 41);
    EXPECT_EQ(plat::Rand(), 18467);
    EXPECT_EQ(plat::Rand(), 6334);
    EXPECT_EQ(plat::Rand(), 26500);
    plat::Srand(42);
    EXPECT_EQ(plat::Rand(), 175);
    EXPECT_EQ(plat::Rand(), 400);
    EXPECT_EQ(plat::Rand(), 17869);
}

TEST(CrtRand, StaysWithinRangeAndStateIsPerThread) {
    plat::Srand(7);
    for (int i = 0; i < 10000; ++i) {
        int v = plat::Rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, plat::kRandMax);
    }
    int otherFirst = -1;
    std::thread t([&] { otherFirst = plat::Rand(); });  // fresh thread starts from seed 1
    t.join();
    EXPECT_EQ(otherFirst, 41);
}
