// The UDP client's hot paths: the peer scan of Broadcast over the 2,000 records (nobody on
// the own map), a broadcast to 250 loopback peers, and the dispatch of one received move;
// beside a plain read of the same 2,000 in-use words and a sendto of the same datagram.
#include <benchmark/benchmark.h>
#include <arpa/inet.h>

#include <cstring>
#include <vector>

#include "core/PlayerIndex.h"
#include "net/CUdpClient.h"
#include "net/CUserData.h"
#include "net/PeerTable.h"
#include "support/UdpPeers.h"

namespace {

constexpr int kMe = 0;

bool MyPlayer(int* state) {
    if (state) *state = 0;
    return true;
}
void Apply(const UdpMessageRow&, const uint8_t* record) { benchmark::DoNotOptimize(record); }

struct World {
    World() {
        g_UdpGame = UdpGameHooks{MyPlayer, nullptr, Apply};
        g_nMyPlayerIndex = kMe;
        SetPeer(kMe, "127.0.0.1", "127.0.0.1", u"me", u"", 0, 1, 1);
    }
    ~World() {
        g_UdpClient.Close();
        ResetAllPeers();
        g_nPeerCount = 0;
        g_nMyPlayerIndex = -1;
        g_UdpGame = UdpGameHooks{};
    }
};

void PlainScanOf2000Records(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        int n = 0;
        for (const CUserData& u : g_UserData) n += u.m_nInUse != 0;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(PlainScanOf2000Records);

// Every record in use, on another stage: the scan sends nothing, then the local dispatch.
void BroadcastScanOf2000Records(benchmark::State& state) {
    World w;
    for (int i = 1; i < kUserDataCount; ++i) SetPeer(i, "127.0.0.1", "127.0.0.1", u"p", u"", htons(9), 1, 2);
    const fixture::Datagram ping = fixture::UdpMessage(48, 16, kMe);
    for (auto _ : state) g_UdpClient.Broadcast(ping.data(), static_cast<int>(ping.size()));
}
BENCHMARK(BroadcastScanOf2000Records);

void SendtoOfOneDatagram(benchmark::State& state) {
    World w;
    fixture::UdpSocketPeer from, to;
    const fixture::Datagram move = fixture::UdpMessage(39, 48, kMe);
    for (auto _ : state) benchmark::DoNotOptimize(from.SendTo(to.Port(), move));
}
BENCHMARK(SendtoOfOneDatagram);

void BroadcastTo250LoopbackPeers(benchmark::State& state) {
    World w;
    g_UdpClient.Open();
    fixture::UdpPeerMap map(250, 1, 1, 1);
    const fixture::Datagram move = fixture::UdpMessage(39, 48, kMe);
    for (auto _ : state) g_UdpClient.Broadcast(move.data(), static_cast<int>(move.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 250);
}
BENCHMARK(BroadcastTo250LoopbackPeers)->Unit(benchmark::kMicrosecond);

void DispatchOfAReceivedMove(benchmark::State& state) {
    World w;
    SetPeer(7, "127.0.0.2", "10.0.0.7", u"p", u"", htons(9000), 1, 1);
    fixture::Datagram move = fixture::UdpMessage(39, 48, 7);
    plat::net::SockAddr4 from;
    from.address = inet_addr("127.0.0.2");
    from.port = htons(9000);
    for (auto _ : state) g_UdpClient.Dispatch(move.data(), static_cast<int>(move.size()), from, "127.0.0.2");
}
BENCHMARK(DispatchOfAReceivedMove);

}  // namespace

BENCHMARK_MAIN();
