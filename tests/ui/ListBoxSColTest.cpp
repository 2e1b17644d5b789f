// The single-column list box: skill rows and their pick, the level text, cash-shop item rows
// with their hover record, the release flag, the wheel and the list operations.
#include <string>

#include "core/ItemRef.h"
#include "core/MousePosition.h"
#include "support/ListedSkills.h"
#include "support/MyInfoStateReset.h"
#include "app/MainWndProc.h"
#include "media/SkillList.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxSCol.h"
#include "gui/CGUIRadioButton.h"
#include "ui/GameListRecords.h"
#include "ui/QuickSlotEntry.h"
#include "gui/CGUIStatic.h"
#include "ui/GuiGameRules.h"
#include "media/input/CKeyConfig.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "support/GuiHarness.h"
#include "support/ScrambledFileWriter.h"
#include "support/SolidSprite.h"
#include "gui/ControlState.h"
#include "ui/GuiEventWindows.h"

namespace {

// Builds a skill record with just the fields these tests use. t5 is the level cap, which the
// colours of the level text depend on, and t6 the maximum.
SkillDataRec Skill(int32_t id, uint8_t cap, uint8_t max) {
    SkillDataRec r;
    r.id = id;
    r.name[0] = u'S';
    r.t5 = cap;
    r.t6 = max;
    return r;
}

// Fixture for the single-column list. It provides a small skill table, an icon sprite with 40
// frames and cleared hover and held records; the tests then press, move and draw on a real list
// and read those globals. Pixel checks use CountPx, since drawn text has no single known pixel.
class SColTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        // The skill table is global and stays loaded after a test, so it is filled just when 21102
        // cannot be found yet.
        if (!g_M000011Tbl.Find(21102)) {
            const auto bytes = fixture::SkillDataFile({Skill(21102, 5, 10), Skill(22102, 9, 10), Skill(10101, 5, 10)});
            ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
        }
        InitSkillList();
        // The frames are empty but present, and a skill needs one inside this range to get a row
        // when drawn. The separate frame count has to change together with the vector, here and in
        // TearDown.
        g_SkillIconSprite.m_Frames.resize(40);
        g_SkillIconSprite.m_nFrameCount = 40;
        g_HeldQuickSlot.Reset();
        g_nHoverSkillId = -1;
        g_HeldItem.Reset();
        g_HoverShopItem.Reset();
    }
    void TearDown() override {
        g_HeldQuickSlot.Reset();
        g_SkillIconSprite.m_Frames.clear();
        g_SkillIconSprite.m_nFrameCount = 0;
        fixture::ResetMyInfoState();
        g_mapItemIcon.clear();
        GuiHarness::TearDown();
    }
    // The skill window's list: 7 rows of 182 x 42 at screen (110, 110), tab 12002 checked.
    CGUIListBoxSCol* SkillList() {
        // The list finds its tab through the checked radio button of this window: with 12002
        // checked, a picked skill gets page 1.
        CGUIDialog* d = MakeDialog(12000, 100, 100, 400, 400);
        EXPECT_TRUE(d->AddRadioButton(12001, 1, 300, 0, nullptr, 0, true, false));
        EXPECT_TRUE(d->AddRadioButton(12002, 1, 330, 0, nullptr, 0, true, true));
        CGUIListBoxSCol* l = nullptr;
        EXPECT_TRUE(d->AddListBoxSCol(12012, 10, 10, 182, 42, 7, &l));
        Frame(l, 3);
        return l;
    }
    static void Frame(CGUIListBoxSCol* l, int inset) {
        l->m_nBorder = 1;
        l->m_nMargin = 3;
        l->m_nSBWidth = 16;
        l->m_cRowInset = static_cast<int8_t>(inset);
        // Comes after the fields above, so that the text area the tests press and measure from
        // follows them.
        l->UpdateRects();
    }
    // Pixels of the colour, each 16-bit channel within one step (text and sprites round apart).
    int CountPx(int x0, int y0, int x1, int y1, uint32_t rgb) const {
        // Colours are compared in the screen's 5-6-5 bit format. Yellow, 0xFFFF00, becomes 31, 63,
        // 0, so red 30 to 31, green 62 to 63 and blue 0 to 1 all match. The right and bottom edges
        // of the area are not counted.
        const uint16_t want = fixture::Rgb565(rgb);
        auto near = [](int a, int b) { return a - b <= 1 && b - a <= 1; };
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint16_t p = Px(x, y);
                n += near(p >> 11, want >> 11) && near((p >> 5) & 63, (want >> 5) & 63) && near(p & 31, want & 31);
            }
        return n;
    }
};

