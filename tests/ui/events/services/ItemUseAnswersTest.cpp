// The item-use answers by real clicks on their boxes and buttons: the held-item request that
// skips empty stacks, the answers that only close, the third balance's question, the personal
// shop purchase's quantity limit, the fixed warps and the event map's warp, with the requests
// checked at the loopback field server.
#include "ServiceSession.h"

#include <cstring>
#include <utility>

#include "features/CPvpLeague.h"
#include "features/CTutorial.h"
#include "features/CWedding.h"
#include "features/CashShop.h"
#include "ui/InvenGridState.h"

#include "data/CItemManager.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "support/GameFraming.h"
#include "support/ItemFileWriter.h"
#include "support/PlayerRecordWriter.h"
#include "ui/CommonUI.h"
#include "net/PacketSeq.h"
#include "protocol/CashShopMessages.h"
#include "stage/MyStage.h"
#include "protocol/PersonalShopMessages.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListBoxPShop.h"
#include "ui/ItemUseState.h"
#include "ui/events/community/ChatRoomButtons.h"
#include "ui/events/items/PersonalShop.h"
#include "ui/events/services/ItemUseAnswers.h"

namespace {

using fixture::Bytes;

// These tests answer the item-use message boxes by real clicks and compare the requests that reach
// the loopback server. Answer() takes the box kind and the button id. What an answer does depends
// on shared state set beforehand: inventory, worn items, the use page with its remembered cell,
// the stall ids and the pending quantity. Tests that change such globals put them back, and
// pointers to local objects are taken out before those objects end. A sequence number is read
// before the click, because sending moves it on.
class ItemUseAnswers : public fixture::ServiceSession {
protected:
    void SetUp() override {
        ServiceSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        // The answers below show and hide dialogs that belong to these two groups, so both are
        // built before any click.
        BuildMinimapDialogs();
        BuildCommunityDialogs();
        g_nPShopNpcId = -1;
        g_nPShopViewedOwner = -1;
    }
    void TearDown() override {
        g_nPShopNpcId = -1;
        g_nPShopViewedOwner = -1;
        ServiceSession::TearDown();
    }
    // The slot at offset 19 is the one byte that varies between these requests. Page 4 is at
    // offset 14.
    static Bytes HoldRequest(int slot) {
        Bytes b = Request(216, 44);
        Put16(b, 12, 30);
        b[14] = 4;
        b[19] = static_cast<uint8_t>(slot);
        Put32(b, 24, 1);
        return b;
    }

