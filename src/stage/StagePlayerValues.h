#pragma once
// What the stage keeps that the players' drawing and update read: the two castle-war state
// panels, the four under-foot decorations and the arrow sprite made at start-up, the
// player-combat state, the combat pose and the stage's look switches.
#include <cstdint>

class jObject;
class jSprite;

// The castle-war state panels' states (13 stills one of a player's glitter rows); no message
// names their writer, so they stay 0.
extern int g_anCastleWarPanelState[2];
// 0: ring 2241, 1: ring 2250, 2: aura 2747, 3: aura 2759; null until the resource loader makes them.
extern jObject* g_apFootDecoration[4];
// "data/OBJ/Item/Arrow.spr", which the loading scene loads; null until then.
extern jSprite* g_pArrowSprite;
// The player-combat mode (2 open combat) and phase (2 or more in a team battle) that the hit
// checks and the pets read; no message or window names their writer, so they stay 0.
extern int g_nPvpMode, g_nPvpPhase;
// The combat pose; the local player's pose and skill steps clear it.
extern uint8_t g_bCombatPose;
// Added to the damage on player-combat maps; no writer is named, so it adds 0.
extern int g_nPvPDamageBonus;
// A look switch of the stage and a request to start the accessory animations over, read by the
// local player's layers; no writer is named, so both stay 0.
extern uint8_t g_bAltLook;
extern uint8_t g_bRestartAccessoryFrames;
