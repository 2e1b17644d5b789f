#pragma once
// The steps the skill-state messages share: the map test every handler starts with, the first
// learned skill of a family, the icons of a skill ending, the player slots of an index, the
// in-use effects of the stage's pool, and an aura made on or faded off a player.
#include <cstdint>
#include <initializer_list>

#include "game/MyInfoState.h"
#include "media/PackLookup.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace pstate {

inline bool MapLoaded() { return g_pProject && g_pProject->GetMap(); }

// The first skill of the list the local player has learned; null when none is.
inline _SKILL_INFO* FirstLearned(std::initializer_list<int32_t> ids) {
    for (int32_t id : ids)
        if (_SKILL_INFO* s = g_MyInfoState.FindSkill(id)) return s;
    return nullptr;
}

// A skill state ending on the local player takes the skill's icons off both bars.
inline void RemoveIcons(int32_t skillId) {
    g_MyStage.RemoveSkillStateIcon(skillId);
    g_MyStage.RemoveBuffIcon(skillId);
}

// Calls f on every in-use slot of another player with that index.
template <typename F>
void ForEachSlot(int32_t index, F f) {
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == index) f(*p);
    }
}

// Whether an in-use effect of the stage's pool owned by the player is of one of the kinds.
inline bool PoolHolds(int32_t index, std::initializer_list<int> kinds) {
    for (int i = 0; i < jProject::kEffects; ++i) {
        const jObject_Effect* e = g_pProject->GetEffect(i);
        if (!e || !e->m_bActive || e->m_nServerId != index) continue;
        for (int k : kinds)
            if (e->m_nKind == k) return true;
    }
    return false;
}

inline bool KindIn(int kind, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (kind == k) return true;
    return false;
}

// An aura in the player's own list, from the kind's pictures, with its start alpha and fade.
inline jObject_Effect* MakeAura(jObject_MyPlayer& me, int kind) {
    return AddMyPlayerEffect(&me, GetEffectSprite(kind), GetEffectMotion(kind), kind, 0);
}
inline jObject_Effect* MakeAura(jObject_Player& p, int kind) {
    return g_MyStage.AddPlayerEffect(&p, GetEffectSprite(kind), GetEffectMotion(kind), kind, 0);
}
template <typename P>
jObject_Effect* ShowAura(P& player, int kind, float alpha, bool fade, float step, float scale = 0.0f) {
    jObject_Effect* e = MakeAura(player, kind);
    if (!e) return nullptr;
    e->m_fAlpha = alpha;
    e->m_bFade = fade ? 1 : 0;
    e->m_fFadeStep = step;
    if (scale > 0.0f) e->SetScale(scale);
    return e;
}

// Every attached effect of the kinds fades out, in list order, and is released at alpha 0.
template <typename P>
void FadeOut(P& player, std::initializer_list<int> kinds) {
    for (int i = 0; i < player.GetAttachedEffectCount(); ++i) {
        jObject_Effect* e = player.GetAttachedEffect(i);
        if (!e || !KindIn(e->m_nKind, kinds)) continue;
        e->m_bFade = 1;
        e->m_fFadeStep = -10.0f;
    }
}

}  // namespace pstate