    fixture::ScopedTextTables m_texts{{{1131038, "Pay with the third balance?"},
                                       {1052018, "Declined."},
                                       {1072035, "Wear the equipment first."},
                                       {1073075, "Raise the grade?"},
                                       {1072034, "Keep the grade?"},
                                       {1072022, "The grade is already higher."},
                                       {1073128, "Already paired."},
                                       {1073129, "Pair with the worn item?"},
                                       {1073119, "Use the item?"},
                                       {1042044, "Not enough items."}},
                                      {}};
};

TEST_F(ItemUseAnswers, TheHeldItemRequestSkipsEmptyStacks) {
    // Slot 2 comes first and has the right item but a count of 0, so the request must name slot 5.
    Item(4, 2, 8999021, 0);
    Item(4, 5, 8999021, 3);
    Item(4, 1, 8999020, 1);
    Answer(70336, 70338);
    // The second box looks for the other item, 8999020, and finds it in slot 1. The two expected
    // requests differ in nothing but the slot.
    Answer(70337, 70339);
    EXPECT_EQ(SentOf(216, 2), (std::vector<Bytes>{HoldRequest(5), HoldRequest(1)}));

    // Without a stack of one or more nothing goes out.
    Mark();
    // Now both stacks of the item are at 0, so there is no slot left to name.
    Item(4, 5, 8999021, 0);
    Answer(70336, 70338);
    EXPECT_TRUE(SentOf(216).empty());
}

TEST_F(ItemUseAnswers, TheThirdBalanceAsksOnlyAboveElevenHundred) {
    CGUIButton* pay = AddShownButton(70826, 70828);
    CGUIButton* other = nullptr;
    ASSERT_TRUE(pay->m_pDialog->AddButton(70829, 60, 10, Sprite({{40, 20, 0xFF0000}}), 0, true, &other));
    pay->m_pDialog->UpdateRects();
    // The third balance is the cash shop's mileage, as message 242's handler keeps it.
    CashShop shop;
    // The destructor puts the old pointer back even when an ASSERT leaves the test early. The
    // object is declared after the shop and so is destroyed before it, which means the stage never
    // points at a dead shop.
    struct InStage {
        CashShop* saved = g_MyStage.m_pCashShop;
        explicit InStage(CashShop* s) { g_MyStage.m_pCashShop = s; }
        ~InStage() { g_MyStage.m_pCashShop = saved; }
    } inStage(&shop);
    // The points are written at offset 12 of an otherwise zero record and go through the real
    // handler, so the test also depends on how the balance is read from the message.
    auto mileage = [](int32_t points) {
        uint8_t record[CashShopMileage::kBytes] = {};
        std::memcpy(record + 12, &points, sizeof points);
        OnCashBalance(record);
    };
    // 1100 is the last value that stays silent, and 1101 below is the first that asks.
    mileage(1100);
    ClickOn(pay);
    EXPECT_FALSE(fixture::MessageBoxShown());
    ClickOn(other);
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_TRUE(pay->m_pDialog->IsVisible()) << "70829 changes nothing";

    mileage(1101);
    ClickOn(pay);
    ASSERT_TRUE(fixture::MessageBoxShows(70831));
    EXPECT_EQ(fixture::MessageBoxText(), u"Pay with the third balance?");
    // Both of its answers close the box and do nothing else.
    for (int button : {70832, 70833}) {
        Answer(70831, button);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << button;
    }
    // Neither the question nor its two answers may send a request or show a notice.
    EXPECT_TRUE(Sent(0).empty());
    EXPECT_EQ(NoticeLines(), 0);
}

TEST_F(ItemUseAnswers, ThePersonalShopPurchaseTakesAtMostAThousand) {
    CGUIListBoxPShop* list = nullptr;
    ASSERT_TRUE(g_Dialog15000.AddListBoxPShop(15004, 0, 0, 100, 20, 6, false, &list));
    PShopItemInfo item;
    item.nItemID = 8110001;
    // The stall holds 5 of the item, yet 1000 is sent further down. The limit under test is the
    // fixed thousand and not the stock.
    item.sQuantity = 5;
    item.nPrice = 1000;
    list->InsertShopItem(0, item);
    // The purchase takes its item from the selected row, so the row has to be selected before any
    // answer.
    list->SelectItem(0);
    CGUIIMEEditBox* quantity = g_Dialog15200.GetIMEEditBox(15202);
    ASSERT_NE(quantity, nullptr);
    auto typed = [quantity] {
        char16_t text[16] = {};
        quantity->GetText(text, 16);
        return std::u16string(text);
    };

    // No stall shown: nothing goes out, the entry is emptied all the same.
    quantity->SetText(u"1000");
    // Both the stall NPC and the viewed owner are -1 here, so there is no one to buy from.
    Answer(70924, 70925);
    EXPECT_EQ(typed(), u"");

    g_nPShopNpcId = 9;
    // 1001 is one above the limit. It sends nothing, and the text stays so that the player can
    // correct it.
    quantity->SetText(u"1001");
    Answer(70924, 70925);
    EXPECT_EQ(typed(), u"1001") << "a refused quantity stays";
    quantity->SetText(u"1000");
    Answer(70924, 70925);
    // With the NPC back at -1 the viewed owner decides, and the purchase goes out as request 213
    // instead of 433.
    g_nPShopNpcId = -1;
    g_nPShopViewedOwner = 42;
    quantity->SetText(u"7");
    Answer(70924, 70925);
    const auto sent = Sent(2);
    ASSERT_EQ(sent.size(), 2u);
    Bytes npc = Request(433, 24), owner = Request(213, 24);
    Put32(npc, 12, 9), Put32(owner, 12, 42);
    Put32(npc, 16, 8110001), Put32(owner, 16, 8110001);
    // The quantity is a 16-bit value at offset 22. The seller is at 12 and the item at 16 in both
    // requests.
    Put16(npc, 22, 1000), Put16(owner, 22, 7);
    EXPECT_EQ(sent[0], npc);
    EXPECT_EQ(sent[1], owner);
}

TEST_F(ItemUseAnswers, TheTravelAnswersWarpToTheirFixedPoints) {
    const struct {
        int kind, button, theme, stage, x, y;
    } points[] = {{70629, 70630, 1, 98, 2420, 720}, {70631, 70632, 1, 1, 5650, 1560}, {70633, 70634, 4, 1, 6180, 850}};
    for (const auto& p : points) {
        Mark();
        // The warp carries the connection's sequence number, so it is read before the click sends
        // the request.
        const uint32_t seq = g_PacketSeq;
        Answer(p.kind, p.button);
        const auto sent = SentOf(133, 1);
        ASSERT_EQ(sent.size(), 1u) << p.button;
        EXPECT_EQ(sent[0], WarpRequest(seq, p.theme, p.stage, p.x, p.y, 1)) << p.button;
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << p.button;
    }
}

TEST_F(ItemUseAnswers, TheEventMapWarpEndsTheEventStateTwiceBeforeTheWarp) {
    // Without a tutorial object the answer does nothing at all, and even its box stays open.
    Answer(70612, 70613);
    EXPECT_TRUE(Sent(0).empty()) << "no event object";
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());

