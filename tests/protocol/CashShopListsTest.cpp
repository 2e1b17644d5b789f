// The cash shop's lists, storage, balances and gift list end to end through the loopback field
// server, with its framing, cipher and compression: where each list packet lands in the incoming
// block, the shop's copies changed only by loading the lists, the storage notifier and the
// refusal of every message of another length than its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "ChatPartyFixture.h"
#include "core/LaunchArgs.h"
#include "core/LocalePath.h"
#include "core/MapNumbers.h"
#include "features/CashShop.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "objects/jObject_MyPlayer.h"
#include "RequestsSeen.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/FieldStates.h"
#include "stage/MyStage.h"
#include "support/CashShopTables.h"
#include "support/CashShopWriter.h"
#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"

namespace {

using chatfix::Body;

// Saves the globals these tests overwrite (nation, button timer and action, hinted number) and
// gives each test a freshly built incoming block. The shop object itself is shared and not reset
// here, so tests that load its lists rebuild them at their end.
class CashShopLists : public chatfix::ChatPartyTest {
protected:
    CashShopLists() : ChatPartyTest({}) {}
    void SetUp() override {
        ChatPartyTest::SetUp();
        savedNation = g_nNation;
        savedTimer = g_nCashButtonTimer, savedAction = g_nCashButtonAction;
        savedHint = g_nHint29001Number;
        g_CashShopIncoming.Build();
    }
    void TearDown() override {
        g_nNation = savedNation;
        g_nCashButtonTimer = savedTimer, g_nCashButtonAction = savedAction;
        g_nHint29001Number = savedHint;
        // Zeroed first and built afterwards, so that no pattern bytes stay for a later test and
        // nothing Build writes is wiped again.
        std::memset(g_CashShopIncoming.abBytes, 0, sizeof g_CashShopIncoming.abBytes);
        g_CashShopIncoming.Build();
        ChatPartyTest::TearDown();
    }
    // The length is that of the whole message and must be at least 12, since the header's 12 bytes
    // are taken off for the body. i * 7 alone repeats every 256 bytes; i >> 9 moves the pattern on
    // by one every 512, so a block copied to a wrong offset shows. For id 284 byte 0 is 28 and
    // byte 512 is 29.
    static Body Pattern(size_t length, int id) {
        Body b(length - 12);
        for (size_t i = 0; i < b.bytes.size(); ++i) b.bytes[i] = static_cast<uint8_t>(i * 7 + id + (i >> 9));
        return b;
    }
    CashShop& Shop() { return *GetCashShop(); }
    int savedNation = 0, savedTimer = -1, savedAction = 0, savedHint = 0;
};

TEST_F(CashShopLists, EachListPacketLandsAtItsPlaceInTheIncomingBlock) {
    // "at" is the offset in the incoming block. With "whole" the header is stored too: 284 takes
    // bytes 0 to 38411 and 285 begins at 38412. Otherwise only the body is stored: 288 takes 38400
    // bytes from 198460, so 289 begins at 236860.
    struct Case {
        uint16_t id;
        size_t length, at;
        bool whole;
    } const cases[] = {
        {284, 38412, 0, true},       {285, 38412, 38412, true},   {286, 57612, 76824, true},
        {287, 64012, 134436, true},  {288, 38412, 198460, false}, {289, 38412, 236860, false},
        {291, 9612, 275272, false},  {292, 58812, 284872, false}, {293, 58812, 343672, false},
        {294, 58812, 402472, false}, {295, 58812, 461272, false}, {296, 58812, 520072, false},
        {297, 28812, 578872, true},  {298, 57612, 607684, true},  {299, 28812, 665296, true},
    };
    // The 12 bytes in front of 1141 and of 1151 keep what stood there.
    std::memset(g_CashShopIncoming.abBytes + 198448, 0xA5, 12);
    // The body of 289 ends at 236860 + 38400 = 275260 and that of 291 begins at 275272. A header
    // copied along with 291 would fall on these marks. The two gaps have different values, so
    // bytes moved from one to the other show as well.
    std::memset(g_CashShopIncoming.abBytes + 275260, 0x3C, 12);
    bool wrapped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Body b = Pattern(c.length, c.id);
        // The flag flips before each send, so neighbouring lists travel in different forms and
        // have to land alike.
        ASSERT_TRUE(Send(c.id, b, wrapped = !wrapped));
        const uint8_t* at = g_CashShopIncoming.abBytes + c.at;
        if (c.whole) {
            // The stored header holds the message id in bytes 2 and 3 and the total length in
            // bytes 4 and 5, low byte first: 284 is 0x1C, 0x01.
            EXPECT_EQ(at[2] | at[3] << 8, c.id);
            EXPECT_EQ(static_cast<size_t>(at[4] | at[5] << 8), c.length);
            // Steps over the stored header, so that the comparison below starts at the body in
            // both kinds of case.
            at += 12;
        }
        EXPECT_EQ(std::memcmp(at, b.bytes.data(), b.bytes.size()), 0);
    }
    // Checked after the last send, so an overrun by any of the lists is caught, not just one by a
    // neighbour.
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(g_CashShopIncoming.abBytes[198448 + i], 0xA5) << i;
        EXPECT_EQ(g_CashShopIncoming.abBytes[275260 + i], 0x3C) << i;
    }
    const Body last = Pattern(28812, 299);
    // 299 starts at 665296 and is 28812 bytes long, so the block has to be 694108 bytes in size.
    EXPECT_EQ(g_CashShopIncoming.abBytes[CashShopItemLists::kBytes - 1], last.bytes.back()) << "299 ends the block";
}

