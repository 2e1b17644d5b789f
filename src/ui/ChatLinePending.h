#pragma once
// Stand-ins for what the chat line reads and calls in folders not built yet; each group names
// the folder that replaces it. The least behaviour: values tests set, calls that are recorded.
#include <cstdint>

struct ChatLineWorldPending {
    // TODO(protocol): the field server's chat-ban status byte and the ban's end time (a
    // 32-bit time value).
    uint8_t byChatBanStatus = 0;
    int32_t nChatBanEndTime = 0;

    // TODO(objects): the local player object's event state and side, and the two motion test
    // values the game-master commands set.
    int nEventState = 0;
    uint8_t byEventSide = 0;
    int nMotionTimeTest = 0;
    int nMotionFrameTest = 0;
};
extern ChatLineWorldPending g_ChatLineWorld;

