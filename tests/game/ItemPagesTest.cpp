// The item page messages 100 and 102-106 from the loopback field server through the real
// framing, cipher and compression, with what each leaves in the player state, the hints shown
// and the requests the server receives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/MyInfoState.h"
#include "stage/MyStage.h"
#include "net/PacketSeq.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/ItemPageMessages.h"
#include "support/ScopedGameDialog.h"
#include "gui/CGUICheckBox.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "ui/QuickSlotEntry.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Runs each case against a loopback field server. The player state, the hint, the quick slots and
// the page-5 selection are globals, so they are reset on both sides of a case. A case builds a
// page message, passes it to Deliver, then reads the globals or compares the packets Sent returns.
class ItemPages : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_nGuildWarState = 0;
        // Twenty is the highest level at which a full page still shows its hint. The whole-list
        // hint case relies on this value, as it sets no level itself.
        g_MyInfoState.m_byLevel = 20;
        g_MyStage.ShowHint(0, 0);
        ResetQuickSlotBars();
        g_SelectedPage5Item = SelectedItem();
        Start();
    }
    void TearDown() override {
        g_SelectedPage5Item = SelectedItem();
        ResetQuickSlotBars();
        g_MyStage.ShowHint(0, 0);
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // Sends the page message, then money 107 as a marker, and pumps until the marker is in.
    void Deliver(uint16_t id, const fixture::RecordBodyWriter& m) {
        // Each delivery uses a new money value, so the marker of an earlier delivery cannot
        // satisfy the wait. Messages are handled in the order sent, so once the money equals the
        // marker the page message before it is done. A failed assertion returns from this helper
        // only, not from the calling case.
        const int64_t mark = ++marker;
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(id, m.Bytes()), true));
        ASSERT_TRUE(peer.SendMessage(
            fixture::GamePacket(107, fixture::RecordBodyWriter(28).Put<int64_t>(12, mark).Bytes()), true));
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return g_MyInfoState.m_i64Money == mark; }, 3000)) << id;
    }
    // The requests of id the server received since the last call.
    std::vector<Bytes> Sent(uint16_t id) {
        // Reads only the requests past seen, then moves seen to the end, so requests of other ids
        // are passed over for good as well. Calling it before a delivery and ignoring the answer
        // discards whatever came earlier.
        std::vector<Bytes> out;
        const std::vector<fixture::ClientRequest> all = peer.Requests();
        for (size_t i = seen; i < all.size(); ++i) {
            uint16_t got;
            std::memcpy(&got, all[i].packet.data() + 2, 2);
            if (got == id) out.push_back(all[i].packet);
        }
        seen = all.size();
        return out;
    }
    // Fills every slot of a page column of int32 item ids.
    static void FillIds(fixture::RecordBodyWriter& m, uint32_t column, int32_t id) {
        // Slot i lies 4 * i bytes past the column start, so a column at 12 ends with slot 71 at
        // 296. Putting 0 over one slot afterwards leaves the page one item short.
        for (int i = 0; i < 72; ++i) m.Put<int32_t>(column + 4 * i, id);
    }
    int64_t marker = 1000000;
    size_t seen = 0;
};

