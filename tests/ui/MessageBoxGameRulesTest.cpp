// The game message box answered through the interface's event handler, which closes it.
#include <algorithm>
#include <string>
#include <vector>

#include "core/QuitFlag.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/MessageBox.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "support/MessageBoxFixture.h"
#include "support/MessageBoxProbe.h"
#include "support/SampleGuiSprites.h"
#include "support/GuiGameSetUp.h"

namespace {

class MessageBoxTest : public fixture::MessageBoxFixture {};

TEST_F(MessageBoxTest, OkSendsItsIdToTheEventHandlerWhichClosesTheBox) {
    Show(u"bye", 31102);
    const int bx = g_MessageBoxDialog.m_x + 150 + 10, by = g_MessageBoxDialog.m_y + 59 + 10;
    fixture::ForgetDispatchedGuiEvents();
    MouseMove(bx, by);
    Click(bx, by);
    ASSERT_FALSE(fixture::DispatchedGuiEvents().empty());
    EXPECT_EQ(fixture::DispatchedGuiEvents().back().event, EVENT_BUTTON_CLICKED);
    EXPECT_EQ(fixture::DispatchedGuiEvents().back().controlId, 31002);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(Buttons().empty());
    EXPECT_FALSE(IsQuitRequested());
    // The kind stays until a handler resets it.
    EXPECT_EQ(g_nMessageBoxKind, 31102);
}


TEST_F(MessageBoxTest, TheBoxShowsItsTextCentredOnTheBoxAndInItsBand) {
    Show(u"Hello", 31102);
    DrawBox();
    const int x0 = g_MessageBoxDialog.m_x, y0 = g_MessageBoxDialog.m_y;
    // White pixels centred on the box and in the band 12..67; the buttons' own captions (white
    // on the sample's answer buttons) are not the box's text.
    const std::vector<Button> buttons = Buttons();
    const auto onButton = [&](int x, int y) {
        return std::any_of(buttons.begin(), buttons.end(), [&](const Button& b) {
            return x >= x0 + b.x && x < x0 + b.x + fixture::kButtonW && y >= y0 + b.y && y < y0 + b.y + fixture::kButtonH;
        });
    };
    int left = 10000, right = -1, top = 10000, bottom = -1;
    for (int y = y0; y < y0 + 100; ++y)
        for (int x = x0; x < x0 + 240; ++x)
            if (Px(x, y) == 0xFFFFu && !onButton(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "no text drawn";
    EXPECT_NEAR((left + right) / 2.0, x0 + 120, 3.0);
    EXPECT_GT(right - left, 20);  // five characters, not one
    EXPECT_GE(top, y0 + 12);
    EXPECT_LE(bottom, y0 + 67);
    EXPECT_NEAR((top + bottom) / 2.0, y0 + 12 + 55 / 2.0, 6.0);
}

}  // namespace
