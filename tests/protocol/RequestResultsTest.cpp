// The field server's answers to requests, end to end: the loopback field server sends each
// through the real sockets, framing, cipher and LZF, the client's table decodes it, and the
// test reads what the player is shown, what the client keeps and what it sends back (the
// requests byte for byte at the loopback peers).
#include "RequestResultsFixture.h"

#include <string.h>

#include "gui/CGUICheckBox.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "net/CUdpClient.h"
#include "net/CUserData.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/SpecialServer.h"
#include "ui/SideWindowItems.h"

namespace {

using resultsfix::Bytes;
using resultsfix::HasLine;
using resultsfix::Le;
using resultsfix::LineCount;
using resultsfix::Put;
using resultsfix::TextOf;

// The ids in the first list need no particular wording, so the tests read their text back with
// TextOf. Rows whose text holds a conversion are appended with fixed wording, because the tests
// compare the formatted result letter by letter.
std::vector<std::pair<int32_t, std::string>> ResultTexts() {
    auto t = resultsfix::Texts({1131017, 1130069, 1131018, 1131019, 1074110, 1016083, 1080138, 1065041, 1010146,
                                1010121, 1010123, 1065047, 1010122, 1010125, 1010062, 1020036, 1111016, 1111017,
                                1010111, 1010061, 1083010, 1015524, 1010206, 1074569, 1080147, 1080124, 110021,
                                1080100, 1080148, 1080126, 1080144, 1080145, 1080101, 1080146, 1074595, 1074596,
                                1140377, 1140378, 1064039, 1100158, 1050034, 1063007, 1063008, 1065086, 1010199,
                                1073132, 1073131, 1065203, 1046009, 1074232, 1074573, 1074145, 1074580, 1074576,
                                1074575, 1074574, 1075001, 1075002, 1075003, 1075004, 1075005, 1074609, 1064152,
                                1064153, 1100100, 1052016, 1065081, 1063028, 1062011, 1140452, 1140500, 1140075,
                                1111033, 1016042, 1140048, 1040019, 1040021, 1071024, 1010212, 1016101, 1010213,
                                1010204});
    // The %s rows are filled with the character name, so this one has to come out as "Welcome
    // Tester" when 739 answers with code 1.
    t.push_back({1075014, "Welcome %s"});
    t.push_back({1140453, "One %s"});
    t.push_back({1140451, "Three %s"});
    t.push_back({1140450, "Four %s"});
    t.push_back({1140384, "A %d"});
    t.push_back({1140385, "B %d"});
    t.push_back({1140386, "C %d"});
    t.push_back({1140387, "D %d %d"});  // two conversions for one value: shown as it stands
    return t;
}

class RequestResults : public resultsfix::Session {
protected:
    RequestResults() : Session(ResultTexts()) {}
};

// Where an answer may appear: Notice is message box 31102, while Red, Yellow and Gold are text
// lines told apart by their colour and by the last number HasLine checks, 1000 for the first two
// and 1600 for Gold.
enum class Seen { Nothing, Notice, Red, Yellow, Gold };
// One answer to send and what must follow it. The body is the payload alone, without the packet
// header.
struct ShownCase {
    uint16_t id;
    Bytes body;
    int text;  // 0 with Seen::Nothing
    Seen seen;
};

// Each code with a row shows its text the way the row says; the codes without one show nothing.
TEST_F(RequestResults, EachCodeShowsItsTextAndCodesWithoutARowShowNothing) {
    // Le takes pairs of value and width in bytes, so Le({{3, 4}, {0, 4}}) is an eight-byte body.
    // One-byte codes are signed: 0xFF is -1 and 0xF8 is -8. Many rows come in pairs around the end
    // of a code range, such as 775, where -7 has a text and -8 has none, or 810, where 0xF8 has
    // one and 0xF7 has none.
    const ShownCase cases[] = {
        {638, Le({{0, 4}, {0, 4}}), 1131017, Seen::Red},     {638, Le({{3, 4}, {0, 4}}), 1131019, Seen::Red},
        {638, Le({{4, 4}, {0, 4}}), 0, Seen::Nothing},       {643, {0}, 1074110, Seen::Yellow},
        {643, {0xFF}, 1016083, Seen::Red},                   {643, {0xFE}, 1080138, Seen::Red},
        {643, {1}, 0, Seen::Nothing},                        {671, {4}, 1065047, Seen::Yellow},
        {671, {8}, 1020036, Seen::Red},                      {671, {9}, 0, Seen::Nothing},
        {681, {0}, 1111016, Seen::Red},                      {681, {1}, 1111017, Seen::Yellow},
        {747, {1}, 1074569, Seen::Notice},                   {761, Le({{-1, 4}}), 110021, Seen::Notice},
        {761, Le({{-2, 4}}), 1080100, Seen::Notice},         {761, Le({{2, 4}}), 0, Seen::Nothing},
        {763, Le({{-4, 4}}), 1080146, Seen::Notice},         {768, {0}, 1074595, Seen::Notice},
        {775, Le({{-7, 4}}), 1010199, Seen::Notice},         {775, Le({{-8, 4}}), 0, Seen::Nothing},
        {781, {1}, 1073131, Seen::Notice},                   {787, Le({{-3, 4}}), 1065203, Seen::Notice},
        {787, Le({{0, 4}}), 0, Seen::Nothing},               {808, Le({{2, 4}}), 1074232, Seen::Notice},
        {810, {1}, 1074573, Seen::Notice},                   {810, {0xF9}, 1074145, Seen::Notice},
        {810, {0xFD}, 1074580, Seen::Notice},                {810, {0xF8}, 1074574, Seen::Notice},
        {810, {0}, 0, Seen::Nothing},                        {810, {0xF7}, 0, Seen::Nothing},
        {816, Le({{1, 4}}), 1073131, Seen::Notice},          {816, Le({{7, 4}}), 1073132, Seen::Notice},
        {906, {6}, 1074232, Seen::Notice},                   {906, {7}, 0, Seen::Nothing},
        {922, {0}, 1073132, Seen::Notice},                   {922, {0x80}, 1073132, Seen::Notice},
        {926, Le({{1, 4}}), 1064153, Seen::Notice},          {926, Le({{2, 4}}), 0, Seen::Nothing},
        {1009, Le({{7, 4}, {0, 4}, {0, 4}}), 1100158, Seen::Notice},
        {1009, Le({{8, 4}, {0, 4}, {0, 4}}), 0, Seen::Nothing},
        {1013, Le({{5, 4}, {0, 4}}), 1140048, Seen::Notice}, {1013, Le({{6, 4}, {0, 4}}), 0, Seen::Nothing},
        {739, Le({{0, 4}, {0, 4}}), 1015524, Seen::Notice},  {735, Le({{4, 4}}), 0, Seen::Nothing},
    };
    for (const ShownCase& c : cases) {
        // Without this, a box or line left by the previous case could satisfy this one, or break a
        // case that expects nothing.
        ClearShown();
        Send(c.id, c.body);
        // Id 0 has no row in the text table, so it is turned into an empty string here instead of
        // being looked up.
        const std::u16string text = c.text ? TextOf(c.text) : u"";
        switch (c.seen) {
            case Seen::Nothing:
                EXPECT_FALSE(fixture::MessageBoxShown()) << c.id;
                EXPECT_EQ(LineCount(), 0) << c.id;
                break;
            case Seen::Notice:
                EXPECT_TRUE(fixture::MessageBoxShows(31102)) << c.id;
                EXPECT_EQ(fixture::MessageBoxText(), text) << c.id;
                // A notice must use the box alone; the same text appearing as a line too would
                // fail here.
                EXPECT_EQ(LineCount(), 0) << c.id;
                break;
            case Seen::Red: EXPECT_TRUE(HasLine(text, 255, 0, 0, 1000)) << c.id; break;
            case Seen::Yellow: EXPECT_TRUE(HasLine(text, 255, 255, 0, 1000)) << c.id; break;
            case Seen::Gold: EXPECT_TRUE(HasLine(text, 255, 255, 50, 1600)) << c.id; break;
        }
        // The reverse check for the coloured lines: they must not open the box as well. Nothing
        // and Notice have already settled the box's state in the switch.
        if (c.seen != Seen::Nothing && c.seen != Seen::Notice) {
            EXPECT_FALSE(fixture::MessageBoxShown()) << c.id;
        }
    }
}

TEST_F(RequestResults, TheValuesTheAnswersKeep) {
    // Code 1 has to leave the flag down and code 0 has to raise it, so the order matters: once
    // raised, the flag could no longer show that code 1 does nothing.
    Send(638, Le({{1, 4}, {0, 4}}));
    EXPECT_FALSE(g_bRequest637Done);
    Send(638, Le({{0, 4}, {0, 4}}));
    EXPECT_TRUE(g_bRequest637Done);

    // In 668 the first field is the code and the second is kept as the state. Code 1 raises the
    // switch, code 2 lowers it and starts the countdown at 160, and code 5 touches neither.
    Send(668, Le({{1, 4}, {7, 4}}));
    EXPECT_TRUE(g_bServerMoveSwitch);
    EXPECT_EQ(g_nServerMoveState, 7);
    Send(668, Le({{5, 4}, {1, 4}}));  // another code: only the value
    EXPECT_TRUE(g_bServerMoveSwitch);
    EXPECT_EQ(g_nServerMoveState, 1);
    EXPECT_EQ(g_nServerMoveCountdown, 0);
    Send(668, Le({{2, 4}, {0, 4}}));
    EXPECT_FALSE(g_bServerMoveSwitch);
    EXPECT_EQ(g_nServerMoveCountdown, 160);

    Send(709, Le({{123456, 4}}));
    EXPECT_EQ(g_nTooltipItemValue, 123456);
    // The value sits at offset 4, after two single bytes and a two-byte gap. It is kept even
    // though the first byte is 0, and it is signed.
    Send(770, Le({{0, 1}, {0, 1}, {0, 2}, {-9, 4}}));
    EXPECT_EQ(g_nItemUseValue770, -9);

    // The second byte drives g_bUdpOverTcp and the third g_bPvpRelay. The first differs between
    // the two sends, 0 and then 9, to show that it has no say in either.
    Send(918, {0, 1, 0});
    EXPECT_TRUE(g_bUdpOverTcp);
    EXPECT_EQ(g_bPvpRelay, 0);
    Send(918, {9, 0, 1});
    EXPECT_FALSE(g_bUdpOverTcp);
    EXPECT_EQ(g_bPvpRelay, 1);
    // Both are globals that outlive the fixture, so they are put back for the tests that follow.
    g_bUdpOverTcp = false;
    g_bPvpRelay = 0;
}

// The count is treated as a last index: 2 clears entries 0, 1 and 2, and 0 still clears one entry.
// A count of -1 clears nothing, and 1000 stops at the end of the arrays, after kClearedListEntries
// entries.
TEST_F(RequestResults, TheListsOf678AreClearedUpToAndIncludingTheirCount) {
    struct Case {
        int32_t count;
        int cleared;
    } cases[] = {{2, 3}, {0, 1}, {-1, 0}, {1000, kClearedListEntries}};
    for (const Case& c : cases) {
        // The lists get different non-zero fills, so a cleared entry stands out and an untouched
        // one shows which list it belongs to.
        std::fill(std::begin(g_anClearedList1), std::end(g_anClearedList1), 5);
        std::fill(std::begin(g_anClearedList2), std::end(g_anClearedList2), 6);
        g_nClearedList1Count = g_nClearedList2Count = c.count;
        Send(678, {1});  // another code clears nothing
        EXPECT_EQ(g_anClearedList1[0], 5);
        Send(678, {0});
        for (int i = 0; i < kClearedListEntries; ++i) {
            EXPECT_EQ(g_anClearedList1[i], i < c.cleared ? 0 : 5) << c.count << " " << i;
            EXPECT_EQ(g_anClearedList2[i], i < c.cleared ? 0 : 6) << c.count << " " << i;
        }
    }
}

// The first two bytes decide: 1 and 1 shows 1140377 and sends a new 769, 1 and 0 shows 1140378 and
// sends nothing, and a first byte of 2 sends nothing even when the second is 1.
TEST_F(RequestResults, AnAnsweredRequest770IsAskedAgainOnTheWire) {
    Send(770, Le({{1, 1}, {1, 1}, {0, 2}, {77, 4}}));
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1140377));
    const auto sent = FieldRequestsAfterMarker(769);
    ASSERT_EQ(sent.size(), 1u);
    // Twenty bytes are the 12-byte header and an 8-byte body. Only the body is compared.
    ASSERT_EQ(sent[0].size(), 20u);
    EXPECT_EQ(Bytes(sent[0].begin() + 12, sent[0].end()), Bytes({0, 0xFF, 0, 0, 0, 0, 0, 0}));
    ClearShown();
    Send(770, Le({{1, 1}, {0, 1}, {0, 2}, {0, 4}}));
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1140378));
    Send(770, Le({{2, 1}, {1, 1}, {0, 2}, {0, 4}}));
    // The helper returns the requests seen since the test began, so a size still at 1 means the
    // last two answers added none.
    EXPECT_EQ(FieldRequestsAfterMarker(769).size(), 1u);
}