    CTutorial tutorial;
    tutorial.m_nStep = 1;
    // The step and both locks are set to 1 so that the reset has something to clear.
    tutorial.m_bPlayerLock = tutorial.m_bDialogLock = 1;
    g_pTutorial = &tutorial;
    Answer(70612, 70613);
    // The tutorial is a local object, so the global pointer is cleared right after the answer and
    // before any ASSERT can leave the test.
    g_pTutorial = nullptr;
    const auto sent = Sent(3);
    ASSERT_EQ(sent.size(), 3u);
    Bytes first = Request(1010, 16), second = Request(1010, 16);
    // The two end requests differ in byte 12 alone, 0 in the first and 1 in the second. Their
    // order matters, and both must come before the warp.
    second[12] = 1;
    EXPECT_EQ(sent[0], first);
    EXPECT_EQ(sent[1], second);
    // The warp's sequence is the connection's own count (the two requests before it moved it on).
    const uint32_t seq = sent[2][8] | sent[2][9] << 8 | sent[2][10] << 16 | uint32_t(sent[2][11]) << 24;
    EXPECT_EQ(sent[2], WarpRequest(seq, 1, 1, 2580, 1147));
    EXPECT_EQ(tutorial.m_nStep + tutorial.m_bPlayerLock + tutorial.m_bDialogLock, 0) << "the tutorial was reset";
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(ItemUseAnswers, TheRevivalAnswersShowTheCompanionOnlyOnItsMaps) {
    for (int theme : {1, 1105, 1121, 2010, 2011}) {
        // Both dialogs are hidden before every theme, so a dialog left over from the previous
        // round can't pass the test.
        g_Dialog70575.SetVisible(false);
        g_Dialog71070.SetVisible(false);
        g_nTheme = theme;
        Answer(70584, 70582);
        EXPECT_TRUE(g_Dialog70575.IsVisible()) << theme;
        // The main dialog opens on every theme, while the companion must agree with the game's own
        // map test. The two checks after the loop pin that rule to fixed themes: 1101 counts and
        // 2011 does not.
        EXPECT_EQ(g_Dialog71070.IsVisible(), IsRevivalCompanionMap()) << theme;
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << theme;
    }
    EXPECT_FALSE(IsRevivalCompanionTheme(2011));
    EXPECT_TRUE(IsRevivalCompanionTheme(1101));
    // The companion is shown by hand, because the last theme of the loop may have left it hidden
    // and its closing could then not be seen.
    g_Dialog71070.SetVisible(true);
    Answer(70584, 70583);
    EXPECT_FALSE(g_Dialog70575.IsVisible());
    EXPECT_FALSE(g_Dialog71070.IsVisible());
    g_nTheme = 0;
}

TEST_F(ItemUseAnswers, TheStatusAndLeagueAnswersSendTheirModes) {
    // The ceremony's step messages (659) count the panel's mode-3 and mode-4 replies: two and one.
    CWedding wedding;
    CWedding* const before = g_pWedding;
    g_pWedding = &wedding;
    // Two messages of kind 3 and one of kind 4 give the counts 2 and 1 that the wait below looks
    // for.
    for (int32_t kind : {3, 3, 4}) {
        fixture::RecordBodyWriter step(16);
        step.Put<int32_t>(12, kind);
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(659, step.Bytes()), true));
    }
    const bool counted = fixture::PumpMessagesUntil(
        [] { return g_EventCeremonyPanel.m_nFirstRefusals == 2 && g_EventCeremonyPanel.m_nSecondRefusals == 1; }, 3000);
    // The old pointer goes back before the ASSERT, so a failed wait can't leave the global
    // pointing at the local wedding.
    g_pWedding = before;
    ASSERT_TRUE(counted);
    g_NpcDialog.SetVisible(true);
    Answer(70614, 70615);
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    Answer(70616, 70617);
    Answer(70616, 70618);
    Answer(70619, 70620);
    Answer(70619, 70621);
    Answer(70807, 70808);
    Answer(70885, 70886);
    // While the league's match dialog is up the join is refused.
    g_PvpLeague.m_MatchDialog.SetVisible(true);
    // This answer is refused. Nine answers are given in all, but eight requests are expected, and
    // the last of them comes from the repeat once the dialog is hidden.
    Answer(70809, 70810);
    g_PvpLeague.m_MatchDialog.SetVisible(false);
    Answer(70809, 70810);
    const auto sent = Sent(8);
    auto of = [](uint16_t id, int32_t v) {
        Bytes b = Request(id, 16);
        Put32(b, 12, v);
        return b;
    };
    // The list is in click order, so it also checks that no answer sends early, late or twice.
    EXPECT_EQ(sent, (std::vector<Bytes>{of(660, 3), of(658, 2), of(658, 2), of(658, 5), of(658, 4), of(1815, 0),
                                        of(1816, 0), of(1816, 1)}));
    EXPECT_EQ(g_EventCeremonyPanel.m_nFirstAnswer, 2);
}

