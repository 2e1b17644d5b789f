// The OX quiz of the quiz hall: its four messages from the loopback field server, the answer
// time and its lock, the judgement's steps, the question and join requests byte for byte, the
// winner list and its time-out, and the banner, answer mark and balloon in the back buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "core/WordFilter.h"
#include "features/oxquiz/COXQuiz.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "net/CUdpClient.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "support/FieldSessionTest.h"
#include "support/LocalPlayerWorld.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "support/SampleOxQuiz.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "support/UdpPeers.h"
#include "world/WorldDrawSprites.h"
#include "world/jProject.h"

namespace {

// A state message body is one signed kind byte followed by three zero bytes. Like the other
// builders here it makes only the body; GamePacket turns it into the message that is sent.
std::vector<uint8_t> OxByte(int8_t v) { return {static_cast<uint8_t>(v), 0, 0, 0}; }
// The body is 416 bytes less the 12 of the header: 400 bytes of text, the number at offset 400 and
// three zero bytes. A text of 400 characters or more fills its field without a terminator, and
// longer ones are cut.
std::vector<uint8_t> OxQuestion(int8_t number, const std::string& text) {
    std::vector<uint8_t> b(416 - 12, 0);
    std::memcpy(b.data(), text.data(), std::min<size_t>(text.size(), 400));
    b[400] = static_cast<uint8_t>(number);
    return b;
}
// The two counts are signed bytes, so -3 travels as 0xFD and must come back as -3.
std::vector<uint8_t> OxResult(int8_t kind, int8_t a, int8_t b) {
    return {static_cast<uint8_t>(kind), static_cast<uint8_t>(a), static_cast<uint8_t>(b), 0};
}
// Four name fields of 20 bytes are followed by a 32-bit count at offset 80. The count is given
// separately from the names, so a test can announce more winners than the four that fit. A name of
// 20 characters has no terminator.
std::vector<uint8_t> OxWinners(const std::vector<std::string>& names, int32_t count) {
    std::vector<uint8_t> b(96 - 12, 0);
    for (size_t i = 0; i < names.size() && i < 4; ++i)
        std::memcpy(b.data() + 20 * i, names[i].data(), std::min<size_t>(names[i].size(), 20));
    std::memcpy(b.data() + 80, &count, 4);
    return b;
}
// Reads the 16-bit header field at bytes 6 and 7, low byte first.
uint16_t Check(const std::vector<uint8_t>& r) { return static_cast<uint16_t>(r[6] | r[7] << 8); }

// The tests play the field server: they send a message through the peer, pump until the global
// quiz has handled it, then read its members or the back buffer. The player's place (g_nTheme,
// g_nStage), the account grade, the filter words and the system messages are globals too, so SetUp
// gives them known values and the quiz is created anew for each test.
class OXQuiz : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        ClearFilterWords();
        g_nAccountGrade = 0;
        // Theme 100, stage 40 is the quiz hall. Tests move the player out of it by changing the
        // stage alone.
        g_nTheme = 100, g_nStage = 40;
        RecreateOXQuiz();
        Start();
    }
    void TearDown() override {
        // A test may have pointed this global at a sprite of its own that is already destroyed by
        // now, so the saved pointer goes back first.
        g_pBalloonSprite = m_savedBalloon;
        DeleteOXQuiz();
        // The clock is a process-wide setting. A test that left it virtual would stop time for the
        // ones after it.
        plat::clock::UseVirtualClock(false);
        ClearFilterWords();
        g_nAccountGrade = 0;
        g_nTheme = g_nStage = 0;
        fixture::ResetMessageBox();
        FieldSessionTest::TearDown();
    }
    // It is static so that the lambdas that wait for a state can call it without capturing
    // anything.
    static COXQuiz& quiz() { return *g_pOXQuiz; }
    // False means that the send failed or that the condition did not come true in time (3000). The
    // condition must not already hold beforehand, or the wait ends before the message has been
    // handled.
    bool Deliver(uint16_t id, const std::vector<uint8_t>& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    // Delivers, then a marker state message (kind 9 changes nothing) so that "done" is known.
    void DeliverAndSettle(uint16_t id, const std::vector<uint8_t>& body) {
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(id, body)));
        // The count is taken before the marker is sent, so one more line means the marker was
        // handled, and with it the message sent ahead of it. The marker is a state message of kind
        // 10, so the quiz is in state 10 afterwards.
        const size_t lines = Lines(1140004);
        ASSERT_TRUE(Deliver(493, OxByte(10), [&] { return Lines(1140004) > lines; }));
    }
    size_t Lines(int text) {
        size_t n = 0;
        // Counts how often a text stands in the system messages. Lines without text give a null
        // pointer and are passed over.
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (const char16_t* t = g_SystemMsg.GetText(i)) n += std::u16string(t) == GetStringText(text);
        return n;
    }
    std::u16string Text(CGUIDialog& d, int id) {
        CGUIStatic* s = d.GetStatic(id);
        // A missing control and a control without text both read as an empty string, so an
        // expected empty text does not prove that the control exists.
        return s && s->GetText() ? std::u16string(s->GetText()) : std::u16string();
    }
    bool Shown(CGUIDialog& d, int id) {
        CGUIControl* c = d.FindControl(id);
        // A control that does not exist counts as hidden.
        return c && c->GetVisible();
    }
    void Type(const char16_t* text) {
        CGUIIMEEditBox* e = quiz().GetGMPanel().GetIMEEditBox(70452);
        ASSERT_NE(e, nullptr);
        e->SetText(text);
    }
    // Reads the whole back buffer pixel by pixel, comparing in 565. Two colours that differ only
    // in the low bits lost there count as the same.
    int Lit(uint32_t rgb) {
        int n = 0;
        uint16_t p = 0;
        for (int y = 0; y < GetScreenHeight(); ++y)
            for (int x = 0; x < GetScreenWidth(); ++x)
                if (display.Pixel(x, y, &p) && p == fixture::Rgb565(rgb)) ++n;
        return n;
    }

    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    fixture::ScopedTextTables texts{{{1140003, "Quiz opens"},
                                     {1140004, "Quiz over"},
                                     {1140005, "Go to the hall"},
                                     {1140236, "No winner"},
                                     {1015057, "and %d more"},
                                     {1010057, "Type something"},
                                     {1043030, "Mind your words"},
                                     {1140240, "Question for %d"},
                                     {1140241, "Answer"},
                                     {1140248, "Hi"},
                                     {1140259, "Yo"},
                                     {1140253, ""}},
                                    {}};
    // The initializer runs when the fixture is built, before the test body can replace the sprite.
    jSprite* m_savedBalloon = g_pBalloonSprite;
};

