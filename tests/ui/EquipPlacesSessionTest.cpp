// The equipment places of the character window against the loopback field server: a drop that
// passes every check reaches the server as one move request, byte for byte through the real
// framing and cipher; a refusal sends nothing.
#include <gtest/gtest.h>

#include "data/StartupDataSets.h"
#include "support/ItemTraitRecords.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "gui/MessageBox.h"
#include "support/MessageBoxProbe.h"
#include "support/SocketTableFile.h"
#include "support/WeaponAccTableFile.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/GameListFixture.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/SampleEquipMoves.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "ui/CWindowMode.h"
#include "ui/EquipPlaces.h"
#include "ui/GuiGameRules.h"
#include "ui/InvenGridState.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Presses the places of the character window with an item in the hand, or with an empty one, and
// checks what follows: the held item, the newest system line, the sounds and the requests that
// reached the peer. Put fills a slot of the character's records, Drop loads the hand and presses a
// place, and RequestsSinceLast collects what was sent since it was last asked. The records, the
// hand, the message lines and the pending move are globals, so SetUp and TearDown reset them and a
// loop over cases has to clear what its last pass left behind.
class EquipPlacesSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        RegisterGuiGameHooks();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_HeldItem.Reset();
        g_SystemMsg = CSystemMsg();
        g_PendingSealedMove = PendingSealedMove();
        Start();
    }
    void TearDown() override {
        g_HeldItem.Reset();
        g_PendingSealedMove = PendingSealedMove();
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // Creates the place on its first use and hands back the same control afterwards, so a test can
    // press it repeatedly. EXPECT is used because ASSERT can't stand in a function that returns a
    // value.
    CGUIStatic* Place(int id) {
        CGUIStatic* s = m_window->GetStatic(id);
        if (!s) EXPECT_TRUE(m_window->AddStatic(id, 10, 10, nullptr, 0, true, &s));
        return s;
    }
    // Page 0 is the worn equipment, and page n is m_aInven[n - 1]: Put(1, 7, id) writes
    // m_aInven[0][7]. The record is cleared first, so a seal or charge set by an earlier case is
    // gone; anything special about the item must be set after Put. An id of 0 empties the slot.
    static void Put(int page, int slot, int32_t id) {
        _ITEM_INFO& it = page == 0 ? g_MyInfoState.m_aEquip[slot] : g_MyInfoState.m_aInven[page - 1][slot];
        it = _ITEM_INFO{};
        it.nItemID = id;
        it.sCount = 1;
    }
    // Fills only the hand. The slot that the page and slot numbers point to is not touched, so a
    // test that needs the item to lie there calls Put with the same numbers first. The press lands
    // five pixels in from the corner of a place created at 10, 10.
    bool Drop(int placeId, int32_t id, int page, int slot) {
        g_HeldItem.Set(id, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
        return Place(placeId)->HandleMouse(513, 15, 15, 0, 0);
    }
    // The newest line stands at the last index. After g_SystemMsg is replaced by a fresh object
    // the line is empty, which is how a test tells that no notice was written.
    static std::u16string LastLine() { return g_SystemMsg.m_aszText[CSystemMsg::kLines - 1]; }

    // The notices the tests compare with are made from these numbers; a test that expects another
    // one adds its number here. As members, the texts, the sounds and the window are built before
    // SetUp runs and destroyed after TearDown, so both can rely on them.
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1073012, 1074335, 1074238, 1090090, 1131010, 1010195, 1022017, 1074244, 1073083, 1090040, 1072016, 1073074, 1074188, 1080070}), {}};
    fixture::ListSounds m_sounds;
    fixture::ScopedGameDialog m_window{11000, 100, 100};
};

