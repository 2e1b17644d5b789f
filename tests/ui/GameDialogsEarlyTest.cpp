// The first tables of the build and the community and messenger windows: their place in the
// dialog list, frames and sizes of shared backgrounds, placements against other dialogs,
// checked and selected states, overlapping controls and where the keyboard focus ends.
#include <gtest/gtest.h>

#include <vector>

#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GUISprites.h"
#include "gui/MessageBox.h"
#include "support/GuiHarness.h"
#include "support/ScopedDungeonTable.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/events/features/GuildBenefits.h"

namespace {

using fixture::GuiHarness;
using fixture::SolidFrame;

// Runs the real dialog build against sprites of known size and reads the finished dialogs. Sprites
// have to be filled in before BuildGameDialogs, because the build takes sizes and positions from
// them. Tests that fill none are concerned with order, state or focus only.
class GameDialogsEarly : public GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        // Some dialogs are centred by the size of the message box, so it gets a known one before
        // the build.
        g_MessageBoxDialog.SetSize(280, 120);
        // -1 is no tab the build would leave behind, so finding 0 later proves that the build
        // chose it.
        g_nGuildBenefitsTab = -1;
    }
    void TearDown() override {
        // The dialogs are destroyed before the harness is taken down, and the globals changed in
        // SetUp are put back after that.
        DestroyGameDialogs();
        g_MessageBoxDialog.SetSize(0, 0);
        g_nGuildBenefitsTab = 0;
        GuiHarness::TearDown();
    }
    // Finds the slot registered for the file and fills it with plain frames. The ASSERT leaves
    // only this helper, not the calling test, but it keeps a null slot out of the pointer
    // subtraction that yields the sprite index.
    void Sprite(const char16_t* file, const std::vector<SolidFrame>& frames) {
        jSprite* slot = DialogSprite(file);
        ASSERT_NE(slot, nullptr) << "no slot registers the file";
        FillGUISprite(static_cast<int>(slot - g_GUISprites), frames);
    }
    static std::vector<int> DialogIds() {
        std::vector<int> ids;
        for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i) ids.push_back(g_GUIManager.m_Dialogs[i]->m_nID);
        return ids;
    }
    // Gives the first place of the id, or -1 when it is not in the list.
    static int IndexOf(const std::vector<int>& ids, int id) {
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) return static_cast<int>(i);
        return -1;
    }
    // A missing control is recorded as a failure but still returned as null, so callers that go on
    // to use the pointer need their own check.
    static CGUIControl* C(CGUIDialog& d, int id, int type) {
        CGUIControl* c = d.GetControl(id, type);
        EXPECT_NE(c, nullptr) << d.m_nID << "/" << id;
        return c;
    }
    // A missing radio button reads as unchecked. EXPECT_FALSE(Checked(...)) cannot hide that,
    // since C has already recorded the failure.
    static bool Checked(CGUIDialog& d, int id) {
        auto* r = static_cast<CGUIRadioButton*>(C(d, id, GUI_CONTROL_RADIOBUTTON));
        return r && r->GetChecked();
    }
    fixture::ScopedDungeonTable m_dungeonTable;
};

TEST_F(GameDialogsEarly, TheFirstTablesOpenTheDialogListInBuildingOrder) {
    BuildGameDialogs();
    const std::vector<int> ids = DialogIds();
    const std::vector<int> first = {15302, 33005, 70909, 70642, 70635, 24337, 24321, 24317, 37801, 37792,
                                    29297, 37780, 37770, 70575, 71070, 70576, 70593, 30012, 24305, 70513,
                                    71356, 29501, 50301, 50201, 49218, 35400, 50005, 35200, 29100};
    // The size is asserted first because the next line copies that many ids from the front of the
    // list.
    ASSERT_GE(ids.size(), first.size());
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + static_cast<long>(first.size())), first);

    // The event, chat-room and guild tables and the messenger windows follow the skill window.
    const int community[] = {12000, 24100, 24201, 71542, 71519, 71543, 71490, 14714, 71151, 71164, 71173, 71322,
                             800100, 71300, 71569, 71580, 71585, 71418, 37579, 14454, 14486, 14461, 14464,
                             14468, 14435, 14476, 14000};
    // Each id must come directly after the one before it. Their place in the whole list is left
    // open, so dialogs added in front of the group do not break this test, while one put inside it
    // does.
    for (size_t i = 1; i < std::size(community); ++i)
        EXPECT_EQ(IndexOf(ids, community[i]), IndexOf(ids, community[i - 1]) + 1) << community[i];
    for (int id : {15302, 33005, 30012, 50301, 50201, 49218, 71490, 71300, 800100})
        EXPECT_FALSE(g_GUIManager.m_Dialogs[IndexOf(ids, id)]->IsVisible()) << id;
}

