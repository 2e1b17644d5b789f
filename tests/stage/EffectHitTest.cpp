// The hit processing after an effect's body: the path by kind, the early ends, counting, hits
// on monsters with their report record, ground walking and the map's edge.
#include <cstring>

#include "EffectStageFixture.h"
#include "net/PacketSeq.h"
#include "objects/jObject_Seance.h"

using efffix::EffectStage;
using efffix::kMe;

// Runs effects through the hit step and checks what it leaves behind: the effect's flags, hit
// count and list of hit ids, the monster's fields, and the packets collected in
// g_FieldServer.m_Sent. The small helpers are called directly; the other stage tests place
// monsters with Monster, make an effect with Spawn, give it a hit count and call ProcessEffect.
// Monsters with negative ids show a hit in their own attack and last attacker fields, while a hit
// on id 12 is followed through the packet and the mark. Stage, project and globals carry over
// between the passes of a loop, so the loops switch their effect off before the next pass.
TEST(EffectHitPath, KindRangesAndTheServerState) {
    struct Case {
        int kind;
        uint8_t state;
        EffectHitPath want;
    } cases[] = {
        {3000, 0, EffectHitPath::MonsterEffect}, {3999, 0, EffectHitPath::MonsterEffect},
        {6000, 0, EffectHitPath::MonsterEffect}, {6999, 0, EffectHitPath::MonsterEffect},
        {4001, 0, EffectHitPath::Ranged},        {4499, 0, EffectHitPath::Ranged},
        {2999, 0, EffectHitPath::General},       {4000, 0, EffectHitPath::General},
        {4500, 0, EffectHitPath::General},       {7000, 0, EffectHitPath::General},
        {1248, 0, EffectHitPath::General},       {1248, 1, EffectHitPath::General},
        {1248, 2, EffectHitPath::MonsterEffect}, {1248, 3, EffectHitPath::MonsterEffect},
        {1248, 4, EffectHitPath::General},       {1249, 2, EffectHitPath::General},
    };
    // Both ends of each range are probed from inside and outside: 4001 to 4499 is Ranged, while
    // 4000 and 4500 fall back to General. The state matters for 1248, where 2 and 3 choose
    // MonsterEffect and 0, 1 and 4 do not; 1249 with state 2 stays General. The int cast makes a
    // failure print the state as a number instead of a character.
    for (const Case& c : cases) EXPECT_EQ(ChooseEffectHitPath(c.kind, c.state), c.want) << c.kind << "/" << int(c.state);
}

// A cleared m_bShow skips the hits but not the edge check. The monster stands exactly on the
// effect and the count still stays 1; moving to x = -60, past the limit of -48, then ends the
// effect.
TEST_F(EffectStage, AnEffectWithoutItsHitFlagIsOnlyRemovedAtTheEdge) {
    Monster(0, 3, 500, 500);
    jObject_Effect* e = Spawn(999, 500, 500);
    e->m_byHitCount = 1;
    e->m_bShow = false;
    stage->ProcessEffect(e);
    EXPECT_EQ(e->m_byHitCount, 1);
    EXPECT_TRUE(e->m_bActive);
    e->SetPos(-60, 500);
    stage->ProcessEffect(e);
    EXPECT_FALSE(e->m_bActive);
}

// The same flag gates the walk: with m_bShow off, x stays at 500 although a speed is set. With it
// on, the step also leaves m_fMaxSpeed at 30.
TEST_F(EffectStage, AWalkingEffectWalksOnlyWithItsHitFlag) {
    for (bool hitOn : {false, true}) {
        jObject_Effect* e = Spawn(2608, 500, 500);
        e->m_bFlag4 = true;
        e->m_fSpeed = 5.0f;
        e->m_bShow = hitOn;
        stage->ProcessEffect(e);
        EXPECT_EQ(e->GetX() != 500.0, hitOn) << hitOn;
        if (hitOn) { EXPECT_EQ(e->m_fMaxSpeed, 30.0f); }
        e->m_bActive = false;
    }
}

