// The status window's point buttons clicked on a window of the test's own, the requests
// checked at the loopback field server.
#include "../../events/services/ServicesSession.h"

#include "game/MyInfoState.h"
#include "net/PacketSeq.h"
#include "ui/handlers/growth/StatusPoints.h"

namespace {

using fixture::Bytes;
using fixture::ResetMessageBox;

// Each test sets the free points in g_MyInfoState before it clicks, since the handlers decide by
// them whether a request goes out or the question opens.
class StatusPoints : public fixture::ServicesSession {
protected:
    void SetUp() override {
        ServicesSession::SetUp();
        d = Window(10000, 0, 0, 400, 200);
        for (int id : {10001, 10002, 10003, 10004, 10116, 10106, 10052, 10053, 10054, 10055}) Btn(d, id);
    }
    // The automatic button leaves its question open, so the box is reset before the session is
    // taken down.
    void TearDown() override {
        ResetMessageBox();
        ServicesSession::TearDown();
    }
    // The requests of an id the click sent, with the sequence each took.
    std::vector<Bytes> Click(int id, uint16_t request, uint32_t* seq) {
        // Mark limits the result to this click. The sequence is read before the tap, because the
        // request is expected to carry that earlier value.
        Mark();
        *seq = g_PacketSeq;
        Tap(d, id);
        return SentIds(request);
    }
    CGUIDialog* d = nullptr;
    fixture::ScopedTextTables m_texts{{{1022085, "warrior"}, {1022081, "archer"}, {1022061, "mage"}}, {}};
};

TEST_F(StatusPoints, EachPlusButtonSpendsOnePointOnItsStatistic) {
    const struct {
        int button;
        int statistic;
    } cases[] = {{10001, 1}, {10002, 2}, {10003, 3}, {10004, 4}, {10116, 6}};
    // One point serves all five clicks: a click sends its request without lowering the count, or
    // the second would send nothing. Byte 12 is the statistic, and 10116 asks for 6, not 5.
    g_MyInfoState.m_wStatPoint = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        uint32_t seq = 0;
        const auto sent = Click(c.button, 95, &seq);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], Request(95, 16, seq, {{12, c.statistic}}, 1));
    }
    // Without points nothing goes out.
    g_MyInfoState.m_wStatPoint = 0;
    uint32_t seq = 0;
    EXPECT_TRUE(Click(10001, 95, &seq).empty());
    EXPECT_TRUE(Click(10116, 95, &seq).empty());
}

TEST_F(StatusPoints, ThePlusTenButtonsSayWhetherTenPointsAreFree) {
    const struct {
        int button;
        uint16_t points;
        int statistic, flag;
        bool sent;
    } cases[] = {
        {10052, 10, 1, 0, true}, {10053, 9, 2, 1, true}, {10054, 1, 3, 1, true},
        {10055, 250, 4, 0, true}, {10052, 0, 1, 0, false},
    };
    // The flag at byte 13 is 0 with ten points or more and 1 with nine down to one. The request
    // goes out either way; only 0 points stop it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        g_MyInfoState.m_wStatPoint = c.points;
        uint32_t seq = 0;
        const auto sent = Click(c.button, 1848, &seq);
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) EXPECT_EQ(sent[0], Request(1848, 16, seq, {{12, c.statistic}, {13, c.flag}}, 1));
    }
}

TEST_F(StatusPoints, TheAutomaticButtonAsksByJobOnceFourPointsAreFree) {
    const struct {
        int job;
        const char16_t* text;
    } cases[] = {{0, u"warrior"}, {11, u"warrior"}, {2, u"archer"}, {10, u"archer"}, {3, u"mage"}, {8, u"mage"}, {12, u""}};
    g_MyInfoState.m_wStatPoint = 4;
    // Job 12 belongs to none of the three groups, yet the box still opens, with no text. Four
    // points are the least that open it; with three, below, it stays closed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        g_MyInfoState.m_cJob1 = static_cast<int8_t>(c.job);
        ResetMessageBox();
        Tap(d, 10106);
        EXPECT_TRUE(fixture::MessageBoxShows(10115));
        EXPECT_EQ(fixture::MessageBoxText(), std::u16string(c.text));
    }
    g_MyInfoState.m_wStatPoint = 3;
    g_MyInfoState.m_cJob1 = 0;
    ResetMessageBox();
    Tap(d, 10106);
    EXPECT_FALSE(fixture::MessageBoxShows(10115));
    uint32_t seq = 0;
    EXPECT_TRUE(Click(10106, 95, &seq).empty()) << "the question sends nothing";
}

}  // namespace
