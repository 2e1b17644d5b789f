// Projectiles whose free flight the skill id picks (a straight shot, a zigzag, a wave, a dive
// or a shot that waits and then homes) and that home on a target in one common way.
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

// Moves one projectile per call of RunSkillIdProjectile and frees it once Timer(), the distance it
// has left, is spent. Untargeted projectiles go to FlyFreeBySkill, skill 32508 goes to Fly32508
// whatever its target, and the rest home through FlyOnTargetEffectSkillIdFlights. The paths report
// their end by leaving Timer() at 0, which the caller turns into a Free. The two phases are
// globals, so zigzag or wave projectiles in flight together share and advance the same one.
uint8_t g_bZigzagPhase = 0;
int g_nWavePhase = 0;

namespace {

using namespace effstep;

int TruncEffectSkillIdFlights(double v) { return static_cast<int>(v); }

enum class FlightMove : uint8_t { Dive, Straight, Zigzag, Wave };

struct SkillMove {
    int32_t skill;
    FlightMove move;
};
constexpr SkillMove kMoves[] = {
    {10505, FlightMove::Straight}, {10511, FlightMove::Straight}, {13506, FlightMove::Straight}, {13509, FlightMove::Straight},
    {32504, FlightMove::Straight}, {10503, FlightMove::Zigzag},   {13502, FlightMove::Wave},
};

// A skill absent from kMoves dives, so a new straight skill needs its own row.
FlightMove MoveOf(int32_t skill) {
    for (const SkillMove& m : kMoves)
        if (m.skill == skill) return m.move;
    return FlightMove::Dive;
}

// Half a zigzag or a wave: turned 0.2 degrees toward a point 20 below or above.
double Sway(jObject_Effect& e, float d, bool down) {
    e.SetAngle(e.GetAngle() + (down ? 0.2f : -0.2f) * d);
    return e.GetY() + (down ? 20.0 : -20.0);
}

void FlyFreeBySkill(jObject_Effect& e) {
    const float d = e.GetDirection();
    // Recomputed from the present position, the aim point keeps 200 ahead: at x 300 facing -1 it
    // is 100.
    const double x = e.GetX(), y = e.GetY(), ahead = x + 200.0 * d;
    double py = y;
    switch (MoveOf(e.m_nSkillId)) {
    case FlightMove::Straight: break;
    case FlightMove::Zigzag:
        py = Sway(e, d, g_bZigzagPhase != 0);
        g_bZigzagPhase = g_bZigzagPhase ? 0 : 1;
        break;
    case FlightMove::Wave:
        // The phase runs 0, 1, 3, 0: one step aimed up, one down, then one straight.
        if (g_nWavePhase == 3) {
            g_nWavePhase = 0;
        } else {
            py = Sway(e, d, g_nWavePhase == 1);
            g_nWavePhase = g_nWavePhase == 1 ? 3 : 1;
        }
        break;
    case FlightMove::Dive:
        // Only the last 150 of the distance bends down; before that the shot flies level.
        if (e.Timer() < 150) {
            e.SetAngle(e.GetAngle() + 3.0f * d);
            py = y + 40.0;
        }
        break;
    }
    FlyToward(e, ahead, py, 32);
}

// Where a skill-32508 projectile heads: its stored point, or its target's place found without
// looking at whether the target is live; (0, 0) when nothing is found.
void Point32508(const jObject_Effect& e, int* px, int* py) {
    *px = *py = 0;
    const jObject* at = nullptr;
    if (e.m_byTargetKind == 0) {
        *px = TruncEffectSkillIdFlights(e.m_fTargetX);
        *py = TruncEffectSkillIdFlights(e.m_fTargetY);
        return;
    }
    if (e.m_byTargetKind == 2) {
        for (int i = 0; i < jProject::kMonsters && !at; ++i) {
            const jObject_Monster* m = g_pProject->GetMonster(i);
            if (m && m->m_nServerId == e.m_nTargetId) at = m;
        }
    } else if (e.m_byTargetKind == 1) {
        for (int i = 0; i < jProject::kPlayers && !at; ++i) {
            const jObject_Player* p = g_pProject->GetPlayer(i);
            if (p && p->m_nServerId == e.m_nTargetId) at = p;
        }
        // The local player object wins over a match from the list, and also serves when the list
        // has none.
        if (e.m_nTargetId == g_nMyPlayerIndex && g_pMyPlayer) at = g_pMyPlayer;
    }
    if (!at) return;
    *px = TruncEffectSkillIdFlights(at->GetX());
    *py = TruncEffectSkillIdFlights(at->GetY());
}

void Fly32508(jObject_Effect& e) {
    // m_nLife is a wait counted down here, whereas the homing flight counts its steps up in it.
    if (e.m_nLife > 0) {
        --e.m_nLife;
        return;
    }
    int px = 0, py = 0;
    Point32508(e, &px, &py);
    const float a = e.GetAngleTo(px, py);
    float moved = 0.0f;
    // With 360 or more left the projectile stands still and burns 20 a step: 400 goes to 380, 360
    // and 340, and from 340 it turns and moves.
    if (e.Timer() >= 360) {
        moved = 20.0f;
    } else if (e.m_nState >= 0 && e.m_nState <= 3) {
        flight::TurnAndFace(e, a);
        moved = e.MoveToward(px, py, 32);
    }
    e.Timer() = TruncEffectSkillIdFlights(static_cast<float>(e.Timer()) - moved);
    // A move of 0 also ends the flight, as on arrival or with m_nState outside 0 to 3.
    if (e.Timer() <= 0 || moved == 0.0f) e.Timer() = 0;
}

void FlyOnTargetEffectSkillIdFlights(MyStage& stage, jObject_Effect& e) {
    ++e.m_nLife;
    const flight::Target t = flight::FindTarget(stage, e);
    if (!t.object) {
        e.Timer() = 0;
        return;
    }
    const double ax = t.object->GetX(), ay = t.object->GetY() - 35.0;
    e.SetAngle(e.GetAngleTo(ax, ay) - 90.0f);
    const float moved = e.MoveToward(ax, ay, 32);
    e.Timer() = TruncEffectSkillIdFlights(static_cast<float>(e.Timer()) - moved);
    // A move more than 1 short of the speed counts as arrival: at speed 15, moving 13.5 ends it.
    // Target cases picked by EndsOnZeroMove go on until nothing is moved.
    bool over = e.Timer() < 0 || (flight::EndsOnZeroMove(t.targetCase) ? moved == 0.0f : moved < e.m_fSpeed - 1.0f);
    // This lifts only the tests above: a Timer() that truncates to exactly 0 still makes the
    // caller free the projectile.
    if (e.m_nLife == 1) over = false;
    if (!over) return;
    const bool monster = t.targetCase == 3 || t.targetCase == 6;
    const int action = t.object->GetAction();
    // This branch leaves Timer() as it is, so hitting such a monster does not itself end the
    // projectile.
    if (monster && e.m_nSkillId == 13506 && (action == 3 || action == 8))
        t.object->ChangeAction(0);
    else
        e.Timer() = 0;
}

}  // namespace

void RunSkillIdProjectile(EffectStep& step) {
    jObject_Effect& e = *step.e;
    if (flight::IsUntargeted(e) || e.m_nSkillId == 32508) {
        // A projectile that arrives here already at 0 is kept looping; only one that reaches 0
        // during this call is freed.
        if (e.Timer() == 0) {
            e.SetLoop(true);
            return;
        }
        if (e.m_nSkillId == 32508)
            Fly32508(e);
        else
            FlyFreeBySkill(e);
        if (e.Timer() == 0) {
            // The particle takes its place and angle from e, so it is added before Free.
            if (e.m_nSkillId == 13506)
                flight::AddEffectParticle(1015, 2724, 0, e.GetX(), e.GetY(), 1, 0.0f, e, 0.0f, 0.0f, e.GetAngle(),
                                          1.0f, false);
            Free(e);
        }
    } else {
        FlyOnTargetEffectSkillIdFlights(*step.stage, e);
        if (e.Timer() == 0) Free(e);
    }
    e.SetLoop(true);
}
