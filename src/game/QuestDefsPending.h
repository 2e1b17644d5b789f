#pragma once
// TODO(game): the quest definitions the script engine loads from the quest list data file, and
// the charge of a charge item (a slot's durability against its record's maximum); until the
// local player state and the item records carry those fields, tests set them here.
#include <cstdint>
#include <vector>

struct QuestDefRecord {
    uint8_t byKind = 0;       // the record's first field
    uint16_t wQuestNumber = 0;  // the quest id is this plus 1
};
extern std::vector<QuestDefRecord> g_QuestDefList;

// The durability of inventory slot (page, slot) and the maximum durability of an item id's
// record (0 when there is no record or no maximum).
int32_t GetSlotDurabilityPending(int page, int slot);
int32_t GetMaxDurabilityPending(int32_t itemId);
void SetSlotDurabilityPending(int page, int slot, int32_t value);
void SetMaxDurabilityPending(int32_t itemId, int32_t value);
void ClearDurabilityPending();
