#pragma once
// TODO(core): the member search's condition code of two combo texts. No rule for the code is
// known yet: every choice searches without a condition (-1), as an empty choice does.
#include <cstdint>

int32_t GetSearchConditionCode(const char16_t* first, const char16_t* second, int flag);