TEST_F(OXQuiz, AQuestionOutsideTheHallChangesNothing) {
    g_nStage = 41;
    DeliverAndSettle(495, OxQuestion(3, "Is the sea salty?"));
    // State 10 comes from the marker message and not from the question, which would have set 4.
    EXPECT_EQ(quiz().GetState(), 10);
    EXPECT_FALSE(quiz().IsQuestionBoardVisible());
    EXPECT_EQ(Text(quiz().m_Board, 70456), u"");
    EXPECT_EQ(quiz().m_nQuestionNo, 0);
}

TEST_F(OXQuiz, AQuestionStartsTheBoardWithItsCountdown) {
    ASSERT_TRUE(Deliver(495, OxQuestion(7, "Is the sea salty?"), [] { return quiz().GetState() == 4; }));
    EXPECT_TRUE(quiz().IsQuestionBoardVisible());
    // The countdown starts at 1240 steps. The banner starts when it stands at 1000 and the lock
    // falls at 160.
    EXPECT_EQ(quiz().m_nCountdown, 1240);
    EXPECT_EQ(quiz().m_nQuestionNo, 7);
    EXPECT_EQ(quiz().GetAnswer(), -1);
    EXPECT_EQ(Text(quiz().m_Board, 70456), u"Is the sea salty?");
    for (int id : {70456, 70457, 70458}) EXPECT_TRUE(Shown(quiz().m_Board, id)) << id;
    // A text that fills its 400 bytes stops there: the number behind it is not read as text.
    ASSERT_TRUE(Deliver(495, OxQuestion(9, std::string(400, 'q')), [] { return quiz().m_nQuestionNo == 9; }));
    // Byte 400 holds the number 9 directly behind the text, so reading on to the next zero byte
    // would give 401 characters.
    EXPECT_EQ(Text(quiz().m_Board, 70456), std::u16string(400, u'q'));
}

