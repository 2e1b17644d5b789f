// The companions the stage creates (Seance, pet, doll) and messages 263 and 445, which give a
// player's pet or doll a new second value or bring it back from the owner's record.
#include <string>

#include "EffectPacks.h"
#include "StageFixture.h"
#include "core/ModelPathTables.h"
#include "media/PackLookup.h"
#include "net/PacketRecords.h"
#include "objects/SeanceFixture.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "platform/FileSystem.h"
#include "support/MotionWriter.h"
#include "support/PetDollRecordWriter.h"
#include "support/PetRecords.h"
#include "support/ScopedCwd.h"

namespace {

constexpr int32_t kPet = 9210011;   // models pet_001_1 and, from level 6, pet_001_2
constexpr int32_t kDoll = 9231011;  // model jdoll_011_1
// Server ids of the remote and the local player. The messages address a player by such an id, and
// the tests use 999 as one that neither has.
constexpr int kOther = 41, kMine = 77;

// Each test gets a remote player from the project's pool and a local player owned by the fixture,
// both active and shown, with the model tables, sprite files and item rows that creating a
// companion needs. The helpers create companions with arguments that are accepted, so a test
// varies just the argument or the map it is about.
class CompanionObjects : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        BuildSeanceModelTable();
        BuildPetModelTable();
        BuildDollModelTable();
        // Model files are looked up from the current directory, which cwd has set up for this
        // fixture, so the relative names written below are the ones found.
        project->m_DataFolder = u".";
        for (const char* name : {"Data/OBJ/PET/pet_001_1", "Data/OBJ/PET/pet_001_2", "Data/OBJ/PET/jdoll_011_1",
                                 "Data/OBJ/Seance/mg_001", "Data/OBJ/Seance/mg_002"}) {
            cwd.Dir().Write(std::string(name) + ".spr", fixture::SimpleSprite(1));
            cwd.Dir().Write(std::string(name) + ".mot", fixture::SimpleMotion({fixture::Frame(2, 0)}));
        }
        // This has to follow the writes: a lookup remembered from before them would still miss the
        // new files.
        plat::fs::InvalidateCache();
        // Rows exist for these two items only, so the neighbouring id 9210012 can later stand for
        // an item without a record.
        ASSERT_TRUE(fixture::LoadPetRows({fixture::PetRow{kPet}, fixture::PetRow{kDoll}}));
        packs.AddEffectRanges();
        g_nMyPlayerIndex = kMine;
        // Theme 1, stage 1 is an ordinary map where both companions may be made. Tests of the map
        // rule overwrite the two globals.
        g_nTheme = 1;
        g_nStage = 1;
        me = std::make_unique<jObject_MyPlayer>();
        me->m_bActive = me->m_bShow = true;
        me->m_nServerId = kMine;
        // The stage only borrows this pointer. TearDown clears it while the player still exists,
        // because me is destroyed with the fixture, after TearDown has run.
        stage->m_pMyPlayer = me.get();
        other = project->GetFreePlayer();
        ASSERT_NE(other, nullptr);
        other->m_bActive = other->m_bShow = true;
        other->m_nServerId = kOther;
    }
    void TearDown() override {
        // The pet rows and the Seance cards live outside the fixture, so they are emptied here to
        // keep one test's entries from reaching the next.
        fixture::LoadPetRows({});
        seancefix::LoadCards({});
        stage->m_pMyPlayer = nullptr;
        StageTest::TearDown();
    }
    // After the level come the first, second and third values, the accessory id (0 for none), the
    // value kept at index 4 and the option. With the defaults that makes values 1, 2 and 3, no
    // accessory, 5 and option 1.
    jObject_PET* Pet(jObject* owner, bool mine, int value2 = 2, int level = 1) {
        return stage->CreatePet(kPet, u"Biscuit", level, 1, value2, 3, 0, 5, 1, owner, mine);
    }
    jObject_PET* Doll(jObject* owner, bool mine, int value2 = 2) {
        return stage->CreateDoll(kDoll, u"Poppet", 1, 1, value2, 3, owner, mine);
    }
    // Builds the stored form from which a message can bring a companion back. The first value is 1
    // because creation refuses 0 there. The name copy takes at most 19 characters and writes no
    // terminator of its own.
    static MyStage::CompanionRecord Record(int32_t item, const char16_t* name, int32_t value2) {
        MyStage::CompanionRecord r;
        r.nItem = item;
        std::u16string(name).copy(r.szName, 19);
        r.nLevel = 1;
        r.anValue[0] = 1;
        r.anValue[1] = value2;
        return r;
    }
    // Sends the value through the packet reader before applying it, so the byte layout is
    // exercised as well. A failed ASSERT_TRUE leaves only this helper, not the test that called
    // it.
    void PetValue(int32_t id, int32_t value) {
        PKT_PET_263 r;
        const std::vector<uint8_t> bytes = fixture::PetValuePacket(id, value);
        ASSERT_TRUE(r.Read(bytes.data(), bytes.size()));
        stage->ApplyPetValue(r);
    }
    void DollValue(int32_t id, int32_t value) {
        PKT_SC_445 r;
        const std::vector<uint8_t> bytes = fixture::DollValuePacket(id, value);
        ASSERT_TRUE(r.Read(bytes.data(), bytes.size()));
        stage->ApplyDollValue(r);
    }
    // Counts the pet pool alone. Dolls live in m_Kind3Pets and do not show up here.
    int ActivePets() {
        int n = 0;
        for (jObject_PET& p : project->m_Pets) n += p.m_bActive ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order, so the directory, declared first, outlasts the packs
    // and the local player.
    fixture::ScopedCwd cwd{"companions"};
    packfix::ScopedPacks packs;
    std::unique_ptr<jObject_MyPlayer> me;
    jObject_Player* other = nullptr;
};

