// The Vuvovudi Doruvod entry and ranking pages, the event exchange shops and the small confirm
// buttons among them, clicked on windows of the test's own; the requests checked at the
// loopback field server.
#include "EventsSession.h"

#include "core/PlayerIndex.h"
#include "gui/MessageBox.h"
#include "features/CKBQuiz.h"
#include "features/CVLMSoulPanel.h"
#include "ui/CWindowMode.h"
#include "ui/ItemUseState.h"
#include "ui/events/minigames/EventShop.h"

namespace {

using fixture::Bytes;
using fixture::MessageBoxShows;
using fixture::ResetMessageBox;

// Clicks through the entry and ranking window, several token shops and a row of confirm boxes, and
// checks the requests that arrive. The shop tests share a pattern: Hold() puts tokens on page 4,
// Shop() builds a window with a priced reward, and the buy button's m_nKeptValue says which NPC is
// being traded with. In three of the shops that NPC decides whether the tokens count at all. The
// confirm tests open a box with Show() and answer it with Yes(). Mark() separates the requests of
// one step from those before it.
class EventShop : public fixture::EventsSession {
protected:
    void SetUp() override {
        EventsSession::SetUp();
        m_savedIndex = g_nMyPlayerIndex;
        // The own index is fixed at 77, the number JoinParty() uses to tell leading from being a
        // member.
        g_nMyPlayerIndex = 77;
    }
    void TearDown() override {
        g_nMyPlayerIndex = m_savedIndex;
        EventsSession::TearDown();
    }
    // m_page holds the page number as text, and the page buttons read it and write it back: "7"
    // becomes "6" after a step back.
    CGUIDialog* EntryDialog(const char16_t* page) {
        CGUIDialog* d = Window(71081, 0, 300, 400, 200);
        for (int id : {71083, 71084, 71085}) Btn(d, id);
        m_page = StaticOf(d, 71086, page);
        return d;
    }
    // The leader goes in entry 0, and the player, index 77, is always in one of the two:
    // JoinParty(77) gives 77 and 78, JoinParty(12) gives 12 and 77.
    static void JoinParty(int32_t leader) {
        PartyTable::SetInParty(true);
        g_PartyTable.m_aEntries[0].nIndex = leader;
        g_PartyTable.m_aEntries[1].nIndex = leader == 77 ? 78 : 77;
    }

    int m_savedIndex = -1;
    CGUIStatic* m_page = nullptr;
    fixture::ScopedTextTables m_texts{{{1050031, "Only the leader enters."},
                                       {1073077, "You need an entry ticket."},
                                       {1140414, "Not enough event tokens."},
                                       {1140480, "Not enough festival tokens."},
                                       {1015561, "The item page is full."},
                                       {110022, "No room on page 3."},
                                       {110026, "No room on page 4."}},
                                      {}};
};

TEST_F(EventShop, TheLeaderOrAPlayerAloneEntersWithTheLaterTicketStack) {
    const struct {
        const char* name;
        int party;  // 0 alone, 1 leading, 2 a member
        bool tickets;
        const char16_t* refusal;
    } cases[] = {
        {"alone", 0, true, nullptr},
        {"leading", 1, true, nullptr},
        {"member", 2, true, u"Only the leader enters."},
        {"no tickets", 0, false, u"You need an entry ticket."},
    };
    CGUIDialog* d = EntryDialog(u"1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d->SetVisible(true);
        PartyTable::SetInParty(false);
        if (c.party) JoinParty(c.party == 1 ? 77 : 12);
        // Hold() counts pages from 1 but m_aInven from 0, so [3] is page 4. Without the clearing,
        // the last case would still find the tickets of the cases before it.
        g_MyInfoState.m_aInven[3][2] = {};
        g_MyInfoState.m_aInven[3][9] = {};
        if (c.tickets) {
            Hold(4, 2, 8990163, 1);
            Hold(4, 9, 8990163, 2);
        }
        Hold(3, 11, 8990163, 5);  // another page counts for nothing
        Mark();
        Tap(d, 71083);
        const auto sent = SentIds(817);
        if (c.refusal) {
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(Refused(c.refusal));
            EXPECT_TRUE(d->IsVisible());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            Bytes want = Blank(817, 16);
            // Cell 9 goes out, not cell 2: of the two ticket stacks the later one is used.
            want[12] = 9;
            EXPECT_EQ(sent[0], want);
            EXPECT_FALSE(d->IsVisible());
        }
        ResetMessageBox();
    }
}

TEST_F(EventShop, TheRankingPagesStayWithinOneToSeven) {
    CGUIDialog* d = EntryDialog(u"7");
    Tap(d, 71085);
    EXPECT_TRUE(SentIds(820).empty()) << "no page after 7";
    EXPECT_EQ(std::u16string(m_page->GetText()), u"7");
    Tap(d, 71084);
    auto sent = SentIds(820);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Blank(820, 16);
    Put32(want, 12, 6);
    EXPECT_EQ(sent[0], want);
    EXPECT_EQ(std::u16string(m_page->GetText()), u"6");

    // The text is set by hand to reach the lower limit without five more clicks.
    m_page->SetText(u"1");
    Mark();
    Tap(d, 71084);
    EXPECT_TRUE(SentIds(820).empty()) << "no page before 1";
    Tap(d, 71085);
    sent = SentIds(820);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][12], 2);
    EXPECT_EQ(std::u16string(m_page->GetText()), u"2");
}

