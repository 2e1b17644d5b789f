// The arena duel: the count from the loopback field server, the fight start on its tick, the
// ready numbers and the fight clock in the back buffer, the combat switches on and off the arena
// maps, the ranking rows and the request that ends a result.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "features/duel/CDuelMatch.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "objects/jObject_MyPlayer.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/LocalPlayerWorld.h"
#include "support/PumpMessages.h"
#include "support/ScopedGameDialog.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/CGUIListControl.h"
#include "world/jProject.h"

namespace {

using DuelBytes = std::vector<uint8_t>;

void DuelPut(DuelBytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at - 12, &v, 4); }
DuelBytes DuelCount(uint8_t kind, int32_t seconds, int32_t me, int32_t other) {
    DuelBytes b(28 - 12, 0);
    b[0] = kind;
    DuelPut(b, 16, seconds), DuelPut(b, 20, me), DuelPut(b, 24, other);
    return b;
}
uint32_t DuelBig(int n) { return 0x400000u + 0x001800u * static_cast<uint32_t>(n); }
uint32_t DuelSmall(int n) { return 0x000040u + 0x180000u * static_cast<uint32_t>(n); }

class DuelMatch : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        g_DuelMatch.Reset();
        g_nDuelMatchUpTimer = g_nDuelPassTimer = g_nDuelResultATimer = g_nDuelResultBTimer = 0;
        g_nPvpArea = 5;
        m_savedIndex = g_nMyPlayerIndex;
        std::vector<fixture::SolidFrame> big, small;
        for (int n = 0; n < 10; ++n) big.push_back({8, 8, DuelBig(n)}), small.push_back({6, 6, DuelSmall(n)});
        g_DuelMatch.m_apSprite[CDuelMatch::Number1] = fixture::MakeSolidSprite(big).release();
        g_DuelMatch.m_apSprite[CDuelMatch::Number2] = fixture::MakeSolidSprite(small).release();
        Start();
    }
    void TearDown() override {
        g_DuelMatch.Reset();
        g_DuelMatch.Release();
        g_nDuelMatchUpTimer = g_nDuelPassTimer = g_nDuelResultATimer = g_nDuelResultBTimer = 0;
        g_pMyPlayer = nullptr;
        g_pProject = nullptr;
        g_nMyPlayerIndex = m_savedIndex;
        g_nTheme = g_nStage = 0;
        FieldSessionTest::TearDown();
    }
    bool Deliver(uint16_t id, const DuelBytes& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    // The digit drawn centred at (x, y) by the sprite's colours, -1 for none.
    int DigitAt(int x, int y, uint32_t (*colour)(int)) {
        uint16_t p = 0;
        if (!display.Pixel(x, y, &p)) return -1;
        for (int n = 0; n < 10; ++n)
            if (p == fixture::Rgb565(colour(n))) return n;
        return -1;
    }

    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    int m_savedIndex = -1;
};

