#pragma once
// A dialog at (100, 100) on a 1024 x 768 test display whose statics draw through the toolkit's
// frame and the game's drawings by id; the lit pixels of a colour are read back from the back
// buffer. Font slot 1 can be given a taller font, so a test sees which font drew a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/Edition.h"
#include "features/CWedding.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiGameHooks.h"
#include "media/device/jD3DDevice.h"
#include "media/text/FontSlots.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/TestDisplay.h"
#include "ui/StaticMouse.h"
#include "ui/StaticRender.h"

namespace fixture {

// A wedding object for the money list's statics, removed again afterwards.
class ScopedWedding {
public:
    ScopedWedding() : m_previous(g_pWedding) { g_pWedding = &m_wedding; }
    ~ScopedWedding() { g_pWedding = m_previous; }
    ScopedWedding(const ScopedWedding&) = delete;
    ScopedWedding& operator=(const ScopedWedding&) = delete;
    CWedding* operator->() { return &m_wedding; }

private:
    CWedding m_wedding;
    CWedding* m_previous;
};

class StaticRenderFixture : public ::testing::Test {
protected:
    static constexpr uint16_t kWhite565 = 0xFFFF;
    static constexpr int kTallHeight = 20;

    struct Lit {
        int inside = 0, left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    };

    void SetUp() override {
        ASSERT_TRUE(m_display.Ready());
        std::memcpy(m_savedSlot1, g_aBitmapFontPath[1], kFontNameBytes);
        m_savedHook = g_GuiGameHooks.drawStatic;
        g_GuiGameHooks.drawStatic = DrawGameStatic;
        // The statics that act on the mouse answer through the game's handler too.
        m_savedMouse = g_GuiGameHooks.staticMouse;
        g_GuiGameHooks.staticMouse = StaticMouse;
        m_dialog.m_nID = 99000;
        m_dialog.SetLocation(100, 100);
        m_dialog.SetSize(400, 300);
        m_dialog.SetVisible(true);
        SelectFontSlot(0);
    }
    void TearDown() override {
        m_dialog.RemoveAllControls();
        g_GuiGameHooks.drawStatic = m_savedHook;
        g_GuiGameHooks.staticMouse = m_savedMouse;
        std::memcpy(g_aBitmapFontPath[1], m_savedSlot1, kFontNameBytes);
    }

    CGUIStatic* Add(int id, int x, int y) {
        CGUIStatic* s = nullptr;
        EXPECT_TRUE(m_dialog.AddStatic(id, x, y, nullptr, 0, true, &s));
        if (s) s->SetVisible(true);
        return s;
    }
    void Draw(CGUIControl& c) {
        m_display.Device().Clear(0xFF000000u, 1.0f);
        m_display.Device().BeginScene();
        c.Render();
        m_display.Device().EndScene();
    }
    uint16_t At(int x, int y) {
        uint16_t p = 0;
        m_display.Pixel(x, y, &p);
        return p;
    }
    Lit Count(uint16_t colour) {
        Lit l;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                if (At(x, y) != colour) continue;
                ++l.inside;
                l.left = std::min(l.left, x), l.right = std::max(l.right, x);
                l.top = std::min(l.top, y), l.bottom = std::max(l.bottom, y);
            }
        return l;
    }
    int CountRow(uint16_t colour, int y) {
        int n = 0;
        for (int x = 0; x < 1024; ++x) n += At(x, y) == colour;
        return n;
    }
    // Font slot 1 becomes a font of the same letters, kTallHeight pixels tall.
    void UseTallFontInSlot1() {
        const std::string path = m_fonts.Write("tall.fnt", WriteFnt(MakeTestGlyphs(kTallHeight, 16), 16)).string();
        ASSERT_LT(path.size(), kFontNameBytes);
        std::snprintf(g_aBitmapFontPath[1], kFontNameBytes, "%s", path.c_str());
    }

    TestDisplay m_display{1024, 768};
    FixtureDir m_fonts{"static-fonts"};
    CGUIDialog m_dialog;
    char m_savedSlot1[kFontNameBytes] = {};
    bool (*m_savedHook)(CGUIStatic&) = nullptr;
    bool (*m_savedMouse)(CGUIStatic&, uint32_t, int, int, uintptr_t, intptr_t) = nullptr;
};

}  // namespace fixture
