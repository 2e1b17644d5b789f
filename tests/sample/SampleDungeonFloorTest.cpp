// The local field server's sample dungeon, end to end: the client's ranking request (844) is
// answered with the sample ranking (845); the token window's choice (846) warps the player onto
// the sample floor, where the dungeon's states and clocks follow; a warp elsewhere ends the run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "features/CInfinityDungeon.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/FieldMessageTable.h"
#include "support/FieldSessionTest.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/SampleDungeonFloor.h"
#include "support/SampleWorld.h"

namespace {

using Bytes = std::vector<uint8_t>;
std::vector<std::pair<int, Bytes>> g_arrivedDungeonFloor;

// Records what reaches the dispatcher; only the connection start is handled.
void RecordDungeonFloor(int id, const uint8_t* packet, int received) {
    g_arrivedDungeonFloor.push_back({id, Bytes(packet, packet + received)});
    if (id == 20) HandleFieldPacket(id, packet, received);
}

int32_t IntAtFloor(const Bytes& b, size_t at) {
    int32_t v = 0;
    if (b.size() >= at + 4) std::memcpy(&v, b.data() + at, 4);
    return v;
}

class SampleDungeonFloorTest : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetMyInfoState();
        m_savedHooks = g_FieldServerHooks;
        g_FieldServerHooks.dispatch = RecordDungeonFloor;
        g_arrivedDungeonFloor.clear();
        Start();
    }
    void TearDown() override {
        FieldSessionTest::TearDown();
        g_FieldServerHooks = m_savedHooks;
        g_arrivedDungeonFloor.clear();
        fixture::ResetMyInfoState();
    }
    bool ServeUntil(int id, size_t count) {
        return fixture::PumpMessagesUntil(
            [&] {
                m_floor.Serve(peer);
                return Of(id).size() >= count;
            },
            5000);
    }
    static std::vector<Bytes> Of(int id) {
        std::vector<Bytes> out;
        for (const auto& a : g_arrivedDungeonFloor)
            if (a.first == id) out.push_back(a.second);
        return out;
    }

    FieldServerHooks m_savedHooks;
    fixture::WorldEntryPlan m_plan;
    fixture::SampleDungeonFloor m_floor{m_plan};
};

TEST_F(SampleDungeonFloorTest, TheRankingAndTheChoiceLeadOntoTheSampleFloorWhereTheRunPlays) {
    EXPECT_TRUE(fixture::IsSampleRunMap(fixture::kSampleDungeonTheme, fixture::kSampleDungeonStage));
    EXPECT_TRUE(CInfinityDungeon::IsDungeonMap(fixture::kSampleDungeonTheme, fixture::kSampleDungeonStage));
    g_InfinityDungeon.RequestRanking();
    ASSERT_TRUE(ServeUntil(845, 1));
    ASSERT_EQ(Of(845)[0].size(), 1680u);
    EXPECT_EQ(IntAtFloor(Of(845)[0], 16 + 24), 3) << "the own best floor";
    EXPECT_FALSE(m_floor.Running());

    uint8_t choice[16];
    ASSERT_TRUE(InitRecord(846, choice, sizeof choice));
    choice[12] = 1;
    g_FieldServer.Send(choice, sizeof choice);
    ASSERT_TRUE(ServeUntil(28, 1));
    const Bytes warp = Of(28).at(0);
    int16_t theme = 0;
    std::memcpy(&theme, warp.data() + 12, 2);
    EXPECT_EQ(theme, fixture::kSampleDungeonTheme);
    // The player's entry waits for the stage-entry request: a ranking asked for now comes back
    // after whatever the server sent before it, and nothing of the entry is among that.
    g_InfinityDungeon.RequestRanking();
    ASSERT_TRUE(ServeUntil(845, 2));
    EXPECT_TRUE(Of(30).empty()) << "the entry came before the stage-entry request";
    EXPECT_TRUE(Of(818).empty()) << "the run started before the player is on the floor";
    EXPECT_FALSE(m_floor.Running());
    PKT_STAGE_ENTER_REQ entry;
    entry.Init();
    entry.Set<int32_t>(12, welcome.playerIndex);
    entry.Set<int16_t>(16, fixture::kSampleDungeonTheme);
    entry.Set<int16_t>(18, fixture::kSampleDungeonStage);
    entry.Set<int16_t>(20, 200);
    entry.Set<int16_t>(22, 640);
    g_FieldServer.SendReq29(entry.Data());
    ASSERT_TRUE(ServeUntil(30, 1));
    EXPECT_TRUE(m_floor.Running());
    // The title, the banner and play, with the clocks once a second.
    ASSERT_TRUE(ServeUntil(818, 3));
    std::vector<int32_t> states;
    for (const Bytes& s : Of(818)) states.push_back(IntAtFloor(s, 12));
    EXPECT_EQ(states, (std::vector<int32_t>{1, 2, 3}));
    const std::vector<Bytes> clocks = Of(819);
    ASSERT_GE(clocks.size(), 8u);
    EXPECT_EQ(IntAtFloor(clocks[0], 12), 1);
    EXPECT_EQ(IntAtFloor(clocks[0], 24), 300);
    EXPECT_EQ(IntAtFloor(clocks[5], 20), 5);
    EXPECT_EQ(IntAtFloor(clocks[5], 24), 295);

    // Walking out through the floor's portal ends the run.
    PKT_WARP_REQ r;
    r.Init();
    r.Set<int16_t>(12, 1);
    r.Set<int16_t>(14, 1);
    r.Set<int16_t>(16, 1860);
    r.Set<int16_t>(18, 640);
    r.Set<int32_t>(24, 1);
    g_FieldServer.SendWarpReq(r.Data());
    ASSERT_TRUE(ServeUntil(818, 4));
    EXPECT_EQ(IntAtFloor(Of(818).back(), 12), 7);
    EXPECT_FALSE(m_floor.Running());
}

}  // namespace
