// The NPC dialog's service buttons and the pet mini-game answers, clicked through the dispatcher
// on the built dialogs, with the requests checked at the loopback field server.
#include "NpcButtonsFixture.h"

#include "features/CInfinityDungeon.h"
#include "gui/CGUIManager.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxMColRecords.h"
#include "ui/CGUIListControl.h"
#include "features/minigame/CMiniGame.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "core/PlayerIndex.h"
#include "protocol/LoginState.h"
#include "protocol/PartyTable.h"
#include "scenes/MyCharSelect.h"
#include "support/MessageBoxProbe.h"
#include "ui/GameDialogs.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SpecialServer.h"
#include "ui/events/npc/ExchangeCount.h"
#include "ui/events/npc/NpcServiceButtons.h"

namespace {

// Clicks the NPC dialog's service buttons and the answers of the boxes they raise, then checks
// three outcomes: the message box shown, the request that reached the loopback server, and the
// windows left open. ClickNew presses a button on the NPC dialog, while Answer hands the
// dispatcher a bare id. Party, money, quest, mini-game and inventory state are globals, so Reset
// runs before and after each test. Many clicks hide the NPC dialog, which is why tests with
// several clicks show it again in between.
class NpcServiceButtons : public fixture::NpcButtons {
protected:
    void SetUp() override {
        NpcButtons::SetUp();
        BuildCharacterDialogs();
        BuildPartyTradeDialogs();
        Reset();
    }
    void TearDown() override {
        Reset();
        DestroyGameDialogs();
        NpcButtons::TearDown();
    }
    // Puts back the globals these tests write. It runs in SetUp as well as TearDown, so a test
    // starts clean even if an earlier suite left values behind. The channel index and launch mode
    // are not covered here; the test that changes them restores them itself.
    static void Reset() {
        g_nTimedQuestActive = 0;
        g_nTimedQuestId = -1;
        g_byTargetServer = 0;
        g_nMyPlayerIndex = -1;
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
        g_MiniGame.Reset();
        g_nPetGameEscapeValue = 0;
        g_NpcServiceKept = {};
        g_MyInfoState.m_i64Money = 0;
        g_MyInfoState.m_QuestData.clear();
        for (auto& page : g_MyInfoState.m_aInven)
            for (auto& slot : page) slot = {};
        fixture::ResetMessageBox();
    }
    // The local player leads a party of two.
    static void LeadParty() {
        // Entry 0 of the table is the leader's place: the player's index 5 there makes the player
        // leader, and 6 in entry 1 is the other member. The in-party flag is separate from the
        // entries, so both have to be set.
        g_nMyPlayerIndex = 5;
        PartyTable::SetInParty(true);
        g_PartyTable.m_aEntries[0].nIndex = g_nMyPlayerIndex;
        g_PartyTable.m_aEntries[1].nIndex = g_nMyPlayerIndex + 1;
    }
    // A click on an answer button of the box (as the box's OK would report it).
    static void Answer(int id) {
        // The control passed is null, so an answer reached this way has to be recognised by its id
        // alone.
        CGUIControl* none = nullptr;
        OnGUIEvent(EVENT_BUTTON_CLICKED, id, none);
    }
    fixture::ScopedTextTables texts{{{1032006, "A timed quest runs."},
                                     {100035, "Move to server %d?"},
                                     {1050003, "Not in a party."},
                                     {1050031, "Only the leader."},
                                     {1071016, "Not enough money."},
                                     {1074054, "No key."},
                                     {1074055, "Use the key?"},
                                     {1110066, "Ten pieces"},
                                     {1110067, "Thirteen pieces"},
                                     {1110068, "Fifteen pieces"},
                                     {1110069, "Seventeen pieces"},
                                     {1110070, "Twenty pieces"}},
                                    {}};
};

TEST_F(NpcServiceButtons, AcceptingATimedQuestWhileOneRunsIsRefusedAndTheDialogClosesAllTheSame) {
    // The time limit is what makes quest 7 a timed one, and so subject to the rule that one runs
    // at a time.
    g_MyInfoState.m_QuestData[7].limitTime = 300;
    g_nTimedQuestActive = 1;
    ClickNew(49012, 7);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"A timed quest runs.");
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_TRUE(FlushOf(122).empty());

