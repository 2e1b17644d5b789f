// TODO(stage): replaced by the in-game stage's attach helpers.
#include "stage/CharacterEffectsPending.h"

#include <vector>

#include "objects/WorldObjects.h"
#include "stage/MyStage.h"

namespace {

// Allocates with plain new, outside the effect pool, so whoever receives the pointer must keep and
// delete it. The host's position is read once; nothing here makes the effect follow a host that
// moves later.
jObject_Effect* NewAttached(const jObject& at, jSprite* sprite, jMotion* motion, int kind, int action) {
    auto* e = new jObject_Effect;
    e->m_bActive = true;
    e->m_bShow = true;
    e->SetSprite(sprite);
    e->m_pMotion = motion;
    e->m_nKind = kind;
    e->SetDirection(1);
    e->SetScale(1.0f);
    e->SetLoop(true);
    e->ChangeAction(action);
    e->SetPos(at.GetX(), at.GetY());
    return e;
}

jObject_Effect* AddToList(std::vector<jObject_Effect*>& list, const jObject& at, jSprite* sprite, jMotion* motion,
                          int kind, int action) {
    // Null places in the list are passed over. A kind already present is refused before anything
    // is allocated, so a repeated call leaves the list as it was.
    for (const jObject_Effect* e : list)
        if (e && e->m_nKind == kind) return nullptr;
    jObject_Effect* e = NewAttached(at, sprite, motion, kind, action);
    list.push_back(e);
    return e;
}

}  // namespace

jObject_Effect* AttachCharacterEffect(jObject_Effect* host, jSprite* sprite, jMotion* motion, int kind, int action) {
    if (!host) return nullptr;
    jObject_Effect* e = NewAttached(*host, sprite, motion, kind, action);
    // The old child has to go before m_pChild is overwritten, since that pointer is how the host
    // reaches it.
    host->ReleaseChild();
    host->m_pChild = e;
    return e;
}

jObject_Effect* AddMyPlayerEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind, int action,
                                  int) {
    // The unnamed last argument has no effect here.
    return player ? AddToList(player->m_AttachedEffects, *player, sprite, motion, kind, action) : nullptr;
}

jObject_Effect* MyStage::AddPlayerEffect(jObject_Player* player, jSprite* sprite, jMotion* motion, int kind,
                                         int action, int) {
    return player ? AddToList(player->m_AttachedEffects, *player, sprite, motion, kind, action) : nullptr;
}