TEST_F(GameDialogsEarly, SharedMessageBackgroundKeepsEachDialogsFrameAndSize) {
    // Four frames: frame 1 gives 33005 its size, and there is no frame 5 for 70593.
    Sprite(u"Dialog_Message.spr", {{200, 80, 0x101010}, {240, 90, 0x202020}, {100, 50, 0x303030}, {260, 95, 0x404040}});
    BuildGameDialogs();
    // The frame shown and the frame that gives the size differ: 33005 shows frame 3, which is 260
    // x 95, but takes its 240 x 90 from frame 1.
    EXPECT_EQ(g_Dialog33005.m_nBackgroundFrame, 3);
    EXPECT_EQ(g_Dialog33005.m_width, 240);
    EXPECT_EQ(g_Dialog33005.m_height, 90);
    EXPECT_EQ(g_Dialog33005.m_x, 350);
    EXPECT_EQ(g_Dialog33005.m_y, 300);
    // The sheet holds frames 0 to 3 only. The dialog keeps the frame number 5 it asked for, but
    // gets no size from it.
    EXPECT_EQ(g_Dialog70593.m_nBackgroundFrame, 5);
    EXPECT_EQ(g_Dialog70593.m_width, 0) << "five frames or fewer: no size";
    EXPECT_EQ(g_Dialog70593.m_height, 0);
    for (CGUIDialog* d : {&g_Dialog71543, &g_Dialog71418, &g_Dialog71569}) {
        EXPECT_EQ(d->m_nBackgroundFrame, 1) << d->m_nID;
        EXPECT_EQ(d->m_width, 240) << d->m_nID;
    }
    EXPECT_EQ(g_Dialog71418.m_x, 568);
    EXPECT_EQ(g_Dialog71418.m_y, 396);
}

TEST_F(GameDialogsEarly, PlacementsFollowOtherDialogsAndLeaveUnplacedOnesEmpty) {
    Sprite(u"Dialog_GuildMessenger.spr", {{460, 360, 0x202020}});
    Sprite(u"Dialog_GuildBenefits.spr", {{450, 470, 0x303030}});
    Sprite(u"dialog_ChangeRatio.spr", {{300, 120, 0x303030}});
    Sprite(u"Dialog_Cash_SanginShout.spr", {{400, 300, 0x303030}});
    Sprite(u"dialog_Shout_ItemSlot.spr", {{90, 60, 0x303030}});
    BuildGameDialogs();
    // 460 is the width given to the messenger background above, so the benefits window starts
    // exactly where the messenger ends.
    EXPECT_EQ(g_Dialog71151.m_x, g_Dialog14714.m_x + 460) << "right of the centred messenger";
    EXPECT_EQ(g_Dialog71151.m_y, g_Dialog14714.m_y);
    EXPECT_EQ(g_Dialog71580.m_height, 120 + 83);
    // Centred by the message box's size (280 x 120), not by its own.
    EXPECT_EQ(g_Dialog24305.m_x, 1024 / 2 - 140);
    EXPECT_EQ(g_Dialog24305.m_y, 768 / 2 - 60);
    for (CGUIDialog* d : {&g_Dialog70513, &g_Dialog71356}) {
        EXPECT_EQ(d->m_x, 0);
        EXPECT_EQ(d->m_y, 0);
        EXPECT_EQ(d->m_rcBoundingBox.right - d->m_rcBoundingBox.left, 0) << "no mouse reaches it";
    }
}

