/*
 * Pairs the members of each record with a Fields method that hands them, by reference and in one
 * call, to a visitor, so code that walks a record needs no layout of its own. The layout is
 * therefore stated twice, in the members and in the Fields list, and both must change together. In
 * the file the fields are packed, while in memory the members are aligned, so a record cannot be
 * copied in as one block. Numeric members start at zero. The name index in the lookups relies on
 * id and name keeping those names.
 */
#pragma once
// Item record types of the item data file, one per record layout, fields in file order.
// Unnamed fields are kept as read for the subsystems that use them.
#include <cstdint>

#include "data/RecordFields.h"

using ItemName = FileText<31>;
using ItemDescription = FileText<256>;

// The members reach f as separate arguments of one call, so a visitor must take a mix of integers,
// arrays and text. Fields is not const and passes the members themselves: a visitor can fill them,
// but a const record cannot be walked. A member left out of the list still compiles, yet no
// visitor sees it, and the order of the list, not of the declarations, is the order a visitor
// gets.
#define VD_FIELDS(...) \
    template <class F>  \
    [[gnu::always_inline]] constexpr void Fields(F&& f) { f(__VA_ARGS__); }

// File offsets: id 0, name 4 (31 two-byte units, 62 bytes), sexLimit 66, b1 67, level 68,
// baseValue 69, and so on to closingFlag at 162, which makes 163 bytes. baseValue starts at an odd
// offset there, but is aligned in memory.
struct ItemRec8010000 {  // L1
    int32_t id = 0; ItemName name; uint8_t sexLimit = 0; uint8_t b1 = 0; uint8_t level = 0; int32_t baseValue = 0;
    uint16_t w2[4] = {}; uint8_t b3 = 0; uint16_t w4[7] = {}; int32_t classValue = 0; uint32_t d5 = 0;
    int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0; uint8_t b6 = 0; int32_t indexValue = 0;
    uint8_t b7 = 0; uint16_t classCode = 0; uint16_t classFlag = 0; uint8_t blk8[16] = {}; uint8_t blk9[20] = {};
    uint8_t closingFlag = 0;
    VD_FIELDS(id, name, sexLimit, b1, level, baseValue, w2, b3, w4, classValue, d5, optionValue, optionSwitch,
              extraValue, b6, indexValue, b7, classCode, classFlag, blk8, blk9, closingFlag)
};

// The 16-bit values form one run of eight, where ItemRec8010000 has four, a byte and seven more:
// 16 bytes against 8 + 1 + 14 = 23. That is the whole difference between their file sizes, 156 and
// 163.
struct ItemRec8110000 {  // L2
    int32_t id = 0; ItemName name; uint8_t sexLimit = 0; uint8_t b1 = 0; uint8_t level = 0; int32_t baseValue = 0;
    uint16_t w2[8] = {}; int32_t classValue = 0; uint32_t d3 = 0; int32_t optionValue = 0; int32_t optionSwitch = 0;
    int32_t extraValue = 0; uint8_t b4 = 0; int32_t indexValue = 0; uint8_t b5 = 0; uint16_t classCode = 0;
    uint16_t classFlag = 0; uint8_t blk6[16] = {}; uint8_t blk7[20] = {}; uint8_t closingFlag = 0;
    VD_FIELDS(id, name, sexLimit, b1, level, baseValue, w2, classValue, d3, optionValue, optionSwitch, extraValue,
              b4, indexValue, b5, classCode, classFlag, blk6, blk7, closingFlag)
};

// There is no baseValue, so w2 follows level directly, at file offset 69.
struct ItemRec9510000 {  // L3
    int32_t id = 0; ItemName name; uint8_t sexLimit = 0; uint8_t b1 = 0; uint8_t level = 0; uint16_t w2[8] = {};
    int32_t classValue = 0; uint32_t d3 = 0; int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0;
    // GetItemBonusValue uses level and only the low byte of d4[0]. With level 40, a slot row byte
    // of 3 and d4[0] = 0x0105 it returns 40 + 3 - 5 = 38.
    uint32_t d4[2] = {}; uint8_t b5 = 0; int32_t indexValue = 0; int32_t groupKey = 0; uint16_t classCode = 0;
    uint16_t classFlag = 0; uint8_t b6 = 0; uint8_t blk7[3] = {}; uint8_t blk8[12] = {}; uint8_t closingFlag = 0;
    VD_FIELDS(id, name, sexLimit, b1, level, w2, classValue, d3, optionValue, optionSwitch, extraValue, d4, b5,
              indexValue, groupKey, classCode, classFlag, b6, blk7, blk8, closingFlag)
};

