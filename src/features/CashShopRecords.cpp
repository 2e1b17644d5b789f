/*
 * Keeps the shop's lists in one byte block laid out like the packets that bring them, so that an
 * arriving list is copied straight into place. Two tables drive this: one gives the place of each
 * sub-tab's rows, the other the length and place of each packet, and they must agree.
 * PlaceCashShopList writes the block, while List, Packages and RowCount read it. The category
 * table turns sub-tab ids into categories and running indexes. The storage, gift, balance and
 * mileage records are read at fixed offsets in their own bytes.
 */
#include "features/CashShopRecords.h"

#include <cstring>

#include "core/CLog.h"
#include "net/GameHeader.h"

CashShopItemLists g_CashShopIncoming;

namespace {

// Where each sub-tab's rows start in a block: a run of lists of consecutive ids.
struct CashListRun {
    int firstSubTab, count;
    size_t offset;
    size_t stride;  // from one list to the next
};
constexpr size_t kList = CashShopItemLists::kListBytes;
// A package sub-tab has its 300 item rows first and the contents of its 300 packages right behind
// them.
constexpr size_t kPackageList = kList + 300 * sizeof(_CASHSHOP_PACKAGE);
// The first list starts at 12 because the header of packet 284 lies before it. Packet 285 is
// placed at 38412, so the rows of 1115 begin at 38424. Packets stored without a header start
// directly at their rows, as 1141 does at 198460.
constexpr CashListRun kCashListRuns[] = {
    {1111, 4, 12, kList},          {1115, 4, 38424, kList},  {1121, 6, 76836, kList},
    {1131, 6, 134448, kList},      {1141, 4, 198460, kList}, {1145, 4, 236860, kList},
    {1151, 1, 275272, kList},      {1152, 5, 284872, kPackageList},
    {1161, 3, 578884, kList},      {1171, 6, 607696, kList}, {1181, 3, 665308, kList},
};

// A list packet: its length, where it goes and whether the header goes with it.
struct CashListPacket {
    int id;
    uint32_t length;
    size_t offset;
    bool whole;
};
// Where whole is false, the offset is that of the first row and the 12 header bytes are left out.
// The length always counts the header: packet 291 has 9612 bytes and stores 9600.
constexpr CashListPacket kCashListPackets[] = {
    {284, 38412, 0, true},         {285, 38412, 38412, true},      {286, 57612, 76824, true},
    {287, 64012, 134436, true},    {288, 38412, 198460, false},    {289, 38412, 236860, false},
    {291, 9612, 275272, false},    {292, 58812, 284872, false},    {293, 58812, 343672, false},
    {294, 58812, 402472, false},   {295, 58812, 461272, false},    {296, 58812, 520072, false},
    {297, 28812, 578872, true},    {298, 57612, 607684, true},     {299, 28812, 665296, true},
};

const CashListPacket* FindCashListPacket(int id) {
    for (const CashListPacket& p : kCashListPackets)
        if (p.id == id) return &p;
    return nullptr;
}

// The offset of a sub-tab's rows, or 0 for an id no run holds (no list starts at 0).
size_t CashListOffset(int subTab) {
    // Sub-tab 1153 is the second list of its run: 284872 + 58800 = 343672, the place where packet
    // 293 is stored.
    for (const CashListRun& r : kCashListRuns)
        if (subTab >= r.firstSubTab && subTab < r.firstSubTab + r.count)
            return r.offset + static_cast<size_t>(subTab - r.firstSubTab) * r.stride;
    return 0;
}

struct CashCategory {
    int category, firstSubTab, count;
};
constexpr CashCategory kCashCategories[] = {{1101, 1111, 8}, {1102, 1121, 6}, {1103, 1131, 6}, {1104, 1141, 8},
                                            {1105, 1151, 6}, {1106, 1161, 3}, {1107, 1171, 6}, {1108, 1181, 3}};

// Copies the bytes instead of casting the pointer, since the offset need not be aligned for T.
template <typename T>
T ReadAt(const uint8_t* bytes, size_t at) {
    T v;
    std::memcpy(&v, bytes + at, sizeof v);
    return v;
}

}  // namespace

CashShopItemLists::CashShopItemLists() {
    std::memset(abBytes, 0, sizeof abBytes);
    Build();
}

// Gives each row the default item values and writes the headers of the packets that are stored
// whole. Bytes from abPad on are not touched, so they stay zero from the constructor.
void CashShopItemLists::Build() {
    const _CASHSHOP_ITEM row{};
    for (const CashListRun& r : kCashListRuns)
        for (int k = 0; k < r.count; ++k) {
            uint8_t* list = abBytes + r.offset + static_cast<size_t>(k) * r.stride;
            for (int i = 0; i < kRows; ++i) std::memcpy(list + i * sizeof row, &row, offsetof(_CASHSHOP_ITEM, abPad));
        }
    for (int subTab = 1152; subTab <= 1156; ++subTab) {
        _CASHSHOP_PACKAGE* packages = Packages(subTab);
        for (int i = 0; i < kRows; ++i)
            for (_CASHSHOP_ITEM& item : packages[i].aItem) std::memcpy(static_cast<void*>(&item), &row, offsetof(_CASHSHOP_ITEM, abPad));
    }
    // Only packets stored whole have room for a header in front of their rows; for the others it
    // would overwrite the first row.
    for (const CashListPacket& p : kCashListPackets)
        if (p.whole)
            WriteGameHeader(abBytes + p.offset, kGameMagic, static_cast<uint16_t>(p.id), static_cast<uint16_t>(p.length), 0);
}

