// Dragging dialogs by their caption strip through the real queue: fixed windows, clamped
// windows without snapping, and snapping to the screen edges and to other windows.
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "support/GuiHarness.h"

namespace {

class CaptionDragTest : public fixture::GuiHarness {
protected:
    // Presses in the caption strip at (x, y), moves by each step in turn.
    void Drag(int x, int y, std::initializer_list<std::pair<int, int>> steps) {
        MouseMove(x, y);
        Press(x, y);
        for (auto [dx, dy] : steps) {
            x += dx;
            y += dy;
            MouseMove(x, y);
        }
    }
};

TEST_F(CaptionDragTest, FixedWindowsNeverMove) {
    for (int id : {19000, 19100, 20000, 20100, 20101, 20150, 21000, 22100, 29000, 29050, 29051, 29052, 29053}) {
        CGUIDialog* d = MakeDialog(id, 300, 300, 100, 100);
        d->m_nCaptionHeight = 20;
        Drag(310, 305, {{40, 30}});
        Release(350, 335);
        EXPECT_EQ(d->m_x, 300) << id;
        EXPECT_EQ(d->m_y, 300) << id;
        d->SetVisible(false);
    }
}

TEST_F(CaptionDragTest, OtherWindowsMoveByTheMouse) {
    CGUIDialog* d = MakeDialog(5000, 300, 300, 100, 100);
    d->m_nCaptionHeight = 20;
    Drag(310, 305, {{40, 30}, {-5, 7}});
    Release(345, 342);
    EXPECT_EQ(d->m_x, 335);
    EXPECT_EQ(d->m_y, 337);
    EXPECT_EQ(d->m_rcBoundingBox.left, 335);
}

TEST_F(CaptionDragTest, APressBelowTheCaptionStripDragsNothing) {
    CGUIDialog* d = MakeDialog(5000, 300, 300, 100, 100);
    d->m_nCaptionHeight = 20;
    Drag(310, 320, {{40, 30}});
    EXPECT_EQ(d->m_x, 300);
    EXPECT_EQ(d->m_y, 300);
}

TEST_F(CaptionDragTest, UnsnappedWindowsStopAtTheScreenEdgeWithoutSnapping) {
    for (int id : {31000, 50501, 70000, 70100, 70135, 70146, 71654}) {
        CGUIDialog* d = MakeDialog(id, 900, 300, 100, 100);
        d->m_nCaptionHeight = 20;
        Drag(910, 305, {{-888, 0}});  // to x 12: a snapping window would go to 0
        EXPECT_EQ(d->m_x, 12) << id;
        Drag(22, 305, {{200, 0}, {900, 0}});
        EXPECT_EQ(d->m_x, kW - 100) << id;
        Release(500, 305);
        d->SetVisible(false);
    }
}

TEST_F(CaptionDragTest, LeftEdgeSnapsHoldsTheMovementAndJumpsFreeOnceItPassesFifteen) {
    CGUIDialog* d = MakeDialog(5000, 20, 300, 100, 100);
    d->m_nCaptionHeight = 20;
    Drag(30, 305, {{-10, 0}});
    EXPECT_EQ(d->m_x, 10);
    MouseMove(30, 305);  // 10 more: the check at x 10 snaps it to 0 and collects the 10
    EXPECT_EQ(d->m_x, 0);
    EXPECT_EQ(g_nSnapAccumX, 10);
    MouseMove(36, 305);  // 6 more: 16 collected, still held
    EXPECT_EQ(d->m_x, 0);
    EXPECT_EQ(g_nSnapAccumX, 16);
    MouseMove(36, 305);  // the next move releases the collected distance
    EXPECT_EQ(d->m_x, 16);
    EXPECT_FALSE(d->m_bSnapX);
    EXPECT_EQ(g_nSnapAccumX, 0);
}

TEST_F(CaptionDragTest, FifteenPixelsFromTheEdgeDoesNotSnap) {
    CGUIDialog* d = MakeDialog(5000, 15, 300, 100, 100);
    d->m_nCaptionHeight = 20;
    Drag(25, 305, {{0, 0}, {0, 0}});
    EXPECT_EQ(d->m_x, 15);
    EXPECT_FALSE(d->m_bSnapX);
}

TEST_F(CaptionDragTest, RightEdgeOfAnotherWindowSnaps) {
    CGUIDialog* other = MakeDialog(5100, 100, 280, 200, 200);
    CGUIDialog* d = MakeDialog(5000, 400, 300, 100, 100);
    d->m_nCaptionHeight = 20;
    (void)other;
    Drag(410, 305, {{-90, 0}, {0, 0}});  // to x 310, 10 right of the other's right edge 300
    EXPECT_EQ(d->m_x, 300);
    EXPECT_TRUE(d->m_bSnapX);
}

TEST_F(CaptionDragTest, ReleaseSavesTheLayoutOnlyAfterADragOfTheVisibleLayoutWindow) {
    CGUIDialog* layout = MakeDialog(19400, 300, 300, 100, 100);
    layout->m_nCaptionHeight = 20;
    const int before = fixture::HarnessSettingsWrites();
    Drag(310, 305, {{30, 0}});
    Release(340, 305);
    EXPECT_EQ(fixture::HarnessSettingsWrites(), before + 1);
    EXPECT_FALSE(g_bLayoutDrag);

    // Hidden: a press in its strip starts nothing, and the release saves nothing.
    layout->SetVisible(false);
    CGUIDialog d(19400);
    d.SetSize(100, 100);
    d.SetLocation(300, 300);
    d.m_nCaptionHeight = 20;
    d.MsgProc(m_wnd, 513, 0, plat::win::MakeLParam(310, 305));
    EXPECT_FALSE(g_bDialogDrag);
    g_bDialogDrag = true;  // a drag of some other window
    d.MsgProc(m_wnd, 514, 0, plat::win::MakeLParam(310, 305));
    EXPECT_EQ(fixture::HarnessSettingsWrites(), before + 1);
}

TEST(DragTo, SnapsTopToTheScreenAndReleasesWhenTheMouseLeavesTheStrip) {
    CGUIDialog d(5000);
    d.SetSize(100, 100);
    d.SetLocation(300, 10);
    d.m_nCaptionHeight = 20;
    g_nSnapAccumX = g_nSnapAccumY = 0;
    d.DragTo(0, 15, 0, 2);
    EXPECT_EQ(d.m_y, 0);
    EXPECT_TRUE(d.m_bSnapY);
    EXPECT_EQ(g_nSnapAccumY, 2);
    d.DragTo(0, 30, 0, 3);  // the mouse is below the strip (0..20): jumps down 15
    EXPECT_EQ(d.m_y, 15);
    EXPECT_FALSE(d.m_bSnapY);
    EXPECT_EQ(g_nSnapAccumY, 0);
}

}  // namespace
