// The world object loop: the pools in their order, the picking gate and the dialogs under the
// mouse, the cursor picture, the event-map hide, the proximity markers of the start map, the
// boss status picture and the boards' objective gauges.
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "features/CDivination.h"
#include "core/MousePosition.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "objects/StartupCursor.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"
#include "objects/jObject_Seance.h"
#include "platform/FileSystem.h"
#include "stage/WorldDrawState.h"
#include "media/CCursorSet.h"
#include "platform/CursorService.h"
#include "support/AniCursorWriter.h"
#include "support/FixtureDir.h"
#include "world/NpcRegistry.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"

using stagefix::StageTest;

namespace {

// Each test puts objects into the project's pools, sets the mouse, the map and the mode flags, and
// calls UpdateObjects directly. The results are read from the stage's hover fields and counters or
// from the objects themselves. Much of the input is global, so what a test changes has to be put
// back for the next one.
class ObjectLoop : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // UpdateObjects does nothing while this is false, so every test but the first depends on
        // it.
        stage->m_bLoaded = true;
        // The stage gets the address of the fixture's own list, which Count searches by step name.
        stage->m_pStepTrace = &trace;
        // Far away from every placed object, so nothing is hovered until a test calls MouseOver.
        g_nMouseX = g_nMouseY = -1000;
        g_Divination.m_bOpen = false;
    }
    void TearDown() override {
        // The manager holds plain pointers to dialogs owned by this fixture. They must leave its
        // list before the fixture's members are destroyed.
        g_GUIManager.m_Dialogs.RemoveAll();
        DeleteCursorObject();
        g_nMouseX = g_nMouseY = 0;
        g_Divination.m_bOpen = false;
        StageTest::TearDown();
    }
    // Gives a pool object its art, kind and position and switches it on. m_bActive and m_bShow are
    // set together here, and tests later clear m_bActive to take an object out of the loop. The
    // reference is returned so that a caller can set one more field in the same statement.
    template <typename T>
    T& Place(T& o, int kind, double x, double y) {
        fixture::Dress(o, art);
        o.m_nKind = kind;
        o.m_bActive = o.m_bShow = true;
        o.SetPos(x, y);
        return o;
    }
    // The mouse over the middle of the object's box.
    void MouseOver(jObject& o) {
        RECT b;
        // A failure here ends only this helper. The test is marked as failed but runs on with the
        // mouse where it was.
        ASSERT_TRUE(o.GetScreenRect(map.GetViewRect(), &b));
        // The rectangle is taken for the current view, so its middle is already in screen
        // coordinates: edges at 380 and 420 put the mouse at 400.
        g_nMouseX = (b.left + b.right) / 2;
        g_nMouseY = (b.top + b.bottom) / 2;
    }
    // By default the dialog covers 2000 by 2000 pixels from the corner, so it lies under the mouse
    // wherever a test has placed an object.
    CGUIDialog& Dialog(int id, bool visible, int x = 0, int y = 0, int w = 2000, int h = 2000) {
        // Held through unique_ptr so that a dialog keeps its address when the vector grows; the
        // manager's list and the returned reference both rely on that.
        dialogs.push_back(std::make_unique<CGUIDialog>(id));
        CGUIDialog& d = *dialogs.back();
        d.SetSize(w, h);
        d.SetLocation(x, y);
        d.m_bVisible = visible;
        g_GUIManager.m_Dialogs.Add(&d);
        return d;
    }
    int Count(const char* step) const {
        int n = 0;
        // Compares the text and not the pointers, as equal step names need not share one address.
        // Each match adds 1.
        for (const char* s : trace) n += std::strcmp(s, step) == 0;
        return n;
    }
    std::vector<const char*> trace;
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    // The local player is not in the player pool, so it is not among the players the tests count.
    // A test that needs it as the stage's player sets m_pMyPlayer to it.
    jObject_MyPlayer me;
};

TEST_F(ObjectLoop, DoesNothingBeforeTheStageIsLoaded) {
    // An active player is present, so a count of 0 shows that the loop was skipped and not that
    // there was nobody to count.
    Place(*project->GetPlayer(0), 1, 300, 300);
    stage->m_bLoaded = false;
    stage->UpdateObjects();
    EXPECT_EQ(stage->m_nVisiblePlayers, 0);
    EXPECT_EQ(stage->m_nHoverPlayerId, -1);
}

