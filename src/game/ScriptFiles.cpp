/*
 * Runs the client's script files as protected Lua calls and reports what goes wrong. A path is
 * compiled on its first successful load, and the compiled function is kept in a table in the Lua
 * registry, so later runs skip the disk. RunScriptFile brings the stack back to its entry height
 * on success and on failure alike. Load and run errors all pass through one log filter, which
 * remembers texts for the whole process rather than for one state.
 */
#include "game/ScriptFiles.h"

#include <fstream>
#include <iterator>
#include <set>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/CLog.h"
#include "core/ResourceConfig.h"
#include "core/TextUtil.h"
#include "platform/FileSystem.h"

namespace {
// Registry key of the table of compiled chunks by path.
const char kChunkCacheKey = 0;
// Distinct failures kept for the once-only log; past this many, failures are no longer kept.
constexpr size_t kLoggedFailures = 4096;

std::set<std::string>& LoggedFailures() {
    static std::set<std::string> logged;
    return logged;
}

// Pushes the compiled chunk of path, loading it the first time; false (nothing pushed) when
// it cannot be read or compiled.
bool PushChunk(lua_State* L, const char* path) {
    // The address of kChunkCacheKey is the registry key, so its value 0 plays no part and no
    // string key can collide with it.
    lua_pushlightuserdata(L, const_cast<char*>(&kChunkCacheKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    // The table is made on the first call in a state. It lives in that state's registry, so
    // closing the state drops all compiled chunks.
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushlightuserdata(L, const_cast<char*>(&kChunkCacheKey));
        lua_pushvalue(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
    lua_pushstring(L, path);
    lua_rawget(L, -2);
    if (lua_isfunction(L, -1)) {
        lua_remove(L, -2);
        return true;
    }
    // Drops the nil and leaves the cache table on top; every failure return below has to pop that
    // table as well.
    lua_pop(L, 1);

    std::vector<char> bytes;
    {
        const std::string file = plat::fs::Resolve(std::string_view(path));
        std::ifstream in(file, std::ios::binary);
        if (file.empty() || !in) {
            lua_pop(L, 1);
            LogScriptFailureOnce((std::string("script file not found: ") + path).c_str());
            return false;
        }
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The library runs bytecode unchecked, so a precompiled chunk could corrupt memory.
    if (!bytes.empty() && bytes[0] == LUA_SIGNATURE[0]) {
        lua_pop(L, 1);
        LogScriptFailureOnce((std::string("precompiled script refused: ") + path).c_str());
        return false;
    }
    // Lua takes a chunk name that starts with "@" as a file name, so its messages read
    // "path:line:".
    const std::string name = std::string("@") + path;
    if (luaL_loadbuffer(L, bytes.data(), bytes.size(), name.c_str()) != 0) {
        const char* message = lua_tostring(L, -1);
        LogScriptFailureOnce((std::string("script load error: ") + (message ? message : path)).c_str());
        // Pops the error message and the cache table. The message text belongs to Lua, so it is
        // copied into the log string before this pop.
        lua_pop(L, 2);
        return false;
    }
    lua_pushstring(L, path);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    lua_remove(L, -2);
    return true;
}
}  // namespace

bool LogScriptFailureOnce(const char* text) {
    if (!text) return false;
    auto& logged = LoggedFailures();
    if (logged.count(text)) return false;
    // Once the set is full, a new text is still written, but again on each report.
    if (logged.size() < kLoggedFailures) logged.insert(text);
    g_Log.Write("%s", text);
    return true;
}

std::string ScriptFilePath(const char* file) {
    const char16_t* folder = g_pResourceCfg ? g_pResourceCfg->GetScriptFolder() : u"./Data/Script";
    std::u16string wide = folder;
    wide += u'/';
    // Going through unsigned char keeps a byte such as 0xE9 at 0x00E9; a signed char would widen
    // to 0xFFE9.
    for (const char* p = file; p && *p; ++p) wide += static_cast<char16_t>(static_cast<unsigned char>(*p));
    char narrow[256] = {};
    WideToAnsi(narrow, wide.c_str(), g_nCodePage, static_cast<int>(sizeof narrow));
    return narrow;
}

int RunScriptFile(lua_State* L, const char* path) {
    if (!L || !path || !*path) return 1;
    const int base = lua_gettop(L);
    if (!lua_checkstack(L, 4)) return 1;
    lua_pushstring(L, "_TRACEBACK");
    lua_rawget(L, LUA_GLOBALSINDEX);
    // An absolute index stays right when the chunk is pushed above the handler; 0 tells lua_pcall
    // to use no handler.
    const int handler = lua_isfunction(L, -1) ? base + 1 : 0;
    if (!handler) lua_pop(L, 1);
    if (!PushChunk(L, path)) {
        lua_settop(L, base);
        return 1;
    }
    if (lua_pcall(L, 0, 0, handler) != 0) {
        const char* message = lua_tostring(L, -1);
        LogScriptFailureOnce((std::string("script error: ") + (message ? message : path)).c_str());
        lua_settop(L, base);
        return 1;
    }
    lua_settop(L, base);
    return 0;
}