// What ends here is the processing, not the effect. At timer 361 the step returns before the edge
// check, so an effect at x = -100 stays active; at 360 the check still runs and removes it. The
// limit is therefore strictly above 360.
TEST_F(EffectStage, Skill32508AboveTimer360EndsEverything) {
    for (int timer : {361, 360}) {
        jObject_Effect* e = Spawn(999, -100, 500);  // off the map
        e->m_nSkillId = 32508;
        e->Timer() = timer;
        stage->ProcessEffect(e);
        EXPECT_EQ(e->m_bActive, timer == 361) << timer;
        e->m_bActive = false;
    }
}

// The limits themselves still count as inside: x from -48 to 2048 and y down to 1048. There is no
// removal for height alone, as y = -300 stays. Kind 1720 may leave sideways while y is at least
// -48, so (-500, -48) would stay and (-500, -49) goes, but the bottom limit holds for it too.
TEST_F(EffectStage, MapEdgeRemoval) {
    struct Case {
        int kind;
        double x, y;
        bool stays;
    } cases[] = {
        {999, -48, 500, true},     {999, -48.1, 500, false},  {999, 2048, 500, true},
        {999, 2048.1, 500, false}, {999, 500, 1048, true},    {999, 500, 1048.1, false},
        {999, 500, -300, true},    {1720, -500, 0, true},     {1720, -500, -49, false},
        {1720, 2600, -48, true},   {1720, 2600, -48.1, false}, {1470, -500, 500, true},
        {1720, 500, 1048.1, false},
    };
    for (const Case& c : cases) {
        jObject_Effect* e = Spawn(c.kind, c.x, c.y);
        RemoveAtMapEdge(*e);
        EXPECT_EQ(e->m_bActive, c.stays) << c.kind << " at " << c.x << ", " << c.y;
        e->m_bActive = false;
    }
    // The skills 13207 and 14107 are exempt as well; without a map nothing is removed.
    jObject_Effect* e = Spawn(999, -500, 0);
    // At x = -500 this kind would be removed, so the skill alone keeps it active.
    e->m_nSkillId = 14107;
    RemoveAtMapEdge(*e);
    EXPECT_TRUE(e->m_bActive);
    // Drops the exempting skill first, so that the next check can pass only because the map is
    // null.
    e->m_nSkillId = 0;
    project->m_pMap = nullptr;
    RemoveAtMapEdge(*e);
    EXPECT_TRUE(e->m_bActive);
}

TEST_F(EffectStage, CountingHitsAndFacingTheAttacker) {
    jObject_Effect* e = Spawn(1101, 500, 500);
    e->m_byHitCount = 2;
    CountHit(*e, 4);
    EXPECT_EQ(e->m_byHitCount, 1);
    EXPECT_TRUE(e->m_bShow);
    // Aims the effect at id 4, the same id that is then passed to CountHit, which must switch the
    // hit flag off.
    e->m_byTargetKind = 2;
    e->m_nTargetId = 4;
    CountHit(*e, 4);  // the aimed victim
    EXPECT_FALSE(e->m_bShow);

    struct Case {
        int kind;
        int8_t count;
        uint8_t targetKind;
        bool active, show;
        int8_t after;
    } cases[] = {
        {1101, 1, 2, false, false, 0},  // aimed, not lingering: gone at once
        {1111, 1, 2, true, false, 0},   // lingering: keeps showing
        {1101, 1, 0, true, false, 0},   // unaimed
        {1101, 2, 2, true, true, 1},
        {1101, 0, 2, false, false, -1},
        {1101, -1, 2, false, false, -1},
    };
    // One effect is reused for all rows, so each pass rewrites every field that CountHitAndVanish
    // is checked against. The count drops by one but stops at -1: 2 becomes 1, 0 becomes -1, and
    // -1 stays. Once the result is 0 or less the hit flag goes off, and an aimed effect of kind
    // 1101 ends as well.
    for (const Case& c : cases) {
        e->m_nKind = c.kind;
        e->m_bActive = e->m_bShow = true;
        e->m_byHitCount = c.count;
        e->m_byTargetKind = c.targetKind;
        CountHitAndVanish(*e);
        EXPECT_EQ(e->m_bActive, c.active) << c.kind << " " << int(c.count);
        EXPECT_EQ(e->m_bShow, c.show) << c.kind << " " << int(c.count);
        EXPECT_EQ(e->m_byHitCount, c.after) << c.kind << " " << int(c.count);
    }
    jObject v;
    v.SetPos(500, 0);
    // Equal x counts as the attacker being on the right-hand victim's left, giving -1. At 499.9
    // the victim is left of the effect at 500 and turns to +1, towards it.
    FaceAttacker(*e, v);
    EXPECT_EQ(v.GetDirection(), -1);
    v.SetPos(499.9, 0);
    FaceAttacker(*e, v);
    EXPECT_EQ(v.GetDirection(), 1);
}

