// The key battle quiz in the quiz hall: the phases and questions from the loopback field
// server, the answer window and its minute, the time box's digits in the back buffer, the
// question and answer requests byte for byte, the rankings and the fireworks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "features/CKBQuiz.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "media/CParticleManager.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "platform/Clock.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "tables/StringTbl.h"

namespace {

// Red steps by 24 per digit, which is three steps of a 5-bit red channel, so the ten colours stay
// distinct in the 16-bit back buffer.
uint32_t DigitRgbKB(int n) { return static_cast<uint32_t>(n * 24) << 16 | 0x00C040u; }

std::vector<uint8_t> Int(int32_t v) {
    std::vector<uint8_t> b(4);
    std::memcpy(b.data(), &v, 4);
    return b;
}
// The body is a four-byte number and a 256-byte text field. The text is cut at 255 bytes, so the
// field's last byte remains zero as its terminator.
std::vector<uint8_t> Question(int32_t number, const std::string& text) {
    std::vector<uint8_t> b = Int(number);
    b.resize(4 + 256, 0);
    std::memcpy(b.data() + 4, text.data(), std::min<size_t>(text.size(), 255));
    return b;
}
// Five 20-byte names come first, then five four-byte points from offset 100. The size is that of
// the whole message with its 12-byte header, so 132 leaves a body of 120 bytes. A name must fit
// its 20 bytes, as nothing cuts it here.
std::vector<uint8_t> Ranking(const std::vector<std::string>& names, const std::vector<int32_t>& points, size_t size) {
    std::vector<uint8_t> b(size - 12, 0);
    for (size_t i = 0; i < names.size(); ++i) std::memcpy(b.data() + 20 * i, names[i].data(), names[i].size());
    for (size_t i = 0; i < points.size(); ++i) std::memcpy(b.data() + 100 + 4 * i, &points[i], 4);
    return b;
}

// Stands the player in the quiz hall, theme 100 and stage 43, with a new quiz object and
// plain-coloured sprites whose pixels can be read back. The tests call Update and Render
// themselves, so timers move one step per call.
class KBQuiz : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        ClearFilterWords();
        g_nAccountGrade = 0;
        g_nTheme = 100, g_nStage = 43;
        RecreateKBQuiz();
        std::vector<fixture::SolidFrame> digits;
        for (int n = 0; n < 10; ++n) digits.push_back({10, 14, DigitRgbKB(n)});
        // release() gives up the fixture's ownership, so the quiz keeps a raw pointer that the
        // helper's smart pointer no longer frees.
        quiz().m_apSprite[CKBQuiz::TimeDigits] = fixture::MakeSolidSprite(digits).release();
        quiz().m_apSprite[CKBQuiz::TimeBox] = fixture::MakeSolidSprite({{200, 40, 0x202020}}).release();
        Start();
    }
    void TearDown() override {
        DeleteKBQuiz();
        // One test switches to the virtual clock; turning it off here restores the real one even
        // when that test stops early.
        plat::clock::UseVirtualClock(false);
        ClearFilterWords();
        g_nAccountGrade = 0;
        g_nTheme = g_nStage = 0;
        fixture::ResetMessageBox();
        FieldSessionTest::TearDown();
    }
    static CKBQuiz& quiz() { return *g_pKBQuiz; }
    // The condition should be false before the call. If it already holds, the wait can end before
    // the message has been handled and proves nothing about it.
    bool Deliver(uint16_t id, const std::vector<uint8_t>& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    bool Phase(int32_t p, const std::function<bool()>& done) { return Deliver(826, Int(p), done); }
    // The time box's four digits, -1 where none is drawn.
    std::vector<int> TimeDigits() {
        // Clearing first removes digits left by an earlier drawing, which would otherwise be read
        // as if this Render had drawn them.
        display.Device().Clear(0xFF000000u, 1.0f);
        quiz().Render();
        const int x = GetScreenWidth() - 200, y = 8;
        std::vector<int> out;
        // Two pairs of digits, 12 pixels apart within a pair; each is sampled two pixels inside
        // its left and top edges. A pixel that matches no digit colour, such as the box or the
        // cleared background, stays -1.
        for (int dx : {85, 97, 152, 164}) {
            uint16_t p = 0;
            EXPECT_TRUE(display.Pixel(x + dx + 2, y + 2, &p));
            int found = -1;
            for (int n = 0; n < 10; ++n)
                if (p == fixture::Rgb565(DigitRgbKB(n))) found = n;
            out.push_back(found);
        }
        return out;
    }
    void Type(CGUIDialog& d, int id, const char16_t* text) {
        CGUIIMEEditBox* e = d.GetIMEEditBox(id);
        ASSERT_NE(e, nullptr);
        e->SetText(text);
    }
    int Lines(int text) {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (const char16_t* t = g_SystemMsg.GetText(i)) n += std::u16string(t) == GetStringText(text);
        return n;
    }

    fixture::TestDisplay display{GetScreenWidth(), 200};
    fixture::ScopedTextTables texts{{{1032250, "Quiz soon"}, {1032251, "Quiz over"}, {1010057, "Type something"},
                                     {1043030, "Mind your words"}},
                                    {}};
};

