/*
 * Builds a new list on every call: three (id, text) pairs, two with neighbouring ids and one on
 * its own.
 */
#include "support/SampleYangYakTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleYangYakTexts() {
    return {{1064083, "Long ago the old castle guarded the valley. Listen, and its story unfolds."},
            {1064084, "The lanterns of the castle burn again. The valley remembers."},
            {1015514, "The castle stirs: its gates will open soon."}};
}

}  // namespace fixture
