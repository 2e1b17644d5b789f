// The NPC trips at the loopback field server: a paid trip takes the NPC that offered it once,
// even when the purse then refuses; the NPC-id trips by their table; the NPC buttons' free
// trips with their sources; the return trip and the beginners' trip with its skill.
#include "NpcButtonsFixture.h"

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "protocol/FieldSenders.h"
#include "ui/events/ReturnWarp.h"
#include "stage/MyStage.h"
#include "support/MessageBoxProbe.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/WarpAnswers.h"
#include "ui/handlers/travel/NpcTrips.h"

namespace {

// The trips read and write plain globals, so every test starts and ends with Reset. The base SetUp
// runs before it and the base TearDown after it.
class NpcTrips : public fixture::NpcButtons {
protected:
    void SetUp() override {
        NpcButtons::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        NpcButtons::TearDown();
    }
    // Also called at the top of each pass in the table tests, so that one case's grade, level or
    // money does not leak into the next. It does not touch g_WarpTheme, g_WarpStage, g_WarpX or
    // g_WarpY.
    static void Reset() {
        g_NpcWarpSource = 0;
        g_byAccountFlag = 0;
        g_bWarpBlocked = false;
        g_MyInfoState.m_i64Money = 0;
        g_MyInfoState.m_byLevel = 1;
        g_MyInfoState.m_aSkillList[0] = _SKILL_INFO();
        g_MyInfoState.m_bLoaded = false;
        g_ReturnPoint = ReturnPoint();
        g_nTheme = 2, g_nStage = 1;
        fixture::ResetMessageBox();
    }
    fixture::ScopedTextTables texts{{{1100031, "No money."}, {1010144, "No warp now."}, {1011012, "Beginners."}}, {}};
};

TEST_F(NpcTrips, APaidTripTakesItsNpcOnceAndTheNextTripCarriesNone) {
    // Enough for two fees of 30000, so the purse cannot be what changes the second trip; only the
    // source differs, 4391113 and then 0.
    g_MyInfoState.m_i64Money = 100000;
    g_NpcWarpSource = 4391113;
    AnswerBox(37766);
    AnswerBox(37766);
    // A Warp lists theme, stage, x, y, fee and source, in that order.
    EXPECT_EQ(Warps(), (std::vector<Warp>{{50, 1, 735, 790, 30000, 4391113}, {50, 1, 735, 790, 30000, 0}}));
    EXPECT_EQ(g_NpcWarpSource, 0);
}

TEST_F(NpcTrips, APurseOneShortRefusesAfterTakingTheNpcAndKeepsTheTarget) {
    g_MyInfoState.m_i64Money = 999;
    g_NpcWarpSource = 4391107;
    AnswerBox(37042);
    EXPECT_TRUE(Warps().empty());
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"No money.");
    // The source is zeroed before the purse is looked at, so a second try after this refusal would
    // carry no NPC.
    EXPECT_EQ(g_NpcWarpSource, 0);
    // The refused trip leaves its target set; only a sent request resets it.
    EXPECT_EQ(g_WarpTheme, 1);
    EXPECT_EQ(g_WarpStage, 1);
    EXPECT_EQ(g_WarpX, 975);
    EXPECT_EQ(g_WarpY, 1480);
}

TEST_F(NpcTrips, PcRoomGradeTwoAndTheTwoFreeMapsTravelWithoutFee) {
    struct Case {
        const char* what;
        uint8_t grade;
        int theme, stage;
        // Serves both as the money in the purse and as the fee expected in the request. A free
        // case therefore travels with an empty purse, and a paying one with exactly 25000, which
        // is still enough.
        int fee;
    } const cases[] = {
        {"grade 2", 2, 2, 1, 0},          {"theme 10 stage 38", 0, 10, 38, 0}, {"theme 98 stage 1", 0, 98, 1, 0},
        {"theme 98 stage 2", 0, 98, 2, 25000}, {"grade 1", 1, 2, 1, 25000},
    };
    for (const Case& c : cases) {
        Reset();
        g_byAccountFlag = c.grade;
        g_nTheme = c.theme, g_nStage = c.stage;
        g_MyInfoState.m_i64Money = c.fee;
        AnswerBox(37074);
        EXPECT_EQ(Warps(), (std::vector<Warp>{{26, 13, 1819, 990, c.fee, 0}})) << c.what;
    }
}

