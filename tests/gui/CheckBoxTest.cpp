// Check boxes: the toggle and event on the press, the busy item process, the box geometry,
// the per-window frames and the chat area the filter boxes hold, in the back buffer.
#include <cstdlib>

#include "gui/CGUIControl.h"
#include "gui/ControlState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "gui/GuiEvents.h"

namespace {

// Tests check boxes through mouse input, their rectangles and the frame they draw. Box gives each
// of the four sprite frames its own colour, so a single pixel tells which frame was chosen. Tests
// of the queue or the drawing put their dialog up with MakeDialog, while the others build a local
// dialog and call HandleMouse directly. The globals that steer input and drawing outlive a test,
// so the fixture resets them around each one.
constexpr uint32_t kOff = 0x0000F8, kOn = 0x00F800, kThird = 0xF80000, kFourth = 0xF8F8F8;

class CheckBoxTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        fixture::GuiHarness::SetUp();
        fixture::ResetMessageBox();
        g_bMixtureRunning = false;
        g_bChatShow = true;
    }
    void TearDown() override {
        // Some tests use dialogs on the stack that are gone by now, so the hover pointer must not
        // carry over into the next test.
        g_pControlMouseOver = nullptr;
        g_bMixtureRunning = false;
        g_bChatShow = true;
        for (int16_t& f : g_asStoreTabPicture) f = 0;
        fixture::GuiHarness::TearDown();
    }
    // A 20 x 20 box at (10, 10) of the dialog, frames: unchecked, checked, a third and a fourth.
    CGUICheckBox* Box(CGUIDialog* d, int id, bool checked = false) {
        CGUICheckBox* c = nullptr;
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(d->AddCheckBox(id, 10, 10, Sprite({{20, 20, kOff}, {20, 20, kOn}, {20, 20, kThird}, {20, 20, kFourth}}),
                                   0, true, checked, &c));
        d->UpdateRects();
        return c;
    }
    size_t Events(int event) const {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const fixture::HarnessEvent& r : fixture::HarnessEvents()) n += r.event == event;
        return n;
    }
};

TEST_F(CheckBoxTest, ThePressTogglesAndReportsTheReleaseSendsNothing) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 200, 200);
    CGUICheckBox* c = Box(d, 5001);
    MouseMove(115, 115);
    Press(115, 115);
    EXPECT_TRUE(c->m_bChecked);
    ASSERT_EQ(fixture::HarnessEvents().size(), 1u);
    EXPECT_EQ(fixture::HarnessEvents()[0].event, 1025);
    EXPECT_EQ(fixture::HarnessEvents()[0].controlId, 5001);
    Release(115, 115);
    // Counts events of every kind, so the release is shown to send nothing at all, not merely no
    // second 1025.
    EXPECT_EQ(fixture::HarnessEvents().size(), 1u);
    // The press half of this click toggles the box back and sends the second 1025.
    Click(115, 115);
    EXPECT_FALSE(c->m_bChecked);
    EXPECT_EQ(Events(1025), 2u);
    // A press beside the box changes nothing.
    Click(150, 150);
    EXPECT_FALSE(c->m_bChecked);
    EXPECT_EQ(Events(1025), 2u);
}

TEST_F(CheckBoxTest, PressesWaitForTheItemProcess) {
    CGUIDialog d(5000);
    // A local dialog gets its callback by hand; without one, an empty event list would prove
    // little.
    d.SetCallback(GameEvent);
    CGUICheckBox* box = Box(&d, 5001);
    g_bMixtureRunning = true;
    // While g_bMixtureRunning is set, both the press (513) and the double click (515) are refused:
    // they return false, toggle nothing and send nothing.
    EXPECT_FALSE(box->HandleMouse(513, 15, 15, 0, 0));
    EXPECT_FALSE(box->HandleMouse(515, 15, 15, 0, 0));
    EXPECT_FALSE(box->m_bChecked);
    EXPECT_TRUE(fixture::HarnessEvents().empty());
    g_bMixtureRunning = false;
    EXPECT_TRUE(box->HandleMouse(515, 15, 15, 0, 0));  // a double click counts as a press
    EXPECT_TRUE(box->m_bChecked);
}

