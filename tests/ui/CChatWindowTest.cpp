// The chat window: kinds and their filters, the history and its replay, the tab's own filter,
// resizing within its limits, and the fades of its decorations.
#include "ui/CChatWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "gui/CGUIButton.h"
#include "core/jWinApp.h"
#include "platform/WinCodes.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "ui/ChatLine.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "gui/UILoaders.h"
#include "media/text/jFontManager.h"
#include "support/ChatWindowHolder.h"
#include "support/SampleInterfaceSprites.h"
#include "ui/DialogSprites.h"
#include "platform/FileSystem.h"
#include "platform/IniProfile.h"

namespace {

// Each test builds its own ChatWindowHolder on top of this set-up, so the sprites and the tab
// table must be ready before the test body starts.
class CChatWindowTest : public fixture::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadDialogSprites();
        // The chat background is one of the shared start-up's slots.
        ASSERT_TRUE(LoadRegistrySprite(2, u"Dialog_Chat_ReS3.spr"));
        // The tab and the filter table are globals that the toggling and whisper tests change. Tab
        // 0 with every flag at 1 makes all seven filter boxes start checked.
        g_nChatTab = 0;
        for (auto& row : g_ChatTabTable)
            for (uint8_t& v : row) v = 1;
    }
    void TearDown() override {
        // The fade test points this at controls of the chat dialogs, so it is cleared before the
        // interface that holds them goes down.
        g_pControlMouseOver = nullptr;
        UiFixture::TearDown();
    }
    // The chat window lies in the HUD layer, the manager's background list.
    static std::vector<int> ManagerIds() {
        std::vector<int> ids;
        for (int i = 0; i < g_GUIManager.m_BackgroundDialogs.GetSize(); ++i)
            ids.push_back(g_GUIManager.m_BackgroundDialogs[i]->m_nID);
        return ids;
    }
    static CGUICheckBox* Filter(int id) { return g_ChatFilterDialog.GetCheckBox(id); }
};

TEST_F(CChatWindowTest, BuildsItsThreeDialogsInOrderOnTheBottomEdge) {
    fixture::ChatWindowHolder chat;
    EXPECT_EQ(ManagerIds(), (std::vector<int>{20000, 22100, 22000}));
    const int handle = fixture::kChatHandleH, strip = fixture::kChatStripH;
    CGUIListBox* log = CChatWindow::Log();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->m_y, handle + 21);
    EXPECT_EQ(log->m_height, 45);
    EXPECT_EQ(log->m_width, fixture::kChatStripW - 8);
    EXPECT_EQ(g_ChatDialog.m_width, fixture::kChatStripW);
    // The height is a sum: the strip, the handle, the 45 pixels of the log and 10 more. The
    // position below is taken from it, so the window's bottom edge rests on the 768-pixel
    // screen's.
    EXPECT_EQ(g_ChatDialog.m_height, strip + handle + 45 + 10);
    EXPECT_EQ(g_ChatDialog.m_x, 0);
    EXPECT_EQ(g_ChatDialog.m_y, 768 - g_ChatDialog.m_height);
    EXPECT_EQ(g_ChatDialog.FindControl(20009)->m_y, handle + 45 + 9);
    EXPECT_EQ(g_ChatDialog.FindControl(20010)->m_y, handle + 23);
    EXPECT_EQ(g_ChatDialog.FindControl(22001)->m_y, g_ChatDialog.m_height - 23);
    EXPECT_EQ(g_ChatDialog.FindControl(22009)->m_y, g_ChatDialog.m_height - 20);
    EXPECT_EQ(g_ChatDialog.FindControl(20012)->m_width, 402);
    EXPECT_EQ(g_ChatDialog.FindControl(20001)->m_x, 85);
    // The box sits 6 pixels below the top of control 20009, which itself starts at handle + 45 +
    // 9.
    EXPECT_EQ(g_ChatDialog.FindControl(20001)->m_y, handle + 45 + 9 + 6);
    EXPECT_EQ(g_ChatFilterDialog.m_y, g_ChatDialog.m_y);
    EXPECT_EQ(g_ChatTargetDialog.m_height, fixture::kChatTargetH + 13);
    EXPECT_EQ(g_ChatTargetDialog.m_x, 6);
    // The lower edge of the target dialog falls at 768 - strip + 10 whatever its own height, so a
    // taller one grows upwards.
    EXPECT_EQ(g_ChatTargetDialog.m_y, 768 - strip - g_ChatTargetDialog.m_height + 10);
    for (int id = 22101; id <= 22107; ++id) EXPECT_TRUE(Filter(id)->GetChecked()) << id;
}

