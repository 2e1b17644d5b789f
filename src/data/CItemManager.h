#pragma once
// The client's static item data: one record array per item category (chosen by fixed id
// ranges), the pet items and sayings, and the slot value table. One instance, g_ItemManager.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/CGrowArray.h"
#include "data/ItemRecords.h"
#include "data/PetData.h"

struct _ITEM_INFO;

constexpr int kItemCategoryCount = 27;
constexpr int kItemFileSections = 26;
constexpr size_t kItemSlotTableBytes = 200;
constexpr int kPetCategory = 21;

// The arrays filled from the item data file (every category but the pet items).
struct ItemArrays {
    CGrowArray<ItemRec8010000> cat1;
    CGrowArray<ItemRec6800000> cat2;
    CGrowArray<ItemRec8110000> cat3;
    CGrowArray<ItemRec9510000> cat4;
    CGrowArray<ItemRec8210000> cat5;
    CGrowArray<ItemRec8310000> cat6;
    CGrowArray<ItemRec8410000> cat7;
    CGrowArray<ItemRec8610000> cat8;
    CGrowArray<ItemRec8710000> cat9;
    CGrowArray<ItemRec8710000> cat10;
    CGrowArray<ItemRec8800000> cat11;
    CGrowArray<ItemRec8800000> cat12;
    CGrowArray<ItemRec1100000> cat13;
    CGrowArray<ItemRec8910000> cat14;
    CGrowArray<ItemRec8510000> cat15;
    CGrowArray<ItemRec9010000> cat16;
    CGrowArray<ItemRec9010000> cat17;
    CGrowArray<ItemRec8800000> cat18;
    CGrowArray<ItemRec7510000> cat19;
    CGrowArray<ItemRec9220011> cat20;
    CGrowArray<ItemRec7300001> cat22;
    CGrowArray<ItemRec7520000> cat23;
    CGrowArray<ItemRec7410000> cat24;
    CGrowArray<ItemRec7200000> cat25;
    CGrowArray<ItemRec9010000> cat26;
    CGrowArray<ItemRec7530001> cat27;

    // Calls f(array) with the array of category cat (1-27 but 21); false for other numbers.
    template <class F>
    bool Visit(int cat, F&& f);
    template <class F>
    bool Visit(int cat, F&& f) const;
};

class CItemManager {
public:
    CItemManager() = default;

    // Category by the dispatch ranges, first match wins; 0 for none.
    static int DispatchCategory(int32_t id);
    // Whether the finder of category cat accepts id.
    static bool Accepts(int cat, int32_t id);

    const ItemRec8010000* FindItem(int32_t id) const;
    const ItemRec6800000* FindItem6800000(int32_t id) const;
    const ItemRec8110000* FindItem8110000(int32_t id) const;
    const ItemRec9510000* FindItem9510000(int32_t id) const;
    const ItemRec8210000* FindItem8210000(int32_t id) const;
    const ItemRec8310000* FindItem8310000(int32_t id) const;
    const ItemRec8410000* FindItem8410000(int32_t id) const;
    const ItemRec8610000* FindItem8610000(int32_t id) const;
    const ItemRec8710000* FindItem8710000(int32_t id) const;
    const ItemRec8710000* FindItem9410000(int32_t id) const;
    const ItemRec8800000* FindItem8800000(int32_t id) const;
    const ItemRec8800000* FindItem1200000(int32_t id) const;
    const ItemRec1100000* FindItem1100000(int32_t id) const;
    const ItemRec8910000* FindItem8910000(int32_t id) const;
    const ItemRec8510000* FindItem8510000(int32_t id) const;
    const ItemRec9010000* FindItem9110000(int32_t id) const;
    const ItemRec9010000* FindItem9010000(int32_t id) const;
    const ItemRec8800000* FindItem7810000(int32_t id) const;
    const ItemRec7510000* FindItem7510000(int32_t id) const;
    const ItemRec9220011* FindItem9220011(int32_t id) const;
    const PetItemRec* FindItem9210000(int32_t id) const;
    const ItemRec7300001* FindItem7300001(int32_t id) const;
    const ItemRec7520000* FindItem7520000(int32_t id) const;
    const ItemRec7410000* FindItem7410000(int32_t id) const;
    const ItemRec7200000* FindItem7200000(int32_t id) const;
    const ItemRec9010000* FindItem9000001(int32_t id) const;
    const ItemRec7530001* FindItem7530001(int32_t id) const;

