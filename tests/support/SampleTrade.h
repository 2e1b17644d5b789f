#pragma once
// The local field server's side of a trade the sample player asks of the second player (Brisk),
// and of the player's look at it. The player menu's ask for the player's information (566) is
// answered with the menu's record (567). A trade asked (146) of the second player is accepted
// (147, result 1) and the second player puts its offer on the table (154: potions, no money).
// What the player offers (153: a cell of the consumables page and a count, or page and cell 100
// and a sum of money) is checked against what the player holds: an item the player has, a cell
// not on the table yet, a sum the purse covers, is put on the player's side and the table goes to
// the client again (154); any other offer, and every offer once the player is ready, is logged
// and left unanswered. The player's readiness (148) is matched by the second player's (148 back)
// and the trade window's OK button follows (147, result 2); the player's confirmation (149) is
// matched too (149 back) and the trade completes (152): what the player offered leaves the
// consumables page and the purse, the second player's potions come onto the page, and the page
// (104) and, when money went, the purse (107) go to the client. A cancel (150) ends the trade;
// the client has closed its window already, so nothing answers.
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

class SampleTradeServer {
public:
    // `purse` is the player's money, shared with the other parts of the server that take it; with
    // none, every money offer is refused.
    SampleTradeServer(int32_t player, int32_t partner, SampleInventoryServer& inventory, int64_t* purse = nullptr)
        : m_player(player), m_partner(partner), m_inventory(inventory), m_purse(purse) {}
    // One line per trade request seen since the last call.
    std::vector<std::string> Serve(LoopbackFieldPeer& field);
    bool Open() const { return m_open; }

private:
    // A cell of the consumables page the player put on the table, and how many of its items.
    struct Offered {
        int16_t slot;
        int32_t id;
        int16_t count;
    };
    std::string TakeOffer(LoopbackFieldPeer& field, const PeerBytes& request);
    void Complete(LoopbackFieldPeer& field, std::vector<std::string>& lines);
    // The trade contents (154): side A the player with its offer, side B the partner with its own.
    PeerBytes Contents() const;

    int32_t m_player, m_partner;
    SampleInventoryServer& m_inventory;
    int64_t* m_purse;
    bool m_open = false, m_ready = false;
    std::vector<Offered> m_offered;
    int32_t m_money = 0;
    size_t m_seen = 0;
};

}  // namespace fixture
