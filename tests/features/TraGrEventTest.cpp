// The TraGr event: its maps, the Left Ctrl shortcuts and their requests at the loopback field
// server, the damage phases that start at exactly their times, each damage tick's report to the
// field server and the PlayerDamage datagram to the loopback UDP peers, the join icon's click,
// and the play-map board's counter in the back buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "core/WorldDrawState.h"
#include "features/CTraGrEvent.h"
#include "game/MyInfoState.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "support/FieldMessages.h"
#include "support/FieldPeer.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "support/UdpPeers.h"
#include "ui/events/windows/Minimap.h"

namespace {

namespace pi = plat::input;
// Feeds CTraGrEvent the server's messages through its On... methods, then checks what comes out:
// globals and fields at once, requests and datagrams after Update, and pixels after Render. Three
// fixtures split the work: one for plain state changes, one with a virtual clock, a headless
// keyboard and loopback network peers, and one that draws into a test display. Theme and stage
// decide what the event does on a map, so tests set these globals first and put them back or zero
// them afterwards.
constexpr int kMe = 7;

// Copies with memcpy because packet fields need not be aligned for T. A read past the end gives
// zero instead of touching foreign memory, so tests assert the packet size first: an expected 0
// would otherwise also match a packet that is too short.
template <typename T>
T At(const std::vector<uint8_t>& b, size_t at) {
    T v{};
    if (at + sizeof v <= b.size()) std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

TEST(TraGrMaps, Theme106IsTheEventItsStages3To11ThePlayMapsAndStage1TheHall) {
    const int savedTheme = g_nTheme, savedStage = g_nStage;
    // The rows stand on both sides of each edge: stages 2 and 12 belong to the event without being
    // play maps, and 107/1 shows that stage 1 alone does not make a hall.
    const struct Case {
        int theme, stage;
        bool map, game, hall;
    } cases[] = {{106, 1, true, false, true},  {106, 2, true, false, false}, {106, 3, true, true, false},
                 {106, 11, true, true, false}, {106, 12, true, false, false}, {105, 3, false, false, false},
                 {107, 1, false, false, false}};
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        EXPECT_EQ(IsTraGrMap(), c.map) << c.theme << "/" << c.stage;
        EXPECT_EQ(IsTraGrGameMap(), c.game) << c.theme << "/" << c.stage;
        EXPECT_EQ(CTraGrEvent::IsWaitingHall(), c.hall) << c.theme << "/" << c.stage;
    }
    g_nTheme = savedTheme, g_nStage = savedStage;
}

// The event's state changes without a server: the minimap's layout, the board flag the world
// drawing reads, and the X item's value of the player object.
class TraGrStates : public ::testing::Test {
protected:
    // The event is a member and is destroyed after this runs, so the global pointer to it has to
    // be cleared here.
    void TearDown() override {
        g_pTraGrEvent = nullptr;
        g_pMyPlayer = nullptr;
        g_nTheme = g_nStage = 0;
        g_nMinimapSize = 1;
        g_bTraGrEventFlag = false;
        fixture::ResetMessageBox();
    }
    CTraGrEvent event;
};

TEST_F(TraGrStates, TheEndRestoresTheNormalMinimapAndTheResetTheLargeOneExceptOnTheBarredMaps) {
    const struct Case {
        int state, theme, stage, sizeBefore, sizeAfter;
    } cases[] = {
        {5, 106, 3, 0, 1},   // the end: large, then normal
        {6, 106, 2, 2, 1},
        {0, 106, 1, 0, 2},   // the reset: large
        {4, 106, 1, 1, 2},
        {-2, 5, 1, 1, 2},
        {0, 101, 1, 1, 1},   // these maps keep their own minimap
        {0, 33, 1, 0, 0},
        {0, 1351, 1, 1, 1},
        {0, 1355, 1, 1, 1},
        {0, 100, 4, 1, 1},
        {0, 100, 5, 1, 2},
        {1, 106, 1, 0, 0},   // entry open: untouched
    };
    // One event object goes through the rows in order, so each result must hold whatever state the
    // row before left. The barred maps start at size 0 or 1, never at 2, so a switch to the large
    // minimap would show.
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        g_nMinimapSize = c.sizeBefore;
        event.OnState(c.state);
        EXPECT_EQ(g_nMinimapSize, c.sizeAfter) << "state " << c.state << " theme " << c.theme << "/" << c.stage;
    }
}

