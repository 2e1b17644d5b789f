// Buying and gifting a row: the refusals of the editions, the row of the pressed cell, the price
// split between the balances, mileage rows, the items with their own notices and the gift
// dialog's receiver boxes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/LaunchArgs.h"
#include "features/CashShop.h"
#include "features/CashShopBuy.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "support/CashShopWindow.h"
#include "support/CashShopWriter.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListBoxSCol.h"

namespace cashbuytest {

// Each text is the letter T and its own id, so a caption read back from a control tells which id
// was looked up.
std::vector<std::pair<int32_t, std::string>> Texts() {
    std::vector<std::pair<int32_t, std::string>> t;
    for (int id : {940013, 940015, 940023, 1130070, 1130115, 1130059, 1015535, 1015536, 1015537, 1073050, 1042033})
        t.push_back({id, "T" + std::to_string(id)});
    return t;
}

// A missing control gives "(none)" rather than a null access, so the comparison fails with a
// readable message.
std::u16string Static(CGUIDialog& d, int id) {
    CGUIStatic* s = d.GetStatic(id);
    return s ? std::u16string(s->GetText()) : u"(none)";
}
std::u16string BoxText() { return Static(g_MessageBoxDialog, kMessageBoxTextId); }
// Widens byte by byte, which is right only for ASCII such as the numbers and T texts used here.
std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// A buy or gift dialog with the controls the preparation fills.
void Build(CGUIDialog& d, bool gift) {
    const int base = gift ? 70100 : 70000;
    d.AddListBoxSCol(base + 1, 0, 0, 100, 20, 1);
    // The ids built on `base` differ between the two dialogs, 70030 against 70130, while 70003 and
    // 70004 are the same in both.
    for (int id : {base + 30, base + 31, base + 32, 70004}) d.AddStatic(id, 0, 0, nullptr, 0, true);
    d.AddCheckBox(70003, 0, 0, nullptr, 0, true, false);
    if (gift)
        for (int id : {70120, 70121}) d.AddIMEEditBox(id, u"old", 40, 100, 0, 0, 100, 20, true);
    d.SetVisible(false);
}

// Drives the shop through its cell buttons and reads the outcome from the two dialogs and the
// message box. SetUp leaves a list of 30 rows on page 0, with both dialogs hidden.
class CashShopBuy : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.Loaded());
        InitMessageBoxDialog();
        g_MessageBoxDialog.SetVisible(false);
        g_nMessageBoxKind = -1;
        // A service code that none of the refusal cases use, so buying is open unless a test
        // changes it.
        std::strcpy(g_szServiceCode, "1000");
        g_nCashBuyItemId = g_nCashBuyOption = -1;
        Build(*buy, false);
        Build(*gift, true);
        window.FillList(1121, 30);
        shop.m_nPage = 0;
    }
    void TearDown() override {
        g_szServiceCode[0] = 0;
        g_MessageBoxDialog.SetVisible(false);
        g_nMessageBoxKind = -1;
    }
    // Writes into the list of the current category and its chosen sub-tab, so it must come after
    // FillList. The defaults describe a row with no period and no amount.
    void Row(int position, int32_t id, int32_t price, int32_t period = -1, int32_t amount = 0) {
        _CASHSHOP_ITEM& r = shop.m_Lists.List(shop.m_anSubTab[shop.m_nCategory - 1101])[position];
        r.nItemID = id, r.nPrice = price, r.nPeriod = period, r.nAmount = amount;
    }
    // Goes through the packet handler rather than setting fields, so the balances are stored the
    // way the shop receives them.
    void Balance(int32_t cash, int32_t second) {
        const auto p = fixture::CashBalancePacket(cash, second);
        shop.OnBalance(p.data(), p.size());
    }
    // Presses and releases the cell's button.
    void Press(int kind) {
        // Kinds from 1030 are the buy buttons and from 1040 the gift buttons; the last digit is
        // the cell on the page.
        jObject& b = window.Place(kind, 0, 0);
        b.ChangeAction(2);
        shop.PrepareBuyOrGift(b);
    }
    // Asks for the control by id and type, which is what makes the cast valid. The result is null
    // when the list box is missing or has no row.
    SColItem* Listed(CGUIDialog& d, int list) {
        auto* l = static_cast<CGUIListBoxSCol*>(d.GetControl(list, GUI_CONTROL_LISTBOX_SCOL));
        return l ? l->GetItem(0) : nullptr;
    }
    fixture::ScopedTextTables texts{Texts(), {}};
    fixture::CashShopWindow window;
    // Bound from `window`, so it has to be declared after it.
    CashShop& shop = window.Shop();
    fixture::ScopedGameDialog buy{70000, 0, 0};
    fixture::ScopedGameDialog gift{70100, 0, 0};
};

