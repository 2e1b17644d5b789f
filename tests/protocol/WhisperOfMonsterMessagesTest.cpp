// The WhisperOfMonster event's messages through the loopback field server on one of its
// battle maps, and its three requests as the server receives them.
#include "GroundFixture.h"

#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "core/TrafficRecord.h"
#include "features/CWhisperOfMonster.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/OptionData.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "support/WhisperSounds.h"
#include "world/jMap.h"

namespace whispermsgtest {

using groundfix::Bytes;
// The id that stands for the local player: a message naming it as caster or partner means `me`.
constexpr int kMe = 4321;

// Takes the size of the whole message but returns only the zeroed part behind its 12-byte header:
// Body(20) holds 8 bytes. A size under 12 would wrap round, size_t being unsigned.
Bytes Body(size_t size) { return Bytes(size - 12, 0); }
// Offsets count from the start of the message, header included, so 12 is the first byte of the
// body and PutInt(b, 16, v) fills b[4] to b[7]. Nothing checks the range: the offset must be at
// least 12 and leave room for four bytes.
void PutInt(Bytes& body, int offset, int32_t v) { std::memcpy(body.data() + offset - 12, &v, 4); }
// Copies no terminator: a short name ends at the zeros Body left behind it, and a name as long as
// its field runs straight into the next one.
void PutName(Bytes& body, int offset, const char* name) {
    std::memcpy(body.data() + offset - 12, name, std::strlen(name));
}
// Reads low byte first, and at an offset in the whole received message, not in its body: the bytes
// 12 05 give 0x0512.
uint16_t Word(const Bytes& b, int at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// Puts a GroundSession on theme 103, stage 12 with a local player. A test builds a body, has
// Deliver send it, and then reads the global g_WhisperOfMonster, which outlives the test and is
// therefore reset on both sides of it.
class WhisperMessages : public groundfix::GroundSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        GroundSession::SetUp();
        // The theme and stage are held both by the project and in globals, so both copies are set
        // together, after the base SetUp.
        project().m_nTheme = g_nTheme = 103;
        project().m_nStage = g_nStage = 12;
        me.m_bActive = true;
        me.m_nServerId = kMe;
        me.m_szName = u"Hero";
        g_pMyPlayer = &me;
        g_nMyPlayerIndex = kMe;
        Reset();
    }
    void TearDown() override {
        Reset();
        // `me` is a member of the fixture and dies with it, so the global must not keep pointing
        // there.
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        GroundSession::TearDown();
    }
    static void Reset() {
        CWhisperOfMonster& w = g_WhisperOfMonster;
        w.m_nPhase = w.m_nSubState = 0;
        w.ResetPlay();
        w.m_bCameraFollow = 0;
        w.m_bGuideRunning = 0;
        w.m_nGuideKind = 0;
        g_nAccountGrade = 0;
        g_nOption24 = 0;
        ResetTrafficRecord();
        fixture::ResetMessageBox();
    }
    // The phase and sub-state sit at message offsets 12 and 16. Only the low byte of each is
    // written, so they must fit 0 to 255.
    void State(int phase, int sub) {
        Bytes b = Body(20);
        b[0] = static_cast<uint8_t>(phase);
        b[4] = static_cast<uint8_t>(sub);
        Deliver({Packet(1016, b)});
    }
    // Fills one of the project's own player slots. The slot is only the client's place for the
    // player; the id is what messages use to name it. The project keeps ownership of the returned
    // pointer.
    jObject_Player* Remote(int slot, int id, uint8_t kind, uint8_t side) {
        jObject_Player* p = project().GetPlayer(slot);
        p->m_bActive = true;
        p->m_nServerId = id;
        p->m_byWomForm = kind;
        p->m_byWomSide = side;
        return p;
    }
    // The tests use three states: 0 is the server's refusal, 1 starts the guardian and 2 ends it.
    void Guardian(int caster, int partner, int state) {
        Bytes b = Body(24);
        PutInt(b, 12, caster);
        PutInt(b, 16, partner);
        b[20 - 12] = static_cast<uint8_t>(state);
        Deliver({Packet(1025, b)});
    }
    // Goes through the whole log instead of stopping at the first match, so a line written twice
    // is seen as 2.
    int SystemLinesWithText(const std::u16string& text) {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i) n += text == g_SystemMsg.GetText(i);
        return n;
    }

    // The wording tells which id a handler looked up: refusal code 1 must reach 1100131, code 2
    // must reach 1065011, and codes 8 and 13 share 1010197.
    fixture::ScopedTextTables texts{{{1100131, "Code one"}, {1065011, "Code two"}, {1010197, "Busy"},
                                     {1064052, "Code fifteen"}, {1065003, "The event ended"}},
                                    {}};
    jObject_MyPlayer me;
};

