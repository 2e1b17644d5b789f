// Sliders: thumb geometry and the value under a drag, range changes, track steps, the event
// on release only, leaving during a drag, the empty range, the opacity slider's dialog alpha and
// the thumb in the back buffer.
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUISlider.h"
#include "gui/CGUIStatic.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jSprite.h"
#include "support/GuiHarness.h"

namespace {

// Checks how a slider turns its value into a thumb offset and a mouse position back into a value.
// Slider adds one to a dialog and lays it out, and the tests then drive it through the manager's
// mouse path or call its methods directly. Events counts what the harness recorded, which
// separates a finished drag, reported as 1281, from track steps and abandoned drags, which report
// nothing. With the dialog at (100, 100) the track begins at x 110, so most expected positions are
// 110 plus the thumb's offset.
class SliderTest : public fixture::GuiHarness {
protected:
    // A slider at (10, 10) of a dialog at (100, 100), 16 high.
    CGUISlider* Slider(CGUIDialog* d, int id, int width, int min, int max, int value) {
        CGUISlider* s = nullptr;
        EXPECT_TRUE(d->AddSlider(id, 10, 10, width, 16, min, max, value, true, &s));
        // The screen rects depend on the dialog's position, so they are laid out before a test
        // reads them or clicks.
        d->UpdateRects();
        return s;
    }
    size_t Events(int event) const {
        size_t n = 0;
        for (const fixture::HarnessEvent& r : fixture::HarnessEvents()) n += r.event == event;
        return n;
    }
};

TEST_F(SliderTest, TheThumbSitsAtTheValuesShareOfTheWidthCentredOnIt) {
    struct Case {
        // The offset is (value - min) x width / (max - min), cut to a whole pixel: 1 x 200 / 3
        // gives 66, and (15 - 10) x 150 / 10 gives 75.
        int width, min, max, value, offset;
    } cases[] = {{100, 0, 100, 37, 37}, {200, 0, 100, 37, 74}, {200, 0, 100, 100, 200}, {150, 10, 20, 15, 75},
                 {200, 0, 3, 1, 66}};
    for (const Case& c : cases) {
        CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 100);
        CGUISlider* s = Slider(d, 5001, c.width, c.min, c.max, c.value);
        EXPECT_EQ(s->m_nButtonX, c.offset) << c.width << " " << c.value;
        // The thumb is 16 wide, so its left edge lies 8 before its centre. At the maximum, half of
        // it hangs over the end of the track.
        EXPECT_EQ(s->m_rcButton.left, 110 - 8 + c.offset);
        EXPECT_EQ(RectWidth(s->m_rcButton), 16);
        EXPECT_TRUE(s->ContainsPoint(110 - 8 + c.offset, 115));
        // Empties the manager so that the next case can make dialog 5000 again.
        g_GUIManager.m_Dialogs.RemoveAll();
    }
}

TEST_F(SliderTest, ADragFollowsTheMouseAndReportsOnlyOnRelease) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 100);
    CGUISlider* s = Slider(d, 5001, 200, 0, 100, 50);
    const int grab = 110 + 100;  // the thumb's offset is 100
    MouseMove(grab, 118);
    Press(grab, 118);
    ASSERT_TRUE(s->m_bPressed);
    EXPECT_EQ(g_pControlFocus, s);
    MouseMove(grab - 49, 118);  // the thumb's offset becomes 51: trunc(51 x 0.5 + 0.5)
    EXPECT_EQ(s->m_nValue, 26);
    // The offset becomes 300 - 110 = 190, and 190 x 0.5 + 0.5 = 95.5 is cut to 95.
    MouseMove(300, 118);
    EXPECT_EQ(s->m_nValue, 95);
    EXPECT_EQ(Events(1281), 0u);
    Release(grab - 49, 118);
    EXPECT_FALSE(s->m_bPressed);
    EXPECT_EQ(Events(1281), 1u);
    EXPECT_EQ(g_pControlFocus, nullptr);
}

