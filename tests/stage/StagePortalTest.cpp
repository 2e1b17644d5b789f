// The down key: which portal the player stands in (edges included), moves on the same map and
// into the next theme-0 map, the refusals that end the scan and those that let it go on, the
// map rules with the quest scripts of the real script state, guarding and the hop down.
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "features/CTutorial.h"
#include "game/MyInfoState.h"
#include "game/QUESTDATA.h"
#include "objects/jObject_MyPlayer.h"
#include "support/NpcTalkScripts.h"
#include "support/NpcTalkStage.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"

namespace {

// Places a player inside a portal's box, presses Down for one ProcessDownKey call and reads what
// came of it. A move on the same map shows in the player's position, a step between theme-0 maps
// in the g_nNext globals and g_nScenePhase, any other warp in m_bWarpRequested, and a refusal in a
// system line or a message box. SetUp stands the player at (120, 230) on map 5/2, which lies
// inside kBox, so a portal added with kBox is stood in until a test moves him. Portals are scanned
// in the order in which AddPortal appended them, and several tests rest on that order.
class Portals : public fixture::NpcTalkStage {
protected:
    void SetUp() override {
        NpcTalkStage::SetUp();
        OnMap(5, 2);
        me.SetPos(120, 230);
    }
    // The map number is held twice, in the globals and in the project, and both are written
    // together so that no rule sees two different maps. The parameter is stage_ because the
    // fixture already has a member named stage.
    void OnMap(int theme, int stage_) {
        g_nTheme = project->m_nTheme = theme;
        g_nStage = project->m_nStage = stage_;
    }
    // A portal of the map with its box and target, after those already there.
    void AddPortal(RECT box, int theme, int stage_, int x, int y) {
        // The project keeps a plain array with a separate count, so adding means building an array
        // one longer, copying the n old portals and putting the new one last. The old array is
        // deleted only after the copy. The project then holds the new array, and the next call
        // deletes it in turn.
        const int n = project->m_nGateAreaCount;
        auto* list = new GateArea[n + 1];
        for (int i = 0; i < n; ++i) list[i] = project->m_pGateAreas[i];
        list[n].rc = box;
        // The four target values go in the order theme, stage, x, y.
        list[n].anValue[0] = theme, list[n].anValue[1] = stage_, list[n].anValue[2] = x, list[n].anValue[3] = y;
        delete[] project->m_pGateAreas;
        project->m_pGateAreas = list;
        project->m_nGateAreaCount = n + 1;
    }
    // Press makes a fresh press of the given keys, and exactly one call follows it. Tests that
    // pass other keys replace Down instead of adding to it, which is why {kUp} leaves Down out.
    bool Down(const std::vector<int>& keys = {kDown}) {
        Press(keys);
        return stage->ProcessDownKey(&me);
    }
    // Exact comparison of doubles works here because the positions compared are whole numbers that
    // were set directly.
    bool At(double x, double y) const { return me.GetX() == x && me.GetY() == y; }
    // A failed ASSERT in this helper returns from the helper only; the calling test goes on
    // without the script functions.
    void RunChunk(const std::vector<fixture::ScriptFunction>& functions) {
        ASSERT_EQ(luaL_dostring(L, fixture::ScriptChunk(functions).c_str()), 0) << lua_tostring(L, -1);
    }

