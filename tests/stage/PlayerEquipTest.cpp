// The equipment change: the local player's fused-pet hat and fusion sound, the worn items and
// body of another player in every slot with its id, and the companion flag that decides
// whether the pet and doll records change.
#include "PlayerRecordsFixture.h"

#include <string>

#include "core/ModelPathTables.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "objects/SeanceFixture.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Seance.h"
#include "platform/Audio.h"
#include "platform/FileSystem.h"
#include "stage/PlayerRecordCompanions.h"
#include "support/MotionWriter.h"
#include "support/PetRecords.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

using recordsfix::PlayerRecords;

namespace {

// Change() puts kOwnHat into the records, so a worn kFusedHat can only come from the stage
// replacing it. kFusedPet and kPet below are the same item.
constexpr int32_t kFusedPet = 9210011, kFusedHat = 8610682, kOwnHat = 8610001;
// Companions that can be made once their models and records are in: the pet (kFusedPet too)
// of model pet_001_1, the doll of model jdoll_011_1, the Seance of model mg_001.
constexpr int32_t kPet = 9210011, kDoll = 9231011, kSeance = 6830001;

// Runs equipment changes against a real stage with a local player of id 7. A test builds a record
// with Change(), turns it into a packet with Equip() and hands it to ApplyPlayerEquip, then reads
// the player's worn items, the companions and the packet itself, which the stage may rewrite.
// Sound and model files are written into the scratch working directory.
class PlayerEquip : public PlayerRecords {
protected:
    void SetUp() override {
        PlayerRecords::SetUp();
        // The backend is chosen before CMSound is created and initialised, and TearDown goes back
        // to Auto only after the sound object is gone.
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        // The bytes stay in a member because SoundLoaded() compares the loaded slot with them.
        wav = fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, 400, 1200));
        cwd.Dir().Write("sound/Pet_Fusion/PetCombine02.wav", wav);
        sound = std::make_unique<CMSound>();
        // A failed ASSERT ends SetUp here and skips the test body, but TearDown still runs. That
        // is why TearDown checks sound for null.
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
        // The index is set before the record with id 7 is applied, so that the record is taken for
        // the local player's. The ASSERT on m_pMyPlayer below checks that it was.
        g_nMyPlayerIndex = 7;
        fixture::PlayerInfoWriter mine;
        mine.Id(7).Name("Mine").Pos(500, 500).Gender(1).Body(recordsfix::kBody);
        PKT_PLAYER_INFO r = Info(mine);
        stage->ApplyPlayerInfo(r);
        ASSERT_NE(stage->m_pMyPlayer, nullptr);
    }
    // Undoes the global state in order: the pet rows and Seance cards are emptied, slot 536 is
    // freed while its CMSound still exists, and g_pMSound is cleared before the object it points
    // to is destroyed. The base fixture comes last.
    void TearDown() override {
        fixture::LoadPetRows({});
        seancefix::LoadCards({});
        if (sound) sound->FreeSlot(536);
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        PlayerRecords::TearDown();
    }
    // Takes the file's bytes in slot 536 as the sign that the fusion sound was asked for. Data
    // left from an earlier load would also give true, so a caller has to free the slot first.
    bool SoundLoaded() const {
        return sound->m_apSoundData[536] && std::memcmp(sound->m_apSoundData[536], wav.data(), wav.size()) == 0;
    }
    // The models, pet records and Seance card the companions are made of.
    void CompanionModels() {
        BuildSeanceModelTable();
        BuildPetModelTable();
        BuildDollModelTable();
        // The data folder is the current directory, which is where the loop below writes the model
        // files.
        project->m_DataFolder = u".";
        for (const char* name : {"Data/OBJ/PET/pet_001_1", "Data/OBJ/PET/jdoll_011_1", "Data/OBJ/Seance/mg_001"}) {
            cwd.Dir().Write(std::string(name) + ".spr", fixture::SimpleSprite(1));
            cwd.Dir().Write(std::string(name) + ".mot", fixture::SimpleMotion({fixture::Frame(2, 0)}));
        }
        // The files were written after the stage was set up, so cached lookups are dropped before
        // a model is loaded.
        plat::fs::InvalidateCache();
        ASSERT_TRUE(fixture::LoadPetRows({fixture::PetRow{kPet}, fixture::PetRow{kDoll}}));
        seancefix::LoadCards({{kSeance}});
    }
    // Brings a remote player into sight by way of an info record. The result is null when no such
    // player is found, so callers assert it.
    jObject_Player* OtherInSight(int32_t id) {
        PKT_PLAYER_INFO a = Info(Other(id));
        stage->ApplyPlayerInfo(a);
        return stage->FindPlayerInSight(id);
    }
    // Pets and dolls share the class jObject_PET and differ only in the lookup used. The cast
    // gives null when nothing is found, so a test must check the pointer before reading it.
    static jObject_PET* PetOf(int32_t id) { return dynamic_cast<jObject_PET*>(record_companions::FindPetOf(id)); }
    static jObject_PET* DollOf(int32_t id) { return dynamic_cast<jObject_PET*>(record_companions::FindDollOf(id)); }
    static jObject_Seance* SeanceOf(int32_t id) {
        return dynamic_cast<jObject_Seance*>(record_companions::FindSeanceOf(id));
    }
    // The common base of the changes: a hat, a hair and the body are given, and the other worn
    // items keep the defaults of WornSet. Tests add the pet, doll, Seance and flags they need.
    static fixture::PlayerEquipWriter Change(int32_t id) {
        fixture::PlayerEquipWriter w;
        fixture::WornSet worn;
        worn.hat = kOwnHat;
        worn.hair = 9010001;
        w.Id(id).Worn(worn).Body(recordsfix::kBody);
        return w;
    }

    // Constructed with the fixture, so the scratch directory is already current when SetUp writes
    // the first file.
    fixture::ScopedCwd cwd{"playerequip"};
    std::vector<uint8_t> wav;
    std::unique_ptr<CMSound> sound;
};

}  // namespace

