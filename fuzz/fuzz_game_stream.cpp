// Bytes in random pieces through the receive stream: packets, wrappers, garbage; every
// delivered packet must fit its destination.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/CTcpRecvBuffer.h"
#include "support/GameFraming.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> dst(CTcpRecvBuffer::kCapacity);
    // One stream for the run, emptied for each input: a new one per input spent most of the
    // time allocating and clearing its 128 KiB.
    static CTcpRecvBuffer s;
    s.Reset();
    size_t off = 0;
    // The first byte of each piece says how long the piece is.
    while (off < size) {
        const size_t piece = 1 + (data[off] % 97) * 13;
        ++off;
        const size_t n = piece < size - off ? piece : size - off;
        if (n == 0) break;
        if (!s.Append(data + off, static_cast<int>(n))) s.Reset();
        off += n;
        for (int got; (got = s.GetPacket(dst.data(), static_cast<int>(dst.size()))) > 0;) {
            if (got > static_cast<int>(dst.size())) std::abort();
        }
        // A small destination refuses what does not fit.
        uint8_t small[64];
        if (s.GetPacket(small, sizeof small) > static_cast<int>(sizeof small)) std::abort();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    std::vector<uint8_t> body(300);
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i * 7);
    const auto plain = fixture::GamePacket(68, body);
    const auto wrapped = fixture::ServerWrapper(fixture::GamePacket(20, body));
    std::vector<uint8_t> seed = {40};
    seed.insert(seed.end(), {1, 2, 3});
    seed.insert(seed.end(), plain.begin(), plain.end());
    seed.push_back(5);
    seed.insert(seed.end(), wrapped.begin(), wrapped.end());
    out->push_back(seed);
    std::vector<uint8_t> w = {96};
    w.insert(w.end(), wrapped.begin(), wrapped.end());
    out->push_back(w);
    out->push_back(fixture::BadCheckPacket(17, body, 1));
}