TEST_F(OXQuiz, TheSampleHallsServerOpensTheQuizAndAsksOnceThePlayerIsIn) {
    fixture::SampleOxQuiz sample("Ann");
    // A warp to another map brings no messages. The sample server speaks up only once a line names
    // the hall, 100/40.
    EXPECT_TRUE(sample.Serve(peer, {"warp to 1/2 at (200, 640)"}).empty());
    const auto sent = sample.Serve(peer, {"warp to 100/40 at (300, 640)"});
    ASSERT_EQ(sent.size(), 2u) << "the opening and the question at once; the rest after the answer time";
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return quiz().GetState() == 4; }, 3000));
    EXPECT_EQ(Lines(1140003), 1u);
    EXPECT_EQ(Text(quiz().m_Board, 70456), u"Is the sea salty?");
    EXPECT_EQ(quiz().m_nQuestionNo, 1);
    // Asking again at once gives nothing, since the next message is due only after the answer
    // time.
    EXPECT_TRUE(sample.Serve(peer, {}).empty());
}

TEST_F(OXQuiz, TheLockFallsAtOneSixtyAndTheJudgementFollowsTheLastStep) {
    ASSERT_TRUE(Deliver(495, OxQuestion(1, "Q"), [] { return quiz().GetState() == 4; }));
    while (quiz().m_nCountdown > 161) quiz().Update();
    EXPECT_EQ(quiz().m_Lock.Get(), 0);
    quiz().Update();  // the step at 161
    EXPECT_EQ(quiz().m_Lock.Get(), 0);
    // The step looks at the countdown before lowering it: it finds 160, sets the lock and leaves
    // 159.
    quiz().Update();  // the step at 160
    EXPECT_EQ(quiz().m_Lock.Get(), 1);
    EXPECT_EQ(quiz().m_nCountdown, 159);
    // The figure that speaks and its line are drawn in the same step. Only their ranges are
    // checked, 0 to 2 and 0 to 3, because the values differ from run to run.
    EXPECT_GE(quiz().m_nSpeaker, 0);
    EXPECT_LE(quiz().m_nSpeaker, 2);
    EXPECT_GE(quiz().m_nSpeechLine, 0);
    EXPECT_LE(quiz().m_nSpeechLine, 3);
    while (quiz().m_nCountdown > 0) quiz().Update();
    EXPECT_EQ(quiz().GetState(), 4);
    // The countdown reaches 0 one step before the judgement. The next step finds the 0, hides the
    // board and sets up 240 result frames, with the lock still on.
    quiz().Update();  // at 0: the judgement starts in this very step
    EXPECT_EQ(quiz().GetState(), 5);
    EXPECT_EQ(quiz().m_nCountdown, 0);
    EXPECT_EQ(quiz().m_nResultFrames, 240);
    EXPECT_FALSE(quiz().IsQuestionBoardVisible());
    EXPECT_FALSE(Shown(quiz().m_Board, 70456));
    EXPECT_EQ(quiz().m_Lock.Get(), 1);
    quiz().Update();
    EXPECT_EQ(quiz().m_Lock.Get(), 0) << "cleared on the first judgement step";
    EXPECT_EQ(quiz().GetBannerKind(), 4);
    // One judgement step has already run, so 239 more bring the 240 frames down to 0. The step
    // after that finds the 0 and marks the player as joined.
    for (int i = 0; i < 239; ++i) quiz().Update();
    EXPECT_EQ(quiz().m_nResultFrames, 0);
    EXPECT_EQ(quiz().m_bJoined, 0);
    quiz().Update();
    EXPECT_EQ(quiz().m_bJoined, 1);
    // Outside the hall the update does nothing.
    quiz().m_nResultFrames = 5;
    // The frames are set to 5 by hand so that a step that still ran outside the hall would show as
    // 4.
    g_nStage = 39;
    quiz().Update();
    EXPECT_EQ(quiz().m_nResultFrames, 5);
}

