// The stage's interface drawing helpers read back from the back buffer: the helper character
// and its tooltip, the player's balloon, the guide text, the dialog mark, the hover hints, the
// capture status and the NPC illustration's gates.
#include "StageRenderFixture.h"

#include <cstring>
#include <functional>

#include "core/CaptureLib.h"
#include "core/Edition.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/FillSprite.h"
#include "media/text/FontSlots.h"
#include "support/ScopedTextTables.h"
#include "world/WorldDrawSprites.h"

namespace {
using namespace renderstage;

// A visible dialog of the manager's list at (x, y) for the test's life, with controls of ids
// whose screen rectangles the test gives.
class ScopedDialog {
public:
    // Puts the dialog's own address in the manager's list, so the object must stay where it is
    // until the destructor takes that entry out again.
    ScopedDialog(int id, int x, int y) : m_dialog(id) {
        m_dialog.m_x = x, m_dialog.m_y = y;
        m_dialog.SetVisible(true);
        g_GUIManager.m_Dialogs.Add(&m_dialog);
    }
    // Looks the entry up again instead of keeping its index, because other dialogs may have come
    // or gone in the meantime. An entry that is already gone is left alone. Without the removal
    // the manager would keep a pointer to a destroyed member.
    ~ScopedDialog() {
        const int i = g_GUIManager.m_Dialogs.IndexOf(&m_dialog);
        if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
    }
    // Sets only the control's own mouse-over flag; g_pControlMouseOver stays as it was. The hover
    // test uses this to show that the flag by itself does not count.
    CGUIControl* Control(int id, RECT rc, bool mouseOver = true) {
        auto* c = new CGUIControl(&m_dialog);
        c->m_nID = id;
        c->SetVisible(true);
        c->m_bMouseOver = mouseOver;
        c->m_rcBoundingBox = rc;
        m_dialog.m_Controls.Add(c);
        return c;
    }
    // A control that the manager made the one under the mouse, as it does for a dialog below
    // the topmost: without the mouse-over flag.
    CGUIControl* Hovered(int id, RECT rc) {
        // Passes false so that a hint can come only from the global pointer. The destructor does
        // not reset that pointer, so the test has to clear it before the dialog goes.
        CGUIControl* c = Control(id, rc, false);
        g_pControlMouseOver = c;
        return c;
    }
    CGUIDialog& Dialog() { return m_dialog; }

private:
    CGUIDialog m_dialog;
};

class StageHelpers : public StageRender {
protected:
    // Pairs of text id and string, with the second table left empty. Tests that need them assert
    // Loaded() first, since with no texts a check that nothing was drawn could pass for the wrong
    // reason.
    fixture::ScopedTextTables texts{{{190000, "Title"},
                                     {190001, "Body"},
                                     {110000, "Count"},
                                     {110001, "Has %d"},
                                     {170901, "First"},
                                     {170902, "Second"},
                                     {1015508, "Skills"},
                                     {1015509, "Show them"},
                                     {1046001, "A1"},
                                     {1046006, "A6"}},
                                    {}};
};

TEST_F(StageHelpers, HelperDrawsInScreenSpaceAndDimsUnlessHighlighted) {
    jObject helper;
    Place(helper, 200, 150, body.get());
    // The stage keeps a plain pointer to this local object, which is why the test sets it back to
    // null at its end.
    stage->m_pHelperObj = &helper;
    struct Case {
        uint8_t hide, sysMsg, cursorHide, highlight;
        bool shown, drawn;
        // The colour the helper must hold after the call, whether or not it was drawn.
        uint32_t next;
    };
    // Alpha 0x96 is 150 of 255, the dimmed look; the highlight gives 0xFF. In the third row the
    // helper's show flag is off, yet the colour is still set. In the last three rows one gate each
    // is on, and the call leaves both the screen and the colour untouched.
    const Case cases[] = {{0, 0, 0, 0, true, true, 0x96FFFFFF}, {0, 0, 0, 1, true, true, 0xFFFFFFFF},
                          {0, 0, 0, 0, false, false, 0x96FFFFFF}, {1, 0, 0, 0, true, false, 0x12345678},
                          {0, 1, 0, 0, true, false, 0x12345678}, {0, 0, 1, 0, true, false, 0x12345678}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.hide) << int(c.sysMsg) << int(c.cursorHide) << int(c.highlight));
        stage->m_bHelperHide = c.hide, stage->m_bSysMsgSwitch = c.sysMsg, stage->m_bCursorHide = c.cursorHide;
        stage->m_bHelperHighlight = c.highlight;
        helper.m_bShow = c.shown;
        // A colour that neither the dimmed nor the highlighted path writes, so finding it
        // afterwards proves that the call ended before the colouring.
        helper.m_dwColor = 0x12345678;
        Clear();
        stage->DrawHelper();
        EXPECT_EQ(AnyIn(195, 145, 205, 155), c.drawn) << "at its own point on the screen";
        EXPECT_EQ(helper.m_dwColor, c.next);
    }
    stage->m_pHelperObj = nullptr;
}

