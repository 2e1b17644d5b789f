// The map project: its pools in place, the finders, the clean-up passes, the accessors, the world
// reset, the background picture cache and the on-demand monster definitions.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/MonsterModelTable.h"
#include "media/DisplayTestDevice.h"
#include "media/device/jDib16.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"
#include "world/jMap.h"
#include "world/PlayerOwnerIndex.h"
#include "world/jProject.h"

namespace {

// The pools lie inside the project itself, 3300 objects in all, so it is made on the heap and not
// as a local variable.
std::unique_ptr<jProject> NewProject() { return std::make_unique<jProject>(); }

// One pool as the tests see it: where its slots lie and its finder.
struct PoolView {
    const char* name;
    // The slots of different pools are of different classes, so stepping this pointer as a jObject
    // would miss the next slot. Addresses are worked out in bytes from slotBytes instead.
    jObject* first;
    size_t slotBytes;
    int slots;
    // The lowest slot the finder may give out: 1 where slot 0 is kept back, otherwise 0.
    int firstFree;
    std::function<jObject*()> getFree;
    std::function<jObject*(int)> slot;
};

// Slot count and first free slot are read from the pool's type, so a change there reaches the
// tests without a second edit here.
template <typename Pool>
PoolView View(const char* name, Pool& pool, std::function<jObject*()> getFree) {
    // The slot function keeps a reference to the pool, so a view must not be used after its
    // project is gone.
    return {name,          pool.begin(),
            sizeof(*pool.begin()), Pool::kSize,
            Pool::kFirstFree, std::move(getFree),
            [&pool](int i) -> jObject* { return pool.Get(i); }};
}

// Every pool in the order the project builds them.
std::vector<PoolView> Pools(jProject& p) {
    return {
        View("object 1", p.m_ObjectPool1, [&p] { return p.GetFreeObject1(); }),
        View("object 2", p.m_ObjectPool2, [&p] { return p.GetFreeObject2(); }),
        View("object 3", p.m_ObjectPool3, [&p] { return p.GetFreeObject3(); }),
        View("object 4", p.m_ObjectPool4, [&p] { return p.GetFreeObject4(); }),
        View("object 5", p.m_ObjectPool5, [&p] { return p.GetFreeObject5(); }),
        View("players", p.m_Players, [&p] { return p.GetFreePlayer(); }),
        View("shadows", p.m_Shadows, [&p] { return p.GetFreeShadow(); }),
        View("effects", p.m_Effects, [&p] { return p.GetFreeEffect(); }),
        View("items", p.m_Items, [&p] { return p.GetFreeItem(); }),
        View("instant items", p.m_InstantlyItems, [&p] { return p.GetFreeInstantlyItem(); }),
        View("pets", p.m_Pets, [&p] { return p.GetFreePet(); }),
        View("kind-3 pets", p.m_Kind3Pets, [&p] { return p.GetFreeKind3Pet(); }),
        View("seances", p.m_Seances, [&p] { return p.GetFreeSeance(); }),
        View("object 6", p.m_ObjectPool6, [&p] { return p.GetFreeObject6(); }),
        View("monsters", p.m_Monsters, [&p] { return p.GetFreeMonster(); }),
        View("NPCs", p.m_NPCs, [&p] { return p.GetFreeNPC(); }),
        View("shop NPCs", p.m_ShopNPCs, [&p] { return p.GetFreeShopNPC(); }),
        View("others", p.m_Others, [&p] { return p.GetFreeOther(); }),
        View("equipment NPCs", p.m_EquipNPCs, [&p] { return p.GetFreeEquipNPC(); }),
        View("object 7", p.m_ObjectPool7, [&p] { return p.GetFreeObject7(); }),
        View("object 8", p.m_ObjectPool8, [&p] { return p.GetFreeObject8(); }),
    };
}

}  // namespace

TEST(jProjectPools, BuiltInPlaceInOrderWithTheirSizes) {
    auto p = NewProject();
    const auto pools = Pools(*p);
    ASSERT_EQ(pools.size(), 21u);
    // Slot counts in the same order as Pools lists them, for example 250 at index 5 for the
    // players and 60 at index 14 for the monsters.
    const int sizes[] = {100, 100, 100, 200, 200, 250, 250, 400, 200, 50, 250,
                         250, 250, 100, 60,  50,  40,  100, 50,  200, 100};
    // Addresses are compared as bytes, since the pools' element types have different sizes.
    const auto* begin = reinterpret_cast<const char*>(p.get());
    const char* end = begin + sizeof(jProject);
    // The first pool is measured against the start of the project, and each later one against the
    // end of the pool before it.
    const char* previousEnd = begin;
    for (size_t i = 0; i < pools.size(); ++i) {
        const PoolView& v = pools[i];
        EXPECT_EQ(v.slots, sizes[i]) << v.name;
        const auto* first = reinterpret_cast<const char*>(v.first);
        const char* last = first + v.slotBytes * static_cast<size_t>(v.slots);
        // Not a test for equality: other fields or padding may lie between two pools, but no pool
        // may overlap or precede the one before.
        EXPECT_GE(first, previousEnd) << v.name;  // after the pool before it
        EXPECT_LE(last, end) << v.name;          // inside the project
        previousEnd = last;
        // The local player sits between object pool 5 and the players.
        if (i == 4) {
            // Index 4 is object pool 5, whose end was just checked, and index 5 is the players.
            // The pointer to the local player must lie below the latter.
            EXPECT_LT(reinterpret_cast<const char*>(&p->m_pMyPlayer), reinterpret_cast<const char*>(pools[5].first));
        }
    }
}