TEST_F(CheckBoxTest, TheBoxIsASquareOfTheHeightAndTheTextStartsAQuarterOfItFurther) {
    CGUIDialog d(5000);
    d.SetLocation(100, 50);
    CGUICheckBox* c = nullptr;
    // There is no sprite to take a size from, so the size is set by hand below.
    ASSERT_TRUE(d.AddCheckBox(5001, 10, 10, nullptr, 0, true, false, &c));
    c->SetSize(10, 22);  // narrower than tall: the box reaches past the control
    d.UpdateRects();
    EXPECT_EQ(c->m_rcBox.left, 110);
    // 110 plus the height of 22, not the width of 10.
    EXPECT_EQ(c->m_rcBox.right, 132);
    EXPECT_EQ(c->m_rcText.left, 110 + 27);  // 22 x 1.25 = 27.5, truncated
    // x 125 is past the control's own right edge at 120 but still inside the box. The box's right
    // edge, 132, no longer counts as inside.
    EXPECT_TRUE(c->ContainsPoint(125, 65));
    EXPECT_FALSE(c->ContainsPoint(132, 65));
}

TEST_F(CheckBoxTest, AddingSetsTheFlagsWithoutAnEvent) {
    CGUIDialog d(5000);
    d.SetCallback(GameEvent);
    CGUICheckBox* c = Box(&d, 5001, true);
    EXPECT_TRUE(c->m_bChecked);
    EXPECT_TRUE(c->m_bKeep);
    EXPECT_TRUE(c->m_bVisible);
    EXPECT_EQ(c->m_nType, 3);
    // The size comes from the 20 x 20 sprite frame.
    EXPECT_EQ(c->m_width, 20);
    EXPECT_EQ(d.GetCheckBox(5001), c);
    // Setting the flag from code is as silent as adding the box; the 1025 event belongs to the
    // mouse press.
    c->SetChecked(false);
    EXPECT_FALSE(c->m_bChecked);
    EXPECT_TRUE(fixture::HarnessEvents().empty());
}

TEST_F(CheckBoxTest, Boxes70586And70587ShowTheirButtonWhileUnchecked) {
    // The two buttons live in window 70575 while the boxes sit in dialogs of their own, so a press
    // has to reach across windows.
    CGUIDialog* window = MakeDialog(70575, 500, 500, 100, 100);
    CGUIButton* b79 = nullptr;
    CGUIButton* b80 = nullptr;
    window->AddButton(70579, 0, 0, nullptr, 0, true, &b79);
    window->AddButton(70580, 0, 0, nullptr, 0, true, &b80);
    CGUIDialog d(70581);
    CGUICheckBox* c86 = Box(&d, 70586);
    // Checking 70586 hides 70579 and leaves 70580 alone. The second press below unchecks the box
    // and shows 70579 again.
    EXPECT_TRUE(c86->HandleMouse(513, 15, 15, 0, 0));
    EXPECT_FALSE(b79->m_bVisible);
    EXPECT_TRUE(b80->m_bVisible);
    c86->HandleMouse(514, 15, 15, 0, 0);
    c86->HandleMouse(513, 15, 15, 0, 0);
    EXPECT_TRUE(b79->m_bVisible);
    CGUIDialog e(70582);
    CGUICheckBox* c87 = Box(&e, 70587);
    // Box 70587 is paired with the other button: checking it hides 70580, and 70579 stays visible.
    c87->HandleMouse(513, 15, 15, 0, 0);
    EXPECT_FALSE(b80->m_bVisible);
    EXPECT_TRUE(b79->m_bVisible);
}

