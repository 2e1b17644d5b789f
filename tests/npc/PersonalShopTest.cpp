// The personal shop window: a stall set up through the server's own set-up message, items
// added, the place and lock checks of the open buttons, the open shop's item release and
// add request, and buying from the shop shown; requests checked at the loopback server.
#include "ItemWindowsFixture.h"

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_NPC.h"
#include "platform/CodePage.h"
#include "protocol/PersonalShopMessages.h"
#include "stage/MyStage.h"
#include "ui/CGUIListBoxPShop.h"
#include "ui/QuickSlotEntry.h"
#include "ui/InvenGridState.h"
#include "ui/events/items/PersonalShop.h"

namespace {

using fixture::Bytes;

// Drives the shop windows by control number and compares the packets that result. The usual path
// is SetUpStall, then AddPicked, then a title and a click on 15001. Player index, map and position
// are set before each test because the requests and the place check depend on them.
class PersonalShop : public fixture::ItemWindows {
protected:
    // Half pixels on purpose: the open request carries whole ones, and SetUpBody expects 500 and
    // 400.
    static constexpr double kX = 500.5, kY = 400.5;
    static constexpr int32_t kItem = 8800021;

    void SetUp() override {
        ItemWindows::SetUp();
        g_MyInfoState.m_bLoaded = 1;
        g_nMyPlayerIndex = 5;
        g_nTheme = 1;
        g_nStage = 55;
        me.SetPos(kX, kY);
        // Both tables are emptied before and after each test. An entry left pointing at page 3
        // slot 2 would add a release packet when an item goes into an open shop.
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        for (auto& row : g_QuickSlotsSecond)
            for (QuickSlotEntry& e : row) e.Reset();
    }
    void TearDown() override {
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        for (auto& row : g_QuickSlotsSecond)
            for (QuickSlotEntry& e : row) e.Reset();
        g_nMyPlayerIndex = -1;
        ItemWindows::TearDown();
    }
    // The server's set-up answer builds the window with its fifteen empty rows.
    void SetUpStall() {
        // The body is a single four-byte row count, 15. The shop state turning 1 shows that the
        // message has been handled.
        Bytes body(4);
        Put(body, 0, 15, 4);
        Deliver(206, body, [] { return g_MyStage.m_KeyGame.nShopState == 1; });
        ASSERT_NE(OwnList(), nullptr);
    }
    // Null as long as the dialog has no control 15003 of this list type; the set-up message
    // creates it.
    static CGUIListBoxPShop* OwnList() {
        return dynamic_cast<CGUIListBoxPShop*>(g_Dialog15000.GetControl(15003, GUI_CONTROL_LISTBOX_PSHOP));
    }
    // The item of page 3 slot 2 picked, its entry filled and confirmed.
    void AddPicked(const std::u16string& quantity, const std::u16string& price) {
        // The bag place and the held item must name the same page and slot. The texts are typed as
        // they are, so a test can also enter something that is no number.
        Hold(3, 2, kItem, 9);
        g_HeldItem.Set(kItem, 3, 2);
        g_Dialog15100.SetVisible(true);
        Type(g_Dialog15100, 15105, quantity);
        Type(g_Dialog15100, 15106, price);
        ClickOn(g_Dialog15100, 15101);
    }
    // A dialog of the test's own holding the start button.
    CGUIDialog* MakeMenu() {
        // Made once and kept by the fixture, because a click on its button hides it and the table
        // test shows the same dialog again for its next case.
        if (!m_menu) {
            m_menu = std::make_unique<CGUIDialog>(29100);
            m_menu->SetCallback(OnGUIEvent);
        }
        return m_menu.get();
    }
    std::unique_ptr<CGUIDialog> m_menu;
    jObject_NPC& PlaceNpc(double x, double y) {
        jObject_NPC* npc = project->GetFreeNPC();
        EXPECT_NE(npc, nullptr);
        npc->m_bActive = true;
        npc->SetPos(x, y);
        return *npc;
    }
    // Builds the expected body of request 207: the title from byte 0, fifteen entries of 20 bytes
    // from byte 40, and the position in the last four bytes. Only the first entry is filled, so it
    // suits stalls with one item in row 0.
    static Bytes SetUpBody(const std::string& title, int16_t page, int16_t slot, int32_t count, int64_t price,
                           int32_t item) {
        Bytes body(344, 0);
        for (size_t i = 0; i < title.size(); ++i) body[i] = static_cast<uint8_t>(title[i]);
        for (int e = 0; e < 15; ++e) {
            // Entry 0 starts at 40 and entry 14 at 40 + 20 * 14 = 320, ending at 340 where the
            // position begins. Within an entry lie page, slot, count, price and item. An empty
            // entry has -1 for page, slot and item, but 0 for count and price.
            const size_t at = 40 + 20 * e;
            const bool filled = e == 0;
            Put(body, at, filled ? page : -1, 2);
            Put(body, at + 2, filled ? slot : -1, 2);
            Put(body, at + 4, filled ? count : 0, 4);
            Put(body, at + 8, filled ? price : 0, 8);
            Put(body, at + 16, filled ? item : -1, 4);
        }
        Put(body, 340, 500, 2);
        Put(body, 342, 400, 2);
        return body;
    }
};

TEST_F(PersonalShop, TheSetUpStallOpensWithItsTitleRowsAndWholePixelPlace) {
    SetUpStall();
    AddPicked(u"07", u"500");
    const PShopItem* row = OwnList()->GetItem(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nCount, 7) << "0 followed by 7 is 7";
    EXPECT_EQ(row->nPrice, 500);
    EXPECT_FALSE(g_Dialog15100.IsVisible());
    // A successful add lets go of the picked item; a refused one keeps it.
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    Type(g_Dialog15000, 15007, u"My stall");
    ClickOn(g_Dialog15000, 15001);
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Packet(207, SetUpBody("My stall", 3, 2, 7, 500, kItem), 0));
    // Sending the open request sets the lock, which then holds back a second open and the close
    // button.
    EXPECT_EQ(g_nPShopLock, 120);
}

