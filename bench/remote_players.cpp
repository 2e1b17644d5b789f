// Other players: the full pool of 250 equipped players (13 part layers, a third in Musa form)
// updated and drawn in one frame into the 1024 x 768 back buffer, 50 in view and 200 culled,
// and all in view; the composite path alone at 1, 10 and 50 translucent players; the 250 also
// walking, jumping and falling through their action process on a 100 x 40-cell map with walls
// and 60 live monsters (5 of the barrier kinds), the movement alone and with update and draw;
// the 250 in mixed skill replays (multi-hits, rushes, countdowns, shots, homing shots, air
// attacks) that create their effects into the world's pool of 400; beside a copy of the back
// buffer as the baseline.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/ByteReader.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject_Player.h"
#include "platform/GfxDevice.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_Effect.h"
#include "protocol/PeerPlayers.h"
#include "stage/MyStage.h"
#include "support/AvatarSet.h"
#include "support/PeerDatagrams.h"
#include "support/GridFileWriter.h"
#include "support/SpriteWriter.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

// A 48 x 64 frame of which every other pixel is transparent.
std::unique_ptr<jSprite> HalfTransparent(uint16_t pixel) {
    std::vector<uint16_t> px(48 * 64);
    for (size_t i = 0; i < px.size(); ++i) px[i] = (i + i / 48) % 2 ? pixel : 0;
    fixture::FrameRecord f;
    f.hasImage = true;
    f.image = fixture::Image16(1, 48, 64, px);
    MediaFile file(fixture::WriteSprite("b", "b2", {f}), u"b.spr");
    auto s = std::make_unique<jSprite>();
    s->Read(file, true);
    return s;
}

struct World {
    fixture::TestDisplay display{1024, 768};
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::vector<fixture::AvatarPiece> set = fixture::MakeAvatarSet(true);
    std::vector<std::unique_ptr<jSprite>> frames;
    RECT view{0, 0, 1024, 768};

    explicit World(int inView) {
        map.SetBounds({0, 0, 20000, 2000});
        project->m_pMap = &map;
        g_pProject = project.get();
        for (int i = 0; i < 14; ++i) frames.push_back(HalfTransparent(static_cast<uint16_t>(0x8000 | (i * 2221))));
        jMotion* motion = set[fixture::kBody].motion.get();
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player& p = *project->GetPlayer(i);
            p.m_bActive = p.m_bShow = true;
            p.SetSprite(frames[0].get());
            p.m_pMotion = motion;
            p.SetAction(0);
            p.ResetFrameDelay();
            p.SetPos(i < inView ? 40 + (i % 25) * 38 : 10000 + i * 20, i < inView ? 150 + (i / 25) * 90 % 600 : 300);
            jMotionInstance* layers[] = {&p.m_AvatarDress,  &p.m_AvatarDress2,        &p.m_AvatarEye,
                                         &p.m_AvatarFace,   &p.m_AvatarFace2,         &p.m_AvatarHair,
                                         &p.m_AvatarMantle, &p.m_AvatarSpare,         &p.m_AvatarWeapon,
                                         &p.m_AvatarWeapon2, &p.m_AvatarHairAccessory, &p.m_AvatarWeaponAcc,
                                         &p.m_AvatarCostume};
            int k = 1;
            for (jMotionInstance* l : layers) {
                l->Reset();
                l->m_pSprite = frames[static_cast<size_t>(k++ % 14)].get();
                l->m_pMotion = set[fixture::kDress].motion.get();
                l->m_bShown = 1;
            }
            if (i % 3 == 0) {
                p.m_bMusaForm = 1;
                for (int m = 0; m < 7; ++m) {
                    p.m_MusaPart[m].Reset();
                    p.m_MusaPart[m].m_pSprite = frames[static_cast<size_t>(m + 3)].get();
                    p.m_MusaPart[m].m_pMotion = set[fixture::kMusa0 + m].motion.get();
                    p.m_MusaPart[m].m_bShown = 1;
                }
            }
        }
    }
    ~World() {
        for (int i = 0; i < jProject::kPlayers; ++i) project->GetPlayer(i)->Reset();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
    }
    void Frame() {
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player& p = *project->GetPlayer(i);
            p.Process(view);
            p.DrawCharacter(view, 0xFFFFFFFF, 1.0f, 0);
        }
    }
};

