#include "support/FieldMessages.h"

#include <cstring>

#include "net/PacketSeq.h"
#include "support/GameFraming.h"

namespace fixture {

std::vector<uint8_t> FieldWelcomePacket(const FieldWelcome& w) {
    std::vector<uint8_t> body(28);
    std::memcpy(&body[0], &w.playerIndex, 4);
    std::memcpy(&body[4], &w.version, 4);
    std::memcpy(&body[8], &w.udpPort, 2);
    std::memcpy(&body[12], &w.seqStart, 4);
    std::memcpy(&body[16], w.address, 4);
    std::memcpy(&body[20], &w.keyA[0], 4);
    std::memcpy(&body[24], &w.keyA[1], 4);
    return GamePacket(20, body);
}

void StartFieldCounter(uint32_t start) {
    if (g_PacketSeq == 1) g_PacketSeq = start;
}

}  // namespace fixture
