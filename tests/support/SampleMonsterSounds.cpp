#include "support/SampleMonsterSounds.h"

#include <system_error>

#include "support/FixtureDir.h"
#include "support/SoundFixtures.h"

namespace fixture {

bool WriteSampleMonsterSounds(const std::filesystem::path& root) {
    std::error_code ec;
    const std::filesystem::path folder = root / "sound" / "Mob_Effect";
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    // A short low tone: the sample monster's model is 01.
    WriteAll(folder / "01_Death.wav", WavPcm16(22050, 1, SineTone(22050, 1, 5512, 220.0, 6000)));
    return true;
}

}  // namespace fixture
