// TODO(features): see StageChangeFeaturesPending.h.
#include "features/StageChangeFeaturesPending.h"

bool g_bDialog50400InUse = false;
int g_nExchangeCount = 0;
int8_t g_chPendingExchange = 0;
// Both slots need an explicit -1, since zero initialisation would not mean "none".
int32_t g_anMiniGamePlayers[2] = {-1, -1};
int g_nEventMode = 0, g_nEventSubState = 0;
