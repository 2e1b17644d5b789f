// The limited-edition window's category combo (70142): a selection through the combo's event
// refills the contents list and the name, count and price statics, moves the price by its
// length and the pager to the category; the drawn price is read back from the back buffer.
#include "../../events/services/ServicesSession.h"

#include <string>

#include "features/CashShop.h"
#include "features/CLimitedEdition.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "support/LimitedSaleRecords.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListBoxSCol.h"

namespace {

constexpr int kDx = 300, kDy = 120;
constexpr uint32_t kBackdrop = 0x202020;

class LimitedEditionCombo : public fixture::ServicesSession {
protected:
    void SetUp() override {
        ServicesSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        fixture::ClearSaleRecords();
        m_window = MakeDialog(70138, kDx, kDy, 340, 480, kBackdrop);
        m_window->SetVisible(true);
        ASSERT_TRUE(m_window->AddListBoxSCol(70141, 60, 90, 220, 50, 6, &m_list));
        ASSERT_TRUE(m_window->AddStatic(70143, 88, 46, nullptr, 0, true, &m_name));
        ASSERT_TRUE(m_window->AddStatic(70144, 88, 71, nullptr, 0, true, &m_left));
        ASSERT_TRUE(m_window->AddStatic(70145, 238, 420, nullptr, 0, true, &m_price));
        ASSERT_TRUE(m_window->AddComboBox(70142, 85, 17, 192, 21, nullptr, 0, 0, &m_combo));
        for (int i = 0; i < 3; ++i) ASSERT_EQ(m_combo->AddItem(9650071 + i, u"box"), 0);
        m_window->UpdateRects();
        // The pager as construction and release leave it: one page until the window counts them.
        Sale().m_Pager.m_nPageCount = Sale().m_Pager.m_nCurrent = Sale().m_Pager.m_nFirstShown = 1;
    }
    void TearDown() override {
        fixture::ClearSaleRecords();
        Sale().m_Pager.m_nPageCount = Sale().m_Pager.m_nCurrent = Sale().m_Pager.m_nFirstShown = 1;
        ServicesSession::TearDown();
    }
    static CLimitedEdition& Sale() { return GetCashShop()->m_LimitedEdition; }
    // The player's choice of a category, as the combo reports it.
    void Choose(int index) {
        m_combo->SetSelectedByIndex(index);
        m_window->SendEvent(EVENT_COMBOBOX_SELECTION_CHANGED, true, m_combo);
    }
    // The leftmost drawn pixel of the price's line, or -1.
    int PriceLeft() {
        RenderFrame();
        const uint16_t backdrop = fixture::Rgb565(kBackdrop);
        for (int x = kDx + 150; x < kDx + 340; ++x)
            for (int y = kDy + 416; y < kDy + 436; ++y)
                if (Px(x, y) != backdrop) return x;
        return -1;
    }

