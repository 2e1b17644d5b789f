/*
 * Plays the server's side of the board game for one player at the practice table. Serve takes the
 * requests that arrived since its last call, changes the table's state and answers with packets,
 * then looks after the clock. A game goes through its steps in order: sit down (546), deal (548,
 * command 2), start the clock (548, command 4), then swaps (551) and tricks (554) until time or
 * moves run out. A deletion is followed by the client's report that its fall has ended, which
 * either deletes the next runs or settles the board.
 */
#include "support/SampleVLKeeperTable.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"

namespace fixture {

namespace {

constexpr int kVlkSide = 8;
constexpr char kVlkTableTitle[] = "Practice table";

// Gives 0 when the four bytes would reach past the packet's end, so a short packet is never read
// beyond its data.
int32_t VlkInt(const std::vector<uint8_t>& p, size_t at) {
    int32_t v = 0;
    if (at + 4 <= p.size()) std::memcpy(&v, p.data() + at, 4);
    return v;
}

// A small generator of its own, so that a seed always deals the same boards.
uint8_t VlkDraw(uint32_t& state) {
    // The kind comes from the upper half of the state, because the low bits of such a generator
    // repeat after few steps. The result is 1 to kKinds; 0 is never dealt.
    state = state * 1664525u + 1013904223u;
    return static_cast<uint8_t>(1 + (state >> 16) % SampleVLKeeperTable::kKinds);
}

bool VlkOnBoard(int x, int y) { return x >= 0 && x < kVlkSide && y >= 0 && y < kVlkSide; }

}  // namespace

SampleVLKeeperTable::SampleVLKeeperTable(int32_t playerIndex, std::string playerName, std::function<int64_t()> now)
    : m_nPlayer(playerIndex), m_sName(std::move(playerName)), m_Now(std::move(now)) {
    // A caller may pass its own clock in milliseconds to steer the game's time; an empty function
    // falls back on the steady clock.
    if (!m_Now)
        m_Now = [] {
            return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now().time_since_epoch())
                                            .count());
        };
}

// Depends on the seed and the game's number alone, so the same pair gives the same board. Cell (x,
// y) lies at x + 8 * y, here and in the packets.
SampleVLKeeperTable::Board SampleVLKeeperTable::Deal(uint32_t seed, int game) {
    uint32_t state = seed + 7919u * static_cast<uint32_t>(game);
    Board b{};
    for (int y = 0; y < kVlkSide; ++y)
        for (int x = 0; x < kVlkSide; ++x) {
            uint8_t k = VlkDraw(state);
            // A kind that would close a run of three to the left or above is drawn again.
            for (int tries = 0; tries < 16; ++tries) {
                // Cells are filled left to right and top to bottom, so only those to the left and
                // above are known yet.
                const bool row = x >= 2 && b[x - 1 + 8 * y] == k && b[x - 2 + 8 * y] == k;
                const bool column = y >= 2 && b[x + 8 * (y - 1)] == k && b[x + 8 * (y - 2)] == k;
                if (!row && !column) break;
                // Steps to the next kind, from kKinds back to 1, without using the generator. At
                // most two kinds are barred, one by the row and one by the column, so with three
                // or more kinds two steps are enough.
                k = static_cast<uint8_t>(k % kKinds + 1);
            }
            b[x + 8 * y] = k;
        }
    return b;
}

// Marks every cell in a row or column run of three or more and returns how many are marked. A cell
// in both a row run and a column run counts once: two runs of three that cross give 5.
int SampleVLKeeperTable::FindRuns(const Board& b, std::array<uint8_t, 64>& mask) {
    mask.fill(0);
    auto scan = [&](bool rows) {
        for (int line = 0; line < kVlkSide; ++line) {
            int start = 0;
            // Going one past the last cell closes a run that touches the edge. In 2 5 5 5 1 3 3 3
            // the run of 5s closes at i = 4 (4 - 1 = 3) and the run of 3s at i = 8 (8 - 5 = 3).
            for (int i = 1; i <= kVlkSide; ++i) {
                auto at = [&](int j) { return rows ? j + 8 * line : line + 8 * j; };
                if (i < kVlkSide && b[at(i)] == b[at(start)]) continue;
                if (i - start >= 3)
                    for (int j = start; j < i; ++j) mask[at(j)] = 1;
                start = i;
            }
        }
    };
    scan(true);
    scan(false);
    int n = 0;
    for (uint8_t m : mask) n += m;
    return n;
}

