#pragma once
// TODO(tables): bridges callers written before the string table landed.
#include <string>

// The text of id from the string table, or "NonData" while no string table exists.
const char16_t* GetStringText(int id);

// The text of id from the string table; before the table is loaded, working texts for the ids
// the display code uses and "NonData" for the rest.
std::u16string StringTblPending(int id);
