// The in-game dialogs as the builder leaves them: the two lists and their order, placements
// and sizes from the sprites, checked states, the convenient-function page, the window-mode
// list, the refusal of a second build, real input on the built dialogs, and the HUD's pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/jSprite.h"
#include "platform/WinCodes.h"
#include "support/GuiHarness.h"
#include "support/ScopedDungeonTable.h"
#include "support/SolidSprite.h"
#include "gui/CGUIListBox.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/CGUIListControl.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/CWindowMode.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/GuiUtilities.h"

namespace {

using fixture::GuiHarness;
using fixture::SolidFrame;

// The sample sizes the tests give the sprites the tables read.
struct SampleSprite {
    // The name must belong to a registered sprite slot, because SetUp stops the test at a name it
    // can't find.
    const char16_t* file;
    std::vector<SolidFrame> frames;
};
// The HUD test reads single pixels, so each of these surfaces has its own colour and a pixel tells
// which one drew it. The values are 24-bit and are turned to RGB565 before the comparison.
constexpr uint32_t kQuickSlotRgb = 0x3050A0, kExpRgb = 0x20A040, kMinimapRgb = 0xA08030, kGaugeRgb = 0xC02020;

// The expected numbers further down are worked out from these sizes. Making the quick-slot bar
// wider than 340, for instance, changes the 170 that the placement tests subtract as its half. The
// list is made anew at each call, so callers may not rely on its addresses.
std::vector<SampleSprite> SampleSprites() {
    // All ten frames are needed because the inventory reads frame 9 as well as frame 0.
    std::vector<SolidFrame> inven(10, SolidFrame{40, 40, 0x404040});
    inven[0] = {270, 450, 0x404040};
    // Frame 9 gives the 60 and 200 that the place of control 11058 subtracts.
    inven[9] = {60, 200, 0x505050};
    // The four submenu buttons differ in width, 80, 82, 84 and 86, so a window that took its width
    // from the wrong sprite is found out.
    return {
        {u"Dialog_KeyConfig.spr", {{720, 540, 0x101010}}},
        {u"Toggle_btn.spr", {{16, 16, 0x808080}}},
        {u"Dialog_QuickSlot_ReS3.spr", {{340, 80, kQuickSlotRgb}}},
        {u"Dialog_Exp_ReS3.spr", {{700, 20, kExpRgb}}},
        {u"HpSpExp_ReS3.spr",
         {{173, 10, kGaugeRgb}, {173, 10, 0x2020C0}, {173, 6, 0x20C020}, {10, 6, 0}, {700, 6, 0xE0E020}}},
        {u"Dialog_info_Renewal.spr", {{120, 270, 0x303030}}},
        {u"btn_Menu_Main_Char_ReS3.spr", {{46, 43, 0x606060}}},
        {u"btn_SubMenu_Char_Status_ReS3.spr", {{80, 42, 0x707070}}},
        {u"btn_SubMenu_Community_Friends_ReS3.spr", {{82, 42, 0x707070}}},
        {u"btn_SubMenu_Dictionary_MonDic_ReS3.spr", {{84, 42, 0x707070}}},
        {u"btn_SubMenu_Setting_GameSetting_ReS3.spr", {{86, 42, 0x707070}}},
        {u"Dialog_charinfo.spr", {{300, 60, 0x202060}}},
        {u"Dialog_VLM_Vrd.spr", {{200, 50, 0x206020}}},
        {u"Dialog_pet.spr", {{260, 380, 0x303030}}},
        {u"Dialog_char.spr", {{300, 400, 0x303030}}},
        {u"btn_VLM_CHAR_INFO.spr", {{30, 70, 0x404040}}},
        {u"btn_CloseDialog.spr", {{16, 16, 0xFFFFFF}}},
        {u"Dialog_inven.spr", inven},
        {u"btn_inven_expert_show.spr", {{12, 40, 0x808080}}},
        {u"Dialog_Inven_Expend.spr", {{251, 301, 0x303030}}},
        {u"Dialog_skill.spr", {{270, 380, 0x303030}}},
        {u"dialog_minimap2.spr", {{230, 20, 0x000000}, {230, 180, kMinimapRgb}}},
        {u"Dialog_MFriend.spr", {{240, 220, 0x303030}}},
        {u"Dialog_MArea.spr", {{280, 220, 0x303030}}},
        {u"Dialog_quest_call_open.spr", {{160, 200, 0x303030}}},
        {u"dialog_RunTime.spr", {{150, 40, 0x303030}}},
        {u"Dialog_EmoticonList.spr", {{330, 380, 0x303030}}},
        {u"Dialog_Emoticon.spr", {{130, 380, 0x303030}}},
        {u"dialog_BeautyShop.spr", {{380, 390, 0x303030}}},
        {u"dialog_store.spr", {{201, 430, 0x303030}}},
        {u"Dialog_Shop.spr", {{320, 420, 0x303030}}},
        {u"Dialog_Shop_Pvppoint.spr", {{340, 380, 0x303030}}},
        {u"Dialog_Captions.spr", {{400, 330, 0x303030}}},
        {u"Dialog_GiftBox.spr", {{250, 130, 0x303030}}},
        {u"Dialog_Cash_Shout.spr", {{500, 200, 0x303030}}},
        {u"Dialog_NPCSay.spr", {{500, 340, 0x303030}}},
        {u"Dialog_quest_new.spr", {{250, 380, 0x303030}}},
        {u"icon_inven_expert.spr", std::vector<SolidFrame>(12, SolidFrame{37, 37, 0x606060})},
    };
}

// The record is raw bytes: 0 to 3 hold the entry, 4 the enabled flag and 7 the kind. A negative
// kind is stored by its bit pattern, so -4 goes in as 252 and reads back as -4 through a signed
// byte.
TB_CONVENIENTFUNCTION ConvenientRecord(int32_t entry, uint8_t enabled, int8_t kind) {
    TB_CONVENIENTFUNCTION r{};
    // The entry is copied bytewise in the machine's own byte order, and the checks on the page
    // slots read it back the same way.
    std::memcpy(&r.aby4[0], &entry, sizeof entry);
    r.aby4[4] = enabled;
    r.aby4[7] = static_cast<uint8_t>(kind);
    return r;
}

// The fixture prepares sprites and the record table but does not build. That lets a test change
// the resolution, the page, the records or the sprites first, since the build reads all of them.
class GameDialogs : public GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        for (const SampleSprite& s : SampleSprites()) {
            jSprite* slot = DialogSprite(s.file);
            ASSERT_NE(slot, nullptr) << "no slot registers the file";
            // FillGUISprite wants an index, which is found as the distance from the slot of
            // ime_Renewal.spr. This holds only for files in that same slot array, so the quest
            // book's ground, kept in g_QuestUISprites, has to be filled by its own test.
            FillGUISprite(static_cast<int>(slot - DialogSprite(u"ime_Renewal.spr")), s.frames);
        }
        // Centred on 1024 by 768, a size of 280 by 120 gives 372 and 324, the place expected of
        // dialog 24301.
        g_MessageBoxDialog.SetSize(280, 120);
        m_convenient.assign(128, TB_CONVENIENTFUNCTION{});
        // The table is handed over as a plain pointer. Tests write into m_convenient after this
        // call and the build sees the new records, so the vector's storage must stay where it is
        // until the pointer is replaced.
        SetConvenientSlotTable(m_convenient.data(), static_cast<int>(m_convenient.size()));
        g_ConvenientPage = 0;
    }
    void TearDown() override {
        // The dialogs are taken down before the state they were built from is reset. These are
        // globals, so whatever a test leaves in them would reach the next one.
        DestroyGameDialogs();
        g_nResolution = 0;
        g_ConvenientPage = 0;
        // The pointer is withdrawn here because m_convenient is destroyed with the fixture, after
        // TearDown has run.
        SetConvenientSlotTable(nullptr, 0);
        g_MessageBoxDialog.SetSize(0, 0);
        GuiHarness::TearDown();
    }
    // Copies the ids in list order, so a failed comparison prints readable numbers where the
    // pointers would say nothing.
    static std::vector<int> Ids(CGrowableArray<CGUIDialog*>& list) {
        std::vector<int> ids;
        for (int i = 0; i < list.GetSize(); ++i) ids.push_back(list[i]->m_nID);
        return ids;
    }
    // Gives the first place of the id, or -1 when it is absent. In the order check a missing id
    // fails against the one before it, because no index is below -1.
    static int IndexOf(const std::vector<int>& ids, int id) {
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) return static_cast<int>(i);
        return -1;
    }
    static CGUIDialog& D(int id) {
        CGUIDialog* d = FindGameDialog(id);
        EXPECT_NE(d, nullptr) << id;
        static CGUIDialog none;
        return d ? *d : none;
    }
    // Looks the control up by id alone. Callers cast the result, so they must know the type, or
    // check m_nType first as the list and edit box tests do.
    static CGUIControl* C(int dialog, int id) {
        CGUIControl* c = D(dialog).FindControl(id);
        EXPECT_NE(c, nullptr) << dialog << "/" << id;
        return c;
    }
    std::vector<TB_CONVENIENTFUNCTION> m_convenient;
    fixture::ScopedDungeonTable m_dungeonTable;
};

