// An equipment change: a player's worn items, pet, doll or Seance changed. The local player's
// goes to it and to the preview doll; another player's to every slot with its id.
#include <cstring>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "media/PackLookup.h"
#include "game/MyInfoState.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordLayouts.h"
#include "stage/PlayerRecordRules.h"
#include "stage/PlayerRecordSteps.h"
#include "stage/PlayerRecordsStagePending.h"
#include "ui/PetWindowPending.h"
#include "world/jProject.h"

using namespace player_records;
namespace pe = player_equip;

namespace {

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool OnCostumeMap() { return (g_nTheme == 1 && g_nStage == 96) || (g_nTheme == 64 && g_nStage == 91); }

void WornOfEquip(const PKT_PLAYER_EQUIP& r, int32_t (&worn)[12]) {
    constexpr size_t kAt[12] = {pe::kWeapon, pe::kDress, pe::kDress2, pe::kMantle, pe::kHair,    pe::kHat,
                                pe::kEye,    pe::kFace,  pe::kFace2,  pe::kHairAcc, pe::kWeaponAcc, pe::kBody};
    for (int i = 0; i < 12; ++i) worn[i] = r.Get<int32_t>(kAt[i]);
}

void WriteWornIntoEquip(PKT_PLAYER_EQUIP& r, const int32_t (&worn)[12]) {
    constexpr size_t kAt[11] = {pe::kWeapon, pe::kDress, pe::kDress2, pe::kMantle, pe::kHair,   pe::kHat,
                                pe::kEye,    pe::kFace,  pe::kFace2,  pe::kHairAcc, pe::kWeaponAcc};
    for (int i = 0; i < 11; ++i) r.Set<int32_t>(kAt[i], worn[i]);
}

void HideEquipParts(const PKT_PLAYER_EQUIP& r, int32_t (&worn)[12]) {
    const uint8_t show[7] = {r.Get<uint8_t>(pe::kShowHairAcc), r.Get<uint8_t>(pe::kShowDress2),
                             r.Get<uint8_t>(pe::kShowHat),     r.Get<uint8_t>(pe::kShowMantle),
                             r.Get<uint8_t>(pe::kShowFace),    r.Get<uint8_t>(pe::kShowFace2),
                             r.Get<uint8_t>(pe::kShowWeaponAcc)};
    record_rules::HideParts(worn, show);
}

void DecorateFromEquip(jObject* player, const PKT_PLAYER_EQUIP& r, uint8_t pcBangType, uint8_t vlmFlag) {
    record_rules::DecorateLayers(player, r.Get<uint8_t>(pe::kWeaponGradeFlag), r.Get<int16_t>(pe::kWeaponGrade),
                                 r.Get<uint8_t>(pe::kDressGradeFlag), r.Get<int16_t>(pe::kDressGrade),
                                 r.Get<uint8_t>(pe::kExtraDecoration), pcBangType, r.Get<uint8_t>(pe::kDecoration));
    record_rules::SetVlmLayer(player, vlmFlag, r.Get<int16_t>(pe::kVlmEffectLevel));
}

struct EquipCompanions {
    int32_t petItem, pv[5], dollItem, dv[3];
    uint8_t petLevel, dollLevel, option;
    char16_t petName[257], dollName[257];
    explicit EquipCompanions(const PKT_PLAYER_EQUIP& r) {
        petItem = r.Get<int32_t>(pe::kPet);
        for (int i = 0; i < 5; ++i) pv[i] = r.Get<int32_t>(pe::kPetValues + 4 * i);
        petLevel = r.Get<uint8_t>(pe::kPetLevel);
        option = r.Get<uint8_t>(pe::kPetOption);
        ReadRecordText(r.Data() + pe::kPetName, pe::kPetNameBytes, petName, 257);
        dollItem = r.Get<int32_t>(pe::kDoll);
        for (int i = 0; i < 3; ++i) dv[i] = r.Get<int32_t>(pe::kDollValues + 4 * i);
        dollLevel = r.Get<uint8_t>(pe::kDollLevel);
        DollDisplayName(dollItem, r.Data() + pe::kDollName, pe::kDollNameBytes, dollName, 257);
    }
};

}  // namespace

void MyStage::ApplyPlayerEquip(PKT_PLAYER_EQUIP& r) {
    if (!StageHasMap()) return;
    const int32_t id = r.Get<int32_t>(pe::kPlayerId);
    if (id == g_nMyPlayerIndex && m_pMyPlayer)
        ApplyMyPlayerEquip(r);
    else
        ApplyOtherPlayerEquip(r);
    if (id == g_nMyPlayerIndex && m_pMyPlayer && OnCostumeMap()) {
        int32_t worn[12] = {};
        worn[11] = m_MyPlayerRecord.anWorn[11];
        record_rules::FixedCostume(m_MyPlayerRecord.byGender, worn);
        record_rules::DressMyPlayer(*this, m_pMyPlayer, worn);
    }
}

