/*
 * Finds sprites and motions by id in the sprite packs. A getter maps the id, or a size or slot
 * given by the caller, to one or more pack slots, scans the entries there for one that lists the
 * id, and returns a pointer into that entry, or null. Sprites may be read from disk at this point,
 * whereas motions are returned as the entry holds them. Item icons mostly come from a separate map
 * with its own file path and offset. Each public getter holds the pack image lock for its whole
 * run.
 */
#include "media/PackLookup.h"

#include <initializer_list>
#include <vector>

#include "core/MainWindow.h"
#include "media/device/MediaFile.h"
#include "media/ReclaimLock.h"
#include "media/jSpritePack.h"
#include "platform/Crt.h"
#include "platform/Window.h"

namespace {
// Held for each lookup: a reclaim pass must not clear an entry while it is being read.
using PackGuard = std::lock_guard<std::recursive_mutex>;

jSpritePack* Pack(int slot) { return g_pSpritePackList ? g_pSpritePackList->GetPack(slot) : nullptr; }

// Linear scan that skips null entries; the first entry listing the id wins. A null pack gives -1,
// so callers can pass the result of Pack unchecked.
int FindSpriteEntry(jSpritePack* p, int id) {
    if (!p) return -1;
    for (size_t i = 0; i < p->m_vSprites.size(); ++i)
        if (p->m_vSprites[i] && p->m_vSprites[i]->HasId(id)) return static_cast<int>(i);
    return -1;
}

int FindMotionEntry(jSpritePack* p, int id) {
    if (!p) return -1;
    for (size_t i = 0; i < p->m_vMotions.size(); ++i)
        if (p->m_vMotions[i] && p->m_vMotions[i]->HasId(id)) return static_cast<int>(i);
    return -1;
}

// Entry index of id 6422: the first entry listing it plus rand() % 3; a sum of 0 goes on
// scanning and the next listing entry draws again.
template <class Vec>
int PickRandomEntry(const Vec& entries, int id) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i] || !entries[i]->HasId(id)) continue;
        // An id listed at entry 5 yields 5, 6 or 7. The sum is not checked against the size here,
        // so callers must do that before indexing.
        const int at = static_cast<int>(i) + plat::Rand() % 3;
        // Only a listing at entry 0 with a draw of 0 reaches the next round.
        if (at != 0) return at;
    }
    return -1;
}

// Loads the sprite of entry i when needed; null when it cannot be read.
jSprite* LoadedSprite(jSpritePack* p, int i, const std::u16string& path) {
    if (!p || i < 0 || static_cast<size_t>(i) >= p->m_vSprites.size() || !p->m_vSprites[i]) return nullptr;
    // The offset table must cover the entry as well before an on-demand read is tried.
    if (static_cast<size_t>(i) >= p->m_vOffsets.size()) return nullptr;
    jSpritePackEntry* e = p->m_vSprites[i];
    // The file is read only if the entry is not loaded yet, so repeated lookups cost no disk
    // access.
    if (!e->IsLoaded() && !p->ReadSpriteOnDemand(static_cast<size_t>(i), path.c_str())) return nullptr;
    return &e->m_Sprite;
}

// A failed search passes -1 on, which LoadedSprite turns into null.
jSprite* SpriteOfSlot(int slot, int id) {
    jSpritePack* p = Pack(slot);
    return LoadedSprite(p, FindSpriteEntry(p, id), GetPackSpritePath(slot));
}

jMotion* MotionAt(jSpritePack* p, int i) {
    if (!p || i < 0 || static_cast<size_t>(i) >= p->m_vMotions.size() || !p->m_vMotions[i]) return nullptr;
    return &p->m_vMotions[i]->m_Motion;
}

jMotion* MotionOfSlot(int slot, int id) {
    jSpritePack* p = Pack(slot);
    return MotionAt(p, FindMotionEntry(p, id));
}

// Pack slots that may hold an effect id, in search order; empty when the id is in no range.
std::vector<int> EffectChain(int id, bool motion) {
    if (id >= 101 && id <= 1000) return {47};
    if ((id >= 1001 && id <= 2000) || (id >= 10000 && id <= 10999)) return {37, 38, 39};
    if (id >= 2001 && id <= 3000) return {40, 41};
    if ((id >= 3001 && id <= 4000) || (id >= 6001 && id <= 7000)) return {43, 44};
    if (id >= 4001 && id <= 4500) return {45};
    if (id >= 5001 && id <= 5200) return {46};
    // Id 8000 is accepted for sprites only; motions of this pack start at 8001.
    if (id >= (motion ? 8001 : 8000) && id <= 8999) return {42};
    return {};
}

