// A map object made from the map's object list: the list's record gives the pictures, the kind
// and the walk values; the caller names the pool and the facing.
#include "stage/MyStage.h"
#include "world/jProject.h"

jObject_Object* MyStage::SpawnMapObjectById(int id, int action, double x, double y, int pool, int8_t direction) {
    if (!g_pProject || !g_pProject->GetMap()) return nullptr;
    const ObjectDefinitionRecord* def = g_pProject->FindObjectData(id);
    if (!def) return nullptr;
    jObject_Object* o = g_pProject->AddObjectFromData(def, x, y, 1, pool, direction, 1.0f);
    if (!o) return nullptr;
    o->m_bShow = true;
    o->ChangeAction(action);
    return o;
}
