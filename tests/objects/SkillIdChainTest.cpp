// The skill-id chain of the local player: the target effects of the current skill, read back
// from the world's effect pool (kind, position, speed, scale, ranges, attach, target point,
// heading), with monsters and players placed in the world's slots.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/M000011Tbl.h"
#include "objects/MyPlayerFixture.h"
#include "objects/SkillIdChain.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_Player.h"
#include "support/ScrambledFileWriter.h"
#include "world/jProject.h"

using mpfix::kStandY;

namespace {

constexpr int kKind = 1300;  // a skill-effect kind that no spawner rule singles out

// Each test sets the player up with Use, places monsters, players and records, calls Run and reads
// the outcome back through Pool. The fixture holds no data of its own: the state sits in the
// inherited player and world and in the global skill table.
class SkillChain : public mpfix::MyPlayerWorld {
protected:
    // The skill table is a global and outlives the test, so it is emptied here; a record left
    // behind would change the speeds and offsets that later tests expect without one.
    ~SkillChain() override { g_M000011Tbl = M000011Tbl(); }

    // The skill state as the skill execution leaves it; no targets.
    void Use(int id, int targetKind = 0, std::vector<int16_t> targets = {}, int count = 1, int rangeStep = 1,
             int kind = kKind) {
        // Old effects go first, so that Pool(kKind).at(0) after a Run is an effect of that Run. A
        // test that needs to keep its effects or its spawn counter must not call Use again.
        ClearPool();
        p->m_nSkillID = id;
        p->m_chSkillLevel = 1;
        p->m_sSkillEffectKind = 2100;
        p->m_sSkillTargetEffectKind = static_cast<int16_t>(kind);
        p->m_chSkillTargetKind = static_cast<int8_t>(targetKind);
        // The six ids are written on each call and unused places get -1, so no target of an
        // earlier Use stays behind. For {12} the list becomes 12, -1, -1, -1, -1, -1.
        for (int i = 0; i < 6; ++i) p->m_asSkillTargetId[i] = i < static_cast<int>(targets.size()) ? targets[i] : -1;
        p->m_chSkillTargetCount = static_cast<uint8_t>(count);
        p->m_byRangeStep = static_cast<uint8_t>(rangeStep);
        p->m_fSkillValue = 7.5f;
        p->m_nAttackDamage = 321;
        p->m_nSpawnCount = 0;
    }
    // Every slot taken by an effect of another kind.
    void FillPool() {
        // Kind 9 differs from the kinds the tests ask for, so a test can tell these fillers from
        // an effect made by the chain. Call it after Use, which empties the pool.
        for (int i = 0; i < jProject::kEffects; ++i) {
            world->GetEffect(i)->m_bActive = true;
            world->GetEffect(i)->m_nKind = 9;
        }
    }
    // The id that skills target is the server id, not the slot. Tests choose the two separately
    // because the order of the slots matters to some target searches.
    jObject_Monster* Monster(int slot, int id, double x, double y) {
        jObject_Monster* m = world->GetMonster(slot);
        m->m_bActive = m->m_bShow = true;
        m->m_nHP = 10;
        m->m_nServerId = id;
        m->SetPos(x, y);
        return m;
    }
    // The object is returned so that a test can change it further, for instance hide it again.
    jObject_Player* Player(int slot, int id, double x, double y) {
        jObject_Player* o = world->GetPlayer(slot);
        o->m_bActive = o->m_bShow = true;
        o->m_nServerId = id;
        o->SetPos(x, y);
        return o;
    }
    // A record of the skill whose row r holds value(r) at every level, flag byte 9 and target
    // count byte 4.
    void Record(int id, std::vector<float> rows) {
        // The record is written in the file format and read by the table's own loader, so the
        // tests look up rows the way loaded data provides them.
        SkillDataRec rec;
        rec.id = id;
        rec.byHitExtra = 9;
        rec.byHitCount = 4;
        rec.effects.resize(rows.size());
        // Level index l starts at 0, so level 1 reads rows[r] itself and each further level adds
        // 1: a row given as 6 reads 8 at level 3. Row 2 is the exception and stays flat, which
        // lets a test tell an offset in row 2 from a growing value.
        for (size_t r = 0; r < rows.size(); ++r)
            for (int l = 0; l < kSkillLevels; ++l) rec.effects[r].values[l] = rows[r] + (r == 2 ? 0.0f : l);
        const auto bytes = fixture::SkillDataFile({rec});
        // A failed ASSERT leaves only this helper; the calling test goes on without the record.
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    // The result is in slot order. Tests that compare all[0], all[1] and so on with the order of
    // creation rely on effects filling an emptied pool from the lowest slot up. A negative kind
    // selects all active effects.
    std::vector<jObject_Effect*> Pool(int kind = -1) {
        std::vector<jObject_Effect*> out;
        for (int i = 0; i < jProject::kEffects; ++i) {
            jObject_Effect* e = world->GetEffect(i);
            if (e && e->m_bActive && (kind < 0 || e->m_nKind == kind)) out.push_back(e);
        }
        return out;
    }
    void ClearPool() {
        // Pool returns a finished list of pointers, so resetting effects during the loop does not
        // disturb the iteration.
        for (jObject_Effect* e : Pool()) e->Reset();
    }
    // No main effect is passed here; the test of 32207 calls the chain directly because it needs
    // one.
    void Run() { RunSkillIdChain(*p); }
};

// The do/while wrapper makes the two checks one statement, so the macro also works as the body of
// an unbraced if or for. The argument e is evaluated twice and should have no side effects.
#define EXPECT_AT(e, x, y)                  \
    do {                                    \
        EXPECT_DOUBLE_EQ((e)->GetX(), (x)); \
        EXPECT_DOUBLE_EQ((e)->GetY(), (y)); \
    } while (0)
#define EXPECT_POINT(e, x, y)                  \
    do {                                       \
        EXPECT_FLOAT_EQ((e)->m_fTargetX, (x)); \
        EXPECT_FLOAT_EQ((e)->m_fTargetY, (y)); \
    } while (0)
// Kind and id are checked as a pair. Where a skill clears the kind but keeps the id, the test has
// to compare the two fields separately.
#define EXPECT_ATTACH(e, kind, id)          \
    do {                                    \
        EXPECT_EQ((e)->m_byTargetKind, kind); \
        EXPECT_EQ((e)->m_nTargetId, id);      \
    } while (0)

// --- entry -------------------------------------------------------------------------------------

TEST_F(SkillChain, NoTargetEffectKindMakesNothing) {
    // The ids come from different blocks of the chain, and each has a target, so the missing kind
    // alone stops them. The spawn counter shows that 33111 is not reached either, since that skill
    // counts even when it cannot make an effect.
    for (int id : {10209, 33111, 13307, 32508, 10511, 13210, 8}) {
        for (int kind : {0, -5}) {
            Use(id, 2, {12}, 3, 2, kind);
            Run();
            EXPECT_TRUE(Pool().empty()) << id << " " << kind;
            EXPECT_EQ(p->m_nSpawnCount, 0);
        }
    }
}

// The effect kind is valid here, unlike in the test above. An empty pool therefore also shows that
// these ids do not get the default effect that an unnamed skill gets.
TEST_F(SkillChain, SomeSkillsMakeNothingAndDoNotFallThrough) {
    for (int id : {31201, 33504, 32502, 32504}) {
        Use(id, 2, {12}, 3, 2);
        Run();
        EXPECT_TRUE(Pool().empty()) << id;
    }
}

// --- the end of the chain ----------------------------------------------------------------------

TEST_F(SkillChain, AnUnnamedSkillMakesOneEffectInFront) {
    // Target kind 4 is a mixed list: 10005 means monster 5 and becomes kind 2, while 7 means
    // player 7 and becomes kind 1. With -1 there is nothing to split and kind 4 stays.
    struct Case {
        int8_t dir;
        int kind;
        int16_t t0;
        int attachKind, attachId;
        int8_t facing;
    };
    const Case cases[] = {
        {1, 2, 12, 2, 12, 1},      {-1, 2, 12, 2, 12, 1},    {-1, 0, -1, 0, -1, -1},  {1, 4, 10005, 2, 5, 1},
        {-1, 4, 7, 1, 7, 1},       {-1, 4, -1, 4, -1, 1},    {1, 1, 33, 1, 33, 1},
    };
    // The effect starts 20 ahead of the player. It takes the caster's facing only for target kind
    // 0; with another kind it faces right even when the caster faces left, also when the mixed
    // list is empty.
    for (const Case& c : cases) {
        p->SetDirection(c.dir);
        Use(10511, c.kind, {c.t0});
        Run();
        const auto all = Pool();
        ASSERT_EQ(all.size(), 1u);
        jObject_Effect* e = all[0];
        EXPECT_EQ(e->m_nKind, kKind);
        EXPECT_AT(e, 500 + 20 * c.dir, 300);
        EXPECT_ATTACH(e, c.attachKind, c.attachId);
        EXPECT_EQ(e->GetDirection(), c.facing) << int(c.dir) << " " << c.kind;
        EXPECT_EQ(e->m_nSkillId, 10511);
        EXPECT_EQ(e->m_byHitCount, 1);
    }
}

// The shots start 100 ahead and aim 35 above the monster's position, so a monster at y 235 gives a
// target point at y 200. The direction is the normalised vector (200, -100), about (0.894,
// -0.447).
TEST_F(SkillChain, VolleysHomeOnTheirMonsterWithStaggeredStarts) {
    Monster(3, 12, 800, 235);
    Record(13210, {0, 0, 0, 12});
    struct Case {
        int id;
        size_t count;
    };
    for (const Case& c : {Case{13210, 4}, Case{14110, 4}, Case{1003, 3}, Case{10212, 3}, Case{11112, 3}}) {
        Use(c.id, 2, {12});
        Run();
        const auto all = Pool(kKind);
        ASSERT_EQ(all.size(), c.count) << c.id;
        for (size_t n = 0; n < all.size(); ++n) {
            jObject_Effect* e = all[n];
            EXPECT_AT(e, 600, 300);
            // The life counter starts at 0, 5, 10 and 15, which staggers shots that share one
            // start point.
            EXPECT_EQ(e->m_nLife, static_cast<int>(5 * n));
            EXPECT_ATTACH(e, 2, 12);
            EXPECT_POINT(e, 800, 200);
            EXPECT_FLOAT_EQ(e->m_fDirX, 200.0f / std::sqrt(200.0f * 200.0f + 100.0f * 100.0f));
            EXPECT_FLOAT_EQ(e->m_fDirY, -100.0f / std::sqrt(200.0f * 200.0f + 100.0f * 100.0f));
            EXPECT_FLOAT_EQ(e->m_fDirZ, 0.0f);
            // Only 13210 has a record: the others keep the spawner's speed.
            EXPECT_FLOAT_EQ(e->m_fSpeed, c.id == 13210 ? 12.0f : 0.0f) << c.id;
        }
    }
}

TEST_F(SkillChain, AHomingShotWithoutItsTargetGoesTheCastersWay) {
    p->SetDirection(-1);
    // A player who has left the map, one that is there but hidden, and a monster that is gone.
    Player(0, 40, 300, kStandY)->m_bShow = false;
    // Id 40 is read as a player for kinds 1 and 4 and as a monster for kind 2. The one object with
    // that id is the hidden player, so no lookup succeeds and the attach kind falls back to 0.
    for (int kind : {1, 2, 4}) {
        Use(33109, kind, {40});
        Run();
        jObject_Effect* e = Pool(kKind).at(0);
        EXPECT_EQ(e->m_byTargetKind, 0) << kind;
        EXPECT_EQ(e->GetDirection(), -1);
        EXPECT_FLOAT_EQ(e->m_fSpeed, 15.0f);
    }
    // Without a target at all it only turns.
    Use(33109, 0, {});
    Run();
    EXPECT_EQ(Pool(kKind).at(0)->GetDirection(), -1);
}

// Player 40 and monster 9 both stand at y 335, so the aim point 35 higher is level with the shot
// at y 300 and the direction is exactly (-1, 0). In the mixed list 10009 stands for monster 9.
TEST_F(SkillChain, AHomingShotAimsAboveItsTarget) {
    p->SetDirection(-1);
    Player(5, 40, 300, kStandY);
    Monster(2, 9, 200, 335);
    struct Case {
        int kind;
        int16_t t0;
        float tx, ty;
    };
    for (const Case& c : {Case{1, 40, 300, 300}, Case{4, 40, 300, 300}, Case{2, 9, 200, 300}, Case{4, 10009, 200, 300}}) {
        Use(33109, c.kind, {c.t0});
        Run();
        jObject_Effect* e = Pool(kKind).at(0);
        EXPECT_AT(e, 480, 300);
        EXPECT_POINT(e, c.tx, c.ty);
        EXPECT_FLOAT_EQ(e->m_fDirX, -1.0f) << c.kind << " " << c.t0;
        EXPECT_FLOAT_EQ(e->m_fDirY, 0.0f);
        EXPECT_NE(e->m_byTargetKind, 0);
    }
}

// The effect is spawned while the target kind is still 3, which is why it faces right under a
// caster facing left. The kind is then 0 on the player, so no target point is set. Row 4 supplies
// the speed of 17.
TEST_F(SkillChain, TargetKindThreeIsClearedOnThePlayerAndLeavesTheShot) {
    Record(31211, {0, 0, 0, 0, 17});
    p->SetDirection(-1);
    Use(31211, 3, {12});
    Run();
    jObject_Effect* e = Pool(kKind).at(0);
    EXPECT_FLOAT_EQ(e->m_fSpeed, 17.0f);
    EXPECT_EQ(e->GetDirection(), 1);  // attached: the spawner turned it; the step does not
    EXPECT_POINT(e, 0, 0);
    EXPECT_EQ(p->m_chSkillTargetKind, 0);
}

TEST_F(SkillChain, TheDefaultEffectIsAdjustedBySkill) {
    struct Case {
        int id;
        double x, y;
        float speed, scale;
        int8_t dir;
    };
    // Facing left, ahead means a smaller x: 480 is 20 ahead of the player and 520 is 20 behind.
    p->SetDirection(-1);
    const Case cases[] = {
        {31309, 480, 300, 10, 2.0f, -1}, {13509, 480, 300, 32, 1.0f, -1}, {33302, 520, 355, 0, 1.0f, -1},
        {33311, 520, 355, 0, 1.0f, -1},  {8, 470, 300, 20, 1.0f, -1},     {9, 470, 300, 20, 1.0f, -1},
        {10, 470, 300, 20, 1.0f, -1},    {31607, 480, 300, 20, 1.0f, -1}, {33411, 490, 335, 0, 1.0f, -1},
        {31411, 480, 290, 0, 1.0f, -1},
    };
    for (const Case& c : cases) {
        Use(c.id, 0, {}, 1, 3);
        Run();
        const auto all = Pool(kKind);
        ASSERT_EQ(all.size(), 1u) << c.id;
        jObject_Effect* e = all[0];
        EXPECT_AT(e, c.x, c.y);
        EXPECT_FLOAT_EQ(e->m_fSpeed, c.speed) << c.id;
        EXPECT_FLOAT_EQ(e->GetScale(), c.scale) << c.id;
        EXPECT_EQ(e->GetDirection(), c.dir) << c.id;
    }
    Use(31309, 0, {});
    Run();
    jObject_Effect* e = Pool(kKind).at(0);
    EXPECT_FLOAT_EQ(e->m_fAlpha, 1.0f);
    EXPECT_EQ(e->m_bFade, 1);
    EXPECT_FLOAT_EQ(e->m_fFadeStep, 15.0f);
    Use(33311, 0, {}, 1, 3);
    Run();
    e = Pool(kKind).at(0);
    // Range step 3 gives 120 for this skill, not the 100 that 33111 gets from the same step.
    EXPECT_EQ(e->m_nParam1, 120);
    EXPECT_FLOAT_EQ(e->m_fHitExtraValue, 7.5f);
    Use(33306, 0, {});
    Run();
    e = Pool(kKind).at(0);
    EXPECT_EQ(e->m_bFade, 0);
    EXPECT_FLOAT_EQ(e->m_fHitExtraValue, 7.5f);
}

TEST_F(SkillChain, RowSpeedsOfTheDefaultEffectComeFromTheRecord) {
    Record(33311, {0, 0, 0, 14});
    Use(33311, 0, {});
    Run();
    EXPECT_FLOAT_EQ(Pool(kKind).at(0)->m_fSpeed, 14.0f);
    Record(31411, {0, 0, 0, 0, 0, 6});
    Use(31411, 0, {});
    // Use sets the level to 1, so another level has to be written after it and before Run.
    p->m_chSkillLevel = 3;
    Run();
    EXPECT_FLOAT_EQ(Pool(kKind).at(0)->m_fSpeed, 8.0f);  // row 5 at level 3
}

// With these kinds the first spawn sets the player's skill id to -1. The first effect already
// carries 13210, and the volley still completes its four shots because its block was chosen before
// the id changed.
TEST_F(SkillChain, KindsThatClearTheSkillIdLeaveLaterEffectsWithoutIt) {
    Record(13210, {0, 0, 0, 12});
    for (int kind : {1222, 1227, 1319, 1321}) {
        // Use writes the id again for each kind; without that the second round would start with
        // -1.
        Use(13210, 0, {}, 1, 1, kind);
        Run();
        const auto all = Pool(kind);
        ASSERT_EQ(all.size(), 4u);
        EXPECT_EQ(all[0]->m_nSkillId, 13210);
        for (size_t n = 1; n < all.size(); ++n) EXPECT_EQ(all[n]->m_nSkillId, -1) << kind;
        // The row lookups read the cleared id: no record, the spawner's speed stays.
        for (jObject_Effect* e : all) EXPECT_FLOAT_EQ(e->m_fSpeed, 0.0f);
        EXPECT_EQ(p->m_nSkillID, -1);
    }
    // The default effect of such a kind gets no adjustment.
    Use(31309, 0, {}, 1, 1, 1320);
    Run();
    // With its id intact 31309 would get scale 2, so scale 1 shows that the adjustment was not
    // applied.
    EXPECT_FLOAT_EQ(Pool(1320).at(0)->GetScale(), 1.0f);
}

TEST_F(SkillChain, Skill33402KeepsThePlayersOwnRange) {
    p->SetDirection(-1);
    // Use does not touch this field, so the 77 is still there when the chain runs.
    p->m_nParam1 = 77;
    Use(33402, 2, {12}, 3);
    Run();
    // This skill makes its effect with kind 1952 instead of the player's target effect kind. The
    // last check confirms that no default effect follows it.
    const auto all = Pool(1952);
    ASSERT_EQ(all.size(), 1u);
    jObject_Effect* e = all[0];
    EXPECT_AT(e, 470, kStandY);
    EXPECT_EQ(e->m_nParam1, 77);
    EXPECT_ATTACH(e, 0, -1);
    EXPECT_EQ(e->m_byHitCount, 3);
    EXPECT_EQ(e->m_bFade, 1);
    EXPECT_FLOAT_EQ(e->m_fFadeStep, 0.0f);
    EXPECT_FLOAT_EQ(e->m_fHitExtraValue, 7.5f);
    EXPECT_EQ(e->m_nAttack, 321);
    EXPECT_TRUE(Pool(kKind).empty());
}

// --- projectiles toward the targets ------------------------------------------------------------

TEST_F(SkillChain, Skill33111MakesThreeEffectsPerStart) {
    Use(33111);
    // Each Run stands for one event of the same skill start. The counter stops the block at 3, so
    // events four and five add nothing.
    for (int event = 0; event < 5; ++event) Run();
    EXPECT_EQ(Pool(kKind).size(), 3u);
    EXPECT_EQ(p->m_nSpawnCount, 3);
    // A new start of the skill sets the counter back to 0.
    p->m_nSpawnCount = 0;
    // Use is not called for the new start, because it would clear the pool; the count of 6 is the
    // first three effects plus three more.
    for (int event = 0; event < 5; ++event) Run();
    EXPECT_EQ(Pool(kKind).size(), 6u);
}

TEST_F(SkillChain, Skill33111CountsAlsoWhenThePoolIsFull) {
    Use(33111);
    FillPool();
    Run();
    Run();
    EXPECT_EQ(p->m_nSpawnCount, 2);
    // The pool is emptied directly so that the counter keeps its 2. The next Run makes the third
    // and last effect, and the one after it makes none.
    ClearPool();
    Run();
    Run();
    EXPECT_EQ(Pool(kKind).size(), 1u);
}

TEST_F(SkillChain, Skill33111FliesAheadOrToItsTarget) {
    // Range step 1 without a target: the target point is the player itself; no direction to
    // normalise, so it heads the facing way.
    p->SetDirection(-1);
    Use(33111, 0, {}, 2, 1);
    Run();
    jObject_Effect* e = Pool(kKind).at(0);
    EXPECT_AT(e, 500, kStandY);
    EXPECT_POINT(e, 500, kStandY);
    EXPECT_EQ(e->m_nLife, 0);
    EXPECT_EQ(e->m_nParam1, 0);
    EXPECT_EQ(e->m_nParam2, 0);
    EXPECT_FLOAT_EQ(e->m_fDirX, -1.0f);
    EXPECT_FLOAT_EQ(e->m_fDirY, 0.0f);
    // Player and target point coincide, so the vector has length 0 and dividing by it would give
    // NaN. The facing direction is used instead.
    EXPECT_FALSE(std::isnan(e->m_fDirX));
    EXPECT_FLOAT_EQ(e->m_fSpeed, 15.0f);
    EXPECT_EQ(e->m_byHitCount, 1);
    EXPECT_EQ(e->GetDirection(), -1);
    // Range step 3: 100 ahead.
    Use(33111, 0, {}, 2, 3);
    Run();
    e = Pool(kKind).at(0);
    EXPECT_POINT(e, 400, kStandY);
    EXPECT_EQ(e->m_nLife, 100);
    EXPECT_EQ(e->m_nParam1, 100);
    EXPECT_FLOAT_EQ(e->m_fStartX, 500.0f);
    EXPECT_FLOAT_EQ(e->m_fDirX, -1.0f);
    // A monster target: back at the player, flying to the monster.
    Monster(0, 12, 800, 235);
    Use(33111, 2, {12}, 2, 3);
    Run();
    e = Pool(kKind).at(0);
    EXPECT_AT(e, 500, kStandY);
    EXPECT_POINT(e, 800, 235);
    // The life follows the distance in x, 800 - 500 = 300, and not the 100 of range step 3. The
    // target point is the monster's own position, without the 35 upward shift of the homing shots.
    EXPECT_EQ(e->m_nLife, 300);
    EXPECT_EQ(e->m_nParam2, 300);
    const float len = std::sqrt(300.0f * 300.0f + 100.0f * 100.0f);
    EXPECT_FLOAT_EQ(e->m_fDirX, 300.0f / len);
    EXPECT_FLOAT_EQ(e->m_fDirY, -100.0f / len);
    EXPECT_ATTACH(e, 2, 12);
}

// The two values have different sources: 7.5 is the player's skill value and arrives with or
// without a record, while the flag byte 9 exists only in the record.
TEST_F(SkillChain, Skill33111CarriesTheValueAndTheRecordFlagOnlyWithARecord) {
    Use(33111);
    Run();
    EXPECT_EQ(Pool(kKind).at(0)->m_byHitExtra, 0);
    EXPECT_FLOAT_EQ(Pool(kKind).at(0)->m_fHitExtraValue, 7.5f);
    Record(33111, {0});
    Use(33111);
    Run();
    EXPECT_EQ(Pool(kKind).at(0)->m_byHitExtra, 9);
}

TEST_F(SkillChain, MixedListsAttachByTheirRules) {
    struct Case {
        int id;
        int16_t t0;
        int kind, attachId;
    };
    // 10209 splits a mixed list into monsters and players; 33111 keeps kind 4.
    const Case cases[] = {{10209, 10005, 2, 5}, {10209, 7, 1, 7}, {10209, -1, 0, -1},
                          {33111, 10005, 4, 5}, {33111, 7, 4, 7}, {33111, -1, 4, -1}};
    for (const Case& c : cases) {
        Use(c.id, 4, {c.t0, c.t0});
        Run();
        jObject_Effect* e = Pool(kKind).at(0);
        EXPECT_ATTACH(e, c.kind, c.attachId);
    }
}

// Facing left, the first effect is 40 ahead at 460 and the second 30 behind at 530. Each takes the
// target id with its own index, so a single target leaves the second effect with -1 and the
// caster's facing.
TEST_F(SkillChain, Skill10209MakesAPairFromTheFirstTwoTargets) {
    p->SetDirection(-1);
    Use(10209, 2, {12, 13});
    Run();
    const auto all = Pool(kKind);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_AT(all[0], 460, 300);
    EXPECT_ATTACH(all[0], 2, 12);
    EXPECT_AT(all[1], 530, 310);
    EXPECT_ATTACH(all[1], 2, 13);
    // A missing second target leaves the second one unattached.
    Use(11106, 1, {12});
    Run();
    EXPECT_ATTACH(Pool(kKind).at(1), 0, -1);
    EXPECT_EQ(Pool(kKind).at(1)->GetDirection(), -1);
}

TEST_F(SkillChain, TheRearPairsKeepANegativeIdAndSlowDown) {
    Use(13407, 2, {12});
    Run();
    auto all = Pool(kKind);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_AT(all[0], 490, 280);
    EXPECT_AT(all[1], 470, 310);
    EXPECT_FLOAT_EQ(all[0]->m_fSpeed, 20.0f);
    EXPECT_FLOAT_EQ(all[1]->m_fSpeed, 18.0f);
    EXPECT_ATTACH(all[0], 2, 12);
    EXPECT_ATTACH(all[1], 0, -1);
    // The offsets mirror with the facing: for a player turned left, 510 lies 10 behind.
    p->SetDirection(-1);
    Use(13506, 0, {});
    Run();
    all = Pool(kKind);
    EXPECT_AT(all[0], 500, 295);
    EXPECT_AT(all[1], 510, 310);
}

// Both effects are unattached, and their targets go into the saved fields instead. The ids are
// split as in a mixed list although the target kind is 2: 10003 is saved as monster 3, and 8 as
// player 8.
TEST_F(SkillChain, Skill13207HandsItsSecondAttachOn) {
    p->SetDirection(-1);
    p->m_nSkillUseCount = 44;
    Use(13207, 2, {10003, 8}, 1, 3, 1400);
    Run();
    const auto all = Pool(1400);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_AT(all[0], 470, 296);
    EXPECT_AT(all[1], 500, 316);
    for (jObject_Effect* e : all) {
        EXPECT_ATTACH(e, 0, -1);
        EXPECT_EQ(e->m_nSubTarget, 1400);
        // The 3 is the range step given to Use; the skill level is 1.
        EXPECT_EQ(e->m_byLevel, 3);
        EXPECT_EQ(e->GetParameter2(), 44);
        EXPECT_EQ(e->GetDirection(), -1);
    }
    EXPECT_EQ(all[0]->m_bySavedTargetKind, 2);
    EXPECT_EQ(all[0]->m_nSavedTargetId, 3);
    EXPECT_EQ(all[1]->m_bySavedTargetKind, 1);
    EXPECT_EQ(all[1]->m_nSavedTargetId, 8);
}

TEST_F(SkillChain, Skill13311GivesItsShotsAFifthOfTheRangeStepByStep) {
    Use(13311, 2, {12}, 2, 3);
    Run();
    const auto all = Pool(kKind);
    ASSERT_EQ(all.size(), 3u);
    // Range step 3 is worth 100, so a fifth is 20 and the shots get one, two and three fifths.
    const int ranges[3] = {20, 40, 60};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(all[i]->m_nParam1, ranges[i]);
        EXPECT_EQ(all[i]->m_nParam2, ranges[i]);
        EXPECT_AT(all[i], 530, 350);
        EXPECT_FLOAT_EQ(all[i]->m_fSpeed, 8.0f);
        // The kind is cleared but the id 12 stays, so the attach macro does not fit here.
        EXPECT_EQ(all[i]->m_byTargetKind, 0);
        EXPECT_EQ(all[i]->m_nTargetId, 12);
        EXPECT_EQ(all[i]->GetDirection(), 1);
        EXPECT_EQ(all[i]->m_byHitCount, 2);
    }
}

// --- falling strikes ---------------------------------------------------------------------------

TEST_F(SkillChain, Skill13307FallsOnFoundMonstersThenInFront) {
    Monster(1, 12, 300, 335);
    Monster(4, 13, 700, 320);
    Use(13307, 2, {12, 13});
    Run();
    const auto all = Pool(kKind);
    // Effect n starts 100 to the side of its target and 200 + 20n above it, aims 20 past it and
    // flies at 30 - 3n. For monster 13 with n = 1 that is x 700 - 100 = 600, y 320 - 220 = 100 and
    // speed 27.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_AT(all[0], 200, 135);
    EXPECT_POINT(all[0], 320, 335);
    EXPECT_FLOAT_EQ(all[0]->m_fSpeed, 30.0f);
    EXPECT_AT(all[1], 600, 100);
    EXPECT_POINT(all[1], 720, 320);
    EXPECT_FLOAT_EQ(all[1]->m_fSpeed, 27.0f);
    // The front effect n = 2: off 200, h 240.
    EXPECT_AT(all[2], 600, 95);
    EXPECT_POINT(all[2], 720, kStandY);
    EXPECT_FLOAT_EQ(all[2]->m_fSpeed, 24.0f);
    for (jObject_Effect* e : all) EXPECT_EQ(e->m_nAttack, 321);
}

// The search for a target goes on from the slot of the previous one and does not turn back. Id 12
// is found in slot 4, so id 13 in slot 0 is missed and gets a front effect.
TEST_F(SkillChain, AMonsterBeforeThePreviousTargetsSlotIsNotFound) {
    Monster(0, 13, 700, 320);
    Monster(4, 12, 300, 335);
    p->SetDirection(-1);
    Use(14307, 2, {12, 13});
    Run();
    const auto all = Pool(kKind);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_AT(all[0], 400, 135);
    EXPECT_POINT(all[0], 280, 335);
    // Front effects n = 1 and 2 facing left.
    EXPECT_AT(all[1], 450, 115);
    EXPECT_POINT(all[1], 330, kStandY);
    EXPECT_AT(all[2], 400, 95);
    for (jObject_Effect* e : all) EXPECT_EQ(e->GetDirection(), -1);
}

TEST_F(SkillChain, Skill10305FallsByTheTargetCountBoundedByTheTargetIds) {
    Monster(0, 12, 300, 335);
    Use(10305, 2, {12}, 0);
    Run();
    EXPECT_TRUE(Pool().empty());
    struct Case {
        int count;
        size_t made;
    };
    // The count drives the loop, but a player has six target ids, so 40 still makes 6. Only the
    // first id names a monster; the other effects fall in front with the speeds 27, 24 and so on.
    for (const Case& c : {Case{1, 1}, Case{4, 4}, Case{6, 6}, Case{40, 6}}) {
        Use(11305, 2, {12}, c.count);
        Run();
        const auto all = Pool(kKind);
        ASSERT_EQ(all.size(), c.made) << c.count;
        EXPECT_AT(all[0], 200, 135);
        for (size_t n = 0; n < all.size(); ++n) EXPECT_FLOAT_EQ(all[n]->m_fSpeed, 30.0f - 3 * n);
    }
}

TEST_F(SkillChain, Skill31308DropsFromHighAboveEachTarget) {
    Monster(0, 12, 300, 335);
    Use(31308, 2, {12, 99}, 2);
    Run();
    const auto all = Pool(kKind);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_AT(all[0], 300, 335 - 384);
    EXPECT_POINT(all[0], 300, 351);
    // Id 99 matches no monster, so the second drop lands 180 ahead of the player instead.
    EXPECT_AT(all[1], 680, 335 - 384);
    EXPECT_POINT(all[1], 680, 351);
    for (jObject_Effect* e : all) {
        EXPECT_FLOAT_EQ(e->GetScale(), 1.8f);
        EXPECT_FLOAT_EQ(e->m_fSpeed, 30.0f);
        // Each drop hits one target, although the skill's target count is 2.
        EXPECT_EQ(e->m_byHitCount, 1);
    }
    Use(31308, 0, {}, 9);
    Run();
    EXPECT_EQ(Pool(kKind).size(), 6u);
}

TEST_F(SkillChain, Skill32301StacksItsDivesBehindTheirPoints) {
    p->SetDirection(-1);
    Use(32301, 0, {}, 3);
    Run();
    const auto all = Pool(kKind);
    ASSERT_EQ(all.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        // Facing left, the points lie 100, 200 and 300 ahead, and each dive starts 160 back from
        // its point and 40 higher than the one before. For n = 1 the point is x 300 and the start
        // (460, -55).
        EXPECT_AT(all[n], 500 - 100 * (n + 1) + 160, 335 - 350 - 40 * n);
        EXPECT_POINT(all[n], 500 - 100 * (n + 1), kStandY);
    }
}

// --- effects on the target or ahead ------------------------------------------------------------

TEST_F(SkillChain, Skill33202StandsAheadOrOnItsMonster) {
    Use(33202, 0, {}, 2);
    Run();
    jObject_Effect* e = Pool(kKind).at(0);
    EXPECT_AT(e, 700, kStandY);
    EXPECT_POINT(e, 700, kStandY);
    EXPECT_EQ(e->m_byHitCount, 2);
    EXPECT_FLOAT_EQ(e->m_fSpeed, 0.0f);
    // On a monster the effect takes its exact position, and the range step 3 passed below has no
    // influence.
    Monster(2, 12, 640, 300);
    Use(33202, 2, {12}, 2, 3);
    Run();
    e = Pool(kKind).at(0);
    EXPECT_AT(e, 640, 300);
    EXPECT_POINT(e, 640, 300);
    EXPECT_ATTACH(e, 2, 12);
    Use(31301, 0, {});
    Run();
    EXPECT_FLOAT_EQ(Pool(kKind).at(0)->GetScale(), 2.0f);
}

TEST_F(SkillChain, Skill33207SettlesAheadByTheRangeStep) {
    Use(33207, 0, {}, 3, 2);
    Run();
    jObject_Effect* e = nullptr;
    // The effect is picked by its skill id and not by its place in the pool, so other effects of
    // the same kind do not matter.
    for (jObject_Effect* f : Pool(kKind))
        if (f->m_nSkillId == 33207) e = f;
    ASSERT_NE(e, nullptr);
    EXPECT_AT(e, 580, kStandY);
    EXPECT_EQ(e->m_bFade, 1);
    EXPECT_FLOAT_EQ(e->m_fFadeStep, -1.0f);
    EXPECT_EQ(e->m_byTargetKind, 0);
    EXPECT_EQ(e->m_byHitCount, 3);
    EXPECT_FLOAT_EQ(e->m_fSpeed, 0.0f);
}

TEST_F(SkillChain, SkillRowsReadZeroOutsideTheLevels) {
    Record(61103, {0, 0, 30, 5, 2});
    struct Case {
        int level;
        double x;
        float speed;
    };
    // Row 2 holds 30 at every level, rows 3 and 4 grow with the level.
    for (const Case& c : {Case{1, 540, 5}, Case{5, 540, 9}, Case{0, 510, 0}, Case{41, 510, 0}, Case{-3, 510, 0}}) {
        // The x is 500 + 10 + row 2, so 540 with a valid level and 510 when the row reads 0. At
        // level 5 row 3 gives 5 + 4 = 9. Use resets the level, so it is set afterwards.
        Use(61103);
        p->m_chSkillLevel = static_cast<int8_t>(c.level);
        Run();
        jObject_Effect* e = Pool(kKind).at(0);
        EXPECT_AT(e, c.x, 355);
        EXPECT_FLOAT_EQ(e->m_fSpeed, c.speed) << c.level;
        // Count and flag belong to the record as a whole, so they arrive even when the level is
        // out of range; Use itself passed a count of 1.
        EXPECT_EQ(e->m_byHitCount, 4);
        EXPECT_EQ(e->m_byHitExtra, 9);
        EXPECT_FLOAT_EQ(e->m_fFadeStep, -1.0f);
    }
    // Without a record the offset and the speed are 0.
    g_M000011Tbl = M000011Tbl();
    Use(61103);
    Run();
    EXPECT_AT(Pool(kKind).at(0), 510, 355);
    EXPECT_FLOAT_EQ(Pool(kKind).at(0)->m_fSpeed, 0.0f);
}

TEST_F(SkillChain, Skill62103ReadsItsOffsetAtTheFreshLevel) {
    Record(62103, {0, 0, 10, 3});
    p->SetDirection(-1);
    Use(62103);
    p->m_chSkillLevel = 6;
    Run();
    jObject_Effect* e = Pool(kKind).at(0);
    // Row 2 does not grow; its value at level 1 is 10, not mirrored.
    EXPECT_AT(e, 500 + 10 - 140, 355);
    EXPECT_FLOAT_EQ(e->m_fHitExtraValue, 8.0f);  // row 3 at level 6
    EXPECT_EQ(e->m_bySkillLevel, 6);
}

TEST_F(SkillChain, Skill52402SpeedsItsFirstEffectOnlyWithARange) {
    for (int step : {1, 2}) {
        Use(52402, 0, {}, 1, step);
        Run();
        const auto a = Pool(1726);
        ASSERT_EQ(a.size(), 1u);
        // Range step 1 means a range of 0 and no speed. The target point still moves by 50 for
        // each step, so it is 50 ahead at step 1 and 100 at step 2.
        EXPECT_FLOAT_EQ(a[0]->m_fSpeed, step == 1 ? 0.0f : 32.0f);
        EXPECT_AT(a[0], 500, 235);
        EXPECT_POINT(a[0], 500 + 50 * step, 315);
        const auto b = Pool(kKind);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_AT(b[0], 500, kStandY);
        EXPECT_POINT(b[0], 500 + 50 * step, 315);
    }
}

TEST_F(SkillChain, TheMainEffectIsFinishedBy32207) {
    Use(32207, 2, {12}, 3);
    // The main effect is a local object outside the pool: the chain changes the effect it is
    // handed and creates no new one. Its old attach to monster 5 is there to show that it gets
    // cleared.
    jObject_Effect main;
    main.m_byTargetKind = 2;
    main.m_nTargetId = 5;
    RunSkillIdChain(*p, &main);
    EXPECT_ATTACH(&main, 0, -1);
    EXPECT_EQ(main.m_byHitCount, 3);
    EXPECT_EQ(main.m_nSkillId, 32207);
    EXPECT_EQ(main.m_nParam1, 1);
    EXPECT_TRUE(Pool().empty());
    // Without a main effect nothing is made either.
    Use(51302, 2, {12}, 3);
    Run();
    EXPECT_TRUE(Pool().empty());
}

// --- rows and rings ----------------------------------------------------------------------------

TEST_F(SkillChain, Skill31403RainsAheadOfThePlayer) {
    for (int8_t dir : {1, -1}) {
        p->SetDirection(dir);
        Use(31403, 0, {}, 2);
        Run();
        const auto all = Pool(kKind);
        ASSERT_EQ(all.size(), 4u);
        // The offsets start at 90 and grow by 65. The delay of 3n in both parameters makes the
        // effects farther away come later.
        const int offsets[4] = {90, 155, 220, 285};
        for (int n = 0; n < 4; ++n) {
            EXPECT_AT(all[n], 500 + dir * offsets[n], 195);
            EXPECT_POINT(all[n], 500 + dir * offsets[n], kStandY);
            EXPECT_EQ(all[n]->m_nParam1, 3 * n);
            EXPECT_EQ(all[n]->m_nParam2, 3 * n);
            EXPECT_FLOAT_EQ(all[n]->m_fSpeed, 20.0f);
            EXPECT_EQ(all[n]->GetDirection(), dir);
        }
    }
}

TEST_F(SkillChain, Skill32305RowsAtMostFourOffsets) {
    Use(32305, 0, {}, 4, 1);
    Run();
    auto all = Pool(kKind);
    ASSERT_EQ(all.size(), 4u);
    for (jObject_Effect* e : all) {
        EXPECT_AT(e, 500, kStandY);
        EXPECT_POINT(e, 500, 351);
        EXPECT_FLOAT_EQ(e->GetScale(), 2.0f);
    }
    // Six targets still give four effects, one for each offset, and the player's own x is left
    // out. With range step 1 above, the offsets are all 0 and the four effects coincide.
    Use(32305, 0, {}, 6, 3);
    Run();
    all = Pool(kKind);
    ASSERT_EQ(all.size(), 4u);
    const int offsets[4] = {-100, -50, 50, 100};
    for (int i = 0; i < 4; ++i) EXPECT_AT(all[i], 500 + offsets[i], kStandY);
}

TEST_F(SkillChain, Skill31407StaysInsideTheMap) {
    struct Case {
        double x;
        int8_t dir;
        double placed;
    };
    // Range step 2 puts the effect 100 ahead. From 60 facing left that would be -40 and is held at
    // 20; from 960 facing right, 1060 is held at 980; from 500 it stays at 600.
    for (const Case& c : {Case{60, -1, 20}, Case{960, 1, 980}, Case{500, 1, 600}}) {
        p->SetPos(c.x, kStandY);
        p->SetDirection(c.dir);
        Use(31407, 0, {}, 1, 2);
        Run();
        jObject_Effect* e = Pool(kKind).at(0);
        EXPECT_AT(e, c.placed, kStandY);
        EXPECT_FLOAT_EQ(e->m_fSpeed, 5.0f);
        EXPECT_FLOAT_EQ(e->m_fAlpha, 1.0f);
    }
}

TEST_F(SkillChain, Skill31409RingsThePlayer) {
    Use(31409, 0, {});
    Run();
    const auto all = Pool(kKind);
    ASSERT_EQ(all.size(), 4u);
    // The angles are a quarter turn apart, but they are kept as computed and not reduced to one
    // turn: 495 is 135 and 405 is 45. Code that compares them has to allow for values above 360.
    const int angles[4] = {225, 495, 405, 315};
    for (int i = 0; i < 4; ++i) {
        EXPECT_AT(all[i], 500, kStandY);
        EXPECT_EQ(all[i]->m_nMoveAngle, angles[i]);
        EXPECT_EQ(all[i]->m_nParam1, i);
        EXPECT_FLOAT_EQ(all[i]->m_fSpeed, 150.0f);
    }
}

TEST_F(SkillChain, Skill13502StacksThreeEffectsAtOneX) {
    Use(13502, 0, {});
    Run();
    const auto all = Pool(kKind);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_AT(all[0], 540, 295);
    EXPECT_AT(all[1], 540, 305);
    EXPECT_AT(all[2], 540, 300);
    Use(33407, 0, {});
    Run();
    EXPECT_AT(Pool(kKind).at(0), 501, kStandY);
}

TEST_F(SkillChain, Skill32508GathersFourPartsOnItsPoint) {
    struct Case {
        int8_t dir;
        float angles[4];
    };
    // Turning the caster turns each angle by half a turn, so 50 becomes -130 and 130 becomes -50.
    for (const Case& c : {Case{1, {50, -130, 130, -50}}, Case{-1, {-130, 50, -50, 130}}}) {
        p->SetDirection(c.dir);
        Use(32508, 0, {}, 2);
        Run();
        const auto all = Pool(kKind);
        ASSERT_EQ(all.size(), 4u);
        const int tx = 500 + 100 * c.dir, ty = 300;
        // These start offsets are not mirrored with the facing; only the point itself moves to the
        // other side. Part 0 facing right starts at (500, 140) and heads for (600, 300).
        const int dx[4] = {-100, 100, 105, -100}, dy[4] = {-160, 90, -165, 80};
        const float speeds[4] = {20, 15, 15, 20};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(all[i]->GetAngle(), c.angles[i]) << int(c.dir) << " " << i;
            EXPECT_AT(all[i], tx + dx[i], ty + dy[i]);
            EXPECT_POINT(all[i], tx, ty);
            EXPECT_FLOAT_EQ(all[i]->m_fSpeed, speeds[i]);
            EXPECT_EQ(all[i]->m_nLife, 5 + 15 * i);
            EXPECT_EQ(all[i]->m_nState, i);
            EXPECT_EQ(all[i]->m_nParam1, 600);
            EXPECT_EQ(all[i]->GetDirection(), c.dir);
        }
    }
}

