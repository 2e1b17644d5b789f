#pragma once
// The NPCs of the loaded map by NPC id, for the script functions and the quest-state checks:
// each entry is the jObject_NPC or jObject_EquipNPC placed last with that id. Emptied before a
// map's NPCs are placed and when the world is cleared.
#include <cstdint>
#include <map>

class jObject;

extern std::map<int32_t, jObject*> g_mapNpcByKind;
