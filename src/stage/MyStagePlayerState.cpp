// Message 545's entries: the state of players already in sight, re-applied from their entry and
// their stored worn items. An entry never creates a player and never changes its name, level or
// worn items other than the weapon accessory.
#include <cstring>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "scenes/MyCharSelect.h"
#include "features/fatewar/CFateWar.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "stage/PlayerRecordCompanions.h"
#include "world/jProject.h"

// Builds the balloon message locally, so that balloons from full records and from state entries go
// through the same SetPlayerBalloon. A null text leaves the text area as Init made it.
PKT_SC_544 MakeBalloonRecord(int32_t playerId, int32_t balloonItem, const char* text, size_t textBytes) {
    PKT_SC_544 r;
    r.Init();
    if (text) {
        const size_t len = strnlen(text, textBytes);
        // At most 31 bytes are copied from offset 12, so they end before 43 and cannot run into
        // the player id at 44. Cutting on a character boundary keeps a multi-byte character from
        // being split.
        const size_t n = CutOnCharBoundary(text, len, 31, g_nCodePage);
        std::memcpy(r.Data() + 12, text, n);
    }
    r.Set<int32_t>(44, playerId);
    r.Set<int32_t>(48, balloonItem);
    return r;
}

void FieldTextToWide(char16_t* out, int outUnits, const char* field, size_t fieldBytes) {
    // The field need not be terminated: a bounded copy with its own NUL.
    char text[257];
    // One byte is held back for the NUL: a 300-byte field is cut to 256 bytes and the terminator
    // lands in text[256], the last element.
    const size_t n = fieldBytes < sizeof text - 1 ? fieldBytes : sizeof text - 1;
    std::memcpy(text, field, n);
    text[n] = 0;
    AnsiToWide(out, text, g_nCodePage, outUnits);
}

// Accepts null so that callers can pass CreateSeance's result straight on. The values are copied,
// so a later change to the owner's fields shows on the Seance only after another call.
void GiveSeanceOwnerLooks(jObject_Seance* seance, const PlayerRecordFields& owner) {
    if (!seance) return;
    seance->SetOwnerValue1(owner.m_nSeanceValueA);
    seance->SetOwnerValue2(owner.m_nSeanceValueB);
    seance->m_abyLookValue[0] = owner.m_bySeanceValueC;
    seance->m_abyLookValue[1] = static_cast<uint8_t>(owner.m_chNameColour);
    seance->m_abyLookValue[2] = owner.m_byAttribute71;
}

