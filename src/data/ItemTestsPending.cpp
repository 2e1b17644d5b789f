// TODO(data): replaced by the item data's and the tables' own answers.
#include "data/ItemTestsPending.h"

// The ids are unnamed because each answer is a constant that consults no table.
int GetUseValuePending(int32_t) { return 0; }
int GetItemTypePending(int32_t) { return -1; }
bool IsMarkedItemPending(int32_t) { return false; }
bool IsRecycleKindAPending(int32_t) { return false; }
bool IsRecycleKindBPending(int32_t) { return false; }
bool IsCraftMaterialBPending(int32_t) { return false; }
// An empty optional says there is no record, which a caller can tell from a record holding 0.
std::optional<int> GetChargeMinimumPending(int32_t) { return std::nullopt; }
std::optional<int> GetGradeLimitPending(int32_t) { return std::nullopt; }
std::optional<int> GetCatalystMaxPointsPending(int32_t) { return std::nullopt; }
std::optional<int> GetProductKindValuePending(int32_t) { return std::nullopt; }
std::optional<int> GetValue7300001Pending(int32_t) { return std::nullopt; }
std::optional<int> GetPetEnablingValuePending(int32_t) { return std::nullopt; }
// Gives 1 for every id, even one that is no pet.
int GetPetTimeValuePending(int32_t) { return 1; }
std::optional<int> GetPetRecordStatePending(int) { return std::nullopt; }
