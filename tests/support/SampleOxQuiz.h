#pragma once
// The local field server's OX quiz in the sample quiz hall: once the player warps into the hall
// it opens the quiz and asks one question; when the 31 seconds of answer time have passed it
// announces the answer (O), then the survivors, then the winner list with the player's name.
#include <chrono>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

class SampleOxQuiz {
public:
    explicit SampleOxQuiz(std::string winner) : m_winner(std::move(winner)) {}
    // The road's log lines tell when the player warped into the hall; then each step's
    // messages go out when their time has come. One log line for each message sent.
    std::vector<std::string> Serve(LoopbackFieldPeer& peer, const std::vector<std::string>& roadLog);

private:
    using Clock = std::chrono::steady_clock;
    std::string m_winner;
    int m_nStep = -1;  // -1 waiting for the hall, then the next message to send
    Clock::time_point m_start;
};

}  // namespace fixture
