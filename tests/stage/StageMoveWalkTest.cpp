// The walking keys: both directions or none stop the player, the facing follows the key (swapped
// in forms 4 and 12), and the walk speed follows map, mount, walking skill, decoration, form and
// slow flags.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "features/CSeanceAlbum.h"
#include "features/CTutorial.h"
#include "features/CWedding.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "stage/StageKeyLocks.h"
#include "support/LearnedSkills.h"
#include "support/StageActionFixture.h"
#include "support/NpcDialogSetUp.h"
#include "ui/CWindowMode.h"
#include "ui/NpcDialog.h"

namespace {

using namespace stageaction;

// Fixture for the walking tests. It looks for no text lines, so the base gets an empty list.
// StageWalkCloses builds on it and adds the windows.
class StageMoveWalk : public StageActionTest {
protected:
    StageMoveWalk() : StageActionTest({}) {}
    // The walking skill (1 on foot, 101 mounted) at a level, switched on or off.
    void LearnWalk(int id, int level, bool on) {
        // One skill is learned at a time because the switch below is set on the first entry of
        // list 1, where this skill is expected.
        fixture::SetLearnedSkills({{id, level}});
        int cap = 0;
        g_MyInfoState.SkillList(1, &cap)[0].bValue3 = on;
    }
    // A decoration on page 4, which adds 0.5 to walking on foot.
    void WearDecoration() { g_MyInfoState.m_aInven[3][0].nItemID = 8950101; }
    // Runs one step with Right held and returns the speed it leaves. Keys are not released first,
    // because walking, unlike jumping, goes on while the key is held. A caller that wants to see
    // the speed being written sets another value beforehand.
    float Walk() {
        Hold({kRight});
        stage->ProcessJumpAndWalkKeys(&me);
        return me.m_fSpeed;
    }
};

TEST_F(StageMoveWalk, BothDirectionsOrNoneStopThePlayer) {
    // A starting speed other than 0 proves that the handler writes the stop and does not merely
    // leave the player standing.
    me.m_fSpeed = 8.0f;
    Hold({kLeft, kRight});
    EXPECT_FALSE(stage->ProcessJumpAndWalkKeys(&me));
    EXPECT_EQ(me.m_fSpeed, 0.0f);
    me.m_fSpeed = 8.0f;
    Hold({});
    EXPECT_FALSE(stage->ProcessJumpAndWalkKeys(&me));
    EXPECT_EQ(me.m_fSpeed, 0.0f);
    // Releasing one of the two walks the other way.
    LearnWalk(1, 1, true);
    me.SetDirection(1);
    Hold({kLeft});
    stage->ProcessJumpAndWalkKeys(&me);
    EXPECT_EQ(me.GetDirection(), -1);
    EXPECT_FLOAT_EQ(me.m_fSpeed, 7.0f);
}

TEST_F(StageMoveWalk, FormsFourAndTwelveSwapTheFacing) {
    LearnWalk(1, 1, true);
    // Form 0 is the control: Left faces -1 and Right faces 1. The other two forms must give the
    // opposite for the same key.
    struct Case {
        int form, key;
        int8_t facing;
    } cases[] = {{0, kLeft, -1}, {0, kRight, 1}, {4, kLeft, 1}, {4, kRight, -1}, {12, kLeft, 1}, {12, kRight, -1}};
    for (const Case& c : cases) {
        stage->m_KeyGame.byForm = static_cast<uint8_t>(c.form);
        Hold({c.key});
        stage->ProcessJumpAndWalkKeys(&me);
        EXPECT_EQ(me.GetDirection(), c.facing) << c.form << " " << c.key;
    }
}

// On ordinary maps the walking skill gives 6.5 + 0.5 x level on foot, so level 5 walks at 9.0, and
// 8.5 + 0.5 x level mounted, so level 3 rides at 10.0. A skill that is switched off on foot falls
// back to the base speed.
TEST_F(StageMoveWalk, TheSpeedFollowsTheMapTheMountAndTheWalkingSkill) {
    struct Case {
        const char* name;
        int theme, stage;
        bool cashShop, runMode, mounted, decoration;
        int skill, level;
        bool on;
        // A slow form halves the speed, and a slow flag halves it again: 9.0, 4.5, 2.25. The flag
        // without a slow form works differently and drops the player to the base 1.0 even with the
        // skill on. On the battle map the slow speed on foot is 4.5, which is not half of 9.5, so
        // it cannot be derived by halving.
        uint8_t slowForm, slowFlag;
        float speed;
    } cases[] = {
        // Theme 0: 9 in run mode, else the base speed (1.0 with the state's levels equal).
        {"theme 0 run", 0, 1, false, true, false, false, 1, 5, true, 0, 0, 9.0f},
        {"theme 0 base", 0, 1, false, false, false, false, 1, 5, true, 0, 0, 1.0f},
        {"cash shop", 2, 1, true, false, false, false, 1, 5, true, 0, 0, 7.0f},
        {"battle on foot", 103, 12, false, false, false, false, 1, 5, true, 0, 0, 9.5f},
        {"battle mounted", 103, 12, false, false, true, false, 101, 5, true, 0, 0, 11.0f},
        {"battle slow", 103, 12, false, false, false, false, 1, 5, true, 8, 0, 4.5f},
        {"battle slow mounted", 103, 12, false, false, true, false, 101, 5, true, 28, 0, 5.5f},
        {"skill 1 level 1", 2, 1, false, false, false, false, 1, 1, true, 0, 0, 7.0f},
        {"skill 1 level 5", 2, 1, false, false, false, false, 1, 5, true, 0, 0, 9.0f},
        {"skill 1 with a decoration", 2, 1, false, false, false, true, 1, 5, true, 0, 0, 9.5f},
        {"skill 1 switched off", 2, 1, false, false, false, false, 1, 5, false, 0, 0, 1.0f},
        {"mounted level 3", 2, 1, false, false, true, false, 101, 3, true, 0, 0, 10.0f},
        {"mounted, no decoration bonus", 2, 1, false, false, true, true, 101, 3, true, 0, 0, 10.0f},
        {"slow form with the skill", 2, 1, false, false, false, false, 1, 5, true, 12, 0, 4.5f},
        {"slow form with the skill and a slow flag", 2, 1, false, false, false, false, 1, 5, true, 12, 1, 2.25f},
        {"slow form without the skill", 2, 1, false, false, false, false, 1, 5, false, 8, 0, 0.5f},
        {"slow form and flag without the skill", 2, 1, false, false, false, false, 1, 5, false, 8, 1, 0.25f},
        {"slow form mounted", 2, 1, false, false, true, false, 101, 3, true, 28, 0, 5.0f},
        {"slow flag alone", 2, 1, false, false, false, false, 1, 5, true, 0, 1, 1.0f},
    };
    for (const Case& c : cases) {
        // Every case sets all the inputs, also those it leaves off, so that nothing carries over
        // from the row before.
        g_nTheme = c.theme, g_nStage = c.stage;
        stage->m_bCashShopOpen = c.cashShop;
        stage->m_bRunMode = c.runMode;
        stage->m_KeyPlayer.bMounted = c.mounted;
        stage->m_KeyPlayer.bySlowForm = c.slowForm;
        stage->m_KeyPlayer.abSlow[1] = c.slowFlag;
        LearnWalk(c.skill, c.level, c.on);
        // The slot is emptied before the decoration may be put in, or the bonus of an earlier row
        // would stay on.
        g_MyInfoState.m_aInven[3][0].nItemID = 0;
        if (c.decoration) WearDecoration();
        // Zeroed because a mounted player without the skill keeps the old speed, and a leftover
        // value could then pass for a computed one.
        me.m_fSpeed = 0.0f;
        EXPECT_FLOAT_EQ(Walk(), c.speed) << c.name;
    }
}

TEST_F(StageMoveWalk, AMountedPlayerWithoutTheWalkingSkillKeepsItsSpeed) {
    stage->m_KeyPlayer.bMounted = 1;
    // Some skill is learned, but not 101. On foot the missing effect of the skill means the base
    // speed, while a mounted player simply keeps the speed it had, here 6.5.
    fixture::SetLearnedSkills({{2, 1}});
    me.m_fSpeed = 6.5f;
    EXPECT_FLOAT_EQ(Walk(), 6.5f);
    // The report value takes the skill rules' result.
    EXPECT_FLOAT_EQ(stage->m_fReportValue, 6.5f);
    LearnWalk(101, 2, true);
    // Level 2 mounted: 8.5 + 0.5 x 2 = 9.5.
    EXPECT_FLOAT_EQ(Walk(), 9.5f);
    EXPECT_FLOAT_EQ(stage->m_fReportValue, 9.5f);
}

TEST_F(StageMoveWalk, ASkillHoldingThePaceWalksAtTheFixedSpeed) {
    // Whatever map, mount, walking skill or form would give, the held pace is 9.5 until the
    // skill's action clears the flag.
    struct Case {
        const char* name;
        int theme;
        bool cashShop, mounted;
        uint8_t slowForm, slowFlag;
        float free;  // the speed once the flag is cleared
    } cases[] = {
        {"skill 1 level 5", 2, false, false, 0, 0, 9.0f},
        {"theme 0", 0, false, false, 0, 0, 1.0f},
        {"cash shop", 2, true, false, 0, 0, 7.0f},
        {"mounted", 2, false, true, 0, 0, 11.0f},
        {"slow form and flag", 2, false, false, 12, 1, 2.25f},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = 1;
        stage->m_bCashShopOpen = c.cashShop;
        stage->m_KeyPlayer.bMounted = c.mounted;
        stage->m_KeyPlayer.bySlowForm = c.slowForm;
        stage->m_KeyPlayer.abSlow[1] = c.slowFlag;
        // Level 5 gives 9.0 on foot and 11.0 mounted, so neither can be mistaken for the held 9.5.
        LearnWalk(c.mounted ? 101 : 1, 5, true);
        stage->m_bFixedSpeed = true;
        me.m_fSpeed = 0.0f;
        EXPECT_FLOAT_EQ(Walk(), 9.5f) << c.name;
        EXPECT_FLOAT_EQ(stage->m_fReportValue, 9.5f) << c.name;
        // Nothing but the flag changes between the two walks, so the second speed is what the same
        // situation gives without it.
        stage->m_bFixedSpeed = false;
        EXPECT_FLOAT_EQ(Walk(), c.free) << c.name;
    }
    // The flag alone starts no walk.
    stage->m_bFixedSpeed = true;
    // With no arrow held the normal stop still applies: 3.0 must become 0, not 9.5.
    me.m_fSpeed = 3.0f;
    Hold({});
    stage->ProcessJumpAndWalkKeys(&me);
    EXPECT_EQ(me.m_fSpeed, 0.0f);
    stage->m_bFixedSpeed = false;
}

// The blockers are tried one by one from a standing start and each is undone before the next. The
// last walk, at 7.0, shows that the player could have walked all along and that the zeros came
// from the blockers.
TEST_F(StageMoveWalk, NoWalkWhileBusyGuardingOrInTheBlockingActions) {
    LearnWalk(1, 1, true);
    me.m_fSpeed = 0.0f;
    me.m_nBusyValue = 1;
    EXPECT_EQ(Walk(), 0.0f);
    me.m_nBusyValue = 0;
    stage->m_KeyPlayer.nDefence = 1;
    EXPECT_EQ(Walk(), 0.0f);
    stage->m_KeyPlayer.nDefence = 0;
    me.m_nActionPhase = 1;
    EXPECT_EQ(Walk(), 0.0f);
    me.m_nActionPhase = 0;
    me.m_nSkillID = 115;
    EXPECT_EQ(Walk(), 0.0f);
    me.m_nSkillID = 0;
    EXPECT_FLOAT_EQ(Walk(), 7.0f);
}

TEST_F(StageMoveWalk, TheTimedSceneAndTheWeddingArrowEndTheHandler) {
    LearnWalk(1, 1, true);
    stage->m_nTimedSceneCount = 3;
    stage->m_byTimedSceneKind = 1;
    Hold({kRight});
    // A true result means that the handler ended the step here, so the held arrow must leave no
    // speed behind.
    EXPECT_TRUE(stage->ProcessJumpAndWalkKeys(&me));
    EXPECT_EQ(me.m_fSpeed, 0.0f);
    stage->m_nTimedSceneCount = 0;
    // The bride with the wedding card window open.
    CWedding wedding;
    wedding.m_CardDlg.SetVisible(true);
    g_pWedding = &wedding;
    // Clears the global when the test is left, whichever way that happens. It is declared after
    // the wedding, so it is destroyed first and the pointer never outlives the object.
    struct Unset {
        ~Unset() { g_pWedding = nullptr; }
    } unset;
    me.m_nWeddingRole = 2;
    // Only a fresh arrow press ends it; holding walks on.
    Press({kRight});
    EXPECT_TRUE(stage->ProcessJumpAndWalkKeys(&me));
    Hold({kRight});
    EXPECT_FALSE(stage->ProcessJumpAndWalkKeys(&me));
    EXPECT_FLOAT_EQ(me.m_fSpeed, 7.0f);
    // A guest, or the card window closed: a fresh press walks.
    for (const auto& [role, shown] : {std::pair{3, true}, std::pair{1, false}}) {
        // Role 3 has the card window open and role 1 has it closed, so each pair misses a
        // condition of the early end and the new press walks.
        me.m_nWeddingRole = role;
        wedding.m_CardDlg.SetVisible(shown);
        me.m_fSpeed = 0.0f;
        Press({kRight});
        EXPECT_FALSE(stage->ProcessJumpAndWalkKeys(&me)) << role;
        EXPECT_FLOAT_EQ(me.m_fSpeed, 7.0f) << role;
    }
}

// The windows a walk closes, as the game lists them; each shown with what it keeps.
class StageWalkCloses : public StageMoveWalk {
protected:
    // The order matters: the windows must exist before lists, slots and the combo box can be added
    // to them, and the window modes must be registered before one is looked up. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override {
        StageMoveWalk::SetUp();
        LearnWalk(1, 1, true);
        // Window 12345 is the control. It is not one that walking closes, so it must still be
        // shown afterwards.
        for (int id : {27000, 27010, 24000, 33000, 27006, 16010, 14961, 70344, 70366, 70378, 70385, 70891, 800018,
                       800000, 12345})
            Shown(id);
        for (auto [dialog, list] : {std::pair{27000, 27004}, std::pair{70344, 70348}, std::pair{70366, 70370},
                                    std::pair{70378, 70382}}) {
            CGUIListBox* box = nullptr;
            ASSERT_TRUE(Dialog(dialog)->AddListBox(list, 0, 0, 100, 100, nullptr, 0, &box));
            box->AddItem(u"a", 0xFFFFFFFF, 0);
            box->AddItem(u"b", 0xFFFFFFFF, 1);
            // The second row is chosen so that clearing the selection to -1 is a visible change.
            box->m_nSelected = 1;
            lists.push_back(box);
        }
        for (int slot = 800001; slot <= 800007; ++slot) {
            CGUISlot* s = nullptr;
            ASSERT_TRUE(Dialog(800000)->AddSlot(slot, 0, 0, 0, 32, 32, true, &s));
            s->SetSlot(8800001, 1, slot - 800001);
            slots.push_back(s);
        }
        ASSERT_TRUE(Dialog(800000)->AddComboBox(800017, 0, 0, 100, 20, nullptr, 0, 0, &combo));
        combo->AddItem(1, u"one");
        RegisterWindowModes(false);
        // An open item-window mode and a pending state of 0 are together what lets a walk close
        // window 800000. The tests take away one or the other.
        FindWindowMode(500012)->m_bOpen = 1;
        g_abPendingState[0] = 0;
        fixture::DestroyNpcDialog();
        fixture::BuildNpcDialog();
        g_NpcDialog.SetVisible(true);
        g_NpcDialog.GetButton(16014)->m_bPressed = true;
        g_SeanceAlbum.m_Album.SetVisible(true);
        stage->m_nPendingWarehouseIndex = 3;
        g_MyInfoState.m_bItemProcessBusy = 1;
    }
    void TearDown() override {
        // The manager holds plain pointers to dialogs that this fixture owns, so they are taken
        // out before the fixture frees them. A dialog that is no longer in the list is skipped.
        for (auto& d : dialogs) {
            const int i = g_GUIManager.m_Dialogs.IndexOf(d.get());
            if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        }
        g_WindowModeList.clear();
        g_abPendingState[0] = 0;
        g_NpcDialog.SetVisible(false);
        fixture::DestroyNpcDialog();
        g_SeanceAlbum.m_Album.SetVisible(false);
        StageMoveWalk::TearDown();
    }
    void Shown(int id) {
        // The dialogs live behind unique_ptr, so the address given to the manager stays valid
        // while the vector grows.
        auto& d = dialogs.emplace_back(std::make_unique<CGUIDialog>(id));
        d->SetVisible(true);
        g_GUIManager.m_Dialogs.Add(d.get());
    }
    CGUIDialog* Dialog(int id) {
        for (auto& d : dialogs)
            if (d->m_nID == id) return d.get();
        return nullptr;
    }
    // Only for ids created in SetUp: Dialog returns null for others, and the result is used
    // unchecked.
    bool IsShown(int id) { return Dialog(id)->IsVisible(); }

    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    std::vector<CGUIListBox*> lists;
    std::vector<CGUISlot*> slots;
    CGUIComboBox* combo = nullptr;
};

