// The tutorial object: its events, areas, explanation, guide, costume and resources, on a
// map of our own with the local player standing where each case needs him.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CTutorial.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/BaseBodies.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "support/AvatarPacks.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "world/WorldDrawSprites.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Used both as the local player's server id and as g_nMyPlayerIndex, so a lookup by this id ends
// at the fixture's own player.
constexpr int kMe = 7;

// A motion of 15 actions (the guide's highest is 14), each of two one-step frames.
std::vector<uint8_t> TutorialMotionFile() {
    fixture::MotionRecord m;
    m.name = "tutorial";
    // Keys 0 to 14 cover the actions the tests expect, such as 7 for an explanation and 14 for a
    // guide.
    for (int a = 0; a < 15; ++a) {
        fixture::MotionActionRecord act;
        act.key = a;
        act.name = "a" + std::to_string(a);
        // The second frame lets a test move an animation off frame 0 and see whether it was
        // restarted.
        act.frames = {fixture::Frame(1, 0), fixture::Frame(1, 0)};
        m.actions.push_back(act);
    }
    return fixture::WriteMotion(m);
}

// Sets up a small world around one CTutorial: a map, a project with player slots, a local player
// and the globals that lead to them. SetUp points the globals at members of the fixture and
// TearDown clears them again, before those members are destroyed.
class Tutorial : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(packs.Ready());
        // The file goes into the fixture's temporary working folder, which is why the loads below
        // find it by its bare name.
        cwd.Dir().Write("test.mot", TutorialMotionFile());
        ASSERT_TRUE(motion.Load(u"test.mot"));
        sprite = fixture::MakeSolidSprite({{8, 8, 0xFF0000}});
        ASSERT_NE(sprite, nullptr);
        // Only the boy's body gets a sprite and a motion. The girl's stays empty, and the test
        // without a base body depends on that.
        ASSERT_TRUE(fixture::FillSolidSprite(g_sprBoyBody, {{8, 8, 0x00FF00}}));
        ASSERT_TRUE(g_motBoyBody.Load(u"test.mot"));
        map.SetBounds(RECT{0, 0, 5000, 2000});
        project.m_pMap = &map;
        g_pProject = &project;
        g_nMyPlayerIndex = kMe;
        me.m_nServerId = kMe;
        me.m_byGender = 1;
        me.m_bActive = true;
        g_MyStage.m_pMyPlayer = &me;
        // The map numbers come before SetupAreas, which also dresses the local player.
        g_nTheme = 1, g_nStage = 93;
        tutorial.SetupAreas();
        // The explanation object as LoadResources makes it, on our own pictures.
        tutorial.m_pExplainObj = new jObject();
        // The sprite and the motion stay with the fixture; the explanation object only borrows
        // them.
        tutorial.m_pExplainObj->SetSprite(sprite.get());
        tutorial.m_pExplainObj->m_pMotion = &motion;
        tutorial.m_pExplainObj->m_bActive = true;
    }
    void TearDown() override {
        // The explanation's pictures are ours, not the tutorial's.
        tutorial.m_pExplainSprite = nullptr;
        tutorial.m_pExplainMotion = nullptr;
        // These globals point at members of the fixture, and the next test would follow them into
        // freed memory if they were left set.
        g_MyStage.m_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        g_nTheme = g_nStage = 0;
        project.m_pMap = nullptr;
        g_pProject = nullptr;
        g_sprBoyBody.Clear();
        g_motBoyBody.Clear();
    }
    void Stand(double x, double y) { me.SetPos(x, y); }
    // The active slots with the guide's id.
    int Guides() {
        // Counts over all slots and does not stop at the first match, so a second guide would show
        // up.
        int n = 0;
        for (jObject_Player& p : project.m_Players)
            if (p.m_bActive && p.m_nServerId == CTutorial::kGuideId) ++n;
        return n;
    }
    // Searches the way the stage does, by id and flags, and gives null when no such player is out.
    jObject_Player* Guide() {
        return dynamic_cast<jObject_Player*>(g_MyStage.FindPlayer(CTutorial::kGuideId, CTutorial::kGuideFlags));
    }

    fixture::TestDisplay display{640, 480};
    fixture::ScopedCwd cwd{"tutorial"};
    // The first costume is for gender 1 and the second for gender 2, as the costume test expects.
    fixture::ScopedAvatarPacks packs{{{8192001, 49, 0x801F}, {8192002, 49, 0x83E0}}};
    std::unique_ptr<jSprite> sprite;
    jMotion motion;
    jMap map;
    jProject project;
    jObject_MyPlayer me;
    // Declared last, so it is destroyed first, while the player, project and map still exist.
    CTutorial tutorial;
};

}  // namespace

