#pragma once
// Locks of the dialog handlers that the stage's update counts down, one per step: the inventory
// sort's (set to 120 by a sort) and the personal shop's (set to 120 by an open request, cleared
// by the server's answer).
#include <cstdint>

extern int32_t g_nInvenSortCooldown;
extern int16_t g_nPShopLock;
// The repair-enchant request's cool-down (set to 40 by a request).
extern int32_t g_nRepairEnchantCooldown;
// The quit countdowns (-1 idle) that the server's notice message starts at 400 steps; the
// stage's update counts them down and quits at 0.
extern int16_t g_nQuitCountdownA, g_nQuitCountdownB;
// The item cooldown slots, one per cooldown group 1-10: length (s), sixtieths begun, start (ms,
// 0 idle). An item use starts its group's slot; the stage's update advances and ends it.
extern int g_anCooldownLength[10], g_anCooldownStep[10];
extern uint32_t g_adwCooldownStart[10];
