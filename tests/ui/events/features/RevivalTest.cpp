// The revival menu by real clicks: the item revival's question and its refusals map by map, the
// paid revival's balance test at its edge, the text question that never asks without a text,
// the companion's request 925 at the loopback field server and the faction windows' buttons.
#include "FeatureWindowSession.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "features/CashShop.h"
#include "stage/MyStage.h"
#include "ui/events/features/Revival.h"

namespace {

// Each test builds the revival dialogs as globals, swaps its own CashShop into g_MyStage, sets a
// map, an item or a balance, then taps a button. Results are read back from dialog visibility, the
// message box, the notice lines and the messages the server received.
class RevivalMenu : public fixture::FeatureWindowSession {
protected:
    void SetUp() override {
        FeatureWindowSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        Clear();
        // The stage only borrows m_shop. The old pointer is kept here and put back in TearDown
        // before m_shop is freed, so the stage never points at a destroyed shop.
        m_savedShop = g_MyStage.m_pCashShop;
        m_shop = std::make_unique<CashShop>();
        g_MyStage.m_pCashShop = m_shop.get();
        CGUIDialog& menu = Global(g_Dialog70575, 70575, 0, 100, 300, 120);
        At(menu, 70577, 10, 10);
        At(menu, 70579, 60, 10);
        At(menu, 70580, 110, 10);
        m_itemBox = CheckOf(&menu, 70586, 10, 60, false);
        m_cashBox = CheckOf(&menu, 70587, 60, 60, false);
        CGUIDialog& effect = Global(g_Dialog70576, 70576, 0, 300, 300, 100);
        At(effect, 70581, 10, 10);
        At(effect, 70598, 60, 10);
        // The effect choice starts hidden, as does the companion window below, so finding either
        // one visible later means a handler showed it.
        effect.SetVisible(false);
        CGUIDialog& companion = Global(g_Dialog71070, 71070, 400, 100, 200, 100);
        At(companion, 71071, 10, 10);
        companion.SetVisible(false);
        CGUIDialog& text = Global(g_Dialog70593, 70593, 0, 450, 300, 100);
        m_text = EditOf(&text, 70595, u"");
        At(text, 70592, 10, 10);
        text.UpdateRects();
        // On theme 2, stage 1 no map refusal applies: both the item revival and the paid one get
        // through in the tables below.
        g_nTheme = 2, g_nStage = 1;
    }
    void TearDown() override {
        Clear();
        g_MyStage.m_pCashShop = m_savedShop;
        m_shop.reset();
        FeatureWindowSession::TearDown();
    }
    // Runs before and after each test, because these are process globals that would otherwise
    // carry a revival state or a panic text into the next test.
    static void Clear() {
        g_nTheme = g_nStage = 0;
        g_nRevivalState = 0;
        g_PanicMessageText[0] = 0;
        g_PanicSelection = {};
    }
    void Balance(int32_t cash, int32_t bonus) {
        // Cash sits at byte 12 of the raw balance and bonus at byte 16. Copying with memcpy avoids
        // assuming that the byte array is aligned for an int32_t.
        std::memcpy(m_shop->m_Balance.abBytes + 12, &cash, 4);
        std::memcpy(m_shop->m_Balance.abBytes + 16, &bonus, 4);
    }
    // A revival item in page 3; one that may not move has its flag byte set.
    static void RevivalItem(int32_t id, bool noMove) {
        _ITEM_INFO& r = g_MyInfoState.m_aInven[2][6];
        r.nItemID = id;
        r.sCount = 1;
        // The flag is reached by its byte offset, 38, so a change to the layout of _ITEM_INFO
        // would make this write hit another field without a compile error.
        reinterpret_cast<uint8_t*>(&r)[38] = noMove ? 1 : 0;
    }
    // Separates the cases that share one test body. It leaves theme, stage and balance alone, so a
    // caller either sets them afterwards or goes on with those of the last case.
    void Reset() {
        fixture::ResetMyInfoState();
        g_SystemMsg = CSystemMsg{};
        fixture::ResetMessageBox();
        g_Dialog70575.SetVisible(true);
        g_Dialog70576.SetVisible(false);
        g_Dialog71070.SetVisible(false);
        m_itemBox->SetCheckedInternal(false, false);
        m_cashBox->SetCheckedInternal(false, false);
        g_nRevivalState = 0;
    }

