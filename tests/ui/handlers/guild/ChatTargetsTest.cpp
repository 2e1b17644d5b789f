// The whisper buttons of the guild window and the minimap, the whisper-name box, the chat
// target menu and the chat-tab filter, clicked on the built chat window and read back from
// its label, its tab boxes and its log.
#include "GuildHandlersSession.h"

#include <memory>
#include <string>
#include <vector>

#include "gui/CGUICheckBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/device/MediaFile.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "media/text/jFontManager.h"
#include "stage/MyStage.h"
#include "support/ChatWindowHolder.h"
#include "support/ScopedTextTables.h"
#include "ui/CChatWindow.h"
#include "ui/CGUIListControl.h"
#include "ui/ChatLine.h"
#include "support/SampleInterfaceSprites.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/GameDialogs.h"
#include "ui/handlers/guild/ChatTargets.h"
#include "ui/handlers/guild/ChatWhisper.h"

namespace {

// State lives in globals (the tab table, chat mode, whisper target, sprite slot 2), so the fixture
// clears it before and after each test. Tests click a button, then compare the label, the check
// boxes and the log, with column c of a g_ChatTabTable row standing for check box 22101 + c.
class ChatTargets : public fixture::GuildHandlersSession {
protected:
    void SetUp() override {
        GuildHandlersSession::SetUp();
        // The chat window takes its size from its background in slot 2.
        MediaFile file(fixture::InterfaceSpriteBytes("Dialog_Chat_ReS3.spr"), u"chat.spr");
        ASSERT_TRUE(g_GUISprites[2].Read(file, true));
        // Built only after slot 2 holds the background, since the window measures itself from that
        // sprite.
        m_chat = std::make_unique<fixture::ChatWindowHolder>();
        m_chat->window.Clear();
        ResetChat();
    }
    // Undoes SetUp in reverse: the chat window goes before the sprite it was sized from, and the
    // base session is torn down last.
    void TearDown() override {
        ResetChat();
        m_chat.reset();
        g_GUISprites[2].Clear();
        // A clicked control may still be recorded here, and the pointer must not carry over into
        // the next test.
        g_pControlMouseOver = nullptr;
        GuildHandlersSession::TearDown();
    }
    // Clears only the table and the chat variables. The label and the check boxes keep what they
    // showed, so a test that depends on their starting state has to set it itself.
    static void ResetChat() {
        for (auto& row : g_ChatTabTable)
            for (uint8_t& v : row) v = 0;
        g_nChatMode = 0;
        g_nChatInputActive = 0;
        g_bChatTargetReset = 0;
        g_szWhisperTarget.clear();
    }
    // The log's texts without the blank rows the window pads its top with.
    std::vector<std::u16string> Shown() const {
        std::vector<std::u16string> out;
        for (const std::u16string& t : m_chat->LogTexts())
            if (!t.empty()) out.push_back(t);
        return out;
    }
    // A missing label yields "?", so it can't be mistaken for one that was emptied.
    static std::u16string Label() {
        CGUIStatic* label = g_ChatDialog.GetStatic(22009);
        return label ? label->GetText() : u"?";
    }
    // A whisper begun to a name wider than the label: the target keeps it whole, the label shows
    // its start within 76 pixels, the chat line is in whisper mode and active.
    static void ExpectWhisperToLongName(const std::u16string& longName) {
        EXPECT_EQ(g_szWhisperTarget, longName) << "the target keeps the whole name";
        const std::u16string shown = Label();
        EXPECT_FALSE(shown.empty());
        EXPECT_LT(shown.size(), longName.size());
        // A reverse search starting at position 0 can match only at the start, so this checks that
        // the shown text is a prefix of the name.
        EXPECT_EQ(longName.rfind(shown, 0), 0u);
        ASSERT_NE(g_pFontManager, nullptr);
        EXPECT_LE(g_pFontManager->GetTextWidth(shown.c_str()), 76);
        EXPECT_EQ(g_nChatMode, 3);
        EXPECT_EQ(g_nChatInputActive, 1);
    }
    // Index 0 is box 22101 and index 6 is box 22107, the same order as the columns of a tab row.
    static std::vector<bool> Checks() {
        std::vector<bool> out;
        for (int id = 22101; id <= 22107; ++id) out.push_back(g_ChatFilterDialog.GetCheckBox(id)->GetChecked());
        return out;
    }
    // Replaces the whole row: columns that aren't listed become 0. Columns must lie in 0 to 6.
    static void SetRow(int row, std::vector<int> columns) {
        for (int c = 0; c < 7; ++c) g_ChatTabTable[row][c] = 0;
        for (int c : columns) g_ChatTabTable[row][c] = 1;
    }
    // A target radio of the menu as the dispatcher hears its click, the menu shown.
    static void Target(int id) {
        g_ChatTargetDialog.SetVisible(true);
        CGUIControl* radio = g_ChatTargetDialog.FindControl(id);
        ASSERT_NE(radio, nullptr) << id;
        OnGUIEvent(EVENT_BUTTON_CLICKED, id, radio);
    }
    // Held by pointer so that SetUp can create it after the sprite is read and TearDown can
    // destroy it before the sprite is cleared.
    std::unique_ptr<fixture::ChatWindowHolder> m_chat;
    // As a member it exists before SetUp runs and outlives TearDown, so both texts can be looked
    // up for the whole test.
    fixture::ScopedTextTables texts{{{1043031, "Choose someone to whisper to."}, {1022005, "Type a longer name."}}, {}};
};

// Rows 3 and 1 are given different columns, so the check boxes reveal which row a button applied:
// {0, 3} checks 22101 and 22104, {1, 4} checks 22102 and 22105. In all three lists the name is the
// third cell.
TEST_F(ChatTargets, TheGuildWhisperButtonsTakeTheRowsNameAndTheirTabRow) {
    SetRow(3, {0, 3});
    SetRow(1, {1, 4});
    const std::u16string longName = u"ABCDEFGHIJKLMNOPQRS";
    Rows(14099, {{u"Member", u"40", longName, u"on"}}, 0);
    CGUIButton* members = Place(g_Dialog14714, 14431, 90, 346);
    ClickOn(members);
    ExpectWhisperToLongName(longName);
    EXPECT_EQ(Checks(), (std::vector<bool>{true, false, false, true, false, false, false}));
    EXPECT_EQ(g_pControlFocus, g_ChatDialog.FindControl(20001));
    EXPECT_FALSE(members->m_bMouseOver);

    Rows(14101, {{u"30", u"Mage", u"Lark"}}, 0);
    ClickOn(Place(g_Dialog14714, 14451, 150, 346));
    EXPECT_EQ(g_szWhisperTarget, u"Lark");
    EXPECT_EQ(Label(), u"Lark");
    EXPECT_EQ(Checks(), (std::vector<bool>{false, true, false, false, true, false, false})) << "row 1";

    // 14952 without a selection says so; the member buttons say nothing.
    Rows(14951, {{u"Ravens", u"3", u"Wren"}}, -1);
    ClickOn(Place(g_Dialog14714, 14952, 210, 346));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Choose someone to whisper to.");
    EXPECT_EQ(g_szWhisperTarget, u"Lark");
    fixture::ResetMessageBox();
    // A name is present but no row is selected, so the target staying "Lark" shows that the button
    // goes by the selection and not by the first row.
    Rows(14099, {{u"Member", u"40", u"Birch", u"on"}}, -1);
    ClickOn(members);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_szWhisperTarget, u"Lark");
}

