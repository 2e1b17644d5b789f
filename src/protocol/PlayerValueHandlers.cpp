/*
 * Passes each decoded record straight to the one shared g_MyInfoState, adding no check, text or
 * sound of its own.
 */
#include "protocol/PlayerValueHandlers.h"

#include "game/MyInfoState.h"
#include "net/PacketRecords.h"

void OnAttackValues(const PKT_SC_90& r) { g_MyInfoState.OnAttackValues(r); }
void OnStatistics(const PKT_SC_96& r) { g_MyInfoState.OnStatistics(r); }
void OnTorchOut(const PKT_TORCHLIGHT_END& r) { g_MyInfoState.ApplyTorchOut(r); }
void OnStateReset136(const PKT_SC_136& r) { g_MyInfoState.OnStateReset136(r); }
void OnVlmValues(const PKT_SC_611& r) { g_MyInfoState.OnVlmValues(r); }
void OnMapSpot(const PKT_BUFF_636& r) { g_MyInfoState.ApplyMapSpot(r); }
void OnPvpPoint(const PKT_SC_723& r) { g_MyInfoState.OnPvpPoint(r); }
void OnMarkedItemSlot(const PKT_SC_794& r) { g_MyInfoState.OnMarkedItemSlot(r); }
void OnValue904(const PKT_SC_904& r) { g_MyInfoState.OnValue904(r); }
void OnLevelUpEvent(const PKT_SC_976& r) { g_MyInfoState.ApplyLevelUpEvent(r); }
// The bytes arrive untyped, so the id must travel with them: OnTimedItem passes the record type's
// own kId and kSize, which lets several record types share this call.
void OnTimedItemRecord(uint16_t id, const uint8_t* record, size_t size) {
    g_MyInfoState.ApplyTimedItem(id, record, size);
}