// Does nothing when the player is not in sight. The entry's fields are stored in p first, since
// later steps such as the VLM form and the Seance looks read them from there.
void MyStage::ApplyPlayerState(const PlayerStateEntry& e) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    jObject_Player* p = FindPlayerInSight(e.nPlayerId);
    if (!p) return;

    char16_t balloon[257];
    FieldTextToWide(balloon, 257, e.szBalloon, sizeof e.szBalloon);
    p->m_szBalloon = balloon;
    p->m_nBalloonItem = e.nBalloonItem;
    p->m_byAttribute71 = e.byAttribute71;
    p->m_byAttribute72 = e.byAttribute72;
    p->m_AvatarWeapon.SetEffectStyle(e.byExtraDecoration);
    p->m_AvatarWeaponAcc.SetEffectStyle(e.byExtraDecoration);
    SetPlayerBalloon(MakeBalloonRecord(e.nPlayerId, e.nBalloonItem, e.szBalloon, sizeof e.szBalloon));

    p->m_bLayerFlag = e.byLayerFlag != 0;
    p->m_AvatarWeapon.m_bEffectAlt = p->m_bLayerFlag;
    p->m_AvatarWeaponAcc.m_bEffectAlt = p->m_bLayerFlag;
    p->m_AvatarDress.m_bEffectAlt = p->m_bLayerFlag;
    // The VLM dressing reads the form's copies of the flag, level and avatar item.
    p->m_bVlm = p->m_bMusaForm = e.bVlm;
    p->m_nVlmLevel = p->m_nMusaLevel = e.nVlmLevel;
    p->m_nVlmAvatarItem = p->m_nMusaAvatarItem = e.nVlmAvatarItem;
    p->m_nSecondId = e.nPlayerId;
    p->m_nSoulItem = e.nSoulItem;
    p->m_nValueQ = e.nValueQ;
    p->m_nValueS = e.nValueS;
    p->m_byValueT = e.byValueT;

    g_FateWar.OnPunishTargetMsg(e.byFateWarMark, e.nPlayerId);
    g_ChaosWar.SetPunished(e.byVadedEzoMark, e.nPlayerId);
    g_ChaosServerWar.SetPunished(e.byVadedEzoMark, e.nPlayerId);
    p->m_byJob = e.byJob;
    p->m_byAttribute69 = e.byAttribute69;

    // Only the weapon accessory comes from the entry; the rest from the stored copy.
    const int32_t accessory = e.bShowWeaponAccessory ? e.nWeaponAccessory : 0;
    WornItemSet worn{};
    for (int i = 0; i < kWornWeaponAcc; ++i) worn[static_cast<size_t>(i)] = p->m_anWorn[i];
    worn[kWornWeaponAcc] = accessory;
    DressPlayer(p, worn);
    // The stored copy must take the new accessory before the fused hat step, which fills the whole
    // set again from m_anWorn and would otherwise bring the old accessory back.
    p->m_anWorn[PlayerRecordFields::kWornWeaponAcc] = accessory;

    ApplySoulAura(p, e.nSoulItem);
    ApplyStateEffect(p, e.sStateEffectKind, e.sStateEffectValue);
    ApplyEffectItem(p, e.nEffectItem);
    if (p->m_bVlm) ApplyVlmForm(p, e.sVlmEffectLevel);
    if (p->m_byTransformMode == 6) ApplySpecialForm(p, p->m_byTransformKind);
    if (e.bPetFused && !m_bCashShopOpen) {
        // The hat is written into the stored worn items, so the player has to be dressed a second
        // time from them. The pet's item comes from the kept pet record.
        ApplyFusedPetHat(p->m_anWorn, p->m_PetRecord.nItem);
        for (int i = 0; i < kWornItems; ++i) worn[static_cast<size_t>(i)] = p->m_anWorn[i];
        DressPlayer(p, worn);
    }

    // The pet is made again from the kept record; the entry only decides whether it starts
    // disappearing or has its status check armed.
    const PlayerRecordFields::PetRecord& pet = p->m_PetRecord;
    if (jObject_PET* made = CreatePet(pet.nItem, pet.szName, pet.byLevel, pet.anValue[0], pet.anValue[1], 0,
                                      pet.anValue[3], 0, 0, p, false)) {
        if (e.bPetFused)
            record_companions::StartDisappearing(made, 255.0f);
        else
            record_companions::ArmStatusCheck(made);
    }
    jObject_Seance* seance = CreateSeance(e.nSeanceItem, e.bySeanceByte, p, false);
    // Attribute 71 was already updated from the entry, so the Seance gets the new one, while its
    // two owner values and the name colour are those p already held.
    GiveSeanceOwnerLooks(seance, *p);
    p->m_bHasSeance = seance != nullptr;

    ApplyWeddingHall(p, e.byWeddingRole);
    p->m_nNamePlateKind = MyInfoState::GetNamePlateOfItem(e.nNamePlateItem);
    ReplayStateEntrySkillStates(e);
    p->m_nValueP = e.nValueP;
    p->SetTitleIndex(e.nTitleId);
}

// Returns how many entries were handed to ApplyPlayerState, including those whose player turned
// out not to be in sight. The count is worked out from both the number at offset 12 and the bytes
// received.
int MyStage::ApplyPlayerStateList(const PKT_SC_545& record, int received) {
    const int count = PlayerStateEntryCount(record.Get<int32_t>(12), received);
    int applied = 0;
    for (int i = 0; i < count; ++i) {
        PlayerStateEntry e;
        // Each entry is copied out of the byte buffer into a proper object, which avoids reading
        // it through a misaligned pointer.
        std::memcpy(&e, record.Data() + kPlayerStateEntryOffset + i * kPlayerStateEntrySize, sizeof e);
        // A negative id skips only that entry, and i still advances: ids 12, -1, 30 are applied
        // with i = 0 and 2, and the result is 2.
        if (e.nPlayerId < 0) continue;
        // The kill count is set before the entry is applied, so it is passed on even for a player
        // who is not in sight.
        if (g_FateWar.GetState() == 1 && (g_MyCharSelect.GetChannelIndex() == 5 || g_MyCharSelect.GetChannelIndex() == 15))
            g_FateWar.SetKillCount(i, e.nPlayerId, e.nFateWarValue);
        ApplyPlayerState(e);
        ++applied;
    }
    return applied;
}