TEST_F(ItemUseAnswers, TheFindItemAnswerNamesPageThreeAndTheItemsLastSlot) {
    g_MyInfoState.m_aInven[2][4].nItemID = 8841019;
    // The item lies in two cells of page 3, whose array index is 2. The request must name the
    // later cell, 9.
    g_MyInfoState.m_aInven[2][9].nItemID = 8841019;
    g_ItemUseRemembered.nCell = 2;
    Answer(70926, 70927);
    Bytes want = Request(780, 16);
    // Byte 12 is the page, byte 13 the remembered cell of the used item and byte 14 the cell that
    // was found.
    want[12] = 3, want[13] = 2, want[14] = 9;
    EXPECT_EQ(Sent(1), std::vector<Bytes>{want});
}

TEST_F(ItemUseAnswers, TheRememberedSlotAnswersUseTheUsePage) {
    g_nUsePage = 3;
    g_ItemUseRemembered.nCell = 12;
    const uint32_t seq = g_PacketSeq;
    Answer(70834, 70835);
    Answer(71074, 71075);
    const auto sent = Sent(2);
    ASSERT_EQ(sent.size(), 2u);
    Bytes use = Header(111, 16, seq);
    // The use request carries page 3 and cell 12 in its first two body bytes. The second answer's
    // request carries the cell alone.
    use.insert(use.end(), {3, 12, 0, 0});
    EXPECT_EQ(sent[0], use);
    Bytes slot = Request(815, 16);
    slot[12] = 12;
    EXPECT_EQ(sent[1], slot);
    g_nUsePage = -1;
    g_ItemUseRemembered = {};
}

TEST_F(ItemUseAnswers, LeavingTheChatRoomTellsTheMessengerAndPutsTheRoomAway) {
    ASSERT_TRUE(StartMessenger());
    g_Dialog71542.SetVisible(true);
    // Both flags are set first so that leaving the room is seen to clear each of them.
    g_bChatRoomMinimised = g_bChatRoomSecondFlag = true;
    Answer(70364, 70365);
    EXPECT_EQ(MessengerSent(3208, 1).size(), 1u);
    EXPECT_FALSE(g_Dialog71542.IsVisible());
    EXPECT_FALSE(g_bChatRoomMinimised);
    EXPECT_FALSE(g_bChatRoomSecondFlag);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

}  // namespace

