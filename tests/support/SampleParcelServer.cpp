/*
 * Turns the parcel requests a loopback field peer has newly received into hex log lines and
 * answers the list request, 722, with message 720. The answer is built from SampleParcels each
 * time, so a take (721) is logged but does not shorten the next list. The place reached in the
 * peer's packets is kept in m_nSeen between calls, so one server object belongs with one peer.
 */
#include "support/SampleParcelServer.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"

namespace fixture {

static_assert(std::char_traits<char>::length(kSampleParcelLongSender) == kParcelSenderFieldBytes,
              "the trader's name fills the sender field");

std::vector<ParcelSample> SampleParcels() {
    ParcelSample blade;
    blade.itemId = 8100001;
    blade.sender = "Brisk";
    // Sent with some gold, on the first day of 2026 (12:00 UTC).
    blade.amount = kSampleParcelGold;
    blade.sentAt = 1767268800;
    ParcelSample ring;
    ring.itemId = 8410005;
    ring.sender = kSampleParcelLongSender;
    ring.amount = 1250;
    // One day after the blade: 1767268800 + 86400.
    ring.sentAt = 1767355200;
    return {blade, ring};
}

std::vector<std::string> SampleParcelServer::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> lines;
    // The sequence word (header bytes 8-11) counts the connection's requests; it is logged zeroed.
    for (const PeerBytes& r : field.TakeNewPackets(m_nSeen)) {
        const int id = FieldPacketId(r);
        if (id != 631 && id != 719 && id != 721 && id != 722) continue;
        std::string line = "parcel request " + std::to_string(id) + ":";
        for (uint8_t b : r) {
            // Exactly a space, two hex digits and the terminating null.
            char hex[4];
            std::snprintf(hex, sizeof hex, " %02x", b);
            line += hex;
        }
        lines.push_back(line);
        if (id == 722) field.SendMessage(GamePacket(720, ParcelListBody(SampleParcels())), true);
    }
    return lines;
}

}  // namespace fixture