TEST_F(SliderTest, LeavingTheControlEndsTheDragWithoutAnEvent) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 100);
    CGUISlider* s = Slider(d, 5001, 200, 0, 100, 50);
    MouseMove(210, 118);
    Press(210, 118);
    // 20 pixels on a 200-pixel track of 100 values are 10 steps, so 50 becomes 60.
    MouseMove(230, 118);
    EXPECT_EQ(s->m_nValue, 60);
    MouseMove(230, 160);  // below the slider, inside the dialog
    EXPECT_FALSE(s->m_bPressed);
    // Coming back over the slider does not resume the drag: the value stays at 60 and the release
    // has nothing to report.
    MouseMove(260, 118);
    Release(260, 118);
    EXPECT_EQ(s->m_nValue, 60);
    EXPECT_EQ(Events(1281), 0u);
}

TEST_F(SliderTest, ATrackClickStepsTowardsItAndSendsNothing) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 100);
    CGUISlider* s = Slider(d, 5001, 200, 0, 100, 50);
    // The thumb's centre is at 210, so a click at 150 steps down by one, however far away it is.
    // The offset follows: 49 x 200 / 100 = 98.
    Click(150, 118);
    EXPECT_EQ(s->m_nValue, 49);
    EXPECT_EQ(s->m_nButtonX, 98);
    Click(300, 118);
    Click(300, 118);
    EXPECT_EQ(s->m_nValue, 51);
    EXPECT_EQ(Events(1281), 0u);
    EXPECT_FALSE(s->HandleMouse(513, 400, 118, 0, 0));  // beside the control
    // An inactive or hidden slider takes nothing.
    s->m_bActive = false;
    EXPECT_FALSE(s->HandleMouse(513, 150, 118, 0, 0));
    s->m_bActive = true;
    s->m_bVisible = false;
    EXPECT_FALSE(s->HandleMouse(513, 150, 118, 0, 0));
    EXPECT_EQ(s->m_nValue, 51);
}

TEST_F(SliderTest, SetRangeClampsAndMovesTheThumbOnlyWhenTheValueChanges) {
    CGUIDialog d(5000);
    CGUISlider* s = Slider(&d, 5001, 200, 0, 100, 50);
    EXPECT_EQ(s->m_nButtonX, 100);
    // 50 is cut to the new maximum of 20, and since the value changed the thumb moves too: (20 -
    // 10) x 200 / 10 = 200.
    s->SetRange(10, 20);
    EXPECT_EQ(s->m_nValue, 20);
    EXPECT_EQ(s->m_nButtonX, 200);
    // 20 still fits this range, so only the SetValue below moves the thumb, to 50 x 200 / 200 =
    // 50.
    s->SetRange(0, 200);
    s->SetValue(50);
    EXPECT_EQ(s->m_nButtonX, 50);
    s->SetRange(0, 100);  // 50 stays: the thumb waits for the next layout
    EXPECT_EQ(s->m_nValue, 50);
    EXPECT_EQ(s->m_nButtonX, 50);
    s->UpdateRects();
    EXPECT_EQ(s->m_nButtonX, 100);
    s->SetValue(-5);
    EXPECT_EQ(s->m_nValue, 0);
    s->SetValue(500);
    EXPECT_EQ(s->m_nValue, 100);
}

TEST_F(SliderTest, AnEmptyRangeOrAZeroWidthKeepsTheMinimumAndTheLeftEdge) {
    CGUIDialog d(5000);
    // With min equal to max the divisor max - min is 0. The value is clamped to 30 and the thumb
    // stays at offset 0.
    CGUISlider* same = Slider(&d, 5001, 200, 30, 30, 50);
    EXPECT_EQ(same->m_nValue, 30);
    EXPECT_EQ(same->m_nButtonX, 0);
    EXPECT_EQ(same->ValueFromPos(150), 30);
    // Here the width is the zero divisor, when a position is turned into a value, so ValueFromPos
    // falls back to the minimum.
    CGUISlider* narrow = Slider(&d, 5002, 0, 0, 100, 50);
    EXPECT_EQ(narrow->m_nButtonX, 0);
    EXPECT_EQ(narrow->ValueFromPos(10), 0);
    // A drag over them does not divide by zero either.
    EXPECT_TRUE(same->HandleMouse(513, 10, 15, 0, 0));
    EXPECT_TRUE(same->HandleMouse(512, 60, 15, 0, 0));
    EXPECT_EQ(same->m_nValue, 30);
}