// The point lies 100 to the side of the victim from which the effect came. Its move from the old
// x, the second argument, decides first; the direction is used only when x has not changed. With
// the victim at 700, a move from 490 to 500 gives 600 even though the effect faces -1.
TEST_F(EffectStage, HitFromPointFollowsTheEffectsMove) {
    jObject_Effect* e = Spawn(999, 500, 500);
    jObject v;
    v.SetPos(700, 0);
    e->SetDirection(1);
    EXPECT_EQ(HitFromX(*e, 500, v), 600);
    e->SetDirection(-1);
    EXPECT_EQ(HitFromX(*e, 500, v), 800);
    EXPECT_EQ(HitFromX(*e, 490, v), 600);  // moved right
    EXPECT_EQ(HitFromX(*e, 510, v), 800);  // moved left
}

// --- hits on monsters -----------------------------------------------------------------------------

TEST_F(EffectStage, MonstersAtOrBeyond800AreNoCandidates) {
    // A wide effect whose boxes reach both monsters.
    fixture::EffectArt wide = fixture::UniformEffectArt({1}, 1, 1800);
    jObject_Effect* e = Spawn(999, 200, 500, kMe, &wide);
    // Five hits for two monsters, so the count cannot be what spares the second one. Their
    // distances from x = 200 are 799.9 and 800, which puts the limit at strictly less than 800.
    e->m_byHitCount = 5;
    jObject_Monster* in = Monster(0, -3, 999.9, 500);
    jObject_Monster* out = Monster(1, -4, 1000, 500);
    stage->ProcessEffect(e);
    EXPECT_EQ(in->m_nLastAttackerId, kMe);
    EXPECT_EQ(out->m_nLastAttackerId, -1);
}

// A candidate whose image rectangle misses the effect's is no hit; one beside it that meets is.
TEST_F(EffectStage, OnlyMonstersWhoseImageMeetsTheEffectsAreHit) {
    jObject_Monster* near = Monster(0, -3, 520, 500);
    jObject_Monster* far = Monster(1, -4, 800, 500);
    jObject_Effect* e = Spawn(999, 500, 500);
    e->m_byHitCount = 5;
    stage->ProcessEffect(e);
    EXPECT_EQ(near->m_nLastAttackerId, kMe);
    EXPECT_EQ(far->m_nLastAttackerId, -1) << "300 pixels off: a candidate, but the images do not meet";
    EXPECT_EQ(e->m_anHitIds[0], -3);
    // Entries of the hit list that are not in use hold -1, so the list ends after the one recorded
    // hit.
    EXPECT_EQ(e->m_anHitIds[1], -1);
}

