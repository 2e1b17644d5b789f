// Placing objects into the project's pools: the common starting state, the slot rules, full
// pools, and the placements driven by project file records.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../objects/ObjectFixture.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// A sprite of one frame and a motion of two one-frame actions, so that action 1 is accepted.
struct Art {
    // The project is handed raw pointers from here, and CheckStart compares them by address, so an
    // object must hold these very instances and not copies.
    std::unique_ptr<jSprite> sprite = objfix::MakeSprite({objfix::Solid16(4, 4, 0x7C00)});
    std::unique_ptr<jMotion> motion =
        objfix::MakeMotion({{"a", {objfix::LayerFrame(1, 0)}}, {"b", {objfix::LayerFrame(1, 0)}}});
};

// What differs from one kind of placement to the next. The values shared by all rows of the table
// are written straight into CheckStart.
struct Expect {
    bool visible;
    bool placed;  // at the asked position (pets keep the slot's)
    // Expected m_bFlag4: false for effects and both kinds of item, true for the rest of the table.
    bool ground;
};

// Read through the object operations: the local player keeps these in fields of its own.
void CheckStart(jObject* o, const Art& art, const Expect& e, const char* name) {
    // A failed ASSERT returns from this helper alone, so the caller's loop goes on with the next
    // placement and the name says which one gave null.
    ASSERT_NE(o, nullptr) << name;
    EXPECT_TRUE(o->m_bActive) << name;
    EXPECT_EQ(o->GetSprite(), art.sprite.get()) << name;
    EXPECT_EQ(o->m_pMotion, art.motion.get()) << name;
    EXPECT_EQ(o->m_nKind, 4711) << name;
    EXPECT_EQ(o->GetDirection(), -1) << name;
    EXPECT_EQ(o->GetScale(), 1.5f) << name;
    EXPECT_EQ(o->m_bShow, e.visible) << name;
    EXPECT_TRUE(o->IsLoop()) << name;
    // Action 1 is the second action of Art. Asking for a non-zero action shows that the argument
    // reaches the object, and the frame must then stand at the start of that action.
    EXPECT_EQ(o->GetAction(), 1) << name;
    EXPECT_EQ(o->GetFrame(), 0) << name;
    // Positions are kept to a tenth of a pixel.
    EXPECT_DOUBLE_EQ(o->m_dX.Get(), e.placed ? 10.0 : 0.0) << name;
    EXPECT_DOUBLE_EQ(o->m_dY.Get(), e.placed ? 20.0 : 0.0) << name;
    EXPECT_EQ(o->m_fSpeed, 0.0f) << name;
    // Mode 2 is the argument just before the direction. The layer checked next is not among the
    // arguments, so 1 is the value the placement supplies itself.
    EXPECT_EQ(o->m_nCoordMode, 2) << name;
    EXPECT_EQ(o->m_byLayer, 1) << name;
    EXPECT_EQ(o->m_bFlag4, e.ground) << name;
    EXPECT_EQ(o->m_dwColor, 0xFFFFFFFFu) << name;
}

// googletest builds a new fixture object for each test, so each one starts with a project of its
// own whose pools are empty.
class jProjectPlace : public ::testing::Test {
protected:
    std::unique_ptr<jProject> p = std::make_unique<jProject>();
    Art art;
};

}  // namespace

