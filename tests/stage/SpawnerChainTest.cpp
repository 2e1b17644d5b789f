// Combos whose every strike makes the next at a set moment of its action, through the owner:
// where each next strike stands, what it is handed, and that a strike whose trigger frame is
// too short to reach its delay makes nothing.
#include <vector>

#include "SpawnerFixture.h"
#include "support/LearnedSkills.h"

using spawnfix::kMe;
using spawnfix::kOther;

namespace {

class SpawnerChain : public spawnfix::Spawners {
protected:
    // Four frames of three updates: frame 2 shows its delay 1 in update 8, the last frame
    // comes up in update 9.
    fixture::EffectArt fourByThree = fixture::UniformEffectArt({4, 4}, 3);
};

}  // namespace

// A golden run of the 1535 combo in the real pool: each strike makes the next where it stands,
// and each is drawn there in the device's back buffer.
TEST_F(SpawnerChain, GoldenRunOf1535MakingEachNextStrikeWhereItStood) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    ASSERT_TRUE(packOk);
    Records({{31511, 4, 6, {}}});
    me.SetPos(1000, 500);
    me.SetDirection(-1);
    jObject_Effect* first = Fresh(1535, 600, 450, kMe, &fourByThree);
    first->SetDirection(1);
    first->SetSkill(31511, 3);
    first->m_byHitExtra = 9;
    first->m_fHitExtraValue = 2.5f;
    first->m_byTargetKind = 2;
    first->m_nTargetId = 40;
    first->m_byHitCount = 1;
    const int left = 500, top = 400;
    // Each strike is made in the eighth update of the one before it.
    struct Made {
        int kind, update;
    };
    const Made want[] = {{1536, 8}, {1537, 15}, {1538, 22}};
    std::vector<int> madeAt(3, 0);
    for (int u = 1; u <= 50; ++u) {
        stage->UpdateObjects();
        for (int i = 0; i < 3; ++i) {
            jObject_Effect* f = Only(want[i].kind);
            if (!f || madeAt[i]) continue;
            madeAt[i] = u;
            EXPECT_EQ(f->GetX(), 600.0) << want[i].kind;
            EXPECT_EQ(f->GetY(), 450.0) << want[i].kind;
            EXPECT_EQ(f->GetDirection(), -1) << "as made, on the owner";
            EXPECT_EQ(f->m_nSkillId, 31511);
            EXPECT_EQ(f->m_bySkillLevel, 3);
            EXPECT_EQ(f->m_byHitExtra, 9);
            EXPECT_EQ(f->m_fHitExtraValue, 2.5f);
            EXPECT_EQ(f->m_byTargetKind, 2);
            EXPECT_EQ(f->m_nTargetId, -1) << "the target id is not handed on";
            EXPECT_EQ(f->m_byHitCount, 4) << "the record's hit-count byte";
            EXPECT_EQ(f->m_nServerId, kMe);
            const auto [x, y] = screen.Draw(*f, left, top);
            EXPECT_EQ(x, 600 - left) << want[i].kind;
            EXPECT_EQ(y, 450 - top) << want[i].kind;
        }
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(madeAt[i], want[i].update) << want[i].kind;
    // 1538 makes nothing further, and every strike has ended.
    EXPECT_EQ(LiveOfKind(1539), 0);
    for (int kind : {1535, 1536, 1537, 1538}) EXPECT_EQ(LiveOfKind(kind), 0) << kind;
}

TEST_F(SpawnerChain, TheSecondComboStepsLikeTheFirstAndEachStrikeFadesAtItsLastFrame) {
    Records({{31511, 2, 6, {}}});
    for (int kind : {1535, 1536, 1537, 1539, 1540, 1541}) {
        jObject_Effect* e = Fresh(kind, 700, 420, kMe, &fourByThree);
        e->SetSkill(31511, 1);
        for (int u = 1; u <= 8; ++u) Step(e);
        ASSERT_EQ(LiveOfKind(kind + 1), 1) << kind;
        EXPECT_EQ(FirstOfKind(kind + 1)->GetX(), 700.0) << kind;
        EXPECT_EQ(e->m_bFade, 0) << kind;
        Step(e);  // the last frame comes up: the fade of -30 starts
        EXPECT_EQ(e->m_bFade, 1) << kind;
        EXPECT_EQ(e->m_fFadeStep, -30.0f) << kind;
        // 255 / 30: the ninth update of the fade ends it; nothing more is made.
        EXPECT_EQ(Run(e, 20), 9) << kind;
        EXPECT_EQ(LiveOfKind(kind + 1), 1) << kind;
        FirstOfKind(kind + 1)->m_bActive = false;
    }
}

