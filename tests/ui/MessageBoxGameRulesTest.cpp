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


}  // namespace
