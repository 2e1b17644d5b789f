// The status icon bars: the blink alpha, the toggled icons' alpha, the buff bar's icons and
// hover record, the item-effect bar's hit rectangles and tooltip time, the skill-state bar, and
// the bars' part of the slot mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/jWinApp.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/SkillList.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "platform/WinCodes.h"
#include "stage/ItemEffectBar.h"
#include "scenes/MyResource.h"
#include "stage/MyStage.h"
#include "support/GuiHarness.h"
#include "support/ItemFileWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "ui/IconBar.h"
#include "ui/InvenGridState.h"
#include "ui/SlotRender.h"
#include "ui/CToolTip.h"

namespace {

// The icon is pure green and its frame pure blue, so one pixel tells which of them was drawn and,
// by its strength, at what alpha.
constexpr uint32_t kIconRgb = 0x00FF00, kFrameRgb = 0x0000FF;
constexpr uint16_t kDark = 0;

// Below 200 the alpha follows the parity of t / 20: 199 / 20 = 9 is odd and opaque, 179 / 20 = 8
// is even and gives 55. Negative times stay at 55, even -25, whose quotient -1 is odd.
TEST(IconBlink, OpaqueFromTwoHundredThenAlternatingEveryTwentySteps) {
    struct Case {
        int32_t t;
        int alpha;
    };
    const Case cases[] = {{400, 255}, {200, 255}, {199, 255}, {180, 255}, {179, 55}, {160, 55}, {159, 255},
                          {140, 255}, {139, 55},  {39, 255},  {20, 255},  {19, 55},  {0, 55},    {-1, 55},
                          {-25, 55}};
    for (const Case& c : cases) EXPECT_EQ(IconBlinkAlpha(c.t), c.alpha) << c.t;
}

// An icon covers 29 columns and 26 rows. The first two share the edge at x = 29, which belongs to
// 32002. From 32003 on they start at 63 and repeat every 33 pixels, so 32020 starts at 63 + 33 *
// 17 = 624.
TEST(ItemEffectHit, RectanglesLeaveOutTheirRightAndBottomEdges) {
    struct Case {
        int id, x, y;
        bool hit;
    };
    const Case cases[] = {
        {32001, 0, 0, true},    {32001, 28, 25, true},  {32001, 29, 10, false}, {32002, 29, 10, true},
        {32002, 58, 10, true},  {32002, 59, 10, false}, {32001, 10, 26, false}, {32001, 10, -1, false},
        {32003, 63, 5, true},   {32003, 62, 5, false},  {32003, 91, 5, true},   {32003, 92, 5, false},
        {32004, 96, 5, true},   {32020, 63 + 33 * 17, 5, true}, {32020, 63 + 33 * 17 + 29, 5, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemEffectIconHit(c.id, c.x, c.y), c.hit) << c.id << " at " << c.x << ", " << c.y;
}

// The signs in the two formats show which text was chosen. A minute is 2400 steps: 7300 steps give
// "3-" for an item that rounds down and "4+" for one that shows a minute more. With nothing left,
// the second kind still shows 1.
TEST(ItemEffectTime, SomeItemsRoundDownAndTheOthersShowOneMinuteMore) {
    fixture::ScopedTextTables texts({{1090088, "%d+"}, {1090089, "%d-"}}, {});
    ASSERT_TRUE(texts.Loaded());
    struct Case {
        int32_t id, remaining;
        const char16_t* text;
    };
    const Case cases[] = {
        {8843261, 2400 * 3 + 100, u"3-"}, {8843262, 2399, u"0-"},      {8855001, 4800, u"2-"},
        {8855005, 4799, u"1-"},           {8855006, 4799, u"2+"},      {8800100, 2400 * 3 + 100, u"4+"},
        {8800100, 0, u"1+"},              {7810511, 2400, u"2+"},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemEffectTimeText(c.id, c.remaining), c.text) << c.id << " " << c.remaining;
}

// Replaces the real icons with plain coloured squares and then checks single pixels of a rendered
// frame. Skill icons, item icons and player state are global, so TearDown clears them again.
class IconBars : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_ToolTip.Reset();
        // The skill list must exist before the loop below looks up its entries.
        InitSkillList();
        int frames = 0;
        // The solid sprite needs a frame for the highest icon index among the three skills used
        // here, hence the largest index plus one.
        for (int32_t id : {5, 6, 10101}) frames = std::max(frames, FindSkillListEntry(id)->nIconFrame + 1);
        ASSERT_TRUE(fixture::FillSolidSprite(g_SkillIconSprite,
                                             std::vector<fixture::SolidFrame>(frames, {20, 20, kIconRgb})));
        g_mapItemIcon.clear();
        g_mapItemIcon[8871701].pSprite = Sprite({{20, 20, kIconRgb}});
        FillGUISprite(281, {{30, 30, kFrameRgb}});
        // The alphas are global and change while a bar is drawn, so each test starts with all of
        // them opaque.
        std::fill(std::begin(g_anToggleIconAlpha), std::end(g_anToggleIconAlpha), 255);
    }
    void TearDown() override {
        g_SkillIconSprite.Clear();
        // The map points to a sprite made through the harness, so it is emptied before the harness
        // itself is torn down.
        g_mapItemIcon.clear();
        g_ToolTip.Reset();
        g_nItemEffectBarX = g_nItemEffectBarY = 0;
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }
    // Pixels are in RGB 565 form: green has six bits and reaches 63, blue has five and reaches 31.
    static int Green(uint16_t px) { return (px >> 5) & 63; }
    static int Blue(uint16_t px) { return px & 31; }
    void MouseAt(int x, int y) {
        g_pWinApp->m_nMouseX = x;
        g_pWinApp->m_nMouseY = y;
    }
};