TEST_F(SpawnerChain, ATriggerFrameShorterThanItsDelayMakesNothingAndTheStrikeStillEnds) {
    Records({{61103, 2, 1, {0, 0, 10, 5, 1}}, {62103, 2, 1, {0, 0, 10, 1}}, {53105, 1, 1, {0, 0, 1, 10}}});
    struct Case {
        int kind, frame, delay;
        int skill;
    } cases[] = {{1888, 2, 3, 61103}, {1898, 4, 2, 62103}, {1933, 2, 3, 53105}, {1884, 7, 2, 62103}};
    for (const Case& c : cases) {
        for (int16_t length : {int16_t(c.delay - 1), int16_t(c.delay)}) {
            std::vector<fixture::EffectFrameSpec> frames(8, {3, 0});
            frames[c.frame].duration = length;
            fixture::EffectArt art = fixture::MakeEffectArt({frames});
            jObject_Effect* e = Fresh(c.kind, 600, 450, kMe, &art);
            e->SetSkill(c.skill, 1);
            const int lived = Run(e, 60);
            EXPECT_LT(lived, 60) << c.kind << " ends at its last frame";
            EXPECT_EQ(LiveOfKind(c.kind + 1), length < c.delay ? 0 : 1) << c.kind << " frame of " << length;
            for (jObject_Effect* f : AllOfKind(c.kind + 1)) f->m_bActive = false;
        }
    }
}

// The stepping combos, the charge and the cast ending in a second effect: each makes its kind + 1
// once, ahead of it by the record's reach and its own step, and hands on what its row says.
TEST_F(SpawnerChain, SteppingStrikesLandAheadByTheirRecordsReach) {
    Records({{61103, 9, 21, {0, 0, 12.9f, 7.5f, 0.75f}},
             {61303, 9, 22, {0, 0, 20.5f, 0.5f}},
             {62103, 9, 23, {0, 0, -5.5f, 1.25f}},
             {33110, 9, 24, {0, 0, 3.5f}},
             {53105, 9, 25, {0, 0, 0.25f, 30.9f}}});
    struct Case {
        int kind, skill;
        double x;  // from the spawner at 600 facing -1, or the owner's 1000 where it stays as made
        float speed, value;
        int8_t hits;
        uint8_t extra;
        float fade;
    } cases[] = {
        {1888, 61103, 600 + 12 - 50, 7.5f, 0.75f, 2, 21, -1.0f},
        {1889, 61103, 600 + 12 - 100, 7.5f, 0.75f, 2, 21, -1.0f},
        {1892, 61303, 600 + 20 - 170, 10.0f, 0.5f, 2, 22, 0.0f},
        {1893, 61303, 600 + 20 - 200, 10.0f, 0.5f, 2, 22, 0.0f},
        {1898, 62103, 600 - 5 - 160, 0.0f, 1.25f, 2, 23, 0.0f},
        {1899, 62103, 600 - 5 - 160, 0.0f, 1.25f, 2, 23, 0.0f},
        {1926, 33110, 1000, 0.0f, 3.5f, 3, 24, 0.0f},
        {1933, 53105, 600 + 30 - 100, 0.0f, 0.25f, 1, 25, 0.0f},
        {1937, 53105, 600 + 30 - 100, 0.0f, 0.25f, 1, 25, 0.0f},
    };
    fixture::EffectArt art = fixture::UniformEffectArt({6}, 3);
    for (const Case& c : cases) {
        me.SetPos(1000, 500);
        me.SetDirection(1);
        jObject_Effect* e = Fresh(c.kind, 600, 450, kMe, &art);
        e->SetDirection(-1);
        e->SetSkill(c.skill, 7);
        e->m_byTargetKind = 1;
        e->m_nTargetId = 12;
        EXPECT_LT(Run(e, 40), 40) << c.kind;
        ASSERT_EQ(LiveOfKind(c.kind + 1), 1) << c.kind;
        jObject_Effect* f = FirstOfKind(c.kind + 1);
        EXPECT_EQ(f->GetX(), c.x) << c.kind;
        EXPECT_EQ(f->GetY(), c.kind == 1926 ? 500.0 : 450.0) << c.kind;
        EXPECT_EQ(f->GetDirection(), -1) << c.kind;
        EXPECT_EQ(f->m_fSpeed, c.speed) << c.kind;
        EXPECT_EQ(f->m_fHitExtraValue, c.value) << c.kind;
        EXPECT_EQ(f->m_byHitExtra, c.extra) << c.kind;
        EXPECT_EQ(f->m_byHitCount, c.hits) << c.kind;
        EXPECT_EQ(f->m_nSkillId, c.skill) << c.kind;
        EXPECT_EQ(f->m_bySkillLevel, 7) << c.kind;
        EXPECT_EQ(f->m_bFade, c.fade != 0.0f ? 1 : 0) << c.kind;
        EXPECT_EQ(f->m_fFadeStep, c.fade) << c.kind;
        EXPECT_EQ(f->m_byTargetKind, 0) << c.kind << " keeps the target it was made with";
        f->m_bActive = false;
    }
}

