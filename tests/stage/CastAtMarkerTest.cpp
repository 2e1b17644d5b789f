// Character skill effects that cast follow-ups for their owner, in the real pool with the local
// player and remote players: at frame markers (one follow-up per update the marked frame shows),
// at frame ticks through the owner's own cast, and at the last frame at the owner's target.
#include <cmath>
#include <vector>

#include "HandOverFixture.h"

using handfix::kMe;

namespace {

class CastAt : public handfix::HandOverSteps {
protected:
    // A frame without a marker (the first update already leaves it), the marked frames of one
    // update each, and a last frame.
    static fixture::EffectArt Marked(std::initializer_list<int16_t> markers, int16_t duration = 1, int size = 64,
                                     bool load = false) {
        std::vector<fixture::EffectFrameSpec> frames{{1, 0}};
        for (int16_t m : markers) frames.push_back({duration, m});
        frames.push_back({1, 0});
        return fixture::MakeEffectArt({frames}, size, 0xFC00, load);
    }
};

}  // namespace

TEST_F(CastAt, Kind2681SendsEachMarkersShotToAPointSetByTheCastersCharge) {
    struct Case {
        int kind;
        double x, y;
        int8_t dir;
        float targetX;
        int life[2];  // charge 0, charge 1
    } cases[] = {{1946, 530, 300, 1, 650, {120, 220}},
                 {1947, 470, 300, -1, 350, {120, 220}},
                 {1948, 530, 250, 1, 650, {120, 220}},
                 {1949, 470, 250, -1, 350, {120, 220}}};
    me.m_nAttackDamage = 77;
    for (int charge : {0, 1}) {
        me.m_byChargeLevel = static_cast<uint8_t>(charge);
        fixture::EffectArt art = Marked({1946, 1947, 1948, 1949});
        jObject_Effect* e = Fresh(2681, 500, 300, kMe, &art);
        e->SetDirection(1);
        e->SetLoop(true);
        e->SetSkill(51001, 3);
        e->m_byHitCount = 5;
        EXPECT_EQ(MadeAt(e, 1946, 10), (std::vector<int>{1}));
        EXPECT_FALSE(e->m_bActive);  // the last frame showed on update 5
        EXPECT_FALSE(e->IsLoop());
        for (const Case& c : cases) {
            jObject_Effect* f = FirstOfKind(c.kind);
            ASSERT_NE(f, nullptr) << c.kind;
            const float reach = charge == 0 ? 0.0f : 100.0f;
            EXPECT_EQ(f->GetX(), c.x) << c.kind;
            EXPECT_EQ(f->GetY(), c.y) << c.kind;
            EXPECT_EQ(f->GetDirection(), c.dir) << c.kind;
            EXPECT_EQ(f->m_fTargetX, c.targetX + c.dir * reach) << c.kind;
            EXPECT_EQ(f->m_fTargetY, 300.0f);
            EXPECT_EQ(f->m_fStartX, static_cast<float>(c.x));
            EXPECT_EQ(f->m_fStartY, static_cast<float>(c.y));
            EXPECT_EQ(f->Timer(), c.life[charge]) << c.kind;
            EXPECT_EQ(f->m_nLife, c.life[charge]);
            EXPECT_EQ(f->m_nParam2, c.life[charge]);
            const double dx = c.targetX + c.dir * reach - c.x, dy = 300.0 - c.y, n = std::hypot(dx, dy);
            EXPECT_NEAR(f->m_fDirX, dx / n, 1e-6) << c.kind;
            EXPECT_NEAR(f->m_fDirY, dy / n, 1e-6) << c.kind;
            EXPECT_EQ(f->m_fSpeed, 21.0f);
            EXPECT_EQ(f->GetScale(), 1.0f);
            EXPECT_EQ(f->m_byHitCount, 1);
            EXPECT_EQ(f->m_nSkillId, 51001);
            EXPECT_EQ(f->m_bySkillLevel, 3);
            EXPECT_EQ(f->m_nAttack, 77);
            FreeAll(c.kind);
        }
    }
    // A remote owner's kind-1949 shot starts behind the effect and flies backwards as well.
    jObject_Player* p = Remote(3, 20, 100, 100, 1);
    p->m_byChargeLevel = 1;
    p->m_nSkillAttackValue = 12;
    fixture::EffectArt art = Marked({1949});
    jObject_Effect* r = Fresh(2681, 500, 300, 20, &art);
    r->SetDirection(-1);
    EXPECT_EQ(MadeAt(r, 1949, 10), (std::vector<int>{1}));
    jObject_Effect* f = FirstOfKind(1949);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetX(), 530.0);
    EXPECT_EQ(f->GetY(), 250.0);
    EXPECT_EQ(f->GetDirection(), 1);
    EXPECT_EQ(f->m_fTargetX, 750.0f);
    EXPECT_EQ(f->Timer(), 220);
    EXPECT_EQ(f->m_nAttack, 12);
}

