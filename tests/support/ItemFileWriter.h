#pragma once
// Writer of the item data file: the slot value table and the 26 record sections.
#include <cstdint>
#include <string>
#include <vector>

#include "data/CItemManager.h"

namespace fixture {

class ItemFileWriter {
public:
    int32_t slotTable[10][5] = {};
    ItemArrays items;
    // Section counts to write instead of the true ones (for damaged files); -1 = the true count.
    int32_t countOverride[kItemFileSections];

    ItemFileWriter();
    std::vector<uint8_t> Plain();
    std::vector<uint8_t> Enciphered(uint32_t keyWord = 4321);
};

template <size_t N>
void SetText(FileText<N>& field, const std::u16string& text) {
    for (size_t i = 0; i <= N; ++i) field.s[i] = i < text.size() && i < N ? text[i] : 0;
}

// A record of type R with the id and name set.
template <class R>
R MakeItem(int32_t id, const std::u16string& name = u"") {
    R r{};
    r.id = id;
    SetText(r.name, name.empty() ? u"item" + std::u16string(1, char16_t(u'0' + id % 10)) : name);
    return r;
}

// The section (1-26) that holds category cat; 0 for the pet category.
int ItemSectionOfCategory(int cat);

}  // namespace fixture