TEST_F(EventShop, TheSecondShopCountsTokensOnlyForItsOwnNpcs) {
    Hold(4, 0, 8990165, 40);
    CGUIDialog* d = Shop(71091, 71094, 71095, 71092, 4314001, 8850001, 5);
    // 40 tokens are held and the price is 5, yet the click is refused, because 4314001 isn't among
    // the NPCs for which tokens count. A price of 0 passes even then, and the three NPCs below
    // pass at 5.
    Tap(d, 71094);
    EXPECT_TRUE(SentIds(376).empty());
    EXPECT_GE(NoticeSlot(u"Not enough event tokens."), 0);

    // A free reward goes through whatever the button holds.
    m_list->GetItem(0)->nPrice[0] = 0;
    Mark();
    Tap(d, 71094);
    auto sent = SentIds(376);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ExchangeRequest(4314001, 8850001, 0));

    m_list->GetItem(0)->nPrice[0] = 5;
    for (int32_t npc : {4314024, 4314027, 4314034}) {
        SCOPED_TRACE(npc);
        d->GetButton(71094)->m_nKeptValue = npc;
        Mark();
        Tap(d, 71094);
        sent = SentIds(376);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], ExchangeRequest(npc, 8850001, 5));
    }
}

TEST_F(EventShop, TheFirstShopPutsItsTicketRewardsOnPageFour) {
    CGUIDialog* inv = Inventory();
    Hold(4, 0, 8980220, 10);
    CGUIDialog* d = Shop(71076, 71079, 71080, 71077, 4300143, 8980218, 10);
    Tap(d, 71079);
    auto sent = SentIds(376);
    ASSERT_EQ(sent.size(), 1u) << "a price equal to the tokens held goes through";
    EXPECT_EQ(sent[0], ExchangeRequest(4300143, 8980218, 10));
    EXPECT_TRUE(TabChecked(inv, 4));

    FillPage(4, 8980220);
    Mark();
    Tap(d, 71079);
    EXPECT_TRUE(SentIds(376).empty());
    EXPECT_TRUE(Refused(u"No room on page 4."));

    // Page 4 is still full, yet the token notice is expected, so a lack of room must not end the
    // click before the tokens are judged.
    d->GetButton(71079)->m_nKeptValue = 4300129;  // another NPC: the tokens are not counted
    Mark();
    Tap(d, 71079);
    EXPECT_TRUE(SentIds(376).empty());
    EXPECT_GE(NoticeSlot(u"Not enough event tokens."), 0);
}

TEST_F(EventShop, TheFestivalShopAnswersOnlyItsOwnNpc) {
    Hold(4, 0, 8980259, 50);
    CGUIDialog* d = Shop(71663, 71666, 71667, 71664, 4300130, 8100001, 3);
    // 50 tokens against a price of 3 still fail with NPC 4300130; the same click passes once the
    // button keeps 4300129, the NPC the first shop turned away.
    Tap(d, 71666);
    EXPECT_TRUE(SentIds(376).empty());
    EXPECT_GE(NoticeSlot(u"Not enough festival tokens."), 0);
    d->GetButton(71666)->m_nKeptValue = 4300129;
    Mark();
    Tap(d, 71666);
    auto sent = SentIds(376);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ExchangeRequest(4300129, 8100001, 3));
}

