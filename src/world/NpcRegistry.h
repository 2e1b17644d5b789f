#pragma once
// The NPCs of the loaded map by NPC id, for the script functions and the quest-state checks:
// each entry is the jObject_NPC or jObject_EquipNPC placed last with that id. Emptied before a
// map's NPCs are placed and when the world is cleared.
#include <cstdint>
#include <map>
#include <string>

class jObject;

extern std::map<int32_t, jObject*> g_mapNpcByKind;

// A Seance's script file, "./<folder>/npc_<id - 6,000,000>.luc" in the client code page. The
// Seance keeps it in 64 bytes: a longer path is refused (false, empty, a log line).
bool FormatSeanceScriptPath(const char16_t* folder, int32_t id, std::string& out);
