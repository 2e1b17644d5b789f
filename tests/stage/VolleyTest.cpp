// The casting effects of the shooting skills: when each fires, where its shots start and aim,
// what they carry, for a local and a remote owner and for an owner's shadow.
#include <vector>

#include "VolleyFixture.h"

using volleyfix::kMe;

namespace {

// Works the casters one at a time through Step, not through a pass of the whole stage. The shots
// therefore stay at their start points, which is what lets IndexOf recognise them after the caster
// has run its whole life.
class VolleySteps : public volleyfix::Volleys {
protected:
    // A fired shot with the frame the caster showed right after the update that made it.
    struct Shot {
        int frame;
        jObject_Effect* e;
    };
    // Steps the caster for its whole life; each shot with the frame it was fired on.
    std::vector<Shot> Fire(jObject_Effect* caster, int shotKind, int limit = 100) {
        // The limit ends the loop if a caster never goes inactive, so such a failure shows up in
        // the tests' checks of m_bActive and not as a hang.
        std::vector<Shot> out;
        for (int u = 0; u < limit && caster->m_bActive; ++u) {
            // The count is taken before each update, and whatever lies past it afterwards is new.
            // This relies on slot order: shots of one run must not be switched off while it lasts,
            // or a new shot could take a lower slot and an old one be reported in its place.
            const size_t before = AllOfKind(shotKind).size();
            Step(caster);
            const auto now = AllOfKind(shotKind);
            for (size_t k = before; k < now.size(); ++k) out.push_back({caster->GetFrame(), now[k]});
        }
        return out;
    }
    // The shot index whose start offset the shot stands at, from its owner's place.
    template <size_t N>
    static int IndexOf(const jObject_Effect& s, double ox, double oy, const int (&starts)[N][2]) {
        // Exact comparison works because owner places and offsets are whole numbers. The first
        // match wins, so the start points of one table must differ from one another; -1 means the
        // shot stands at none of them.
        for (size_t i = 0; i < N; ++i)
            if (s.m_dX.Get() == ox + starts[i][0] && s.m_dY.Get() == oy + starts[i][1]) return static_cast<int>(i);
        return -1;
    }
    // Offsets from the owner's place, with y growing downward. Indexes 0 and 1 lie to the right, 2
    // and 3 are their mirror images to the left, and row i of the target table belongs to row i
    // here.
    static constexpr int k1240Start[4][2] = {{74, -84}, {74, -21}, {-74, -84}, {-74, -21}};
    static constexpr int k1240Target[4][2] = {{377, -144}, {377, 144}, {-377, -144}, {-377, 144}};
    // Indexes 0 to 2 lie to the right and 3 to 5 to the left, running round so that i and 5 - i
    // mirror each other: 1 is (50, -35) and 4 is (-50, -35).
    static constexpr int k1252Start[6][2] = {{50, -60}, {50, -35}, {50, -20}, {-50, -20}, {-50, -35}, {-50, -60}};
    static constexpr int k1252Target[6][2] = {{2596, -617}, {811, -35},  {2596, 537},
                                              {-2596, 537}, {-811, -35}, {-2596, -617}};
    // Seven frames of three updates.
    fixture::EffectArt sevenFrames = fixture::UniformEffectArt({7}, 3);
};

}  // namespace