TEST_F(EffectStage, MonsterCandidateRules) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(jObject_Monster&, jObject_Effect&);
        bool hit;
    } cases[] = {
        {"plain", [](jObject_Monster&, jObject_Effect&) {}, true},
        {"class 4", [](jObject_Monster& m, jObject_Effect&) { m.m_nType = 4; }, false},
        {"class 5", [](jObject_Monster& m, jObject_Effect&) { m.m_nType = 5; }, false},
        {"class 5 kind 1060005", [](jObject_Monster& m, jObject_Effect&) { m.m_nType = 5, m.m_nKind = 1060005; },
         true},
        {"class 4 kind 1060006", [](jObject_Monster& m, jObject_Effect&) { m.m_nType = 4, m.m_nKind = 1060006; },
         true},
        {"untouchable", [](jObject_Monster& m, jObject_Effect&) { m.m_bUntouchable = true; }, false},
        {"not shown", [](jObject_Monster& m, jObject_Effect&) { m.m_bShow = false; }, false},
        {"already hit", [](jObject_Monster& m, jObject_Effect& e) { e.m_anHitIds[3] = int16_t(m.m_nServerId); }, false},
        {"marked", [](jObject_Monster& m, jObject_Effect&) { m.m_bMarked = true; }, true},
        {"marked, marks skipped", [](jObject_Monster& m, jObject_Effect& e) { m.m_bMarked = true, e.m_bHitsMarked = 0; },
         false},
        {"guarded", [](jObject_Monster& m, jObject_Effect&) { m.m_bHitGuard = true; }, false},
        {"guarded in state 3", [](jObject_Monster& m, jObject_Effect&) { m.m_bHitGuard = true, m.m_nHitState = 3; },
         true},
        {"war structure in peace", [](jObject_Monster& m, jObject_Effect&) { m.m_nKind = 1000033; }, false},
        {"aimed at a player without combat", [](jObject_Monster&, jObject_Effect& e) { e.m_byTargetKind = 1; }, false},
    };
    for (const auto& c : cases) {
        jObject_Monster* m = Monster(0, -3, 520, 500);
        jObject_Effect* e = Spawn(999, 500, 500);
        e->m_byHitCount = 1;
        // Runs after the monster and effect are set up for a plain hit and before processing, so a
        // row differs from the hitting case only by what its lambda writes. Several rows come in
        // pairs that show an exception: class 5 is skipped unless the kind is 1060005, and a
        // guarded monster is skipped unless its hit state is 3.
        c.set(*m, *e);
        stage->ProcessEffect(e);
        EXPECT_EQ(m->m_nLastAttackerId == kMe, c.hit) << c.what;
        e->m_bActive = false;
    }
}

TEST_F(EffectStage, NoMonsterHitsInSafeStates1And2) {
    for (int state : {1, 2, 3}) {
        // State 3 is the control: the same monster and effect at the same spot are hit there, so
        // the misses in 1 and 2 come from the state.
        g_nSafeState = state;
        jObject_Monster* m = Monster(0, -3, 500, 500);
        jObject_Effect* e = Spawn(999, 500, 500);
        e->m_byHitCount = 1;
        stage->ProcessEffect(e);
        EXPECT_EQ(m->m_nLastAttackerId == kMe, state == 3) << state;
        e->m_bActive = false;
    }
}

TEST_F(EffectStage, NearestFirstAndEqualDistancesInSlotOrder) {
    // Equal distance: slot 2 before slot 5; one hit takes only the first.
    jObject_Monster* a = Monster(5, -3, 530, 500);
    // Both monsters are 30 away from x = 500. Slot 5 is filled before slot 2, so a result in order
    // of creation would fail here.
    jObject_Monster* b = Monster(2, -4, 470, 500);
    jObject_Effect* e = Spawn(999, 500, 500);
    e->m_byHitCount = 1;
    e->m_nAttack = 77;
    stage->ProcessEffect(e);
    EXPECT_EQ(b->m_nHitAttack, 77);
    EXPECT_EQ(a->m_nHitAttack, 0);
    EXPECT_EQ(e->m_anHitIds[0], -4);
    EXPECT_FALSE(e->m_bShow);

    // Three hits: recorded nearest first.
    Monster(0, -6, 540, 500);
    Monster(1, -7, 505, 500);
    // Slots 2 and 5 are filled again, replacing the two monsters from the first half. The
    // distances are now 40, 5, 20 and 100 for slots 0, 1, 2 and 5, hence the recorded order -7,
    // -8, -6.
    Monster(2, -8, 480, 500);
    Monster(5, -9, 600, 500);
    jObject_Effect* f = Spawn(999, 500, 500);
    f->m_byHitCount = 3;
    stage->ProcessEffect(f);
    EXPECT_EQ(f->m_anHitIds[0], -7);
    EXPECT_EQ(f->m_anHitIds[1], -8);
    EXPECT_EQ(f->m_anHitIds[2], -6);
    EXPECT_EQ(f->m_anHitIds[3], -1);
}