TEST_F(jProjectPlace, EveryPlacementGivesTheCommonStartingState) {
    jSprite* s = art.sprite.get();
    jMotion* m = art.motion.get();
    // Chosen to tell rounding from cutting off: 10.04 becomes 10.0 and 19.96 becomes 20.0, where
    // cutting off would give 19.9.
    const double x = 10.04, y = 19.96;
    const struct {
        const char* name;
        // The placements differ in argument lists and return types, so each is wrapped in a call
        // that yields a plain jObject pointer. Nothing is placed while the table is built; that
        // happens when the loop calls place.
        std::function<jObject*()> place;
        Expect expect;
    } cases[] = {
        {"local player", [&] { return p->CreateMyPlayer(s, m, 4711, 1, x, y, 2, -1, 1.5f); }, {false, true, true}},
        {"player", [&] { return p->AddPlayer(s, m, 4711, 1, x, y, 2, -1, 1.5f); }, {false, true, true}},
        {"shadow", [&] { return p->AddPlayerShadow(s, m, 4711, 1, x, y, 2, -1, 1.5f, 0); }, {false, true, true}},
        {"pet", [&] { return p->AddPet(s, m, 4711, 1, 2, -1, 1.5f, 0); }, {true, false, true}},
        {"kind-3 pet", [&] { return p->AddKind3Pet(s, m, 4711, 1, 2, -1, 1.5f, 0); }, {true, false, true}},
        {"effect", [&] { return p->AddEffect(s, m, 4711, 1, x, y, 2, -1, 7, 1.5f); }, {false, true, false}},
        {"item", [&] { return p->AddItem(s, m, 4711, 1, x, y, 2, -1, 1.5f); }, {false, true, false}},
        {"instant item", [&] { return p->AddInstantlyItem(s, m, 4711, 1, x, y, 2, -1, 1.5f); }, {false, true, false}},
        {"object", [&] { return p->AddObject(s, m, 4711, 1, x, y, 4, 2, -1, 1.5f); }, {false, true, true}},
        {"other", [&] { return p->AddOther(s, m, 4711, 1, x, y, 2, -1, 1.5f); }, {false, true, true}},
    };
    // All rows run on the same project, one after the other. They go to different pools, so no row
    // takes a slot that another expects.
    for (const auto& c : cases) CheckStart(c.place(), art, c.expect, c.name);
    // The one effect row took slot 0, the first free one. The 7 is the argument between the
    // direction and the scale, which the other placements do not have.
    EXPECT_EQ(p->GetEffect(0)->m_byEffect, 7);
    EXPECT_EQ(p->GetMyPlayer(), p->m_pMyPlayer);
}

// Either half of the art missing is enough for a refusal, and the placements that read a record
// refuse a null record in the same way.
TEST_F(jProjectPlace, NullArtIsRefused) {
    jSprite* s = art.sprite.get();
    jMotion* m = art.motion.get();
    EXPECT_EQ(p->AddPlayer(nullptr, m, 1, 0, 0, 0, 1, 1, 1), nullptr);
    EXPECT_EQ(p->AddPlayer(s, nullptr, 1, 0, 0, 0, 1, 1, 1), nullptr);
    EXPECT_EQ(p->AddEffect(s, nullptr, 1, 0, 0, 0, 1, 1, 0, 1), nullptr);
    EXPECT_EQ(p->CreateMyPlayer(nullptr, m, 1, 0, 0, 0, 1, 1, 1), nullptr);
    EXPECT_EQ(p->AddObjectFromData(nullptr, 0, 0, 1, 1, 1, 1), nullptr);
    EXPECT_EQ(p->AddMonster(nullptr, 0, 0, 1, 1, 1), nullptr);
    EXPECT_EQ(p->AddObjectFromPlacement(nullptr, 1, 1), nullptr);
    EXPECT_EQ(p->AddMonsterFromPlacement(nullptr, 1), nullptr);
    EXPECT_EQ(p->AddOtherFromPlacement(nullptr, 1), nullptr);
    // The refusals must not leave the first player slot marked in use, or each refused call would
    // cost the pool a place.
    EXPECT_FALSE(p->GetPlayer(0)->m_bActive);
}

TEST_F(jProjectPlace, AFullPoolGivesNullAndChangesNothing) {
    // The slots are filled by hand with a flag and a kind of their own, but no art. Any write by
    // the refused call would then show, either as a changed kind or as a sprite that was never set
    // here.
    for (int i = 0; i < jProject::kPlayers; ++i) {
        p->GetPlayer(i)->m_bActive = true;
        p->GetPlayer(i)->m_nKind = 100 + i;
    }
    EXPECT_EQ(p->AddPlayer(art.sprite.get(), art.motion.get(), 1, 0, 5, 5, 1, 1, 1), nullptr);
    for (int i = 0; i < jProject::kPlayers; ++i) {
        // ASSERT rather than EXPECT: the first damaged slot ends the test and is named, instead of
        // up to 250 failures being listed.
        ASSERT_EQ(p->GetPlayer(i)->m_nKind, 100 + i) << i;
        ASSERT_EQ(p->GetPlayer(i)->GetSprite(), nullptr) << i;
    }
}