// The minimap's whisper buttons whisper to the selected row of the open name list (the area
// list's name column, the friend list's only column), clear every tab box and close both
// popups; with no list open the whisper goes on to the target it had.
TEST_F(ChatTargets, TheMinimapWhisperButtonsTakeTheOpenListsSelectedName) {
    BuildMinimapDialogs();
    SetRow(0, {0, 1, 2, 3, 4, 5, 6});
    // Every box has to start checked, otherwise finding them all unchecked after the click would
    // prove nothing.
    SetChatTabChecks(7, 7, 0);
    ASSERT_EQ(Checks(), std::vector<bool>(7, true));
    auto* area = dynamic_cast<CGUIListControl*>(g_Dialog28017.GetControl(28018, GUI_CONTROL_LISTCONTROL));
    auto* friends = dynamic_cast<CGUIListControl*>(g_Dialog28013.GetControl(28014, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(area, nullptr);
    ASSERT_NE(friends, nullptr);
    const std::u16string longName = u"ABCDEFGHIJKLMNOPQRS";
    for (const char16_t* name : {u"Wren", longName.c_str()}) {
        area->AddItem(u"Port", 0xFFFFFFFFu, 0, 0);
        // The name goes into column 1 of the row just added; column 0 holds "Port", which must not
        // be taken as the name.
        area->SetItemText(area->GetSize() - 1, 1, name);
    }
    friends->AddItem(u"Lark", 0xFFFFFFFFu, 0, 0);
    const auto popups = [] {
        g_Dialog28019.SetVisible(true);
        g_Dialog28020.SetVisible(true);
    };

    g_Dialog28017.SetVisible(true);
    // Row 1 is the long name and row 0 is "Wren", so a handler that ignored the row index would be
    // caught.
    g_MyStage.m_sPopupRow = 1;
    popups();
    PressAdded(g_Dialog28019, 28021);
    ExpectWhisperToLongName(longName);
    const std::u16string shown = Label();
    EXPECT_EQ(Checks(), std::vector<bool>(7, false)) << "tab row -1 leaves every box unchecked";
    EXPECT_EQ(g_pControlFocus, g_ChatDialog.FindControl(20001));
    EXPECT_FALSE(g_Dialog28019.IsVisible());
    EXPECT_FALSE(g_Dialog28020.IsVisible());
    EXPECT_EQ(g_MyStage.m_sPopupRow, -1) << "the stage forgets the row";

    // No list open: nothing is taken and the target stays.
    g_Dialog28017.SetVisible(false);
    // The previous press left the row at -1. Row 0 is valid in both hidden lists, so reading one
    // anyway would change the target to "Wren" or "Lark".
    g_MyStage.m_sPopupRow = 0;
    // Cleared so that mode 3 afterwards can come only from this press.
    g_nChatMode = 0;
    popups();
    PressAdded(g_Dialog28020, 28025);
    EXPECT_EQ(g_szWhisperTarget, longName);
    EXPECT_EQ(Label(), shown);
    EXPECT_EQ(g_nChatMode, 3);
    EXPECT_FALSE(g_Dialog28019.IsVisible());
    EXPECT_FALSE(g_Dialog28020.IsVisible());

    // The friend list's row.
    g_Dialog28013.SetVisible(true);
    g_MyStage.m_sPopupRow = 0;
    popups();
    PressAdded(g_Dialog28020, 28025);
    EXPECT_EQ(g_szWhisperTarget, u"Lark");
    EXPECT_EQ(Label(), u"Lark");
    g_Dialog28013.SetVisible(false);
}

// Confirming applies tab row 3 and cancelling applies row 0, which is why the two rows are filled
// differently.
TEST_F(ChatTargets, TheNameBoxNeedsTwoLettersAndItsCancelResetsTheTarget) {
    SetRow(3, {3});
    SetRow(0, {0, 1});
    // A line of kind 0 gives the log something to hide once only the whisper box, column 3, is
    // checked.
    m_chat->window.AddLine(0, u"hello");
    Show(u"Whisper to whom?", 37620);
    TypeInto("a");
    ClickRightEdge(BoxButton(37066));
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible()) << "the box is kept";
    EXPECT_GE(NoticeSlot(u"Type a longer name."), 0);
    // The click returns the typing to the edit box, which still holds "a", so "bc" completes it to
    // "abc".
    ClickOn(g_MessageBoxDialog.GetIMEEditBox(37065));
    TypeInto("bc");
    ClickRightEdge(BoxButton(37066));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_szWhisperTarget, u"abc");
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false, true, false, false, false}));
    EXPECT_EQ(Shown(), std::vector<std::u16string>{}) << "the log shows only the whisper tab's lines";

    // The box is opened again while "abc" is the target, so the cancel has a whisper to undo.
    Show(u"Whisper to whom?", 37620);
    ClickRightEdge(BoxButton(37067));
    EXPECT_EQ(g_MessageBoxDialog.GetIMEEditBox(37065), nullptr);
    EXPECT_EQ(g_nChatMode, 0);
    EXPECT_EQ(g_bChatTargetReset, 1);
    EXPECT_EQ(Label(), u"");
    EXPECT_EQ(Checks(), (std::vector<bool>{true, true, false, false, false, false, false}));
}