TEST_F(EffectStage, ClientMonstersTakeTheHitAndSomeTurn) {
    struct Case {
        int id;
        bool turned;
    } cases[] = {{-1, true}, {-2, false}, {-5, false}, {-9, false}, {-10, true}, {-12, true}};
    for (const Case& c : cases) {
        jObject_Monster* m = Monster(0, c.id, 520, 500);
        // Starts facing away from the effect, which is to the left at 500, so that a turn shows as
        // a change to -1. Ids -2, -5 and -9 take the hit without turning, while -1, -10 and -12
        // turn.
        m->SetDirection(1);
        jObject_Effect* e = Spawn(999, 500, 500, 40);  // another player's effect
        e->m_byHitCount = 1;
        e->m_nAttack = 31;
        stage->ProcessEffect(e);
        EXPECT_EQ(m->m_nHitAttack, 31) << c.id;
        EXPECT_EQ(m->m_nLastAttackerId, 40) << c.id;
        EXPECT_EQ(m->GetDirection(), c.turned ? -1 : 1) << c.id;
        e->m_bActive = false;
    }
}

namespace {
// Reads a field at a byte offset. Copying with memcpy avoids an unaligned access, but nothing
// checks the offset, so the tests assert the packet's size before they call it.
template <typename T>
T At(const std::vector<uint8_t>& p, size_t off) {
    T v{};
    std::memcpy(&v, p.data() + off, sizeof v);
    return v;
}
}  // namespace

