#pragma once
// The local field server's side of a trade the sample player asks of the second player (Brisk),
// and of the player's look at it. The player menu's ask for the player's information (566) is
// answered with the menu's record (567). A trade asked (146) of the second player is accepted
// (147, result 1) and the second player puts its offer on the table (154: potions, no money).
// The player's readiness (148) is matched by the second player's (148 back) and the trade
// window's OK button follows (147, result 2); the player's confirmation (149) is matched too
// (149 back) and the trade completes (152) with the offered potions on the player's page 3.
// A cancel (150) ends the trade; the client has closed its window already, so nothing answers.
// What the player offers (153) is not taken on: its answer would name the item at the page and
// cell, which this server does not keep.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/ProtocolPeers.h"

namespace fixture {

class LoopbackFieldPeer;
class SampleInventoryServer;

// What the second player offers: the sample's red potions.
constexpr int32_t kSampleTradeOfferItem = 8810001;
constexpr int16_t kSampleTradeOfferCount = 3;

// The trade contents (154): side A the player with nothing, side B the partner with its offer.
PeerBytes SampleTradeContents(int32_t player, int32_t partner);

class SampleTradeServer {
public:
    SampleTradeServer(int32_t player, int32_t partner, SampleInventoryServer& inventory)
        : m_player(player), m_partner(partner), m_inventory(inventory) {}
    // One line per trade request seen since the last call.
    std::vector<std::string> Serve(LoopbackFieldPeer& field);
    bool Open() const { return m_open; }

private:
    int32_t m_player, m_partner;
    SampleInventoryServer& m_inventory;
    bool m_open = false, m_ready = false;
    size_t m_seen = 0;
};

}  // namespace fixture
