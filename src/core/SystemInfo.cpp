/*
 * Gathers facts about the processor, memory, processes, system, display and first audio device.
 * ParseCpuInfo and ParseMemInfo work purely on text they are given; ReadProcFile fetches such text
 * from below the root that SetProcRoot sets, and ProcessNames uses it for each process. Where a
 * source cannot be read, the optional results are empty. The display and audio queries need the
 * matching SDL subsystem to be initialised first.
 */
#include "core/SystemInfo.h"

#include <SDL.h>
#include <dirent.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <mutex>

namespace sysinfo {

namespace {

constexpr size_t kMaxProcFile = 1 << 20;

std::mutex g_rootLock;
std::string g_procRoot = "/proc";

// The result is a view into the caller's text and lives no longer than that text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Decimal digits at the start of s, saturated; false when there are none.
bool LeadingNumber(std::string_view s, uint64_t& out) {
    s = Trim(s);
    out = 0;
    size_t i = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        uint64_t d = static_cast<uint64_t>(s[i] - '0');
        // The test comes before the multiplication, so a number that is too long sticks at
        // UINT64_MAX instead of wrapping round.
        out = out > (UINT64_MAX - d) / 10 ? UINT64_MAX : out * 10 + d;
    }
    return i > 0;
}

// "key : value" lines; calls fn(key, value) for each until fn returns false.
template <typename Fn>
void ForEachField(std::string_view text, Fn fn) {
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // The split is at the first colon, so later ones stay in the value. A line without a colon
        // is passed on with an empty key.
        size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
            if (!fn(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)))) return;
        } else if (!fn(std::string_view(), Trim(line))) {
            return;
        }
        // Ends the loop after a last line that has no newline. Text that does end in a newline
        // yields one more, empty, line first.
        if (end == text.size()) break;
    }
}

uint32_t Saturate(uint64_t v) { return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(v); }

uint64_t KiB(uint64_t kib) { return kib > UINT64_MAX / 1024 ? UINT64_MAX : kib * 1024; }

}  // namespace

// Describes the first processor block only, since the callback ends the scan where the next one
// begins.
CpuFacts ParseCpuInfo(std::string_view text) {
    CpuFacts f;
    uint64_t family = 0, model = 0, stepping = 0;
    bool seenProcessor = false, any = false;
    ForEachField(text, [&](std::string_view key, std::string_view value) {
        // Blank lines ahead of the first field are skipped, because any is still false there.
        if (key.empty() && value.empty()) return !any;  // a blank line ends the first block
        if (key == "processor") {
            // A second "processor" line also ends the block, should no blank line stand between
            // the two.
            if (seenProcessor) return false;
            seenProcessor = true;
        }
        any = true;
        // LeadingNumber stops at the first character that is not a digit, so a "cpu MHz" of
        // 2893.202 is stored as 2893.
        uint64_t n = 0;
        if (key == "model name" && f.name.empty()) f.name = std::string(value.substr(0, 256));
        else if (key == "cpu MHz" && LeadingNumber(value, n)) f.mhz = n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(n);
        else if (key == "cpu family" && LeadingNumber(value, n)) family = n;
        else if (key == "model" && LeadingNumber(value, n)) model = n;
        else if (key == "stepping" && LeadingNumber(value, n)) stepping = n;
        return true;
    });
    // Without any field the identifier is left alone; a number that was missing or unreadable is
    // printed as 0.
    if (any)
        f.identifier = "x86 Family " + std::to_string(Saturate(family)) + " Model " + std::to_string(Saturate(model)) +
                       " Stepping " + std::to_string(Saturate(stepping));
    return f;
}

