// The quick-slot bars and the parcel list against the loopback field server: the bar layout
// comes in as message 169, and every change a click makes arrives byte for byte through the
// real framing and cipher as request 168 (the parcel take as 721).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "net/PacketRecords.h"
#include "gui/CGUIStatic.h"
#include "media/input/CKeyConfig.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStageMouse.h"
#include "support/FieldSessionTest.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/QuickSlotLayoutWriter.h"
#include "support/SampleQuickSlotServer.h"
#include "tables/StringTbl.h"
#include "ui/GuiGameRules.h"
#include "ui/InterfaceHelpers.h"
#include "ui/InvenGridState.h"
#include "ui/QuickSlotEntry.h"
#include "ui/SlotMouse.h"
#include "ui/ParcelList.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A parcel of the list as message 720 leaves it.
void PutParcel(int n, int32_t itemId) {
    // The packet holds raw bytes, so the id is copied in rather than written through a cast
    // pointer. Entry n starts kParcelEntryBytes * n past kParcelListOffset, and just the four id
    // bytes at its front are touched.
    std::memcpy(g_MyInfoState.m_Pkt720.Data() + kParcelListOffset + kParcelEntryBytes * n, &itemId, sizeof itemId);
}

// Puts the global state these tests share back to its empty values. It runs in SetUp and again in
// TearDown, because hand, bars and parcel selection are globals and would otherwise carry over
// from one test into the next.
void ResetQuickSlotState() {
    for (auto& row : g_QuickSlots)
        for (QuickSlotEntry& e : row) e.Reset();
    g_HeldQuickSlot.Reset();
    g_QuickSlotFrom.Reset();
    g_HeldItem.Reset();
    g_HeldSelection.Reset();
    g_SlotMouse.Reset();
    // -1 means no parcel is selected; 0 would be the first entry of the list.
    g_nDialog15302Selected = -1;
    g_MyInfoState.m_Pkt720.Init();
    for (uint8_t& on : g_KeyConfig.m_abSlotKeyFlag) on = true;
}

// Session with a loaded player and two skills on the first bar. A test calls Mark, sends mouse
// messages to slots by id, then reads the requests that reached the peer since the mark. Slot ids
// map to bar places six to a row: 19001 is 0/0, 19007 is 1/0 and 19013 is 2/0, while 18409 is row
// 3, column 2.
class QuickSlotSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        RegisterGuiGameHooks();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        ResetQuickSlotState();
        g_pMyPlayer = nullptr;
        Start();
        // Two skills on the first bar, as the server lays it out.
        ASSERT_TRUE(peer.SendMessage(fixture::QuickSlotLayoutPacket({{0, 0, 1002, 1, 0}, {0, 1, 1003, 1, 1}}), true));
        // The message is applied while messages are pumped, so the wait ends when the second of
        // the two entries shows up. Without it a test could click on a bar that is still empty.
        ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_QuickSlots[0][1].nID == 1003; }, 3000));
    }
    void TearDown() override {
        // Some tests point this at a jObject_MyPlayer on their own stack, which is gone by the
        // time TearDown runs, so the pointer is dropped before anything else is reset.
        g_pMyPlayer = nullptr;
        ResetQuickSlotState();
        for (uint8_t& on : g_KeyConfig.m_abSlotKeyFlag) on = 1;
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // Each message goes to a new slot object that has nothing but its id set, so whatever links a
    // pick-up to the later drop has to live in the globals, not in the control.
    static bool Mouse(int id, uint32_t msg) {
        CGUISlot slot;
        slot.m_nID = id;
        return slot.HandleMouse(msg, 0, 0, 0, 0);
    }
    static void Click(int id) { EXPECT_FALSE(Mouse(id, 513)) << id; }
    // Remembers how many requests the peer already has, those of the session start included. It
    // must come before the click whose request is to be counted.
    void Mark() { m_before = peer.Requests().size(); }
    // Waits until n requests have arrived since Mark, but returns all that are there by then, not
    // just n. A size check in the test therefore also notices a surplus request that has already
    // come in.
    std::vector<Bytes> Sent(size_t n) {
        EXPECT_TRUE(peer.WaitRequests(m_before + n, 3000));
        std::vector<Bytes> out;
        const auto all = peer.Requests();
        for (size_t i = m_before; i < all.size(); ++i) out.push_back(all[i].packet);
        return out;
    }
    static Bytes WithoutSeq(Bytes b) {
        // Bytes 8 to 11 of the 12-byte header hold the sequence, which depends on what was sent
        // earlier. Zeroing them lets a packet be compared with the one Set builds.
        if (b.size() >= 12) std::memset(b.data() + 8, 0, 4);
        return b;
    }
    // Request 168 as the server must read it, sequence left 0.
    static Bytes Set(int16_t row, int16_t column, int32_t id, int16_t page, int16_t index, uint8_t flag = 0) {
        // The header is little-endian: A8 00 is 168 and 1C 00 is the total length of 28. That is
        // 12 header bytes, 12 bytes of fields, the flag and 3 bytes of padding, so a change to the
        // fields must change the length too.
        Bytes b = {0x05, 0x01, 0xA8, 0x00, 0x1C, 0x00, 0xC9, 0x01, 0, 0, 0, 0};
        auto put = [&b](const void* p, size_t n) {
            const auto* c = static_cast<const uint8_t*>(p);
            b.insert(b.end(), c, c + n);
        };
        put(&row, 2), put(&column, 2), put(&id, 4), put(&page, 2), put(&index, 2);
        b.push_back(flag);
        b.insert(b.end(), 3, 0);
        return b;
    }
    std::vector<Bytes> SentSets(size_t n) {
        std::vector<Bytes> out;
        for (Bytes& b : Sent(n)) out.push_back(WithoutSeq(b));
        return out;
    }

    size_t m_before = 0;
};

