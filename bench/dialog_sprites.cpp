// The in-game dialogs' sprite start-up over the sample folder: every slot file of the dialogs,
// the messenger, the skill icons and the quest windows (840-odd small sprites) read, decoded and
// made into textures. The target is at most 0.5 s for the whole load; the baseline reads the
// same files' bytes without decoding them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "tables/PathTables.h"
#include "core/ResourceConfig.h"
#include "media/SkillList.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "support/SampleData.h"
#include "support/ScopedCwd.h"
#include "support/TestDisplay.h"
#include "tables/TblClasses.h"
#include "ui/DialogSprites.h"

namespace {

struct Folder {
    Folder() {
        ok = display.Ready() && fixture::WriteSampleData(cwd.Path());
        if (!ok) return;
        g_pResourceCfg = new CResourceCfg(kResourceCfgPath);
        g_pResourceCfg->CheckResourcePaths();
        LoadPathTables();
        g_pSpritePackList = new jSpritePackList;
        ok = g_pResourcePathTbl != nullptr;
    }
    fixture::ScopedCwd cwd{"benchsprites"};
    fixture::TestDisplay display{320, 240};
    bool ok = false;
};

Folder& TheFolder() {
    static Folder f;
    return f;
}

void ClearSprites() {
    for (jSprite& s : g_GUISprites) s.Clear();
    for (jSprite& s : g_QuestUISprites) s.Clear();
    g_SkillIconSprite.Clear();
}

int LoadedSlots() {
    int n = 0;
    for (jSprite& s : g_GUISprites) n += s.GetFrameCount() > 0;
    for (jSprite& s : g_QuestUISprites) n += s.GetFrameCount() > 0;
    return n;
}

void BM_LoadDialogSprites(benchmark::State& state) {
    if (!TheFolder().ok) return state.SkipWithError("no sample folder");
    for (auto _ : state) {
        state.PauseTiming();
        ClearSprites();
        state.ResumeTiming();
        LoadDialogSprites();
    }
    state.counters["slots"] = LoadedSlots();
    if (LoadedSlots() < 700) state.SkipWithError("the sample folder lacks slot files");
    ClearSprites();
}
BENCHMARK(BM_LoadDialogSprites)->Unit(benchmark::kMillisecond);

void BM_BaselineReadSpriteFiles(benchmark::State& state) {
    if (!TheFolder().ok) return state.SkipWithError("no sample folder");
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(TheFolder().cwd.Path()))
        if (e.is_regular_file() && e.path().extension() == ".spr") files.push_back(e.path());
    std::vector<char> buf(1 << 20);
    for (auto _ : state) {
        size_t total = 0;
        for (const auto& p : files) {
            FILE* f = std::fopen(p.c_str(), "rb");
            if (!f) continue;
            total += std::fread(buf.data(), 1, buf.size(), f);
            std::fclose(f);
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_BaselineReadSpriteFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