// The description adds 256 two-byte units, 512 bytes, to the 134 bytes before it, giving 646. No
// byte separates sexLimit from level here, so level is at file offset 67 instead of 68.
struct ItemRec8210000 {  // L4
    int32_t id = 0; ItemName name; uint8_t sexLimit = 0; uint8_t level = 0; uint16_t w1[10] = {};
    int32_t classValue = 0; uint32_t d2 = 0; int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0;
    uint8_t b3 = 0; int32_t indexValue = 0; uint16_t classCode = 0; uint16_t classFlag = 0; uint8_t b4 = 0;
    // b4, blk5 and blk6 make 1 + 10 + 5 = 16 bytes before closingFlag, the same room that other
    // layouts give to a single 16-byte block.
    uint8_t blk5[10] = {}; uint8_t blk6[5] = {}; uint8_t closingFlag = 0; ItemDescription description;
    VD_FIELDS(id, name, sexLimit, level, w1, classValue, d2, optionValue, optionSwitch, extraValue, b3, indexValue,
              classCode, classFlag, b4, blk5, blk6, closingFlag, description)
};

// Differs from ItemRec8210000 only in w1, seven values instead of ten. Everything from classValue
// on sits 6 bytes earlier, hence 646 - 6 = 640.
struct ItemRec8310000 {  // L5
    int32_t id = 0; ItemName name; uint8_t sexLimit = 0; uint8_t level = 0; uint16_t w1[7] = {};
    int32_t classValue = 0; uint32_t d2 = 0; int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0;
    uint8_t b3 = 0; int32_t indexValue = 0; uint16_t classCode = 0; uint16_t classFlag = 0; uint8_t b4 = 0;
    uint8_t blk5[10] = {}; uint8_t blk6[5] = {}; uint8_t closingFlag = 0; ItemDescription description;
    VD_FIELDS(id, name, sexLimit, level, w1, classValue, d2, optionValue, optionSwitch, extraValue, b3, indexValue,
              classCode, classFlag, b4, blk5, blk6, closingFlag, description)
};

// groupKey stands between indexValue and classCode and moves the class fields 4 bytes further on,
// to file offset 115.
struct ItemRec8410000 {  // L6
    int32_t id = 0; ItemName name; uint8_t sexLimit = 0; uint8_t level = 0; uint16_t w1[9] = {};
    int32_t classValue = 0; uint32_t d2 = 0; int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0;
    uint8_t b3 = 0; int32_t indexValue = 0; int32_t groupKey = 0; uint16_t classCode = 0; uint16_t classFlag = 0;
    uint8_t b4 = 0; uint8_t blk5[3] = {}; uint8_t blk6[12] = {}; uint8_t closingFlag = 0;
    VD_FIELDS(id, name, sexLimit, level, w1, classValue, d2, optionValue, optionSwitch, extraValue, b3, indexValue,
              groupKey, classCode, classFlag, b4, blk5, blk6, closingFlag)
};

// GetItemKind45Values accepts a record only when sexLimit is 45 and d1, cast to int32_t, is above
// 0, so d1 values from 0x80000000 up are refused. It then reads the four bytes of baseValue as a
// float: the bits 0x42480000 are 50.0 and give 50. baseValue must therefore keep its raw bits on
// loading; converting the number would change the result.
struct ItemRec8800000 {  // L7
    int32_t id = 0; ItemName name; uint8_t sexLimit = 0; uint32_t d1 = 0; int32_t baseValue = 0; uint32_t d2 = 0;
    int32_t classValue = 0; uint32_t d3 = 0; int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0;
    uint8_t b4 = 0; int32_t indexValue = 0; uint16_t classCode = 0; uint16_t classFlag = 0; uint8_t blk5[16] = {};
    uint8_t b6 = 0; uint8_t closingFlag = 0; ItemDescription description;
    VD_FIELDS(id, name, sexLimit, d1, baseValue, d2, classValue, d3, optionValue, optionSwitch, extraValue, b4,
              indexValue, classCode, classFlag, blk5, b6, closingFlag, description)
};

