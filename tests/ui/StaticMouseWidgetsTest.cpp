// The statics that act as small widgets under the mouse: the trade money button, the quest
// windows' place marks, the emoticon shortcut grid, the party panel's member menu and item slots.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/ItemRef.h"
#include "core/PlayerIndex.h"
#include "data/CEmoticonWordTable.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "game/EmoticonKeyTable.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/PartyTable.h"
#include "support/GameListFixture.h"
#include "support/ItemFileWriter.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/PetRecords.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/ScrambledFileWriter.h"
#include "support/SolidSprite.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GuiGameRules.h"
#include "ui/StaticMouse.h"
#include "ui/StaticMouseParty.h"
#include "stage/MyStage.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/StaticMouseWidgets.h"
#include "ui/events/community/PartyOptions.h"

namespace {

// Looks through all lines, as a new one may be stored in any of them. Unused lines and lines
// without text are skipped before the comparison.
bool SystemLineShows(const std::u16string& text) {
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i] && g_SystemMsg.GetText(i) && text == g_SystemMsg.GetText(i)) return true;
    return false;
}

// Runs Clean() before and after each test, because the widgets keep their state in globals. The
// tests for the emoticon grid and the party panel build on this fixture and call its SetUp first
// and its TearDown last.
class StaticMouseWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGuiGameHooks();
        fixture::ResetMyInfoState();
        Clean();
    }
    void TearDown() override {
        Clean();
        fixture::ResetMyInfoState();
    }
    // Every global set by a test of this fixture has to be put back here, or that test must do it
    // itself, as the pet test does with its item and pet tables.
    static void Clean() {
        g_HeldItem.Reset();
        g_SystemMsg = CSystemMsg{};
        g_QuestTextLinks.clear();
        g_nShownQuestIndex = -1;
        g_MyStage.ResetRoute();
        g_MyInfoState.m_nTradeMoneyCounter = 0;
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
        g_nMyPlayerIndex = -1;
        g_nSelectedPartyMember = -1;
        g_bPartyMenuShown = false;
        g_EmoticonKeyTable.ClearAll();
    }
    static CGUIStatic* Add(fixture::ScopedGameDialog& d, int id, int x = 10, int y = 10) {
        CGUIStatic* s = nullptr;
        EXPECT_TRUE(d->AddStatic(id, x, y, nullptr, 0, true, &s));
        return s;
    }
    // A text is "t" and its id, which lets a test name the exact line or box it expects.
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1010214, 1071020, 1160116, 1073046, 1113102, 1113094, 1074407}), {}};
};

TEST_F(StaticMouseWidgets, TheTradeMoneyButtonAsksTheAmountUnlessTheCounterHoldsIt) {
    fixture::ScopedGameDialog trade(25000, 0, 0), amount(33000, 0, 0);
    // Hidden at first, so that being visible later proves that the press opened it.
    amount->SetVisible(false);
    CGUIListBox* talk = nullptr;
    ASSERT_TRUE(trade->AddListBox(25010, 25, 280, 278, 60, nullptr, 0, &talk));
    CGUIButton* ok = nullptr;
    CGUIIMEEditBox* edit = nullptr;
    ASSERT_TRUE(amount->AddButton(33003, 0, 0, nullptr, 0, true, &ok));
    CGUIStatic* prompt = Add(amount, 33001);
    // Starts with "55" so that the empty text at the end proves that opening the window clears the
    // box.
    ASSERT_TRUE(amount->AddIMEEditBox(33002, u"55", 4, 32, 0, 20, 80, 14, true, &edit));
    CGUIStatic* money = Add(trade, 25003);

    // Any amount of money already held is stood for by a counter of 2: the press then writes a red
    // line to the trade's chat and opens nothing.
    g_MyInfoState.m_nTradeMoneyCounter = 2;
    EXPECT_FALSE(money->HandleMouse(513, 15, 15, 0, 0));
    ASSERT_EQ(talk->GetSize(), 1);
    EXPECT_EQ(std::u16string(talk->GetItem(0)->strText), u"t1071020");
    EXPECT_EQ(talk->GetItem(0)->dwColor, 0xFFFF0000u);
    EXPECT_FALSE(amount->IsVisible()) << "the held money opens no amount";

    g_MyInfoState.m_nTradeMoneyCounter = 0;
    money->HandleMouse(513, 15, 15, 0, 0);
    // Still the one line of the refused press, so a successful one writes nothing to the chat.
    EXPECT_EQ(talk->GetSize(), 1);
    EXPECT_TRUE(amount->IsVisible());
    EXPECT_TRUE(amount->m_bFocus);
    EXPECT_EQ(ok->m_nKeptValue, 4);
    EXPECT_EQ(std::u16string(prompt->GetText()), u"t1010214");
    EXPECT_EQ(edit->m_nByteLimit, 9);
    EXPECT_EQ(edit->m_nWidthLimit, 72);
    // Begins with a character, so the check below fails if GetText leaves the buffer untouched.
    char16_t typed[8] = {u'x'};
    edit->GetText(typed, 8);
    EXPECT_EQ(typed[0], 0) << "the amount starts empty";
}

