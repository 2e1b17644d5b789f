#include <chrono>
#include <thread>

#include <memory>

#include "core/CLog.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIManager.h"
#include "gui/GuiGameHooks.h"
#include "media/misc/CSystemMsg.h"
#include "shell/ShellFixture.h"
#include "support/ScopedCwd.h"
#include "support/MessageBoxProbe.h"
#include "support/UdpPeers.h"
#include "gui/MessageBox.h"
#include "support/MessengerPeer.h"
#include "support/FieldPeer.h"
#include "stage/MyStage.h"

namespace {

using MainWndProcTest = ShellTest;
using Ops = std::vector<std::string>;
using namespace plat;

intptr_t Socket(uint32_t msg, int event, int error = 0) {
    return MainWndProc(0, msg, 0, win::MakeLParam(event, error));
}

// The field connection to a loopback server, in place of whatever it was.
bool ConnectField(fixture::LoopbackFieldPeer& peer) {
    g_FieldServer.Close();
    g_FieldServer = CFieldServer{};
    return g_FieldServer.Connect(fixture::LoopbackFieldPeer::Ip(), peer.Port()) == 1;
}

// A notification of the field connection as the poller posts it: with its socket.
intptr_t FieldSocket(int event, int error = 0) {
    return MainWndProc(0, WM_SOCKET_FIELD, static_cast<uintptr_t>(g_FieldServer.GetSocket()), win::MakeLParam(event, error));
}

// A notification of the messenger connection as the poller posts it: with its socket.
intptr_t MessengerSocket(int event, int error = 0) {
    return MainWndProc(0, WM_SOCKET_MESSENGER, static_cast<uintptr_t>(g_MessengerServer.GetSocket()),
                       win::MakeLParam(event, error));
}

// Waits for the poller to report the close of that socket and leaves it queued; what came
// before it is put back in its order, but with handleReads the socket's reads are handled as the
// window procedure handles them. False when no close came.
bool QueueUntilClose(uint32_t msg, uintptr_t socket, bool handleReads) {
    std::vector<win::Msg> queued;
    bool closeQueued = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!closeQueued && std::chrono::steady_clock::now() < until) {
        win::Msg m;
        if (!win::PeekMessage(m, true)) {
            win::WaitMessage(50);
            continue;
        }
        const bool ours = m.msg == msg && m.wp == socket;
        if (ours && handleReads && win::LoWord(static_cast<uintptr_t>(m.lp)) == FD_READ) {
            MainWndProc(m.wnd, m.msg, m.wp, m.lp);
            continue;
        }
        queued.push_back(m);
        closeQueued = ours && win::LoWord(static_cast<uintptr_t>(m.lp)) == FD_CLOSE;
    }
    for (const win::Msg& m : queued) win::Post(m.wnd, m.msg, m.wp, m.lp);
    return closeQueued;
}

