// The small windows of the state: the level-up event window's reward marks drawn into the back
// buffer with its buttons and level, and window 24000 built each time it is shown.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>

#include "core/FrameRate.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "media/DisplayTestDevice.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "objects/jObject_MyPlayer.h"
#include "support/MotionWriter.h"
#include "ui/ItemProcessWindow.h"

namespace {


// Fixture for windows drawn or built without a network session. It gives each test a fresh
// MyInfoState and a small mark sprite, and clears the global window and reward state both before
// and after, because the drawing code reads those globals directly.
class ProcessWindows : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // A global rate, set for these tests only; TearDown puts it back to 0.
        g_nRenFps = 60;
        MediaFile file(fixture::SimpleSprite(1, 0xFFFF, 4, 4), u"mark.spr");
        ASSERT_TRUE(m_mark.Read(file, true));
        s = std::make_unique<MyInfoState>();
        g_ItemProcessWindow = {};
        for (uint8_t& v : g_abyLevelUpEventState) v = 0;
    }
    void TearDown() override {
        g_GUIManager.m_Dialogs.RemoveAll();
        g_pMyPlayer = nullptr;
        for (uint8_t& v : g_abyLevelUpEventState) v = 0;
        g_ItemProcessWindow = {};
        s.reset();
        g_nRenFps = 0;
        DisplayTest::TearDown();
    }
    jSprite m_mark;
    std::unique_ptr<MyInfoState> s;
};

TEST_F(ProcessWindows, ATakenRewardDrawsItsMarkAndHidesItsButton) {
    CGUIDialog w(73001);
    for (int i = 0; i < 10; ++i) w.AddButton(73925 + i, 0, 0, nullptr, 0, true);
    w.AddStatic(73935, 0, 0, nullptr, 0, true);
    g_GUIManager.m_Dialogs.Add(&w);
    g_ItemProcessWindow.pLevelUpMarkSprite = &m_mark;
    // Reward 6 sits at (255 + 110, 420) from the window's origin.
    w.SetLocation(-340, -400);
    // The three states differ in both outputs: 2 draws the mark and hides the button, 1 shows the
    // button without a mark, and 0, which the other rewards keep, gives neither.
    g_abyLevelUpEventState[6] = 2;
    g_abyLevelUpEventState[7] = 1;
    s->m_byLevel = 37;
    // 365 - 340 = 25 and 420 - 400 = 20. The mark is 4 x 4 and the box includes its last pixels,
    // so it ends at 28 and 23.
    EXPECT_EQ(Drawn([&] { s->DrawLevelUpEventMarks(); }), (std::array<int, 4>{25, 20, 28, 23}));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w.GetButton(73925 + i)->GetVisible(), i == 7) << i;
    EXPECT_EQ(std::u16string(w.GetStatic(73935)->GetText()), u"37");
    // State 1 or 0 draws no mark.
    g_abyLevelUpEventState[6] = 1;
    EXPECT_EQ(Drawn([&] { s->DrawLevelUpEventMarks(); })[0], -1);
    // Button 73925 + 6 was hidden by the first draw; it returns because visibility is set again
    // from the state on each draw.
    EXPECT_TRUE(w.GetButton(73931)->GetVisible());
}

TEST_F(ProcessWindows, Window24000IsBuiltEachTimeItIsShown) {
    CGUIDialog w(24000);
    w.AddButton(24090, 0, 0, nullptr, 0, false);  // a temporary control of an earlier showing
    g_GUIManager.m_Dialogs.Add(&w);
    s->ToggleSelectWindow();
    ASSERT_TRUE(w.IsVisible());
    EXPECT_EQ(g_ItemProcessWindow.bySelectWindowOpen, 1);
    EXPECT_EQ(w.FindControl(24090), nullptr);
    EXPECT_EQ(w.m_x, 300);
    EXPECT_EQ(w.m_y, 150);
    // The four buttons stand 33 apart, starting at 8.
    constexpr int kX[4] = {8, 41, 74, 107};
    for (int i = 0; i < 4; ++i) {
        CGUIRadioButton* r = w.GetRadioButton(24001 + i);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->m_nButtonGroup, 6);
        EXPECT_EQ(r->GetX(), kX[i]);
        EXPECT_EQ(r->GetY(), 28);
        // Only the first of the group starts checked.
        EXPECT_EQ(r->GetChecked(), i == 0);
    }
    CGUIStatic* text = w.GetStatic(24006);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetX(), 81);
    EXPECT_EQ(text->GetY(), 417);
    EXPECT_EQ(text->m_width, 93);
    EXPECT_EQ(text->m_height, 13);
    s->ToggleSelectWindow();
    EXPECT_FALSE(w.IsVisible());
    // Shown again: built anew, once.
    s->ToggleSelectWindow();
    int radios = 0;
    // Counts over all controls, since a lookup by id would return one button even if the second
    // showing had added a duplicate.
    for (int i = 0; i < w.GetControlCount(); ++i) radios += w.GetControlAt(i)->GetID() == 24001 ? 1 : 0;
    EXPECT_EQ(radios, 1);
}

TEST_F(ProcessWindows, TheStateSignIsDrawnAboveTheLocalPlayer) {
    jSprite sign;
    MediaFile file(fixture::SimpleSprite(19, 0xFFFF, 4, 4), u"sign.spr");
    ASSERT_TRUE(sign.Read(file, true));
    g_ItemProcessWindow.pSignSprite = &sign;
    g_ItemProcessWindow.pSignNumberSprite = &sign;
    auto me = std::make_unique<jObject_MyPlayer>();
    // With a = 140 and b = 360 the first three frames start at (10, 10), (15, 15) and (22, 50).
    // The last one ends at (25, 53), which gives the box expected below.
    me->SetPos(140, 360);
    g_pMyPlayer = me.get();
    s->m_nField206 = 3;
    EXPECT_EQ(Drawn([&] { s->DrawStateSign(); })[0], -1) << "nothing while the sign is off";
    s->m_byField208 = 1;
    // Frames 0, 1 and n + 2 at (a - 130, b - 350), (a - 125, b - 345), (a - 118, b - 310); the
    // number at a - 30 is off the screen.
    EXPECT_EQ(Drawn([&] { s->DrawStateSign(); }), (std::array<int, 4>{10, 10, 25, 53}));
    // Number 11 stands further left, at a - 55.
    s->m_nField206 = 11;
    // 140 - 55 = 85, so the number is now on the screen and its 4 pixels stretch the box to 88;
    // for number 3 it stood at 110.
    EXPECT_EQ(Drawn([&] { s->DrawStateSign(); }), (std::array<int, 4>{10, 10, 88, 53}));
    // The sign is still switched on, so only the missing player can suppress it. This also drops
    // the global pointer before me is destroyed.
    g_pMyPlayer = nullptr;
    EXPECT_EQ(Drawn([&] { s->DrawStateSign(); })[0], -1) << "no local player, no sign";
}

}  // namespace