// The quest list window (15335) with its three radio buttons and the bracketed names its detail
// text keeps: a press on a name routes to it.
TEST_F(StaticMouseWidgets, AQuestPlacePressRoutesToTheFirstNameUnderTheCursor) {
    fixture::ScopedGameDialog quests(15335, 0, 0);
    quests->SetVisible(true);
    CGUIRadioButton* radios[3] = {};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(quests->AddRadioButton(15337 + i, 5, 10 + 30 * i, 0, nullptr, 0, true, false, &radios[i]));
    CGUIStatic* goals = Add(quests, 15341);
    goals->SetText(u"goal");
    // Builds a link from a name and its rectangle. The rectangles are in the same coordinates as
    // the mouse message, with no offset for the static's own place.
    const auto link = [](const char16_t* name, RECT rc) {
        QuestTextLink l;
        std::char_traits<char16_t>::copy(l.szName, name, std::char_traits<char16_t>::length(name));
        l.rc = rc;
        return l;
    };
    // Mill and Rolf overlap: (120, 120) is in both and goes to Mill, which comes first in the
    // list, while (170, 170) is in Rolf alone. Far ends at 50, so (60, 60) hits nothing.
    g_QuestTextLinks = {link(u"Far", {0, 0, 50, 50}), link(u"Mill", {100, 100, 150, 150}),
                        link(u"Rolf", {100, 100, 200, 200})};
    // Names answer with radio 0 or 2 checked, but not with radio 1 or none, even at a point that
    // routes otherwise.
    struct Case {
        int radio;  // the checked radio, -1 none
        int x, y;
        int routed;  // the link routed to, -1 none
    } const cases[] = {{0, 120, 120, 1}, {2, 170, 170, 2}, {1, 120, 120, -1}, {-1, 120, 120, -1}, {0, 60, 60, -1}};
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) radios[i]->SetChecked(i == c.radio);
        // The hover flags stay in the list between presses, so they are cleared to show what this
        // press alone has chosen.
        for (QuestTextLink& l : g_QuestTextLinks) l.bHover = false;
        // A name routed to clears the NPC name kept for the route first.
        g_MyStage.SetRouteNpc(u"Someone");
        EXPECT_FALSE(goals->HandleMouse(513, c.x, c.y, 0, 0));
        EXPECT_EQ(g_MyStage.m_szRouteNpc[0] == 0, c.routed >= 0) << c.radio << " " << c.x;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(g_QuestTextLinks[i].bHover, i == c.routed) << "only the routed name is chosen";
    }
    // No text: no names to point at.
    radios[0]->SetChecked(true);
    // Same radio and same point as the first case, which did route, so the missing text is the
    // only difference.
    goals->SetText(u"");
    g_MyStage.SetRouteNpc(u"Someone");
    goals->HandleMouse(513, 120, 120, 0, 0);
    EXPECT_NE(g_MyStage.m_szRouteNpc[0], 0);
}

