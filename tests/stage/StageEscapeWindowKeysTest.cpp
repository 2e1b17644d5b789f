// Escape, the window and chat keys and the developer keys through the whole keyboard handler:
// the dialogs are real ones in the GUI manager's list, the menu bar's clicks are read back from
// its event callback, the keys are pressed on the headless keyboard.
#include <memory>
#include <vector>

#include "core/AccountGrade.h"
#include "core/AccountId.h"
#include "core/EventWatch.h"
#include "features/CKBQuiz.h"
#include "features/CashShop.h"
#include "features/CQuestRuntimePanel.h"
#include "features/CTeamMatch.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/CWedding.h"
#include "features/CWhisperOfMonster.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CIMEInput.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "platform/CursorService.h"
#include "platform/Ime.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/CGembleSystem.h"
#include "stage/StageKeyLocks.h"
#include "media/input/CKeyConfig.h"
#include "ui/CChatWindow.h"
#include "ui/GameDialogs.h"
#include "ui/InterfaceHiding.h"
#include "ui/StaticRenderStatus.h"
#include "ui/InvenGridState.h"
#include "ui/events/windows/Minimap.h"
#include "support/SolidSprite.h"
#include "ui/KeyBindingSlots.h"
#include "ui/events/GuiEventRows.h"
#include "support/LimitedSaleRecords.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedCwd.h"
#include "support/ScopedGameDialog.h"
#include "support/Utf16ConfigWriter.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "support/StageKeyFixture.h"

extern uint8_t g_bEscUsed;

namespace {

using fixture::ScopedGameDialog;

// The callback is a plain function without a context argument, so the clicks are collected in a
// global that SetUp empties.
std::vector<int> g_aMenuClicks;
void CountMenuClick(int event, int id, CGUIControl*) {
    // Event 257 is the button's click; other events of the dialog are not counted.
    if (event == 257) g_aMenuClicks.push_back(id);
}

// These are keyboard scan codes, not characters or virtual keys: L is 0x26 here, while its
// character code is 0x4C.
enum : int { kF10 = 0x44, kF12 = 0x58, kPause = 0xC5, kComma = 0x33, kSlash = 0x35, kL = 0x26, kTab = 0x0F };
enum : int { kI = 0x17, kH = 0x23, kM = 0x32, kD = 0x20, kG = 0x22, kP = 0x19, kE = 0x12, kF = 0x21, kF3 = 0x3D };

// The tests open dialogs, press keys for one step of the stage's keyboard handler and read the
// result from the dialogs, the message box and the globals. Most of that state is global, so it is
// put back both before and after a test. The order in which dialogs are opened matters, since the
// last one opened lies on top.
class EscapeKeys : public keyfix::StageKeyTest {
protected:
    void SetUp() override {
        StageKeyTest::SetUp();
        fixture::ResetMessageBox();
        g_aMenuClicks.clear();
        ResetHudKeyGlobals();
    }
    void TearDown() override {
        // The dialogs are taken down first, while the base fixture is still in place.
        dialogs.clear();
        ResetHudKeyGlobals();
        StageKeyTest::TearDown();
    }
    // The globals the Escape, window and developer keys read and write, as the client starts.
    static void ResetHudKeyGlobals() {
        g_nChatTab = 0;
        g_nAccountGrade = 0;
        g_nInventoryBlock = 0;
        g_bEscUsed = 0;
        g_bDevMsg.Set(false);
        g_bChatSave = 0;
        g_bGmHideInterface = 0;
        g_bInterfaceHidden = false;
        g_bQuestHelperHidden = false;
        EndInspectMode();
        g_nCursorMode = 0;
        // The cursor service counts its show and hide calls. Showing it only when it is hidden
        // keeps repeated resets from raising the count, which the cursor mode test measures.
        if (!g_bCursorVisible) plat::cursor::ShowCursor(true);
        g_bCursorVisible = 1;
        g_ItemWatch = WatchRecord{};
        g_MonsterWatch = WatchRecord{};
        g_PendingUseItem.Reset();
    }
    // A visible dialog of that id on top of the list.
    CGUIDialog& Open(int id) {
        // The dialog is kept behind a pointer, so the returned reference stays good when the
        // vector grows. It ends when the vector is cleared.
        dialogs.push_back(std::make_unique<ScopedGameDialog>(id, 10, 10));
        return **dialogs.back();
    }
    // The menu bar with the buttons the window keys click.
    void OpenMenuBar() {
        CGUIDialog& bar = Open(29100);
        // The window keys work by clicking buttons of this dialog, so its callback tells which
        // button a key reached.
        bar.SetCallback(CountMenuClick);
        for (int id : {29101, 29102, 29103, 29104, 29105, 29106, 29107, 29108, 29111, 29112, 29124, 29128, 15336})
            ASSERT_TRUE(bar.AddTextButton(id, 0, 0, u"b", false));
    }
    // False for a dialog that is hidden and also for one that does not exist.
    bool Shown(int id) {
        CGUIDialog* d = FindGameDialog(id);
        return d && d->IsVisible();
    }
    // Presses the given keys and runs one step with them. An empty list runs a step without any
    // key, which the tests use to let a held key go.
    void PressStep(const std::vector<int>& keys) {
        Press(keys);
        Step();
    }

