#pragma once
// Messages 263 and 445 as the field server sends them: a player id and the new second value
// of that player's pet or doll.
#include <cstdint>
#include <vector>

namespace fixture {

std::vector<uint8_t> PetValuePacket(int32_t playerId, int32_t value);
std::vector<uint8_t> DollValuePacket(int32_t playerId, int32_t value);

}  // namespace fixture