    // Spans x 100 to 150 and y 200 to 260, around the player's starting place.
    static constexpr RECT kBox{100, 200, 150, 260};
    fixture::ScopedTextTables texts{{{1065008, "Not during a duel."}, {1060027, "Not with the group items."},
                                     {1060031, "Not while riding."}, {1111023, "A toll is due."},
                                     {1041017, "Enter the hall?"}, {1041040, "Only couples."},
                                     {1041041, "Not yet."}, {1100043, "Leave the hall?"},
                                     {1032015, "Too early."}, {1021003, "Choose a job first."},
                                     {1090047, "Learn your skills first."}, {1022024, "Spend your points."},
                                     {1032204, "Take the quest first."}, {1032206, "Take the quest first."},
                                     {1010181, "Not now."}, {1015222, "Finish the hunt first."}},
                                    {}};
};

// Both ends of the box belong to it: x = 150 and y = 260 still take the portal, 151 and 261 do
// not. Win32's PtInRect leaves out the right and bottom edges, so it could not stand in for this
// test.
TEST_F(Portals, ThePortalBoxHoldsItsEdges) {
    AddPortal(kBox, 5, 2, 400, 300);  // the loaded map itself: a move
    struct Case {
        double x, y;
        bool taken;
    } cases[] = {{100, 200, true}, {150, 260, true}, {100, 260, true}, {150, 200, true}, {125, 230, true},
                 {99, 230, false}, {151, 230, false}, {120, 199, false}, {120, 261, false}};
    // The player is placed anew for each case, since a taken portal leaves him at (400, 300),
    // outside the box.
    for (const Case& c : cases) {
        me.SetPos(c.x, c.y);
        Down();
        EXPECT_EQ(At(400, 300), c.taken) << c.x << ", " << c.y;
    }
    EXPECT_EQ(stage->m_bWarpRequested, 0) << "a move on the same map asks nothing";
    EXPECT_EQ(g_nScenePhase, 0);
}

TEST_F(Portals, OnlyAPressOfDownWithNoChangeAndNoFadeTakesAPortal) {
    AddPortal(kBox, 5, 2, 400, 300);
    // The first Hold counts as a press because Down was not held before it. The same call further
    // down finds the key already held, so it is no press and the portal stays untaken.
    Hold({kDown});
    stage->ProcessDownKey(&me);
    ASSERT_TRUE(At(400, 300));
    me.SetPos(120, 230);
    Hold({kDown});  // held on: no new press
    stage->ProcessDownKey(&me);
    EXPECT_TRUE(At(120, 230));
    // Each block is set alone and taken back before the next, so a refusal can come from that one
    // condition only.
    stage->m_bChangingStage = 1;
    Down();
    EXPECT_TRUE(At(120, 230));
    stage->m_bChangingStage = 0;
    // A partial fade is enough to refuse the portal.
    g_nScreenAlpha = 20;
    Down();
    EXPECT_TRUE(At(120, 230));
    g_nScreenAlpha = 0;
    // Forms 4 and 12 make Up the down key; the portal still wants Down itself.
    stage->m_KeyGame.byForm = 4;
    // Up alone starts the down-key handling but gives the portal no press of Down, and Down alone
    // never gets as far as the portal. Only both together take it.
    Down({kUp});
    EXPECT_TRUE(At(120, 230));
    Down({kDown});
    EXPECT_TRUE(At(120, 230));
    Down({kUp, kDown});
    EXPECT_TRUE(At(400, 300));
}

TEST_F(Portals, TheTutorialsMoveLockHoldsTheDownKeyOnThePreviewMap) {
    CTutorial tutorial;
    tutorial.m_abKeyLock[kTutorialMoveKeys] = 1;
    // The lock is read through this global, which points at a local object. It is set back to null
    // at the end, and with only EXPECT checks in between that line is always reached.
    g_pTutorial = &tutorial;
    OnMap(1, 93);
    AddPortal(kBox, 1, 93, 400, 300);
    Down();
    EXPECT_TRUE(At(120, 230)) << "the down key counts as not held";
    tutorial.m_abKeyLock[kTutorialMoveKeys] = 0;
    Down();
    EXPECT_TRUE(At(400, 300));
    g_pTutorial = nullptr;
}

// From 0/1 to 0/3 the target goes straight into the g_nNext globals and no warp is requested,
// unlike a portal to another theme.
TEST_F(Portals, OnTheme0APortalSetsTheNextMapAndPhase6) {
    OnMap(0, 1);
    AddPortal(kBox, 0, 3, 40, 50);
    Down();
    EXPECT_EQ(g_nNextTheme, 0);
    EXPECT_EQ(g_nNextStage, 3);
    EXPECT_EQ(g_nNextX, 40);
    EXPECT_EQ(g_nNextY, 50);
    EXPECT_EQ(g_nScenePhase, 6);
    EXPECT_EQ(stage->m_bWarpRequested, 0);
}

TEST_F(Portals, ADuelRefusesEachPortalWithALineAndTheScanGoesOn) {
    // The first portal would warp and the second would move on the same map, so two lines show
    // that the duel refuses both kinds and that the first refusal does not end the scan.
    AddPortal(kBox, 7, 1, 10, 10);
    AddPortal(kBox, 5, 2, 400, 300);
    AddPortal(RECT{0, 0, 10, 10}, 5, 2, 500, 500);  // not stood in: no line
    stage->m_bDuel = 1;
    Down();
    for (int back : {0, 1}) {
        EXPECT_EQ(Line(back), GetStringText(1065008)) << back;
        EXPECT_EQ(g_SystemMsg.m_anRed[Slot(back)], 255);
        EXPECT_EQ(g_SystemMsg.m_anGreen[Slot(back)], 0);
        EXPECT_EQ(g_SystemMsg.m_anLife[Slot(back)], 1600);
    }
    EXPECT_EQ(Line(2), u"");
    EXPECT_TRUE(At(120, 230));
    stage->m_bDuel = 0;
    Down();
    EXPECT_EQ(stage->m_bWarpRequested, 1) << "the first portal the player stands in once the duel is over";
}

// The second portal is a plain move on the same map. If the scan went on after the refusal, the
// player would land at (400, 300). With both conditions set the group text wins, so that check
// comes first.
TEST_F(Portals, DuringTheCastleWarTheGroupModeAndRidingStopTheScan) {
    AddPortal(kBox, 7, 1, 10, 10);
    AddPortal(kBox, 5, 2, 400, 300);
    stage->m_nCastleWarState = 2;
    struct Case {
        bool group, riding;
        int text;
    } cases[] = {{true, false, 1060027}, {false, true, 1060031}, {true, true, 1060027}};
    for (const Case& c : cases) {
        // Emptying the lines makes Line(0) the answer to this press and not one left by the case
        // before.
        g_SystemMsg = CSystemMsg();
        g_bGroupItemMode = c.group;
        me.m_bRiding = c.riding;
        Down();
        EXPECT_EQ(Line(0), GetStringText(c.text));
        EXPECT_TRUE(At(120, 230)) << "no later portal after a refusal";
        EXPECT_EQ(stage->m_bWarpRequested, 0);
    }
}

TEST_F(Portals, ATargetPastSixteenBitsIsSkippedWithALogLine) {
    // 70000 does not fit in 16 bits and would be cut to 4464, another theme altogether. The portal
    // is passed over and the scan reaches the second one, which moves the player.
    AddPortal(kBox, 70000, 1, 10, 10);
    AddPortal(kBox, 5, 2, 400, 300);
    Down();
    EXPECT_TRUE(At(400, 300));
    EXPECT_EQ(stage->m_bWarpRequested, 0);
}

TEST_F(Portals, TheMapRulesAnswerInsteadOfTheWarp) {
    // Each entry gives a quest, a monster and the number of kills wanted. Quest 2611 wants 10 of
    // monster 3005001, so the cases below with 9 and 10 kills stand on the two sides of that goal.
    RunChunk(fixture::NpcTalkKillGoalFunctions({{2611, 3005001, 10}, {2617, 3005002, 8}, {1511, 3005003, 5}}));
    // A box must match in kind and text, a white line must come without a box, and a warp must
    // raise m_bWarpRequested. The first two must leave the request at 0.
    enum Shows { kBoxShown, kWhiteLine, kWarp };
    struct Case {
        int theme, stage, toTheme, toStage;
        // A plain function pointer takes only lambdas without captures, so the cases reach the
        // player through g_pMyPlayer and not through the fixture's member.
        void (*setUp)(MyStage&);
        Shows shows;
        int text, kind;
    } cases[] = {
        {50, 1, 51, 4, [](MyStage&) {}, kBoxShown, 1111023, 31102},
        {9, 9, 101, 3, [](MyStage&) { g_pMyPlayer->m_nWeddingRole = 2; }, kBoxShown, 1041017, 49260},
        {9, 9, 101, 3, [](MyStage&) {}, kWhiteLine, 1041040, 0},
        {101, 3, 1, 2, [](MyStage&) { g_pMyPlayer->m_nWeddingRole = 1; }, kWhiteLine, 1041041, 0},
        {101, 3, 1, 2, [](MyStage&) {}, kBoxShown, 1100043, 70614},
        {1, 97, 1, 98, [](MyStage&) { g_MyInfoState.m_byLevel = 9, g_MyInfoState.m_QuestData[1111].state = 1; },
         kBoxShown, 1032015, 70629},
        {1, 97, 1, 98, [](MyStage&) { g_MyInfoState.m_byLevel = 10; }, kBoxShown, 1032015, 70629},
        {1, 97, 1, 98, [](MyStage&) { g_MyInfoState.m_byLevel = 10, g_MyInfoState.m_QuestData[1111].state = 2; },
         kWarp, 0, 0},
        {1, 98, 1, 1, [](MyStage&) { g_MyInfoState.m_cJob1 = 0; }, kBoxShown, 1021003, 70631},
        {1, 98, 1, 1, [](MyStage&) { g_MyInfoState.m_cJob1 = 1; }, kBoxShown, 1090047, 70631},
        {1, 4, 4, 1, [](MyStage&) { g_MyInfoState.m_byLevel = 14, g_MyInfoState.m_wSkillPoint = 2; }, kBoxShown,
         1022024, 70633},
        {1, 4, 4, 1, [](MyStage&) { g_MyInfoState.m_byLevel = 15, g_MyInfoState.m_wSkillPoint = 2; }, kWarp, 0, 0},
        {64, 94, 64, 96, [](MyStage&) { g_MyInfoState.m_cFaction = 1; }, kBoxShown, 1032204, 31102},
        {64, 94, 64, 96, [](MyStage&) { g_MyInfoState.m_cFaction = 2, g_MyInfoState.m_QuestData[1529].state = 1; },
         kWarp, 0, 0},
        {64, 84, 64, 86, [](MyStage&) { g_MyInfoState.m_cFaction = 2; }, kBoxShown, 1032206, 31102},
        {64, 74, 64, 76, [](MyStage&) { g_MyInfoState.m_cFaction = 1; }, kBoxShown, 1010181, 31102},
        {64, 64, 64, 68, [](MyStage&) { g_MyInfoState.m_cFaction = 2; }, kBoxShown, 1010181, 31102},
        {64, 67, 64, 64, [](MyStage&) { g_MyInfoState.m_cFaction = 1, g_MyInfoState.m_QuestData[2611].killMonster[3005001] = 9; },
         kBoxShown, 1015222, 31102},
        {64, 67, 64, 64, [](MyStage&) { g_MyInfoState.m_cFaction = 1, g_MyInfoState.m_QuestData[2611].killMonster[3005001] = 10; },
         kWarp, 0, 0},
        {64, 67, 64, 64, [](MyStage&) { g_MyInfoState.m_cFaction = 2; }, kBoxShown, 1015222, 31102},
        {64, 97, 64, 94, [](MyStage&) { g_MyInfoState.m_cFaction = 1; }, kBoxShown, 1015222, 31102},
        // Quest 2265 has no kill goal in the scripts: nothing is short.
        {64, 77, 64, 74, [](MyStage&) { g_MyInfoState.m_cFaction = 2; }, kWarp, 0, 0},
        // No row for another group.
        {64, 94, 64, 96, [](MyStage&) { g_MyInfoState.m_cFaction = 3; }, kWarp, 0, 0},
    };
    // Clears the pointer on every way out, including the early return of the ASSERT in the loop;
    // otherwise it would outlive the player object it points to.
    struct Unset {
        ~Unset() { g_pMyPlayer = nullptr; }
    } unset;
    for (const Case& c : cases) {
        fixture::ResetMyInfoState();
        // Level 30 lies above the limits tried in the cases, so level matters only where a case
        // lowers it.
        g_MyInfoState.m_byLevel = 30;
        int capacity = 0;
        _SKILL_INFO* list = g_MyInfoState.SkillList(1, &capacity);
        ASSERT_GE(capacity, 4);
        // Three of the first four skills are present. The 1/98 case with job 1 needs this gap to
        // get its text about learning skills.
        for (int i = 0; i < 3; ++i) list[i].nSkillID = 1000 + i;  // the fourth is missing
        // A new stage drops the m_bWarpRequested left by the case before. The player lasts through
        // all cases, so his wedding role is reset by hand.
        stage = std::make_unique<MyStage>();
        me.m_nWeddingRole = 0;
        g_pMyPlayer = &me;
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        OnMap(c.theme, c.stage);
        // Only the case's own portal may remain. Pointer and count are cleared together because
        // AddPortal copies as many entries as the count says.
        delete[] project->m_pGateAreas;
        project->m_pGateAreas = nullptr;
        project->m_nGateAreaCount = 0;
        AddPortal(kBox, c.toTheme, c.toStage, 10, 10);
        // Runs after the defaults so that it can override them, for example level 30 with 9.
        c.setUp(*stage);
        const std::string at = std::to_string(c.theme) + "/" + std::to_string(c.stage) + " to " +
                               std::to_string(c.toTheme) + "/" + std::to_string(c.toStage);
        Down();
        EXPECT_EQ(stage->m_bWarpRequested, c.shows == kWarp ? 1 : 0) << at;
        if (c.shows == kBoxShown) {
            EXPECT_TRUE(fixture::MessageBoxShows(c.kind)) << at;
            EXPECT_EQ(fixture::MessageBoxText(), GetStringText(c.text)) << at;
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown()) << at;
        }
        if (c.shows == kWhiteLine) {
            EXPECT_EQ(Line(0), GetStringText(c.text)) << at;
            EXPECT_EQ(g_SystemMsg.m_anBlue[Slot(0)], 255) << at;
            EXPECT_EQ(g_SystemMsg.m_anLife[Slot(0)], 1000) << at;
        }
    }
}

