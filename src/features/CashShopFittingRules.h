#pragma once
// The small rules the shop's opening and fitting share: id ranges, the special weapons and the
// names written into a look record.
#include <cstddef>
#include <cstdint>

class jObject_PET;

namespace cashfit {

inline bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
// The weapons that give the player their own pose (action 12).
bool IsSpecialWeapon(int32_t id);
// A wide name in the client code page, cut at a character boundary to fit `bytes` with its
// terminator (the rest of the field zero).
void PutName(uint8_t* field, size_t bytes, const char16_t* name);
// Three ints at `at`.
void SetValues(uint8_t* look, size_t at, int32_t a, int32_t b, int32_t c);
// The local player's own pet and second companion while they are out (the first of their
// pools, in use, of an item), else null; and the name each carries ("" without one).
jObject_PET* OwnPet();
jObject_PET* OwnCompanion();
const char16_t* NameOf(const jObject_PET* companion);

}  // namespace cashfit
