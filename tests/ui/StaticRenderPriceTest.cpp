// The cash shop's price lines and the OX quiz's timers: the numbers the lines queue, in their
// colours and places, and the quiz digits read back from the back buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/LaunchArgs.h"
#include "features/oxquiz/COXQuiz.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "support/MyInfoStateReset.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderPrice.h"
#include "features/CashShop.h"
#include "stage/MyStage.h"
#include "StaticRenderFixture.h"

namespace {

// Feeds a price to a shop static as its text and inspects what the drawing puts into the font
// queue: the formatted number, its place and its colour. The result also depends on the service
// code, the dialog's id and user value, the free purchases and the inventory, so these are reset
// around a test. The second fixture hands a quiz object to the timers and recognises digits by the
// width of their frames.
constexpr uint32_t kRim = 0xFF212839u;

struct Queued {
    std::string text;
    int x, y;
    uint32_t colour;
};

class PriceLines : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        m_dialog.m_nID = 70000;
        // The whole buffer is saved, since Reset and the tests write into the global code itself.
        std::memcpy(m_savedCode, g_szServiceCode, sizeof m_savedCode);
        m_savedShop = g_MyStage.m_pCashShop;
        g_MyStage.m_pCashShop = &m_shop;
        Reset();
    }
    void TearDown() override {
        Reset();
        std::memcpy(g_szServiceCode, m_savedCode, sizeof m_savedCode);
        g_MyStage.m_pCashShop = m_savedShop;
        StaticRenderFixture::TearDown();
    }
    void Reset() {
        fixture::ResetMyInfoState();
        m_dialog.m_nUserValue = 0;
        // With -1 the lines show their prices; the free item test sets 2 and gets a zero instead.
        m_shop.m_nFreePurchases = -1;
        g_szServiceCode[0] = 0;
    }
    // Everything one line queued, its rim included.
    std::vector<Queued> Lines(int id, const char16_t* text) {
        // A fresh static for each call, so neither a text nor a second line is carried over.
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Add(id, 20, 40);
        s->SetText(text);
        std::vector<Queued> out;
        EXPECT_TRUE(DrawGameStatic(*s));
        for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
            const TextQueueEntry& e = g_pFontManager->GetQueued(i);
            if (e.pItem) out.push_back({e.pItem->m_strText, e.x, e.y, e.colour});
        }
        g_pFontManager->Flush();
        return out;
    }
    // The one line in the main colour (not the rim's); its text empty when there is none.
    Queued Main(int id, const char16_t* text) {
        Queued main{"", 0, 0, 0};
        int rims = 0;
        // A rim is four extra copies of the text in the rim colour. Black copies are passed over
        // as well, and the alpha byte is masked off for that test.
        for (const Queued& q : Lines(id, text)) {
            if (q.colour == kRim) ++rims;
            else if ((q.colour & 0xFFFFFFu) != 0) main = q;
        }
        EXPECT_TRUE(rims == 0 || rims == 4) << id;
        return main;
    }

    char m_savedCode[kServiceCodeBytes] = {};
    CashShop m_shop;
    CashShop* m_savedShop = nullptr;
};

TEST_F(PriceLines, ThePaidPriceFollowsThePriceRate) {
    // Without a discount item the list price is paid.
    EXPECT_EQ(Main(70032, u"1500").text, "1,500");
    g_MyInfoState.m_bLoaded = true;
    g_MyInfoState.m_aInven[3][0].nItemID = 8999009;  // the 90 % marker
    const Queued paid = Main(70032, u"1500");
    EXPECT_EQ(paid.text, "1,350");
    // The number is aligned to the right at x = 252, so its left edge depends on the width of the
    // text in the current font.
    EXPECT_EQ(paid.x, 100 + 20 + 132 - g_pFontManager->GetTextWidth(u"1,350"));
    EXPECT_EQ(paid.y, 140);
    // Nothing to pay with: too dear.
    EXPECT_EQ(paid.colour, 0xFF969696u);
    // The reset state holds no money, so 1,350 is out of reach and grey, while a price of zero can
    // be paid and gets the normal colour.
    EXPECT_EQ(Main(70032, u"0").colour, 0xFFFFFF29u);
    EXPECT_EQ(PriceAtRate(1500, 90), 1350);
    EXPECT_EQ(PriceAtRate(1999, 75), 1499);
    // Multiplying by 90 first would overflow, so whole hundreds and the remainder are scaled
    // apart. The remainder here is 7 and adds 7 * 90 / 100 = 6. For 1999 at 75 percent the exact
    // 1499.25 is cut to 1499.
    EXPECT_EQ(PriceAtRate(INT64_MAX, 90), INT64_MAX / 100 * 90 + INT64_MAX % 100 * 90 / 100);
    EXPECT_EQ(PriceAtRate(1000, 250), 1000) << "a rate beyond 100 is kept to 100";
}