TEST_F(EffectStage, OwnHitOnAServerMonsterFillsPacket69) {
    // The report depends on the skill being learned; with 10101 unlearned no packet would be sent.
    fixture::SetLearnedSkills({{10101, 1}});
    g_MyInfoState.SetSkillUseCount(10101, 4321);
    me.m_sSkillEffectKind = 1234;
    me.m_sSkillTargetEffectKind = 2345;
    // Larger than a byte on purpose: the packet carries only the low eight bits, 300 - 256 = 44.
    g_nHitBonusB = 300;
    g_nHitBonusA = 9;
    g_bHitBonusPending = true;
    jObject_Monster* m = Monster(0, 12, 520, 500);
    m->m_wSpawnNo = 345;
    m->ChangeAction(1);
    jObject_Effect* e = Spawn(999, 500, 500);
    e->m_byHitCount = 1;
    e->m_nAttack = 5000;
    e->m_nSkillId = 10101;
    e->m_byOwnerType = 5;
    // Read before processing, because the packet must carry the number as it stood before the
    // send.
    const uint32_t seq = g_PacketSeq;
    stage->ProcessEffect(e);
    // An ASSERT rather than an EXPECT, since the next line would index an empty list if nothing
    // was sent.
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    const std::vector<uint8_t>& p = g_FieldServer.m_Sent[0];
    ASSERT_EQ(p.size(), 52u);
    // The third byte, 0x45, is the packet number 69, and 0x34 is the total length of 52, low byte
    // first.
    const std::vector<uint8_t> header = {0x05, 0x01, 0x45, 0x00, 0x34, 0x00, 0x7E, 0x01};
    EXPECT_EQ(std::vector<uint8_t>(p.begin(), p.begin() + 8), header);
    EXPECT_EQ(At<uint32_t>(p, 8), seq);
    EXPECT_EQ(At<int16_t>(p, 12), kMe);
    EXPECT_EQ(At<int16_t>(p, 14), 12);
    EXPECT_EQ(At<uint16_t>(p, 16), 345);
    EXPECT_EQ(At<int32_t>(p, 20), 5000);
    EXPECT_EQ(At<int16_t>(p, 24), 420);  // unmoved, facing +1: the monster's x - 100
    EXPECT_EQ(At<int32_t>(p, 28), 10101);
    EXPECT_EQ(p[32], 0);
    EXPECT_EQ(p[33], 2);  // a seance's effect
    EXPECT_EQ(At<int32_t>(p, 36), 4321);
    EXPECT_EQ(p[40], 300 & 0xFF);
    // The contact point of the two 64 x 64 body boxes: the monster's box starts at 488; the
    // effect's box covers it from 468, so x is the monster box's left edge and y the middle.
    EXPECT_EQ(At<int16_t>(p, 42), 488);
    EXPECT_EQ(At<int16_t>(p, 44), 500);
    EXPECT_EQ(At<int16_t>(p, 46), 1234);
    EXPECT_EQ(At<int16_t>(p, 48), 2345);
    EXPECT_EQ(p[50], 1);
    // Sending the report uses up the bonus: both values and the pending flag are reset, so the
    // next hit does not carry them again.
    EXPECT_EQ(g_nHitBonusA, 0);
    EXPECT_EQ(g_nHitBonusB, 0);
    EXPECT_FALSE(g_bHitBonusPending);
    EXPECT_TRUE(m->m_bMarked);
    EXPECT_EQ(m->m_nHitState, 1);
    EXPECT_EQ(m->m_nLastAttackerId, kMe);
    jObject_Effect* spark = FirstOfKind(2102);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetX(), 488.0);
    // The spark takes its x from the contact point but sits 30 above it: 500 - 30 = 470.
    EXPECT_EQ(spark->GetY(), 470.0);
}

TEST_F(EffectStage, ASeancesAttackEffectHitsAndReportsItsSource) {
    // The effect the stage makes for the own Seance's attack: its hit reports source 2.
    fixture::SetLearnedSkills({{10101, 1}});
    jObject_Seance* s = project->m_Seances.Get(0);
    s->m_bActive = true;
    s->m_pOwner = &me;
    s->SetPos(500, 500);
    Monster(0, 12, 520, 500);
    jObject_Effect* e = stage->CreateSeanceAttackEffect(kMe, 8001, 5000);
    ASSERT_NE(e, nullptr);
    // The test supplies the image and motion itself, because a hit needs the effect's image to
    // meet the monster's. Both pointers are borrowed from the fixture's art, which has to outlive
    // their use.
    e->SetSprite(art.sprite.get());
    e->m_pMotion = art.motion.get();
    e->ChangeAction(0);
    e->m_byHitCount = 1;
    e->m_nSkillId = 10101;
    stage->ProcessEffect(e);
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    const std::vector<uint8_t>& p = g_FieldServer.m_Sent[0];
    ASSERT_EQ(p.size(), 52u);
    EXPECT_EQ(At<int32_t>(p, 20), 5000);
    // The test never sets m_byOwnerType here, so the 2 shows that CreateSeanceAttackEffect marks
    // the effect as a seance's.
    EXPECT_EQ(p[33], 2);
}