TEST_F(RequestResults, APeerIsMarkedReachableOnlyInsideThePeerTable) {
    g_UserData[5].m_bFlag = 0;
    g_UserData[kUserDataCount - 1].m_bFlag = 0;
    Send(841, Le({{5, 4}}));
    EXPECT_EQ(g_UserData[5].m_bFlag, 1);
    // The last valid index, kUserDataCount - 1, guards against a bounds check that is one too
    // strict; the loop below covers the indexes beyond either end.
    Send(841, Le({{kUserDataCount - 1, 4}}));
    EXPECT_EQ(g_UserData[kUserDataCount - 1].m_bFlag, 1);
    for (int32_t index : {2000, -1, 0x7FFFFFFF}) Send(841, Le({{index, 4}}));  // ignored, no crash
    g_UserData[5].m_bFlag = g_UserData[kUserDataCount - 1].m_bFlag = 0;
}

TEST_F(RequestResults, TheWindowsTheAnswersCloseAndFill) {
    CGUIDialog& service = Dialog(800000);
    CGUISlot* slot = nullptr;
    ASSERT_TRUE(service.AddSlot(800001, 0, 0, 0, 32, 32, true, &slot));
    // The slot is filled first so that emptying it can be seen: m_nShownId goes from 8800001 to
    // -1, the value of an empty slot.
    slot->SetSlot(8800001, 2, 3);
    Send(735, Le({{2, 4}}));
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1010061));
    EXPECT_EQ(slot->m_nShownId, -1);
    EXPECT_FALSE(service.IsVisible());

    CGUIDialog& counter = Dialog(71070);
    ASSERT_TRUE(counter.AddStatic(71072, 0, 0, nullptr, 0, true));
    Send(927, Le({{-42, 4}}));
    // The number is shown with a trailing space, which is part of the expected text.
    EXPECT_EQ(StaticText(counter, 71072), u"-42 ");

    CGUIDialog& other = Dialog(70575);
    ClearShown();
    // Code 0 of 926 hides two dialogs at once, 70575 and the counter window 71070 set up above,
    // and writes a gold line.
    Send(926, Le({{0, 4}}));
    EXPECT_TRUE(HasLine(TextOf(1064152), 255, 255, 50, 1600));
    EXPECT_FALSE(other.IsVisible());
    EXPECT_FALSE(counter.IsVisible());

    CGUIDialog& items = Dialog(70928);
    CGUISlot* kept = nullptr;
    ASSERT_TRUE(items.AddSlot(70933, 0, 0, 0, 32, 32, true, &kept));
    kept->SetSlot(8800002, 1, 1);
    // Three candidates are listed so that the refusal and the success below can be told apart by
    // the count, 3 against 0.
    for (int32_t id : {8800003, 8800004, 8800005}) g_SimilarItemList.Append(id);
    Send(922, {0});
    EXPECT_EQ(kept->m_nShownId, 8800002) << "a refusal keeps the item";
    EXPECT_EQ(g_SimilarItemList.GetCount(), 3) << "and the candidates";
    Send(922, {1});
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1074609));
    EXPECT_EQ(kept->m_nShownId, -1);
    EXPECT_EQ(g_SimilarItemList.GetCount(), 0);
}

