/*
 * Connects two game clients through two field connections and two UDP sockets. Serve first notices
 * changed connections, then introduces the players once both are in the world, then passes
 * datagrams and finally the board records, so an introduction made in a call already counts for
 * the records handled in it. Per-side arrays are indexed 0 and 1, and 1 - i is always the other
 * side. The learned ports, the introduction flag and the passed count belong to one pair of
 * connections and are reset together.
 */
#include "support/SampleBoardRelay.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <utility>

#include "net/GameHeader.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"

namespace fixture {

namespace {

constexpr uint16_t kBoardRecord = 396, kBoardResult = 398;
constexpr size_t kBoardRecordSize = 256, kBoardResultSize = 20, kSampleBoardRelayHeader = 12;
constexpr int32_t kNoOne = -1, kLeave = 444;

// Does no bounds check: callers must have checked the packet's size first.
int32_t At32Relay(const std::vector<uint8_t>& p, size_t at) {
    int32_t v;
    std::memcpy(&v, p.data() + at, 4);
    return v;
}

}  // namespace

SampleBoardRelay::SampleBoardRelay(BoardRelaySide a, BoardRelaySide b) : m_side{std::move(a), std::move(b)} {
    for (int i = 0; i < kSides; ++i) {
        m_udp[i] = std::make_unique<UdpSocketPeer>(kShownAddress[i]);
        PeerAddress& at = m_side[i].shown.address;
        const uint32_t host = m_udp[i]->Address();
        // The address is in host order, so its highest byte goes first: 0x7F000003 becomes 127, 0,
        // 0, 3. The same four bytes serve as public and local address.
        for (uint8_t* ip : {at.publicIp, at.localIp})
            for (int k = 0; k < 4; ++k) ip[k] = static_cast<uint8_t>(host >> (24 - 8 * k));
        at.portNet = NetPort(m_udp[i]->Port());
    }
}

void SampleBoardRelay::PassDatagrams(std::vector<std::string>& log) {
    uint8_t buffer[4096];
    for (int i = 0; i < kSides; ++i) {
        // What reaches the socket standing for side i was sent by the other side's client.
        const int sender = 1 - i;
        sockaddr_in from{};
        socklen_t size = sizeof from;
        ssize_t n;
        // MSG_DONTWAIT makes the call fail once nothing is waiting, so the loop drains the socket
        // without blocking Serve.
        while ((n = ::recvfrom(m_udp[i]->Socket(), buffer, sizeof buffer, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from),
                               &size)) > 0) {
            // recvfrom overwrites the size with the length of the address it stored, so it is
            // restored before the next call.
            size = sizeof from;
            const uint16_t port = ntohs(from.sin_port);
            if (m_clientPort[sender] != port) {
                m_clientPort[sender] = port;
                log.push_back("board relay: player " + std::to_string(m_side[sender].index) + " sends from UDP port " +
                              std::to_string(port));
            }
            // On to side i's client, from the socket the sender's player is shown at.
            if (m_clientPort[i] && m_udp[sender]->SendTo(m_clientPort[i], buffer, static_cast<size_t>(n)) &&
                m_nPassed++ == 0)
                log.push_back("board relay: the players' datagrams pass between them");
        }
    }
}

std::vector<std::string> SampleBoardRelay::Serve(bool aInWorld, bool bInWorld) {
    std::vector<std::string> log;
    // A client that came again is a new pair: what the old connection said is history.
    for (int i = 0; i < kSides; ++i) {
        const int clients = m_side[i].field->ClientCount();
        // The stored counts start at 0, so a first connection takes this path too. A change on one
        // side clears the ports and introduction of both, and both players are shown again.
        if (clients != m_clients[i]) {
            m_clients[i] = clients;
            // Requests recorded up to now on this side are skipped and never relayed.
            m_seen[i] = m_side[i].field->Requests().size();
            m_introduced = false;
            m_clientPort[0] = m_clientPort[1] = 0;
            m_nPassed = 0;
        }
    }
    if (!m_introduced && aInWorld && bInWorld) {
        // The second send is tried only if the first succeeds. On failure the flag stays false, so
        // the next call with both in the world tries again and logs again.
        m_introduced = m_side[0].field->SendMessage(PlayersOnMapPacket({m_side[1].shown})) &&
                       m_side[1].field->SendMessage(PlayersOnMapPacket({m_side[0].shown}));
        log.push_back(m_introduced ? "board relay: the two players see each other"
                                   : "board relay: the players could not be shown to each other");
    }
    PassDatagrams(log);
    for (int i = 0; i < kSides; ++i) {
        BoardRelaySide& from = m_side[i];
        BoardRelaySide& to = m_side[1 - i];
        const std::vector<ClientRequest> all = from.field->Requests();
        for (; m_seen[i] < all.size(); ++m_seen[i]) {
            const std::vector<uint8_t>& p = all[m_seen[i]].packet;
            if (p.size() < kSampleBoardRelayHeader) continue;
            const uint16_t id = ReadGameHeader(p.data()).wId;
            if (id == kBoardResult && p.size() == kBoardResultSize) {
                // The result is a signed 16-bit value, low byte first: bytes FF FF are logged as
                // -1.
                log.push_back("board relay: player " + std::to_string(from.index) + " reports result " +
                              std::to_string(static_cast<int16_t>(p[16] | p[17] << 8)));
                continue;
            }
            if (id != kBoardRecord || p.size() != kBoardRecordSize) continue;
            const int32_t sender = At32Relay(p, 12), receiver = At32Relay(p, 16), command = At32Relay(p, 20);
            if (sender != from.index) {
                log.push_back("board relay: a record of player " + std::to_string(from.index) + " claims sender " +
                              std::to_string(sender) + ", dropped");
                continue;
            }
            // The 12-byte header is cut off because GamePacket is given a body alone; packet
            // offset 16, the receiver, is therefore body offset 4.
            std::vector<uint8_t> body(p.begin() + kSampleBoardRelayHeader, p.end());
            // Only the leave may come addressed to no one, and its receiver is rewritten to the
            // other player's index. Any other receiver mismatch is skipped without a log line.
            if (receiver == kNoOne && command == kLeave) {
                const int32_t other = to.index;
                std::memcpy(body.data() + 4, &other, 4);
            } else if (receiver != to.index) {
                continue;
            }
            // Checked after the receiver, so only records really meant for the other player are
            // logged as too early.
            if (!m_introduced) {
                log.push_back("board relay: command " + std::to_string(command) + " before both are in, dropped");
                continue;
            }
            const bool sent = to.field->SendMessage(GamePacket(kBoardRecord, body));
            log.push_back("board relay: command " + std::to_string(command) + " from " + std::to_string(from.index) +
                          (sent ? " passed to " : " could not reach ") + std::to_string(to.index));
        }
    }
    return log;
}

}  // namespace fixture
