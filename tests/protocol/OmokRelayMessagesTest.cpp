// Five-in-a-row through the loopback field server: the partner's relay messages 396 (challenge,
// acceptance, moves, leaving) and the games played (397) arrive through the real sockets,
// framing, cipher and compression; the replies 396 and 398 reach the server byte for byte.
#include "GroundFixture.h"
#include "MonsterActionFixture.h"

#include <cstring>
#include <string>

#include "core/PlayerIndex.h"
#include "gui/CGUIListBox.h"
#include "gui/MessageBox.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/COmokGame.h"
#include "protocol/COmokMatch.h"
#include "protocol/OmokMessages.h"
#include "stage/MyStageTimers.h"
#include "platform/ByteReader.h"
#include "support/MessageBoxProbe.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"

// Named, not anonymous: the folder's tests compile in batches.
namespace omokrelaytest {

using groundfix::Bytes;
// The fixture puts kPartner and kStranger into active slots and writes kAway into an inactive one.
// kMe must equal g_nMyPlayerIndex, which SetUp asserts, or the relays addressed to it would test
// nothing.
constexpr int32_t kMe = 7, kPartner = 42, kStranger = 43, kAway = 44;

// The body of message 396 (offsets of the packet less the header).
Bytes Relay(int32_t sender, int32_t receiver, int32_t sub, int32_t a = -1, int32_t b = -1, int32_t style = -1,
            const char* text = "") {
    // Six int32 fields fill bytes 0 to 23 and the text starts at 44. Copying at most 199
    // characters ends at byte 242, so the last of the 244 bytes stays zero and the text is
    // terminated at any length.
    Bytes body(244, 0);
    const int32_t v[] = {sender, receiver, sub, a, b, style};
    std::memcpy(body.data(), v, sizeof v);
    std::strncpy(reinterpret_cast<char*>(body.data() + 44), text, 199);
    return body;
}

// A received request of the id against the body it must carry from offset 12.
bool SameBody(const Bytes& got, uint16_t id, const Bytes& body) {
    // The size test comes first, so the header bytes read below exist and the range compared has
    // the length of the body. A 244-byte relay body must arrive as 256 bytes, a length the header
    // has to repeat at offset 4. The other header bytes are not compared.
    if (got.size() != body.size() + 12) return false;
    const uint16_t gotId = static_cast<uint16_t>(got[2] | got[3] << 8), length = static_cast<uint16_t>(got[4] | got[5] << 8);
    return gotId == id && length == got.size() && std::equal(got.begin() + 12, got.end(), body.begin());
}
// The relay the client itself sends: the local player is the sender, the three values after the
// sub-command are -1 and the rest is zero, text included.
Bytes RelayRequest(int32_t receiver, int32_t sub) {
    Bytes b(244, 0);
    const int32_t v[] = {kMe, receiver, sub, -1, -1, -1};
    std::memcpy(b.data(), v, sizeof v);
    return b;
}
// The opponent's index takes four bytes and the result two; the last two bytes of the eight must
// be zero. The tests expect result 0 after the opponent's win, 2 after a draw and 3 after the
// server's end.
Bytes ResultRequest(int32_t opponent, int16_t result) {
    Bytes b(8, 0);
    std::memcpy(b.data(), &opponent, 4);
    std::memcpy(b.data() + 4, &result, 2);
    return b;
}

// Each test sends relay bodies through the session, then checks three things: the globals
// (g_OmokGame, the selected player, the message box), the board dialog, and the requests that
// reached the server. Those globals outlive a test, so Reset runs at both ends.
class OmokRelayMessages : public groundfix::GroundSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        GroundSession::SetUp();
        ASSERT_EQ(g_nMyPlayerIndex, kMe);
        me.m_szName = u"Alder";
        me.m_bActive = true;
        // A motion of twenty actions, so that the player can take action 19.
        fixture::MotionRecord rec;
        // Indices run from 0 to 19, so 19 is the last valid action; with a shorter motion the
        // acceptance test could not see the player take it.
        for (int i = 0; i < 20; ++i) rec.actions.push_back({i, "a", {fixture::Frame(6, 0)}, -1});
        const auto bytes = fixture::WriteMotion(rec);
        vd::ByteReader reader(bytes);
        ASSERT_TRUE(motion.Read(reader));
        // The player and the global hold plain pointers to members of this fixture. TearDown
        // clears both before the members are destroyed.
        me.m_pMotion = &motion;
        g_pMyPlayer = &me;
        AddPlayer(3, kPartner, u"Birch");
        AddPlayer(4, kStranger, u"Cedar");
        // A slot that names an index but is not in use.
        jObject_Player* idle = project().GetPlayer(5);
        // The slot carries a matching index on purpose: a sender lookup that compared indices
        // without checking m_bActive would find this player and let its message through.
        idle->m_bActive = false;
        idle->m_nServerId = kAway;
        // Chat() reads the game's lines from this list box, so it has to exist before a message
        // opens the window and writes its first line.
        board->AddListBox(29229, 430, 209, 212, 190, nullptr, 0);
        board->SetVisible(false);
        Reset();
    }
    void TearDown() override {
        Reset();
        g_pMyPlayer = nullptr;
        me.m_pMotion = nullptr;
        GroundSession::TearDown();
    }
    // Also called in the middle of tests to start another round. It neither hides the board nor
    // closes the local player's stall, so a test that needs the window closed hides it itself. The
    // value -1 stands for no selected player and for no running countdown.
    static void Reset() {
        g_OmokGame.Close();
        g_OmokGame.m_nMatchCount = 0;
        g_OmokGame.m_bChatFlag = 0;
        g_nSelectedPlayerId = -1;
        g_nMsgBoxAutoCountdown = -1;
        fixture::ResetMessageBox();
        g_MessageBoxDialog.SetVisible(false);
    }
    void AddPlayer(int slot, int32_t index, const char16_t* name) {
        jObject_Player* p = project().GetPlayer(slot);
        p->m_bActive = true;
        p->m_nServerId = index;
        p->m_szName = name;
    }
    void OpenStall() {
        me.m_cBoardGameA = me.m_cBoardGameB = 1;
        me.m_bSignOpen = 1;
    }
    void Send(const Bytes& body) { Deliver({Packet(396, body)}); }
    // The game the partner joined (4 to the stall owner): window open and a match on the board.
    void Playing() {
        // The stall must be open and the partner selected before sub-command 4 arrives, the state
        // a challenge leaves behind. Setting it directly spares each game test the challenge and
        // its prompt.
        OpenStall();
        g_nSelectedPlayerId = kPartner;
        Send(Relay(kPartner, kMe, 4));
        ASSERT_TRUE(board->IsVisible());
        ASSERT_NE(g_OmokGame.GetMatch(), nullptr);
    }
    std::vector<std::u16string> Chat() {
        std::vector<std::u16string> out;
        auto* list = static_cast<CGUIListBox*>(board->GetControl(29229, 9));
        // A missing list box ends the loop at once and yields no lines. The texts are copied, so a
        // result stays valid when the list changes later.
        for (int i = 0; list && i < list->GetSize(); ++i) out.emplace_back(list->GetItem(i)->strText);
        return out;
    }
    bool ChatHas(int id) {
        // Whole lines are compared with the raw table text, so this works only for texts without a
        // %s to fill in.
        const std::u16string t = GetStringText(id);
        for (const std::u16string& line : Chat())
            if (line == t) return true;
        return false;
    }
    // The requests of the id (not 398) the server has so far, made certain by a marker request
    // sent after the message under test (a request 398 to nobody with result 9).
    std::vector<Bytes> SentSoFar(uint16_t id) {
        // Absence cannot be waited for, so the marker bounds the wait: once it has arrived,
        // everything sent before it on the same connection has too. With one 398 already there,
        // the call waits for two. Every call adds a 398 of its own, which a test counting results
        // has to allow for.
        const size_t markers = Received(398, 0).size();
        SendOmokResult(-7, 9);
        EXPECT_EQ(Received(398, markers + 1).size(), markers + 1);
        std::vector<Bytes> out;
        // The id is the little-endian pair at offsets 2 and 3, hence the minimum of four bytes.
        for (const auto& r : peer.Requests())
            if (r.packet.size() >= 4 && (r.packet[2] | r.packet[3] << 8) == id) out.push_back(r.packet);
        return out;
    }

    fixture::ScopedTextTables texts{{{1030004, "%s challenges you"},
                                     {1030064, "The game begins"},
                                     {1010093, "Another map"},
                                     {1010096, "Refused"},
                                     {1030008, "%s has won"},
                                     {1030016, "Draw"},
                                     {1030017, "A free game"},
                                     {1030019, "The game ended"},
                                     {1030048, "Your opponent left"},
                                     {1065071, "Free games left"}},
                                    {}};
    fixture::ScopedGameDialog board{29223, 0, 0};
    jMotion motion;
    // Declared after the motion, so it is destroyed before it.
    jObject_MyPlayer me;
};