// The effect depends on the kind as well as the grade: grade 2 gives 142 for 6830001 but 140 for
// 6830002. For 6830001 the grades 1, 2, 3 and 4 give 140, 142, 143 and 141, which is no running
// order. With grade 0 or 5 the aura object is still there, but its kind is 0.
TEST_F(CompanionObjects, TheSeanceEffectFollowsItsGradeByte) {
    const struct {
        int32_t kind;
        uint8_t grade;
        int effect;
    } cases[] = {{6830002, 2, 140}, {6830001, 2, 142}, {6830001, 1, 140}, {6830001, 3, 143},
                 {6830001, 4, 141}, {6830001, 0, 0},   {6830001, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " grade " << int(c.grade));
        seancefix::LoadCards({{c.kind, c.grade}});
        jObject_Seance* s = stage->CreateSeance(c.kind, 0, me.get(), true);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->m_pAura, nullptr);
        EXPECT_EQ(s->m_pAura->m_nKind, c.effect);
    }
    EXPECT_EQ(stage->CreateSeance(6830003, 0, me.get(), true), nullptr) << "no model";
}

// Under theme 105 the refused stages run from 11 to 20 inclusive. The cases take both ends and the
// neighbours 10 and 21, where a pet is made.
TEST_F(CompanionObjects, NoPetOnTheLeagueArenas) {
    const struct {
        int theme, stage_;
        bool made;
    } cases[] = {{105, 15, false}, {105, 11, false}, {105, 20, false}, {105, 21, true}, {105, 10, true}, {1, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << ", " << c.stage_);
        g_nTheme = c.theme;
        g_nStage = c.stage_;
        jObject_PET* pet = Pet(other, false);
        EXPECT_EQ(pet != nullptr, c.made);
        // Clears the pet so the next case does not start with one this owner already has.
        if (pet) pet->Reset();
    }
}

