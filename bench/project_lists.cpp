// The project's sprite lookup in a full list of 300 names (a hit on the last entry and a miss),
// beside a plain comparison of the same names, with the allocations per lookup counted; and the
// load and bind of the sample login scenery.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "support/MotionWriter.h"
#include "support/SampleProject.h"
#include "support/ScopedCwd.h"
#include "world/jProject.h"

namespace {
std::atomic<uint64_t> g_allocs{0};
}

// The replacements pair malloc with free; the compiler cannot see that they belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t n) {
    ++g_allocs;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

std::u16string Name(int i) {
    const std::string s = "Object_Sprite_Name_" + std::to_string(i) + ".spr";
    return std::u16string(s.begin(), s.end());
}

// A project whose object sprite list holds 300 sprites, loaded from a scratch folder.
struct FullList {
    fixture::ScopedCwd cwd{"vdbenchlist"};
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    FullList() {
        project->m_DataFolder = u"./";
        const auto sprite = fixture::SimpleSprite(1);
        for (int i = 0; i < 300; ++i) {
            const std::u16string n = Name(i);
            cwd.Dir().Write(std::string(n.begin(), n.end()), sprite);
        }
        plat::fs::InvalidateCache();
        for (int i = 0; i < 300; ++i) project->LoadObjectSpriteData(Name(i).c_str());
    }
};

FullList& List() {
    static FullList list;
    return list;
}

void FindLastOfFullList(benchmark::State& state) {
    jProject& p = *List().project;
    if (p.ObjectSpriteDataListCount != 300) state.SkipWithError("the list did not fill");
    const std::u16string last = u"OBJECT_sprite_name_299.SPR", missing = u"not_there.spr";
    const std::u16string& name = state.range(0) ? last : missing;
    const uint64_t before = g_allocs.load();
    for (auto _ : state) benchmark::DoNotOptimize(p.FindObjectSprite(name.c_str()));
    state.counters["allocs_per_lookup"] =
        benchmark::Counter(static_cast<double>(g_allocs.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(FindLastOfFullList)->Arg(1)->Arg(0);

// Baseline: an exact comparison of the request with the same 300 stored names.
void ExactCompareOf300Names(benchmark::State& state) {
    std::vector<std::u16string> names;
    for (int i = 0; i < 300; ++i) names.push_back(Name(i));
    const std::u16string missing = u"not_there.spr";
    for (auto _ : state) {
        int found = -1;
        for (int i = 0; i < 300; ++i)
            if (names[static_cast<size_t>(i)] == missing) found = i;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(ExactCompareOf300Names);

// The sample login scenery: read, stage files, binding, map, placement.
void LoadAndBindLoginProject(benchmark::State& state) {
    fixture::ScopedCwd cwd("vdbenchlogin");
    if (!fixture::WriteSampleProjects(cwd.Path())) state.SkipWithError("no sample data");
    plat::fs::InvalidateCache();
    auto project = std::make_unique<jProject>();
    project->m_DataFolder = u".";
    for (auto _ : state)
        if (!project->LoadProject(u"./Data/Project/login.prj")) state.SkipWithError("login.prj did not load");
}
BENCHMARK(LoadAndBindLoginProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
