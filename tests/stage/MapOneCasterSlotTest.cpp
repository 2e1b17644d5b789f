// On the map of theme 1, stage 1 a monster attack's damage follows the hit flag of its casting
// monster: a slot out of use that still carries the caster's id is not the caster.
#include "CharacterHitsFixture.h"

using chfix::CharacterHits;
using chfix::kCaster;

namespace {

class MapOneCaster : public CharacterHits {
protected:
    void SetUp() override {
        CharacterHits::SetUp();
        g_nTheme = 1, g_nStage = 1;
        ClearHitState();
    }
    // A freed slot 0 with the caster's id and a clear hit flag (which would deal 1).
    void PlaceGoneCaster() {
        jObject_Monster* gone = Monster(0, kCaster, 1800, 500);
        gone->m_bHitFlag = 0;
        gone->m_bActive = false;
    }
};

}  // namespace

TEST_F(MapOneCaster, AFreedSlotWithTheCastersIdDealsNothingOfItsOwn) {
    // Only the freed slot: no caster, so an ordinary hit (attack not above level + defence +
    // bonus) deals 0.
    PlaceGoneCaster();
    jObject_Effect* e = Attack(3100, 5);
    Hit(e);
    EXPECT_EQ(me.m_nPendingDamage, 0);
    e->m_bActive = false;
    // The live caster behind it has its flag set: the guarded hit takes the spread damage.
    ClearHitState();
    Monster(3, kCaster, 1800, 500)->m_bHitFlag = 1;
    me.m_nHitState = 1;
    me.SetDirection(-1);
    e = Attack(3100, 5);
    Hit(e);
    // Level 10 + bonus 0, x 0.5, spread: t = 0.5 adds Rand() % 2.
    EXPECT_TRUE(me.m_nHitDamage == 5 || me.m_nHitDamage == 6) << me.m_nHitDamage;
}
