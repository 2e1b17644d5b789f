// The per-frame pass: the order of its boxes, the HUD control texts and where they go, the empty
// quick slot's hint and highlight, the experience bar, and the quest map tab that ends a pass.
#include "ToolTipFixture.h"

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "gui/CGUIRadioButton.h"
#include "stage/MyStage.h"
#include "support/SpriteWriter.h"
#include "ui/QuickSlotEntry.h"
#include "ui/CGUIListBoxTree.h"

namespace {

using tiptest::Caught;
using tiptest::CaughtBox;

// Runs g_ToolTip.RenderTips, the pass that decides each frame which tooltip boxes appear, and
// checks the boxes it produced. A test sets up dialogs, the control under the mouse, the mouse
// position and some game globals, runs the pass, and reads the caught boxes in drawing order.
// Caught boxes pile up from pass to pass, so Caught().clear() must come before each further pass.
// Highlights are not boxes and are checked by reading pixels. The ids here are the texts the boxes
// look up, with short words that are easy to compare.
const std::vector<std::pair<int32_t, std::string>> kTexts = {
    {1090088, "%d min"}, {151000, "Health"},  {110003, "Bag"},      {1015080, "Drop a skill"},
    {1015249, "Empty"},  {1015226, "%.2f%% +%d"}, {1015248, "Marker"}, {160006, "Energy"},
    {220000, "Kind"},    {1090028, "Passive"}, {220003, "Weapon"},   {101000, "Any"},
    {220007, "Lv %d"},   {130000, "Learn"},  {160210, "Mark"},    {160211, "What it means"},
    {160212, "First day"}, {160213, "Number"},
};

// The pass reads many globals, so SetUp gives them known values and TearDown clears them again. A
// global that a test changes and TearDown does not list has to be reset by the test itself.
class Pass : public tiptest::TipTest {
protected:
    void SetUp() override {
        TipTest::SetUp();
        Texts(kTexts);
        Attributes({});
        // A theme other than 0 stands for a loaded map; with 0 the pass leaves out the HUD boxes.
        g_nTheme = 1;
        g_nHoverSkillId = -1;
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
    }
    void TearDown() override {
        g_pControlMouseOver = nullptr;
        g_nHoverSkillId = -1;
        g_nTheme = 0;
        g_bQuestGoalHide = false;
        g_QuestTextLinks.clear();
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        g_MyInfoState.m_i64Exp = g_MyInfoState.m_i64ExpMax = 0;
        g_sprTooltipPiece.Clear();
        TipTest::TearDown();
    }
    // A static of a shown dialog, made the control under the mouse.
    CGUIControl* Hovered(int dialog, int control, int dx, int dy, int cx, int cy) {
        // The control's place on screen is the dialog's position plus its own. The control under
        // the mouse is set directly, so MouseAt can put the mouse somewhere else and show which of
        // the two a box follows.
        CGUIDialog* d = MakeDialog(dialog, dx, dy, 200, 100);
        d->SetVisible(true);
        EXPECT_TRUE(d->AddStatic(control, cx, cy, nullptr, 0, false));
        g_pControlMouseOver = d->GetControl(control, GUI_CONTROL_STATIC);
        return g_pControlMouseOver;
    }
    // The quest window's map tab shown with its text static under the mouse.
    void QuestMapTab() {
        CGUIDialog* quest = MakeDialog(15335, 100, 100, 300, 300);
        quest->SetVisible(true);
        // The last argument checks the radio button, which makes this the open tab.
        ASSERT_TRUE(quest->AddRadioButton(15337, 1, 0, 0, nullptr, 0, false, true));
        CGUIStatic* st = nullptr;
        ASSERT_TRUE(quest->AddStatic(15341, 20, 20, nullptr, 0, false, &st));
        st->SetText(u"map");
        g_pControlMouseOver = st;
    }
    // The tooltip frame sprite: 13 white frames of 8 x 8.
    void LoadFrameSprite() {
        // Plain white frames make the pixel checks depend on the highlight's place and strength
        // alone, not on any artwork.
        std::vector<fixture::FrameRecord> frames(13);
        for (auto& f : frames) {
            f.hasImage = true;
            f.image = fixture::Image16(1, 8, 8, std::vector<uint16_t>(64, 0xFFFF));
        }
        MediaFile file(fixture::WriteSprite("Dialog_Tooltip_Piece", "piece", frames), u"Dialog_Tooltip_Piece.spr");
        ASSERT_TRUE(g_sprTooltipPiece.Read(file, true));
    }
};

TEST_F(Pass, BuffThenSkillThenTheHudControlAndNoHudBoxWithoutAMap) {
    CGUIDialog* bar = MakeDialog(18621, 600, 300, 200, 40);
    bar->SetVisible(true);
    fixture::ItemFileWriter w;
    w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8843231, u"Tonic"));
    Items(w);
    SkillDataRec skill;
    skill.id = 5001;
    skill.name[0] = u'S';
    Skills({skill});
    g_nHoverSkillId = 5001;
    Hovered(18000, 18010, 500, 280, 10, 10);
    // The point lies inside the buff icon's rectangle set below, so the buff box shows. It is
    // outside the hovered static's origin at 510, 290, which proves that the HUD box follows the
    // mouse.
    MouseAt(620, 320);
    g_ToolTip.m_nBuffIconId = 8843231;
    g_ToolTip.m_rcBuffIcon = RECT{610, 310, 640, 340};
    g_ToolTip.RenderTips();
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[0].Texts().front(), "Tonic");
    EXPECT_EQ(Boxes()[1].Texts().front(), "S ");
    EXPECT_EQ(Boxes()[2].Texts(), std::vector<std::string>{"Health"});
    EXPECT_EQ(Boxes()[2].x, 620);
    EXPECT_EQ(Boxes()[2].y, 350) << "the standard box, 30 below the mouse";

    // The buff and skill settings are left in place, so the one box that goes missing is the HUD
    // control's.
    g_nTheme = 0;
    Caught().clear();
    g_ToolTip.RenderTips();
    EXPECT_EQ(Boxes().size(), 2u) << "buff and skill still show without a map";
}

