#include "support/SampleBlockListTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleBlockListTexts() {
    return {
        // The block-name entry's caption and its question.
        {1044057, "Name to block:"},
        {160201, "Block this name?"},
        // The answers to a block and an unblock, each short enough for one line of its box.
        {160200, "Name blocked."},
        {1044043, "Already blocked."},
        {1044044, "Block list full."},
        {1044045, "Name unblocked."},
        {1044046, "Not blocked."},
    };
}

}  // namespace fixture
