// The money popups and the guild benefits panel, clicked on the game's own dialogs: captions,
// modes and amounts in the boxes, the panel centred beside the guild window; and the benefit
// purchases and the purchase log's pages, with their requests read at the loopback servers.
#include "../../events/features/FeatureWindowSession.h"

#include <cstring>
#include <string>
#include <vector>

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "platform/Clock.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerRecords.h"
#include "support/GuildBenefitsTable.h"
#include "support/ScopedCodePage.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListControl.h"
#include "ui/CommonUI.h"
#include "ui/StaticMouseBenefits.h"
#include "ui/events/features/GuildBenefits.h"
#include "ui/handlers/guild/GuildBenefitPurchase.h"
#include "ui/handlers/guild/MoneyPopups.h"

namespace {

using fixture::Bytes;

// The warehouse and money dialogs are the game's global ones, filled here with just the controls
// the handlers look up. The tests then click through the same route as the game and read the
// results from those controls.
class MoneyPopups : public fixture::FeatureWindowSession {
protected:
    void SetUp() override {
        FeatureWindowSession::SetUp();
        // Without the texts the captions and notices could not be compared, so set-up stops here
        // if they failed to load.
        ASSERT_TRUE(m_texts.Loaded());
        Clear();
        // The button 24008 deposits and 24009 withdraws. Both open the one money dialog, which
        // starts hidden so that its becoming visible proves the click worked.
        CGUIDialog& warehouse = Global(g_Dialog24000, 24000, 0, 0, 300, 100);
        At(warehouse, 24008, 10, 10);
        At(warehouse, 24009, 60, 10);
        CGUIDialog& money = Global(g_MoneyInputDialog, 24010, 350, 300, 300, 120);
        StaticAt(money, 24012, 10, 10);
        m_amount = EditOf(&money, 24011, u"");
        At(money, 24013, 10, 60);
        At(money, 24014, 60, 60);
        At(money, 24015, 110, 60);
        money.SetVisible(false);
    }
    void TearDown() override {
        Clear();
        FeatureWindowSession::TearDown();
    }
    // The money, the pending benefit choices and the log are globals, so they are emptied before
    // and after a test. The page index goes with the log, as a page beyond an emptied log would
    // have no entries.
    static void Clear() {
        g_MyInfoState.m_i64Money = g_MyInfoState.m_i64StoreMoney = 0;
        g_GuildBenefitChoices.Reset();
        std::memset(g_GuildBenefitLog, 0, sizeof g_GuildBenefitLog);
        g_nGuildBenefitLogPage = 0;
    }
    std::u16string Amount() const {
        char16_t text[32] = {};
        m_amount->GetText(text);
        return text;
    }
    // The dialog has no mode field: the mode is the value kept in its buttons, 8 for a deposit and
    // 9 for a withdrawal.
    static int32_t Mode(int id) { return g_MoneyInputDialog.GetButton(id)->m_nKeptValue; }
    static std::u16string Caption() { return g_MoneyInputDialog.GetStatic(24012)->GetText(); }

    // A log entry: the shown name, the amount and the benefit key.
    static void LogEntry(int e, const char* name, int64_t amount, int32_t key) {
        // The log is three arrays behind a 2-byte opcode: 8-byte amounts from 2, 20-byte names
        // from 842 and 4-byte keys from 1442. Entry 1 has its amount at 10, its name at 862 and
        // its key at 1446. The values are copied bytewise because these offsets are not aligned
        // for their types. A name may have at most 19 bytes, or it would run into the next one.
        std::memcpy(g_GuildBenefitLog + 2 + e * 8, &amount, 8);
        std::memset(g_GuildBenefitLog + 842 + e * 20, 0, 20);
        std::memcpy(g_GuildBenefitLog + 842 + e * 20, name, std::strlen(name));
        std::memcpy(g_GuildBenefitLog + 1442 + e * 4, &key, 4);
    }
    // Builds the log window hidden and returns its list. If the list cannot be added the pointer
    // stays null, so the caller has to test it.
    CGUIListControl* LogWindow() {
        CGUIDialog& w = Global(g_Dialog71173, 71173, 100, 100, 420, 260);
        CGUIListControl* list = nullptr;
        EXPECT_TRUE(w.AddListControl(71174, 10, 10, 400, 200, 4, nullptr, 0, 0, &list));
        w.SetVisible(false);
        return list;
    }
    // Reads one column from the top down to the first missing row. A row with too few cells gives
    // an empty text, so the result has one entry per row.
    static std::vector<std::u16string> Column(CGUIListControl* list, size_t c) {
        std::vector<std::u16string> out;
        for (int i = 0; list->GetItem(i); ++i) {
            const ListCtrlItem* row = list->GetItem(i);
            out.push_back(c < row->vecText.size() ? row->vecText[c] : u"");
        }
        return out;
    }

