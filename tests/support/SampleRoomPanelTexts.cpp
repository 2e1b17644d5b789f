#include "support/SampleRoomPanelTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleRoomPanelTexts() {
    return {
        // The row button asks whether to put that member out of the room.
        {1074365, "Kick"},
        {1140334, " members"},
    };
}

}  // namespace fixture
