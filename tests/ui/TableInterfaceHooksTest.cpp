// The table classes' interface rules (the dungeon window's grouped buttons, the disused-item
// notice) as the interface registers them.
#include <gtest/gtest.h>

#include "core/MapNumbers.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "support/InterfaceTables.h"
#include "support/MessageBoxProbe.h"
#include "support/SampleTables.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "tables/TblTestEnv.h"
#include "ui/DungeonWindow.h"
#include "ui/UiTableHooks.h"

using fixture::TblColumn;
using fixture::TblWriter;

namespace {

class TableInterfaceHooksTest : public TblTest {
protected:
    void TearDown() override {
        fixture::ResetMessageBox();
        // IsDisused is tested against these two globals, so a value left behind would carry into
        // later tests.
        g_nTheme = g_nStage = 0;
        TblTest::TearDown();
    }
    // Builds a table file from column descriptions and rows; the cells of a row must follow the
    // order of the columns.
    void Table(const std::string& file, const std::vector<TblColumn>& cols, const std::vector<std::vector<fixture::TblCell>>& rows) {
        TblWriter w(cols);
        for (const auto& r : rows) w.Row(r);
        Write(file, w.Bytes());
    }
};

}  // namespace

TEST_F(TableInterfaceHooksTest, IndunButtons) {
    // Apart from their ids, rows 1 and 2 differ only in the third value, so that value decides
    // which button is hidden. Row 3 has it set too, but its control is a static.
    Write("tb_IndunUiInfo.tbl",
          fixture::IndunUiTable({{1, 41001, 1, 0, "pic"}, {2, 41002, 0, 0, "pic"}, {3, 41003, 1, 0, "pic"}}));
    RegisterUiTableHooks();  // the window's buttons are the interface's
    IndunUiInfo t;
    ASSERT_NE(t.FindByControl(41002), nullptr);
    int id = t.FindByControl(41002)->nID;
    EXPECT_EQ(id, 2);
    // The search goes by control id: 1 is a row's own id and finds nothing.
    EXPECT_EQ(t.FindByControl(1), nullptr);
    CGUIButton *a = nullptr, *b = nullptr;
    CGUIStatic* c = nullptr;
    g_Dialog37899.AddButton(41001, 0, 0, nullptr, 0, true, &a);
    g_Dialog37899.AddButton(41002, 0, 0, nullptr, 0, true, &b);
    g_Dialog37899.AddStatic(41003, 0, 0, nullptr, 0, true, &c);
    t.HideGroupedButtons();
    EXPECT_FALSE(a->m_bVisible);
    EXPECT_TRUE(b->m_bVisible);
    EXPECT_TRUE(c->m_bVisible);  // not a button
    // The dialog is a global, so its controls would otherwise stay for the tests that follow. The
    // three local pointers must not be used after this.
    g_Dialog37899.RemoveAllControls();
}

TEST_F(TableInterfaceHooksTest, DisusedItems) {
    std::vector<TblColumn> cols = {{5, "nID"}, {1, "kind"}, {3, "t0"}, {3, "t1"}, {3, "s0"}, {3, "s1"}, {5, "item"}, {5, "low"}};
    // t0 to t1 is the theme range and s0 to s1 the stage range, ends included. In a kind 4 row a
    // low other than 0 makes an item range: low 100 and item 199 cover item 150. With low 0 only
    // the item itself matches, as 400 does. Row 3999 would cover item 300 at theme 11, stage 2,
    // yet has no effect.
    Table("tb_DisUse.tbl", cols,
          {{int64_t{4500}, int64_t{4}, int64_t{10}, int64_t{12}, int64_t{1}, int64_t{3}, int64_t{199}, int64_t{100}},
           {int64_t{3999}, int64_t{4}, int64_t{0}, int64_t{99}, int64_t{0}, int64_t{99}, int64_t{300}, int64_t{0}},
           {int64_t{4501}, int64_t{4}, int64_t{10}, int64_t{10}, int64_t{1}, int64_t{1}, int64_t{400}, int64_t{0}},
           {int64_t{6000}, int64_t{5}, int64_t{20}, int64_t{20}, int64_t{1}, int64_t{1}, int64_t{150}, int64_t{0}}});
    Write("tb_string.tbl", fixture::StringTblFile({{1090073, "Not here."}}));
    // The notice text is looked up here under 1090073, so the table must stand before the first
    // IsDisused call.
    g_pStringTbl = new StringTbl;
    RegisterUiTableHooks();  // the notice is the interface's message box
    DisuseTbl t;
    struct Case {
        int theme, stage, item;
        bool disused;
        bool notice;
    } cases[] = {
        {11, 2, 150, true, false},   // kind 4 range
        {13, 2, 150, false, false},  // outside the theme range
        {11, 4, 150, false, false},  // outside the stage range
        {11, 2, 300, false, false},  // id 3999 never applies
        {10, 1, 400, true, true},    // kind 4 single item
        {20, 1, 150, true, true},    // kind 5
        {21, 1, 150, false, false},
    };
    for (const auto& c : cases) {
        // Clears the box of the case before, so that MessageBoxShown speaks for this call alone.
        fixture::ResetMessageBox();
        g_nTheme = c.theme;
        g_nStage = c.stage;
        EXPECT_EQ(t.IsDisused(c.item), c.disused) << c.theme << "/" << c.stage << "/" << c.item;
        ASSERT_EQ(fixture::MessageBoxShown(), c.notice);
        if (c.notice) {
            EXPECT_EQ(fixture::MessageBoxText(), u"Not here.");
            EXPECT_EQ(g_nMessageBoxKind, 31102);
        }
    }
    delete g_pStringTbl;
    // Cleared so that nothing reaches the deleted table through the global.
    g_pStringTbl = nullptr;
}

