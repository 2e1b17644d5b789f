#pragma once
// The frame-copy baselines of the frame benchmarks: a memcpy of one 1024 x 768 x 2 frame.
// The hot copy copies the same bytes again and again, which after the first run come from the
// cache; the cold copy rotates over frames whose bytes together pass twice the last-level
// cache, so that every copy reads its source from memory and writes lines that are not in the
// cache, as a frame that was presented and is drawn again does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace benchframe {

constexpr size_t kFrameBytes = 1024 * 768 * 2;

// The largest data cache of the processor in bytes. The kernel's list of caches is read first:
// under a hypervisor sysconf may give a multiple of the real size (384 MB for 32 MB here).
inline size_t LastLevelCacheBytes() {
    size_t best = 0;
    for (int i = 0; i < 8; ++i) {
        const std::string dir = "/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(i) + "/";
        std::FILE* f = std::fopen((dir + "type").c_str(), "r");
        if (!f) break;
        char type[32] = {};
        const bool isData = std::fscanf(f, "%31s", type) == 1 && std::strcmp(type, "Instruction") != 0;
        std::fclose(f);
        f = std::fopen((dir + "size").c_str(), "r");
        if (!f) continue;
        unsigned long long n = 0;
        char unit = 0;
        if (isData && std::fscanf(f, "%llu%c", &n, &unit) >= 1) {
            const size_t bytes = unit == 'K' ? n << 10 : unit == 'M' ? n << 20 : unit == 'G' ? n << 30 : n;
            best = std::max(best, bytes);
        }
        std::fclose(f);
    }
#ifdef _SC_LEVEL3_CACHE_SIZE
    if (best == 0) {
        const long l3 = sysconf(_SC_LEVEL3_CACHE_SIZE), l2 = sysconf(_SC_LEVEL2_CACHE_SIZE);
        best = static_cast<size_t>(std::max({l3, l2, 0L}));
    }
#endif
    constexpr size_t kFallback = size_t{32} << 20, kMost = size_t{512} << 20;
    return best == 0 ? kFallback : std::min(best, kMost);
}

// Frame pairs (source and destination) whose bytes pass twice the last-level cache.
class ColdFrames {
public:
    ColdFrames() {
        const size_t pairs = std::max<size_t>(8, (2 * LastLevelCacheBytes()) / (2 * kFrameBytes) + 1);
        // Written once, so that every page is mapped before anything is timed.
        m_from.assign(pairs * kFrameBytes, 1);
        m_to.assign(pairs * kFrameBytes, 2);
    }
    size_t Pairs() const { return m_from.size() / kFrameBytes; }
    size_t Bytes() const { return m_from.size() + m_to.size(); }
    // Copies the next frame of the rotation.
    void CopyNext() {
        const size_t at = m_next * kFrameBytes;
        std::memcpy(m_to.data() + at, m_from.data() + at, kFrameBytes);
        benchmark::ClobberMemory();
        m_next = m_next + 1 == Pairs() ? 0 : m_next + 1;
    }

private:
    std::vector<uint8_t> m_from, m_to;
    size_t m_next = 0;
};

// The hot copy: the same frame again and again.
inline void HotFrameCopy(benchmark::State& st) {
    std::vector<uint8_t> from(kFrameBytes, 1), to(kFrameBytes);
    for (auto _ : st) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(kFrameBytes));
}

// The cold copy: each iteration the next frame of a rotation past the cache.
inline void ColdFrameCopy(benchmark::State& st) {
    ColdFrames frames;
    // One whole rotation first, so that the first timed copies miss as the later ones do.
    for (size_t i = 0; i < frames.Pairs(); ++i) frames.CopyNext();
    for (auto _ : st) frames.CopyNext();
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * static_cast<int64_t>(kFrameBytes));
    st.counters["rotation_mb"] = static_cast<double>(frames.Bytes()) / (1 << 20);
    st.counters["cache_mb"] = static_cast<double>(LastLevelCacheBytes()) / (1 << 20);
}

// The processor time of one copy in ms, hot or cold, for benchmarks that report the baseline
// beside their own figure rather than as a benchmark of its own: taken as the copy's own
// benchmark takes it (BM_MemcpyOneFrame's CPU time), the calling thread's processor time over
// copies that run for at least kCopyRunSeconds, divided by their count, so that a row's ratio
// and the standalone copy's compare like with like. (A median of 15 single copies read 15%
// below the standalone copy in half the runs and with it in the others.)
inline double FrameCopyMs(bool cold) {
    constexpr double kCopyRunSeconds = 0.2;
    auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    static std::vector<uint8_t> from(kFrameBytes, 1), to(kFrameBytes);
    ColdFrames* frames = nullptr;
    if (cold) {
        static ColdFrames kept;  // made once for the process: a rotation is large
        frames = &kept;
    }
    auto copy = [&] {
        if (frames) {
            frames->CopyNext();
        } else {
            std::memcpy(to.data(), from.data(), from.size());
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
    };
    // One whole rotation first (the hot copy: one copy), so that the timed copies find the
    // caches as the later ones do.
    for (size_t i = 0; i < (frames ? frames->Pairs() : 1); ++i) copy();
    const double start = cpu();
    double now = start;
    long copies = 0;
    for (; now - start < kCopyRunSeconds; now = cpu()) {
        for (int i = 0; i < 16; ++i) copy();
        copies += 16;
    }
    return (now - start) * 1e3 / static_cast<double>(copies);
}

}  // namespace benchframe
