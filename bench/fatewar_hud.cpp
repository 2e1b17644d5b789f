// The war and event HUD on their frame path. The YangYak frame: one update step and one drawn
// frame of the presentation (target 0.1 ms): /0 the event's start, the message box with its
// illustration, name and text under the title; /1 the story's upper panel with its page; /2
// both at once with the title, which the timed sequences never show together.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/yangyak/CYangYakDirection.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"
#include "support/SampleYangYak.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

std::vector<fixture::SolidFrame> YangYakBenchFrames(int n, int w, int h, uint32_t rgb) {
    return std::vector<fixture::SolidFrame>(static_cast<size_t>(n), {w, h, rgb});
}

void YangYakFrame(benchmark::State& st) {
    fixture::ScopedCwd cwd{"benchyangyak"};
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    jSprite white;
    fixture::FillSolidSprite(white, {{4, 4, 0xFFFFFF}});
    jSprite* savedWhite = g_pWhiteSprite;
    g_pWhiteSprite = &white;
    const int savedTheme = g_nTheme, savedStage = g_nStage;
    g_nTheme = 42, g_nStage = 4;
    // Art of the sizes the screen shows: panels across half the screen, a page, a portrait.
    cwd.Dir().Write("Yangyak_Direction.spr",
                    fixture::SolidSpriteFile({{512, 60, 0x203040}, {512, 200, 0x304050}, {400, 60, 0x405060},
                                              {512, 200, 0x506070}, {120, 60, 0x607080}, {120, 60, 0x708090},
                                              {120, 60, 0x8090A0}, {120, 60, 0x90A0B0}, {8, 8, 0xFFFFFF}}));
    cwd.Dir().Write("Yangyak_Message.spr", fixture::SolidSpriteFile(YangYakBenchFrames(12, 400, 160, 0xA0B0C0)));
    cwd.Dir().Write("InDun_ILLUST.spr", fixture::SolidSpriteFile(YangYakBenchFrames(6, 240, 300, 0xB0C0D0)));
    cwd.Dir().Write("InDun_NAME.spr", fixture::SolidSpriteFile(YangYakBenchFrames(8, 120, 30, 0xC0D0E0)));
    cwd.Dir().Write("InDun_NAMEBG.spr", fixture::SolidSpriteFile(YangYakBenchFrames(6, 300, 40, 0xD0E0F0)));
    cwd.Dir().Write("yangyak_title.spr", fixture::SolidSpriteFile(YangYakBenchFrames(4, 300, 120, 0xE0F000)));
    // Long frames: the title stays up while the frame is measured.
    cwd.Dir().Write("yangyak_title.mot", fixture::YangYakTitleMotion(2, 30000));
    auto y = std::make_unique<CYangYakDirection>();
    y->Reload();
    if (!y->m_pDirectionSprite || !y->m_pTitle) {
        st.SkipWithError("the YangYak files did not load");
        return;
    }
    const int64_t shown = st.range(0);
    if (shown != 1) {
        y->StartMessage(2, 4, 100, 1, 0,
                        u"The old castle wakes: its gates open at dusk, and every lantern on the wall is lit again.", 0);
        for (int i = 0; i < 40; ++i) y->Update();  // the box open, its text in full
    }
    if (shown != 0) {
        y->StartDirection(0);
        for (int i = 0; i < 100; ++i) y->Update();  // the story's upper panel with its page
    }
    if (shown != 1) y->StartTitle();
    for (auto _ : st) {
        y->Update();
        // The story held where it is: each frame measures the same picture.
        if (shown != 0) y->m_nDirCounter = 100;
        y->Render();
        if (g_pFontManager) g_pFontManager->Flush();
    }
    y.reset();
    g_nTheme = savedTheme, g_nStage = savedStage;
    g_pWhiteSprite = savedWhite;
}
BENCHMARK(YangYakFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