TEST_F(Tutorial, EventsTakeOnlyIndexesOneTo99AndAnUpdateStepClearsThemAll) {
    const struct {
        int index;
        bool kept;
    } cases[] = {{0, false}, {100, false}, {-1, false}, {1, true}, {99, true}, {50, true}};
    for (const auto& c : cases) {
        tutorial.SetEvent(c.index, 42);
        // The array is read only where the index lies inside it. For -1 the test can only show
        // that the call does no visible harm, while index 0 is a real slot that must stay 0.
        if (c.index >= 0 && c.index < CTutorial::kEvents)
            EXPECT_EQ(tutorial.m_aEvent[c.index], c.kept ? 42 : 0) << c.index;
    }
    Stand(10, 10);
    tutorial.Update();
    // A single update clears every event, so a value set by SetEvent lasts until the next step at
    // most.
    for (int i = 0; i < CTutorial::kEvents; ++i) EXPECT_EQ(tutorial.m_aEvent[i], 0) << i;
}

TEST_F(Tutorial, AreasIncludeTheirEdgesAndNoPositionLiesInTwo) {
    // Area 0 spans 575 to 975 across and 1292 to 1410 down. Its corners are inside, and one pixel
    // beyond any side gives -1.
    const struct {
        int x, y, area;
    } cases[] = {{575, 1292, 0}, {975, 1410, 0}, {574, 1292, -1}, {976, 1410, -1}, {575, 1291, -1},
                 {975, 1411, -1}, {4626, 1410, 11}, {100, 1210, 12}, {3682, 1410, 13}, {3000, 1000, -1}};
    for (const auto& c : cases) EXPECT_EQ(tutorial.AreaAt(c.x, c.y), c.area) << c.x << "," << c.y;
    // Every pair of filled areas is compared once. As none overlap, the answer of AreaAt does not
    // depend on the order of the table.
    for (int a = 0; a < CTutorial::kFilledAreas; ++a)
        for (int b = a + 1; b < CTutorial::kFilledAreas; ++b) {
            const TUTORIAL_AREA &p = tutorial.m_Areas[a], &q = tutorial.m_Areas[b];
            // The comparisons use <= because edges belong to their area: one ending at x 975 and
            // another starting at 975 would both claim that column.
            const bool overlap =
                p.nLeft <= q.nRight && q.nLeft <= p.nRight && p.nTop <= q.nBottom && q.nTop <= p.nBottom;
            EXPECT_FALSE(overlap) << a << " and " << b;
        }
    const TUTORIAL_AREA& last = tutorial.m_Areas[14];
    // The OR is 0 only if all five fields are 0, so the last entry is left blank.
    EXPECT_EQ(last.nAction | last.nLeft | last.nRight | last.nTop | last.nBottom, 0);
}