TEST_F(StaticMouseWidgets, ARightPressOnTheQuestTextsEndsTheGuidance) {
    fixture::ScopedGameDialog window(16000, 0, 0);
    ASSERT_TRUE(window->AddRadioButton(16002, 4, 0, 0, nullptr, 0, true, false));
    ASSERT_TRUE(window->AddRadioButton(16006, 4, 60, 0, nullptr, 0, true, true));
    ASSERT_TRUE(window->AddRadioButton(16003, 4, 30, 0, nullptr, 0, true, false));
    CGUIStatic* text = Add(window, 16008);
    text->SetText(u"kill");
    // The quest window's goals come from a table nothing fills: a press routes nowhere.
    g_nShownQuestIndex = 7;
    // The press must leave the guidance off, since no goal is known for the quest shown.
    text->HandleMouse(513, 0, 0, 0, 0);
    EXPECT_FALSE(g_MyStage.m_bRouteGuide);

    // The right press ends only guidance that is on.
    text->HandleMouse(516, 0, 0, 0, 0);
    // The shown quest is untouched, because a right press without running guidance does nothing.
    EXPECT_EQ(g_nShownQuestIndex, 7);
    g_MyStage.m_bRouteGuide = true;
    g_MyStage.m_nRouteTheme = 3, g_MyStage.m_nRouteStage = 4;
    text->HandleMouse(516, 0, 0, 0, 0);
    EXPECT_FALSE(g_MyStage.m_bRouteGuide);
    // Ending the guidance also clears the route's target and the shown quest, both to -1.
    EXPECT_EQ(g_MyStage.m_nRouteTheme, -1);
    EXPECT_EQ(g_nShownQuestIndex, -1);
}

// The second naming item of page 5 over the pet window: the worn pet's classes refuse in order.
TEST_F(StaticMouseWidgets, ThePetNamingItemAsksUnlessTheWornPetRefuses) {
    fixture::ItemFileWriter items;
    // Page 5 is searched for an item that the item table knows, so the table gets this one record
    // before the inventory does.
    auto naming = fixture::MakeItem<ItemRec8800000>(7849001);
    naming.b4 = 1;
    items.items.cat18.Append(naming);
    const auto bytes = items.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    std::vector<fixture::PetRow> pets(4);
    const int32_t classes[4] = {0, 4, 6, 7};
    // The rows get the ids 9210011, 9210021, 9210031 and 9210041 with the classes 0, 4, 6 and 7.
    // Class 0 is the one that does not refuse.
    for (int i = 0; i < 4; ++i) pets[i].id = 9210011 + 10 * i, pets[i].h = classes[i];
    ASSERT_TRUE(fixture::LoadPetRows(pets));
    fixture::ScopedGameDialog window(19300, 0, 0);
    CGUIStatic* name = Add(window, 19301);

    // Place 15 of the equipment holds the worn pet.
    g_MyInfoState.m_aEquip[15].nItemID = 9210011;
    fixture::ResetMessageBox();
    name->HandleMouse(513, 0, 0, 0, 0);
    EXPECT_FALSE(fixture::MessageBoxShows(18519)) << "page 5 does not hold the item";
    // Pages count from zero in the array, so index 4 is page 5. The item may be in any cell; 9 is
    // just an example.
    g_MyInfoState.m_aInven[4][9].nItemID = 7849001;
    name->HandleMouse(513, 0, 0, 0, 0);
    EXPECT_TRUE(fixture::MessageBoxShows(18519));
    EXPECT_EQ(fixture::MessageBoxText(), u"t1073046");

    // The naming item stays in the page for these cases, so each refusal comes from the pet's
    // class, and each class has its own line.
    struct Case {
        int32_t pet;
        const char16_t* line;
    } const cases[] = {{9210021, u"t1113102"}, {9210031, u"t1113094"}, {9210041, u"t1074407"}};
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        // Clears the system lines, so that a line written for an earlier pet can't satisfy this
        // case.
        g_SystemMsg = CSystemMsg{};
        g_MyInfoState.m_aEquip[15].nItemID = c.pet;
        name->HandleMouse(513, 0, 0, 0, 0);
        EXPECT_FALSE(fixture::MessageBoxShown()) << c.pet;
        EXPECT_TRUE(SystemLineShows(c.line)) << c.pet;
    }
    // The pet and item tables are global and Clean() does not touch them, so they are loaded empty
    // again for the tests that follow.
    ASSERT_TRUE(fixture::LoadPetRows({}));
    const auto empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

