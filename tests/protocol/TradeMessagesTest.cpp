// Trade and duel end to end through the loopback field server: the trade question's refusals
// and its box, the answer that opens the trade window (requests 533 and 566 on the wire), the
// partner's lines, the contents on the table, the three ends of a trade with the quick slots
// of given-away items (request 168), and the duel's question, answer, start and end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ChatPartyFixture.h"
#include "RequestsSeen.h"
#include "features/CTeamMatch.h"
#include "features/TradePreviewPanel.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/device/jD3DDevice.h"
#include "gui/MessageBox.h"
#include "net/CUserData.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/CGembleSystem.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/TradeMessages.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "stage/Pvp.h"
#include "support/MessageBoxProbe.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/QuickSlotEntry.h"

namespace {

using chatfix::Body;
using chatfix::Bytes;
using chatfix::kMe;
using chatfix::Lines;

// Plays the server's side of trades and duels: a test sends a message, then checks the
// program-wide partner and duel values, the windows, the message box and the requests that come
// back. The two numbers here are indexes into g_UserData, where the fixture puts both players on
// the local player's map, so a test that needs someone elsewhere changes their stage. A trade runs
// from question 146 through answer 147 and contents 154 to an end by 150, 151 or 152; a duel runs
// from 164 to 167. These steps share globals, so ResetTradeState runs around each test and between
// many of the cases.
constexpr int kPartner = 21, kStranger = 22;


// The dialogs, player and wheel are members that globals point to while a test runs. TearDown
// therefore empties the manager and nulls those pointers before the fixture is destroyed.
class TradeFixture : public chatfix::ChatPartyTest {
protected:
    // Each text is short and distinct, so a line or box in a test tells which id produced it.
    // Patterns are filled by the code under test: "Busy with %s" joined with "the wheel" gives the
    // gamble refusal.
    TradeFixture()
        : ChatPartyTest({{1042001, "Trade with %s?"},
                         {1042002, "%s confirmed"},
                         {1042003, "%s is ready"},
                         {1042004, "%s cancelled"},
                         {1042010, "Cannot trade now"},
                         {1042015, "Trade opened"},
                         {1010144, "Check the items"},
                         {1042020, "Trade with %s failed"},
                         {1042046, "Traded with %s"},
                         {1063032, "Not in a match"},
                         {1065197, "Not in the war"},
                         {1074285, "Not in the dungeon"},
                         {1065207, "Not in the server war"},
                         {1140084, "Busy with %s"},
                         {1140086, "Duel busy with %s"},
                         {1140301, "the wheel"},
                         {1065001, "Duel %s?"},
                         {1065002, "%s will not duel"},
                         {1065030, "Duel without you"},
                         {1050040, "Already in a duel"},
                         {1050990, "Duels restricted"},
                         {1065125, "Round %d"},
                         {1065049, "Third loss"}}) {}
    void SetUp() override {
        ChatPartyTest::SetUp();
        // Runs before the fixture's own values are set, so nothing a former test left in the
        // globals reaches this one.
        ResetTradeState();
        // Theme 3, stage 1 is the common map: the loop below puts both other players there, which
        // the questions and answers need in order to be heeded.
        g_nTheme = 3, g_nStage = 1;
        for (int i : {kPartner, kStranger}) {
            g_UserData[i].Reset();
            g_UserData[i].m_nTheme = 3;
            g_UserData[i].m_nStage = 1;
        }
        // 14 bytes are the six letters and the terminator at two bytes each; "Other" below needs
        // 12.
        std::memcpy(g_UserData[kPartner].m_wszName, u"Friend", 14);
        std::memcpy(g_UserData[kStranger].m_wszName, u"Other", 12);
        ASSERT_TRUE(trade.AddListBox(25010, 25, 280, 278, 60, nullptr, 0));
        ASSERT_TRUE(trade.AddStatic(25001, 86, 41, nullptr, 0, true));
        ASSERT_TRUE(trade.AddStatic(25002, 236, 41, nullptr, 0, true));
        // Created unchecked. The first duel test relies on that, and the second checks it before
        // asking.
        ASSERT_TRUE(options.AddCheckBox(17004, 0, 0, nullptr, 0, true, false));
        // With this width the inventory expected at x 116 ends at 316, which is 16 pixels inside
        // the trade window at 300.
        inventory.m_width = 200;
        // Hidden first, so that a window seen open later was opened by a message; the shop would
        // also block a trade question.
        for (CGUIDialog* d : {&trade, &inventory, &options, &shop}) {
            d->SetVisible(false);
            g_GUIManager.m_Dialogs.Add(d);
        }
        me.m_bActive = true;
        me.m_nServerId = kMe;
        me.m_szName = u"Me";
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
    }
    void TearDown() override {
        // First of all, since the manager holds the addresses of this fixture's dialogs.
        g_GUIManager.m_Dialogs.RemoveAll();
        ResetTradeState();
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        g_nTheme = g_nStage = 0;
        for (int i : {kPartner, kStranger}) g_UserData[i].Reset();
        ChatPartyTest::TearDown();
    }
    // The program-wide values the trade and duel messages read and write.
    static void ResetTradeState() {
        // The value -1 stands for no partner; the tests read it as the sign that a trade was
        // refused or is over.
        g_nTradePartner = -1;
        SelectedPlayerIndex = 0;
        g_pTradePreviewPlayer = nullptr;
        g_nDuelOpponent = -1;
        g_bDuelRunning = 0;
        TradePreviewPanel::s_pShown = nullptr;
        TradePreviewPanel::s_pPreviewObject = nullptr;
        g_MyInfoState.ClearItemLists();
        g_MyInfoState.m_bAltSkillSet = 0;
        g_MyStage.m_bDuel = 0;
        g_MyStage.m_nStageModeValue = 0;
        g_MyStage.m_nDuelTimeLeft = g_MyStage.m_nDuelTimeTotal = 0;
        g_MyStage.m_PVP.Release();
        // Set after Release, so the state starts from this value whatever Release does to it.
        g_MyStage.m_PVP.m_nState = -2;
        g_nDuelOpponentId = -1;
        g_CommunityValues = CommunityValues{};
        // The pointer may be null or lead to this fixture's wheel. The window is hidden through it
        // before the pointer is dropped, as afterwards it could not be reached this way.
        if (g_pGembleSystem) g_pGembleSystem->Dialog().SetVisible(false);
        g_pGembleSystem = nullptr;
        g_nMsgBoxAutoCountdown = -1;
        // Covers the active table and the two that the trade's end may also clear; an item left in
        // one of them could add a request 168 to a later case.
        for (auto* table : {g_QuickSlots, g_QuickSlotsSecond, g_QuickSlotsBackup})
            for (int r = 0; r < kQuickSlotRows; ++r)
                for (int k = 0; k < kQuickSlotsPerRow; ++k) table[r][k].Reset();
    }
    // Body takes the size without the header while Put takes the offset from the start of the
    // message, so the first value goes to 12 in a body of 4.
    static Body Int(int32_t v) { return Body(4).Put<int32_t>(12, v); }
    static Body Ints(int32_t a, int32_t b) { return Body(8).Put<int32_t>(12, a).Put<int32_t>(16, b); }
    static Body Ints(int32_t a, int32_t b, int32_t c) {
        return Body(12).Put<int32_t>(12, a).Put<int32_t>(16, b).Put<int32_t>(20, c);
    }
    CGUIListBox* List() { return static_cast<CGUIListBox*>(trade.GetControl(25010, GUI_CONTROL_LISTBOX)); }
    // Gives text and colour in list order, so one comparison checks lines, colours and order
    // together. A missing list yields an empty result.
    std::vector<std::pair<std::u16string, uint32_t>> ListLines() {
        std::vector<std::pair<std::u16string, uint32_t>> out;
        CGUIListBox* l = List();
        for (int i = 0; l && i < l->m_Items.GetSize(); ++i) out.emplace_back(l->m_Items[i]->strText, l->m_Items[i]->dwColor);
        return out;
    }
    // A remote player in sight with its look.
    jObject_Player* Sighted(int slot, int32_t index) {
        // The slot in the project and the index the server uses are separate numbers: the trade
        // test puts index 22 in slot 5. Job 4 and attribute 9 are marks to look for later in the
        // preview object.
        jObject_Player* p = project->GetPlayer(slot);
        p->m_bActive = true;
        p->m_nServerId = index;
        p->m_szName = u"Seen";
        p->m_byJob = 4;
        p->m_byAttribute66 = 9;
        return p;
    }
    // The local player's requests of that id handed to the send path since the mark.
    size_t SentSince(size_t mark, uint16_t id) {
        // Looks at what the client handed over, not at what reached the peer. The id is in bytes 2
        // and 3, low byte first: 533 is 0x15, 0x02, and 0x15 | 0x02 << 8 gives 533 again. Anything
        // shorter than four bytes cannot hold an id and is passed over.
        size_t n = 0;
        for (size_t i = mark; i < g_FieldServer.m_Sent.size(); ++i)
            if (g_FieldServer.m_Sent[i].size() >= 4 && (g_FieldServer.m_Sent[i][2] | g_FieldServer.m_Sent[i][3] << 8) == id)
                ++n;
        return n;
    }

