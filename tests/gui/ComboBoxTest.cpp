// Combo boxes: the item list and its selection codes, the panel geometry, opening and choosing
// through the queue, a press outside the open panel, the focus loss, the lines that do not fit,
// the locked boxes and the per-id looks in the back buffer.
#include <string>

#include "gui/ControlState.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIListBox.h"
#include "support/GuiHarness.h"
#include "ui/GuiEventsPending.h"

namespace {

// Follows combo boxes from the item list to the screen. Combo adds a box with items and clears the
// recorded events, so a test counts only what it causes itself. A press on the box opens the
// panel, hovering a line moves m_nFocused, and a press on a line makes it m_nSelected and sends
// event 513. Tests render a frame after opening or scrolling before they use an item's rcActive or
// bVisible. In the recorded events 513 is the selection report, not the mouse press message of the
// same number.
constexpr uint32_t kArrow = 0x00F800;

class ComboBoxTest : public fixture::GuiHarness {
protected:
    void TearDown() override {
        // The lock is global and would keep the area boxes shut in later tests.
        g_bAreaComboLock = false;
        fixture::GuiHarness::TearDown();
    }
    // A 150 x 20 box at (10, 10) of a dialog at (100, 100) with a three-frame arrow sprite.
    CGUIComboBox* Combo(CGUIDialog* d, int id, int items = 0) {
        CGUIComboBox* c = nullptr;
        EXPECT_TRUE(d->AddComboBox(id, 10, 10, 150, 20,
                                   Sprite({{12, 12, kArrow}, {12, 12, 0x0000F8}, {12, 12, 0xF80000}}), 0, 0, &c));
        // The data of each item equals its index, and the labels run "item a", "item b" and so on.
        for (int i = 0; i < items; ++i) c->AddItem(i, (u"item " + std::u16string(1, u'a' + i)).c_str());
        d->UpdateRects();
        // Adding the first item selects it and reports that, so the record is emptied to let tests
        // start from zero events.
        ClearRecordedGuiEvents();
        return c;
    }
    size_t Events() const { return RecordedGuiEvents().size(); }
};

TEST_F(ComboBoxTest, TheFirstItemIsSelectedAndReportedOnce) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    CGUIComboBox* c = Combo(d, 5001);
    EXPECT_EQ(c->AddItem(7, u"one"), kS_OK);
    EXPECT_EQ(c->m_nSelected, 0);
    EXPECT_EQ(c->m_nFocused, 0);
    ASSERT_EQ(Events(), 1u);
    EXPECT_EQ(RecordedGuiEvents()[0].event, 513);
    EXPECT_EQ(RecordedGuiEvents()[0].controlId, 5001);
    EXPECT_EQ(c->AddItem(8, u"two"), kS_OK);
    EXPECT_EQ(Events(), 1u);
    EXPECT_EQ(c->m_nSelected, 0);
    // The end of the scroll range follows the number of items.
    EXPECT_EQ(c->m_ScrollBar.m_nEnd, 2);
}