TEST_F(GameDialogs, BackgroundListAndDialogListInBuildingOrder) {
    BuildGameDialogs();
    const std::vector<int> background = Ids(g_GUIManager.m_BackgroundDialogs);
    const std::vector<int> expected = {60000, 32100, 32000, 18609, 18621, 20000, 22100, 22000,
                                       19000, 20150, 29000, 29050, 29051, 29052, 29053};
    // The background list is compared as a whole, so an extra or missing dialog fails as well as a
    // wrong order.
    EXPECT_EQ(background, expected);

    const std::vector<int> dialogs = Ids(g_GUIManager.m_Dialogs);
    // Calling front() on an empty vector is undefined, so the test has to stop here when nothing
    // was built.
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), 15302) << "the parcel window is the first of the dialog list";
    // A chain of relative order, not the complete list: other dialogs may stand between two
    // neighbours of this array.
    const int order[] = {29100, 29201, 29206, 29223, 18000, 18020, 18029, 18044, 18053, 18500, 18400,
                         19200, 19300, 10000, 11000, 75021, 12000, 14000, 14500, 15000, 15100, 15200,
                         28000, 28013, 28015, 28017, 28019, 28020, 71605, 40000, 16000, 15335, 16053,
                         16060, 49082, 49079, 16011, 16010, 50400, 50407, 24000, 27000, 27006, 27010,
                         36000, 71327, 25000, 37000, 38000, 24301, 800000, 70563};
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(IndexOf(dialogs, order[i - 1]), IndexOf(dialogs, order[i])) << order[i - 1] << " before " << order[i];
    EXPECT_EQ(IndexOf(dialogs, 70563), IndexOf(dialogs, 800000) + 1) << "the gift box right after the panel";

    // Visibility straight after the build, before anything has opened or closed a window.
    for (int id : {32000, 18609, 18621, 19000, 20150, 29000, 28000, 18000, 18020})
        EXPECT_TRUE(D(id).IsVisible()) << id;
    for (int id : {60000, 32100, 29050, 29051, 29052, 29053, 29100, 10000, 11000, 75021, 12000, 18500, 18400,
                   19200, 19300, 29201, 18029, 28013, 40000, 16000, 15335, 25000, 800000, 70563})
        EXPECT_FALSE(D(id).IsVisible()) << id;
    EXPECT_EQ(D(19000).m_pCallbackEvent, nullptr) << "the quick slots report nothing";
    EXPECT_NE(D(20150).m_pCallbackEvent, nullptr);
    EXPECT_NE(D(11000).m_pCallbackEvent, nullptr);
}

