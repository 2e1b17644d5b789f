// The world tint's thirteen rules in their order: what each sets at map entry (mode 0) and how
// each moves the colour per step (mode 1), with the pulses turning at their values.
#include <gtest/gtest.h>

#include <cstring>

#include "StageFixture.h"
#include "features/CWhisperOfMonster.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "game/MyInfoState.h"
#include "protocol/CRaidDisplay.h"

namespace {

// Plain signed ints, so that a wrong tint, even a negative one, shows unchanged in a failure; the
// equality and the stream operator below are what EXPECT_EQ uses to compare and print it.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// Part of what the light reads lives in globals that outlast a test, so they are cleared on both
// sides of it: before, against what other tests left, and after, for those that follow.
class WorldLight : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ResetLight();
    }
    void TearDown() override {
        ResetLight();
        StageTest::TearDown();
    }
    // Zero is each pulse's starting direction, and that differs by rule: the castle's glow starts
    // falling, the dungeon pulse starts rising. A pulse left over from an earlier case would send
    // the first step the wrong way.
    static void ResetLight() {
        std::memset(g_anLightPulse, 0, sizeof g_anLightPulse);
        g_GtEvent.m_nState = 0;
        g_GtEvent.m_dwElapsed = 0;
        g_PvpLeague.m_nState = 0;
        g_WhisperOfMonster.m_nPhase = g_WhisperOfMonster.m_nSubState = 0;
    }
    void Set(Rgb c) { stage->m_nWorldTintR = c.r, stage->m_nWorldTintG = c.g, stage->m_nWorldTintB = c.b; }
    Rgb Tint() const { return {stage->m_nWorldTintR, stage->m_nWorldTintG, stage->m_nWorldTintB}; }
    // Mode 1, the default, is one step of movement; mode 0 is the map entry, where the tint takes
    // its value at once.
    Rgb Step(int mode = 1) {
        stage->UpdateWorldLight(mode);
        return Tint();
    }
    void Map(int theme, int stage_) { g_nTheme = theme, g_nStage = stage_; }

    jObject_MyPlayer me;
};

TEST_F(WorldLight, PlainMapsClimbBackToWhiteByEightOrTakeItAtOnceOnEntry) {
    Map(5, 1);
    // 100 + 8 is 108, while 250 + 8 would be 258 and is held at 255.
    Set({100, 250, 255});
    EXPECT_EQ(Step(), (Rgb{108, 255, 255}));
    Set({0, 0, 0});
    // 31 steps of 8 reach 248; the next would make 256 and is held at 255.
    for (int i = 0; i < 31; ++i) Step();
    EXPECT_EQ(Tint(), (Rgb{248, 248, 248}));
    EXPECT_EQ(Step(), (Rgb{255, 255, 255}));
    Set({3, 90, 17});
    EXPECT_EQ(Step(0), (Rgb{255, 255, 255}));
}

TEST_F(WorldLight, NothingWithoutAMap) {
    Map(5, 1);
    Set({10, 10, 10});
    project->m_pMap = nullptr;
    EXPECT_EQ(Step(), (Rgb{10, 10, 10}));
    // The map is put back first, so that the second half tests the missing project alone.
    project->m_pMap = &map;
    g_pProject = nullptr;
    EXPECT_EQ(Step(0), (Rgb{10, 10, 10}));
    g_pProject = project.get();
}

TEST_F(WorldLight, DarkeningStatusWithoutTheOverrideGoesToTwenty) {
    Map(10, 32);  // the status goes before the castle's glow
    for (uint8_t status : {3, 12, 67}) {
        SCOPED_TRACE(static_cast<int>(status));
        g_MyInfoState.m_byCharState = status;
        stage->m_fDarknessAlpha = 100.0f;
        // One value for each branch of the step: 200 drops to 192, 24 drops to 16 and is held at
        // 20, and 5, already below, is raised to 20.
        Set({200, 24, 5});
        EXPECT_EQ(Step(0), (Rgb{20, 20, 20}));
        EXPECT_EQ(stage->m_fDarknessAlpha, 225.0f);
        Set({200, 24, 5});
        // Above 20 drops by 8; whatever then is at or below 20 is 20.
        EXPECT_EQ(Step(), (Rgb{192, 20, 20}));
    }
    // State 4 is no darkening status, so the plain climb holds: 200 to 208.
    g_MyInfoState.m_byCharState = 4;
    Map(5, 1);
    Set({200, 200, 200});
    EXPECT_EQ(Step(), (Rgb{208, 208, 208}));
}