TEST_F(StageHelpers, HelperTooltipWhileHoveredAndNoBlockingDialog) {
    ASSERT_TRUE(texts.Loaded());
    // With the hover point at x 600 the box is expected from about 600 - 190 = 410, so the first
    // check covers x 400 to 470 and the second wants nothing from 600 rightward.
    stage->m_nHelperHoverX = 600, stage->m_nHelperHoverY = 300;
    stage->m_bHelperHover = 0;
    Clear();
    stage->DrawHelperTooltip();
    EXPECT_FALSE(AnyDrawn());
    stage->m_bHelperHover = 1;
    Clear();
    stage->DrawHelperTooltip();
    EXPECT_TRUE(AnyIn(600 - 190 - 10, 290, 600 - 190 + 60, 340)) << "190 pixels left of the hover point";
    EXPECT_FALSE(AnyIn(600, 280, 1000, 360));
    // The hover flag stays 1 here, so only the dialog can hold the tooltip back. Each dialog
    // leaves the list at the end of its pass, so every id is tried alone.
    for (int blocking : {70692, 70712, 70773}) {
        SCOPED_TRACE(blocking);
        ScopedDialog d(blocking, 0, 0);
        Clear();
        stage->DrawHelperTooltip();
        EXPECT_FALSE(AnyDrawn());
    }
}

TEST_F(StageHelpers, GuideTextBoxAtItsPoint) {
    ASSERT_TRUE(texts.Loaded());
    Clear();
    stage->DrawGuideText(u"Go", 300, 200);
    // The box may reach a little left of and above its point (300, 200). The next two checks run
    // the full height of the screen to catch text that spills to either side.
    EXPECT_TRUE(AnyIn(290, 195, 330, 230));
    EXPECT_FALSE(AnyIn(0, 0, 280, 767));
    EXPECT_FALSE(AnyIn(340, 0, 1023, 767));
}

TEST_F(StageHelpers, DialogMarkBelowTheCaptionOfDialog18020) {
    ScopedDialog d(18020, 300, 100);
    // Dialog top 100 plus caption 20 plus a gap of 12 puts the mark's top edge at y 132: row 133
    // must show frame 0 and row 131 must still be black.
    d.Dialog().m_nCaptionHeight = 20;
    stage->m_pSprDialogMark = Sheet(1, 6);
    stage->m_bDialogMarkTest = false;
    Clear();
    stage->DrawDialogMark();
    EXPECT_FALSE(AnyDrawn()) << "the mark test fails";
    stage->m_bDialogMarkTest = true;
    Clear();
    stage->DrawDialogMark();
    EXPECT_EQ(Px(301, 100 + 20 + 12 + 1), FramePx(0));
    EXPECT_EQ(Px(301, 100 + 20 + 12 - 1), kBlack);
}

