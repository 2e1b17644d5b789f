#pragma once
// The cash shop's records: an item row, a package, the block of every list in the layout of
// the list packets (g_CashShopIncoming and the shop's two copies), and the storage, gift,
// balance and mileage records the field server sends.
#include <cstddef>
#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the records are little-endian on the wire");

// One item row, the same on the wire and in memory.
struct _CASHSHOP_ITEM {
    int32_t nItemID = 0;  // 0 or less ends the list
    int32_t nCount = 1;
    int32_t nPrice = 0;
    int32_t nPeriod = -1;  // seconds; 0 or less: no period
    int32_t nListPrice = 0;
    int32_t nAmount = 0;
    uint8_t byReserved = 0;
    uint8_t bySale = 0;  // 1: takes part in the regular-price lookup
    int16_t nMark = 0;
    int8_t chSeanceBonus = 0;
    uint8_t bySeanceEvent = 0;
    uint8_t abPad[2];  // left as found
};
static_assert(sizeof(_CASHSHOP_ITEM) == 32);

// The contents of one package row: up to five items.
struct _CASHSHOP_PACKAGE {
    uint16_t wCount;  // left as found when a block is built
    uint8_t abPad[2];
    _CASHSHOP_ITEM aItem[5];
};
static_assert(sizeof(_CASHSHOP_PACKAGE) == 164);

struct CashShopItemLists {
    static constexpr size_t kBytes = 694108;
    static constexpr int kRows = 300;
    static constexpr size_t kListBytes = kRows * sizeof(_CASHSHOP_ITEM);

    // Every row at its defaults, five default items per package, the list packets' headers set.
    CashShopItemLists();
    // The defaults again, as a freshly built block.
    void Build();

    // The 300 rows of a sub-tab's list (1111-1118, 1121-1126, ..., 1181-1183); null for another id.
    _CASHSHOP_ITEM* List(int subTab);
    const _CASHSHOP_ITEM* List(int subTab) const;
    // The 300 packages of a package list (1152-1156); null for another id.
    _CASHSHOP_PACKAGE* Packages(int subTab);
    const _CASHSHOP_PACKAGE* Packages(int subTab) const;
    // The rows a list holds: those before its first row with an id of 0 or less, all 300 when
    // none has; 0 for an unknown sub-tab.
    int RowCount(int subTab) const;

    alignas(4) uint8_t abBytes[kBytes];
};
static_assert(sizeof(CashShopItemLists) == 694108);

// Where a list packet goes in a block; false (nothing written, a log line) for an id that is
// no list packet or a length other than the packet's own.
bool PlaceCashShopList(CashShopItemLists& block, int id, const uint8_t* packet, size_t length);
// The length of list packet id (284-289, 291-299), 0 for another id.
uint32_t CashShopListPacketBytes(int id);

// The lists as the field server sends them; copied into the shop when it opens.
extern CashShopItemLists g_CashShopIncoming;

// The sub-tabs in the order of the shop's per-sub-tab selections (47 entries, the last unused).
constexpr int kCashShopSelections = 47;
// The selection index of a sub-tab, -1 for another id.
int CashShopSubTabIndex(int subTab);
// The category (1101-1108) a sub-tab belongs to, 0 for another id.
int CashShopCategoryOf(int subTab);
// The first sub-tab and the number of sub-tabs of a category; false for another value.
bool CashShopSubTabsOf(int category, int* first, int* count);

// Cash storage (message 230): 80 slots in parallel arrays behind the header.
struct CashShopStorage {
    static constexpr size_t kBytes = 5056;
    static constexpr int kSlots = 80;
    static constexpr size_t kItemAt = 12, kRecordAt = 412, kCountAt = 1532, kMarkAt = 1692, kOptionAt = 1852,
                            kInUseAt = 3452;
    int32_t ItemId(int slot) const;
    uint16_t Count(int slot) const;
    uint8_t Mark(int slot) const;
    const uint8_t* Record(int slot) const { return abBytes + kRecordAt + 10 * slot; }
    const uint8_t* Option(int slot) const { return abBytes + kOptionAt + 20 * slot; }
    uint8_t InUse() const { return abBytes[kInUseAt]; }
    alignas(4) uint8_t abBytes[kBytes] = {};
};
static_assert(sizeof(CashShopStorage) == 5056);

// Gift list (message 460): ten entries in parallel arrays behind the header.
struct CashShopGiftList {
    static constexpr size_t kBytes = 372;
    static constexpr int kEntries = 10;
    int32_t ItemId(int entry) const;
    uint16_t Count(int entry) const;
    uint8_t Mark(int entry) const;
    alignas(4) uint8_t abBytes[kBytes] = {};
};
static_assert(sizeof(CashShopGiftList) == 372);

// Balance (message 243): the cash and a second balance behind the header.
struct CashShopBalance {
    static constexpr size_t kBytes = 20;
    int32_t Cash() const;
    int32_t Second() const;
    alignas(4) uint8_t abBytes[kBytes] = {};
};
static_assert(sizeof(CashShopBalance) == 20);

// Mileage (message 242).
struct CashShopMileage {
    static constexpr size_t kBytes = 16;
    int32_t Mileage() const;
    alignas(4) uint8_t abBytes[kBytes] = {};
};
static_assert(sizeof(CashShopMileage) == 16);

// The player-balloon record (message 544): text of 30 bytes at 12, player id at 44, balloon
// item at 48.
constexpr size_t kCashShopBalloonBytes = 52;
