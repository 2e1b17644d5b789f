#include "protocol/PlayerRecordHandlers.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneState.h"
#include "net/PacketRecords.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "stage/PlayerRecordLayouts.h"
#include "world/jProject.h"

static_assert(PKT_PLAYER_EQUIP::kSize == MyStage::kLookBytes, "the saved look is one look record");

void OnPlayerEquip(const PKT_PLAYER_EQUIP& record) {
    MyStage& stage = g_MyStage;
    if (stage.m_bChangingStage || !g_pProject) return;
    PKT_PLAYER_EQUIP copy = record;
    // In the cash-shop map the last costume part is hidden; the local player's look there is
    // kept as the stage's saved look.
    if (stage.m_bCashShopMap) copy.Set<uint8_t>(157, 0);
    stage.ApplyPlayerEquip(copy);
    if (stage.m_bCashShopMap && copy.Get<int32_t>(12) == g_nMyPlayerIndex)
        std::memcpy(stage.m_abySavedLook, copy.Data(), sizeof stage.m_abySavedLook);
}

void OnPetValue(const PKT_PET_263& record) { g_MyStage.ApplyPetValue(record); }
void OnDollValue(const PKT_SC_445& record) { g_MyStage.ApplyDollValue(record); }

void OnPlayerStates(const PKT_SC_545& record) {
    // Not on the cash-shop map nor on field map (1, 90).
    if (g_nFieldTheme == 77 || (g_nFieldTheme == 1 && g_nFieldStage == 90)) return;
    // The table has bounded the count by the entries received: they are all there.
    const int32_t count = record.Get<int32_t>(12);
    g_MyStage.ApplyPlayerStateList(record, kPlayerStateEntryOffset + count * kPlayerStateEntrySize);
}
