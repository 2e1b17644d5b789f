// The storage, trade, box content, gift, preview, shop and paged grids, read back from the
// device's back buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/ItemRef.h"
#include "core/MousePosition.h"
#include "data/CItemManager.h"
#include "features/CItemPagesWindow.h"
#include "features/CItemProperty.h"
#include "features/CTenEntryWindow.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/HoverInfo.h"
#include "media/jSpritePack.h"
#include "scenes/MyResource.h"
#include "support/ItemFileWriter.h"
#include "support/GiftListRecord.h"
#include "support/GuiHarness.h"
#include "support/MyInfoStateReset.h"
#include "support/SolidSprite.h"
#include "ui/GameListRecords.h"
#include "ui/ItemUseTrade.h"
#include "ui/WindowItemRecords.h"
#include "ui/StaticRenderState.h"
#include "support/MonsterDictionaryTable.h"
#include "ui/handlers/growth/AppearanceWindow.h"
#include "objects/StartupObjects.h"

namespace {

// Draws the item grids of several windows and checks single pixels against solid-colour sprites,
// so that a colour tells which item, mark or veil was painted on top. A test fills the global list
// behind a grid, opens the dialog through Window, renders a frame and reads the pixel at a
// computed cell position. Table-driven tests call Reset between cases, which also empties the icon
// map, so icons have to be registered again afterwards. Reset does not close dialogs; the tests
// hide the previous one themselves.
constexpr uint32_t kIcon = 0x00FF00, kOther = 0x0000FF;
// Screen position of every test dialog; the pixel positions below are built from it.
constexpr int kDx = 100, kDy = 50;

class InvenGridLists : public fixture::GuiHarness {
protected:
    // Reset has to come first, because it clears the icon map that the next two lines fill.
    void SetUp() override {
        GuiHarness::SetUp();
        Reset();
        g_mapItemIcon[8010001].pSprite = Sprite({{20, 20, kIcon}});
        g_mapItemIcon[8010002].pSprite = Sprite({{20, 20, kOther}});
    }
    // The marks holder and g_pItemProperty lie outside the fixture and may still point at a test's
    // sprite or local object, so both are set to null. Loading an empty item file removes the
    // records a test added, which would otherwise change what later tests draw.
    void TearDown() override {
        if (m_marks) m_marks->pSprite = nullptr;
        g_pItemProperty = nullptr;
        const auto none = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(none.data(), none.size());
        Reset();
        GuiHarness::TearDown();
    }
    // Runs before and after each test and also between the cases of a table, so it touches global
    // state alone and leaves dialogs, the marks sprite and the loaded item records as they are.
    static void Reset() {
        fixture::ResetMyInfoState();
        g_mapItemIcon.clear();
        g_HeldItem.Reset();
        g_bSecondStorage = 0;
        for (auto& tab : g_aSecondStorage)
            for (auto& it : tab) it = _ITEM_INFO{};
        // The first tab starts with -1 and the others with 0, the value that draws a veil over
        // them. A test that looks at items on a later tab has to change its entry first.
        const int32_t expiry[4] = {-1, 0, 0, 0};
        std::memcpy(g_anStorageTabExpiry, expiry, sizeof expiry);
        for (_ITEM_INFO& e : g_aItemSelectEntries) e.Clear();
        g_TenEntryWindow.Reset();
        g_pItemPagesWindow = nullptr;
        g_nPreviewGridCount = 0;
        for (int& id : g_anPreviewGridIds) id = 0;
        g_n71605Count = 0;
        for (_ITEM_INFO& it : g_a71605List) it = _ITEM_INFO{};
        g_HoverInfo.Reset();
        fixture::SetRegisteredPiece(0);
        g_sItemGlowPulse = 0;
        g_nMouseX = g_nMouseY = 0;
    }
    // Frame f of the marks sprite is 6 x 6 in a colour of its own.
    static uint32_t MarkRgb(int f) { return static_cast<uint32_t>((((f % 8) * 32 + 16) << 16) | (((f / 8) * 60 + 20) << 8)); }
    // Swaps the sprite of the shared miniicon holder for 34 solid frames, enough for index 33, the
    // highest in the tables below. Frame 29, for example, gets red 5 * 32 + 16 = 176 and green 3 *
    // 60 + 20 = 200.
    void Marks() {
        std::vector<fixture::SolidFrame> frames;
        for (int f = 0; f < 34; ++f) frames.push_back({6, 6, MarkRgb(f)});
        m_marks = const_cast<MyResource::Holder*>(g_MyResource.FindHolder(u"miniicon.spr"));
        ASSERT_NE(m_marks, nullptr);
        m_marks->pSprite = Sprite(frames);
    }
    // Writes the 16-bit flag at byte 52 of the record. Put clears the whole record, so the flag
    // has to be set after it.
    static void SetStateFlag(_ITEM_INFO& it, int16_t flag) { std::memcpy(reinterpret_cast<uint8_t*>(&it) + 52, &flag, sizeof flag); }
    // Dialog `dialog` at (kDx, kDy) 400 x 500 with grid `grid` at (10, 51).
    CGUIInvenListBox* Window(int dialog, int grid, int columns, int rows) {
        // The black background makes a zero pixel mean that nothing was drawn there.
        CGUIDialog* d = MakeDialog(dialog, kDx, kDy, 400, 500, 0x000000);
        CGUIInvenListBox* g = nullptr;
        EXPECT_TRUE(d->AddInvenListBox(grid, 10, 51, 37, 37, columns, rows, &g));
        // The expectation above does not stop the test, so the pointer may still be null here and
        // is handed back that way.
        if (g) g->SetVisible(true);
        m_window = d;
        return g;
    }
    // Adds the four tab buttons 24001 to 24004 to the current window and checks the one given,
    // counted from 0. Window has to run first, since it sets m_window.
    void StorageTabs(int checked) {
        for (int t = 0; t < 4; ++t)
            ASSERT_TRUE(m_window->AddRadioButton(24001 + t, 1, 0, 0, nullptr, 0, true, t == checked, nullptr));
    }
    static void Put(_ITEM_INFO& it, int32_t id) {
        it = _ITEM_INFO{};
        it.nItemID = id;
        it.sCount = 1;
    }
    // Left edge of cell i: the dialog's x, the grid's offset of 10 and one pitch per column. With
    // five columns, cell 6 is column 1 of row 1, at x = 100 + 10 + 37 = 147 and y = 50 + 51 + 37 =
    // 138. The item centre is 18 pixels further in each direction.
    int CellX(int i, int columns, int pitch = 37) const { return kDx + 10 + (i % columns) * pitch; }
    int CellY(int i, int columns, int pitch = 37) const { return kDy + 51 + (i / columns) * pitch; }
    // The dialog opened last, null until the first call of Window.
    CGUIDialog* m_window = nullptr;
    // Null unless the test called Marks; TearDown uses that to decide whether there is a sprite to
    // take out.
    MyResource::Holder* m_marks = nullptr;
};

TEST_F(InvenGridLists, AClosedStorageTabIsVeiledAndTheFirstTabNeverIs) {
    struct Case {
        int tab;
        int32_t expiry;
        bool veiled;
    } const cases[] = {{2, 0, true}, {2, -1, false}, {2, 2000000000, false}, {0, 0, false}, {1, 0, true}};
    // On a later tab 0 draws the veil, while -1 and a large time do not. Tab 0 stays clear even
    // with 0.
    for (const Case& c : cases) {
        Reset();
        // Hides the window of the case before, so that its pixels cannot be taken for this one's;
        // the first case has none.
        if (m_window) m_window->SetVisible(false);
        CGUIInvenListBox* g = Window(24000, 24005, 5, 8);
        StorageTabs(c.tab);
        // Has to follow Reset, which writes the default expiry values again.
        g_anStorageTabExpiry[c.tab] = c.expiry;
        RenderFrame();
        // Inside the veil, on the black dialog background: 0xAA141414 over black.
        const uint16_t inside = Px(kDx + 8 + 100, kDy + 47 + 150);
        EXPECT_EQ(inside != 0, c.veiled) << c.tab << " " << c.expiry;
        if (c.veiled) {
            // The veil starts at (8, 47) in the dialog and covers 188 by 300 pixels, so offsets
            // 187 and 299 are its last column and row, and 188 and 300 are the first ones outside.
            EXPECT_NE(Px(kDx + 8, kDy + 47), 0) << "the veil's corner";
            EXPECT_NE(Px(kDx + 8 + 187, kDy + 47 + 299), 0);
            EXPECT_EQ(Px(kDx + 8 + 188, kDy + 47 + 150), 0) << "188 pixels wide";
            EXPECT_EQ(Px(kDx + 8 + 100, kDy + 47 + 300), 0) << "300 pixels tall";
        }
        (void)g;
    }
}

TEST_F(InvenGridLists, TheStorageShowsTheCheckedTabOrTheSecondStorage) {
    Window(24000, 24005, 5, 8);
    StorageTabs(1);
    Put(g_MyInfoState.m_aStorage[1][6], 8010001);
    Put(g_MyInfoState.m_aStorage[0][7], 8010001);  // another tab
    // Same tab and cell as the first item but in the other colour, so the pixel shows which of the
    // two storages was read.
    Put(g_aSecondStorage[1][6], 8010002);
    // Without this the tab would be veiled and the exact colour checks would fail.
    g_anStorageTabExpiry[1] = -1;
    RenderFrame();
    EXPECT_EQ(Px(CellX(6, 5) + 18, CellY(6, 5) + 18), fixture::Rgb565(kIcon));
    EXPECT_EQ(Px(CellX(7, 5) + 18, CellY(7, 5) + 18), 0);
    g_bSecondStorage = 1;
    RenderFrame();
    EXPECT_EQ(Px(CellX(6, 5) + 18, CellY(6, 5) + 18), fixture::Rgb565(kOther));
    // The held item of this tab and cell is drawn larger and translucent.
    g_bSecondStorage = 0;
    g_HeldItem.nItemID = 8010001;
    // A held item from the storage carries its tab number plus 6 as its page, so tab 1 is page 7.
    g_HeldItem.nPage = 1 + 6;
    g_HeldItem.nSlot = 6;
    RenderFrame();
    const uint16_t held = Px(CellX(6, 5) + 18, CellY(6, 5) + 18);
    EXPECT_NE(held, fixture::Rgb565(kIcon));
    EXPECT_NE(held, 0);
    // 20 x 1.35 = 27 pixels: lit beyond the plain icon's 20.
    EXPECT_NE(Px(CellX(6, 5) + 18 - 12, CellY(6, 5) + 18), 0);
    // The enlarged icon reaches about 13 pixels from the centre and the plain one 10, so 12 is lit
    // and 15 is dark.
    EXPECT_EQ(Px(CellX(6, 5) + 18 - 15, CellY(6, 5) + 18), 0);
}

TEST_F(InvenGridLists, EachTradeSideIsVeiledByItsOwnStateInItsOwnColour) {
    struct Case {
        int grid;
        uint8_t own, partner;
        // Every unveiled case has the other side at 2, which shows that a side follows its own
        // flag and ignores the other.
        bool veiled;
    } const cases[] = {{25005, 2, 0, true}, {25005, 1, 2, false}, {25006, 0, 2, true}, {25006, 2, 1, false}};
    uint16_t ownVeil = 0, partnerVeil = 0;
    for (const Case& c : cases) {
        Reset();
        if (m_window) m_window->SetVisible(false);
        Window(25000, c.grid, 3, 4);
        // Entry 0 is the player's own state and entry 1 the partner's; 2 is the value that brings
        // the veil.
        g_MyInfoState.m_abyModeFlag[0] = c.own;
        g_MyInfoState.m_abyModeFlag[1] = c.partner;
        RenderFrame();
        const uint16_t px = Px(kDx + 10 + 50, kDy + 51 + 70);
        EXPECT_EQ(px != 0, c.veiled) << c.grid;
        if (c.veiled) {
            EXPECT_EQ(Px(kDx + 10 + 108, kDy + 51 + 70), 0) << "108 pixels wide";
            EXPECT_EQ(Px(kDx + 10 + 50, kDy + 51 + 145), 0) << "145 pixels tall";
            (c.grid == 25005 ? ownVeil : partnerVeil) = px;
        }
    }
    // 0x7F and 0x80 of white over black: the partner's veil is one step lighter.
    EXPECT_NE(ownVeil, 0);
    // Packed 5-6-5 greys can be compared as numbers because the top bits grow with the brightness.
    // 0x7F becomes 15, 31, 15 and 0x80 becomes 16, 32, 16, so one step of alpha is just enough to
    // tell the veils apart.
    EXPECT_LT(ownVeil, partnerVeil);
    EXPECT_LT(partnerVeil, fixture::Rgb565(0x8A8A8A));
    EXPECT_GT(ownVeil, fixture::Rgb565(0x747474));
}

TEST_F(InvenGridLists, TradeSidesShowTheirOwnLists) {
    Window(25000, 25005, 3, 4);
    // Both lists use the same cell with different items, so a grid reading the wrong list would
    // show the wrong colour.
    Put(g_MyInfoState.m_aItemListA[4], 8010001);
    Put(g_MyInfoState.m_aItemListB[4], 8010002);
    RenderFrame();
    EXPECT_EQ(Px(CellX(4, 3) + 18, CellY(4, 3) + 18), fixture::Rgb565(kIcon));
    m_window->SetVisible(false);
    Window(25000, 25006, 3, 4);
    RenderFrame();
    EXPECT_EQ(Px(CellX(4, 3) + 18, CellY(4, 3) + 18), fixture::Rgb565(kOther));
}

TEST_F(InvenGridLists, TheBoxContentCellsAreFortyOnePixelsApartWhileTheDialogIsVisible) {
    CGUIInvenListBox* g = Window(50526, 50527, 3, 3);
    Put(g_aItemSelectEntries[0], 8010001);
    // Cell 4 is column 1 of row 1, so it tests the wider pitch both across and down.
    Put(g_aItemSelectEntries[4], 8010001);
    RenderFrame();
    EXPECT_EQ(Px(CellX(0, 3, 41) + 18, CellY(0, 3, 41) + 18), fixture::Rgb565(kIcon));
    EXPECT_EQ(Px(CellX(4, 3, 41) + 18, CellY(4, 3, 41) + 18), fixture::Rgb565(kIcon));
    // Hidden dialog: the grid draws nothing, even when asked directly.
    m_window->SetVisible(false);
    RenderFrame();
    // The direct call goes past the dialog, so the grid itself has to notice that its dialog is
    // hidden.
    g->Render();
    EXPECT_EQ(Px(CellX(4, 3, 41) + 18, CellY(4, 3, 41) + 18), 0);
}

TEST_F(InvenGridLists, BoxContentEntriesShowTheMarkTheirRecordCarries) {
    Marks();
    struct Case {
        // The frame depends on both values: flag 3 gives frame 15 with mark 0 but 26 with mark 1,
        // and flag 6 gives 32 with mark 0 but 15 with mark 2. Flags without an entry for their
        // mark draw nothing.
        int32_t mark;
        int16_t flag;
        int frame;  // -1: no mark, the icon shows through
    } const cases[] = {{0, 1, 29}, {0, 2, 28}, {0, 3, 15}, {0, 4, 15}, {-1, 5, 30}, {0, 6, 32}, {0, 7, 33},
                       {0, 8, -1}, {0, 0, -1}, {1, 3, 26}, {2, 6, 15}, {3, 1, -1}};
    for (const Case& c : cases) {
        Reset();
        // Needed in every round, because Reset has just emptied the icon map.
        g_mapItemIcon[8010001].pSprite = Sprite({{20, 20, kIcon}});
        if (m_window) m_window->SetVisible(false);
        Window(50526, 50527, 3, 3);
        _ITEM_INFO& it = g_aItemSelectEntries[1];
        Put(it, 8010001);
        it.nState4 = c.mark;
        SetStateFlag(it, c.flag);
        RenderFrame();
        // The point 25 pixels into the cell lies on the icon, which ends at 27, and also under the
        // mark. It therefore shows the mark's colour if there is one and the icon's if not.
        const uint16_t px = Px(CellX(1, 3, 41) + 25, CellY(1, 3, 41) + 25);
        EXPECT_EQ(px, fixture::Rgb565(c.frame < 0 ? kIcon : MarkRgb(c.frame))) << c.mark << " " << c.flag;
    }
}

TEST_F(InvenGridLists, StorageAndTradeCellsCarryTheirClassMarks) {
    Marks();
    struct Case {
        int grid;
        int16_t flag;
        // These grids use a different table from the box content: flag 1 gives frame 26 here, but
        // 29 there with mark 0.
        int frame;  // -1: no mark, the icon shows through
    } const cases[] = {{24005, 1, 26}, {24005, 2, 29}, {24005, 0, -1}, {25005, 1, 26}, {25005, 2, 29}, {25006, 0, -1}};
    for (const Case& c : cases) {
        Reset();
        g_mapItemIcon[8010001].pSprite = Sprite({{20, 20, kIcon}});
        if (m_window) m_window->SetVisible(false);
        const bool storage = c.grid == 24005;
        Window(storage ? 24000 : 25000, c.grid, storage ? 5 : 3, storage ? 8 : 4);
        if (storage) StorageTabs(0);
        // Cell 1 of the list that belongs to the grid under test; the flag goes straight into that
        // record.
        _ITEM_INFO& it = storage ? g_MyInfoState.m_aStorage[0][1] : (c.grid == 25005 ? g_MyInfoState.m_aItemListA[1] : g_MyInfoState.m_aItemListB[1]);
        Put(it, 8010001);
        SetStateFlag(it, c.flag);
        RenderFrame();
        const int columns = storage ? 5 : 3;
        const uint16_t px = Px(CellX(1, columns) + 25, CellY(1, columns) + 25);
        EXPECT_EQ(px, fixture::Rgb565(c.frame < 0 ? kIcon : MarkRgb(c.frame))) << c.grid << " " << c.flag;
    }
}

// The glow of full items breathes: from nothing it rises by 10 to full, falls by 10 back to
// nothing and rises again, never leaving 0-255.
TEST_F(InvenGridLists, TheItemGlowRisesToFullFallsToNothingAndRisesAgain) {
    ASSERT_EQ(g_sItemGlowPulse, 0);
    // The path passes both turning points. From 250 one step stops at 255 instead of 260, and from
    // 5 one step stops at 0 instead of -5; the step after each turn moves the other way.
    const struct {
        int steps;
        int16_t alpha;
    } path[] = {{1, 10}, {24, 250}, {1, 255}, {1, 245}, {24, 5}, {1, 0}, {1, 10}};
    int taken = 0;
    for (const auto& p : path) {
        for (int i = 0; i < p.steps; ++i) StepItemGlowPulse();
        taken += p.steps;
        EXPECT_EQ(g_sItemGlowPulse, p.alpha) << "after " << taken << " steps";
    }
}

TEST_F(InvenGridLists, AnOwnedPieceGlowsInTheStorageAndOnATradeSide) {
    constexpr int32_t kPiece = 1100213;
    fixture::ItemFileWriter w;
    // The piece gets a record in the item file, and the cases then differ only in whether it is
    // registered as owned.
    w.items.cat13.Append(fixture::MakeItem<ItemRec1100000>(kPiece));
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    for (int grid : {24005, 25005}) {
        for (bool owned : {true, false}) {
            Reset();
            g_mapItemIcon[kPiece].pSprite = Sprite({{20, 20, kIcon}});
            if (m_window) m_window->SetVisible(false);
            const bool storage = grid == 24005;
            Window(storage ? 24000 : 25000, grid, storage ? 5 : 3, 4);
            if (storage) StorageTabs(0);
            Put(storage ? g_MyInfoState.m_aStorage[0][0] : g_MyInfoState.m_aItemListA[0], kPiece);
            fixture::SetRegisteredPiece(owned ? kPiece : 0);
            // Reset set the pulse to 0, where the glow would be invisible. At 255 it covers the
            // icon completely, so the centre is pure red.
            g_sItemGlowPulse = 255;
            RenderFrame();
            // Cell 0 has the same position for any number of columns, so the 5 also serves the
            // three-column trade grid.
            EXPECT_EQ(Px(CellX(0, 5) + 18, CellY(0, 5) + 18), fixture::Rgb565(owned ? 0xFF0000 : kIcon)) << grid << owned;
            // The glow is 34 pixels wide, wider than the icon.
            EXPECT_EQ(Px(CellX(0, 5) + 2, CellY(0, 5) + 18) != 0, owned) << grid;
        }
    }
}

TEST_F(InvenGridLists, TheStorageShowsThePropertyMarkAndTheSocketOfTheHoveredCell) {
    CItemProperty property;
    property.m_pSprite = fixture::MakeSolidSprite({{4, 4, 0x808080}, {4, 4, 0xFF00FF}}).release();
    // The global now points at a local of this test; TearDown sets it back to null.
    g_pItemProperty = &property;
    // The stone's mark 4 selects frame 4, the single frame that is not black and is 6 pixels wide,
    // so yellow proves the right index.
    FillGUISprite(673, {{4, 4, 0}, {4, 4, 0}, {4, 4, 0}, {4, 4, 0}, {6, 6, 0xFFFF00}});
    Window(24000, 24005, 5, 8);
    StorageTabs(2);
    _ITEM_INFO& it = g_MyInfoState.m_aStorage[2][3];
    Put(it, 8010001);
    reinterpret_cast<uint8_t*>(&it)[30] = 2;  // property kind 2, frame 1
    reinterpret_cast<uint8_t*>(&it)[31] = 1;
    it.anState10[0] = 1250000;  // a stone of mark 4
    g_anStorageTabExpiry[2] = -1;
    // The hover names page, slot and dialog. Storage tab 2 is page 8 here, with the same offset of
    // 6 as for a held item.
    g_HoverInfo.Set(2 + 6, 3, 24000);
    RenderFrame();
    // The property mark sits in the cell's corner, outside the icon, and its colour is that of
    // frame 1.
    EXPECT_EQ(Px(CellX(3, 5) + 3, CellY(3, 5) + 3), fixture::Rgb565(0xFF00FF));
    EXPECT_EQ(Px(CellX(3, 5) + 18, CellY(3, 5) + 18), fixture::Rgb565(0xFFFF00));
    // Another cell hovered, or another window's hover: no socket mark.
    g_HoverInfo.Set(2 + 6, 4, 24000);
    RenderFrame();
    EXPECT_EQ(Px(CellX(3, 5) + 18, CellY(3, 5) + 18), fixture::Rgb565(kIcon));
    // Page and slot match again but the dialog is 11000, so the dialog id must be compared too.
    g_HoverInfo.Set(2 + 6, 3, 11000);
    RenderFrame();
    EXPECT_EQ(Px(CellX(3, 5) + 18, CellY(3, 5) + 18), fixture::Rgb565(kIcon));
    // Without a property flag the mark is left out.
    reinterpret_cast<uint8_t*>(&it)[31] = 0;
    RenderFrame();
    EXPECT_EQ(Px(CellX(3, 5) + 3, CellY(3, 5) + 3), 0);
}

// The rare background is ready, but no record names a rare byte, so a trade cell never shows it.
TEST_F(InvenGridLists, ATradeCellShowsNoRareBackgroundWithoutARareByte) {
    // At 36 by 36 pixels this background would reach the cell's corner, where the icon does not,
    // so a dark pixel at (2, 2) shows that it was not drawn.
    FillGUISprite(298, {{36, 36, 0x3030C0}});
    Window(25000, 25006, 3, 4);
    Put(g_MyInfoState.m_aItemListB[2], 8010001);
    RenderFrame();
    EXPECT_EQ(Px(CellX(2, 3) + 18, CellY(2, 3) + 18), fixture::Rgb565(kIcon));
    EXPECT_EQ(Px(CellX(2, 3) + 2, CellY(2, 3) + 2), 0);
}

TEST_F(InvenGridLists, ThePagedGridDrawsAllSeventyTwoCellsOfTheCheckedPage) {
    CGUIInvenListBox* g = Window(100001, 100002, 6, 4);
    ASSERT_NE(g, nullptr);
    // Buttons 100003 to 100007 stand for pages 1 to 5. Page 3 is checked, which is aPages[2] in
    // the window object.
    for (int p = 1; p <= 5; ++p) ASSERT_TRUE(m_window->AddRadioButton(100002 + p, 1, 0, 0, nullptr, 0, true, p == 3, nullptr));
    // No window object: nothing, even with a page checked.
    RenderFrame();
    auto window = std::make_unique<CItemPagesWindow>();
    for (int i = 0; i < 72; ++i) Put(window->aPages[2][i], 8010001);
    // Blue in cell 0 of page 2 would show if the wrong page were read.
    Put(window->aPages[1][0], 8010002);  // another page
    g_pItemPagesWindow = window.get();
    RenderFrame();
    // The control is four rows tall; all twelve rows of the page are drawn, 37 pixels apart.
    for (int i : {0, 5, 23, 24, 47, 66, 71}) EXPECT_EQ(Px(CellX(i, 6) + 18, CellY(i, 6) + 18), fixture::Rgb565(kIcon)) << i;
    // The object's own held item: larger and translucent.
    window->nHeldID = 8010001;
    // The held page counts from 1, so 3 matches the checked button and aPages[2].
    window->byHeldPage = 3;
    window->byHeldSlot = 71;
    RenderFrame();
    EXPECT_NE(Px(CellX(71, 6) + 18, CellY(71, 6) + 18), fixture::Rgb565(kIcon));
    EXPECT_NE(Px(CellX(71, 6) + 18 - 12, CellY(71, 6) + 18), 0);
    // The neighbour holds the same id but stays at normal size, so the slot decides which cell is
    // drawn as held.
    EXPECT_EQ(Px(CellX(70, 6) + 18 - 12, CellY(70, 6) + 18), 0);
    // Cleared before the unique_ptr frees the window at the end of the test; the next frame shows
    // that a null window draws nothing.
    g_pItemPagesWindow = nullptr;
    RenderFrame();
    EXPECT_EQ(Px(CellX(0, 6) + 18, CellY(0, 6) + 18), 0);
}

TEST_F(InvenGridLists, TheGiftEntriesStandAtTheirPointsAndNameTheHoveredEntry) {
    Marks();
    CGUIInvenListBox* g = Window(70563, 70564, 5, 2);
    ASSERT_NE(g, nullptr);
    RenderFrame();
    // Gift entries have their own points instead of a regular cell pitch: entry 0 is centred at
    // (18, 16) from this corner and entry 7 at (100, 55).
    const int ox = kDx + 10, oy = kDy + 51;
    EXPECT_EQ(Px(ox + 18, oy + 16), 0) << "no gift list yet";
    const std::vector<uint8_t> gifts = fixture::GiftListRecord(
        {{.slot = 0, .id = 8010001, .count = 1}, {.slot = 7, .id = 8010002, .count = 1, .value = 4455, .flag = 1}});
    g_TenEntryWindow.OnGiftList(gifts.data(), static_cast<int>(gifts.size()));
    RenderFrame();
    EXPECT_EQ(Px(ox + 18, oy + 16), fixture::Rgb565(kIcon));
    EXPECT_EQ(Px(ox + 100, oy + 55), fixture::Rgb565(kOther));
    // The flag mark has its corner 16 pixels up and left of the point.
    EXPECT_EQ(Px(ox + 100 - 16 + 2, oy + 55 - 16 + 2), fixture::Rgb565(MarkRgb(16)));
    // Entry 0 was sent without a flag, so the same spot beside its icon stays dark.
    EXPECT_EQ(Px(ox + 18 - 16 + 2, oy + 16 - 16 + 2), 0);
    EXPECT_EQ(g_TenEntryWindow.nTipIndex, -1);
    // The mouse over entry 7 inside the selection: its tooltip is asked for with its value.
    g->m_nMouseOver = 7;
    // Both the hovered index and a mouse position inside the selection rectangle are needed; the
    // second half keeps index 7 and moves just the mouse out.
    g_nMouseX = g->m_rcSelection.left + 1;
    g_nMouseY = g->m_rcSelection.top + 1;
    RenderFrame();
    EXPECT_EQ(g_TenEntryWindow.nTipValue, 4455);
    EXPECT_EQ(g_TenEntryWindow.nTipIndex, 7);
    // Put back by hand, so that a value of 7 after the next frame could come from that frame
    // alone.
    g_TenEntryWindow.nTipIndex = -1;
    g_nMouseX = g->m_rcSelection.right + 5;
    RenderFrame();
    EXPECT_EQ(g_TenEntryWindow.nTipIndex, -1);
    // A list of another length leaves the entries as they were.
    g_TenEntryWindow.OnGiftList(gifts.data(), 200);
    RenderFrame();
    EXPECT_EQ(Px(ox + 100, oy + 55), fixture::Rgb565(kOther));
}

TEST_F(InvenGridLists, ThePreviewListDrawsUpToItsLengthWithTheScrollTerm) {
    CGUIInvenListBox* g = Window(70928, 70931, 4, 2);
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < 12; ++i) g_anPreviewGridIds[i] = 8010001;
    // The id is valid and blue, so reading past the count would paint a visible wrong colour and
    // not just an empty cell.
    g_anPreviewGridIds[12] = 8010002;  // beyond the list's length
    g_nPreviewGridCount = 12;
    // The range has to be set before the position, which is moved to 1 further down.
    g->GetScrollBar()->SetTrackRange(0, 3);
    RenderFrame();
    EXPECT_EQ(Px(CellX(0, 4) + 18, CellY(0, 4) + 18), fixture::Rgb565(kIcon));
    EXPECT_EQ(Px(CellX(8, 4) + 18, CellY(8, 4) + 18), 0) << "two rows at most";
    g->GetScrollBar()->SetTrackPos(1);
    RenderFrame();
    // Row 1 is now at the top, and row 2's cell 8 below it; cell 12 is past the list.
    EXPECT_EQ(Px(CellX(0, 4) + 18, CellY(0, 4) + 18), fixture::Rgb565(kIcon));
    // Scrolled by one row of four, displayed cell 4 shows list entry 8, which was below the grid
    // before.
    EXPECT_EQ(Px(CellX(4, 4) + 18, CellY(4, 4) + 18), fixture::Rgb565(kIcon));
    // The ids stay in the array, so the count alone decides what is drawn.
    g_nPreviewGridCount = 0;
    RenderFrame();
    EXPECT_EQ(Px(CellX(0, 4) + 18, CellY(0, 4) + 18), 0);
}