// Mode 3 is absent from the table because whispering is not one of these targets. Modes 0, 1, 2, 4
// and 5 must end with column 0 set, while mode 6 must leave it clear.
TEST_F(ChatTargets, EachTargetSetsItsModeItsTabsAndEmptiesTheWhisperLabel) {
    CChatWindow::BeginWhisper(u"Wren");
    ASSERT_EQ(Label(), u"Wren");
    const struct {
        int button, mode;
        bool firstColumn;
    } kTargets[] = {{22007, 0, true}, {22002, 1, true}, {22003, 2, true},
                    {22005, 4, true}, {22006, 5, true}, {22008, 6, false}};
    for (const auto& t : kTargets) {
        ResetChat();
        // Column 0 starts at 0, so finding it set later is the click's doing. Mode 0 would
        // otherwise name column 0 itself, so it gets column 2 instead.
        SetRow(t.mode, {t.mode == 0 ? 2 : t.mode});
        // Refills the label on each pass; without this, only the first target would have a name to
        // remove.
        CChatWindow::BeginWhisper(u"Wren");
        Target(t.button);
        EXPECT_EQ(g_nChatMode, t.mode) << t.button;
        EXPECT_EQ(g_ChatTabTable[t.mode][0] != 0, t.firstColumn) << t.button;
        EXPECT_EQ(Label(), u"") << t.button;
        EXPECT_FALSE(g_ChatTargetDialog.IsVisible()) << t.button;
        std::vector<bool> expected(7, false);
        // Read after the click, so it includes the column the click added: for mode 4 the row {4}
        // becomes {0, 4}, and boxes 22101 and 22105 are expected.
        for (int c = 0; c < 7; ++c) expected[c] = g_ChatTabTable[t.mode][c] != 0;
        EXPECT_EQ(Checks(), expected) << t.button;
        EXPECT_EQ(g_bChatTargetReset, 1) << t.button;
    }
    // The alliance target checks its own tab box first; the table then decides.
    ResetChat();
    SetRow(4, {4});
    Target(22005);
    EXPECT_EQ(Checks(), (std::vector<bool>{true, false, false, false, true, false, false}));
    // Party twice is party once.
    ResetChat();
    SetRow(2, {2});
    Target(22003);
    const std::vector<bool> once = Checks();
    // A copy of all seven columns, taken after the first click, shows that the second click
    // neither toggles a column nor adds one.
    std::vector<uint8_t> row(g_ChatTabTable[2], g_ChatTabTable[2] + 7);
    Target(22003);
    EXPECT_EQ(Checks(), once);
    EXPECT_EQ(std::vector<uint8_t>(g_ChatTabTable[2], g_ChatTabTable[2] + 7), row);
    EXPECT_EQ(g_nChatMode, 2);
}

