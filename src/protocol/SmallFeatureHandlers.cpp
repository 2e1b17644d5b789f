/*
 * Clears the pet request's pending mark, then turns the record's ride value into a ToggleRidePet
 * call: 1 passes false, 2 passes true.
 */
#include "protocol/SmallFeatureHandlers.h"

#include "core/CLog.h"
#include "game/MyInfoState.h"
#include "net/PacketRecords.h"

void OnRidePetToggle(const PKT_RIDE_PET_TOGGLE& r) {
    // Done before the value is checked, so an ignored value clears the mark too.
    g_MyInfoState.SetPetRequestPending(0);
    const int32_t value = r.Get<int32_t>(12);
    if (value == 1) g_MyInfoState.ToggleRidePet(false);
    else if (value == 2) g_MyInfoState.ToggleRidePet(true);
    else g_Log.Write("message 315: ride value %d ignored", value);
}