// The messenger connected to a loopback server; with started, also past its reply 3000.
bool ConnectMessenger(fixture::LoopbackMessengerPeer& peer, bool started) {
    g_MessengerServer.Disconnect();
    if (!g_MessengerServer.Connect("127.0.0.1", peer.PortText().c_str())) return false;
    for (int i = 0; started && i < 500 && !g_MessengerServer.CanSend(); ++i) {
        g_MessengerServer.Receive();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !started || g_MessengerServer.CanSend();
}

TEST_F(MainWndProcTest, CreateStartsTheTwoSecondTimer) { EXPECT_TRUE(win::HasTimer(m_wnd, 1)); }

TEST_F(MainWndProcTest, MouseMessagesReachTheirSlotsWithTheLastMousePosition) {
    g_nScene = 5;
    MainWndProc(m_wnd, WM_MOUSEMOVE, 0, win::MakeLParam(300, 200));
    MainWndProc(m_wnd, WM_LBUTTONDOWN, 0, win::MakeLParam(1, 1));
    MainWndProc(m_wnd, WM_LBUTTONUP, 0, win::MakeLParam(1, 1));
    MainWndProc(m_wnd, WM_LBUTTONDBLCLK, 0, win::MakeLParam(1, 1));
    MainWndProc(m_wnd, WM_MOUSEWHEEL, win::MakeLParam(0, 120), 0);
    MainWndProc(m_wnd, WM_RBUTTONDOWN, 0, 0);
    MainWndProc(m_wnd, WM_RBUTTONUP, 0, 0);
    EXPECT_EQ(m_scene.Ops(), (Ops{"OnMouseMove", "OnLButtonDown", "OnLButtonUp", "OnLButtonDblClk", "OnLButtonDblClk",
                                  "OnRButtonDown", "OnRButtonUp"}));
    EXPECT_EQ(m_scene.calls[3].msg, WM_LBUTTONDBLCLK);
    EXPECT_EQ(m_scene.calls[4].msg, WM_MOUSEWHEEL);  // the wheel shares the double-click slot
    for (const auto& c : m_scene.calls) {
        EXPECT_EQ(c.x, 300);
        EXPECT_EQ(c.y, 200);
    }
    EXPECT_EQ(g_pWinApp->m_nMouseX, 300);
    EXPECT_EQ(g_nMouseY, 200);
}

// A click on the shown message box goes to the box through the queue and to nothing beneath
// it; a click beside the box still reaches the scene.
TEST_F(MainWndProcTest, AClickOnTheMessageBoxReachesNotTheSceneBeneath) {
    g_nScene = 5;
    g_MessageBoxDialog.SetLocation(300, 300);
    g_MessageBoxDialog.SetSize(200, 100);
    g_MessageBoxDialog.SetVisible(true);
    const auto click = [&](int x, int y) {
        m_scene.calls.clear();
        win::Post(m_wnd, WM_MOUSEMOVE, 0, win::MakeLParam(x, y));
        win::Post(m_wnd, WM_LBUTTONDOWN, 0, win::MakeLParam(x, y));
        win::Post(m_wnd, WM_LBUTTONUP, 0, win::MakeLParam(x, y));
        win::Post(m_wnd, WM_RBUTTONDOWN, 0, win::MakeLParam(x, y));
        win::Post(m_wnd, WM_RBUTTONUP, 0, win::MakeLParam(x, y));
        win::Msg m;
        while (win::PeekMessage(m, true)) win::Dispatch(m);
        return m_scene.Ops();
    };
    EXPECT_EQ(click(350, 350), Ops{"OnMouseMove"}) << "on the box";
    EXPECT_EQ(click(499, 399), Ops{"OnMouseMove"}) << "on the box's last pixel";
    EXPECT_EQ(click(500, 350), (Ops{"OnMouseMove", "OnLButtonDown", "OnLButtonUp", "OnRButtonDown", "OnRButtonUp"}))
        << "beside the box";
    g_MessageBoxDialog.SetVisible(false);
    EXPECT_EQ(click(350, 350), (Ops{"OnMouseMove", "OnLButtonDown", "OnLButtonUp", "OnRButtonDown", "OnRButtonUp"}))
        << "where the box was, once it is gone";
    g_MessageBoxDialog.SetLocation(0, 0);
    g_MessageBoxDialog.SetSize(0, 0);
}

TEST_F(MainWndProcTest, ButtonStateFollowsPressesAndReleases) {
    MainWndProc(m_wnd, WM_RBUTTONDOWN, 0, 0);
    EXPECT_EQ(g_bMouseButtonDown, 1);
    EXPECT_EQ(win::Capture(), m_wnd);
    MainWndProc(m_wnd, WM_MOUSEWHEEL, 0, 0);
    EXPECT_EQ(g_bMouseButtonDown, 0);
    EXPECT_EQ(win::Capture(), 0u);
}

TEST_F(MainWndProcTest, AltSwallowsKeysUntilAnotherKeyIsReleased) {
    g_nScene = 2;
    EXPECT_EQ(MainWndProc(m_wnd, WM_SYSKEYDOWN, VK_MENU, 0x20380001), 0);
    EXPECT_TRUE(g_bAltDown);
    MainWndProc(m_wnd, WM_SYSKEYUP, VK_MENU, static_cast<intptr_t>(0xC0380001u));
    EXPECT_FALSE(g_bAltDown);
    // A key-up of Alt sets the flag as the key-down does.
    MainWndProc(m_wnd, WM_KEYUP, VK_MENU, 0);
    EXPECT_TRUE(g_bAltDown);
    m_scene.Clear();
    MainWndProc(m_wnd, WM_KEYDOWN, 'A', 0x001E0001);
    MainWndProc(m_wnd, WM_CHAR, 'a', 0x001E0001);
    EXPECT_TRUE(m_scene.calls.empty());
    MainWndProc(m_wnd, WM_KEYUP, 'B', 0);  // any other key-up clears it
    EXPECT_FALSE(g_bAltDown);
    m_scene.Clear();
    MainWndProc(m_wnd, WM_KEYDOWN, 'A', 0x001E0001);
    EXPECT_EQ(m_scene.Ops(), Ops{"OnKeyDown"});
}

TEST_F(MainWndProcTest, KeyboardRoutingFollowsTheScene) {
    struct Case {
        int scene;
        bool reaches;
    };
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}, {5, true}};
    for (const Case& c : cases) {
        m_scene.Clear();
        g_nScene = c.scene;
        g_MessageBoxDialog.SetVisible(c.scene == 4);  // even with the box up, loading takes no keys
        MainWndProc(m_wnd, WM_KEYDOWN, 'Q', 0x00100001);
        MainWndProc(m_wnd, WM_IME_COMPOSITION, 0, 0);
        EXPECT_EQ(m_scene.Ops(), c.reaches ? Ops({"OnKeyDown", "OnKeyDown"}) : Ops{}) << c.scene;
    }
}

