// Items over a tile map from our grid writer, stepped with a seeded rand whether in view or
// not: the fade timer, the map's margins, walls that stop a flying item, the floating items'
// wobble, and the instantly item's attached effect.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/ObjectFixture.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_ItemInterface.h"
#include "platform/Crt.h"
#include "support/GridFileWriter.h"
#include "world/WorldFixture.h"
#include "world/jProject.h"

namespace {

// A floor in row 5 of layer 1 with its surface 16 pixels down (y 176).
constexpr int kFloorRow = 5, kFloorHeight = 16;

// Each test starts on a fresh map of 40 x 20 cells, 1280 x 640 pixels, and steps its items by
// calling Update itself, so one loop pass is one tick. Values a test needs are set after NewItem,
// on top of what the pool and Start gave the item.
class Items : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Srand(5);
        MakeMap({});
    }
    void MakeMap(std::vector<fixture::GridCellSpec> extra) {
        auto cells = fixture::FloorRow(40, kFloorRow, kFloorHeight);
        cells.insert(cells.end(), extra.begin(), extra.end());
        // The world lets go of the old map first, because assigning the new GridMap destroys the
        // one it points to. A second call replaces the whole map: the floor is built again, but
        // extra cells from an earlier call are gone.
        world->m_pMap = nullptr;
        grid = std::make_unique<worldfix::GridMap>(40, 20, cells);
        world->m_pMap = &grid->map;
    }
    template <typename T>
    void Start(T& it, int32_t kind, double x, double y) {
        // The fixture keeps ownership of the motion; items started here share it through a plain
        // pointer.
        it.m_pMotion = motion.get();
        it.m_nKind = kind;
        it.m_bActive = it.m_bShow = true;
        it.m_byLayer = 1;
        it.ChangeAction(0);
        it.SetPos(x, y);
    }
    jObject_Item* NewItem(int32_t kind, double x, double y) {
        jObject_Item* it = world->GetFreeItem();
        EXPECT_NE(it, nullptr);
        Start(*it, kind, x, y);
        return it;
    }

    worldfix::CurrentProject world;
    std::unique_ptr<worldfix::GridMap> grid;
    // The order gives the action numbers: 0 is fly, 1 is rest, 2 is pick, each with a single frame
    // of 3 ticks. Tests compare GetAction with these numbers, so a new action belongs at the end.
    std::unique_ptr<jMotion> motion = objfix::MakeMotion(
        {{"fly", {objfix::LayerFrame(3, 0)}}, {"rest", {objfix::LayerFrame(3, 0)}}, {"pick", {objfix::LayerFrame(3, 0)}}});
};

TEST_F(Items, TheFadeTimerStartsTheFadeInUpdate1400AndTheItemIsGoneIn1442) {
    jObject_Item* it = NewItem(5000000, 300, 100);  // an id without movement
    ASSERT_EQ(it->m_nFadeTimer, 1400);
    for (int i = 1; i < 1400; ++i) it->Update();
    EXPECT_FALSE(it->m_bFading);
    EXPECT_FLOAT_EQ(it->m_fAlpha, 255.0f);
    // Update 1400 both starts the fade and takes its first step of 6, hence 255 - 6 = 249 at once.
    it->Update();
    EXPECT_TRUE(it->m_bFading);
    EXPECT_FLOAT_EQ(it->m_fAlpha, 249.0f);
    // These are 41 more steps: 249 - 41 x 6 = 3. The next step would give -3, so the alpha is held
    // at 0 and the item leaves its slot in that same update.
    for (int i = 1401; i < 1442; ++i) it->Update();
    EXPECT_TRUE(it->m_bActive);
    EXPECT_FLOAT_EQ(it->m_fAlpha, 3.0f);
    it->Update();
    EXPECT_FALSE(it->m_bActive);
    EXPECT_FALSE(it->m_bShow);
    EXPECT_FLOAT_EQ(it->m_fAlpha, 0.0f);
}

