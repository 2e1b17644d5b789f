// Damage records (kinds 6-8) from the loopback field server: the numbers as the particles hold
// them and as the device draws them, the markers and sparks, the flinch and push, super armour,
// the status effects and the boss HP bar.
#include "MonsterActionFixture.h"
#include "media/device/jD3DDevice.h"

#include "media/device/jD3DDevice.h"
#include "support/TestDisplay.h"

namespace {

using namespace monfix;

class MonsterDamage : public MonsterActionSession {
protected:
    // A damage record for slot 5 with its number at (500, 400).
    static PKT_MONSTER_ACTION Hit(int kind, int32_t damage, int x = 500) {
        PKT_MONSTER_ACTION r = Record(kind, IdOf(5));
        r.Set<int32_t>(52, damage);
        r.Set<int32_t>(64, 900);
        r.Set<float>(28, 3.0f);
        r.Set<uint16_t>(88, static_cast<uint16_t>(x));
        r.Set<uint16_t>(90, 400);
        r.Set<int16_t>(32, 175);
        r.Set<int16_t>(34, static_cast<int16_t>(kFloorY));
        return r;
    }
    std::vector<packfix::NumberPiece> Pieces() {
        std::vector<packfix::NumberPiece> out = packfix::NumberPieces(particles);
        particles.Clear();
        return out;
    }
    // The value the style-0 digits of the pieces spell, left to right.
    static int64_t Value(const std::vector<packfix::NumberPiece>& pieces) {
        int64_t v = 0;
        for (const packfix::NumberPiece& p : pieces) v = v * 10 + p.entry;
        return v;
    }
    // The spark the next rand() picks, for a seed: even 2001, odd the other.
    static int SparkFor(unsigned seed, int odd) {
        plat::Srand(seed);
        const int r = plat::Rand();
        plat::Srand(seed);
        return r % 2 == 0 ? 2001 : odd;
    }
    int LiveOf(int kind) { return static_cast<int>(Effects(kind).size()); }
};

TEST_F(MonsterDamage, AHitShowsItsNumberBesideTheNumberPlaceAwayFromTheFacing) {
    struct Case {
        int8_t facing;
        float x, vx;
    } const cases[] = {{1, 480.0f, -8.0f}, {-1, 520.0f, 8.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.facing));
        PKT_MONSTER_ACTION r = Hit(7, 123, 500 + 100 * c.facing);  // a fresh x: no shift
        r.Set<int8_t>(24, c.facing);
        const int spark = SparkFor(3 + c.facing, 2003);
        Send(r);
        const std::vector<packfix::NumberPiece> pieces = Pieces();
        ASSERT_EQ(pieces.size(), 3u);
        EXPECT_EQ(Value(pieces), 123);
        const float x = c.x + 100.0f * c.facing;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(pieces[i].x, x - 20.0f + 20.0f * static_cast<float>(i));
            EXPECT_EQ(pieces[i].y, 400.0f - 32.0f);
            EXPECT_EQ(pieces[i].vx, c.vx);
            EXPECT_EQ(pieces[i].vy, -8.0f);
        }
        const std::vector<jObject_Effect*> sparks = Effects(spark);
        ASSERT_EQ(sparks.size(), 1u);
        EXPECT_EQ(sparks[0]->GetX(), 500 + 100 * c.facing);
        EXPECT_EQ(sparks[0]->GetY(), 400 - 30);
        EXPECT_EQ(LiveOf(2001) + LiveOf(2003), 1);
        sparks[0]->m_bActive = false;
        // The flinch and the push.
        EXPECT_EQ(Slot(5).GetAction(), 3);
        EXPECT_TRUE(Slot(5).m_bHit);
        EXPECT_EQ(Slot(5).m_fAccel, 3.0f);
        EXPECT_EQ(Slot(5).m_nDamage, 123);
    }
}

