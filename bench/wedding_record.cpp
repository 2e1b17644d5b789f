// --- tutorial and screenshot record ---
// The screenshot record of a 1024 x 768 picture (a 24-bit bitmap's 2,359,350 bytes) read,
// laid out, enciphered and written, beside a memcpy of the same bytes; and the tutorial's area
// check of one update step with the player in its last area, the one tested last.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/FrameRate.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CTutorial.h"
#include "features/CWedding.h"
#include "features/ScreenshotRecord.h"
#include "media/CParticleManager.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jSpritePack.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/ByteReader.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "support/MotionWriter.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr size_t kShotBytes = 54 + 1024 * 768 * 3;

std::filesystem::path ShotPath() {
    return std::filesystem::temp_directory_path() / ("vd_bench_shot_" + std::to_string(::getpid()) + ".bmp");
}

void BM_GrpRecordOfAScreenshot(benchmark::State& state) {
    const std::filesystem::path shot = ShotPath();
    std::vector<uint8_t> bytes(kShotBytes);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31);
    const std::u16string path = plat::fs::PathFromUtf8(shot.string());
    plat::fs::WriteAll(path, bytes);
    const std::u16string chat = u"[Alder] hello there\n[Ysolde] see you at the hall\n";
    for (auto _ : state) WriteScreenshotRecord(path, chat, u"");
    std::filesystem::remove(shot);
    std::filesystem::remove(shot.string() + ".grp");
}
BENCHMARK(BM_GrpRecordOfAScreenshot)->Unit(benchmark::kMillisecond);

