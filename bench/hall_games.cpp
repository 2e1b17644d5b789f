// The hall games' hot paths: the party pet game's scoring step with 250 players in sight and
// every pet slot in use (no player but the last holds one, the worst walk), and one boss HP bar
// frame of eight layers draining over a hit.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "features/boss/CBossHpBar.h"
#include "features/minigame/CMiniGame.h"
#include "media/device/jSprite.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "support/MapWorld.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jProject.h"

namespace {

void MiniGameUpdateScores(benchmark::State& st) {
    fixture::MapWorld world(20, 10, {});
    jProject& p = *world.project;
    g_nMyPlayerIndex = 7;
    // 250 players, ids 1000 up; the pets belong to masters out of sight but for the last
    // player's, in the last slot.
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* pl = p.GetPlayer(i);
        pl->m_bActive = true;
        pl->m_nServerId = 1000 + i;
    }
    std::vector<std::unique_ptr<jObject_Player>> away;
    for (int i = 1; i < jProject::kPets; ++i) {
        jObject_PET* pet = p.GetPet(i);
        pet->m_bActive = true;
        if (i == jProject::kPets - 1) {
            pet->m_pOwner = p.GetPlayer(jProject::kPlayers - 1);
            continue;
        }
        away.push_back(std::make_unique<jObject_Player>());
        away.back()->m_nServerId = 5000 + i;
        pet->m_pOwner = away.back().get();
    }
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 2;
    for (int k = 0; k < CMiniGame::kEntries; ++k) g_MiniGame.m_aEntries[k].nId = 1000 + 244 + k;
    for (auto _ : st) {
        g_MiniGame.UpdateScores();
        benchmark::DoNotOptimize(g_MiniGame.m_aEntries[5].nTicks);
    }
    if (g_MiniGame.m_aEntries[5].nTicks == 0) st.SkipWithError("the last player's pet was not found");
    g_MiniGame = CMiniGame();
    for (int i = 1; i < jProject::kPets; ++i) p.GetPet(i)->m_bActive = false;
}
BENCHMARK(MiniGameUpdateScores)->Unit(benchmark::kMicrosecond);

void BossHpBarFrame(benchmark::State& st) {
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    std::vector<fixture::SolidFrame> frames = {{300, 30, 0x202020}};
    for (int k = 1; k <= 8; ++k) frames.push_back({280, 12, static_cast<uint32_t>(k * 30) << 16 | 0x40});
    g_BossHpBar.Release();
    g_BossHpBar.m_pSprite = fixture::MakeSolidSprite(frames).release();
    float hp = 3000000.0f;
    int f = 0;
    for (auto _ : st) {
        // A hit every 20 frames keeps the grey draining over two layers.
        if (f++ % 20 == 0) {
            hp = hp > 200000.0f ? hp - 150000.0f : 3000000.0f;
            g_BossHpBar.Show(3200000.0f, hp, 150000.0f, 120, true, 400, true);
        }
        g_BossHpBar.Update();
        g_BossHpBar.Draw(305, 3);
    }
    g_BossHpBar.Release();
}
BENCHMARK(BossHpBarFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
