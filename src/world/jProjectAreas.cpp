// The rectangles and lookups the map objects' behaviour reads each frame.
#include "world/jMap.h"
#include "world/jProject.h"

RECT jProject::GetMapArea() const { return m_pMap ? m_pMap->GetBounds() : RECT{0, 0, 0, 0}; }

jObject_Monster* jProject::FindMonsterByKind(int32_t kind) {
    for (jObject_Monster& m : m_Monsters)
        if (m.m_bActive && m.m_nKind == kind) return &m;
    return nullptr;
}

jObject_Object* jProject::FindMapObject(int32_t kind) {
    auto in = [kind](auto& pool) -> jObject_Object* {
        for (jObject_Object& o : pool)
            if (o.m_bActive && o.m_nKind == kind) return &o;
        return nullptr;
    };
    // The map's own layers before the backdrop ones.
    jObject_Object* o = in(m_ObjectPool6);
    if (!o) o = in(m_ObjectPool5);
    if (!o) o = in(m_ObjectPool7);
    if (!o) o = in(m_ObjectPool4);
    if (!o) o = in(m_ObjectPool8);
    if (!o) o = in(m_ObjectPool3);
    if (!o) o = in(m_ObjectPool2);
    if (!o) o = in(m_ObjectPool1);
    return o;
}
