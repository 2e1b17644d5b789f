#pragma once
// TODO(game): the local player state's parts that the hits on the local player read: the
// character record's no-hit flag, the switch that stops condition rolls, and the element
// condition of a hit; the local player state replaces these.
#include <cstdint>

class jObject_Effect;

// A flag byte of the logged-in character record; it counts only for a game-master account.
extern uint8_t g_bDevNoHit;
// While set no condition is rolled for a hit on the local player.
extern uint8_t g_bConditionRollOff;
// The condition an attack's attribute may start on the local player; counted until built.
void RollAttributeCondition(jObject_Effect* effect);
extern int g_nAttributeConditionRolls;
