// The item-processing steps end to end: what each sends reaches the loopback field server
// byte for byte, when it sends it, and what the window shows afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemProcessSession.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateProcess.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "support/GameFraming.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "ui/ItemProcessWindow.h"

namespace itemprocessfix {
namespace {

// Item ids of each inventory tab.
constexpr int32_t kTab1 = 8010001, kTab2 = 8510001, kTab4 = 8910001;

Bytes Le16(int v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }
// The shifts are done on the unsigned value, so a negative number gives its two's complement
// bytes, low byte first: -1 becomes four bytes of 0xFF.
Bytes Le32(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
            static_cast<uint8_t>(u >> 24)};
}
// Joins the parts without padding, so each case must spell out the filler bytes of its record
// itself.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The lines of the system message list in use.
std::vector<int> UsedLines() {
    std::vector<int> out;
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i]) out.push_back(i);
    return out;
}

// Drives the processing steps directly, frame by frame, on a player state of its own. A case fills
// the window's slots with Put, arms a process through its pending flag and the busy flag, runs the
// step, and compares what SentBy collected with a packet built by Request.
class ItemProcessRequests : public ItemProcessSession {
protected:
    // One frame of the update: the step, then the effect objects.
    void Frames(void (MyInfoState::*step)(), int n) {
        // The effect objects have to advance along with the step, because a process that waits for
        // its animation would otherwise never reach its end. Cases that want the icons to stay in
        // flight use Run instead.
        for (int i = 0; i < n; ++i) {
            (s.get()->*step)();
            s->UpdateEffectObjects();
        }
    }
    bool Shown(int id) { return window->GetButton(id)->GetVisible(); }
};