TEST_F(StageHelpers, HoverHintsForTheControlUnderTheMouse) {
    ASSERT_TRUE(texts.Loaded());
    g_nMouseX = 400, g_nMouseY = 300;
    // The first rectangle holds the mouse point (400, 300), the second does not.
    const RECT under{390, 290, 410, 310}, away{0, 0, 10, 10};
    // slot: the skill bar's first slot 18611 beside the switch (-1 none, 0 hidden, 1 shown).
    struct Case {
        int dialog, control;
        RECT rc;
        bool hovered;
        bool shown;
        // Rows that leave this out get -1, so no slot control is made for them.
        int slot = -1;
    };
    // A hint needs three things together: a known pair of dialog and control, the manager's pick,
    // and a rectangle that holds the mouse. The third row fails on the rectangle, the fourth on
    // the pick, and 11054 and 70726 are controls without a hint.
    const Case cases[] = {{11000, 11053, under, true, true},  {24000, 24007, under, true, true},
                          {11000, 11053, away, true, false},  {11000, 11053, under, false, false},
                          {11000, 11054, under, true, false}, {70575, 70580, under, true, true},
                          {70575, 70577, under, true, true},  {70712, 70725, under, true, true},
                          {70712, 70739, under, true, true},  {70712, 70726, under, true, false},
                          // The skill bar's switch while its skills are folded away, and not while shown.
                          {18609, 18610, under, true, true},  {18609, 18610, under, true, true, 0},
                          {18609, 18610, under, true, false, 1}, {18609, 18610, under, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dialog << "/" << c.control << " slot " << c.slot);
        ScopedDialog d(c.dialog, 0, 0);
        // The mouse-over flag alone, without the manager's pick, is no hover.
        if (c.hovered)
            d.Hovered(c.control, c.rc);
        else
            d.Control(c.control, c.rc, true);
        // The slot lies away from the mouse and without its flag, so it can affect the result only
        // through its visibility. Absent and hidden must give the same hint.
        if (c.slot >= 0) d.Control(18611, away, false)->SetVisible(c.slot == 1);
        Clear();
        stage->DrawHoverHints();
        EXPECT_EQ(AnyIn(380, 320, 520, 380), c.shown) << "a box below the mouse";
        // Cleared before the dialog of this pass is destroyed, so the next pass does not start
        // with the old control still picked.
        g_pControlMouseOver = nullptr;
    }
}

TEST_F(StageHelpers, CaptureStatusBesideDialog17047) {
    CCaptureLib lib;
    // 754321 ms is 12 minutes and 34 seconds, and 12345678 bytes is about 11.8 MiB. The checks
    // look only at where something is drawn, not at the digits.
    lib.m_nElapsedMs = 754321;
    lib.m_nFileBytes = 12345678;
    // Puts the old pointer back when the test ends. Being declared after the library object it is
    // destroyed first, so the global never points at a dead one.
    struct Restore {
        CCaptureLib* was;
        ~Restore() { g_pCaptureLib = was; }
    } restore{g_pCaptureLib};
    g_pCaptureLib = &lib;
    Clear();
    stage->DrawCaptureStatus();
    EXPECT_FALSE(AnyDrawn()) << "no dialog";
    ScopedDialog d(17047, 200, 100);
    Clear();
    stage->DrawCaptureStatus();
    // The dialog's left edge is at x 200 and the text is looked for from 240; everything left of
    // 230 must stay empty over the whole height.
    EXPECT_TRUE(AnyIn(240, 100, 420, 180));
    EXPECT_FALSE(AnyIn(0, 0, 230, 767));
}

TEST_F(StageHelpers, PlayerBalloonAboveThePlayer) {
    std::vector<fixture::SolidFrame> pieces;
    for (int k = 0; k < 20; ++k) pieces.push_back({10, 10, FrameRgb(k)});
    std::unique_ptr<jSprite> balloon = fixture::MakeSolidSprite(pieces);
    // The sprite belongs to this test, so the old pointer must be back before the test returns.
    // The checks in between are EXPECT, which lets a failing run reach that line too.
    jSprite* before = g_pBalloonSprite;
    g_pBalloonSprite = balloon.get();
    me.m_pMotion = motion.get();
    me.SetAction(0);
    me.SetPos(500.0, 500.0);
    int x = 0, y = 0;
    ScreenOf(me, x, y);
    // Only entry 2 gets a text. The sprite and the player are ready before the loop, so only the
    // index can keep the balloon from being drawn.
    stage->m_aszBalloonTexts[2] = u"Hello";
    for (int index : {-1, 1, 8}) {
        SCOPED_TRACE(index);
        stage->m_nBalloonIndex = index;
        Clear();
        stage->DrawPlayerBalloon();
        EXPECT_FALSE(AnyDrawn()) << "no text there";
    }
    stage->m_nBalloonIndex = 2;
    Clear();
    stage->DrawPlayerBalloon();
    // Measured from the player's point on the screen, not from its map position (500, 500).
    EXPECT_TRUE(AnyIn(x - 60, y - 110, x + 60, y - 40)) << "above the player";
    EXPECT_FALSE(AnyIn(x - 80, y - 20, x + 80, y + 60)) << "nothing at or below it";
    g_pBalloonSprite = before;
}

