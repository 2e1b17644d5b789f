// The NPC shop windows' buttons, the league form toggle, the premium notice and the small
// question answers, clicked on the built windows, requests checked at the loopback server.
#include "features/CPvpLeague.h"
#include "ItemWindowsFixture.h"

#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "support/MessageBoxProbe.h"
#include "stage/Encyclopedia.h"
#include "stage/MyStage.h"
#include "ui/ItemUseState.h"
#include "ui/events/items/ShopButtons.h"
#include "ui/events/npc/ExchangeCount.h"
#include "protocol/MessengerCommunity.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

using fixture::Bytes;

// Adds two helpers to the item windows fixture: one opens a question box, the other leaves a page
// without a free slot. The tests click the built windows and compare what reaches the loopback
// server byte for byte.
class ShopButtons : public fixture::ItemWindows {
protected:
    // The guide book hangs on the global stage, so a test that ends with the guide open would pass
    // it on to the next one. Deleting a null pointer does nothing, so tests that never opened it
    // need no check.
    void TearDown() override {
        delete g_MyStage.m_pGuideBook;
        g_MyStage.m_pGuideBook = nullptr;
        g_MyStage.m_bGuideOpen = false;
        ItemWindows::TearDown();
    }
    // The kind is the id the box is later recognised by, and the user value stays with the box
    // until its answer is clicked. Each kind has its own answer button, such as 24315 with 24316.
    static void Ask(int kind, int32_t userValue = 0) {
        ShowMessageBox(std::u16string(u"Sure?"), kind, 1, 0, 0, userValue, 0, 0.0f, 0.0f, -1);
    }
    // Every slot gets an item, so a single Hold(page, slot, 0) afterwards makes exactly one free
    // place.
    static void FillPage(int page) {
        for (int s = 0; s < MyInfoState::kInvenSlots; ++s) Hold(page, s, 8800001);
    }
};

TEST_F(ShopButtons, LeavingTheShopPutsAwayBothWindowsAndTheInputBox) {
    g_Dialog27000.SetVisible(true);
    g_Dialog27006.SetVisible(true);
    g_InputBoxDialog2.SetVisible(true);
    // Each value starts different from what leaving must set, so one the handler forgets shows up
    // in the checks below.
    g_bShopReqReady = g_bNpcShopScriptOpen = 1;
    g_bShopView = 0;
    g_nShopGoodsPick = 4;
    g_sShopGoodsPick = 2;
    ClickOn(g_Dialog27000, 27002);
    EXPECT_FALSE(g_Dialog27000.IsVisible());
    EXPECT_FALSE(g_Dialog27006.IsVisible());
    EXPECT_FALSE(g_InputBoxDialog2.IsVisible());
    EXPECT_EQ(g_bShopReqReady, 0);
    EXPECT_EQ(g_bNpcShopScriptOpen, 0);
    EXPECT_EQ(g_bShopView, 1);
    EXPECT_EQ(g_nShopGoodsPick, 0);
    EXPECT_EQ(g_sShopGoodsPick, 0);

    // The plain shop's leave button closes the plain shop.
    g_Dialog27010.SetVisible(true);
    // The control id is the same 27002 as in the first window, so only the dialog the click goes
    // to differs.
    ClickOn(g_Dialog27010, 27002);
    EXPECT_FALSE(g_Dialog27010.IsVisible());
}

TEST_F(ShopButtons, TheRepurchaseListIsAskedForExceptOnTheBarredMap) {
    g_Dialog27000.SetVisible(true);
    // The list must open where the shop stood, and the checks below look for this same 210, 120.
    g_Dialog27000.SetLocation(210, 120);
    project->m_nMapNumber = 1951;
    ClickOn(g_Dialog27000, 27005);
    EXPECT_TRUE(Flush().empty());
    EXPECT_TRUE(g_Dialog27000.IsVisible());
    EXPECT_FALSE(g_Dialog27006.IsVisible());

    // The map number right beside the barred 1951 passes, so the bar holds for that one map and
    // not for a range.
    project->m_nMapNumber = 1950;
    g_InputBoxDialog2.SetVisible(true);
    ClickOn(g_Dialog27000, 27005);
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    Bytes body(8, 0);
    // The first four bytes are -1 and the last four stay 0. The request goes out with sequence 0
    // and not with the running counter.
    Put(body, 0, -1, 4);
    EXPECT_EQ(sent[0], Packet(755, body, 0));
    EXPECT_FALSE(g_Dialog27000.IsVisible());
    EXPECT_FALSE(g_InputBoxDialog2.IsVisible());
    EXPECT_TRUE(g_Dialog27006.IsVisible());
    EXPECT_EQ(g_Dialog27006.m_x, 210);
    EXPECT_EQ(g_Dialog27006.m_y, 120);
    EXPECT_EQ(g_bShopView, 0);
}

