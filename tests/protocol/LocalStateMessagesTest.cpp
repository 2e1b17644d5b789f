// The field messages that write the local player state, end to end: a loopback field server
// sends each through the real sockets, framing and server wrapper, and the client's table
// decodes it and its handler changes exactly its own fields of the state.
#include <gtest/gtest.h>

#include <memory>

#include <cstring>
#include <functional>
#include <vector>

#include "core/ItemRef.h"
#include "core/AccountGrade.h"
#include "core/AccountId.h"
#include "core/Edition.h"
#include "core/LaunchArgs.h"
#include "game/MyInfoState.h"
#include "gui/ControlState.h"
#include "net/CFieldServer.h"
#include "net/CPacketCipher.h"
#include "net/CUdpClient.h"
#include "net/PacketSeq.h"
#include "platform/MessageBox.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/LoginState.h"
#include "protocol/ProtocolNetHooks.h"
#include "scenes/MyCharSelect.h"
#include "support/ConnectionTexts.h"
#include "support/FieldPeer.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "gui/CGUIInvenListBox.h"
#include "support/SampleInventory.h"
#include "ui/events/windows/OptionsDialog.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The state's bytes, to tell which of them a message changed.
Bytes Snapshot() {
    // The copy takes the object's raw memory, padding included, so an index into the result is the
    // same as a byte offset inside the state.
    const auto* p = reinterpret_cast<const uint8_t*>(&g_MyInfoState);
    return Bytes(p, p + sizeof(MyInfoState));
}

// The byte range of a member inside the state.
struct Span {
    // The range is half open: it starts at offset `at` and ends before `at + size`, so {8, 4}
    // covers bytes 8 to 11.
    size_t at, size;
};
// The member must be a part of g_MyInfoState itself, since the offset is the distance between the
// two addresses. It is taken by reference so that an array keeps its full type: for
// m_anPreviewItem, sizeof(T) covers all its elements.
template <typename T>
Span SpanOf(const T& member) {
    return {static_cast<size_t>(reinterpret_cast<const uint8_t*>(&member) - reinterpret_cast<const uint8_t*>(&g_MyInfoState)),
            sizeof(T)};
}

// The offsets outside the given members at which the state changed.
std::vector<size_t> ChangedOutside(const Bytes& before, const Bytes& after, const std::vector<Span>& allowed) {
    // Both snapshots must have the same length, because the loop is bounded by the first one
    // alone. An empty result means that no byte outside the allowed ranges differs.
    std::vector<size_t> out;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        bool inside = false;
        for (const Span& s : allowed) inside = inside || (i >= s.at && i < s.at + s.size);
        if (!inside) out.push_back(i);
    }
    return out;
}

// The type of v decides how many bytes are written, which is why callers spell it out, as in
// int16_t{-7}. The body must already be large enough to hold `at + sizeof v` bytes.
template <typename T>
void Put(Bytes& b, size_t at, T v) {
    std::memcpy(&b[at], &v, sizeof v);
}

// Tests built on this fixture compare raw snapshots of the global state around a delivered
// message, so a handler that writes a neighbouring field is caught as well as one that misses its
// own.
class LocalStateMessages : public fixture::FieldSessionTest {
protected:
    // The loaded flag and the inventory window are in place before Start() runs, so every message
    // of a test finds them.
    void SetUp() override {
        FieldSessionTest::SetUp();
        g_MyInfoState.m_bLoaded = true;
        m_window = std::make_unique<fixture::ScopedInventoryWindow>();
        Start();
    }
    // These globals outlive the fixture object, so whatever a test wrote is put back here. The
    // window goes only after the base class has torn down the session.
    void TearDown() override {
        FieldSessionTest::TearDown();
        m_window.reset();
        g_HeldItem.Reset();
        g_OptionsWindowValues = OptionsWindowValues{};
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_i64Money = 0;
        g_MyInfoState.m_cAmmoPage = 3;
        g_MyInfoState.m_cAmmoSlot = -1;
        for (int32_t& v : g_MyInfoState.m_anPreviewItem) v = 0;
        for (_ITEM_INFO& it : g_MyInfoState.m_aItemExtra4) it.Clear();
    }
    // Sends the message, then one more whose effect is known (money), and pumps until that
    // one has arrived: the first has been handled by then.
    void Deliver(uint16_t id, const Bytes& body, bool wrapped) {
        // The marker is static and only grows, so each call waits for a value that no earlier call
        // has sent. With a repeated value the wait could end at once, before the tested message
        // was handled.
        static int64_t marker = 1000;
        ++marker;
        Bytes money(16, 0);
        Put(money, 0, marker);
        ASSERT_TRUE(peer.SendMerged({fixture::GamePacket(id, body), fixture::GamePacket(107, money)}, wrapped));
        const int64_t want = marker;
        // A failed ASSERT leaves only this helper. The test is marked as failed, but its caller
        // still runs on.
        ASSERT_TRUE(fixture::PumpMessagesUntil([want] { return g_MyInfoState.m_i64Money == want; }, 3000));
    }
    // Delivers, then returns the offsets changed outside the allowed members and the marker.
    std::vector<size_t> DeliverAndDiff(uint16_t id, const Bytes& body, std::vector<Span> allowed, bool wrapped = true) {
        // The snapshot has to be taken before the delivery. The money field joins the allowed
        // spans afterwards because the marker changes it on each call.
        const Bytes before = Snapshot();
        Deliver(id, body, wrapped);
        allowed.push_back(SpanOf(g_MyInfoState.m_i64Money));
        return ChangedOutside(before, Snapshot(), allowed);
    }