// Copies at most 30 units of the keyword. copy() writes no terminator, so the end of a shorter
// word relies on the record's initial contents.
EmoticonWord EmoticonGridWord(int32_t id, const char16_t* keyword) {
    EmoticonWord w;
    w.id = id;
    std::u16string(keyword).copy(w.keyword, 30);
    return w;
}

// Takes exactly kLists lists, one for each page; an empty pair of braces makes all pages empty. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void LoadEmoticonGridWords(const std::vector<EmoticonWord> (&lists)[CEmoticonWordTable::kLists]) {
    const std::vector<uint8_t> file = fixture::EmoticonFile(lists);
    ASSERT_TRUE(g_EmoticonWordTable.LoadBytes(file.data(), file.size()));
}

// The emote window's first page, four emotes two a row as the window loads them, the second
// page one emote; no key file, so the key table is empty.
class EmoticonGrid : public StaticMouseWidgets {
protected:
    void SetUp() override {
        StaticMouseWidgets::SetUp();
        LoadEmoticonGridWords({{EmoticonGridWord(1, u"wave"), EmoticonGridWord(2, u"bow"), EmoticonGridWord(3, u"nod"),
                                EmoticonGridWord(4, u"cry")},
                               {EmoticonGridWord(5, u"clap")},
                               {},
                               {}});
        // The first radio starts checked, so the first page with its four emotes is the one shown.
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(m_dialog->AddRadioButton(14601 + i, 3, 20, 11 + 44 * i, nullptr, 0, true, i == 0, &m_pages[i]));
        ASSERT_TRUE(m_dialog->AddCheckBox(14502, 261, 26, nullptr, 0, true, false, &m_editMode));
        ASSERT_TRUE(m_dialog->AddListBoxMCol(14701, 9, 48, 152, 42, 7, &m_names));
        // The box begins over row 0, column 0. The handler takes the cell it stands on as the
        // owner of the typed text, so its place is part of the state.
        ASSERT_TRUE(m_dialog->AddIMEEditBox(14800, u"", 10, 90, 57, 68, 110, 16, true, &m_edit));
        // Only the fourth emote has a shortcut, "boo", which the tests use both as a text to load
        // and as one already taken.
        m_names->AddNamePair(1, u"wave", u"", 2, u"bow", u"");
        m_names->AddNamePair(3, u"nod", u"", 4, u"cry", u"boo");
    }
    // The word table is a global that Clean() leaves alone, so it is emptied here before the base
    // cleans up the rest.
    void TearDown() override {
        LoadEmoticonGridWords({});
        StaticMouseWidgets::TearDown();
    }
    std::u16string Name(int row, int half) const { return m_names->GetNameItem(row)->szName[half]; }
    std::u16string Shortcut(int row, int half) const { return m_names->GetNameItem(row)->szShortcut[half]; }
    fixture::ScopedGameDialog m_dialog{14500, 0, 0};
    CGUIRadioButton* m_pages[4] = {};
    CGUICheckBox* m_editMode = nullptr;
    CGUIListBoxMCol* m_names = nullptr;
    CGUIIMEEditBox* m_edit = nullptr;
};