TEST_F(CashShopLists, AListThatArrivesWhileTheShopIsOpenWaitsForTheNextLoad) {
    // Gives the shop its copies before the message arrives; the checks after the send then show
    // that receiving changes the incoming block alone.
    Shop().LoadLists(&g_CashShopIncoming);
    Body b(9600);
    // Put counts offsets from the start of the message, header included: 12 is the first body
    // byte, here the first row's item id, and 20 is that row's price.
    b.Put<int32_t>(12, 8110001).Put<int32_t>(20, 300);
    ASSERT_TRUE(Send(291, b));
    EXPECT_EQ(g_CashShopIncoming.List(1151)[0].nItemID, 8110001);
    EXPECT_EQ(Shop().m_Lists.List(1151)[0].nItemID, 0);
    EXPECT_EQ(Shop().m_LookupLists.List(1151)[0].nItemID, 0);
    Shop().LoadLists(&g_CashShopIncoming);
    EXPECT_EQ(Shop().m_Lists.List(1151)[0].nItemID, 8110001);
    EXPECT_EQ(Shop().m_LookupLists.List(1151)[0].nPrice, 300);
    // The shop outlives the test, so the row loaded above must not stay in either of its copies.
    Shop().m_Lists.Build();
    Shop().m_LookupLists.Build();
}

TEST_F(CashShopLists, MessagesOfAnotherLengthThanTheirOwnAreDropped) {
    // The exact lengths are 9612 for 291, 5056 for 230, 16 for 242, 20 for 243 and 372 for 460.
    // Most cases miss by one byte, on either side; 284 with 38400 is its body length taken for the
    // whole.
    struct Case {
        uint16_t id;
        size_t length;
    } const cases[] = {{291, 100},   {291, 9611},  {291, 9613},  {288, 38413}, {284, 38400}, {299, 28813},
                       {230, 5055},  {230, 5057},  {242, 15},    {242, 17},    {243, 19},    {243, 24},
                       {460, 300},   {460, 373}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " of " << c.length);
        Body b(c.length - 12);
        // Any 32-bit field read from this filling would be 0x11111111, the value the checks after
        // the loop look for.
        std::memset(b.bytes.data(), 0x11, b.bytes.size());
        const int refusals = FieldDecodeRefusals();
        ASSERT_TRUE(Send(c.id, b));
        // Exactly one refusal per message: neither an accepted message nor one dropped without
        // being counted passes.
        EXPECT_EQ(FieldDecodeRefusals(), refusals + 1);
    }
    EXPECT_EQ(g_CashShopIncoming.List(1151)[0].nItemID, 0);
    EXPECT_EQ(g_CashShopIncoming.List(1141)[0].nItemID, 0);
    // Compared for inequality because the shared shop may still hold what an earlier test sent.
    EXPECT_NE(Shop().m_Storage.ItemId(0), 0x11111111);
    EXPECT_NE(Shop().m_Mileage.Mileage(), 0x11111111);
    EXPECT_NE(Shop().m_Balance.Cash(), 0x11111111);
    EXPECT_NE(Shop().m_GiftList.ItemId(0), 0x11111111);
}

