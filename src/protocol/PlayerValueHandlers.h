#pragma once
// The field messages of the local player's values, timed items, equipment, map spots and the
// level-up event: each hands its decoded record to the local player state.
#include <cstddef>
#include <cstdint>

struct PKT_SC_90;
struct PKT_SC_96;
struct PKT_TORCHLIGHT_END;
struct PKT_SC_136;
struct PKT_SC_611;
struct PKT_BUFF_636;
struct PKT_SC_723;
struct PKT_SC_794;
struct PKT_SC_904;
struct PKT_SC_976;

void OnAttackValues(const PKT_SC_90& r);
void OnStatistics(const PKT_SC_96& r);
void OnTorchOut(const PKT_TORCHLIGHT_END& r);
void OnStateReset136(const PKT_SC_136& r);
void OnVlmValues(const PKT_SC_611& r);
void OnMapSpot(const PKT_BUFF_636& r);
void OnPvpPoint(const PKT_SC_723& r);
void OnMarkedItemSlot(const PKT_SC_794& r);
void OnValue904(const PKT_SC_904& r);
void OnLevelUpEvent(const PKT_SC_976& r);

// The timed-item messages share one applier that takes the message's id and record.
void OnTimedItemRecord(uint16_t id, const uint8_t* record, size_t size);
template <class Record>
void OnTimedItem(const Record& r) {
    OnTimedItemRecord(Record::kId, r.Data(), Record::kSize);
}
