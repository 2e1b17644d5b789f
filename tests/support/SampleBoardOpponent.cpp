/*
 * Plays one side of a 19 x 19 board game against a connected client. Serve walks the field peer's
 * recorded requests from where it last stopped, turns each move into a reply through Reply and
 * MovePacket, and on a result clears the board and reports the raised game count. The taken cells
 * carry over between calls, so Reply has to see the moves in the order they were made.
 */
#include "support/SampleBoardOpponent.h"

#include <cstdio>
#include <cstring>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"
#include "support/SampleSecondPlayer.h"

namespace fixture {

namespace {
int32_t Int(const std::vector<uint8_t>& p, size_t at) {
    int32_t v = 0;
    // A field that would run past the packet's end reads as 0 instead of touching memory outside
    // it.
    if (at + 4 <= p.size()) std::memcpy(&v, p.data() + at, 4);
    return v;
}
}  // namespace

std::pair<int, int> SampleBoardOpponent::Reply(int x, int y) {
    // A move off the board marks nothing but still gets a reply.
    if (x >= 0 && x < kSide && y >= 0 && y < kSide) m_abTaken[x + kSide * y] = 1;
    // Each pass scans a whole square around the middle (9, 9); its inner cells were found taken in
    // the pass before, so only the new outer ring can yield a cell. If the client opens at (9, 9),
    // radius 0 is taken and radius 1 gives (8, 8).
    for (int r = 0; r <= kSide; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int cx = kSide / 2 + dx, cy = kSide / 2 + dy;
                if (cx < 0 || cy < 0 || cx >= kSide || cy >= kSide || m_abTaken[cx + kSide * cy]) continue;
                m_abTaken[cx + kSide * cy] = 1;
                return {cx, cy};
            }
    return {-1, -1};
}

std::vector<uint8_t> SampleBoardOpponent::MovePacket(int32_t receiver, int x, int y) {
    RecordBodyWriter move(256);
    move.Put<int32_t>(12, SampleSecondPlayer::kIndex).Put<int32_t>(16, receiver).Put<int32_t>(20, 10);
    move.Put<int32_t>(24, x).Put<int32_t>(28, y).Put<int32_t>(32, -1);
    return GamePacket(396, move.Bytes());
}

std::vector<std::string> SampleBoardOpponent::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> log;
    const std::vector<ClientRequest> requests = field.Requests();
    for (; m_nSeen < requests.size(); ++m_nSeen) {
        const std::vector<uint8_t>& p = requests[m_nSeen].packet;
        if (p.size() < 4) continue;
        const int id = p[2] | p[3] << 8;
        char line[96];
        if (id == 396 && p.size() == 256 && Int(p, 16) == SampleSecondPlayer::kIndex && Int(p, 20) == 10) {
            const auto [x, y] = Reply(Int(p, 24), Int(p, 28));
            if (x < 0) continue;
            // The reply's receiver is the sender index read from the client's own record.
            field.SendMessage(MovePacket(Int(p, 12), x, y), true);
            std::snprintf(line, sizeof line, "board move (%d, %d) answered with (%d, %d)", Int(p, 24), Int(p, 28), x, y);
            log.emplace_back(line);
        } else if (id == 398 && p.size() == 20) {
            int16_t result = 0;
            std::memcpy(&result, p.data() + 16, 2);
            // A result ends the game, so the next one starts with every cell free.
            std::memset(m_abTaken, 0, sizeof m_abTaken);
            RecordBodyWriter games(16);
            games.Put<int16_t>(12, ++m_nGames);
            field.SendMessage(GamePacket(397, games.Bytes()), true);
            std::snprintf(line, sizeof line, "board result %d, games today %d", result, m_nGames);
            log.emplace_back(line);
        }
    }
    return log;
}

}  // namespace fixture