// The pick-up empties 0/0 and remembers it as the source. The drop on 0/1 first writes the
// displaced 1003 into that source and then 1002 into the target, which makes three requests in a
// fixed order.
TEST_F(QuickSlotSession, MovingASkillOntoAnotherSwapsTheTwo) {
    Mark();
    Click(19001);
    EXPECT_EQ(g_HeldQuickSlot.nID, 1002);
    EXPECT_EQ(g_QuickSlotFrom.nPage, 0);
    EXPECT_EQ(g_QuickSlotFrom.nIndex, 0);
    EXPECT_EQ(g_QuickSlots[0][0].nID, -1) << "taken off at once";
    Click(19002);
    const std::vector<Bytes> sent = SentSets(3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], Set(0, 0, -1, -1, -1));
    EXPECT_EQ(sent[1], Set(0, 0, 1003, 1, 1));
    EXPECT_EQ(sent[2], Set(0, 1, 1002, 1, 0));
    EXPECT_EQ(g_QuickSlots[0][0].nID, 1003);
    EXPECT_EQ(g_QuickSlots[0][1].nID, 1002);
    EXPECT_EQ(g_HeldQuickSlot.nID, -1);
    EXPECT_EQ(g_QuickSlotFrom.nPage, -1);
}

TEST_F(QuickSlotSession, TheFlagByteIsTheRidingPlayers) {
    jObject_MyPlayer me;
    // The other tests leave m_bRiding alone or have no player object at all, and expect 0 in this
    // byte.
    me.m_bRiding = true;
    g_pMyPlayer = &me;
    Mark();
    Click(19001);
    const std::vector<Bytes> sent = SentSets(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Set(0, 0, -1, -1, -1, 1));
}

TEST_F(QuickSlotSession, AHeldItemReplacesTheEntryWithoutAPosition) {
    // The item is put into the hand directly, so no bar place is remembered as its source. The
    // displaced 1003 then has nowhere to return to, and the drop sends one request instead of the
    // two that a swap needs.
    g_HeldItem.Set(8820001, 3, 4);
    Mark();
    Click(19002);
    const std::vector<Bytes> sent = SentSets(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Set(0, 1, 8820001, 3, 4));
    EXPECT_EQ(g_QuickSlots[0][1].nID, 8820001);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_EQ(g_HeldQuickSlot.nID, -1) << "the old skill goes nowhere";
}

// All four clicks empty their slot and report it, whatever happens to the item. What differs is
// whether it reaches the hand, and the source is remembered only when it does.
TEST_F(QuickSlotSession, ItemsTakenOffGoToTheHandOrNowhere) {
    g_QuickSlots[1][0] = {8846745, 3, 5};
    g_QuickSlots[1][1] = {8846744, 3, 6};
    g_QuickSlots[1][2] = {8900001, 3, 7};  // no bar item
    Mark();
    Click(19007);
    EXPECT_EQ(g_HeldItem.nItemID, -1) << "8846745 leaves the bar only";
    Click(19008);
    EXPECT_EQ(g_HeldItem.nItemID, 8846744);
    EXPECT_EQ(g_HeldItem.nPage, 3);
    EXPECT_EQ(g_HeldItem.nSlot, 6);
    EXPECT_EQ(g_QuickSlotFrom.nPage, 1);
    EXPECT_EQ(g_QuickSlotFrom.nIndex, 1);
    // With an item still in the hand the next click would be a drop, so the hand and the
    // remembered source are cleared to make it a pick-up again.
    g_HeldItem.Reset();
    g_QuickSlotFrom.Reset();
    Click(19009);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    // A bar item whose place does not fit the hand's bytes leaves the bar but is not taken.
    g_QuickSlots[1][3] = {1100005, 300, 2};
    Click(19010);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_EQ(g_QuickSlotFrom.nPage, -1);
    const std::vector<Bytes> sent = SentSets(4);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], Set(1, 0, -1, -1, -1));
    EXPECT_EQ(sent[1], Set(1, 1, -1, -1, -1));
    EXPECT_EQ(sent[2], Set(1, 2, -1, -1, -1));
    EXPECT_EQ(sent[3], Set(1, 3, -1, -1, -1));
    EXPECT_EQ(g_QuickSlots[1][2].nID, -1);
}