TEST_F(CastAt, AMarkedFrameShownForTwoUpdatesCastsTwice) {
    me.SetDirection(-1);
    fixture::EffectArt art = Marked({1959}, 2);
    jObject_Effect* e = Fresh(2687, 500, 300, kMe, &art);
    e->m_byHitCount = 4;
    e->SetSkill(52101, 1);
    EXPECT_EQ(MadeAt(e, 1959, 10), (std::vector<int>{1, 2}));
    for (jObject_Effect* f : AllOfKind(1959)) {
        EXPECT_EQ(f->GetX(), 970.0);
        EXPECT_EQ(f->GetY(), 500.0);
        EXPECT_EQ(f->GetDirection(), -1);
        EXPECT_EQ(f->m_fSpeed, 15.0f);
        EXPECT_EQ(f->GetScale(), 1.0f);
        EXPECT_EQ(f->m_byHitCount, 4);
        EXPECT_EQ(f->m_nSkillId, 52101);
    }
}

TEST_F(CastAt, Kind2688FliesFromItsCasterWithTheRecordsValuesOrWithout) {
    me.SetDirection(-1);
    me.m_byChargeLevel = 2;
    struct Case {
        int kind;
        double y;
    } cases[] = {{1962, 475}, {1963, 425}, {1964, 475}};
    for (bool record : {true, false}) {
        if (record)
            Records({{52201, 3}});
        else
            g_M000011Tbl = M000011Tbl();
        fixture::EffectArt art = Marked({1962, 1963, 1964});
        jObject_Effect* e = Fresh(2688, 500, 300, kMe, &art);
        e->SetSkill(52201, 2);
        e->m_byHitCount = 2;
        Run(e, 10);
        EXPECT_FALSE(e->m_bActive);
        for (const Case& c : cases) {
            auto made = AllOfKind(c.kind);
            ASSERT_EQ(made.size(), 1u) << c.kind;
            jObject_Effect* f = made[0];
            // 1000 - 30; the point (2 - 1) × 100 + 250 beyond the caster, at its height.
            EXPECT_EQ(f->GetX(), 970.0);
            EXPECT_EQ(f->GetY(), c.y);
            EXPECT_EQ(f->GetDirection(), -1);
            EXPECT_EQ(f->m_fTargetX, 650.0f);
            EXPECT_EQ(f->m_fTargetY, 500.0f);
            EXPECT_EQ(f->Timer(), 320);
            EXPECT_EQ(f->m_nLife, 320);
            const double n = std::hypot(-320.0, 500.0 - c.y);
            EXPECT_NEAR(f->m_fDirX, -320.0 / n, 1e-6);
            EXPECT_NEAR(f->m_fDirY, (500.0 - c.y) / n, 1e-6);
            EXPECT_EQ(f->m_byHitCount, 2);
            EXPECT_EQ(f->m_nSkillId, 52201);
            EXPECT_EQ(f->m_fSpeed, record ? 32.1f : 0.0f) << record;
            EXPECT_EQ(f->m_fHitExtraValue, record ? 42.1f : 0.0f) << record;
            EXPECT_EQ(f->m_byHitExtra, record ? 4 : 0) << record;
            FreeAll(c.kind);
        }
    }
}