// The first four shots begin with the pair on the facing side, so facing left shifts the index by
// two: 2, 3, 0, 1. The shots of frames 5 and 6 use index 0 whichever way the effect faces.
TEST_F(VolleySteps, Kind1240FiresOnEachFrameButTheFifthWithTheIndexOfItsFacing) {
    struct Case {
        int8_t facing;
        std::vector<int> indexes;  // of the shots of frames 0, 1, 2, 3, 5 and 6
    };
    for (const Case& c : {Case{1, {0, 1, 2, 3, 0, 0}}, Case{-1, {2, 3, 0, 1, 0, 0}}}) {
        jObject_Effect* e = Fresh(1240, 0, 0, kMe, &sevenFrames);
        e->SetDirection(c.facing);
        // The shots carry skill 31201, not the 31200 given here, but keep the level 4.
        e->SetSkill(31200, 4);
        const auto shots = Fire(e, 1239);
        EXPECT_FALSE(e->m_bActive);
        EXPECT_EQ(e->GetX(), 1000.0);  // it stood on its owner
        ASSERT_EQ(shots.size(), 6u) << int(c.facing);
        std::vector<int> frames, indexes;
        for (const Shot& s : shots) {
            frames.push_back(s.frame);
            const int i = IndexOf(*s.e, 1000, 500, k1240Start);
            indexes.push_back(i);
            ASSERT_GE(i, 0);
            EXPECT_EQ(s.e->m_fTargetX, 1000.0f + k1240Target[i][0]);
            EXPECT_EQ(s.e->m_fTargetY, 500.0f + k1240Target[i][1]);
            EXPECT_EQ(s.e->GetTarget().x, s.e->m_fTargetX);
            EXPECT_EQ(s.e->m_byTargetKind, 0);
            EXPECT_EQ(s.e->m_byHitCount, 1);
            EXPECT_EQ(s.e->m_bFade, 1);
            // 255 / 20 = 12.75, so a full alpha is used up in twenty steps. The speed below
            // spreads the timer over the same twenty: 200 / 20 = 10.
            EXPECT_EQ(s.e->m_fFadeStep, -12.75f);
            EXPECT_EQ(s.e->m_nSkillId, 31201);
            EXPECT_EQ(s.e->m_bySkillLevel, 4);
            EXPECT_EQ(s.e->m_nServerId, kMe);
            EXPECT_EQ(s.e->Timer(), 200);  // charge 5
            EXPECT_EQ(s.e->m_fSpeed, 10.0f);
        }
        EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 5, 6}));
        EXPECT_EQ(indexes, c.indexes) << int(c.facing);
        // Only the caster was stepped, so this facing's shots are all still live and have to be
        // cleared before the next one fires.
        for (jObject_Effect* s : AllOfKind(1239)) s->m_bActive = false;
    }
    // SetUp left this at 0: the volley itself writes its shot kind to the owner. Kind 1252 below
    // does not.
    EXPECT_EQ(me.m_sSkillTargetEffectKind, 1239);
}

// Index 2 worked out from the owner at (1000, 500): the start is 1000 - 74 = 926 and 500 - 84 =
// 416, the target 1000 - 377 = 623 and 500 - 144 = 356.
TEST_F(VolleySteps, Kind1240FacingLeftStartsItsFirstShotUpAndToTheLeft) {
    jObject_Effect* e = Fresh(1240, 0, 0, kMe, &sevenFrames);
    e->SetDirection(-1);
    Step(e);
    jObject_Effect* s = FirstOfKind(1239);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetX(), 926.0);
    EXPECT_EQ(s->GetY(), 416.0);
    EXPECT_EQ(s->m_fTargetX, 623.0f);
    EXPECT_EQ(s->m_fTargetY, 356.0f);
}

// The cast goes through the owner and gives the shot a timer; an active shadow then replaces the
// place and the timer with its own. For the local shadow the player's charge 5 would give 200, and
// the shadow's charge 3 makes it 100.
TEST_F(VolleySteps, Kind1240OfARemoteOwnerOrOfAShadowTakesItsPlaceAndCharge) {
    struct Case {
        const char* name;
        int owner;
        uint8_t ownerKind;
        bool shadowActive;
        double ox, oy;
        int timer;
    };
    const Case cases[] = {
        {"remote player", 55, 0, true, 1200, 300, 100},       // its range step 3
        {"local shadow", kMe, 1, true, 800, 400, 100},        // the shadow's charge 3
        {"local shadow gone", kMe, 1, false, 0, 0, 200},      // the cast's own timer stays
        {"remote shadow", 55, 1, true, 600, 200, 50},         // charge 2
    };
    for (const Case& c : cases) {
        jObject_Player* p = Remote(3, 55, 1200, 300);
        p->m_byRangeStep = 3;
        // The local player's shadow is put in slot 0, the remote one's in slot 4. It exists in the
        // plain remote case too, where owner kind 0 means its charge 2 must not be used.
        jObject_PlayerShadow* s = Shadow(c.owner == kMe ? 0 : 4, c.owner, c.ox, c.oy);
        s->m_bActive = c.shadowActive;
        s->m_byChargeLevel = c.owner == kMe ? 3 : 2;
        jObject_Effect* e = Fresh(1240, 0, 0, c.owner, &sevenFrames);
        e->SetDirection(1);
        e->m_byOwnerKind = c.ownerKind;
        Step(e);
        jObject_Effect* shot = FirstOfKind(1239);
        ASSERT_NE(shot, nullptr) << c.name;
        // Cast through the owner itself, even for a shadow's effect.
        EXPECT_EQ(shot->m_nServerId, c.owner) << c.name;
        EXPECT_EQ(shot->m_byOwnerKind, c.ownerKind) << c.name;
        EXPECT_EQ(shot->Timer(), c.timer) << c.name;
        EXPECT_EQ(shot->m_fSpeed, c.timer / 20.0f) << c.name;
        if (c.shadowActive) {
            EXPECT_EQ(shot->GetX(), c.ox + 74) << c.name;
            EXPECT_EQ(shot->GetY(), c.oy - 84) << c.name;
        }
        if (c.owner != kMe) {
            EXPECT_EQ(p->m_sSkillTargetEffectKind, 1239);
        }
        // FirstOfKind would find the old shot again in the next case, and the old player and
        // shadow share their ids with the next ones, so all four are switched off.
        e->m_bActive = false;
        shot->m_bActive = false;
        s->m_bActive = false;
        p->m_bActive = false;
    }
}