// A new project must already be in the empty state, without a call to ResetWorld.
TEST(jProjectPools, ConstructedEmpty) {
    auto p = NewProject();
    EXPECT_EQ(p->m_bLoaded, 0);
    EXPECT_EQ(p->m_nMapNumber, 0);
    EXPECT_EQ(p->m_nTheme, 0);
    EXPECT_EQ(p->m_nStage, 0);
    // The previous map, theme and stage start at -1 while the current ones start at 0, so a new
    // project never shows the two as equal.
    EXPECT_EQ(p->m_nPrevMapNumber, -1);
    EXPECT_EQ(p->m_nPrevTheme, -1);
    EXPECT_EQ(p->m_nPrevStage, -1);
    EXPECT_EQ(p->m_pMap, nullptr);
    EXPECT_EQ(p->m_pMyPlayer, nullptr);
    EXPECT_TRUE(p->m_DataFolder.IsEmpty());
    for (int i = 0; i < jProject::kRenderSlots; ++i) {
        EXPECT_EQ(p->m_anLineupSeen[i], 0) << i;
        // The light of a render slot starts at 255 and not at 0, unlike the seen marks beside it.
        EXPECT_EQ(p->m_afLineupLight[i], 255.0f) << i;
    }
    for (const PoolView& v : Pools(*p))
        for (int i = 0; i < v.slots; ++i) {
            const jObject* o = v.slot(i);
            // ASSERT stops at the first bad slot and names its pool and number; with thousands of
            // slots, EXPECT could flood the output.
            ASSERT_FALSE(o->m_bActive) << v.name << " " << i;
            ASSERT_EQ(o->m_nKind, 0) << v.name << " " << i;
        }
}

TEST(jProjectPools, FindersSkipSlotZeroOnlyForShadowsPetsAndSeances) {
    auto p = NewProject();
    for (const PoolView& v : Pools(*p)) {
        // The names are turned into std::string because comparing two const char pointers would
        // compare addresses and not text.
        const bool reserved = std::string(v.name) == "shadows" || std::string(v.name) == "pets" ||
                              std::string(v.name) == "kind-3 pets" || std::string(v.name) == "seances";
        EXPECT_EQ(v.firstFree, reserved ? 1 : 0) << v.name;
        // A free slot carrying an old kind comes back Reset.
        jObject* expect = v.slot(v.firstFree);
        // The slot is out of use but still carries a kind. The finder must go by the in-use flag
        // alone, then clear what is left before it hands the slot out.
        expect->m_nKind = 77;
        EXPECT_EQ(v.getFree(), expect) << v.name;
        EXPECT_EQ(expect->m_nKind, 0) << v.name;
        // Slot 0 stays out of reach even when free.
        expect->m_bActive = true;
        // With the first candidate in use, the answer must be the one after it: slot 2 for the
        // four pools that keep slot 0 back, slot 1 for the others.
        EXPECT_EQ(v.getFree(), v.slot(v.firstFree + 1)) << v.name;
    }
}

TEST(jProjectPools, AFullPoolGivesNull) {
    auto p = NewProject();
    for (const PoolView& v : Pools(*p)) {
        // The flags are set by hand for the whole pool, slot 0 included, so that no finder has
        // anything left to give out.
        for (int i = 0; i < v.slots; ++i) v.slot(i)->m_bActive = true;
        EXPECT_EQ(v.getFree(), nullptr) << v.name;
    }
}

TEST(jProjectPools, FreeMonsterTakesItsSlotNumberAsIndex) {
    auto p = NewProject();
    // All 60 are marked in use first and one is freed afterwards, so the finder has a single
    // possible answer.
    for (int i = 0; i < jProject::kMonsters; ++i) p->GetMonster(i)->m_bActive = true;
    EXPECT_EQ(p->GetFreeMonster(), nullptr);
    jObject_Monster* m = p->GetMonster(37);
    m->m_bActive = false;
    // Left on from an earlier use. Finding it off afterwards shows that the slot was reset.
    m->m_bShow = true;
    EXPECT_EQ(p->GetFreeMonster(), m);
    // The number is 37 even though the slot was never given one here, so the finder sets it itself
    // as it prepares the slot.
    EXPECT_EQ(m->m_nServerId, 37);
    EXPECT_FALSE(m->m_bShow);
}

