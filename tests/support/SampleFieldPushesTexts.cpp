#include "support/SampleFieldPushesTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleFieldPushesTexts() {
    // An item's name as the player state announces it (a pick-up names what was taken), and
    // the notice of a pick-up the server refused.
    return {{100040, "You got %s."}, {1074234, "That item is not yours to take."}};
}

}  // namespace fixture