TEST_F(TraGrStates, TheBoardFlagFollowsTheTimer) {
    event.OnState(2);
    EXPECT_TRUE(g_bTraGrEventFlag);
    event.OnResult(1, 2, 3, 4);
    EXPECT_FALSE(g_bTraGrEventFlag) << "the result stops the timer";
    // A new time is enough to raise the flag again; no second OnState(2) is needed.
    event.OnTime(60000);
    EXPECT_TRUE(g_bTraGrEventFlag);
    event.OnState(0);
    EXPECT_FALSE(g_bTraGrEventFlag);
}

TEST_F(TraGrStates, OnlyTheXItemsReplyClearsThePlayersValue) {
    auto me = std::make_unique<jObject_MyPlayer>();
    g_pMyPlayer = me.get();
    // Besides the other shortcut items the list holds 0, -1 and the id just past the last item.
    // The value is set again for each id, so one wrong clear cannot hide another.
    for (int32_t item : {8871725, 8871727, 8871728, 8871729, 0, -1, 8871730}) {
        me->m_fTraGrXValue = 3.5f;
        event.OnItemBought(item);
        EXPECT_EQ(me->m_fTraGrXValue, 3.5f) << item;
    }
    event.OnItemBought(8871726);
    EXPECT_EQ(me->m_fTraGrXValue, 0.0f);
    EXPECT_EQ(event.m_fCoolDown, 10000.0f);
    EXPECT_EQ(event.m_fCoolTotal, 10000.0f) << "the bar's cool-down total";
    // The player object dies at the end of this body, before TearDown runs, so the global must let
    // go of it here.
    g_pMyPlayer = nullptr;
    event.OnItemBought(8871726);  // no player object: only the cool-down
}