TEST_F(jProjectPlace, AddObjectChoosesPoolsOneToEight) {
    jSprite* s = art.sprite.get();
    jMotion* m = art.motion.get();
    // The pool number is the argument after the position. 0 and 9 are the first values outside the
    // range on either side.
    EXPECT_EQ(p->AddObject(s, m, 1, 0, 0, 0, 0, 1, 1, 1), nullptr);
    EXPECT_EQ(p->AddObject(s, m, 1, 0, 0, 0, 9, 1, 1, 1), nullptr);
    // The slot count is part of the pool's type, so pools of 100 and pools of 200 cannot share one
    // array and are checked in two loops.
    jObjectPool<jObject_Object, 100>* small[] = {&p->m_ObjectPool1, &p->m_ObjectPool2, &p->m_ObjectPool3,
                                                 &p->m_ObjectPool6, &p->m_ObjectPool8};
    const int smallNumbers[] = {1, 2, 3, 6, 8};
    // Each pool is still empty when its turn comes, so the object must be its slot 0. A number
    // sent to the wrong pool would give an address in another pool.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p->AddObject(s, m, 1, 0, 0, 0, smallNumbers[i], 1, 1, 1), small[i]->Get(0)) << smallNumbers[i];
    jObjectPool<jObject_Object, 200>* large[] = {&p->m_ObjectPool4, &p->m_ObjectPool5, &p->m_ObjectPool7};
    const int largeNumbers[] = {4, 5, 7};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p->AddObject(s, m, 1, 0, 0, 0, largeNumbers[i], 1, 1, 1), large[i]->Get(0)) << largeNumbers[i];
}

// The last argument of these three placements chooses the slot: 0 searches from slot 1 upwards, 1
// takes slot 0 whatever its state.
TEST_F(jProjectPlace, SlotZeroIsTakenOnlyWhenAskedFor) {
    jSprite* s = art.sprite.get();
    jMotion* m = art.motion.get();
    const struct {
        const char* name;
        std::function<jObject*(uint8_t)> place;
        std::function<jObject*(int)> slot;
    } cases[] = {
        {"pet", [&](uint8_t z) { return p->AddPet(s, m, 1, 0, 1, 1, 1, z); },
         [&](int i) -> jObject* { return p->GetPet(i); }},
        {"kind-3 pet", [&](uint8_t z) { return p->AddKind3Pet(s, m, 1, 0, 1, 1, 1, z); },
         [&](int i) -> jObject* { return p->m_Kind3Pets.Get(i); }},
        {"shadow", [&](uint8_t z) { return p->AddPlayerShadow(s, m, 1, 0, 0, 0, 1, 1, 1, z); },
         [&](int i) -> jObject* { return p->m_Shadows.Get(i); }},
    };
    for (const auto& c : cases) {
        // Slot 0 is free here and is still passed over, so the first object lands in slot 1.
        EXPECT_EQ(c.place(0), c.slot(1)) << c.name;
        // Slot 0 is re-armed even while in use: the local player's own.
        jObject* zero = c.slot(0);
        zero->m_bActive = true;
        // A mark from the earlier use. Finding 0 in its place after the next placement shows that
        // the slot was reset and not just handed out again.
        zero->m_nValue = 5;
        EXPECT_EQ(c.place(1), zero) << c.name;
        EXPECT_EQ(zero->m_nValue, 0) << c.name;
        // Slot 1 is still held by the first placement, and arming slot 0 in between has not moved
        // the search, so the next free slot is 2.
        EXPECT_EQ(c.place(0), c.slot(2)) << c.name;
    }
}

TEST_F(jProjectPlace, CreateMyPlayerReplacesTheLocalPlayer) {
    jObject_MyPlayer* first = p->CreateMyPlayer(art.sprite.get(), art.motion.get(), 1, 0, 5, 5, 1, 1, 1);
    ASSERT_NE(first, nullptr);
    // A mark on the first player. It must be gone from the second one, whose value is checked to
    // be 0.
    first->m_nValue = 8;
    jObject_MyPlayer* second = p->CreateMyPlayer(art.sprite.get(), art.motion.get(), 2, 0, 5, 5, 1, 1, 1);
    // first is not read after the second call. What counts is that the project points at the new
    // player and that its fields are those of a fresh one.
    ASSERT_EQ(p->m_pMyPlayer, second);
    EXPECT_EQ(second->m_nKind, 2);
    EXPECT_EQ(second->m_nValue, 0);
}