TEST_F(StageWalkCloses, AWalkClosesItsWindowsWithTheirSelectionsAndTheItemService) {
    Hold({kRight});
    // False, because closing windows does not end the handler. The walk follows in the same step.
    EXPECT_FALSE(stage->ProcessJumpAndWalkKeys(&me));
    EXPECT_FLOAT_EQ(me.m_fSpeed, 7.0f) << "the player walks as well";
    for (int id : {27000, 27010, 24000, 33000, 27006, 16010, 14961, 70344, 70366, 70378, 70385, 70891, 800018, 800000})
        EXPECT_FALSE(IsShown(id)) << id;
    EXPECT_TRUE(IsShown(12345)) << "a window walking does not close";
    for (CGUIListBox* l : lists) EXPECT_EQ(l->m_nSelected, -1) << l->m_nID;
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_FALSE(g_NpcDialog.GetButton(16014)->m_bPressed);
    EXPECT_FALSE(g_SeanceAlbum.IsOpen());
    EXPECT_EQ(stage->m_nPendingWarehouseIndex, -1);
    // A cleared slot may hold 0 or a negative id, so the test asks for less than 1 and not for one
    // exact value.
    for (CGUISlot* s : slots) EXPECT_LT(s->m_nShownId, 1) << s->m_nID;
    EXPECT_EQ(combo->GetNumItems(), 0);
    EXPECT_FALSE(IsWindowModeOpen(500012));
    EXPECT_EQ(g_MyInfoState.m_bItemProcessBusy, 0) << "the item windows' session state is reset";
}