    std::vector<std::unique_ptr<ScopedGameDialog>> dialogs;
    fixture::ScopedTextTables texts{{{1074431, "Close the shop first."},
                                     {1060013, "The inventory is busy."},
                                     {1065264, "Not here."},
                                     {1010002, "Leave the game?"},
                                     {1016015, "Take the item back from the trade?"}},
                                    {}};
};

TEST_F(EscapeKeys, WithTheBoxAndAWindowOpenOnlyTheBoxClosesAndTheChatFilterGoesBack) {
    CGUIDialog& window = Open(12000);
    // Filter 4 must drop back to 0 in the same step that closes the box.
    g_nChatTab = 4;
    ShowMessageBox(u"A question", 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(g_nChatTab, 0);
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(window.IsVisible()) << "the next Escape closes the window";
    EXPECT_EQ(g_bEscUsed, 1);
}

TEST_F(EscapeKeys, InTheKeyConfigurationTheHeldValueGoesBackAndTheQuitQuestionIsAsked) {
    // The whole configuration is copied because the test changes bindings in several groups. It is
    // written back at the end.
    const CKeyConfig saved = g_KeyConfig;
    // The window's left click picks action 5 off the first key.
    for (int g = 0; g < CKeyConfig::kGroups; ++g)
        for (int i = 0; i < CKeyConfig::kGroupSize[g]; ++i)
            if (g_KeyConfig.Group(g)[i].nAction == 5) g_KeyConfig.Group(g)[i].nAction = -1;
    // Action 5 has just been taken off all keys, so the one entry set here is its sole holder
    // before the click picks it up.
    g_KeyConfig.m_nPage = 0;
    g_KeyConfig.Entry(KeyBindingEntry(60083))->nAction = 5;
    KeyBindingLeftClick(60083);
    ASSERT_EQ(g_KeyConfig.m_Picked.nAction, 5);
    // With this flag set, Escape gives up the picked action and asks question 37545. The flag is
    // cleared again once both are checked.
    stage->m_bModalUi = 1;
    PressStep({keyfix::kEscape});
    EXPECT_EQ(g_KeyConfig.m_Picked.nAction, -1);
    // After the pick no key holds action 5, so finding it in group 0 shows that Escape returned it
    // to the list.
    bool free = false;
    for (int i = 0; i < CKeyConfig::kGroupSize[0]; ++i) free = free || g_KeyConfig.Group(0)[i].nAction == 5;
    EXPECT_TRUE(free) << "action 5 is free to bind again";
    EXPECT_TRUE(fixture::MessageBoxShows(37545));
    stage->m_bModalUi = 0;
    g_KeyConfig = saved;
}

TEST_F(EscapeKeys, TheWebPageTheNpcOpenedIsHiddenAndTheNextEscapeGoesOn) {
    g_WebPageDialog.SetVisible(true);
    CGUIDialog& window = Open(12000);
    // One press does both: it hides the page and still reaches the window behind it.
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(g_WebPageDialog.IsVisible());
    EXPECT_FALSE(window.IsVisible()) << "without a child web window the key goes on to the windows";
    g_WebPageDialog.SetVisible(false);
}

// The full game menu (17000: character select and quit) on the fields, the reduced one (17051:
// leave the map) on the dungeon themes 1000-1999, where character select and quit both refuse;
// a click on the helper character sends its help to the menus the same way round.
TEST_F(EscapeKeys, AnEmptyScreenTogglesTheGameMenuAndTheDungeonThemesTheOther) {
    CGUIDialog& menu = Open(17000);
    CGUIDialog& dungeonMenu = Open(17051);
    // Both menus exist but are hidden, so the screen counts as empty for the first Escape.
    menu.SetVisible(false), dungeonMenu.SetVisible(false);
    PressStep({keyfix::kEscape});
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(g_GUIManager.Topmost(), &menu) << "shown on top";
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(menu.IsVisible()) << "the menu is the topmost window: Escape closes it";
    PressStep({keyfix::kEscape});
    EXPECT_TRUE(menu.IsVisible());
    // Hidden by hand, so the next press again starts from an empty screen.
    menu.SetVisible(false);
    // 1500 lies in the dungeon range, so the same key must now open 17051 and leave 17000 alone.
    g_nTheme = 1500;
    PressStep({keyfix::kEscape});
    EXPECT_TRUE(dungeonMenu.IsVisible());
    EXPECT_FALSE(menu.IsVisible());
}

TEST_F(EscapeKeys, TheHudDialogsNeverCloseEvenOnTop) {
    // The ordinary window is opened first and lies under the two HUD dialogs. Escape has to pass
    // over both to find it.
    CGUIDialog& window = Open(33000);
    CGUIDialog& minimap = Open(28000);
    CGUIDialog& bar = Open(29000);
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(window.IsVisible());
    EXPECT_TRUE(minimap.IsVisible());
    EXPECT_TRUE(bar.IsVisible());
}

TEST_F(EscapeKeys, ClosingTheCharacterViewForgetsThePickedPlayer) {
    Open(36000);
    jObject_Player other;
    stage->m_nPickedPlayerId = 7;
    // The picked player is a local object here; closing the view must drop both the pointer and
    // the id.
    stage->m_pPickedPlayer = &other;
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(Shown(36000));
    EXPECT_EQ(stage->m_nPickedPlayerId, -1);
    EXPECT_EQ(stage->m_pPickedPlayer, nullptr);
}

TEST_F(EscapeKeys, ClosingTheCharacterOrTheInventoryWindowEndsTheInspectMode) {
    for (int id : {10000, 11000}) {
        SCOPED_TRACE(id);
        Open(id);
        // Both flags are set for each window, so either window has to end both halves of the
        // inspect mode.
        g_bViewOtherInfo = g_bViewOtherEquip = 1;
        PressStep({keyfix::kEscape});
        EXPECT_FALSE(Shown(id));
        EXPECT_EQ(g_bViewOtherInfo, 0);
        EXPECT_EQ(g_bViewOtherEquip, 0);
    }
}

TEST_F(EscapeKeys, ClosedWindowsEmptyTheirSlotsAndBoxesAndALockedWarehouseStays) {
    CGUIDialog& warehouse = Open(70385);
    CGUISlot* stored = nullptr;
    ASSERT_TRUE(warehouse.AddSlot(70394, 0, 0, 0, 32, 32, false, &stored));
    // The slot holds an item, so the test can tell a window that was merely hidden from one whose
    // contents were cleared.
    stored->SetSlot(8800001, 2, 3);
    stage->m_nPendingWarehouseIndex = 4;
    // While locked, Escape must leave the window and its slot untouched. With the lock off, the
    // same key hides the window and sets the slot's item and the pending index to -1.
    stage->m_bWarehouseLock = 1;
    PressStep({keyfix::kEscape});
    EXPECT_TRUE(warehouse.IsVisible()) << "kept while locked";
    EXPECT_EQ(stored->m_nShownId, 8800001);
    stage->m_bWarehouseLock = 0;
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(warehouse.IsVisible());
    EXPECT_EQ(stored->m_nShownId, -1);
    EXPECT_EQ(stage->m_nPendingWarehouseIndex, -1);
    CGUIDialog& note = Open(33000);
    ASSERT_TRUE(note.AddIMEEditBox(33002, u"draft", 100, 100, 0, 0, 100, 20, false));
    PressStep({keyfix::kEscape});
    char16_t text[16] = {};
    // The edit is read after its window has closed: the draft must be gone, not just out of sight.
    note.GetIMEEditBox(33002)->GetText(text, 16);
    EXPECT_EQ(std::u16string(text), u"");
    CGUIDialog& upgrade = Open(50526);
    CGUISlot* item = nullptr;
    ASSERT_TRUE(upgrade.AddSlot(50527, 0, 0, 0, 32, 32, false, &item));
    item->SetSlot(7810001, 1, 1);
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(upgrade.IsVisible());
    EXPECT_EQ(item->m_nShownId, -1);
}

TEST_F(EscapeKeys, KeptWindowsStayAndTheSidePanelAsksInstead) {
    CGUIDialog& album = Open(70492);
    PressStep({keyfix::kEscape});
    EXPECT_TRUE(album.IsVisible());
    // The first window ignores Escape, so it is hidden by hand to leave the second one alone on
    // the screen.
    album.SetVisible(false);
    CGUIDialog& side = Open(71542);
    PressStep({keyfix::kEscape});
    // The side panel stays open and question 70364 appears in its place.
    EXPECT_TRUE(side.IsVisible());
    EXPECT_TRUE(fixture::MessageBoxShown());
    EXPECT_EQ(g_nMessageBoxKind, 70364);
}

TEST_F(EscapeKeys, OnlyARunningTimedQuestAsksBeforeLeaving) {
    // The panel is made by the preload and stays idle (state 1) until the quest map starts it.
    CQuestRuntimePanel* was = g_pQuestRuntimePanel;
    CQuestRuntimePanel panel;
    // The global points to a local panel until the saved pointer is put back at the end.
    g_pQuestRuntimePanel = &panel;
    PressStep({keyfix::kEscape});
    EXPECT_NE(g_nMessageBoxKind, 49137) << "an idle panel asks nothing";
    fixture::ResetMessageBox();
    // A step without keys, so the next Escape counts as a new press.
    PressStep({});
    // State 0 is the running one, in contrast to the idle state 1 the panel starts in.
    panel.SetState(0);
    ASSERT_TRUE(panel.IsRunning());
    PressStep({keyfix::kEscape});
    EXPECT_TRUE(fixture::MessageBoxShown());
    EXPECT_EQ(g_nMessageBoxKind, 49137);
    panel.Stop();
    g_pQuestRuntimePanel = was;
}

TEST_F(EscapeKeys, AQuizAsksBeforeLeavingOnlyWhileThePlayerTakesPartInItAndItDoesNotHoldThePlayer) {
    COXQuiz ox;
    CKBQuiz kb;
    COXQuiz* wasOx = g_pOXQuiz;
    CKBQuiz* wasKb = g_pKBQuiz;
    g_pOXQuiz = &ox, g_pKBQuiz = &kb;
    const int hp = g_MyInfoState.m_nHP;
    // The KB quiz looks at the player's HP, so it starts alive and the real value is put back at
    // the end.
    g_MyInfoState.m_nHP = 100;
    std::vector<uint8_t> question(420, 0);
    // Presses Escape once and tells whether a question of exactly that kind came up. The box is
    // reset first so an earlier answer cannot count, and the key is let go before returning.
    const auto asked = [this](int kind) {
        fixture::ResetMessageBox();
        PressStep({keyfix::kEscape});
        const bool shown = fixture::MessageBoxShown() && g_nMessageBoxKind == kind;
        PressStep({});
        return shown;
    };
    // Stage 40 of theme 100 belongs to the OX quiz and stage 43 to the KB quiz.
    g_nTheme = 100, g_nStage = 40;
    EXPECT_FALSE(asked(70465)) << "a looker-on leaves freely";
    // Joined, the question the server sends shows the board the player answers on.
    ox.Join();
    OnOXQuizQuestion(question.data(), static_cast<int>(question.size()));
    EXPECT_TRUE(asked(70465));
    // The lock wins over taking part: a joined player is not even asked while it is set.
    ox.m_Lock.Set(1);
    EXPECT_FALSE(asked(70465)) << "the lock holds the player in the hall";
    ox.m_Lock.Set(0);
    ox.Leave();
    EXPECT_FALSE(asked(70465));
    // The KB quiz before its first phase asks only a dead player; once a question came it holds.
    g_nStage = 43;
    EXPECT_FALSE(asked(71146));
    g_MyInfoState.m_nHP = 0;
    EXPECT_TRUE(asked(71146));
    // The player is still dead here, so the missing question comes from the quiz having begun.
    OnKBQuizQuestion(question.data(), static_cast<int>(question.size()));
    EXPECT_FALSE(asked(71146));
    g_MyInfoState.m_nHP = hp;
    // Both quizzes are released before the pointers go back, since they are locals.
    ox.Release();
    kb.Release();
    g_pOXQuiz = wasOx, g_pKBQuiz = wasKb;
}

TEST_F(EscapeKeys, InTheCashShopABoxGivesWayToTheSaleUntilTheSaleHasEndedAndTheItemDialogCloses) {
    // The stage's own shop; the announcement's answer reaches it through the program's stage.
    CashShop* shop = stage->m_pCashShop;
    ASSERT_NE(shop, nullptr);
    CashShop* kept = g_MyStage.m_pCashShop;
    // Both stages share one shop for this test; the pointer is restored at the end.
    g_MyStage.m_pCashShop = shop;
    stage->m_bCashShopOpen = 1;
    CGUIDialog& sale = Open(70138);
    sale.SetVisible(false);
    // One sale record is enough to make a running sale, which the next line confirms.
    fixture::SetSaleRecord(0, 5, 9650071);
    ASSERT_EQ(shop->m_LimitedEdition.CountSaleItems(), 1);
    // Shows a plain box, closes it with Escape and lets the key go. Whether the sale window
    // follows depends on the sale's state at that moment.
    const auto boxThenEscape = [this] {
        ShowMessageBox(u"box", 31104, true, 0, 0, 0, 0);
        PressStep({keyfix::kEscape});
        PressStep({});
    };
    boxThenEscape();
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(sale.IsVisible()) << "the running sale is offered again";
    PressStep({keyfix::kEscape});
    PressStep({});
    EXPECT_FALSE(sale.IsVisible());
    // The announcement's answer finds the sale's end passed: no offer after the next box.
    const char16_t passed[] = u"soon";
    // The end time is replaced together with its terminating zero. The answer handler then treats
    // the sale as over, and the next closed box brings no offer.
    std::copy(std::begin(passed), std::end(passed), shop->m_LimitedEdition.m_szEndTime);
    CGUIControl* none = nullptr;
    OnLimitedSaleAnswer(0, 0, none);
    boxThenEscape();
    EXPECT_FALSE(sale.IsVisible());
    // With no box and no sale window left, Escape falls through to the shop's item dialog.
    shop->m_Dialog.SetVisible(true);
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(shop->m_Dialog.IsVisible());
    fixture::ClearSaleRecords();
    stage->m_bCashShopOpen = 0;
    g_MyStage.m_pCashShop = kept;
}

TEST_F(EscapeKeys, EnterOnTheLeaveQuestionOfARunningTeamMatchLeavesIt) {
    fixture::ScopedTextTables leave{{{1010049, "Leave the match?"}}, {}};
    // The local stage hides the fixture's pointer of the same name for the rest of this test.
    const int theme = g_nTheme, stage = g_nStage;
    g_nTheme = 10, g_nStage = 21;
    g_TeamMatch.m_nPhase = 1;
    // Kind 31104 is used for plain boxes as well, so the text 1010049 is what makes this box the
    // leave question.
    ShowMessageBox(GetStringText(1010049), 31104, true, 0, 0, 0, 0);
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // The phase must stay at 1 after Escape; Enter on the same question takes it to 0.
    EXPECT_EQ(g_TeamMatch.m_nPhase, 1) << "Escape only closes the question";
    PressStep({});
    ShowMessageBox(GetStringText(1010049), 31104, true, 0, 0, 0, 0);
    PressStep({keyfix::kEnter});
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_TeamMatch.m_nPhase, 0);
    g_TeamMatch.Reset();
    g_nTheme = theme, g_nStage = stage;
}

TEST_F(EscapeKeys, DeadOnTheEventStagesNoRevivalWindowElsewhereItToggles) {
    CGUIDialog& revival = Open(70575);
    revival.SetVisible(false);
    // A dead player's Escape goes to the revival window instead of the menus.
    me.m_bDead = 1;
    g_nTheme = 102, g_nStage = 20;
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(revival.IsVisible());
    // Same theme, other stage: 102/20 keeps the window shut, while 102/40 lets Escape open and
    // close it.
    g_nStage = 40;
    PressStep({keyfix::kEscape});
    EXPECT_TRUE(revival.IsVisible());
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(revival.IsVisible());
    // Alive again, the window goes by itself.
    revival.SetVisible(true);
    me.m_bDead = 0;
    // No key is pressed in this step, so the window is hidden by the handler itself once the
    // player lives.
    PressStep({});
    EXPECT_FALSE(revival.IsVisible());
}

TEST_F(EscapeKeys, ASetScreenModeIsClearedByTheFirstEscapeOnly) {
    CGUIDialog& window = Open(33000);
    // Any mode but -1 counts as set. The first Escape is used up by setting it back to -1, so the
    // window waits for the second.
    stage->m_chScreenMode = 1;
    PressStep({keyfix::kEscape});
    EXPECT_EQ(stage->m_chScreenMode, -1);
    EXPECT_TRUE(window.IsVisible());
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(window.IsVisible());
}

TEST_F(EscapeKeys, AnOpenWorldMapClosesBeforeAnyWindow) {
    CGUIDialog& window = Open(33000);
    jSprite sprite;
    stage->m_pSprWorldMap = &sprite;
    // State 2 with a sprite set is the open map. Escape moves it to 3 and clears the first pick,
    // without touching the window.
    stage->m_nWorldMapState = 2;
    stage->m_anWorldMapPick[0] = 5;
    PressStep({keyfix::kEscape});
    EXPECT_EQ(stage->m_nWorldMapState, 3);
    EXPECT_EQ(stage->m_anWorldMapPick[0], -1);
    EXPECT_TRUE(window.IsVisible());
    // The sprite is a local, so the stage must let go of it here.
    stage->m_pSprWorldMap = nullptr;
}

TEST_F(EscapeKeys, WindowKeysClickTheirMenuBarButtons) {
    OpenMenuBar();
    struct Case {
        int key, button;
    } cases[] = {{keyfix::kS, 29101}, {kI, 29102}, {kD, 29103}, {kF, 29104}, {kE, 29107}, {kH, 29108}, {kG, 29128}};
    for (const Case& c : cases) {
        g_aMenuClicks.clear();
        // Cleared before each key, so the 1 read afterwards was set by this key.
        stage->m_bKeyWindow = 0;
        PressStep({c.key});
        ASSERT_EQ(g_aMenuClicks.size(), 1u) << c.key;
        EXPECT_EQ(g_aMenuClicks[0], c.button);
        EXPECT_EQ(stage->m_bKeyWindow, 1);
    }
    // P is not on the menu bar: its button 18401 sits in the pet dialog, which needs the counting
    // callback too.
    CGUIDialog& pets = Open(18400);
    pets.SetCallback(CountMenuClick);
    ASSERT_TRUE(pets.AddTextButton(18401, 0, 0, u"p", false));
    g_aMenuClicks.clear();
    PressStep({kP});
    EXPECT_EQ(g_aMenuClicks, std::vector<int>{18401});
}

TEST_F(EscapeKeys, ABusyPlayerIsAskedBeforeAWindowCloses) {
    // Each case puts the player into one busy state and names the question expected for it. The
    // functions take the stage and the player as arguments, as captureless lambdas turn into plain
    // function pointers.
    struct Case {
        const char* name;
        void (*busy)(MyStage&, jObject_MyPlayer&);
        int kind;
    } const cases[] = {
        {"the condition that holds the player", [](MyStage&, jObject_MyPlayer& p) { p.m_chCondition = 3; }, 37608},
        {"fishing", [](MyStage&, jObject_MyPlayer& p) { p.m_chFishingState = 1; }, 37508},
        {"gathering", [](MyStage&, jObject_MyPlayer& p) { p.m_chMiningMode = 2; }, 37552},
        {"on a vehicle", [](MyStage& s, jObject_MyPlayer&) { s.m_KeyPlayer.bVehicle = 1; }, 37624},
        {"guarding", [](MyStage& s, jObject_MyPlayer&) { s.m_KeyPlayer.nDefence = 1; }, 37687},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGUIDialog& window = Open(12000);
        c.busy(*stage, me);
        PressStep({keyfix::kEscape});
        EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
        EXPECT_EQ(g_nMessageBoxKind, c.kind);
        EXPECT_TRUE(window.IsVisible()) << "the question comes first";
        // The box and all the busy states are undone before the next case, or the first question
        // would keep answering for the others.
        g_MessageBoxDialog.SetVisible(false);
        me.m_chCondition = 0;
        me.m_chFishingState = me.m_chMiningMode = 0;
        stage->m_KeyPlayer = decltype(stage->m_KeyPlayer){};
        // Drops this case's window, so the next case opens a new one.
        dialogs.clear();
    }
}

TEST_F(EscapeKeys, ClosingTheInventoryOrItsKeyForgetsTheItemWaitingForUse) {
    // The waiting item is set twice, since closing the window with Escape and pressing the
    // inventory key are two separate ways to lose it.
    g_PendingUseItem.Set(8800001, 3, 5);
    CGUIDialog& inventory = Open(11000);
    PressStep({keyfix::kEscape});
    EXPECT_FALSE(inventory.IsVisible());
    EXPECT_EQ(g_PendingUseItem.nItemID, -1);
    OpenMenuBar();
    g_PendingUseItem.Set(8800001, 3, 5);
    PressStep({kI});
    EXPECT_EQ(g_aMenuClicks, std::vector<int>{29102});
    EXPECT_EQ(g_PendingUseItem.nItemID, -1);
    // An empty record has item -1 and slot 0xFF.
    EXPECT_EQ(g_PendingUseItem.nSlot, 0xFF);
}

TEST_F(EscapeKeys, EnterOnTheExchangeQuestionGivesTheLastOfferedCellBack) {
    // The trade window's offers as the inventory leaves them: the cells on the table and the
    // entry filled last.
    for (int i = 0; i < 3; ++i) g_MyInfoState.m_aswSlotPairA[i] = REC_CELL16{3, static_cast<int16_t>(10 + i)};
    // The field holds the index of the entry filled last. With 2, the cell given back is page 3,
    // slot 12, while the entry with slot 11 stays on the table.
    g_MyInfoState.m_byField152 = 2;
    Open(25000);
    ShowMessageBox(GetStringText(1016015), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    PressStep({keyfix::kEnter});
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_MyInfoState.m_aswSlotPairA[2].sPage, -1);
    EXPECT_EQ(g_MyInfoState.m_aswSlotPairA[2].sSlot, -1);
    EXPECT_EQ(g_MyInfoState.m_aswSlotPairA[1].sSlot, 11) << "the earlier offers stay";
    // The offers are global, so all cells and the index return to their empty values.
    for (REC_CELL16& cell : g_MyInfoState.m_aswSlotPairA) cell.Init();
    g_MyInfoState.m_byField152 = 0xFF;
}

// The wedding card window holds the window keys for anyone; on the hall's stage 3 the couple's
// role holds them too, a guest's does not.
TEST_F(EscapeKeys, TheWeddingCardWindowAndTheCoupleInTheHallHoldTheWindowKeys) {
    OpenMenuBar();
    // The trailing underscore keeps the fixture's stage pointer usable further down.
    const int theme = g_nTheme, stage_ = g_nStage;
    jObject_MyPlayer* const player = g_pMyPlayer;
    g_pMyPlayer = &me;
    CWedding wedding;
    g_pWedding = &wedding;
    // Restores the globals when the test is left by any path. It is declared after the wedding, so
    // it runs first and clears the pointer before the object goes.
    struct Unset {
        int theme, stage;
        jObject_MyPlayer* player;
        ~Unset() {
            g_pWedding = nullptr;
            g_pMyPlayer = player;
            g_nTheme = theme, g_nStage = stage;
        }
    } unset{theme, stage_, player};
    // With the card window open, role 0 is held as much as role 3. Without it, roles 1 and 2 are
    // held at 101/3 but not on another stage or theme, and roles 0 and 3 click freely there.
    struct Case {
        bool card;
        int theme, stage, role;
        bool clicks;
    } cases[] = {{true, 5, 2, 0, false},   {true, 5, 2, 3, false},   {false, 5, 2, 1, true},   {false, 101, 3, 1, false},
                 {false, 101, 3, 2, false}, {false, 101, 3, 3, true}, {false, 101, 2, 2, true}, {false, 101, 3, 0, true}};
    for (const Case& c : cases) {
        wedding.m_CardDlg.SetVisible(c.card);
        g_nTheme = c.theme, g_nStage = c.stage;
        me.m_nWeddingRole = c.role;
        g_aMenuClicks.clear();
        stage->m_bKeyWindow = 0;
        PressStep({keyfix::kS});
        // One key is enough here: a click on record means the window keys were not held.
        EXPECT_EQ(!g_aMenuClicks.empty(), c.clicks) << c.card << " " << c.theme << "/" << c.stage << " role " << c.role;
    }
}

TEST_F(EscapeKeys, TheInventoryAndShopKeysRefuseWithTheirQuestions) {
    OpenMenuBar();
    g_nInventoryBlock = 1;
    PressStep({kI});
    EXPECT_TRUE(g_aMenuClicks.empty());
    EXPECT_EQ(fixture::MessageBoxText(), u"The inventory is busy.");
    // The first box is hidden, so the second key is not swallowed by it.
    g_MessageBoxDialog.SetVisible(false);
    // An open dialog 15000 is what makes the shop key refuse.
    Open(15000);
    PressStep({kH});
    EXPECT_TRUE(g_aMenuClicks.empty());
    EXPECT_EQ(fixture::MessageBoxText(), u"Close the shop first.");
}

TEST_F(EscapeKeys, OnTheWhisperOfMonsterMapsTheWindowKeysAndEnterDoNothing) {
    OpenMenuBar();
    CGUIDialog& minimap = Open(28000);
    minimap.SetVisible(false);
    g_nTheme = 103, g_nStage = 1;
    // Makes sure that 103/1 is one of these maps; on another map the test would prove nothing.
    ASSERT_TRUE(IsWhisperOfMonsterLobby(g_nTheme, g_nStage) || IsWhisperOfMonsterField(g_nTheme, g_nStage));
    // The keys come from two different enums, and a braced list in a loop needs a single type,
    // hence the casts.
    for (int key : {static_cast<int>(keyfix::kS), static_cast<int>(kI), static_cast<int>(keyfix::kEnter)})
        PressStep({key});
    EXPECT_TRUE(g_aMenuClicks.empty());
    EXPECT_EQ(stage->m_bChatArmed, 0);
    PressStep({kM});
    EXPECT_TRUE(minimap.IsVisible()) << "the minimap key still works";
}

TEST_F(EscapeKeys, F10InTheSameStepKeepsTheMinimapAsItIs) {
    CGUIDialog& minimap = Open(28000);
    minimap.SetVisible(false);
    // Both keys are down in one step, and the minimap key must then do nothing. Alone, it shows
    // the minimap and hides it again.
    PressStep({kM, kF10});
    EXPECT_FALSE(minimap.IsVisible());
    PressStep({kM});
    EXPECT_TRUE(minimap.IsVisible());
    PressStep({kM});
    EXPECT_FALSE(minimap.IsVisible());
}

TEST_F(EscapeKeys, TabThreeTimesFromFilterZeroGivesTwoOneFour) {
    std::vector<int> filters;
    for (int i = 0; i < 3; ++i) {
        PressStep({kTab});
        filters.push_back(g_nChatTab);
    }
    EXPECT_EQ(filters, (std::vector<int>{2, 1, 4}));
    // The whole round is 0, 2, 1, 4, 5, 6 and back to 0. Filter 3 is never reached by Tab.
    for (int expected : {5, 6, 0}) {
        PressStep({kTab});
        EXPECT_EQ(g_nChatTab, expected);
    }
}

TEST_F(EscapeKeys, EnterArmsTheChatFirstAndFocusesItOnTheSecond) {
    CGUIDialog& chat = Open(20000);
    // The second Enter needs this edit to give the focus to.
    ASSERT_TRUE(chat.AddIMEEditBox(20001, u"", 100, 100, 0, 0, 100, 20, false));
    PressStep({keyfix::kEnter});
    EXPECT_EQ(stage->m_bChatArmed, 1);
    EXPECT_EQ(stage->m_bChatActive, 0);
    PressStep({keyfix::kEnter});
    EXPECT_EQ(stage->m_bChatActive, 1);
    // A walking player is told to stop first.
    stage->m_bChatActive = stage->m_bChatArmed = 0;
    // A speed above zero means the player is walking. Enter then leaves the chat unarmed and
    // writes a line to the system messages.
    me.m_fSpeed = 3.0f;
    PressStep({keyfix::kEnter});
    EXPECT_EQ(stage->m_bChatArmed, 0);
    EXPECT_NE(g_SystemMsg.GetText(CSystemMsg::kLines - 1), nullptr);
}

// A line typed into the open chat line stays text: its letters that are window keys (D, I, E,
// F, S) click no menu-bar button, and the line keeps the focus and every letter.
TEST_F(EscapeKeys, LettersTypedIntoTheChatLineAreNoWindowKeys) {
    OpenMenuBar();
    CGUIDialog& chat = Open(20000);
    ASSERT_TRUE(chat.AddIMEEditBox(20001, u"", 100, 100, 0, 0, 100, 20, false));
    auto* line = dynamic_cast<CGUIIMEEditBox*>(chat.FindControl(20001));
    ASSERT_NE(line, nullptr);
    PressStep({keyfix::kEnter});
    PressStep({keyfix::kEnter});
    ASSERT_EQ(stage->m_bChatActive, 1);
    // The test depends on the line holding the focus, as this is what separates typing from window
    // keys.
    ASSERT_EQ(g_pControlFocus, line);
    g_aMenuClicks.clear();
    const struct {
        int scan;
        char16_t ch;
    } typed[] = {{kD, u'd'}, {kI, u'i'}, {kE, u'e'}, {keyfix::kS, u's'}, {kF, u'f'}};
    for (const auto& t : typed) {
        // A real key press reaches the client twice, so the test sends both: the scan code to the
        // stage's handler, and the window messages to the dialog. The virtual key is counted from
        // 0x41, so d becomes 0x44.
        PressStep({t.scan});
        chat.MsgProc(0, plat::WM_KEYDOWN, 0x41 + (t.ch - u'a'), 0);
        chat.MsgProc(0, plat::WM_CHAR, t.ch, 0);
    }
    EXPECT_TRUE(g_aMenuClicks.empty()) << g_aMenuClicks.size() << " menu-bar clicks";
    EXPECT_EQ(g_pControlFocus, line);
    char16_t text[16] = {};
    line->GetText(text);
    EXPECT_EQ(std::u16string(text), u"diesf");
    // The line closed, the same key is a window key again.
    stage->m_bChatActive = 0;
    // The focus is released by hand along with the chat flag, since either could still hold the
    // key back.
    g_pControlFocus = nullptr, g_bEditFocus = false;
    PressStep({kD});
    EXPECT_EQ(g_aMenuClicks, std::vector<int>{29103});
}

TEST_F(EscapeKeys, DeveloperKeysGoByTheGmLevel) {
    // Level 3: F12, L and the end's comma, not Pause nor the name tags.
    g_nAccountGrade = 3;
    PressStep({kF12});
    EXPECT_TRUE(g_bDevMsg.Get());
    PressStep({kPause});
    EXPECT_EQ(g_bChatSave, 0);
    PressStep({kComma});
    EXPECT_EQ(stage->m_bNameTags, 0);
    std::vector<int> modes, shown;
    // The count is compared with its value before the test, as its absolute value depends on what
    // ran earlier.
    const int before = plat::cursor::DisplayCount();
    for (int i = 0; i < 4; ++i) {
        PressStep({kL});
        modes.push_back(g_nCursorMode);
        shown.push_back(plat::cursor::DisplayCount() - before);
    }
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(shown, (std::vector<int>{0, -1, 0, 0})) << "hidden in mode 2 only, shown again once";
    // Level 1: Pause twice shows the on and then the off text in red for 1600.
    g_nAccountGrade = 1;
    PressStep({kPause});
    EXPECT_EQ(g_bChatSave, 1);
    EXPECT_EQ(std::u16string(g_SystemMsg.GetText(CSystemMsg::kLines - 1)), u"[GM]채팅 세이브 활성화");
    PressStep({kPause});
    EXPECT_EQ(g_bChatSave, 0);
    EXPECT_EQ(std::u16string(g_SystemMsg.GetText(CSystemMsg::kLines - 1)), u"[GM]채팅 세이브 비활성화-");
    EXPECT_EQ(g_SystemMsg.GetLife(CSystemMsg::kLines - 1), 1600);
    // A player gets none of them.
    g_nAccountGrade = 0;
    // The flag is still on from the level 3 part, so it is cleared to show that F12 no longer sets
    // it.
    g_bDevMsg.Set(false);
    PressStep({kF12});
    PressStep({kL});
    EXPECT_FALSE(g_bDevMsg.Get());
    EXPECT_EQ(g_nCursorMode, 0);
}

TEST_F(EscapeKeys, CtrlF12SwitchesTheGameMastersDebugView) {
    g_nAccountGrade = 1;
    g_bGMDebugView = false;
    PressStep({keyfix::kLeftCtrl, kF12});
    EXPECT_TRUE(IsGMDebugView()) << "the tooltips' debug lines show";
    PressStep({keyfix::kLeftCtrl, kF12});
    EXPECT_FALSE(IsGMDebugView());
    g_nAccountGrade = 3;
    PressStep({keyfix::kLeftCtrl, kF12});
    // The flag itself is read, not IsGMDebugView, to show that the key did not even set it.
    EXPECT_FALSE(g_bGMDebugView) << "level 3 has no debug view";
    g_bGMDebugView = false;
}

TEST_F(EscapeKeys, CtrlF10TogglesTheInterfaceSwitchInsteadOfTheResolution) {
    g_nAccountGrade = 1;
    const int resolution = g_nResolution;
    PressStep({keyfix::kLeftCtrl, kF10});
    // With Ctrl held, the key must not also do its plain work of changing the resolution.
    EXPECT_EQ(g_nResolution, resolution);
    EXPECT_EQ(g_bGmHideInterface, 1);
    PressStep({keyfix::kLeftCtrl, kF10});
    EXPECT_EQ(g_bGmHideInterface, 0);
    PressStep({kF10});
    // The resolution runs from 0 to 4 and then starts again, so 2 becomes 3 and 4 becomes 0.
    EXPECT_EQ(g_nResolution, resolution >= 4 ? 0 : resolution + 1);
    g_nResolution = resolution;
}

TEST_F(EscapeKeys, CtrlF10HidesTheQuestHelperAndPutsItBackUnderTheMinimap) {
    g_nAccountGrade = 1;
    g_nTheme = 1, g_nStage = 1;
    // The minimap in its normal size: the second of its three frames, 130 high.
    const std::unique_ptr<jSprite> frames = fixture::MakeSolidSprite({{220, 40, 0x808080}, {220, 130, 0x808080}, {520, 400, 0x808080}});
    ASSERT_TRUE(frames);
    CGUIDialog& minimap = Open(28000);
    minimap.m_pBackgroundSprite = frames.get();
    // Frame 1 is 130 high, which is where the helper's y of 130 comes from. Its x is the screen
    // width less its own width of 180.
    minimap.m_nBackgroundFrame = 1;
    CGUIDialog& open = Open(16053);
    CGUIDialog& folded = Open(16060);
    open.m_width = 180, folded.m_width = 180;
    folded.SetVisible(false);

    // Hiding takes both forms of the helper off the screen; the second press brings back the open
    // one.
    PressStep({keyfix::kLeftCtrl, kF10});
    EXPECT_FALSE(open.IsVisible());
    EXPECT_FALSE(folded.IsVisible());
    EXPECT_TRUE(g_bInterfaceHidden);
    PressStep({keyfix::kLeftCtrl, kF10});
    EXPECT_TRUE(open.IsVisible());
    EXPECT_FALSE(g_bInterfaceHidden);
    EXPECT_EQ(open.m_x, GetScreenWidth() - 180);
    EXPECT_EQ(open.m_y, 130);

    // The player's own folding of the helper outlasts the switch.
    g_bQuestHelperHidden = true;
    // Two presses leave the switch off again. The helper still stays hidden, because the player's
    // own flag holds it.
    PressStep({keyfix::kLeftCtrl, kF10});
    PressStep({keyfix::kLeftCtrl, kF10});
    EXPECT_FALSE(open.IsVisible());
    EXPECT_TRUE(g_bInterfaceHidden) << "the mark stays while another hiding holds";
    g_bQuestHelperHidden = false;
    g_bInterfaceHidden = false;

    // On the league arena the switch flips but the panels stay as the league left them.
    open.SetVisible(true);
    // On 105/15 the switch changes its value without touching the panels or the hidden mark.
    g_nTheme = 105, g_nStage = 15;
    PressStep({keyfix::kLeftCtrl, kF10});
    EXPECT_EQ(g_bGmHideInterface, 1);
    EXPECT_TRUE(open.IsVisible());
    EXPECT_FALSE(g_bInterfaceHidden);
    // The dialog outlives the local sprite, so it must not keep the pointer.
    minimap.m_pBackgroundSprite = nullptr;
}

TEST_F(EscapeKeys, CommaAtLevelOneFlipsTheNameTagsAndCyclesTheResolutionInOneStep) {
    g_nAccountGrade = 1;
    g_nResolutionIndex = 0, g_nResolutionCount = 2;
    stage->m_bNameTags = 0;
    PressStep({kComma});
    EXPECT_EQ(stage->m_bNameTags, 1);
    EXPECT_EQ(g_nResolutionIndex, 1);
    // With a count of 2 the index goes 1, 2 and then 0, so the count itself is still a valid
    // index. The wrap comes on the third press.
    PressStep({kComma});
    PressStep({kComma});
    EXPECT_EQ(g_nResolutionIndex, 0) << "past the last index back to 0";
    EXPECT_EQ(g_nResolution, 0);
    g_nResolutionIndex = g_nResolutionCount = 0;
}

TEST_F(EscapeKeys, InsertStartsTheEventCountersThatTheStartUpFilesSwitchedOnAgain) {
    // The monster file names this account, the item file another one: only the kill counter is on.
    constexpr int32_t kKind = 1000101;
    fixture::ScopedCwd cwd;
    fixture::WriteUtf16Config(cwd.Path() / "event_monster.cfg", {u"Hunter", u"1000101", u"5"});
    fixture::WriteUtf16Config(cwd.Path() / "event_item.cfg", {u"Other", u"2010001", u"5"});
    // The account id is saved and put back right after the two reads, which are the only steps
    // that need the test's name.
    const std::u16string account = g_szAccountId;
    // The array is zeroed first because u16string::copy writes no terminator. Without this, the
    // rest of a longer old name would remain.
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    std::u16string(u"hunter").copy(g_szAccountId, kAccountIdChars);
    ReadEventWatch(u"event_monster.cfg", g_szAccountId, g_MonsterWatch);
    ReadEventWatch(u"event_item.cfg", g_szAccountId, g_ItemWatch);
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    account.copy(g_szAccountId, kAccountIdChars);
    // The file says Hunter and the account is hunter, so the names match regardless of case.
    ASSERT_TRUE(g_MonsterWatch.on);
    ASSERT_FALSE(g_ItemWatch.on);
    for (int i = 0; i < 3; ++i) stage->CountQuestKills(kKind, false);
    ASSERT_EQ(g_MonsterWatch.counter, 3);
    // Insert sets the running kill counter from 3 back to 0 and does not switch the item counter
    // on.
    PressStep({keyfix::kInsert});
    EXPECT_EQ(g_MonsterWatch.counter, 0);
    EXPECT_FALSE(g_ItemWatch.on) << "a counter switched off stays off";
    stage->CountQuestKills(kKind, false);
    EXPECT_EQ(g_MonsterWatch.counter, 1) << "the kills count again from 0";
}

}  // namespace

