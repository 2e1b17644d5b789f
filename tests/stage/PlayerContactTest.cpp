// A character's skill effect touching the local player: the contact gate, the hit count and the
// reactions by skill, the ending rules by kind, and the hit record.
#include <cmath>

#include "PlayerHitsFixture.h"
#include "features/minigame/CMiniGame.h"

using phfix::PlayerHits;
using efffix::kMe;

namespace {

// Puts an effect beside the local player, runs the contact step on it through Hits and checks what
// the step left behind: the list of players hit, the remaining hit count, the action, the timer
// and whether the effect is still shown and active. Touching builds the usual effect, and each
// test then changes the fields its rule depends on. Loops switch their effects off after each
// pass, so that one pass does not disturb the next.
class Contact : public PlayerHits {
protected:
    // An effect of another character touching the local player (open combat, unaimed).
    jObject_Effect* Touching(int kind, int hits = 1, int skill = 1) {
        jObject_Effect* e = Shot(kind, 40, 1010, 480);
        // A hit takes one from the count, so the default of 1 is spent at once. Tests of rules by
        // kind pass 3, which leaves 2, so that an ending cannot come from a spent count.
        e->m_byHitCount = static_cast<int8_t>(hits);
        e->m_nSkillId = skill;
        return e;
    }
};

}  // namespace

// A party of -1 means none: in the first row both sides have -1 and the hit still lands, while two
// equal real parties (6 and 6) are spared. A countdown above 0 also keeps the player from being
// hit.
TEST_F(Contact, TheGateSparesTheCasterPartyMatesAndTheUnhittable) {
    struct Case {
        int owner, casterParty, myParty, countdown;
        bool hit;
    } cases[] = {{40, -1, -1, 0, true}, {kMe, -1, -1, 0, false}, {40, 6, 6, 0, false},
                 {40, 6, 7, 0, true},   {40, -1, -1, 4, false}};
    for (const Case& c : cases) {
        me.m_nPartyId = c.myParty;
        me.SetCountdown(c.countdown);
        jObject_Effect* e = Shot(999, c.owner, 1010, 480);
        e->m_nCasterPartyId = c.casterParty;
        Hits(e);
        EXPECT_EQ(ListsPlayer(*e, kMe), c.hit) << c.owner << " " << c.casterParty << " " << c.countdown;
        // A refused touch costs the effect nothing: its count stays 1 and the player is not
        // listed.
        EXPECT_EQ(e->m_byHitCount, c.hit ? 0 : 1);
        e->m_bActive = false;
    }
}

TEST_F(Contact, ANegativeCountSkipsTheReactionButEndsTheEffect) {
    jObject_Effect* e = Touching(999, -1, 33504);
    e->m_byTargetKind = 1;
    e->m_nTargetId = 80;  // aimed at somebody else
    Hits(e);
    // The count stays at -1 and is not taken down to -2.
    EXPECT_EQ(e->m_byHitCount, -1);
    EXPECT_EQ(e->GetAction(), 0);  // no reaction of skill 33504
    EXPECT_FALSE(e->m_bShow);
    EXPECT_FALSE(e->m_bActive);
    EXPECT_TRUE(ListsPlayer(*e, kMe));
}

// The kind decides whether a projectile ends, and certain skills override it: 1121 ends with skill
// 1 but flies on with 10511 or 13509. Kinds 1167 and 10002 stand next to ending kinds and fly on
// with skill 1. Skill 33109 also moves the effect to action 1.
TEST_F(Contact, ProjectilesEndUnlessTheirSkillFliesOn) {
    struct Case {
        int kind, skill;
        bool active;
        int action;
    } cases[] = {
        {1121, 1, false, 0},    {1134, 1, false, 0},    {1160, 1, false, 0},     {1166, 1, false, 0},
        {1167, 1, true, 0},     {1200, 1, false, 0},    {1403, 1, false, 0},     {1917, 1, false, 0},
        {10001, 1, false, 0},   {10002, 1, true, 0},    {1403, 10503, true, 0},  {1925, 13502, true, 0},
        {1121, 10511, true, 0}, {1121, 13509, true, 0}, {1166, 33109, true, 1},
    };
    for (const Case& c : cases) {
        jObject_Effect* e = Touching(c.kind, 3, c.skill);
        Hits(e);
        EXPECT_EQ(e->m_bActive, c.active) << c.kind << "/" << c.skill;
        EXPECT_EQ(e->GetAction(), c.action) << c.kind << "/" << c.skill;
        EXPECT_TRUE(ListsPlayer(*e, kMe));
        e->m_bActive = false;
    }
}