TEST_F(KBQuiz, PhasesSetTheirStatesAndThreeMeansBetweenQuestions) {
    struct Case {
        int32_t phase;
        int state;
    } const cases[] = {{1, 1}, {2, 2}, {3, 6}, {4, 4}, {5, 5}, {6, 6}, {10, 10}, {7, 10}, {0, 10}};
    // Phase 3 leads to state 6, the same as phase 6, and the unlisted phases 7 and 0 leave the 10
    // set just before them.
    for (const Case& c : cases) {
        ASSERT_TRUE(Phase(c.phase, [&] { return quiz().GetState() == c.state; })) << c.phase;
        if (c.phase == 7) {
            // Another phase changes nothing: a later one shows it was handled in order.
            ASSERT_TRUE(Phase(6, [] { return quiz().GetState() == 6; }));
            // Puts back the state that the last case, phase 0, expects to find unchanged.
            quiz().SetState(10);
        }
    }
}

TEST_F(KBQuiz, AQuestionOpensTheAnswerWindowWithItsMinuteAndTheTimeBoxCounts) {
    ASSERT_TRUE(Deliver(828, Question(12, "Type the word apple"), [] { return quiz().GetState() == 4; }));
    EXPECT_TRUE(quiz().IsAnswerWindowShown());
    // The minute is 60 s x 40 steps = 2400. The time box shows whole seconds and the steps left
    // over, so 2399 = 59 x 40 + 39 reads 59 and 39.
    EXPECT_EQ(quiz().m_nAnswerTimer, 2400);
    EXPECT_EQ(quiz().m_nQuestionNumber, 12);
    CGUIStatic* q = quiz().m_AnswerWindow.GetStatic(71124);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(std::u16string(q->GetText()), u"Type the word apple");
    EXPECT_TRUE(q->GetVisible());
    EXPECT_NE(quiz().m_AnswerWindow.FindControl(71121), nullptr);
    EXPECT_EQ(TimeDigits(), (std::vector<int>{6, 0, 0, 0}));
    quiz().Update();
    EXPECT_EQ(TimeDigits(), (std::vector<int>{5, 9, 3, 9}));
    // Outside the hall neither the update nor the drawing does anything.
    g_nStage = 42;
    quiz().Update();
    EXPECT_EQ(quiz().m_nAnswerTimer, 2399);
    EXPECT_EQ(TimeDigits(), (std::vector<int>{-1, -1, -1, -1}));
    g_nStage = 43;
    // The timer goes from 2399 to 0 here and the question is still open; it takes one more update
    // at zero to close the window and start the fireworks. The firework timer below ends the same
    // way, after 240 updates and one more.
    for (int i = 0; i < 2399; ++i) quiz().Update();
    EXPECT_EQ(quiz().GetState(), 4);
    quiz().Update();
    EXPECT_EQ(quiz().GetState(), 5);
    EXPECT_FALSE(quiz().IsAnswerWindowShown());
    EXPECT_EQ(quiz().m_nFireworkTimer, 240);
    for (int i = 0; i < 240; ++i) quiz().Update();
    EXPECT_EQ(quiz().m_nRankingShown, 0);
    quiz().Update();
    EXPECT_EQ(quiz().m_nRankingShown, 1) << "after 240 steps of fireworks";
}