TEST_F(SColTest, APressOnASkillIconHoldsItOnTheMouseAndTheNoQuickSlotSkillsHoldZeros) {
    CGUIListBoxSCol* l = SkillList();
    const int32_t ids[] = {21102, 10101, 22102};
    for (int32_t id : ids) ASSERT_EQ(l->AddItemId(id), 0);
    // Something is put on the mouse beforehand, so that the check further down can see the skill
    // take its place.
    g_HeldItem.nItemID = 7410001;
    // The icon square of row 0 starts at the text area's top-left plus the border.
    const int x = l->m_rcText.left + 5, y0 = l->m_rcText.top + 1 + 5;
    Press(x, y0);
    EXPECT_EQ(l->m_nSelected, 0);
    EXPECT_EQ(g_HeldQuickSlot.nID, 21102);
    EXPECT_EQ(g_HeldQuickSlot.nPage, 1);  // tab 12002
    EXPECT_EQ(g_HeldQuickSlot.nIndex, 0);
    EXPECT_EQ(g_HeldItem.nItemID, -1) << "a pick from the inventory is dropped";
    Release(x, y0);
    // The row's click mark is checked once the button is up; the press before it made the
    // selection.
    EXPECT_EQ(l->GetItem(0)->bClicked, 1);

    Press(x, y0 + 42);
    EXPECT_EQ(l->m_nSelected, 1);
    // Skill 10101 may not go on the quick-slot bar. The press still selects its row, but the held
    // entry is filled with zeros, which differs from the -1 of a Reset entry.
    EXPECT_EQ(g_HeldQuickSlot.nID, 0);
    EXPECT_EQ(g_HeldQuickSlot.nPage, 0);
    EXPECT_EQ(g_HeldQuickSlot.nIndex, 0);
    Release(x, y0 + 42);

    // Outside the icon but on the row: used, nothing selected anew.
    Press(x + 100, y0 + 84);
    EXPECT_EQ(l->m_nSelected, 1);
}

// The skill picked in the skill window is the one the quick-slot bar takes on the next click:
// the bar's entry becomes the skill with its tab's list kind and its row, and the mouse is free.
TEST_F(SColTest, ASkillPickedInTheWindowGoesOntoTheBarClickedNext) {
    RegisterGuiGameHooks();
    CGUIListBoxSCol* l = SkillList();
    // 21102 is added second on purpose: its row is 1, so a row number that was left at 0 would be
    // noticed.
    for (int32_t id : {22102, 21102}) ASSERT_EQ(l->AddItemId(id), 0);
    CGUIDialog* bar = MakeDialog(19000, 500, 500, 300, 100);
    CGUISlot* first = nullptr;
    ASSERT_TRUE(bar->AddSlot(19001, 0, 0, -1, 34, 34, false, &first));
    // The bar's entries are global and may hold skills from elsewhere; they are emptied so that
    // the entry found later comes from this click.
    for (auto& row : g_QuickSlots)
        for (QuickSlotEntry& e : row) e.Reset();
    g_QuickSlotFrom.Reset();
    g_KeyConfig.m_abSlotKeyFlag[0] = true;
    const int x = l->m_rcText.left + 5, y1 = l->m_rcText.top + 1 + 5 + 42;
    Press(x, y1);
    Release(x, y1);
    // 513 is 0x0201, the left button press. The bar stands at (500, 500) with the slot in its
    // corner, so (505, 505) is 5 pixels inside it.
    first->HandleMouse(513, 505, 505, 0, 0);
    const QuickSlotEntry& e = g_QuickSlots[0][0];
    EXPECT_EQ(e.nID, 21102);
    EXPECT_EQ(e.nPage, 1) << "the list kind of tab 12002";
    EXPECT_EQ(e.nIndex, 1) << "the skill's row";
    EXPECT_EQ(g_HeldQuickSlot.nID, -1) << "dropped";
    g_QuickSlots[0][0].Reset();
}

