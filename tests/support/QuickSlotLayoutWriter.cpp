/*
 * Builds the layout packet by marking every cell empty, writing the given entries over their cells
 * and framing the body as message 169.
 */
#include "support/QuickSlotLayoutWriter.h"

#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"

namespace fixture {

std::vector<uint8_t> QuickSlotLayoutPacket(std::initializer_list<QuickSlotLayoutEntry> entries, uint8_t target) {
    return QuickSlotLayoutPacket(std::vector<QuickSlotLayoutEntry>(entries), target);
}

std::vector<uint8_t> QuickSlotLayoutPacket(const std::vector<QuickSlotLayoutEntry>& entries, uint8_t target) {
    constexpr int kEntries = 24, kPerRow = 6;
    RecordBodyWriter m(208);
    for (int i = 0; i < kEntries; ++i)
        m.Put<int32_t>(12 + 8 * i, -1).Put<int16_t>(16 + 8 * i, -1).Put<int16_t>(18 + 8 * i, -1);
    for (const QuickSlotLayoutEntry& e : entries) {
        // Row 1, column 2 is cell 8, at offset 76. Cells end at 204, where the target byte
        // follows; a repeated cell keeps its last entry.
        const int at = 12 + 8 * (e.row * kPerRow + e.column);
        m.Put<int32_t>(at, e.id).Put<int16_t>(at + 4, e.page).Put<int16_t>(at + 6, e.index);
    }
    m.Put<uint8_t>(204, target);
    return GamePacket(169, m.Bytes());
}

}  // namespace fixture
