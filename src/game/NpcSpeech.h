#pragma once
// NPC speech: the dialogue and chat runners that the stage and the NPCs' own updates call, the
// meet-NPC record the dialogue runners send, and the flag the quest-state functions raise.
#include <cstdint>
#include <string>

struct lua_State;
class jObject_NPC;
class jObject_EquipNPC;
class jObject_Seance;
struct PKT_QUEST_MEET_NPC;

// The meet-NPC request (125): filled by SET_MEETNPC, its value reset by each dialogue run.
extern PKT_QUEST_MEET_NPC g_PktQuestMeetNpc;
// Cleared before a dialogue script runs; SET_QUEST_STATE and SET_QUEST_COMPLETE_USEQUESTITEM
// set it, and then the dialogue sends no meet-NPC record.
extern uint8_t g_bQuestScriptHandled;

// The speech text's capacity: 1,023 units and the terminator, at every copy.
constexpr int kNpcSpeechUnits = 1024;

// Runs the NPC's dialogue script and its "npcsay" (NPC id); true when the NPC has no dialogue
// script or it does not load, false after "npcsay" ran.
bool RunNpcSayScript(lua_State* L, jObject_NPC* npc);
bool RunEquipNpcSayScript(lua_State* L, jObject_EquipNPC* npc);
// The same for the Seance companion.
bool RunSeanceSayScript(lua_State* L, jObject_Seance* seance);
// The chat runners: false while the chat countdown is above 0 (or no object); true when there
// is no chat script or it does not load; otherwise "npcchat" (NPC id) gives the chat line; false.
bool RunNpcChatScript(lua_State* L, jObject_NPC* npc);
bool RunEquipNpcChatScript(lua_State* L, jObject_EquipNPC* npc);

// The first "PLAYERNAME" of the text replaced by the local player's name, the result cut to
// 1,023 units.
std::u16string SubstitutePlayerName(const std::u16string& text);
