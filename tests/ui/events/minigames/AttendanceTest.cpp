// The integrated event window's page buttons, level-up rewards, tag stage and attendance
// confirm clicked on a window of the test's own; the page requests checked at the loopback
// field server.
#include "EventsSession.h"

#include "gui/CGUIButton.h"
#include "ui/events/minigames/Attendance.h"

namespace {

using fixture::Bytes;
using fixture::MessageBoxShows;
using fixture::ResetMessageBox;

// Builds the event window with bare buttons and statics, clicks them and compares the requests
// that reach the loopback server. A page button shows its picture, sends its request and sets a
// global asked flag, so those flags are cleared before and after each test. Rewards depend on the
// player's level, the tag stage on numbers kept in two statics, and attendance on a confirm box.
// Mark() comes before a click whose requests are counted afresh, Reach() before a click on a
// control that a page change may have hidden.
class Attendance : public fixture::EventsSession {
protected:
    void SetUp() override {
        EventsSession::SetUp();
        ClearPageAskedFlags();
        d = Window(73001, 0, 0, 760, 560);
        for (int id : {73003, 73004, 73005, 73008, 73012, 73014, 73015, 73943, 73946, 71736}) Btn(d, id);
        for (int id = 73925; id <= 73934; ++id) Btn(d, id);
        // The seven pictures start hidden, so one that shows later was shown by the click.
        for (int id = 73901; id <= 73907; ++id) StaticOf(d, id, u"")->SetVisible(false);
        points = StaticOf(d, 73938, u"");
        stage = StaticOf(d, 73942, u"");
    }
    void TearDown() override {
        ClearPageAskedFlags();
        EventsSession::TearDown();
    }
    // Shows a control again after the page reset hid it, so the mouse can reach it.
    void Reach(int id) {
        d->FindControl(id)->SetVisible(true);
        d->UpdateRects();
    }
    bool Shown(int id) { return d->FindControl(id)->GetVisible(); }
    bool Marked(int id) { return d->GetButton(id)->m_bMouseOver; }

    CGUIDialog* d = nullptr;
    CGUIStatic* points = nullptr;
    CGUIStatic* stage = nullptr;
    fixture::ScopedTextTables m_texts{{{1146373, "Advance the stage?"}, {1146307, "Attend today?"}}, {}};
};

TEST_F(Attendance, EachPageIsAskedForOncePerOpening) {
    const struct {
        int button, image;
        uint16_t request;
        bool seq;
        bool* flag;
    } pages[] = {
        {73003, 73901, 956, false, &g_bAttendPageAsked},   {73004, 73902, 969, false, &g_bComebackPageAsked},
        {73005, 73903, 851, false, &g_bSPAttendPageAsked}, {73008, 73906, 977, true, &g_bLevelUpPageAsked},
        {73012, 73905, 847, true, &g_bBingoPageAsked},     {73014, 73904, 970, false, &g_bDonatePageAsked},
        {73015, 73907, 866, false, &g_bTagPageAsked},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.button);
        ClearPageAskedFlags();
        for (int id = 73901; id <= 73907; ++id) d->FindControl(id)->SetVisible(false);
        Mark();
        // The sequence is read before the click, since the expected packet carries the value as it
        // stood then; pages with seq false are expected to carry 0.
        const uint32_t seq = p.seq ? Seq() : 0;
        Tap(d, p.button);
        auto sent = SentIds(p.request);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], Request(p.request, 12, seq, {}));
        EXPECT_TRUE(Shown(p.image));
        if (p.button != 73008 && p.button != 73015) EXPECT_EQ(d->FindControl(p.image)->m_y, 47);
        EXPECT_TRUE(*p.flag);
        // The page shown already: the second click sends nothing.
        Reach(p.button);
        Mark();
        Tap(d, p.button);
        EXPECT_TRUE(SentIds(p.request).empty());
    }
}

TEST_F(Attendance, APageMarksItsOwnButtonAndHidesTheOthersPictures) {
    Tap(d, 73014);
    EXPECT_TRUE(Marked(73014));
    Reach(73012);
    Tap(d, 73012);
    EXPECT_TRUE(Marked(73012));
    EXPECT_FALSE(Marked(73014));
    EXPECT_FALSE(Shown(73904)) << "the donation picture goes with its page";
    EXPECT_TRUE(Shown(73905));
    Reach(73004);
    Tap(d, 73004);
    // Page 73004 clears the mark of 73012 and marks no button, not even its own.
    for (int id : {73003, 73004, 73005, 73008, 73012, 73014, 73015}) EXPECT_FALSE(Marked(id)) << id;
    Reach(73003);
    Tap(d, 73003);
    EXPECT_EQ(d->FindControl(73901)->m_x, 161);
    EXPECT_EQ(d->FindControl(73901)->m_y, 47);
}

TEST_F(Attendance, ALevelUpRewardNeedsItsStepsLevel) {
    const int levels[] = {19, 39, 59, 79, 99, 119, 129, 139, 149, 159};
    for (int step = 1; step <= 10; ++step) {
        SCOPED_TRACE(step);
        const int button = 73924 + step;
        Reach(button);
        // Each step is tried on both sides of its limit: step 3 uses button 73927 and is refused
        // at level 58, then sent at 59 with the step number 3 at offset 12.
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(levels[step - 1] - 1);
        Mark();
        Tap(d, button);
        EXPECT_TRUE(SentIds(978).empty()) << "one level short";
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(levels[step - 1]);
        Mark();
        const uint32_t seq = Seq();
        Tap(d, button);
        const auto sent = SentIds(978);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], Request(978, 16, seq, {{12, step}}, 1));
    }
}

TEST_F(Attendance, TheTagStageAsksOnlyWithEnoughPointsAndNeverAtStageThree) {
    const struct {
        int stage, points;
        bool asks;
    } cases[] = {{1, 199, false}, {1, 200, true}, {2, 399, false}, {2, 400, true},
                 {3, 100000, false}, {0, 0, true}, {4, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " points " << c.points);
        ResetMessageBox();
        // The decision rests on the numbers kept in the two statics, not on their text, which
        // stays empty here. Stage 1 asks from 200 points and stage 2 from 400; stage 3 refuses
        // even 100000, while 0 and 4 ask with no points.
        stage->m_nValue = c.stage;
        points->m_nValue = c.points;
        Tap(d, 73943);
        EXPECT_EQ(MessageBoxShows(73944), c.asks);
    }
    Mark();
    // This answers the question left open by the last case, stage 4 with 0 points, as the box is
    // reset only at the head of the loop. A refusing case placed last would leave nothing to
    // confirm.
    Yes(73945);
    EXPECT_EQ(SentIds(868).size(), 1u);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(Attendance, TodaysAttendanceIsSentAfterItsQuestionAndItsButtonGoes) {
    Tap(d, 71736);
    ASSERT_TRUE(MessageBoxShows(71737));
    Yes(71738);
    EXPECT_EQ(SentIds(853).size(), 1u);
    EXPECT_FALSE(Shown(71736));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    Tap(d, 73946);
    ASSERT_TRUE(MessageBoxShows(73947));
    Mark();
    Yes(73948);
    EXPECT_EQ(SentIds(869).size(), 1u);
}

}  // namespace
