// Map drawing on the software device: both tile layers of a 1920 x 1080 view (with the blits
// each frame issues), the minimap image of a 200 x 100-cell map on both paths, and the minimap
// panel of a crowded map; each beside memcpy of one 1920 x 1080 frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/ScreenGeometry.h"
#include "media/FillSprite.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jTileData.h"
#include "media/jMotion.h"
#include "platform/GfxDevice.h"
#include "objects/ObjectFixture.h"
#include "support/GridFileWriter.h"
#include "support/TileSheetWriter.h"
#include "world/MapDrawInputs.h"
#include "game/MyInfoStateUpdate.h"
#include "protocol/FieldStates.h"
#include "stage/MinimapMarks.h"
#include "stage/MyStage.h"
#include "game/MyInfoState.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

constexpr int kW = 1920, kH = 1080;

// A linear congruential generator whose whole state is the caller's seed, so a fixed seed gives
// the same scene in each run. It returns bits 16 to 30 of the new state, 0 to 32767. Seed 7
// becomes 7 * 214013 + 2531011 = 4029102, and the first result is 61.
uint32_t Next(uint32_t& s) {
    s = s * 214013u + 2531011u;
    return (s >> 16) & 0x7FFF;
}

std::unique_ptr<jSprite> MakeSprite(const std::vector<fixture::ImageRecord>& images) {
    return objfix::MakeSprite(images, true);
}
fixture::ImageRecord Solid(int w, int h, uint16_t px) { return objfix::Solid16(w, h, px); }

// The device at the largest resolution setting, a map of columns x rows cells over an 8-row
// numbered sheet, and a project showing it.
struct Rig {
    // The constructor publishes the device, the clip rectangle and the project through globals
    // that the drawing code reads, so two Rigs must not be alive at once.
    explicit Rig(int columns, int rows) {
        g_nResolution = 4;
        g_DisplayEnvironment = VdDisplayEnvironment{};
        device = std::make_unique<jD3DDevice>();
        device->Create(nullptr, kW, kH, true);
        device->SetScreenTransform(kW, kH);
        g_pD3DDevice = device.get();
        g_rcClip = {0, 0, kW, kH};
        tiles = std::make_unique<jTileData>();
        MediaFile file(fixture::WriteNumberedTileFile(8), u"bench.til");
        tiles->Read(file);
        const auto bytes = fixture::WriteGridFile(columns, rows, {});
        grid.LoadFromMemory(bytes.data(), bytes.size());
        // Layer 2 as a well-ordered sheet lays it out (runs along sheet rows); layer 1 sparse
        // and scattered, one blit a tile.
        uint32_t seed = 7;
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) {
                // Ids run 0 to 255, 32 to a sheet row over 8 rows, and both directions wrap:
                // column 33, row 9 gets 1 + 32 * 1 = 33. Neighbouring columns therefore hold
                // consecutive ids until column 31.
                grid.SetTileId(2, c, r, (c % 32) + 32 * (r % 8));
                // About three cells in ten get a tile. The second draw happens only when the test
                // passes, so changing the threshold shifts the random sequence for all later
                // cells.
                if (Next(seed) % 10 < 3) grid.SetTileId(1, c, r, static_cast<int>(Next(seed) % 256));
            }
        project = std::make_unique<jProject>();
        project->m_DataFolder = u".";
        // The Rig owns this map; the project only borrows the pointer, and the map in turn points
        // at the tiles and grid members, which outlive it.
        map = new jMap();
        map->m_nKind = 1;
        map->SetTileData(tiles.get());
        map->SetMapData(&grid);
        map->UpdateBounds();
        project->m_pMap = map;
        g_pProject = project.get();
        motion = objfix::MakeMotion({{"a", {objfix::LayerFrame(1, 0)}}});
        scenery = MakeSprite({Solid(64, 96, 0xFFE0)});
    }
    ~Rig() {
        // The borrowed map is detached before it is deleted, so the project's own teardown cannot
        // reach freed memory. The project then goes while g_pD3DDevice still points at a live
        // device.
        project->m_pMap = nullptr;
        delete map;
        g_pProject = nullptr;
        project.reset();
        g_pD3DDevice = nullptr;
        device.reset();
        g_nResolution = 0;
        g_rcClip = {0, 0, 1024, 768};
    }
    std::unique_ptr<jD3DDevice> device;
    std::unique_ptr<jTileData> tiles;
    jMapData grid;
    jMap* map = nullptr;
    std::unique_ptr<jProject> project;
    std::unique_ptr<jMotion> motion;
    std::unique_ptr<jSprite> scenery;
};

void FrameMemcpy(benchmark::State& st) {
    // Two bytes a pixel, 1920 * 1080 * 2 = 4147200 bytes. Both buffers are filled up front, so the
    // timed loop does not pay for their first touch.
    std::vector<uint8_t> a(static_cast<size_t>(kW) * kH * 2, 1), b(a.size());
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size());
        // Together with the clobber below, this makes the copied bytes count as observed; without
        // the pair the compiler could drop the copy.
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameMemcpy)->Unit(benchmark::kMillisecond);