TEST_F(OXQuiz, WhenTheLockFallsThePositionGoesToThePeersAndToTheServer) {
    constexpr int kMe = 9;
    fixture::UdpPeerMap peers(1, 20, 100, 40);
    const UdpGameHooks savedHooks = g_UdpGame;
    // The session asks this hook for the local player. It reports one, with state 0, for as long
    // as g_pMyPlayer is set.
    g_UdpGame.myPlayer = [](int* state) {
        if (state) *state = 0;
        return g_pMyPlayer != nullptr;
    };
    ASSERT_TRUE(fixture::OpenUdpSession(kMe, 100, 40, peers));
    // The player needs a project with a map to stand in. Both belong to this test, so the globals
    // that point at them must be cleared before it returns.
    fixture::LocalPlayerWorld world(16, 12, fixture::FloorRow(16, 8, 10), {3, 2});
    g_pProject = world.project.get();
    const int savedIndex = g_nMyPlayerIndex;
    g_nMyPlayerIndex = kMe;
    jObject_MyPlayer me;
    me.m_nServerId = kMe;
    me.SetPos(250.0, 300.0);
    g_pMyPlayer = &me;
    quiz().m_nState = 4;
    // At 161 the first update must send nothing, and the second one, at 160, sends the position.
    // Reading the peer in between tells the two steps apart.
    quiz().m_nCountdown = 161;
    quiz().Update();
    const auto early = peers.Peer(0).All(50);
    quiz().Update();  // the step at 160
    const auto atPeer = peers.Peer(0).All(300);
    const auto atServer = peers.Server().All(300);
    // All globals are put back before the first ASSERT below. A failing ASSERT leaves the
    // function, and g_pMyPlayer would then point at a player that no longer exists.
    g_pMyPlayer = nullptr;
    g_pProject = nullptr;
    g_nMyPlayerIndex = savedIndex;
    fixture::CloseUdpSession();
    g_UdpGame = savedHooks;
    EXPECT_TRUE(early.empty());
    EXPECT_EQ(quiz().m_Lock.Get(), 1);
    // Keeps only the position datagrams, 48 bytes long with id 39 at bytes 2 and 3, so that other
    // session traffic does not disturb the counts.
    auto moves = [](const std::vector<fixture::Datagram>& got) {
        std::vector<fixture::Datagram> out;
        for (const auto& d : got)
            if (d.size() == 48 && (d[2] | d[3] << 8) == 39) out.push_back(d);
        return out;
    };
    const auto peerMoves = moves(atPeer), serverMoves = moves(atServer);
    ASSERT_EQ(peerMoves.size(), 1u);
    ASSERT_EQ(serverMoves.size(), 1u);
    float x = 0, y = 0;
    int32_t who = 0, word = 0;
    // From byte 12 on come the player's index and then x and y as 32-bit floats. 250 and 300 are
    // exact in a float, so the comparison needs no tolerance.
    std::memcpy(&who, peerMoves[0].data() + 12, 4);
    std::memcpy(&x, peerMoves[0].data() + 16, 4);
    std::memcpy(&y, peerMoves[0].data() + 20, 4);
    std::memcpy(&word, serverMoves[0].data() + 8, 4);
    EXPECT_EQ(who, kMe);
    EXPECT_EQ(x, 250.0f);
    EXPECT_EQ(y, 300.0f);
    EXPECT_EQ(word, kMe) << "the server's copy carries the own index in its third word";
    // The comparison starts at byte 12 because the headers differ: the server's copy has the
    // player's index at byte 8.
    EXPECT_TRUE(std::equal(peerMoves[0].begin() + 12, peerMoves[0].end(), serverMoves[0].begin() + 12));
}