// Every dialog's message procedure asks the game's key rule first: counting those calls counts
// the dialogs a key reached.
int g_nDialogKeysSeen = 0;
bool CountDialogKey(uint32_t msg, uintptr_t) {
    if (msg == WM_KEYDOWN) ++g_nDialogKeysSeen;
    return false;
}

TEST_F(MainWndProcTest, TheBoardGamesTwoPlayerWindowTakesKeysOnceEvenWhenItIsTopmost) {
    const GuiGameHooks kept = g_GuiGameHooks;
    g_GuiGameHooks.dialogKey = CountDialogKey;
    CGUIDialog other(7000);
    other.SetVisible(true);
    other.m_bFocus = true;
    struct Case {
        const char* name;
        bool game, duelShown, duelTopmost;
        int reached;
    };
    const Case cases[] = {
        {"no game, another window on top", false, false, false, 1},
        {"game, its window hidden", true, false, false, 1},
        {"game, its window shown under another", true, true, false, 2},
        {"game, its window topmost", true, true, true, 1},
    };
    g_nScene = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CVLKeeper> game;
        g_GUIManager.m_Dialogs.Add(&other);
        if (c.game) {
            game = std::make_unique<CVLKeeper>();
            g_pVLKeeper = game.get();
            game->m_DuelDialog.SetVisible(c.duelShown);
            game->m_DuelDialog.m_bFocus = true;
            if (c.duelTopmost) g_GUIManager.m_Dialogs.Add(&game->m_DuelDialog);
        }
        g_nDialogKeysSeen = 0;
        MainWndProc(m_wnd, WM_KEYDOWN, 'Q', 0x00100001);
        EXPECT_EQ(g_nDialogKeysSeen, c.reached);
        game.reset();
        g_pVLKeeper = nullptr;
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs[i] == &other) g_GUIManager.m_Dialogs.Remove(i);
    }
    g_GuiGameHooks = kept;
}

TEST_F(MainWndProcTest, EscapeInTheLoginEndsTheClientUnlessReloginRuns) {
    g_nScene = 1;
    g_bAutoRelogin = true;
    MainWndProc(m_wnd, WM_KEYUP, VK_ESCAPE, 0);
    EXPECT_FALSE(IsQuitRequested());
    g_bAutoRelogin = false;
    MainWndProc(m_wnd, WM_KEYUP, VK_ESCAPE, 0);
    EXPECT_TRUE(IsQuitRequested());
}

