// The practice table of the local field server over a real field connection: the client's
// requests (546, 548, 551, 554, 557) as the field connection sends them, the table's answers as
// the field dispatcher receives them, with a clock of the test's own.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/FieldMessageTable.h"
#include "support/FieldSessionTest.h"
#include "support/PumpMessages.h"
#include "support/SampleVLKeeperTable.h"

namespace {

using Bytes = std::vector<uint8_t>;
using fixture::SampleVLKeeperTable;
std::vector<std::pair<int, Bytes>> g_arrivedVlkTable;

// Records what reaches the dispatcher; only the connection start is handled.
void RecordVlkTable(int id, const uint8_t* packet, int received) {
    g_arrivedVlkTable.push_back({id, Bytes(packet, packet + received)});
    if (id == 20) HandleFieldPacket(id, packet, received);
}

int32_t VlkIntAt(const Bytes& b, size_t at) {
    int32_t v = 0;
    if (b.size() >= at + 4) std::memcpy(&v, b.data() + at, 4);
    return v;
}

SampleVLKeeperTable::Board BoardOf(const Bytes& record) {
    SampleVLKeeperTable::Board b{};
    std::memcpy(b.data(), record.data() + 30, 64);
    return b;
}

std::array<uint8_t, 64> MaskOf(const Bytes& record) {
    std::array<uint8_t, 64> m{};
    std::memcpy(m.data(), record.data() + 94, 64);
    return m;
}

constexpr int32_t kVlkPlayer = 7;

class SampleVLKeeperField : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        m_savedHooks = g_FieldServerHooks;
        g_FieldServerHooks.dispatch = RecordVlkTable;
        g_arrivedVlkTable.clear();
        Start();
    }
    void TearDown() override {
        FieldSessionTest::TearDown();
        g_FieldServerHooks = m_savedHooks;
        g_arrivedVlkTable.clear();
    }
    // Pumps until `count` messages of `id` have come, the table serving meanwhile.
    bool ServeUntil(int id, size_t count) {
        return fixture::PumpMessagesUntil(
            [&] {
                m_table.Serve(peer);
                return Of(id).size() >= count;
            },
            5000);
    }
    static std::vector<Bytes> Of(int id) {
        std::vector<Bytes> out;
        for (const auto& a : g_arrivedVlkTable)
            if (a.first == id) out.push_back(a.second);
        return out;
    }
    template <size_t N>
    static void Send(uint16_t id, const std::array<std::pair<size_t, int32_t>, N>& ints, size_t size) {
        std::vector<uint8_t> r(size);
        ASSERT_TRUE(InitRecord(id, r.data(), r.size()));
        for (const auto& [at, v] : ints) std::memcpy(r.data() + at, &v, 4);
        g_FieldServer.Send(r.data(), static_cast<int>(r.size()));
    }
    static void Bytes4(uint16_t id, size_t size, size_t at, int a, int b, int c, int d) {
        std::vector<uint8_t> r(size);
        ASSERT_TRUE(InitRecord(id, r.data(), r.size()));
        r[at] = static_cast<uint8_t>(a), r[at + 1] = static_cast<uint8_t>(b);
        r[at + 2] = static_cast<uint8_t>(c), r[at + 3] = static_cast<uint8_t>(d);
        g_FieldServer.Send(r.data(), static_cast<int>(r.size()));
    }
    static void Command(int32_t c) { Send<1>(548, {{{12, c}}}, 16); }
    // A swap request as the client sends it: x1, x2, y1, y2.
    static void Swap(int x1, int y1, int x2, int y2) { Bytes4(551, 16, 12, x1, x2, y1, y2); }
    // Seats the player, deals and starts the clock.
    void Seat() {
        Send<1>(546, {{{12, 1}}}, 76);
        ASSERT_TRUE(ServeUntil(547, 1));
        Command(2);
        ASSERT_TRUE(ServeUntil(552, 1));
        Command(4);
        ASSERT_TRUE(ServeUntil(553, 1));
    }

    FieldServerHooks m_savedHooks;
    int64_t m_nNowMs = 1000000;
    SampleVLKeeperTable m_table{kVlkPlayer, "Alder", [this] { return m_nNowMs; }};
};