TEST_F(ObjectLoop, EveryMapLayerRunsItsObjectsBehaviour) {
    // Kind 102 turns by one degree each time its behaviour runs.
    jObject_Object* objects[9] = {};
    // The index equals the pool number, and entry 0 stays null. Since every object turns one
    // degree per run, its angle counts how often its layer was processed.
    for (int pool = 1; pool <= 8; ++pool) {
        objects[pool] = project->GetFreeObject(pool);
        ASSERT_NE(objects[pool], nullptr);
        Place(*objects[pool], 102, 300, 300);
    }
    stage->UpdateObjects();
    for (int pool = 1; pool <= 8; ++pool) EXPECT_FLOAT_EQ(objects[pool]->GetAngle(), 1.0f) << pool;

    // Layer 7's behaviour waits on (1961, 1) while monster slot 0 is in use.
    g_nTheme = 1961, g_nStage = 1;
    // Both halves of the condition are now met: the map is (1961, 1) and slot 0 holds an active
    // monster.
    Place(*project->GetMonster(0), 1, 300, 300);
    stage->UpdateObjects();
    // After two steps layer 7 still shows 1 degree, as its second run was held back, while layers
    // 5 and 6 have reached 2.
    EXPECT_FLOAT_EQ(objects[7]->GetAngle(), 1.0f);
    EXPECT_FLOAT_EQ(objects[5]->GetAngle(), 2.0f);
    EXPECT_FLOAT_EQ(objects[6]->GetAngle(), 2.0f);
}

TEST_F(ObjectLoop, NpcsStandStillInTheDuelsArena) {
    jObject_NPC& npc = Place(*project->GetFreeNPC(), 4000009, 400, 300);
    MouseOver(npc);
    stage->UpdateObjects();
    // Shows first that this NPC can be picked at this spot, so the -1 below is due to the arena
    // flag alone.
    EXPECT_EQ(stage->m_nHoverNpcKind, 4000009);
    stage->m_bDuelArena = 1;
    stage->UpdateObjects();
    // The hover field does not keep its last value: a step that picks no NPC leaves -1.
    EXPECT_EQ(stage->m_nHoverNpcKind, -1);
}

TEST_F(ObjectLoop, EventMapsWithTheHideByteSkipEveryPlayer) {
    struct Case {
        int theme, stage_;
        uint8_t hide;
        int visible;
    };
    // Players vanish only on theme 99, stage 1 or 2, with the byte set. Each of the other three
    // rows changes one part, to stage 3, byte 0 or theme 98, and both players are back.
    const Case cases[] = {{99, 1, 1, 0}, {99, 2, 1, 0}, {99, 3, 1, 2}, {99, 1, 0, 2}, {98, 1, 1, 2}};
    Place(*project->GetPlayer(0), 1, 300, 300).m_nServerId = 10;
    // A slot further back shows that the skip covers more than the first player.
    Place(*project->GetPlayer(5), 1, 600, 300).m_nServerId = 11;
    MouseOver(*project->GetPlayer(0));
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage_;
        stage->m_byEventHide = c.hide;
        stage->UpdateObjects();
        EXPECT_EQ(stage->m_nVisiblePlayers, c.visible) << c.theme << "/" << c.stage_ << " " << int(c.hide);
        // Skipped players cannot be picked either, although the mouse stays over the first one
        // throughout.
        EXPECT_EQ(stage->m_nHoverPlayerId, c.visible ? 10 : -1) << c.theme << "/" << c.stage_;
    }
}