TEST_F(SpawnerChain, WithoutARecordTheReachIsZeroAnd1888SpeedToo) {
    fixture::EffectArt art = fixture::UniformEffectArt({6}, 3);
    jObject_Effect* e = Fresh(1888, 600, 450, kMe, &art);
    e->SetDirection(1);
    Run(e, 40);
    jObject_Effect* f = Only(1889);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetX(), 650.0);
    EXPECT_EQ(f->m_fSpeed, 0.0f);
    EXPECT_EQ(f->m_fHitExtraValue, 0.0f);
    EXPECT_EQ(f->m_byHitCount, 2);
    f->m_bActive = false;
    // 1892's speed is its own.
    jObject_Effect* g = Fresh(1892, 600, 450, kMe, &art);
    g->SetDirection(1);
    Run(g, 40);
    ASSERT_NE(Only(1893), nullptr);
    EXPECT_EQ(Only(1893)->m_fSpeed, 10.0f);
    EXPECT_EQ(Only(1893)->GetX(), 770.0);
}

// 1884 releases its shot 250 ahead and 80 up on frame 7's delay 2, keeping its action looping.
TEST_F(SpawnerChain, TheChargeReleasesItsShotAheadAndAboveWithItsRecordsValues) {
    // Only level 3's column holds values: the spawner's level picks the column.
    Records({{13005, 5, 9, {0, 0, 2.5f, 14.0f, 0.5f}, 3}});
    fixture::EffectArt art = fixture::UniformEffectArt({10}, 3);
    jObject_Player* other = Remote(0, kOther, 300, 300, 1);
    other->m_nSkillAttackValue = 654;
    me.m_nAttackDamage = 321;
    for (int owner : {kMe, kOther}) {
        jObject_Effect* e = Fresh(1884, 600, 450, owner, &art);
        e->SetDirection(-1);
        e->SetSkill(13005, 3);
        e->m_byTargetKind = 2;
        e->m_nTargetId = 40;
        Step(e);
        EXPECT_TRUE(e->IsLoop()) << owner;
        const int lived = Run(e, 60);
        EXPECT_EQ(lived, 26) << owner << ": freed as its last frame comes up, looping or not";
        jObject_Effect* f = Only(1885);
        ASSERT_NE(f, nullptr) << owner;
        EXPECT_EQ(f->GetX(), 350.0);
        EXPECT_EQ(f->GetY(), 370.0);
        EXPECT_EQ(f->GetDirection(), -1);
        EXPECT_EQ(f->Timer(), 125) << "row 2 x 50";
        EXPECT_EQ(f->m_fSpeed, 14.0f);
        EXPECT_EQ(f->m_fHitExtraValue, 0.5f);
        EXPECT_EQ(f->m_byHitExtra, 9);
        EXPECT_EQ(f->m_byHitCount, 5);
        EXPECT_EQ(f->m_byTargetKind, 2);
        EXPECT_EQ(f->m_nTargetId, 40);
        EXPECT_EQ(f->m_nSkillId, 13005);
        EXPECT_EQ(f->m_nServerId, owner);
        EXPECT_EQ(f->m_nAttack, owner == kMe ? 321 : 654);
        // The owner's next casts take the released kind and the skill.
        if (owner == kMe) {
            EXPECT_EQ(me.m_sSkillTargetEffectKind, 1885);
            EXPECT_EQ(me.m_nCastSkillId, 13005);
            EXPECT_EQ(me.m_byCastSkillLevel, 3);
            EXPECT_EQ(e->m_nSubTarget, 0);
        } else {
            EXPECT_EQ(other->m_sSkillTargetEffectKind, 1885);
            EXPECT_EQ(other->m_nCastSkillId, 13005);
            EXPECT_EQ(other->m_byCastSkillLevel, 3);
            EXPECT_EQ(e->m_nSubTarget, 1885) << "another player's charge keeps the released kind";
        }
        f->m_bActive = false;
    }
}

