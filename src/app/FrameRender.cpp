/*
 * Draws a frame in fixed layers, passes it on for presenting, and looks after the cursor,
 * screenshots and sound around it. RenderFrame puts the scene at the bottom, then fades, dialogs
 * and load texts, with the notice box, sprite cursor and screen notices on top. The cursor
 * functions run in the update step and leave behind g_bCursorShown, which decides whether
 * RenderFrame draws the sprite cursor. CheckScreenshotKey follows a drawn frame and stores the
 * list texts that belong to the picture. UpdateFocus mutes and restores the sound by comparing the
 * window focus with the last state seen.
 */
#include "app/FrameRender.h"
#include "scenes/FrameFinish.h"

#include "app/FrameMove.h"
#include "app/MainWndProc.h"
#include "app/SceneDriver.h"
#include "app/WinMain.h"
#include "app/ScreenGeometry.h"
#include "app/ServiceSelect.h"
#include "core/AccountGrade.h"
#include "core/Edition.h"
#include "core/jWinApp.h"
#include "media/device/BaseSpriteSet.h"
#include "platform/Clock.h"
#include "platform/Thread.h"
#include "features/CNoticeBox.h"
#include "features/ScreenshotRecord.h"
#include "world/jProject.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/GuiEvents.h"
#include "gui/CGUISlider.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Window.h"
#include "ui/events/SaveOptionData.h"
#include "ui/events/minigames/EventChoiceWindows.h"
#include "gui/MessageBox.h"
#include "media/sound/EffectSound.h"
#include "media/CCursorSet.h"
#include "media/ReclaimLock.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/cInputLayer.h"
#include "media/sound/CMSound.h"
#include "media/text/jFontManager.h"
#include "objects/StartupCursor.h"
#include "objects/jObject.h"
#include "platform/Crt.h"
#include "platform/CursorService.h"
#include "platform/GfxMath.h"
#include "platform/Window.h"
#include "scenes/Scenes.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

bool g_bScreenshotRequest = false;
// True leaves the pointer to the system cursor and g_pCursorSet; false uses g_pCursorObject, drawn
// into the frame.
bool g_bWindowsCursor = true;
bool g_bHasFocus = true;
// Set while the window has no focus and the music still reports status 2; it makes the next
// UpdateFocus call mute again.
bool g_bMusicWasPlaying = false;

namespace {
constexpr int kVkSnapshot = 0x2C;

// The cursor outside the main window's rectangle; never without a main window.
bool MouseOutsideMainWindow() {
    const plat::win::Wnd w = plat::win::MainWindow();
    if (!w) return false;
    const plat::win::Point p = plat::win::CursorPos();
    const plat::win::Rect r = plat::win::WindowRect(w);
    // The right and bottom edges count as outside: in a window from 0 to 800, x = 799 is inside
    // and x = 800 is not.
    return p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom;
}

// RenderFrame adds the result to x to place the loading dots behind the text.
int DrawText(int x, int y, const char16_t* text, uint32_t flags, uint32_t colour) {
    return g_pFontManager ? g_pFontManager->DrawText(x, y, text, flags, 1.0f, colour, 255, 0) : 0;
}

void FlushText() {
    if (g_pFontManager) g_pFontManager->Flush();
}

// A negative value leaves that volume as it is, so effects and music can be restored separately.
void SetAllVolumes(int effect, int music, int extra) {
    if (!g_pMSound) return;
    if (effect >= 0) g_pMSound->SetEffectVolume(effect);
    if (music >= 0) g_pMSound->SetMusicVolume(music);
    if (extra >= 0) g_pMSound->SetExtraVolume(extra);
}

// Does nothing while the sprite cursor is in use; the set refuses empty slots and browser areas.
void SelectWindowsCursor(int index) {
    if (g_bWindowsCursor && g_pCursorSet) g_pCursorSet->Apply(index);
}
}  // namespace

