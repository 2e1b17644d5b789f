// TODO(game): replaced by the skill-effect creators.
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

// A free slot of the world's effect pool, of the kind, on the caster, owned by it; nothing for
// kinds outside the skill effects. The local player's effects carry its use count.
jObject_Effect* MyStage::CreateMySkillEffect(jObject* caster, int kind, int attack, int, int useGiven, int count) {
    if (!caster) return nullptr;
    if (!((kind >= 1001 && kind <= 2000) || (kind >= 10000 && kind <= 10999))) return nullptr;
    jObject_Effect* e = SpawnKindEffect(caster->m_nServerId, kind,
                                        static_cast<int>(caster->m_dX.Get()), static_cast<int>(caster->m_dY.Get()),
                                        caster->GetDirection(), caster->m_byLayer);
    if (!e) return nullptr;
    e->m_nAttack = attack;
    if (caster == g_pMyPlayer) e->SetParameter(useGiven ? count : g_pMyPlayer->GetSkillUseCount());
    return e;
}

jObject_Effect* MyStage::CreatePlayerSkillEffect(jObject_Player* caster, int kind, int attack, int sound) {
    jObject_Effect* e = CreateMySkillEffect(caster, kind, attack, sound, 0, 0);
    // A player shadow's effects belong to the shadow.
    if (e && caster) e->m_byOwnerKind = caster->m_bShadowCopy;
    return e;
}