TEST_F(Tutorial, TheExplanationStartsOnEntryFollowsThePlayerAndHidesOutsideEveryArea) {
    jObject& explain = *tutorial.m_pExplainObj;
    Stand(12, 1000);  // outside: hidden
    tutorial.CheckAreas();
    EXPECT_FALSE(explain.m_bShow);
    Stand(1200, 1300);  // area 1: action 0
    tutorial.CheckAreas();
    ASSERT_TRUE(explain.m_bShow);
    EXPECT_EQ(explain.GetAction(), 0);
    EXPECT_EQ(static_cast<int>(explain.GetX()), 1200);
    // The explanation stands 120 pixels above the player: 1300 - 120 = 1180 here, and 1350 - 120 =
    // 1230 after the move.
    EXPECT_EQ(static_cast<int>(explain.GetY()), 1180);
    // Frame 1 serves as a mark: a restart would put it back to 0, while following the player must
    // leave it alone.
    explain.SetFrame(1);
    Stand(1300.04, 1350);  // still inside: follows, not restarted
    tutorial.CheckAreas();
    EXPECT_EQ(explain.GetFrame(), 1);
    EXPECT_EQ(static_cast<int>(explain.GetX()), 1300);
    EXPECT_EQ(static_cast<int>(explain.GetY()), 1230);
    Stand(2000, 1300);  // outside again
    tutorial.CheckAreas();
    EXPECT_FALSE(explain.m_bShow);
    // Hiding also rewinds the animation, so the next explanation begins at its first frame.
    EXPECT_EQ(explain.GetFrame(), 0);
    Stand(1900, 1100);  // area 3: its own action
    tutorial.CheckAreas();
    EXPECT_TRUE(explain.m_bShow);
    // The action comes from the area's entry and is not the area's number: area 3 plays action 7.
    EXPECT_EQ(explain.GetAction(), 7);
}

TEST_F(Tutorial, TheFirstAreasGuideWalksToTheRightEdgeAndIsForgottenOneStepLater) {
    Stand(600, 1300);
    tutorial.CheckAreas();
    jObject_Player* guide = Guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide, tutorial.m_pGuide);
    // The guide starts 100 pixels in from the area's left edge, 575 + 100 = 675, and on its bottom
    // edge.
    EXPECT_EQ(static_cast<int>(guide->GetX()), 675);
    EXPECT_EQ(static_cast<int>(guide->GetY()), 1410);
    EXPECT_EQ(guide->m_fSpeed, 7.0f);
    EXPECT_EQ(guide->GetAction(), 2);
    EXPECT_EQ(guide->m_byGender, 1);
    EXPECT_EQ(guide->m_AvatarDress.m_nItemId, 8192001) << "the costume of the local player's gender";
    EXPECT_EQ(tutorial.m_nGuideArea, 0);
    EXPECT_EQ(tutorial.m_bGuideOut, 1);
    tutorial.UpdateGuide();
    EXPECT_TRUE(guide->m_bActive) << "short of the edge";
    // The guide is put straight onto the right edge, so the test need not wait for the walk.
    guide->SetPos(975, 1410);
    tutorial.UpdateGuide();
    // The guide goes in two steps. The first deactivates its slot and clears the out flag and the
    // area, but leaves m_pGuide set; the second clears the pointer. In between, m_pGuide points at
    // an inactive player, so m_bActive has to be checked before it is used.
    EXPECT_FALSE(guide->m_bActive);
    EXPECT_EQ(tutorial.m_bGuideOut, 0);
    EXPECT_EQ(tutorial.m_nGuideArea, -1);
    EXPECT_EQ(tutorial.m_pGuide, guide) << "kept until the next step";
    tutorial.UpdateGuide();
    EXPECT_EQ(tutorial.m_pGuide, nullptr);
}

TEST_F(Tutorial, ACharacterWithTheGuidesIdAlreadyOutGetsTheSetUpAndNoSecondGuideComes) {
    // The slot is filled by hand with what a drawn player needs, and given the guide's id before
    // the tutorial looks for one.
    jObject_Player* other = project.GetFreePlayer();
    ASSERT_NE(other, nullptr);
    other->SetSprite(&g_sprBoyBody);
    other->m_pMotion = &g_motBoyBody;
    other->m_bActive = true;
    other->m_bShow = true;
    other->m_nServerId = CTutorial::kGuideId;
    other->SetPos(40, 1300);
    Stand(1200, 1300);  // area 1
    tutorial.CheckAreas();
    EXPECT_EQ(Guides(), 1);
    // m_pGuide is for a guide the tutorial made itself. This character gets area 1's jump, speed
    // and action but is not recorded there, though the area is marked as taken.
    EXPECT_EQ(tutorial.m_pGuide, nullptr);
    EXPECT_EQ(other->m_nJumpState, 1);
    EXPECT_EQ(other->m_fMaxSpeed, -20.0f);
    EXPECT_EQ(other->GetAction(), 3);
    EXPECT_EQ(tutorial.m_nGuideArea, 1);
}

