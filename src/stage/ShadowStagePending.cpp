// TODO(stage): the stage's creation of a player shadow in the world's shadow pool until the
// in-game stage lands.
#include "objects/jObject_PlayerShadow.h"
#include "stage/StagePending.h"
#include "world/jProject.h"

jObject_PlayerShadow* MyStage::CreatePlayerShadow(jSprite* sprite, jMotion* motion, int kind, int action, double x,
                                                  double y, int, int8_t facing, jObject* owner, uint8_t useSlot0) {
    if (!g_pProject) return nullptr;
    jObject_PlayerShadow* s = g_pProject->AddPlayerShadow(sprite, motion, kind, action, x, y, 1, facing, 1.0f, useSlot0);
    if (!s) return nullptr;
    s->AttachOwner(owner);
    s->m_fAlpha = 0.0f;
    s->m_bShow = true;
    s->m_nFadeState = 1;
    s->ChangeAction(action);
    return s;
}
