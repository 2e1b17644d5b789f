// The gamble wheel: the result message from the loopback field server starts the spin, which
// slows down and rests on the prize; the prize is confirmed once with request 511; the error
// results, the start request 509 by ticket, the ticket's inventory slot, and the wheel drawn
// into the back buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/device/jD3DDevice.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "protocol/CGembleSystem.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/ItemFileWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/PlayerRecordWriter.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/GuiEventWindows.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Ticket 49194 charges item 49194 x 10 + 8018071; 49195's item has no record, 49196's no maximum.
constexpr int32_t kCharged = 8510011, kNoMaximum = 8510031;
// A slot counts as full from this charge up: 80 and 90 qualify in the cases below, 79 does not.
constexpr uint32_t kMaximum = 80;

// The wheel reads process-wide globals, so the fixture puts them back after a test; a grade, a
// message line or an inventory left behind would change what the next test sees.
class Gamble : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        g_pGembleSystem = &wheel;
        g_SystemMsg = CSystemMsg();
        g_GambleConfirm = GambleConfirmValues();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        fixture::ItemFileWriter w;
        // Tickets 49194 and 49196 get an item record, the second with d1[0] left as MakeItem sets
        // it; 8510021, the item of 49195, gets none, so its look-up has to fail.
        ItemRec8510000 charged = fixture::MakeItem<ItemRec8510000>(kCharged);
        charged.d1[0] = kMaximum;
        w.items.cat15.Append(charged);
        w.items.cat15.Append(fixture::MakeItem<ItemRec8510000>(kNoMaximum));
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    void TearDown() override {
        // The wheel dies with the fixture object after TearDown, so the global is cleared first
        // and does not dangle into the next test.
        g_pGembleSystem = nullptr;
        g_nAccountGrade = 0;
        g_GambleConfirm = GambleConfirmValues();
        g_SystemMsg = CSystemMsg();
        fixture::ResetMyInfoState();
        const auto bytes = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
        FieldSessionTest::TearDown();
    }
    static PKT_SC_510 Result(uint16_t value) {
        PKT_SC_510 r;
        r.Init();
        r.Set<uint16_t>(16, value);
        return r;
    }
    std::vector<std::u16string> Lines() const {
        std::vector<std::u16string> out;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i]) out.emplace_back(g_SystemMsg.m_aszText[i]);
        return out;
    }
    // Judges the first used line with this text and returns false when there is none, so a missing
    // line fails just like one in the wrong colour.
    bool RedLine(const std::u16string& text) const {
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && text == g_SystemMsg.m_aszText[i])
                return g_SystemMsg.m_anRed[i] == 255 && g_SystemMsg.m_anGreen[i] == 0 && g_SystemMsg.m_anBlue[i] == 0 &&
                       g_SystemMsg.m_anLife[i] == 1600;
        return false;
    }
    // The request's body from byte 12 to its end, with its id and length checked.
    static Bytes Body(const Bytes& packet, uint16_t id) {
        // A packet shorter than its 12-byte header gives an empty body. That differs from the 4-
        // and 40-byte bodies the tests expect, and the reads below stay in bounds.
        if (packet.size() < 12) return {};
        // Id and length are little-endian, and the length counts the header too: a 40-byte body
        // must state 52.
        EXPECT_EQ(packet[2] | packet[3] << 8, id);
        EXPECT_EQ(static_cast<size_t>(packet[4] | packet[5] << 8), packet.size());
        return Bytes(packet.begin() + 12, packet.end());
    }
    void Put(int slot, int32_t item, int16_t percent) {
        g_MyInfoState.m_aInven[1][slot].nItemID = item;
        g_MyInfoState.m_aInven[1][slot].sPercent = percent;
    }

    // 1140082 is a format whose %s is filled with text 1140301, which gives "A seal is needed" for
    // result 0xFFFD. The tables are declared before the wheel, so they exist when it is
    // constructed and outlive it.
    fixture::ScopedTextTables texts{{{1149235, "Pick a prize"},
                                     {1071016, "No ticket"},
                                     {1016009, "Bag full"},
                                     {1140082, "%s is needed"},
                                     {1140301, "A seal"}},
                                    {}};
    CGembleSystem wheel;
};

