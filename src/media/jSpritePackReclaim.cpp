// Giving pack and project sprite images back to memory.
#include <algorithm>
#include <mutex>
#include <vector>

#include "media/ReclaimLock.h"
#include "media/jSpritePack.h"
#include "media/ReclaimCandidates.h"
#include "media/WorldQueries.h"

namespace {
// The address of a sprite's frame storage, which ReclaimPack uses as its identity; null means the
// sprite is missing or holds no frames.
const void* FramesOf(const jSprite* s) { return s && !s->m_Frames.empty() ? s->m_Frames.data() : nullptr; }

// Keeps the entries some candidate shows and clears every other loaded entry of the pack.
void ReclaimPack(jSpritePack* pack, const std::vector<jSprite*>& candidates) {
    if (!pack) return;
    std::vector<int> keep;
    // With no candidates, keep stays empty and every loaded entry is cleared. The callers
    // therefore test bRun first, since a pass that must not run would otherwise empty the pack.
    for (jSprite* c : candidates) {
        const void* frames = FramesOf(c);
        if (!frames) continue;
        for (size_t i = 0; i < pack->m_vSprites.size(); ++i) {
            // Compared by frame storage, not by the address of the jSprite object. Only the first
            // entry that matches a candidate is kept for it.
            if (pack->m_vSprites[i] && FramesOf(&pack->m_vSprites[i]->m_Sprite) == frames) {
                keep.push_back(static_cast<int>(i));
                break;
            }
        }
    }
    for (size_t i = 0; i < pack->m_vSprites.size(); ++i) {
        jSpritePackEntry* e = pack->m_vSprites[i];
        if (!e || !FramesOf(&e->m_Sprite)) continue;
        if (std::find(keep.begin(), keep.end(), static_cast<int>(i)) != keep.end()) continue;
        // Only the sprite is cleared; the entry stays at its index with its keys and ids.
        e->m_Sprite.Clear();
    }
}

// Some avatar packs ask for candidates under another pack's number: packs 52 and 53 both ask as
// 51, while pack 54 asks as itself.
int AvatarPartCode(int pack) {
    if (pack == 50) return 49;
    if (pack == 52 || pack == 53) return 51;
    if (pack == 56) return 55;
    return pack;
}
}  // namespace

// Built on first use. It is recursive, so a thread already holding it, as in ReclaimAll, can take
// it again without blocking itself.
std::recursive_mutex& PackImageLock() {
    static std::recursive_mutex lock;
    return lock;
}

// Releases without asking for candidates, unlike the Reclaim passes below. Slot 61 is in neither
// range.
void jSpritePackList::ReleaseWorldPackImages() {
    for (int s = 48; s <= 60; ++s) ReleaseImages(s);
    for (int s = 62; s <= 75; ++s) ReleaseImages(s);
    for (int s : {42, 37, 38, 39, 43, 44}) ReleaseImages(s);
}

void jSpritePackList::ReclaimAvatarPack(int pack) {
    jSpritePack* p = GetPack(pack);
    if (!p) return;
    // The candidates come from the mapped number, but the entries cleared are those of the pack
    // itself.
    const ReclaimCandidates c = GetReclaimCandidates(ReclaimPass::Avatar, AvatarPartCode(pack));
    if (!c.bRun) return;
    ReclaimPack(p, c.vSprites);
}

void jSpritePackList::ReclaimVLMAvatarPack(int pack) {
    jSpritePack* p = GetPack(pack);
    if (!p) return;
    const ReclaimCandidates c = GetReclaimCandidates(ReclaimPass::VLMAvatar, pack);
    if (!c.bRun) return;
    ReclaimPack(p, c.vSprites);
}

void jSpritePackList::ReclaimPetDecoPack() {
    jSpritePack* p = GetPack(75);
    // Without an open world project this pass leaves the pack untouched and does not ask for
    // candidates.
    if (!p || !WorldProjectOpen()) return;
    const ReclaimCandidates c = GetReclaimCandidates(ReclaimPass::PetDeco, 75);
    if (!c.bRun) return;
    ReclaimPack(p, c.vSprites);
}

void jSpritePackList::ReclaimVeskDressPack() {
    jSpritePack* p = GetPack(73);
    if (!p) return;
    const ReclaimCandidates c = GetReclaimCandidates(ReclaimPass::VeskDress, 73);
    if (!c.bRun) return;
    ReclaimPack(p, c.vSprites);
}

void jSpritePackList::ReclaimVeskWeaponPack() {
    jSpritePack* p = GetPack(74);
    if (!p) return;
    const ReclaimCandidates c = GetReclaimCandidates(ReclaimPass::VeskWeapon, 66);
    if (!c.bRun) return;
    ReclaimPack(p, c.vSprites);
}

void jSpritePackList::ReclaimAvatarPacks() {
    for (int s = 48; s <= 60; ++s) ReclaimAvatarPack(s);
    for (int s = 62; s <= 65; ++s) ReclaimAvatarPack(s);
}

void jSpritePackList::ReclaimVLMAvatarPacks() {
    for (int s = 66; s <= 72; ++s) ReclaimVLMAvatarPack(s);
}

void jSpritePackList::ReclaimAllProjectSprites() {
    for (int k = 0; k < 3; ++k) WorldReclaimProjectSprites(k);
}

void jSpritePackList::ReclaimVeskDressPacks() {
    ReclaimVeskDressPack();
    ReclaimVeskWeaponPack();
}

void jSpritePackList::ReclaimAll() {
    // Held across the whole sequence, so code that takes the same lock waits until the last pass
    // is done, not just the current one.
    std::lock_guard<std::recursive_mutex> guard(PackImageLock());
    ReclaimAvatarPacks();
    ReclaimVLMAvatarPacks();
    ReclaimAllProjectSprites();
    ReclaimPetDecoPack();
    ReclaimVeskDressPacks();
}
