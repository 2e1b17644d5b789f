#pragma once
// The castle's state as the messenger server sends it (reply 3502 on channel index 5), run
// through the messenger's reply dispatcher: owner, war state and the two side ids.
#include <cstdint>

namespace fixture {
void SendCastleWarState(int32_t owner, int32_t state, int16_t sideA, int16_t sideB);
// Puts the castle's values and the channel index back as the client starts.
void ResetCastleWarState();
}  // namespace fixture
