// The YangYak event levels of message 687, sent by the loopback field server through the real
// framing, cipher and compression: level 1 plays the title and the timed story (its first
// message after 281 steps, a story 561 steps later, the last message 81 steps after the story),
// level 3 the notice; the event texts of message 217 reach the second sequence.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "features/yangyak/CYangYakDirection.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "objects/jObject.h"
#include "stage/MyStage.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"

namespace {

// Makes a sprite of equal grey frames and gives up ownership through `release()`, so the caller
// must store the raw pointer somewhere that frees it.
jSprite* YangYakSolid(int frames, int w, int h) {
    std::vector<fixture::SolidFrame> f(static_cast<size_t>(frames), {w, h, 0x808080});
    return fixture::MakeSolidSprite(f).release();
}

class YangYakMessages : public fixture::FieldSessionTest {
protected:
    // The director lives inside the global `g_MyStage`, so it is released and reset before new
    // sprites are put in; what an earlier test left behind could otherwise start a sequence here.
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(texts.Loaded());
        // The delivery's money message is applied only to a loaded local player state.
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        // Theme and stage are globals that outlive the test, so their old values are kept for
        // TearDown to put back.
        savedTheme = g_nTheme, savedStage = g_nStage;
        g_nTheme = 42, g_nStage = 4;
        CYangYakDirection& y = Y();
        y.Release();
        y.Reset();
        y.m_pDirectionSprite = YangYakSolid(9, 40, 40);
        y.m_pMessageSprite = YangYakSolid(12, 40, 40);
        y.m_pIllustSprite = YangYakSolid(3, 60, 60);
        y.m_pNameSprite = YangYakSolid(8, 20, 10);
        y.m_pPlateSprite = YangYakSolid(6, 30, 10);
        y.m_pTitle = new jObject;
        for (uint8_t& b : g_MyStage.m_aCastleState) b = 0;
        Start();
    }
    void TearDown() override {
        Y().Release();
        Y().Reset();
        for (uint8_t& b : g_MyStage.m_aCastleState) b = 0;
        g_nTheme = savedTheme, g_nStage = savedStage;
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    static CYangYakDirection& Y() { return g_MyStage.m_YangYakDirector; }
    // Sends one message and reports whether it was delivered. Tests assert the result before they
    // read the director, because the checks mean nothing without the delivery. Both values of
    // `wrapped` are used across the tests.
    bool Deliver(uint16_t id, const std::vector<uint8_t>& body, bool wrapped) {
        return fixture::DeliverInOrder(peer, {fixture::GamePacket(id, body)}, wrapped);
    }
    // Time here is a count of `Update` calls, not clock time, so the step numbers in the tests are
    // exact.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Y().Update();
    }
    static std::u16string Msg() { return Y().m_szMsg; }

    fixture::ScopedTextTables texts{
        {{1064083, "The story begins"}, {1064084, "The story ends"}, {1015514, "The castle stirs"},
         {1140324, "First prize"}, {1140325, "Second prize"}},
        {}};
    int savedTheme = 0, savedStage = 0;
};

TEST_F(YangYakMessages, LevelOneStartsTheTitleAndTheTimedStory) {
    ASSERT_TRUE(Deliver(687, {1, 0, 0, 0}, true));
    EXPECT_EQ(g_MyStage.m_aCastleState[0], 1);
    EXPECT_TRUE(Y().m_pTitle->m_bActive) << "the title plays";
    EXPECT_EQ(Y().m_bSeqActive, 1);
    EXPECT_EQ(Y().m_nSeqStep, 2);
    EXPECT_EQ(Y().m_nSeqTimer, 280);
    // The timer of 280 is used up without a message; the update after it, the 281st, shows the
    // text.
    Steps(280);
    EXPECT_FALSE(Y().m_bMsgVisible);
    Y().Update();
    EXPECT_EQ(Msg(), u"The story begins") << "after 281 steps";
    EXPECT_EQ(Y().m_nMsgHold, 480);
    EXPECT_EQ(Y().m_nTextX, 80) << "no illustration";
    Steps(560);
    EXPECT_FALSE(Y().m_bDirActive);
    Y().Update();
    ASSERT_TRUE(Y().m_bDirActive) << "561 steps after the first message";
    // The story starts on one of three pages, 0, 4 or 8, so the start is remembered and the end is
    // checked relative to it: a start at 4 must end at 7.
    const int first = Y().m_nPage;
    EXPECT_TRUE(first == 0 || first == 4 || first == 8) << first;
    // After 965 steps the story still runs, and the 966th ends it. This pins the exact count from
    // both sides.
    Steps(965);
    EXPECT_TRUE(Y().m_bDirActive);
    Y().Update();
    EXPECT_FALSE(Y().m_bDirActive) << "the story ends at its count 966";
    EXPECT_EQ(Y().m_nPage, first + 3);
    EXPECT_EQ(Y().m_nSeqStep, 5);
    // The message buffer keeps the first text through these 80 steps. The 81st replaces it and
    // sets the sequence step back to 0, the value of an idle sequence.
    Steps(80);
    EXPECT_EQ(Msg(), u"The story begins");
    Y().Update();
    EXPECT_EQ(Msg(), u"The story ends") << "81 steps after the story";
    EXPECT_EQ(Y().m_nSeqStep, 0);
}

