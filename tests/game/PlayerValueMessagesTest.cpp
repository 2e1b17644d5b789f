// The player value messages from the loopback field server: the character record (80), HP and
// MP (81) with the automatic MP item and the party report, attack values (90), level and
// experience (91), fame (94), the statistics (96) and the small value messages.
#include <climits>
#include <cstring>
#include <vector>

#include "PlayerStateSession.h"
#include "core/PlayerIndex.h"
#include "gui/CGUIManager.h"
#include "ui/CGUIListControl.h"
#include "net/CUdpClient.h"
#include "net/GameHeader.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/PartyTable.h"
#include "stage/MyStage.h"
#include "support/PlayerStateMessages.h"
#include "support/UdpPeers.h"

namespace {

using statefix::Body;
using statefix::Bytes;
using statefix::Put;

// Fixture for tests that deliver server messages over the loopback connection and then read the
// global player state. RequestCount() is taken before an action so that later checks can tell new
// requests from those sent while connecting.
class PlayerValues : public statefix::PlayerStateSession {
protected:
    // The requests the field server has received so far.
    size_t RequestCount() const { return peer.Requests().size(); }
};

// Message 80 stores 0 for a field58 of 50000 and keeps 49999, while message 96 stores 50000
// unchanged. Fields the test does not set, such as HP 1100, come from the defaults of
// CharacterValues.
TEST_F(PlayerValues, TheCharacterRecordFillsTheValuesAndAHighField58IsStoredAs0) {
    fixture::CharacterValues c;
    c.field58 = 50000;
    c.level = 33;
    c.maxHP = 2500;
    // The value needs more than 32 bits, so an experience cut to an int anywhere on the way would
    // fail the check.
    c.exp = 0x123456789;
    Deliver(80, fixture::CharacterInfoBody(c));
    EXPECT_EQ(std::u16string(g_MyInfoState.m_szName), u"Alder");
    EXPECT_EQ(g_MyInfoState.m_byLevel, 33);
    EXPECT_EQ(g_MyInfoState.m_nMaxHP, 2500);
    EXPECT_EQ(g_MyInfoState.m_nHP, 1100);
    EXPECT_EQ(g_MyInfoState.m_i64Exp, 0x123456789);
    EXPECT_EQ(g_MyInfoState.m_asStat[3], 7);
    EXPECT_EQ(g_MyInfoState.m_nPvpLeaguePoint, 1000);
    EXPECT_EQ(g_MyInfoState.m_wField58, 0);
    // The statistics store the same value as sent; one below the limit is kept by 80.
    fixture::CharacterValues s = c;
    // A maximum HP that differs from the one in message 80 proves that message 96 was really
    // handled.
    s.maxHP = 2600;
    Deliver(96, fixture::StatisticsBody(s));
    EXPECT_EQ(g_MyInfoState.m_wField58, 50000);
    EXPECT_EQ(g_MyInfoState.m_nMaxHP, 2600);
    c.field58 = 49999;
    Deliver(80, fixture::CharacterInfoBody(c));
    EXPECT_EQ(g_MyInfoState.m_wField58, 49999);
}

TEST_F(PlayerValues, TheSampleEntryFillsTheStateWithTheSampleCharacter) {
    ASSERT_TRUE(fixture::SendSampleEntry(peer));
    // The wait ends when the first equipment slot holds an item, or fails after 3000 ms.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aEquip[0].nItemID != 0; }, 3000));
    const fixture::CharacterValues c = fixture::SampleCharacter();
    EXPECT_EQ(std::u16string(g_MyInfoState.m_szName), u"Alder");
    EXPECT_EQ(g_MyInfoState.m_byLevel, c.level);
    EXPECT_EQ(g_MyInfoState.m_nHP, c.hp);
    EXPECT_EQ(g_MyInfoState.m_nMaxMP, c.maxMP);
    EXPECT_EQ(g_MyInfoState.m_aEquip[0].nItemID, fixture::SampleEquipment().items[0]);
}

// The record's rowId is looked up among the title ids of g_MyStage.m_aSelectionEntries, and the
// position found is the row to select: 503 is the third entry, so row 2. The id is stored in
// m_nField210 even when no row matches it.
TEST_F(PlayerValues, TheRecordSelectsTheListRowOfItsIdAndNoneForAnUnknownId) {
    CGUIDialog window;
    window.m_nID = 800100;
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(window.AddListControl(800101, 0, 0, 200, 100, 1, nullptr, 0, 0, &list));
    // The title list's rows with the title ids its entries hold; the rows' keys (the counts
    // towards each title) are not ids.
    const std::vector<MyStage::SelectionListEntry> before = g_MyStage.m_aSelectionEntries;
    g_MyStage.m_aSelectionEntries.clear();
    for (int32_t id : {501, 502, 503}) {
        list->AddItemEx(u"row", u"", 1, 0, 0, 0xFFFFFFFF, static_cast<uint32_t>(id));
        g_MyStage.m_aSelectionEntries.push_back({1, id});
    }
    // The manager now points at a window that lives on this test's stack. It has to be removed
    // before the function returns, or the manager would hold a dangling pointer.
    g_GUIManager.m_Dialogs.Add(&window);
    fixture::CharacterValues c;
    c.rowId = 503;
    Deliver(80, fixture::CharacterInfoBody(c));
    // The selection is copied into a local and checked after the clean-up, when the window has
    // been taken out and the entries are back in place.
    const int chosen = list->GetSelectedIndex(-1);
    // An id no row has leaves the selection as it was (it is not taken as a row index).
    c.rowId = 1;
    Deliver(80, fixture::CharacterInfoBody(c));
    const int after = list->GetSelectedIndex(-1);
    g_GUIManager.m_Dialogs.Remove(g_GUIManager.m_Dialogs.IndexOf(&window));
    g_MyStage.m_aSelectionEntries = before;
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(g_MyInfoState.m_nField210, 1);
}

TEST_F(PlayerValues, ANameThatFillsItsFieldIsCutToTheField) {
    fixture::CharacterValues c;
    // With 24 characters there is no terminator inside the name's own field, so the reader has to
    // stop at the field's end. 19 characters remain.
    c.name = std::string(24, 'N');  // runs into the second text's field
    Deliver(80, fixture::CharacterInfoBody(c));
    EXPECT_EQ(std::u16string(g_MyInfoState.m_szName), std::u16string(19, u'N'));
}

// Both messages arrive while m_bLoaded is false, and level and HP must stay at their reset value
// of 0. Message 611 behaves differently and is stored in this state as well.
TEST_F(PlayerValues, NothingIsStoredWhileTheStateIsNotLoaded) {
    g_MyInfoState.m_bLoaded = false;
    fixture::CharacterValues c;
    Deliver(80, fixture::CharacterInfoBody(c));
    Deliver(81, fixture::HpMpBody(5, 6, 0, 0));
    EXPECT_EQ(g_MyInfoState.m_byLevel, 0);
    EXPECT_EQ(g_MyInfoState.m_nHP, 0);
}

// The automatic item is sought from slot 0 upwards. Slot 1 holds another kind of item and slot 2
// is flagged, so slot 5 is taken, and slot 7 shows that the search stops at the first match.
TEST_F(PlayerValues, LowMpUsesTheFirstUsableMpItemOfPage3) {
    g_MyInfoState.m_nMaxMP = 1000;
    // Pages are counted from 1 in the message and from 0 in the array, so page 3 is index 2.
    _ITEM_INFO* page3 = g_MyInfoState.m_aInven[2];
    page3[1].nItemID = 8843012;  // not an MP item
    page3[2].nItemID = 8843019;
    page3[2].byFlag = 1;  // in use
    page3[5].nItemID = 8843020;
    page3[7].nItemID = 8843011;
    const size_t before = RequestCount();
    // Above half the maximum nothing is used; at half the first usable slot is.
    Deliver(81, fixture::HpMpBody(900, 501, 0, 0));
    Deliver(81, fixture::HpMpBody(900, 500, 0, 0));
    ASSERT_TRUE(peer.WaitRequests(before + 1, 3000));
    const auto requests = peer.Requests();
    // Exactly one new request also proves that the delivery with 501 MP sent none.
    ASSERT_EQ(requests.size(), before + 1);
    const Bytes& sent = requests.back().packet;
    // 16 bytes are the 12 of the header and 4 of body; the page is at byte 12 and the slot at byte
    // 13.
    ASSERT_EQ(sent.size(), 16u);
    // Byte for byte: the header of 111 with its check word and the sequence word it carries,
    // page 3, slot 5.
    EXPECT_EQ(sent, fixture::GamePacket(111, {3, 5, 0, 0}, ReadGameHeader(sent.data()).dwSeq));
    EXPECT_EQ(g_MyInfoState.m_nMP, 500);
}

// Half of 0x7FFFFFF0 is 0x3FFFFFF8, exactly the MP delivered, so the item in slot 0 must be used.
// A limit worked out by multiplying the maximum first, for instance by 50, would overflow 32 bits
// and could miss the case.
TEST_F(PlayerValues, AHugeMpMaximumIsHalvedWithoutOverflow) {
    g_MyInfoState.m_nMaxMP = 0x7FFFFFF0;
    g_MyInfoState.m_aInven[2][0].nItemID = 8843011;
    const size_t before = RequestCount();
    Deliver(81, fixture::HpMpBody(900, 0x3FFFFFF8, 0, 0));
    ASSERT_TRUE(peer.WaitRequests(before + 1, 3000));
    EXPECT_EQ(peer.Requests().back().packet[13], 0);
}

TEST_F(PlayerValues, LowMpWithoutAnMpItemSendsNothing) {
    g_MyInfoState.m_nMaxMP = 1000;
    g_MyInfoState.m_aInven[2][0].nItemID = 8843011;
    // Flag 2 rules an item out just as flag 1 does in the test with several slots.
    g_MyInfoState.m_aInven[2][0].byFlag = 2;
    const size_t before = RequestCount();
    Deliver(81, fixture::HpMpBody(900, 10, 0, 0));
    // A later item use shows the requests in order: nothing came before it.
    g_MyInfoState.m_aInven[2][3].nItemID = 8843029;
    Deliver(81, fixture::HpMpBody(900, 10, 0, 0));
    ASSERT_TRUE(peer.WaitRequests(before + 1, 3000));
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), before + 1);
    // Slot 3 is the newly placed item. A request from the first delivery would have made the count
    // two.
    EXPECT_EQ(requests.back().packet[13], 3);
}

