#include "support/SampleChatRoomTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleChatRoomTexts() {
    return {
        // The room's settings taken, and refused.
        {1043025, "Room settings saved."},
        {1043024, "Settings not saved."},
    };
}

}  // namespace fixture
