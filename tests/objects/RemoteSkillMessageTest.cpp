// The skill datagram of another player written into its skill state: the fields, the holds of
// the skills that count, the motion of each attack type, and the refusal of fields no skill can
// have.
#include <limits>
#include <string>
#include <tuple>

#include "core/CLog.h"
#include "objects/RemoteSkillFixture.h"
#include "protocol/PeerPlayers.h"
#include "stage/MyStage.h"
#include "support/FixtureDir.h"
#include "support/PeerDatagrams.h"

namespace {

using RemoteSkillMessage = rsfix::RemoteSkill;

// A message that passes the checks, with values that differ enough to show a field written to the
// wrong place. The attack type is left at its default, which starts action 10, and target entries
// 2 to 5 keep their default of -1.
fixture::SkillFields Good(int id) {
    fixture::SkillFields m;
    m.skill = id;
    m.level = 7;
    m.damage = 250;
    m.step = 3;
    m.targetMode = 4;
    m.targets[0] = 10005;
    m.targets[1] = 12;
    m.effect = 1400;
    m.effect2 = 1500;
    m.count = 2;
    m.param = 1.5f;
    m.reach = 3;
    m.attrA = 2;
    m.attrB = 9;
    m.extra = 8100003;
    return m;
}

// The datagram is built with the player's own server id and handed straight to the code that
// applies it. The result is false when a field is refused.
bool Apply(jObject_Player* p, const fixture::SkillFields& m) {
    return peer::ApplySkillToPlayer(*p, fixture::PlayerSkill(49, p->m_nServerId, m).data());
}

TEST_F(RemoteSkillMessage, AMessageFillsTheSkillStateAndStartsActionTen) {
    ASSERT_TRUE(Apply(p, Good(500)));
    EXPECT_EQ(p->GetAction(), 10);
    EXPECT_EQ(p->m_nSkillID, 500);
    EXPECT_EQ(p->m_chSkillLevel, 7);
    EXPECT_EQ(p->m_nSkillAttackValue, 250);
    EXPECT_EQ(p->m_nMotionState, 3);
    EXPECT_EQ(p->m_nSpellState, 0);
    EXPECT_EQ(p->m_chSkillTargetKind, 4);
    EXPECT_EQ(p->m_asSkillTargetId[0], 10005);
    EXPECT_EQ(p->m_asSkillTargetId[1], 12);
    EXPECT_EQ(p->m_asSkillTargetId[2], -1);
    EXPECT_EQ(p->m_sSkillEffectKind, 1400);
    EXPECT_EQ(p->m_sSkillTargetEffectKind, 1500);
    EXPECT_EQ(p->m_chSkillTargetCount, 2);
    EXPECT_EQ(p->m_fSkillValue, 1.5f);
    EXPECT_EQ(p->m_byRangeStep, 3);
    EXPECT_EQ(p->m_chElementKind, 2);
    EXPECT_EQ(p->m_chElementLevel, 9);
    EXPECT_EQ(p->m_nWeaponLookId, 8100003);
    EXPECT_EQ(p->m_nSkillCountdown, 0);
    EXPECT_EQ(p->m_nSkillRepeat, 0);
    for (const auto& [id, countdown, repeat] : {std::tuple{10111, 20, 0}, std::tuple{11511, 20, 0},
                                                std::tuple{32411, 0, 1}}) {
        // Cleared before each message so that a value left by the previous skill cannot pass for
        // one set by this one. The repeat of 1 for 32411 is what later makes action 12 play a
        // second time.
        p->m_nSkillCountdown = p->m_nSkillRepeat = 0;
        ASSERT_TRUE(Apply(p, Good(id)));
        EXPECT_EQ(p->m_nSkillCountdown, countdown) << id;
        EXPECT_EQ(p->m_nSkillRepeat, repeat) << id;
    }
}

// The step of the message, 3 here, lands in a field chosen by the attack type: the motion state
// for type 1, the spell state for type 2 and neither for type 7. 31304 also switches stealth on
// with a timer of 200, while 32304 gets a timer of 20 and stays visible.
TEST_F(RemoteSkillMessage, TheAttackTypePicksTheMotionAndTheStealthSkillsTheirTimer) {
    struct Case {
        uint8_t type;
        int32_t skill;
        float param;
        int action, motion, spell;
        uint8_t stealth;
        int timer;
    } cases[] = {
        {1, 500, 0.0f, 10, 3, 0, 0, 0},
        {2, 500, 0.0f, 18, 0, 3, 0, 0},
        {2, 31304, -1.0f, 18, 0, 3, 1, 200},
        {2, 32304, 0.0f, 18, 0, 3, 0, 20},
        {7, 500, 0.0f, 0, 0, 0, 0, 0},  // any other type starts no motion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        p->ChangeAction(0);
        // Both states and the stealth fields are reset because the cases share one player.
        // Otherwise the 3 written for type 1 would still be in the motion state when type 2 is
        // checked.
        p->m_nMotionState = p->m_nSpellState = 0;
        p->m_nStealthTimer = 0;
        p->SetStealth(0);
        fixture::SkillFields m = Good(c.skill);
        m.type = c.type;
        m.param = c.param;
        ASSERT_TRUE(Apply(p, m));
        EXPECT_EQ(p->GetAction(), c.action);
        EXPECT_EQ(p->m_nMotionState, c.motion);
        EXPECT_EQ(p->m_nSpellState, c.spell);
        EXPECT_EQ(p->m_bStealth, c.stealth);
        EXPECT_EQ(p->m_nStealthTimer, c.timer);
        // These two skills use the message's value for themselves, so it does not stay in the
        // skill value: the -1.0 sent with 31304 reads back as 0.
        if (c.skill == 31304 || c.skill == 32304) {
            EXPECT_EQ(p->m_fSkillValue, 0.0f);
        }
    }
}

TEST_F(RemoteSkillMessage, FieldsNoSkillCanHaveAreRefusedWithALogLine) {
    p->m_nServerId = 905;
    // Each case spoils one field of an otherwise good message, so the reason in the log can only
    // come from that field. Level 41 and count 7 lie one past the largest values that pass. The
    // byte 0xFF is out of range whether it is read as 255 or as -1.
    struct Case {
        const char* what;
        void (*spoil)(fixture::SkillFields&);
    } cases[] = {
        {"skill id", [](fixture::SkillFields& m) { m.skill = -2; }},
        {"level", [](fixture::SkillFields& m) { m.level = 0xFF; }},
        {"level", [](fixture::SkillFields& m) { m.level = 41; }},
        {"effect kind", [](fixture::SkillFields& m) { m.effect = -5; }},
        {"effect kind", [](fixture::SkillFields& m) { m.effect2 = -1; }},
        {"target kind", [](fixture::SkillFields& m) { m.targetMode = 3; }},
        {"target kind", [](fixture::SkillFields& m) { m.targetMode = 0xFF; }},
        {"target count", [](fixture::SkillFields& m) { m.count = 7; }},
        {"target count", [](fixture::SkillFields& m) { m.count = 0xFF; }},
        {"value", [](fixture::SkillFields& m) { m.param = std::numeric_limits<float>::quiet_NaN(); }},
    };
    for (const Case& c : cases) {
        g_Log.Open();  // emptied for each case
        p->ChangeAction(0);
        // The id and the action start at 0 and must still be 0 afterwards: a refused message may
        // not leave part of itself in the player, so the checks have to come before these writes.
        p->m_nSkillID = 0;
        fixture::SkillFields m = Good(500);
        c.spoil(m);
        EXPECT_FALSE(Apply(p, m)) << c.what;
        EXPECT_EQ(p->m_nSkillID, 0) << c.what;
        EXPECT_EQ(p->GetAction(), 0) << c.what;
        const auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
        const std::string text(log.begin(), log.end());
        // The line carries the id as it was sent, so the first case looks for "skill message -2
        // refused, bad skill id".
        EXPECT_NE(text.find(std::string("player 905: skill message ") + std::to_string(m.skill) + " refused, bad " +
                            c.what),
                  std::string::npos)
            << c.what << ": " << text;
    }
    // The edges that pass: levels 0 and 40, six targets.
    fixture::SkillFields m = Good(500);
    m.level = 0;
    m.count = 6;
    EXPECT_TRUE(Apply(p, m));
    m.level = 40;
    EXPECT_TRUE(Apply(p, m));
}

}  // namespace
