// The menu bar, its four submenus and the info menu, clicked through the harness: the shared
// refusals, the entries that press another window's button, and the settings button that writes
// the option file when it hides the settings window.
#include <gtest/gtest.h>

#include <filesystem>

#include "features/CPvpLeague.h"
#include "features/CSeanceAlbum.h"
#include "features/CTraGrEvent.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "ui/events/GuiEventDispatch.h"
#include "support/GuiGameSetUp.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedCwd.h"
#include "protocol/MessengerGuild.h"
#include "support/ScopedTextTables.h"
#include "ui/PreviewMode.h"
#include "ui/windows/WindowsSession.h"

namespace {

// The cases press buttons of the bar, of its submenus and of the info menu, and check which
// dialogs end up shown and which refusal appears. The order here ties the pieces together: bar
// button 29054 + i belongs to submenu 29050 + i at index i. SetUp lays the program's global
// dialogs out so that they can be clicked, and Press only reaches buttons of shown dialogs. Map,
// war and guild state are globals that a case sets before it presses. Entries that act through
// another window's button are checked in the record of dispatched events.
CGUIDialog* const kMenuBarSubMenus[4] = {&g_Dialog29050, &g_Dialog29051, &g_Dialog29052, &g_Dialog29053};

class MenuBar : public fixture::WindowsSession {
protected:
    // The bar's top is at 768 - 43 = 725 and the submenus span 510 to 720, so an open submenu does
    // not cover the bar button below it. The info menu starts at (0, 0), away from both, until its
    // button moves it.
    void SetUp() override {
        WindowsSession::SetUp();
        // The bar in the lower right corner, each submenu above its button.
        CGUIDialog& bar = UseGlobal(g_Dialog29000, 29000, 1024 - 235, 768 - 43, 235, 43);
        for (int i = 0; i < 4; ++i) AddButton(bar, 29054 + i, 46 * i, 0);
        AddButton(bar, 29004, 190, 0);
        for (int i = 0; i < 4; ++i) {
            CGUIDialog& sub = UseGlobal(*kMenuBarSubMenus[i], 29050 + i, bar.m_x + 46 * i, 768 - 258, 40, 210);
            sub.SetVisible(false);
            // The entry ids run on without a gap: 29058 to 29062, 29063 to 29067, 29068 to 29071
            // and 29072 to 29075. A changed count shifts which ids exist, and the tests press
            // entries by number.
            const int first = i == 0 ? 29058 : (i == 1 ? 29063 : (i == 2 ? 29068 : 29072));
            const int count = i < 2 ? 5 : 4;
            // Rows are 42 apart, so five of them fill the submenu's height of 210 exactly.
            for (int k = 0; k < count; ++k) AddButton(sub, first + k, 0, 42 * k);
        }
        CGUIDialog& info = UseGlobal(g_Dialog29100, 29100, 0, 0, 60, 300);
        info.SetVisible(false);
        int row = 0;
        // The rows end at y 130; tests that need a further button add it at y 160.
        for (int id : {29101, 29102, 29110, 29126, 29128}) AddButton(info, id, 10, 10 + 30 * row++);
        CGUIDialog& settings = UseGlobal(g_GameMenuDialog, 17000, 300, 200, 200, 150);
        settings.SetVisible(false);
        // This is the button that submenu entry 29072 presses on the player's behalf.
        AddButton(settings, 17025, 10, 10);
        UseGlobal(g_OptionDialog, 17026, 100, 60, 400, 300).SetVisible(false);
    }
    // A button is clicked only if its dialog is shown, so a test has to open or show the menu
    // first. A button that is missing or hidden fails the test instead of letting a click go
    // nowhere, which a check for "nothing opened" would take for a refusal.
    void Press(int id) {
        for (CGUIDialog* d : {&g_Dialog29000, &g_Dialog29050, &g_Dialog29051, &g_Dialog29052, &g_Dialog29053,
                              &g_Dialog29100})
            if (CGUIControl* c = d->FindControl(id); c && d->IsVisible()) return ClickOn(c);
        ADD_FAILURE() << "no shown button " << id;
    }
    static bool Shown(const CGUIDialog* d) { return d->IsVisible(); }
    // Counts the notice slots in use. Zero means that no notice line was written, provided the
    // slots were free before the press.
    static int UsedLines() {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i) n += g_SystemMsg.m_abUsed[i] ? 1 : 0;
        return n;
    }
};

