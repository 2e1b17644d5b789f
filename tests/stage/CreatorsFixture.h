#pragma once
// The stage's creators by kind on the effect world: every effect range and the number pieces
// in their packs, a particle manager, and the sound player on the headless backend with the
// sound files the tests name written beside them.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FlightFixture.h"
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
        sound = efffix::StartHeadlessSound();
        ASSERT_NE(sound, nullptr);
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
    // A pet or Seance of the pool in use with an owner, of a kind, in an action, at (x, y) on
    // layer 2, facing -1.
    template <class Companion>
    Companion* Place(Companion* c, jObject* owner, int kind, int action, double x, double y) {
        c->m_bActive = true;
        c->m_pOwner = owner;
        c->m_nKind = kind;
        c->SetSprite(actions.sprite.get());
        c->m_pMotion = actions.motion.get();
        c->ChangeAction(action);
        c->SetPos(x, y);
        c->m_byLayer = 2;
        c->SetDirection(-1);
        return c;
    }

    fixture::ScopedCwd cwd{"creators"};
    // Eight actions, for companions in their attack actions.
    fixture::EffectArt actions = fixture::UniformEffectArt({2, 2, 2, 2, 2, 2, 2, 2}, 3);
    CParticleManager particles;
    std::unique_ptr<CMSound> sound;
};

}  // namespace creatorfix
