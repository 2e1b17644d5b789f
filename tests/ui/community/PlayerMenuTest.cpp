// The name change, the text-message item, the jewel event window and the context menu's guild
// question, clicked with the mouse, with the requests read at the loopback servers.
#include "CommunityPagesSession.h"

#include <cstring>
#include <memory>

#include "core/MapNumbers.h"
#include "core/ItemRef.h"
#include "core/WordFilter.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIInvenListBox.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/MessengerCommunity.h"
#include "stage/PickedPlayer.h"
#include "support/SampleInventory.h"
#include "support/ScopedTextTables.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseState.h"
#include "ui/events/community/PlayerMenu.h"

namespace {

using fixture::Bytes;

// Checks four player dialogs by typing and clicking in them, then comparing the bytes that reach
// the loopback servers with records built by hand. The dialogs take their input from globals such
// as the name check state, the inventory, the money and the picked player, so Reset clears these
// before and after a test. Refusals are read from the message box or from the system message
// lines. Field server packets have a 12-byte header before their data, while messenger records
// start with a two-byte id and go straight on to their fields.
class PlayerMenu : public fixture::CommunityPagesSession {
protected:
    void SetUp() override {
        CommunityPagesSession::SetUp();
        Reset();
    }
    void TearDown() override {
        // The inventory window goes first, while the session it was opened in still stands.
        m_inv.reset();
        Reset();
        CommunityPagesSession::TearDown();
    }
    static void Reset() {
        // The name check state is -1 with no check made, -2 while an answer is awaited and 0 once
        // the name is free.
        g_nNameCheckState = -1;
        g_szCheckedNewName[0] = 0;
        ResetItemUseState();
        g_HeldItem.Reset();
        g_nUsePage = -1;
        g_MyInfoState.ClearItemLists();
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_i64Money = 0;
        g_PickedPlayer.Clear();
        g_bGuildInfoRequested = 0;
        g_SystemMsg = CSystemMsg();
        ClearFilterWords();
    }
    // The name change dialog with its two names typed.
    void TypeNames(const std::u16string& first, const std::u16string& again) {
        Type(g_Dialog36018, 36019, first, 30);
        Type(g_Dialog36018, 36021, again, 150);
    }
    // A right click on a text-message item in a cell of the fourth inventory page, the window
    // of that page open at the left, clear of the message window.
    void UseMessageItem(int cell) {
        // The window is made on first use and kept, so a second call in the same test only selects
        // the tab and fills another cell.
        if (!m_inv) m_inv = std::make_unique<fixture::ScopedInventoryWindow>(11000, 0, 40);
        m_inv->SelectTab(3);
        // The player state as its records left it: loaded, the item in that cell.
        g_MyInfoState.m_bLoaded = true;
        // The cell is emptied before its id and count are set, so no other field keeps a value
        // from an earlier item.
        g_MyInfoState.m_aInven[3][cell] = _ITEM_INFO{};
        g_MyInfoState.m_aInven[3][cell].nItemID = 8960001;
        g_MyInfoState.m_aInven[3][cell].sCount = 1;
        CGUIInvenListBox* g = m_inv->Grid();
        // Cells are 37 pixels apart and 18 is about half of that, so the click lands mid-cell.
        // Column 1 of row 0, for example, is hit 55 pixels right of the grid's corner and 18 below
        // it.
        const int x = g->m_rcBoundingBox.left + (cell % g->m_nColumns) * 37 + 18;
        const int y = g->m_rcBoundingBox.top + (cell / g->m_nColumns) * 37 + 18;
        g->HandleMouse(516, x, y, 0, 0);
    }
    std::unique_ptr<fixture::ScopedInventoryWindow> m_inv;
    static Bytes NameRecord(uint16_t id, uint16_t size, const char* name) {
        // The record is zero-filled to its full size and the name is copied without a terminator,
        // so the zeros after it end the string. With a size of 32 the name has the 20 bytes from
        // offset 12.
        Bytes b = Header(id, size, 0);
        b.resize(size, 0);
        std::memcpy(b.data() + 12, name, std::strlen(name));
        return b;
    }
    fixture::ScopedTextTables texts{{{1010215, "A check is pending."},
                                     {1074170, "Check the name first."},
                                     {1010128, "The names differ."},
                                     {1010147, "Too long."},
                                     {1071016, "Not enough money."},
                                     {1051069, "No guild."},
                                     {1043030, "Filtered."},
                                     {1051064, "Type a guild name."},
                                     {1051099, "No such guild."},
                                     {1051086, "Already related."},
                                     {1010047, "Choose a relation."}},
                                    {}};
};

TEST_F(PlayerMenu, TheNameCheckGoesOnceAndRefusesWhileItWaits) {
    TypeNames(u"Newname", u"");
    Press(g_Dialog36018, 36020, 180, 105);
    // The first click moves the state to -2, and that value makes the second click show the box
    // instead of sending. One packet in total proves it.
    EXPECT_EQ(g_nNameCheckState, -2);
    Press(g_Dialog36018, 36020, 180, 105);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"A check is pending.");
    const auto sent = FieldSent(353, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], NameRecord(353, 32, "Newname"));
}

