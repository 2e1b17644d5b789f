// The OK answers to the inventory's item questions of the 37652-38069 block: the use request
// of the slot the question was about (the remembered cell, else the box's kept value), the
// registration item's count and slot search, and the relayed proposal's two answers.
#include "AnswerSession.h"

#include <cstring>

#include "game/MyInfoState.h"
#include "net/PacketRecords.h"
#include "support/ScopedGameDialog.h"
#include "features/CTenEntryWindow.h"
#include "ui/events/PreparedRequest.h"
#include "ui/GameLookups.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/RequestResults.h"
#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseState.h"

namespace {

using fixture::Bytes;

// Starts every test with fresh inventory and item-use state and puts the same globals back
// afterwards, because the tests write straight into them. The use page starts at 2, the page most
// of the questions below act on.
class NpcItemAnswers : public fixture::AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        fixture::ResetMyInfoState();
        ResetItemUseState();
        g_nItem8849037Count = 0;
        g_nUsePage = 2;
    }
    void TearDown() override {
        ResetItemUseState();
        g_nItem8849037Count = 0;
        g_nUsePage = -1;
        fixture::ResetMyInfoState();
        AnswerSession::TearDown();
    }
    // Pages count from 1 while the array counts from 0, so Hold(3, 2, item) fills m_aInven[2][2].
    // The slot is not bounds-checked, so callers must stay below MyInfoState::kInvenSlots.
    static void Hold(int page, int slot, int32_t item) {
        g_MyInfoState.m_aInven[page - 1][slot].nItemID = item;
        g_MyInfoState.m_aInven[page - 1][slot].sCount = 1;
    }
    // The item-use requests since the mark, as (page, slot).
    std::vector<std::pair<int, int>> Uses(size_t atLeast) {
        std::vector<std::pair<int, int>> out;
        // Request 111 carries the page in byte 12 and the slot in byte 13. A request of fewer than
        // 14 bytes yields (-1, -1), which matches no expected pair, so a short packet fails the
        // comparison instead of being read past its end.
        for (const Bytes& b : SentOf(111, atLeast)) out.emplace_back(b.size() > 13 ? b[12] : -1, b.size() > 13 ? b[13] : -1);
        return out;
    }
    fixture::ScopedTextTables texts{{{1074396, "Registered twelve times."}}, {}};
};