// Nobody with id 55 has been added here, so the effect has no owner to stand on and stays at 300.
TEST_F(VolleySteps, Kind1240WithoutAnOwnerFiresNothingAndStillEnds) {
    jObject_Effect* e = Fresh(1240, 300, 300, 55, &sevenFrames);
    EXPECT_TRUE(Fire(e, 1239).empty());
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 300.0);
}

TEST_F(VolleySteps, Kind1252FiresSixShotsAtFramesTwoToFourFirstToTheOwnersSide) {
    fixture::EffectArt art = fixture::UniformEffectArt({6}, 4);
    me.m_chSkillTargetCount = 3;  // timer 100
    // The cast takes its shot kind from the owner, so it must be set beforehand; with 0 here the
    // local cast makes nothing, as the shadow fallback test shows.
    me.m_sSkillTargetEffectKind = 1253;
    struct Case {
        int8_t ownerFacing;
        std::vector<int> indexes;
    };
    for (const Case& c : {Case{1, {0, 1, 2, 3, 4, 5}}, Case{-1, {3, 4, 5, 0, 1, 2}}}) {
        me.SetDirection(c.ownerFacing);
        jObject_Effect* e = Fresh(1252, 0, 0, kMe, &art);
        // The effect faces right in both cases, so the change of indexes can only come from the
        // owner's facing. Facing left shifts them by three: 3, 4, 5, 0, 1, 2.
        e->SetDirection(1);
        e->SetSkill(32200, 2);
        const auto shots = Fire(e, 1253);
        EXPECT_FALSE(e->m_bActive);
        ASSERT_EQ(shots.size(), 6u);
        std::vector<int> frames, indexes;
        for (const Shot& s : shots) {
            frames.push_back(s.frame);
            const int i = IndexOf(*s.e, 1000, 500, k1252Start);
            indexes.push_back(i);
            ASSERT_GE(i, 0);
            EXPECT_EQ(s.e->m_fTargetX, 1000.0f + k1252Target[i][0]);
            EXPECT_EQ(s.e->m_fTargetY, 500.0f + k1252Target[i][1]);
            EXPECT_FLOAT_EQ(s.e->m_fSpeed, 7.5f);  // 100 / (40 / 3)
            EXPECT_EQ(s.e->m_fFadeStep, -11.625f);
            EXPECT_EQ(s.e->m_byHitCount, 1);
            EXPECT_EQ(s.e->m_byTargetKind, 0);
            EXPECT_EQ(s.e->m_nSkillId, 32207);
            EXPECT_EQ(s.e->m_bySkillLevel, 2);
        }
        // Two shots on each of three frames, although each frame lasts four updates: a frame fires
        // once, not on every update it is shown.
        EXPECT_EQ(frames, (std::vector<int>{2, 2, 3, 3, 4, 4}));
        EXPECT_EQ(indexes, c.indexes) << int(c.ownerFacing);
        for (jObject_Effect* s : AllOfKind(1253)) s->m_bActive = false;
    }
    // The cast kind is the owner's own: the body never sets it.
    EXPECT_EQ(me.m_sSkillTargetEffectKind, 1253);
}

