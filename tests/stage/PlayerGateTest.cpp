// The steps before the player tests: the Seance shield, the kinds that stop on a hostile player,
// the catching kind 1111 and the gate by target kind and protection.
#include "PlayerHitsFixture.h"

#include "core/MapNumbers.h"
#include "media/CParticleManager.h"

using phfix::PlayerHits;
using efffix::kMe;

namespace {

// Adds a live particle manager to the player hits fixture, so that the miss mark drawn by the hit
// processing can be read back. The number pieces it is drawn from are installed first. The global
// pointer is cleared before the base fixture goes down, since the manager is a member of this
// class.
class PlayerGate : public PlayerHits {
protected:
    void SetUp() override {
        PlayerHits::SetUp();
        packs.AddNumberPieces();
        particles.Start();
        g_pParticleManager = &particles;
    }
    void TearDown() override {
        particles.Clear();
        g_pParticleManager = nullptr;
        PlayerHits::TearDown();
    }
    CParticleManager particles;
};

}  // namespace

TEST_F(PlayerGate, TheShieldDestroysOneForeignEffectAStepAndStopsHitting) {
    me.m_bSeanceOut = 1;
    jObject_Effect* shield = Spawn(8007, 400, 300, kMe);
    shield->SetDirection(-1);
    // All the effects stand on the same spot, so only the owner separates this one, which
    // survives, from the foreign ones.
    jObject_Effect* own = Spawn(999, 400, 300, kMe);
    jObject_Effect* a = Spawn(999, 400, 300, 41);
    jObject_Effect* b = Spawn(999, 400, 300, 42);
    // One call is one step: a goes, b survives it, and the shield's m_bShow is cleared, which
    // leaves the second call below without effect.
    Hits(shield);
    EXPECT_TRUE(own->m_bActive);
    EXPECT_FALSE(a->m_bActive);
    EXPECT_TRUE(b->m_bActive);
    EXPECT_FALSE(shield->m_bShow);
    // The miss mark: entry 31 alone.
    const std::vector<packfix::NumberPiece> marks = packfix::NumberPieces(particles);
    ASSERT_EQ(marks.size(), 1u);
    const packfix::NumberPiece& n = marks[0];
    EXPECT_EQ(n.entry, 31);
    EXPECT_EQ(n.x, 400.0f - 90.0f);
    EXPECT_EQ(n.y, 300.0f);
    EXPECT_EQ(n.vy, -10.0f);
    // With its hit flag clear the shield destroys nothing more.
    Hits(shield);
    EXPECT_TRUE(b->m_bActive);
}

// The same meeting without m_bSeanceOut. The shield also keeps m_bShow, so a step that destroys
// nothing does not use it up.
TEST_F(PlayerGate, TheShieldNeedsTheSeanceOut) {
    jObject_Effect* shield = Spawn(8007, 400, 300, kMe);
    jObject_Effect* a = Spawn(999, 400, 300, 41);
    Hits(shield);
    EXPECT_TRUE(a->m_bActive);
    EXPECT_TRUE(shield->m_bShow);
}

TEST_F(PlayerGate, Kinds1428To1822StopOnAHostilePlayerOfAnotherParty) {
    // The effect belongs to character 40 of party 3. Hostile players with no party or in party 4
    // stop it; a player who is not hostile, a member of party 3 and the caster's own id 40 do not.
    struct Case {
        bool hostile;
        int party;
        int id;
        bool stops;
    } cases[] = {{true, -1, 50, true}, {false, -1, 50, false}, {true, 3, 50, false}, {true, 4, 50, true},
                 {true, -1, 40, false}};
    for (int kind : {1428, 1454, 1822}) {
        for (const Case& c : cases) {
            // A party mate in an earlier slot does not shield the player after it.
            jObject_Player* mate = Remote(0, 49, 1500, 300);
            mate->m_nPartyId = 3;
            jObject_Player* v = Remote(1, c.id, 1500, 300, c.hostile);
            v->m_nPartyId = c.party;
            jObject_Effect* e = Shot(kind, 40, 1500, 300);
            e->m_byHitCount = -1;  // no later hit on the players ends it instead
            e->m_nCasterPartyId = 3;
            // Starts away from 0, so that a 0 afterwards can only come from the effect being
            // stopped.
            e->Timer() = 30;
            Hits(e);
            EXPECT_EQ(e->Timer() == 0, c.stops) << kind << " " << c.hostile << " " << c.party << " " << c.id;
            e->m_bActive = false;
        }
    }
}

