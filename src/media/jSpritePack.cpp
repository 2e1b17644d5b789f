/*
 * Loads packs of sprites and motions, keeps them by slot, and maps item ids to their icons. A pack
 * file is read either with its images or as entry heads alone, in which case ReadSpriteOnDemand
 * fetches an image later through the stored offset. RegisterItemIconPack ties this together: it
 * loads the heads and motions, replaces the slot's pack and enters the ids in g_mapItemIcon. Packs
 * hold raw entry pointers and share them when copied, so entries are freed explicitly through
 * DeleteEntries, by one holder only.
 */
#include "media/jSpritePack.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <set>

#include "media/ReclaimLock.h"

#include "platform/ByteReader.h"
#include "core/CLog.h"
#include "media/device/MediaFile.h"
#include "platform/MessagePump.h"
#include "tables/TblClasses.h"

// Must be set before icon packs are registered; RegisterItemIconPack fails while it is null.
jSpritePackList* g_pSpritePackList = nullptr;
// The sprite pointers lead into pack entries, so an icon has to leave the map before its entry is
// deleted.
std::map<int32_t, ItemIconInfo> g_mapItemIcon;
bool g_bSpendIconOnce = false;

namespace {
// Key fields and id list of an entry: int16, int16, int32 count, count int32 ids.
template <class Entry>
bool ReadEntryHead(vd::ByteReader& r, Entry& e) {
    e.m_sKey1 = r.I16();
    e.m_sKey2 = r.I16();
    const int32_t m = r.I32();
    if (r.Failed()) return false;
    // A count of 0 or less is accepted as an empty id list. A positive count is checked against
    // the data before the vector grows, so a damaged count cannot ask for a huge allocation.
    if (m > 0) {
        if (!r.NeedItems(static_cast<uint64_t>(m), 4)) {
            g_Log.Write("pack: id count %d exceeds the data", m);
            return false;
        }
        e.m_vIds.resize(m);
        for (auto& id : e.m_vIds) id = r.I32();
    }
    return true;
}
}  // namespace

bool jSpritePackEntry::HasId(int32_t id) const {
    return std::find(m_vIds.begin(), m_vIds.end(), id) != m_vIds.end();
}
bool jMotionPackEntry::HasId(int32_t id) const {
    return std::find(m_vIds.begin(), m_vIds.end(), id) != m_vIds.end();
}

// Frees the entries but clears only this object's lists. Another copy of the pack would still hold
// the freed pointers, so it must be cleared or overwritten as well.
void jSpritePack::DeleteEntries() {
    for (auto* e : m_vSprites) delete e;
    for (auto* e : m_vMotions) delete e;
    m_vSprites.clear();
    m_vMotions.clear();
    m_vOffsets.clear();
}

bool jSpritePack::Load(const char16_t* path, bool readImages) {
    MediaFile file;
    if (!path || !file.Open(path)) return false;
    return ReadSprites(file.Reader(), path, readImages);
}

// The file holds a count, one 8-byte offset per entry, and then the entries. On failure the
// entries already read stay in m_vSprites, and the caller frees them with DeleteEntries.
bool jSpritePack::ReadSprites(vd::ByteReader& r, const std::u16string& path, bool readImages) {
    const int32_t n = r.I32();
    if (r.Failed()) return false;
    if (n < 1) return true;
    // Each entry needs its offset and at least its 8-byte head.
    if (static_cast<uint64_t>(n) > r.Remaining() / 16) {
        g_Log.Write("pack: entry count %d exceeds the data", n);
        return false;
    }
    m_vOffsets.resize(n);
    for (auto& o : m_vOffsets) o = r.I64();
    // The sprite reader takes a MediaFile, so the whole buffer is copied into one and the position
    // carried over. Offsets count from the start of the data and therefore hold in the copy too.
    MediaFile view(std::vector<uint8_t>(r.Data(), r.Data() + r.Size()), path);
    vd::ByteReader& in = view.Reader();
    in.Seek(r.Offset());
    for (int32_t i = 0; i < n; ++i) {
        auto* e = new (std::nothrow) jSpritePackEntry;
        if (!e) return false;
        if (!ReadEntryHead(in, *e)) {
            delete e;
            return false;
        }
        // With images, entries are read one after another and the offsets are not used for
        // seeking. The entry joins the list only after its sprite was read, so a failed one is
        // deleted here.
        if (readImages) {
            if (!e->m_Sprite.Read(view, true)) {
                delete e;
                return false;
            }
            m_vSprites.push_back(e);
            continue;
        }
        m_vSprites.push_back(e);
        // The last entry has no following offset to jump to.
        if (i == n - 1) break;
        // Without images the reader stands at the image data after the head, and the next entry's
        // offset carries it past them.
        const int64_t next = m_vOffsets[i + 1];
        if (next < 0 || static_cast<uint64_t>(next) > in.Size() || !in.Seek(static_cast<size_t>(next))) {
            g_Log.Write("pack: entry offset out of the file");
            return false;
        }
    }
    return true;
}

