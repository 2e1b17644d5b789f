// The parallax views of the background layers, the passes over object pools 1-5 (which kinds
// are shown in which state of the world, and with which colour) and the culling step.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ObjectPassFixture.h"

namespace {
using passfix::PassTest;

// Fills the object pools with small white squares through Put, sets the camera and the world
// state, then runs one draw pass or one cull. A pass stores the chosen colour in the object's
// m_dwColor before drawing, so the tests can read the decision there and its effect in the pixels.
// Culling is read from m_bActive instead. Loops that place objects anew call ResetWorld first, so
// that leftovers of the previous case cannot affect the result.
class ObjectPass : public PassTest {};

// The screen is 1024 x 768 (the first resolution).
TEST_F(ObjectPass, BackgroundViewScalesTheMapViewByTheLayersParallax) {
    // The view starts at camera * (layer - screen) / (map - screen) on each axis. First case: x is
    // 512 * (1536 - 1024) / (2048 - 1024) = 256 and y is 384 * (1152 - 768) / (1536 - 768) = 192.
    // Right and bottom add the screen size, giving 1280 and 960.
    struct Case {
        const char* what;
        RECT bounds;
        float camX, camY;
        RECT layer;
        RECT want;
    } cases[] = {
        {"half-way parallax", {0, 0, 2048, 1536}, 512, 384, {0, 0, 1536, 1152}, {256, 192, 1280, 960}},
        {"layer as wide as the screen on a wider map", {0, 0, 2048, 1536}, 512, 0, {0, 0, 1024, 768}, {0, 0, 1024, 768}},
        {"layer and map as wide as the screen", {0, 0, 1024, 768}, 40, 30, {0, 0, 1024, 768}, {40, 30, 1064, 798}},
        {"layer of width 0: right corrected", {0, 0, 2048, 1536}, 1024, 768, {0, 0, 0, 0}, {-1024, -768, 1024, 768}},
        {"layer wider than the map scrolls faster", {0, 0, 2048, 768}, 1024, 0, {0, 0, 3072, 768}, {2048, 0, 3072, 768}},
    };
    // Two cases leave the plain formula. A map as wide as the screen would divide by 0, and the
    // camera position is used unscaled, 40 and 30. A layer of width 0 gives left -1024, so right
    // would be 0, but it comes out as 1024; bottom is 768 in the same way.
    for (const Case& c : cases) {
        map.SetBounds(c.bounds);
        SetCamera(c.camX, c.camY);
        for (int layer : {1, 2, 3, 8}) {
            // Each of these layers has its own extent member, so the pointer has to follow the
            // layer number for the same expectation to fit all four.
            RECT* extent = layer == 1 ? &project->m_rcLayer1
                           : layer == 2 ? &project->m_rcLayer2
                           : layer == 3 ? &project->m_rcLayer3
                                        : &project->m_rcLayer8;
            *extent = c.layer;
            const RECT v = project->GetBackgroundView(layer);
            EXPECT_EQ(v.left, c.want.left) << c.what << " layer " << layer;
            EXPECT_EQ(v.top, c.want.top) << c.what << " layer " << layer;
            EXPECT_EQ(v.right, c.want.right) << c.what << " layer " << layer;
            EXPECT_EQ(v.bottom, c.want.bottom) << c.what << " layer " << layer;
        }
    }
}

TEST_F(ObjectPass, BackgroundViewIsEmptyWithoutAMapOrForAnotherLayer) {
    // With this extent and camera, layer 1 would give a view starting at 256, 192. A rectangle of
    // zeros is therefore a real refusal and not a view that happens to be at the origin.
    project->m_rcLayer1 = {0, 0, 1536, 1152};
    SetCamera(512, 384);
    for (int layer : {0, 4, 7, 9, -1}) {
        const RECT v = project->GetBackgroundView(layer);
        EXPECT_TRUE(v.left == 0 && v.top == 0 && v.right == 0 && v.bottom == 0) << layer;
    }
    project->m_pMap = nullptr;
    const RECT v = project->GetBackgroundView(1);
    EXPECT_TRUE(v.left == 0 && v.top == 0 && v.right == 0 && v.bottom == 0);
}

TEST_F(ObjectPass, BackgroundObjectsTakeTheirAlphaAndTheTint) {
    project->m_rcLayer2 = {0, 0, 2048, 1536};
    jObject_Object* half = Put(2, 3100001, 20, 20);
    half->m_fAlpha = 128.0f;
    jObject_Object* over = Put(2, 3100001, 40, 20);
    over->m_fAlpha = 300.0f;  // read capped at 255
    // The first argument, 7, appears in neither colour: alpha comes from m_fAlpha, where 128
    // becomes 0x80, and the other three arguments supply the tint.
    project->DrawBackgroundObjects2(7, 0x10, 0x20, 0x30);
    EXPECT_EQ(half->m_dwColor, 0x80102030u);
    EXPECT_EQ(over->m_dwColor, 0xFF102030u);
    EXPECT_TRUE(DrawnAt(40, 20));
}

TEST_F(ObjectPass, BackgroundObjectsAreDrawnWithTheirLayersView) {
    // The layer scrolls half as fast as the map: the object at layer x 300 shows at 300 − 256.
    project->m_rcLayer1 = {0, 0, 1536, 1152};
    SetCamera(512, 384);
    Put(1, 3100001, 300, 230);
    project->DrawBackgroundObjects1(0, 255, 255, 255);
    // Vertically 230 - 192 = 38. The second probe, five pixels to the right, is past the 4 pixel
    // wide object.
    EXPECT_EQ(Px(44, 38), passfix::kWhite);
    EXPECT_EQ(Px(49, 38), passfix::kBlack);
}

// Kind 3145002 is opaque up to 999 and has alpha 0 at 1000; kind 3111046 is still opaque at 1000
// and has alpha 0 at 1001. Both ignore the pass's alpha of 0x80, which the ordinary kind takes.
TEST_F(ObjectPass, MapObjectColourFollowsTheProgressCounter) {
    struct Case {
        int32_t kind;
        uint16_t progress;
        uint32_t want;
    } cases[] = {
        {3145002, 1000, 0x00112233}, {3145002, 999, 0xFF112233}, {3145002, 0, 0xFF112233},
        {3111046, 1000, 0xFF112233}, {3111046, 1001, 0x00112233}, {3100001, 1000, 0x80112233},
    };
    for (const Case& c : cases) {
        // Without the reset, the object of the previous case would still stand at (20, 20) and
        // could light the pixel that a transparent one must leave black.
        project->ResetWorld();
        m_device->Clear(0, 1.0f);
        g_wProgressCount = c.progress;
        jObject_Object* o = Put(4, c.kind, 20, 20);
        project->DrawMapObjects(0x80, 0x11, 0x22, 0x33);
        EXPECT_EQ(o->m_dwColor, c.want) << c.kind << " at " << c.progress;
        EXPECT_EQ(DrawnAt(20, 20), (c.want >> 24) != 0) << c.kind << " at " << c.progress;
    }
}

// The zeros passed in would make everything transparent black if they were used. Ordinary kinds
// get full white, and 3800013 a fixed grey of 0x82 per channel.
TEST_F(ObjectPass, ForegroundObjectsAreAlwaysOpaque) {
    jObject_Object* plain = Put(5, 3100001, 20, 20);
    jObject_Object* grey = Put(5, 3800013, 40, 20);
    project->DrawForegroundObjects(0, 0, 0, 0);
    EXPECT_EQ(plain->m_dwColor, 0xFFFFFFFFu);
    EXPECT_EQ(grey->m_dwColor, 0xFF828282u);
    EXPECT_EQ(Px(20, 20), passfix::kWhite);
    EXPECT_NE(Px(40, 20), passfix::kWhite);
    EXPECT_NE(Px(40, 20), passfix::kBlack);
}

TEST_F(ObjectPass, ObjectsOutsideTheViewAreNotDrawn) {
    // The object at map x 50 is 50 pixels left of the view; moved to 120 it appears at screen x
    // 20.
    SetCamera(100, 0);
    jObject_Object* o = Put(4, 3100001, 50, 20);
    o->m_dwColor = 0x12345678;
    project->DrawMapObjects(255, 255, 255, 255);
    EXPECT_EQ(o->m_dwColor, 0x12345678u);  // skipped before its colour was chosen
    o->SetPos(120, 20);
    project->DrawMapObjects(255, 255, 255, 255);
    EXPECT_EQ(Px(20, 20), passfix::kWhite);
}

// One row of the visibility table: an object of the kind in the pool, the world state, and whether
// a pixel must appear.
struct RuleCase {
    const char* what;
    int pool;
    int32_t kind;
    int theme, stage;
    // Going by the rows below, the order is lower phase, lower flag, upper phase, upper flag.
    EventPhases phases;
    int server;
    bool shown;
};

// Each RuleCase runs as a test of its own with a fresh SetUp, so no row sees the world state of
// another.
class PassRules : public PassTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(PassRules, ShowOrHideTheKind) {
    const RuleCase& c = GetParam();
    // Theme and stage are set on the project itself; the globals g_nTheme and g_nStage stay at the
    // 0 the fixture gives them.
    project->m_nTheme = c.theme;
    project->m_nStage = c.stage;
    g_EventPhases = c.phases;
    g_MyCharSelect.m_nServerIndex = c.server;
    // Extents equal to the map make the parallax factor 1, so the same probe at (20, 20) serves
    // every pool.
    project->m_rcLayer1 = project->m_rcLayer2 = project->m_rcLayer3 = {0, 0, 2048, 1536};
    Put(c.pool, c.kind, 20, 20);
    switch (c.pool) {
    case 1: project->DrawBackgroundObjects1(0, 255, 255, 255); break;
    case 2: project->DrawBackgroundObjects2(0, 255, 255, 255); break;
    case 3: project->DrawBackgroundObjects3(0, 255, 255, 255); break;
    case 4: project->DrawMapObjects(255, 255, 255, 255); break;
    case 5: project->DrawForegroundObjects(0, 0, 0, 0); break;
    }
    EXPECT_EQ(DrawnAt(20, 20), c.shown) << c.what;
}

// Both phases 2 and both flags 0: the state in which rule A shows its kind.
constexpr EventPhases kOpen{2, 0, 2, 0};

// Rule A hides its kinds on theme 42, stages 2 to 4, unless the phases are open; its flag test is
// "above 0", so -1 passes. Rule B wants a flag of exactly 1, so 2 does not help, and pools 4 and 5
// have separate kind lists: 3360212 is hidden in pool 5 but shown in pool 4. Rule C works the
// other way round and hides its kind in pool 1 once a phase or flag becomes active.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PassRules,
    ::testing::Values(
        RuleCase{"server kind on server 0", 4, 3790500, 0, 0, {}, 0, false},
        RuleCase{"server kind on server 5", 4, 3790500, 0, 0, {}, 5, true},
        RuleCase{"last server kind, pool 5", 5, 3791000, 0, 0, {}, 4, false},
        RuleCase{"one past the server kinds", 5, 3791001, 0, 0, {}, 0, true},
        RuleCase{"server kind, pool 1", 1, 3790001, 0, 0, {}, 0, false},
        RuleCase{"rule A open phases", 4, 3380921, 42, 3, kOpen, 0, true},
        RuleCase{"rule A lower flag 1", 4, 3380921, 42, 3, {2, 1, 2, 0}, 0, false},
        RuleCase{"rule A upper phase 4", 4, 3380921, 42, 3, {2, 0, 4, 0}, 0, false},
        RuleCase{"rule A lower phase 0", 2, 3380921, 42, 2, {0, 0, 2, 0}, 0, false},
        RuleCase{"rule A negative flag counts as not above 0", 4, 3380921, 42, 4, {2, -1, 2, 0}, 0, true},
        RuleCase{"rule A off its stages", 4, 3380921, 42, 5, {0, 0, 0, 0}, 0, true},
        RuleCase{"rule A off its theme", 4, 3380921, 41, 3, {0, 0, 0, 0}, 0, true},
        RuleCase{"rule A second kind in pool 2", 2, 3380931, 42, 3, {4, 0, 2, 0}, 0, false},
        RuleCase{"rule A second kind not in pool 4", 4, 3380931, 42, 3, {4, 0, 2, 0}, 0, true},
        RuleCase{"rule A second kind not in pool 3", 3, 3380931, 42, 3, {4, 0, 2, 0}, 0, true},
        RuleCase{"rule B pool 4 without a flag", 4, 3360205, 0, 0, {}, 0, false},
        RuleCase{"rule B pool 4 with the upper flag", 4, 3360205, 0, 0, {0, 0, 0, 1}, 0, true},
        RuleCase{"rule B pool 4 gap kind", 4, 3360212, 0, 0, {}, 0, true},
        RuleCase{"rule B pool 4 last kind", 4, 3360417, 0, 0, {}, 0, false},
        RuleCase{"rule B pool 4 flag 2 is not 1", 4, 3360417, 0, 0, {0, 2, 0, 0}, 0, false},
        RuleCase{"rule B pool 5 own kind", 5, 3360212, 0, 0, {}, 0, false},
        RuleCase{"rule B pool 5 not its kind", 5, 3360205, 0, 0, {}, 0, true},
        RuleCase{"rule B pool 5 with the lower flag", 5, 3360408, 0, 0, {0, 1, 0, 0}, 0, true},
        RuleCase{"rule B not in pool 1", 1, 3360205, 0, 0, {}, 0, true},
        RuleCase{"rule C quiet", 1, 3109007, 42, 5, {0, 0, 4, 0}, 0, true},
        RuleCase{"rule C phase 1", 1, 3109007, 42, 1, {1, 0, 0, 0}, 0, false},
        RuleCase{"rule C upper phase 3", 1, 3109007, 42, 2, {0, 0, 3, 0}, 0, false},
        RuleCase{"rule C flag 1", 1, 3109007, 42, 4, {0, 0, 0, 1}, 0, false},
        RuleCase{"rule C off its stages", 1, 3109007, 42, 6, {1, 0, 0, 0}, 0, true},
        RuleCase{"rule C only in pool 1", 2, 3109007, 42, 1, {1, 0, 0, 0}, 0, true}));