TEST_F(NpcItemAnswers, EachOkUsesTheSlotItsQuestionWasAbout) {
    StartField();
    // Each row pairs a question with its OK button and the page the request must name. The button
    // is not always the kind plus one: 38057 is answered by 38056. The last row expects page 3
    // although g_nUsePage is still 2, so that question does not take its page from the global.
    struct Row {
        int kind, ok, page;
    } rows[] = {{37705, 37706, 2}, {37724, 37725, 2}, {37747, 37748, 2}, {37851, 37852, 2},
                {37967, 37968, 2}, {38057, 38056, 2}, {38060, 38061, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.ok);
        Hold(r.page, 17, 8010001);
        g_ItemUseRemembered.nKind = r.kind;
        g_ItemUseRemembered.nCell = 17;
        // Uses looks at requests since the mark, so each row needs a new one; otherwise the
        // requests of earlier rows would be counted again.
        Mark();
        fixture::ResetMessageBox();
        Answer(r.kind, r.ok);
        EXPECT_EQ(Uses(1), (std::vector<std::pair<int, int>>{{r.page, 17}}));
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
}

TEST_F(NpcItemAnswers, WithoutARememberedCellTheBoxKeepsTheSlotOrNothingIsSent) {
    StartField();
    Hold(2, 9, 8010001);
    // The box's kept value serves when the inventory remembered nothing for this question.
    g_ItemUseRemembered.nKind = 0;
    Mark();
    fixture::ResetMessageBox();
    // The remembered kind is 0 and so does not match question 37724. The slot 9 expected below can
    // then come only from this value.
    g_MessageBoxDialog.m_nUserValue = 9;
    Answer(37724, 37725);
    EXPECT_EQ(Uses(1), (std::vector<std::pair<int, int>>{{2, 9}}));
    // Neither: the box closes and nothing is used.
    Mark();
    fixture::ResetMessageBox();
    Show(u"question", 37851);
    // Set between showing the question and clicking OK, so that the handler finds -1 whatever
    // showing the box leaves in this field. The remembered kind is still 0, so neither source
    // offers a slot.
    g_MessageBoxDialog.m_nUserValue = -1;
    ClickOn(BoxButton(37852));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(Uses(0).empty());
    // A remembered cell past the page is not sent.
    g_ItemUseRemembered.nKind = 37967;
    // Valid cells run from 0 to kInvenSlots - 1, so this is the first one past the end. The kind
    // matches the question here, which leaves the range of the cell as the reason to send nothing.
    g_ItemUseRemembered.nCell = MyInfoState::kInvenSlots;
    Mark();
    fixture::ResetMessageBox();
    Answer(37967, 37968);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(Uses(0).empty());
}

TEST_F(NpcItemAnswers, TheRegistrationItemIsUsedFromItsFirstMovableSlotUntilTheTwelfth) {
    StartField();
    Hold(3, 2, 8849037);
    g_MyInfoState.m_aInven[2][2].sCount = 1;
    // Sets byte 38 of the slot record through a raw offset, so this line depends on the record's
    // layout and must follow it if fields move.
    reinterpret_cast<uint8_t*>(&g_MyInfoState.m_aInven[2][2])[38] = 1;  // may not move
    Hold(3, 5, 8849037);
    // Slot 1 comes before both registration items but holds a different id. The search must
    // therefore pass slot 1 for its id and slot 2 for its flag, and arrive at slot 5.
    Hold(3, 1, 8890236);
    g_ItemUseRemembered.nItemID = 8849037;
    Mark();
    fixture::ResetMessageBox();
    Answer(37937, 37938);
    EXPECT_EQ(Uses(1), (std::vector<std::pair<int, int>>{{3, 5}}));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    // Another pending item, or none held: nothing is sent.
    g_ItemUseRemembered.nItemID = 8010001;
    Mark();
    fixture::ResetMessageBox();
    Answer(37937, 37938);
    EXPECT_TRUE(Uses(0).empty());
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    // The field server reports the twelfth registration (message 739, code 1, count 12).
    g_ItemUseRemembered.nItemID = 8849037;
    fixture::RecordBodyWriter count(20);
    count.Put<int32_t>(12, 1).Put<int32_t>(16, 12);
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(739, count.Bytes()), true));
    // The count arrives through the message pump, so the test waits until the global reads 12.
    // Answering earlier would still see the old count and use the item.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_nItem8849037Count == 12; }, 3000));
    Mark();
    fixture::ResetMessageBox();
    Answer(37937, 37938);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Registered twelve times.");
    // The usable item is still in slot 5, so the count of twelve is what replaces the request with
    // the notice.
    EXPECT_TRUE(Uses(0).empty());
}

