#include "protocol/PlayerRecordHandlers.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "core/SceneState.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "stage/PlayerRecordLayouts.h"

void OnPlayerInfo(const PKT_PLAYER_INFO& record) {
    // The applier changes its record in place: it gets a copy.
    PKT_PLAYER_INFO copy = record;
    g_MyStage.ApplyPlayerInfo(copy);
}

void OnPlayerList(const PKT_PLAYER_LIST& record) {
    if ((g_nNextTheme == 1 && g_nNextStage == 90) || g_nNextTheme == 77) return;
    namespace ps = player_sight;
    const int32_t count = record.Get<int32_t>(ps::kCount);
    PlayerSightEntry entry;
    for (int32_t i = 0; i < count && i < ps::kMaxEntries; ++i) {
        std::memcpy(entry.Data(), record.Data() + ps::kEntries + static_cast<size_t>(i) * ps::kEntryBytes,
                    ps::kEntryBytes);
        if (entry.Get<int32_t>(ps::kPlayerId) >= 0) g_MyStage.ApplySightPlayer(entry);
    }
}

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