TEST_F(CheckBoxTest, TheFirstFiveFilterBoxesHoldTheChatAreaUntilTheRelease) {
    struct Case {
        int id;
        bool holds;
    } cases[] = {{22101, true}, {22105, true}, {22106, false}, {5001, false}};
    // 22101 and 22105 are the ends of the holding range and 22106 is the first id past it.
    for (const Case& c : cases) {
        CGUIDialog d(22100);
        CGUICheckBox* box = Box(&d, c.id);
        g_bChatAreaPressed = false;
        box->HandleMouse(513, 15, 15, 0, 0);
        EXPECT_EQ(g_bChatAreaPressed, c.holds) << c.id;
        // Set by hand for every id, so the release is seen to clear the flag even for boxes that
        // didn't set it themselves.
        g_bChatAreaPressed = true;
        EXPECT_TRUE(box->HandleMouse(514, 150, 150, 0, 0)) << c.id;  // the release after a press, anywhere
        EXPECT_FALSE(g_bChatAreaPressed) << c.id;
        EXPECT_FALSE(box->HandleMouse(514, 15, 15, 0, 0)) << c.id;  // no press any more
    }
}

TEST_F(CheckBoxTest, TheFrameFollowsTheFlagAndTheWindowsOwnRules) {
    struct Case {
        int dialog, id;
        bool checked, hovered;
        int stored;
        // Zero is free to mean this because none of the frame colours is black and the dialog's
        // background is.
        uint32_t expected;  // 0: nothing drawn
    } cases[] = {
        {5000, 5001, false, false, 0, kOff},  {5000, 5001, true, false, 0, kOn},
        {5000, 5001, false, true, 0, kOff},   {22000, 22002, false, true, 0, kOn},
        {22000, 22002, false, false, 0, kOff}, {5000, 70526, false, true, 0, kOn},
        {5000, 70531, true, false, 0, kOn},   {5000, 27011, false, false, 2, kThird},
        {5000, 27015, true, false, 2, kOn},   {5000, 27013, true, false, 0, 0},
    };
    // Hovering shows the checked frame for 22002 in dialog 22000 and for 70526, but not for 5001.
    // In the store range a stored 2 gives 27011 its third frame, while the checked 27015 still
    // shows the second; checked 27013 with a stored 0 draws nothing.
    for (const Case& c : cases) {
        CGUIDialog* d = MakeDialog(c.dialog, 100, 100, 100, 100, 0x000000);
        CGUICheckBox* box = Box(d, c.id, c.checked);
        // Set directly, so the frame choice is tested apart from the hit test.
        box->m_bMouseOver = c.hovered;
        // Ids 27011 to 27015 map to entries 0 to 4; other ids write their stored 0 into entry 0.
        g_asStoreTabPicture[c.id >= 27011 && c.id <= 27015 ? c.id - 27011 : 0] = static_cast<int16_t>(c.stored);
        RenderFrame();
        EXPECT_EQ(Px(115, 115), c.expected ? fixture::Rgb565(c.expected) : 0) << c.dialog << " " << c.id;
        // The cases share one screen position, so the old dialog has to go before the next is
        // drawn.
        g_GUIManager.m_Dialogs.RemoveAll();
        for (int16_t& f : g_asStoreTabPicture) f = 0;
    }
}

TEST_F(CheckBoxTest, Box22108AlwaysShowsItsFourthFrame) {
    CGUIDialog* d = MakeDialog(22100, 100, 100, 100, 100, 0x000000);
    CGUICheckBox* c = Box(d, 22108, false);
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(kFourth));
    c->SetChecked(true);
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(kFourth));
}

TEST_F(CheckBoxTest, OptionReadsFollowTheOptionDialogAndDefaultToOn) {
    // The order matters: the default is read first with no dialog, then with a dialog that lacks
    // the box, and only then with real boxes.
    EXPECT_TRUE(IsOptionChecked(kOptionMusicCheck));  // no option dialog
    CGUIDialog* options = MakeDialog(kOptionDialogId, 0, 0, 300, 300);
    EXPECT_TRUE(IsOptionChecked(kOptionMusicCheck));  // no such box
    Box(options, kOptionMusicCheck, false);
    Box(options, kOptionEffectCheck, true);
    EXPECT_FALSE(IsOptionChecked(kOptionMusicCheck));
    EXPECT_TRUE(IsOptionChecked(kOptionEffectCheck));
}

}  // namespace
