// The monster's records, its per-step update (fade, frame pin, status timer, health frames) and
// the action-state machine's handlers.
#include "objects/MonsterFixture.h"

using monfix::F;
using monfix::MonsterWorld;

namespace {

// Copies a whole record into a vector so that a test can compare every byte, including those no
// field check would reach. R must offer Data() and a constant kSize.
template <typename R>
std::vector<uint8_t> Bytes(const R& r) {
    return std::vector<uint8_t>(r.Data(), r.Data() + R::kSize);
}

}  // namespace

TEST(MonsterRecords, TheInitialisersWriteTheirHeadersAndDefaults) {
    PKT_MONSTER_ACTION hit;
    hit.Init();
    const std::vector<uint8_t> head = {0x05, 0x01, 0x38, 0x00, 0x60, 0x00, 0x9D, 0x01};
    EXPECT_EQ(std::vector<uint8_t>(hit.Data(), hit.Data() + 8), head);
    // Unset indices and ids start at -1 rather than 0, so these offsets are checked one by one
    // against the zeros around them.
    EXPECT_EQ(hit.Get<int8_t>(12), -1);
    EXPECT_EQ(hit.Get<int32_t>(16), -1);
    EXPECT_EQ(hit.Get<uint8_t>(24), 1);
    EXPECT_EQ(hit.Get<int32_t>(64), -1);
    EXPECT_EQ(hit.Get<int32_t>(52), 0);
    EXPECT_EQ(hit.Get<float>(28), 0.0f);

    MonsterEventRecord ev;
    ev.Init();
    EXPECT_EQ(Bytes(ev), (std::vector<uint8_t>{0x05, 0x01, 0xB2, 0x02, 0x14, 0x00, 0xCB, 0x03, 0, 0, 0, 0, 0, 0, 0, 0,
                                               0, 0, 0, 0}));

    PKT_MONSTER_HIT touch;
    touch.Init();
    EXPECT_EQ(std::vector<uint8_t>(touch.Data(), touch.Data() + 8),
              (std::vector<uint8_t>{0x05, 0x01, 0x45, 0x00, 0x34, 0x00, 0x7E, 0x01}));
    // The same offset is read as a signed 16-bit player index in the touch report test, where
    // 0xFFFF would be -1, so an unfilled record names no player.
    EXPECT_EQ(touch.Get<uint16_t>(12), 0xFFFF);
    EXPECT_EQ(touch.Get<uint32_t>(36), 0xFFFFFFFFu);
    EXPECT_EQ(touch.Get<int16_t>(14), 0);

    PKT_OBJECT_PLACE drop;
    drop.Init();
    EXPECT_EQ(Bytes(drop), (std::vector<uint8_t>{0x05, 0x01, 0x42, 0x01, 0x18, 0x00, 0x5F, 0x02, 0, 0, 0, 0, 0xFF,
                                                 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(MonsterWorld, ResetDeletesBothAttachedEffectsAndKeepsTheMaximum) {
    jObject_Monster* m = Spawn(1000001, 100, 100);
    m->m_nMaxHP = 500;
    // The monster owns its effects once they are attached: the test does not delete them, Reset
    // does. Reset must also null the pointers, or the second call below would delete them twice.
    m->m_pAttached = new jObject_Effect();
    m->SetAttached2(new jObject_Effect());
    m->Reset();
    EXPECT_EQ(m->m_pAttached, nullptr);
    EXPECT_EQ(m->GetAttached2(), nullptr);
    EXPECT_EQ(m->m_nMaxHP, 500);
    EXPECT_EQ(m->m_nAttackPattern, -1);
    EXPECT_EQ(m->m_nTeam, -1);
    EXPECT_EQ(m->m_nMark, 255);
    m->Reset();  // nothing left to delete
    EXPECT_EQ(m->m_pAttached, nullptr);
}

TEST_F(MonsterWorld, GetAlphaIsLimitedTo255) {
    jObject_Monster* m = Spawn(1000001, 100, 100);
    for (float a : {0.0f, 128.5f, 255.0f}) {
        m->m_fAlpha = a;
        EXPECT_EQ(m->GetAlpha(), a);
    }
    // The cap applies to what the getter returns; 128.5 passes unrounded and anything above 255
    // comes back as 255.
    m->m_fAlpha = 300.0f;
    EXPECT_EQ(m->GetAlpha(), 255.0f);
}

TEST_F(MonsterWorld, AMissingFrameTakesTheIdleActionAndNothingElse) {
    for (int kind : {1000001, 1000037}) {
        // The motion has three actions of one frame each, so frame 5 does not exist in action 1.
        jObject_Monster* m = Spawn(kind, 100, 100, 100, {{F{}}, {F{}}, {F{}}});
        m->m_nIdleAction = 2;
        m->m_nAction = 1;
        m->m_nFrame = 5;  // no such frame
        // The fade and the countdown are armed to show that Update returns before them: had it
        // gone on, the alpha would drop to 250 and the countdown to 3.
        m->m_bFading = true;
        m->m_fFadeStep = -5.0f;
        m->m_nCountdown = 4;
        const int tick = m->m_nActionTick;
        EXPECT_FALSE(m->Update());
        // Kind 1000037 falls back to its stored idle action, the other kind to action 0.
        EXPECT_EQ(m->GetAction(), kind == 1000037 ? 2 : 0) << kind;
        EXPECT_EQ(m->m_fAlpha, 255.0f);
        EXPECT_EQ(m->m_nCountdown, 4);
        EXPECT_EQ(m->m_nActionTick, tick);
    }
}

TEST_F(MonsterWorld, AFadeOutFreesTheSlotAndAFadeInStopsAt255) {
    jObject_Monster* out = Spawn(1000001, 100, 100);
    out->m_bFlag4 = false;
    out->m_bFading = true;
    out->m_fFadeStep = -5.0f;
    out->m_fAlpha = 10.0f;
    // The first update takes the alpha from 10 to 5 and the monster lives on; the second reaches
    // 0, and that is what clears both m_bActive and m_bShow.
    out->Update();
    EXPECT_TRUE(out->m_bActive);
    out->Update();
    EXPECT_FALSE(out->m_bActive);
    EXPECT_FALSE(out->m_bShow);
    EXPECT_EQ(out->m_fAlpha, 0.0f);

    jObject_Monster* in = Spawn(1000001, 300, 100, 101);
    in->m_bFlag4 = false;
    in->m_fAlpha = 0.0f;
    in->m_bFading = true;
    in->m_fFadeStep = 5.0f;
    // 50 steps of 5 give 250, so the fade is still running; the 51st reaches 255 and ends it.
    for (int i = 1; i <= 50; ++i) in->Update();
    EXPECT_TRUE(in->m_bFading);
    EXPECT_EQ(in->m_fAlpha, 250.0f);
    in->Update();
    EXPECT_FALSE(in->m_bFading);
    EXPECT_EQ(in->m_fAlpha, 255.0f);
}

TEST_F(MonsterWorld, Status5PinsFrame2AndKeepsTheFrameState) {
    jObject_Monster* m = Spawn(1000001, 100, 100);
    m->m_bFlag4 = false;
    m->m_nStatus = 5;
    // 100 is well beyond the ten updates below, so the status cannot run out during the test.
    m->m_nStatusTime = 100;
    m->m_bFrameChanged = true;
    m->m_nCountdown = 3;
    for (int i = 0; i < 10; ++i) {
        m->Update();
        EXPECT_EQ(m->GetFrame(), 2);
        EXPECT_TRUE(m->m_bFrameChanged);
    }
    // The pin stops the frame alone. The countdown still goes from 3 to 0 and stays there, and the
    // action tick counts all ten updates.
    EXPECT_EQ(m->m_nCountdown, 0);
    EXPECT_EQ(m->m_nActionTick, 10);
}

TEST_F(MonsterWorld, SlowStatusesRunOutTwiceAsFastOnFliersAndRestoreTheRate) {
    for (int moveType : {3, 0}) {
        jObject_Monster* m = Spawn(1000001, 100, 100);
        m->m_bFlag4 = false;
        m->m_nMoveType = static_cast<uint8_t>(moveType);
        m->m_nStatus = 8;
        m->m_nStatusTime = 10;
        m->m_nVelDivisor = 200;
        m->m_pAttached = new jObject_Effect();
        m->m_pAttached->m_bActive = true;
        // Move type 3 loses two units of status time per update, so 10 units last 5 updates
        // instead of 10.
        const int expected = moveType == 3 ? 5 : 10;
        int n = 0;
        // The limit of 20 ends the loop if the status does not expire, and the count then fails
        // the check.
        while (m->m_nStatus != 0 && n < 20) {
            m->Update();
            ++n;
        }
        EXPECT_EQ(n, expected) << moveType;
        // The end of the status must put the divisor back to 100, or the monster would keep its
        // slowed speed.
        EXPECT_EQ(m->m_nVelDivisor, 100);
        m->Reset();
    }
}

TEST_F(MonsterWorld, Kind1000033ShowsItsHealthInTheSharedMotion) {
    const struct {
        int hp;
        int16_t sprite, offset;
    } cases[] = {{30, 2, -201}, {31, 1, -228}, {60, 1, -228}, {61, 0, -255}};
    // The steps are at 30 and 60 percent, both inclusive: 30 of 100 shows sprite 2, 31 to 60
    // sprite 1, and 61 upwards sprite 0. The sprite index and offset are written into the motion's
    // own frames, so whatever else uses that motion shows them too.
    for (const auto& c : cases) {
        jObject_Monster* m = Spawn(1000033, 100, 100);
        m->m_bFlag4 = false;
        m->m_nMaxHP = 100;
        m->m_nHP = c.hp;
        m->Update();
        for (int action : {0, 3}) {
            const jMotionFrame* f = m->m_pMotion->GetAction(action)->GetFrame(0);
            EXPECT_EQ(f->sSprite0, c.sprite) << c.hp;
            EXPECT_EQ(f->sY0, c.offset) << c.hp;
        }
        // Action 1 is left alone; the health goes into the first frames of actions 0 and 3.
        EXPECT_EQ(m->m_pMotion->GetAction(1)->GetFrame(0)->sY0, 0);
        m->Reset();
    }
    // A maximum of 0 counts as unhurt.
    jObject_Monster* m = Spawn(1000033, 100, 100);
    m->m_bFlag4 = false;
    // A percentage of 0 would mean a division by zero, and an HP of 0 by itself would pick sprite
    // 2, so this case needs its own answer.
    m->m_nMaxHP = 0;
    m->m_nHP = 0;
    m->Update();
    EXPECT_EQ(m->m_pMotion->GetAction(0)->GetFrame(0)->sSprite0, 0);
}

TEST_F(MonsterWorld, NothingRunsWhileLeavingTheWorld) {
    // Id -5 would start walking in its first update, so an action still at 0 shows that the step
    // stopped before the state machine.
    jObject_Monster* m = Spawn(1000001, 100, 100, -5);
    g_bLeaving = true;
    EXPECT_FALSE(m->UpdateAction());
    EXPECT_EQ(m->m_nActionTick, 0);
    EXPECT_EQ(m->GetAction(), 0);
    // The flag is a global; clearing it both lets this monster run and keeps later tests
    // unaffected.
    g_bLeaving = false;
    EXPECT_TRUE(m->UpdateAction());
    EXPECT_EQ(m->m_nActionTick, 1);
}

TEST_F(MonsterWorld, ClientSideMonstersStartWalking) {
    // Ids from -9 to -2 walk off at speed 2 in the first update. The neighbours -1 and -10 mark
    // both ends of the range, and a positive id waits as well.
    const struct {
        int id;
        bool walks;
    } cases[] = {{-5, true}, {-2, true}, {-9, true}, {-1, false}, {-10, false}, {100, false}};
    for (const auto& c : cases) {
        jObject_Monster* m = Spawn(1000001, 300, 100, c.id);
        m->m_bFlag4 = false;
        m->UpdateAction();
        EXPECT_EQ(m->GetAction() == 1, c.walks) << c.id;
        EXPECT_EQ(m->m_fSpeed, c.walks ? 2.0f : 0.0f) << c.id;
        m->Reset();
    }
}

TEST_F(MonsterWorld, AnAttackEndsInItsTwelfthUpdateAndClearsTheTarget) {
    jObject_Monster* m = Spawn(1000001, 300, 100);
    m->m_bFlag4 = false;
    m->ChangeAction(2);
    m->m_nAttackNo = 1;
    m->m_nTargetIndex = 4;
    // Eleven updates must stay in action 2. The twelfth returns to 0 and clears the attack number,
    // the target and the tick together, so that the next action starts from nothing.
    for (int i = 1; i <= 11; ++i) {
        m->Update();
        ASSERT_EQ(m->GetAction(), 2) << i;
    }
    m->Update();
    EXPECT_EQ(m->GetAction(), 0);
    EXPECT_EQ(m->m_nAttackNo, 0);
    EXPECT_EQ(m->m_nTargetIndex, -1);
    EXPECT_EQ(m->m_nActionTick, 0);
}

TEST_F(MonsterWorld, AKnockBackSlidesAndEndsOnTheFourthUpdate) {
    jObject_Monster* m = Spawn(1000001, 300, 100);
    m->m_bFlag4 = false;
    m->ChangeAction(3);
    m->m_nDamage = 10;
    m->m_bHit = true;
    m->m_fAccel = 1.0f;
    // Every update takes 0.3 off, starting from the acceleration: 1.0 becomes 0.7, 0.4, 0.1. The
    // fourth would give -0.2, so the speed is held at 0 and the hit, its damage and the action end
    // with it.
    const float speeds[] = {0.7f, 0.4f, 0.1f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        m->UpdateAction();
        EXPECT_FLOAT_EQ(m->m_fSpeed, speeds[i]) << i;
        EXPECT_EQ(m->m_bHit, i < 3) << i;
    }
    EXPECT_EQ(m->m_nDamage, 0);
    EXPECT_EQ(m->GetAction(), 0);
}

TEST_F(MonsterWorld, TheSlowBossStaysOpaqueThenFadesOver255Updates) {
    jObject_Monster* m = Spawn(1007002, 300, 100);
    m->m_bFlag4 = false;
    g_nBossFadeDelay = 100;
    m->ChangeAction(4);
    m->m_nDeath = 50;
    int opaque = 0;
    while (m->m_bActive && m->m_fAlpha == 255.0f && opaque < 500) {
        m->Update();
        ++opaque;
    }
    // 100 updates waiting, then the first step of -1 in the update after.
    EXPECT_EQ(opaque, 102);
    // The update that ended the first loop has already taken the alpha to 254, so the count starts
    // at 1. It reaches 255 when the alpha is 0 and the slot is freed.
    int fading = 1;
    while (m->m_bActive && fading < 1000) {
        m->Update();
        ++fading;
    }
    EXPECT_EQ(fading, 255);
    EXPECT_FALSE(m->m_bActive);
}

TEST_F(MonsterWorld, JumpingWithAPendingAttackEndsInTheFall) {
    jObject_Monster* m = Spawn(1000001, 300, 100);
    m->m_bFlag4 = false;
    m->ChangeAction(5);
    // m_fMaxSpeed carries the vertical speed here. At 0 the jump is at its top and turns into the
    // fall, action 6; the pending attack does not start yet.
    m->m_fMaxSpeed = 0.0f;
    m->m_nAttackNo = 1;
    m->UpdateAction();
    EXPECT_EQ(m->GetAction(), 6);
    // With a downward speed of 3 the fall takes up the waiting attack and goes to action 2.
    m->m_fMaxSpeed = 3.0f;
    m->UpdateAction();
    EXPECT_EQ(m->GetAction(), 2);
}
