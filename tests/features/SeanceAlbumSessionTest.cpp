// The Seance album against the loopback field server: the page, slot, catalogue and page-count
// messages it mirrors, and the move, mix, open and change requests it sends, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "core/MousePosition.h"
#include "features/CSeanceAlbum.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "platform/Clock.h"
#include "stage/MyStageCountdowns.h"
#include "support/EtbWriter.h"
#include "support/FieldSessionTest.h"
#include "support/FixtureDir.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "support/SampleSeanceAlbum.h"
#include "support/ScopedTextTables.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes without a bounds check: the body must already have its full size.
void PutAlbumInt(Bytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

// A page message's body: page number, kind, then eight ids, times, steps and max steps.
Bytes PageBody(int page, int kind, const std::vector<int32_t>& ids, int32_t time = 60) {
    // The message is 148 bytes with its 12-byte header, which leaves 136: two integers and four
    // arrays of eight.
    Bytes b(148 - 12, 0);
    PutAlbumInt(b, 0, page);
    PutAlbumInt(b, 4, kind);
    // Ids past the eighth are dropped and cells without an id stay zero. An id given as 0 still
    // gets a time and steps, so a gap in the list is an empty cell with values beside it.
    for (size_t k = 0; k < ids.size() && k < 8; ++k) {
        PutAlbumInt(b, 8 + 4 * k, ids[k]);
        PutAlbumInt(b, 40 + 4 * k, time);
        PutAlbumInt(b, 72 + 4 * k, 1);
        PutAlbumInt(b, 104 + 4 * k, 3);
    }
    return b;
}

// A request as the field server receives it: the header (sequence 0) and the 32-bit fields.
Bytes Request(uint16_t id, const std::vector<int32_t>& fields) {
    const uint16_t length = static_cast<uint16_t>(12 + 4 * fields.size());
    // The check is the sum of the first two bytes read as 0x0105, the id and the length, cut to 16
    // bits. For request 575 with six fields: 261 + 575 + 36 = 872, or 0x0368.
    const uint16_t check = static_cast<uint16_t>(0x0105 + id + length);
    Bytes b = {0x05, 0x01, static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(length),
               static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(check), static_cast<uint8_t>(check >> 8), 0, 0, 0, 0};
    for (int32_t f : fields) {
        const size_t at = b.size();
        b.resize(at + 4);
        std::memcpy(b.data() + at, &f, 4);
    }
    return b;
}

class SeanceAlbumSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        // The base session is set up first and torn down last, around the album's own clean-up.
        FieldSessionTest::SetUp();
        fixture::ResetMessageBox();
        g_SeanceAlbum.Reset();
    }
    void TearDown() override {
        g_SeanceAlbum.Reset();
        g_SeanceAlbum.StopNewCardEffect();
        fixture::ResetMessageBox();
        // A change request starts this delay, which would make the next test's request be refused.
        g_nRepairEnchantCooldown = 0;
        FieldSessionTest::TearDown();
    }
    bool Deliver(uint16_t id, const Bytes& body, const std::function<bool()>& done) {
        // False when the send fails or the condition does not come true in time. The condition has
        // to be false before the message goes out, or the wait ends before anything was handled.
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    // A message whose effect cannot be waited on: a slot message behind it (slot 0's time
    // counting up) shows it was handled.
    void DeliverThenMark(uint16_t id, const Bytes& body) {
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(id, body)));
        // Each mark is larger than the last, so the time left by an earlier one cannot satisfy the
        // wait. This relies on messages being handled in the order they were sent.
        const int32_t mark = ++m_nMark;
        Bytes slots(44 - 12, 0);
        // Offset 8 is the time of slot 0; the ids stay 0, so the mark puts no card into a slot.
        PutAlbumInt(slots, 8, mark);
        ASSERT_TRUE(Deliver(580, slots, [mark] { return g_SeanceAlbum.GetSlotTime(0) == mark; }));
    }
    int32_t m_nMark = 0;
    fixture::ScopedTextTables texts{{{1034021, "Top step"}, {1034013, "Kind one slot"}, {1034019, "Kind zero slot"},
                                     {1034044, "No room"}, {1010008, "Wait %d"}},
                                    {}};
};

