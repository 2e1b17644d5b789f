#pragma once
// The real sound player (headless) over pet (or Seance) sound files of our own in a scratch working folder:
// each file a tone of its own level and all of one size, so that the bytes a slot holds tell
// which file it loaded.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/sound/EffectSound.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

namespace petsound {

class PetSoundFiles {
public:
    // Writes "<folder><name>.wav" for every name and starts the player.
    void Start(const std::vector<const char*>& names, const std::string& folder = "sound/PET_Effect/") {
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        int16_t level = 1000;
        for (const char* f : names) {
            auto bytes = fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, 200, level));
            level = static_cast<int16_t>(level + 500);
            cwd.Dir().Write(folder + f + ".wav", bytes);
            files[f] = bytes;
        }
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
    }
    void Stop() {
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
    }
    // The file the slot holds, "" when it is empty.
    std::string Held(int slot) const {
        if (!sound->m_apSoundData[slot]) return "";
        for (const auto& [name, bytes] : files)
            if (std::memcmp(sound->m_apSoundData[slot], bytes.data(), bytes.size()) == 0) return name;
        return "?";
    }

    fixture::ScopedCwd cwd{"petsound"};
    std::map<std::string, std::vector<uint8_t>> files;
    std::unique_ptr<CMSound> sound;
};

}  // namespace petsound
