#pragma once
// The display's refresh as presentation sees it. A frame presented before the next refresh
// waits for it, as a device presenting at the display's interval does; a frame presented late
// is shown at once, and the refresh times restart from it when a whole refresh was missed, so
// a late frame never makes the next one wait a second refresh.
#include <cstdint>
#include <functional>
#include <mutex>

namespace plat::win {

class RefreshClock {
public:
    using Nanos = int64_t;
    // Both functions default to the steady clock and a real sleep.
    explicit RefreshClock(std::function<Nanos()> now = {}, std::function<void(Nanos until)> sleepUntil = {});

    void SetRate(int hz);  // a rate outside 1..1000 means 60
    Nanos Period() const;
    // Waits for the refresh that follows the previous presentation; the refresh time used.
    Nanos WaitNext();
    // Time until a frame presented now would wait for nothing (0: a refresh is due).
    Nanos UntilNext() const;
    void Reset();

private:
    std::function<Nanos()> m_now;
    std::function<void(Nanos)> m_sleepUntil;
    mutable std::mutex m_mutex;
    Nanos m_period = 0;
    Nanos m_last = -1;  // refresh time of the previous presentation; -1 before the first
};

// The refresh of the client's display. Pacing is off until the client turns it on, so that
// tests drawing many frames in a row are not held to 60 a second.
RefreshClock& DisplayRefresh();
void SetRefreshPacing(bool on);
bool RefreshPacing();
// Called by the device after publishing a frame; returns at once while pacing is off.
void WaitForRefresh();
// Milliseconds (rounded up) until drawing another frame is worth it; 0 while pacing is off.
uint32_t MsUntilRefresh();

}  // namespace plat::win