// The counter is tested before it advances. The first 160 calls bring it to 160 and send nothing,
// and call 161 sends, restarts it and leaves it at 1. That is why only 159 quiet calls follow
// before the next request.
TEST_F(ItemProcessRequests, Process630SendsOnFrame160WithIconsInFlightAndAgain160FramesLater) {
    Put(800001, kTab4, 4, 3);
    Put(800002, kTab1, 1, 5);
    s->m_byPendFlag09 = 1;
    s->m_bItemProcessBusy = 1;
    // The icons are never moved here, so all that were thrown are still flying.
    EXPECT_TRUE(SentBy([&] { Run(&MyInfoState::StepProcess630, 160); }).empty());
    EXPECT_EQ(s->m_nPendValue09, 160);
    EXPECT_EQ(InUse(2), 10) << "a budget of 10 for a tab-4 item: ten of the twenty throw frames";
    for (const jObject& o : s->m_aEffectObject)
        if (o.m_bActive) {
            EXPECT_TRUE(o.m_bHasTarget);
            EXPECT_EQ(o.m_fTargetX, 103.0f);
            EXPECT_EQ(o.m_fTargetY, 295.0f);
        }
    // The second slot's tab and index come first in the body, then those of the first slot, the
    // reverse of the order in which the slots were filled.
    const Bytes want = Request(630, {1, 5, 4, 3});
    auto sent = SentBy([&] { Run(&MyInfoState::StepProcess630, 1); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
    EXPECT_EQ(s->m_nPendValue09, 1);
    EXPECT_EQ(s->m_byPendFlag09, 1) << "the process stays armed";
    EXPECT_TRUE(SentBy([&] { Run(&MyInfoState::StepProcess630, 159); }).empty());
    sent = SentBy([&] { Run(&MyInfoState::StepProcess630, 1); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], want);
}

TEST_F(ItemProcessRequests, AnEmptyFirstSlotSendsNothingAndRetriesEveryFrame) {
    s->m_byPendFlag11 = 1;
    s->m_bItemProcessBusy = 1;
    // The swirl of the first frame plays out (50 frames) before the end is tested at all.
    EXPECT_TRUE(SentBy([&] { Frames(&MyInfoState::StepProcess370, 60); }).empty());
    // The counter has to be past 40 before the slot is looked at, so a value above 40 that no
    // longer moves shows the process waiting at the slot check and not in its animation.
    const int stuck = s->m_nPendCount11;
    EXPECT_GT(stuck, 40);
    EXPECT_TRUE(SentBy([&] { Frames(&MyInfoState::StepProcess370, 5); }).empty());
    EXPECT_EQ(s->m_nPendCount11, stuck) << "a failed slot check does not advance the counter";
    EXPECT_EQ(s->m_byPendFlag11, 1);
    // The item arrives: the very next frame sends.
    Put(800001, kTab4, 4, 6);
    const auto sent = SentBy([&] { Frames(&MyInfoState::StepProcess370, 1); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Request(370, Cat({Le32(kTab4), Le32(6), Le32(4)})));
    EXPECT_EQ(s->m_byPendFlag11, 0);
    EXPECT_EQ(s->m_bItemProcessBusy, 0);
    // The counter restarts and still advances within the sending frame, so it ends at 1 and not at
    // 0. A new run has to set it to 0 itself.
    EXPECT_EQ(s->m_nPendCount11, 1);
    EXPECT_EQ(s->m_nPendSlot11, 255);
    EXPECT_EQ(Slot(800001)->m_nSourceIndex, -1) << "the slot is emptied";
    EXPECT_FALSE(Shown(800014)) << "without the mode flag the buttons stay hidden";
}

TEST_F(ItemProcessRequests, After200RunsOf370TheProcessRunsWithoutItsSwirl) {
    g_ItemProcessWindow.abyModeFlag[kProc370] = 1;
    // Sending empties the slot and clears both flags, so each run has to fill and arm everything
    // again. The limit of 500 frames ends the loop if the process never sends.
    auto runOnce = [&] {
        Put(800001, kTab4, 4, 2);
        s->m_byPendFlag11 = 1;
        s->m_bItemProcessBusy = 1;
        s->m_nPendCount11 = 0;
        int frames = 0;
        while (s->m_byPendFlag11 && frames < 500) {
            Frames(&MyInfoState::StepProcess370, 1);
            ++frames;
        }
        return frames;
    };
    const auto sent = SentBy([&] {
        for (int i = 0; i < 200; ++i) EXPECT_GT(runOnce(), 50) << "run " << i << " waits for its swirl";
    });
    EXPECT_EQ(sent.size(), 200u);
    // The budget is used up by exactly these 200 runs, and it is what decides whether the next run
    // gets a swirl.
    EXPECT_EQ(itemprocess::g_ProcessBudgets.f370, 0.0f);
    EXPECT_TRUE(Shown(800014));
    EXPECT_TRUE(Shown(800016));
    EXPECT_FALSE(Shown(800015));
    // Run 201: no swirl, so the end holds as soon as the counter passes 40.
    Put(800001, kTab4, 4, 2);
    s->m_byPendFlag11 = 1;
    s->m_bItemProcessBusy = 1;
    s->m_nPendCount11 = 0;
    Frames(&MyInfoState::StepProcess370, 1);
    EXPECT_EQ(InUse(6), 0);
    // With the first frame this makes 41 calls, which leave the counter at 41 without a request.
    // Call 42 is the first to find it above 40, and it sends.
    Frames(&MyInfoState::StepProcess370, 40);
    EXPECT_EQ(s->m_byPendFlag11, 1);
    EXPECT_EQ(SentBy([&] { Frames(&MyInfoState::StepProcess370, 1); }).size(), 1u);
    EXPECT_EQ(s->m_byPendFlag11, 0);
}

TEST_F(ItemProcessRequests, PairKindsSendRequest216WithThePairsPage4Holds) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int32_t>> page4;  // index, item id
        Bytes body;
    };
    // The record is always 32 bytes: the 16-bit kind, five page bytes, five index bytes and five
    // 32-bit amounts, so 2 + 5 + 5 + 20. Without a matching item all but the kind stays zero.
    Bytes onlyKind = Cat({Le16(500), Bytes(30, 0)});
    // The third place of each group is filled: page 4, index 12, amount 1. Index 12 is chosen over
    // 7 as the later one, while the same item at index 30 is not taken.
    Bytes third = Cat({Le16(502), Bytes{0, 0, 4, 0, 0}, Bytes{0, 0, 12, 0, 0}, Le32(0), Le32(0), Le32(1), Le32(0),
                       Le32(0)});
    const Case cases[] = {
        {"no item of the pairs: only the kind", {}, onlyKind},
        {"item 8980094: pair 3 with its last index", {{7, 8980094}, {12, 8980094}, {30, 8980094}}, third},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& page : s->m_aInven[3]) page.Clear();
        for (const auto& [index, id] : c.page4) s->m_aInven[3][index].nItemID = id;
        const int kind = c.page4.empty() ? 500 : 502;
        s->m_byPendFlag18 = 1;
        s->m_bItemProcessBusy = 1;
        s->m_nPendCount18 = 0;
        s->m_nPendValue19b = kind;
        const auto sent = SentBy([&] {
            // The loop stops as soon as the process clears its flag, and the frame limit keeps a
            // process that never finishes from hanging the test.
            for (int i = 0; i < 400 && s->m_byPendFlag18; ++i) Frames(&MyInfoState::StepGeneralProcess, 1);
        });
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], Request(216, c.body));
        EXPECT_EQ(s->m_nPendValue19b, 0);
        EXPECT_EQ(s->m_nPendSlot18, 255);
    }
}

