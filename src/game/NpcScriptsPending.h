#pragma once
// TODO(game): the least form of the script engine's calls that NPCs make, until the NPC and
// quest scripting is built: run a compiled script file, call one of its global functions with
// an int, and the chat call of an NPC.
struct lua_State;
class jObject;

// The one script state; null while no script engine runs.
extern lua_State* g_pLuaState;

// Loads and runs a script file (compiled or text) in the state; 0 on success.
int RunScriptFile(lua_State* L, const char* path);

// Calls the named global function at once with one int argument, expecting `results` results;
// an error is logged. The results are left for the caller and dropped on destruction.
class LuaDispatcher {
public:
    LuaDispatcher(lua_State* L, const char* function, int results, int argument);
    ~LuaDispatcher();
    LuaDispatcher(const LuaDispatcher&) = delete;
    LuaDispatcher& operator=(const LuaDispatcher&) = delete;
    bool Succeeded() const { return m_bOk; }
    // The result i (0 first) as a narrow text, or null.
    const char* Text(int i) const;

private:
    lua_State* m_L;
    int m_nResults;
    int m_nBase;
    bool m_bOk = false;
};

// The chat call of an NPC (plain or equipment): nothing while its chat time is above 0; true
// when it has no chat script or the script does not run; otherwise runs its chat script, asks
// "npcchat" with its NPC id and shows a non-empty answer as its chat line; false.
bool NpcChat(lua_State* L, jObject* npc);