TEST_F(ObjectLoop, ThePickingGateAndTheDialogsUnderTheMouse) {
    // One row sets up everything that can block picking; the last four flags say which pools may
    // still be picked under it.
    struct Case {
        const char* name;
        int dialog;        // a visible dialog over the whole screen (0: none)
        bool hidden;       // that dialog hidden instead
        bool npcDialog;    // dialog 16053 under the mouse as well
        uint8_t lock, modal, pickingOff;
        int mode;
        bool divination;
        bool player, npc, equip, shop;
    };
    // The blocks differ in reach. A visible dialog, the modal flag, the lock and the divination
    // stop all four pools. Picking off and mode 1 leave the shop stalls. Dialog 19400 and hidden
    // dialogs block nothing, and 16053 under the mouse gives players and NPCs back although dialog
    // 500 covers the screen.
    const Case cases[] = {
        {"free", 0, false, false, 0, 0, 0, 0, false, true, true, true, true},
        {"dialog 19400 on top", 19400, false, false, 0, 0, 0, 0, false, true, true, true, true},
        {"another dialog", 500, false, false, 0, 0, 0, 0, false, false, false, false, false},
        {"a hidden dialog", 500, true, false, 0, 0, 0, 0, false, true, true, true, true},
        {"16053 picks players and NPCs", 500, false, true, 0, 0, 0, 0, false, true, true, false, false},
        {"modal window", 0, false, false, 0, 1, 0, 0, false, false, false, false, false},
        {"picking lock", 0, false, false, 1, 0, 0, 0, false, false, false, false, false},
        {"picking off", 0, false, false, 0, 0, 1, 0, false, false, false, false, true},
        {"mode 1", 0, false, false, 0, 0, 0, 1, false, false, false, false, true},
        {"divination", 0, false, false, 0, 0, 0, 0, true, false, false, false, false},
    };
    // Each pool alone under the mouse: a player, an NPC, an equipment NPC, a shop stall.
    jObject_Player& player = Place(*project->GetPlayer(3), 1, 400, 300);
    player.m_nServerId = 21;
    // All four objects share one position and the same art, so a single MouseOver fits each of
    // them.
    jObject_NPC& npc = Place(*project->GetFreeNPC(), 4000002, 400, 300);
    jObject_EquipNPC& equip = Place(*project->GetFreeEquipNPC(), 4100003, 400, 300);
    jObject_SHOPNPC& shop = Place(*project->GetFreeShopNPC(), 1, 400, 300);
    shop.m_nOwnerId = 55;
    MouseOver(player);
    for (const Case& c : cases) {
        // Empties only the manager's list; the dialogs of earlier rows stay alive in the fixture
        // until it is destroyed.
        g_GUIManager.m_Dialogs.RemoveAll();
        // A box of 10 by 10 pixels starting 5 to the left of and 5 above the mouse, so the mouse
        // is inside it.
        if (c.npcDialog) Dialog(16053, true, g_nMouseX - 5, g_nMouseY - 5, 10, 10);
        if (c.dialog) Dialog(c.dialog, !c.hidden);
        // Every flag is written in every row, so no block carries over from the row before.
        g_MyInfoState.m_byPickLock = c.lock, stage->m_bModalUi = c.modal, g_MyInfoState.m_bPickingOff = c.pickingOff;
        stage->m_nPickMode = c.mode;
        g_Divination.m_bOpen = c.divination;
        // Leaves one object active and runs one step. With several active at the same spot they
        // would compete, as an NPC takes the hover from a player.
        const auto only = [&](jObject* on) {
            player.m_bActive = on == &player, npc.m_bActive = on == &npc;
            equip.m_bActive = on == &equip, shop.m_bActive = on == &shop;
            stage->UpdateObjects();
        };
        only(&player);
        EXPECT_EQ(stage->m_nHoverPlayerId, c.player ? 21 : -1) << c.name;
        only(&npc);
        EXPECT_EQ(stage->m_nHoverNpcKind, c.npc ? 4000002 : -1) << c.name;
        only(&equip);
        // Plain and equipment NPCs report through the same field, so the expected kind tells which
        // of them was picked.
        EXPECT_EQ(stage->m_nHoverNpcKind, c.equip ? 4100003 : -1) << c.name;
        only(&shop);
        EXPECT_EQ(stage->m_nHoverShopOwnerId, c.shop ? 55 : -1) << c.name;
    }
}

TEST_F(ObjectLoop, AnNpcUnderTheMouseTakesOverFromAPlayer) {
    jObject_Player& player = Place(*project->GetPlayer(0), 1, 400, 300);
    player.m_nServerId = 30;
    // Set before the first step, where m_nHoverPlayerId2 is expected to name the same player as
    // m_nHoverPlayerId.
    player.m_byShopFlag = 1;
    MouseOver(player);
    stage->UpdateObjects();
    EXPECT_EQ(stage->m_nHoverPlayerId, 30);
    EXPECT_EQ(stage->m_nHoverPlayerId2, 30);
    // A hidden player is never picked.
    player.m_bHideMode = 1;
    stage->UpdateObjects();
    EXPECT_EQ(stage->m_nHoverPlayerId, -1);
    // The player has to be pickable again, otherwise the -1 after the NPC appears could still come
    // from hiding.
    player.m_bHideMode = 0;
    Place(*project->GetFreeNPC(), 4000009, 400, 300);
    stage->UpdateObjects();
    EXPECT_EQ(stage->m_nHoverNpcKind, 4000009);
    // Both player fields are withdrawn, so one step never reports a player and an NPC together
    // here.
    EXPECT_EQ(stage->m_nHoverPlayerId, -1);
    EXPECT_EQ(stage->m_nHoverPlayerId2, -1);
}

