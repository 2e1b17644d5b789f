// The field messages of entering a map, each applied through the field message table (decode
// and handler, as the connection hands them on) on the loaded sample stage: the players in
// sight (68) with 200 entries, the monsters of the map (66) with 50 monsters snapped to the
// ground, the ground items (79) with 200 items and every item page (100, 23 KB).
//
// Targets (Release, one core): 68 <= 1 ms, 66 <= 200 us, 79 <= 200 us, 100 <= 50 us.
//
// Each iteration applies one message; what it made (the pool slots it filled, the peers it
// set, the monster pictures it loaded) is undone with the timer paused. Message 100 overwrites
// every page it names, so applying it again leaves the same state and it needs no undo. Besides the framework's time,
// each case times its applies on the thread's CPU clock and reports the median as
// `median_us` beside `target_us`, and `over_target` 1 where a Release run's median misses the
// target (0 elsewhere, and always 0 in a sanitized or unoptimised build, whose speed says
// nothing); a message that did not make what it should fails the case with an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneState.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "media/device/jD3DDevice.h"
#include "net/PeerTable.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_Player.h"
#include "platform/FileSystem.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "support/AvatarPacks.h"
#include "support/GameFraming.h"
#include "support/GroundArt.h"
#include "support/GroundMessages.h"
#include "support/ItemPageMessages.h"
#include "support/PlayerRecordWriter.h"
#include "support/SampleProject.h"
#include "support/ScopedCwd.h"
#include "world/jProject.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A speed check means something only in an optimised build without the sanitizers.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define VD_FIELD_WORLD_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VD_FIELD_WORLD_SANITIZED 1
#endif
#if defined(NDEBUG) && !defined(VD_FIELD_WORLD_SANITIZED)
constexpr bool kCheckTargets = true;
#else
constexpr bool kCheckTargets = false;
#endif

constexpr int32_t kBody = 9000001;
constexpr int kSampleTheme = 1, kSampleStage = 1;
// The sample stage's ground under its monster and items.
constexpr int16_t kGroundY = 640;
constexpr int32_t kSampleMonster = 1000101, kSampleItem = 8820001;

double ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The sample stage loaded with a device, the avatar pack of the players' body and the item
// icon; the game's map numbers those of the stage, so that its handlers take the messages.
struct SampleWorld {
    std::unique_ptr<jD3DDevice> device = std::make_unique<jD3DDevice>();
    std::unique_ptr<fixture::ScopedCwd> cwd = std::make_unique<fixture::ScopedCwd>("vdbenchfieldworld");
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::unique_ptr<fixture::ScopedAvatarPacks> packs;
    std::unique_ptr<fixture::GroundArt> art;
    std::string error;

    SampleWorld() {
        if (!device->Create(nullptr, 64, 48, true)) {
            error = "no device";
            return;
        }
        g_pD3DDevice = device.get();
        if (!fixture::WriteSampleProjects(cwd->Path())) {
            error = "sample data not written";
            return;
        }
        plat::fs::InvalidateCache();
        project->m_DataFolder = u".";
        g_pProject = project.get();
        if (!project->LoadProject(u"./Data/Project/t1_s1.prj") || !project->GetMap()) {
            error = "sample stage not loaded";
            return;
        }
        // After the load, which lets go of the stage's pack pictures.
        packs = std::make_unique<fixture::ScopedAvatarPacks>(
            std::vector<fixture::AvatarPackItem>{{kBody, 65, 0xFC00, 8, 8}});
        art = std::make_unique<fixture::GroundArt>(*project, std::vector<fixture::SolidArt>{{kSampleItem, 0xFFFF00}},
                                                   std::vector<fixture::SolidArt>{});
        if (!packs->Ready() || !art->Ready()) {
            error = "art not made";
            return;
        }
        // The item art's folder is the working folder while it lives, and the project reads its
        // monsters' pictures again by their paths: the sample data goes there too.
        if (!fixture::WriteSampleProjects(std::filesystem::current_path())) {
            error = "sample data not written";
            return;
        }
        plat::fs::InvalidateCache();
        g_nCodePage = 1252;
        g_nTheme = g_nFieldTheme = kSampleTheme;
        g_nStage = g_nFieldStage = kSampleStage;
        g_nNextTheme = g_nNextStage = 0;
        g_nMyPlayerIndex = -1;
        g_MyStage.m_pMyPlayer = nullptr;
        g_MyStage.m_bChangingStage = 0;
        g_MyInfoState.m_bLoaded = true;
    }
    ~SampleWorld() {
        g_MyInfoState.m_bLoaded = false;
        g_nTheme = g_nStage = g_nFieldTheme = g_nFieldStage = 0;
        art.reset();
        packs.reset();
        g_pProject = nullptr;
        project.reset();
        cwd.reset();
        g_pD3DDevice = nullptr;
        device.reset();
    }
};

