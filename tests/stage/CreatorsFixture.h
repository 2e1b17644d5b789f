#pragma once
// The stage's creators by kind on the effect world: every effect range and the number pieces
// in their packs, a particle manager, and the sound player on the headless backend with the
// sound files the tests name written beside them.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EffectStageFixture.h"
#include "media/CParticleManager.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/Audio.h"
#include "platform/FileSystem.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"
#include "ui/ChatLine.h"

namespace creatorfix {

class Creators : public efffix::EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        packs.AddNumberPieces();
        particles.Start();
        g_pParticleManager = &particles;
        g_bEffectHide = false;
        // Everything the tests place stands inside the 1024 x 768 view at the map's corner.
        me.SetPos(300, 300);
        me.m_byLayer = 1;
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
    }
    void TearDown() override {
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        particles.Clear();
        g_pParticleManager = nullptr;
        g_bEffectHide = false;
        EffectStage::TearDown();
    }
    // Writes sound files the creators may play.
    void SoundFiles(const std::vector<std::string>& paths) {
        for (const std::string& p : paths)
            cwd.Dir().Write(p, fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, 400, 1200)));
        plat::fs::InvalidateCache();
    }
    // Whether a sound has been loaded into the slot.
    bool Holds(int slot) const { return sound->m_apSoundData[slot] != nullptr; }
    // The volumes of the voices playing, in voice order.
    std::vector<float> Playing() const {
        std::vector<float> out;
        for (HSAMPLE v : sound->m_ahEffectVoice)
            if (v && v->GetStatus() == plat::audio::kPlaying) out.push_back(v->Volume());
        return out;
    }
    // Stops every voice and empties the slots named.
    void Silence(const std::vector<int>& slots) {
        for (int v = 0; v < CMSound::kVoices; ++v) sound->StopEffect(v);
        for (int s : slots) sound->FreeSlot(s);
    }
    void FreeAll() {
        for (jObject_Effect& e : project->m_Effects) e.m_bActive = false;
    }

    fixture::ScopedCwd cwd{"creators"};
    // Eight actions, for companions in their attack actions.
    fixture::EffectArt actions = fixture::UniformEffectArt({2, 2, 2, 2, 2, 2, 2, 2}, 3);
    CParticleManager particles;
    std::unique_ptr<CMSound> sound;
};

}  // namespace creatorfix
