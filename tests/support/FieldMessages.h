#pragma once
// Writers of the field server's own messages, laid out as the server sends them.
#include <cstdint>
#include <vector>

namespace fixture {

// Message 20, the connection start (40 bytes).
struct FieldWelcome {
    int32_t playerIndex = 7;
    int32_t version = -1;
    uint16_t udpPort = 9100;
    uint32_t seqStart = 1234567;
    uint8_t address[4] = {10, 0, 0, 5};
    uint32_t keyA[2] = {0x0BADF00Du, 0x5EED1234u};
};
std::vector<uint8_t> FieldWelcomePacket(const FieldWelcome& w);

// Message 505, the map event (28 bytes): mode, banner kind, raw value, time and extra value.
std::vector<uint8_t> MapEventPacket(int8_t mode, int16_t kind, int16_t raw, int32_t time = 0, int32_t extra = 0);

// The trade and warehouse messages the item windows wait on: the partner's confirmation (148,
// header only) and a storage page (170, 7380 bytes) with its index and the page's lock count.
std::vector<uint8_t> TradeConfirmedPacket();
std::vector<uint8_t> StoragePagePacket(int32_t page, int32_t lockCount);

// The client's request counter as a connection start leaves it, for tests that send requests
// without one (the counter at 1 refuses every request): start when it is 1, else unchanged.
void StartFieldCounter(uint32_t start = 2);

}  // namespace fixture
