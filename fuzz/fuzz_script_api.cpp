// The script API as scripts reach it: every registered C function of a fresh script state
// called with 0-7 values of any kind, quest records read and written through qData, and typed
// calls of a script function returning values of any kind, popped in any way.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "FuzzBytes.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "media/device/jSprite.h"
#include "support/NpcDialogSetUp.h"
#include "support/SolidSprite.h"
#include "ui/DialogBuild.h"
#include "ui/NpcDialog.h"

namespace {
constexpr int kMaxSteps = 48;

void PushValue(lua_State* L, vdfuzz::Bytes& in) {
    switch (in.Byte() % 7) {
        case 0: {
            double d = 0;
            in.Take(d);
            lua_pushnumber(L, d);
            break;
        }
        case 1: lua_pushnumber(L, static_cast<int16_t>(in.U16())); break;
        case 2: {
            size_t len = in.Byte();
            len = std::min(len * 8, in.n);
            lua_pushlstring(L, reinterpret_cast<const char*>(in.p), len);
            in.p += len;
            in.n -= len;
            break;
        }
        case 3: lua_pushnil(L); break;
        case 4: lua_pushboolean(L, in.Byte() & 1); break;
        case 5: {
            lua_newtable(L);
            const int n = in.Byte() % 4;
            for (int i = 0; i < n; ++i) {
                lua_pushnumber(L, static_cast<int8_t>(in.Byte()));
                lua_pushnumber(L, static_cast<int16_t>(in.U16()));
                lua_settable(L, -3);
            }
            break;
        }
        default: lua_pushstring(L, "123"); break;
    }
}

std::vector<std::string> RegisteredFunctions(lua_State* L) {
    std::vector<std::string> names;
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
        // print only writes to the standard output.
        if (lua_type(L, -2) == LUA_TSTRING && lua_iscfunction(L, -1) && std::strcmp(lua_tostring(L, -2), "print") != 0)
            names.push_back(lua_tostring(L, -2));
        lua_pop(L, 1);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A small quest access in source text.
std::string QuestAccess(vdfuzz::Bytes& in) {
    static const char* const kMembers[] = {"killMonster", "meetNpc", "getItem", "delivery"};
    static const char* const kFields[] = {"idx", "state", "limitTime", "info"};
    const std::string quest = std::to_string(static_cast<int>(in.Byte() % 8) - 1);
    const std::string index = std::to_string(static_cast<int8_t>(in.Byte()));
    const std::string value = std::to_string(static_cast<int32_t>(in.U16() | in.U16() << 16));
    const char* member = kMembers[in.Byte() % 4];
    const char* field = kFields[in.Byte() % 4];
    switch (in.Byte() % 8) {
        case 6: return std::string("local q = qData[0]; rawget(getmetatable(q), '.") + (in.Byte() & 1 ? "set" : "get") +
                       "')." + field + "(newproxy(), " + value + ")";
        case 7: return std::string("local m = getmetatable(qData[0].") + member + "); m.__newindex({['.self'] = newproxy()}, " +
                       index + ", " + value + "); m.__index({['.self'] = " + value + "}, " + index + ")";
        case 0: return "local q = qData[" + quest + "]; local x = q." + member + "[" + index + "]";
        case 1: return "local q = qData[" + quest + "]; q." + member + "[" + index + "] = " + value;
        case 2: return "local q = qData[" + quest + "]; q." + field + " = " + value;
        case 3: return "local q = qData[" + quest + "]; local x = q." + field;
        case 4: return "local q = qData[" + quest + "]; q." + member + "['k'] = 1";
        default: return "qData[" + quest + "] = " + value;
    }
}

// The chunk that defines fuzzCall, compiled once per state into the registry: each typed call
// runs it again, so a step that replaced fuzzCall still cannot change the next typed call, but
// its source is no longer parsed for every typed call (a tenth of each input).
constexpr const char* kDefineCall = "function fuzzCall(...) return unpack(fuzzResults) end";
int g_defineCall = LUA_NOREF;

void TypedCall(lua_State* L, vdfuzz::Bytes& in) {
    // A script function returning the values pushed now.
    const int results = in.Byte() % 4;
    lua_newtable(L);
    for (int i = 1; i <= results; ++i) {
        PushValue(L, in);
        lua_rawseti(L, -2, i);
    }
    lua_setglobal(L, "fuzzResults");
    lua_rawgeti(L, LUA_REGISTRYINDEX, g_defineCall);
    if (lua_isfunction(L, -1)) lua_pcall(L, 0, LUA_MULTRET, 0);
    lua_settop(L, 0);
    const int declared = in.Byte() % 4;
    int value = 0;
    std::u16string text;
    std::vector<std::u16string> list;
    std::map<int, int> map;
    {
        LuaDispatcher call(L, "fuzzCall", declared, static_cast<int>(in.U16()), static_cast<int>(in.U16()));
        const int pops = in.Byte() % 5;
        for (int i = 0; i < pops; ++i) {
            switch (in.Byte() % 4) {
                case 0: call.PopInt(value); break;
                case 1: call.PopWString(text); break;
                case 2: call.PopWStringList(list); break;
                default: call.PopIntMap(map); break;
            }
        }
    }
    if (lua_gettop(L) != 0) __builtin_trap();
}

// The NPC dialog's background, filled once as the set-up would: the dialog is built and taken
// down for every input, and the set-up's own fill and clear of this 450 x 340 sprite took a
// sixth of each input. A background present is kept by both.
void KeepNpcBackground() {
    static const bool filled = [] {
        jSprite* background = DialogSprite(u"Dialog_NPCSay.spr");
        return background && SpriteFrameW(background) == 0 &&
               fixture::FillSolidSprite(*background, {{fixture::kNpcDialogW, fixture::kNpcDialogH, 0x000000}});
    }();
    (void)filled;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vdfuzz::Bytes in{data, size};
    g_MyInfoState.m_QuestData.clear();
    for (int id : {0, 1, 2}) g_MyInfoState.m_QuestData[id].meetNpc = {id};
    lua_State* L = OpenScriptState();
    if (!L) return 0;
    KeepNpcBackground();
    fixture::BuildNpcDialog();
    // Every fresh state registers the same functions: listed and sorted once, which took a third
    // of each input.
    static const std::vector<std::string> names = RegisteredFunctions(L);
    g_defineCall = luaL_loadstring(L, kDefineCall) == 0 ? luaL_ref(L, LUA_REGISTRYINDEX) : LUA_NOREF;
    lua_settop(L, 0);
    for (int step = 0; step < kMaxSteps && in.n > 0; ++step) {
        switch (in.Byte() % 4) {
            case 0: {
                const std::string source = QuestAccess(in);
                if (luaL_loadbuffer(L, source.data(), source.size(), "=fuzz") == 0) lua_pcall(L, 0, 0, 0);
                break;
            }
            case 1: TypedCall(L, in); break;
            default: {
                if (names.empty()) break;
                lua_getglobal(L, names[in.Byte() % names.size()].c_str());
                const int count = in.Byte() % 8;
                for (int i = 0; i < count; ++i) PushValue(L, in);
                lua_pcall(L, count, LUA_MULTRET, 0);
                break;
            }
        }
        lua_settop(L, 0);
    }
    CloseScriptState();
    g_MyInfoState.m_QuestData.clear();
    // The dialog-button functions add to the one NPC dialog: kept, its buttons grew with every
    // input, each addition laid out all of them again, and an input's rows followed the last one's.
    fixture::DestroyNpcDialog();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Each step kind once: a quest write, a typed call with two results popped, a function call
    // with two numbers.
    out->push_back({0, 1, 5, 0, 0, 0, 0, 0, 1,
                    1, 2, 1, 7, 0, 6, 2, 0, 0, 0, 0, 2, 0, 1,
                    2, 0, 2, 1, 5, 0, 1, 9, 0});
}
