// The equipment change: the local player's fused-pet hat and fusion sound, the worn items and
// body of another player in every slot with its id, and the companion flag that decides
// whether the pet and doll records change.
#include "PlayerRecordsFixture.h"

#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/Audio.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

using recordsfix::PlayerRecords;

namespace {

constexpr int32_t kFusedPet = 9210011, kFusedHat = 8610682, kOwnHat = 8610001;

class PlayerEquip : public PlayerRecords {
protected:
    void SetUp() override {
        PlayerRecords::SetUp();
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        wav = fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, 400, 1200));
        cwd.Dir().Write("sound/Pet_Fusion/PetCombine02.wav", wav);
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
        g_nMyPlayerIndex = 7;
        fixture::PlayerInfoWriter mine;
        mine.Id(7).Name("Mine").Pos(500, 500).Gender(1).Body(recordsfix::kBody);
        PKT_PLAYER_INFO r = Info(mine);
        stage->ApplyPlayerInfo(r);
        ASSERT_NE(stage->m_pMyPlayer, nullptr);
    }
    void TearDown() override {
        if (sound) sound->FreeSlot(536);
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        PlayerRecords::TearDown();
    }
    bool SoundLoaded() const {
        return sound->m_apSoundData[536] && std::memcmp(sound->m_apSoundData[536], wav.data(), wav.size()) == 0;
    }
    static fixture::PlayerEquipWriter Change(int32_t id) {
        fixture::PlayerEquipWriter w;
        fixture::WornSet worn;
        worn.hat = kOwnHat;
        worn.hair = 9010001;
        w.Id(id).Worn(worn).Body(recordsfix::kBody);
        return w;
    }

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
    const Case cases[] = {{0, 7810511, kFusedHat}, {0, 7810525, kFusedHat}, {1, 7810511, kOwnHat},
                          {0, 7810510, kOwnHat},   {0, 7810526, kOwnHat}};
    for (const Case& c : cases) {
        g_bMyPetFused = 1;
        g_nMyFusionItem = c.fusionItem;
        stage->m_bCashShopOpen = c.cashShop;
        fixture::PlayerEquipWriter w = Change(7);
        w.Pet(kFusedPet, "Pip", 1, {1, 1, 0, 0, 0});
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
    const Case cases[] = {{0, 0, true}, {1, 0, false}, {0, 3, false}, {2, 0, false}};
    for (const Case& c : cases) {
        sound->FreeSlot(536);
        g_bMyPetFused = c.fused;
        g_MyPlayerRecordCopies.nPetCombineGate = c.gate;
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
    for (jObject_Player& p : project->m_Players)
        if (!p.m_bActive) {
            second = &p;
            break;
        }
    ASSERT_NE(second, nullptr);
    second->m_nServerId = 30;
    fixture::PlayerEquipWriter w = Change(30);
    w.Put<uint8_t>(155, 0);  // hat hidden
    PKT_PLAYER_EQUIP r = Equip(w);
    stage->ApplyPlayerEquip(r);
    for (jObject_Player* p : {first, second}) {
        EXPECT_EQ(p->m_anWorn[PlayerRecordFields::kWornHat], 0);
        EXPECT_EQ(p->m_anWorn[PlayerRecordFields::kWornHair], 9010001);
        EXPECT_EQ(p->m_anWorn[PlayerRecordFields::kWornBody], recordsfix::kBody);
    }
    EXPECT_EQ(r.Get<int32_t>(28), 0);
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
    for (const Case& c : cases) {
        fixture::PlayerEquipWriter w = Change(31);
        w.Companion(c.companions).Keep(c.keep).Pet(9210061, "New", 2, {2, 2, 0, 0, 0}).Doll(9232113, "Doll", 1, {1, 1, 0});
        PKT_PLAYER_EQUIP r = Equip(w);
        stage->ApplyPlayerEquip(r);
        EXPECT_EQ(std::u16string(p->m_PetRecord.szName), c.petName) << int(c.companions) << int(c.keep);
        EXPECT_EQ(p->m_DollRecord.nItem, c.dollItem) << int(c.companions) << int(c.keep);
    }
}
