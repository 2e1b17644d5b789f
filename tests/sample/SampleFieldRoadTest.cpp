// The local field server in the sample world, end to end: the client's warp request (133) goes
// through the real connection (LZF, check word, cipher) to the loopback field server, whose
// sample road logs it by number and answers with the warp reply that accepts it and the warp
// answer to the portal's target and, once the stage-entry request has come, the player's entry
// on that map, the sample monster and the map's players, which arrive through the client's
// receive path. A warp to a map the sample
// world lacks gets no answer. The pedlar's store sells through the same connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldMessageTable.h"
#include "support/FieldSessionTest.h"
#include "support/MyInfoStateReset.h"
#include "support/PlayerStateMessages.h"
#include "support/PlayerStateWriter.h"
#include "support/PumpMessages.h"
#include "support/NpcStoreTables.h"
#include "support/SampleEquipMoves.h"
#include "support/SampleFieldRoad.h"
#include "support/SampleStoreNpc.h"
#include "support/SampleWorld.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Arrived {
    int id;
    Bytes packet;
};
std::vector<Arrived> g_arrivedFieldRoad;

// Records what reaches the dispatcher; only the connection start is handled, so that the world
// messages need no stage.
void RecordFieldRoad(int id, const uint8_t* packet, int received) {
    g_arrivedFieldRoad.push_back({id, Bytes(packet, packet + received)});
    if (id == 20) HandleFieldPacket(id, packet, received);
}

template <class T>
T ValueAt(const Bytes& b, size_t at) {
    T v{};
    if (b.size() >= at + sizeof v) std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

int16_t ShortAt(const Bytes& b, size_t at) {
    int16_t v = 0;
    if (b.size() >= at + 2) std::memcpy(&v, b.data() + at, 2);
    return v;
}

// The road into the world, with a second player standing on its map (the first field), its
// state entry after it.
constexpr int32_t kStandingIndex = 30;
fixture::WorldEntryPlan PlanWithAStandingPlayer() {
    fixture::WorldEntryPlan plan;
    fixture::MapPlayer standing;
    standing.entry.Id(kStandingIndex).Name("Brisk").Pos(700, 640);
    plan.others.push_back(standing);
    plan.othersStates.push_back(fixture::PlayerStateMessage(1, {fixture::DefaultPlayerStateEntry(kStandingIndex)}));
    return plan;
}

class SampleFieldRoadTest : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetMyInfoState();
        m_savedHooks = g_FieldServerHooks;
        g_FieldServerHooks.dispatch = RecordFieldRoad;
        g_arrivedFieldRoad.clear();
        Start();
    }
    void TearDown() override {
        FieldSessionTest::TearDown();
        g_FieldServerHooks = m_savedHooks;
        g_arrivedFieldRoad.clear();
        fixture::ResetMyInfoState();
    }
    void SendWarp(int16_t theme, int16_t stage, int16_t x, int16_t y, int32_t fare = 0) {
        PKT_WARP_REQ r;
        r.Init();
        r.Set<int16_t>(12, theme);
        r.Set<int16_t>(14, stage);
        r.Set<int16_t>(16, x);
        r.Set<int16_t>(18, y);
        r.Set<int32_t>(20, fare);
        r.Set<int32_t>(24, 1);
        g_FieldServer.SendWarpReq(r.Data());
    }
    // The stage-entry request (29) the stage sends once the warp answer's map is loaded.
    void SendStageEntry(int16_t theme, int16_t stage, int16_t x, int16_t y) {
        PKT_STAGE_ENTER_REQ r;
        r.Init();
        r.Set<int32_t>(12, welcome.playerIndex);
        r.Set<int16_t>(16, theme);
        r.Set<int16_t>(18, stage);
        r.Set<int16_t>(20, x);
        r.Set<int16_t>(22, y);
        g_FieldServer.SendReq29(r.Data());
    }
    // Serves the peer's requests while pumping the client until a message of the id has come
    // `count` times; the log lines served meanwhile are kept.
    bool ServeUntil(int id, size_t count) {
        return fixture::PumpMessagesUntil(
            [&] {
                for (std::string& line : m_road.Serve(peer)) m_log.push_back(std::move(line));
                return Of(id).size() >= count;
            },
            5000);
    }
    static std::vector<Bytes> Of(int id) {
        std::vector<Bytes> out;
        for (const Arrived& a : g_arrivedFieldRoad)
            if (a.id == id) out.push_back(a.packet);
        return out;
    }
    bool Logged(const std::string& line) const { return std::find(m_log.begin(), m_log.end(), line) != m_log.end(); }

    FieldServerHooks m_savedHooks;
    fixture::WorldEntryPlan m_plan = PlanWithAStandingPlayer();
    int64_t m_purse = 1500;
    fixture::SampleFieldRoad m_road{m_plan, m_purse};
    std::vector<std::string> m_log;
};