TEST_F(CashShopLists, TheStorageSetsOrStopsTheNotifierByItsInUseByte) {
    // Only the byte value 1 switches the notifier on: nation 1 gets 2400, nation 0 gets 12000 and
    // nation 3 keeps the timer it had. With 0 or 2 the timer becomes -1 and the action 0.
    struct Case {
        int nation;
        uint8_t inUse;
        int timer, action;
    } const cases[] = {{1, 1, 2400, 1}, {0, 1, 12000, 1}, {0, 0, -1, 0}, {3, 1, 777, 1}, {1, 2, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "nation " << c.nation << " byte " << int(c.inUse));
        g_nNation = c.nation;
        // 777 is no value the message sets, so finding it afterwards means that the timer was left
        // alone.
        g_nCashButtonTimer = 777, g_nCashButtonAction = 1;
        // A selected row that the message has to clear to -1, as the storage under it is replaced.
        Shop().m_nStorageSel = 5;
        Body b(5056 - 12);
        b.Put<int32_t>(12, 8110001).Put<uint16_t>(1532, 3).Put<uint8_t>(3452, c.inUse);
        ASSERT_TRUE(Send(230, b, true));
        EXPECT_EQ(Shop().m_nStorageSel, -1);
        EXPECT_EQ(Shop().m_Storage.ItemId(0), 8110001);
        EXPECT_EQ(Shop().m_Storage.Count(0), 3);
        EXPECT_EQ(g_nCashButtonTimer, c.timer);
        EXPECT_EQ(g_nCashButtonAction, c.action);
    }
    // Off after an earlier on.
    g_nNation = 1;
    Body on(5056 - 12), off(5056 - 12);
    on.Put<uint8_t>(3452, 1);
    // Both go out in one batch, so the second message has to undo the first without anything
    // resetting the globals between them.
    ASSERT_TRUE(SendAll({fixture::GamePacket(230, on.bytes), fixture::GamePacket(230, off.bytes)}));
    EXPECT_EQ(g_nCashButtonTimer, -1);
    EXPECT_EQ(g_nCashButtonAction, 0);
}

TEST_F(CashShopLists, BalancesAndGiftsAreKeptWhileTheShopIsClosed) {
    Shop().m_bActive = 0;
    Shop().m_nGiftSel = 3;
    Body gifts(372 - 12);
    // The ids are 4 bytes each from offset 12, so slot 9 lies at 12 + 9 * 4 = 48. The counts
    // follow at 52, and slot 0's mark is at 152.
    gifts.Put<int32_t>(12, 9510001).Put<int32_t>(48, 8110002).Put<uint16_t>(52, 2).Put<uint8_t>(152, 1);
    ASSERT_TRUE(SendAll({fixture::GamePacket(242, Body(4).Put<int32_t>(12, 1500).bytes),
                         fixture::GamePacket(243, Body(8).Put<int32_t>(12, 32000).Put<int32_t>(16, 45).bytes),
                         fixture::GamePacket(460, gifts.bytes)}));
    EXPECT_EQ(Shop().m_Mileage.Mileage(), 1500);
    EXPECT_EQ(Shop().m_Balance.Cash(), 32000);
    EXPECT_EQ(Shop().m_Balance.Second(), 45);
    EXPECT_EQ(Shop().m_GiftList.ItemId(0), 9510001);
    EXPECT_EQ(Shop().m_GiftList.ItemId(9), 8110002);
    EXPECT_EQ(Shop().m_GiftList.Count(0), 2);
    EXPECT_EQ(Shop().m_GiftList.Mark(0), 1);
    EXPECT_EQ(Shop().m_nGiftSel, -1);
}

