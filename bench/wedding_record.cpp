// --- tutorial and screenshot record ---
// The screenshot record of a 1024 x 768 picture (a 24-bit bitmap's 2,359,350 bytes) read,
// laid out, enciphered and written, beside a memcpy of the same bytes; and the tutorial's area
// check of one update step with the player in its last area, the one tested last.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "features/CTutorial.h"
#include "features/ScreenshotRecord.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr size_t kShotBytes = 54 + 1024 * 768 * 3;

std::filesystem::path ShotPath() {
    return std::filesystem::temp_directory_path() / ("vd_bench_shot_" + std::to_string(::getpid()) + ".bmp");
}

void BM_GrpRecordOfAScreenshot(benchmark::State& state) {
    const std::filesystem::path shot = ShotPath();
    std::vector<uint8_t> bytes(kShotBytes);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31);
    const std::u16string path = plat::fs::PathFromUtf8(shot.string());
    plat::fs::WriteAll(path, bytes);
    const std::u16string chat = u"[Alder] hello there\n[Ysolde] see you at the hall\n";
    for (auto _ : state) WriteScreenshotRecord(path, chat, u"");
    std::filesystem::remove(shot);
    std::filesystem::remove(shot.string() + ".grp");
}
BENCHMARK(BM_GrpRecordOfAScreenshot)->Unit(benchmark::kMillisecond);

void BM_MemcpyOfAScreenshot(benchmark::State& state) {
    std::vector<uint8_t> from(kShotBytes, 7), to(kShotBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(BM_MemcpyOfAScreenshot)->Unit(benchmark::kMillisecond);

void BM_TutorialAreaCheck(benchmark::State& state) {
    jMap map;
    map.SetBounds(RECT{0, 0, 5000, 2000});
    jProject project;
    project.m_pMap = &map;
    g_pProject = &project;
    jObject_MyPlayer me;
    me.SetPos(3400, 1300);  // area 13
    g_MyStage.m_pMyPlayer = &me;
    CTutorial tutorial;
    tutorial.SetupAreas();
    for (auto _ : state) {
        tutorial.CheckAreas();
        benchmark::DoNotOptimize(tutorial.m_nGuideArea);
    }
    g_MyStage.m_pMyPlayer = nullptr;
    project.m_pMap = nullptr;
    g_pProject = nullptr;
}
BENCHMARK(BM_TutorialAreaCheck);

}  // namespace

BENCHMARK_MAIN();
