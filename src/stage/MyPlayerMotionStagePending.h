#pragma once
// TODO(stage): the player-combat state, the combat pose flag, the PvP damage bonus and the
// stage's look switches that the local player's motion reads; the stage replaces these.
#include <cstdint>

extern int g_nPvpMode, g_nPvpPhase;
extern uint8_t g_bCombatPose;
extern int g_nPvPDamageBonus;
// A display switch of the stage, and a request to start the accessory animations over.
extern uint8_t g_bAltLook;
extern uint8_t g_bRestartAccessoryFrames;
