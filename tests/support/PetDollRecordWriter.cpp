/*
 * Both packets share an 8-byte body, the player id at 0 and the value at 4, which GamePacket
 * frames; only the message id tells pet from doll.
 */
#include "support/PetDollRecordWriter.h"

#include <cstring>

#include "support/GameFraming.h"

namespace fixture {

namespace {
std::vector<uint8_t> ValuePacket(uint16_t id, int32_t playerId, int32_t value) {
    std::vector<uint8_t> body(8);
    std::memcpy(&body[0], &playerId, 4);
    std::memcpy(&body[4], &value, 4);
    return GamePacket(id, body);
}
}  // namespace

std::vector<uint8_t> PetValuePacket(int32_t playerId, int32_t value) { return ValuePacket(263, playerId, value); }
std::vector<uint8_t> DollValuePacket(int32_t playerId, int32_t value) { return ValuePacket(445, playerId, value); }

}  // namespace fixture