    CashShop* m_savedShop = nullptr;
    std::unique_ptr<CashShop> m_shop;
    CGUICheckBox *m_itemBox = nullptr, *m_cashBox = nullptr;
    CGUIIMEEditBox* m_text = nullptr;
    // No two texts are alike, so the one found in a notice slot tells which refusal ran.
    fixture::ScopedTextTables m_texts{{{1073082, "Untick first."},
                                       {1073017, "Use the revival item?"},
                                       {1063020, "Not in the arena."},
                                       {1065197, "Not in the war."},
                                       {1065207, "Not in the server war."},
                                       {1100045, "Not on this map."},
                                       {1074194, "No revival item."},
                                       {1130025, "Not enough cash."},
                                       {1022052, "Type a message."},
                                       {170904, "Send %s?"},
                                       {1062002, "Revive in town?"}},
                                      {}};
};

TEST_F(RevivalMenu, TheItemRevivalAsksOnlyWithAMovableItemAndRefusesByMap) {
    // Rows combine conditions to fix their order. On theme 1 the map notice comes with or without
    // an item, so the map is tested before the inventory. The arena row has revival state 2, which
    // skips the question on theme 2, yet it still refuses: the map also comes before the state.
    const struct {
        const char* name;
        int32_t item;
        bool noMove;
        int revivalState, theme, stage;
        const char16_t* notice;  // null: no line
        bool asked, menuShown, companionShown;
    } cases[] = {
        {"movable item", 8860111, false, 0, 2, 1, nullptr, true, false, false},
        {"item that may not move", 8890200, true, 0, 2, 1, u"No revival item.", false, true, false},
        {"no item on a companion map", 0, false, 0, 1105, 1, u"No revival item.", false, true, true},
        {"no item on a listed map", 0, false, 0, 1, 1, u"Not on this map.", false, true, false},
        {"item on a listed map", 8860112, false, 0, 1, 1, u"Not on this map.", false, true, false},
        {"item past the question", 8890182, false, 2, 2, 1, nullptr, false, false, false},
        {"arena", 8890192, false, 2, 15, 28, u"Not in the arena.", false, true, false},
        {"war map", 0, false, 0, 10, 42, u"Not in the war.", false, true, false},
        {"server war map", 0, false, 0, 305, 3, u"Not in the server war.", false, true, false},
    };
    for (const auto& c : cases) {
        Reset();
        if (c.item) RevivalItem(c.item, c.noMove);
        // Must follow Reset, which puts the revival state back to 0.
        g_nRevivalState = c.revivalState;
        g_nTheme = c.theme, g_nStage = c.stage;
        TapOn(g_Dialog70575, 70579);
        EXPECT_EQ(fixture::MessageBoxShows(37604), c.asked) << c.name;
        if (c.asked) EXPECT_EQ(fixture::MessageBoxText(), u"Use the revival item?") << c.name;
        // NoticeSlot finds the expected line but would not mind a second one; the count makes sure
        // that a refusal gives exactly one line.
        EXPECT_EQ(NoticeLines(), c.notice ? 1 : 0) << c.name;
        if (c.notice) EXPECT_GE(NoticeSlot(c.notice), 0) << c.name;
        EXPECT_EQ(g_Dialog70575.IsVisible(), c.menuShown) << c.name;
        EXPECT_EQ(g_Dialog71070.IsVisible(), c.companionShown) << c.name;
    }
    // The ticked box refuses before anything else, the menu left as it was.
    Reset();
    // The map is still theme 305, stage 3 from the last row, which refuses by itself. Getting the
    // untick notice there shows that the box is tested before the map.
    RevivalItem(8860111, false);
    m_itemBox->SetCheckedInternal(true, false);
    g_Dialog70575.UpdateRects();
    TapOn(g_Dialog70575, 70579);
    EXPECT_GE(NoticeSlot(u"Untick first."), 0);
    EXPECT_FALSE(fixture::MessageBoxShows(37604));
    EXPECT_TRUE(g_Dialog70575.IsVisible());
}

TEST_F(RevivalMenu, ThePaidRevivalNeedsSixHundredSixtyOfCashAndBonus) {
    // The sum counts and the limit is inclusive: 600 + 60 = 660 passes, as does 0 + 660, while 600
    // + 59 = 659 refuses. The last three rows hold 660, so money cannot be what stops them.
    const struct {
        int32_t cash, bonus;
        int theme, stage;
        bool ticked;
        const char16_t* notice;
        bool effectShown, menuShown;
    } cases[] = {
        {600, 60, 2, 1, false, nullptr, true, false},
        {0, 660, 2, 1, false, nullptr, true, false},
        {600, 59, 2, 1, false, u"Not enough cash.", false, true},
        {660, 0, 10, 21, false, u"Not in the arena.", false, true},
        {660, 0, 42, 1, false, u"Not on this map.", false, true},
        {660, 0, 2, 1, true, u"Untick first.", false, true},
    };
    for (const auto& c : cases) {
        Reset();
        Balance(c.cash, c.bonus);
        g_nTheme = c.theme, g_nStage = c.stage;
        m_cashBox->SetCheckedInternal(c.ticked, false);
        TapOn(g_Dialog70575, 70580);
        EXPECT_EQ(NoticeLines(), c.notice ? 1 : 0) << c.cash << "+" << c.bonus;
        if (c.notice) EXPECT_GE(NoticeSlot(c.notice), 0) << c.cash << "+" << c.bonus;
        EXPECT_EQ(g_Dialog70576.IsVisible(), c.effectShown) << c.cash << "+" << c.bonus;
        EXPECT_EQ(g_Dialog70575.IsVisible(), c.menuShown) << c.cash << "+" << c.bonus;
    }
    // The effect choice's close brings the menu back; its button buys the effect (here without
    // the effect item's data, so the purchase refuses with its box and the choice stays).
    Reset();
    // The map stays at theme 2, stage 1 from the last row, and 700 is above the 660 needed, so the
    // tap opens the effect choice.
    Balance(700, 0);
    TapOn(g_Dialog70575, 70580);
    // Fatal, because the remaining taps need this window open.
    ASSERT_TRUE(g_Dialog70576.IsVisible());
    TapOn(g_Dialog70576, 70581);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_TRUE(g_Dialog70576.IsVisible());
    // Set only now, for the close: on this theme the companion window comes back along with the
    // menu.
    g_nTheme = 1121;
    TapOn(g_Dialog70576, 70598);
    EXPECT_FALSE(g_Dialog70576.IsVisible());
    EXPECT_TRUE(g_Dialog70575.IsVisible());
    EXPECT_TRUE(g_Dialog71070.IsVisible());
}

TEST_F(RevivalMenu, TheTextQuestionNeverAsksWithoutAText) {
    TapOn(g_Dialog70593, 70592);
    EXPECT_GE(NoticeSlot(u"Type a message."), 0);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(g_Dialog70593.IsVisible());

    // The typed text fills the %s of text 170904, giving "Send help me?".
    m_text->SetText(u"help me");
    TapOn(g_Dialog70593, 70592);
    ASSERT_TRUE(fixture::MessageBoxShows(70596));
    EXPECT_EQ(fixture::MessageBoxText(), u"Send help me?");
    EXPECT_FALSE(g_Dialog70593.IsVisible());
    // Asking empties the edit box, so the answer cannot take the text from there.
    char16_t left[8] = {};
    m_text->GetText(left, 8);
    EXPECT_EQ(left[0], 0);
    // A count other than 0 beforehand makes the reset by the answer visible.
    g_PanicSelection.nCount = 5;
    Yes(70597);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_PanicSelection.nCount, 0);
    for (uint8_t b : g_PanicSelection.abChosen) ASSERT_EQ(b, 0xFF);

