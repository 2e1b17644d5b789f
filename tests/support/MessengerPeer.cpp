/*
 * Plays the server's side of the messenger protocol. OnClient keys the cipher and gives the
 * opening frame; Handle cuts requests out of the received bytes, records them and returns the
 * framed answers; SendRecord frames a record outside that exchange. Script, tables, queue,
 * recorded requests, frame counter and cipher are shared between the test and the peer's
 * callbacks, and m_lock guards them.
 */
#include "support/MessengerPeer.h"

#include <chrono>
#include <cstring>
#include <utility>

#include "net/CPacketCipher.h"
#include "core/Lzf.h"

namespace fixture {

namespace {

uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

void PutU32(PeerBytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

// The frame is AA 55, a four-byte length L, the counter, the flags, the payload, the checksum and
// 55 AA, with numbers low byte first. L counts from the counter to the checksum, which is the
// payload plus 4, and the whole frame is L + 8: a plain 16-byte record gives L 20 and a frame of
// 28 bytes.
PeerBytes MessengerFrame(const PeerBytes& message, uint8_t flags, uint16_t counter, const CPacketCipher* cipher) {
    PeerBytes payload = message;
    if (flags & 1) {
        // Bytes that LZF cannot shrink come out longer, hence the spare room: 16 bytes get a
        // buffer of 81.
        PeerBytes packed(message.size() + message.size() / 16 + 64);
        const size_t n = LzfCompress(message.data(), message.size(), packed.data(), packed.size());
        packed.resize(n);
        payload = packed;
    }
    if ((flags & 2) && cipher) {
        // Four bytes more, for the check word that is enciphered with the payload.
        PeerBytes sealed(payload.size() + 4);
        int n = 0;
        cipher->EncryptAppendCrc(static_cast<int>(payload.size()), payload.data(), &n, sealed.data());
        payload = sealed;
    }
    const uint32_t L = static_cast<uint32_t>(payload.size()) + 4;
    PeerBytes f(L + 8);
    f[0] = 0xAA;
    f[1] = 0x55;
    PutU32(f, 2, L);
    f[6] = static_cast<uint8_t>(counter);
    f[7] = static_cast<uint8_t>(counter >> 8);
    f[8] = flags;
    if (!payload.empty()) std::memcpy(f.data() + 9, payload.data(), payload.size());
    uint8_t sum = 0x56;
    // The XOR covers counter, flags and payload as sent, after packing and enciphering; the start
    // mark and the length are outside it.
    for (uint32_t i = 6; i < 5 + L; ++i) sum ^= f[i];
    f[5 + L] = sum;
    f[6 + L] = 0x55;
    f[7 + L] = 0xAA;
    return f;
}

PeerBytes MessengerStartRecord(uint32_t key1, uint32_t key2) {
    PeerBytes r(16, 0);
    // 3000 is 0x0BB8, so the record begins B8 0B. Bytes 2 to 7 stay zero.
    r[0] = 3000 & 0xFF;
    r[1] = 3000 >> 8;
    PutU32(r, 8, key1);
    PutU32(r, 12, key2);
    return r;
}

LoopbackMessengerPeer::LoopbackMessengerPeer() : m_pCipher(new CPacketCipher) {
    // The script is filled before Start, as OnClient reads these keys for the first client.
    m_script.startupKey[0] = g_StartupKeyB[0];
    m_script.startupKey[1] = g_StartupKeyB[1];
    Start();
}

LoopbackMessengerPeer::~LoopbackMessengerPeer() {
    // Stopped before anything is freed: Handle and OnClient use the cipher and this class's
    // members.
    Stop();
    delete m_pCipher;
}

void LoopbackMessengerPeer::SetScript(const Script& s) {
    std::lock_guard<std::mutex> g(m_lock);
    m_script = s;
}

LoopbackMessengerPeer::Script LoopbackMessengerPeer::GetScript() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_script;
}

void LoopbackMessengerPeer::SetReplies(uint16_t opcode, std::vector<PeerBytes> records) {
    std::lock_guard<std::mutex> g(m_lock);
    m_replies[opcode] = std::move(records);
}

void LoopbackMessengerPeer::SetAnswer(uint16_t opcode, Answer answer) {
    std::lock_guard<std::mutex> g(m_lock);
    m_answers[opcode] = std::move(answer);
}

void LoopbackMessengerPeer::QueueRecords(std::vector<PeerBytes> records) {
    std::lock_guard<std::mutex> g(m_lock);
    for (PeerBytes& r : records) m_queued.push_back(std::move(r));
}

// The caller holds m_lock. The counter rises before use, so the first frame carries 1, and it
// wraps from 65535 to 0.
PeerBytes LoopbackMessengerPeer::Frame(const PeerBytes& record, uint8_t flags) {
    return MessengerFrame(record, flags, ++m_nCounter, m_pCipher);
}

// GetScript has released the lock before the other form takes it; std::mutex cannot be locked
// twice by one thread.
bool LoopbackMessengerPeer::SendRecord(const PeerBytes& record) { return SendRecord(record, GetScript().replyFlags); }

bool LoopbackMessengerPeer::SendRecord(const PeerBytes& record, uint8_t flags) {
    PeerBytes f;
    {
        std::lock_guard<std::mutex> g(m_lock);
        f = Frame(record, flags);
    }
    // The lock covers the framing only and is free again while the bytes are sent.
    return SendRaw(f);
}

PeerBytes LoopbackMessengerPeer::OnClient() {
    std::lock_guard<std::mutex> g(m_lock);
    // Both sides key the connection the same way: the start-up pair second, the reply's first.
    m_pCipher->SetKeyB(m_script.startupKey[0], m_script.startupKey[1]);
    m_pCipher->SetKeyA(m_script.key1, m_script.key2);
    // The keys are set even when no start record goes out, so later enciphered frames still work
    // from the script's keys.
    if (!m_script.sendStart) return {};
    return MessengerFrame(MessengerStartRecord(m_script.key1, m_script.key2), m_script.startFlags, ++m_nCounter,
                          m_pCipher);
}

// Takes every whole frame from the front of pending and leaves a partial one there for the next
// call. Bytes that break the framing mark the stream broken and empty pending, but answers already
// gathered in this call are still returned.
PeerBytes LoopbackMessengerPeer::Handle(PeerBytes& pending) {
    PeerBytes out;
    std::lock_guard<std::mutex> g(m_lock);
    for (;;) {
        if (pending.size() < 8) break;
        if (pending[0] != 0xAA || pending[1] != 0x55) {
            m_bBroken = true;
            pending.clear();
            break;
        }
        const uint32_t L = U32(pending.data() + 2);
        if (L < 4 || L + 8 > 65536) {
            m_bBroken = true;
            pending.clear();
            break;
        }
        if (pending.size() < L + 8) break;
        if (pending[6 + L] != 0x55 || pending[7 + L] != 0xAA) {
            m_bBroken = true;
            pending.clear();
            break;
        }
        Request r;
        r.counter = static_cast<uint16_t>(pending[6] | pending[7] << 8);
        r.flags = pending[8];
        uint8_t sum = 0x56;
        for (uint32_t i = 6; i < 5 + L; ++i) sum ^= pending[i];
        // A wrong checksum or check word is only recorded for the test to see; the request is
        // answered all the same.
        r.checksumOk = sum == pending[5 + L];
        const uint8_t* msg = pending.data() + 9;
        const int n = static_cast<int>(L) - 4;
        if (r.flags & 2) {
            // The plain record is four bytes shorter than the enciphered payload: L 24 gives n 20
            // and a record of 16. Without flag 2, crcOk stays false.
            r.record.resize(n > 4 ? static_cast<size_t>(n - 4) : 0);
            int plain = 0;
            r.crcOk = m_pCipher->CheckCrcDecrypt(n, msg, &plain, r.record.data());
        } else {
            r.record.assign(msg, msg + n);
        }
        // msg points into pending, so the record has to be copied out before this erase.
        pending.erase(pending.begin(), pending.begin() + L + 8);
        // Read before the move below, which empties r.
        const uint16_t op = r.Opcode();
        m_requests.push_back(std::move(r));
        auto it = m_replies.find(op);
        if (it != m_replies.end()) {
            for (const PeerBytes& rec : it->second) {
                const PeerBytes f = Frame(rec, m_script.replyFlags);
                out.insert(out.end(), f.begin(), f.end());
            }
        }
        // The answers follow the table's replies and get the request from m_requests, where it has
        // just been moved.
        if (auto answer = m_answers.find(op); answer != m_answers.end())
            for (const PeerBytes& rec : answer->second(m_requests.back().record)) {
                const PeerBytes f = Frame(rec, m_script.replyFlags);
                out.insert(out.end(), f.begin(), f.end());
            }
        // Queued records go out after the first request to come, whatever its opcode, and only
        // once.
        for (const PeerBytes& rec : m_queued) {
            const PeerBytes f = Frame(rec, m_script.replyFlags);
            out.insert(out.end(), f.begin(), f.end());
        }
        m_queued.clear();
    }
    return out;
}

std::vector<LoopbackMessengerPeer::Request> LoopbackMessengerPeer::Requests() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_requests;
}

bool LoopbackMessengerPeer::WaitRequests(size_t n, int ms) const {
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_requests.size() >= n; });
}

std::vector<LoopbackMessengerPeer::Request> LoopbackMessengerPeer::RequestsOf(uint16_t opcode) const {
    std::vector<Request> out;
    // Requests returns a copy, so the filtering runs without the lock.
    for (const Request& r : Requests()) {
        if (r.Opcode() == opcode) out.push_back(r);
    }
    return out;
}

}  // namespace fixture
