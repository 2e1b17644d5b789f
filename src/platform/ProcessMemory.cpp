/*
 * Adds up two counters from /proc/self/status on each call, unless an override kept in
 * process-wide atomics replaces the reading.
 */
#include "platform/ProcessMemory.h"

#include <atomic>
#include <cstdio>
#include <cstring>

namespace plat::sys {

namespace {
std::atomic<bool> g_overridden{false};
std::atomic<uint64_t> g_override{0};
}  // namespace

uint64_t ProcessPrivateBytes() {
    if (g_overridden.load()) return g_override.load();
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    uint64_t kb = 0;
    while (std::fgets(line, sizeof line, f)) {
        unsigned long long v = 0;
        if (std::sscanf(line, "RssAnon: %llu kB", &v) == 1 || std::sscanf(line, "VmSwap: %llu kB", &v) == 1) kb += v;
    }
    std::fclose(f);
    return kb * 1024;
}

void OverrideProcessPrivateBytes(std::optional<uint64_t> bytes) {
    // The number goes in before the flag, so a reader that sees the flag newly set finds it.
    g_override.store(bytes.value_or(0));
    g_overridden.store(bytes.has_value());
}

}  // namespace plat::sys
