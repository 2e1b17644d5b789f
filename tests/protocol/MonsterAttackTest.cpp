// Attack starts (kinds 3, 11, 14-21) from the loopback field server: the action and attack number
// by monster kind, the developer lines, the spin, the charge effects cancelled; and the attack
// and death sound tables by kind.
#include "MonsterActionFixture.h"

#include "media/PackLookup.h"

namespace {

using namespace monfix;
using monster_action::FindAttackSound;
using monster_action::FindDeathSound;
using monster_action::MonsterSound;

class MonsterAttacks : public MonsterActionSession {
protected:
    // Builds an attack record that leaves the monster where it is, by sending back its own x and
    // the floor's y. The value 4242 at byte 44 is what the monster should hold as its attack
    // pattern afterwards.
    PKT_MONSTER_ACTION Attack(int kind, int slot, uint8_t variant = 0, int8_t attackNo = 0) {
        PKT_MONSTER_ACTION r = Record(kind, IdOf(slot));
        r.Set<uint8_t>(41, variant);
        r.Set<int8_t>(40, attackNo);
        r.Set<int32_t>(44, 4242);
        r.Set<int16_t>(32, static_cast<int16_t>(Slot(slot).GetX()));
        r.Set<int16_t>(34, static_cast<int16_t>(kFloorY));
        return r;
    }
};

TEST_F(MonsterAttacks, AnOrdinaryMonsterPlaysItsFirstOrSecondBasicAttack) {
    struct Case {
        int kind;
        uint8_t variant;
        int action, attackNo;
    } const cases[] = {{3, 0, 2, 1}, {3, 1, 2, 1}, {3, 2, 7, 2}, {3, 9, 2, 1}, {11, 2, 7, 2}, {17, 0, 2, 1}};
    for (const Case& c : cases) {
        // Set again for each row, so that each record has to clear them itself.
        Slot(3).m_bHit = true;
        Slot(3).m_fAccel = 5.0f;
        Send(Attack(c.kind, 3, c.variant));
        EXPECT_EQ(Slot(3).GetAction(), c.action) << c.kind << " " << int(c.variant);
        EXPECT_EQ(Slot(3).m_nAttackNo, c.attackNo) << c.kind << " " << int(c.variant);
        EXPECT_EQ(Slot(3).m_nAttackPattern, 4242);
        EXPECT_FALSE(Slot(3).m_bHit);
        EXPECT_EQ(Slot(3).m_fAccel, 0.0f);
    }
}

TEST_F(MonsterAttacks, MultiAttackMonstersAndTheRotatingBoss) {
    // The developer lines need this grade as well as the flag below. The end of the test changes
    // only the grade to show that the lines stop.
    g_nAccountGrade = 1;
    g_bDevMsg.Set(true);
    Slot(4).m_nKind = 1010001;
    // Action 1 is put in place first, so that an action left alone differs from one set to 0 or 2.
    Slot(4).ChangeAction(1);
    // A basic attack record leaves the action and the byte-40 number, with the line.
    Send(Attack(11, 4, 0, 2));
    EXPECT_EQ(Slot(4).GetAction(), 1);
    EXPECT_EQ(Slot(4).m_nAttackNo, 2);
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines().back(), u"[GM]mi->msg : 11[개발자]");
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i] && std::u16string(g_SystemMsg.GetText(i)) == u"[GM]mi->msg : 11[개발자]") {
            // The mask drops the top byte, so only the three colour bytes are compared.
            EXPECT_EQ(g_SystemMsg.GetColor(i) & 0xFFFFFF, 0xFA3232u);
        }
    // Kinds 14-21 are the special attacks 3-10 on actions 11-18 (the art has actions 0-10).
    Send(Attack(16, 4));
    // The attack number is the record kind less 11, so 16 gives 5. The action is not checked,
    // because 16 stands for action 13 and the art ends at 10.
    EXPECT_EQ(Slot(4).m_nAttackNo, 5);
    EXPECT_EQ(Lines().back(), u"[GM]mi->msg : 16[개발자]");

    Slot(5).m_nKind = 1013003;
    struct Case {
        int kind, spin;
    } const spins[] = {{14, 6}, {15, 6}, {16, 0}, {17, 2}, {18, 0}, {19, 2}, {20, 2}, {21, 2}};
    for (const Case& c : spins) {
        // No row expects -5, so a kind that should set the step to 0 cannot pass by leaving it
        // alone.
        g_nSpinStep = -5;
        Send(Attack(c.kind, 5));
        EXPECT_EQ(g_nSpinStep, c.spin) << c.kind;
        EXPECT_EQ(Slot(5).m_nAttackNo, c.kind - 11) << c.kind;
    }
    EXPECT_EQ(Lines().back(), u"[GM]MSG_TECH : 21[개발자]");

    // Kind 1013004 and the kinds of the fourth row act on a basic attack record only.
    Slot(6).m_nKind = 1013004;
    Slot(7).m_nKind = 1060041;
    g_nSpinStep = 4;
    // Neither record has an effect: kind 11 does nothing for 1013004 and kind 15 nothing for
    // 1060041. Both monsters stay at action 0 and the spin step stays 4.
    Send({Attack(11, 6), Attack(15, 7)});
    EXPECT_EQ(Slot(6).GetAction(), 0);
    EXPECT_EQ(Slot(7).GetAction(), 0);
    EXPECT_EQ(g_nSpinStep, 4);
    // Variant 2 would give an ordinary monster action 7 and attack 2. This kind plays action 2 and
    // attack 1 all the same.
    Send(Attack(3, 6, 2));
    EXPECT_EQ(Slot(6).GetAction(), 2);
    EXPECT_EQ(Slot(6).m_nAttackNo, 1);
    EXPECT_EQ(g_nSpinStep, 4) << "unchanged by 1013004";
    // The same record kind sets the spin step to 0 for 1060041, though it left it at 4 for
    // 1013004.
    Send(Attack(3, 7));
    EXPECT_EQ(g_nSpinStep, 0);
    // Grades other than 1 and 2 see no line.
    g_nAccountGrade = 3;
    const size_t before = Lines().size();
    Send(Attack(16, 4));
    EXPECT_EQ(Lines().size(), before);
}

