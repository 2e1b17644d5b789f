#pragma once
// The item instance record (184 bytes) of the inventory and the item data: the fields the
// client reads.
#include <cstddef>
#include <cstdint>

struct _ITEM_INFO {
    int32_t nItemID = 0;
    int8_t nGrade = 0;
    int8_t anSlot[10] = {};
    uint8_t abReserved15[14] = {};
    uint8_t byLevel = 0;  // byte 29
    uint8_t byElement = 0;  // byte 30: the element of a weapon
    uint8_t abReserved31[7] = {};
    uint8_t byBound = 0;  // byte 38
    uint8_t byReserved39 = 0;
    uint16_t wCount = 0;  // byte 40: the stack count
    uint8_t abReserved42[2] = {};
    int32_t nAmount = 0;  // byte 44
    int32_t nLockCount = 0;       // byte 48: 1 or more keeps the item out of the personal shop
    int32_t nDropLock = 0;        // byte 52: positive keeps it from being thrown away or sold
    int32_t nCollectorBlock = 0;  // byte 56: positive refuses the collector's offer
    int16_t sState = 0;           // byte 60: 1 refuses trading, 2 marks the item bound
    uint8_t byTrade = 0;          // byte 62: set lets an untradable item into the personal shop
    uint8_t abReserved63[77] = {};
    int32_t nUpgradeStep = 0;  // byte 140
    uint8_t abReserved144[40] = {};
};
static_assert(sizeof(_ITEM_INFO) == 184);
static_assert(offsetof(_ITEM_INFO, nAmount) == 44);
static_assert(offsetof(_ITEM_INFO, byLevel) == 29 && offsetof(_ITEM_INFO, byBound) == 38);
static_assert(offsetof(_ITEM_INFO, byElement) == 30);
static_assert(offsetof(_ITEM_INFO, nDropLock) == 52 && offsetof(_ITEM_INFO, sState) == 60);
static_assert(offsetof(_ITEM_INFO, wCount) == 40 && offsetof(_ITEM_INFO, nUpgradeStep) == 140);
