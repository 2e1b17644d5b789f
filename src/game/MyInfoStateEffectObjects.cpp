// The pool of twenty effect objects the state owns.
#include "game/MyInfoState.h"
#include "world/jMap.h"
#include "world/jProject.h"

jObject* MyInfoState::GetFreeEffectObject() { return FindFreeSlot(m_aEffectObject, kEffectObjects); }

void MyInfoState::ResetIdleEffectObjects() {
    for (jObject& o : m_aEffectObject)
        if (!o.m_bActive && o.m_pMotion) o.Reset();
}

void MyInfoState::CullEffectObjects() {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map) return;
    const RECT view = map->GetViewRect();
    for (jObject& o : m_aEffectObject)
        if (o.m_bActive && !o.IsInViewRect(view)) o.m_bActive = false;
}
