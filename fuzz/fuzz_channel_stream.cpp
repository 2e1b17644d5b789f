// Bytes in random pieces through the channel connection's ring, cut into frames and handled
// as replies: the ring stays bounded and every reply is read within its body.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/SceneDriver.h"
#include "protocol/CChannelServer.h"
#include "protocol/LoginState.h"
#include "support/ProtocolPeers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each input starts from a connection as it is built; assigning from one kept aside puts
    // it back without building a new one (and its 128 KB receive buffer) per input.
    static const CChannelServer fresh;
    static CChannelServer conn;
    conn = fresh;
    ResetLoginState();
    g_nScene = 1;
    g_nScenePhase = 2;
    size_t off = 0;
    // The first byte of each piece says how long the piece is.
    while (off < size) {
        const size_t piece = 1 + (data[off] % 61) * 17;
        ++off;
        const size_t n = piece < size - off ? piece : size - off;
        if (n == 0) break;
        conn.Ring().PutData(data + off, static_cast<int>(n));
        off += n;
        std::unique_ptr<uint8_t[]> body;
        int length = -1;
        while (conn.ExtractFrame(body, length)) {
            if (length < 0 || length > CChannelServer::kMaxBody || body[static_cast<size_t>(length)] != 0) std::abort();
            conn.HandlePacket(body.get(), length);
        }
        // Garbage never piles up beyond what one frame can hold.
        if (conn.Ring().GetUsed() > CChannelServer::kMaxBody + 6 + 1024 * 17) std::abort();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    using fixture::ChannelFrame;
    fixture::PeerWorld world;
    world.channels = {fixture::PeerChannel{}, fixture::PeerChannel{}};
    world.channels[1].code = 2;
    const std::vector<std::vector<uint8_t>> bodies = {
        fixture::LoginAckBody(0, 1, 0, 0, 4321, {"a", "b", "c", "d"}),
        fixture::LoginAckBody(2, 0, 0, 0, 1),
        fixture::ServerListBody({world}),
        fixture::ServerAckBody(0, "127.0.0.1", 9000, 9001),
        fixture::ServerAckBody(23),
        fixture::SubPasswordAckBody(1, 0),
        fixture::AgentListBody("127.0.0.1", "7000", "127.0.0.1", "7001"),
        fixture::LauncherAuthBody(-8, "T1", "T2", "T3"),
    };
    for (const auto& b : bodies) {
        // One piece header byte, then the frame (piece 1 + 60 * 17 covers it).
        std::vector<uint8_t> seed{60};
        const auto f = ChannelFrame(b);
        seed.insert(seed.end(), f.begin(), f.end());
        out->push_back(seed);
    }
    std::vector<uint8_t> garbage{60, 1, 2, 3, 0xAA, 0x55, 0x00, 0x20, 0xAA};
    const auto f = ChannelFrame(bodies[3]);
    garbage.insert(garbage.end(), f.begin(), f.end());
    out->push_back(garbage);
}