TEST_F(CompanionObjects, APetTakesItsOwnerNameLevelAndValues) {
    // The numbers all differ, so two arguments stored in each other's place would fail a check.
    jObject_PET* pet = stage->CreatePet(kPet, u"Biscuit", 7, 11, 12, 13, 0, 15, 1, other, false);
    ASSERT_NE(pet, nullptr);
    EXPECT_NE(pet, project->m_Pets.Get(0)) << "slot 0 is the local pet's";
    EXPECT_EQ(pet->m_pOwner, other);
    EXPECT_EQ(pet->m_nServerId, kOther);
    EXPECT_EQ(pet->m_nKind, kPet);
    EXPECT_EQ(pet->GetLevel(), 7);
    EXPECT_EQ(std::u16string(pet->m_szName.c_str()), u"Biscuit");
    EXPECT_EQ(pet->m_nFadeMode, 1) << "it fades in";
    const MyStage::CompanionValues* v = stage->PetValues(pet);
    ASSERT_NE(v, nullptr);
    // Values are stored from index 0, so the second one, 12, is at index 1 and the 15 at index 4.
    // The 0 passed between 13 and 15 is the accessory id.
    EXPECT_EQ(v->anValue[1], 12);
    EXPECT_EQ(v->anValue[4], 15);
    EXPECT_EQ(v->nOption, 1);
    // A second pet for the same owner replaces the first.
    jObject_PET* again = Pet(other, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ActivePets(), 1);
    // The local pet lives in slot 0.
    EXPECT_EQ(Pet(me.get(), true), project->m_Pets.Get(0));
}

TEST_F(CompanionObjects, TheAccessoryComesInTheCutOfThePetsSize) {
    // Pet 9210011 is of kind number 1; the small cut has variant 1, the large one 2.
    std::vector<fixture::PackEntryRecord> sprites, motions;
    // Both cuts answer the same accessory id and differ in variant and colour, so the lookup has
    // to use the variant to find the right sprite.
    for (int16_t variant : {1, 2}) {
        sprites.push_back({1, variant, {9220011}, fixture::SimpleSprite(1, static_cast<uint16_t>(0x8000 | variant))});
        motions.push_back({1, variant, {9220011}, fixture::SimpleMotion({fixture::Frame(2, 0)})});
    }
    packfix::ReadInto(*g_pSpritePackList, 75, sprites, motions);
    const struct {
        int32_t accessory;
        int level, variant;
    } cases[] = {{9220011, 1, 1}, {9220011, 5, 1}, {9220011, 6, 2}, {9220011, 10, 2},
                 {9229999, 1, 0}, {9230020, 1, 0}, {0, 1, 0}};
    // Levels 1 to 5 take variant 1 and levels 6 to 10 variant 2: accessory 9220011 at level 6 must
    // give the sprite of variant 2. An id without an entry leaves the overlay empty, yet the pet
    // still stores that id.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.accessory << " level " << c.level);
        jObject_PET* pet = stage->CreatePet(kPet, u"Biscuit", c.level, 1, 2, 0, c.accessory, 0, 0, other, false);
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->m_Overlay.m_pSprite, c.variant ? GetPetDecoSprite(c.accessory, 1, c.variant) : nullptr);
        // Without this check the comparison above would also pass if the lookup and the overlay
        // were both null.
        if (c.variant) { EXPECT_NE(pet->m_Overlay.m_pSprite, nullptr); }
        EXPECT_EQ(pet->m_nAccessoryId, c.accessory);
    }
}