void BothTileLayers(benchmark::State& st) {
    // At 32 pixels a cell the map is 3200 x 1920, larger than the view in both directions.
    Rig rig(100, 60);
    rig.map->m_fCameraX = 400.5f;
    rig.map->m_fCameraY = 300.25f;
    plat::gfx::Device* dev = rig.device->GetDevice();
    uint64_t draws = 0;
    for (auto _ : st) {
        // The device's count runs on across frames, so the difference gives one frame's blits.
        // Each iteration overwrites draws, and the counter reports the last frame, not a sum.
        const uint64_t before = dev->DrawCount();
        rig.project->DrawTileLayer(2, 255, 255, 255, 255);
        rig.project->DrawTileLayer(1, 255, 255, 255, 255);
        draws = dev->DrawCount() - before;
        benchmark::ClobberMemory();
    }
    st.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BothTileLayers)->Unit(benchmark::kMillisecond);

// A 200 x 100-cell map with scenery in the pools the image shows.
void Populate(Rig& rig) {
    // Restarting from the same seed gives both minimap benchmarks the same scenery, which keeps
    // their times comparable. The ranges 6400 and 3200 are 200 and 100 cells of 32 pixels; three
    // pools of 120 make 360 objects.
    uint32_t seed = 11;
    for (int pool : {4, 5, 7})
        for (int i = 0; i < 120; ++i)
            rig.project->AddObject(rig.scenery.get(), rig.motion.get(), 1, 0, Next(seed) % 6400, Next(seed) % 3200, pool,
                                   0, 1, 1.0f);
}

void MinimapRenderTarget(benchmark::State& st) {
    Rig rig(200, 100);
    Populate(rig);
    for (auto _ : st) {
        // The old image is deleted inside the timed loop, so every iteration builds from nothing
        // and the figure includes the deletion.
        rig.project->DeleteMinimap();
        rig.project->CreateMinimap();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MinimapRenderTarget)->Unit(benchmark::kMillisecond);

void MinimapProcessor(benchmark::State& st) {
    Rig rig(200, 100);
    Populate(rig);
    // Run once, untimed, because the image must exist before its width and height can be read. The
    // loop then rebuilds at exactly that size.
    rig.project->CreateMinimap();
    const int w = rig.project->MinimapImage->m_nWidth, h = rig.project->MinimapImage->m_nHeight;
    for (auto _ : st) {
        rig.project->BuildMinimap(w, h);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MinimapProcessor)->Unit(benchmark::kMillisecond);

void MinimapPanelCrowded(benchmark::State& st) {
    Rig rig(200, 100);
    rig.project->CreateMinimap();
    std::vector<fixture::ImageRecord> icons;
    // Each icon gets its own pixel value, with the top bit set and the index from bit 5 up: icon 3
    // is 0x8060.
    for (int i = 0; i < 32; ++i) icons.push_back(Solid(8, 8, static_cast<uint16_t>(0x8000 | (i << 5))));
    auto iconSprite = MakeSprite(icons);
    g_pMiniIconSprite = iconSprite.get();
    g_sprFill.Clear();
    {
        // A sprite with a single 4 x 4 frame of 0xFFFF is written in memory and read back through
        // the normal sprite loader.
        auto fill = fixture::WriteSprite("fill", "fill", {[] {
                                             fixture::FrameRecord r;
                                             r.hasImage = true;
                                             r.image = Solid(4, 4, 0xFFFF);
                                             return r;
                                         }()});
        MediaFile file(fill, u"fill.spr");
        g_sprFill.Read(file, true);
    }
    g_MyInfoState.m_bDetectMonsters = 1;
    jProject& p = *rig.project;
    // The player stands at the centre of the 6400 x 3200 pixel map.
    jObject_MyPlayer* self = p.CreateMyPlayer(rig.scenery.get(), rig.motion.get(), 1, 0, 3200, 1600, 0, 1, 1.0f);
    // Everyone within a screen or so of the player: most markers land in the panel.
    uint32_t seed = 3;
    // Places an object at x 2400 to 3999 and y 1000 to 2199, that is up to 800 pixels to either
    // side of the player and 600 above or below.
    const auto near = [&](jObject& o) {
        o.m_bActive = true;
        o.SetPos(2400 + Next(seed) % 1600, 1000 + Next(seed) % 1200);
    };
    for (jObject_Player& o : p.m_Players) near(o);
    for (jObject_Monster& o : p.m_Monsters) near(o);
    for (jObject_NPC& o : p.m_NPCs) {
        near(o);
        // Spreads the NPCs over the five kinds 4213001 to 4213005.
        o.m_nKind = 4213001 + static_cast<int32_t>(Next(seed) % 5);
    }
    for (jObject_SHOPNPC& o : p.m_ShopNPCs) near(o);
    p.MinimapBlinkAlpha = 200;
    plat::gfx::Device* dev = rig.device->GetDevice();
    uint64_t draws = 0;
    for (auto _ : st) {
        const uint64_t before = dev->DrawCount();
        // The panel starts at x 1660 and is 240 wide, so it ends 20 pixels short of the right edge
        // of the view.
        p.DrawMinimapPanel(self, kW - 260, 40, 240.0f, 180.0f, 255, 255, 255, 255, -1);
        draws = dev->DrawCount() - before;
        benchmark::ClobberMemory();
    }
    st.counters["draws"] = static_cast<double>(draws);
    // iconSprite is local to this function, so the global pointer has to be cleared before it
    // dies. The other globals are put back so that they do not carry over into a later benchmark.
    g_pMiniIconSprite = nullptr;
    g_MyStage.m_anDuelMatchIndex[0] = -1;
    g_MyInfoState.m_bDetectMonsters = 0;
    g_sprFill.Clear();
}
BENCHMARK(MinimapPanelCrowded)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