TEST_F(Tutorial, AfterTheLastAreasGuideNoNewOneComesUntilTheExplanationHidesAndShowsAgain) {
    Stand(4240, 1400);  // area 11
    tutorial.CheckAreas();
    jObject_Player* guide = tutorial.m_pGuide;
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(static_cast<int>(guide->GetX()), 4326);
    EXPECT_EQ(guide->GetAction(), 14);
    tutorial.UpdateGuide();
    // 4326 - 4240 = 86 pixels is too far to dismiss the guide; 50 across and 10 down, used next,
    // is near enough.
    EXPECT_TRUE(guide->m_bActive) << "the player is 86 pixels off";
    Stand(4326 - 50, 1410 - 10);
    tutorial.UpdateGuide();
    EXPECT_FALSE(guide->m_bActive);
    // The player is still in area 11 with the explanation showing. A new guide depends on the
    // explanation appearing, not on being inside the area, or one would come back at every step.
    for (int i = 0; i < 3; ++i) {
        tutorial.Update();
        EXPECT_EQ(Guides(), 0) << "standing still brings none";
    }
    Stand(4000, 1000);  // out: the explanation hides
    tutorial.Update();
    Stand(4240, 1400);  // back in: shown again, with a new guide
    tutorial.CheckAreas();
    EXPECT_EQ(Guides(), 1);
}

TEST_F(Tutorial, NoGuideWithoutABaseBodyOrForAnotherGender) {
    // No base body belongs to gender 3, so no guide can be built. The area is recorded all the
    // same.
    me.m_byGender = 3;
    Stand(600, 1300);
    tutorial.CheckAreas();
    EXPECT_EQ(Guides(), 0);
    EXPECT_EQ(tutorial.m_nGuideArea, 0) << "the area is still taken";
    EXPECT_EQ(tutorial.SpawnGuideNpc(u"", CTutorial::kGuideId, 2, 0, 10, 10, 1), nullptr) << "no girl body loaded";
}

TEST_F(Tutorial, TheCostumeIsWornOnlyOnTheFieldMapsAndByEverySlotOfTheId) {
    jObject_Player* a = project.GetFreePlayer();
    // The slot is made active before the next GetFreePlayer call; otherwise the same slot could be
    // handed out twice.
    a->m_bActive = true;
    a->m_nServerId = 300;
    a->m_byGender = 2;
    jObject_Player* b = project.GetFreePlayer();
    b->m_bActive = true;
    b->m_nServerId = 300;
    b->m_byGender = 1;
    // Cases that leave out the last value get false. Stage 91 shows that the theme counts too: the
    // costume stays off in theme 1 and goes on in theme 64.
    const struct {
        int theme, stage;
        bool worn;
    } cases[] = {{1, 91}, {1, 95}, {64, 92}, {1, 96, true}, {64, 91, true}};
    for (const auto& c : cases) {
        // Cleared for each case, since a costume put on by an earlier one would otherwise still be
        // there.
        a->m_AvatarDress.m_nItemId = b->m_AvatarDress.m_nItemId = me.m_AvatarDress.m_nItemId = 0;
        g_nTheme = c.theme, g_nStage = c.stage;
        // Both slots share id 300 and both are dressed, each by its own gender: 8192002 for a,
        // 8192001 for b. AddPlayer applies the same map rule to the local player.
        tutorial.DressTutorialCostume(300);
        tutorial.AddPlayer(kMe);
        EXPECT_EQ(a->m_AvatarDress.m_nItemId, c.worn ? 8192002 : 0) << c.theme << "/" << c.stage;
        EXPECT_EQ(b->m_AvatarDress.m_nItemId, c.worn ? 8192001 : 0) << c.theme << "/" << c.stage;
        EXPECT_EQ(me.m_AvatarDress.m_nItemId, c.worn ? 8192001 : 0) << c.theme << "/" << c.stage;
    }
    // Setting the areas up dresses the local player on every tutorial map.
    g_nTheme = 1, g_nStage = 93;
    // SetUp has already run SetupAreas once, so the costume is taken off first to show that this
    // call puts it on.
    me.m_AvatarDress.m_nItemId = 0;
    tutorial.SetupAreas();
    EXPECT_EQ(me.m_AvatarDress.m_nItemId, 8192001);
}

