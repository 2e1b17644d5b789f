// The inventory grid against the loopback field server: the moves it sends arrive byte for byte
// through the real framing and cipher, the server answers with the page, and the next frame
// draws the item in its new cell.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "net/CFieldServer.h"
#include "platform/GfxDevice.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/ItemTraitRecords.h"
#include "support/ItemPageMessages.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/SampleInventory.h"
#include "support/SolidSprite.h"
#include "support/WeaponAccTableFile.h"
#include "ui/InvenGridState.h"
#include "ui/QuickSlotEntry.h"

namespace {

using Bytes = std::vector<uint8_t>;
// Pure green keeps its full value in a 16-bit pixel and cannot be confused with the black the
// frame is cleared to.
constexpr uint32_t kIcon = 0x00FF00;

// Fixture that joins the grid to a running session and a drawing device. A press makes the client
// send, the peer records the request, and a reply changes g_MyInfoState only when messages are
// pumped; Frame and Drawn then show what the player would see.
class InvenGridSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_HeldItem.Reset();
        g_HeldSelection.Reset();
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        m_device = std::make_unique<jD3DDevice>();
        // A failure here ends SetUp and keeps the test body from running, while TearDown still
        // does its work.
        ASSERT_TRUE(m_device->Create(nullptr, 640, 480, true));
        m_device->SetScreenTransform(640, 480);
        g_pD3DDevice = m_device.get();
        m_icon = fixture::MakeSolidSprite({{20, 20, kIcon}});
        // The icon table holds plain pointers and m_icon owns the sprite, so TearDown empties the
        // table while the sprite is still alive.
        g_mapItemIcon[8010001].pSprite = m_icon.get();
        g_mapItemIcon[8810001].pSprite = m_icon.get();
        m_inv = std::make_unique<fixture::ScopedInventoryWindow>(11000, 100, 50);
        m_inv->SelectTab(0);
        // The session starts last, when the state and the window are ready. It may send requests
        // of its own, which is why the tests call Mark before they press.
        Start();
    }
    void TearDown() override {
        m_inv.reset();
        g_mapItemIcon.clear();
        // The global pointer is cleared before the device is destroyed, so it never refers to a
        // dead one.
        g_pD3DDevice = nullptr;
        m_device.reset();
        g_HeldItem.Reset();
        g_HeldSelection.Reset();
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    CGUIInvenListBox* Grid() const { return m_inv->Grid(); }
    // Left edge of the cell, not its centre; callers add 18. Cell 20 is column 2 of row 3, so it
    // begins at left + 74, top + 111.
    int X(int i) const { return Grid()->m_rcBoundingBox.left + (i % 6) * 37; }
    int Y(int i) const { return Grid()->m_rcBoundingBox.top + (i / 6) * 37; }
    // Calls the grid directly with 513, WM_LBUTTONDOWN, so the press is handled before this
    // returns and no message pump is needed.
    void PressCell(int i) { Grid()->HandleMouse(513, X(i) + 18, Y(i) + 18, 0, 0); }
    // Clears the whole target and draws the grid alone, so nothing from the previous frame can
    // pass for an icon.
    void Frame() {
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        Grid()->Render();
        m_device->EndScene();
    }
    bool Drawn(int i) const {
        const plat::gfx::Surface& s = *m_device->GetDevice()->BackBuffer();
        uint16_t v;
        // Two bytes per pixel, hence the doubled column. The value is copied out rather than read
        // through a cast pointer, which avoids any alignment or aliasing trouble.
        std::memcpy(&v, s.Row(Y(i) + 18) + 2 * (X(i) + 18), 2);
        return v == fixture::Rgb565(kIcon);
    }
    // The requests after the connection start, each as the client built it.
    std::vector<Bytes> Sent(size_t n) {
        // Waits up to three seconds for n requests after the mark, then returns all that have
        // arrived, so a surplus shows in the size. After a timeout the list may be shorter, so
        // callers check the size before they index it.
        EXPECT_TRUE(peer.WaitRequests(m_before + n, 3000));
        std::vector<Bytes> out;
        const auto all = peer.Requests();
        for (size_t i = m_before; i < all.size(); ++i) out.push_back(all[i].packet);
        return out;
    }
    void Mark() { m_before = peer.Requests().size(); }
    // Bytes 8 to 11 hold the sequence number, which depends on what the session sent earlier, so
    // it is zeroed before comparing. A packet under 12 bytes is returned as it is, because the
    // write would run past its end.
    static Bytes WithoutSeq(Bytes b) {
        if (b.size() >= 12) std::memset(b.data() + 8, 0, 4);
        return b;
    }
    static Bytes Move(int srcPage, int srcSlot, int dstPage, int dstSlot) {
        return {0x05, 0x01, 0x6C, 0x00, 0x14, 0x00, 0x85, 0x01, 0, 0, 0, 0,
                uint8_t(srcPage), uint8_t(srcSlot), uint8_t(dstPage), uint8_t(dstSlot), 0, 0, 0, 0};
    }

    std::unique_ptr<jD3DDevice> m_device;
    std::unique_ptr<jSprite> m_icon;
    std::unique_ptr<fixture::ScopedInventoryWindow> m_inv;
    size_t m_before = 0;
};

