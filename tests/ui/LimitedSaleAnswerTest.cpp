// The limited-sale announcement (kind 37617) answered by a real click on its OK: a running sale
// with stock opens its window on a random item through the combo's selection event, a sale that
// is over is marked ended, and a sold-out sale only takes the box away. The end-time rule is
// checked against the local time of the virtual clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "features/CashShop.h"
#include "gui/CGUIComboBox.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "support/GuiGameSetUp.h"
#include "support/LimitedSaleRecords.h"
#include "AnswerSession.h"

namespace {

// It falls 40 seconds past a full minute, which the end-time test relies on, and far enough from a
// month's edge that a day either way stays in June.
constexpr int64_t kNow = 1750000000;  // mid-June in every time zone

// The text has no year, no seconds and no zero padding: month 6, day 15, 9:05 becomes "6-15 9:5".
// It is plain ASCII, so widening it char by char is enough.
std::u16string EndText(int month, int day, int hour, int minute) {
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d %d:%d", month, day, hour, minute);
    return std::u16string(text, text + std::char_traits<char>::length(text));
}
std::u16string EndText(const plat::clock::LocalTime& t) { return EndText(t.month, t.day, t.hour, t.minute); }

CLimitedEdition& Sale() { return GetCashShop()->m_LimitedEdition; }

void SetEndText(const std::u16string& text) {
    CLimitedEdition& s = Sale();
    // u16string::copy writes no terminator, so the zeros must be in place first; they also wipe
    // the tail of a longer earlier text.
    std::fill(std::begin(s.m_szEndTime), std::end(s.m_szEndTime), u'\0');
    text.copy(s.m_szEndTime, CLimitedEdition::kEndTimeChars - 1);
}

// The sale belongs to the global cash shop and outlives a test, so Reset runs both before and
// after each one.
class LimitedSaleAnswer : public fixture::AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        plat::clock::SetVirtualUnixTime(kNow);
        Reset();
        m_window = MakeDialog(70138, 300, 100, 300, 400);
        ASSERT_TRUE(m_window->AddComboBox(70142, 20, 20, 160, 20, nullptr, 0, 0, &m_combo));
        for (int i = 0; i < 3; ++i) ASSERT_EQ(m_combo->AddItemValue(u"item", 9650071 + i), 0);
        m_combo->SetSelectedByIndex(0);
        m_window->SetVisible(false);
        // Three sale items in stock, one entry of another item.
        for (int i = 0; i < 3; ++i) fixture::SetSaleRecord(i, 5, 9650071 + i);
        // The arguments are record index, stock and item id.
        fixture::SetSaleRecord(3, 9, 8890192);
        SetEndText(EndText(plat::clock::ToLocal(kNow + 86400)));
    }
    void TearDown() override {
        Reset();
        AnswerSession::TearDown();
    }
    static void Reset() {
        fixture::ClearSaleRecords();
        std::fill(std::begin(Sale().m_szEndTime), std::end(Sale().m_szEndTime), u'\0');
        Sale().m_bEnded = 0;
        fixture::ForgetDispatchedGuiEvents();
    }
    // Event and control must match in the same entry; order and repeats do not matter.
    static bool Dispatched(int event, int id) {
        for (const auto& e : fixture::DispatchedGuiEvents())
            if (e.event == event && e.controlId == id) return true;
        return false;
    }

    CGUIDialog* m_window = nullptr;
    CGUIComboBox* m_combo = nullptr;
};

TEST_F(LimitedSaleAnswer, ARunningSaleOpensItsWindowOnARandomItem) {
    // Set beforehand, so the check below proves that the answer clears the mark.
    Sale().m_bEnded = 1;
    plat::Srand(11);
    const int want = plat::Rand() % 3;
    // Seeding again rewinds the generator, so the answer draws the number that gave want. This
    // holds only while the pick is the first Rand call after the seed and is reduced modulo 3.
    plat::Srand(11);
    Answer(37617, 37618);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(m_window->IsVisible());
    EXPECT_EQ(m_combo->m_nSelected, want);
    EXPECT_TRUE(Dispatched(EVENT_COMBOBOX_SELECTION_CHANGED, 70142)) << "the window hears the choice";
    EXPECT_FALSE(Sale().m_bEnded);
    EXPECT_EQ(Sale().CountSaleItems(), 3) << "three of the four entries are sale items";
}