    // Serves as a baseline: a test notes the count before a message and then expects that many
    // plus the new ones.
    size_t ReceivedNow(uint16_t id) const { return seen::Count(peer, id); }

public:
    // Public because the refusal cases reach the shop and the wheel through a TradeFixture
    // reference; a test derived from the fixture may not use protected members through a reference
    // to its base.
    CGUIDialog trade{25000}, inventory{11000}, options{17000}, shop{15000};
    jObject_MyPlayer me;
    CGembleSystem wheel;
};

// Empty, so that the trade tests get a suite name of their own while sharing the fixture with the
// duel tests.
class TradeMessages : public TradeFixture {};

TEST_F(TradeMessages, AQuestionFromAnotherMapOrWithoutAMapIsIgnoredSilently) {
    // Same theme but another stage: that is enough for the question to be ignored.
    g_UserData[kPartner].m_nStage = 2;
    g_SystemMsg = CSystemMsg();
    ASSERT_TRUE(Send(146, Int(kPartner)));
    project->m_pMap = nullptr;
    // The partner is put back on our stage, so the missing map is the only reason left for
    // silence.
    g_UserData[kPartner].m_nStage = 1;
    ASSERT_TRUE(Send(146, Int(kPartner)));
    ASSERT_TRUE(Send(146, Int(-1)));
    EXPECT_FALSE(fixture::MessageBoxShown());
    // The delivery's own money message leaves its line; none of the question's refusals is there.
    for (int i = 0; i < CSystemMsg::kLines; ++i) {
        if (!g_SystemMsg.m_abUsed[i]) continue;
        const std::u16string text = g_SystemMsg.GetText(i);
        for (const char16_t* refusal : {u"Cannot trade now", u"Not in a match", u"Not in the server war", u"Busy with the wheel"})
            EXPECT_NE(text, refusal);
    }
    EXPECT_EQ(g_nTradePartner, -1);
}

// Unlike a question from another map, these refusals write a line. The server war refusal alone is
// white with life 1000; the others are red with 1600.
TEST_F(TradeMessages, AQuestionIsRefusedByTheMapTheDuelAndTheOpenWindows) {
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas capture nothing and get the fixture as an
        // argument.
        void (*arrange)(TradeFixture&);
        std::u16string line;
        int r, g, b, life;
    } const cases[] = {
        {"restricted mode", [](TradeFixture&) { g_MyStage.m_nStageModeValue = 2; }, u"Cannot trade now", 255, 0, 0, 1600},
        {"messenger restriction", [](TradeFixture&) { g_CommunityValues.bPageFlagB = true; }, u"Cannot trade now", 255, 0, 0, 1600},
        {"team match", [](TradeFixture&) { g_nTheme = 10, g_nStage = 21; }, u"Not in a match", 255, 0, 0, 1600},
        {"server war lobby", [](TradeFixture&) { g_nTheme = 305, g_nStage = 0; }, u"Not in the server war", 255, 255, 255, 1000},
        {"duel", [](TradeFixture&) { g_bDuelRunning = 1; }, u"Cannot trade now", 255, 0, 0, 1600},
        {"shop window", [](TradeFixture& f) { f.shop.SetVisible(true); }, u"Cannot trade now", 255, 0, 0, 1600},
        {"gamble", [](TradeFixture& f) { g_pGembleSystem = &f.wheel, f.wheel.Dialog().SetVisible(true); }, u"Busy with the wheel", 255, 0, 0, 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetTradeState();
        // ResetTradeState does not hide the shop, so the shop case would otherwise spoil the
        // gamble case after it.
        shop.SetVisible(false);
        g_nTheme = 3, g_nStage = 1;
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
        // Comes after all resets, which would undo what the case sets up.
        c.arrange(*this);
        // Some cases move us to another map. The partner has to follow, or the question would be
        // dropped in silence before the refusal under test.
        for (int i : {kPartner}) g_UserData[i].m_nTheme = g_nTheme, g_UserData[i].m_nStage = g_nStage;
        ASSERT_TRUE(Send(146, Int(kPartner)));
        EXPECT_EQ(Lines(g_SystemMsg, c.line, c.r, c.g, c.b, c.life), 1);
        EXPECT_FALSE(fixture::MessageBoxShown());
        EXPECT_EQ(g_nTradePartner, -1);
    }
    g_UserData[kPartner].m_nTheme = 3, g_UserData[kPartner].m_nStage = 1;
}

TEST_F(TradeMessages, AQuestionAsksWithTheRequestersNameAndKeepsItAsThePartner) {
    fixture::ResetMessageBox();
    ASSERT_TRUE(Send(146, Int(kPartner)));
    EXPECT_TRUE(fixture::MessageBoxShows(37501));
    EXPECT_EQ(fixture::MessageBoxText(), u"Trade with Friend?");
    EXPECT_EQ(g_nMsgBoxAutoCountdown, 400);
    CGUIControl* yes = g_MessageBoxDialog.FindControl(37002);
    ASSERT_NE(yes, nullptr);
    // The partner's index travels on the yes button as well as in the global.
    EXPECT_EQ(yes->m_nExtraValue, kPartner);
    // Kept from the question on: the next test shows that an answer with no partner stored opens
    // nothing.
    EXPECT_EQ(g_nTradePartner, kPartner);
}

TEST_F(TradeMessages, AnAnswerWithoutAPartnerOrFromAnotherMapChangesNothingElse) {
    // The fixture starts with no partner, so even an accepting answer has no effect here.
    ASSERT_TRUE(Send(147, Ints(1, kPartner)));
    EXPECT_FALSE(trade.IsVisible());
    g_nTradePartner = kPartner;
    g_UserData[kPartner].m_nStage = 9;
    ASSERT_TRUE(Send(147, Ints(1, kPartner)));
    EXPECT_FALSE(trade.IsVisible());
    // A partner who has left for another stage is forgotten and not kept pending.
    EXPECT_EQ(g_nTradePartner, -1);
    EXPECT_EQ(g_MyInfoState.m_abyModeFlag[0], 0);
}

TEST_F(TradeMessages, ANoSaysSoAndResultTwoOnlySwapsTheReadyButton) {
    g_nTradePartner = kPartner;
    fixture::ResetMessageBox();
    // The first value is the answer: 0 refuses, 1 opens the trade and 2 only exchanges the button.
    // The message box names the partner although the stored index is cleared.
    ASSERT_TRUE(Send(147, Ints(0, kPartner)));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Friend cancelled");
    EXPECT_EQ(g_nTradePartner, -1);

    g_nTradePartner = kPartner;
    ASSERT_TRUE(trade.AddButton(25007, 77, 249, nullptr, 0, false));
    // A line to lose: result 2 must not run the opening, which leaves only its own three lines in
    // the list.
    List()->AddText(u"kept", 0xFFFFFFFFu, 0);
    ASSERT_TRUE(Send(147, Ints(2, kPartner)));
    // Button 25007 gives way to 25008, which stands at x 137 instead of 77; the partner stays
    // because the trade goes on.
    EXPECT_EQ(trade.FindControl(25007), nullptr);
    CGUIControl* ok = trade.FindControl(25008);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->m_x, 137);
    EXPECT_EQ(ok->m_y, 249);
    EXPECT_EQ(ListLines().size(), 1u);
    EXPECT_EQ(g_nTradePartner, kPartner);
}

