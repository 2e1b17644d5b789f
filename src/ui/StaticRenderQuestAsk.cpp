#include "ui/StaticRenderQuestAsk.h"

#include <cstdio>

#include "game/LuaDispatcher.h"
#include "game/ScriptEngine.h"
#include "game/ScriptFiles.h"

namespace quest_ask {

// The call's own failure is logged by the dispatcher; this names the quest whose line is left
// out, once, so a window drawn every frame cannot fill the log.
bool Answered(LuaDispatcher& call, int quest, int& out) {
    if (call.Succeeded()) {
        // The one declared result is always taken, so the call leaves nothing behind.
        int value = 0;
        call.PopInt(value);
        out = value;
        return true;
    }
    {
        char text[96];
        std::snprintf(text, sizeof text, "quest %d: a window line is left out, its script call failed", quest);
        LogScriptFailureOnce(text);
    }
    return false;
}

// The one- or two-argument call, with the quest id of the caller's width.
template <typename Quest>
bool Ask(const char* function, Quest quest, int index, int& out) {
    if (index > 0) {
        LuaDispatcher call(g_pLuaState, function, 1, quest, index);
        return Answered(call, quest, out);
    }
    LuaDispatcher call(g_pLuaState, function, 1, quest);
    return Answered(call, quest, out);
}

}  // namespace quest_ask

bool AskQuestInt(const char* function, int quest, int index, int& out) {
    return quest_ask::Ask(function, quest, index, out);
}

bool AskQuestInt16(const char* function, int16_t quest, int index, int& out) {
    return quest_ask::Ask(function, quest, index, out);
}
