// The local field server's gt event round: the steps at which it opens sign-ups, runs, matches,
// starts and closes, with the newcomer's half minute before the sign-ups and the sooner ones the
// local servers take as an option.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/GtCycle.h"

namespace {

// (step, state) of each state change over the first `steps` steps.
std::vector<std::pair<int, int>> GtStates(fixture::GtCycle& cycle, int steps) {
    std::vector<std::pair<int, int>> states;
    for (int step = 1; step <= steps; ++step) {
        int state = -1;
        const bool sent = !cycle.Step(&state).empty();
        EXPECT_EQ(sent, state >= 0) << "step " << step;
        if (state >= 0) states.emplace_back(step, state);
    }
    return states;
}

struct GtOpenCase {
    int openAt;  // handed to the cycle
    int opens;   // the step its sign-ups open at
};

class GtOpen : public ::testing::TestWithParam<GtOpenCase> {};

TEST_P(GtOpen, TheRoundKeepsItsSpacingFromTheSignUps) {
    const GtOpenCase c = GetParam();
    fixture::GtCycle cycle(c.openAt);
    using G = fixture::GtCycle;
    const int run = G::kRunAt - G::kOpenAt, match = G::kMatchAt - G::kOpenAt, start = G::kStartAt - G::kOpenAt,
              close = G::kCloseAt - G::kOpenAt;
    std::vector<std::pair<int, int>> expected;
    for (int round : {0, G::kLength})
        for (auto [after, state] : std::vector<std::pair<int, int>>{{0, 1}, {run, 2}, {match, 3}, {start, 4}, {close, 0}})
            expected.emplace_back(round + c.opens + after, state);
    // Two whole rounds, up to the step before the third opens.
    EXPECT_EQ(GtStates(cycle, 2 * G::kLength + c.opens - 1), expected);
}

INSTANTIATE_TEST_SUITE_P(OpenSteps, GtOpen,
                         ::testing::Values(GtOpenCase{fixture::GtCycle::kOpenAt, 600}, GtOpenCase{100, 100},
                                           GtOpenCase{1, 1},
                                           // Out of range: kept within the first step and the default.
                                           GtOpenCase{0, 1}, GtOpenCase{900, 600}));

// Without the option the player's servers open the sign-ups half a minute in, and run them two
// minutes later.
TEST(GtOpenDefault, OpensAtStep600AndRunsAtStep3000) {
    fixture::GtCycle byDefault;
    const std::vector<std::pair<int, int>> states = GtStates(byDefault, 3000);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0], std::make_pair(600, 1));
    EXPECT_EQ(states[1], std::make_pair(3000, 2));
}

}  // namespace