TEST_F(Items, ATimerOfMinus1NeverFades) {
    jObject_Item* it = NewItem(5000000, 300, 100);
    it->m_nFadeTimer = -1;
    // 3000 updates are more than twice the normal 1400, so a timer that merely counted on from -1
    // to some late fade would have a long time to show itself.
    for (int i = 0; i < 3000; ++i) it->Update();
    EXPECT_TRUE(it->m_bActive);
    EXPECT_FLOAT_EQ(it->m_fAlpha, 255.0f);
}

TEST_F(Items, TheMapsMarginsHoldItemsInside) {
    // Sideways an item is pushed back to 15 pixels from either edge (1280 - 15 = 1265), while
    // below the map it is dropped. The limit there is 10 pixels above the bottom edge of 640: y
    // 630 still counts as inside, 631 does not.
    struct Case {
        double x, y;
        double wantX;
        bool active;
    } cases[] = {{5, 100, 15, true},   {15, 100, 15, true},   {1280, 100, 1265, true},
                 {1265, 100, 1265, true}, {300, 631, 300, false}, {300, 630, 300, true}};
    for (const Case& c : cases) {
        jObject_Item* it = NewItem(5000000, c.x, c.y);
        it->Update();
        EXPECT_EQ(it->m_bActive, c.active) << c.x << " " << c.y;
        if (c.active) { EXPECT_DOUBLE_EQ(it->GetX(), c.wantX) << c.x; }
        it->m_bActive = false;
    }
}

TEST_F(Items, AWallInEitherLayerStopsAFlyingItem) {
    for (int layer : {1, 2}) {
        // The wall cell one pixel beyond the horizontal speed: (100 + 4 + 1, 100 - 1) is cell (3, 3).
        MakeMap({{layer, 3, 3, 0, 4, -1, {}}});
        jObject_Item* it = NewItem(8010001, 100, 100);
        // Both flags are set together with an upward speed in each flying test. SetSpeed gives the
        // vertical speed and m_fSpeed the horizontal one, which is why the free item below goes
        // from (100, 100) to (104, 90).
        it->m_bFlag4 = it->m_bFlag5 = true;
        it->SetSpeed(-10.0f);
        it->m_fSpeed = 4.0f;
        it->m_nDirection = 1;
        it->Update();
        // Hitting the wall cancels the sideways speed before it is applied, so x stays at exactly
        // 100 and the spin of 15 degrees per update does not begin.
        EXPECT_FLOAT_EQ(it->m_fSpeed, 0.0f) << layer;
        EXPECT_FLOAT_EQ(it->GetAngle(), 0.0f) << layer;
        EXPECT_DOUBLE_EQ(it->GetX(), 100.0) << layer;
        it->m_bActive = false;
    }
    // Without the wall it moves on sideways and spins.
    MakeMap({});
    jObject_Item* it = NewItem(8010001, 100, 100);
    it->m_bFlag4 = it->m_bFlag5 = true;
    it->SetSpeed(-10.0f);
    it->m_fSpeed = 4.0f;
    it->Update();
    EXPECT_DOUBLE_EQ(it->GetX(), 104.0);
    EXPECT_DOUBLE_EQ(it->GetY(), 90.0);
    EXPECT_FLOAT_EQ(it->GetAngle(), 15.0f);
}

TEST_F(Items, AFlyingItemLandsAndRests) {
    jObject_Item* it = NewItem(8010001, 300, 150);
    it->m_bFlag4 = it->m_bFlag5 = true;
    it->SetSpeed(-10.0f);
    it->m_fSpeed = 4.0f;
    // Landing shows as the change from action 0 to 1. The cap of 200 updates turns an item that
    // never lands into a failed check instead of an endless loop.
    for (int i = 0; i < 200 && it->GetAction() == 0; ++i) it->Update();
    EXPECT_EQ(it->GetAction(), 1);
    // Speed and angle are checked one update after the action changes, when the resting item has
    // had a tick of its own. Its y should be about 5 x 32 + 16 - 1 = 175, one pixel above the
    // floor's surface.
    it->Update();
    EXPECT_FLOAT_EQ(it->m_fSpeed, 0.0f);
    EXPECT_FLOAT_EQ(it->GetAngle(), 0.0f);
    EXPECT_NEAR(it->GetY(), kFloorRow * 32 + kFloorHeight - 1, 1.0);
}

