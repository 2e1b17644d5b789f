// Touches of monsters: the local player's and the pet's eligibility, damage with its spread,
// guards, evasion, the dismount, and the touch report's cooldown.
#include "media/device/MediaFile.h"
#include "support/OwnPetRide.h"
#include "objects/MonsterFixture.h"

using monfix::MonsterWorld;

namespace {

// A 700 x 100 image whose body and attack boxes cover it all, so contact is decided by the
// distance alone.
std::unique_ptr<jSprite> WideSprite() {
    fixture::FrameRecord f;
    f.body = {{0, 0, 700, 100}};
    f.attack = {{0, 0, 700, 100}};
    f.hasImage = true;
    f.image = objfix::Solid16(700, 100, 0x801F);
    MediaFile file(fixture::WriteSprite("wide", "wide2", {f}), u"wide.spr");
    auto s = std::make_unique<jSprite>();
    s->Read(file, false);
    return s;
}

// The fixture puts an active, visible player at (1000, 1000) on a large map. Player and monster
// share one wide sprite, so a test chooses whether they meet by the monster's x offset.
class MonsterTouch : public MonsterWorld {
protected:
    void SetUp() override {
        MonsterWorld::SetUp();
        map.SetBounds({0, 0, 8000, 8000});
        world->m_pMap = &map;
        sprite = WideSprite();
        motion = objfix::MakeMotion({{"a", {objfix::LayerFrame(3, 0)}}});
        me.SetSprite(sprite.get());
        me.m_pMotion = motion.get();
        me.SetAction(0);
        me.m_bActive = me.m_bShow = true;
        me.SetPos(1000, 1000);
        g_pMyPlayer = &me;
    }
    void TearDown() override {
        // The map belongs to the fixture and the world merely points to it, so the pointer is
        // cleared before the base class tears the world down.
        world->m_pMap = nullptr;
        MonsterWorld::TearDown();
    }
    // Spawns a monster dx pixels beside the player at the same height, with the given touch power.
    // With m_bFlag4 cleared it stays at that height instead of falling. The server id 77 is what
    // the tests look for in m_nHitMonsterId and in the touch report.
    jObject_Monster* Toucher(int kind, double dx, uint16_t touch = 50) {
        jObject_Monster* m = Spawn(kind, 1000 + dx, 1000);
        m->SetSprite(sprite.get());
        m->m_bFlag4 = false;
        m->m_wTouchAttack = touch;
        m->m_nServerId = 77;
        return m;
    }
    jMap map;
    std::unique_ptr<jSprite> sprite;
    std::unique_ptr<jMotion> motion;
    // Members are destroyed in reverse order, so the player, declared last, goes before the sprite
    // and motion it points to.
    jObject_MyPlayer me;
};

}  // namespace

TEST_F(MonsterTouch, ThePlayerIsTouchedOnlyInsideTheDistanceAndOpacity) {
    // The distance must be below 300 on either side: 299.9 touches, 300 does not. Opacity must be
    // at least 250, except for the four kinds 1007801, 1007802, 1060007 and 1013501, which touch
    // at 249.9 too. Kind 1000033 does not touch even when near and opaque.
    const struct {
        int kind;
        double dx;
        float alpha;
        bool touches;
    } cases[] = {
        {1000001, 300.0, 255.0f, false}, {1000001, 299.9, 255.0f, true}, {1000001, -300.0, 255.0f, false},
        {1000001, 100.0, 250.0f, true},  {1000001, 100.0, 249.9f, false}, {1007801, 100.0, 249.9f, true},
        {1007802, 100.0, 249.9f, true},  {1060007, 100.0, 249.9f, true},  {1013501, 100.0, 249.9f, true},
        {1000033, 100.0, 255.0f, false},
    };
    for (const auto& c : cases) {
        me.SetKnockBack(0);
        me.m_nHitMonsterId = -1;
        jObject_Monster* m = Toucher(c.kind, c.dx);
        m->m_fAlpha = c.alpha;
        m->UpdateAction();
        // Any value but 0 counts as a touch, because an evaded or missed one writes -1 and a
        // landed one writes its damage.
        EXPECT_EQ(me.GetKnockBack() != 0, c.touches) << c.kind << " " << c.dx << " " << c.alpha;
        if (c.touches) { EXPECT_EQ(me.m_nHitMonsterId, 77); }
        m->Reset();
    }
}

TEST_F(MonsterTouch, ThePetIsNeverTouchedBelowFullOpacity) {
    jObject_PET* pet = world->GetPet(0);
    pet->SetSprite(sprite.get());
    pet->m_pMotion = motion.get();
    pet->SetAction(0);
    pet->m_bActive = pet->m_bShow = true;
    pet->m_cMode.Set(3);  // only a guarding pet can be touched
    pet->SetPos(1000, 1000);
    // With the player inactive, the pet is the one left for the monster to touch.
    me.m_bActive = false;
    pet->m_nStatN.Set(0);
    for (float alpha : {249.9f, 250.0f}) {
        pet->m_nDamage.Set(0);
        // Kind 1007801 touches the player at 249.9, so using it here shows that its exception does
        // not extend to the pet.
        jObject_Monster* m = Toucher(1007801, 100.0);
        m->m_fAlpha = alpha;
        m->UpdateAction();
        // At 250 the power of 50 arrives with a spread of a tenth either way, 45 to 55.
        if (alpha < 250.0f)
            EXPECT_EQ(pet->m_nDamage.Get(), 0);
        else
            EXPECT_TRUE(pet->m_nDamage.Get() >= 45 && pet->m_nDamage.Get() <= 55) << pet->m_nDamage.Get();
        m->Reset();
    }
}

