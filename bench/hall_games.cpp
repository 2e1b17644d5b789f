// The hall events on their frame path: an OX quiz judgement frame (0, 60 and 100 live confetti
// blocks and the answer mark) with the board figure's balloon around a five-line text; the
// judgement's 240 steps make about 60 blocks (one in four steps). Beside a baseline: one memcpy
// of a 1024 x 768 x 2 frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/FrameRate.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/oxquiz/COXQuiz.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/WorldDrawSprites.h"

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

}  // namespace

BENCHMARK_MAIN();