// The level is a column of the record's rows and comes from the network: level 0 and levels
// past 40 read 0 rather than outside the row.
TEST_F(SpawnerChain, LevelsOutsideTheRecordsColumnsReadZero) {
    Records({{13005, 5, 9, {0, 0, 2.5f, 14.0f, 0.5f}}});
    fixture::EffectArt art = fixture::UniformEffectArt({10}, 3);
    for (uint8_t level : {uint8_t(0), uint8_t(41), uint8_t(255), uint8_t(40)}) {
        jObject_Effect* e = Fresh(1884, 600, 450, kMe, &art);
        e->SetSkill(13005, level);
        Run(e, 60);
        jObject_Effect* f = Only(1885);
        ASSERT_NE(f, nullptr) << int(level);
        const bool inside = level == 40;
        EXPECT_EQ(f->Timer(), inside ? 125 : 0) << int(level);
        EXPECT_EQ(f->m_fSpeed, inside ? 14.0f : 0.0f) << int(level);
        EXPECT_EQ(f->m_fHitExtraValue, inside ? 0.5f : 0.0f) << int(level);
        EXPECT_EQ(f->m_byHitCount, 5) << "the byte is no column";
        f->m_bActive = false;
    }
}

TEST_F(SpawnerChain, TheCastOf1531TurnsToItsSecondActionAndEndsAtOnce) {
    // Skill 32411's value row 3 holds 4.5 only at level 5, the level the local player learned.
    Records({{32411, 3, 8, {0, 0, 0, 4.5f}, 5}});
    jObject_Player* other = Remote(0, kOther, 300, 300, 1);
    struct Case {
        int owner;
        bool learned;
        uint8_t extra;
        float value;
    } cases[] = {{kMe, true, 8, 4.5f}, {kMe, false, 0, 0.0f}, {kOther, true, 0, 0.0f}};
    for (const Case& c : cases) {
        if (c.learned)
            fixture::SetLearnedSkills({{32411, 5}});
        else
            fixture::SetLearnedSkills({});
        jObject_Effect* e = Fresh(1531, 600, 450, c.owner, &fourByThree);
        e->SetDirection(-1);
        e->SetSkill(22222, 2);
        e->m_byTargetKind = 1;
        e->m_nTargetId = 12;
        EXPECT_EQ(Run(e, 20), 9) << c.owner << ": freed as the last frame comes up";
        jObject_Effect* f = Only(1532);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetX(), 500.0);
        EXPECT_EQ(f->GetY(), 450.0);
        EXPECT_EQ(f->GetAction(), 1);
        EXPECT_EQ(f->m_byTargetKind, 1);
        EXPECT_EQ(f->m_nTargetId, 12);
        EXPECT_EQ(f->m_nSkillId, 22222);
        EXPECT_EQ(f->m_bySkillLevel, 2);
        EXPECT_EQ(f->m_byHitCount, 3);
        EXPECT_EQ(f->m_byHitExtra, c.extra);
        EXPECT_EQ(f->m_fHitExtraValue, c.value);
        f->m_bActive = false;
    }
    fixture::SetLearnedSkills({});
    // Without its owner it makes nothing and still ends.
    other->m_bActive = false;
    jObject_Effect* e = Fresh(1531, 600, 450, kOther, &fourByThree);
    EXPECT_EQ(Run(e, 20), 9);
    EXPECT_EQ(LiveOfKind(1532), 0);
}

TEST_F(SpawnerChain, TheLastOf1892sChainKeepsItsSkillsHitCount) {
    Records({{61303, 6, 1, {}}});
    jObject_Effect* e = Fresh(1894, 600, 450, kMe, &fourByThree);
    for (int u = 1; u <= 8; ++u) {
        e->m_byHitCount = 1;
        Step(e);
        EXPECT_EQ(e->m_byHitCount, 6) << u;
    }
    Step(e);
    EXPECT_FALSE(e->m_bActive);
}

// Without an owner in the world no follow-up is made; the spawner still ends by its rule.
TEST_F(SpawnerChain, NoOwnerNoFollowUp) {
    Records({{31511, 2, 6, {}}});
    ForEachMissingOwner([this](int owner, const char* what) {
        jObject_Effect* e = Fresh(1535, 600, 450, owner, &fourByThree);
        EXPECT_EQ(Run(e, 30), 18) << what;
        EXPECT_EQ(LiveOfKind(1536), 0) << what;
    });
}
