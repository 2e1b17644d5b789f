#pragma once
// TODO(stage): what the stage shows and keeps that the players' drawing and update read: the
// game-master view mode, the map-name banner, the two castle-war state panels and the four
// under-foot decoration objects the stage creates at start-up (effects 2241, 2250, 2747, 2759).
#include <cstdint>

class jObject;
class jSprite;

// The game-master view mode 0-2; particle auras need it below 2.
extern int g_nGmViewMode;
extern uint8_t g_bMapNameBanner;
extern int g_anCastleWarPanelState[2];
// 0: ring 2241, 1: ring 2250, 2: aura 2747, 3: aura 2759; null until the stage makes them.
extern jObject* g_apFootDecoration[4];
// "data/OBJ/Item/Arrow.spr", which the loading scene loads; null until then.
extern jSprite* g_pArrowSprite;
// TODO(stage): the player-combat state, the combat pose flag, the PvP damage bonus and the
// stage's look switches that the local player's motion reads; the stage replaces these.
extern int g_nPvpMode, g_nPvpPhase;
extern uint8_t g_bCombatPose;
extern int g_nPvPDamageBonus;
// A display switch of the stage, and a request to start the accessory animations over.
extern uint8_t g_bAltLook;
extern uint8_t g_bRestartAccessoryFrames;