    const char16_t* GetName(int32_t id) const;
    int GetInvenTab(int32_t id, int viewKind) const;

    // The item-data queries of the shop, store and drop rules, read from the records.
    // Tradable: the 16-bit value that follows the restriction code is 1 (false without a record).
    bool IsTradable(int32_t id) const;
    // The class kind the shop rows mark (1: frame 14, 2: frame 28); non-zero refuses sales.
    int GetItemKind(int32_t id) const { return GetClassValueKind(id); }
    // The mark value the inventory slots show (2: frame 28, 1: frame 14): the same class kind.
    int GetItemMark(int32_t id) const { return GetClassValueKind(id); }
    // The three restriction tests of the restriction code: A no transfer (3-5), B not storable
    // (7), C not renamable (6).
    bool IsTradeBlockedA(int32_t id) const { return IsClassCode3To5(id); }
    bool IsTradeBlockedB(int32_t id) const { return IsClassCode7(id); }
    bool IsTradeBlockedC(int32_t id) const { return IsClassCode6(id); }
    // The count one inventory slot holds: 0 without a record, 1 on the pages that do not stack,
    // 100 on the pages that do, 1000 for the page-3 ammunition.
    int GetStackLimit(int32_t id) const;
    // The job an item is restricted to, 0 for any: the job byte between the sex and the level of
    // the main equipment, dress and second-dress records; the other records carry none.
    int GetJob(int32_t id) const;
    // The maximum durability of a record of 8510000-8609999; 0 without one (it does not wear).
    uint32_t GetMaxDurability(int32_t id) const;
    // The collector lock byte of a pet record (2 refuses the sale); -1 without a record.
    int GetCollectorLock(int32_t id) const;

    bool IsClosingFlagSet(int32_t id) const;
    bool IsClassCode7(int32_t id) const;
    bool IsClassCode6(int32_t id) const;
    bool IsClassCode3To5(int32_t id) const;
    int GetClassGroup(int32_t id) const;
    const char16_t* IsClassCode1Or2(int32_t id) const;
    int GetClassValueKind(int32_t id) const;
    int32_t GetClassValue(int32_t id) const;
    int32_t GetIndexValue(int32_t id) const;
    bool IsClassFlagSet(int32_t id) const;
    int GetLevel(int32_t id) const;
    int GetSexLimit(int32_t id) const;
    int32_t GetOptionValue(int32_t id) const;
    int32_t GetExtraValue(int32_t id) const;
    int32_t GetBaseValue(int32_t id) const;
    // The group value of an equipment record (armour-like or weapon-like); 0 for any other id.
    int32_t GetGroupId(int32_t id) const;

    // The window-mode tests of the interaction window, each one of the generic fields above.
    // The use value: the option value its switch enables (-1 when off or without a record).
    int32_t GetUseValue(int32_t id) const { return GetOptionValue(id); }
    // The item type code, compared with the equipment type codes: the index value (-1 without).
    int32_t GetItemType(int32_t id) const { return GetIndexValue(id); }
    // The special mark: the closing flag is 1.
    bool IsMarkedItem(int32_t id) const { return IsClosingFlagSet(id); }
    // The two recycle classes. No field of the item records is named for them, so no item is of
    // either class and the recycling window takes none.
    bool IsRecycleKindA(int32_t) const { return false; }
    bool IsRecycleKindB(int32_t) const { return false; }

    // The trade-kind field as the tooltips ask it: 7 restricts; 1 or 2 with a price is the
    // restrict kind; 3, 4 and 5 carry a notice (kind 3 for 3 and 4, 5 for 5, else -1).
    bool GetRestrictFlag(int32_t id) const { return IsClassCode7(id); }
    int GetRestrictKind(int32_t id) const { return GetClassValueKind(id); }
    bool GetNoticeFlag(int32_t id) const { return IsClassCode3To5(id); }
    int GetNoticeKind(int32_t id) const { return GetClassGroup(id); }
    // The equipment slot (0-24) the item is worn in, by its id range; 0 for an id without a
    // record, -1 for one of 7510001-7519998 without a record.
    int GetEquipSlot(int32_t id) const;

