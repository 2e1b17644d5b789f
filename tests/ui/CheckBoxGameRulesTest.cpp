// Check boxes with the game's rules: the riding refusal and the chat filter boxes' fade in the
// back buffer.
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
#include "support/GuiGameSetUp.h"

namespace {

constexpr uint32_t kOff = 0x0000F8, kOn = 0x00F800, kThird = 0xF80000, kFourth = 0xF8F8F8;

class CheckBoxTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        fixture::GuiHarness::SetUp();
        fixture::ResetMessageBox();
        m_player.m_bRiding = false;
        g_pMyPlayer = &m_player;
        g_bMixtureRunning = false;
        g_bChatShow = true;
    }
    void TearDown() override {
        g_pMyPlayer = nullptr;
        g_pChatWindow = nullptr;
        g_pControlMouseOver = nullptr;
        g_bMixtureRunning = false;
        g_bChatShow = true;
        for (int16_t& f : g_asStoreTabPicture) f = 0;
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
        for (const fixture::GuiEventRecord& r : fixture::DispatchedGuiEvents()) n += r.event == event;
        return n;
    }
    jObject_MyPlayer m_player;
};

TEST_F(CheckBoxTest, WhileRidingTheLockedBoxesRefuseAndSwallowEveryMessage) {
    struct Case {
        int id;
        bool locked;
    } cases[] = {{11028, true}, {11034, true}, {11071, true}, {17049, true}, {17050, true}, {11035, false}, {17048, false}};
    for (const Case& c : cases) {
        CGUIDialog d(5000);
        CGUICheckBox* box = Box(&d, c.id);
        fixture::ResetMessageBox();
        fixture::ForgetDispatchedGuiEvents();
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
    g_bChatShow = false;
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


}  // namespace