TEST_F(MonsterTouch, APowerEqualToTheDefenceTossesACoin) {
    // Power 50 against defence 50 leaves no difference to deal, and the outcome is either a miss,
    // -1, or a token damage of 1.
    g_MyInfoState.m_nDefence = 50;
    bool miss = false, token = false;
    for (uint32_t seed = 1; seed < 40; ++seed) {
        // Fixed seeds make the run repeatable, and 39 of them are enough for both outcomes to turn
        // up.
        plat::Srand(seed);
        me.SetKnockBack(0);
        jObject_Monster* m = Toucher(1000001, 100.0, 50);
        m->UpdateAction();
        EXPECT_TRUE(me.GetKnockBack() == -1 || me.GetKnockBack() == 1) << me.GetKnockBack();
        miss |= me.GetKnockBack() == -1;
        token |= me.GetKnockBack() == 1;
        m->Reset();
    }
    EXPECT_TRUE(miss);
    EXPECT_TRUE(token);
}

TEST_F(MonsterTouch, TheBuff92006TakesAFifthOffABodyTouch) {
    g_nSeanceBonusSkill = 92006;
    int lo = 1000, hi = 0;
    for (uint32_t seed = 1; seed < 200; ++seed) {
        plat::Srand(seed);
        jObject_Monster* m = Toucher(1000001, 100.0, 100);
        m->UpdateAction();
        lo = std::min(lo, me.GetKnockBack());
        hi = std::max(hi, me.GetKnockBack());
        m->Reset();
    }
    // A fifth off 100 leaves 80, and a tenth either way gives 72 to 88. Without the reduction the
    // same spread would give 90 to 110.
    EXPECT_GE(lo, 72);
    EXPECT_LE(hi, 88);
    // The extremes must also come near both ends, which a constant 80 would not do.
    EXPECT_LT(lo, 76);
    EXPECT_GT(hi, 84);
}

TEST_F(MonsterTouch, ABodyTouchCostsItsDamageOnceThePlayersUpdateReportsIt) {
    struct Case {
        int evasion;
        uint16_t power;
        bool hurts;
    } cases[] = {{0, 300, true}, {100, 300, false}};
    for (uint32_t seed = 1; seed < 6; ++seed)
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " evasion " << c.evasion);
            plat::Srand(seed);
            g_MyInfoState.m_nEvasion = c.evasion;
            // 5000 is far above what a power of 300 can take, so the subtraction cannot run into
            // the floor at 0.
            g_MyInfoState.m_nHP = 5000;
            me.SetKnockBack(0);
            me.SetCountdown(0);
            jObject_Monster* m = Toucher(1000001, 100.0, c.power);
            m->UpdateAction();
            // The touch leaves its result in the knock-back value; the HP is taken later, when
            // ReportChange passes the pending damage on.
            const int v = me.GetKnockBack();
            if (c.hurts) {
                EXPECT_GE(v, 1);
            } else {
                EXPECT_EQ(v, -1);
            }
            EXPECT_EQ(g_MyInfoState.m_nHP, 5000) << "nothing is taken before the update";
            // Each step makes one report; the direction turned to the monster goes first.
            for (int i = 0; i < 8 && me.m_nSeenPendingDamage != me.m_nPendingDamage; ++i) me.ReportChange();
            EXPECT_EQ(me.m_nSeenPendingDamage, v) << "the touch was reported";
            // A miss is reported as well, as -1, so the HP must be checked apart: subtracting it
            // blindly would give 5001.
            EXPECT_EQ(g_MyInfoState.m_nHP, c.hurts ? 5000 - v : 5000);
            m->Reset();
        }
    g_MyInfoState.m_nEvasion = 0;
}

TEST_F(MonsterTouch, AnEvadedTouchTurnsThePlayerButInflictsNothing) {
    g_MyInfoState.m_nEvasion = 100;
    me.SetDirection(-1);
    jObject_Monster* m = Toucher(1000001, 100.0, 500);
    // In a touch that lands, attribute 5 can become a pending condition of 5, as the next test
    // shows, so 0 afterwards means that evasion came first.
    m->m_nAttackAttr = 5;
    m->m_nLevel = 90;
    // 2 is the state a blocked touch leaves behind; starting from it proves that the evaded touch
    // resets it to 0.
    me.m_nHitState = 2;
    m->UpdateAction();
    EXPECT_EQ(me.GetKnockBack(), -1);
    EXPECT_EQ(me.m_nHitMonsterId, -1);
    EXPECT_EQ(me.m_nPendingCondition, 0);
    EXPECT_EQ(me.m_nHitState, 0);
    EXPECT_EQ(me.GetDirection(), 1);  // toward the monster on its right
}

