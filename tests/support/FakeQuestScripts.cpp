/*
 * Registers Lua globals as C closures that carry the FakeQuestScripts object and their own name,
 * so one thunk per result kind can serve many functions. A script call goes through its thunk to
 * Int, Text or List, which count it, log it if a log is set, and look up the answer; the thunk
 * then pushes that as a number, string or table.
 */
#include "support/FakeQuestScripts.h"

#include <cmath>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/TextUtil.h"

namespace fixture {
namespace {
// The array a name stands in decides its result kind; an answer stored under a name in none of the
// three cannot be reached through Install.
const char* const kIntFunctions[] = {
    "getNeedLevel",      "getkillMonsterID",  "getkillMonsterCount", "getGoalItemKind", "getGoalItem",
    "getGoalItemCount",  "getRewardMoney",    "getRewardExp",        "getRewardFame",   "getRewardPvpPoint",
    "getRewardSkill",    "getRewardItemKind", "getRewardItem",       "getRewardItemCount", "getRewardMileage",
    "getNPCid",          "saychjob",          "saycanleanskill"};
const char* const kTextFunctions[] = {"getName"};
const char* const kListFunctions[] = {"getInfo", "getContents"};

FakeQuestScripts* Self(lua_State* L) { return static_cast<FakeQuestScripts*>(lua_touserdata(L, lua_upvalueindex(1))); }
const char* Name(lua_State* L) { return lua_tostring(L, lua_upvalueindex(2)); }
// A missing argument reads as 0, so a call without an index finds what SetInt stored under its
// default index.
int Arg(lua_State* L, int i) { return lua_gettop(L) >= i ? static_cast<int>(std::trunc(lua_tonumber(L, i))) : 0; }

void PushText(lua_State* L, const std::u16string& text) {
    // Room for four bytes per UTF-16 unit plus the terminator; lua_pushstring copies the text, so
    // the buffer may die here.
    std::string narrow(text.size() * 4 + 1, '\0');
    WideToAnsi(narrow.data(), text.c_str(), g_nCodePage, static_cast<int>(narrow.size()));
    lua_pushstring(L, narrow.c_str());
}

int IntThunk(lua_State* L) {
    lua_pushnumber(L, Self(L)->Int(Name(L), Arg(L, 1), Arg(L, 2)));
    return 1;
}
int TextThunk(lua_State* L) {
    PushText(L, Self(L)->Text(Name(L), Arg(L, 1)));
    return 1;
}
int ListThunk(lua_State* L) {
    const std::vector<std::u16string> list = Self(L)->List(Name(L), Arg(L, 1));
    lua_createtable(L, static_cast<int>(list.size()), 0);
    for (size_t i = 0; i < list.size(); ++i) {
        PushText(L, list[i]);
        // Lua lists start at 1, and the table lies at -2 because the string just pushed is on top;
        // lua_rawseti pops that string.
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return 1;
}

template <size_t N>
void Define(lua_State* L, FakeQuestScripts* self, const char* const (&names)[N], lua_CFunction thunk) {
    for (const char* name : names) {
        // Push order fixes the upvalue numbers: object 1, name 2, as Self and Name read them.
        lua_pushlightuserdata(L, self);
        lua_pushstring(L, name);
        lua_pushcclosure(L, thunk, 2);
        lua_setglobal(L, name);
    }
}
}  // namespace

void FakeQuestScripts::Install(lua_State* L) {
    if (!L) return;
    Define(L, this, kIntFunctions, IntThunk);
    Define(L, this, kTextFunctions, TextThunk);
    Define(L, this, kListFunctions, ListThunk);
}

int FakeQuestScripts::Int(const char* function, int questId, int index) {
    ++calls;
    ++callsOf[function];
    if (log) log->push_back({0, function, questId, index});
    auto it = ints.find({function, questId, index});
    return it == ints.end() ? 0 : it->second;
}

std::u16string FakeQuestScripts::Text(const char* function, int questId) {
    ++calls;
    ++callsOf[function];
    if (log) log->push_back({1, function, questId, 0});
    auto it = texts.find({function, questId});
    return it == texts.end() ? std::u16string() : it->second;
}

std::vector<std::u16string> FakeQuestScripts::List(const char* function, int questId) {
    ++calls;
    ++callsOf[function];
    if (log) log->push_back({2, function, questId, 0});
    auto it = lists.find({function, questId});
    return it == lists.end() ? std::vector<std::u16string>() : it->second;
}

// Leaves the log pointer and its entries alone, and functions already installed stay defined.
void FakeQuestScripts::Clear() {
    ints.clear();
    texts.clear();
    lists.clear();
    calls = 0;
    callsOf.clear();
}

}  // namespace fixture
