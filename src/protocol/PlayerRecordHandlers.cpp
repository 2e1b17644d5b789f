#include "protocol/PlayerRecordHandlers.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "core/SceneState.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "stage/PlayerRecordLayouts.h"

void OnPlayerEquip(const PKT_PLAYER_EQUIP& record) {
    PKT_PLAYER_EQUIP copy = record;
    g_MyStage.ApplyPlayerEquip(copy);
}

void OnPetValue(const PKT_PET_263& record) { g_MyStage.ApplyPetValue(record); }
void OnDollValue(const PKT_SC_445& record) { g_MyStage.ApplyDollValue(record); }

void OnPlayerStates(const PKT_SC_545& record) {
    // The table has bounded the count by the entries received: they are all there.
    const int32_t count = record.Get<int32_t>(12);
    g_MyStage.ApplyPlayerStateList(record, kPlayerStateEntryOffset + count * kPlayerStateEntrySize);
}
