// The main menu's shop button through a real click: the refusals of its chains in their order
// (each with the text and the form it shows, and what happens to the held item), the two
// questions, and the yes of the held-item question read at the loopback field server.
#include "ItemHandlersSession.h"

#include "features/CChaosWar.h"
#include "features/fatewar/CFateWar.h"
#include "features/FeatureStates.h"
#include "game/MyInfoState.h"
#include "protocol/FieldStates.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "ui/QuickSlotEntry.h"
#include "ui/events/LeavingSequences.h"

namespace {

using items_test::Bytes;
using items_test::T;

// The ways a click can answer: the message box, a coloured notice line, or neither of them.
enum class Form { Box, Line, Nothing };

constexpr int32_t kHeld = 8800201, kHeldUnstorable = 8800202, kHeldKindZero = 8800203;

// Puts the menu's button in front of a set of globals that let the click through. A test spoils
// one of them, clicks, and checks the answer with ExpectShown.
class ShopMenuButton : public items_test::ItemHandlersSession {
protected:
    void SetUp() override {
        ItemHandlersSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        LoadItems({{kHeld, 1, 4}, {kHeldUnstorable, 7, 0}, {kHeldKindZero, 0, 0}});
        menu = Window(29000, 0, 500, 400, 40);
        button = ButtonOf(menu, 29001, 184, 0);
        // Made but hidden: while it is visible the button refuses. It has to exist, because the
        // first refusal case looks it up and shows it without a null check.
        MakeDialog(17026, 0, 0, 50, 50)->SetVisible(false);
        Reset();
    }
    void TearDown() override {
        Reset();
        // Reset leaves the quick slots alone, so the entries that the page 3 test writes are
        // cleared here, before the next test.
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        ItemHandlersSession::TearDown();
    }
    // Puts the globals that the refusals depend on back to values that refuse nothing. It runs in
    // SetUp, in TearDown and between cases, so a new case that changes another global must have it
    // restored here too. The player's m_cSpecialMode is not covered; the test that changes it
    // clears it itself.
    void Reset() {
        g_nTheme = 2, g_nStage = 1;
        g_MyInfoState.m_abyModeFlag[0] = 0;
        g_nSecondTradeState = 0;
        g_MyInfoState.m_nGuildWarState = 0;  // no guild war, as entering the world leaves it
        g_FateWar.m_nState = 0;
        g_MyCharSelect.SetChannelIndex(-1);
        g_PetLink = PetLinkRecord();
        g_MyInfoState.m_bInfoByteCell = 0;
        // No player exists while SetUp runs, so the pointer is tested first. Tests that need a
        // player point it at a local object.
        if (g_pMyPlayer) g_pMyPlayer->m_nUseStateW = 0;
        g_HeldItem.Reset();
        // Above 0 the button ignores clicks, and the other tests would see no answer at all.
        g_MyStage.m_nQuickButtonCountdown = 0;
        if (CGUIDialog* d = FindGameDialog(17026)) d->SetVisible(false);
        // A new object drops the notice lines of earlier clicks, so the checks that follow count
        // those of the latest click.
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
    }
    // Writes the inventory record and points the hand at the same page and slot, so the button
    // finds a record that matches the held id.
    void Hold(int32_t id, int page, int slot) {
        Put(page, slot, id);
        g_HeldItem.Set(id, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
    }
    // red and green matter for Form::Line alone, and the third colour part is fixed at 0. For
    // Form::Nothing both outlets must be silent: no box and no notice line.
    void ExpectShown(Form how, int text, int red, int green, const std::string& what) {
        if (how == Form::Box) {
            EXPECT_EQ(BoxText(), T(text)) << what;
        } else if (how == Form::Line) {
            EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << what;
            travel_test::ExpectLine(text, red, green, 0, 1600, what);
        } else {
            EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << what;
            EXPECT_EQ(NoticeLines(), 0) << what;
        }
    }
    fixture::ScopedTextTables m_texts{
        travel_test::TextRows({1130107, 1063025, 1063034, 1130066, 1040007, 1065043, 1113067, 1110019, 1131036, 1016096,
                               1073024, 1120006, 1075006, 1040047, 1016078, 1030032, 1100158, 1020048, 190102}),
        {}};
    CGUIDialog* menu = nullptr;
    CGUIButton* button = nullptr;
};

TEST_F(ShopMenuButton, EachRefusalOfTheButtonStopsItInItsOrder) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture anything. They reach the state
        // through globals, which is why the player is set up as one too.
        void (*set)();
        Form how;
        int text;
    } const cases[] = {
        {"the window 17026", [] { FindGameDialog(17026)->SetVisible(true); }, Form::Line, 1130107},
        {"theme 15 stage 21", [] { g_nTheme = 15, g_nStage = 21; }, Form::Line, 1063025},
        {"theme 15 stage 28", [] { g_nTheme = 15, g_nStage = 28; }, Form::Line, 1063025},
        {"theme 10 stage 21 in the FateWar on channel 5",
         [] { g_nTheme = 10, g_nStage = 21, g_FateWar.m_nState = 1, g_MyCharSelect.SetChannelIndex(5); }, Form::Line,
         1063025},
        {"theme 10 stage 21 without the FateWar: the team match", [] { g_nTheme = 10, g_nStage = 21; }, Form::Box,
         1063034},
        {"theme 110 stage 60", [] { g_nTheme = 110, g_nStage = 60; }, Form::Box, 1130066},
        {"theme 104", [] { g_nTheme = 104; }, Form::Box, 1130066},
        {"state W", [] { g_pMyPlayer->m_nUseStateW = 1; }, Form::Nothing, 0},
        {"a trade", [] { g_MyInfoState.m_abyModeFlag[0] = 2; }, Form::Box, 1040007},
        {"a second trade", [] { g_nSecondTradeState = 2; }, Form::Box, 1040007},
        {"theme 102", [] { g_nTheme = 102; }, Form::Box, 1065043},
    };
    // The "state W" case writes through g_pMyPlayer, so a player must be there. It is a local
    // object, and the pointer has to be cleared before the function ends.
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    for (const Case& c : cases) {
        Reset();
        c.set();
        Mark();
        ClickOn(button);
        // The colour given here is read for the notice line cases, which must all be pure red. Box
        // cases pass it along unused.
        ExpectShown(c.how, c.text, 255, 0, c.what);
        // 37523 is the question an empty hand gets when nothing refuses. Finding it here would
        // mean the click ran past the refusal.
        EXPECT_FALSE(fixture::MessageBoxShows(37523)) << c.what;
    }
    g_pMyPlayer = nullptr;
}

