// The effects and marks a carrier owns outside the world's pools: one object per slot, built
// fresh and started the same way each time; storing one deletes what the slot held.
#include "objects/jObject_Effect.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_NPC.h"
#include "objects/jObject_Object.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

// How far above a Seance or an NPC its marks stand.
constexpr double kMarkLift = 90.0;

// Everything but the art and the place, as every attached object starts.
void Start(jObject& o, int kind, int action) {
    // Build calls this after setting the art. The object starts active with m_bShow false, at
    // scale 1.0 and looping; a caller wanting another scale sets it on the returned object, as
    // StateEffect does.
    o.m_nKind = kind;
    o.m_bActive = true;
    o.SetDirection(1);
    o.SetScale(1.0f);
    o.m_bShow = false;
    o.SetLoop(true);
    o.SetAction(action);
    o.ResetFrame();
    o.ResetFrameDelay();
    o.m_fSpeed = 0.0f;
    o.ResetTime();
    o.m_byLayer = 1;
}

// Makes a heap object at the carrier's position of this moment, in the carrier's coordinate mode.
// Nothing owns it yet, so every caller must put it in a slot, or it leaks.
template <typename T>
T* Build(const jObject& carrier, jSprite* sprite, jMotion* motion, int kind, int action, double lift = 0.0) {
    auto* o = new T();
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    Start(*o, kind, action);
    const double y = RoundTenth(carrier.GetY());
    // A lift is subtracted because smaller y is higher: y 300 with a lift of 90 gives 210. The
    // result is rounded again, since the subtraction can bring back a stray fraction.
    o->SetPos(RoundTenth(carrier.GetX()), lift == 0.0 ? y : RoundTenth(y - lift));
    o->m_nCoordMode = carrier.m_nCoordMode;
    return o;
}

// The slot comes by reference so the carrier's own member changes. Deleting null is harmless, so
// an empty slot needs no test. The new object must not be the one already stored, and pointers
// kept from earlier calls for this slot are dead afterwards.
template <typename Slot, typename T>
T* Store(Slot*& slot, T* o) {
    delete slot;
    slot = o;
    return o;
}

}  // namespace

jObject_Effect* MyStage::AttachMyPlayerEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind,
                                              int action, bool front) {
    // Checked before building, so a missing player costs no allocation that would then have no
    // owner.
    if (!player) return nullptr;
    auto* e = Build<jObject_Effect>(*player, sprite, motion, kind, action);
    // Both members have the same pointer type, so the choice yields the member itself and Store
    // replaces it in place.
    return Store(front ? player->m_MusaAuraEffect : player->m_pBackEffect, e);
}

// Same slots and ownership as for the local player; only the class differs.
jObject_Effect* MyStage::AttachPlayerEffect(jObject_Player* player, jSprite* sprite, jMotion* motion, int kind,
                                            int action, bool front) {
    if (!player) return nullptr;
    auto* e = Build<jObject_Effect>(*player, sprite, motion, kind, action);
    return Store(front ? player->m_MusaAuraEffect : player->m_pBackEffect, e);
}

// Leaves the front and back effects alone, so all three can be attached at once.
jObject_Effect* MyStage::AttachMyPlayerExtraEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion,
                                                   int kind, int action) {
    if (!player) return nullptr;
    return Store(player->m_pSummonEffect, Build<jObject_Effect>(*player, sprite, motion, kind, action));
}

jObject_Effect* MyStage::AttachPlayerExtraEffect(jObject_Player* player, jSprite* sprite, jMotion* motion, int kind,
                                                 int action) {
    if (!player) return nullptr;
    return Store(player->m_pSummonEffect, Build<jObject_Effect>(*player, sprite, motion, kind, action));
}

// Shares m_pTimedEffect with AttachMyPlayerMapObject, so an emoticon and a map object replace each
// other.
jObject_Object* MyStage::AttachMyPlayerEmoticon(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind,
                                                int action) {
    if (!player) return nullptr;
    return Store(player->m_pTimedEffect, Build<jObject_Object>(*player, sprite, motion, kind, action));
}

jObject_Object* MyStage::AttachPlayerEmoticon(jObject_Player* player, jSprite* sprite, jMotion* motion, int kind,
                                              int action) {
    if (!player) return nullptr;
    return Store(player->m_pTimedEffect, Build<jObject_Object>(*player, sprite, motion, kind, action));
}