TEST_F(EmoticonGrid, ACellTakesTheEditBoxOnlyInEditModeAndTheTypedTextBecomesTheShortcut) {
    // The id holds the cell, counted from one: 14800 + 10 * 2 + 2 is row 1, column 1 when counted
    // from zero.
    CGUIStatic* cell = Add(m_dialog, 14822, 206, 112);  // row 1, column 1
    cell->HandleMouse(513, 0, 0, 0, 0);
    EXPECT_EQ(m_edit->m_x, 57) << "edit mode off: the grid does nothing";
    EXPECT_EQ(Shortcut(1, 1), u"boo");

    m_editMode->SetChecked(true);
    m_edit->SetText(u"yo");
    cell->HandleMouse(513, 0, 0, 0, 0);
    // The typed text is the shortcut of the emote the box stood on (row 0, column 0); the
    // emote keeps its name. The box moved to the clicked cell.
    EXPECT_EQ(Shortcut(0, 0), u"yo");
    EXPECT_EQ(Name(0, 0), u"wave");
    // The box moves by whole cells, 152 pixels a column and 42 a row, from its place at (57, 70)
    // over the first cell.
    EXPECT_EQ(m_edit->m_x, 57 + 152);
    EXPECT_EQ(m_edit->m_y, 70 + 42);
    EXPECT_TRUE(m_edit->GetVisible());
    char16_t loaded[32] = {};
    m_edit->GetText(loaded, 32);
    EXPECT_EQ(std::u16string(loaded), u"boo") << "the clicked emote's shortcut is loaded";
    // The text is now in the edit box, so the list must not keep a second copy; it would also
    // count as a shortcut already in use.
    EXPECT_EQ(Shortcut(1, 1), u"") << "and its cell emptied";
    EXPECT_EQ(Name(1, 1), u"cry");
}

TEST_F(EmoticonGrid, AUsedTextOrACellPastThePagesEmotesIsRefused) {
    m_editMode->SetChecked(true);
    CGUIStatic* cell = Add(m_dialog, 14812);
    struct Case {
        const char16_t* typed;
        const char* why;
    } const refused[] = {
        {u"HI", "a shortcut of the key table"},
        {u"Nod", "an emote's own word"},
        {u"BOO", "a shortcut of the list"},
    };
    g_EmoticonKeyTable.AddEntry(2, EmoticonCheat(9, u"hi"));
    for (const Case& c : refused) {
        // Without this, the line of the first refusal would still be there and the later cases
        // would prove nothing.
        g_SystemMsg = CSystemMsg{};
        m_edit->SetText(c.typed);
        cell->HandleMouse(513, 0, 0, 0, 0);
        EXPECT_TRUE(SystemLineShows(u"t1160116")) << c.why;
        EXPECT_EQ(m_edit->m_x, 57) << c.why << ": the refused text leaves the box";
        EXPECT_EQ(Shortcut(0, 0), u"") << c.why;
    }

    g_SystemMsg = CSystemMsg{};
    m_edit->SetText(u"ok");
    // Row 2, column 0 gives the index 2 * 2 + 0 = 4, and the page's emotes have 0 to 3. The press
    // is ignored without the message that a used text gets.
    Add(m_dialog, 14831)->HandleMouse(513, 0, 0, 0, 0);  // index 4 of a page of 4 emotes
    EXPECT_FALSE(SystemLineShows(u"t1160116"));
    EXPECT_EQ(m_edit->m_x, 57);
    // The second page has one emote: its second cell does not answer, its first does.
    m_pages[1]->SetCheckedInternal(true, true, false);
    // Index 1 of a page with one emote, so even a valid text leaves the box where it is.
    cell->HandleMouse(513, 0, 0, 0, 0);
    EXPECT_EQ(m_edit->m_x, 57);
    Add(m_dialog, 14811)->HandleMouse(513, 0, 0, 0, 0);
    // The box stood on that same cell: its text went in and came back out to be edited.
    char16_t kept[32] = {};
    m_edit->GetText(kept, 32);
    EXPECT_EQ(std::u16string(kept), u"ok");
    // The cell is empty because its shortcut has been loaded back into the box for editing.
    EXPECT_EQ(Shortcut(0, 0), u"");
    EXPECT_EQ(m_edit->m_y, 70);
    // Ids run over two columns and seven rows: 14813 would be a third column and 14881 an eighth
    // row, while 14872 is the last cell.
    EXPECT_FALSE(EmoticonGridId(14813));
    EXPECT_FALSE(EmoticonGridId(14881));
    EXPECT_TRUE(EmoticonGridId(14872));
}