TEST_F(PlayerGate, Kind1111CatchesTheFirstTouchedPlayer) {
    // Without a local player, the remote ones are the only players the effect can catch.
    stage->m_pMyPlayer = nullptr;
    // A shielding pet or form 2 keeps the touched player from being caught; forms 0 and 1 do not.
    // In the two uncaught cases player 62 stands on the same spot and is not caught either, so a
    // touch ends the search even when it fails.
    struct Case {
        bool shielded;
        int form;
        bool caught;
    } cases[] = {{false, 1, true}, {true, 1, false}, {false, 2, false}, {false, 0, true}};
    // Picks the state byte for the passed-by player: A, B and C for the first three cases, then A
    // again for the fourth.
    int n = 0;
    for (const Case& c : cases) {
        // A player with one of its three state bytes set is passed by; the next one is tested.
        jObject_Player* first = Remote(0, 60, 1500, 300);
        (n % 3 == 0 ? first->m_byStateA : n % 3 == 1 ? first->m_byStateB : first->m_byStateC) = 1;
        ++n;
        jObject_Player* p = Remote(1, 61, 1500, 300);
        p->m_byWomForm = static_cast<uint8_t>(c.form);
        jObject_PET* pet = project->GetPet(5);
        // Reset in each pass, so the shield of the second case does not reach into the third.
        pet->Reset();
        if (c.shielded) {
            pet->m_bActive = true;
            pet->m_nServerId = 61;
            pet->m_pOwner = p;
            pet->m_bShielding = 1;
        }
        // A later player is never reached once a touched one ends the search.
        Remote(2, 62, 1500, 300);
        jObject_Effect* e = Shot(1111, 40, 1500, 300);
        // Speed and timer begin at nonzero values, because a catch is recognised by both falling
        // to 0 along with action 1.
        e->m_fSpeed = 9.0f;
        e->Timer() = 40;
        Hits(e);
        EXPECT_EQ(e->GetAction() == 1, c.caught) << c.shielded << c.form;
        EXPECT_EQ(e->Timer() == 0, c.caught);
        EXPECT_EQ(e->m_fSpeed == 0.0f, c.caught);
        e->m_bActive = false;
        pet->m_bActive = false;
    }
}

TEST_F(PlayerGate, Kind1111HitsTheLocalPlayerForOne) {
    me.SetDirection(1);
    jObject_Effect* e = Shot(1111, 40, 1020, 500);
    me.m_nHitState = 1;
    me.m_nSentHitState = 1;
    // The seed is set, the roll is drawn to learn the outcome, and the same seed is set again for
    // the real call. This holds only while the condition roll is the first number the processing
    // draws.
    plat::Srand(5);
    const bool condition = plat::Rand() % 100 < 10;
    plat::Srand(5);
    Hits(e);
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(me.m_nPendingDamage, 1);
    EXPECT_EQ(me.m_nHitState, 0);
    EXPECT_EQ(me.m_nSentHitState, 0);
    EXPECT_EQ(me.GetDirection(), 1);  // the effect stands to the right
    EXPECT_EQ(me.m_nPendingCondition, condition ? 5 : 0);
}