TEST_F(CastAt, MarkerKindsWithoutATargetStandBehindTheirCaster) {
    Records({{52301, 1}});
    jObject_Player* p = Remote(4, 20, 300, 200, -1);
    p->m_nSkillAttackValue = 5;
    me.SetDirection(1);
    struct Case {
        int kind, followUp, owner;
        double x, y;
        int skill;
        float hitValue;
        uint8_t hitExtra;
    } cases[] = {{2682, 1951, kMe, 990, 500, 52301, 0.0f, 0}, {2689, 1965, 20, 310, 200, 52301, 0.0f, 0},
                 {2690, 1966, kMe, 990, 500, 52301, 2.5f, 2}, {2690, 1966, 20, 310, 200, 9, 2.5f, 0}};
    for (const Case& c : cases) {
        fixture::EffectArt art = Marked({static_cast<int16_t>(c.followUp)});
        jObject_Effect* e = Fresh(c.kind, 500, 300, c.owner, &art);
        e->SetSkill(c.skill, 1);
        e->m_byHitCount = 3;
        e->m_byTargetKind = 2;
        e->SetTargetId(40);
        e->m_fHitExtraValue = 2.5f;
        EXPECT_EQ(MadeAt(e, c.followUp, 10), (std::vector<int>{1})) << c.kind;
        jObject_Effect* f = FirstOfKind(c.followUp);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetX(), c.x) << c.kind;
        EXPECT_EQ(f->GetY(), c.y);
        EXPECT_EQ(f->m_byTargetKind, 0);
        EXPECT_EQ(f->m_nTargetId, -1);
        EXPECT_EQ(f->m_byHitCount, 3);
        EXPECT_EQ(f->m_nSkillId, c.skill);
        EXPECT_EQ(f->m_fHitExtraValue, c.hitValue) << c.kind;  // a record-less skill: the byte is skipped
        EXPECT_EQ(f->m_byHitExtra, c.hitExtra) << c.kind;
        FreeAll(c.followUp);
    }
}

TEST_F(CastAt, WithoutAnOwnerNothingIsCastAndTheEffectRunsToItsLastFrame) {
    me.m_bActive = false;
    for (int owner : {kMe, 20}) {
        fixture::EffectArt art = Marked({1951});
        jObject_Effect* e = Fresh(2682, 500, 300, owner, &art);
        EXPECT_EQ(Run(e, 10), 2);
        EXPECT_TRUE(AllOfKind(1951).empty());
    }
}

// Frame 2 of two updates shows on updates 4 and 5 with delays 2 and 1; the last frame on 6.
TEST_F(CastAt, Kind2670CastsThroughItsOwnerAndFillsItsShotFromTheRecord) {
    Records({{51201, 3}});
    project->m_pMyPlayer = &me;
    me.m_nAttackDamage = 60;
    fixture::EffectArt art = fixture::UniformEffectArt({4}, 2);
    jObject_Effect* e = Fresh(2670, 500, 300, kMe, &art);
    e->SetDirection(-1);
    e->m_byTargetKind = 2;
    e->SetTargetId(40);
    e->SetSkill(51201, 2);
    EXPECT_EQ(MadeAt(e, 1884, 10), (std::vector<int>{4}));
    EXPECT_FALSE(e->m_bActive);
    EXPECT_TRUE(e->IsLoop());
    EXPECT_EQ(me.m_sSkillTargetEffectKind, 1884);
    EXPECT_EQ(me.m_nSkillID, 51201);
    EXPECT_EQ(me.m_chSkillLevel, 2);
    EXPECT_EQ(e->m_nSubTarget, 0);
    jObject_Effect* f = FirstOfKind(1884);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_nServerId, kMe);
    EXPECT_EQ(f->m_nAttack, 60);
    EXPECT_EQ(f->GetDirection(), -1);
    EXPECT_EQ(f->m_fSpeed, 32.1f);
    EXPECT_EQ(f->GetX(), 510.0);
    EXPECT_EQ(f->GetY(), 300.0);
    EXPECT_EQ(f->m_byTargetKind, 2);
    EXPECT_EQ(f->m_nTargetId, 40);
    EXPECT_EQ(f->m_nSkillId, 51201);
    EXPECT_EQ(f->m_byHitCount, 3);
    EXPECT_EQ(f->m_byHitExtra, 4);
    EXPECT_EQ(f->m_fHitExtraValue, 42.1f);
    EXPECT_EQ(f->Timer(), 1105);  // 22.1 × 50
    FreeAll(1884);
    // A remote owner's cast leaves the follow-up kind in the effect.
    Remote(6, 20, 300, 200);
    jObject_Effect* r = Fresh(2670, 500, 300, 20, &art);
    r->SetSkill(51201, 2);
    EXPECT_EQ(MadeAt(r, 1884, 10), (std::vector<int>{4}));
    EXPECT_EQ(r->m_nSubTarget, 1884);
    ASSERT_NE(FirstOfKind(1884), nullptr);
    EXPECT_EQ(FirstOfKind(1884)->m_nServerId, 20);
    FreeAll(1884);
    // Without the world's local player the cast kind is set but nothing is cast.
    project->m_pMyPlayer = nullptr;
    me.m_sSkillTargetEffectKind = 0;
    jObject_Effect* lone = Fresh(2670, 500, 300, kMe, &art);
    EXPECT_TRUE(MadeAt(lone, 1884, 10).empty());
    EXPECT_EQ(me.m_sSkillTargetEffectKind, 1884);
}