// A page message holds one array of 72 values for each field, so a slot's value is found at the
// column start plus index times width. The id of slot 3 is at 12 + 4 * 3 = 24, and the last of its
// ten-byte group at 372 + 10 * 3 + 9 = 411.
TEST_F(ItemPages, PagesOneAndTwoCountOneAndPageFourTakesItsCount) {
    MyInfoState& s = g_MyInfoState;
    fixture::RecordBodyWriter p1 = fixture::ItemPageMessage(102);
    p1.Put<int32_t>(12 + 4 * 3, 8010002).Put<int16_t>(1092 + 2 * 3, 77).Put<int32_t>(3756 + 4 * 3, 9)
        .Put<int32_t>(6348 + 4 * 3, 1234).Put<uint8_t>(372 + 10 * 3 + 9, 5);
    Deliver(102, p1);
    EXPECT_EQ(s.m_aInven[0][3].nItemID, 8010002);
    EXPECT_EQ(s.m_aInven[0][3].sPercent, 77);
    EXPECT_EQ(s.m_aInven[0][3].anState10[2], 9);
    EXPECT_EQ(s.m_aInven[0][3].anState11[4], 1234) << "the seventh 32-bit value";
    EXPECT_EQ(s.m_aInven[0][3].abyState2[9], 5);
    // The message was given no counts, yet each slot ends with 1, including the slots for which no
    // item id was put.
    for (const _ITEM_INFO& it : s.m_aInven[0]) EXPECT_EQ(it.sCount, 1);

    fixture::RecordBodyWriter p2 = fixture::ItemPageMessage(103);
    p2.Put<int32_t>(12 + 4 * 70, 8020001).Put<int32_t>(2892 + 4 * 70, 4444).Put<int16_t>(1308 + 2 * 70, 6);
    Deliver(103, p2);
    EXPECT_EQ(s.m_aInven[1][70].nDate, 4444);
    EXPECT_EQ(s.m_aInven[1][70].sState5, 6);
    EXPECT_EQ(s.m_aInven[1][0].sCount, 1);

    fixture::RecordBodyWriter p4 = fixture::ItemPageMessage(105);
    p4.Put<int32_t>(12 + 4 * 2, 8950001).Put<int16_t>(300 + 2 * 2, 17).Put<uint8_t>(444 + 2, 1)
        .Put<int32_t>(948 + 4 * 2, 31);
    Deliver(105, p4);
    EXPECT_EQ(s.m_aInven[3][2].sCount, 17);
    EXPECT_EQ(s.m_aInven[3][2].byFlag, 1);
    EXPECT_EQ(s.m_aInven[3][2].anState11[3], 31) << "the sixth 32-bit value";
    // Page 4 differs from pages 1 and 2 here: a slot without a count in the message stays at 0.
    EXPECT_EQ(s.m_aInven[3][0].sCount, 0);
}

// The level limit includes 20, and a single empty slot, even the very last one, is enough to make
// the page count as not full. Hint 5 is the one for page 1.
TEST_F(ItemPages, AFullPageShowsItsHintOnlyUpToLevelTwenty) {
    struct Case {
        const char* what;
        uint8_t level;
        bool lastEmpty;
        int hint;  // 0: none
    } cases[] = {
        {"full at level 20", 20, false, 5},
        {"full at level 21", 21, false, 0},
        {"slot 71 empty", 1, true, 0},
    };
    for (const Case& c : cases) {
        g_MyStage.ShowHint(0, 0);
        g_MyInfoState.m_byLevel = c.level;
        fixture::RecordBodyWriter p1 = fixture::ItemPageMessage(102);
        FillIds(p1, 12, 8010001);
        if (c.lastEmpty) p1.Put<int32_t>(12 + 4 * 71, 0);
        Deliver(102, p1);
        EXPECT_EQ(g_MyStage.m_nHint, c.hint) << c.what;
    }
}

// Hint 8 belongs to page 4. Page 3 lacks the item of slot 40, so it must not put a hint of its own
// in place of that one.
TEST_F(ItemPages, TheWholeListShowsTheHintOfEachFullPage) {
    fixture::RecordBodyWriter m = fixture::ItemPageMessage(100);
    FillIds(m, 12076, 8950001);  // page 4 full
    FillIds(m, 10852, 8820001);  // page 3 full but one slot
    m.Put<int32_t>(10852 + 4 * 40, 0);
    m.Put<int64_t>(17764, 0);
    Deliver(100, m);
    EXPECT_EQ(g_MyStage.m_nHint, 8);
    // With page 4 short of one item too, the page 3 short of one shows nothing either.
    g_MyStage.ShowHint(0, 0);
    m.Put<int32_t>(12076 + 4 * 10, 0);
    Deliver(100, m);
    EXPECT_EQ(g_MyStage.m_nHint, 0);
}

