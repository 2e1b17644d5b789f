#pragma once
// The WhisperOfMonster event as the local field server plays it: every step of its loop counts;
// at the 80th step the event takes entries (message 1016, phase 1, sub-state 0: the entry icon
// shows on ordinary maps), 2,400 steps later it ends (phase 4, sub-state 5), and 80 steps after
// that it takes entries again, round and round. Shared by the local servers and the tests. A
// shorter loop (the end kEndGap steps before the loop's length) lets a run of the local servers
// see the event start again within seconds rather than minutes.
#include <cstdint>
#include <vector>

namespace fixture {

class WhisperCycle {
public:
    static constexpr int kOpenAt = 80, kEndAt = 2480, kLength = 2560, kEndGap = kLength - kEndAt;
    // The shortest loop that still opens before it ends.
    static constexpr int kShortest = kOpenAt + kEndGap + 1;
    // A loop of `length` steps (at least kShortest).
    explicit WhisperCycle(int length = kLength) : m_nLength(length < kShortest ? kShortest : length) {}
    // The packet of this step (empty: none); the phase and sub-state it carries.
    std::vector<uint8_t> Step(int* phase = nullptr, int* sub = nullptr);

private:
    int m_nLength;
    int m_nSteps = 0;
};

}  // namespace fixture
