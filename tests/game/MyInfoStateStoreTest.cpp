// The portable store and the fame discount over store tables of our table writer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/LocalePath.h"
#include "core/MapNumbers.h"
#include "core/ResourceConfig.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/ControlState.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "support/MyInfoStateReset.h"
#include "support/NpcStoreTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "support/ScopedCwd.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {


using ItemRow = fixture::StoreArticleRow;
using StoreRow = fixture::StoreListRow;
using fixture::StoreArticleFile;
using fixture::StoreListFile;

// Points the globals that the store code reads at objects this fixture owns. The working directory
// member is constructed before SetUp runs, so the configuration and both tables are set up with it
// in place. The helpers put raw pointers into the table globals, and TearDown frees them.
class Store : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::ResetMyInfoState();
        g_nNation = 0;
        cfg = std::make_unique<CResourceCfg>(kResourceCfgPath);
        cfg->CheckResourcePaths();
        saved = g_pResourceCfg;
        g_pResourceCfg = cfg.get();
    }
    // Undoes what a test left in the globals. The tables may be deleted unconditionally because
    // delete ignores a null pointer, so a test that built only one of them needs no special case.
    // The configuration pointer is put back here because cfg is destroyed only after TearDown, and
    // the global would otherwise outlive its object.
    void TearDown() override {
        delete g_pNpcStoreItemTbl;
        g_pNpcStoreItemTbl = nullptr;
        delete g_pNpcStorelTbl;
        g_pNpcStorelTbl = nullptr;
        g_pResourceCfg = saved;
        g_GUIManager.m_Dialogs.RemoveAll();
        g_nStoreNpcId = 0;
        g_bPortableStore = g_bNpcStoreDialog = false;
        g_nTheme = g_nStage = 0;
        fixture::ResetMyInfoState();
    }
    // The file has to be on disk before the table object is made, since no separate load call
    // follows. The pointer is overwritten without freeing the old table, so call this once per
    // test.
    void Items(const std::vector<ItemRow>& rows) {
        cwd.Dir().Write("zKorea/Chart/tb_NpcStoreItem.tbl", StoreArticleFile(rows));
        g_pNpcStoreItemTbl = new NpcStoreItemTbl;
    }
    // Same order as Items: file first, then table. A test that calls it again must delete the
    // previous table itself, as the loop over the map cases does.
    void Stores(const std::vector<StoreRow>& rows) {
        cwd.Dir().Write("zKorea/Chart/tb_NpcStoreL.tbl", StoreListFile(rows));
        g_pNpcStorelTbl = new NpcStorelTbl;
    }
    fixture::ScopedCwd cwd{"vdstore"};
    std::unique_ptr<CResourceCfg> cfg;
    CResourceCfg* saved = nullptr;
};

