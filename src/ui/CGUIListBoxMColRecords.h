#pragma once
// The entries of the multi-column list box's twelve lists. The records the field handlers and
// dialog builders hand to the add operations have the same layout as the entries.
#include <cstdint>

// One row of the item-pair list; index 0 is the left half, 1 the right half.
struct MColPairRow {
    int32_t nItemID[2] = {};
    int64_t nPrice[2] = {};
    uint8_t bState[2] = {};
    int16_t sCount[2] = {};
    uint8_t cAttr[2] = {};
    uint8_t abOption[2][10] = {};
    uint8_t abExtra[2][20] = {};
    int32_t nValue1[2] = {}, nValue2[2] = {}, nValue3[2] = {}, nValue4[2] = {}, nValue5[2] = {};
    int32_t nDurability[2] = {};
    uint8_t bDivided[2] = {};
    char szName[2][20] = {};
    int32_t nMark[2] = {};
    int32_t nCurrencyIcon[2] = {};
    int32_t nCurrencyKey[2] = {};
};

// A store page as the server sends it: twelve items in parallel arrays.
struct StoreItemsRecord {
    static constexpr int kItems = 12;
    int32_t anItemID[kItems] = {};
    int16_t asCount[kItems] = {};
    uint8_t abyAttr[kItems] = {};
    uint8_t abyOption[kItems][10] = {};
    uint8_t abyExtra[kItems][20] = {};
    int32_t anValue1[kItems] = {}, anValue2[kItems] = {}, anValue3[kItems] = {}, anValue4[kItems] = {},
            anValue5[kItems] = {};
    int32_t anDurability[kItems] = {};
    int64_t anPrice[kItems] = {};
    char aszName[kItems][20] = {};
    int32_t anMark[kItems] = {};
};

struct AuctionSaleEntry {
    int32_t anKey[2] = {};
    char szName[20] = {};
    uint8_t byStatus = 0;  // 1 and 2: the row is red and the time text changes (list 70720)
    int32_t nTime = 0;     // seconds since 1970
    int16_t s1 = 0;
    int16_t sColourClass = 0;
    int16_t sGrade = 0;
    char szItemName[42] = {};  // shown for item 9800006
    int32_t n2 = 0;
    int32_t nLevel = 0;
    int32_t nItemID = 0;
    uint8_t by3 = 0;
    uint8_t ab11[11] = {};
    uint8_t ab21[21] = {};
    int16_t sDurability = 0;
    uint8_t bySpecial = 0;
    int16_t sCount = 0;
    int32_t an2[2] = {};
    char szText1[20] = {}, szText2[20] = {};
    uint8_t by4 = 0;
    int32_t an10[10] = {};  // the sixth and seventh form the price
    uint8_t byFlag = 0;
    char szText3[22] = {};
    int32_t nLookMark = 0;
    int64_t Price() const {
        return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(an10[6])) << 32) |
                                    static_cast<uint32_t>(an10[5]));
    }
};

struct AuctionSearchEntry {
    int64_t nKey = 0;
    char szSeller[21] = {};
    char szItemName[43] = {};
    int32_t n1 = 0;
    int32_t nLevel = 0;
    int32_t nItemID = 0;
    uint8_t by3 = 0;
    uint8_t ab11[11] = {};
    uint8_t ab21[21] = {};
    int16_t sDurability = 0;
    uint8_t bySpecial = 0;
    int16_t sCount = 0;
    int32_t an2[2] = {};
    char szText1[20] = {}, szText2[20] = {};
    uint8_t by4 = 0;
    int32_t an5[5] = {};
    int64_t nPrice = 0;
    int32_t an3[3] = {};
    uint8_t byFlag = 0;
    char szText3[22] = {};
    int32_t nLast = 0;
};

struct RankRewardEntry {
    int32_t n1 = 0;
    int16_t s2 = 0;
    int32_t nReward = 0;
    int32_t n3 = 0;
    char16_t* pText = nullptr;  // "%s X %d", 256 units owned by the entry (null in a record)
    int32_t nItemID = 0;
    uint8_t by4 = 0;
    int8_t cCount = 0;
    int16_t sDurability = 0;
    int32_t n5 = 0, n6 = 0;
};

struct RankEntry {
    int32_t nRank = 0;
    char szName[20] = {};
    int32_t nLevel = 0;
    int32_t nScore = 0;
};

struct RankEntryShort {
    int16_t sRank = 0;
    char szName[20] = {};
    int16_t sLevel = 0;
    int32_t nScore = 0;
};

struct CalendarDayEntry {
    int16_t sDay = 0;
    int32_t nItemA = 0, nItemB = 0;
    uint8_t by1 = 0;
    int32_t nCountA = 0;
    int16_t s2 = 0;
    int32_t nDurationA = 0;  // seconds
    int32_t n3 = 0;
    uint8_t by4 = 0;
    int32_t nCountB = 0;
    int16_t s5 = 0;
    int32_t nDurationB = 0;
    int32_t n6 = 0;
};

struct LevelRewardEntry {
    int32_t n1 = 0, n2 = 0;
    int32_t nItemID = 0;
    uint8_t by3 = 0, by4 = 0;
    int32_t n5 = 0, n6 = 0, n7 = 0;
    uint8_t by8 = 0;
};

struct RaidRankEntry {
    int32_t nRank = -1;
    char szName[64] = {};
    int32_t nValue1 = -1, nValue2 = -1;
    int64_t nValue3 = -1, nValue4 = -1;
};

struct RewardItemEntry {
    int32_t nItemID = -1;
    int32_t nCount = -1;
    int32_t n3 = 0;
};

struct EmoticonPairRow {
    int32_t nID[2] = {};
    char16_t szName[2][32] = {};
    char16_t szShortcut[2][32] = {};
};