TEST_F(CashShopBuy, ThePriceIsSplitBetweenTheSecondBalanceAndCash) {
    struct Case {
        int32_t price, cash, second;
        // The second balance pays first, up to the price, and cash covers the rest as far as it
        // goes: 500 with 200 and 1000 gives 200 and 300, but with only 100 in cash it gives 200
        // and 100. In the last case the rest is 2000000000 + 2000000000, more than 32 bits hold,
        // and the cash text must still be 2000000000.
        const char16_t *secondText, *cashText;
    } const cases[] = {
        {500, 1000, 200, u"200", u"300"}, {500, 1000, 800, u"500", u"0"}, {0, 1000, 200, u"0", u"0"},
        {500, 100, 200, u"200", u"100"},  {500, 0, 0, u"0", u"0"},       {2000000000, 2000000000, -2000000000, u"-2000000000", u"2000000000"},
    };
    for (const Case& c : cases) {
        Row(3, 8110500, c.price);
        Balance(c.cash, c.second);
        Press(1033);
        ASSERT_TRUE(buy->IsVisible());
        EXPECT_EQ(Static(*buy, 70031), c.secondText) << c.price << "/" << c.second;
        EXPECT_EQ(Static(*buy, 70030), c.cashText) << c.price << "/" << c.second;
        EXPECT_EQ(Static(*buy, 70032), U(std::to_string(c.price)));
        EXPECT_EQ(shop.m_bCashOnly, 0);
        // Closed so that the visibility check of the next case cannot pass on this one's dialog.
        buy->SetVisible(false);
    }
}

TEST_F(CashShopBuy, TheRowOfTheCellOnTheCurrentPageGoesIntoTheList) {
    // A page has ten cells, so cell 4 on page 2 is row 2 * 10 + 4 = 24.
    shop.m_nPage = 2;
    shop.FillPage();
    Press(1044);
    ASSERT_TRUE(gift->IsVisible());
    const SColItem* row = Listed(*gift, 70101);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nID, 8110001 + 24);
    EXPECT_EQ(row->nInfo3, 24) << "list position";
    EXPECT_EQ(row->nInfo1, 1) << "category 1102";
    EXPECT_EQ(row->nInfo2, 0) << "sub-tab 1121";
    EXPECT_EQ(row->nPrice, 250);
    // An ordinary row leaves the user value at 0; a mileage row sets it to 1.
    EXPECT_EQ(gift->m_nUserValue, 0);
}

TEST_F(CashShopBuy, OnlyACompletedPressPrepares) {
    jObject& b = window.Place(1030, 0, 0);
    // Action 1 is a button still held down. The call must ignore it and leave the action alone,
    // whereas action 2 is consumed and goes back to 0.
    b.ChangeAction(1);
    shop.PrepareBuyOrGift(b);
    EXPECT_FALSE(buy->IsVisible());
    EXPECT_EQ(b.GetAction(), 1);
    b.ChangeAction(2);
    shop.PrepareBuyOrGift(b);
    EXPECT_TRUE(buy->IsVisible());
    EXPECT_EQ(b.GetAction(), 0);
    const CGUICheckBox* check = buy->GetCheckBox(70003);
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->GetVisible());
}

TEST_F(CashShopBuy, EditionsThatCannotBuyShowTheirNoticeInstead) {
    struct Case {
        const char* service;
        int kind;
        std::u16string text;
    } const cases[] = {
        {"1002", 1031, u"T940013"}, {"1002", 1041, u"T940015"}, {"1011", 1031, u"T940023"},
        {"1011", 1041, u"T940023"}, {"1013", 1031, u"채널링 종료예정으로 구매가 제한됩니다. 자세한 내용은 공지사항을 참고바랍니다."},
    };
    for (const Case& c : cases) {
        std::strcpy(g_szServiceCode, c.service);
        g_MessageBoxDialog.SetVisible(false);
        Press(c.kind);
        EXPECT_FALSE(buy->IsVisible()) << c.service;
        EXPECT_FALSE(gift->IsVisible()) << c.service;
        EXPECT_TRUE(g_MessageBoxDialog.IsVisible()) << c.service;
        EXPECT_EQ(g_nMessageBoxKind, 31102);
        EXPECT_EQ(BoxText(), c.text) << c.service;
        // A refusal must release the button too, or the same press would be handled again.
        EXPECT_EQ(window.Button(c.kind)->GetAction(), 0);
    }
}