// The two values of d1 take 8 bytes where ItemRec8800000 has 12 in d1, baseValue and d2, and no
// byte stands before closingFlag: 638 - 4 - 1 = 633.
struct ItemRec8510000 {  // L8
    int32_t id = 0; ItemName name; uint8_t sexLimit = 0; uint32_t d1[2] = {}; int32_t classValue = 0; uint32_t d2 = 0;
    int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0; uint8_t b3 = 0; int32_t indexValue = 0;
    uint16_t classCode = 0; uint16_t classFlag = 0; uint8_t blk4[16] = {}; uint8_t closingFlag = 0;
    ItemDescription description;
    VD_FIELDS(id, name, sexLimit, d1, classValue, d2, optionValue, optionSwitch, extraValue, b3, indexValue,
              classCode, classFlag, blk4, closingFlag, description)
};

// This layout has no level: w1 follows sexLimit directly, at file offset 67. Code written for any
// record type cannot count on level being there.
struct ItemRec8610000 {  // L9
    int32_t id = 0; ItemName name; uint8_t sexLimit = 0; uint16_t w1[7] = {}; int32_t classValue = 0; uint32_t d2 = 0;
    int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0; uint8_t b3 = 0; int32_t indexValue = 0;
    int32_t groupKey = 0; uint16_t classCode = 0; uint16_t classFlag = 0; uint8_t b4 = 0; uint8_t blk5[3] = {};
    uint8_t blk6[12] = {}; uint8_t closingFlag = 0;
    VD_FIELDS(id, name, sexLimit, w1, classValue, d2, optionValue, optionSwitch, extraValue, b3, indexValue,
              groupKey, classCode, classFlag, b4, blk5, blk6, closingFlag)
};

// classValue follows sexLimit with nothing between them, and the record ends in b4, with neither
// closingFlag nor description.
struct ItemRec9010000 {  // L10
    int32_t id = 0; ItemName name; uint8_t sexLimit = 0; int32_t classValue = 0; uint32_t d1 = 0;
    int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0; uint8_t b2 = 0; int32_t indexValue = 0;
    uint16_t classCode = 0; uint16_t classFlag = 0; uint8_t blk3[16] = {}; uint8_t b4 = 0;
    VD_FIELDS(id, name, sexLimit, classValue, d1, optionValue, optionSwitch, extraValue, b2, indexValue, classCode,
              classFlag, blk3, b4)
};

// Up to closingFlag this takes the same 131 bytes as ItemRec8610000, with d4 in the place of
// groupKey and one block for the last 16 bytes. The description then brings it to 643.
struct ItemRec8710000 {  // L11
    int32_t id = 0; ItemName name; uint8_t sexLimit = 0; uint16_t w1[7] = {}; int32_t classValue = 0; uint32_t d2 = 0;
    int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0; uint8_t b3 = 0; int32_t indexValue = 0;
    uint32_t d4 = 0; uint16_t classCode = 0; uint16_t classFlag = 0; uint8_t blk5[16] = {}; uint8_t closingFlag = 0;
    ItemDescription description;
    VD_FIELDS(id, name, sexLimit, w1, classValue, d2, optionValue, optionSwitch, extraValue, b3, indexValue, d4,
              classCode, classFlag, blk5, closingFlag, description)
};

// The field widths match ItemRec9010000 through all its 113 bytes, the last one being closingFlag
// here and b4 there. The description makes up the rest: 113 + 512 = 625.
struct ItemRec8910000 {  // L12
    int32_t id = 0; ItemName name; uint8_t sexLimit = 0; int32_t classValue = 0; uint32_t d1 = 0;
    int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0; uint8_t b2 = 0; int32_t indexValue = 0;
    uint16_t classCode = 0; uint16_t classFlag = 0; uint8_t blk3[16] = {}; uint8_t closingFlag = 0;
    ItemDescription description;
    VD_FIELDS(id, name, sexLimit, classValue, d1, optionValue, optionSwitch, extraValue, b2, indexValue, classCode,
              classFlag, blk3, closingFlag, description)
};

// From this layout on no record has sexLimit; here b1 takes its place at file offset 66.
struct ItemRec9220011 {  // L13
    int32_t id = 0; ItemName name; uint8_t b1 = 0; uint16_t w2[3] = {}; int32_t classValue = 0; uint32_t d3 = 0;
    int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0; uint8_t b4 = 0; int32_t indexValue = 0;
    uint16_t classCode = 0; uint16_t classFlag = 0; uint8_t blk5[16] = {}; uint8_t closingFlag = 0;
    ItemDescription description;
    VD_FIELDS(id, name, b1, w2, classValue, d3, optionValue, optionSwitch, extraValue, b4, indexValue, classCode,
              classFlag, blk5, closingFlag, description)
};