    // Its follow-up without a text refuses and leaves the box.
    g_PanicMessageText[0] = 0;
    // The first tap of this test left the same notice. Without a fresh CSystemMsg the check below
    // would pass on that old line.
    g_SystemMsg = CSystemMsg{};
    Answer(70596, 70597);
    EXPECT_GE(NoticeSlot(u"Type a message."), 0);
    EXPECT_TRUE(g_MessageBoxDialog.IsVisible());
}

TEST_F(RevivalMenu, TheCompanionRevivesThroughTheServerAndTheTownRevivalAsksFirst) {
    g_Dialog71070.SetVisible(true);
    TapOn(g_Dialog71070, 71071);
    auto sent = SentIds(925);
    ASSERT_EQ(sent.size(), 1u);
    // Compares the whole message: request 925 is expected to be 12 bytes long with nothing filled
    // in beyond what Blank sets.
    EXPECT_EQ(sent[0], Blank(925, 12));

    TapOn(g_Dialog70575, 70577);
    EXPECT_TRUE(fixture::MessageBoxShows(31105));
    EXPECT_EQ(fixture::MessageBoxText(), u"Revive in town?");
    EXPECT_FALSE(g_Dialog70575.IsVisible());
    EXPECT_FALSE(g_Dialog71070.IsVisible());
}

TEST_F(RevivalMenu, TheFactionAndResultWindowsCloseAndGoToTheirOperations) {
    // The join (70640) goes to the FateWar entry, which with no war running shows its notice.
    const struct {
        int dialog, button;
        bool box;  // the operation ran: its refusal or notice box shows
    } cases[] = {{70635, 70639, true},  {70635, 70640, true},  {70635, 70641, false}, {70642, 70654, false},
                 {70909, 70916, false}, {70952, 70952, false}, {70980, 70980, false}};
    // Inside an instance dungeon the channel move refuses with its box, which shows that it ran.
    const int theme = g_nTheme;
    g_nTheme = 1500;
    for (const auto& c : cases) {
        // Two rows in a row leave box 31102 behind, and the third expects none, so the box has to
        // be cleared for each row.
        fixture::ResetMessageBox();
        CGUIDialog* d = Window(c.dialog, 500, 400, 200, 100);
        At(*d, c.button, 10, 10);
        TapOn(*d, c.button);
        EXPECT_FALSE(d->IsVisible()) << c.button;
        EXPECT_EQ(fixture::MessageBoxShows(31102), c.box) << c.button;
        g_MessageBoxDialog.SetVisible(false);
        d->SetVisible(false);
    }
    g_nTheme = theme;
    fixture::ResetMessageBox();
}

}  // namespace