TEST_F(ObjectLoop, TheCursorPointsAtWhatIsUnderTheMouse) {
    // The normal and the pointing system cursors, read as the start-up reads them.
    plat::cursor::ResetForTests();
    fixture::FixtureDir dir{"objectloopcursor"};
    CCursorSet cursors;
    ASSERT_TRUE(cursors.Load(0, dir.Write("normal.ani", fixture::AniCursorFile({0xFFFFFFFFu})).u16string().c_str()));
    ASSERT_TRUE(cursors.Load(2, dir.Write("point.ani", fixture::AniCursorFile({0xFF000000u})).u16string().c_str()));
    // Installs the local cursor set for this test and takes it out again on every way out, a
    // failed ASSERT included. It is declared after the set, so it is destroyed first, while the
    // set still exists.
    struct CursorsObjectLoop {
        CCursorSet* saved = g_pCursorSet;
        explicit CursorsObjectLoop(CCursorSet& set) { g_pCursorSet = &set; }
        ~CursorsObjectLoop() {
            // Must run before the old pointer is put back; afterwards the call would reach the
            // saved set instead of this one.
            g_pCursorSet->DestroyAll();
            g_pCursorSet = saved;
            plat::cursor::ResetForTests();
        }
    } installed(cursors);
    fixture::EffectArt cursorArt = fixture::UniformEffectArt({2, 2, 2, 2}, 50);
    CreateCursorObject(cursorArt.sprite.get(), cursorArt.motion.get());
    jObject_Player& player = Place(*project->GetPlayer(0), 1, 400, 300);
    player.m_nServerId = 40;
    MouseOver(player);
    stage->UpdateObjects();
    // Two cursors have to agree: the drawn cursor object changes its action and the system cursor
    // changes its slot, both to 2 for pointing.
    EXPECT_EQ(g_pCursorObject->GetAction(), 2);
    EXPECT_EQ(plat::cursor::CurrentCursor(), cursors.Slot(2));
    // Pointing stays while the player is hovered, and over a Seance too; then back to normal.
    stage->UpdateObjects();
    EXPECT_EQ(g_pCursorObject->GetAction(), 2);
    // With its only target inactive the mouse is over nothing, and both cursors return to 0.
    player.m_bActive = false;
    stage->UpdateObjects();
    EXPECT_EQ(g_pCursorObject->GetAction(), 0);
    EXPECT_EQ(plat::cursor::CurrentCursor(), cursors.Slot(0));
    // The cursor's idle variants are kept.
    g_pCursorObject->ChangeAction(1);
    // Deliberately out of step with action 1. If the loop reset the cursor while nothing is
    // hovered, slot 0 would be current afterwards; finding slot 2 shows that it left both alone.
    plat::cursor::SetCursor(cursors.Slot(2));
    stage->UpdateObjects();
    EXPECT_EQ(g_pCursorObject->GetAction(), 1);
    EXPECT_EQ(plat::cursor::CurrentCursor(), cursors.Slot(2));
}