TEST_F(MainWndProcTest, SystemMoveSizeAndMenuCommandsAreRefused) {
    for (uintptr_t cmd : {SC_SIZE, SC_MOVE, SC_MAXIMIZE, SC_MOUSEMENU, SC_KEYMENU, SC_MONITORPOWER})
        EXPECT_EQ(MainWndProc(m_wnd, WM_SYSCOMMAND, cmd, 0), 1) << cmd;
    EXPECT_EQ(MainWndProc(m_wnd, WM_NCRBUTTONDOWN, 0, 0), 1);
    EXPECT_EQ(MainWndProc(m_wnd, WM_USER_1043, 0, 0), 0);
}

TEST_F(MainWndProcTest, CaptionDragMovesTheWindowByTheCursorChange) {
    win::Rect before = win::WindowRect(m_wnd);
    win::InjectMouseMove(10, 10);  // cursor inside the client area
    MainWndProc(m_wnd, WM_SETCURSOR, m_wnd, win::MakeLParam(HTCAPTION, 0));
    MainWndProc(m_wnd, WM_NCLBUTTONDOWN, HTCAPTION, win::MakeLParam(before.left + 50, before.top + 5));
    ASSERT_EQ(g_pWinApp->m_bDragging, 1);
    win::InjectMouseMove(40, 30);  // the cursor moved by (30, 20)
    MainWndProc(m_wnd, WM_MOUSEMOVE, 0, win::MakeLParam(40, 30));
    win::Rect after = win::WindowRect(m_wnd);
    EXPECT_EQ(after.left, before.left + 30);
    EXPECT_EQ(after.top, before.top + 20);
    EXPECT_EQ(win::ClientRect(m_wnd).Width(), GetScreenWidth());
    EXPECT_EQ(MainWndProc(m_wnd, WM_NCLBUTTONUP, HTCAPTION, 0), 1);
    EXPECT_EQ(g_pWinApp->m_bDragging, 0);
}

TEST_F(MainWndProcTest, ChannelAndCharacterSelectNotificationsCloseWithNumberedNotices) {
    struct Case {
        uint32_t msg;
        int event, error;
        const char16_t* notice;  // null: none
        int closes;
    };
    const Case cases[] = {
        {WM_SOCKET_CHANNEL, FD_READ, 0, nullptr, 0},     {WM_SOCKET_CHANNEL, FD_CLOSE, 0, u"NonData[112]", 1},
        {WM_SOCKET_CHANNEL, FD_READ, 10061, u"NonData[111]", 1}, {WM_SOCKET_CHARSEL, FD_CLOSE, 0, u"NonData[122]", 1},
        {WM_SOCKET_CHARSEL, FD_CONNECT, 5, u"NonData[121]", 1},  {WM_SOCKET_CHARSEL, FD_READ, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        g_ChannelServer = CChannelServer{};
        g_CharSelServer = CCharSelServer{};
        Socket(c.msg, c.event, c.error);
        TcpConnection& conn = c.msg == WM_SOCKET_CHANNEL ? static_cast<TcpConnection&>(g_ChannelServer) : g_CharSelServer;
        EXPECT_EQ(conn.m_nCloseCount, c.closes) << c.msg << " " << c.event;
        if (c.notice) {
            ASSERT_TRUE(fixture::MessageBoxShown());
            EXPECT_EQ(fixture::MessageBoxText(), c.notice);
            EXPECT_EQ(g_nMessageBoxKind, 31103);
        } else {
            EXPECT_EQ(g_nMessageBoxKind, -1);
            EXPECT_EQ(conn.m_nReceiveCount, 1);
        }
    }
}

TEST_F(MainWndProcTest, FieldConnectionFailuresSetTheirCodesAndPhases) {
    struct Case {
        int scene, phase, event, error;
        int code, phaseAfter;
        const char16_t* notice;
    };
    const Case cases[] = {
        {3, 1, FD_CONNECT, 10060, 131, 5, u"NonData[131]"}, {3, 2, FD_CONNECT, 10060, 132, 2, u"NonData[132]"},
        {3, 4, FD_CLOSE, 0, 139, 4, u"NonData[139]"},       {5, 1, FD_CLOSE, 0, 0, 5, u"NonData[133]"},
        {5, 2, FD_CLOSE, 0, 0, 5, u"NonData[133]"},
    };
    fixture::LoopbackMessengerPeer peer;
    fixture::LoopbackFieldPeer field;
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        ASSERT_TRUE(ConnectField(field));
        ASSERT_TRUE(ConnectMessenger(peer, false));
        g_nDisconnectCode = 0;
        g_nScreenAlpha = 255;
        g_nScene = c.scene;
        g_nScenePhase = c.phase;
        FieldSocket(c.event, c.error);
        EXPECT_EQ(g_nDisconnectCode, c.code) << c.scene << "/" << c.phase;
        EXPECT_EQ(g_nScenePhase.load(), c.phaseAfter);
        EXPECT_EQ(g_FieldServer.m_nCloseCount, 1);
        EXPECT_FALSE(g_MessengerServer.IsConnected());
        ASSERT_TRUE(fixture::MessageBoxShown());
        EXPECT_EQ(fixture::MessageBoxText(), c.notice);
        if (c.error || c.scene == 5) {
            EXPECT_EQ(g_nScreenAlpha, 0);
        }
    }
}