TEST_F(RequestResults, TheEventTextsAreFormattedOnlyWithTheirOwnConversions) {
    // The body is a flag byte, three unused bytes and four signed values, one for each text row
    // 1140384 to 1140387. The first three rows have one %d each and are filled in. The fourth has
    // two for its single value, so it is copied unformatted and never reads a missing argument.
    Send(923, Le({{1, 1}, {0, 1}, {0, 2}, {10, 4}, {-20, 4}, {30, 4}, {40, 4}}));
    EXPECT_TRUE(g_bEventTextsShown);
    EXPECT_EQ(std::u16string(g_aszEventTexts[0]), u"A 10");
    EXPECT_EQ(std::u16string(g_aszEventTexts[1]), u"B -20");
    EXPECT_EQ(std::u16string(g_aszEventTexts[2]), u"C 30");
    EXPECT_EQ(std::u16string(g_aszEventTexts[3]), u"D %d %d");
    // New values 1 to 4 come with flag 0. The first text staying "A 10" shows that they are not
    // formatted into the buffers.
    Send(923, Le({{0, 1}, {0, 1}, {0, 2}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_FALSE(g_bEventTextsShown);
    EXPECT_EQ(std::u16string(g_aszEventTexts[0]), u"A 10") << "flag 0 only hides them";
}

TEST_F(RequestResults, TheNamedNoticesCarryTheCharacterName) {
    // The second field of 739 is stored as the item count, here 11, alongside the greeting.
    Send(739, Le({{1, 4}, {11, 4}}));
    EXPECT_EQ(fixture::MessageBoxText(), u"Welcome Tester");
    EXPECT_EQ(g_nItem8849037Count, 11);
    struct Case {
        int32_t kind;
        std::u16string text;
    } cases[] = {{1, u"One Tester"}, {2, TextOf(1140452)}, {3, u"Three Tester"}, {4, u"Four Tester"}, {9, u""}};
    for (const Case& c : cases) {
        ClearShown();
        Send(1013, Le({{0, 4}, {c.kind, 4}}));
        EXPECT_TRUE(fixture::MessageBoxShows(31102)) << c.kind;
        EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.kind;
        EXPECT_TRUE(HasLine(TextOf(1140500), 255, 255, 50, 1600)) << c.kind;
    }
    ClearShown();
    Send(1013, Le({{1, 4}, {0, 4}}));
    // This wording is not in the text table handed to the session, so the client supplies it
    // itself.
    EXPECT_EQ(fixture::MessageBoxText(), u"npc index error");
}

TEST_F(RequestResults, TheWarSideIsTakenOnlyWhileTheLocalPlayerExists) {
    // No local player is set yet: the notice for code 1 still appears, but the 55 in the last
    // field is not stored.
    Send(1009, Le({{1, 4}, {2, 1}, {0, 1}, {0, 2}, {55, 4}}));
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1100100));
    EXPECT_EQ(g_nWarValue1009, 0);
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    Send(1009, Le({{9, 4}, {2, 1}, {0, 1}, {0, 2}, {55, 4}}));
    // The player object lives on this test's stack, so the global pointer is dropped as soon as
    // the answer has been handled; otherwise it would dangle after the test returns.
    g_pMyPlayer = nullptr;
    EXPECT_EQ(me.m_chWarSide, 2);
    EXPECT_EQ(g_byWarSide1009, 2);
    EXPECT_EQ(g_nWarValue1009, 55);
}

// --- the name check's answer (632) ---

class NameCheck : public RequestResults {
protected:
    // The base session has to be up before controls are added. The entry is made visible so that a
    // test can see it being hidden, and it holds "Secret7" so that emptying it shows.
    void SetUp() override {
        RequestResults::SetUp();
        ASSERT_TRUE(entry.AddIMEEditBox(71420, u"", 20, 126, 0, 0, 110, 20, true, &nameBox));
        nameBox->SetText(u"Secret7");
        entry.m_bVisible = true;
    }
    void TearDown() override {
        g_nDialog15302PendingInput = 0;
        RequestResults::TearDown();
    }
    // The parcel window's send page: its radio checked, an item in the slot when given.
    void BuildSendPage(bool withMoney, const char16_t* money, const char16_t* recipient, int itemPage = -1,
                       int itemIndex = -1) {
        // This radio button being checked is what makes the client take the send page; the second
        // page is chosen through 15330 instead.
        ASSERT_TRUE(parcel.AddRadioButton(15304, 1, 0, 0, nullptr, 0, true, true, &sendTab));
        ASSERT_TRUE(parcel.AddSlot(15305, 0, 0, 0, 32, 32, true, &sendSlot));
        ASSERT_TRUE(parcel.AddCheckBox(15306, 0, 0, nullptr, 0, true, withMoney, &moneyCheck));
        ASSERT_TRUE(parcel.AddIMEEditBox(15307, money, 15, 104, 0, 0, 104, 16, true, &moneyBox));
        ASSERT_TRUE(parcel.AddStatic(15308, 0, 0, nullptr, 0, true, &moneyNote));
        ASSERT_TRUE(parcel.AddIMEEditBox(15309, recipient, 16, 114, 0, 0, 114, 16, true, &recipientBox));
        // A placeholder text, so that a successful send can be seen to blank it.
        moneyNote->SetText(u"note");
        // With the default page of -1 the slot stays as AddSlot left it, which stands for a parcel
        // without an item.
        if (itemPage >= 0) sendSlot->SetSlot(8800001, itemPage, itemIndex);
    }
    std::u16string BoxText(CGUIIMEEditBox* box) const {
        char16_t text[64] = {};
        box->GetText(text, 64);
        return text;
    }
    // The 719 request as it must reach the server.
    static Bytes Request719(uint8_t mode, uint8_t page, uint8_t index, uint16_t count, int64_t money,
                            const std::string& name) {
        // The 36-byte body holds mode, page and index in bytes 0 to 2, the count at 4, the money
        // as eight bytes at 8 and the name from 16 on. Gaps and the rest of the name stay zero, so
        // the name may have at most 20 bytes.
        Bytes b(36, 0);
        b[0] = mode, b[1] = page, b[2] = index;
        Put(b, 4, count);
        Put(b, 8, money);
        std::memcpy(b.data() + 16, name.data(), name.size());
        return b;
    }
    // Drops the 12-byte header; the packet must be at least that long, which the size of 48
    // checked before its use on the send page ensures.
    static Bytes Body(const Bytes& packet) { return Bytes(packet.begin() + 12, packet.end()); }

    // Both dialogs are obtained while the fixture is constructed, after the base class, so SetUp
    // and BuildSendPage can already add controls to them.
    CGUIDialog& entry = Dialog(71418);
    CGUIDialog& parcel = Dialog(15302);
    CGUIIMEEditBox* nameBox = nullptr;
    CGUIRadioButton* sendTab = nullptr;
    CGUISlot* sendSlot = nullptr;
    CGUICheckBox* moneyCheck = nullptr;
    CGUIIMEEditBox* moneyBox = nullptr;
    CGUIStatic* moneyNote = nullptr;
    CGUIIMEEditBox* recipientBox = nullptr;
};

TEST_F(NameCheck, TheSendPageSendsWhatItHoldsAndRefusesTheRest) {
    // A parcel needs an item or a valid amount. The limit is 2000000000: one more is refused with
    // 1071024 and the box emptied, as is a number too long for 64 bits, even with an item in the
    // slot. Text that is not plain digits counts as no money, so "+300" with an item goes out with
    // an amount of 0, while "-5" alone gives 1040021.
    struct Case {
        bool withMoney;
        const char16_t* money;
        int itemPage, itemIndex;
        int notice;       // 0: sent
        int64_t sentMoney;
        bool moneyEmptied;
    } cases[] = {
        {true, u"0", -1, -1, 1040021, 0, false},
        {true, u"2000000001", -1, -1, 1071024, 0, true},
        {true, u"99999999999999999999999", 2, 4, 1071024, 0, true},
        {true, u"2000000000", -1, -1, 0, 2000000000, true},
        {false, u"500", -1, -1, 1040021, 0, false},  // the box unchecked carries no money
        {true, u"12a", -1, -1, 1040021, 0, false},   // digits only
        {true, u"-5", -1, -1, 1040021, 0, false},
        {true, u"", 1, 7, 0, 0, true},
        {true, u"+300", 3, 0, 0, 0, true},
    };
    // sent is the running total of 719 requests, since earlier ones stay in the list; at numbers
    // the cases for the failure messages.
    size_t sent = 0, at = 0;
    for (const Case& c : cases) {
        const size_t n = at++;
        // Each case starts from a freshly built page, because a send empties its controls. The
        // name entry belongs to the other dialog and survives, so it is only refilled.
        parcel.RemoveAllControls();
        BuildSendPage(c.withMoney, c.money, u"Friend", c.itemPage, c.itemIndex);
        // The pending input becomes the count in the request, which is why Request719 below
        // expects 3, and a send puts it back to 0.
        g_nDialog15302PendingInput = 3;
        nameBox->SetText(u"Secret7");
        // Marks the parcel as the action waiting for the name check; the answer itself does not
        // say what the check was for.
        g_bParcelNameCheck = true;
        ClearShown();
        // Remembered because a refused case may have an item or an empty slot, and either must be
        // left as it was.
        const int shown = sendSlot->m_nShownId;
        Send(632, {1});
        const auto requests = FieldRequestsAfterMarker(719);
        if (c.notice) {
            EXPECT_EQ(fixture::MessageBoxText(), TextOf(c.notice)) << n;
            EXPECT_EQ(requests.size(), sent) << n;
            EXPECT_EQ(sendSlot->m_nShownId, shown) << n;
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown()) << n;
            ASSERT_EQ(requests.size(), ++sent) << n;
            ASSERT_EQ(requests.back().size(), 48u);
            // A parcel of money alone carries 0xFF for both page and index.
            const uint8_t page = c.itemPage >= 0 ? static_cast<uint8_t>(c.itemPage) : 0xFF;
            const uint8_t index = c.itemPage >= 0 ? static_cast<uint8_t>(c.itemIndex) : 0xFF;
            EXPECT_EQ(Body(requests.back()), Request719(0, page, index, 3, c.sentMoney, "Friend")) << n;
            EXPECT_EQ(sendSlot->m_nShownId, -1);
            EXPECT_EQ(BoxText(recipientBox), u"");
            EXPECT_EQ(std::u16string(moneyNote->GetText()), u"");
            EXPECT_EQ(g_nDialog15302PendingInput, 0);
        }
        // A box that began empty reads as empty whatever happens, so the table's flag matters only
        // for cases with some text in it.
        EXPECT_EQ(BoxText(moneyBox).empty(), c.moneyEmptied || std::u16string(c.money).empty()) << n;
        EXPECT_EQ(BoxText(nameBox), u"") << "the name entry is emptied on every path";
    }
}