TEST_F(PlayerEquip, TheLocalFusedPetsHatOnlyWhileTheCashShopIsClosed) {
    struct Case {
        uint8_t cashShop;
        int32_t fusionItem;
        int32_t hat;
    };
    // The first two cases are the two ends of the fusion items that bring the hat, 7810511 and
    // 7810525; the last two lie one step outside, at 7810510 and 7810526. The middle case repeats
    // the first with the shop open and keeps the player's own hat.
    const Case cases[] = {{0, 7810511, kFusedHat}, {0, 7810525, kFusedHat}, {1, 7810511, kOwnHat},
                          {0, 7810510, kOwnHat},   {0, 7810526, kOwnHat}};
    for (const Case& c : cases) {
        g_bMyPetFused = 1;
        g_nMyFusionItem = c.fusionItem;
        stage->m_bCashShopOpen = c.cashShop;
        fixture::PlayerEquipWriter w = Change(7);
        w.Pet(kFusedPet, "Pip", 1, {1, 1, 0, 0, 0});
        // The packet needs a name because it is read again after the call. In the first case
        // offset 28 goes in as 8610001 and comes out as 8610682.
        PKT_PLAYER_EQUIP r = Equip(w);
        stage->ApplyPlayerEquip(r);
        EXPECT_EQ(stage->m_pMyPlayer->m_anWorn[PlayerRecordFields::kWornHat], c.hat)
            << int(c.cashShop) << " " << c.fusionItem;
        // The record itself carries the hat that was worn.
        EXPECT_EQ(r.Get<int32_t>(28), c.hat);
    }
}

TEST_F(PlayerEquip, TheFusionSoundPlaysOnlyForAPetNotFusedWithTheGateValue0) {
    struct Case {
        uint8_t fused;
        int32_t gate;
        bool sound;
    };
    // Both values must be 0 for the sound. The case with 2 shows that other nonzero fused values
    // silence it as well, not just 1.
    const Case cases[] = {{0, 0, true}, {1, 0, false}, {0, 3, false}, {2, 0, false}};
    for (const Case& c : cases) {
        // The first case loads the slot. Without freeing it here, the silent cases after it would
        // still find the sound loaded.
        sound->FreeSlot(536);
        g_bMyPetFused = c.fused;
        g_MyInfoState.m_nPetCombineGate = c.gate;
        PKT_PLAYER_EQUIP r = Equip(Change(7));
        stage->ApplyPlayerEquip(r);
        EXPECT_EQ(SoundLoaded(), c.sound) << int(c.fused) << " " << c.gate;
    }
}

