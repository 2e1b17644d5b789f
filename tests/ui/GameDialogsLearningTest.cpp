// Skill learning, the item quest, the tutorial previews, the battle windows and the dungeon
// entry as the build leaves them: their run after the window-mode tables, the dungeon entry
// finished from its table between 19019 and 50526, radio groups that do and do not clear each
// other, sizes set after creation and the places the tables give.
#include <gtest/gtest.h>

#include <vector>

#include "DialogBuildCwd.h"
#include "UiFixture.h"
#include "core/ScreenSize.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "tables/TblClasses.h"
#include "support/FixtureDir.h"
#include "support/GuiHarness.h"
#include "support/InterfaceTables.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/DungeonWindow.h"
#include "ui/GameDialogs.h"

namespace {

using fixture::DialogListIndex;
using fixture::SolidFrame;

// Each test calls BuildGameDialogs itself, so sprites given before that call shape the sizes the
// build derives. The dialogs are globals, and the tests read them directly after the build.
class LearningDialogs : public fixture::BuiltDialogsFixture {
protected:
    // The lookup takes the control type as well as the id, and that match is what makes the
    // downcast valid. The id is streamed so that a failure in one of the loops names the radio.
    static CGUIRadioButton* Radio(CGUIDialog& d, int id) {
        auto* r = static_cast<CGUIRadioButton*>(d.GetControl(id, GUI_CONTROL_RADIOBUTTON));
        EXPECT_NE(r, nullptr) << id;
        return r;
    }
};

TEST_F(LearningDialogs, TheTablesFollowTheGiftBoxWithTheDungeonEntryBeforeTheSelectBox) {
    BuildGameDialogs();
    // The expected neighbours in list order. 37899 stands at index 11, between 19019 and 50526,
    // although it is finished by a step of its own.
    const std::vector<CGUIDialog*> run = {&g_Dialog70563,  &g_Dialog30032, &g_Dialog16024, &g_Dialog100001,
                                          &g_Dialog100101, &g_Dialog30043, &g_Dialog30059, &g_Dialog30052,
                                          &g_Dialog17047,  &g_Dialog70624, &g_Dialog19019, &g_Dialog37899,
                                          &g_Dialog50526};
    const int first = DialogListIndex(run.front());
    // The later places are counted from this one, so without a valid start the loop would prove
    // nothing.
    ASSERT_GE(first, 0);
    // Neighbours must touch: 37899 has to be at first + 11 and 50526 at first + 12. A dialog
    // slipped in between shifts the rest and fails here.
    for (size_t i = 1; i < run.size(); ++i)
        EXPECT_EQ(DialogListIndex(run[i]), first + static_cast<int>(i)) << run[i]->m_nID;
    int entries = 0;
    // Each comparison adds 0 or 1. DialogListIndex gives a single place, so a second entry of the
    // same dialog shows only by counting.
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i) entries += g_GUIManager.m_Dialogs[i] == &g_Dialog37899;
    EXPECT_EQ(entries, 1) << "the dungeon entry is appended once, by its finishing step";
    EXPECT_EQ(g_Dialog37899.m_nID, 37899);

    for (CGUIDialog* d : {&g_Dialog30043, &g_Dialog30059, &g_Dialog30052, &g_Dialog17047, &g_Dialog19019,
                          &g_Dialog37899, &g_Dialog50526, &g_Dialog30032, &g_Dialog100001})
        EXPECT_FALSE(d->IsVisible()) << d->m_nID;
    // Without table rows the entry gets only its two item slots.
    for (auto [id, x] : {std::pair{37915, 435}, std::pair{37916, 483}}) {
        // The slots are 34 wide and start 48 apart, which leaves 14 pixels between them.
        CGUIControl* slot = g_Dialog37899.GetControl(id, GUI_CONTROL_SLOT);
        ASSERT_NE(slot, nullptr) << id;
        EXPECT_EQ(slot->m_x, x);
        EXPECT_EQ(slot->m_y, 231);
        EXPECT_EQ(slot->m_width, 34);
        EXPECT_EQ(slot->m_height, 34);
    }
}