TEST_F(PlayerMenu, ConfirmingBeforeAGoodCheckIsRefusedEvenWithMatchingNames) {
    TypeNames(u"Newname", u"Newname");
    g_nNameCheckState = -1;
    std::u16string name = u"Newname";
    // The stored checked name is made equal to the typed one, so the state of -1 is the only
    // ground left for the refusal.
    std::copy(name.begin(), name.end(), g_szCheckedNewName);
    g_szCheckedNewName[name.size()] = 0;
    Press(g_Dialog36018, 36022, 85, 180);
    EXPECT_EQ(fixture::MessageBoxText(), u"Check the name first.");
    fixture::ResetMessageBox();
    TypeNames(u"Newname", u"Othername");
    // The check now counts as passed and the first box still matches the stored name, which leaves
    // the second box as the only difference.
    g_nNameCheckState = 0;
    Press(g_Dialog36018, 36022, 85, 180);
    EXPECT_EQ(fixture::MessageBoxText(), u"The names differ.");
}

TEST_F(PlayerMenu, TheCheckThenTheApplySendTheNameAndTheItemSlot) {
    TypeNames(u"Newname", u"Newname");
    Press(g_Dialog36018, 36020, 180, 105);
    ASSERT_EQ(FieldSent(353, 1).size(), 1u);
    g_nNameCheckState = 0;  // the server's answer: the name is free
    Press(g_Dialog36018, 36022, 85, 180);
    ASSERT_TRUE(fixture::MessageBoxShows(36024));
    // Must be set after the box opens and before its button is clicked, because the apply request
    // takes the slot from here.
    g_MessageBoxDialog.m_nUserValue = 7;  // the name-change item's slot the first question kept
    ClickOn(BoxButton(36025));
    const auto sent = FieldSent(356, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The apply record is four bytes longer than the check: the name keeps offsets 12 to 31 and
    // the slot follows as 32 bits at offset 32.
    Bytes expected = NameRecord(356, 36, "Newname");
    Put32(expected, 32, 7);
    EXPECT_EQ(sent[0], expected);
    // Applying uses up the check, so another change has to start with a new one.
    EXPECT_EQ(g_nNameCheckState, -1);
    EXPECT_EQ(g_szCheckedNewName[0], 0);
    EXPECT_FALSE(g_Dialog36018.IsVisible());
    EXPECT_TRUE(fixture::MessageBoxShows(36029));
}

TEST_F(PlayerMenu, TheItemMessageTakesThirtyOneCharactersAndRefusesThirtyTwo) {
    UseMessageItem(5);
    ASSERT_TRUE(g_Dialog30012.IsVisible()) << "the item's use opens the window";
    Type(g_Dialog30012, 30015, std::u16string(32, u'b'));
    Press(g_Dialog30012, 30013, 142, 74);
    const int line = NoticeSlot(u"Too long.");
    // The slot is an index into the colour arrays, so a missing notice has to stop the test here.
    ASSERT_GE(line, 0);
    EXPECT_EQ(g_SystemMsg.m_anRed[line], 250);
    EXPECT_EQ(g_SystemMsg.m_anGreen[line], 50);
    EXPECT_TRUE(g_Dialog30012.IsVisible()) << "a refusal keeps the dialog";

    Type(g_Dialog30012, 30015, std::u16string(31, u'a'));
    Press(g_Dialog30012, 30013, 142, 74);
    const auto sent = FieldSent(543, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The 44 bytes are the 12-byte header, 30 bytes of text and the cell, 5, as 16 bits at offset
    // 42.
    Bytes expected = Header(543, 44, 0);
    expected.resize(44, 0);
    // The 30-byte field keeps its terminator: 29 of the 31 characters go.
    std::memset(expected.data() + 12, 'a', 29);
    Put16(expected, 42, 5);
    EXPECT_EQ(sent[0], expected);
    EXPECT_FALSE(g_Dialog30012.IsVisible());
}

TEST_F(PlayerMenu, AFilteredOrEmptyItemMessageIsNotSent) {
    // Setting the word is followed by building the list, and the test does both before it types.
    SetChatFilterWord(0, "darn");
    BuildChatFilterList();
    Type(g_Dialog30012, 30015, u"oh darn");
    Press(g_Dialog30012, 30013, 142, 74);
    const int line = NoticeSlot(u"Filtered.");
    ASSERT_GE(line, 0);
    EXPECT_EQ(g_SystemMsg.m_anRed[line], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[line], 0);
    Type(g_Dialog30012, 30015, u"");
    Press(g_Dialog30012, 30013, 142, 74);
    // The empty text is refused with the message box, unlike the filtered one, which gives a red
    // system line.
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    fixture::ResetMessageBox();
    // The cancel sends the empty message with the slot of the item used last: only it arrives.
    g_Dialog30012.SetVisible(false);
    UseMessageItem(3);
    ASSERT_TRUE(g_Dialog30012.IsVisible());
    Press(g_Dialog30012, 30014, 184, 74);
    const auto sent = FieldSent(543, 1);
    // One packet for the whole test shows that the filtered and the empty attempts sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Header(543, 44, 0);
    expected.resize(44, 0);
    Put16(expected, 42, 3);
    EXPECT_EQ(sent[0], expected);
}

TEST_F(PlayerMenu, TheJewelExchangeNeedsAHundredAndOneMillion) {
    // One below the limit of 101,000,000; the second press has exactly the limit and goes through,
    // so the comparison includes it.
    g_MyInfoState.m_i64Money = 100999999;
    Press(g_Dialog35200, 35204, 47, 278);
    EXPECT_EQ(fixture::MessageBoxText(), u"Not enough money.");
    fixture::ResetMessageBox();
    g_MyInfoState.m_i64Money = 101000000;
    Press(g_Dialog35200, 35204, 47, 278);
    const auto sent = FieldSent(312, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Header(312, 16, 0);
    expected.resize(16, 0);
    Put32(expected, 12, 1);
    EXPECT_EQ(sent[0], expected);
}

TEST_F(PlayerMenu, TheGuildQuestionNamesThePickedPlayer) {
    g_nTheme = 1;
    Press(g_Dialog36000, 36008, 110, 159);
    EXPECT_FALSE(fixture::MessageBoxShown()) << "no picked player: nothing";
    g_PickedPlayer.bValid = true;
    std::memcpy(g_PickedPlayer.szName, u"Bram", 8);
    // A guild id of -1 marks a player without a guild, which is refused before anything is sent.
    g_PickedPlayer.nGuildId = -1;
    Press(g_Dialog36000, 36008, 110, 159);
    EXPECT_EQ(fixture::MessageBoxText(), u"No guild.");
    fixture::ResetMessageBox();
    g_PickedPlayer.nGuildId = 12;
    Press(g_Dialog36000, 36008, 110, 159);
    const auto sent = MessengerSent(3114, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The 22 bytes are the id in the first two and 20 for the player's name, padded with zeros.
    Bytes expected(22, 0);
    Put16(expected, 0, 3114);
    std::memcpy(expected.data() + 2, "Bram", 4);
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(g_bGuildInfoRequested, 1);
    // Reset does not touch the theme, so the test puts it back itself.
    g_nTheme = 0;
}

TEST_F(PlayerMenu, ARelationGoesOnlyToAListedGuildNotYetRelatedWithAChoice) {
    MessengerCommunityData& data = g_MessengerServer.Community();
    GuildDirEntry& listed = data.m_GuildDirectory[0];
    GuildDirEntry& related = data.m_GuildDirectory[1];
    GuildDirEntry& empty = data.m_GuildDirectory[2];
    listed = related = empty = GuildDirEntry{};
    listed.nId = 41;
    std::memcpy(listed.szName, "Ravens", 6);
    related.nId = 42;
    std::memcpy(related.szName, "Owls", 4);
    // This entry has a name but the id -1, so the search must skip it although the text matches.
    empty.nId = -1;
    std::memcpy(empty.szName, "Ghosts", 6);
    // The relation list holds guild ids, so 42 here is what makes Owls already related.
    data.m_RelationLists[1][3] = 42;
    CGUICheckBox* first = g_Dialog37579.GetCheckBox(37582);
    CGUICheckBox* second = g_Dialog37579.GetCheckBox(37583);
    ASSERT_TRUE(first && second);
    first->SetChecked(false);
    second->SetChecked(false);
    // The rows run with both boxes unchecked, so they also fix the order of the checks: the name,
    // the directory, the existing relation and last the choice. The lower-case owls and ravens
    // still find Owls and Ravens, so case is ignored.
    const struct {
        std::u16string name;
        const char16_t* refusal;
    } refused[] = {{u"", u"Type a guild name."},
                   {u"Ghosts", u"No such guild."},
                   {u"Crows", u"No such guild."},
                   {u"owls", u"Already related."},
                   {u"ravens", u"Choose a relation."}};
    for (const auto& c : refused) {
        Type(g_Dialog37579, 37581, c.name, 78);
        Press(g_Dialog37579, 37580, 108, 77);
        EXPECT_TRUE(fixture::MessageBoxShows(31102)) << std::string(c.name.begin(), c.name.end());
        EXPECT_EQ(fixture::MessageBoxText(), c.refusal) << std::string(c.name.begin(), c.name.end());
        fixture::ResetMessageBox();
    }
    // The edit still holds ravens from the last row, so the check mark is the only thing that
    // changes between refusal and sending.
    second->SetChecked(true);
    Press(g_Dialog37579, 37580, 108, 77);
    const auto sent = MessengerSent(3158, 1);
    ASSERT_EQ(sent.size(), 1u) << "only the listed guild with a choice was proposed";
    Bytes expected(28, 0);
    Put16(expected, 0, 3158);
    // The name goes out as typed, in lower case, not as the directory spells it. The 1 at offset
    // 24 stands for the second box.
    std::memcpy(expected.data() + 2, "ravens", 6);
    Put32(expected, 24, 1);
    EXPECT_EQ(sent[0], expected);
    // The community data belongs to the global messenger server and Reset leaves it alone, so the
    // entries are freed here with the id -1.
    data.m_RelationLists[1][3] = -1;
    listed = related = empty = GuildDirEntry{};
    listed.nId = related.nId = empty.nId = -1;
}

}  // namespace
