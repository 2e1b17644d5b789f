// What the bodies of the effects that stay on their owner share: the owner lookups, the skill
// record bytes they copy and the particles they throw out.
#include "stage/MyStageStayingEffects.h"

#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

bool IsLocalEffect(const jObject_Effect& e) { return e.m_nServerId == g_nMyPlayerIndex; }

jObject* FindCharacterOwner(MyStage& stage, const jObject_Effect& e, OwnerRule rule) {
    if (IsLocalEffect(e)) {
        jObject_MyPlayer* me = stage.m_pMyPlayer;
        if (me && (rule == OwnerRule::Present || me->m_bActive)) return me;
        if (rule != OwnerRule::ActiveOrRemote) return nullptr;
    }
    return jProject::FindPlayerOf(&e);
}

void AddEffectParticle(int kind, int art, int action, float x, float y, float gravity, uint32_t layer, float vx,
                       float vy, float scale, int8_t direction) {
    if (!g_pParticleManager) return;
    g_pParticleManager->AddEffect(kind, GetEffectSprite(art), GetEffectMotion(art), action, x, y, 1, gravity, layer,
                                  false, 0, vx, vy, 0.0f, scale, direction, false);
}