TEST_F(ChatTargets, TheTabFilterShowsTheCheckedTabsLinesOldestFirstInTheirColours) {
    m_chat->window.AddLine(0, u"all one");
    m_chat->window.AddLine(2, u"party one");
    m_chat->window.AddLine(0, u"all two");
    for (int id = 22101; id <= 22107; ++id) g_ChatFilterDialog.GetCheckBox(id)->SetChecked(false);
    RefreshChatFilter();
    EXPECT_EQ(Shown(), std::vector<std::u16string>{});
    // The log is empty but the window still holds all three lines: filtering hides lines without
    // deleting them, so they can come back.
    const auto lines = m_chat->Lines();
    ASSERT_EQ(lines.size(), 3u);
    // The filter number is read from a stored line of kind 0 and then used as the offset from box
    // 22101, so the test doesn't assume which tab that kind belongs to.
    const int allFilter = lines[0].filter;
    g_ChatFilterDialog.GetCheckBox(22101 + allFilter)->SetChecked(true);
    RefreshChatFilter();
    EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"all one", u"all two"}));
    CGUIListBox* log = CChatWindow::Log();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->GetVisible());
    const CChatWindow::KindStyle style = CChatWindow::StyleOf(0);
    // Packs the style as alpha, red, green, blue from the top byte down, with alpha at 255, to
    // match the item's colour layout.
    const uint32_t argb = 0xFF000000u | uint32_t(style.red) << 16 | uint32_t(style.green) << 8 | uint32_t(style.blue);
    ASSERT_NE(log->GetItem(0), nullptr);
    EXPECT_EQ(log->GetItem(0)->dwColor, argb);

    // The list keeps its newest 101 items.
    for (int i = 0; i < 150; ++i) {
        const std::u16string text = std::u16string(u"n") + char16_t(u'a' + i % 26);
        m_chat->window.AddLine(0, text.c_str());
    }
    RefreshChatFilter();
    const auto texts = Shown();
    EXPECT_EQ(texts.size(), 101u);
    EXPECT_EQ(texts.back(), std::u16string(u"n") + char16_t(u'a' + 149 % 26));
}

}  // namespace