int ChainSlot(const std::vector<int>& chain, int id, bool motion) {
    for (size_t k = 0; k < chain.size(); ++k) {
        // The last slot is returned without a search, so the caller's own lookup settles whether
        // the id exists. For {37, 38, 39}, slot 39 is the answer whenever 37 and 38 do not list
        // the id.
        if (k + 1 == chain.size()) return chain[k];
        jSpritePack* p = Pack(chain[k]);
        if ((motion ? FindMotionEntry(p, id) : FindSpriteEntry(p, id)) >= 0) return chain[k];
    }
    return -1;
}

// Pack slots for an avatar item id, with inclusive bounds: 8110000 gives 49 then 50. Ids in the
// gaps, such as 7930000, give an empty list and so a null result.
std::vector<int> AvatarChain(int id) {
    auto in = [id](int lo, int hi) { return id >= lo && id <= hi; };
    if (in(7910000, 7929999) || in(7930001, 7939998) || in(7940001, 7949998) || in(7991011, 7992255) ||
        in(8000001, 8099999) || in(9300000, 9399999) || in(17930000, 17959999) || in(17991011, 17992255) ||
        in(18010000, 18089999))
        return {48};
    if (in(8110000, 8209999) || in(18110000, 18209999)) return {49, 50};
    if (in(9510000, 9609999)) return {51, 52, 53};
    if (in(8410000, 8509999)) return {54};
    if (in(9010000, 9109999)) return {55};
    if (in(8610000, 8689999)) return {56};
    if (in(8710000, 8799999)) return {57};
    if (in(9410000, 9509999)) return {58};
    if (in(9110000, 9209999)) return {59};
    if (in(7300001, 7399999)) return {60};
    if (in(8892000, 8895999)) return {61};
    if (in(7410000, 7419999)) return {63};
    if (in(9000001, 9000099)) return {65};
    return {};
}

int EmoticonSlot(int id) {
    if (id >= 6110001 && id <= 6110021) return 28;
    if (id >= 6120001 && id <= 6120015) return 30;
    if (id >= 6130001 && id <= 6130010) return 29;
    if (id >= 6140001 && id <= 6140006) return 31;
    return -1;
}
}  // namespace

jSprite* GetEffectSprite(int id) {
    PackGuard guard(PackImageLock());
    if (!g_pSpritePackList) return nullptr;
    const std::vector<int> chain = EffectChain(id, false);
    if (chain.empty()) return nullptr;
    const int slot = ChainSlot(chain, id, false);
    jSpritePack* p = Pack(slot);
    if (!p) return nullptr;
    // Id 6422 picks among neighbouring entries at random, so repeated calls can return different
    // sprites. The check below catches a pick past the end.
    const int i = id == 6422 ? PickRandomEntry(p->m_vSprites, id) : FindSpriteEntry(p, id);
    if (i < 0 || static_cast<size_t>(i) >= p->m_vSprites.size() || !p->m_vSprites[i]) return nullptr;
    if (static_cast<size_t>(i) >= p->m_vOffsets.size()) return nullptr;
    jSprite* s = LoadedSprite(p, i, GetPackSpritePath(slot));
    // Posted only when an entry was found but its sprite could not be read; an unknown id returns
    // null above without a message.
    if (!s) plat::win::Post(g_hMainWnd, kMsgResourceFault, kResourceFaultEffectSprite, 0);
    return s;
}

jMotion* GetEffectMotion(int id) {
    PackGuard guard(PackImageLock());
    if (!g_pSpritePackList) return nullptr;
    const std::vector<int> chain = EffectChain(id, true);
    if (chain.empty()) return nullptr;
    jSpritePack* p = Pack(ChainSlot(chain, id, true));
    if (!p) return nullptr;
    // This draw is separate from the one for the sprite, so for id 6422 the two getters can pick
    // different entry numbers. MotionAt does the bounds check.
    return MotionAt(p, id == 6422 ? PickRandomEntry(p->m_vMotions, id) : FindMotionEntry(p, id));
}

jSprite* GetEmoticonSprite(int id) {
    PackGuard guard(PackImageLock());
    const int slot = EmoticonSlot(id);
    return slot < 0 ? nullptr : SpriteOfSlot(slot, id);
}
jMotion* GetEmoticonMotion(int id) {
    PackGuard guard(PackImageLock());
    const int slot = EmoticonSlot(id);
    return slot < 0 ? nullptr : MotionOfSlot(slot, id);
}

jSprite* GetBalloonSprite(int id, int size) {
    PackGuard guard(PackImageLock());
    // Sizes 1 to 3 map to slots 76 to 78; any other size gives null.
    return size >= 1 && size <= 3 ? SpriteOfSlot(75 + size, id) : nullptr;
}
jMotion* GetBalloonMotion(int id, int size) {
    PackGuard guard(PackImageLock());
    return size >= 1 && size <= 3 ? MotionOfSlot(75 + size, id) : nullptr;
}