// The balance's second word is the amount the menu bar's shop button hints, open shop or not;
// its first word and the mileage change nothing there.
TEST_F(CashShopLists, TheBalancesSecondWordIsTheShopButtonsHintedAmount) {
    // Zero and -3 must reach the hint unchanged, neither skipped nor clamped. The first word
    // differs from the second in each case, so a mix-up of the two shows.
    struct Case {
        uint8_t active;
        int32_t cash, second;
    } cases[] = {{0, 32000, 45}, {1, 700, 1250}, {0, 9999, 0}, {1, 0, -3}};
    const uint8_t wasActive = Shop().m_bActive;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        Shop().m_bActive = c.active;
        g_nHint29001Number = 77;
        ASSERT_TRUE(SendAll({fixture::GamePacket(242, Body(4).Put<int32_t>(12, 1500).bytes),
                             fixture::GamePacket(243, Body(8).Put<int32_t>(12, c.cash).Put<int32_t>(16, c.second).bytes)}));
        EXPECT_EQ(g_nHint29001Number, c.second);
        // Sent alone after the balance: in the batch above, 243 comes after 242 and would hide a
        // hint written by the mileage.
        ASSERT_TRUE(SendAll({fixture::GamePacket(242, Body(4).Put<int32_t>(12, 2500).bytes)}));
        EXPECT_EQ(g_nHint29001Number, c.second) << "the mileage is not the hinted amount";
    }
    Shop().m_bActive = wasActive;
}

TEST_F(CashShopLists, EnteringTheShopsMapOpensTheShopOnTheListsReceived) {
    CashShop& shop = Shop();
    fixture::GiveCashShopTables(shop);
    jObject_MyPlayer* const savedMe = g_pMyPlayer;
    jObject_MyPlayer* const savedStageMe = g_MyStage.m_pMyPlayer;
    // The server's record of requests may already hold some 587, so the test counts on from here.
    const size_t before = seen::Count(peer, 587);
    fixture::PlayerInfoWriter mine;
    mine.Id(chatfix::kMe).Name("Selwyn").Map(77, 1).Pos(400, 300);
    // The list goes ahead of the player's record, because entering map 77 opens the shop on what
    // has been received by then.
    ASSERT_TRUE(SendAll({fixture::CashListPacket(299, {{{8110001, 1, 1500}, {8010001, 1, 1200}}}),
                         fixture::GamePacket(30, mine.Bytes())},
                        true));
    EXPECT_EQ(shop.m_bActive, 1);
    EXPECT_EQ(shop.m_nCategory, 1108);
    EXPECT_EQ(shop.m_nPageCount, 1) << "1181 holds two rows";
    EXPECT_EQ(shop.m_Page.nItemID[1], 8010001);
    EXPECT_EQ(shop.GetPrice(8110001), 1500);
    const auto asked = Received(587, before + 1);
    ASSERT_EQ(asked.size(), before + 1) << "the balance is asked for";
    // Twelve bytes are the bare header: the request has no body.
    EXPECT_EQ(asked.back().size(), 12u);
    // Leaving the map again.
    fixture::PlayerInfoWriter back;
    back.Id(chatfix::kMe).Name("Selwyn").Map(1, 1).Pos(400, 300);
    ASSERT_TRUE(SendAll({fixture::GamePacket(30, back.Bytes())}));
    EXPECT_EQ(g_MyStage.m_bCashShopOpen, 0);
    EXPECT_EQ(shop.m_bActive, 0) << "leaving the map closes the shop";
    shop.m_Lists.Build();
    shop.m_LookupLists.Build();
    // The fixture does not restore the map flags, the theme and stage numbers or the player
    // pointers, so the test does it itself.
    g_MyStage.m_bCashShopMap = 0, g_MyStage.m_bCashShopOpen = 0;
    g_nTheme = g_nStage = 0;
    g_nFieldTheme = g_nFieldStage = 0;
    g_pMyPlayer = savedMe;
    g_MyStage.m_pMyPlayer = savedStageMe;
}