TEST_F(ComboBoxTest, ItemsFindSelectAndRemoveWithTheirCodes) {
    CGUIDialog d(5000);
    CGUIComboBox* c = nullptr;
    ASSERT_TRUE(d.AddComboBox(5001, 0, 0, 150, 20, nullptr, 4, 0, &c));
    EXPECT_EQ(c->m_nExtraValue, 4);
    EXPECT_TRUE(c->m_bKeep);
    // An empty list has no selected item and gives 0 as its data, so a 0 from GetSelectedData
    // doesn't prove that something is selected.
    EXPECT_EQ(c->GetSelectedItem(), nullptr);
    EXPECT_EQ(c->GetSelectedData(), 0);
    EXPECT_EQ(c->SetSelectedByData(3), kE_FAIL);  // empty
    // A null text is refused in both forms and leaves the list empty.
    EXPECT_EQ(c->AddItemValue(nullptr, 1), kE_INVALIDARG);
    EXPECT_EQ(c->AddItem(1, nullptr), kE_INVALIDARG);
    EXPECT_EQ(c->GetNumItems(), 0);
    // Equal texts are allowed, so "north" is stored twice with different data.
    c->AddItemValue(u"north", 10);
    c->AddItemValue(u"south", 20);
    c->AddItemValue(u"north", 30);
    EXPECT_EQ(c->GetItem(0)->nID, 0);
    // The search compares whole texts and returns the first match at or after the start index: 0
    // from the start, 2 from index 1. A start outside the list, here 3 or -1, finds nothing.
    EXPECT_EQ(c->FindItem(u"north"), 0);
    EXPECT_EQ(c->FindItem(u"north", 1), 2);
    EXPECT_EQ(c->FindItem(u"nort"), -1);
    EXPECT_EQ(c->FindItem(u"north", 3), -1);
    EXPECT_EQ(c->FindItem(u"north", -1), -1);
    EXPECT_EQ(c->FindItem(nullptr), -1);
    EXPECT_TRUE(c->ContainsItem(u"south"));
    EXPECT_EQ(c->GetItemData(u"north"), 10);
    // A missing text gives 0, the same as an item whose data is 0; ContainsItem tells the two
    // apart.
    EXPECT_EQ(c->GetItemData(u"west"), 0);

    // A bad index or a null text is an invalid argument, while a valid text that isn't in the list
    // is a plain failure.
    EXPECT_EQ(c->SetSelectedByIndex(3), kE_INVALIDARG);
    EXPECT_EQ(c->SetSelectedByIndex(-1), kE_INVALIDARG);
    EXPECT_EQ(c->SetSelectedByText(nullptr), kE_INVALIDARG);
    EXPECT_EQ(c->SetSelectedByText(u"west"), kE_FAIL);
    EXPECT_EQ(c->SetSelectedByText(u"south"), kS_OK);
    EXPECT_EQ(c->GetSelectedData(), 20);
    // Data reaches the second "north", which a search by text from the start would never select.
    EXPECT_EQ(c->SetSelectedByData(30), kS_OK);
    EXPECT_EQ(c->m_nSelected, 2);
    EXPECT_EQ(c->m_nFocused, 2);

    c->RemoveItem(5);  // outside: nothing
    EXPECT_EQ(c->GetNumItems(), 3);
    // Removes the last item while it is selected, so index 2 no longer exists and the selection
    // drops to 1.
    c->RemoveItem(2);
    EXPECT_EQ(c->m_nSelected, 1);  // the selection stays inside the list
    EXPECT_EQ(c->m_ScrollBar.m_nEnd, 2);
    c->RemoveAllItems();
    EXPECT_EQ(c->m_nSelected, -1);
    EXPECT_EQ(c->m_nFocused, -1);
    // With no items the end stays at 1, not 0.
    EXPECT_EQ(c->m_ScrollBar.m_nEnd, 1);
}

TEST_F(ComboBoxTest, TextsKeepAtMost255Units) {
    CGUIDialog d(5000);
    CGUIComboBox* c = Combo(&d, 5001);
    const std::u16string longText(300, u'x');
    ASSERT_EQ(c->AddItem(1, longText.c_str()), kS_OK);
    EXPECT_EQ(std::u16string(c->GetItem(0)->szText), std::u16string(255, u'x'));
    // The search text isn't cut, so its 300 units don't match the 255 that were stored.
    EXPECT_EQ(c->FindItem(longText.c_str()), -1);
}

TEST_F(ComboBoxTest, ATwentyPixelBoxGetsA130PixelPanelWithNineLines) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    CGUIComboBox* c = Combo(d, 5001, 12);
    // The box starts at x 110 and is 150 wide; the button is a square of its height, 20, at the
    // right end.
    EXPECT_EQ(c->m_rcButton.left, 110 + 150 - 20);
    EXPECT_EQ(c->m_rcText.right, c->m_rcButton.left);
    EXPECT_EQ(c->m_rcDropdown.top, 130);
    EXPECT_EQ(RectHeight(c->m_rcDropdown), 130);
    EXPECT_EQ(c->m_rcDropdownText.top, 136);
    // 130 less 6 pixels at the top and 6 at the bottom.
    EXPECT_EQ(RectHeight(c->m_rcDropdownText), 118);
    EXPECT_EQ(c->m_rcDropdownText.left, 110 + 6);  // 5 % of 130 wide, truncated
    EXPECT_EQ(c->m_ScrollBar.m_rcUpButton.left, c->m_rcDropdown.right);
    EXPECT_EQ(c->m_ScrollBar.m_rcUpButton.top, c->m_rcDropdown.top);
    EXPECT_EQ(c->m_ScrollBar.m_height, 130);
    // 118 pixels hold nine whole lines of 12; the tenth would need 120.
    EXPECT_EQ(c->m_ScrollBar.GetPageSize(), 9);
    // The frame has to be drawn before the visible flags are counted.
    RenderFrame();
    int shown = 0;
    for (int i = 0; i < c->GetNumItems(); ++i) shown += c->GetItem(i)->bVisible;
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(c->GetItem(8)->rcActive.top, 136 + 8 * 12);
}

