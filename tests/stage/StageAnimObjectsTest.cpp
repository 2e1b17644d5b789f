// The animation objects the stage drives and the HUD groups it brings back: the energy gauge and
// its neighbours after the forced return, the tutorial maps' click hint and the game-master
// event animation, the loader's animations, the wedding shout's figures and the shout portrait.
#include <cstring>
#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "features/CTutorial.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "net/PacketRecords.h"
#include "protocol/ShoutBanner.h"
#include "stage/MyStageMouse.h"
#include "features/minigame/CMiniGame.h"
#include "stage/StageAnimObjects.h"
#include "support/ScopedGameDialog.h"
#include "support/ShoutWriter.h"
#include "support/SolidSprite.h"
#include "world/WorldDrawSprites.h"
#include "../stage/StageFixture.h"

// Checks the stage's per-step Update methods by calling them directly and reading the objects,
// dialogs and globals they change. The AnimObjects fixture runs each test on a virtual clock and
// opens game dialogs through Open, while the tests point the global object pointers at objects of
// their own. A step shows itself in two ways: an object's m_dwTime is no longer 0, or a counter
// has gone down by one. Those pointers have to be cleared before the next test, either in TearDown
// or at the end of a loop pass.
extern int g_nForcedReturnMode;

namespace {

using fixture::ScopedGameDialog;

class AnimObjects : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // A virtual clock keeps the steps independent of real time. The tests read a nonzero
        // m_dwTime as a step taken, and the clock starts well away from 0.
        plat::clock::UseVirtualClock(true, 500000);
        g_nForcedReturnMode = 0;
    }
    void TearDown() override {
        dialogs.clear();
        g_nForcedReturnMode = 0;
        int capacity = 0;
        _SKILL_INFO* list = g_MyInfoState.SkillList(0, &capacity);
        // The list can be null, hence the check. Clearing the entries keeps a gauge skill learned
        // in one test from bringing the gauge back in another.
        for (int i = 0; list && i < capacity; ++i) list[i] = _SKILL_INFO{};
        g_MyInfoState.m_nGaugeSkillId = 0;
        g_pClickMarker = g_pEventMarker = nullptr;
        g_nGameMasterEventState = -1;
        g_pRefineBasicAnim = g_pCoinEventAnim = nullptr;
        g_MiniGame.m_pAnim = nullptr;
        g_pWeddingButtonA = g_pWeddingButtonB = nullptr;
        g_pWeddingDollA = g_pWeddingDollB = nullptr;
        g_ShoutBanner.Reset();
        g_nTheme = g_nStage = 0;
        plat::clock::UseVirtualClock(false);
        StageTest::TearDown();
    }
    // Places the dialog at x 10, y 300. The fixture owns it, and the reference stays good while
    // more are opened, because the vector holds pointers and growing it does not move the dialogs.
    // It ends with dialogs.clear().
    CGUIDialog& Open(int id, bool shown, jSprite* background = nullptr, int width = 0) {
        dialogs.push_back(std::make_unique<ScopedGameDialog>(id, 10, 300));
        CGUIDialog& d = **dialogs.back();
        d.SetVisible(shown);
        d.m_pBackgroundSprite = background;
        // A width of 0 keeps the size the dialog already has.
        if (width) d.SetSize(width, 20);
        return d;
    }
    // The step after the forced return, with the HUD bar's group (or 19000's) remembered.
    void ReturnHome(int group) {
        // The remembered flag is what tells the stage which group to bring back, so it has to be
        // set before the update.
        stage->m_abHudRemembered[group] = 1;
        stage->UpdateForcedReturn();
    }

    std::vector<std::unique_ptr<ScopedGameDialog>> dialogs;
};

