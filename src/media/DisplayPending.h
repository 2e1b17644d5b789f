#pragma once
// TODO(media): screen geometry, the display device, frame rendering, cursor and screenshot
// of the media layer replace this.
#include <cstdint>

#include "platform/Window.h"

extern int g_nResolution;
extern bool g_bFullDesktop;
extern int g_nScreenAlpha;
extern bool g_bScreenshotRequest;
int GetScreenWidth();
int GetScreenHeight();
int GetBaseScreenWidth();
int GetBaseScreenHeight();

class jD3DDevice {
public:
    // Publishes the finished back buffer to the window.
    void Present();
    int m_nPresentCount = 0;
};
extern jD3DDevice* g_pD3DDevice;
bool CreateDisplayDevice(plat::win::Wnd wnd, bool windowed);

// Holder of the optional capture library: no module and no interface until a capture starts.
struct CCaptureLib {
    void* m_hModule = nullptr;
    void* m_pCapture = nullptr;
};

void RenderFrame();
void UpdateFocus();
void CheckScreenshotKey();
void UpdateCursorObject();
void UpdateCursorVisibility();
// Restarts one entry of the frame-skip table after a long blocking step.
void ResetFrameSkipEntry(int index);
