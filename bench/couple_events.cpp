// The couple and event features' per-click and per-frame work. The gift window's refusal tests
// run at every click on the gift icon or button: all 43 pass when nothing refuses, the case
// timed here, over a GUI manager with a full game's count of dialogs and the window-mode list.
// The ceremony's step and frame run with the petals a whole ceremony leaves falling and the
// banner drawn; the couple mark list reaches a full map of players.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/FrameRate.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CCoupleUI.h"
#include "features/CGiftDoll.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/CParticleManager.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/ByteReader.h"
#include "platform/Crt.h"
#include "support/MotionWriter.h"
#include "ui/CWindowMode.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// --- gift doll ---
struct GiftWorld {
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    std::vector<std::unique_ptr<CWindowMode>> modes;
    GiftWorld() {
        // The tested dialogs last, so every lookup walks the whole list.
        for (int i = 0; i < 300; ++i) {
            dialogs.push_back(std::make_unique<CGUIDialog>(100000 + i));
            dialogs.back()->m_nID = 100000 + i;
        }
        for (int id : {800000, 27000, 71542, 70385, 35400, 71490, 70563}) {
            dialogs.push_back(std::make_unique<CGUIDialog>(id));
            dialogs.back()->m_nID = id;
        }
        for (auto& d : dialogs) g_GUIManager.m_Dialogs.Add(d.get());
        dialogs[300]->SetVisible(true);  // the item-process window is open, in no refused mode
        for (int m = 500001; m <= 500086; ++m) {
            modes.push_back(std::make_unique<CWindowMode>());
            modes.back()->m_nModeId = m;
            g_WindowModeList.push_back(modes.back().get());
        }
        g_nTheme = 2, g_nStage = 1;
        g_MyInfoState.m_nGuildWarState = 0;
    }
    ~GiftWorld() {
        g_GUIManager.m_Dialogs.RemoveAll();
        g_WindowModeList.clear();
    }
};

void BM_CanOpenGiftWindow(benchmark::State& state) {
    GiftWorld world;
    for (auto _ : state) benchmark::DoNotOptimize(CGiftDoll::CanOpenGiftWindow());
}
BENCHMARK(BM_CanOpenGiftWindow);
// --- end of gift doll ---

// --- couple ceremony and marks ---
std::vector<uint8_t> CoupleMessage(int size, int32_t first) {
    std::vector<uint8_t> m(static_cast<size_t>(size), 0);
    std::memcpy(m.data() + 12, &first, 4);
    return m;
}