TEST_F(InvenGridLists, TheShopListDrawsOnlyKnownFamilyItemsAndMarksTheSelectedRecordsCell) {
    FillGUISprite(887, {{30, 30, 0xC0C000}});
    constexpr int32_t kFamily = 9110005;
    // Has its icon from the start, so the missing item record is the sole reason that cell 1 stays
    // empty at first.
    g_mapItemIcon[kFamily].pSprite = Sprite({{20, 20, kOther}});
    CGUIInvenListBox* g = Window(71605, 71612, 4, 6);
    ASSERT_NE(g, nullptr);
    Put(g_a71605List[0], 8010001);
    Put(g_a71605List[1], kFamily);
    Put(g_a71605List[2], 8010001);
    g_n71605Count = 3;
    RenderFrame();
    // Moved 3 pixels right: the icon's left edge (x + 8) lands at x + 11.
    EXPECT_EQ(Px(CellX(0, 4) + 3 + 8, CellY(0, 4) + 18), fixture::Rgb565(kIcon));
    EXPECT_EQ(Px(CellX(0, 4) + 3 + 8 - 1, CellY(0, 4) + 18), 0);
    EXPECT_EQ(Px(CellX(1, 4) + 21, CellY(1, 4) + 18), 0) << "a family item without its record";
    fixture::ItemFileWriter w;
    // With a record loaded for the id, the next frame draws the same entry; the list itself is
    // unchanged.
    w.items.cat16.Append(fixture::MakeItem<ItemRec9010000>(kFamily));
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    RenderFrame();
    EXPECT_EQ(Px(CellX(1, 4) + 21, CellY(1, 4) + 18), fixture::Rgb565(kOther));
    // The selected record's value field names the cell that gets the selection mark.
    g->m_nSelected = 0;
    const int32_t cell = 2;
    // Writes the cell number into bytes 44 to 47 of the selected record. Record 0 is selected but
    // names cell 2, so the 30-pixel mark covers the icon in cell 2 and cell 0 stays as it was.
    std::memcpy(reinterpret_cast<uint8_t*>(&g_a71605List[0]) + 44, &cell, sizeof cell);
    RenderFrame();
    EXPECT_EQ(Px(CellX(2, 4) + 3 + 18, CellY(2, 4) + 18), fixture::Rgb565(0xC0C000));
    EXPECT_EQ(Px(CellX(0, 4) + 3 + 18, CellY(0, 4) + 18), fixture::Rgb565(kIcon));
}

