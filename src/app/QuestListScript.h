#pragma once
// The script function ADD_QUEST_LIST_DIALOG: one entry of g_QuestListDialog per call.
struct lua_State;

// Sixteen values from the top of the stack: index, flag, seven setting bytes, one further
// setting byte, four 16-bit values and two texts. A missing value, a value of the wrong type
// or an index outside 0-3999 raises the script error.
int ADD_QUEST_LIST_DIALOG(lua_State* L);