TEST_F(MenuBar, TheOpenCategoryAgainClosesItAndAnotherSwitchesOver) {
    Press(29054);
    EXPECT_TRUE(Shown(&g_Dialog29050));
    EXPECT_TRUE(g_Dialog29050.m_bFocus);
    Press(29054);
    EXPECT_FALSE(Shown(&g_Dialog29050));
    // Opened a third time so that the press on 29055 meets an open submenu and has to switch.
    Press(29054);
    Press(29055);
    EXPECT_FALSE(Shown(&g_Dialog29050));
    EXPECT_TRUE(Shown(&g_Dialog29051));
}

TEST_F(MenuBar, TheRunningWarsAndTheDungeonKeepTheMenusShut) {
    // The table supplies the refusal texts, so a box can be told from another one with the same id
    // 31102 by its wording.
    fixture::ScopedTextTables texts{
        {{1065197, "Not in Vaded Ezo."}, {1065207, "Not in Duder Avoruv Eva."}, {1074285, "Not in the dungeon."}}, {}};
    ASSERT_TRUE(texts.Loaded());
    // The rows pair a refusing map with a near miss. Themes 10 and 15 need the right stage and a
    // running war, themes 301 and 310 need a stage above the lobby and the server war, and the
    // 2001 and 2010 rows refuse with no war at all.
    const struct {
        int theme, stage, war, serverWar;
        const char16_t* refusal;  // null: the submenu opens
    } cases[] = {
        {10, 41, 1, 0, u"Not in Vaded Ezo."},
        {15, 46, 1, 0, u"Not in Vaded Ezo."},
        {10, 41, 0, 0, nullptr},  // the war's map before the war runs
        {10, 47, 1, 0, nullptr},
        {301, 1, 0, 1, u"Not in Duder Avoruv Eva."},
        {310, 3, 0, 1, u"Not in Duder Avoruv Eva."},
        {301, 0, 0, 1, nullptr},  // the lobby is no war map
        {301, 2, 0, 0, nullptr},
        {2001, 1, 0, 0, u"Not in the dungeon."},
        {2010, 9, 0, 0, u"Not in the dungeon."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage << " war " << c.war << " server war " << c.serverWar);
        g_nTheme = c.theme;
        g_nStage = c.stage;
        g_ChaosWar.SetState(c.war);
        g_ChaosServerWar.SetState(c.serverWar);
        // The press toggles: a submenu left open by the previous row would be closed by this one
        // and look like a refusal.
        g_Dialog29050.SetVisible(false);
        g_MessageBoxDialog.SetVisible(false);
        fixture::ResetMessageBox();
        Press(29054);
        EXPECT_EQ(Shown(&g_Dialog29050), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
            EXPECT_EQ(fixture::MessageBoxText(), c.refusal);
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown());
        }
    }
    // The war states are globals, so the test sets them back to 0 and leaves no war running.
    g_ChaosWar.SetState(0);
    g_ChaosServerWar.SetState(0);
}

TEST_F(MenuBar, AnOpenAuctionWindowKeepsTheMenusShutWithoutAWord) {
    // The window only has to exist and be open; it lies in the upper left corner, where it cannot
    // catch the clicks meant for the bar.
    MakeDialog(70692, 0, 0, 100, 100);
    Press(29054);
    Press(29004);
    EXPECT_FALSE(Shown(&g_Dialog29050));
    EXPECT_FALSE(Shown(&g_Dialog29100));
    EXPECT_EQ(UsedLines(), 0);
}

