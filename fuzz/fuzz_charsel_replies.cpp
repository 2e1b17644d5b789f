// Bytes in random pieces through the character-select connection's receive stream and its
// reply handling: records shorter than their id needs are refused, counts are checked.
#include <cstdint>
#include <vector>

#include "app/SceneDriver.h"
#include "protocol/CCharSelServer.h"
#include "protocol/LoginState.h"
#include "scenes/Scenes.h"
#include "support/GameFraming.h"
#include "support/ProtocolPeers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CCharSelServer& conn = g_CharSelServer;
    conn.RecvBuffer().Reset();
    ResetLoginState();
    g_nAccountGrade = size > 0 ? data[0] % 3 : 0;
    g_MyCharSelect.ClearCharacterList();
    size_t off = 1;
    while (off < size) {
        const size_t piece = 1 + (data[off] % 97) * 19;
        ++off;
        const size_t n = piece < size - off ? piece : size - off;
        if (n == 0) break;
        if (!conn.RecvBuffer().Append(data + off, static_cast<int>(n))) conn.RecvBuffer().Reset();
        off += n;
        // A failed list closes the connection; the next piece finds it open again.
        conn.SetConnected(1);
        conn.ProcessPackets();
    }
    conn.SetConnected(0);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const std::vector<std::vector<uint8_t>> packets = {
        fixture::CharacterListPacket(2, {{"Alder", 1, 3}, {"Brisk", 2, 4}}),
        fixture::CharacterListPacket(13, {}),
        fixture::ByteResultPacket(11, 20, 1),
        fixture::ByteResultPacket(11, 20, 0xF0),
        fixture::ByteResultPacket(13, 16, 2),
        fixture::ByteResultPacket(15, 24, 12),
        fixture::CharacterPagePacket({{"Cedar", 3, 5}}),
    };
    for (const auto& p : packets) {
        for (bool wrap : {false, true}) {
            const auto bytes = wrap ? fixture::ServerWrapper(p) : p;
            std::vector<uint8_t> seed{1};
            // Pieces of at most 1 + 96 * 19 bytes: split the record across several.
            for (size_t i = 0; i < bytes.size(); i += 1 + 96 * 19) {
                seed.push_back(96);
                const size_t n = bytes.size() - i < 1 + 96 * 19 ? bytes.size() - i : 1 + 96 * 19;
                seed.insert(seed.end(), bytes.begin() + static_cast<long>(i), bytes.begin() + static_cast<long>(i + n));
            }
            out->push_back(seed);
        }
    }
}