TEST_F(PlayerEquip, AnotherPlayersChangeReachesEverySlotWithItsId) {
    PKT_PLAYER_INFO a = Info(Other(30, 100));
    stage->ApplyPlayerInfo(a);
    // A second slot with the same id that is not in use takes the change too.
    jObject_Player* first = stage->FindPlayerInSight(30);
    ASSERT_NE(first, nullptr);
    jObject_Player* second = nullptr;
    // Takes the first pool entry not in use, which cannot be the one already found in sight.
    for (jObject_Player& p : project->m_Players)
        if (!p.m_bActive) {
            second = &p;
            break;
        }
    ASSERT_NE(second, nullptr);
    second->m_nServerId = 30;
    fixture::PlayerEquipWriter w = Change(30);
    // Put() overwrites one byte of the finished record. The hat 8610001 is still in the record,
    // yet 0 ends up worn, while hair and body pass through unchanged.
    w.Put<uint8_t>(155, 0);  // hat hidden
    PKT_PLAYER_EQUIP r = Equip(w);
    stage->ApplyPlayerEquip(r);
    for (jObject_Player* p : {first, second}) {
        EXPECT_EQ(p->m_anWorn[PlayerRecordFields::kWornHat], 0);
        EXPECT_EQ(p->m_anWorn[PlayerRecordFields::kWornHair], 9010001);
        EXPECT_EQ(p->m_anWorn[PlayerRecordFields::kWornBody], recordsfix::kBody);
    }
    // The hidden hat is cleared in the packet too, not just on the players.
    EXPECT_EQ(r.Get<int32_t>(28), 0);
    // Takes the borrowed id back, so that the unused slot no longer answers to 30.
    second->m_nServerId = -1;
}

TEST_F(PlayerEquip, TheCompanionFlagDecidesWhetherThePetAndDollRecordsChange) {
    fixture::PlayerInfoWriter info = Other(31);
    info.Pet(9210051, "Old", 1, {1, 1, 0, 0, 0});
    PKT_PLAYER_INFO a = Info(info);
    stage->ApplyPlayerInfo(a);
    jObject_Player* p = stage->FindPlayerInSight(31);
    ASSERT_NE(p, nullptr);
    struct Case {
        uint8_t companions, keep;
        const char16_t* petName;
        int32_t dollItem;
    };
    // No pet or doll can be made here: with the flag set the records take the change's.
    const Case cases[] = {{0, 0, u"Old", 0}, {1, 1, u"Old", 0}, {1, 0, u"New", 9232113}};
    // The cases build on one another, as the player is not made again between them. The two that
    // must leave "Old" and doll 0 alone come first, and the one that overwrites both records has
    // to be last.
    for (const Case& c : cases) {
        fixture::PlayerEquipWriter w = Change(31);
        // The new pet and doll are in the record in all three cases, so the two flags alone make
        // the difference. Keep 1 holds the old records even with the companion flag at 1.
        w.Companion(c.companions).Keep(c.keep).Pet(9210061, "New", 2, {2, 2, 0, 0, 0}).Doll(9232113, "Doll", 1, {1, 1, 0});
        PKT_PLAYER_EQUIP r = Equip(w);
        stage->ApplyPlayerEquip(r);
        EXPECT_EQ(std::u16string(p->m_PetRecord.szName), c.petName) << int(c.companions) << int(c.keep);
        EXPECT_EQ(p->m_DollRecord.nItem, c.dollItem) << int(c.companions) << int(c.keep);
    }
}