TEST_F(LimitedSaleAnswer, ASaleThatIsOverOrSoldOutOpensNoWindow) {
    // Each case has one obstacle: the first two have stock 5 but a bad end, the third a valid end
    // but no stock. Only a bad end may set the ended mark.
    struct Case {
        const char* what;
        std::u16string end;
        int stock;
        bool ended;
    } cases[] = {
        {"ended yesterday", EndText(plat::clock::ToLocal(kNow - 86400)), 5, true},
        {"no readable end", u"soon", 5, true},
        {"sold out", EndText(plat::clock::ToLocal(kNow + 86400)), 0, false},
    };
    for (const Case& c : cases) {
        Sale().m_bEnded = 0;
        m_window->SetVisible(false);
        m_combo->SetSelectedByIndex(0);
        // This comes after the combo is put back to 0, so an event from that reset cannot be taken
        // for one from the answer.
        fixture::ForgetDispatchedGuiEvents();
        SetEndText(c.end);
        // Record 3 keeps its 9 pieces of another item, so the sold-out case also shows that these
        // do not open the window.
        for (int i = 0; i < 3; ++i) fixture::SetSaleRecord(i, c.stock, 9650071 + i);
        Answer(37617, 37618);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << c.what;
        EXPECT_FALSE(m_window->IsVisible()) << c.what;
        EXPECT_FALSE(Dispatched(EVENT_COMBOBOX_SELECTION_CHANGED, 70142)) << c.what;
        EXPECT_EQ(m_combo->m_nSelected, 0) << c.what;
        EXPECT_EQ(Sale().m_bEnded != 0, c.ended) << c.what;
    }
}

TEST_F(LimitedSaleAnswer, TheSaleEndsOnceItsDayOrItsMinuteHasPassed) {
    const plat::clock::LocalTime now = plat::clock::NowLocal();
    // With seconds at 0 the "this minute" end would equal the present moment instead of lying
    // before it.
    ASSERT_GT(now.second, 0) << "the end's seconds are 0, so this minute has begun past it";
    // The two month cases catch a comparison that looks at the day first: in June, 5-28 is over
    // although 28 is the larger day, and 7-1 is still ahead.
    struct Case {
        const char* what;
        std::u16string end;
        bool over;
    } cases[] = {
        {"yesterday", EndText(plat::clock::ToLocal(kNow - 86400)), true},
        {"tomorrow", EndText(plat::clock::ToLocal(kNow + 86400)), false},
        {"this minute", EndText(now), true},
        {"next minute", EndText(plat::clock::ToLocal(kNow + 60)), false},
        {"an hour ago", EndText(plat::clock::ToLocal(kNow - 3600)), true},
        {"last month, later day", EndText(now.month - 1, 28, 23, 59), true},
        {"next month, earlier day", EndText(now.month + 1, 1, 0, 0), false},
        {"unreadable", u"12:30", true},
    };
    for (const Case& c : cases) EXPECT_EQ(CLimitedEdition::HasTimePassed(c.end.c_str()), c.over) << c.what;
    // A null text counts as over, like an unreadable one.
    EXPECT_TRUE(CLimitedEdition::HasTimePassed(nullptr));
}

TEST_F(LimitedSaleAnswer, OnlySaleItemsCountAndOnlyTheirStockKeepsTheSaleOpen) {
    CLimitedEdition& s = Sale();
    // SetUp has filled records 0 to 3, which would otherwise add to the count.
    fixture::ClearSaleRecords();
    fixture::SetSaleRecord(0, 4, 9650070);  // just below the sale's ids
    fixture::SetSaleRecord(1, 0, 9650071);
    fixture::SetSaleRecord(2, 0, 9650161);
    // Records without stock still count; 9650071 and 9650161 are both inside the sale's ids.
    EXPECT_EQ(s.CountSaleItems(), 2);
    EXPECT_TRUE(s.IsSoldOut()) << "stock of another item does not count";
    // This id is just above the range, so its stock must not reopen the sale.
    fixture::SetSaleRecord(3, 1, 9650162);
    EXPECT_TRUE(s.IsSoldOut());
    // One piece of the last id in the range is enough.
    fixture::SetSaleRecord(2, 1, 9650161);
    EXPECT_FALSE(s.IsSoldOut());
}

}  // namespace