// The destination is looked up by the script's npcId, while g_NpcWarpSource stays 0 from SetUp.
// The map alone does not settle the place: 4391113 and 4391119 both go to theme 52 stage 60, but
// to x 1278 and x 1200.
TEST_F(NpcTrips, TheBoxOfAnNpcSendsToItsPlaceWithTheNpcAsSource) {
    struct Case {
        int32_t npc;
        Warp to;
    } const cases[] = {
        {4391105, {10, 29, 500, 500, 0, 4391105}}, {4391912, {10, 29, 500, 500, 0, 4391912}},
        {4391107, {61, 1, 700, 570, 0, 4391107}},  {4391108, {57, 2, 3450, 490, 0, 4391108}},
        {4391109, {57, 2, 3450, 490, 0, 4391109}}, {4391113, {52, 60, 1278, 2853, 0, 4391113}},
        {4391115, {60, 19, 730, 790, 0, 4391115}}, {4391119, {52, 60, 1200, 2850, 0, 4391119}},
        {4391114, {199, 1, 800, 840, 0, 4391114}},
    };
    for (const Case& c : cases) {
        Lua("npcId = " + std::to_string(c.npc));
        // Shown first, so that the check after the answer proves the trip closed it.
        g_NpcDialog.SetVisible(true);
        AnswerBox(49124);
        EXPECT_EQ(Warps(), (std::vector<Warp>{c.to})) << c.npc;
        EXPECT_FALSE(g_NpcDialog.IsVisible()) << c.npc;
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << c.npc;
    }
}

TEST_F(NpcTrips, TheNpcButtonTripsCarryTheirSources) {
    g_NpcWarpSource = 11;
    ClickNew(49360);
    g_NpcWarpSource = 12;
    ClickNew(49361);
    ClickNew(49361);
    // Button 49390 keeps its own value; the script's number stays for the next trip.
    g_NpcWarpSource = 13;
    ClickNew(49390, 4390390);
    ClickNew(49096);
    EXPECT_EQ(Warps(), (std::vector<Warp>{{100, 44, 2020, 1030, 0, 11},
                                          {1, 4, 3800, 1285, 0, 12},
                                          {1, 4, 3800, 1285, 0, 0},
                                          {2, 1, 7750, 910, 0, 4390390},
                                          {27, 2, 4086, 1300, 0, 13}}));
    // The trip of 49096 needs the warp check.
    g_bWarpBlocked = true;
    g_NpcWarpSource = 14;
    ClickNew(49096);
    // Warps hands out only what came since its last call; the five trips above are not reported
    // again.
    EXPECT_TRUE(Warps().empty());
    EXPECT_EQ(fixture::MessageBoxText(), u"No warp now.");
    // The warp check comes before the source is taken, so 14 survives, unlike after a refusal for
    // money.
    EXPECT_EQ(g_NpcWarpSource, 14);
}

TEST_F(NpcTrips, TheReturnButtonGoesToTheSavedReturnPoint) {
    g_ReturnPoint.nTheme = 42, g_ReturnPoint.nStage = 3;
    // The fractions lie on either side of one half: 1234.4 goes out as 1234 and 567.6 as 568.
    // Plain truncation would send 567. The source is 1 although g_NpcWarpSource is 0 here.
    g_ReturnPoint.x = 1234.4, g_ReturnPoint.y = 567.6;
    CGUIButton* b = nullptr;
    ASSERT_TRUE(g_NpcDialog.AddTextButton(37606, 10, 10, u"back", true, &b));
    g_NpcDialog.SetVisible(true);
    Click(b);
    EXPECT_EQ(Warps(), (std::vector<Warp>{{42, 3, 1234, 568, 0, 1}}));
}

TEST_F(NpcTrips, TheBeginnersTripUsesAnActiveFirstSkillAndRefusesAboveLevelFive) {
    // Reset assigns a fresh value to this same array element, so the reference stays valid but its
    // fields are cleared; each pass must fill them after Reset.
    _SKILL_INFO& skill = g_MyInfoState.m_aSkillList[0];
    struct Case {
        int level;
        bool active;
        int uses;
        std::vector<Warp> sent;
    } const cases[] = {
        {5, true, 1, {{99, 1, 948, 782, 0, 1}}},
        {5, false, 0, {{99, 1, 948, 782, 0, 1}}},
        {6, true, 1, {}},
    };
    for (const Case& c : cases) {
        Reset();
        g_MyInfoState.m_bLoaded = true;
        skill.nSkillID = 1;
        skill.cLevel = 1;
        skill.bValue3 = c.active;
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        // The counter runs on across the cases, so only its growth during the answer is compared.
        // At level 6 it still grows by one: the skill is used even though the trip is refused.
        const int usesBefore = g_MyStage.m_nUseSkillCalls;
        AnswerBox(37014);
        EXPECT_EQ(g_MyStage.m_nUseSkillCalls - usesBefore, c.uses) << c.level << c.active;
        if (c.uses) {
            EXPECT_EQ(g_MyStage.m_anLastUseSkill[0], 0);
            EXPECT_EQ(g_MyStage.m_anLastUseSkill[1], 0);
        }
        EXPECT_EQ(Warps(), c.sent) << c.level << c.active;
        // The refusal text must appear exactly when nothing was sent, so both directions are
        // checked at once.
        EXPECT_EQ(fixture::MessageBoxText() == u"Beginners.", c.sent.empty()) << c.level;
    }
}

}  // namespace
