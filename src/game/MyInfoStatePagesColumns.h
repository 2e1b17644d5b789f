#pragma once
// The column layouts of the item page messages: each field of a page's slots is one array in
// the message, slot 0 first; a column names its offset, its element size and the record field
// it fills. Page 5's columns go through the item-kind rules of its own table.
#include <cstddef>
#include <cstdint>

#include "data/ItemInfo.h"

enum class ItemField : uint8_t {
    ItemID,        // int32
    State1,        // 8-bit
    State2,        // 10 bytes
    Percent,       // int16
    Flag,          // 8-bit
    Count,         // int16
    State4,        // int32
    Date,          // int32
    State5,        // int16
    State3,        // 20 bytes
    State10a,      // int32, elements 0-4 of anState10
    State10b,
    State10c,
    State10d,
    State10e,
    State11First,  // the first five 32-bit values of anState11 (20 bytes)
    State11Sixth,  // int32
    State11Seventh,
};

struct ItemColumn {
    uint32_t offset;
    uint8_t size;
    ItemField field;
};

// Page 5's columns, named after the columns of message 106.
struct Page5Columns {
    uint32_t itemId, name, byte1740, value1812, value2100, value2388, date, petValue, state5, count, state4, flag;
    uint32_t pageValue[3];
    uint32_t state11Sixth;
};

// Copies one column of the message's slot i into the record.
void ApplyItemColumn(_ITEM_INFO& item, const ItemColumn& column, const uint8_t* message, size_t length, int i);
// Whether a message of length bytes holds every element of count slots in the columns.
bool ItemColumnsFit(const ItemColumn* columns, size_t n, int count, size_t length);