TEST_F(SliderTest, TheOpacitySliderSetsItsDialogsAlphaWhileDragged) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 100);
    CGUISlider_Opacity* s = nullptr;
    ASSERT_TRUE(d->AddOpacitySlider(5001, 10, 10, 100, 16, 0, 100, 100, true, &s));
    d->UpdateRects();
    EXPECT_EQ(d->GetSlider(5001), s);
    EXPECT_EQ(d->m_cAlpha, 255);
    struct Step {
        int x, value, alpha;
    } steps[] = {{110, 0, 25}, {160, 50, 140}, {209, 99, 252}, {190, 80, 209}};
    MouseMove(210, 118);
    Press(210, 118);
    for (const Step& st : steps) {
        MouseMove(st.x, 118);
        EXPECT_EQ(s->m_nValue, st.value) << st.x;
        EXPECT_EQ(d->m_cAlpha, st.alpha) << st.x;
    }
    Release(190, 118);
    EXPECT_EQ(Events(1281), 1u);
    // A track step moves the value but leaves the alpha.
    Click(120, 118);
    // Recomputed for 79, the alpha would be 206, so 209 shows that the step left it alone.
    EXPECT_EQ(s->m_nValue, 79);
    EXPECT_EQ(d->m_cAlpha, 209);
}

TEST_F(SliderTest, AFreshOpacitySliderStartsFull) {
    CGUISlider plain;
    CGUISlider_Opacity opacity;
    EXPECT_EQ(plain.m_nValue, 50);
    EXPECT_EQ(opacity.m_nValue, 100);
    EXPECT_EQ(opacity.m_nType, 6);
    EXPECT_EQ(CGUISlider_Opacity::AlphaFor(100), 255);
}

TEST_F(SliderTest, TheThumbIsDrawnLitWhileHeldAndStretchedOutsideTheOptions) {
    fixture::SolidFrame thumb{10, 10, 0xF8F8F8};
    jSprite* optionThumb = Sprite({thumb});
    jSprite* commonThumb = Sprite({thumb});
    // The thumb sprites are globals shared with other tests. They are put back at the end, and the
    // checks between are all EXPECT, so a failed one does not skip that.
    jSprite* saved[2] = {g_apSlider[0], g_apSlider[1]};
    g_apSlider[0] = optionThumb;
    g_apSlider[1] = commonThumb;
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 100, 0x000000);
    CGUISlider* option = Slider(d, 17018, 200, 0, 100, 0);
    CGUISlider* common = nullptr;
    d->AddSlider(5002, 10, 50, 200, 16, 0, 100, 0, true, &common);
    d->UpdateRects();
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(0xF8F8F8));  // the option thumb, 10 x 10 at (110, 110)
    EXPECT_EQ(Px(115, 121), 0);
    // The source is 10 x 10, so row 160 is lit only if the thumb was stretched to 14 high, and
    // column 117 is dark only if it was narrowed to 6.
    EXPECT_EQ(Px(113, 160), fixture::Rgb565(0xF8F8F8));  // the common one, 6 x 14 at (110, 150)
    EXPECT_EQ(Px(117, 155), 0);
    // Set directly, so the drawing is tested without a press or a hit test.
    option->m_bPressed = true;
    RenderFrame();
    EXPECT_EQ(Px(110, 110), 0);                              // moved by one
    // The top five bits of a 565 pixel are red. 0xF8 gives the full 31, so a value between 20 and
    // 31 means darker but still bright.
    EXPECT_LT(Px(115, 115) >> 11, 31);                       // and dimmed
    EXPECT_GT(Px(115, 115) >> 11, 20);
    g_apSlider[0] = saved[0];
    g_apSlider[1] = saved[1];
}

TEST_F(SliderTest, GetSliderFindsOnlyASliderOfThatId) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 100);
    CGUISlider* slider = nullptr;
    CGUIStatic* other = nullptr;
    ASSERT_TRUE(d->AddSlider(5001, 10, 10, 100, 16, 0, 100, 50, true, &slider));
    ASSERT_TRUE(d->AddStatic(5002, 10, 40, nullptr, 0, true, &other));
    EXPECT_EQ(d->GetSlider(5001), slider);
    EXPECT_EQ(d->GetSlider(5002), nullptr);  // a control of another type
    EXPECT_EQ(d->GetSlider(5003), nullptr);  // no control at all
}

}  // namespace
