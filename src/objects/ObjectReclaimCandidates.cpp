/*
 * Builds the sprite list for a reclaim pass, choosing the collector by pass. The local player
 * decides whether the pass runs: without it, or without its layer for the part code, bRun keeps
 * its default and the list stays empty. Otherwise sprites of other active, shown objects follow
 * the local player's. The lists are not checked for duplicates.
 */
#include "objects/ObjectReclaimCandidates.h"

#include "media/jMotion.h"
#include "objects/jObject_EquipNPC.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "world/jProject.h"

namespace {

// A layer counts only with an item id above 0 and a sprite, so a null layer adds nothing.
void AddShownItem(const jMotionInstance* layer, std::vector<jSprite*>& out) {
    if (layer && layer->m_nItemId > 0 && layer->m_pSprite) out.push_back(layer->m_pSprite);
}

ReclaimCandidates AvatarCandidates(int partCode) {
    ReclaimCandidates c;
    jObject_MyPlayer* me = g_pMyPlayer;
    jMotionInstance* mine = me ? me->GetAvatarLayerByPack(partCode) : nullptr;
    if (!mine) return c;
    // Set before collecting, so the pass can run with an empty list.
    c.bRun = true;
    AddShownItem(mine, c.vSprites);
    AppendPlayerReclaimCandidates(partCode, c.vSprites);
    if (g_pProject) {
        for (int i = 0; i < jProject::kEquipNPCs; ++i) {
            jObject_EquipNPC* npc = g_pProject->m_EquipNPCs.Get(i);
            if (npc && npc->m_bActive && npc->m_bShow) AddShownItem(npc->GetLayerByPack(partCode), c.vSprites);
        }
    }
    return c;
}

ReclaimCandidates VeskDressCandidates() {
    ReclaimCandidates c;
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return c;
    c.bRun = true;
    c.vSprites.push_back(me->GetSprite());
    if (g_pProject) {
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* p = g_pProject->GetPlayer(i);
            if (p && p->m_bActive && p->m_bShow) c.vSprites.push_back(p->GetSprite());
        }
    }
    return c;
}

}  // namespace

// partCode matters only to the Avatar pass.
ReclaimCandidates CollectReclaimCandidates(ReclaimPass pass, int partCode) {
    switch (pass) {
    case ReclaimPass::Avatar: return AvatarCandidates(partCode);
    case ReclaimPass::VeskDress: return VeskDressCandidates();
    // The objects carry no VLM layers and no pet decoration layer: with nothing that could show
    // those packs, the passes stop as they do for a part code without a layer.
    case ReclaimPass::VLMAvatar:
    case ReclaimPass::VeskWeapon:
    case ReclaimPass::PetDeco: return {};
    }
    return {};
}