TEST_F(MainWndProcTest, FieldClosedInTheGameQuitsUnlessANoticeIsUp) {
    fixture::ScopedCwd cwd("vdfield");
    fixture::LoopbackFieldPeer field;
    g_Log.Open();
    g_nScene = 5;
    g_nScenePhase = 4;
    ASSERT_TRUE(ConnectField(field));
    ::testing::internal::CaptureStderr();
    FieldSocket(FD_CLOSE);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("the field server closed the connection in the world: the client ends\n"), std::string::npos)
        << err;
    EXPECT_EQ(g_nDisconnectCode, 134);
    EXPECT_TRUE(g_FieldServer.IsConnectionLost());
    EXPECT_EQ(g_nScenePhase.load(), 4) << "a program that ends keeps its phase";
    ASSERT_TRUE(fixture::MessageBoxShown());
    EXPECT_EQ(fixture::MessageBoxText(), u"NonData[135]");
    auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
    std::string text(log.begin(), log.end());
    EXPECT_NE(text.find("End at Server 134\r\n"), std::string::npos);
    EXPECT_NE(text.find("[END]\r\n"), std::string::npos);
    win::Msg m;
    ASSERT_TRUE(win::PeekMessage(m, true));
    EXPECT_EQ(m.msg, WM_QUIT);

    // With the message box already up: no second notice and no quit, the connection still closes.
    fixture::ResetMessageBox();
    ASSERT_TRUE(ConnectField(field));
    g_nDisconnectCode = 0;
    g_MessageBoxDialog.SetVisible(true);
    FieldSocket(FD_CLOSE);
    EXPECT_EQ(g_nMessageBoxKind, -1);
    EXPECT_FALSE(win::PeekMessage(m, true));
    EXPECT_EQ(g_nDisconnectCode, 134);
    EXPECT_EQ(g_FieldServer.m_nCloseCount, 1);
    EXPECT_EQ(g_nScenePhase.load(), 8) << "the program stays: the game is lost";

    // A stage already on its way out goes on leaving.
    for (const int phase : {5, 6, 7}) {
        ASSERT_TRUE(ConnectField(field));
        g_nScenePhase = phase;
        FieldSocket(FD_CLOSE);
        EXPECT_FALSE(win::PeekMessage(m, true)) << phase;
        EXPECT_EQ(g_nScenePhase.load(), phase);
    }
    g_MessageBoxDialog.SetVisible(false);
}

