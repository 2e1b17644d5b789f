#pragma once
// Id ranges the button drawing asks about.
#include <cstdint>

// Ids 90000-99999.
bool IsIdIn90000Range(uint32_t id);
