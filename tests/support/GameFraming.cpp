#include "support/GameFraming.h"

#include <cstring>

#include "net/CPacketCipher.h"
#include "net/GameHeader.h"
#include "net/Lzf.h"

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
    h.wCheck = static_cast<uint16_t>(h.wCheck + delta);
    std::memcpy(p.data(), &h, sizeof h);
    return p;
}

std::vector<uint8_t> ServerWrapper(const std::vector<uint8_t>& packet) {
    std::vector<uint8_t> packed(packet.size() * 2 + 64);
    const size_t n = LzfCompress(packet.data(), packet.size(), packed.data(), packed.size());
    std::vector<uint8_t> w(kGameHeaderSize + n);
    WriteGameHeader(w.data(), static_cast<uint16_t>(packet.size()), kWrapperId, static_cast<uint16_t>(n), 0);
    std::memcpy(w.data() + kGameHeaderSize, packed.data(), n);
    return w;
}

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
            r.packet.resize(h.wMagic);
            if (LzfDecompress(plain.data(), static_cast<size_t>(n), r.packet.data(), r.packet.size()) != h.wMagic)
                return false;
            r.wrapped = true;
            off += total;
        } else {
            if (h.wLength < kGameHeaderSize || bytes.size() - off < h.wLength) return false;
            r.packet.assign(bytes.begin() + static_cast<long>(off), bytes.begin() + static_cast<long>(off + h.wLength));
            off += h.wLength;
        }
        out.push_back(std::move(r));
    }
    return true;
}

}  // namespace fixture
