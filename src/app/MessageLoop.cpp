#include <memory>

#include "app/FrameMove.h"
#include "core/QuitFlag.h"
#include "app/StopSignals.h"
#include "app/WinMain.h"
#include "core/CMonitorWnd.h"
#include "media/misc/CSystemMsg.h"
#include "app/FrameRender.h"
#include "app/ScreenGeometry.h"
#include "media/device/jD3DDevice.h"
#include "net/InitNetwork.h"
#include "platform/Clock.h"
#include "platform/WinCodes.h"
#include "tables/StringTbl.h"

namespace {
uint32_t g_lastScreenshotTick = 0;
// A signal cannot wake the idle wait, so the loop looks at least this often.
constexpr uint32_t kMaxIdleMs = 50;
}

void ResetPrintScreenForTest() { g_lastScreenshotTick = 0; }

void OnPrintScreenReleased() {
    uint32_t now = plat::clock::TickMs();
    if (now - g_lastScreenshotTick > 1000) {
        g_bScreenshotRequest = true;
        g_lastScreenshotTick = now;
        return;
    }
    const char16_t* text = GetStringText(1010156);
    g_SystemMsg.AddMsg(text ? text : u"", 0, 255, 0, 1600);
}

int RunMessageLoop(std::unique_ptr<CWinsockHolder>& winsock, bool& quitMessage) {
    quitMessage = false;
    while (!IsQuitRequested()) {
        CloseOnStopSignal();
        plat::win::Msg m;
        if (plat::win::PeekMessage(m, false)) {
            if (plat::win::GetMessage(m) == 0) {
                winsock.reset();  // cleans Winsock up; nothing else runs on this path
                quitMessage = true;
                return static_cast<int>(m.wp);
            }
            plat::win::Translate(m);
            plat::win::Dispatch(m);
            if (m.msg == plat::WM_KEYUP && m.wp == static_cast<uintptr_t>(plat::VK_SNAPSHOT)) OnPrintScreenReleased();
        } else if (uint32_t idle = FrameMoveIdleMs(kMaxIdleMs); idle > 0) {
            plat::win::WaitMessage(idle);
        } else {
            FrameMove();
            UpdateFocus();
        }
        if (g_pMonitorWnd) g_pMonitorWnd->Update();
    }
    // Only a quit message carries an exit code; the wParam of whatever key or click came last
    // is no statement about how the client ended.
    return 0;
}
