/*
 * Decides whether a windowed device fills the desktop, and clears the target and opens the scene
 * for a frame.
 */
#include "media/device/DisplayFrame.h"

#include "core/ScreenSize.h"
#include "media/device/jD3DDevice.h"
#include "platform/Window.h"

bool CheckFullDesktopMode() {
    const plat::win::Point desktop = plat::win::DesktopSize();
    const int dw = desktop.x, dh = desktop.y;
    // The null test precedes IsWindowed, so without a device the result is false.
    g_bFullDesktop = dh <= 1920 && dw == GetResolutionWidth() && dh == GetResolutionHeight() && g_pD3DDevice &&
                     g_pD3DDevice->IsWindowed();
    return g_bFullDesktop;
}

void BeginFrame() {
    if (!g_pD3DDevice) return;
    g_pD3DDevice->Clear(0, 1.0f);
    g_pD3DDevice->BeginScene();
}
