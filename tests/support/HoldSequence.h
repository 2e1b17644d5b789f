#pragma once
// The hold the local field server puts on the local player after entry: every step of its loop
// counts, at the 60th step the player is held (message 691, state 1, value 0), at the 120th it is
// released (state 2); then nothing more. Shared by the local servers and the tests.
#include <cstdint>
#include <vector>

namespace fixture {

class HoldSequence {
public:
    static constexpr int kStepsApart = 60;
    explicit HoldSequence(int32_t playerIndex) : m_nPlayer(playerIndex) {}
    // The packet of this step (empty: none); the state it carries in *state.
    std::vector<uint8_t> Step(int* state = nullptr);
    bool Done() const { return m_nSteps < 0; }

private:
    int32_t m_nPlayer;
    int m_nSteps = 0;
};

}  // namespace fixture
