// The short result messages end to end: the loopback field server sends each (plain and
// wrapped); the client shows its box or line, keeps its value and sends what the result asks
// (request 123 to the field server, the chat relay to the messenger), byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "PlayerStateFixture.h"
#include "SystemLines.h"
#include "core/AccountGrade.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/misc/CSystemMsg.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "protocol/CMessengerServer.h"
#include "protocol/NoticeResults.h"
#include "protocol/PartyTable.h"
#include "support/MessageBoxProbe.h"
#include "support/MessengerPeer.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListControl.h"

namespace {

using namespace statefix;
using namespace sysline;

// Each row is a text id and the wording the test expects, so the wording in a box or line tells
// which id the client chose. The formats matter too: %d, %s and %I64d rows show that the message's
// value is really put into the text.
const std::vector<std::pair<int32_t, std::string>> kTexts = {
    {1052017, "done"},       {1052018, "not done"},   {1074059, "nothing"},     {1074341, "value %d"},
    {1065124, "met %s"},     {1032229, "got %s"},     {1032230, "minus three"}, {1032231, "minus two"},
    {1032232, "minus one"},  {1032233, "zero"},       {1071016, "special -2"},  {1081014, "special -3"},
    {110022, "special -1"},  {1140044, "amount -1"},  {1140042, "amount -2"},   {1071002, "amount %I64d"},
    {1071005, "%s gave %s"}, {1032013, "timed out"},  {1090043, "no skill"},    {1010014, "learned %s"},
    {1090039, "learn -1"},   {1090038, "learn -2"},   {1090044, "learn -3"},    {1071003, "money marker"},
    {1071004, "money marker"},
};

// Offsets count from the start of the whole message, as the layouts do, so the 12 header bytes are
// taken off: offset 12 is body byte 0. No terminator is written and no length is checked; the
// caller supplies a zero-filled body that is long enough.
void PutText(Bytes& body, int offset, const std::string& text) {
    std::memcpy(body.data() + offset - 12, text.data(), text.size());
}

class NoticeResults : public PlayerStateTest {
protected:
    // The base fixture comes up first, then the text tables the handlers read. The messenger's
    // records live outside the fixture, so they are emptied here, or a record from an earlier test
    // would be counted.
    void SetUp() override {
        PlayerStateTest::SetUp();
        strings.emplace(kTexts, std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(strings->Loaded());
        fixture::MessengerRecords().clear();
        Clear();
    }
    // The handlers write to globals that outlive the test, so each one touched here goes back to
    // its neutral value. The tables go before the base fixture, the reverse of SetUp.
    void TearDown() override {
        Clear();
        g_nAccountGrade = 0;
        g_nSelectionValue = -1;
        g_nSelectionState = 0;
        g_TopList = CTopList{};
        g_nStageValue586 = 0;
        g_bHitPointDrain = 0;
        g_bSpecialItem = g_bRequestWait = 0;
        g_nSpecialItemCounter = 0;
        strings.reset();
        PlayerStateTest::TearDown();
    }
    // Called between cases as well, so a box or line left by one case cannot satisfy the next.
    void Clear() {
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
    }
    // Optional so that the tables can be built after the base SetUp and destroyed before the base
    // TearDown, which a plain member could not do.
    std::optional<fixture::ScopedTextTables> strings;
};

TEST_F(NoticeResults, EachResultShowsItsBox) {
    // Body takes the body size and then offset, width and value for each field, with offsets from
    // the message start. The 64-bit case has its low half 2 at offset 16 and its high half 1 at
    // 20: 1 * 4294967296 + 2 = 4294967298.
    struct Case {
        const char* name;
        uint16_t id;
        Bytes body;
        int kind;  // -1: no box
        std::u16string text;
    } const cases[] = {
        {"362 result 0", 362, Body(4, {{12, 4, 0}}), 70335, u"done"},
        {"362 result -1", 362, Body(4, {{12, 4, -1}}), 31102, u"not done"},
        {"413 value 0", 413, Body(4, {{12, 4, 0}}), 31102, u"nothing"},
        {"413 a value", 413, Body(4, {{12, 4, 77}}), 31102, u"value 77"},
        {"462 result 0", 462, Body(4, {{12, 4, 0}}), 31102, u"Success!"},
        {"462 result 3", 462, Body(4, {{12, 4, 3}}), 31102, u"Failed!"},
        {"500 -2", 500, Body(4, {{12, 4, -2}}), 31102, u"special -2"},
        {"500 -3", 500, Body(4, {{12, 4, -3}}), 31102, u"special -3"},
        {"500 -1", 500, Body(4, {{12, 4, -1}}), 31102, u"special -1"},
        {"500 another value", 500, Body(4, {{12, 4, 5}}), -1, u""},
        {"518 -1", 518, Body(32, {{12, 4, -1}}), 31102, u"amount -1"},
        {"518 -2", 518, Body(32, {{12, 4, -2}}), 31102, u"amount -2"},
        {"518 0 with a 64-bit amount", 518, Body(32, {{12, 4, 0}, {16, 4, 0x2}, {20, 4, 1}}), 31102,
         u"amount 4294967298"},
        {"414 without a name", 414, Body(20, {}), -1, u""},
    };
    bool wrapped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // The flag flips before every send, so the cases alternate between the wrapped and the
        // plain form, beginning with wrapped.
        ASSERT_TRUE(Send(c.id, c.body, wrapped = !wrapped));
        if (c.kind < 0) {
            EXPECT_FALSE(fixture::MessageBoxShown());
        } else {
            EXPECT_TRUE(fixture::MessageBoxShows(c.kind));
            EXPECT_EQ(fixture::MessageBoxText(), c.text);
        }
        // These results speak through the box alone; a chat line beside it would be an error.
        EXPECT_TRUE(MainLines().empty());
    }
}

TEST_F(NoticeResults, ResultsWithLinesShowThemInTheirColours) {
    // The zero fill ends the name: after the three letters of "Kim" the next byte is already 0.
    Bytes named(20, 0);
    PutText(named, 12, "Kim");
    Bytes amount = Body(32, {{12, 4, 1}, {16, 4, 1234567}});
    PutText(amount, 24, "Lee");
    // A line is its text, red, green, blue and lifetime. For 472 the text follows the 16-bit
    // result at offset 18, and a result of 2 gives no line. An empty box text stands for no box.
    struct Case {
        const char* name;
        uint16_t id;
        Bytes body;
        std::vector<Line> lines;
        std::u16string box;
    } const cases[] = {
        {"414 a name", 414, named, {{u"met Kim", 0, 255, 0, 3000}}, u"met Kim"},
        {"472 -3", 472, Body(8, {{12, 4, 8800001}, {18, 2, -3}}), {{u"minus three", 255, 255, 255, 1600}}, u""},
        {"472 -2", 472, Body(8, {{18, 2, -2}}), {{u"minus two", 255, 255, 255, 1600}}, u""},
        {"472 -1", 472, Body(8, {{18, 2, -1}}), {{u"minus one", 255, 255, 255, 1600}}, u""},
        {"472 0", 472, Body(8, {{18, 2, 0}}), {{u"zero", 255, 255, 255, 1600}}, u""},
        {"472 2 shows nothing", 472, Body(8, {{18, 2, 2}}), {}, u""},
        {"518 1 with a name", 518, amount, {{u"Lee gave 1,234,567", 255, 255, 255, 1000}}, u""},
        {"518 1 without an amount", 518, Body(32, {{12, 4, 1}}), {}, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        ASSERT_TRUE(Send(c.id, c.body));
        EXPECT_EQ(MainLines(), c.lines);
        EXPECT_EQ(fixture::MessageBoxText(), c.box);
    }
    // The last case carries no amount, so the text still standing here is the one from the case
    // before it: a 518 without an amount leaves the buffer alone.
    EXPECT_EQ(std::u16string(g_szAmountResultText), u"Lee gave 1,234,567");
}

TEST_F(NoticeResults, AQuestTimeOutOfMarkerMinusOneAsksForRequest123) {
    // The grade decides whether the developer line appears: at 2 it is shown, at 0 further down it
    // is not.
    g_nAccountGrade = 2;
    // Read before the message goes in, because the expected header needs the sequence value that
    // was current when the client built its request.
    const uint32_t seq = g_PacketSeq;
    ASSERT_TRUE(Send(408, Body(4, {{12, 2, 1803}, {14, 2, -1}})));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"timed out");
    EXPECT_EQ(MainLines(), (std::vector<Line>{{u"---- QUEST TIMEOUT FAIL ACK ----------", 255, 255, 255, 10000}}));
    const auto sent = Received(123);
    ASSERT_EQ(sent.size(), 1u);
    // The request is 16 bytes: the 12-byte header, the quest number as 16 bits at offset 12, and
    // two bytes that stay 0. Quest 1803 is 0x070B, so bytes 12 and 13 are 0B 07.
    Bytes want(16, 0);
    WriteGameHeader(want.data(), kGameMagic, 123, 16, seq);
    const int16_t quest = 1803;
    std::memcpy(want.data() + 12, &quest, 2);
    EXPECT_EQ(sent[0], want);
    // Another marker sends nothing and shows only the developer line; a player sees no line.
    Clear();
    ASSERT_TRUE(Send(408, Body(4, {{12, 2, 1803}, {14, 2, 5}})));
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(MainLines().size(), 1u);
    g_nAccountGrade = 0;
    Clear();
    ASSERT_TRUE(Send(408, Body(4, {{12, 2, 1803}, {14, 2, 5}})));
    EXPECT_TRUE(MainLines().empty());
    // The position answer behind them arrives after anything they sent.
    ASSERT_TRUE(Send(966, {}));
    ASSERT_EQ(Received(967).size(), 1u);
    EXPECT_EQ(Received(123).size(), 1u) << "only the first time-out asked";
}

TEST_F(NoticeResults, TheValuesAreKept) {
    ASSERT_TRUE(Send(586, Body(8, {{12, 4, -44}})));
    EXPECT_EQ(g_nStageValue586, -44);
    // Only the value 1 switches the drain on; 2 counts as off, not as "non-zero". Sending 1 first
    // means the 2 has something to switch off.
    for (const auto& [flag, on] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{0, 0}}) {
        ASSERT_TRUE(Send(590, Body(4, {{12, 1, flag}}), true));
        EXPECT_EQ(g_bHitPointDrain, on) << flag;
    }
    // 448 stores its value and moves the state to 2; 451 has no body and puts both back to -1 and
    // 0.
    ASSERT_TRUE(Send(448, Body(4, {{12, 4, 6}})));
    EXPECT_EQ(g_nSelectionValue, 6);
    EXPECT_EQ(g_nSelectionState, 2);
    ASSERT_TRUE(Send(451, {}));
    EXPECT_EQ(g_nSelectionValue, -1);
    EXPECT_EQ(g_nSelectionState, 0);
    // A positive item number takes the other path from the negative results that show a box: it
    // marks the special item, sets the wait flag and starts the counter at 0.
    ASSERT_TRUE(Send(500, Body(4, {{12, 4, 8843012}})));
    EXPECT_EQ(g_bSpecialItem, 1);
    EXPECT_EQ(g_bRequestWait, 1);
    EXPECT_EQ(g_nSpecialItemCounter, 0);
}