TEST_F(GameDialogs, PlacementsFollowTheScreenAndTheSprites) {
    BuildGameDialogs();
    struct Case {
        int id, x, y;
    };
    // The sums are left open to show their sources. 512 is half the screen, 170 half of the 340
    // wide quick-slot bar and 350 half of the 700 wide experience bar. The quick slots end up at
    // 414, 671, that is 768 + 3 less the bar heights 20 and 80. The minimap's 794 is 1024 less its
    // width of 230, and several windows start at 180, its height.
    const Case cases[] = {
        {19000, 512 - 170 + 72, 768 + 3 - 20 - 80},  // resting on the experience bar
        {20150, 512 - 350 + 72, 768 + 2 - 20},
        {29000, 1024 - 235, 768 - 43},
        {29050, 1024 - 235 + 0, 768 - 258},
        {29051, 1024 - 235 + 46, 768 - 258},
        {29052, 1024 - 235 + 92, 768 - 215},
        {29053, 1024 - 235 + 138, 768 - 215},
        {32100, 5, 768 - 74},
        {32000, 5, 768 - 108},
        {18609, 500, 768 - 300},
        {60000, (1024 - 720) / 2, (768 - 540) / 2 + 12},
        {29100, 1024 - 120, 768 - 287},
        {18000, 0, 0},
        {18020, 0, 60},
        {18500, 0, 110},
        {18400, 0, 60},
        {10000, 200, 40},
        {11000, 220, 60},
        {75021, 386, 233},  // 512 - 125.5 and 384 - 150.5, cut toward zero
        {28000, 794, 0},
        {28013, 1024 - 240, 180},
        {28017, 1024 - 280, 180},
        {16053, 1024 - 160, 180},
        {49082, 794 + 230 - 150, 180},
        {50400, 1024 - 100 - 230, 55},
        {14500, 130 + 280, 120},
        {38000, 0, 60 + 50},
        {24301, 372, 324},
        {800000, 250, 150},
        {28020, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(D(c.id).m_x, c.x) << c.id;
        EXPECT_EQ(D(c.id).m_y, c.y) << c.id;
    }
    // The widths come from the submenu button sprites, 80 for the first window and 86 for the
    // last.
    EXPECT_EQ(D(29050).m_width, 80);
    EXPECT_EQ(D(29053).m_width, 86);
    // The buttons are 42 high and the higher id stands on top: 29062 is at 0 and 29058 at 168,
    // four heights down. In the last submenu 29072 is three heights down, at 126.
    EXPECT_EQ(C(29050, 29058)->m_y, 168);
    EXPECT_EQ(C(29050, 29062)->m_y, 0);
    EXPECT_EQ(C(29053, 29072)->m_y, 126);
    // The ids step by 10 and the rows by 42, so 38011 is at 0 and 38051 at 168.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(C(38000, 38011 + 10 * r)->m_y, 42 * r) << r;
    EXPECT_EQ(C(24000, 24016)->m_x, 100) << "half of 201, cut";
    EXPECT_EQ(C(800000, 800013)->m_y, 314);
    EXPECT_EQ(C(800000, 800008)->m_width, 300);
    EXPECT_TRUE(C(800000, 800008)->m_bKeep);
    EXPECT_TRUE(C(800000, 800008)->m_bVisible);
    EXPECT_FALSE(C(800000, 800014)->m_bVisible);
    // The 320 is the width of Dialog_Shop.spr. Dialog_Shop_Pvppoint.spr is 340 wide and would give
    // 310.
    EXPECT_EQ(C(27010, 1)->m_x, 320 - 30) << "the close button by the NPC shop's width";
    const RECT empty{0, 0, 0, 0};
    for (int id : {18621, 28020, 50407}) {
        const RECT& r = D(id).m_rcBoundingBox;
        EXPECT_TRUE(r.left == empty.left && r.right == empty.right && r.top == empty.top && r.bottom == empty.bottom)
            << id << " keeps an empty rectangle";
    }
}

TEST_F(GameDialogs, ScreenIndexOneCentresTheBars) {
    // Set before the build, because the places are computed there.
    g_nResolution = 1;
    BuildGameDialogs();
    // The menu bar stands 235 from the right edge, so adding 235 gives back the screen width. The
    // test thus needs no fixed width for this resolution.
    const int sw = D(29000).m_x + 235;  // the menu bar follows the screen's right edge
    // The bar is centred exactly here. At index 0 the same bar is shifted right by another 72.
    EXPECT_EQ(D(19000).m_x, sw / 2 - 170);
    EXPECT_EQ(D(20150).m_x, sw / 2 - 350);
    g_nResolution = 0;
}

TEST_F(GameDialogs, SizesFromTheBackgroundsAndTheLists) {
    BuildGameDialogs();
    // The window is 92 wider than its ground of 300, so 392. The close button below still goes by
    // the ground and stands at 270, not 362.
    EXPECT_EQ(D(10000).m_width, 300 + 92);
    EXPECT_EQ(C(10000, 1)->m_x, 300 - 30) << "the close button by the background's width";
    EXPECT_EQ(C(10000, 10031)->m_x, 300);
    EXPECT_EQ(C(10000, 10057)->m_y, 70);
    EXPECT_EQ(D(11000).m_width, 270 + 31);
    // The 12 is the width of btn_inven_expert_show.spr, 270 that of frame 0 and 60 that of frame
    // 9, which gives 221. The height works alike with 450 and 200, giving 249, and control 11060
    // follows 166 lower at 415.
    EXPECT_EQ(C(11000, 11058)->m_x, 12 + 270 - 60 - 1);
    EXPECT_EQ(C(11000, 11058)->m_y, 450 - 200 - 1);
    EXPECT_EQ(C(11000, 11060)->m_y, 450 - 200 - 1 + 166);
    auto* grid = static_cast<CGUIInvenListBox*>(C(11000, 11007));
    ASSERT_NE(grid, nullptr);
    // Six columns of 37 cover 222, so the list is 4 wider than its cells.
    EXPECT_EQ(grid->m_width, 226);
    EXPECT_EQ(grid->m_nColumns, 6);
    EXPECT_EQ(grid->m_nRows, 4);
    EXPECT_EQ(grid->m_nCellWidth, 37);
    EXPECT_EQ(grid->m_nSBWidth, 16);
    EXPECT_EQ(C(11000, 11035)->m_width, 20);
    // 700 by 6 is the size of frame 4 of HpSpExp_ReS3.spr. Frame 0 of the same file is 173 by 10.
    EXPECT_EQ(C(20150, 20151)->m_width, 700);
    EXPECT_EQ(C(20150, 20151)->m_height, 6);
    EXPECT_EQ(static_cast<CGUIStatic*>(C(20150, 20151))->m_nButtonState, 4) << "the frame it draws";
    // One less than the 300 of Dialog_charinfo.spr.
    EXPECT_EQ(D(18000).m_width, 299);
    EXPECT_EQ(D(18000).m_nCaptionHeight, 60) << "the whole panel drags";
    // Frame 0 of the minimap sprite is only 20 high, so the height shows which frame was used.
    EXPECT_EQ(D(28000).m_height, 180) << "frame 1's size";
    EXPECT_EQ(D(28000).m_nBackgroundFrame, 1);
    EXPECT_EQ(C(14500, 14701)->m_width, 320) << "a multi-column list grows by its scroll bar";
    EXPECT_EQ(C(27000, 27004)->m_width, 320);
    EXPECT_EQ(C(15335, 15352)->m_width, 319) << "a tree does not";
    EXPECT_EQ(C(71605, 71612)->m_width, 158);
    EXPECT_EQ(C(71605, 71612)->m_height, 228);
    auto* tree = static_cast<CGUIListBoxTree*>(C(16000, 16007));
    ASSERT_NE(tree, nullptr);
    size_t nodes = 0;
    for (int c = 0; c < 3; ++c) {
        // The nodes are counted with an explicit stack: the roots go in first, and each node taken
        // out adds its children. The raw pointers only look at nodes that the tree owns, and the
        // order of the visit does not matter for a count.
        std::vector<const QuestTreeNode*> stack;
        for (const auto& n : tree->m_aCategory[c]) stack.push_back(n.get());
        while (!stack.empty()) {
            const QuestTreeNode* n = stack.back();
            stack.pop_back();
            ++nodes;
            for (const auto& child : n->vChildren) stack.push_back(child.get());
        }
    }
    // Roots and descendants both count, so 3 times 27 gives 81.
    EXPECT_EQ(nodes, 81u) << "27 fixed nodes in each of three categories";
    EXPECT_EQ(tree->m_aCategory[3].size(), 0u);
    // The tree in 15335 starts with nothing in its first category, unlike the one in 16000.
    EXPECT_EQ(static_cast<CGUIListBoxTree*>(C(15335, 15352))->m_aCategory[0].size(), 0u);
    // No sprite for the expansion box: its size is 0 x 0.
    EXPECT_EQ(D(75021).m_width, 251);
    EXPECT_EQ(D(12000).m_width, 270);
    EXPECT_EQ(D(50407).m_width, 0) << "no frames, no size";
}

// The quest book's ground is loaded only into the quest windows' own sprite table: the window
// stands on that slot and takes its size from it.
TEST_F(GameDialogs, TheQuestBookStandsOnTheQuestTablesGround) {
    // A sprite of the wanted size is made apart, then its frames are moved into the quest table's
    // slot. The size 660 by 470 appears nowhere in SampleSprites, so it can't come from another
    // file.
    std::unique_ptr<jSprite> ground = fixture::MakeSolidSprite({{660, 470, 0x304050}});
    ASSERT_NE(ground, nullptr);
    jSprite& slot = g_QuestUISprites[5];
    // Clears the global slot on every way out of the test, a fatal assertion included. The
    // fixture's TearDown does not touch this table, so the frames would otherwise stay for later
    // tests.
    struct Emptied {
        jSprite& s;
        ~Emptied() { s.Clear(); }
    } emptied{slot};
    slot.Clear();
    // Moving the frames carries neither the count nor the loaded flag, so both are set by hand to
    // leave the slot as a loaded sprite would be.
    slot.m_Frames = std::move(ground->m_Frames);
    slot.m_nFrameCount = ground->m_nFrameCount;
    slot.m_bLoaded = true;
    EXPECT_EQ(DialogSprite(u"dlg_quest_neo.spr"), &slot) << "found by its file, in any case";
    // Two spellings of one name must give the same slot.
    EXPECT_EQ(DialogSprite(u"btn_CloseDialog.spr"), DialogSprite(u"btn_closedialog.spr"));
    EXPECT_EQ(DialogSprite(u"no_such_file.spr"), nullptr);
    BuildGameDialogs();
    // Compares the address, because another sprite of equal size would pass the width and height
    // checks alone.
    EXPECT_EQ(D(15335).m_pBackgroundSprite, &slot);
    EXPECT_EQ(D(15335).m_width, 660);
    EXPECT_EQ(D(15335).m_height, 470);
    EXPECT_EQ(C(15335, 1)->m_x, 660 - 30) << "the close button by the ground's width";
}

TEST_F(GameDialogs, ListSettingsAsTheTablesGiveThem) {
    BuildGameDialogs();
    // Lists that draw each row's text at an offset (list controls and list boxes).
    struct Offset {
        // The row columns are checked in this order: scroll bar width, margin, row height, then
        // the text offset across and down.
        int dialog, id, scrollBar, margin, row, textDx, textDy;
    };
    const Offset offsets[] = {
        {29201, 29202, 16, 0, 22, 0, 2},  {28013, 28014, 16, 10, 20, 51, 4}, {28015, 28016, 16, 10, 20, 51, 4},
        {28017, 28018, 16, 10, 20, 3, 5}, {49079, 49080, 16, 10, 23, 0, 4},  {28000, 28007, 0, 0, 13, 0, 0},
        {25000, 25010, 16, 0, 14, 10, 2}, {16053, 16056, 17, 4, 16, 0, 4},   {29223, 29229, 16, 0, 16, 0, 0},
    };
    for (const Offset& c : offsets) {
        CGUIControl* ctl = C(c.dialog, c.id);
        ASSERT_NE(ctl, nullptr);
        // The -1 values stay when the control is neither of the two types. None of the expected
        // numbers is negative, so a control of the wrong type fails all five checks and is never
        // read through a wrong cast.
        int sb = -1, margin = -1, row = -1, dx = -1, dy = -1;
        // The list control and the list box are separate classes with members of the same names,
        // so the type decides the cast.
        if (ctl->m_nType == GUI_CONTROL_LISTCONTROL) {
            auto* l = static_cast<CGUIListControl*>(ctl);
            sb = l->m_nSBWidth, margin = l->m_nMargin, row = l->m_nItemHeight, dx = l->m_cTextOffsetX, dy = l->m_cTextOffsetY;
        } else if (ctl->m_nType == GUI_CONTROL_LISTBOX) {
            auto* l = static_cast<CGUIListBox*>(ctl);
            sb = l->m_nSBWidth, margin = l->m_nMargin, row = l->m_nItemHeight, dx = l->m_cTextOffsetX, dy = l->m_cTextOffsetY;
        }
        EXPECT_EQ(sb, c.scrollBar) << c.id;
        EXPECT_EQ(margin, c.margin) << c.id;
        EXPECT_EQ(row, c.row) << c.id;
        EXPECT_EQ(dx, c.textDx) << c.id;
        EXPECT_EQ(dy, c.textDy) << c.id;
    }
    // The lambda returns a copy of the column widths. Reading it with at() makes a missing column
    // throw, which fails the test, where plain indexing would read past the end.
    auto widths = [](int dialog, int id) { return static_cast<CGUIListControl*>(C(dialog, id))->m_ColumnWidths; };
    EXPECT_EQ(widths(28013, 28014).at(0), 102);
    EXPECT_EQ(widths(28017, 28018).at(0), 88);
    EXPECT_EQ(widths(28017, 28018).at(1), 106);
    EXPECT_EQ(widths(49079, 49080).at(1), 120);
    EXPECT_EQ(static_cast<CGUIListControl*>(C(29201, 29202))->m_Items.GetSize(), 3) << "the three game rows";

    // Lists whose text dy insets the text rectangle.
    auto* emoticons = static_cast<CGUIListBoxMCol*>(C(14500, 14701));
    EXPECT_EQ(emoticons->m_nBorder, 1);
    EXPECT_EQ(emoticons->m_nMargin, 8);
    EXPECT_EQ(emoticons->m_cRowInset, 2);
    // The text starts below the border of 1 and the row inset of 2, so 3 under the box's top. If
    // the rectangles were worked out before the settings were applied, this would still show the
    // older values.
    EXPECT_EQ(emoticons->m_rcText.top, emoticons->m_rcBoundingBox.top + 1 + 2) << "rectangles updated after the settings";
    auto* quests = static_cast<CGUIListBoxTree*>(C(16000, 16007));
    EXPECT_EQ(quests->m_nMargin, 5);
    EXPECT_EQ(quests->m_cRowInset, 2);
    auto* skills = static_cast<CGUIListBoxSCol*>(C(12000, 12012));
    EXPECT_EQ(skills->m_nSBWidth, 16);
    EXPECT_EQ(skills->m_nBorder, 1);
    EXPECT_EQ(skills->m_nMargin, 3);
    EXPECT_EQ(skills->m_cRowInset, 3);
    // 42 times 7 is 294, the same height the skill preview's list has.
    EXPECT_EQ(skills->m_height, 42 * 7);
}

TEST_F(GameDialogs, EditBoxesTakeTheirLimitsAndPlaces) {
    BuildGameDialogs();
    struct Edit {
        // The limit in bytes and the limit in pixels are separate settings of an edit box. Neither
        // follows from the other: 20 bytes go with 140 pixels in one row and 10 bytes with 100 in
        // another.
        int dialog, id, bytes, px, x, y, w, h;
        bool visible;
    };
    const Edit edits[] = {
        {29206, 29208, 20, 140, 25, 35, 156, 12, true}, {29223, 29230, 26, 234, 428, 408, 217, 12, true},
        {14500, 14800, 10, 90, 57, 68, 110, 16, false}, {15000, 15007, 22, 140, 26, 42, 188, 14, false},
        {15100, 15105, 3, 27, 90, 42, 85, 13, true},    {15100, 15106, 10, 100, 74, 98, 120, 13, true},
        {15200, 15202, 4, 36, 19, 62, 100, 13, true},   {25000, 25011, 40, 360, 27, 344, 257, 20, true},
    };
    for (const Edit& e : edits) {
        auto* box = static_cast<CGUIIMEEditBox*>(C(e.dialog, e.id));
        ASSERT_NE(box, nullptr);
        // The type is a member of the common base, so it can be read before the object is used as
        // an edit box. A wrong type ends the test here, before a member of the edit box is
        // touched.
        ASSERT_EQ(box->m_nType, GUI_CONTROL_EDITBOX) << e.id;
        // The 4 bytes given for 15202 are what later cuts the typed digits in the input test.
        EXPECT_EQ(box->m_nByteLimit, e.bytes) << e.id;
        EXPECT_EQ(box->m_nWidthLimit, e.px) << e.id;
        EXPECT_EQ(box->m_x, e.x) << e.id;
        EXPECT_EQ(box->m_y, e.y) << e.id;
        EXPECT_EQ(box->m_width, e.w) << e.id;
        EXPECT_EQ(box->m_height, e.h) << e.id;
        EXPECT_EQ(box->m_bVisible, e.visible) << e.id;
    }
}

TEST_F(GameDialogs, CheckedStatesAfterTheBuild) {
    BuildGameDialogs();
    // Reads the stored flag directly, so looking at one radio can't change another in its group.
    auto radio = [](int dialog, int id) { return static_cast<CGUIRadioButton*>(C(dialog, id))->m_bChecked; };
    EXPECT_TRUE(radio(11000, 11001));
    for (int id = 11002; id <= 11005; ++id) EXPECT_FALSE(radio(11000, id)) << id;
    // 11001 and 11083 are both checked in the same dialog, so they can't be in one group.
    EXPECT_TRUE(radio(11000, 11083));
    EXPECT_FALSE(radio(11000, 11084));
    EXPECT_FALSE(radio(29201, 29203));
    EXPECT_FALSE(radio(29201, 29243));
    EXPECT_TRUE(radio(29201, 29246)) << "the last created checked unchecks the others";
    for (int id = 27011; id <= 27014; ++id) EXPECT_FALSE(radio(27000, id)) << id;
    // 27015 is checked although it and its four neighbours are hidden, so the state is set whether
    // or not the radio shows.
    EXPECT_TRUE(radio(27000, 27015));
    for (int id = 27011; id <= 27015; ++id) EXPECT_FALSE(C(27000, id)->m_bVisible) << id;
    EXPECT_TRUE(radio(15335, 15339));
    for (int id : {15337, 15338, 15340}) EXPECT_FALSE(radio(15335, id)) << id;
    EXPECT_TRUE(radio(16000, 16002));
    for (int id : {16044, 16006, 16003}) EXPECT_FALSE(radio(16000, id)) << id;
    // No radio in this range starts checked, unlike the other groups of this test.
    for (int id = 75023; id <= 75035; ++id) EXPECT_FALSE(radio(75021, id)) << id;
    EXPECT_TRUE(radio(10000, 10031));
    EXPECT_TRUE(static_cast<CGUICheckBox*>(C(18609, 18610))->m_bChecked);
    // Two buttons share an id: the lookup by type finds the first, the close button.
    CGUIControl* close = D(14500).GetControl(14503, GUI_CONTROL_BUTTON);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->m_y, 7);
    CGUIControl* runClose = D(49079).GetControl(49081, GUI_CONTROL_BUTTON);
    ASSERT_NE(runClose, nullptr);
    EXPECT_EQ(runClose->m_y, 7);
}