TEST_F(DuelMatch, ATenSecondCountShowsFiveToOneStartsTheFightAfter241TicksThenTheClock) {
    fixture::LocalPlayerWorld world(16, 12, fixture::FloorRow(16, 8, 10), {3, 2});
    g_pProject = world.project.get();
    jObject_MyPlayer me;
    me.m_nServerId = 5;
    g_pMyPlayer = &me;
    g_nMyPlayerIndex = 5;
    ASSERT_TRUE(Deliver(669, DuelCount(1, 10, 5, 6), [] { return g_DuelMatch.m_nTotal == 400; }));
    EXPECT_EQ(g_DuelMatch.m_nRemaining, 400);
    const int W = GetScreenWidth(), H = GetScreenHeight();
    std::vector<int> ready, clock;
    int ticks = 0, startedAt = -1;
    while (g_DuelMatch.m_nRemaining > 0) {
        g_DuelMatch.UpdateStep();
        ++ticks;
        if (startedAt < 0 && g_bPvpFight) startedAt = g_DuelMatch.m_nRemaining;
        if (g_DuelMatch.m_nRemaining % 40 != 25) continue;  // mid-second: no slide, full alpha
        display.Device().Clear(0xFF000000u, 1.0f);
        g_DuelMatch.DrawCountdown(g_DuelMatch.m_nRemaining, g_DuelMatch.m_nTotal);
        if (const int d = DigitAt(W / 2, H / 2 - 100, DuelBig); d >= 0) ready.push_back(d);
        if (const int d = DigitAt(W / 2, 25, DuelSmall); d >= 0) clock.push_back(d);
    }
    EXPECT_EQ(startedAt, 159);
    EXPECT_EQ(400 - startedAt, 241);
    EXPECT_EQ(ready, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(clock, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(me.m_bDuelMode);
    EXPECT_EQ(me.m_bDuelParticipant, 1);
    EXPECT_EQ(ticks, 400);
    // The count ran out without a result: the duel is reset and combat is off off the arena.
    EXPECT_EQ(g_DuelMatch.m_nTotal, 0);
    EXPECT_EQ(g_bPvpFight, 0);
    EXPECT_EQ(g_bPvpAllowed, 0);
    EXPECT_EQ(g_nPvpArea, -1);
}

TEST_F(DuelMatch, TheFightStartsOnlyInALoadedWorldWithTheLocalPlayer) {
    ASSERT_TRUE(Deliver(669, DuelCount(3, 0, 5, 6), [] { return g_nDuelOpponentIndex == 6; }));
    EXPECT_EQ(g_bPvpFight, 0);
    fixture::LocalPlayerWorld world(16, 12, fixture::FloorRow(16, 8, 10), {3, 2});
    g_pProject = world.project.get();
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    g_nMyPlayerIndex = 7;  // not the announced index: the own switch stays off
    g_DuelMatch.StartFight();
    EXPECT_EQ(g_bPvpFight, 1);
    EXPECT_EQ(g_bPvpAllowed, 0);
    EXPECT_FALSE(me.m_bDuelMode);
}

TEST_F(DuelMatch, AResultWithTicksLeftKeepsCombatOnlyOnTheArenaMaps) {
    struct Case {
        int kind, theme, stage;
        uint8_t allowed;
    } const cases[] = {{1, 10, 63, 1}, {1, 110, 68, 1}, {1, 10, 62, 0}, {1, 110, 69, 0}, {3, 1, 63, 0},
                       {3, 10, 65, 1}, {2, 1, 1, 7},    {4, 10, 63, 7}};
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        g_DuelMatch.m_nResultKind = c.kind;
        g_bPvpAllowed = 7;
        g_nPvpArea = 3;
        g_DuelMatch.Tick(100, 400);
        EXPECT_EQ(g_bPvpAllowed, c.allowed) << c.kind << " " << c.theme << "/" << c.stage;
        EXPECT_EQ(g_nPvpArea, -1);
        EXPECT_EQ(g_DuelMatch.m_nResultKind, c.kind);
    }
    // At the end of the count: cleared, and on an arena map combat stays on.
    for (const auto& [stage, allowed] : {std::pair{63, 1}, std::pair{1, 0}}) {
        g_nTheme = 10, g_nStage = stage;
        g_DuelMatch.m_nResultKind = 2;
        g_bPvpFight = g_bPvpAllowed = 1;
        g_anPvpCounter[0] = g_anPvpCounter[1] = 4;
        g_DuelMatch.Tick(0, 400);
        EXPECT_EQ(g_bPvpFight, 0);
        EXPECT_EQ(g_bPvpAllowed, allowed);
        EXPECT_EQ(g_anPvpCounter[0] + g_anPvpCounter[1], 0);
        EXPECT_EQ(g_DuelMatch.m_nResultKind, 0);
    }
}

TEST_F(DuelMatch, TheTwoSwitchesAreOneValueAndClearTogether) {
    EXPECT_EQ(&g_bPvpAllowed, &g_bPvpFight + 1);
    g_bPvpFight = g_bPvpAllowed = 1;
    g_DuelMatch.m_nRemaining = 30;
    g_DuelMatch.Reset();
    uint16_t both = 0xFFFF;
    std::memcpy(&both, &g_bPvpFight, 2);
    EXPECT_EQ(both, 0);
    EXPECT_EQ(g_DuelMatch.m_nRemaining, 0);
}

TEST_F(DuelMatch, RankingRowsFillOnlyForValuesSixtyToOneNinetyFour) {
    fixture::ScopedGameDialog window{30052, 0, 0};
    window->SetVisible(false);
    ASSERT_TRUE(window->AddListControl(30054, 0, 0, 400, 300, 6, nullptr, 0, 0));
    auto* list = static_cast<CGUIListControl*>(window->GetControl(30054, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(list, nullptr);
    DuelBytes ranking(6156 - 12, 0);
    auto half = [&](int row, int side, int32_t value, const char* a, const char* b) {
        const size_t at = 12 + 96 * row + 48 * side;
        DuelPut(ranking, at + 44, value);
        std::memcpy(ranking.data() + at + 1 - 12, a, std::strlen(a));
        std::memcpy(ranking.data() + at + 21 - 12, b, std::strlen(b));
    };
    half(0, 0, 60, "Ann", "Ash");
    half(0, 1, 194, "Bo", "Birch");
    half(1, 0, 59, "Cy", "Cedar");   // below: no row
    half(1, 1, 100, "Di", "Dew");    // fills columns 3-5 of list row 1, which does not exist
    half(2, 0, 195, "Ed", "Elm");    // above: no row
    std::memset(ranking.data() + 12 + 96 * 3 + 1 - 12, 'x', 40);  // names without an end
    half(3, 0, 120, "", "");
    ASSERT_TRUE(Deliver(673, ranking, [&] { return window->IsVisible(); }));
    ASSERT_EQ(list->GetSize(), 2);
    const ListCtrlItem* first = list->GetItem(0);
    ASSERT_NE(first, nullptr);
    ASSERT_GE(first->vecText.size(), 6u);
    EXPECT_EQ(first->vecText[0], u"60");
    EXPECT_EQ(first->vecText[1], u"Ann");
    EXPECT_EQ(first->vecText[2], u"Ash");
    EXPECT_EQ(first->vecText[3], u"194");
    EXPECT_EQ(first->vecText[4], u"Bo");
    EXPECT_EQ(first->vecText[5], u"Birch");
    const ListCtrlItem* second = list->GetItem(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->vecText[0], u"120");
    EXPECT_EQ(second->vecText[1], std::u16string(20, u'x'));
    EXPECT_EQ(second->vecText[2], std::u16string(20, u'x'));
}

TEST_F(DuelMatch, TheEndOfAnAResultSendsTheHeaderOnlyRequest) {
    DuelBytes result(64 - 12, 0);
    result[0] = 1;
    ASSERT_TRUE(Deliver(676, result, [] { return g_nDuelResultATimer == 160; }));
    EXPECT_EQ(g_DuelMatch.m_nResultKind, 1);
    for (int i = 0; i < 158; ++i) g_DuelMatch.UpdateStep();
    EXPECT_EQ(g_nDuelResultATimer, 2);
    EXPECT_EQ(g_DuelMatch.m_nResultKind, 1);
    g_DuelMatch.UpdateStep();
    EXPECT_EQ(g_DuelMatch.m_nResultKind, 0) << "reset when the display reaches 1";
    const auto sent = Received(677);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(sent[0][6] | sent[0][7] << 8, 0x03B6);
    ASSERT_EQ(RequestsSinceLast().size(), 1u);
    // A B result ends with a reset and no request.
    result[0] = 3;
    ASSERT_TRUE(Deliver(676, result, [] { return g_nDuelResultBTimer == 160; }));
    for (int i = 0; i < 160; ++i) g_DuelMatch.UpdateStep();
    EXPECT_EQ(g_DuelMatch.m_nResultKind, 0);
    EXPECT_EQ(RequestsSinceLast().size(), 0u);
}

}  // namespace