// Three items share the id, but the one at index 11 has level 9 and is passed over. Of the two
// with level 10, index 9 is sent and not index 2, which is the one lying in the slot.
TEST_F(ItemProcessRequests, Kind102SendsRequest707AsASixteenByteRecord) {
    Put(800001, 9232111, 5, 2);
    for (int i : {2, 9, 11}) {
        s->m_aInven[4][i].nItemID = 9232111;
        s->m_aInven[4][i].byLevel = i == 11 ? 9 : 10;
    }
    s->m_byPendFlag18 = 1;
    s->m_bItemProcessBusy = 1;
    s->m_nPendCount18 = 0;
    s->m_nPendValue19b = 102;
    const auto sent = SentBy([&] {
        for (int i = 0; i < 200 && s->m_byPendFlag18; ++i) Frames(&MyInfoState::StepGeneralProcess, 1);
    });
    ASSERT_EQ(sent.size(), 1u);
    // The header's length and check word say 16: 0x0105 + 707 + 16.
    EXPECT_EQ(sent[0], Request(707, Le32(9)));
    EXPECT_EQ(sent[0][6] | sent[0][7] << 8, 0x0105 + 707 + 16);
    EXPECT_EQ(Slot(800001)->m_nShownId, -1);
}

// The source values are all different, so each body shows where its fields come from: 3 and 8 are
// the slot's tab and index, 66 is the pending value, and 77 and the anKept190 values are kept by
// the window. Kind 200 uses the 32-byte record of request 216 with only its first place filled.
TEST_F(ItemProcessRequests, GeneralKindsSendTheirRecords) {
    struct Case {
        int kind;
        Bytes want;
    };
    g_ItemProcessWindow.nKept4 = 77;
    g_ItemProcessWindow.anKept190[0] = 3, g_ItemProcessWindow.anKept190[1] = 40, g_ItemProcessWindow.anKept190[2] = 50;
    const Case cases[] = {
        {1, Request(420, Cat({Le32(3), Le32(8), Le32(66)}))},
        {4, Request(596, Cat({Le32(3), Le32(8), Le32(77)}))},
        {13, Request(708, {8, 0, 0, 0})},
        {190, Request(491, Cat({Bytes{3, 0, 0, 0}, Le32(40), Le32(50)}))},
        {200, Request(216, Cat({Le16(200), Bytes{3, 0, 0, 0, 0, 8, 0, 0, 0, 0}, Le32(1), Bytes(16, 0)}))},
        {402, Request(769, Cat({Bytes{1, 8, 0, 0}, Le32(66)}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Put(800001, 8800001, 3, 8);
        s->m_byPendFlag18 = 1;
        s->m_bItemProcessBusy = 1;
        s->m_nPendCount18 = 0;
        s->m_nPendValue19b = c.kind;
        // This is set again for each kind, because a finished run leaves it at 0.
        s->m_nPendValue19 = 66;
        const auto sent = SentBy([&] {
            for (int i = 0; i < 200 && s->m_byPendFlag18; ++i) Frames(&MyInfoState::StepGeneralProcess, 1);
        });
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], c.want);
        EXPECT_EQ(s->m_nPendValue19, 0);
    }
}

// The stone is looked for only when the run ends, so the missing one shows up after 201 frames.
// The process then disarms and restarts its counter but keeps the items in its slots, which lets
// the second run send without filling them again.
TEST_F(ItemProcessRequests, Process740WithoutItsStoneEndsWithTheMessageBox) {
    fixture::ScopedTextTables texts{{{1074382, "no stone"}}, {}};
    Put(800001, kTab1, 1, 1);
    Put(800002, kTab1, 1, 2);
    s->m_byPendFlag04 = 1;
    s->m_bItemProcessBusy = 1;
    EXPECT_TRUE(SentBy([&] { Run(&MyInfoState::StepProcess740, 201); }).empty());
    EXPECT_EQ(s->m_byPendFlag04, 0);
    EXPECT_EQ(s->m_nPendValue04, 0);
    // With the stone in page 3 the same run sends its index.
    s->m_aInven[2][17].nItemID = 8844108;
    s->m_byPendFlag04 = 1;
    s->m_bItemProcessBusy = 1;
    const auto sent = SentBy([&] { Run(&MyInfoState::StepProcess740, 201); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Request(740, {1, 2, 17, 0}));
}

TEST_F(ItemProcessRequests, Process130WithANoCapacityRecordThrowsNothing) {
    Put(800001, kTab2, 2, 0);
    Put(800002, kTab2, 2, 1);
    s->m_byPendFlag02 = 1;
    s->m_bItemProcessBusy = 1;
    // No item record is loaded: the budget stays 0 and no icon flies; at 41 the request goes.
    const auto sent = SentBy([&] { Frames(&MyInfoState::StepProcess130, 42); });
    EXPECT_EQ(InUse(2), 0);
    ASSERT_EQ(sent.size(), 1u);
    // The body is cut out from offset 12, just past the header, so a shorter packet has to stop
    // the case before the iterators are formed.
    ASSERT_GE(sent[0].size(), 16u);
    EXPECT_EQ(Bytes(sent[0].begin() + 12, sent[0].end()), (Bytes{2, 0, 2, 1}));
}

// Message 733 arrives from the field server: the result's text by its code.
TEST_F(ItemProcessRequests, ProcessResultShowsTheTextOfItsCode) {
    fixture::ScopedTextTables texts{{{1083029, "broken"}, {1083017, "got %d"}, {1083021, "%d of %d"}}, {}};
    struct Case {
        int8_t code;
        int32_t v24, v28;
        std::u16string text;  // empty: no message
    };
    // Code 1 puts only the second value into its text, giving 12 and not 9, while code 5 uses both
    // in order. Codes 0 and 42 show nothing.
    const Case cases[] = {
        {0, 1, 2, u""}, {-4, 0, 0, u"broken"}, {1, 9, 12, u"got 12"}, {5, 3, 7, u"3 of 7"}, {42, 0, 0, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // Starting from an empty list keeps the line of the previous case from ending the wait too
        // early.
        g_SystemMsg = CSystemMsg();
        // With the 12-byte header in front, the two values lie at offsets 24 and 28 of the packet.
        // The code is a signed byte, so -4 travels as 0xFC.
        Bytes body = Cat({Bytes{static_cast<uint8_t>(c.code), 0, 0, 0}, Le32(0), Le32(0), Le32(c.v24), Le32(c.v28)});
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(733, body), true));
        // A result that shows a line marks its own arrival; the silent ones are followed by
        // code -4, whose line marks that both have been handled.
        if (c.text.empty()) {
            ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(733, Cat({Bytes{0xFC, 0, 0, 0}, Bytes(16, 0)})), true));
        }
        ASSERT_TRUE(fixture::PumpMessagesUntil([] { return !UsedLines().empty(); }, 3000));
        const std::vector<int> lines = UsedLines();
        ASSERT_EQ(lines.size(), 1u) << "one line only";
        const int i = lines[0];
        EXPECT_EQ(std::u16string(g_SystemMsg.GetText(i)), c.text.empty() ? u"broken" : c.text);
        EXPECT_EQ(g_SystemMsg.m_anRed[i], 255);
        EXPECT_EQ(g_SystemMsg.m_anGreen[i], 255);
        EXPECT_EQ(g_SystemMsg.m_anBlue[i], 255);
        EXPECT_EQ(g_SystemMsg.GetLife(i), 5000);
    }
}

}  // namespace
}  // namespace itemprocessfix