// Lets each column fall from the bottom up, keeping its order, then fills the top from next. With
// rows 5 to 7 marked, rows 4 to 0 move to 7 to 3 and rows 2, 1 and 0 are drawn, in that order.
// Changing the order would change which units a seed brings.
SampleVLKeeperTable::Board SampleVLKeeperTable::Collapse(const Board& b, const std::array<uint8_t, 64>& mask,
                                                         const std::function<uint8_t()>& next) {
    Board out{};
    for (int x = 0; x < kVlkSide; ++x) {
        int to = kVlkSide - 1;
        for (int y = kVlkSide - 1; y >= 0; --y)
            if (!mask[x + 8 * y]) out[x + 8 * to--] = b[x + 8 * y];
        for (; to >= 0; --to) out[x + 8 * to] = next();
    }
    return out;
}

// Finds the first swap that makes a run, or with deleting false the first that makes none. Looking
// only right and down tries each neighbouring pair once. Runs are counted over the whole board, so
// it should be given a settled one. The coordinates are set only when it returns true.
bool SampleVLKeeperTable::FindSwap(const Board& b, bool deleting, int& x1, int& y1, int& x2, int& y2) {
    std::array<uint8_t, 64> mask{};
    for (int y = 0; y < kVlkSide; ++y)
        for (int x = 0; x < kVlkSide; ++x)
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                if (!VlkOnBoard(x + dx, y + dy)) continue;
                Board t = b;
                std::swap(t[x + 8 * y], t[x + dx + 8 * (y + dy)]);
                if ((FindRuns(t, mask) > 0) != deleting) continue;
                x1 = x, y1 = y, x2 = x + dx, y2 = y + dy;
                return true;
            }
    return false;
}

uint8_t SampleVLKeeperTable::NextKind() { return VlkDraw(m_nRandom); }

void SampleVLKeeperTable::Send(LoopbackFieldPeer& field, const std::vector<uint8_t>& packet) {
    field.SendMessage(packet, true);
}

// Lays out the three scores at 16, 20 and 24, the board at 30 to 93 and the deleted cells at 94 to
// 157. In a deletion the board is the one after the fall, while the mask marks cells as they stood
// before it.
std::vector<uint8_t> SampleVLKeeperTable::BoardPacket(int32_t start, bool deletion,
                                                      const std::array<uint8_t, 64>& mask) const {
    RecordBodyWriter r(160);
    r.Put<int32_t>(12, start);
    for (int k = 0; k < 3; ++k) r.Put<int32_t>(16 + 4 * k, m_anScores[k]);
    r.Put<uint8_t>(28, 1).Put<uint8_t>(29, deletion ? 1 : 0);
    for (int i = 0; i < 64; ++i) r.Put<uint8_t>(30 + i, m_Board[i]).Put<uint8_t>(94 + i, deletion ? mask[i] : 0);
    return GamePacket(552, r.Bytes());
}

// Returns false and sends nothing when there is nothing to delete; the caller then settles the
// board. The mask must belong to the present m_Board.
bool SampleVLKeeperTable::Delete(LoopbackFieldPeer& field, const std::array<uint8_t, 64>& mask, int count,
                                 bool scored) {
    if (count <= 0) return false;
    if (scored) {
        // The chain grows before the points are counted, so the first link counts once. Three
        // units and then four give 3 * 1 + 4 * 2 = 11 times kPointsPerUnit, and the second score
        // rises from 6 to 8.
        ++m_nChain;
        m_anScores[0] += count;
        if (6 + m_nChain > m_anScores[1]) m_anScores[1] = 6 + m_nChain;
        m_anScores[2] += count * kPointsPerUnit * m_nChain;
    }
    m_Board = Collapse(m_Board, mask, [this] { return NextKind(); });
    Send(field, BoardPacket(0, true, mask));
    return true;
}

void SampleVLKeeperTable::SendSettled(LoopbackFieldPeer& field) {
    // A chain of 0 is also what lets Serve end the game, so a game never ends between the links of
    // a chain.
    m_nChain = 0;
    Send(field, BoardPacket(0, false, {}));
}