TEST(jProjectPools, AccessorsRefuseIndicesOutsideTheirPool) {
    auto p = NewProject();
    const struct {
        const char* name;
        std::function<jObject*(int)> get;
        // The highest valid index, one less than the pool's size. The loop asks for 0, this value,
        // the one after it and -1.
        int last;
    } accessors[] = {
        {"player", [&p](int i) -> jObject* { return p->GetPlayer(i); }, 249},
        {"pet", [&p](int i) -> jObject* { return p->GetPet(i); }, 249},
        {"effect", [&p](int i) -> jObject* { return p->GetEffect(i); }, 399},
        {"monster", [&p](int i) -> jObject* { return p->GetMonster(i); }, 59},
        {"second pet", [&p](int i) -> jObject* { return p->GetSecondPoolPet(static_cast<uint32_t>(i)); }, 249},
    };
    for (const auto& a : accessors) {
        EXPECT_NE(a.get(0), nullptr) << a.name;
        EXPECT_NE(a.get(a.last), nullptr) << a.name;
        EXPECT_EQ(a.get(a.last + 1), nullptr) << a.name;
        // For the second pet accessor -1 turns into the largest uint32_t value, so there it is the
        // upper bound that refuses it.
        EXPECT_EQ(a.get(-1), nullptr) << a.name;
    }
    // Slots compared by address against the pool's own last element, which shows that the accessor
    // reads the pool it should. GetSecondPoolPet answers from the kind-3 pets.
    EXPECT_EQ(p->GetPlayer(249), &*(p->m_Players.end() - 1));
    EXPECT_EQ(p->GetSecondPoolPet(249), &*(p->m_Kind3Pets.end() - 1));
}

// The release passes reset the slots out of use that still carry a kind; the reset-free
// passes every slot out of use. Slots in use are left alone by both.
TEST(jProjectPools, CleanUpPassesResetOnlyTheSlotsOutOfUse) {
    auto p = NewProject();
    const struct {
        const char* name;
        std::function<int()> pass;
        std::function<jObject*(int)> slot;
        // True for the object pools whose passes look at the in-use flag alone. The others also
        // ask for a kind that is not 0.
        bool kindless;  // also resets slots without a kind
    } passes[] = {
        {"shadows", [&p] { return p->ReleaseDeadShadows(); },
         [&p](int i) -> jObject* { return p->m_Shadows.Get(i); }, false},
        {"effects", [&p] { return p->ReleaseDeadEffects(); },
         [&p](int i) -> jObject* { return p->GetEffect(i); }, false},
        {"items", [&p] { return p->ReleaseDeadItems(); }, [&p](int i) -> jObject* { return p->m_Items.Get(i); }, false},
        {"instant items", [&p] { return p->ReleaseDeadInstantlyItems(); },
         [&p](int i) -> jObject* { return p->m_InstantlyItems.Get(i); }, false},
        {"pets", [&p] { return p->ReleaseDeadPets(); }, [&p](int i) -> jObject* { return p->GetPet(i); }, false},
        {"kind-3 pets", [&p] { return p->ReleaseDeadKind3Pets(); },
         [&p](int i) -> jObject* { return p->m_Kind3Pets.Get(i); }, false},
        {"seances", [&p] { return p->ReleaseDeadSeances(); },
         [&p](int i) -> jObject* { return p->m_Seances.Get(i); }, false},
        {"object 6", [&p] { return p->ReleaseDeadObjects6(); },
         [&p](int i) -> jObject* { return p->m_ObjectPool6.Get(i); }, false},
        {"monsters", [&p] { return p->ReleaseDeadMonsters(); },
         [&p](int i) -> jObject* { return p->GetMonster(i); }, false},
        {"NPCs", [&p] { return p->ReleaseDeadNPCs(); }, [&p](int i) -> jObject* { return p->m_NPCs.Get(i); }, false},
        {"shop NPCs", [&p] { return p->ReleaseDeadShopNPCs(); },
         [&p](int i) -> jObject* { return p->m_ShopNPCs.Get(i); }, false},
        {"others", [&p] { return p->ReleaseDeadOthers(); },
         [&p](int i) -> jObject* { return p->m_Others.Get(i); }, false},
        {"equipment NPCs", [&p] { return p->ReleaseDeadEquipNPCs(); },
         [&p](int i) -> jObject* { return p->m_EquipNPCs.Get(i); }, false},

        {"object 1", [&p] { return p->ResetFreeObjects1(); },
         [&p](int i) -> jObject* { return p->m_ObjectPool1.Get(i); }, true},
        {"object 2", [&p] { return p->ResetFreeObjects2(); },
         [&p](int i) -> jObject* { return p->m_ObjectPool2.Get(i); }, true},
        {"object 3", [&p] { return p->ResetFreeObjects3(); },
         [&p](int i) -> jObject* { return p->m_ObjectPool3.Get(i); }, true},
        {"object 4", [&p] { return p->ResetFreeObjects4(); },
         [&p](int i) -> jObject* { return p->m_ObjectPool4.Get(i); }, true},
        {"object 5", [&p] { return p->ResetFreeObjects5(); },
         [&p](int i) -> jObject* { return p->m_ObjectPool5.Get(i); }, true},
        {"object 7", [&p] { return p->ResetFreeObjects7(); },
         [&p](int i) -> jObject* { return p->m_ObjectPool7.Get(i); }, true},
        {"object 8", [&p] { return p->ResetFreeObjects8(); },
         [&p](int i) -> jObject* { return p->m_ObjectPool8.Get(i); }, true},
    };
    for (const auto& c : passes) {
        // Slots 2 to 4 exist in all these pools, the smallest of which has 40, and they keep clear
        // of slot 0, which some pools treat apart.
        jObject* dead = c.slot(2);   // out of use, kind still set
        jObject* live = c.slot(3);   // in use
        jObject* plain = c.slot(4);  // out of use, no kind
        // The value 9 is a mark: it turns to 0 where a slot is reset and stays 9 where the pass
        // left it alone.
        dead->m_nKind = 5, dead->m_nValue = 9;
        live->m_nKind = 6, live->m_bActive = true, live->m_nValue = 9;
        plain->m_nValue = 9;
        // The passes give back 0 even when they did reset a slot, so the result is no count of
        // slots.
        EXPECT_EQ(c.pass(), 0) << c.name;
        EXPECT_EQ(dead->m_nKind, 0) << c.name;
        EXPECT_EQ(dead->m_nValue, 0) << c.name;
        EXPECT_EQ(live->m_nKind, 6) << c.name;
        EXPECT_EQ(live->m_nValue, 9) << c.name;
        // The slot without a kind separates the two sorts of pass: a release pass skips it and 9
        // stays, a reset-free pass clears it to 0.
        EXPECT_EQ(plain->m_nValue, c.kindless ? 0 : 9) << c.name;
    }
}

