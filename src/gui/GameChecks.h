#pragma once
// What dialog handlers and slot controls ask before they act: room in the inventory for a
// reward, the display name of a job, a level test, and whether a held item fits the local pet.
#include <cstddef>
#include <cstdint>

struct _ITEM_INFO;

// By reward kind (0-8, 888, 999; any other kind needs nothing); a refusal says why.
bool HasInventorySpace(int rewardKind);
// True at the first of the tab's usable slots whose item id is exactly 0; else message 110021.
bool HasFreeInventorySlot(const _ITEM_INFO* records, int tab);
bool IsLevel194OrAbove();
// False without a local player or while it is busy; otherwise its toggle skills are switched off.
bool CancelToggleSkillsIfFree();
// The thirteen checks before a personal shop opens; each refusal is a red line.
bool CanOpenPersonalShop();
// The job-growth name of the four job steps and the branch of the second, cut to cap - 1 units.
void FormatJobName(char16_t* out, size_t cap, int8_t step1, int8_t step2, int8_t step3, int8_t step4, int branch);
// Whether a pet-equipment item fits the local pet; a refusal says why and drops the picked item.
bool CanEquipPetItem(int32_t itemId);
