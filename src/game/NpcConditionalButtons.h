#pragma once
// The NPC dialog buttons that appear only in some game states or for some NPCs, and the shop
// flags some of them leave for the click and exchange handlers.
#include <cstddef>
#include <cstdint>

// The Big Snowman event's switch, which ADD_EVENT_BTN_CHRISTMAS_BIGSNOWMAN needs set. A
// field-server event message is said to raise it, but none of the field connection's messages
// is named for it, so it keeps its start value 0.
extern uint8_t g_bBigSnowman;

// Set by their shop buttons; the click handler clears each when it closes its shop window.
extern uint8_t g_bGaboShopOpen;
extern uint8_t g_b8YearsShopOpen;
extern uint8_t g_bLegendWeaponShopOpen;

// The 26 names, in table order.
const char* const* NpcConditionalButtonFunctions(size_t* count);