// Runs the event on play map 106/3 against a loopback field server and UDP peers. Event time moves
// only when a test advances the virtual clock, which lets a test stop one millisecond short of a
// limit.
class TraGrWire : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        savedIndex = g_nMyPlayerIndex;
        g_nMyPlayerIndex = kMe;
        // Switched on before the event is created and given its time, so that all its times are
        // measured on the same clock.
        plat::clock::UseVirtualClock(true);
        pi::SetHeadless(true);
        pi::ResetForTest();
        savedLayer = g_pInputLayer;
        layer = std::make_unique<cInputLayer>(false);
        layer->SetupDevices(nullptr);
        layer->ClearActionMap();
        g_pInputLayer = layer.get();
        layer->Update();
        // The UDP client broadcasts only while the game says the own player is there.
        savedHooks = g_UdpGame;
        g_UdpGame.myPlayer = [](int* state) {
            if (state) *state = 0;
            return true;
        };
        ASSERT_TRUE(fixture::OpenUdpSession(kMe, 106, 3, peers));
        g_FieldServer.SetConnected(0);
        ASSERT_EQ(g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), field.PortText().c_str()), 1);
        // A TCP connect can succeed before the other side has accepted, so the test waits for the
        // peer to have its client before anything is sent.
        ASSERT_TRUE(field.WaitClients(1, 2000));
        fixture::StartFieldCounter();
        g_nTheme = 106, g_nStage = 3;
        g_SystemMsg = CSystemMsg();
        g_SystemMsg2 = CSystemMsg();
        fixture::ResetMessageBox();
        // The damage test counts down from this value: one tick of 200 leaves 800.
        g_MyInfoState.m_nHP = 1000;
        event = std::make_unique<CTraGrEvent>();
        g_pTraGrEvent = event.get();
        event->OnState(2);
        // 500000 is none of the times that start a damage phase, so tests begin without damage.
        event->OnTime(500000);
    }
    void TearDown() override {
        // Each global is redirected before the object behind it is freed: this pointer before the
        // event, and g_pInputLayer before the layer.
        g_pTraGrEvent = nullptr;
        event.reset();
        g_FieldServer.Close();
        g_FieldServer.SetConnected(1);
        fixture::CloseUdpSession();
        g_UdpGame = savedHooks;
        g_nMyPlayerIndex = savedIndex;
        g_pInputLayer = savedLayer;
        layer.reset();
        pi::ResetForTest();
        plat::clock::UseVirtualClock(false);
        g_nTheme = g_nStage = 0;
        g_SystemMsg = CSystemMsg();
        g_SystemMsg2 = CSystemMsg();
        fixture::ResetMessageBox();
    }
    // Holds exactly these keys for one poll (a key newly down is pressed in that poll).
    void Hold(const std::vector<int>& keys) {
        // Everything is released and polled first, because a key still down from the last call
        // would count as held, not as newly pressed. Calling Hold with the same keys twice
        // therefore gives two presses.
        for (int k = 0; k < 256; ++k) pi::SetKey(k, false);
        layer->Update();
        for (int k : keys) pi::SetKey(k, true);
        layer->Update();
    }
    // The requests of an id the field server has, after n requests in all arrived.
    std::vector<std::vector<uint8_t>> Sent(uint16_t id, size_t total) {
        // The total counts requests of every id since the connection, not only those of the wanted
        // id. A timeout marks the test as failed but still returns what has arrived.
        EXPECT_TRUE(field.WaitRequests(total, 3000));
        std::vector<std::vector<uint8_t>> out;
        // The message id is the 16-bit word at offset 2 of the packet.
        for (const auto& r : field.Requests())
            if (At<uint16_t>(r.packet, 2) == id) out.push_back(r.packet);
        return out;
    }
    bool HasLine(const CSystemMsg& list, const char16_t* text) {
        // The used flag is tested before the text is fetched, so an unused line never counts as a
        // match.
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (list.m_abUsed[i] && std::u16string(list.GetText(i)) == text) return true;
        return false;
    }

    // Short texts of the test's own stand under the ids the event looks up, so a message can be
    // recognized by its words.
    fixture::ScopedTextTables texts{{{1065259, "Not enough gold"}, {1065252, "Damage begins"},
                                     {1065253, "Damage ends"}, {1010146, "Wait for the answer"}},
                                    {}};
    fixture::UdpPeerMap peers{1, 10, 106, 3};
    fixture::LoopbackFieldPeer field;
    std::unique_ptr<cInputLayer> layer;
    cInputLayer* savedLayer = nullptr;
    std::unique_ptr<CTraGrEvent> event;
    UdpGameHooks savedHooks;
    int savedIndex = -1;
};

