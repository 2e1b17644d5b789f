// Another player's skill message that names the local player makes the local player's shadow
// (shadow slot 0, while in use) take that player as its target, and drops its monster target.
#include <gtest/gtest.h>

#include "core/PlayerIndex.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"
#include "protocol/PeerPlayers.h"
#include "support/PeerDatagrams.h"
#include "stage/MyStage.h"
#include "world/WorldFixture.h"

namespace {

// Feeds skill datagrams from another player into the peer message handler and watches the targets
// of the local player's shadow. Aimed fills the message fields, Apply builds the datagram and
// hands it over, and the tests compare the shadow's player and monster targets. The own index is a
// global, set before each test and put back to -1 after it.
constexpr int kMe = 7;
constexpr int kAttacker = 905;

class ShadowAnswersAttacker : public ::testing::Test {
protected:
    // The shadow starts with a monster target and no player target, so a retarget has to change
    // both fields.
    void SetUp() override {
        g_nMyPlayerIndex = kMe;
        attacker = world->GetPlayer(4);
        attacker->m_bActive = true;
        attacker->m_nServerId = kAttacker;
        shadow = world->m_Shadows.Get(0);
        shadow->m_bActive = true;
        shadow->m_nTargetMonsterId = 4001;
        shadow->m_nTargetPlayerId = -1;
    }
    void TearDown() override { g_nMyPlayerIndex = -1; }

    static fixture::SkillFields Aimed(int kind, std::initializer_list<int16_t> targets) {
        fixture::SkillFields m;
        m.skill = 500;
        m.targetMode = static_cast<uint8_t>(kind);
        int i = 0;
        // The count sent with the message follows from the list, so {3, 12, kMe} gives a count of
        // 3.
        for (int16_t t : targets) m.targets[i++] = t;
        m.count = static_cast<uint8_t>(i);
        return m;
    }
    bool Apply(const fixture::SkillFields& m) {
        return peer::ApplySkillToPlayer(*attacker, fixture::PlayerSkill(49, kAttacker, m).data());
    }

    worldfix::CurrentProject world;
    jObject_Player* attacker = nullptr;
    jObject_PlayerShadow* shadow = nullptr;
};

// The local player has to be in the list under a target kind that includes players, which kinds 1
// and 4 do. Kind 2 carries the same number 7 but means a monster.
TEST_F(ShadowAnswersAttacker, OnlyAMessageNamingTheLocalPlayerRetargetsTheShadow) {
    struct Case {
        const char* what;
        int kind;
        std::initializer_list<int16_t> targets;
        bool shadowInUse;
        bool retargets;
    };
    const Case cases[] = {
        {"a player target, the local player first", 1, {kMe}, true, true},
        {"a player-or-monster target, the local player third", 4, {3, 12, kMe}, true, true},
        {"a player target, somebody else", 1, {3, 12}, true, false},
        {"a monster target with the local player's number", 2, {kMe}, true, false},
        {"no target kind", 0, {kMe}, true, false},
        {"the shadow out of use", 1, {kMe}, false, false},
    };
    for (const Case& c : cases) {
        // All three fields are set anew for each case, so one retarget cannot carry over into the
        // next.
        shadow->m_bActive = c.shadowInUse;
        shadow->m_nTargetMonsterId = 4001;
        shadow->m_nTargetPlayerId = -1;
        // The message is accepted in every case, even where the shadow ignores it.
        ASSERT_TRUE(Apply(Aimed(c.kind, c.targets))) << c.what;
        EXPECT_EQ(shadow->m_nTargetPlayerId, c.retargets ? kAttacker : -1) << c.what;
        EXPECT_EQ(shadow->m_nTargetMonsterId, c.retargets ? -1 : 4001) << c.what;
    }
}

// Apart from the level this is the first case above, which does retarget, so the refusal must come
// before the shadow is touched.
TEST_F(ShadowAnswersAttacker, ARefusedMessageLeavesTheShadowAlone) {
    fixture::SkillFields m = Aimed(1, {kMe});
    m.level = 0xFF;  // a level of -1
    EXPECT_FALSE(Apply(m));
    EXPECT_EQ(shadow->m_nTargetPlayerId, -1);
    EXPECT_EQ(shadow->m_nTargetMonsterId, 4001);
}

}  // namespace
