// The window utilities: the message box of a text id, the Escape rule, the open window mode,
// the inventory beside the registration panel, and the capture switch without its library.
#include <ctime>
#include <string>

#include "features/CQuestRuntimePanel.h"
#include "core/ScreenSize.h"
#include "support/GameListFixture.h"
#include "app/ScreenGeometry.h"
#include "media/misc/CSystemMsg.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "ui/CGUIListBoxMCol.h"
#include "gui/CGUIManager.h"
#include "ui/CWindowMode.h"
#include "ui/GuiUtilities.h"
#include "features/CTraGrEvent.h"
#include "gui/MessageBox.h"
#include "protocol/LoginState.h"
#include "platform/Registry.h"
#include "stage/MyStage.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "support/SampleStringTable.h"
#include "support/ScopedTextTables.h"

namespace {

// Exercises free functions that act on the GUI manager's dialogs and on global state: message
// boxes built from text ids, the Escape key's closing rules, window modes, the inventory layout
// and movie capture. The message box tests run without a GUI and read the result through a probe.
// The others share a fixture that opens dialogs by id, calls one function and then inspects
// visibility, focus, position, pixels or text. Since the globals outlive a test, the fixture
// resets them both before and after each one.
TEST(MessageBoxById, ShowsTheDisplayTextWithTheKind) {
    fixture::ResetMessageBox();
    ShowMessageBoxById(1150045, 31102, true, 0, 0, 0, 0, -1);
    ASSERT_TRUE(fixture::MessageBoxShown());
    EXPECT_EQ(g_nMessageBoxKind, 31102);
    EXPECT_EQ(fixture::MessageBoxText(), u"NonData");  // no string table
    fixture::SampleStringTable strings;
    fixture::ResetMessageBox();
    ShowMessageBoxById(1150045, 31102, true, 0, 0, 0, 0, -1);
    ASSERT_TRUE(fixture::MessageBoxShown());
    EXPECT_EQ(fixture::MessageBoxText(), u"Type your account and password.");
}

// The id is appended for any non-zero grade tried here, and the percent signs come through as
// plain text because nothing is formatted into them. With the 300-unit text the cut at 255 leaves
// no room for the id, so grades 0 and 2 give the same result.
TEST(MessageBoxById, StaffSeeTheIdAfterTheTextAndTheTextStaysWithin255Units) {
    const std::string longText(300, 'w');
    fixture::ScopedTextTables texts{{{7001, "Hello %d %s"}, {7002, longText}}, {}};
    struct Case {
        int grade, id;
        std::u16string text;
    };
    const Case cases[] = {
        {0, 7001, u"Hello %d %s"},
        {1, 7001, u"Hello %d %s 7001"},
        {3, 7001, u"Hello %d %s 7001"},
        {0, 7002, std::u16string(255, u'w')},
        {2, 7002, std::u16string(255, u'w')},
    };
    // The grade is a global that later tests read too, so it is put back after the loop.
    const int saved = g_nAccountGrade;
    for (const Case& c : cases) {
        g_nAccountGrade = c.grade;
        fixture::ResetMessageBox();
        ShowMessageBoxById(c.id, 31102, true, 0, 0, 0, 0, -1);
        EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.grade << " " << c.id;
    }
    g_nAccountGrade = saved;
}

class GuiUtilities : public fixture::GuiHarness {
protected:
    // The timed-quest countdown running (a panel of its own) or no panel at all.
    void SetCountdown(bool on) {
        // The old panel goes first, so calling this twice with true does not leave two panels
        // behind, and calling it with false is enough to end the countdown.
        DeleteQuestRuntimePanel();
        if (!on) return;
        g_pQuestRuntimePanel = new CQuestRuntimePanel;
        g_pQuestRuntimePanel->SetState(0);
    }
    void SetUp() override {
        GuiHarness::SetUp();
        g_EscapeWindows.Reset();
        g_MyStage.ResetListControlFields();
        SetCountdown(false);
        g_pTraGrEvent = nullptr;
    }
    // The globals may point at this fixture's own store or at window modes that were locals of the
    // test body. They are cleared here so that no later test follows a pointer to a destroyed
    // object.
    void TearDown() override {
        g_EscapeWindows.Reset();
        g_MyStage.ResetListControlFields();
        SetCountdown(false);
        g_pTraGrEvent = nullptr;
        g_WindowModeList.clear();
        GuiHarness::TearDown();
    }
    CGUIDialog* Open(int id, int x = 10, int y = 10) { return MakeDialog(id, x, y, 50, 40); }
    // The TraGr event's gold store, open like the others.
    CGUIDialog* OpenTraGr() {
        // The store is a member of the fixture rather than a dialog made by the harness, so it has
        // to be shown, listed with the manager and published through the global pointer by hand.
        m_traGr.SetVisible(true);
        g_GUIManager.m_Dialogs.Add(&m_traGr);
        g_pTraGrEvent = &m_traGr;
        return &m_traGr;
    }
    CTraGrEvent m_traGr;
};

TEST_F(GuiUtilities, EscapeLeavesTheHudAndClosesEveryOrdinaryWindow) {
    CloseTopDialog();  // no dialog: nothing happens
    std::vector<CGUIDialog*> hud;
    // These ids are exempt from Escape. They are checked again after the second call, when
    // ordinary windows are open beside them.
    for (int id : {16011, 18000, 28000, 29052, 70820, 0}) hud.push_back(Open(id));
    CloseTopDialog();
    for (CGUIDialog* d : hud) EXPECT_TRUE(d->m_bVisible) << d->m_nID;

    CGUIDialog* a = Open(12000);
    CGUIDialog* b = Open(13000);
    // Focus is set directly on two windows to show that closing also drops it; otherwise a hidden
    // window could still hold the focus.
    b->m_bFocus = true;
    CGUIDialog* hidden = Open(13500);
    hidden->SetVisible(false);
    CGUIDialog* kept = Open(29100);
    kept->m_bFocus = true;
    CloseTopDialog();
    EXPECT_FALSE(a->m_bVisible);
    EXPECT_FALSE(b->m_bVisible);
    EXPECT_FALSE(b->m_bFocus);
    EXPECT_FALSE(hidden->m_bVisible);
    EXPECT_FALSE(kept->m_bVisible) << "29100 after the loop";
    EXPECT_FALSE(kept->m_bFocus);
    for (CGUIDialog* d : hud) EXPECT_TRUE(d->m_bVisible) << d->m_nID;
}

TEST_F(GuiUtilities, EscapeRunsTheSpecialStepsAndOnlyThoseWhileATimedQuestCountsDown) {
    // Three calls are needed. The first runs under the countdown and closes just the windows with
    // special steps, the second closes the ordinary ones, and the third closes 50400, which stays
    // open for as long as its running flag is set.
    CGUIDialog* board = OpenTraGr();
    CGUIDialog* league = Open(50400);
    g_EscapeWindows.b50400Running = true;
    CGUIDialog* hud = Open(28000);
    CGUIButton* back = nullptr;
    ASSERT_TRUE(hud->AddButton(71504, 0, 0, nullptr, 0, true, &back));
    // The button starts hidden so that its reappearance can be put down to the closing of 71542.
    back->m_bVisible = false;
    CGUIDialog* panel = Open(71542);
    CGUIDialog* buyBack = Open(27006);
    CGUIListBoxMCol* list = nullptr;
    ASSERT_TRUE(buyBack->AddListBoxMCol(27008, 0, 0, 40, 20, 3, &list));
    // The list and both values are filled beforehand, because an empty list or a zero afterwards
    // would otherwise prove nothing.
    list->AddItemPair(8800001, 10);
    CGUIDialog* input = Open(33000);
    g_EscapeWindows.nBuyBackValue = 5;
    g_EscapeWindows.sBuyBackValue = 6;
    CGUIDialog* event = Open(73001);
    CGUIDialog* ordinary = Open(12000);
    SetCountdown(true);

    CloseTopDialog();
    EXPECT_TRUE(board->m_bVisible);
    EXPECT_TRUE(league->m_bVisible);
    EXPECT_FALSE(panel->m_bVisible);
    EXPECT_TRUE(back->m_bVisible);
    EXPECT_TRUE(g_EscapeWindows.b71542Closed);
    EXPECT_FALSE(buyBack->m_bVisible);
    EXPECT_EQ(list->m_Items.GetSize(), 0) << "the buy-back list emptied";
    EXPECT_EQ(g_EscapeWindows.nBuyBackValue, 0);
    EXPECT_EQ(g_EscapeWindows.sBuyBackValue, 0);
    EXPECT_TRUE(g_EscapeWindows.bBuyBackFlagA);
    EXPECT_FALSE(g_EscapeWindows.bBuyBackFlagB);
    EXPECT_FALSE(input->m_bVisible) << "the text-input box goes with the buy-back window";
    EXPECT_TRUE(event->m_bVisible) << "ordinary windows stay during the countdown";
    EXPECT_TRUE(ordinary->m_bVisible);

    SetCountdown(false);
    // The test hides the store itself, so the second call is left with the event window, the
    // ordinary window and 50400.
    board->SetVisible(false);
    CloseTopDialog();
    EXPECT_FALSE(event->m_bVisible);
    EXPECT_FALSE(ordinary->m_bVisible);
    EXPECT_TRUE(league->m_bVisible);
    g_EscapeWindows.b50400Running = false;
    CloseTopDialog();
    EXPECT_FALSE(league->m_bVisible);
}

TEST_F(GuiUtilities, TheActiveWindowModeIsTheLaterRegisteredOpenOne) {
    EXPECT_EQ(GetActiveWindowMode(), 0) << "no list";
    CWindowMode a, b, c;
    a.m_nModeId = 500009, b.m_nModeId = 500013, c.m_nModeId = 500012;
    // The null entry must be skipped. With the first and last modes open the last one wins, giving
    // 500012; with the first and second open the second wins, giving 500013.
    g_WindowModeList = {&a, &b, nullptr, &c};
    EXPECT_EQ(GetActiveWindowMode(), 0);
    a.m_bOpen = c.m_bOpen = 1;
    EXPECT_EQ(GetActiveWindowMode(), 500012);
    c.m_bOpen = 0;
    b.m_bOpen = 1;
    EXPECT_EQ(GetActiveWindowMode(), 500013);
}

TEST_F(GuiUtilities, TheWindowModeButtonShowsItsModeOpen) {
    CGUIDialog* d = Open(800000, 100, 100);
    CGUIButton* button = nullptr;
    // The three sprite frames have different colours, so one pixel tells which is drawn. The
    // button covers 110 to 121 on both axes, and 115 falls inside it.
    ASSERT_TRUE(d->AddButton(70893, 10, 10, Sprite({{12, 12, 0x0000FF}, {12, 12, 0x00FF00}, {12, 12, 0xFF0000}}), 0,
                             true, &button));
    CWindowMode mode;
    mode.m_nModeId = 500013;
    g_WindowModeList = {&mode};
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(0x0000FF));
    mode.m_bOpen = 1;
    RenderFrame();
    EXPECT_EQ(Px(115, 115), fixture::Rgb565(0x00FF00)) << "frame 1 while its mode is open";
}

