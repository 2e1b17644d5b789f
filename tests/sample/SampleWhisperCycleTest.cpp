// The local field server's WhisperOfMonster loop: the steps at which it opens and ends the event,
// with the loop the player's run has and the shortened ones the local servers take as an option.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/WhisperCycle.h"

namespace {

struct WhisperLoopCase {
    int length;  // handed to the cycle
    int loop;    // the loop it keeps
};

// (step, phase) of each packet over the first `steps` steps; the sub-state goes with the phase.
std::vector<std::pair<int, int>> WhisperPackets(fixture::WhisperCycle& cycle, int steps) {
    std::vector<std::pair<int, int>> packets;
    for (int step = 1; step <= steps; ++step) {
        int phase = 0, sub = -1;
        if (cycle.Step(&phase, &sub).empty()) continue;
        EXPECT_EQ(sub, phase == 1 ? 0 : 5) << "step " << step;
        packets.emplace_back(step, phase);
    }
    return packets;
}

class WhisperLoop : public ::testing::TestWithParam<WhisperLoopCase> {};

TEST_P(WhisperLoop, OpensEightyStepsInEndsEightyStepsBeforeTheLoopsEndAndOpensAgain) {
    const WhisperLoopCase c = GetParam();
    fixture::WhisperCycle cycle(c.length);
    const int end = c.loop - fixture::WhisperCycle::kEndGap;
    const std::vector<std::pair<int, int>> expected = {
        {fixture::WhisperCycle::kOpenAt, 1}, {end, 4}, {c.loop + fixture::WhisperCycle::kOpenAt, 1}, {c.loop + end, 4}};
    EXPECT_EQ(WhisperPackets(cycle, 2 * c.loop), expected);
}

INSTANTIATE_TEST_SUITE_P(Lengths, WhisperLoop,
                         ::testing::Values(WhisperLoopCase{fixture::WhisperCycle::kLength, 2560},
                                           WhisperLoopCase{400, 400},
                                           WhisperLoopCase{fixture::WhisperCycle::kShortest, 161},
                                           // Too short to open before it ends: the shortest is kept.
                                           WhisperLoopCase{100, 161}));

// Without the option the player's servers keep their two-minute loop.
TEST(WhisperLoopDefault, OpensAtStepEightyAndEndsAtStep2480) {
    fixture::WhisperCycle byDefault;
    const std::vector<std::pair<int, int>> expected = {{80, 1}, {2480, 4}, {2640, 1}, {5040, 4}};
    EXPECT_EQ(WhisperPackets(byDefault, 5120), expected);
}

}  // namespace
