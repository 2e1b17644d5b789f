/*
 * Serialises the slot table and the item arrays into the bytes of an item file: the table first,
 * then each section as a count followed by its records. One category list gives the section order
 * for both the writer and the reverse lookup.
 */
#include "support/ItemFileWriter.h"

#include <type_traits>

#include "platform/ByteReader.h"
#include "support/ScrambledFileWriter.h"

namespace fixture {

namespace {
// The position gives the section: category 3 stands second, so ItemSectionOfCategory(3) returns 2.
constexpr int kSectionCategory[kItemFileSections] = {1,  3,  4,  5,  6,  7,  11, 15, 8,  17, 16, 9,  10,
                                                     14, 18, 20, 24, 13, 19, 2,  12, 22, 23, 25, 26, 27};
}

int ItemSectionOfCategory(int cat) {
    for (int s = 0; s < kItemFileSections; ++s)
        if (kSectionCategory[s] == cat) return s + 1;
    return 0;
}

ItemFileWriter::ItemFileWriter() {
    // 0 is a usable override, so the unset mark has to be negative.
    for (auto& c : countOverride) c = -1;
}

std::vector<uint8_t> ItemFileWriter::Plain() {
    vd::ByteWriter w;
    for (auto& row : slotTable)
        for (int32_t v : row) w.I32(v);
    for (int s = 0; s < kItemFileSections; ++s) {
        items.Visit(kSectionCategory[s], [&](auto& arr) {
            // Only the count is replaced: with an override of 0 the true records still follow it.
            w.I32(countOverride[s] >= 0 ? countOverride[s] : arr.GetCount());
            for (auto& rec : arr) WriteRecord(w, rec);
        });
    }
    return w.Take();
}

std::vector<uint8_t> ItemFileWriter::Enciphered(uint32_t keyWord) { return Encipher(Plain(), 2, keyWord); }

}  // namespace fixture