    fixture::ResetMessageBox();
    g_nTimedQuestActive = 0;
    // The refused click closed the dialog too, so it has to be shown again before the second try.
    g_NpcDialog.SetVisible(true);
    ClickNew(49012, 7);
    const auto sent = FlushOf(122);
    ASSERT_EQ(sent.size(), 1u);
    // A request without data is 12 bytes long, as the party exit below shows. The quest id
    // therefore starts at offset 12, within four bytes of data.
    EXPECT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(Short(sent[0], 12), 7);
    // Accepting marks the quest as the running one at once, without waiting for a server reply.
    // That mark is what refuses the next timed quest.
    EXPECT_EQ(g_nTimedQuestId, 7);
    EXPECT_EQ(g_nTimedQuestActive, 1);
    EXPECT_FALSE(g_NpcDialog.IsVisible());
}

TEST_F(NpcServiceButtons, TheServerMoveKeepsItsTargetAndAsksWithIt) {
    struct Case {
        int id;
        int target;
        const char16_t* text;
    } cases[] = {{49348, 10, u"Move to server 10?"}, {49349, 1, u"Move to server 1?"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        fixture::ResetMessageBox();
        ClickNew(c.id);
        // Both buttons raise the same box, 28008, so the kept target is what tells the two moves
        // apart once the box is up.
        EXPECT_EQ(g_byTargetServer, c.target);
        EXPECT_TRUE(fixture::MessageBoxShows(28008));
        EXPECT_EQ(fixture::MessageBoxText(), c.text);
    }
}

TEST_F(NpcServiceButtons, ThePetGameEscapeNeedsAPartyItsLeaderAndTheMoney) {
    Answer(50002);
    EXPECT_EQ(fixture::MessageBoxText(), u"Not in a party.");

    g_nMyPlayerIndex = 5;
    PartyTable::SetInParty(true);
    // The player is index 5 but entry 0 holds 6: in a party, yet not its leader.
    g_PartyTable.m_aEntries[0].nIndex = 6;
    Answer(50002);
    EXPECT_EQ(fixture::MessageBoxText(), u"Only the leader.");

    LeadParty();
    // One below the price: 1999 is refused here and 2000 passes below, so the limit itself is
    // enough.
    g_MyInfoState.m_i64Money = 1999;
    Answer(50002);
    EXPECT_EQ(fixture::MessageBoxText(), u"Not enough money.");
    EXPECT_TRUE(FlushOf(319).empty());

    g_MyInfoState.m_i64Money = 2000;
    Answer(50002);
    // The second escape passes with 1000, which would not pay for the first. It also needs the
    // negative escape value set on the next line.
    g_MyInfoState.m_i64Money = 1000;
    g_nPetGameEscapeValue = -1;
    Answer(50102);
    const auto sent = FlushOf(319);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 16u);
    // Both escapes use request 319; the number at offset 12 tells the first (1) from the second
    // (2).
    EXPECT_EQ(Int(sent[0], 12), 1);
    EXPECT_EQ(Int(sent[1], 12), 2);
}

TEST_F(NpcServiceButtons, TheSecondEscapeWaitsForANegativeEscapeValue) {
    LeadParty();
    g_MyInfoState.m_i64Money = 5000;
    // Leadership and money are both in order here, so the escape value of 0 is the one thing left
    // to refuse the answer.
    g_nPetGameEscapeValue = 0;
    Answer(50102);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_TRUE(FlushOf(319).empty());
}

TEST_F(NpcServiceButtons, TheExitLeavesThePartyUnlessARoundIsPlayed) {
    LeadParty();
    // Mode 1 with phase 1 counts as a round being played and blocks the exit. With the mode kept
    // and phase 0 the same answer goes through.
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 1;
    Answer(50004);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_TRUE(Flush().empty());
    EXPECT_TRUE(PartyTable::InParty());

    g_MiniGame.m_nPhase = 0;
    Answer(50004);
    const auto sent = Flush();
    // The order matters: 325 goes out before 159, and both are bare headers of 12 bytes.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Short(sent[0], 2), 325);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(Short(sent[1], 2), 159);
    EXPECT_EQ(sent[1].size(), 12u);
    // The click itself clears the party flag, the entries and the mini-game; no server answer is
    // fed in before these checks.
    EXPECT_FALSE(PartyTable::InParty());
    EXPECT_EQ(g_PartyTable.m_aEntries[0].nIndex, -1);
    EXPECT_EQ(g_Dialog50400.m_height, 36);
    EXPECT_FALSE(g_MiniGame.IsActive());
}

