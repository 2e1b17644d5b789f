// Using items against the loopback field server: the right-click requests arrive byte for
// byte through the real framing and cipher, the sample server answers with the changed pages
// and storage, and the client's pages follow; the peer condition record reaches a peer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/ItemRef.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "platform/GfxDevice.h"
#include "support/SolidSprite.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/RequestResults.h"
#include "stage/MyStage.h"
#include "stage/MyStageQuickSlotState.h"
#include "support/FieldSessionTest.h"
#include "support/MyInfoStateReset.h"
#include "support/PlayerRecordWriter.h"
#include "support/MessageBoxProbe.h"
#include "support/GameFraming.h"
#include "support/ItemPageMessages.h"
#include "support/PumpMessages.h"
#include "support/SampleInventory.h"
#include "support/SampleItemUse.h"
#include "support/StageKeyItems.h"
#include "support/UseKindItems.h"
#include "support/UdpPeers.h"
#include "ui/StaticRenderState.h"
#include "ui/InterfaceHelpers.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseState.h"
#include "ui/events/AnswerKit.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Joins the client's inventory window to the sample server over the loopback connection. A test
// marks the requests sent so far, clicks a cell, inspects what arrived, lets the server answer and
// pumps messages until the client's pages show the result.
class ItemUseSession : public fixture::FieldSessionTest {
protected:
    // The globals are put in order before Start(), so nothing the session delivers is wiped
    // afterwards. The pages are then sent and awaited, so each test begins with a filled bag and
    // storage.
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_HeldItem.Reset();
        g_ChosenItem.Reset();
        ResetItemUseState();
        g_nItem8849037Count = 0;
        g_bWarpPending = false;
        g_MyStage.m_bDuel = 0;
        g_QuickSlotFeatures = QuickSlotFeatures();
        g_MyStage.m_nPlaceGuard = g_MyStage.m_nFusionGuard = 0;
        g_nTheme = 1, g_nStage = 1;
        m_inv = std::make_unique<fixture::ScopedInventoryWindow>(11000, 100, 50);
        // Tab 2 shows page 3, m_aInven[2], so the cell numbers given to RightClick are cells of
        // page 3 until a test selects another tab.
        m_inv->SelectTab(2);
        Start();
        ASSERT_TRUE(m_server.SendPages(peer));
        // Waits for one known item of the bag and one of the storage, because a test may use
        // either at once.
        ASSERT_TRUE(fixture::PumpMessagesUntil(
            [] { return g_MyInfoState.m_aInven[2][2].nItemID == 8800001 && g_MyInfoState.m_aStorage[0][0].nItemID == 8010012; },
            3000));
    }
    void TearDown() override {
        if (m_storage) {
            // The manager's list holds the bare pointer while m_storage owns the dialog. It must
            // leave the list before the reset destroys it, or the list would point at freed
            // memory.
            const int at = g_GUIManager.m_Dialogs.IndexOf(m_storage.get());
            if (at >= 0) g_GUIManager.m_Dialogs.Remove(at);
            m_storage.reset();
        }
        m_inv.reset();
        g_MyStage.m_pMyPlayer = nullptr;
        g_MyStage.m_nPlaceGuard = g_MyStage.m_nFusionGuard = 0;
        keyfix::UnloadItemRows();
        g_HeldItem.Reset();
        g_ChosenItem.Reset();
        ResetItemUseState();
        g_nItem8849037Count = 0;
        g_bWarpPending = false;
        g_nTheme = g_nStage = 0;
        fixture::ResetMyInfoState();
        fixture::ResetMessageBox();
        // The tab times go back to -1 for the first tab and 0 for the other three, since the
        // server's pages have changed them.
        for (int t = 0; t < 4; ++t) g_anStorageTabExpiry[t] = t == 0 ? -1 : 0;
        FieldSessionTest::TearDown();
    }
    // X and Y give a point near the middle of a cell: cells are 37 pixels apart and 18 is half of
    // that. In a grid of 5 columns, cell 7 is column 2 of row 1, so the point lies 2 * 37 + 18 =
    // 92 to the right and 37 + 18 = 55 down.
    int X(const CGUIInvenListBox* g, int i) const { return g->m_rcBoundingBox.left + (i % g->m_nColumns) * 37 + 18; }
    int Y(const CGUIInvenListBox* g, int i) const { return g->m_rcBoundingBox.top + (i / g->m_nColumns) * 37 + 18; }
    // 516 is WM_RBUTTONDOWN. The click goes straight to the grid's mouse handler; without a grid
    // argument it goes to the inventory window's.
    void RightClick(int cell, CGUIInvenListBox* g = nullptr) {
        g = g ? g : m_inv->Grid();
        g->HandleMouse(516, X(g, cell), Y(g, cell), 0, 0);
    }
    // Stores how many requests have arrived so far, so later checks can pass over the earlier
    // ones. Call it before the click that is to be checked.
    void Mark() { m_before = peer.Requests().size(); }
    // The requests since the mark, without their sequence words.
    std::vector<Bytes> Sent(size_t n) {
        // Waits up to three seconds for n requests but returns everything since the mark, which
        // may be fewer or more. That is why the tests check the size before they index into the
        // result.
        EXPECT_TRUE(peer.WaitRequests(m_before + n, 3000));
        return peer.PacketsFrom(m_before, true);
    }
    // Drops the 12 header bytes; the packet must have at least that many.
    static Bytes Body(const Bytes& b) { return Bytes(b.begin() + 12, b.end()); }
    // The message number is stored low byte first in bytes 2 and 3: 0xAC, 0x00 is 172.
    static int Id(const Bytes& b) { return b[2] | (b[3] << 8); }
    // Builds a storage dialog with four tab buttons, the first one chosen, and a grid of 5 by 8
    // cells. The fixture keeps ownership, and the returned grid pointer is good only as long as
    // m_storage lives.
    CGUIInvenListBox* OpenStorage() {
        m_storage = std::make_unique<CGUIDialog>(24000);
        m_storage->SetCallback(GameEvent);
        m_storage->SetLocation(500, 50);
        m_storage->SetSize(220, 360);
        for (int i = 0; i < 4; ++i) m_storage->AddRadioButton(24001 + i, 2, 10 + 30 * i, 5, nullptr, 0, true, i == 0);
        CGUIInvenListBox* g = nullptr;
        m_storage->AddInvenListBox(24005, 10, 40, 37, 37, 5, 8, &g);
        // Without border and margin the first cell starts at the corner of the grid, which is what
        // X and Y assume. UpdateRects must follow so that the change reaches the rectangles.
        g->m_nBorder = g->m_nMargin = 0;
        g->UpdateRects();
        m_storage->SetVisible(true);
        // Puts the dialog among the manager's dialogs; TearDown takes it out again.
        g_GUIManager.m_Dialogs.Add(m_storage.get());
        return g;
    }

    fixture::SampleItemUseServer m_server;
    std::unique_ptr<fixture::ScopedInventoryWindow> m_inv;
    std::unique_ptr<CGUIDialog> m_storage;
    size_t m_before = 0;
};