// Both remote players have form 6 and differ in side. The one on side 2 has the lower slot, so a
// search that took the first active player would centre on x 100 instead of 700.
TEST_F(WhisperMessages, TheIntroCentresTheCameraOnTheFirstMonsterPlayer) {
    jObject_Player* other = Remote(3, 70, 6, 2);
    other->SetPos(100.0, 100.0);
    jObject_Player* monster = Remote(7, 71, 6, 1);
    monster->SetPos(700.0, 400.0);
    me.m_byWomSide = 3;
    State(2, 2);
    CWhisperOfMonster& w = g_WhisperOfMonster;
    EXPECT_EQ(w.m_nPhase, 2);
    EXPECT_EQ(w.m_nSubState, 2);
    EXPECT_EQ(w.m_nCountdown, 400);
    EXPECT_TRUE(w.m_bCountdownRunning);
    EXPECT_TRUE(w.m_bCameraFollow);
    // The view's left edge lies half a screen west of the player: with a screen 1024 wide, 700 -
    // 512 = 188.
    EXPECT_EQ(project().GetMap()->GetViewRect().left, 700 - GetScreenWidth() / 2);
    EXPECT_TRUE(w.IsInputLocked()) << "a side-3 player watches the monster while the countdown runs";

    // A side-1 player keeps its own view.
    w.m_bCameraFollow = 0;
    me.m_byWomSide = 1;
    // Undoes the first half's camera move; together with the cleared follow flag this lets the
    // checks below tell an untouched view from a leftover one.
    project().GetMap()->SetCameraPos(0, 0);
    State(2, 2);
    EXPECT_FALSE(w.m_bCameraFollow);
    EXPECT_EQ(project().GetMap()->GetViewRect().left, 0);
    EXPECT_EQ(w.m_nCountdown, 400);
}

TEST_F(WhisperMessages, PhaseThreeSubStateOneOnlyStartsTheTrafficRecord) {
    State(3, 1);
    EXPECT_TRUE(IsTrafficRecording());
    EXPECT_EQ(TrafficLabel(), u"WhisperOfMonster");
    EXPECT_EQ(g_WhisperOfMonster.m_nCountdown, 0);
    EXPECT_FALSE(g_WhisperOfMonster.m_bGuideRunning);

    // 900 is a value the message does not set, so the 400 below proves that sub-state 2 overwrites
    // the seconds and does not keep them.
    g_WhisperOfMonster.m_nBattleSeconds = 900;
    State(3, 2);
    EXPECT_EQ(g_WhisperOfMonster.m_nBattleSeconds, 400);
    EXPECT_EQ(g_WhisperOfMonster.m_nCountdown, 400);
    State(3, 3);
    EXPECT_EQ(g_WhisperOfMonster.m_nSubState3Timer, 800);
    EXPECT_EQ(g_WhisperOfMonster.m_nGuideKind, 4);
    EXPECT_EQ(g_WhisperOfMonster.m_nGuideMessage, 10);
}