TEST_F(EscapeKeys, TheGambleOfferStartsWithAnEmptyAmountAndNoComposition) {
    constexpr int kApostrophe = 0x28;  // the gamble offer's key
    // A class stays registered for the process: a repeated run finds it there.
    ASSERT_TRUE(plat::win::ClassExists("VdGambleImeTest") ||
                plat::win::RegisterClass("VdGambleImeTest", [](plat::win::Wnd, uint32_t, uintptr_t, intptr_t) -> intptr_t { return 0; }, 0));
    const plat::win::Wnd wnd = plat::win::CreateWindow("VdGambleImeTest", "ime", 0x10000000u, 0, 0, 100, 100, 0, 949);
    ASSERT_NE(wnd, 0u);
    g_IMEInput.m_hWnd = wnd;
    g_IMEInput.m_strComposition = u"\u3131";
    // The number of cancelled compositions runs on for the whole process, so the checks use the
    // difference.
    const int before = plat::ime::CancelCount();
    struct Case {
        uint8_t exists;
        // The case without an offer has to come first, because the offer empties the composition
        // that the first case expects to find untouched.
        bool offered;
    } cases[] = {{0, false}, {1, true}};
    CGembleSystem wheel;
    for (const Case& c : cases) {
        // Without a gamble system the key offers nothing and must leave the composition alone.
        g_pGembleSystem = c.exists ? &wheel : nullptr;
        PressStep({kApostrophe});
        EXPECT_EQ(plat::ime::CancelCount() - before, c.offered ? 1 : 0) << int(c.exists);
        EXPECT_EQ(g_IMEInput.m_strComposition.empty(), c.offered) << int(c.exists);
    }
    CGUIIMEEditBox* amount = g_MessageBoxDialog.GetIMEEditBox(37065);
    ASSERT_NE(amount, nullptr);
    // The buffer starts with a letter in it, so the length returned is what shows the amount to be
    // empty.
    char16_t text[8] = {u'x'};
    EXPECT_EQ(amount->GetText(text, 8), 0);
    // The global points to a local object, and the input still holds the window's handle. Both are
    // cleared before the window is destroyed.
    g_pGembleSystem = nullptr;
    g_IMEInput.m_strComposition.clear();
    g_IMEInput.m_hWnd = 0;
    plat::win::DestroyWindow(wnd);
}
