// The effects of a player's skill state end to end: the loopback field server sends messages
// 381 and 401 (plain and in the server wrapper), the client's table decodes them and the effects
// appear in the effect pool at the players they name.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PlayerStateFixture.h"

namespace {

using namespace statefix;

// 381's body: the 16-bit index at 12, the skill at 20.
Bytes StateEffectBody(int16_t index, int32_t skill) { return Body(12, {{12, 2, index}, {20, 4, skill}}); }
// Unlike 381, this message names its player by a 32-bit index, which is its whole body.
Bytes OneShotBody(int32_t index) { return Body(4, {{12, 4, index}}); }

class PlayerStateEffects : public PlayerStateTest {
protected:
    std::vector<jObject_Effect*> EffectsOfKind(int kind) { return PoolOfKind(kind); }
};

}  // namespace

TEST_F(PlayerStateEffects, TheSkillChoosesTheStateEffectShownAtOnceAboveThePlayer) {
    struct Case {
        // Only the exact skill counts: -32306 shows nothing, though 32306 shows kind 2511.
        int32_t skill;
        int kind;  // 0: no effect
        bool wrapped;
    } cases[] = {{32306, 2511, false}, {31306, 2509, true}, {12345, 0, false}, {0, 0, true}, {-32306, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        for (int i = 0; i < jProject::kEffects; ++i) project->GetEffect(i)->m_bActive = false;
        ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(381, StateEffectBody(kMe, c.skill))}, c.wrapped));
        int made = 0;
        // Both kinds are searched in every case, so an effect of the wrong kind fails the kind
        // check instead of going unseen.
        for (int kind : {2509, 2511}) {
            for (jObject_Effect* e : EffectsOfKind(kind)) {
                ++made;
                EXPECT_EQ(kind, c.kind);
                EXPECT_EQ(e->m_nServerId, kMe);
                EXPECT_EQ(e->m_bFade, 0);
                EXPECT_FLOAT_EQ(e->GetScale(), 2.0f);
                EXPECT_DOUBLE_EQ(e->GetX(), 300.0);
                // The player stands at (300, 400), so the effect sits 30 above at the same x.
                EXPECT_DOUBLE_EQ(e->GetY(), 370.0);
                EXPECT_EQ(e->m_nValue, 100);
            }
        }
        EXPECT_EQ(made, c.kind ? 1 : 0);
    }
}

TEST_F(PlayerStateEffects, AStateEffectTheLocalPlayerAlreadyShowsIsNotMadeAgain) {
    // 2511 is the kind that skill 32306 would show, so the first message makes nothing; 31306
    // shows 2509, which differs, and its effect is made.
    me.m_sSkillEffectKind = 2511;
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(381, StateEffectBody(kMe, 32306)),
                                               fixture::GamePacket(381, StateEffectBody(kMe, 31306))}, false));
    EXPECT_TRUE(EffectsOfKind(2511).empty());
    EXPECT_EQ(EffectsOfKind(2509).size(), 1u);
}

TEST_F(PlayerStateEffects, EverySlotOfAnotherPlayerWhoseKindDiffersGetsTheEffect) {
    // Slot 5 already shows the kind of 31306, slot 2 does not. The x tells which slot got the
    // effect: 602 is slot 2, 605 would be slot 5.
    project->GetPlayer(5)->m_sSkillEffectKind = 2509;
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(381, StateEffectBody(kOther, 31306))}, false));
    const auto made = EffectsOfKind(2509);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_DOUBLE_EQ(made[0]->GetX(), 602.0);
    EXPECT_DOUBLE_EQ(made[0]->GetY(), 470.0);
}

TEST_F(PlayerStateEffects, TheOneShotEffectAppearsAtEverySlotOfThePlayer) {
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(401, OneShotBody(kOther))}, true));
    const auto made = EffectsOfKind(2516);
    ASSERT_EQ(made.size(), 2u);
    for (jObject_Effect* e : made) {
        EXPECT_EQ(e->m_nServerId, kOther);
        EXPECT_EQ(e->GetAction(), 4);
    }
    // The local player and a player not on the map.
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(401, OneShotBody(kMe)), fixture::GamePacket(401, OneShotBody(99))}, false));
    // The pool is not cleared in between, so the count runs on: two from the other player, one for
    // the local player and none for the unknown index 99 make 3.
    EXPECT_EQ(EffectsOfKind(2516).size(), 3u);
}

TEST_F(PlayerStateEffects, WithoutAMapNothingIsMade) {
    // With the map the same message makes two effects, one for each slot, so an empty pool shows
    // that it was dropped.
    project->m_pMap = nullptr;
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(401, OneShotBody(kOther))}, false));
    project->m_pMap = &map;
    EXPECT_TRUE(EffectsOfKind(2516).empty());
}
