// The head-up display's bars and numbers, read back from the device's back buffer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUISlider.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderHud.h"
#include "ui/StaticRenderStatus.h"
#include "StaticRenderFixture.h"

namespace {

// Draws one head-up display static at a time and compares the pixels and counters it leaves with
// fixed expectations. A test writes its values into globals such as g_MyInfoState, g_OtherSheet,
// g_MyStage and g_NoticeArea, adds a control whose id decides what is drawn, calls Draw and reads
// colours back. Because those globals outlive a test, Reset runs in both SetUp and TearDown, and
// the experience test puts back the fields that Reset does not cover. Some results build up from
// one Draw to the next, so the number of draws matters there.
class HudStatics : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        Reset();
        // The frame is 100 columns wide, so a bar's percentage can be read directly as a number of
        // green columns: 25 percent lights 25 of them.
        m_bar = fixture::MakeSolidSprite({{100, 10, 0x00FF00}});
        ASSERT_NE(m_bar, nullptr);
    }
    void TearDown() override {
        Reset();
        // Has to follow Reset, which sets the flag to true; in the other order later tests would
        // start with a loaded player.
        g_MyInfoState.m_bLoaded = false;
        StaticRenderFixture::TearDown();
    }
    // BarsStayWithinTheirFrame also calls this between cases, so one bar's values cannot leak into
    // the next. The blink alphas must go to 0 as well, since an overlay left on would change the
    // colours that Columns counts.
    static void Reset() {
        MyInfoState& me = g_MyInfoState;
        me.m_bLoaded = true;
        me.m_nHP = me.m_nMaxHP = me.m_nMP = me.m_nMaxMP = 0;
        me.m_sGauge = me.m_sGaugeMax = 0;
        me.m_nHPBlinkAlpha = me.m_nMPBlinkAlpha = me.m_nGaugeBlinkAlpha = 0;
        g_nDangerState = 0;
        me.m_byLevel = 0;
        me.m_nField35 = me.m_nField36 = 0;
        g_MyInfoState.m_SheetCombat = SheetCombatValues();
        g_OtherSheet = StatusSheetValues{};
        g_bViewOtherInfo = 0;
        g_MyStage.m_wBlinkAlpha = 0;
        g_MyStage.m_bBlinkUp = 1;
        // A test may point this at a player on its own stack. TearDown runs after that object is
        // gone, so the pointer must not survive into the next test.
        g_pMyPlayer = nullptr;
        g_NoticeArea = NoticeAreaState{};
        g_nChatInputActive = 0;
        g_pControlMouseOver = nullptr;
        g_pControlFocus = nullptr;
    }
    // The fixture's dialog stands at (100, 100), which puts the bar's origin at (120, 140) and its
    // ten rows at 140 to 149.
    CGUIStatic* Bar(int id) {
        CGUIStatic* s = Add(id, 20, 40);
        s->m_pSprite = m_bar.get();
        return s;
    }
    // Lit columns of row 145 (inside the bar) in a colour.
    int Columns(uint32_t rgb) { return CountRow(fixture::Rgb565(rgb), 145); }
    std::unique_ptr<jSprite> m_bar;
};

TEST_F(HudStatics, TheLifeWarningShowsAtOneFifthOfTheMaximumAndBelow) {
    CGUIStatic* s = Bar(18001);
    g_MyInfoState.m_nMaxHP = 100;
    g_MyInfoState.m_nHPBlinkAlpha = 255;
    struct Case {
        int hp;
        bool warning;
    } const cases[] = {{19, true}, {20, true}, {21, false}};
    // The overlay covers the lost part only: at 20 of 100 there are 20 green columns and 80 white
    // ones, at 21 the white is gone.
    for (const Case& c : cases) {
        g_MyInfoState.m_nHP = c.hp;
        Draw(*s);
        EXPECT_EQ(Columns(0x00FF00), c.hp) << c.hp;
        EXPECT_EQ(Columns(0xFFFFFF), c.warning ? 100 - c.hp : 0) << c.hp;
    }
    // In danger the overlay is red.
    g_nDangerState = 1;
    g_MyInfoState.m_nHP = 10;
    Draw(*s);
    EXPECT_EQ(Columns(0xFF3232), 90);
}