TEST_F(GuiUtilities, TheInventoryOpensLeftOfTheCentreAndThePanelRightOfIt) {
    CGUIDialog* inventory = MakeDialog(11000, 0, 0, 300, 400);
    CGUIDialog* panel = MakeDialog(15302, 0, 0, 200, 100);
    inventory->SetVisible(false);
    panel->SetVisible(false);
    CGUIStatic* s = nullptr;
    ASSERT_TRUE(inventory->AddStatic(11062, 0, 0, nullptr, 0, true, &s));
    CGUIDialog* top = MakeDialog(12000, 0, 0, 10, 10);
    top->m_bFocus = true;
    g_MyStage.m_bRegistrationMode = true;
    OpenInventoryWithPanel(7);
    const int w = GetScreenWidth(), h = GetScreenHeight();
    EXPECT_TRUE(inventory->m_bVisible);
    EXPECT_TRUE(panel->m_bVisible);
    // On a screen 1024 wide the inventory starts at 512 - 300 + 16 = 228 and ends at 528, while
    // the panel starts at 496, so the two overlap by 32 pixels around the centre. Vertically each
    // is centred by half its own height, 200 and 50.
    EXPECT_EQ(inventory->m_x, w / 2 - 300 + 16);
    EXPECT_EQ(inventory->m_y, h / 2 - 200);
    EXPECT_EQ(panel->m_x, w / 2 - 16);
    EXPECT_EQ(panel->m_y, h / 2 - 50);
    // The bounding box is checked as well as the position, since moving a dialog has to carry both
    // along.
    EXPECT_EQ(inventory->m_rcBoundingBox.left, w / 2 - 284);
    EXPECT_EQ(panel->m_rcBoundingBox.top, h / 2 - 50);
    EXPECT_TRUE(inventory->m_bFocus);
    EXPECT_FALSE(top->m_bFocus);
    EXPECT_FALSE(s->m_bVisible) << "registration mode hides the inventory's statics";
    EXPECT_TRUE(g_MyStage.m_bRegistrationRunning);
}

