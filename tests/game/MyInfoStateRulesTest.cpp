// The busy check, the listed maps and the event-buff buttons of the local player state.
#include <gtest/gtest.h>

#include <memory>

#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "features/CItemProperty.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "support/ItemFileWriter.h"
#include "support/ScopedTextTables.h"

namespace {

// The theme, the stage and the item-property pointer are globals that the state reads, so a fresh
// state per test is not enough and TearDown puts them back too.
class StateChecks : public ::testing::Test {
protected:
    void SetUp() override { s = std::make_unique<MyInfoState>(); }
    void TearDown() override {
        g_nTheme = g_nStage = 0;
        g_pItemProperty = nullptr;
    }
    std::unique_ptr<MyInfoState> s;
};

TEST_F(StateChecks, AnyPendingFlagTheAnimationOrTheProcessWindowMakesItBusy) {
    EXPECT_FALSE(s->IsBusy());
    uint8_t MyInfoState::*flags[] = {
        &MyInfoState::m_byPendFlag01, &MyInfoState::m_byPendFlag06, &MyInfoState::m_byPendFlag12,
        &MyInfoState::m_byPendFlag16, &MyInfoState::m_byPendFlag18, &MyInfoState::m_byPendFlag20,
        &MyInfoState::m_byPendFlag23, &MyInfoState::m_byAnimActive,
    };
    // Each flag is cleared before the next turn, so a busy answer can come only from the one flag
    // just set.
    for (auto f : flags) {
        (*s).*f = 1;
        EXPECT_TRUE(s->IsBusy());
        (*s).*f = 0;
    }
    // Flags the check does not read.
    s->m_byPendFlag13 = 1;
    s->m_byPendFlag17 = 1;
    s->m_abyPendFlag14[1] = 1;
    EXPECT_FALSE(s->IsBusy());
    s->m_abyPendFlag14[0] = 1;
    EXPECT_TRUE(s->IsBusy());
    s->m_abyPendFlag14[0] = 0;
    s->m_abyPendFlag22[0] = 1;
    EXPECT_TRUE(s->IsBusy());
    s->m_abyPendFlag22[0] = 0;
    // A negative value is pending too: the check is for nonzero, not for greater than zero.
    s->m_nPendValue17 = -3;
    EXPECT_TRUE(s->IsBusy());
    s->m_nPendValue17 = 0;
    CItemProperty window;
    // A window that merely exists does not make the state busy; its extracting flag must be set.
    // The pointer refers to a local object, so TearDown has to clear it.
    g_pItemProperty = &window;
    EXPECT_FALSE(s->IsBusy());
    window.m_bExtracting = 1;
    EXPECT_TRUE(s->IsBusy());
}

TEST_F(StateChecks, ListedMapsAreWholeThemesAndSomeStages) {
    // Several rows sit just on either side of a limit. In theme 11, stages 31 and 49 pass while 30
    // and 50 fail; in theme 100, stage 34 fails although 33 and 40 pass.
    struct Case {
        int theme, stage;
        bool listed;
    } cases[] = {
        {1, 0, true},    {64, 99, true},  {11, 31, true},  {11, 49, true},  {11, 50, false}, {11, 30, false},
        {26, 12, true},  {26, 15, false}, {34, 6, true},   {34, 7, false},  {37, 0, true},   {37, 1, false},
        {52, 19, true},  {67, 1, true},   {67, 2, true},   {67, 3, false},  {100, 31, true}, {100, 33, true},
        {100, 34, false}, {100, 40, true}, {2, 0, false},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme;
        g_nStage = c.stage;
        EXPECT_EQ(s->IsListedMap(), c.listed) << c.theme << "/" << c.stage;
    }
}

TEST_F(StateChecks, EventBuffItemsNameTheirButtons) {
    // The item ids have gaps but the buttons do not: 8871512 gives 49329 and 8871521 gives 49330,
    // so no fixed offset links them. An id without a button gives 0.
    struct Case {
        int32_t item, button;
    } cases[] = {{8871511, 49328}, {8871512, 49329}, {8871521, 49330}, {8871522, 49331}, {8871531, 49332},
                 {8871532, 0},     {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(MyInfoState::GetEventBuffButton(c.item), c.button) << c.item;
}

TEST_F(StateChecks, AnObtainedItemOfItsRangeIsNamedAndShownOnlyWhenAsked) {
    fixture::ScopedTextTables texts{{{1074022, "You got %s"}}, {}};
    fixture::ItemFileWriter w;
    w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8899150, u"Lucky box"));
    w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8899099, u"Plain box"));
    const std::vector<uint8_t> bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    // Counts the lines in use that match in text, life and blue value. The lines are global and
    // may already hold a match, so the test compares counts before and after.
    auto shown = [] {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && std::u16string(g_SystemMsg.GetText(i)) == u"You got Lucky box" &&
                g_SystemMsg.GetLife(i) == 1600 && g_SystemMsg.m_anBlue[i] == 50)
                ++n;
        return n;
    };
    const int before = shown();
    const char16_t* name = MyInfoState::ShowObtainedItemNotice(8899150, false);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::u16string(name), u"Lucky box");
    EXPECT_EQ(shown(), before);
    EXPECT_NE(MyInfoState::ShowObtainedItemNotice(8899150, true), nullptr);
    EXPECT_EQ(shown(), before + 1);
    EXPECT_EQ(MyInfoState::ShowObtainedItemNotice(8899099, true), nullptr);  // below the range
    EXPECT_EQ(MyInfoState::ShowObtainedItemNotice(8899151, true), nullptr);  // not in the data
    // The item manager is global as well; loading a file without items keeps the two boxes out of
    // later tests.
    const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

}  // namespace