TEST_F(MenuBar, TheTutorialStagesOfThemeOneRefuseUpToStage95) {
    // Both edges of the refused range are covered: 90 opens, 91 refuses, 95 refuses and 96 opens
    // again.
    const struct {
        int stage;
        bool opens;
    } cases[] = {{90, true}, {91, false}, {93, false}, {95, false}, {96, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        g_nTheme = 1;
        g_nStage = c.stage;
        g_Dialog29050.SetVisible(false);
        Press(29054);
        EXPECT_EQ(Shown(&g_Dialog29050), c.opens);
    }
}

TEST_F(MenuBar, TheQuizHallClosesAnOpenSubmenuWithANotice) {
    Press(29054);
    ASSERT_TRUE(Shown(&g_Dialog29050));
    // The map changes while the submenu is open, so the refusal has something to close.
    g_nTheme = 100;
    g_nStage = 40;
    Press(29054);
    EXPECT_FALSE(Shown(&g_Dialog29050));
    // A second press closes the submenu on an ordinary map too; only this line tells the refusal
    // from the plain toggle.
    EXPECT_TRUE(HasLine(u"not in the quiz hall", 255, 175, 0, 1600));
}

TEST_F(MenuBar, TheRestrictionHidesTheInfoMenu) {
    Press(29004);
    ASSERT_TRUE(Shown(&g_Dialog29100));
    // Set after the menu was opened, since the point is that a restriction also takes away a menu
    // that is already on the screen.
    g_nRestrictState = 1;
    Press(29004);
    EXPECT_FALSE(Shown(&g_Dialog29100));
    EXPECT_TRUE(HasLine(u"restricted", 255, 175, 0, 1600));
}

TEST_F(MenuBar, TheInfoMenuOpensJustAboveTheBar) {
    Press(29004);
    EXPECT_TRUE(Shown(&g_Dialog29100));
    EXPECT_EQ(g_Dialog29100.m_x, g_Dialog29000.m_x);
    // With the bar at y 725 and a height of 300, the menu lands at y 425. SetUp had put it at (0,
    // 0), so the press must have moved it.
    EXPECT_EQ(g_Dialog29100.m_y, g_Dialog29000.m_y - g_Dialog29100.m_height);
}

TEST_F(MenuBar, AnEntryClosesAllFourThenPressesItsButton) {
    Press(29057);
    // The bar shows one submenu at a time, so a second one is opened by hand. Otherwise closing
    // only the pressed entry's own submenu would pass.
    g_Dialog29050.SetVisible(true);
    // Empties the record, so that a click on 17025 found in it can only come from the entry
    // pressed next.
    fixture::ForgetDispatchedGuiEvents();
    Press(29072);
    for (CGUIDialog* sub : kMenuBarSubMenus) EXPECT_FALSE(Shown(sub)) << sub->m_nID;
    // The entry does its work by dispatching a click of the settings window's button 17025, so the
    // event record is searched for it.
    bool forwarded = false;
    for (const fixture::GuiEventRecord& e : fixture::DispatchedGuiEvents())
        forwarded |= e.event == EVENT_BUTTON_CLICKED && e.controlId == 17025;
    EXPECT_TRUE(forwarded);
    EXPECT_TRUE(g_OptionDialog.IsVisible()) << "the game setting entry opens the options";
}

TEST_F(MenuBar, AnEntryOfTheInfoMenuOpensItsWindow) {
    CGUIDialog* character = MakeDialog(10000, 100, 100, 100, 100);
    character->SetVisible(false);
    Press(29054);
    Press(29058);
    EXPECT_TRUE(character->IsVisible());
}

TEST_F(MenuBar, HidingTheSettingsWritesTheOptionFile) {
    // The option file is written under a relative path. The changed working directory keeps it in
    // the test's own folder, and the existence checks look there.
    fixture::ScopedCwd cwd{"menu_settings"};
    std::filesystem::create_directories(cwd.Path() / "data");
    g_Dialog29100.SetVisible(true);
    Press(29110);
    EXPECT_TRUE(g_GameMenuDialog.IsVisible());
    EXPECT_TRUE(g_GameMenuDialog.m_bFocus);
    EXPECT_FALSE(g_Dialog29100.IsVisible());
    // Showing the settings must not write the file yet; it appears only when the second press
    // hides them.
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() / "data" / "OptinData.tbl"));
    // Kept once: the info menu stays as it is.
    g_Dialog29100.SetVisible(true);
    // The flag works for one press: it keeps the info menu open this time and is back at 0
    // afterwards.
    g_bKeepInfoMenu = 1;
    Press(29110);
    EXPECT_EQ(g_bKeepInfoMenu, 0);
    EXPECT_TRUE(g_Dialog29100.IsVisible());
    EXPECT_FALSE(g_GameMenuDialog.IsVisible());
    EXPECT_TRUE(std::filesystem::exists(cwd.Path() / "data" / "OptinData.tbl"));
}

