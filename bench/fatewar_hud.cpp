// The war and event HUD on their frame path. The YangYak frame: one update step and one drawn
// frame of the presentation (target 0.1 ms): /0 the event's start, the message box with its
// illustration, name and text under the title; /1 the story's upper panel with its page; /2
// both at once with the title, which the timed sequences never show together. The faction war:
// the kill plates of 250 players in the world draw with 1000 players in the kill table (each
// count looked up by id; target 0.3 ms), and one whole war HUD frame on a war map (board, side
// totals and digits, time panel with the top five, banner and announcement band; target
// 0.3 ms), beside baselines: one memcpy of a 1024 x 768 x 2 frame, from the cache and from memory.
#include <benchmark/benchmark.h>

#include "FrameCopy.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/fatewar/CFateWar.h"
#include "features/yangyak/CYangYakDirection.h"
#include "game/MyInfoState.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "scenes/MyCharSelect.h"
#include "support/SampleYangYak.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/jProject.h"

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


std::unique_ptr<jSprite> FateWarBenchFrames(int n, int w, int h) {
    std::vector<fixture::SolidFrame> frames;
    for (int k = 0; k < n; ++k) frames.push_back({w, h, 0x203040u + 0x010203u * static_cast<uint32_t>(k)});
    return fixture::MakeSolidSprite(frames);
}

struct FateWarBenchScene {
    // kills(id slot): the counts the table holds (the icons under each plate follow them).
    explicit FateWarBenchScene(int (*kills)(int) = [](int slot) { return slot * 7; }) {
        CFateWar& f = g_FateWar;
        f.Reset();
        kill = FateWarBenchFrames(12, 24, 12);
        board = FateWarBenchFrames(10, 120, 40);
        digits = FateWarBenchFrames(20, 24, 30);
        banner = FateWarBenchFrames(9, 200, 60);
        panel = fixture::MakeSolidSprite({{200, 30, 0x202020}, {220, 130, 0x303030}});
        time = FateWarBenchFrames(10, 10, 14);
        gain = FateWarBenchFrames(11, 18, 22);
        f.m_pKillSprite = kill.get();
        f.m_pBoardSprite = board.get();
        f.m_pNumberSprite = digits.get();
        f.m_pBannerSprite = banner.get();
        f.m_pPanelSprite = panel.get();
        f.m_pTimeSprite = time.get();
        f.m_pGainSprite = gain.get();
        f.SetState(1);
        g_MyCharSelect.SetChannelIndex(5);
        g_nTheme = 10, g_nStage = 22;
        g_MyInfoState.m_cFaction = 0;
        for (int id = 0; id < CFateWar::kKillEntries; ++id) f.SetKillCount(id, 5000 + id, kills(id));
        for (int i = 0; i < CFateWar::kScores; ++i) f.m_Score[i] = 1234 * (i + 1);
        f.m_nRemainSec = 605;
        for (int i = 0; i < CFateWar::kRanks; ++i) {
            for (int c = 0; c < CFateWar::kNameChars; ++c) f.m_RankName[i][c] = static_cast<char16_t>(u'A' + c);
            f.m_RankScore[i] = 9000 - i;
        }
        f.m_nMyTotal = 4321;
        f.m_nBanner = 0;
        f.m_bArmed = 1;
        me.m_byFaction = 0, me.m_byLevel = 90, me.m_szName = u"Commander";
        g_pMyPlayer = &me;
        for (int i = 0; i < 250; ++i) {
            jObject_Player& p = players[i];
            p.m_byFaction = static_cast<uint8_t>(i % 3);
            // Listed players spread over the table: the last ones are looked up deepest.
            p.m_nServerId = 5000 + 999 - i * 4;
            if (i % 2) p.m_szGuildName = u"Guild";
        }
    }
    ~FateWarBenchScene() {
        CFateWar& f = g_FateWar;
        f.Reset();
        for (jSprite** s : {&f.m_pKillSprite, &f.m_pBoardSprite, &f.m_pNumberSprite, &f.m_pBannerSprite,
                            &f.m_pPanelSprite, &f.m_pTimeSprite, &f.m_pGainSprite})
            *s = nullptr;
        g_pMyPlayer = nullptr;
        g_nTheme = g_nStage = 0;
        g_MyCharSelect.SetChannelIndex(-1);
        g_MyInfoState.m_cFaction = -1;
    }
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    std::unique_ptr<jSprite> kill, board, digits, banner, panel, time, gain;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jObject_MyPlayer me;
    std::unique_ptr<jObject_Player[]> players = std::make_unique<jObject_Player[]>(250);
};

void DrawPlates(FateWarBenchScene& scene, benchmark::State& st) {
    const int W = GetScreenWidth();
    for (auto _ : st) {
        for (int i = 0; i < 250; ++i)
            scene.project->DrawFateWarMarker(&scene.players[i], 40 + (i * 37) % (W - 80), 60 + (i * 53) % 600, true,
                                             &scene.me);
    }
}

// Most players at ten icons: the most the plates draw.
void FateWarKillPlates250(benchmark::State& st) {
    FateWarBenchScene scene;
    DrawPlates(scene, st);
}
BENCHMARK(FateWarKillPlates250)->Unit(benchmark::kMillisecond);

// Counts of 0-199: none to four icons.
void FateWarKillPlates250FewIcons(benchmark::State& st) {
    FateWarBenchScene scene([](int slot) { return slot % 200; });
    DrawPlates(scene, st);
}
BENCHMARK(FateWarKillPlates250FewIcons)->Unit(benchmark::kMillisecond);

// The lookups alone: 250 ids in a table of 1000.
void FateWarKillLookups250(benchmark::State& st) {
    FateWarBenchScene scene;
    for (auto _ : st) {
        int sum = 0;
        for (int i = 0; i < 250; ++i) sum += g_FateWar.GetKillCount(scene.players[i].m_nServerId);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(FateWarKillLookups250)->Unit(benchmark::kMicrosecond);

void FateWarHudFrame(benchmark::State& st) {
    FateWarBenchScene scene;
    CFateWar& f = g_FateWar;
    for (auto _ : st) {
        f.m_nAnnounceStep = 1, f.m_nAnnounceAlpha = 200, f.m_nAnnounceHold = 0;
        f.m_nBannerTimer = 200;
        f.Update();
        f.Draw();
        if (f.IsWarBattle()) f.DrawScoreDigits();
        if (f.m_nBanner != -1) f.DrawBanner();
        f.ProcessState();
        f.DrawBriefing();
    }
}
BENCHMARK(FateWarHudFrame)->Unit(benchmark::kMillisecond);

void FateWarMemcpyOneFrame(benchmark::State& st) {
    std::vector<uint8_t> a(1024 * 768 * 2, 1), b(a.size());
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(FateWarMemcpyOneFrame)->Unit(benchmark::kMillisecond);

// The same copy from memory to lines not in the cache (bench/FrameCopy.h).
void FateWarMemcpyOneFrameCold(benchmark::State& st) { benchframe::ColdFrameCopy(st); }
BENCHMARK(FateWarMemcpyOneFrameCold)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
