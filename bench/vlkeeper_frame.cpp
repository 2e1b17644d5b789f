// A duel frame of the board game with both sides falling: every one of the 128 fall records of
// each board set, the units drawn through the board clip, the state refilled each iteration;
// and one fall preparation of a column.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/FrameCounter.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "media/device/jSprite.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

struct DuelFrame {
    fixture::TestDisplay display{1024, 768};
    CVLKeeper game;
    DuelFrame() {
        game.CreateWindows();
        game.Start(0, 1, 20);
        std::vector<fixture::SolidFrame> units;
        for (int k = 0; k < 14; ++k) units.push_back({31, 31, 0x100000u * static_cast<uint32_t>(k + 1)});
        game.m_apSprites[38 - CVLKeeper::kSpriteFirst] = fixture::MakeSolidSprite(units).release();
        game.m_DuelDialog.SetVisible(true);
        game.m_DuelDialog.SetLocation(0, 0);
        game.m_nState = 12;
    }
    // Both boards full, every record of the 16-row space falling.
    void Fill() {
        for (VLKeeperBoard* b : {&game.m_BoardA, &game.m_BoardB}) {
            for (int i = 0; i < 64; ++i) b->abEntry[i] = b->abCells[i] = static_cast<uint8_t>(1 + i % 14);
            for (VLKeeperBoard::Fall& f : b->aFall) f = {8 * 31, 8 * 31};
        }
        game.m_SideA.nPhase = game.m_SideB.nPhase = 9;
    }
};

void BM_VLKeeperDuelFrame(benchmark::State& state) {
    DuelFrame f;
    f.Fill();
    int frames = 0;
    for (auto _ : state) {
        // The falls last 62 frames; refill before they land so every frame draws 256 units.
        if (++frames % 50 == 0) {
            state.PauseTiming();
            f.Fill();
            state.ResumeTiming();
        }
        ++g_nFrameCount;
        f.game.Update();
        f.game.Render();
    }
}
BENCHMARK(BM_VLKeeperDuelFrame)->Unit(benchmark::kMillisecond);

void BM_VLKeeperFallPreparation(benchmark::State& state) {
    CVLKeeper game;
    game.Start(1, 1, -1);
    uint8_t next[64];
    for (int i = 0; i < 64; ++i) next[i] = static_cast<uint8_t>(1 + i % 6);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 64; ++i) game.m_BoardA.abCells[i] = static_cast<uint8_t>(1 + (i + 3) % 6);
        for (int y = 5; y < 8; ++y) game.m_BoardA.abCells[2 + 8 * y] = 255;
        state.ResumeTiming();
        game.PrepareSoloFall(2, next);
        benchmark::DoNotOptimize(game.m_BoardA.aFall);
    }
}
BENCHMARK(BM_VLKeeperFallPreparation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
