// TODO(features): replaced by the feature windows.
#include "features/MyPlayerFeaturesPending.h"

#include "core/MapNumbers.h"

CTutorialPending* g_pTutorial = nullptr;
int g_nFateWarState = 0;
uint8_t g_bLeagueFlag = 0, g_bLeagueObjectFlag = 0;

bool IsLeagueArenaMap() { return g_nTheme == 105 && g_nStage >= 11 && g_nStage <= 20; }
bool IsLeagueArenaMap2() { return IsLeagueArenaMap(); }
bool IsQuizMapPending() { return g_nTheme == 100 && g_nStage == 40; }