TEST_F(NpcItemAnswers, TheChosenRewardBoxNeedsRoomForWhatItHolds) {
    StartField();
    PreparedRequest& prepared = g_PreparedRequest;
    // The prepared request is a global that this test overwrites, so a copy is kept and written
    // back at the end.
    const PreparedRequest kept = prepared;
    ASSERT_TRUE(InitRecord(302, prepared.abRecord, sizeof prepared.abRecord));
    prepared.abRecord[12] = 4;
    // The first 16 bytes of the record are the whole expected packet. Byte 12 was set to 4 just
    // before, so the comparison also shows that the prepared contents are sent and not a newly
    // initialised record.
    const Bytes request(prepared.abRecord, prepared.abRecord + 16);
    // Takes the smaller of the page's slot count and the array size, so the loop that fills the
    // page cannot write beyond the array.
    const int slots = std::min(GetInvenSlotCount(2), MyInfoState::kInvenSlots);
    ASSERT_GT(slots, 0);
    // The gift window asks about the cell it remembered; its entry is the reward.
    fixture::ScopedGameDialog gifts(70563, 0, 0);
    const int32_t keptEntry = g_TenEntryWindow.anItemID[2];
    // With a full page, rewards from 9010000 to 9209999 are refused, and the neighbours 9009999
    // and 9210000 are still sent. 9150000 lies inside that range: it is sent once the page has
    // room, and also on a full page when the gift window is hidden, since the entry is then not
    // consulted.
    struct Case {
        bool window;
        int32_t item;
        bool full, sent;
    } cases[] = {
        {true, 9150000, true, false},  {true, 9150000, false, true}, {true, 9010000, true, false},
        {true, 9209999, true, false},  {true, 9210000, true, true},  {true, 9009999, true, true},
        {false, 9150000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << (c.window ? " in the list" : " without a list") << (c.full ? ", full" : ""));
        // Rewrites every slot for each case, so nothing is left from the one before. Hold sets the
        // count to 1 even for item 0, so a slot counts as free by its item id and not by its
        // count.
        for (int i = 0; i < slots; ++i) Hold(2, i, c.full ? 8010001 : 0);
        gifts->SetVisible(c.window);
        // Cell 2 is the index into anItemID, where the next line puts the reward of this case.
        g_ItemUseRemembered.nKind = 37703, g_ItemUseRemembered.nCell = 2;
        g_TenEntryWindow.anItemID[2] = c.item;
        Mark();
        fixture::ResetMessageBox();
        Answer(37703, 37704);
        const std::vector<Bytes> sent = SentOf(302, c.sent ? 1 : 0);
        // Compares the full list of requests, so a second copy of the right packet fails as well
        // as a missing one.
        EXPECT_EQ(sent, c.sent ? std::vector<Bytes>{request} : std::vector<Bytes>{});
        // The question closed; only the refusal's notice shows.
        EXPECT_EQ(g_MessageBoxDialog.IsVisible(), !c.sent);
    }
    gifts->SetVisible(false);
    g_ItemUseRemembered = ItemUseRemembered();
    g_TenEntryWindow.anItemID[2] = keptEntry;
    prepared = kept;
}

TEST_F(NpcItemAnswers, TheRelayedProposalIsAnsweredWithTheKeptNameOnce) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    MessengerCommunityData& d = g_MessengerServer.Community();
    for (int32_t answer : {0, 1}) {
        SCOPED_TRACE(answer);
        std::memset(d.m_szProposer3919, 0, sizeof d.m_szProposer3919);
        // Copies four UTF-16 characters without a terminator, which is why the buffer is zeroed
        // first.
        std::memcpy(d.m_szProposer3919, u"Mira", 8);
        Answer(37964, answer == 0 ? 37965 : 37966);
        // No mark is set between the two rounds, so the messages add up: one after the first
        // answer, two after the second. The latest is the one to compare.
        const std::vector<Bytes> sent = MessengerSent(3921, static_cast<size_t>(answer) + 1);
        ASSERT_EQ(sent.size(), static_cast<size_t>(answer) + 1);
        // The message is 26 bytes: the id at 0, the 32-bit answer at 2 and the name from 6 on. The
        // name is kept in 16-bit characters but sent in single bytes, with zeros filling the rest.
        Bytes expected(26, 0);
        Put16(expected, 0, 3921);
        Put32(expected, 2, answer);
        std::memcpy(expected.data() + 6, "Mira", 4);
        EXPECT_EQ(sent.back(), expected);
        // Answering clears the kept name, so the next round has to store it again.
        EXPECT_EQ(d.m_szProposer3919[0], 0);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
}

}  // namespace
