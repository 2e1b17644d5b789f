#pragma once
// What the loopback field server has seen of the client's requests: the count of an id so far
// (without waiting) and the fields of a request's bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"

namespace seen {

inline size_t Count(const fixture::LoopbackFieldPeer& peer, uint16_t id) {
    size_t n = 0;
    for (const fixture::ClientRequest& r : peer.Requests())
        if (r.packet.size() >= 4 && (r.packet[2] | r.packet[3] << 8) == id) ++n;
    return n;
}

template <typename T>
T At(const std::vector<uint8_t>& packet, size_t offset) {
    T v{};
    if (offset + sizeof v <= packet.size()) std::memcpy(&v, &packet[offset], sizeof v);
    return v;
}

}  // namespace seen