TEST_F(NoticeResults, TheItemOptionIsAppliedWithThePartyListItChanges) {
    g_PartyTable.Reset();
    // The member is written into the raw list only, not into m_aEntries. Finding it in the entries
    // afterwards shows that the handler applied the whole list and did not just store the option.
    g_PartyTable.m_List.Set<int32_t>(kPartyListEntryOffset, kOther);
    g_PartyTable.m_List.Set<int32_t>(kPartySecondOption, 5);
    ASSERT_TRUE(Send(418, Body(4, {{12, 4, 2}})));
    EXPECT_EQ(g_PartyTable.m_List.Get<int32_t>(kPartyItemOption), 2);
    EXPECT_EQ(g_PartyTable.m_List.Get<int32_t>(kPartySecondOption), 5) << "the other option stays";
    EXPECT_EQ(g_PartyTable.m_aEntries[0].nIndex, kOther) << "the list was applied";
    g_PartyTable.Reset();
    // The in-party flag is cleared separately, so that the list applied here does not leave later
    // tests inside a party.
    PartyTable::SetInParty(false);
}

TEST_F(NoticeResults, TheTopListTakesItsRowsValuesAndNames) {
    // The value sits at offset 20, then come four columns 12 bytes apart from offset 24, with the
    // three rows 4 bytes apart in each, and the names from 72, 128 bytes apart. Row 2, column 1 is
    // at 24 + 12 + 8 = 44, body byte 32, and holds 201.
    Bytes b = Body(448, {{20, 4, 9}});
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 4; ++k) {
            // 16-bit values, zero-extended: 0xFFFF reads 65535.
            const uint16_t v = k == 3 ? 0xFFFF : static_cast<uint16_t>(100 * i + k);
            std::memcpy(b.data() + 24 + 12 * k + 4 * i - 12, &v, 2);
        }
        PutText(b, 72 + 128 * i, "row" + std::to_string(i) + "%s");
    }
    ASSERT_TRUE(Send(393, b));
    EXPECT_EQ(g_TopList.m_nValue, 9);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CTopList::Row& row = g_TopList.m_aRows[i];
        EXPECT_EQ(std::vector<int32_t>(row.anValue, row.anValue + 4),
                  (std::vector<int32_t>{100 * i, 100 * i + 1, 100 * i + 2, 65535}));
        const std::string name = "row" + std::to_string(i) + "%s";
        EXPECT_EQ(std::u16string(row.szName), std::u16string(name.begin(), name.end())) << "the name is never a format";
    }
}

