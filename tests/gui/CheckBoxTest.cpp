// Check boxes: the toggle and event on the press, the riding refusal, the busy item process,
// the box geometry, the per-window frames and the chat filter boxes' fade in the back buffer.
#include <cstdlib>

#include "gui/CGUIControl.h"
#include "ui/CChatWindow.h"
#include "gui/ControlState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "objects/WorldObjects.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "ui/GuiEventsPending.h"

namespace {

constexpr uint32_t kOff = 0x0000F8, kOn = 0x00F800, kThird = 0xF80000, kFourth = 0xF8F8F8;

class CheckBoxTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        fixture::GuiHarness::SetUp();
        fixture::ResetMessageBox();
        m_player.m_bRiding = false;
        g_pMyPlayer = &m_player;
        g_bItemProcessBusy = false;
        g_bChatShowOption = true;
    }
    void TearDown() override {
        g_pMyPlayer = nullptr;
        g_pChatWindow = nullptr;
        g_pControlMouseOver = nullptr;
        g_bItemProcessBusy = false;
        g_bChatShowOption = true;
        for (int16_t& f : g_anQuestRadioFrame) f = 0;
        fixture::GuiHarness::TearDown();
    }
    // A 20 x 20 box at (10, 10) of the dialog, frames: unchecked, checked, a third and a fourth.
    CGUICheckBox* Box(CGUIDialog* d, int id, bool checked = false) {
        CGUICheckBox* c = nullptr;
        EXPECT_TRUE(d->AddCheckBox(id, 10, 10, Sprite({{20, 20, kOff}, {20, 20, kOn}, {20, 20, kThird}, {20, 20, kFourth}}),
                                   0, true, checked, &c));
        d->UpdateRects();
        return c;
    }
    size_t Events(int event) const {
        size_t n = 0;
        for (const GuiEventRecord& r : RecordedGuiEvents()) n += r.event == event;
        return n;
    }
    jObject_MyPlayer m_player;
};

TEST_F(CheckBoxTest, ThePressTogglesAndReportsTheReleaseSendsNothing) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 200, 200);
    CGUICheckBox* c = Box(d, 5001);
    MouseMove(115, 115);
    Press(115, 115);
    EXPECT_TRUE(c->m_bChecked);
    ASSERT_EQ(RecordedGuiEvents().size(), 1u);
    EXPECT_EQ(RecordedGuiEvents()[0].event, 1025);
    EXPECT_EQ(RecordedGuiEvents()[0].controlId, 5001);
    Release(115, 115);
    EXPECT_EQ(RecordedGuiEvents().size(), 1u);
    Click(115, 115);
    EXPECT_FALSE(c->m_bChecked);
    EXPECT_EQ(Events(1025), 2u);
    // A press beside the box changes nothing.
    Click(150, 150);
    EXPECT_FALSE(c->m_bChecked);
    EXPECT_EQ(Events(1025), 2u);
}

TEST_F(CheckBoxTest, WhileRidingTheLockedBoxesRefuseAndSwallowEveryMessage) {
    struct Case {
        int id;
        bool locked;
    } cases[] = {{11028, true}, {11034, true}, {11071, true}, {17049, true}, {17050, true}, {11035, false}, {17048, false}};
    for (const Case& c : cases) {
        CGUIDialog d(5000);
        CGUICheckBox* box = Box(&d, c.id);
        fixture::ResetMessageBox();
        ClearRecordedGuiEvents();
        m_player.m_bRiding = true;
        EXPECT_TRUE(box->HandleMouse(513, 15, 15, 0, 0)) << c.id;
        EXPECT_EQ(box->m_bChecked, !c.locked) << c.id;
        EXPECT_EQ(fixture::MessageBoxShows(31102), c.locked) << c.id;
        // Outside the box, and a message it has no use for: still taken while locked.
        EXPECT_EQ(box->HandleMouse(513, 150, 150, 0, 0), c.locked) << c.id;
        EXPECT_EQ(box->HandleMouse(522, 15, 15, 0, 0), c.locked) << c.id;
        // Off the pet the box works again.
        m_player.m_bRiding = false;
        box->m_bChecked = false;
        EXPECT_TRUE(box->HandleMouse(513, 15, 15, 0, 0)) << c.id;
        EXPECT_TRUE(box->m_bChecked) << c.id;
    }
}

