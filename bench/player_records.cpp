// The player records through the field table into the stage: message 545 with 200 entries for
// 200 players in sight (target 0.3 ms), and message 68 with 200 entries that each create a new
// player (target 2 ms); beside a copy of the same bytes as the baseline.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "net/GameHeader.h"
#include "objects/jObject_Player.h"
#include "protocol/FieldMessageTable.h"
#include "stage/MyStage.h"
#include "support/AvatarPacks.h"
#include "support/PlayerRecordWriter.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int32_t kBody = 9000001;

// Puts a project and a map behind the global g_pProject and builds both packets once, so that the
// timed loops send finished bytes. The destructor clears the pointers before the members they
// refer to go away.
struct World {
    fixture::ScopedAvatarPacks packs{{{kBody, 65, 0xFC00}}};
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::vector<uint8_t> list, states;

    World() {
        map.SetBounds(RECT{0, 0, 8000, 4000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nCodePage = 1252;
        g_nMyPlayerIndex = 7;
        std::vector<fixture::PlayerSightWriter> entries;
        // The ids run from 1000 to 1199, clear of the local index 7. The last x is 40 * 199 =
        // 7960, which fits an int16_t and lies inside the map's width of 8000.
        for (int32_t i = 0; i < 200; ++i) {
            fixture::PlayerSightWriter e;
            e.Id(1000 + i).Name("Player").Guild("Guild").Pos(static_cast<int16_t>(40 * i), 500).Gender(1).Body(kBody);
            e.ShowAll().Pet(9210051, "Pip", 2, 1, 1, 0).Doll(9232111, "Doll", 1, 1, 1).ShopTitle("Shop");
            entries.push_back(e);
        }
        list = Packet(68, fixture::PlayerListBody(entries));
        // A count of 4 bytes, then 200 entries of 156, makes 31204 bytes. The buffer starts
        // zeroed, so the 11 characters copied below without a terminator are followed by zero
        // bytes.
        std::vector<uint8_t> body(4 + 200 * 156, 0);
        const int32_t count = 200;
        std::memcpy(body.data(), &count, 4);
        for (int32_t i = 0; i < 200; ++i) {
            uint8_t* e = body.data() + 4 + i * 156;
            const int32_t id = 1000 + i, soul = 8843801, title = 3;
            std::memcpy(e, &id, 4);
            std::memcpy(e + 4, "Hello there", 11);
            std::memcpy(e + 68, &soul, 4);
            std::memcpy(e + 152, &title, 4);
        }
        states = Packet(545, body);
    }
    ~World() {
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    // The header takes 12 bytes and the size given to it includes them: the state list comes to
    // 31216. The size is cast to 16 bits, so a packet has to stay below 65536 bytes.
    static std::vector<uint8_t> Packet(uint16_t id, const std::vector<uint8_t>& body) {
        std::vector<uint8_t> p(12 + body.size());
        WriteGameHeader(p.data(), kGameMagic, id, static_cast<uint16_t>(p.size()), 0);
        std::memcpy(p.data() + 12, body.data(), body.size());
        return p;
    }
    // Takes the id from bytes 2 and 3, low byte first: 545 is stored as 0x21, 0x02 and read back
    // as 33 | 512.
    void Send(const std::vector<uint8_t>& p) { HandleFieldPacket(p[2] | p[3] << 8, p.data(), static_cast<int>(p.size())); }
    void ClearPools() {
        project->m_Players.ResetAll();
        project->m_Pets.ResetAll();
        project->m_Kind3Pets.ResetAll();
        project->m_Seances.ResetAll();
    }
};

// Built on the first call and shared by the three benchmarks. It is never deleted, so the globals
// stay set and the pools keep what the previous benchmark left in them.
World& TheWorld() {
    static World* w = new World;
    return *w;
}

void BM_StateList200(benchmark::State& state) {
    World& w = TheWorld();
    w.ClearPools();
    // Sent once outside the timing, so that the players 1000 to 1199 named by the state entries
    // already exist.
    w.Send(w.list);
    for (auto _ : state) w.Send(w.states);
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_StateList200)->Unit(benchmark::kMicrosecond);

void BM_SightList200NewPlayers(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        // Emptying the pools is kept out of the time. Without it, from the second pass on the list
        // would meet players it had already created.
        state.PauseTiming();
        w.ClearPools();
        state.ResumeTiming();
        w.Send(w.list);
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_SightList200NewPlayers)->Unit(benchmark::kMicrosecond);

// The baseline: the same bytes copied once.
void BM_CopyOfTheSightList(benchmark::State& state) {
    World& w = TheWorld();
    std::vector<uint8_t> copy(w.list.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), w.list.data(), w.list.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyOfTheSightList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