// A notification whose socket is not the field connection's (one queued before the connection
// was closed, or of a socket closed since) changes nothing, whatever it reports.
TEST_F(MainWndProcTest, AFieldNotificationOfAnotherSocketChangesNothing) {
    struct Case {
        const char* name;
        bool connected;
        int scene, phase, event, error;
    };
    const Case cases[] = {
        {"closed in the game, connected", true, 5, 4, FD_CLOSE, 0},
        {"closed in the game, no connection", false, 5, 4, FD_CLOSE, 0},
        {"closed while the stage loads", true, 5, 1, FD_CLOSE, 0},
        {"closed in character select", true, 3, 1, FD_CLOSE, 0},
        {"closed in character select, no connection", false, 3, 1, FD_CLOSE, 0},
        {"connect error", true, 3, 1, FD_CONNECT, 10060},
        {"read", true, 5, 4, FD_READ, 0},
    };
    fixture::LoopbackFieldPeer field;
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        if (c.connected) {
            ASSERT_TRUE(ConnectField(field)) << c.name;
        } else {
            g_FieldServer.Close();
            g_FieldServer = CFieldServer{};
        }
        g_nDisconnectCode = 0;
        g_nScreenAlpha = 255;
        g_nScene = c.scene;
        g_nScenePhase = c.phase;
        const int current = g_FieldServer.GetSocket();
        // A number no socket of this connection has now: the one before it, or any when closed.
        const uintptr_t other = static_cast<uintptr_t>(c.connected ? current + 1 : 5);
        EXPECT_EQ(MainWndProc(0, WM_SOCKET_FIELD, other, win::MakeLParam(c.event, c.error)), 0) << c.name;
        EXPECT_EQ(g_nDisconnectCode, 0) << c.name;
        EXPECT_EQ(g_nScenePhase.load(), c.phase) << c.name;
        EXPECT_EQ(g_nScreenAlpha, 255) << c.name;
        EXPECT_EQ(g_FieldServer.m_nCloseCount, 0) << c.name;
        EXPECT_EQ(g_FieldServer.IsConnected() != 0, c.connected) << c.name;
        EXPECT_FALSE(fixture::MessageBoxShown()) << c.name;
    }
    win::Msg m;
    while (win::PeekMessage(m, true)) EXPECT_NE(m.msg, WM_QUIT);
    g_FieldServer.Close();
}

// The server ends the stream while the player leaves for character select; the close is still
// queued when the player comes back into the world on a new connection, which takes the old
// socket's number again as often as not. The new game goes on.
TEST_F(MainWndProcTest, TheOldConnectionsCloseQueuedAcrossAQuitLeavesTheNewGameAlone) {
    fixture::LoopbackFieldPeer field;
    g_nScene = 5;
    g_nScenePhase = 4;
    ASSERT_TRUE(ConnectField(field));
    const uintptr_t old = static_cast<uintptr_t>(g_FieldServer.GetSocket());
    // The connection is made before the peer takes it: the peer can end only a stream it holds.
    ASSERT_TRUE(field.WaitClients(1, 5000));
    field.CloseClient();
    ASSERT_TRUE(QueueUntilClose(WM_SOCKET_FIELD, old, false));

    // The player leaves the world and enters it again.
    g_MyStage.Return();
    EXPECT_EQ(g_nScene.load(), 3);
    ASSERT_TRUE(ConnectField(field));
    ASSERT_TRUE(field.WaitClients(2, 5000));
    g_nScene = 5;
    g_nScenePhase = 4;
    g_nDisconnectCode = 0;

    win::Msg m;
    while (win::PeekMessage(m, true)) {
        ASSERT_NE(m.msg, WM_QUIT) << "the client ends";
        if (m.msg == WM_SOCKET_FIELD) MainWndProc(m.wnd, m.msg, m.wp, m.lp);
    }
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(g_nScenePhase.load(), 4);
    EXPECT_EQ(g_nDisconnectCode, 0);
    EXPECT_TRUE(g_FieldServer.IsConnected());
    g_FieldServer.Close();
}