TEST_F(ObjectLoop, StartMapMarkersComeAndGoWithWhatIsNear) {
    // The two markers are records of the map's object list, with pictures of their own.
    fixture::ScopedCwd cwd{"stage_start_markers"};
    // The marker pictures are real files in a temporary working directory, since the markers are
    // made from the sprite and motion names in their records.
    cwd.Dir().Write("Data/OBJ/mark.spr", fixture::WriteSprite("mark", "mark2", std::vector<fixture::FrameRecord>(1)));
    fixture::MotionRecord motion;
    motion.name = "mark";
    motion.actions.push_back({0, "a", {fixture::Frame(1, 0)}, -1});
    cwd.Dir().Write("Data/OBJ/mark.mot", fixture::WriteMotion(motion));
    // The files were written only now, so anything remembered about the folder from before must be
    // dropped.
    plat::fs::InvalidateCache();
    // The record names begin with a slash, so with this folder they lead to ./Data/OBJ/ in the
    // working directory.
    project->m_DataFolder = u".";
    ObjectDefinitionRecord markers[2];
    markers[0].nId = 3009994;
    markers[1].nId = 3009995;
    for (ObjectDefinitionRecord& r : markers) {
        r.szSpriteName = u"/Data/OBJ/mark.spr";
        r.szMotionName = u"/Data/OBJ/mark.mot";
    }
    // The project is given a plain pointer to the local array; the end of the test takes it back
    // before the array is gone.
    project->m_pObjectDefinitions = markers;
    project->m_nObjectDefinitionCount = 2;
    me.m_bActive = true;
    me.m_nServerId = 7;
    me.SetPos(1000, 500);
    stage->m_pMyPlayer = &me;
    jObject_Item& item = Place(*project->GetFreeItem(), 5, 0, 0);
    jObject_Monster& monster = Place(*project->GetMonster(2), 6, 0, 0);
    // Offsets from the player at (1000, 500). The item moves only sideways and the monster only up
    // and down, so each offset is also the distance.
    struct Case {
        double itemDx, monsterDy;
        int marker;  // the kind over the player afterwards, 0 none
    };
    // Both reaches include their edge: an item counts at 300 and no longer at 301, a monster at
    // 200 and no longer at 201. A value of 5000 takes that object out of play.
    const Case cases[] = {
        {300, 5000, 3009994},  // item at the edge of its reach
        {301, 5000, 0},        // walked away: the marker goes
        {5000, -200, 3009995}, // a monster at the edge of its reach
        {5000, 201, 0},
        {-300, 200, 3009994},  // both near: the item's comes first and stays
        {-300, 5000, 3009994},
    };
    // The rows build on one another, as the player keeps its marker between them. What one row
    // attached is what the next has to keep, replace or remove.
    for (const Case& c : cases) {
        item.SetPos(1000 + c.itemDx, 500);
        monster.SetPos(1000, 500 + c.monsterDy);
        stage->UpdateObjects();
        // The marker hangs on the player as its timed effect; no effect is read as kind 0.
        const int kind = me.m_pTimedEffect ? me.m_pTimedEffect->m_nKind : 0;
        EXPECT_EQ(kind, c.marker) << c.itemDx << " " << c.monsterDy;
    }
    // Off the start map nothing is attached.
    delete me.m_pTimedEffect;
    me.m_pTimedEffect = nullptr;
    g_nTheme = 1;
    stage->UpdateObjects();
    EXPECT_EQ(me.m_pTimedEffect, nullptr);
    project->m_pObjectDefinitions = nullptr;
    project->m_nObjectDefinitionCount = 0;
}

TEST_F(ObjectLoop, AnNpcTheScriptsKnowLetsTheTalkKeyStartWithinReach) {
    me.m_bActive = true;
    me.m_nServerId = 7;
    me.SetPos(1000, 500);
    stage->m_pMyPlayer = &me;
    jObject_NPC& known = Place(*project->GetFreeNPC(), 4000011, 1050, 500);
    jObject_NPC& unknown = Place(*project->GetFreeNPC(), 4000012, 5000, 500);
    // Only this NPC is registered. The other one is just as real in the pool but has no entry,
    // which is the difference tested at the end.
    g_mapNpcByKind[4000011] = &known;
    struct Case {
        double playerX;
        int nearKind;
        // Here 0 lets the talk key start a talk and 1 keeps it from doing so.
        uint8_t latch;
    } cases[] = {
        {1000, 4000011, 0},  // 50 pixels off: within reach, the latch opens
        {1060, 4000011, 0},
        {1160, -1, 1},       // more than 50 pixels from where it was last in reach
    };
    // Starts closed, so the 0 in the first row shows that the step opened it. The last row, 110
    // pixels from the NPC, must close it again.
    stage->m_bNearNpcTalk = 1;
    for (const Case& c : cases) {
        me.SetPos(c.playerX, 500);
        stage->UpdateObjects();
        EXPECT_EQ(stage->m_nNearNpcKind, c.nearKind) << c.playerX;
        EXPECT_EQ(stage->m_bNearNpcTalk, c.latch) << c.playerX;
    }
    // An NPC the scripts do not know is near, yet the latch stays.
    unknown.SetPos(1160, 500);
    stage->UpdateObjects();
    EXPECT_EQ(stage->m_nNearNpcKind, 4000012);
    EXPECT_EQ(stage->m_bNearNpcTalk, 1);
    // The entry points at an object of this test's project, so it must not remain in the global
    // map.
    g_mapNpcByKind.clear();
}

