#pragma once
// The WhisperOfMonster event as the local field server plays it: every step of its loop counts;
// at the 80th step the event takes entries (message 1016, phase 1, sub-state 0: the entry icon
// shows on ordinary maps), 2,400 steps later it ends (phase 4, sub-state 5), and 80 steps after
// that it takes entries again, round and round. Shared by the local servers and the tests.
#include <cstdint>
#include <vector>

namespace fixture {

class WhisperCycle {
public:
    static constexpr int kOpenAt = 80, kEndAt = 2480, kLength = 2560;
    // The packet of this step (empty: none); the phase and sub-state it carries.
    std::vector<uint8_t> Step(int* phase = nullptr, int* sub = nullptr);

private:
    int m_nSteps = 0;
};

}  // namespace fixture
