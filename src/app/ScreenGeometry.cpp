#include "app/ScreenGeometry.h"

#include "app/ShellPending.h"
#include "media/device/jD3DDevice.h"

int g_nResolution = 0;
bool g_bFullDesktop = false;
int g_nRenFps = 0;
int g_nRenFrameCalls = 0;
uint32_t g_nRenFpsTime = 0;
FrameSkip g_FrameSkip[2];

namespace {
struct Resolution {
    int w, h;
};
constexpr Resolution kResolutions[5] = {{1024, 768}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}};

// An index outside the table reads the first row rather than memory beyond it.
const Resolution& Current() {
    return (g_nResolution >= 0 && g_nResolution < 5) ? kResolutions[g_nResolution] : kResolutions[0];
}
}  // namespace

int GetScreenWidth() { return Current().w; }
int GetScreenHeight() { return Current().h - (g_bFullDesktop ? 24 : 0); }
int GetBaseScreenWidth() { return 1024; }
int GetBaseScreenHeight() { return 768; }
int GetScreenOffsetX() { return static_cast<int>((GetScreenWidth() - 1024) * 0.5); }

bool CheckFullDesktopMode() {
    int dw = 0, dh = 0;
    GetDesktopSizePending(dw, dh);
    const Resolution& r = Current();
    g_bFullDesktop = dh <= 1920 && dw == r.w && dh == r.h && g_pD3DDevice && g_pD3DDevice->IsWindowed();
    return g_bFullDesktop;
}

bool CreateDisplayDevice(void* hWnd, bool windowed) {
    int clientWidth = 0, clientHeight = 0;
    GetClientSizePending(hWnd, clientWidth, clientHeight);
    auto* device = new jD3DDevice();
    const int w = windowed ? clientWidth : GetScreenWidth();
    const int h = windowed ? clientHeight : GetScreenHeight();
    if (!device->Init(hWnd, w, h, windowed)) {
        delete device;
        return false;
    }
    g_pD3DDevice = device;
    device->SetProjection(1.570795f, 10.0f, 2000.0f, 1.0f);
    g_rcClip = {0, 0, GetScreenWidth(), GetScreenHeight()};
    return true;
}

void BeginFrame() {
    if (!g_pD3DDevice) return;
    g_pD3DDevice->Clear(0, 1.0f);
    g_pD3DDevice->BeginScene();
}

void CountRenderedFrames(jD3DDevice*, int, int) {
    ++g_nRenFrameCalls;
    const uint32_t now = TimeGetTimePending();
    if (now - g_nRenFpsTime >= 1000u) {
        g_nRenFps = g_nRenFrameCalls;
        g_nRenFrameCalls = 0;
        g_nRenFpsTime = now;
    }
}

int GetItemMarkIndex(int id) {
    if (id >= 1210000 && id <= 1219999) return 0;
    if (id >= 1220000 && id <= 1229999) return 1;
    if (id >= 1230000 && id <= 1239999) return 2;
    if (id >= 1240000 && id <= 1249999) return 3;
    if (id >= 1250000 && id <= 1250103) return 4;
    if (id >= 1260000 && id <= 1269999) return 5;
    if (id >= 1270000 && id <= 1279999) return 6;
    return -1;
}

bool FrameSkip::Update(float seconds) {
    accum += seconds;
    if (accum < 0.0f) return false;
    accum -= period;
    return true;
}

