// The HUD overlays on their frame path: a notice box frame with its depth clip, the lottery's
// main window with its grid and ten tickets (about 80 numbers), one divination frame of the
// dealt row, and the quiz fireworks with 100 live blocks. Beside a baseline: one memcpy of a
// 1024 x 768 x 2 frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CDivination.h"
#include "features/CKBQuiz.h"
#include "features/CLottery.h"
#include "features/CNoticeBox.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "net/PacketRecords.h"
#include "media/jMotion.h"
#include "support/DivinationArt.h"
#include "support/MotionWriter.h"
#include "support/NoticeBoxArt.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "tables/TblClasses.h"

namespace {

// Members are built in the order written and destroyed in reverse, so the text tables go first and
// the working folder last. Each benchmark keeps one as a local, alive through its set-up and timed
// passes.
struct OverlayScene {
    fixture::ScopedCwd cwd{"benchoverlays"};
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    fixture::ScopedTextTables texts{{{1033001, "%s x %d"}}, {}};
};

void NoticeBoxFrame(benchmark::State& st) {
    OverlayScene scene;
    fixture::ResetNoticeBox(true);
    g_NoticeBox.Start(GetScreenWidth(), 1000000);
    g_NoticeBox.AddNotice(u"The castle gates open at noon: every guild may send ten fighters to the siege");
    while (g_NoticeBox.m_nY < 0) g_NoticeBox.Update();
    // The box has reached m_nY >= 0 before timing starts, so the passes leave out its first move
    // into view.
    for (auto _ : st) {
        g_NoticeBox.Update();
        g_NoticeBox.Render();
    }
    // The box is a global that outlives the scene, so its state is reset before the next benchmark
    // runs.
    fixture::ResetNoticeBox(false);
}
BENCHMARK(NoticeBoxFrame)->Unit(benchmark::kMicrosecond);

void LotteryRender(benchmark::State& st) {
    OverlayScene scene;
    g_Lottery.Open();
    g_Lottery.m_MainWindow.SetVisible(true);
    // Picks run from 1 to 30: ticket 2, pick 3 gets 1 + (6 + 15) % 30 = 22. Within a ticket the
    // value moves on by 5, wrapping past 30.
    for (int k = 0; k < CLottery::kTickets; ++k)
        for (int i = 0; i < CLottery::kPicks; ++i) g_Lottery.m_abyTickets[k][i] = static_cast<uint8_t>(1 + (k * 3 + i * 5) % 30);
    // Marks are indexed by number minus one, so these fill entries 0 to 4 and the next line gives
    // number 6 the other mark value.
    for (int n : {1, 2, 3, 4, 5}) g_Lottery.m_abyMarks[n - 1] = 1;
    g_Lottery.m_abyMarks[5] = 2;
    for (int n : {7, 8, 9}) g_Lottery.ToggleNumber(n);
    for (auto _ : st) g_Lottery.Render();
    g_Lottery.m_MainWindow.SetVisible(false);
    g_Lottery.Close();
}
BENCHMARK(LotteryRender)->Unit(benchmark::kMillisecond);

void DivinationFrame(benchmark::State& st) {
    OverlayScene scene;
    fixture::WriteDivinationArt(scene.cwd.Path());
    g_Divination.m_nLuckyResult = 0;
    g_Divination.m_nMonsterResult = 1;
    if (!g_Divination.Open()) {
        st.SkipWithError("the divination files did not load");
        return;
    }
    // Runs the animation untimed until state 2, the one to be measured; the cap of 5000 updates
    // keeps set-up finite.
    for (int i = 0; i < 5000 && g_Divination.m_nState != 2; ++i) g_Divination.Update();
    for (auto _ : st) {
        g_Divination.Update();
        g_Divination.Render();
    }
    g_Divination.Release();
    g_Divination.m_bOpen = 0;
}
BENCHMARK(DivinationFrame)->Unit(benchmark::kMillisecond);

void QuizFireworks(benchmark::State& st) {
    OverlayScene scene;
    std::vector<fixture::SolidFrame> frames(4, fixture::SolidFrame{24, 24, 0xFFC040});
    auto sprite = fixture::MakeSolidSprite(frames);
    // The motion is loaded by bare file name, so it has to be written into the scene's working
    // folder first.
    scene.cwd.Dir().Write("spark.mot", fixture::SimpleMotion({fixture::Frame(4, 0), fixture::Frame(4, 1), fixture::Frame(4, 2)}));
    jMotion motion;
    if (!motion.Load(u"spark.mot")) {
        st.SkipWithError("the spark motion did not load");
        return;
    }
    // Declared after the sprite and the motion, so it is destroyed before them; AddEffect is
    // handed raw pointers to both.
    CParticleManager particles;
    particles.Start();
    // Spreads the starting x by 10 per block: block 99 starts at 990, wrapping to the left only if
    // the screen is no wider than that.
    for (int i = 0; i < 100; ++i)
        particles.AddEffect(1003, sprite.get(), &motion, 0, static_cast<float>(i * 10 % GetScreenWidth()), 0.0f, 1, 0.2f, 0,
                            true, 0, 0.5f, 1.5f, 3.0f, 1.2f, 1, true);
    // Topping up is part of the timed cost, and its limit of 200 tries ends the pass's refill even
    // if the count stays below 100.
    for (auto _ : st) {
        // The blocks stay live: a new one for each that ended.
        for (int n = 0; n < 200 && particles.Layer(0).Count() < 100; ++n)
            particles.AddEffect(1003, sprite.get(), &motion, 0, 400.0f, 0.0f, 1, 0.2f, 0, true, 0, 0.5f, 1.5f, 3.0f, 1.2f, 1, true);
        particles.Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
        particles.Render(RECT{0, 0, 0, 0}, 0, 255, 255, 255, 0, 0);
    }
}
BENCHMARK(QuizFireworks)->Unit(benchmark::kMillisecond);

void HudOverlaysMemcpyOneFrame(benchmark::State& st) {
    // Both buffers are filled here, so their 1,572,864 bytes are already touched before the first
    // timed copy.
    std::vector<uint8_t> a(1024 * 768 * 2, 1), b(a.size());
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size());
        // Makes the copied bytes count as used, so the optimiser cannot drop the memcpy.
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(HudOverlaysMemcpyOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