TEST_F(InvenGridSession, AMoveReachesTheServerAndItsPageAnswerIsDrawn) {
    // m_aInven[0] is page 1 in the packets, so cell 7 here is source (1, 7) in the move.
    g_MyInfoState.m_aInven[0][7].nItemID = 8010001;
    g_MyInfoState.m_aInven[0][7].sCount = 1;
    Frame();
    EXPECT_TRUE(Drawn(7));
    Mark();
    PressCell(7);
    PressCell(12);
    const std::vector<Bytes> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(WithoutSeq(sent[0]), Move(1, 7, 1, 12));
    // The client changes no page itself: the cell stays until the server's page arrives.
    Frame();
    EXPECT_TRUE(Drawn(7));
    fixture::RecordBodyWriter page = fixture::ItemPageMessage(102);
    // Item ids take four bytes each from offset 12 and counts two bytes each from 1092. For cell
    // 12 that is 12 + 48 = 60 and 1092 + 24 = 1116.
    page.Put<int32_t>(12 + 4 * 12, 8010001).Put<int16_t>(1092 + 2 * 12, 1);
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(102, page.Bytes()), true));
    // The answer comes over the connection, so messages must be pumped until the new cell is
    // filled; drawing at once could still show the old page.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aInven[0][12].nItemID == 8010001; }, 3000));
    Frame();
    EXPECT_FALSE(Drawn(7));
    EXPECT_TRUE(Drawn(12));
}

// The worn weapon dropped on a weapon of the first page trades places with it only when the
// accessory worn in slot 20 serves the new weapon's class; a refusal keeps the weapon held.
TEST_F(InvenGridSession, TheWornWeaponSwapsOnlyForAWeaponTheWornAccessoryServes) {
    // The worn weapon and 8010003 are class 3, 8010002 is class 4, and the accessory below serves
    // class 3 only. Cell 4 must therefore be refused and cell 5 accepted.
    fixture::LoadWeaponClassRecords({{8010001, 3}, {8010002, 4}, {8010003, 3}});
    fixture::LoadWeaponAccRows({{7410001, {3}}});
    g_MyInfoState.m_aEquip[0].nItemID = 8010001;
    g_MyInfoState.m_aEquip[20].nItemID = 7410001;
    for (const auto& [cell, id] : {std::pair{4, 8010002}, std::pair{5, 8010003}}) {
        g_MyInfoState.m_aInven[0][cell].nItemID = id;
        g_MyInfoState.m_aInven[0][cell].sCount = 1;
    }
    Mark();
    g_HeldItem.Set(8010001, 0, 0);
    PressCell(4);
    EXPECT_EQ(g_HeldItem.nItemID, 8010001) << "a class the accessory does not serve";
    // The weapon is still in hand after the refusal, so this press is a second drop and not a new
    // pick-up. A request from the first drop would have come ahead of this one and failed the
    // comparison.
    PressCell(5);
    const std::vector<Bytes> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(WithoutSeq(sent[0]), Move(0, 0, 1, 5));
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    // TearDown does not touch these two tables, so the test empties them itself.
    fixture::ClearWeaponAccRows();
    fixture::ClearItemData();
}

