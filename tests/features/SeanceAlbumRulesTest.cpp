// The album's rules away from the wire: which pairs mix and in what order, the hold let go by
// the other kind's slot, the quick list of the character panel and its cool-downs, the card
// change window's buttons and its request delay, and the equipped card's countdown.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <cstring>

#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "support/ItemFileWriter.h"
#include "ui/ItemUseState.h"
#include "ui/events/features/AlbumAnswers.h"
#include "features/CSeanceAlbum.h"
#include "game/MyInfoState.h"
#include "game/QUESTDATA.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIManager.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "platform/Clock.h"
#include "stage/MyStageCountdowns.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"

namespace {

// Widens each char to one unit, which is right for ASCII text only.
std::u16string Utf16(const char* s) { return std::u16string(s, s + std::char_traits<char>::length(s)); }

class SeanceAlbumRules : public ::testing::Test {
protected:
    // The album, message lines, server and inventory are globals, so each test begins by resetting
    // what it reads and TearDown puts the rest back.
    void SetUp() override {
        fixture::ResetMessageBox();
        g_SeanceAlbum.Reset();
        g_SeanceAlbum.BuildDialogs();
        g_SystemMsg = CSystemMsg();
        g_FieldServer.m_Sent.clear();
        // An ordinary map: neither the event map, which refuses to equip, nor theme 64, where the
        // countdown stands still.
        g_nTheme = 1, g_nStage = 1;
        // Item records of the cards the tests use: the equip from the quick list stops at the
        // first usable card that has one.
        fixture::ItemFileWriter w;
        for (int id = 6800001; id <= 6800009; ++id) w.items.cat2.Append(fixture::MakeItem<ItemRec6800000>(id, u"Card"));
        const std::vector<uint8_t> bytes = w.Plain();
        // A failed ASSERT in SetUp keeps the test body from running without its item records.
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        g_MyInfoState.m_bLoaded = true;
    }
    void TearDown() override {
        g_SeanceAlbum.Reset();
        g_SeanceAlbum.Release();
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        g_FieldServer.m_Sent.clear();
        g_nRepairEnchantCooldown = 0;
        g_nTheme = 0, g_nStage = 0;
        for (auto& page : g_MyInfoState.m_aInven)
            for (auto& it : page) it = _ITEM_INFO{};
        g_MyInfoState.m_QuestData.erase(2146);
        // Done here so that the real clock returns even when a test stops early at a failed
        // ASSERT.
        plat::clock::UseVirtualClock(false);
        const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        g_MyInfoState.m_bLoaded = false;
    }
    // Looks through the lines in use only, and compares with the text as it stands in the table. A
    // message whose %d has been filled in is therefore not found this way.
    static bool HasLine(int text) {
        const std::u16string want = GetText(text);
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && want == g_SystemMsg.m_aszText[i]) return true;
        return false;
    }
    static std::u16string GetText(int text) { return SeanceText(text); }
    // The cells of the card moves sent (36-byte requests 575), in order.
    static std::vector<std::vector<int32_t>> Moves() {
        std::vector<std::vector<int32_t>> out;
        for (const auto& r : g_FieldServer.m_Sent) {
            // The size is tested first, which keeps the reads of bytes 2 and 3 inside the request.
            // The id lies there low byte first: 575 is 0x3F, 0x02.
            if (r.size() != 36 || r[2] != (575 & 0xFF) || r[3] != (575 >> 8)) continue;
            std::vector<int32_t> f(6);
            // After the 12-byte header come page, kind and cell of the source, then the same three
            // of the target. Album pages count from 1 here and cells from 0, so the card at page
            // 0, cell 70542 is sent as page 1, cell 3.
            for (int k = 0; k < 6; ++k) std::memcpy(&f[static_cast<size_t>(k)], r.data() + 12 + 4 * k, 4);
            out.push_back(f);
        }
        return out;
    }
    // Each message has a text of its own, so comparing texts tells which message was shown.
    fixture::ScopedTextTables texts{{{1034021, "Top step reached"}, {1034025, "Not the same card"},
                                     {1034015, "Not the same step"}, {1034013, "Kind one slot"},
                                     {1034019, "Kind zero slot"}, {1034024, "Wait a moment"},
                                     {1065264, "Not on the event map"}, {1034044, "No room"}, {1010008, "Wait %d"}},
                                    {}};
};