TEST_F(ShopMenuButton, TheHeldItemChainRefusesInItsOrderAndKeepsOrDropsThePick) {
    struct Case {
        const char* what;
        int32_t id;
        void (*set)(_ITEM_INFO&);
        Form how;
        int text;
        // Zero in every row because all of these answers are boxes, for which the colour is not
        // read.
        int red;
        bool pickKept;
    } const cases[] = {
        {"pet range", 9210500, [](_ITEM_INFO&) {}, Form::Box, 1113067, 0, false},
        {"collector range", 9231011, [](_ITEM_INFO&) {}, Form::Box, 1110019, 0, false},
        {"refused id", 8960021, [](_ITEM_INFO&) {}, Form::Box, 1131036, 0, false},
        {"in use", kHeld, [](_ITEM_INFO& r) { SetUseState(r, 1); }, Form::Box, 1016096, 0, false},
        {"kind 0 not storable", kHeldUnstorable, [](_ITEM_INFO&) {}, Form::Box, 1016096, 0, false},
        {"kind 0", kHeldKindZero, [](_ITEM_INFO&) {}, Form::Box, 1073024, 0, true},
        {"locked", kHeld, [](_ITEM_INFO& r) { SetLock(r, 2); }, Form::Box, 1075006, 0, false},
    };
    for (const Case& c : cases) {
        Reset();
        Hold(c.id, 2, 9);
        // Pages count from 1 but the array from 0, so the item held from page 2, slot 9 is
        // m_aInven[1][9].
        c.set(g_MyInfoState.m_aInven[1][9]);
        ClickOn(button);
        ExpectShown(c.how, c.text, c.red, 0, c.what);
        // Of these cases, only "kind 0" leaves the item in the hand.
        EXPECT_EQ(g_HeldItem.nItemID == c.id, c.pickKept) << c.what;
        if (!c.pickKept) {
            // A dropped pick has all three fields cleared: the id to -1, page and slot to 0xFF. A
            // page or slot left behind would still point at the old record.
            EXPECT_EQ(g_HeldItem.nPage, 0xFF) << c.what;
            EXPECT_EQ(g_HeldItem.nSlot, 0xFF) << c.what;
        }
    }
    // A held event item during the second trade: the darker red line, the pick kept.
    Reset();
    fixture::ItemFileWriter w;
    auto coin = fixture::MakeItem<ItemRec8910000>(8996500);
    coin.classCode = 1;
    coin.classValue = 3;
    w.items.cat14.Append(coin);
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    Hold(8996500, 4, 1);
    // Value 1 gets past the trade refusal that value 2 meets in the test before, so the click
    // reaches the check on the held item itself.
    g_nSecondTradeState = 1;
    ClickOn(button);
    // Red is 200 here, while the notice lines of the button's own chain use 255.
    ExpectShown(Form::Line, 1040047, 200, 0, "second trade");
    EXPECT_EQ(g_HeldItem.nItemID, 8996500);
}

