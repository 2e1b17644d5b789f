#pragma once
// The server side of the game framing: packets with their header, server wrappers (plain
// LZF), and the unwrapping of client wrappers (cipher, check word, LZF).
#include <cstdint>
#include <vector>

class CPacketCipher;

namespace fixture {

// A packet of id with body after a 12-byte header (magic 0x0105, its length and check word).
std::vector<uint8_t> GamePacket(uint16_t id, const std::vector<uint8_t>& body, uint32_t seq = 0);
// The same packet with its check word moved by delta (never a valid header).
std::vector<uint8_t> BadCheckPacket(uint16_t id, const std::vector<uint8_t>& body, int delta);
// A server wrapper of the whole packet: header (unpacked length, 0x81, payload length), LZF.
std::vector<uint8_t> ServerWrapper(const std::vector<uint8_t>& packet);

struct ClientRequest {
    bool wrapped = false;
    uint32_t seq = 0;
    std::vector<uint8_t> packet;  // the request record as the client built it
};
// Cuts a recorded client stream into requests, unwrapping each wrapper with the cipher;
// false when the stream holds anything else (a bad header, a check word or LZF failure).
bool SplitClientStream(const std::vector<uint8_t>& bytes, const CPacketCipher& cipher, std::vector<ClientRequest>& out);

// Takes the whole requests at the front of a received stream (the rest stays for the next
// read) and unwraps them; false when there was none or, with *broken set, when the stream
// holds anything else.
bool TakeClientRequests(std::vector<uint8_t>& pending, const CPacketCipher& cipher, std::vector<ClientRequest>& out,
                        bool* broken);

}  // namespace fixture