// The excluded ids are single skills and the range 90000 to 99999. Both ends are tried with their
// outer neighbours 89999 and 100000, which are allowed.
TEST_F(SColTest, TheNoQuickSlotListAndTheAlbumRange) {
    const struct {
        int32_t id;
        bool excluded;
    } cases[] = {{2, true},      {5, true},      {101, true},    {63504, true},  {63503, false},
                 {90000, true},  {99999, true},  {89999, false}, {100000, false}, {21102, false},
                 {11502, true},  {43502, true},  {43602, false}};
    for (const auto& c : cases) EXPECT_EQ(CGUIListBoxSCol::IsNoQuickSlotSkill(c.id), c.excluded) << c.id;
}

// The hover id is written while the mouse is on the icon square and goes back to -1 beside it.
// With a skill already on the mouse it stays -1, but the row under the mouse is still followed, as
// m_nMouseOver 0 shows.
TEST_F(SColTest, HoverWritesTheSkillIdOnlyWithoutAPickedSkill) {
    CGUIListBoxSCol* l = SkillList();
    l->AddItemId(21102);
    const int x = l->m_rcText.left + 5, y = l->m_rcText.top + 6;
    MouseMove(x, y);
    EXPECT_EQ(g_nHoverSkillId, 21102);
    MouseMove(x + 60, y);
    EXPECT_EQ(g_nHoverSkillId, -1);
    g_HeldQuickSlot = {3023, 0, 0};
    MouseMove(x, y);
    EXPECT_EQ(g_nHoverSkillId, -1);
    EXPECT_EQ(l->m_nMouseOver, 0);
}

// The bonus is the level minus the learned level, written only when positive: 7 - 5 gives +2, and
// 4 - 5 gives an empty text. At the cap of 5 the level is red with a bonus and orange without;
// below the cap a bonus makes it yellow, and otherwise it has no colour mark.
TEST_F(SColTest, LevelTextColoursByBonusAndCap) {
    const struct {
        int level, learned, cap, max;
        const char16_t* text;
        const char16_t* bonus;
    } cases[] = {
        {7, 5, 5, 10, u"{0xFFFF3232}7{END} / 10", u"+2"},
        {5, 5, 5, 10, u"{0xFFFF8040}5{END} / 10", u""},
        {6, 5, 9, 10, u"{0xFFFFFF00}6{END} / 10", u"+1"},
        {4, 5, 9, 10, u"4 / 10", u""},
    };
    for (const auto& c : cases) {
        char16_t text[64], bonus[16];
        CGUIListBoxSCol::FormatLevelText(c.level, c.learned, c.cap, c.max, text, 64, bonus, 16);
        EXPECT_EQ(std::u16string(text), c.text) << c.level << "/" << c.learned << "/" << c.cap;
        EXPECT_EQ(std::u16string(bonus), c.bonus) << c.level;
    }
}

TEST_F(SColTest, TheLevelTextIsDrawnInItsColours) {
    CGUIListBoxSCol* l = SkillList();
    // Row 0: 21102 (cap 5) at level 7 of 5 learned: red level and a red "+2"; row 1: 22102
    // (cap 9) at 6 of 5: yellow.
    l->AddItemId(21102);
    l->AddItemId(22102);
    // Drawing takes the levels from the player's skill lists, not from the rows of the list box,
    // which hold the ids. The last two numbers of ListSkill are the level and the learned level.
    g_MyInfoState.ClearSkillLists();
    fixture::ListSkill(1, 0, 21102, 7, 5);
    fixture::ListSkill(1, 1, 22102, 6, 5);
    RenderFrame();
    const int x = l->m_rcText.left, y = l->m_rcText.top;
    const int P = l->m_cRowInset;
    EXPECT_GT(CountPx(x + 42, y + P + 16, x + 50, y + P + 30, 0xFF3232), 0) << "red level";
    EXPECT_GT(CountPx(x + 87, y + P + 16, x + 100, y + P + 30, 0xFF3232), 0) << "red bonus";
    // Finding no yellow here ties the colour to the skill's own cap: both rows have a bonus, but
    // just the first has reached its cap.
    EXPECT_EQ(CountPx(x + 42, y + P + 16, x + 50, y + P + 30, 0xFFFF00), 0);
    EXPECT_GT(CountPx(x + 42, y + 42 + P + 16, x + 50, y + 42 + P + 30, 0xFFFF00), 0) << "yellow level";
}