TEST_F(MonsterDamage, ASecondHitAtTheSameXStands50Lower) {
    struct Step {
        int kind, x;
        float wantY;  // of the number
        int marker;   // the marker's y, 0 for none
    } const steps[] = {
        {7, 500, 368.0f, 0},   {7, 500, 418.0f, 0},    {7, 300, 368.0f, 0}, {6, 300, 418.0f, 390},
        {8, 700, 368.0f, 340}, {8, 700, 368.0f, 390},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.kind * 1000 + s.x);
        PKT_MONSTER_ACTION r = Hit(s.kind, 45, s.x);
        if (s.kind == 8) r.Set<uint8_t>(93, 1);
        Send(r);
        const std::vector<packfix::NumberPiece> pieces = Pieces();
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(pieces[0].y, s.wantY);
        // The heavy hit's marker without the flag is 2013, the kind-8 marker with it 2712.
        const int markerKind = s.kind == 6 ? 2013 : 2712;
        const std::vector<jObject_Effect*> markers = Effects(markerKind);
        ASSERT_EQ(markers.size(), s.marker ? 1u : 0u);
        if (s.marker) { EXPECT_EQ(markers[0]->GetY(), s.marker); }
        for (int i = 0; i < jProject::kEffects; ++i) project().GetEffect(i)->m_bActive = false;
    }
    // The heavy hit's numbers fly at 10.
    Send(Hit(6, 45, 900));
    const std::vector<packfix::NumberPiece> heavy = Pieces();
    ASSERT_FALSE(heavy.empty());
    EXPECT_EQ(heavy[0].vx, -10.0f);
    EXPECT_EQ(heavy[0].vy, -10.0f);
    EXPECT_EQ(LiveOf(2003), 1);
    EXPECT_EQ(LiveOf(2001), 0);
}

TEST_F(MonsterDamage, NoDamageShowsOnlyTheNoDamageMark) {
    PKT_MONSTER_ACTION r = Hit(8, -1);
    r.Set<uint8_t>(93, 1);
    Send(r);
    const std::vector<packfix::NumberPiece> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].entry, 31);
    EXPECT_EQ(pieces[0].x, 500.0f);
    EXPECT_EQ(pieces[0].y, 368.0f);
    EXPECT_EQ(pieces[0].vx, 0.0f);
    EXPECT_EQ(pieces[0].vy, -10.0f);
    EXPECT_EQ(Slot(5).m_nDamage, 0);
    EXPECT_EQ(LiveOf(2712) + LiveOf(2001) + LiveOf(2002), 0);
    EXPECT_EQ(Slot(5).GetAction(), 0) << "no flinch";
}

TEST_F(MonsterDamage, Kind1060061ShowsATenToThirtyThousand) {
    Slot(5).m_nKind = 1060061;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        plat::Srand(seed);
        Send(Hit(7, 5, 100 + 50 * static_cast<int>(seed)));
        const int64_t v = Value(Pieces());
        EXPECT_GE(v, 10000) << seed;
        EXPECT_LE(v, 30000) << seed;
    }
}

TEST_F(MonsterDamage, SuperArmourShowsItsLineAndOneEffectAndHoldsTheAttack) {
    g_nAccountGrade = 1;
    g_bDevMsg.Set(true);
    Slot(5).m_nKind = 1010001;
    // The art's motion has 11 actions: the attack is set as the attack handler would hold it.
    Slot(5).ChangeAction(10);  // ordinary: the hit flinches it
    Send(Hit(7, 10, 200));
    EXPECT_EQ(Slot(5).GetAction(), 3);
    EXPECT_EQ(LiveOf(6460), 0);
    for (int i = 0; i < 3; ++i) {
        Slot(5).m_nAction = 12;
        Send(Hit(i == 1 ? 6 : 7, 10, 300 + i));
        EXPECT_EQ(Slot(5).GetAction(), 12) << i;
    }
    EXPECT_EQ(LiveOf(6460), 1);
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines().back(), u"[GM][GM]슈퍼아머발동[개발자]");
    // A move during the attack is refused the same way.
    PKT_MONSTER_ACTION move = Record(2, IdOf(5));
    Slot(5).m_nMoveType = 3;
    Send(move);
    EXPECT_FALSE(Slot(5).m_bHasTarget);
    EXPECT_EQ(Lines().back(), u"[GM][GM]슈퍼아머발동[이동중][개발자]");
    EXPECT_EQ(LiveOf(6460), 1);
}