TEST_F(InvenGridSession, QuickSlotEntriesAndAStallItemGoOutByteForByte) {
    m_inv->SelectTab(2);
    g_MyInfoState.m_aInven[2][4].nItemID = 8810001;
    g_MyInfoState.m_aInven[2][4].sCount = 3;
    // Follows page 3, slot 4. Moving that item to cell 10 must send row 1, column 2 with slot 10
    // first, and only then the move itself.
    g_QuickSlots[1][2] = {8810001, 3, 4};
    Mark();
    PressCell(4);
    PressCell(10);
    std::vector<Bytes> sent = Sent(2);
    ASSERT_EQ(sent.size(), 2u);
    const Bytes entry = {0x05, 0x01, 0xA8, 0x00, 0x1C, 0x00, 0xC9, 0x01, 0, 0, 0, 0, 1, 0, 2, 0,
                         0x11, 0x6E, 0x86, 0x00, 3, 0, 10, 0, 0, 0, 0, 0};
    EXPECT_EQ(WithoutSeq(sent[0]), entry);
    EXPECT_EQ(WithoutSeq(sent[1]), Move(3, 4, 3, 10));

    // A stall item dropped onto a cell: the take request with the stall index, page and cell.
    Mark();
    // An item taken from a stall is held in g_HeldSelection, apart from g_HeldItem, and the press
    // on cell 20 turns it into a take request instead of a move. A new mark keeps the two earlier
    // requests out of the count.
    g_HeldSelection.Set(8810001, 3, 5);
    PressCell(20);
    sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes take = {0x05, 0x01, 0xA6, 0x01, 0x14, 0x00, 0xBF, 0x02, 0, 0, 0, 0, 5, 0, 3, 0, 20, 0, 0, 0};
    EXPECT_EQ(WithoutSeq(sent[0]), take);
    EXPECT_EQ(g_HeldSelection.nItemID, -1);
}

TEST_F(InvenGridSession, TheSampleServerAnswersAPotionMoveWithItsPage) {
    fixture::SampleInventoryServer server;
    // SetUp gives icons to two other items only; without this entry the potion would have no
    // picture for Drawn to find.
    g_mapItemIcon[8820001].pSprite = m_icon.get();
    m_inv->SelectTab(2);
    g_MyInfoState.m_aInven[2][0].nItemID = 8820001;
    g_MyInfoState.m_aInven[2][0].sCount = 20;
    Mark();
    PressCell(0);
    PressCell(5);
    // Waits until the move has reached the peer, because the sample server can only answer a
    // request that has arrived.
    ASSERT_EQ(Sent(1).size(), 1u);
    EXPECT_EQ(server.AnswerMoves(peer), 1);
    EXPECT_EQ(server.AnswerMoves(peer), 0) << "each move is answered once";
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aInven[2][5].nItemID == 8820001; }, 3000));
    EXPECT_EQ(g_MyInfoState.m_aInven[2][5].sCount, 20);
    // The test never put this item in cell 1, so finding it shows that the page came from the
    // server's own stock and replaced the local one.
    EXPECT_EQ(g_MyInfoState.m_aInven[2][1].nItemID, 8810001);
    EXPECT_EQ(g_MyInfoState.m_aInven[2][0].nItemID, 0);
    Frame();
    EXPECT_TRUE(Drawn(5));
    EXPECT_FALSE(Drawn(0));
}

}  // namespace
