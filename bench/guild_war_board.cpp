// A frame of the guild war board on its frame path: the score board with both names and five-digit
// scores popping, and a two-name banner in its hold phase. Beside a baseline: one memcpy of a
// 1024 x 768 x 2 frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/ScreenSize.h"
#include "features/CGuildWarBoard.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

void FrameMemcpyWarBoard(benchmark::State& st) {
    std::vector<uint8_t> a(1024 * 768 * 2, 1), b(a.size());
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(FrameMemcpyWarBoard)->Unit(benchmark::kMillisecond);

void GuildWarBoardFrame(benchmark::State& st) {
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    std::vector<fixture::SolidFrame> frames;
    for (int f = 0; f < 15; ++f) frames.push_back({f == 5 ? 16 : 120, f == 5 ? 126 : 60, 0x303030u * static_cast<uint32_t>(f % 4 + 1)});
    if (!fixture::FillSolidSprite(g_GuildWarBoard.m_Sprite, frames)) {
        st.SkipWithError("the board's sprite was not made");
        return;
    }
    g_GuildWarBoard.Reset();
    g_GuildWarBoard.SetNames(u"Owls of the North", u"Lions");
    g_GuildWarBoard.Show(true);
    g_GuildWarBoard.m_nFadeIn = 0;
    g_GuildWarBoard.QueueResultPair(u"Owls of the North", u"Lions");
    GuildWarBanner* banner = g_GuildWarBoard.m_Banners.front();
    banner->bFirst = 0, banner->nPhase = 3, banner->nDuration = banner->nCounter = 120;
    for (auto _ : st) {
        g_GuildWarBoard.SetScores(12345, 99);
        g_GuildWarBoard.SetScores(12399, 100);
        g_GuildWarBoard.m_nPopFirst = g_GuildWarBoard.m_nPopSecond = 20;
        g_GuildWarBoard.DrawBoard(false);
        g_GuildWarBoard.DrawBanner();
    }
    g_GuildWarBoard.Reset();
    g_GuildWarBoard.m_Sprite.Clear();
}
BENCHMARK(GuildWarBoardFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
