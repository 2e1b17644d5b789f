#pragma once
// The NPC dialog buttons that appear only in some game states or for some NPCs, and the shop
// flags some of them leave for the click and exchange handlers.
#include <cstddef>
#include <cstdint>

// Set by their shop buttons; the click handler clears each when it closes its shop window.
extern uint8_t g_bGaboShopOpen;
extern uint8_t g_b8YearsShopOpen;
extern uint8_t g_bLegendWeaponShopOpen;

// The 26 names, in table order.
const char* const* NpcConditionalButtonFunctions(size_t* count);
