#pragma once
// The effect stage with what flying effects leave behind: the world's particle manager, the
// effect sprites their particles take (our own pack), and the sound player on the headless
// backend with one sound file per slot, each of its own length so a playing voice names its
// slot.
#include <cmath>
#include <memory>
#include <vector>

#include "EffectStageFixture.h"
#include "core/FrameRate.h"
#include "app/ScreenGeometry.h"
#include "media/sound/EffectSound.h"
#include "media/CParticleManager.h"
#include "media/device/AngleTables.h"
#include "media/jSpritePack.h"
#include "media/sound/CMSound.h"
#include "objects/jObject_EffectFlights.h"
#include "platform/Audio.h"
#include "platform/FileSystem.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

namespace efffix {

// The angle of an offset: degrees, 0 straight up, clockwise, with pi taken as 3.1415.
inline float AngleOf(double dx, double dy) { return static_cast<float>(std::atan2(dx, -dy) * 180.0 / 3.1415); }

// The sounds of the flights: slot, file, and the length that tells its voices apart.
struct FlightSound {
    int slot;
    const char* path;
    int frames;
};
inline constexpr FlightSound kFlightSounds[] = {
    {151, "sound/Skill_Effect/Skill_D_10_2.wav", 101000}, {503, "sound/ETC/fire_explosion.wav", 102000},
    {470, "sound/ETC/firecracker_s.wav", 103000},         {471, "sound/ETC/firecracker_e1.wav", 104000},
    {472, "sound/ETC/firecracker_e2.wav", 105000},        {473, "sound/ETC/firecracker_e3.wav", 106000},
};

// The sound player on the headless backend with the sound switch on, made the game's; null
// when it cannot start.
inline std::unique_ptr<CMSound> StartHeadlessSound() {
    plat::audio::SetBackend(plat::audio::Backend::Headless);
    g_bSoundOn = 1;
    auto sound = std::make_unique<CMSound>();
    if (sound->Init() != 1) return nullptr;
    g_pMSound = sound.get();
    return sound;
}
// Voices playing a sound file of that many frames.
inline int VoicesOfLength(const CMSound& sound, int frames) {
    int n = 0;
    for (HSAMPLE v : sound.m_ahEffectVoice)
        n += v && v->GetStatus() == plat::audio::kPlaying && static_cast<int>(v->Frames()) == frames;
    return n;
}

class Flights : public EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        g_nRenFps = 60;
        InitSinCosTables();  // as the start-up builds them
        particles.Start();
        g_pParticleManager = &particles;
        g_pMyPlayer = &me;
        g_bZigzagPhase = 0;
        g_nWavePhase = 0;
        // The effect ids whose sprites the particles take, all in the second pack of their range.
        delete g_pSpritePackList;
        g_pSpritePackList = new jSpritePackList;
        const std::vector<int32_t> ids = {2037, 2224, 2225, 2226, 2237, 2252, 2253, 2254, 2724, 2908};
        cwd.Dir().Write("data/OBJ/effect/normal1.csp", fixture::WriteSpritePack({{0, 0, ids, fixture::SimpleSprite(1)}}));
        cwd.Dir().Write("data/OBJ/effect/normal1.cmo",
                        fixture::WriteMotionPack({{0, 0, ids, fixture::SimpleMotion({fixture::Frame(5, 0)})}}));
        for (const FlightSound& s : kFlightSounds)
            cwd.Dir().Write(s.path, fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, s.frames, 12000)));
        plat::fs::InvalidateCache();
        jSpritePack pack;
        ASSERT_TRUE(pack.Load(u"./data/OBJ/effect/normal1.csp", false));
        ASSERT_TRUE(pack.LoadMotions(u"./data/OBJ/effect/normal1.cmo"));
        g_pSpritePackList->SetPack(pack, 41);
        packfix::AddEffectRanges(*g_pSpritePackList);
        sound = StartHeadlessSound();
        ASSERT_NE(sound, nullptr);
    }
    void TearDown() override {
        particles.Clear();
        g_pParticleManager = nullptr;
        g_pMyPlayer = nullptr;
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        delete g_pSpritePackList;
        g_pSpritePackList = nullptr;
        g_nRenFps = 0;
        EffectStage::TearDown();
    }
    // An effect with its distance and speed.
    jObject_Effect* Fly(int kind, double x, double y, int timer, float speed = 32.0f, int owner = kMe,
                        fixture::EffectArt* a = nullptr) {
        jObject_Effect* e = Spawn(kind, x, y, owner, a);
        e->Timer() = timer;
        e->m_fSpeed = speed;
        return e;
    }
    // Updates until the effect is freed, or until its action is the one given; -1 after the limit.
    int UntilFreed(jObject_Effect* e, int limit = 100) {
        for (int u = 1; u <= limit; ++u) {
            Step(e);
            if (!e->m_bActive) return u;
        }
        return -1;
    }
    int UntilAction(jObject_Effect* e, int action, int limit = 60) {
        for (int u = 1; u <= limit; ++u) {
            Step(e);
            if (e->GetAction() == action) return u;
        }
        return -1;
    }
    jObject_Player* Remote(int slot, int id, double x, double y) {
        jObject_Player* p = project->GetPlayer(slot);
        p->m_bActive = true;
        p->m_nServerId = id;
        p->SetPos(x, y);
        return p;
    }
    // Voices playing the sound of a slot.
    int Playing(int slot) const {
        int frames = 0;
        for (const FlightSound& s : kFlightSounds)
            if (s.slot == slot) frames = s.frames;
        return VoicesOfLength(*sound, frames);
    }
    int PlayingAny() const {
        int n = 0;
        for (HSAMPLE v : sound->m_ahEffectVoice) n += v && v->GetStatus() == plat::audio::kPlaying;
        return n;
    }
    void StopSounds() {
        for (HSAMPLE v : sound->m_ahEffectVoice)
            if (v) v->Stop();
    }
    // The particles of a kind in every layer, in the order they were made.
    std::vector<tagPARTICLE> Particles(int kind) {
        std::vector<tagPARTICLE> out;
        for (int l = 0; l < 3; ++l) {
            auto& list = particles.Layer(l);
            list.First();
            while (tagPARTICLELIST* b = list.Next())
                for (int i = 0; i < b->count; ++i)
                    if (b->particles[i].kind == kind) out.push_back(b->particles[i]);
        }
        return out;
    }
    // Blocks of a kind with their settings.
    std::vector<tagPARTICLELIST*> Blocks(int kind) {
        std::vector<tagPARTICLELIST*> out;
        for (int l = 0; l < 3; ++l) {
            auto& list = particles.Layer(l);
            list.First();
            while (tagPARTICLELIST* b = list.Next())
                if (b->count > 0 && b->particles[0].kind == kind) out.push_back(b);
        }
        return out;
    }

    fixture::ScopedCwd cwd{"flights"};
    // Three actions of four frames of three updates each.
    fixture::EffectArt three = fixture::UniformEffectArt({4, 4, 4}, 3);
    CParticleManager particles;
    std::unique_ptr<CMSound> sound;
};

}  // namespace efffix