TEST_F(Items, FloatingItemsWobbleBetweenTheTurningPointsAndRiseOutOfTheMap) {
    jObject_Item* it = NewItem(9900001, 600, 400);
    it->m_fWobble = 3.0f;
    it->m_fAccel = 1.0f;
    it->m_fSpeed = 1.4f;
    std::vector<int> seen;
    double lastY = it->GetY();
    for (int i = 0; i < 40; ++i) {
        it->Update();
        seen.push_back(static_cast<int>(it->m_fWobble));
        // The rise must not pause at a turning point of the wobble, so y has to shrink in each of
        // the 40 updates.
        EXPECT_LT(it->GetY(), lastY) << i;
        lastY = it->GetY();
    }
    // 3 down to -11, back up to 11, and down again.
    std::vector<int> want;
    // The wobble moves by 1 per update: 14 values down to -11, then 22 up to 11, which makes 36.
    // The last loop fills in the remaining 4 (10, 9, 8, 7), and each turning value appears once.
    for (int w = 2; w >= -11; --w) want.push_back(w);
    for (int w = -10; w <= 11; ++w) want.push_back(w);
    for (int w = 10; want.size() < seen.size(); --w) want.push_back(w);
    EXPECT_EQ(seen, want);
    for (int i = 0; i < 2000 && it->m_bActive; ++i) it->Update();
    EXPECT_FALSE(it->m_bActive) << "gone once above the map";
}

class InstantlyItems : public Items {
protected:
    jObject_Instantly_Item* NewInstantly(double x, double y) {
        jObject_Instantly_Item* it = world->GetFreeInstantlyItem();
        EXPECT_NE(it, nullptr);
        Start(*it, 8899001, x, y);
        // The effect is handed to the item through m_pAttached and the tests never delete it. Its
        // motion stays with the fixture, where action 0 has one frame of 2 ticks and action 1 one
        // frame of 1 tick.
        auto* fx = new jObject_Effect;
        fx->m_pMotion = effectMotion.get();
        fx->m_nKind = 167;
        fx->m_bActive = true;
        fx->ChangeAction(0);
        fx->SetPos(x, y);
        it->m_pAttached = fx;
        return it;
    }
    std::unique_ptr<jMotion> effectMotion =
        objfix::MakeMotion({{"play", {objfix::LayerFrame(2, 0)}}, {"end", {objfix::LayerFrame(1, 0)}}});
};

TEST_F(InstantlyItems, TheEffectIsDeletedOneUpdateAfterItEnds) {
    jObject_Instantly_Item* it = NewInstantly(300, 175);
    it->Update();
    ASSERT_NE(it->m_pAttached, nullptr);
    EXPECT_TRUE(it->m_pAttached->IsLoop()) << "action 0 loops";
    // Action 1 has a single tick, so the next update ends it. The pointer outlives that update and
    // is cleared in the one after, which means code reading m_pAttached can meet an effect that
    // has already finished.
    it->m_pAttached->ChangeAction(1);
    it->Update();  // its last frame's delay runs out
    ASSERT_NE(it->m_pAttached, nullptr);
    EXPECT_FALSE(it->m_pAttached->IsLoop());
    it->Update();
    EXPECT_EQ(it->m_pAttached, nullptr);
}

