#pragma once
// The pet windows (18500 for the pet of the first pool, 19300 for the second pool's) and the pet
// head-up bars (18400, 19200).
#include <cstdint>

class CGUIStatic;
class jObject_PET;

// Entry 0 of the first (second: false) pet pool while it is shown, has an owner and that owner
// is the local character; null otherwise.
jObject_PET* ValidWindowPet(bool first);

// The first pet's skill: the id of its skill table record and its level. No message is known to
// carry them, so the skill line stays empty.
struct PetSkillInfo {
    int32_t nSkillId = 0;
    int32_t nLevel = 0;
};
extern PetSkillInfo g_PetSkillInfo;

void DrawPetWindowStatic(CGUIStatic& s);   // 18501-18521, 19301-19315
void DrawPetHudStatic(CGUIStatic& s);      // 18401-18408, 19201-19204