TEST_F(GameDialogs, ConvenientPageCountsUsableRecordsAndCopiesTheFirstFour) {
    struct Case {
        int usable, page, pages, copied;
    };
    // Pages are the usable records divided by 4, rounded up, but never less than 1: 0 gives 1, 5
    // gives 2 and 9 gives 3. The copied count is what is left for the page, at most 4, so 9
    // records on page 2 leave 9 - 8 = 1.
    const Case cases[] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {4, 0, 1, 4}, {5, 0, 2, 4}, {5, 1, 2, 1}, {9, 2, 3, 1}};
    for (const Case& c : cases) {
        // Each case starts from an empty table, or the records of the case before would be counted
        // too.
        m_convenient.assign(128, TB_CONVENIENTFUNCTION{});
        // Usable records spread over the slots, with disabled and empty ones between them.
        for (int i = 0; i < c.usable; ++i) m_convenient[static_cast<size_t>(3 * i)] = ConvenientRecord(100 + i, 1, static_cast<int8_t>(i + 1));
        m_convenient[1] = ConvenientRecord(7, 0, 3);   // disabled
        m_convenient[2] = ConvenientRecord(0, 1, 3);   // no entry
        m_convenient[127] = ConvenientRecord(-5, 1, 3);  // a negative action id names no control
        SetConvenientSlotTable(m_convenient.data(), 128);
        // The page is chosen before the build, because the copying to g_ConvenientPageSlots
        // happens in it.
        g_ConvenientPage = c.page;
        BuildGameDialogs();
        EXPECT_EQ(g_ConvenientPageCount, c.pages) << c.usable;
        for (int k = 0; k < 4; ++k) {
            int32_t entry = 0;
            std::memcpy(&entry, &g_ConvenientPageSlots[k].aby4[0], sizeof entry);
            // On page 1 of five records the first entry is 104 and the other three must be 0. The
            // case before filled all four, so this also shows that old entries do not survive.
            EXPECT_EQ(entry, k < c.copied ? 100 + 4 * c.page + k : 0) << c.usable << " page " << c.page << " entry " << k;
            auto* s = static_cast<CGUIStatic*>(C(11000, 11062 + k));
            EXPECT_FALSE(s->m_bVisible) << "the page statics stay hidden";
            // Record i has kind i + 1, so the ninth record, alone on page 2, shows frame 9.
            if (k < c.copied) { EXPECT_EQ(s->m_nValue, 4 * c.page + k + 1) << "the kind is the icon frame"; }
        }
        // Needed inside the loop: a second build is refused while the first stands, and the next
        // case would read stale pages.
        DestroyGameDialogs();
    }
    g_ConvenientPage = 0;
}