// Takes its art from the project's object definition and not from the caller. Every failure
// returns null before Store, so whatever was in the slot stays there.
jObject_Object* MyStage::AttachMyPlayerMapObject(jObject_MyPlayer* player, int id, int action) {
    if (!player || !g_pProject || !g_pProject->GetMap()) return nullptr;
    const ObjectDefinitionRecord* def = g_pProject->FindObjectData(id);
    if (!def) return nullptr;
    jSprite* sprite = g_pProject->LoadObjectSpriteData(def->szSpriteName);
    // The motion is loaded only once the sprite is there, since neither is of use alone.
    jMotion* motion = sprite ? g_pProject->LoadObjectMotionData(def->szMotionName) : nullptr;
    if (!sprite || !motion) return nullptr;
    return Store(player->m_pTimedEffect, Build<jObject_Object>(*player, sprite, motion, def->nId, action));
}

// Held in m_pAttached, separately from the overlay, so a monster can carry both.
jObject_Effect* MyStage::AttachMonsterStatusEffect(jObject_Monster* monster, jSprite* sprite, jMotion* motion,
                                                   int kind, int action) {
    if (!monster) return nullptr;
    return Store(monster->m_pAttached, Build<jObject_Effect>(*monster, sprite, motion, kind, action));
}

// The monster manages this second slot through its own methods, so Store is not used. The overlay
// value is kept on the monster, in m_nAttached2Mode, and not on the effect.
jObject_Effect* MyStage::AttachMonsterOverlayEffect(jObject_Monster* monster, jSprite* sprite, jMotion* motion,
                                                    int kind, int action, uint8_t overlay) {
    if (!monster) return nullptr;
    auto* e = Build<jObject_Effect>(*monster, sprite, motion, kind, action);
    // The old overlay must go before the new one is set; the other way round, this call would act
    // on the new effect.
    monster->DeleteAttached2();
    monster->SetAttached2(e);
    monster->m_nAttached2Mode = overlay;
    return e;
}

// Placed 90 above the Seance's position, unlike player and monster effects, which are built at the
// carrier's own point.
jObject_Effect* MyStage::AttachSeanceEffect(jObject_Seance* seance, jSprite* sprite, jMotion* motion, int kind,
                                            int action) {
    if (!seance) return nullptr;
    auto* e = Build<jObject_Effect>(*seance, sprite, motion, kind, action, kMarkLift);
    // The old aura has to be released while m_pAura still points to it; after the assignment it
    // could no longer be reached.
    seance->ReleaseAura();
    seance->m_pAura = e;
    return e;
}

// Same lift as the aura but its own slot, so replacing the mark leaves the aura in place.
jObject_Effect* MyStage::AttachSeanceMark(jObject_Seance* seance, jSprite* sprite, jMotion* motion, int kind,
                                          int action) {
    if (!seance) return nullptr;
    auto* e = Build<jObject_Effect>(*seance, sprite, motion, kind, action, kMarkLift);
    seance->ReleaseMark();
    seance->m_pMark = e;
    return e;
}

// One marker per NPC: a new mark removes the previous one, whatever its kind.
jObject_Effect* MyStage::AttachNpcMark(jObject_NPC* npc, jSprite* sprite, jMotion* motion, int kind, int action) {
    if (!npc) return nullptr;
    auto* e = Build<jObject_Effect>(*npc, sprite, motion, kind, action, kMarkLift);
    npc->DeleteMarker();
    npc->m_pMarker = e;
    return e;
}

// Hangs an effect on another effect, which keeps a single child. It is a free function because it
// needs nothing from the stage, and the host must outlive any use of the returned pointer.
jObject_Effect* AttachCharacterEffect(jObject_Effect* host, jSprite* sprite, jMotion* motion, int kind, int action) {
    if (!host) return nullptr;
    auto* e = Build<jObject_Effect>(*host, sprite, motion, kind, action);
    host->ReleaseChild();
    host->m_pChild = e;
    return e;
}

// The dropped item holds one effect; attaching another deletes the first, as with the player
// slots.
jObject_Effect* MyStage::AttachItemEffect(jObject_Instantly_Item* item, jSprite* sprite, jMotion* motion, int kind,
                                          int action) {
    if (!item) return nullptr;
    return Store(item->m_pAttached, Build<jObject_Effect>(*item, sprite, motion, kind, action));
}
