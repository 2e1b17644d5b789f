#pragma once
// The TraGr event's timer as the local field server plays it: every step of its loop counts; at
// the 200th step the event runs (message 1831, state 2) and the time left (1836) starts at
// 305,000 ms, sent again every second (20 steps) one second less, so the client meets 300,000,
// 120,000 and 60,000 exactly and starts its damage phases; the counter (1839) rises every ten
// seconds; at 0 the result (1840) comes, the event ends (state 5) and is reset (state 0), round
// and round. Shared by the local servers and the tests.
#include <cstdint>
#include <vector>

namespace fixture {

class TraGrTimer {
public:
    static constexpr int kRunAt = 200, kStepsPerSecond = 20;
    static constexpr uint32_t kStartMs = 305000;
    static constexpr int kEndAt = kRunAt + static_cast<int>(kStartMs / 1000) * kStepsPerSecond;
    static constexpr int kLength = kEndAt + 100;
    // The packets of this step (none most steps) and the time left it sent (-1 none).
    std::vector<std::vector<uint8_t>> Step(int64_t* remaining = nullptr);

private:
    int m_nSteps = 0;
};

}  // namespace fixture
