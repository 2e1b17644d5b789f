#pragma once
// The Seance summon's sound as the rules tests hear it: its file written by our sound writer
// into a folder of the test's own, played into a headless mixer that a test asks which slots
// hold a sound.
#include <memory>

#include "support/ScopedCwd.h"

class CMSound;

namespace fixture {

class StageRulesSound {
public:
    StageRulesSound();
    ~StageRulesSound();
    StageRulesSound(const StageRulesSound&) = delete;
    StageRulesSound& operator=(const StageRulesSound&) = delete;
    // Whether the slot holds a sound (it was played since the start).
    bool Played(int slot) const;

private:
    ScopedCwd m_cwd{"stage_rules_sound"};
    std::unique_ptr<CMSound> m_sound;
    int m_nSavedSoundOn = 0;
};

}  // namespace fixture
