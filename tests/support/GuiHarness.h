#pragma once
// A headless interface for GUI tests: a 1024 x 768 display device whose back buffer the test
// reads, a font manager on a fixed-metric font of our writer in every font slot, sprites of
// solid frames from our sprite writer, and a window whose procedure gives mouse messages to
// g_GUIManager.MsgProc as the in-game scene does and keys to the topmost focused dialog as the
// shell's window procedure does. Input goes through the window layer's injection and the one
// message queue.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Window.h"
#include "support/FixtureDir.h"
#include "support/SolidSprite.h"

class CGUIDialog;
class jD3DDevice;
class jFontManager;
class jSprite;
class jWinApp;

namespace fixture {

// The events the toolkit hands to its handler while no game rules are registered: the harness
// installs its own recording handler and settings writer at each set-up, so the toolkit's tests
// (tests/gui) see what the toolkit sends, with nothing of the game's answers.
struct HarnessEvent {
    int event = 0;
    int controlId = 0;
};
const std::vector<HarnessEvent>& HarnessEvents();
void ClearHarnessEvents();
int HarnessSettingsWrites();

// The game's part of a GUI test's set-up, null for the toolkit's own tests. The folders whose
// code needs the interface's rules set it before their tests run (support/GuiGameSetUp.h):
// `reset` puts the game windows the toolkit asks back at their start, `registerRules` registers
// the rules as the shell's start-up does. The harness runs both at the end of each set-up and
// the message box probe runs `registerRules` before it builds the box.
struct GuiGameSetUp {
    void (*reset)() = nullptr;
    void (*registerRules)() = nullptr;
};
extern GuiGameSetUp g_GuiGameSetUp;

class GuiHarness : public ::testing::Test {
protected:
    static constexpr int kW = 1024, kH = 768;
    // The test font: every printable character 6 pixels wide (space 3), 12 tall.
    static constexpr int kCharWidth = 6;

    GuiHarness();
    ~GuiHarness() override;
    void SetUp() override;
    void TearDown() override;

    // A dialog at (x, y) of the given size with a background sprite of one solid frame,
    // registered with the manager's z-ordered list (or its background list).
    CGUIDialog* MakeDialog(int id, int x, int y, int w, int h, uint32_t rgb = 0x202020, bool background = false);
    jSprite* Sprite(const std::vector<SolidFrame>& frames);
    // Fills a slot of the GUI sprite table for this test (emptied again at its end).
    void FillGUISprite(int number, const std::vector<SolidFrame>& frames);

    // Input through the queue; Pump dispatches everything waiting.
    void MouseMove(int x, int y);
    void Press(int x, int y, bool right = false);
    void Release(int x, int y, bool right = false);
    void Click(int x, int y);
    void Wheel(int notches, int x, int y);
    void Key(int vk, bool down);
    void Pump();

    // A drawn frame: clear to black, every dialog of the manager, then the back buffer.
    void RenderFrame(uint32_t clear = 0xFF000000u);
    uint16_t Px(int x, int y) const;

public:
    // Every message the window procedure saw, in order.
    std::vector<uint32_t> m_seen;

protected:
    plat::win::Wnd m_wnd = 0;
    std::unique_ptr<jD3DDevice> m_device;
    std::unique_ptr<jFontManager> m_fonts;
    std::unique_ptr<jWinApp> m_app;
    std::vector<std::unique_ptr<jSprite>> m_sprites;
    std::vector<std::unique_ptr<CGUIDialog>> m_dialogs;
    std::vector<int> m_filledSprites;
    FixtureDir m_dir{"gui"};
};

}  // namespace fixture
