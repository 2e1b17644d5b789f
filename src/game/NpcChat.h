#pragma once
// The chat line that an NPC says now and then, asked of the chat script.
struct lua_State;
class jObject;

// Nothing (false) while the NPC's chat time is above 0; true when it has no chat script or
// the script does not run; otherwise runs its chat script, asks "npcchat" with its NPC id and
// shows a non-empty answer as its chat line; false.
bool NpcChat(lua_State* L, jObject* npc);