TEST_F(NpcServiceButtons, TheEndlessDungeonButtonSetsItsPageAndAsksForFloorOne) {
    g_InfinityDungeonRankLists.BuildRankListDialogs();
    CGUIStatic* page = g_InfinityDungeonRankLists.m_RankPageWindow.GetStatic(71086);
    ASSERT_NE(page, nullptr);
    // Any page but 1 will do: it shows that the button writes the page number back to 1 before the
    // list is asked for.
    page->SetText(u"7");
    ClickNew(49342);
    EXPECT_EQ(std::u16string(page->GetText()), u"1");
    const auto sent = FlushOf(820);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(Int(sent[0], 12), 1);
}

TEST_F(NpcServiceButtons, TheStoreButtonTogglesTheWarehouseAndOnlyTheFourClerksSpeak) {
    CGUIDialog* store = FindGameDialog(24000);
    ASSERT_NE(store, nullptr);
    store->SetVisible(false);
    ClickNew(49011, 4210031);
    EXPECT_TRUE(store->IsVisible());
    EXPECT_EQ(store->m_x, 300);
    EXPECT_EQ(store->m_y, 150);
    EXPECT_TRUE(g_Dialog11000.IsVisible());
    // The inventory's right edge lies at 316, which is 16 pixels past the store's left edge at
    // 300.
    EXPECT_EQ(g_Dialog11000.m_x, 316 - g_Dialog11000.m_width);
    EXPECT_FALSE(g_NpcDialog.IsVisible()) << "the button's dialog is hidden";
    // The first click hid the NPC dialog, so it is shown again before the click that closes the
    // store.
    g_NpcDialog.SetVisible(true);
    ClickNew(49011, 4210031);
    EXPECT_FALSE(store->IsVisible());

    // This NPC opens the store like a clerk but has no voice. For the four that speak, the second
    // argument picks the recording: 0 gives the first file and 1 the second.
    EXPECT_EQ(ClerkVoicePath(4210031, 0), nullptr);
    EXPECT_EQ(ClerkVoicePath(4210031, 1), nullptr);
    EXPECT_STREQ(ClerkVoicePath(4213005, 0), "sound/voice/moungju_bankclerk_1.mp3");
    EXPECT_STREQ(ClerkVoicePath(4214005, 1), "sound/voice/chungum_bankclerk_2.mp3");
    EXPECT_STREQ(ClerkVoicePath(4215005, 0), "sound/voice/yeongrim_bankclerk_1.mp3");
    EXPECT_STREQ(ClerkVoicePath(4218005, 1), "sound/voice/hanya_miho_2.mp3");
}

TEST_F(NpcServiceButtons, TheKeyButtonAsksOnlyWithTheKeyAndKeepsItsLastSlot) {
    ClickNew(49045);
    EXPECT_EQ(fixture::MessageBoxText(), u"No key.");
    g_MyInfoState.m_aInven[3][2] = {};
    g_MyInfoState.m_aInven[3][2].nItemID = 8990059;
    g_MyInfoState.m_aInven[3][2].sCount = 1;
    g_MyInfoState.m_aInven[3][5].nItemID = 8990059;
    g_MyInfoState.m_aInven[3][5].sCount = 1;
    fixture::ResetMessageBox();
    ClickNew(49045);
    EXPECT_TRUE(fixture::MessageBoxShows(49046));
    // Pages are kept counting from 1 and slots from 0: m_aInven[3][5] becomes page 4, slot 5. Of
    // the two keys, in slots 2 and 5, the later one wins.
    EXPECT_EQ(g_NpcServiceKept.nKeyPage, 4);
    EXPECT_EQ(g_NpcServiceKept.nKeySlot, 5);
}