void RenderFrame() {
    if (!g_pWinApp || !g_pWinApp->m_bRunning || !g_pD3DDevice) return;
    if (g_pD3DDevice->TestDevice() == 0) {
        // Waits until the present thread is done with the previous frame, since both use the same
        // device. The event has to be signalled once before the first frame, or this wait does not
        // end. Wait and hand-over both lie inside the device test, so a failed test leaves the
        // pair balanced.
        if (!g_bMultiProcessor && g_hPresentDoneEvent) g_hPresentDoneEvent->Wait();
        // The reclaim worker clears pack images only while the main thread keeps away from them.
        std::unique_lock<std::recursive_mutex> packs(PackImageLock());
        BeginFrame();
        if (CMyChapter* scene = CurrentScene()) scene->Render();
        // Alpha 0 and 255 draw no overlay. The colour holds nothing but the alpha: 128 becomes
        // 0x80000000.
        if (g_nScreenAlpha >= 1 && g_nScreenAlpha <= 254 && g_pWhiteSprite)
            g_pWhiteSprite->DrawEx(0, 0, 0, 1, static_cast<float>(GetScreenWidth()) / 20.0f, 0.0f,
                                   static_cast<uint32_t>(g_nScreenAlpha) << 24, 0, 0);
        g_MessageBoxDialog.OnRender();
        if (g_bAutoRelogin) {
            if (g_pProject) g_pProject->DrawScreenFill(0, 0, 0, 0);
            const int w = DrawText(440, 720, GetStringText(1150082), 0x1, 0xFFFF0000);
            DrawText(440 + w, 720, LoadingDots(g_nFrameCount), 0x1, 0xFFFF0000);
        }
        if (g_nLoadFade > 0) {
            SelectFontSlot(2);
            if (g_nScene == 5) {
                if (g_bAutoRelogin) {
                    if (g_pProject) g_pProject->DrawScreenFill(0, 0, 0, 0);
                } else {
                    const int w = GetScreenWidth(), h = GetScreenHeight();
                    // The fade value becomes the alpha byte over a fixed red: 200 gives
                    // 0xC8FF0000.
                    const uint32_t colour = (static_cast<uint32_t>(g_nLoadFade) << 24) | 0x00FF0000u;
                    DrawText(w - 30, h - 30, GetStringText(1150082), 0x100001, colour);
                    DrawText(w - 28, h - 30, LoadingDots(g_nLoadFadeTick), 0x1, colour);
                    // The strip follows the fade only up to 160: a fade of 100 gives 100, a fade
                    // of 200 gives 160.
                    const uint32_t stripAlpha = static_cast<uint32_t>(g_nLoadFade < 160 ? g_nLoadFade : 160);
                    if (g_pWhiteSprite) g_pWhiteSprite->DrawStretchCenter(0, w / 2, h - 23, w, 46, 1, stripAlpha << 24);
                }
            }
            // Slot 0 is selected again so that text drawn later does not come out in the load
            // font.
            SelectFontSlot(0);
            FlushText();
        } else {
            // After the character list was left the channel screen must not be closing; after
            // the creation was left towards it, it is shown again.
            MyCharSelect& cs = g_MyCharSelect;
            if (cs.m_nPrevSubScreen == 4) {
                cs.m_bChannelScreenClosing = false;
                // Marks the change of screen as handled, so the flags are set once and not on
                // every frame.
                cs.m_nPrevSubScreen = -1;
            }
            if (cs.m_nSubScreen == 1 && cs.m_nPrevSubScreen == 5) {
                cs.m_bChannelScreenClosing = false;
                cs.m_bChannelScreenShown = true;
                cs.m_nPrevSubScreen = -1;
            }
        }
        if (g_NoticeBox.IsActive()) g_NoticeBox.Render();
        // The sprite is drawn only while the system cursor is hidden, otherwise two pointers would
        // show. It comes this late to lie above the dialogs and the notice box.
        if (!g_bWindowsCursor && g_pCursorObject && !g_bCursorShown)
            g_pCursorObject->Draw(RECT{g_rcScreen.left, g_rcScreen.top, g_rcScreen.right, g_rcScreen.bottom},
                                  0xFFFFFFFF);
        DrawScreenNotices();
        FinishFrame();
        // Released before presenting, so the reclaim worker need not wait for the display as well.
        packs.unlock();
        // The capture library does not exist here, so nothing is handed to it.
        if (g_bMultiProcessor)
            g_pD3DDevice->Present();
        else
            if (g_hFrameReadyEvent) g_hFrameReadyEvent->Set();
    }
    // Also reached when the device test failed; it gives up the processor so the present thread
    // can run.
    if (!g_bMultiProcessor) plat::clock::Sleep(1);
}

// The key alone does nothing: g_bScreenshotRequest must be set too. The picture is read from the
// front buffer, and the file name comes back through fileName; if that stays empty, no text record
// is written.
void CheckScreenshotKey() {
    if (!plat::win::AsyncKeyDown(kVkSnapshot)) return;
    std::u16string fileName;
    if (g_bScreenshotRequest) {
        if (g_pD3DDevice)
            g_pD3DDevice->GetFrontBufferData(GetStringText(100010), GetScreenWidth(), GetScreenHeight(), 1, u"",
                                             &fileName);
        // Cleared even without a device. Left set, it would take another picture on each drawn
        // frame while the key is held.
        g_bScreenshotRequest = false;
        // The event choice row waits for this screenshot only.
        g_nEventChoiceRow = -1;
    }
    if (!fileName.empty()) SaveScreenshotChat(fileName);
}

std::u16string JoinListText(const std::vector<std::u16string>* items) {
    std::u16string out;
    if (!items) return out;
    // Empty items leave no blank line: "a", "", "b" becomes "a\nb\n".
    for (const auto& t : *items)
        if (!t.empty()) out += t + u"\n";
    return out;
}

namespace {
// The item texts of a list box of a game dialog; false when the dialog or the list is missing.
bool DialogListTexts(int dialogId, int listId, std::vector<std::u16string>& items) {
    CGUIDialog* d = FindGameDialog(dialogId);
    auto* list = d ? static_cast<CGUIListBox*>(d->GetControl(listId, GUI_CONTROL_LISTBOX)) : nullptr;
    if (!list) return false;
    // Null items are skipped, so the result can be shorter than the list.
    for (int i = 0; i < list->m_Items.GetSize(); ++i)
        if (const ListBoxItem* item = list->m_Items[i]) items.emplace_back(item->strText);
    return true;
}
}  // namespace

