// Pets and pet holders hovered with real mouse moves over the inventory's pet tab, the storage
// grid and the personal shop's list: the hovered position picks the record and the values the
// pet lines show, and the frame draws the box below the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "ToolTipFamilyFixture.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "support/SampleInventory.h"
#include "ui/CGUIListBoxPShop.h"

namespace {

using namespace familytest;

// The value of the Win32 WM_MOUSEMOVE message, given straight to a control's HandleMouse.
constexpr uint32_t kMouseMove = 0x0200;

// Each test puts m_pet or m_holder where one window keeps its items, moves the mouse over that
// cell, then reads the result through HoveredLines and DrawnTitlePixels. The tests differ in which
// level the lines take: the record's own, level 1, or none.
class PetHoverTips : public FamilyTipTest {
protected:
    void SetUp() override {
        FamilyTipTest::SetUp();
        // Ids in the first list come out as "T" and the id. The pairs give real formats, so
        // 1015052 with the pet's name becomes "Holds Rex".
        UseTexts({1015063, 220006, 1015022, 151020, 151021, 1015003, 220035, 1015079, 1015052},
                 {{1015052, "Holds %s"}, {1015051, "Grown %.1f"}});
        fixture::PetRow pet;
        pet.id = 9210011;
        pet.name = u"Rex";
        pet.d = 1;
        pet.w = 1;
        // Index l holds level l + 1: level 3 reads k[2] = 300 as its maximum and j[2] = 600 as its
        // experience need. The attack value 100 is shown as "90 ~ 110".
        for (int l = 0; l < 10; ++l) {
            pet.k[l] = 100 * (l + 1);
            pet.j[l] = 200 * (l + 1);
            pet.mu[l][0] = 100;
        }
        ASSERT_TRUE(fixture::LoadPetRows({pet}));
        ItemRec8800000 holder = fixture::MakeItem<ItemRec8800000>(7830031, u"Holder");
        holder.d1 = 5;
        m_writer.items.cat18.Append(holder);
        Load(m_writer);
        m_pet = Item(9210011);
        // Two letters are copied without a terminator, so the expected "Bo" needs the byte after
        // them to be zero.
        std::memcpy(m_pet.abyState6, "Bo", 2);
        m_pet.byState7 = 3;
        // For a pet, slot 0 is the current value and slot 1 the experience: 80 of 300, and 300 of
        // 600 gives 50.0%.
        m_pet.anState8[0] = 80;
        m_pet.anState8[1] = 300;
        m_holder = Item(7830031);
        // A holder uses the same array differently: slot 1 is the id of the held pet and slot 2
        // its experience counted from level 1.
        m_holder.anState8[1] = 9210011;
        m_holder.byState7 = 2;
        m_holder.anState8[2] = 300;
    }
    void TearDown() override {
        // The manager keeps plain pointers, so the dialogs must leave its list before the
        // fixture's unique_ptrs destroy them.
        RemoveDialog(m_storage.get());
        RemoveDialog(m_shop.get());
        FamilyTipTest::TearDown();
    }
    static void RemoveDialog(CGUIDialog* d) {
        // A test that made no such dialog passes null here, which gives -1 and removes nothing.
        const int at = d ? g_GUIManager.m_Dialogs.IndexOf(d) : -1;
        if (at >= 0) g_GUIManager.m_Dialogs.Remove(at);
    }
    static void Move(CGUIControl& c, int x, int y) {
        // The position goes into the application's fields as well as the message, so code reading
        // either one sees the same point.
        g_pWinApp->m_nMouseX = x;
        g_pWinApp->m_nMouseY = y;
        c.HandleMouse(kMouseMove, x, y, 0, 0);
    }
    // The hovered record's family lines, as the frame finds them.
    std::vector<std::string> HoveredLines() {
        ItemTipCall call;
        // A hover that finds no record gives an empty list, which then fails the comparison with
        // the expected lines.
        if (!FillHoveredItemRecord(call, -1, 0) || call.item.nItemID <= 0) return {};
        return JoinedLines(Lines(call));
    }
    // The frame's box below the mouse: pixels of the title colour inside it.
    int DrawnTitlePixels() {
        // The buffer is cleared to black first, so pixels of an earlier box can't be counted.
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        g_ToolTip.SetItem(-1, 0, 0);
        m_device->EndScene();
        // The title is scaled: its pixels are within a step of the colour.
        const uint16_t want = fixture::Rgb565(0x54B1FF);
        // Red and blue have 5 bits and green 6, so a green step is half as large and two of them
        // are allowed.
        auto Near = [want](uint16_t p) {
            return std::abs((p >> 11) - (want >> 11)) <= 1 && std::abs(((p >> 5) & 63) - ((want >> 5) & 63)) <= 2 &&
                   std::abs((p & 31) - (want & 31)) <= 1;
        };
        int n = 0;
        // The scan reaches a little past the box and is clamped to the back buffer, so Px is not
        // asked for a point outside it.
        for (int y = std::max(0, g_ToolTip.m_nBoxY - 10); y < std::min(kH, g_ToolTip.m_nBoxY + g_ToolTip.m_nBoxHeight); ++y)
            for (int x = std::max(0, g_ToolTip.m_nBoxX - 20); x < std::min(kW, g_ToolTip.m_nBoxRight + 10); ++x)
                n += Near(Px(x, y));
        return n;
    }
    _ITEM_INFO m_pet, m_holder;
    std::unique_ptr<CGUIDialog> m_storage, m_shop;
};

TEST_F(PetHoverTips, TheInventorysPetTabShowsThePetsOwnValues) {
    fixture::ScopedInventoryWindow inv(11000, 100, 50);
    inv.SelectTab(4);
    g_MyInfoState.m_aInven[4][7] = m_pet;
    g_MyInfoState.m_aInven[4][8] = m_holder;
    CGUIInvenListBox& grid = *inv.Grid();
    // The 18 added to each edge aims near the middle of a 37-pixel cell, away from its borders.
    const int x0 = grid.m_rcBoundingBox.left + 18, y0 = grid.m_rcBoundingBox.top + 18;
    // Column 1 of row 1 is slot 7, so the grid has 6 cells to a row: 1 * 6 + 1.
    Move(grid, x0 + 1 * 37, y0 + 1 * 37);
    ASSERT_EQ(g_HoverInfo.nKind, 5);
    ASSERT_EQ(g_HoverInfo.nIndex, 7);
    EXPECT_EQ(HoveredLines(), (std::vector<std::string>{"Rex", "T1015063| Bo", "T220006| 0", "T1015022| 3",
                                                        "T151020| 80 / 300", "T151021| 50.0%", "T1015003| 90 ~ 110",
                                                        "T220035|0", "T1015079"}));
    EXPECT_GT(DrawnTitlePixels(), 0);
    // The mouse is at y0 + 37 and the box starts 40 pixels below it.
    EXPECT_EQ(g_ToolTip.m_nBoxY, y0 + 37 + 40);
    // The holder next to it: level 2 after level 1's 200, 100 of 400.
    Move(grid, x0 + 2 * 37, y0 + 1 * 37);
    ASSERT_EQ(g_HoverInfo.nIndex, 8);
    EXPECT_EQ(HoveredLines(), (std::vector<std::string>{"Holder", "Holds Rex", "T1015022 2", "Grown 25.0"}));
    EXPECT_GT(DrawnTitlePixels(), 0);
}

TEST_F(PetHoverTips, TheStorageShowsLevelOneValues) {
    m_storage = std::make_unique<CGUIDialog>(24000);
    m_storage->SetSize(300, 300);
    m_storage->SetLocation(100, 50);
    m_storage->AddRadioButton(24001, 1, 10, 10, nullptr, 0, true, true);
    CGUIInvenListBox* grid = nullptr;
    m_storage->AddInvenListBox(24005, 15, 60, 37, 37, 8, 5, &grid);
    ASSERT_NE(grid, nullptr);
    // Without border and margin the cells begin at the bounding box's corner. UpdateRects has to
    // follow, as the rectangles are derived from these fields.
    grid->m_nBorder = grid->m_nMargin = 0;
    grid->UpdateRects();
    m_storage->SetVisible(true);
    g_GUIManager.m_Dialogs.Add(m_storage.get());
    g_MyInfoState.m_aStorage[0][1] = m_pet;
    // One cell of 37 and then 18 more lands in the second cell of the first row, slot 1.
    Move(*grid, grid->m_rcBoundingBox.left + 37 + 18, grid->m_rcBoundingBox.top + 18);
    ASSERT_EQ(g_HoverInfo.nKind, 6);
    ASSERT_EQ(g_HoverInfo.nIndex, 1);
    // The record's level 3, its 80 and its 300 experience are all passed over: level 1 is shown
    // full, 100 / 100 and 100.0%.
    EXPECT_EQ(HoveredLines(), (std::vector<std::string>{"Rex", "T1015063| Bo", "T220006| 0", "T1015022| 1",
                                                        "T151020| 100 / 100", "T151021| 100.0%",
                                                        "T1015003| 90 ~ 110", "T220035|0", "T1015079"}));
    EXPECT_GT(DrawnTitlePixels(), 0);
}

TEST_F(PetHoverTips, APersonalShopRowShowsThePetAtItsShownLevel) {
    m_shop = std::make_unique<CGUIDialog>(15000);
    m_shop->SetSize(400, 400);
    m_shop->SetLocation(100, 50);
    CGUIListBoxPShop* list = nullptr;
    m_shop->AddListBoxPShop(15004, 10, 10, 200, 40, 5, true, &list);
    ASSERT_NE(list, nullptr);
    PShopItemInfo row;
    row.nItemID = 9210011;
    list->AddItem(5, 7, 100, 0, 1, &row);
    list->UpdateRects();
    m_shop->SetVisible(true);
    g_GUIManager.m_Dialogs.Add(m_shop.get());
    // The point lies inside the first row of the selection area, hence index 0.
    Move(*list, list->m_rcSelection.left + 20, list->m_rcSelection.top + 17);
    ASSERT_EQ(g_HoverInfo.nKind, 10);
    ASSERT_EQ(g_HoverInfo.nIndex, 0);
    // The shop's row carries no pet level: level 0 has no table values.
    EXPECT_EQ(HoveredLines(), (std::vector<std::string>{"Rex", "T1015063| ", "T220006| 0", "T1015022| 0", "T1015079"}));
    EXPECT_GT(DrawnTitlePixels(), 0);
}

}  // namespace
