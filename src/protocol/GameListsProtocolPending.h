#pragma once
// TODO(protocol): the field-server handlers set these: the ranking rows reached, the territory
// owner of the store discount and the three collector price lists.
#include <cstdint>

extern int16_t g_nRankRewardReached;  // -1 until the ranking-event message arrives
extern int32_t g_nTerritoryOwner;
// Price lists A, B and C: 300 records of 32 bytes (item id at byte 0, price at byte 16).
constexpr int kCollectorPrices = 300;
extern uint8_t g_abCollectorPrices[3][kCollectorPrices][32];
// The price of the first record of list (0-2) with that id; false when the list has none.
bool FindCollectorPrice(int list, int32_t itemId, int32_t& price);