TEST_F(StageHelpers, NpcIllustrationOnlyWhileALineWaitsForNoTarget) {
    // Set for every row, so the line's text is never the reason for a hidden illustration.
    stage->m_szIllustLine = u"Hello there";
    struct Case {
        int theme, queue, mode, pendingA, pendingB;
        bool shown;
    };
    // Each row after the first changes one value of it. Modes 1 and 2 show the illustration, 0 and
    // 3 do not, and a pending value in either of the two places is enough to hide it.
    const Case cases[] = {{1, 1, 1, -1, -1, true},  {1, 1, 2, -1, -1, true},  {77, 1, 1, -1, -1, false},
                          {1, 0, 1, -1, -1, false}, {1, 1, 0, -1, -1, false}, {1, 1, 3, -1, -1, false},
                          {1, 1, 1, 4, -1, false},  {1, 1, 1, -1, 4, false}};
    // Measured instead of computed: black at alpha 0x55 (85 of 255) is laid over white by the same
    // device, so the rounding to 16-bit colour matches that of the bands.
    const uint16_t dim = [&] {
        Clear(0xFFFFFFFF);
        g_sprFill.DrawStretch(0, 0, 0, kW, kH, 1, 0x55000000);
        return Px(5, 5);
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.theme << " " << c.queue << " " << c.mode);
        g_nTheme = c.theme;
        stage->m_nIllustQueue = c.queue, stage->m_nIllustMode = c.mode;
        stage->m_anIllustPending[0] = c.pendingA, stage->m_anIllustPending[1] = c.pendingB;
        Clear(0xFFFFFFFF);
        stage->DrawNpcIllustration();
        // Compares two truth values, so a row that shows nothing fails if the band is dimmed all
        // the same.
        EXPECT_EQ(Px(5, 5) == dim, c.shown) << "the top band";
        EXPECT_EQ(Px(5, kH - 5) == dim, c.shown) << "the bottom band";
        EXPECT_EQ(Px(5, 400), kWhite) << "the middle stays clear";
    }
}

// Slots 1-8 name a font that does not exist, so text drawn while one of them is still selected
// shows nothing: each widget that selects another slot must select slot 0 again.
TEST_F(StageHelpers, FontSlotZeroIsSelectedAgainAfterEachWidget) {
    ASSERT_TRUE(texts.Loaded());
    char saved[kFontSlots][kFontNameBytes];
    // Keeps the whole table, since the loop below overwrites every name but that of slot 0.
    std::memcpy(saved, g_aBitmapFontPath, sizeof saved);
    for (int slot = 1; slot < kFontSlots; ++slot) std::strcpy(g_aBitmapFontPath[slot], "missing.fnt");
    ScopedDialog capture(17047, 200, 100);
    ScopedDialog hints(70575, 0, 0);
    hints.Control(70580, RECT{0, 0, 1024, 768});
    stage->m_bHelperHover = 1;
    stage->m_bNotice = 1;
    stage->m_bGreenKills = 1;
    const std::pair<const char*, std::function<void()>> widgets[] = {
        {"waiting text", [&] { stage->DrawWaitingText(); }},
        {"centre message", [&] { stage->DrawCenterMessage(); }},
        {"helper tooltip", [&] { stage->DrawHelperTooltip(); }},
        {"guide text", [&] { stage->DrawGuideText(u"Go", 10, 10); }},
        {"capture status", [&] { stage->DrawCaptureStatus(); }},
        {"hover hints", [&] { stage->DrawHoverHints(); }},
        {"whole frame", [&] { stage->Render(); }},
        {"leave screen", [&] {
             // Kind 1 makes Render take the leave path; it goes back to 0 so that the stage is not
             // left in that state.
             stage->m_nLeaveKind = 1;
             stage->Render();
             stage->m_nLeaveKind = 0;
         }},
    };
    for (const auto& w : widgets) {
        SCOPED_TRACE(w.first);
        // Every widget starts from slot 0, so one that leaves another slot selected cannot make
        // the next one fail.
        SelectFontSlot(0);
        w.second();
        // Wipes what the widget drew, so that only the probe text below can light the checked box.
        // That text appears only if slot 0 is the selected one.
        Clear();
        g_pFontManager->DrawText(100, 600, u"Hi", 0x1, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
        EXPECT_TRUE(AnyIn(95, 595, 125, 620));
    }
    std::memcpy(g_aBitmapFontPath, saved, sizeof saved);
    // Comes after the copy, so that slot 1 is selected under its restored name and not under the
    // missing one.
    SelectFontSlot(1);
}

}  // namespace