TEST_F(GameDialogs, ConvenientRecordOfABadKindIsSkipped) {
    // A negative kind and kinds at or past the icon file's 12 frames name no icon.
    m_convenient[0] = ConvenientRecord(100, 1, -4);
    // Frames run from 0 to 11, so 11 is the highest kind that names an icon and 12 the first that
    // does not. Both sides of the limit are tested.
    m_convenient[1] = ConvenientRecord(101, 1, 2);
    m_convenient[2] = ConvenientRecord(102, 1, 12);
    m_convenient[3] = ConvenientRecord(103, 1, 11);
    m_convenient[4] = ConvenientRecord(104, 1, 127);
    BuildGameDialogs();
    EXPECT_EQ(g_ConvenientPageCount, 1);
    // The skipped records leave no gap: 101 and 103 move up to the first two places and the rest
    // is 0.
    const int32_t kept[] = {101, 103, 0, 0};
    for (int k = 0; k < 4; ++k) {
        int32_t entry = 0;
        std::memcpy(&entry, &g_ConvenientPageSlots[k].aby4[0], sizeof entry);
        EXPECT_EQ(entry, kept[k]) << k;
    }
    // The second static shows kind 11 of record 103, the second one kept, although that record is
    // in slot 3 of the table.
    EXPECT_EQ(static_cast<CGUIStatic*>(C(11000, 11063))->m_nValue, 11);
}

