// Message 545's entries: the state of players already in sight, re-applied from their entry and
// their stored worn items. An entry never creates a player and never changes its name, level or
// worn items other than the weapon accessory.
#include <cstring>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "stage/PlayerRecordLayouts.h"
#include "stage/PlayerRecordRules.h"
#include "stage/PlayerRecordsStagePending.h"
#include "world/jProject.h"

PKT_SC_544 MakeBalloonRecord(int32_t playerId, int32_t balloonItem, const char* text, size_t textBytes) {
    PKT_SC_544 r;
    r.Init();
    if (text) {
        const size_t len = strnlen(text, textBytes);
        const size_t n = CutOnCharBoundary(text, len, 31, g_nCodePage);
        std::memcpy(r.Data() + 12, text, n);
    }
    r.Set<int32_t>(44, playerId);
    r.Set<int32_t>(48, balloonItem);
    return r;
}

void MyStage::ApplyPlayerState(const PlayerStateEntry& e) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    jObject_Player* p = FindPlayerInSight(e.nPlayerId);
    PlayerRecordValues* v = p ? RecordValuesOf(p) : nullptr;
    if (!v) return;

    char16_t balloon[257];
    ReadRecordText(reinterpret_cast<const uint8_t*>(e.szBalloon), sizeof e.szBalloon, balloon, 257);
    p->m_szBalloon = balloon;
    p->m_nBalloonItem = e.nBalloonItem;
    v->byAttr71 = e.byAttribute71;
    v->byAttr72 = e.byAttribute72;
    p->m_AvatarWeapon.SetEffectStyle(e.byExtraDecoration);
    p->m_AvatarWeaponAcc.SetEffectStyle(e.byExtraDecoration);
    record_rules::Balloon(*this, e.nPlayerId, reinterpret_cast<const uint8_t*>(e.szBalloon), sizeof e.szBalloon,
                          e.nBalloonItem);

    v->bLayerFlag = e.byLayerFlag != 0;
    p->m_AvatarWeapon.m_bEffectAlt = v->bLayerFlag;
    p->m_AvatarWeaponAcc.m_bEffectAlt = v->bLayerFlag;
    p->m_AvatarDress.m_bEffectAlt = v->bLayerFlag;
    v->byVlmFlag = p->m_bMusaForm = e.bVlm;
    // The VLM layer takes the flag now and its effect level with the VLM form below.
    record_rules::SetVlmLayer(p, e.bVlm, static_cast<int16_t>(p->m_nVlmEffectLevel));
    v->nVlmLevel = p->m_nMusaLevel = e.nVlmLevel;
    v->nVlmAvatar = p->m_nMusaAvatarItem = e.nVlmAvatarItem;
    v->nSecondId = e.nPlayerId;
    v->nSoulItem = e.nSoulItem;
    v->nValueQ = e.nValueQ;
    v->nValueS = e.nValueS;
    v->byValueT = e.byValueT;

    g_FateWarMarks.MarkPlayer(e.byFateWarMark, e.nPlayerId);
    g_ChaosWarMarks.MarkPlayer(e.byVadedEzoMark, e.nPlayerId);
    g_ChaosServerWarMarks.MarkPlayer(e.byVadedEzoMark, e.nPlayerId);
    v->byJob = e.byJob;
    v->byAttr69 = e.byAttribute69;

    // Only the weapon accessory comes from the entry; the rest from the stored copy.
    const int32_t accessory = e.bShowWeaponAccessory ? e.nWeaponAccessory : 0;
    WornItemSet worn{};
    for (int i = 0; i < kWornWeaponAcc; ++i) worn[static_cast<size_t>(i)] = v->anWorn[i];
    worn[kWornWeaponAcc] = accessory;
    DressPlayer(p, worn);
    v->anWorn[kWornWeaponAcc] = accessory;

    ApplySoulAura(p, e.nSoulItem);
    ApplyStateEffect(p, e.sStateEffectKind, e.sStateEffectValue);
    ApplyEffectItem(p, e.nEffectItem);
    if (p->m_bMusaForm) ApplyVlmForm(p, e.sVlmEffectLevel);
    if (v->byTransformMode == 6) ApplySpecialForm(p, v->byTransformKind);
    if (e.bPetFused && !m_bCashShopOpen) {
        ApplyFusedPetHat(v->anWorn, v->Pet.nItem);
        for (int i = 0; i < kWornItems; ++i) worn[static_cast<size_t>(i)] = v->anWorn[i];
        DressPlayer(p, worn);
    }

    const PlayerCompanionRecord& pet = v->Pet;
    if (jObject_PET* made = CreatePet(pet.nItem, pet.szName, pet.byLevel, pet.anValues[0], pet.anValues[1], 0,
                                      pet.anValues[3], 0, 0, p, false)) {
        if (e.bPetFused)
            record_rules::StartDisappearing(made, 255.0f);
        else
            record_rules::ArmStatusCheck(made);
    }
    jObject_Seance* seance = CreateSeance(e.nSeanceItem, e.bySeanceByte, p, false);
    if (seance)
        record_rules::GiveSeanceValues(seance, v->nSeanceA, v->nSeanceB, v->bySeanceC, v->chNameColour, v->byAttr71);
    v->bHasSeance = seance != nullptr;

    ApplyWeddingHall(p, e.byWeddingRole);
    v->nNamePlateKind = NamePlateKindOfItem(e.nNamePlateItem);
    ReplayStateEntrySkillStates(e);
    v->nValueP = e.nValueP;
    p->m_nTitleValue = e.nTitleId;
}

int MyStage::ApplyPlayerStateList(const PKT_SC_545& record, int received) {
    const int count = PlayerStateEntryCount(record.Get<int32_t>(12), received);
    int applied = 0;
    for (int i = 0; i < count; ++i) {
        PlayerStateEntry e;
        std::memcpy(&e, record.Data() + kPlayerStateEntryOffset + i * kPlayerStateEntrySize, sizeof e);
        if (e.nPlayerId < 0) continue;
        ApplyPlayerState(e);
        ++applied;
    }
    return applied;
}
