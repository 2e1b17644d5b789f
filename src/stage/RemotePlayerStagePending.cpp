/*
 * Builds looping effects at a player's position and hangs them on that player. The player holds
 * one effect per place, so attaching another frees the one before it, and pointers kept from an
 * earlier call go stale. The drawing globals defined here start at zero or null.
 */
#include "stage/RemotePlayerStagePending.h"

#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"

uint8_t g_bMapNameBanner = 0;
int g_anCastleWarPanelState[2] = {0, 0};
jObject* g_apFootDecoration[4] = {};
jSprite* g_pArrowSprite = nullptr;

namespace {
jObject_Effect* NewPlayerEffect(jObject_Player* p, jSprite* sprite, jMotion* motion, int kind, int action) {
    auto* e = new jObject_Effect();
    e->m_bActive = e->m_bShow = true;
    e->SetSprite(sprite);
    e->m_pMotion = motion;
    e->m_nKind = kind;
    e->SetDirection(1);
    e->SetScale(1.0f);
    e->SetLoop(true);
    e->SetAction(action);
    e->SetFrame(0);
    e->ResetFrameDelay();
    e->m_nCoordMode = p->m_nCoordMode;
    e->SetMapLayer(1);
    e->SetPos(p->GetX(), p->GetY());
    return e;
}
}  // namespace

jObject_Effect* MyStage::AttachPlayerEffect(jObject_Player* p, jSprite* sprite, jMotion* motion, int kind, int action,
                                            int slot) {
    if (!p) return nullptr;
    jObject_Effect* e = NewPlayerEffect(p, sprite, motion, kind, action);
    // A reference to the player's own pointer, so the delete and the assignment act on the right
    // member: slot 1 is the aura, any other value the back effect. Deleting null is harmless the
    // first time.
    jObject_Effect*& held = slot == 1 ? p->m_MusaAuraEffect : p->m_pBackEffect;
    delete held;
    held = e;
    return e;
}

jObject_Effect* MyStage::AttachItemEffect(jObject_Player* p, jSprite* sprite, jMotion* motion, int kind, int action) {
    if (!p) return nullptr;
    jObject_Effect* e = NewPlayerEffect(p, sprite, motion, kind, action);
    delete p->m_pSummonEffect;
    p->m_pSummonEffect = e;
    return e;
}
