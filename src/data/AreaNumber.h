#pragma once
// The area number of a group and an entry of that group, chosen by their texts: the four
// fixed groups (texts 1050948-1050951) with the entry text 1050901 give 1-4; any other pair 0,
// as no region record names it (the client has none), and so does an empty text.
#include <cstdint>

int32_t GetAreaNumber(const char16_t* group, const char16_t* entry);