void SaveScreenshotChat(const std::u16string& fileName) {
    std::vector<std::u16string> chat, other;
    const bool haveChat = DialogListTexts(20000, 20002, chat);
    const CGUIDialog* trade = FindGameDialog(25000);
    // The second list counts only while its dialog is visible; the first is taken whether its
    // dialog is shown or not. A list that does not count is written as an empty text.
    const bool haveOther = trade && trade->IsVisible() && DialogListTexts(25000, 25010, other);
    const std::u16string chatText = JoinListText(haveChat ? &chat : nullptr);
    const std::u16string otherText = JoinListText(haveOther ? &other : nullptr);
    WriteScreenshotRecord(fileName, chatText, otherText);
}

// Steps the cursor animation: action 0 loops at rest, action 1 is played once now and then, action
// 3 is held while the mouse button is down. Each change is passed to SelectWindowsCursor as well,
// so the system cursor follows the same states.
void UpdateCursorObject() {
    jObject* c = g_pCursorObject;
    if (!c) return;
    c->Update();
    c->SetPos(g_nMouseX, g_nMouseY);
    if (g_bMouseButtonDown) {
        // Without this test the press animation would start over on every step while the button is
        // held.
        if (c->GetAction() != 3) {
            c->SetLoop(false);
            c->ChangeAction(3);
            SelectWindowsCursor(3);
        }
        return;
    }
    // Action 1 does not loop, so it is ended here once its last frame has used up its delay.
    if (c->GetAction() == 1 && c->IsLastFrame() && c->GetFrameDelay() <= 0) {
        c->SetLoop(true);
        c->ChangeAction(0);
        SelectWindowsCursor(0);
    }
    // Rand is called only in action 0. One chance in 500 per step means about every 12.5 s at
    // 0.025 s a step.
    if (c->GetAction() == 0 && plat::Rand() % 500 == 0) {
        c->SetLoop(false);
        c->ChangeAction(1);
        SelectWindowsCursor(1);
        return;
    }
    // Brings action 3 back to rest after the button is released, while a running action 1 or 2 is
    // left to play on.
    if (c->GetAction() != 1 && c->GetAction() != 2) {
        c->SetLoop(true);
        c->ChangeAction(0);
        SelectWindowsCursor(0);
    }
}

void UpdateCursorVisibility() {
    if (g_bWindowsCursor || !g_pD3DDevice) return;
    // The system cursor appears only in windowed mode with the mouse outside the window, where the
    // sprite cannot be drawn.
    const bool show = MouseOutsideMainWindow() && g_pD3DDevice->IsWindowed();
    // Only a change is passed on; g_bCursorShown remembers it for the next step and for
    // RenderFrame.
    if (show != g_bCursorShown) {
        plat::cursor::ShowCursor(show);
        g_bCursorShown = show;
    }
}

void UpdateFocus() {
    const bool focused = plat::win::Focus() != 0;
    // This part runs on every call without focus, not just on the change. If the music reports
    // status 2 again, for instance because a new track started, the next call mutes once more. The
    // keys are released because their key-up may go to another window.
    if (!focused) {
        if (g_bMusicWasPlaying) {
            if (g_bSoundOption) {
                DisableSound();
                SetAllVolumes(0, 0, 0);
                g_bSoundActive = false;
            }
            g_bMusicWasPlaying = false;
        }
        if (g_pMSound && g_pMSound->GetMusicStatus() == 2) g_bMusicWasPlaying = true;
        if (g_pInputLayer) g_pInputLayer->ReleaseAllKeys();
    }
    // From here on only a change of focus is handled.
    if (focused == g_bHasFocus) return;
    g_bHasFocus = focused;
    if (focused) {
        if (g_bSoundOption) {
            // Effects and music come back only if their own option is ticked, each with its slider
            // value; -1 keeps the other volumes untouched.
            if (IsOptionChecked(kOptionEffectCheck)) {
                EnableSound();
                SetAllVolumes(OptionSliderValue(kOptionEffectSlider), -1, -1);
            }
            if (IsOptionChecked(kOptionMusicCheck)) {
                // The music was stopped when the focus was lost, so the stage track has to be
                // started again; its volume and the extra volume both take the music slider's
                // value.
                g_MyStage.PlayStageBGM(g_nTheme, g_nStage);
                const int v = OptionSliderValue(kOptionMusicSlider);
                SetAllVolumes(-1, v, v);
            }
            g_bSoundActive = true;
        }
    } else if (g_bSoundOption) {
        // With the sound option off nothing is muted here, just as nothing is restored when the
        // focus returns.
        DisableSound();
        if (g_pMSound) g_pMSound->StopMusic();
        SetAllVolumes(0, 0, 0);
        g_bSoundActive = false;
    }
}
