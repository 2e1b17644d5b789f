// Dialog and button drawing with the game's rules (the blinking button, the minimap alert),
// read back from the back buffer.
#include "core/FrameCounter.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/GfxDevice.h"
#include "stage/MyStage.h"
#include "support/GuiHarness.h"

namespace {

int R5(uint16_t p) { return p >> 11; }
int G6(uint16_t p) { return (p >> 5) & 0x3F; }
int B5(uint16_t p) { return p & 0x1F; }
// Within one step of 565 quantisation.
::testing::AssertionResult Near(uint16_t got, uint16_t want) {
    if (std::abs(R5(got) - R5(want)) <= 1 && std::abs(G6(got) - G6(want)) <= 2 && std::abs(B5(got) - B5(want)) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << got << " vs " << want;
}

class DialogDrawTest : public fixture::GuiHarness {
protected:
    CGUIButton* AddButton(CGUIDialog* d, int id, int x, int y, const char16_t* caption = nullptr) {
        CGUIButton* b = nullptr;
        d->AddButton(id, x, y, Sprite({{40, 20, 0x0000F8}, {40, 20, 0x00F800}, {40, 20, 0xF80000}}), 0, true, &b);
        if (caption) b->SetText(caption);
        d->UpdateRects();
        return b;
    }
};

TEST_F(DialogDrawTest, BlinkingButtonShowsFrameThreeInTheSecondHalfOfItsPeriod) {
    CGUIDialog* d = MakeDialog(16014 - 14, 100, 100, 300, 300);
    CGUIButton* b = nullptr;
    d->AddButton(16014, 10, 10,
                 Sprite({{40, 20, 0x0000F8}, {40, 20, 0x00F800}, {40, 20, 0xF80000}, {40, 20, 0xF8F800}}), 0, true,
                 &b);
    d->UpdateRects();
    for (int frame : {0, 19, 20, 39, 40}) {
        g_nFrameCount = frame;
        RenderFrame();
        EXPECT_EQ(Px(115, 115), fixture::Rgb565(frame % 40 < 20 ? 0x0000F8 : 0xF8F800)) << frame;
    }
    g_nFrameCount = 0;
}

class MinimapTest : public fixture::GuiHarness {};

TEST_F(MinimapTest, HighlightCyclesEveryTenFramesAndBlinksAwayDuringAlerts) {
    CGUIDialog* d = MakeDialog(28000, 100, 100, 200, 200, 0x202020);
    CGUIButton* b = nullptr;
    d->AddButton(71504, 10, 10, Sprite({{20, 20, 0xF80000}, {20, 20, 0x00F800}, {20, 20, 0x0000F8}}), 0, true, &b);
    d->UpdateRects();
    struct Case {
        int frame;
        bool alert;
        uint32_t want;
    };
    for (const Case& c : {Case{0, false, 0xF80000}, Case{10, false, 0x00F800}, Case{29, false, 0x0000F8},
                          Case{30, false, 0xF80000}, Case{5, true, 0xF80000}, Case{25, true, 0x202020},
                          Case{45, true, 0x00F800}}) {
        g_nFrameCount = c.frame;
        g_MyStage.m_bMinimapAlert = g_MyStage.m_bMinimapAlert2 = c.alert;
        RenderFrame();
        // The alert tint is yellow: only the red of frame 0 and the green of frame 1 stay.
        uint32_t want = c.want;
        if (c.alert && want == 0xF80000) want = 0xF00000;
        if (c.alert && want == 0x00F800) want = 0x00F000;
        EXPECT_TRUE(Near(Px(115, 115), fixture::Rgb565(want))) << c.frame << (c.alert ? " alert" : "");
    }
    g_nFrameCount = 0;
    g_MyStage.m_bMinimapAlert = g_MyStage.m_bMinimapAlert2 = false;
}


}  // namespace