TEST_F(PlayerEquip, AnotherPlayersNewPetWithTheFusedFlag1StartsDisappearingAtOnce) {
    CompanionModels();
    ASSERT_NE(OtherInSight(32), nullptr);
    struct Case {
        uint8_t fused;
        bool disappearing, armed;
    };
    // Flag 1 makes the pet and sends it off in the same call, while flag 2 lets it stay and arms
    // the status check. The closing 0 shows that neither effect carries over to the next pet.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fused " << int(c.fused));
        fixture::PlayerEquipWriter w = Change(32);
        w.Companion(1).Fused(c.fused).Pet(kPet, "Pip", 1, {1, 2, 0, 0, 0});
        PKT_PLAYER_EQUIP r = Equip(w);
        stage->ApplyPlayerEquip(r);
        // Looked up afresh after each change, since a pointer from an earlier pass need not be the
        // pet made now.
        jObject_PET* pet = PetOf(32);
        ASSERT_NE(pet, nullptr) << "the pet is made";
        EXPECT_TRUE(pet->m_bActive);
        EXPECT_EQ(pet->m_nKind, kPet);
        EXPECT_EQ(std::u16string(pet->m_szName.c_str()), u"Pip");
        if (c.disappearing) {
            EXPECT_EQ(pet->m_nState, 2);
            EXPECT_EQ(pet->m_nFadeMode, 2);
            // The alpha is still 255 because no step of the fade has run since the change.
            EXPECT_EQ(pet->m_fFadeAlpha, 255.0f);
        } else {
            EXPECT_NE(pet->m_nState, 2);
            EXPECT_EQ(pet->m_nFadeMode, 1) << "it fades in and stays";
        }
        EXPECT_EQ(record_companions::IsStatusCheckArmed(pet), c.armed);
    }
}

TEST_F(PlayerEquip, WithTheCashShopOpenTheSameLocalPetStaysAndNoFusedHatIsWorn) {
    CompanionModels();
    jObject_MyPlayer* me = stage->m_pMyPlayer;
    struct Case {
        int32_t shownAccessory;  // of the pet already there
        int32_t item, accessory;  // the record's pet item and pet value 4
        bool stays;
        bool made;  // when it does not stay: whether a new pet results
    };
    // The shown pet stays when the item is the same and value 4 asks for no different accessory.
    // With 9220011 shown, value 5 is ignored and "Old" stays at level 1, whereas 9220012 or 0
    // leads to a new pet named "New" at level 2.
    const Case cases[] = {
        {9220011, kPet, 9220011, true, false},  // the same accessory
        {0, kPet, 0, true, false},              // neither has one
        {9220011, kPet, 5, true, false},        // value 4 neither 0 nor an accessory
        {9220011, kPet, 9230000, true, false},  // past the accessories
        {9220011, kPet, 0, false, true},        // the accessory taken off
        {0, kPet, 9220012, false, true},        // an accessory put on
        {9220011, kPet, 9220012, false, true},  // another accessory
        {9220011, 9210012, 9220011, false, false},  // another pet, which cannot be made
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shownAccessory << " -> " << c.item << " " << c.accessory);
        // This fused state would bring the fused hat with the shop closed, as the first test
        // shows. Finding kOwnHat afterwards is therefore the work of the open shop.
        g_bMyPetFused = 1;
        g_nMyFusionItem = 7810511;
        stage->m_bCashShopOpen = 0;
        // Made again for each case, because the case before may have replaced the pet or started
        // its fade. Name "Old" and level 1 differ from the record's "New" and 2, which is how a
        // kept pet is told from a new one.
        jObject_PET* shown = stage->CreatePet(kPet, u"Old", 1, 1, 2, 0, c.shownAccessory, 0, 0, me, true);
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown, project->m_Pets.Get(0)) << "the local pet's slot";
        ASSERT_EQ(shown->m_nFadeMode, 1);
        stage->m_bCashShopOpen = 1;
        fixture::PlayerEquipWriter w = Change(7);
        w.Companion(1).Pet(c.item, "New", 2, {1, 2, 0, c.accessory, 0});
        PKT_PLAYER_EQUIP r = Equip(w);
        stage->ApplyPlayerEquip(r);
        EXPECT_EQ(me->m_anWorn[PlayerRecordFields::kWornHat], kOwnHat) << "no fused-pet hat";
        EXPECT_EQ(r.Get<int32_t>(28), kOwnHat);
        // A new pet takes pool entry 0 again, so the pointer says nothing about whether it was
        // replaced. Name, level and accessory do.
        jObject_PET* pet = project->m_Pets.Get(0);
        EXPECT_TRUE(pet->m_bActive);
        if (c.stays) {
            EXPECT_EQ(std::u16string(pet->m_szName.c_str()), u"Old") << "not made again";
            EXPECT_EQ(pet->GetLevel(), 1);
            EXPECT_EQ(pet->m_nAccessoryId, c.shownAccessory);
            EXPECT_EQ(pet->m_nFadeMode, 1);
        } else if (c.made) {
            EXPECT_EQ(std::u16string(pet->m_szName.c_str()), u"New") << "made again";
            EXPECT_EQ(pet->GetLevel(), 2);
            EXPECT_EQ(pet->m_nAccessoryId, c.accessory);
        } else {
            // The old pet is not removed at once: the entry is still active under its old name
            // while it fades out.
            EXPECT_EQ(std::u16string(pet->m_szName.c_str()), u"Old");
            EXPECT_EQ(pet->m_nFadeMode, 2) << "the shown pet starts disappearing";
            EXPECT_EQ(pet->m_fFadeAlpha, 255.0f);
        }
    }
    stage->m_bCashShopOpen = 0;
}

