#pragma once
// The inventory rules' names for bytes of an item record: one set of readers, so every rule
// reads the same byte for the same name.
#include <cstdint>
#include <cstring>

#include "data/ItemInfo.h"

namespace inven_fields {
template <class T>
T At(const _ITEM_INFO& r, size_t offset) {
    T v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + offset, sizeof v);
    return v;
}
}  // namespace inven_fields

inline int ItemGrade(const _ITEM_INFO& r) { return inven_fields::At<uint8_t>(r, 4); }
inline int ItemGradeNext(const _ITEM_INFO& r) { return inven_fields::At<uint8_t>(r, 5); }
inline int ItemTier(const _ITEM_INFO& r) { return inven_fields::At<uint8_t>(r, 23); }
inline int ItemAttrKind(const _ITEM_INFO& r) { return inven_fields::At<uint8_t>(r, 30); }
inline int ItemAttrLevel(const _ITEM_INFO& r) { return inven_fields::At<uint8_t>(r, 31); }
inline int ItemPoints(const _ITEM_INFO& r) { return inven_fields::At<int16_t>(r, 36); }
inline bool ItemNoMove(const _ITEM_INFO& r) { return inven_fields::At<uint8_t>(r, 38) != 0; }
inline int ItemCount(const _ITEM_INFO& r) { return inven_fields::At<int16_t>(r, 40); }
inline int ItemLifeValue(const _ITEM_INFO& r) { return inven_fields::At<int32_t>(r, 44); }
// The same 32 bits read by class: charges, a required count, or a number the server keeps.
inline int ItemValue(const _ITEM_INFO& r) { return ItemLifeValue(r); }
inline int ItemStateFlag(const _ITEM_INFO& r) { return inven_fields::At<int16_t>(r, 52); }
inline int ItemCondition(const _ITEM_INFO& r) { return inven_fields::At<int32_t>(r, 76); }
inline int ItemSlotState(const _ITEM_INFO& r) { return inven_fields::At<uint8_t>(r, 108); }
inline int ItemLockState(const _ITEM_INFO& r) { return inven_fields::At<int32_t>(r, 172); }
// The rare byte: no Part gives its place in the record, so no record reads as rare.
inline bool ItemRare(const _ITEM_INFO&) { return false; }