TEST_F(Gamble, ResultThreeSpinsFiftySixStepsSlowerAndSlowerAndRestsOnThree) {
    wheel.Open();
    wheel.SetMessageMode(20);
    wheel.ShowMessage();
    EXPECT_TRUE(IsGambleShown());
    for (int i = 0; i < 70; ++i) wheel.Update();  // the intro
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(510, fixture::RecordBodyWriter(20).Put<uint16_t>(16, 3).Bytes()), true));
    // The message crosses a real socket, so the test pumps until its effect shows. No Update is
    // called meanwhile, which is why kSpinStart can still be observed.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return wheel.m_nState == CGembleSystem::kSpinStart; }, 3000));
    EXPECT_EQ(wheel.m_bStarted, 1);
    EXPECT_EQ(wheel.m_nTarget, 3);
    // Each step: the frame it came on and the steps left before it.
    struct Step {
        int frame, before;
    };
    std::vector<Step> steps;
    int frame = 0;
    // The limit of 2000 ends the loop for a wheel that does not come to rest. The intervals
    // expected below add up to far less: 26 x 3 + 15 x 4 + 2 x 5 + 3 x 6 + 7 x 7 = 215 frames for
    // 53 steps.
    while (wheel.m_nState != CGembleSystem::kPrize && frame < 2000) {
        const int before = wheel.m_nStepsLeft;
        wheel.Update();
        ++frame;
        // A step is a frame that lowers the count by exactly one while the wheel spins, so the
        // frame that loads 56 at the start of the spin is not taken for one.
        if (wheel.m_nState == CGembleSystem::kSpinning && wheel.m_nStepsLeft == before - 1) steps.push_back({frame, before});
    }
    ASSERT_EQ(wheel.m_nState, CGembleSystem::kPrize);
    EXPECT_EQ(wheel.m_nStepsLeft, 3) << "the highlight rests on place 3";
    // 56 is seven rounds of eight places, so the count modulo 8 starts on place 0; 53 steps later
    // it stands at 3, the target itself.
    ASSERT_EQ(steps.size(), 53u) << "56 down to 3";
    EXPECT_EQ(steps.front().before, 56);
    // Frames per step by the steps left before it: 3 for 56 to 31, 4 for 30 to 16, 5 for 15 and
    // 14, 6 for 13 to 11, and 7 for 10 to 4.
    auto interval = [](int left) { return left >= 31 ? 3 : left >= 16 ? 4 : left >= 14 ? 5 : left >= 11 ? 6 : 7; };
    for (size_t i = 1; i < steps.size(); ++i) {
        const int gap = steps[i].frame - steps[i - 1].frame, want = interval(steps[i].before);
        // Within a band the steps come every interval frames; into a new band at most that.
        if (interval(steps[i - 1].before) == want) {
            EXPECT_EQ(gap, want) << steps[i].before;
        } else {
            EXPECT_LE(gap, want) << steps[i].before;
        }
    }

    // The prize for 160 frames, then the confirmation once and the wheel closes at its drawing.
    g_GambleConfirm = {77, {5, -2}};
    for (int i = 0; i < 160; ++i) wheel.Update();
    EXPECT_EQ(wheel.m_nState, CGembleSystem::kPrize);
    wheel.Update();
    EXPECT_EQ(wheel.m_nState, CGembleSystem::kConfirmed);
    EXPECT_EQ(wheel.m_bStarted, 0);
    EXPECT_EQ(wheel.m_bReady, 1);
    // Fifty more updates give a second confirmation time to go out; the count of 511 packets below
    // shows that none did.
    for (int i = 0; i < 50; ++i) wheel.Update();
    EXPECT_TRUE(IsGambleShown()) << "until the next drawing";
    wheel.Render();
    EXPECT_FALSE(IsGambleShown());
    EXPECT_EQ(wheel.m_nState, CGembleSystem::kClosed);
    // A start request behind it shows that everything before it has arrived.
    wheel.SetTicketItem(CGembleSystem::kTicket100);
    wheel.SendStart();
    ASSERT_EQ(Received(509, 1).size(), 1u);
    const auto confirms = Received(511, 1);
    ASSERT_EQ(confirms.size(), 1u);
    // The body is 40 bytes: 77 in four bytes, 5 and -2 in two each, then 32 zero bytes. -2 goes
    // out as FE FF.
    Bytes want(40, 0);
    const int32_t value = 77;
    const int16_t words[] = {5, -2};
    std::memcpy(want.data(), &value, 4);
    std::memcpy(want.data() + 4, words, 4);
    EXPECT_EQ(Body(confirms[0], 511), want);
}

