#pragma once
// What the skill tests set up around a use: a monster placed ahead of the player, a learned
// skill made ready to be used from list 1, entry 0, and the ammunition the shots spend.
#include "game/MyInfoState.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "world/jProject.h"

namespace skilluse {

// The monster of the slot, reset and shown dx pixels from the player on its line.
inline jObject_Monster* PlaceMonster(jProject& project, const jObject_MyPlayer& me, int slot, int id, double dx) {
    jObject_Monster* m = project.GetMonster(slot);
    m->Reset();
    m->m_bActive = m->m_bShow = true;
    m->m_nServerId = id;
    m->m_nKind = 1001001;
    m->m_fAlpha = 255.0f;
    m->SetPos(me.GetX() + dx, me.GetY());
    return m;
}

// The skill at level 1 in list 1, entry 0, with the HP, MP and armour the normal set needs.
inline _SKILL_INFO& LearnInFirstEntry(int32_t id) {
    g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
    g_MyInfoState.m_nMP = g_MyInfoState.m_nMaxMP = 100;
    g_MyInfoState.m_aEquip[1].nItemID = 8110001;
    int cap = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(1, &cap);
    list[0] = _SKILL_INFO();
    list[0].nSkillID = id;
    list[0].cLevel = 1;
    return list[0];
}

// One ammunition item in slot 0 of the page the shots take from (page 3).
inline _ITEM_INFO& Ammunition(int32_t item, int count = 5) {
    g_MyInfoState.m_cAmmoPage = 3;
    g_MyInfoState.m_cAmmoSlot = 0;
    _ITEM_INFO& ammo = g_MyInfoState.m_aInven[2][0];
    ammo = _ITEM_INFO();
    ammo.nItemID = item;
    ammo.sCount = static_cast<int16_t>(count);
    return ammo;
}

}  // namespace skilluse
