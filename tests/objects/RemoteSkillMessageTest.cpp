// The skill message of another player written into its skill state: the fields, the
// countdowns of the skills that count, action 10, and the refusal of fields no skill can have.
#include <limits>
#include <string>
#include <tuple>

#include "core/CLog.h"
#include "support/FixtureDir.h"
#include "objects/RemoteSkillFixture.h"
#include "protocol/PlayerSkillProtocolPending.h"
#include "stage/MyStage.h"

namespace {

using RemoteSkillMessage = rsfix::RemoteSkill;

PlayerSkillMessage Good(int id) {
    PlayerSkillMessage m;
    m.nSkillId = id;
    m.chLevel = 7;
    m.nAttackValue = 250;
    m.nMotionState = 3;
    m.chTargetKind = 4;
    m.asTargetId[0] = 10005;
    m.asTargetId[1] = 12;
    m.sEffectKind = 1400;
    m.sTargetEffectKind = 1500;
    m.chTargetCount = 2;
    m.fValue = 1.5f;
    m.byRangeStep = 3;
    m.sAux = 9;
    return m;
}

TEST_F(RemoteSkillMessage, AMessageFillsTheSkillStateAndStartsActionTen) {
    ASSERT_TRUE(g_MyStage.ApplyPlayerSkill(p, Good(500)));
    EXPECT_EQ(p->GetAction(), 10);
    EXPECT_EQ(p->m_nSkillID, 500);
    EXPECT_EQ(p->m_chSkillLevel, 7);
    EXPECT_EQ(p->m_nSkillAttackValue, 250);
    EXPECT_EQ(p->m_nMotionState, 3);
    EXPECT_EQ(p->m_chSkillTargetKind, 4);
    EXPECT_EQ(p->m_asSkillTargetId[0], 10005);
    EXPECT_EQ(p->m_asSkillTargetId[1], 12);
    EXPECT_EQ(p->m_asSkillTargetId[2], -1);
    EXPECT_EQ(p->m_sSkillEffectKind, 1400);
    EXPECT_EQ(p->m_sSkillTargetEffectKind, 1500);
    EXPECT_EQ(p->m_chSkillTargetCount, 2);
    EXPECT_EQ(p->m_fSkillValue, 1.5f);
    EXPECT_EQ(p->m_byRangeStep, 3);
    EXPECT_EQ(p->m_sSkillAux, 9);
    EXPECT_EQ(p->m_nSkillCountdown, 0);
    EXPECT_EQ(p->m_nSkillRepeat, 0);
    for (const auto& [id, countdown, repeat] : {std::tuple{10111, 20, 0}, std::tuple{11511, 20, 0},
                                                std::tuple{32411, 0, 1}}) {
        p->m_nSkillCountdown = p->m_nSkillRepeat = 0;
        ASSERT_TRUE(g_MyStage.ApplyPlayerSkill(p, Good(id)));
        EXPECT_EQ(p->m_nSkillCountdown, countdown) << id;
        EXPECT_EQ(p->m_nSkillRepeat, repeat) << id;
    }
}

TEST_F(RemoteSkillMessage, FieldsNoSkillCanHaveAreRefusedWithALogLine) {
    p->m_nServerId = 905;
    struct Case {
        const char* what;
        void (*spoil)(PlayerSkillMessage&);
    } cases[] = {
        {"skill id", [](PlayerSkillMessage& m) { m.nSkillId = -2; }},
        {"level", [](PlayerSkillMessage& m) { m.chLevel = -1; }},
        {"effect kind", [](PlayerSkillMessage& m) { m.sEffectKind = -5; }},
        {"effect kind", [](PlayerSkillMessage& m) { m.sTargetEffectKind = -1; }},
        {"target kind", [](PlayerSkillMessage& m) { m.chTargetKind = 3; }},
        {"target kind", [](PlayerSkillMessage& m) { m.chTargetKind = -1; }},
        {"target count", [](PlayerSkillMessage& m) { m.chTargetCount = 7; }},
        {"target count", [](PlayerSkillMessage& m) { m.chTargetCount = -1; }},
        {"value", [](PlayerSkillMessage& m) { m.fValue = std::numeric_limits<float>::quiet_NaN(); }},
    };
    for (const Case& c : cases) {
        g_Log.Open();  // emptied for each case
        p->ChangeAction(0);
        p->m_nSkillID = 0;
        PlayerSkillMessage m = Good(500);
        c.spoil(m);
        EXPECT_FALSE(g_MyStage.ApplyPlayerSkill(p, m)) << c.what;
        EXPECT_EQ(p->m_nSkillID, 0) << c.what;
        EXPECT_EQ(p->GetAction(), 0) << c.what;
        const auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
        const std::string text(log.begin(), log.end());
        EXPECT_NE(text.find(std::string("player 905: skill message ") + std::to_string(m.nSkillId) +
                            " refused, bad " + c.what),
                  std::string::npos)
            << c.what << ": " << text;
    }
    // The edges that pass: level 0 and above 40 (their rows read 0), six targets.
    PlayerSkillMessage m = Good(500);
    m.chLevel = 0;
    m.chTargetCount = 6;
    EXPECT_TRUE(g_MyStage.ApplyPlayerSkill(p, m));
    m.chLevel = 127;
    EXPECT_TRUE(g_MyStage.ApplyPlayerSkill(p, m));
    EXPECT_FALSE(g_MyStage.ApplyPlayerSkill(nullptr, m));
}

}  // namespace
