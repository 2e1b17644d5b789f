#pragma once
// Locks of the dialog handlers that the stage's update counts down, one per step: the inventory
// sort's (set to 120 by a sort) and the personal shop's (set to 120 by an open request, cleared
// by the server's answer).
#include <cstdint>

extern int32_t g_nInvenSortCooldown;
extern int16_t g_nPShopLock;
// The repair-enchant request's cool-down (set to 40 by a request).
extern int32_t g_nRepairEnchantCooldown;
