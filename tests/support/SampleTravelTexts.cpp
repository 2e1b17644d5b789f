#include "support/SampleTravelTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleTravelTexts() {
    return {{300202, "Travel to the first town"},
            {1100119, "Travel to the first town for 1,000 gold?"},
            {1100031, "Not enough money for the trip."},
            // The warps' refusal while the player is busy, which the trade window also shows
            // among its opening lines: worded for both.
            {1010144, "No travel while busy."},
            // The field server's refusal of a warp (its warp reply with another result than 1).
            {1010199, "You cannot go there."}};
}

}  // namespace fixture
