// The gt event's ranking and HUD: packet 937 (30 records of 352 bytes, every text full) handled
// into the ranking window's six-column list, and one update step and drawn frame of the arena
// HUD with the score board (both scores pulsing) and the win banner. Beside a baseline: one
// memcpy of a 1024 x 768 x 2 frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CGtEvent.h"
#include "gui/CGUIDialog.h"
#include "media/device/jSprite.h"
#include "net/GameHeader.h"
#include "scenes/MyCharSelect.h"
#include "support/ScopedGameDialog.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// Time is a plain counter that moves only when a benchmark adds to it, so the banner's timing does
// not depend on how fast the machine runs.
uint32_t g_benchClock = 100000;
uint32_t BenchClock() { return g_benchClock; }

// Records start at byte 12, so the buffer must hold 12 + 30 * 352 = 10572 bytes, which still fits
// the header's 16-bit size.
std::vector<uint8_t> FullRanking() {
    std::vector<uint8_t> r(CGtEvent::kRankingSize, 0);
    WriteGameHeader(r.data(), kGameMagic, 937, static_cast<uint16_t>(r.size()), 0);
    for (int row = 0; row < CGtEvent::kRankingRows; ++row)
        for (int half = 0; half < 2; ++half) {
            uint8_t* at = r.data() + 12 + CGtEvent::kRankingRecordBytes * row + CGtEvent::kRankingHalfBytes * half;
            // The fills cover bytes 9-147 and 149-170 of a half. Bytes 148 and 171 keep the
            // buffer's zeros and so end both texts at full length.
            std::memset(at + 9, 'a' + row % 26, 139);
            std::memset(at + 149, 'A' + row % 26, 22);
            // Distinct in every half: row 0 gives 1 and 2, row 29 gives 29001 and 29002.
            const int32_t value = 1000 * row + half + 1;
            std::memcpy(at + 172, &value, 4);
        }
    return r;
}

void RankingMessage(benchmark::State& st) {
    fixture::ScopedGameDialog window{CGtEvent::kRankingDialog, 0, 0};
    window->AddListControl(CGtEvent::kRankingList, 0, 0, 444, 227, 6, nullptr, 0, 0);
    // Built once outside the loop, so that only the handling is timed.
    const std::vector<uint8_t> record = FullRanking();
    for (auto _ : st) {
        g_GtEvent.OnRanking(record.data(), static_cast<int>(record.size()));
        benchmark::DoNotOptimize(window->IsVisible());
    }
    window->SetVisible(false);
}
BENCHMARK(RankingMessage)->Unit(benchmark::kMicrosecond);

struct ArenaScene {
    ArenaScene() {
        g_GtEvent.Release();
        g_GtEvent.Init();
        g_GtEvent.SetClock(BenchClock);
        g_GtEvent.m_bLoaded = 1;
        g_GtEvent.m_nState = 4;
        g_nTheme = 105, g_nStage = 12;
        g_MyCharSelect.SetChannelIndex(4);
        std::vector<fixture::SolidFrame> score;
        score.push_back({340, 60, 0x203040});
        score.push_back({60, 24, 0x304050});
        score.push_back({40, 20, 0x405060});
        // Frames 3 to 32 each get their own colour, 0x506073 up to 0x506090.
        for (int n = 3; n < 33; ++n) score.push_back({18, 24, 0x506070u + static_cast<uint32_t>(n)});
        // The smart pointer gives up ownership here; the sprite must outlive this constructor, and
        // the destructor's Release call is what ends its use.
        g_GtEvent.m_pScore = fixture::MakeSolidSprite(score).release();
        std::vector<fixture::SolidFrame> win(9, {400, 160, 0xF0C020});
        g_GtEvent.m_pWin = fixture::MakeSolidSprite(win).release();
        g_GtEvent.m_nMatchResult = 1;
        g_GtEvent.m_nRemainingTime = 245;
    }
    // The event and the theme and stage numbers are globals, so they are put back for the next run
    // of the benchmark.
    ~ArenaScene() {
        g_GtEvent.Release();
        g_GtEvent.Init();
        g_GtEvent.SetClock(nullptr);
        g_nTheme = g_nStage = 0;
    }
    // As a member, the display exists before the constructor body runs and is destroyed after the
    // destructor body, so the sprites are made and released while it is there.
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
};

void ArenaHudFrame(benchmark::State& st) {
    ArenaScene scene;
    int step = 0;
    for (auto _ : st) {
        g_GtEvent.StartTimer();
        // Added after StartTimer, so each frame is drawn 600 past its own start and shows the same
        // banner picture.
        g_benchClock += 600;  // the win banner's fifth frame
        // Both scores change every frame: both sides pulse.
        g_GtEvent.m_nScoreA = 1000 + step, g_GtEvent.m_nScoreB = 2000 + step;
        ++step;
        g_GtEvent.Update();
        g_GtEvent.Render();
    }
}
BENCHMARK(ArenaHudFrame)->Unit(benchmark::kMillisecond);

void MatchHudMemcpyOneFrame(benchmark::State& st) {
    // Filling both buffers first touches their 1,572,864 bytes each, which keeps first-use page
    // faults out of the timing.
    std::vector<uint8_t> a(1024 * 768 * 2, 1), b(a.size());
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(MatchHudMemcpyOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
