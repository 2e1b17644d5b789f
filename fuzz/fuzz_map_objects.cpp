// Map objects of random kinds (the behaviour table's and any other), layers and starting
// values, with random castle-war, raid and theme values, stepped frame by frame through
// their own update and the stage's map-object behaviour, particles and sounds included.
#include <cstdint>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzSeeds.h"
#include "core/FrameRate.h"
#include "media/CParticleManager.h"
#include "objects/jObject_Object.h"
#include "protocol/CRaidDisplay.h"
#include "protocol/MapObjectLogic.h"
#include "protocol/MessengerGuild.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "support/MapWorld.h"
#include "world/jProject.h"

namespace {

// One kind of each behaviour, the ends of its ranges where they differ.
constexpr int32_t kKinds[] = {102,     103,     3031015, 3031016, 3792049, 3087002, 3147001, 3084201, 3109006,
                              3190014, 3213001, 3213002, 3251006, 3251008, 3251010, 3251011, 3085008, 3677110,
                              3105012, 3130301, 3203001, 3109002, 3145016, 3110401, 3219301, 3219109, 3800117,
                              3105030, 3900000, 3900010, 3900019, 3900020, 3900003, 3900004, 3103019, 3103020,
                              3103024, 3103025};
constexpr int kMaxObjects = 24;

struct World {
    fixture::MapWorld map{40, 20, {}};
    fixture::EffectArt art = fixture::UniformEffectArt({3, 2, 4, 3}, 1);
    CParticleManager particles;
    World() {
        map.project->ResetWorld();
        map.project->m_rcLayer1 = {0, 0, 900, 400};
        map.project->m_rcLayer2 = {0, 0, 1200, 500};
        map.project->m_rcLayer3 = {0, 0, 1500, 600};
        map.project->m_rcLayer8 = {0, 0, 1800, 700};
        particles.Start();
    }
};

}  // namespace

VD_FUZZ_PLAIN_SCHEDULE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* w = new World;
    vdfuzz::Bytes in{data, size};
    const auto Byte = [&in] { return in.Byte(); };
    const auto Short = [&in] { return static_cast<int16_t>(in.U16()); };
    jProject& pj = *w->map.project;
    g_pProject = &pj;
    g_pParticleManager = &w->particles;
    g_nRenFps = 60;
    g_MyStage.m_bLoaded = true;
    g_MapObjectShared = MapObjectShared{};

    pj.m_nTheme = Byte() & 1 ? 63 : 1;
    g_nCastleWarState = Byte() % 32;
    g_CastleValues.anAlliance[0] = Byte() % 4;
    g_CastleValues.anAlliance[1] = Byte() % 4;
    g_MyStage.m_nCastleKey = Byte() % 4;
    g_MyStage.m_nBloodRoomCountdown = Short() * 8;
    g_RaidDisplayA.m_nPhase = Byte() % 5;
    const int camX = Short() % 800;
    const int camY = Short() % 400;
    pj.GetMap()->SetCameraPos(static_cast<float>(camX), static_cast<float>(camY));

    struct Placed {
        jObject_Object* o;
        int layer;
    };
    std::vector<Placed> placed;
    const int count = 1 + Byte() % kMaxObjects;
    for (int i = 0; i < count; ++i) {
        const int layer = 1 + Byte() % 8;
        jObject_Object* o = pj.GetFreeObject(layer);
        if (!o) break;
        fixture::Dress(*o, w->art);
        const uint8_t pick = Byte();
        o->m_nKind = pick < 220 ? kKinds[pick % (sizeof(kKinds) / sizeof(kKinds[0]))] : 3000000 + Short();
        o->m_bActive = o->m_bShow = true;
        o->m_bFlag = Byte() & 1;
        const int16_t x = Short();
        const int16_t y = Short();
        o->SetPos(x, y);
        o->SetDirection(Byte() & 1 ? 1 : -1);
        o->SetScale(static_cast<float>(Byte()) / 64.0f);
        o->SetAngle(static_cast<float>(Short()) / 16.0f);
        o->m_fSpeed = static_cast<float>(static_cast<int8_t>(Byte())) / 8.0f;
        o->m_fAccel = static_cast<float>(static_cast<int8_t>(Byte())) / 32.0f;
        o->m_fAlpha = static_cast<float>(Byte());
        o->m_nSwingDirection = Byte() & 1;
        o->m_bySwingPhase = Byte() & 1;
        o->ChangeAction(Byte() % 5);
        placed.push_back({o, layer});
    }
    const int frames = 1 + Byte() % 200;
    for (int f = 0; f < frames; ++f) {
        // Later bytes change the war's phase between frames, as its message would.
        if (in.n && (*in.p & 0x80)) g_nCastleWarState = Byte() % 32;
        for (const Placed& k : placed) {
            if (!k.o->m_bActive) continue;
            k.o->Update();
            g_MyStage.RunMapObjectLogic(k.o, k.layer);
        }
        w->particles.Update(1024, 768);
    }
    // The objects, the scene's spawns and the particles go with the input; the world reset
    // passes only over the slots handed out.
    pj.ResetWorld();
    w->particles.Clear();
    g_pParticleManager = nullptr;
    g_nRenFps = 0;
    g_MyStage.m_bLoaded = false;
    g_pProject = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Theme 63 at war phase 12; one object of each behaviour on layers 1-8, stepped 120 frames.
    std::vector<uint8_t> s = {1, 12, 1, 2, 1, 0x00, 0x10, 2, 0x40, 0x00, 0x20, 0x00,
                              kMaxObjects - 1};
    for (uint8_t i = 0; i < kMaxObjects; ++i)
        s.insert(s.end(), {static_cast<uint8_t>(i % 8), i, 0, 0x2C, 0x01, 0xC8, 0x00, 1, 64, 0, 0, 8, 0, 200,
                           0, 0, 0});
    s.push_back(120);
    out->push_back(s);
}
