/*
 * Calls a global Lua function by name with integer arguments and converts its results to C++
 * values. The base constructor puts the traceback handler and the function on the stack, PushInt
 * adds the arguments, Call runs the function, and the Pop methods take the results from the last
 * returned to the first. Failures are reported through m_pfnError rather than thrown, and the
 * destructor restores the stack height. The LuaDispatcher constructors do everything up to the
 * call, and the QuestScript helpers wrap one whole call on the global state.
 */
#include "game/LuaDispatcher.h"

#include <cstdio>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/TextUtil.h"
#include "game/ScriptEngine.h"
#include "game/ScriptFiles.h"

// Nothing here runs inside a protected call, so every test of a value is one that cannot
// raise a script error (which would end the process): types are asked, never checked.
namespace {
constexpr size_t kTextChars = 255;
constexpr size_t kListTextChars = 511;
// Room beyond the arguments and results for the handler, the function and the keys and values of a
// table walk.
constexpr int kStackSlack = 8;

// Up to `chars` units of the converted text, never half of a surrogate pair.
std::u16string Cut(const char16_t* text, size_t chars) {
    std::u16string s = text ? text : u"";
    if (s.size() > chars) {
        size_t n = chars;
        // If the last kept unit is the first half of a pair, the cut moves one unit back.
        if (n > 0 && s[n - 1] >= 0xD800 && s[n - 1] <= 0xDBFF) --n;
        s.resize(n);
    }
    return s;
}

void LogReport(const char* report) { LogScriptFailureOnce(report); }
}  // namespace

LuaDispatcherBase::LuaDispatcherBase(lua_State* state, const char* function, int arguments, int results)
    : L(state), m_nArguments(arguments), m_nResults(results), m_pfnError(LogReport),
      m_pszFunction(function ? function : "") {
    if (!L) return;
    // The height before anything is pushed; the early exits below and the destructor return to it.
    m_nBase = lua_gettop(L);
    if (!function || arguments < 0 || results < 0 || !lua_checkstack(L, arguments + results + kStackSlack)) {
        Report("cannot be called");
        return;
    }
    // Raw lookups: a metatable of the globals cannot run script code here.
    lua_pushstring(L, function);
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (!lua_isfunction(L, -1)) {
        lua_settop(L, m_nBase);
        Report("no such script function");
        return;
    }
    m_nHandler = lua_gettop(L);
    lua_pushliteral(L, "_TRACEBACK");
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (!lua_isfunction(L, -1)) {
        lua_settop(L, m_nBase);
        Report("no _TRACEBACK handler");
        return;
    }
    // The handler has to lie below the function, because lua_pcall expects the function directly
    // under its arguments. With m_nBase = 3, the function is pushed at 4 and the handler at 5; the
    // insert puts the handler at 4, the index in m_nHandler, and moves the function to 5.
    lua_insert(L, m_nHandler);
    m_bReady = true;
}

LuaDispatcherBase::~LuaDispatcherBase() {
    if (!L) return;
    if (m_nResultsLeft > 0) Report("not all return values popped");
    // The stack is always left as it was found, so a careless caller cannot make it grow.
    lua_settop(L, m_nBase);
}

void LuaDispatcherBase::Report(const char* text) {
    if (!m_pfnError) return;
    const std::string report = std::string(m_pszFunction) + ": " + text;
    m_pfnError(report.c_str());
}

// An argument beyond the declared number is reported and not pushed, so the call itself can still
// go ahead with the earlier ones.
void LuaDispatcherBase::PushInt(int value) {
    if (!m_bReady || m_bCalled) return;
    if (m_nPushed >= m_nArguments) {
        Report("too many arguments");
        return;
    }
    lua_pushnumber(L, value);
    ++m_nPushed;
}

bool LuaDispatcherBase::Call() {
    if (!m_bReady || m_bCalled) return false;
    if (m_nPushed != m_nArguments) {
        Report("not enough or too many arguments");
        // Takes the function and its pushed arguments off the stack; clearing m_bReady then blocks
        // further pushes and calls.
        lua_settop(L, m_nHandler);
        m_bReady = false;
        return false;
    }
    // On failure lua_pcall has removed the function and arguments and left a single error value on
    // top. It is converted to narrow text before lua_settop takes it off the stack.
    if (lua_pcall(L, m_nArguments, m_nResults, m_nHandler) != 0) {
        m_bReady = false;
        const char16_t* wide = LuaToWide(L, -1);
        char16_t message[kTextChars + 1] = {};
        if (wide) {
            for (size_t i = 0; i < kTextChars && wide[i]; ++i) message[i] = wide[i];
        }
        char narrow[256] = {};
        WideToAnsi(narrow, wide ? message : u"(error object is not a string)", g_nCodePage, static_cast<int>(sizeof narrow));
        lua_settop(L, m_nHandler);
        Report(narrow);
        return false;
    }
    m_nPushed = 0;
    m_nResultsLeft = m_nResults;
    m_bCalled = true;
    return true;
}

// With no result left, the Pop methods return before touching their output, so callers should give
// it a start value, as QuestScriptInt does with 0.
bool LuaDispatcherBase::TakeResult() {
    if (m_nResultsLeft > 0) return true;
    Report("no more return value");
    return false;
}

void LuaDispatcherBase::DropResult() {
    lua_settop(L, -2);
    --m_nResultsLeft;
}

void LuaDispatcherBase::PopInt(int& out) {
    if (!TakeResult()) return;
    // lua_isnumber also accepts a text that reads as a number, so "12" gives 12.
    if (lua_isnumber(L, -1))
        out = LuaNumberToInt(lua_tonumber(L, -1));
    else
        Report("result is not a number");
    DropResult();
}