TEST_F(YangYakMessages, LevelThreeShowsTheNoticeAndOtherLevelsNothing) {
    ASSERT_TRUE(Deliver(687, {3, 1, 0, 0}, false));
    // The second byte was sent as 1, yet the state reads 0 because the level is 3. The body {4, 1,
    // 0, 0} further down carries the same flag and keeps it.
    EXPECT_EQ(g_MyStage.m_aCastleState[1], 0) << "a level of 1-3 clears its flag";
    EXPECT_EQ(Msg(), u"The castle stirs");
    EXPECT_EQ(Y().m_nIllustFrame, 2);
    EXPECT_EQ(Y().m_nNameFrame, 4);
    EXPECT_EQ(Y().m_nMsgHold, 280);
    EXPECT_EQ(Y().m_nPlateFrame, 1);
    EXPECT_EQ(Y().m_bMsgAutoClose, 1);
    EXPECT_EQ(Y().m_nTextX, 295);
    EXPECT_FALSE(Y().m_pTitle->m_bActive);
    // The notice is still up at this point, so it has to be removed or the checks for an invisible
    // message below would fail.
    Y().Release();
    Y().Reset();
    // The second level starts nothing; neither do other first levels.
    for (const std::vector<uint8_t>& body :
         {std::vector<uint8_t>{0, 0, 1, 0}, std::vector<uint8_t>{2, 0, 3, 0}, std::vector<uint8_t>{4, 1, 0, 0}}) {
        // The third byte is the second level. It is 1 and then 3 here, values that do start
        // something when they come as the first level.
        ASSERT_TRUE(Deliver(687, body, true));
        EXPECT_FALSE(Y().m_bMsgVisible) << int(body[0]) << "/" << int(body[2]);
        EXPECT_EQ(Y().m_nSeqStep, 0);
    }
    EXPECT_EQ(g_MyStage.m_aCastleState[1], 1) << "level 4 keeps its flag";
}

TEST_F(YangYakMessages, EventTextsOfMessage217WaitForTheSecondSequence) {
    // Result 101, kind 1 and 2: the prize texts.
    std::vector<uint8_t> body(16, 0);
    body[0] = 101, body[1] = 1;
    ASSERT_TRUE(Deliver(217, body, true));
    EXPECT_EQ(std::u16string(Y().m_szSeq2Text), u"First prize");
    EXPECT_EQ(Y().m_nSeq2Step, 2);
    // Delivery just stores the text and sets step 2; the text reaches the message with the next
    // update.
    Y().Update();
    EXPECT_EQ(Msg(), u"First prize");
    body[1] = 2;
    ASSERT_TRUE(Deliver(217, body, false));
    // The second prize arrives while the first is showing. The step goes back to 2, but the
    // message on show is left alone for 320 updates, and the one after that replaces it.
    EXPECT_EQ(Y().m_nSeq2Step, 2) << "back to its step 2";
    Steps(320);
    EXPECT_EQ(Msg(), u"First prize");
    Y().Update();
    EXPECT_EQ(Msg(), u"Second prize") << "320 steps after the first";
}

}  // namespace