void MyStage::ApplyMyPlayerEquip(PKT_PLAYER_EQUIP& r) {
    jObject_MyPlayer* me = m_pMyPlayer;
    PlayerRecordValues& v = m_MyPlayerRecord;
    int32_t worn[12];
    WornOfEquip(r, worn);
    HideEquipParts(r, worn);
    if (g_bMyPetFused == 1) {
        if (!m_bCashShopOpen && In(g_nMyFusionItem, 7810511, 7810525)) record_rules::FusedPetHat(r.Get<int32_t>(pe::kPet), worn[5]);
    } else if (g_bMyPetFused == 0 && g_MyPlayerRecordCopies.nPetCombineGate == 0) {
        PlayEffectSound(536, u"sound/Pet_Fusion/PetCombine02.wav", 0, 0);
    }
    WriteWornIntoEquip(r, worn);
    std::memcpy(v.anWorn, worn, sizeof worn);
    record_rules::DressMyPlayer(*this, me, worn);
    DecorateFromEquip(me, r, g_byMyPcBangType, me->m_bMusaForm);
    v.byDecoration = r.Get<uint8_t>(pe::kDecoration);
    if (g_pPreviewPlayer) {
        record_rules::DressPlayer(*this, g_pPreviewPlayer, worn);
        DecorateFromEquip(g_pPreviewPlayer, r, g_byMyPcBangType, me->m_bMusaForm);
    }
    const int32_t body = r.Get<int32_t>(pe::kBody);
    if (v.byTransformMode == 0 && !me->m_bMusaForm && !me->m_bMusaAvatar) {
        me->SetSprite(GetAvatarSprite(body));
        me->m_pMotion = GetAvatarMotion(body);
        if (g_pPreviewPlayer) {
            g_pPreviewPlayer->SetSprite(GetAvatarSprite(body));
            g_pPreviewPlayer->m_pMotion = GetAvatarMotion(body);
        }
        g_MyPlayerRecordCopies.nBodyId = body;
        v.nBody = body;
    }
    const bool keep = r.Get<uint8_t>(pe::kKeep) != 0;
    const int32_t seanceItem = r.Get<int32_t>(pe::kSeanceItem);
    const uint8_t seanceByte = r.Get<uint8_t>(pe::kSeanceByte);
    jObject* localSeance = record_rules::LocalSeance();
    const bool seanceActive = record_rules::IsActive(localSeance);

    // The Seance.
    if (!m_bCashShopOpen) {
        if (!keep) {
            if (jObject* s = record_rules::CreateSeance(*this, seanceItem, seanceByte, me, true)) {
                record_rules::GiveSeanceValues(s, v.nSeanceA, v.nSeanceB, v.bySeanceC, v.chNameColour, v.byAttr71);
                v.bHasSeance = true;
            } else {
                v.bHasSeance = false;
                if (seanceItem < 1 && seanceActive) {
                    record_rules::StartDisappearing(localSeance, 170.0f);
                    record_rules::SoulPanelSelected();
                }
            }
        }
    } else if (!seanceActive || record_rules::CompanionItem(localSeance) != seanceItem) {
        jObject* s = seanceItem > 0 ? record_rules::CreateSeance(*this, seanceItem, seanceByte, me, true) : nullptr;
        if (s)
            record_rules::GiveSeanceValues(s, v.nSeanceA, v.nSeanceB, v.bySeanceC, v.chNameColour, v.byAttr71);
        else if (seanceActive)
            record_rules::StartDisappearing(localSeance, 170.0f);
    }

    // The pet.
    const EquipCompanions c(r);
    jObject* localPet = record_rules::LocalPet();
    const bool petActive = record_rules::IsActive(localPet);
    auto makePet = [&] {
        jObject* pet = record_rules::CreatePet(*this, c.petItem, c.petName, c.petLevel, c.pv, c.option, me, true);
        g_nMyPetValue5 = c.pv[4];
        g_bPetOptionChecked = c.option != 0;
        if (pet) {
            const int mode = (m_chPetMode == -1 || g_bMyPetFused) ? 0 : m_chPetMode;
            record_rules::SetPetMode(pet, mode);
            record_rules::ArmStatusCheck(pet);
            if (record_rules::PetKindByte(pet) == 2 && g_bPetOptionChecked) {
                g_bPetOptionChecked = false;
                record_rules::SetPetValue16(pet, 40);
            }
        } else if (petActive) {
            record_rules::StartDisappearing(localPet, 255.0f);
        }
    };
    if (!m_bCashShopOpen) {
        const bool free = c.pv[1] < 1 || !g_MyInfoState.IsRidingPet();
        const bool changed = (c.petItem > 0 && g_nMyPetValue5 != c.pv[4]) || !petActive ||
                             r.Get<uint8_t>(pe::kCompanionFlag) != 0;
        if (free && !keep && changed) makePet();
    } else {
        const int32_t acc = c.pv[3];
        const bool sameLook = petActive && record_rules::CompanionItem(localPet) == c.petItem &&
                              (record_rules::PetAccessory(localPet) == acc || (acc != 0 && !In(acc, 9220011, 9229999)));
        if (!sameLook && c.petItem > 0) makePet();
    }

    // The doll.
    jObject* localDoll = record_rules::LocalDoll();
    const bool dollActive = record_rules::IsActive(localDoll);
    const bool otherDoll = !dollActive || record_rules::CompanionItem(localDoll) != c.dollItem;
    if (!m_bCashShopOpen) {
        jObject* doll = nullptr;
        if ((otherDoll || r.Get<uint8_t>(pe::kDollFlag)) && !keep)
            doll = record_rules::CreateDoll(*this, c.dollItem, c.dollName, c.dollLevel, c.dv, me, true);
        if (!doll && (c.dollItem < 1 || c.dv[1] < 1) && dollActive) record_rules::StartDisappearing(localDoll, 255.0f);
        if (doll) record_rules::ArmStatusCheck(doll);
    } else if (otherDoll && c.dollItem > 0) {
        if (!record_rules::CreateDoll(*this, c.dollItem, c.dollName, c.dollLevel, c.dv, me, true) && dollActive)
            record_rules::StartDisappearing(localDoll, 255.0f);
    }

    v.nWeddingRole = r.Get<uint8_t>(pe::kWeddingRole);
    record_rules::Wedding(*this, me, v.nWeddingRole);
}