// The gauge is compared with the maximum stored by the message before, not with the one arriving
// beside it: 60 reaches the old 60 and pops although the new maximum is 80. The handler therefore
// has to compare before it overwrites m_sGaugeMax.
TEST_F(PlayerValues, TheGaugePopsWhenTheGaugeReachesTheLastMaximum) {
    // 90 of 100 MP is above half, which keeps the automatic item out of this test.
    g_MyInfoState.m_nMaxMP = 100;
    Deliver(81, fixture::HpMpBody(10, 90, 40, 60));
    EXPECT_EQ(g_MyInfoState.m_sGauge, 40);
    EXPECT_EQ(g_MyInfoState.m_sGaugeMax, 60);
    EXPECT_EQ(g_MyInfoState.m_bGaugePop, 0);
    Deliver(81, fixture::HpMpBody(10, 90, 60, 80));
    EXPECT_EQ(g_MyInfoState.m_bGaugePop, 1);
    EXPECT_EQ(g_MyInfoState.m_sGaugeMax, 80);
}

TEST_F(PlayerValues, InAPartyTheHpAndMpReportReachesTheMember) {
    fixture::UdpSocketPeer member;
    const fixture::ScopedFreeUdpPort freePort;
    ASSERT_TRUE(g_UdpClient.Open());
    char savedIp[sizeof g_szMyPublicIP];
    // The public address is a global buffer, so its old content is saved whole and copied back
    // before the assertions.
    std::memcpy(savedIp, g_szMyPublicIP, sizeof savedIp);
    std::strcpy(g_szMyPublicIP, "10.9.9.9");
    PartyEntry& m = g_PartyTable.m_aEntries[0];
    m.nIndex = 3;
    std::strcpy(m.szAddress1, "127.0.0.1");
    std::strcpy(m.szAddress2, "127.0.0.1");
    // The table holds the port with its two bytes swapped, in network order: 0x1F90 would be
    // stored as 0x901F.
    m.wPort = static_cast<uint16_t>((member.Port() >> 8) | (member.Port() << 8));
    PartyTable::SetInParty(true);
    g_MyInfoState.m_nMaxHP = 1000;
    g_MyInfoState.m_nMaxMP = 400;
    g_MyInfoState.m_wTimer619Value = 10;
    g_MyInfoState.m_wTimer82Value = 20;
    g_MyInfoState.m_nField69 = 3;
    g_MyInfoState.m_nField75 = 4;
    g_MyInfoState.m_wTimer620Value = 5;
    g_MyInfoState.m_wTimer83Value = 6;
    g_MyInfoState.m_nField66 = 7;
    g_MyInfoState.m_nTimer83Extra = 8;
    Deliver(81, fixture::HpMpBody(900, 300, 0, 0));
    const auto got = member.Next(3000);
    // The party table and flag are reset before the result is checked, because a failing ASSERT
    // leaves the function at once and would pass a live party on to later tests.
    g_PartyTable.Reset();
    PartyTable::SetInParty(false);
    std::memcpy(g_szMyPublicIP, savedIp, sizeof savedIp);
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->size(), 32u);
    // The player index of the connection start, the maxima with the timed-item bonuses, HP, MP.
    const int32_t v[5] = {7, 1000 + 10 + 20 + 3 + 4, 900, 400 + 5 + 6 + 7 + 8, 300};
    Bytes body(20);
    // Five 32-bit values make up the 20-byte body, which gives 32 bytes with the header: index 7,
    // maximum HP 1037, HP 900, maximum MP 426 and MP 300.
    std::memcpy(body.data(), v, sizeof v);
    EXPECT_EQ(*got, fixture::GamePacket(161, body, ReadGameHeader(got->data()).dwSeq));
}

