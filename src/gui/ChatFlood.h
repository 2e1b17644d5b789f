#pragma once
// Flood control of the chat lines: a line sent less than 600 ms after the previous send is a
// fast line; the fifth fast line mutes the sender for 60,000 ms. Slow lines never lower the
// count; only the end of a mute resets it.
#include <cstdint>

struct ChatFloodState {
    uint32_t dwLastSend = 0;
    uint32_t dwMuteStart = 0;
    bool bMuted = false;
    int32_t nFastLines = 0;
};

enum class FloodNotice { None, FastLine, Muted };

// Judges a line at now; true when it may be sent (the caller records the send time). notice
// receives what to tell the sender: a fast line that may still go, or the mute (the line is
// refused then); both can come for one line (fast, then muted).
bool ChatFloodAllows(ChatFloodState& state, uint32_t now, void (*notice)(FloodNotice, void*), void* context);