TEST_F(SeanceAlbumSession, APageFillsItsCellsAndTheArmedEffectPlaysOnlyWhereACellWasEmpty) {
    Start();
    // A card already in the first cell, so that of the two ids arriving only the second fills an
    // empty one.
    g_SeanceAlbum.SetCard(1, 0, 70539, 1, 6800005, 10, 0, 0);
    g_SeanceAlbum.m_bEffectArmed = 1;
    // Pages count from 1 in the message and from 0 in the album: page 1 lands at index 0. The wait
    // is on the second cell, which was empty before.
    ASSERT_TRUE(Deliver(579, PageBody(1, 1, {6800001, 6800002}), [] { return g_SeanceAlbum.GetCardId(1, 0, 70540) == 6800002; }));
    EXPECT_EQ(g_SeanceAlbum.GetCardId(1, 0, 70539), 6800001);
    EXPECT_EQ(g_SeanceAlbum.GetCardKind(1, 0, 70540), 1);
    EXPECT_EQ(g_SeanceAlbum.GetCardTime(1, 0, 70540), 60);
    EXPECT_EQ(g_SeanceAlbum.GetCardStep(1, 0, 70540), 1);
    EXPECT_EQ(g_SeanceAlbum.GetCardMaxStep(1, 0, 70540), 3);
    EXPECT_EQ(g_SeanceAlbum.m_nEffectCell, 70540) << "the first cell held a card already";
    EXPECT_EQ(g_SeanceAlbum.m_nEffectPage, 0);
    EXPECT_EQ(g_SeanceAlbum.m_nEffectKind, 1);

    // Unarmed, a new card plays nothing.
    g_SeanceAlbum.StopNewCardEffect();
    // The third id of page 2 goes to cell 70541 at page index 1; the two zeros before it leave
    // their cells empty.
    ASSERT_TRUE(Deliver(579, PageBody(2, 0, {0, 0, 6800003}), [] { return g_SeanceAlbum.GetCardId(0, 1, 70541) == 6800003; }));
    EXPECT_EQ(g_SeanceAlbum.m_nEffectCell, 0);
}

TEST_F(SeanceAlbumSession, PagesOfAnotherKindOrOutsideTheAlbumAreRefused) {
    Start();
    // Page numbers 0 and 7 and kinds 2 and -1 are out of range in themselves. As a refusal changes
    // nothing that could be waited on, each message is followed by a mark. The check below takes 0
    // as well as -1, since a query for a page beyond the count returns -1.
    for (auto [page, kind] : {std::pair{0, 1}, std::pair{7, 1}, std::pair{1, 2}, std::pair{1, -1}, std::pair{3, 1}})
        DeliverThenMark(579, PageBody(page, kind, {6800009}));
    // Page 3 is outside the two pages the album had when it arrived.
    for (int kind : {0, 1})
        for (int page = 0; page < 6; ++page)
            for (int cell = 70539; cell <= 70546; ++cell) EXPECT_LE(g_SeanceAlbum.GetCardId(kind, page, cell), 0);
}

TEST_F(SeanceAlbumSession, SlotsAreStoredAndAMaxStepBelowTheStepRisesToIt) {
    Start();
    // The 32-byte body holds four pairs of integers, slot 0 before slot 1: ids, times, steps and
    // max steps.
    Bytes b(44 - 12, 0);
    PutAlbumInt(b, 0, 6800003), PutAlbumInt(b, 4, 6800004);
    PutAlbumInt(b, 8, 30), PutAlbumInt(b, 12, 90);
    PutAlbumInt(b, 16, 1), PutAlbumInt(b, 20, 4);
    // Both max steps are 2. Slot 0 at step 1 keeps it, while slot 1 at step 4 has it raised to 4.
    PutAlbumInt(b, 24, 2), PutAlbumInt(b, 28, 2);
    ASSERT_TRUE(Deliver(580, b, [] { return g_SeanceAlbum.GetSlotCardId(1) == 6800004; }));
    EXPECT_EQ(g_SeanceAlbum.GetSlotCardId(0), 6800003);
    EXPECT_EQ(g_SeanceAlbum.GetSlotKind(0), 0);
    EXPECT_EQ(g_SeanceAlbum.GetSlotKind(1), 1);
    EXPECT_EQ(g_SeanceAlbum.GetSlotTime(1), 90);
    EXPECT_EQ(g_SeanceAlbum.GetSlotStep(1), 4);
    EXPECT_EQ(g_SeanceAlbum.GetSlotMaxStep(1), 4) << "max step 2 is below step 4";
    EXPECT_EQ(g_SeanceAlbum.GetSlotMaxStep(0), 2);
}

