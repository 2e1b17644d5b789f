// TODO(stage): replaced by the stage's start-up and its view modes.
#include "stage/PlayerStageLaterPending.h"

int g_nGmViewMode = 0;
uint8_t g_bMapNameBanner = 0;
int g_anCastleWarPanelState[2] = {0, 0};
jObject* g_apFootDecoration[4] = {};
jSprite* g_pArrowSprite = nullptr;
int g_nPvpMode = 0, g_nPvpPhase = 0;
uint8_t g_bCombatPose = 0;
int g_nPvPDamageBonus = 0;
uint8_t g_bAltLook = 0;
uint8_t g_bRestartAccessoryFrames = 0;
