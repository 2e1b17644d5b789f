// The dialogue runners (an NPC or the Seance companion spoken to) and the chat runners (an NPC
// talking on its own now and then).
#include <string>

#include "game/LuaDispatcher.h"
#include "game/NpcChat.h"
#include "game/NpcSpeech.h"
#include "game/ScriptFiles.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_EquipNPC.h"
#include "objects/jObject_NPC.h"
#include "objects/jObject_Seance.h"

namespace {
// Runs the speaker's dialogue script and its "npcsay"; a quest-state function run by it keeps
// the meet-NPC record back, otherwise a record that names a quest goes out (value 0 unless
// SET_MEETNPC set one in this dialogue).
bool RunSayScript(lua_State* L, const std::string& script, int npcId) {
    if (script.empty() || RunScriptFile(L, script.c_str()) != 0) return true;
    g_PktQuestMeetNpc.Set<int32_t>(12, 0);
    g_bQuestScriptHandled = 0;
    { LuaDispatcher call(L, "npcsay", 0, npcId); }
    if (!g_bQuestScriptHandled && g_PktQuestMeetNpc.Get<uint16_t>(16) != 0)
        g_FieldServer.SendReq125(g_PktQuestMeetNpc.Data());
    return false;
}
}  // namespace

bool RunNpcSayScript(lua_State* L, jObject_NPC* npc) {
    return npc ? RunSayScript(L, npc->m_strScript, npc->m_nKind) : true;
}

bool RunEquipNpcSayScript(lua_State* L, jObject_EquipNPC* npc) {
    return npc ? RunSayScript(L, npc->m_strScript, npc->m_nKind) : true;
}

bool RunSeanceSayScript(lua_State* L, jObject_Seance* seance) {
    return seance ? RunSayScript(L, seance->m_strScript, seance->m_nKind) : true;
}

bool RunNpcChatScript(lua_State* L, jObject_NPC* npc) { return NpcChat(L, npc); }
bool RunEquipNpcChatScript(lua_State* L, jObject_EquipNPC* npc) { return NpcChat(L, npc); }
