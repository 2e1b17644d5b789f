#pragma once
// The WhisperOfMonster event's sounds as its tests hear them: each file written by our sound
// writer into a folder of the test's own and played into a headless mixer that a test asks
// which slots hold a sound.
#include <memory>

#include "support/ScopedCwd.h"

class CMSound;

namespace fixture {

class WhisperSounds {
public:
    WhisperSounds();
    ~WhisperSounds();
    WhisperSounds(const WhisperSounds&) = delete;
    WhisperSounds& operator=(const WhisperSounds&) = delete;
    // Whether the slot holds a sound (it was played since the start).
    bool Played(int slot) const;

private:
    ScopedCwd m_cwd{"whisper_sounds"};
    std::unique_ptr<CMSound> m_sound;
    int m_nSavedSoundOn = 0;
};

}  // namespace fixture