// Frame 3 of two updates shows on updates 6 and 7 with delays 2 and 1.
TEST_F(CastAt, Kind2665ChargesItsCasterFromSkill33504BeforeTheCast) {
    Records({{33504, 6}});
    project->m_pMyPlayer = &me;
    me.SetDirection(-1);
    me.m_byChargeLevel = 1;
    fixture::EffectArt art = fixture::UniformEffectArt({5}, 2);
    jObject_Effect* e = Fresh(2665, 500, 300, kMe, &art);
    e->SetDirection(1);
    e->m_byTargetKind = 2;
    e->SetTargetId(10005);
    e->m_byHitExtra = 9;
    e->SetSkill(51301, 4);
    EXPECT_EQ(MadeAt(e, 1875, 12), (std::vector<int>{6}));
    EXPECT_EQ(me.m_byChargeLevel, 24);  // row 2 of 33504 at level 4: 24.1
    EXPECT_EQ(me.m_sSkillTargetEffectKind, 1875);
    jObject_Effect* f = FirstOfKind(1875);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetDirection(), -1);
    EXPECT_EQ(f->Timer(), 1200);
    EXPECT_EQ(f->GetX(), 600.0);
    EXPECT_EQ(f->GetY(), 300.0);
    EXPECT_EQ(f->m_byTargetKind, 2);
    EXPECT_EQ(f->m_nTargetId, 10005);
    EXPECT_EQ(f->m_nSkillId, 51301);
    EXPECT_EQ(f->m_bySkillLevel, 4);
    EXPECT_EQ(f->m_byHitExtra, 9);
    EXPECT_EQ(f->m_byHitCount, 6);
    EXPECT_EQ(f->m_fSpeed, 34.1f);
    FreeAll(1875);
    // Without record 33504 the charge stays and the shot keeps the cast's hits and speed.
    g_M000011Tbl = M000011Tbl();
    me.m_byChargeLevel = 2;
    jObject_Effect* g = Fresh(2665, 500, 300, kMe, &art);
    EXPECT_EQ(MadeAt(g, 1875, 12), (std::vector<int>{6}));
    EXPECT_EQ(me.m_byChargeLevel, 2);
    ASSERT_NE(FirstOfKind(1875), nullptr);
    EXPECT_EQ(FirstOfKind(1875)->Timer(), 100);
}

// Three frames of two updates: the last shows on update 4.
TEST_F(CastAt, Kind2680CastsAtItsOwnersFirstTargetAndEndsInEveryCase) {
    Records({{53103, 2}});
    me.SetPos(1000.7, 500);
    me.SetDirection(-1);
    struct Case {
        int8_t mode;
        int16_t target;
        uint8_t kind;
        int16_t id;
    } cases[] = {{4, -1, 4, -1}, {4, 10007, 2, 7}, {4, 12, 1, 12}, {1, 12, 1, 12}, {0, -1, 0, -1}};
    for (const Case& c : cases) {
        me.m_chSkillTargetKind = c.mode;
        me.m_asSkillTargetId[0] = c.target;
        fixture::EffectArt art = fixture::UniformEffectArt({3}, 2);
        jObject_Effect* e = Fresh(2680, 500, 300, kMe, &art);
        e->SetDirection(1);
        e->SetSkill(52001, 3);
        EXPECT_EQ(MadeAt(e, 1932, 10), (std::vector<int>{4}));
        EXPECT_FALSE(e->m_bActive);
        EXPECT_EQ(me.m_sSkillTargetEffectKind, 1932);
        jObject_Effect* f = FirstOfKind(1932);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->m_byTargetKind, c.kind) << int(c.mode) << " " << c.target;
        EXPECT_EQ(f->m_nTargetId, c.id) << int(c.mode) << " " << c.target;
        EXPECT_EQ(f->GetX(), 950.0);
        EXPECT_EQ(f->GetY(), 500.0);
        EXPECT_EQ(f->m_byHitExtra, 3);
        EXPECT_EQ(f->m_fHitExtraValue, 33.1f);
        EXPECT_EQ(f->m_byHitCount, 2);
        EXPECT_EQ(f->m_nSkillId, 52001);
        EXPECT_EQ(f->m_bySkillLevel, 3);
        EXPECT_EQ(f->GetDirection(), 1);
        FreeAll(1932);
    }
    // No owner: freed at its last frame all the same.
    fixture::EffectArt art = fixture::UniformEffectArt({3}, 2);
    jObject_Effect* e = Fresh(2680, 500, 300, 20, &art);
    EXPECT_EQ(Run(e, 10), 4);
    EXPECT_TRUE(AllOfKind(1932).empty());
}