TEST_F(ComboBoxTest, ThePressOpensTheLineClickChoosesAndCloses) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300, 0x000000);
    CGUIComboBox* c = Combo(d, 5001, 3);
    // (200, 120) is on the text part, left of the arrow button at 240, so a press there opens the
    // panel too.
    Click(200, 120);
    ASSERT_TRUE(c->m_bOpened);
    EXPECT_EQ(g_pControlFocus, c);
    EXPECT_EQ(Events(), 0u);
    RenderFrame();
    // The open panel: the dark fill over the dialog's black background, the first line lit yellow.
    const uint16_t lit = Px(c->m_rcDropdown.right - 3, c->GetItem(0)->rcActive.top + 1);
    // Read three pixels inside the panel's right edge, to see the highlight and not the short
    // label.
    EXPECT_EQ(lit, fixture::Rgb565(0xF8F800));
    // The second line, hovered, takes the highlight; a press on it chooses it.
    const int y = c->GetItem(1)->rcActive.top + 2;
    MouseMove(150, y);
    // Hovering moves only the focused line; the selection waits for the press.
    EXPECT_EQ(c->m_nFocused, 1);
    // A press without a release, since the choice is made and the panel closed on the press alone.
    Press(150, y);
    EXPECT_FALSE(c->m_bOpened);
    EXPECT_EQ(c->m_nSelected, 1);
    ASSERT_EQ(Events(), 1u);
    EXPECT_EQ(RecordedGuiEvents()[0].event, 513);
    EXPECT_EQ(g_pControlFocus, nullptr);
    Release(150, y);
    RenderFrame();
    EXPECT_NE(Px(c->m_rcDropdown.right - 3, c->GetItem(0)->rcActive.top + 1), fixture::Rgb565(0xF8F800));
}

TEST_F(ComboBoxTest, APressOutsideTheOpenPanelReportsTheOldSelectionAndCloses) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    CGUIComboBox* c = Combo(d, 5001, 3);
    Click(200, 120);
    ASSERT_TRUE(c->m_bOpened);
    RenderFrame();
    MouseMove(150, c->GetItem(2)->rcActive.top + 2);
    EXPECT_EQ(c->m_nFocused, 2);
    // The focused line falls back from 2 to the selected 0, and one event is sent although the
    // selection hasn't changed.
    Press(350, 350);  // inside the dialog, outside box and panel
    EXPECT_FALSE(c->m_bOpened);
    EXPECT_EQ(c->m_nSelected, 0);
    EXPECT_EQ(c->m_nFocused, 0);
    ASSERT_EQ(Events(), 1u);
    EXPECT_EQ(RecordedGuiEvents()[0].controlId, 5001);
    EXPECT_FALSE(c->m_bPressed);
    // Closed, a press elsewhere reports nothing.
    Click(350, 350);
    EXPECT_EQ(Events(), 1u);
}

TEST_F(ComboBoxTest, LosingTheFocusClosesSilently) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    CGUIComboBox* c = Combo(d, 5001, 2);
    Click(200, 120);
    ASSERT_TRUE(c->m_bOpened);
    // Unlike a press outside the panel, losing the focus sends no event.
    CGUIDialog::ClearFocus();
    EXPECT_FALSE(c->m_bOpened);
    EXPECT_EQ(Events(), 0u);
    // A second press on the box closes it again too.
    Click(200, 120);
    ASSERT_TRUE(c->m_bOpened);
    Click(200, 120);
    EXPECT_FALSE(c->m_bOpened);
    EXPECT_EQ(g_pControlFocus, nullptr);
}

TEST_F(ComboBoxTest, LinesBelowThePanelAreNotHitUntilTheWheelBringsThemIn) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    CGUIComboBox* c = Combo(d, 5001, 12);
    Click(200, 120);
    RenderFrame();
    EXPECT_FALSE(c->GetItem(10)->bVisible);
    // Taken before scrolling: this is the screen position of the ninth line, whichever item is
    // shown there.
    const int bottomLine = c->GetItem(8)->rcActive.top + 2;
    MouseMove(150, bottomLine);
    // Twelve items less nine shown leaves 3 as the furthest scroll, so this one step reaches the
    // end of the list.
    Wheel(-1, 150, bottomLine);  // three lines down
    EXPECT_EQ(c->m_ScrollBar.GetTrackPos(), 3);
    // Another frame is needed for the flags to follow the scroll position.
    RenderFrame();
    EXPECT_TRUE(c->GetItem(10)->bVisible);
    Press(150, bottomLine);
    // The ninth line now shows item 8 + 3 = 11.
    EXPECT_EQ(c->m_nSelected, 11);
}

