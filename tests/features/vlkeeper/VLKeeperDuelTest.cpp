// A duel through the loopback field server and loopback UDP peers (the opponent 20, a third
// player 21, the server's UDP address): the peer messages in both directions byte for byte, who
// may send them, the acknowledgments and their watchdog, the room and side signals and the
// tricks that meet a guard.
#include "VLKeeperFixture.h"
#include "stage/MyStage.h"

namespace vlkeeperdueltest {

using namespace vlkfix;

// Drives duels of the board mini-game from outside: datagrams and field messages go in, and the
// tests read side phases, board cells and the bytes that come out. The helpers build the incoming
// messages; the fixture's Datagram and Field deliver them and run the client's handling before
// returning, so a state check can follow directly. Most tests call Duel first, which puts the game
// in state 12 with both boards patterned, then set phases, cells or timers by hand to reach the
// case they need. Animations and timers advance only through explicit Update calls, one tick each.
class VLKeeperDuel : public VLKeeperWire {
protected:
    // A 562 message: code, cells and kinds.
    static Bytes Change(int32_t sender, int code, int x1, int y1, int x2, int y2, int k1, int k2) {
        // The payload starts at offset 16, so code, x1, y1, x2, y2, k1 and k2 fill bytes 16 to 22
        // of the 24; byte 23 is left as Udp made it.
        Bytes d = Udp(562, 24, sender);
        const int v[] = {code, x1, y1, x2, y2, k1, k2};
        for (int i = 0; i < 7; ++i) d[16 + i] = static_cast<uint8_t>(v[i]);
        return d;
    }
    // The code is a single byte at offset 16 of a 20-byte message.
    static Bytes State(int32_t sender, int code) {
        Bytes d = Udp(560, 20, sender);
        d[16] = static_cast<uint8_t>(code);
        return d;
    }
    // The body shared by the field messages 564 and 565: four bytes with the code in the lowest
    // one.
    static Bytes Side(int code) {
        Bytes b(4, 0);
        b[0] = static_cast<uint8_t>(code);
        return b;
    }
};

// Code 1 concerns side A in all cases, so localA decides whether that side belongs to the local
// player or the opponent. The local id 7 is accepted from the server's address but not from a
// client's.
TEST_F(VLKeeperDuel, AChangeStartsTheSlideOfItsSideOnlyFromTheTwoPlayers) {
    struct Case {
        const char* what;
        bool localA;
        int from;  // -1 the server's address, 0 the opponent's, 1 the third player's
        int32_t sender;
        bool slides;
    } cases[] = {
        {"the local player's own, back from the server", true, -1, kMe, true},
        {"the opponent's, straight from its client", false, 0, kOpponent, true},
        {"a third player's", true, 1, kThird, false},
        {"the local player's id from a client's address", true, 0, kMe, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Duel(c.localA);
        // Cells are indexed x + 8 * y, so (1, 2) is 17 and (2, 2) is 18. Pattern puts kinds 6 and
        // 1 there; they must differ or the exchange checked at the end would not show.
        const uint8_t k1 = game->m_BoardA.abCells[1 + 8 * 2], k2 = game->m_BoardA.abCells[2 + 8 * 2];
        Datagram(c.from, Change(c.sender, 1, 1, 2, 2, 2, k1, k2));
        VLKeeperSide& a = game->m_SideA;
        if (!c.slides) {
            // Phase -1 is the idle side. A refused message must leave both the phase and the cell
            // as they were.
            EXPECT_EQ(a.nPhase, -1);
            EXPECT_EQ(game->m_BoardA.abCells[1 + 8 * 2], k1);
            continue;
        }
        ASSERT_EQ(a.nPhase, 0);
        // While the pair slides, its cell reads 255 (empty) and the kind is kept in the side's k1
        // until landing.
        EXPECT_EQ(game->m_BoardA.abCells[1 + 8 * 2], 255);
        EXPECT_EQ(a.k1, k1);
        // 3 pixels a tick past 30: 11 ticks.
        for (int tick = 1; tick <= 10; ++tick) {
            game->Update();
            // At tick 10 dx is exactly 30 and the slide still runs, so the limit itself does not
            // end it.
            ASSERT_EQ(a.nPhase, 0) << tick;
            EXPECT_EQ(a.dx, 3 * tick);
        }
        game->Update();
        EXPECT_EQ(a.nPhase, 1);
        EXPECT_EQ(game->m_BoardA.abCells[2 + 8 * 2], k1);
        EXPECT_EQ(game->m_BoardA.abCells[1 + 8 * 2], k2);
    }
}

// Sending and applying are separate steps: a click only emits messages, and the slide starts when
// the player's own 562 comes back through the server.
TEST_F(VLKeeperDuel, AClickSendsTheMoveToTheOpponentAndTheServerAndChangesNothingYet) {
    Duel(true);
    const uint8_t k1 = game->m_BoardA.abCells[3 + 8 * 4], k2 = game->m_BoardA.abCells[3 + 8 * 5];
    game->m_SideA.x1 = 3, game->m_SideA.y1 = 4;  // the choice came back earlier
    game->ClickBoard(3, 5, true);
    EXPECT_EQ(game->m_SideA.nPhase, -1) << "the move waits for its own message";
    const auto toPeer = Of(peers.Peer(0), 562, 300);
    const auto toServer = Of(peers.Server(), 562, 300);
    ASSERT_EQ(toPeer.size(), 1u);
    ASSERT_EQ(toServer.size(), 1u);
    // The message from offset 12: the local player's id 7 as four bytes, code 1, the cells (3, 4)
    // and (3, 5), their kinds, and one padding byte.
    const Bytes body = {7, 0, 0, 0, 1, 3, 4, 3, 5, k1, k2, 0};
    // Little-endian fields: 0x0232 is the id 562 and 0x0018 the size 24.
    const Bytes header = {0x05, 0x01, 0x32, 0x02, 0x18, 0x00, 0x4F, 0x03};
    EXPECT_EQ(Bytes(toPeer[0].begin(), toPeer[0].begin() + 8), header);
    // The two copies differ at offset 8 alone: the opponent's carries 0, the server's the local
    // player's id.
    EXPECT_EQ(I32(toPeer[0], 8), 0);
    EXPECT_EQ(Bytes(toPeer[0].begin() + 12, toPeer[0].end()), body);
    EXPECT_EQ(I32(toServer[0], 8), kMe);
    EXPECT_EQ(Bytes(toServer[0].begin() + 12, toServer[0].end()), body);
    // The first pick of the other board's player and a click outside the board.
    game->m_SideA.ClearCells();
    // With no first cell set, the same call sends a choice (561) with one cell instead of a move
    // (562).
    game->ClickBoard(6, 1, true);
    const auto choice = Of(peers.Peer(0), 561, 300);
    ASSERT_EQ(choice.size(), 1u);
    EXPECT_EQ(choice[0].size(), 20u);
    EXPECT_EQ(U16(choice[0], 6), 0x034A);
    EXPECT_EQ(Bytes(choice[0].begin() + 12, choice[0].end()), (Bytes{7, 0, 0, 0, 0, 6, 1, 0}));
    game->m_SideA.x1 = 6, game->m_SideA.y1 = 1;
    // Coordinates 0, 0 lie on the board, so it is the false argument that marks the click as
    // outside; with a cell chosen it sends 560 with code 0.
    game->ClickBoard(0, 0, false);
    const auto cleared = Of(peers.Server(), 560, 300);
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(U16(cleared[0], 6), 0x0349);
    EXPECT_EQ(I32(cleared[0], 8), kMe);
    EXPECT_EQ(Bytes(cleared[0].begin() + 12, cleared[0].end()), (Bytes{7, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(VLKeeperDuel, TheRelayMessageCarriesItsCodeAndCellsAndTheSwapBackOfSideBAnswersWithCode33) {
    Duel(false);
    // The arguments are the code, then x1, y1, x2, y2, k1, k2, but the message stores the kinds
    // before the cells: 5, 6 and then 1, 2, 3, 4.
    game->SendRelay(6, 1, 2, 3, 4, 5, 6);
    const auto sent = Of(peers.Server(), 559, 300);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 28u);
    EXPECT_EQ(U16(sent[0], 6), 0x0350);
    EXPECT_EQ(Bytes(sent[0].begin() + 12, sent[0].end()),
              (Bytes{7, 0, 0, 0, 6, 0, 0, 0, 5, 6, 1, 2, 3, 4, 0, 0}));
    // Relay code 4 lands side A's swap; the local side B answers with 33, cells and kinds none.
    Bytes r = Udp(559, 28, kOpponent);
    Put32(r, 16, 4);
    const uint8_t k[] = {2, 3};
    // Kinds 2 and 3 with cells (0, 0) and (1, 0). Landing crosses them over, so index 1 receives 2
    // and index 0 receives 3.
    r[20] = k[0], r[21] = k[1], r[22] = 0, r[23] = 0, r[24] = 1, r[25] = 0;
    Datagram(0, r);
    EXPECT_EQ(game->m_SideA.nPhase, 1);
    EXPECT_EQ(game->m_BoardA.abCells[1], 2);
    EXPECT_EQ(game->m_BoardA.abCells[0], 3);
    // The first relay was taken by the earlier read, so the single 559 expected here is the
    // answer.
    const auto answer = Of(peers.Server(), 559, 300);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(I32(answer[0], 16), 33);
    EXPECT_EQ(Bytes(answer[0].begin() + 20, answer[0].begin() + 26), Bytes(6, 255));
}

TEST_F(VLKeeperDuel, StateCodesOfSideAAndSideB) {
    Duel(true);
    game->m_SideB._bChangeCancelOK = 1;
    game->m_SideA.nPhase = 3;
    game->m_SideA.x1 = 1, game->m_SideA.y1 = 1;
    // Side A is reset although the local player owns it: the code picks the side, not the sender.
    Datagram(0, State(kOpponent, 4));
    EXPECT_EQ(game->m_SideB._bChangeCancelOK, 0) << "code 4 also clears the other side's flag";
    EXPECT_EQ(game->m_SideA.nPhase, -1);
    EXPECT_FALSE(game->m_SideA.HasFirstCell());
    Datagram(-1, State(kMe, 13));
    EXPECT_EQ(game->m_SideB._bWait, 1);
    Datagram(-1, State(kMe, 17));
    EXPECT_EQ(game->m_SideB.nPhase, 7);
    game->m_SideA._bDieOK = 1;
    Datagram(-1, State(kMe, 19));
    EXPECT_EQ(game->m_SideB.nPhase, 9);
    // Code 19 moves side B to phase 9 and clears a flag on the opposite side, as code 4 does the
    // other way round.
    EXPECT_EQ(game->m_SideA._bDieOK, 0);
    // Code 23 brings side B's saved board back.
    std::memset(game->m_abSavedB, 4, 64);
    Datagram(-1, State(kMe, 23));
    EXPECT_EQ(game->m_SideB.nPhase, -1);
    // Pattern left kind 6 in cell 17, so a 4 can only have come from the saved board.
    EXPECT_EQ(game->m_BoardB.abCells[17], 4);
    // A code past 23 is refused.
    game->m_SideA.nPhase = 5;
    Datagram(-1, State(kMe, 24));
    EXPECT_EQ(game->m_SideA.nPhase, 5);
}

// In message 563 byte 16 names the side (1 is B) and bytes 17 to 20 hold x1, y1, x2, y2, with 255
// for none. Phase 2 starts either way, but the cells are emptied only when coordinates are given.
TEST_F(VLKeeperDuel, ACancelWithoutCoordinatesOnlyStartsTheSwapBack) {
    Duel(true);
    VLKeeperSide& b = game->m_SideB;
    b.x1 = 2, b.y1 = 2, b.x2 = 3, b.y2 = 2;
    const uint8_t before = game->m_BoardB.abCells[2 + 16];
    Bytes d = Udp(563, 24, kOpponent);
    d[16] = 1;
    for (int i = 17; i <= 20; ++i) d[i] = 255;
    Datagram(0, d);
    EXPECT_EQ(b.nPhase, 2);
    EXPECT_EQ(game->m_BoardB.abCells[2 + 16], before);
    for (int i = 17; i <= 20; ++i) d[i] = static_cast<uint8_t>(i == 19 ? 3 : 2);
    // Back to idle, so that the next check proves the second message started the phase itself.
    b.nPhase = -1;
    Datagram(0, d);
    EXPECT_EQ(b.nPhase, 2);
    EXPECT_EQ(game->m_BoardB.abCells[2 + 16], 255);
    EXPECT_EQ(game->m_BoardB.abCells[3 + 16], 255);
    // A side past 1 or a coordinate past 7 is refused.
    b.nPhase = -1;
    d[16] = 2;
    Datagram(0, d);
    // The side is made valid again before y1 becomes 9, so each message has just one value out of
    // range.
    d[16] = 1, d[18] = 9;
    Datagram(0, d);
    EXPECT_EQ(b.nPhase, -1);
}

TEST_F(VLKeeperDuel, TheOpponentsSlideEndIsConfirmedOnceWhileTheFlagIsUnset) {
    for (bool localA : {true, false}) {
        SCOPED_TRACE(localA ? "local side A" : "local side B");
        Duel(localA);
        VLKeeperSide& other = game->OtherSide();
        VLKeeperBoard& board = game->BoardOf(other);
        // Sets up a slide of the opponent's side by hand and runs the 11 ticks to its landing. A
        // failing ASSERT inside leaves only the lambda, not the test.
        auto slide = [&] {
            other.x1 = 4, other.y1 = 4, other.x2 = 4, other.y2 = 5;
            other.k1 = board.abCells[4 + 32], other.k2 = board.abCells[4 + 40];
            other.nPhase = 0;
            for (int i = 0; i < 11; ++i) game->Update();
            ASSERT_EQ(other.nPhase, 1);
        };
        // Taken before the slide because the confirmation must carry the sequence value current
        // when it is sent.
        const uint32_t seq = g_PacketSeq;
        // The loop runs twice and received messages accumulate, so the checks count from this
        // number.
        const size_t before = Received(565, 0).size();
        slide();
        const auto sent = Received(565, before + 1);
        ASSERT_EQ(sent.size(), before + 1);
        const Bytes want = {0x05, 0x01, 0x35, 0x02, 0x10, 0x00, 0x4A, 0x03};
        EXPECT_EQ(Bytes(sent.back().begin(), sent.back().begin() + 8), want);
        EXPECT_EQ(static_cast<uint32_t>(I32(sent.back(), 8)), seq);
        // The code names the confirming side: 2 for a local side A, 7 for a local side B.
        EXPECT_EQ(sent.back()[12], localA ? 2 : 7);
        // The server's echo sets the confirming side's flag; until it is used no second one.
        Field(565, Side(localA ? 2 : 7));
        EXPECT_EQ(game->LocalSide()._bWait, 1);
        slide();
        Field(564, Side(9));  // a marker request would do as well: nothing more arrived
        EXPECT_EQ(Received(565, 0).size(), before + 1);
    }
}

TEST_F(VLKeeperDuel, AMissingAcknowledgmentIsForcedAfterThirtyOneFrames) {
    Duel(true);
    VLKeeperSide& a = game->m_SideA;
    a.nPhase = 1;  // the swap has landed: cells exchanged, the request waits for B's confirmation
    a.x1 = 5, a.y1 = 0, a.x2 = 4, a.y2 = 0;
    for (int frame = 1; frame <= 30; ++frame) game->Update();
    EXPECT_EQ(game->m_SideB._bWait, 0);
    game->Update();
    // The flag reads 0 before and after the forcing, so it cannot show that anything happened; the
    // 551 request below is the proof.
    EXPECT_EQ(game->m_SideB._bWait, 0) << "forced, then used by the request";
    const auto sent = Received(551, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The body begins with 4 and then 5, although the first cell set above has x1 = 5.
    EXPECT_EQ(Bytes(sent[0].begin() + 12, sent[0].end()), (Bytes{4, 5, 0, 0}));
}

// Codes 0 and 1 report a guard hit on side A and side B. The local player is B here, so the text
// line appears only after code 1.
TEST_F(VLKeeperDuel, AGuardHitShowsOnItsSideWithTheTextOnlyForThatSidesPlayer) {
    Duel(false);
    Field(565, Side(0));
    EXPECT_EQ(game->m_SideA.bGuardHit, 1);
    EXPECT_EQ(game->m_SideA.cGuardHitAnim, 120);
    EXPECT_FALSE(HasLine(true, u"Guard hit"));
    Field(565, Side(1));
    EXPECT_EQ(game->m_SideB.bGuardHit, 1);
    EXPECT_TRUE(HasLine(true, u"Guard hit"));
    // Codes 7-11 are side B's acknowledgments, 12 and above none.
    Field(565, Side(11));
    EXPECT_EQ(game->m_SideB._bChangeCancelOK, 1);
    // No state is checked afterwards; Field itself requires that the marker message sent behind
    // this one is still handled.
    Field(565, Side(12));
}

TEST_F(VLKeeperDuel, TheRoomSignalsMarkTheOpponentAndStartTheMatch) {
    Duel(true);
    game->m_nState = 9;
    Field(564, Side(0));
    EXPECT_EQ(game->m_bOpponentPresent, 1);
    Field(564, Side(1));
    Field(564, Side(1));
    EXPECT_EQ(game->m_bOpponentReady, 1);
    int ready = 0;
    // A line counts only if both its text and its colour match.
    for (const auto& l : Lines(true)) ready += l.first == u"Ready" && l.second == 0xff32ff32 ? 1 : 0;
    EXPECT_EQ(ready, 1) << "once";
    // Code 2 starts the match: it moves on to state 10 with a timer of 400 and uses up the ready
    // mark.
    Field(564, Side(2));
    EXPECT_TRUE(HasLine(true, u"Starting"));
    EXPECT_EQ(game->m_nState, 10);
    EXPECT_EQ(game->m_nStateTimer, 400);
    EXPECT_EQ(game->m_bOpponentReady, 0);
    // The room requests (564 carries the sequence value of its moment).
    const uint32_t seq = g_PacketSeq;
    game->SendRoomSignal(2);
    game->SendCommand(5);
    game->SendRankingRequest(2);
    const auto room = Received(564, 1), command = Received(548, 1), ranking = Received(557, 1);
    // These stop the test before an empty list is indexed below.
    ASSERT_FALSE(room.empty());
    ASSERT_FALSE(command.empty());
    ASSERT_FALSE(ranking.empty());
    EXPECT_EQ(Bytes(room[0].begin(), room[0].begin() + 8), (Bytes{0x05, 0x01, 0x34, 0x02, 0x10, 0x00, 0x49, 0x03}));
    EXPECT_EQ(static_cast<uint32_t>(I32(room[0], 8)), seq);
    EXPECT_EQ(Bytes(room[0].begin() + 12, room[0].end()), (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(U16(command[0], 6), 0x0339);
    EXPECT_EQ(I32(command[0], 12), 5);
    EXPECT_EQ(U16(ranking[0], 6), 0x0342);
    EXPECT_EQ(ranking[0][12], 2);
}

TEST_F(VLKeeperDuel, ADelayedDuelOpensAfterItsTimerWithTheStagesDuelFlag) {
    // The stage object is global, so the destructor resets its flag even when an assertion ends
    // the test early.
    struct Flag {
        ~Flag() { g_MyStage.m_bKeeperDuel = 0; }
    } flag;
    g_MyStage.m_bKeeperDuel = 0;
    game->m_nState = 7;
    game->m_nStateTimer = 120;
    game->m_nOpponentId = kOpponent;
    // 120 updates bring the timer from 120 to 0 without opening the duel; the 121st opens it.
    for (int i = 0; i < 120; ++i) game->Update();
    EXPECT_EQ(game->m_nState, 7) << "still waiting at a timer of 0";
    EXPECT_EQ(g_MyStage.m_bKeeperDuel, 0);
    game->Update();
    EXPECT_EQ(g_MyStage.m_bKeeperDuel, 1);
    EXPECT_EQ(game->m_bSinglePlay, 0) << "a duel";
    EXPECT_EQ(game->m_bSideA, 1);
    EXPECT_EQ(game->m_nOpponentId, kOpponent);
}

TEST_F(VLKeeperDuel, ATrickIntoTheOpponentsGuardIsRefusedAfterItsCooldownStarted) {
    Duel(true);
    game->m_SideB.sGuardTimer = 10;
    game->UseTrick(game->m_SideA, 4, 1);
    // The cooldown of 2400 is charged although the guard stops the trick.
    EXPECT_EQ(game->m_aTricks[4].nLeft, 60 * 40);
    EXPECT_TRUE(HasLine(true, u"Guarded B"));
    const auto blocked = Received(565, 1);
    ASSERT_EQ(blocked.size(), 1u);
    // Instead of a trick request the client reports code 1, a hit on side B's guard. The hit is
    // shown once the server sends that code back.
    EXPECT_EQ(blocked[0][12], 1);
    EXPECT_TRUE(Received(554, 0).empty());
    Field(565, Side(1));
    EXPECT_EQ(game->m_SideB.bGuardHit, 1);
    // Without the guard the trick goes to the server: 554 with kind 5.
    game->m_SideB.sGuardTimer = -1;
    // Clears the 2400 left by the refused attempt, so that the guard is not confused with the
    // cooldown.
    game->m_aTricks[4].nLeft = 0;
    game->UseTrick(game->m_SideA, 4, 1);
    const auto used = Received(554, 1);
    ASSERT_EQ(used.size(), 1u);
    // Trick index 4 goes out as kind 5, the value that message 555 answers with a wall.
    EXPECT_EQ(I32(used[0], 12), 5);
}

TEST_F(VLKeeperDuel, TheServersTrickAnswerShowsImagesGuardsAndWalls) {
    Duel(true);
    // The body of 555 is the player who used the trick, then the kind, four bytes each.
    auto effect = [&](int32_t player, int32_t v) {
        Bytes b(8, 0);
        std::memcpy(b.data(), &player, 4);
        std::memcpy(b.data() + 4, &v, 4);
        Field(555, b);
    };
    // The effect and the image go to different sides: the wall to the other board, the image to
    // the user's own side. A guard (kind 4) stays with its user.
    effect(kMe, 5);
    EXPECT_EQ(game->m_SideB.sWallTimer, 400) << "the opponent's board gets the wall";
    EXPECT_EQ(game->m_SideA.byTrickImage, 5);
    EXPECT_EQ(game->m_SideA.sTrickImageTimer, 80);
    effect(kOpponent, 4);
    EXPECT_EQ(game->m_SideB.sGuardTimer, 600);
    EXPECT_EQ(game->m_SideB.byTrickImage, 255) << "a guard shows no image";
    effect(kOpponent, 5);
    EXPECT_EQ(game->m_SideA.sWallTimer, 400);
    // Removes the wall just set, so one caused by the third player or by the unknown kind 9 would
    // be seen.
    game->m_SideA.sWallTimer = -1;
    effect(kThird, 5);
    effect(kMe, 9);
    EXPECT_EQ(game->m_SideA.sWallTimer, -1);
    // Still the image from the opponent's own wall; the two ignored messages did not replace it.
    EXPECT_EQ(game->m_SideB.byTrickImage, 5);
}

}  // namespace vlkeeperdueltest