// A party seen by player 500, who is in its first entry and so its leader. Entries 3 and 5 are
// free. The member menu starts hidden, with its three buttons hidden too.
class PartyPanel : public StaticMouseWidgets {
protected:
    void SetUp() override {
        StaticMouseWidgets::SetUp();
        m_menu->SetVisible(false);
        // The sprites' heights, 18 and 22, decide where the menu stacks its buttons; the test of
        // the menu relies on them.
        m_entrust = fixture::MakeSolidSprite({{40, 18, 0xFF0000}});
        m_kick = fixture::MakeSolidSprite({{40, 22, 0x00FF00}});
        ASSERT_TRUE(m_menu->AddStatic(50408, 0, 0, nullptr, 0, true));
        ASSERT_TRUE(m_menu->AddButton(50409, 0, 0, m_entrust.get(), 0, true, &m_buttons[0]));
        ASSERT_TRUE(m_menu->AddButton(50410, 0, 0, m_kick.get(), 0, true, &m_buttons[1]));
        ASSERT_TRUE(m_menu->AddButton(50411, 0, 0, m_kick.get(), 0, true, &m_buttons[2]));
        for (CGUIButton* b : m_buttons) b->SetVisible(false);
        g_nMyPlayerIndex = 500;
        PartyTable::SetInParty(true);
        const int32_t ids[kPartyEntries] = {500, 501, 502, -1, 504, -1};
        for (int i = 0; i < kPartyEntries; ++i) g_PartyTable.m_aEntries[i].nIndex = ids[i];
    }
    void TearDown() override {
        // The sprites are declared after the dialogs and so are destroyed before them. Removing
        // the controls here keeps the buttons from outliving the sprites they point to.
        m_menu->RemoveAllControls();
        StaticMouseWidgets::TearDown();
    }
    fixture::ScopedGameDialog m_panel{38000, 0, 0}, m_menu{50407, 0, 0};
    std::unique_ptr<jSprite> m_entrust, m_kick;
    CGUIButton* m_buttons[3] = {};
};

TEST_F(PartyPanel, TheRowsSkipTheLocalPlayersOwnEntry) {
    // With the local player in entry 0, row 0 shows entry 1 and row 3 shows entry 4. A free entry
    // keeps its row. Six entries less the own one leave five rows, so row 5 gives -1.
    EXPECT_EQ(PartyPanelEntry(0), 1);
    EXPECT_EQ(PartyPanelEntry(1), 2);
    EXPECT_EQ(PartyPanelEntry(3), 4);
    EXPECT_EQ(PartyPanelEntry(5), -1);
    g_PartyTable.m_aEntries[0].nIndex = 499;
    g_PartyTable.m_aEntries[1].nIndex = 500;
    // The local player is now in entry 1: rows before it keep their number and later ones move up
    // by one.
    EXPECT_EQ(PartyPanelEntry(0), 0);
    EXPECT_EQ(PartyPanelEntry(1), 2);
}