TEST_F(CheckBoxTest, WithoutALocalPlayerTheLockedBoxesWork) {
    g_pMyPlayer = nullptr;
    CGUIDialog d(5000);
    CGUICheckBox* box = Box(&d, 11028);
    EXPECT_TRUE(box->HandleMouse(513, 15, 15, 0, 0));
    EXPECT_TRUE(box->m_bChecked);
}

TEST_F(CheckBoxTest, PressesWaitForTheItemProcess) {
    CGUIDialog d(5000);
    d.SetCallback(OnGUIEvent);
    CGUICheckBox* box = Box(&d, 5001);
    g_bItemProcessBusy = true;
    EXPECT_FALSE(box->HandleMouse(513, 15, 15, 0, 0));
    EXPECT_FALSE(box->HandleMouse(515, 15, 15, 0, 0));
    EXPECT_FALSE(box->m_bChecked);
    EXPECT_TRUE(RecordedGuiEvents().empty());
    g_bItemProcessBusy = false;
    EXPECT_TRUE(box->HandleMouse(515, 15, 15, 0, 0));  // a double click counts as a press
    EXPECT_TRUE(box->m_bChecked);
}

TEST_F(CheckBoxTest, TheBoxIsASquareOfTheHeightAndTheTextStartsAQuarterOfItFurther) {
    CGUIDialog d(5000);
    d.SetLocation(100, 50);
    CGUICheckBox* c = nullptr;
    ASSERT_TRUE(d.AddCheckBox(5001, 10, 10, nullptr, 0, true, false, &c));
    c->SetSize(10, 22);  // narrower than tall: the box reaches past the control
    d.UpdateRects();
    EXPECT_EQ(c->m_rcBox.left, 110);
    EXPECT_EQ(c->m_rcBox.right, 132);
    EXPECT_EQ(c->m_rcText.left, 110 + 27);  // 22 x 1.25 = 27.5, truncated
    EXPECT_TRUE(c->ContainsPoint(125, 65));
    EXPECT_FALSE(c->ContainsPoint(132, 65));
}

TEST_F(CheckBoxTest, AddingSetsTheFlagsWithoutAnEvent) {
    CGUIDialog d(5000);
    d.SetCallback(OnGUIEvent);
    CGUICheckBox* c = Box(&d, 5001, true);
    EXPECT_TRUE(c->m_bChecked);
    EXPECT_TRUE(c->m_bKeep);
    EXPECT_TRUE(c->m_bVisible);
    EXPECT_EQ(c->m_nType, 3);
    EXPECT_EQ(c->m_width, 20);
    EXPECT_EQ(d.GetCheckBox(5001), c);
    c->SetChecked(false);
    EXPECT_FALSE(c->m_bChecked);
    EXPECT_TRUE(RecordedGuiEvents().empty());
}

TEST_F(CheckBoxTest, Boxes70586And70587ShowTheirButtonWhileUnchecked) {
    CGUIDialog* window = MakeDialog(70575, 500, 500, 100, 100);
    CGUIButton* b79 = nullptr;
    CGUIButton* b80 = nullptr;
    window->AddButton(70579, 0, 0, nullptr, 0, true, &b79);
    window->AddButton(70580, 0, 0, nullptr, 0, true, &b80);
    CGUIDialog d(70581);
    CGUICheckBox* c86 = Box(&d, 70586);
    EXPECT_TRUE(c86->HandleMouse(513, 15, 15, 0, 0));
    EXPECT_FALSE(b79->m_bVisible);
    EXPECT_TRUE(b80->m_bVisible);
    c86->HandleMouse(514, 15, 15, 0, 0);
    c86->HandleMouse(513, 15, 15, 0, 0);
    EXPECT_TRUE(b79->m_bVisible);
    CGUIDialog e(70582);
    CGUICheckBox* c87 = Box(&e, 70587);
    c87->HandleMouse(513, 15, 15, 0, 0);
    EXPECT_FALSE(b80->m_bVisible);
    EXPECT_TRUE(b79->m_bVisible);
}