TEST_F(GameDialogs, WindowModeListInTwoBatchesAndTheActiveMode) {
    BuildGameDialogs();
    // Must hold before the fixed indexes below, which go up to 84. The first batch fills 0 to 57
    // and the second 58 to 84, so 58 and 27 modes.
    ASSERT_EQ(g_WindowModeList.size(), 85u);
    EXPECT_EQ(g_WindowModeList[0]->m_nModeId, 500030);
    EXPECT_EQ(g_WindowModeList[3]->m_nModeId, 500017);
    EXPECT_EQ(g_WindowModeList[14]->m_nModeId, 500012);
    EXPECT_EQ(g_WindowModeList[15]->m_nModeId, 500013);
    EXPECT_EQ(g_WindowModeList[15]->m_nLayout, 13);
    EXPECT_EQ(g_WindowModeList[57]->m_nModeId, 500086) << "batch 1 ends";
    EXPECT_EQ(g_WindowModeList[58]->m_nModeId, 500014) << "batch 2 starts";
    EXPECT_EQ(g_WindowModeList[58]->m_nLayout, 6);
    EXPECT_EQ(g_WindowModeList[84]->m_nModeId, 500079);
    // An id that is in neither batch gives null, so a caller has to check before using the result.
    EXPECT_EQ(FindWindowMode(500073), nullptr);
    for (const CWindowMode* r : g_WindowModeList) {
        EXPECT_EQ(r->m_bOpen, 0);
        EXPECT_NE(r->m_nLayout, 5);
    }
    // 0 stands for no open mode, which is the state the build leaves.
    EXPECT_EQ(GetActiveWindowMode(), 0);
    // The first and the last mode of the list are opened together. The last one is reported, so an
    // open mode found early in the list does not win over a later one.
    FindWindowMode(500030)->m_bOpen = 1;
    FindWindowMode(500079)->m_bOpen = 1;
    EXPECT_EQ(GetActiveWindowMode(), 500079);
}