// GetItemLevelGap subtracts w2[5] from the level of the item instance: 75 against 70 gives 5.
// Splitting or reordering w2 would change that result without failing the size check. w7 fills the
// two bytes after classCode, where the layouts above have classFlag.
struct ItemRec7410000 {  // L14
    int32_t id = 0; ItemName name; uint8_t b1[3] = {}; uint16_t w2[10] = {}; uint8_t b3 = 0; int32_t classValue = 0;
    uint32_t d4 = 0; int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0; uint8_t b5 = 0;
    int32_t indexValue = 0; uint32_t d6 = 0; uint16_t classCode = 0; uint16_t w7 = 0; uint8_t blk8[16] = {};
    uint8_t blk9[6] = {}; uint8_t closingFlag = 0;
    VD_FIELDS(id, name, b1, w2, b3, classValue, d4, optionValue, optionSwitch, extraValue, b5, indexValue, d6,
              classCode, w7, blk8, blk9, closingFlag)
};

// The shortest record, 97 bytes: classValue follows the name directly, at file offset 66, and only
// b3 and closingFlag come after classFlag.
struct ItemRec1100000 {  // L15
    int32_t id = 0; ItemName name; int32_t classValue = 0; uint32_t d1 = 0; int32_t optionValue = 0;
    int32_t optionSwitch = 0; int32_t extraValue = 0; uint8_t b2 = 0; int32_t indexValue = 0; uint16_t classCode = 0;
    uint16_t classFlag = 0; uint8_t b3 = 0; uint8_t closingFlag = 0;
    VD_FIELDS(id, name, classValue, d1, optionValue, optionSwitch, extraValue, b2, indexValue, classCode, classFlag,
              b3, closingFlag)
};

// weightIndex is the single byte between classFlag and closingFlag, at file offset 117; the
// description starts at 119.
struct ItemRec7510000 {  // L16
    int32_t id = 0; ItemName name; uint8_t b1 = 0; uint16_t w2[10] = {}; uint8_t b3 = 0; int32_t classValue = 0;
    uint32_t d4 = 0; int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0; uint8_t b5 = 0;
    int32_t indexValue = 0; uint16_t classCode = 0; uint16_t classFlag = 0; uint8_t weightIndex = 0;
    uint8_t closingFlag = 0; ItemDescription description;
    VD_FIELDS(id, name, b1, w2, b3, classValue, d4, optionValue, optionSwitch, extraValue, b5, indexValue, classCode,
              classFlag, weightIndex, closingFlag, description)
};

// The order departs from the other layouts: optionValue is already at file offset 73, and
// classFlag comes before extraValue. There is no classValue, indexValue, classCode or closingFlag,
// so generic code cannot use those names on this type.
struct ItemRec6800000 {  // L17
    int32_t id = 0; ItemName name; uint8_t b1 = 0; uint16_t w2 = 0; uint32_t d3 = 0; int32_t optionValue = 0;
    int32_t optionSwitch = 0; uint32_t d4 = 0; uint8_t b5[2] = {}; uint32_t d6 = 0; uint16_t classFlag = 0;
    uint8_t b7 = 0; uint32_t d8 = 0; int32_t extraValue = 0; uint8_t b9 = 0; uint32_t d10 = 0; uint8_t b11 = 0;
    ItemDescription description;
    VD_FIELDS(id, name, b1, w2, d3, optionValue, optionSwitch, d4, b5, d6, classFlag, b7, d8, extraValue, b9, d10,
              b11, description)
};

// The seven values of w7 stand between d6 and classCode, which puts classCode at file offset 114.
struct ItemRec7300001 {  // L18
    int32_t id = 0; ItemName name; uint8_t b1[2] = {}; uint16_t w2 = 0; uint8_t b3 = 0; int32_t classValue = 0;
    uint32_t d4 = 0; int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0; uint8_t b5 = 0;
    int32_t indexValue = 0; uint32_t d6 = 0; uint16_t w7[7] = {}; uint16_t classCode = 0; uint16_t w8 = 0;
    uint8_t closingFlag = 0; ItemDescription description;
    VD_FIELDS(id, name, b1, w2, b3, classValue, d4, optionValue, optionSwitch, extraValue, b5, indexValue, d6, w7,
              classCode, w8, closingFlag, description)
};