// Row values that matter here, by position: second the store's NPC, third the in-use flag, fifth
// the item, last the fame flag. Item 7001 has both flags set; each of the other three rows differs
// in the one value that should stop the discount.
TEST_F(Store, TheFameDiscountFollowsItsStepsAndTruncatesTowardZero) {
    Items({{1, 500, 1, 1, 7001, 100, 0, -1, 0, 1}, {2, 500, 1, 1, 7002, 100, 0, -1, 0, 0},
           {3, 500, 0, 1, 7003, 100, 0, -1, 0, 1}, {4, 501, 1, 1, 7004, 100, 0, -1, 0, 1}});
    g_nStoreNpcId = 500;
    // The discount is cut to a whole number and then subtracted; the price itself is not what gets
    // cut. With fame 300 (2 percent) and amount 99, the discount 1.98 becomes 1 and the result is
    // 98, whereas 99 * 98 / 100 would give 97. A negative amount shrinks toward zero as well:
    // -1000 at 3 percent gives -970. For 2147483647 at 10 percent the product needs more than 32
    // bits.
    struct Case {
        int32_t fame, amount, item, want;
    } cases[] = {
        {149, 1000, 7001, 1000}, {150, 1000, 7001, 990},  {299, 1000, 7001, 990},  {300, 1000, 7001, 980},
        {300, 99, 7001, 98},     {500, -1000, 7001, -970}, {799, 1000, 7001, 970}, {800, 1000, 7001, 960},
        {1200, 1000, 7001, 950}, {1800, 1000, 7001, 940}, {2500, 1000, 7001, 930}, {4000, 1000, 7001, 920},
        {5999, 1000, 7001, 920}, {6000, 1000, 7001, 900}, {100000, 1000, 7001, 900},
        // The product is taken in 64 bits.
        {6000, 2147483647, 7001, 1932735283},
        {6000, 1000, 7002, 1000},  // no fame flag
        {6000, 1000, 7003, 1000},  // not in use
        {6000, 1000, 7004, 1000},  // another store's item
        {6000, 1000, 9999, 1000},
    };
    for (const Case& c : cases) {
        g_MyInfoState.m_nFame = c.fame;
        EXPECT_EQ(g_MyInfoState.ApplyFameDiscount(c.amount, c.item), c.want) << c.fame << " " << c.amount << " " << c.item;
    }
    // The lookup goes by the current store as well as the item, so changing the NPC swaps the two
    // results: 7004 now gets its 10 percent and 7001 no longer does.
    g_nStoreNpcId = 501;
    g_MyInfoState.m_nFame = 6000;
    EXPECT_EQ(g_MyInfoState.ApplyFameDiscount(1000, 7004), 900);
    EXPECT_EQ(g_MyInfoState.ApplyFameDiscount(1000, 7001), 1000);
}

// The store window with its five tabs, title, goods and Buy button, and the inventory.
struct StoreWindows {
    StoreWindows() {
        EXPECT_TRUE(store.AddButton(27001, 10, 300, nullptr, 0, true));
        EXPECT_TRUE(store.AddStatic(27003, 10, 5, nullptr, 0, true));
        EXPECT_TRUE(store.AddListBoxMCol(27004, 10, 40, 100, 40, 5, &goods));
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(store.AddRadioButton(27011 + i, 1, 10 + 30 * i, 20, nullptr, 0, true, false));
        // The inventory is placed by its right edge, so its width decides its x. An edge at 316
        // and a width of 200 give 116.
        inven.m_width = 200;
        g_GUIManager.m_Dialogs.Add(&inven);
        g_GUIManager.m_Dialogs.Add(&store);
    }
    // The manager's list holds the addresses of the two member dialogs, so it must be emptied
    // before they are destroyed.
    ~StoreWindows() { g_GUIManager.m_Dialogs.RemoveAll(); }
    CGUIDialog store{27000};
    CGUIDialog inven{11000};
    CGUIListBoxMCol* goods = nullptr;
};