TEST_F(SColTest, ASkillWithoutAnIconTakesNoRow) {
    CGUIListBoxSCol* l = SkillList();
    l->AddItemId(22603);  // frame 119, beyond the icon sprite's 40
    l->AddItemId(21102);
    g_MyInfoState.ClearSkillLists();
    fixture::ListSkill(1, 0, 22603, 1, 1);
    fixture::ListSkill(1, 1, 21102, 5, 5);
    RenderFrame();
    // 21102's orange level (row index 1) is drawn in the first row's place.
    const int x = l->m_rcText.left, y = l->m_rcText.top, P = l->m_cRowInset;
    // The level 5 of 5 at cap 5 is orange. Had the skill without an icon kept its place, this text
    // would be 42 pixels lower and the area would hold none of it.
    EXPECT_GT(CountPx(x + 42, y + P + 16, x + 50, y + P + 30, 0xFF8040), 0);
}

TEST_F(SColTest, WheelScrollsByTheSystemLinesAndAReleaseWithoutSelectionDoesNothing) {
    CGUIListBoxSCol* l = SkillList();
    for (int i = 0; i < 30; ++i) l->AddItemId(21102);
    // Starting at 10 of 30 rows leaves room to scroll both ways without touching an end.
    l->m_ScrollBar.SetTrackPos(10);
    const int x = l->m_rcText.left + 5, y = l->m_rcText.top + 6;
    // The wheel distance is in the high word, and 240 is two notches up. With three lines a notch
    // the position goes from 10 to 4, and the notch down that follows takes it to 7.
    EXPECT_TRUE(l->HandleMouse(0x020A, x, y, static_cast<uintptr_t>(240) << 16, 0));
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 10 - 2 * plat::win::WheelScrollLines());
    // The cast to 16 bits comes first, because a negative number widened directly would also set
    // the bits above the high word.
    EXPECT_TRUE(l->HandleMouse(0x020A, x, y, static_cast<uintptr_t>(static_cast<uint16_t>(-120)) << 16, 0));
    EXPECT_EQ(l->m_ScrollBar.GetTrackPos(), 10 - plat::win::WheelScrollLines());
    EXPECT_TRUE(l->HandleMouse(0x0202, x, y, 0, 0));
    for (int i = 0; i < l->GetSize(); ++i) EXPECT_EQ(l->GetItem(i)->bClicked, 0);
}

TEST_F(SColTest, ListOperations) {
    CGUIListBoxSCol* l = SkillList();
    EXPECT_FALSE(l->HandleMouse(0x0201, l->m_rcText.left + 5, l->m_rcText.top + 6, 0, 0)) << "empty list";
    // An index equal to the size appends and a larger one is refused: 1 fails in the empty list,
    // while 2 works once two rows exist.
    EXPECT_EQ(l->InsertItemId(1, 5), static_cast<int32_t>(0x80070057u));
    EXPECT_EQ(l->InsertItemId(0, 5), 0);
    EXPECT_EQ(l->AddItemId(6), 0);
    EXPECT_EQ(l->InsertItemId(2, 7), 0);
    EXPECT_EQ(l->GetItem(0)->nID, 5);
    EXPECT_EQ(l->GetItem(2)->nID, 7);
    EXPECT_EQ(l->GetItem(3), nullptr);
    EXPECT_EQ(l->GetItem(-1), nullptr);
    // A row made from an id alone gets fixed values for the rest: -1 in nInfo1, but 0 in nInfo4.
    EXPECT_EQ(l->GetItem(0)->nInfo1, -1);
    EXPECT_EQ(l->GetItem(0)->nInfo4, 0);
    // Index 9 is past the end, so the selection goes to the last row, 2. RemoveItem treats such an
    // index differently: index 5 below removes nothing.
    l->SelectItem(9);
    EXPECT_EQ(l->m_nSelected, 2);
    l->RemoveItem(2);
    EXPECT_EQ(l->m_nSelected, 1) << "the selection moves to the new last item";
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 2);
    l->RemoveItem(5);
    EXPECT_EQ(l->GetSize(), 2);
    l->RemoveAllItems();
    EXPECT_EQ(l->m_nSelected, -1);
    EXPECT_EQ(l->m_ScrollBar.m_nStart, 0);
    EXPECT_EQ(l->m_ScrollBar.m_nEnd, 1);
}

