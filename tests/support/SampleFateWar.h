#pragma once
// A short faction war as the local field server plays it, round and round on a loop of steps:
// the scores and the announcement (state 3), the join countdown (11, 13, 15), the war (state 1)
// with its ranking, own score and growing scores, then the end (state 9) and the result, and
// a quiet spell (state 0) before the next. On the sixth channel (index 5) the announcement band,
// the start banner, the briefing and the kill plates show; on the sample war map the board and
// the time panel. Shared by the local servers and the tests.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

class SampleFateWar {
public:
    static constexpr int kAnnounceAt = 200, kStartAt = 520, kEndAt = 2920, kQuietAt = 3600, kLength = 4000;
    // The packets of this step (none most steps) and, when some went, a line that says what.
    std::vector<std::vector<uint8_t>> Step(std::string* line = nullptr);
    // Records of the war's messages.
    static std::vector<uint8_t> StatePacket(int32_t state, int32_t side = 0);
    static std::vector<uint8_t> ScorePacket(int32_t grow);
    static std::vector<uint8_t> RankingPacket(int32_t remainSeconds);
    static std::vector<uint8_t> OwnScorePacket(int32_t gain, int32_t total);
    static std::vector<uint8_t> ResultPacket(int32_t winner);

private:
    int m_nSteps = 0;
    int32_t m_nTotal = 0;
};

}  // namespace fixture