TEST_F(MenuBar, TheSettingsButtonOnTheQuizStageOnlyShowsABox) {
    // On this map the press changes no window: it neither opens the settings nor closes the info
    // menu, it only raises the box.
    g_nTheme = 100;
    g_nStage = 42;
    g_Dialog29100.SetVisible(true);
    Press(29110);
    EXPECT_TRUE(fixture::MessageBoxShows(49142));
    EXPECT_TRUE(g_Dialog29100.IsVisible());
    EXPECT_FALSE(g_GameMenuDialog.IsVisible());
}

TEST_F(MenuBar, TheGuildButtonNeedsAGuildAndStaysShutOnTheWarGround) {
    CGUIDialog* guild = MakeDialog(14714, 200, 100, 200, 200);
    guild->SetVisible(false);
    g_Dialog29100.SetVisible(true);
    // An id of -1 stands for no guild, which is refused with a box before the window is touched.
    g_GuildValues.nGuildId = -1;
    Press(29128);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_FALSE(guild->IsVisible());
    fixture::ResetMessageBox();
    // The window talks to the messenger: it opens once that connection is up.
    ASSERT_TRUE(StartMessenger());
    g_GuildValues.nGuildId = 12;
    Press(29128);
    EXPECT_TRUE(guild->IsVisible());
    // A lobby of the server war refuses both this and the encyclopedia.
    g_nTheme = 301;
    // Stage 0 is where the submenus still open in the server war's theme, so these two buttons are
    // stricter than the bar. No server war is started here either.
    g_nStage = 0;
    for (int id : {29128, 29126}) {
        SCOPED_TRACE(id);
        // Cleared for each id, so that the second button has to raise a box of its own.
        fixture::ResetMessageBox();
        Press(id);
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        // The window opened above stays open: a refused press does not toggle it.
        EXPECT_TRUE(guild->IsVisible());
    }
    g_GuildValues.nGuildId = -1;
}

TEST_F(MenuBar, TheQuestWindowOpensOnItsSelectedTab) {
    CGUIDialog* quests = MakeDialog(15335, 200, 100, 300, 300);
    quests->SetVisible(false);
    CGUIStatic* hint = nullptr;
    ASSERT_TRUE(quests->AddStatic(15341, 10, 250, nullptr, 0, true, &hint));
    hint->SetText(u"old hint");
    // Only 15339 is checked, neither the first nor the last of the four, so the handler has to
    // look for the selected tab; a fixed choice of either end would not pass.
    for (int id = 15337; id <= 15340; ++id) AddRadio(*quests, id, 7, 10 + 30 * (id - 15337), 10, id == 15339);
    g_nQuestListSelection = 4;
    fixture::ForgetDispatchedGuiEvents();
    // Dispatched without a control, so the handler has to work from the id alone.
    OnGUIEvent(EVENT_BUTTON_CLICKED, 29109, nullptr);
    EXPECT_TRUE(quests->IsVisible());
    EXPECT_EQ(std::u16string(hint->GetText()), u"");
    EXPECT_EQ(g_nQuestListSelection, -1);
    bool pressed = false;
    for (const fixture::GuiEventRecord& e : fixture::DispatchedGuiEvents())
        pressed |= e.event == EVENT_BUTTON_CLICKED && e.controlId == 15339;
    EXPECT_TRUE(pressed) << "the selected tab fills its list";
    OnGUIEvent(EVENT_BUTTON_CLICKED, 29109, nullptr);
    EXPECT_FALSE(quests->IsVisible());
    // Not while a preview runs on its map.
    MakeDialog(100101, 0, 0, 20, 20);
    // The window was just hidden, so one more event would open it again; that it stays hidden is
    // the refusal.
    g_nTheme = 1;
    g_nStage = 93;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 29109, nullptr);
    EXPECT_FALSE(quests->IsVisible());
}