TEST_F(MonsterDamage, StatusEffectsByStatusId) {
    struct Case {
        uint8_t status;
        int grade;
        int wantKind;
        float wantScale;
        int wantTime, wantDivisor;
    } const cases[] = {
        {1, 0, 2107, 1.0f, 200, 100},   {4, 3, 2547, 1.3f, 200, 100},  {4, 2, 2110, 1.0f, 200, 100},
        {12, 0, 2912, 1.33f, 77, 200},  {11, 1, 2545, 1.3f, 200, 100}, {25, 0, 2615, 1.0f, 400, 100},
        {28, 0, 2914, 1.0f, 77, 200},
    };
    int slot = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.status));
        PKT_MONSTER_ACTION r = Record(7, IdOf(slot));
        r.Set<uint8_t>(56, c.status);
        r.Set<int32_t>(68, 77);
        r.Set<int32_t>(72, c.grade);
        r.Set<int32_t>(52, 9);
        Send(r);
        jObject_Monster& m = Slot(slot++);
        ASSERT_NE(m.m_pAttached, nullptr);
        EXPECT_EQ(m.m_pAttached->m_nKind, c.wantKind);
        EXPECT_EQ(m.m_pAttached->GetScale(), c.wantScale);
        EXPECT_EQ(m.m_nStatusTime, c.wantTime);
        EXPECT_EQ(m.m_nVelDivisor, c.wantDivisor);
        if (c.status == 11) { EXPECT_EQ(m.m_nStatusValue2, 9); }
    }
    // Status 0 removes effect 2110 only.
    Send(Record(7, IdOf(32)));
    EXPECT_EQ(Slot(32).m_nStatus, 4) << "the status kept";
    PKT_MONSTER_ACTION clear = Record(7, IdOf(32));
    Slot(32).m_nStatus = 0;
    Send(clear);
    EXPECT_EQ(Slot(32).m_pAttached, nullptr);
    EXPECT_EQ(Slot(32).m_nStatusTime, 0);
    Slot(30).m_nStatus = 0;
    Send(Record(7, IdOf(30)));
    ASSERT_NE(Slot(30).m_pAttached, nullptr);
    EXPECT_EQ(Slot(30).m_pAttached->m_nKind, 2107);
}

TEST_F(MonsterDamage, TheBossHpBarAndTheMonstersNeverKnockedBack) {
    Slot(5).m_nKind = 1015004;
    Slot(5).m_nMaxHP = 50000;
    Slot(5).m_byGaugeByte = 120;
    PKT_MONSTER_ACTION r = Hit(7, 300);
    r.Set<uint8_t>(92, 3);
    Send(r);
    EXPECT_EQ(g_MyStage.m_bBossHpBar, 1);
    // The bar falls from the HP before the hit; the forced eight layers win over level 120 doubled.
    EXPECT_EQ(g_BossHpBar.m_fMaxHp, 50000.0f);
    EXPECT_EQ(g_BossHpBar.m_fHp, 900.0f);
    EXPECT_EQ(g_BossHpBar.m_fShownHp, 1200.0f);
    EXPECT_EQ(g_BossHpBar.m_nLevel, 120);
    EXPECT_EQ(g_BossHpBar.m_nBars, 8);
    EXPECT_EQ(g_BossHpBar.m_nShowTime, 400);
    // Another monster takes the bar's flag away; a heavy hit stops one never knocked back.
    Slot(6).m_nKind = 1000501;
    Slot(6).m_fSpeed = 4.0f;
    Slot(6).m_bHit = true;
    PKT_MONSTER_ACTION heavy = Record(6, IdOf(6));
    heavy.Set<float>(28, 6.0f);
    Send(heavy);
    EXPECT_EQ(g_MyStage.m_bBossHpBar, 0);
    EXPECT_FALSE(Slot(6).m_bHit);
    EXPECT_EQ(Slot(6).m_fAccel, 0.0f);
    EXPECT_EQ(Slot(6).m_fSpeed, 0.0f);
}

TEST_F(MonsterDamage, APendingHitEffectShowsOnceAtTheMonster) {
    Slot(5).m_nShowEffect = 3;
    Send(Hit(7, 20));
    const std::vector<jObject_Effect*> shown = Effects(2563);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetX(), 175.0);
    EXPECT_EQ(shown[0]->GetY(), kFloorY - 60);
    EXPECT_EQ(Slot(5).m_nShowEffect, -1);
}

// The device's picture of a hit: the three digits of 123 at (480, 368), (500, 368) and
// (520, 368) for a number at (520, 400) of a monster facing +1.
class MonsterDamagePicture : public MonsterDamage {
protected:
    fixture::TestDisplay display{1024, 768};
};

TEST_F(MonsterDamagePicture, TheDigitsAreDrawnBesideTheNumberPlace) {
    ASSERT_TRUE(display.Ready());
    Send(Hit(7, 123, 520));
    display.Device().Clear(0, 1.0f);
    particles.Render(RECT{0, 0, 1024, 768}, 0, 255, 255, 255, 0, 0);
    struct Cell {
        int x, y, entry;  // -1: nothing drawn
    } const cells[] = {{480, 368, 1}, {500, 368, 2}, {520, 368, 3}, {490, 368, -1}, {510, 368, -1},
                       {460, 368, -1}, {540, 368, -1}, {500, 358, -1}, {500, 378, -1}, {500, 400, -1}};
    for (const Cell& c : cells) {
        uint16_t v = 0xFFFF;
        ASSERT_TRUE(display.Pixel(c.x, c.y, &v));
        EXPECT_EQ(v, c.entry < 0 ? 0 : packfix::PiecePixel(c.entry)) << c.x << "," << c.y;
    }
}

}  // namespace
