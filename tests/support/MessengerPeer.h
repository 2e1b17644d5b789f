#pragma once
// A loopback messenger server: on 127.0.0.1 with a port the system chooses, it speaks first
// (reply 3000 with the script's key words), then cuts the client's frames, checks their
// checksum, check word and cipher with the keys both sides derive, records each request and
// answers from a table of replies the test may change, in frames of flags 0 to 3.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "support/ProtocolPeers.h"

class CPacketCipher;

namespace fixture {

// The records the client hands to g_MessengerServer.SendPacket, sent or not; the first call
// starts the watch (test fixtures call it in their set-up).
std::vector<PeerBytes>& MessengerRecords();

// A messenger frame around message: counter, flags (2 enciphered with a check word, 1 LZF,
// 3 both: compressed first), checksum. The cipher is needed for flag 2 only.
PeerBytes MessengerFrame(const PeerBytes& message, uint8_t flags, uint16_t counter, const CPacketCipher* cipher);
// Reply 3000: the opcode and the two key words at 8 and 12.
PeerBytes MessengerStartRecord(uint32_t key1, uint32_t key2);

class LoopbackMessengerPeer : public LoopbackProtocolPeer {
public:
    struct Request {
        uint16_t counter = 0;
        uint8_t flags = 0;
        bool checksumOk = false;
        bool crcOk = false;
        PeerBytes record;  // the plain record, opcode first
        uint16_t Opcode() const { return record.size() >= 2 ? static_cast<uint16_t>(record[0] | record[1] << 8) : 0; }
    };
    struct Script {
        uint32_t key1 = 0x13572468u, key2 = 0x0A0B0C0Du;
        uint32_t startupKey[2] = {0, 0};  // the client's start-up pair (the constructor takes g_StartupKeyB)
        uint8_t startFlags = 0;  // reply 3000 goes out before both sides have the keys
        uint8_t replyFlags = 2;  // flags of every later reply
        bool sendStart = true;
    };

    LoopbackMessengerPeer();
    ~LoopbackMessengerPeer() override;

    void SetScript(const Script& s);
    Script GetScript() const;
    // Records sent back to a request opcode (each framed with the reply flags).
    void SetReplies(uint16_t opcode, std::vector<PeerBytes> records);
    // Records chosen by the request itself (its size and fields), sent back in its turn as the
    // table's are; the answer runs under the peer's lock and must not call the peer.
    using Answer = std::function<std::vector<PeerBytes>(const PeerBytes& request)>;
    void SetAnswer(uint16_t opcode, Answer answer);
    // Sends one record now with the reply flags (or the given ones).
    bool SendRecord(const PeerBytes& record);
    bool SendRecord(const PeerBytes& record, uint8_t flags);
    // Queues raw reply records: sent, each in its own frame, right after the next request.
    void QueueRecords(std::vector<PeerBytes> records);

    std::vector<Request> Requests() const;
    bool WaitRequests(size_t n, int ms) const;
    std::vector<Request> RequestsOf(uint16_t opcode) const;
    // True once the stream held bytes that are not a frame.
    bool StreamBroken() const { return m_bBroken.load(); }

protected:
    PeerBytes Handle(PeerBytes& pending) override;
    PeerBytes OnClient() override;

private:
    PeerBytes Frame(const PeerBytes& record, uint8_t flags);
    Script m_script;
    std::map<uint16_t, std::vector<PeerBytes>> m_replies;
    std::map<uint16_t, Answer> m_answers;
    std::vector<PeerBytes> m_queued;
    std::vector<Request> m_requests;
    CPacketCipher* m_pCipher;
    uint16_t m_nCounter = 0;
    std::atomic<bool> m_bBroken{false};
};

}  // namespace fixture