bool jSpritePack::LoadMotions(const char16_t* path) { return LoadMotionFile(path, false); }
bool jSpritePack::LoadMotionsExtended(const char16_t* path) { return LoadMotionFile(path, true); }

bool jSpritePack::LoadMotionFile(const char16_t* path, bool extended) {
    MediaFile file;
    if (!path || !file.Open(path)) return false;
    return ReadMotions(file.Reader(), extended);
}

// Motions have no offset table, so each record must be read in full to reach the next one. As with
// sprites, entries read before a failure stay in the list for the caller to free.
bool jSpritePack::ReadMotions(vd::ByteReader& r, bool extended) {
    const int32_t n = r.I32();
    if (r.Failed()) return false;
    if (n < 1) return true;
    // Each entry needs at least its 8-byte head, so 80 bytes left allow no more than 10 entries.
    if (static_cast<uint64_t>(n) > r.Remaining() / 8) {
        g_Log.Write("pack: motion entry count %d exceeds the data", n);
        return false;
    }
    for (int32_t i = 0; i < n; ++i) {
        auto* e = new (std::nothrow) jMotionPackEntry;
        if (!e) return false;
        if (!ReadEntryHead(r, *e)) {
            delete e;
            return false;
        }
        e->m_Motion.Clear();
        const bool ok = extended ? e->m_Motion.ReadExtended(r) : e->m_Motion.Read(r);
        if (!ok) {
            delete e;
            return false;
        }
        m_vMotions.push_back(e);
    }
    return true;
}

// Opens the file again and reads the image of one entry whose head is already loaded. The path
// must be that of the file the offsets came from.
bool jSpritePack::ReadSpriteOnDemand(size_t i, const char16_t* path) {
    if (i >= m_vOffsets.size() || i >= m_vSprites.size() || !m_vSprites[i] || !path) return false;
    MediaFile file;
    if (!file.Open(path)) return false;
    jSpritePackEntry* e = m_vSprites[i];
    // Skips the head: 4 bytes of keys, 4 bytes of count and 4 per id. An entry at 1000 with 3 ids
    // has its image at 1020.
    const int64_t at = m_vOffsets[i] + 4 + 4 * static_cast<int64_t>(e->m_vIds.size()) + 4;
    if (at < 0 || !file.Reader().Seek(static_cast<size_t>(at))) return false;
    if (!e->m_Sprite.Read(file, true)) {
        // Frames read before the failure are dropped, so the entry does not keep half an image.
        e->m_Sprite.DestroyFrames();
        return false;
    }
    return true;
}

jSpritePackList::~jSpritePackList() {
    // The list owns the entries of the packs in its slots and frees them here.
    for (auto& p : m_vPacks) p.DeleteEntries();
}

jSpritePack* jSpritePackList::GetPack(int slot) {
    // The slot is cut to 16 bits before the tests. -1 becomes 0xFFFF and is refused by the high
    // bit, while 65536 wraps to slot 0.
    const uint16_t s = static_cast<uint16_t>(slot);
    if (s & 0x8000) return nullptr;
    if (s >= m_vPacks.size()) return nullptr;
    return &m_vPacks[s];
}

void jSpritePackList::SetPack(const jSpritePack& pack, int slot) {
    const uint16_t s = static_cast<uint16_t>(slot);
    if (s >= m_vPacks.size()) {
        g_Log.Write("pack list: slot %d out of range", slot);
        return;
    }
    // Copies the entry pointers, not the entries, and does not free what the slot held. The caller
    // deletes the old entries first, as RegisterItemIconPack does.
    m_vPacks[s] = pack;
}