TEST_F(OmokRelayMessages, AChallengeAsksOnceAndOnlyAtAnOpenStall) {
    // Without a stall nothing is asked.
    Send(Relay(kPartner, kMe, 1));
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(g_nSelectedPlayerId, -1);

    OpenStall();
    Send(Relay(kPartner, kMe, 1));
    // The %s of text 1030004 is filled with the name of the player whose index sent the relay.
    EXPECT_EQ(fixture::MessageBoxText(), u"Birch challenges you");
    EXPECT_EQ(g_nMessageBoxKind, 29220);
    EXPECT_EQ(g_nMsgBoxAutoCountdown, 2400) << "the prompt answers itself after 2400 steps";
    EXPECT_EQ(g_nSelectedPlayerId, kPartner);
    // A second challenge while the prompt is up is ignored.
    Send(Relay(kStranger, kMe, 1));
    // The stranger's index would be here had the second challenge replaced the first.
    EXPECT_EQ(g_nSelectedPlayerId, kPartner);

    // The partner joins: the window opens and a match starts; nothing is sent.
    const size_t before = SentSoFar(396).size();
    Send(Relay(kPartner, kMe, 4));
    EXPECT_TRUE(board->IsVisible());
    EXPECT_TRUE(g_OmokGame.IsActive());
    EXPECT_EQ(Chat(), (std::vector<std::u16string>{u"The game begins"}));
    EXPECT_EQ(SentSoFar(396).size(), before);

    // A challenge while the window is open is ignored.
    fixture::ResetMessageBox();
    // The first prompt has to go before the next challenge; otherwise the box would still count as
    // shown, and the prompt rather than the open window could be the reason for ignoring the
    // challenge.
    g_MessageBoxDialog.SetVisible(false);
    Send(Relay(kStranger, kMe, 1));
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(g_nSelectedPlayerId, kPartner);
}