TEST_F(SeanceAlbumSession, CatalogueFlagsGiveTheStepsOfEachEntry) {
    fixture::FixtureDir dir("seance_trade");
    fixture::EtbWriter t(fixture::EtbLetterColumns(3, 0));
    for (int i = 0; i < 5; ++i) t.AddRow({fixture::EtbValue{int32_t{1000}}, fixture::EtbValue{int32_t{6800011 + i}}, fixture::EtbValue{int32_t{0}}});
    // The table has to be loaded before the message comes: the message carries only flags, and the
    // ids of the entries are taken from the table's rows.
    ASSERT_TRUE(g_SeanceAlbum.LoadTradeTable(dir.Write("Trade_Table.etb", t.Plain()).u16string()));
    // Entry 4 was filled before; a flag byte of 0 leaves it.
    g_SeanceAlbum.m_aCatalogue[0][4] = {0, 777, 0, 3, 3};
    Start();
    Bytes b(36 - 12, 0);
    PutAlbumInt(b, 0, 1000);  // counts as group 0
    // One byte for each entry of the group. 0x05 gives step 0 and max step 2, while 0x80 gives -1
    // for both and still fills in the entry's id.
    const uint8_t flags[5] = {0x41, 0x05, 0x04, 0x80, 0x00};
    std::memcpy(b.data() + 4, flags, 5);
    // Entry 3 is the last one this message changes, so waiting on it means the entries before it
    // are looked at in their final state.
    ASSERT_TRUE(Deliver(582, b, [] { return g_SeanceAlbum.Catalogue(0, 3).nId == 6800014; }));
    const struct {
        int index, id, step, maxStep;
    } cases[] = {{0, 6800011, 0, 0}, {1, 6800012, 0, 2}, {2, 6800013, 2, -1}, {3, 6800014, -1, -1}, {4, 777, 3, 3}};
    for (const auto& c : cases) {
        const SeanceCard& e = g_SeanceAlbum.Catalogue(0, c.index);
        EXPECT_EQ(e.nId, c.id) << c.index;
        EXPECT_EQ(e.nStep, c.step) << c.index;
        EXPECT_EQ(e.nMaxStep, c.maxStep) << c.index;
    }
}

TEST_F(SeanceAlbumSession, APageCountDroppingToTwoSelectsThePageOneAndOthersKeepThePage) {
    // The page buttons checked below exist only once the dialogs are built.
    g_SeanceAlbum.BuildDialogs();
    Start();
    // An ASSERT in here leaves only the lambda and not the test. The counts 4, 2, 5 and 3 differ
    // from one to the next, so each wait really waits for its message.
    auto count = [this](int n) {
        Bytes b(4, 0);
        PutAlbumInt(b, 0, n);
        ASSERT_TRUE(Deliver(583, b, [n] { return g_SeanceAlbum.PageCount() == n; }));
    };
    count(4);
    // Index 3 is the fourth page, which is gone once the count drops to 2.
    g_SeanceAlbum.m_nPage = 3;
    count(2);
    EXPECT_EQ(g_SeanceAlbum.Page(), 0);
    count(5);
    // Index 2 is the last of three pages, so the drop from 5 to 3 leaves it valid and it is kept.
    g_SeanceAlbum.m_nPage = 2;
    count(3);
    EXPECT_EQ(g_SeanceAlbum.Page(), 2);
    for (int i = 0; i < 6; ++i) {
        CGUIControl* r = g_SeanceAlbum.m_Album.FindControl(70526 + i);
        ASSERT_NE(r, nullptr);
        // The buttons of the six possible pages start at 70526; with a count of 3 those up to
        // 70528 show and the others hide.
        EXPECT_EQ(r->GetVisible(), i < 3) << i;
    }
    // 0 would divide the paging by zero and 7 would reach the close button: both are refused.
    for (int bad : {0, 7, -2}) {
        Bytes b(4, 0);
        PutAlbumInt(b, 0, bad);
        // A refused count leaves nothing to wait for, so the mark shows that the message was
        // handled before the old count of 3 is checked.
        DeliverThenMark(583, b);
        EXPECT_EQ(g_SeanceAlbum.PageCount(), 3) << bad;
    }
}

