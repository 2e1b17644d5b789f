// The monster missiles that follow their casting monster (3874 at its height, 3875 with its
// facing, 6426 spinning with its facing) look only at monster slots in use: a slot out of use
// that still carries the caster's id (a monster gone, not yet swept) is not the caster.
#include <cmath>
#include <vector>

#include "KindStepFixture.h"

namespace {

constexpr int kCaster = 900;
constexpr double kTenth = 0.051;

class MissileCaster : public kindfix::KindSteps {
protected:
    jObject_Effect* Aimed(int kind) {
        jObject_Effect* e = Fresh(kind, 100, 500, kCaster, &longAction);
        e->Timer() = 2000;
        e->m_fSpeed = 32.0f;
        e->m_byTargetKind = 1;
        e->SetLoop(true);
        e->m_nTargetId = static_cast<int16_t>(kindfix::kMe);
        e->m_fTargetX = 400;
        e->m_fTargetY = 535;
        e->m_fAimAngle = 30.0f;
        return e;
    }
    // The caster, live in slot 0 at (500, 300) facing left, and a freed slot after it with the
    // same id at (500, 700) facing right; or only the freed slot.
    void Place(bool live) {
        jObject_Monster* gone = Monster(5, kCaster, 500, 700);
        gone->SetDirection(1);
        gone->m_bActive = false;
        if (live) {
            Monster(0, kCaster, 500, 300)->SetDirection(-1);
        } else {
            project->GetMonster(0)->Reset();
        }
    }
};

}  // namespace

TEST_F(MissileCaster, Kind3874FliesAtTheLiveCastersHeightOnly) {
    Place(true);
    jObject_Effect* e = Aimed(3874);
    Step(e);
    // Toward (400, 300): 32 along (300, -200).
    const double len = std::sqrt(300.0 * 300.0 + 200.0 * 200.0);
    EXPECT_NEAR(e->GetX(), 100.0 + 32.0 * 300.0 / len, kTenth);
    EXPECT_NEAR(e->GetY(), 500.0 - 32.0 * 200.0 / len, kTenth);
    e->m_bActive = false;
    // Only the freed slot: no caster, the flight ends.
    Place(false);
    jObject_Effect* f = Aimed(3874);
    Step(f);
    EXPECT_FALSE(f->m_bActive);
    EXPECT_EQ(f->GetY(), 500.0);
}

TEST_F(MissileCaster, Kind3875TakesTheLiveCastersFacing) {
    const struct {
        bool live;
        int8_t facing;
    } cases[] = {{true, -1}, {false, 1}};
    for (const auto& c : cases) {
        Place(c.live);
        jObject_Effect* e = Aimed(3875);
        e->SetDirection(c.facing == 1 ? -1 : 1);
        Step(e);
        EXPECT_EQ(e->GetDirection(), c.facing) << "live caster " << c.live;
        e->m_bActive = false;
    }
}

TEST_F(MissileCaster, Kind6426SpinsWithTheLiveCastersFacing) {
    const struct {
        bool live;
        std::vector<float> angles;
    } cases[] = {{true, {-15.0f, -30.0f}}, {false, {15.0f, 30.0f}}};
    for (const auto& c : cases) {
        Place(c.live);
        jObject_Effect* e = Fresh(6426, 100, 500, kCaster, &longAction);
        e->Timer() = 1000;
        e->m_fSpeed = 10.0f;
        e->SetLoop(true);
        std::vector<float> got;
        for (int u = 0; u < 2; ++u) {
            Step(e);
            got.push_back(e->GetAngle());
        }
        EXPECT_EQ(got, c.angles) << "live caster " << c.live;
        e->m_bActive = false;
    }
}
