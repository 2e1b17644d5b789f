// Dialogs: their controls, focus, visibility and placement.
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Window.h"
#include "media/device/jSprite.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "gui/MessageBox.h"

namespace {

// Drives dialogs and their controls directly and reads back lookup by id and by point, removal,
// focus, hover, placement, frame choice and event delivery. The tests get dialogs from MakeDialog
// or build them on the stack, fill them with the Add operations and then inspect public fields.
// Several also set or check shared globals such as g_pControlFocus, g_pControlMouseOver,
// g_bDialogDrag and g_HoverInfo. Hit tests read a control's bounding box, not its size, so a test
// that probes points calls UpdateRects after sizing.
class DialogTest : public fixture::GuiHarness {};

TEST_F(DialogTest, GetControlMatchesIdAndTypeAndGivesTheEarlierOfTwins) {
    CGUIDialog* d = MakeDialog(5000, 0, 0, 200, 200);
    CGUIButton *first = nullptr, *second = nullptr;
    CGUIStatic* st = nullptr;
    d->AddButton(5001, 0, 0, nullptr, 0, true, &first);
    d->AddButton(5001, 10, 10, nullptr, 0, true, &second);
    d->AddStatic(5002, 0, 0, nullptr, 0, true, &st);
    // Two buttons share 5001 and the one added first is returned. The type has to match as well,
    // so asking for 5001 as a static gives null instead of a button the caller would take for a
    // static.
    EXPECT_EQ(d->GetControl(5001, GUI_CONTROL_BUTTON), first);
    EXPECT_EQ(d->GetControl(5001, GUI_CONTROL_STATIC), nullptr);
    EXPECT_EQ(d->GetControl(5002, GUI_CONTROL_STATIC), st);
    EXPECT_EQ(d->GetControl(5002, GUI_CONTROL_BUTTON), nullptr);
    EXPECT_EQ(d->FindControl(5002), st);
    EXPECT_EQ(first->m_nIndex, 0);
    EXPECT_EQ(second->m_nIndex, 1);
}

TEST_F(DialogTest, ControlAtPointIsTheLastVisibleOneAndNoneWhileHidden) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 200, 200);
    jSprite* s = Sprite({{40, 20, 0xFF0000}});
    CGUIButton *low = nullptr, *high = nullptr, *hiddenTop = nullptr;
    // On screen low and hiddenTop span x 110 to 150 and high spans 120 to 160, all at y 110 to
    // 130. So x 125 lies in all three, while x 112 misses high and lies under the hidden button.
    d->AddButton(5001, 10, 10, s, 0, true, &low);
    d->AddButton(5002, 20, 10, s, 0, true, &high);
    d->AddButton(5003, 10, 10, s, 0, true, &hiddenTop);
    hiddenTop->m_bVisible = false;
    d->UpdateRects();  // the Add operations size after placing, as the construction code expects
    EXPECT_EQ(d->GetControlAtPoint(125, 115), high);  // both contain it: the later one
    EXPECT_EQ(d->GetControlAtPoint(112, 115), low);   // the hidden one on top hides nothing
    d->SetVisible(false);
    EXPECT_EQ(d->GetControlAtPoint(125, 115), nullptr);
}

TEST_F(DialogTest, ContainsPointIsInclusiveAtLeftTopAndExclusiveAtRightBottom) {
    CGUIDialog* d = MakeDialog(5000, 100, 50, 200, 200);
    CGUIButton* b = nullptr;
    // The dialog's origin plus the offset gives x 100 + 10 and y 50 + 20, so the 40 by 20 sprite
    // covers 110 to 149 and 70 to 89. The points below sit on those edges and one pixel past each
    // of them.
    d->AddButton(5001, 10, 20, Sprite({{40, 20, 0xFF0000}}), 0, true, &b);
    d->UpdateRects();
    struct P {
        int x, y;
        bool in;
    };
    for (const P& p : {P{110, 70, true}, P{149, 89, true}, P{150, 70, false}, P{110, 90, false}, P{109, 70, false},
                       P{110, 69, false}})
        EXPECT_EQ(b->ContainsPoint(p.x, p.y), p.in) << p.x << "," << p.y;
}

TEST_F(DialogTest, SetSizeWithoutUpdateRectsHitTestsTheOldRectangle) {
    CGUIDialog* d = MakeDialog(5000, 0, 0, 200, 200);
    CGUIButton* b = nullptr;
    d->AddButton(5001, 0, 0, Sprite({{10, 10, 0xFF0000}}), 0, true, &b);
    // The point (30, 30) is inside the new 50 by 50 size but outside the 10 by 10 sprite, so the
    // two checks tell which size the bounding box holds.
    b->SetSize(50, 50);
    EXPECT_FALSE(b->ContainsPoint(30, 30));
    d->UpdateRects();
    EXPECT_TRUE(b->ContainsPoint(30, 30));
}