namespace {

// Sprite and motion files under ./Data/OBJ for the record-driven placements.
class jProjectPlaceRecords : public jProjectPlace {
protected:
    // The order matters: the files are written first, then the file cache is dropped, and the
    // records name the files afterwards. Tests change single record fields before they place
    // anything.
    void SetUp() override {
        std::vector<fixture::FrameRecord> frames(1);
        cwd.Dir().Write("Data/OBJ/thing.spr", fixture::WriteSprite("thing", "thing2", frames));
        fixture::MotionRecord motion;
        motion.name = "thing";
        // Three actions, numbered 0 to 2, because the object record below asks for action 2.
        motion.actions.push_back({0, "a", {fixture::Frame(1, 0)}, -1});
        motion.actions.push_back({0, "b", {fixture::Frame(1, 0)}, -1});
        motion.actions.push_back({0, "c", {fixture::Frame(1, 0)}, -1});
        cwd.Dir().Write("Data/OBJ/thing.mot", fixture::WriteMotion(motion));
        // Anything the file layer remembers from an earlier test could hide the files just
        // written, so it is dropped before the first load.
        plat::fs::InvalidateCache();
        // With the folder set to a dot, a record name such as /Data/OBJ/thing.spr is found below
        // the working directory, where the files were written.
        p->m_DataFolder = u".";
        object.nId = 3109007;
        object.szSpriteName = u"/Data/OBJ/thing.spr";
        object.szMotionName = u"/Data/OBJ/thing.mot";
        object.nAction = 2;
        object.fWalkSpeed = 3.5f;
        // Wider than 16 bits on purpose: the low 16 bits of 0x12345 are 0x2345, which is what a
        // placed object must carry.
        object.nValue16 = 0x12345;
        object.byGround = 1;
        monster.nId = 1000101;
        monster.szSpriteName = object.szSpriteName;
        monster.szMotionName = object.szMotionName;
        monster.nAction = 1;
        monster.fWalkSpeed = 2.5f;
        monster.nValue16 = 300;
        monster.nByte1 = 4;
        monster.nByte2 = 6;
        monster.byGround = 1;
    }
    // A member, so it is built before SetUp runs and the folder is there when SetUp writes into
    // it.
    fixture::ScopedCwd cwd{"place"};
    ObjectDefinitionRecord object;
    MonsterDefinitionRecord monster;
};

}  // namespace

TEST_F(jProjectPlaceRecords, ObjectsFromDefinitionsAndPlacements) {
    // After the position come the coordinate mode 1, the pool number 5, the direction and the
    // scale. Kind, action, walk speed and ground flag come from the record.
    jObject_Object* o = p->AddObjectFromData(&object, 10.04, 30, 1, 5, -1, 2.0f);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o, p->m_ObjectPool5.Get(0));
    EXPECT_EQ(o->m_nKind, 3109007);
    EXPECT_EQ(o->m_nAction, 2);
    EXPECT_DOUBLE_EQ(o->m_dX.Get(), 10.0);
    // The record's walk speed goes to m_fParam2, while m_fSpeed is a separate field that starts at
    // 0 in the common state.
    EXPECT_EQ(o->m_fParam2, 3.5f);
    EXPECT_EQ(o->m_nValue, 0x2345);  // the 16-bit value
    EXPECT_TRUE(o->m_bFlag4);
    EXPECT_FALSE(o->m_bShow);
    EXPECT_EQ(o->m_fScale, 2.0f);

    // A placement record brings position, direction and scale itself, so the call adds just the
    // pool number and the coordinate mode.
    PlacementRecord placement;
    placement.pDefinition = &object;
    placement.cDirection = -1;
    placement.fScale = 0.5f;
    placement.nX = 70;
    placement.nY = 80;
    jObject_Object* placed = p->AddObjectFromPlacement(&placement, 7, 2);
    ASSERT_EQ(placed, p->m_ObjectPool7.Get(0));
    EXPECT_EQ(placed->m_nDirection, -1);
    EXPECT_EQ(placed->m_fScale, 0.5f);
    EXPECT_DOUBLE_EQ(placed->m_dX.Get(), 70.0);
    EXPECT_DOUBLE_EQ(placed->m_dY.Get(), 80.0);
    EXPECT_EQ(placed->m_nCoordMode, 2);
    // The record itself is valid here. The missing definition alone must be enough for a refusal.
    placement.pDefinition = nullptr;  // unbound
    EXPECT_EQ(p->AddObjectFromPlacement(&placement, 7, 2), nullptr);
}