TEST_F(NoticeResults, TheKnockBackNeedsAStrength) {
    me.SetKnockBack(0);
    ASSERT_TRUE(Send(377, Body(4, {{12, 4, 0}})));
    EXPECT_EQ(me.GetKnockBack(), 0);
    // A strength of 12 is stored as sent, while the 0 before it leaves the value at 0.
    ASSERT_TRUE(Send(377, Body(4, {{12, 4, 12}})));
    EXPECT_EQ(me.GetKnockBack(), 12);
}

TEST_F(NoticeResults, ASkillLearningResultShowsItsBoxAndRefillsTheList) {
    // The skill-learning window with a row the refill must take away.
    CGUIDialog learn{30032};
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(learn.AddListControl(30035, 14, 34, 216, 150, 1, nullptr, 0, 0, &list));
    // Registers the dialog so that the handler can find it. The destructor also runs when an
    // ASSERT leaves the test early, and since shown is declared after learn it is destroyed first,
    // so the manager never keeps a pointer to a dead dialog.
    struct Shown {
        explicit Shown(CGUIDialog& d) { g_GUIManager.m_Dialogs.Add(&d); }
        ~Shown() { g_GUIManager.m_Dialogs.RemoveAll(); }
    } shown(learn);
    struct Case {
        const char* name;
        int32_t result, record;
        std::u16string box;
    } const cases[] = {
        {"a missing record", 1, 42, u"no skill"}, {"result -1", -1, 0, u"learn -1"}, {"result -2", -2, 0, u"learn -2"},
        {"result -3", -3, 0, u"learn -3"},        {"result 0", 0, 0, u""},           {"result 2", 2, 0, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // The stale row and the hidden list are set up anew for every case, which shows that
        // failed results refill and reveal the list just as the successful ones do.
        list->AddItem(u"stale", 0xFFFFFFFF, 0, 1);
        list->SetVisible(false);
        ASSERT_TRUE(Send(604, Body(8, {{12, 4, c.result}, {16, 4, c.record}})));
        EXPECT_EQ(fixture::MessageBoxText(), c.box);
        EXPECT_EQ(list->GetSize(), 0) << "without a learn-skill table nothing is learnable";
        EXPECT_TRUE(list->GetVisible());
    }
}

TEST_F(NoticeResults, TheChatRelayGoesOutUnderOurOwnNameWithTheTextOnly) {
    // Ten bytes are the four UTF-16 letters and their terminator.
    std::memcpy(g_MyInfoState.m_szName, u"Aria", 10);
    Bytes b(524, 0);
    // A sender and type the server must not be able to choose, then the text.
    PutText(b, 12, "Mallory");
    PutText(b, 23, "hi, \"all\"");
    // Body byte 522 is message offset 534, the last byte before the closing 0 at 535. The x there
    // shows that the text is relayed over its full length.
    std::memset(b.data() + 535 - 12 - 1, 'x', 1);
    ASSERT_TRUE(Send(602, b));
    const auto& records = fixture::MessengerRecords();
    ASSERT_EQ(records.size(), 1u);
    // The relay has no game header: the opcode in bytes 0 and 1, the low byte of 602 (90) in byte
    // 2, our name from 3 and the text from 23.
    Bytes want(536, 0);
    const uint16_t opcode = 3902;
    std::memcpy(want.data(), &opcode, 2);
    want[2] = 602 & 0xFF;
    std::memcpy(want.data() + 3, "Aria", 4);
    // The comma and both quotes become dashes, while the space and letters stay.
    const std::string text = "hi- -all-";
    std::memcpy(want.data() + 23, text.data(), text.size());
    want[534] = 'x';
    EXPECT_EQ(records[0], want);
}

}  // namespace