TEST_F(GameDialogs, SecondBuildIsRefusedAndDestroyLetsItBuildAgain) {
    BuildGameDialogs();
    // The counts are kept before the second call, so the comparison needs no fixed list lengths.
    const int background = g_GUIManager.m_BackgroundDialogs.GetSize(), dialogs = g_GUIManager.m_Dialogs.GetSize();
    const int controls = D(19000).GetControlCount();
    BuildGameDialogs();
    EXPECT_EQ(g_GUIManager.m_BackgroundDialogs.GetSize(), background) << "nothing appended twice";
    EXPECT_EQ(g_GUIManager.m_Dialogs.GetSize(), dialogs);
    // Checks the inside of a dialog too: a second run could leave the lists alone and still add
    // controls to the existing dialogs.
    EXPECT_EQ(D(19000).GetControlCount(), controls);
    EXPECT_EQ(g_WindowModeList.size(), 85u);
    DestroyGameDialogs();
    EXPECT_FALSE(GameDialogsBuilt());
    EXPECT_EQ(g_GUIManager.m_BackgroundDialogs.GetSize(), 0);
    EXPECT_EQ(g_GUIManager.m_Dialogs.GetSize(), 0);
    // After the teardown the lookup by id finds nothing, not merely a dialog that is out of the
    // lists.
    EXPECT_EQ(FindGameDialog(19000), nullptr);
    BuildGameDialogs();
    EXPECT_EQ(g_GUIManager.m_Dialogs.GetSize(), dialogs);
    // 18 again after the rebuild, which shows that the teardown also removed the old controls.
    // Otherwise they would have added up.
    EXPECT_EQ(D(19000).GetControlCount(), 18);
}