// Two quick slots name the held item and a third names another item in the next slot. A yes must
// empty the first two, tell the server about both, and leave the third as it was.
TEST_F(ShopMenuButton, AHeldPage3ItemIsAskedForAndItsQuickSlotsEmptyBeforeTheRequest) {
    Hold(kHeld, 3, 5);
    g_QuickSlots[0][2] = QuickSlotEntry{kHeld, 3, 5};
    g_QuickSlots[2][4] = QuickSlotEntry{kHeld, 3, 5};
    g_QuickSlots[1][0] = QuickSlotEntry{8800999, 3, 6};
    ClickOn(button);
    ASSERT_TRUE(fixture::MessageBoxShows(37572));
    EXPECT_EQ(fixture::MessageBoxText(), T(1016078));
    EXPECT_EQ(g_HeldItem.nItemID, -1) << "the pick goes once the question is asked";
    EXPECT_EQ(g_bShopItemFromPage3, 1);
    Mark();
    // Read before the yes is clicked, since the first quick slot request must carry exactly this
    // number.
    const uint32_t seq = g_PacketSeq;
    ClickOn(BoxButton(37573));
    const auto sent = SentSoFar();
    ASSERT_EQ(sent.size(), 3u);
    // Row by row: (0, 2) before (2, 4), each with the field sequence word, then 244 with 0.
    auto seqOf = [](const Bytes& b) { return uint32_t(b[8] | b[9] << 8 | b[10] << 16 | uint32_t(b[11]) << 24); };
    // seqOf joins bytes 8 to 11 with the lowest first, so 5, 1, 0, 0 gives 5 + 256 = 261. The top
    // byte is widened before its shift to keep it out of the sign bit.
    EXPECT_EQ(seqOf(sent[0]), seq);
    // Offsets 12 and 14 hold the quick slot's row and column, here 0 and 2. The four values of -1
    // after them describe the entry as empty.
    EXPECT_EQ(sent[0], Request(168, 28, seq, {{12, 0}, {14, 2}, {16, -1}, {18, -1}, {20, -1}, {22, -1}}, 2));
    // The expected sequence word is taken from the packet itself, so this line checks the rest of
    // the request and leaves its number open.
    EXPECT_EQ(sent[1], Request(168, 28, seqOf(sent[1]), {{12, 2}, {14, 4}, {16, -1}, {18, -1}, {20, -1}, {22, -1}}, 2));
    // Page 3 and slot 5, where the item was held. The hand was emptied when the question came up,
    // so the place must have been remembered until the yes.
    EXPECT_EQ(sent[2], Request(244, 16, 0, {{12, 3}, {14, 5}}, 2));
    EXPECT_EQ(g_QuickSlots[0][2].nID, -1);
    EXPECT_EQ(g_QuickSlots[2][4].nID, -1);
    EXPECT_EQ(g_QuickSlots[1][0].nID, 8800999);
}

TEST_F(ShopMenuButton, AnEmptyHandAsksForTheMallTripUnlessItsChainRefuses) {
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    // SetUp has left the hand empty and nothing refuses, so this first click shows the plain
    // question before the refusals are tried.
    ClickOn(button);
    EXPECT_TRUE(fixture::MessageBoxShows(37523));
    EXPECT_EQ(fixture::MessageBoxText(), T(190102));
    const struct {
        const char* what;
        void (*set)(jObject_MyPlayer&);
        int text;
    } cases[] = {
        {"pet link", [](jObject_MyPlayer&) { g_PetLink = {4, 9}; }, 1030032},
        {"byte cell", [](jObject_MyPlayer&) { g_MyInfoState.m_bInfoByteCell = 1; }, 1020048},
        {"transformed", [](jObject_MyPlayer& p) { p.m_cSpecialMode = 3; }, 1100158},
    };
    for (const auto& c : cases) {
        Reset();
        // Reset does not touch this field, so a mode set by one case would otherwise carry over
        // into the next.
        me.m_cSpecialMode = 0;
        c.set(me);
        ClickOn(button);
        EXPECT_EQ(BoxText(), T(c.text)) << c.what;
    }
    g_pMyPlayer = nullptr;
}

// While the button waits (the steps after a change into the shop map) a click shows nothing, with
// an item held or not; each update step takes one step off the wait, and once it has run out the
// click asks its question.
TEST_F(ShopMenuButton, WhileTheButtonWaitsAClickDoesNothingUntilTheUpdateStepsRunTheWaitOut) {
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "an item held" : "an empty hand");
        Reset();
        if (held) Hold(kHeld, 1, 2);
        g_MyStage.m_nQuickButtonCountdown = 3;
        // Clicks while 3, 2 and 1 steps remain, with one update after each click, so the wait goes
        // 3, 2, 1, 0. The last silent click is the one made at 1.
        for (int step = 0; step < 3; ++step) {
            Mark();
            ClickOn(button);
            ExpectShown(Form::Nothing, 0, 0, 0, "a click with " + std::to_string(3 - step) + " steps to wait");
            g_MyStage.UpdateShopButtonCountdown();
        }
        EXPECT_EQ(g_MyStage.m_nQuickButtonCountdown, 0);
        g_MyStage.UpdateShopButtonCountdown();
        EXPECT_EQ(g_MyStage.m_nQuickButtonCountdown, 0) << "the wait stops at 0";
        // The item is laid in the hand again, so the question below does not depend on the pick
        // having outlived the silent clicks.
        if (held) Hold(kHeld, 1, 2);
        ClickOn(button);
        // The held item comes from page 1 here, so question 37572 is not limited to items from
        // page 3.
        EXPECT_TRUE(fixture::MessageBoxShows(held ? 37572 : 37523));
        EXPECT_EQ(fixture::MessageBoxText(), T(held ? 1016078 : 190102));
    }
    g_pMyPlayer = nullptr;
}

}  // namespace