TEST_F(Gamble, ErrorResultsShowTheirTextAndStartNothing) {
    struct Case {
        const char* what;
        uint16_t value;
        int grade;
        std::vector<std::u16string> lines;
    };
    // Places run from 0 to 7, so 8 is turned down without a text, as 0x8001 is. The index is
    // printed unsigned: 0xFFFE appears as 65534, not as -2.
    const Case cases[] = {
        {"no ticket", 0xFFFF, 0, {u"No ticket"}},
        {"a full bag", 0xFFFE, 0, {u"Bag full"}},
        {"a format with the item name", 0xFFFD, 0, {u"A seal is needed"}},
        {"another error value", 0x8001, 0, {}},
        {"no place of the ring", 8, 0, {}},
        {"a developer sees the index first", 0xFFFE, 2, {u"INDEX = 65534", u"Bag full"}},
        {"grade 3 does not", 0xFFFE, 3, {u"Bag full"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_SystemMsg = CSystemMsg();
        g_nAccountGrade = c.grade;
        wheel.Open();
        wheel.OnResult(Result(c.value));
        EXPECT_EQ(Lines(), c.lines);
        for (const auto& l : c.lines) EXPECT_TRUE(RedLine(l)) << "red for 1600 ms";
        EXPECT_EQ(wheel.m_nState, CGembleSystem::kIntro);
        EXPECT_EQ(wheel.m_nTarget, -1);
        EXPECT_EQ(wheel.m_bStarted, 0);
    }
    // The developers' result line of message 512, for grades 1-3 only.
    for (int grade : {0, 1, 3, 4}) {
        g_SystemMsg = CSystemMsg();
        g_nAccountGrade = grade;
        PKT_SC_512 r;
        r.Init();
        r.Set<int32_t>(12, -77);
        wheel.OnDebugResult(r);
        EXPECT_EQ(Lines(), grade >= 1 && grade <= 3 ? std::vector<std::u16string>{u"RESULT = -77"}
                                                     : std::vector<std::u16string>{})
            << grade;
    }
}

// The requests of all cases are compared in order at the end, because the absence of a request
// cannot be waited for; one sent by a case marked -1 shows up as a shifted or extra entry.
TEST_F(Gamble, TheStartRequestCarriesTheTicketsValueOrItsInventorySlot) {
    struct Case {
        const char* what;
        int32_t ticket;
        std::vector<std::pair<int, int16_t>> charged;  // slot, charge of item 8510011 on page 2
        int keptSlot;                                   // what the item handler stored
        int sent;                                       // -1: nothing is sent
    };
    // The walk goes up the slots, passes over those without the ticket's item, keeps the last full
    // one and stops at a partial one. With 80 in slot 3, 79 in slot 4 and 80 in slot 9, slot 3 is
    // kept, slot 4 ends the walk and slot 9 is not reached.
    const Case cases[] = {
        {"ticket 49190", 49190, {}, 9, 100},
        {"ticket 8890296", 8890296, {}, 9, 296},
        {"another ticket sends the kept slot", 49191, {}, 12, 12},
        {"a full charged ticket", 49194, {{5, 80}}, 0, 5},
        {"a later full one replaces an earlier", 49194, {{3, 90}, {9, 80}}, 0, 9},
        {"a partial one ends the walk", 49194, {{3, 80}, {4, 79}, {9, 80}}, 0, 3},
        {"none full", 49194, {{4, 10}}, 0, -1},
        {"no record of the item", 49195, {{5, 80}}, 7, -1},
        {"a record without a maximum", 49196, {{5, 80}}, 7, -1},
    };
    std::vector<int> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        const int32_t item = c.ticket * 10 + 8018071;
        for (auto [slot, charge] : c.charged) Put(slot, item, charge);
        wheel.Open();
        // The kept slot is set before FindTicketSlot, so a case shows whether it survives: 49191
        // still sends its 12, while 49195 with 7 kept sends nothing.
        wheel.SetTicketSlot(c.keptSlot);
        wheel.SetTicketItem(c.ticket);
        wheel.FindTicketSlot();
        wheel.SendStart();
        if (c.sent >= 0) expected.push_back(c.sent);
    }
    // The last one done, a marker: one more known request, so the count is final.
    wheel.SetTicketItem(CGembleSystem::kTicket100);
    wheel.SendStart();
    expected.push_back(100);
    const auto sent = Received(509, expected.size());
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        Bytes want(4, 0);
        // Two bytes of value and two of zero: 296 is sent as 28 01 00 00.
        const uint16_t v = static_cast<uint16_t>(expected[i]);
        std::memcpy(want.data(), &v, 2);
        EXPECT_EQ(Body(sent[i], 509), want) << i;
    }
}