// Two players are involved on purpose. The preview follows the selected player, here the stranger,
// while the two requests carry the index of the trade partner.
TEST_F(TradeMessages, AnAcceptedTradeOpensTheWindowAndAsksForThePartnersViews) {
    struct Case {
        const char* what;
        int32_t selected;
        bool previewed;
    } const cases[] = {{"selected in sight", kStranger, true}, {"selected out of sight", 40, false}};
    // Lives outside the loop because the panel keeps a raw pointer to it; ResetTradeState drops
    // that pointer for each case and again in TearDown.
    jObject_Player previewObject;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetTradeState();
        // The peer keeps the requests of the first case, so the second must count from here.
        const size_t before533 = ReceivedNow(533), before566 = ReceivedNow(566);
        project->GetPlayer(5)->m_bActive = false;
        jObject_Player* seen = Sighted(5, kStranger);
        // Has to follow ResetTradeState, which nulls this pointer.
        TradePreviewPanel::s_pPreviewObject = &previewObject;
        // Index 40 belongs to none of the players the test puts in sight, so the second case finds
        // nobody to preview.
        SelectedPlayerIndex = c.selected;
        g_nTradePartner = kPartner;
        trade.SetVisible(false);
        ASSERT_TRUE(Send(147, Ints(1, kPartner)));

        EXPECT_TRUE(trade.IsVisible());
        EXPECT_EQ(trade.m_x, 300);
        EXPECT_EQ(trade.m_y, 150);
        EXPECT_TRUE(inventory.IsVisible());
        EXPECT_EQ(inventory.m_x, 116);
        EXPECT_EQ(inventory.m_y, 150);
        EXPECT_EQ(std::u16string(trade.GetStatic(25001)->GetText()), u"Me");
        EXPECT_EQ(std::u16string(trade.GetStatic(25002)->GetText()), u"Friend");
        CGUIControl* ready = trade.FindControl(25007);
        ASSERT_NE(ready, nullptr);
        EXPECT_EQ(ready->m_x, 77);
        const std::vector<std::pair<std::u16string, uint32_t>> lines{
            {u"Trade opened", 0xFFFF0000u}, {u"Check the items", 0xFFFF0000u}, {u"------------------------------", 0xFFFF0000u}};
        // Equality with the whole list also shows that the second opening does not add to the
        // lines of the first.
        EXPECT_EQ(ListLines(), lines);
        EXPECT_EQ(g_MyInfoState.m_abyModeFlag[0], 1);
        EXPECT_EQ(g_MyInfoState.m_abyModeFlag[1], 1);
        EXPECT_EQ(g_nTradePartner, kPartner);
        EXPECT_EQ(g_pTradePreviewPlayer, c.previewed ? seen : nullptr);
        EXPECT_EQ(TradePreviewPanel::Shown(), c.previewed ? seen : nullptr);
        if (c.previewed) {
            // Name, job and attribute are copied from the player in sight; the kind, 1001, is the
            // preview's own and was not set on that player.
            EXPECT_EQ(std::u16string(previewObject.m_szName.c_str()), u"Seen");
            EXPECT_EQ(previewObject.m_nKind, 1001);
            EXPECT_EQ(previewObject.m_byJob, 4);
            EXPECT_EQ(previewObject.m_byAttribute66, 9);
        }
        // Both views go out with the partner's index whatever the preview found.
        for (auto [id, before] : {std::pair<uint16_t, size_t>{533, before533}, {566, before566}}) {
            const auto sent = Received(id, before + 1);
            ASSERT_EQ(sent.size(), before + 1) << id;
            // 12 bytes of header and one 32-bit index.
            ASSERT_EQ(sent.back().size(), 16u);
            EXPECT_EQ(seen::At<int32_t>(sent.back(), 12), kPartner);
        }
    }
}

