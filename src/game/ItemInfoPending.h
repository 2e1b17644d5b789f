#pragma once
// TODO(game): the local player state owns the item instance record; these are the fields the
// item data reads.
#include <cstddef>
#include <cstdint>

struct _ITEM_INFO {
    int32_t nItemID = 0;
    int8_t nGrade = 0;
    int8_t anSlot[10] = {};
    uint8_t abReserved15[29] = {};
    int32_t nAmount = 0;  // byte 44
    uint8_t abReserved48[136] = {};
};
static_assert(sizeof(_ITEM_INFO) == 184);
static_assert(offsetof(_ITEM_INFO, nAmount) == 44);
