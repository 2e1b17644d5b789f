// The GUI manager with the game's rules: the buff icon hit test and the input lock.
#include "features/CDivination.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "stage/MyStage.h"
#include "support/GuiHarness.h"
#include "ui/GuiEventWindows.h"

namespace {

// Feeds mouse messages to the GUI manager and checks two outcomes: which buff icon a right press
// selects, and whether a left press gets through to the windows. A selection is read back from the
// stage's cancel id. Delivery is read from a dialog's place in the manager's list, since a press
// that gets through moves the dialog under it to the end.
class GuiManagerTest : public fixture::GuiHarness {
protected:
    int IndexOf(CGUIDialog* d) { return g_GUIManager.m_Dialogs.IndexOf(d); }
};

TEST_F(GuiManagerTest, RightPressOnTheBuffBarPicksTheIconOfItsCell) {
    CGUIDialog* bar = MakeDialog(18621, 600, 400, 30, 30, 0x101010, true);  // a HUD window
    for (int id = 18622; id <= 18648; ++id) bar->AddSlot(id, 0, 0, 0, 30, 30, true);
    struct Case {
        int dx, dy, icon;
    };
    // Ids run along a row of twelve: one cell left and one row up is 18622 + 12 + 1 = 18635, and
    // two of each is 18622 + 24 + 2 = 18648. The zero cases lie one pixel outside a cell.
    for (const Case& c : {Case{3, 0, 18622}, Case{-29, -32, 18635}, Case{32, 29, 18622}, Case{-29 + 27, -32, 18635},
                          Case{-29 + 28, -32, 0}, Case{3 - 64, -64, 18648}, Case{3 - 64, -65, 0}}) {
        // A miss leaves the id alone, so the previous hit must be wiped for an expected 0 to mean
        // anything.
        g_MyStage.m_nBuffCancelId = 0;
        Press(600 + c.dx, 400 + c.dy, true);
        EXPECT_EQ(g_MyStage.m_nBuffCancelId, c.icon) << c.dx << "," << c.dy;
        Release(600 + c.dx, 400 + c.dy, true);
    }
}

TEST_F(GuiManagerTest, TheInterfaceLockAndTheDivinationSwallowInput) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    MakeDialog(5100, 500, 100, 100, 100);
    g_bInterfaceLock = true;
    EXPECT_TRUE(g_GUIManager.MsgProc(m_wnd, 513, 0, plat::win::MakeLParam(150, 150)));
    EXPECT_EQ(IndexOf(d), 0);
    g_bInterfaceLock = false;
    g_Divination.m_bOpen = true;
    Press(150, 150);
    EXPECT_EQ(IndexOf(d), 0);
    g_Divination.m_bOpen = false;
    // The press that moves the dialog from index 0 to 1 still returns false, unlike the locked
    // one.
    EXPECT_FALSE(g_GUIManager.MsgProc(m_wnd, 513, 0, plat::win::MakeLParam(150, 150)));
    EXPECT_EQ(IndexOf(d), 1);
}


}  // namespace