// Slot 18611 reads entry 1 of the alpha table and slot 18612 entry 2. Alpha 100 over black gives
// about 63 * 100 / 255 = 24 for green, which the bounds of 20 and 30 enclose.
TEST_F(IconBars, ToggledIconsUseTheirSlotsAlpha) {
    CGUIDialog* d = MakeDialog(18609, 300, 300, 200, 40, 0x000000);
    ASSERT_TRUE(d->AddSlot(18611, 0, 0, 5, 24, 24, false));
    ASSERT_TRUE(d->AddSlot(18612, 40, 0, 5, 24, 24, false));
    d->SetVisible(true);
    g_anToggleIconAlpha[1] = 255;
    g_anToggleIconAlpha[2] = 100;
    RenderFrame();
    // A 20-pixel icon at scale 0.8 covers 16 pixels from the corner.
    EXPECT_EQ(Px(300 + 8, 300 + 8), fixture::Rgb565(kIconRgb));
    const int g = Green(Px(340 + 8, 300 + 8));
    EXPECT_GT(g, 20) << "alpha 100 of the icon";
    EXPECT_LT(g, 30);
    // Offset 18 is past the 16 pixels of the icon but inside the frame, which is 30 * 0.8 = 24
    // pixels wide.
    EXPECT_EQ(Blue(Px(300 + 18, 300 + 18)), 31) << "the frame behind, opaque, from (-3, -3) at 0.8";
}

// Drawing slot 18613 writes entry 3 of the alpha table: 100 while the flag is off, 255 while it is
// on. The value is checked after a frame because the drawing is what updates it.
TEST_F(IconBars, SkillSixsIconFollowsTheCurrentSkillsActiveFlag) {
    CGUIDialog* d = MakeDialog(18609, 300, 300, 200, 40, 0x000000);
    ASSERT_TRUE(d->AddSlot(18613, 0, 0, 6, 24, 24, false));
    d->SetVisible(true);
    g_MyInfoState.m_aSkillList[0].nSkillID = 6;
    g_MyInfoState.m_nCurrentSkillID = 6;
    g_MyInfoState.m_aSkillList[0].bValue3 = false;
    RenderFrame();
    EXPECT_EQ(g_anToggleIconAlpha[3], 100);
    g_MyInfoState.m_aSkillList[0].bValue3 = true;
    RenderFrame();
    EXPECT_EQ(g_anToggleIconAlpha[3], 255);
}

