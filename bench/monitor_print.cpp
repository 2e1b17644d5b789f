// The cost every subsystem pays for its developer prints and timers: a CTimer scope (target
// at most 0.5 us) and CMonitorWnd::Print with no window and the log off (at most 1 us),
// beside the clock read and the plain formatting they are made of.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/CMonitorWnd.h"
#include "core/CTimer.h"
#include "platform/Clock.h"

namespace {

void BM_ClockReadBaseline(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(plat::clock::PerfCounter());
        benchmark::DoNotOptimize(plat::clock::Ms());
    }
}
BENCHMARK(BM_ClockReadBaseline);

void BM_TimerScopeNoWindow(benchmark::State& state) {
    g_pMonitorWnd = nullptr;
    for (auto _ : state) {
        CTimer t("FrameMove");
        benchmark::DoNotOptimize(&t);
    }
}
BENCHMARK(BM_TimerScopeNoWindow);

void BM_TimerScopeWithWindow(benchmark::State& state) {
    CMonitorWnd w;
    g_pMonitorWnd = &w;
    for (auto _ : state) {
        CTimer t("FrameMove");
        benchmark::DoNotOptimize(&t);
    }
    g_pMonitorWnd = nullptr;
}
BENCHMARK(BM_TimerScopeWithWindow);

void BM_FormatBaseline(benchmark::State& state) {
    char buf[512];
    for (auto _ : state) {
        std::snprintf(buf, sizeof buf, "Load %s %d", "zKorea/table/item.itm", 42);
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(BM_FormatBaseline);

void BM_PrintNoWindowLogOff(benchmark::State& state) {
    g_pMonitorWnd = nullptr;
    for (auto _ : state) benchmark::DoNotOptimize(CMonitorWnd::Print("Load %s %d", "zKorea/table/item.itm", 42));
}
BENCHMARK(BM_PrintNoWindowLogOff);

}  // namespace

BENCHMARK_MAIN();
