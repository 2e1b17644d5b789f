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
#include "objects/jObject_PET.h"
#include "objects/jObject_Seance.h"
#include "stage/PlayerRecordCompanions.h"
#include "stage/PlayerRecordSteps.h"
#include "stage/PlayerRecordGlobals.h"
#include "ui/handlers/growth/PetModes.h"
#include "world/jProject.h"

using namespace player_records;
namespace pe = player_equip;
namespace rc = record_companions;

namespace {

bool InPlayerEquip(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool OnCostumeMap() { return (g_nTheme == 1 && g_nStage == 96) || (g_nTheme == 64 && g_nStage == 91); }

// The order of this table is the order of the worn array everywhere in this code: the result is
// copied straight into m_anWorn, and index 11 is the body.
void WornOfEquip(const PKT_PLAYER_EQUIP& r, int32_t (&worn)[12]) {
    constexpr size_t kAt[12] = {pe::kWeapon, pe::kDress, pe::kDress2, pe::kMantle, pe::kHair,    pe::kHat,
                                pe::kEye,    pe::kFace,  pe::kFace2,  pe::kHairAcc, pe::kWeaponAcc, pe::kBody};
    for (int i = 0; i < 12; ++i) worn[i] = r.Get<int32_t>(kAt[i]);
}

void WriteWornIntoEquip(PKT_PLAYER_EQUIP& r, const int32_t (&worn)[12]) {
    // The same order as in WornOfEquip, without the body: the record keeps the body it arrived
    // with, which ApplyMyPlayerEquip reads again later.
    constexpr size_t kAt[11] = {pe::kWeapon, pe::kDress, pe::kDress2, pe::kMantle, pe::kHair,   pe::kHat,
                                pe::kEye,    pe::kFace,  pe::kFace2,  pe::kHairAcc, pe::kWeaponAcc};
    for (int i = 0; i < 11; ++i) r.Set<int32_t>(kAt[i], worn[i]);
}

// Changes the array, not the record. Callers follow it with WriteWornIntoEquip so that the record
// agrees with what is worn.
void HideEquipParts(const PKT_PLAYER_EQUIP& r, int32_t (&worn)[12]) {
    PartShowFlags show;
    show.hairAccessory = r.Get<uint8_t>(pe::kShowHairAcc);
    show.dress2 = r.Get<uint8_t>(pe::kShowDress2);
    show.hat = r.Get<uint8_t>(pe::kShowHat);
    show.mantle = r.Get<uint8_t>(pe::kShowMantle);
    show.face = r.Get<uint8_t>(pe::kShowFace);
    show.face2 = r.Get<uint8_t>(pe::kShowFace2);
    show.weaponAcc = r.Get<uint8_t>(pe::kShowWeaponAcc);
    ApplyHiddenParts(worn, show);
}

// The PC bang type is a parameter because the record is not its source: the local player and the
// preview take a global, other players their own field.
LayerDecoration DecorationOfEquip(const PKT_PLAYER_EQUIP& r, uint8_t pcBangType) {
    LayerDecoration d;
    d.weaponGradeFlag = r.Get<uint8_t>(pe::kWeaponGradeFlag);
    d.weaponGrade = r.Get<int16_t>(pe::kWeaponGrade);
    d.dressGradeFlag = r.Get<uint8_t>(pe::kDressGradeFlag);
    d.dressGrade = r.Get<int16_t>(pe::kDressGrade);
    d.extraByte = r.Get<uint8_t>(pe::kExtraDecoration);
    d.pcBangType = pcBangType;
    d.decorationByte = r.Get<uint8_t>(pe::kDecoration);
    return d;
}

// The decoration, the VLM layer's flag (the player's VLM flag) and its effect level.
template <class P>
void DecorateFromEquip(MyStage& stage, P* player, const PKT_PLAYER_EQUIP& r, uint8_t pcBangType, uint8_t vlmFlag) {
    stage.ApplyLayerDecoration(player, DecorationOfEquip(r, pcBangType));
    // The flag comes from the caller rather than from the player being decorated, because the
    // preview has to show the local player's state.
    player->m_bMusaForm = vlmFlag;
    player->m_nVlmEffectLevel = r.Get<int16_t>(pe::kVlmEffectLevel);
}

void FixedCostume(uint8_t gender, int32_t (&worn)[12]) {
    const int32_t* set = gender == 1 ? kBoyCostume : kGirlCostume;
    // Fills the first eleven places only; the caller puts the body into worn[11] itself. Any
    // gender other than 1 gets the girl's set.
    for (int i = 0; i < 11; ++i) worn[i] = set[i];
}

// Unpacks the record's pet and doll once, so the slots that share an id in ApplyOtherPlayerEquip
// use the same decoded values. pv and dv count from 0: pv[1] is the second value, and pv[3] is
// compared as the pet's accessory.
struct EquipCompanions {
    int32_t petItem, pv[5], dollItem, dv[3];
    uint8_t petLevel, dollLevel, option;
    char16_t petName[257], dollName[257];
    explicit EquipCompanions(const PKT_PLAYER_EQUIP& r) {
        petItem = r.Get<int32_t>(pe::kPet);
        for (int i = 0; i < 5; ++i) pv[i] = r.Get<int32_t>(pe::kPetValues + 4 * i);
        petLevel = r.Get<uint8_t>(pe::kPetLevel);
        option = r.Get<uint8_t>(pe::kPetOption);
        RecordText(r.Data() + pe::kPetName, pe::kPetNameBytes, petName, 257);
        dollItem = r.Get<int32_t>(pe::kDoll);
        for (int i = 0; i < 3; ++i) dv[i] = r.Get<int32_t>(pe::kDollValues + 4 * i);
        dollLevel = r.Get<uint8_t>(pe::kDollLevel);
        DollDisplayName(dollItem, r.Data() + pe::kDollName, pe::kDollNameBytes, dollName, 257);
    }
};

}  // namespace

// The record is taken by reference and modified: both paths write the worn items back after hiding
// parts and adding a fused pet's hat. The local id without a player object goes down the path for
// other players.
void MyStage::ApplyPlayerEquip(PKT_PLAYER_EQUIP& r) {
    if (!StageHasMap()) return;
    const int32_t id = r.Get<int32_t>(pe::kPlayerId);
    if (id == g_nMyPlayerIndex && m_pMyPlayer)
        ApplyMyPlayerEquip(r);
    else
        ApplyOtherPlayerEquip(r);
    // Has to follow the normal application, which would otherwise dress the player over the
    // costume. The set goes through a local array, so the real items in m_anWorn are not
    // overwritten here.
    if (id == g_nMyPlayerIndex && m_pMyPlayer && OnCostumeMap()) {
        int32_t worn[12] = {};
        worn[11] = m_pMyPlayer->m_anWorn[PlayerRecordFields::kWornBody];
        FixedCostume(m_pMyPlayer->m_byGender, worn);
        rc::DressMyPlayer(*this, m_pMyPlayer, worn);
    }
}

void MyStage::ApplyCharInfo(const uint8_t* charInfo) {
    jObject_MyPlayer* me = g_pMyPlayer;
    PKT_PLAYER_EQUIP r;
    if (!me || !charInfo || !r.Read(charInfo, PKT_PLAYER_EQUIP::kSize)) return;
    // Sprite, motion and flag are taken before the call, because ApplyPlayerEquip may set the
    // plain avatar of the body. A transformed player gets its picture back afterwards, while the
    // rest of the change stays applied.
    jSprite* sprite = me->GetSprite();
    jMotion* motion = me->m_pMotion;
    const bool transformed = me->m_byTransformed != 0;
    ApplyPlayerEquip(r);
    if (transformed) {
        me->SetSprite(sprite);
        me->m_pMotion = motion;
    }
}

void MyStage::ApplyMyPlayerEquip(PKT_PLAYER_EQUIP& r) {
    jObject_MyPlayer* me = m_pMyPlayer;
    int32_t worn[12];
    // The order matters: hidden parts go first, then the fused pet's hat is added so that hiding
    // cannot remove it, and the result is written back before anything is dressed.
    WornOfEquip(r, worn);
    HideEquipParts(r, worn);
    if (g_bMyPetFused == 1) {
        // Both ends of the range count, so fusion items 7810511 and 7810525 still bring the hat.
        if (InPlayerEquip(g_nMyFusionItem, 7810511, 7810525)) ApplyFusedPetHat(worn, r.Get<int32_t>(pe::kPet));
    } else if (g_bMyPetFused == 0 && g_MyInfoState.m_nPetCombineGate == 0) {
        PlayEffectSound(536, u"sound/Pet_Fusion/PetCombine02.wav", 0, 0);
    }
    WriteWornIntoEquip(r, worn);
    // Eleven entries, not twelve: the body is stored further down, and only if the player is in
    // its plain form.
    std::memcpy(me->m_anWorn, worn, sizeof(int32_t) * 11);
    rc::DressMyPlayer(*this, me, worn);
    DecorateFromEquip(*this, me, r, g_byMyPcBangType, me->m_bVlm);
    me->m_byDecoration = r.Get<uint8_t>(pe::kDecoration);
    if (g_pPreviewPlayer) {
        rc::DressPlayer(*this, g_pPreviewPlayer, worn);
        DecorateFromEquip(*this, g_pPreviewPlayer, r, g_byMyPcBangType, me->m_bVlm);
    }
    const int32_t body = r.Get<int32_t>(pe::kBody);
    // A transformed or VLM player keeps its current sprite and motion. The stored body id is left
    // alone as well, so it does not follow the record during that time.
    if (me->m_byTransformMode == 0 && !me->m_bVlm && !me->m_bVlmAvatar) {
        me->SetSprite(GetAvatarSprite(body));
        me->m_pMotion = GetAvatarMotion(body);
        if (g_pPreviewPlayer) {
            g_pPreviewPlayer->SetSprite(GetAvatarSprite(body));
            g_pPreviewPlayer->m_pMotion = GetAvatarMotion(body);
        }
        g_MyInfoState.m_nBodyId = body;
        me->m_anWorn[PlayerRecordFields::kWornBody] = body;
    }
    // Outside the cash shop this flag blocks the creation of Seance, pet and doll. The cash shop
    // branches ignore it and compare with what is on screen instead.
    const bool keep = r.Get<uint8_t>(pe::kKeep) != 0;
    const int32_t seanceItem = r.Get<int32_t>(pe::kSeanceItem);
    const uint8_t seanceByte = r.Get<uint8_t>(pe::kSeanceByte);
    // Looked up before CreateSeance runs, so that the object sent away below is the one that was
    // there beforehand. Pet and doll follow the same pattern.
    jObject* localSeance = rc::LocalSeance();
    const bool seanceActive = rc::IsActive(localSeance);

    // The Seance.
    if (!m_bCashShopOpen) {
        if (!keep) {
            if (jObject_Seance* s = CreateSeance(seanceItem, seanceByte, me, true)) {
                GiveSeanceOwnerLooks(s, *me);
                me->m_bHasSeance = 1;
            } else {
                me->m_bHasSeance = 0;
                // (The soul panel's routine for a selected entry is named but never described, so
                // the seance's going starts nothing on the panel.)
                if (seanceItem < 1 && seanceActive) rc::StartDisappearing(localSeance, 170.0f);
            }
        }
    } else if (!seanceActive || rc::CompanionItem(localSeance) != seanceItem) {
        // In the cash shop a Seance is built only when its item differs from the active one; an
        // item of 0 or less, or a failed creation, sends the active one away.
        jObject_Seance* s = seanceItem > 0 ? CreateSeance(seanceItem, seanceByte, me, true) : nullptr;
        if (s)
            s->m_abyLookValue[1] = static_cast<uint8_t>(me->m_chNameColour);
        else if (seanceActive)
            rc::StartDisappearing(localSeance, 170.0f);
    }

    // The pet.
    const EquipCompanions c(r);
    jObject* localPet = rc::LocalPet();
    const bool petActive = rc::IsActive(localPet);
    // Creates the pet and brings the related local state into line. The fifth value and the option
    // are stored even if no pet results; in that case the previously active pet fades out.
    auto makePet = [&] {
        jObject* pet = rc::CreatePet(*this, c.petItem, c.petName, c.petLevel, c.pv, c.option, me, true);
        g_nMyPetValue5 = c.pv[4];
        SetPetOptionChecked(c.option != 0);
        if (pet) {
            // An unset mode (-1) and a fused pet both start in mode 0.
            const int mode = (m_chPetMode == -1 || g_bMyPetFused) ? 0 : m_chPetMode;
            rc::SetPetMode(pet, mode);
            rc::ArmStatusCheck(pet);
            // Must come after the option was set from the record: a pet of kind 2 turns a checked
            // option off again and gets 40 as its value 16 instead.
            if (rc::PetKindByte(pet) == 2 && IsPetOptionChecked()) {
                SetPetOptionChecked(false);
                rc::SetPetValue16(pet, 40);
            }
        } else if (petActive) {
            rc::StartDisappearing(localPet, 255.0f);
        }
    };
    if (!m_bCashShopOpen) {
        // A pet being ridden is not replaced under its rider unless its second value has fallen
        // below 1.
        const bool free = c.pv[1] < 1 || !g_MyStage.IsRidingPet();
        // The comparison needs the fifth value from the previous record, so it has to be evaluated
        // before makePet overwrites g_nMyPetValue5.
        const bool changed = (c.petItem > 0 && g_nMyPetValue5 != c.pv[4]) || !petActive ||
                             r.Get<uint8_t>(pe::kCompanionFlag) != 0;
        if (free && !keep && changed) makePet();
    } else {
        const int32_t acc = c.pv[3];
        // A different accessory forces a rebuild if it is 0 or within 9220011 to 9229999. With the
        // same pet item, 9220500 in place of 9220011 rebuilds the pet, while 9300000 counts as the
        // same look.
        const bool sameLook = petActive && rc::CompanionItem(localPet) == c.petItem &&
                              (rc::PetAccessory(localPet) == acc || (acc != 0 && !InPlayerEquip(acc, 9220011, 9229999)));
        if (!sameLook && c.petItem > 0) makePet();
    }

    // The doll.
    jObject* localDoll = rc::LocalDoll();
    const bool dollActive = rc::IsActive(localDoll);
    const bool otherDoll = !dollActive || rc::CompanionItem(localDoll) != c.dollItem;
    if (!m_bCashShopOpen) {
        jObject* doll = nullptr;
        // The doll flag forces a rebuild even for the same item, but the keep flag still prevents
        // it.
        if ((otherDoll || r.Get<uint8_t>(pe::kDollFlag)) && !keep)
            doll = rc::CreateDoll(*this, c.dollItem, c.dollName, c.dollLevel, c.dv, me, true);
        // Not tied to the keep flag: an active doll also leaves during a kept change once its item
        // is below 1 or its second value has run out, for example dv[1] = 0.
        if (!doll && (c.dollItem < 1 || c.dv[1] < 1) && dollActive) rc::StartDisappearing(localDoll, 255.0f);
        if (doll) rc::ArmStatusCheck(doll);
    } else if (otherDoll && c.dollItem > 0) {
        // Reached only for a doll other than the active one, so a failed creation must send the
        // old doll away or it would stand for the wrong item.
        if (!rc::CreateDoll(*this, c.dollItem, c.dollName, c.dollLevel, c.dv, me, true) && dollActive)
            rc::StartDisappearing(localDoll, 255.0f);
    }

    me->m_nWeddingRole = r.Get<uint8_t>(pe::kWeddingRole);
    ApplyWeddingHall(me, me->m_nWeddingRole);
}

void MyStage::ApplyOtherPlayerEquip(PKT_PLAYER_EQUIP& r) {
    const int32_t id = r.Get<int32_t>(pe::kPlayerId);
    int32_t worn[12];
    WornOfEquip(r, worn);
    HideEquipParts(r, worn);
    // Any nonzero flag adds the hat here; the item range checked for the local player does not
    // apply.
    if (r.Get<uint8_t>(pe::kPetFused)) ApplyFusedPetHat(worn, r.Get<int32_t>(pe::kPet));
    WriteWornIntoEquip(r, worn);
    const EquipCompanions c(r);
    // Chooses what is touched: 0 updates the Seance, nonzero updates pet and doll, and nonzero
    // together with the keep flag leaves all three as they are.
    const bool companions = r.Get<uint8_t>(pe::kCompanionFlag) != 0;
    const bool keep = r.Get<uint8_t>(pe::kKeep) != 0;
    // Every slot with the id, in use or not.
    for (jObject_Player& p : g_pProject->m_Players) {
        if (p.m_nServerId != id) continue;
        // All twelve entries including the body, even for a transformed player; the check below
        // protects just the sprite and motion.
        std::memcpy(p.m_anWorn, worn, sizeof worn);
        p.m_nBody = worn[PlayerRecordFields::kWornBody];
        rc::DressPlayer(*this, &p, p.m_anWorn);
        DecorateFromEquip(*this, &p, r, p.m_byPcBangType, p.m_bVlm);
        p.m_byDecoration = r.Get<uint8_t>(pe::kDecoration);
        if (p.m_byTransformMode == 0 && !p.m_bVlm && !p.m_bVlmAvatar) {
            p.SetSprite(GetAvatarSprite(p.m_nBody));
            p.m_pMotion = GetAvatarMotion(p.m_nBody);
        }
        if (!companions) {
            jObject_Seance* s = CreateSeance(r.Get<int32_t>(pe::kSeanceItem), r.Get<uint8_t>(pe::kSeanceByte), &p, false);
            if (s) {
                GiveSeanceOwnerLooks(s, p);
            } else if (jObject* old = rc::FindSeanceOf(id); rc::IsActive(old)) {
                rc::StartDisappearing(old, 170.0f);
            }
            p.m_bHasSeance = s != nullptr;
        } else if (!keep) {
            jObject* pet = rc::CreatePet(*this, c.petItem, c.petName, c.petLevel, c.pv, c.option, &p, false);
            if (!pet) {
                // A pet that could not be created is still handed to KeepPet with its full values,
                // while an active object of the same owner fades out. The doll is treated the same
                // way below.
                if (c.petItem > 0) KeepPet(*this, p, c.petItem, c.petName, c.petLevel, c.pv, c.option);
                if (jObject* old = rc::FindPetOf(id); rc::IsActive(old)) rc::StartDisappearing(old, 255.0f);
            } else {
                const uint8_t fused = r.Get<uint8_t>(pe::kPetFused);
                // With a flag of 1 the new pet starts fading at once; another nonzero value arms
                // the status check, and 0 does neither.
                if (fused == 1)
                    rc::StartDisappearing(pet, 255.0f);
                else if (fused != 0)
                    rc::ArmStatusCheck(pet);
            }
            jObject* doll = rc::CreateDoll(*this, c.dollItem, c.dollName, c.dollLevel, c.dv, &p, false);
            if (!doll) {
                if (c.dollItem > 0) KeepDoll(*this, p, c.dollItem, c.dollName, c.dollLevel, c.dv);
                if (jObject* old = rc::FindDollOf(id); rc::IsActive(old)) rc::StartDisappearing(old, 255.0f);
            } else {
                rc::ArmStatusCheck(doll);
            }
        }
        p.m_nWeddingRole = r.Get<uint8_t>(pe::kWeddingRole);
        ApplyWeddingHall(&p, p.m_nWeddingRole);
        // Last for each slot, so the costume covers the items dressed above, while p.m_anWorn is
        // not written with it.
        if (OnCostumeMap()) {
            int32_t fixed[12] = {};
            fixed[11] = p.m_nBody;
            FixedCostume(p.m_byGender, fixed);
            rc::DressPlayer(*this, &p, fixed);
        }
    }
}