TEST_F(DialogTest, UpdateRectsWithoutADialogKeepsTheRectangle) {
    // A control with a null dialog has no origin to be placed against, so SetLocation must cope
    // with that and leave the box as it was assigned.
    CGUIButton b(nullptr);
    b.m_rcBoundingBox = {1, 2, 3, 4};
    b.SetLocation(50, 50);
    EXPECT_EQ(b.m_rcBoundingBox.left, 1);
    EXPECT_EQ(b.m_rcBoundingBox.bottom, 4);
}

TEST_F(DialogTest, RemoveTempControlsOfAnAllTemporaryDialogEmptiesIt) {
    CGUIDialog* d = MakeDialog(5000, 0, 0, 200, 200);
    // The false argument is the keep flag, which makes all five temporary. Removing an entry moves
    // the later ones down, so a loop that stepped on after each removal would leave 5002 and 5004
    // behind.
    for (int i = 0; i < 5; ++i) d->AddButton(5001 + i, 0, 0, nullptr, 0, false);
    d->RemoveTempControls();
    EXPECT_EQ(d->GetControlCount(), 0);
}

TEST_F(DialogTest, RemoveTempControlsExceptKeepsTheNamedAndTheKept) {
    CGUIDialog* d = MakeDialog(5000, 0, 0, 200, 200);
    d->AddButton(5001, 0, 0, nullptr, 0, false);
    d->AddButton(5002, 0, 0, nullptr, 0, true);
    d->AddButton(5003, 0, 0, nullptr, 0, false);
    d->AddButton(5004, 0, 0, nullptr, 0, false);
    // 5003 survives because it is named and 5002 because of its keep flag, while 5001 and 5004 go.
    // The zeros match no control here. The survivors stay in the order they were added.
    d->RemoveTempControlsExcept(5003, 0, 0, 0, 0);
    ASSERT_EQ(d->GetControlCount(), 2);
    EXPECT_EQ(d->GetControlAt(0)->m_nID, 5002);
    EXPECT_EQ(d->GetControlAt(1)->m_nID, 5003);
}

TEST_F(DialogTest, RemovingBuffIconsAndTheirNeighboursKeepsTheFocus) {
    CGUIDialog* chat = MakeDialog(20000, 0, 0, 200, 200);
    CGUIButton* focus = nullptr;
    chat->AddButton(20001, 0, 0, nullptr, 0, true, &focus);
    CGUIDialog* bar = MakeDialog(18621, 300, 300, 200, 40);
    struct Case {
        int id;
        bool keeps;
    };
    // The ids are the edges of two inclusive ranges, 18622 to 18648 and 32101 to 32110, plus the
    // neighbour just outside each end. Removing a control outside them drops the focus even though
    // it belongs to a control in another dialog.
    for (const Case& c : {Case{18622, true}, Case{18648, true}, Case{32101, true}, Case{32110, true},
                          Case{18621, false}, Case{18649, false}, Case{32100, false}, Case{32111, false}}) {
        // The focus is requested again for each case, since a case that expects it to be lost
        // leaves none for the next.
        chat->RequestFocus(focus);
        bar->AddButton(c.id, 0, 0, nullptr, 0, true);
        bar->RemoveControl(c.id);
        EXPECT_EQ(g_pControlFocus == focus, c.keeps) << c.id;
        EXPECT_EQ(bar->GetControlCount(), 0) << c.id;
    }
}

TEST_F(DialogTest, RemovedControlIsNoLongerFocusNorMouseOver) {
    CGUIDialog* d = MakeDialog(5000, 0, 0, 200, 200);
    CGUIButton* b = nullptr;
    // 18630 lies in the range whose removal spares the focus. That must not extend to the removed
    // control itself, or both globals would go on pointing at a control the dialog no longer
    // holds.
    d->AddButton(18630, 0, 0, nullptr, 0, true, &b);
    g_pControlFocus = b;
    g_pControlMouseOver = b;
    d->RemoveControl(18630);
    EXPECT_EQ(g_pControlFocus, nullptr);
    EXPECT_EQ(g_pControlMouseOver, nullptr);
}

TEST_F(DialogTest, FocusInChangesNothingWhileTheMessageBoxIsVisible) {
    CGUIDialog* d = MakeDialog(5000, 0, 0, 200, 200);
    CGUIButton* b = nullptr;
    d->AddButton(5001, 0, 0, nullptr, 0, true, &b);
    // Only the flag is set, so no other effect of showing the message box can play a part. The
    // second OnFocusIn succeeds once it is cleared, which shows that nothing else held the focus
    // back.
    g_MessageBoxDialog.m_bVisible = true;
    b->OnFocusIn();
    EXPECT_FALSE(b->m_bHasFocus);
    g_MessageBoxDialog.m_bVisible = false;
    b->OnFocusIn();
    EXPECT_TRUE(b->m_bHasFocus);
}