TEST_F(TradeMessages, TheOpenedWindowDrawsItsThreeRedOpeningLinesInTheBackBuffer) {
    fixture::TestDisplay display(800, 600);
    ASSERT_TRUE(display.Ready());
    // The trade window's look of its list: rows of 14 beside a scroll bar of 16.
    List()->m_nItemHeight = 14;
    List()->m_nSBWidth = 16;
    g_nTradePartner = kPartner;
    ASSERT_TRUE(Send(147, Ints(1, kPartner)));
    ASSERT_TRUE(trade.IsVisible());
    // Black is 0 in the back buffer, so a nonzero pixel counts as lit.
    display.Device().Clear(0xFF000000u, 1.0f);
    display.Device().BeginScene();
    List()->Render();
    display.Device().EndScene();
    // The list at (300 + 25, 150 + 280), 278 by 60: its rows of red text and nothing else.
    const uint16_t red = fixture::Rgb565(0xFF0000);
    std::vector<int> redRows;
    int otherLit = 0;
    for (int y = 0; y < 600; ++y) {
        bool rowRed = false;
        for (int x = 0; x < 800; ++x) {
            uint16_t p = 0;
            if (!display.Pixel(x, y, &p) || p == 0) continue;
            // The list begins at 300 + 25 = 325 and 150 + 280 = 430 and ends before 603 and 490.
            // Three rows of 14 take 42 of its 60 pixels. Lit pixels of another colour inside it
            // are passed over; outside it, any lit pixel counts against the test.
            const bool inList = x >= 325 && x < 325 + 278 && y >= 430 && y < 490;
            if (p == red && inList)
                rowRed = true;
            else if (!inList)
                ++otherLit;
        }
        if (rowRed) redRows.push_back(y);
    }
    EXPECT_EQ(otherLit, 0);
    // Three bands of red rows, one a line, from the list's top down.
    int bands = 0;
    // A band starts at the first red row and after each gap: rows 432, 433 and 446 would make two.
    // Three bands therefore mean three lines of text with dark rows between them.
    for (size_t i = 0; i < redRows.size(); ++i)
        if (i == 0 || redRows[i] != redRows[i - 1] + 1) ++bands;
    EXPECT_EQ(bands, 3) << testing::PrintToString(redRows);
    ASSERT_FALSE(redRows.empty());
    EXPECT_GE(redRows.front(), 430);
}