// Drops the frames but keeps the entries, ids and offsets. Icon pointers therefore remain valid,
// and ReadSpriteOnDemand can load the images again.
void jSpritePackList::ReleaseImages(int slot) {
    jSpritePack* p = GetPack(slot);
    if (!p) return;
    for (auto* e : p->m_vSprites)
        if (e) e->m_Sprite.DestroyFrames();
}

// Slots 0 to 26 build their path from a name, 28 to 31 go through the resource path table, and the
// others are looked up in a fixed map. The order of kItem is the slot number, so a name inserted
// in the middle would shift all later slots.
std::u16string GetPackSpritePath(int slot) {
    static const char16_t* const kItem[] = {
        u"weapon", u"dress", u"dress2", u"dress2_1", u"ring", u"necklace", u"mantle", u"seal", u"hat",
        u"face", u"face2", u"eye", u"pet", u"hair", u"Mark", u"seance", u"spend", u"spend2", u"Couple",
        u"other", u"other_mob", u"hairaccessory", u"money", u"soul", u"spendpet", u"pet_deco", u"earring"};
    static const std::map<int, const char16_t*> kFixed = {
        {27, u"./data/OBJ/Item/DP_other_spend.csp"}, {32, u"./data/OBJ/Item/DP_bracelet.csp"},
        {33, u"./data/OBJ/Item/DP_weaponAcc.csp"}, {34, u"./data/OBJ/Item/DP_belt.csp"},
        {35, u"./data/OBJ/Item/DP_skin.csp"}, {36, u"./data/OBJ/Item/DP_CurvedJade.csp"},
        {37, u"./data/obj/effect/attack.csp"}, {38, u"./data/OBJ/effect/attack1.csp"},
        {39, u"./data/OBJ/effect/attackT.csp"}, {40, u"./data/OBJ/effect/normal.csp"},
        {41, u"./data/OBJ/effect/normal1.csp"}, {42, u"./data/OBJ/effect/Seance_Attack.csp"},
        {43, u"./data/OBJ/effect/mattack.csp"}, {44, u"./data/OBJ/effect/mattack1.csp"},
        {45, u"./data/OBJ/effect/pet_attack.csp"}, {46, u"./data/OBJ/effect/pet_other.csp"},
        {47, u"./data/OBJ/effect/other.csp"}, {48, u"./data/Avatar/Avatar_weapon.csp"},
        {49, u"./data/Avatar/Avatar_dress.csp"}, {50, u"./data/Avatar/Avatar_dress1.csp"},
        {51, u"./data/Avatar/Avatar_dress_2.csp"}, {52, u"./data/Avatar/Avatar_dress_2_2.csp"},
        {53, u"./data/Avatar/Avatar_dress_2_3.csp"}, {54, u"./data/Avatar/Avatar_mantle.csp"},
        {55, u"./data/Avatar/Avatar_hair.csp"}, {56, u"./data/Avatar/Avatar_hat.csp"},
        {57, u"./data/Avatar/Avatar_face.csp"}, {58, u"./data/Avatar/Avatar_face_2.csp"},
        {59, u"./data/Avatar/Avatar_eye.csp"}, {60, u"./data/Avatar/Avatar_hairaccessory.csp"},
        {61, u"./data/Avatar/Avatar_Couple.csp"}, {63, u"./data/Avatar/Avatar_weaponAcc.csp"},
        {65, u"./data/Avatar/Avatar_skin.csp"}, {66, u"./data/Avatar/VLM/VLM_weapon.csp"},
        {67, u"./data/Avatar/VLM/VLM_dress_2.csp"}, {68, u"./data/Avatar/VLM/VLM_mantle.csp"},
        {69, u"./data/Avatar/VLM/VLM_hair.csp"}, {70, u"./data/Avatar/VLM/VLM_Eye.csp"},
        {71, u"./data/Avatar/VLM/VLM_face_2.csp"}, {72, u"./data/Avatar/VLM/VLM_hair_2.csp"},
        {73, u"./data/Avatar/VLM/VLM_VeskDress.csp"}, {74, u"./data/Avatar/VLM/VeskDress_Weapon.csp"},
        {75, u"./data/OBJ/PET/pet_deco.csp"}, {76, u"./data/Obj/Other/Notice_1.csp"},
        {77, u"./data/Obj/Other/Notice_2.csp"}, {78, u"./data/Obj/Other/Notice_3.csp"},
        {79, u"./data/OBJ/Seance/Cards.csp"}, {80, u"./data/OBJ/effect/number.csp"},
        {81, u"./data/OBJ/effect/sunshine.csp"}, {82, u"./data/obj/monster/Mob_SignImage.csp"}};
    // Slot 4 gives ./data/OBJ/Item/DP_ring.csp.
    if (slot >= 0 && slot <= 26) return std::u16string(u"./data/OBJ/Item/DP_") + kItem[slot] + u".csp";
    static const char16_t* const kEmoticon[] = {u"Emoticon_emotion.csp", u"Emoticon_play.csp",
                                                u"Emoticon_number.csp", u"Emoticon_etc.csp"};
    if (slot >= 28 && slot <= 31) {
        // Without the path table the bare file name is returned.
        if (!g_pResourcePathTbl) return kEmoticon[slot - 28];
        char16_t buf[128] = {};
        g_pResourcePathTbl->GetPath(buf, kEmoticon[slot - 28], 128);
        return buf;
    }
    auto it = kFixed.find(slot);
    // A slot with no entry, such as 62 or 64, gives an empty string.
    return it == kFixed.end() ? std::u16string() : std::u16string(it->second);
}