// The request names page 3 and cell 2. The count does not drop on the click alone: the test waits
// for the server's answer, which brings it to 4.
TEST_F(ItemUseSession, APotionIsDrunkAndTheAnsweredPageCountsOneLess) {
    Mark();
    RightClick(2);
    const std::vector<Bytes> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Id(sent[0]), 111);
    EXPECT_EQ(Body(sent[0]), Bytes({3, 2, 0, 0}));
    EXPECT_EQ(m_server.AnswerRequests(peer), 1);
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aInven[2][2].sCount == 4; }, 3000));
}

// Draws the grid before the first and after the last potion and looks at one pixel of the cell, so
// it checks the picture as well as the data.
TEST_F(ItemUseSession, TheLastPotionDrunkLeavesItsCellUndrawn) {
    auto device = std::make_unique<jD3DDevice>();
    ASSERT_TRUE(device->Create(nullptr, 640, 480, true));
    device->SetScreenTransform(640, 480);
    g_pD3DDevice = device.get();
    const std::unique_ptr<jSprite> icon = fixture::MakeSolidSprite({{20, 20, 0x00FF00}});
    // The map keeps a bare pointer to a sprite this test owns, so the entry must be gone before
    // the test returns.
    g_mapItemIcon[8800001].pSprite = icon.get();
    CGUIInvenListBox* grid = m_inv->Grid();
    // Clears to black, draws the grid and reads the pixel in the middle of cell 2. Without the
    // clearing, green from an earlier frame could pass for a drawn icon. The back buffer has two
    // bytes per pixel, hence the 2 * X.
    const auto drawn = [&] {
        device->Clear(0xFF000000u, 1.0f);
        device->BeginScene();
        grid->Render();
        device->EndScene();
        const plat::gfx::Surface& sf = *device->GetDevice()->BackBuffer();
        uint16_t v;
        std::memcpy(&v, sf.Row(Y(grid, 2)) + 2 * X(grid, 2), 2);
        return v == fixture::Rgb565(0x00FF00);
    };
    EXPECT_TRUE(drawn());
    // Five potions are drunk, with 4, 3, 2, 1 and 0 left. After the last one the wait looks for
    // item id 0, because the cell itself must become empty and not just count to zero.
    for (int left = 4; left >= 0; --left) {
        Mark();
        RightClick(2);
        ASSERT_EQ(Sent(1).size(), 1u);
        ASSERT_EQ(m_server.AnswerRequests(peer), 1);
        ASSERT_TRUE(fixture::PumpMessagesUntil(
            [left] { return left > 0 ? g_MyInfoState.m_aInven[2][2].sCount == left : g_MyInfoState.m_aInven[2][2].nItemID == 0; },
            3000));
    }
    EXPECT_FALSE(drawn());
    // Both globals refer to local objects of this test, so they are cleared before those are
    // destroyed.
    g_mapItemIcon.clear();
    g_pD3DDevice = nullptr;
}