// Made once for every case and run (each case undoes what it made): the runs of a case would
// otherwise load the stage again each time. Taken down by main once the cases have run, while
// everything it undoes is still there (not at exit, after statics it reaches may have gone), so
// that its scratch folders go with it.
SampleWorld*& WorldSlot() {
    static SampleWorld* w = nullptr;
    return w;
}
SampleWorld& World() {
    SampleWorld*& w = WorldSlot();
    if (!w) w = new SampleWorld;
    return *w;
}

// The slots of a pool in use before a message: the undo resets every other slot in use.
template <typename Pool>
struct PoolMark {
    explicit PoolMark(Pool& p) : pool(p) {
        for (auto& o : pool) before.push_back(o.m_bActive);
    }
    int Made() {
        int n = 0;
        size_t i = 0;
        for (auto& o : pool) {
            if (o.m_bActive && !before[i]) ++n;
            ++i;
        }
        return n;
    }
    void Undo() {
        size_t i = 0;
        for (auto& o : pool) {
            if (o.m_bActive && !before[i]) o.Reset();
            ++i;
        }
    }
    Pool& pool;
    std::vector<bool> before;
};

// Applies the packet through the table's row once per iteration and undoes it outside the
// timing; made() must give `want` after each apply.
template <typename Made, typename Undo>
void ApplyEach(benchmark::State& state, int id, const Bytes& packet, double targetUs, int want, Made made,
               Undo undo) {
    std::vector<double> us;
    us.reserve(4096);
    for (auto _ : state) {
        const double t0 = ThreadCpuUs();
        HandleFieldPacket(id, packet.data(), static_cast<int>(packet.size()));
        const double t1 = ThreadCpuUs();
        state.PauseTiming();
        if (us.size() < us.capacity()) us.push_back(t1 - t0);
        const int n = made();
        if (n != want) {
            undo();
            const std::string what = "the message made " + std::to_string(n) + " of " + std::to_string(want) +
                                     " at apply " + std::to_string(us.size());
            state.SkipWithError(what.c_str());
            break;
        }
        undo();
        state.ResumeTiming();
    }
    if (us.empty()) return;
    std::nth_element(us.begin(), us.begin() + us.size() / 2, us.end());
    const double median = us[us.size() / 2];
    state.counters["median_us"] = median;
    state.counters["target_us"] = targetUs;
    state.counters["over_target"] = kCheckTargets && median > targetUs ? 1.0 : 0.0;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * want);
}