TEST_F(Gamble, TheWheelOpensOnlyWithAFreeSlotOnEachOfTheFirstFourPages) {
    EXPECT_TRUE(CGembleSystem::HasFreeSlots());
    // Pages count from 1 and the array from 0. The reset in each turn leaves just one page full,
    // so each of the four pages alone must be enough to refuse the wheel.
    for (int page = 1; page <= 4; ++page) {
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        for (_ITEM_INFO& it : g_MyInfoState.m_aInven[page - 1]) it.nItemID = 8010001;
        EXPECT_FALSE(CGembleSystem::HasFreeSlots()) << page;
    }
    fixture::ResetMyInfoState();
    for (_ITEM_INFO& it : g_MyInfoState.m_aInven[4]) it.nItemID = 8010001;
    EXPECT_TRUE(CGembleSystem::HasFreeSlots()) << "page 5 does not count";
}

TEST_F(Gamble, TheMessageShowsTheDialogOnTopWithItsText) {
    wheel.Open();
    for (int mode : {20, 21, 22}) {
        wheel.SetMessageMode(mode);
        wheel.ShowMessage();
        EXPECT_EQ(wheel.Dialog().m_nUserValue, mode - 20);
        const CGUIStatic* text = wheel.Dialog().GetStatic(CGembleSystem::kTextId);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::u16string(text->GetText()), mode == 20 ? u"Pick a prize" : mode == 21 ? u"msg-2" : u"msg-3");
        EXPECT_EQ(text->GetY(), 195);
        EXPECT_EQ(g_GUIManager.Topmost(), &wheel.Dialog());
        EXPECT_TRUE(wheel.Dialog().m_bFocus);
    }
}

// The sprites are filled with solid colours, so a single pixel tells which frame covers it, and
// the black background makes an uncovered spot read as 0.
class GambleDrawing : public Gamble {
protected:
    static uint32_t PieceRgb(int k) { return 0x200000u * static_cast<uint32_t>(k + 1) | 0x00000F; }
    static uint32_t PrizeRgb(int k) { return 0x002000u * static_cast<uint32_t>(k + 1) | 0x0F0000; }
    void SetUp() override {
        Gamble::SetUp();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(fixture::FillSolidSprite(wheel.m_sprBackground, {{200, 460, 0x000000}}));
        std::vector<fixture::SolidFrame> pieces, prizes;
        for (int k = 0; k < 8; ++k) {
            pieces.push_back({6, 6, PieceRgb(k)});
            prizes.push_back({4, 4, PrizeRgb(k)});
        }
        ASSERT_TRUE(fixture::FillSolidSprite(wheel.m_sprPieces, pieces));
        ASSERT_TRUE(fixture::FillSolidSprite(wheel.m_sprPrize, prizes));
        // The 200 x 460 background is centred, and the ring's offsets count from a point 6 left of
        // its corner and 133 below it. On a screen of 800 x 600 that is X = 400 - 100 - 6 = 294
        // and Y = 300 - 230 + 133 = 203.
        X = GetScreenWidth() / 2 - 100 - 6;
        Y = GetScreenHeight() / 2 - 230 + 133;
    }
    uint16_t Px(int x, int y) {
        uint16_t v = 0;
        EXPECT_TRUE(display.Pixel(x, y, &v));
        return v;
    }
    void Draw() {
        display.Device().Clear(0, 1.0f);
        wheel.Render();
    }
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    int X = 0, Y = 0;
};