struct CeremonyScene {
    jD3DDevice device;
    jSprite petal, banner;
    jMotion motion;
    int full = 0;
    CeremonyScene() {
        g_nResolution = 0;
        device.Create(nullptr, GetScreenWidth(), GetScreenHeight(), true);
        device.SetScreenTransform(GetScreenWidth(), GetScreenHeight());
        g_pD3DDevice = &device;
        g_nRenFps = 60;
        MediaFile petalFile(fixture::GlowSprite(5, 16), u"p.spr");
        petal.Read(petalFile, true);
        MediaFile bannerFile(fixture::GlowSprite(6, 96), u"b.spr");
        banner.Read(bannerFile, true);
        // Five actions of one frame each: a petal starts on any of them.
        fixture::MotionRecord m{"petal", "", {}};
        for (int i = 0; i < 5; ++i) m.actions.push_back({i, "a", {fixture::Frame(3, static_cast<int16_t>(i))}});
        const auto bytes = fixture::WriteMotion(m);
        vd::ByteReader r(bytes);
        motion.Read(r);
        g_MyInfoState.m_cSex = 1;
        g_CoupleUI.Init();
        g_CoupleUI.m_apSprite[CCoupleUI::Banner] = &banner;
        const auto ok = CoupleMessage(16, 1);
        g_CoupleUI.OnBindResult(ok.data(), static_cast<int>(ok.size()));
        // A whole ceremony's emission (seven tries of 1 in 50 a step for 400 steps), stepped as
        // it falls: what is alive at its end is the full count the frame keeps.
        plat::Srand(7);
        for (int step = 0; step < CCoupleUI::kCeremonySteps; ++step) {
            for (int i = 0; i < 7; ++i)
                if (plat::Rand() % 50 == 0) Emit();
            g_CoupleUI.m_pParticles->Update(GetScreenWidth(), GetScreenHeight());
        }
        full = Alive();
    }
    ~CeremonyScene() {
        g_CoupleUI.m_apSprite[CCoupleUI::Banner] = nullptr;
        g_CoupleUI.Release();
        g_CoupleUI.Reset();
        g_pD3DDevice = nullptr;
    }
    // One petal with the ceremony's own values, on the layer the couple draws.
    void Emit() {
        const int W = GetScreenWidth();
        const float scale = 0.1f + static_cast<float>(1 + plat::Rand() % 10) / 55.0f;
        float vx = static_cast<float>(6 + plat::Rand() % 10) / 10.0f;
        if (plat::Rand() % 2 == 0) vx = -vx;
        const float vy = static_cast<float>(15 + plat::Rand() % 10) / 10.0f;
        g_CoupleUI.m_pParticles->AddEffect(1040, &petal, &motion, plat::Rand() % 5, static_cast<float>(plat::Rand() % W),
                                           0.0f, 1, 0.0f, 0, false, 0, vx, vy, 0.0f, scale, 1, true);
    }
    int Alive() {
        int n = 0;
        CList<tagPARTICLELIST*>& layer = g_CoupleUI.m_pParticles->Layer(0);
        layer.First();
        while (tagPARTICLELIST* block = layer.Next())
            for (int i = 0; i < block->count; ++i) n += block->particles[i].alive;
        return n;
    }
};

void BM_CeremonyStepAndFrame(benchmark::State& state) {
    CeremonyScene scene;
    for (auto _ : state) {
        // The ceremony held at its height: the banner up, every fallen petal replaced.
        g_CoupleUI.m_nRequestState = 2;
        g_CoupleUI.m_nCeremonyCounter = 300;
        g_CoupleUI.m_nParticleLife = 900;
        g_CoupleUI.m_nBannerAlpha = 255;
        while (scene.Alive() < scene.full) scene.Emit();
        scene.device.BeginScene();
        g_CoupleUI.Update();
        g_CoupleUI.Render();
        scene.device.EndScene();
    }
    state.counters["petals"] = scene.full;
}
BENCHMARK(BM_CeremonyStepAndFrame)->Unit(benchmark::kMicrosecond);

void BM_CoupleMarkList200Of250Players(benchmark::State& state) {
    jMap map;
    map.SetBounds(RECT{0, 0, 2000, 1000});
    auto project = std::make_unique<jProject>();
    project->m_pMap = &map;
    g_pProject = project.get();
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = project->GetPlayer(i);
        p->m_bActive = true;
        p->m_nServerId = 1000 + i;
    }
    // Every entry names a present player, spread over the slots (the later ones walk further).
    std::vector<uint8_t> list = CoupleMessage(1616, 200);
    for (int i = 0; i < 200; ++i) {
        const int32_t id = 1000 + (i * 37) % jProject::kPlayers;
        std::memcpy(list.data() + 16 + 8 * i, &id, 4);
        list[static_cast<size_t>(20 + 8 * i)] = static_cast<uint8_t>(1 + i % 3);
    }
    for (auto _ : state) {
        g_CoupleUI.OnPlayerCoupleMarks(list.data(), static_cast<int>(list.size()));
        benchmark::DoNotOptimize(project->GetPlayer(249)->m_byCoupleMark);
    }
    int marked = 0;
    for (int i = 0; i < jProject::kPlayers; ++i) marked += project->GetPlayer(i)->m_byCoupleMark != 0;
    state.counters["marked"] = marked;
    project->m_pMap = nullptr;
    g_pProject = nullptr;
}
BENCHMARK(BM_CoupleMarkList200Of250Players)->Unit(benchmark::kMicrosecond);
// --- end of couple ceremony and marks ---

}  // namespace

BENCHMARK_MAIN();
