/*
 * Runs each test against the one global message box. Set-up starts the harness first, then fills
 * the global sprite slots, then rebuilds the box; tear-down clears these before it ends the
 * harness. Box, sprites and the two flags are globals, so they are reset on both sides of a test.
 * Within a test, Show puts a box up, and Buttons and DrawBox then work on whatever it holds.
 */
#pragma once
// The game message box over the GUI harness: the sample GUI sprites loaded, the box and the
// windows it looks at back at their start, and helpers that show a box and read its buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "core/QuitFlag.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "support/SampleGuiSprites.h"

namespace fixture {

class MessageBoxFixture : public GuiHarness {
protected:
    struct Button {
        int id, x, y;  // relative to the box
        // Lets a test compare the whole list from Buttons with the expected ids and positions at
        // once.
        bool operator==(const Button&) const = default;
    };
    void SetUp() override {
        GuiHarness::SetUp();
        for (const fixture::GuiSpriteFile& f : fixture::SampleGuiSpriteFiles()) {
            MediaFile file(fixture::GuiSpriteFileBytes(f.number), u"sample.spr");
            // A failed assertion returns from SetUp here, so the remaining sprites and the resets
            // below are skipped.
            ASSERT_TRUE(g_GUISprites[f.number].Read(file, true));
        }
        fixture::ResetMessageBox();
        g_bEventPanelOpen = false;
        g_bGameExit = false;
    }
    void TearDown() override {
        for (const fixture::GuiSpriteFile& f : fixture::SampleGuiSpriteFiles()) g_GUISprites[f.number].Clear();
        fixture::ResetMessageBox();
        g_bEventPanelOpen = false;
        g_bGameExit = false;
        GuiHarness::TearDown();
    }
    static void Show(const std::u16string& text, int kind, int centred = 1, int x = 0, int y = 0, int userByte = 0,
                     int single = 0) {
        ShowMessageBox(text, kind, centred, x, y, userByte, single, 8.0f, 53.0f, -1);
    }
    static std::vector<Button> Buttons() {
        std::vector<Button> out;
        for (int i = 0; i < g_MessageBoxDialog.GetControlCount(); ++i)
            if (CGUIControl* c = g_MessageBoxDialog.GetControlAt(i); c && c->m_nType == GUI_CONTROL_BUTTON)
                out.push_back({c->m_nID, c->m_x, c->m_y});
        return out;
    }
    void DrawBox() {
        // Cleared to opaque black, so pixels the box leaves untouched have a known colour.
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        g_MessageBoxDialog.OnRender();
        m_device->EndScene();
    }
};

}  // namespace fixture