// The hand holds an item here and the target a skill, yet the swap runs as it does between two
// skills: 1002 goes back to 2/0 with its own page and index, then the item is written to 0/0.
TEST_F(QuickSlotSession, AnItemMovedAlongTheBarSwapsWithTheTarget) {
    g_QuickSlots[2][0] = {8820001, 3, 0};
    Mark();
    Click(19013);
    EXPECT_EQ(g_HeldItem.nItemID, 8820001);
    Click(19001);
    const std::vector<Bytes> sent = SentSets(3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], Set(2, 0, -1, -1, -1));
    EXPECT_EQ(sent[1], Set(2, 0, 1002, 1, 0));
    EXPECT_EQ(sent[2], Set(0, 0, 8820001, 3, 0));
    EXPECT_EQ(g_QuickSlots[2][0].nID, 1002);
}

TEST_F(QuickSlotSession, ALockedPlayerOrADisabledSlotChangesNothing) {
    jObject_MyPlayer me;
    me.m_nActionHold = 1;
    g_pMyPlayer = &me;
    // The skill is placed in the hand without a source, so the accepted drop at the end sends a
    // single request.
    g_HeldQuickSlot = {1005, 1, 4};
    g_HeldSelection.Set(7, 1, 1);
    Mark();
    Click(19001);
    Click(19003);
    EXPECT_EQ(g_HeldQuickSlot.nID, 1005);
    EXPECT_EQ(g_HeldSelection.nItemID, 7) << "not even the held states change";
    EXPECT_EQ(g_QuickSlots[0][0].nID, 1002);
    me.m_nActionHold = 0;
    // The flag index counts from the first slot: 19003 is 19001 + 2, so flag 2 turns off that slot
    // and leaves 19004 usable.
    g_KeyConfig.m_abSlotKeyFlag[2] = false;
    Click(19003);
    EXPECT_EQ(g_HeldQuickSlot.nID, 1005);
    // The first request the server sees is the drop after both refusals.
    Click(19004);
    const std::vector<Bytes> sent = SentSets(1);
    // Had a refused click sent anything, it would stand at sent[0] ahead of the drop on 0/3, so
    // the first element is what proves the refusals silent.
    ASSERT_GE(sent.size(), 1u);
    EXPECT_EQ(sent[0], Set(0, 3, 1005, 1, 4));
    EXPECT_EQ(g_HeldSelection.nItemID, -1);
}

// A refusal takes one of two forms: the item stays in the hand, or the hand is emptied. In both
// the entry on the bar stays as it was and nothing is sent.
TEST_F(QuickSlotSession, RefusedHeldItems) {
    struct Case {
        int slot;
        int32_t item;
        uint8_t page;
        bool keptInHand;
    };
    const Case cases[] = {
        {19001, 7810001, 5, true},   // pet goods: not on the three bars
        {19001, 8856500, 3, true},   {19001, 8890183, 3, true},
        {19001, 1100001, 1, false},  // dropped from the hand
        {19001, 8892000, 3, false},  {19001, 8820001, 6, false},  // a storage page
        {18409, 8820001, 3, true},   // the pet window's slot takes no consumable
        {18409, 7830031, 5, true},
    };
    Mark();
    for (const Case& c : cases) {
        // Set anew for each case, since some refusals empty the hand and the next click would then
        // pick up from the bar.
        g_HeldItem.Set(c.item, c.page, 2);
        Click(c.slot);
        EXPECT_EQ(g_HeldItem.nItemID, c.keptInHand ? c.item : -1) << c.item;
        EXPECT_EQ(g_QuickSlots[0][0].nID, 1002) << c.item;
    }
    // The pet slot takes a pet item; the first request is that one.
    g_HeldItem.Set(7810001, 5, 9);
    Click(18409);
    const std::vector<Bytes> sent = SentSets(1);
    ASSERT_GE(sent.size(), 1u);
    EXPECT_EQ(sent[0], Set(3, 2, 7810001, 5, 9));
}