TEST_F(Pass, TheDefaultPlacementSitsAboveTheControlAndInsideTheRightEdge) {
    struct Case {
        int dialogX, controlX;
        int x;
    };
    // "Bag" is 18 pixels wide: 0.74 of it is 13.
    for (const Case& c : {Case{100, 10, 109}, Case{1000, 20, 1024 - 13}, Case{990, 20, 1009}, Case{0, 0, -1}}) {
        Hovered(11000, 11035, c.dialogX, 300, c.controlX, 40);
        // The mouse is far from every control here, so the expected places can only come from the
        // control.
        MouseAt(5, 5);
        Caught().clear();
        g_ToolTip.RenderTips();
        ASSERT_EQ(Boxes().size(), 1u) << c.dialogX;
        EXPECT_EQ(Boxes()[0].x, c.x) << c.dialogX;
        EXPECT_EQ(Boxes()[0].y, 300 + 40 - 21);
        EXPECT_EQ(Boxes()[0].Texts(), std::vector<std::string>{"Bag"});
    }
}

TEST_F(Pass, TheExperienceBarShowsTheShareOfTheLevelStep) {
    struct Case {
        int level;
        int64_t exp, max;
        const char* text;
    };
    // Up to level 100 the box shows the share alone, so 1 of 3 is 33.33 %. Above it the text with
    // the extra number is used, and that number is the level less 100: 101 gives +1 and 150 gives
    // +50.
    for (const Case& c : {Case{100, 1, 3, "33.33 %"}, Case{1, 3, 4, "75.00 %"}, Case{101, 1, 4, "25.00% +1"},
                          Case{150, 1, 2, "50.00% +50"}}) {
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        g_MyInfoState.m_i64Exp = c.exp;
        g_MyInfoState.m_i64ExpMax = c.max;
        Hovered(20150, 20151, 0, 700, 0, 0);
        MouseAt(400, 500);
        Caught().clear();
        g_ToolTip.RenderTips();
        ASSERT_EQ(Boxes().size(), 1u) << c.level;
        EXPECT_EQ(Boxes()[0].Texts(), std::vector<std::string>{c.text}) << c.level;
        // The box sits 20 right of and 30 below the mouse at 400, 500, wherever the bar is.
        EXPECT_EQ(Boxes()[0].x, 420);
        EXPECT_EQ(Boxes()[0].y, 530);
    }
    g_MyInfoState.m_nPlayerDisplayMode = 2;
    Caught().clear();
    g_ToolTip.RenderTips();
    // TearDown does not reset the display mode, so it is put back here before anything else runs.
    g_MyInfoState.m_nPlayerDisplayMode = 0;
    EXPECT_TRUE(Boxes().empty()) << "held back while the player is shown otherwise";
}