TEST_F(SkillChain, Skill32508FindsItsPointOnTheTarget) {
    Monster(7, 12, 333, 222);
    Use(32508, 2, {12});
    Run();
    EXPECT_POINT(Pool(kKind).at(0), 333, 222);
    // The local player's own id falls back to its position; an unknown player gives the origin.
    Use(32508, 1, {4321});
    Run();
    EXPECT_POINT(Pool(kKind).at(0), 500, kStandY);
    // An unknown player id does not fall back to a point ahead as in the falling strikes. The same
    // id finds its position once a player with id 55 is placed.
    Use(32508, 1, {55});
    Run();
    EXPECT_POINT(Pool(kKind).at(0), 0, 0);
    Player(9, 55, 250, 200);
    Use(32508, 1, {55});
    Run();
    EXPECT_POINT(Pool(kKind).at(0), 250, 200);
}

TEST_F(SkillChain, AFullPoolSkipsEveryBlock) {
    Monster(0, 12, 300, 335);
    for (int id : {10209, 13307, 10305, 31308, 32301, 52402, 32305, 31409, 31403, 13502, 32508, 13210, 33402, 10511}) {
        Use(id, 2, {12, 13}, 6, 3);
        // The fillers must come after Use, which clears the pool. Targets, count and range step
        // are set high enough that a block would make effects if it had a free slot.
        FillPool();
        Run();
        // The pool has no free slot, so a new effect could only appear by overwriting a filler,
        // which its kind would show.
        for (jObject_Effect* e : Pool()) EXPECT_EQ(e->m_nKind, 9) << id;
    }
}

}  // namespace