TEST_F(OmokRelayMessages, AnAcceptanceOnOurMapOpensTheGameAndAnswersFourElseSeven) {
    // Stands in for a challenge sent earlier: an acceptance counts only from the selected player.
    g_nSelectedPlayerId = kPartner;
    // From anyone but the player challenged, nothing.
    Send(Relay(kStranger, kMe, 2, groundfix::kTheme, groundfix::kStage));
    EXPECT_FALSE(board->IsVisible());
    // 1002 acts as 2.
    Send(Relay(kPartner, kMe, 1002, groundfix::kTheme, groundfix::kStage));
    EXPECT_TRUE(board->IsVisible());
    EXPECT_EQ(me.m_cBoardGameA, 1);
    EXPECT_EQ(me.m_cBoardGameB, 1);
    EXPECT_EQ(me.GetAction(), 19);
    auto sent = Received(396);
    // Exactly one request also shows that the stranger's acceptance drew no answer.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(SameBody(sent[0], 396, RelayRequest(kPartner, 4)));

    Reset();
    // Reset leaves the window as it was, and the check below needs it closed before the second
    // acceptance.
    board->SetVisible(false);
    g_nSelectedPlayerId = kPartner;
    // Only the stage differs from the acceptance above, so the map comparison alone turns the
    // answer from 4 into 7.
    Send(Relay(kPartner, kMe, 2, groundfix::kTheme, groundfix::kStage + 1));
    EXPECT_FALSE(board->IsVisible());
    EXPECT_EQ(fixture::MessageBoxText(), u"Another map");
    EXPECT_EQ(g_nSelectedPlayerId, -1);
    // Requests add up over the test: the earlier answer 4 is still at index 0 and the new one is
    // at index 1.
    sent = Received(396, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(SameBody(sent[1], 396, RelayRequest(kPartner, 7)));
}

TEST_F(OmokRelayMessages, MessagesOutsideTheRulesAreIgnored) {
    g_nSelectedPlayerId = kPartner;
    // The first four rows carry the right theme and stage, so only the named deviation can be the
    // reason for ignoring them. Sub-command 1000 is the counterpart of 1002, which does act as 2.
    struct Case {
        const char* what;
        Bytes body;
    } const cases[] = {
        {"sub-command 1000", Relay(kPartner, kMe, 1000, groundfix::kTheme, groundfix::kStage)},
        {"sub-command 0", Relay(kPartner, kMe, 0, groundfix::kTheme, groundfix::kStage)},
        {"another receiver", Relay(kPartner, kStranger, 2, groundfix::kTheme, groundfix::kStage)},
        {"a sender whose slot is not in use", Relay(kAway, kMe, 2, groundfix::kTheme, groundfix::kStage)},
        {"a refusal from a stranger", Relay(kStranger, kMe, 3)},
    };
    // No reset is needed between rows: each must leave the state untouched, which the checks
    // confirm, so the next one starts from the same place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Send(c.body);
        EXPECT_FALSE(board->IsVisible());
        EXPECT_FALSE(fixture::MessageBoxShown());
        EXPECT_EQ(g_nSelectedPlayerId, kPartner);
    }
    EXPECT_TRUE(SentSoFar(396).empty());
    // The refusal of the player challenged clears the challenge.
    Send(Relay(kPartner, kMe, 3));
    // The same sub-command 3 was ignored from the stranger, so the sender makes the difference.
    EXPECT_EQ(fixture::MessageBoxText(), u"Refused");
    EXPECT_EQ(g_nSelectedPlayerId, -1);
}

