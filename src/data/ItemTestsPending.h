#pragma once
// TODO(data): the item data and its tables answer these for the window-mode availability test;
// until the records name the fields, every answer is the one that refuses the item.
#include <cstdint>
#include <optional>

// The use value, the item type (-1: none) and the marked, recycle and material classes.
int GetUseValuePending(int32_t id);
int GetItemTypePending(int32_t id);
bool IsMarkedItemPending(int32_t id);
bool IsRecycleKindAPending(int32_t id);
bool IsRecycleKindBPending(int32_t id);
bool IsCraftMaterialBPending(int32_t id);
// The minimum of a chargeable id's charge record; none when it has no record.
std::optional<int> GetChargeMinimumPending(int32_t id);
// The maximum grade of the id's grade-limit record; the maximum points of a catalyst; the kind
// value the product preview refuses by; the 32-bit value of a 7300001 record; the pet record's
// enabling value. None when there is no record.
std::optional<int> GetGradeLimitPending(int32_t id);
std::optional<int> GetCatalystMaxPointsPending(int32_t id);
std::optional<int> GetProductKindValuePending(int32_t id);
std::optional<int> GetValue7300001Pending(int32_t id);
std::optional<int> GetPetEnablingValuePending(int32_t id);
// The pet time value of a pet (1: time left) and the state byte of the pet record of a page-5
// slot (none without a record).
int GetPetTimeValuePending(int32_t id);
std::optional<int> GetPetRecordStatePending(int slot);
