// The world map's hover lookup over 2,000 records (the point on the last one), a world-map
// tooltip of 30 lines, and one drawn frame of the WhisperOfMonster battle HUD with its score
// board, banner, bonus, guide and skill icon.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "features/CWhisperOfMonster.h"
#include "features/CWorldMap.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "objects/jObject_MyPlayer.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "support/WorldMapWriter.h"

namespace worldwhisperbench {

// Goes through the file format instead of filling the map directly, so the benchmarks run on
// records the client's own loader built. Both globals are emptied first, which keeps one
// benchmark's rows out of the next.
void LoadRecords(const std::vector<fixture::WorldMapRow>& rows) {
    g_WorldMap.Clear();
    g_WorldMapRegionNames.clear();
    const std::vector<uint8_t> file = fixture::WorldMapEtb(rows);
    g_WorldMap.LoadFromMemory(file.data(), file.size());
}

void BM_HoverLookupOf2000Records(benchmark::State& state) {
    std::vector<fixture::WorldMapRow> rows;
    // Places stay within x 0 to 899 and y 0 to 599, so none of them starts near the point looked
    // up below.
    for (int i = 0; i < 2000; ++i)
        rows.push_back(fixture::WorldMapPlace(i, i % 16, 1 + i % 68, 1, (i * 37) % 900, (i * 53) % 600, u"Map"));
    // Replaces the loop's record 1999, which had 28 as its third value and lay at 163, 347. The
    // new one shares 3 and 1 with the lookup and starts 5 pixels before its point on both axes.
    rows.back() = fixture::WorldMapPlace(1999, 0, 3, 1, 950, 650, u"Last");
    LoadRecords(rows);
    for (auto _ : state) benchmark::DoNotOptimize(g_WorldMap.FindMap(3, 1, 955, 655));
    g_WorldMap.Clear();
}
BENCHMARK(BM_HoverLookupOf2000Records);

void BM_TooltipOf30Lines(benchmark::State& state) {
    fixture::TestDisplay display(1024, 768);
    fixture::WorldMapRow main = fixture::WorldMapPlace(1, 0, 3, 1, 100, 100, u"Harbour of the east");
    // The lists get 5, 5 and 14 entries, 24 together, named "Entry A" up to "Entry N" in the
    // longest.
    for (int k = 0; k < 3; ++k) {
        const int n = k == 2 ? 14 : 5;
        main.counts[k] = n;
        for (int e = 0; e < n; ++e) main.lists[k].push_back(u"Entry " + std::u16string(1, char16_t(u'A' + e)));
    }
    fixture::WorldMapRow sub = fixture::WorldMapPlace(2, 0, 3, 2, -1, -1, u"Dock");
    sub.subArea = 1, sub.parentId = 1;
    LoadRecords({main, sub});  // title, grade, sub-area, 3 headers and 24 entries: 30 lines
    // DrawTooltip takes only a position, so the record is picked beforehand, at main's own
    // coordinates and outside the timed loop.
    g_WorldMap.FindMap(3, 1, 100, 100);
    for (auto _ : state) g_WorldMap.DrawTooltip(300, 200);
    g_WorldMap.Clear();
}
BENCHMARK(BM_TooltipOf30Lines)->Unit(benchmark::kMicrosecond);

void BM_EventHudFrame(benchmark::State& state) {
    // Declared first and so destroyed last: the sprites in owned are released while the display
    // still exists.
    fixture::TestDisplay display(1024, 768);
    CWhisperOfMonster& w = g_WhisperOfMonster;
    std::vector<std::unique_ptr<jSprite>> owned;
    // The HUD gets a raw pointer while owned keeps the sprite. Growth of the vector moves only the
    // unique_ptrs, so pointers handed out earlier stay valid.
    auto Solid = [&](int frames, int width, int height) {
        std::vector<fixture::SolidFrame> f;
        for (int i = 0; i < frames; ++i) f.push_back({width, height, 0x203040u + 0x050505u * static_cast<uint32_t>(i)});
        owned.push_back(fixture::MakeSolidSprite(f));
        return owned.back().get();
    };
    w.m_pScoreSprite = Solid(3, 120, 40);
    w.m_pTaehwaWinSprite = Solid(11, 90, 40);
    w.m_pSkeletonWinSprite = Solid(11, 90, 40);
    w.m_pPanelSprite = Solid(3, 200, 30);
    w.m_pTimeSprite = w.m_pTimeSprite2 = Solid(10, 10, 14);
    w.m_pMonsterSkillSprite = Solid(2, 40, 40);
    w.m_pCoolSprite = Solid(61, 40, 40);
    w.m_pBonusSprite = Solid(11, 12, 14);
    w.m_pGuidePointerSprite = Solid(15, 28, 40);
    w.m_pGuideMessageSprite = Solid(12, 300, 120);
    jObject_MyPlayer me;
    me.m_bActive = true;
    me.m_WomForm.Set(6);
    me.m_byWomSide = 1;
    g_pMyPlayer = &me;
    g_nTheme = 103, g_nStage = 12;
    w.m_nPhase = 3, w.m_nSubState = 2;
    w.m_nBattleSeconds = 275;
    w.m_bMonsterSkillCooling = 1;
    w.m_nMonsterSkillStep = 20;
    w.StartGuide(0, 0);
    // Set after StartGuide, so that nothing the call does to the sub-step can replace the 2.
    w.m_nGuideSubStep = 2;
    for (auto _ : state) {
        // The clear is inside the loop and counts towards the measured frame.
        display.Device().Clear(0xFF000000, 1.0f);
        w.Draw();
    }
    w.m_nPhase = w.m_nSubState = 0;
    w.m_bGuideRunning = 0;
    // The HUD object is global and outlives owned, so its pointers are dropped before the sprites
    // are freed on return. The same holds for g_pMyPlayer, which points at a local.
    w.m_pScoreSprite = w.m_pTaehwaWinSprite = w.m_pSkeletonWinSprite = w.m_pPanelSprite = nullptr;
    w.m_pTimeSprite = w.m_pTimeSprite2 = w.m_pMonsterSkillSprite = w.m_pCoolSprite = w.m_pBonusSprite = nullptr;
    w.m_pGuidePointerSprite = w.m_pGuideMessageSprite = nullptr;
    g_pMyPlayer = nullptr;
    g_nTheme = g_nStage = 0;
}
BENCHMARK(BM_EventHudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace worldwhisperbench
BENCHMARK_MAIN();