TEST_F(TradeMessages, ThePartnersConfirmationAndReadinessGoIntoTheTradeList) {
    g_nTradePartner = kPartner;
    // Both flags as an accepted trade leaves them.
    g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 1;
    // Neither message has a body, so the name in both lines comes from the stored partner.
    ASSERT_TRUE(SendAll({fixture::GamePacket(148, {}), fixture::GamePacket(149, {})}));
    const std::vector<std::pair<std::u16string, uint32_t>> lines{{u"Friend confirmed", 0xFF00FFFFu},
                                                                 {u"Friend is ready", 0xFFFF00FFu}};
    EXPECT_EQ(ListLines(), lines);
    EXPECT_EQ(g_MyInfoState.m_abyModeFlag[1], 2);
}

// One trade entry of the wire with distinct values in each field.
Bytes TradeEntry(int32_t id) {
    // Zero-filled, so the bytes between the fields stay 0.
    Bytes e(kTradeEntryBytes, 0);
    // Writes as many bytes as the argument's type has, which is why the calls spell out int16_t
    // and int32_t: a plain 31 would write four bytes and spill into the next field.
    auto put = [&](size_t at, auto v) { std::memcpy(&e[at], &v, sizeof v); };
    put(0, id);
    put(4, int16_t{31});
    put(6, int16_t{7});
    for (int i = 0; i < 10; ++i) e[8 + i] = static_cast<uint8_t>(100 + i);
    e[18] = 5;
    put(20, int32_t{4444});
    e[24] = 1;
    put(28, int32_t{2828});
    e[32] = 3;
    put(36, int32_t{3636});
    for (int i = 0; i < 20; ++i) e[40 + i] = static_cast<uint8_t>(200 + i);
    put(60, int16_t{-6});
    put(64, int32_t{6464});
    put(68, int32_t{6868});
    for (int k = 0; k < 5; ++k) put(72 + 4 * k, int32_t{7200 + k});
    for (int i = 0; i < 20; ++i) e[92 + i] = 'N';  // a name without its terminator
    // Follows directly on the name at 92 to 111. Its first bytes are not zero, so a copy that
    // looks for a terminator would run on into it.
    put(112, int32_t{1122});
    return e;
}

// Builds message 154 whole: two indexes, two sums, then two tables of 1392 bytes at 28 and 1420,
// ending at 2812. The 12 taken off each position turns a message offset into a body offset.
// First-table ids start at 1000 and second-table ids at 2000, so an entry shows which side it came
// from.
Body Contents(int32_t a, int32_t b, uint32_t moneyA, uint32_t moneyB) {
    Body body(2812 - 12);
    body.Put<int32_t>(12, a).Put<int32_t>(16, b).Put<uint32_t>(20, moneyA).Put<uint32_t>(24, moneyB);
    for (int i = 0; i < kTradeEntries; ++i) {
        const Bytes ea = TradeEntry(1000 + i), eb = TradeEntry(2000 + i);
        std::memcpy(&body.bytes[28 - 12 + kTradeEntryBytes * i], ea.data(), ea.size());
        std::memcpy(&body.bytes[1420 - 12 + kTradeEntryBytes * i], eb.data(), eb.size());
    }
    return body;
}