// Of the five goods only 8001 and 8005 qualify: 8002 is on tab 2, 8003 is not in use and 8004
// belongs to another NPC. Both store rows match, and the earlier one, key 7, is taken. A tab
// picture of 0 hides its tab, so pictures 12, 0, 14, 0, 0 leave the first and third tabs visible,
// with the first checked.
TEST_F(Store, ThePortableStoreOpensWithItsTabsAndGoodsBesideTheInventory) {
    Items({{1, 10045, 1, 1, 8001, 50, 0, -1, 3, 0}, {2, 10045, 1, 2, 8002, 60, 0, -1, 0, 0},
           {3, 10045, 0, 1, 8003, 70, 0, -1, 0, 0}, {4, 10046, 1, 1, 8004, 80, 0, -1, 0, 0},
           {5, 10045, 1, 1, 8005, 90, 2, 8950604, 1, 0}});
    Stores({{7, 10045, 4210002, 0, 0, 1, {12, 0, 14, 0, 0}, "Travel Store"}, {9, 10045, 4210002, 0, 0, 1, {5, 5, 5, 5, 5}, "Later"}});
    StoreWindows w;
    g_bNpcStoreDialog = true;
    g_MyInfoState.OpenPortableStore();
    EXPECT_FALSE(g_bNpcStoreDialog);
    EXPECT_TRUE(g_bPortableStore);
    EXPECT_EQ(g_nStoreNpcId, 10045);
    EXPECT_EQ(g_sStoreKey, 7);
    EXPECT_EQ(g_asStoreTabPicture[0], 12);
    EXPECT_EQ(g_asStoreTabPicture[2], 14);
    const bool shown[5] = {true, false, true, false, false};
    for (int i = 0; i < 5; ++i) {
        CGUIRadioButton* b = w.store.GetRadioButton(27011 + i);
        EXPECT_EQ(b->GetVisible(), shown[i]) << i;
        EXPECT_EQ(b->GetChecked(), i == 0) << i;
    }
    EXPECT_EQ(w.store.GetRadioButton(27013)->m_nExtraValue, 14);
    EXPECT_EQ(std::u16string(w.store.GetStatic(27003)->GetText()), u"Travel Store");
    // Goods two to a row, in key order: items 8001 and 8005 of tab 1.
    ASSERT_EQ(w.goods->m_Items.GetSize(), 1);
    const MColPairRow* row = w.goods->GetItem(0);
    EXPECT_EQ(row->nItemID[0], 8001);
    EXPECT_EQ(row->nPrice[0], 50);
    EXPECT_EQ(row->nCurrencyIcon[0], 3);
    EXPECT_EQ(row->nItemID[1], 8005);
    EXPECT_EQ(row->nCurrencyKey[1], 8950604);
    // The Buy button carries the third value of the store row, not the NPC number that
    // g_nStoreNpcId holds.
    EXPECT_EQ(w.store.GetButton(27001)->m_nExtraValue, 4210002);
    EXPECT_TRUE(w.store.IsVisible());
    EXPECT_EQ(w.store.m_x, 300);
    EXPECT_EQ(w.store.m_y, 150);
    EXPECT_TRUE(w.inven.IsVisible());
    EXPECT_EQ(w.inven.m_x, 116);  // 316 - 200
    EXPECT_EQ(w.inven.m_y, 150);
    EXPECT_TRUE(w.store.m_bFocus);
}

// The first row with the wanted third value, 4210002, decides alone. When it is closed or bound to
// another map, the search does not go on to row 8, although that one is open and unbound. Only a
// row with a different third value is passed over, as the last case shows.
TEST_F(Store, AStoreBoundToAnotherMapOrClosedOpensNowhere) {
    Items({{1, 10045, 1, 1, 8001, 50, 0, -1, 0, 0}});
    struct Case {
        const char* what;
        StoreRow first;
        int theme, stage;
        bool opens;
    } cases[] = {
        {"bound to theme 5 stage 2, elsewhere", {3, 10045, 4210002, 5, 2, 1, {1, 0, 0, 0, 0}, "x"}, 5, 3, false},
        {"bound to theme 5 stage 2, there", {3, 10045, 4210002, 5, 2, 1, {1, 0, 0, 0, 0}, "x"}, 5, 2, true},
        {"closed", {3, 10045, 4210002, 0, 0, 0, {1, 0, 0, 0, 0}, "x"}, 1, 1, false},
        {"another NPC's store is skipped", {3, 10045, 4210003, 5, 2, 0, {1, 0, 0, 0, 0}, "x"}, 1, 1, true},
    };
    for (const Case& c : cases) {
        // Stores overwrites the pointer, so the table of the previous round is freed first. In the
        // first round it is null.
        delete g_pNpcStorelTbl;
        Stores({c.first, {8, 10045, 4210002, 0, 0, 1, {1, 0, 0, 0, 0}, "Open"}});
        g_nTheme = c.theme, g_nStage = c.stage;
        // New windows for each round, so a store shown by one case cannot count as opened in the
        // next.
        StoreWindows w;
        g_MyInfoState.OpenPortableStore();
        EXPECT_EQ(w.store.IsVisible(), c.opens) << c.what;
        EXPECT_TRUE(g_bPortableStore) << c.what;  // the flags of the start stay set
        EXPECT_EQ(g_nStoreNpcId, 10045) << c.what;
        g_GUIManager.m_Dialogs.RemoveAll();
    }
}