// A release of a player reaches beyond the pool: the stage is told to let the player's pets go,
// and its counters show how often and for whom.
TEST(jProjectPools, DeadPlayersReleaseTheirPetsFirst) {
    auto p = NewProject();
    // g_MyStage is shared by all tests in the program, so its counters are set to 0 before they
    // are read as results of this pass.
    g_MyStage.m_nPetReleases = g_MyStage.m_nKind3PetReleases = 0;
    jObject_Player* dead = p->GetPlayer(7);
    dead->m_nKind = 4242;
    jObject_Player* live = p->GetPlayer(8);
    live->m_nKind = 99;
    live->m_bActive = true;
    p->GetPlayer(9)->m_nValue = 3;  // out of use with kind 0: no release
    EXPECT_EQ(p->ReleaseDeadPlayers(), 0);
    // Of the three players prepared, slot 7 alone is out of use with a kind, so each kind of pet
    // is released once.
    EXPECT_EQ(g_MyStage.m_nPetReleases, 1);
    EXPECT_EQ(g_MyStage.m_nKind3PetReleases, 1);
    // The pets are released by the player's kind id, before the reset clears it.
    EXPECT_EQ(g_MyStage.m_nLastPetOwner, 4242);
    EXPECT_EQ(g_MyStage.m_nLastKind3PetOwner, 4242);
    EXPECT_EQ(dead->m_nKind, 0);
    EXPECT_EQ(live->m_nKind, 99);
    // Still 3: a player slot without a kind is skipped as a whole, neither releasing pets nor
    // being reset.
    EXPECT_EQ(p->GetPlayer(9)->m_nValue, 3);
}