// A row keeps at most 49 units of its text and a terminator. The text of 80 is cut, and one of
// exactly 49 must come through whole, which guards against cutting one unit too early.
TEST_F(SColTest, AnItemTextKeepsFortyNineUnits) {
    CGUIListBoxSCol* l = SkillList();
    const std::u16string longText(80, u'x');
    ASSERT_EQ(l->AddItem(1, longText.c_str(), 10, 10, 0, 1, 0, 0, 1, 2, 3), 0);
    EXPECT_EQ(std::u16string(l->GetItem(0)->szText), std::u16string(49, u'x'));
    ASSERT_EQ(l->AddItem(1, std::u16string(49, u'y').c_str(), 10, 10, 0, 1, 0, 0, 1, 2, 3), 0);
    EXPECT_EQ(std::u16string(l->GetItem(1)->szText), std::u16string(49, u'y'));
}

// Adds the cash-shop window's list, whose rows carry a name and prices, and the sprites they are
// drawn with. The base fixture does not clear g_GameListSprites, so this class does it before the
// base TearDown.
class SColShopTest : public SColTest {
protected:
    // The cash-shop window's rows: 3 rows of 247 x 81 at screen (210, 110).
    CGUIListBoxSCol* ShopList() {
        CGUIDialog* d = MakeDialog(70000, 200, 100, 400, 400);
        CGUIListBoxSCol* l = nullptr;
        EXPECT_TRUE(d->AddListBoxSCol(70001, 10, 10, 247, 81, 3, &l));
        Frame(l, 0);
        m_icon = Sprite({{20, 20, 0x00FF00}});
        g_mapItemIcon[8800001].pSprite = m_icon;
        g_mapItemIcon[8800002].pSprite = m_icon;
        m_white = Sprite({{4, 4, 0xFFFFFF}});
        g_GameListSprites.pWhite = m_white;
        return l;
    }
    void TearDown() override {
        g_GameListSprites = {};
        SColTest::TearDown();
    }
    jSprite* m_icon = nullptr;
    jSprite* m_white = nullptr;
};

TEST_F(SColShopTest, TheHoveredRowFillsTheShopRecordAndLeavingItEmptiesIt) {
    CGUIListBoxSCol* l = ShopList();
    l->AddItem(8800001, u"Cap", 900, 900, 0, 1, 0, 44, 11, 22, 33);
    // The last four arguments are nInfo4, nInfo1, nInfo2 and nInfo3, in that order, and 500 is the
    // price that reaches the hover record. The values differ from the first row's, so a record
    // filled from the wrong row would show.
    l->AddItem(8800002, u"Hat", 500, 700, 1, 3, 0, 4, 1, 2, 3);
    const int x = l->m_rcText.left, y = l->m_rcText.top + 1;
    MouseMove(x + 10, y + 81 + 10);
    EXPECT_EQ(l->m_nMouseOver, 1);
    // The drawing tests the application's mouse position.
    g_nMouseX = x + 10;
    g_nMouseY = y + 81 + 10;
    RenderFrame();
    EXPECT_EQ(g_HoverShopItem.nItemId, 8800002);
    EXPECT_EQ(g_HoverShopItem.nPrice, 500);
    EXPECT_EQ(g_HoverShopItem.nInfo1, 1);
    EXPECT_EQ(g_HoverShopItem.nInfo2, 2);
    EXPECT_EQ(g_HoverShopItem.nInfo3, 3);
    EXPECT_EQ(g_HoverShopItem.nInfo4, 4);
    // Off the icon square the remembered row stays, but the drawing finds no row under the mouse.
    MouseMove(x + 100, y + 81 + 10);
    // MouseMove reaches the list through its mouse handling, but drawing looks at these globals,
    // so the test has to move both.
    g_nMouseX = x + 100;
    RenderFrame();
    EXPECT_EQ(l->m_nMouseOver, -1);
    EXPECT_EQ(g_HoverShopItem.nItemId, -1);
    EXPECT_EQ(g_HoverShopItem.nInfo4, -1);
}