    int32_t SumSlotValues(const _ITEM_INFO& item) const;
    void FillBaseValue(_ITEM_INFO& item) const;
    void SetPetTime(int32_t packed, int32_t petId);
    // The five parts of a packed pet value: bits 23-31 (arithmetic shift), 17-22, 11-16, 5-10, 0-4.
    static void SplitPetTime(int32_t packed, int32_t out[5]);

    void ListGroup9510000(int32_t id, CGrowArray<ItemRec9510000>& out) const;
    void ListGroup8610000(int32_t id, CGrowArray<ItemRec8610000>& out) const;
    void ListGroup8410000(int32_t id, CGrowArray<ItemRec8410000>& out) const;

    static bool IsInRangeSetA(int32_t id);
    static bool IsInRangeSetB(int32_t id);

    // Loaders (start-up order: help tips, pet sayings, pets, then the item file).
    bool LoadHelpSay(const char16_t* path);
    bool LoadPetSay(const char16_t* path);
    bool LoadPets(const char16_t* path);
    bool LoadItemFile(const char16_t* path);
    // The item file from its (deciphered) bytes; false, nothing changed, when refused.
    bool LoadItemBytes(const uint8_t* data, size_t size);

    // The appearance choice's item lists the item file fills: the first kind (9110000-9209999)
    // or the second kind (9010000-9109999) by gender byte 1 or 2; empty for another byte.
    const std::vector<int32_t>& AppearanceList(bool first, int genderByte) const;

    // Pet sayings: the text a pet says, or null (say number, situation 0-10, variant 0-1).
    const std::u16string* GetPetSay(int sayNumber, int situation, int variant, int textIndex) const;

    int32_t SlotValue(int row, int col) const { return m_anSlotValue[row][col]; }
    const ItemArrays& Items() const { return m_Items; }
    const CGrowArray<PetItemRec>& PetItems() const { return m_PetItems; }
    const CGrowArray<PetSayEntry>& PetSay() const { return m_PetSay; }

    template <class F>
    bool Visit(int cat, F&& f) const;

private:
    // The slot table and records of one loaded item file into the manager.
    void KeepItemFile(const int32_t (&slots)[10][5], ItemArrays&& items);
    void BuildAppearanceLists();

    int32_t m_anSlotValue[10][5] = {};
    std::vector<int32_t> m_aAppearanceFirst[2], m_aAppearanceSecond[2];
    ItemArrays m_Items;
    CGrowArray<PetItemRec> m_PetItems;
    CGrowArray<PetSayEntry> m_PetSay;
};

extern CItemManager g_ItemManager;

// The job restriction of an item of g_ItemManager (0: any job, and for a negative id).
int GetItemJob(int32_t itemId);

#define VD_ITEM_VISIT(CONSTNESS)                      \
    switch (cat) {                                    \
        case 1: f(cat1); return true;                 \
        case 2: f(cat2); return true;                 \
        case 3: f(cat3); return true;                 \
        case 4: f(cat4); return true;                 \
        case 5: f(cat5); return true;                 \
        case 6: f(cat6); return true;                 \
        case 7: f(cat7); return true;                 \
        case 8: f(cat8); return true;                 \
        case 9: f(cat9); return true;                 \
        case 10: f(cat10); return true;               \
        case 11: f(cat11); return true;               \
        case 12: f(cat12); return true;               \
        case 13: f(cat13); return true;               \
        case 14: f(cat14); return true;               \
        case 15: f(cat15); return true;               \
        case 16: f(cat16); return true;               \
        case 17: f(cat17); return true;               \
        case 18: f(cat18); return true;               \
        case 19: f(cat19); return true;               \
        case 20: f(cat20); return true;               \
        case 22: f(cat22); return true;               \
        case 23: f(cat23); return true;               \
        case 24: f(cat24); return true;               \
        case 25: f(cat25); return true;               \
        case 26: f(cat26); return true;               \
        case 27: f(cat27); return true;               \
        default: return false;                        \
    }

template <class F>
bool ItemArrays::Visit(int cat, F&& f) { VD_ITEM_VISIT() }
template <class F>
bool ItemArrays::Visit(int cat, F&& f) const { VD_ITEM_VISIT(const) }
#undef VD_ITEM_VISIT

template <class F>
bool CItemManager::Visit(int cat, F&& f) const {
    if (cat == kPetCategory) {
        f(m_PetItems);
        return true;
    }
    return m_Items.Visit(cat, f);
}
