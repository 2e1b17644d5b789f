// The scroll bar: thumb geometry, capping, clicks on the arrows, track and thumb, the arrow
// repeat on the virtual clock, and the per-window offsets.
#include "gui/CGUIDialog.h"
#include "gui/CGUIScrollBar.h"
#include "ui/InterfaceHooksPending.h"
#include "media/device/jSprite.h"
#include "media/device/jD3DDevice.h"
#include "platform/Clock.h"
#include "support/GuiHarness.h"

namespace {

// Builds a scroll bar on a dialog of a chosen id and checks the rects, position and pixels that
// follow. Bar makes the dialog and bar afresh on each call, so a loop can go through several
// window ids, and the tests read the rects straight after it. Mouse input goes directly to
// HandleMouse as 513 for the press, 512 for a move and 514 for the release. Arrow repeat also
// needs Render, which the tests call after moving the virtual clock.
class ScrollBarTest : public fixture::GuiHarness {
protected:
    // A bar of dialog `id` at (100, 100), 16 wide and h high, with 16-pixel arrows.
    CGUIScrollBar& Bar(int id, int h, int range, int page) {
        std::vector<fixture::SolidFrame> frames;
        // Frame f is the grey 0x404040 + f x 0x101010, so a pixel tells which frame was drawn:
        // frame 3 is 0x707070 and frame 6 is 0xA0A0A0.
        for (int f = 0; f < 8; ++f) frames.push_back({16, 16, 0x404040u + 0x101010u * static_cast<uint32_t>(f)});
        FillGUISprite(190, frames);
        FillGUISprite(191, frames);
        // The dialog's id selects the offsets of the arrows and the thumb, so it has to be set
        // before the bar is built on it.
        m_dialog = std::make_unique<CGUIDialog>(id);
        m_bar = std::make_unique<CGUIScrollBar>(m_dialog.get());
        m_bar->SetSize(16, h);
        m_bar->SetLocation(100, 100);
        m_bar->SetTrackRange(0, range);
        m_bar->SetPageSize(page);
        return *m_bar;
    }
    std::unique_ptr<CGUIDialog> m_dialog;
    // Declared after m_dialog, so it is destroyed before the dialog whose pointer it was built
    // with.
    std::unique_ptr<CGUIScrollBar> m_bar;
};

TEST_F(ScrollBarTest, HundredItemsPageTenTrack200GiveATwentyPixelThumbThatMeetsTheBottomAt90) {
    CGUIScrollBar& b = Bar(5000, 232, 100, 10);
    // 232 less two 16-pixel arrows leaves 200, and the thumb takes the page's share of it: 200 x
    // 10 / 100 = 20.
    ASSERT_EQ(RectHeight(b.m_rcTrack), 200);
    EXPECT_EQ(RectHeight(b.m_rcThumb), 20);
    EXPECT_EQ(b.m_rcThumb.top, b.m_rcTrack.top);
    // The last position is range less page, 100 - 10 = 90, not 100.
    b.SetTrackPos(90);
    EXPECT_EQ(b.m_rcThumb.bottom, b.m_rcTrack.bottom);
    b.SetTrackPos(95);  // capped
    EXPECT_EQ(b.GetTrackPos(), 90);
}

TEST_F(ScrollBarTest, AOneItemPageStillGetsAnEightPixelThumb) {
    CGUIScrollBar& b = Bar(5000, 232, 100, 1);
    // The plain share would be 200 x 1 / 100 = 2 pixels, so the minimum of 8 applies.
    EXPECT_EQ(RectHeight(b.m_rcThumb), 8);
}

TEST_F(ScrollBarTest, ARangeThatFitsOnePageHidesTheThumbAndKeepsTheStart) {
    CGUIScrollBar& b = Bar(5000, 232, 10, 10);
    EXPECT_FALSE(b.m_bShowThumb);
    EXPECT_EQ(RectHeight(b.m_rcThumb), 0);
    b.Scroll(3);
    EXPECT_EQ(b.GetTrackPos(), 0);
    RenderFrame();  // an empty thumb is not drawn with a height of -1
}

TEST_F(ScrollBarTest, TrackClickAboveTheThumbScrollsUpByPageLessOne) {
    CGUIScrollBar& b = Bar(5000, 232, 100, 10);
    b.SetTrackPos(50);
    // One pixel above the thumb is still track. The page is 10, so the click moves 9 items: 50 - 9
    // = 41.
    const int y = b.m_rcThumb.top - 1;
    EXPECT_TRUE(b.HandleMouse(513, 105, y, 0, 0));
    EXPECT_EQ(b.GetTrackPos(), 41);
    // The thumb moved with the first click, so its rect is read again here. Its bottom edge
    // already belongs to the track, and 41 + 9 = 50.
    EXPECT_TRUE(b.HandleMouse(513, 105, b.m_rcThumb.bottom, 0, 0));
    EXPECT_EQ(b.GetTrackPos(), 50);
    EXPECT_FALSE(b.HandleMouse(513, 130, y, 0, 0));  // beside the thumb's column
}

TEST_F(ScrollBarTest, ArrowStepsAtOnceThenAfter330MsThenEvery50) {
    CGUIScrollBar& b = Bar(5000, 232, 100, 10);
    EXPECT_TRUE(b.HandleMouse(513, 105, 105, 0, 0));  // down arrow is at the bottom; this is the up arrow
    // The press is taken even though position 0 cannot go lower.
    EXPECT_EQ(b.GetTrackPos(), 0);
    const int downY = b.m_rcDownButton.top + 2;
    EXPECT_TRUE(b.HandleMouse(513, 105, downY, 0, 0));
    EXPECT_EQ(b.GetTrackPos(), 1);
    struct Step {
        uint32_t ms;
        int pos;
    };
    // Render steps only once the delay has been exceeded: at 330 ms nothing happens, at 331 the
    // position becomes 2. Each step restarts the wait, so 50 ms more is too early and 51 gives 3.
    for (const Step& s : {Step{330, 1}, Step{1, 2}, Step{50, 2}, Step{1, 3}, Step{51, 4}, Step{10, 4}}) {
        plat::clock::AdvanceVirtual(s.ms);
        b.Render();
        EXPECT_EQ(b.GetTrackPos(), s.pos) << s.ms;
    }
    b.HandleMouse(514, 105, downY, 0, 0);
    // 400 ms would be past even the first delay, so an unchanged position shows that the release
    // ended the repeat.
    plat::clock::AdvanceVirtual(400);
    b.Render();
    EXPECT_EQ(b.GetTrackPos(), 4);
}

TEST_F(ScrollBarTest, DraggingTheThumbFollowsTheMouseToTheNearestItem) {
    CGUIScrollBar& b = Bar(5000, 232, 100, 10);
    const int grab = b.m_rcThumb.top + 5;
    EXPECT_TRUE(b.HandleMouse(513, 105, grab, 0, 0));
    // The thumb can travel 200 - 20 = 180 pixels over 90 positions, so 90 pixels make 45 items.
    EXPECT_TRUE(b.HandleMouse(512, 105, grab + 90, 0, 0));  // half the track: 90 of 180
    EXPECT_EQ(b.GetTrackPos(), 45);
    EXPECT_TRUE(b.HandleMouse(512, 105, grab + 1000, 0, 0));
    EXPECT_EQ(b.m_rcThumb.bottom, b.m_rcTrack.bottom);
    EXPECT_EQ(b.GetTrackPos(), 90);
    b.HandleMouse(514, 105, grab, 0, 0);
    EXPECT_FALSE(b.HandleMouse(512, 105, grab + 50, 0, 0));
}

TEST_F(ScrollBarTest, DraggingAThumbThatFillsTheTrackKeepsThePosition) {
    // The share 8 x 99 / 100 is below the minimum, so the thumb becomes 8 pixels and its travel is
    // 8 - 8 = 0. A drag then has no distance to divide by and must leave the position as it was.
    CGUIScrollBar& b = Bar(5000, 32 + 8, 100, 99);  // an 8-pixel track: the thumb's minimum fills it
    ASSERT_EQ(RectHeight(b.m_rcTrack), 8);
    ASSERT_EQ(RectHeight(b.m_rcThumb), 8);
    b.SetTrackPos(1);
    EXPECT_TRUE(b.HandleMouse(513, 105, b.m_rcThumb.top + 1, 0, 0));
    EXPECT_TRUE(b.HandleMouse(512, 105, b.m_rcThumb.top + 30, 0, 0));
    EXPECT_EQ(b.GetTrackPos(), 1);
}

struct OffsetCase {
    int dialog, dy, dx, db;
};

TEST_F(ScrollBarTest, ArrowsFollowTheOffsetsOfTheirWindow) {
    // dy and dx move the up arrow, while db lifts the bottom of the down arrow, so a negative db
    // lowers it: for 50526 it ends at 332 + 10 = 342. The track fills whatever lies between the
    // arrows.
    const OffsetCase cases[] = {{11000, 1, 2, 1}, {20000, 5, 3, 18}, {50526, -2, 2, -10}, {70928, 3, -4, 2},
                                {71965, -61, 0, 0}, {15335, 0, 0, -2}, {5000, 0, 0, 0}};
    for (const OffsetCase& c : cases) {
        CGUIScrollBar& b = Bar(c.dialog, 232, 100, 10);
        EXPECT_EQ(b.m_rcUpButton.top, 100 + c.dy) << c.dialog;
        EXPECT_EQ(b.m_rcUpButton.left, 100 + c.dx) << c.dialog;
        EXPECT_EQ(b.m_rcDownButton.bottom, 100 + 232 - c.db) << c.dialog;
        EXPECT_EQ(b.m_rcTrack.top, b.m_rcUpButton.bottom) << c.dialog;
        EXPECT_EQ(b.m_rcTrack.bottom, b.m_rcDownButton.top) << c.dialog;
    }
}

TEST_F(ScrollBarTest, ThumbEdgesAndTheAuctionShiftByWindow) {
    struct Case {
        int dialog, left, right;
    };
    // The thumb's edges have shifts of their own on top of the arrows' dx, and left and right can
    // differ: for 20000 they are 104 and 114, a thumb 10 wide instead of 16.
    for (const Case& c : {Case{11000, 100 + 2 + 2 - 1, 116 + 2 + 2 - 1}, Case{20000, 103 + 1, 119 - 5},
                          Case{28000, 102 + 10, 118 - 5}, Case{70692, 115, 131}, Case{5000, 100, 116}}) {
        CGUIScrollBar& b = Bar(c.dialog, 232, 100, 10);
        EXPECT_EQ(b.m_rcThumb.left, c.left) << c.dialog;
        EXPECT_EQ(b.m_rcThumb.right, c.right) << c.dialog;
    }
}

TEST_F(ScrollBarTest, DrawsArrowsAndTheThumbIntoTheBackBuffer) {
    CGUIScrollBar& b = Bar(5000, 232, 100, 10);
    m_device->Clear(0xFF000000u, 1.0f);
    m_device->BeginScene();
    b.Render();
    m_device->EndScene();
    EXPECT_EQ(Px(104, 104), fixture::Rgb565(0x404040));                      // frame 0, up arrow
    EXPECT_EQ(Px(104, b.m_rcDownButton.top + 4), fixture::Rgb565(0x707070));  // frame 3, down arrow
    EXPECT_EQ(Px(104, b.m_rcThumb.top + 4), fixture::Rgb565(0xA0A0A0));       // frame 6, thumb
    EXPECT_EQ(Px(104, b.m_rcThumb.bottom + 4), 0);                            // the track is not drawn
}

}  // namespace
