// Firework rockets: a wait, the launch with its sound, a slowing flight to the stored point
// and a burst there into one of four spark patterns, each spark with its bang.
#include "media/sound/EffectSound.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/AngleTables.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "platform/Crt.h"
#include "stage/MyStageEffects.h"

namespace {

using namespace effstep;

// Takes a firework rocket through three actions, a wait, a launch animation and a flight to its
// stored point, and spreads sparks where it arrives. RunFirework works out the listening point on
// each update and hands it to BurstAt, which draws a spark picture and a pattern at random.
// FireworkBurst then fills a Burst with what its sparks have in common, and each call of Spark
// adds one particle and plays one bang. The patterns differ only in the start points, distances
// and angles they pass to Spark.
struct Burst {
    uint32_t layer;
    jSprite* sprite;
    jMotion* motion;
    float lx, ly, x, y;
    int slot;
    const char16_t* path;

    // The distance and angle become the particle's velocity, so a larger distance means a faster
    // spark. The particle starts at (px, py), but the bang is placed at the burst's own (x, y),
    // also for sparks of an outlying cluster, and it is played even without a particle manager.
    void Spark(float px, float py, float distance, int angle, float s) {
        float vx = 0.0f, vy = 0.0f;
        MovePointByAngle(&vx, &vy, distance, angle);
        if (g_pParticleManager)
            g_pParticleManager->AddEffect(1017, sprite, motion, 0, px, py, 1, s, layer, false, 0, vx, vy, 0.0f, 1.5f,
                                          1, false);
        PlayEffectSoundAt(slot, path, lx, ly, x, y, 0);
    }
};

// The cluster patterns: clusters spread around the rocket, each a small ring of sparks.
struct ClusterPattern {
    // Clusters are clusterStep degrees apart: three at 0, 60 and 120 cover part of the circle,
    // five at steps of 72 go all the way round.
    int clusters, clusterStep;
    // A cluster's spark distance is a random value below the span plus the base: 30 to 89 in the
    // first row, 20 to 49 in the second.
    int radiusSpan, radiusBase;
    // The product of the two is 360 in both rows, which closes each ring; change them together.
    int sparks, sparkStep;
};
constexpr ClusterPattern kClusters[2] = {{3, 60, 60, 30, 10, 36}, {5, 72, 30, 20, 5, 72}};

struct PatternSound {
    int slot;
    const char16_t* path;
};
// Indexed by pattern; the two cluster patterns share slot 473 and its sound.
constexpr PatternSound kSounds[4] = {{471, u"sound/ETC/firecracker_e1.wav"},
                                     {472, u"sound/ETC/firecracker_e2.wav"},
                                     {473, u"sound/ETC/firecracker_e3.wav"},
                                     {473, u"sound/ETC/firecracker_e3.wav"}};

int SparkSprite(int32_t kind) {
    switch (kind) {
    case 130: return 2252;
    case 131: return 2253;
    case 132: return 2254;
    default: return 2224 + plat::Rand() % 3;  // 101 and 185
    }
}

}  // namespace

void FireworkBurst(int sparkKind, int pattern, float x, float y, float lx, float ly, uint32_t layer) {
    // Keeps the index inside kSounds, and inside kClusters after 2 is subtracted: 5 becomes 1 and
    // -1 becomes 3.
    pattern &= 3;
    Burst b{layer, GetEffectSprite(sparkKind), GetEffectMotion(sparkKind), lx, ly, x, y, kSounds[pattern].slot,
            kSounds[pattern].path};
    if (pattern == 0) {
        // One distance from 50 to 99 is drawn for all twelve sparks; a draw per spark would break
        // the round shape.
        const int r = plat::Rand() % 50 + 50;
        const int s = plat::Rand() % 5;
        for (int a = 0; a < 360; a += 30) b.Spark(x, y, static_cast<float>(r), a, static_cast<float>(s));
    } else if (pattern == 1) {
        // Four rings of eight sparks, each a quarter of the base shorter and turned 22 degrees
        // further. With base 60 the distances are 60, 45, 30 and 15, and spark 8 gets 45 * 8 + 22
        // = 382. The angles are passed on unwrapped, up to 1461.
        const int base = plat::Rand() % 40 + 40, q = base / 4;
        for (int i = 0; i < 32; ++i) {
            const int n = i / 8;
            b.Spark(x, y, static_cast<float>(base - q * n), 45 * i + 22 * n, 0.0f);
        }
    } else {
        const ClusterPattern& c = kClusters[pattern - 2];
        const int w = plat::Rand() % 80 + 40;
        plat::Rand();  // drawn and not used
        for (int k = 0; k < c.clusters; ++k) {
            // The cluster's distance from the centre, drawn anew for each: with w = 40 it is 10 to
            // 49.
            const int reach = plat::Rand() % w + 10;
            // Drawn once per cluster, so each ring is even while the clusters differ in size.
            const int r = plat::Rand() % c.radiusSpan + c.radiusBase;
            const int s = plat::Rand() % 3;
            float cx = 0.0f, cy = 0.0f;
            MovePointByAngle(&cx, &cy, static_cast<float>(reach), k * c.clusterStep);
            for (int j = 0; j < c.sparks; ++j)
                b.Spark(x + cx, y + cy, static_cast<float>(r), j * c.sparkStep, static_cast<float>(s));
        }
    }
}

namespace {

void BurstAt(jObject_Effect& e, float lx, float ly) {
    const int id = SparkSprite(e.m_nKind);
    const int pattern = plat::Rand() % 4;
    FireworkBurst(id, pattern, static_cast<float>(e.GetX()), static_cast<float>(e.GetY()), lx, ly, e.GetMapLayer());
}

}  // namespace

void RunFirework(EffectStep& step) {
    jObject_Effect& e = *step.e;
    float lx = 0, ly = 0;
    flight::Listener(*step.stage, e, &lx, &ly);
    switch (e.GetAction()) {
    case 0: WaitThenAction1(e); break;
    case 1:
        StopLooping(e);
        // Waits for the last frame's delay to run out, so the launch animation is shown in full
        // before the flight and its sound begin.
        if (e.IsLastFrame() && e.GetFrameDelay() <= 0) {
            e.ChangeAction(2);
            PlayEffectSoundAt(470, u"sound/ETC/firecracker_s.wav", lx, ly, static_cast<float>(e.GetX()),
                              static_cast<float>(e.GetY()), 0);
        }
        break;
    case 2:
        KeepLooping(e);
        if (!e.StepToTarget()) {
            // Each step that has not arrived takes 0.3 off the speed: a rocket starting at 12 is
            // down to 9 after ten such steps.
            e.m_fSpeed -= 0.3f;
            break;
        }
        Free(e);
        BurstAt(e, lx, ly);
        break;
    default: break;
    }
}
