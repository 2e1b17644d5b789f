// TODO(features): replaced by the league and the event windows.
#include "features/PvPRulesFeaturesPending.h"

int g_nLeagueMatchIndex = -1;
int g_nLeagueMatchState = 0;
uint8_t g_bGtEventActive = 0;
int g_nGtEventState = 0;
uint8_t g_bGtEventStarted = 0;
int g_nGtEventSlot = -1;