void MyStage::ApplyOtherPlayerEquip(PKT_PLAYER_EQUIP& r) {
    const int32_t id = r.Get<int32_t>(pe::kPlayerId);
    int32_t worn[12];
    WornOfEquip(r, worn);
    HideEquipParts(r, worn);
    if (r.Get<uint8_t>(pe::kPetFused) && !m_bCashShopOpen) record_rules::FusedPetHat(r.Get<int32_t>(pe::kPet), worn[5]);
    WriteWornIntoEquip(r, worn);
    const EquipCompanions c(r);
    const bool companions = r.Get<uint8_t>(pe::kCompanionFlag) != 0;
    const bool keep = r.Get<uint8_t>(pe::kKeep) != 0;
    // Every slot with the id, in use or not.
    for (jObject_Player& p : g_pProject->m_Players) {
        if (p.m_nServerId != id) continue;
        PlayerRecordValues& v = *RecordValuesOf(&p);
        std::memcpy(v.anWorn, worn, sizeof worn);
        v.nBody = p.m_nBody = worn[11];
        record_rules::DressPlayer(*this, &p, v.anWorn);
        DecorateFromEquip(&p, r, v.byPcBangType, p.m_bMusaForm);
        v.byDecoration = r.Get<uint8_t>(pe::kDecoration);
        if (v.byTransformMode == 0 && !p.m_bMusaForm && !p.m_bMusaAvatar) {
            p.SetSprite(GetAvatarSprite(v.nBody));
            p.m_pMotion = GetAvatarMotion(v.nBody);
        }
        if (!companions) {
            jObject* s = record_rules::CreateSeance(*this, r.Get<int32_t>(pe::kSeanceItem), r.Get<uint8_t>(pe::kSeanceByte),
                                                    &p, false);
            if (s) {
                record_rules::GiveSeanceValues(s, v.nSeanceA, v.nSeanceB, v.bySeanceC, v.chNameColour, v.byAttr71);
            } else if (jObject* old = record_rules::FindSeanceOf(id); record_rules::IsActive(old)) {
                record_rules::StartDisappearing(old, 170.0f);
            }
            v.bHasSeance = s != nullptr;
        } else if (!keep) {
            jObject* pet = record_rules::CreatePet(*this, c.petItem, c.petName, c.petLevel, c.pv, c.option, &p, false);
            if (!pet) {
                if (c.petItem > 0) KeepCompanion(v.Pet, c.petItem, c.petName, c.petLevel, c.pv, 5, c.option);
                if (jObject* old = record_rules::FindPetOf(id); record_rules::IsActive(old))
                    record_rules::StartDisappearing(old, 255.0f);
            } else {
                const uint8_t fused = r.Get<uint8_t>(pe::kPetFused);
                if (fused == 1)
                    record_rules::StartDisappearing(pet, 255.0f);
                else if (fused != 0)
                    record_rules::ArmStatusCheck(pet);
            }
            jObject* doll = record_rules::CreateDoll(*this, c.dollItem, c.dollName, c.dollLevel, c.dv, &p, false);
            if (!doll) {
                if (c.dollItem > 0) KeepCompanion(v.Doll, c.dollItem, c.dollName, c.dollLevel, c.dv, 3, 0);
                if (jObject* old = record_rules::FindDollOf(id); record_rules::IsActive(old))
                    record_rules::StartDisappearing(old, 255.0f);
            } else {
                record_rules::ArmStatusCheck(doll);
            }
        }
        v.nWeddingRole = p.m_nWeddingRole = r.Get<uint8_t>(pe::kWeddingRole);
        record_rules::Wedding(*this, &p, v.nWeddingRole);
        if (OnCostumeMap()) {
            int32_t fixed[12] = {};
            fixed[11] = v.nBody;
            record_rules::FixedCostume(v.byGender, fixed);
            record_rules::DressPlayer(*this, &p, fixed);
        }
    }
}