// Bytes 12 to 15 carry the move: from page 1, slot 7 to page 0, slot 4, the slot behind place
// 11014. Bytes 8 to 11 are left out of the comparison.
TEST_F(EquipPlacesSession, ARingDroppedOnItsPlaceIsAskedForByteForByte) {
    Put(1, 7, 8410005);
    Drop(11014, 8410005, 1, 7);
    const std::vector<Bytes> sent = RequestsSinceLast();
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& b = sent[0];
    ASSERT_EQ(b.size(), 20u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 8), (Bytes{0x05, 0x01, 0x6C, 0x00, 0x14, 0x00, 0x85, 0x01}));
    EXPECT_EQ(Bytes(b.begin() + 12, b.end()), (Bytes{0x01, 0x07, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(m_sounds.Played(404));
    // An empty hand is item -1 together with page 0xFF, so both are checked.
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_EQ(g_HeldItem.nPage, 0xFF);
}

// Here the ring comes from the peer's page message instead of Put, so the client and the peer's
// own record agree before the move. The test waits for the item to arrive, and the drop must come
// after that.
TEST_F(EquipPlacesSession, TheServersAnswerPutsTheRingOnItsPlace) {
    fixture::SampleEquipMoves server(fixture::SampleEquipment(), {{7, 8410005, 0, 0}});
    ASSERT_TRUE(peer.SendMessage(server.Page1Packet(), true));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aInven[0][7].nItemID == 8410005; }, 3000));
    Drop(11014, 8410005, 1, 7);
    // The peer has to read the request before it can answer, so the test pumps until at least one
    // move was answered and then pumps again for the two lists to come back.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return server.AnswerMoves(peer) > 0; }, 3000));
    // The equipment list comes first, then the page the ring left.
    EXPECT_TRUE(fixture::PumpMessagesUntil(
        [] { return g_MyInfoState.m_aEquip[4].nItemID == 8410005 && g_MyInfoState.m_aInven[0][7].nItemID < 1; }, 3000));
    EXPECT_EQ(server.Worn().items[4], 8410005);
}

// Place 11014 shows slot 4 and place 11025 shows slot 16. Both are filled, so the different
// outcome comes from the slot alone.
TEST_F(EquipPlacesSession, AFilledPlacePicksUpWithItsSoundButSlotSixteenNever) {
    Put(0, 4, 8410005);
    Put(0, 16, 8100003);
    EXPECT_FALSE(Place(11014)->HandleMouse(513, 15, 15, 0, 0));
    EXPECT_EQ(g_HeldItem.nItemID, 8410005);
    EXPECT_EQ(g_HeldItem.nPage, 0);
    EXPECT_EQ(g_HeldItem.nSlot, 4);
    EXPECT_TRUE(m_sounds.Played(403));

    // Without forgetting the first pick-up's sound, the check that 403 did not play for slot 16
    // would find the earlier one. The hand is emptied too, or the next press would count as a
    // drop.
    m_sounds.Forget();
    g_HeldItem.Reset();
    Place(11025)->HandleMouse(513, 15, 15, 0, 0);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_FALSE(m_sounds.Played(403));
    // An empty place with an empty hand does nothing; 11089 with nothing worn leaves an empty hand.
    Place(11013)->HandleMouse(513, 15, 15, 0, 0);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    Place(11089)->HandleMouse(513, 15, 15, 0, 0);
    // Below 1 accepts both 0 and -1, as either one means that no item is held.
    EXPECT_LT(g_HeldItem.nItemID, 1);
    EXPECT_TRUE(RequestsSinceLast().empty());
}

// The extra places hold what the field server says: the preview items (968) are page 13, whose
// first seven fill 11074-11080, and the first of the four extra records (982) is page 15, the
// place 11089. A press with an empty hand picks each up from its page and slot.
TEST_F(EquipPlacesSession, TheExtraPlacesHoldThePreviewItemsAndTheFirstExtraRecordTheServerSends) {
    // Seven ids of four bytes each make up the 28 bytes.
    Bytes preview(28, 0);
    for (int i = 0; i < 7; ++i) {
        const int32_t id = 8610001 + i;
        std::memcpy(preview.data() + 4 * i, &id, 4);
    }
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(968, preview), true));
    Bytes extra(140, 0);
    // A second id stands right behind the first, so a place that read the wrong entry would show
    // 7530003 instead of 7530002.
    const int32_t first = 7530002, second = 7530003;
    std::memcpy(extra.data(), &first, 4);
    std::memcpy(extra.data() + 4, &second, 4);
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(982, extra), true));
    // Waiting for the second message is enough for both: they travel over one connection in order,
    // so the preview items were handled before the extra record.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aItemExtra4[0].nItemID == 7530002; }, 3000));
    const struct {
        int place;
        int32_t item;
        int page, slot;
    } cases[] = {{11074, 8610001, 13, 0}, {11077, 8610004, 13, 3}, {11080, 8610007, 13, 6}, {11089, 7530002, 15, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExtraPlaceItemId(c.place), c.item) << c.place;
        // A press with something still in the hand is a drop, so each pick-up starts from an empty
        // hand.
        g_HeldItem.Reset();
        Place(c.place)->HandleMouse(513, 15, 15, 0, 0);
        EXPECT_EQ(g_HeldItem.nItemID, c.item) << c.place;
        EXPECT_EQ(g_HeldItem.nPage, c.page) << c.place;
        EXPECT_EQ(g_HeldItem.nSlot, c.slot) << c.place;
    }
    EXPECT_EQ(ExtraPlaceItemId(11081), 0) << "no extra place";
    EXPECT_TRUE(RequestsSinceLast().empty()) << "a pick-up asks the server nothing";
}

