/*
 * Builds a fresh shell for each test: virtual clock, reset globals, a window and a device, all
 * taken down again afterwards. Tests then step time and frames together through Pass.
 */
#include "shell/ShellFixture.h"

#include "app/ShellSeams.h"
#include "media/misc/CSystemMsg.h"
#include "platform/Thread.h"
#include "scenes/MyIntro.h"
#include "support/MessageBoxProbe.h"
#include "gui/MessageBox.h"

void ShellTest::SetUp() {
    RegisterShellSeams();
    plat::clock::UseVirtualClock(true, 10000);
    plat::win::ResetForTest();
    ResetFrameStateForTest();
    g_bGameExit = false;
    for (auto*& s : g_apScene) s = nullptr;
    // Six slots share one recorder; the slots above them stay null.
    for (int i = 0; i < 6; ++i) g_apScene[i] = &m_scene;
    g_nScene = 0;
    g_nScenePhase = 4;
    g_nLoadFade = 0;
    g_nLoadFadeTick = 0;
    g_bAutoRelogin = false;
    g_nReloginStep = 0;
    g_bReloginServerSent = false;
    g_bAltDown = false;
    g_bMouseButtonDown = 0;
    g_nDisconnectCode = 0;
    g_bMultiProcessor = true;
    g_bScreenshotRequest = false;
    g_nAccountGrade = 0;
    g_MessageBoxDialog.SetVisible(false);
    fixture::ResetMessageBox();
    g_SystemMsg = CSystemMsg();
    g_ChannelServer = CChannelServer{};
    g_CharSelServer = CCharSelServer{};
    g_FieldServer = CFieldServer{};
    g_MessengerServer.Disconnect();
    g_MessengerServer.m_nWarState = 0;
    g_UdpClient.Close();
    // The order matters: the application object registers the class its window needs, and the
    // window system was reset before either exists.
    g_pWinApp = new jWinApp;
    g_pWinApp->m_bRunning = 1;
    g_pWinApp->RegisterWndClass(MainWndProc, 0, u"Vardelune");
    m_wnd = g_pWinApp->CreateWnd(u"test", 0x10000000u | 0x00C00000u, 0, 0, 1030, 797, 0);
    g_pD3DDevice = new jD3DDevice;
    g_pD3DDevice->Create(nullptr, 0, 0, true);  // the configured resolution
}

void ShellTest::TearDown() {
    // A test that entered the intro leaves its loading thread running: it ends with the test.
    if (g_MyIntro.IsRunning()) g_MyIntro.Stop();
    // The present thread ends first, so that the events and the device are not deleted under a
    // running thread.
    StopPresentThread();
    delete g_hFrameReadyEvent;
    g_hFrameReadyEvent = nullptr;
    delete g_hPresentDoneEvent;
    g_hPresentDoneEvent = nullptr;
    delete g_pD3DDevice;
    // Presents() tests this pointer, so it must not keep the address of the deleted device.
    g_pD3DDevice = nullptr;
    delete g_pWinApp;
    g_pWinApp = nullptr;
    // The slots point at m_scene, which dies with the fixture object.
    for (auto*& s : g_apScene) s = nullptr;
    plat::win::ResetForTest();
    plat::clock::UseVirtualClock(false);
}

// The clock moves before the frame runs, so FrameMove already sees the added time; Pass(0) runs a
// frame with no time gone by.
void ShellTest::Pass(uint32_t ms) {
    plat::clock::AdvanceVirtual(ms);
    FrameMove();
}
