// What the stage does with the board game object: its three windows take the mouse before the
// rest of the interface, a release on its board reaches the game's own click, a click on a player
// waiting at a table makes that player the opponent, its windows keep the preview dolls stepping,
// and once they are closed the stage takes its music back.
#include <memory>
#include <vector>

#include "MouseStageFixture.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/GuiGameHooks.h"
#include "media/sound/CMSound.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Audio.h"
#include "stage/MyStageMouse.h"
#include "stage/StageAnimObjects.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "ui/GuiGameRules.h"
#include "world/jProject.h"

namespace {

using fixture::MouseStage;
using stagemouse::kToGuiManager;

// Drives the stage with mouse events and update calls, with and without a board game, and checks
// where each event ends up and what the stage does next. The fixture owns the game and the sound
// object, while the stage finds them through the globals g_pVLKeeper and g_pMSound, so owner and
// global must be set and cleared together. Most tests loop over a table of cases, building a new
// game for a case and dropping it at the end. The inherited trace lists the receivers of an event
// in order, as window ids or kToGuiManager.
class StageBoardGame : public MouseStage {
protected:
    void TearDown() override {
        // The game goes before the base teardown, since its windows are registered with the GUI
        // manager.
        game.reset();
        g_pVLKeeper = nullptr;
        g_pMSound = nullptr;
        // Only the music test creates a sound object and switches the backend, so only then is
        // there something to undo. The object is destroyed while the backend it was started on is
        // still selected.
        if (sound) {
            sound.reset();
            plat::audio::SetBackend(plat::audio::Backend::Auto);
        }
        MouseStage::TearDown();
    }
    // The game object with its windows in the GUI manager, all hidden.
    CVLKeeper& MakeGame() {
        // Assigning over a living game would build the new one before destroying the old, so
        // callers reset game first.
        game = std::make_unique<CVLKeeper>();
        g_pVLKeeper = game.get();
        game->CreateWindows();
        for (CGUIDialog* d : {&game->m_SoloDialog, &game->m_DuelDialog, &game->m_RankingDialog}) {
            d->SetVisible(false);
            // At the origin, window coordinates equal screen coordinates, so tests can use a
            // control's offset directly as a mouse position. The rectangles are updated after the
            // move.
            d->SetLocation(0, 0);
            d->UpdateRects();
        }
        return *game;
    }