// The first row has the same price twice and must show no line; the second sells at 500 against a
// list price of 700, and the line goes through the 700.
TEST_F(SColShopTest, ADifferentListPriceIsStruckThroughInRed) {
    CGUIListBoxSCol* l = ShopList();
    l->AddItem(8800001, u"Cap", 900, 900, 0, 1, 0, 0, 0, 0, 0);
    l->AddItem(8800002, u"Hat", 500, 700, 0, 1, 0, 0, 0, 0, 0);
    RenderFrame();
    const int x = l->m_rcText.left, y = l->m_rcText.top;
    // "700" is 18 pixels wide in the test font: the line starts at x - 18 + 153, y + 40.
    const int w = 18;
    const int row1 = y + 81;
    // The strip runs from x + 135 to x + 156, two pixels high. It is searched for full red and for
    // a darker red, since the line is translucent and would not keep its pure colour on the
    // background.
    EXPECT_EQ(CountPx(x - w + 153, y + 40, x - w + 153 + w + 4, y + 42, 0xFF0000) +
                  CountPx(x - w + 153, y + 40, x - w + 153 + w + 4, y + 42, 0x960000),
              0)
        << "equal prices draw no line";
    int lit = 0;
    // Counts pixels that are clearly red without fixing the exact blend: at least 16 of 31 in red
    // and at most 5 of 63 in green. White text fails the green limit.
    for (int px = x - w + 153; px < x - w + 153 + w + 4; ++px)
        for (int py = row1 + 40; py < row1 + 42; ++py) lit += (Px(px, py) >> 11) >= 16 && ((Px(px, py) >> 5) & 0x3F) <= 5;
    EXPECT_GT(lit, 0) << "the translucent red line over the row";
}

// Rendering the scroll bar of this window also fills g_HoverInfo from the first row. That takes a
// row in the list and the mouse over the list; the test adds these one at a time and expects nKind
// to stay -1 until both hold.
TEST_F(SColShopTest, TheWindowsScrollBarLeavesTheFirstRowForTheTooltip) {
    CGUIListBoxSCol* l = ShopList();
    l->m_ScrollBar.m_pScrollSprite = Sprite({{8, 8, 0x808080}, {8, 8, 0x808080}, {8, 8, 0x808080}, {8, 8, 0x808080},
                                             {8, 8, 0x808080}, {8, 8, 0x808080}, {8, 8, 0x808080}});
    g_HoverInfo.Reset();
    l->m_ScrollBar.Render();
    EXPECT_EQ(g_HoverInfo.nKind, -1) << "an empty list";
    l->AddItem(8800002, u"Hat", 500, 500, 0, 1, 0, 0, 0, 0, 0);
    l->m_ScrollBar.Render();
    EXPECT_EQ(g_HoverInfo.nKind, -1) << "the mouse is not over the list";
    // Set directly, because this test calls the scroll bar's Render by itself and sends no mouse
    // messages.
    l->m_bMouseOver = true;
    l->m_ScrollBar.Render();
    EXPECT_EQ(g_HoverInfo.nKind, 24);
    EXPECT_EQ(g_HoverInfo.nIndex, 0);
    EXPECT_EQ(g_HoverInfo.nOwnerID, 8800002);
    g_HoverInfo.Reset();
}

}  // namespace