_CASHSHOP_ITEM* CashShopItemLists::List(int subTab) {
    const size_t at = CashListOffset(subTab);
    // Offset 0 can stand for an unknown sub-tab because the block begins with a header.
    return at ? reinterpret_cast<_CASHSHOP_ITEM*>(abBytes + at) : nullptr;
}
const _CASHSHOP_ITEM* CashShopItemLists::List(int subTab) const {
    return const_cast<CashShopItemLists*>(this)->List(subTab);
}

_CASHSHOP_PACKAGE* CashShopItemLists::Packages(int subTab) {
    if (subTab < 1152 || subTab > 1156) return nullptr;
    // Skips the sub-tab's own item rows: for 1152 this is 284872 + 9600 = 294472.
    return reinterpret_cast<_CASHSHOP_PACKAGE*>(abBytes + CashListOffset(subTab) + kList);
}
const _CASHSHOP_PACKAGE* CashShopItemLists::Packages(int subTab) const {
    return const_cast<CashShopItemLists*>(this)->Packages(subTab);
}

// The rows are counted up to the first id that is 0 or negative, so anything behind such a gap is
// not seen. An unknown sub-tab has 0 rows.
int CashShopItemLists::RowCount(int subTab) const {
    const _CASHSHOP_ITEM* list = List(subTab);
    if (!list) return 0;
    for (int i = 0; i < kRows; ++i)
        if (list[i].nItemID <= 0) return i;
    return kRows;
}

uint32_t CashShopListPacketBytes(int id) {
    const CashListPacket* p = FindCashListPacket(id);
    return p ? p->length : 0;
}

// Returns false and leaves the block unchanged for an unknown id, a null packet or a wrong length.
bool PlaceCashShopList(CashShopItemLists& block, int id, const uint8_t* packet, size_t length) {
    const CashListPacket* p = FindCashListPacket(id);
    if (!p || !packet) return false;
    // A shorter packet would be read past its end, a longer one would spill into the next list.
    if (length != p->length) {
        g_Log.Write("cash shop list %d of %zu bytes dropped: expected %u", id, length, p->length);
        return false;
    }
    if (p->whole)
        std::memcpy(block.abBytes + p->offset, packet, p->length);
    else
        std::memcpy(block.abBytes + p->offset, packet + 12, p->length - 12);
    return true;
}

// Numbers the sub-tabs without gaps in table order: 1111 is 0, 1121 is 8 and 1152 is 8 + 6 + 6 + 8
// + 1 = 29. Reordering kCashCategories would change these indexes.
int CashShopSubTabIndex(int subTab) {
    int index = 0;
    for (const CashCategory& c : kCashCategories) {
        if (subTab >= c.firstSubTab && subTab < c.firstSubTab + c.count) return index + subTab - c.firstSubTab;
        index += c.count;
    }
    return -1;
}

int CashShopCategoryOf(int subTab) {
    for (const CashCategory& c : kCashCategories)
        if (subTab >= c.firstSubTab && subTab < c.firstSubTab + c.count) return c.category;
    return 0;
}

// Either pointer may be null. For an unknown category both outputs keep their values, so the
// caller has to preset them or check the result.
bool CashShopSubTabsOf(int category, int* first, int* count) {
    for (const CashCategory& c : kCashCategories)
        if (c.category == category) {
            if (first) *first = c.firstSubTab;
            if (count) *count = c.count;
            return true;
        }
    return false;
}

// A slot out of range reads as 0, here and in the two methods below, so callers need no check of
// their own.
int32_t CashShopStorage::ItemId(int slot) const {
    return slot >= 0 && slot < kSlots ? ReadAt<int32_t>(abBytes, kItemAt + 4 * slot) : 0;
}
uint16_t CashShopStorage::Count(int slot) const {
    return slot >= 0 && slot < kSlots ? ReadAt<uint16_t>(abBytes, kCountAt + 2 * slot) : 0;
}
uint8_t CashShopStorage::Mark(int slot) const { return slot >= 0 && slot < kSlots ? abBytes[kMarkAt + slot] : 0; }

// Ids, counts and marks lie in three separate arrays: entry 3 has its id at 24, its count at 58
// and its mark at 155.
int32_t CashShopGiftList::ItemId(int entry) const {
    return entry >= 0 && entry < kEntries ? ReadAt<int32_t>(abBytes, 12 + 4 * entry) : 0;
}
uint16_t CashShopGiftList::Count(int entry) const {
    return entry >= 0 && entry < kEntries ? ReadAt<uint16_t>(abBytes, 52 + 2 * entry) : 0;
}
uint8_t CashShopGiftList::Mark(int entry) const { return entry >= 0 && entry < kEntries ? abBytes[152 + entry] : 0; }

// The values start at 12, right behind the packet header.
int32_t CashShopBalance::Cash() const { return ReadAt<int32_t>(abBytes, 12); }
int32_t CashShopBalance::Second() const { return ReadAt<int32_t>(abBytes, 16); }
int32_t CashShopMileage::Mileage() const { return ReadAt<int32_t>(abBytes, 12); }
