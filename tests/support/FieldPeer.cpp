#include "support/FieldPeer.h"

#include <chrono>

#include "net/CPacketCipher.h"
#include "net/GameHeader.h"
#include "support/GameFraming.h"

namespace fixture {

LoopbackFieldPeer::LoopbackFieldPeer() { Start(); }
LoopbackFieldPeer::~LoopbackFieldPeer() { Stop(); }

std::vector<LoopbackFieldPeer::Request> LoopbackFieldPeer::Requests() const {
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
    size_t whole = 0;
    while (pending.size() - whole >= static_cast<size_t>(kGameHeaderSize)) {
        const GameHeader h = ReadGameHeader(pending.data() + whole);
        const size_t size = h.wId == kWrapperId ? kGameHeaderSize + static_cast<size_t>(h.wLength) : h.wLength;
        if (size < static_cast<size_t>(kGameHeaderSize)) {
            m_bBroken = true;
            return {};
        }
        if (pending.size() - whole < size) break;
        whole += size;
    }
    if (whole == 0) return {};
    const PeerBytes chunk(pending.begin(), pending.begin() + static_cast<long>(whole));
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(whole));
    std::vector<ClientRequest> requests;
    if (!SplitClientStream(chunk, g_FieldCipher, requests)) {
        m_bBroken = true;
        return {};
    }
    {
        std::lock_guard<std::mutex> g(m_lock);
        for (const ClientRequest& cr : requests) {
            Request r;
            r.wrapped = cr.wrapped;
            r.packet = cr.packet;
            r.id = cr.packet.size() >= 4 ? static_cast<uint16_t>(cr.packet[2] | (cr.packet[3] << 8)) : 0;
            m_requests.push_back(r);
        }
    }
    m_cv.notify_all();
    return {};
}

}  // namespace fixture