TEST_F(MenuBar, TheQuestButtonOfTheInfoMenuIsRefusedOnTheWarGroundAndTheTraGrMap) {
    fixture::ScopedTextTables texts{{{1065207, "Not in Duder Avoruv Eva."}, {1065264, "Not during TraGr."}}, {}};
    ASSERT_TRUE(texts.Loaded());
    CGUIDialog* quests = MakeDialog(15335, 200, 100, 300, 300);
    quests->SetVisible(false);
    for (int id = 15337; id <= 15340; ++id) AddRadio(*quests, id, 7, 10 + 30 * (id - 15337), 10, id == 15338);
    AddButton(g_Dialog29100, 15336, 10, 160);
    g_Dialog29100.SetVisible(true);
    // Each row expects one kind of refusal, a box or a red line, with the other pointer null. The
    // lobby 301/0 is refused here although the bar's submenus open on it.
    const struct {
        int theme, stage;
        const char16_t* box;     // the refusal box, or null
        const char16_t* notice;  // the red line, or null
    } refused[] = {
        {301, 0, u"Not in Duder Avoruv Eva.", nullptr},
        {305, 2, u"Not in Duder Avoruv Eva.", nullptr},
        {106, 1, nullptr, u"Not during TraGr."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage);
        g_nTheme = c.theme;
        g_nStage = c.stage;
        g_MessageBoxDialog.SetVisible(false);
        fixture::ResetMessageBox();
        // Raised before each press, so that a refusal that cleared it would be noticed.
        g_PvpLeague.m_bFormOpen = 1;
        Press(15336);
        EXPECT_FALSE(quests->IsVisible());
        EXPECT_TRUE(g_PvpLeague.m_bFormOpen) << "a refusal leaves the league form alone";
        if (c.box) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
            EXPECT_EQ(fixture::MessageBoxText(), c.box);
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown());
            const int slot = NoticeSlot(c.notice);
            ASSERT_GE(slot, 0);
            // The mask drops the top byte and leaves the red, green and blue to compare.
            EXPECT_EQ(g_SystemMsg.GetColor(slot) & 0xFFFFFF, 0xFF0000u);
            EXPECT_EQ(g_SystemMsg.m_anLife[slot], 1600);
        }
    }

    // Elsewhere the league form and its match dialog are put away and the window opens on its
    // selected tab; a second press hides it.
    g_nTheme = 310;
    // Theme 310 is in the refused range but stage 4 is not, so the refusal has to look at the
    // stage and not at the theme alone.
    g_nStage = 4;
    g_PvpLeague.m_bFormOpen = 1;
    g_PvpLeague.m_MatchDialog.SetVisible(true);
    fixture::ForgetDispatchedGuiEvents();
    Press(15336);
    EXPECT_TRUE(quests->IsVisible());
    EXPECT_FALSE(g_PvpLeague.m_bFormOpen);
    EXPECT_FALSE(g_PvpLeague.m_MatchDialog.IsVisible());
    bool pressed = false;
    for (const fixture::GuiEventRecord& e : fixture::DispatchedGuiEvents())
        pressed |= e.event == EVENT_BUTTON_CLICKED && e.controlId == 15338;
    EXPECT_TRUE(pressed) << "the selected tab fills its list";
    Press(15336);
    EXPECT_FALSE(quests->IsVisible());

    // The quest entry of the first submenu goes through the same button.
    g_Dialog29050.SetVisible(true);
    // 29061 is the fourth entry, 29058 + 3. The quest window was hidden by the press before, so
    // finding it shown is this entry's doing.
    Press(29061);
    EXPECT_TRUE(quests->IsVisible());
    g_PvpLeague.m_bFormOpen = 0;
    g_PvpLeague.m_nFormOption = 0;
}

