// The guild window's pages and pop-ups, clicked with the mouse on the built dialogs, with the
// messenger requests read at the loopback messenger server; and the notice and chat fields.
#include "CommunityPagesSession.h"

#include <array>
#include <cstring>

#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "scenes/MyCharSelect.h"
#include "support/SampleMessenger.h"
#include "support/ScopedCodePage.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/community/GuildPages.h"
#include "ui/events/community/TextEntryFields.h"

namespace {

using fixture::Bytes;

// Clicks the buttons of the guild dialogs with the mouse and compares the bytes that reach the
// loopback messenger with records put together by hand. The player's grade, the guild values and
// the notice store are globals, so each test writes the ones it depends on before it clicks, and
// the fixture puts its own set back before and after. A refused click is shown either by its
// message text or by a later allowed request of the same number: if one request arrived, the
// earlier clicks sent none. The closing test needs no window or messenger and calls the text field
// functions directly.
class GuildPages : public fixture::CommunityPagesSession {
protected:
    void SetUp() override {
        CommunityPagesSession::SetUp();
        // Runs after the base set-up, so these values stand whatever the base has written to the
        // same globals.
        Reset();
    }
    void TearDown() override {
        // The globals outlive the test, so they are put back here as well; otherwise a grade or
        // guild id set here would reach the next fixture in the same program.
        Reset();
        CommunityPagesSession::TearDown();
    }
    // Covers the globals shared by several tests. The player's name and the notice store are not
    // among them: the chat test clears the name itself, and the notice tests write the entries
    // they read.
    static void Reset() {
        g_nMemberGrade = 0;
        g_GuildValues.nGuildId = g_GuildValues.nAllianceId = -1;
        g_GuildValues.nRole = 0;
        g_nGuildPage = -1;
        g_MyInfoState.m_nGuildWarState = 0;
        g_nCastleWarState = 0;
        g_MyCharSelect.SetChannelIndex(0);
    }
    // The notice store as the messenger keeps it: opcode, then five texts of 256 bytes.
    static void StoreNotice(int index, const char* text) {
        // Text number index starts at byte 2 + 256 * index, so index 3 starts at 770. All 256
        // bytes are zeroed first: this removes the tail of a longer old text and supplies the
        // terminator, which the copy by strlen leaves out. The index must be 0 to 4 and the text
        // at most 255 bytes, as nothing here checks either.
        uint8_t* store = g_MessengerServer.Community().m_GuildNotice;
        std::memset(store + 2 + 256 * index, 0, 256);
        std::memcpy(store + 2 + 256 * index, text, std::strlen(text));
    }
    // The castle record (3502), which the messenger sends on channel index 5, with its state.
    void CastleStateArrives(int32_t state) {
        fixture::PeerBytes record = fixture::MessengerRecord(3502, 16);
        // The state is a 32-bit value at byte 8 of the 16-byte record.
        std::memcpy(record.data() + 8, &state, 4);
        ASSERT_TRUE(messenger.SendRecord(record));
        // Waits for the global to take the value, so the record counts as handled only if the
        // state differs from the one before. The callers' order 2, 5, 1 after the reset to 0 keeps
        // to that.
        ASSERT_TRUE(fixture::PumpMessagesUntil([state] { return g_nCastleWarState == state; }, 3000));
    }
    // Reads the message and clears it in one step, so that the next call returns only what a later
    // click has shown. An empty result means that no text came up since.
    std::u16string Refusal() {
        const std::u16string text = fixture::MessageBoxText();
        fixture::ResetMessageBox();
        return text;
    }
    fixture::ScopedTextTables texts{{{1010045, "Type a text."},
                                     {1051033, "Officers only."},
                                     {1060041, "Not while the castle war runs."},
                                     {1060040, "No alliance war while the castle war runs."},
                                     {1051024, "Leave the alliance?"},
                                     {1051082, "Declare the alliance war?"},
                                     {1051011, "Not during a guild war."},
                                     {1051055, "You have no guild."}},
                                    {}};
};

TEST_F(GuildPages, ANoticeOfQuotesAndBackslashesGoesOutAsMinusSigns) {
    // Grade 9 is the lowest one that may write: the next test is refused with 8 and goes through
    // with 10.
    g_nMemberGrade = 9;
    CGUIDialog& popup = g_Dialog14468;
    // The typed text is four characters: a quote, the letter a, an apostrophe and a backslash.
    // Three of them turn into minus signs, which gives -a-- below.
    Edit(popup, 14469)->SetText(u"\"a'\\");
    ClickOn(Place(popup, 14470, 10, 70));
    const auto sent = MessengerSent(3118, 1);
    ASSERT_EQ(sent.size(), 1u);
    // Two bytes of opcode and a text field of 256 make 258. Starting from zeros also checks that
    // nothing but zeros follows the text.
    Bytes expected(258, 0);
    Put16(expected, 0, 3118);
    std::memcpy(expected.data() + 2, "-a--", 4);
    EXPECT_EQ(sent[0], expected);
    char16_t left[8] = {};
    // The field has to be empty after the notice went, so a second opening does not start with the
    // old text.
    popup.GetIMEEditBox(14469)->GetText(left);
    EXPECT_EQ(std::u16string(left), u"");
    EXPECT_FALSE(popup.IsVisible()) << "the pop-up is toggled away";
}

TEST_F(GuildPages, AMemberBelowTheOfficersSendsNoNotice) {
    g_nMemberGrade = 8;
    Edit(g_Dialog14468, 14469)->SetText(u"hello");
    ClickOn(Place(g_Dialog14468, 14470, 10, 70));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Officers only.");
    // A request that does go marks the end of what was sent.
    g_nMemberGrade = 10;
    fixture::ResetMessageBox();
    Edit(g_Dialog14468, 14469)->SetText(u"x");
    ClickOn(Place(g_Dialog14468, 14470, 10, 70));
    const auto sent = MessengerSent(3118, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The text starts right after the two opcode bytes. An x here, and not the h of hello, shows
    // that the one request is the second notice and that the refused one never left.
    EXPECT_EQ(sent[0][2], 'x');
}

TEST_F(GuildPages, TheLocalMessengerStoresAWrittenNoticeAndSendsTheStoreBack) {
    fixture::SampleMessengerServer server(messenger, "Alder");
    g_nMemberGrade = 9;
    // A different text is stored beforehand, so the wait below can end only when the store has
    // really been replaced.
    StoreNotice(0, "old");
    Place(g_Dialog14714, 14410, 20, 346);
    Edit(g_Dialog14468, 14469)->SetText(u"Raid at \"dusk\"");
    ClickOn(Place(g_Dialog14468, 14470, 10, 70));
    std::vector<std::string> lines;
    const uint8_t* store = g_MessengerServer.Community().m_GuildNotice;
    // The server is served on each round of the pump and its lines are collected, because the line
    // about the written notice may come in an earlier round than the one in which the store
    // changes.
    ASSERT_TRUE(fixture::PumpMessagesUntil(
        [&] {
            for (const std::string& line : server.Serve()) lines.push_back(line);
            // Four bytes are enough to tell the new text from the old one; the whole text is
            // compared once the wait is over.
            return std::strncmp(reinterpret_cast<const char*>(store + 2), "Raid", 4) == 0;
        },
        3000));
    EXPECT_STREQ(reinterpret_cast<const char*>(store + 2), "Raid at -dusk-");
    EXPECT_EQ(store[2 + 256], 0) << "the other notices are empty";
    // The server's line counts notices from 1, while StoreNotice counts them from 0.
    EXPECT_EQ(lines, std::vector<std::string>{"guild notice 1 written"});
}

TEST_F(GuildPages, DeletingANoticeNeedsAnOfficerAndASelectedTextThatIsNotEmpty) {
    StoreNotice(1, "");
    StoreNotice(3, "meeting at noon");
    MessengerCommunityData& data = g_MessengerServer.Community();
    CGUIButton* del = Place(g_Dialog14714, 14412, 20, 300);
    g_nMemberGrade = 10;
    // Three clicks follow that each miss one condition: no selection, a selected text that is
    // empty, and a grade of 8 with a good selection. The other conditions hold each time, so each
    // click tests its own.
    data.m_nGuildTextSel = -1;
    ClickOn(del);
    data.m_nGuildTextSel = 1;
    ClickOn(del);
    g_nMemberGrade = 8;
    data.m_nGuildTextSel = 3;
    ClickOn(del);
    // A refused delete leaves the selection alone, while the one that goes sets it to -1.
    EXPECT_EQ(data.m_nGuildTextSel, 3);
    g_nMemberGrade = 9;
    ClickOn(del);
    const auto sent = MessengerSent(3120, 1);
    ASSERT_EQ(sent.size(), 1u) << "only the officer's delete of a written notice went";
    Bytes expected(8, 0);
    Put16(expected, 0, 3120);
    // The index of the notice is a 32-bit value at byte 4; bytes 2 and 3 stay zero.
    Put32(expected, 4, 3);
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(data.m_nGuildTextSel, -1);
}

// While the castle war runs (state 2 or more in the castle record the messenger sends), nobody
// leaves the guild, no alliance leaves its alliance and no alliance war is declared; once the
// state falls back, each goes on.
TEST_F(GuildPages, WhileTheCastleWarRunsNobodyLeavesAndNoAllianceWarIsDeclared) {
    // With a guild, an alliance and the highest grade used here, the castle war is the reason left
    // for a refusal.
    g_GuildValues.nGuildId = 7;
    g_GuildValues.nAllianceId = 3;
    g_nMemberGrade = 10;
    g_MyCharSelect.SetChannelIndex(5);
    fixture::ResetMessageBox();
    CGUICheckBox* war = nullptr;
    ASSERT_TRUE(g_Dialog14714.AddCheckBox(14936, 20, 200, nullptr, 0, true, true, &war));
    // State 2 is the lowest that blocks, 5 stands for the higher ones and 1 is the step just
    // below. The blocked states come first, so the last row also shows that the block is lifted
    // again.
    const struct {
        int32_t state;
        std::u16string leave, leaveAlliance, declare;
    } cases[] = {
        {2, u"Not while the castle war runs.", u"Not while the castle war runs.", u"No alliance war while the castle war runs."},
        {5, u"Not while the castle war runs.", u"Not while the castle war runs.", u"No alliance war while the castle war runs."},
        {1, u"", u"Leave the alliance?", u"Declare the alliance war?"},
    };
    size_t left = 0;
    for (const auto& c : cases) {
        CastleStateArrives(c.state);
        // A member among others leaves by 3138.
        g_GuildValues.nRole = 0;
        Press(g_Dialog14714, 14426, 320, 346);
        // The guild is left without a question, so in state 1 no text is expected here, whereas
        // the two alliance buttons answer with theirs.
        EXPECT_EQ(Refusal(), c.leave) << "state " << c.state;
        // Counts the leaves that should have gone; with these rows it ends at 1.
        if (c.leave.empty()) ++left;
        Press(g_Dialog14714, 14941, 120, 346);
        EXPECT_EQ(Refusal(), c.leaveAlliance) << "state " << c.state;
        // The alliance's leader with a war box checked.
        g_GuildValues.nRole = 1;
        Press(g_Dialog14714, 14940, 220, 346);
        EXPECT_EQ(Refusal(), c.declare) << "state " << c.state;
    }
    EXPECT_EQ(MessengerSent(3138, left).size(), left) << "only outside the castle war";
}

TEST_F(GuildPages, TheChatLineCarriesTypeThreeTheNameAndTheText) {
    g_nMemberGrade = 8;
    const std::u16string me = u"Hero";
    std::copy(me.begin(), me.end(), g_MyInfoState.m_szName);
    // The copy above brings only the four letters, so the terminator is set by hand.
    g_MyInfoState.m_szName[me.size()] = 0;
    g_Dialog14435.SetVisible(true);
    Edit(g_Dialog14435, 14436)->SetText(u"see you");
    ClickOn(Place(g_Dialog14435, 14437, 10, 70));
    const auto sent = MessengerSent(3902, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The 536 bytes are the opcode at 0, the type at 2, the name from 3 to 22 and the text from 23
    // on, which leaves 513 bytes for the text and its terminator.
    Bytes expected(536, 0);
    Put16(expected, 0, 3902);
    expected[2] = 3;
    std::memcpy(expected.data() + 3, "Hero", 4);
    std::memcpy(expected.data() + 23, "see you", 7);
    EXPECT_EQ(sent[0], expected);
    // Reset does not touch the name, so it is emptied here for the tests that follow.
    g_MyInfoState.m_szName[0] = 0;
}

TEST_F(GuildPages, OpeningTheMemberPageTwiceAsksOnce) {
    g_GuildValues.nGuildId = 4;
    CGUIButton* page = Place(g_Dialog14714, 14430, 100, 330);
    ClickOn(page);
    auto* list = dynamic_cast<CGUIListControl*>(g_Dialog14714.GetControl(14099, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->GetVisible());
    EXPECT_EQ(g_nGuildPage, 2);
    EXPECT_NE(g_Dialog14714.GetButton(37554), nullptr);
    // The page is already open, so this click must not ask the messenger again.
    ClickOn(page);
    // The applicant page's request follows: what came before it is all the member page sent.
    ClickOn(Place(g_Dialog14714, 14450, 200, 330));
    // Called for its wait alone: once 3104 has arrived, the number of 3102 requests sent before it
    // is final.
    MessengerSent(3104, 1);
    EXPECT_EQ(messenger.RequestsOf(3102).size(), 1u);
    EXPECT_EQ(g_nGuildPage, 4);
    EXPECT_FALSE(list->GetVisible());
}

TEST_F(GuildPages, TheGuildNameIsCheckedBeforeItGoes) {
    CGUIDialog& entry = g_Dialog14486;
    // The dialog's user value travels with the name and comes out as byte 22 of the request.
    entry.m_nUserValue = 2;
    Type(entry, 14489, u"ab");
    Press(entry, 14487);
    EXPECT_TRUE(fixture::MessageBoxShows(31102)) << "a name of two bytes is too short";
    fixture::ResetMessageBox();
    Type(entry, 14489, u"Ravens");
    Press(entry, 14487);
    const auto sent = MessengerSent(3140, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The opcode takes bytes 0 and 1, the name starts at 2 in a field of 20, and the user value
    // follows at 22.
    Bytes expected(24, 0);
    Put16(expected, 0, 3140);
    std::memcpy(expected.data() + 2, "Ravens", 6);
    expected[22] = 2;
    EXPECT_EQ(sent[0], expected);
}

TEST(GuildTextFields, FieldsAreCutOnACharacterBoundaryAndKeepTheTerminator) {
    // The cut depends on the code page: in 949 a Hangul syllable takes two bytes, so a cut by
    // bytes alone could split one.
    fixture::ScopedCodePage cp(949);
    // Fifteen two-byte characters fill 30 bytes: only fourteen fit before the terminator.
    const std::u16string hangul(15, u'\uAC00');
    const auto message = ItemMessageField(hangul);
    EXPECT_EQ(message[29], 0);
    EXPECT_EQ(message[28], 0) << "the fifteenth character is not split";
    EXPECT_NE(message[27], 0);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(message.data())), 28u);

    // A naming field is 20 bytes with its terminator. Nineteen letters just fit, the twentieth is
    // dropped, and 40 are cut to the same 19.
    struct Case {
        std::u16string typed;
        size_t length;
    } cases[] = {{u"", 0}, {std::u16string(19, u'a'), 19}, {std::u16string(20, u'a'), 19}, {std::u16string(40, u'a'), 19}};
    for (const Case& c : cases) {
        const auto name = NamingField(c.typed);
        EXPECT_EQ(name[19], 0);
        EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(name.data())), c.length) << c.typed.size();
    }

    // Both rules at once: 300 quotes are cut to 255 characters and each of those becomes a minus
    // sign.
    const auto notice = GuildNoticeField(std::u16string(300, u'"'));
    EXPECT_EQ(notice[255], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(notice.data())), std::string(255, '-'));
    const auto chat = GuildChatTextField(u"a'b\\c");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(chat.data())), "a-b-c");
    // Byte 512 is the last of the chat text, in line with the 513 bytes that follow the name in
    // the chat request.
    EXPECT_EQ(chat[512], 0);
}

}  // namespace