// The two messages differ for an id that no rule takes, here 1234567 in slot 0. The whole list
// leaves count, nState4 and byFlag as they were, while the page's own message sets all three to
// zero.
TEST_F(ItemPages, PageFiveKeepsUnmatchedCountsInTheWholeListAndClearsThemInItsOwnMessage) {
    MyInfoState& s = g_MyInfoState;
    // The values 9, 8 and 7 are placed in each slot first, so a field that was kept can be told
    // from one that was written or cleared.
    for (_ITEM_INFO& it : s.m_aInven[4]) it.sCount = 9, it.nState4 = 8, it.byFlag = 7;
    fixture::RecordBodyWriter all = fixture::ItemPageMessage(100);
    all.Put<int32_t>(13012 + 4 * 0, 1234567);                                     // no rule takes it
    all.Put<int32_t>(13012 + 4 * 1, 7815000).Put<int16_t>(16396 + 2 * 1, 44)      // a stack
        .Put<int32_t>(16540 + 4 * 1, 3).Put<uint8_t>(16828 + 1, 1).Put<int32_t>(15676 + 4 * 1, 99);
    // The text column has 20 bytes a slot, so the name of slot 2 starts at 13300 + 40 = 13340, and
    // the next column starts at 13300 + 72 * 20 = 14740.
    all.Put<int32_t>(13012 + 4 * 2, 9235000).Text(13300 + 20 * 2, 20, "Rex")       // a named one
        .Put<uint8_t>(14740 + 2, 6).Put<int32_t>(14812 + 4 * 2, 11).Put<int32_t>(15100 + 4 * 2, 12)
        .Put<int32_t>(15388 + 4 * 2, 13);
    // These three columns end up interleaved in m_anPageValue: slot i owns the elements 3 * i to 3
    // * i + 2, so slot 2 fills elements 6 to 8.
    all.Put<int32_t>(16900 + 4 * 2, 21).Put<int32_t>(17188 + 4 * 2, 22).Put<int32_t>(17476 + 4 * 2, 23);
    Deliver(100, all);
    EXPECT_EQ(s.m_aInven[4][0].sCount, 9);
    EXPECT_EQ(s.m_aInven[4][0].nState4, 8);
    EXPECT_EQ(s.m_aInven[4][0].byFlag, 7);
    EXPECT_EQ(s.m_aInven[4][1].sCount, 44);
    EXPECT_EQ(s.m_aInven[4][1].nState4, 3);
    EXPECT_EQ(s.m_aInven[4][1].nDate, 99);
    const _ITEM_INFO& named = s.m_aInven[4][2];
    EXPECT_EQ(named.sCount, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(named.abyState6)), "Rex");
    EXPECT_EQ(named.byState7, 6);
    EXPECT_EQ(named.byLevel, 6) << "the second pass takes 9230000-9239999 in the whole list";
    EXPECT_EQ(named.anState8[0], 11);
    // The 11 is written once in the message but lands in both anState8[0] and anState9[0].
    EXPECT_EQ(named.anState9[0], 11);
    EXPECT_EQ(named.anState9[3], 13);
    EXPECT_EQ(s.m_anPageValue[3 * 2 + 0], 21);
    EXPECT_EQ(s.m_anPageValue[3 * 2 + 2], 23);

    fixture::RecordBodyWriter own = fixture::ItemPageMessage(106);
    own.Put<int32_t>(12 + 4 * 0, 1234567).Put<int32_t>(12 + 4 * 1, 7830031).Put<int16_t>(2964 + 2 * 1, 5)
        .Put<uint8_t>(1740 + 1, 4);
    Deliver(106, own);
    EXPECT_EQ(s.m_aInven[4][0].sCount, 0);
    EXPECT_EQ(s.m_aInven[4][0].nState4, 0);
    EXPECT_EQ(s.m_aInven[4][0].byFlag, 0);
    EXPECT_EQ(s.m_aInven[4][1].sCount, 5);
    EXPECT_EQ(s.m_aInven[4][1].byState7, 4);
}