    std::unique_ptr<CVLKeeper> game;
    std::unique_ptr<CMSound> sound;
    // The question's template; the %s takes the name of the player clicked on.
    fixture::ScopedTextTables texts{{{1030002, "Play with %s?"}}, {}};
};

TEST_F(StageBoardGame, TheGamesFirstShownWindowTakesAMoveAndNothingBehindItDoes) {
    struct Case {
        const char* name;
        bool game;
        int shown;  // 0 none, else the game window shown
        std::vector<int> trace;
    };
    const Case cases[] = {
        {"no game", false, 0, {kToGuiManager}},
        {"game, its windows hidden", true, 0, {kToGuiManager}},
        {"single-player window", true, 29249, {29249}},
        {"two-player window", true, 29262, {29262}},
        {"ranking window", true, 29287, {29287}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.game) {
            CVLKeeper& g = MakeGame();
            for (CGUIDialog* d : {&g.m_SoloDialog, &g.m_DuelDialog, &g.m_RankingDialog})
                d->SetVisible(d->m_nID == c.shown);
        }
        // Cleared after the setup, so that only the move below is counted.
        trace.clear();
        Move(5, 5);
        // Comparing the whole list also proves that nothing else, the GUI manager included,
        // received the move.
        EXPECT_EQ(trace, c.trace);
        game.reset();
        g_pVLKeeper = nullptr;
    }
}

TEST_F(StageBoardGame, WithBothOfItsFirstWindowsShownTheSinglePlayerOneComesFirst) {
    CVLKeeper& g = MakeGame();
    g.m_SoloDialog.SetVisible(true);
    g.m_DuelDialog.SetVisible(true);
    Move(5, 5);
    EXPECT_EQ(trace, std::vector<int>{29249});
    trace.clear();
    LUp(900, 700);
    // Unlike a move, the release does not stop at the first window, but it still does not go on to
    // the GUI manager.
    EXPECT_EQ(trace, (std::vector<int>{29249, 29262})) << "a release goes to every shown window of the game";
}

TEST_F(StageBoardGame, AReleaseOnTheSinglePlayerBoardChoosesTheCellInTheGame) {
    // The interface's rules for its controls, as the shell registers them.
    const GuiGameHooks kept = g_GuiGameHooks;
    RegisterGuiGameHooks();
    CVLKeeper& g = MakeGame();
    g.Start(1, 1, -1);
    // Set after Start, so that Start cannot overwrite it.
    g.m_nState = 5;
    g.m_SoloDialog.SetVisible(true);
    // The board static sits at (23, 56) of the window, 41 pixels a cell: cell (2, 3).
    LUp(23 + 2 * 41 + 20, 56 + 3 * 41 + 20);
    EXPECT_EQ(trace, std::vector<int>{29249});
    // The release was at (125, 199). Less the board's corner that is (102, 143), and divided by 41
    // it gives column 2 and row 3; the extra 20 pixels keep the point near the middle of the cell.
    EXPECT_EQ(g.m_SideA.x1, 2);
    EXPECT_EQ(g.m_SideA.y1, 3);
    // Without its window shown the release never reaches the board.
    g.m_SideA.ClearCells();
    g.m_SoloDialog.SetVisible(false);
    trace.clear();
    LUp(23 + 2 * 41 + 20, 56 + 3 * 41 + 20);
    // ClearCells left -1 here, so finding it unchanged shows that the same release made no choice.
    EXPECT_EQ(g.m_SideA.x1, -1);
    g_GuiGameHooks = kept;
}

TEST_F(StageBoardGame, AClickOnAPlayerWaitingAtATableAsksToPlayThatPlayer) {
    // The same id that Seen is given below, so the player under the mouse is the one waiting at
    // the table.
    stage->m_nHoverPlayerId = stage->m_nHoverPlayerId2 = 321;
    struct Case {
        const char* name;
        bool game;
        int activity;
        int opponent;  // the game's opponent afterwards
        bool asked;
    };
    const Case cases[] = {
        {"no game", false, 201, -1, false},
        {"a single-player table", true, 201, 321, true},
        {"another table", true, 202, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A question left over from an earlier case would otherwise count as asked in this one.
        fixture::ResetMessageBox();
        g_MessageBoxDialog.SetVisible(false);
        if (c.game) MakeGame();
        Seen(321, "Rowan", static_cast<uint8_t>(c.activity));  // waiting at a table of that number
        LUp(5, 5);
        // Without a game there is no opponent to read, so the first row's value is not used.
        if (game) EXPECT_EQ(game->m_nOpponentId, c.opponent);
        EXPECT_EQ(fixture::MessageBoxShows(29284), c.asked);
        if (c.asked) EXPECT_EQ(fixture::MessageBoxText(), u"Play with Rowan?");
        game.reset();
        g_pVLKeeper = nullptr;
    }
}

TEST_F(StageBoardGame, TheGamesWindowsKeepThePreviewDollsSteppingAndTheDuelOneTheOpponentsToo) {
    struct Case {
        const char* name;
        bool game, solo, duel;
        bool preview, alt;
    };
    const Case cases[] = {
        {"no game", false, false, false, false, false},
        {"game, windows hidden", true, false, false, false, false},
        {"single-player window", true, true, false, true, false},
        {"two-player window", true, false, true, true, true},
    };
    // The dolls below are locals of the loop, so the global pointers are saved here and restored
    // before those locals die.
    jObject_Player* const keptPreview = g_pPreviewPlayer;
    jObject_Player* const keptAlt = g_pPreviewPlayerAlt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jObject_MyPlayer me;
        me.m_bActive = true;
        stage->m_pMyPlayer = &me;
        jObject_Player preview, alt;
        g_pPreviewPlayer = &preview, g_pPreviewPlayerAlt = &alt;
        if (c.game) {
            CVLKeeper& g = MakeGame();
            g.m_SoloDialog.SetVisible(c.solo);
            g.m_DuelDialog.SetVisible(c.duel);
        }
        stage->UpdatePreviewDolls();
        // A new doll's time is 0, so any other value means that it was stepped.
        EXPECT_EQ(preview.m_dwTime != 0, c.preview);
        EXPECT_EQ(alt.m_dwTime != 0, c.alt);
        game.reset();
        g_pVLKeeper = nullptr;
        g_pPreviewPlayer = keptPreview, g_pPreviewPlayerAlt = keptAlt;
        stage->m_pMyPlayer = nullptr;
    }
}

TEST_F(StageBoardGame, MusicThatRanOutGoesBackToTheStagesOnceTheGamesWindowsAreClosed) {
    // Selected before the sound object is made, so that its Init runs on the headless backend.
    plat::audio::SetBackend(plat::audio::Backend::Headless);
    sound = std::make_unique<CMSound>();
    ASSERT_EQ(sound->Init(), 1);
    // The starting point for all cases: the restart is about music that has ended, and this status
    // says so.
    ASSERT_EQ(sound->GetMusicStatus(), plat::audio::kDone) << "no music runs";
    struct Case {
        const char* name;
        bool sound, game, solo, duel;
        bool restarted;
    };
    const Case cases[] = {
        {"no game", true, false, false, false, false},
        {"game, windows closed", true, true, false, false, true},
        {"single-player window open", true, true, true, false, false},
        {"two-player window open", true, true, false, true, false},
        {"no sound object", false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the global is withdrawn for the last case; the object itself lives on until the
        // teardown.
        g_pMSound = c.sound ? sound.get() : nullptr;
        if (c.game) {
            CVLKeeper& g = MakeGame();
            g.m_SoloDialog.SetVisible(c.solo);
            g.m_DuelDialog.SetVisible(c.duel);
        }
        // Set anew for each case, so that a restart in one case cannot affect the next.
        stage->m_wBgmRestartCountdown = -1;
        const int calls = stage->m_nBgmCalls;
        stage->RestartStoppedMusic();
        // The counter runs on across the cases, so the difference is checked. Only the row with
        // sound, a game and both windows closed adds one.
        EXPECT_EQ(stage->m_nBgmCalls, calls + (c.restarted ? 1 : 0));
        game.reset();
        g_pVLKeeper = nullptr;
    }
}

}  // namespace
