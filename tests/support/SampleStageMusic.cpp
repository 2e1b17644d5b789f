#include "support/SampleStageMusic.h"

#include <system_error>

#include "support/FixtureDir.h"
#include "support/SoundFixtures.h"

namespace fixture {

bool WriteSampleStageMusic(const std::filesystem::path& root) {
    // Four seconds of a soft two-note phrase, mono: small, and plain to hear when it starts.
    constexpr int kRate = 22050;
    std::vector<int16_t> tune = SineTone(kRate, 1, kRate * 2, 392.0, 6000);
    const std::vector<int16_t> second = SineTone(kRate, 1, kRate * 2, 523.25, 6000);
    tune.insert(tune.end(), second.begin(), second.end());
    std::error_code error;
    std::filesystem::create_directories((root / kSampleStageMusic).parent_path(), error);
    if (error) return false;
    WriteAll(root / kSampleStageMusic, Mp3(kRate, 1, tune, 64));
    return std::filesystem::exists(root / kSampleStageMusic);
}

}  // namespace fixture