TEST_F(MonsterAttacks, AnAttackEndsTheMonstersOwnChargeEffects) {
    // Spawns an effect owned by the given monster id. The timer starts at 30, so its reset to 0
    // can be seen. EXPECT_NE does not stop the lambda, hence the second check for null.
    auto charge = [&](int kind, int32_t owner) {
        jObject_Effect* e = g_MyStage.SpawnEffect(GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, 10, 10, 0, 1);
        EXPECT_NE(e, nullptr);
        if (e) e->m_nServerId = owner, e->Timer() = 30;
        return e;
    };
    // An effect ends only if both its kind and its owner match. The first two differ in kind and
    // both end, the third belongs to slot 9, and the fourth is of a kind that is not a charge.
    jObject_Effect* own = charge(3435, IdOf(8));
    jObject_Effect* ownLate = charge(6485, IdOf(8));
    jObject_Effect* otherOwner = charge(3435, IdOf(9));
    jObject_Effect* notCharge = charge(3438, IdOf(8));
    ASSERT_TRUE(own && ownLate && otherOwner && notCharge);
    Send(Attack(3, 8));
    EXPECT_FALSE(own->m_bActive);
    EXPECT_EQ(own->Timer(), 0);
    EXPECT_FALSE(ownLate->m_bActive);
    EXPECT_TRUE(otherOwner->m_bActive);
    EXPECT_TRUE(notCharge->m_bActive);
}