void BM_MemcpyOfAScreenshot(benchmark::State& state) {
    std::vector<uint8_t> from(kShotBytes, 7), to(kShotBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(BM_MemcpyOfAScreenshot)->Unit(benchmark::kMillisecond);

void BM_TutorialAreaCheck(benchmark::State& state) {
    jMap map;
    map.SetBounds(RECT{0, 0, 5000, 2000});
    jProject project;
    project.m_pMap = &map;
    g_pProject = &project;
    jObject_MyPlayer me;
    me.SetPos(3400, 1300);  // area 13
    g_MyStage.m_pMyPlayer = &me;
    CTutorial tutorial;
    tutorial.SetupAreas();
    for (auto _ : state) {
        tutorial.CheckAreas();
        benchmark::DoNotOptimize(tutorial.m_nGuideArea);
    }
    g_MyStage.m_pMyPlayer = nullptr;
    project.m_pMap = nullptr;
    g_pProject = nullptr;
}
BENCHMARK(BM_TutorialAreaCheck);

}  // namespace

// --- the wedding hall ---
// The wedding hall's frame, and the screenshot record and the tutorial's area check (their
// cases come in their own blocks).
namespace {

// --- wedding hall frame ---
// The hall's stage 4 at its height: the petals the hall's emission keeps falling in the world's
// particles, the banner up with both names and its own petals; one update step and one frame
// of the wedding and of the world's particles. The petals come from the wedding's own
// emissions, whose pictures are effects 114 (the hall's) and 2906 (the banner's): one petal
// sprite and its motion stand in the effect packs for both.
struct HallScene {
    static constexpr int kHallPetal = 114, kBannerPetal = 2906;
    jD3DDevice device;
    jSprite banner;
    jSpritePackList packs;
    jSpritePackList* savedPacks = g_pSpritePackList;
    jMap map;
    jProject project;
    CParticleManager world;
    CWedding wedding;
    jObject_Player groom, bride;
    int hallFull = 0, bannerFull = 0;
    HallScene() {
        g_nResolution = 0;
        device.Create(nullptr, GetScreenWidth(), GetScreenHeight(), true);
        device.SetScreenTransform(GetScreenWidth(), GetScreenHeight());
        g_pD3DDevice = &device;
        g_nRenFps = 60;
        fixture::MotionRecord m{"petal", "", {}};
        for (int i = 0; i < 10; ++i) m.actions.push_back({i, "a", {fixture::Frame(3, static_cast<int16_t>(i))}});
        const auto motionBytes = fixture::WriteMotion(m);
        // Slot 47 holds the effects 101-1000; 2906 is looked up in slot 40 first.
        for (const auto& [slot, id] : {std::pair{47, kHallPetal}, std::pair{40, kBannerPetal}}) {
            jSpritePack pack;
            auto* sprite = new jSpritePackEntry;
            sprite->m_vIds = {id};
            MediaFile petalFile(fixture::GlowSprite(10, 16), u"p.spr");
            sprite->m_Sprite.Read(petalFile, true);
            auto* motion = new jMotionPackEntry;
            motion->m_vIds = {id};
            vd::ByteReader r(motionBytes);
            motion->m_Motion.Read(r);
            pack.m_vSprites.push_back(sprite);
            pack.m_vMotions.push_back(motion);
            pack.m_vOffsets.push_back(0);
            packs.SetPack(pack, slot);
        }
        g_pSpritePackList = &packs;
        MediaFile bannerFile(fixture::GlowSprite(6, 96), u"b.spr");
        banner.Read(bannerFile, true);
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project.m_pMap = &map;
        g_pProject = &project;
        world.Start();
        g_pParticleManager = &world;
        g_nTheme = 101, g_nStage = 4;
        wedding.Init();
        wedding.m_pLoverEndSprite = &banner;
        wedding.m_pParticles = new CParticleManager;
        wedding.m_pParticles->Start();
        groom.m_szName = u"Groom";
        bride.m_szName = u"Bride";
        g_pCoupleMan = &groom;
        g_pCoupleWoman = &bride;
        // A long run of the two emissions, stepped as they fall: what is alive at its end is
        // what the frame keeps.
        plat::Srand(7);
        for (int step = 0; step < 2000; ++step) {
            EmitHall();
            EmitBanner();
            world.Update(GetScreenWidth(), GetScreenHeight());
            wedding.m_pParticles->Update(GetScreenWidth(), GetScreenHeight());
        }
        hallFull = Alive(world);
        bannerFull = Alive(*wedding.m_pParticles);
    }
    ~HallScene() {
        g_pCoupleMan = g_pCoupleWoman = nullptr;
        wedding.m_pLoverEndSprite = nullptr;
        g_pParticleManager = nullptr;
        project.m_pMap = nullptr;
        g_pProject = nullptr;
        g_pSpritePackList = savedPacks;
        g_pD3DDevice = nullptr;
    }
    void EmitHall() { wedding.AddHallPetals(); }
    void EmitBanner() { AddLoverEndPetals(*wedding.m_pParticles); }
    static int Alive(CParticleManager& m) {
        int n = 0;
        for (int l = 0; l < 3; ++l) {
            CList<tagPARTICLELIST*>& layer = m.Layer(l);
            layer.First();
            while (tagPARTICLELIST* block = layer.Next())
                for (int i = 0; i < block->count; ++i) n += block->particles[i].alive;
        }
        return n;
    }
};

void BM_WeddingHallFrameWithPetalsAndBanner(benchmark::State& state) {
    HallScene scene;
    const RECT view = scene.map.GetViewRect();
    for (auto _ : state) {
        // The banner held in its fade, every fallen petal replaced.
        scene.wedding.m_nLoverEndTimer = 150;
        scene.wedding.m_nLoverEndAlpha = 150;
        while (HallScene::Alive(scene.world) < scene.hallFull) scene.EmitHall();
        while (HallScene::Alive(*scene.wedding.m_pParticles) < scene.bannerFull) scene.EmitBanner();
        scene.device.BeginScene();
        scene.wedding.Update();
        scene.world.Update(GetScreenWidth(), GetScreenHeight());
        for (int layer = 0; layer < 3; ++layer) scene.world.Render(view, layer, 255, 255, 255, 0, 0);
        scene.wedding.Render();
        scene.device.EndScene();
    }
    state.counters["petals"] = scene.hallFull;
    state.counters["banner_petals"] = scene.bannerFull;
}
BENCHMARK(BM_WeddingHallFrameWithPetalsAndBanner)->Unit(benchmark::kMicrosecond);
// --- end of wedding hall frame ---

}  // namespace

BENCHMARK_MAIN();
