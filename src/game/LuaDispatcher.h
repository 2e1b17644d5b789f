#pragma once
// One typed call of a named global script function: arguments pushed one by one, a protected
// call under the traceback handler, results popped last first, the stack restored at the end.
// An instance lives on the caller's stack for exactly one call.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct lua_State;

class LuaDispatcherBase {
public:
    // Receives each report (a failed call, a wrong count, a result of the wrong type).
    using ErrorCallback = void (*)(const char* report);

    LuaDispatcherBase(lua_State* L, const char* function, int arguments, int results);
    // Not virtual: an instance is never deleted through a base pointer, and a class without a
    // vtable spares the sanitized builds a type check on every member access of every call.
    ~LuaDispatcherBase();
    LuaDispatcherBase(const LuaDispatcherBase&) = delete;
    LuaDispatcherBase& operator=(const LuaDispatcherBase&) = delete;

    void PushInt(int value);
    // True when the function ran and its results wait to be popped.
    bool Call();

    // Each pop takes the top result; the output is left as it was when none is left or the
    // result has the wrong type.
    void PopInt(int& out);
    void PopWString(std::u16string& out);              // at most 255 characters
    void PopWStringList(std::vector<std::u16string>& out);  // appends; 511 characters each
    void PopIntMap(std::map<int, int>& out);            // cleared first
    // The same, but a pair whose key or value is not a whole number is skipped (and reported).
    void PopWholeIntMap(std::map<int, int>& out);

    bool Succeeded() const { return m_bCalled; }

protected:
    lua_State* L;
    int m_nArguments;
    int m_nResults;
    int m_nPushed = 0;
    int m_nResultsLeft = 0;
    int m_nHandler = 0;
    ErrorCallback m_pfnError;

private:
    void Report(const char* text);
    // True when a result is left; otherwise reports and leaves the output alone.
    bool TakeResult();
    void DropResult();

    // The caller's name, not a copy: an instance never outlives the call it names, and a copy
    // of a long name took an allocation per call of the quest list's thousands.
    const char* m_pszFunction;
    int m_nBase = 0;          // stack height before construction
    bool m_bReady = false;    // function and handler found
    bool m_bCalled = false;
};

// Pushes its int arguments and calls at once; the caller pops the results.
class LuaDispatcher : public LuaDispatcherBase {
public:
    LuaDispatcher(lua_State* L, const char* function, int results);
    LuaDispatcher(lua_State* L, const char* function, int results, int argument);
    LuaDispatcher(lua_State* L, const char* function, int results, int16_t argument);
    LuaDispatcher(lua_State* L, const char* function, int results, int16_t first, int second);
    LuaDispatcher(lua_State* L, const char* function, int results, int first, int second);
};

// The quest windows' questions, by quest id (and a goal or reward number from 1, passed as a
// second argument when above 0): an int, a text or a list of texts from the one script state;
// a failed call answers 0 or empty.
int QuestScriptInt(const char* function, int questId, int index = 0);
std::u16string QuestScriptText(const char* function, int questId);
std::vector<std::u16string> QuestScriptList(const char* function, int questId);