TEST_F(DialogTest, FocusOutOfAnotherControlLeavesTheMouseOverAlone) {
    CGUIDialog* d = MakeDialog(5000, 0, 0, 200, 200);
    CGUIButton *a = nullptr, *b = nullptr;
    d->AddButton(5001, 0, 0, nullptr, 0, true, &a);
    d->AddButton(5002, 0, 0, nullptr, 0, true, &b);
    // Both buttons are marked as hovered but the global names b. Losing the focus clears a's own
    // two flags and must not end the hover of b.
    a->m_bHasFocus = a->m_bMouseOver = true;
    b->m_bMouseOver = true;
    g_pControlMouseOver = b;
    a->OnFocusOut();
    EXPECT_FALSE(a->m_bHasFocus);
    EXPECT_FALSE(a->m_bMouseOver);
    EXPECT_EQ(g_pControlMouseOver, b);
    EXPECT_TRUE(b->m_bMouseOver);
}

TEST_F(DialogTest, MouseEnterOnTheMouseOverControlLeavesFirstThenEntersAgain) {
    CGUIDialog* d = MakeDialog(5000, 0, 0, 200, 200);
    CGUIButton* b = nullptr;
    d->AddButton(5001, 0, 0, nullptr, 0, true, &b);
    b->OnMouseEnter();
    b->m_bPressed = true;  // the button's leave clears it
    b->OnMouseEnter();
    // The cleared press shows that the leave ran, and the hover flag still being set shows that it
    // ran before the enter; the other way round it would end up false.
    EXPECT_FALSE(b->m_bPressed);
    EXPECT_TRUE(b->m_bMouseOver);
    EXPECT_EQ(g_pControlMouseOver, b);
}