TEST_F(PartyPanel, ARightPressOnARowOpensTheMemberMenuAtTheCursorAndASecondClosesIt) {
    CGUIStatic* row = Add(m_panel, 38031);
    EXPECT_FALSE(row->HandleMouse(516, 140, 90, 0, 0));
    EXPECT_TRUE(m_menu->IsVisible());
    EXPECT_TRUE(m_menu->m_bFocus);
    EXPECT_EQ(m_menu->m_x, 140);
    EXPECT_EQ(m_menu->m_y, 90);
    EXPECT_EQ(g_nSelectedPartyMember, 3);
    // Each button sits below the one before it: the first at 4, the second at 4 + 18 = 22 and the
    // third at 22 + 22 = 44.
    const int tops[3] = {4, 22, 44};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(m_buttons[i]->GetVisible()) << i;
        EXPECT_EQ(m_buttons[i]->m_x, 2) << i;
        EXPECT_EQ(m_buttons[i]->m_y, tops[i]) << i;
        EXPECT_EQ(m_buttons[i]->m_nState, 0) << "the leader keeps every button";
    }
    EXPECT_TRUE(m_menu->FindControl(50408)->GetVisible());

    // Pressed at another point, yet the menu closes instead of moving there. The selection and the
    // buttons are cleared with it.
    row->HandleMouse(516, 10, 10, 0, 0);
    EXPECT_FALSE(m_menu->IsVisible());
    EXPECT_EQ(g_nSelectedPartyMember, -1);
    EXPECT_FALSE(m_buttons[0]->GetVisible());

    // Another member's menu: entrust and kick drawn disabled.
    g_PartyTable.m_aEntries[0].nIndex = 501;
    // Player 500 is now second, and the leader is whoever is in the first entry, so the local
    // player loses the leader's buttons.
    g_PartyTable.m_aEntries[1].nIndex = 500;
    Add(m_panel, 38011)->HandleMouse(516, 0, 0, 0, 0);
    // This is the row counted from one, not the index of the entry: the row shows entry 0 here.
    EXPECT_EQ(g_nSelectedPartyMember, 1);
    EXPECT_EQ(m_buttons[0]->m_nState, 4);
    EXPECT_EQ(m_buttons[1]->m_nState, 4);
    EXPECT_EQ(m_buttons[2]->m_nState, 0);
}

TEST_F(PartyPanel, NoMenuWithoutAValidFirstEntry) {
    // The menu needs a party whose first entry is taken, although the row pressed still has a
    // member.
    g_PartyTable.m_aEntries[0].nIndex = -1;
    Add(m_panel, 38021)->HandleMouse(516, 0, 0, 0, 0);
    EXPECT_FALSE(m_menu->IsVisible());
    EXPECT_EQ(g_nSelectedPartyMember, -1);
    // A row's id ends in 1, and 38061 would be a sixth row where there are five.
    EXPECT_FALSE(PartyRowId(38012));
    EXPECT_FALSE(PartyRowId(38061));
}

TEST_F(PartyPanel, AHeldPotionGoesOnTheRowsMemberAndARightPressTakesItOff) {
    CGUIStatic* slot = Add(m_panel, 38025);  // row 1: entry 2
    EXPECT_FALSE(slot->HandleMouse(513, 0, 0, 0, 0));
    EXPECT_EQ(g_PartyTable.m_aEntries[2].nItemSlot, -1) << "nothing held, nothing stored";

    g_HeldItem.Set(8800010, 3, 17);
    slot->HandleMouse(513, 0, 0, 0, 0);
    // The entry stores where the item is, page 3 and slot 17, rather than the item itself.
    EXPECT_EQ(g_PartyTable.m_aEntries[2].nItemPage, 3);
    EXPECT_EQ(g_PartyTable.m_aEntries[2].nItemSlot, 17);
    EXPECT_LT(g_HeldItem.nItemID, 1) << "the drag ends";

    // None of these is stored, as the row's entry is free. They differ in the drag: the first two
    // end it, while the potion 8800020 stays held.
    struct Case {
        int32_t id;
        int page;
        bool cancels;
    } const cases[] = {{8840102, 3, true}, {8410000, 1, true}, {8800020, 3, false}};
    CGUIStatic* empty = Add(m_panel, 38035);  // row 2: entry 3, which is free
    for (const Case& c : cases) {
        g_HeldItem.Set(c.id, static_cast<uint8_t>(c.page), 5);
        empty->HandleMouse(513, 0, 0, 0, 0);
        EXPECT_EQ(g_HeldItem.nItemID < 1, c.cancels) << c.id;
    }
    // Compares addresses to leave out the entry that was filled on purpose, so a potion stored in
    // a wrong row would be found.
    for (const PartyEntry& e : g_PartyTable.m_aEntries)
        if (&e != &g_PartyTable.m_aEntries[2]) EXPECT_EQ(e.nItemSlot, -1);

    slot->HandleMouse(516, 0, 0, 0, 0);
    EXPECT_EQ(g_PartyTable.m_aEntries[2].nItemSlot, -1);
}

}  // namespace