TEST_F(SampleFieldRoadTest, APortalsWarpRequestIsAnsweredWithTheWarpToItsTarget) {
    const fixture::SamplePortal& east = fixture::SampleRunPortals()[0];
    SendWarp(east.toTheme, east.toStage, east.toX, east.toY);
    // The warp reply and the warp answer come alone: the player's entry waits for the
    // stage-entry request.
    ASSERT_TRUE(ServeUntil(28, 1));
    EXPECT_TRUE(Of(30).empty());
    SendStageEntry(east.toTheme, east.toStage, east.toX, east.toY);
    ASSERT_TRUE(ServeUntil(68, 1));
    EXPECT_TRUE(Logged("stage entry request answered with the player's entry"));
    EXPECT_FALSE(peer.StreamBroken());
    EXPECT_FALSE(peer.SequenceBroken());

    // Every request is logged by its number, one line each.
    const auto requests = peer.Requests();
    EXPECT_EQ(std::count_if(m_log.begin(), m_log.end(), [](const std::string& l) { return l.rfind("field request ", 0) == 0; }),
              static_cast<std::ptrdiff_t>(requests.size()));
    EXPECT_TRUE(Logged("field request 133 (28 bytes)"));
    EXPECT_TRUE(Logged("warp to 1/2 at (200, 640)"));

    // The warp answer (20 bytes) names the target map and point.
    const auto warps = Of(28);
    ASSERT_EQ(warps.size(), 1u);
    ASSERT_EQ(warps[0].size(), 20u);
    EXPECT_EQ(ShortAt(warps[0], 12), 1);
    EXPECT_EQ(ShortAt(warps[0], 14), 2);
    EXPECT_EQ(ShortAt(warps[0], 16), 200);
    EXPECT_EQ(ShortAt(warps[0], 18), 640);
    // The player's entry (412 bytes) after it: the local player on that map at that point.
    const auto entries = Of(30);
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].size(), 412u);
    int32_t index = 0;
    std::memcpy(&index, entries[0].data() + 12, 4);
    EXPECT_EQ(index, welcome.playerIndex);
    EXPECT_EQ(ShortAt(entries[0], 56), 1);
    EXPECT_EQ(ShortAt(entries[0], 58), 2);
    EXPECT_EQ(ShortAt(entries[0], 60), 200);
    EXPECT_EQ(ShortAt(entries[0], 62), 640);
    // The warp reply (24 bytes) accepts the request (result 1) for that target.
    const auto replies = Of(134);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].size(), 24u);
    EXPECT_EQ(ValueAt<int32_t>(replies[0], 12), 1);
    EXPECT_EQ(ShortAt(replies[0], 16), 1);
    EXPECT_EQ(ShortAt(replies[0], 18), 2);
    EXPECT_EQ(ShortAt(replies[0], 20), 200);
    EXPECT_EQ(ShortAt(replies[0], 22), 640);
    // In their order: 134, 28, 30, the sample monster (66), the players of the map (68).
    std::vector<int> order;
    for (const Arrived& a : g_arrivedFieldRoad)
        if (a.id == 134 || a.id == 28 || a.id == 30 || a.id == 66 || a.id == 68) order.push_back(a.id);
    EXPECT_EQ(order, (std::vector<int>{134, 28, 30, 66, 68}));

    // The way back through the second stage's portal.
    const fixture::SamplePortal& west = fixture::SampleRunPortals()[1];
    SendWarp(west.toTheme, west.toStage, west.toX, west.toY);
    ASSERT_TRUE(ServeUntil(28, 2));
    EXPECT_EQ(ShortAt(Of(28)[1], 14), 1);
    EXPECT_EQ(ShortAt(Of(28)[1], 16), 1860);
    EXPECT_TRUE(Logged("warp to 1/1 at (1860, 640)"));
}

// The players' list after a warp names who stands on the target map: nobody on the second
// field, the second player again once the player is back on the first, its state entry (545)
// right after the list, as on the first entry.
TEST_F(SampleFieldRoadTest, TheWarpTargetsPlayersListNamesThePlayersStandingThere) {
    const fixture::SamplePortal& east = fixture::SampleRunPortals()[0];
    SendWarp(east.toTheme, east.toStage, east.toX, east.toY);
    ASSERT_TRUE(ServeUntil(28, 1));
    SendStageEntry(east.toTheme, east.toStage, east.toX, east.toY);
    ASSERT_TRUE(ServeUntil(68, 1));
    const fixture::SamplePortal& west = fixture::SampleRunPortals()[1];
    SendWarp(west.toTheme, west.toStage, west.toX, west.toY);
    ASSERT_TRUE(ServeUntil(28, 2));
    SendStageEntry(west.toTheme, west.toStage, west.toX, west.toY);
    ASSERT_TRUE(ServeUntil(68, 2));
    const auto lists = Of(68);
    EXPECT_EQ(ValueAt<int32_t>(lists[0], 12), 0) << "nobody on " << east.toTheme << "/" << east.toStage;
    ASSERT_EQ(ValueAt<int32_t>(lists[1], 12), 1);
    ASSERT_EQ(lists[1].size(), 16u + 268u);
    EXPECT_EQ(ValueAt<int32_t>(lists[1], 16), kStandingIndex);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(lists[1].data()) + 20), "Brisk");
    ASSERT_TRUE(ServeUntil(545, 1));
    std::vector<int> order;
    for (const Arrived& a : g_arrivedFieldRoad)
        if (a.id == 68 || a.id == 545) order.push_back(a.id);
    EXPECT_EQ(order, (std::vector<int>{68, 68, 545})) << "the state follows the list that names the player";
    const auto states = Of(545);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(ValueAt<int32_t>(states[0], 12), 1);
    EXPECT_EQ(ValueAt<int32_t>(states[0], 16), kStandingIndex);
}

