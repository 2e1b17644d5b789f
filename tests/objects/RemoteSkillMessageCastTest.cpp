// Another player's skill message played out: the message's spawn mode decides whether the frame
// event of the follow-up motion casts the skill and hands on to the skill-id chain, with the
// effects made in the world's pool; the party id the effects copy is the one the hits read.
#include "objects/RemoteSkillBlocksFixture.h"

#include "protocol/PlayerSkillProtocolPending.h"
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
    static PlayerSkillMessage Message(int8_t spawnMode) {
        PlayerSkillMessage m;
        m.nSkillId = kSkill;
        m.chSpawnMode = spawnMode;
        m.chLevel = 1;
        m.nAttackValue = 321;
        m.nMotionState = 4;
        m.sEffectKind = 1300;
        m.sTargetEffectKind = 1310;
        m.chTargetCount = 4;
        m.fValue = 7.5f;
        m.byRangeStep = 3;
        return m;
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

TEST_F(RemoteSkillMessageCast, ACastMessageReachesTheCastAndTheChain) {
    struct Case {
        int8_t spawnMode;
        size_t main, target;
    } cases[] = {
        // A cast: the main effect, and the chain's default block sends the target effect.
        {1, 1, 1},
        // Any other mode is a normal attack: code 1061 makes its own kind and launches nothing.
        {0, 0, 0},
        {2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.spawnMode));
        o->m_bLaunchTargetEffect = 1;  // left by an earlier attack message
        ASSERT_TRUE(g_MyStage.ApplyPlayerSkill(o, Message(c.spawnMode)));
        EXPECT_EQ(o->m_chSkillSpawnMode, c.spawnMode);
        EXPECT_EQ(o->m_bLaunchTargetEffect, 0);
        EXPECT_EQ(o->GetAction(), 10);
        reached12 = false;
        PlayToTheFollowUpEvent();
        EXPECT_TRUE(reached12);
        EXPECT_EQ(madeInTheStart, 0u);  // the start motion's event has no row for the skill
        const auto main = Pool(1300);
        EXPECT_EQ(main.size(), c.main);
        EXPECT_EQ(Pool(1310).size(), c.target);
        for (jObject_Effect* e : main) {
            EXPECT_EQ(e->m_nServerId, rsbfix::kRemoteId);
            EXPECT_EQ(e->m_nAttack, 321);
            EXPECT_EQ(e->m_nSkillId, kSkill);
        }
        for (jObject_Effect* e : Pool()) e->Reset();
        o->jObject::SetAction(0);
    }
}

TEST_F(RemoteSkillMessageCast, TheBlocksCopyThePartyIdTheHitsRead) {
    static_cast<RemotePlayerEffectHitFields&>(*o).m_nPartyId = 6;
    RemoteSkillCaster c(*o);
    EXPECT_EQ(c.partyId, 6);
}