TEST_F(GameDialogsEarly, ChoicesTabsAndCombosStartAsTheTablesSay) {
    Sprite(u"btn_block_ok.spr", {{60, 20, 0x808080}});
    BuildGameDialogs();
    // Both windows follow the same pattern: the first radio button is checked, the second is not,
    // and the list holds two entries.
    for (auto [d, radio, second, list] : {std::tuple{&g_Dialog29297, 29302, 29303, 29298},
                                          std::tuple{&g_Dialog29501, 29506, 29507, 29502}}) {
        EXPECT_TRUE(Checked(*d, radio));
        EXPECT_FALSE(Checked(*d, second));
        auto* l = static_cast<CGUIListControl*>(C(*d, list, GUI_CONTROL_LISTCONTROL));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->GetSize(), 2);
    }
    EXPECT_TRUE(static_cast<CGUIListControl*>(g_Dialog29297.GetControl(29298, GUI_CONTROL_LISTCONTROL))->GetItem(0)->bSelected);

    auto* combo = static_cast<CGUIComboBox*>(C(g_Dialog71490, 71491, GUI_CONTROL_COMBOBOX));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetNumItems(), 5);
    EXPECT_EQ(combo->m_nSelected, 0);
    EXPECT_FALSE(combo->m_bVisible);

    // The later of two buttons on one place is hit first.
    g_Dialog71300.SetVisible(true);
    // The dialog's own position is added to the offset, so the test holds wherever the window is
    // placed.
    CGUIControl* hit = g_Dialog71300.GetControlAtPoint(g_Dialog71300.m_x + 170, g_Dialog71300.m_y + 350);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->m_nID, 71417);

    // The benefits window starts on its donation tab.
    EXPECT_EQ(g_nGuildBenefitsTab, 0);
    EXPECT_TRUE(Checked(g_Dialog71151, 71155));
    // The visible controls have to agree with the checked tab: the button and the list of the
    // donation tab show, and the text 71180 stays hidden.
    EXPECT_TRUE(C(g_Dialog71151, 71160, GUI_CONTROL_BUTTON)->m_bVisible);
    EXPECT_TRUE(C(g_Dialog71151, 71161, GUI_CONTROL_LISTCONTROL)->m_bVisible);
    EXPECT_FALSE(C(g_Dialog71151, 71180, GUI_CONTROL_STATIC)->m_bVisible);
    // The parcel window's pet tab starts hidden while the send tab is checked.
    EXPECT_TRUE(Checked(g_Dialog15302, 15304));
    EXPECT_FALSE(C(g_Dialog15302, 15333, GUI_CONTROL_COMBOBOX)->m_bVisible);
}

TEST_F(GameDialogsEarly, TheFocusEndsInTheNoticeInput) {
    BuildGameDialogs();
    CGUIControl* notice = C(g_Dialog30012, 30015, GUI_CONTROL_EDITBOX);
    ASSERT_NE(notice, nullptr);
    // The global pointer and the control's own flag are both checked, since the two are stored
    // separately and have to agree.
    EXPECT_EQ(g_pControlFocus, notice);
    EXPECT_TRUE(notice->m_bHasFocus);
    // Dialogs 15302 and 37770 are built before 30012. Their edit boxes must have given up their
    // own flag when the focus moved on, or several inputs would count as focused at once.
    EXPECT_FALSE(C(g_Dialog15302, 15309, GUI_CONTROL_EDITBOX)->m_bHasFocus) << "it had its OnFocusOut";
    EXPECT_FALSE(C(g_Dialog37770, 37771, GUI_CONTROL_EDITBOX)->m_bHasFocus) << "it had its OnFocusOut";
}

}  // namespace