TEST_F(OXQuiz, TheBannerStartsAtAThousandAndFadesInAndOut) {
    ASSERT_TRUE(Deliver(495, OxQuestion(1, "Q"), [] { return quiz().GetState() == 4; }));
    while (quiz().m_nCountdown > 1000) quiz().Update();
    // The loop stops with the countdown at 1000 and this step finds that value and starts the
    // banner. Its kind is one of two, so the test accepts either.
    quiz().Update();
    EXPECT_EQ(quiz().m_nBannerFrames, 240);
    EXPECT_TRUE(quiz().GetBannerKind() == 0 || quiz().GetBannerKind() == 1);
    EXPECT_EQ(quiz().m_nBannerColour, 1);
    struct Step {
        // Each row runs further steps on top of the rows before it. After 42 steps the alpha is 42
        // * 6 = 252, the next one is held at 255, and it stays there until the last 60 frames. The
        // rows add up to 241 steps, one more than the banner's 240 frames, so it also shows that
        // the banner stays at 0.
        int steps, alpha;
    } const steps[] = {{1, 6}, {79, 255 - 0}, {1, 255}, {100, 255}, {60, 0}};
    // 80 rising steps reach 255 (6 a step, held at 255), 100 held, 60 falling back to 0.
    int run = 0;
    for (const Step& s : steps) {
        for (int i = 0; i < s.steps; ++i) quiz().Update();
        run += s.steps;
        EXPECT_EQ(quiz().m_nBannerAlpha, s.alpha) << run;
    }
    EXPECT_EQ(quiz().m_nBannerFrames, 0);
}

TEST_F(OXQuiz, ResultsSetTheAnswerOrTheAnnouncementAndKeepBothCounts) {
    struct Case {
        int8_t kind;
        int answer, banner;
    } const cases[] = {{0, 0, -1}, {1, 1, -1}, {2, -1, 3}, {7, -1, -1}, {-1, -1, -1}};
    for (const Case& c : cases) {
        quiz().SetBannerKind(-1);
        // 5 is no answer the quiz uses, so a message that left the answer as it was would be
        // noticed.
        quiz().m_nAnswer = 5;
        // The first count must be cleared in each round, or the wait for 12 would be met by the
        // round before.
        quiz().m_nCountA = quiz().m_nCountB = 0;
        ASSERT_TRUE(Deliver(496, OxResult(c.kind, 12, -3), [] { return quiz().m_nCountA == 12; })) << int{c.kind};
        EXPECT_EQ(quiz().GetAnswer(), c.answer) << int{c.kind};
        EXPECT_EQ(quiz().m_nCountB, -3);
        EXPECT_EQ(quiz().GetBannerKind(), c.banner) << int{c.kind};
        if (c.kind == 2) {
            // No host exists: the banner still starts.
            EXPECT_EQ(quiz().m_pHost, nullptr);
            EXPECT_EQ(quiz().m_nBannerColour, 1);
            EXPECT_EQ(quiz().m_nBannerFrames, 240);
        }
    }
}

TEST_F(OXQuiz, StateKindsSetTheirStatesAndThreeOpensThePanelForStaffOnly) {
    struct Case {
        int8_t kind;
        int state;
    } const cases[] = {{1, 1}, {2, 2}, {4, 4}, {5, 5}, {6, 6}, {7, 42}, {8, 42}, {9, 42}, {-3, 42}, {10, 10}};
    int8_t mark = 0;
    for (const Case& c : cases) {
        quiz().m_nState = 42;
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(493, OxByte(c.kind))));
        // A result message behind it, handled in order, tells when the state message was.
        ++mark;
        // The mark is a new number each time, so the wait cannot end on the count of an earlier
        // result.
        ASSERT_TRUE(Deliver(496, OxResult(9, mark, 0), [&] { return quiz().m_nCountA == mark; }));
        EXPECT_EQ(quiz().GetState(), c.state) << int{c.kind};
    }
    EXPECT_EQ(Lines(1140003), 1u) << "kind 1 greets once";
    EXPECT_EQ(Lines(1140004), 1u) << "kind 10 says the quiz is over";
    struct Grade {
        int grade;
        bool hall, panel;
        // Grades 1 and 3 get the panel in the hall, 0 and 4 do not. Grade 2 stands outside the
        // hall here and gets the notice to go there instead. The state becomes 3 in all five
        // cases.
        size_t hallNotices;
    } const grades[] = {{0, true, false, 0}, {4, true, false, 0}, {1, true, true, 0}, {3, true, true, 0},
                        {2, false, false, 1}};
    for (const Grade& g : grades) {
        g_nAccountGrade = g.grade;
        g_nStage = g.hall ? 40 : 41;
        quiz().GetGMPanel().SetVisible(false);
        const size_t before = Lines(1140005);
        quiz().m_nAnswer = 1;
        ASSERT_TRUE(Deliver(493, OxByte(3), [] { return quiz().GetState() == 3; }));
        EXPECT_EQ(quiz().IsGMPanelVisible(), g.panel) << g.grade;
        // The old answer is cleared only where the panel opens. Elsewhere the 1 set above remains.
        EXPECT_EQ(quiz().GetAnswer(), g.panel ? -1 : 1) << g.grade;
        EXPECT_EQ(Lines(1140005) - before, g.hallNotices) << g.grade;
        // Without this the next round's wait for state 3 would be over before its message arrived.
        quiz().m_nState = 0;
    }
    ASSERT_TRUE(Deliver(493, OxByte(6), [] { return quiz().GetState() == 6; }));
    EXPECT_EQ(quiz().GetBannerKind(), 5);
    EXPECT_EQ(quiz().m_nBannerFrames, 240);
}