TEST_F(PlayerGate, Kind1111GivesTheConditionInOneCaseOfTen) {
    int conditions = 0, seeds = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        plat::Srand(seed);
        const bool want = plat::Rand() % 100 < 10;
        // Cleared for each seed, otherwise a condition from an earlier one would be counted again.
        me.m_nPendingCondition = 0;
        jObject_Effect* e = Shot(1111, 40, 1000, 500);
        plat::Srand(seed);
        Hits(e);
        EXPECT_EQ(me.m_nPendingCondition == 5, want) << seed;
        conditions += want;
        ++seeds;
        e->m_bActive = false;
    }
    // Makes sure both outcomes occurred among the 200 seeds, so the comparison in the loop has
    // tested each of them.
    EXPECT_GT(conditions, 0);
    EXPECT_LT(conditions, seeds);
}

TEST_F(PlayerGate, Kind1111EndsTheProcessingWhileTheLocalPlayerFishesOrIsBusy) {
    // One of the three states is set at a time, so each has to end the processing by itself.
    for (int which : {0, 1, 2}) {
        me.m_byFishingMode = which == 0;
        me.m_chFishingState = which == 1;
        me.m_byActivityState = which == 2;
        // Stands where the effect does. The hit count staying at 1 shows that the monster was not
        // hit either.
        jObject_Monster* m = Monster(0, 3, -100, 500);
        jObject_Effect* e = Shot(1111, 40, -100, 500);  // off the map: kept only by the early end
        Hits(e);
        EXPECT_TRUE(e->m_bActive) << which;
        EXPECT_EQ(e->m_byHitCount, 1) << which;
        EXPECT_EQ(me.m_nPendingDamage, 0);
        e->m_bActive = false;
        m->m_bActive = false;
    }
    // On theme 1961 the kind takes the general gate and leaves the map as any other.
    me.m_byFishingMode = 1;
    g_nTheme = 1961;
    jObject_Effect* e = Shot(1111, 40, -100, 500);
    Hits(e);
    EXPECT_FALSE(e->m_bActive);
}

TEST_F(PlayerGate, TheTargetKindDecidesWhoPasses) {
    // With combat on, target kinds 0, 1, 2 and 4 reach the player and 3, 5 and 9 do not. With it
    // off, even kinds 0 and 2 fail.
    struct Case {
        uint8_t targetKind;
        bool combat;
        bool hit;
    } cases[] = {{0, true, true},  {1, true, true},   {4, true, true},  {2, true, true},
                 {3, true, false}, {5, true, false},  {9, true, false}, {0, false, false},
                 {2, false, false}};
    for (const Case& c : cases) {
        PlayerCombat(c.combat);
        jObject_Effect* e = Shot(999);
        e->m_byTargetKind = c.targetKind;
        // Any kind other than 0 names the local player as its target, so a refusal comes from the
        // kind or the combat state and not from a wrong id.
        e->m_nTargetId = c.targetKind == 0 ? -1 : kMe;
        Hits(e);
        EXPECT_EQ(ListsPlayer(*e, kMe), c.hit) << int(c.targetKind) << " " << c.combat;
        e->m_bActive = false;
    }
}

TEST_F(PlayerGate, AProtectedLocalPlayerOrTheEventsBattleFormIsNotReached) {
    g_bMyPlayerProtected = 1;
    jObject_Effect* e = Shot(999);
    Hits(e);
    EXPECT_FALSE(ListsPlayer(*e, kMe));
    g_bMyPlayerProtected = 0;
    e->m_bActive = false;

    g_nTheme = 103;
    g_nStage = 12;
    g_WhisperOfMonster.m_nPhase = 3;
    me.m_WomForm.Set(6);
    // Sides 3 and 4 are spared and side 1 is still hit with the same form and phase, so the form
    // alone does not protect.
    for (uint8_t side : {3, 4, 1}) {
        me.m_byWomSide = side;
        jObject_Effect* f = Shot(999);
        Hits(f);
        EXPECT_EQ(ListsPlayer(*f, kMe), side == 1) << int(side);
        f->m_bActive = false;
    }
}
