// The war HUD on a war field with 250 players in the world and 100 of them punished: one
// update step and one drawn frame of the score board, the time and top-five board, the team
// scores, the points popup and the punishment marks, which look their players up by id. Beside
// a baseline: one memcpy of a 1024 x 768 x 2 frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CChaosWar.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "support/GridFileWriter.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jProject.h"

namespace {

// The war's state lives in the global g_ChaosWar, so one scene may exist at a time. The members
// are built before the constructor body runs, which is why the body can already use the display,
// the world's project and me.
struct WarScene {
    WarScene() {
        // The benchmark library may call a case several times, each building a new scene, so the
        // global is emptied before it is filled.
        g_ChaosWar.Release();
        std::vector<fixture::SolidFrame> digits;
        for (int n = 0; n < 20; ++n) digits.push_back({24, 28, 0x203040u + static_cast<uint32_t>(n)});
        // release() gives up the smart pointer's ownership, so the sprite outlives this statement
        // and g_ChaosWar keeps the raw pointer.
        g_ChaosWar.m_pScoreDigitSprite = fixture::MakeSolidSprite(digits).release();
        std::vector<fixture::SolidFrame> board(9, {110, 28, 0x23303F});
        g_ChaosWar.m_pScoreBoardSprite = fixture::MakeSolidSprite(board).release();
        g_ChaosWar.m_pTimeBoardSprite = fixture::MakeSolidSprite({{200, 30, 0x202020}, {220, 130, 0x303030}}).release();
        std::vector<fixture::SolidFrame> time(10, {10, 14, 0x101010});
        g_ChaosWar.m_pTimeDigitSprite = fixture::MakeSolidSprite(time).release();
        std::vector<fixture::SolidFrame> gain(11, {14, 18, 0xF0C020});
        g_ChaosWar.m_pGainDigitSprite = fixture::MakeSolidSprite(gain).release();
        g_ChaosWar.m_pPunishSprite = fixture::MakeSolidSprite({{16, 16, 0xC02020}}).release();
        fixture::MotionRecord rec;
        fixture::MotionActionRecord act;
        for (int f = 0; f < 4; ++f) act.frames.push_back(fixture::Frame(4, 0));
        rec.actions.push_back(act);
        g_ChaosWar.m_pPunishMotion = fixture::ReadMotion(rec).release();
        auto* mark = new jObject();
        mark->SetSprite(g_ChaosWar.m_pPunishSprite);
        mark->m_pMotion = g_ChaosWar.m_pPunishMotion;
        mark->SetAction(0);
        mark->m_bActive = true;
        mark->m_bShow = true;
        mark->SetLoop(true);
        mark->m_nCoordMode = 2;
        g_ChaosWar.m_pPunishObj = mark;
        // 250 players standing over the map, ids 1-250; every other one punished.
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* p = world.project->GetPlayer(i);
            p->m_bActive = true;
            p->m_nServerId = i + 1;
            // Rows of 25, 40 px apart across and 50 px down: i = 249 is column 24 of row 9 and
            // stands at (1000, 550).
            p->SetPos(40 + (i % 25) * 40, 100 + (i / 25) * 50);
        }
        // The ids are odd: 1, 3 and so on up to 199 for 100 slots. Each belongs to a player placed
        // above, so no lookup is for a missing id.
        for (int k = 0; k < CChaosWar::kPunishSlots; ++k) g_ChaosWar.SetPunished(1, 2 * k + 1);
        me.m_chWarSide = 0;
        me.m_bActive = true;
        me.SetPos(500, 300);
        g_pMyPlayer = &me;
        g_nTheme = 10, g_nStage = 42;
        // The scores, time, rank and names are written after the state change, so they hold
        // whatever it sets.
        g_ChaosWar.SetState(1);
        g_ChaosWar.m_anTeamScore[0] = 12345, g_ChaosWar.m_anTeamScore[1] = 678;
        // 754 seconds is 12 minutes 34 seconds.
        g_ChaosWar.m_nRemainSec = 754;
        g_ChaosWar.m_nBoardRank = 3;
        // 12 bytes are the five UTF-16 units of the name and its terminator.
        for (auto& name : g_ChaosWar.m_aszTopName) std::memcpy(name, u"Alder", 12);
    }
    // This body runs before the members are destroyed: the global pointer to me is cleared while
    // me still exists, and Release runs with the display and world alive.
    ~WarScene() {
        g_pMyPlayer = nullptr;
        g_nTheme = g_nStage = 0;
        g_ChaosWar.Release();
    }
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    fixture::MapWorld world{40, 20, fixture::FloorRow(40, 19, 31)};
    jObject_MyPlayer me;
};

void WarHudFrame(benchmark::State& st) {
    WarScene scene;
    for (auto _ : st) {
        // Refilled on every pass, so each measured frame starts with the same popup however far
        // Update has run it down.
        g_ChaosWar.m_nGainValue = 125, g_ChaosWar.m_nGainTicks = 80;
        g_ChaosWar.Update();
        g_ChaosWar.Render();
    }
}
BENCHMARK(WarHudFrame)->Unit(benchmark::kMillisecond);

// The marks alone: 100 ids found among 250 players.
void WarPunishMarks(benchmark::State& st) {
    WarScene scene;
    // No Update runs here, so the time is that of the drawing call alone.
    for (auto _ : st) g_ChaosWar.DrawPunishments();
}
BENCHMARK(WarPunishMarks)->Unit(benchmark::kMillisecond);

void WarHudMemcpyOneFrame(benchmark::State& st) {
    std::vector<uint8_t> a(1024 * 768 * 2, 1), b(a.size());
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size());
        // Keeps the compiler from dropping a copy whose result is never read.
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(WarHudMemcpyOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
