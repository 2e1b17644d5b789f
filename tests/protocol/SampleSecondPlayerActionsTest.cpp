// What the sample player asks of the local world's second player, through the loopback field
// server and its sample servers for the party, the trade and the duel: the player menu opens on
// the picked player, whom its buttons then ask; the invitation is taken and both stand in the
// party list, a removal ends the party of two; the trade is taken, both sides get ready and
// confirm, and the partner's potions come onto the consumables page; what the player offers goes
// on its side of the table and leaves its bag and purse at the confirmation, an offer of what it
// does not hold or after Ready is not taken; a trade called off gets no answer; the duel is
// declined with the second player's name. Requests of anybody else go unanswered.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ChatPartyFixture.h"
#include "core/ItemRef.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "net/CUserData.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/COmokGame.h"
#include "protocol/PartyTable.h"
#include "protocol/TradeMessages.h"
#include "stage/MyStage.h"
#include "stage/PickedPlayer.h"
#include "stage/PlayerRecordLayouts.h"
#include "support/AvatarPacks.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/SampleDuel.h"
#include "support/ScopedGameDialog.h"
#include "support/SampleInventory.h"
#include "support/SampleParty.h"
#include "support/SampleSecondPlayer.h"
#include "support/SampleTrade.h"
#include "ui/StaticRenderPlayerState.h"
#include "ui/GameDialogs.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/SpecialServer.h"
#include "ui/events/items/InputBoxAnswers.h"
#include "ui/events/items/TradeButtons.h"
#include "ui/events/windows/Minimap.h"
#include "ui/handlers/travel/TradeDuelRequests.h"

namespace {

using chatfix::kMe;

constexpr int32_t kBrisk = fixture::SampleSecondPlayer::kIndex, kNobody = 22;

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

class SampleSecondPlayerActions : public chatfix::ChatPartyTest {
protected:
    SampleSecondPlayerActions()
        : ChatPartyTest({{1050016, "Your invitation was accepted."},
                         {1050017, "The party has ended."},
                         {1042015, "The trade is open."},
                         {1042002, "%s has confirmed the trade."},
                         {1042003, "%s is ready to trade."},
                         {1042046, "Traded with %s."},
                         {1065002, "%s declines the duel."}}) {}
    void SetUp() override {
        ChatPartyTest::SetUp();
        // The first field, where duels are allowed.
        g_nTheme = 1, g_nStage = 1;
        g_UserData[kBrisk].Reset();
        g_UserData[kBrisk].m_nTheme = 1, g_UserData[kBrisk].m_nStage = 1;
        std::memcpy(g_UserData[kBrisk].m_wszName, u"Brisk", 12);
        // Brisk as the local world puts him on the map: the players' list entry it gives him.
        ASSERT_TRUE(avatars.Ready());
        PlayerSightEntry entry;
        std::memcpy(entry.Data(), fixture::SampleSecondPlayer().Entry({}).entry.Bytes().data(), sizeof entry);
        g_MyStage.ApplySightPlayer(entry);
        brisk = g_MyStage.FindPlayerInSight(kBrisk);
        ASSERT_NE(brisk, nullptr);
        me.m_bActive = true;
        me.m_nServerId = kMe;
        me.m_szName = u"Alder";
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        // A player of level 12 with a job, with nothing else under way that bars a request.
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_byLevel = 12;
        g_MyInfoState.m_cJob1 = 1;
        g_MyInfoState.m_nGuildWarState = 0;
        g_abMessengerStayFlags[0] = g_abMessengerStayFlags[1] = 0;
        g_CommunityValues = CommunityValues{};
        g_nCastleWarState = 0;
        for (CGUIDialog* d : {&g_Dialog27000, &g_Dialog24301, &g_Dialog15302, &g_Dialog30016}) d->SetVisible(false);
        fixture::ResetMessageBox();
        ASSERT_TRUE(trade->AddListBox(25010, 25, 280, 278, 60, nullptr, 0));
        ASSERT_TRUE(trade->AddStatic(25001, 86, 41, nullptr, 0, true));
        ASSERT_TRUE(trade->AddStatic(25002, 236, 41, nullptr, 0, true));
        trade->SetVisible(false);
        menu->SetVisible(false);
        ASSERT_TRUE(menu->AddButton(36005, 110, 84, nullptr, 0, true));
        ASSERT_TRUE(menu->AddButton(36006, 110, 109, nullptr, 0, true));
        ASSERT_TRUE(menu->AddButton(36007, 110, 134, nullptr, 0, true));
    }
    void TearDown() override {
        g_MyStage.m_pPickedPlayer = nullptr;
        g_MyStage.m_nPickedPlayerId = -1;
        g_PickedPlayer.Clear();
        g_pViewedPlayer = nullptr;
        g_nSelectedPlayerId = -1;
        g_nTradePartner = g_nDuelOpponent = -1;
        SelectedPlayerIndex = 0;
        g_nLastPartyInvitee = -1;
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
        g_MyInfoState.ClearItemLists();
        g_MyInfoState.m_aInven[2][0].Clear();
        g_MyInfoState.m_i64Money = 0;
        g_HeldItem.Reset();
        g_MyInfoState.m_byLevel = 0;
        g_MyInfoState.m_cJob1 = 0;
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        g_UserData[kBrisk].Reset();
        g_nTheme = g_nStage = 0;
        g_MessageBoxDialog.SetVisible(false);
        ChatPartyTest::TearDown();
    }
    // The right button picked Brisk and the server's record opened the menu on it.
    void MenuOnBrisk() {
        g_MyStage.m_pPickedPlayer = brisk;
        g_MyStage.m_nPickedPlayerId = kBrisk;
        g_PickedPlayer.Set(brisk);
        ASSERT_TRUE(SendFieldRequest(566, {{12, 4, kBrisk}}));
        ASSERT_TRUE(Serve([this] { return menu->IsVisible(); })) << "the menu's record does not come";
    }
    // Serves the peer's requests with the three sample servers until `done` holds.
    bool Serve(const std::function<bool()>& done) {
        return fixture::PumpMessagesUntil(
            [&] {
                for (std::string& l : party.Serve(peer)) partyLines.push_back(std::move(l));
                for (std::string& l : tradeServer.Serve(peer)) tradeLines.push_back(std::move(l));
                for (std::string& l : duel.Serve(peer)) duelLines.push_back(std::move(l));
                return done();
            },
            3000);
    }
    CGUIControl* MenuButton(int id) { return menu->FindControl(id); }
    int PotionsCarried() const {
        int n = 0;
        for (const auto& page : g_MyInfoState.m_aInven)
            for (const _ITEM_INFO& it : page)
                if (it.nItemID == fixture::kSampleTradeOfferItem) n += it.sCount;
        return n;
    }