TEST_F(VolleySteps, Kind1252OfARemoteOwnerCastsThroughThatPlayer) {
    fixture::EffectArt art = fixture::UniformEffectArt({6}, 4);
    jObject_Player* p = Remote(2, 55, 1200, 300, -1);
    p->m_sSkillTargetEffectKind = 1253;
    // For a remote player the range step sets the timer: 5 gives 200, where step 3 gives 100.
    p->m_byRangeStep = 5;
    jObject_Effect* e = Fresh(1252, 0, 0, 55, &art);
    const auto shots = Fire(e, 1253);
    ASSERT_EQ(shots.size(), 6u);
    EXPECT_EQ(shots[0].e->GetX(), 1200.0 - 50);  // index 3: the owner faces left
    EXPECT_EQ(shots[0].e->GetY(), 300.0 - 20);
    EXPECT_EQ(shots[0].e->m_nServerId, 55);
    EXPECT_FLOAT_EQ(shots[0].e->m_fSpeed, 15.0f);  // 200 / (40 / 3)

    // Nobody to cast: no shot, and the effect still ends.
    p->m_bActive = false;
    // With the player inactive there is no owner to cast through, so the six frames run out
    // without a shot.
    jObject_Effect* lone = Fresh(1252, 0, 0, 55, &art);
    EXPECT_TRUE(Fire(lone, 1253).empty());
    EXPECT_FALSE(lone->m_bActive);
}

// The owner decides more than the place: a local one fires on frame 3 at speed 20 with its own
// m_fSkillValue, a remote one on frame 2 at speed 15 with m_fCastHitValue. Player combat turns the
// target kind from 2 to 1.
TEST_F(VolleySteps, Kind1235FiresAFanOfFiveOnItsOwnersFrame) {
    fixture::EffectArt art = fixture::UniformEffectArt({5}, 3);
    // The shots get their extra-hit byte and value only when skill 31207 has a record; the next
    // test shows both staying 0 without it.
    SevenRowSkills({31207});
    me.m_fSkillValue = 3.5f;
    struct Case {
        const char* name;
        int owner;
        bool combat;
        int frame, targetKind;
        float speed, hitValue;
        double ox, oy;
        int8_t facing;
    };
    const Case cases[] = {
        {"local", kMe, false, 3, 2, 20.0f, 3.5f, 1000, 500, 1},
        {"local, player combat", kMe, true, 3, 1, 20.0f, 3.5f, 1000, 500, -1},
        {"remote", 55, false, 2, 2, 15.0f, 6.25f, 1200, 300, 1},
    };
    for (const Case& c : cases) {
        jObject_Player* p = Remote(2, 55, 1200, 300);
        p->m_fCastHitValue = 6.25f;
        stage->m_bPlayerCombat = c.combat;
        jObject_Effect* e = Fresh(1235, 0, 0, c.owner, &art);
        e->SetDirection(c.facing);
        e->SetSkill(31200, 3);
        const auto shots = Fire(e, 1234);
        EXPECT_FALSE(e->m_bActive) << c.name;
        ASSERT_EQ(shots.size(), 5u) << c.name;
        const int d = c.facing;
        // The fan is symmetric about the height -31. Shot 0 flies level, 1 and 2 rise, 3 and 4
        // fall: shot 1 goes from -31 - 15 to -31 - 74, shot 3 from -31 + 15 to -31 + 74. Only x is
        // mirrored by the facing, so facing left shot 0 aims at 1000 - 374 = 626.
        const double sy[5] = {-31, -46, -60, -16, -2}, tx[5] = {374, 355, 325, 355, 325},
                     ty[5] = {-31, -105, -163, 43, 101};
        for (int n = 0; n < 5; ++n) {
            const jObject_Effect& s = *shots[n].e;
            EXPECT_EQ(shots[n].frame, c.frame) << c.name;
            EXPECT_EQ(s.m_dX.Get(), c.ox + 65 * d) << c.name << n;
            EXPECT_EQ(s.m_dY.Get(), c.oy + sy[n]) << c.name << n;
            EXPECT_EQ(s.m_fTargetX, static_cast<float>(c.ox + tx[n] * d)) << c.name << n;
            EXPECT_EQ(s.m_fTargetY, static_cast<float>(c.oy + ty[n])) << c.name << n;
            EXPECT_EQ(s.m_byTargetKind, c.targetKind) << c.name;
            EXPECT_EQ(s.m_fSpeed, c.speed) << c.name;
            EXPECT_EQ(s.m_byHitCount, 1);
            EXPECT_EQ(s.m_bHitsMarked, 0);
            EXPECT_EQ(s.m_nSkillId, 31207);
            EXPECT_EQ(s.m_bySkillLevel, 3);
            EXPECT_EQ(s.m_byHitExtra, 9);
            EXPECT_EQ(s.m_fHitExtraValue, c.hitValue) << c.name;
        }
        for (jObject_Effect* s : AllOfKind(1234)) s->m_bActive = false;
        p->m_bActive = false;
    }
}