// Message 90 carries a key beside its values, and field 117 is worked out afresh only when that
// key differs from the stored one. The result depends on the old value too: 12 with 9 stays 12, 30
// with -30 gives 0, and -3 with -8 becomes -8.
TEST_F(PlayerValues, AttackValuesUpdateField117OnlyWhenTheKeyChanges) {
    struct Case {
        int32_t t, d, expected;
    } const cases[] = {{30, -30, 0}, {-5, 7, 7}, {12, 9, 12}, {0, 5, 5}, {4, 0, 0}, {-3, -8, -8}};
    int32_t key = 100;
    for (const Case& c : cases) {
        g_MyInfoState.m_nField117 = c.t;
        Bytes b = Body(90);
        Put(b, 16, int32_t{70});
        Put(b, 20, int32_t{50});
        Put(b, 24, c.d);
        // The key is raised before use, so the cases send 101 to 106 and no two deliveries in the
        // loop share one.
        Put(b, 28, ++key);
        Deliver(90, b);
        EXPECT_EQ(g_MyInfoState.m_nField117, c.expected) << c.t << " " << c.d;
        EXPECT_EQ(g_MyInfoState.m_nField28, key);
        EXPECT_EQ(g_MyInfoState.m_lAttackMax, 70);
        EXPECT_EQ(g_MyInfoState.m_lAttackMin, 50);
    }
    // The same key again leaves the value as it is.
    g_MyInfoState.m_nField117 = 30;
    Bytes same = Body(90);
    Put(same, 24, int32_t{-30});
    Put(same, 28, key);
    // The key is still 106. The pair 30 and -30 gave 0 in the first case, so an unchanged 30 here
    // can only come from the key check.
    Deliver(90, same);
    EXPECT_EQ(g_MyInfoState.m_nField117, 30);
}