// The slot is set to -1 before each row, so a kept value of -1 means the byte in the message had
// no effect. Slot 23 is the last one taken and 24 the first refused. The -7 row shows that a
// negative value is not stored as it came.
TEST_F(ItemPages, TheWholeListTakesTheAmmunitionSlotOnlyOnPageThreeWithinItsUsableSlots) {
    struct Case {
        int8_t page, slot, kept;
    } cases[] = {{3, 23, 23}, {3, 24, -1}, {3, -1, -1}, {2, 5, -1}, {3, -7, -1}};
    for (const Case& c : cases) {
        g_MyInfoState.m_cAmmoPage = c.page;
        g_MyInfoState.m_cAmmoSlot = -1;
        fixture::RecordBodyWriter m = fixture::ItemPageMessage(100);
        m.Put<int8_t>(17772, c.slot);
        Deliver(100, m);
        EXPECT_EQ(g_MyInfoState.m_cAmmoSlot, c.kept) << int(c.page) << "/" << int(c.slot);
    }
}

// The entry points at page 3, index 5, which the message leaves without an item. Of the two stacks
// of the same family the higher id wins, 8820007 at index 9 over 8820003 at index 1. The id
// 8829999 is higher still but does not count.
TEST_F(ItemPages, AQuickSlotWhoseStackRanOutRebindsAndTellsTheServer) {
    MyInfoState& s = g_MyInfoState;
    g_QuickSlots[1][4] = {8820005, 3, 5};
    g_QuickSlots[2][0] = {8010001, 3, 5};  // no family: left alone
    fixture::RecordBodyWriter p3 = fixture::ItemPageMessage(104);
    p3.Put<int32_t>(12 + 4 * 1, 8820003).Put<int16_t>(300 + 2 * 1, 10);
    p3.Put<int32_t>(12 + 4 * 9, 8820007).Put<int16_t>(300 + 2 * 9, 4);
    p3.Put<int32_t>(12 + 4 * 12, 8829999).Put<int16_t>(300 + 2 * 12, 4);  // outside the family
    p3.Put<int8_t>(1092, 3).Put<int8_t>(1093, -1);
    Sent(168);
    // The expected request carries this sequence number at offset 8, so it is read before the
    // delivery makes the client send.
    const uint32_t seq = g_PacketSeq;
    Deliver(104, p3);
    EXPECT_EQ(g_QuickSlots[1][4].nID, 8820007);
    EXPECT_EQ(g_QuickSlots[1][4].nIndex, 9);
    EXPECT_EQ(g_QuickSlots[2][0].nID, 8010001);
    // The money marker only proves that the client has handled the page. The request travels the
    // other way, so its arrival at the server is waited for separately.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.Requests().size() > seen; }, 3000));
    const std::vector<Bytes> sent = Sent(168);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected(28, 0);
    const auto put16 = [&](size_t at, uint16_t v) { std::memcpy(expected.data() + at, &v, 2); };
    const auto put32 = [&](size_t at, uint32_t v) { std::memcpy(expected.data() + at, &v, 4); };
    // The word at offset 6 is 0x0105 plus the id plus the length: 261 + 168 + 28 = 457 = 0x01C9. A
    // change of record size changes both this word and the length at offset 4.
    put16(0, 0x0105), put16(2, 168), put16(4, 28), put16(6, 0x01C9), put32(8, seq);
    // The body names the bar and the entry first, then the new binding as id, page and index.
    put16(12, 1), put16(14, 4), put32(16, 8820007), put16(20, 3), put16(22, 9);
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(s.m_cAmmoPage, 3);
    EXPECT_EQ(s.m_cAmmoSlot, -1);
}