// Message 68: 200 players spread over the stage, each with its body.
void PlayersInSight200(benchmark::State& state) {
    SampleWorld& w = World();
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    std::vector<fixture::PlayerSightWriter> entries;
    for (int32_t i = 0; i < 200; ++i) {
        fixture::PlayerSightWriter e;
        e.Id(i).Name("P" + std::to_string(i)).Guild("G" + std::to_string(i % 7));
        e.Pos(static_cast<int16_t>(40 + (i % 20) * 95), kGroundY).Gender(static_cast<uint8_t>(i % 2)).Level(10);
        e.Body(kBody).ShowAll();
        entries.push_back(e);
    }
    const Bytes packet = fixture::GamePacket(68, fixture::PlayerListBody(entries));
    PoolMark players(w.project->m_Players);
    ApplyEach(
        state, 68, packet, 1000.0, 200, [&] { return players.Made(); },
        [&] {
            players.Undo();
            for (int32_t i = 0; i < 200; ++i) ResetPeer(i);
        });
}
BENCHMARK(PlayersInSight200)->Unit(benchmark::kMicrosecond);

// Message 66: 50 walking monsters of the stage's kind on its ground, each snapped.
void MonstersOfMap50(benchmark::State& state) {
    SampleWorld& w = World();
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    std::vector<fixture::MonsterEntry> monsters;
    for (int16_t i = 0; i < 50; ++i) {
        fixture::MonsterEntry m = fixture::SampleMonster();
        m.id = static_cast<int16_t>(100 + i);
        m.x = static_cast<int16_t>(60 + i * 38);
        m.y = static_cast<int16_t>(kGroundY - 4 + i % 5);
        m.serial = static_cast<uint16_t>(i);
        monsters.push_back(m);
    }
    const Bytes packet = fixture::GamePacket(66, fixture::MonsterAllCreateBody(monsters));
    PoolMark pool(w.project->m_Monsters);
    // The first spawn of the kind loads its picture and motion into the project's monster
    // lists; every later one finds them there, so the lists keep the counts of the first apply
    // (a list that grew again would fill and stop the map's monsters).
    jProject& p = *w.project;
    int sprites = -1, motions = -1;
    ApplyEach(state, 66, packet, 200.0, 50,
              [&] {
                  if (sprites < 0) sprites = p.MonsterSpriteDataListCount, motions = p.MonsterMotionDataListCount;
                  const bool kept = p.MonsterSpriteDataListCount == sprites && p.MonsterMotionDataListCount == motions;
                  return kept ? pool.Made() : -1;
              },
              [&] { pool.Undo(); });
}
BENCHMARK(MonstersOfMap50)->Unit(benchmark::kMicrosecond);

// Message 79: 200 items of the sample pack lying on the ground.
void GroundItems200(benchmark::State& state) {
    SampleWorld& w = World();
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    std::vector<fixture::GroundItemEntry> items;
    for (int32_t i = 0; i < 200; ++i) {
        fixture::GroundItemEntry e = fixture::SampleGroundItem();
        e.key = 1 + i;
        e.x = static_cast<int16_t>(20 + (i * 10) % 2000);
        e.extra = 1 + i % 3;
        items.push_back(e);
    }
    const Bytes packet = fixture::GamePacket(79, fixture::GroundItemListBody(items));
    PoolMark pool(w.project->m_Items);
    ApplyEach(state, 79, packet, 200.0, 200, [&] { return pool.Made(); }, [&] { pool.Undo(); });
}
BENCHMARK(GroundItems200)->Unit(benchmark::kMicrosecond);

// Message 100: the sample character's every item page.
void AllItemPages(benchmark::State& state) {
    SampleWorld& w = World();
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    const Bytes packet = fixture::GamePacket(100, fixture::SampleItemPagesBody());
    if (packet.size() != fixture::ItemPageSize(100)) {
        state.SkipWithError("message 100 of the wrong size");
        return;
    }
    // The pages hold the sample's potions once applied: checked after each apply.
    ApplyEach(
        state, 100, packet, 50.0, 1, [&] { return g_MyInfoState.m_aInven[2][0].nItemID == kSampleItem ? 1 : 0; },
        [] {});
    g_MyInfoState.ResetSessionState();
}
BENCHMARK(AllItemPages)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete WorldSlot();
    WorldSlot() = nullptr;
    return 0;
}
