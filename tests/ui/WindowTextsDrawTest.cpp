// The interaction window's six texts by window mode, read back from the device's back buffer.
#include <gtest/gtest.h>

#include <string>

#include "support/ScopedTextTables.h"
#include "ui/CWindowMode.h"
#include "ui/ItemUseState.h"
#include "StaticRenderFixture.h"

namespace {

// In the 565 format the upper five bits are red: 31 << 11 is 0xF800, with green and blue at 0.
constexpr uint16_t kRed565 = 0xF800;

class WindowTexts : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        m_dialog.m_nID = 800000;
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(m_dialog.AddSlot(800001 + i, 10 + 40 * i, 200, 0, 34, 34, true));
            m_dialog.GetSlot(800001 + i)->SetSlot(-1, -1, -1);
        }
        for (int id = 800008; id <= 800013; ++id) {
            CGUIStatic* s = Add(id, 20, 20);
            // Each text starts with letters, so a dark result means that the mode keeps it from
            // drawing and not that it had nothing to draw.
            s->SetText(u"ABCD");
        }
        RegisterWindowModes(false);
        ResetItemUseState();
    }
    void TearDown() override {
        g_WindowModeList.clear();
        ResetItemUseState();
        StaticRenderFixture::TearDown();
    }
    static void Open(int mode) {
        for (CWindowMode* r : g_WindowModeList) r->m_bOpen = r->m_nModeId == mode;
    }
    // Draws one text alone and counts the pixels of one colour, so red and white are told apart by
    // two calls; inside above 0 means the text showed.
    Lit DrawText(int id, uint16_t colour = kWhite565) {
        Draw(*m_dialog.GetStatic(id));
        return Count(colour);
    }

    // Bare number formats make the drawn width follow the digits of the value, which the exchange
    // test measures.
    fixture::ScopedTextTables m_texts{{{1072001, "%d"}, {1010016, "WAIT"}, {1140376, "%d/%d"}}, {}};
};

TEST_F(WindowTexts, WithoutAModeOnlyTheFirstTextDraws) {
    Open(0);
    EXPECT_GT(DrawText(800008).inside, 0);
    for (int id = 800009; id <= 800013; ++id) EXPECT_EQ(DrawText(id).inside, 0) << id;
    // Mode 500034 draws none of the others either; mode 500001 draws 800009 only.
    Open(500034);
    for (int id = 800009; id <= 800013; ++id) EXPECT_EQ(DrawText(id).inside, 0) << id;
    Open(500001);
    EXPECT_GT(DrawText(800009).inside, 0);
    EXPECT_EQ(DrawText(800010).inside, 0);
}

TEST_F(WindowTexts, TheTransferTextIsRedWhileTheMiddleSlotWaits) {
    Open(500015);
    m_dialog.GetSlot(800001)->SetSlot(8010001, 1, 0);
    m_dialog.GetSlot(800003)->SetSlot(8849046, 3, 0);
    EXPECT_GT(DrawText(800010, kRed565).inside, 0);
    EXPECT_EQ(DrawText(800010).inside, 0);
    // The outer slots stay filled; only the middle one changes, and that turns the text from red
    // to white.
    m_dialog.GetSlot(800002)->SetSlot(8010002, 1, 1);
    EXPECT_EQ(DrawText(800010, kRed565).inside, 0);
    EXPECT_GT(DrawText(800010).inside, 0);
    // 800009 stays white whatever the slots hold.
    m_dialog.GetSlot(800002)->SetSlot(-1, -1, -1);
    EXPECT_GT(DrawText(800009).inside, 0);
    EXPECT_EQ(DrawText(800009, kRed565).inside, 0);
}

TEST_F(WindowTexts, TheExchangeLinesShowTheirValues) {
    Open(500002);
    g_nExchangeState = 2;
    g_nExchangeCost = 5;
    const Lit one = DrawText(800013);
    g_nExchangeCost = 55555;
    const Lit five = DrawText(800013);
    // A blank first drawing would make the width comparison meaningless, so the test stops here in
    // that case.
    ASSERT_GT(one.inside, 0);
    EXPECT_GT(five.right - five.left, one.right - one.left) << "the price fills the text";
    g_nExchangeState = 0;
    const Lit waiting = DrawText(800013);
    EXPECT_GT(waiting.inside, 0);
    // SetUp gave this text letters, so zero lit pixels show that they are not drawn in place of
    // the empty text.
    g_nExchangeState = 7;
    EXPECT_EQ(DrawText(800013).inside, 0) << "any other state: an empty text";
    EXPECT_EQ(DrawText(800010).inside, 0) << "500002 draws no 800010";

    Open(500069);
    g_nExchangeTotal = 4;
    const Lit small = DrawText(800010);
    // Going from 4 to 480 adds two digits, so the line has to get wider.
    g_nExchangeTotal = 480;
    const Lit large = DrawText(800010);
    ASSERT_GT(small.inside, 0);
    EXPECT_GT(large.right - large.left, small.right - small.left) << "the total against 500";
}

}  // namespace