TEST_F(MainWndProcTest, MessengerLossClearsItsStateAndTellsThePlayerInState2) {
    fixture::LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectMessenger(peer, false));
    g_MessengerServer.m_nWarState = 2;
    g_MessengerServer.m_bWarDeclared = 1;
    g_MessengerServer.m_nWarOpponentValue = 7;
    MessengerSocket(FD_CLOSE);
    ASSERT_EQ(UsedSystemLines(g_SystemMsg), 1u);
    EXPECT_EQ(g_SystemMsg.m_anRed[kNewestLine], 255);
    EXPECT_EQ(g_SystemMsg.m_anLife[kNewestLine], 5000);
    EXPECT_EQ(g_MessengerServer.m_nWarState, 0);
    EXPECT_EQ(g_MessengerServer.m_bWarDeclared, 0);
    EXPECT_EQ(g_MessengerServer.m_nWarOpponentValue, 0);
    EXPECT_FALSE(g_MessengerServer.IsConnected());
    g_MessengerServer.m_nWarState = 1;
    MessengerSocket(FD_CLOSE);
    EXPECT_EQ(UsedSystemLines(g_SystemMsg), 1u);
}

// A messenger notification whose socket is not the messenger connection's (one queued before
// that connection was closed, or of a socket closed since) changes nothing, whatever it
// reports: the connection, its war state and the system lines stay as they were.
TEST_F(MainWndProcTest, AMessengerNotificationOfAnotherSocketChangesNothing) {
    struct Case {
        const char* name;
        bool connected;
        int event, error;
    };
    const Case cases[] = {
        {"closed, connected", true, FD_CLOSE, 0},
        {"closed, no connection", false, FD_CLOSE, 0},
        {"reset, connected", true, FD_CLOSE, 10054},
        {"connect error, connected", true, FD_CONNECT, 10060},
        {"connect error, no connection", false, FD_CONNECT, 10060},
        {"read with the start reply waiting", true, FD_READ, 0},
        {"read, no connection", false, FD_READ, 0},
    };
    fixture::LoopbackMessengerPeer peer;
    for (const Case& c : cases) {
        g_SystemMsg = CSystemMsg();
        if (c.connected) {
            ASSERT_TRUE(ConnectMessenger(peer, false)) << c.name;
            // The server speaks first: its start reply lies in the socket, for a read to take.
            ASSERT_TRUE(fixture::WaitReadable(g_MessengerServer.GetSocket(), 5000)) << c.name;
        } else {
            g_MessengerServer.Disconnect();
        }
        g_MessengerServer.m_nWarState = 2;
        g_MessengerServer.m_nWarOpponentValue = 7;
        const int current = g_MessengerServer.GetSocket();
        // A number no socket of this connection has now: the one after it, or any when closed.
        const uintptr_t other = static_cast<uintptr_t>(c.connected ? current + 1 : 5);
        EXPECT_EQ(MainWndProc(0, WM_SOCKET_MESSENGER, other, win::MakeLParam(c.event, c.error)), 0) << c.name;
        EXPECT_EQ(g_MessengerServer.IsConnected() != 0, c.connected) << c.name;
        EXPECT_EQ(g_MessengerServer.GetSocket(), current) << c.name;
        EXPECT_FALSE(g_MessengerServer.CanSend()) << c.name << ": the start reply was read";
        EXPECT_EQ(g_MessengerServer.m_nWarState, 2) << c.name;
        EXPECT_EQ(g_MessengerServer.m_nWarOpponentValue, 7) << c.name;
        EXPECT_EQ(UsedSystemLines(g_SystemMsg), 0u) << c.name;
    }
    g_MessengerServer.Disconnect();
    g_MessengerServer.m_nWarState = 0;
    g_MessengerServer.m_nWarOpponentValue = 0;
}