// The times fall on both sides of the blink steps: 250 is over 200, 190 / 20 = 9 is odd and
// bright, 170 / 20 = 8 and 10 / 20 = 0 are even and dim. Alpha 55 leaves green at about 13, under
// the bound of 20.
TEST_F(IconBars, AnItemEffectBlinksAsItsTimeRunsOut) {
    CGUIDialog* d = MakeDialog(32000, 500, 500, 200, 40, 0x000000);
    ASSERT_TRUE(d->AddSlot(32001, 0, 0, 8871701, 24, 24, false));
    d->SetVisible(true);
    struct Case {
        int32_t remaining;
        bool bright;
    };
    for (const Case& c : {Case{250, true}, Case{190, true}, Case{170, false}, Case{10, false}}) {
        g_MyInfoState.m_nTimer711Time = c.remaining;  // the countdown of 8871701
        RenderFrame();
        // Centred on (14, 14) at scale 0.8: 16 pixels from (6, 6).
        const int g = Green(Px(500 + 14, 500 + 14));
        if (c.bright) EXPECT_EQ(g, 63) << c.remaining;
        else EXPECT_LT(g, 20) << c.remaining;
    }
}

TEST_F(IconBars, TheItemEffectTooltipShowsOnlyOverItsIcon) {
    CGUIDialog* d = MakeDialog(32000, 500, 500, 200, 40, 0x000000);
    ASSERT_TRUE(d->AddSlot(32002, 30, 0, 8871701, 24, 24, false));
    d->SetVisible(true);
    // The hit test measures the mouse from this origin, so it has to match the dialog's position.
    g_nItemEffectBarX = 500, g_nItemEffectBarY = 500;
    fixture::ItemFileWriter w;
    // The tooltip takes its content from the item table, so the item under the mouse needs a
    // record there.
    w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8871701, u"Tonic"));
    const std::vector<uint8_t> bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    // Looks for any pixel that is not black in an area 60 wide and 30 high, starting 30 pixels
    // below the mouse. That is well under the icon, so only a tooltip can light it.
    auto boxBelow = [&](int mx, int my) {
        for (int y = my + 30; y < my + 60; ++y)
            for (int x = mx; x < mx + 60; ++x)
                if (Px(x, y) != kDark) return true;
        return false;
    };
    MouseAt(500 + 28, 505);
    RenderFrame();
    EXPECT_FALSE(boxBelow(528, 505)) << "32001's side of the shared edge";
    MouseAt(500 + 29, 505);
    RenderFrame();
    EXPECT_TRUE(boxBelow(529, 505));
    // The item table is global, so an empty one is loaded to take the test item out again.
    const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

