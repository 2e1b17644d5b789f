// TODO(core): replaced by the search condition rule.
#include "core/SearchConditionPending.h"

int32_t GetSearchConditionCode(const char16_t*, const char16_t*, int) { return -1; }
