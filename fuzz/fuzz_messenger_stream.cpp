// Bytes in random pieces through the messenger's receive ring, cut into frames, checked,
// deciphered and decompressed, then handled as replies: every frame is read within its body
// and the ring never holds more than what is still undecided.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/CCircularBufferSC.h"
#include "protocol/CMessengerServer.h"
#include "net/CPacketCipher.h"
#include "support/MessengerPeer.h"

namespace {

constexpr uint32_t kKey1 = 0x13572468u, kKey2 = 0x0A0B0C0Du;

void KeyLikeThePeer(CPacketCipher& c) {
    c.SetKeyB(g_StartupKeyB[0], g_StartupKeyB[1]);
    c.SetKeyA(kKey1, kKey2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One connection for the whole run (it holds about 1 MB of buffers and community data,
    // each a fresh mapping under the sanitizer): each input starts from it closed, its
    // per-connection state reset and its ring emptied, as a new connection would be.
    static CMessengerServer* const conn = new CMessengerServer();
    static std::vector<uint8_t> body(CPacketManager::kMaxBody);
    conn->Close();
    conn->ResetState();
    CCircularBufferSC& ring = conn->PacketManager().Ring();
    ring.Skip(ring.GetDataSize());
    KeyLikeThePeer(g_MessengerCipher);
    size_t off = 0;
    // The first byte of each piece says how long the piece is.
    while (off < size) {
        const size_t piece = 1 + (data[off] % 61) * 17;
        ++off;
        const size_t n = piece < size - off ? piece : size - off;
        if (n == 0) break;
        if (!ring.Append(data + off, static_cast<int>(n))) std::abort();
        off += n;
        int L = -1;
        while (conn->PacketManager().GetPacket(body.data(), &L)) {
            if (L < 0 || L > static_cast<int>(CPacketManager::kMaxBody)) std::abort();
            conn->HandleFrame(body.data(), L);
        }
        // Undecided bytes never pile up beyond one frame and the piece just appended.
        if (ring.GetDataSize() > static_cast<int>(CPacketManager::kMaxFrame + 1024 * 17)) {
            std::abort();
        }
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    CPacketCipher cipher;
    KeyLikeThePeer(cipher);
    std::vector<uint8_t> reply(300, 0x41);
    reply[0] = 3101 & 0xFF;
    reply[1] = 3101 >> 8;
    const std::vector<std::vector<uint8_t>> records = {fixture::MessengerStartRecord(kKey1, kKey2), reply, {0x07}};
    for (const auto& r : records) {
        for (uint8_t flags = 0; flags < 4; ++flags) {
            std::vector<uint8_t> seed{60};
            const auto f = fixture::MessengerFrame(r, flags, static_cast<uint16_t>(flags + 1), &cipher);
            seed.insert(seed.end(), f.begin(), f.end());
            out->push_back(seed);
        }
    }
    std::vector<uint8_t> garbage{60, 1, 2, 3, 0xAA, 0x55, 0xF9, 0xFF, 0xFF, 0xFF, 0xAA};
    const auto f = fixture::MessengerFrame(reply, 3, 9, &cipher);
    garbage.insert(garbage.end(), f.begin(), f.end());
    out->push_back(garbage);
}
