/*
 * Asks an NPC's own chat script for a line and shows it, unless the answer is empty.
 */
#include "game/NpcChat.h"

#include <string>

#include "game/LuaDispatcher.h"
#include "game/ScriptFiles.h"
#include "objects/jObject_NPC.h"

// A null npc, or one that is not an NpcTalk, fails the cast and gives false.
bool NpcChat(lua_State* L, jObject* npc) {
    auto* talk = dynamic_cast<NpcTalk*>(npc);
    if (!talk || talk->m_nChatTime > 0) return false;
    if (talk->m_strChatScript.empty() || RunScriptFile(L, talk->m_strChatScript.c_str()) != 0) return true;
    std::u16string line;
    {
        LuaDispatcher call(L, "npcchat", 1, npc->m_nKind);
        call.PopWString(line);
    }
    if (!line.empty()) talk->SetChatLine(line.c_str());
    return false;
}