// The refusal needs all of its conditions at once: the stone comes from page 2, its charge has
// reached a maximum other than 0, and an unsealed 8950601 or 8950608 lies on page 4. Each accepted
// case differs from a refused one in a single point. For example, 59 of 60 passes while 60 of 60
// and 90 of 60 do not.
TEST_F(EquipPlacesSession, AFullStoneStaysOffThePlacesWhileAChargeKeeperLiesOnPageFour) {
    struct Case {
        const char* what;
        int32_t keeper;
        bool keeperSealed;
        int16_t charge;
        uint32_t maximum;
        int page;
        bool refused;
    } const cases[] = {
        {"full, keeper 8950601", 8950601, false, 60, 60, 2, true},
        {"above full, keeper 8950608", 8950608, false, 90, 60, 2, true},
        {"not full", 8950601, false, 59, 60, 2, false},
        {"no record maximum", 8950601, false, 60, 0, 2, false},
        {"sealed keeper", 8950601, true, 60, 60, 2, false},
        {"other keeper", 8950602, false, 60, 60, 2, false},
        {"from page 1", 8950601, false, 60, 60, 1, false},
    };
    for (const Case& c : cases) {
        g_SystemMsg = CSystemMsg();
        Put(c.page, 3, 8510005);
        (c.page == 2 ? g_MyInfoState.m_aInven[1][3] : g_MyInfoState.m_aInven[0][3]).sPercent = c.charge;
        Put(4, 10, c.keeper);
        // Byte 38 of the item record is the seal mark; the test writes it through a byte pointer.
        reinterpret_cast<uint8_t*>(&g_MyInfoState.m_aInven[3][10])[38] = c.keeperSealed ? 1 : 0;
        fixture::LoadItemTraits({{.id = 8510005, .maxDurability = c.maximum}});
        Drop(11015, 8510005, c.page, 3);
        // The notice itself decides whether a case counts as refused; an accepted case is checked
        // only for the absence of this text.
        const bool refused = LastLine() == fixture::NumberedText(1074188);
        EXPECT_EQ(refused, c.refused) << c.what;
        if (refused) {
            EXPECT_EQ(g_SystemMsg.m_anGreen[CSystemMsg::kLines - 1], 250) << c.what;
            EXPECT_TRUE(RequestsSinceLast().empty()) << c.what;
            EXPECT_LT(g_HeldItem.nItemID, 1) << "the drag is gone: " << c.what;
        }
        // An accepted drop may have sent a request. Reading it away here keeps it out of the next
        // case's check for an empty list.
        RequestsSinceLast();
        g_HeldItem.Reset();
        // The stone lies on page 1 or page 2 depending on the case, so both possible slots are
        // cleared.
        g_MyInfoState.m_aInven[0][3] = g_MyInfoState.m_aInven[1][3] = _ITEM_INFO{};
    }
    fixture::ClearItemData();
}

// The move is remembered instead of sent: from page 1, slot 7 to page 0, slot 4. The hand is
// emptied and sound 404 plays just as for an accepted drop, so neither of them shows that a
// request went out.
TEST_F(EquipPlacesSession, ASealedItemIsKeptBackWithItsNoticeAndNothingSent) {
    Put(1, 7, 8410005);
    g_MyInfoState.m_aInven[0][7].abyState6[0] = 0;
    reinterpret_cast<uint8_t*>(&g_MyInfoState.m_aInven[0][7])[38] = 1;
    Drop(11014, 8410005, 1, 7);
    EXPECT_TRUE(RequestsSinceLast().empty());
    EXPECT_EQ(LastLine(), fixture::NumberedText(1073012));
    EXPECT_EQ(g_SystemMsg.m_anGreen[CSystemMsg::kLines - 1], 100);
    EXPECT_EQ(g_PendingSealedMove.nSrcPage, 1);
    EXPECT_EQ(g_PendingSealedMove.nSrcSlot, 7);
    EXPECT_EQ(g_PendingSealedMove.nDstPage, 0);
    EXPECT_EQ(g_PendingSealedMove.nDstSlot, 4);
    EXPECT_TRUE(m_sounds.Played(404));
    EXPECT_EQ(g_HeldItem.nItemID, -1);
}

