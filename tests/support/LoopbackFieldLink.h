#pragma once
// The field connection to a loopback field server of the test's own, opened and closed around
// a test, and the requests of one id that reached the server.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/FieldPeer.h"

namespace fixture {

class LoopbackFieldLink {
public:
    // Connects and waits until the server has the client; the request counter starts at 2.
    bool Open();
    void Close();
    // The requests of the id, once `total` requests of any id have arrived (3 s at most).
    std::vector<std::vector<uint8_t>> Sent(uint16_t id, size_t total);

    LoopbackFieldPeer field;
};

}  // namespace fixture
