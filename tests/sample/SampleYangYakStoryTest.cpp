// The local field server's YangYak story: the steps at which it sends the title and story (level
// 1) and the notice (level 3), with the player's minute and the sooner story a run may ask for.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/SampleYangYak.h"

namespace {

struct YangYakStoryCase {
    int titleAt;                               // handed to the story (0: the default)
    std::vector<std::pair<int, int>> packets;  // (step, level) over the first 3,000 steps
};

class YangYakStorySteps : public ::testing::TestWithParam<YangYakStoryCase> {};

TEST_P(YangYakStorySteps, SendsTheTitleThenTheNoticeAsLongAgainAfter) {
    const YangYakStoryCase& c = GetParam();
    fixture::YangYakStory story = c.titleAt ? fixture::YangYakStory(c.titleAt) : fixture::YangYakStory();
    std::vector<std::pair<int, int>> packets;
    for (int step = 1; step <= 3000; ++step) {
        int level = 0;
        if (const std::vector<uint8_t> packet = story.Step(&level); !packet.empty()) packets.emplace_back(step, level);
    }
    EXPECT_EQ(packets, c.packets);
}

INSTANTIATE_TEST_SUITE_P(Delays, YangYakStorySteps,
                         ::testing::Values(YangYakStoryCase{0, {{1200, 1}, {2400, 3}}},
                                           YangYakStoryCase{600, {{600, 1}, {1200, 3}}},
                                           YangYakStoryCase{1, {{1, 1}, {2, 3}}},
                                           // No step before the first: the earliest story is kept.
                                           YangYakStoryCase{-5, {{1, 1}, {2, 3}}}));

}  // namespace
