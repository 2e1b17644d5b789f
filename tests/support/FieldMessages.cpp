/*
 * Copies fields to fixed offsets in a zeroed body and lets GamePacket add the message id and the
 * 12-byte header, so offsets here are 12 less than in the packet.
 */
#include "support/FieldMessages.h"

#include <cstring>

#include "net/PacketSeq.h"
#include "support/GameFraming.h"

namespace fixture {

std::vector<uint8_t> FieldWelcomePacket(const FieldWelcome& w) {
    // Bytes 10 and 11 are written by no field and stay 0, which keeps seqStart on a 4-byte offset.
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

std::vector<uint8_t> MapEventPacket(int8_t mode, int16_t kind, int16_t raw, int32_t time, int32_t extra) {
    std::vector<uint8_t> body(16, 0);
    body[0] = static_cast<uint8_t>(mode);
    std::memcpy(&body[2], &kind, 2);
    std::memcpy(&body[4], &raw, 2);
    std::memcpy(&body[8], &time, 4);
    std::memcpy(&body[12], &extra, 4);
    return GamePacket(505, body);
}

std::vector<uint8_t> TradeConfirmedPacket() { return GamePacket(148, {}); }

std::vector<uint8_t> StoragePagePacket(int32_t page, int32_t lockCount) {
    // The page index, forty item records, then the page's lock count at 7376.
    std::vector<uint8_t> body(7368, 0);
    std::memcpy(&body[0], &page, 4);
    // 4 bytes of page index plus 40 records of 184 bytes end at 7364; the records stay zero.
    std::memcpy(&body[7364], &lockCount, 4);
    return GamePacket(170, body);
}

void StartFieldCounter(uint32_t start) {
    if (g_PacketSeq == 1) g_PacketSeq = start;
}

}  // namespace fixture