TEST_F(CChatWindowTest, EachKindHasItsColourAndFilter) {
    const struct {
        // Kind and filter are different numbers: kind 1 belongs to filter 3 and kind 3 to filter
        // 1. Kinds without an entry of their own, such as 8, 100 or -1, fall back to filter 0 and
        // white.
        int kind, filter;
        uint32_t rgb;
    } cases[] = {{0, 0, 0xFFFFFF},   {1, 3, 0xFF00FF},   {2, 2, 0xFF6D27},  {3, 1, 0x00FFFF},   {4, 4, 0xFFAEC9},
                 {5, 5, 0xDD80FF},   {6, 6, 0xFFFF00},   {7, 0, 0x00FF00},  {12, 0, 0x00FF00},  {16, 0, 0xFFFFCC},
                 {17, 0, 0xC5EAB5},  {8, 0, 0xFFFFFF},   {100, 0, 0xFFFFFF}, {101, 0, 0xFFFFFF}, {-1, 0, 0xFFFFFF}};
    fixture::ChatWindowHolder chat;
    for (const auto& c : cases) {
        chat.window.Clear();
        chat.window.AddLine(c.kind, u"line");
        ASSERT_EQ(chat.Lines().size(), 1u) << c.kind;
        EXPECT_EQ(chat.Lines()[0].filter, c.filter) << c.kind;
        EXPECT_EQ(chat.Lines()[0].rgb, c.rgb) << c.kind;
        CGUIListBox* log = CChatWindow::Log();
        ASSERT_EQ(log->GetSize(), 1);
        // The history keeps the bare colour and the list box gets it opaque: kind 2 is stored as
        // 0xFF6D27 and shown as 0xFFFF6D27.
        EXPECT_EQ(log->GetItem(0)->dwColor, 0xFF000000u | c.rgb) << c.kind;
    }
}

TEST_F(CChatWindowTest, LongOrNullTextsAndAMissingWindowAddNothing) {
    // No window exists yet, so the null pointer must be accepted. The later call checks the other
    // half, a live window with a null text.
    CChatWindow::AddLineSafe(nullptr, 0, u"nobody");
    fixture::ChatWindowHolder chat;
    // The limit is 511 characters. A text of 512 is dropped whole instead of being cut, and it
    // does not reach the history either.
    const std::u16string longest(511, u'x'), tooLong(512, u'x'), far(600, u'x');
    chat.window.AddLine(0, tooLong.c_str());
    chat.window.AddLine(0, far.c_str());
    CChatWindow::AddLineSafe(g_pChatWindow, 0, nullptr);
    EXPECT_TRUE(chat.Lines().empty());
    chat.window.AddLine(0, longest.c_str());
    ASSERT_EQ(chat.Lines().size(), 1u);
    EXPECT_EQ(chat.Lines()[0].text, longest);
}

TEST_F(CChatWindowTest, AnUncheckedFilterKeepsItsLinesForTheReplayInTheirPlace) {
    fixture::ChatWindowHolder chat;
    chat.window.Clear();
    // Box 22103 stands for filter 2, the filter of kind 2. Unchecking it keeps the party line out
    // of the log, while the history still records all three lines.
    Filter(22103)->SetChecked(false);  // party
    chat.window.AddLine(0, u"one");
    chat.window.AddLine(2, u"party");
    chat.window.AddLine(3, u"guild");
    EXPECT_EQ(chat.Lines().size(), 3u);
    EXPECT_EQ(chat.LogTexts(), (std::vector<std::u16string>{u"one", u"guild"}));
    Filter(22103)->SetChecked(true);
    // The replay rebuilds the log from the history, which is why the party line comes back between
    // the other two and not at the end.
    chat.window.ReplayHistory();
    EXPECT_EQ(chat.LogTexts(), (std::vector<std::u16string>{u"one", u"party", u"guild"}));
}

TEST_F(CChatWindowTest, TheHistoryKeepsTheNewestLines) {
    fixture::ChatWindowHolder chat;
    chat.window.Clear();
    for (size_t i = 0; i < kChatHistoryLines + 3; ++i) chat.window.AddLine(0, std::u16string(1, u'a' + i % 26).c_str());
    ASSERT_EQ(chat.window.m_History.size(), kChatHistoryLines);
    // Three lines more than the history holds push out the lines of i = 0, 1 and 2, so the oldest
    // one left is that of i = 3, the letter d.
    EXPECT_EQ(chat.Lines().front().text, std::u16string(1, u'a' + 3 % 26));
}

