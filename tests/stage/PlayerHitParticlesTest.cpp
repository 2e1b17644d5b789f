// The particles of the player hits in the device's back buffer: the pop of a touched kind-1003
// particle into four of kind 1022, and the hit sparks of the skills that touch the local player.
#include "objects/RemotePlayerFixture.h"

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"

namespace {

using rpfix::RemotePlayer;

constexpr int kMe = 7;
// The back buffer is cleared to this value, so any other pixel counts as drawn.
constexpr uint16_t kBlack = 0;
const RECT kView{0, 0, 96, 64};

uint16_t PackPixel(int32_t id) { return id == 114 ? 0x83E0 : 0xFFE0; }  // green pop, yellow sparks

// Runs the hit processing with real particles and checks them twice: in the particle lists by
// kind, sprite and place, and as pixels once a layer is rendered. The sprite packs are replaced by
// small single-colour art, and the local player stands at (30, 40) inside the 96 by 64 view.
class HitParticles : public RemotePlayer {
protected:
    void SetUp() override {
        RemotePlayer::SetUp();
        // Old entries go first, so that the packs hold just the sprites installed below.
        g_pSpritePackList->GetPack(47)->DeleteEntries();
        g_pSpritePackList->GetPack(41)->DeleteEntries();
        InstallPack(u"./data/OBJ/effect/other", "data/OBJ/effect/other", {114, 168}, 47, PackPixel);
        InstallPack(u"./data/OBJ/effect/normal1", "data/OBJ/effect/normal1", {2033, 2524, 2724}, 41, PackPixel);
        stage.m_bLoaded = true;
        stage.m_bPlayerCombat = true;
        g_MyInfoState.m_nGuildWarState = 0;  // no guild war: the remote hits are not the battle's
        g_nTheme = 10, g_nStage = 63;  // the arena allows attacks on players
        stage.m_pMyPlayer = &me;
        g_nMyPlayerIndex = kMe;
        g_MyInfoState.m_nHP = 100;
        me.m_bActive = me.m_bShow = true;
        me.m_nServerId = kMe;
        Dress(me);
        me.SetPos(30, 40);
        m_device->Clear(0, 1.0f);
    }
    void TearDown() override {
        g_nMyPlayerIndex = -1;
        RemotePlayer::TearDown();
    }
    template <typename T>
    void Dress(T& o) {
        fixture::Dress(o, art);
    }
    // Takes a free effect from the project's pool and gives it three hits. Tests change the count,
    // skill or angle before processing it.
    jObject_Effect* Effect(int kind, double x, double y, int owner) {
        jObject_Effect* e = project.GetFreeEffect();
        Dress(*e);
        e->m_nKind = kind;
        e->m_nServerId = owner;
        e->SetPos(x, y);
        e->m_bActive = e->m_bShow = true;
        e->m_byHitCount = 3;
        return e;
    }
    // Blocks of a particle kind in a layer, and the first of them.
    int Blocks(int layer, int kind, tagPARTICLELIST** first = nullptr) {
        // A block is judged by its first particle. The out pointer is written only when a block is
        // found, so callers start it at null.
        int n = 0;
        auto& list = particles.Layer(layer);
        // The walk uses the list's own cursor, so it must be restarted here, and Blocks() must not
        // be called in the middle of another walk over the same layer.
        list.First();
        for (int i = 0; i < list.Count(); ++i) {
            tagPARTICLELIST* b = list.Next();
            if (!b || b->particles[0].kind != kind) continue;
            if (n++ == 0 && first) *first = b;
        }
        return n;
    }
    // Both corners are included, and points outside the surface are skipped, so a box may reach
    // over the edge.
    bool AnyDrawn(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (x >= 0 && y >= 0 && x < kW && y < kH && Px(x, y) != kBlack) return true;
        return false;
    }

    MyStage stage;
    jObject_MyPlayer me;
    fixture::EffectArt art = fixture::UniformEffectArt({4, 4}, 3, 32);
};

}  // namespace

