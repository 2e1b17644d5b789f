/*
 * Builds the fixed pairs of text number and wording anew on each call, so the caller owns its
 * copy.
 */
#include "support/SampleVLKeeperTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleVLKeeperTexts() {
    return {
        {1074487, "Practice board"},
        {1074488, "Board for two"},
        {810002, "Sit at a practice table here?"},
        {1030091, "Press Start to play."},
        {1030081, "Go!"},
    };
}

}  // namespace fixture