namespace {

// A missing radio button is skipped silently, so a caller that depends on the tab should check the
// grid's index afterwards, as the test below does.
void SelectInventoryTab(int radioId) {
    if (CGUIRadioButton* r = g_Dialog11000.GetRadioButton(radioId)) r->SetCheckedInternal(true, true, false);
}

TEST_F(ItemUseAnswers, TheEquipmentGradeAnswerComparesTheStoredUpgradeWithTheItem) {
    g_nUsePage = 3;
    g_ItemUseRemembered.nCell = 4;
    SelectInventoryTab(11003);
    // Tab index 2 is page 3, where the used item will lie. If the tab had not changed, the checks
    // below would read another page.
    ASSERT_EQ(FindInvenGrid()->GetTabIndex(), 2);

    Item(3, 4, 8990154);
    Answer(70889, 70890);
    EXPECT_EQ(BoxKind(), 31102) << "nothing worn in slot 16";
    EXPECT_EQ(fixture::MessageBoxText(), u"Wear the equipment first.");

    // The answer needs an item worn in slot 16. From here on it is present, so the later outcomes
    // depend on the stored upgrade and the used item.
    g_MyInfoState.m_aEquip[16].nItemID = 8010011;
    Mark();
    const uint32_t seq = g_PacketSeq;
    Answer(70889, 70890);
    const auto sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u) << "a stored upgrade of 0 uses the item at once";
    Bytes use = Header(111, 16, seq);
    use.insert(use.end(), {3, 4, 0, 0});
    EXPECT_EQ(sent[0], use);

    struct Case {
        int32_t stored, item;
        int kind;
        const char16_t* text;
    };
    // The outcome depends on both values together. Item 8990160 asks to keep the grade at a stored
    // 25 but is refused at 16, and 8990159 at 15 asks to raise it. None of the five rows may send
    // the use request yet.
    for (const Case& c : {Case{13, 8990154, 38057, u"Raise the grade?"}, Case{17, 8990158, 38057, u"Keep the grade?"},
                          Case{25, 8990160, 38057, u"Keep the grade?"}, Case{15, 8990159, 38057, u"Raise the grade?"},
                          Case{16, 8990160, 31102, u"The grade is already higher."}}) {
        SCOPED_TRACE(c.stored);
        g_MyInfoState.m_nStoredUpgrade = c.stored;
        Item(3, 4, c.item);
        Mark();
        Answer(70889, 70890);
        EXPECT_EQ(BoxKind(), c.kind);
        EXPECT_EQ(fixture::MessageBoxText(), c.text);
        EXPECT_TRUE(SentOf(111).empty());
    }

    // The item is read from the tab shown: tab 4 holds nothing at the slot.
    SelectInventoryTab(11004);
    // Slot 16 is still worn, but cell 4 of the shown tab is empty. A missing item therefore gives
    // the same message as missing equipment.
    Answer(70889, 70890);
    EXPECT_EQ(fixture::MessageBoxText(), u"Wear the equipment first.");
    g_nUsePage = -1;
    g_ItemUseRemembered = {};
}