TEST_F(LearningDialogs, ModeRadiosEachHaveAGroupAndLevelRadiosShareOne) {
    BuildGameDialogs();
    // Two radios of the same dialog are checked at once, which is possible only because 37901 and
    // 37905 are in different groups.
    EXPECT_TRUE(Radio(g_Dialog37899, 37901)->GetChecked());
    EXPECT_TRUE(Radio(g_Dialog37899, 37905)->GetChecked());
    for (int id : {37902, 37903, 37904, 37906, 37907, 37908, 37909})
        EXPECT_FALSE(Radio(g_Dialog37899, id)->GetChecked()) << id;

    // As a press does: the radio's group is cleared, then it is checked.
    Radio(g_Dialog37899, 37902)->SetCheckedInternal(true, true, true);
    EXPECT_TRUE(Radio(g_Dialog37899, 37902)->GetChecked());
    // 37901 stays checked because clearing reaches only the pressed radio's own group. With a
    // shared group number this line would fail, while the level radios below need exactly that
    // sharing.
    EXPECT_TRUE(Radio(g_Dialog37899, 37901)->GetChecked()) << "groups 10 and 11 are apart";
    Radio(g_Dialog37899, 37906)->SetCheckedInternal(true, true, true);
    EXPECT_TRUE(Radio(g_Dialog37899, 37906)->GetChecked());
    EXPECT_FALSE(Radio(g_Dialog37899, 37905)->GetChecked()) << "one level group";
    // The group number rises with the id, from 10 for 37901 to 13 for 37904, so none of the four
    // can clear another.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Radio(g_Dialog37899, 37901 + i)->m_nButtonGroup, 10 + i);

    // The preview's pages are group 5 with the first checked.
    EXPECT_TRUE(Radio(g_Dialog100001, 100003)->GetChecked());
    for (int id = 100004; id <= 100007; ++id) {
        EXPECT_FALSE(Radio(g_Dialog100001, id)->GetChecked()) << id;
        EXPECT_EQ(Radio(g_Dialog100001, id)->m_nButtonGroup, 5);
    }
}

TEST_F(LearningDialogs, OverlappingControlsOfTheDungeonEntryAreHitLaterFirst) {
    // The sprites must be in place before the build, because the dialog's place and the button
    // sizes are taken from them. The solid frames also give both buttons a real area to hit.
    Sprite(u"Dialog_Hell.spr", {{560, 400, 0x202020}});
    Sprite(u"BTN_HELL_ENTER.spr", {{80, 30, 0x808080}});
    Sprite(u"BTN_HELL_WARP_STAGE.spr", {{80, 30, 0x707070}});
    BuildGameDialogs();
    // 1024 less 560, halved, puts the left edge at 232.
    EXPECT_EQ(g_Dialog37899.m_x, (1024 - 560) / 2);
    EXPECT_EQ(g_Dialog37899.m_nCaptionHeight, 20);
    g_Dialog37899.SetVisible(true);
    // GetControlAtPoint takes screen coordinates, so the dialog's place is added. Offset 420, 300
    // lies inside both 80 by 30 buttons.
    const int x = g_Dialog37899.m_x + 420, y = g_Dialog37899.m_y + 300;
    CGUIControl* hit = g_Dialog37899.GetControlAtPoint(x, y);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->m_nID, 37918) << "the stage-warp button starts hidden";
    // Only 37917 changes here and 37918 stays visible. The different hit at the same point
    // therefore comes from the search order and not from a control going away.
    g_Dialog37899.GetControl(37917, GUI_CONTROL_BUTTON)->SetVisible(true);
    hit = g_Dialog37899.GetControlAtPoint(x, y);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->m_nID, 37917);
    for (int id = 37910; id <= 37914; ++id) {
        CGUIControl* s = g_Dialog37899.GetControl(id, GUI_CONTROL_STATIC);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(s->m_width, 240);
        EXPECT_EQ(s->m_height, 15);
    }
}