TEST_F(GuiUtilities, WithoutTheCaptureLibraryTheNoticeAndTheIndicatorStillFollow) {
    fixture::ScopedTextTables texts{{{1014019, "%d.%d.%d %d"}, {1014006, "rec"}, {100215, "no lib"}}, {}};
    CGUIDialog* options = MakeDialog(17000, 0, 0, 100, 100);
    CGUICheckBox* ask = nullptr;
    ASSERT_TRUE(options->AddCheckBox(17046, 0, 0, nullptr, 0, true, false, &ask));
    CGUIDialog* indicator = MakeDialog(17047, 0, 0, 20, 20);
    indicator->SetVisible(false);
    ToggleMovieCapture();
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // The expected line follows the text's order of year, month, day and hour. The year in tm
    // counts from 1900 and the month from 0, hence the two additions.
    const std::string date = std::to_string(tm.tm_year + 1900) + "." + std::to_string(tm.tm_mon + 1) + "." +
                             std::to_string(tm.tm_mday) + " " + std::to_string(tm.tm_hour) + " rec";
    EXPECT_EQ(fixture::LastSystemLine(), std::u16string(date.begin(), date.end()));
    // The mask compares the colour alone and ignores the top byte.
    EXPECT_EQ(fixture::LastSystemColour() & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_FALSE(indicator->m_bVisible) << "the option is off";
    ask->SetChecked(true);
    ToggleMovieCapture();
    EXPECT_TRUE(indicator->m_bVisible);
    EXPECT_FALSE(fixture::MessageBoxShown()) << "no error box at each use";
}

TEST_F(GuiUtilities, TheCaptureFileNameIsDatedAndTheCharacterNameMadeSafe) {
    std::tm tm{};
    tm.tm_year = 2026 - 1900, tm.tm_mon = 11, tm.tm_mday = 7, tm.tm_hour = 9, tm.tm_min = 5, tm.tm_sec = 3;
    // Month 11 is December and prints as 12, while 42 milliseconds are padded to 042 so that names
    // keep a fixed width.
    EXPECT_EQ(CaptureFileName(u"d:\\Caps\\", u"Ann", tm, 42), u"d:\\Caps\\Ann 2026-12-07 09-05-03-042.avi");
    // Dots, slashes and the colon are dropped from the name, leaving xyz, so it cannot lead out of
    // the folder. A folder given without its closing backslash gets one.
    EXPECT_EQ(CaptureFileName(u"d:\\Caps", u"..\\..\\x/y:z", tm, 7), u"d:\\Caps\\xyz 2026-12-07 09-05-03-007.avi");
}

TEST_F(GuiUtilities, TheCaptureFolderIsUnderTheDocumentsFolderOrDriveC) {
    fixture::ScopedTextTables texts{{{1014020, "Clips"}}, {}};
    // The registry is switched to a file in the test's own directory. It has no Personal value at
    // first, which is what brings out the drive C fallback, and the former store is put back at
    // the end.
    const std::u16string saved = plat::reg::StoreFile();
    const std::string file = (m_dir.Path() / "reg.ini").string();
    plat::reg::SetStoreFile(std::u16string(file.begin(), file.end()));
    EXPECT_EQ(CaptureFolder(), u"c:\\Clips\\");
    auto key = plat::reg::Key::Open(plat::reg::Root::CurrentUser,
                                    u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", true);
    ASSERT_TRUE(key && key->SetString(u"Personal", u"/home/me/Documents"));
    EXPECT_EQ(CaptureFolder(), u"/home/me/Documents\\Clips\\");
    plat::reg::SetStoreFile(saved);
}

}  // namespace