TEST_F(KBQuiz, TheAnswerIsSentInTheClientCodePageAndEmptyOrFilteredTextsAreNot) {
    ASSERT_TRUE(Deliver(828, Question(1, "Q"), [] { return quiz().IsAnswerWindowShown(); }));
    // Empty: staff grades see a box, nothing is sent.
    for (int grade : {0, 2}) {
        g_nAccountGrade = grade;
        fixture::ResetMessageBox();
        quiz().SendAnswer();
        EXPECT_EQ(fixture::MessageBoxShows(31102), grade == 2) << grade;
    }
    // The word takes effect through BuildChatFilterList, so the list has to be built after the
    // word is set.
    SetChatFilterWord(0, "rude");
    BuildChatFilterList();
    g_nAccountGrade = 3;
    Type(quiz().m_AnswerWindow, 71120, u"so rude");
    quiz().SendAnswer();
    EXPECT_EQ(Lines(1043030), 1);
    EXPECT_TRUE(quiz().IsAnswerWindowShown());
    // A text longer than the record takes: 255 bytes and the terminator.
    Type(quiz().m_AnswerWindow, 71120, std::u16string(300, u'a').c_str());
    quiz().SendAnswer();
    const auto sent = Received(829);
    // All three kinds of attempt were made before this count, so a single message proves that the
    // earlier ones sent nothing.
    ASSERT_EQ(sent.size(), 1u) << "neither the empty nor the filtered text went";
    ASSERT_EQ(sent[0].size(), 268u);
    // The header sum, low byte first: 0x0105 + 829 + 268 = 0x054E. The length 268 is the 12-byte
    // header and the 256-byte text.
    EXPECT_EQ(sent[0][6] | sent[0][7] << 8, 0x054E);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), std::string(255, 'a'));
    EXPECT_FALSE(quiz().IsAnswerWindowShown());
}

TEST_F(KBQuiz, OnlyGradesOneAndTwoPutQuestionsAndTheirSenderGetsNoAnswerWindow) {
    // Grade 3 is refused although it is the highest number used here, so the check is on the
    // grades themselves and not on a minimum.
    g_nAccountGrade = 3;
    quiz().OpenQuestionWindow();
    EXPECT_FALSE(quiz().IsQuestionWindowShown());
    g_nAccountGrade = 1;
    quiz().OpenQuestionWindow();
    ASSERT_TRUE(quiz().IsQuestionWindowShown());
    Type(quiz().m_QuestionWindow, 71117, u"Capital of France?");
    quiz().SendQuestion();
    const auto sent = Received(827);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 268u);
    EXPECT_EQ(sent[0][6] | sent[0][7] << 8, 0x054C);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "Capital of France?");
    EXPECT_FALSE(quiz().IsQuestionWindowShown());
    // The question comes back to the client that put it. The state and the timer must follow as
    // for the other players, and the answer window alone stays closed.
    ASSERT_TRUE(Deliver(828, Question(2, "Capital of France?"), [] { return quiz().GetState() == 4; }));
    EXPECT_FALSE(quiz().IsAnswerWindowShown()) << "the question master answers nothing";
    EXPECT_EQ(quiz().m_nAnswerTimer, 2400) << "the timer still runs";
}

