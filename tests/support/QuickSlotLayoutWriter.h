#pragma once
// The field server's quick-slot layout message (169): 24 entries of (id, page, index), empty
// ones -1, and the target byte (0 the active table).
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace fixture {

struct QuickSlotLayoutEntry {
    int row, column;  // 4 rows of 6
    int32_t id;
    int16_t page, index;
};

// The whole packet, header included.
std::vector<uint8_t> QuickSlotLayoutPacket(std::initializer_list<QuickSlotLayoutEntry> entries, uint8_t target = 0);
std::vector<uint8_t> QuickSlotLayoutPacket(const std::vector<QuickSlotLayoutEntry>& entries, uint8_t target = 0);

}  // namespace fixture
