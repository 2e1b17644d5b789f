#include "app/FrameRender.h"

#include "app/FrameMove.h"
#include "app/MainWndProc.h"
#include "app/SceneDriver.h"
#include "app/ScreenGeometry.h"
#include "app/ServiceSelect.h"
#include "net/NetPending.h"
#include "app/ShellPending.h"
#include "features/NoticeBoxPending.h"
#include "gui/GuiPending.h"
#include "media/FontManagerPending.h"
#include "media/MediaServicesPending.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "objects/CursorObjectPending.h"
#include "platform/Crt.h"
#include "platform/GfxMath.h"
#include "scenes/ScenePending.h"
#include "tables/StringTblPending.h"

int g_nScreenAlpha = 255;
bool g_bScreenshotRequest = false;
bool g_bWindowsCursor = true;
bool g_bCursorShown = false;
bool g_bHasFocus = true;
bool g_bMusicWasPlaying = false;
bool g_bSoundActive = false;

namespace {
constexpr int kVkSnapshot = 0x2C;
}

const char16_t* LoadingDots(int tick) {
    int m = tick % 40;
    if (m < 0) m += 40;
    return m < 10 ? u"." : m < 20 ? u".." : m < 30 ? u"..." : u"";
}

void RenderFrame() {
    if (!AppRunningPending() || !g_pD3DDevice) return;
    if (g_pD3DDevice->TestDevice() == 0) {
        if (!g_bMultiProcessor) WaitPresentDonePending();
        BeginFrame();
        RenderCurrentScenePending();
        if (g_nScreenAlpha >= 1 && g_nScreenAlpha <= 254 && g_pWhiteSprite)
            g_pWhiteSprite->DrawEx(0, 0, 0, 1, static_cast<float>(GetScreenWidth()) / 20.0f, 0.0f,
                                   static_cast<uint32_t>(g_nScreenAlpha) << 24, 0, 0);
        RenderMessageBoxPending();
        if (g_bAutoRelogin) {
            DrawLoadingCoverPending();
            const std::u16string text = StringTblPending(1150082);
            DrawTextPending(440, 720, text, 0x1, 1.0f, 0xFFFF0000, 255, 0);
            DrawTextPending(440 + GetTextWidthPending(text), 720, LoadingDots(g_nFrameCount), 0x1, 1.0f, 0xFFFF0000,
                            255, 0);
        }
        if (g_nLoadFade > 0) {
            SelectFontPending(2);
            if (g_nScene == 5) {
                if (g_bAutoRelogin) {
                    DrawLoadingCoverPending();
                } else {
                    const int w = GetScreenWidth(), h = GetScreenHeight();
                    const uint32_t colour = (static_cast<uint32_t>(g_nLoadFade) << 24) | 0x00FF0000u;
                    DrawTextPending(w - 30, h - 30, StringTblPending(1150082), 0x100001, 1.0f, colour, 255, 0);
                    DrawTextPending(w - 28, h - 30, LoadingDots(g_nLoadFadeTick), 0x1, 1.0f, colour, 255, 0);
                    const uint32_t stripAlpha = static_cast<uint32_t>(g_nLoadFade < 160 ? g_nLoadFade : 160);
                    if (g_pWhiteSprite) g_pWhiteSprite->DrawStretchCenter(0, w / 2, h - 23, w, 46, 1, stripAlpha << 24);
                }
            }
            SelectFontPending(0);
            FlushTextPending();
        } else {
            CharSelectHandoff& cs = g_CharSelectHandoffPending;
            if (cs.step == 4) {
                cs.first = false;
                cs.step = -1;
            }
            if (cs.mode == 1 && cs.step == 5) {
                cs.first = false;
                cs.second = true;
                cs.step = -1;
            }
        }
        if (NoticeBoxIsActivePending()) DrawNoticeBoxPending();
        if (!g_bWindowsCursor && g_pCursorObject && !g_bCursorShown) g_pCursorObject->Draw();
        DrawScreenNotices();
        FinishFrame();
        // The capture library does not exist here, so nothing is handed to it.
        if (g_bMultiProcessor)
            g_pD3DDevice->Present();
        else
            SignalFrameReadyPending();
    }
    if (!g_bMultiProcessor) SleepPending(1);
}

