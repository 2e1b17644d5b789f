// The trade, shop and warp messages on their heavy paths: the largest catalogue block of the
// cash shop through the dispatcher, the trade contents with its 24 entries, and an accepted
// warp that closes every window of the old map.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "net/GameHeader.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/TradeMessages.h"

namespace {

std::vector<uint8_t> Packet(uint16_t id, size_t size) {
    std::vector<uint8_t> p(size, 0);
    for (size_t i = 12; i < size; ++i) p[i] = static_cast<uint8_t>(i * 13);
    WriteGameHeader(p.data(), kGameMagic, id, static_cast<uint16_t>(size), 0);
    return p;
}

void CatalogueBlock(benchmark::State& st) {
    const std::vector<uint8_t> p = Packet(287, 64012);
    for (auto _ : st) {
        HandleFieldPacket(287, p.data(), static_cast<int>(p.size()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CatalogueBlock)->Unit(benchmark::kMicrosecond);

void TradeContents(benchmark::State& st) {
    g_nMyPlayerIndex = 7;
    g_MyInfoState.m_bLoaded = true;
    std::vector<uint8_t> p = Packet(154, 2812);
    const int32_t a = 7, b = 21;
    std::memcpy(&p[12], &a, 4);
    std::memcpy(&p[16], &b, 4);
    for (auto _ : st) {
        HandleFieldPacket(154, p.data(), static_cast<int>(p.size()));
        benchmark::DoNotOptimize(g_MyInfoState.m_aItemListB[11].nItemID);
    }
    g_nMyPlayerIndex = -1;
}
BENCHMARK(TradeContents)->Unit(benchmark::kMicrosecond);

// The windows an accepted warp closes, each shown again before the next warp.
void WarpCleanUp(benchmark::State& st) {
    static constexpr int kWindows[] = {15000, 15100, 14462, 40000, 27000, 36000, 24101, 71300, 800000, 70891,
                                       800018, 50301, 14906, 14981, 70635, 70366, 70378, 70415, 25000};
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    for (int id : kWindows) {
        dialogs.push_back(std::make_unique<CGUIDialog>(id));
        g_GUIManager.m_Dialogs.Add(dialogs.back().get());
    }
    g_nTheme = 3, g_nStage = 1;
    std::vector<uint8_t> p(24, 0);
    WriteGameHeader(p.data(), kGameMagic, 134, 24, 0);
    const int32_t accepted = 1;
    const int16_t target[4] = {4, 2, 300, 400};
    std::memcpy(&p[12], &accepted, 4);
    std::memcpy(&p[16], target, sizeof target);
    for (auto _ : st) {
        for (auto& d : dialogs) d->SetVisible(true);
        g_MyInfoState.m_abyModeFlag[0] = 1;
        HandleFieldPacket(134, p.data(), static_cast<int>(p.size()));
        benchmark::DoNotOptimize(g_MyInfoState.m_abyModeFlag[0]);
    }
    g_GUIManager.m_Dialogs.RemoveAll();
    g_nTheme = g_nStage = 0;
}
BENCHMARK(WarpCleanUp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
