/*
 * Keeps the quick-slot bars as one flat table, row after row, which starts empty, takes the given
 * layout and then changes with the peer's set requests. Serve goes on in the peer's request list
 * from where its last call stopped, and LayoutPacket packs the table as it stands, so a packet
 * built after Serve carries the changes.
 */
#include "support/SampleQuickSlotServer.h"

#include <cstring>

#include "support/FieldPeer.h"

namespace fixture {

SampleQuickSlotServer::SampleQuickSlotServer(std::initializer_list<QuickSlotLayoutEntry> layout) {
    // An empty slot holds -1 for id, page and index; cell 8 becomes row 1, column 2.
    for (int i = 0; i < kRows * kPerRow; ++i) m_layout.push_back({i / kPerRow, i % kPerRow, -1, -1, -1});
    for (const QuickSlotLayoutEntry& e : layout)
        if (e.row >= 0 && e.row < kRows && e.column >= 0 && e.column < kPerRow) m_layout[e.row * kPerRow + e.column] = e;
}

std::vector<uint8_t> SampleQuickSlotServer::LayoutPacket() const { return QuickSlotLayoutPacket(m_layout); }

std::vector<std::string> SampleQuickSlotServer::Serve(const LoopbackFieldPeer& peer) {
    std::vector<std::string> lines;
    const std::vector<ClientRequest> requests = peer.Requests();
    for (; m_seen < requests.size(); ++m_seen) {
        const std::vector<uint8_t>& p = requests[m_seen].packet;
        // The number is little-endian at bytes 2 and 3. The exact size keeps the reads below, the
        // last ending at byte 23, inside the packet.
        if (p.size() != 28 || (p[2] | p[3] << 8) != 168) continue;
        int16_t row, column, page, index;
        int32_t id;
        std::memcpy(&row, &p[12], 2);
        std::memcpy(&column, &p[14], 2);
        std::memcpy(&id, &p[16], 4);
        std::memcpy(&page, &p[20], 2);
        std::memcpy(&index, &p[22], 2);
        if (row < 0 || row >= kRows || column < 0 || column >= kPerRow) {
            lines.push_back("quick slot " + std::to_string(row) + "/" + std::to_string(column) + " refused: no such slot");
            continue;
        }
        m_layout[row * kPerRow + column] = {row, column, id, page, index};
        lines.push_back("quick slot " + std::to_string(row) + "/" + std::to_string(column) +
                        (id > 0 ? " holds " + std::to_string(id) + " (page " + std::to_string(page) + ", index " +
                                      std::to_string(index) + ")"
                                : " emptied"));
    }
    return lines;
}

}  // namespace fixture