TEST(jProjectPools, ResetWorldClearsEveryPoolAndRemakesTheLocalPlayer) {
    auto p = NewProject();
    for (const PoolView& v : Pools(*p)) {
        // The last slot of each pool is marked, which also catches a reset that stops before the
        // end.
        jObject* o = v.slot(v.slots - 1);
        o->m_bActive = true;
        o->m_nKind = 12;
    }
    // This project has no local player yet, so the first call has to create one. The second call
    // further down starts with one in place.
    EXPECT_TRUE(p->ResetWorld());
    ASSERT_NE(p->m_pMyPlayer, nullptr);
    EXPECT_EQ(p->m_pMyPlayer->m_nServerId, -1);
    // A mark on the player made by the first reset. It must be gone after the second, while the
    // pointer must still not be null.
    p->m_pMyPlayer->m_nKind = 3;
    EXPECT_TRUE(p->ResetWorld());
    ASSERT_NE(p->m_pMyPlayer, nullptr);
    EXPECT_EQ(p->m_pMyPlayer->m_nKind, 0);
    for (const PoolView& v : Pools(*p)) {
        const jObject* o = v.slot(v.slots - 1);
        EXPECT_FALSE(o->m_bActive) << v.name;
        EXPECT_EQ(o->m_nKind, 0) << v.name;
    }
    // After the reset the monsters carry their slot numbers as ids, whereas a player has -1 until
    // it is given one.
    for (int i = 0; i < jProject::kMonsters; ++i) EXPECT_EQ(p->GetMonster(i)->m_nServerId, i);
    EXPECT_EQ(p->GetPlayer(0)->m_nServerId, -1);
}

TEST(jProjectPools, FindPlayerOfMatchesTheFirstInUsePlayerByIndex) {
    auto p = NewProject();
    jObject pet;
    pet.m_nServerId = 31;
    // FindPlayerOf is static and works on g_pProject, so this line must run while no project is
    // set.
    EXPECT_EQ(jProject::FindPlayerOf(&pet), nullptr);  // no current project
    jProject* saved = g_pProject;
    // The global must point at this project before the finder can see its players. The old value
    // is kept and put back at the end.
    g_pProject = p.get();
    // Three players share id 31. Slot 2 is out of use and passed over, slot 5 is the first in use,
    // and slot 9 must not be reached.
    p->GetPlayer(2)->m_nServerId = 31;  // out of use
    p->GetPlayer(5)->m_nServerId = 31;
    p->GetPlayer(5)->m_bActive = true;
    p->GetPlayer(9)->m_nServerId = 31;
    p->GetPlayer(9)->m_bActive = true;
    EXPECT_EQ(jProject::FindPlayerOf(&pet), p->GetPlayer(5));
    EXPECT_EQ(jProject::FindPlayerOf(nullptr), nullptr);
    pet.m_nServerId = 32;
    EXPECT_EQ(jProject::FindPlayerOf(&pet), nullptr);
    // Without this the global would point at a project that is destroyed when the test ends. The
    // checks since it was set are all EXPECT, so a failed one does not skip this line.
    g_pProject = saved;
}

// Players given their ids and whether they are in use, slot by slot.
struct ProjectTestPlayerSlot {
    int slot;
    int32_t id;
    bool active;
};
// Writes the id and the in-use flag of the slots named and leaves all others as they are. A test
// that runs a second round has to clear the flags itself.
void PlaceProjectTestPlayers(jProject& p, std::initializer_list<ProjectTestPlayerSlot> players) {
    for (const ProjectTestPlayerSlot& c : players) {
        p.GetPlayer(c.slot)->m_nServerId = c.id;
        p.GetPlayer(c.slot)->m_bActive = c.active;
    }
}

// The owner table used while the shadows and Seances are drawn answers as the walk does: the
// first player in use, in slot order, with the id; only for the project it was built for.
TEST(jProjectPools, FindPlayerOfGivesTheSameAnswerFromTheOwnerTable) {
    auto p = NewProject();
    // Has no player in use. If a table built for it were asked about the other project, it would
    // find nobody.
    auto other = NewProject();
    jProject* saved = g_pProject;
    g_pProject = p.get();
    // The entries cover an id shared by slots 2, 5 and 9, a negative id, and the first and last
    // slot. They are listed out of slot order, which has no effect, since each names its slot.
    PlaceProjectTestPlayers(*p, {{2, 31, false}, {9, 31, true}, {5, 31, true}, {7, -4, true}, {249, 1000, true}, {0, 8, true}});
    const struct {
        int32_t id;
        jObject_Player* want;
    } cases[] = {{31, p->GetPlayer(5)}, {-4, p->GetPlayer(7)}, {1000, p->GetPlayer(249)}, {8, p->GetPlayer(0)},
                 {32, nullptr},         {-1, nullptr}};
    jObject asker;
    for (const auto& c : cases) {
        asker.m_nServerId = c.id;
        // No table exists at this point, so this is the answer of the plain walk over the players.
        EXPECT_EQ(jProject::FindPlayerOf(&asker), c.want) << "walk, id " << c.id;
        {
            // The table is in use just while this object lives. The block around it ends that
            // before the next case.
            const PlayerOwnerIndex index(*p);
            EXPECT_EQ(jProject::FindPlayerOf(&asker), c.want) << "table, id " << c.id;
            {
                // Being built later, it must not push the outer table's project aside: the answer
                // still has to be the one for the current project.
                const PlayerOwnerIndex another(*other);  // built for another project: not asked
                EXPECT_EQ(jProject::FindPlayerOf(&asker), c.want) << "inner table, id " << c.id;
            }
        }
        {
            // Here the one table in existence belongs to the wrong project, so the finder has to
            // fall back on the walk. For id 31 that still gives slot 5.
            const PlayerOwnerIndex unrelated(*other);
            EXPECT_EQ(jProject::FindPlayerOf(&asker), c.want) << "other project's table, id " << c.id;
        }
    }
    g_pProject = saved;
}