TEST_F(CChatWindowTest, ATabAlwaysShowsItsOwnKind) {
    fixture::ChatWindowHolder chat;
    ASSERT_TRUE(plat::fs::MakeDir(u"UserData"));
    const auto saved = [] {
        // This entry mirrors g_ChatTabTable[2][1]. The fallback "none" tells an entry that was
        // never written from a saved 0.
        return plat::ini::GetStringA("./UserData/GameUISetting.ini", "Party", "Guild", "none", 16, 949);
    };
    // Filter 2 is tab 2's own kind. Toggling it checks the box again and leaves the table at 1,
    // where any flip would have hidden the tab's own lines.
    g_nChatTab = 2;
    Filter(22103)->SetChecked(false);
    chat.window.ToggleFilter(22103, 2);
    EXPECT_TRUE(Filter(22103)->GetChecked());
    EXPECT_EQ(g_ChatTabTable[2][2], 1);
    chat.window.ToggleFilter(22102, 1);
    EXPECT_EQ(g_ChatTabTable[2][1], 0) << "another kind flips";
    EXPECT_EQ(saved(), "0") << "each toggle saves the layout";
    chat.window.ToggleFilter(22102, 1);
    EXPECT_EQ(g_ChatTabTable[2][1], 1);
    EXPECT_EQ(saved(), "1");
    g_nChatTab = 7;
    chat.window.ToggleFilter(22102, 1);
    EXPECT_EQ(g_ChatTabTable[2][1], 1) << "no tab, nothing flips";
}

TEST_F(CChatWindowTest, ResizingStopsAt44PixelsAndAtTheTopOfTheScreen) {
    fixture::ChatWindowHolder chat;
    CGUIListBox* log = CChatWindow::Log();
    // The log starts 45 pixels high, so 16 less would be 29 and the limit of 44 applies.
    CChatWindow::Resize(-16);
    EXPECT_EQ(log->m_height, 44);
    CChatWindow::Resize(-160);
    EXPECT_EQ(log->m_height, 44);
    CChatWindow::Resize(16);
    // From 44 the log grows to 60, which has room for three whole rows of 16 pixels. At 44 there
    // is room for two.
    EXPECT_EQ(log->m_height, 60);
    EXPECT_EQ(log->GetSize(), 3) << "one empty item per visible line";
    EXPECT_EQ(g_ChatDialog.m_y, 768 - g_ChatDialog.m_height);
    // A step of 1600 pixels overshoots the screen, so the log stops at the screen height less
    // strip and handle. The dialog's position follows its new height and the bottom edge stays
    // where it was.
    CChatWindow::Resize(16 * 100);
    EXPECT_EQ(log->m_height, 768 - fixture::kChatStripH - fixture::kChatHandleH);
    EXPECT_EQ(g_ChatDialog.m_y, 768 - g_ChatDialog.m_height);
    CChatWindow::Resize(-16 * 100);
    EXPECT_EQ(log->m_height, 44);
    EXPECT_EQ(log->GetSize(), 2) << "empty items above the lines go again";
}

TEST_F(CChatWindowTest, DraggingTheHandleGrowsTheLogByWholeRows) {
    fixture::ChatWindowHolder chat;
    CGUIListBox* log = CChatWindow::Log();
    ASSERT_NE(log, nullptr);
    // Shrinking to the minimum first gives the drag a known start and room to grow.
    CChatWindow::Resize(-16 * 100);
    const int start = log->m_height;
    CGUIControl* handle = g_ChatDialog.FindControl(20012);
    ASSERT_NE(handle, nullptr);
    const RECT rc = handle->m_rcBoundingBox;
    const int x = (rc.left + rc.right) / 2;
    int y = (rc.top + rc.bottom) / 2;
    g_pWinApp->m_nMouseY = y;
    ASSERT_TRUE(handle->HandleMouse(plat::WM_LBUTTONDOWN, x, y, 0, 0));
    ASSERT_TRUE(g_bChatResizing);
    // The log moves by rows of 16 pixels and the rest is carried over. 10 is no full row; 10 + 10
    // = 20 gives one row and leaves 4; 4 + 13 = 17 gives one and leaves 1; 1 - 20 = -19 takes one
    // back and leaves -3.
    struct Step {
        int up;      // pixels the mouse moves up
        int height;  // the log's height after the move
        int left;    // what the step keeps for the next move
    } steps[] = {{10, start, 10}, {10, start + kChatRowHeight, 4}, {13, start + 2 * kChatRowHeight, 1},
                 {-20, start + kChatRowHeight, -3}};
    for (const Step& s : steps) {
        // The window keeps the last two mouse positions, as its procedure does for every move.
        g_pWinApp->m_nPrevMouseY = y;
        y -= s.up;
        g_pWinApp->m_nMouseY = y;
        handle->HandleMouse(plat::WM_MOUSEMOVE, x, y, 0, 0);
        EXPECT_EQ(log->m_height, s.height) << s.up;
        EXPECT_EQ(g_nChatResizeAccum, s.left) << s.up;
    }
    handle->HandleMouse(plat::WM_LBUTTONUP, x, y, 0, 0);
    // The press on the handle raises these globals. Left set, they would have a later test begin
    // in the middle of a drag.
    g_bChatResizing = g_bChatAreaPressed = false;
}