// The mall built by the map change to theme 77 from the loopback field server: its buttons in
// order at the origin, the thumb, the dialogs, tab 1108 and, on service 1011, one cash refresh.
TEST_F(CashShopLists, EnteringTheShopMapBuildsTheMallAndService1011AsksForTheCashOnce) {
    CashShop& shop = Shop();
    jObject_MyPlayer* const savedMe = g_pMyPlayer;
    jObject_MyPlayer* const savedStageMe = g_MyStage.m_pMyPlayer;
    char savedService[sizeof g_szServiceCode];
    std::memcpy(savedService, g_szServiceCode, sizeof savedService);
    // Set before the map change, since the opening that follows it is what sends the cash refresh.
    std::snprintf(g_szServiceCode, sizeof g_szServiceCode, "%s", "1011");
    fixture::GiveCashShopTables(shop);
    fixture::PlayerInfoWriter mine;
    mine.Id(chatfix::kMe).Name("Selwyn").Map(77, 1).Pos(400, 300);
    ASSERT_TRUE(SendAll({fixture::GamePacket(30, mine.Bytes())}, true));
    ASSERT_EQ(shop.m_bActive, 1);
    ASSERT_EQ(shop.m_nButtonCount, 85);
    const int order[] = {1001, 1002, 1004, 1005, 1006, 1008, 1009, 1010, 1011, 1012, 1030};
    for (size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(shop.m_pButtons[i].m_nKind, order[i]) << i;
    EXPECT_EQ(shop.m_pButtons[30].m_nKind, 1015);
    EXPECT_EQ(shop.m_pButtons[84].m_nKind, 1184);
    // Positions are the mall's origin (112, 84) plus the button's own offset, here giving (796,
    // 103).
    EXPECT_EQ(shop.m_pButtons[0].GetX(), 112 + 684);
    EXPECT_EQ(shop.m_pButtons[0].GetY(), 84 + 19);
    // Buttons 20 to 29 are the gift buttons of cells 0 to 9, so a button put in or left out before
    // them shifts this index.
    EXPECT_EQ(shop.m_pButtons[20].GetX(), 112 + 198) << "gift button of cell 0";
    EXPECT_EQ(shop.m_pButtons[29].GetY(), 84 + 546) << "gift button of cell 9";
    EXPECT_EQ(shop.m_rcThumb.left, 870);
    EXPECT_EQ(shop.m_rcThumb.top, 590);
    EXPECT_EQ(shop.m_nCategory, 1108);
    EXPECT_EQ(shop.m_Dialog.m_nID, 71800);
    for (int id : {70000, 70100, 70135, 70138}) EXPECT_NE(FindGameDialog(id), nullptr) << id;
    EXPECT_NE(FindGameDialog(70100)->GetIMEEditBox(70120), nullptr);
    EXPECT_EQ(shop.m_Categories.size(), 8u) << "a menu row per group of the table";
    const auto refresh = Received(229);
    ASSERT_EQ(refresh.size(), 1u);
    // Bytes 2 and 3 are the id 229 (0xE5) and bytes 4 and 5 the length 12, so the request is a
    // header without a body.
    const uint8_t want[12] = {0x05, 0x01, 0xE5, 0x00, 0x0C, 0x00, 0xF6, 0x01, 0, 0, 0, 0};
    ASSERT_EQ(refresh[0].size(), 12u);
    EXPECT_EQ(std::memcmp(refresh[0].data(), want, 12), 0);
    shop.Open(nullptr, 0);  // open already: nothing
    EXPECT_EQ(shop.m_nButtonCount, 85);
    fixture::PlayerInfoWriter back;
    back.Id(chatfix::kMe).Name("Selwyn").Map(1, 1).Pos(400, 300);
    ASSERT_TRUE(SendAll({fixture::GamePacket(30, back.Bytes())}));
    EXPECT_EQ(shop.m_bActive, 0);
    EXPECT_EQ(shop.m_nButtonCount, 0);
    EXPECT_EQ(FindGameDialog(70138), nullptr);
    // Counted again at the end, so that neither the second Open nor leaving the map may have sent
    // another refresh.
    EXPECT_EQ(Received(229).size(), 1u) << "sent once";
    std::memcpy(g_szServiceCode, savedService, sizeof savedService);
    shop.m_Lists.Build();
    shop.m_LookupLists.Build();
    g_MyStage.m_bCashShopMap = 0, g_MyStage.m_bCashShopOpen = 0;
    g_nTheme = g_nStage = 0;
    g_nFieldTheme = g_nFieldStage = 0;
    g_pMyPlayer = savedMe;
    g_MyStage.m_pMyPlayer = savedStageMe;
}

}  // namespace
