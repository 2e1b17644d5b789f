// The skill-state requests of the toggle skills as the loopback field server receives them: one
// for skill 1 when the transformed form ends, one per stopped toggle, the selected skill's own
// report and skill 1's report from its quick slot.
#include <cstdint>
#include <vector>

#include "EffectStageFixture.h"
#include "IconBarsFixture.h"
#include "gui/CGUIManager.h"
#include "net/PacketSeq.h"
#include "support/StageRulesPeer.h"
#include "support/StageRulesSkills.h"

using efffix::Le;
using fixture::SkillAt;

namespace {

// Runs the stage's toggle calls and compares the bytes the loopback peer received with packets
// built by hand. SetUp fixes the player's position and direction and the packet sequence, since
// Req118 writes those values into its expected bytes as constants. Each test then sends a marker
// request through TakeUpToMarker, which turns "nothing else was sent" into a comparison of the
// last packet. The sequence has four different bytes, so a wrong byte order would show.
constexpr uint32_t kSeq = 0x01020304;

class ToggleWire : public barsfix::IconBarsTest {
protected:
    void SetUp() override {
        IconBarsTest::SetUp();
        ASSERT_TRUE(peer.Ready());
        g_nTheme = 2, g_nStage = 1;
        g_pMyPlayer = &me;
        me.SetPos(300.0, 200.0);
        me.SetDirection(-1);
        me.m_nSpellState = 0;
        // The sequence is global, so the value found here is kept and put back in TearDown.
        savedSeq = g_PacketSeq;
        g_PacketSeq = kSeq;
        ASSERT_TRUE(fixture::LoadSkillKinds({{1, 4}, {3, 5}, {21104, 7}, {21204, 7}, {40001, 8}}));
    }
    void TearDown() override {
        g_PacketSeq = savedSeq;
        g_pMyPlayer = nullptr;
        IconBarsTest::TearDown();
    }
    // The fourth field is the sum of the three before it, here 0x0105 + 118 + 32 = 411, and 32 is
    // the length of the whole packet. The position 300, 200 comes from SetUp, and 0xFF is its
    // direction -1 in one byte.
    static std::vector<uint8_t> Req118(int list, int index, int level, int kind, int active) {
        return Le({{0x0105, 2}, {118, 2}, {32, 2}, {0x0105 + 118 + 32, 2}, {kSeq, 4}, {list, 1}, {index, 1},
                   {level, 1}, {kind, 1}, {active, 1}, {0, 1}, {0, 2}, {0, 4}, {300, 2}, {200, 2}, {0xFF, 1},
                   {0, 3}});
    }
    // Sent after the requests a test expects: nothing else came before it.
    std::vector<std::vector<uint8_t>> TakeUpToMarker(size_t expected) {
        // A surplus toggle request would arrive ahead of the marker and take its place as the last
        // packet returned, so the marker comparison would fail.
        g_FieldServer.SendReq406(99, 98);
        return peer.Take(expected + 1);
    }
    static std::vector<uint8_t> Marker() {
        // The marker has 0 in the sequence field where the toggle requests have kSeq.
        return Le({{0x0105, 2}, {406, 2}, {20, 2}, {0x0105 + 406 + 20, 2}, {0, 4}, {99, 4}, {98, 4}});
    }

    fixture::StageRulesPeer peer;
    uint32_t savedSeq = 0;
};

// Entering the form sends nothing and leaving it sends one request, for skill 1 at level 5 with
// kind 4 and active 1. 21103 was running too, yet no request names it.
TEST_F(ToggleWire, TheEndOfTheTransformedFormReportsSkill1Once) {
    SkillAt(0, 0, 1, 5, true);
    SkillAt(2, 1, 21103, 3, true);
    g_MyInfoState.m_bAltSkillSet = 1;
    stage->ApplyToggleSuspension();
    g_MyInfoState.m_bAltSkillSet = 0;
    stage->ApplyToggleSuspension();
    const auto requests = TakeUpToMarker(1);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], Req118(0, 0, 5, 4, 1));
    EXPECT_EQ(requests[1], Marker());
}

TEST_F(ToggleWire, ACancelOfTwoRunningStancesReportsTheFirst) {
    SkillAt(2, 0, 21104, 3, true);
    SkillAt(2, 1, 21204, 6, true);
    stage->CancelToggleSkills(false);
    // Skill 3 in list 0 carries kind byte 0 whatever its record says.
    SkillAt(0, 4, 3, 2, true);
    stage->CancelToggleSkills(false);
    const auto requests = TakeUpToMarker(2);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0], Req118(2, 0, 3, 7, 0));
    EXPECT_EQ(requests[1], Req118(0, 4, 2, 0, 0));
    EXPECT_EQ(requests[2], Marker());
}

TEST_F(ToggleWire, TheSelectedSkillReportsItselfAtItsFixedPlace) {
    // The record stands at index 7, but the request names index 5. Level 9 is still the record's
    // own.
    SkillAt(0, 7, 3, 9, false);
    g_MyInfoState.m_nCurrentSkillID = 3;
    // Set by hand because this test calls ToggleSkill directly, without the slot use that would
    // set it.
    stage->m_bToggleSameSkill = 1;
    stage->ToggleSkill(3);
    const auto requests = TakeUpToMarker(1);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], Req118(0, 5, 9, 5, 1));
    EXPECT_EQ(requests[1], Marker());
}

TEST_F(ToggleWire, Skill1ReportsFromItsQuickSlot) {
    _SKILL_INFO& one = SkillAt(0, 1, 1, 4, false);
    CGUIDialog quick(19000);
    quick.SetVisible(true);
    CGUISlot* slot = nullptr;
    ASSERT_TRUE(quick.AddSlot(19003, 0, 0, 1, 24, 24, false, &slot));
    slot->SetSlot(1, 0, 1);
    g_GUIManager.m_Dialogs.Add(&quick);
    stage->ToggleSkill(1);
    // The dialog is a local object, so it must leave the manager before the test returns. Doing
    // this ahead of the assertions keeps a failed one from leaving a dangling pointer behind.
    g_GUIManager.m_Dialogs.Remove(g_GUIManager.m_Dialogs.IndexOf(&quick));
    EXPECT_TRUE(one.bValue3);
    const auto requests = TakeUpToMarker(1);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], Req118(0, 1, 4, 4, 1));
    EXPECT_EQ(requests[1], Marker());
}

}  // namespace