TEST_F(WorldLight, DarkeningStatusWithTheOverrideSwitchesTheFullDarknessOnce) {
    Map(5, 1);
    g_MyInfoState.m_byCharState = 3;
    g_MyInfoState.m_bShowEffectsOverride = 1;
    // Starts at -1 so that the switch to 0 shows. The step that switches leaves the tint alone,
    // which is why 100 stays 100.
    stage->m_nDarknessIndex = -1;
    Set({100, 100, 100});
    EXPECT_EQ(Step(), (Rgb{100, 100, 100}));
    EXPECT_EQ(stage->m_nDarknessIndex, 0);
    EXPECT_EQ(stage->m_fDarknessAlpha, 255.0f);
    EXPECT_EQ(stage->m_bStatusDarkness, 1);
    // Later steps fall through to the other rules until the flag is cleared.
    EXPECT_EQ(Step(), (Rgb{108, 108, 108}));
    // With the flag cleared the next step switches again, although the index is already 0: the
    // tint stays at 108 for that step and the alpha returns from 225 to 255.
    stage->m_bStatusDarkness = 0;
    stage->m_fDarknessAlpha = 225.0f;
    EXPECT_EQ(Step(), (Rgb{108, 108, 108}));
    EXPECT_EQ(stage->m_fDarknessAlpha, 255.0f);
}

TEST_F(WorldLight, CastleGlowSwingsTwoChannelsBetween180And255ByThree) {
    struct Case {
        int side;
        bool redFixed;
    };
    // Side 2 holds red at 255 and moves green and blue; side 1 holds blue and moves red and green.
    for (Case c : {Case{2, true}, Case{1, false}}) {
        SCOPED_TRACE(c.side);
        ResetLight();
        Map(10, 32);
        // The fifth objective at 2 brings in the castle's rule; the owner side then picks the
        // channels.
        stage->m_EventBoardA.m_abyObjective[4] = 2;
        stage->m_EventBoardA.m_byOwnerSide = static_cast<uint8_t>(c.side);
        // The fixed channel starts at 200 to show that it is set to 255 in one step and not
        // climbed to.
        Set(c.redFixed ? Rgb{200, 255, 255} : Rgb{255, 255, 200});
        auto fixed = [&] { return c.redFixed ? Tint().r : Tint().b; };
        auto moving = [&] { return c.redFixed ? Tint().g : Tint().r; };
        auto other = [&] { return c.redFixed ? Tint().b : Tint().g; };
        // Down first: 25 steps to 180, one step that only turns, then up again.
        Step();
        EXPECT_EQ(fixed(), 255);
        EXPECT_EQ(moving(), 252);
        // Counts from 1 because one step is already done: 255 - 25 * 3 = 180.
        for (int i = 1; i < 25; ++i) Step();
        EXPECT_EQ(moving(), 180);
        EXPECT_EQ(other(), 180);
        Step();
        EXPECT_EQ(moving(), 180);
        Step();
        EXPECT_EQ(moving(), 183);
        // With the step to 183 these make 25 upward steps, 180 + 25 * 3 = 255. The step after that
        // turns without moving, as it did at 180.
        for (int i = 0; i < 24; ++i) Step();
        EXPECT_EQ(moving(), 255);
        Step();
        EXPECT_EQ(moving(), 255);
        Step();
        EXPECT_EQ(moving(), 252);
        EXPECT_EQ(fixed(), 255);
    }
}

TEST_F(WorldLight, CastleMainFieldOtherStates) {
    struct Case {
        int stage_;
        uint8_t objectives[5];
        int side;
        Rgb before, after;
    };
    // Row one adds 3, and 254 + 3 is held at 255. Row three takes 4 from 200, holds 122 - 4 at 120
    // and raises 50 to 120 at once. The rows that expect no change show that theme 10 keeps its
    // tint there and does not fall through to the plain climb.
    const Case cases[] = {
        {32, {0, 0, 0, 0, 2}, 0, {100, 250, 254}, {103, 253, 255}},  // taken by nobody's side: brighter
        {37, {0, 0, 0, 0, 2}, 3, {100, 250, 254}, {100, 250, 254}},  // an unknown side: nothing
        {37, {2, 2, 2, 2, 0}, 0, {200, 122, 50}, {196, 120, 120}},   // the first four fell: to 120 by 4
        {37, {2, 2, 1, 2, 0}, 0, {100, 100, 100}, {100, 100, 100}},  // else not even toward white
        {32, {0, 0, 0, 0, 1}, 0, {10, 20, 30}, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage_);
        Map(10, c.stage_);
        std::memcpy(stage->m_EventBoardA.m_abyObjective, c.objectives, 5);
        stage->m_EventBoardA.m_byOwnerSide = static_cast<uint8_t>(c.side);
        Set(c.before);
        EXPECT_EQ(Step(), c.after);
    }
}

