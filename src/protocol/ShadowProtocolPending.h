#pragma once
// TODO(protocol): the appliers of the shadow's peer messages 384-390 until the world-sync
// appliers land. Each checks what it reads and refuses a bad message with a log line.
#include <cstdint>

struct UdpMessageRow;

// Applies a shadow message (ids 384-390) to the shadows with the message's id; false for any
// other id. A peer's message that names the local player's id is dropped: only the own
// broadcast, dispatched here, may drive the own shadow.
bool ApplyShadowMessage(const UdpMessageRow& row, const uint8_t* record);