TEST_F(ObjectLoop, TheBossStatusFadesInWhileItsGuardIsSeen) {
    jObject_Monster& boss = Place(*project->GetMonster(4), 1000034, 300, 300);
    jObject_Monster& guard = Place(*project->GetMonster(9), 1000036, 500, 300);
    // In raid state 1 the guard is already noticed, which sets m_bBossPresent, but the boss gets
    // no picture yet. That takes state 2.
    g_MyInfoState.m_nRaidState = 1;
    stage->UpdateObjects();
    EXPECT_EQ(boss.m_pAttached, nullptr);
    EXPECT_EQ(stage->m_bBossPresent, 1);

    g_MyInfoState.m_nRaidState = 2;
    stage->UpdateObjects();
    // m_pAttached is not typed as an effect, so the cast also checks what was attached; anything
    // else gives null and stops the test.
    auto* status = dynamic_cast<jObject_Effect*>(boss.m_pAttached);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->m_nKind, 3001);
    // A new picture starts invisible with a step of +10, so it fades in instead of appearing at
    // once.
    EXPECT_EQ(status->m_fAlpha, 0.0f);
    EXPECT_EQ(status->m_bFade, 1);
    EXPECT_EQ(status->m_fFadeStep, 10.0f);
    // The same picture is kept the next step.
    status->m_fAlpha = 90.0f;
    stage->UpdateObjects();
    EXPECT_EQ(boss.m_pAttached, status);
    EXPECT_EQ(status->m_fAlpha, 90.0f);

    // The boss itself stays active. The presence flag and the fade direction follow the guard.
    guard.m_bActive = false;
    stage->UpdateObjects();
    EXPECT_EQ(stage->m_bBossPresent, 0);
    // The picture is not removed at once: its step turns to -10, so it can fade out.
    EXPECT_EQ(status->m_fFadeStep, -10.0f);

    // Another status picture is replaced by 3001 once the guard is back.
    status->m_nKind = 77;
    guard.m_bActive = true;
    stage->UpdateObjects();
    // Read again from the boss, because the old pointer may refer to the picture that was just
    // replaced.
    status = dynamic_cast<jObject_Effect*>(boss.m_pAttached);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->m_nKind, 3001);
}

TEST_F(ObjectLoop, BoardSlotsTakeTheObjectivesGauges) {
    stage->m_EventBoardA.m_bActive = stage->m_EventBoardB.m_bActive = 1;
    struct Case {
        int kind, stage_, hp, maxHp;
        int slot;  // -1: no slot set
    };
    // Kind 1000031 is placed by stage: 33 and 43 give slot 0, 34 and 44 slot 1, and 35 none. Kinds
    // 1000032, 1000035 and 1000034 take slots 2, 3 and 4. With a current or maximum value of 0, or
    // with kind 1000033, no slot is set.
    const Case cases[] = {
        {1000031, 33, 40, 100, 0}, {1000031, 43, 40, 100, 0}, {1000031, 34, 40, 100, 1}, {1000031, 44, 40, 100, 1},
        {1000031, 35, 40, 100, -1}, {1000032, 1, 40, 100, 2},  {1000035, 1, 40, 100, 3},  {1000034, 1, 40, 100, 4},
        {1000034, 1, 0, 100, -1},   {1000034, 1, 40, 0, -1},   {1000033, 1, 40, 100, -1},
    };
    jObject_Monster& m = Place(*project->GetMonster(0), 0, 300, 300);
    for (const Case& c : cases) {
        m.m_nKind = c.kind;
        g_nStage = c.stage_;
        m.m_nHP = c.hp, m.m_nMaxHP = c.maxHp;
        // Switched on again for every row, so nothing an earlier step did to the monster carries
        // over.
        m.m_bActive = m.m_bShow = true;
        // The 9 occurs in no expected result, so a slot the step failed to clear would show up.
        for (CEventBoard* b : {&stage->m_EventBoardA, &stage->m_EventBoardB})
            for (int i = 0; i < 5; ++i) b->m_anSlotMax[i] = b->m_anSlotCur[i] = 9;  // cleared each step
        stage->UpdateObjects();
        for (CEventBoard* b : {&stage->m_EventBoardA, &stage->m_EventBoardB})
            for (int i = 0; i < 5; ++i) {
                // All five slots of both boards are checked, so a gauge written to a second slot
                // or to only one board is caught.
                EXPECT_EQ(b->m_anSlotMax[i], i == c.slot ? c.maxHp : 0) << c.kind << " " << c.stage_ << " " << i;
                EXPECT_EQ(b->m_anSlotCur[i], i == c.slot ? c.hp : 0) << c.kind << " " << c.stage_ << " " << i;
            }
    }
}

