#pragma once
// Avatar packs of our own installed in the sprite pack list for the life of the object: each
// worn item or body id a solid sprite of its own colour with a motion that every action of a
// body shares, written as the pack files of its slot under a scratch folder and read in while
// that folder is the working folder (the working folder is put back before the constructor
// returns).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "support/FixtureDir.h"

class jSpritePackList;

namespace fixture {

struct AvatarPackItem {
    int32_t id;
    int slot;        // the pack slot of the id's range
    uint16_t pixel;  // A1R5G5B5 of its solid frame (the top bit opaque)
    int w = 8, h = 8;
    int16_t pass = 0;  // the draw pass of its motion's layer (a dress draws in pass 6)
};

class ScopedAvatarPacks {
public:
    explicit ScopedAvatarPacks(const std::vector<AvatarPackItem>& items);
    ~ScopedAvatarPacks();
    ScopedAvatarPacks(const ScopedAvatarPacks&) = delete;
    ScopedAvatarPacks& operator=(const ScopedAvatarPacks&) = delete;
    bool Ready() const { return m_bReady; }

private:
    FixtureDir m_dir{"avatarpacks"};
    jSpritePackList* m_pPrevious = nullptr;
    std::unique_ptr<jSpritePackList> m_pList;
    bool m_bReady = false;
};

}  // namespace fixture