TEST_F(CashShopBuy, AMileageRowIsPaidFromTheMileageAndLeavesTheCashText) {
    window.FillList(1171, 5);
    // Has to follow FillList, which switches the category that Row writes to.
    Row(0, 8110900, 300);
    const auto mileage = fixture::CashMileagePacket(120);
    shop.OnMileage(mileage.data(), mileage.size());
    // A marker text: if the mileage path wrote the cash part, "keep" would be gone.
    buy->GetStatic(70030)->SetText(u"keep");
    Press(1030);
    // The smaller of mileage and price is shown, here 120 of 300.
    EXPECT_EQ(Static(*buy, 70031), u"120");
    EXPECT_EQ(Static(*buy, 70032), u"300");
    EXPECT_EQ(Static(*buy, 70030), u"keep");
    EXPECT_EQ(buy->m_nUserValue, 1);
}

TEST_F(CashShopBuy, ItemsWithTheirOwnNoticeArePaidInCashOnly) {
    struct Case {
        int32_t id, price, cash;
        int kind;
        const char16_t *cashText, *notice;
    } const cases[] = {
        {9610611, 700, 100, 1041, u"700", u"T1130070"},
        {9610621, 700, 100, 1031, u"700", u"T1130070"},
        {8843162, 50, 10, 1031, u"50", u"T1130059"},
        {9231101, 700, 100, 1031, u"100", u"T1130115"},
        {7410023, 0, 100, 1041, u"0", u"T1130115"},
    };
    for (const Case& c : cases) {
        // Both are put back before each press, so the checks below cannot pass on values left by
        // the previous case.
        shop.m_bCashOnly = 0;
        g_nCashBuyItemId = -1;
        Row(1, c.id, c.price);
        // The second balance of 500 could pay part or all of the priced rows, so the "0" expected
        // for it shows that it is left out.
        Balance(c.cash, 500);
        Press(c.kind);
        CGUIDialog& d = c.kind >= 1040 ? *gift : *buy;
        const int base = c.kind >= 1040 ? 70100 : 70000;
        EXPECT_EQ(Static(d, base + 30), c.cashText) << c.id;
        EXPECT_EQ(Static(d, base + 31), u"0") << c.id;
        EXPECT_EQ(Static(d, base + 32), U(std::to_string(c.price))) << c.id;
        EXPECT_EQ(shop.m_bCashOnly, 1) << c.id;
        EXPECT_EQ(g_nCashBuyItemId, c.id);
        EXPECT_EQ(BoxText(), c.notice) << c.id;
        d.SetVisible(false);
    }
}

TEST_F(CashShopBuy, TheCaptionFollowsTheKindOfRow) {
    struct Case {
        int32_t period, amount;
        const char16_t* caption;
    } const cases[] = {{-1, 0, u"T1015536"}, {3600, 0, u"T1015535"}, {3600, 2, u"T1015537"}, {0, 1, u"T1015537"}};
    for (const Case& c : cases) {
        Row(2, 8110222, 100, c.period, c.amount);
        Press(1032);
        EXPECT_EQ(Static(*buy, 70004), c.caption) << c.period << "/" << c.amount;
    }
}

TEST_F(CashShopBuy, TheGiftDialogOpensWithEmptyReceiverBoxes) {
    gift->GetStatic(70130)->SetText(u"keep");
    Press(1049);  // row 9
    ASSERT_TRUE(gift->IsVisible());
    for (int box : {70120, 70121}) {
        char16_t text[16] = {};
        gift->GetIMEEditBox(box)->GetText(text, 16);
        EXPECT_EQ(std::u16string(text), u"") << box;
    }
    shop.m_bGiftTargetChecked = 1;
    // Page 5 starts at row 5 * 10 = 50, beyond the 30 rows in the list.
    shop.m_nPage = 5;  // past the list: an empty row still clears the boxes
    Press(1040);
    EXPECT_EQ(Listed(*gift, 70101), nullptr);
    // The earlier check of the receiver is dropped even though there was no row to offer.
    EXPECT_EQ(shop.m_bGiftTargetChecked, 0);
}

}  // namespace cashbuytest