TEST(SeanceAlbumQueries, EveryQueryIsMinusOneOrNullOutOfRange) {
    // This test has no fixture around it, so it resets the global album itself, here and at its
    // end.
    g_SeanceAlbum.Reset();
    EXPECT_EQ(g_SeanceAlbum.GetSlotCardId(1), -1) << "an empty slot";
    EXPECT_EQ(g_SeanceAlbum.GetSlotCardId(2), -1);
    g_SeanceAlbum.SetSlot(1, 1, 6800001, 5, 1, 2);
    EXPECT_EQ(g_SeanceAlbum.GetSlotCardId(1), 6800001);
    for (int slot : {-1, 2, 9}) {
        EXPECT_EQ(g_SeanceAlbum.GetSlotCardId(slot), -1) << slot;
        EXPECT_EQ(g_SeanceAlbum.GetSlotStep(slot), -1) << slot;
        EXPECT_EQ(g_SeanceAlbum.GetSlotMaxStep(slot), -1) << slot;
        EXPECT_EQ(g_SeanceAlbum.GetSlotTime(slot), -1) << slot;
        EXPECT_EQ(g_SeanceAlbum.GetSlotKind(slot), -1) << slot;
        EXPECT_EQ(g_SeanceAlbum.GetSlot(slot), nullptr) << slot;
    }
    // The last cell of the last page that two pages allow, so the bad places below lie just past a
    // place that works.
    g_SeanceAlbum.SetCard(1, 1, 70546, 1, 6800002, 5, 1, 2);
    EXPECT_EQ(g_SeanceAlbum.GetCardId(1, 1, 70546), 6800002);
    // A place is refused for its kind, for a page past the count (2) or past the album (6), and
    // for a cell one below 70539 or one above 70546.
    const struct {
        int kind, page, cell;
    } bad[] = {{2, 0, 70539}, {-1, 0, 70539}, {1, 2, 70539}, {1, 6, 70539}, {1, 0, 70538}, {1, 0, 70547}};
    for (const auto& b : bad) {
        EXPECT_EQ(g_SeanceAlbum.GetCard(b.kind, b.page, b.cell), nullptr);
        EXPECT_EQ(g_SeanceAlbum.GetCardId(b.kind, b.page, b.cell), -1);
        EXPECT_EQ(g_SeanceAlbum.GetCardKind(b.kind, b.page, b.cell), -1);
        EXPECT_EQ(g_SeanceAlbum.GetCardTime(b.kind, b.page, b.cell), -1);
        EXPECT_EQ(g_SeanceAlbum.GetCardStep(b.kind, b.page, b.cell), -1);
        EXPECT_EQ(g_SeanceAlbum.GetCardMaxStep(b.kind, b.page, b.cell), -1);
        g_SeanceAlbum.SetCard(b.kind, b.page, b.cell, 1, 1, 1, 1, 1);  // ignored
    }
    EXPECT_EQ(g_SeanceAlbum.CountUsableCards(2, 0), -1);
    EXPECT_EQ(g_SeanceAlbum.CountUsableCards(1, 6), -1);
    // Still one card on the page, the one set above: the ignored writes added none.
    EXPECT_EQ(g_SeanceAlbum.CountUsableCards(1, 1), 1);
    g_SeanceAlbum.Reset();
}

TEST_F(SeanceAlbumSession, DeletingTheHoveredCellSendsItsMoveToPageNinetyNine) {
    g_SeanceAlbum.BuildDialogs();
    Start();
    g_SeanceAlbum.SetCard(1, 0, 70541, 1, 6800001, 10, 0, 0);
    g_SeanceAlbum.HandleMouse(70541, 512, 0, 0);
    g_SeanceAlbum.ConfirmDelete();
    const auto sent = Received(575);
    ASSERT_EQ(sent.size(), 1u);
    // Page index 0 goes out as 1 and cell 70541 as 2. Page 99 as the target marks the delete.
    EXPECT_EQ(sent[0], Request(575, {1, 1, 2, 99, 1, 0}));
    // The check 0x0368 is spelled out as well, low byte first, so the bytes do not rest only on
    // the helper's own sum.
    EXPECT_EQ(sent[0][6], 0x68);
    EXPECT_EQ(sent[0][7], 0x03);
}