    fixture::SamplePartyMember Member(int32_t index, const char* name) {
        fixture::SamplePartyMember m;
        m.index = index, m.level = 12, m.name = name;
        return m;
    }
    jObject_MyPlayer me;
    // The pack of the second player's body, which the map's entry of him is drawn in.
    fixture::ScopedAvatarPacks avatars{{{fixture::SampleSecondPlayer::kBody, 49, 0xFC00}}};
    jObject_Player* brisk = nullptr;
    fixture::ScopedGameDialog menu{36000, 400, 200};
    fixture::ScopedGameDialog trade{25000, 300, 150};
    // The server's consumables page, empty: what the trade brings is all that comes onto it.
    fixture::SampleItemPage page3{};
    fixture::SampleInventoryServer inventory{page3};
    fixture::SamplePartyServer party{Member(kMe, "Alder"), Member(kBrisk, "Brisk")};
    // The player's money as the server keeps it.
    int64_t purse = 0;
    fixture::SampleTradeServer tradeServer{kMe, kBrisk, inventory, &purse};
    fixture::SampleDuelServer duel{kBrisk};
    std::vector<std::string> partyLines, tradeLines, duelLines;
};

TEST_F(SampleSecondPlayerActions, TheMenuOpensOnThePickedPlayerWhomItsButtonsThenAsk) {
    MenuOnBrisk();
    EXPECT_EQ(g_nSelectedPlayerId, kBrisk);
    EXPECT_EQ(g_pViewedPlayer, brisk);
    EXPECT_EQ(tradeLines, std::vector<std::string>{"player 30 looked at, the player menu's record sent"});
}

TEST_F(SampleSecondPlayerActions, TheInvitationIsTakenAndARemovalEndsThePartyOfTwo) {
    MenuOnBrisk();
    InvitePickedNameToParty(MenuButton(36006));
    ASSERT_TRUE(Serve([] { return PartyTable::InParty(); })) << "the party list does not come";
    EXPECT_EQ(g_PartyTable.m_aEntries[0].nIndex, kMe);
    EXPECT_EQ(g_PartyTable.m_aEntries[1].nIndex, kBrisk);
    EXPECT_EQ(std::u16string(g_PartyTable.m_aEntries[1].szName), u"Brisk");
    EXPECT_EQ(g_PartyTable.m_aEntries[1].wLevel, 12);
    EXPECT_EQ(g_PartyTable.m_aEntries[2].nIndex, -1);
    EXPECT_EQ(chatfix::Lines(g_SystemMsg, u"Your invitation was accepted.", 255, 50, 50, 1800), 1);

    // The leader removes the second player: a party of one ends.
    PKT_160 r;
    r.Init();
    r.Set<int32_t>(12, kBrisk);
    ASSERT_TRUE(g_FieldServer.Send(r.Data(), PKT_160::kSize));
    ASSERT_TRUE(Serve([] { return !PartyTable::InParty(); })) << "the party does not end";
    EXPECT_EQ(chatfix::Lines(g_SystemMsg, u"The party has ended.", 255, 50, 50, 1800), 1);
    EXPECT_EQ(partyLines, (std::vector<std::string>{"party invitation of Brisk accepted, the party list sent",
                                                    "Brisk removed, the party of one ends"}));
}

TEST_F(SampleSecondPlayerActions, TheTradeIsTakenReadiedAndConfirmedAndThePotionsCome) {
    MenuOnBrisk();
    RequestTrade(MenuButton(36005), 36005);
    ASSERT_TRUE(Serve([this] { return trade->IsVisible(); }))
        << "the trade window does not open; server: " << (tradeLines.empty() ? "" : tradeLines.back())
        << "; box: " << Narrow(fixture::MessageBoxText());
    EXPECT_EQ(g_nTradePartner, kBrisk);
    ASSERT_TRUE(Serve([] { return g_MyInfoState.m_aItemListB[0].nItemID == fixture::kSampleTradeOfferItem; }))
        << "the partner's offer is not on the table";
    EXPECT_EQ(g_MyInfoState.m_aItemListB[0].sCount, fixture::kSampleTradeOfferCount);

    tradewin::SetTradeReady();
    ASSERT_TRUE(Serve([this] { return trade->FindControl(25008) != nullptr; })) << "no OK button";
    EXPECT_EQ(g_MyInfoState.m_abyModeFlag[1], 2) << "the partner is ready too";

    tradewin::ConfirmTrade();
    ASSERT_TRUE(Serve([this] { return !trade->IsVisible() && PotionsCarried() == fixture::kSampleTradeOfferCount; }))
        << "the trade does not complete with the potions carried";
    EXPECT_EQ(fixture::MessageBoxText(), u"Traded with Brisk.");
    EXPECT_EQ(g_nTradePartner, -1);
    EXPECT_EQ(tradeLines.back(), "the trade is done, the partner's potions on page 3");
}

TEST_F(SampleSecondPlayerActions, ThePlayersOfferGoesOnTheTableAndLeavesTheBagAndPurseAtTheConfirmation) {
    // Twenty blue potions in the first cell of the consumables page, and 1,000 in money, on both
    // sides.
    constexpr int32_t kBlue = 8820001;
    page3[0] = {kBlue, 20};
    g_MyInfoState.m_aInven[2][0].nItemID = kBlue;
    g_MyInfoState.m_aInven[2][0].sCount = 20;
    purse = g_MyInfoState.m_i64Money = 1000;
    MenuOnBrisk();
    RequestTrade(MenuButton(36005), 36005);
    ASSERT_TRUE(Serve([this] { return trade->IsVisible() && g_MyInfoState.m_aItemListB[0].nItemID > 0; }));

    // Two of them held over the table, the count box's answer: they lie on the player's side.
    g_HeldItem.Set(kBlue, 3, 0);
    RunInputBoxPurpose(3, u"2");
    ASSERT_TRUE(Serve([] { return g_MyInfoState.m_aItemListA[0].nItemID == kBlue; }))
        << "the offer is not on the table; server: " << tradeLines.back();
    EXPECT_EQ(g_MyInfoState.m_aItemListA[0].sCount, 2);
    EXPECT_EQ(g_MyInfoState.m_aItemListB[0].nItemID, fixture::kSampleTradeOfferItem) << "the partner's offer stays";
    RunInputBoxPurpose(4, u"300");
    ASSERT_TRUE(Serve([] { return g_MyInfoState.m_anField157[0] == 300; })) << "the money is not on the table";

    // Offers of what the player does not hold are not taken, whatever the client let through.
    struct Refused {
        int16_t page, cell;
        int32_t count;
        const char* line;
    };
    const Refused refused[] = {
        {3, 5, 1, "an offer of an item the player does not have is refused: page 3, cell 5, count 1"},
        {3, 0, 21, "an offer of an item the player does not have is refused: page 3, cell 0, count 21"},
        {3, 0, 0, "an offer of an item the player does not have is refused: page 3, cell 0, count 0"},
        {4, 0, 1, "an offer of an item the player does not have is refused: page 4, cell 0, count 1"},
        {3, 0, 1, "an offer of a cell already on the table is refused"},
        {100, 100, 1001, "an offer of money the player does not have is refused"},
    };
    for (const Refused& r : refused) {
        const size_t before = tradeLines.size();
        ASSERT_TRUE(SendFieldRequest(153, {{12, 2, r.page}, {14, 2, r.cell}, {16, 4, r.count}}));
        ASSERT_TRUE(Serve([&] { return tradeLines.size() > before; }));
        EXPECT_EQ(tradeLines.back(), r.line);
    }
    EXPECT_EQ(g_MyInfoState.m_aItemListA[1].nItemID, 0);
    EXPECT_EQ(g_MyInfoState.m_aItemListA[0].sCount, 2);
    EXPECT_EQ(g_MyInfoState.m_anField157[0], 300);

    tradewin::SetTradeReady();
    ASSERT_TRUE(Serve([this] { return trade->FindControl(25008) != nullptr; }));
    ASSERT_TRUE(SendFieldRequest(153, {{12, 2, 3}, {14, 2, 0}, {16, 4, 1}}));
    ASSERT_TRUE(Serve([this] { return tradeLines.back() == "an offer after the player is ready is ignored"; }));

    tradewin::ConfirmTrade();
    ASSERT_TRUE(Serve([this] { return !trade->IsVisible() && PotionsCarried() == fixture::kSampleTradeOfferCount; }))
        << "the trade does not complete";
    EXPECT_EQ(g_MyInfoState.m_aInven[2][0].nItemID, kBlue);
    EXPECT_EQ(g_MyInfoState.m_aInven[2][0].sCount, 18) << "the offered potions stay in the bag";
    ASSERT_TRUE(Serve([] { return g_MyInfoState.m_i64Money == 700; })) << "the offered money stays in the purse";
    EXPECT_EQ(purse, 700);
    const std::vector<std::string> end(tradeLines.end() - 3, tradeLines.end());
    EXPECT_EQ(end, (std::vector<std::string>{"the player's offer has left page 3", "the player's money has left the purse",
                                             "the trade is done, the partner's potions on page 3"}));
}

TEST_F(SampleSecondPlayerActions, ATradeCalledOffAndRequestsOfAnybodyElseGetNoAnswer) {
    MenuOnBrisk();
    RequestTrade(MenuButton(36005), 36005);
    ASSERT_TRUE(Serve([this] { return trade->IsVisible(); }));
    tradewin::CancelTrade();
    ASSERT_TRUE(Serve([this] { return tradeLines.back() == "the player called the trade off"; }));

    // Asked of a player nobody stands for, each request is logged and left unanswered.
    ASSERT_TRUE(SendFieldRequest(146, {{12, 4, kNobody}}));
    ASSERT_TRUE(SendFieldRequest(164, {{12, 4, kNobody}}));
    ASSERT_TRUE(SendFieldRequest(155, {{12, 4, kNobody}}));
    ASSERT_TRUE(Serve([this] { return !duelLines.empty() && !partyLines.empty() && tradeLines.size() >= 4; }));
    EXPECT_EQ(tradeLines.back(), "trade asked of player 22: nobody answers");
    EXPECT_EQ(duelLines, std::vector<std::string>{"duel asked of player 22: nobody answers"});
    EXPECT_EQ(partyLines, std::vector<std::string>{"party invitation of player 22: nobody answers"});
    EXPECT_EQ(g_nTradePartner, -1);
    EXPECT_EQ(g_nDuelOpponent, -1);
    EXPECT_FALSE(PartyTable::InParty());
}

TEST_F(SampleSecondPlayerActions, TheDuelIsDeclinedWithTheSecondPlayersName) {
    MenuOnBrisk();
    RequestDuel(MenuButton(36007));
    ASSERT_TRUE(Serve([] { return fixture::MessageBoxShown(); }))
        << "no answer to the duel; server: " << (duelLines.empty() ? "" : duelLines.back()) << "; line: "
        << std::u16string(g_SystemMsg.GetText(0) ? g_SystemMsg.GetText(0) : u"").size();
    EXPECT_EQ(fixture::MessageBoxText(), u"Brisk declines the duel.");
    EXPECT_EQ(g_nDuelOpponent, -1);
    EXPECT_EQ(duelLines, std::vector<std::string>{"duel asked of player 30: declined"});
}

}  // namespace