// A dialog that hides while the mouse rests on one of its controls ends that control's hover,
// and with it the item position a game control reported for the tooltip; hiding another dialog
// leaves the hover alone.
TEST_F(DialogTest, HidingADialogEndsTheHoverOfItsControlUnderTheMouse) {
    struct Case {
        const char* name;
        bool hideOwner;
    } const cases[] = {{"its own dialog hides", true}, {"another dialog hides", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGUIDialog* bag = MakeDialog(11000, 100, 100, 200, 200);
        CGUIDialog* other = MakeDialog(12000, 400, 100, 100, 100);
        // A plain control has no Add operation to set it up, so its id, place, size and visibility
        // are given by hand. It covers 110 to 150 on both axes, which puts the mouse at (120, 120)
        // inside it.
        auto* cell = new CGUIControl(bag);
        cell->m_nID = 11007;
        cell->SetLocation(10, 10);
        cell->SetSize(40, 40);
        cell->SetVisible(true);
        ASSERT_TRUE(bag->AddControl(cell));
        bag->UpdateRects();
        MouseMove(120, 120);
        ASSERT_EQ(g_pControlMouseOver, cell);
        g_HoverInfo.Set(1, 3, 11000);  // what the bag's grid reports for the cell under the mouse
        (c.hideOwner ? bag : other)->SetVisible(false);
        EXPECT_EQ(g_pControlMouseOver == cell, !c.hideOwner);
        // After a reset kind and index both read -1, so index 0 remains a valid position.
        EXPECT_EQ(g_HoverInfo.nKind, c.hideOwner ? -1 : 1);
        EXPECT_EQ(g_HoverInfo.nIndex, c.hideOwner ? -1 : 3);
        // When the other dialog hides, the hover and the item position survive, so they are
        // cleared here before the next case builds dialogs with the same ids.
        g_HoverInfo.Reset();
        g_pControlMouseOver = nullptr;
        g_GUIManager.m_Dialogs.RemoveAll();
    }
}

TEST_F(DialogTest, CenterOnScreenHalvesTowardZero) {
    CGUIDialog* d = MakeDialog(5000, 0, 0, 301, 201);
    d->CenterOnScreen(0, 0);
    // Half the size is rounded down before it is subtracted: 512 - 301 / 2 = 512 - 150 = 362.
    // Computing (1024 - 301) / 2 instead would give 361.
    EXPECT_EQ(d->m_x, 362);
    EXPECT_EQ(d->m_y, 384 - 100);
    // The offsets count from the centre and not from the current place: 362 + 5 = 367. The
    // bounding box follows without a call to UpdateRects.
    d->CenterOnScreen(5, -5);
    EXPECT_EQ(d->m_x, 367);
    EXPECT_EQ(d->m_rcBoundingBox.right, 367 + 301);
}

TEST_F(DialogTest, SetBackgroundFrameTurnsTallFramesZeroAndThree) {
    std::vector<fixture::SolidFrame> frames;
    // Every frame has its own size, 100 + f by 50 + f, so the dialog's width and height reveal
    // which frame it was sized from.
    for (int f = 0; f < 8; ++f) frames.push_back({100 + f, 50 + f, 0x808080});
    FillGUISprite(260, frames);
    struct Case {
        int textHeight, frame, want;
    };
    // A text height above 48 turns frame 0 into 4 and 3 into 7; exactly 48 does not. Frames 1 and
    // 5 stay as asked, frame 1 even at height 100.
    for (const Case& c : {Case{48, 0, 0}, Case{49, 0, 4}, Case{49, 3, 7}, Case{48, 3, 3}, Case{100, 1, 1},
                          Case{0, 5, 5}}) {
        CGUIDialog d(31000);
        d.m_nTextHeight = c.textHeight;
        d.SetBackgroundFrame(c.frame);
        EXPECT_EQ(d.m_nBackgroundFrame, c.want) << c.textHeight << " " << c.frame;
        EXPECT_EQ(d.m_width, 100 + c.want);
        EXPECT_EQ(d.m_height, 50 + c.want);
    }
}

TEST_F(DialogTest, ButtonsOfTheMessageBoxSitOnTheRowOfItsFrame) {
    struct Case {
        int frame, y;
    };
    for (const Case& c : {Case{4, 100}, Case{7, 100}, Case{6, 407}, Case{8, 59}, Case{9, 369}, Case{10, 410},
                          Case{0, 33}, Case{5, 33}}) {
        CGUIDialog box(31000);
        // The frame has to be set before AddButton, because the row is chosen while the button is
        // added. Frames 0 and 5 have no row of their own and keep the requested 33.
        box.m_nBackgroundFrame = c.frame;
        CGUIButton* b = nullptr;
        box.AddButton(31003, 10, 33, nullptr, 0, false, &b);
        EXPECT_EQ(b->m_y, c.y) << c.frame;
    }
    // Frame 4 moves a button to 100 in dialog 31000, but a dialog with another id keeps the
    // requested 33.
    CGUIDialog other(5000);
    other.m_nBackgroundFrame = 4;
    CGUIButton* b = nullptr;
    other.AddButton(5001, 10, 33, nullptr, 0, false, &b);
    EXPECT_EQ(b->m_y, 33);
}

TEST_F(DialogTest, AddButtonSizesToTheFirstFrameAndStoresTheExtraValue) {
    CGUIDialog* d = MakeDialog(5000, 10, 20, 300, 300);
    CGUIButton* b = nullptr;
    ASSERT_TRUE(d->AddButton(5001, 5, 6, Sprite({{30, 12, 0xFF0000}, {50, 50, 0}}), 77, false, &b));
    EXPECT_EQ(b->m_width, 30);
    EXPECT_EQ(b->m_height, 12);
    EXPECT_EQ(b->m_nExtraValue, 77);
    EXPECT_TRUE(b->m_bVisible);
    EXPECT_FALSE(b->m_bKeep);
    // Left and top are right straight after the add, 10 + 5 and 20 + 6, without UpdateRects.
    EXPECT_EQ(b->m_rcBoundingBox.left, 15);
    EXPECT_EQ(b->m_rcBoundingBox.top, 26);
}

TEST_F(DialogTest, ShowingAHiddenDialogEndsADrag) {
    CGUIDialog* d = MakeDialog(5000, 0, 0, 200, 200);
    // The dialog is hidden first so that the next SetVisible(true) is a real change; only that
    // change ends the drag.
    d->SetVisible(false);
    g_bDialogDrag = true;
    d->SetVisible(true);
    EXPECT_FALSE(g_bDialogDrag);
    g_bDialogDrag = true;
    d->SetVisible(true);  // already visible: the drag goes on
    EXPECT_TRUE(g_bDialogDrag);
}

TEST_F(DialogTest, SendEventReachesTheCallbackWithTheControlId) {
    CGUIDialog* d = MakeDialog(5000, 0, 0, 200, 200);
    CGUIButton* b = nullptr;
    d->AddButton(5001, 0, 0, nullptr, 0, true, &b);
    d->SendEvent(EVENT_BUTTON_CLICKED, true, b);
    // An event without a control is dropped, which is why one event is counted after two sends.
    d->SendEvent(EVENT_BUTTON_CLICKED, true, nullptr);
    ASSERT_EQ(fixture::HarnessEvents().size(), 1u);
    // The literal pins the number the callback receives, so renumbering the constant would fail
    // here.
    EXPECT_EQ(fixture::HarnessEvents()[0].event, 257);
    EXPECT_EQ(fixture::HarnessEvents()[0].controlId, 5001);
}

}  // namespace
