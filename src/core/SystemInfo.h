#pragma once
// What the system report reads of this machine: /proc (cpuinfo, meminfo, the processes'
// comm files), uname, and SDL's display and audio device names. The /proc folder can be
// pointed elsewhere so that tests read figures of their own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sysinfo {

struct CpuFacts {
    std::string name;        // "model name"
    std::string identifier;  // "x86 Family f Model m Stepping s"
    int mhz = 0;             // "cpu MHz", whole megahertz
};
// The first processor's block of a /proc/cpuinfo text; missing fields stay empty or 0.
CpuFacts ParseCpuInfo(std::string_view text);

struct MemoryFacts {
    uint32_t load = 0;  // per cent in use
    uint32_t totalPhys = 0, availPhys = 0, totalVirtual = 0, availVirtual = 0;  // bytes, 32-bit saturated
};
// MemTotal, MemAvailable, VmallocTotal and VmallocUsed of a /proc/meminfo text.
MemoryFacts ParseMemInfo(std::string_view text);

void SetProcRoot(std::string root);  // "/proc" by default
const std::string& ProcRoot();
std::optional<std::string> ReadProcFile(std::string_view name);  // whole file, capped at 1 MB
// The comm names of the running processes in folder order; none when /proc cannot be read.
std::optional<std::vector<std::string>> ProcessNames();

std::string OsName();  // "<sysname> <release>"
// The primary display's name, when a video driver runs.
std::optional<std::string> PrimaryDisplayName();
struct AudioFacts {
    std::string name;
    uint32_t formats = 0;  // the one WAVE_FORMAT_* bit of the device's preferred format, 0 unknown
};
std::optional<AudioFacts> AudioDevice0();

}  // namespace sysinfo
