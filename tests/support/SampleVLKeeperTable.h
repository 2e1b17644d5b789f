#pragma once
// The sample world's single-player table of the unit-swapping board game, on the local field
// server. The mini-game list's "room here" (request 546, kind 1) seats the player (547, result
// 1); the start button's 548 (2) deals a board without matches (552), the start acknowledgment
// (548, 4) starts the clock (553 each second). A swap (551) that lines up three or more equal
// units in a row or a column deletes them: 552 carries the deletion mask and the board after
// the survivors fell and new units filled the columns from the top; the end of the client's fall
// (551 with zeros) is answered with the next chain's deletion or the settled board. A swap that
// lines up nothing comes back as the unchanged board (the client slides it back). The free swap
// and the removal tricks (554, kinds 1 and 3) are judged the same way. Each deletion scores ten
// points a unit times the chain's length; after the time or the move limit the game ends (556,
// kind 1) and a ranking request (557) is answered with the day's table (558).
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

class SampleVLKeeperTable {
public:
    using Board = std::array<uint8_t, 64>;  // x + 8 * y, kinds 1..kKinds
    static constexpr int kKinds = 6;
    // The seat code of the practice table (single-player, the left board).
    static constexpr int32_t kSeat = 201;
    static constexpr int kSeconds = 118;  // the clock, one time value a second
    static constexpr int kMoves = 40;     // swaps and tricks a game allows
    static constexpr int kPointsPerUnit = 10;
    static constexpr uint32_t kSeed = 20270101u;

    // `now` gives milliseconds (the steady clock unless a test passes its own).
    SampleVLKeeperTable(int32_t playerIndex, std::string playerName, std::function<int64_t()> now = {});

    // Answers the requests that came since the last call and runs the clock; one log line per
    // answer.
    std::vector<std::string> Serve(LoopbackFieldPeer& field);

    // --- the rules, for the server and for those who drive a client against it ---
    // The board the n-th game of a table with `seed` starts with (n from 0): no three in a row.
    static Board Deal(uint32_t seed, int game = 0);
    // Marks every unit of a run of three or more equal units in a row or a column; the count.
    static int FindRuns(const Board& b, std::array<uint8_t, 64>& mask);
    // The survivors of each column fall to its bottom and `next` fills the rest from the top.
    static Board Collapse(const Board& b, const std::array<uint8_t, 64>& mask, const std::function<uint8_t()>& next);
    // The first swap of neighbours (x1, y1)-(x2, y2) that lines up a run, or one that does not
    // (`deleting` false); false when there is none.
    static bool FindSwap(const Board& b, bool deleting, int& x1, int& y1, int& x2, int& y2);

    // What the table keeps (for tests).
    bool Seated() const { return m_bSeated; }
    bool Playing() const { return m_bPlaying; }
    const std::array<int32_t, 3>& Scores() const { return m_anScores; }
    const Board& Current() const { return m_Board; }

private:
    uint8_t NextKind();
    void Send(LoopbackFieldPeer& field, const std::vector<uint8_t>& packet);
    std::vector<uint8_t> BoardPacket(int32_t start, bool deletion, const std::array<uint8_t, 64>& mask) const;
    // Deletes the runs (or the marked cells), refills and sends the deletion; false without any.
    bool Delete(LoopbackFieldPeer& field, const std::array<uint8_t, 64>& mask, int count, bool scored);
    void SendSettled(LoopbackFieldPeer& field);
    void EndGame(LoopbackFieldPeer& field, std::vector<std::string>& log, const char* why);
    int32_t TimeLeft() const;

    int32_t m_nPlayer;
    std::string m_sName;
    std::function<int64_t()> m_Now;
    size_t m_nSeen = 0;
    uint32_t m_nRandom = kSeed;
    int m_nGames = 0;
    bool m_bSeated = false, m_bDealt = false, m_bPlaying = false;
    Board m_Board{};
    std::array<int32_t, 3> m_anScores{0, 6, 0};  // units removed, 6 + the longest chain, points
    int m_nChain = 0, m_nMoves = 0;
    int64_t m_nStartMs = 0;
    int32_t m_nLastTime = -1;
    int32_t m_nBest = 0;
};

}  // namespace fixture