TEST_F(Tutorial, StartReplacesTheOwnCharacterAndReleaseForgetsTheGuideAndHidesTheClickMarker) {
    tutorial.m_pExplainSprite = nullptr;  // Start frees what it loaded: our pictures stay ours
    tutorial.m_pExplainMotion = nullptr;
    tutorial.Start();
    EXPECT_EQ(tutorial.m_pExplainObj, nullptr) << "no opening.spr in this folder";
    ASSERT_NE(tutorial.m_pPlayer, nullptr);
    // Setting the locks between two starts shows that Start clears what an earlier run left
    // behind.
    tutorial.m_bPlayerLock = tutorial.m_abKeyLock[1] = tutorial.m_bDialogLock = 1;
    tutorial.Start();
    EXPECT_NE(tutorial.m_pPlayer, nullptr);
    EXPECT_EQ(tutorial.m_bPlayerLock + tutorial.m_abKeyLock[1] + tutorial.m_bDialogLock, 0);
    EXPECT_EQ(tutorial.m_Areas[0].nLeft, 575);
    jObject marker;
    marker.m_bShow = true;
    // The marker is a local object, so the global has to be cleared before the test returns.
    g_pClickMarker = &marker;
    tutorial.m_bGuideOut = 1, tutorial.m_nGuideArea = 3;
    tutorial.Release();
    g_pClickMarker = nullptr;
    EXPECT_FALSE(marker.m_bShow);
    EXPECT_EQ(tutorial.m_pPlayer, nullptr);
    // Release blanks the area table as well, so the areas have to be set up again before they can
    // be used.
    EXPECT_EQ(tutorial.m_Areas[0].nLeft, 0);
    EXPECT_EQ(tutorial.m_bGuideOut, 0);
    EXPECT_EQ(tutorial.m_nGuideArea, -1);
}

TEST_F(Tutorial, TheStagesResourceReleaseDestroysItsTutorial) {
    // The stage deletes this tutorial, so it has to come from new and cannot be the fixture's own
    // member.
    g_pTutorial = new CTutorial();
    g_MyStage.ReleaseResources();
    EXPECT_EQ(g_pTutorial, nullptr);
}

TEST_F(Tutorial, TheExplanationIsDrawnInTheMapsViewOnlyWhileShownAndNoFlashPlays) {
    // The explanation for a player at 300, 1300 stands at 300, 1180, which this camera brings into
    // the 640 x 480 view.
    map.SetCameraPos(0.0f, 1000.0f);
    // Counts red over the whole screen, so the result depends neither on where the picture lands
    // nor on a single pixel. The frame is 8 x 8 and gives 64 when nothing is cut off.
    auto redPixels = [&] {
        display.Device().Clear(0xFF000000u, 1.0f);
        tutorial.Render();
        int n = 0;
        uint16_t p = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (display.Pixel(x, y, &p) && p == fixture::Rgb565(0xFF0000)) ++n;
        return n;
    };
    Stand(300, 1300);  // area 12
    tutorial.CheckAreas();
    ASSERT_TRUE(tutorial.m_pExplainObj->m_bShow);
    EXPECT_EQ(redPixels(), 64) << "the whole 8 x 8 frame";
    // The flash only suppresses the drawing in Render; CheckAreas is not called in between, so the
    // explanation itself is still marked as shown.
    g_MyStage.m_bFlashPlaying = 1;
    EXPECT_EQ(redPixels(), 0);
    g_MyStage.m_bFlashPlaying = 0;
    Stand(3000, 1000);
    tutorial.CheckAreas();
    EXPECT_EQ(redPixels(), 0) << "hidden outside the areas";
}
