/*
 * Puts a headless sound object, fed with generated WAV files, behind the global sound pointer and
 * takes it down again when destroyed.
 */
#include "support/WhisperSounds.h"

#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/Audio.h"
#include "support/SoundFixtures.h"

namespace fixture {

WhisperSounds::WhisperSounds() {
    plat::audio::SetBackend(plat::audio::Backend::Headless);
    m_nSavedSoundOn = g_bSoundOn;
    g_bSoundOn = 1;
    for (const char* name : {"WhisperOfMonsterLogo", "WhisperOfMonsterIconOver", "WhisperOfMonster_TaehwaWin",
                             "WhisperOfMonster_VlmWin", "WhisperOfMonsterSuho", "WhisperOfMonsterBonusScore"})
        m_cwd.Dir().Write(std::string("sound/ETC/") + name + ".wav", WavPcm16(44100, 1, ConstantTone(1, 64, 8000)));
    m_sound = std::make_unique<CMSound>();
    // The global is set only when Init returns 1; m_sound owns the object either way.
    if (m_sound->Init() == 1) g_pMSound = m_sound.get();
}

WhisperSounds::~WhisperSounds() {
    // The global goes null before the object is freed, so it never points at a dead one.
    g_pMSound = nullptr;
    m_sound.reset();
    plat::audio::SetBackend(plat::audio::Backend::Auto);
    g_bSoundOn = m_nSavedSoundOn;
}

bool WhisperSounds::Played(int slot) const { return m_sound && m_sound->m_apSoundData[slot] != nullptr; }

}  // namespace fixture
