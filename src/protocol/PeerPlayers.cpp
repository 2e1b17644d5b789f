/*
 * Turns the index in a player datagram into the object to change, checks the actions peers name
 * and sets up bursting items. An unloaded map, an unknown index or a skipped player in action 20
 * gives an empty PeerTarget, whose Object() is null.
 */
#include "protocol/PeerPlayers.h"

#include "core/PlayerIndex.h"
#include "gui/UILoaders.h"
#include "media/PackLookup.h"
#include "objects/jObject_Item.h"
#include "stage/MyStage.h"
#include "media/jMotion.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_PlayerShadow.h"
#include "protocol/PeerAppliers.h"
#include "world/jProject.h"

namespace peer {

PeerTarget SelectPeerTarget(uint16_t id, int32_t index, bool skipDead) {
    PeerTarget t;
    if (!PeerMapLoaded()) return t;
    // The id is tested before the index, so a shadow id with the local player's index finds a
    // shadow and not the local player.
    if (IsShadowId(id)) {
        jObject_PlayerShadow* s = FindPeerShadow(index);
        if (s && (!skipDead || s->GetAction() != 20)) {
            t.other = s;
            t.shadow = true;
        }
        return t;
    }
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_pMyPlayer;
        if (me && me->m_bActive && (!skipDead || me->GetAction() != 20)) t.me = me;
        return t;
    }
    jObject_Player* p = FindPeerPlayer(index);
    if (p && (!skipDead || p->GetAction() != 20)) t.other = p;
    return t;
}

bool PeerActionAllowed(jObject& o, int action) {
    if (action < 0) return false;
    // Without a motion there is no count to compare, so 0 and above pass. With a count of 21,
    // action 20 passes and 21 does not.
    return !o.m_pMotion || action < o.m_pMotion->m_nActionCount;
}

jObject_Item* SpawnBurstItem(int itemId, double x, double y, int32_t owner) {
    jObject_Item* item = g_MyStage.SpawnItem(GetItemIconSprite(itemId), GetItemSpritePack(itemId), itemId, 0, x, y, 1);
    if (!item) return nullptr;
    item->m_nOwnerId = owner;
    item->m_bShow = false;
    item->SetSpeed(0.0f);
    item->MoveToward(item->GetX(), item->GetY(), 32);
    item->ChangeAction(2);
    item->SetScale(0.05f);
    item->m_fSpeed = 4.0f;
    item->m_nFadeTimer = 400;
    item->m_fWobble = 0.0f;
    item->m_fAccel = 1.0f;
    return item;
}

}  // namespace peer