TEST_F(OXQuiz, TheQuestionGoesOutAsFourHundredSixteenBytes) {
    g_nAccountGrade = 2;
    ASSERT_TRUE(Deliver(493, OxByte(3), [] { return quiz().IsGMPanelVisible(); }));
    // Empty: a box for staff, nothing sent, the panel stays.
    quiz().SendQuestionO();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_TRUE(quiz().IsGMPanelVisible());
    // The chat's word filter also judges questions. The list has to be built after the word is
    // set, and the text below contains the word only as a part.
    SetChatFilterWord(0, "rude");
    BuildChatFilterList();
    Type(u"so rude");
    quiz().SendQuestionX();
    EXPECT_EQ(Lines(1043030), 1u);
    EXPECT_TRUE(quiz().IsGMPanelVisible());
    Type(u"Is ice cold?");
    // The panel's X button goes through the game's event routing.
    CGUIControl* x = quiz().GetGMPanel().FindControl(70454);
    ASSERT_NE(x, nullptr);
    // The click takes the route of a real one, from the event handler to the quiz, so the button's
    // id is covered as well as the sending.
    GameEvent(0, 70454, x);
    const auto sent = Received(494);
    ASSERT_EQ(sent.size(), 1u) << "neither the empty nor the filtered question went";
    ASSERT_EQ(sent[0].size(), 416u);
    EXPECT_EQ(Check(sent[0]), 0x0493);
    // The body starts with the right answer at byte 12, 0 for X and 1 for O. The text follows at
    // byte 13.
    EXPECT_EQ(sent[0][12], 0) << "X";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 13)), "Is ice cold?");
    // The text is 12 characters long, so bytes 25 to 415 must be zero and carry no leftover memory
    // to the server.
    for (size_t i = 13 + 12; i < 416; ++i) ASSERT_EQ(sent[0][i], 0) << i;
    EXPECT_FALSE(quiz().IsGMPanelVisible());
    // A text longer than the record: 400 bytes, then zeros.
    ASSERT_TRUE(Deliver(493, OxByte(3), [] { return quiz().IsGMPanelVisible(); }));
    Type(std::u16string(400, u'a').c_str());
    quiz().SendQuestionO();
    // The list holds both questions sent so far, so the new one is at index 1.
    const auto two = Received(494, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1][12], 1) << "O";
    // The length is given because 400 characters fill the field and leave no terminator to stop
    // at.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(two[1].data() + 13), 400), std::string(400, 'a'));
    EXPECT_EQ(two[1][413] | two[1][414] | two[1][415], 0);
}