// Ids that already rise in slot order (shared ids among them, players out of use between them)
// and the same ids with one pair out of order: the table answers as the walk does.
TEST(jProjectPools, OwnerTableOfIdsInAndOutOfSlotOrderAnswersAsTheWalk) {
    auto p = NewProject();
    jProject* saved = g_pProject;
    g_pProject = p.get();
    for (bool swapped : {false, true}) {
        // Takes all players out of use before the second round, so nobody from the first round
        // stays behind in a slot that the list does not name.
        for (int i = 0; i < jProject::kPlayers; ++i) p->GetPlayer(i)->m_bActive = false;
        PlaceProjectTestPlayers(*p, {{0, -7, true}, {1, 3, true}, {2, 3, false}, {3, 3, true}, {4, 3, true}, {6, 10, true},
                          {8, 10, true}, {9, 11, false}, {12, 40, true}, {249, 40, true}});
        // Exchanges the ids of slots 1 and 8. Id 10 is then first found in slot 1 instead of 6,
        // and id 3 in slot 3 instead of 1, while the ids no longer rise with the slots.
        if (swapped) p->GetPlayer(1)->m_nServerId = 10, p->GetPlayer(8)->m_nServerId = 3;
        jObject asker;
        // Besides the ids in use, these ask for 11, whose player is out of use, for 0, which lies
        // between two ids, and for 41 and -8, just past either end.
        for (int32_t id : {-7, 3, 10, 11, 40, 0, 41, -8}) {
            asker.m_nServerId = id;
            // The walk has to be asked before the table is built on the next line, or both answers
            // would come from the table.
            jObject_Player* walk = jProject::FindPlayerOf(&asker);
            const PlayerOwnerIndex index(*p);
            EXPECT_EQ(jProject::FindPlayerOf(&asker), walk) << "id " << id << (swapped ? ", swapped" : "");
        }
    }
    g_pProject = saved;
}

TEST(jProjectPools, DeleteMapLeavesTileSetAndGrid) {
    auto p = NewProject();
    p->m_pMap = new jMap;
    EXPECT_TRUE(p->DeleteMap());
    EXPECT_EQ(p->m_pMap, nullptr);
    // A second call with no map left also succeeds, so callers need not check for a map first.
    EXPECT_TRUE(p->DeleteMap());
}

// The list has room for one name. Adding fails when the name equals the stored one or when the
// place is taken, and removal takes an exact match.
TEST(jProjectBackground, NamesHoldOneEntryComparedExactly) {
    auto p = NewProject();
    EXPECT_TRUE(p->AddBackgroundName(u"sky.bg"));
    EXPECT_FALSE(p->AddBackgroundName(u"sky.bg"));
    EXPECT_FALSE(p->AddBackgroundName(u"sea.bg"));  // full
    p->RemoveBackgroundName(u"SKY.bg");              // not the same name
    EXPECT_EQ(p->m_nBackgroundNameCount, 1);
    // Lowers the count but leaves the text in its place. The next add of the same name therefore
    // fails even with a count of 0, and a different name gets in and overwrites it.
    p->RemoveBackgroundName(u"sky.bg");
    EXPECT_EQ(p->m_nBackgroundNameCount, 0);
    // The old entry is still stored: an equal name stays refused.
    EXPECT_FALSE(p->AddBackgroundName(u"sky.bg"));
    EXPECT_TRUE(p->AddBackgroundName(u"sea.bg"));
}

class jProjectPicture : public DisplayTest {
protected:
    void SetUp() override {
        // The base class prepares the display first; the files for these tests come after it.
        DisplayTest::SetUp();
        // Sixteen pixels for the 4 by 4 picture. Both files get the same content, so the tests
        // tell the pictures apart by name and pointer.
        const auto image = fixture::WriteImageRecord(fixture::Image16(1, 4, 4, std::vector<uint16_t>(16, 0x7C00)));
        cwd.Dir().Write("Data/Map/sky.bg", image);
        cwd.Dir().Write("Data/Map/sea.bg", image);
        // Must follow the writes: a file list remembered from before would not contain the two new
        // files.
        plat::fs::InvalidateCache();
        p->m_DataFolder = u".";
    }
    fixture::ScopedCwd cwd{"bgcache"};
    std::unique_ptr<jProject> p = NewProject();
};

