// The messenger's shortcuts: the party invitation prompt refused to a member who does not
// lead and the invitation by name (own name refused), the block prompt refused with both
// lists full, and letters written to the name picked on the minimap or in the friend menu.
#include "MessengerActionsSession.h"
#include "core/CharacterName.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "ui/events/community/LetterButtons.h"
#include "ui/handlers/messenger/MessengerShortcuts.h"

namespace {

using fixture::Bytes;

// Checks the shortcuts that open a name prompt or start a letter from another window. The prompt,
// its text, edit box and two buttons are built in SetUp, and the handlers fill, show or hide them.
// Invitations are checked at the field connection, letters by the name left on the stage and the
// emptied draft. The player's name and index are globals, so they are saved in SetUp and put back
// in TearDown.
class MessengerShortcuts : public fixture::MessengerActionsSession {
protected:
    void SetUp() override {
        MessengerActionsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        prompt = Window(71543, 100, 100, 200, 100);
        // Starts hidden, so a visible prompt later proves that a handler opened it.
        prompt->SetVisible(false);
        StaticOf(prompt, 71334, u"");
        Box(prompt, 71335, u"", 10, 30);
        invite = ButtonOf(prompt, 71332, 10, 60);
        party = ButtonOf(prompt, 29515, 60, 60);
        m_savedName = GetCharacterName();
        SetCharacterName(u"Alder");
        m_savedIndex = g_nMyPlayerIndex;
    }
    void TearDown() override {
        SetCharacterName(m_savedName);
        g_nMyPlayerIndex = m_savedIndex;
        MessengerActionsSession::TearDown();
    }
    CGUIDialog* prompt = nullptr;
    CGUIButton *invite = nullptr, *party = nullptr;
    std::u16string m_savedName;
    // Starts at -1 and gets its real value at the end of SetUp, ready for TearDown to write back.
    int m_savedIndex = -1;
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1050047, 1050048, 1050044, 1090128, 1044057}), {}};
};

TEST_F(MessengerShortcuts, AMemberWhoDoesNotLeadCannotOpenTheInvitationPrompt) {
    g_nMyPlayerIndex = 11;
    PartyTable::SetInParty(true);
    // The first entry of the party table is the leader. With the player's index at 11 and 20 in
    // that entry, the player is a member who does not lead.
    g_PartyTable.m_aEntries[0].nIndex = 20;
    ClickOn(ButtonOf(window, 71339, 10, 300));
    EXPECT_TRUE(NoticeShown(1050047));
    EXPECT_FALSE(prompt->IsVisible());

    // Only the party flag changes; entry 0 still holds 20, so it is the flag that lets the prompt
    // open.
    PartyTable::SetInParty(false);
    OnPartyInviteAsk();
    ASSERT_TRUE(prompt->IsVisible()) << "a player without a party can";
    EXPECT_EQ(prompt->m_x, GetScreenWidth() / 2);
    EXPECT_EQ(prompt->m_y, GetScreenWidth() / 2) << "both from the screen width, as it always was";
    EXPECT_EQ(std::u16string(prompt->GetStatic(71334)->GetText()), fixture::NumberedText(1050048));
    // The prompt carries two confirm buttons, and the handler that opens it picks one: here the
    // party button is shown and the other hidden.
    EXPECT_FALSE(invite->GetVisible());
    EXPECT_TRUE(party->GetVisible());
}

TEST_F(MessengerShortcuts, TheInvitationByNameRefusesTheOwnNameAndSendsAnyOther) {
    OnPartyInviteAsk();
    prompt->GetIMEEditBox(71335)->SetText(u"Alder");
    ClickOn(party);
    EXPECT_TRUE(BoxSays(31102, 1050044));
    // The refusal happens before anything is sent, so no message 155 may have arrived.
    EXPECT_TRUE(SentIds(155).empty());
    prompt->GetIMEEditBox(71335)->SetText(u"Brisk");
    OnPartyInviteByName();
    const std::vector<Bytes> sent = SentIds(155);
    ASSERT_EQ(sent.size(), 1u);
    // A 12-byte header and a 24-byte body.
    ASSERT_EQ(sent[0].size(), 36u);
    Bytes body(sent[0].begin() + 12, sent[0].end());
    Bytes want(24, 0);
    // The body begins with -1 in its first four bytes, and the name fills the 20 after them,
    // padded with zeros. The whole body is compared, so stray bytes after Brisk would fail.
    Put32(want, 0, -1);
    std::memcpy(want.data() + 4, "Brisk", 5);
    EXPECT_EQ(body, want);
    EXPECT_FALSE(prompt->IsVisible());
}

