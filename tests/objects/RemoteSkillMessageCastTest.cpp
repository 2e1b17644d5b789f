// Another player's skill message played out: an attack-type skill's frame event of the follow-up
// motion casts the skill and hands on to the skill-id chain, with the effects made in the
// world's pool; a cast-type one starts the cast pose instead; the party id the effects copy is
// the one the hits read.
#include "objects/RemoteSkillBlocksFixture.h"

#include "protocol/PeerPlayers.h"
#include "support/PeerDatagrams.h"
#include "stage/MyStage.h"

namespace {

constexpr int kSkill = 60001;

class RemoteSkillMessageCast : public rsbfix::RemoteBlocks {
protected:
    RemoteSkillMessageCast() {
        Code(1061);  // the effect event on frame 0 of every motion
        RemoteWeapon();
        o->jObject::SetAction(0);
    }
    // A skill without rules of its own as its message gives it: main kind 1300, target kind
    // 1310, motion state 4 (the start motion hands on to action 12).
    bool Apply(uint8_t type) {
        fixture::SkillFields m;
        m.skill = kSkill;
        m.type = type;
        m.level = 1;
        m.damage = 321;
        m.step = 4;
        m.effect = 1300;
        m.effect2 = 1310;
        m.count = 4;
        m.param = 7.5f;
        m.reach = 3;
        return peer::ApplySkillToPlayer(*o, fixture::PlayerSkill(49, o->m_nServerId, m).data());
    }
    // The player's updates until the effect event of action 12's first frame has passed (at most
    // two seconds of steps).
    void PlayToTheFollowUpEvent() {
        for (int step = 0; step < 120 && !(reached12 && (o->GetAction() != 12 || o->GetFrame() > 0)); ++step) {
            if (!reached12) madeInTheStart = Pool().size();
            o->Update();
            if (o->GetAction() == 12) reached12 = true;
        }
    }
    bool reached12 = false;
    size_t madeInTheStart = 0;  // effects made before the follow-up motion's step
};

}  // namespace

TEST_F(RemoteSkillMessageCast, AnAttackTypeSkillReachesTheCastAndTheChain) {
    o->m_bLaunchTargetEffect = 1;  // left by an earlier attack message
    ASSERT_TRUE(Apply(1));
    EXPECT_EQ(o->m_chSkillSpawnMode, 1);
    EXPECT_EQ(o->m_bLaunchTargetEffect, 0);
    EXPECT_EQ(o->GetAction(), 10);
    PlayToTheFollowUpEvent();
    EXPECT_TRUE(reached12);
    EXPECT_EQ(madeInTheStart, 0u);  // the start motion's event has no row for the skill
    // The cast: the main effect, and the chain's default block sends the target effect.
    const auto main = Pool(1300);
    EXPECT_EQ(main.size(), 1u);
    EXPECT_EQ(Pool(1310).size(), 1u);
    for (jObject_Effect* e : main) {
        EXPECT_EQ(e->m_nServerId, rsbfix::kRemoteId);
        EXPECT_EQ(e->m_nAttack, 321);
        EXPECT_EQ(e->m_nSkillId, kSkill);
    }
}

TEST_F(RemoteSkillMessageCast, ACastTypeSkillTakesTheCastPoseAndOtherTypesNoMotion) {
    ASSERT_TRUE(Apply(2));
    EXPECT_EQ(o->GetAction(), 18);
    EXPECT_EQ(o->m_nSpellState, 4);
    EXPECT_EQ(o->m_nMotionState, 0);
    o->jObject::SetAction(0);
    o->m_nSpellState = 0;
    ASSERT_TRUE(Apply(0));
    EXPECT_EQ(o->GetAction(), 0);
    EXPECT_EQ(o->m_nSpellState, 0);
    EXPECT_EQ(o->m_nSkillID, kSkill);  // the state is written all the same
}

TEST_F(RemoteSkillMessageCast, TheBlocksCopyThePartyIdTheHitsRead) {
    static_cast<RemotePlayerEffectHitFields&>(*o).m_nPartyId = 6;
    RemoteSkillCaster c(*o);
    EXPECT_EQ(c.partyId, 6);
}
