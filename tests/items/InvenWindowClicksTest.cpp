// The inventory window's equipment views switched by the mouse: presses and releases through
// the window layer on the built window, the statics of each view drawn or not.
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "support/GuiHarness.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/GuiHandlers2Pending.h"

namespace {

class InvenWindowClicks : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        g_InvenButtonStatePending = {};
        Sprite(u"Dialog_inven.spr", {{260, 480, 0x303030}});
        Sprite(u"Btn_Equipslot_Basic.spr", {{40, 16, 0x808080}, {40, 16, 0x909090}, {40, 16, 0xA0A0A0}});
        Sprite(u"Btn_Equipslot_Expend.spr", {{40, 16, 0x808080}, {40, 16, 0x909090}, {40, 16, 0xA0A0A0}});
        BuildCharacterDialogs();
        g_Dialog11000.SetVisible(true);
        g_Dialog11000.UpdateRects();
    }
    void TearDown() override {
        DestroyGameDialogs();
        g_InvenButtonStatePending = {};
        GuiHarness::TearDown();
    }
    void Sprite(const char16_t* file, const std::vector<fixture::SolidFrame>& frames) {
        jSprite* slot = DialogSprite(file);
        ASSERT_NE(slot, nullptr);
        FillGUISprite(static_cast<int>(slot - g_GUISprites), frames);
    }
    // A click in the middle of a control of the inventory window.
    void ClickControl(int id) {
        CGUIControl* c = g_Dialog11000.FindControl(id);
        ASSERT_NE(c, nullptr);
        ASSERT_GT(c->m_width, 0);
        Click(g_Dialog11000.m_x + c->m_x + c->m_width / 2, g_Dialog11000.m_y + c->m_y + c->m_height / 2);
        Pump();
    }
    static bool Shown(int id) {
        CGUIControl* c = g_Dialog11000.FindControl(id);
        return c && c->GetVisible();
    }
};

TEST_F(InvenWindowClicks, TheTwoViewRadiosSwitchTheEquipmentStatics) {
    g_InvenButtonStatePending.nTaehwaLevel = 5;
    ASSERT_FALSE(Shown(11074)) << "the window starts in its basic view";
    ClickControl(11084);
    EXPECT_TRUE(Shown(11074) && Shown(11081));
    EXPECT_FALSE(Shown(11008) || Shown(11020));
    EXPECT_FALSE(Shown(11085)) << "a Taehwa slot at level 5 has no button";
    ClickControl(11083);
    EXPECT_TRUE(Shown(11008) && Shown(11056));
    EXPECT_FALSE(Shown(11074));
}

}  // namespace