// Each call spoils one argument of an otherwise accepted set, so the refusal can be put down to
// that argument. The second value has to be above 0 here, whereas a pet already on screen accepts
// a 0 by message.
TEST_F(CompanionObjects, APetIsRefusedWithoutItsRequirements) {
    EXPECT_EQ(stage->CreatePet(0, u"n", 1, 1, 2, 0, 0, 0, 0, other, false), nullptr) << "no item";
    EXPECT_EQ(stage->CreatePet(kPet, u"n", 1, 0, 2, 0, 0, 0, 0, other, false), nullptr) << "value 1";
    EXPECT_EQ(stage->CreatePet(kPet, u"n", 1, 1, 0, 0, 0, 0, 0, other, false), nullptr) << "value 2";
    EXPECT_EQ(stage->CreatePet(kPet, u"n", 1, 1, -4, 0, 0, 0, 0, other, false), nullptr) << "value 2";
    EXPECT_EQ(stage->CreatePet(kPet, nullptr, 1, 1, 2, 0, 0, 0, 0, other, false), nullptr) << "no name";
    EXPECT_EQ(stage->CreatePet(kPet, u"n", 1, 1, 2, 0, 0, 0, 0, nullptr, false), nullptr) << "no owner";
    EXPECT_EQ(stage->CreatePet(9210012, u"n", 1, 1, 2, 0, 0, 0, 0, other, false), nullptr) << "no record";
    EXPECT_EQ(stage->CreatePet(kPet, u"n", 11, 1, 2, 0, 0, 0, 0, other, false), nullptr) << "level past 10";
    // A refused call must not leave a slot of the pool switched on.
    EXPECT_EQ(ActivePets(), 0);
    project->m_pMap = nullptr;
    EXPECT_EQ(Pet(other, false), nullptr) << "no map";
    project->m_pMap = &map;
}

// The doll rule adds theme 100, stage 10 to the league arenas. Stage 11 of the same theme is open
// again.
TEST_F(CompanionObjects, NoDollOnTheEventRoomOrTheLeagueArenas) {
    const struct {
        int theme, stage_;
        bool made;
    } cases[] = {{100, 10, false}, {105, 15, false}, {100, 11, true}, {105, 21, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theme << ", " << c.stage_);
        g_nTheme = c.theme;
        g_nStage = c.stage_;
        jObject_PET* doll = Doll(other, false);
        EXPECT_EQ(doll != nullptr, c.made);
        if (doll) {
            EXPECT_NE(stage->DollValues(doll), nullptr) << "a doll lives in the doll pool";
            doll->Reset();
        }
    }
    // The last case left the map at theme 105, stage 21, where dolls are allowed, so these two
    // refusals come from the arguments.
    EXPECT_EQ(Doll(other, false, 0), nullptr) << "value 2 of 0";
    EXPECT_EQ(stage->CreateDoll(kDoll, nullptr, 1, 1, 2, 3, other, false), nullptr) << "no name";
}

TEST_F(CompanionObjects, APresentPetOnlyTakesTheValue) {
    jObject_PET* pet = Pet(other, false);
    ASSERT_NE(pet, nullptr);
    *stage->PlayerPetRecord(other) = Record(kPet, u"Biscuit", 2);
    // The same 0 that stops a pet from being created is simply stored in one that exists.
    PetValue(kOther, 0);
    EXPECT_TRUE(pet->m_bActive) << "a value of 0 leaves the pet on screen";
    EXPECT_EQ(stage->PetValues(pet)->anValue[1], 0);
    EXPECT_EQ(stage->PlayerPetRecord(other)->anValue[1], 2) << "the record is not touched";
}

TEST_F(CompanionObjects, ADisappearingPetComesBackFromTheRecord) {
    jObject_PET* pet = Pet(other, false);
    ASSERT_NE(pet, nullptr);
    // Fade mode 2 is a pet on its way out, which the message treats as gone: it writes the value
    // to the owner's record and makes a new pet from that record.
    pet->m_nFadeMode = 2;
    *stage->PlayerPetRecord(other) = Record(kPet, u"Biscuit", 2);
    PetValue(kOther, 9);
    EXPECT_EQ(stage->PlayerPetRecord(other)->anValue[1], 9);
    ASSERT_EQ(ActivePets(), 1) << "the fading pet is switched off, a new one made";
    jObject_PET* back = nullptr;
    // A remote player's pet may sit in any slot but 0, so it is searched for. The count checked
    // above ensures that back is set.
    for (jObject_PET& p : project->m_Pets)
        if (p.m_bActive) back = &p;
    EXPECT_EQ(back->m_pOwner, other);
    EXPECT_EQ(back->m_nFadeMode, 1);
    EXPECT_EQ(stage->PetValues(back)->anValue[1], 9);

    // A zero value cannot bring it back: the pet stays gone.
    back->m_nFadeMode = 2;
    // The fading pet is switched off first, and then creation refuses the second value 0, so
    // nothing takes its place.
    PetValue(kOther, 0);
    EXPECT_EQ(ActivePets(), 0);
}