TEST_F(LearningDialogs, SizesAndPlacesSetAfterCreation) {
    // Ten frames, with only frame 0 given the background's size. A table reading another frame
    // would get 40 by 40 and miss the expected sizes.
    std::vector<SolidFrame> inven(10, SolidFrame{40, 40, 0x404040});
    inven[0] = {270, 450, 0x404040};
    Sprite(u"Dialog_inven.spr", inven);
    Sprite(u"dialog_learnskill.spr", {{244, 380, 0x202020}});
    Sprite(u"Dialog_ItemQuest.spr", {{460, 370, 0x202020}});
    Sprite(u"Dialog_charinfo.spr", {{300, 60, 0x202060}});
    Sprite(u"Dialog_VLM_Vrd.spr", {{200, 50, 0x206020}});
    Sprite(u"Dialog_SelectBox.spr", {{150, 200, 0x202020}});
    Sprite(u"btn_CloseDialog.spr", {{16, 16, 0xFFFFFF}});
    BuildGameDialogs();

    // The inventory preview: 15 wider than its background, not placed, no caption.
    EXPECT_EQ(g_Dialog100001.m_width, 285);
    EXPECT_EQ(g_Dialog100001.m_height, 450);
    EXPECT_EQ(g_Dialog100001.m_x, 0);
    EXPECT_EQ(g_Dialog100001.m_y, 0);
    EXPECT_EQ(g_Dialog100001.m_nCaptionHeight, 0);
    // 270 less 30. Measured from the widened dialog it would be 255.
    EXPECT_EQ(g_Dialog100001.GetControl(1, GUI_CONTROL_BUTTON)->m_x, 240) << "by the background's width";
    for (int id = 100008; id <= 100022; ++id) {
        CGUIControl* s = g_Dialog100001.GetControl(id, GUI_CONTROL_STATIC);
        ASSERT_NE(s, nullptr) << id;
        // 100015 is the one exception in the id range, at 96 by 13, while the other fourteen are
        // 37 squares.
        EXPECT_EQ(s->m_width, id == 100015 ? 96 : 37) << id;
        EXPECT_EQ(s->m_height, id == 100015 ? 13 : 37) << id;
        EXPECT_FALSE(s->m_bKeep);
    }

    // Skill learning: statics widened by the dialog's width.
    for (int id : {30036, 30037, 30038}) EXPECT_EQ(g_Dialog30032.GetStatic(id)->m_width, 244 - 50) << id;
    for (int id : {30040, 30041}) EXPECT_EQ(g_Dialog30032.GetStatic(id)->m_width, 244 - 40) << id;
    EXPECT_EQ(g_Dialog30032.GetStatic(30039)->m_width, 0);
    auto* learn = static_cast<CGUIListControl*>(g_Dialog30032.GetControl(30035, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(learn, nullptr);
    EXPECT_EQ(learn->m_nItemHeight, 22);
    EXPECT_EQ(learn->m_nMargin, 5);
    EXPECT_EQ(learn->m_cTextOffsetY, 5);

    // The item quest: half-width statics, the three buttons hidden.
    const struct {
        // Half of the 460 wide ground is 230. The narrower statics are 35 or 20 less, giving 195
        // and 210.
        int id, w;
    } quest[] = {{16025, 195}, {16026, 195}, {16027, 230}, {16028, 210},
                 {16029, 230}, {16030, 230}, {16031, 210}, {16043, 230}};
    for (const auto& q : quest) EXPECT_EQ(g_Dialog16024.GetStatic(q.id)->m_width, q.w) << q.id;
    for (int id : {16036, 16037, 16038}) {
        EXPECT_FALSE(g_Dialog16024.GetButton(id)->m_bVisible) << id;
        EXPECT_FALSE(g_Dialog16024.GetButton(id)->m_bKeep) << id;
    }
    // The four slots step by 41, so they start at 281, 322, 363 and 404.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g_Dialog16024.GetSlot(16032 + i)->m_x, 281 + 41 * i);

    // The select box's grid is 123 wide although its cells cover 111.
    auto* grid = static_cast<CGUIInvenListBox*>(g_Dialog50526.GetControl(50527, GUI_CONTROL_INVENLISTBOX));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->m_width, 123);
    EXPECT_EQ(grid->m_nSBWidth, 16);
    // The close button is placed by the select box's own 150 wide ground, which gives 135.
    EXPECT_EQ(g_Dialog50526.GetControl(1, GUI_CONTROL_BUTTON)->m_x, 150 - 15);

    // Places against the screen and other sprites.
    EXPECT_EQ(g_Dialog17047.m_x, 0);
    // The heights of Dialog_charinfo.spr and Dialog_VLM_Vrd.spr added together: the window starts
    // below both, so a change to either sprite moves it.
    EXPECT_EQ(g_Dialog17047.m_y, 60 + 50);
    // Fixed distances from the screen's centre. On a screen 1024 by 768 they give 152 and 164.
    EXPECT_EQ(g_Dialog70624.m_x, GetScreenWidth() / 2 - 360);
    EXPECT_EQ(g_Dialog70624.m_y, GetScreenHeight() / 2 - 220);
    EXPECT_EQ(g_Dialog70624.m_nCaptionHeight, 0);
    for (CGUIDialog* d : {&g_Dialog30043, &g_Dialog30059, &g_Dialog30052}) {
        EXPECT_EQ(d->m_x, 360) << d->m_nID;
        EXPECT_EQ(d->m_y, 60) << d->m_nID;
    }
    auto* opponents = static_cast<CGUIListControl*>(g_Dialog30052.GetControl(30054, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(opponents, nullptr);
    EXPECT_FALSE(opponents->m_bVisible);
    EXPECT_EQ(opponents->m_nSBWidth, 18);
    // Comparing the whole vector checks the number of columns and their order as well as the
    // widths.
    EXPECT_EQ(opponents->m_ColumnWidths, (std::vector<int32_t>{65, 85, 75, 65, 80, 100}));
    auto* skills = static_cast<CGUIListBoxSCol*>(g_Dialog100101.GetControl(100102, GUI_CONTROL_LISTBOX_SCOL));
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->m_width, 182);
    EXPECT_EQ(skills->m_height, 42 * 7);
}

// With the sample data's path table the table's pictures load: the entry's buttons come from
// its rows, in key order, before the two item slots.
class LearningDungeonTable : public fixture::UiFixture {
protected:
    // The dialogs go first, while the table they were finished from still exists. The pointer is
    // then set to null so that the next test neither finds this table nor deletes it twice, and
    // the base fixture is taken down last.
    void TearDown() override {
        DestroyGameDialogs();
        delete g_pIndunUiInfo;
        g_pIndunUiInfo = nullptr;
        UiFixture::TearDown();
    }
};

TEST_F(LearningDungeonTable, TheEntryIsFinishedFromTheTableInsideTheBuild) {
    // The rows are written out of key order, 2 then 1 then 3, so buttons made in file order would
    // fail the comparison below. The file has to exist before the build starts.
    fixture::WriteAll(m_cwd.Path() / "zKorea" / "Chart" / "tb_IndunUiInfo.tbl",
                      fixture::IndunUiTable({{2, 41002, 1, 1, "btn_ok.spr"}, {1, 41001, 1, 1, "btn_ok.spr"},
                                             {3, 41003, 0, 0, "btn_ok.spr"}}));
    // A table left from earlier is dropped, so the one found after this can only come from the
    // file just written. Deleting a null pointer does nothing.
    delete g_pIndunUiInfo;
    g_pIndunUiInfo = nullptr;
    BuildGameDialogTables();
    EXPECT_EQ(DialogListIndex(&g_Dialog37899), DialogListIndex(&g_Dialog19019) + 1);
    EXPECT_EQ(DialogListIndex(&g_Dialog50526), DialogListIndex(&g_Dialog37899) + 1);
    std::vector<int> after;
    // The flag is raised after the test on it, so 37904 itself is not collected and only the
    // controls created behind it are.
    bool past = false;
    for (int i = 0; i < g_Dialog37899.GetControlCount(); ++i) {
        const int id = g_Dialog37899.GetControlAt(i)->m_nID;
        if (past) after.push_back(id);
        past = past || id == 37904;
    }
    EXPECT_EQ(after, (std::vector<int>{41001, 41002, 41003, 37915, 37916})) << "key order, then the slots";
    // The two rows written with 1, 1 land 70 apart, at 63 and 133. The third, written with 0, 0,
    // is back at 63, so the place does not simply count rows.
    EXPECT_EQ(g_Dialog37899.GetButton(41001)->m_y, 63);
    EXPECT_EQ(g_Dialog37899.GetButton(41002)->m_y, 133);
    EXPECT_EQ(g_Dialog37899.GetButton(41003)->m_y, 63);
}

}  // namespace