TEST_F(VolleySteps, Kind1235WithoutTheWorldsLocalPlayerOrARecordDoesLess) {
    fixture::EffectArt art = fixture::UniformEffectArt({5}, 3);
    // No local player object in the world: nothing but the end at the last frame.
    project->m_pMyPlayer = nullptr;
    // Created away from the owner's (1000, 500), so that a move onto the owner would show.
    jObject_Effect* e = Fresh(1235, 300, 300, kMe, &art);
    EXPECT_TRUE(Fire(e, 1234).empty());
    EXPECT_FALSE(e->m_bActive);
    EXPECT_EQ(e->GetX(), 300.0);  // not put on its owner
    // No record of skill 31207: the shots keep the cast's extra-hit values.
    project->m_pMyPlayer = &me;
    me.m_fSkillValue = 3.5f;
    jObject_Effect* f = Fresh(1235, 300, 300, kMe, &art);
    const auto shots = Fire(f, 1234);
    ASSERT_EQ(shots.size(), 5u);
    EXPECT_EQ(shots[0].e->m_byHitExtra, 0);
    EXPECT_EQ(shots[0].e->m_fHitExtraValue, 0.0f);
    // An effect without frames only ends.
    jObject_Effect* bare = Fresh(1235, 300, 300, kMe, &art);
    // The owner is in the world again, so x staying at 300 shows that an effect without a motion
    // does not even follow it.
    bare->m_pMotion = nullptr;
    Step(bare);
    EXPECT_EQ(bare->GetX(), 300.0);
}

// The effect faces right and its owner left, which tells apart whose facing each step uses: the
// owner's for the place while charging and for the shot's start, the effect's own for the 18
// pixels it moves from frame 5 on.
TEST_F(VolleySteps, Kind1251ChargesOnItsOwnerThenBecomesTheShotsFlight) {
    fixture::EffectArt art = fixture::UniformEffectArt({8}, 2);
    Monster(0, 5, 1300, 500);
    me.SetDirection(-1);
    me.m_chSkillTargetKind = 4;
    me.m_asSkillTargetId[0] = 10005;
    jObject_Effect* e = Fresh(1251, 0, 0, kMe, &art);
    e->SetDirection(1);
    e->SetSkill(32300, 6);
    // A count of 3 differs from both values expected later, 2 on the shot and 0 on the effect, so
    // neither can pass as a plain copy.
    e->m_byHitCount = 3;
    jObject* child = new jObject;
    child->m_bActive = true;
    e->m_pChild = child;
    // Frames 0-4 (frame 0 for one update, the others two): on the owner at (-12, -35) by
    // its facing.
    for (int u = 1; u <= 9; ++u) {
        // Nine updates are 1 + 4 * 2, the whole of frames 0 to 4. The offset follows the owner's
        // facing left: 1000 - 12 = 988, 500 - 35 = 465.
        Step(e);
        EXPECT_EQ(e->GetX(), 988.0) << u;
        EXPECT_EQ(e->GetY(), 465.0) << u;
    }
    EXPECT_EQ(child->GetX(), 988.0);
    EXPECT_EQ(child->GetY(), 465.0);
    Step(e);  // frame 5 shows: not yet at its start, it moves on
    EXPECT_EQ(e->GetFrame(), 5);
    // 988 + 18: the effect has let go of its owner and moves its own way, to the right.
    EXPECT_EQ(e->GetX(), 1006.0);
    EXPECT_EQ(LiveOfKind(1250), 0);
    EXPECT_EQ(e->m_nKind, 1251);
    Step(e);
    ASSERT_EQ(e->m_nKind, 1250);
    std::vector<jObject_Effect*> shots;
    // The effect has itself become kind 1250 by now, so it has to be left out to find the shot it
    // cast.
    for (jObject_Effect* s : AllOfKind(1250))
        if (s != e) shots.push_back(s);
    ASSERT_EQ(shots.size(), 1u);
    jObject_Effect& shot = *shots[0];
    EXPECT_EQ(me.m_sSkillTargetEffectKind, 1250);
    EXPECT_EQ(shot.GetX(), 980.0);  // 20 ahead of the caster facing left, 35 up
    EXPECT_EQ(shot.GetY(), 465.0);
    EXPECT_EQ(shot.m_byTargetKind, 2);
    EXPECT_EQ(shot.m_nTargetId, 5);
    EXPECT_EQ(shot.m_nSkillId, 32308);
    EXPECT_EQ(shot.m_bySkillLevel, 6);
    EXPECT_EQ(shot.m_byHitCount, 2);
    // Aimed at the monster, 500 along the way.
    EXPECT_EQ(shot.m_fNextX, 1480.0f);
    // The shot starts at x 980, and 980 + 500 = 1480 lies to the right, toward the monster at
    // 1300, although the caster faces left. The height stays that of the start.
    EXPECT_EQ(shot.m_fNextY, 465.0f);
    // The effect takes the shot's target, timer and aim point but no hits, and its new kind
    // selects the flying body for later updates.
    EXPECT_EQ(e->m_byHitCount, 0);
    EXPECT_EQ(e->m_byTargetKind, 2);
    EXPECT_EQ(e->m_nTargetId, 5);
    EXPECT_EQ(e->Timer(), shot.Timer());
    EXPECT_EQ(e->m_fTargetX, shot.m_fTargetX);
    EXPECT_EQ(e->GetX(), 1006.0);  // the update that cast did not move it
    EXPECT_EQ(EffectBodyOf(e->m_nKind), kBodyFlyToPoint);
}