TEST_F(MonsterTouch, TheTenMinuteEffectKeepsTheBodyTouchsAilmentOff) {
    for (uint8_t effect : {0, 1}) {
        SCOPED_TRACE(int(effect));
        g_MyInfoState.m_bLongBuff = effect;
        me.m_nPendingCondition = 0;
        jObject_Monster* m = Toucher(1000001, 100.0, 500);
        m->m_nAttackAttr = 5;
        m->m_nLevel = 250;  // far above the player: the ailment's roll always hits
        m->UpdateAction();
        // The effect holds back the ailment alone; the damage still lands in both cases.
        EXPECT_GT(me.GetKnockBack(), 0);
        EXPECT_EQ(me.m_nPendingCondition, effect ? 0 : 5);
        m->Reset();
    }
    g_MyInfoState.m_bLongBuff = 0;
}

TEST_F(MonsterTouch, AGuardedTouchBlocksWithoutTurning) {
    me.m_nHitState = 1;
    me.SetDirection(1);  // the monster is on its right: it faces it
    g_MyInfoState.m_nDefence = 50;
    jObject_Monster* m = Toucher(1000001, 100.0, 50);
    m->UpdateAction();
    // A guard turns state 1 into 2 and puts the result into m_nHitDamage, leaving the knock-back
    // at 0. Equal power and defence give 0 here, without the coin toss of an unguarded touch.
    EXPECT_EQ(me.m_nHitState, 2);
    EXPECT_EQ(me.m_nHitDamage, 0);  // power equal to the defence
    EXPECT_EQ(me.GetKnockBack(), 0);
    EXPECT_EQ(me.GetDirection(), 1);
}

TEST_F(MonsterTouch, ThePlayerDismountsBeforeTheRouteDecides) {
    fixture::RideOwnPet(true);
    // Mounting may have sent reports of its own, so the list is emptied to leave just what the
    // touch sends.
    g_FieldServer.m_Sent.clear();
    me.m_nBusyValue = 1;  // the route then does nothing
    jObject_Monster* m = Toucher(1000001, 100.0);
    m->UpdateAction();
    // The ride switch, asked to take the player off, reports the pet state with 0.
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    const std::vector<uint8_t>& r = g_FieldServer.m_Sent[0];
    ASSERT_EQ(r.size(), 16u);
    // Fields are put together from bytes, lowest first: the report's type at 2 and the pet state
    // at 12.
    EXPECT_EQ(r[2] | r[3] << 8, 314);
    EXPECT_EQ(r[12] | r[13] << 8 | r[14] << 16 | r[15] << 24, 0);
    // No knock-back shows that the route did nothing, although the dismount had already been sent.
    EXPECT_EQ(me.GetKnockBack(), 0);
}

TEST_F(MonsterTouch, AnEngagedPlayerStopsThePerFrameFunction) {
    // An engage id other than -1 makes UpdateAction return false; putting it back to -1 lets the
    // same monster run again.
    me.m_nEngageId = 5;
    jObject_Monster* m = Toucher(1000001, 100.0);
    EXPECT_FALSE(m->UpdateAction());
    me.m_nEngageId = -1;
    EXPECT_TRUE(m->UpdateAction());
}

TEST_F(MonsterTouch, TheDeveloperFlagAloneGrantsNoImmunity) {
    g_bDeveloperGuard = 1;
    jObject_Monster* m = Toucher(1000001, 100.0, 100);
    m->UpdateAction();
    EXPECT_GT(me.GetKnockBack(), 0);
}

TEST_F(MonsterTouch, OneTouchReportGoesOutPer40Steps) {
    jObject_Monster* a = Toucher(1000001, 100.0);
    // This flag sends the touch to the server as a report instead of resolving it on the spot.
    a->m_bReportTouch = true;
    a->m_wSpawnNo = 9;
    jObject_Monster* b = Toucher(1000002, -100.0);
    b->m_bReportTouch = true;
    a->UpdateAction();
    // The second monster is near enough too, but the cooldown is one global for all monsters, and
    // the first report has just set it to 40.
    b->UpdateAction();
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    EXPECT_EQ(g_nTouchReportCooldown, 40);
    EXPECT_EQ(me.GetKnockBack(), 0);  // reported, not resolved
    const std::vector<uint8_t>& r = g_FieldServer.m_Sent[0];
    ASSERT_EQ(r.size(), 52u);
    EXPECT_EQ(r[2] | r[3] << 8, 69);
    EXPECT_EQ(int16_t(r[12] | r[13] << 8), 3);   // the player index
    EXPECT_EQ(int16_t(r[14] | r[15] << 8), 77);  // the monster
    EXPECT_EQ(r[16] | r[17] << 8, 9);
    // The monster stands at 1000 + 100 = 1100 and the report adds another 100 in its facing
    // direction.
    EXPECT_EQ(int16_t(r[24] | r[25] << 8), 1200);  // facing +1: the monster's x + 100
}