TEST_F(ObjectLoop, BoardMarkersFollowTheLocalPlayerAndTheTrackedPlayer) {
    CEventBoard& a = stage->m_EventBoardA;
    CEventBoard& b = stage->m_EventBoardB;
    a.m_bActive = b.m_bActive = 1;
    // The boards differ only in whom they track, so marker A can be compared between them while
    // marker B shows the tracked player.
    a.m_nTrackedId = 7;   // the local player
    b.m_nTrackedId = 12;  // another player
    me.m_bActive = true;
    me.m_nServerId = 7;
    me.SetPos(1000, 500);
    stage->m_pMyPlayer = &me;
    Place(*project->GetPlayer(8), 1, 600, 400).m_nServerId = 12;
    stage->UpdateObjects();
    EXPECT_EQ(a.m_dMarkerAX, 1000.0);
    // Markers sit 30 pixels above the position: 500 - 30 = 470 for the local player and 400 - 30 =
    // 370 for the other one.
    EXPECT_EQ(a.m_dMarkerAY, 470.0);
    EXPECT_EQ(a.m_dMarkerCY, 470.0);
    EXPECT_EQ(b.m_dMarkerAY, 470.0);
    EXPECT_EQ(b.m_dMarkerBX, 600.0);
    EXPECT_EQ(b.m_dMarkerBY, 370.0);
    // Aiming, board A's first marker is the mouse in the world.
    me.m_bAiming = 1;
    // Mouse plus camera gives the world point: 20 + 100 = 120 and 30 + 50 = 80. The lift of 30 is
    // not applied to an aimed marker.
    map.SetCameraPos(100, 50);
    g_nMouseX = 20, g_nMouseY = 30;
    stage->UpdateObjects();
    EXPECT_EQ(a.m_dMarkerAX, 120.0);
    EXPECT_EQ(a.m_dMarkerAY, 80.0);
    // A board that is not active keeps what it had.
    a.m_bActive = 0;
    me.SetPos(1500, 500);
    stage->UpdateObjects();
    // The player has moved to 1500, but the inactive board still holds the 1000 from the earlier
    // steps.
    EXPECT_EQ(a.m_dMarkerCX, 1000.0);
}

TEST_F(ObjectLoop, CompanionsAndShadowsWithoutAnOwnerAreResetTheRestCounted) {
    me.m_nServerId = 7;
    // An owner that exists as an object but has left the game: inactive and with id -1. A pet that
    // belongs to it must be reset although its owner pointer is not null.
    jObject_Player& gone = Place(*project->GetPlayer(9), 1, 300, 300);
    gone.m_bActive = false;
    gone.m_nServerId = -1;
    jObject_Seance& s0 = Place(*project->m_Seances.Get(0), 1, 300, 300);
    jObject_Seance& owned = Place(*project->m_Seances.Get(3), 1, 300, 300);
    jObject_Seance& ownerless = Place(*project->m_Seances.Get(4), 1, 300, 300);
    jObject_PET& petA = Place(*project->m_Pets.Get(2), 1, 300, 300);
    jObject_PET& petB = Place(*project->m_Kind3Pets.Get(5), 1, 300, 300);
    jObject_PlayerShadow& lone = Place(*project->m_Shadows.Get(1), 1, 300, 300);
    jObject_PlayerShadow& kept = Place(*project->m_Shadows.Get(2), 1, 300, 300);
    // Puts all companions and shadows back to their starting state. It is called before each step,
    // since a step switches some of them off.
    const auto dress = [&] {
        // The element type is spelled out because the pointers are of different classes and no
        // common type could be deduced.
        for (jObject* o : std::initializer_list<jObject*>{&s0, &owned, &ownerless, &petA, &petB, &lone, &kept})
            o->m_bActive = true;
        // Only the Seance in slot 0 suffers from this: the one in slot 3 has the same owner and
        // stays active.
        me.m_nKind = -1;  // the slot-0 Seance's owner kind: none
        s0.SetOwner(&me);
        owned.SetOwner(&me);
        ownerless.SetOwner(nullptr);
        petA.m_pOwner = &me;
        petB.m_pOwner = &gone;
        lone.m_pOwner = nullptr;
        kept.m_pOwner = &me;
    };
    dress();
    stage->UpdateObjects();
    // Of three Seances only the owned one in slot 3 counts. The one in slot 0 and the ownerless
    // one are reset and left out.
    EXPECT_EQ(stage->m_nVisibleSeances, 1);
    EXPECT_EQ(stage->m_nVisiblePetsA, 1);
    EXPECT_EQ(stage->m_nVisiblePetsB, 0);
    EXPECT_FALSE(s0.m_bActive);
    EXPECT_TRUE(owned.m_bActive);
    EXPECT_FALSE(ownerless.m_bActive);
    EXPECT_FALSE(petB.m_bActive);
    EXPECT_FALSE(lone.m_bActive);
    EXPECT_TRUE(kept.m_bActive);
    // In the forced-return mode the companions of slots 1-249 are neither counted nor reset.
    dress();
    // Set around this one call only, as the flag is global and would change the loop in later
    // tests.
    g_nForcedReturnMode = 1;
    stage->UpdateObjects();
    g_nForcedReturnMode = 0;
    EXPECT_EQ(stage->m_nVisibleSeances, 0);
    EXPECT_EQ(stage->m_nVisiblePetsA, 0);
    EXPECT_TRUE(ownerless.m_bActive);
    EXPECT_TRUE(petB.m_bActive);
    // Shadows are not covered by this mode: the one without an owner is reset as before.
    EXPECT_FALSE(lone.m_bActive);
}