void LuaDispatcherBase::PopWString(std::u16string& out) {
    if (!TakeResult()) return;
    if (lua_isstring(L, -1)) {
        lua_tostring(L, -1);  // a number becomes its text in place
        out = Cut(LuaToWide(L, -1), kTextChars);
    } else {
        Report("result is not a text");
    }
    DropResult();
}

// Entries are added to whatever out already holds, unlike in the map variants, which clear it.
// Values that are neither number nor text are passed over, and lua_next promises no particular
// order.
void LuaDispatcherBase::PopWStringList(std::vector<std::u16string>& out) {
    if (!TakeResult()) return;
    if (!lua_istable(L, -1)) {
        Report("result is not a table");
        DropResult();
        return;
    }
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        // The key stays untouched: converting it in place would break the walk.
        if (lua_type(L, -1) == LUA_TNUMBER) {
            // The longest value, "-2147483648", takes 12 bytes with its terminator.
            char digits[16];
            std::snprintf(digits, sizeof digits, "%d", LuaNumberToInt(lua_tonumber(L, -1)));
            std::u16string text;
            for (const char* p = digits; *p; ++p) text += static_cast<char16_t>(*p);
            out.push_back(text);
        } else if (lua_type(L, -1) == LUA_TSTRING) {
            out.push_back(Cut(LuaToWide(L, -1), kListTextChars));
        }
        // Removes the value and leaves the key, which lua_next needs to find the next pair. At the
        // end of the walk it pushes nothing, so the table is on top again for DropResult.
        lua_pop(L, 1);
    }
    DropResult();
}

void LuaDispatcherBase::PopIntMap(std::map<int, int>& out) {
    if (!TakeResult()) return;
    out.clear();
    if (!lua_istable(L, -1)) {
        Report("result is not a table");
        DropResult();
        return;
    }
    // Keys and values that are not numeric count as 0, so several such keys share entry 0 and the
    // last one walked stays.
    auto value = [this](int index) {
        const int t = lua_type(L, index);
        return t == LUA_TNUMBER || t == LUA_TSTRING ? LuaNumberToInt(lua_tonumber(L, index)) : 0;
    };
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        out[value(-2)] = value(-1);
        lua_pop(L, 1);
    }
    DropResult();
}

void LuaDispatcherBase::PopWholeIntMap(std::map<int, int>& out) {
    if (!TakeResult()) return;
    out.clear();
    if (!lua_istable(L, -1)) {
        Report("result is not a table");
        DropResult();
        return;
    }
    // Unlike PopIntMap, this refuses numeric texts and fractions: no int equals 2.5, so the round
    // trip fails. NaN fails too, as it equals nothing.
    auto whole = [this](int index) {
        if (lua_type(L, index) != LUA_TNUMBER) return false;
        const lua_Number v = lua_tonumber(L, index);
        return v == static_cast<lua_Number>(LuaNumberToInt(v)) && v >= -2147483648.0 && v <= 2147483647.0;
    };
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        if (whole(-2) && whole(-1)) out[LuaNumberToInt(lua_tonumber(L, -2))] = LuaNumberToInt(lua_tonumber(L, -1));
        else Report("a pair that is not two whole numbers is skipped");
        lua_pop(L, 1);
    }
    DropResult();
}

// The function has already run when the constructor returns, so the caller has just the results
// left to pop.
LuaDispatcher::LuaDispatcher(lua_State* L, const char* function, int results)
    : LuaDispatcherBase(L, function, 0, results) {
    Call();
}

LuaDispatcher::LuaDispatcher(lua_State* L, const char* function, int results, int argument)
    : LuaDispatcherBase(L, function, 1, results) {
    PushInt(argument);
    Call();
}

LuaDispatcher::LuaDispatcher(lua_State* L, const char* function, int results, int16_t argument)
    : LuaDispatcherBase(L, function, 1, results) {
    PushInt(argument);
    Call();
}

LuaDispatcher::LuaDispatcher(lua_State* L, const char* function, int results, int16_t first, int second)
    : LuaDispatcherBase(L, function, 2, results) {
    PushInt(first);
    PushInt(second);
    Call();
}

LuaDispatcher::LuaDispatcher(lua_State* L, const char* function, int results, int first, int second)
    : LuaDispatcherBase(L, function, 2, results) {
    PushInt(first);
    PushInt(second);
    Call();
}

int QuestScriptInt(const char* function, int questId, int index) {
    int value = 0;
    // An index of 0 or less is not passed at all, so the script function sees nil for its second
    // parameter. The dispatcher lives inside its branch, and the stack is restored before the
    // value is returned.
    if (index > 0) {
        LuaDispatcher call(g_pLuaState, function, 1, questId, index);
        call.PopInt(value);
    } else {
        LuaDispatcher call(g_pLuaState, function, 1, questId);
        call.PopInt(value);
    }
    return value;
}

// The text stays empty when the call fails or its result is not a text.
std::u16string QuestScriptText(const char* function, int questId) {
    std::u16string text;
    LuaDispatcher call(g_pLuaState, function, 1, questId);
    call.PopWString(text);
    return text;
}

// A failed call or a result that is not a table gives an empty list.
std::vector<std::u16string> QuestScriptList(const char* function, int questId) {
    std::vector<std::u16string> list;
    LuaDispatcher call(g_pLuaState, function, 1, questId);
    call.PopWStringList(list);
    return list;
}
