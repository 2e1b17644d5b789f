// The party options and the party member menu clicked: the leader alone unfolds the choices,
// each choice sends its mode and folds the dialog, the entrust question names the selected
// member, and a kick needs the leader and a selected member.
#include "CommunitySession.h"
#include "core/PlayerIndex.h"
#include "gui/MessageBox.h"

namespace {

using fixture::Bytes;

// Clicks through the party options dialog and the party member menu, then checks the notice shown,
// the packet sent and the state the dialogs are left in. The fixture puts the player, index 7, in
// party entry 0, whose index decides who leads, and a member named Cole, index 9, in entry 2.
// Tests take the lead away by writing 8 into entry 0 and pick a member through
// g_nSelectedPartyMember. The party table, the selection and the notices are globals, so a test
// sets them before the click that reads them.
class PartyOptions : public fixture::CommunitySession {
protected:
    void SetUp() override {
        CommunitySession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        g_nMyPlayerIndex = 7;
        PartyTable::SetInParty(true);
        g_PartyTable.m_aEntries[0].nIndex = 7;
        g_PartyTable.m_aEntries[2].nIndex = 9;
        std::memcpy(g_PartyTable.m_aEntries[2].szName, u"Cole", 8);
        options = Window(50400, 0, 0, 200, 36);
        for (int id : {50401, 50404}) ButtonOf(options, id, id == 50401 ? 10 : 100, 5);
        // The choices start hidden beneath their headers: 50402 and 50403 at x 10, 50405 and 50406
        // at x 100. Even ids sit at y 35 and odd ids at y 60, so no two buttons of a column
        // overlap and a click hits one of them.
        for (int id : {50402, 50403, 50405, 50406}) {
            const bool exp = id < 50404;
            ButtonOf(options, id, exp ? 10 : 100, id % 2 ? 60 : 35)->SetVisible(false);
        }
        menu = Window(50407, 300, 0, 100, 100);
        for (int id : {50409, 50410, 50411}) ButtonOf(menu, id, 5, 5 + 25 * (id - 50409));
        g_bPartyMenuShown = true;
    }
    void TearDown() override {
        g_nMyPlayerIndex = -1;
        CommunitySession::TearDown();
    }
    // The menu up again with its buttons, as the party panel opens it.
    void ReopenMenu() {
        menu->SetVisible(true);
        for (int id : {50409, 50410, 50411}) menu->FindControl(id)->SetVisible(true);
        // The open menu is recorded twice, as the window's visibility and as this flag, so both
        // are raised together.
        g_bPartyMenuShown = true;
    }
    bool Shown(int id) const { return options->FindControl(id)->GetVisible(); }
    CGUIDialog* options = nullptr;
    CGUIDialog* menu = nullptr;
    fixture::ScopedTextTables m_texts{{{1050002, "Hand the party to %s?"},
                                       {1050025, "t1050025"},
                                       {1050026, "t1050026"},
                                       {1050029, "t1050029"},
                                       {1050047, "t1050047"},
                                       {1050061, "t1050061"}},
                                      {}};
};

TEST_F(PartyOptions, AMemberWhoIsNotTheLeaderCannotUnfoldTheChoices) {
    g_PartyTable.m_aEntries[0].nIndex = 8;
    ClickOn(options->GetButton(50401));
    EXPECT_TRUE(NoticeShown(1050025));
    EXPECT_FALSE(Shown(50402) || Shown(50403));
    ClickOn(options->GetButton(50404));
    EXPECT_TRUE(NoticeShown(1050061));
    EXPECT_FALSE(Shown(50405) || Shown(50406));
}

TEST_F(PartyOptions, TheLeaderUnfoldsAPairAndFoldsItAgain) {
    CGUIButton* header = options->GetButton(50401);
    ClickOn(header);
    EXPECT_TRUE(Shown(50402) && Shown(50403));
    EXPECT_EQ(options->m_height, kPartyOptionsUnfolded);
    ClickOn(header);
    EXPECT_FALSE(Shown(50402) || Shown(50403));
    EXPECT_EQ(options->m_height, kPartyOptionsFolded);
}

TEST_F(PartyOptions, EachChoiceSendsItsModeAndFoldsTheDialog) {
    // The two pairs number their modes in opposite order: 50402 sends 1 and 50403 sends 0 in
    // request 418, while 50405 sends 0 and 50406 sends 1 in request 924.
    struct Row {
        int header, choice;
        uint16_t request;
        int32_t mode;
    } rows[] = {{50401, 50402, 418, 1}, {50401, 50403, 418, 0}, {50404, 50405, 924, 0}, {50404, 50406, 924, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.choice);
        // The first two rows both send 418 and still expect one packet each, so the mark has to
        // precede the row's clicks.
        Mark();
        ClickOn(options->GetButton(r.header));
        ASSERT_TRUE(Shown(r.choice));
        ClickOn(options->GetButton(r.choice));
        const std::vector<Bytes> sent = SentIds(r.request);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], Request(r.request, 16, 0, {{12, r.mode}}, 4));
        EXPECT_FALSE(Shown(r.choice));
        EXPECT_EQ(options->m_height, kPartyOptionsFolded);
    }
}