TEST_F(EquipPlacesSession, AnItemOfferedInTheInteractionWindowStaysWhereItIs) {
    fixture::ScopedGameDialog interaction(800000, 300, 100);
    CGUISlot* offer = nullptr;
    ASSERT_TRUE(interaction->AddSlot(800001, 10, 10, 0, 34, 34, true, &offer));
    const bool registered = g_WindowModeList.empty();
    // The modes are registered only if no one has done so, and the list is cleared at the end
    // under the same condition. A list that was already filled is left in place.
    if (registered) RegisterWindowModes(false);
    struct Case {
        int place;
        int32_t id;
        int mode;
    } const cases[] = {{11014, 8410005, 500044}, {11016, 9210001, 500005}, {11024, 9230001, 500006}};
    for (const Case& c : cases) {
        CWindowMode* mode = FindWindowMode(c.mode);
        ASSERT_NE(mode, nullptr);
        mode->m_bOpen = 1;
        // The offered item names page 2, slot 9, the same source that Put fills and Drop drags
        // from, so the dragged item is the very one on offer.
        offer->SetSlot(c.id, 2, 9);
        Put(2, 9, c.id);
        g_SystemMsg = CSystemMsg();
        EXPECT_TRUE(Drop(c.place, c.id, 2, 9)) << c.place;
        // Closed again so that the next case depends on its own mode alone: 500044, 500005 and
        // 500006 must each block the move by themselves.
        mode->m_bOpen = 0;
        EXPECT_EQ(LastLine(), fixture::NumberedText(1074335)) << c.place;
        EXPECT_EQ(g_HeldItem.nItemID, -1) << c.place;
    }
    if (registered) g_WindowModeList.clear();
    EXPECT_TRUE(RequestsSinceLast().empty());
}

// An item of the wrong kind gives no notice at all: the hand is emptied, the line stays blank and
// nothing is sent. This differs from the weapon pair, where a refusal writes a line and keeps the
// drag.
TEST_F(EquipPlacesSession, AnItemOutsideThePlaceRangesOnlyLeavesTheHand) {
    struct Case {
        int place;
        int32_t id;
    } const cases[] = {{11016, 9230000}, {11014, 8510000}, {11012, 8110000}, {11074, 8690000}};
    for (const Case& c : cases) {
        Put(2, 3, c.id);
        Drop(c.place, c.id, 2, 3);
        EXPECT_EQ(g_HeldItem.nItemID, -1) << c.place;
        EXPECT_EQ(LastLine(), u"") << c.place;
    }
    EXPECT_TRUE(RequestsSinceLast().empty());
}

// The text number of a case also selects its setup, so a new case needs both a row and a matching
// branch in the loop. The exchange is the one case here that leaves the item in the hand. The same
// ordinary ring drop is used throughout, so the blocking state is all that changes.
TEST_F(EquipPlacesSession, WhatForbidsAnyChangeCancelsTheDragWithItsNotice) {
    struct Case {
        const char* what;
        int text, green;
        bool keepsDrag;
    } const cases[] = {
        {"stat window", 1131010, 0, false}, {"map 100/42", 1010195, 50, false}, {"busy", 1022017, 50, false},
        {"interaction mode 500040", 1074244, 50, false}, {"exchange", 1073083, 50, true},
        {"second busy", 1090040, 50, false},
    };
    jObject_MyPlayer me;
    for (const Case& c : cases) {
        // Belongs to one pass of the loop: the dialog a case opens is destroyed at the end of that
        // pass and can't block the next one.
        std::unique_ptr<fixture::ScopedGameDialog> window;
        const bool registered = g_WindowModeList.empty();
        if (c.text == 1131010) window = std::make_unique<fixture::ScopedGameDialog>(24321, 0, 0);
        if (c.text == 1010195) g_nTheme = 100, g_nStage = 42;
        if (c.text == 1022017) g_pMyPlayer = &me, me.m_nStateCounter = 1;
        if (c.text == 1074244) {
            window = std::make_unique<fixture::ScopedGameDialog>(800000, 0, 0);
            if (registered) RegisterWindowModes(false);
            FindWindowMode(500040)->m_bOpen = 1;
        }
        if (c.text == 1073083) g_MyInfoState.m_byMoveBlock = 1;
        if (c.text == 1090040) g_pMyPlayer = &me, me.m_nStateCounter2 = 1;
        Put(1, 7, 8410005);
        Drop(11014, 8410005, 1, 7);
        EXPECT_EQ(LastLine(), fixture::NumberedText(c.text)) << c.what;
        EXPECT_EQ(g_SystemMsg.m_anGreen[CSystemMsg::kLines - 1], c.green) << c.what;
        EXPECT_EQ(g_HeldItem.nItemID, c.keepsDrag ? 8410005 : -1) << c.what;
        // Every condition is undone here, whichever case set it. If a busy counter or the move
        // block stayed on, the following case could be stopped for the wrong reason and show the
        // wrong text.
        g_HeldItem.Reset();
        g_nTheme = g_nStage = 0;
        // The global points at a local object, so it has to be cleared before that object goes out
        // of scope.
        g_pMyPlayer = nullptr;
        me.m_nStateCounter = me.m_nStateCounter2 = 0;
        g_MyInfoState.m_byMoveBlock = 0;
        if (c.text == 1074244 && registered) g_WindowModeList.clear();
    }
    EXPECT_TRUE(RequestsSinceLast().empty());
}