TEST_F(NameCheck, ARefusedCheckShowsItsNoticeAndEmptiesTheNameEntry) {
    BuildSendPage(true, u"100", u"Friend");
    g_bParcelNameCheck = true;
    Send(632, {0});
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1040019));
    EXPECT_TRUE(FieldRequestsAfterMarker(719).empty());
    EXPECT_EQ(BoxText(nameBox), u"");
    // The buffer behind the control is checked too, so a name merely hidden from GetText would be
    // noticed.
    EXPECT_EQ(nameBox->m_Buffer.m_text.size(), 0u);
}

TEST_F(NameCheck, WithNeitherActionWaitingTheAnswerIsTheMemos) {
    // No flag is raised here, so neither the parcel nor the block list claims the answer and code
    // 3 shows the memo's notice.
    Send(632, {3});
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1010204));
    EXPECT_TRUE(FieldRequestsAfterMarker(719).empty());
    EXPECT_EQ(BoxText(nameBox), u"");
}

TEST_F(NameCheck, TheSecondPageSendsAnItemToAListedNameForItsFee) {
    CGUIRadioButton* tab = nullptr;
    CGUISlot* slot = nullptr;
    CGUIComboBox* names = nullptr;
    CGUIStatic* note = nullptr;
    ASSERT_TRUE(parcel.AddRadioButton(15330, 1, 0, 0, nullptr, 0, true, true, &tab));
    ASSERT_TRUE(parcel.AddSlot(15331, 0, 0, 0, 32, 32, true, &slot));
    ASSERT_TRUE(parcel.AddComboBox(15333, 0, 0, 100, 20, nullptr, 0, 0, &names));
    ASSERT_TRUE(parcel.AddStatic(15332, 0, 0, nullptr, 0, true, &note));
    names->AddItem(0, u"Friend");
    names->AddItem(1, u"TESTER");
    g_MyInfoState.m_bLoaded = true;
    // Slot pages count from 1 and the inventory array from 0, so the item shown at page 2, index 5
    // is m_aInven[1][5].
    g_MyInfoState.m_aInven[1][5].nItemID = 8800003;
    g_MyInfoState.m_aInven[1][6].nItemID = 8800004;
    // The flag lowers the fee: the item at index 6 costs 500000 to send, the unflagged one at
    // index 5 costs 5000000. The cases try each fee exactly and one below it.
    g_MyInfoState.m_aInven[1][6].byFlag = 1;
    struct Case {
        int selected, index;
        int64_t money;
        // The first case has more than enough money, so its refusal can come only from the name,
        // "TESTER" matching the player's "Tester".
        int notice;
    } cases[] = {{1, 5, 9000000, 1010212},  // one's own name, in any case
                 {0, 5, 4999999, 1016101},  {0, 5, 5000000, 0},
                 {0, 6, 499999, 1016101},   {0, 6, 500000, 0}};
    size_t sent = 0;
    for (const Case& c : cases) {
        names->SetSelectedByIndex(c.selected);
        slot->SetSlot(8800003, 2, c.index);
        note->SetText(u"note");
        g_MyInfoState.m_i64Money = c.money;
        g_bParcelNameCheck = true;
        ClearShown();
        Send(632, {1});
        const auto requests = FieldRequestsAfterMarker(719);
        if (c.notice) {
            EXPECT_EQ(fixture::MessageBoxText(), TextOf(c.notice)) << c.index << " " << c.money;
            EXPECT_EQ(requests.size(), sent);
            EXPECT_EQ(slot->m_nShownId, 8800003);
        } else {
            ASSERT_EQ(requests.size(), ++sent);
            // This page sends mode 1 with a count of 1 and no money in the parcel; the fee does
            // not appear in the request.
            EXPECT_EQ(Body(requests.back()), Request719(1, 2, static_cast<uint8_t>(c.index), 1, 0, "Friend"));
            EXPECT_EQ(slot->m_nShownId, -1);
            EXPECT_EQ(std::u16string(note->GetText()), u"");
        }
    }
    // An empty slot is no item to send.
    slot->SetSlot(-1, -1, -1);
    // The money covers either fee and "Friend" is still selected, which leaves the empty slot as
    // the only reason to refuse.
    g_MyInfoState.m_i64Money = 9000000;
    g_bParcelNameCheck = true;
    Send(632, {1});
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1010213));
    EXPECT_EQ(FieldRequestsAfterMarker(719).size(), sent);
    // The inventory and its loaded mark are global, so they are cleared for later tests.
    g_MyInfoState.m_aInven[1][5].Clear();
    g_MyInfoState.m_aInven[1][6].Clear();
    g_MyInfoState.m_bLoaded = false;
}