TEST_F(PlayerValues, LevelFamePvpAndTheSmallValues) {
    Bytes level = Body(91);
    level[0] = 41;
    Put(level, 16, int64_t{987654321});
    Deliver(91, level);
    EXPECT_EQ(g_MyInfoState.m_byLevel, 41);
    EXPECT_EQ(g_MyInfoState.m_i64Exp, 987654321);

    // Message 94 carries a change and not a total: 100 with -20 becomes 80.
    g_MyInfoState.m_nFame = 100;
    Bytes fame = Body(94);
    Put(fame, 12, int32_t{-20});
    Deliver(94, fame);
    EXPECT_EQ(g_MyInfoState.m_nFame, 80);

    // Far values wrap rather than overflow.
    g_MyInfoState.m_nFame = 0x7FFFFFFF;
    Put(fame, 12, int32_t{1});
    Deliver(94, fame);
    EXPECT_EQ(g_MyInfoState.m_nFame, INT32_MIN);

    Bytes pvp = Body(723);
    Put(pvp, 12, int32_t{321});
    Deliver(723, pvp);
    EXPECT_EQ(g_MyInfoState.m_nPvpPoint, 321);

    Bytes v904 = Body(904);
    // 200 does not fit a signed byte, so the check also proves that the byte is read as unsigned.
    v904[0] = 200;
    Deliver(904, v904);
    EXPECT_EQ(g_MyInfoState.m_nMsg904Value, 200);

    // 136 ends the character state's time only for state 2.
    g_MyInfoState.m_byCharState = 3;
    g_MyInfoState.m_nCharStateTime = 50;
    Deliver(136, Body(136));
    EXPECT_EQ(g_MyInfoState.m_nCharStateTime, 50);
    g_MyInfoState.m_byCharState = 2;
    Deliver(136, Body(136));
    EXPECT_EQ(g_MyInfoState.m_nCharStateTime, 0);
}