TEST_F(PersonalShop, AQuantityThatIsNoNumberIsRefused) {
    SetUpStall();
    AddPicked(u"x7", u"500");
    EXPECT_TRUE(fixture::MessageBoxShown());
    // A page of -1 marks a row that is still empty.
    EXPECT_EQ(OwnList()->GetItem(0)->sPage, -1);
    EXPECT_EQ(g_HeldItem.nItemID, kItem) << "the pick waits for another try";
}

TEST_F(PersonalShop, AStallBesideAnNpcIsRefusedWithinTwoHundredPixels) {
    SetUpStall();
    AddPicked(u"1", u"10");
    Type(g_Dialog15000, 15007, u"Shop");
    struct Case {
        // Player position minus NPC position. The refused area is open at its edges and not
        // centred on the NPC in y: dx lies between -200 and 200, dy between -100 and 300. So 299
        // below is refused and 300 is not, while on the other side -99 is refused and -100 is not.
        double dx, dy;
        bool refused;
    } cases[] = {{199, 0, true},  {200, 0, false},  {-199, 0, true}, {-200, 0, false},
                 {0, 299, true},  {0, 300, false},  {0, -99, true},  {0, -100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        g_SystemMsg = CSystemMsg();
        // An accepted open sets the lock again, and the next case would then be stopped by the
        // lock instead of by its distance.
        g_nPShopLock = 0;
        // The player stands at (dx, dy) from the NPC's centre.
        jObject_NPC& npc = PlaceNpc(kX - c.dx, kY - c.dy);
        ClickOn(g_Dialog15000, 15001);
        // Taken out before the next pass, or the NPC of a refused case would still stand near the
        // player and refuse the case after it.
        npc.m_bActive = false;
        EXPECT_EQ(FlushOf(207).size(), c.refused ? 0u : 1u);
        if (c.refused) EXPECT_EQ(Line(0), u"Not here.");
    }
}

TEST_F(PersonalShop, ASecondOpenWaitsForTheLockOrTheServersAnswer) {
    SetUpStall();
    AddPicked(u"1", u"10");
    Type(g_Dialog15000, 15007, u"Shop");
    ClickOn(g_Dialog15000, 15001);
    ASSERT_EQ(FlushOf(207).size(), 1u);
    ClickOn(g_Dialog15000, 15001);
    EXPECT_TRUE(FlushOf(207).empty());
    EXPECT_EQ(Line(0), u"Wait a moment.");
    ClickOn(g_Dialog15000, 15002);
    EXPECT_TRUE(Flush().empty()) << "nor is it closed meanwhile";

    // Each stage step counts the lock down.
    stage->m_bLoaded = 1;
    // One Update takes off one, so the 120 set by an open lasts 120 steps if no answer comes.
    g_nPShopLock = 2;
    stage->Update();
    EXPECT_EQ(g_nPShopLock, 1);

    // The server's answer to the open lifts it at once.
    Bytes opened(48, 0);
    // The answer names the player it is about in its first four bytes; here that is the own index,
    // 5, from SetUp.
    Put(opened, 0, g_nMyPlayerIndex, 4);
    Put(opened, 4, -5, 4);
    Deliver(208, opened, [] { return g_nPShopLock == 0; });
}

// The stall has an item and would otherwise open, as in the first test, so the typed title is the
// only reason for the refusal.
TEST_F(PersonalShop, TheTitleOfTheTypedPromptOrAFilteredWordIsRefused) {
    SetUpStall();
    AddPicked(u"1", u"10");
    Type(g_Dialog15000, 15007, u"TITLE");
    ClickOn(g_Dialog15000, 15001);
    EXPECT_TRUE(FlushOf(207).empty());
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Title");
}

TEST_F(PersonalShop, TheOpenShopReleasesTheItemsQuickSlotsBeforeItAddsIt) {
    SetUpStall();
    // With this value at 1 the dialog stands for a shop already open: confirming the entry sends
    // requests at once instead of only filling a row.
    g_Dialog15000.m_nUserValue = 1;
    // The chosen row goes out in the add request, as the 4 at offset 4 below.
    OwnList()->SelectItem(4);
    // Entries are matched by page and slot, not by item number alone: the one in slot 7 holds the
    // same item and is kept.
    g_QuickSlots[1][2] = {kItem, 3, 2};
    g_QuickSlots[2][0] = {kItem, 3, 7};  // another place: kept
    g_QuickSlotsSecond[0][5] = {kItem, 3, 2};
    // Read before the click, because the first release packet carries the counter as it stands
    // now. The add request is expected with 0 there.
    const uint32_t seq = g_PacketSeq;
    AddPicked(u"3", u"250");
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 3u);
    // A release writes an empty entry over one quick slot: its row and column, then -1 for item,
    // page and slot. The byte at 12 tells the tables apart, 0 for g_QuickSlots and 1 for
    // g_QuickSlotsSecond.
    auto release = [](int row, int col, uint8_t flag) {
        Bytes b(16, 0);
        Put(b, 0, row, 2);
        Put(b, 2, col, 2);
        Put(b, 4, -1, 4);
        Put(b, 8, -1, 2);
        Put(b, 10, -1, 2);
        b[12] = flag;
        return b;
    };
    EXPECT_EQ(sent[0], Packet(168, release(1, 2, 0), seq));
    // Bytes 2 and 3 hold the message number, low byte first, and the payload starts at byte 12.
    EXPECT_EQ((sent[1][2] | sent[1][3] << 8), 168);
    EXPECT_EQ(Bytes(sent[1].begin() + 12, sent[1].end()), release(0, 5, 1)) << "the other form's table";
    // The order is page, slot, row, -1, price, quantity, item. Price comes before quantity here,
    // the reverse of an entry in SetUpBody.
    Bytes add(24, 0);
    Put(add, 0, 3, 2);
    Put(add, 2, 2, 2);
    Put(add, 4, 4, 2);
    Put(add, 6, -1, 2);
    Put(add, 8, 250, 8);
    Put(add, 16, 3, 4);
    Put(add, 20, kItem, 4);
    EXPECT_EQ(sent[2], Packet(423, add, 0));
    // The local entry is emptied together with the request, without waiting for a reply.
    EXPECT_EQ(g_QuickSlots[1][2].nID, -1);
    EXPECT_EQ(g_QuickSlots[2][0].nID, kItem);
}

