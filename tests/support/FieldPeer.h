#pragma once
// A loopback field server: takes the client's requests (plain records and enciphered LZF
// wrappers) on 127.0.0.1 with a port the system chooses and records each as the client built it.
#include <cstdint>
#include <vector>

#include "support/ProtocolPeers.h"

namespace fixture {

class LoopbackFieldPeer : public LoopbackProtocolPeer {
public:
    struct Request {
        uint16_t id = 0;
        bool wrapped = false;
        PeerBytes packet;
    };
    LoopbackFieldPeer();
    ~LoopbackFieldPeer() override;
    std::vector<Request> Requests() const;
    bool WaitRequests(size_t n, int ms) const;
    bool StreamBroken() const { return m_bBroken; }

protected:
    PeerBytes Handle(PeerBytes& pending) override;

private:
    std::vector<Request> m_requests;
    bool m_bBroken = false;
};

}  // namespace fixture