// Positions add up from widths: the left background is 100 and the gauge 40, so the next window
// goes to 140. A shown panel takes that place and its own width of 50 puts the list at 190, while
// a hidden panel stays at 10 and the list moves up to 140. Skill 12 brings no gauge, so both stay
// at 10.
TEST_F(AnimObjects, TheEnergyGaugeComesBackForABasicAttackWithItsNeighboursBesideIt) {
    auto left = fixture::MakeSolidSprite({{100, 20, 0x808080}});
    auto gauge = fixture::MakeSolidSprite({{40, 20, 0x808080}});
    ASSERT_TRUE(left && gauge);
    struct Case {
        int group, skill;
        bool panelShown;
        int gaugeSkill, panelX, listX;
    } cases[] = {{MyStage::kHudBar, 9, true, 9, 140, 190},
                 {MyStage::kHudBar19000, 10, false, 10, 10, 140},
                 {MyStage::kHudBar, 12, true, 0, 10, 10}};
    for (const Case& c : cases) {
        // The same dialog ids are opened again for each row, so the previous row's have to go
        // first.
        dialogs.clear();
        Open(29000, true);
        Open(16000, false, left.get());
        CGUIDialog& energy = Open(70820, false, gauge.get());
        CGUIDialog& panel = Open(19200, c.panelShown, nullptr, 50);
        CGUIDialog& list = Open(18400, true, nullptr, 30);
        int capacity = 0;
        // The same entry is overwritten in each row, so the skill of an earlier row cannot bring
        // the gauge back for skill 12.
        g_MyInfoState.SkillList(0, &capacity)[3].nSkillID = c.skill;
        g_MyInfoState.m_nGaugeSkillId = 0;
        ReturnHome(c.group);
        EXPECT_EQ(g_MyInfoState.m_nGaugeSkillId, c.gaugeSkill) << c.skill;
        EXPECT_EQ(energy.IsVisible(), c.gaugeSkill != 0) << c.skill;
        EXPECT_EQ(panel.m_x, c.panelX) << c.skill;
        EXPECT_EQ(list.m_x, c.listX) << c.skill;
    }
}

// The event animation needs both map 0/0 and state 0, while the hint ignores the state. Theme 102
// marks an edge: stage 58 still shows the hint and stage 59 does not.
TEST_F(AnimObjects, TheClickHintShowsOnTheTutorialMapsAtDoubleSizeAndTheEventAnimOnTheFirstMap) {
    jObject hint, event;
    g_pClickMarker = &hint, g_pEventMarker = &event;
    struct Case {
        int theme, stage, eventState;
        bool hintShown, eventShown;
    } cases[] = {{0, 0, 0, true, true},      {0, 97, 0, true, false},   {42, 2, -1, true, false},
                 {64, 91, 0, true, false},   {102, 55, 0, true, false}, {102, 58, 0, true, false},
                 {102, 59, 0, false, false}, {0, 0, -1, true, false},   {3, 1, 0, false, false}};
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        g_nGameMasterEventState = c.eventState;
        // The objects are shared by all rows, so the scale goes back to 1 first. Otherwise a row
        // that hides the hint would still find the 2 from an earlier one.
        hint.SetScale(1.0f);
        stage->UpdateClickHint();
        EXPECT_EQ(hint.m_bShow, c.hintShown) << c.theme << "/" << c.stage;
        EXPECT_FLOAT_EQ(hint.GetScale(), c.hintShown ? 2.0f : 1.0f) << c.theme << "/" << c.stage;
        EXPECT_EQ(event.m_bShow, c.eventShown) << c.theme << "/" << c.stage << " " << c.eventState;
    }
}

// Map 3/1 would normally hide the hint. While g_pTutorial is set the update leaves it shown, and
// once the pointer is null the same call hides it.
TEST_F(AnimObjects, ThePreviewEventLeavesTheClickHintAsItIs) {
    jObject hint;
    hint.m_bShow = true;
    g_pClickMarker = &hint;
    g_nTheme = 3, g_nStage = 1;
    CTutorial tutorial;
    g_pTutorial = &tutorial;
    stage->UpdateClickHint();
    g_pTutorial = nullptr;
    EXPECT_TRUE(hint.m_bShow);
    stage->UpdateClickHint();
    EXPECT_FALSE(hint.m_bShow);
}

TEST_F(AnimObjects, ThePreviewDollsStepOnlyWhileTheirWindowIsOpenAndThePlayerIsActive) {
    struct Case {
        const char* name;
        int window;  // 0: none open
        bool active, blackout;
        // The expected steps. The preview doll moves with any of the three windows used here, the
        // dress doll only with 71605 and the trio pair only with 71542.
        bool preview, dress, trio;
    };
    const Case cases[] = {
        {"no window", 0, true, false, false, false, false},
        {"character window", 11000, true, false, true, false, false},
        {"inactive player", 11000, false, false, false, false, false},
        {"blackout", 11000, true, true, false, false, false},
        {"dress window", 71605, true, false, true, true, false},
        {"trio window", 71542, true, false, true, false, true},
    };
    jObject_Player* const kept = g_pPreviewPlayer;
    for (const Case& c : cases) {
        // New objects in every pass, so m_dwTime starts from 0 and a step in one row cannot count
        // for the next.
        jObject_MyPlayer me;
        me.m_bActive = c.active;
        stage->m_pMyPlayer = &me;
        jObject_Player preview, dress, trioA, trioC;
        g_pPreviewPlayer = &preview, g_pPreviewPlayerDress = &dress;
        g_pPreviewPlayerTrioA = &trioA, g_pPreviewPlayerTrioC = &trioC;
        g_bStageBlackout = c.blackout;
        if (c.window) Open(c.window, true);
        stage->UpdatePreviewDolls();
        EXPECT_EQ(preview.m_dwTime != 0, c.preview) << c.name;
        EXPECT_EQ(dress.m_dwTime != 0, c.dress) << c.name;
        EXPECT_EQ(trioA.m_dwTime != 0, c.trio) << c.name;
        EXPECT_EQ(trioC.m_dwTime != 0, c.trio) << c.name;
        // The globals point at locals of this pass, so they are put back before those objects go.
        // This class's TearDown does not cover them.
        dialogs.clear();
        g_pPreviewPlayerDress = g_pPreviewPlayerTrioA = g_pPreviewPlayerTrioC = nullptr;
        g_pPreviewPlayer = kept;
        g_bStageBlackout = 0;
        stage->m_pMyPlayer = nullptr;
    }
}

