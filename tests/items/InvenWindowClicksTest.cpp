// The inventory window's equipment views switched by the mouse: presses and releases through
// the window layer on the built window, the statics of each view drawn or not.
#include <vector>

#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "support/GuiHarness.h"
#include "media/misc/CSystemMsg.h"
#include "support/ScopedTextTables.h"
#include "ui/CommonUI.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/StaticRenderInven.h"
#include "ui/events/items/InvenButtons.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

// Presses the mouse at screen positions on built windows, so the hit test and the window layer
// take part as well as the handlers. That needs controls with a real size, hence the sprites
// filled in SetUp before the dialogs are built, and rectangles updated once the window is shown.
// ClickControl turns a control id into a position and pumps the messages; Shown then reads the
// result.
class InvenWindowClicks : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        g_TaehwaState = TaehwaState();
        for (uint8_t& b : CInvenWindow::s_abSortBusy) b = 0;
        for (uint8_t& b : CInvenWindow::s_abSideListBusy) b = 0;
        CInvenWindow::s_bActionBusy = CInvenWindow::s_bSortBlocked = 0;
        FillDialogSprite(u"Dialog_inven.spr", {{260, 480, 0x303030}});
        FillDialogSprite(u"Btn_Equipslot_Basic.spr", {{40, 16, 0x808080}, {40, 16, 0x909090}, {40, 16, 0xA0A0A0}});
        FillDialogSprite(u"Btn_Equipslot_Expend.spr", {{40, 16, 0x808080}, {40, 16, 0x909090}, {40, 16, 0xA0A0A0}});
        BuildCharacterDialogs();
        g_Dialog11000.SetVisible(true);
        g_Dialog11000.UpdateRects();
    }
    void TearDown() override {
        // The input box a test registered goes with its controls and its sprite.
        CGUIDialog& box = g_InputBoxDialog2;
        // Walks backwards because a removal shifts the entries after it.
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs[i] == &box) g_GUIManager.m_Dialogs.Remove(i);
        box.RemoveAllControls();
        // The box is global and outlives the test, so it must not keep a pointer to the test's
        // sprite.
        box.m_pBackgroundSprite = nullptr;
        box.SetVisible(false);
        g_SystemMsg = CSystemMsg();
        DestroyGameDialogs();
        g_TaehwaState = TaehwaState();
        for (uint8_t& b : CInvenWindow::s_abSortBusy) b = 0;
        for (uint8_t& b : CInvenWindow::s_abSideListBusy) b = 0;
        CInvenWindow::s_bActionBusy = CInvenWindow::s_bSortBlocked = 0;
        GuiHarness::TearDown();
    }
    void FillDialogSprite(const char16_t* file, const std::vector<fixture::SolidFrame>& frames) {
        jSprite* slot = DialogSprite(file);
        ASSERT_NE(slot, nullptr);
        // The index is the slot's distance from the start of g_GUISprites, so DialogSprite must
        // return a pointer into that array.
        FillGUISprite(static_cast<int>(slot - g_GUISprites), frames);
    }
    // A click in the middle of a control of the inventory window.
    void ClickControl(int id) {
        CGUIControl* c = g_Dialog11000.FindControl(id);
        ASSERT_NE(c, nullptr);
        // A control without a width has no middle to hit; stopping here names the cause before a
        // later check fails.
        ASSERT_GT(c->m_width, 0);
        // Control positions are relative to the dialog: one at x 10 and 40 wide, in a dialog at x
        // 100, is clicked at 130.
        Click(g_Dialog11000.m_x + c->m_x + c->m_width / 2, g_Dialog11000.m_y + c->m_y + c->m_height / 2);
        Pump();
    }
    // An id that doesn't exist also counts as not shown.
    static bool Shown(int id) {
        CGUIControl* c = g_Dialog11000.FindControl(id);
        return c && c->GetVisible();
    }
};

TEST_F(InvenWindowClicks, TheTwoViewRadiosSwitchTheEquipmentStatics) {
    // Stage 5 hides button 11085 even in the view that otherwise has it.
    g_TaehwaState.nStage = 5;
    ASSERT_FALSE(Shown(11074)) << "the window starts in its basic view";
    ClickControl(11084);
    EXPECT_TRUE(Shown(11074) && Shown(11081));
    EXPECT_FALSE(Shown(11008) || Shown(11020));
    EXPECT_FALSE(Shown(11085)) << "a Taehwa slot at level 5 has no button";
    ClickControl(11083);
    EXPECT_TRUE(Shown(11008) && Shown(11056));
    EXPECT_FALSE(Shown(11074));
}

// The input box of the shared interface at (300, 300), its OK pressed with the mouse.
TEST_F(InvenWindowClicks, TheInputBoxsOkAnswersWhenClicked) {
    fixture::ScopedTextTables texts{{{1042045, "Digits only."}}, {}};
    CGUIDialog& box = g_InputBoxDialog2;
    box.RemoveAllControls();
    box.m_nID = 33000;
    box.SetCallback(OnGUIEvent);
    box.m_pBackgroundSprite = Sprite({{260, 100, 0x202040}});
    box.SetSize(260, 100);
    box.SetLocation(300, 300);
    // Frames of 36 by 18 give the buttons their clickable area.
    jSprite* button = Sprite({{36, 18, 0x8080FF}, {36, 18, 0x9090FF}, {36, 18, 0xA0A0FF}});
    box.AddIMEEditBox(33002, nullptr, 4, 36, 22, 40, 62, 13, true);
    box.AddButton(33003, 107, 59, button, 0, true);
    box.AddButton(33004, 149, 59, button, 0, true);
    box.SetVisible(true);
    box.UpdateRects();
    // The manager routes mouse input to registered dialogs, so the box must be added; TearDown
    // takes it out again.
    g_GUIManager.m_Dialogs.Add(&box);
    box.GetButton(33003)->m_nKeptValue = 13;
    box.GetIMEEditBox(33002)->m_Buffer.SetText(u"x100", 4);
    g_SystemMsg = CSystemMsg();
    // The middle of OK: 300 + 107 + 18 = 425 across and 300 + 59 + 9 = 368 down.
    Click(300 + 107 + 18, 300 + 59 + 9);
    Pump();
    // The newest line sits at the last index, and its text may be null when nothing was written.
    const char16_t* line = g_SystemMsg.GetText(CSystemMsg::kLines - 1);
    EXPECT_EQ(std::u16string(line ? line : u""), u"Digits only.");
    EXPECT_FALSE(box.IsVisible());
    EXPECT_EQ(box.GetButton(33003)->m_nKeptValue, 0);
}

}  // namespace
