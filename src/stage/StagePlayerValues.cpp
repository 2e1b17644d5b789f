/*
 * Defines the stage-wide values shared with the players' drawing, all starting at zero or null.
 */
#include "stage/StagePlayerValues.h"

int g_anCastleWarPanelState[2] = {0, 0};
jObject* g_apFootDecoration[4] = {};
jSprite* g_pArrowSprite = nullptr;
int g_nPvpMode = 0, g_nPvpPhase = 0;
uint8_t g_bCombatPose = 0;
int g_nPvPDamageBonus = 0;
uint8_t g_bAltLook = 0;
uint8_t g_bRestartAccessoryFrames = 0;