TEST_F(CChatWindowTest, FadeStepsFollowTheMouse) {
    fixture::ChatWindowHolder chat;
    g_pControlMouseOver = nullptr;
    // The first argument is the present value, the second the target. Away from the window the
    // step is -5 whatever the target, and 0 once the value has reached 0.
    EXPECT_EQ(CChatWindow::FadeStep(100, 180), -5);
    EXPECT_EQ(CChatWindow::FadeStep(0, 180), 0);
    g_pControlMouseOver = Filter(22104);
    EXPECT_EQ(CChatWindow::FadeStep(100, 180), 5);
    EXPECT_EQ(CChatWindow::FadeStep(250, 255), 5);
    g_pControlMouseOver = g_ChatDialog.FindControl(20012);
    EXPECT_EQ(CChatWindow::FadeStep(0, 255), 5);
    g_pControlMouseOver = g_ChatDialog.FindControl(20009);  // the strip is not one of them
    EXPECT_EQ(CChatWindow::FadeStep(100, 180), -5);

    // A filter box eases toward its target with the mouse over the window, to 0 without.
    g_pControlMouseOver = Filter(22101);
    // Slot 0 belongs to box 22101. From 170 a step gives 175, the next would give 180 and is held
    // at the target 178, and a new target of 229 starts the climb again at 183.
    chat.window.m_anFade[0] = 170;
    EXPECT_EQ(chat.window.FadeFilterBox(22101, 178), 175);
    EXPECT_EQ(chat.window.FadeFilterBox(22101, 178), 178);
    EXPECT_EQ(chat.window.FadeFilterBox(22101, 178), 178);
    EXPECT_EQ(chat.window.FadeFilterBox(22101, 229), 183);
    EXPECT_EQ(chat.window.m_nFadeTarget, 229);
    g_pControlMouseOver = nullptr;
    int v = 0;
    // Falling from 183 by 5 takes 37 steps, so 60 are enough, and the further ones show that the
    // value rests at 0.
    for (int i = 0; i < 60; ++i) v = chat.window.FadeFilterBox(22101, 229);
    EXPECT_EQ(v, 0);
    // Box 22104 is the second fade slot.
    chat.window.m_anFade[1] = 100;
    EXPECT_EQ(chat.window.FadeFilterBox(22104, 229), 95);
    EXPECT_EQ(chat.window.FadeFilterBox(5000, 178), 178) << "other boxes are left alone";
}

}  // namespace

namespace {

TEST_F(CChatWindowTest, AWhisperSetsTheTargetTheLabelTheModeTheTabsAndTheInputFocus) {
    fixture::ChatWindowHolder chat;
    // Row 3 of the tab table marks the whisper filter and the general one.
    for (auto& row : g_ChatTabTable)
        for (uint8_t& v : row) v = 0;
    g_ChatTabTable[3][1] = g_ChatTabTable[3][0] = 1;
    g_nChatMode = 0;
    g_nChatInputActive = 0;
    CChatWindow::BeginWhisper(u"Abc");
    EXPECT_EQ(g_szWhisperTarget, u"Abc");
    EXPECT_EQ(g_nChatMode, 3);
    EXPECT_EQ(g_nChatInputActive, 1);
    // Box 22101 + n shows column n of the tab's row, so the two flags set in row 3 check 22101 and
    // 22102 and no others.
    for (int id = 22101; id <= 22107; ++id) EXPECT_EQ(Filter(id)->GetChecked(), id <= 22102) << id;
    EXPECT_EQ(g_pControlFocus, g_ChatDialog.FindControl(20001));
    CGUIStatic* label = g_ChatDialog.GetStatic(22009);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(g_pFontManager, nullptr);
    EXPECT_EQ(std::u16string(label->GetText()), u"Abc");
    // A long name shows only the part that fits in 76 pixels.
    const std::u16string name = u"ABCDEFGHIJKLMNOPQRS";
    CChatWindow::BeginWhisper(name.c_str());
    EXPECT_EQ(g_szWhisperTarget, name);
    const std::u16string shown = label->GetText();
    EXPECT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), name.size());
    // A match at position 0 means that the label shows the beginning of the name, while the
    // whisper target above keeps the whole of it.
    EXPECT_EQ(name.rfind(shown, 0), 0u);
    EXPECT_LE(g_pFontManager->GetTextWidth(shown.c_str()), 76);
    // With these arguments every box ends unchecked, including the two that row 3 had checked
    // before.
    SetChatTabChecks(7, 7, -1);
    for (int id = 22101; id <= 22107; ++id) EXPECT_FALSE(Filter(id)->GetChecked()) << id;
    g_szWhisperTarget.clear();
    g_nChatMode = 0;
    g_nChatInputActive = 0;
}

}  // namespace
