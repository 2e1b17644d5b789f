/*
 * Polls the peer's recorded requests instead of being called back: a position kept between calls
 * marks how far it has read, so a request is looked at once, however often Serve runs.
 */
#include "support/SampleMallServer.h"

#include <cstdint>

#include "net/GameHeader.h"
#include "support/FieldPeer.h"
#include "support/SaleGroupWriter.h"

namespace fixture {

namespace {
constexpr uint16_t kSaleListRequest = 587;
constexpr size_t kSaleListRequestSize = 12;
}  // namespace

std::vector<std::string> SampleMallServer::Serve(LoopbackFieldPeer& peer) {
    std::vector<std::string> log;
    const std::vector<ClientRequest> all = peer.Requests();
    // The position also moves past skipped requests and failed sends, so a failure is logged once,
    // not retried.
    for (; m_seen < all.size(); ++m_seen) {
        const std::vector<uint8_t>& p = all[m_seen].packet;
        if (p.size() != kSaleListRequestSize || ReadGameHeader(p.data()).wId != kSaleListRequest) continue;
        log.push_back(peer.SendMessage(SampleSaleGroupsPacket(), true) ? "mall: sale groups sent"
                                                                        : "mall: the sale groups could not be sent");
    }
    return log;
}

}  // namespace fixture
