#pragma once
// The field server's short notices and values: the position the server asks for (966), the
// three-slot auto-use state (758), a value of the UDP peer client (745) and the small notices
// 764, 939, 984, 1837, 2010, 2020, 2040 and 2060.
#include <cstdint>

#include "net/PacketRecords.h"

// The six values of message 939, the int at 12 first.
extern int32_t g_anSixValues[6];

void SendPositionReport(const PKT_SC_966& r);
void OnDailyMissions(const uint8_t* record, int size);
void SetPeerValue745(const PKT_SC_745& r);
void ShowTwoValueLine(const PKT_SC_764& r);
void SetSixValues(const PKT_SC_939& r);
void OnRewardResult(const PKT_SC_984& r);
void SetCompanionValue(const PKT_SC_1837& r);
void OnJobChange(const PKT_SC_2010& r);
void OnSelectionCleared(const PKT_SC_2020& r);
void OnHelperResult(const PKT_SC_2040& r);

// The reward window 75041 emptied: statics 75044 and 75049, slot 75042 and slots 75045-75048.
void ClearRewardWindow();
