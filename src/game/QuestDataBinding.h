#pragma once
// The scripts' view of the quest records: the global array qData (by quest id, read-only)
// whose elements are the live records of g_MyInfoState.m_QuestData as objects of the script
// type QUESTDATA.
struct lua_State;

// Installs the type and the array; runs once after tolua_open. Returns 1.
int OpenQuestDataBinding(lua_State* L);