    fixture::ScopedTextTables m_texts{
        {{1015560, "[%s]"}, {1015140, "Item"}, {1015141, "Left"}}, {}};
    CGUIDialog* m_window = nullptr;
    CGUIListBoxSCol* m_list = nullptr;
    CGUIStatic *m_name = nullptr, *m_left = nullptr, *m_price = nullptr;
    CGUIComboBox* m_combo = nullptr;
};

TEST_F(LimitedEditionCombo, TheChosenCategoryFillsItsContentsNameCountAndPriceAndMovesThePager) {
    fixture::SetSaleRecord(0, 4, 9650071, {{8110001, 30, 2}, {8010001, 7, 0}});
    fixture::SetSaleRecordLooks(0, "Midsummer Lantern", 990, 0);
    fixture::SetSaleRecord(1, 5, 9650072, {{8610001, 1, 0}});
    fixture::SetSaleRecordLooks(1, "Winter", 7, 1);
    fixture::SetSaleRecord(2, -3, 9650073);
    fixture::SetSaleRecordLooks(2, "Frost", 123456, 0);

    Choose(0);
    ASSERT_EQ(m_list->GetSize(), 2);
    EXPECT_EQ(m_list->GetItem(0)->nID, 8110001);
    EXPECT_EQ(m_list->GetItem(0)->nCount, 30);
    EXPECT_EQ(m_list->GetItem(1)->nID, 8010001);
    EXPECT_EQ(m_list->GetItem(1)->nCount, 7);
    EXPECT_EQ(std::u16string(m_list->GetItem(0)->szText), u"");
    EXPECT_EQ(std::u16string(m_name->GetText()), u"[Midsummer Lante") << "cut to 16 characters";
    EXPECT_EQ(std::u16string(m_left->GetText()), u"4");
    EXPECT_EQ(std::u16string(m_price->GetText()), u"990");
    EXPECT_EQ(m_price->m_x, 242);
    EXPECT_EQ(m_price->m_y, 420);
    EXPECT_EQ(Sale().m_Pager.m_nPageCount, 3) << "a page per category";
    EXPECT_EQ(Sale().m_Pager.m_nCurrent, 1);

    // Sold out: no count; the contents of this category only.
    Choose(1);
    ASSERT_EQ(m_list->GetSize(), 1);
    EXPECT_EQ(m_list->GetItem(0)->nID, 8610001);
    EXPECT_EQ(std::u16string(m_name->GetText()), u"[Winter]");
    EXPECT_EQ(std::u16string(m_left->GetText()), u"");
    EXPECT_EQ(m_price->m_x, 260);
    EXPECT_EQ(Sale().m_Pager.m_nCurrent, 2);

    // A negative count shows as 0.
    Choose(2);
    EXPECT_EQ(m_list->GetSize(), 0);
    EXPECT_EQ(std::u16string(m_left->GetText()), u"0");
    EXPECT_EQ(std::u16string(m_price->GetText()), u"123456");
    EXPECT_EQ(m_price->m_x, 215);
    EXPECT_EQ(Sale().m_Pager.m_nCurrent, 3);
}

TEST_F(LimitedEditionCombo, ThePagerCountsTheCategoriesOfEachRefill) {
    for (int i = 0; i < 7; ++i) fixture::SetSaleRecord(i, 1, 9650071 + i);
    for (int i = 3; i < 7; ++i) ASSERT_EQ(m_combo->AddItem(9650071 + i, u"box"), 0);
    // The seventh of seven categories: the pager goes there; five numbers show from the third.
    Choose(6);
    CLimitedEditionPager& pager = Sale().m_Pager;
    EXPECT_EQ(pager.m_nPageCount, 7);
    EXPECT_EQ(pager.m_nCurrent, 7);
    EXPECT_EQ(pager.m_nFirstShown, 3);
    // An empty refill, nothing chosen: one page, and the pager stays inside it.
    m_combo->RemoveAllItems();
    m_window->SendEvent(EVENT_COMBOBOX_SELECTION_CHANGED, true, m_combo);
    EXPECT_EQ(pager.m_nPageCount, 1);
    EXPECT_EQ(pager.m_nCurrent, 1);
    EXPECT_EQ(pager.m_nFirstShown, 1);
    // Two categories again: the second is page 2.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(m_combo->AddItem(9650071 + i, u"box"), 0);
    Choose(1);
    EXPECT_EQ(pager.m_nPageCount, 2);
    EXPECT_EQ(pager.m_nCurrent, 2);
    EXPECT_EQ(pager.m_nFirstShown, 1);
}

TEST_F(LimitedEditionCombo, ThePriceStaysRightAlignedByItsNumberOfDigits) {
    fixture::SetSaleRecord(0, 1, 9650071);
    const struct {
        int32_t price;
        int x;
    } cases[] = {{7, 260}, {42, 251}, {100, 242}, {9999, 233}, {12345, 224}, {123456, 215}, {2000000000, 215}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        fixture::SetSaleRecordLooks(0, "Box", c.price, 0);
        Choose(0);
        EXPECT_EQ(m_price->m_x, c.x);
        const std::string digits = std::to_string(c.price);
        EXPECT_EQ(std::u16string(m_price->GetText()), std::u16string(digits.begin(), digits.end()));
    }
}

TEST_F(LimitedEditionCombo, AnEntryIsDrawnWithItsPriceWhereItsLengthPutsIt) {
    fixture::SetSaleRecord(0, 2, 9650071, {{8110001, 3, 0}});
    fixture::SetSaleRecordLooks(0, "Box", 7, 0);
    fixture::SetSaleRecord(1, 2, 9650072);
    fixture::SetSaleRecordLooks(1, "Crate", 123456, 0);
    Choose(0);
    const int one = PriceLeft();
    ASSERT_GE(one, 0) << "the price is drawn";
    // The outline may reach a pixel or two left of the static's place.
    EXPECT_GE(one, kDx + 258);
    EXPECT_LE(one, kDx + 262);
    Choose(1);
    const int six = PriceLeft();
    EXPECT_GE(six, kDx + 213);
    EXPECT_LE(six, kDx + 217);
}

TEST_F(LimitedEditionCombo, NothingChangesWithoutItsControlsAndAnUnknownCategoryOnlyEmptiesTheList) {
    fixture::SetSaleRecord(0, 4, 9650071, {{8110001, 30, 2}});
    fixture::SetSaleRecordLooks(0, "Lantern", 50, 0);
    Choose(0);
    ASSERT_EQ(m_list->GetSize(), 1);
    // A combo item that no record carries: the list empties, the statics keep their texts.
    ASSERT_EQ(m_combo->AddItem(9650160, u"gone"), 0);
    Choose(3);
    EXPECT_EQ(m_list->GetSize(), 0);
    EXPECT_EQ(std::u16string(m_left->GetText()), u"4");
    EXPECT_EQ(std::u16string(m_name->GetText()), u"[Lantern]");
    // Without the count static nothing is touched at all.
    Choose(0);
    ASSERT_EQ(m_list->GetSize(), 1);
    m_window->RemoveControl(70144);
    fixture::SetSaleRecordLooks(0, "Other", 51, 0);
    Choose(3);
    EXPECT_EQ(m_list->GetSize(), 1);
    EXPECT_EQ(std::u16string(m_price->GetText()), u"50");
}

}  // namespace
