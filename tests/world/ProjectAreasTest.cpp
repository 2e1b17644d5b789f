// The rectangles and finders the map objects' behaviour reads, the home position of world
// objects, the clamped pet level and the signed random value.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/RandSigned.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_Object.h"
#include "platform/Crt.h"
#include "world/WorldFixture.h"

namespace {

// Checks the small lookups and conversions that map objects and monsters rely on. The ProjectAreas
// tests put objects straight into the pools of a project with a small grid map, then ask its
// finders and area getters. The WorldHelpers tests need no project and work on single objects or
// on the random generator, whose state is shared by the whole process.
constexpr int32_t kKind = 3190014;

class ProjectAreas : public ::testing::Test {
protected:
    // Sets just the two fields the finders go by, and hands the object back so the caller can keep
    // its address.
    static jObject_Object* Live(jObject_Object* o, int32_t kind) {
        o->m_bActive = true;
        o->m_nKind = kind;
        return o;
    }
    worldfix::GridMap m_grid{4, 3, {}};
    // Declared after the grid because it takes the address of the grid's map; it is also destroyed
    // first.
    worldfix::CurrentProject m_project{&m_grid.map};
};

// One object of the kind is live in every pool, at a different slot each time. Switching off the
// one just found makes the next search fall through to the following pool, so the loop walks the
// whole search order.
TEST_F(ProjectAreas, MapObjectsAreFoundLayerSixFirstThenFiveSevenFourEightThreeTwoOne) {
    jProject& p = *m_project.project;
    jObject_Object* byPool[9] = {};
    byPool[1] = Live(p.m_ObjectPool1.Get(7), kKind);
    byPool[2] = Live(p.m_ObjectPool2.Get(0), kKind);
    byPool[3] = Live(p.m_ObjectPool3.Get(99), kKind);
    byPool[4] = Live(p.m_ObjectPool4.Get(150), kKind);
    byPool[5] = Live(p.m_ObjectPool5.Get(3), kKind);
    byPool[6] = Live(p.m_ObjectPool6.Get(50), kKind);
    byPool[7] = Live(p.m_ObjectPool7.Get(199), kKind);
    byPool[8] = Live(p.m_ObjectPool8.Get(1), kKind);
    // Another kind and an inactive one of the kind in front of everything are passed over.
    Live(p.m_ObjectPool6.Get(0), kKind + 1);
    p.m_ObjectPool6.Get(1)->m_nKind = kKind;
    for (int pool : {6, 5, 7, 4, 8, 3, 2, 1}) {
        SCOPED_TRACE(pool);
        EXPECT_EQ(p.FindMapObject(kKind), byPool[pool]);
        byPool[pool]->m_bActive = false;
    }
    EXPECT_EQ(p.FindMapObject(kKind), nullptr);
    // The other kind was never switched off, so it is still found once kKind has run out.
    EXPECT_EQ(p.FindMapObject(kKind + 1), p.m_ObjectPool6.Get(0));
}

// The lowest active slot wins: 9 before 59, and slot 2 is skipped although its kind fits.
TEST_F(ProjectAreas, TheFirstActiveMonsterOfAKindIsFound) {
    jProject& p = *m_project.project;
    EXPECT_EQ(p.FindMonsterByKind(1000101), nullptr);
    p.GetMonster(2)->m_nKind = 1000101;  // not active
    jObject_Monster* a = p.GetMonster(9);
    a->m_bActive = true;
    a->m_nKind = 1000101;
    jObject_Monster* b = p.GetMonster(59);
    b->m_bActive = true;
    b->m_nKind = 1000101;
    EXPECT_EQ(p.FindMonsterByKind(1000101), a);
    a->m_bActive = false;
    EXPECT_EQ(p.FindMonsterByKind(1000101), b);
    EXPECT_EQ(p.FindMonsterByKind(1000102), nullptr);
}

TEST_F(ProjectAreas, TheMapAreaIsTheMapsBoundsAndZeroWithoutAMap) {
    jProject& p = *m_project.project;
    const RECT& bounds = m_grid.map.GetBounds();
    // Without this a map with empty bounds would pass, as its area would equal the zero area
    // returned when there is no map.
    ASSERT_GT(bounds.right, 0);
    const RECT area = p.GetMapArea();
    EXPECT_EQ(area.left, bounds.left);
    EXPECT_EQ(area.top, bounds.top);
    EXPECT_EQ(area.right, bounds.right);
    EXPECT_EQ(area.bottom, bounds.bottom);
    p.m_pMap = nullptr;
    const RECT none = p.GetMapArea();
    EXPECT_EQ(none.left | none.top | none.right | none.bottom, 0);
    RECT old{1, 2, 3, 4};
    // The rectangle is overwritten with zeros and does not keep the caller's old values.
    p.GetMapBounds(&old);
    EXPECT_EQ(old.left | old.top | old.right | old.bottom, 0);
}

// Each getter is checked by a number that occurs in only one of the rectangles, so a swapped layer
// would show.
TEST_F(ProjectAreas, TheLayerAreasAreTheStoredExtents) {
    jProject& p = *m_project.project;
    p.m_rcLayer1 = {0, 0, 800, 600};
    p.m_rcLayer2 = {0, 0, 1200, 700};
    p.m_rcLayer3 = {0, 0, 1600, 800};
    p.m_rcLayer8 = {0, 0, 2000, 900};
    EXPECT_EQ(p.GetLayerArea1().right, 800);
    EXPECT_EQ(p.GetLayerArea2().bottom, 700);
    EXPECT_EQ(p.GetLayerArea3().right, 1600);
    EXPECT_EQ(p.GetLayerArea8().bottom, 900);
}

// GetHome adds 0.0002 to both values and does not round, while GetHomeY rounds to the nearest
// tenth: 12.349 gives 12.3 and 12.351 gives 12.4.
TEST(WorldHelpers, HomeIsReadAHairRightAndBelowAndItsYRoundsToATenth) {
    jObject_Object o;
    o.SetHome(100.0, 50.0);
    double x = 0, y = 0;
    o.GetHome(&x, &y);
    EXPECT_DOUBLE_EQ(x, 100.0002);
    EXPECT_DOUBLE_EQ(y, 50.0002);
    o.SetHome(3.0, 12.349);
    EXPECT_DOUBLE_EQ(o.GetHomeY(), 12.3);
    o.SetHome(3.0, 12.351);
    EXPECT_DOUBLE_EQ(o.GetHomeY(), 12.4);
}

TEST(WorldHelpers, APetLevelIsHeldToOneToTen) {
    struct Case {
        int in;
        int stored;
    };
    // -5 has to be clamped as a signed number; cut to an unsigned byte first it would be 251 and
    // end at 10.
    const Case cases[] = {{-5, 1}, {0, 1}, {1, 1}, {7, 7}, {10, 10}, {11, 10}, {300, 10}};
    jObject_PET pet;
    for (const Case& c : cases) {
        pet.SetLevel(c.in);
        EXPECT_EQ(pet.GetLevel(), c.stored) << c.in;
    }
}

TEST(WorldHelpers, AMapObjectsAlphaStopsAt255) {
    jObject_Object o;
    o.m_fAlpha = 300.0f;
    EXPECT_FLOAT_EQ(o.GetAlpha(), 255.0f);
    o.m_fAlpha = 12.5f;
    EXPECT_FLOAT_EQ(o.GetAlpha(), 12.5f);
}

TEST(WorldHelpers, TheSignedRandomValueCentresTheRuntimesRandOnZero) {
    // The runtime's generator, written out: state * 214013 + 2531011, bits 16-30.
    plat::Srand(7);
    uint32_t state = 7;
    // Both start outside the range of values, so the first value replaces them.
    float lo = 2.0f, hi = -2.0f;
    for (int i = 0; i < 2000; ++i) {
        state = state * 214013u + 2531011u;
        const int r = static_cast<int>((state >> 16) & 0x7FFF);
        const float v = RandSigned();
        // r runs from 0 to 32767, so 0 gives -1, 16383 gives 0 and 32767 gives 16384 / 16383, a
        // little over 1. A match on every round also shows that each call draws exactly one
        // number.
        ASSERT_FLOAT_EQ(v, static_cast<float>(r - 16383) / 16383.0f) << i;
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
    EXPECT_GE(lo, -1.0f);
    EXPECT_LT(lo, -0.9f);
    EXPECT_GT(hi, 0.9f);
    EXPECT_FLOAT_EQ(AbsFloat(-0.25f), 0.25f);
    // 1 is the seed the C library starts with, so later tests do not depend on this one.
    plat::Srand(1);
}

}  // namespace
