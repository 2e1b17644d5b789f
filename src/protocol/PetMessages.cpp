#include "protocol/PetMessages.h"

#include <cstring>

#include "core/CLog.h"
#include "core/ModelPathTables.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "data/PetData.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/PackLookup.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "platform/Crt.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/ChatLine.h"
#include "world/jProject.h"

namespace {

constexpr int kPetNameBytes = 23;

void PetMessagesRedLine(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 255, 50, 50, 1600); }

// The pet of a down message goes down unless it already is.
template <typename SetCondition>
void PutPetDown(int32_t index, SetCondition zero) {
    jObject_PET* pet = g_pProject ? g_pProject->FindPet(index, false) : nullptr;
    if (!pet || !pet->m_bActive) return;
    zero(*pet);
    if (pet->m_nFadeMode != 2) {
        pet->m_nFadeMode = 2;
        pet->m_fFadeAlpha = 255.0f;
    }
}

bool HasOwnPet() { return g_MyInfoState.m_aEquip[10].nItemID > 0; }
bool HasOwnSecondPet() { return g_MyInfoState.m_aEquip[15].nItemID > 0; }

}  // namespace

void OnPetRename(const PKT_PET_258& r) {
    if (!g_pProject) return;
    const int32_t index = r.Get<int32_t>(12);
    jObject_PET* first = g_pProject->FindPet(index, false);
    jObject_PET* second = g_pProject->FindKind3Pet(index, false);
    if (!first && !second) return;
    const bool mine = index == g_nMyPlayerIndex;
    const bool success = r.Get<uint8_t>(16) != 0;
    if (!success) {
        if (mine) ShowMessageBox(GetStringText(1113081), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return;
    }
    // The name field holds at most 23 bytes; a name without its terminator is cut there.
    char narrow[kPetNameBytes + 1] = {};
    std::memcpy(narrow, r.Data() + 17, kPetNameBytes);
    char16_t wide[kPetNameBytes + 1] = {};
    AnsiToWide(wide, narrow, g_nCodePage, kPetNameBytes + 1);
    const int32_t pool = r.Get<int32_t>(40);
    if (mine) {
        if (pool == 1 && HasOwnPet() && first) {
            plat::WcsCopy(g_MyInfoState.m_PetInfo.szName, 20, wide);
            first->m_szName = wide;
        } else if (pool == 2 && HasOwnSecondPet() && second) {
            plat::WcsCopy(g_MyInfoState.m_PetInfo2.szName, 20, wide);
            second->m_szName = wide;
        }
        return;
    }
    if (pool == 1 && first) first->m_szName = wide;
    else if (pool == 2 && second) second->m_szName = wide;
}

void OnPetGrowth(const PKT_PET_259& r) {
    const int32_t index = r.Get<int32_t>(12);
    const int32_t s = r.Get<int32_t>(16);
    if (s < 1 || s > 10) return;
    const bool mine = index == g_nMyPlayerIndex;
    if (mine) {
        g_SystemMsg.AddMsg(GetStringText(1113055), 50, 255, 50, 1600);
        const int32_t own = g_MyInfoState.m_aEquip[10].nItemID;
        if (own >= 9210001 && own <= 9309998) {
            if (const PetItemRec* rec = g_ItemManager.FindItem9210000(own)) {
                g_MyInfoState.m_PetInfo.anPlain[0] = rec->lines[s - 1].j;
                g_MyInfoState.m_PetInfo.m_byPetLevel = static_cast<uint8_t>(s);
            }
        }
    }
    if (!g_pProject || !g_pProject->GetMap()) return;
    jObject_PET* pet = g_pProject->FindPet(index, false);
    if (!pet || !pet->m_bActive) return;
    const PetItemRec* rec = g_ItemManager.FindItem9210000(pet->m_nKind);
    if (!rec) return;
    const ModelPathRow* model = FindPetModel(pet->m_nKind, s, rec->c);
    if (!model || model->path.empty()) return;

    // The stage's line of the growth arrays; the first stage is line 0 of the record.
    const PetLineGroup& line = rec->lines[s - 1];
    const PetLineGroup* skin = &line;
    if (g_MyInfoState.m_aEquip[10].nItemID > 0)
        if (const PetItemRec* own = g_ItemManager.FindItem9210000(g_MyInfoState.m_aEquip[10].nItemID)) skin = &own->lines[s - 1];
    pet->SetLevel(s);
    pet->m_wStatM.Set(skin->mu[0]);
    pet->m_nStatN.Set(skin->mu[1]);
    pet->m_nMaxHP.Set(line.k);
    pet->m_nStatL = line.l;
    pet->m_nGauge = 0;
    pet->m_nGaugeMax = line.j;

    if (!g_bEffectHide)
        if (jObject_Effect* e = g_MyStage.CreateCharEffect(index, 2105, static_cast<int>(pet->GetX()),
                                                           static_cast<int>(pet->GetY()), 1, 1, 0, 1)) {
            e->m_bGrow = 1;
            e->m_fGrowStep = 0.01f;
        }
    jSprite* sprite = g_pProject->LoadUnitedSprite((model->path + u".spr").c_str(), 0, s, pet->m_nKind, rec->c);
    jMotion* motion = g_pProject->LoadUnitedMotion((model->path + u".mot").c_str(), 0, s, pet->m_nKind, rec->c);
    if (sprite && motion) {
        if (pet->GetSprite() != sprite) pet->SetSprite(sprite);
        pet->m_pMotion = motion;
        pet->ChangeAction(pet->GetAction());
    }
    const int worn = pet->m_nAccessoryId;
    if (worn >= 9220011 && worn <= 9230011) {
        const int variant = s >= 6 && rec->c != 2 ? 2 : 1;
        pet->SetOverlay(GetPetDecoSprite(worn, rec->kind, variant), GetPetDecoMotion(worn, rec->kind, variant));
    }
}

// The own pet's condition is its life: the record's life cell, which the pet tooltip shows as
// its hit points. The experience cell beside it belongs to the experience message alone.
void OnPetDown(const PKT_PET_261& r) {
    const int32_t index = r.Get<int32_t>(12);
    if (index == g_nMyPlayerIndex) {
        PetMessagesRedLine(1113079);
        g_MyInfoState.m_PetInfo.m_nPetValue2 = 0;
    }
    PutPetDown(index, [](jObject_PET& pet) { pet.m_nHP.Set(0); });
}

void OnPetCondition(const PKT_PET_262& r) {
    if (!g_pProject) return;
    jObject_PET* pet = g_pProject->GetPet(0);
    if (!pet || !pet->m_bActive || pet->m_nFadeMode == 2) return;
    const int32_t value = r.Get<int32_t>(12);
    pet->m_nHP.Set(value);
    if (HasOwnPet()) g_MyInfoState.m_PetInfo.m_nPetValue2 = value;
}

// The second condition is the pet's gauge B, which only the pet object keeps: the own pet
// record holds no cell of it (its fourth value is the page-5 slot of the pet's item, which the
// pet window's item slot is shown from, and stays).
void OnPetDown2(const PKT_PET_264& r) {
    const int32_t index = r.Get<int32_t>(12);
    if (index == g_nMyPlayerIndex) PetMessagesRedLine(1113076);
    PutPetDown(index, [](jObject_PET& pet) { pet.m_nGauge = 0; });
}