TEST_F(GameDialogs, SpritesWithoutFramesGiveEmptySizes) {
    // Every slot emptied: the dialogs and their sprite-sized controls are 0 x 0.
    for (const SampleSprite& s : SampleSprites()) DialogSprite(s.file)->Clear();
    BuildGameDialogs();
    EXPECT_EQ(D(19000).m_width, 0);
    EXPECT_EQ(D(19000).m_height, 0);
    // With both bar heights at 0 the sum 768 + 3 - 20 - 80 shrinks to 771, which is below the
    // screen.
    EXPECT_EQ(D(19000).m_y, 768 + 3);
    // Only the fixed 31 of 270 + 31 remains.
    EXPECT_EQ(D(11000).m_width, 31);
    EXPECT_EQ(C(11000, 11058)->m_x, -1) << "no frame 9: W9 and H9 are 0";
    EXPECT_EQ(C(29000, 29054)->m_width, 0);
    EXPECT_EQ(D(19000).GetControlCount(), 18) << "the controls are there all the same";
}

TEST_F(GameDialogs, InputOnTheBuiltDialogs) {
    BuildGameDialogs();
    // A press in the caption rows of the character window drags it.
    CGUIDialog& ch = D(10000);
    ch.SetVisible(true);
    // The window stands at 200, 40, so the press falls at 320, 50, ten rows below its top. The
    // move of 30 each way takes it to 230, 70.
    MouseMove(ch.m_x + 120, ch.m_y + 10);
    Press(ch.m_x + 120, ch.m_y + 10);
    MouseMove(ch.m_x + 150, ch.m_y + 40);
    Release(ch.m_x + 30 + 120, ch.m_y + 40);
    EXPECT_EQ(ch.m_x, 230);
    EXPECT_EQ(ch.m_y, 70);
    // Below the caption it stays.
    MouseMove(300, 200);
    Press(300, 200);
    MouseMove(330, 230);
    Release(330, 230);
    EXPECT_EQ(ch.m_x, 230);
    EXPECT_EQ(ch.m_y, 70);

    // Statics on one place: the later one is hit first.
    CGUIControl* hit = D(10000).GetControlAtPoint(D(10000).m_x + 231 + 3, D(10000).m_y + 143 + 3);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->m_nID, 10058) << "10058 was created after 10033 on its place";

    // The number entry's edit box takes at most 4 bytes.
    auto* edit = static_cast<CGUIIMEEditBox*>(C(15200, 15202));
    ASSERT_NE(edit, nullptr);
    CGUIDialog& number = D(15200);
    number.SetVisible(true);
    // Takes the dialog out of the list and adds it again at the end, so it is the last one and
    // still listed once. Going backwards keeps the indexes still to be visited valid after a
    // removal.
    for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
        if (g_GUIManager.m_Dialogs[i] == &number) g_GUIManager.m_Dialogs.Remove(i);
    g_GUIManager.m_Dialogs.Add(&number);
    number.RequestFocus(edit);
    // There is no click to give the dialog the focus, so the flag is set by hand along with the
    // focused control.
    number.m_bFocus = true;
    // Each digit is posted as its own WM_CHAR and handled before the next. The box is full after
    // four, so 5 and 6 are refused and the first four stay.
    for (char ch2 : std::string("123456")) {
        plat::win::Post(m_wnd, plat::WM_CHAR, static_cast<uintptr_t>(ch2), 0);
        Pump();
    }
    char16_t typed[16] = {};
    edit->GetText(typed, 16);
    EXPECT_EQ(std::u16string(typed), u"1234");
}

TEST_F(GameDialogs, HudStripQuickSlotsAndMinimapInTheBackBuffer) {
    BuildGameDialogs();
    // Half of the way to the next level: the gauge strip fills half the bar.
    g_MyInfoState.m_bLoaded = true;
    g_MyInfoState.m_i64Exp = 1;
    g_MyInfoState.m_i64ExpMax = 2;
    RenderFrame();
    // Reset as soon as the frame is drawn. The checks below read pixels already in the back
    // buffer, so they don't need the values, and a failure can't leave them set.
    g_MyInfoState.m_bLoaded = false;
    g_MyInfoState.m_i64Exp = g_MyInfoState.m_i64ExpMax = 0;
    const int qx = D(19000).m_x, qy = D(19000).m_y;
    EXPECT_EQ(Px(qx + 2, qy + 2), fixture::Rgb565(kQuickSlotRgb)) << "quick-slot bar";
    EXPECT_EQ(Px(qx + 338, qy + 30), fixture::Rgb565(kQuickSlotRgb));
    const int ex = D(20150).m_x, ey = D(20150).m_y;
    // The bar is 20 high and its gauge covers rows 5 to 10, so row 15 shows the ground below it.
    EXPECT_EQ(Px(ex + 2, ey + 15), fixture::Rgb565(kExpRgb)) << "experience bar below the slots";
    // The gauge starts 6 across and 5 down. Another 2 each way keeps the point off its edge.
    EXPECT_EQ(Px(ex + 6 + 2, ey + 5 + 2), fixture::Rgb565(0xE0E020)) << "its gauge strip, frame 4";
    // The full length is 700 - 11 = 689, so half is 344 after cutting. The point 2 pixels past
    // that must not have the gauge's colour.
    EXPECT_NE(Px(ex + 6 + (D(20150).m_width - 11) / 2 + 2, ey + 5 + 2), fixture::Rgb565(0xE0E020)) << "half of it";
    EXPECT_EQ(Px(qx - 1, qy + 2), fixture::Rgb565(0)) << "nothing left of the bar";
    EXPECT_EQ(Px(794 + 5, 5), fixture::Rgb565(kMinimapRgb)) << "minimap frame 1 at the top right";
    // The last column and the last row of the minimap, which ends at 1024 and 180. With the check
    // one pixel left of 794 this fixes both its sides.
    EXPECT_EQ(Px(1023, 179), fixture::Rgb565(kMinimapRgb));
    EXPECT_EQ(Px(793, 5), fixture::Rgb565(0));
    EXPECT_EQ(Px(5, 5), fixture::Rgb565(0x202060)) << "character-info panel";
}

}  // namespace
