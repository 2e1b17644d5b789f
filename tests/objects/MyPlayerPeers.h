#pragma once
// The local player with one loopback peer on its map: the own player and the peer on map
// (3, 7), the server's UDP address a loopback socket and the field connection marked up.
#include <gtest/gtest.h>

#include <vector>

#include "net/CUdpClient.h"
#include "net/PeerTable.h"
#include "objects/MyPlayerFixture.h"
#include "support/UdpPeers.h"
#include "ui/DisplaySelections.h"

namespace mpfix {

constexpr int kMe = 77;

inline uint16_t IdOf(const fixture::Datagram& d) { return static_cast<uint16_t>(d[2] | d[3] << 8); }

// The own player and one peer on map (3, 7), the server's UDP address a loopback socket and
// the field connection marked up.
class MyPlayerOnPeers : public MyPlayerWorld {
protected:
    MyPlayerOnPeers() : peers(1, 10, 3, 7) {
        m_savedHooks = g_UdpGame;
        g_UdpGame.myPlayer = [](int* state) {
            if (state) *state = 0;
            return true;
        };
        EXPECT_TRUE(fixture::OpenUdpSession(kMe, 3, 7, peers));
        Settle();
    }
    ~MyPlayerOnPeers() override {
        fixture::CloseUdpSession();
        g_nDisplaySelection2 = -1;
        g_UdpGame = m_savedHooks;
    }
    std::vector<fixture::Datagram> PeerGot() { return peers.Peer(0).All(150); }
    std::vector<fixture::Datagram> ServerGot() { return peers.Server().All(150); }
    static std::vector<uint16_t> Ids(const std::vector<fixture::Datagram>& ds) {
        std::vector<uint16_t> ids;
        for (const fixture::Datagram& d : ds) ids.push_back(IdOf(d));
        return ids;
    }
    UdpGameHooks m_savedHooks;
    fixture::UdpPeerMap peers;
};

}  // namespace mpfix