TEST_F(WorldLight, SideBattlesDimWhenTheFirstFourFallElseGoOn) {
    // Sets just the first four objectives to 2, which is enough to dim: 200 - 4 = 196.
    std::memset(stage->m_EventBoardB.m_abyObjective, 2, 4);
    for (int s : {32, 37, 42, 47}) {
        Map(11, s);
        Set({200, 200, 200});
        EXPECT_EQ(Step(), (Rgb{196, 196, 196})) << s;
    }
    // Stage 33 is not one of the four battle stages, so the plain climb of 8 applies.
    Map(11, 33);
    Set({200, 200, 200});
    EXPECT_EQ(Step(), (Rgb{208, 208, 208}));
    Map(11, 42);
    // One objective short of the four, the rule steps aside and the climb goes on from 208 to 216.
    // On theme 10 the tint would stand still here.
    stage->m_EventBoardB.m_abyObjective[3] = 1;
    EXPECT_EQ(Step(), (Rgb{216, 216, 216}));
}

TEST_F(WorldLight, DuelsAndMatchesDimToGreyButTheDuelNotOnTheme102) {
    struct Case {
        int theme, stage_;
        uint8_t duel;
        int pvpState, gtState;
        uint32_t gtElapsed;
        int leagueState;
        bool dims;
    };
    // A duel dims with the PVP state at -2 but not at 7. On theme 105 either event can dim: event
    // state 4 with 5001 elapsed does, with 5000 it does not, and state 3 does not even at 9000;
    // league states 3 and 5 do, 4 does not. League state 3 does nothing on theme 5.
    const Case cases[] = {
        {5, 1, 1, -2, 0, 0, 0, true},       {102, 1, 1, -2, 0, 0, 0, false},  {5, 1, 1, 7, 0, 0, 0, false},
        {5, 1, 0, -2, 0, 0, 0, false},      {105, 11, 0, -2, 4, 5001, 0, true}, {105, 20, 0, -2, 4, 5000, 0, false},
        {105, 15, 0, -2, 3, 9000, 0, false}, {105, 12, 0, -2, 0, 0, 3, true},   {105, 12, 0, -2, 0, 0, 5, true},
        {105, 12, 0, -2, 0, 0, 4, false},    {5, 1, 0, -2, 0, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage_ << " duel " << int(c.duel) << " gt "
                                        << c.gtState << " league " << c.leagueState);
        Map(c.theme, c.stage_);
        stage->m_bDuel = c.duel;
        stage->m_PVP.m_nState = c.pvpState;
        g_GtEvent.m_nState = c.gtState;
        g_GtEvent.m_dwElapsed = c.gtElapsed;
        g_PvpLeague.m_nState = c.leagueState;
        // Tells the two outcomes apart in every channel: dimming gives 196, then 120 for 122 - 4,
        // then 120 for the low 10; the plain climb gives 208, 130 and 18.
        Set({200, 122, 10});
        EXPECT_EQ(Step(), (c.dims ? Rgb{196, 120, 120} : Rgb{208, 130, 18}));
        Set({200, 122, 10});
        EXPECT_EQ(Step(0), (c.dims ? Rgb{120, 120, 120} : Rgb{255, 255, 255}));
    }
}