    // Held by pointer so that SetUp and TearDown decide when the window exists, rather than the
    // fixture's own construction and destruction.
    std::unique_ptr<fixture::ScopedInventoryWindow> m_window;
};

// The 12 counts from the start of the message, whose body begins there, hence offset 0 below. The
// value needs more than 32 bits, so a handler that read only four bytes would fail. Deliver is not
// used because its marker would overwrite the money.
TEST_F(LocalStateMessages, MoneyIsTheInt64At12) {
    Bytes body(16, 0);
    Put(body, 0, int64_t{0x123456789AB});
    const Bytes before = Snapshot();
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(107, body), true));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_i64Money == 0x123456789AB; }, 3000));
    EXPECT_TRUE(ChangedOutside(before, Snapshot(), {SpanOf(g_MyInfoState.m_i64Money)}).empty());
}

TEST_F(LocalStateMessages, TheAmmunitionPlaceIsTakenOnlyOnPage3InItsUsableSlots) {
    struct Case {
        int8_t page, slot;
        // Slot 23 is the last one taken on page 3 and 24 the first refused. Slot -1 is accepted
        // with page 3 or page -1, but not with page 5, and -2 is refused even on page 3.
        bool taken;
    } cases[] = {{3, 5, true},   {3, 23, true},  {3, 24, false}, {2, 5, false},
                 {3, -1, true},  {-1, -1, true}, {5, -1, false}, {3, -2, false}};
    for (const Case& c : cases) {
        // Each case starts from 3/7. No case sends slot 7, so a slot still at 7 shows that the
        // message was refused.
        g_MyInfoState.m_cAmmoPage = 3;
        g_MyInfoState.m_cAmmoSlot = 7;
        Bytes body(4, 0);
        body[0] = static_cast<uint8_t>(c.page);
        body[1] = static_cast<uint8_t>(c.slot);
        const auto changed =
            DeliverAndDiff(110, body, {SpanOf(g_MyInfoState.m_cAmmoPage), SpanOf(g_MyInfoState.m_cAmmoSlot)});
        EXPECT_TRUE(changed.empty()) << int(c.page) << "/" << int(c.slot);
        EXPECT_EQ(g_MyInfoState.m_cAmmoPage, c.taken ? c.page : 3) << int(c.page) << "/" << int(c.slot);
        EXPECT_EQ(g_MyInfoState.m_cAmmoSlot, c.taken ? c.slot : 7) << int(c.page) << "/" << int(c.slot);
    }
}

TEST_F(LocalStateMessages, ExtensionCountsAreClampedAndResult255ChangesNone) {
    Bytes body(8, 0);
    body[0] = 1;
    // The five counts follow the result byte and are limited to 0 through 8: 9 becomes 8 and -1
    // becomes 0.
    const int8_t counts[5] = {3, 9, -1, 8, 0};
    std::memcpy(&body[1], counts, 5);
    // No span is allowed here because the counts go to the window's grid, not into the state.
    EXPECT_TRUE(DeliverAndDiff(641, body, {}).empty());
    const uint8_t expected[5] = {3, 8, 0, 8, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m_window->Grid()->m_anTabExtraRows[i], expected[i]) << i;
    // With result 255 the count of 1 for the first tab must be ignored, so its 3 stays and message
    // box 31102 appears instead.
    body[0] = 255;
    body[1] = 1;
    Deliver(641, body, false);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m_window->Grid()->m_anTabExtraRows[i], expected[i]) << i;
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
}

