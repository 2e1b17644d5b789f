#include "support/SampleEventNpcTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleEventNpcTexts() {
    return {{1032104, "Festival attendance"}, {1146307, "Mark today's visit?"},
            // The title of the exchange her second button opens (the pedlar's kind's window).
            {1015543, "Festival exchange"}};
}

}  // namespace fixture
