// TODO(stage): replaced by the in-game stage.
#include "stage/MyPlayerStagePending.h"

#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

std::set<int> g_ShownBuffIcons;
int g_nGmViewMode = 0;

bool MyStage::HasBuffIcon(int iconId) const { return g_ShownBuffIcons.count(iconId) != 0; }

namespace {

// Allocates a looping effect at the player's current position and hands ownership to the caller.
// The player is dereferenced untested, so both callers return early on null.
jObject_Effect* NewPlayerEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind, int action) {
    auto* e = new jObject_Effect;
    e->Reset();
    e->m_bActive = true;
    e->SetSprite(sprite);
    e->m_pMotion = motion;
    e->m_nKind = kind;
    e->SetLoop(true);
    e->m_byLayer = 1;
    e->SetPos(player->GetX(), player->GetY());
    e->ChangeAction(action);
    return e;
}

}  // namespace

jObject_Effect* MyStage::AttachMyPlayerEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind,
                                              int action, bool front) {
    if (!player) return nullptr;
    jObject_Effect* e = NewPlayerEffect(player, sprite, motion, kind, action);
    // A reference to the player's own pointer, so the delete and the assignment below act on the
    // chosen slot itself, not on a copy.
    jObject_Effect*& slot = front ? player->m_MusaAuraEffect : player->m_pBackEffect;
    // Deleting null does nothing, so a first attach needs no test. Earlier pointers to this slot's
    // effect dangle afterwards.
    delete slot;
    slot = e;
    return e;
}

jObject_Effect* MyStage::AttachSummonEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind,
                                            int action) {
    if (!player) return nullptr;
    jObject_Effect* e = NewPlayerEffect(player, sprite, motion, kind, action);
    // The player holds one summon effect at a time and owns it; the returned pointer is valid only
    // until the next replacement.
    delete player->m_pSummonEffect;
    player->m_pSummonEffect = e;
    return e;
}