TEST_F(HudStatics, BarsStayWithinTheirFrame) {
    struct Case {
        int id, value, maximum, green;
    } const cases[] = {
        {18001, 150, 100, 100},  // above the maximum: a full bar
        {18001, 5, 0, 0},        // no maximum: nothing of the bar, and no division by zero
        {18001, 0, 100, 0},      // no life: no bar
        {18003, 50, 200, 25},
        {18005, 3, 4, 75},
        {18005, 9, 4, 100},
    };
    for (const Case& c : cases) {
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Bar(c.id);
        Reset();
        if (c.id == 18001) g_MyInfoState.m_nHP = c.value, g_MyInfoState.m_nMaxHP = c.maximum;
        if (c.id == 18003) g_MyInfoState.m_nMP = c.value, g_MyInfoState.m_nMaxMP = c.maximum;
        if (c.id == 18005) g_MyInfoState.m_sGauge = int16_t(c.value), g_MyInfoState.m_sGaugeMax = int16_t(c.maximum);
        Draw(*s);
        EXPECT_EQ(Columns(0x00FF00), c.green) << c.id << " " << c.value << "/" << c.maximum;
    }
}

TEST_F(HudStatics, TheLifeNumbersEndAtTheOrigin) {
    CGUIStatic* s = Add(18002, 20, 40);
    g_MyInfoState.m_nHP = 1234;
    g_MyInfoState.m_nMaxHP = 5678;
    Draw(*s);
    const Lit lit = Count(kWhite565);
    ASSERT_GT(lit.inside, 0);
    // The width depends on the selected font slot, so slot 4 has to be chosen before measuring;
    // with another font the expected left edge would be off.
    SelectFontSlot(4);
    const int width = g_pFontManager->GetTextWidth(u"1234/5678");
    EXPECT_EQ(lit.left, 120 - width);
    EXPECT_LT(lit.right, 120);
}

TEST_F(HudStatics, NothingIsDrawnBeforeThePlayerIsLoaded) {
    CGUIStatic* s = Bar(18001);
    g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
    g_MyInfoState.m_bLoaded = false;
    Draw(*s);
    EXPECT_EQ(Columns(0x00FF00), 0);
}

TEST_F(HudStatics, AnOptionValueShowsOnlyWhileItsBoxIsTicked) {
    CGUICheckBox* box = nullptr;
    CGUISlider* slider = nullptr;
    ASSERT_TRUE(m_dialog.AddCheckBox(17030, 0, 0, nullptr, 0, true, false, &box));
    ASSERT_TRUE(m_dialog.AddSlider(17033, 0, 200, 100, 10, 0, 100, 40, true, &slider));
    CGUIStatic* bar = Bar(17031);
    CGUIStatic* number = Add(17037, 200, 40);
    Draw(*bar);
    EXPECT_EQ(Columns(0x00FF00), 0);
    Draw(*number);
    EXPECT_EQ(Count(kWhite565).inside, 0);
    box->SetChecked(true);
    Draw(*bar);
    EXPECT_EQ(Columns(0x00FF00), 40);
    Draw(*number);
    const Lit lit = Count(kWhite565);
    EXPECT_GT(lit.inside, 0);
    // The origin is x 300, so a text centred on 305 must have lit pixels on both sides of it.
    EXPECT_LT(lit.left, 305);
    EXPECT_GT(lit.right, 305) << "centred on x + 5";
    slider->SetValue(0);
    Draw(*bar);
    EXPECT_EQ(Columns(0x00FF00), 0);
}

TEST_F(HudStatics, TheExperienceBarFillsItsShareOfTheWidthAndNeverMore) {
    std::unique_ptr<jSprite> frames = fixture::MakeSolidSprite({{4, 4, 0x00FF00}, {4, 2, 0x0000FF}});
    CGUIStatic* s = Add(20151, 0, 0);
    s->m_pSprite = frames.get();
    m_dialog.SetSize(211, 20);  // no dialog 20150 in the manager: the static's own dialog
    struct Case {
        int64_t exp, next;
        int green;
    } const cases[] = {{50, 200, 50}, {200, 200, 200}, {900, 200, 200}, {0, 200, 0}, {5, 0, 0}};
    // Reset covers neither the bonus counter nor the experience pair, so this test puts the
    // counter back and zeroes the pair at its end.
    const int saved = g_MyStage.m_nBonusCounter;
    g_MyStage.m_nBonusCounter = 0;
    // A dialog 211 wide gives a full bar of 200 columns. 50 of 200 therefore lights 50, 900 of 200
    // stops at 200, and a next value of 0 lights none.
    for (const Case& c : cases) {
        g_MyInfoState.m_i64Exp = c.exp;
        g_MyInfoState.m_i64ExpMax = c.next;
        Draw(*s);
        EXPECT_EQ(CountRow(fixture::Rgb565(0x00FF00), 100 + 6), c.green) << c.exp << "/" << c.next;
    }
    g_MyStage.m_nBonusCounter = saved;
    g_MyInfoState.m_i64Exp = g_MyInfoState.m_i64ExpMax = 0;
}