TEST_F(TraGrWire, CtrlShortcutsBuyTheirItemsWhenTheGoldSufficesAndNotDuringTheCoolDown) {
    event->SetGold(2);
    Hold({29, 44});  // Left Ctrl + Z: item 8871725 for 2 gold
    // Read before Update, so it is the value current at the moment of sending, whatever the send
    // does to the counter.
    const uint32_t seq = g_PacketSeq;
    event->Update();
    auto sent = Sent(1834, 1);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(At<uint16_t>(sent[0], 0), 0x0105);
    EXPECT_EQ(At<uint16_t>(sent[0], 4), 16);
    // The header's check word is the sum of the three words before it: 0x0105 + 1834 + 16 = 2111 =
    // 0x083F.
    EXPECT_EQ(At<uint16_t>(sent[0], 6), 0x083F);
    EXPECT_EQ(At<uint32_t>(sent[0], 8), seq) << "the current sequence value";
    EXPECT_EQ(At<int32_t>(sent[0], 12), 8871725);
    // The purchase reply starts Z's 3000 ms cool-down: nothing is bought until it has passed.
    event->OnItemBought(8871725);
    // 9 gold is more than X costs, so only the cool-down can hold this purchase back.
    event->SetGold(9);
    Hold({29, 45});
    event->Update();
    plat::clock::AdvanceVirtual(2999);
    Hold({29, 45});
    event->Update();
    EXPECT_GT(event->m_fCoolDown, 0.0f);
    // 2999 + 1 reaches the 3000 ms exactly, and the cool-down ends at 0 rather than below it.
    plat::clock::AdvanceVirtual(1);
    event->Update();
    EXPECT_EQ(event->m_fCoolDown, 0.0f);
    // X needs 5 gold: with 4 it is refused with a red line and nothing is sent.
    event->SetGold(4);
    Hold({29, 45});
    event->Update();
    EXPECT_TRUE(HasLine(g_SystemMsg, u"Not enough gold"));
    // Without Left Ctrl the letter alone buys nothing; B needs no gold at all.
    Hold({48});
    event->Update();
    event->SetGold(0);
    Hold({29, 48});
    event->Update();
    // Two requests in all, the second being B's, prove that the X presses during the cool-down and
    // with 4 gold, and the B without Ctrl, sent nothing.
    sent = Sent(1834, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(At<int32_t>(sent[1], 12), 8871729);
}

TEST_F(TraGrWire, OnlyExactRemainingTimesStartTheirDamagePhases) {
    const struct Case {
        uint32_t remaining;
        int damage, interval, phase;
    } cases[] = {{300000, 300, 3000, 30000}, {120000, 250, 2000, 60000}, {60000, 200, 1000, 300000},
                 {300001, 0, 0, 0},          {299999, 0, 0, 0},          {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        // State 0 followed by 2 drops the phase of the row before; otherwise the 200 damage of the
        // 60000 row would still stand in the rows that expect none.
        event->OnState(0);
        event->OnState(2);
        // Emptied for each row, so that a line from an earlier phase cannot pass for this one's.
        g_SystemMsg2 = CSystemMsg();
        // The time has to match to the millisecond: 300001 and 299999 both miss the phase that
        // 300000 starts. OnTime hands over the value and the following Update has to act on it.
        event->OnTime(c.remaining);
        event->Update();
        EXPECT_EQ(event->m_nDamage, c.damage);
        EXPECT_EQ(event->m_nInterval, c.interval);
        EXPECT_EQ(event->GetDamagePhaseLeft(), c.phase);
        EXPECT_EQ(HasLine(g_SystemMsg2, u"Damage begins"), c.phase > 0);
    }
}

TEST_F(TraGrWire, EachDamageTickHurtsTheOwnPlayerAndReportsItToTheServerAndThePeers) {
    event->OnTime(60000);  // 200 every 1000 ms
    event->Update();
    ASSERT_EQ(event->GetDamagePhaseLeft(), 300000);
    plat::clock::AdvanceVirtual(999);
    event->Update();
    EXPECT_EQ(g_MyInfoState.m_nHP, 1000) << "not before the interval has passed";
    plat::clock::AdvanceVirtual(1);
    event->Update();
    EXPECT_EQ(g_MyInfoState.m_nHP, 800);
    // The phase runs down by the full time passed, 999 + 1 ms, and not only by the last step.
    EXPECT_EQ(event->GetDamagePhaseLeft(), 299000);

    // A total of one also shows that the Update at 999 ms reported nothing.
    const auto sent = Sent(70, 1);
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<uint8_t>& r = sent[0];
    ASSERT_EQ(r.size(), 32u);
    // The same sum as in the other requests: 0x0105 + 70 + 32 = 363 = 0x016B.
    EXPECT_EQ(At<uint16_t>(r, 6), 0x016B);
    EXPECT_EQ(At<int32_t>(r, 12), 200);
    EXPECT_EQ(At<uint16_t>(r, 16), 0);
    EXPECT_EQ(At<uint16_t>(r, 18), 0xFFFF);
    EXPECT_EQ(At<int32_t>(r, 20), -1);
    EXPECT_EQ(At<int32_t>(r, 24), -1);
    EXPECT_EQ(At<uint16_t>(r, 28), 0);

    // The other player's client and the UDP server must each get the datagram exactly once. It
    // carries the damage twice, at offsets 16 and 28.
    for (auto* peer : {&peers.Peer(0), &peers.Server()}) {
        const auto got = peer->All(200);
        ASSERT_EQ(got.size(), 1u);
        const std::vector<uint8_t>& d = got[0];
        ASSERT_EQ(d.size(), 76u);
        EXPECT_EQ(At<uint16_t>(d, 2), 45);
        EXPECT_EQ(At<int32_t>(d, 8), kMe) << "the own id in the sequence word";
        EXPECT_EQ(At<int32_t>(d, 12), kMe);
        EXPECT_EQ(At<int32_t>(d, 16), 200);
        EXPECT_EQ(At<int32_t>(d, 28), 200);
    }
    // A protective item's icon stops the ticks; the HP never goes below 0.
    event->m_abItemIcon[2] = 1;
    // A whole interval passes, so a tick is due and only the icon flag can be what prevents it.
    plat::clock::AdvanceVirtual(1000);
    event->Update();
    EXPECT_EQ(g_MyInfoState.m_nHP, 800);
    event->m_abItemIcon[2] = 0;
    // 150 - 200 would be -50; the tick has to stop at 0.
    g_MyInfoState.m_nHP = 150;
    plat::clock::AdvanceVirtual(1000);
    event->Update();
    EXPECT_EQ(g_MyInfoState.m_nHP, 0);
}

TEST_F(TraGrWire, TheJoinGoesOnceAndAClickWhileItIsPendingOnlyShowsItsBox) {
    event->OnState(1);
    ASSERT_TRUE(event->IsJoinIconShown());
    // A fixed place for the icon, so that the clicks at (710, 210) land 10 pixels inside its
    // corner.
    event->m_nIconX = 700, event->m_nIconY = 200;
    event->SendJoinRequest();
    const auto join = Sent(1832, 1);
    ASSERT_EQ(join.size(), 1u);
    ASSERT_EQ(join[0].size(), 12u);
    // 0x0105 + 1832 + 12 = 2105 = 0x0839; the request is a bare 12-byte header with no body.
    EXPECT_EQ(At<uint16_t>(join[0], 6), 0x0839);
    // These are the Windows messages for a mouse move (512) and a left button release (514), sent
    // at the same point.
    event->HandleMouse(512, 710, 210);
    event->HandleMouse(514, 710, 210);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Wait for the answer");
    event->SendJoinRequest();
    EXPECT_EQ(Sent(1832, 1).size(), 1u) << "nothing more is sent while a join is pending";
    // The answer ends the wait; result 1 hides the icon.
    event->OnJoinResult(1);
    EXPECT_EQ(event->m_bJoinPending, 0);
    EXPECT_FALSE(event->IsJoinIconShown());
}

// Draws the board with sprites of plain colours, one colour per digit frame, so a single pixel
// tells which digit stands at a place.
class TraGrBoard : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        g_nTheme = 106, g_nStage = 3;
        std::vector<fixture::SolidFrame> digits;
        // Frames 0 to 9 are the digits, and frame 10 is the separator between minutes and seconds.
        for (int n = 0; n < 11; ++n) digits.push_back({10, 12, DigitRgb(n)});
        // release() gives up the fixture's ownership; from here on only the event holds the two
        // sprites.
        event.m_pNumber = fixture::MakeSolidSprite(digits).release();
        event.m_pStatusBoard = fixture::MakeSolidSprite({{240, 80, 0x203040}}).release();
        event.OnState(2);
    }
    void TearDown() override { g_nTheme = g_nStage = 0; }
    // Only red changes, from 0x10 for frame 0 to 0xB0 for frame 10. Steps of 16 survive the cut to
    // five bits of red, so no two frames look alike in the 16-bit buffer, and none is black like
    // the cleared background.
    static uint32_t DigitRgb(int n) { return 0x100000u * static_cast<uint32_t>(n + 1) | 0x00A0C0u; }
    int DigitAt(int x, int y) {
        uint16_t p = 0;
        // -2 for an unreadable pixel differs from the -1 for no digit, so a failed read cannot
        // pass as a digit left out.
        if (!display.Pixel(x, y, &p)) return -2;
        for (int n = 0; n < 11; ++n)
            if (p == fixture::Rgb565(DigitRgb(n))) return n;
        return -1;
    }
    // Made as large as the game's screen, because the board is placed from the right edge: x0 in
    // the tests is the screen width less the board's 240 pixels.
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    CTraGrEvent event;
};

