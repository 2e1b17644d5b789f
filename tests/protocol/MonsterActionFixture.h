#pragma once
// Monster action records (56) from the loopback field server into a pool of 60 monsters: slot i
// holds id 100 + i at x = 100 + 15 i on the floor, facing +1, with 1000 hit points. The
// character effects, the monster effects and the number pieces (each piece a colour of its own)
// are in their packs, and the floating numbers go into the test's particle manager.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <vector>

#include "GroundFixture.h"
#include "core/AccountGrade.h"
#include "core/PlayerIndex.h"
#include "features/boss/CBossHpBar.h"
#include "ui/ChatLine.h"
#include "media/CParticleManager.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "platform/Audio.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "protocol/MonsterAction.h"
#include "core/EventWatch.h"
#include "protocol/CBossGauge.h"
#include "protocol/CRaidDisplay.h"
#include "stage/EffectPacks.h"
#include "support/SoundFixtures.h"

namespace monfix {

using groundfix::Bytes;
constexpr int32_t kKind = 1000101;
constexpr int kSlots = jProject::kMonsters;
constexpr double kFloorY = 638.0;

inline int32_t IdOf(int slot) { return 100 + slot; }

// A record of the kind for the id, with its defaults.
inline PKT_MONSTER_ACTION Record(int kind, int32_t id) {
    PKT_MONSTER_ACTION r;
    r.Init();
    r.Set<int8_t>(12, static_cast<int8_t>(kind));
    r.Set<int32_t>(16, id);
    return r;
}
// The body the server sends: the record less its 12-byte header.
inline Bytes Body(const PKT_MONSTER_ACTION& r) { return Bytes(r.Data() + 12, r.Data() + PKT_MONSTER_ACTION::kSize); }

class MonsterActionSession : public groundfix::GroundSession {
protected:
    std::vector<fixture::SolidArt> Monsters() override { return {{kKind, 0xFF0000, 16, 16}}; }

    void SetUp() override {
        GroundSession::SetUp();
        packfix::AddEffectRanges(*g_pSpritePackList);
        std::vector<fixture::PackEntryRecord> sprites, motions;
        for (int i = 0; i < 118; ++i)
            sprites.push_back({0, 0, {i}, fixture::SimpleSprite(1, packfix::PieceColour(i))});
        motions.push_back({0, 0, {0}, fixture::SimpleMotion({fixture::Frame(50, 0)})});
        // The art's own digits give way to pieces of a colour each (the list owns its entries).
        g_pSpritePackList->GetPack(80)->DeleteEntries();
        packfix::ReadInto(*g_pSpritePackList, 80, sprites, motions);
        particles.Start();
        savedParticles = g_pParticleManager;
        g_pParticleManager = &particles;
        for (int i = 0; i < kSlots; ++i) {
            jObject_Monster* m = g_MyStage.SpawnMonster(kKind, 0, 100 + 15 * i, kFloorY, 1, 1);
            ASSERT_NE(m, nullptr) << i;
            m->m_nServerId = IdOf(i);
            m->m_nHP = m->m_nMaxHP = 1000;
            m->m_fAlpha = 255.0f;
            m->m_bFading = false;
        }
        std::memset(g_anRecentHitX, 0, sizeof g_anRecentHitX);
        g_nRecentHitIndex = 0;
        ResetGauges();
        g_BossHpBar.Release();
        g_BossHpBar.m_nShowTime = 0;
        g_BossHpBar.m_fShownHp = g_BossHpBar.m_fHp = g_BossHpBar.m_fMaxHp = 0.0f;
        g_BossHpBar.m_nBars = 1;
        g_BossHpBar.m_nLevel = 0;
        g_MonsterWatch = WatchRecord();
        g_MyStage.m_bBossGaugeShown = 0;
        g_MyStage.m_nBossGaugeId = -1;
        g_MyStage.m_bBossHpBar = 0;
        g_nMyPlayerIndex = 7;
        g_nAccountGrade = 0;
        g_bEffectHide = false;
        plat::Srand(11);
    }
    void TearDown() override {
        particles.Clear();
        g_pParticleManager = savedParticles;
        for (int i = 0; i < jProject::kEffects; ++i) project().GetEffect(i)->m_bActive = false;
        g_nMyPlayerIndex = -1;
        g_nAccountGrade = 0;
        g_bDevMsg.Set(false);
        g_nSpinStep = 0;
        ResetGauges();
        GroundSession::TearDown();
    }
    static void ResetGauges() {
        g_RaidGauge.Reset();
        g_BossGauge.Reset();
        g_RaidDisplayB.m_bActive = 0;
        for (CBossGauge& g : g_RaidDisplayB.m_aGauges) g.Reset();
    }
    jObject_Monster& Slot(int i) { return *project().GetMonster(i); }
    void Send(const PKT_MONSTER_ACTION& r) { Deliver({Packet(56, Body(r))}); }
    void Send(const std::vector<PKT_MONSTER_ACTION>& records) {
        std::vector<Bytes> packets;
        for (const PKT_MONSTER_ACTION& r : records) packets.push_back(Packet(56, Body(r)));
        Deliver(std::move(packets));
    }
    // The live pool effects of a kind, in slot order.
    std::vector<jObject_Effect*> Effects(int kind) {
        std::vector<jObject_Effect*> out;
        for (int i = 0; i < jProject::kEffects; ++i) {
            jObject_Effect* e = project().GetEffect(i);
            if (e && e->m_bActive && e->m_nKind == kind) out.push_back(e);
        }
        return out;
    }
    // The system-message lines, in slot order, but for the notice of the delivery's closing money
    // message, whose text the test's string table does not hold.
    static std::vector<std::u16string> Lines() {
        std::vector<std::u16string> out;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && std::u16string(g_SystemMsg.GetText(i)) != u"NonData")
                out.push_back(g_SystemMsg.GetText(i));
        return out;
    }
    CParticleManager particles;
    CParticleManager* savedParticles = nullptr;
};

// A headless mixer for the life of the object, over short tones written under the names given
// (relative to the working folder, the art's scratch folder).
class ScopedMixer {
public:
    explicit ScopedMixer(std::initializer_list<const char*> files) {
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        m_nSavedSoundOn = g_bSoundOn;
        g_bSoundOn = 1;
        const std::vector<uint8_t> wav = fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 64, 8000));
        for (const char* f : files) {
            std::filesystem::create_directories(std::filesystem::path(f).parent_path());
            std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()),
                                                     static_cast<std::streamsize>(wav.size()));
        }
        plat::fs::InvalidateCache();
        m_sound = std::make_unique<CMSound>();
        if (m_sound->Init() == 1) g_pMSound = m_sound.get();
    }
    ~ScopedMixer() {
        g_pMSound = nullptr;
        m_sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        g_bSoundOn = m_nSavedSoundOn;
    }
    ScopedMixer(const ScopedMixer&) = delete;
    ScopedMixer& operator=(const ScopedMixer&) = delete;
    bool Ready() const { return g_pMSound == m_sound.get(); }
    // The slot holds a sound (it was asked for since the start).
    bool Loaded(int slot) const { return m_sound->m_apSoundData[slot] != nullptr; }
    // The effect voices that play: the first free one's index, as they are taken in order.
    int Playing() const { return m_sound->FindFreeEffectVoice(); }

private:
    std::unique_ptr<CMSound> m_sound;
    int m_nSavedSoundOn = 0;
};

}  // namespace monfix
