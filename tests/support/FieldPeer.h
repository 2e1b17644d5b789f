#pragma once
// A loopback field server: it speaks first with the connection start (message 20) when given
// one, takes the client's requests (game frames; wrappers deciphered with its own cipher, check
// word tested, LZF unpacked, the sequence counter followed) and records each byte for byte, and
// sends any message to the client, plain or wrapped, whole, split or merged. Its UDP side, on
// the same host, takes the datagrams the client sends to the server's UDP address (the welcome
// announces its port when asked to).
#include <atomic>
#include <optional>
#include <vector>

#include "net/CPacketCipher.h"
#include "support/FieldMessages.h"
#include "support/GameFraming.h"
#include "support/LoopbackPeers.h"
#include "support/ProtocolPeers.h"

namespace fixture {

class LoopbackFieldPeer : public LoopbackProtocolPeer {
public:
    LoopbackFieldPeer();
    ~LoopbackFieldPeer() override;
    // Message 20 sent to every client on accept; its keys re-key the peer's cipher (a copy of
    // the client's start-up cipher) and its counter start is what the requests must carry.
    void SetWelcome(const FieldWelcome& w);
    // Sends one message now, in a server wrapper when wrapped.
    bool SendMessage(const PeerBytes& packet, bool wrapped = false);
    // Several messages in one write.
    bool SendMerged(const std::vector<PeerBytes>& packets, bool wrapped = false);

    std::vector<ClientRequest> Requests() const;
    bool WaitRequests(size_t n, int ms) const;
    // Waits until a request with this message id has come (ms bounds a stuck client).
    bool WaitRequest(uint16_t id, int ms) const;
    // The packets of the requests from the first-th on; with the sequence word (header bytes
    // 8-11) zeroed when asked, for comparing with records built before the send.
    std::vector<PeerBytes> PacketsFrom(size_t first, bool withoutSequence = false) const;
    // The packets that came since `seen` (the sequence word zeroed), with `seen` moved past them:
    // a sample server's share of the requests on each of its turns.
    std::vector<PeerBytes> TakeNewPackets(size_t& seen) const;
    bool StreamBroken() const { return m_bBroken.load(); }
    // True once a wrapped request carried another counter than the start and its steps.
    bool SequenceBroken() const { return m_bSeqBroken.load(); }
    // The server's UDP side: a welcome with udpPort set to Udp().Port() sends the client there.
    LoopbackUdpPeer& Udp() { return m_udp; }

protected:
    PeerBytes Handle(PeerBytes& pending) override;
    PeerBytes OnClient() override;

private:
    std::vector<ClientRequest> m_requests;
    std::atomic<bool> m_bBroken{false};
    std::atomic<bool> m_bSeqBroken{false};
    std::optional<FieldWelcome> m_welcome;
    CPacketCipher m_cipher;
    uint32_t m_nextSeq = 0;
    LoopbackUdpPeer m_udp;
};

// A request's message id (header bytes 2-3), or -1 for a packet shorter than the header.
int FieldPacketId(const PeerBytes& packet);

}  // namespace fixture