// A draw counts with the first score: 5:5 and 7:3 both play slot 539, and only 2:9, where the
// second is higher, plays 540.
TEST_F(WhisperMessages, TheFinalScorePlaysTheWinnersSound) {
    struct Case {
        int a, b, slot, other;
    } cases[] = {{5, 5, 539, 540}, {7, 3, 539, 540}, {2, 9, 540, 539}};
    for (const Case& c : cases) {
        // Built inside the loop, so that each case asks its own probe which sounds were played.
        fixture::WhisperSounds sounds;
        Bytes b = Body(20);
        PutInt(b, 12, c.a);
        PutInt(b, 16, c.b);
        Deliver({Packet(1017, b)});
        EXPECT_TRUE(sounds.Played(c.slot)) << c.a << ":" << c.b;
        EXPECT_FALSE(sounds.Played(c.other)) << c.a << ":" << c.b;
        EXPECT_EQ(g_WhisperOfMonster.FinalScoreA(), c.a);
        EXPECT_EQ(g_WhisperOfMonster.FinalScoreB(), c.b);
    }
}

TEST_F(WhisperMessages, TheBonusAndTheRankingAreKept) {
    fixture::WhisperSounds sounds;
    Bytes bonus = Body(20);
    PutInt(bonus, 12, 35);
    PutInt(bonus, 16, 410);
    Deliver({Packet(1018, bonus)});
    EXPECT_EQ(g_WhisperOfMonster.BonusPoints(), 35);
    EXPECT_EQ(g_WhisperOfMonster.OwnScore(), 410);
    EXPECT_EQ(g_WhisperOfMonster.m_nBonusSteps, 80);
    EXPECT_TRUE(sounds.Played(543));

    Bytes rank = Body(140);
    // A ranking entry takes 24 bytes, 20 of name and 4 of score. Entry 2 thus starts at 12 + 48 =
    // 60 with its score at 80, and five entries end at 132, where the player's own rank follows.
    PutName(rank, 12 + 24 * 2, "Third");
    PutInt(rank, 12 + 24 * 2 + 20, 77);
    PutInt(rank, 132, 4);
    PutInt(rank, 136, 95);
    Deliver({Packet(1019, rank)});
    EXPECT_EQ(g_WhisperOfMonster.RankScore(2), 77);
    EXPECT_EQ(g_WhisperOfMonster.OwnRank(), 4);
    EXPECT_EQ(g_WhisperOfMonster.m_nBattleSeconds, 95);
}

