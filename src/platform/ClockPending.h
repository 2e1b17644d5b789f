#pragma once
// TODO(platform): the platform clock replaces this.
#include <cstdint>
#include <functional>

namespace plat::clock {
uint32_t Ms();      // timeGetTime: milliseconds, wraps at 2^32
uint32_t TickMs();  // GetTickCount
int64_t PerfCounter();
int64_t PerfFrequency();  // 0 = no high-resolution counter
void Sleep(uint32_t ms);  // 0 yields

// Tests drive time by hand: every reading comes from these functions while set.
struct Source {
    std::function<uint32_t()> ms;
    std::function<int64_t()> perfCounter;
    int64_t perfFrequency = 0;
    std::function<void(uint32_t)> sleep;
};
void SetSource(Source s);
void ResetSource();
}  // namespace plat::clock
