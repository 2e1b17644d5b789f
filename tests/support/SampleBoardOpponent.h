#pragma once
// The sample world's five-in-a-row opponent on the local field server: it is the second
// player (index 30); a move the client sends it (396, code 10) is answered with a move of its
// own on the next free cell, and a result (398) with the day's count of games (397).
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

class SampleBoardOpponent {
public:
    // Answers the requests that came since the last call; one log line per answer.
    std::vector<std::string> Serve(LoopbackFieldPeer& field);
    // The cell it plays after the client's move at (x, y): the first free cell from the
    // board's middle outwards, row by row; (-1, -1) on a full board.
    std::pair<int, int> Reply(int x, int y);
    static std::vector<uint8_t> MovePacket(int32_t receiver, int x, int y);

private:
    static constexpr int kSide = 19;
    uint8_t m_abTaken[kSide * kSide] = {};
    size_t m_nSeen = 0;
    int16_t m_nGames = 0;
};

}  // namespace fixture
