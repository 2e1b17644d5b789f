#pragma once
// The field server's side of the quick-slot bars: it keeps the layout it sends as message 169
// and takes each set-quick-slot request (168) the client sends into it, one log line each.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/QuickSlotLayoutWriter.h"

namespace fixture {

class LoopbackFieldPeer;

class SampleQuickSlotServer {
public:
    static constexpr int kRows = 4, kPerRow = 6;
    explicit SampleQuickSlotServer(std::initializer_list<QuickSlotLayoutEntry> layout);
    // The layout as message 169 for the active table.
    std::vector<uint8_t> LayoutPacket() const;
    // The requests of the peer not seen yet: each 168 changes the layout; a line for each, and
    // for a request whose row or column lies outside the bars (which changes nothing).
    std::vector<std::string> Serve(const LoopbackFieldPeer& peer);
    const QuickSlotLayoutEntry& At(int row, int column) const { return m_layout[row * kPerRow + column]; }

private:
    std::vector<QuickSlotLayoutEntry> m_layout;
    size_t m_seen = 0;
};

}  // namespace fixture