TEST_F(VolleySteps, Kind1251TakesItsShotsTargetFromTheCastersMode) {
    fixture::EffectArt art = fixture::UniformEffectArt({8}, 2);
    struct Case {
        int8_t mode;
        int16_t first;
        int kind, id;
    };
    // In mode 4 the id itself tells the kind: 10000 and up is kind 2 with 10000 taken off (10005
    // gives 5), a smaller one such as 12 is kind 1, and -1 gives kind 4. Modes 2 and 1 keep the id
    // as it is, so 10005 stays 10005 in mode 2.
    const Case cases[] = {{4, 10005, 2, 5}, {4, 12, 1, 12}, {4, -1, 4, -1}, {2, 10005, 2, 10005}, {1, 33, 1, 33}};
    for (const Case& c : cases) {
        me.m_chSkillTargetKind = c.mode;
        me.m_asSkillTargetId[0] = c.first;
        jObject_Effect* e = Fresh(1251, 0, 0, kMe, &art);
        e->ChangeAction(0);
        // Frame 5 at its start.
        while (e->m_nKind == 1251 && e->GetFrame() < 6) Step(e);
        ASSERT_EQ(e->m_nKind, 1250) << int(c.mode) << " " << c.first;
        EXPECT_EQ(e->m_byTargetKind, c.kind) << int(c.mode) << " " << c.first;
        EXPECT_EQ(e->m_nTargetId, c.id) << int(c.mode) << " " << c.first;
        // The list includes the effect itself, now of this kind, so this clears both it and its
        // shot.
        for (jObject_Effect* s : AllOfKind(1250)) s->m_bActive = false;
    }
}

