#include "game/ScriptEngine.h"

#include <cstdlib>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}
#include <tolua++.h>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "core/Truncate.h"
#include "features/CInfinityDungeon.h"
#include "features/EventExchange.h"
#include "game/QuestDataBinding.h"
#include "game/ScriptFiles.h"
#include "tables/TblClasses.h"
#include "ui/QuestRecords.h"

lua_State* g_pLuaState = nullptr;
ScriptRegistrar g_pfnRegisterShellScripts = nullptr;

namespace {
constexpr int kWideUnits = 2048;
// Levels shown at the start and at the end of a long traceback.
constexpr int kTracebackHead = 12, kTracebackTail = 10;

// debug.traceback's report without the debug library: the message, then one line per level
// (the first levels and the last ones of a deep stack).
int Traceback(lua_State* L) {
    if (lua_gettop(L) > 1) lua_settop(L, 1);
    if (lua_gettop(L) == 0)
        lua_pushliteral(L, "");
    else if (!lua_isstring(L, 1))
        return 1;  // an error value that is no text passes through
    else
        lua_pushliteral(L, "\n");
    lua_pushliteral(L, "stack traceback:");
    lua_Debug ar;
    int level = 1;
    bool firstPart = true;
    while (lua_getstack(L, level++, &ar)) {
        if (level > kTracebackHead && firstPart) {
            if (!lua_getstack(L, level + kTracebackTail, &ar)) {
                --level;
            } else {
                lua_pushliteral(L, "\n\t...");
                while (lua_getstack(L, level + kTracebackTail, &ar)) ++level;
            }
            firstPart = false;
            continue;
        }
        if (!lua_checkstack(L, 6)) break;
        lua_pushliteral(L, "\n\t");
        lua_getinfo(L, "Snl", &ar);
        lua_pushfstring(L, "%s:", ar.short_src);
        if (ar.currentline > 0) lua_pushfstring(L, "%d:", ar.currentline);
        if (*ar.namewhat != '\0')
            lua_pushfstring(L, " in function " LUA_QS, ar.name);
        else if (*ar.what == 'm')
            lua_pushliteral(L, " in main chunk");
        else if (*ar.what == 'C' || *ar.what == 't')
            lua_pushliteral(L, " ?");
        else
            lua_pushfstring(L, " in function <%s:%d>", ar.short_src, ar.linedefined);
        lua_concat(L, lua_gettop(L));
    }
    lua_concat(L, lua_gettop(L));
    return 1;
}

// Scripts written for the older library set table sizes; the size is the table's own now.
int TableSetnNoop(lua_State*) { return 0; }

int Panic(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    g_Log.Write("script state panic: %s", message ? message : "?");
    return 0;
}

void OpenLibrary(lua_State* L, lua_CFunction open, const char* name) {
    lua_pushcfunction(L, open);
    lua_pushstring(L, name);
    lua_call(L, 1, 0);
}

void SetGlobalNil(lua_State* L, const char* name) {
    lua_pushstring(L, name);
    lua_pushnil(L);
    lua_rawset(L, LUA_GLOBALSINDEX);
}

// Base, table, string and math only: no Part needs io, os or debug, and scripts must not
// load code of their own from files or texts.
void OpenLibraries(lua_State* L) {
    OpenLibrary(L, luaopen_base, "");
    OpenLibrary(L, luaopen_table, LUA_TABLIBNAME);
    OpenLibrary(L, luaopen_string, LUA_STRLIBNAME);
    OpenLibrary(L, luaopen_math, LUA_MATHLIBNAME);
    for (const char* name : {"dofile", "loadfile", "load", "loadstring"}) SetGlobalNil(L, name);
    RegisterScriptFunction(L, "_TRACEBACK", Traceback);
    lua_getglobal(L, LUA_TABLIBNAME);
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, TableSetnNoop);
        lua_setfield(L, -2, "setn");
    }
    lua_pop(L, 1);
}
}  // namespace

void RegisterScriptFunction(lua_State* L, const char* name, int (*function)(lua_State*)) {
    lua_pushstring(L, name);
    lua_pushcclosure(L, function, 0);
    lua_settable(L, LUA_GLOBALSINDEX);
}

int ScriptIntArg(lua_State* L, int index) {
    // Counted from the end, an index past the first argument would read the caller's stack
    // (or before it): the call fails as for a missing argument.
    if (index < 0 && lua_gettop(L) < -index) luaL_error(L, "bad argument #%d (value expected)", -index);
    return LuaNumberToInt(luaL_checknumber(L, index));
}

int LuaNumberToInt(double value) {
    return TruncToInt32(value);
}

const char16_t* LuaToWide(lua_State* L, int index, int codePage) {
    static char16_t buffer[kWideUnits];
    if (!L || lua_type(L, index) != LUA_TSTRING) return nullptr;
    AnsiToWide(buffer, lua_tostring(L, index), codePage == kClientCodePage ? g_nCodePage : codePage, kWideUnits);
    return buffer;
}

lua_State* OpenScriptState() {
    CloseScriptState();
    lua_State* L = luaL_newstate();
    if (!L) {
        g_Log.Write("script state could not be created");
        return nullptr;
    }
    lua_atpanic(L, Panic);
    OpenLibraries(L);
    tolua_open(L);
    // The runtime's script table could cast any userdata to a record or hand a record to the
    // collector, which would free memory of the quest map; no script needs it.
    SetGlobalNil(L, "tolua");
    OpenQuestDataBinding(L);
    RegisterScriptQueries(L);
    RegisterNpcSpeech(L);
    RegisterQuestButtons(L);
    RegisterNpcHelperFunctions(L);
    if (g_pfnRegisterShellScripts) g_pfnRegisterShellScripts(L);
    RegisterScriptFunction(L, "INFINITY_DUNGEON_1P", INFINITY_DUNGEON_1P);
    RegisterNpcDialogButtons(L);
    RegisterEventShopScripts(L, 10);
    RegisterConditionalButtons(L);
    lua_settop(L, 0);
    g_pLuaState = L;
    return L;
}

namespace {
// Ends the process at once, as the start-up does without its scripts; the lines the log holds
// until the login are written first. Nothing else runs: the connect thread is already going.
[[noreturn]] void EndWithoutScripts(const char* why, const char* path) {
    g_Log.Write("%s%s: the client ends", why, path);
    g_Log.WriteHeldLines();
    std::_Exit(0);
}
}  // namespace

void InitScriptEngine() {
    if (!OpenScriptState()) EndWithoutScripts("no script state could be created", "");
    const std::string path = ScriptFilePath("quest.luc");
    // Without the quest chunk no NPC or quest can work.
    if (RunScriptFile(g_pLuaState, path.c_str()) != 0) EndWithoutScripts("quest script could not be run: ", path.c_str());
    delete g_pListQuestTbl;
    g_pListQuestTbl = new ListQuestTbl;
    g_pListQuestTbl->Load();
    CopyQuestList();
}

void CloseScriptState() {
    if (!g_pLuaState) return;
    lua_close(g_pLuaState);
    g_pLuaState = nullptr;
}