TEST_F(StageWalkCloses, TheWarehouseLockAndAPendingItemKeepTheirWindows) {
    // Two separate guards are set at once. The lock keeps window 70385 and the pending warehouse
    // index, and the pending state keeps window 800000 with its slots and its mode.
    stage->m_bWarehouseLock = 1;
    g_abPendingState[0] = 1;
    Hold({kRight});
    stage->ProcessJumpAndWalkKeys(&me);
    EXPECT_TRUE(IsShown(70385));
    EXPECT_EQ(stage->m_nPendingWarehouseIndex, 3);
    EXPECT_TRUE(IsShown(800000));
    for (CGUISlot* s : slots) EXPECT_EQ(s->m_nShownId, 8800001);
    EXPECT_TRUE(IsWindowModeOpen(500012));
    // Without an item-window mode open the service window stays as well.
    stage->m_bWarehouseLock = 0;
    g_abPendingState[0] = 0;
    // Both guards are now off, so the closed mode is the only reason left for window 800000 to
    // stay. Window 70385 does not depend on the mode and closes.
    FindWindowMode(500012)->m_bOpen = 0;
    Hold({});
    Hold({kRight});
    stage->ProcessJumpAndWalkKeys(&me);
    EXPECT_FALSE(IsShown(70385));
    EXPECT_TRUE(IsShown(800000));
    EXPECT_EQ(combo->GetNumItems(), 1);
}