TEST_F(VolleySteps, Kind1251WithoutACasterMovesOnAndRemoteCastersAllFire) {
    fixture::EffectArt art = fixture::UniformEffectArt({8}, 2);
    // The local player out of the world: no following, no cast, 18 a step from frame 5 on.
    me.m_bActive = false;
    jObject_Effect* e = Fresh(1251, 400, 300, kMe, &art);
    e->SetDirection(-1);
    for (int u = 1; u <= 9; ++u) Step(e);
    EXPECT_EQ(e->GetX(), 400.0);
    // Updates 10 to 13 cover frames 5 and 6, past the moment of the cast; without a caster the
    // kind stays 1251 and the effect just moves left.
    for (int u = 1; u <= 4; ++u) Step(e);
    EXPECT_EQ(e->m_nKind, 1251);
    EXPECT_EQ(e->GetX(), 400.0 - 4 * 18);
    EXPECT_EQ(LiveOfKind(1250), 0);
    me.m_bActive = true;

    // Two remote players with the owner's id both cast; the last one's shot is taken over.
    jObject_Player* a = Remote(1, 55, 600, 300, 1);
    jObject_Player* b = Remote(2, 55, 700, 320, -1);
    // Different targets for the two casters show whose shot is taken over: the effect ends up with
    // b's 12, not a's 20.
    a->m_chSkillTargetKind = 1, a->m_asSkillTargetId[0] = 20;
    b->m_chSkillTargetKind = 4, b->m_asSkillTargetId[0] = 12;
    jObject_Effect* r = Fresh(1251, 0, 0, 55, &art);
    Step(r);
    // A remote owner has its own offset: 600 + 3 = 603 and 300 - 16 = 284, where the local one has
    // (-12, -35).
    EXPECT_EQ(r->GetX(), 603.0);  // the first of them, at (3, -16) by its facing
    EXPECT_EQ(r->GetY(), 284.0);
    for (int u = 0; u < 40 && r->m_nKind == 1251; ++u) Step(r);
    EXPECT_EQ(a->m_sSkillTargetEffectKind, 1250);
    // Two shots, one from each caster, and the effect itself.
    EXPECT_EQ(LiveOfKind(1250), 3);
    EXPECT_EQ(r->m_byTargetKind, 1);
    EXPECT_EQ(r->m_nTargetId, 12);
}

// The shadow is tried both when the owner is missing and when it is there but its cast makes
// nothing. It only supplies the cast: owner id, owner kind, skill and start point still come from
// the casting effect and its owner.
TEST_F(VolleySteps, Kind1252FallsBackToTheShadowWhenTheOwnersCastGivesNothing) {
    fixture::EffectArt art = fixture::UniformEffectArt({6}, 4);
    struct Case {
        const char* name;
        int owner;
        bool remotePresent;
        int shadowSlot;
        float speed, fade;
    };
    const Case cases[] = {
        // The local shadow's shots keep the speed of its cast (range step 3: 32).
        {"local owner, shadow 0", kMe, false, 0, 32.0f, -12.75f},
        {"remote owner gone, its shadow", 55, false, 5, 7.5f, -11.625f},
        {"remote owner's cast fails, its shadow", 55, true, 5, 7.5f, -11.625f},
    };
    for (const Case& c : cases) {
        me.m_sSkillTargetEffectKind = 0;  // the local cast makes nothing
        jObject_Player* p = Remote(2, 55, 1200, 300);
        p->m_sSkillTargetEffectKind = 0;
        p->m_bActive = c.remotePresent;
        jObject_PlayerShadow* s = Shadow(c.shadowSlot, c.owner, 700, 350);
        // The shadow carries a shot kind of its own, so its cast works where the owner's kind 0
        // does not.
        s->m_sSkillTargetEffectKind = 1253;
        s->m_byRangeStep = 3;  // timer 100
        jObject_Effect* e = Fresh(1252, 0, 0, c.owner, &art);
        e->SetSkill(32200, 2);
        const auto shots = Fire(e, 1253);
        ASSERT_EQ(shots.size(), 6u) << c.name;
        for (const Shot& shot : shots) {
            EXPECT_EQ(shot.e->m_nServerId, c.owner) << c.name;
            EXPECT_FLOAT_EQ(shot.e->m_fSpeed, c.speed) << c.name;
            EXPECT_EQ(shot.e->m_fFadeStep, c.fade) << c.name;
            EXPECT_EQ(shot.e->Timer(), 100) << c.name;
            EXPECT_EQ(shot.e->m_nSkillId, 32207) << c.name;
            EXPECT_EQ(shot.e->m_byOwnerKind, 0) << c.name;  // the casting effect's
        }
        // Aimed from the owner's place (the remote owner gone: where the effect stands).
        const double ox = c.owner == kMe ? 1000 : c.remotePresent ? 1200 : 0;
        // The shadow stands at 700, so a start measured from it would be 750. Expected are 1050
        // for the local owner, 1250 for the remote one present, and 50 for the one gone, as the
        // effect was created at 0.
        EXPECT_EQ(shots[0].e->GetX(), ox + 50) << c.name;
        for (jObject_Effect* n : AllOfKind(1253)) n->m_bActive = false;
        s->m_bActive = false;
    }
}
