/*
 * Ends a drawn frame: adds the version line for graded accounts in scene 2, phase 4, counts the
 * frame and closes the scene. EndScene comes last, after the text and the counter.
 */
#include "scenes/FrameFinish.h"

#include <string>

#include "core/AccountGrade.h"
#include "core/Edition.h"
#include "core/FrameRate.h"
#include "core/ScreenSize.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "platform/GfxDevice.h"
#include "platform/GfxMath.h"
#include "scenes/CMyChapter.h"

const char16_t* LoadingDots(int tick) {
    int m = tick % 40;
    // The remainder keeps the sign of the tick in C++: -5 gives -5, then 35, which shows no dots.
    if (m < 0) m += 40;
    return m < 10 ? u"." : m < 20 ? u".." : m < 30 ? u"..." : u"";
}

void FinishFrame() {
    if (g_pD3DDevice && g_pD3DDevice->GetDevice()) {
        const plat::gfx::Mat4 id;
        g_pD3DDevice->GetDevice()->SetVertexShaderConstantF(4, &id.m[0][0], 4);
    }
    if (g_nScene == 2 && g_nScenePhase == 4 && g_nAccountGrade > 0 && g_pFontManager) {
        std::u16string line = u"C_U_ver.";
        // to_string yields only ASCII characters here, so widening each one keeps it unchanged.
        for (char c : std::to_string(g_nClientVersion)) line.push_back(static_cast<char16_t>(c));
        line += u"    S_ver.";
        for (char c : std::to_string(g_nServerVersion)) line.push_back(static_cast<char16_t>(c));
        g_pFontManager->DrawText(GetScreenWidth() / 3, GetScreenHeight() - 15, line.c_str(), 0x1, 1.0f, 0xFFFFFFFF, 255,
                                 0);
        g_pFontManager->Flush();
    }
    CountRenderedFrames(g_pD3DDevice, GetScreenWidth() / 2, 5);
    if (g_pD3DDevice) g_pD3DDevice->EndScene();
}
