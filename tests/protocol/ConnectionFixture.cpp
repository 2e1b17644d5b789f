/*
 * Gives each test a headless main window and connection, login and scene globals put back to known
 * values. A test connects, then pumps the queue. Proc, running inside that pump, turns each socket
 * notification into a close or a read on the matching global server and runs the calls workers
 * post. Proc is static, so it finds the running test's close counters through s_current, which
 * SetUp sets and TearDown clears.
 */
#include <new>

#include "ConnectionFixture.h"

#include <chrono>
#include <atomic>
#include <thread>

#include "core/MainThreadCall.h"
#include "scenes/CommandLine.h"
#include "core/SceneState.h"
#include "scenes/CMyChapter.h"
#include "gui/MessageBox.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/LoginState.h"
#include "support/PumpMessages.h"
#include "platform/MessageBox.h"
#include "platform/Net.h"
#include "platform/WinCodes.h"
#include "scenes/MyCharSelect.h"
#include "support/MessageBoxProbe.h"

namespace nettest {

ConnectionTest* ConnectionTest::s_current = nullptr;

void ConnectionTest::SetUp() {
    ASSERT_TRUE(m_texts.Loaded());
    plat::win::ResetForTest();
    plat::win::SetMainThread();
    plat::dialog::SetHeadless(true);
    s_current = this;
    // Registered only when missing, so SetUp works for each test of the process whether or not an
    // earlier one left the class behind.
    if (!plat::win::ClassExists("ConnTest")) { ASSERT_TRUE(plat::win::RegisterClass("ConnTest", Proc, 0)); }
    m_wnd = plat::win::CreateWindow("ConnTest", "conn", plat::WS_CAPTION, 0, 0, 320, 240, 0, 1252);
    ASSERT_NE(m_wnd, 0u);
    ASSERT_EQ(plat::win::MainWindow(), m_wnd);
    fixture::ResetMessageBox();
    ResetLoginState();
    g_ChannelServer = CChannelServer{};
    g_CharSelServer = CCharSelServer{};
    // Bytes an earlier test's peer left in a stream are not this test's replies.
    g_ChannelServer.RecvBuffer().Reset();
    g_CharSelServer.RecvBuffer().Reset();
    // The scene is a global the connections reach directly: each test starts from a new one.
    g_MyCharSelect.~MyCharSelect();
    // Building in place keeps the global's address. It has to follow the destructor call directly,
    // or later users and the destructor run at exit would meet a dead object.
    new (&g_MyCharSelect) MyCharSelect();
    g_nScene = 2;
    g_nScenePhase = 2;
    g_bAutoRelogin = false;
    g_nReloginStep = 0;
    g_szCommandLine = "KOREA 127.0.0.1 16101 BAT";
    std::u16string account = u"tester";
    // The copy below brings the six characters of "tester" and no terminator; this fill supplies
    // the zero after them.
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    std::copy(account.begin(), account.end(), g_szAccountId);
    std::fill(std::begin(g_szLaunchKey), std::end(g_szLaunchKey), u'\0');
    std::snprintf(g_szServiceCode, sizeof g_szServiceCode, "%s", "190");
}

void ConnectionTest::TearDown() {
    g_ChannelServer.Disconnect();
    g_CharSelServer.Disconnect();
    s_current = nullptr;
    plat::win::ResetForTest();
}

// Joining at once would block the main thread while the worker may be waiting for a call posted to
// it, so the pump runs first. The 60000 ms bound only the pumping; join still waits for work to
// return, which keeps the captured references valid.
void ConnectionTest::RunOnWorker(const std::function<void()>& work) {
    std::atomic<bool> done{false};
    std::thread t([&] {
        work();
        done = true;
    });
    PumpUntil([&] { return done.load(); }, 60000);
    t.join();
    PumpFor(20);
}

intptr_t ConnectionTest::Proc(plat::win::Wnd w, uint32_t msg, uintptr_t wp, intptr_t lp) {
    // The low word carries the event and the high word the error: 0x00020001 gives event 1 and
    // error 2. A nonzero error closes the connection whatever the event was.
    const int event = plat::win::LoWord(static_cast<uintptr_t>(lp));
    const int error = plat::win::HiWord(static_cast<uintptr_t>(lp));
    // Work a worker hands to the main thread, as the client's window procedure runs it.
    if (msg == WM_MAIN_THREAD_CALL) {
        HandleMainThreadCall(lp);
        return 0;
    }
    if (msg == CChannelServer::kSocketMessage) {
        if (error || event == plat::net::FdClose) {
            g_ChannelServer.Close();
            if (s_current) ++s_current->m_nChannelCloses;
        } else if (event == plat::net::FdRead) {
            g_ChannelServer.Receive();
        }
        return 0;
    }
    if (msg == CCharSelServer::kSocketMessage) {
        if (error || event == plat::net::FdClose) {
            g_CharSelServer.Close();
            if (s_current) ++s_current->m_nCharSelCloses;
        } else if (event == plat::net::FdRead) {
            g_CharSelServer.Receive();
            g_CharSelServer.ProcessPackets();
        }
        return 0;
    }
    return plat::win::DefProc(w, msg, wp, lp);
}

bool ConnectionTest::PumpUntil(const std::function<bool()>& done, int ms) {
    return fixture::PumpMessagesUntil(done, ms);
}

void ConnectionTest::PumpFor(int ms) {
    PumpUntil([] { return false; }, ms);
}

bool ConnectionTest::ConnectChannel(const std::string& port) { return g_ChannelServer.Connect("127.0.0.1", port.c_str()) == 1; }

bool ConnectionTest::ConnectCharSel(const std::string& port) { return g_CharSelServer.Connect("127.0.0.1", port.c_str()) == 1; }

int ConnectionTest::BoxKind() { return fixture::MessageBoxShown() ? g_nMessageBoxKind : -1; }

std::u16string ConnectionTest::BoxText() { return fixture::MessageBoxShown() ? fixture::MessageBoxText() : u""; }

void ConnectionTest::ResetBox() { fixture::ResetMessageBox(); }

}  // namespace nettest
