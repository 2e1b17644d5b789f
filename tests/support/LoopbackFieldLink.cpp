/*
 * Connects the global field server object to a loopback peer and picks the recorded requests by
 * id.
 */
#include "support/LoopbackFieldLink.h"

#include <cstring>

#include "net/CFieldServer.h"
#include "support/FieldMessages.h"

namespace fixture {

bool LoopbackFieldLink::Open() {
    // The flag is cleared first, so that Connect starts from the unconnected state.
    g_FieldServer.SetConnected(0);
    if (g_FieldServer.Connect(LoopbackFieldPeer::Ip(), field.PortText().c_str()) != 1) return false;
    if (!field.WaitClients(1, 2000)) return false;
    StartFieldCounter();
    return true;
}

void LoopbackFieldLink::Close() {
    g_FieldServer.Close();
    g_FieldServer.SetConnected(1);
}

std::vector<std::vector<uint8_t>> LoopbackFieldLink::Sent(uint16_t id, size_t total) {
    // A timeout isn't reported: the result then holds the matches that did arrive.
    field.WaitRequests(total, 3000);
    std::vector<std::vector<uint8_t>> out;
    for (const ClientRequest& r : field.Requests()) {
        uint16_t got = 0;
        // The id is the two bytes at offset 2; a shorter packet counts as id 0.
        if (r.packet.size() >= 4) std::memcpy(&got, r.packet.data() + 2, 2);
        if (got == id) out.push_back(r.packet);
    }
    return out;
}

}  // namespace fixture