TEST_F(PlayerEquip, AnotherPlayersChangeWithTheCompanionFlag0OnlyChangesTheSeance) {
    CompanionModels();
    jObject_Player* p = OtherInSight(33);
    ASSERT_NE(p, nullptr);
    jObject_PET* pet = stage->CreatePet(kPet, u"OldPet", 1, 1, 2, 0, 0, 0, 0, p, false);
    jObject_PET* doll = stage->CreateDoll(kDoll, u"OldDoll", 1, 1, 2, 3, p, false);
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(doll, nullptr);
    // Copied before the change, because the record inside the player is the very thing that could
    // be overwritten.
    const std::u16string petRecordName = p->m_PetRecord.szName;
    const int32_t petRecordItem = p->m_PetRecord.nItem, dollRecordItem = p->m_DollRecord.nItem;
    struct Case {
        int32_t seance;
        bool made;
    };
    // The third case puts a Seance on while the one taken off in the second is still disappearing,
    // as no step runs between them.
    const Case cases[] = {{kSeance, true}, {0, false}, {kSeance, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Seance " << c.seance);
        fixture::PlayerEquipWriter w = Change(33);
        // A pet and a doll that could be made, so a change to them would show.
        w.Companion(0).Seance(c.seance, 0).Pet(kPet, "NewPet", 2, {1, 2, 0, 0, 0}).Doll(kDoll, "NewDoll", 2, {1, 2, 3});
        PKT_PLAYER_EQUIP r = Equip(w);
        stage->ApplyPlayerEquip(r);
        jObject_Seance* s = SeanceOf(33);
        // Even with item 0 the Seance is still found and active, because it fades out first.
        // m_bHasSeance drops to 0 right away.
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->m_bActive);
        if (c.made) {
            EXPECT_EQ(s->m_nKind, kSeance);
            EXPECT_NE(s->m_cFadeState, 2);
            EXPECT_EQ(p->m_bHasSeance, 1);
        } else {
            EXPECT_EQ(s->m_nState, 2);
            EXPECT_EQ(s->m_cFadeState, 2) << "the Seance starts disappearing";
            EXPECT_EQ(s->GetAlpha(), 170.0f);
            EXPECT_EQ(p->m_bHasSeance, 0);
        }
        // The pointer shows that no other pet took its place, and the old name and level below
        // rule out one made again in the same entry.
        EXPECT_EQ(PetOf(33), pet) << "the same pet";
        EXPECT_TRUE(pet->m_bActive);
        EXPECT_EQ(std::u16string(pet->m_szName.c_str()), u"OldPet");
        EXPECT_EQ(pet->GetLevel(), 1);
        EXPECT_EQ(pet->m_nFadeMode, 1);
        EXPECT_EQ(DollOf(33), doll) << "the same doll";
        EXPECT_TRUE(doll->m_bActive);
        EXPECT_EQ(std::u16string(doll->m_szName.c_str()), u"OldDoll");
        EXPECT_EQ(doll->m_nFadeMode, 1);
        EXPECT_EQ(std::u16string(p->m_PetRecord.szName), petRecordName) << "the pet record is not touched";
        EXPECT_EQ(p->m_PetRecord.nItem, petRecordItem);
        EXPECT_EQ(p->m_DollRecord.nItem, dollRecordItem) << "the doll record is not touched";
    }
}