TEST_F(CompanionObjects, TheLocalPetComesBackFromTheLocalRecord) {
    stage->m_MyPetRecord = Record(kPet, u"Mine", 2);
    PetValue(kMine, 6);
    jObject_PET* mine = project->m_Pets.Get(0);
    EXPECT_TRUE(mine->m_bActive);
    EXPECT_EQ(mine->m_pOwner, me.get());
    EXPECT_EQ(stage->m_MyPetRecord.anValue[1], 6);
    EXPECT_EQ(stage->PetValues(mine)->anValue[1], 6);
    // The local record follows the message even while the pet is on screen: both go from 6 to 0.
    // For a remote player with a present pet the record keeps its old value.
    PetValue(kMine, 0);
    EXPECT_TRUE(mine->m_bActive);
    EXPECT_EQ(stage->PetValues(mine)->anValue[1], 0);
    EXPECT_EQ(stage->m_MyPetRecord.anValue[1], 0);
}

TEST_F(CompanionObjects, AValueForNoKnownPlayerChangesNothing) {
    *stage->PlayerPetRecord(other) = Record(kPet, u"Biscuit", 2);
    PetValue(999, 5);
    DollValue(999, 5);
    EXPECT_EQ(ActivePets(), 0);
    EXPECT_EQ(stage->PlayerPetRecord(other)->anValue[1], 2);
    // Without a map a message for a known player is dropped before its record is written, so the
    // value stays 2 instead of becoming 5.
    project->m_pMap = nullptr;
    PetValue(kOther, 5);
    project->m_pMap = &map;
    EXPECT_EQ(stage->PlayerPetRecord(other)->anValue[1], 2);
}

TEST_F(CompanionObjects, DollValuesLikePetValuesButNeverOnTheLeagueArenas) {
    *stage->PlayerDollRecord(other) = Record(kDoll, u"Poppet", 2);
    DollValue(kOther, 4);
    // Slot 0 belongs to the local player's doll, so the first remote doll lands in slot 1.
    jObject_PET* doll = project->m_Kind3Pets.Get(1);
    ASSERT_TRUE(doll->m_bActive) << "no doll yet: one is made from the record";
    EXPECT_EQ(doll->m_pOwner, other);
    EXPECT_EQ(stage->DollValues(doll)->anValue[1], 4);
    DollValue(kOther, 0);
    EXPECT_TRUE(doll->m_bActive);
    EXPECT_EQ(stage->DollValues(doll)->anValue[1], 0);

    g_nTheme = 105;
    g_nStage = 15;
    // On an ordinary map a fading doll would be replaced on the next message. Here the mode must
    // still be 2 afterwards, which shows that the message did nothing.
    doll->m_nFadeMode = 2;
    stage->m_MyDollRecord = Record(kDoll, u"Mine", 2);
    DollValue(kOther, 8);
    DollValue(kMine, 8);
    // The 4 was stored when the first message made the doll from the record. The 0 sent afterwards
    // reached only the doll on screen.
    EXPECT_EQ(stage->PlayerDollRecord(other)->anValue[1], 4) << "not even the stored value changes";
    EXPECT_EQ(stage->m_MyDollRecord.anValue[1], 2);
    EXPECT_EQ(doll->m_nFadeMode, 2);
    EXPECT_FALSE(project->m_Kind3Pets.Get(0)->m_bActive);

    // The same local message works once the map is an ordinary one, so the arena alone held it
    // back.
    g_nTheme = 1;
    g_nStage = 1;
    DollValue(kMine, 8);
    EXPECT_TRUE(project->m_Kind3Pets.Get(0)->m_bActive);
    EXPECT_EQ(stage->m_MyDollRecord.anValue[1], 8);
}

}  // namespace