TEST_F(StageWalkCloses, NoWindowClosesWithoutAWalk) {
    // Opposite arrows cancel each other, so no walk starts and the windows are left alone.
    Hold({kLeft, kRight});
    stage->ProcessJumpAndWalkKeys(&me);
    for (int id : {27000, 70385, 800000}) EXPECT_TRUE(IsShown(id)) << id;
    EXPECT_TRUE(g_NpcDialog.IsVisible());
}

TEST_F(StageMoveWalk, TheTutorialHearsTheWalkAndItsMoveLockHoldsItOnThePreviewMap) {
    LearnWalk(1, 1, true);
    CTutorial tutorial;
    g_pTutorial = &tutorial;
    // Off the preview maps the tutorial hears nothing and its lock holds nothing.
    tutorial.m_abKeyLock[kTutorialMoveKeys] = 1;
    // Theme 2 style maps ignore the lock, so the walk goes at the level 1 speed although the lock
    // is set.
    EXPECT_FLOAT_EQ(Walk(), 7.0f);
    EXPECT_EQ(tutorial.GetEvent(2), 0);
    g_nTheme = 1, g_nStage = 92;
    me.m_fSpeed = 0.0f;
    EXPECT_FLOAT_EQ(Walk(), 0.0f) << "held by the lock";
    // A walk held by the lock must not be told to the tutorial either, or a step could count as
    // done without any movement.
    EXPECT_EQ(tutorial.GetEvent(2), 0);
    // The attack keys' lock leaves walking free; each way is told by its event with value 1.
    tutorial.m_abKeyLock[kTutorialMoveKeys] = 0;
    tutorial.m_abKeyLock[kTutorialAttackKeys] = 1;
    EXPECT_FLOAT_EQ(Walk(), 7.0f);
    // Event 2 stands for walking right and event 1 for walking left, so only the first may be set
    // so far.
    EXPECT_EQ(tutorial.GetEvent(2), 1);
    EXPECT_EQ(tutorial.GetEvent(1), 0);
    Hold({kLeft});
    stage->ProcessJumpAndWalkKeys(&me);
    EXPECT_EQ(tutorial.GetEvent(1), 1);
    // In a slow form nothing is told.
    tutorial.Reset();
    // Reset has cleared the events told above, so a sum of 0 speaks for this slow step alone.
    stage->m_KeyPlayer.bySlowForm = 8;
    Hold({kRight});
    stage->ProcessJumpAndWalkKeys(&me);
    EXPECT_EQ(tutorial.GetEvent(1) + tutorial.GetEvent(2), 0);
    // The tutorial is a local object. The checks above are EXPECTs, which do not leave the test,
    // so this line is reached even after a failed one.
    g_pTutorial = nullptr;
}

}  // namespace
