#pragma once
// The Seance card record's fields that the card tooltips read, by their meaning.
#include <cstdint>

#include "data/ItemRecords.h"

// The card's kind (1-6), also its element.
inline int CardKind(const ItemRec6800000& r) { return r.b1; }
inline int CardRequiredLevel(const ItemRec6800000& r) { return r.b9; }
// 1: the card has a duration, a kind and two levels.
inline int CardLevelledFlag(const ItemRec6800000& r) { return r.b11; }
// Seconds.
inline int32_t CardDuration(const ItemRec6800000& r) { return static_cast<int32_t>(r.d10); }
