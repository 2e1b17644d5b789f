/*
 * Judges one chat line from the caller's state and reports through the optional notice callback;
 * it reads dwLastSend but never writes it.
 */
#include "gui/ChatFlood.h"

namespace {
constexpr uint32_t kFastLineMs = 600;
constexpr uint32_t kMuteMs = 60000;
constexpr int kMuteAt = 5;
}  // namespace

bool ChatFloodAllows(ChatFloodState& s, uint32_t now, void (*notice)(FloodNotice, void*), void* context) {
    auto tell = [&](FloodNotice n) {
        if (notice) notice(n, context);
    };
    if (s.bMuted) {
        // Unsigned subtraction survives the clock's wrap: start 0xFFFFFF00 and now 100 give 356
        // ms. Refused lines leave dwMuteStart alone, so they don't prolong the mute.
        if (now - s.dwMuteStart <= kMuteMs) {
            tell(FloodNotice::Muted);
            return false;
        }
        s.bMuted = false;
        s.nFastLines = 0;
    }
    if (now - s.dwLastSend < kFastLineMs) {
        ++s.nFastLines;
        tell(FloodNotice::FastLine);
    }
    if (s.nFastLines >= kMuteAt) {
        tell(FloodNotice::Muted);
        s.bMuted = true;
        s.dwMuteStart = now;
        return false;
    }
    return true;
}