// The messenger server ends the stream while the player leaves the world; its close is still
// queued when the player is back on a new messenger connection, which takes the old socket's
// number again as often as not. The new connection and its guild war go on.
TEST_F(MainWndProcTest, TheOldMessengerConnectionsCloseQueuedAcrossAQuitLeavesTheNewOneAlone) {
    fixture::LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectMessenger(peer, true));
    const uintptr_t old = static_cast<uintptr_t>(g_MessengerServer.GetSocket());
    peer.CloseClient();
    // The stream's end is reported once what came before it was read.
    ASSERT_TRUE(QueueUntilClose(WM_SOCKET_MESSENGER, old, true));

    // Leaving the world takes the messenger down; back in it, a new connection starts.
    g_MessengerServer.Disconnect();
    ASSERT_TRUE(ConnectMessenger(peer, true));
    ASSERT_TRUE(peer.WaitClients(2, 5000));
    g_MessengerServer.m_nWarState = 2;
    g_MessengerServer.m_nWarOpponentValue = 7;

    win::Msg m;
    while (win::PeekMessage(m, true)) {
        ASSERT_NE(m.msg, WM_QUIT);
        if (m.msg == WM_SOCKET_MESSENGER) MainWndProc(m.wnd, m.msg, m.wp, m.lp);
    }
    EXPECT_TRUE(g_MessengerServer.IsConnected());
    EXPECT_TRUE(g_MessengerServer.CanSend());
    EXPECT_EQ(g_MessengerServer.m_nWarState, 2);
    EXPECT_EQ(g_MessengerServer.m_nWarOpponentValue, 7);
    EXPECT_EQ(UsedSystemLines(g_SystemMsg), 0u);
    g_MessengerServer.Disconnect();
    g_MessengerServer.m_nWarState = 0;
    g_MessengerServer.m_nWarOpponentValue = 0;
}

TEST_F(MainWndProcTest, AUdpReadNotificationTakesTheWaitingDatagram) {
    const fixture::ScopedFreeUdpPort freePort;
    ASSERT_TRUE(g_UdpClient.Open());
    fixture::UdpSocketPeer peer;
    ASSERT_TRUE(peer.SendTo(g_nUdpPort, fixture::UdpMessage(48, 16, 3)));
    ASSERT_TRUE(fixture::WaitReadable(g_UdpClient.Socket(), 3000));
    const int32_t before = g_UdpClient.m_nRecvFromUser;
    Socket(WM_SOCKET_UDP, FD_WRITE);  // reads nothing
    EXPECT_TRUE(fixture::WaitReadable(g_UdpClient.Socket(), 0));
    EXPECT_EQ(g_UdpClient.m_nRecvFromUser, before);
    Socket(WM_SOCKET_UDP, FD_READ);
    EXPECT_EQ(g_UdpClient.m_nRecvFromUser, before + 16);
    EXPECT_FALSE(fixture::WaitReadable(g_UdpClient.Socket(), 0));
    g_UdpClient.Close();
}

TEST_F(MainWndProcTest, ForcedDisconnectClosesEverythingAndShowsTheCode) {
    fixture::LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectMessenger(peer, true));
    MainWndProc(m_wnd, WM_FORCED_DISCONNECT, 7, 0);
    EXPECT_EQ(g_ChannelServer.m_nCloseCount, 1);
    EXPECT_EQ(g_CharSelServer.m_nCloseCount, 1);
    EXPECT_EQ(g_FieldServer.m_nCloseCount, 1);
    EXPECT_FALSE(g_MessengerServer.IsConnected());
    // The room is left before the link closes: 3208 follows the login and the option.
    ASSERT_TRUE(peer.WaitRequests(3, 5000));
    EXPECT_EQ(peer.Requests().back().Opcode(), 3208);
    EXPECT_EQ(peer.RequestsOf(3208).size(), 1u);
    ASSERT_TRUE(fixture::MessageBoxShown());
    EXPECT_EQ(fixture::MessageBoxText(), u"NonData[code:7]");
}

TEST_F(MainWndProcTest, ClosingTheWindowRequestsQuitAndDestroysIt) {
    fixture::LoopbackMessengerPeer peer;
    ASSERT_TRUE(ConnectMessenger(peer, true));
    win::Msg m;
    // The messenger's own notifications first; then the close is the only message.
    while (win::PeekMessage(m, true)) win::Dispatch(m);
    win::InjectClose();
    ASSERT_TRUE(win::PeekMessage(m, true));
    win::Dispatch(m);
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_FALSE(win::IsWindow(m_wnd));
    ASSERT_TRUE(peer.WaitRequests(3, 5000));
    EXPECT_EQ(peer.RequestsOf(3208).size(), 1u);
    EXPECT_EQ(g_FieldServer.m_nCloseCount, 1);
}

}  // namespace