jSprite* GetAvatarSprite(int itemId) {
    PackGuard guard(PackImageLock());
    const std::vector<int> chain = AvatarChain(itemId);
    if (chain.empty() || !g_pSpritePackList) return nullptr;
    // Unlike ChainSlot, this searches the last slot too. The first pack listing the item decides
    // the result: if its sprite cannot be read, later packs are not tried.
    for (int s : chain)
        if (FindSpriteEntry(Pack(s), itemId) >= 0) return SpriteOfSlot(s, itemId);
    return nullptr;
}
jMotion* GetAvatarMotion(int itemId) {
    PackGuard guard(PackImageLock());
    const std::vector<int> chain = AvatarChain(itemId);
    if (chain.empty() || !g_pSpritePackList) return nullptr;
    for (int s : chain)
        if (FindMotionEntry(Pack(s), itemId) >= 0) return MotionOfSlot(s, itemId);
    return nullptr;
}

// The caller names the slot. entryIndex is written only on success, so it keeps its old value when
// null is returned.
jSprite* GetVLMAvatarSprite(int& entryIndex, int itemId, int slot) {
    PackGuard guard(PackImageLock());
    if (itemId < 0 || (itemId >= 8699001 && itemId <= 8699099)) return nullptr;
    jSpritePack* p = Pack(slot);
    const int i = FindSpriteEntry(p, itemId);
    if (i < 0) return nullptr;
    jSprite* s = nullptr;
    // Only slots 66 to 74 read a sprite on demand; for other slots it must already be loaded,
    // otherwise the result is null.
    if (slot >= 66 && slot <= 74)
        s = LoadedSprite(p, i, GetPackSpritePath(slot));
    else if (p->m_vSprites[i]->IsLoaded())
        s = &p->m_vSprites[i]->m_Sprite;
    if (s) entryIndex = i;
    return s;
}
jMotion* GetVLMAvatarMotion(int& entryIndex, int itemId, int slot) {
    PackGuard guard(PackImageLock());
    if (itemId < 0 || (itemId >= 8699001 && itemId <= 8699099)) return nullptr;
    jSpritePack* p = Pack(slot);
    const int i = FindMotionEntry(p, itemId);
    // MotionAt accepts the -1 of a failed search, so no separate test is needed.
    jMotion* m = MotionAt(p, i);
    if (m) entryIndex = i;
    return m;
}

jSprite* GetPetDecoSprite(int id, int key1, int key2) {
    PackGuard guard(PackImageLock());
    jSpritePack* p = Pack(75);
    if (!p) return nullptr;
    for (size_t i = 0; i < p->m_vSprites.size(); ++i) {
        jSpritePackEntry* e = p->m_vSprites[i];
        // Both keys and the id must match, since entries with different keys may list the same id.
        if (e && e->m_sKey1 == key1 && e->m_sKey2 == key2 && e->HasId(id))
            return LoadedSprite(p, static_cast<int>(i), GetPackSpritePath(75));
    }
    return nullptr;
}
jMotion* GetPetDecoMotion(int id, int key1, int key2) {
    PackGuard guard(PackImageLock());
    jSpritePack* p = Pack(75);
    if (!p) return nullptr;
    // Motions are matched on one combined number instead of key by key: id 5 with keys 1 and 2
    // gives 5 + 1000 + 200 = 1205. The sum is 64-bit so that large ids and keys cannot overflow
    // it.
    const int64_t want = static_cast<int64_t>(id) + 1000LL * key1 + 100LL * key2;
    for (jMotionPackEntry* e : p->m_vMotions) {
        if (!e) continue;
        for (int32_t d : e->m_vIds)
            if (want == 1000LL * e->m_sKey1 + 100LL * e->m_sKey2 + d) return &e->m_Motion;
    }
    return nullptr;
}

jSprite* GetItemIconSprite(int itemId) {
    PackGuard guard(PackImageLock());
    if (g_bSpendIconOnce && itemId >= 8890110 && itemId <= 8890114) {
        // The flag is used up by the first request in this id range, even if slot 27 yields
        // nothing; other ids leave it set.
        g_bSpendIconOnce = false;
        return SpriteOfSlot(27, itemId);
    }
    auto it = g_mapItemIcon.find(itemId);
    if (it == g_mapItemIcon.end() || !it->second.pSprite) return nullptr;
    ItemIconInfo& info = it->second;
    jSprite* s = info.pSprite;
    // Frames from an earlier call are reused; otherwise the icon is read now.
    if (!s->m_Frames.empty() && s->m_nFrameCount > 0) return s;
    MediaFile file;
    if (!file.Open(info.szPath)) return nullptr;
    // A negative offset must be refused before the cast, which would turn it into a huge position.
    if (info.nOffset < 0 || !file.Reader().Seek(static_cast<size_t>(info.nOffset))) return nullptr;
    if (!s->Read(file, true)) {
        // Drops whatever a failed read left behind, so the next call does not take a partial icon
        // for a loaded one.
        s->DestroyFrames();
        return nullptr;
    }
    return s;
}