// Ending the timer and switching to action 1 are separate outcomes: 1421 only loses its timer,
// 1428 does both. The last two kinds are in neither list and keep the 25 set below.
TEST_F(Contact, TimerAndImpactListsByKind) {
    struct Case {
        int kind;
        bool timerEnds;
        int action;
    } cases[] = {
        {1421, true, 0}, {1855, true, 0}, {1849, true, 0}, {1428, true, 1}, {1454, true, 1},
        {1822, true, 1}, {1494, true, 0}, {1783, true, 0}, {1580, true, 1}, {1611, true, 1},
        {1422, false, 0}, {1584, false, 0},
    };
    for (const Case& c : cases) {
        jObject_Effect* e = Touching(c.kind, 3);
        e->Timer() = 25;
        Hits(e);
        EXPECT_EQ(e->Timer() == 0, c.timerEnds) << c.kind;
        EXPECT_EQ(e->GetAction(), c.action) << c.kind;
        e->m_bActive = false;
    }
}

TEST_F(Contact, Kind8001SnapsAboveThePlayerAndTurnsOpaque) {
    for (int kind : {8001, 8017, 8019}) {
        jObject_Effect* e = Touching(kind, 3);
        // Speed, fade, step, alpha and timer all start away from the values expected afterwards,
        // so each check proves a write.
        e->m_fSpeed = 12.0f;
        e->m_bFade = 1;
        e->m_fFadeStep = -20.0f;
        e->m_fAlpha = 40.0f;
        e->Timer() = 9;
        Hits(e);
        EXPECT_EQ(e->GetAction(), 1);
        EXPECT_EQ(e->Timer(), 0);
        EXPECT_EQ(e->m_fSpeed, 0.0f);
        EXPECT_EQ(e->m_bFade, 0);
        EXPECT_EQ(e->m_fFadeStep, 0.0f);
        EXPECT_EQ(e->m_fAlpha, 255.0f);
        // All three kinds stop and turn opaque, but only 8001 moves, to the player's x and 12
        // pixels above its y.
        EXPECT_EQ(e->GetX(), kind == 8001 ? me.GetX() : 1010.0) << kind;
        EXPECT_EQ(e->GetY(), kind == 8001 ? me.GetY() - 12.0 : 480.0) << kind;
        e->m_bActive = false;
    }
    // Kind 1496 does the opposite and starts to fade out, by 30 a step.
    jObject_Effect* e = Touching(1496, 3);
    Hits(e);
    EXPECT_EQ(e->m_bFade, 1);
    EXPECT_EQ(e->m_fFadeStep, -30.0f);
}

// The spent skill picks its action first and the kind's ending then overrides it. Skills 32307 and
// 32209 choose action 2, as the second table shows with kind 999, yet kind 1428 ends in action 1.
TEST_F(Contact, AT2KindEndsInActionOneWhateverTheSpentSkillChose) {
    fixture::EffectArt withTwo = fixture::UniformEffectArt({4, 4, 4}, 3);
    for (int skill : {32307, 32209, 8}) {
        jObject_Effect* e = Touching(1428, 1, skill);
        // The art must have an action 2, or the skill's choice could not be told apart. The action
        // is set again because the art was swapped under the effect.
        e->SetSprite(withTwo.sprite.get());
        e->m_pMotion = withTwo.motion.get();
        e->ChangeAction(0);
        Hits(e);
        EXPECT_EQ(e->GetAction(), 1) << skill;
        e->m_bActive = false;
    }
    struct Case {
        int skill, action;
    } spent[] = {{32307, 2}, {32209, 2}, {8, 1}, {33207, 1}, {14311, 1}, {1, 0}};
    fixture::EffectArt three = fixture::UniformEffectArt({4, 4, 4}, 3);
    for (const Case& c : spent) {
        jObject_Effect* e = Touching(999, 1, c.skill);
        e->SetSprite(three.sprite.get());
        e->m_pMotion = three.motion.get();
        e->ChangeAction(0);
        Hits(e);
        EXPECT_EQ(e->GetAction(), c.action) << c.skill;
        e->m_bActive = false;
    }
}

