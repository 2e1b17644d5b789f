/*
 * Brings up the 3D device for the main window and paints the notice lines over a frame.
 * CreateDisplayDevice publishes the device in g_pD3DDevice only once it has initialised.
 * DrawScreenNotices needs the font manager and does nothing without it; it draws two message lists
 * through DrawNoticeLine, switches back to font slot 0 and flushes the text.
 */
#include "app/ScreenGeometry.h"

#include <string>

#include "media/misc/CSystemMsg.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "media/device/jD3DDevice.h"
#include "platform/GfxDevice.h"

bool CreateDisplayDevice(plat::win::Wnd wnd, bool windowed) {
    void* hWnd = reinterpret_cast<void*>(static_cast<uintptr_t>(wnd));
    const plat::win::Rect client = plat::win::ClientRect(wnd);
    const int clientWidth = client.Width(), clientHeight = client.Height();
    auto* device = new jD3DDevice();
    const int w = windowed ? clientWidth : GetScreenWidth();
    const int h = windowed ? clientHeight : GetScreenHeight();
    // On failure the half-made device is deleted and g_pD3DDevice keeps its former value, so the
    // caller only has to test the result.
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

namespace {
// One notice line: its strip, then its text over it; scale carries over to the next line.
void DrawNoticeLine(const CSystemMsg& list, int textY, int stripY, float& scale) {
    // Only entry 5 of a list is shown, and only while its life counter is above zero.
    if (list.m_anLife[5] <= 0) return;
    const char16_t* line = list.m_aszText[5];
    // An index found inside the line is below kLineChars and passes the modulo unchanged. A line
    // without a terminator yields npos, which the modulo brings below kLineChars, so the copy
    // stays inside the line's buffer.
    const std::u16string text(line, std::u16string_view(line, CSystemMsg::kLineChars).find(u'\0') % CSystemMsg::kLineChars);
    const int screenW = GetScreenWidth();
    const int textW = g_pFontManager->GetTextWidth(text.c_str());
    float strip = static_cast<float>(textW) * scale;
    // With a 1024-pixel screen, a text 1400 wide needs 1120 at scale 0.8, which is too much, so it
    // drops to 0.66 and a strip of 924. The second notice then starts at 0.66 as well.
    if (static_cast<float>(screenW) < strip) {
        strip = static_cast<float>(textW) * 0.66f;
        scale = 0.66f;
    }
    if (g_pWhiteSprite)
        g_pWhiteSprite->DrawStretchCenter(0, screenW / 2, stripY, static_cast<int>(strip) + 8, 22, 1, 0x64000000);
    g_pFontManager->DrawText(screenW / 2, textY, text.c_str(), 0x11001, scale, 0xFF32FF32, 255, 0xFF000000);
}
}  // namespace

void DrawScreenNotices() {
    if (!g_pFontManager) return;
    SelectFontSlot(1);
    float scale = 0.8f;
    DrawNoticeLine(g_SystemMsg2, 65, 73, scale);
    DrawNoticeLine(g_SystemMsg3, 95, 103, scale);
    SelectFontSlot(0);
    g_pFontManager->Flush();
}

