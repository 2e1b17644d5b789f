/*
 * Copies item fields out of messages that store each field as an array over the slots. A column
 * pairs an array's offset and element size with a record field, and one shared lookup turns that
 * field into an address and a width. The fit check tests a whole layout against the message
 * length, while the copy handles one slot and one column and repeats the test for itself. A column
 * whose size differs from the field's width is refused by both.
 */
#include "game/MyInfoStatePagesColumns.h"

#include <cstring>

namespace {

// anState11 is an int64 followed by six int32: eight 32-bit values in a row.
static_assert(offsetof(_ITEM_INFO, anState11) == offsetof(_ITEM_INFO, i64State11) + 8);

// Counts in 32-bit steps from i64State11, so words 0 and 1 are that int64 and word 2 is the first
// element of anState11.
uint8_t* State11Word(_ITEM_INFO& item, int word) {
    return reinterpret_cast<uint8_t*>(&item.i64State11) + 4 * word;
}

// Where the field lies in the record and how many bytes it takes.
uint8_t* FieldBytes(_ITEM_INFO& item, ItemField field, size_t* width) {
    switch (field) {
        case ItemField::ItemID: *width = 4; return reinterpret_cast<uint8_t*>(&item.nItemID);
        case ItemField::State1: *width = 1; return &item.byState1;
        case ItemField::State2: *width = sizeof item.abyState2; return item.abyState2;
        case ItemField::Percent: *width = 2; return reinterpret_cast<uint8_t*>(&item.sPercent);
        case ItemField::Flag: *width = 1; return &item.byFlag;
        case ItemField::Count: *width = 2; return reinterpret_cast<uint8_t*>(&item.sCount);
        case ItemField::State4: *width = 4; return reinterpret_cast<uint8_t*>(&item.nState4);
        case ItemField::Date: *width = 4; return reinterpret_cast<uint8_t*>(&item.nDate);
        case ItemField::State5: *width = 2; return reinterpret_cast<uint8_t*>(&item.sState5);
        case ItemField::State3: *width = sizeof item.abyState3; return item.abyState3;
        case ItemField::State10a:
        case ItemField::State10b:
        case ItemField::State10c:
        case ItemField::State10d:
        case ItemField::State10e:
            *width = 4;
            // The enumerators State10a to State10e must stay consecutive, since their distance
            // from State10a is the array index.
            return reinterpret_cast<uint8_t*>(
                &item.anState10[static_cast<int>(field) - static_cast<int>(ItemField::State10a)]);
        case ItemField::State11First: *width = 20; return State11Word(item, 0);
        case ItemField::State11Sixth: *width = 4; return State11Word(item, 5);
        case ItemField::State11Seventh: *width = 4; return State11Word(item, 6);
    }
    *width = 0;
    return nullptr;
}

}  // namespace

void ApplyItemColumn(_ITEM_INFO& item, const ItemColumn& column, const uint8_t* message, size_t length, int i) {
    size_t width = 0;
    uint8_t* to = FieldBytes(item, column.field, &width);
    // The index must not be negative. With offset 12 and size 2, slot 3 is read at 12 + 2 * 3 =
    // 18.
    const size_t at = column.offset + static_cast<size_t>(column.size) * i;
    // A column that does not match or runs past the message leaves the field as it was.
    if (!to || width != column.size || at + width > length) return;
    std::memcpy(to, message + at, width);
}

bool ItemColumnsFit(const ItemColumn* columns, size_t n, int count, size_t length) {
    for (size_t k = 0; k < n; ++k) {
        size_t width = 0;
        // Only the width is wanted; the probe merely gives the lookup a record to point into.
        _ITEM_INFO probe;
        FieldBytes(probe, columns[k].field, &width);
        if (width != columns[k].size) return false;
        if (columns[k].offset + static_cast<size_t>(columns[k].size) * count > length) return false;
    }
    return true;
}