    CGUIIMEEditBox* m_amount = nullptr;
    fixture::ScopedTextTables m_texts{{{1016012, "Deposit how much?"},
                                       {1016064, "Withdraw how much?"},
                                       {1051145, "Donate how much?"},
                                       {1051156, "Not enough guild points."}},
                                      {}};
};

TEST_F(MoneyPopups, TheWarehousePopupsCarryTheirModeAndTheAllButtonTheWholeAmount) {
    TapOn(g_Dialog24000, 24009);
    EXPECT_TRUE(g_MoneyInputDialog.IsVisible());
    EXPECT_EQ(Caption(), u"Withdraw how much?");
    // The all button 24013 and the button 24014 must hold the same mode, since either reads its
    // own copy to know which money is meant.
    EXPECT_EQ(Mode(24013), 9);
    EXPECT_EQ(Mode(24014), 9);
    EXPECT_EQ(g_pControlFocus, m_amount);
    TapOn(g_MoneyInputDialog, 24013);
    EXPECT_EQ(Amount(), u"0") << "an empty warehouse gives 0";

    // 0x1000000A0 is 4294967296 + 160 = 4294967456. Cut to 32 bits it would show as 160.
    g_MyInfoState.m_i64Money = 0x1000000A0LL;  // past 32 bits
    TapOn(g_Dialog24000, 24008);
    EXPECT_EQ(Caption(), u"Deposit how much?");
    EXPECT_EQ(Mode(24013), 8);
    EXPECT_EQ(Mode(24014), 8);
    EXPECT_EQ(Amount(), u"") << "opening empties the box";
    TapOn(g_MoneyInputDialog, 24013);
    EXPECT_EQ(Amount(), u"4294967456");
    EXPECT_EQ(g_pControlFocus, nullptr) << "the box ends without the keys";

    g_MyInfoState.m_i64StoreMoney = 123456789012345LL;  // 15 digits fit
    TapOn(g_Dialog24000, 24009);
    TapOn(g_MoneyInputDialog, 24013);
    EXPECT_EQ(Amount(), u"123456789012345");
    // Sixteen digits do not fit the box: refused, the box as it was.
    g_MyInfoState.m_i64StoreMoney = 1234567890123456LL;
    // The all button is pressed again without reopening the popup, because opening empties the box
    // and the old amount could not be seen to survive.
    TapOn(g_MoneyInputDialog, 24013);
    EXPECT_EQ(Amount(), u"123456789012345");

    // A mode that is neither 8 nor 9 gives 0, although both the purse and the warehouse hold money
    // at this point.
    g_MoneyInputDialog.GetButton(24013)->m_nKeptValue = 7;
    TapOn(g_MoneyInputDialog, 24013);
    EXPECT_EQ(Amount(), u"0");
}

TEST_F(MoneyPopups, TheBenefitsPanelStandsBesideTheCentredGuildWindowAndAsksOnce) {
    ASSERT_TRUE(StartMessenger());
    CGUIDialog& guild = Global(g_Dialog14714, 14714, 0, 0, 440, 360);
    At(guild, 71150, 10, 10);
    CGUIDialog& panel = Global(g_Dialog71151, 71151, 0, 0, 450, 300);
    // Five tabs with the ids 71155 to 71159 stand at x 10, 60, 110, 160 and 210, the first one
    // checked.
    for (int i = 0; i < 5; ++i) RadioAt(panel, 71155 + i, 0, 10 + 50 * i, 10, i == 0);
    panel.SetVisible(false);
    // The messenger sends 3914 at most once per 100 ms: a virtual clock past any earlier one.
    struct VirtualClock {
        // The clock is switched in the constructor and back in the destructor, so the real clock
        // returns even when a failed ASSERT leaves the test early.
        VirtualClock() { plat::clock::UseVirtualClock(true, 0x10000000u); }
        ~VirtualClock() { plat::clock::UseVirtualClock(false); }
    } clock;
    // This request uses up the current 100 ms allowance at a known time, and the 200 ms step then
    // opens a new one. The 3106 request serves as a marker: once it has arrived, the earlier 3914
    // has too, so the count taken next is complete.
    g_MessengerServer.SendReq3914();
    plat::clock::AdvanceVirtual(200);
    g_MessengerServer.SendBareRequest(MSG_REQ_BARE{3106});
    MessengerSent(3106, 1);
    const size_t before = messenger.RequestsOf(3914).size();

    TapOn(guild, 71150);
    ASSERT_TRUE(panel.IsVisible());
    // The two windows are centred as a pair: 440 + 450 = 890 wide with 67 free on each side makes
    // 1024, and 360 high with 204 above and below makes 768. The panel begins where the guild
    // window ends, at 67 + 440 = 507.
    EXPECT_EQ(guild.m_x, 67);
    EXPECT_EQ(guild.m_y, 204);
    EXPECT_EQ(panel.m_x, 507);
    EXPECT_EQ(panel.m_y, 204);
    EXPECT_TRUE(panel.GetRadioButton(71155)->GetChecked()) << "the donation tab";
    EXPECT_EQ(MessengerSent(3914, before + 1).size(), before + 1);
    // The second click puts the panel away and asks nothing; a third within 100 ms shows it
    // without a second request.
    ClickOn(guild.FindControl(71150));
    EXPECT_FALSE(panel.IsVisible());
    // Virtual time moves only through these calls, so just 50 ms have passed since the request of
    // the first click.
    plat::clock::AdvanceVirtual(50);
    ClickOn(guild.FindControl(71150));
    EXPECT_TRUE(panel.IsVisible());
    g_MessengerServer.SendBareRequest(MSG_REQ_BARE{3106});
    MessengerSent(3106, 2);
    EXPECT_EQ(messenger.RequestsOf(3914).size(), before + 1);
}

// The grade and the buffs are paid with the guild's points, its record's value; the client
// holds no fund, so the members' and greater benefits go to the server whatever they cost.
TEST_F(MoneyPopups, AGradeOrBuffCostingMoreThanThePointsIsRefusedInFullAndTheOthersGo) {
    // A row begins with the benefit's key and type and ends with its cost. The pending choice of
    // that type picks the row: type 2 with choice 3 finds key 7, which costs 6000.
    fixture::ScopedGuildBenefits table({{7, 2, 3, 3, 3, 6000},
                                        {8, 5, 1, 1, 1, int64_t{1} << 31},
                                        {9, 3, 2, 2, 2, (int64_t{1} << 32) + 5},
                                        {10, 4, 1, 1, 1, 900}});
    ASSERT_TRUE(table.Loaded());
    // The first two cases are the boundary, 5999 against a cost of 6000 and then exactly 6000. The
    // cost of 2^31 would turn negative in 32 bits and seem covered, so the refusal shows that the
    // comparison uses the full width.
    const struct {
        int button;
        int32_t points;
        int32_t key;  // 0: refused
        const char16_t* line;
    } kCases[] = {
        {71232, 5999, 0, u"Not enough guild points."},
        {71232, 6000, 7, nullptr},
        // Costs of 2^31 and more are never covered by points of 32 bits.
        {71238, 0x7FFFFFFF, 0, u"Not enough guild points."},
        {71234, 0, 9, nullptr},
        {71236, 0, 10, nullptr},
    };
    ASSERT_TRUE(StartMessenger());
    g_GuildBenefitChoices.nPendingType2 = 3;
    g_GuildBenefitChoices.nPendingType3 = 2;
    g_GuildBenefitChoices.nPendingType4 = 1;
    g_GuildBenefitChoices.nPendingType5 = 1;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.button);
        // The notices are emptied for each case, since two cases expect the same line and the
        // older one would otherwise satisfy the later check.
        g_SystemMsg = CSystemMsg();
        // The points come in through the guild record, the way the game receives them, and have to
        // be there before the purchase reads them.
        GuildRecordArrives(c.points);
        Mark();
        BuyGuildBenefit(c.button);
        if (c.line) {
            EXPECT_GE(NoticeSlot(c.line), 0);
            EXPECT_TRUE(SentIds(943).empty());
            continue;
        }
        // The 16-byte request carries the key at bytes 12 to 15, lowest byte first: key 7 is 07 00
        // 00 00.
        Bytes expected = Blank(943, 16);
        for (int i = 0; i < 4; ++i) expected[12 + i] = uint8_t(uint32_t(c.key) >> (8 * i));
        const auto sent = SentIds(943);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], expected);
    }
    // A level without a record sends nothing and says nothing.
    g_SystemMsg = CSystemMsg();
    // The table's one row of type 4 is for choice 1, so choice 4 finds nothing.
    g_GuildBenefitChoices.nPendingType4 = 4;
    Mark();
    BuyGuildBenefit(71236);
    EXPECT_TRUE(SentIds(943).empty());
    EXPECT_EQ(NoticeLines(), 0);
}

