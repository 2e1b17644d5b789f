// The stage's notice messages end to end through the loopback field server (481, 541), and the
// NPC text overlay that requests 122 and 124 start as they go out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ChatPartyFixture.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"

namespace {

using chatfix::Body;

// Runs notices 481 and 541 from the loopback server into the stage and checks the text, kind and
// time it stores, then sends requests 122 and 124 and checks which NPC text starts. Both
// directions end in the global g_MyStage, so the fixture wipes the fields it uses after the base
// has set up and again before the base tears down.
class StageNoticeMessages : public chatfix::ChatPartyTest {
protected:
    StageNoticeMessages() : ChatPartyTest({{1015447, "%d to go"}, {1100106, "Hurry!"}}) {}
    void SetUp() override {
        ChatPartyTest::SetUp();
        Clean();
    }
    void TearDown() override {
        Clean();
        ChatPartyTest::TearDown();
    }
    static void Clean() {
        MyStage& s = g_MyStage;
        s.ResetNpcText();
        s.m_vecDungeonText.clear();
        s.m_szStageNoticeText.clear();
        s.m_nStageNoticeTime = s.m_nStageNoticeLength = s.m_nStageNoticeKind = 0;
        s.m_nStageNoticeId = -1;
        s.m_bCountdownStarted = s.m_bCountdownTold = 0;
    }
    static NpcTextEntry Row(int key, int step, const char16_t* text) {
        NpcTextEntry e;
        e.byKind = 1, e.nKey = key, e.nStep = step, e.nDuration = 2, e.nStepDelay = 0;
        // Copies the characters at two bytes each and no terminating zero, so szText must be zero
        // beyond them and the text must fit into it.
        std::memcpy(e.szText, text, std::char_traits<char16_t>::length(text) * 2);
        return e;
    }
};

TEST_F(StageNoticeMessages, TheNoticeAndTheCountdownArriveOnTheStage) {
    struct Case {
        uint16_t id;
        Body body;
        std::u16string text;
        int kind;
    } const cases[] = {
        {481, Body(260).Put<int16_t>(12, 5).Put<int16_t>(14, -1).Text(16, "100% abc"), u"100% abc", 5},
        {481, Body(4).Put<int16_t>(12, 2).Put<int16_t>(14, -1), u"", 2},  // the text reads 0 past the bytes sent
        {541, Body(4).Put<int32_t>(12, 12), u"12 to go", 5},
    };
    bool wrapped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The flag flips before it is passed, so the three cases go out with true, false and true.
        ASSERT_TRUE(Send(c.id, c.body, wrapped = !wrapped));
        EXPECT_EQ(g_MyStage.m_szStageNoticeText, c.text);
        EXPECT_EQ(g_MyStage.m_nStageNoticeKind, c.kind);
        EXPECT_EQ(g_MyStage.m_nStageNoticeTime, 400);
    }
    // Shorter than the type and id: dropped.
    g_MyStage.m_nStageNoticeKind = 0;
    // Offsets count from the start of the record and the body begins at 12, so two bytes hold the
    // type but not the id at 14. Had it been taken, the kind would read 5.
    ASSERT_TRUE(Send(481, Body(2).Put<int16_t>(12, 5)));
    EXPECT_EQ(g_MyStage.m_nStageNoticeKind, 0);
}

TEST_F(StageNoticeMessages, Requests122And124StartTheirNpcTextsAsTheyAreSent) {
    // Both rows share key 31 and differ in step, so the text shows which step a request picks: 122
    // takes step 1, 124 step 2.
    g_MyStage.m_vecNpcText = {Row(31, 1, u"asked"), Row(31, 2, u"answered")};
    struct Case {
        uint16_t id;
        size_t size;
        std::u16string text;
    } const cases[] = {{122, 16, u"asked"}, {124, 24, u"answered"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        uint8_t r[24] = {};
        ASSERT_TRUE(InitRecord(c.id, r, c.size));
        const int16_t key = 31;
        std::memcpy(r + 12, &key, 2);
        if (c.id == 122) g_FieldServer.SendReq122(r);
        else g_FieldServer.SendReq124(r);
        ASSERT_EQ(Received(c.id).size(), 1u);
        EXPECT_EQ(std::u16string(g_MyStage.m_NpcText.szText), c.text);
        // The row's duration of 2 has become 80 here, a factor of 40.
        EXPECT_EQ(g_MyStage.m_NpcText.nRemaining, 80);
    }
}

}  // namespace