// No skill is learned in this test. 10101 is therefore not reported, while 9 and 10 are sent
// without being learned. The mark and the spark of kind 2102 do not depend on the report.
TEST_F(EffectStage, UnlearnedSkillSendsNothingButMarksAndSparks) {
    for (int skill : {10101, 9, 10}) {
        g_FieldServer.m_Sent.clear();
        jObject_Monster* m = Monster(0, 12, 520, 500);
        jObject_Effect* e = Spawn(999, 500, 500);
        e->m_byHitCount = 1;
        e->m_nSkillId = skill;
        stage->ProcessEffect(e);
        EXPECT_EQ(g_FieldServer.m_Sent.size(), skill == 10101 ? 0u : 1u) << skill;
        EXPECT_TRUE(m->m_bMarked) << skill;
        EXPECT_NE(FirstOfKind(2102), nullptr) << skill;
        // Clears all effects and not just the one spawned, since a spark left over from this skill
        // could satisfy the check for the next one.
        for (jObject_Effect& o : project->m_Effects) o.m_bActive = false;
    }
}

// The skill is learned, so the owner id 40 is what holds the report and the mark back. The hit is
// still entered in the effect's list.
TEST_F(EffectStage, AnotherPlayersEffectReportsNothing) {
    fixture::SetLearnedSkills({{10101, 1}});
    jObject_Monster* m = Monster(0, 12, 520, 500);
    jObject_Effect* e = Spawn(999, 500, 500, 40);
    e->m_byHitCount = 1;
    e->m_nSkillId = 10101;
    stage->ProcessEffect(e);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_FALSE(m->m_bMarked);
    EXPECT_EQ(e->m_anHitIds[0], 12);
}

TEST_F(EffectStage, WithoutALocalPlayerOwnHitsAreNotReported) {
    fixture::SetLearnedSkills({{10101, 1}});
    // The effect still belongs to kMe and its skill is learned; the null player pointer alone must
    // stop the report and the mark, without a crash.
    stage->m_pMyPlayer = nullptr;
    jObject_Monster* m = Monster(0, 12, 520, 500);
    jObject_Effect* e = Spawn(999, 500, 500);
    e->m_byHitCount = 1;
    e->m_nSkillId = 10101;
    stage->ProcessEffect(e);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_FALSE(m->m_bMarked);
}

TEST_F(EffectStage, LandingKindsMakeTheirVariantEffectOnTheMonster) {
    fixture::SetLearnedSkills({{10101, 1}});
    jObject_Monster* m = Monster(0, 12, 520, 500);
    jObject_Effect* e = Spawn(1473, 500, 500);
    e->Timer() = 100;  // still flying, one pixel a step
    e->m_fSpeed = 1.0f;
    e->m_byHitCount = 1;
    e->m_nSkillId = 10101;
    e->m_byVariant = 3;
    // Arms the variant for one hit. The hit copies variant 3 to the monster's mark, makes the
    // effect of kind 2552 ten below the monster's position, and clears this flag.
    e->m_bVariantHitPending = 1;
    stage->ProcessEffect(e);
    jObject_Effect* k = FirstOfKind(2552);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetX(), 520.0);
    EXPECT_EQ(k->GetY(), 510.0);
    EXPECT_EQ(m->m_nVariantMark, 3);
    EXPECT_EQ(e->m_bVariantHitPending, 0);
    // The landing kinds vanish on a monster hit.
    EXPECT_FALSE(e->m_bActive);
}

// The number replaces a conversion only if the text has exactly one, %d or %i, with %% allowed
// beside it. Anything else is kept letter for letter and the number is appended: "%d and %d"
// becomes "%d and %d12". This matters because a single integer is supplied; %s or %n handed to a
// printf-style call would treat it as a pointer. A null format yields just the number.
TEST(EffectHitCountText, OneIntegerConversionOrTheNumberAppended) {
    struct Case {
        const char16_t* format;
        std::u16string want;
    } cases[] = {
        {u"Hits: %d", u"Hits: 12"},      {u"%i hits", u"12 hits"},       {u"%d%% done", u"12% done"},
        {u"%s hits", u"%s hits12"},      {u"%d and %d", u"%d and %d12"}, {u"no number ", u"no number 12"},
        {u"trailing %", u"trailing %12"}, {nullptr, u"12"},              {u"%n", u"%n12"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatCountText(c.format, 12), c.want);
}