TEST_F(LocalStateMessages, TheSmallAnswersChangeNoStateButThePickedItem) {
    g_HeldItem.nItemID = 8010001;
    g_HeldItem.nPage = 1;
    // A first byte of 0xFF leaves the held item alone, while 0 resets it to item -1 and page 0xFF.
    Bytes neg(4, 0);
    neg[0] = 0xFF;
    EXPECT_TRUE(DeliverAndDiff(685, neg, {}).empty());
    EXPECT_EQ(g_HeldItem.nItemID, 8010001);
    EXPECT_TRUE(DeliverAndDiff(685, Bytes(4, 0), {}).empty());
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_EQ(g_HeldItem.nPage, 0xFF);
    for (uint16_t id : {979, 741, 730}) {
        Bytes body(4, 0);
        body[0] = 1;
        body[1] = 80;  // no slot of a page
        EXPECT_TRUE(DeliverAndDiff(id, body, {}).empty()) << id;
    }
    Bytes values(12, 0);
    Put(values, 0, int32_t{41});
    EXPECT_TRUE(DeliverAndDiff(971, values, {}).empty());
}

TEST_F(LocalStateMessages, PreviewAndFourItemRecordsFillTheirMembers) {
    Bytes preview(28, 0);
    // Seven values fill the 28 bytes. The span check allows the whole array, so element 7 needs
    // its own check that it stays 0.
    for (int i = 0; i < 7; ++i) Put(preview, 4 * i, int32_t{9000 + i});
    EXPECT_TRUE(DeliverAndDiff(968, preview, {SpanOf(g_MyInfoState.m_anPreviewItem)}).empty());
    EXPECT_EQ(g_MyInfoState.m_anPreviewItem[6], 9006);
    EXPECT_EQ(g_MyInfoState.m_anPreviewItem[7], 0);
    Bytes four(140, 0);
    for (int n = 0; n < 4; ++n) {
        // The four item ids come first, then one state byte for each: for n = 2, id 8010003 is at
        // offset 8 and byte 22 at offset 18.
        Put(four, 4 * n, int32_t{8010001 + n});
        four[16 + n] = static_cast<uint8_t>(20 + n);
    }
    EXPECT_TRUE(DeliverAndDiff(982, four, {SpanOf(g_MyInfoState.m_aItemExtra4)}).empty());
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(g_MyInfoState.m_aItemExtra4[n].nItemID, 8010001 + n);
        EXPECT_EQ(g_MyInfoState.m_aItemExtra4[n].byState1, 20 + n);
    }
}

TEST_F(LocalStateMessages, OptionDataFillsTheOptionsWindow) {
    Bytes body(104, 0);
    for (int i = 0; i < 14; ++i) Put(body, 4 + 4 * i, int32_t{100 + i});
    // These positions are written as message offsets less the 12 bytes before the body. 72 gives
    // 60, right behind the last of the 14 integers, which occupies bytes 56 to 59.
    Put(body, 72 - 12, int16_t{-7});
    Put(body, 106 - 12, int16_t{321});
    Put(body, 92 - 12, int16_t{1});
    EXPECT_TRUE(DeliverAndDiff(814, body, {}).empty());
    EXPECT_EQ(g_OptionsWindowValues.anValue[0], 100);
    EXPECT_EQ(g_OptionsWindowValues.anValue[13], 113);
    // The 16-bit numbers arrive as decimal text, and a zero shows as "0" rather than as an empty
    // string.
    EXPECT_EQ(std::u16string(g_OptionsWindowValues.aszText[0]), u"-7");
    EXPECT_EQ(std::u16string(g_OptionsWindowValues.aszText[14]), u"321");
    EXPECT_EQ(std::u16string(g_OptionsWindowValues.aszText[1]), u"0");
    EXPECT_FALSE(g_OptionsWindowValues.abFlag[0]);
    EXPECT_TRUE(g_OptionsWindowValues.abFlag[1]);
}

TEST_F(LocalStateMessages, ShortMessagesAreDroppedBeforeTheirHandlers) {
    // The counter is compared with its value at the start, since earlier messages may have raised
    // it. Exactly one more refusal also shows that the marker behind the short message was still
    // decoded.
    const int before = FieldDecodeRefusals();
    g_MyInfoState.m_cAmmoSlot = 7;
    Deliver(110, Bytes(1, 3), true);  // 13 bytes: the slot is missing
    EXPECT_EQ(g_MyInfoState.m_cAmmoSlot, 7);
    EXPECT_EQ(FieldDecodeRefusals(), before + 1);
}

}  // namespace