// Walks one player through a chain of states, so each step starts from what the one before left
// and the steps cannot be reordered freely.
TEST_F(Portals, AFreePlayerHopsDownWithCtrlAndGuardsWithAWeapon) {
    // Ctrl held with the press of Down: the hop.
    Down({kCtrl, kDown});
    EXPECT_EQ(me.m_fMaxSpeed, -10.0f);
    EXPECT_EQ(me.m_nRideState, 3);
    EXPECT_EQ(stage->m_KeyPlayer.nDefence, 0);
    // In the air no more hop and no guard.
    me.m_fMaxSpeed = 0.0f;
    Down({kCtrl, kDown});
    EXPECT_EQ(me.m_fMaxSpeed, 0.0f);
    // Puts him back on the ground; otherwise the next presses would be refused for being in the
    // air and would prove nothing about the weapon.
    me.m_nRideState = 0;
    // Without a weapon and unmounted Down alone does nothing.
    Down();
    EXPECT_EQ(stage->m_KeyPlayer.nDefence, 0);
    // An item in equipment entry 0 is all that changes between the press that does nothing and the
    // one that guards.
    g_MyInfoState.m_aEquip[0].nItemID = 7010011;
    Down();
    EXPECT_EQ(stage->m_KeyPlayer.nDefence, 1);
    // Let go: the guard ends unless its hold is set, which action 0 or 9 clears first.
    Hold({});
    stage->ProcessDownKey(&me);
    EXPECT_EQ(stage->m_KeyPlayer.nDefence, 0);
    stage->m_KeyPlayer.nDefence = 1;
    stage->m_NpcKeyPlayer.bDefenceHold = 1;
    stage->m_NpcKeyPlayer.fDefenceValue = 3.0f;
    // The player class has an m_nAction of its own beside the one in jObject. Both are written so
    // that the code sees the same action whichever it reads.
    me.jObject::m_nAction = me.m_nAction = 5;
    stage->ProcessDownKey(&me);
    EXPECT_EQ(stage->m_KeyPlayer.nDefence, 1) << "held in another action";
    me.jObject::m_nAction = me.m_nAction = 0;
    // One call does both steps: action 0 clears the hold and its value, and the guard, no longer
    // held, ends as well.
    stage->ProcessDownKey(&me);
    EXPECT_EQ(stage->m_NpcKeyPlayer.bDefenceHold, 0);
    EXPECT_EQ(stage->m_NpcKeyPlayer.fDefenceValue, 0.0f);
    EXPECT_EQ(stage->m_KeyPlayer.nDefence, 0);
}

