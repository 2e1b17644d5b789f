// Wide-to-narrow and narrow-to-wide conversion of short texts, as every text draw and
// measurement does, per code page of the editions.
#include <benchmark/benchmark.h>

#include <string>

#include "core/TextUtil.h"
#include "platform/CodePage.h"

namespace {

struct PageText {
    int cp;
    const char16_t* text;
};

const PageText kTexts[] = {
    {949, u"\uC548\uB155\uD558\uC138\uC694 \uAC8C\uC784 \uC138\uACC4"},
    {936, u"\u6B22\u8FCE\u6765\u5230\u6E38\u620F\u4E16\u754C"},
    {950, u"\u6B61\u8FCE\u4F86\u5230\u904A\u6232\u4E16\u754C"},
    {874, u"\u0E22\u0E34\u0E19\u0E14\u0E35\u0E15\u0E49\u0E2D\u0E19\u0E23\u0E31\u0E1A"},
    {1258, u"Ch\u00E0o m\u01B0\u0300ng ba\u0323n"},
    {65001, u"\uD55C\uAE00 \u4E2D\u6587 \u0E44\u0E17\u0E22"},
};

void WideToNarrow(benchmark::State& state) {
    const PageText& t = kTexts[state.range(0)];
    char out[512];
    WideToAnsi(out, t.text, t.cp, sizeof out);  // tables built outside the timing
    for (auto _ : state) {
        benchmark::DoNotOptimize(WideToAnsi(out, t.text, t.cp, sizeof out));
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(t.cp));
}

void NarrowToWide(benchmark::State& state) {
    const PageText& t = kTexts[state.range(0)];
    char narrow[512];
    WideToAnsi(narrow, t.text, t.cp, sizeof narrow);
    char16_t out[512];
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnsiToWide(out, narrow, t.cp, 512));
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(t.cp));
}

void BuildTables(benchmark::State& state) {
    // The one-time cost lands on the first conversion of a page; shown for the record.
    for (auto _ : state) {
        char out[8];
        benchmark::DoNotOptimize(plat::text::ToMb(949, u"a", 1, out, 8));
    }
}

}  // namespace

BENCHMARK(WideToNarrow)->DenseRange(0, 5);
BENCHMARK(NarrowToWide)->DenseRange(0, 5);
BENCHMARK(BuildTables);
BENCHMARK_MAIN();