TEST_F(HitParticles, ATouchedParticlePopsIntoFourAroundItsPlace) {
    stage.m_pMyPlayer = nullptr;  // only the pop
    jObject_Effect* e = Effect(999, 60, 30, 40);
    e->SetMapLayer(0);
    particles.AddEffect(1003, GetEffectSprite(168), GetEffectMotion(168), 0, 60.0f, 30.0f, 1, 0.0f, 0, false, 0,
                        0.0f, 0.0f, 0.0f, 1.0f, 1, true);
    tagPARTICLELIST* touched = nullptr;
    ASSERT_EQ(Blocks(0, 1003, &touched), 1);
    // Read before the processing, because the expected places are worked out from where the
    // particle was.
    const float px = touched->particles[0].x, py = touched->particles[0].y;
    // Each block draws b, a, y, x, action in this order.
    plat::Srand(3);
    int wantX[4], wantY[4];
    // Repeats the five draws of each block, y before x. With py at 30, a draw ending in 0 gives 25
    // and one ending in 9 gives 34. The order must match the processing exactly, or all later
    // places shift.
    for (int i = 0; i < 4; ++i) {
        plat::Rand();
        plat::Rand();
        wantY[i] = plat::Rand() % 10 + static_cast<int>(py) - 5;
        wantX[i] = plat::Rand() % 10 + static_cast<int>(px) - 5;
        plat::Rand();
    }
    plat::Srand(3);
    ProcessEffectHits(stage, e, e->GetX());
    // The touched particle is ended by its life and not taken out of the list, so the pointer can
    // still be read here.
    EXPECT_EQ(touched->particles[0].life, 0);
    ASSERT_EQ(Blocks(0, 1022), 4);
    auto& list = particles.Layer(0);
    list.First();
    // Counts the new blocks alone, as the walk may also meet the old 1003 block. They are expected
    // in the order they were drawn.
    int i = 0;
    for (int k = 0; k < list.Count(); ++k) {
        tagPARTICLELIST* b = list.Next();
        if (!b || b->particles[0].kind != 1022) continue;
        EXPECT_EQ(b->particles[0].sprite, GetEffectSprite(114));
        EXPECT_EQ(static_cast<int>(b->particles[0].x), wantX[i]) << i;
        EXPECT_EQ(static_cast<int>(b->particles[0].y), wantY[i]) << i;
        ++i;
    }
    // Drawn where the particle was.
    particles.Render(kView, 0, 255, 255, 255, 0, 0);
    // The box covers the whole scatter around (60, 30), and the far corner checks that nothing was
    // drawn elsewhere.
    EXPECT_TRUE(AnyDrawn(50, 20, 70, 40));
    EXPECT_FALSE(AnyDrawn(0, 0, 20, 10));
}

TEST_F(HitParticles, AnEffectThatTouchesNoParticleLeavesThemAlone) {
    stage.m_pMyPlayer = nullptr;
    // Stands 70 pixels across and 40 down from the particle, out of reach with this small art.
    jObject_Effect* e = Effect(999, 10, 10, 40);
    e->SetMapLayer(0);
    particles.AddEffect(1003, GetEffectSprite(168), GetEffectMotion(168), 0, 80.0f, 50.0f, 1, 0.0f, 0, false, 0,
                        0.0f, 0.0f, 0.0f, 1.0f, 1, true);
    ProcessEffectHits(stage, e, e->GetX());
    EXPECT_EQ(Blocks(0, 1022), 0);
    EXPECT_EQ(Blocks(0, 1003), 1);
}

TEST_F(HitParticles, SkillSparksOnTheLocalPlayer) {
    // The effect is at x 40 and the player at x 30, both at y 40, so x alone tells where a spark
    // is anchored. Skill 13506 puts it on the player; the other two put it on the effect.
    struct Case {
        int skill;
        int hits;
        int sprite;
        bool shown;
        bool atPlayer;
    } cases[] = {
        {10505, 3, 2524, true, false},
        {13506, 3, 2724, true, true},
        {10203, 3, 2033, true, false},
        {10203, 1, 2033, false, false},  // the count reaches 0: no spark
        {10203, -1, 2033, false, false},
    };
    for (const Case& c : cases) {
        // Particles and pixels of the previous case are wiped, or its spark would be counted and
        // seen again.
        particles.Clear();
        m_device->Clear(0, 1.0f);
        jObject_Effect* e = Effect(999, 40, 40, 40);
        e->m_nSkillId = c.skill;
        e->m_byHitCount = static_cast<int8_t>(c.hits);
        e->SetAngle(30.0f);
        ProcessEffectHits(stage, e, e->GetX());
        tagPARTICLELIST* b = nullptr;
        ASSERT_EQ(Blocks(1, 1015, &b), c.shown ? 1 : 0) << c.skill << " " << c.hits;
        if (c.shown) {
            EXPECT_EQ(b->particles[0].sprite, GetEffectSprite(c.sprite)) << c.skill;
            EXPECT_EQ(b->particles[0].x, c.atPlayer ? 30.0f : 40.0f) << c.skill;
            EXPECT_EQ(b->particles[0].y, 40.0f) << c.skill;
            particles.Render(kView, 1, 255, 255, 255, 0, 0);
            const int cx = c.atPlayer ? 30 : 40;
            // The boxes for x 30 and x 40 overlap from 34 to 36, so this only proves that
            // something is drawn. The exact place is checked by the coordinates above.
            EXPECT_TRUE(AnyDrawn(cx - 6, 34, cx + 6, 46)) << c.skill;
        }
        e->m_bActive = false;
    }
}