// The cooldown over an effect icon measures the time left against the record's duration, the
// float the item's tooltip shows, not the value before it.
TEST_F(IconBars, AnItemEffectsCooldownRunsOverTheRecordsDuration) {
    MyResource::Holder* cool = const_cast<MyResource::Holder*>(g_MyResource.FindHolder(u"cooltime.spr"));
    ASSERT_NE(cool, nullptr);
    std::vector<fixture::SolidFrame> frames;
    // The width of each frame gives away its number, so counting shaded pixels tells which frame
    // was drawn.
    for (int k = 0; k < 60; ++k) frames.push_back({k + 1, 2, 0xFFFFFF});  // frame k: k + 1 pixels wide
    CGUIDialog* d = MakeDialog(32000, 500, 500, 200, 40, 0xFFFFFF, true);
    ASSERT_TRUE(d->AddSlot(32001, 0, 0, 8871701, 24, 24, false));
    d->SetVisible(true);
    ItemRec8800000 rec = fixture::MakeItem<ItemRec8800000>(8871701, u"Tonic");
    // A value different from the duration: if the cooldown were measured against it, the frame
    // would not be 30.
    rec.baseValue = 7;
    const float seconds = 60.0f;  // 2400 update steps
    // Copies the float's bits into the field as they are, without converting the number.
    std::memcpy(&rec.d2, &seconds, sizeof seconds);
    fixture::ItemFileWriter w;
    w.items.cat11.Append(rec);
    const std::vector<uint8_t> bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    // 1200 of 2400 steps picks frame 60 * 1200 / 2400 = 30. Its 31 pixels at scale 0.8 come to
    // 24.8, hence 25 with a tolerance of one.
    g_MyInfoState.m_nTimer711Time = 1200;  // half the duration left: frame 30, 31 pixels at scale 0.8
    cool->pSprite = Sprite(frames);
    RenderFrame();
    int shaded = 0;
    // Row 500 lies above the icon, which starts at 506, so the icon adds nothing to the count on
    // the white background.
    for (int x = 500; x < 560; ++x) shaded += Px(x, 500) != 0xFFFF ? 1 : 0;
    EXPECT_NEAR(shaded, 25, 1);
    // The holder belongs to the global resources, so it must not keep pointing at a sprite made
    // for this test.
    cool->pSprite = nullptr;
    const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

// Item and skill icons use different offsets from their slot corners, so each has its own pixel
// check. The hover record is filled while the bar is drawn, which is why the mouse is placed
// before each frame.
TEST_F(IconBars, TheBuffBarDrawsItemsAndSkillsAndReportsTheHoveredIcon) {
    CGUIDialog* d = MakeDialog(18621, 600, 300, 200, 40, 0x000000);
    ASSERT_TRUE(d->AddSlot(18622, 4, 32, 8871701, 24, 24, false));
    ASSERT_TRUE(d->AddSlot(18623, 4 - 32, 32, 10101, 24, 24, false));
    d->SetVisible(true);
    // 170 / 20 = 8 is even, so the skill is drawn at alpha 55 and its green falls between 5 and
    // 20. The item's 1000 steps are over 200 and leave it opaque.
    g_MyInfoState.m_anBuffIcon[0][1] = 170;  // the skill's remaining time: dim
    g_MyInfoState.m_anBuffIcon[1][1] = 400;
    g_MyInfoState.m_nTimer711Time = 1000;  // 8871701's countdown
    g_MyInfoState.m_nTimer89Time = 77;     // 8843231's
    MouseAt(600 + 10, 300 + 10);
    g_ToolTip.Reset();
    RenderFrame();
    // The item icon centred on (14, -18) from its corner (604, 332): (618, 314).
    EXPECT_EQ(Px(618, 314), fixture::Rgb565(kIconRgb));
    // The skill icon's corner at (1, -32) from (572, 332): (573, 300), dim.
    const int g = Green(Px(573 + 8, 300 + 8));
    EXPECT_GT(g, 5);
    EXPECT_LT(g, 20);
    EXPECT_EQ(g_ToolTip.m_nBuffIconId, 8871701) << "column 0 of row 0: 3-33 x 0-30 from the bar";
    EXPECT_EQ(g_ToolTip.m_nBuffSlotId, 18622);
    EXPECT_EQ(g_ToolTip.m_rcBuffIcon.left, 603);
    EXPECT_EQ(g_ToolTip.m_rcBuffIcon.bottom, 330);
    MouseAt(600 - 20, 300 + 10);
    // Clears the record of the first hover, so the id checked next can only come from the second
    // frame.
    g_ToolTip.Reset();
    RenderFrame();
    EXPECT_EQ(g_ToolTip.m_nBuffIconId, 10101) << "column 1: 3 - 32 to 31 - 32";
    EXPECT_EQ(g_nLastBuffItemId, 0) << "cleared by the next slot's drawing";
}

// At 200 steps the pixel stays black, while at 190 the icon appears and is opaque, since 190 / 20
// = 9 is odd. This differs from the item-effect bar, where icons with more than 200 steps are
// shown.
TEST_F(IconBars, TheSkillStateBarHidesIconsWithTwoHundredStepsOrMore) {
    CGUIDialog* d = MakeDialog(32100, 300, 600, 200, 40, 0x000000);
    ASSERT_TRUE(d->AddSlot(32101, 32, 0, 5, 24, 24, false));
    d->SetVisible(true);
    g_MyInfoState.m_anSkillStateIcon[0][0] = 200;
    RenderFrame();
    EXPECT_EQ(Px(332 + 8, 600 + 8), kDark);
    g_MyInfoState.m_anSkillStateIcon[0][0] = 190;
    RenderFrame();
    EXPECT_EQ(Px(332 + 8, 600 + 8), fixture::Rgb565(kIconRgb));
}

}  // namespace