TEST_F(AnimObjects, TheLoaderAnimationsStepEveryStepAndTheMiniGamesOnlyWhileShown) {
    jObject refine, coin, game;
    g_pRefineBasicAnim = &refine, g_pCoinEventAnim = &coin;
    g_MiniGame.m_pAnim = &game;
    stage->UpdateRefineAnims();
    stage->UpdateMiniGameAnim();
    EXPECT_NE(refine.m_dwTime, 0u);
    EXPECT_NE(coin.m_dwTime, 0u);
    EXPECT_EQ(game.m_dwTime, 0u) << "hidden";
    game.m_bShow = true;
    stage->UpdateMiniGameAnim();
    EXPECT_NE(game.m_dwTime, 0u);
}

// One button is shown and one hidden, because the end of the shout deletes only a shown one. Both
// dolls are merely hidden, so they can be locals.
TEST_F(AnimObjects, TheEndedWeddingShoutHidesItsFiguresAndFreesItsShownButtons) {
    jObject_Player dollA, dollB;
    dollA.m_bShow = dollB.m_bShow = true;
    g_pWeddingDollA = &dollA, g_pWeddingDollB = &dollB;
    // On the heap because the stage deletes it. The hidden button below is a local and must never
    // be freed.
    auto* shown = new jObject;
    shown->m_bShow = true;
    shown->SetSprite(fixture::MakeSolidSprite({{4, 4, 0xFFFFFF}}).release());
    shown->m_pMotion = new jMotion;
    jObject hidden;
    g_pWeddingButtonA = shown, g_pWeddingButtonB = &hidden;
    stage->m_bWeddingShout = 1;
    // Two steps left: the first call changes nothing visible, and the second ends the shout.
    stage->m_nWeddingShoutTime = 2;
    stage->UpdateShouts();
    EXPECT_EQ(stage->m_bWeddingShout, 1);
    EXPECT_TRUE(dollA.m_bShow);
    stage->UpdateShouts();
    EXPECT_EQ(stage->m_bWeddingShout, 0);
    EXPECT_FALSE(dollA.m_bShow);
    EXPECT_FALSE(dollB.m_bShow);
    EXPECT_EQ(g_pWeddingButtonA, nullptr) << "deleted with its sprite and motion";
    EXPECT_EQ(g_pWeddingButtonB, &hidden) << "a hidden button stays";
}

TEST_F(AnimObjects, TheShoutPortraitRunsOutAndClearsTheShoutDisplay) {
    // The shout message fills the banner for 400 steps, centred on an 800-pixel screen.
    PKT_CHAT_MESSAGE shout;
    shout.Init();
    const std::vector<uint8_t> body = fixture::ShoutWriter{}.Body();
    // The message body starts after the 12-byte header.
    std::memcpy(shout.Data() + 12, body.data(), body.size());
    g_ShoutBanner.Fill(800, 400, shout);
    ASSERT_EQ(g_ShoutBanner.bShown, 1);
    // Centred means (800 - 560) / 2 = 120, so the banner is 560 pixels wide.
    ASSERT_EQ(g_ShoutBanner.nX, 120);
    // One step short of the 400 given to Fill: the banner is still shown with 1 left, and the next
    // call takes that to 0 and clears it.
    for (int i = 0; i < 399; ++i) stage->UpdateShouts();
    EXPECT_EQ(g_ShoutBanner.bShown, 1);
    EXPECT_EQ(g_ShoutBanner.nShowTime, 1);
    EXPECT_EQ(g_ShoutBanner.nX, 120);
    EXPECT_EQ(g_ShoutBanner.nY, 0);
    stage->UpdateShouts();
    EXPECT_EQ(g_ShoutBanner.bShown, 0);
    EXPECT_EQ(g_ShoutBanner.nShowTime, 0);
    EXPECT_EQ(g_ShoutBanner.nX, -1);
    EXPECT_EQ(g_ShoutBanner.nY, -1);
}

}  // namespace
