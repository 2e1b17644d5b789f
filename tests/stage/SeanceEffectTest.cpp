// The attack effects of a Seance: on the Seance, in front of it, played once, and the two
// single kinds that end with their animation.
#include <vector>

#include "KindStepFixture.h"

using kindfix::kMe;

namespace {

class SeanceEffects : public kindfix::KindSteps {
protected:
    // A Seance of an owner in a pool slot (slot 0 is the local player's).
    jObject_Seance* SeanceOf(int slot, jObject* owner, double x, double y) {
        jObject_Seance* s = project->m_Seances.Get(slot);
        s->m_bActive = true;
        s->m_pOwner = owner;
        s->SetPos(x, y);
        return s;
    }
    // Four frames of one update, not looping: the last frame shows on the fourth update.
    fixture::EffectArt four = fixture::UniformEffectArt({4, 4}, 1);
};

}  // namespace

TEST_F(SeanceEffects, StayOnTheLocalPlayersSeanceOnlyWhileItIsOut) {
    jObject_Seance* s = SeanceOf(0, &me, 300, 200);
    const int kinds[] = {8005, 8009, 8010, 8014, 8015, 8016, 8018, 8024, 8025, 8027};
    for (int kind : kinds) {
        me.m_bSeanceOut = 1;
        jObject_Effect* e = Fresh(kind, 50, 60, kMe, &four);
        Step(e);
        EXPECT_EQ(e->GetX(), 300.0) << kind;
        EXPECT_EQ(e->GetY(), 200.0) << kind;
        s->SetPos(320, 210);
        Step(e);
        EXPECT_EQ(e->GetX(), 320.0) << kind;
        // Without the flag it stays where it is, and still ends with its last frame.
        me.m_bSeanceOut = 0;
        s->SetPos(400, 400);
        Step(e);
        EXPECT_EQ(e->GetX(), 320.0) << kind;
        EXPECT_TRUE(e->m_bActive) << kind;
        Step(e);
        EXPECT_FALSE(e->m_bActive) << kind;
        s->SetPos(300, 200);
    }
}

TEST_F(SeanceEffects, ARemoteOwnerIsTheFirstActiveSlotWithItsSeanceOut) {
    jObject_Player* a = Remote(2, 55, 0, 0);
    jObject_Player* b = Remote(5, 55, 0, 0);
    SeanceOf(1, b, 700, 300);
    a->m_bSeanceOut = 0;
    b->m_bSeanceOut = 1;
    jObject_Effect* e = Fresh(8005, 50, 60, 55, &four);
    Step(e);
    EXPECT_EQ(e->GetX(), 700.0);
    EXPECT_EQ(e->GetY(), 300.0);
    // Neither has it out: the effect keeps its place.
    b->m_bSeanceOut = 0;
    jObject_Effect* f = Fresh(8005, 50, 60, 55, &four);
    Step(f);
    EXPECT_EQ(f->GetX(), 50.0);
    // An owner with its flag set but no Seance in the pool: kept as well.
    b->m_bSeanceOut = 1;
    project->m_Seances.Get(1)->m_bActive = false;
    jObject_Effect* g = Fresh(8005, 50, 60, 55, &four);
    Step(g);
    EXPECT_EQ(g->GetX(), 50.0);
}

TEST_F(SeanceEffects, BodyBSitsItsSpeedAheadOrDriftsByItWithoutASeance) {
    me.m_bSeanceOut = 1;
    const int kinds[] = {8004, 8008, 8011, 8021, 8023};
    for (int kind : kinds) {
        for (int8_t d : {int8_t(1), int8_t(-1)}) {
            project->m_Seances.Get(0)->m_bActive = false;
            jObject_Effect* e = Fresh(kind, 500, 100, kMe, &longAction);
            e->m_fSpeed = 25.0f;
            e->SetDirection(d);
            Step(e);
            Step(e);
            EXPECT_EQ(e->GetX(), 500.0 + 50 * d) << kind;
            SeanceOf(0, &me, 300, 200);
            Step(e);
            Step(e);
            EXPECT_EQ(e->GetX(), 300.0 + 25 * d) << kind;
            EXPECT_EQ(e->GetY(), 200.0) << kind;
            e->m_bActive = false;
        }
    }
}

TEST_F(SeanceEffects, BodyCPlaysOnceAndLeaves) {
    SeanceOf(0, &me, 300, 200);
    me.m_bSeanceOut = 1;
    const int kinds[] = {8002, 8003, 8028, 8029, 8030, 8032, 14407, 53403};
    for (int kind : kinds) {
        jObject_Effect* e = Fresh(kind, 50, 60, kMe, &four);
        e->SetLoop(true);
        Step(e);
        EXPECT_FALSE(e->IsLoop()) << kind;
        EXPECT_EQ(e->GetX(), kind > 9000 ? 50.0 : 300.0) << kind;  // the single kinds stay
        EXPECT_EQ(Run(e, 10), 3) << kind;
    }
}

TEST_F(SeanceEffects, Kind8020FadesFromItsLastFrameAndGoesOnThe26thUpdate) {
    fixture::EffectArt one = fixture::UniformEffectArt({1}, 1);
    jObject_Effect* e = Fresh(8020, 50, 60, kMe, &one);
    e->SetLoop(true);
    std::vector<float> alphas;
    int u = 0;
    while (e->m_bActive && u < 40) {
        Step(e);
        alphas.push_back(e->m_fAlpha);
        ++u;
    }
    // The update on which its last frame first shows with the delay run out takes 10 off; that
    // one counted as the first, the 25th leaves 5 and the 26th frees it.
    size_t first = 0;
    while (first < alphas.size() && alphas[first] == 255.0f) ++first;
    ASSERT_LT(first + 24, alphas.size());
    EXPECT_EQ(first, 1u);  // one frame of one update: its delay runs out on the second
    EXPECT_EQ(alphas[first], 245.0f);
    EXPECT_EQ(alphas[first + 24], 5.0f);
    EXPECT_EQ(u, static_cast<int>(first) + 26);
}

// A golden run: a kind-8004 effect in front of a Seance that floats along, drawn into the
// device's back buffer 30 pixels ahead of the Seance in the effect's facing; when the Seance is
// called back the effect drifts on by 30 a step.
TEST_F(SeanceEffects, GoldenRunOfAnAttackBesideAFloatingSeance) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    fixture::EffectArt drawn = fixture::UniformEffectArt({40}, 1, 8, 0xFC00, true);
    jObject_Seance* s = SeanceOf(0, &me, 1000, 400);
    me.m_bSeanceOut = 1;
    jObject_Effect* e = Fresh(8004, 0, 0, kMe, &drawn);
    e->m_fSpeed = 30.0f;
    e->SetDirection(-1);
    const int left = 800, top = 300;
    for (int u = 1; u <= 12; ++u) {
        if (u <= 8) s->SetPos(1000 + 5 * u, 400 - 3 * u);
        if (u == 9) me.m_bSeanceOut = 0;
        Step(e);
        ASSERT_TRUE(e->m_bActive) << u;
        const double wx = u <= 8 ? 1000 + 5 * u - 30 : 1040 - 30 - 30 * (u - 8);
        const double wy = u <= 8 ? 400 - 3 * u : 376;
        const auto [x, y] = screen.Draw(*e, left, top);
        EXPECT_EQ(x, wx - left) << "update " << u;
        EXPECT_EQ(y, wy - top) << "update " << u;
    }
}