TEST_F(ObjectLoop, DuelsAndLeaguesShowOnlyTheirPlayers) {
    me.m_bActive = true;
    me.m_nServerId = 7;
    me.m_byMatchTeam = 1;
    stage->m_pMyPlayer = &me;
    jObject_Player& partner = Place(*project->GetPlayer(0), 1, 300, 300);
    partner.m_nServerId = 12;
    // The partner stands out in two ways, by its id, which is the duel target, and by its duel
    // flag. The other player has neither.
    partner.m_byDuel = 1;
    partner.m_byMatchTeam = 2;
    jObject_Player& other = Place(*project->GetPlayer(1), 1, 600, 300);
    other.m_nServerId = 13;
    other.m_byMatchTeam = 1;
    g_nDuelTargetIndex = 12;
    struct Case {
        const char* name;
        int theme, stage_;
        uint8_t arena;
        int visible;
    };
    // The local player is not counted, so 2 means both pool players. On the duel field (102, 32)
    // one is left and at stage 33 both are back; arena mode leaves one on any map tested here.
    const Case cases[] = {
        {"open field", 1, 1, 0, 2},
        {"duel field: only the partner", 102, 32, 0, 1},
        {"past the duel fields", 102, 33, 0, 2},
        {"arena mode: only duel flags", 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage_;
        stage->m_bDuelArena = c.arena;
        stage->UpdateObjects();
        EXPECT_EQ(stage->m_nVisiblePlayers, c.visible) << c.name;
    }
    // Back to no duel target, since the value is global.
    g_nDuelTargetIndex = -1;
}

}  // namespace

TEST_F(ObjectLoop, ARegisteredNpcWithinFiftyPixelsArmsTheTalkKey) {
    me.m_bActive = true;
    me.SetPos(1000, 500);
    stage->m_pMyPlayer = &me;
    jObject_NPC& npc = Place(*project->GetFreeNPC(), 4200002, 1040, 500);
    struct Case {
        bool registered;
        bool block;
        uint8_t latch;  // m_bNearNpcTalk afterwards
    };
    // The NPC is 40 pixels away in every row, so distance never decides. Only a registered NPC
    // without the talk block opens the latch; either condition failing leaves it at 1.
    const Case cases[] = {{true, false, 0}, {false, false, 1}, {true, true, 1}};
    for (const Case& c : cases) {
        g_mapNpcByKind.clear();
        if (c.registered) g_mapNpcByKind[npc.m_nKind] = &npc;
        g_MyInfoState.m_bTalkBlock = c.block;
        // Closed again before each step, otherwise the 0 from the first row would carry into the
        // next ones.
        stage->m_bNearNpcTalk = 1;
        stage->UpdateObjects();
        // The near kind is reported in all three rows; registration and the block affect only the
        // latch.
        EXPECT_EQ(stage->m_nNearNpcKind, 4200002) << c.registered << c.block;
        EXPECT_EQ(stage->m_bNearNpcTalk, c.latch) << c.registered << c.block;
    }
    g_mapNpcByKind.clear();
    g_MyInfoState.m_bTalkBlock = false;
}
