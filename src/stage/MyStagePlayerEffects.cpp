// The effects a player keeps in its own list (auras, states, marks), one per kind.
#include <vector>

#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"

namespace {

jObject_Effect* AddToList(std::vector<jObject_Effect*>& list, const jObject& player, jSprite* sprite,
                          jMotion* motion, int kind, int action) {
    // A second effect of a kind the list holds would belong to no one: the one already there is
    // handed back instead, so the caller's settings land on the effect that is drawn.
    for (jObject_Effect* held : list)
        if (held && held->m_nKind == kind) return held;
    auto* e = new jObject_Effect();
    e->SetSprite(sprite);
    e->m_pMotion = motion;
    e->m_nKind = kind;
    e->m_bActive = true;
    e->SetDirection(1);
    e->SetScale(1.0f);
    e->SetLoop(true);
    e->m_bShow = false;
    e->SetAction(action);
    e->ResetFrame();
    e->ResetFrameDelay();
    e->SetPos(RoundTenth(player.GetX()), RoundTenth(player.GetY()));
    e->m_nCoordMode = player.m_nCoordMode;
    e->m_fSpeed = 0.0f;
    e->ResetTime();
    e->SetMapLayer(1);
    e->SetTargetId(-1);
    list.push_back(e);
    return e;
}

}  // namespace

jObject_Effect* MyStage::AddPlayerEffect(jObject_Player* player, jSprite* sprite, jMotion* motion, int kind,
                                         int action, int) {
    return player ? AddToList(player->m_AttachedEffects, *player, sprite, motion, kind, action) : nullptr;
}

jObject_Effect* AddMyPlayerEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind, int action,
                                  int) {
    return player ? AddToList(player->m_AttachedEffects, *player, sprite, motion, kind, action) : nullptr;
}
