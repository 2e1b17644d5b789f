// Placing the NPCs, equipment NPCs and Seances of a map and tying them to their scripts.
#include "world/jProject.h"

// TODO(world): least forms until the NPC placing is built.
jObject_NPC* jProject::PlaceNPC(const PlacementRecord*, int) { return nullptr; }
jObject_EquipNPC* jProject::PlaceEquipNPC(const PlacementRecord*, int) { return nullptr; }
jObject_NPC* jProject::AddNPC(const NPCDefinitionRecord*, double, double, int, int, float) { return nullptr; }
jObject_EquipNPC* jProject::AddEquipNPC(const EquipNPCDefinitionRecord*, double, double, int, int, float) {
    return nullptr;
}
jObject_Seance* jProject::AddSeance(jSprite*, jMotion*, int32_t, int, int, int, float, bool) { return nullptr; }

#include "world/NpcRegistry.h"
std::map<int32_t, jObject*> g_mapNpcByKind;