TEST_F(WorldLight, ControlStatePulsesBetweenRed220And255) {
    Map(5, 1);
    stage->m_pMyPlayer = &me;
    me.m_nControlState = 3;
    // Red moves by 1 and decides the turn; green and blue move by 3 along with it. At 255 a step
    // turns the pulse and changes no channel.
    Set({253, 240, 240});
    EXPECT_EQ(Step(), (Rgb{254, 243, 243}));
    EXPECT_EQ(Step(), (Rgb{255, 246, 246}));
    EXPECT_EQ(Step(), (Rgb{255, 246, 246}));  // turns
    EXPECT_EQ(Step(), (Rgb{254, 243, 243}));
    // The pulse is still falling from the steps above, so 221 goes down to 220, the lower turning
    // point.
    Set({221, 100, 100});
    EXPECT_EQ(Step(), (Rgb{220, 97, 97}));
    EXPECT_EQ(Step(), (Rgb{220, 97, 97}));  // turns
    EXPECT_EQ(Step(), (Rgb{221, 100, 100}));
    // Control state 0, or no local player: not this rule.
    for (int control : {0, -1}) {
        // A negative control state counts like 0: the rule lets go and the tint climbs by 8.
        me.m_nControlState = control;
        Set({200, 200, 200});
        EXPECT_EQ(Step(), (Rgb{208, 208, 208}));
    }
    me.m_nControlState = 3;
    stage->m_pMyPlayer = nullptr;
    Set({200, 200, 200});
    EXPECT_EQ(Step(), (Rgb{208, 208, 208}));
}

TEST_F(WorldLight, DimLightDropsByTwelveUntilAChannelIsAt120) {
    Map(42, 2);
    stage->m_bDimLight = stage->m_bDimLightPending = 1;
    // Channels above 120 drop by 12, and 100 is left as it is.
    Set({255, 140, 100});
    EXPECT_EQ(Step(), (Rgb{243, 128, 100}));  // blue is already at or below 120: the light goes
    EXPECT_EQ(stage->m_bDimLight, 0);
    EXPECT_EQ(stage->m_bDimLightPending, 0);
    // The light ends on the values after the drop: 145 goes to 133, then 121, still above 120,
    // then 109, which clears the flag. The last drop is not held at 120.
    stage->m_bDimLight = 1;
    Set({255, 145, 255});
    EXPECT_EQ(Step(), (Rgb{243, 133, 243}));
    EXPECT_EQ(stage->m_bDimLight, 1);
    EXPECT_EQ(Step(), (Rgb{231, 121, 231}));
    EXPECT_EQ(Step(), (Rgb{219, 109, 219}));
    EXPECT_EQ(stage->m_bDimLight, 0);
}

TEST_F(WorldLight, EventLobbyPulsesOnlyWhileBothEventStatesAreOne) {
    Map(103, 2);
    Set({150, 150, 150});
    EXPECT_EQ(Step(), (Rgb{150, 150, 150}));  // the lobby holds its colour
    g_WhisperOfMonster.m_nPhase = 1;
    EXPECT_EQ(Step(), (Rgb{150, 150, 150}));
    g_WhisperOfMonster.m_nSubState = 1;
    // Red rises by 1 and the others by 3, as in the control state's pulse.
    EXPECT_EQ(Step(), (Rgb{151, 153, 153}));
    Set({255, 255, 255});
    Step();  // turns at 255
    EXPECT_EQ(Step(), (Rgb{254, 252, 252}));
    // Stage 4 of the same theme is not the lobby: it climbs by 8 although both event states are
    // still 1.
    Map(103, 4);
    Set({150, 150, 150});
    EXPECT_EQ(Step(), (Rgb{158, 158, 158}));
}

TEST_F(WorldLight, DungeonsPulseRedBut1961HallsAreWhite) {
    for (int s : {1, 2, 3}) {
        Map(1961, s);
        Set({10, 10, 10});
        EXPECT_EQ(Step(), (Rgb{255, 255, 255})) << s;
    }
    Map(1500, 1);
    Set({255, 255, 255});
    EXPECT_EQ(Step(), (Rgb{255, 255, 255}));  // starts rising: at 255 it only turns
    // The start values are the opposite ends, so the first sample replaces both. At 1 per step red
    // needs 55 steps and a turning step each way, 112 for a full swing, so 300 steps pass both
    // ends.
    int low = 255, high = 0;
    for (int i = 0; i < 300; ++i) {
        const Rgb c = Step();
        low = std::min(low, c.r), high = std::max(high, c.r);
    }
    EXPECT_EQ(low, 200);
    EXPECT_EQ(high, 255);
    // Other halls of 1961 pulse too.
    Map(1961, 4);
    // The long run above may leave the pulse in either direction; 0 makes it rise again.
    g_anLightPulse[kPulseDungeon] = 0;
    Set({210, 200, 200});
    EXPECT_EQ(Step(), (Rgb{211, 203, 203}));
}

