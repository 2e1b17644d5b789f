#include "support/HeadlessMixer.h"

#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/Audio.h"

namespace fixture {

// The backend is chosen before Init, which brings the player up on it.
HeadlessMixer::HeadlessMixer() {
    plat::audio::SetBackend(plat::audio::Backend::Headless);
    g_bSoundOn = 1;
    m_sound = std::make_unique<CMSound>();
    m_bReady = m_sound->Init() == 1;
    g_pMSound = m_sound.get();
}

HeadlessMixer::~HeadlessMixer() {
    // The global is cleared before the player goes, and the backend changes only after that.
    g_pMSound = nullptr;
    m_sound.reset();
    plat::audio::SetBackend(plat::audio::Backend::Auto);
}

}  // namespace fixture