TEST_F(TraGrBoard, TheCounterLeavesOutAZeroTensDigitAndTheTimeReadsMinutesAndSeconds) {
    const int x0 = GetScreenWidth() - 240;
    const struct Case {
        int counter;
        int hundreds, tens, units;  // -1: not drawn
    } cases[] = {{105, 1, -1, 5}, {5, -1, -1, 5}, {230, 2, 3, 0}, {47, -1, 4, 7}};
    event.OnTime(754500);  // 12:34, with half a second to spare
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        event.OnCounter(c.counter);
        // Cleared for each row, or a digit from the last counter would still be seen where this
        // one draws nothing.
        display.Device().Clear(0xFF000000u, 1.0f);
        event.Render();
        // Each probe lies 2 pixels inside a digit. The three places are 17 pixels apart and do not
        // close up: 105 leaves a gap between the 1 and the 5. The 230 row shows that a zero in the
        // units is drawn.
        EXPECT_EQ(DigitAt(x0 + 158 + 2, 89 + 2), c.hundreds);
        EXPECT_EQ(DigitAt(x0 + 175 + 2, 89 + 2), c.tens);
        EXPECT_EQ(DigitAt(x0 + 192 + 2, 89 + 2), c.units);
    }
    const int timeX[] = {150, 167, 186, 201, 218};
    // 754500 ms are 754 whole seconds, 12 * 60 + 34, which gives the digits 1 2, the separator
    // frame 10, then 3 4.
    const int want[] = {1, 2, 10, 3, 4};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(DigitAt(x0 + timeX[i] + 2, 60), want[i]) << i;
}

