#pragma once
// A loopback field server that takes the client's requests (game frames, wrappers
// deciphered, check word tested, LZF unpacked) and records each request byte for byte; it
// answers nothing.
#include <atomic>
#include <vector>

#include "support/GameFraming.h"
#include "support/ProtocolPeers.h"

namespace fixture {

class LoopbackFieldPeer : public LoopbackProtocolPeer {
public:
    LoopbackFieldPeer();
    ~LoopbackFieldPeer() override;
    std::vector<ClientRequest> Requests() const;
    bool WaitRequests(size_t n, int ms) const;
    bool StreamBroken() const { return m_bBroken.load(); }

protected:
    PeerBytes Handle(PeerBytes& pending) override;

private:
    std::vector<ClientRequest> m_requests;
    std::atomic<bool> m_bBroken{false};
};

}  // namespace fixture