TEST_F(MenuBar, TheAlbumButtonIsRefusedInItsOrderAndElseOpensOrClosesTheAlbumOnTop) {
    fixture::ScopedTextTables texts{
        {{1065264, "Not during TraGr."}, {1065197, "Not in Vaded Ezo."}, {1065207, "Not in Duder Avoruv Eva."}}, {}};
    ASSERT_TRUE(texts.Loaded());
    AddButton(g_Dialog29100, 29124, 10, 160);
    g_Dialog29100.SetVisible(true);
    g_SeanceAlbum.Show(false);
    CTraGrEvent traGr;
    // The rows separate the conditions. The TraGr refusal needs both the map and the event: 106/1
    // without the event opens, and 10/41 with it gets the war's text. The server war's maps refuse
    // without that war running, lobby included.
    const struct {
        int theme, stage, war;
        bool traGrEvent;
        const char16_t* refusal;  // the red line, or null: the album opens
    } cases[] = {
        // On the TraGr map while its event runs, even where a running war would refuse too.
        {106, 1, 1, true, u"Not during TraGr."},
        {106, 1, 0, false, nullptr},
        {10, 41, 1, true, u"Not in Vaded Ezo."},
        {15, 46, 1, false, u"Not in Vaded Ezo."},
        {10, 41, 0, false, nullptr},
        {301, 1, 0, false, u"Not in Duder Avoruv Eva."},
        {301, 0, 0, false, u"Not in Duder Avoruv Eva."},
        {2, 1, 1, false, nullptr},  // a running war elsewhere
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage << " war " << c.war << " event " << c.traGrEvent);
        g_nTheme = c.theme;
        g_nStage = c.stage;
        g_ChaosWar.SetState(c.war);
        // The event counts as running while this pointer is set. It points at a local object, so
        // it must be null again before the test ends.
        g_pTraGrEvent = c.traGrEvent ? &traGr : nullptr;
        // The button toggles, so the album is closed and its focus dropped before each row;
        // otherwise every second opening would turn into a closing.
        g_SeanceAlbum.Show(false);
        g_SeanceAlbum.m_Album.m_bFocus = false;
        // Frees the notice slots, so that a line from the row before neither satisfies HasLine nor
        // spoils the count of zero.
        for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg.m_abUsed[i] = 0;
        Press(29124);
        EXPECT_EQ(g_SeanceAlbum.IsOpen(), c.refusal == nullptr);
        EXPECT_EQ(g_SeanceAlbum.m_Album.m_bFocus, c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_TRUE(HasLine(c.refusal, 255, 0, 0, 1600));
        } else {
            EXPECT_EQ(UsedLines(), 0);
        }
    }
    g_pTraGrEvent = nullptr;
    g_ChaosWar.SetState(0);

    // Open, the topmost dialog loses its focus; a second press closes the album again.
    g_nTheme = 2;
    g_nStage = 1;
    g_SeanceAlbum.Show(false);
    CGUIDialog* top = MakeDialog(29990, 500, 500, 40, 40);
    top->m_bFocus = true;
    Press(29124);
    EXPECT_TRUE(g_SeanceAlbum.IsOpen());
    EXPECT_FALSE(top->m_bFocus);
    Press(29124);
    EXPECT_FALSE(g_SeanceAlbum.IsOpen());

    // A running preview on its map keeps it shut without a red line.
    PreviewMode preview;
    // Points at a local as well, hence the reset to null at the end of the test.
    g_pPreview = &preview;
    MakeDialog(100101, 0, 0, 20, 20);
    g_nTheme = 1;
    g_nStage = 93;
    for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg.m_abUsed[i] = 0;
    Press(29124);
    EXPECT_FALSE(g_SeanceAlbum.IsOpen());
    EXPECT_FALSE(HasLine(u"Not during TraGr.", 255, 0, 0, 1600));
    g_pPreview = nullptr;
    g_SeanceAlbum.Show(false);
}

}  // namespace
