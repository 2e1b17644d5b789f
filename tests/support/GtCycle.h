#pragma once
// The gt event as the local field server plays it: every step of its loop counts; at the 120th
// step the event opens for sign-ups (message 931, state 1: the icon and logo show), 2,400 steps
// later it runs (state 2), then the match-up is announced (934) and the match is set (3, then 4
// with the scores), and at the end it closes (state 0), round and round. A sign-up (932) is
// answered with 933 result 1; a ranking request (936) with a ranking of three matches (937).
// Shared by the local servers and the tests.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

class GtCycle {
public:
    // In server steps of 50 ms: sign-ups open half a minute after entry, once the newcomer has
    // seen the world.
    static constexpr int kOpenAt = 600, kRunAt = 3000, kMatchAt = 3080, kStartAt = 3160, kCloseAt = 15160,
                         kLength = 15280;
    // Sign-ups opening `openAt` steps after the count starts (at least 1), the rest of the round
    // keeping its spacing from there: a run that waits for the sign-ups need not wait the
    // newcomer's half minute.
    explicit GtCycle(int openAt = kOpenAt) : m_nSteps(kOpenAt - (openAt < 1 ? 1 : openAt > kOpenAt ? kOpenAt : openAt)) {}
    // The packets of this step (none most steps) and the state they set (-1 none).
    std::vector<std::vector<uint8_t>> Step(int* state = nullptr);
    // Answers the sign-ups and ranking requests since the last call; one line each.
    std::vector<std::string> Serve(LoopbackFieldPeer& field);
    static std::vector<uint8_t> RankingPacket();

private:
    int m_nSteps = 0;
    size_t m_nSeen = 0;
};

}  // namespace fixture
