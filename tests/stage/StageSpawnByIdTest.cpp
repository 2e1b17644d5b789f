// A map object from the map's object list: placed in the pool asked for, shown, its action
// started, its position kept to a tenth; null without a map, a record or a free slot.
#include <vector>

#include "StageFixture.h"
#include "objects/jObject_Object.h"
#include "platform/FileSystem.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"

using stagefix::StageTest;

namespace {

// Spawns map objects by definition id and checks the slot taken and the object's state, or that a
// refusal returns null. Before a test, the fixture writes one sprite and one motion file into a
// working directory of its own and points the project at two definitions. Both name the same
// motion, but the second names a sprite file that is not written, which gives the tests a record
// whose pictures fail to load.
class SpawnById : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        std::vector<fixture::FrameRecord> frames(1);
        cwd.Dir().Write("Data/OBJ/post.spr", fixture::WriteSprite("post", "post2", frames));
        fixture::MotionRecord motion;
        motion.name = "post";
        // Three actions are written so that action index 2, which the first test starts, exists.
        for (const char* name : {"a", "b", "c"}) motion.actions.push_back({0, name, {fixture::Frame(1, 0)}, -1});
        cwd.Dir().Write("Data/OBJ/post.mot", fixture::WriteMotion(motion));
        // Dropped after both writes, so that no lookup is answered from a state of the directory
        // before the files were there.
        plat::fs::InvalidateCache();
        // The definition names begin with a slash; behind "." they become paths relative to the
        // working directory.
        project->m_DataFolder = u".";
        records[0].nId = 3100001;
        records[1].nId = 3100002;
        for (ObjectDefinitionRecord& r : records) {
            r.szSpriteName = u"/Data/OBJ/post.spr";
            r.szMotionName = u"/Data/OBJ/post.mot";
        }
        records[1].szSpriteName = u"/Data/OBJ/missing.spr";
        project->m_pObjectDefinitions = records;
        // The project holds a bare pointer to the fixture's array, so the count must match its two
        // elements.
        project->m_nObjectDefinitionCount = 2;
    }
    void TearDown() override {
        // The array dies with the fixture, so the project drops the pointer and the count first.
        project->m_pObjectDefinitions = nullptr;
        project->m_nObjectDefinitionCount = 0;
        StageTest::TearDown();
    }
    fixture::ScopedCwd cwd{"stage_spawn_by_id"};
    ObjectDefinitionRecord records[2];
};

TEST_F(SpawnById, TheRecordIsPlacedInThePoolAskedForShownAndStarted) {
    jObject_Object* o = stage->SpawnMapObjectById(3100001, 2, 10.05, 20.04, 7, -1);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o, project->m_ObjectPool7.Get(0));
    EXPECT_EQ(o->m_nKind, 3100001);
    EXPECT_TRUE(o->m_bActive);
    EXPECT_TRUE(o->m_bShow);
    EXPECT_EQ(o->GetAction(), 2);
    EXPECT_EQ(o->GetFrame(), 0);
    EXPECT_EQ(o->GetDirection(), -1);
    // Rounded to the nearest tenth, not cut off: 10.05 becomes 10.1, while 20.04 goes down to
    // 20.0.
    EXPECT_DOUBLE_EQ(o->GetX(), 10.1);
    EXPECT_DOUBLE_EQ(o->GetY(), 20.0);
    // The lowest free slot of the pool comes next.
    EXPECT_EQ(stage->SpawnMapObjectById(3100001, 0, 0, 0, 7, 1), project->m_ObjectPool7.Get(1));
}

TEST_F(SpawnById, RefusalsLeaveThePoolsAsTheyWere) {
    struct Case {
        const char* name;
        int id, pool;
    };
    const Case cases[] = {
        {"no record", 3100009, 4},
        {"pictures that do not load", 3100002, 4},
        {"no such pool", 3100001, 9},
        {"pool 0", 3100001, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage->SpawnMapObjectById(c.id, 0, 5, 5, c.pool, 1), nullptr) << c.name;
        // Slot 0 is where a spawn into the empty pool 4 would land, so a slot claimed before the
        // pictures failed would show here.
        EXPECT_FALSE(project->m_ObjectPool4.Get(0)->m_bActive) << c.name;
    }
    // Slots are marked taken by hand; id and pool are valid, so the null below can only mean that
    // no slot is free.
    for (int i = 0; i < 100; ++i) project->m_ObjectPool6.Get(i)->m_bActive = true;
    EXPECT_EQ(stage->SpawnMapObjectById(3100001, 0, 5, 5, 6, 1), nullptr);
    // Pool 4 still has room and the record loads, which leaves the missing map as the reason for
    // the refusal.
    project->m_pMap = nullptr;
    EXPECT_EQ(stage->SpawnMapObjectById(3100001, 0, 5, 5, 4, 1), nullptr);
    project->m_pMap = &map;
    EXPECT_FALSE(project->m_ObjectPool4.Get(0)->m_bActive);
}

}  // namespace