// A weapon accessory and the worn weapon pass only when the accessory's row of the weapon-accessory
// table serves the weapon's class; a refusal keeps the drag and sends nothing.
TEST_F(EquipPlacesSession, AWeaponAccessoryAndAWeaponPairOnlyWhereTheTableServesTheWeaponsClass) {
    // Weapon 8010001 is of class 3 and 8010002 of class 4, while accessory 7410001 serves classes
    // 3 and 5. So the first weapon pairs with it and the second does not, whichever of the two is
    // worn already. Accessory 7410002 has no row and is refused beside a weapon, but passes when
    // none is worn.
    fixture::LoadWeaponClassRecords({{8010001, 3}, {8010002, 4}});
    fixture::LoadWeaponAccRows({{7410001, {3, 5}}});
    struct Case {
        const char* what;
        int place;             // 11056 slot 20, 11012 slot 0
        int32_t held, worn;    // the dropped item; what the other slot of the pair wears
        bool sent;
    } const cases[] = {
        {"accessory on the weapon its row serves", 11056, 7410001, 8010001, true},
        {"accessory on a weapon of another class", 11056, 7410001, 8010002, false},
        {"accessory without a row", 11056, 7410002, 8010001, false},
        {"accessory with no weapon worn", 11056, 7410002, 0, true},
        {"weapon under the accessory that serves it", 11012, 8010001, 7410001, true},
        {"weapon under an accessory that does not", 11012, 8010002, 7410001, false},
    };
    for (const Case& c : cases) {
        // Slots 0 and 20 form the pair: the held item goes to one and the worn item is put in the
        // other.
        const int otherSlot = c.place == 11056 ? 0 : 20;
        // Both slots are emptied first, because a worn item left from the case before would decide
        // the result of this one.
        Put(0, 0, 0);
        Put(0, 20, 0);
        if (c.worn) Put(0, otherSlot, c.worn);
        Put(1, 7, c.held);
        g_SystemMsg = CSystemMsg();
        Drop(c.place, c.held, 1, 7);
        const std::vector<Bytes> sent = RequestsSinceLast();
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u) << c.what;
            EXPECT_EQ(sent[0][12], 1) << c.what;  // from page 1, slot 7
            EXPECT_EQ(sent[0][13], 7) << c.what;
            // Byte 15 is the destination slot.
            EXPECT_EQ(sent[0][15], c.place == 11056 ? 20 : 0) << c.what;
            EXPECT_EQ(g_HeldItem.nItemID, -1) << c.what;
        } else {
            EXPECT_TRUE(sent.empty()) << c.what;
            EXPECT_EQ(LastLine(), fixture::NumberedText(1090090)) << c.what;
            EXPECT_EQ(g_HeldItem.nItemID, c.held) << c.what;
        }
        g_HeldItem.Reset();
    }
    fixture::ClearWeaponAccRows();
    fixture::ClearItemData();
}

