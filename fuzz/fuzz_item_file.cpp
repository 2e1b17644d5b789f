// The item data file reader on arbitrary bytes, then the lookups over what it kept.
#include <cstdint>
#include <vector>

#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "support/ItemFileWriter.h"

// Loads arbitrary bytes as an item file into a fresh CItemManager and, if the load succeeds, runs
// the id lookups on up to 16 records of each category.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CItemManager m;
    if (m.LoadItemBytes(data, size)) {
        for (int cat = 1; cat <= kItemCategoryCount; ++cat) {
            // The lambda is generic because the categories' arrays hold different record types.
            m.Visit(cat, [&](const auto& arr) {
                for (int i = 0; i < arr.GetCount() && i < 16; ++i) {
                    const int32_t id = arr[i].id;
                    const char16_t* name = m.GetName(id);
                    // Reading up to the terminating zero touches the whole name, which lets a
                    // memory checker notice one without an end.
                    if (name)
                        while (*name) ++name;
                    (void)m.GetLevel(id);
                    (void)m.GetIndexValue(id);
                    (void)m.IsClassCode1Or2(id);
                    _ITEM_INFO item{};
                    item.nItemID = id;
                    // Each byte is the id shifted one bit further: 8010001 gives 17, then 136.
                    for (int s = 0; s < 10; ++s) item.abyState2[s] = static_cast<uint8_t>(id >> s);
                    (void)m.SumSlotValues(item);
                }
            });
        }
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    fixture::ItemFileWriter w;
    w.slotTable[9][0] = 5;
    w.items.cat1.Append(fixture::MakeItem<ItemRec8010000>(8010001, u"sword"));
    w.items.cat19.Append(fixture::MakeItem<ItemRec7510000>(7510001, u"stone"));
    w.items.cat27.Append(fixture::MakeItem<ItemRec7530001>(7530002, u"last"));
    out->push_back(w.Plain());
}
