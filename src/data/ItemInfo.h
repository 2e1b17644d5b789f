#pragma once
// One item instance in a slot (184 bytes), as the inventory pages, the item stores and the
// item messages hold it.
#include <cstddef>
#include <cstdint>
#include <cstring>

struct _ITEM_INFO {
    int32_t nItemID = 0;  // 0 or negative: an empty slot
    uint8_t byState1 = 0;
    uint8_t abyState2[10] = {};  // option bytes; the first five weigh 5-1 for jewels
    uint8_t abyState3[20] = {};
    int16_t sPercent = 0;
    uint8_t byFlag = 0;  // name plates and shop items are usable only while it is 0
    int16_t sCount = 0;  // stack count
    int32_t nState4 = 0;
    int32_t nDate = 0;  // expiry: a date or, by the time kind, seconds left; an age item's stamp
    int16_t sState5 = 0;
    uint8_t abyState6[20] = {};
    uint8_t byState7 = 0;
    int32_t anState8[8] = {};
    uint8_t byLevel = 0;  // level of a page-5 item (10 the top)
    int32_t anState9[4] = {};
    int32_t anState10[5] = {};  // 0: socketed stone item id, 1: its value
    int64_t i64State11 = 0;
    int32_t anState11[6] = {};  // entry 4: the look id

    void Clear() { *this = _ITEM_INFO{}; }

    // Views of bytes that other readers name on their own terms; they fall inside the fields
    // above, so they are read and written through the record's bytes.
    uint8_t& ItemLevel() { return abyState3[14]; }  // byte 29
    uint8_t ItemLevel() const { return abyState3[14]; }
    uint8_t& Element() { return abyState3[15]; }  // byte 30: a weapon's element
    uint8_t Element() const { return abyState3[15]; }
    // Byte 172, the lock date: 1 or more keeps the item out of the personal shop.
    int32_t LockCount() const { return Int32At(172); }
    void SetLockCount(int32_t v) { SetInt32At(172, v); }
    // Byte 52: positive keeps the item from being thrown away or sold.
    int32_t DropLock() const { return Int32At(52); }
    void SetDropLock(int32_t v) { SetInt32At(52, v); }
    // Byte 56: positive refuses the collector's offer.
    int32_t CollectorBlock() const { return Int32At(56); }
    void SetCollectorBlock(int32_t v) { SetInt32At(56, v); }
    // Byte 60: 1 refuses trading, 2 marks the item bound.
    int16_t TradeState() const {
        int16_t v;
        std::memcpy(&v, abyState6 + 6, sizeof v);
        return v;
    }
    void SetTradeState(int16_t v) { std::memcpy(abyState6 + 6, &v, sizeof v); }
    // Byte 62: set lets an untradable item into the personal shop.
    uint8_t& TradeFlag() { return abyState6[8]; }
    uint8_t TradeFlag() const { return abyState6[8]; }
    // Byte 140: the upgrade step.
    int32_t& UpgradeStep() { return anState10[3]; }
    int32_t UpgradeStep() const { return anState10[3]; }
    int32_t& LookID() { return anState11[4]; }
    int32_t LookID() const { return anState11[4]; }

private:
    int32_t Int32At(size_t offset) const {
        int32_t v;
        std::memcpy(&v, reinterpret_cast<const uint8_t*>(this) + offset, sizeof v);
        return v;
    }
    void SetInt32At(size_t offset, int32_t v) { std::memcpy(reinterpret_cast<uint8_t*>(this) + offset, &v, sizeof v); }
};
static_assert(sizeof(_ITEM_INFO) == 184);
static_assert(offsetof(_ITEM_INFO, byState1) == 4 && offsetof(_ITEM_INFO, abyState3) == 15);
static_assert(offsetof(_ITEM_INFO, byFlag) == 38 && offsetof(_ITEM_INFO, sCount) == 40);
static_assert(offsetof(_ITEM_INFO, nState4) == 44 && offsetof(_ITEM_INFO, nDate) == 48);
static_assert(offsetof(_ITEM_INFO, sState5) == 52 && offsetof(_ITEM_INFO, abyState6) == 54);
static_assert(offsetof(_ITEM_INFO, anState8) == 76 && offsetof(_ITEM_INFO, byLevel) == 108);
static_assert(offsetof(_ITEM_INFO, anState10) == 128 && offsetof(_ITEM_INFO, i64State11) == 152);
static_assert(offsetof(_ITEM_INFO, anState11) + 4 * sizeof(int32_t) == 176);