TEST_F(OXQuiz, JoiningAndLeavingSendSixteenBytesAndLeavingNeedsTheJoin) {
    quiz().Leave();
    quiz().Join();
    EXPECT_EQ(quiz().m_bJoined, 1);
    // State, answer and lock get values that differ from those after leaving, so that each reset
    // shows.
    quiz().m_nState = 4, quiz().m_nAnswer = 1;
    quiz().m_Lock.Set(1);
    quiz().Leave();
    const auto sent = Received(498, 2);
    ASSERT_EQ(sent.size(), 2u) << "the first leave, before the join, sent nothing";
    for (const auto& r : sent) {
        ASSERT_EQ(r.size(), 16u);
        EXPECT_EQ(Check(r), 0x0307);
        // Only byte 12 of the body means something, 1 for joining and 0 for leaving. The three
        // bytes behind it must be zero.
        EXPECT_EQ(r[13] | r[14] | r[15], 0);
    }
    EXPECT_EQ(sent[0][12], 1);
    EXPECT_EQ(sent[1][12], 0);
    EXPECT_EQ(quiz().GetState(), 0);
    EXPECT_EQ(quiz().GetAnswer(), -1);
    EXPECT_EQ(quiz().m_Lock.Get(), 0);
    EXPECT_EQ(quiz().m_bJoined, 0);
}

TEST_F(OXQuiz, TheWinnerListShowsFourNamesAndCountsTheRest) {
    ASSERT_TRUE(Deliver(497, OxWinners({"Ann", "Bo", "Cy", "Di"}, 7), [] { return quiz().GetState() == 7; }));
    CGUIDialog& list = quiz().m_WinnerList;
    EXPECT_TRUE(quiz().IsWinnerListVisible());
    EXPECT_EQ(quiz().m_bJoined, 1);
    EXPECT_EQ(quiz().m_nCountB, 7);
    const std::u16string names[4] = {u"Ann", u"Bo", u"Cy", u"Di"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Text(list, 70460 + i), names[i]);
        EXPECT_TRUE(Shown(list, 70460 + i));
    }
    // The count of 7 covers all winners. Four have a line of their own, so the fifth line names 7
    // - 4 = 3.
    EXPECT_EQ(Text(list, 70464), u"and 3 more");
    EXPECT_TRUE(Shown(list, 70464));
    // Two winners after four: lines 3 and 4 keep what they showed.
    ASSERT_TRUE(Deliver(497, OxWinners({"Eve", "Fay"}, 2), [&] { return Text(list, 70460) == u"Eve"; }));
    EXPECT_TRUE(Shown(list, 70462));
    EXPECT_TRUE(Shown(list, 70463));
    // None: the no-winner line alone.
    ASSERT_TRUE(Deliver(497, OxWinners({}, 0), [&] { return Text(list, 70460) == u"No winner"; }));
    // With a count of 0 the first line carries the message, and the three other name lines and the
    // line for the rest are hidden.
    for (int id = 70461; id <= 70464; ++id) EXPECT_FALSE(Shown(list, id)) << id;
    // Names fill their 20 bytes: each stops at its field's end.
    ASSERT_TRUE(Deliver(497, std::vector<uint8_t>(84, 'x'), [&] { return Text(list, 70461) == std::u16string(20, u'x'); }));
}

TEST_F(OXQuiz, TheListClosesTenSecondsAfterThePlayerLeftTheHall) {
    // Time moves only when the test advances it, so the limits can be met to the millisecond
    // without waiting.
    plat::clock::UseVirtualClock(true);
    ASSERT_TRUE(Deliver(497, OxWinners({"Ann"}, 1), [] { return quiz().IsWinnerListVisible(); }));
    // Six times the limit passes, but inside the hall the list stays open however old it is.
    plat::clock::AdvanceVirtual(60000);
    quiz().CheckWinnerListTimeout();
    EXPECT_TRUE(quiz().IsWinnerListVisible()) << "still in the hall";
    g_nStage = 1;
    // The list's time is set to now, so the ten seconds are counted from this point and not from
    // the delivery.
    quiz().m_dwWinnerListTime = plat::clock::Ms();
    plat::clock::AdvanceVirtual(10000);
    quiz().CheckWinnerListTimeout();
    EXPECT_TRUE(quiz().IsWinnerListVisible()) << "ten seconds are not more than ten";
    // The lock is set by hand to show that closing the list clears it. The closing also sets state
    // 10 and prints the closing line, as the end message does.
    quiz().m_Lock.Set(1);
    plat::clock::AdvanceVirtual(1);
    quiz().CheckWinnerListTimeout();
    EXPECT_FALSE(quiz().IsWinnerListVisible());
    EXPECT_EQ(quiz().GetState(), 10);
    EXPECT_EQ(quiz().m_Lock.Get(), 0);
    EXPECT_EQ(Lines(1140004), 1u);
}

