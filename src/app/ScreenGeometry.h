#pragma once
// Screen geometry of the five fixed resolutions, creation of the display device for the
// main window, the start of each drawn frame, the drawn-frame counter and the pacing record.
#include <cstdint>

#include "platform/Window.h"

class jD3DDevice;

extern int g_nResolution;
extern bool g_bFullDesktop;
extern int g_nRenFps;
extern int g_nRenFrameCalls;
extern uint32_t g_nRenFpsTime;

int GetScreenWidth();
int GetScreenHeight();
int GetBaseScreenWidth();
int GetBaseScreenHeight();
int GetScreenOffsetX();
bool CheckFullDesktopMode();
bool CreateDisplayDevice(plat::win::Wnd wnd, bool windowed);
void BeginFrame();
void CountRenderedFrames(jD3DDevice* device, int x, int y);
int GetItemMarkIndex(int itemId);

class FrameSkip {
public:
    virtual ~FrameSkip() = default;
    bool Update(float seconds);
    bool IsBehind() const { return accum >= 0.0f; }

    float accum = 0.0f;
    float period = 0.025f;
};
extern FrameSkip g_FrameSkip[2];
// Restarts one entry of the pacing table after a long blocking step.
void ResetFrameSkipEntry(int index);

// Makes one of the ten interface font slots current on the font manager.
void SelectFontSlot(int slot);
void DrawScreenNotices();

// Holder of the video-capture library: no module and no interface until a capture starts
// (the library does not exist here, so none ever does).
struct CCaptureLib {
    void* m_hModule = nullptr;
    void* m_pCapture = nullptr;
};