// Ammunition in page 3, cell 3 is chosen with request 109 while a weapon is worn. The answer sets
// m_cAmmoSlot to 3, and from then on a click on that cell has nothing to change.
TEST_F(ItemUseSession, AmmunitionIsChosenOnceForTheWornWeapon) {
    g_MyInfoState.m_aEquip[0].nItemID = 8040000;
    Mark();
    RightClick(3);
    std::vector<Bytes> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Id(sent[0]), 109);
    EXPECT_EQ(Body(sent[0]), Bytes({3, 3, 0, 0}));
    EXPECT_EQ(m_server.AnswerRequests(peer), 1);
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_cAmmoSlot == 3; }, 3000));
    // The selected cell again: nothing more goes out (a potion use marks the end).
    RightClick(3);
    // The mark has not moved, so the two requests are the first 109 and this potion's 111. A
    // second 109 would have arrived ahead of it and taken its place at index 1.
    RightClick(2);
    sent = Sent(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Id(sent[1]), 111);
}

// Checks that a move keeps the chosen ammunition chosen, and that the two sample servers agree on
// page 3 afterwards.
TEST_F(ItemUseSession, AMovedAmmunitionStackStaysChosenAndThePotionsStay) {
    // The move server keeps the same page 3 as the item-use server.
    fixture::SampleInventoryServer moves(m_server.Page3(), &m_server.AmmoSlot());
    // Both servers work on the same page and the same ammunition slot, so a move answered by one
    // shows in the next answer of the other.
    g_MyInfoState.m_aEquip[0].nItemID = 8040000;
    Mark();
    RightClick(3);
    ASSERT_EQ(Sent(1).size(), 1u);
    EXPECT_EQ(m_server.AnswerRequests(peer), 1);
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_cAmmoSlot == 3; }, 3000));

    // The ammunition picked up and put down in cell 7.
    Mark();
    CGUIInvenListBox* g = m_inv->Grid();
    // 513 is WM_LBUTTONDOWN: the first press picks the stack up from cell 3, the second puts it
    // down in cell 7, and both together send a single request 108.
    g->HandleMouse(513, X(g, 3), Y(g, 3), 0, 0);
    g->HandleMouse(513, X(g, 7), Y(g, 7), 0, 0);
    std::vector<Bytes> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Id(sent[0]), 108);
    EXPECT_EQ(moves.AnswerMoves(peer), 1);
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aInven[2][7].nItemID == 8880011; }, 3000));
    EXPECT_EQ(g_MyInfoState.m_aInven[2][7].sCount, 100);
    EXPECT_EQ(g_MyInfoState.m_aInven[2][3].nItemID, 0);
    EXPECT_EQ(g_MyInfoState.m_aInven[2][2].nItemID, 8800001) << "the potions are still there";
    EXPECT_EQ(g_MyInfoState.m_cAmmoSlot, 7) << "the choice follows the stack";

    // A potion drunk afterwards is answered with the moved page.
    g_HeldItem.Reset();
    // The held item has been reset just before, so this click does not start with the moved stack
    // still in hand.
    Mark();
    RightClick(2);
    ASSERT_EQ(Sent(1).size(), 1u);
    EXPECT_EQ(m_server.AnswerRequests(peer), 1);
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aInven[2][2].sCount == 4; }, 3000));
    // The potion's answer must not bring back the page as it was before the move: cell 7 keeps the
    // ammunition and cell 3 stays empty.
    EXPECT_EQ(g_MyInfoState.m_aInven[2][7].nItemID, 8880011);
    EXPECT_EQ(g_MyInfoState.m_aInven[2][3].nItemID, 0);
    EXPECT_EQ(g_MyInfoState.m_cAmmoSlot, 7);
}

