// The chat filter on a 512-byte line against a full word list (30,000 entries, as much as
// the 32,767-byte list holds), and masking a line with three listed words; beside each, the
// plain walk of every list word at every position of the same line.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/TextUtil.h"
#include "core/WordFilter.h"

namespace {

std::string Syllables(std::mt19937& rng, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        s.push_back(static_cast<char>(0xB0 + rng() % 25));
        s.push_back(static_cast<char>(0xA1 + rng() % 94));
    }
    return s;
}

struct Setup {
    std::string line;          // 512 bytes, nothing listed
    std::string listedLine;    // three listed words in it
    std::vector<std::string> words;
    Setup() {
        g_nCodePage = 949;
        std::mt19937 rng(7);
        for (int i = 0; i < kFilterWordCount; ++i) {
            const std::string w = Syllables(rng, 2 + static_cast<int>(rng() % 2));
            std::memcpy(g_aszChatFilterWord[i], w.c_str(), w.size() + 1);
        }
        BuildChatFilterList();
        const std::string list = GetChatFilterList();
        for (size_t p = 0; p < list.size();) {
            const size_t e = list.find('\n', p);
            words.push_back(list.substr(p, e - p));
            p = e + 1;
        }
        while (line.size() < 510) {
            line += "abc def ";
            if (line.size() % 3 == 0) line += "\xC7\xD1 ";
        }
        line.resize(511);
        // Words of one syllable are never listed, so the line holds none.
        listedLine = line.substr(0, 400) + " " + words[10] + " " + words[2000] + " " + words[words.size() - 1];
    }
};
Setup& S() {
    static Setup s;
    return s;
}

bool PlainWalk(const std::vector<std::string>& words, const std::string& text) {
    char norm[kFilterListBytes];
    NormalizeFilterText(text.c_str(), false, norm, sizeof norm);
    const size_t n = std::strlen(norm);
    for (const std::string& w : words)
        for (size_t p = 0; p + 1 < n; p += (static_cast<uint8_t>(norm[p]) & 0x80) ? 2 : 1)
            if (n - p >= w.size() && std::memcmp(norm + p, w.data(), w.size()) == 0) return true;
    return false;
}

void ContainsChatLine(benchmark::State& state) {
    Setup& s = S();
    for (auto _ : state) benchmark::DoNotOptimize(ContainsChatFilterWord(s.line.c_str()));
    state.SetLabel(std::to_string(s.words.size()) + " listed words");
}

void PlainWalkChatLine(benchmark::State& state) {
    Setup& s = S();
    for (auto _ : state) benchmark::DoNotOptimize(PlainWalk(s.words, s.line));
}

void ContainsChatLineW(benchmark::State& state) {
    Setup& s = S();
    char16_t wide[600];
    AnsiToWide(wide, s.line.c_str(), 949, 600);
    for (auto _ : state) benchmark::DoNotOptimize(ContainsChatFilterWordW(wide));
}

void MaskThreeWords(benchmark::State& state) {
    Setup& s = S();
    std::vector<char> buf(1024);
    for (auto _ : state) {
        std::memcpy(buf.data(), s.listedLine.c_str(), s.listedLine.size() + 1);
        benchmark::DoNotOptimize(MaskChatFilterWords(buf.data(), 1024));
    }
}

}  // namespace

BENCHMARK(ContainsChatLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainWalkChatLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(ContainsChatLineW)->Unit(benchmark::kMicrosecond);
BENCHMARK(MaskThreeWords)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
