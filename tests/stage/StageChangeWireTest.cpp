// What a warp tells the servers, as the UDP server's loopback socket and the loopback field
// server receive it: the UDP registration, the arrival notice three times with pauses of 10, 10
// and 100 ms (five times at 10 ms with the repeat switch on a PvP map), then the stage-entry
// request, and request 757 on theme 64 stage 96. The pauses run on the change's worker and the virtual clock, so they are
// checked without waiting on the clock.
#include "StageChangeFixture.h"

#include <algorithm>

#include "net/PacketSeq.h"
#include "platform/Clock.h"
#include "support/UdpPeers.h"

using changefix::kMe;
using changefix::Le;

namespace {

class StageChangeWire : public changefix::StageChange {
protected:
    void SetUp() override {
        StageChange::SetUp();
        Start();
        g_nMyPlayerIndex = kMe;  // the welcome gave its own index
    }
    void TearDown() override {
        stage->WaitStageArrivalReport();
        fixture::CloseUdpSession();
        plat::clock::UseVirtualClock(false);
        StageChange::TearDown();
    }
    // Warps to (theme, stage) from the map of the same pair, as the warp order does, and
    // returns once everything of the report has gone out.
    void Warp(int theme, int stage_, int x, int y, fixture::UdpPeerMap& peers) {
        WriteMap(theme, stage_);
        ASSERT_TRUE(fixture::OpenUdpSession(kMe, theme, stage_, peers));
        g_nTheme = theme, g_nStage = stage_;
        plat::clock::UseVirtualClock(true, 50000);
        stage->ChangeStage(theme, stage_, x, y);
        stage->WaitStageArrivalReport();
    }
    std::vector<fixture::ClientRequest> RequestsOf(uint16_t id, size_t atLeast) {
        EXPECT_TRUE(peer.WaitRequests(atLeast, 3000));
        std::vector<fixture::ClientRequest> out;
        for (const fixture::ClientRequest& r : peer.Requests())
            if (r.packet.size() >= 4 && (r.packet[2] | (r.packet[3] << 8)) == id) out.push_back(r);
        return out;
    }
    static std::vector<uint32_t> Gaps(const std::vector<uint32_t>& stamps) {
        std::vector<uint32_t> gaps;
        for (size_t i = 1; i < stamps.size(); ++i) gaps.push_back(stamps[i] - stamps[i - 1]);
        return gaps;
    }
    static std::vector<uint8_t> Notice() {
        return Le({{0x0105, 2}, {36, 2}, {16, 2}, {313, 2}, {kMe, 4}, {kMe, 4}});
    }
};

}  // namespace

TEST_F(StageChangeWire, AWarpSendsThreeNoticesThenTheStageEntryRequest) {
    fixture::UdpPeerMap peers(1, 10, 5, 2);
    const uint32_t seq = g_PacketSeq;  // the request carries the counter it was built with
    Warp(5, 2, 300, 400, peers);
    // The registration first (the same 16 bytes as a notice), then the three notices.
    const auto notices = peers.Server().All(300);
    ASSERT_EQ(notices.size(), 4u);
    for (const auto& n : notices) EXPECT_EQ(n, Notice());
    // Each send is stamped before its pause: 10, 10 and 100 ms apart, the request last.
    EXPECT_EQ(Gaps(stage->m_ArrivalReport.SentMs()), (std::vector<uint32_t>{10, 10, 100}));

    const auto enter = RequestsOf(29, 1);
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(enter[0].packet, Le({{0x0105, 2}, {29, 2}, {24, 2}, {314, 2}, {seq, 4}, {kMe, 4}, {5, 2},
                                   {2, 2}, {300, 2}, {400, 2}}));
    EXPECT_TRUE(RequestsOf(757, 0).empty());
    EXPECT_FALSE(peer.StreamBroken());
}

TEST_F(StageChangeWire, WithTheRepeatSwitchOnAPvPMapFiveNoticesGoTenMsApart) {
    g_byUdpRepeatSwitch = 1;
    fixture::UdpPeerMap peers(1, 10, 10, 21);  // theme 10 stage 21 allows PvP
    Warp(10, 21, 120, 80, peers);
    const auto notices = peers.Server().All(300);
    ASSERT_EQ(notices.size(), 1u + 5u) << "the registration, then five notices";
    for (const auto& n : notices) EXPECT_EQ(n, Notice());
    EXPECT_EQ(Gaps(stage->m_ArrivalReport.SentMs()), (std::vector<uint32_t>{10, 10, 10, 10, 10}));
    ASSERT_EQ(RequestsOf(29, 1).size(), 1u);
}

TEST_F(StageChangeWire, TheSwitchAloneOrPvPAloneKeepsThreeNotices) {
    struct Case {
        uint8_t repeat;
        int theme, stage;
    } cases[] = {{1, 5, 2}, {0, 10, 21}};
    for (const Case& c : cases) {
        g_byUdpRepeatSwitch = c.repeat;
        fixture::UdpPeerMap peers(1, 10, c.theme, c.stage);
        stage->m_bChangingStage = 0;
        Warp(c.theme, c.stage, 120, 80, peers);
        EXPECT_EQ(peers.Server().All(300).size(), 1u + 3u) << c.theme << ": the registration, then three notices";
        fixture::CloseUdpSession();
        plat::clock::UseVirtualClock(false);
    }
}

TEST_F(StageChangeWire, OnTheme64Stage96Request757FollowsTheStageEntry) {
    fixture::UdpPeerMap peers(1, 10, 64, 96);
    Warp(64, 96, 300, 400, peers);
    const auto requests = RequestsOf(757, 2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].packet, Le({{0x0105, 2}, {757, 2}, {24, 2}, {1042, 2}, {0, 4}, {0, 4}, {0, 4}, {255, 1},
                                      {0, 3}}));
    // In order: the stage entry first.
    const auto all = peer.Requests();
    auto at = [&](uint16_t id) {
        return std::find_if(all.begin(), all.end(), [id](const fixture::ClientRequest& r) {
            return r.packet.size() >= 4 && (r.packet[2] | (r.packet[3] << 8)) == id;
        });
    };
    EXPECT_LT(at(29), at(757));
}

// The notices leave from the worker; the field request waits for the main thread, whatever the
// worker has done meanwhile, so the field connection is never used from two threads.
TEST_F(StageChangeWire, TheStageEntryRequestLeavesOnlyFromTheMainThread) {
    fixture::UdpPeerMap peers(1, 10, 5, 2);
    WriteMap(5, 2);
    ASSERT_TRUE(fixture::OpenUdpSession(kMe, 5, 2, peers));
    g_nTheme = 5, g_nStage = 2;
    plat::clock::UseVirtualClock(true, 50000);
    stage->ChangeStage(5, 2, 300, 400);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(peers.Server().Next(3000).has_value()) << i;
    for (const fixture::ClientRequest& r : peer.Requests()) EXPECT_NE(r.packet[2], 29);
    stage->WaitStageArrivalReport();
    EXPECT_EQ(RequestsOf(29, 1).size(), 1u);
}
