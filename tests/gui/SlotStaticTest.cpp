// The slot and static controls of the toolkit: their defaults, setters, edges and leave.
#include <gtest/gtest.h>

#include <string>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "support/GuiHarness.h"

namespace {

using fixture::GuiHarness;

// Exercises slots and statics mostly as bare objects without a dialog, adding them to one where
// position or drawing matters. The setter tests follow which fields each call replaces and which
// it leaves alone. The drawing test installs a class-wide callback that supplies the row text,
// renders through DrawAlone and counts lit pixels. Since that callback is shared by every static,
// TearDown clears it after each test.
class SlotStatic : public GuiHarness {
protected:
    void TearDown() override {
        // A callback left installed would go on supplying text to statics in later tests.
        CGUIStatic::s_pfnSelectedRowValue = nullptr;
        GuiHarness::TearDown();
    }
    // The row value on a black screen, its queued text flushed as the static's drawing ends.
    void DrawAlone(CGUIStatic* s) {
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        s->DrawSelectedRowValue();
        // The text is only queued until the flush, so this must come before EndScene or it would
        // miss the scene.
        g_pFontManager->Flush();
        m_device->EndScene();
    }
};

TEST_F(SlotStatic, ANewSlotIsEmptyAndShowsItsInitialId) {
    CGUISlot bare(nullptr);
    EXPECT_EQ(bare.m_nType, GUI_CONTROL_SLOT);
    // -1 marks an empty field here, for the id as well as for the source and the count.
    EXPECT_EQ(bare.m_nShownId, -1);
    EXPECT_EQ(bare.m_nSourcePage, -1);
    EXPECT_EQ(bare.m_nSourceIndex, -1);
    EXPECT_EQ(bare.m_nCount, -1);
    EXPECT_FALSE(bare.m_bCountFlag);

    CGUIDialog* d = MakeDialog(5000, 0, 0, 100, 100);
    CGUISlot* s = nullptr;
    // The initial id sets only what is shown. Page and index stay -1, since the slot was not
    // filled from anywhere.
    ASSERT_TRUE(d->AddSlot(5001, 10, 10, 8010001, 34, 34, true, &s));
    EXPECT_EQ(s->m_nShownId, 8010001);
    EXPECT_EQ(s->m_nSourcePage, -1);
    EXPECT_EQ(s->m_nSourceIndex, -1);
}

TEST_F(SlotStatic, SetSlotKeepsTheCountAndTheFlag) {
    CGUISlot s(nullptr);
    // The arguments are id, page, index and count, so the count of 5 is what SetSlot must leave in
    // place.
    s.SetSlotWithCount(8810011, 3, 4, 5);
    s.SetSlot(8810012, 3, 6);
    EXPECT_EQ(s.m_nShownId, 8810012);
    EXPECT_EQ(s.m_nSourcePage, 3);
    EXPECT_EQ(s.m_nSourceIndex, 6);
    EXPECT_EQ(s.m_nCount, 5) << "SetSlot keeps the count";
    s.SetSlotEx(8990001, 9999, -1, 7, true);
    // Emptying a slot this way still leaves the count of 7 and the flag behind. Clearing them as
    // well takes SetSlotEx with -1 and false, as below.
    s.SetSlot(-1, -1, -1);
    EXPECT_EQ(s.m_nShownId, -1);
    EXPECT_EQ(s.m_nCount, 7);
    EXPECT_TRUE(s.m_bCountFlag) << "only SetSlotEx changes the flag";
    s.SetSlotEx(-1, -1, -1, -1, false);
    EXPECT_EQ(s.m_nCount, -1);
    EXPECT_FALSE(s.m_bCountFlag);
}

TEST_F(SlotStatic, TheRightAndBottomEdgesAreOutside) {
    CGUIDialog* d = MakeDialog(5000, 100, 50, 200, 200);
    CGUISlot* slot = nullptr;
    CGUIStatic* text = nullptr;
    ASSERT_TRUE(d->AddSlot(5001, 10, 20, 0, 34, 34, true, &slot));
    ASSERT_TRUE(d->AddStatic(5002, 10, 20, nullptr, 0, true, &text));
    // AddStatic takes no size, so it is set here to match the slot. The rects are then laid out
    // again, because ContainsPoint works on them.
    text->SetSize(34, 34);
    slot->UpdateRects();
    text->UpdateRects();
    struct Case {
        int x, y;
        bool inside;
    };
    // Dialog plus control puts the corner at (110, 70), and 34 pixels more give the first points
    // outside, x 144 and y 104. The last point inside is therefore (143, 103).
    const Case cases[] = {{110, 70, true},  {143, 103, true}, {144, 70, false}, {110, 104, false},
                          {109, 70, false}, {110, 69, false}, {144, 104, false}};
    for (CGUIControl* c : {static_cast<CGUIControl*>(slot), static_cast<CGUIControl*>(text)})
        for (const Case& k : cases) EXPECT_EQ(c->ContainsPoint(k.x, k.y), k.inside) << c->m_nID << " " << k.x << "," << k.y;
}

TEST_F(SlotStatic, ANewStaticHasItsDefaults) {
    CGUIDialog* d = MakeDialog(5000, 0, 0, 100, 100);
    CGUIStatic* s = nullptr;
    ASSERT_TRUE(d->AddStatic(5002, 10, 20, nullptr, 0, true, &s));
    EXPECT_EQ(s->m_nType, GUI_CONTROL_STATIC);
    EXPECT_EQ(s->GetText()[0], 0);
    // The default band for the text runs from 8 to 53; SetTextInBand replaces both edges.
    EXPECT_EQ(s->m_nTextTop, 8);
    EXPECT_EQ(s->m_nTextBottom, 53);
    EXPECT_EQ(s->m_dwTextColor, 0xFFFFFFFFu);
    EXPECT_EQ(s->m_nButtonState, 0);
    EXPECT_EQ(s->m_nValue, 0);
}

TEST_F(SlotStatic, SetTextKeepsAtMost1023Characters) {
    CGUIStatic s(nullptr);
    struct Case {
        size_t length, kept;
    };
    // The cases sit on both sides of the limit: 1023 is kept whole, 1024 loses one character.
    // Cutting is not a failure, as SetText still returns true.
    const Case cases[] = {{0, 0}, {1, 1}, {1022, 1022}, {1023, 1023}, {1024, 1023}, {3000, 1023}};
    for (const Case& c : cases) {
        const std::u16string text(c.length, u'a');
        EXPECT_TRUE(s.SetText(text.c_str()));
        EXPECT_EQ(std::char_traits<char16_t>::length(s.GetText()), c.kept) << c.length;
    }
    // A null text is accepted and empties the control.
    EXPECT_TRUE(s.SetText(nullptr));
    EXPECT_EQ(s.GetText()[0], 0);
    s.SetTextInBand(12, 67, u"box");
    EXPECT_EQ(s.m_nTextTop, 12);
    EXPECT_EQ(s.m_nTextBottom, 67);
    EXPECT_EQ(std::u16string(s.GetText()), u"box");
}

TEST_F(SlotStatic, LeavingReturnsAHighlightedOrPressedStaticToNormal) {
    CGUIStatic s(nullptr);
    struct Case {
        int before, after;
    };
    // Only 2 and 3 fall back to 1. State 0 must stay 0, so leaving does not turn it into the
    // normal state.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}};
    for (const Case& c : cases) {
        s.m_nButtonState = c.before;
        s.m_nState = 7;  // the sprite frame stays apart from the display state
        s.m_bMouseOver = true;
        // The global points at a local object here, so leaving has to clear it before that object
        // goes away.
        g_pControlMouseOver = &s;
        s.OnMouseLeave();
        EXPECT_EQ(s.m_nButtonState, c.after) << c.before;
        EXPECT_EQ(s.m_nState, 7);
        EXPECT_FALSE(s.m_bMouseOver);
        EXPECT_EQ(g_pControlMouseOver, nullptr);
    }
}

TEST_F(SlotStatic, TheSelectedRowValueIsCutAt511AndDrawnAtTheControl) {
    CGUIDialog* d = MakeDialog(30032, 100, 100, 300, 200, 0x000000);
    CGUIStatic* s = nullptr;
    ASSERT_TRUE(d->AddStatic(30036, 10, 20, nullptr, 0, true, &s));
    s->SetSize(200, 15);
    // The callback is a plain function pointer and its lambda cannot capture, so the capacity is
    // handed out through a static.
    static size_t s_capacity = 0;
    CGUIStatic::s_pfnSelectedRowValue = [](const CGUIStatic&, char16_t* out, size_t cap) {
        s_capacity = cap;
        // A filler that fills every unit it is given: the buffer still ends in a terminator.
        for (size_t i = 0; i < cap; ++i) out[i] = u'W';
        return true;
    };
    DrawAlone(s);
    // The capacity counts 512 units including the terminator, which leaves 511 characters. The
    // filler writes no terminator, so DrawSelectedRowValue has to end the text itself.
    EXPECT_EQ(s_capacity, 512u);
    int lit = 0;
    // Dialog plus control is (110, 120). The scan covers the 15 rows of the control but only its
    // first 30 columns, enough to find the start of the text.
    for (int y = 120; y < 135; ++y)
        for (int x = 110; x < 140; ++x) lit += Px(x, y) != 0 ? 1 : 0;
    EXPECT_GT(lit, 0) << "the text is drawn at dialog + control";
    int outside = 0;
    for (int y = 100; y < 118; ++y)
        for (int x = 100; x < 400; ++x) outside += Px(x, y) != 0 ? 1 : 0;
    EXPECT_EQ(outside, 0) << "nothing above the control";

    CGUIStatic::s_pfnSelectedRowValue = [](const CGUIStatic&, char16_t*, size_t) { return false; };
    // DrawAlone clears the screen first, so pixels from the earlier text cannot be counted again.
    DrawAlone(s);
    lit = 0;
    for (int y = 120; y < 135; ++y)
        for (int x = 110; x < 140; ++x) lit += Px(x, y) != 0 ? 1 : 0;
    EXPECT_EQ(lit, 0) << "no row selected: nothing drawn";
}

}  // namespace