// The attack sounds through a headless mixer: the everywhere sound of kind 1013004 starts once
// out of view and twice in view; an ordinary kind's row plays only in view.
TEST_F(MonsterAttacks, InViewTheRowsSoundPlaysOutOfViewOnlyTheEverywhereSound) {
    // The first file belongs to kind 1013004 and sound slot 1101, the second to kind 1000301 and
    // sound slot 200.
    ScopedMixer mixer({"sound/Mob_Effect/130_3_Attack1.wav", "sound/Mob_Effect/03_Attack.wav"});
    ASSERT_TRUE(mixer.Ready());
    Slot(10).m_nKind = 1013004;
    Slot(11).m_nKind = 1000301;
    // Kind 1013004 keeps its place whatever the record says; the other is put far off the view.
    Slot(10).SetPos(6000, kFloorY);
    PKT_MONSTER_ACTION far = Attack(3, 11);
    far.Set<int16_t>(32, 6000);
    Send({Attack(3, 10), far});
    ASSERT_FALSE(monster_action::InView(Slot(10)));
    EXPECT_TRUE(mixer.Loaded(1101));
    EXPECT_EQ(mixer.Playing(), 1);
    // The ordinary row is not even loaded while its monster is out of view.
    EXPECT_FALSE(mixer.Loaded(200));
    Slot(10).SetPos(300, kFloorY);
    PKT_MONSTER_ACTION near = Attack(3, 11);
    near.Set<int16_t>(32, 400);
    Send({Attack(3, 10), near});
    ASSERT_TRUE(monster_action::InView(Slot(10)));
    EXPECT_TRUE(mixer.Loaded(200));
    // The total includes the voice started out of view: 1 from the first delivery, then 2 for kind
    // 1013004 and 1 for the ordinary monster.
    EXPECT_EQ(mixer.Playing(), 1 + 2 + 1);
}

std::u16string Mob(const char16_t* file) { return std::u16string(u"sound/Mob_Effect/") + file; }

TEST(MonsterSounds, AttackRowsByKindAndAttackNumber) {
    // Attack numbers need not match the file's number: for 1010001 attack 3 plays Attack1, and for
    // 1015003 attack 9 plays Attack7, six slots further on. A kind may have gaps, as 1013003 has
    // at attack 5, and one file may sit in two slots, as 53_Attack.wav does in 253 and 1029.
    // Attack numbers 0 and 11 find nothing.
    struct Case {
        int32_t kind;
        int attackNo;
        int slot;  // 0: none
        const char16_t* file;
    } const cases[] = {
        {1000301, 1, 200, u"03_Attack.wav"},       {1000301, 7, 200, u"03_Attack.wav"},
        {1000028, 2, 212, u"30_Attack.wav"},       {1003001, 1, 212, u"30_Attack.wav"},
        {1001101, 1, 1027, u"41_Attack1.wav"},     {1001101, 2, 1028, u"41_Attack2.wav"},
        {1004111, 2, 1028, u"41_Attack2.wav"},     {1001101, 3, 0, nullptr},
        {1006005, 1, 791, u"60_attack3.wav"},      {1006005, 2, 791, u"60_attack3.wav"},
        {1005803, 1, 1113, u"58_3_Attack1.wav"},   {1005803, 6, 1114, u"58_3_Attack2.wav"},
        {1005301, 1, 253, u"53_Attack.wav"},       {1005302, 1, 1029, u"53_Attack.wav"},
        {1018512, 4, 1172, u"185_12_Death.wav"},   {1018518, 1, 1173, u"ES_AncientDragonFaint.wav"},
        {1010001, 3, 1038, u"100_Attack1.wav"},    {1015003, 9, 1044, u"100_Attack7.wav"},
        {1010001, 2, 0, nullptr},                  {1015004, 5, 1064, u"102_1_Attack3.wav"},
        {1015006, 6, 1068, u"102_1_Attack2.wav"},  {1015006, 7, 1069, u"102_2_Attack5.wav"},
        {1013003, 4, 1095, u"130_2_Attack1.wav"},  {1013003, 5, 0, nullptr},
        {1013003, 10, 1100, u"130_2_Attack6.wav"}, {1013004, 2, 1101, u"130_3_Attack1.wav"},
        {1060042, 1, 1102, u"60_41_Attack1.wav"},  {1000101, 1, 0, nullptr},
        {1000501, 0, 0, nullptr},                  {1000501, 11, 0, nullptr},
    };
    for (const Case& c : cases) {
        const MonsterSound* s = FindAttackSound(c.kind, c.attackNo);
        // A missing row and a slot of 0 must go together. The assertion ends the test on a
        // mismatch, so the code below never compares a found sound with a null file name.
        ASSERT_EQ(s != nullptr, c.slot != 0) << c.kind << " " << c.attackNo;
        if (!s) continue;
        EXPECT_EQ(s->slot, c.slot) << c.kind << " " << c.attackNo;
        EXPECT_EQ(std::u16string(s->path), Mob(c.file)) << c.kind << " " << c.attackNo;
    }
    // Rows by form: 231 kinds have a sound; the two-sound form none beyond attack 2.
    int kinds = 0;
    for (int32_t k = 1000000; k < 1100000; ++k) {
        bool any = false;
        // The inner loop stops at the first attack number that has a sound, so a kind counts once
        // however many rows it has.
        for (int n = 1; n <= 10 && !any; ++n) any = FindAttackSound(k, n) != nullptr;
        kinds += any ? 1 : 0;
    }
    EXPECT_EQ(kinds, 231);
    EXPECT_EQ(FindAttackSound(1013001, 3), nullptr);
    EXPECT_NE(FindAttackSound(1017101, 3), nullptr);
}