TEST_F(jProjectPlaceRecords, AFileThatFailsLeavesTheSlotFree) {
    object.szSpriteName = u"/Data/OBJ/none.spr";
    // A mark that tells whether the failed call got as far as the slot. It is found cleared, so
    // the slot is reset before the files decide the outcome, while its flag stays off.
    p->m_ObjectPool1.Get(0)->m_nKind = 9;
    EXPECT_EQ(p->AddObjectFromData(&object, 0, 0, 1, 1, 1, 1), nullptr);
    EXPECT_FALSE(p->m_ObjectPool1.Get(0)->m_bActive);
    EXPECT_EQ(p->m_ObjectPool1.Get(0)->m_nKind, 0);  // already Reset
    // Now the sprite loads and the motion does not. Both files have to load before the slot may
    // count as in use.
    object.szSpriteName = u"/Data/OBJ/thing.spr";
    object.szMotionName = u"/Data/OBJ/none.mot";
    EXPECT_EQ(p->AddObjectFromData(&object, 0, 0, 1, 1, 1, 1), nullptr);
    EXPECT_FALSE(p->m_ObjectPool1.Get(0)->m_bActive);
    EXPECT_EQ(p->AddObjectFromData(&object, 0, 0, 1, 0, 1, 1), nullptr);  // no pool 0
}

TEST_F(jProjectPlaceRecords, MonstersFromDefinitionsAndTheMonsterList) {
    // The arguments after the position are the coordinate mode 1, the layer 2 and the direction.
    // There is no scale among them, and the monster gets 1.
    jObject_Monster* m = p->AddMonster(&monster, 100, 200, 1, 2, -1);
    ASSERT_EQ(m, p->GetMonster(0));
    // A monster's id is its slot number, so the first one placed has id 0 and the next one,
    // further down, id 1.
    EXPECT_EQ(m->m_nServerId, 0);
    EXPECT_EQ(m->m_nKind, 1000101);
    EXPECT_EQ(m->m_fScale, 1.0f);
    EXPECT_EQ(m->m_byLayer, 2);
    EXPECT_EQ(m->m_nAction, 1);
    EXPECT_EQ(m->m_fParam2, 2.5f);
    // The 16-bit value, the first byte and the second byte of the record end up in attack, move
    // type and type: 300, 4 and 6.
    EXPECT_EQ(m->m_wAttack, 300);
    EXPECT_EQ(m->m_nMoveType, 4);
    EXPECT_EQ(m->m_nType, 6);
    EXPECT_TRUE(m->m_bFlag4);
    EXPECT_EQ(p->MonsterSpriteDataListCount, 1);  // the monster lists
    EXPECT_EQ(p->ObjectSpriteDataListCount, 0);

    MonsterPlacementRecord placed;
    placed.pDefinition = &monster;
    placed.cDirection = 1;
    placed.fScale = 1.25f;
    placed.nX = 300;
    placed.nY = 400;
    // Slot 0 is still in use, so this one goes to slot 1. Scale and direction now come from the
    // placement record, and the layer is 1 as no layer is passed.
    jObject_Monster* fromList = p->AddMonsterFromPlacement(&placed, 1);
    ASSERT_EQ(fromList, p->GetMonster(1));
    EXPECT_EQ(fromList->m_nServerId, 1);
    EXPECT_EQ(fromList->m_byLayer, 1);
    EXPECT_EQ(fromList->m_fScale, 1.25f);
    EXPECT_DOUBLE_EQ(fromList->m_dX.Get(), 300.0);
    // The count goes up although the same two files are already in the monster lists, so the two
    // sets of lists do not share entries.
    EXPECT_EQ(p->ObjectSpriteDataListCount, 1);  // placed monsters use the object lists
}

