// The menu bar, its four submenus and the info menu, clicked through the harness: the shared
// refusals, the entries that press another window's button, and the settings button that writes
// the option file when it hides the settings window.
#include <gtest/gtest.h>

#include <filesystem>

#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "ui/events/GuiEventDispatch.h"
#include "support/GuiGameSetUp.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedCwd.h"
#include "protocol/MessengerGuild.h"
#include "ui/windows/WindowsSession.h"

namespace {

CGUIDialog* const kMenuBarSubMenus[4] = {&g_Dialog29050, &g_Dialog29051, &g_Dialog29052, &g_Dialog29053};

class MenuBar : public fixture::WindowsSession {
protected:
    void SetUp() override {
        WindowsSession::SetUp();
        // The bar in the lower right corner, each submenu above its button.
        CGUIDialog& bar = UseGlobal(g_Dialog29000, 29000, 1024 - 235, 768 - 43, 235, 43);
        for (int i = 0; i < 4; ++i) AddButton(bar, 29054 + i, 46 * i, 0);
        AddButton(bar, 29004, 190, 0);
        for (int i = 0; i < 4; ++i) {
            CGUIDialog& sub = UseGlobal(*kMenuBarSubMenus[i], 29050 + i, bar.m_x + 46 * i, 768 - 258, 40, 210);
            sub.SetVisible(false);
            const int first = i == 0 ? 29058 : (i == 1 ? 29063 : (i == 2 ? 29068 : 29072));
            const int count = i < 2 ? 5 : 4;
            for (int k = 0; k < count; ++k) AddButton(sub, first + k, 0, 42 * k);
        }
        CGUIDialog& info = UseGlobal(g_Dialog29100, 29100, 0, 0, 60, 300);
        info.SetVisible(false);
        int row = 0;
        for (int id : {29101, 29102, 29110, 29126, 29128}) AddButton(info, id, 10, 10 + 30 * row++);
        CGUIDialog& settings = UseGlobal(g_GameMenuDialog, 17000, 300, 200, 200, 150);
        settings.SetVisible(false);
        AddButton(settings, 17025, 10, 10);
        UseGlobal(g_OptionDialog, 17026, 100, 60, 400, 300).SetVisible(false);
    }
    void Press(int id) {
        for (CGUIDialog* d : {&g_Dialog29000, &g_Dialog29050, &g_Dialog29051, &g_Dialog29052, &g_Dialog29053,
                              &g_Dialog29100})
            if (CGUIControl* c = d->FindControl(id); c && d->IsVisible()) return ClickOn(c);
        ADD_FAILURE() << "no shown button " << id;
    }
    static bool Shown(const CGUIDialog* d) { return d->IsVisible(); }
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
    Press(29054);
    Press(29055);
    EXPECT_FALSE(Shown(&g_Dialog29050));
    EXPECT_TRUE(Shown(&g_Dialog29051));
}

TEST_F(MenuBar, AnOpenAuctionWindowKeepsTheMenusShutWithoutAWord) {
    MakeDialog(70692, 0, 0, 100, 100);
    Press(29054);
    Press(29004);
    EXPECT_FALSE(Shown(&g_Dialog29050));
    EXPECT_FALSE(Shown(&g_Dialog29100));
    EXPECT_EQ(UsedLines(), 0);
}

TEST_F(MenuBar, TheTutorialStagesOfThemeOneRefuseUpToStage95) {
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
    g_nTheme = 100;
    g_nStage = 40;
    Press(29054);
    EXPECT_FALSE(Shown(&g_Dialog29050));
    EXPECT_TRUE(HasLine(u"not in the quiz hall", 255, 175, 0, 1600));
}

TEST_F(MenuBar, TheRestrictionHidesTheInfoMenu) {
    Press(29004);
    ASSERT_TRUE(Shown(&g_Dialog29100));
    g_nRestrictState = 1;
    Press(29004);
    EXPECT_FALSE(Shown(&g_Dialog29100));
    EXPECT_TRUE(HasLine(u"restricted", 255, 175, 0, 1600));
}

TEST_F(MenuBar, TheInfoMenuOpensJustAboveTheBar) {
    Press(29004);
    EXPECT_TRUE(Shown(&g_Dialog29100));
    EXPECT_EQ(g_Dialog29100.m_x, g_Dialog29000.m_x);
    EXPECT_EQ(g_Dialog29100.m_y, g_Dialog29000.m_y - g_Dialog29100.m_height);
}

TEST_F(MenuBar, AnEntryClosesAllFourThenPressesItsButton) {
    Press(29057);
    g_Dialog29050.SetVisible(true);
    fixture::ForgetDispatchedGuiEvents();
    Press(29072);
    for (CGUIDialog* sub : kMenuBarSubMenus) EXPECT_FALSE(Shown(sub)) << sub->m_nID;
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
    fixture::ScopedCwd cwd{"menu_settings"};
    std::filesystem::create_directories(cwd.Path() / "data");
    g_Dialog29100.SetVisible(true);
    Press(29110);
    EXPECT_TRUE(g_GameMenuDialog.IsVisible());
    EXPECT_TRUE(g_GameMenuDialog.m_bFocus);
    EXPECT_FALSE(g_Dialog29100.IsVisible());
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() / "data" / "OptinData.tbl"));
    // Kept once: the info menu stays as it is.
    g_Dialog29100.SetVisible(true);
    g_bKeepInfoMenu = 1;
    Press(29110);
    EXPECT_EQ(g_bKeepInfoMenu, 0);
    EXPECT_TRUE(g_Dialog29100.IsVisible());
    EXPECT_FALSE(g_GameMenuDialog.IsVisible());
    EXPECT_TRUE(std::filesystem::exists(cwd.Path() / "data" / "OptinData.tbl"));
}

TEST_F(MenuBar, TheSettingsButtonOnTheQuizStageOnlyShowsABox) {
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
    g_GuildValues.nGuildId = -1;
    Press(29128);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_FALSE(guild->IsVisible());
    fixture::ResetMessageBox();
    g_GuildValues.nGuildId = 12;
    Press(29128);
    EXPECT_TRUE(guild->IsVisible());
    // A lobby of the server war refuses both this and the encyclopedia.
    g_nTheme = 301;
    g_nStage = 0;
    for (int id : {29128, 29126}) {
        SCOPED_TRACE(id);
        fixture::ResetMessageBox();
        Press(id);
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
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
    for (int id = 15337; id <= 15340; ++id) AddRadio(*quests, id, 7, 10 + 30 * (id - 15337), 10, id == 15339);
    g_nQuestListSelection = 4;
    fixture::ForgetDispatchedGuiEvents();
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
    g_nTheme = 1;
    g_nStage = 93;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 29109, nullptr);
    EXPECT_FALSE(quests->IsVisible());
}

}  // namespace