TEST(GaugePercent, IsCutAndClampedAndZeroWithoutAMaximum) {
    EXPECT_EQ(GaugePercent(1, 3), 33);
    EXPECT_EQ(GaugePercent(-5, 10), 0);
    EXPECT_EQ(GaugePercent(12000, 10000), 100);
    EXPECT_EQ(GaugePercent(5, 0), 0);
    EXPECT_EQ(GaugePercent(5, -1), 0);
}

TEST_F(HudStatics, TheRatioBarIsClampedAndReadsTheInspectedPairInInspectMode) {
    CGUIStatic* s = Bar(18023);
    struct Case {
        bool inspect;
        int32_t value, maximum;
        int green;
    } const cases[] = {{false, 30, 120, 25}, {false, 500, 120, 100}, {false, 30, 0, 0}, {false, -40, 120, 0},
                       {true, 60, 120, 50}, {true, 60, -1, 0}};
    for (const Case& c : cases) {
        // The pair not under test keeps its old values. In the first inspect case the own pair is
        // still -40 of 120, so reading the wrong pair would give 0 columns instead of 50.
        g_bViewOtherInfo = c.inspect;
        (c.inspect ? g_OtherSheet.nGaugeValue : g_MyInfoState.m_nField35) = c.value;
        (c.inspect ? g_OtherSheet.nGaugeMax : g_MyInfoState.m_nField36) = c.maximum;
        Draw(*s);
        EXPECT_EQ(Columns(0x00FF00), c.green) << c.inspect << " " << c.value << "/" << c.maximum;
    }
}

TEST_F(HudStatics, TheTimedBonusBarMeasuresAgainstItsCapacityWithThePulseOverIt) {
    CGUIStatic* s = Bar(18022);
    // Level 194 without an item in slot 18: 1800 + 5400 seconds.
    g_MyInfoState.m_byLevel = 194;
    g_MyInfoState.m_SheetCombat.nTimedBonusSec = 3600;
    Draw(*s);
    EXPECT_EQ(Columns(0x00FF00), 50);
    // The stage's pulse, raised by its per-frame update to its top (130) at this level, lightens
    // the filled share: neither the bar's green nor white is left there.
    for (int i = 0; i < 17; ++i) g_MyStage.UpdateBlinkMarks();
    ASSERT_EQ(g_MyStage.m_wBlinkAlpha, 130);
    Draw(*s);
    EXPECT_EQ(Columns(0x00FF00), 0);
    EXPECT_EQ(Columns(0xFFFFFF), 0);
    // A lit pixel inside the filled share shows that the missing green was blended over, not left
    // undrawn.
    EXPECT_NE(At(121, 141), 0);
    // More than the capacity: a full bar.
    g_MyStage.m_wBlinkAlpha = 0;
    g_MyInfoState.m_SheetCombat.nTimedBonusSec = 9000;
    Draw(*s);
    EXPECT_EQ(Columns(0x00FF00), 100);
    // Inspect mode: the other character's value and level (1800 seconds at level 10).
    g_bViewOtherInfo = 1;
    g_OtherSheet.nLevel = 10;
    g_OtherSheet.nTimedBonusSec = 450;
    Draw(*s);
    EXPECT_EQ(Columns(0x00FF00), 25);
}

TEST_F(HudStatics, AShortTimedBonusWarnsOnlyTheOwnSecondForm) {
    CGUIStatic* s = Bar(18022);
    // 300 of 1800 seconds fills 16 of the bar's columns (x 120-135 from the origin (120, 140));
    // the strip, 34 x 6 under the bar, shows to the right of the filled part.
    g_MyInfoState.m_SheetCombat.nTimedBonusSec = 300;
    // 300 of 1800 is 16.7 percent, cut to 16. No player is set yet, so the strip must be absent.
    Draw(*s);
    EXPECT_EQ(At(145, 142), 0);
    jObject_MyPlayer me;
    me.m_bVlm = 1;  // the local player in its second form
    g_pMyPlayer = &me;
    Draw(*s);
    EXPECT_NE(At(145, 142), 0);
    EXPECT_EQ(At(145, 147), 0) << "6 rows tall";
    EXPECT_EQ(At(155, 142), 0) << "34 columns wide";
    EXPECT_EQ(Columns(0x00FF00), 16);
    g_MyInfoState.m_SheetCombat.nTimedBonusSec = 301;
    Draw(*s);
    EXPECT_EQ(At(145, 142), 0);
    g_bViewOtherInfo = 1;
    // The player is still in its second form and the inspected value is within the limit, so only
    // inspect mode can keep the strip away.
    g_OtherSheet.nTimedBonusSec = 300;
    Draw(*s);
    EXPECT_EQ(At(145, 142), 0) << "no strip in inspect mode";
    EXPECT_EQ(Columns(0x00FF00), 16);
}

