#pragma once
// The field connection of the stage rules' request tests: the real connection to a loopback
// field server for the test's life, and the requests that server took, byte for byte.
#include <cstdint>
#include <vector>

#include "net/CFieldServer.h"
#include "support/FieldPeer.h"

namespace fixture {

class StageRulesPeer {
public:
    StageRulesPeer() {
        m_bReady = g_FieldServer.Connect(LoopbackFieldPeer::Ip(), m_peer.PortText().c_str()) == 1 &&
                   m_peer.WaitClients(1, 2000);
    }
    ~StageRulesPeer() { g_FieldServer.Disconnect(); }
    StageRulesPeer(const StageRulesPeer&) = delete;
    StageRulesPeer& operator=(const StageRulesPeer&) = delete;
    bool Ready() const { return m_bReady; }
    // The requests taken once there are at least n of them (fewer when they do not come).
    std::vector<std::vector<uint8_t>> Take(size_t n) {
        m_peer.WaitRequests(n, 3000);
        std::vector<std::vector<uint8_t>> out;
        for (const ClientRequest& r : m_peer.Requests()) out.push_back(r.packet);
        return out;
    }
    bool StreamBroken() const { return m_peer.StreamBroken(); }

private:
    LoopbackFieldPeer m_peer;
    bool m_bReady = false;
};

}  // namespace fixture