TEST_F(TraGrBoard, TheWaitingHallShowsTheTimeWithoutTheBoard) {
    g_nStage = 1;
    const int x0 = GetScreenWidth() - 240;
    event.OnTime(65500);  // 01:05
    display.Device().Clear(0xFF000000u, 1.0f);
    event.Render();
    // 65500 ms are 65 whole seconds, one minute and five; the probes take the last digit of the
    // minutes and of the seconds.
    EXPECT_EQ(DigitAt(x0 + 167 + 2, 60), 1);
    EXPECT_EQ(DigitAt(x0 + 218 + 2, 60), 5);
    uint16_t p = 0;
    ASSERT_TRUE(display.Pixel(x0 + 5, 55, &p));
    EXPECT_EQ(p, 0) << "no status board in the hall";
    EXPECT_EQ(DigitAt(x0 + 192 + 2, 89 + 2), -1) << "nor the counter";
}

TEST_F(TraGrBoard, TheResultHallFramesItsResultBoardInTheTooltipPieces) {
    const int x0 = GetScreenWidth() - 240;
    // The frame pieces come from a sprite shared by the whole program, filled here with nine white
    // frames so that the edges stand out from the black background.
    ASSERT_TRUE(fixture::FillSolidSprite(g_sprTooltipPiece, std::vector<fixture::SolidFrame>(9, {4, 4, 0xFFFFFF})));
    for (int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        g_nStage = stage;
        display.Device().Clear(0xFF000000u, 1.0f);
        event.Render();
        uint16_t top = 0, left = 0;
        ASSERT_TRUE(display.Pixel(x0 + 120, 80, &top));
        // Only black or not black is compared, so the exact shade of the edge does not matter.
        ASSERT_TRUE(display.Pixel(x0 + 51, 150, &left));
        // The result hall draws the grey edges; the waiting hall only its time.
        EXPECT_EQ(top != 0, stage == 2);
        EXPECT_EQ(left != 0, stage == 2);
    }
    // The sprite is global, so its white frames are removed before another test draws with it.
    g_sprTooltipPiece.Clear();
}

}  // namespace