// The side with our index becomes the own offer. With us first, list A starts at 1000 with money
// 11; with us second, it starts at 2000 with 22. If both sides or neither are ours, or the other
// index is -1, nothing is stored.
TEST_F(TradeMessages, TheContentsGoToTheOwnAndThePartnersOfferByWhoseSideIsOurs) {
    struct Case {
        int32_t a, b;
        bool applied;
        int32_t ownFirst, ownMoney;
    } const cases[] = {{kMe, kPartner, true, 1000, 11}, {kPartner, kMe, true, 2000, 22},
                       {kMe, kMe, false, 0, 0},         {kPartner, kStranger, false, 0, 0},
                       {-1, kMe, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        // The refused cases expect zeros, so entries of the case before must be gone.
        g_MyInfoState.ClearItemLists();
        ASSERT_TRUE(Send(154, Contents(c.a, c.b, 11, 22)));
        EXPECT_EQ(g_MyInfoState.m_aItemListA[0].nItemID, c.ownFirst);
        EXPECT_EQ(g_MyInfoState.m_anField157[0], c.ownMoney);
        if (!c.applied) continue;
        // Checks the far end of the partner's list too: index 11 must hold 2011 or 1011.
        EXPECT_EQ(g_MyInfoState.m_aItemListB[11].nItemID, (c.ownFirst == 1000 ? 2000 : 1000) + 11);
        EXPECT_EQ(g_MyInfoState.m_anField157[1], c.ownMoney == 11 ? 22 : 11);
    }
}

// Calls the copy directly, without a message. Reading the result by byte offset checks the
// record's layout along with the copy.
TEST_F(TradeMessages, AnEntryIsCopiedFieldByFieldAndItsNameEndsInsideItsField) {
    _ITEM_INFO out;
    const Bytes e = TradeEntry(777);
    CopyTradeEntry(e.data(), out);
    const auto* r = reinterpret_cast<const uint8_t*>(&out);
    // Copies the bytes out instead of casting the pointer, so the offset need not be aligned for
    // the type.
    auto i32 = [&](size_t at) {
        int32_t v;
        std::memcpy(&v, r + at, 4);
        return v;
    };
    auto i16 = [&](size_t at) {
        int16_t v;
        std::memcpy(&v, r + at, 2);
        return v;
    };
    EXPECT_EQ(out.nItemID, 777);
    // The two 16-bit values are adjacent on the wire, at 4 and 6, but stand at 36 and 40 in the
    // record.
    EXPECT_EQ(i16(36), 31);
    EXPECT_EQ(i16(40), 7);
    // First and last of the ten bytes from wire offset 8, which land at 5 to 14.
    EXPECT_EQ(r[5], 100);
    EXPECT_EQ(r[14], 109);
    EXPECT_EQ(r[4], 5);
    EXPECT_EQ(i32(44), 4444);
    EXPECT_EQ(r[38], 1);
    EXPECT_EQ(i32(48), 2828);
    EXPECT_EQ(r[74], 3);
    EXPECT_EQ(i32(76), 3636);
    // The twenty bytes from wire offset 40 land at 15 to 34; both ends are checked to catch a
    // length that is off by one.
    EXPECT_EQ(r[15], 200);
    EXPECT_EQ(r[34], 219);
    EXPECT_EQ(i16(52), -6);
    // These two change places: wire 64 goes to 84 and wire 68 to 80.
    EXPECT_EQ(i32(84), 6464);
    EXPECT_EQ(i32(80), 6868);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(i32(128 + 4 * static_cast<size_t>(k)), 7200 + k);
    // Twenty letters arrive and nineteen remain, since the last byte of the field is given up for
    // the terminator.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + 152)), std::string(19, 'N'));
    EXPECT_EQ(i32(176), 1122);
}

// Both ends do the same clearing and differ only in their notice.
TEST_F(TradeMessages, ACancelOrAFailureClosesTheWindowAndForgetsTheTrade) {
    struct Case {
        uint16_t id;
        std::u16string notice;
    } const cases[] = {{150, u"Friend cancelled"}, {151, u"Trade with Friend failed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        fixture::ResetMessageBox();
        g_nTradePartner = kPartner;
        // Flags, offer, window and list are all filled first, so each check below proves that
        // something was cleared.
        g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 1;
        g_MyInfoState.m_aItemListA[0].nItemID = 5;
        trade.SetVisible(true);
        List()->AddText(u"line", 0xFFFFFFFFu, 0);
        // The body is empty, so the name in the notice can only come from g_nTradePartner, which
        // has to be read before it is set to -1.
        ASSERT_TRUE(Send(c.id, Body(0)));
        EXPECT_FALSE(trade.IsVisible());
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        EXPECT_EQ(fixture::MessageBoxText(), c.notice);
        EXPECT_EQ(g_nTradePartner, -1);
        EXPECT_EQ(g_MyInfoState.m_abyModeFlag[0], 0);
        EXPECT_EQ(g_MyInfoState.m_aItemListA[0].nItemID, 0);
        EXPECT_TRUE(ListLines().empty());
    }
}

TEST_F(TradeMessages, TheInventorySeesTheTradeStateAndItsOfferedCellsAsTheMessagesLeaveThem) {
    g_nTradePartner = kPartner;
    ASSERT_TRUE(Send(147, Ints(1, kPartner)));
    EXPECT_EQ(g_MyInfoState.GetTradeState(), 1);
    // The offer click keeps the cell it put on the table.
    g_MyInfoState.m_aswSlotPairA[0] = REC_CELL16{1, 2};
    // A cell counts as offered only if both its numbers match: {1, 3} and {2, 2} each share one
    // with {1, 2} and are refused.
    EXPECT_TRUE(g_MyInfoState.IsTradeOffered(1, 2));
    EXPECT_FALSE(g_MyInfoState.IsTradeOffered(1, 3));
    EXPECT_FALSE(g_MyInfoState.IsTradeOffered(2, 2));
    // The partner's confirmation raises the trade state from 1 to 2.
    ASSERT_TRUE(Send(148, Body(0)));
    EXPECT_EQ(g_MyInfoState.GetTradeState(), 2);
    ASSERT_TRUE(Send(150, Body(0)));
    EXPECT_EQ(g_MyInfoState.GetTradeState(), 0);
    // The cancel empties the offered cells along with the state, so the inventory no longer treats
    // this one as on the table.
    EXPECT_FALSE(g_MyInfoState.IsTradeOffered(1, 2));
}

// A slot is emptied when it holds an item whose place was offered, here {2, 7}. Two tables are
// searched: the active one, and a second that depends on m_bAltSkillSet. Each slot emptied is
// reported by its own request 168.
TEST_F(TradeMessages, ACompletedTradeEmptiesTheQuickSlotsOfGivenItemsOnTheWire) {
    struct Case {
        const char* what;
        bool changedForm;
        uint8_t activeFlag, otherFlag;
        // A pointer to rows, so a case can name a whole table and index it like the global itself.
        QuickSlotEntry (*other)[kQuickSlotsPerRow];
    } const cases[] = {{"usual form: the other form's table", false, 0, 1, g_QuickSlotsSecond},
                       {"changed form: the backup table", true, 1, 0, g_QuickSlotsBackup}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetTradeState();
        const size_t before = ReceivedNow(168);
        fixture::ResetMessageBox();
        g_nTradePartner = kPartner;
        g_MyInfoState.m_bAltSkillSet = c.changedForm ? 1 : 0;
        g_MyInfoState.m_aswSlotPairA[0] = REC_CELL16{2, 7};
        g_QuickSlots[1][3] = QuickSlotEntry{8800005, 2, 7};  // given away
        g_QuickSlots[0][0] = QuickSlotEntry{105, 2, 7};      // a skill at the same place stays
        g_QuickSlots[2][2] = QuickSlotEntry{7810001, 2, 8};  // another place stays
        // The same place again in the other table, at row 3, column 5, to show that this table is
        // searched as well.
        c.other[3][5] = QuickSlotEntry{1100007, 2, 7};
        ASSERT_TRUE(Send(152, Body(0)));
        EXPECT_EQ(g_QuickSlots[1][3].nID, -1);
        EXPECT_EQ(g_QuickSlots[0][0].nID, 105);
        EXPECT_EQ(g_QuickSlots[2][2].nID, 7810001);
        EXPECT_EQ(c.other[3][5].nID, -1);
        // One request for each table on top of the earlier ones.
        const auto all = Received(168, before + 2);
        ASSERT_EQ(all.size(), before + 2);
        struct Sent {
            int16_t row, column;
            // The active table is reported first. The flag tells the tables apart: 0 then 1 in the
            // usual form, 1 then 0 in the changed one.
            uint8_t flag;
        } const expected[] = {{1, 3, c.activeFlag}, {3, 5, c.otherFlag}};
        for (size_t k = 0; k < 2; ++k) {
            const Bytes& sent = all[before + k];
            ASSERT_EQ(sent.size(), 28u);
            EXPECT_EQ(seen::At<int16_t>(sent, 12), expected[k].row);
            EXPECT_EQ(seen::At<int16_t>(sent, 14), expected[k].column);
            // The id and both place numbers go out as -1, which marks the slot as empty.
            EXPECT_EQ(seen::At<int32_t>(sent, 16), -1);
            EXPECT_EQ(seen::At<int16_t>(sent, 20), -1);
            EXPECT_EQ(seen::At<int16_t>(sent, 22), -1);
            EXPECT_EQ(sent[24], expected[k].flag);
        }
        EXPECT_EQ(fixture::MessageBoxText(), u"Traded with Friend");
        EXPECT_EQ(g_nTradePartner, -1);
    }
}

class DuelMessages : public TradeFixture {};

// The unchecked box answers in the player's place: no question is shown and no opponent is stored.
TEST_F(DuelMessages, WithTheAcceptBoxClearTheRefusalGoesOutAtOnce) {
    const size_t mark = g_FieldServer.m_Sent.size();
    fixture::ResetMessageBox();
    ASSERT_TRUE(Send(164, Int(kPartner)));
    EXPECT_FALSE(fixture::MessageBoxShown());
    // Counted in the client's own record to show exactly one request; the bytes are then checked
    // as they reached the peer.
    EXPECT_EQ(SentSince(mark, 165), 1u);
    const auto sent = Received(165);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 20u);
    EXPECT_EQ(seen::At<int32_t>(sent[0], 12), kPartner);
    // An answer of 0 is the refusal, the same value that a challenger gets in the test below.
    EXPECT_EQ(seen::At<int32_t>(sent[0], 16), 0);
    EXPECT_EQ(g_nDuelOpponent, -1);
}

TEST_F(DuelMessages, AQuestionIsRefusedOrAskedWithTheChallengersName) {
    // Without this, each question would be turned down at once and none of the steps below would
    // be reached.
    options.GetCheckBox(17004)->SetChecked(true);
    g_bDuelRunning = 1;
    ASSERT_TRUE(Send(164, Int(kPartner)));
    EXPECT_EQ(Lines(g_SystemMsg, u"Already in a duel", 255, 0, 0, 1600), 1);
    g_bDuelRunning = 0;
    // Duels look at bPageFlagA, while the trade refusal above comes from bPageFlagB.
    g_CommunityValues.bPageFlagA = true;
    ASSERT_TRUE(Send(164, Int(kPartner)));
    EXPECT_EQ(Lines(g_SystemMsg, u"Duels restricted", 255, 0, 0, 1600), 1);
    g_CommunityValues = CommunityValues{};
    g_UserData[kPartner].m_nStage = 4;
    fixture::ResetMessageBox();
    ASSERT_TRUE(Send(164, Int(kPartner)));
    // A challenger on another stage is ignored, with no box.
    EXPECT_FALSE(fixture::MessageBoxShown());
    g_UserData[kPartner].m_nStage = 1;

    // Every obstacle set above has been taken away again, so this question is asked.
    ASSERT_TRUE(Send(164, Int(kPartner)));
    EXPECT_TRUE(fixture::MessageBoxShows(37503));
    EXPECT_EQ(fixture::MessageBoxText(), u"Duel Friend?");
    EXPECT_EQ(g_nMsgBoxAutoCountdown, 400);
    EXPECT_EQ(g_MessageBoxDialog.FindControl(37006)->m_nExtraValue, kPartner);
    EXPECT_EQ(g_nDuelOpponent, kPartner);
}

// On our stage only 1 keeps the opponent; 0 and the negative -3 both count as a refusal and show
// the notice. Once the opponent is on another stage, either answer drops the pending duel without
// a word.
TEST_F(DuelMessages, TheAnswerToOurChallengeKeepsOrDropsThePendingOpponent) {
    struct Case {
        int32_t answer;
        int stage;
        bool notice;
        int32_t pending;
    } const cases[] = {{1, 1, false, kPartner}, {0, 1, true, -1}, {-3, 1, true, -1}, {1, 8, false, -1}, {0, 8, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " on stage " << c.stage);
        fixture::ResetMessageBox();
        g_nDuelOpponent = kPartner;
        g_UserData[kPartner].m_nStage = c.stage;
        ASSERT_TRUE(Send(165, Ints(kMe, c.answer)));
        EXPECT_EQ(fixture::MessageBoxShown(), c.notice);
        if (c.notice) {
            EXPECT_EQ(fixture::MessageBoxText(), u"Friend will not duel");
        }
        EXPECT_EQ(g_nDuelOpponent, c.pending);
    }
    g_UserData[kPartner].m_nStage = 1;
}

TEST_F(DuelMessages, AStartFlagsTheDuellistsAndRunsTheClock) {
    jObject_Player* opponent = Sighted(4, kPartner);
    // A third player in sight who must stay unflagged, so marking all visible players would fail.
    jObject_Player* bystander = Sighted(6, kStranger);
    ASSERT_TRUE(Send(166, Ints(kMe, kPartner, 30)));
    EXPECT_EQ(g_bDuelRunning, 1);
    EXPECT_TRUE(me.m_bDuelMode);
    EXPECT_EQ(me.m_bDuelParticipant, 1);
    EXPECT_EQ(opponent->m_bDuelParticipant, 1);
    EXPECT_EQ(bystander->m_bDuelParticipant, 0);
    // 30 seconds x 40 ticks = 1200, set both as the time left and as the total.
    EXPECT_EQ(g_MyStage.m_nDuelTimeLeft, 1200);
    EXPECT_EQ(g_MyStage.m_nDuelTimeTotal, 1200);
    EXPECT_EQ(g_MyStage.m_bDuel, 1);
    EXPECT_EQ(g_nDuelOpponentId, kPartner);
    g_MyStage.m_PVP.Join();

    // The end: the clock of the result banner and every flag down.
    g_nTheme = 10, g_nStage = 61;
    ASSERT_TRUE(Send(167, Ints(kMe, 3, 2)));
    // The first value of the end message is what m_PVP keeps as its state.
    EXPECT_EQ(g_MyStage.m_PVP.m_nState, kMe);
    // The clock is used again for the result: 600 ticks are 15 seconds.
    EXPECT_EQ(g_MyStage.m_nDuelTimeLeft, 600);
    EXPECT_EQ(g_bDuelRunning, 0);
    EXPECT_FALSE(me.m_bDuelMode);
    EXPECT_EQ(opponent->m_bDuelParticipant, 0);
    EXPECT_EQ(Lines(g_SystemMsg, u"Round 2", 255, 50, 255, 1000), 1);
    EXPECT_EQ(Lines(g_SystemMsg, u"Third loss", 255, 0, 0, 1000), 1);
    // The duel is already over here, yet a second end message still sets the clock anew.
    ASSERT_TRUE(Send(167, Ints(kPartner, 1, 2)));
    EXPECT_EQ(g_MyStage.m_nDuelTimeLeft, 200);
    g_MyStage.m_PVP.Join();
}

TEST_F(DuelMessages, AStartWithoutTheLocalPlayerOrWithoutAVisibleOpponentSaysSo) {
    fixture::ResetMessageBox();
    // Neither index is ours: the notice appears and the player is not put in duel mode, but
    // g_bDuelRunning is raised all the same.
    ASSERT_TRUE(Send(166, Ints(kPartner, kStranger, 30)));
    EXPECT_EQ(fixture::MessageBoxText(), u"Duel without you");
    EXPECT_FALSE(me.m_bDuelMode);
    EXPECT_EQ(g_bDuelRunning, 1);

    fixture::ResetMessageBox();
    // Now we take part, but no player with the partner's index is in sight. Duel mode is set on
    // our player, while the stage's own flag and clock stay at zero.
    ASSERT_TRUE(Send(166, Ints(kMe, kPartner, 30)));
    EXPECT_EQ(fixture::MessageBoxText(), u"Duel without you");
    EXPECT_TRUE(me.m_bDuelMode);
    EXPECT_EQ(g_MyStage.m_bDuel, 0);
    EXPECT_EQ(g_MyStage.m_nDuelTimeLeft, 0);
}

}  // namespace