TEST_F(PlayerValues, VlmValuesAreStoredEvenWhileNotLoaded) {
    g_MyInfoState.m_bLoaded = false;
    Bytes b = Body(611);
    Put(b, 22, int16_t{9});
    Put(b, 24, int32_t{111});
    // Sent alone: the delivery's marker is a message 611 of its own.
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(611, b), true));
    // Both values come in one message, so once field 35 holds 111 the level can be read as well.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_nField35 == 111; }, 3000));
    EXPECT_EQ(g_MyInfoState.m_sVLMLevel, 9);
    EXPECT_EQ(g_MyInfoState.m_nField35, 111);
}

// The lengths count the 12 header bytes, which are subtracted to size the body. For message 81 the
// least is 24: a body of 11 bytes raises the refusal count by one, and a body of 12 is accepted
// and leaves it there.
TEST_F(PlayerValues, AMessageShorterThanWhatItsHandlerReadsIsDropped) {
    struct Case {
        uint16_t id;
        int least;  // the bytes its handler reads, header included
    } const cases[] = {{80, 216}, {81, 24}, {96, 90}, {101, 2344}, {636, 24}, {711, 46}, {113, 26}, {1842, 20}};
    for (const Case& c : cases) {
        const int before = FieldDecodeRefusals();
        Deliver(c.id, Bytes(static_cast<size_t>(c.least - 12 - 1), 0));
        EXPECT_EQ(FieldDecodeRefusals(), before + 1) << c.id;
        Deliver(c.id, Bytes(static_cast<size_t>(c.least - 12), 0));
        EXPECT_EQ(FieldDecodeRefusals(), before + 1) << c.id;
    }
}

// This test has no fixture, so it resets the state and restores the player index itself. SetMP()
// takes the value only if it came from the server and names our own index.
TEST(PlayerValueRules, MpFromUdpIsTakenOnlyFromTheServerForOurOwnIndex) {
    fixture::ResetMyInfoState();
    g_MyInfoState.m_bLoaded = true;
    const int saved = g_nMyPlayerIndex;
    g_nMyPlayerIndex = 12;
    g_MyInfoState.m_nMP = 40;
    struct Case {
        bool server;
        int32_t index;
        // The accepted case has to stay last: it changes MP from 40 to 77, and a refused case
        // after it would no longer find 40.
        bool taken;
    } const cases[] = {{false, 12, false}, {true, 13, false}, {false, 13, false}, {true, 12, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(g_MyInfoState.SetMP(77, c.server, c.index), c.taken) << c.server << " " << c.index;
        EXPECT_EQ(g_MyInfoState.m_nMP, c.taken ? 77 : 40);
    }
    g_nMyPlayerIndex = saved;
    fixture::ResetMyInfoState();
}

}  // namespace