// The drop only opens a question. The source and slot 16 are kept in g_EquipSlot16Move for the
// answer, the hand is already empty, and no request has gone out by then.
TEST_F(EquipPlacesSession, ABonusItemForSlotSixteenAsksFirst) {
    fixture::ResetMessageBox();
    Put(2, 4, 8100003);
    Drop(11025, 8100003, 2, 4);
    EXPECT_TRUE(fixture::MessageBoxShows(38059));
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1072016));
    EXPECT_EQ(g_EquipSlot16Move.nSrcPage, 2);
    EXPECT_EQ(g_EquipSlot16Move.nSrcSlot, 4);
    EXPECT_EQ(g_EquipSlot16Move.nDstSlot, 16);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    // The first question is cleared away so that the text read next must come from the second
    // drop.
    fixture::ResetMessageBox();
    Put(0, 16, 8100001);
    Drop(11025, 8100003, 2, 4);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1073074)) << "a filled slot asks to replace";
    EXPECT_TRUE(RequestsSinceLast().empty());
    g_EquipSlot16Move = EquipSlot16Move();
}

// The index is the worn slot and the value is the number that the socket rows use for it; -1 marks
// a slot that takes no jewel. The two orders differ: slot 2 gives 3, slot 3 gives 2, and slot 4
// gives 7.
TEST(JewelFamilySlot, WornSlotsTakeTheJewelsOwnNumbering) {
    const int want[25] = {0, 1, 3, 2, 7, -1, 6, -1, -1, 8, -1, 5, 9, 4, 10, -1, -1, -1, -1, 19, 20, 11, 22, -1, -1};
    for (int slot = 0; slot < 25; ++slot) EXPECT_EQ(JewelFamilySlot(slot), want[slot]) << slot;
    EXPECT_EQ(JewelFamilySlot(-1), -1);
}

TEST_F(EquipPlacesSession, AJewelFromPageThreeAsksOnlyWhereItsRowLetsItIn) {
    // The row allows fit 7, and JewelFamilySlot(4) is 7, so place 11014 accepts the jewel. Slot 1
    // has fit 1, which is not in the row.
    ASSERT_TRUE(fixture::LoadSocketRows({{1250000, 1, {7}}}));  // worn slot 4, place 11014
    fixture::ResetMessageBox();
    Put(3, 2, 1250000);
    // The place of slot 1 (fit 1) is not allowed: nothing asked, the hand keeps the jewel.
    Put(0, 1, 8010001);
    Drop(11013, 1250000, 3, 2);
    EXPECT_FALSE(fixture::MessageBoxShows(70622));
    EXPECT_EQ(g_HeldItem.nItemID, 1250000) << "the drag stays";
    // The target slot is recorded even though the jewel was refused.
    EXPECT_EQ(g_AppliedItem.nSlot, 1);
    // Allowed but nothing worn there: the drag is cancelled without a question.
    Drop(11014, 1250000, 3, 2);
    EXPECT_FALSE(fixture::MessageBoxShows(70622));
    EXPECT_LT(g_HeldItem.nItemID, 1);
    // Allowed and worn: the question, the record kept for its answer, the hand emptied.
    Put(0, 4, 8410005);
    Drop(11014, 1250000, 3, 2);
    EXPECT_TRUE(fixture::MessageBoxShows(70622));
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1080070));
    EXPECT_EQ(g_AppliedItem.nSlot, 4);
    EXPECT_EQ(g_AppliedItem.nSrcSlot, 2);
    // The window stands at 100, 100 and the place at 10, 10 inside it, so the record keeps the
    // screen position 110, 110.
    EXPECT_EQ(g_AppliedItem.nX, 110);
    EXPECT_EQ(g_AppliedItem.nY, 110);
    EXPECT_LT(g_HeldItem.nItemID, 1);
    // A place outside the jewel places, and a page-3 item that is no jewel.
    fixture::ResetMessageBox();
    // The last drop recorded slot 4, so -1 shows that a place outside the jewel places overwrites
    // the record. The jewel stays in the hand here, while the item that is no jewel is taken out
    // of it.
    Drop(11046, 1250000, 3, 2);
    EXPECT_EQ(g_AppliedItem.nSlot, -1);
    EXPECT_EQ(g_HeldItem.nItemID, 1250000);
    Drop(11014, 1299999, 3, 2);
    EXPECT_LT(g_HeldItem.nItemID, 1);
    EXPECT_FALSE(fixture::MessageBoxShows(70622));
    EXPECT_TRUE(RequestsSinceLast().empty());
    // The socket rows and the kept record are globals that the fixture's TearDown doesn't name, so
    // the test clears them itself.
    fixture::ClearSocketRows();
    g_AppliedItem = AppliedItem();
}

}  // namespace
