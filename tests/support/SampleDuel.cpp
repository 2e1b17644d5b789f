/*
 * Answers new duel requests from the field peer: one aimed at the configured partner is declined,
 * one aimed at anyone else only yields a log line.
 */
#include "support/SampleDuel.h"

#include <cstring>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"

namespace fixture {

namespace {
constexpr int kDuelAsk = 164, kDuelAnswer = 165;
}  // namespace

std::vector<std::string> SampleDuelServer::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> lines;
    for (const PeerBytes& r : field.TakeNewPackets(m_seen)) {
        // The asked player's id lies in bytes 12 to 15, so the size check also keeps the copy
        // below inside the packet.
        if (FieldPacketId(r) != kDuelAsk || r.size() != 16) continue;
        int32_t asked = 0;
        std::memcpy(&asked, r.data() + 12, 4);
        if (asked != m_partner) {
            lines.push_back("duel asked of player " + std::to_string(asked) + ": nobody answers");
            continue;
        }
        // The answering player, then its answer: no.
        PeerBytes body(20 - 12, 0);
        // Only the first four of the eight body bytes are filled; the zeros after them are the
        // answer.
        std::memcpy(body.data(), &m_partner, 4);
        field.SendMessage(GamePacket(kDuelAnswer, body));
        lines.push_back("duel asked of player " + std::to_string(asked) + ": declined");
    }
    return lines;
}

}  // namespace fixture