TEST_F(OmokRelayMessages, EveryMoveSetsTheTurnTimerAndPlaysTheTurnSound) {
    // The sound paths are relative, so the scratch directory is entered before the mixer is set up
    // and left only after the mixer is gone.
    fixture::ScopedCwd cwd("omokrelay");
    monfix::ScopedMixer mixer({"sound/ETC/omok_turn.wav", "sound/PET_Effect/LM0201.wav"});
    ASSERT_TRUE(mixer.Ready());
    Playing();
    // Any value other than 1200 would do; it makes the restart of the timer visible, and below it
    // shows that a stranger's move leaves the timer alone.
    g_OmokGame.m_nTurnTimer = 5;
    Send(Relay(kPartner, kMe, 10, 3, 4));
    EXPECT_EQ(g_OmokGame.m_nTurnTimer, 1200);
    // A stone takes the number of the player to move, which is 1 for the first move of a match.
    EXPECT_EQ(g_OmokGame.GetMatch()->GetCell(3, 4), 1);
    EXPECT_EQ(g_OmokGame.m_nLastStoneX, 3);
    EXPECT_EQ(g_OmokGame.m_nLastStoneY, 4);
    EXPECT_TRUE(mixer.Loaded(501));
    EXPECT_TRUE(mixer.Loaded(46));  // the partner shows no sign
    // A move from a stranger is not the opponent's.
    g_OmokGame.m_nTurnTimer = 5;
    Send(Relay(kStranger, kMe, 10, 5, 5));
    EXPECT_EQ(g_OmokGame.m_nTurnTimer, 5);
    EXPECT_EQ(g_OmokGame.GetMatch()->GetCell(5, 5), 0);
}

// A board full but for one white cell, with no five anywhere: the last stone draws.
void FillForADraw(COmokMatch& m) {
    // The match hands out its board as const; the cast lets the test lay stones directly instead
    // of playing them one by one.
    auto& b = const_cast<COmokBoard&>(m.ActiveBoard());
    for (int y = 0; y < COmokBoard::kSide; ++y)
        for (int x = 0; x < COmokBoard::kSide; ++x) b.m_anCells[x + COmokBoard::kSide * y] = (x + 2 * y) % 4 < 2 ? 1 : 2;
    // The pattern has runs of at most two in every direction: rows and both diagonals go in pairs,
    // columns alternate. The emptied cell is (18, 18), where (18 + 36) % 4 is 2 and the pattern
    // wants a 2. Player 2 must therefore be the one to move, so that the last stone fills the
    // board without a five.
    b.m_anCells[COmokBoard::kCells - 1] = 0;
    m.SetPlayerToMove(2);
}

TEST_F(OmokRelayMessages, ADrawAddsTheFreeGameLineBelowTwentyGamesAndAnswersTwo) {
    struct Case {
        int16_t played;
        bool freeLine;
    } const cases[] = {{19, true}, {20, false}};
    // The server keeps the requests of earlier rounds, so the second round waits for two results
    // and checks the last.
    size_t answers = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        Bytes count(4, 0);
        // The count is the int16 at the start of a four-byte body: 19 goes out as 13 00 00 00 in
        // hex.
        std::memcpy(count.data(), &c.played, 2);
        Deliver({Packet(397, count)});
        EXPECT_EQ(g_OmokGame.m_nMatchCount, c.played);
        Playing();
        FillForADraw(*g_OmokGame.GetMatch());
        Send(Relay(kPartner, kMe, 10, 18, 18));
        EXPECT_EQ(g_OmokGame.m_nState, 3);
        EXPECT_TRUE(ChatHas(1030016));
        EXPECT_EQ(ChatHas(1030017), c.freeLine);
        const auto sent = Received(398, ++answers);
        ASSERT_EQ(sent.size(), answers);
        EXPECT_TRUE(SameBody(sent.back(), 398, ResultRequest(kPartner, 2)));
        Reset();
        // Playing asserts that the window is visible, which would prove nothing in the next round
        // if it were still open from this one.
        board->SetVisible(false);
    }
    // A negative count is ignored.
    Bytes negative = {0xFF, 0xFF, 0, 0};
    Deliver({Packet(397, negative)});
    EXPECT_EQ(g_OmokGame.m_nMatchCount, 0);
}

