#pragma once
// Messages of the loopback field server handled in order: they go out in one write followed by
// a money message (107) of a value never sent before, and the client's messages are pumped
// until that money has arrived, when every message before it has been handled.
#include <cstdint>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

// False when the write fails or the money does not arrive within 5,000 ms.
bool DeliverInOrder(LoopbackFieldPeer& peer, std::vector<std::vector<uint8_t>> packets, bool wrapped);

}  // namespace fixture