TEST_F(Pass, AnEmptyQuickSlotIsHighlightedWithItsHintAndAnOccupiedOneGetsNoHudBox) {
    LoadFrameSprite();
    CGUIDialog* bar = MakeDialog(19000, 300, 600, 400, 40, 0x000000);
    bar->SetVisible(true);
    // The slot covers 34 by 34 pixels from 380, 602 on the screen, and it stands for entry 2 of
    // the first quick slot row, the one filled further down.
    ASSERT_TRUE(bar->AddSlot(19003, 80, 2, 0, 34, 34, false));
    g_pControlMouseOver = bar->GetControl(19003, GUI_CONTROL_SLOT);
    ASSERT_NE(g_pControlMouseOver, nullptr);
    MouseAt(390, 610);
    // The black background lets the highlight's strength be read straight from the pixel. The pass
    // has to run between BeginScene and EndScene for its sprites to be drawn.
    m_device->Clear(0xFF000000u, 1.0f);
    m_device->BeginScene();
    g_ToolTip.RenderTips();
    m_device->EndScene();
    ASSERT_EQ(Boxes().size(), 1u);
    const CaughtBox& b = Boxes()[0];
    EXPECT_EQ(b.Texts(), (std::vector<std::string>{"Empty", "Drop a skill"}));
    ASSERT_NE(b.Find("Empty"), nullptr);
    EXPECT_EQ(b.Find("Empty")->colour, 0xFFFFF200u);
    EXPECT_EQ(b.lines.back().colour, 0xFF438CCAu);
    EXPECT_EQ(b.x, 390);
    EXPECT_EQ(b.y, 640);
    // 0x96 white over black: about 150 / 255 grey inside the slot, black just outside it.
    const uint16_t inside = Px(300 + 80 + 17, 600 + 2 + 17);
    // The top five bits of the 16-bit pixel are red, from 0 to 31. 150 / 255 of 31 is about 18,
    // and the bounds leave room for rounding.
    EXPECT_GT((inside >> 11) & 31, 14);
    EXPECT_LT((inside >> 11) & 31, 22);
    // The slot ends at column 413, so column 415 must have stayed black.
    EXPECT_EQ(Px(300 + 80 + 35, 600 + 2 + 17), 0) << "34 pixels wide";

    // Any id in the entry makes the slot occupied, and the hint goes away.
    g_QuickSlots[0][2].nID = 5001;
    Caught().clear();
    g_ToolTip.RenderTips();
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Pass, TheButtonsBesideTheQuickSlotsHighlightTheBarsEdge) {
    LoadFrameSprite();
    CGUIDialog* bar = MakeDialog(19000, 300, 600, 400, 40, 0x000000);
    bar->SetVisible(true);
    struct Case {
        int control, x, y;
    };
    // The first strip starts at the bar's right edge, 300 + 400. The hovered control lies at 0, 0,
    // so the place does not come from the control itself.
    for (const Case& c : {Case{20102, 700, 607}, Case{20103, 0, 605}}) {
        Hovered(20100, c.control, 0, 0, 0, 0);
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        g_ToolTip.RenderTips();
        m_device->EndScene();
        // One point inside the strip must be lit, while one past its 11 pixels of width and one
        // past its 34 of height must stay black. Together they fix the size without comparing a
        // whole picture.
        EXPECT_NE(Px(c.x + 5, c.y + 17), 0) << c.control;
        EXPECT_EQ(Px(c.x + 12, c.y + 17), 0) << c.control << ": 11 pixels wide";
        EXPECT_EQ(Px(c.x + 5, c.y + 35), 0) << c.control << ": 34 pixels tall";
        EXPECT_TRUE(Boxes().empty()) << "no text";
    }
}

TEST_F(Pass, TheQuestMapsBlockingFlagEndsThePass) {
    // This dialog covers the whole screen, so the mouse is over it as well as over the map. Its
    // box comes later in the pass and shows whether the pass went on.
    CGUIDialog* energy = MakeDialog(70820, 0, 0, 1024, 768);
    energy->SetVisible(true);
    QuestMapTab();
    MouseAt(150, 150);
    g_ToolTip.RenderTips();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].Texts(), std::vector<std::string>{"Marker"});
    EXPECT_EQ(Boxes()[1].Texts(), std::vector<std::string>{"Energy"});
    EXPECT_EQ(Boxes()[1].y, 190) << "40 below the mouse";

    // Only the flag changes between the two passes, so the loss of the Energy box as well shows
    // that the pass stopped at the map.
    g_bQuestGoalHide = true;
    Caught().clear();
    g_ToolTip.RenderTips();
    EXPECT_TRUE(Boxes().empty()) << "neither the marker nor the later areas";
}