TEST_F(SampleVLKeeperField, TheRoomHereSeatsThePlayerAndTheStartDealsAndStartsTheClock) {
    // A named two-player room is not this table's.
    Send<1>(546, {{{12, 2}}}, 76);
    Send<1>(546, {{{12, 1}}}, 76);
    ASSERT_TRUE(ServeUntil(547, 1));
    const Bytes seat = Of(547)[0];
    ASSERT_EQ(seat.size(), 80u);
    EXPECT_EQ(VlkIntAt(seat, 12), 1) << "single-player table joined";
    EXPECT_EQ(VlkIntAt(seat, 16), kVlkPlayer);
    EXPECT_EQ(VlkIntAt(seat, 20), -1) << "no opponent";
    EXPECT_EQ(VlkIntAt(seat, 24), SampleVLKeeperTable::kSeat);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(seat.data() + 28)), "Practice table");
    EXPECT_TRUE(m_table.Seated());

    // Nothing moves before the start.
    Swap(0, 0, 1, 0);
    Command(2);
    ASSERT_TRUE(ServeUntil(552, 1));
    const Bytes first = Of(552)[0];
    ASSERT_EQ(first.size(), 160u);
    EXPECT_EQ(Of(552).size(), 1u) << "the early swap was not answered";
    EXPECT_EQ(VlkIntAt(first, 12), 1) << "start signal";
    EXPECT_EQ(VlkIntAt(first, 16), 0);
    EXPECT_EQ(VlkIntAt(first, 20), 6);
    EXPECT_EQ(VlkIntAt(first, 24), 0);
    EXPECT_EQ(first[29], 0) << "no deletion";
    EXPECT_EQ(BoardOf(first), SampleVLKeeperTable::Deal(SampleVLKeeperTable::kSeed, 0));
    EXPECT_FALSE(m_table.Playing());

    Command(4);
    ASSERT_TRUE(ServeUntil(553, 1));
    EXPECT_EQ(VlkIntAt(Of(553)[0], 12), SampleVLKeeperTable::kSeconds);
    EXPECT_EQ(VlkIntAt(Of(553)[0], 20), kVlkPlayer);
    m_nNowMs += 1000;
    ASSERT_TRUE(ServeUntil(553, 2));
    EXPECT_EQ(VlkIntAt(Of(553)[1], 12), SampleVLKeeperTable::kSeconds - 1);
}

TEST_F(SampleVLKeeperField, SwapsAreJudgedAndChainsScoreUntilTheBoardSettles) {
    Seat();
    const SampleVLKeeperTable::Board dealt = SampleVLKeeperTable::Deal(SampleVLKeeperTable::kSeed, 0);
    int x1, y1, x2, y2;
    // Neighbours that line up nothing: the unchanged board, without a deletion.
    ASSERT_TRUE(SampleVLKeeperTable::FindSwap(dealt, false, x1, y1, x2, y2));
    Swap(x1, y1, x2, y2);
    ASSERT_TRUE(ServeUntil(552, 2));
    EXPECT_EQ(Of(552)[1][29], 0);
    EXPECT_EQ(BoardOf(Of(552)[1]), dealt);
    // Cells that are no neighbours are refused the same way.
    Swap(0, 0, 2, 0);
    ASSERT_TRUE(ServeUntil(552, 3));
    EXPECT_EQ(Of(552)[2][29], 0);
    EXPECT_EQ(BoardOf(Of(552)[2]), dealt);

    // A swap that lines up a run: its units marked, ten points each.
    ASSERT_TRUE(SampleVLKeeperTable::FindSwap(dealt, true, x1, y1, x2, y2));
    SampleVLKeeperTable::Board swapped = dealt;
    std::swap(swapped[x1 + 8 * y1], swapped[x2 + 8 * y2]);
    std::array<uint8_t, 64> expectedMask{};
    const int count = SampleVLKeeperTable::FindRuns(swapped, expectedMask);
    Swap(x1, y1, x2, y2);
    ASSERT_TRUE(ServeUntil(552, 4));
    const Bytes deletion = Of(552)[3];
    EXPECT_EQ(deletion[29], 1);
    EXPECT_EQ(MaskOf(deletion), expectedMask);
    EXPECT_EQ(VlkIntAt(deletion, 16), count);
    EXPECT_EQ(VlkIntAt(deletion, 20), 7) << "a chain of one";
    EXPECT_EQ(VlkIntAt(deletion, 24), count * SampleVLKeeperTable::kPointsPerUnit);
    // The survivors of each column stand at its bottom in their order.
    const SampleVLKeeperTable::Board after = BoardOf(deletion);
    for (int x = 0; x < 8; ++x) {
        std::vector<uint8_t> kept, shown;
        for (int y = 0; y < 8; ++y)
            if (!expectedMask[x + 8 * y]) kept.push_back(swapped[x + 8 * y]);
        for (int y = 8 - static_cast<int>(kept.size()); y < 8; ++y) shown.push_back(after[x + 8 * y]);
        EXPECT_EQ(shown, kept) << "column " << x;
    }

    // Each end of a fall brings the next link of the chain, worth more a unit, or the settled board.
    int32_t points = VlkIntAt(deletion, 24);
    for (size_t n = 5, chain = 2; n < 30; ++n, ++chain) {
        Swap(0, 0, 0, 0);
        ASSERT_TRUE(ServeUntil(552, n));
        const Bytes next = Of(552)[n - 1];
        std::array<uint8_t, 64> runs{};
        const int more = SampleVLKeeperTable::FindRuns(BoardOf(Of(552)[n - 2]), runs);
        if (next[29] == 0) {
            EXPECT_EQ(more, 0) << "a board with a run is not settled";
            EXPECT_EQ(VlkIntAt(next, 24), points);
            EXPECT_EQ(BoardOf(next), m_table.Current());
            return;
        }
        EXPECT_EQ(MaskOf(next), runs);
        points += more * SampleVLKeeperTable::kPointsPerUnit * static_cast<int32_t>(chain);
        EXPECT_EQ(VlkIntAt(next, 24), points) << "link " << chain;
    }
    ADD_FAILURE() << "the chain never settled";
}