TEST_F(QuickSlotSession, TheSampleServerKeepsWhatTheBarsReport) {
    fixture::SampleQuickSlotServer server({{0, 0, 1002, 1, 0}, {0, 2, 8820001, 3, 0}});
    // The layout entry names page 3, index 0. Pages count from 1 and the array from 0, so that
    // cell is m_aInven[2][0].
    g_MyInfoState.m_aInven[2][0].nItemID = 8820001;
    g_MyInfoState.m_aInven[2][0].sCount = 20;
    ASSERT_TRUE(peer.SendMessage(server.LayoutPacket(), true));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_QuickSlots[0][2].nID == 8820001; }, 3000));
    EXPECT_EQ(g_QuickSlots[0][1].nID, -1) << "the server's layout replaced the fixture's";
    // The potion moves from the third slot to the sixth: taken off, the empty target's entry
    // back to where it came from, the potion in its new place.
    Mark();
    Click(19003);
    Click(19006);
    // Besides the count, this waits until all three requests have arrived, so Serve finds them
    // together.
    ASSERT_EQ(Sent(3).size(), 3u);
    const std::vector<std::string> lines = server.Serve(peer);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "quick slot 0/2 emptied");
    EXPECT_EQ(lines[1], "quick slot 0/2 emptied");
    EXPECT_EQ(lines[2], "quick slot 0/5 holds 8820001 (page 3, index 0)");
    EXPECT_TRUE(server.Serve(peer).empty()) << "each request is taken once";
    EXPECT_EQ(server.At(0, 5).id, 8820001);
    EXPECT_EQ(server.At(0, 2).id, -1);
    EXPECT_EQ(server.At(0, 0).id, 1002);
}

// A received parcel taken by the right button: request 721 with its index, or a red notice
// while its inventory tab is full.
TEST_F(QuickSlotSession, AParcelIsTakenWhenItsTabHasRoom) {
    // Parcel ids count from 15313, so entry 2 is slot 15315. Its item belongs to page 3, and each
    // cell of that tab is filled below to leave no room.
    PutParcel(2, 8820001);
    for (_ITEM_INFO& item : g_MyInfoState.m_aInven[2]) item.nItemID = 8820002;
    g_SystemMsg = CSystemMsg();
    Mark();
    // The move message comes first because the press works on the entry the mouse was last
    // reported over.
    EXPECT_FALSE(Mouse(15315, 512));
    Click(15315);
    EXPECT_EQ(g_nDialog15302Selected, 2);
    EXPECT_FALSE(Mouse(15315, 516));
    EXPECT_EQ(g_nDialog15302Selected, 2) << "the selection stays";
    // The newest notice sits in the last line of the message arrays, at kLines - 1.
    EXPECT_EQ(std::u16string(g_SystemMsg.m_aszText[CSystemMsg::kLines - 1]), GetStringText(1015561));
    EXPECT_EQ(g_SystemMsg.m_anRed[CSystemMsg::kLines - 1], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[CSystemMsg::kLines - 1], 50);
    EXPECT_EQ(g_SystemMsg.m_anLife[CSystemMsg::kLines - 1], 1000);
    // An inventory cell counts as free with id 0, unlike the hand and the bars, where -1 means
    // empty.
    g_MyInfoState.m_aInven[2][0].nItemID = 0;
    Mouse(15315, 516);
    const std::vector<Bytes> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    // D1 02 is 721 and 10 00 the length of 16, the header plus a four-byte index of 2. This packet
    // does not pass through WithoutSeq, so its sequence bytes must really arrive as zero.
    EXPECT_EQ(sent[0], Bytes({0x05, 0x01, 0xD1, 0x02, 0x10, 0x00, 0xE6, 0x03, 0, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(g_nDialog15302Selected, -1);
}

TEST_F(QuickSlotSession, TheSpecialParcelNeedsNoRoomAndOnlyTheHoveredSelectionIsTaken) {
    PutParcel(0, 9800006);
    PutParcel(5, 8820001);
    Mouse(15318, 512);
    Click(15318);
    EXPECT_EQ(g_nDialog15302Selected, 5);
    // The mouse went on to another entry: the selected one is not taken.
    Mouse(15313, 512);
    // Set before the right press that must do nothing. If that press took entry 5 after all, its
    // request would be counted below and break both the size and the index check.
    Mark();
    Mouse(15313, 516);
    EXPECT_EQ(g_nDialog15302Selected, 5);
    // An empty entry under the mouse clears the selection.
    Mouse(15320, 512);
    Click(15320);
    EXPECT_EQ(g_nDialog15302Selected, -1);
    Mouse(15313, 512);
    Click(15313);
    Mouse(15313, 516);
    const std::vector<Bytes> sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Bytes({0x05, 0x01, 0xD1, 0x02, 0x10, 0x00, 0xE6, 0x03, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