TEST_F(Contact, Skill31209FliesOnPastThePlayer) {
    jObject_Effect* e = Touching(1900, 1, 31209);  // lingering: it keeps showing
    e->m_byTargetKind = 1;
    e->m_nTargetId = kMe;
    Hits(e);
    const double px = me.GetX(), py = me.GetY() - 35.0, ex = 1010.0, ey = 480.0;
    const double d = std::sqrt((px - ex) * (px - ex) + (py - ey) * (py - ey));
    // The path runs from the effect through a point 35 above the player and on beyond it. With an
    // offset of (30, 40) the distance d is 50, so the timer is 150 and the target lies 151 away,
    // at (90.6, 120.8) from the effect.
    EXPECT_EQ(e->Timer(), static_cast<int>(d + 100));
    EXPECT_NEAR(e->m_fTargetX, ex + (px - ex) / d * (d + 101), 0.01);
    EXPECT_NEAR(e->m_fTargetY, ey + (py - ey) / d * (d + 101), 0.01);
    // The aim is dropped, so the effect no longer follows the player it has passed.
    EXPECT_EQ(e->m_byTargetKind, 0);
    EXPECT_EQ(e->m_nTargetId, -1);
    e->m_bActive = false;

    // Unaimed it flies 100 ahead; standing on the point it keeps that unaimed point.
    for (bool onPoint : {false, true}) {
        jObject_Effect* f = Touching(1900, 1, 31209);
        f->SetDirection(-1);
        if (onPoint) {
            // Here the distance to the aimed point is 0 and gives no direction to divide by, so
            // the target must stay the finite point 100 ahead.
            f->SetPos(me.GetX(), me.GetY() - 35.0);
            f->m_byTargetKind = 1;
            f->m_nTargetId = kMe;
        }
        Hits(f);
        EXPECT_EQ(f->m_fTargetX, static_cast<float>(f->GetX() - 100.0)) << onPoint;
        EXPECT_EQ(f->m_fTargetY, static_cast<float>(f->GetY())) << onPoint;
        EXPECT_TRUE(std::isfinite(f->m_fTargetX));
        f->m_bActive = false;
    }
}

// Two hits are left, so the stop comes from the aim. Kind 999 is switched off, 1875 is only hidden
// and stays active, and 1644 and 1218 go on as they were.
TEST_F(Contact, AnEffectAimedAtThePlayerStopsAfterItsFirstHit) {
    struct Case {
        int kind;
        bool active, hitOn;
    } cases[] = {{999, false, false}, {1875, true, false}, {1644, true, true}, {1218, true, true}};
    for (const Case& c : cases) {
        jObject_Effect* e = Touching(c.kind, 3);
        e->m_byTargetKind = 1;
        e->m_nTargetId = kMe;
        Hits(e);
        EXPECT_EQ(e->m_bActive, c.active) << c.kind;
        EXPECT_EQ(e->m_bShow, c.hitOn) << c.kind;
        e->m_bActive = false;
    }
}

TEST_F(Contact, TheHitRecordSkipsKind1849AndAFullList) {
    jObject_Effect* e = Touching(1849, 3);
    Hits(e);
    EXPECT_FALSE(ListsPlayer(*e, kMe));
    e->m_bActive = false;

    jObject_Effect* f = Touching(999, 3);
    // With all six entries taken the hit still counts, from 3 to 2, but no earlier id is
    // overwritten.
    for (int i = 0; i < 6; ++i) f->m_anHitPlayerIds[i] = static_cast<int16_t>(100 + i);
    Hits(f);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f->m_anHitPlayerIds[i], 100 + i);
    EXPECT_EQ(f->m_byHitCount, 2);
}