TEST_F(MessengerShortcuts, TheBlockPromptIsRefusedWithBothListsFull) {
    CGUIDialog* blockPrompt = Window(71418, 100, 250, 200, 100);
    blockPrompt->SetVisible(false);
    StaticOf(blockPrompt, 71422, u"");
    Box(blockPrompt, 71420, u"", 10, 30);
    // Hidden on purpose, so that the last check shows the handler made it visible.
    ButtonOf(blockPrompt, 71421, 10, 60)->SetVisible(false);
    CGUIListControl* a = ListOf(window, 71416, 1, false);
    CGUIListControl* b = ListOf(window, 71423, 1, false);
    // Each pass adds a row to both lists, ending at ten in each.
    for (int i = 0; i < 10; ++i) AddRow(a, {u"a"}), AddRow(b, {u"b"});
    OnBlockNameAsk();
    EXPECT_TRUE(BoxSays(31102, 1090128));
    EXPECT_FALSE(blockPrompt->IsVisible());
    // One free place in one list is enough: the other still holds ten, and the prompt must open.
    b->RemoveItem(0);
    g_MessageBoxDialog.SetVisible(false);
    OnBlockNameAsk();
    ASSERT_TRUE(blockPrompt->IsVisible());
    EXPECT_EQ(std::u16string(blockPrompt->GetStatic(71422)->GetText()), fixture::NumberedText(1044057));
    EXPECT_TRUE(blockPrompt->FindControl(71421)->GetVisible());
}

TEST_F(MessengerShortcuts, ALetterFromTheMinimapCarriesTheSelectedNameAndClearsTheSelection) {
    CGUIDialog* names = Window(28013, 300, 300, 200, 100);
    CGUIListControl* list = ListOf(names, 28014, 2, true, 0, 0, 200, 80);
    AddRow(list, {u"Brisk"});
    AddRow(list, {u"Corvin"});
    // The name comes from this stored row, not from the list's own selection: row 1 is Corvin.
    g_MyStage.m_sPopupRow = 1;
    CGUIDialog* popup = Window(28019, 0, 300, 100, 60);
    // Leftover text that opening a new letter has to clear.
    std::memcpy(g_LetterBuffers.szText, "draft", 5);
    ClickOn(ButtonOf(popup, 28022, 10, 10));
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(g_MyStage.m_strTakenName, u"Corvin");
    // Reset to -1 because 0 is a valid row and would still point at Brisk.
    EXPECT_EQ(g_MyStage.m_sPopupRow, -1);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(g_LetterBuffers.szText[0], '\0');
}

TEST_F(MessengerShortcuts, ALetterFromTheFriendMenuCarriesTheFriendsName) {
    CGUIListControl* friends = ListOf(window, 71312, 2, true);
    // The friend's name is in column 1, unlike the minimap list, where it is in column 0.
    AddRow(friends, {u"1", u"Dalia"});
    g_MyStage.m_sMarkedRow = 0;
    CGUIDialog* menu = Window(71322, 320, 0, 100, 100);
    // One character is enough, as the check below reads only the first.
    std::memcpy(g_LetterBuffers.szRecipient, "x", 1);
    ClickOn(ButtonOf(menu, 71324, 10, 10));
    EXPECT_FALSE(menu->IsVisible());
    // This path leaves the name in m_strSearchName, while the minimap's letter uses
    // m_strTakenName.
    EXPECT_EQ(g_MyStage.m_strSearchName, u"Dalia");
    EXPECT_EQ(g_LetterBuffers.szRecipient[0], '\0');
}

}  // namespace