// The highest allowed id wins whatever its place on the page: 8843028 in slot 1 is taken over
// 8843004 in slot 2. A replacement with flag 1 is passed over even when its id is higher, and with
// no candidate left the entry is cleared.
TEST_F(ItemPages, APotionOfTheFlaggedFamilyRebindsOnlyToItsReplacementsWithFlagZero) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, uint8_t>> page;  // (id, flag) from slot 0 on
        int32_t rebound;                                // -1: the entry is cleared
    } cases[] = {
        {"the highest of 8843001-8843005 and 8843028", {{8843002, 0}, {8843028, 0}, {8843004, 0}}, 8843028},
        {"flagged ones do not count", {{8843005, 1}, {8843003, 0}}, 8843003},
        {"ids outside the replacements do not count", {{8843015, 0}, {8843006, 0}}, -1},
    };
    for (const Case& c : cases) {
        ResetQuickSlotBars();
        g_QuickSlots[0][0] = {8843013, 3, 20};
        fixture::RecordBodyWriter p3 = fixture::ItemPageMessage(104);
        // Each stack gets the same count of 3, so only the id and the flag can decide the outcome.
        for (size_t i = 0; i < c.page.size(); ++i)
            p3.Put<int32_t>(12 + 4 * i, c.page[i].first).Put<int16_t>(300 + 2 * i, 3)
                .Put<uint8_t>(732 + i, c.page[i].second);
        p3.Put<int8_t>(1092, 3).Put<int8_t>(1093, -1);
        Sent(168);
        Deliver(104, p3);
        EXPECT_EQ(g_QuickSlots[0][0].nID, c.rebound) << c.what;
        if (c.rebound < 0) { EXPECT_EQ(g_QuickSlots[0][0].nPage, -1) << c.what; }
    }
}

// m_byField188 works as an index into page 4. Index 4 is empty in this message, so both fields are
// reset, whereas index 3 holds an item, so the second delivery keeps m_nField187 at 5.
TEST_F(ItemPages, AnEmptiedDecorationSlotResetsItsMarkAndSends543) {
    MyInfoState& s = g_MyInfoState;
    s.m_nField187 = 5;
    s.m_byField188 = 4;
    fixture::RecordBodyWriter p4 = fixture::ItemPageMessage(105);
    p4.Put<int32_t>(12 + 4 * 3, 8950001).Put<int16_t>(300 + 2 * 3, 1);
    Sent(543);
    Deliver(105, p4);
    EXPECT_EQ(s.m_nField187, -1);
    EXPECT_EQ(s.m_byField188, 0xFF);
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.Requests().size() > seen; }, 3000));
    const std::vector<Bytes> sent = Sent(543);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected(44, 0);
    // The check word is 261 + 543 + 44 = 848 = 0x0350. Unlike request 168, this one is expected
    // with zeros at offset 8, and its last two bytes are the reset mark.
    const uint16_t head[4] = {0x0105, 543, 44, 0x0350};
    std::memcpy(expected.data(), head, 8);
    expected[42] = expected[43] = 0xFF;
    EXPECT_EQ(sent[0], expected);
    // Held again: nothing more is sent.
    s.m_nField187 = 5;
    s.m_byField188 = 3;
    Deliver(105, p4);
    EXPECT_EQ(s.m_nField187, 5);
}

}  // namespace