MemoryFacts ParseMemInfo(std::string_view text) {
    uint64_t total = 0, avail = 0, vTotal = 0, vUsed = 0;
    ForEachField(text, [&](std::string_view key, std::string_view value) {
        uint64_t n = 0;
        // A line without a number is passed over and the scan goes on.
        if (!LeadingNumber(value, n)) return true;
        if (key == "MemTotal") total = KiB(n);
        else if (key == "MemAvailable") avail = KiB(n);
        else if (key == "VmallocTotal") vTotal = KiB(n);
        else if (key == "VmallocUsed") vUsed = KiB(n);
        return true;
    });
    MemoryFacts m;
    // Both clamps keep the subtractions below from wrapping round when the figures contradict each
    // other.
    if (avail > total) avail = total;
    if (vUsed > vTotal) vUsed = vTotal;
    // The product is formed in 128 bits because a saturated total times 100 would overflow 64. A
    // total of 8000 with 2000 available gives 75; a total of 0 gives 0 and avoids the division.
    m.load = total ? static_cast<uint32_t>(static_cast<unsigned __int128>(total - avail) * 100 / total) : 0;
    if (m.load > 100) m.load = 100;
    // The load is worked out before this from the full figures, as Saturate caps each size at
    // 0xFFFFFFFF: 8 GiB is reported as just under 4 GiB.
    m.totalPhys = Saturate(total);
    m.availPhys = Saturate(avail);
    m.totalVirtual = Saturate(vTotal);
    m.availVirtual = Saturate(vTotal - vUsed);
    return m;
}

void SetProcRoot(std::string root) {
    std::lock_guard<std::mutex> lock(g_rootLock);
    g_procRoot = std::move(root);
}

const std::string& ProcRoot() { return g_procRoot; }

// An empty file gives an empty string; only one that cannot be opened gives nullopt.
std::optional<std::string> ReadProcFile(std::string_view name) {
    std::ifstream in(ProcRoot() + "/" + std::string(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::string out;
    char buf[4096];
    // The last read normally falls short and puts the stream in a failed state, but gcount still
    // tells how many bytes arrived, so the tail is kept.
    while (out.size() < kMaxProcFile && in.read(buf, sizeof buf).gcount() > 0)
        out.append(buf, static_cast<size_t>(in.gcount()));
    if (out.size() > kMaxProcFile) out.resize(kMaxProcFile);
    return out;
}

std::optional<std::vector<std::string>> ProcessNames() {
    DIR* d = opendir(ProcRoot().c_str());
    if (!d) return std::nullopt;
    std::vector<std::string> names;
    while (dirent* e = readdir(d)) {
        std::string_view n(e->d_name);
        // Process folders have purely numeric names; entries such as "meminfo" or ".." are
        // skipped.
        if (n.empty() || n.find_first_not_of("0123456789") != std::string_view::npos) continue;
        auto comm = ReadProcFile(std::string(n) + "/comm");
        if (!comm) continue;  // the process has ended meanwhile
        std::string name = comm->substr(0, 260);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        names.push_back(name);
    }
    closedir(d);
    return names;
}

std::string OsName() {
    utsname u{};
    if (uname(&u) != 0) return "Unknown";
    return std::string(u.sysname) + " " + u.release;
}

std::optional<std::string> PrimaryDisplayName() {
    // SDL cannot list displays before its video part is up, so this is checked first.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetNumVideoDisplays() < 1) return std::nullopt;
    const char* name = SDL_GetDisplayName(0);
    if (!name) return std::nullopt;
    return std::string(name);
}

std::optional<AudioFacts> AudioDevice0() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) || SDL_GetNumAudioDevices(0) < 1) return std::nullopt;
    const char* name = SDL_GetAudioDeviceName(0, 0);
    if (!name) return std::nullopt;
    AudioFacts a;
    a.name = name;
    SDL_AudioSpec spec{};
    // If the format query fails, the device is still returned with its name.
    if (SDL_GetAudioDeviceSpec(0, 0, &spec) == 0) {
        static constexpr int kRates[] = {11025, 22050, 44100, 48000, 96000};
        int bits = SDL_AUDIO_BITSIZE(spec.format);
        // Each rate owns four bits, in which 16-bit samples add 2 and stereo adds 1. For 44100 Hz,
        // 16-bit stereo, r is 2 and the shift is 8 + 2 + 1 = 11, giving 0x800. A format outside
        // the table sets no bit.
        for (int r = 0; r < 5; ++r)
            if (spec.freq == kRates[r] && (spec.channels == 1 || spec.channels == 2) && (bits == 8 || bits == 16))
                a.formats = 1u << (r * 4 + (bits == 16 ? 2 : 0) + (spec.channels == 2 ? 1 : 0));
    }
    return a;
}

}  // namespace sysinfo
