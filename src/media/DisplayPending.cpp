// TODO(media): replaced by the display device and the frame rendering.
#include "media/DisplayPending.h"

#include <vector>

#include "app/FrameMove.h"
#include "app/jWinApp.h"
#include "platform/Thread.h"

int g_nResolution = 0;
bool g_bFullDesktop = false;
int g_nScreenAlpha = 0;
bool g_bScreenshotRequest = false;
jD3DDevice* g_pD3DDevice = nullptr;

int GetScreenWidth() { return 1024; }
int GetScreenHeight() { return 768; }
int GetBaseScreenWidth() { return 1024; }
int GetBaseScreenHeight() { return 768; }

// Fills the whole buffer with zero, which is black in R5G6B5, and publishes it. The pitch is the
// width times two bytes, 1024 * 2 = 2048. The static vector keeps its storage between calls.
void jD3DDevice::Present() {
    static std::vector<uint16_t> black;
    black.assign(static_cast<size_t>(GetScreenWidth()) * GetScreenHeight(), 0);
    plat::win::PublishFrame(black.data(), GetScreenWidth(), GetScreenHeight(), GetScreenWidth() * 2,
                            plat::win::PixelFormat::R5G6B5);
    ++m_nPresentCount;
}

// Creates the device on the first call only; later calls keep the existing one and still return
// true. Both arguments are ignored.
bool CreateDisplayDevice(plat::win::Wnd, bool) {
    if (!g_pD3DDevice) g_pD3DDevice = new jD3DDevice;
    return true;
}

void RenderFrame() {
    if (!g_pWinApp || !g_pWinApp->m_bRunning || !g_pD3DDevice) return;
    if (g_bMultiProcessor) {
        g_pD3DDevice->Present();
        return;
    }
    // One processor: the present thread shows the frame once the previous one is out.
    if (g_hPresentDoneEvent) g_hPresentDoneEvent->Wait();
    // Set only after the wait above, so a new frame is not signalled while the previous one is
    // still being shown.
    if (g_hFrameReadyEvent) g_hFrameReadyEvent->Set();
}

void UpdateFocus() {}
void CheckScreenshotKey() {}
void UpdateCursorObject() {}
void UpdateCursorVisibility() {}
void ResetFrameSkipEntry(int) {}