// A golden run of marker casts of the local player (charge 1) and of a remote one (charge 0)
// through the stage's pass: each shot drawn into the device's back buffer as it is made.
TEST_F(CastAt, GoldenRunOfMarkerCasts) {
    plat::Srand(7);
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    fixture::EffectArt art = Marked({1946, 1947, 1948, 1949}, 1, 8, true);
    me.m_byChargeLevel = 1;
    Remote(2, 20, 100, 100, 1);
    // The casters in slots above their shots', so that a shot's first step is the next pass.
    for (int i = 0; i < 10; ++i) project->GetEffect(i)->m_bActive = true;
    jObject_Effect* mine = Fresh(2681, 500, 300, kMe, &art);
    mine->SetDirection(1);
    jObject_Effect* theirs = Fresh(2681, 600, 400, 20, &art);
    theirs->SetDirection(-1);
    for (int i = 0; i < 10; ++i) project->GetEffect(i)->m_bActive = false;
    const int left = 400, top = 200;
    const std::vector<Made> want = {{1, 1946, 530, 300, 220, {}}, {1, 1946, 570, 400, 120, {}},
                                    {2, 1947, 470, 300, 220, {}}, {2, 1947, 630, 400, 120, {}},
                                    {3, 1948, 530, 250, 220, {}}, {3, 1948, 570, 350, 120, {}},
                                    {4, 1949, 470, 250, 220, {}}, {4, 1949, 630, 350, 120, {}}};
    std::vector<Made> made;
    for (int pass = 1; pass <= 6; ++pass) {
        stage->UpdateObjects();
        // The shots' own flights are not this run's business: each is freed once drawn.
        TakeNewOnes(pass, screen, art, left, top, false, &made);
        if (pass == 4) { EXPECT_EQ(screen.Draw(*theirs, left, top), std::make_pair(200, 200)); }
    }
    EXPECT_FALSE(mine->m_bActive);
    EXPECT_FALSE(theirs->m_bActive);
    ExpectMade(made, want, left, top);
}

// The skill level comes from the network and the values from a data file: a level outside the
// rows reads 0, and a value that no whole number holds gives 0 instead of an undefined one.
TEST_F(CastAt, ValuesOutsideTheRowsOrTheIntegersReadAsZero) {
    SkillDataRec huge;
    huge.id = 51401;
    huge.byHitCount = 2;
    for (int k = 0; k < 6; ++k) {
        SkillEffect fx;
        for (float& v : fx.values) v = k == 2 ? 1.0e12f : 7.0f;
        huge.effects.push_back(fx);
    }
    SkillDataRec charge = huge;
    charge.id = 33504;
    const auto bytes = fixture::SkillDataFile({huge, charge});
    g_M000011Tbl = M000011Tbl();
    ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    project->m_pMyPlayer = &me;
    struct Case {
        int kind, followUp;
        uint8_t level;
        int timer;
        float speed;
    } cases[] = {{2670, 1884, 3, 0, 7.0f}, {2670, 1884, 200, 0, 0.0f}, {2670, 1884, 0, 0, 0.0f}};
    for (const Case& c : cases) {
        fixture::EffectArt art = fixture::UniformEffectArt({4}, 2);
        jObject_Effect* e = Fresh(c.kind, 500, 300, kMe, &art);
        e->SetSkill(51401, c.level);
        EXPECT_EQ(MadeAt(e, c.followUp, 10).size(), 1u);
        jObject_Effect* f = FirstOfKind(c.followUp);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Timer(), c.timer) << int(c.level);
        EXPECT_EQ(f->m_fSpeed, c.speed) << int(c.level);
        EXPECT_EQ(f->m_byHitCount, 2);  // the record's own bytes whatever the level
        FreeAll(c.followUp);
    }
    // A charge of 10^12 from record 33504 is no charge at all.
    me.m_byChargeLevel = 9;
    fixture::EffectArt art = fixture::UniformEffectArt({5}, 2);
    jObject_Effect* e = Fresh(2665, 500, 300, kMe, &art);
    e->SetSkill(51401, 3);
    EXPECT_EQ(MadeAt(e, 1875, 12).size(), 1u);
    EXPECT_EQ(me.m_byChargeLevel, 0);
    ASSERT_NE(FirstOfKind(1875), nullptr);
    EXPECT_EQ(FirstOfKind(1875)->Timer(), 0);
}