TEST_F(PersonalShop, BuyingNeedsTheMoneyAndAsksTheShopShown) {
    // List 15004 shows somebody else's shop, while 15003 is the player's own. The test adds it
    // itself because no shop was opened for viewing.
    auto* list = [] {
        CGUIListBoxPShop* l = nullptr;
        g_Dialog15000.AddListBoxPShop(15004, 0, 0, 100, 20, 6, false, &l);
        return l;
    }();
    ASSERT_NE(list, nullptr);
    PShopItemInfo item;
    item.nItemID = kItem;
    item.sQuantity = 5;
    item.nPrice = 1000;
    list->InsertShopItem(0, item);
    list->SelectItem(0);
    g_nPShopViewedOwner = 42;
    // Three pieces at 1000 cost 3000: 2999 is refused, and exactly 3000 below is enough.
    g_MyInfoState.m_i64Money = 2999;
    Type(g_Dialog15200, 15202, u"3");
    ClickOn(g_Dialog15200, 15203);
    EXPECT_TRUE(Flush().empty());
    EXPECT_TRUE(fixture::MessageBoxShown());

    g_MyInfoState.m_i64Money = 3000;
    // The quantity is not typed again; the 3 is still in the entry after the refusal.
    ClickOn(g_Dialog15200, 15203);
    auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    Bytes body(12, 0);
    Put(body, 0, 42, 4);
    Put(body, 4, kItem, 4);
    Put(body, 8, 0, 2);
    Put(body, 10, 3, 2);
    EXPECT_EQ(sent[0], Packet(213, body, 0));

    // A shop NPC's stall is asked through its own request.
    g_nPShopNpcId = 9;
    Type(g_Dialog15200, 15202, u"2");
    ClickOn(g_Dialog15200, 15203);
    sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ((sent[0][2] | sent[0][3] << 8), 433);
    EXPECT_EQ(Int(sent[0], 12), 9);

    // A price the quantity would take past 64 bits is refused.
    list->GetItem(0)->Item.nPrice = INT64_MAX / 2;
    Type(g_Dialog15200, 15202, u"3");
    // The refusal for money above already showed a box; without this the last check could pass on
    // that old one.
    fixture::ResetMessageBox();
    ClickOn(g_Dialog15200, 15203);
    EXPECT_TRUE(Flush().empty());
    EXPECT_TRUE(fixture::MessageBoxShown());
}