TEST_F(SeanceAlbumSession, ADropOnACardOfAnotherPageMovesItAndOffersNoMix) {
    g_SeanceAlbum.BuildDialogs();
    Start();
    // Two equal kind-1 cards, one on each page.
    g_SeanceAlbum.SetCard(1, 1, 70539, 1, 6800001, 10, 2, 4);
    g_SeanceAlbum.SetCard(1, 0, 70540, 1, 6800001, 10, 2, 4);
    // The card is picked up on page 1 and the view then turned to page 0. The hold remembers the
    // page it came from, which both the refusal to mix and the move depend on.
    g_SeanceAlbum.m_nPage = 1;
    g_SeanceAlbum.HandleMouse(70539, 513, 0, 0);
    ASSERT_EQ(g_SeanceAlbum.HeldId(), 6800001);
    g_SeanceAlbum.m_nPage = 0;
    g_SeanceAlbum.HandleMouse(70540, 513, 0, 0);
    const auto sent = Received(575);
    ASSERT_EQ(sent.size(), 1u);
    // From page 2, cell 0 to page 1, cell 1, both of kind 1. The equal id and step would have
    // offered a mix on a single page.
    EXPECT_EQ(sent[0], Request(575, {2, 1, 0, 1, 1, 1}));
    EXPECT_FALSE(g_SeanceAlbum.m_MixDialog.IsVisible());
}

TEST_F(SeanceAlbumSession, TheMixIsSentOnceWhenTheFadedCardsAreDrawn) {
    plat::clock::UseVirtualClock(true);
    g_SeanceAlbum.BuildDialogs();
    Start();
    g_SeanceAlbum.SetCard(1, 0, 70539, 1, 6800001, 10, 2, 3);
    // The cards differ only in max step. The one dropped on has the larger, so the order of the
    // mix cannot simply be the order of the presses.
    g_SeanceAlbum.SetCard(1, 0, 70543, 1, 6800001, 10, 2, 4);
    g_SeanceAlbum.m_Album.SetVisible(true);
    g_SeanceAlbum.HandleMouse(70539, 513, 0, 0);
    g_SeanceAlbum.HandleMouse(70543, 513, 0, 0);
    ASSERT_TRUE(g_SeanceAlbum.m_MixDialog.IsVisible());
    // The card with max step 4 comes first; the mix shows step 2 + 2.
    EXPECT_EQ(g_SeanceAlbum.m_nMixFirstCell, 70543);
    EXPECT_EQ(g_SeanceAlbum.m_nMixSecondCell, 70539);
    EXPECT_EQ(g_SeanceAlbum.m_nMixNumber, 4);
    // This press starts the gauge; its start time is kept to show that a second press half a
    // second later does not restart it.
    g_SeanceAlbum.HandleMouse(70554, 514, 0, 0);
    const uint32_t start = g_SeanceAlbum.m_dwGaugeStart;
    plat::clock::AdvanceVirtual(500);
    g_SeanceAlbum.HandleMouse(70554, 514, 0, 0);
    EXPECT_EQ(g_SeanceAlbum.m_dwGaugeStart, start) << "a second press during the gauge is ignored";
    int steps = 0, alphaWhenSent = -1;
    // The limit of 400 steps, four seconds of virtual time, ends the test with a failure instead
    // of a hang if the mix is never sent.
    for (; steps < 400 && !g_SeanceAlbum.m_bMixSent; ++steps) {
        plat::clock::AdvanceVirtual(10);
        g_SeanceAlbum.Update();
        // The alpha is read between Update and Render because the request goes out while drawing,
        // and this is the value the cards were drawn with.
        const int alpha = g_SeanceAlbum.m_nMixAlpha;
        g_SeanceAlbum.Render();
        if (g_SeanceAlbum.m_bMixSent) alphaWhenSent = alpha;
    }
    ASSERT_TRUE(g_SeanceAlbum.m_bMixSent);
    EXPECT_LE(alphaWhenSent, 10);
    EXPECT_GT(alphaWhenSent, -1);
    // The gauge takes 1.7 s and the fade about 0.67 s of the 2.37 s.
    EXPECT_GE(500 + 10 * steps, 2300);
    // Another 20 frames with the faded cards still drawn must not send the mix again.
    for (int k = 0; k < 20; ++k) {
        plat::clock::AdvanceVirtual(10);
        g_SeanceAlbum.Update();
        g_SeanceAlbum.Render();
    }
    const auto sent = Received(576);
    ASSERT_EQ(sent.size(), 1u);
    // The last two fields are the cells in mix order: 70543 as 4 and then 70539 as 0.
    EXPECT_EQ(sent[0], Request(576, {1, 4, 0}));
    EXPECT_EQ(sent[0][6], 0x5D);
    EXPECT_EQ(sent[0][7], 0x03);
    plat::clock::UseVirtualClock(false);
}