TEST_F(NpcServiceButtons, TheSoulBoxStatusAsksOnlyOnChannelFiveOrInALaunchMode) {
    struct Case {
        int channel, launchMode;
        bool asks;
    };
    // With launch mode 0, channel 5 asks while 0 and 4 do not. A launch mode other than 0 asks
    // whatever the channel, and the last row shows that a negative mode counts too.
    const Case cases[] = {{0, 0, false}, {4, 0, false}, {5, 0, true}, {0, 1, true}, {0, 2, true}, {6, -1, true}};
    const int savedChannel = g_MyCharSelect.GetChannelIndex();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << ", launch mode " << c.launchMode);
        g_MyCharSelect.SetChannelIndex(c.channel);
        g_nLaunchMode = c.launchMode;
        fixture::ResetMessageBox();
        // Empties the server's record, so the counts below belong to this click alone.
        Flush();
        ClickNew(49065);
        const auto sent = Flush();
        if (c.asks) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(Short(sent[0], 2), 415);
            EXPECT_FALSE(fixture::MessageBoxShows(31102));
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
        }
    }
    // Reset does not touch these two globals, so the channel is put back and the launch mode
    // returned to 0 here.
    g_MyCharSelect.SetChannelIndex(savedChannel);
    g_nLaunchMode = 0;
}

TEST_F(NpcServiceButtons, TheCouponAnswerChecksItsItemAndRoomThenAsksTheServer) {
    fixture::ResetMessageBox();
    Answer(49141);
    EXPECT_TRUE(fixture::MessageBoxShows(31102)) << "no coupon on page 4";
    g_MyInfoState.m_aInven[3][0].nItemID = 8980053;
    g_MyInfoState.m_aInven[3][0].sCount = 1;
    fixture::ResetMessageBox();
    Answer(49141);
    // One coupon on hand serves both answers, since sending the request does not take the item
    // away locally. The first sends 519 and the second 520.
    Answer(49142);
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Short(sent[0], 2), 519);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(Short(sent[1], 2), 520);
}

TEST_F(NpcServiceButtons, TheGuideItemButtonsBuildTheirExchangePageUnderTheGuideMode) {
    struct Case {
        int button, text, label, confirm, otherConfirm;
    };
    // Each row names the other row's confirm button as the one that must be absent: 24350 belongs
    // to the first page and 24353 to the second.
    for (const Case& c : {Case{49291, 24348, 24349, 24350, 24353}, Case{49315, 24351, 24352, 24353, 24350}}) {
        SCOPED_TRACE(c.button);
        // Cleared first, so that finding 700009 afterwards proves this click set the mode.
        g_nExchangeWindowMode = 0;
        g_NpcDialog.SetVisible(true);
        ClickNew(c.button);
        CGUIDialog& page = ExchangeCountDialog();
        EXPECT_TRUE(page.IsVisible());
        EXPECT_FALSE(g_NpcDialog.IsVisible()) << "the NPC dialog is closed first";
        EXPECT_EQ(g_nExchangeWindowMode, 700009);
        for (int id : {c.text, c.label}) EXPECT_NE(page.GetStatic(id), nullptr) << id;
        EXPECT_NE(page.GetControl(24135, GUI_CONTROL_RADIOBUTTON), nullptr);
        for (int id : {c.confirm, 24103}) {
            CGUIButton* b = page.GetButton(id);
            ASSERT_NE(b, nullptr) << id;
            EXPECT_TRUE(b->GetVisible()) << id;
        }
        EXPECT_EQ(page.GetButton(c.otherConfirm), nullptr) << "a page of the other kind leaves nothing behind";
        // Drops what this pass built before the window is reused for the other button.
        page.RemoveTempControls();
        page.SetVisible(false);
    }
    g_nExchangeWindowMode = 0;
}