// Two clicks on the item give one request; the second click falls into the cooldown. The potion
// that follows shows that nothing else was sent in between.
TEST_F(ItemUseSession, APositionItemSendsThePlaceOnceUntilItsCooldownEnds) {
    fixture::LoadUseKindRows({{8860500, 17, 3}});
    g_MyInfoState.m_aInven[2][5].nItemID = 8860500;
    g_MyInfoState.m_aInven[2][5].sCount = 2;
    jObject_MyPlayer me;
    // The fractions are there to be cut off: 321.9 is sent as 321 and 654.4 as 654.
    me.SetPos(321.9, 654.4);
    g_MyStage.m_pMyPlayer = &me;
    g_SystemMsg = CSystemMsg();
    Mark();
    RightClick(5);
    RightClick(5);
    RightClick(2);
    const std::vector<Bytes> sent = Sent(2);
    // The stage must not keep a pointer to the local player. This stands before the ASSERT lines
    // because a failing one leaves the test at once and destroys the player.
    g_MyStage.m_pMyPlayer = nullptr;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Id(sent[0]), 112);
    // The position comes first, low byte first: 321 is 0x0141 and 654 is 0x028E. Then come page 3
    // and cell 5.
    EXPECT_EQ(Body(sent[0]), Bytes({0x41, 0x01, 0x8E, 0x02, 3, 5, 0, 0}));
    EXPECT_EQ(Id(sent[1]), 111);
    // The first use sets the guard to 200. The message line checked below belongs to the refused
    // second click.
    EXPECT_EQ(g_MyStage.m_nPlaceGuard, 200);
    EXPECT_EQ(g_SystemMsg.m_anRed[CSystemMsg::kLines - 1], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[CSystemMsg::kLines - 1], 50);
    EXPECT_EQ(g_SystemMsg.m_anLife[CSystemMsg::kLines - 1], 1000);
}