TEST_F(SeanceAlbumRules, EqualCardsMixWhileTheirStepIsBelowTheFirstMaxStepAndFive) {
    struct Case {
        // The values of a card are kind, id, time, step and max step. The second row is refused by
        // the limit of five although its max step is 9; the third by its max step of 3.
        SeanceCard first, second;
        int page;
        // 2 lets the pair mix, 1 means an otherwise equal pair whose held card lies on another
        // page, and 0 refuses it.
        int result;
        // 0 expects no message at all, which also holds for the refusal of an empty first card in
        // the last row.
        int box;
    } const cases[] = {
        {{1, 6800001, 9, 2, 4}, {1, 6800001, 9, 2, 3}, 0, 2, 0},
        {{1, 6800001, 9, 5, 9}, {1, 6800001, 9, 5, 9}, 0, 0, 1034021},
        {{1, 6800001, 9, 3, 3}, {1, 6800001, 9, 3, 3}, 0, 0, 1034021},
        {{1, 6800001, 9, 2, 4}, {1, 6800002, 9, 2, 4}, 0, 0, 1034025},
        {{1, 6800001, 9, 2, 4}, {1, 6800001, 9, 1, 4}, 0, 0, 1034015},
        {{1, 6800001, 9, 2, 4}, {1, 6800001, 9, 2, 4}, 1, 1, 0},  // the held card is of another page
        {{1, 0, 0, 0, 0}, {1, 6800001, 9, 2, 4}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        g_SeanceAlbum.m_nHeldPage = c.page;
        EXPECT_EQ(g_SeanceAlbum.CanMix(&c.first, &c.second, true), c.result) << c.first.nStep << " " << c.first.nMaxStep;
        if (c.box)
            EXPECT_EQ(fixture::MessageBoxText(), GetText(c.box));
        else
            EXPECT_FALSE(fixture::MessageBoxShown());
        // The box is cleared again so that a message from the first call cannot be taken for one
        // from the silent call.
        fixture::ResetMessageBox();
        g_SeanceAlbum.CanMix(&c.first, &c.second, false);
        EXPECT_FALSE(fixture::MessageBoxShown()) << "no message without show";
    }
}

TEST_F(SeanceAlbumRules, AHeldCardDroppedOnTheOtherKindsSlotIsLetGoWithItsMessage) {
    struct Case {
        int tab, slot, box;
    } const cases[] = {{0, 70547, 1034013}, {1, 70548, 1034019}};
    for (const Case& c : cases) {
        g_SeanceAlbum.Reset();
        g_SeanceAlbum.m_nKindTab = c.tab;
        // The arguments are the place, as kind, page and cell, and then the card's kind, id, time,
        // step and max step.
        g_SeanceAlbum.SetCard(c.tab, 0, 70539, c.tab, 6800001, 10, 0, 0);
        // This first press picks the card up; the press on the slot below is the drop.
        g_SeanceAlbum.HandleMouse(70539, 513, 0, 0);
        ASSERT_EQ(g_SeanceAlbum.HeldId(), 6800001);
        fixture::ResetMessageBox();
        // The refused drop returns false, empties the hold and sends no move, so the card stays in
        // its cell.
        EXPECT_FALSE(g_SeanceAlbum.HandleMouse(c.slot, 513, 0, 0));
        EXPECT_EQ(g_SeanceAlbum.HeldId(), 0) << c.slot;
        EXPECT_EQ(fixture::MessageBoxText(), GetText(c.box));
        EXPECT_TRUE(Moves().empty());
    }
}

TEST_F(SeanceAlbumRules, TheQuickListShowsFiveOfSixUsableCardsFromTheCursor) {
    // Offsets 0, 1, 2, 4, 5 and 7 from cell 70539 are usable. Offset 3 gets a card without time
    // below, and offset 6 stays empty.
    for (int k : {0, 1, 2, 4, 5, 7}) g_SeanceAlbum.SetCard(1, 0, 70539 + k, 1, 6800001 + k, 30, 0, 0);
    g_SeanceAlbum.SetCard(1, 0, 70542, 1, 6800009, 0, 0, 0);  // no time left
    g_SeanceAlbum.m_nQuickCursor = 2;
    g_SeanceAlbum.UpdateQuickCount();
    g_SeanceAlbum.BuildQuickList();
    EXPECT_EQ(g_SeanceAlbum.m_nQuickCount, 5);
    // From offset 2 the list skips 3 and 6 and wraps from 7 to 0. Offset 1 is the sixth usable
    // card and no longer fits.
    const std::vector<int> want = {70541, 70543, 70544, 70546, 70539};
    EXPECT_EQ(std::vector<int>(g_SeanceAlbum.m_anQuickList, g_SeanceAlbum.m_anQuickList + 5), want);
    // The next and previous cells are offsets from 70539, and next passes over the spent card at
    // 3.
    EXPECT_EQ(g_SeanceAlbum.NextUsableCell(), 4);
    EXPECT_EQ(g_SeanceAlbum.PrevUsableCell(), 1);
}

TEST_F(SeanceAlbumRules, WithoutAUsableCardTheArrowsLeaveTheCursor) {
    // The only card has time 0, so it fills a cell but does not count as usable.
    g_SeanceAlbum.SetCard(1, 0, 70540, 1, 6800001, 0, 0, 0);
    g_SeanceAlbum.m_nQuickCursor = 3;
    for (int arrow : {18015, 18016}) {
        // The arrow takes the click and returns true although there is nowhere to move the cursor.
        EXPECT_TRUE(g_SeanceAlbum.HandleMouse(arrow, 514, 0, 0));
        EXPECT_EQ(g_SeanceAlbum.m_nQuickCursor, 3) << arrow;
    }
    g_SeanceAlbum.UpdateQuickCount();
    g_SeanceAlbum.UseNextCard();
    EXPECT_TRUE(Moves().empty());
}

TEST_F(SeanceAlbumRules, ASecondUseWithinASecondIsRefused) {
    plat::clock::UseVirtualClock(true);
    for (int k : {0, 3}) g_SeanceAlbum.SetCard(1, 0, 70539 + k, 1, 6800001 + k, 30, 0, 0);
    g_SeanceAlbum.UpdateQuickCount();
    g_SeanceAlbum.UseNextCard();
    ASSERT_EQ(Moves().size(), 1u);
    // From the cursor at 0 the next usable card is at cell 3 of page 1. The target page 0 lies
    // below the album's pages, which count from 1 in a request: the card goes to the slot.
    EXPECT_EQ(Moves()[0], (std::vector<int32_t>{1, 1, 3, 0, 1, 0}));
    // 999 ms after the first use is still refused with message 1034024; the one millisecond added
    // below completes the second and lets the use pass.
    plat::clock::AdvanceVirtual(999);
    g_SeanceAlbum.Update();
    g_SeanceAlbum.UsePrevCard();
    EXPECT_EQ(Moves().size(), 1u);
    EXPECT_TRUE(HasLine(1034024));
    plat::clock::AdvanceVirtual(1);
    g_SeanceAlbum.Update();
    g_SeanceAlbum.UsePrevCard();
    EXPECT_EQ(Moves().size(), 2u);
}

TEST_F(SeanceAlbumRules, ReleasingOverTheListOnTheEventMapEquipsNothing) {
    CGUIDialog panel(18000);
    CGUIStatic* list = nullptr;
    // The ASSERT comes before the panel joins the manager, so a failure here cannot leave a
    // pointer to a local dialog behind.
    ASSERT_TRUE(panel.AddStatic(18014, 250, 58, nullptr, 0, true, &list));
    list->SetVisible(true);
    g_GUIManager.m_Dialogs.Add(&panel);
    g_SeanceAlbum.SetCard(1, 0, 70539, 1, 6800001, 30, 0, 0);
    g_SeanceAlbum.m_nQuickSelection = 70539;
    g_nTheme = 106, g_nStage = 3;  // the event map
    EXPECT_TRUE(g_SeanceAlbum.HandleMouse(18014, 514, 0, 0));
    EXPECT_TRUE(HasLine(1065264));
    EXPECT_TRUE(Moves().empty());
    // The refusal keeps the selection as well as sending nothing.
    EXPECT_EQ(g_SeanceAlbum.m_nQuickSelection, 70539);
    // The panel lives on this test's stack and has to leave the manager's list before the test
    // returns.
    g_GUIManager.m_Dialogs.Remove(g_GUIManager.m_Dialogs.IndexOf(&panel));
}

TEST_F(SeanceAlbumRules, TheCountdownTakesASecondOfCardTimeEachPeriodExceptOnTheme64) {
    plat::clock::UseVirtualClock(true);
    struct Case {
        // The period counts tenths of a second: 10 takes one second of card time every 1000 ms, so
        // 3000 ms leave 97, and 3 takes one every 300 ms, leaving 90.
        int period, theme, ms, left;
    } const cases[] = {{10, 1, 3000, 97}, {3, 1, 3000, 90}, {3, 64, 3000, 100}, {10, 64, 3000, 100}};
    for (const Case& c : cases) {
        g_SeanceAlbum.SetSlot(1, 1, 6800001, 100, 0, 0);
        g_SeanceAlbum.m_nCountdownPeriod = c.period;
        // The virtual clock runs on from case to case, so each countdown has to start at the
        // present tick and not at the last case's.
        g_SeanceAlbum.m_dwCountdownStart = plat::clock::TickMs();
        g_nTheme = c.theme;
        // Steps of 50 ms divide both 300 and 1000, so each deduction falls exactly on an update.
        for (int t = 0; t < c.ms; t += 50) {
            plat::clock::AdvanceVirtual(50);
            g_SeanceAlbum.Update();
        }
        EXPECT_EQ(g_SeanceAlbum.GetSlotTime(1), c.left) << c.period << " " << c.theme;
    }
}

TEST_F(SeanceAlbumRules, TheChangeWindowShowsTheButtonsOfTheChangeItemsCarried) {
    // Change items are looked for in inventory page 3, counted from 0, and in any of its slots.
    auto carry = [](int slot, int item) {
        g_MyInfoState.m_aInven[3][slot].nItemID = item;
        g_MyInfoState.m_aInven[3][slot].sCount = 1;
    };
    // The items from 8990111 on pair with the buttons from 49210 on: 8990111 shows 49210 and
    // 8990113 shows 49212.
    carry(0, 8990111);
    carry(5, 8990113);
    // Control 49215 opens the window for change kind 1 and 49216 for kind 2.
    g_SeanceAlbum.OpenChangeDialog(49215, true);
    EXPECT_TRUE(g_SeanceAlbum.m_ChangeDialog.IsVisible());
    EXPECT_EQ(g_SeanceAlbum.m_nChangeKind, 1);
    for (int b = 49210; b <= 49213; ++b)
        EXPECT_EQ(g_SeanceAlbum.m_ChangeDialog.FindControl(b)->GetVisible(), b == 49210 || b == 49212) << b;
    // While quest 2146 runs, its own item stands for all four and only the first button shows.
    g_MyInfoState.m_QuestData[2146].state = 1;
    // The two ordinary items are still carried, so the hiding of button 49212 below comes from the
    // quest and not from an empty bag.
    carry(9, 8990161);
    g_SeanceAlbum.OpenChangeDialog(49216, true);
    for (int b = 49210; b <= 49213; ++b)
        EXPECT_EQ(g_SeanceAlbum.m_ChangeDialog.FindControl(b)->GetVisible(), b == 49210) << b;
    EXPECT_EQ(g_SeanceAlbum.m_nChangeKind, 2);
}

TEST_F(SeanceAlbumRules, APressWhileTheRequestDelayRunsIsRefusedAndSendsNothing) {
    g_MyInfoState.m_aInven[3][2].nItemID = 8990112;
    g_MyInfoState.m_aInven[3][2].sCount = 3;
    g_SeanceAlbum.OpenChangeDialog(49215, true);
    g_SeanceAlbum.SendCardChange(49211);
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    // A reference into the sent list, so it is read out in full before the second press, which
    // could grow the list and move its elements.
    const auto& r = g_FieldServer.m_Sent[0];
    ASSERT_EQ(r.size(), 24u);
    int32_t page = 0, slot = 0, kind = 0;
    std::memcpy(&page, r.data() + 12, 4);
    std::memcpy(&slot, r.data() + 16, 4);
    std::memcpy(&kind, r.data() + 20, 4);
    // The inventory page goes out counted from 1, so page 3 is sent as 4, while the slot stays
    // counted from 0. The last field is the kind the window was opened for.
    EXPECT_EQ(page, 4);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(kind, 1);
    ASSERT_GT(g_nRepairEnchantCooldown, 0);
    // The first request started the delay, so the same press now adds a line to the system
    // messages and nothing to the sent list.
    g_SeanceAlbum.SendCardChange(49211);
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 1u);
    const std::u16string want = Utf16("Wait 1");
    bool shown = false;
    // HasLine would look for the text with its %d, so the filled-in line is searched for here.
    for (int i = 0; i < CSystemMsg::kLines; ++i) shown = shown || (g_SystemMsg.m_abUsed[i] && want == g_SystemMsg.m_aszText[i]);
    EXPECT_TRUE(shown);
}