// The moving pool: a floor in row 30 (feet at y 975) over the 100 columns with a wall every 20
// columns, 60 monsters along it (slots 0, 12, 24, 36 and 48 of the barrier kinds), and the 250
// players walking, running or jumping; a walker stopped by a wall or a map edge turns round,
// a jumper that landed jumps again.
struct MovingWorld : World {
    jMapData grid;
    std::unique_ptr<jMotion> monsterMotion;

    MovingWorld() : World(50) {
        std::vector<fixture::GridCellSpec> cells = fixture::FloorRow(100, 30, 16);
        for (int c = 10; c < 100; c += 20) {
            fixture::GridCellSpec w;
            w.layer = 1, w.column = c, w.row = 29, w.attr = 4, w.height = 0;
            cells.push_back(w);
        }
        const auto bytes = fixture::WriteGridFile(100, 40, cells);
        grid.LoadFromMemory(bytes.data(), bytes.size());
        map.SetMapData(&grid);
        map.SetBounds({0, 0, 3200, 1280});
        map.SetCameraPos(0, 700);
        view = RECT{0, 700, 1024, 1468};
        static constexpr int kBarriers[5] = {1060009, 1060010, 1060016, 1000033, 1060030};
        jMotion* motion = set[fixture::kBody].motion.get();
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster& m = *project->GetMonster(i);
            m.m_bActive = m.m_bShow = true;
            m.m_nKind = i % 12 == 0 ? kBarriers[i / 12] : 1000001 + i;
            m.m_nHP = 100;
            m.SetSprite(frames[1].get());
            m.m_pMotion = motion;
            m.SetAction(0);
            m.SetPos(60 + i * 52.5, 975);
        }
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player& p = *project->GetPlayer(i);
            p.m_byLayer = 1;
            p.SetPos(40 + (i * 12.7), i % 5 == 4 ? 900 : 975);
            p.SetPrevPos(p.GetX(), p.GetY());
            p.SetDirection(i % 2 ? 1 : -1);
            p.m_fSpeed = static_cast<float>(1 + i % 9);
            p.ChangeAction(i % 5 == 4 ? 4 : p.m_fSpeed > 5 ? 2 : 1);
            p.m_chDustKind = static_cast<uint8_t>(i % 17);
        }
    }
    ~MovingWorld() {
        for (int i = 0; i < jProject::kMonsters; ++i) project->GetMonster(i)->Reset();
    }
    // What the owners' messages would do between frames.
    void Steer() {
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player& p = *project->GetPlayer(i);
            if (p.m_bWallAhead || p.m_bEdgeClamped || p.GetX() == p.GetPrevX()) {
                p.SetDirection(static_cast<int8_t>(-p.GetDirection()));
                p.m_bWallAhead = p.m_bEdgeClamped = 0;
            }
            if (i % 5 == 4 && !p.m_bAirborne && p.GetAction() != 6) {
                p.ChangeAction(6);
                p.SetSpeed(-14.0f);
                p.m_bAirborne = 1;
                p.m_nJumpState = 2;
            }
            if (p.GetAction() == 0 || p.GetAction() == 8 || p.GetAction() == 9) {
                p.m_fSpeed = static_cast<float>(1 + i % 9);
                p.ChangeAction(p.m_fSpeed > 5 ? 2 : 1);
            }
        }
    }
};