TEST_F(PersonalShop, TheStartButtonRefusesWhileTheWorldSaysNo) {
    struct Case {
        const char* name;
        void (*set)();
        // A refusal speaks either through the system line or through the message box. Both empty
        // means the request must go out.
        std::u16string line, box;
    } cases[] = {
        {"the war lobby", [] { g_nTheme = 301, g_nStage = 0; }, u"", u"Not on the war maps."},
        {"a busy count", [] { g_MyStage.m_NpcKeyPlayer.nRefusalCounter = 2; }, u"You are busy.", u""},
        {"a trade running", [] { g_MyInfoState.m_abyModeFlag[0] = 1; }, u"Finish the other first.", u""},
        {"a guild war declared", [] { g_MyStage.m_nBusyStateM = 1; }, u"War declared.", u""},
        {"a guild war fought", [] { g_MyStage.m_nBusyStateM = 2; }, u"At war.", u""},
        {"an alliance war", [] { g_MyStage.m_nBusyCounterT = 2; }, u"Alliance at war.", u""},
        {"a held player", [] { g_pMyPlayer->m_byHoldFlag = 1; }, u"Not now.", u""},
        {"nothing in the way", [] {}, u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every obstacle is undone before c.set() puts up its own, so each case is refused for one
        // reason only and the last case has none.
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
        g_nTheme = 1, g_nStage = 55;
        g_MyStage.m_NpcKeyPlayer.nRefusalCounter = 0;
        g_MyInfoState.m_abyModeFlag[0] = 0;
        g_MyStage.m_nBusyStateM = g_MyStage.m_nBusyCounterT = 0;
        me.m_byHoldFlag = 0;
        c.set();
        CGUIDialog& menu = *MakeMenu();
        menu.SetVisible(true);
        ClickOn(menu, 15222);
        const auto sent = Flush();
        const bool refused = !c.line.empty() || !c.box.empty();
        ASSERT_EQ(sent.size(), refused ? 0u : 1u);
        if (!refused) EXPECT_EQ(sent[0], Packet(425, {}, 0));
        // Checked for the box case too, where the line must stay empty.
        EXPECT_EQ(Line(0), c.line);
        if (!c.box.empty()) EXPECT_EQ(fixture::MessageBoxText(), c.box);
        EXPECT_FALSE(menu.IsVisible()) << "the button's dialog closes in every case";
    }
    g_MyStage.m_NpcKeyPlayer.nRefusalCounter = 0;
    g_MyStage.m_nBusyStateM = g_MyStage.m_nBusyCounterT = 0;
}

TEST_F(PersonalShop, ClosingSendsByModeAndWaitsForTheLock) {
    SetUpStall();
    AddPicked(u"1", u"10");
    Type(g_Dialog15000, 15007, u"Shop");
    // Any lock above 0 holds the close button: nothing is sent and the window stays up until the
    // lock is 0.
    g_nPShopLock = 3;
    ClickOn(g_Dialog15000, 15002);
    EXPECT_TRUE(Flush().empty());
    EXPECT_TRUE(g_Dialog15000.IsVisible());
    g_nPShopLock = 0;
    const uint32_t seq = g_PacketSeq;
    ClickOn(g_Dialog15000, 15002);
    auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    // A stall that is not yet open closes with request 209, a four-byte -1 and the packet counter
    // read before the click.
    EXPECT_EQ(sent[0], Packet(209, Bytes(4, 0xFF), seq));
    EXPECT_FALSE(g_Dialog15000.IsVisible());

    g_Dialog15000.SetVisible(true);
    // From here the shop counts as open. Closing it sends 429 with nShopValue in the first four
    // bytes and zeros after it, and also clears the step and the held selection.
    g_Dialog15000.m_nUserValue = 1;
    g_MyStage.m_KeyGame.nShopValue = 6123;
    g_nPShopStep = 2;
    g_HeldSelection.Set(kItem, 3, 1);
    ClickOn(g_Dialog15000, 15002);
    sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    Bytes body(8, 0);
    Put(body, 0, 6123, 4);
    EXPECT_EQ(sent[0], Packet(429, body, 0));
    EXPECT_EQ(g_nPShopStep, 0);
    EXPECT_EQ(g_HeldSelection.nItemID, -1);
    EXPECT_FALSE(g_Dialog15000.IsVisible());
}

TEST_F(PersonalShop, LeavingTellsTheOwnerAndTheNpcShown) {
    g_Dialog15000.SetVisible(true);
    // Owner and NPC are both set, so one click has to send both requests, the owner's first.
    g_nPShopViewedOwner = 42;
    g_nPShopNpcId = 9;
    g_MyStage.m_KeyGame.nShopState = 1;
    ClickOn(g_Dialog15000, 15006);
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ((sent[0][2] | sent[0][3] << 8), 215);
    // Twelve bytes are the header alone; request 215 has no payload.
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(sent[1], Packet(435, Bytes(4, 0xFF), 0));
    EXPECT_EQ(g_nPShopViewedOwner, -1);
    EXPECT_EQ(g_nPShopNpcId, -1);
    EXPECT_EQ(g_MyStage.m_KeyGame.nShopState, 0);
    EXPECT_FALSE(g_Dialog15000.IsVisible());
}

TEST_F(PersonalShop, TheQuantityEntryNeedsAChosenRowAndNoShopOfOnesOwn) {
    CGUIListBoxPShop* list = nullptr;
    ASSERT_TRUE(g_Dialog15000.AddListBoxPShop(15004, 0, 0, 100, 20, 6, false, &list));
    // Left at its defaults, it makes a row that can be selected but holds no item, which counts as
    // no choice.
    PShopItemInfo item;
    list->InsertShopItem(0, item);
    list->SelectItem(0);
    ClickOn(g_Dialog15000, 15005);
    EXPECT_EQ(fixture::MessageBoxText(), u"Choose a row.") << "the row holds nothing";
    EXPECT_FALSE(g_Dialog15200.IsVisible());
    // Row 0 stays selected throughout, so from here only its contents and the shop state decide
    // the outcome.
    list->GetItem(0)->Item.nItemID = kItem;
    list->GetItem(0)->Item.sQuantity = 2;
    g_MyStage.m_KeyGame.nShopState = 1;
    ClickOn(g_Dialog15000, 15005);
    EXPECT_EQ(Line(0), u"Not while your shop is up.");
    EXPECT_FALSE(g_Dialog15200.IsVisible());
    g_MyStage.m_KeyGame.nShopState = 0;
    ClickOn(g_Dialog15000, 15005);
    EXPECT_TRUE(g_Dialog15200.IsVisible());
    ClickOn(g_Dialog15200, 15204);
    EXPECT_FALSE(g_Dialog15200.IsVisible());
}

TEST_F(PersonalShop, TitlesAreCutAtACharacterOfTheCodePage) {
    const int saved = plat::text::AnsiCodePage();
    plat::text::SetAnsiCodePage(949);
    uint8_t field[5];
    // Two double-byte characters and one more: the third does not fit in five bytes.
    CopyCodePageField(field, sizeof field, u"\uAC00\uAC01\uAC02");
    const std::string two = plat::text::ToMbString(949, u"\uAC00\uAC01");
    ASSERT_EQ(two.size(), 4u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 4), two);
    // The byte left over is zero, not the first half of the third character.
    EXPECT_EQ(field[4], 0);
    plat::text::SetAnsiCodePage(saved);

    uint8_t ascii[4];
    CopyCodePageField(ascii, sizeof ascii, u"abcdef");
    // Four characters fill the field completely and no terminating zero is added, so it has to be
    // read by its length.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(ascii), 4), "abcd");
}

}  // namespace
