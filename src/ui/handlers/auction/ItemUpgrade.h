#pragma once
// The item upgrade window's start button (75050): the slot's item checked against its upgrade
// record, the price and materials, then the upgrade runs.
#include <cstdint>

// Set while an upgrade runs; its progress counts from 0.
extern uint8_t g_bUpgradeRunning;
extern int32_t g_nUpgradeProgress;

void StartItemUpgrade();