// No weapon is equipped here, so being mounted is what allows the guard. The first case blocks
// nothing and must guard, which shows that the zeros of the others come from their blocks.
TEST_F(Portals, AMountedPlayerGuardsUnlessBusyOrBlocked) {
    stage->m_KeyPlayer.bMounted = 1;
    struct Case {
        void (*block)(MyStage&, jObject_MyPlayer&);
        int defence;
    } cases[] = {
        {[](MyStage&, jObject_MyPlayer&) {}, 1},
        {[](MyStage&, jObject_MyPlayer& p) { p.m_nBusyValue = 1; }, 0},
        {[](MyStage&, jObject_MyPlayer& p) { p.m_nActionPhase = 2; }, 0},
        {[](MyStage& s, jObject_MyPlayer&) { s.m_NpcKeyPlayer.nStateValue = 3; }, 0},
        {[](MyStage&, jObject_MyPlayer& p) { p.SetKnockBack(4); }, 0},
    };
    for (const Case& c : cases) {
        // Undoes the block of the case before, so that one block at most is in force for each
        // press.
        stage->m_KeyPlayer.nDefence = 0;
        me.m_nActionPhase = 0;
        stage->m_NpcKeyPlayer.nStateValue = 0;
        me.m_nBusyValue = 0;
        me.SetKnockBack(0);
        c.block(*stage, me);
        Down();
        EXPECT_EQ(stage->m_KeyPlayer.nDefence, c.defence);
    }
}

TEST_F(Portals, AWaitingMountRequestEndsTheKeysBeforeAnyPortal) {
    AddPortal(kBox, 5, 2, 400, 300);
    g_bMountRequestPending = 1;
    g_bBlackoutPose = 1;
    // The true result comes with the player still at his place, although he stands in the box and
    // the press is fresh: the waiting request is handled before the portals are looked at, and the
    // blackout pose is dropped on the way.
    EXPECT_TRUE(Down());
    EXPECT_TRUE(At(120, 230));
    EXPECT_EQ(g_bBlackoutPose, 0);
}

}  // namespace