TEST_F(ShopButtons, TheNpcOfferNeedsRoomOnPagesThreeAndOne) {
    CGUIDialog& d = ExchangeCountDialog();
    // One full page is enough to refuse the offer. Emptying slot 5 of page 1 is the only change
    // before the second click, and then the request is sent.
    FillPage(1);
    ClickOn(d, 24161);
    EXPECT_TRUE(Flush().empty());
    EXPECT_TRUE(fixture::MessageBoxShown());
    EXPECT_EQ(fixture::MessageBoxText(), u"The page is full.");
    Hold(1, 5, 0);
    ClickOn(d, 24161);
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Packet(363, {}, 0));
}

TEST_F(ShopButtons, TheLeagueButtonBuildsTheFormThenClosesIt) {
    CGUIDialog& quest = *FindGameDialog(24100);
    g_PvpLeague.m_abFormSlotRecord[5] = 9;
    // The open flag alone must not count: the window mode is not the league's yet, so the first
    // click builds the form. After it both mode and flag match, and the second click closes it.
    g_PvpLeague.m_bFormOpen = 1;  // left over from another window mode
    ClickOn(quest, 24231);
    EXPECT_EQ(g_nExchangeWindowMode, kLeagueFormMode);
    EXPECT_TRUE(g_PvpLeague.m_bFormOpen) << "a form of another mode counts as closed";
    EXPECT_TRUE(ExchangeCountDialog().IsVisible());
    // Building the form clears the slot records, so the 9 set above is gone.
    EXPECT_EQ(g_PvpLeague.m_abFormSlotRecord[5], 0);
    ClickOn(quest, 24231);
    EXPECT_FALSE(g_PvpLeague.m_bFormOpen);
    EXPECT_FALSE(ExchangeCountDialog().IsVisible());

    ClickOn(quest, 24229);
    EXPECT_EQ(g_PvpLeague.m_nFormOption, 3) << "the radio's option stays with the league";
    // This click must leave the option at the 3 that 24229 has just set.
    ClickOn(quest, 24225);
    EXPECT_EQ(g_PvpLeague.m_nFormOption, 3);
}

TEST_F(ShopButtons, ThePremiumNoticeIsMarkedClosedOnlyWhenItWasShown) {
    // The window is still hidden here, so the click must not set the flag. The same click after
    // SetVisible does.
    ClickOn(g_Dialog24211, 24212);
    EXPECT_EQ(g_bPremiumNoticeClosed, 0);
    g_Dialog24211.SetVisible(true);
    ClickOn(g_Dialog24211, 24212);
    EXPECT_FALSE(g_Dialog24211.IsVisible());
    EXPECT_EQ(g_bPremiumNoticeClosed, 1);
}

TEST_F(ShopButtons, TheAgeNoticeAnswerUsesTheRememberedSlotOfPageThree) {
    g_ItemUseRemembered.nCell = 17;
    Ask(24315);
    // Taken before the answer, because the packet has to carry the counter as it stood before the
    // send.
    const uint32_t seq = g_PacketSeq;
    Answer(24316);
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    // Page 3 comes first, then slot 17, then two zero bytes.
    Bytes body{3, 17, 0, 0};
    EXPECT_EQ(sent[0], Packet(111, body, seq));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    // A slot outside the page is not sent.
    g_ItemUseRemembered.nCell = 72;
    Ask(24315);
    Answer(24316);
    EXPECT_TRUE(Flush().empty());
}