TEST_F(NameCheck, TheBlockListGetsTheCheckedNameOverTheMessenger) {
    ASSERT_TRUE(StartMessenger());
    // With the block flag up and the parcel flag down, the same answer 632 is routed to the block
    // list.
    g_bFindNameForBlock = true;
    g_bParcelNameCheck = false;
    Send(632, {1});
    // The request travels over the messenger's own connection, so the test pumps messages for up
    // to five seconds until it arrives there.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return !messenger.RequestsOf(3052).empty(); }, 5000));
    const auto got = messenger.RequestsOf(3052);
    ASSERT_EQ(got.size(), 1u);
    // The record is a two-byte id, low byte first, and a 20-byte name field padded with zeros:
    // 3052 is 0x0BEC, so it starts with 0xEC, 0x0B.
    Bytes want(22, 0);
    want[0] = 3052 & 0xFF, want[1] = 3052 >> 8;
    std::memcpy(want.data() + 2, "Secret7", 7);
    EXPECT_EQ(got[0].record, want);
    // The flag stays up after a send, so the refusal below takes the block list's path without
    // raising it again.
    EXPECT_TRUE(g_bFindNameForBlock);
    EXPECT_FALSE(entry.IsVisible()) << "the entry that was shown is hidden";
    EXPECT_EQ(BoxText(nameBox), u"");
    // A refusal shows its notice, sends nothing and empties the entry as well.
    nameBox->SetText(u"Other");
    Send(632, {2});
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1010204));
    EXPECT_EQ(BoxText(nameBox), u"");
    EXPECT_EQ(messenger.RequestsOf(3052).size(), 1u);
}

}  // namespace
