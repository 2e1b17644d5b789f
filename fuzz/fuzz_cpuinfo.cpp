// The /proc/cpuinfo and /proc/meminfo parsers of the system report over arbitrary text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/SystemInfo.h"

// Runs the same text through both parsers and aborts when a parsed fact leaves its range. The text
// is a view without a terminating zero, so the parsers must stop at its length.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    sysinfo::CpuFacts cpu = sysinfo::ParseCpuInfo(text);
    if (cpu.mhz < 0 || cpu.name.size() > 256) std::abort();
    sysinfo::MemoryFacts mem = sysinfo::ParseMemInfo(text);
    // Must hold for missing or absurd fields too, such as a total with no available line.
    if (mem.load > 100 || mem.availPhys > mem.totalPhys) std::abort();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto add = [&](const std::string& s) { out->emplace_back(s.begin(), s.end()); };
    add("processor\t: 0\ncpu family\t: 6\nmodel\t\t: 158\nmodel name\t: X\nstepping\t: 10\ncpu MHz\t\t: 3400.000\n\n"
        "processor\t: 1\n");
    add("MemTotal: 16000000 kB\nMemAvailable: 8000000 kB\nVmallocTotal: 34359738367 kB\nVmallocUsed: 1 kB\n");
    // Both numbers are too long for 64 bits, and the lines after them have an empty key or nothing
    // at all.
    add("cpu MHz: 99999999999999999999999\nMemTotal: 99999999999999999999 kB\n:::\n\n\n");
}