TEST_F(ComboBoxTest, TheAreaBoxesStayShutWhileTheStateIsLocked) {
    struct Case {
        int id;
        bool locked, opens;
    } cases[] = {{71456, true, false}, {71459, true, false}, {71460, true, true}, {71456, false, true}};
    // 71456 and 71459 obey the lock and 71460, the next id, ignores it. The last case shows that
    // 71456 opens normally once unlocked.
    for (const Case& c : cases) {
        CGUIDialog* d = MakeDialog(71300, 100, 100, 300, 300);
        CGUIComboBox* box = Combo(d, c.id, 2);
        g_bAreaComboLock = c.locked;
        Click(200, 120);
        EXPECT_EQ(box->m_bOpened, c.opens) << c.id << " " << c.locked;
        // Focus and the active dialog are globals, so both are cleared along with the dialogs to
        // keep one case from leaking into the next.
        CGUIDialog::ClearFocus();
        g_GUIManager.m_Dialogs.RemoveAll();
        g_pDialogActive = nullptr;
    }
}

TEST_F(ComboBoxTest, TheArrowSitsByIdAndShowsThePress) {
    struct Case {
        int id;
        int cx, cy;  // a pixel inside the arrow, from the bounding right and bottom
    } cases[] = {{5001, -12, -10}, {70875, -17 + 6, -12 + 6}, {71582, -11, -11}};
    // The offsets are negative because they count back from the right and bottom edges. For 70875
    // the 12 x 12 arrow starts 17 left of the right edge and 12 above the bottom, and adding 6
    // lands in its middle.
    for (const Case& c : cases) {
        CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300, 0x000000);
        CGUIComboBox* box = Combo(d, c.id);
        RenderFrame();
        EXPECT_EQ(Px(box->m_rcBoundingBox.right + c.cx, box->m_rcBoundingBox.bottom + c.cy), fixture::Rgb565(kArrow))
            << c.id;
        g_GUIManager.m_Dialogs.RemoveAll();
    }
    // 70875 is drawn from its corner, not centred: nothing left of it.
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300, 0x000000);
    CGUIComboBox* box = Combo(d, 70875);
    RenderFrame();
    // One pixel left of the arrow's corner at 17, where the black background must still show.
    EXPECT_EQ(Px(box->m_rcBoundingBox.right - 18, box->m_rcBoundingBox.bottom - 6), 0);
    // Set directly, so only the drawing is tested: a pressed box shows the third frame of its
    // arrow.
    box->m_bPressed = true;
    RenderFrame();
    EXPECT_EQ(Px(box->m_rcBoundingBox.right - 11, box->m_rcBoundingBox.bottom - 6), fixture::Rgb565(0xF80000));
}

TEST_F(ComboBoxTest, Box70699HidesItsNeighbourWhileOpen) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    CGUIComboBox* first = Combo(d, 70699, 2);
    CGUIComboBox* second = nullptr;
    d->AddComboBox(70700, 10, 200, 150, 20, nullptr, 0, 0, &second);
    d->UpdateRects();
    EXPECT_EQ(RectHeight(first->m_rcDropdown), 150);  // 20 deeper
    // The scroll bar is 10 pixels longer than the panel here, whereas an ordinary box gives both
    // the same height.
    EXPECT_EQ(first->m_ScrollBar.m_height, 160);
    Click(200, 120);
    RenderFrame();
    EXPECT_FALSE(second->m_bVisible);
    // The second click closes the box, and the neighbour is back after the next frame.
    Click(200, 120);
    RenderFrame();
    EXPECT_TRUE(second->m_bVisible);
}

}  // namespace

namespace {

// Checks where the closed box writes its selected text. It builds on the combo fixture for Combo
// and adds a pixel search; the dialogs are black, so inside the text area a non-black pixel means
// text.
class ComboBoxTextTest : public ComboBoxTest {
protected:
    // The right and bottom limits are exclusive.
    bool Any(int left, int top, int right, int bottom) const {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (Px(x, y) != 0) return true;
        return false;
    }
};

TEST_F(ComboBoxTextTest, TheSelectedTextSitsInTheTextBoxById) {
    struct Case {
        int id;
        bool nearLeft, nearCentre;  // around left + 5 and around left + 90
    } cases[] = {{71460, true, false}, {5001, false, true}, {71456, false, true}};
    // 71460 writes from the left edge of the text box and the other two centre their text. The
    // label is about 36 pixels wide, so it can't reach both search areas, and both end before the
    // arrow button at 240.
    for (const Case& c : cases) {
        CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300, 0x000000);
        // The single item is selected as it is added, so its label shows without opening the box.
        Combo(d, c.id, 1);
        RenderFrame();
        EXPECT_EQ(Any(115, 110, 150, 130), c.nearLeft) << c.id;
        EXPECT_EQ(Any(185, 110, 215, 130), c.nearCentre) << c.id;
        g_GUIManager.m_Dialogs.RemoveAll();
    }
}

}  // namespace