TEST_F(SampleVLKeeperField, TheTricksTheClockTheRankingAndTheLeave) {
    Seat();
    SampleVLKeeperTable::Board board = SampleVLKeeperTable::Deal(SampleVLKeeperTable::kSeed, 0);
    // The removal: only its cell is marked, no points.
    {
        std::vector<uint8_t> r(20);
        ASSERT_TRUE(InitRecord(554, r.data(), r.size()));
        const int32_t kind = 3;
        std::memcpy(r.data() + 12, &kind, 4);
        r[16] = 4, r[18] = 6;  // x 4, y 6
        g_FieldServer.Send(r.data(), static_cast<int>(r.size()));
    }
    ASSERT_TRUE(ServeUntil(552, 2));
    const Bytes removed = Of(552)[1];
    std::array<uint8_t, 64> only{};
    only[4 + 8 * 6] = 1;
    EXPECT_EQ(removed[29], 1);
    EXPECT_EQ(MaskOf(removed), only);
    EXPECT_EQ(VlkIntAt(removed, 16), 0);
    EXPECT_EQ(VlkIntAt(removed, 24), 0);
    for (int y = 1; y <= 6; ++y) EXPECT_EQ(BoardOf(removed)[4 + 8 * y], board[4 + 8 * (y - 1)]) << y;
    board = BoardOf(removed);
    // Settle whatever the new unit lined up.
    for (size_t n = 3; Of(552).back()[29] == 1 && n < 30; ++n) {
        Swap(0, 0, 0, 0);
        ASSERT_TRUE(ServeUntil(552, n));
    }
    board = m_table.Current();

    // The free swap takes any two cells: opposite corners, kept without a run.
    {
        std::vector<uint8_t> r(20);
        ASSERT_TRUE(InitRecord(554, r.data(), r.size()));
        const int32_t kind = 1;
        std::memcpy(r.data() + 12, &kind, 4);
        r[16] = 0, r[17] = 7, r[18] = 0, r[19] = 7;
        g_FieldServer.Send(r.data(), static_cast<int>(r.size()));
    }
    const size_t before = Of(552).size();
    ASSERT_TRUE(ServeUntil(552, before + 1));
    std::swap(board[0], board[63]);
    std::array<uint8_t, 64> runs{};
    if (SampleVLKeeperTable::FindRuns(board, runs) == 0) {
        EXPECT_EQ(Of(552).back()[29], 0);
        EXPECT_EQ(BoardOf(Of(552).back()), board);
    } else {
        EXPECT_EQ(MaskOf(Of(552).back()), runs);
    }
    for (size_t n = before + 2; Of(552).back()[29] == 1 && n < before + 30; ++n) {
        Swap(0, 0, 0, 0);
        ASSERT_TRUE(ServeUntil(552, n));
    }
    const int32_t points = m_table.Scores()[2];

    // Time runs out: the clock's last value, then the end with the player's name.
    m_nNowMs += 1000 * SampleVLKeeperTable::kSeconds;
    ASSERT_TRUE(ServeUntil(556, 1));
    EXPECT_EQ(VlkIntAt(Of(553).back(), 12), 0);
    const Bytes over = Of(556)[0];
    ASSERT_EQ(over.size(), 36u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(over.data() + 12)), "Alder");
    EXPECT_EQ(VlkIntAt(over, 32), 1) << "single-player time over";
    EXPECT_FALSE(m_table.Playing());
    // A swap after the end is not judged.
    const size_t boards = Of(552).size();
    Swap(0, 0, 1, 0);

    // The ranking after the time over: the player on top of both tables with the best points.
    std::vector<uint8_t> rank(16);
    ASSERT_TRUE(InitRecord(557, rank.data(), rank.size()));
    rank[12] = 255;
    g_FieldServer.Send(rank.data(), static_cast<int>(rank.size()));
    ASSERT_TRUE(ServeUntil(558, 1));
    EXPECT_EQ(Of(552).size(), boards);
    const Bytes table = Of(558)[0];
    ASSERT_EQ(table.size(), 652u);
    for (size_t base : {size_t{12}, size_t{332}}) {
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(table.data() + base)), "Alder");
        EXPECT_EQ(VlkIntAt(table, base + 200), points);
    }

    // Leaving the table.
    Command(3);
    ASSERT_TRUE(ServeUntil(547, 2));
    EXPECT_EQ(VlkIntAt(Of(547)[1], 12), 3);
    EXPECT_EQ(VlkIntAt(Of(547)[1], 16), kVlkPlayer);
    EXPECT_FALSE(m_table.Seated());
}

}  // namespace