TEST_F(HudStatics, TheNoticeBackgroundFadesInOverTheNoticeAreaAndOutElsewhere) {
    auto sprite = fixture::MakeSolidSprite({{4, 1, 0xFFFFFF}, {8, 3, 0xFFFFFF}, {8, 3, 0xFFFFFF}});
    CGUIStatic* s = Add(20010, 0, 10);
    s->m_pSprite = sprite.get();
    s->SetSize(50, 20);
    CGUIStatic* notice = Add(20004, 0, 200);
    CGUIStatic* elsewhere = Add(20011, 0, 220);
    g_pControlMouseOver = notice;
    // The alpha moves by 5 per Draw, so the number of calls is part of the test: three draws give
    // 15.
    for (int i = 1; i <= 3; ++i) {
        Draw(*s);
        EXPECT_EQ(g_NoticeArea.nAlpha, 5 * i);
    }
    for (int i = 0; i < 40; ++i) Draw(*s);
    EXPECT_EQ(g_NoticeArea.nAlpha, 180) << "never above 180";
    // 50 x (1 x 12) from the origin (100, 110), white at alpha 180 over black.
    EXPECT_NE(At(100 + 49, 110 + 11), 0);
    EXPECT_EQ(At(100 + 50, 110 + 5), 0);
    EXPECT_EQ(At(100 + 20, 110 + 12), 0);
    g_pControlMouseOver = elsewhere;
    Draw(*s);
    EXPECT_EQ(g_NoticeArea.nAlpha, 175);
    // From 175 it takes 35 draws to reach 0; the other five show that it stays there.
    for (int i = 0; i < 40; ++i) Draw(*s);
    EXPECT_EQ(g_NoticeArea.nAlpha, 0) << "never below 0";
    EXPECT_EQ(At(100 + 20, 110 + 5), 0);
    // Over no control it follows the hold flag; the lock shows it at once.
    g_pControlMouseOver = nullptr;
    g_NoticeArea.bHold = 1;
    Draw(*s);
    EXPECT_EQ(g_NoticeArea.nAlpha, 5);
    g_NoticeArea.bHold = 0;
    // With the hold flag off again, the jump from 5 to 180 in one draw comes from the lock alone.
    g_NoticeArea.bLock = 1;
    Draw(*s);
    EXPECT_EQ(g_NoticeArea.nAlpha, 180);
}

TEST_F(HudStatics, TheChatInputMarkHidesWhileTheChatHoldsTheFocus) {
    auto sprite = fixture::MakeSolidSprite({{10, 10, 0xFF0000}, {6, 6, 0x0000FF}});
    CGUIStatic* s = Add(20009, 20, 40);
    s->m_pSprite = sprite.get();
    CGUIStatic* other = Add(20001, 0, 200);
    // The mark's place on the screen follows the height of font 0, so that slot must be selected
    // before markY is worked out.
    SelectFontSlot(0);
    const int markY = 140 + g_pFontManager->GetFontHeight() - 11;
    struct Case {
        bool focus, chat, mark;
    } const cases[] = {{false, false, true}, {false, true, true}, {true, false, true}, {true, true, false}};
    // Focus on a control alone or an open chat line alone keeps the mark; only both together hide
    // it. The red first frame is drawn in all four cases.
    for (const Case& c : cases) {
        g_pControlFocus = c.focus ? other : nullptr;
        g_nChatInputActive = c.chat ? 1 : 0;  // the chat line is open
        Draw(*s);
        EXPECT_EQ(At(120 + 2, 140 + 2), fixture::Rgb565(0xFF0000));
        EXPECT_EQ(At(120 + 84 + 2, markY + 2) == fixture::Rgb565(0x0000FF), c.mark) << c.focus << c.chat;
    }
}

}  // namespace
