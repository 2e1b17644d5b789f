#pragma once
// The two ends of a pick-up that both pick-up keys share: an ownerless item settled on the
// client through the picked message's handler, and the request to the field server.
#include <cstdint>

class MyStage;

namespace pickup {

// The picked message for the local player, applied as if the server had sent it.
void ApplyLocal(MyStage& stage, int32_t key, int32_t itemId);
// Request 76 with the owner index, the item id and the riding flag (1 from the back of a pet).
void SendRequest(int32_t key, int32_t itemId, uint8_t riding);

}  // namespace pickup