// Shows that a pending warp holds back the position item but not the potion, whose request is the
// single one to arrive.
TEST_F(ItemUseSession, APositionItemWaitsWhileAWarpIsOnItsWay) {
    fixture::LoadUseKindRows({{8860500, 17, 3}});
    g_MyInfoState.m_aInven[2][5].nItemID = 8860500;
    g_MyInfoState.m_aInven[2][5].sCount = 2;
    jObject_MyPlayer me;
    g_MyStage.m_pMyPlayer = &me;
    // From here on the warp is pending. TearDown clears the flag so that the next test starts
    // without one.
    ASSERT_TRUE(PrepareWarp());
    Mark();
    RightClick(5);
    RightClick(2);  // the potion marks the end of what went out
    const std::vector<Bytes> sent = Sent(1);
    g_MyStage.m_pMyPlayer = nullptr;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Id(sent[0]), 111);
    EXPECT_EQ(g_MyStage.m_nPlaceGuard, 0) << "no cooldown starts for the item held back";
}

// The same click has two outcomes, depending on g_nItem8849037Count: below 12 it asks with box
// 37937, at 12 it shows box 31102 instead.
TEST_F(ItemUseSession, TheRegistrationItemAsksUntilTheServerCountsTwelve) {
    fixture::LoadUseKindRows({{8849037, 17, 0}});
    g_MyInfoState.m_aInven[2][6].nItemID = 8849037;
    g_MyInfoState.m_aInven[2][6].sCount = 1;
    fixture::ResetMessageBox();
    RightClick(6);
    EXPECT_TRUE(fixture::MessageBoxShows(37937));
    // The item is remembered while the question is open.
    EXPECT_EQ(g_ItemUseRemembered.nItemID, 8849037);
    // Message 739 (code 1) carries the count the item compares with 12.
    fixture::RecordBodyWriter count(20);
    // The offsets count from the start of the message, so 12 and 16 are the first two integers
    // after the header, and the size of 20 ends right behind them.
    count.Put<int32_t>(12, 1).Put<int32_t>(16, 12);
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(739, count.Bytes()), true));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_nItem8849037Count == 12; }, 3000));
    // Clears the first box, so the checks below see only what the second click shows.
    fixture::ResetMessageBox();
    RightClick(6);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_FALSE(fixture::MessageBoxShows(37937));
}

// Every page of the warehouse comes after the entry with its own items and its time: open, with
// no time limit, so each page's tab shows it.
TEST_F(ItemUseSession, EachWarehousePageComesWithItsItemsAndOpenWithoutATimeLimit) {
    // Waits until the time of all four tabs has arrived; comparing the cells earlier could meet a
    // page that is still on its way.
    ASSERT_TRUE(fixture::PumpMessagesUntil(
        [] {
            for (int t = 0; t < 4; ++t)
                if (g_anStorageTabExpiry[t] != fixture::kSampleStorageNoTimeLimit) return false;
            return true;
        },
        3000));
    for (int t = 0; t < 4; ++t) {
        int held = 0;
        for (int s = 0; s < 40; ++s) {
            EXPECT_EQ(g_MyInfoState.m_aStorage[t][s].nItemID, m_server.Storage(t, s).id) << "page " << t << " cell " << s;
            EXPECT_EQ(g_MyInfoState.m_aStorage[t][s].sCount, m_server.Storage(t, s).count) << "page " << t << " cell " << s;
            // Counts the filled cells, because two empty pages would also match each other cell by
            // cell.
            held += m_server.Storage(t, s).id > 0;
        }
        EXPECT_GT(held, 0) << "page " << t << " holds an item to show";
    }
}