TEST_F(WhisperMessages, TheFinalListFindsTheLocalNameIgnoringCaseAndKeepsTheLastMatch) {
    CWhisperOfMonster& w = g_WhisperOfMonster;
    // Values the list does not contain, so that they can only remain if the handler leaves the old
    // result alone.
    w.m_nOwnRank = 9, w.m_nOwnScore = 99;
    Bytes absent = Body(748);
    // The first body byte selects how the result is read: 2 searches the list for the local name,
    // 1 takes the host's entry. The entries start at 28 and are 24 bytes long, so 748 bytes have
    // room for 30.
    absent[0] = 2;
    PutName(absent, 28, "Someone");
    PutInt(absent, 48, 500);
    PutInt(absent, 16, 11);
    Deliver({Packet(1020, absent)});
    EXPECT_EQ(w.m_nOwnRank, 9) << "absent from the list: the last result stays";
    EXPECT_EQ(w.m_nOwnScore, 99);
    EXPECT_EQ(w.m_nResultValue1, 11);
    EXPECT_TRUE(w.m_ResultDialog.IsVisible());

    Bytes twice = Body(748);
    twice[0] = 2;
    // Entries 1 and 5, counted from zero, both match "Hero" when case is ignored. The later one
    // wins: rank 5 + 1 = 6, score 60, and the name is kept as the list spells it.
    PutName(twice, 28 + 24 * 1, "hero");
    PutInt(twice, 28 + 24 * 1 + 20, 40);
    PutName(twice, 28 + 24 * 5, "HERO");
    PutInt(twice, 28 + 24 * 5 + 20, 60);
    Deliver({Packet(1020, twice)});
    EXPECT_EQ(w.m_nOwnRank, 6);
    EXPECT_EQ(w.m_nOwnScore, 60);
    EXPECT_EQ(std::u16string(w.m_szOwnName), u"HERO");

    // A host result takes the first entry, a name of twenty bytes without its terminator too.
    Bytes host = Body(748);
    host[0] = 1;
    // Twenty letters fill offsets 28 to 47 completely. The score begins at 48, where the single
    // byte 7 makes the integer 7; reading the name past its field would add that byte to it.
    PutName(host, 28, "ABCDEFGHIJKLMNOPQRST");
    PutName(host, 48, "\x07");
    Deliver({Packet(1020, host)});
    EXPECT_EQ(w.m_nOwnRank, 1);
    EXPECT_EQ(std::u16string(w.m_szOwnName), u"ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(w.m_nOwnScore, 7);
    EXPECT_TRUE(w.m_HostResultDialog.IsVisible());
}

// The code is the first body byte. Codes 16 and 200 have no text but still open the box, empty.
// 200 also covers the upper half of the byte, which a signed read would turn into -56.
TEST_F(WhisperMessages, AJoinRefusalShowsTheTextOfItsCode) {
    struct Case {
        int code;
        const char16_t* text;
    } cases[] = {{1, u"Code one"}, {2, u"Code two"}, {8, u"Busy"}, {13, u"Busy"}, {15, u"Code fifteen"}, {16, u""},
                 {200, u""}};
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        Bytes b = Body(20);
        b[0] = static_cast<uint8_t>(c.code);
        Deliver({Packet(1023, b)});
        EXPECT_TRUE(fixture::MessageBoxShows(31102)) << c.code;
        EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.code;
    }
    fixture::ResetMessageBox();
    // Code 0 is the acceptance: no box opens, and the integer at offset 16 becomes the lobby's
    // seconds.
    Bytes ok = Body(20);
    PutInt(ok, 16, 120);
    Deliver({Packet(1023, ok)});
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(g_WhisperOfMonster.m_nLobbySeconds, 120);
}

TEST_F(WhisperMessages, AGuardianRefusalIsAStaffLineOnly) {
    for (int grade : {0, 1, 2, 3, 4}) {
        // A fresh log for each grade, so that the line of an earlier grade is not counted again.
        // Grades 1 to 3 get the line, 0 and 4 do not.
        g_SystemMsg = CSystemMsg();
        g_nAccountGrade = grade;
        Guardian(kMe, 0, 0);
        EXPECT_EQ(SystemLinesWithText(u"[GM]ServerAck Fail!"), grade >= 1 && grade <= 3 ? 1 : 0) << grade;
    }
    EXPECT_FALSE(g_WhisperOfMonster.m_bGuardianActive);
}

TEST_F(WhisperMessages, TheGuardianCoversTheCasterAndEndsWithItsPartner) {
    fixture::WhisperSounds sounds;
    me.SetPos(300.0, 200.0);
    // The partner, 55, is not on the map yet: the start needs only the caster.
    Guardian(kMe, 55, 1);
    CWhisperOfMonster& w = g_WhisperOfMonster;
    EXPECT_TRUE(w.m_bGuardianActive);
    EXPECT_NE(w.m_dwGuardianStart, 0u);
    EXPECT_EQ(w.m_nGuardianStep, 0);
    EXPECT_EQ(me.m_byWomFlag, 1);
    // Must stop the test on failure, because the next line reads effect 0.
    ASSERT_EQ(me.GetAttachedEffectCount(), 1);
    EXPECT_EQ(me.GetAttachedEffect(0)->m_nKind, CWhisperOfMonster::kGuardianEffect);

    jObject_Player* partner = Remote(4, 55, 6, 3);
    // The end reaches both players: each gets a countdown of 200, and the caster's own flag is
    // cleared.
    Guardian(kMe, 55, 2);
    EXPECT_FALSE(w.m_bGuardianActive);
    EXPECT_EQ(me.GetCountdown(), 200);
    EXPECT_EQ(partner->GetCountdown(), 200);
    EXPECT_EQ(me.m_byWomFlag, 0);

    // Another caster: its protected flag; one not in sight changes nothing.
    jObject_Player* caster = Remote(9, 66, 6, 4);
    Guardian(66, kMe, 1);
    EXPECT_EQ(caster->m_byWomMark, 1);
    Guardian(67, kMe, 1);
    Guardian(66, kMe, 2);
    EXPECT_EQ(caster->m_byWomMark, 0);
    EXPECT_EQ(caster->GetCountdown(), 200);
}