TEST_F(CheckBoxTest, TheFirstFiveFilterBoxesHoldTheChatAreaUntilTheRelease) {
    struct Case {
        int id;
        bool holds;
    } cases[] = {{22101, true}, {22105, true}, {22106, false}, {5001, false}};
    for (const Case& c : cases) {
        CGUIDialog d(22100);
        CGUICheckBox* box = Box(&d, c.id);
        g_bChatAreaPressed = false;
        box->HandleMouse(513, 15, 15, 0, 0);
        EXPECT_EQ(g_bChatAreaPressed, c.holds) << c.id;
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
        uint32_t expected;  // 0: nothing drawn
    } cases[] = {
        {5000, 5001, false, false, 0, kOff},  {5000, 5001, true, false, 0, kOn},
        {5000, 5001, false, true, 0, kOff},   {22000, 22002, false, true, 0, kOn},
        {22000, 22002, false, false, 0, kOff}, {5000, 70526, false, true, 0, kOn},
        {5000, 70531, true, false, 0, kOn},   {5000, 27011, false, false, 2, kThird},
        {5000, 27015, true, false, 2, kOn},   {5000, 27013, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        CGUIDialog* d = MakeDialog(c.dialog, 100, 100, 100, 100, 0x000000);
        CGUICheckBox* box = Box(d, c.id, c.checked);
        box->m_bMouseOver = c.hovered;
        g_anQuestRadioFrame[c.id >= 27011 && c.id <= 27015 ? c.id - 27011 : 0] = static_cast<int16_t>(c.stored);
        RenderFrame();
        EXPECT_EQ(Px(115, 115), c.expected ? fixture::Rgb565(c.expected) : 0) << c.dialog << " " << c.id;
        g_GUIManager.m_Dialogs.RemoveAll();
        for (int16_t& f : g_anQuestRadioFrame) f = 0;
    }
}

// The red of a drawn pixel of the fourth (near white) frame, out of 31.
int Red(uint16_t px) { return px >> 11; }

TEST_F(CheckBoxTest, FilterBoxesUseTheirAlphaAndFadeWhenChatShowIsOff) {
    CGUIDialog* d = MakeDialog(22100, 100, 100, 100, 100, 0x000000);
    CGUICheckBox* checked = nullptr;
    CGUICheckBox* unchecked = nullptr;
    jSprite* white = Sprite({{20, 20, kFourth}, {20, 20, kFourth}});
    d->AddCheckBox(22101, 10, 10, white, 0, true, true, &checked);
    d->AddCheckBox(22102, 40, 10, white, 0, true, false, &unchecked);
    CGUICheckBox* other = nullptr;
    d->AddCheckBox(5001, 70, 10, white, 0, true, false, &other);
    d->UpdateRects();
    // ChatShow on: 229 and 178 at once.
    RenderFrame();
    EXPECT_NEAR(Red(Px(115, 115)), 31 * 229 / 255, 1);
    EXPECT_NEAR(Red(Px(145, 115)), 31 * 178 / 255, 1);
    EXPECT_EQ(Red(Px(175, 115)), 31);
    // ChatShow off, the mouse over the filter bar: the chat window eases them; a checked box
    // climbs back 5 per frame.
    g_bChatShowOption = false;
    CChatWindow chat;
    g_pChatWindow = &chat;
    g_pControlMouseOver = checked;
    RenderFrame();
    EXPECT_NEAR(Red(Px(145, 115)), 31 * 178 / 255, 1);
    unchecked->SetChecked(true);
    RenderFrame();
    EXPECT_NEAR(Red(Px(145, 115)), 31 * 183 / 255, 1);
    for (int i = 0; i < 20; ++i) RenderFrame();
    EXPECT_NEAR(Red(Px(145, 115)), 31 * 229 / 255, 1);
    EXPECT_EQ(Red(Px(175, 115)), 31);  // other ids stay opaque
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
    EXPECT_TRUE(IsOptionChecked(kOptionMusicCheck));  // no option dialog
    CGUIDialog* options = MakeDialog(kOptionDialogId, 0, 0, 300, 300);
    EXPECT_TRUE(IsOptionChecked(kOptionMusicCheck));  // no such box
    Box(options, kOptionMusicCheck, false);
    Box(options, kOptionEffectCheck, true);
    EXPECT_FALSE(IsOptionChecked(kOptionMusicCheck));
    EXPECT_TRUE(IsOptionChecked(kOptionEffectCheck));
}

}  // namespace