// Loads the new pack completely before touching the slot, so a file that fails to load leaves the
// old pack and its icons in place. Images are not read; the icons record where to find them.
bool RegisterItemIconPack(int slot, const char16_t* cspPath, const char16_t* cmoPath) {
    jSpritePack pack;
    if (!pack.Load(cspPath, false) || !pack.LoadMotions(cmoPath) || !g_pSpritePackList) {
        // Frees whatever was read before the failure, including the sprites when only the motions
        // failed.
        pack.DeleteEntries();
        return false;
    }
    {
        // A slot registered again gives up its old entries: the icons that pointed into them
        // leave the map (the new pack enters its own below), and the entries are freed.
        std::lock_guard<std::recursive_mutex> guard(PackImageLock());
        // Comparing the entry lists keeps the entries from being freed when the slot already holds
        // these very pointers.
        if (jSpritePack* old = g_pSpritePackList->GetPack(slot); old && old->m_vSprites != pack.m_vSprites) {
            // The addresses are collected before the entries are deleted, because they are what
            // ties an icon in the map to the old pack.
            std::set<const jSprite*> gone;
            for (jSpritePackEntry* e : old->m_vSprites)
                if (e) gone.insert(&e->m_Sprite);
            // Erasing returns the next position, so the iterator stays valid while icons are
            // removed.
            for (auto it = g_mapItemIcon.begin(); it != g_mapItemIcon.end();)
                it = gone.count(it->second.pSprite) ? g_mapItemIcon.erase(it) : std::next(it);
            old->DeleteEntries();
        }
        g_pSpritePackList->SetPack(pack, slot);
    }
    const std::u16string path(cspPath);
    // The local pack and the slot's copy hold the same entries, so the sprite addresses stored
    // here are those the list now owns.
    for (size_t i = 0; i < pack.m_vSprites.size(); ++i) {
        jSpritePackEntry* e = pack.m_vSprites[i];
        if (!e || i >= pack.m_vOffsets.size()) continue;
        // Position of the image data behind the entry's head, the same sum as in
        // ReadSpriteOnDemand: offset 2000 with 2 ids gives 2016.
        const int32_t at = static_cast<int32_t>(pack.m_vOffsets[i] + 8 + 4 * static_cast<int64_t>(e->m_vIds.size()));
        for (int32_t id : e->m_vIds) {
            // An id already in the map is overwritten, so when several entries name it, the last
            // one registered supplies the icon.
            ItemIconInfo& info = g_mapItemIcon[id];
            // At most 63 characters and the end mark are written; a longer path is cut.
            const size_t n = std::min<size_t>(path.size(), 63);
            std::copy_n(path.data(), n, info.szPath);
            info.szPath[n] = 0;
            info.nOffset = at;
            info.pSprite = &e->m_Sprite;
        }
    }
    return true;
}

bool RegisterItemIconPackPump(int slot, const char16_t* cspPath, const char16_t* cmoPath) {
    const bool ok = RegisterItemIconPack(slot, cspPath, cmoPath);
    // The message pump hook runs after the load whether it succeeded or not, and the result is
    // kept for the caller.
    plat::RunMessagePumpHook();
    return ok;
}