TEST_F(SeanceAlbumSession, TheOpenAndChangeRequestsCarryTheirFields) {
    g_SeanceAlbum.BuildDialogs();
    Start();
    g_SeanceAlbum.RequestOpen(2, 7);
    EXPECT_TRUE(g_SeanceAlbum.m_bOpenPending);
    EXPECT_TRUE(g_SeanceAlbum.m_bEffectArmed);
    const auto open = Received(574);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], Request(574, {2, 7}));
    // 261 + 574 + 20 = 855, or 0x0357, for a request of two fields.
    EXPECT_EQ(open[0][6], 0x57);
    EXPECT_EQ(open[0][7], 0x03);

    // No change item in page 4: sent with -1 and -1.
    g_SeanceAlbum.OpenChangeDialog(49216, true);
    g_SeanceAlbum.SendCardChange(49210);
    const auto change = Received(573);
    ASSERT_EQ(change.size(), 1u);
    // Without an item the request is still sent, with -1 for page and slot; the 2 is the kind that
    // control 49216 chose.
    EXPECT_EQ(change[0], Request(573, {-1, -1, 2}));
    EXPECT_EQ(change[0][6], 0x5A);
    EXPECT_EQ(change[0][7], 0x03);
    EXPECT_TRUE(g_SeanceAlbum.m_bChangePending);
    // The delay starts with the sending, whether or not an item was found.
    EXPECT_EQ(g_nRepairEnchantCooldown, 40);
}

TEST_F(SeanceAlbumSession, TheFirstPageAfterTheOpenRequestOpensTheAlbum) {
    g_SeanceAlbum.BuildDialogs();
    Start();
    g_SeanceAlbum.RequestOpen(2, 0);
    // The open request alone shows nothing: the album opens when the first page arrives, on the
    // kind and page that this message names, here kind 0 and page index 0.
    ASSERT_TRUE(Deliver(579, PageBody(1, 0, {6800001}), [] { return g_SeanceAlbum.IsOpen(); }));
    EXPECT_EQ(g_SeanceAlbum.KindTab(), 0);
    EXPECT_EQ(g_SeanceAlbum.Page(), 0);
    g_SeanceAlbum.HandleMouse(70532, 514, 0, 0);
    EXPECT_FALSE(g_SeanceAlbum.IsOpen());
    // The pending flag has to be down after closing, or the next page message would open the album
    // again.
    EXPECT_FALSE(g_SeanceAlbum.m_bOpenPending);
}

TEST_F(SeanceAlbumSession, TheSampleAlbumOfTheLocalServerFillsPageOneAndTheSlot) {
    fixture::FixtureDir dir("seance_sample");
    ASSERT_TRUE(g_SeanceAlbum.LoadTradeTable(dir.Write("Trade_Table.etb", fixture::SampleTradeTable()).u16string()));
    // The rows of the sample table and the list of sample cards have to stay in the same order.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g_SeanceAlbum.Trade(0, i).nId, fixture::kSampleCards[i]) << i;
    Start();
    // The messages arrive merged in one send, so the session has to split them again.
    ASSERT_TRUE(peer.SendMerged(fixture::SampleSeanceAlbumPackets()));
    // An empty slot answers -1, so a positive id means the slot message has been handled; the
    // pages are checked only after that.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_SeanceAlbum.GetSlotCardId(1) > 0; }, 3000));
    EXPECT_EQ(g_SeanceAlbum.PageCount(), 2);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g_SeanceAlbum.GetCardId(1, 0, 70539 + k), fixture::kSampleCards[k]) << k;
    EXPECT_EQ(g_SeanceAlbum.CountUsableCards(1, 0), 3);
    EXPECT_EQ(g_SeanceAlbum.GetSlotCardId(1), fixture::kSampleCards[0]);
    EXPECT_EQ(g_SeanceAlbum.GetSlotMaxStep(1), 3);
}

}  // namespace