// Moves items between page 1 and the storage by right clicks alone. With the storage open, a click
// in the bag sends 172 and a click in the storage sends 173.
TEST_F(ItemUseSession, StorageTakesAndReturnsItems) {
    CGUIInvenListBox* storage = OpenStorage();
    m_inv->SelectTab(0);
    // Read before the move, since the server's page no longer holds the weapon once it has
    // answered.
    const int32_t weapon = m_server.Page(1, 0).id;
    ASSERT_GT(weapon, 0);
    Mark();
    RightClick(0);
    std::vector<Bytes> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Id(sent[0]), 172);
    // Page 1, cell 0, then storage tab 0, cell 1, each in two bytes, and a count of 1 in four.
    // Cell 1 is the target because cell 0 of that tab is already taken by the item SetUp waited
    // for.
    EXPECT_EQ(Body(sent[0]), Bytes({1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(m_server.AnswerRequests(peer), 1);
    ASSERT_TRUE(fixture::PumpMessagesUntil(
        [weapon] { return g_MyInfoState.m_aStorage[0][1].nItemID == weapon && g_MyInfoState.m_aInven[0][0].nItemID == 0; },
        3000));
    // The answered page keeps every other item of the page the entry sent.
    for (int slot = 1; slot < 72; ++slot)
        EXPECT_EQ(g_MyInfoState.m_aInven[0][slot].nItemID, m_server.Page(1, slot).id) << "page 1 cell " << slot;
    // Makes sure the comparison above had something to compare: a page that was empty apart from
    // the weapon would pass it too.
    int others = 0;
    for (int slot = 1; slot < 72; ++slot) others += m_server.Page(1, slot).id > 0;
    EXPECT_GT(others, 0) << "the first page holds more than the weapon";

    // The stored weapon comes back to the first free cell of page 1.
    Mark();
    // Nothing may be left in hand from the deposit when the storage is clicked.
    g_HeldItem.Reset();
    RightClick(0, storage);
    sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Id(sent[0]), 173);
    // Here the storage place comes first, tab 0 and cell 0, and the target is given as cell and
    // then page, the other way round from the source in request 172.
    EXPECT_EQ(Body(sent[0]), Bytes({0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(m_server.AnswerRequests(peer), 1);
    // Cell 0 of the storage has held 8010012 since the entry, and that is the item arriving in the
    // cell of page 1 that the deposit emptied.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aInven[0][0].nItemID == 8010012; }, 3000));
    for (int slot = 1; slot < 72; ++slot)
        EXPECT_EQ(g_MyInfoState.m_aInven[0][slot].nItemID, m_server.Page(1, slot).id) << "page 1 cell " << slot;
}

// The pet page is the server's too: a pet deposited from it (a counted class: the count
// dialog's OK sends the request) leaves it and comes back with its name and level, not as a
// bare id.
TEST_F(ItemUseSession, APetOfTheFifthPageIsStoredAndComesBackWithItsFields) {
    // The entry's item pages hold page 5; the server's own pages 1, 3 and 4 follow them.
    ASSERT_TRUE(fixture::SendSampleItemPages(peer));
    ASSERT_TRUE(m_server.SendPages(peer));
    // Looks for the first pet on page 5 by its id range, so the test does not depend on where the
    // sample puts it. The ASSERT below stops the test if there is none, since -1 must not be used
    // as an index.
    int cell = -1;
    for (int s = 0; s < 72 && cell < 0; ++s)
        if (const int32_t id = m_server.Page(5, s).id; id >= 9210000 && id <= 9299998) cell = s;
    ASSERT_GE(cell, 0) << "a pet on page 5";
    const int32_t pet = m_server.Page(5, cell).id;
    // Waits for items of page 5 and of page 1, so that pages of both sendings have reached the
    // client before the copy is taken.
    ASSERT_TRUE(fixture::PumpMessagesUntil(
        [cell, pet] { return g_MyInfoState.m_aInven[4][cell].nItemID == pet && g_MyInfoState.m_aInven[0][0].nItemID > 0; }, 3000));
    // A copy and not a reference: the cell is emptied by the deposit, and the fields are compared
    // after the return.
    const _ITEM_INFO before = g_MyInfoState.m_aInven[4][cell];
    ASSERT_NE(before.abyState6[0], 0) << "the pet has its name";
    Mark();
    // Sends the request directly, in place of the dialog's OK. Each triple is offset, width and
    // value: page 5 and the cell, storage tab 0 and cell 1, then a count of 1 in four bytes.
    ASSERT_TRUE(SendFieldRequest(172, {{12, 2, 5}, {14, 2, cell}, {16, 2, 0}, {18, 2, 1}, {20, 4, 1}}));
    ASSERT_EQ(Sent(1).size(), 1u);
    EXPECT_EQ(m_server.AnswerRequests(peer), 1);
    ASSERT_TRUE(fixture::PumpMessagesUntil(
        [cell, pet] { return g_MyInfoState.m_aStorage[0][1].nItemID == pet && g_MyInfoState.m_aInven[4][cell].nItemID == 0; },
        3000));
    EXPECT_EQ(m_server.Page(5, cell).id, 0);

    // Back to the first free cell of page 5, whole.
    int back = 0;
    while (m_server.Page(5, back).id > 0) ++back;
    Mark();
    // Takes the pet from tab 0, cell 1 to cell back of page 5. The search for that cell ends at
    // the latest at the pet's old place, which the deposit has freed.
    ASSERT_TRUE(SendFieldRequest(173, {{12, 2, 0}, {14, 2, 1}, {16, 2, back}, {18, 2, 5}, {20, 4, 1}}));
    ASSERT_EQ(Sent(1).size(), 1u);
    EXPECT_EQ(m_server.AnswerRequests(peer), 1);
    ASSERT_TRUE(fixture::PumpMessagesUntil(
        [back, pet] { return g_MyInfoState.m_aInven[4][back].nItemID == pet && g_MyInfoState.m_aStorage[0][1].nItemID == 0; },
        3000));
    const _ITEM_INFO& after = g_MyInfoState.m_aInven[4][back];
    EXPECT_EQ(std::memcmp(after.abyState6, before.abyState6, sizeof before.abyState6), 0) << "its name";
    // The fields both messages' readings fill (the page message's second pass fills more).
    EXPECT_EQ(after.byState7, before.byState7) << "its level";
    // A level of 0 on both sides would make the comparison above meaningless.
    EXPECT_NE(before.byState7, 0);
    EXPECT_EQ(std::memcmp(after.anState8, before.anState8, sizeof before.anState8), 0) << "its values";
}

// A count below the stack's moves that many and leaves the rest; one above what is there, or
// below 1, is refused and changes nothing.
TEST_F(ItemUseSession, PartOfAStackGoesIntoTheStorageAndBack) {
    // The steps below count from 20, so another sample stack would make their numbers wrong.
    ASSERT_EQ(g_MyInfoState.m_aInven[2][0].nItemID, 8820001);
    ASSERT_EQ(g_MyInfoState.m_aInven[2][0].sCount, 20);
    // bag and stored are the counts after the step, not the change it makes.
    struct Step {
        const char* name;
        uint16_t request;
        int32_t count;
        bool answered;
        int16_t bag, stored;  // the counts after it
    };
    // The steps build on each other and cannot be reordered: 20 - 5 leaves 15 and 5 stored, 2 back
    // make 17 and 3, asking for 4 of those 3 is refused, and the last 3 restore the 20.
    const Step steps[] = {
        {"five put in", 172, 5, true, 15, 5},
        {"nothing put in", 172, 0, false, 15, 5},
        {"two taken out onto their stack", 173, 2, true, 17, 3},
        {"more taken out than is stored", 173, 4, false, 17, 3},
        {"the rest taken out", 173, 3, true, 20, 0},
    };
    for (const Step& st : steps) {
        Mark();
        // The two requests order their places differently: 172 gives page, cell, tab, cell and 173
        // gives tab, cell, cell, page.
        if (st.request == 172)
            ASSERT_TRUE(SendFieldRequest(172, {{12, 2, 3}, {14, 2, 0}, {16, 2, 0}, {18, 2, 1}, {20, 4, st.count}}));
        else
            ASSERT_TRUE(SendFieldRequest(173, {{12, 2, 0}, {14, 2, 1}, {16, 2, 0}, {18, 2, 3}, {20, 4, st.count}}));
        ASSERT_EQ(Sent(1).size(), 1u) << st.name;
        // A refused request still arrives, so Sent(1) holds for each step; it is the number of
        // answers that drops to 0.
        ASSERT_EQ(m_server.AnswerRequests(peer), st.answered ? 1 : 0) << st.name;
        EXPECT_EQ(m_server.Page(3, 0).count, st.bag) << st.name;
        EXPECT_EQ(m_server.Storage(0, 1).count, st.stored) << st.name;
        EXPECT_EQ(m_server.Storage(0, 1).id, st.stored > 0 ? 8820001 : 0) << st.name;
        // Without an answer there is no message to wait for, so a refused step is checked on the
        // server's side alone.
        if (st.answered)
            ASSERT_TRUE(fixture::PumpMessagesUntil(
                [&st] {
                    return g_MyInfoState.m_aInven[2][0].sCount == st.bag &&
                           g_MyInfoState.m_aStorage[0][1].sCount == (st.stored > 0 ? st.stored : 0);
                },
                3000))
                << st.name;
    }
}

// One use goes two ways: request 111 to the field server and a condition record to the other
// player over UDP.
TEST_F(ItemUseSession, TheFireworkConditionReachesThePeerAfterItsUse) {
    constexpr int kId = 1234;
    g_nMyPlayerIndex = kId;
    fixture::UdpPeerMap peers(1, 10, 1, 1);
    // The hooks are global. The saved copy is put back before the first check that could end the
    // test after the click.
    const UdpGameHooks savedHooks = g_UdpGame;
    g_UdpGame.myPlayer = [](int* state) {
        if (state) *state = 0;
        return true;
    };
    ASSERT_TRUE(fixture::OpenUdpSession(kId, 1, 1, peers));
    g_MyInfoState.m_aInven[2][7].nItemID = 8890215;
    g_MyInfoState.m_aInven[2][7].sCount = 3;
    unsigned seed = 1;
    // Looks for a seed whose first rand() is divisible by 5. It is searched for because the
    // numbers a seed gives differ between C libraries.
    for (;; ++seed) {
        std::srand(seed);
        if (std::rand() % 5 == 0) break;
    }
    // The search has used up the first number, so the same seed is set again; the item's code then
    // draws that number first.
    std::srand(seed);
    Mark();
    RightClick(7);
    const auto atPeer = peers.Peer(0).All(200);
    // The session is closed, the hooks are restored and the player index is reset before the
    // checks, so a failing ASSERT leaves none of them behind for the next test.
    fixture::CloseUdpSession();
    g_UdpGame = savedHooks;
    g_nMyPlayerIndex = -1;
    const std::vector<Bytes> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Id(sent[0]), 111);
    ASSERT_EQ(atPeer.size(), 1u);
    ASSERT_EQ(atPeer[0].size(), 36u);
    EXPECT_EQ(atPeer[0][2] | (atPeer[0][3] << 8), 727);
    // The record carries the player's index at offset 12, a condition byte of 11 at 16 and the
    // duration of 200 at 20. Both integers are copied out because the byte buffer promises no
    // alignment for them.
    int32_t who = 0, duration = 0;
    std::memcpy(&who, atPeer[0].data() + 12, 4);
    std::memcpy(&duration, atPeer[0].data() + 20, 4);
    EXPECT_EQ(who, kId);
    EXPECT_EQ(atPeer[0][16], 11);
    EXPECT_EQ(duration, 200);
}

}  // namespace
