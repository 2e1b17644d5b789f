// The party leader's messenger actions: a member who does not lead hears about it only from
// the entrust button, the entrust requests carry the member's name, the pick of the party
// display is forgotten after its entrust, and the expel request goes once per matching entry.
#include "MessengerActionsSession.h"
#include "platform/Crt.h"
#include "core/PlayerIndex.h"
#include "ui/events/community/PartyOptions.h"
#include "ui/handlers/messenger/PartyLeader.h"

namespace {

using fixture::Bytes;

// Drives the entrust and expel handlers with a made-up party and member list, then reads back the
// notices and the records sent. Each test calls Party first, since the handlers judge the lead by
// the first entry of g_PartyTable against g_nMyPlayerIndex. The member's name comes from the
// second column of the selected row, or from g_nSelectedPartyMember when the party display has a
// pick.
class PartyLeader : public fixture::MessengerActionsSession {
protected:
    void SetUp() override {
        MessengerActionsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        members = ListOf(window, 71338, 2, true, 10, 40, 300, 100);
        // Party overwrites this global, so TearDown puts the saved value back for later tests.
        m_savedIndex = g_nMyPlayerIndex;
    }
    void TearDown() override {
        g_nMyPlayerIndex = m_savedIndex;
        MessengerActionsSession::TearDown();
    }
    // The party of the entries' indices and names; the local player is index 11.
    void Party(const std::vector<std::pair<int32_t, std::u16string>>& entries) {
        g_nMyPlayerIndex = 11;
        PartyTable::SetInParty(true);
        // Only the given entries are written; later ones keep what they held.
        for (size_t i = 0; i < entries.size(); ++i) {
            g_PartyTable.m_aEntries[i].nIndex = entries[i].first;
            plat::WcsCopy(g_PartyTable.m_aEntries[i].szName, kPartyNameChars, entries[i].second.c_str());
        }
    }
    // A field request's body after the 12-byte header.
    static Bytes Body(const Bytes& b) { return Bytes(b.begin() + 12, b.end()); }
    CGUIListControl* members = nullptr;
    int m_savedIndex = -1;
    fixture::ScopedTextTables m_texts{Join(fixture::NumberedTexts({1050047, 1050026, 1050029}), {{1050002, "Hand the lead to %s?"}}), {}};
};

TEST_F(PartyLeader, AMemberWhoDoesNotLeadHearsOnlyFromTheEntrustButton) {
    Party({{20, u"Lead"}, {11, u"Me"}});
    AddRow(members, {u"", u"Lead"});
    // With a row selected, the refusal can only come from not leading, not from a missing
    // selection.
    members->m_nSelected = 0;
    ClickOn(ButtonOf(window, 71340, 10, 300));
    EXPECT_TRUE(NoticeShown(1050047));
    EXPECT_EQ(LineColour(1050047), 0xFF0000u);
    // Clears the button's notice, so the zero count below covers just the two direct calls.
    g_SystemMsg = CSystemMsg{};
    EntrustPartyLeaderFromList();
    EntrustPartyLeader();
    EXPECT_EQ(NoticeLines(), 0);
    EXPECT_TRUE(SentIds(513).empty());
}

TEST_F(PartyLeader, TheLeaderIsAskedAndTheConfirmSendsTheListedName) {
    Party({{11, u"Me"}, {30, u"Bram"}});
    ClickOn(ButtonOf(window, 71340, 10, 300));
    EXPECT_TRUE(NoticeShown(1050026)) << "no row selected";
    AddRow(members, {u"", u"Me"});
    AddRow(members, {u"", u"Bram"});
    members->m_nSelected = 1;
    AskEntrustPartyLeader();
    EXPECT_TRUE(fixture::MessageBoxShows(29512));
    EXPECT_EQ(fixture::MessageBoxText(), u"Hand the lead to Bram?");
    EntrustPartyLeaderFromList();
    const std::vector<Bytes> sent = SentIds(513);
    ASSERT_EQ(sent.size(), 1u);
    // 12 header bytes plus a 20-byte name field.
    ASSERT_EQ(sent[0].size(), 32u);
    // Zero-filled, so the 16 bytes after "Bram" must go out as zeros too.
    Bytes want(20, 0);
    std::memcpy(want.data(), "Bram", 4);
    EXPECT_EQ(Body(sent[0]), want);
}

TEST_F(PartyLeader, ThePickOfThePartyDisplayIsForgottenAfterItsEntrust) {
    Party({{11, u"Me"}, {30, u"Bram"}, {31, u"Cara"}});
    AddRow(members, {u"", u"Cara"});
    members->m_nSelected = 0;
    // Entry 1 is Bram while the list selects Cara, so the name sent shows which source was used.
    g_nSelectedPartyMember = 1;
    EntrustPartyLeader();
    EXPECT_EQ(g_nSelectedPartyMember, -1);
    EntrustPartyLeader();
    const std::vector<Bytes> sent = SentIds(513);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "Bram");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[1].data() + 12)), "Cara") << "then the list's selection";
}

TEST_F(PartyLeader, ExpelSendsOnePerEntryOfTheNameWithoutCase) {
    Party({{11, u"Me"}, {30, u"Bram"}, {31, u"BRAM"}, {32, u"Cara"}});
    AddRow(members, {u"", u"bram"});
    members->m_nSelected = 0;
    ClickOn(ButtonOf(window, 71336, 10, 300));
    const std::vector<Bytes> sent = SentIds(160);
    ASSERT_EQ(sent.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // The header and one 4-byte player index: 30 in the first record, 31 in the second.
        ASSERT_EQ(sent[i].size(), 16u);
        int32_t id = 0;
        std::memcpy(&id, sent[i].data() + 12, 4);
        EXPECT_EQ(id, 30 + static_cast<int32_t>(i));
    }
    // Entry 0 no longer holds the local index 11, so the lead is lost: the expel gives a notice
    // and the count stays at 2.
    g_PartyTable.m_aEntries[0].nIndex = 30;
    ExpelPartyMember();
    EXPECT_TRUE(NoticeShown(1050029));
    EXPECT_EQ(SentIds(160).size(), 2u);
}

}  // namespace
