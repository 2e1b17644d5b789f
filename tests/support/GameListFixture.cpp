/*
 * Gives list tests a working sound object without real audio output, and reads back what the lists
 * did. ListSounds owns the CMSound and publishes it through g_pMSound, but only when Init returns
 * 1. The other functions make numbered texts and read the last system message.
 */
#include "support/GameListFixture.h"

#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "support/SoundFixtures.h"

namespace fixture {

ListSounds::ListSounds() {
    plat::audio::SetBackend(plat::audio::Backend::Headless);
    g_bSoundOn = 1;
    const auto wav = WavPcm16(44100, 1, ConstantTone(1, 64, 8000));
    for (const char* name : {"UI_error.wav", "UI_itemselect.wav", "UI_buttonselect.wav", "UI_itemmove.wav", "UI_infoselect.wav",
                             "Ui_Effect_GameStart.wav"})
        m_cwd.Dir().Write(std::string("sound/Ui_Effect/") + name, wav);
    m_sound = std::make_unique<CMSound>();
    if (m_sound->Init() == 1) g_pMSound = m_sound.get();
}

ListSounds::~ListSounds() {
    // The global pointer goes first so that nobody reaches a dying object, and the backend changes
    // only after the sounds are freed.
    g_pMSound = nullptr;
    m_sound.reset();
    plat::audio::SetBackend(plat::audio::Backend::Auto);
}

bool ListSounds::Played(int slot) const { return m_sound && m_sound->m_apSoundData[slot] != nullptr; }

void ListSounds::Forget() {
    g_pMSound = nullptr;
    // Assigning the new object directly would construct it before the old one was destroyed.
    m_sound.reset();  // frees its sounds while its driver is there
    m_sound = std::make_unique<CMSound>();
    if (m_sound->Init() == 1) g_pMSound = m_sound.get();
}

std::vector<std::pair<int32_t, std::string>> NumberedTexts(const std::vector<int32_t>& ids) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (int32_t id : ids) out.emplace_back(id, "t" + std::to_string(id));
    return out;
}

std::u16string NumberedText(int32_t id) {
    const std::string s = "t" + std::to_string(id);
    return std::u16string(s.begin(), s.end());
}

std::u16string LastSystemLine() { return g_SystemMsg.GetText(CSystemMsg::kLines - 1); }
uint32_t LastSystemColour() { return g_SystemMsg.GetColor(CSystemMsg::kLines - 1); }

}  // namespace fixture
