#pragma once
// The area number of a group and an entry of that group, chosen by their texts: the four
// fixed groups (texts 1050948-1050951) with the entry text 1050901 give 1-4; otherwise the id of
// the first record of the area table (the three-text table) whose first two texts are the two;
// 0 when nothing matches or a text is empty.
#include <cstdint>

int32_t GetAreaNumber(const char16_t* group, const char16_t* entry);