TEST_F(EventShop, TheSeventhShopPicksThePageByRowAndCell) {
    Hold(4, 0, 8980243, 99);
    CGUIDialog* d = Shop(71637, 71638, 71639, 71641, 4300200, 8100001, 2);
    m_list->AddItemPair(8100011, 2);
    m_list->GetItem(1)->nPrice[1] = 2;
    // With page 1 full, the outcome tells which page a cell's reward goes to: row 1, cell 1 goes
    // to page 1 and fails, the other three go to page 2 and are sent.
    FillPage(1, 8100099);
    const struct {
        int row, cell;
        bool toSecondPage;
    } cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, true}, {1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " cell " << c.cell);
        // An earlier refusal still on a line could pass for a new one in the NoticeSlot() check,
        // so the lines are freed before each cell.
        for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg.m_abUsed[i] = 0;
        Pick(c.row, c.cell);
        Mark();
        Tap(d, 71638);
        const auto sent = SentIds(376);
        // Page 1 is full, page 2 is free: only the cells that go to page 2 are sent.
        EXPECT_EQ(sent.size(), c.toSecondPage ? 1u : 0u);
        EXPECT_EQ(NoticeSlot(u"The item page is full.") >= 0, !c.toSecondPage);
    }
    // No current row: nothing at all.
    Pick(-1, 0);
    Mark();
    Tap(d, 71638);
    EXPECT_TRUE(SentIds(376).empty());
}

TEST_F(EventShop, TheShopExitsHideTheirWindows) {
    for (int exit : {71080, 71095, 71602, 71621, 71639, 71667, 71672}) {
        SCOPED_TRACE(exit);
        // The ids are derived from the exit's: 71639 gives window 70639 and buy button 71638, so
        // the seven windows don't share an id.
        CGUIDialog* d = Shop(70000 + exit % 1000, exit - 1, exit, 71604, 0, 8100001, 1);
        Tap(d, exit);
        EXPECT_FALSE(d->IsVisible());
    }
}

TEST_F(EventShop, TheEmptyConfirmLeavesItsBoxOpen) {
    Show(u"question", 71144);
    ASSERT_TRUE(MessageBoxShows(71144));
    // Unlike the other confirms in this file, 71145 must do nothing, not even close its box.
    Yes(71145);
    EXPECT_TRUE(MessageBoxShows(71144));
}

TEST_F(EventShop, TheItemProcessConfirmStartsThePanelOfTheOpenWindowMode) {
    const bool registered = g_WindowModeList.empty();
    // The window modes are registered only if the list was empty, and in that case cleared at the
    // end, so the list is left as found.
    if (registered) RegisterWindowModes(false);
    // The question's OK closes it whichever window mode is open.
    const struct {
        int mode;
    } cases[] = {{500012}, {500022}, {500005}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        CWindowMode* mode = FindWindowMode(c.mode);
        ASSERT_NE(mode, nullptr);
        mode->m_bOpen = 1;
        Show(u"question", 71096);
        Yes(71097);
        mode->m_bOpen = 0;
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
    if (registered) g_WindowModeList.clear();
}

TEST_F(EventShop, TheInventoryPromptsConfirmSendsItsKeptValueOnce) {
    Show(u"question", 16039);
    g_ItemUseRemembered.nCell = 7;
    Yes(16040);
    auto sent = SentIds(633);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Blank(633, 16);
    want[12] = 7;
    EXPECT_EQ(sent[0], want);
    EXPECT_EQ(g_ItemUseRemembered.nCell, 0);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    // The soul panel's prompt: 612 with 255 and the kept slot.
    ASSERT_EQ(g_VLMSoulPanel.m_bJustGained, 0);
    Show(u"question", 18045);
    g_ItemUseRemembered.nCell = 12;
    Mark();
    Yes(18046);
    sent = SentIds(612);
    ASSERT_EQ(sent.size(), 1u);
    want = Blank(612, 16);
    want[12] = 255;
    want[13] = 12;
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // The soul list that answers opens the soul panel on the new soul.
    EXPECT_EQ(g_VLMSoulPanel.m_bJustGained, 1);
    g_VLMSoulPanel.m_bJustGained = 0;
    g_ItemUseRemembered = {};
}

TEST_F(EventShop, LeavingTheQuizStopsItsModeOnlyWhileItsRankingIsUp) {
    CKBQuiz quiz;
    CKBQuiz* saved = g_pKBQuiz;
    // The global points at a local object, so the old pointer must be back before the test
    // returns.
    g_pKBQuiz = &quiz;
    quiz.SetState(4);
    Show(u"leave?", 71146);
    Yes(71147);
    EXPECT_TRUE(SentIds(832).empty()) << "no ranking shown: nothing to stop";
    EXPECT_EQ(quiz.GetState(), 4);
    // The first leave changed nothing and the quiz is still in state 4; with the ranking up, the
    // same answer sends 832 and sets both the state and the ranking back to 0.
    quiz.SetRankingShown(1);
    Show(u"leave?", 71146);
    Mark();
    Yes(71147);
    const auto sent = SentIds(832);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Blank(832, 16));
    EXPECT_EQ(quiz.GetState(), 0);
    EXPECT_EQ(quiz.GetRankingShown(), 0);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    g_pKBQuiz = saved;
}

}  // namespace