TEST_F(ShopButtons, TheSoulQuestionSendsTheKeptValueAndShowsTheNotice) {
    // The 4 travels as the box's user value and comes back as the four body bytes 4, 0, 0, 0,
    // lowest byte first.
    Ask(18047, 4);
    Answer(18048);
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    Bytes body{4, 0, 0, 0};
    EXPECT_EQ(sent[0], Packet(617, body, 0));
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Deleted.");
}

TEST_F(ShopButtons, TheEventButtonEndsTheTemporaryControlsWithItsText) {
    CGUIDialog& d = ExchangeCountDialog();
    d.AddStatic(49500, 0, 0, nullptr, 0, true);
    CGUIButton* temp = nullptr;
    d.AddButton(24162, 0, 0, nullptr, 0, false, &temp);
    // The click removes the button it came from, so the checks look it up in the dialog again and
    // do not use temp any more.
    Click(temp);
    EXPECT_EQ(d.FindControl(24162), nullptr);
    EXPECT_EQ(std::u16string(d.GetStatic(49500)->m_szText), u"Done.");
}

TEST_F(ShopButtons, TheGuideAnswerOpensTheGuideWithoutItsPageThenClosesIt) {
    // The same question and answer work as a switch: the first round creates the guide book, the
    // second removes it and clears the open flag.
    Ask(24310);
    Answer(24311);
    ASSERT_NE(g_MyStage.m_pGuideBook, nullptr);
    EXPECT_TRUE(g_MyStage.m_bGuideOpen);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    g_MyStage.m_pGuideBook->Update();
    EXPECT_EQ(g_MyStage.m_pGuideBook->m_hWnd, 0u) << "no page window opens without a browser host";
    Ask(24310);
    Answer(24311);
    EXPECT_EQ(g_MyStage.m_pGuideBook, nullptr);
    EXPECT_FALSE(g_MyStage.m_bGuideOpen);
}

TEST_F(ShopButtons, TheCastleResultForgetsTheStoredNoticesAndTheLeaveGoesToCharacterSelect) {
    // The notices are zero-terminated texts, so a zero in the first character is enough to empty
    // them, and only that character is filled and checked.
    g_MyStage.m_szStoredNotice[0] = u'x';
    g_MyStage.m_szStoredNoticeShort[0] = u'y';
    g_MyStage.m_szStoredNoticeTag[0] = u'z';
    g_Dialog24317.SetVisible(true);
    ClickOn(g_Dialog24317, 24320);
    EXPECT_FALSE(g_Dialog24317.IsVisible());
    EXPECT_EQ(g_MyStage.m_szStoredNotice[0], 0);
    EXPECT_EQ(g_MyStage.m_szStoredNoticeShort[0], 0);
    EXPECT_EQ(g_MyStage.m_szStoredNoticeTag[0], 0);

    // The join question's OK is the event transfer, here refused while the messenger keeps the
    // player: its box takes the question's place.
    g_CommunityValues.bPageFlagA = true;
    Ask(28008);
    Answer(28009);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    // The flag is global and would make later transfers be refused too. The checks above are
    // EXPECTs, so this line is reached even when they fail.
    g_CommunityValues.bPageFlagA = false;
}

TEST_F(ShopButtons, ButtonsThatReadTheirControlDoNothingWithoutOne) {
    // With money at hand, the button that fills in the whole sum would have a 10 to write, so the
    // empty box at the end means something.
    g_MyInfoState.m_i64Money = 10;
    for (int id : {24013, 24014, 24161, 24162, 18048, 27002, 24231}) {
        SCOPED_TRACE(id);
        // The event arrives with a null control, so a handler that reads its control's dialog or
        // value must test the pointer first.
        OnGUIEvent(EVENT_BUTTON_CLICKED, id, nullptr);
        EXPECT_TRUE(Flush().empty());
    }
    char16_t typed[8] = {};
    g_MoneyInputDialog.GetIMEEditBox(24011)->GetText(typed, 8);
    EXPECT_EQ(std::u16string(typed), u"") << "no mode: nothing is filled in";
}

}  // namespace
