#pragma once
// The field messages that drive the stage's widgets: the raid clock and results (217, 372,
// 374, 375), the second raid's start, result and phase (453, 455, 456) and the chain links
// (592).
#include "net/PacketRecords.h"

void OnEventClock(const PKT_SC_217& r);
void OnRaidEntry(const PKT_SC_372& r);
void OnRaidCountdown(const PKT_RAID_374& r);
void OnRaidPhaseA(const PKT_RAID_375& r);
void OnRaidStart(const PKT_RAID_453& r);
void OnRaidTime(const PKT_RAID_455& r);
void OnRaidPhaseB(const PKT_RAID_456& r);
void OnChainLink(const PKT_SC_592& r);
