// The rest-map question (kind 37523) answered by a real click on its OK: the warp to theme 77
// at the loopback field server with the way back kept, the refusals that send nothing, and a
// warp already on its way that is not sent twice.
#include <gtest/gtest.h>

#include <vector>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/events/ReturnWarp.h"
#include "stage/MyStageLeave.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "ui/InterfaceHelpers.h"
#include "AnswerSession.h"

namespace {

using fixture::Bytes;

// The tests drive the answer through globals: the fixture places a player in theme 2, stage 3, a
// test starts the field session and answers the question, then reads back the sent packets, the
// pending flag and the return point. Because that state outlives a test, Reset clears it on both
// sides of a test and again before each refusal case. The resolution hook is replaced by a
// counter, so a display switch shows up as a number instead of touching a real window.
int g_nResolutionApplied = 0;
void CountResolution() { ++g_nResolutionApplied; }

class RestMapAnswer : public fixture::AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        fixture::ResetMyInfoState();
        Reset();
        m_savedApply = g_pfnStageApplyResolution;
        g_pfnStageApplyResolution = CountResolution;
        // The fractions tell rounding from cutting off: 222.6 must be kept as 223, not 222, while
        // 333.4 must be kept as 333, not 334.
        m_me.SetPos(222.6, 333.4);
        g_pMyPlayer = &m_me;
        // Set after Reset, which zeroes both numbers; they are what the return point must hold
        // after a warp.
        g_nTheme = 2, g_nStage = 3;
    }
    void TearDown() override {
        // The global points at a member of this fixture, so it must be cleared before the fixture
        // is destroyed.
        g_pMyPlayer = nullptr;
        g_pfnStageApplyResolution = m_savedApply;
        Reset();
        fixture::ResetMyInfoState();
        AnswerSession::TearDown();
    }
    static void Reset() {
        g_MyStage.m_KeyPlayer = decltype(g_MyStage.m_KeyPlayer){};
        g_ReturnPoint = ReturnPoint{};
        g_bWarpPending = false;
        g_nWindowSizeMode = 0;
        g_nResolutionApplied = 0;
        g_SystemMsg = CSystemMsg{};
        g_nTheme = g_nStage = 0;
    }
    static std::u16string Text(int id) {
        const char16_t* t = GetStringText(id);
        return t ? t : u"";
    }

    jObject_MyPlayer m_me;
    void (*m_savedApply)() = nullptr;
    fixture::ScopedTextTables m_texts{{{1100089, "Not from here"}}, {}};
};

TEST_F(RestMapAnswer, OkWarpsToTheRestMapAndKeepsTheWayBack) {
    StartField();
    g_nWindowSizeMode = 2;
    // Read before the answer, because the expected request is built with the number that was
    // current when it was sent.
    const uint32_t seq = g_PacketSeq;
    Answer(37523, 37026);
    const std::vector<Bytes> sent = SentOf(133, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], WarpRequest(seq, 77, 2, 780, 370, 1));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(g_bWarpPending);
    EXPECT_EQ(g_ReturnPoint.nTheme, 2);
    EXPECT_EQ(g_ReturnPoint.nStage, 3);
    EXPECT_EQ(g_ReturnPoint.x, 223.0) << "the cell the player stood on, rounded";
    EXPECT_EQ(g_ReturnPoint.y, 333.0);
    EXPECT_EQ(g_ReturnPoint.nWindowSizeMode, 2) << "the mode left, kept before the switch";
    EXPECT_EQ(g_nWindowSizeMode, 0);
    EXPECT_EQ(g_nResolutionApplied, 1);
}

TEST_F(RestMapAnswer, AWarpOnItsWayIsNotSentAgain) {
    StartField();
    g_bWarpPending = true;
    // A theme that differs from the player's own 2, so a return point written again would show.
    g_ReturnPoint.nTheme = 9;
    Answer(37523, 37026);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(SentOf(133).empty());
    EXPECT_EQ(g_ReturnPoint.nTheme, 9) << "the way back of the first warp stays";
}

TEST_F(RestMapAnswer, ABusyOrHeldPlayerStaysAndTheQuestionWithIt) {
    StartField();
    struct Case {
        const char* what;
        bool player;
        int8_t activity0, activity1;  // the fishing state and the collecting stage
        uint8_t condition;
        bool notice;
    } cases[] = {
        {"no player", false, 0, 0, 0, false},
        {"first activity", true, 1, 0, 0, false},
        {"second activity", true, 0, 3, 0, false},
        {"held by a condition", true, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        Reset();
        // Reset has just zeroed the place, so it is set again for each case.
        g_nTheme = 2, g_nStage = 3;
        g_pMyPlayer = c.player ? &m_me : nullptr;
        // All cases share one player object, so all three fields are written each time and nothing
        // carries over from the case before.
        m_me.m_chFishingState = c.activity0;
        m_me.m_chMiningMode = c.activity1;
        m_me.m_chCondition = c.condition;
        Mark();
        Answer(37523, 37026);
        EXPECT_TRUE(g_MessageBoxDialog.IsVisible()) << c.what;
        EXPECT_TRUE(SentOf(133).empty()) << c.what;
        EXPECT_FALSE(g_bWarpPending) << c.what;
        EXPECT_EQ(NoticeSlot(Text(1100089)) >= 0, c.notice) << c.what;
        // A refusal leaves the question open; it is hidden by hand so that the next case starts
        // without it.
        g_MessageBoxDialog.SetVisible(false);
    }
}

}  // namespace
