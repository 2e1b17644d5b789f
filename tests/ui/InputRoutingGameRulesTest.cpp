// Keyboard routing of a dialog with the game's rules: the login's Enter.
#include "scenes/CMyChapter.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIScrollBar.h"
#include "protocol/LoginState.h"
#include "platform/WinCodes.h"
#include "scenes/Scenes.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"

namespace {

struct EnterCase {
    const char* name;
    uint32_t msg;
    uintptr_t wp;
    bool submits;
};

class InputRoutingTest : public fixture::GuiHarness {};

TEST_F(InputRoutingTest, LoginSubmitsOnlyOnEnterKeyOrCharacter) {
    const EnterCase cases[] = {
        {"key down 13", 256, 13, true},
        {"char 13", 258, 13, true},
        {"key down A", 256, 0x41, false},
        {"mouse move with L|Shift|Ctrl", 512, 0x0001 | 0x0004 | 0x0008, false},
        {"key up 13", 257, 13, false},
    };
    CGUIDialog login(30000);
    g_nScene = 1;
    // The scene's boxes are not built, so a submit finds both fields empty and says so.
    for (const EnterCase& c : cases) {
        fixture::ResetMessageBox();
        g_bLoginPending = 0;
        login.MsgProc(m_wnd, c.msg, c.wp, 0);
        EXPECT_EQ(fixture::MessageBoxShows(31102), c.submits) << c.name;
    }
    fixture::ResetMessageBox();
    g_bLoginPending = 1;
    EXPECT_TRUE(login.MsgProc(m_wnd, 256, 13, 0));  // consumed, but no submit while a request is out
    EXPECT_FALSE(fixture::MessageBoxShown());
    g_bLoginPending = 0;
    g_nScene = 0;
}


}  // namespace
