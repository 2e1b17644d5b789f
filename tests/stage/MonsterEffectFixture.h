#pragma once
// The staying-effects world on the effect tile map (a layer-1 floor at y 640, a layer-2 ledge at
// y 512 over x 128-415, a wall of attribute 4 at x 1280-1311 standing on the floor), with the
// sound player on the headless backend and one sound file of its own length for each sound the
// monster effects play, and monsters of a type that takes anchored effects.
#include <memory>

#include "FlightFixture.h"
#include "StayingEffectFixture.h"
#include "core/AttackSoundLatch.h"
#include "media/sound/EffectSound.h"
#include "media/sound/CMSound.h"
#include "objects/MonsterEffectFlag.h"
#include "platform/Audio.h"
#include "stage/MyStageEffectMonster.h"
#include "support/EffectTileMap.h"
#include "support/SoundFixtures.h"

namespace monfix {

using efffix::kMe;
using Tiles = fixture::EffectTileMap;

struct MonsterSound {
    int slot;
    const char* path;
    int frames;
};
inline constexpr MonsterSound kMonsterSounds[] = {
    {289, "sound/Mob_Effect/201_Attack4.wav", 111000},
    {1051, "sound/Cha_Effect/hwanmaattack2.wav", 112000},
};

class MonsterEffects : public stayfix::StayingEffects {
protected:
    void SetUp() override {
        StayingEffects::SetUp();
        project->m_pMap = &tiles.map;
        ResetAttackSoundLatch();
        g_bEffect6422Active = 0;
        for (const MonsterSound& s : kMonsterSounds)
            cwd.Dir().Write(s.path, fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, s.frames, 12000)));
        plat::fs::InvalidateCache();
        sound = efffix::StartHeadlessSound();
        ASSERT_NE(sound, nullptr);
    }
    void TearDown() override {
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        ResetAttackSoundLatch();
        g_bEffect6422Active = 0;
        StayingEffects::TearDown();
    }
    // A monster effect of the kind, owned by the monster id, in a freshly reset slot.
    jObject_Effect* Cast(int kind, double x, double y, int monster = 40, fixture::EffectArt* a = nullptr) {
        if (jObject_Effect* f = project->GetFreeEffect()) f->Reset();
        jObject_Effect* e = Spawn(kind, x, y, monster, a);
        e->m_byOwnerType = 1;
        return e;
    }
    // Voices playing the sound of a slot.
    int Playing(int slot) const {
        int frames = 0;
        for (const MonsterSound& s : kMonsterSounds)
            if (s.slot == slot) frames = s.frames;
        return efffix::VoicesOfLength(*sound, frames);
    }
    void StopSounds() {
        for (HSAMPLE v : sound->m_ahEffectVoice)
            if (v) v->Stop();
    }

    Tiles tiles;
    fixture::ScopedCwd cwd{"monster_fx"};
    std::unique_ptr<CMSound> sound;
};

}  // namespace monfix
