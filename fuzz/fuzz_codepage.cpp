// Conversions of arbitrary bytes in every code page of the client, into buffers of every
// size, and the boundary cut used by the log.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/TextUtil.h"
#include "platform/CodePage.h"

namespace {
// Feeds one input to both directions of text conversion in a chosen code page, then to the
// boundary cut. The first input byte picks the page and the second a capacity of 1 to 64; the rest
// becomes narrow bytes and, copied afresh, UTF-16 units. No result is compared, so a run only
// shows crashes or memory errors.
const int kPages[] = {949, 936, 950, 932, 874, 1250, 1252, 1258, 65001};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int cp = kPages[data[0] % (sizeof kPages / sizeof kPages[0])];
    const int cap = 1 + data[1] % 64;
    data += 2;
    size -= 2;
    std::vector<char> narrow(data, data + size);
    narrow.push_back(0);
    // Holds exactly cap units with no slack, so a conversion writing one past its capacity leaves
    // the allocation.
    std::vector<char16_t> wide(static_cast<size_t>(cap));
    AnsiToWide(wide.data(), narrow.data(), cp, cap);
    // The length leaves out the added terminator, except for empty content, where that single zero
    // is what gets converted.
    plat::text::ToWide(cp, narrow.data(), static_cast<int>(size ? size : 1), wide.data(), cap);

    std::vector<char16_t> units(size / 2 + 1, 0);
    // An odd last byte is dropped, and the extra unit stays 0 as terminator: 5 bytes fill 2 of 3
    // units.
    if (size >= 2) std::memcpy(units.data(), data, size / 2 * 2);
    std::vector<char> out(static_cast<size_t>(cap));
    WideToAnsi(out.data(), units.data(), cp, cap);
    plat::text::ToMb(cp, units.data(), static_cast<int>(units.size()), out.data(), cap);
    CutOnCharBoundary(narrow.data(), size, static_cast<size_t>(cap), cp);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    out->push_back({0, 10, 0xC7, 0xD1, 0xB1, 0xDB, 'a', 0xB0});
    out->push_back({8, 5, 0xED, 0x95, 0x9C, 0xF0, 0x9F, 0x98});
    out->push_back({7, 3, 'a', 0xEC, 0xD2, 0x00, 0x01});
}