TEST_F(SampleFieldRoadTest, AWarpToAMapTheSampleLacksGetsNoAnswer) {
    SendWarp(5, 5, 100, 100);
    // A good one after it: once its answer has come, the first request has been served.
    SendWarp(1, 2, 200, 640);
    ASSERT_TRUE(ServeUntil(28, 1));
    EXPECT_TRUE(Logged("warp request refused: map 5/5 is not in the sample world"));
    EXPECT_EQ(Of(134).size(), 1u) << "a warp reply for the good request only";
    const auto warps = Of(28);
    ASSERT_EQ(warps.size(), 1u);
    EXPECT_EQ(ShortAt(warps[0], 12), 1);
    EXPECT_EQ(ShortAt(warps[0], 14), 2);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "field request 133 (28 bytes)"), 2);
}

// An NPC's paid trip: the fare comes off the purse and the money message with what is left
// follows the player's entry; a second fare the purse no longer pays is refused with the warp
// reply of a refusal, and the purse keeps what it had.
TEST_F(SampleFieldRoadTest, APaidTripIsPaidFromThePurseAndOneItCannotPayIsRefused) {
    SendWarp(1, 1, 975, 1480, 1000);
    ASSERT_TRUE(ServeUntil(28, 1));
    SendStageEntry(1, 1, 975, 1480);
    ASSERT_TRUE(ServeUntil(68, 1));
    EXPECT_EQ(m_purse, 500);
    EXPECT_TRUE(Logged("warp to 1/1 at (975, 1480), fare 1000 paid, purse 500"));
    const auto money = Of(107);
    ASSERT_EQ(money.size(), 1u);
    ASSERT_EQ(money[0].size(), 28u);
    EXPECT_EQ(ValueAt<int64_t>(money[0], 12), 500);
    EXPECT_EQ(ValueAt<int64_t>(money[0], 20), 0);
    std::vector<int> order;
    for (const Arrived& a : g_arrivedFieldRoad)
        if (a.id == 134 || a.id == 28 || a.id == 30 || a.id == 107 || a.id == 66 || a.id == 68) order.push_back(a.id);
    EXPECT_EQ(order, (std::vector<int>{134, 28, 30, 107, 66, 68}));

    // The paid trip's own warp reply accepted it; the second one refuses.
    SendWarp(1, 2, 200, 640, 1000);
    ASSERT_TRUE(ServeUntil(134, 2));
    EXPECT_EQ(ValueAt<int32_t>(Of(134)[0], 12), 1);
    const Bytes refusal = Of(134)[1];
    ASSERT_EQ(refusal.size(), 24u);
    EXPECT_NE(ValueAt<int32_t>(refusal, 12), 1) << "not accepted";
    EXPECT_EQ(ShortAt(refusal, 16), 1);
    EXPECT_EQ(ShortAt(refusal, 18), 2);
    EXPECT_EQ(m_purse, 500);
    EXPECT_TRUE(Logged("warp request refused: the fare of 1000 is more than the purse of 500"));
    EXPECT_EQ(Of(28).size(), 1u) << "no warp answer for the refused trip";
    EXPECT_EQ(Of(107).size(), 1u);
}

// A blade bought from the pedlar comes into the first page and its price off the purse: the
// money message says what is left, in the 28 bytes of its record (money and bonus).
TEST_F(SampleFieldRoadTest, APedlarsSaleIsPaidWithAMoneyMessageOfItsRecordsSize) {
    fixture::SampleEquipMoves page1(fixture::SampleEquipment(), {});
    int64_t purse = 1500;
    fixture::SampleStoreServer store(page1, purse);
    const fixture::StoreArticleRow blade = fixture::SampleStoreArticles().front();
    PKT_965 buy;
    buy.Init();
    buy.Set<int32_t>(12, fixture::SampleStoreLists().front().key);
    buy.Set<int32_t>(16, blade.key);
    buy.Set<int32_t>(20, 1);
    g_FieldServer.SendReq965(buy.Data());
    std::vector<std::string> lines;
    ASSERT_TRUE(fixture::PumpMessagesUntil(
        [&] {
            for (std::string& line : store.Serve(peer)) lines.push_back(std::move(line));
            return !Of(107).empty();
        },
        5000));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("into page 1"), std::string::npos) << lines[0];
    EXPECT_EQ(purse, 1500 - blade.price);
    const Bytes money = Of(107).front();
    ASSERT_EQ(money.size(), 28u);
    EXPECT_EQ(ValueAt<int64_t>(money, 12), 1500 - blade.price);
    EXPECT_EQ(ValueAt<int64_t>(money, 20), 0) << "no bonus";
}

}  // namespace