// The appearance window's opening fills the grid with the eyes of the player's gender, each in
// its cell; the worn eyes and another gender's are left out.
TEST_F(InvenGridLists, TheAppearanceWindowsEyeChoicesFillTheGridCellByCell) {
    CGUIInvenListBox* g = Window(71605, 71612, 4, 6);
    ASSERT_NE(g, nullptr);
    fixture::ItemFileWriter w;
    for (int32_t id : {9110001, 9110002, 9110003, 9110004}) {
        auto r = fixture::MakeItem<ItemRec9010000>(id);
        // 9110003 is limited to 2 while the player is 1, so it drops out. With 9110002 worn, two
        // of the four ids are left.
        r.sexLimit = id == 9110003 ? 2 : 1;
        r.classFlag = 1;
        w.items.cat16.Append(r);
        // 9110004 is the blue one, so the colour in cell 1 shows that the choices moved up without
        // a gap for the two left out.
        g_mapItemIcon[id].pSprite = Sprite({{20, 20, id == 9110004 ? kOther : kIcon}});
    }
    const auto bytes = w.Plain();
    // The records, gender and worn item must be in place before the window opens, because opening
    // it builds the list.
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    g_MyInfoState.m_cSex = 1;
    g_MyInfoState.m_aEquip[8].nItemID = 9110002;  // worn
    CreateAppearancePreview();
    OpenAppearanceWindow();
    RenderFrame();
    // 9110001 and 9110004 in cells 0 and 1; cell 2 stays empty.
    EXPECT_EQ(Px(CellX(0, 4) + 3 + 18, CellY(0, 4) + 18), fixture::Rgb565(kIcon));
    EXPECT_EQ(Px(CellX(1, 4) + 3 + 18, CellY(1, 4) + 18), fixture::Rgb565(kOther));
    EXPECT_EQ(Px(CellX(2, 4) + 3 + 18, CellY(2, 4) + 18), 0);
    // Releases the preview that was created before the window opened, so it does not outlive this
    // test.
    ReleaseAppearancePreview();
    g_MyInfoState.m_aEquip[8].Clear();
    const auto empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

}  // namespace