// None of the first three messages has an item in slot 3, where the selection points, so each must
// change the selection and send exactly one request, even when the selection is only cleared.
TEST_F(ItemPages, PageFiveReselectsTheSelectedItemOnceItsSlotRunsOut) {
    struct Case {
        int32_t replacement;  // the item in page-5 slot 7, 0 for none
        int32_t id, page, slot;
    } cases[] = {
        {7810160, 7810160, 5, 7},
        {7810110, -1, 255, -1},  // outside the family: the selection is cleared
        {0, -1, 255, -1},
    };
    for (const Case& c : cases) {
        g_SelectedPage5Item = SelectedItem{7810150, 5, 3};
        fixture::RecordBodyWriter p5 = fixture::ItemPageMessage(106);
        if (c.replacement) p5.Put<int32_t>(12 + 4 * 7, c.replacement);
        Sent(168);
        const uint32_t seq = g_PacketSeq;
        Deliver(106, p5);
        EXPECT_EQ(g_SelectedPage5Item.nItemID, c.id) << c.replacement;
        EXPECT_EQ(g_SelectedPage5Item.nPage, c.page);
        EXPECT_EQ(g_SelectedPage5Item.nSlot, c.slot);
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.Requests().size() > seen; }, 3000));
        const std::vector<Bytes> sent = Sent(168);
        ASSERT_EQ(sent.size(), 1u) << c.replacement;
        Bytes expected(28, 0);
        const auto put16 = [&](size_t at, uint16_t v) { std::memcpy(expected.data() + at, &v, 2); };
        const auto put32 = [&](size_t at, uint32_t v) { std::memcpy(expected.data() + at, &v, 4); };
        put16(0, 0x0105), put16(2, 168), put16(4, 28), put16(6, 0x01C9), put32(8, seq);
        // Offsets 12 and 14, which hold bar and entry for a quick slot, are fixed at 3 and 2 for
        // this selection. When it is cleared, the id -1 goes out as 0xFFFFFFFF, the page as 255
        // and the slot as 0xFFFF.
        put16(12, 3), put16(14, 2), put32(16, static_cast<uint32_t>(c.id)), put16(20, static_cast<uint16_t>(c.page)),
            put16(22, static_cast<uint16_t>(c.slot));
        EXPECT_EQ(sent[0], expected) << c.replacement;
    }
    // A selection whose slot still holds a stack, or none at all, asks nothing.
    g_SelectedPage5Item = SelectedItem{7810150, 5, 3};
    fixture::RecordBodyWriter kept = fixture::ItemPageMessage(106);
    kept.Put<int32_t>(12 + 4 * 3, 7810150).Put<int16_t>(2964 + 2 * 3, 4);
    Deliver(106, kept);
    EXPECT_EQ(g_SelectedPage5Item.nSlot, 3);
    g_SelectedPage5Item = SelectedItem();
    Deliver(106, fixture::ItemPageMessage(106));
    // This one check covers both deliveries above, because the last call of Sent in the loop had
    // already moved past the earlier requests.
    EXPECT_TRUE(Sent(168).empty());
    EXPECT_EQ(g_SelectedPage5Item.nPage, 255);
}

// The tick belongs to the change from hidden to shown. Delivering the same page again while the
// window is visible must therefore not overwrite a box the player has cleared.
TEST_F(ItemPages, TheCostumeBoxOnPageThreeOpensTheHiddenInventoryWithItsBoxTicked) {
    fixture::ScopedGameDialog inventory(11000, 0, 0);
    inventory->AddCheckBox(11003, 0, 0, nullptr, 0, false, false);
    inventory->SetVisible(false);
    fixture::RecordBodyWriter p3 = fixture::ItemPageMessage(104);
    p3.Put<int32_t>(12 + 4 * 6, 8846066).Put<int16_t>(300 + 2 * 6, 1).Put<int8_t>(1092, 3).Put<int8_t>(1093, -1);
    Deliver(104, p3);
    EXPECT_TRUE(inventory->IsVisible());
    EXPECT_TRUE(inventory->GetCheckBox(11003)->GetChecked());
    // Already shown: the box is left as the player set it.
    inventory->GetCheckBox(11003)->SetChecked(false);
    Deliver(104, p3);
    EXPECT_FALSE(inventory->GetCheckBox(11003)->GetChecked());
    // Without the box on the page nothing opens.
    inventory->SetVisible(false);
    fixture::RecordBodyWriter none = fixture::ItemPageMessage(104);
    none.Put<int8_t>(1092, 3).Put<int8_t>(1093, -1);
    Deliver(104, none);
    EXPECT_FALSE(inventory->IsVisible());
}
