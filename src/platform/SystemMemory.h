#pragma once
// The machine's memory figures, in 64 bits.
#include <cstdint>
#include <string_view>

namespace plat::sys {

struct MemoryFigures {
    uint64_t totalPhys = 0;  // bytes
    uint64_t availPhys = 0;  // bytes
    uint32_t load = 0;       // percent of physical memory in use
};

// Reads /proc/meminfo; false when it cannot be read.
bool ReadMemoryFigures(MemoryFigures& out);
// Parses the text of /proc/meminfo ("MemTotal:", "MemAvailable:" in kB; without MemAvailable
// the free, buffer and cache figures are added); false without a total.
bool ParseMemInfo(std::string_view text, MemoryFigures& out);

}  // namespace plat::sys