TEST_F(PriceLines, AffordabilityCountsTheBonusMoneyUnlessItIsBarred) {
    struct Case {
        int64_t price;
        int mode;
        PriceFunds funds;
        bool affordable;
    } const cases[] = {
        {1400, 1, {1000, 500, 0, false}, true},  {1400, 1, {1000, 500, 0, true}, false},
        {1500, 1, {1000, 500, 0, false}, true},  {1501, 1, {1000, 500, 0, false}, false},
        {1000, 1, {1000, 500, 0, true}, true},   {300, 2, {0, 0, 300, false}, true},
        {301, 2, {5000, 5000, 300, false}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PriceAffordable(c.price, c.mode, c.funds), c.affordable) << c.price << " mode " << c.mode;
}

TEST_F(PriceLines, AFreeItemShowsZeroAndNothingElse) {
    m_shop.m_nFreePurchases = 2;
    // Lines is used instead of Main because the count of one also proves that the zero has no rim.
    const std::vector<Queued> lines = Lines(70132, u"1500");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "0");
    EXPECT_EQ(lines[0].x, 120 + 124);
    EXPECT_EQ(lines[0].colour, 0xFFA5FB29u);
}

TEST_F(PriceLines, TheListPriceLinesFollowTheServiceAndThePurchaseMode) {
    std::strcpy(g_szServiceCode, "1011");
    EXPECT_TRUE(Lines(70031, u"1500").empty());
    std::strcpy(g_szServiceCode, "1013");
    EXPECT_TRUE(Lines(70131, u"1500").empty());
    std::strcpy(g_szServiceCode, "1001");
    Queued q = Main(70031, u"1500");
    EXPECT_EQ(q.text, "1,500");
    EXPECT_EQ(q.colour, 0xFFFFA500u);
    EXPECT_EQ(q.y, 140);
    // The user value is the purchase mode: mode 1 changes this line's colour and lifts it by 12
    // pixels.
    m_dialog.m_nUserValue = 1;
    q = Main(70031, u"1500");
    EXPECT_EQ(q.colour, 0xFFFFFF64u);
    EXPECT_EQ(q.y, 140 - 12);
    EXPECT_TRUE(Lines(70030, u"1500").empty()) << "mode 1 hides the first line";
    m_dialog.m_nID = 70100;
    m_dialog.m_nUserValue = 0;
    EXPECT_EQ(Main(70130, u"1500").colour, 0xFFA5FB29u) << "the second dialog has its own mode";
    m_dialog.m_nUserValue = 2;
    EXPECT_EQ(Main(70131, u"1500").y, 140 - 14);
    // In the second dialog a price it cannot pay stands two pixels higher.
    EXPECT_EQ(Main(70132, u"1500").y, 140 - 7);
    EXPECT_EQ(Main(70132, u"0").y, 140 - 5);
}

// Digit frames 0-19 are 2 + f pixels wide.
class OxQuizTimers : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        std::vector<fixture::SolidFrame> frames;
        // No two frames share a width, so a run of lit pixels names its digit. The count uses
        // frames 0 to 9, with 7 being 9 wide, and the time uses 10 to 19, with 0 being 12 wide.
        for (int f = 0; f < 20; ++f) frames.push_back({2 + f, 3, 0xF0A020});
        m_digits = fixture::MakeSolidSprite(frames);
        m_quiz.m_pNumberSprite = m_digits.get();
        m_quiz.m_Board.SetVisible(true);
        m_pSaved = g_pOXQuiz;
        g_pOXQuiz = &m_quiz;
    }
    void TearDown() override {
        g_pOXQuiz = m_pSaved;
        m_quiz.m_pNumberSprite = nullptr;  // the fixture's
        StaticRenderFixture::TearDown();
    }
    // The widths of the lit runs of a row, left to right.
    std::vector<int> Runs(int id, int y) {
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Add(id, 50, 50);
        Draw(*s);
        std::vector<int> runs;
        const uint16_t lit = fixture::Rgb565(0xF0A020);
        for (int x = 0; x < 1024; ++x) {
            if (At(x, y) != lit) continue;
            int w = 0;
            while (x < 1024 && At(x, y) == lit) ++w, ++x;
            runs.push_back(w);
        }
        return runs;
    }
    std::unique_ptr<jSprite> m_digits;
    COXQuiz m_quiz;
    COXQuiz* m_pSaved = nullptr;
};

TEST_F(OxQuizTimers, TheCountShowsOneOrTwoDigits) {
    struct Case {
        int count;
        // The last two digits are shown, so 123 reads as 2 and 3 with widths 4 and 5, and a
        // negative count shows 0. In 99 the second digit starts 7 pixels after the first and is 11
        // wide: 7 + 11 = 18.
        std::vector<int> runs;
    } const cases[] = {{7, {9}}, {0, {2}}, {10, {3, 2}}, {12, {3, 4}}, {123, {4, 5}}, {-3, {2}},
                       // Wide digits 7 pixels apart run into one.
                       {99, {18}}};
    for (const Case& c : cases) {
        m_quiz.m_nQuestionNo = c.count;
        EXPECT_EQ(Runs(70457, 150 - 10), c.runs) << c.count;
    }
}

TEST_F(OxQuizTimers, TheTimeShowsItsDigitsFromOneSecond) {
    struct Case {
        int ticks;
        std::vector<int> runs;
    } const cases[] = {{39, {}}, {40, {12, 13}}, {400, {13, 12}}, {3999, {37}}, {-40, {}}};
    for (const Case& c : cases) {
        m_quiz.m_nCountdown = c.ticks;
        EXPECT_EQ(Runs(70458, 150 - 14), c.runs) << c.ticks;
    }
    // The same 40 ticks drew digits above, so the empty result comes from the hidden board.
    m_quiz.m_nCountdown = 40;
    m_quiz.m_Board.SetVisible(false);
    EXPECT_TRUE(Runs(70458, 150 - 14).empty());
}

}  // namespace