// Monsters that come and go on one map share their kind's entries: far more spawns than the
// 450 places of the monster lists still each show the monster.
TEST_F(jProjectPlaceRecords, MonstersRespawnedPastTheListCapacityKeepAppearing) {
    // Three spellings of one path: plain, with backslashes and capitals, and with a leading dot.
    // Compared as written they would make three entries, yet the counts at the end must be 1.
    const std::u16string forms[] = {u"/Data/OBJ/thing.spr", u"\\Data\\OBJ\\THING.spr", u"./Data/OBJ/thing.spr"};
    for (int i = 0; i < 1000; ++i) {
        monster.szSpriteName = forms[i % 3].c_str();
        jObject_Monster* m = p->AddMonster(&monster, 100, 200, 1, 1, 1);
        ASSERT_NE(m, nullptr) << i;
        ASSERT_NE(m->GetSprite(), nullptr) << i;
        // A sprite with frames shows that the shared entry still holds its picture after the
        // monsters before this one were reset.
        EXPECT_FALSE(m->GetSprite()->m_Frames.empty()) << i;
        EXPECT_TRUE(m->m_bActive);
        // Frees slot 0 for the next round. Without this the 60 monster slots would be used up and
        // AddMonster would give null at i = 60, long before the lists are put to the test.
        p->ResetMonster(0);
    }
    EXPECT_EQ(p->MonsterSpriteDataListCount, 1);
    EXPECT_EQ(p->MonsterMotionDataListCount, 1);
}

TEST_F(jProjectPlaceRecords, OthersFromTheirPlacements) {
    OtherDefinitionRecord other;
    other.nId = 5005;
    other.szSpriteName = object.szSpriteName;
    other.szMotionName = object.szMotionName;
    other.nAction = 1;
    other.nInt1 = 11;
    other.fWalkSpeed = 1.5f;
    other.nInt2 = 22;
    // Zero here, unlike in the object and monster records, so that the flag is also seen to stay
    // off.
    other.byGround = 0;
    PlacementRecord placement;
    placement.pDefinition = &other;
    placement.cDirection = -1;
    placement.fScale = 3.0f;
    placement.nX = 5;
    placement.nY = 6;
    jObject_Other* o = p->AddOtherFromPlacement(&placement, 1);
    ASSERT_EQ(o, p->m_Others.Get(0));
    EXPECT_EQ(o->m_nKind, 5005);
    EXPECT_EQ(o->m_nOther1, 11);
    EXPECT_EQ(o->m_nOther2, 22);
    EXPECT_EQ(o->m_fParam2, 1.5f);
    EXPECT_FALSE(o->m_bFlag4);
    EXPECT_EQ(o->m_fScale, 3.0f);
}

// The conditions are met one at a time: first a map, then a definition with the expected id, then
// a position inside the bounds. Each earlier call must give null.
TEST_F(jProjectPlaceRecords, BackgroundObjectsAreVisibleAndInsideTheMap) {
    EXPECT_EQ(p->AddBackgroundObject(10, 10, 1, 2.0f), nullptr);  // no map
    p->m_pMap = new jMap;
    // Both edges belong to the map: x = 500 and y = 0 are accepted below, while x = 501 and y = -1
    // are refused.
    p->m_pMap->SetBounds({0, 0, 500, 300});
    EXPECT_EQ(p->AddBackgroundObject(10, 10, 1, 2.0f), nullptr);  // no definition 3109007
    p->m_pObjectDefinitions = new ObjectDefinitionRecord[1];
    p->m_pObjectDefinitions[0] = object;
    p->m_nObjectDefinitionCount = 1;
    EXPECT_EQ(p->AddBackgroundObject(10, -1, 1, 2.0f), nullptr);
    EXPECT_EQ(p->AddBackgroundObject(501, 10, 1, 2.0f), nullptr);
    jObject_Object* o = p->AddBackgroundObject(500, 0, 1, 2.0f);
    ASSERT_EQ(o, p->m_ObjectPool1.Get(0));
    // Objects placed by AddObject start hidden, but background ones are shown at once, and their
    // speed is 2 where the common starting state has 0.
    EXPECT_TRUE(o->m_bShow);
    EXPECT_EQ(o->m_fSpeed, 2.0f);
    // The action is 1 although the definition asks for action 2, so the record's action is not
    // used here.
    EXPECT_EQ(o->m_nAction, 1);
    EXPECT_EQ(o->m_fScale, 2.0f);
    EXPECT_EQ(o->m_nDirection, 1);
    EXPECT_EQ(o->m_nCoordMode, 1);
}

