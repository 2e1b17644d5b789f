#pragma once
// Sprite and motion packs: many sprites and motions tagged with id lists, in numbered slots.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "media/device/jSprite.h"
#include "media/jMotion.h"

namespace vd {
class ByteReader;
}

struct jSpritePackEntry {
    int16_t m_sKey1 = 0;
    int16_t m_sKey2 = 0;
    std::vector<int32_t> m_vIds;
    jSprite m_Sprite;

    bool IsLoaded() const { return !m_Sprite.m_Frames.empty() && m_Sprite.m_nFrameCount > 0; }
    bool HasId(int32_t id) const;
};

struct jMotionPackEntry {
    int16_t m_sKey1 = 0;
    int16_t m_sKey2 = 0;
    std::vector<int32_t> m_vIds;
    jMotion m_Motion;

    bool HasId(int32_t id) const;
};

class jSpritePack {
public:
    jSpritePack() = default;
    ~jSpritePack() = default;  // frees the vectors, not the entries
    jSpritePack(const jSpritePack&) = default;
    jSpritePack& operator=(const jSpritePack&) = default;

    bool Load(const char16_t* path, bool readImages);
    bool LoadMotions(const char16_t* path);
    bool LoadMotionsExtended(const char16_t* path);
    // Readers over bytes already in memory (the file forms above call them).
    bool ReadSprites(vd::ByteReader& r, const std::u16string& path, bool readImages);
    bool ReadMotions(vd::ByteReader& r, bool extended);
    // Deletes every entry; only the owner of the entries (a pack list slot, or a temporary
    // pack never stored) calls it.
    void DeleteEntries();
    // Reads the sprite of entry i from the .csp file at path; false when it cannot.
    bool ReadSpriteOnDemand(size_t i, const char16_t* path);

    std::vector<jSpritePackEntry*> m_vSprites;
    std::vector<jMotionPackEntry*> m_vMotions;
    std::vector<int64_t> m_vOffsets;

private:
    bool LoadMotionFile(const char16_t* path, bool extended);
};

class jSpritePackList {
public:
    static constexpr int kSlotCount = 83;

    jSpritePackList() : m_vPacks(kSlotCount) {}
    ~jSpritePackList();
    jSpritePackList(const jSpritePackList&) = delete;
    jSpritePackList& operator=(const jSpritePackList&) = delete;

    jSpritePack* GetPack(int slot);
    void SetPack(const jSpritePack& pack, int slot);
    void ReleaseImages(int slot);

    // Image reclaiming.
    void ReleaseWorldPackImages();
    void ReclaimAvatarPack(int pack);
    void ReclaimVLMAvatarPack(int pack);
    void ReclaimPetDecoPack();
    void ReclaimVeskDressPack();
    void ReclaimVeskWeaponPack();
    void ReclaimAvatarPacks();
    void ReclaimVLMAvatarPacks();
    void ReclaimAllProjectSprites();
    void ReclaimVeskDressPacks();
    // The worker's sequence of passes, run while the main thread keeps away (see ReclaimLock).
    void ReclaimAll();

    std::vector<jSpritePack> m_vPacks;
};

extern jSpritePackList* g_pSpritePackList;

// The .csp file of a pack slot as the client names it; empty for a slot without one.
std::u16string GetPackSpritePath(int slot);

struct ItemIconInfo {
    char16_t szPath[64] = {};
    int32_t nOffset = 0;
    jSprite* pSprite = nullptr;
};
extern std::map<int32_t, ItemIconInfo> g_mapItemIcon;
extern bool g_bSpendIconOnce;

bool RegisterItemIconPack(int slot, const char16_t* cspPath, const char16_t* cmoPath);
bool RegisterItemIconPackPump(int slot, const char16_t* cspPath, const char16_t* cmoPath);
