/*
 * Hands the quest records to Lua through tolua++ accessors that work on the records in place.
 * OpenQuestDataBinding registers the accessors, and Lua calls them later as scripts touch the
 * fields. A script read such as qData[5].killMonster[100] runs GetQuest to find the record, then
 * GetKillMonster, which takes the record back out of the array table. Field writes pass through
 * AssignedNumber and ToInt64 and are then cut to the field's width. A failed check leaves by a
 * script error before anything is written.
 */
#include "game/QuestDataBinding.h"

#include <cstdint>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}
#include <tolua++.h>

#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"

// Every accessor may raise a script error (longjmp): no object with a destructor is alive
// across a tolua_error call.
namespace {
// The registration and the push in GetQuest must use this same name, since tolua++ finds an
// object's accessors by it.
constexpr char kType[] = "QUESTDATA";

// A number converted to 64 bits as the processor does it (out of range gives INT64_MIN).
int64_t ToInt64(double v) {
    // The negated test also catches NaN, which fails both comparisons. 2^63 itself is excluded
    // because the largest int64_t is one less.
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return INT64_MIN;
    return static_cast<int64_t>(v);
}

// The index argument of an array access.
int IndexArg(lua_State* L) { return LuaNumberToInt(tolua_tonumber(L, 2, 0)); }

void CheckIndex(lua_State* L, const char* message) {
    tolua_Error err;
    if (!tolua_isnumber(L, 2, 0, &err)) tolua_error(L, message, &err);
}

// The record behind a member array (the array table keeps it in ".self").
QUESTDATA* ArraySelf(lua_State* L) {
    // The raw read keeps the lookup from running the array table's own index handler. A missing
    // entry gives nil, which lua_touserdata turns into a null record; the map and list accessors
    // test for that.
    lua_pushstring(L, ".self");
    lua_rawget(L, 1);
    auto* self = static_cast<QUESTDATA*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return self;
}

QUESTDATA* VariableSelf(lua_State* L, const char* message) {
    auto* self = static_cast<QUESTDATA*>(tolua_tousertype(L, 1, nullptr));
    if (!self) tolua_error(L, message, nullptr);
    return self;
}

// The value of a variable assignment, which must be a number.
double AssignedNumber(lua_State* L) {
    // A variable's setter receives the new value at stack index 2; an array's setter has the
    // element index there and the value at 3.
    tolua_Error err;
    if (!tolua_isnumber(L, 2, 0, &err)) tolua_error(L, "#vinvalid type in variable assignment.", &err);
    return tolua_tonumber(L, 2, 0);
}

int GetQuest(lua_State* L) {
    const int id = IndexArg(L);
    auto& quests = g_MyInfoState.m_QuestData;
    const auto it = quests.find(id);
    // Using find keeps an unknown id from creating a record. tolua_error does not return, so the
    // end iterator is not dereferenced below.
    if (it == quests.end()) tolua_error(L, "m_QuestData[] indexing out of range.", nullptr);
    tolua_pushusertype(L, &it->second, kType);
    return 1;
}

int GetIdx(lua_State* L) {
    tolua_pushnumber(L, VariableSelf(L, "invalid 'self' in accessing variable 'idx'")->idx);
    return 1;
}
int SetIdx(lua_State* L) {
    QUESTDATA* self = VariableSelf(L, "invalid 'self' in accessing variable 'idx'");
    // The cast keeps the low 32 bits: -1 is stored as 4294967295, and a number outside the 64-bit
    // range as 0, since INT64_MIN has only its top bit set.
    self->idx = static_cast<uint32_t>(ToInt64(AssignedNumber(L)));
    return 0;
}
int GetState(lua_State* L) {
    tolua_pushnumber(L, VariableSelf(L, "invalid 'self' in accessing variable 'state'")->state);
    return 1;
}
int SetState(lua_State* L) {
    QUESTDATA* self = VariableSelf(L, "invalid 'self' in accessing variable 'state'");
    // Only the low 8 bits stay: 2 is stored as 2, and 258 also as 2.
    self->state = static_cast<uint8_t>(ToInt64(AssignedNumber(L)));
    return 0;
}
// The time limit and the information are 32-bit fields: the whole value is kept.
int GetLimitTime(lua_State* L) {
    tolua_pushnumber(L, VariableSelf(L, "invalid 'self' in accessing variable 'limitTime'")->limitTime);
    return 1;
}
int SetLimitTime(lua_State* L) {
    QUESTDATA* self = VariableSelf(L, "invalid 'self' in accessing variable 'limitTime'");
    self->limitTime = static_cast<int32_t>(ToInt64(AssignedNumber(L)));
    return 0;
}
int GetInfo(lua_State* L) {
    tolua_pushnumber(L, VariableSelf(L, "invalid 'self' in accessing variable 'info'")->info);
    return 1;
}
int SetInfo(lua_State* L) {
    QUESTDATA* self = VariableSelf(L, "invalid 'self' in accessing variable 'info'");
    self->info = static_cast<int32_t>(ToInt64(AssignedNumber(L)));
    return 0;
}

// The three id -> count maps: reading an absent id enters it with 0.
template <std::map<int, int> QUESTDATA::*Member>
int GetMapEntry(lua_State* L, const char* message) {
    QUESTDATA* self = ArraySelf(L);
    CheckIndex(L, message);
    const int id = IndexArg(L);
    tolua_pushnumber(L, self ? (self->*Member)[id] : 0);
    return 1;
}
template <std::map<int, int> QUESTDATA::*Member>
int SetMapEntry(lua_State* L, const char* message) {
    QUESTDATA* self = ArraySelf(L);
    CheckIndex(L, message);
    const int id = IndexArg(L);
    const int value = LuaNumberToInt(tolua_tonumber(L, 3, 0));
    if (self) (self->*Member)[id] = value;
    return 0;
}

// Lua needs plain functions that take just the state, so these wrappers fix the map and the error
// text for the shared templates.
int GetKillMonster(lua_State* L) { return GetMapEntry<&QUESTDATA::killMonster>(L, "#vinvalid type in killMonster indexing."); }
int SetKillMonster(lua_State* L) { return SetMapEntry<&QUESTDATA::killMonster>(L, "#vinvalid type in killMonster indexing."); }
int GetGetItem(lua_State* L) { return GetMapEntry<&QUESTDATA::getItem>(L, "#vinvalid type in getItem indexing."); }
int SetGetItem(lua_State* L) { return SetMapEntry<&QUESTDATA::getItem>(L, "#vinvalid type in getItem indexing."); }
int GetDelivery(lua_State* L) { return GetMapEntry<&QUESTDATA::delivery>(L, "#vinvalid type in delivery indexing."); }
int SetDelivery(lua_State* L) { return SetMapEntry<&QUESTDATA::delivery>(L, "#vinvalid type in delivery indexing."); }

// The meeting goals are a list counted from 1; an index past the end appends.
int GetMeetNpc(lua_State* L) {
    QUESTDATA* self = ArraySelf(L);
    CheckIndex(L, "#vinvalid type in meetNpc indexing.");
    // Widening before the subtraction keeps an index of INT_MIN from overflowing. With two goals,
    // indexes 1 and 2 give numbers, while 0 or 3 gives nil.
    const int64_t i = int64_t{IndexArg(L)} - 1;
    if (!self || i < 0 || i >= static_cast<int64_t>(self->meetNpc.size())) {
        lua_pushnil(L);
        return 1;
    }
    tolua_pushnumber(L, self->meetNpc[static_cast<size_t>(i)]);
    return 1;
}
int SetMeetNpc(lua_State* L) {
    QUESTDATA* self = ArraySelf(L);
    CheckIndex(L, "#vinvalid type in meetNpc indexing.");
    const int64_t i = int64_t{IndexArg(L)} - 1;
    const int value = LuaNumberToInt(tolua_tonumber(L, 3, 0));
    if (!self) return 0;
    // With two goals, index 2 overwrites the second, while 9 adds a third and leaves no gap; an
    // index of 0 or below appends too.
    if (i >= 0 && i < static_cast<int64_t>(self->meetNpc.size()))
        self->meetNpc[static_cast<size_t>(i)] = value;
    else
        self->meetNpc.push_back(value);
    return 0;
}
}  // namespace

int OpenQuestDataBinding(lua_State* L) {
    tolua_usertype(L, kType);
    tolua_module(L, nullptr, 1);
    tolua_beginmodule(L, nullptr);
    tolua_array(L, "qData", GetQuest, nullptr);
    // The empty base name means no parent class, and the null collector keeps Lua from freeing
    // records that belong to the quest map.
    tolua_cclass(L, kType, kType, "", nullptr);
    tolua_beginmodule(L, kType);
    tolua_variable(L, "idx", GetIdx, SetIdx);
    tolua_variable(L, "state", GetState, SetState);
    tolua_array(L, "killMonster", GetKillMonster, SetKillMonster);
    tolua_array(L, "meetNpc", GetMeetNpc, SetMeetNpc);
    tolua_array(L, "getItem", GetGetItem, SetGetItem);
    tolua_array(L, "delivery", GetDelivery, SetDelivery);
    tolua_variable(L, "limitTime", GetLimitTime, SetLimitTime);
    tolua_variable(L, "info", GetInfo, SetInfo);
    tolua_endmodule(L);
    tolua_endmodule(L);
    return 1;
}
