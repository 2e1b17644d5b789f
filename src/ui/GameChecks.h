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
// False without a local player or while it is busy (the same states as above); nothing else
// changes.
bool IsPlayerFreeToAct();
// The thirteen checks before a personal shop opens; each refusal is a red line.
bool CanOpenPersonalShop();
// The job-growth name of the four job steps and the branch of the second, cut to cap - 1 units.
void FormatJobName(char16_t* out, size_t cap, int8_t step1, int8_t step2, int8_t step3, int8_t step4, int branch);
// The selected inventory item: its id, tab and slot (-1 when cleared).
struct SelectedInvenItem {
    int32_t nItemId = -1;
    int nTab = -1, nSlot = -1;
    void Clear() { nItemId = -1, nTab = -1, nSlot = -1; }
};
// The checks and the prompt before the selected item is dropped: 1 a prompt was shown (or
// nothing to do), 0 refused with a message, -1 the item may not be dropped, -2 no tab, -4 refused
// on this map.
int PrepareItemDrop(SelectedInvenItem& item);
// The three event-handler states during which nothing may be dropped; no handler is known to set
// them, so they stay clear.
extern bool g_abDropBlock[3];
// Whether a pet-equipment item fits the local pet; a refusal says why and drops the picked item.
bool CanEquipPetItem(int32_t itemId);
