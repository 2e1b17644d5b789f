// Where the stage's mouse slots send each message: the message box first, the album rule, the
// windows that keep the GUI manager out while the HUD still answers, the double click while
// the album is open, the name-tag drag, the right press dropping every drag, and the release
// routine saving the layout.
#include "features/CSeanceAlbum.h"
#include "MouseStageFixture.h"

#include "core/ScreenSize.h"
#include "protocol/CGembleSystem.h"
#include "platform/FileSystem.h"
#include "support/ScopedCwd.h"

namespace {

using fixture::MouseStage;
using stagemouse::kToGuiManager;

// Adds nothing to MouseStage but a name of its own for these tests. They read trace, which lists
// in order the ids of the windows a message reached, with kToGuiManager standing for the GUI
// manager.
class StageMouseRouting : public MouseStage {};

TEST_F(StageMouseRouting, WithTheMessageBoxOpenEveryMessageGoesToItFirstAndNothingElseMoves) {
    // A second window that could take the messages. Its id must not turn up in trace while the box
    // is open.
    Dialog(60000);
    stage->m_btnPvp.rc = RECT{100, 100, 140, 140};
    g_MessageBoxDialog.SetVisible(true);
    struct Case {
        const char* name;
        // A pointer to one of the fixture's mouse routines, so that a single loop body can send
        // all six messages to the same point. 120, 120 lies inside the icon's 100 to 140
        // rectangle.
        void (StageMouseRouting::*slot)(int, int);
    };
    for (const Case& c : {Case{"move", &StageMouseRouting::Move}, Case{"left press", &StageMouseRouting::LDown},
                          Case{"left release", &StageMouseRouting::LUp}, Case{"double click", &StageMouseRouting::DblClk},
                          Case{"right press", &StageMouseRouting::RDown}, Case{"right release", &StageMouseRouting::RUp}}) {
        trace.clear();
        (this->*c.slot)(120, 120);
        EXPECT_EQ(trace, std::vector<int>{31000}) << c.name;
    }
    EXPECT_EQ(stage->m_btnPvp.nHover, 0) << "a move over an icon changes no hover flag while the box is up";
    g_MessageBoxDialog.SetVisible(false);
    trace.clear();
    // The same move with the box closed does set the flag, which proves that the rectangle was hit
    // and that the box was what held the hover back.
    Move(120, 120);
    EXPECT_EQ(stage->m_btnPvp.nHover, 1);
}

TEST_F(StageMouseRouting, TheAlbumTakesTheMessageInItsWindowsOrder) {
    g_SeanceAlbum.m_Album.SetVisible(true);
    Dialog(70521, false);
    // The order is 70556, then 70553, then 70521. With the first hidden the second takes the
    // press; with both shown the first takes the move; with both hidden the message falls to
    // 70521.
    CGUIDialog& second = Dialog(70553, true);
    CGUIDialog& first = Dialog(70556, false);
    LDown(10, 10);
    EXPECT_EQ(trace, std::vector<int>{70553});
    first.SetVisible(true);
    trace.clear();
    Move(10, 10);
    EXPECT_EQ(trace, std::vector<int>{70556});
    first.SetVisible(false), second.SetVisible(false);
    trace.clear();
    RDown(10, 10);
    EXPECT_EQ(trace, std::vector<int>{70521}) << "the last window gets it shown or not";
}

TEST_F(StageMouseRouting, TheDoubleClickNeverReachesTheGuiManagerWhileTheAlbumIsOpen) {
    // The click without the album comes first, to show that the manager would normally receive it.
    DblClk(10, 10);
    EXPECT_EQ(trace, std::vector<int>{kToGuiManager});
    g_SeanceAlbum.m_Album.SetVisible(true);
    trace.clear();
    DblClk(10, 10);
    EXPECT_TRUE(trace.empty());
}

TEST_F(StageMouseRouting, AWindowThatClearsPassedKeepsTheGuiManagerOutWhileTheHudIconsStillAnswer) {
    Start();
    Dialog(60000);
    CGUIDialog& tag = Dialog(73001, false);
    // The size is set because the opened window is centred by it: half of 300 gives the 150 and
    // half of 200 the 100 in the position checks below.
    tag.m_width = 300, tag.m_height = 200;
    stage->m_pSprTagIcon = &hudIcon;
    stage->m_btnTag.rc = RECT{200, 50, 240, 90};
    LDown(220, 70);
    EXPECT_EQ(trace, std::vector<int>{60000});
    EXPECT_TRUE(tag.IsVisible()) << "the tag icon opened its window";
    EXPECT_EQ(tag.m_x, GetScreenWidth() / 2 - 150);
    EXPECT_EQ(tag.m_y, GetScreenHeight() / 2 - 100 - 50) << "centred 50 pixels up";
    EXPECT_EQ(stage->m_bLButtonHeld, 1);
    // The window's first page is asked of the field server.
    ASSERT_TRUE(peer.WaitRequests(1, 3000));
    EXPECT_EQ(peer.Requests().back().packet[2] | (peer.Requests().back().packet[3] << 8), 956);
    // Without the icon's sprite the icon is not there.
    tag.SetVisible(false);
    // The rectangle stays and only the sprite is taken away, so the same press at 220, 70 now
    // finds no icon.
    stage->m_pSprTagIcon = nullptr;
    LDown(220, 70);
    EXPECT_FALSE(tag.IsVisible());
}

TEST_F(StageMouseRouting, TheButtonGateStopsEveryButtonSlot) {
    struct Gate {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture; the gamble case reaches the
        // wheel through g_pGembleSystem instead.
        void (*set)(MyStage&);
    };
    CGembleSystem wheel;
    g_pGembleSystem = &wheel;
    for (const Gate& g : {Gate{"not loaded", [](MyStage& s) { s.m_bLoaded = false; }},
                          Gate{"picture mode", [](MyStage& s) { s.m_chScreenMode = 0; }},
                          Gate{"leaving", [](MyStage& s) { s.m_nLeaveKind = 1; }},
                          Gate{"a gamble draw", [](MyStage&) { g_pGembleSystem->SetStarted(true); }}}) {
        // Everything is opened again before one gate is shut, so each pass tests its own condition
        // and not one left over from the pass before.
        stage->m_bLoaded = true, stage->m_chScreenMode = -1, stage->m_nLeaveKind = 0;
        wheel.SetStarted(false);
        g.set(*stage);
        trace.clear();
        LDown(5, 5);
        LUp(5, 5);
        DblClk(5, 5);
        EXPECT_TRUE(trace.empty()) << g.name;
        EXPECT_EQ(stage->m_bLButtonHeld, 0) << g.name;
    }
    // The wheel is a local, so the global must not point to it after the test.
    g_pGembleSystem = nullptr;
}

TEST_F(StageMouseRouting, ARightDragGrowsTheNameTagAreaWithinItsBounds) {
    const int w = GetScreenWidth(), h = GetScreenHeight();
    // Sets the point the drag is measured from while the button is still up. The next move is 30
    // right and 20 down, which takes the area from its minimum of 160 by 120 to 190 by 140.
    Move(500, 400);
    stage->m_bRButtonHeld = 1;
    Move(530, 420);
    EXPECT_FLOAT_EQ(stage->m_fNameTagWidth, 190.0f);
    EXPECT_FLOAT_EQ(stage->m_fNameTagHeight, 140.0f);
    Move(100, 100);
    EXPECT_FLOAT_EQ(stage->m_fNameTagWidth, 160.0f) << "never below 160";
    EXPECT_FLOAT_EQ(stage->m_fNameTagHeight, 120.0f) << "never below 120";
    // Five screens of movement would go far past the limit, so the result has to be the screen
    // size itself.
    Move(100 + 5 * w, 100 + 5 * h);
    EXPECT_FLOAT_EQ(stage->m_fNameTagWidth, static_cast<float>(w)) << "never above the screen";
    EXPECT_FLOAT_EQ(stage->m_fNameTagHeight, static_cast<float>(h));
}

TEST_F(StageMouseRouting, ARightPressOnTheGameDropsEveryDrag) {
    g_HeldItem.Set(8000001, 1, 3);
    g_HeldSelection.Set(8000002, 2, 4);
    g_HeldQuickSlot = QuickSlotEntry{100, 0, 1};
    g_QuickSlotFrom = QuickSlotEntry{100, 0, 1};
    g_nEmoticonOnCursor = 7;
    RDown(300, 300);
    for (const ItemRef* r : {&g_HeldItem, &g_HeldSelection}) {
        // A dropped item is -1 with page and slot at 255, while a dropped quick slot uses -1 in
        // all three fields. Code that looks for an empty hand has to respect that difference.
        EXPECT_EQ(r->nItemID, -1);
        EXPECT_EQ(r->nPage, 255);
        EXPECT_EQ(r->nSlot, 255);
    }
    for (const QuickSlotEntry* e : {&g_HeldQuickSlot, &g_QuickSlotFrom}) {
        EXPECT_EQ(e->nID, -1) << "the held skill is let go";
        EXPECT_EQ(e->nPage, -1);
        EXPECT_EQ(e->nIndex, -1);
    }
    EXPECT_LE(g_nEmoticonOnCursor, 0) << "the held emoticon is let go";
    EXPECT_EQ(stage->m_bRButtonHeld, 1);
    EXPECT_EQ(trace, std::vector<int>{kToGuiManager});
}

TEST_F(StageMouseRouting, ARightPressTakenByAWindowKeepsTheDrag) {
    // Here a window takes the press, so it never counts as a press on the game and the held item
    // survives.
    Dialog(15100);
    g_HeldItem.Set(8000001, 1, 3);
    RDown(300, 300);
    EXPECT_EQ(trace, std::vector<int>{15100});
    EXPECT_EQ(g_HeldItem.nItemID, 8000001);
}

TEST_F(StageMouseRouting, TheReleaseRoutineSavesTheLayoutWhenASettingChanged) {
    // The layout path is relative, so the test runs in a directory of its own. The UserData folder
    // is made first, as the file is written inside it.
    const fixture::ScopedCwd cwd("stage_layout");
    ASSERT_TRUE(plat::fs::MakeDir(u"UserData"));
    // With no setting changed the release writes nothing. This also shows that the file found
    // later comes from the second call.
    stage->RouteButtonUp(0, 514, 0, 0, 0, 0);
    EXPECT_FALSE(plat::fs::Exists(u"./UserData/GameUISetting.ini"));
    g_bUiSettingChanged = g_bUiSettingChanged2 = true;
    stage->RouteButtonUp(0, 514, 0, 0, 0, 0);
    EXPECT_TRUE(plat::fs::Exists(u"./UserData/GameUISetting.ini"));
    EXPECT_FALSE(g_bUiSettingChanged);
    EXPECT_FALSE(g_bUiSettingChanged2);
}

TEST_F(StageMouseRouting, TheHoverFlagsFollowTheCursorUnlessAModalWindowIsOpen) {
    stage->m_btnWebEvent.rc = RECT{10, 10, 50, 50};
    // Elements 2 to 5 are the left, top, right and bottom of the helper's area, so 620, 620 lies
    // inside it.
    stage->m_rcHelper[2] = 600, stage->m_rcHelper[3] = 600, stage->m_rcHelper[4] = 650, stage->m_rcHelper[5] = 660;
    Move(20, 20);
    EXPECT_EQ(stage->m_btnWebEvent.nHover, 1);
    Move(620, 620);
    EXPECT_EQ(stage->m_btnWebEvent.nHover, 0);
    EXPECT_EQ(stage->m_bHelperHover, 1);
    stage->m_bModalUi = 1;
    // The cursor is back on the web event icon and off the helper. Without the modal flag this
    // move would turn the first on and the second off.
    Move(20, 20);
    EXPECT_EQ(stage->m_btnWebEvent.nHover, 0) << "modal: the HUD hover is off";
    EXPECT_EQ(stage->m_bHelperHover, 1) << "modal: the helper keeps its flag";
}

}  // namespace
