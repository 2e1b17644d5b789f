#include "app/ScreenGeometry.h"

#include "app/ShellPending.h"
#include "media/device/jD3DDevice.h"
#include "platform/GfxDevice.h"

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

bool CreateDisplayDevice(plat::win::Wnd wnd, bool windowed) {
    void* hWnd = reinterpret_cast<void*>(static_cast<uintptr_t>(wnd));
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
    // Frames are rasterised in bands on worker threads; the pixels are those of one thread.
    device->GetDevice()->SetWorkerThreads(plat::gfx::DefaultWorkerThreads());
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


#include <string>

#include "app/ServiceSelect.h"
#include "media/misc/CSystemMsg.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"

namespace {
// One notice line: its strip, then its text over it; scale carries over to the next line.
void DrawNoticeLine(const CSystemMsg& list, int textY, int stripY, float& scale) {
    if (list.m_anLife[5] <= 0) return;
    const char16_t* line = list.m_aszText[5];
    const std::u16string text(line, std::u16string_view(line, CSystemMsg::kLineChars).find(u'\0') % CSystemMsg::kLineChars);
    const int screenW = GetScreenWidth();
    const int textW = g_pFontManager->GetTextWidth(text.c_str());
    float strip = static_cast<float>(textW) * scale;
    if (static_cast<float>(screenW) < strip) {
        strip = static_cast<float>(textW) * 0.66f;
        scale = 0.66f;
    }
    if (g_pWhiteSprite)
        g_pWhiteSprite->DrawStretchCenter(0, screenW / 2, stripY, static_cast<int>(strip) + 8, 22, 1, 0x64000000);
    g_pFontManager->DrawText(screenW / 2, textY, text.c_str(), 0x11001, scale, 0xFF32FF32, 255, 0xFF000000);
}
}  // namespace

void SelectFontSlot(int slot) {
    if (g_pFontManager && slot >= 0 && slot < kFontSlots) g_pFontManager->SelectFont(g_aBitmapFontPath[slot]);
}

void DrawScreenNotices() {
    if (!g_pFontManager) return;
    SelectFontSlot(1);
    float scale = 0.8f;
    DrawNoticeLine(g_SystemMsg2, 65, 73, scale);
    DrawNoticeLine(g_SystemMsg3, 95, 103, scale);
    SelectFontSlot(0);
    g_pFontManager->Flush();
}

void ResetFrameSkipEntry(int index) {
    if (index < 0 || index >= 2) return;
    g_FrameSkip[index].accum = 0.0f;
}
