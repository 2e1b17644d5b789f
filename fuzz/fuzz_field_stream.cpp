// Bytes in random pieces through the field connection's receive: frames, wrappers, garbage,
// cut and checked, unpacked with LZF, decoded by the message table and handled.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/AccountGrade.h"
#include "net/CFieldServer.h"
#include "net/PacketSeq.h"
#include "protocol/FieldMessageTable.h"
#include "support/FieldMessages.h"
#include "support/GameFraming.h"

// Cuts the input into length-prefixed pieces and feeds them to the one global connection, so a
// packet can arrive split at odd points.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        RegisterFieldServerHooks();
        return true;
    }();
    (void)once;
    // Connected without a socket: handlers may send, nothing leaves.
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    g_nAccountGrade = 0;
    size_t off = 0;
    while (off < size) {
        // The length byte itself is not delivered. It asks for 1 to 1249 bytes: 40 gives 1 + 40 *
        // 13 = 521, which is then cut to what is left.
        const size_t piece = 1 + (data[off] % 97) * 13;
        ++off;
        const size_t n = piece < size - off ? piece : size - off;
        if (n == 0) break;
        g_FieldServer.Feed(data + off, static_cast<int>(n));
        // Bytes held over for an unfinished packet must stay below the buffer's size after each
        // Feed; the abort makes a breach visible to the fuzzer.
        if (g_FieldServer.HeldBytes() < 0 || g_FieldServer.HeldBytes() >= CFieldServer::kBufferSize) std::abort();
        off += n;
    }
    g_FieldServer.ResetForTest();
    // The sequence counters are globals too, so they are put back or one input would affect the
    // next.
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    fixture::FieldWelcome w;
    const auto welcome = fixture::FieldWelcomePacket(w);
    const auto wrapped = fixture::ServerWrapper(fixture::GamePacket(66, std::vector<uint8_t>(400, 3)));
    std::vector<uint8_t> seed = {40};
    seed.insert(seed.end(), welcome.begin(), welcome.end());
    seed.push_back(96);
    seed.insert(seed.end(), wrapped.begin(), wrapped.end());
    out->push_back(seed);
    // 12 is the first piece's length, 157 bytes, not packet data.
    std::vector<uint8_t> ignored = {12};
    for (uint16_t id : {22, 464, 2101, 0}) {
        const auto p = fixture::GamePacket(id, std::vector<uint8_t>(8, 1));
        ignored.insert(ignored.end(), p.begin(), p.end());
    }
    out->push_back(ignored);
    out->push_back(fixture::BadCheckPacket(20, std::vector<uint8_t>(28, 2), 1));
}