TEST_F(InstantlyItems, FadingOutOnlyDeactivatesTheEffectUntilTheSlotIsReset) {
    jObject_Instantly_Item* it = NewInstantly(300, 175);
    // With alpha 6 and a step of -6, one update reaches 0 and ends the item. Its effect is
    // switched off but still attached; taking the slot again is what clears the pointer.
    it->m_fAlpha = 6.0f;
    it->m_bFading = true;
    it->m_fFadeStep = -6.0f;
    it->Update();
    EXPECT_FALSE(it->m_bActive);
    ASSERT_NE(it->m_pAttached, nullptr);
    EXPECT_FALSE(it->m_pAttached->m_bActive);
    jObject_Instantly_Item* again = world->GetFreeInstantlyItem();
    EXPECT_EQ(again, it);
    EXPECT_EQ(again->m_pAttached, nullptr);
}

}  // namespace

namespace {

class ItemInterface : public ::testing::Test {
protected:
    void SetUp() override {
        item.m_pMotion = motion.get();
        // This item needs no world or map: its floor is the number in m_nFloorY, and the tests set
        // the remaining state directly.
        item.m_nCoordMode = 2;
        item.ChangeAction(0);
        item.m_fScaleStep = 0.1f;
    }
    std::unique_ptr<jMotion> motion =
        objfix::MakeMotion({{"fly", {objfix::LayerFrame(3, 0)}}, {"rest", {objfix::LayerFrame(3, 0)}}});
    jObject_ItemInterface item;
};

TEST_F(ItemInterface, InactiveItDoesNothing) {
    EXPECT_FALSE(item.Update());
    item.m_bActive = true;
    EXPECT_TRUE(item.Update());
}

TEST_F(ItemInterface, ScaleModesReachTheirLimitsInThreeSteps) {
    item.m_bActive = true;
    item.m_nScaleMode = 1;
    item.m_fMaxScale = 1.3f;
    const float grow[] = {1.1f, 1.2f, 1.3f, 1.3f};
    for (float want : grow) {
        item.Update();
        EXPECT_NEAR(item.GetScale(), want, 1e-5);
    }
    // The scale is not reset between modes, so shrinking starts from the 1.3 that growing reached.
    // The fourth value in each list checks that the limit, m_fMaxScale or 1.0, holds.
    item.m_nScaleMode = -1;
    const float shrink[] = {1.2f, 1.1f, 1.0f, 1.0f};
    for (float want : shrink) {
        item.Update();
        EXPECT_NEAR(item.GetScale(), want, 1e-5);
    }
}

TEST_F(ItemInterface, ItRisesDriftsAgainstItsFacingAndLandsPastTheFloorLine) {
    item.m_bActive = true;
    item.SetPos(400, 300);
    item.m_nFloorY = 300;
    item.m_fSpeed = -5.0f;
    item.m_bFlag4 = true;
    item.SetSpeed(-12.0f);
    item.Update();  // not airborne yet: gravity makes it so
    EXPECT_DOUBLE_EQ(item.GetY(), 300.0);
    // Despite its name, m_fMaxSpeed carries the current vertical speed here: SetSpeed put -12 in
    // it and one tick of gravity adds 1.4. The next update moves by that -10.6, from 300 to 289.4.
    EXPECT_FLOAT_EQ(item.m_fMaxSpeed, -10.6f);
    item.Update();  // dy = v while rising, dx = -5 x 0.1 x +1
    EXPECT_NEAR(item.GetX(), 399.5, 1e-4);
    EXPECT_NEAR(item.GetY(), 289.4, 1e-4);
    for (int i = 0; i < 100 && item.GetAction() == 0; ++i) item.Update();
    EXPECT_EQ(item.GetAction(), 1);
    EXPECT_FLOAT_EQ(item.GetAngle(), 0.0f);
    const double y = item.GetY();
    // 40 ticks at 1.4 add up to 56, enough to take a falling item's speed to the cap of 30. A
    // landed item therefore still has a large vertical speed, and only its position is at rest.
    for (int i = 0; i < 40; ++i) item.Update();
    EXPECT_DOUBLE_EQ(item.GetY(), y) << "landed, it no longer moves";
    EXPECT_FLOAT_EQ(item.m_fMaxSpeed, 30.0f) << "gravity goes on to the cap";
}

}  // namespace
