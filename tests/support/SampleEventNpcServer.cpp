/*
 * Walks the requests the peer has recorded and answers those meant for the event NPC. The position
 * stays in m_seen between calls, so a request is handled once as long as the peer's list only
 * grows.
 */
#include "support/SampleEventNpcServer.h"

#include <cstdint>

#include "net/GameHeader.h"
#include "support/FieldPeer.h"
#include "support/SampleEventNpc.h"

namespace fixture {

namespace {
constexpr uint16_t kEventButtonRequest = 506, kAttendancePageRequest = 956, kAttendanceConfirm = 853;
constexpr size_t kHeaderOnly = 12;
}  // namespace

std::vector<std::string> SampleEventNpcServer::Serve(LoopbackFieldPeer& peer) {
    std::vector<std::string> log;
    const std::vector<ClientRequest> all = peer.Requests();
    for (; m_seen < all.size(); ++m_seen) {
        const std::vector<uint8_t>& p = all[m_seen].packet;
        // Checked before the header is read, so ReadGameHeader has its 12 bytes; a request with a
        // body is skipped whatever its id.
        if (p.size() != kHeaderOnly) continue;
        const uint16_t id = ReadGameHeader(p.data()).wId;
        if (id == kEventButtonRequest || id == kAttendancePageRequest) {
            const bool sent = peer.SendMessage(SampleAttendanceListPacket(), true);
            log.push_back(sent ? "event NPC: the attendance list sent" : "event NPC: the attendance list could not be sent");
        } else if (id == kAttendanceConfirm) {
            log.push_back("event NPC: today's attendance marked");
        }
    }
    return log;
}

}  // namespace fixture