// A slot that an earlier effect used (named, faded, aimed, hit) and left by a plain write of its
// flag comes back as a fresh effect: nothing of the earlier use shows, the name buffer is all
// zero, and the three time stamps are the time of the placement.
TEST_F(jProjectPlace, AReusedEffectSlotKeepsNothingOfItsEarlierUse) {
    // The destructor puts the real clock back even when a failed ASSERT leaves the test early, so
    // later tests do not run on a stopped clock.
    struct VirtualClock {
        VirtualClock() { plat::clock::UseVirtualClock(true, 43210); }
        ~VirtualClock() { plat::clock::UseVirtualClock(false); }
    } clock;
    jObject_Effect* used = p->AddEffect(art.sprite.get(), art.motion.get(), 17, 1, 300.0, 400.0, 1, 1, 3, 2.0f);
    ASSERT_NE(used, nullptr);
    used->m_szName = u"an earlier effect";
    used->m_szName = u"";  // the older units stay behind the terminator
    // From here on the fields checked at the end are given values that a fresh effect does not
    // have, so anything left over would be noticed.
    used->m_nServerId = 55;
    used->m_bFade = 1;
    used->m_fAlpha = 12.0f;
    used->m_nLife = 9;
    used->m_nAttack = 250;
    used->SetTargetId(33);
    used->SetStruckMonster(2, 44);
    used->m_fSpeed = 6.5f;
    used->m_dwColor = 0x80FF0000;
    // Just the flag is cleared, with no reset, so the slot stays full of old values until the next
    // placement takes it.
    used->m_bActive = false;
    // Moves the time from 43210 to 43235, so a time stamp left by the first placement differs from
    // one set by the second.
    plat::clock::AdvanceVirtual(25);

    jObject_Effect* e = p->AddEffect(art.sprite.get(), art.motion.get(), 4711, 0, 10.04, 10.05, 1, -1, 0, 1.0f);
    ASSERT_EQ(e, used);
    // The whole buffer is compared, not just the text up to the terminator, since the long name
    // written earlier would otherwise go unseen.
    for (size_t i = 0; i < jString::kCapacity; ++i) ASSERT_EQ(e->m_szName.m_szText[i], 0) << "unit " << i;
    EXPECT_EQ(e->m_nKind, 4711);
    EXPECT_EQ(e->m_nServerId, -1);
    EXPECT_EQ(e->GetDirection(), -1);
    EXPECT_EQ(e->m_dX.Get(), 10.0);
    // 10.05 is rounded up to 10.1, while 10.04 above went down to 10.0. The exact comparison also
    // asks that the stored value be the very double that 10.1 stands for.
    EXPECT_EQ(e->m_dY.Get(), 10.1);
    EXPECT_EQ(e->m_dwStartTime, 43235u);
    EXPECT_EQ(e->m_dwPrevTime, 43235u);
    EXPECT_EQ(e->m_dwTime, 43235u);
    EXPECT_EQ(e->m_fSpeed, 0.0f);
    EXPECT_EQ(e->m_dwColor, 0xFFFFFFFFu);
    EXPECT_EQ(e->m_byLayer, 1);
    EXPECT_EQ(e->m_byEffect, 0);
    EXPECT_EQ(e->m_bFade, 0);
    EXPECT_EQ(e->GetAlpha(), 255.0f);
    EXPECT_EQ(e->m_nLife, 0);
    EXPECT_EQ(e->m_nAttack, 0);
    // For the target and the struck monster the empty value is -1 and not 0, because 0 is a valid
    // monster id.
    EXPECT_EQ(e->m_nTargetId, -1);
    EXPECT_EQ(e->GetStruckMonster(2), -1);
}