TEST_F(GambleDrawing, TheRingHighlightsThePlaceOfTheStepsLeftWithItsPrize) {
    using fixture::Rgb565;
    constexpr int kPiece[8][2] = {{123, 44}, {123, 66}, {123, 121}, {124, 121}, {67, 121}, {45, 122}, {45, 65}, {67, 44}};
    constexpr int kPrize[8][2] = {{126, 53}, {88, 53}, {57, 85}, {57, 125}, {88, 150}, {126, 150}, {158, 125}, {155, 85}};
    wheel.Open();
    wheel.m_nState = CGembleSystem::kSpinning;
    wheel.m_nCentreAlpha = 255;
    // 11 and 3 both fall on place 3 and 16 falls on place 0, so the highlight has to follow the
    // remainder and not the count itself.
    for (int steps : {11, 16, 3}) {
        SCOPED_TRACE(steps);
        const int p = steps % 8;
        wheel.m_nStepsLeft = steps;
        // The highlighted piece at its alpha (here none), the others opaque.
        wheel.m_nHighlightAlpha = 0;
        Draw();
        for (int k = 0; k < 8; ++k) {
            if (k == 3 || k == 2) continue;  // pieces 2 and 3 overlap by a pixel
            // With 16 steps left, piece 0 is transparent and shows the black background. With 11
            // or 3 the highlighted piece is 3, which is skipped here, so the prize check below is
            // what tells the place.
            EXPECT_EQ(Px(X + kPiece[k][0] + 5, Y + kPiece[k][1] + 2), k == p ? Rgb565(0) : Rgb565(PieceRgb(k))) << k;
        }
        EXPECT_EQ(Px(X + kPrize[p][0] + 1, Y + kPrize[p][1] + 1), Rgb565(PrizeRgb(p))) << "the prize of place " << p;
        for (int k = 0; k < 8; ++k) {
            if (k != p) {
                EXPECT_EQ(Px(X + kPrize[k][0] + 1, Y + kPrize[k][1] + 1), 0) << "no other prize " << k;
            }
        }
    }
    // In C++ -1 % 8 is -1, which is no index into the eight places, so a negative count must be
    // caught before drawing.
    wheel.m_nStepsLeft = -1;
    Draw();
    EXPECT_EQ(Px(X + kPiece[0][0] + 2, Y + kPiece[0][1] + 2), 0) << "a negative place draws no ring";
    // The intro: the pieces slide in by the two delays, the highlighted first at its alpha.
    wheel.Open();
    Draw();
    EXPECT_EQ(Px(X + 123 + 30 + 2, Y + 44 - 30 + 2), Rgb565(PieceRgb(0)));
    EXPECT_EQ(Px(X + 45 - 30 + 2, Y + 122 + 2), Rgb565(PieceRgb(5)));
    EXPECT_EQ(Px(X + 123 + 2, Y + 44 + 2), 0) << "not yet in place";
    // The prize, centred low on the wheel at 3.5 times its size, over the ring.
    wheel.m_nState = CGembleSystem::kPrize;
    wheel.m_nStepsLeft = 3;
    wheel.m_nTarget = 3;
    Draw();
    const int px = GetScreenWidth() / 2 - 100 + 130, py = GetScreenHeight() / 2 - 230 + 195;
    EXPECT_EQ(Px(px, py), Rgb565(PrizeRgb(3)));
    // The prize frame is 4 pixels wide and 4 x 3.5 = 14, so it reaches 7 pixels either side of the
    // centre: 6 is inside, 9 is outside.
    EXPECT_EQ(Px(px + 6, py + 6), Rgb565(PrizeRgb(3))) << "14 pixels wide";
    EXPECT_EQ(Px(px + 9, py + 9), 0);
    // Confirming draws nothing; closed, nothing either.
    wheel.m_nState = CGembleSystem::kConfirming;
    Draw();
    EXPECT_EQ(Px(px, py), 0);
}

}  // namespace