TEST_F(WorldLight, BigHitPulsesWhileItsBannerIsLongEnoughAndNoPanelFades) {
    Map(5, 1);
    stage->m_bBigHit = 1;
    stage->m_nBigHitTime = 121;
    // All channels move by 3 and red decides the turn: 250, 253, then 256 held at 255.
    Set({250, 240, 230});
    EXPECT_EQ(Step(), (Rgb{253, 243, 233}));
    EXPECT_EQ(Step(), (Rgb{255, 246, 236}));
    EXPECT_EQ(Step(), (Rgb{255, 246, 236}));  // turns
    EXPECT_EQ(Step(), (Rgb{252, 243, 233}));
    // The pulse is falling here, so red at 100 turns it instead of dropping further.
    Set({100, 50, 60});
    EXPECT_EQ(Step(), (Rgb{100, 50, 60}));  // turns at 100
    EXPECT_EQ(Step(), (Rgb{103, 53, 63}));
    // At 120 the banner no longer counts (121 did) and the plain climb takes over: 103 + 8 = 111.
    stage->m_nBigHitTime = 120;
    EXPECT_EQ(Step(), (Rgb{111, 61, 71}));
    // With the panel fading the panel's rule holds instead.
    stage->m_nBigHitTime = 150;
    stage->m_bFadePanel = 1;
    stage->m_nFadePanelTime = 41;
    // The panel takes 2 from each channel and stops at 100, so 101 becomes 100 and not 99.
    Set({101, 150, 255});
    EXPECT_EQ(Step(), (Rgb{100, 148, 253}));
    // At 40 the panel's own rule ends, yet its flag still keeps the big hit's pulse out, so the
    // plain climb is what remains.
    stage->m_nFadePanelTime = 40;
    EXPECT_EQ(Step(), (Rgb{108, 156, 255}));
}

TEST_F(WorldLight, RaidMoods) {
    struct Case {
        int theme, stage_, tree, boss;
        Rgb before, after;
    };
    // Phase 1 lowers red by 5, to no less than 125, and phase 2 raises it by 5, up to 255; green
    // and blue take red's value, so {200, 10, 10} becomes 195 throughout. Tree phase 4 and boss
    // phase 3 pulse instead, red by 3 and the others by 1. The last row has a tree phase on theme
    // 35, where the boss's 2 decides.
    const Case cases[] = {
        {23, 16, 1, 0, {200, 10, 10}, {195, 195, 195}}, {23, 17, 0, 1, {128, 0, 0}, {125, 125, 125}},
        {23, 16, 2, 0, {252, 0, 0}, {255, 255, 255}},   {35, 2, 0, 2, {100, 0, 0}, {105, 105, 105}},
        {23, 16, 4, 0, {250, 100, 100}, {253, 101, 101}}, {35, 3, 0, 3, {250, 100, 100}, {253, 101, 101}},
        {35, 3, 1, 0, {250, 100, 100}, {250, 100, 100}},  // the tree's state counts on theme 23 only
        {23, 16, 0, 0, {40, 50, 60}, {40, 50, 60}},       {35, 2, 4, 2, {100, 0, 0}, {105, 105, 105}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << "/" << c.stage_ << " " << c.tree << " " << c.boss);
        // Clears the pulse between rows, so that each pulsing row starts out rising.
        ResetLight();
        Map(c.theme, c.stage_);
        g_RaidDisplayA.m_nPhase = c.tree;
        g_RaidDisplayB.m_nPhaseCounter = c.boss;
        Set(c.before);
        EXPECT_EQ(Step(), c.after);
    }
    // ResetLight does not touch these two globals, so the test sets them itself before it ends.
    g_RaidDisplayA.m_nPhase = 1;
    g_RaidDisplayB.m_nPhaseCounter = 0;
}

TEST_F(WorldLight, BloodRoomFollowsItsCountdown) {
    Map(23, 15);
    // The rows fit 125 + countdown * 130 / 76800 with the fraction cut off: 38400 gives 125 + 65 =
    // 190, 100 gives 125 + 0 and 1000 gives 125 + 1.
    const struct {
        int countdown, value;
    } cases[] = {{0, 125}, {76800, 255}, {38400, 190}, {100, 125}, {1000, 126}};
    for (const auto& c : cases) {
        stage->m_nBloodRoomCountdown = c.countdown;
        Set({0, 0, 0});
        EXPECT_EQ(Step(0), (Rgb{c.value, c.value, c.value})) << c.countdown;
    }
}

}  // namespace
