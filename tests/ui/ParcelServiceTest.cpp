// The parcel service window as the NPC opens it: beside the inventory, on its send page, with
// only that page's controls shown, whichever page it was left on; its money box takes the keys
// when clicked, whatever held them before.
#include "ui/ParcelService.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GUISprites.h"
#include "platform/WinCodes.h"
#include "support/GuiHarness.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/InterfaceHelpers.h"

namespace {

class ParcelServiceTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        ParcelServicePictures();
        BuildMailDialogs();
        g_Dialog11000.SetSize(270, 450);  // the inventory as wide as a built one
    }
    void TearDown() override {
        g_Dialog11000.SetVisible(false);
        g_Dialog11000.SetSize(0, 0);
        DestroyGameDialogs();
        GuiHarness::TearDown();
    }
    // The window's pictures as solid frames, so that a click finds its tabs and buttons.
    void ParcelServicePictures() {
        const struct {
            const char16_t* file;
            int w, h, frames;
        } pictures[] = {{u"dialog_ParcelService.spr", 320, 310, 1},
                        {u"btn_ParcelServiceSendTab.spr", 64, 22, 4},
                        {u"btn_ParcelServiceRecvTab.spr", 64, 22, 4},
                        {u"btn_ParcelServicePetTab.spr", 64, 22, 4},
                        {u"btn_ParcelServiceSend.spr", 54, 22, 4},
                        {u"btn_ParcelServiceCancel.spr", 54, 22, 4},
                        {u"btn_ParcelServiceRecv.spr", 54, 22, 4},
                        {u"btn_ParcelServiceItemReset.spr", 54, 20, 4}};
        for (const auto& p : pictures) {
            jSprite* slot = DialogSprite(p.file);
            ASSERT_NE(slot, nullptr) << "no slot registers the file";
            FillGUISprite(static_cast<int>(slot - g_GUISprites),
                          std::vector<fixture::SolidFrame>(p.frames, {p.w, p.h, 0x405070}));
        }
    }
    void ClickParcelService(int id) {
        CGUIControl* c = nullptr;
        for (int i = 0; i < g_Dialog15302.GetControlCount(); ++i)
            if (g_Dialog15302.GetControlAt(i)->m_nID == id) c = g_Dialog15302.GetControlAt(i);
        ASSERT_NE(c, nullptr) << id;
        ASSERT_TRUE(c->GetVisible()) << id;
        const int x = g_Dialog15302.m_x + c->m_x + c->m_width / 2, y = g_Dialog15302.m_y + c->m_y + c->m_height / 2;
        MouseMove(x, y);
        Click(x, y);
        RenderFrame();
    }
    void TypeParcelService(const char* ascii) {
        for (const char* p = ascii; *p; ++p) plat::win::Post(m_wnd, plat::WM_CHAR, static_cast<unsigned char>(*p), 0);
        Pump();
        RenderFrame();
    }
    static std::u16string ParcelServiceText(int id) { return g_Dialog15302.GetIMEEditBox(id)->m_Buffer.m_text; }
    static bool ShownParcelService(int id) {
        for (int i = 0; i < g_Dialog15302.GetControlCount(); ++i)
            if (CGUIControl* c = g_Dialog15302.GetControlAt(i); c->m_nID == id) return c->GetVisible();
        return false;
    }
};

TEST_F(ParcelServiceTest, ItOpensOnItsSendPageWithThatPagesButtonsOnly) {
    // Fresh from the build, and left on the received list or the pet page by an earlier visit.
    for (int leftOn : {-1, 1, 2}) {
        SCOPED_TRACE(leftOn);
        if (leftOn >= 0) SetDialog15302View(leftOn);
        g_Dialog15302.SetVisible(false);
        OpenParcelService();
        ASSERT_TRUE(g_Dialog15302.IsVisible());
        EXPECT_TRUE(g_Dialog11000.IsVisible()) << "the inventory beside it";
        // On its left, top to top: the screen's right edge is the quest helper's.
        EXPECT_EQ(g_Dialog11000.m_x + g_Dialog11000.m_width, g_Dialog15302.m_x);
        EXPECT_EQ(g_Dialog11000.m_y, g_Dialog15302.m_y);
        EXPECT_TRUE(g_Dialog15302.GetRadioButton(15304)->GetChecked());
        EXPECT_FALSE(g_Dialog15302.GetRadioButton(15312)->GetChecked());
        // Send, cancel and the form's reset; the item slot, the money box and the recipient.
        for (int id : {15310, 15311, 15328, 15305, 15306, 15307, 15309}) EXPECT_TRUE(ShownParcelService(id)) << id;
        // Not the received list's take and discard buttons (take would lie over send), nor its
        // twelve slots, nor the pet page's slot and recipient list.
        for (int id : {15327, 15334, 15313, 15324, 15325, 15326, 15329, 15331, 15333}) EXPECT_FALSE(ShownParcelService(id)) << id;
        EXPECT_EQ(g_nDialog15302View, 0);
    }
}

TEST_F(ParcelServiceTest, TheMoneyBoxTakesTheKeysWhenClickedAfterClearOrAPickedParcel) {
    OpenParcelService();
    RenderFrame();
    // The form filled, then cleared: a click on the money box gives it the keys again.
    ClickParcelService(15307);
    TypeParcelService("5");
    ClickParcelService(15309);
    TypeParcelService("Wren");
    ASSERT_EQ(ParcelServiceText(15307), u"5");
    ASSERT_EQ(ParcelServiceText(15309), u"Wren");
    ClickParcelService(15328);
    EXPECT_EQ(ParcelServiceText(15307), u"");
    EXPECT_EQ(ParcelServiceText(15309), u"");
    // A window opening over the parcel window meanwhile takes the focus from the topmost
    // dialog; the next click on the box still gives it the keys.
    ClickParcelService(15307);
    g_Dialog15302.OnFocusOut();
    ClickParcelService(15307);
    TypeParcelService("100");
    EXPECT_EQ(ParcelServiceText(15307), u"100") << "typed after Clear";
    EXPECT_EQ(ParcelServiceText(15309), u"");
    // A parcel of the received list picked, then back on the send page.
    ClickParcelService(15312);
    ClickParcelService(15313);
    ClickParcelService(15304);
    ClickParcelService(15307);
    g_Dialog15302.OnFocusOut();
    ClickParcelService(15307);
    TypeParcelService("42");
    EXPECT_EQ(ParcelServiceText(15307), u"42") << "typed after a pick";
}

}  // namespace
