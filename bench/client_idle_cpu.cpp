// Processor time of the headless client idling on the sample data: the share of one core it
// uses while it waits with nothing to do (the message loop sleeps between frame steps and
// frames are presented at a virtual 60 Hz). The counter "cpu_percent" is the figure; the
// busy-loop baseline beside it is what a spinning loop costs on the same machine (100%).
#include <benchmark/benchmark.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/SampleData.h"

namespace {

using namespace std::chrono_literals;

// utime + stime of a process, in clock ticks.
double CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; rest >> field; ++i) {  // field 3 is the state
        if (i == 14) utime = std::stod(field);
        if (i == 15) {
            stime = std::stod(field);
            break;
        }
    }
    return utime + stime;
}

void BM_HeadlessClientIdle(benchmark::State& state) {
    fixture::FixtureDir dir("benchidle");
    if (!fixture::WriteSampleData(dir.Path())) {
        state.SkipWithError("cannot write the sample data");
        return;
    }
    fixture::ClientProcess client;
    std::string why;
    if (!client.Start(dir.Path(), {"KOREA", "127.0.0.1", "10000", "BAT", "--headless"},
                      {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"},
                       {"VD_HEADLESS_LOG_FROM_START", "1"}, {"ASAN_OPTIONS", "detect_leaks=0"}},
                      &why) ||
        !client.WaitForLog("[Data Init End]", 120s)) {
        state.SkipWithError(("the client did not start: " + why + client.Output()).c_str());
        return;
    }
    std::this_thread::sleep_for(1s);  // past the start-up work
    const double hz = static_cast<double>(sysconf(_SC_CLK_TCK));
    double percent = 0.0;
    for (auto _ : state) {
        const double t0 = CpuTicks(client.Pid());
        const auto w0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(3s);
        const double t1 = CpuTicks(client.Pid());
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        percent = 100.0 * (t1 - t0) / hz / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent"] = percent;
    client.Signal(SIGTERM);
    int code = -1;
    client.WaitEnd(30s, &code);
}
BENCHMARK(BM_HeadlessClientIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A loop that never sleeps, measured the same way: 100% of a core.
void BM_SpinningBaseline(benchmark::State& state) {
    for (auto _ : state) {
        const auto w0 = std::chrono::steady_clock::now();
        std::clock_t c0 = std::clock();
        volatile uint64_t n = 0;
        while (std::chrono::steady_clock::now() - w0 < 500ms) n = n + 1;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        state.counters["cpu_percent"] = 100.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC / wall;
        state.SetIterationTime(wall);
    }
}
BENCHMARK(BM_SpinningBaseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
