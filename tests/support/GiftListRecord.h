#pragma once
// The body of a gift list (message 460, 360 bytes behind the 12-byte frame header) with the
// given entries at the places the client reads them; the other entries are empty (entry value
// -1, as the server sends them).
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace fixture {

struct GiftListEntry {
    int slot = 0;  // 0-9
    int32_t id = 0;
    int16_t count = 0;
    int32_t value = -1;
    uint8_t flag = 0;
    int32_t socket = 0;
};

inline std::vector<uint8_t> GiftListBody(std::initializer_list<GiftListEntry> entries) {
    std::vector<uint8_t> b(360, 0);
    auto put = [&b](int offset, const void* v, size_t n) { std::memcpy(b.data() + offset - 12, v, n); };
    const int32_t none = -1;
    for (int i = 0; i < 10; ++i) put(72 + 4 * i, &none, 4);
    for (const GiftListEntry& e : entries) {
        if (e.slot < 0 || e.slot > 9) continue;
        put(12 + 4 * e.slot, &e.id, 4);
        put(52 + 2 * e.slot, &e.count, 2);
        put(72 + 4 * e.slot, &e.value, 4);
        put(152 + e.slot, &e.flag, 1);
        put(172 + 4 * e.slot, &e.socket, 4);
    }
    return b;
}

// The whole record as the client keeps it: a zero frame header, then the body.
inline std::vector<uint8_t> GiftListRecord(std::initializer_list<GiftListEntry> entries) {
    std::vector<uint8_t> r(12, 0);
    const std::vector<uint8_t> body = GiftListBody(entries);
    r.insert(r.end(), body.begin(), body.end());
    return r;
}

}  // namespace fixture
