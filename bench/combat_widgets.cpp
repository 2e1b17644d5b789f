// The stage's combat widgets on their frame path: every frame each raid display, gauge and the
// clock steps and draws, with captions shown, the gauges moving after hits and the chain
// counter's window running. Beside a baseline: one memcpy of a 1024 x 768 x 2 frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "protocol/CBossClock.h"
#include "protocol/CBossGauge.h"
#include "protocol/CChainCounter.h"
#include "protocol/CRaidDisplay.h"
#include "stage/MyStage.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// Builds ten frames: a back plate, eight bars and a closing plate. Bar k carries red k * 30, so k
// = 8 gives 240; a ninth step would give 270 and spill out of its colour byte.
std::vector<fixture::SolidFrame> WidgetGaugeFrames(int width) {
    std::vector<fixture::SolidFrame> f = {{width + 20, 24, 0x202020}};
    for (int k = 1; k <= 8; ++k) f.push_back({width, 8, static_cast<uint32_t>(k * 30) << 16 | 0x40});
    f.push_back({width + 20, 24, 0xFF00FF});
    return f;
}

// The widgets are globals, so the constructor fills them and the destructor empties them again for
// the next run. cwd and display, though declared last, are built before the constructor body and
// destroyed after the destructor body, so both exist during setup and teardown.
struct WidgetScene {
    WidgetScene() {
        cwd.Dir().Write("BossGauge.spr", fixture::SolidSpriteFile(WidgetGaugeFrames(280)));
        // On a case-sensitive file system this is a second file; elsewhere it rewrites the first
        // with equal content.
        cwd.Dir().Write("bossgauge.spr", fixture::SolidSpriteFile(WidgetGaugeFrames(280)));
        cwd.Dir().Write("BossGauge_small.spr", fixture::SolidSpriteFile(WidgetGaugeFrames(160)));
        std::vector<fixture::SolidFrame> digits;
        for (int i = 0; i <= 20; ++i) digits.push_back({22, 30, static_cast<uint32_t>(i * 12) << 8 | 0x30});
        cwd.Dir().Write("BossTime.spr", fixture::SolidSpriteFile(digits));
        cwd.Dir().Write("BossResult.spr", fixture::SolidSpriteFile({{300, 120, 0x00FF00}, {300, 120, 0xFF0000}}));
        g_MyStage.m_nRaidMaximum = 8000000;
        EnterRaidMapA(g_MyStage.m_nRaidMaximum);
        for (int i = 0; i < CRaidDisplayB::kGauges; ++i) g_RaidDisplayB.m_anGaugeMax[i] = 2000000 * (i + 1);
        EnterRaidMapB();
        g_MyStage.StartBossGauge(3000000, 8);
        // Pointers, since a braced list of the gauges themselves would start copies and leave the
        // globals untouched.
        for (CBossGauge* g : {&g_RaidGauge, &g_BossGauge}) g->StartFill(false);
        for (CBossGauge& g : g_RaidDisplayB.m_aGauges) g.StartFill(false);
    }
    ~WidgetScene() {
        LeaveRaidMapA();
        LeaveRaidMapB();
        g_BossGauge.Free();
        g_MyStage.m_bBossGaugeShown = 0;
    }
    // Hits every 20 frames, a caption and a chain link every 300: the gauges always move.
    void Frame(int f) {
        if (f % 20 == 0) {
            // A target of 120000 takes a hit of 50000 and falls to 70000; the next hit frame then
            // adds 4000000 instead, so a long run never settles at an empty gauge.
            for (CBossGauge* g : {&g_RaidGauge, &g_BossGauge}) g->AddValue(g->GetTarget() > 100000.0f ? -50000 : 4000000);
            for (CBossGauge& g : g_RaidDisplayB.m_aGauges) g.AddValue(g.GetTarget() > 100000.0f ? -30000 : 2000000);
        }
        // 300 is a multiple of 20, so a caption frame is also a hit frame, and frame 0 is both.
        if (f % 300 == 0) {
            g_RaidDisplayA.SetCaption(u"The blood tree wakes", 200);
            g_RaidDisplayB.SetCaption(u"The second boss rises", 200);
            g_MyStage.m_ChainCounter.OnChainLink(0);
        }
        g_RaidDisplayA.Update();
        g_RaidGauge.Update();
        g_RaidDisplayB.Update();
        g_BossGauge.Update();
        g_MyStage.m_ChainCounter.UpdateWindow();
        g_MyStage.m_ChainCounter.Animate();
        const int W = GetScreenWidth();
        g_RaidDisplayA.Render();
        g_RaidGauge.Render(300, 9);
        g_BossClock.Render(W - 197, 38);
        g_RaidDisplayB.Render();
        // Drawn a second time at the same place, so a measured frame holds two clock draws.
        g_BossClock.Render(W - 197, 38);
        g_BossGauge.Render(305, 3);
    }

    fixture::ScopedCwd cwd{"benchwidgets"};
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
};

void CombatWidgetsUpdateAndRender(benchmark::State& st) {
    // Built ahead of the loop, which keeps the sprite writing out of the timing.
    WidgetScene scene;
    g_nTheme = 23, g_nStage = 16;
    int f = 0;
    for (auto _ : st) scene.Frame(f++);
    // Runs before the scene's destructor, so the raid maps are left with both numbers at 0.
    g_nTheme = g_nStage = 0;
}
BENCHMARK(CombatWidgetsUpdateAndRender)->Unit(benchmark::kMillisecond);

void CombatWidgetsMemcpyOneFrame(benchmark::State& st) {
    std::vector<uint8_t> a(1024 * 768 * 2, 1), b(a.size());
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size());
        // Lets the pointer escape, so the copy of 1572864 bytes can't be dropped as unused.
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(CombatWidgetsMemcpyOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
