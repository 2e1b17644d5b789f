#include "support/SampleListNameTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleListNameTexts() {
    return {
        // The messenger's region combo: its first entry, and the four groups that, with it,
        // name the regions 1-4.
        {1050901, "All"},
        {1050948, "North"},
        {1050949, "South"},
        {1050950, "East"},
        {1050951, "West"},
        // The guide quest's search of the world map's people: one the sample's meadow lists.
        {1180015, "Pedlar"},
        // Kept by start-up beside the game's name.
        {1132041, "Vardelune Mall"},
    };
}

}  // namespace fixture
