/*
 * Plays the server side of the field connection. OnClient prepares the cipher and counter for a
 * new client and returns the welcome; Handle then turns incoming bytes into requests, checks their
 * counter and stores them. m_lock guards the stored requests and the welcome, and m_cv wakes
 * threads waiting in WaitRequests and WaitRequest. Stored requests are kept when another client
 * connects.
 */
#include "support/FieldPeer.h"

#include <algorithm>
#include <chrono>

namespace fixture {

LoopbackFieldPeer::LoopbackFieldPeer() { Start(); }
LoopbackFieldPeer::~LoopbackFieldPeer() { Stop(); }

void LoopbackFieldPeer::SetWelcome(const FieldWelcome& w) {
    std::lock_guard<std::mutex> g(m_lock);
    m_welcome = w;
}

PeerBytes LoopbackFieldPeer::OnClient() {
    std::lock_guard<std::mutex> g(m_lock);
    // A new connection starts a new stream, so the broken mark of the last one must not make
    // Handle discard it.
    m_bBroken = false;
    if (!m_welcome) return {};
    // The client answers with the key pair the start-up gave it and the welcome's first pair.
    m_cipher = g_FieldCipher;
    m_cipher.SetKeyA(m_welcome->keyA[0], m_welcome->keyA[1]);
    m_nextSeq = m_welcome->seqStart;
    return FieldWelcomePacket(*m_welcome);
}

bool LoopbackFieldPeer::SendMessage(const PeerBytes& packet, bool wrapped) {
    return SendRaw(wrapped ? ServerWrapper(packet) : packet);
}

bool LoopbackFieldPeer::SendMerged(const std::vector<PeerBytes>& packets, bool wrapped) {
    PeerBytes all;
    for (const PeerBytes& p : packets) {
        const PeerBytes one = wrapped ? ServerWrapper(p) : p;
        all.insert(all.end(), one.begin(), one.end());
    }
    return SendRaw(all);
}

std::vector<ClientRequest> LoopbackFieldPeer::Requests() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_requests;
}

std::vector<PeerBytes> LoopbackFieldPeer::PacketsFrom(size_t first, bool withoutSequence) const {
    std::lock_guard<std::mutex> g(m_lock);
    std::vector<PeerBytes> out;
    for (size_t i = first; i < m_requests.size(); ++i) {
        PeerBytes b = m_requests[i].packet;
        if (withoutSequence && b.size() >= 12) std::fill(b.begin() + 8, b.begin() + 12, uint8_t{0});
        out.push_back(std::move(b));
    }
    return out;
}

std::vector<PeerBytes> LoopbackFieldPeer::TakeNewPackets(size_t& seen) const {
    std::vector<PeerBytes> out = PacketsFrom(seen, true);
    // Advances by what was copied, not by the current total, so a request arriving in between is
    // left for the next call.
    seen += out.size();
    return out;
}

// The id is stored low byte first: F9 01 gives 249 + 256 = 505.
int FieldPacketId(const PeerBytes& packet) { return packet.size() >= 12 ? packet[2] | packet[3] << 8 : -1; }

bool LoopbackFieldPeer::WaitRequests(size_t n, int ms) const {
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_requests.size() >= n; });
}

// Looks through all requests so far, so one that came before the call satisfies it at once.
bool LoopbackFieldPeer::WaitRequest(uint16_t id, int ms) const {
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] {
        for (const ClientRequest& r : m_requests)
            if (r.packet.size() >= 4 && (r.packet[2] | r.packet[3] << 8) == id) return true;
        return false;
    });
}

PeerBytes LoopbackFieldPeer::Handle(PeerBytes& pending) {
    // Once the stream is broken, its later bytes are dropped until OnClient clears the mark.
    if (m_bBroken) {
        pending.clear();
        return {};
    }
    std::vector<ClientRequest> requests;
    bool broken = false;
    bool welcomed;
    {
        std::lock_guard<std::mutex> g(m_lock);
        welcomed = m_welcome.has_value();
    }
    // Without a welcome of its own the peer reads with the client's live cipher.
    if (!TakeClientRequests(pending, welcomed ? m_cipher : g_FieldCipher, requests, &broken)) {
        if (broken) m_bBroken = true;
        return {};
    }
    {
        std::lock_guard<std::mutex> g(m_lock);
        for (const ClientRequest& r : requests) {
            if (welcomed) {
                if (r.wrapped && r.seq != m_nextSeq) m_bSeqBroken = true;
                // The step is the last decimal digit of the start: 1234567 is followed by 1234574
                // and 1234581. Plain requests advance the counter too, though only wrapped ones
                // are compared.
                m_nextSeq += m_welcome->seqStart % 10;
            }
            m_requests.push_back(r);
        }
    }
    m_cv.notify_all();
    return {};
}

}  // namespace fixture