TEST_F(WhisperMessages, APunishmentWarningStartsTheGuideAndHidesTheMarker) {
    Bytes on = Body(20);
    PutInt(on, 12, 88);
    on[4] = 1;
    Deliver({Packet(1026, on)});
    EXPECT_EQ(g_WhisperOfMonster.m_nPunishedId, 88);
    // The copy still names player 88, yet kind 2 has to clear the marked id to -1 instead of
    // storing it again.
    Bytes warn = on;
    warn[4] = 2;
    Deliver({Packet(1026, warn)});
    EXPECT_EQ(g_WhisperOfMonster.m_nPunishedId, -1);
    EXPECT_TRUE(g_WhisperOfMonster.m_bGuideRunning);
    EXPECT_EQ(g_WhisperOfMonster.m_nGuideKind, 3);
    EXPECT_EQ(g_WhisperOfMonster.m_nGuideMessage, 8);
}

TEST_F(WhisperMessages, TheRequestsGoOutByteForByte) {
    CWhisperOfMonster& w = g_WhisperOfMonster;
    w.SendResultAck(1);
    // Received gives whole messages, so the offsets here include the header: the size stands at 4,
    // the request's code at 6 and the body starts at 12.
    const auto ack = Received(1021);
    ASSERT_EQ(ack.size(), 1u);
    ASSERT_EQ(ack[0].size(), 16u);
    EXPECT_EQ(Word(ack[0], 4), 16);
    EXPECT_EQ(Word(ack[0], 6), 0x0512);
    EXPECT_EQ(ack[0][12], 1);

    // 255 is the top of a byte, which shows that both arguments go out unsigned and unclipped.
    w.SendJoin(255, 255);
    const auto join = Received(1022);
    ASSERT_EQ(join.size(), 1u);
    ASSERT_EQ(join[0].size(), 16u);
    EXPECT_EQ(Word(join[0], 6), 0x0513);
    EXPECT_EQ(join[0][12], 255);
    EXPECT_EQ(join[0][13], 255);

    w.SendGuardianRequest(321.5, 654.2);
    const auto guard = Received(1024);
    ASSERT_EQ(guard.size(), 1u);
    ASSERT_EQ(guard[0].size(), 28u);
    EXPECT_EQ(Word(guard[0], 6), 0x0521);
    double xy[2] = {};
    // Two doubles follow the header, 12 + 16 = 28 bytes. They are copied out because offset 12
    // need not be aligned for a double, and compared exactly, since a detour through float would
    // change 654.2.
    std::memcpy(xy, guard[0].data() + 12, sizeof xy);
    EXPECT_EQ(xy[0], 321.5);
    EXPECT_EQ(xy[1], 654.2);
}

TEST_F(WhisperMessages, NothingHappensWithoutACurrentMap) {
    // The session's own TearDown still follows, so the pointer has to be put back. The checks in
    // between are EXPECTs, which do not leave the test early.
    jProject* saved = g_pProject;
    g_pProject = nullptr;
    // A whole message written by hand, as the handler is called directly: bytes 2 and 3 are F8 03,
    // which is 1016, the size 20 stands at 4, and phase 2 and sub-state 2 follow the header.
    const uint8_t state[20] = {0x05, 0x01, 0xF8, 0x03, 20, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0};
    g_WhisperOfMonster.OnStateMsg(state, 20);
    EXPECT_EQ(g_WhisperOfMonster.m_nPhase, 0);
    g_WhisperOfMonster.OnStateMsg(nullptr, 20);
    g_pProject = saved;
}

}  // namespace whispermsgtest