// classCode is one byte and classFlag four, against two and two in the layouts above that have
// both. indexValue also comes before b5, not after such a byte.
struct ItemRec7520000 {  // L19
    int32_t id = 0; ItemName name; uint8_t b1 = 0; uint16_t w2[8] = {}; uint8_t b3 = 0; int32_t classValue = 0;
    uint32_t d4 = 0; int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t extraValue = 0; int32_t indexValue = 0;
    uint8_t b5 = 0; uint8_t classCode = 0; uint32_t classFlag = 0; uint8_t closingFlag = 0;
    ItemDescription description;
    VD_FIELDS(id, name, b1, w2, b3, classValue, d4, optionValue, optionSwitch, extraValue, indexValue, b5, classCode,
              classFlag, closingFlag, description)
};

// extraValue follows classValue directly, at file offset 74, far ahead of optionValue at 115.
struct ItemRec7200000 {  // L20
    int32_t id = 0; ItemName name; uint8_t b1[2] = {}; uint16_t w2 = 0; int32_t classValue = 0; int32_t extraValue = 0;
    uint32_t d3[4] = {}; uint16_t w4[8] = {}; uint8_t b5 = 0; uint32_t d6 = 0; int32_t optionValue = 0;
    int32_t optionSwitch = 0; int32_t indexValue = 0; uint8_t classCode = 0; uint32_t classFlag = 0;
    uint8_t closingFlag = 0; ItemDescription description;
    VD_FIELDS(id, name, b1, w2, classValue, extraValue, d3, w4, b5, d6, optionValue, optionSwitch, indexValue,
              classCode, classFlag, closingFlag, description)
};

// From w5 on the widths repeat those of ItemRec7200000 from w4 on. The fields before that take 85
// bytes instead of 94, hence 645 - 9 = 636.
struct ItemRec7530001 {  // L21
    int32_t id = 0; ItemName name; uint8_t b1 = 0; uint32_t d2 = 0; uint16_t w3[2] = {}; uint8_t b4[2] = {};
    int32_t classValue = 0; int32_t extraValue = 0; uint16_t w5[8] = {}; uint8_t b6 = 0; uint32_t d7 = 0;
    int32_t optionValue = 0; int32_t optionSwitch = 0; int32_t indexValue = 0; uint8_t classCode = 0;
    uint32_t classFlag = 0; uint8_t closingFlag = 0; ItemDescription description;
    VD_FIELDS(id, name, b1, d2, w3, b4, classValue, extraValue, w5, b6, d7, optionValue, optionSwitch, indexValue,
              classCode, classFlag, closingFlag, description)
};

#undef VD_FIELDS

// A changed type or array length stops the build here instead of shifting the later fields of a
// record in the file. The totals do not notice two swapped fields of equal size, so the order has
// to be checked by eye.
static_assert(RecordFileSize<ItemRec8010000>() == 163);
static_assert(RecordFileSize<ItemRec8110000>() == 156);
static_assert(RecordFileSize<ItemRec9510000>() == 143);
static_assert(RecordFileSize<ItemRec8210000>() == 646);
static_assert(RecordFileSize<ItemRec8310000>() == 640);
static_assert(RecordFileSize<ItemRec8410000>() == 136);
static_assert(RecordFileSize<ItemRec8800000>() == 638);
static_assert(RecordFileSize<ItemRec8510000>() == 633);
static_assert(RecordFileSize<ItemRec8610000>() == 131);
static_assert(RecordFileSize<ItemRec9010000>() == 113);
static_assert(RecordFileSize<ItemRec8710000>() == 643);
static_assert(RecordFileSize<ItemRec8910000>() == 625);
static_assert(RecordFileSize<ItemRec9220011>() == 631);
static_assert(RecordFileSize<ItemRec7410000>() == 146);
static_assert(RecordFileSize<ItemRec1100000>() == 97);
static_assert(RecordFileSize<ItemRec7510000>() == 631);
static_assert(RecordFileSize<ItemRec6800000>() == 620);
// ItemRec9220011, ItemRec7510000 and this type all come to 631 bytes, so the record size alone
// cannot tell which layout a block of data has.
static_assert(RecordFileSize<ItemRec7300001>() == 631);
static_assert(RecordFileSize<ItemRec7520000>() == 627);
static_assert(RecordFileSize<ItemRec7200000>() == 645);
static_assert(RecordFileSize<ItemRec7530001>() == 636);