void FinishFrame() {
    if (g_pD3DDevice && g_pD3DDevice->GetDevice()) {
        const plat::gfx::Mat4 id;
        g_pD3DDevice->GetDevice()->SetVertexShaderConstantF(4, &id.m[0][0], 4);
    }
    if (g_nScene == 2 && g_nScenePhase == 4 && g_nAccountGrade > 0) {
        std::u16string line = u"C_U_ver.";
        for (char c : std::to_string(g_nClientVersion)) line.push_back(static_cast<char16_t>(c));
        line += u"    S_ver.";
        for (char c : std::to_string(g_nServerVersion)) line.push_back(static_cast<char16_t>(c));
        DrawTextPending(GetScreenWidth() / 3, GetScreenHeight() - 15, line, 0x1, 1.0f, 0xFFFFFFFF, 255, 0);
        FlushTextPending();
    }
    CountRenderedFrames(g_pD3DDevice, GetScreenWidth() / 2, 5);
    if (g_pD3DDevice) g_pD3DDevice->EndScene();
}

void CheckScreenshotKey() {
    if (!IsKeyDownPending(kVkSnapshot)) return;
    std::u16string fileName;
    if (g_bScreenshotRequest) {
        if (g_pD3DDevice)
            g_pD3DDevice->GetFrontBufferData(StringTblPending(100010), GetScreenWidth(), GetScreenHeight(), 1, u"",
                                             &fileName);
        g_bScreenshotRequest = false;
    }
    if (!fileName.empty()) SaveScreenshotChat(fileName);
}

std::u16string JoinListText(const std::vector<std::u16string>* items) {
    std::u16string out;
    if (!items) return out;
    for (const auto& t : *items)
        if (!t.empty()) out += t + u"\n";
    return out;
}

void SaveScreenshotChat(const std::u16string& fileName) {
    std::vector<std::u16string> chat, other;
    const bool haveChat = ListBoxTextsPending(20000, 20002, chat);
    const bool haveOther = IsDialogVisiblePending(25000) && ListBoxTextsPending(25000, 25010, other);
    const std::u16string chatText = JoinListText(haveChat ? &chat : nullptr);
    const std::u16string otherText = JoinListText(haveOther ? &other : nullptr);
    WriteScreenshotRecordPending(fileName, chatText, otherText);
}

void UpdateCursorObject() {
    CursorObjectPending* c = g_pCursorObject;
    if (!c) return;
    c->Update();
    c->SetPos(g_nMouseX, g_nMouseY);
    if (g_bMouseButtonDown) {
        if (c->action != 3) {
            c->loop = false;
            c->ChangeAction(3);
            SelectWindowsCursorPending(3);
        }
        return;
    }
    if (c->action == 1 && c->IsLastFrame() && c->GetFrameDelay() <= 0) {
        c->loop = true;
        c->ChangeAction(0);
        SelectWindowsCursorPending(0);
    }
    if (c->action == 0 && plat::Rand() % 500 == 0) {
        c->loop = false;
        c->ChangeAction(1);
        SelectWindowsCursorPending(1);
        return;
    }
    if (c->action != 1 && c->action != 2) {
        c->loop = true;
        c->ChangeAction(0);
        SelectWindowsCursorPending(0);
    }
}

void UpdateCursorVisibility() {
    if (g_bWindowsCursor || !g_pD3DDevice) return;
    const bool show = MouseOutsideWindowPending() && g_pD3DDevice->IsWindowed();
    if (show != g_bCursorShown) {
        ShowSystemCursorPending(show);
        g_bCursorShown = show;
    }
}

void UpdateFocus() {
    const bool focused = HasFocusPending();
    if (!focused) {
        if (g_bMusicWasPlaying) {
            if (g_bSoundOption) {
                DisableSoundPending();
                SetSoundVolumesPending(0, 0, 0);
                g_bSoundActive = false;
            }
            g_bMusicWasPlaying = false;
        }
        if (GetMusicStatusPending() == 2) g_bMusicWasPlaying = true;
        ReleaseAllKeysPending();
    }
    if (focused == g_bHasFocus) return;
    g_bHasFocus = focused;
    if (focused) {
        if (g_bSoundOption) {
            if (IsOptionCheckedPending(17019)) {
                EnableSoundPending();
                SetSoundVolumesPending(OptionSliderPending(17018), -1, -1);
            }
            if (IsOptionCheckedPending(17017)) {
                PlayStageBGMPending();
                const int v = OptionSliderPending(17016);
                SetSoundVolumesPending(-1, v, v);
            }
            g_bSoundActive = true;
        }
    } else if (g_bSoundOption) {
        DisableSoundPending();
        StopMusicPending();
        SetSoundVolumesPending(0, 0, 0);
        g_bSoundActive = false;
    }
}