// Target: the movement part at most 0.5 ms per frame on one core.
void MovingPoolActionProcess(benchmark::State& st) {
    MovingWorld w;
    for (auto _ : st) {
        for (int i = 0; i < jProject::kPlayers; ++i) w.project->GetPlayer(i)->ProcessAction();
        st.PauseTiming();
        w.Steer();
        st.ResumeTiming();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MovingPoolActionProcess)->Unit(benchmark::kMicrosecond);

// Target: update, action process and draw at most 2.5 ms per frame on one core.
void MovingPoolUpdateAndDraw(benchmark::State& st) {
    MovingWorld w;
    for (auto _ : st) {
        w.Frame();
        st.PauseTiming();
        w.Steer();
        st.ResumeTiming();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MovingPoolUpdateAndDraw)->Unit(benchmark::kMicrosecond);

// The moving pool replaying skills: a player whose skill ended gets the next message of the mix,
// aimed at the monsters and players around it. The effects the replays make fill the pool;
// between frames (untimed) the pool is emptied once it passes 300, as the effects' own steps
// would free them.
struct SkillWorld : MovingWorld {
    struct Replay {
        int skill, state, main, second;
    };
    static constexpr Replay kMix[] = {{32502, 22, 0, 1500}, {32504, 21, 0, 1500}, {31210, 9, 1400, 0},
                                      {10111, 1, 1400, 0},  {9, 3, 1400, 0},      {0, 32, 2568, 1400},
                                      {33209, 13, 1400, 0}, {11406, 8, 0, 0},     {31504, 21, 1400, 1500},
                                      {0, 33, 2568, 1500}};
    int next = 0;
    int live = 0;  // the live effects summed over the frames, for the counter

    SkillWorld() { Replays(); }
    static bool InSkill(int action) {
        return action >= 10 && action != 13 && action != 14 && action != 17 && action != 18 && action != 19;
    }
    void Replays() {
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player& p = *project->GetPlayer(i);
            if (p.m_nSkillID != 0 || InSkill(p.GetAction())) continue;
            const Replay& r = kMix[next++ % (sizeof kMix / sizeof kMix[0])];
            fixture::SkillFields m;
            m.skill = r.skill;
            m.level = 5;
            m.damage = 100;
            m.step = static_cast<int8_t>(r.state);
            m.targetMode = 4;
            m.targets[0] = static_cast<int16_t>(10000 + i % jProject::kMonsters);
            m.targets[1] = static_cast<int16_t>((i + 1) % jProject::kPlayers);
            m.targets[2] = static_cast<int16_t>(10000 + (i + 7) % jProject::kMonsters);
            m.effect = static_cast<int16_t>(r.main);
            m.effect2 = static_cast<int16_t>(r.second);
            m.count = 3;
            m.reach = static_cast<uint8_t>(1 + i % 4);
            m.x = static_cast<int16_t>(p.GetX());
            m.y = static_cast<int16_t>(p.GetY());
            peer::ApplySkillToPlayer(p, fixture::PlayerSkill(49, p.m_nServerId, m).data());
            p.SetLoop(false);
        }
    }
    void Steer() {
        int n = 0;
        for (int i = 0; i < jProject::kEffects; ++i) n += project->GetEffect(i)->m_bActive;
        live += n;
        if (n > 300)
            for (int i = 0; i < jProject::kEffects; ++i) project->GetEffect(i)->Reset();
        MovingWorld::Steer();
        Replays();
    }
    ~SkillWorld() {
        for (int i = 0; i < jProject::kEffects; ++i) project->GetEffect(i)->Reset();
    }
};

// Target: update, action process and draw of the 250 replaying skills at most 3 ms per frame on
// one core.
void SkillReplaysUpdateAndDraw(benchmark::State& st) {
    SkillWorld w;
    for (auto _ : st) {
        w.Frame();
        st.PauseTiming();
        w.Steer();
        st.ResumeTiming();
        benchmark::ClobberMemory();
    }
    st.counters["live_effects"] =
        benchmark::Counter(static_cast<double>(w.live) / static_cast<double>(st.iterations()));
}
BENCHMARK(SkillReplaysUpdateAndDraw)->Unit(benchmark::kMicrosecond);

// Target: at most 2 ms on one core.
void FullPool50InView(benchmark::State& st) {
    World w(50);
    for (auto _ : st) {
        w.Frame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullPool50InView)->Unit(benchmark::kMicrosecond);

void FullPoolAllInView(benchmark::State& st) {
    World w(jProject::kPlayers);
    for (auto _ : st) {
        w.Frame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullPoolAllInView)->Unit(benchmark::kMicrosecond);

void Composite(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    World w(n);
    for (auto _ : st) {
        for (int i = 0; i < n; ++i) w.project->GetPlayer(i)->DrawTranslucent(w.view, 0x80FFFFFF, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Composite)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

// Baseline: one copy of the 1024 x 768 16-bit back buffer.
void BackBufferCopy(benchmark::State& st) {
    std::vector<uint16_t> a(1024 * 768, 1), b(1024 * 768);
    for (auto _ : st) {
        std::memcpy(b.data(), a.data(), a.size() * 2);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BackBufferCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