TEST_F(Store, TheOpenedWindowsReachTheBackBufferAtTheirPlacesWithTheTabPictures) {
    Items({{1, 10045, 1, 1, 8001, 50, 0, -1, 0, 0}});
    Stores({{7, 10045, 4210002, 0, 0, 1, {12, 0, 14, 0, 0}, "T"}});
    fixture::TestDisplay display(640, 480);
    ASSERT_TRUE(display.Ready());
    // The two windows in their own colours; the tabs' frames in greens of their own.
    auto storeBg = fixture::MakeSolidSprite({{120, 90, 0x0000FF}});
    auto invenBg = fixture::MakeSolidSprite({{60, 40, 0xFF0000}});
    std::vector<fixture::SolidFrame> tabFrames;
    // Sixteen frames cover the picture numbers 12 and 14. Green stays at 0xA0 while red rises in
    // steps of 0x10, so no frame can be mistaken for the blue window, the red inventory or the
    // cleared background.
    for (int k = 0; k < 16; ++k) tabFrames.push_back({20, 10, static_cast<uint32_t>(0x100000 * k + 0x00A000)});
    auto tabs = fixture::MakeSolidSprite(tabFrames);
    ASSERT_TRUE(storeBg && invenBg && tabs);
    CGUIDialog store{27000}, inven{11000};
    store.m_pBackgroundSprite = storeBg.get();
    inven.m_pBackgroundSprite = invenBg.get();
    inven.m_width = 60;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(store.AddRadioButton(27011 + i, 1, 10 + 25 * i, 20, tabs.get(), 0, true, false));
    g_GUIManager.m_Dialogs.Add(&inven);
    g_GUIManager.m_Dialogs.Add(&store);
    g_MyInfoState.OpenPortableStore();
    display.Device().Clear(0, 1.0f);
    // Drawing order decides the overlap: the store is drawn second and covers the inventory from x
    // 300 to 315.
    inven.OnRender();
    store.OnRender();
    // The start value 0xDEAD keeps a failed read from looking like the black background.
    const auto px = [&](int x, int y) {
        uint16_t v = 0xDEAD;
        EXPECT_TRUE(display.Pixel(x, y, &v)) << x << "," << y;
        return v;
    };
    // The store at (300, 150), the inventory at (316 - 60, 150): they overlap by 16 pixels,
    // the store drawn over it.
    EXPECT_EQ(px(301, 200), fixture::Rgb565(0x0000FF));
    // The last pixel of the 120 by 90 window: 300 + 120 - 1 and 150 + 90 - 1. One step further on
    // both axes must still be background.
    EXPECT_EQ(px(419, 239), fixture::Rgb565(0x0000FF));
    EXPECT_EQ(px(420, 240), 0);
    EXPECT_EQ(px(256, 150), fixture::Rgb565(0xFF0000));
    EXPECT_EQ(px(299, 189), fixture::Rgb565(0xFF0000));
    EXPECT_EQ(px(255, 150), 0);
    EXPECT_EQ(px(300, 190), fixture::Rgb565(0x0000FF));  // below the inventory's 40 rows
    // Tab 3 is drawn over the window; the hidden tabs 2, 4 and 5 leave it as it is. (Which
    // frame a tab shows is the check-box drawing's own rule.)
    const int tabY = 150 + 20 + 5;
    // Tabs start at 10 + 25 * i, so the third is at 60; the extra 5 pixels land inside its 20 by
    // 10 frame. The probes at 35 and 85 fall where tabs 2 and 4 would be.
    EXPECT_NE(px(300 + 60 + 5, tabY), fixture::Rgb565(0x0000FF));
    EXPECT_NE(px(300 + 60 + 5, tabY), 0);
    EXPECT_EQ(px(300 + 35 + 5, tabY), fixture::Rgb565(0x0000FF));
    EXPECT_EQ(px(300 + 85 + 5, tabY), fixture::Rgb565(0x0000FF));
    // The dialogs are locals and are gone before TearDown empties the list, so it has to be
    // emptied here.
    g_GUIManager.m_Dialogs.RemoveAll();
}

}  // namespace