TEST_F(Pass, AMarkerNameFromOutsideCannotOpenAColourSpan) {
    QuestMapTab();
    // The detail text's layout keeps the bracketed name with its area.
    LayoutQuestTextLinks(u"Go to [{0x00FF00}X] now", 140, 140, 300);
    ASSERT_EQ(g_QuestTextLinks.size(), 1u);
    const RECT rc = g_QuestTextLinks[0].rc;
    // The middle of the area is computed from the layout's result, so the test does not depend on
    // the font's widths.
    MouseAt((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    g_ToolTip.RenderTips();
    EXPECT_TRUE(g_QuestTextLinks[0].bHover);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].Texts(), std::vector<std::string>{"Marker"}) << "the name shows to game masters only";

    g_nAccountGrade = 1;
    Caught().clear();
    g_ToolTip.RenderTips();
    // The grade goes back to 0 before the next ASSERT, which would leave the test at once on
    // failure, and TearDown does not reset it.
    g_nAccountGrade = 0;
    ASSERT_FALSE(Boxes().empty());
    const CaughtBox& b = Boxes()[0];
    ASSERT_GE(b.Texts().size(), 2u);
    EXPECT_EQ(b.Texts()[0], "Marker ");
    // The braces come out as round brackets, so the colour code is plain text: "{0x00FF00}X" reads
    // "(0x00FF00)X".
    EXPECT_EQ(b.Texts()[1], "(0x00FF00)X");
    EXPECT_EQ(b.lines[1].colour, 0xFFFFFF00u) << "the box's own yellow, not the name's green";
}

// The couple page's notes: each shows while the stage's mouse pass has marked its place, below
// the mouse, only while the messenger shows its couple page.
TEST_F(Pass, TheCouplePagesNotesShowWhereTheMouseRestsOnThem) {
    CGUIDialog* messenger = MakeDialog(71300, 100, 100, 450, 378);
    messenger->SetVisible(true);
    ASSERT_TRUE(messenger->AddRadioButton(71301, 1, 10, 28, nullptr, 0, false, false));
    // The last argument checks the button, so of the two pages 71307 is the open one, and it is
    // the page the notes belong to.
    ASSERT_TRUE(messenger->AddRadioButton(71307, 1, 365, 28, nullptr, 0, false, true));
    MouseAt(400, 160);
    const struct {
        bool first, second, third;
        // Each inner list is one box. The third flag gives a single box with two texts, while the
        // first two flags together give two boxes, the first flag's drawn first.
        std::vector<std::vector<std::string>> boxes;
    } cases[] = {{false, false, false, {}},
                 {true, false, false, {{"First day"}}},
                 {false, true, false, {{"Number"}}},
                 {false, false, true, {{"Mark", "What it means"}}},
                 {true, true, false, {{"First day"}, {"Number"}}}};
    for (const auto& c : cases) {
        // All three flags are written in every round because nothing in the pass is expected to
        // clear them. Places 1 to 3 are the notes; place 0 is not used here.
        g_MyStage.m_abHoverPopup[1] = c.first;
        g_MyStage.m_abHoverPopup[2] = c.second;
        g_MyStage.m_abHoverPopup[3] = c.third;
        Caught().clear();
        g_ToolTip.RenderTips();
        ASSERT_EQ(Boxes().size(), c.boxes.size()) << c.first << c.second << c.third;
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(Boxes()[i].Texts(), c.boxes[i]);
            // Each box is placed from the mouse alone, so two notes shown at once have the same
            // position.
            EXPECT_EQ(Boxes()[i].x, 400);
            EXPECT_EQ(Boxes()[i].y, 190) << "30 below the mouse";
        }
    }
    // Another page of the messenger, or the messenger hidden: no note, whatever is marked.
    g_MyStage.m_abHoverPopup[1] = 1;
    // Flags 1 and 2 are still set here, so unchecking the page button is the only reason for the
    // notes to go.
    static_cast<CGUIRadioButton*>(messenger->GetControl(71307, GUI_CONTROL_RADIOBUTTON))->SetChecked(false);
    Caught().clear();
    g_ToolTip.RenderTips();
    EXPECT_TRUE(Boxes().empty()) << "another page";
    // The page button is checked again first, so that the hidden messenger alone accounts for the
    // empty result.
    static_cast<CGUIRadioButton*>(messenger->GetControl(71307, GUI_CONTROL_RADIOBUTTON))->SetChecked(true);
    messenger->SetVisible(false);
    Caught().clear();
    g_ToolTip.RenderTips();
    EXPECT_TRUE(Boxes().empty()) << "the messenger hidden";
    // The flags belong to the global stage and TearDown leaves them, so they are cleared here for
    // the tests that follow.
    for (uint8_t& flag : g_MyStage.m_abHoverPopup) flag = 0;
}

}  // namespace