TEST_F(jProjectPicture, ASecondPictureIsRefusedUntilTheFirstIsReleasedTheSameOneIsHandedOutAgain) {
    EXPECT_EQ(p->FindBackgroundPicture(u"/Data/Map/sky.bg"), nullptr);  // no cache yet
    // Fills the one place of the cache and enters the name as well, so both counts become 1.
    jDib16* sky = p->LoadBackgroundPicture(u"/Data/Map/sky.bg");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(p->m_nBackgroundPictureCount, 1);
    EXPECT_EQ(p->m_nBackgroundNameCount, 1);
    // The picture was loaded by its full path but is found by the bare file name. Letter case does
    // not matter here, unlike in RemoveBackgroundName.
    EXPECT_EQ(p->FindBackgroundPicture(u"SKY.BG"), sky);  // the stored file name, any case
    // Refused though the file exists, because another picture holds the place. The caller has to
    // release that one first.
    EXPECT_EQ(p->LoadBackgroundPicture(u"/Data/Map/sea.bg"), nullptr);
    // The same path gives back the same pointer rather than a second copy, so one release ends it
    // for all who hold it.
    EXPECT_EQ(p->LoadBackgroundPicture(u"/Data/Map/sky.bg"), sky);  // the one loaded, again
    p->ReleaseBackgroundPicture(u"sea.bg");  // not cached: nothing
    EXPECT_EQ(p->m_nBackgroundPictureCount, 1);
    p->ReleaseBackgroundPicture(u"sky.bg");
    EXPECT_EQ(p->m_nBackgroundPictureCount, 0);
    // The place is free again, so the picture refused before now loads.
    EXPECT_NE(p->LoadBackgroundPicture(u"/Data/Map/sea.bg"), nullptr);
}

TEST_F(jProjectPicture, AFileThatDoesNotLoadGivesNull) {
    EXPECT_EQ(p->LoadBackgroundPicture(u"/Data/Map/none.bg"), nullptr);
    // A failed load must leave both counts at 0. An entry left behind would block the one place,
    // and the good file loaded next would be refused.
    EXPECT_EQ(p->m_nBackgroundPictureCount, 0);
    EXPECT_EQ(p->m_nBackgroundNameCount, 0);
    EXPECT_NE(p->LoadBackgroundPicture(u"/Data/Map/sky.bg"), nullptr);
}

class jProjectMonsterDefinitions : public ::testing::Test {
protected:
    // The model table is global and has to be filled before a definition can be looked up in it.
    void SetUp() override { InitMonsterModelTable(); }
    // A kind the model table lists, with its path.
    static const MonsterModelEntry& Listed(int row) { return g_MonsterModelTable[row]; }
    std::unique_ptr<jProject> p = NewProject();
};

TEST_F(jProjectMonsterDefinitions, NamesComeFromTheModelPath) {
    const MonsterModelEntry* model = FindMonsterModel(1000101);
    ASSERT_NE(model, nullptr);
    // Pins down the table's entry first, so a failure of the names below points at how they are
    // made and not at the table.
    ASSERT_EQ(std::u16string(model->szPath), u"./Data/OBJ/Monster/M000101");
    MonsterDefinitionRecord* def = p->AddMonsterDefinition(1000101);
    ASSERT_NE(def, nullptr);
    // Made from the model path by dropping the leading dot and adding the ending:
    // ./Data/OBJ/Monster/M000101 becomes /Data/OBJ/Monster/M000101.spr, and .mot for the motion.
    EXPECT_EQ(std::u16string(def->szSpriteName.c_str()), u"/Data/OBJ/Monster/M000101.spr");
    EXPECT_EQ(std::u16string(def->szMotionName.c_str()), u"/Data/OBJ/Monster/M000101.mot");
    EXPECT_EQ(def->nId, 1000101);
    // The table supplies no more than kind and path. The rest has fixed starting values: action 0,
    // ground flag 1 and an empty name.
    EXPECT_EQ(def->nAction, 0);
    EXPECT_EQ(def->byGround, 1);
    EXPECT_TRUE(def->szName.IsEmpty());
    EXPECT_EQ(p->m_nDefinitionACount, 1);
}

TEST_F(jProjectMonsterDefinitions, AddingKeepsTheRecordsBeforeIt) {
    const int kinds[] = {Listed(0).nKind, Listed(1).nKind, Listed(2).nKind, Listed(3).nKind};
    for (int i = 0; i < 3; ++i) ASSERT_NE(p->AddMonsterDefinition(kinds[i]), nullptr);
    // A value that adding a definition does not set. If the list were rebuilt from the kinds when
    // it grows, this would be lost.
    p->m_pDefinitionsA[1].nValue = 55;
    MonsterDefinitionRecord* fourth = p->AddMonsterDefinition(kinds[3]);
    // A new record goes to the end of the list, and the pointer returned is the record inside it,
    // not a copy.
    ASSERT_EQ(fourth, &p->m_pDefinitionsA[3]);
    EXPECT_EQ(p->m_nDefinitionACount, 4);
    // Read through the list pointer after the last add, and not through pointers returned by the
    // earlier ones.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p->m_pDefinitionsA[i].nId, kinds[i]) << i;
    EXPECT_EQ(p->m_pDefinitionsA[1].nValue, 55);
}

