/*
 * Answers questions about an item id by finding its record in g_ItemManager and handing back one
 * field of it, or the ids of its group. The functions keep no state of their own and do not depend
 * on one another, so their order of calls is free. A missing record comes back as an empty
 * optional, except that GetStorageMark gives 0 and GetProductList an empty vector.
 */
#include "data/ItemServiceRecords.h"

#include "data/CItemManager.h"

std::optional<int32_t> GetCatalystMaxPoints(int32_t id) {
    // The record is looked up first so that an id without one gives nullopt, whatever
    // GetMaxDurability would return for it.
    if (!g_ItemManager.FindItem8510000(id)) return std::nullopt;
    return static_cast<int32_t>(g_ItemManager.GetMaxDurability(id));
}

std::optional<int32_t> GetGradeLimit(int32_t id) {
    const CItemManager& m = g_ItemManager;
    // The id range picks the one family to search. The ranges do not overlap, so a miss inside one
    // falls through the later tests to nullopt: 8310005 fails this test and is looked up only
    // among the 8310000 records.
    if (id >= 8210000 && id <= 8309999)
        if (const ItemRec8210000* r = m.FindItem8210000(id)) return r->b3;
    if (id >= 8310000 && id <= 8409999)
        if (const ItemRec8310000* r = m.FindItem8310000(id)) return r->b3;
    if (id >= 7510000 && id <= 7519999)
        if (const ItemRec7510000* r = m.FindItem7510000(id)) return r->b3;
    if (id >= 7520000 && id <= 7529999)
        if (const ItemRec7520000* r = m.FindItem7520000(id)) return r->b3;
    // This family holds its limit in the second element of b4, and its range starts at 7530001, so
    // 7530000 gives nullopt.
    if (id >= 7530001 && id <= 7530999)
        if (const ItemRec7530001* r = m.FindItem7530001(id)) return r->b4[1];
    return std::nullopt;
}

std::optional<int32_t> GetEquipmentGradeLimit(int32_t id) {
    const CItemManager& m = g_ItemManager;
    if (const ItemRec8010000* r = m.FindItem(id)) return r->b7;
    if (const ItemRec8110000* r = m.FindItem8110000(id)) return r->b5;
    if (const ItemRec9510000* r = m.FindItem9510000(id)) return r->b6;
    return std::nullopt;
}

std::optional<PetServiceValues> GetPetServiceValues(int32_t id) {
    const PetItemRec* r = g_ItemManager.FindItem9210000(id);
    if (!r) return std::nullopt;
    // The state is the record's kind byte (column D). The two enabling values are the least
    // levels of the pet's second and third mode (columns F and G: 0 means it has no such mode).
    return PetServiceValues{r->d, r->f, r->g};
}

std::optional<int32_t> GetValue7300001(int32_t id) {
    const ItemRec7300001* r = g_ItemManager.FindItem7300001(id);
    if (!r) return std::nullopt;
    return static_cast<int32_t>(r->d6);
}

std::optional<int32_t> GetProductKindValue(int32_t id) {
    const CItemManager& m = g_ItemManager;
    if (id >= 9510000 && id <= 9609999)
        if (const ItemRec9510000* r = m.FindItem9510000(id)) return r->groupKey;
    if (id >= 8610000 && id <= 8689999)
        if (const ItemRec8610000* r = m.FindItem8610000(id)) return r->groupKey;
    if (id >= 8410000 && id <= 8509999)
        if (const ItemRec8410000* r = m.FindItem8410000(id)) return r->groupKey;
    return std::nullopt;
}

int GetStorageMark(int32_t id) {
    const ItemRec6800000* r = g_ItemManager.FindItem6800000(id);
    // A result of 0 can mean no record or a record whose w2 is 0; callers cannot tell them apart.
    return r ? r->w2 : 0;
}

namespace {
template <class R>
void ItemServiceAppendIds(const CGrowArray<R>& group, std::vector<int32_t>& out) {
    // Appends in group order and leaves what out already holds in place.
    for (const R& r : group) out.push_back(r.id);
}
}  // namespace

std::vector<int32_t> GetProductList(int32_t id) {
    std::vector<int32_t> out;
    if (id >= 9510000 && id <= 9609999) {
        CGrowArray<ItemRec9510000> g;
        g_ItemManager.ListGroup9510000(id, g);
        ItemServiceAppendIds(g, out);
    } else if (id >= 8610000 && id <= 8689999) {
        CGrowArray<ItemRec8610000> g;
        g_ItemManager.ListGroup8610000(id, g);
        ItemServiceAppendIds(g, out);
    } else if (id >= 8410000 && id <= 8509999) {
        CGrowArray<ItemRec8410000> g;
        g_ItemManager.ListGroup8410000(id, g);
        ItemServiceAppendIds(g, out);
    }
    return out;
}