TEST_F(OXQuiz, TheAnswerMarkDrawsOnlyWithAnAnswer) {
    // release() gives up the unique_ptr's ownership. Otherwise the sprite would be destroyed at
    // the end of this statement and the quiz would hold a dangling pointer.
    quiz().m_pResultSprite = fixture::MakeSolidSprite({{10, 10, 0x10C020}, {10, 10, 0xC01020}}).release();
    quiz().m_nState = 5;
    quiz().m_nResultFrames = 10;
    quiz().SetBannerKind(4);
    quiz().m_nAnswer = -1;
    display.Device().Clear(0xFF000000u, 1.0f);
    quiz().Render();
    EXPECT_EQ(Lit(0x10C020) + Lit(0xC01020), 0);
    // The count of black pixels equals the whole screen, so the frame is still exactly as it was
    // cleared.
    EXPECT_EQ(Lit(0x000000), GetScreenWidth() * GetScreenHeight()) << "not even the text";
    quiz().m_nAnswer = 1;
    quiz().Render();
    // Answer 1 picks frame 1 of the sprite, the second colour. 100 is its full 10 x 10 area, so it
    // is drawn once and not covered.
    EXPECT_EQ(Lit(0xC01020), 100);
    uint16_t p = 0;
    ASSERT_TRUE(display.Pixel(GetScreenWidth() / 2, GetScreenHeight() / 2 - 180, &p));
    EXPECT_EQ(p, fixture::Rgb565(0xC01020)) << "centred at (W/2, H/2 - 180)";
    // Outside the hall nothing is drawn.
    display.Device().Clear(0xFF000000u, 1.0f);
    g_nStage = 41;
    quiz().Render();
    EXPECT_EQ(Lit(0xC01020), 0);
}

TEST_F(OXQuiz, FigureZerosBalloonSitsThirtyPixelsLeftWhileTheCountdownRuns) {
    // Balloon frames 0-24; the tail (22) alone lit.
    std::vector<fixture::SolidFrame> frames(25, {4, 4, 0x000000});
    frames[22] = {4, 4, 0x20A0E0};
    std::unique_ptr<jSprite> balloon = fixture::MakeSolidSprite(frames);
    // The global borrows the sprite owned by the unique_ptr above. It must not be used after this
    // test, so TearDown puts the former pointer back.
    g_pBalloonSprite = balloon.get();
    quiz().m_nState = 4;
    quiz().SetBannerKind(10);
    quiz().m_nSpeaker = 0, quiz().m_nSpeechLine = 0;
    const int y0 = GetScreenHeight() / 2 - 260;
    // The tail lies 12 pixels below the balloon's top. The pixel one in from its corner is read,
    // so a balloon that is off by 2 or more to the right misses it.
    auto tailAt = [&](int x) {
        uint16_t p = 0;
        return display.Pixel(x + 1, y0 + 12 + 1, &p) && p == fixture::Rgb565(0x20A0E0);
    };
    struct Case {
        int countdown, speaker, x;
    } const cases[] = {{500, 0, 485}, {0, 0, 515}, {500, 2, 545}, {0, 2, 515}};
    for (const Case& c : cases) {
        quiz().m_nCountdown = c.countdown;
        quiz().m_nSpeaker = c.speaker;
        display.Device().Clear(0xFF000000u, 1.0f);
        quiz().DrawBanner();
        EXPECT_TRUE(tailAt(c.x)) << c.countdown << " " << c.speaker;
        // 16 is the 4 x 4 tail, drawn once and nowhere else. This also rules out a position
        // slightly off that the single pixel would not notice.
        EXPECT_EQ(Lit(0x20A0E0), 16) << c.countdown << " " << c.speaker;
    }
    // A line without text draws no balloon.
    quiz().m_nSpeaker = 1;
    display.Device().Clear(0xFF000000u, 1.0f);
    quiz().DrawBanner();
    EXPECT_EQ(Lit(0x20A0E0), 0);
}

}  // namespace
