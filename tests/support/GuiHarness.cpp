/*
 * Builds the globals the GUI toolkit works on (device, fonts, application, window, manager lists)
 * anew for each test and takes them down again. Input helpers inject into the window layer's queue
 * and pump it; HarnessProc then routes each message to the manager, the focused dialog or the
 * message box. Events the toolkit raises land in a static list unless registered game rules put
 * another handler in. The globals hold plain pointers to objects the fixture owns, so TearDown has
 * to clear the pointers before it frees the objects.
 */
#include "support/GuiHarness.h"

#include <cstring>

#include "core/ScreenSize.h"
#include "media/text/FontSlots.h"
#include "core/jWinApp.h"
#include "core/MainThreadCall.h"
#include "core/TextUtil.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIScrollBar.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/FillSprite.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "net/CFieldServer.h"
#include "platform/Clock.h"
#include "platform/GfxDevice.h"
#include "platform/WinCodes.h"
#include "support/FntWriter.h"
#include "support/SpriteWriter.h"
#include "support/TestDisplay.h"
#include "gui/MessageBox.h"

namespace fixture {
namespace {

// The window procedure is a plain function, so it finds the running fixture through this pointer;
// it is null between tests and nothing is recorded then.
GuiHarness* g_pHarness = nullptr;

std::vector<HarnessEvent>& Events() {
    static std::vector<HarnessEvent> events;
    return events;
}
// Set-up does not put this back to zero, so a test compares it with a reading taken before its own
// action.
int g_nSettingsWrites = 0;
void RecordHarnessEvent(int event, int controlId, CGUIControl*) { Events().push_back({event, controlId}); }
void CountSettingsWrite() { ++g_nSettingsWrites; }

// In the Windows numbering the range takes in the left double click but ends before the right
// double click and the middle button.
bool IsMouse(uint32_t m) { return (m >= plat::WM_MOUSEMOVE && m <= plat::WM_RBUTTONUP) || m == plat::WM_MOUSEWHEEL; }

// Mouse as the in-game scene's handlers pass it on, keys as the shell's keyboard routing does.
intptr_t HarnessProc(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    // Recorded before any routing, so m_seen also holds the messages that are handed to the
    // default procedure.
    if (g_pHarness) g_pHarness->m_seen.push_back(msg);
    // Work other threads hand to the main thread, as the shell's window procedure runs it.
    if (msg == WM_MAIN_THREAD_CALL) {
        HandleMainThreadCall(lp);
        return 0;
    }
    // The field connection's socket events, as the shell's procedure passes them on.
    if (msg == kFieldSocketMessage) {
        g_FieldServer.OnSocketEvent(plat::win::LoWord(static_cast<uintptr_t>(lp)),
                                    plat::win::HiWord(static_cast<uintptr_t>(lp)));
        return 0;
    }
    if (IsMouse(msg)) {
        if (msg != plat::WM_MOUSEWHEEL && g_pWinApp) {
            // The old position is saved first, as the next two lines overwrite it. A wheel message
            // leaves both positions alone.
            g_pWinApp->m_nPrevMouseX = g_pWinApp->m_nMouseX;
            g_pWinApp->m_nPrevMouseY = g_pWinApp->m_nMouseY;
            g_pWinApp->m_nMouseX = plat::win::LoWord(static_cast<uintptr_t>(lp));
            g_pWinApp->m_nMouseY = plat::win::HiWord(static_cast<uintptr_t>(lp));
        }
        g_GUIManager.MsgProc(wnd, msg, wp, lp);
        // The message box is in no list of the manager: the window procedure gives it the mouse.
        if (g_MessageBoxDialog.IsVisible()) g_MessageBoxDialog.MsgProc(wnd, msg, wp, lp);
        return 0;
    }
    switch (msg) {
    case plat::WM_KEY_229:
    case plat::WM_KEYDOWN:
    case plat::WM_KEYUP:
    case plat::WM_CHAR:
    case plat::WM_SYSKEYDOWN:
    case plat::WM_SYSKEYUP:
    case plat::WM_IME_COMPOSITION:
    case plat::WM_IME_NOTIFY:
        // Keys need a topmost dialog that is both visible and focused; without one, only a visible
        // message box gets them. Neither case reaches the default procedure.
        if (CGUIDialog* top = g_GUIManager.Topmost(); top && top->IsVisible() && top->m_bFocus)
            top->MsgProc(wnd, msg, wp, lp);
        if (g_MessageBoxDialog.IsVisible()) g_MessageBoxDialog.MsgProc(wnd, msg, wp, lp);
        return 0;
    default:
        return plat::win::DefProc(wnd, msg, wp, lp);
    }
}
}  // namespace

GuiGameSetUp g_GuiGameSetUp;
const std::vector<HarnessEvent>& HarnessEvents() { return Events(); }
void ClearHarnessEvents() { Events().clear(); }
int HarnessSettingsWrites() { return g_nSettingsWrites; }

GuiHarness::GuiHarness() = default;
GuiHarness::~GuiHarness() = default;

// Each ASSERT leaves this method at once when it fails, so the later globals keep their former
// values. GoogleTest still calls TearDown then, which therefore has to cope with a half-built
// set-up.
void GuiHarness::SetUp() {
    g_pHarness = this;
    plat::clock::UseVirtualClock(true, 10000);
    plat::win::ResetForTest();
    plat::win::UseHeadless();
    g_nResolution = 0;  // 1024 x 768
    g_nCodePage = 949;

    g_DisplayEnvironment = VdDisplayEnvironment{};
    m_device = std::make_unique<jD3DDevice>();
    ASSERT_TRUE(m_device->Create(nullptr, kW, kH, true));
    m_device->SetScreenTransform(kW, kH);
    // The fonts made below take this device, and the toolkit reads it through the global.
    g_pD3DDevice = m_device.get();
    g_rcClip = {0, 0, kW, kH};

    ASSERT_FALSE(InstallTestFont(m_dir).empty());
    m_fonts = std::make_unique<jFontManager>(m_device.get());
    g_pFontManager = m_fonts.get();
    SelectFontSlot(1);

    m_app = std::make_unique<jWinApp>();
    g_pWinApp = m_app.get();
    ASSERT_TRUE(plat::win::RegisterClass("VdGuiHarness", HarnessProc, 0));
    m_wnd = plat::win::CreateWindow("VdGuiHarness", "gui", 0x10000000u, 0, 0, kW, kH, 0, 949);
    ASSERT_NE(m_wnd, 0u);
    plat::win::SetFocus(m_wnd);

    // A white fill sprite for the dim and the underlines.
    ASSERT_TRUE(LoadWhiteFill());

    // The manager and the focus pointers are globals that outlive a test, so what an earlier test
    // left in them is dropped here.
    g_GUIManager.m_Dialogs.RemoveAll();
    g_GUIManager.m_BackgroundDialogs.RemoveAll();
    g_pDialogActive = nullptr;
    g_pControlFocus = nullptr;
    g_pControlMouseOver = nullptr;
    g_bDialogDrag = g_bLayoutDrag = false;
    g_nSnapAccumX = g_nSnapAccumY = 0;
    g_bInterfaceLock = false;
    g_bChatResizing = g_bChatAreaPressed = false;
    g_MessageBoxDialog.SetVisible(false);
    ClearHarnessEvents();
    // The harness's handlers go in before the game part runs, so that registerRules can put its
    // own event handler in their place; HarnessEvents stays empty when it does.
    SetGameEventHandler(RecordHarnessEvent);
    SetInterfaceSettingsWriter(CountSettingsWrite);
    if (g_GuiGameSetUp.reset) g_GuiGameSetUp.reset();
    if (g_GuiGameSetUp.registerRules) g_GuiGameSetUp.registerRules();
}

void GuiHarness::TearDown() {
    // A message box a test raised (a refusal saying why) is not left up over the next test.
    g_MessageBoxDialog.SetVisible(false);
    // The manager's lists hold bare pointers to the dialogs in m_dialogs, so they are emptied
    // before the dialogs are destroyed.
    g_GUIManager.m_Dialogs.RemoveAll();
    g_GUIManager.m_BackgroundDialogs.RemoveAll();
    g_pDialogActive = nullptr;
    m_dialogs.clear();
    g_pControlFocus = nullptr;
    g_pControlMouseOver = nullptr;
    g_sprFill.Clear();
    // The sprite table is global: slots filled by this test are emptied so that the next one does
    // not draw them.
    for (int number : m_filledSprites) g_GUISprites[number].Clear();
    m_filledSprites.clear();
    // Each global is set to null before its object goes, and the device goes last because the font
    // manager was built on it.
    g_pWinApp = nullptr;
    m_app.reset();
    g_pFontManager = nullptr;
    m_fonts.reset();
    g_pD3DDevice = nullptr;
    m_device.reset();
    g_rcClip = {0, 0, 1024, 768};
    g_DisplayEnvironment = VdDisplayEnvironment{};
    plat::win::ResetForTest();
    plat::clock::UseVirtualClock(false);
    g_pHarness = nullptr;
}

// Moves a made sprite's contents into the fixed table slot, since the table holds the sprites
// themselves and not pointers. A failed ASSERT leaves only this helper, and the calling test runs
// on with the slot unchanged.
void GuiHarness::FillGUISprite(int number, const std::vector<SolidFrame>& frames) {
    ASSERT_TRUE(number >= 0 && number < kGUISpriteCount);
    std::unique_ptr<jSprite> made = MakeSolidSprite(frames);
    ASSERT_NE(made, nullptr);
    jSprite& slot = g_GUISprites[number];
    // A slot may be filled twice in one test: the earlier frames go first, and the number is then
    // listed twice, which only clears it twice at the end.
    slot.Clear();
    slot.m_Frames = std::move(made->m_Frames);
    slot.m_nFrameCount = made->m_nFrameCount;
    slot.m_szName = made->m_szName;
    slot.m_bLoaded = true;
    m_filledSprites.push_back(number);
}

jSprite* GuiHarness::Sprite(const std::vector<SolidFrame>& frames) {
    m_sprites.push_back(MakeSolidSprite(frames));
    // The pointer stays good when m_sprites grows, because the vector moves the owners and not the
    // sprites. They live until the fixture object is destroyed, longer than the dialogs that show
    // them.
    return m_sprites.back().get();
}

CGUIDialog* GuiHarness::MakeDialog(int id, int x, int y, int w, int h, uint32_t rgb, bool background) {
    auto d = std::make_unique<CGUIDialog>(id);
    d->m_pBackgroundSprite = Sprite({{w, h, rgb}});
    d->SetSize(w, h);
    d->SetLocation(x, y);
    d->SetCallback(GameEvent);
    d->SetVisible(true);
    // Taken before the move below empties d; the manager and the caller use this pointer while
    // m_dialogs owns the dialog.
    CGUIDialog* p = d.get();
    (background ? g_GUIManager.m_BackgroundDialogs : g_GUIManager.m_Dialogs).Add(p);
    m_dialogs.push_back(std::move(d));
    return p;
}

// Runs until the queue is empty, so messages posted by a handler on the way are dispatched in the
// same call.
void GuiHarness::Pump() {
    while (plat::win::QueueLength() > 0) plat::win::PumpOneMessage();
}
void GuiHarness::MouseMove(int x, int y) {
    plat::win::InjectMouseMove(x, y);
    Pump();
}
void GuiHarness::Press(int x, int y, bool right) {
    plat::win::InjectMouseButton(right ? plat::win::Button::Right : plat::win::Button::Left, true, x, y);
    Pump();
}
void GuiHarness::Release(int x, int y, bool right) {
    plat::win::InjectMouseButton(right ? plat::win::Button::Right : plat::win::Button::Left, false, x, y);
    Pump();
}
void GuiHarness::Click(int x, int y) {
    // Press pumps before the release is injected, so everything the press sets off is finished
    // when the release arrives.
    Press(x, y);
    Release(x, y);
}
void GuiHarness::Wheel(int notches, int x, int y) {
    plat::win::InjectWheel(notches, x, y);
    Pump();
}
void GuiHarness::Key(int vk, bool down) {
    plat::win::InjectKey(vk, 0x1C, false, down);
    Pump();
}

// Draws into the back buffer without presenting it, which is where Px reads.
void GuiHarness::RenderFrame(uint32_t clear) {
    m_device->Clear(clear, 1.0f);
    m_device->BeginScene();
    g_GUIManager.OnRender();
    m_device->EndScene();
}

// Gives the raw 16-bit pixel, not a 24-bit colour: x = 10 is read from bytes 20 and 21 of the row.
// The caller keeps x and y inside the screen, as neither is checked.
uint16_t GuiHarness::Px(int x, int y) const {
    const plat::gfx::Surface& s = *m_device->GetDevice()->BackBuffer();
    uint16_t v;
    std::memcpy(&v, s.Row(y) + 2 * x, 2);
    return v;
}

}  // namespace fixture
