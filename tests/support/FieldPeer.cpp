#include "support/FieldPeer.h"

#include <chrono>

#include "net/CPacketCipher.h"

namespace fixture {

LoopbackFieldPeer::LoopbackFieldPeer() { Start(); }
LoopbackFieldPeer::~LoopbackFieldPeer() { Stop(); }

std::vector<ClientRequest> LoopbackFieldPeer::Requests() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_requests;
}

bool LoopbackFieldPeer::WaitRequests(size_t n, int ms) const {
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_requests.size() >= n; });
}

PeerBytes LoopbackFieldPeer::Handle(PeerBytes& pending) {
    if (m_bBroken) {
        pending.clear();
        return {};
    }
    std::vector<ClientRequest> requests;
    bool broken = false;
    if (!TakeClientRequests(pending, g_FieldCipher, requests, &broken)) {
        if (broken) m_bBroken = true;
        return {};
    }
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_requests.insert(m_requests.end(), requests.begin(), requests.end());
    }
    m_cv.notify_all();
    return {};
}

}  // namespace fixture
