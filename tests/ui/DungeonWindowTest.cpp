// The instance-dungeon window: buttons stacked by group, the table error that ends the build,
// the two item slots, and a rebuild.
#include "ui/DungeonWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "platform/MessageBox.h"
#include "support/FixtureDir.h"
#include "support/InterfaceTables.h"
#include "tables/TblClasses.h"

namespace {

// Writes a small record table into the test's working folder, lets BuildDungeonWindow read it, and
// checks the controls that appear on the shared dialog g_Dialog37899. The dialog, the GUI
// manager's dialog list and the loaded table are globals, so whatever a build leaves there would
// reach the next test; TearDown takes all three back. A test calls Table first and builds
// afterwards, since Table also drops the table loaded earlier.
class DungeonWindowTest : public fixture::UiFixture {
protected:
    void TearDown() override {
        g_Dialog37899.RemoveAllControls();
        // Runs from the end because Remove shifts the later entries down; counting upwards would
        // step over the entry after a removed one.
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs[i] == &g_Dialog37899) g_GUIManager.m_Dialogs.Remove(i);
        delete g_pIndunUiInfo;
        g_pIndunUiInfo = nullptr;
        UiFixture::TearDown();
    }
    void Table(const std::vector<fixture::IndunUiRow>& rows) {
        fixture::WriteAll(m_cwd.Path() / "zKorea" / "Chart" / "tb_IndunUiInfo.tbl", fixture::IndunUiTable(rows));
        // With the old table still loaded, a build could work from its rows instead of the file
        // just written.
        delete g_pIndunUiInfo;
        g_pIndunUiInfo = nullptr;
    }
    static int Y(int control) {
        CGUIButton* b = g_Dialog37899.GetButton(control);
        // -1 stands for a missing button, so a position check fails plainly instead of reading
        // through null.
        return b ? b->m_y : -1;
    }
};

// The fifth record of group 1 starts again at the top: 63, 133, 203, 273, then 63. Record 41006
// has 0 in its third value, so its 9 neither stacks it nor counts as a jump. The step from 1 to 3
// for 41007 is accepted.
TEST_F(DungeonWindowTest, GroupedRecordsStackInFoursAndUngroupedSitAtTheTop) {
    Table({{1, 41001, 1, 1, "btn_ok.spr"}, {2, 41002, 1, 1, "btn_ok.spr"}, {3, 41003, 1, 1, "btn_ok.spr"},
           {4, 41004, 1, 1, "btn_ok.spr"}, {5, 41005, 1, 1, "btn_ok.spr"}, {6, 41006, 0, 9, "btn_ok.spr"},
           {7, 41007, 1, 3, "btn_ok.spr"}});
    BuildDungeonWindow();
    const struct {
        int control, y;
    } cases[] = {{41001, 63}, {41002, 133}, {41003, 203}, {41004, 273}, {41005, 63}, {41006, 63}, {41007, 63}};
    for (const auto& c : cases) {
        EXPECT_EQ(Y(c.control), c.y) << c.control;
        EXPECT_EQ(g_Dialog37899.GetButton(c.control)->m_x, 22);
        EXPECT_FALSE(g_Dialog37899.GetButton(c.control)->m_bKeep);
    }
    EXPECT_EQ(DungeonPictureCount(), 7u);
    ASSERT_NE(g_Dialog37899.GetSlot(37915), nullptr);
    EXPECT_EQ(g_Dialog37899.GetSlot(37915)->m_x, 435);
    EXPECT_EQ(g_Dialog37899.GetSlot(37916)->m_x, 483);
    EXPECT_EQ(g_Dialog37899.GetSlot(37916)->m_width, 34);
    EXPECT_TRUE(plat::dialog::Records().empty());
}

// From 1 to 5 is a jump of 4, one more than the largest allowed.
TEST_F(DungeonWindowTest, AGroupJumpOverThreeEndsTheBuildButTheItemSlotsStay) {
    Table({{1, 41001, 1, 1, "btn_ok.spr"}, {2, 41002, 1, 5, "btn_ok.spr"}, {3, 41003, 1, 5, "btn_ok.spr"}});
    BuildDungeonWindow();
    EXPECT_EQ(Y(41001), 63);
    EXPECT_EQ(g_Dialog37899.GetButton(41002), nullptr);
    EXPECT_EQ(g_Dialog37899.GetButton(41003), nullptr) << "nothing after the error";
    EXPECT_EQ(Boxes(u"Hell TableError", u"Error"), 1);
    EXPECT_EQ(DungeonPictureCount(), 3u) << "one picture object per record, made before the build";
    EXPECT_NE(g_Dialog37899.GetSlot(37915), nullptr);
    EXPECT_NE(g_Dialog37899.GetSlot(37916), nullptr);
}

TEST_F(DungeonWindowTest, AMissingPictureLeavesItsButtonOutAndASecondCallRebuilds) {
    Table({{1, 41001, 0, 0, "no_such.spr"}, {2, 41002, 0, 0, "btn_ok.spr"}});
    BuildDungeonWindow();
    EXPECT_EQ(g_Dialog37899.GetButton(41001), nullptr);
    EXPECT_NE(g_Dialog37899.GetButton(41002), nullptr);
    EXPECT_EQ(Boxes(u"_HELLUI_ LoadFail", u"Error"), 1);
    const int controls = g_Dialog37899.GetControlCount();
    BuildDungeonWindow();
    EXPECT_EQ(g_Dialog37899.GetControlCount(), controls) << "the buttons are replaced, not added again";
    EXPECT_EQ(DungeonPictureCount(), 2u);
    // Pictures count from 0, so 1 is the second record's. A button left over from the first build
    // would still hold the earlier object.
    EXPECT_EQ(g_Dialog37899.GetButton(41002)->m_pSprite, DungeonPicture(1)) << "the button shows the new picture";
    EXPECT_GT(DungeonPicture(1)->GetFrameCount(), 0);
    int registered = 0;
    // Counts the entries rather than looking for one, so a second registration by the rebuild
    // would show as 2.
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i) registered += g_GUIManager.m_Dialogs[i] == &g_Dialog37899;
    EXPECT_EQ(registered, 1);
}

}  // namespace