TEST_F(KBQuiz, ARoundRankingClosesAfterTenSecondsAndAFinalOneStays) {
    // The clock is switched before the ranking arrives, so that the time of opening and the later
    // checks are measured on the same clock.
    plat::clock::UseVirtualClock(true);
    const auto round = Ranking({"Ann", "Bo", "Cy", "Di", "Ed"}, {50, 40, 30, 20, 10}, 132);
    ASSERT_TRUE(Deliver(830, round, [] { return quiz().GetState() == 7; }));
    ASSERT_TRUE(quiz().m_RoundWindow.IsVisible());
    const std::u16string want[5] = {u"1st [Ann]        50 P", u"2st [Bo]        40 P", u"3st [Cy]        30 P",
                                    u"4st [Di]        20 P", u"5st [Ed]        10 P"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(std::u16string(quiz().m_RoundWindow.GetStatic(71126 + i)->GetText()), want[i]);
    EXPECT_EQ(quiz().m_nRankingShown, 1);
    // The limit is exclusive: at exactly 10000 the window stays, and one more unit closes it and
    // sets state 10.
    plat::clock::AdvanceVirtual(10000);
    quiz().UpdateRankingTimeout();
    EXPECT_TRUE(quiz().m_RoundWindow.IsVisible()) << "ten seconds are not more than ten";
    plat::clock::AdvanceVirtual(1);
    quiz().UpdateRankingTimeout();
    EXPECT_FALSE(quiz().m_RoundWindow.IsVisible());
    EXPECT_EQ(quiz().GetState(), 10);

    auto final = Ranking({"Ann"}, {99}, 232);
    // The final ranking's body has 220 bytes, and the 100 after the points take further 20-byte
    // names from offset 120. The first of them appears in static 71138, after the five ranking
    // lines from 71133.
    std::memcpy(final.data() + 120, "Winner", 6);
    ASSERT_TRUE(Deliver(831, final, [] { return quiz().m_FinalWindow.IsVisible(); }));
    EXPECT_EQ(std::u16string(quiz().m_FinalWindow.GetStatic(71133)->GetText()), u"1st [Ann]        99 P");
    EXPECT_EQ(std::u16string(quiz().m_FinalWindow.GetStatic(71138)->GetText()), u"[Winner]");
    EXPECT_EQ(Lines(1032251), 1);
    plat::clock::AdvanceVirtual(60000);
    quiz().UpdateRankingTimeout();
    EXPECT_TRUE(quiz().m_FinalWindow.IsVisible());
    EXPECT_EQ(quiz().GetState(), 7);
}

TEST_F(KBQuiz, NamesAndTextsNeverReadPastTheirFields) {
    // Every byte of the names and texts set: each is cut at its field's end.
    std::vector<uint8_t> round(132 - 12, 'x');
    ASSERT_TRUE(Deliver(830, round, [] { return quiz().GetState() == 7; }));
    // The opening "1st [" is 5 characters, the uncut name 20 and the bracket 1, so 26 are
    // compared. The points after them are filled with the same bytes and are left out.
    const std::u16string line(quiz().m_RoundWindow.GetStatic(71126)->GetText());
    EXPECT_EQ(line.substr(0, 26), u"1st [" + std::u16string(20, u'x') + u"]");
    // The body is 4 + 256 bytes with no terminator anywhere, so the text must stop at the field's
    // end and show all 256 characters.
    std::vector<uint8_t> q(272 - 12, 'q');
    ASSERT_TRUE(Deliver(828, q, [] { return quiz().IsAnswerWindowShown(); }));
    EXPECT_EQ(std::u16string(quiz().m_AnswerWindow.GetStatic(71124)->GetText()), std::u16string(256, u'q'));
}

TEST_F(KBQuiz, FireworksPlayOnlyWhileTheirTimerRuns) {
    quiz().SetState(5);
    quiz().m_nFireworkTimer = 240;
    for (int i = 0; i < 100; ++i) quiz().Update();
    EXPECT_EQ(quiz().m_nFireworkTimer, 140);
    // An update at zero must leave the timer at 0 rather than take it below, and it marks the
    // ranking as shown.
    quiz().m_nFireworkTimer = 0;
    quiz().Update();
    EXPECT_EQ(quiz().m_nFireworkTimer, 0);
    EXPECT_EQ(quiz().m_nRankingShown, 1);
}

}  // namespace