int32_t SampleVLKeeperTable::TimeLeft() const {
    // Whole seconds: after 999 ms the full time is still left, after 1000 ms one second less. It
    // stops at 0.
    const int64_t left = kSeconds - (m_Now() - m_nStartMs) / 1000;
    return static_cast<int32_t>(left < 0 ? 0 : left);
}

void SampleVLKeeperTable::EndGame(LoopbackFieldPeer& field, std::vector<std::string>& log, const char* why) {
    // Clearing m_bDealt too means the clock cannot start again until a new board is dealt. The
    // player stays seated and the scores stay for the ranking.
    m_bPlaying = m_bDealt = false;
    if (m_anScores[2] > m_nBest) m_nBest = m_anScores[2];
    RecordBodyWriter over(36);
    over.Text(12, 20, m_sName).Put<int32_t>(32, 1);
    Send(field, GamePacket(556, over.Bytes()));
    char line[96];
    std::snprintf(line, sizeof line, "board game over (%s), %d points", why, m_anScores[2]);
    log.emplace_back(line);
}

std::vector<std::string> SampleVLKeeperTable::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> log;
    char line[128];
    const std::vector<ClientRequest> requests = field.Requests();
    // m_nSeen lives on between calls, so each request is handled once; a continue below still
    // moves it on.
    for (; m_nSeen < requests.size(); ++m_nSeen) {
        const std::vector<uint8_t>& p = requests[m_nSeen].packet;
        // Sixteen bytes cover the id and the four bytes from 12; each branch then checks its exact
        // size before reading further. The id's low byte comes first: 0x27, 0x02 is 551.
        if (p.size() < 16) continue;
        const int id = p[2] | p[3] << 8;
        if (id == 546 && p.size() == 76) {
            uint16_t kind = 0;
            std::memcpy(&kind, p.data() + 12, 2);
            // Only the practice table is kept here; a named two-player room is not.
            if (kind != 1 || m_bSeated) continue;
            m_bSeated = true;
            RecordBodyWriter seat(80);
            seat.Put<int32_t>(12, 1).Put<int32_t>(16, m_nPlayer).Put<int32_t>(20, -1).Put<int32_t>(24, kSeat);
            seat.Text(28, 50, kVlkTableTitle);
            Send(field, GamePacket(547, seat.Bytes()));
            log.emplace_back("board game: the player sits at the practice table");
        } else if (id == 548 && p.size() == 16 && m_bSeated) {
            const int32_t command = VlkInt(p, 12);
            if (command == 2) {
                // The game's number is used for the deal and for the refills before it is raised,
                // so a table's first board is game 0. Dealing in the middle of a game drops that
                // game without a 556.
                m_Board = Deal(kSeed, m_nGames);
                m_nRandom = kSeed ^ (0x9E3779B9u * static_cast<uint32_t>(m_nGames + 1));
                ++m_nGames;
                // The second score starts at 6 to agree with Delete, which raises it to 6 plus the
                // longest chain.
                m_anScores = {0, 6, 0};
                m_nChain = m_nMoves = 0;
                m_bDealt = true;
                m_bPlaying = false;
                Send(field, BoardPacket(1, false, {}));
                log.emplace_back("board game: a new board dealt");
            } else if (command == 4 && m_bDealt && !m_bPlaying) {
                m_bPlaying = true;
                m_nStartMs = m_Now();
                // No time left is ever -1, so the first 553 goes out at the end of this same call.
                m_nLastTime = -1;
                log.emplace_back("board game: the clock runs");
            } else if (command == 3) {
                // Leaving does not pass through EndGame, so the points of a game broken off never
                // reach m_nBest.
                m_bSeated = m_bDealt = m_bPlaying = false;
                RecordBodyWriter leave(80);
                leave.Put<int32_t>(12, 3).Put<int32_t>(16, m_nPlayer).Put<int32_t>(20, -1).Put<int32_t>(24, kSeat);
                Send(field, GamePacket(547, leave.Bytes()));
                log.emplace_back("board game: the player left the table");
            }
        } else if (id == 551 && p.size() == 16 && m_bPlaying) {
            // Both x values come before both y values: 3, 4, 5, 5 means (3,5) and (4,5).
            const int x1 = p[12], x2 = p[13], y1 = p[14], y2 = p[15];
            std::array<uint8_t, 64> mask{};
            // Four zeros would swap a cell with itself, so they serve as the report that the fall
            // is over. The chain is not reset here, which lets the next runs count as its next
            // link.
            if (x1 == 0 && x2 == 0 && y1 == 0 && y2 == 0) {
                // The client's fall ended: the next link of the chain, or the board settles.
                const int n = FindRuns(m_Board, mask);
                if (!Delete(field, mask, n, true)) SendSettled(field);
                continue;
            }
            // The cells must touch in one row or column. Anything else gets the unchanged board
            // back and costs no move.
            const bool neighbours = VlkOnBoard(x1, y1) && VlkOnBoard(x2, y2) &&
                                    ((x1 == x2 && (y1 - y2 == 1 || y2 - y1 == 1)) ||
                                     (y1 == y2 && (x1 - x2 == 1 || x2 - x1 == 1)));
            if (!neighbours) {
                SendSettled(field);
                continue;
            }
            ++m_nMoves;
            // The swap is tried on a copy and kept only if it makes a run; otherwise the old board
            // goes back to the client, though the move is spent.
            Board t = m_Board;
            std::swap(t[x1 + 8 * y1], t[x2 + 8 * y2]);
            const int n = FindRuns(t, mask);
            if (n > 0) m_Board = t;
            m_nChain = 0;
            if (!Delete(field, mask, n, true)) SendSettled(field);
            std::snprintf(line, sizeof line, "board swap (%d,%d)-(%d,%d): %d units, %d points", x1, y1, x2, y2, n,
                          m_anScores[2]);
            log.emplace_back(line);
        } else if (id == 554 && p.size() == 20 && m_bPlaying) {
            const int32_t kind = VlkInt(p, 12);
            const int x1 = p[16], x2 = p[17], y1 = p[18], y2 = p[19];
            std::array<uint8_t, 64> mask{};
            m_nChain = 0;
            if (kind == 1 && VlkOnBoard(x1, y1) && VlkOnBoard(x2, y2)) {
                // The free swap takes any two cells and stays even without a run.
                ++m_nMoves;
                std::swap(m_Board[x1 + 8 * y1], m_Board[x2 + 8 * y2]);
                const int n = FindRuns(m_Board, mask);
                if (!Delete(field, mask, n, true)) SendSettled(field);
                log.emplace_back("board trick: free swap");
            } else if (kind == 3 && VlkOnBoard(x1, y1)) {
                ++m_nMoves;
                // One cell goes without points or a chain. Runs made by the fall are scored from
                // the first link when the client reports its end.
                mask[x1 + 8 * y1] = 1;
                Delete(field, mask, 1, false);
                std::snprintf(line, sizeof line, "board trick: unit (%d,%d) removed", x1, y1);
                log.emplace_back(line);
            } else {
                // Other kinds, and cells off the board, are only logged: no move is counted and no
                // packet sent.
                std::snprintf(line, sizeof line, "board trick %d used", kind);
                log.emplace_back(line);
            }
        } else if (id == 557 && p.size() == 16) {
            // The day's table and the total: the player's best game on top.
            RecordBodyWriter rank(652);
            // Each table takes 320 bytes, at 12 and 332, and only its first row is filled. The
            // ranking is sent whether or not the player is seated.
            for (int table = 0; table < 2; ++table) {
                const size_t base = 12 + 320 * static_cast<size_t>(table);
                rank.Text(base, 20, m_sName);
                rank.Put<int32_t>(base + 200, m_nBest).Put<int32_t>(base + 240, m_anScores[0]);
                rank.Put<int32_t>(base + 280, m_anScores[1]);
            }
            Send(field, GamePacket(558, rank.Bytes()));
            log.emplace_back("board game: the ranking sent");
        }
    }
    // Runs after the requests, so a swap in this call counts before the game can end. The clock is
    // looked at only when Serve is called.
    if (m_bPlaying) {
        const int32_t left = TimeLeft();
        // The time is sent only when the second changes, however often Serve is called.
        if (left != m_nLastTime) {
            m_nLastTime = left;
            RecordBodyWriter time(24);
            time.Put<int32_t>(12, left).Put<int32_t>(20, m_nPlayer);
            Send(field, GamePacket(553, time.Bytes()));
        }
        // A game ends once the clock or the moves run out and the board has settled.
        if (m_nChain == 0 && (left == 0 || m_nMoves >= kMoves)) EndGame(field, log, left == 0 ? "time" : "moves");
    }
    return log;
}

}  // namespace fixture