TEST_F(PartyOptions, TheEntrustQuestionNamesTheSelectedMember) {
    // The selection is an index into the party entries, not a player index: 2 means the entry that
    // holds Cole.
    g_nSelectedPartyMember = 2;
    ClickOn(menu->GetButton(50409));
    EXPECT_TRUE(fixture::MessageBoxShows(50413));
    EXPECT_EQ(fixture::MessageBoxText(), u"Hand the party to Cole?");
    EXPECT_FALSE(menu->IsVisible()) << "the menu closes after its action";
    EXPECT_FALSE(g_bPartyMenuShown);

    // No one selected, or a selection without a member: the notice and no question.
    struct Row {
        // The last row has a valid selection but leader 8, so its different text comes from the
        // leader check alone.
        int32_t selected;
        int32_t leader;
        int text;
    } rows[] = {{-1, 7, 1050026}, {4, 7, 1050026}, {6, 7, 1050026}, {2, 8, 1050047}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.selected);
        // A box or notice left by the previous row would decide this row's checks, so both are
        // cleared first.
        g_MessageBoxDialog.SetVisible(false);
        g_SystemMsg = CSystemMsg{};
        g_nSelectedPartyMember = r.selected;
        g_PartyTable.m_aEntries[0].nIndex = r.leader;
        ReopenMenu();
        ClickOn(menu->GetButton(50409));
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
        EXPECT_TRUE(NoticeShown(r.text));
    }
}

TEST_F(PartyOptions, AKickNeedsTheLeaderAndASelectedMember) {
    ClickOn(menu->GetButton(50410));
    EXPECT_TRUE(NoticeShown(1050026));
    EXPECT_TRUE(SentIds(160).empty());

    g_nSelectedPartyMember = 2;
    ReopenMenu();
    // Read before the click, because the packet carries the counter's value from before the send.
    const uint32_t seq = g_PacketSeq;
    ClickOn(menu->GetButton(50410));
    const std::vector<Bytes> kicks = SentIds(160);
    ASSERT_EQ(kicks.size(), 1u);
    // The packet names the member by player index: selection 2 becomes the 9 stored in that entry.
    EXPECT_EQ(kicks[0], Request(160, 16, seq, {{12, 9}}, 4));
    EXPECT_FALSE(menu->IsVisible());

    // Not the leader: the notice; outside a party: nothing at all.
    g_SystemMsg = CSystemMsg{};
    g_PartyTable.m_aEntries[0].nIndex = 8;
    // Called directly, since the menu has closed. Cole is still selected, so only the lost lead
    // can cause the notice.
    KickSelectedMember();
    EXPECT_TRUE(NoticeShown(1050029));
    g_SystemMsg = CSystemMsg{};
    PartyTable::SetInParty(false);
    KickSelectedMember();
    EXPECT_FALSE(NoticeShown(1050029) || NoticeShown(1050026));
    // The count is still the one from the accepted kick, so neither refused call sent a packet.
    EXPECT_EQ(SentIds(160).size(), 1u);
}

}  // namespace