TEST_F(SeanceAlbumRules, TheSummonCooldownOfAShortTotalScalesInsteadOfDividingByZero) {
    // No overlay sprite: the pending summon ends, as it does when nothing cools down.
    g_SeanceAlbum.m_bSummonPending = 1;
    g_SeanceAlbum.DrawSummonCooldown(nullptr, 10, 30, 0, 0);
    EXPECT_FALSE(g_SeanceAlbum.m_bSummonPending);
    jSprite overlay;
    // A total of 0 ends the summon even with 5 left. With 30 and 59 half of the time remains, 15
    // and 29, and the summon stays pending.
    for (int total : {0, 30, 59}) {
        g_SeanceAlbum.m_bSummonPending = 1;
        g_SeanceAlbum.DrawSummonCooldown(&overlay, total ? total / 2 : 5, total, 0, 0);
        EXPECT_EQ(g_SeanceAlbum.m_bSummonPending, total == 0 ? 0 : 1) << total;
    }
    g_SeanceAlbum.m_bSummonPending = 1;
    g_SeanceAlbum.DrawSummonCooldown(&overlay, 0, 600, 0, 0);
    EXPECT_FALSE(g_SeanceAlbum.m_bSummonPending) << "run out";
}

TEST_F(SeanceAlbumRules, TheQuestionsOKsOpenTheAlbumAndDeleteTheHoveredCard) {
    // The answer to the open question takes the album's slot from this remembered cell, which is
    // why slot 6 appears in the request.
    g_ItemUseRemembered.nCell = 6;
    CGUIControl* none = nullptr;
    OnAlbumAnswer(0, 37759, none);
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    int32_t page = 0, slot = 0;
    std::memcpy(&page, g_FieldServer.m_Sent[0].data() + 12, 4);
    std::memcpy(&slot, g_FieldServer.m_Sent[0].data() + 16, 4);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(slot, 6);
    EXPECT_TRUE(g_SeanceAlbum.m_bOpenPending);
    g_SeanceAlbum.m_nKindTab = 0;
    g_SeanceAlbum.m_nPage = 1;
    g_SeanceAlbum.SetCard(0, 1, 70546, 0, 6800002, 10, 0, 0);
    // Moving over the cell makes it the hovered one, which the delete answer acts on.
    g_SeanceAlbum.HandleMouse(70546, 512, 0, 0);
    OnAlbumAnswer(0, 37761, none);
    ASSERT_EQ(Moves().size(), 1u);
    // Page 1 is sent as 2 and cell 70546 as 7; the target page 99 is what makes the move a delete.
    EXPECT_EQ(Moves()[0], (std::vector<int32_t>{2, 0, 7, 99, 0, 0}));
    EXPECT_FALSE(g_SeanceAlbum.m_bEffectArmed) << "the delete stops the new-card effect";
    // TearDown does not touch the remembered cell, so the test puts back -1 itself.
    g_ItemUseRemembered.nCell = -1;
}

}  // namespace