TEST_F(ObjectPass, CullRetiresOnlyTheModesPools) {
    // Pools 1, 2, 3 and 8 are culled against their layer of 500 x 400, the others against the map
    // of 1000 x 800. The pool 1 object at x 700 is outside its layer but inside the map, so
    // testing it against the wrong rectangle would keep it.
    project->m_rcLayer1 = project->m_rcLayer2 = project->m_rcLayer3 = project->m_rcLayer8 = {0, 0, 500, 400};
    map.SetBounds({0, 0, 1000, 800});
    struct Placed {
        int pool;
        int32_t kind;
        double x, y;
    };
    // One object outside its own rectangle in every pool, and one inside.
    const std::vector<Placed> outside = {{1, 1, 700, 20}, {2, 1, 20, 600}, {3, 1, -50, 20}, {8, 1, 700, 700},
                                         {4, 1, 1200, 20}, {5, 1, 20, 1000}, {6, 1, -80, -80}, {7, 1, 1500, 20},
                                         {7, 3213001, 1500, 20}, {7, 3213002, 1500, 20}};
    // Mode 0 covers all pools but spares kinds 3213001 and 3213002 of pool 7 (indices 8 and 9),
    // which mode 7 does retire. Modes 9 and -1 match no pool and retire nothing.
    struct Case {
        int mode;
        std::vector<int> retired;  // indices into outside
    } cases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7}}, {1, {0}}, {2, {1}}, {3, {2}}, {8, {3}}, {4, {4}}, {5, {5}},
        {6, {6}}, {7, {7, 8, 9}}, {9, {}}, {-1, {}},
    };
    for (const Case& c : cases) {
        project->ResetWorld();
        std::vector<jObject_Object*> objs;
        for (const Placed& p : outside) objs.push_back(Put(p.pool, p.kind, p.x, p.y));
        jObject_Object* inside = Put(4, 1, 500, 400);
        jObject_Object* inside8 = Put(8, 1, 250, 200);
        project->CullObjects(c.mode);
        for (size_t i = 0; i < objs.size(); ++i) {
            const bool retired = std::find(c.retired.begin(), c.retired.end(), int(i)) != c.retired.end();
            EXPECT_EQ(objs[i]->m_bActive, !retired) << "mode " << c.mode << " object " << i;
        }
        EXPECT_TRUE(inside->m_bActive) << c.mode;
        EXPECT_TRUE(inside8->m_bActive) << c.mode;
    }
}

// With no map the bounds are all zeros, so an object at (20, 20) counts as outside and is retired.
TEST_F(ObjectPass, CullAgainstAZeroRectangleWithoutAMap) {
    project->m_pMap = nullptr;
    jObject_Object* o = Put(4, 1, 20, 20);
    project->CullObjects(4);
    EXPECT_FALSE(o->m_bActive);
    // Filled with other values first, to show that GetMapBounds writes the zeros and does not just
    // leave the rectangle untouched.
    RECT b{1, 2, 3, 4};
    project->GetMapBounds(&b);
    EXPECT_TRUE(b.left == 0 && b.top == 0 && b.right == 0 && b.bottom == 0);
}

}  // namespace
