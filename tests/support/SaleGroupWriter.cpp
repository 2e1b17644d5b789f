/*
 * Fills a zeroed body column by column: an entry's texts, numbers and block lie in separate arrays
 * sharing one index. Groups go in first, then their contents, and the body is framed as a packet.
 */
#include "support/SaleGroupWriter.h"

#include <cstring>

#include "support/GameFraming.h"

namespace fixture {

namespace {

// Offsets in the whole record (the 12-byte header first), as the stage reads them.
constexpr int kEntries = 70, kHeader = 12;
// Columns are packed without gaps for 70 entries: 12 + 70 * 20 = 1412, 4212 + 70 * 4 = 4492, and
// 5892 + 70 * 32 = 8132, the record's end.
constexpr int kTexts[3] = {12, 1412, 2812};
constexpr int kInts[6] = {4212, 4492, 4772, 5052, 5332, 5612};
constexpr int kBlocks = 5892, kBlockBytes = 32, kRecordBytes = 8132;

void PutInt(std::vector<uint8_t>& body, int at, int32_t v) { std::memcpy(body.data() + at - kHeader, &v, 4); }

// For entry 1 the item lands at record offset 5892 + 32 + 12 = 5936, which is body byte 5924.
void PutEntry(std::vector<uint8_t>& body, int entry, int32_t item, const int32_t (&ints)[6]) {
    for (int a = 0; a < 6; ++a) PutInt(body, kInts[a] + 4 * entry, ints[a]);
    PutInt(body, kBlocks + kBlockBytes * entry + 12, item);
}

}  // namespace

std::vector<uint8_t> SaleGroupsPacket(const std::vector<SaleGroupSpec>& groups) {
    std::vector<uint8_t> body(kRecordBytes - kHeader, 0);
    int entry = 0;
    for (const SaleGroupSpec& g : groups) {
        if (entry >= kEntries) break;
        PutEntry(body, entry, g.item, {g.stock, 0, g.price, 0, g.server, 0});
        // Stopping at 19 keeps the last byte of the 20-byte field zero, so the text stays
        // terminated.
        const size_t n = g.name.size() < 19 ? g.name.size() : 19;
        for (int t = 0; t < 3; ++t) std::memcpy(body.data() + kTexts[t] + 20 * entry - kHeader, g.name.data(), n);
        ++entry;
    }
    for (const SaleGroupSpec& g : groups)
        for (const SaleGroupContent& c : g.contents) {
            // This leaves only the inner loop, but entry stays at 70, so later groups add nothing
            // either.
            if (entry >= kEntries) break;
            // The second number ties a content to its group's item; group entries hold 0 there.
            // The fifth carries tipA here, but the server in a group.
            PutEntry(body, entry++, c.item, {0, g.item, 0, 0, c.tipA, c.tipB});
        }
    return GamePacket(588, body);
}

const std::vector<SaleGroupSpec>& SampleSaleGroups() {
    static const std::vector<SaleGroupSpec> groups = {
        {9650071, 3, "Spring box", {{8110001, 30, 0}, {8010001, 7, 0}}, 0, kSampleSpringBoxPrice},
        {9650072, 0, "Winter box", {{8610001, 1, 0}}, 0, 2000}};
    return groups;
}

std::vector<uint8_t> SampleSaleGroupsPacket() { return SaleGroupsPacket(SampleSaleGroups()); }

}  // namespace fixture