TEST_F(ItemUseAnswers, ThePairAnswerAsksByWhichWornItemSuitsTheJob) {
    // The item data with the two worn weapons restricted to the given jobs.
    const auto load = [](int job16, int job17) {
        // The lambda writes a small item file in memory with one record for each worn item and
        // loads it into the global item manager. It returns the loader's result, so a failed load
        // stops the test.
        fixture::ItemFileWriter w;
        for (auto [id, job] : {std::pair{8010011, job16}, std::pair{8010021, job17}}) {
            ItemRec8010000 r = fixture::MakeItem<ItemRec8010000>(id);
            r.b1 = static_cast<uint8_t>(job);
            w.items.cat1.Append(r);
        }
        const std::vector<uint8_t> bytes = w.Plain();
        return g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    };
    // The player's job is 2, so a worn item suits when its record holds 2.
    g_MyInfoState.m_cJob1 = 2;
    g_MyInfoState.m_aEquip[16].nItemID = 8010011;
    g_MyInfoState.m_aEquip[17].nItemID = 8010021;

    struct Case {
        int job16, job17;
        int kind;
        const char16_t* text;
    };
    // With jobs 2 and 2 both items suit, and the answer is a plain message. With 2 and 1 just slot
    // 16 suits, and it asks to pair. With 0 and 1 neither suits, and it asks to use the item. A
    // job of 0 in the record therefore does not count as a match for job 2.
    for (const Case& c : {Case{2, 2, 31102, u"Already paired."}, Case{2, 1, 70902, u"Pair with the worn item?"},
                          Case{0, 1, 70902, u"Use the item?"}}) {
        SCOPED_TRACE(testing::Message() << c.job16 << " " << c.job17);
        ASSERT_TRUE(load(c.job16, c.job17));
        Answer(70901, 70903);
        EXPECT_EQ(BoxKind(), c.kind);
        EXPECT_EQ(fixture::MessageBoxText(), c.text);
    }
    // An item the item data does not know never matches, whatever its job.
    g_MyInfoState.m_aEquip[17].nItemID = 8010099;
    // Both records get job 2, which gave the "already paired" message above. Slot 17 now holds an
    // id with no record, so just slot 16 suits.
    ASSERT_TRUE(load(2, 2));
    Answer(70901, 70903);
    EXPECT_EQ(fixture::MessageBoxText(), u"Pair with the worn item?");

    const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
    // The item manager is global, so the test's two records are replaced by empty data for the
    // tests that follow.
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

TEST_F(ItemUseAnswers, TheQuantityAnswerSendsThePendingActionOnlyWhenTheItemHoldsEnough) {
    CGUIIMEEditBox* edit = g_InputBoxDialog2.GetIMEEditBox(33002);
    // The input box may not have its edit field yet. It is added here if missing, since the answer
    // reads the typed quantity from it.
    if (!edit) ASSERT_TRUE(g_InputBoxDialog2.AddIMEEditBox(33002, u"", 40, 400, 0, 320, 100, 16, true, &edit));
    Item(2, 5, 8800101, 3);
    // The expected request has the value at offset 12, the page at 16, the slot at 17 and the
    // quantity as 16 bits at 18.
    const auto quantityRequest = [](uint32_t seq, int32_t value, int page, int slot, int quantity) {
        Bytes b = Header(35, 20, seq);
        b.resize(20, 0);
        Put32(b, 12, value);
        b[16] = static_cast<uint8_t>(page);
        b[17] = static_cast<uint8_t>(slot);
        Put16(b, 18, quantity);
        return b;
    };

    // The action names value 77 and the item on page 2, slot 5, which holds 3. Typing 4 asks for
    // one too many.
    g_PendingQuantityAction = {77, 2, 5};
    edit->SetText(u"4");
    Answer(70897, 70898);
    EXPECT_EQ(fixture::MessageBoxText(), u"Not enough items.");
    EXPECT_TRUE(SentOf(35).empty());
    EXPECT_EQ(g_PendingQuantityAction.nValue, 77) << "a refusal keeps the action";

    struct Case {
        const char16_t* typed;
        int quantity;
    };
    // An empty text and a typed 0 both send 1, and 3 takes the whole stack, so a quantity equal to
    // the stack is allowed.
    for (const Case& c : {Case{u"", 1}, Case{u"0", 1}, Case{u"3", 3}}) {
        SCOPED_TRACE(testing::Message() << c.quantity);
        // A successful answer clears the action, so it is set again for every case.
        g_PendingQuantityAction = {77, 2, 5};
        edit->SetText(c.typed);
        Mark();
        const uint32_t seq = g_PacketSeq;
        Answer(70897, 70898);
        EXPECT_EQ(SentOf(35, 1), std::vector<Bytes>{quantityRequest(seq, 77, 2, 5, c.quantity)});
        // After sending, the value is -1 and the page and slot are 255, which names no place in
        // the inventory. This differs from the zeroed action that the test leaves at its end.
        EXPECT_EQ(g_PendingQuantityAction.nValue, -1);
        EXPECT_EQ(g_PendingQuantityAction.byPage, 255);
        EXPECT_EQ(g_PendingQuantityAction.bySlot, 255);
    }
    // The cleared action names no place, so a second answer is refused.
    Mark();
    // A quantity of 1 would be covered by the stack, so the refusal comes from the cleared place
    // and not from the amount.
    edit->SetText(u"1");
    Answer(70897, 70898);
    EXPECT_EQ(fixture::MessageBoxText(), u"Not enough items.");
    EXPECT_TRUE(SentOf(35).empty());
    g_PendingQuantityAction = {};
    edit->SetText(u"");
}

}  // namespace
