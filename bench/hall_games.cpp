// The hall games on their hot paths: an OX quiz judgement frame (0, 60 and 100 live confetti
// blocks and the answer mark) with the board figure's balloon around a five-line text (the
// judgement's 240 steps make about 60 blocks, one in four steps); the party pet game's scoring
// step with 250 players in sight and every pet slot in use (no player but the last holds one,
// the worst walk); one boss HP bar frame of eight layers draining over a hit; beside a baseline,
// one memcpy of a 1024 x 768 x 2 frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/FrameRate.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "features/boss/CBossHpBar.h"
#include "features/minigame/CMiniGame.h"
#include "features/oxquiz/COXQuiz.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/WorldDrawSprites.h"
#include "world/jProject.h"

namespace {

// blocks: how many confetti blocks stay live.
void OxQuizFrame(benchmark::State& st) {
    const int blocks = static_cast<int>(st.range(0));
    fixture::ScopedCwd cwd{"benchhallgames"};
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    fixture::ScopedTextTables texts{
        {{1140241, "Answer"}, {1140248, "Stand on the side you believe and do not move when the lock falls now"}}, {}};
    g_nTheme = 100, g_nStage = 40;
    // Blocks of this kind are made only while the game draws 30 frames a second or more.
    const int savedFps = g_nRenFps;
    g_nRenFps = 60;
    COXQuiz quiz;
    quiz.m_pConfetti = new CParticleManager;
    quiz.m_pConfetti->Start();
    quiz.m_pResultSprite = fixture::MakeSolidSprite({{120, 120, 0x40C040}, {120, 120, 0xC04040}}).release();
    std::vector<fixture::SolidFrame> pieces(25, fixture::SolidFrame{8, 8, 0xFFFFFF});
    auto balloon = fixture::MakeSolidSprite(pieces);
    jSprite* savedBalloon = g_pBalloonSprite;
    g_pBalloonSprite = balloon.get();
    auto spark = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(4, fixture::SolidFrame{24, 24, 0xFFC040}));
    cwd.Dir().Write("spark.mot", fixture::SimpleMotion({fixture::Frame(4, 0), fixture::Frame(4, 1), fixture::Frame(4, 2)}));
    jMotion motion;
    if (!motion.Load(u"spark.mot")) {
        st.SkipWithError("the spark motion did not load");
        g_pBalloonSprite = savedBalloon;
        g_nRenFps = savedFps;
        return;
    }
    auto add = [&](float x) {
        quiz.m_pConfetti->AddEffect(1003, spark.get(), &motion, 0, x, 0.0f, 1, 0.2f, 0, true, 0, 0.8f, 1.8f, 3.0f, 1.4f,
                                    1, true);
    };
    for (int i = 0; i < blocks; ++i) add(static_cast<float>(i * 10 % GetScreenWidth()));
    quiz.m_nState = 5;
    quiz.m_nResultFrames = 240;
    quiz.m_nAnswer = 1;
    quiz.SetBannerKind(4);
    quiz.m_nSpeaker = 0, quiz.m_nSpeechLine = 0;
    quiz.m_nCountdown = 100;
    for (auto _ : st) {
        for (int n = 0; n < 200 && quiz.m_pConfetti->Layer(0).Count() < blocks; ++n) add(400.0f);
        quiz.m_pConfetti->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
        quiz.Render();
        quiz.DrawBalloon();
    }
    st.counters["blocks"] = static_cast<double>(quiz.m_pConfetti->Layer(0).Count());
    g_pBalloonSprite = savedBalloon;
    g_nRenFps = savedFps;
    g_nTheme = g_nStage = 0;
}
BENCHMARK(OxQuizFrame)->Arg(0)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond);

void HallGamesMemcpyOneFrame(benchmark::State& st) {
    std::vector<uint8_t> a(1024 * 768 * 2, 1), b(a.size());
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(HallGamesMemcpyOneFrame)->Unit(benchmark::kMillisecond);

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