TEST_F(OmokRelayMessages, TheOpponentsFifthStoneWinsAndAnswersZero) {
    Playing();
    COmokMatch& m = *g_OmokGame.GetMatch();
    auto& b = const_cast<COmokBoard&>(m.ActiveBoard());
    // Stones at x 0 to 3 of row 9 leave (4, 9) as the fifth in line.
    for (int x = 0; x < 4; ++x) b.m_anCells[x + COmokBoard::kSide * 9] = 2;
    m.SetPlayerToMove(2);
    // This has to follow Playing, which opens the stall and sets the sign to 1.
    me.m_bSignOpen = 0;  // winner 2 counts while the local player shows no sign
    Send(Relay(kPartner, kMe, 10, 4, 9));
    EXPECT_EQ(m.GetWinner(), 2);
    EXPECT_EQ(g_OmokGame.m_nState, 3);
    EXPECT_EQ(Chat().back(), u"Birch has won");
    const auto sent = Received(398);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(SameBody(sent[0], 398, ResultRequest(kPartner, 0)));
}

TEST_F(OmokRelayMessages, TheServersEndAnswersThreeAndClearsTheChallengersStall) {
    Playing();
    jObject_Player* partner = project().GetPlayer(3);
    // Set to non-zero values first, so that the clearing can be seen.
    partner->m_abBoardSign[0] = partner->m_abBoardSign[1] = 1;
    partner->m_byBoardFlag = 1;
    Send(Relay(kPartner, kMe, 445));
    EXPECT_FALSE(board->IsVisible());
    EXPECT_FALSE(g_OmokGame.IsActive());
    // 255 is -1 held in an unsigned byte, the value the local player's own field takes when a
    // cancel closes the stall.
    EXPECT_EQ(partner->m_abBoardSign[0], 255);
    EXPECT_EQ(partner->m_byBoardFlag, 0);
    EXPECT_EQ(g_nSelectedPlayerId, -1);
    // The stall owner keeps the stall open.
    EXPECT_EQ(me.m_cBoardGameA, 1);
    EXPECT_EQ(fixture::MessageBoxText(), u"The game ended");
    const auto sent = Received(398);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(SameBody(sent[0], 398, ResultRequest(kPartner, 3)));
}

TEST_F(OmokRelayMessages, ACancelActsOnlyDuringAGame) {
    OpenStall();
    // Neither the sender nor the receiver -1 matches the game; the same message acts further down,
    // so only the running game decides.
    Send(Relay(kStranger, -1, 333));
    EXPECT_EQ(me.m_cBoardGameA, 1);
    EXPECT_TRUE(SentSoFar(396).empty());

    Playing();
    Send(Relay(kStranger, -1, 333));
    EXPECT_EQ(me.m_cBoardGameA, -1);
    EXPECT_EQ(me.m_bSignOpen, 0);
    EXPECT_FALSE(g_OmokGame.IsActive());
    const auto sent = Received(396);
    // One request in all: the partner's joining draws no 396, so this is the answer to the cancel.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(SameBody(sent[0], 396, RelayRequest(-1, 444)));
}

TEST_F(OmokRelayMessages, AChatLineIsShownWithTheSendersNameBelowStyleOne) {
    Playing();
    // Style 0 puts the sender's name before the text and leaves the chat flag at 0; style 1 shows
    // the bare text and sets the flag.
    Send(Relay(kPartner, kMe, 6, -1, -1, 0, "hello"));
    EXPECT_EQ(Chat().back(), u"Birch : hello");
    EXPECT_EQ(g_OmokGame.m_bChatFlag, 0);
    Send(Relay(kPartner, kMe, 6, -1, -1, 1, "gg"));
    EXPECT_EQ(Chat().back(), u"gg");
    EXPECT_EQ(g_OmokGame.m_bChatFlag, 1);
}

}  // namespace omokrelaytest
