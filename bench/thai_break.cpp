// Thai word breaking of a 1 KB text with the sample word list, counting the allocations
// made while breaking (there should be none); beside it a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/ThaiWordBreak.h"
#include "support/ThaiDictWriter.h"

namespace {
// Every replaced allocation adds one here, so a benchmark takes the difference of two readings to
// count the allocations between them.
std::atomic<uint64_t> g_allocs{0};
}

// Asking for one byte when n is 0 keeps a null from malloc meaning failure only, since malloc(0)
// may return null.
void* operator new(size_t n) {
    ++g_allocs;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

// Repeats the sample words with a space after each fifth and a Latin insert after each
// seventeenth. The loop may overshoot, so the final resize cuts to exactly 1024 bytes, even inside
// a word.
std::string KilobyteText() {
    const std::vector<std::string> words = fixture::SampleThaiWords();
    std::string t;
    for (size_t i = 0; t.size() < 1024; ++i) {
        t += words[i % words.size()];
        if (i % 5 == 4) t += " ";
        if (i % 17 == 16) t += "(abc) ";
    }
    t.resize(1024);
    return t;
}

void BreakKilobyte(benchmark::State& state) {
    const std::vector<uint8_t> dict = fixture::ThaiDictFile(fixture::SampleThaiWords());
    LoadThaiDictionaryImage(dict.data(), dict.size());
    const std::string text = KilobyteText();
    std::vector<uint8_t> out(1025);
    // Read after the dictionary, the text and the output buffer exist, so their allocations stay
    // out of the count.
    const uint64_t before = g_allocs.load();
    int n = 0;
    for (auto _ : state) {
        n = ThaiWordBreak(text.data(), static_cast<int>(text.size()), out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    // This is the total over all iterations, not an average, so even one allocation in the whole
    // run shows.
    state.counters["allocs"] = static_cast<double>(g_allocs.load() - before);
    state.counters["segments"] = n;
}

void CopyKilobyte(benchmark::State& state) {
    const std::string text = KilobyteText();
    std::vector<uint8_t> out(1025);
    for (auto _ : state) {
        std::memcpy(out.data(), text.data(), text.size());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BreakKilobyte)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyKilobyte)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
