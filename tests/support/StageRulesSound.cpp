/*
 * Swaps in a headless mixer and a freshly written sound file while the object lives; the
 * destructor clears the global sound pointer before freeing what it points to.
 */
#include "support/StageRulesSound.h"

#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/Audio.h"
#include "support/SoundFixtures.h"

namespace fixture {

StageRulesSound::StageRulesSound() {
    plat::audio::SetBackend(plat::audio::Backend::Headless);
    m_nSavedSoundOn = g_bSoundOn;
    g_bSoundOn = 1;
    m_cwd.Dir().Write("sound/Ui_Effect/GI_UI_ETC.wav", WavPcm16(44100, 1, ConstantTone(1, 64, 8000)));
    m_sound = std::make_unique<CMSound>();
    // Published only when Init gives 1, so a failed start leaves g_pMSound unchanged.
    if (m_sound->Init() == 1) g_pMSound = m_sound.get();
}

StageRulesSound::~StageRulesSound() {
    g_pMSound = nullptr;
    m_sound.reset();
    plat::audio::SetBackend(plat::audio::Backend::Auto);
    g_bSoundOn = m_nSavedSoundOn;
}

bool StageRulesSound::Played(int slot) const { return m_sound && m_sound->m_apSoundData[slot] != nullptr; }

}  // namespace fixture
