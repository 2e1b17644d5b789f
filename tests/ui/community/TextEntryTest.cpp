// The naming, shout, item letter and stat-point dialogs clicked with the mouse, with the requests
// read at the loopback field server.
#include "CommunityPagesSession.h"

#include <cstring>

#include "core/WordFilter.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketSeq.h"
#include "support/ScopedTextTables.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseState.h"
#include "ui/events/community/TextEntry.h"

namespace {

using fixture::Bytes;

// Types into the naming, shout, item letter and stat-point dialogs, presses their buttons and
// compares the packets at the field server with expected bytes. A dialog depends on what the
// item's use left behind: the remembered item id and cell, the use page, or a slot kept in the
// dialog's m_nUserValue. Tests write those values directly instead of using an item, and they must
// do so before the press. Reset clears the item state, the notices, the filter words and the
// inventory around a test.
class TextEntry : public fixture::CommunityPagesSession {
protected:
    void SetUp() override {
        CommunityPagesSession::SetUp();
        // The naming dialog of the shared interface, in the manager's list for the test.
        naming = MakeDialog(18600, 300, 200, 400, 400);
        // Clicks on this dialog reach the game's handler only through the callback, as the test
        // makes the dialog itself.
        naming->SetCallback(OnGUIEvent);
        naming->SetVisible(false);
        Reset();
    }
    void TearDown() override {
        Reset();
        CommunityPagesSession::TearDown();
    }
    static void Reset() {
        ResetItemUseState();
        g_nUsePage = -1;
        g_nShoutWait = 0;
        g_SystemMsg = CSystemMsg();
        ClearFilterWords();
        for (auto& page : g_MyInfoState.m_aInven)
            for (auto& slot : page) slot = {};
    }
    static CGUIDialog& Found(int id) {
        CGUIDialog* d = FindGameDialog(id);
        EXPECT_NE(d, nullptr) << id;
        // A GoogleTest ASSERT cannot be used in a function that returns a value, so a missing
        // dialog is recorded as a failure and the message box is returned to keep the reference
        // valid.
        return d ? *d : g_MessageBoxDialog;
    }
    // The OK of the naming item's question (the box itself is the message box tests' own).
    static void AnswerNaming(int id) { OnGUIEvent(EVENT_BUTTON_CLICKED, id, nullptr); }
    // The naming dialog's OK button keeps its value from construction.
    void PressNamingOk() {
        CGUIButton* ok = Place(Found(18600), 18603, 10, 70);
        // This leaves only the helper, not the test that called it.
        ASSERT_NE(ok, nullptr);
        ok->m_nKeptValue = 18605;
        ClickOn(ok);
    }
    CGUIDialog* naming = nullptr;
    fixture::ScopedTextTables texts{{{1022022, "Too short."},
                                     {1043030, "Filtered."},
                                     {1140078, "Write a text."},
                                     {1010117, "Numbers only."}},
                                    {}};
};

TEST_F(TextEntry, ANamingOfThreeBytesIsTooShortAndAMissingItemGoesWithSlotMinusOne) {
    Edit(Found(18600), 18602);
    // Reset emptied the inventory, so the search for item A finds nothing and the dialog keeps -1,
    // yet it still opens.
    AnswerNaming(18518);
    ASSERT_EQ(FindGameDialog(18600), naming);
    EXPECT_TRUE(naming->IsVisible());
    EXPECT_EQ(naming->m_nUserValue, -1) << "item A is not on page 5";
    Type(Found(18600), 18602, u"abc");
    PressNamingOk();
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Too short.");
    fixture::ResetMessageBox();
    Type(Found(18600), 18602, u"Fluffy");
    PressNamingOk();
    const auto sent = FieldSent(257, 1);
    // A single packet shows that the three-byte name was not sent.
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Header(257, 36, 0);
    expected.resize(36, 0);
    std::memcpy(expected.data() + 12, "Fluffy", 6);
    Put32(expected, 32, -1);
    EXPECT_EQ(sent[0], expected);
}

TEST_F(TextEntry, TheNamingItemsLastSlotOnPageFiveIsKept) {
    // Page five is index 4. With the item in slots 1 and 3 the later match wins, so the dialog
    // keeps 3.
    g_MyInfoState.m_aInven[4][1].nItemID = NAMING_ITEM_B;
    g_MyInfoState.m_aInven[4][3].nItemID = NAMING_ITEM_B;
    Edit(Found(18600), 18602);
    AnswerNaming(18520);
    EXPECT_EQ(Found(18600).m_nUserValue, 3);
}

TEST_F(TextEntry, AFilteredShoutIsRefusedAndKeepsItsText) {
    SetChatFilterWord(0, "darn");
    BuildChatFilterList();
    // What a use of the item left: its id and, on the window, its cell.
    g_ItemUseRemembered.nItemID = 8842002;
    CGUIDialog& shout = g_Dialog24301;
    shout.m_nUserValue = 6;
    Type(shout, 24304, u"oh darn");
    Press(shout, 24302);
    const int line = NoticeSlot(u"Filtered.");
    ASSERT_GE(line, 0);
    EXPECT_EQ(g_SystemMsg.m_anRed[line], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[line], 0);
    EXPECT_EQ(Typed(shout, 24304), u"oh darn");

    Type(shout, 24304, u"hello all");
    Press(shout, 24302);
    const auto sent = FieldSent(378, 1);
    ASSERT_EQ(sent.size(), 1u) << "only the clean shout went";
    // The 216 bytes are the 12-byte header, the cell at 12, a 200-byte text field from 13, and
    // three more bytes, of which the first two are 255.
    Bytes expected = Header(378, 216, 0);
    expected.resize(216, 0);
    expected[12] = 6;
    std::memcpy(expected.data() + 13, "hello all", 9);
    expected[213] = expected[214] = 255;
    EXPECT_EQ(sent[0], expected);
    EXPECT_FALSE(shout.IsVisible());
    // A sent shout clears the kept cell and the text, whereas the refused one above left the text
    // in place.
    EXPECT_EQ(shout.m_nUserValue, 0);
    EXPECT_EQ(Typed(shout, 24304), u"");
}

TEST_F(TextEntry, AnItemOtherThanAShoutItemSendsNothing) {
    g_ItemUseRemembered.nItemID = 8842099;
    Type(g_Dialog24301, 24304, u"hello");
    Press(g_Dialog24301, 24302);
    // A shout item afterwards: its request is the first of either id.
    g_ItemUseRemembered.nItemID = 8842001;
    // The text typed before is still there, so the remembered item id is all that changed between
    // the two presses.
    Press(g_Dialog24301, 24302);
    const auto sent = FieldSent(250, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(SentOf(378).empty());
}

TEST_F(TextEntry, TheItemLetterNeedsATextAndSendsItsFieldsWithTheSequence) {
    CGUIDialog& letter = Found(24201);
    // The letter item is the one last used: page 3, cell 4.
    g_nUsePage = 3;
    g_ItemUseRemembered.nCell = 4;
    Type(letter, 24205, u"Hi", 20);
    Type(letter, 24204, u"", 60);
    Press(letter, 24202, 10, 100);
    EXPECT_EQ(fixture::MessageBoxText(), u"Write a text.");
    fixture::ResetMessageBox();
    Type(letter, 24204, u"it's \"done\"", 60);
    // The expected header needs the counter as it was before the press.
    const uint32_t seq = g_PacketSeq;
    Press(letter, 24202, 10, 100);
    const auto sent = FieldSent(220, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Header(220, 880, seq);
    // Page and cell take one byte each at 12 and 13, the title 64 bytes from 14 and the text 800
    // from 78. The last two bytes stay zero.
    expected.resize(880, 0);
    expected[12] = 3;
    expected[13] = 4;
    std::memcpy(expected.data() + 14, "Hi", 2);
    // Single and double quotes both become underscores, one for one, so the text keeps its length
    // of 11 bytes.
    std::memcpy(expected.data() + 78, "it_s _done_", 11);
    EXPECT_EQ(sent[0], expected);
    // The remembered cell is dropped after the send, so the same item is not taken for a second
    // letter.
    EXPECT_EQ(g_ItemUseRemembered.nCell, -1);
    EXPECT_FALSE(letter.IsVisible());
}

TEST_F(TextEntry, TheLetterFieldsKeepTheirTerminatorsAndTheBodyIsNotCutAtTwoHundredFiftySix) {
    const auto title = LetterTitleField(std::u16string(100, u'x'));
    // The fields hold 64, 800 and 200 bytes, and the last is kept for the terminator: 100
    // characters are cut to 63, 900 to 799 and 300 to 199.
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(title.data())), 63u);
    const auto body = LetterTextField(std::u16string(900, u'y'));
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(body.data())), 799u);
    const auto shout = ShoutField(std::u16string(300, u'z'));
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(shout.data())), 199u);
}

TEST_F(TextEntry, AStatBoxWithALetterIsRefused) {
    CGUIDialog& stats = Found(24321);
    // The third box, id 24329, holds the letter. It alone is retyped later, at the same y of 60,
    // and then the question box opens.
    const char16_t* typed[4] = {u"1", u"2", u"3a", u"4"};
    for (int i = 0; i < 4; ++i) Type(stats, 24327 + i, typed[i], 20 + 20 * i);
    Press(stats, 24332, 10, 200);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Numbers only.");
    fixture::ResetMessageBox();
    Type(stats, 24329, u"3", 60);
    Press(stats, 24332, 10, 200);
    EXPECT_TRUE(fixture::MessageBoxShows(24334));
}

}  // namespace