TEST_F(Contact, Kind1492InActionZeroIsHarmlessUnlessAimedAtThePlayer) {
    for (bool aimed : {true, false}) {
        jObject_Effect* e = Touching(1492, 3);
        // Unaimed it may hit the local player, but only an aim at it with target kind 1 harms.
        e->m_byTargetKind = aimed ? 1 : 0;
        e->m_nTargetId = static_cast<int16_t>(aimed ? kMe : -1);
        e->Timer() = 30;
        Hits(e);
        // Being listed is not the same as being harmed: both passes list the player, but the
        // unaimed one keeps action 0 and its timer of 30.
        EXPECT_EQ(e->GetAction(), aimed ? 1 : 0) << aimed;
        EXPECT_EQ(e->Timer() == 0, aimed) << aimed;
        EXPECT_TRUE(ListsPlayer(*e, kMe));
        e->m_bActive = false;
    }
}

TEST_F(Contact, SkillReactionsOfFollowUpsAndActions) {
    jObject_Effect* e = Touching(999, 3, 33306);
    Hits(e);
    jObject_Effect* f = FirstOfKind(2635);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetX(), me.GetX());
    EXPECT_EQ(f->GetY(), me.GetY() - 30);
    e->m_bActive = f->m_bActive = false;

    for (bool ownerHere : {true, false}) {
        // Player 40 is the caster. With it present the effect ends on the hit, without it the
        // effect goes on; the mark of kind 2640 appears either way, at the effect's own x.
        if (ownerHere) Remote(3, 40, 200, 200, false);
        else project->GetPlayer(3)->m_bActive = false;
        jObject_Effect* g = Touching(1793, 3, 33310);
        Hits(g);
        jObject_Effect* mark = FirstOfKind(2640);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->GetX(), 1010.0);
        EXPECT_EQ(g->m_bActive, !ownerHere) << ownerHere;
        // The mark has to go as well, or the next pass would find this one instead of its own.
        g->m_bActive = mark->m_bActive = false;
    }

    jObject_Effect* h = Touching(999, 3, 33511);
    Hits(h);
    EXPECT_EQ(h->GetAction(), 1);
}

TEST_F(Contact, WhileTheMiniGameRunsAHitIsAMiss) {
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 2;
    jObject_Effect* e = Touching(999, 3);
    // The same attack of 500 is used in both halves, so the -1 of a miss comes from the running
    // round and not from a weak effect.
    e->m_nAttack = 500;
    Hits(e);
    EXPECT_TRUE(ListsPlayer(*e, kMe));
    EXPECT_EQ(me.m_nPendingDamage, -1);
    g_MiniGame.Reset();
    me.SetCountdown(0);  // the mini-game's hit leaves the player briefly unhittable
    jObject_Effect* f = Touching(999, 3);
    f->m_nAttack = 500;
    Hits(f);
    EXPECT_GT(me.m_nPendingDamage, 0);
}

TEST_F(Contact, WithoutALocalPlayerOnlyThePetAndTheOthersAreTested) {
    // The player object still exists; only the stage's pointer to it is gone, so me can be checked
    // for staying untouched.
    stage->m_pMyPlayer = nullptr;
    jObject_PET* pet = Pet(1010, 480);
    pet->m_cLevel.Set(1);
    Remote(0, 60, 1010, 480);
    jObject_Effect* e = Touching(999, 3);
    Hits(e);
    EXPECT_TRUE(ListsPlayer(*e, 60));
    EXPECT_FALSE(ListsPlayer(*e, kMe));
    EXPECT_NE(pet->m_nDamage.Get(), 0);  // the pet step ran
    EXPECT_EQ(me.m_nPendingDamage, 0);
    e->m_bActive = false;

    jObject_Monster* m = Monster(0, 3, 1010, 480);
    jObject_Effect* r = Spawn(4001, 1010, 480, 40);
    r->m_byHitCount = 3;
    Hits(r);
    // Monsters are recorded in m_anHitIds, apart from the players' list; 3 is the id given to this
    // monster.
    EXPECT_TRUE(IsHitListed(r->m_anHitIds, 3));
    EXPECT_EQ(me.m_nPendingDamage, 0);
    m->m_bActive = false;
}