TEST(MonsterSounds, DeathRowsByKindAndRecordKind) {
    // Record kinds 9 and 13 are the deaths, and a kind may have a sound for each, as 1006901 has.
    // Record kind 7 finds nothing even for 1000025, which has a death sound. A slot does not
    // identify a file: 1018503 and 1018521 share 4024 with different paths.
    struct Case {
        int32_t kind;
        int recordKind;
        int slot;
        const char16_t* file;
    } const cases[] = {
        {1006901, 9, 959, u"69_Death1.wav"},      {1006901, 13, 960, u"69_Death2.wav"},
        {1010203, 13, 985, u"102_3_Death2.wav"},  {1015007, 9, 984, u"102_3_Death1.wav"},
        {1000025, 9, 300, u"01_Death.wav"},       {1010023, 13, 969, u"01_Death.wav"},
        {1000026, 9, 373, u"E_death01.wav"},      {1001901, 9, 303, u"05_Death.wav"},
        {1015003, 9, 966, u"100_Death.wav"},      {1010003, 13, 378, u"201_Death.wav"},
        {1013003, 9, 997, u"130_2_Death.wav"},    {1015008, 9, 961, u"70_2_Death.wav"},
        {1016005, 9, 4015, u"160_5_Death.wav"},   {1060071, 9, 4016, u"160_4_Death.wav"},
        {1018503, 9, 4024, u"185_3_Death.wav"},   {1018521, 13, 4024, u"185_21_Death.wav"},
        {1007002, 9, 0, nullptr},                 {1013004, 9, 0, nullptr},
        {1015004, 9, 0, nullptr},                 {1015006, 13, 0, nullptr},
        {1000025, 7, 0, nullptr},
    };
    for (const Case& c : cases) {
        const MonsterSound* s = FindDeathSound(c.kind, c.recordKind);
        ASSERT_EQ(s != nullptr, c.slot != 0) << c.kind << " " << c.recordKind;
        if (!s) continue;
        EXPECT_EQ(s->slot, c.slot) << c.kind;
        EXPECT_EQ(std::u16string(s->path), Mob(c.file)) << c.kind;
    }
    int kinds = 0;
    // Only record kind 9 is tried, so a kind with a sound for 13 alone would not be counted.
    for (int32_t k = 1000000; k < 1100000; ++k) kinds += FindDeathSound(k, 9) ? 1 : 0;
    EXPECT_EQ(kinds, 253);
}

}  // namespace