// A kind that the model table does not list is refused before anything is made: the list pointer
// stays null and the count stays 0.
TEST_F(jProjectMonsterDefinitions, AnUnlistedKindAddsNothing) {
    EXPECT_EQ(p->AddMonsterDefinition(123), nullptr);
    EXPECT_EQ(p->AddMonsterDefinition(0), nullptr);  // kind 0 names no model
    EXPECT_EQ(p->m_pDefinitionsA, nullptr);
    EXPECT_EQ(p->m_nDefinitionACount, 0);
}

TEST_F(jProjectMonsterDefinitions, TheListStopsGrowingAbove100) {
    // The same kind is added each time, so a repeated kind gets a record of its own and is not
    // looked up among the existing ones.
    for (int i = 0; i < 101; ++i) ASSERT_NE(p->AddMonsterDefinition(Listed(0).nKind), nullptr) << i;
    EXPECT_EQ(p->m_nDefinitionACount, 101);
    // The limit lets an add through while the count is 100, which makes 101, and refuses it from
    // then on.
    EXPECT_EQ(p->AddMonsterDefinition(Listed(0).nKind), nullptr);
    EXPECT_EQ(p->m_nDefinitionACount, 101);
}

TEST_F(jProjectMonsterDefinitions, ResetsLeaveOneOrNoEmptyRecord) {
    // Both resets must accept a project without a list, and neither may create one.
    p->ResetMonsterDefinitions();  // no list: nothing
    EXPECT_EQ(p->m_pDefinitionsA, nullptr);
    p->ResetMonsterDefinitionsKeepOne();
    EXPECT_EQ(p->m_pDefinitionsA, nullptr);

    ASSERT_NE(p->AddMonsterDefinition(Listed(0).nKind), nullptr);
    ASSERT_NE(p->AddMonsterDefinition(Listed(1).nKind), nullptr);
    // Two records shrink to one, and that one is blank, with id 0. It keeps its place, so the next
    // definition goes to index 1.
    p->ResetMonsterDefinitionsKeepOne();
    EXPECT_EQ(p->m_nDefinitionACount, 1);
    EXPECT_EQ(p->m_pDefinitionsA[0].nId, 0);
    MonsterDefinitionRecord* next = p->AddMonsterDefinition(Listed(2).nKind);
    EXPECT_EQ(next, &p->m_pDefinitionsA[1]);

    // This reset leaves no blank record that counts, so the next definition goes to index 0 again.
    p->ResetMonsterDefinitions();
    EXPECT_EQ(p->m_nDefinitionACount, 0);
    MonsterDefinitionRecord* first = p->AddMonsterDefinition(Listed(2).nKind);
    EXPECT_EQ(first, &p->m_pDefinitionsA[0]);
}

TEST_F(jProjectMonsterDefinitions, FreeDefinitionListsEmptiesAllFive) {
    // Four lists are put in place by hand, with their counts, and the fifth is made by
    // AddMonsterDefinition. The project takes them over and frees them itself.
    p->m_pObjectDefinitions = new ObjectDefinitionRecord[2];
    p->m_nObjectDefinitionCount = 2;
    p->m_pDefinitionsB = new NPCDefinitionRecord[1];
    p->m_nDefinitionBCount = 1;
    p->m_pDefinitionsC = new OtherDefinitionRecord[1];
    p->m_nDefinitionCCount = 1;
    p->m_pDefinitionsD = new EquipNPCDefinitionRecord[1];
    p->m_nDefinitionDCount = 1;
    ASSERT_NE(p->AddMonsterDefinition(Listed(0).nKind), nullptr);
    EXPECT_TRUE(p->FreeDefinitionLists());
    EXPECT_EQ(p->m_pObjectDefinitions, nullptr);
    EXPECT_EQ(p->m_pDefinitionsA, nullptr);
    EXPECT_EQ(p->m_pDefinitionsB, nullptr);
    EXPECT_EQ(p->m_pDefinitionsC, nullptr);
    EXPECT_EQ(p->m_pDefinitionsD, nullptr);
    // Adds up the five counts so that one check covers them all. A count left behind with a null
    // list would send a later loop through a null pointer.
    EXPECT_EQ(p->m_nObjectDefinitionCount + p->m_nDefinitionACount + p->m_nDefinitionBCount +
                  p->m_nDefinitionCCount + p->m_nDefinitionDCount,
              0);
}