// The amethyst exchange page counts the exchange item on page 4: ten pieces (over two slots)
// give the five rows and their radio buttons with the exchange's OK, nine only the shortage line.
TEST_F(NpcServiceButtons, TheAmethystExchangeListsItsRowsOnlyForTenPiecesOnPageFour) {
    struct Case {
        int16_t firstSlot, secondSlot;
        bool listed;
        int ok, otherOk;
    };
    // 4 + 5 = 9 falls one short and 4 + 6 = 10 is just enough. The page's OK changes with the
    // outcome, 49072 for the shortage and 49071 for the exchange, so each row expects the other's
    // button to be absent.
    for (const Case& c : {Case{4, 5, false, 49072, 49071}, Case{4, 6, true, 49071, 49072}}) {
        SCOPED_TRACE(c.listed);
        g_MyInfoState.m_aInven[3][0] = {};
        g_MyInfoState.m_aInven[3][0].nItemID = 8980041;
        g_MyInfoState.m_aInven[3][0].sCount = c.firstSlot;
        g_MyInfoState.m_aInven[3][3] = {};
        g_MyInfoState.m_aInven[3][3].nItemID = 8980041;
        g_MyInfoState.m_aInven[3][3].sCount = c.secondSlot;
        g_MyInfoState.m_aInven[2][1].nItemID = 8980041;  // another page does not count
        g_MyInfoState.m_aInven[2][1].sCount = 10;
        g_NpcDialog.SetVisible(true);
        ClickNew(49208);
        CGUIDialog& page = ExchangeCountDialog();
        EXPECT_TRUE(page.IsVisible());
        EXPECT_FALSE(g_NpcDialog.IsVisible());
        EXPECT_NE(page.GetStatic(24101), nullptr);
        EXPECT_EQ(page.GetStatic(24199) != nullptr, !c.listed);
        auto* list = static_cast<CGUIListControl*>(page.GetControl(24122, GUI_CONTROL_LISTCONTROL));
        ASSERT_EQ(list != nullptr, c.listed);
        if (list) {
            ASSERT_EQ(list->GetSize(), 5);
            EXPECT_EQ(list->GetItem(0)->vecText[0], u"Ten pieces");
            EXPECT_EQ(list->GetItem(4)->vecText[0], u"Twenty pieces");
            EXPECT_EQ(list->GetSelectedIndex(-1), 0);
            for (int i = 0; i < 5; ++i) {
                CGUIControl* radio = page.GetControl(24116 + i, GUI_CONTROL_RADIOBUTTON);
                ASSERT_NE(radio, nullptr) << i;
                // The radios stand 26 pixels apart beside their rows: 81, 107, 133, 159 and 185.
                EXPECT_EQ(radio->m_y, 81 + 26 * i) << i;
            }
            EXPECT_FALSE(page.GetStatic(24198)->GetVisible()) << "the result line waits for a choice";
        }
        for (int id : {c.ok, 24103, 1}) EXPECT_NE(page.GetButton(id), nullptr) << id;
        EXPECT_EQ(page.GetButton(c.otherOk), nullptr);
        EXPECT_EQ(page.GetButton(1)->m_x, page.m_width - 30);
        // The window object is shared between passes. Emptying it keeps the shortage page's OK
        // from being found on the exchange page.
        page.RemoveAllControls();
        page.SetVisible(false);
    }
}

TEST_F(NpcServiceButtons, FeatureWindowButtonsReachTheirWindows) {
    g_Dialog71652.SetVisible(false);
    ClickNew(49282);
    // The yut board's entry window opens.
    EXPECT_TRUE(g_Dialog71652.IsVisible());
    g_Dialog71652.SetVisible(false);
    // Every year's anniversary shop asks the script for its exchange.
    Lua("asked = 0\nfunction getExchange() asked = asked + 1\nreturn {}, 0 end");
    for (int id : {49354, 49366}) {
        g_NpcDialog.SetVisible(true);
        ClickNew(id);
    }
    EXPECT_EQ(LuaInt("asked"), 2);
    // The league ranking window is the dialog of the short ranking list: shown emptied.
    CGUIDialog ranking(71670);
    CGUIListBoxMCol* list = nullptr;
    ASSERT_TRUE(ranking.AddListBoxMCol(71679, 0, 0, 100, 20, 5, &list));
    // A leftover row, so that the size of 0 checked after the click proves the list was emptied.
    list->AddList6Item(0, RankEntryShort{});
    list->SetVisible(false);
    ranking.m_bVisible = false;
    // The manager now holds a pointer to a dialog on this test's stack, so it must be taken out
    // again before the test returns.
    g_GUIManager.m_Dialogs.Add(&ranking);
    g_NpcDialog.SetVisible(true);
    ClickNew(49359);
    EXPECT_TRUE(ranking.IsVisible());
    EXPECT_TRUE(list->GetVisible());
    EXPECT_EQ(list->m_List6.GetSize(), 0);
    EXPECT_EQ(FlushOf(954).size(), 1u);
    // Shown already, it keeps its rows.
    list->AddList6Item(0, RankEntryShort{});
    g_NpcDialog.SetVisible(true);
    ClickNew(49359);
    EXPECT_EQ(list->m_List6.GetSize(), 1);
    // Removing an element moves the next one into its place, so the index steps back to look at
    // that position again. Without this loop the manager would keep a pointer to a dead object.
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (g_GUIManager.m_Dialogs[i] == &ranking) g_GUIManager.m_Dialogs.Remove(i--);
}

}  // namespace
