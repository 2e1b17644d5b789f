#pragma once
// A stage for the monster action records without a connection: a loaded map that is the field
// map, the 60 monster slots in use (ids 100-159, kinds of the lists the records test, a motion
// of 19 actions), the character, monster and number packs, a started particle manager, and the
// effect pool held at 390 live effects. The globals it sets are put back when it goes.
#include <memory>

#include "media/CParticleManager.h"
#include "world/jMap.h"
#include "world/jProject.h"

class jMotion;
class jSprite;
class jSpritePackList;

namespace fixture {

class MonsterActionWorld {
public:
    static constexpr int kLiveEffects = 390;
    MonsterActionWorld();
    ~MonsterActionWorld();
    MonsterActionWorld(const MonsterActionWorld&) = delete;
    MonsterActionWorld& operator=(const MonsterActionWorld&) = delete;
    // Every slot back in use at its place, the status effects gone, the pool back to 390 live
    // effects and the numbers cleared: what a run of records changed is undone.
    void Refill();
    jProject& Project() { return project; }

private:
    jProject project;
    jMap map;
    CParticleManager particles;
    std::unique_ptr<jMotion> motion;
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jSpritePackList> packs;
    jSpritePackList* savedPacks = nullptr;
};

}  // namespace fixture
