/*
 * Asks the Lua state for one result of a named function and pops it into an answer that starts out
 * as 0 or empty.
 */
#include "game/QuestScriptCalls.h"

#include "game/LuaDispatcher.h"
#include "game/ScriptEngine.h"

int QuestScriptAskInt(const char* function, int questId) {
    int answer = 0;
    // Without a script state the starting answer goes back, so callers need no check of their own.
    if (!g_pLuaState) return answer;
    LuaDispatcher call(g_pLuaState, function, 1, questId);
    call.PopInt(answer);
    return answer;
}

int QuestScriptAskInt(const char* function, int questId, int index) {
    int answer = 0;
    if (!g_pLuaState) return answer;
    LuaDispatcher call(g_pLuaState, function, 1, questId, index);
    call.PopInt(answer);
    return answer;
}

std::u16string QuestScriptAskText(const char* function, int questId) {
    std::u16string answer;
    if (!g_pLuaState) return answer;
    LuaDispatcher call(g_pLuaState, function, 1, questId);
    call.PopWString(answer);
    return answer;
}

std::vector<std::u16string> QuestScriptAskList(const char* function, int questId) {
    std::vector<std::u16string> answer;
    if (!g_pLuaState) return answer;
    LuaDispatcher call(g_pLuaState, function, 1, questId);
    call.PopWStringList(answer);
    return answer;
}