TEST_F(MoneyPopups, TheLogPagesByTenAndSkipsEntriesWithoutARecord) {
    fixture::ScopedGuildBenefits table(fixture::FullGuildBenefitRows());
    ASSERT_TRUE(table.Loaded());
    CGUIListControl* list = LogWindow();
    ASSERT_NE(list, nullptr);
    // The keys run from 1 to 20 and start again at entry 20, so each has a record in the full
    // table. Entry 1 is then overwritten with a key that has none.
    for (int e = 0; e < 25; ++e) LogEntry(e, ("m" + std::to_string(e)).c_str(), 1000 + e, 1 + e % 20);
    LogEntry(1, "gone", 5, 999);  // a key without a record
    // The log arrives as messenger reply 3918: kept whole, page 0 shown.
    ASSERT_TRUE(StartMessenger());
    // The filled buffer becomes the reply, with the opcode written over its first two bytes. The
    // buffer is then zeroed, so the comparison below can succeed only if the arriving reply filled
    // it again.
    fixture::PeerBytes reply(g_GuildBenefitLog, g_GuildBenefitLog + kGuildBenefitLogBytes);
    reply[0] = uint8_t(3918 & 0xFF), reply[1] = uint8_t(3918 >> 8);
    std::memset(g_GuildBenefitLog, 0, sizeof g_GuildBenefitLog);
    // Starting from page 2 makes the expected page 0 a result of the reply and not a leftover.
    g_nGuildBenefitLogPage = 2;
    messenger.SendRecord(reply);
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_Dialog71173.IsVisible(); }, 3000));
    EXPECT_EQ(std::memcmp(g_GuildBenefitLog, reply.data(), kGuildBenefitLogBytes), 0);
    EXPECT_EQ(g_nGuildBenefitLogPage, 0);
    EXPECT_TRUE(g_Dialog71173.IsVisible());
    const auto names = Column(list, 0);
    // Page 0 covers entries 0 to 9 whatever can be shown: the skipped entry 1 leaves nine rows and
    // is not made up for by entry 10. So the second row is m2, with 1000 + 2 shown as "1,002".
    ASSERT_EQ(names.size(), 9u) << "the entry without a record has no row";
    EXPECT_EQ(names[0], u"m0");
    EXPECT_EQ(names[1], u"m2");
    EXPECT_EQ(Column(list, 3)[1], u"1,002");
    EXPECT_EQ(Column(list, 1)[1], u"");

    // The argument 1 turns forward and 0 turns back. Pages are cut by entry number, so page 1
    // begins with m10 despite the skipped row on page 0.
    PageGuildBenefitLog(1);
    EXPECT_EQ(g_nGuildBenefitLogPage, 1);
    EXPECT_EQ(Column(list, 0).front(), u"m10");
    PageGuildBenefitLog(1);
    EXPECT_EQ(g_nGuildBenefitLogPage, 2);
    // The 25 entries leave 20 to 24 for the third page.
    EXPECT_EQ(Column(list, 0).size(), 5u);
    PageGuildBenefitLog(1);
    EXPECT_EQ(g_nGuildBenefitLogPage, 2) << "no page after the last";
    // Going back from page 2 gives 1 and 0, and a further step stays at 0.
    for (int p : {1, 0, 0}) {
        PageGuildBenefitLog(0);
        EXPECT_EQ(g_nGuildBenefitLogPage, p);
    }
    // Exactly ten entries stay on page 0.
    std::memset(g_GuildBenefitLog, 0, sizeof g_GuildBenefitLog);
    // Ten entries fill page 0 exactly. An eleventh would be needed before a forward step could
    // leave it.
    for (int e = 0; e < 10; ++e) LogEntry(e, "ten", 1, 3);
    PageGuildBenefitLog(1);
    EXPECT_EQ(g_nGuildBenefitLogPage, 0);
}

}  // namespace
