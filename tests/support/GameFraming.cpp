/*
 * Builds framed packets for the client and takes apart the stream that comes back. GamePacket
 * makes the plain form that BadCheckPacket alters and that ServerWrapper can compress. In the
 * other direction TakeClientRequests collects whole requests from a growing buffer and passes them
 * to SplitClientStream, which checks, decrypts and unpacks them. A wrapper's length counts its
 * payload only, a plain packet's length includes the header, so both readers branch on kWrapperId.
 */
#include "support/GameFraming.h"

#include <cstring>

#include "net/CPacketCipher.h"
#include "net/GameHeader.h"
#include "core/Lzf.h"

namespace fixture {

std::vector<uint8_t> GamePacket(uint16_t id, const std::vector<uint8_t>& body, uint32_t seq) {
    std::vector<uint8_t> p(kGameHeaderSize + body.size());
    WriteGameHeader(p.data(), kGameMagic, id, static_cast<uint16_t>(p.size()), seq);
    if (!body.empty()) std::memcpy(p.data() + kGameHeaderSize, body.data(), body.size());
    return p;
}

std::vector<uint8_t> BadCheckPacket(uint16_t id, const std::vector<uint8_t>& body, int delta) {
    std::vector<uint8_t> p = GamePacket(id, body);
    GameHeader h = ReadGameHeader(p.data());
    // The sum wraps at 16 bits, so a delta of 0 or 65536 would leave the check word as it was.
    h.wCheck = static_cast<uint16_t>(h.wCheck + delta);
    std::memcpy(p.data(), &h, sizeof h);
    return p;
}

std::vector<uint8_t> ServerWrapper(const std::vector<uint8_t>& packet) {
    // Data that doesn't compress can grow under LZF, hence the spare room: 100 bytes get a buffer
    // of 264.
    std::vector<uint8_t> packed(packet.size() * 2 + 64);
    const size_t n = LzfCompress(packet.data(), packet.size(), packed.data(), packed.size());
    std::vector<uint8_t> w(kGameHeaderSize + n);
    WriteGameHeader(w.data(), static_cast<uint16_t>(packet.size()), kWrapperId, static_cast<uint16_t>(n), 0);
    std::memcpy(w.data() + kGameHeaderSize, packed.data(), n);
    return w;
}

// An empty stream succeeds. On failure, out still holds the requests decoded before the bad one.
bool SplitClientStream(const std::vector<uint8_t>& bytes, const CPacketCipher& cipher, std::vector<ClientRequest>& out) {
    size_t off = 0;
    while (off < bytes.size()) {
        if (bytes.size() - off < static_cast<size_t>(kGameHeaderSize)) return false;
        const GameHeader h = ReadGameHeader(bytes.data() + off);
        if (h.wCheck != GameCheckWord(h.wMagic, h.wId, h.wLength)) return false;
        ClientRequest r;
        r.seq = h.dwSeq;
        if (h.wId == kWrapperId) {
            const size_t total = kGameHeaderSize + static_cast<size_t>(h.wLength);
            if (h.wLength < 5 || bytes.size() - off < total) return false;
            std::vector<uint8_t> plain(h.wLength);
            const int n = cipher.DecryptWithCrc(h.wLength, bytes.data() + off + kGameHeaderSize, plain.data());
            if (n <= 0) return false;
            // A wrapper carries the unpacked size in its magic field, so the buffer is made to fit
            // and any other unpacked size is a failure.
            r.packet.resize(h.wMagic);
            if (LzfDecompress(plain.data(), static_cast<size_t>(n), r.packet.data(), r.packet.size()) != h.wMagic)
                return false;
            r.wrapped = true;
            off += total;
        } else {
            // The length must cover the header itself; a length of 0 would otherwise never move
            // the offset on.
            if (h.wLength < kGameHeaderSize || bytes.size() - off < h.wLength) return false;
            r.packet.assign(bytes.begin() + static_cast<long>(off), bytes.begin() + static_cast<long>(off + h.wLength));
            off += h.wLength;
        }
        out.push_back(std::move(r));
    }
    return true;
}

}  // namespace fixture

namespace fixture {

// Sets *broken only to true and never clears it, so the caller must start it at false. A false
// result with *broken untouched means more bytes are needed.
bool TakeClientRequests(std::vector<uint8_t>& pending, const CPacketCipher& cipher, std::vector<ClientRequest>& out,
                        bool* broken) {
    // Whole requests only: cut at the last complete one and keep the rest for the next read.
    size_t whole = 0;
    // With 30 bytes pending and a first plain packet of 20, whole stops at 20 and the last 10
    // wait, being too few for a header.
    while (whole < pending.size()) {
        if (pending.size() - whole < static_cast<size_t>(kGameHeaderSize)) break;
        const GameHeader h = ReadGameHeader(pending.data() + whole);
        const size_t size = h.wId == kWrapperId ? kGameHeaderSize + static_cast<size_t>(h.wLength) : h.wLength;
        if (size < static_cast<size_t>(kGameHeaderSize)) {
            if (broken) *broken = true;
            return false;
        }
        if (pending.size() - whole < size) break;
        whole += size;
    }
    if (whole == 0) return false;
    const std::vector<uint8_t> chunk(pending.begin(), pending.begin() + static_cast<long>(whole));
    // The bytes leave pending before they are decoded, so a chunk that fails to decode is not seen
    // again.
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(whole));
    if (!SplitClientStream(chunk, cipher, out)) {
        if (broken) *broken = true;
        return false;
    }
    return true;
}

}  // namespace fixture
