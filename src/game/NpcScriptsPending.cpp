// TODO(game): replaced by the script engine.
#include "game/NpcScriptsPending.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "objects/jObject_NPC.h"
#include "platform/FileSystem.h"

lua_State* g_pLuaState = nullptr;

int RunScriptFile(lua_State* L, const char* path) {
    if (!L || !path || !*path) return 1;
    // Script folders are spelled in any case, with either separator.
    const std::string file = plat::fs::Resolve(std::string_view(path));
    if (file.empty() || luaL_loadfile(L, file.c_str()) != 0) {
        lua_pop(L, 1);
        return 1;
    }
    // With no results requested, a successful run leaves the stack level unchanged; a failed one
    // leaves a single error message, popped here without being logged.
    if (lua_pcall(L, 0, 0, 0) != 0) {
        lua_pop(L, 1);
        return 1;
    }
    return 0;
}

// The stack height is saved before anything is pushed, so the destructor can drop whatever the
// call left. A global that is not callable fails inside the protected call and is logged like any
// script error.
LuaDispatcher::LuaDispatcher(lua_State* L, const char* function, int results, int argument)
    : m_L(L), m_nResults(results), m_nBase(L ? lua_gettop(L) : 0) {
    if (!L || !function) return;
    lua_getglobal(L, function);
    lua_pushnumber(L, argument);
    if (lua_pcall(L, 1, results, 0) != 0) {
        const char* message = lua_tostring(L, -1);
        g_Log.Write("script error in %s: %s", function, message ? message : "?");
        lua_settop(L, m_nBase);
        return;
    }
    m_bOk = true;
}

LuaDispatcher::~LuaDispatcher() {
    if (m_L) lua_settop(m_L, m_nBase);
}

const char* LuaDispatcher::Text(int i) const {
    if (!m_bOk || i < 0 || i >= m_nResults) return nullptr;
    // Results lie just above the saved height: with a base of 2, result 0 is at index 3.
    const int index = m_nBase + 1 + i;
    // The type is tested first because lua_tostring would turn a number into text in place; a
    // numeric result gives null.
    return lua_type(m_L, index) == LUA_TSTRING ? lua_tostring(m_L, index) : nullptr;
}

bool NpcChat(lua_State* L, jObject* npc) {
    auto* talk = dynamic_cast<NpcTalk*>(npc);
    if (!talk || talk->m_nChatTime > 0) return false;
    if (talk->m_strChatScript.empty() || RunScriptFile(L, talk->m_strChatScript.c_str()) != 0) return true;
    LuaDispatcher call(L, "npcchat", 1, npc->m_nKind);
    const char* line = call.Text(0);
    if (line && *line) {
        static char16_t wide[1024];
        AnsiToWide(wide, line, g_nCodePage, static_cast<int>(sizeof wide / sizeof wide[0]));
        // The line is converted while the dispatcher still keeps the Lua string on the stack.
        talk->SetChatLine(wide);
    }
    return false;
}
